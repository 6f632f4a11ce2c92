// DealerCtrl: who sits where.
#include "holdem/table/dealer_ctrl.h"
#include "holdem/table/message_checks.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"

namespace {

// Higher numbers are onlookers.
constexpr int kLastSeatNumber = 9;
// ReadSeatList reads fields 0 to 4, so an entry with fewer must be refused before it is indexed.
constexpr int kSeatListFields = 5;
constexpr int kComparedNameLength = 5;

}  // namespace

// The common form of both player lists, which lets Reseat serve them alike. The name is kept as
// received, because ReadSeatList compares it with the user's name and with reservations; Reseat
// converts it for display.
struct DealerCtrl::Occupant {
  int seat;
  QString name;
  double money;
  int avatar;
  int nation;
};

// Answers whether the id belongs here. At a tournament the seat list and the reservations are
// ignored but still count as taken.
bool DealerCtrl::ReadSeatMessage(const Packet& packet) {
  switch (packet.Id()) {
    case PT_GAME_ADDPLAYER:
      AddPlayer(READ_PT_GAME_ADDPLAYER(packet));
      break;
    case PT_GAME_READ_ANS_PLAYERS:
      ReadPlayers(READ_PT_GAME_READ_ANS_PLAYERS(packet));
      break;
    case PT_DELETE_PLAYER: {
      // The seat is all that counts, so a message without the name still clears it.
      PlayerCtrl& seat = SeatOf(READ_PT_GAME_DELETEPLAYER(packet).slot);
      seat.DeletePlayer();
      seat.SetSitAway(false);
      break;
    }
    case PT_HM_SIT_PLAYER_INFO:
      if (!gameSlot->tournaMent) ReadSeatList(READ_PT_HM_SIT_PLAYER_INFO(packet).data);
      break;
    case PT_HM_NOTIFY_SIT_RESERVE:
      if (!gameSlot->tournaMent) ReadReservations(READ_PT_HM_NOTIFY_SIT_RESERVE(packet).data);
      break;
    case PT_HM_SIT_RESERVE: {
      const bool offered = READ_PT_HM_SIT_RESERVE(packet).flag == 1;
      for (const PlayerCtrl* seat : playerCtrl) seat->SitVisible(offered);
      break;
    }
    case PT_GAME_CHAT_ROOM: {
      const auto chat = READ_PT_GAME_CHAT_ROOM(packet);
      if (PlayerCtrl* seat = Speaker(chat.slot)) seat->SetChatText(chat.str);
      break;
    }
    case PT_GAME_EMOJI_ROOM: {
      const auto emoticon = READ_PT_GAME_EMOJI_ROOM(packet);
      if (PlayerCtrl* seat = Speaker(emoticon.slot)) seat->SetChatEmoji(emoticon.type);
      break;
    }
    default:
      return false;
  }
  return true;
}

// Finds the seat whose chat is to be shown, or null if there is no chat control or the number lies
// outside the table. With six seats, a message from number 7 is dropped quietly.
PlayerCtrl* DealerCtrl::Speaker(int serverSeat) const {
  if (!ChatCtrl::chat) return nullptr;
  return serverSeat >= 0 && serverSeat < gameSlot->sitCount ? &SeatOf(serverSeat) : nullptr;
}

void DealerCtrl::AddPlayer(const S_PT_GAME_ADDPLAYER& player) const {
  // An onlooker takes no seat, so the message is dropped before SeatOf is asked for one.
  if (player.slot > kLastSeatNumber) return;
  SeatOf(player.slot)
      .AddPlayer(MyInfo::GetOutputNick(player.name), player.avata, player.money, player.nation, true);
  if (player.slot == gameSlot->slot) gameSlot->money = player.money;
}

