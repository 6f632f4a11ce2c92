#pragma once

#include "link/web_socket_packet.h"

// The top-up window of a cash table. It asks for the user's money, offers an amount that keeps the stack
// within the buy-in range, and requests it; the server adds the chips before the next hand.
class AddChips : public WebSocketPacket {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(moneyText)
  OBJECT_FIELD(betText)
  // The lower and the upper limit.
  OBJECT_LIST(vText)
  OBJECT_FIELD(okButton)
  OBJECT_FIELD(sliderCtrl)

  // A top-up, or a seat move, has been requested in this hand. Each rules out the other.
  static inline bool enableWork = false;
  static inline bool sitReserved = false;
  static bool IsIng() { return enableWork; }
  static void SetReserved() { sitReserved = true; }

  Q_INVOKABLE void WindowOpen(int index);
  Q_INVOKABLE void PressSlider() const;
  Q_INVOKABLE void PressMin() const { MoveSlider(Lowest()); }
  Q_INVOKABLE void PressMax() const { MoveSlider(Highest()); }
  Q_INVOKABLE void PressOK();
  Q_INVOKABLE void PressClose();

  void ReadPacketUpdate(const Packet& packet, int packetIndex) override;

 protected:
  void SetUp() override { enableWork = sitReserved = false; }
  void Update() override;

 private:
  SceneObject Panel() const { return Object().Child(0); }
  double Lowest() const { return sliderCtrl.Get<double>("from"); }
  double Highest() const { return sliderCtrl.Get<double>("to"); }
  double Value() const { return sliderCtrl.Get<double>("value"); }
  double BigBlind() const;
  double Amount() const;

  void Refuse(const QString& reason);
  void Offer(double money, double stack);
  void ShowOffer(double money, double lowest, double highest) const;
  void MoveSlider(double value) const;

  int index_ = 0;
  // Money answers count only from the opening to the closing.
  bool open_ = false;
};
