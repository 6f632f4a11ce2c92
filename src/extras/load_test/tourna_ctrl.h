#pragma once

#include "link/web_socket_client.h"
#include "link/web_socket_packet.h"
#include "protocol/messages.h"

// One simulated tournament player: a row of the screen with a server channel of its own on the same object.
// Its button leads it through sign-in, registration and entry; at the table it plays by itself.
class TournaCtrl : public WebSocketPacket {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum Stage { SignedOut, Waiting, SignedIn, Registered, Seated };
  Q_ENUM(Stage)

  // Shows the account once it has signed in.
  OBJECT_FIELD(text1)
  // The row's button, whose caption tells the stage.
  OBJECT_FIELD(text2)
  LIVE_FIELD(Stage, stage, SignedOut)
  // The chips of the client's own seat.
  LIVE_FIELD(double, money)

  // Makes this the client of the test account number `idx`, counted from 0.
  void Create(int idx, const QString& password);
  WebSocketClient& Channel() const { return *Object().GetComponent<WebSocketClient>(); }

  Q_INVOKABLE void PressButton();
  Q_INVOKABLE void PressLogin();
  Q_INVOKABLE void PressTournaApply();
  Q_INVOKABLE void PressOpen();

  void ReadPacketUpdate(const Packet& packet, int packetIndex) override;

 private:
  void Reach(Stage next);
  Routine Register();
  Routine PlayTurn(S_PT_HM_RACEMENU_ACTIVE_RESULT menu);
  void OnLoginAnswer(const S_PT_USER_LOGIN_ANS& answer);
  void OnCall(const S_PT_HM_TOUR_USER_READY& call);
  void OnEntryCheck(int result) const;
  void OnMove(const S_PT_HM_TOUR_ROOM_MOVE_FORCE& move);

  QString userID_;
  QString password_;
  QString userNick_;
  short slot_ = -1;
};
