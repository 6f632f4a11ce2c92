/*
 * Puts together the title of a cash table from its slot and the user's own state. RoomTitle picks
 * the game's name first, since the public edition needs nothing more, then builds the stakes and
 * fits them into the Matgo or the hold'em pattern.
 */
#include "holdem/menu/room_title.h"

#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"

namespace {

constexpr int kFirstListedRoom = 200;

QString GameName(HoldemType game) {
  switch (game) {
    case HoldemType::Normal:
      return "Holdem";
    case HoldemType::Omaha:
      return "Omaha";
    case HoldemType::Matgo:
      return "맞고";
    case HoldemType::ShortDeck:
      return "6Plus";
    default:
      return {};
  }
}

// roomNum counts from 0 and the shown number from 1, with the listed rooms starting over: 4 shows
// as 5, and 204 becomes 205 and also shows as 5.
int ShownRoomNumber(int roomNum) {
  const int number = roomNum + 1;
  return number >= kFirstListedRoom ? number - kFirstListedRoom : number;
}

}  // namespace

QString RoomTitle(const GameSlot& room) {
  const QString game = GameName(room.holdemType);
  if (ProjectInfo::Instance()->isPublic) return game;

  QString stakes = MyInfo::GetMoneyString(room.sBlind);
  if (room.holdemType == HoldemType::Matgo) {
    return QString("%1-%2 점당%3").arg(game, QString::number(ShownRoomNumber(room.roomNum)), stakes);
  }
  // A small blind of 500 gives the money strings of 500 and 1000 with a slash between; short deck
  // keeps the single amount.
  if (room.holdemType != HoldemType::ShortDeck) stakes += "/" + MyInfo::GetMoneyString(2.0 * room.sBlind);
  if (room.enti > 0) stakes += "-" + QString::number(room.enti);
  return QString("%1 (%2)").arg(MyInfo::Instance()->roomName, stakes);
}
