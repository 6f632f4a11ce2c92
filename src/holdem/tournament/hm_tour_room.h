#pragma once

#include "link/web_socket_packet.h"
#include "shell/widgets/row_pool.h"

// The operators' monitor: the running tournament's head counts and tables. An operator who enters a table
// watches it as any observer does.
class HmTourRoom : public WebSocketPacket {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(root)
  // A button with a child "Text". Each is named by its room's number, from 1.
  POINTER_FIELD(QQmlComponent, itemPref)
  OBJECT_LIST(pageButtons)
  // A page button at rest, and the current one.
  FIELD(QStringList, buttonSpr)
  OBJECT_FIELD(statusText)

  Q_INVOKABLE void PressPage1() { PressPage(0); }
  Q_INVOKABLE void PressPage2() { PressPage(1); }
  Q_INVOKABLE void PressPage3() { PressPage(2); }
  Q_INVOKABLE void PressPage4() { PressPage(3); }
  Q_INVOKABLE void PressPage5() { PressPage(4); }
  Q_INVOKABLE void PressF5() { StartRoutine(GoF5()); }
  // Only the first choice counts.
  void PressRoom(const SceneObject& button);
  Q_INVOKABLE void ResetPress() { press_ = false; }
  Q_INVOKABLE void PressOut();

  void ReadPacketUpdate(const Packet& packet, int packetIndex) override;

 protected:
  void SetUp() override;

 private:
  void PressPage(int page);
  Routine GoF5();
  void ShowHeadCounts(const QStringList& counts);
  void ShowRooms(int firstIndex, const QStringList& counts);

  RowPool objList_;
  int holdemType_ = 0;
  int page_ = 0;
  bool press_ = false;
};
