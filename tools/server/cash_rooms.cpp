/*
 * Lists the cash rooms, finds one that suits a player, and lets players in against a buy-in.
 * SendList records which list the session browses, and Check and Join look up their room numbers
 * in that list. Check also remembers the room asked about, which Match then prefers. Match and
 * Check only try the conditions; Join is where money is taken.
 */
#include "server/cash_rooms.h"

#include "server/packed_text.h"

namespace server {
namespace {

constexpr size_t kListRows = 80;
constexpr int kNoRoom = -1;

enum Admission : short { kNoBuyIn = -3, kWrongPassword = -2, kBadRequest = -1, kFull = 0, kAdmitted = 1 };

QString RecordOf(const CashRoom& room) {
  const RoomTerms& terms = room.Terms();
  const QString lock_mark = terms.password ? "*" : "";
  const int live = 1;
  return Fields(',', {terms.game, terms.seats, terms.small_blind, terms.min_buy_in, terms.max_buy_in,
                      terms.ante, lock_mark, room.SeatedCount(), room.ListDetail(), live, terms.speed, 0,
                      terms.title, terms.title_color, terms.points});
}

// Tests what can be known without the join request, and changes nothing. The null test must stay
// first, and a player who already sits in a room or has too little money is refused before space
// is looked at.
Admission Admit(const Session& session, const CashRoom* room) {
  if (!room) return kBadRequest;
  if (session.room || room->Holds(*session.account)) return kNoBuyIn;
  if (session.account->money < room->Terms().min_buy_in) return kNoBuyIn;
  return room->HasSpace() ? kAdmitted : kFull;
}

Admission TakeBuyIn(Account& account, const RoomTerms& terms, const S_PT_REQ_ROOM_JOIN& request) {
  if (terms.password && !terms.password->Matches(request.pass)) return kWrongPassword;
  const bool within_limits =
      request.enter_money >= terms.min_buy_in && request.enter_money <= terms.max_buy_in;
  // Pay runs only when the amount is within the limits, and takes the money itself. With limits of
  // 1000 and 5000, a request for 6000 is refused with the account untouched.
  return within_limits && account.Pay(request.enter_money) ? kAdmitted : kNoBuyIn;
}

const bool kRegistered = Server::Register<CashRooms>();

}  // namespace

CashRooms::CashRooms(Server& server) {
  server.On(PT_ROOM_INFO_REQ, std::bind_front(&CashRooms::SendList, this));
  server.On(PT_REQ_ROOM_MATCH, std::bind_front(&CashRooms::Match, this));
  server.On(PT_PRE_ROOM_JOIN_CHECK, std::bind_front(&CashRooms::Check, this));
  server.On(PT_REQ_ROOM_JOIN, std::bind_front(&CashRooms::Join, this));
}

void CashRooms::Add(std::unique_ptr<CashRoom> room) {
  // Each list numbers its rooms by position, so the same number can mean a room in either and a
  // lookup needs the list as well.
  List& list = room->Terms().game == kMatgo ? matgo_ : poker_;
  list.push_back(std::move(room));
}

CashRoom* CashRooms::Find(int number, bool matgo) const {
  const List& list = ListOf(matgo);
  // Number 200 is row 0 and 203 is row 3; a number below 200 gives a negative row and so no room.
  const int row = number - kFirstNumber;
  return row >= 0 && row < std::ssize(list) ? list[row].get() : nullptr;
}

void CashRooms::SendList(Session& session, const Packet& packet) {
  session.browses_matgo = READ_PT_ROOM_INFO_REQ(packet).gametype == kMatgo;
  // A fresh list drops the earlier choice, so a following Match is free to pick any room of the
  // game.
  last_checked_.remove(session.account);
  QStringList records;
  for (const auto& room : ListOf(session.browses_matgo)) records << RecordOf(*room);
  // Brings the reply to exactly 80 records: a short list is filled up with empty ones, and rows
  // past the 80th are cut off.
  records.resize(kListRows);
  session.Send(WRITE_PT_ROOM_INFO_ANS4(0, records.join('^') + '^'));
}

void CashRooms::Match(Session& session, const Packet& packet) const {
  const int game = READ_PT_REQ_ROOM_MATCH(packet).flag;
  session.browses_matgo = game == kMatgo;
  const List& list = ListOf(session.browses_matgo);
  // A client that tries again after a refusal still holds the seats and stakes of the room that it had
  // chosen.
  const CashRoom* chosen = Find(last_checked_.value(session.account), session.browses_matgo);
  // A room remembered from another game must not decide this match.
  if (chosen && chosen->Terms().game != game) chosen = nullptr;
  const auto fit = std::ranges::find_if(list, [&](const auto& room) {
    // With a chosen room only that one can match, even if it has a password. Otherwise the first
    // admissible room of the game without a password wins.
    const bool suits = chosen ? room.get() == chosen : room->Terms().game == game && !room->Terms().password;
    return suits && Admit(session, room.get()) == kAdmitted;
  });
  const int number = fit == list.end() ? kNoRoom : kFirstNumber + (fit - list.begin());
  session.Send(WRITE_PT_ANS_ROOM_MATCH(0, 0, number, number == kNoRoom ? kFull : kAdmitted));
}

void CashRooms::Check(Session& session, const Packet& packet) {
  const int number = READ_PT_PRE_ROOM_JOIN_CHECK(packet).roomindex;
  last_checked_[session.account] = number;
  session.Send(
      WRITE_PT_PRE_ROOM_JOIN_CHECK_RESULT(number, Admit(session, Find(number, session.browses_matgo)), 0));
}

void CashRooms::Join(Session& session, const Packet& packet) const {
  const auto request = READ_PT_REQ_ROOM_JOIN(packet);
  CashRoom* room = Find(request.roomindex, session.browses_matgo);
  Admission result = Admit(session, room);
  // The buy-in is paid before the player joins, so a refused payment never leads to a seat. The
  // password is tested here and not in Admit, because only the join request carries it.
  if (result == kAdmitted) result = TakeBuyIn(*session.account, room->Terms(), request);
  const int slot = result == kAdmitted ? room->Join(session, request.enter_money) : 0;
  session.Send(WRITE_PT_ANS_ROOM_JOIN(slot, request.roomindex, 0, result));
}

}  // namespace server
