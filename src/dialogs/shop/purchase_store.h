#pragma once

#include "dialogs/shop/shop_dlg.h"
#include "platform/services/store.h"

// Starts purchases in the device's store and hands them to the shop for their credit. A purchase is completed
// with the store only once it has been credited, so the store reports it again until then.
class PurchaseStore : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // By product index, which the back end shares.
  static inline const QStringList kProducts = {"gold_1", "gold_2", "gold_3",   "gold_4",
                                               "gold_5", "gold_6", "ticket_1", "ticket_2"};
  static constexpr int kFirstTicket = 6;

  POINTER_FIELD(Store, store)
  POINTER_FIELD(ShopDlg, shop)
  // By product index. A purchase counts towards the user's monthly limit at its price once the store reports
  // it paid.
  FIELD(QList<int>, prices)

  Q_INVOKABLE void InitializePurchasing();
  Q_INVOKABLE bool IsInitialized() const { return initialized_; }

  Q_INVOKABLE void PressBuyGold(int index);
  Q_INVOKABLE void BuyProductID(int index, const QString& productId);

  // Every product is a consumable, so there is nothing for these to do.
  Q_INVOKABLE void BuyNonConsumable() {}
  Q_INVOKABLE void BuySubscription() {}
  Q_INVOKABLE void RestorePurchases() {}

  // Empty when the receipt holds none.
  static QString GetPurchaseToken(const Store::Purchase& args);

 protected:
  void SetUp() override;
  void Start() override;

 private:
  void OnInitialized() { initialized_ = true; }
  void OnInitializeFailed(Store::Failure reason);
  void OnPurchaseFailed() { paying_.reset(); }
  void ProcessPurchase(const Store::Purchase& args);
  void OnCredited(const QString& token);
  void CompleteCredited();

  bool initialized_ = false;
  // Keeps the shop busy while the store has the user.
  BusyFlag::Guard paying_;
  // The purchases that the store still keeps, by token.
  std::map<QString, Store::Purchase> open_;
};
