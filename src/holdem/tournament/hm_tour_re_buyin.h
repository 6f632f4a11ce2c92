#pragma once

#include "link/web_socket_packet.h"

// Offers a way back into the tournament. Declining, a refusal, or no answer in time takes the user to the
// lobby.
class HmTourReBuyin : public WebSocketPacket {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr int kMostRebuys = 3;

  // Holds the count-down, "Text/TextTime".
  OBJECT_FIELD(panelRoot)
  OBJECT_FIELD(remainCounter)

  void Create(int index) { index_ = index; }
  // Every opening counts as a rebuy.
  Q_INVOKABLE void WindowOpen();
  Q_INVOKABLE void PressGo();
  Q_INVOKABLE void PressOut();

  void ReadPacketUpdate(const Packet& packet, int packetIndex) override;

 protected:
  void Update() override;

 private:
  SceneObject Panel() const { return Object().Child(0); }
  void ReadAnswer(int answer);
  void GoOpen();
  Routine TimeCheck();

  int index_ = 0;
  // The rebuy has been requested in this opening.
  bool press_ = false;
  RoutineHandle timeCoro_;
};
