#pragma once

#include "dialogs/cashier/statement_dlg.h"
#include "platform/busy_flag.h"
#include "shell/state/game_slot.h"

// Sends money to another user, and lists the money that was sent and received.
class GiftToDlg : public StatementDlg {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(toUserIdInput)
  OBJECT_FIELD(moneyInput)
  // The exchange password.
  OBJECT_FIELD(passInput)
  OBJECT_FIELD(myMoneyText)

  using DialogBase::WindowOpen;
  void WindowOpen(GameSlot* gameslot);
  Q_INVOKABLE void PressApply();
  // Sends the gift that PressApply has asked about.
  Q_INVOKABLE void Apply();

  BusyFlag press;

 private:
  struct Gift {
    QString recipient;
    int amount = 0;
    QString password;
  };

  GameSlot& Slot() const;
  void ShowMoney() const;
  Routine Send(Gift gift);
  void GoGiftLog();
  void SetData(const SceneObject& row, const QStringList& fields) const override;

  QPointer<GameSlot> gameSlot_;
  std::optional<Gift> asked_;
};
