/*
 * Splits a room's comma-separated record into fields and writes them into the named elements of a
 * row. The base SetRoomData has to run first, because ShowBasics and both looks read the fields
 * through getters on datas. A record with unreadable numbers leaves datas empty, so the numeric
 * getters give 0 and the row is hidden.
 */
#include "lobby/rooms/room_board.h"

#include "platform/color_marks.h"
#include "shell/language/multi_language.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/web/www_located.h"

namespace {

QString MoneyPair(double first, double second) {
  return MyInfo::GetMoneyString(first) + "/" + MyInfo::GetMoneyString(second);
}

// In the money text of the blinds that it follows, and on their line.
QString AnteText(int ante) { return ante > 0 ? "-" + MyInfo::GetMoneyString(ante) : QString(); }

}  // namespace

void RoomBoard::SetRoomData(int roomnum, const QString& data) {
  using namespace RoomField;
  datas = data.split(',');
  // The points are not tested: a record without them still counts as a room, with 0 points.
  if (!AreIntegers(datas, {kGameType, kSeats, kSmallBlind, kMinBuyIn, kMaxBuyIn, kAnte, kPlayers, kDetail,
                           kLive, kSpeed})) {
    datas.clear();
  }
  roomIndex = roomnum;
  Object().SetActive(IsActive());
}

void RoomBoard::CreateItemName() {
  // Names that are already set are kept. These defaults fit only an item list in this same order,
  // since a name finds its element by position.
  if (itemName.isEmpty())
    itemName = {"Title", "Slot", "Blind", "Buyin", "Enti", "Speed", "Wait", "Player", "Lock"};
}

QString RoomBoard::GetTitle() const {
  QString title = datas.value(RoomField::kTitle);
  // Language index 0 keeps the title as the server sent it; for other languages the Korean word
  // for Omaha is put in Latin letters.
  return WWWLocated::LanguageToIndex() == 0 ? title : title.replace("오마하", "OMAHA");
}

QColor RoomBoard::GetTitleColor() const {
  const QColor color = HtmlColor(datas.value(RoomField::kTitleColor));
  return color.isValid() ? color : Qt::white;
}

// One name may stand at several positions, so all matches are collected, whereas GetItem gives
// just the first.
QList<SceneObject> RoomBoard::ItemsNamed(const QString& name) const {
  QList<SceneObject> found;
  for (int i = 0; i < itemName.size(); ++i) {
    if (itemName[i] == name) found.append(item.value(i));
  }
  return found;
}

void RoomBoard::Apply(const QString& name, const char* needed, const char* property,
                      const QVariant& value) const {
  for (const SceneObject& element : ItemsNamed(name)) {
    // Elements that lack the needed property are passed over, so a text and a picture can share a
    // name.
    if (element.Has(needed)) element.Set(property, value);
  }
}

void RoomBoard::SetVisible(const QString& name, bool visible) const {
  for (const SceneObject& element : ItemsNamed(name)) element.SetActive(visible);
}

// The factor 2.0 makes the doubling a double; as an int it would overflow for a small blind above
// 1,073,741,823.
QString RoomBoard::BlindsText() const { return MoneyPair(GetBlind(), 2.0 * GetBlind()); }

void RoomBoard::ShowBasics() {
  CreateItemName();
  set_gameType(GetGameType());
  set_seats(GetSitCounter());
  SetText("Title", GetTitle());
  SetTextColor("Title", GetTitleColor());
  SetText("Buyin", MoneyPair(GetBuyInMin(), GetBuyInMax()));
  SetVisible("Lock", !GetPassWord().isEmpty());
  // The callback and roomIndex are read at the time of the press, so pressEnterToBuyin may be set
  // after the row is filled, as WindowHoldem does.
  GetEnterButton().OnClick(this, [this] {
    if (pressEnterToBuyin) pressEnterToBuyin(roomIndex);
  });
}

void DefaultHoldemRoomBoard::SetRoomData(int roomnum, const QString& data) {
  RoomBoard::SetRoomData(roomnum, data);
  ShowBasics();
  SetText("Slot", QString::number(GetSitCounter()) + (WWWLocated::IsMongolian() ? "хүн " : "인 "));
  SetText("Blind", BlindsText() + AnteText(GetEnti()));
  // The ante already stands behind the blinds, so its own element is cleared.
  SetText("Enti", {});
  SetText("Speed", GameSlot::GetGameSpeed2String(GetGameSpeed()));
  SetText("Wait", QString::number(GetWaitCounter()));

  const QList<SceneObject> marks = GetItem("Player").Children();
  // With 3 players the marks 0 to 2 are on and the rest off; more players than marks simply light
  // them all.
  for (int i = 0; i < marks.size(); ++i) marks[i].SetActive(i < GetUserCounter());
}

void QuentaRoomBoard::SetRoomData(int roomnum, const QString& data) {
  RoomBoard::SetRoomData(roomnum, data);
  ShowBasics();
  const int players = GetUserCounter();
  QString occupancy = QString("%1/%2 ").arg(players).arg(GetSitCounter());
  // With 9 seats, 9 players read "9/9 FULL" and 3 read "3/9 PLAY", while 0 or 1 get the numbers
  // alone.
  if (players == GetSitCounter()) {
    occupancy += "FULL";
  } else if (players > 1) {
    occupancy += "PLAY";
  }
  SetText("Slot", occupancy);
  SetText("Blind", BlindsText());
  SetText("Await", GetWaitCounter() > 0 ? Translate("대기자 %1명").arg(GetWaitCounter()) : QString());
  SetText("Gpoint", QString::number(GetGPoint()));
}
