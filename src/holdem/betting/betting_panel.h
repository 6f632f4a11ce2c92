#pragma once

#include "holdem/betting/betting_element.h"
#include "holdem/seat/player_ctrl.h"
#include "link/web_socket_packet.h"
#include "protocol/messages.h"

// The user's decision: it opens when the server asks, lets the user choose an amount
// (betting_panel_amount.cpp) and sends the answer. It answers by itself when the user is away, has folded
// ahead or runs out of time.
class BettingPanel : public WebSocketPacket {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Base asks twice for a raise and has a drag bar, Point has plus and minus, Velm2 a slider.
  enum BettingType { Base, Point, Velm2 };
  Q_ENUM(BettingType)

  LIVE_FIELD(BettingType, betType, Velm2)
  // The decision's sound and the chips'.
  FIELD(QStringList, wavClips)
  // The objects of the desktop layout and of the phone's.
  OBJECT_LIST(bettingElements)
  POINTER_FIELD(BettingElement, bettingElement)
  OBJECT_FIELD(cardOpenButton)

  FIELD(int, index)
  // The panel waits for the user.
  FIELD(bool, action)
  // The total that the user would raise to, its upper limit, and its step.
  FIELD(double, money)
  FIELD(double, maxMoney)
  FIELD(int, fixBlind)
  S_PT_HM_RACEMENU_ACTIVE_RESULT raiseInfo{};

  void Create(int channel, PlayerCtrl* player);
  void ReadPacketUpdate(const Packet& packet, int packetIndex) override;
  Q_INVOKABLE void UpdateBlind(int sb);
  Q_INVOKABLE void SetPreFold(bool offered) const;
  // Offers the user to show the cards after a hand.
  Q_INVOKABLE void CardOpenButton() const;
  bool Action() const { return action; }

  Q_INVOKABLE void PressFold();
  Q_INVOKABLE void PressCheck();
  Q_INVOKABLE void PressCall();
  Q_INVOKABLE void PressRaiseOpen();
  Q_INVOKABLE void PressRaiseOK();
  Q_INVOKABLE void PressCardOpen();

  // These choose an amount and send nothing.
  Q_INVOKABLE void PressPot(double mul);
  Q_INVOKABLE void PressBet(double mul);
  Q_INVOKABLE void PressAllin();
  Q_INVOKABLE void PressPlus();
  Q_INVOKABLE void PressMinus();
  Q_INVOKABLE void SliderChangeValue();
  // A turn of the wheel: "plus" or "minus".
  Q_INVOKABLE void DownCallback(const QString& direction);

 protected:
  void SetUp() override;
  void Update() override;

 private:
  void Make();
  void SetBettingElement();
  void Dispatch(const Packet& packet);
  void AskForDecision(const S_PT_HM_RACEMENU_ACTIVE_RESULT& request);
  // The request's amounts, to the log.
  void PrintPacket() const;
  bool DecideUnasked();
  void OfferChoices();
  void Decide(RaceAttrib choice, double raiseTo, double call);
  void WindowOpen(bool shown);
  void TimeOut();
  void LeaveWhenAwayTooLong() const;

  double Floored(double amount) const;
  double Limited(double amount) const;
  void Choose(double amount);
  void UpdateMoney() const;
  void FollowDrag();
  void ChipAmount();
  Routine BarAnimation() const;

  GameSlot* gameSlot_ = nullptr;
  QPointer<PlayerCtrl> playerCtrl_;
  QPointF playerStartPos_;
  QList<SceneObject> barChips_;
  QList<int> chipJitter_;
  double quietUntil_ = 0;
  bool dragging_ = false;
};
