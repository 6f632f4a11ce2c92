#pragma once

#include "dialogs/shop/credit_record.h"
#include "platform/busy_flag.h"
#include "platform/component.h"

// The shop: store purchases and their credit by the back end, and free coins for watching an advert.
class ShopDlg : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(moneyText)
  // The free coins taken today, as "3/5".
  OBJECT_FIELD(abandonAdsText)
  OBJECT_LIST(chargeGoldButtons)
  OBJECT_LIST(ticketButtons)
  // Shared with the back end, which recomputes the credit's digest from it. It is never logged or shown.
  FIELD(QString, creditPrefix)
  // The purchases whose credit is in doubt.
  LIVE_FIELD(int, heldCount)
  // Whether the button of the self-limits is shown.
  LIVE_FIELD(bool, limitsOffered)

  Q_INVOKABLE void WindowOpen();
  Q_INVOKABLE void WindowClose() { Object().Child(0).SetActive(false); }

  Q_INVOKABLE void PressViewAds();
  Q_INVOKABLE void CompletedAdsView();

  Q_INVOKABLE void PressChargeGold(int n) { PressProduct(n); }
  Q_INVOKABLE void PressTicket(int n);
  // Queues the credit of a purchase; `what` is its product index. A token is credited once, however often it
  // is reported, and a purchase without one is not. The back end takes no receipt.
  Q_INVOKABLE void CompletedBuyGold(const QString& pid, const QString& ptoken, const QString& receipt,
                                    int what);
  // Asks once more for the credits that are in doubt, after a warning. Only the user starts this.
  Q_INVOKABLE void PressRetryHeld();

  Q_INVOKABLE static QString MD5HashFunc(const QString& str);

  BusyFlag press;

 signals:
  // The back end has credited the purchase `token` and given the new balance.
  void credited(const QString& token);

 protected:
  void SetUp() override;
  void Start() override;

 private:
  struct Credit {
    QString token;
    CreditRecord record;
    QString pid;
    int what = 0;

    bool operator==(const Credit&) const = default;
  };

  // Whether a button may start something now. Off the phone, an alert says why not.
  bool AcceptsPress() const;
  void PressProduct(int index);

  Routine ReadFreeCounter();
  Routine FreeChargeDone();
  void SetCoinsTaken(int count);

  void Enqueue(const Credit& credit);
  void Hold(const Credit& credit);
  Routine WorkOffQueue();
  // False when the request never left.
  Task<bool> IInAppMoneyAndLogs(Credit credit, bool firstTry);

  int coinsTaken_ = 0;
  BusyFlag::Guard watchingAdvert_;
  QList<Credit> queue_;
  QList<Credit> held_;
  RoutineHandle crediting_;
};
