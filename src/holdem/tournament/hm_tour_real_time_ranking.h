#pragma once

#include "link/web_socket_packet.h"
#include "shell/widgets/row_pool.h"

// A tournament's live ranking, and the panel with the blind level and the user's place. Its first child is
// the list.
class HmTourRealTimeRanking : public WebSocketPacket, public SingleInstance<HmTourRealTimeRanking> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // A row, like `myRanking`, has the children "RankText", "UserNameText" and "MoneyText".
  POINTER_FIELD(QQmlComponent, itemPref)
  OBJECT_FIELD(root)
  OBJECT_FIELD(myRanking)
  // A checkable button that shows the list.
  OBJECT_FIELD(toggleButton)
  // Child 0 is the room line, child 1 the ranking line.
  OBJECT_FIELD(tournaInfo)

  void Create(int index) { index_ = index; }
  Q_INVOKABLE void WindowOpen(int seq);
  Q_INVOKABLE void WindowClose();
  Q_INVOKABLE void CloseTournaInfo() { tournaInfo.SetActive(false); }
  Q_INVOKABLE void UpdateToggle();
  // Closes an open window and opens a closed one.
  Q_INVOKABLE void PressRanking();
  // Asks for the ranking, unless it has just done so.
  Q_INVOKABLE void PressUpdate();

  void ReadPacketUpdate(const Packet& packet, int packetIndex) override;

 protected:
  void SetUp() override;

 private:
  SceneObject List() const { return Object().Child(0); }
  void RequestRanking() const;
  void ShowRanking(const QString& data);
  void SetRankingInfo(QString text) const;
  void SetRoomInfo(const QString& text) const;

  int index_ = 0;
  int tournaSeq_ = 0;
  bool visible_ = false;
  RowPool listObj_;
  RoutineHandle updatePause_;
};
