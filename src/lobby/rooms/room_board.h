#pragma once

#include "lobby/rooms/room_record.h"
#include "platform/component.h"

// A row of the hold'em list: one room's record and the named elements that show it.
class RoomBoard : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using PressEnterToBuyin = std::function<void(int row)>;

  // The names of the elements in `item`, in the same order.
  FIELD(QStringList, itemName)
  OBJECT_LIST(item)
  // For the row's picture of its table.
  LIVE_FIELD(int, gameType)
  LIVE_FIELD(int, seats)

  QStringList datas;
  int roomIndex = 0;
  PressEnterToBuyin pressEnterToBuyin;

  // Shows the row when the room is live. A record whose numbers cannot be read counts as no room.
  virtual void SetRoomData(int roomnum, const QString& data);
  void CreateItemName();

  // Whether the room is live; Component::IsActive tells whether the row is shown.
  bool IsActive() const { return Number(RoomField::kLive) == 1; }
  int GetGameType() const { return Number(RoomField::kGameType); }
  int GetSitCounter() const { return Number(RoomField::kSeats); }
  int GetBlind() const { return Number(RoomField::kSmallBlind); }
  int GetBuyInMin() const { return Number(RoomField::kMinBuyIn); }
  int GetBuyInMax() const { return Number(RoomField::kMaxBuyIn); }
  int GetEnti() const { return Number(RoomField::kAnte); }
  int GetUserCounter() const { return Number(RoomField::kPlayers); }
  int GetWaitCounter() const { return Number(RoomField::kDetail); }
  int GetGameSpeed() const { return Number(RoomField::kSpeed); }
  int GetGPoint() const { return Number(RoomField::kPoints); }
  int GetBuyIn() const { return GetBuyInMin(); }
  int EntiActive() const { return GetEnti(); }
  int GetStandCounter() const { return GetWaitCounter(); }
  QString GetPassWord() const { return datas.value(RoomField::kPassword); }
  QString GetTitle() const;
  // White when the record names no colour.
  QColor GetTitleColor() const;
  int GetRoomIndex() const { return roomIndex; }
  SceneObject GetEnterButton() const { return Object().Child(0); }

  SceneObject GetItem(const QString& name) const { return item.value(itemName.indexOf(name)); }
  // Each applies to every element of that name that can take the value.
  void SetText(const QString& name, const QString& text) const { Apply(name, "text", "text", text); }
  void SetTextColor(const QString& name, const QColor& color) const { Apply(name, "text", "color", color); }
  void SetImage(const QString& name, const Sprite& sprite) const { Apply(name, "sprite", "sprite", sprite); }
  void SetImageColor(const QString& name, const QColor& color) const {
    Apply(name, "sprite", "color", color);
  }
  void SetVisible(const QString& name, bool visible) const;

 protected:
  // Shows what both looks have in common.
  void ShowBasics();
  QString BlindsText() const;

 private:
  int Number(RoomField::Field field) const { return ParseInt(datas.value(field)).value_or(0); }
  QList<SceneObject> ItemsNamed(const QString& name) const;
  void Apply(const QString& name, const char* needed, const char* property, const QVariant& value) const;
};

class DefaultHoldemRoomBoard : public RoomBoard {
  Q_OBJECT
  QML_ELEMENT

 public:
  void SetRoomData(int roomnum, const QString& data) override;
};

// The look of point-rated rooms.
class QuentaRoomBoard : public RoomBoard {
  Q_OBJECT
  QML_ELEMENT

 public:
  void SetRoomData(int roomnum, const QString& data) override;
};
