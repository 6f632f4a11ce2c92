#pragma once

#include "platform/services/store.h"

// A store that takes no payment. Its scene shows a sheet while `offer` is set.
class StandInStore : public Store {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The product that the user is being asked to pay for.
  LIVE_FIELD(QString, offer)

  void Initialize(const QStringList& productIds) override;
  bool IsAvailable(const QString& productId) const override { return productIds_.contains(productId); }
  void InitiatePurchase(const QString& productId) override { set_offer(productId); }
  void Complete(const Purchase& purchase) override;

  Q_INVOKABLE void PressPay();
  Q_INVOKABLE void PressCancel();

  // What has been paid for and not completed.
  static QList<Purchase> OpenPurchases();

 private:
  QString TakeOffer();

  QStringList productIds_;
};
