/*
 * Runs what poker tables share: it sorts incoming messages, keeps seats and watchers in step with
 * the clients, and starts hands through the dealer. A session gets broadcasts only after Show has
 * made it a watcher. WaitForHand leads to BetweenHands, and so does the end of a hand begun by
 * StartHand; the derived table decides there what follows. A player who goes leaves the seat
 * occupied but without a session, until Vacate empties it.
 */
#include "server/holdem/table.h"

#include "server/holdem/hand_messages.h"
#include "server/packed_text.h"

namespace server {
namespace {

constexpr int kLongestChatLine = 100;

}  // namespace

// The dealer is given a reference to `seating_`, which therefore has to stay declared before
// `dealer_`.
Table::Table(Server& server, int seat_count, PokerGame game, const QString& name)
    : server_(server), seating_(seat_count), dealer_(server, seating_, game, name) {}

TableState Table::State() const {
  TableState state;
  for (const std::optional<Player>& player : seating_.seats) {
    // A free seat adds an empty entry, so that an index in `state.seats` is still the seat number.
    state.seats.push_back(player ? TableState::Seat{player->name, player->stack} : TableState::Seat{});
  }
  if (const Hand* hand = dealer_.CurrentHand()) {
    state.pot = hand->Pot();
    state.board = hand->Board();
    state.turn = hand->Turn() ? hand->Turn()->seat : kNoSeat;
  }
  return state;
}

// The seat is always the sender's own, whatever the message's `slot` says.
bool Table::Receive(Session& session, const Packet& packet) {
  switch (packet.Id()) {
    case PT_TABLE_READ_GAME:
      Show(session);
      dealer_.CatchUp(session);
      return true;
    case PT_EXIT_PLAYER_NOTIFY:
      AskToLeave(session, READ_PT_EXIT_PLAYER_NOTIFY(packet).exit != 0);
      return true;
    case PT_HM_EVENT_ING:
      session.Send(WRITE_PT_HM_EVENT_ING(0, 0));
      return true;
    default:
      // An onlooker can load the table and leave, but whatever needs a seat ends here with false.
      const int seat = seating_.SeatOf(session);
      return seat != kNoSeat && ReceiveFromPlayer(seat, packet);
  }
}

bool Table::ReceiveFromPlayer(int seat, const Packet& packet) {
  switch (packet.Id()) {
    case PT_HM_RACEMENU_RESULT_DONE:
      // A decision that cannot be read is dropped, yet the packet counts as handled.
      if (const std::optional<Decision> decision = ReadDecision(packet)) dealer_.Decide(seat, *decision);
      return true;
    case PT_HM_CARD_OPEN_FORCE:
      dealer_.ShowCards(seat, READ_PT_HM_CARD_OPEN_FORCE(packet).card);
      return true;
    case PT_HM_GAME_AWAY:
      SetAway(seat, READ_PT_HM_GAME_AWAY(packet).on == 1);
      return true;
    case PT_GAME_CHAT_ROOM:
      seating_.Broadcast(
          WRITE_PT_GAME_CHAT_ROOM(seat, READ_PT_GAME_CHAT_ROOM(packet).str.left(kLongestChatLine)));
      return true;
    case PT_GAME_EMOJI_ROOM:
      seating_.Broadcast(WRITE_PT_GAME_EMOJI_ROOM(seat, READ_PT_GAME_EMOJI_ROOM(packet).type));
      return true;
    default:
      return false;
  }
}

// The seat is looked up first, because Detach clears the session pointer by which SeatOf finds it.
// The player stays in the seat here; OnDeparture learns its number, and the dealer is told of the
// absence last.
void Table::Remove(Session& session) {
  const int seat = seating_.SeatOf(session);
  session.Send(WRITE_PT_EXIT_PLAYER_RESULT(seat == kNoSeat ? kOnlookerSlot : seat));
  Detach(session);
  OnDeparture(session, seat);
  if (seat != kNoSeat) dealer_.NoteAbsence(seat);
}

bool Table::InPlay(const Session& session) const {
  const int seat = seating_.SeatOf(session);
  return seat != kNoSeat && dealer_.IsLive(seat);
}

void Table::PutOut(const QString& shown_name) {
  std::vector<int> seats = seating_.Occupied();
  // Only the part before the first underscore is compared, so "kim_2" is found as "kim". If two
  // players share that part, neither is put out.
  std::erase_if(seats, [&](int seat) { return seating_.At(seat).name.section('_', 0, 0) != shown_name; });
  if (seats.size() != 1) return;
  Player& player = seating_.At(seats.front());
  player.leaving = player.put_out = true;
  seating_.Broadcast(WRITE_PT_EXIT_PLAYER_NOTIFY(seats.front(), true));
}

void Table::SendSeats(Session& session) const {
  session.Send(SeatListMessage());
  for (int seat = 0; seat < seating_.Size(); ++seat) {
    const std::optional<Player>& player = seating_.seats[seat];
    // Free seats are sent as not away, which wipes a mark left by an earlier player.
    session.Send(WRITE_PT_HM_GAME_AWAY(seat, player && player->away));
  }
}

QString Table::SeatListMessage() const {
  QString list;
  for (const int seat : seating_.Occupied()) {
    const Player& player = seating_.At(seat);
    list += Fields(',', {seat, player.name, player.stack, player.nation, player.avatar}) + '@';
  }
  return WRITE_PT_HM_SIT_PLAYER_INFO(list);
}

void Table::WaitForHand(double seconds) {
  // While a hand runs no pause is started, since the end of that hand calls BetweenHands anyway.
  if (!dealer_.CurrentHand()) pause_.Start(seconds, [this] { BetweenHands(); });
}

void Table::StartHand(Stakes stakes) {
  seating_.Broadcast(WRITE_PT_GAME_RESET(0));
  // The seats go out before the deal, because the client clears its seats on receiving them. With
  // fewer than two players the table is cleared, but no hand starts and so no call of BetweenHands
  // follows from here.
  for (Session* watcher : seating_.watchers) SendSeats(*watcher);
  if (seating_.Occupied().size() >= 2) dealer_.StartHand(stakes, [this] { BetweenHands(); });
}

void Table::Show(Session& session) {
  // A client that loads the table twice must not be listed twice, or it would get each broadcast
  // double.
  if (seating_.Watches(&session)) return;
  seating_.watchers.push_back(&session);
  SendSeats(session);
}

void Table::Detach(Session& session) {
  const int seat = seating_.SeatOf(session);
  if (seat != kNoSeat) seating_.At(seat).session = nullptr;
  // The list holds bare pointers, so a session has to be taken out before it is destroyed.
  std::erase(seating_.watchers, &session);
  session.room = nullptr;
}

void Table::Vacate(int seat) {
  // The message needs the player's name, so it has to be made before the seat is reset.
  seating_.Broadcast(WRITE_PT_DELETE_PLAYER(seat, seating_.At(seat).name));
  seating_.seats[seat].reset();
}

void Table::AskToLeave(Session& session, bool leave) {
  const int seat = seating_.SeatOf(session);
  // Onlookers pass through here too, so IsLive is also asked about kNoSeat.
  if (leave && !dealer_.IsLive(seat)) return Remove(session);
  // For a player put out by an operator the request is ignored, so `leaving` stays set.
  if (seat == kNoSeat || seating_.At(seat).put_out) return;
  seating_.At(seat).leaving = leave;
  seating_.Broadcast(WRITE_PT_EXIT_PLAYER_NOTIFY(seat, leave));
  session.Send(WRITE_PT_ROOMS_HOLD_ANS(leave));
}

void Table::SetAway(int seat, bool away) {
  // The exchange stores the new value and returns the old one; a repeated request therefore causes
  // neither a broadcast nor a second note to the dealer.
  if (std::exchange(seating_.At(seat).away, away) == away) return;
  seating_.Broadcast(WRITE_PT_HM_GAME_AWAY(seat, away));
  if (away) dealer_.NoteAbsence(seat);
}

}  // namespace server
