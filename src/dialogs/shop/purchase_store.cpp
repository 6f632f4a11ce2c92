#include "dialogs/shop/purchase_store.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QSet>

#include "platform/device.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/self_care.h"

namespace {

QString Member(const QString& json, const QString& name) {
  return QJsonDocument::fromJson(json.toUtf8()).object().value(name).toString();
}

// The purchases that have counted towards the month in this run; the next sign-in's figure holds those that
// the back end credited.
QSet<QString> countedThisRun;

}  // namespace

void PurchaseStore::SetUp() {
  connect(store, &Store::initialized, this, &PurchaseStore::OnInitialized);
  connect(store, &Store::initializeFailed, this, &PurchaseStore::OnInitializeFailed);
  connect(store, &Store::purchased, this, &PurchaseStore::ProcessPurchase);
  connect(store, &Store::purchaseFailed, this, &PurchaseStore::OnPurchaseFailed);
  connect(shop, &ShopDlg::credited, this, &PurchaseStore::OnCredited);
  connect(shop, &ShopDlg::creditMayHaveArrived, this, &PurchaseStore::CountOnce);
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
  if (paying_ || !IsInitialized() || !store->IsAvailable(productId) ||
      !LimitsAdmitCharge(prices.value(index)))
    return;
  paying_ = shop->press.Hold();
  store->InitiatePurchase(productId);
}

void PurchaseStore::ProcessPurchase(const Store::Purchase& args) {
  paying_.reset();
  const int index = static_cast<int>(kProducts.indexOf(args.productId));
  if (index < 0) return store->Complete(args);

  QString token = GetPurchaseToken(args);
  if (token.isEmpty()) token = args.transactionId;
  open_[token] = args;
  shop->CompletedBuyGold(args.productId, token, {}, index);
  // An earlier run may have ended between the credit and the completion.
  CompleteCredited();
}

// The sign-in's figure holds the purchases that the back end had credited by then, and each credit since
// counts here, whichever run the purchase was made in.
void PurchaseStore::OnCredited(const QString& token, int index) {
  CountOnce(token, index);
  CompleteCredited();
}

// As a bank charge does, a credit whose answer was lost counts at once, for it may have been taken; its retry
// in the same run does not count it again.
void PurchaseStore::CountOnce(const QString& token, int index) {
  if (countedThisRun.contains(token)) return;
  countedThisRun.insert(token);
  SelfCare::CountCharge(prices.value(index));
}

void PurchaseStore::CompleteCredited() {
  for (const auto& [token, purchase] : std::exchange(open_, {})) {
    if (CreditRecord(token).GetState() == CreditRecord::State::Credited) {
      store->Complete(purchase);
    } else {
      open_[token] = purchase;
    }
  }
}

QString PurchaseStore::GetPurchaseToken(const Store::Purchase& args) {
  return Member(Member(Member(args.receipt, "Payload"), "json"), "purchaseToken");
}
