#pragma once

#include "lobby/main/window_base.h"
#include "protocol/messages.h"

// The lobby's controller: keeps the header current, and opens the selector's windows and the dialogs.
class LobbyMain : public WebSocketPacket {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class DialogSelect {
    None,
    Setup,
    Charge,
    Outcome,
    PointChange,
    QnA,
    Notice,
    GiftTo,
    HallOfFame,
    MyChildren,
    MyMessage,
    GameLog,
    Events,
    Shop,
    Banner,
    Receipt,
  };
  Q_ENUM(DialogSelect)

  static constexpr int kNoWindow = -1;

  OBJECT_FIELD(userNickText)
  OBJECT_FIELD(moneyText)
  OBJECT_FIELD(saveText)
  OBJECT_FIELD(casinoText)
  OBJECT_FIELD(winText)
  // Without it the daily attendance is not asked for.
  OBJECT_FIELD(presentText)
  OBJECT_FIELD(avataImg)
  OBJECT_FIELD(flagImg)
  OBJECT_FIELD(bannerPanel)
  // Hidden in a secondary desktop window.
  OBJECT_FIELD(winInfoRoot)
  // 0: the chosen window's selector button shows its check mark.
  FIELD(int, selectorType)
  // The holders of the windows, in the order of the selector's buttons.
  OBJECT_LIST(selectorWindow)
  // Without any, the jackpot is not asked for.
  OBJECT_LIST(jackpotText)
  // Shown while there are unread messages. Without it they are not checked for.
  OBJECT_FIELD(messageMark)
  // The window that opens at the start, counted from 1; 0 opens none.
  FIELD(int, startWindowIndex)
  // What the win figure shows: "GPoint", "PanCounter", or else the win rate.
  LIVE_FIELD(QString, userInfoAttrib)
  LIVE_FIELD(QString, telegramUrl)
  // The external shop's host, such as "https://shop.example.com".
  LIVE_FIELD(QString, shopGatewayRoot)

  // The open selector window.
  int selctor = kNoWindow;

  void ReadPacketUpdate(const Packet& packet, int packetIndex) override;

  Q_INVOKABLE void PressSetSelector(int s);
  // Takes a DialogSelect's number.
  Q_INVOKABLE void PressDialog(int dlg) { OpenDialog(static_cast<DialogSelect>(dlg)); }
  Q_INVOKABLE void PressSetupDlg() { OpenDialog(DialogSelect::Setup); }
  Q_INVOKABLE void PressChargeDlg() { OpenDialog(DialogSelect::Charge); }
  Q_INVOKABLE void PressOutcomeDlg() { OpenDialog(DialogSelect::Outcome); }
  Q_INVOKABLE void PressPointChange() { OpenDialog(DialogSelect::PointChange); }
  Q_INVOKABLE void PressQnADlg() { OpenDialog(DialogSelect::QnA); }
  Q_INVOKABLE void PressNoticeDlg() { OpenDialog(DialogSelect::Notice); }
  Q_INVOKABLE void PressGiftTo() { OpenDialog(DialogSelect::GiftTo); }
  Q_INVOKABLE void PressHallOfFameDlg() { OpenDialog(DialogSelect::HallOfFame); }
  Q_INVOKABLE void PressMyChildrenDlg() { OpenDialog(DialogSelect::MyChildren); }
  Q_INVOKABLE void PressMyMessage() { OpenDialog(DialogSelect::MyMessage); }
  Q_INVOKABLE void PressGameLogDlg() { OpenDialog(DialogSelect::GameLog); }
  Q_INVOKABLE void PressEventsDlg() { OpenDialog(DialogSelect::Events); }
  Q_INVOKABLE void PressShop() { OpenDialog(DialogSelect::Shop); }
  Q_INVOKABLE void PressBanner() { OpenDialog(DialogSelect::Banner); }
  Q_INVOKABLE void PressReceipt() { OpenDialog(DialogSelect::Receipt); }
  Q_INVOKABLE void PressCasino();
  Q_INVOKABLE void PressTelegram() const;
  Q_INVOKABLE void PressGoShop() const;
  Q_INVOKABLE void PressExit();

  // Shows the user's avatar and flag.
  Q_INVOKABLE void SetupDone();
  Q_INVOKABLE void CheckNewMessage() { StartRoutine(AskForMessages()); }

 protected:
  void SetUp() override;
  void OnEnable() override;
  void Update() override;

 private:
  void AskForLobbyData();
  Routine AskForMessages();
  void ShowMoney() const;
  void ShowWinFigure(const QString& figures) const;
  void ShowAttendance(int days) const;
  QList<WindowBase*> SelectorWindows() const;

  void OpenDialog(DialogSelect dlg);
  void ReadOperatorKeys();
  void TakeRelayedAnswer(const S_PT_HTTP_ANS& answer);
};
