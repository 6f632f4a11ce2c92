/*
 * Keeps the state of a table and converts seat numbers by turning them round the table until the
 * user's seat falls on `OwnPosition`. `GetRealSlot` and `GetConvertSlot` undo each other while the
 * user is seated and the seat count is a known one. `Init` must run after `sitCount` or
 * `holdemType` changes, since `mainSlot` and `cardTot` derive from them.
 */
#include "shell/state/game_slot.h"

#include "platform/space/space.h"
#include "shell/state/my_info.h"
#include "shell/web/www_located.h"

namespace {

// Where the user's own seat is drawn, for each seat count in use.
std::optional<int> OwnPosition(int sitCount) {
  switch (sitCount) {
    case 2:
      return 0;
    case 3:
      return 1;
    case 6:
      return 3;
    case 9:
      return 4;
    default:
      return std::nullopt;
  }
}

}  // namespace

void GameSlot::GameReset() {
  sitCount = 9;
  slot = preSlot = kNotSeated;
  ready = tournaMent = tournaMgr = passwordRoom = false;
  tournaSeq = sitAndGo = cardRound = timerOutFold = reBuyInCounter = 0;
  mainSlot = OwnPosition(sitCount).value_or(mainSlot);
  holdemType = HoldemType::Normal;
  money = saveMoney = 0;
  reBuyInEnable = true;
  directRoomNum = -1;
}

void GameSlot::Init() {
  cardTot = holdemType == HoldemType::Omaha ? 4 : 2;
  mainSlot = OwnPosition(sitCount).value_or(mainSlot);
}

int GameSlot::GetRealSlot(int gameslot) const {
  const std::optional<int> own = OwnPosition(sitCount);
  if (!own) return 0;
  if (!IsSeat(slot) || !IsSeat(gameslot)) return gameslot;
  // With 9 seats and the user in seat 7, seat 8 is drawn at (8 - 7 + 4 + 9) % 9 = 5. Adding
  // `sitCount` keeps the sum from going negative, as seat 0 otherwise would at -3.
  return (gameslot - slot + *own + sitCount) % sitCount;
}

int GameSlot::GetConvertSlot(int index) const {
  const std::optional<int> own = OwnPosition(sitCount);
  if (sitCount == 2 && !IsSeat(slot)) return index;
  if (!own || !IsSeat(slot) || !IsSeat(index)) return 0;
  // The same turn backwards: position 5 gives (5 + 7 - 4 + 9) % 9 = 8.
  return (index + slot - *own + sitCount) % sitCount;
}

void GameSlot::SetWorldToScreen(const SceneObject& tr, QVector3D pos, QPointF addp) const {
  const QPointF fromCentre = Space::WorldToViewport(pos) - QPointF(0.5, 0.5);
  tr.SetAnchoredPosition(
      QPointF(fromCentre.x() * canvas.Size().width(), fromCentre.y() * canvas.Size().height()) + addp);
}

QString GameSlot::GetHoldemType2String(int type) {
  return QStringList{"Holdem", "Omaha", "SixPlus"}.value(type);
}

QString GameSlot::GetGameSpeed2String(int speed) {
  if (WWWLocated::language == "kor") return QStringList{"빠름", "보통", "느림"}.value(speed);
  if (WWWLocated::IsMongolian()) return QStringList{"хурдан", "ихэвчлэн", "удаан"}.value(speed);
  return {};
}

QString GameSlot::GetEnti2String(int ante) {
  return ante == 0 ? QString() : "Ante " + MyInfo::GetMoneyString(ante);
}
