/*
 * Carries a purchase from the button to its completion: PressBuyGold confirms, BuyProductID hands
 * over to the store, and ProcessPurchase passes the paid purchase to the shop. The shop's
 * `credited` signal leads back to CompleteCredited. Purchases wait in open_ until their credit
 * record says they are credited.
 */
#include "dialogs/shop/purchase_store.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>

#include "platform/device.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/charge_ledger.h"
#include "shell/state/self_care.h"

namespace {

// Gives an empty text when the JSON does not parse, or the member is missing or not a string.
QString Member(const QString& json, const QString& name) {
  return QJsonDocument::fromJson(json.toUtf8()).object().value(name).toString();
}

// Derived from the token alone, so that OnCredited settles the entry which ProcessPurchase
// counted.
QString LedgerId(const QString& token) { return "p" + CreditRecord::Digest(token); }

}  // namespace

void PurchaseStore::SetUp() {
  connect(store, &Store::initialized, this, &PurchaseStore::OnInitialized);
  connect(store, &Store::initializeFailed, this, &PurchaseStore::OnInitializeFailed);
  connect(store, &Store::purchased, this, &PurchaseStore::ProcessPurchase);
  connect(store, &Store::purchaseFailed, this, &PurchaseStore::OnPurchaseFailed);
  connect(shop, &ShopDlg::credited, this, &PurchaseStore::OnCredited);
}

void PurchaseStore::Start() {
  if (Device::IsPhone()) InitializePurchasing();
}

void PurchaseStore::InitializePurchasing() {
  if (!IsInitialized()) store->Initialize(kProducts);
}

void PurchaseStore::OnInitializeFailed(Store::Failure reason) {
  Alert(QMetaEnum::fromType<Store::Failure>().valueToKey(static_cast<int>(reason)));
}

void PurchaseStore::PressBuyGold(int index) {
  if (index < 0 || index >= kProducts.size() || !LimitsAdmitCharge(prices.value(index))) return;
  Confirm("정말로 구입하시겠습니까?", this, [this, index] { BuyProductID(index, kProducts[index]); });
}

void PurchaseStore::BuyProductID(int index, const QString& productId) {
  // Checked again because the limits or the store may have changed while the confirmation was
  // open.
  if (paying_ || !IsInitialized() || !store->IsAvailable(productId) ||
      !LimitsAdmitCharge(prices.value(index)))
    return;
  paying_ = shop->press.Hold();
  store->InitiatePurchase(productId);
}

void PurchaseStore::ProcessPurchase(const Store::Purchase& args) {
  paying_.reset();
  const int index = static_cast<int>(kProducts.indexOf(args.productId));
  // A product that is not in the list has no index to be credited under, so it is completed
  // straight away.
  if (index < 0) return store->Complete(args);

  QString token = GetPurchaseToken(args);
  if (token.isEmpty()) token = args.transactionId;
  // Stored before the shop is told, so that CompleteCredited below finds the purchase if its
  // record is already credited.
  open_[token] = args;
  // Paid is paid, whatever becomes of its credit; another user's purchase counts for them.
  if (!token.isEmpty() && !CreditRecord(token).IsAnotherUsers()) {
    ChargeLedger::Count(LedgerId(token), prices.value(index), ChargeLedger::Standing::Uncredited);
  }
  shop->CompletedBuyGold(args.productId, token, {}, index);
  // An earlier run may have ended between the credit and the completion.
  CompleteCredited();
}

void PurchaseStore::OnCredited(const QString& token) {
  ChargeLedger::Settle(LedgerId(token));
  CompleteCredited();
}

void PurchaseStore::CompleteCredited() {
  // The map is swapped out first, so putting uncredited purchases back does not disturb the loop.
  for (const auto& [token, purchase] : std::exchange(open_, {})) {
    if (CreditRecord(token).GetState() == CreditRecord::State::Credited) {
      store->Complete(purchase);
    } else {
      open_[token] = purchase;
    }
  }
}

QString PurchaseStore::GetPurchaseToken(const Store::Purchase& args) {
  // Each level is JSON text held as a string inside the one before, so it is parsed three times.
  return Member(Member(Member(args.receipt, "Payload"), "json"), "purchaseToken");
}