void DealerCtrl::ReadPlayers(const S_PT_GAME_READ_ANS_PLAYERS& list) const {
  // In this message the nation travels in the `ready` members.
  QList<Occupant> occupants{
      {list.slot1, list.name1, list.money1, list.avata1, list.ready1},
      {list.slot2, list.name2, list.money2, list.avata2, list.ready2},
      {list.slot3, list.name3, list.money3, list.avata3, list.ready3},
      {list.slot4, list.name4, list.money4, list.avata4, list.ready4},
      {list.slot5, list.name5, list.money5, list.avata5, list.ready5},
      {list.slot6, list.name6, list.money6, list.avata6, list.ready6},
      {list.slot7, list.name7, list.money7, list.avata7, list.ready7},
      {list.slot8, list.name8, list.money8, list.avata8, list.ready8},
      {list.slot9, list.name9, list.money9, list.avata9, list.ready9},
  };
  // The message has room for nine players but only the first tot are meant: a tot of 6 drops the
  // last three entries.
  occupants.resize(std::clamp<qsizetype>(list.tot, 0, occupants.size()));
  // Reseat empties the table before filling it, so all seats must be checked before it is called.
  for (const Occupant& occupant : occupants) CheckedPosition(*gameSlot, occupant.seat);
  Reseat(occupants);
}

// Reads entries of the form seat, name, money, nation, avatar, each closed by '@'. Nothing on the
// table changes until all of them have been read and checked.
void DealerCtrl::ReadSeatList(const QString& data) const {
  QList<Occupant> occupants;
  QStringList entries = data.split('@');
  // Since each entry ends in '@', the split leaves an empty piece at the end: two entries give
  // three pieces. Empty data gives just that one piece, so no occupants remain and Reseat clears
  // the table.
  entries.removeLast();
  for (const QString& entry : entries) {
    const QStringList fields = entry.split(',');
    if (fields.size() < kSeatListFields) throw ReadError("a seat of the list lacks a field");
    occupants.append({.seat = CheckedInt(fields[0]),
                      .name = fields[1],
                      .money = static_cast<double>(CheckedNumber(fields[2])),
                      .avatar = CheckedInt(fields[4]),
                      .nation = CheckedInt(fields[3])});
    CheckedPosition(*gameSlot, occupants.last().seat);
  }

  for (const Occupant& occupant : occupants) {
    if (occupant.name != MyInfo::Instance()->userNick) continue;
    // The list can give the user a seat. preSlot is then cleared, since it stands in only while
    // slot is negative.
    gameSlot->slot = occupant.seat;
    gameSlot->preSlot = -1;
  }
  Reseat(occupants);

  for (const Occupant& occupant : occupants) {
    for (PlayerCtrl* seat : playerCtrl) {
      // Someone who now sits no longer needs a reservation, whichever seat it was for. The test
      // for an empty reservedID keeps a free seat from matching an empty name.
      if (!seat->reservedID.isEmpty() && seat->reservedID == occupant.name) seat->ResetSitReserved();
    }
  }
}

// Replaces all occupants, so a seat missing from the list ends up empty. Callers must have checked
// the seat numbers.
void DealerCtrl::Reseat(const QList<Occupant>& occupants) const {
  for (PlayerCtrl* seat : playerCtrl) seat->DeletePlayer();
  for (const Occupant& occupant : occupants) {
    const QString name = MyInfo::GetOutputNick(occupant.name);
    SeatOf(occupant.seat).AddPlayer(name, occupant.avatar, occupant.money, occupant.nation);
  }
}

// The data has one name for each server seat, and an empty one means no reservation: with three
// seats, "a,,b" reserves the first and the last and frees the middle one.
void DealerCtrl::ReadReservations(const QString& data) const {
  const QStringList names = data.split(',');
  if (names.size() < gameSlot->sitCount) throw ReadError("the reservations lack a seat");

  for (int serverSeat = 0; serverSeat < gameSlot->sitCount; ++serverSeat) {
    if (names[serverSeat].isEmpty()) {
      SeatOf(serverSeat).ResetSitReserved();
    } else {
      SeatOf(serverSeat).SitReserved(names[serverSeat]);
    }
  }
  const QString& ownName = MyInfo::Instance()->userNick;
  // Free seats leave empty names in the list, so an empty user name would match one of them. Only
  // a user who really holds a reservation goes on to have the seat offers hidden.
  if (ownName.isEmpty() || !names.contains(ownName)) return;
  for (const PlayerCtrl* seat : playerCtrl) seat->SitVisible(false);
}

// Compares just the first five characters, so longer names that begin alike count as equal and the
// first seat in playerCtrl wins. Returns that seat's index, or -1 if none matches.
int DealerCtrl::GetPlayerCtrlFromName(const QString& name) const {
  for (const PlayerCtrl* seat : playerCtrl) {
    if (seat->GetUserName().left(kComparedNameLength) == name.left(kComparedNameLength)) return seat->index;
  }
  return -1;
}
