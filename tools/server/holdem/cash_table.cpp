/*
 * Runs a table where visitors first look on with their buy-in, reserve a seat and are seated
 * between two hands. Chips are in one place at a time: with the onlooker, in the player's stack,
 * or back in the account. BetweenHands does all that may not happen while cards are out: top-ups,
 * removals, seating, and the start of the next hand. Reservations hold one entry per seat and are
 * sent to the watchers when they change.
 */
#include "server/holdem/cash_table.h"

namespace server {
namespace {

constexpr size_t kMaxOnlookers = 20;
constexpr double kTimeToPickASeat = 8;  // seconds that a resting table gives a visitor before it deals

}  // namespace

// The base takes what it needs before the terms are moved; after that only terms_ is usable. It
// has to stay declared before reservations_, which takes its size from it.
CashTable::CashTable(Server& server, RoomTerms terms, int computer_players)
    : Table(server, terms.seats, static_cast<PokerGame>(terms.game), terms.title),
      terms_(std::move(terms)),
      reservations_(terms_.seats) {
  for (int count = 0; count < computer_players; ++count) {
    // Spreads the computer players around the table: three of them at nine seats take 0, 3 and 6.
    // Up to as many players as seats, no two share one.
    const int seat = count * terms_.seats / computer_players;
    seating_.seats[seat] = Player::Computer(terms_.seats + terms_.game + count, ComputerBuyIn());
  }
}

bool CashTable::HasSpace() const { return onlookers_.size() < kMaxOnlookers; }

int CashTable::Join(Session& session, Money chips) {
  session.room = this;
  onlookers_[&session] = chips;
  return 0;
}

bool CashTable::Receive(Session& session, const Packet& packet) {
  switch (packet.Id()) {
    case PT_ROOM_JOIN_DONE:
      Arrive(session);
      return true;
    case PT_HM_REQ_SIT_RESERVE:
      Reserve(session, READ_PT_HM_REQ_SIT_RESERVE(packet).sit_index);
      return true;
    case PT_USER_ADD_ROOM_MONEY_REQ:
      OfferTopUp(session);
      return true;
    case PT_USER_ADD_ROOM_MONEY:
      AskForTopUp(session, READ_PT_USER_ADD_ROOM_MONEY(packet).money);
      return true;
    default:
      return Table::Receive(session, packet);
  }
}

void CashTable::PutOut(const QString& shown_name) {
  Table::PutOut(shown_name);
  if (Idle()) WaitForHand(0);
}

void CashTable::BetweenHands() {
  for (const int seat : seating_.Occupied()) {
    Player& player = seating_.At(seat);
    // Topping up comes before the test of the stack, so a player who lost everything but asked for
    // more chips keeps the seat.
    TopUp(player);
    if (!player.leaving && player.stack > 0) continue;
    player.session ? Remove(*player.session) : CashOut(seat);
  }
  SeatReservations();
  // Computer players do not play among themselves; without a watcher the table rests.
  if (!seating_.watchers.empty()) StartHand({terms_.small_blind, terms_.ante});
}

void CashTable::OnDeparture(Session& session, int seat) {
  // The reservation goes first, or SeatReservations would later seat a session that has left.
  std::ranges::replace(reservations_, &session, nullptr);
  if (seat == kNoSeat) {
    PayBack(*session.account, onlookers_.extract(&session).mapped());
  } else if (dealer_.IsLive(seat)) {
    // The chips are still in play, so the seat is only marked and BetweenHands clears it after the
    // hand.
    seating_.At(seat).leaving = true;
  } else {
    CashOut(seat);
  }
  for (Session* watcher : seating_.watchers) SendReservations(*watcher);
  dealer_.Hurry();
}

void CashTable::SendSeats(Session& session) const {
  Table::SendSeats(session);
  SendReservations(session);
}

void CashTable::Arrive(Session& session) {
  Show(session);
  // Computer players count as seated, so a single visitor can set a resting table going.
  if (Idle() && SeatedCount() >= 2) WaitForHand(kTimeToPickASeat);
}

void CashTable::Reserve(Session& session, int seat) {
  // The range tests come first because the later ones index by seat.
  const bool free = seat >= 0 && seat < seating_.Size() && !seating_.seats[seat] && !reservations_[seat];
  if (free && seating_.Watches(&session)) {
    // A session holds one reservation at most, so a new choice gives up the old one.
    std::ranges::replace(reservations_, &session, nullptr);
    reservations_[seat] = &session;
    WaitForHand(0);
  }
  // Goes out after a refused request as well, which tells the client how the seats really stand.
  for (Session* watcher : seating_.watchers) SendReservations(*watcher);
}

void CashTable::SendReservations(Session& session) const {
  QStringList names;
  for (const Session* holder : reservations_) names << (holder ? holder->account->nick : QString());
  session.Send(WRITE_PT_HM_NOTIFY_SIT_RESERVE(names.join(',')));
  session.Send(WRITE_PT_HM_SIT_RESERVE(std::ranges::count(reservations_, &session) == 0));
}

void CashTable::SeatReservations() {
  for (int seat = 0; seat < seating_.Size(); ++seat) {
    // Taking the reservation out leaves the seat open for new requests once the player sits there.
    Session* session = std::exchange(reservations_[seat], nullptr);
    if (!session) continue;
    if (const int old_seat = seating_.SeatOf(*session); old_seat != kNoSeat) {
      // A seated player moves with stack and all, and the old seat takes over the emptiness of the
      // new one.
      std::swap(seating_.seats[seat], seating_.seats[old_seat]);
    } else {
      // extract() removes the onlooker and hands over the chips in one step, so they cannot be
      // counted twice.
      seating_.seats[seat] = Player::Human(*session->account, onlookers_.extract(session).mapped());
      seating_.At(seat).session = session;
    }
  }
}

// The answer's `save` is the stack at the table.
void CashTable::OfferTopUp(Session& session) const {
  const int seat = seating_.SeatOf(session);
  if (seat == kNoSeat) return;
  const Account& account = *session.account;
  session.Send(
      WRITE_PT_DB_USER_READ_MONEY(account.id, account.money, seating_.At(seat).stack, account.casino));
}

void CashTable::AskForTopUp(Session& session, double amount) {
  const int seat = seating_.SeatOf(session);
  // Written as !(amount > 0) so that a NaN from the packet is refused too.
  if (seat == kNoSeat || !(amount > 0)) return;
  // The limit is applied while the amount is still a double, since converting one too large for
  // Money would be undefined.
  seating_.At(seat).top_up = static_cast<Money>(std::min<double>(amount, terms_.max_buy_in));
  if (Idle()) WaitForHand(0);
}

// The house keeps its computer players' stacks playable.
void CashTable::TopUp(Player& player) {
  if (!player.account) {
    // With a buy-in of 1,000 to 10,000, a stack below 500 or above 20,000 is set back to 5,000.
    if (player.stack < terms_.min_buy_in / 2 || player.stack > 2 * terms_.max_buy_in)
      player.stack = ComputerBuyIn();
    return;
  }
  // The wish is used up whether or not it is met. Asking for 5,000 with a stack of 7,000, a limit
  // of 10,000 and 2,000 in the account adds 2,000.
  const Money chips =
      std::min({std::exchange(player.top_up, 0), terms_.max_buy_in - player.stack, player.account->money});
  if (player.account->Pay(chips)) player.stack += chips;
}

void CashTable::CashOut(int seat) {
  // A copy, because Vacate comes before the payment and the seat's player is gone by then.
  const Player player = seating_.At(seat);
  Vacate(seat);
  if (player.account) PayBack(*player.account, player.stack);
}

void CashTable::PayBack(Account& account, Money chips) {
  account.money += chips;
  server_.AnnounceMoney(account);
}

}  // namespace server
