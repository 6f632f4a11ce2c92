/*
 * Keeps purchases that are paid for but not completed as one JSON object in Prefs. PressPay adds
 * an entry, Complete removes it, and Initialize reports whatever is still there. Receipts are not
 * stored but built anew from the two ids, so a repeated report carries the same text.
 */
#include "platform/services/stand_in_store.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/device.h"
#include "platform/prefs.h"

namespace {

const QString kOpenPurchasesKey = "StandInStore";

QString ToText(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

// Product ids by transaction id.
QJsonObject ReadOpen() {
  return QJsonDocument::fromJson(Prefs::GetString(kOpenPurchasesKey).toUtf8()).object();
}

// A receipt is three JSON texts, one inside the other.
Store::Purchase MakePurchase(const QString& transactionId, const QString& productId) {
  // The order text becomes the value of json, and that object's text the value of Payload, so a
  // reader has to parse three times to reach productId.
  const QString order = ToText({{"productId", productId}, {"purchaseToken", "stand-in-" + transactionId}});
  return {transactionId, productId, ToText({{"Payload", ToText({{"json", order}})}})};
}

}  // namespace

QList<Store::Purchase> StandInStore::OpenPurchases() {
  const QJsonObject open = ReadOpen();
  QList<Purchase> purchases;
  for (const QString& id : open.keys()) purchases.append(MakePurchase(id, open[id].toString()));
  return purchases;
}

void StandInStore::Initialize(const QStringList& productIds) {
  if (productIds.isEmpty()) return emit initializeFailed(Failure::NoProductsAvailable);
  productIds_ = productIds;
  emit initialized();
  for (const Purchase& purchase : OpenPurchases()) emit purchased(purchase);
}

void StandInStore::Complete(const Purchase& purchase) {
  QJsonObject open = ReadOpen();
  open.remove(purchase.transactionId);
  Prefs::SetString(kOpenPurchasesKey, ToText(open));
}

void StandInStore::PressPay() {
  if (offer.isEmpty()) return;
  const Purchase purchase = MakePurchase(Device::RandomId(), TakeOffer());
  QJsonObject open = ReadOpen();
  open[purchase.transactionId] = purchase.productId;
  Prefs::SetString(kOpenPurchasesKey, ToText(open));
  // Sent only after the entry is saved, so that a listener that calls Complete at once finds it to
  // remove.
  emit purchased(purchase);
}

void StandInStore::PressCancel() {
  if (!offer.isEmpty()) emit purchaseFailed(TakeOffer());
}

QString StandInStore::TakeOffer() {
  // Cleared before the signal goes out: a second press finds no offer, and a listener may start
  // the next purchase.
  const QString productId = offer;
  set_offer({});
  return productId;
}
