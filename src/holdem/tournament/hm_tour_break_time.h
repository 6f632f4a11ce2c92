#pragma once

#include "link/web_socket_packet.h"

// A tournament's break. The count-down starts when the server says so; the window waits for the hand to end.
class HmTourBreakTime : public WebSocketPacket {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(minText)
  OBJECT_FIELD(secText)
  OBJECT_FIELD(dotText)
  OBJECT_FIELD(reStartText)

  void Create(int index) { index_ = index; }
  // Does nothing unless a break runs.
  Q_INVOKABLE void WindowOpen();
  // Counts one second down.
  Q_INVOKABLE void SubTime();

  void ReadPacketUpdate(const Packet& packet, int packetIndex) override;

 private:
  SceneObject Panel() const { return Object().Child(0); }
  void Begin();
  void End();
  void Show(bool withTime) const;

  int index_ = 0;
  int secondsLeft_ = 0;
  bool startTime_ = false;
};
