#pragma once

#include "link/web_socket_packet.h"
#include "protocol/messages.h"

class GameSlot;

// Lets the user choose how much to bring to the room that the channel's GameSlot describes, joins it and
// leads to the table. Its panel is its first child.
class WindowBuyin : public WebSocketPacket {
  Q_OBJECT
  QML_ELEMENT

 public:
  using CancelCallBack = std::function<void()>;

  OBJECT_FIELD(moneyText)
  OBJECT_FIELD(betText)
  // Game kind, speed, blinds, ante.
  OBJECT_LIST(infoText)
  // The lowest and the highest amount.
  OBJECT_LIST(vText)
  OBJECT_FIELD(sliderCtrl)
  // The room's GameSlot::holdemType, for the window's looks.
  LIVE_FIELD(int, game)

  CancelCallBack cancelCallBack;
  // Sent with the join when the room is locked, and forgotten when the window closes.
  QString roomPassword;
  int enterMoney = 0;

  // Does nothing while the window is open.
  Q_INVOKABLE void WindowOpen(int index);
  Q_INVOKABLE void PressSlider();
  Q_INVOKABLE void PressMin();
  Q_INVOKABLE void PressMax();
  Q_INVOKABLE void PressOK();
  Q_INVOKABLE void PressClose();
  void ReadPacketUpdate(const Packet& packet, int packetIndex) override;

 protected:
  void Update() override;

 private:
  enum class Step { Choosing, Asked, Matched, Joining, Joined };

  GameSlot& Slot() const;
  double BigBlind() const;
  void ShowRoom();
  void Choose(double amount);
  void TakeMatch(const S_PT_ANS_ROOM_MATCH& answer);
  void TakeCheck(const S_PT_PRE_ROOM_JOIN_CHECK_RESULT& answer);
  void TakeJoin(const S_PT_ANS_ROOM_JOIN& answer);

  int index_ = 0;
  bool open_ = false;
  // A request is out.
  bool press_ = false;
  Step step_ = Step::Choosing;
  double lowest_ = 0;
  double highest_ = 0;
};
