#pragma once

#include "platform/component.h"

// The device's in-app purchase store, for consumable products. It answers through signals, which it may emit
// on any thread: the components that listen receive them on the main thread.
class Store : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum class Failure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
  Q_ENUM(Failure)

  struct Purchase {
    QString transactionId;
    QString productId;
    QString receipt;
  };

  // Answers with `initialized` or `initializeFailed`, then reports every purchase that has not been
  // completed.
  virtual void Initialize(const QStringList& productIds) = 0;
  virtual bool IsAvailable(const QString& productId) const = 0;
  // Answers with `purchased` or, also when the user cancels, `purchaseFailed`.
  virtual void InitiatePurchase(const QString& productId) = 0;
  // Consumes the purchase. Until then the store keeps it, across runs.
  virtual void Complete(const Purchase& purchase) = 0;

 signals:
  void initialized();
  void initializeFailed(Store::Failure reason);
  void purchased(const Store::Purchase& purchase);
  void purchaseFailed(const QString& productId);
};
