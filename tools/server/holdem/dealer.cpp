/*
 * Leads one hand from the shuffle to the payment as a chain of timed steps. Each step changes the
 * hand, tells the watchers and names its successor through After, so the timer holds the one thing
 * that happens next. The path is antes, blinds, deal, then turns and streets in a loop, then
 * results, payment and finish. phase_ says which requests from outside are acceptable at the
 * moment. The Hand owns the true stacks, and AnnounceChips copies them to the seats at chosen
 * moments, so the two can differ for a while.
 */
#include "server/holdem/dealer.h"

#include <stdexcept>

#include "server/holdem/computer_player.h"
#include "server/holdem/hand_messages.h"

namespace server {
namespace {

constexpr char kNoHand[] = "a step of a hand ran without one";

// Seconds. The pauses leave room for the client's animations.
constexpr double kShufflePause = 0.6;
constexpr double kAntePause = 0.6;
constexpr double kGatherPause = 0.8;
constexpr double kBlindPause = 0.5;
constexpr double kPausePerCard = 0.1;
constexpr double kDealPause = 2.2;
constexpr double kActionPause = 0.7;
constexpr double kOpenCardsPause = 1.8;
constexpr double kStreetPause = 1.8;
constexpr double kShowdownPause = 3;
constexpr double kWalkoverPause = 1.2;
constexpr double kPaymentPause = 0.7;
constexpr double kWinnerPause = 4;

constexpr double kTurnLimit = 25;  // longer than any turn timer of the client
constexpr double kAbsentLimit = 1;
constexpr double kShortestThought = 0.4;
constexpr double kLongestThought = 1.2;

constexpr int kShowNameAtOnce = 100;  // added to the seat of a hand name

std::vector<int> SeatsOf(const auto& items) {
  std::vector<int> seats;
  for (const auto& item : items) seats.push_back(item.seat);
  return seats;
}

// A share of a pot counts as a win even if the player put in more than came back; such a hand adds
// to the losses in money as well.
void CountHand(Account& account, const Contender& contender) {
  ++(contender.won > 0 ? account.wins : account.losses);
  account.wagered += contender.staked;
  account.lost += std::max<Money>(0, -contender.Gain());
}

}  // namespace

Dealer::Dealer(Server& server, Seating& seating, PokerGame game, QString table_name)
    : server_(server), seating_(seating), game_(game), table_name_(std::move(table_name)) {}

// Needs at least one occupied seat, and seats in rising order for the searches. The button goes to
// the next higher seat or wraps to the first: with seats 0, 3 and 6 and the button on 0 it moves
// to 3, and the order becomes 6, 0, 3, the button last.
void Dealer::StartHand(Stakes stakes, std::function<void()> on_finished) {
  std::vector<int> order = seating_.Occupied();
  const auto next_button = std::ranges::upper_bound(order, button_);
  button_ = next_button == order.end() ? order.front() : *next_button;
  std::ranges::rotate(order, std::ranges::upper_bound(order, button_));

  std::vector<Contender> contenders;
  dealt_in_.clear();
  for (const int seat : order) {
    // Keeps the players as they were at the start. Record needs the old stacks and the names even
    // when a seat has been emptied since.
    dealt_in_[seat] = seating_.At(seat);
    contenders.push_back({.seat = seat, .stack = dealt_in_[seat].stack});
  }
  hand_.emplace(game_, stakes, std::move(contenders), ShuffledDeck(game_, server_.random));

  on_finished_ = std::move(on_finished);
  phase_ = Phase::kForcedBets;
  cards_open_ = false;
  hurry_ = false;
  winnings_.clear();
  After(kShufflePause, stakes.ante > 0 ? &Dealer::PostAntes : &Dealer::PostBlinds);
}

// False once the hand is settled, although hand_ exists until Finish. From then on the seat's
// stack is final and may be cashed out.
bool Dealer::IsLive(int seat) const {
  const Contender* contender = hand_ ? hand_->Find(seat) : nullptr;
  return contender && !contender->folded && phase_ != Phase::kSettled;
}

// Drops a decision that comes too late, twice or from the wrong seat. Human players, computer
// players and the time limit all end up here.
void Dealer::Decide(int seat, Decision decision) {
  if (phase_ != Phase::kAsking || !hand_ || hand_->Turn()->seat != seat) return;
  // Leaving kAsking first makes a second decision for the same turn fail the test above.
  phase_ = Phase::kDealt;
  seating_.Broadcast(ActionMessage(hand_->Act(decision)));
  AnnounceChips({seat});
  // Replaces the pending time limit, since the timer holds a single action; otherwise it would
  // decide for the next player.
  After(kActionPause, &Dealer::NextTurn);
}

// Lets a player turn cards up after the hand, during the results or later while hand_ lasts. The
// change goes into the record itself, so the log shows the same cards as the table.
void Dealer::ShowCards(int seat, const QString& card_list) {
  HandRecord* record = server_.Get<HandLog>().Find(record_id_);
  if (!hand_ || phase_ < Phase::kResults || !record) return;
  const auto entry = std::ranges::find(record->players, seat, &HandRecord::Entry::seat);
  if (entry == record->players.end()) return;

  // The list only picks among the cards that the player really holds.
  const Cards before = entry->shown;
  const QStringList picks = card_list.split(',');
  for (size_t k = 0; k < entry->cards.size(); ++k) {
    // Cards are compared by position, and value() gives an empty string past the end of the list,
    // which matches no card. An entry already shown is never hidden again.
    if (picks.value(k) == QString::number(entry->cards[k])) entry->shown[k] = entry->cards[k];
  }
  if (entry->shown != before) seating_.Broadcast(ShownCardsMessage(*entry));
}

void Dealer::NoteAbsence(int seat) {
  // Cuts the running wait short only if it is this seat's turn; for another seat the absence
  // matters when its turn comes, in PatienceFor.
  if (phase_ == Phase::kAsking && hand_ && hand_->Turn()->seat == seat)
    After(kAbsentLimit, &Dealer::DecideForAbsent);
}

// Brings a late viewer to the present state. The deal has to come before the table's other
// messages, and the open cards and the current turn come last.
void Dealer::CatchUp(Session& session) const {
  if (!hand_) return;
  if (phase_ == Phase::kForcedBets) return session.Send(WRITE_PT_HM_POT_MONEY(hand_->Pot()));

  // Only a deal makes the client turn its own cards up.
  const int viewer = seating_.SeatOf(session);
  if (IsLive(viewer)) session.Send(DealMessage(*hand_, viewer));
  for (const QString& message : CatchUpMessages(*hand_, seating_.Size(), viewer)) session.Send(message);
  SendOwnHandName(session);
  if (cards_open_) session.Send(OpenCardsMessage(*hand_));
  if (phase_ == Phase::kAsking) session.Send(WRITE_PT_HM_SEQUENCE(hand_->Turn()->seat, 0));
}

Hand& Dealer::DealtHand() {
  if (!hand_) throw std::logic_error(kNoHand);
  return *hand_;
}

const Hand& Dealer::DealtHand() const {
  if (!hand_) throw std::logic_error(kNoHand);
  return *hand_;
}

// Replaces whatever step was pending. A wait of 0 still goes through the timer, so steps do not
// call each other ever deeper when a hand is rushed to its end.
void Dealer::After(double seconds, void (Dealer::*step)()) {
  const bool unseen = hurry_ && seating_.watchers.empty();
  timer_.Start(unseen ? 0 : seconds, [this, step] { (this->*step)(); });
}

void Dealer::PostAntes() {
  Hand& hand = DealtHand();
  for (const Action& ante : hand.PostAntes())
    seating_.Broadcast(WRITE_PT_HM_ADD_CHIP(ante.seat, ante.chips, 0));
  After(kAntePause, &Dealer::GatherAntes);
}

void Dealer::GatherAntes() {
  Hand& hand = DealtHand();
  // The antes were shown as chips in PostAntes; the stacks and the pot follow only here, after the
  // pause.
  AnnounceChips(SeatsOf(hand.Contenders()));
  After(kGatherPause, &Dealer::PostBlinds);
}

void Dealer::PostBlinds() {
  Hand& hand = DealtHand();
  const std::vector<Action> blinds = hand.PostBlinds();
  for (const Action& blind : blinds) {
    const bool big = blind.move == Move::kBigBlind;
    seating_.Broadcast(WRITE_PT_HM_START_BLIND(dealt_in_[blind.seat].name, blind.seat, big, blind.chips));
  }
  AnnounceChips(SeatsOf(blinds));
  After(kBlindPause, &Dealer::Deal);
}

void Dealer::Deal() {
  Hand& hand = DealtHand();
  phase_ = Phase::kDealt;
  // One message per watcher, because each is made for the viewer's own seat.
  for (Session* watcher : seating_.watchers) watcher->Send(DealMessage(hand, seating_.SeatOf(*watcher)));
  AnnounceHandNames();
  // The pause grows with the cards dealt: six players with two cards each wait 2.2 + 0.1 * 12 =
  // 3.4 seconds.
  After(kDealPause + kPausePerCard * HoleCardCount(game_) * dealt_in_.size(), &Dealer::NextTurn);
}

void Dealer::NextTurn() {
  Hand& hand = DealtHand();
  // No turn means that nobody has to act on this street any more.
  if (!hand.Turn()) return EndStreet();
  const int seat = hand.Turn()->seat;
  const Player& player = seating_.At(seat);
  phase_ = Phase::kAsking;
  seating_.Broadcast(WRITE_PT_HM_SEQUENCE(seat, 0));
  if (seating_.Watches(player.session)) player.session->Send(ChoicesMessage(hand));
  // The same step serves as time limit for people and as thinking time for computer players.
  // PatienceFor only sets how long it takes.
  After(PatienceFor(player), &Dealer::DecideForAbsent);
}

double Dealer::PatienceFor(const Player& player) {
  if (!player.account) return server_.random.Between(kShortestThought, kLongestThought);
  // A player who is away or no longer watching gets the short limit, so the others do not wait the
  // full time.
  return seating_.Watches(player.session) && !player.away ? kTurnLimit : kAbsentLimit;
}

void Dealer::DecideForAbsent() {
  Hand& hand = DealtHand();
  const int seat = hand.Turn()->seat;
  const Player& player = seating_.At(seat);
  if (!player.account) return Decide(seat, DecideForComputer(PlayerView::OfTurn(hand), server_.random));
  // A player who is leaving gives the hand up; one who is only silent asks to check.
  Decide(seat, {player.leaving ? Move::kFold : Move::kCheck});
}

void Dealer::EndStreet() {
  Hand& hand = DealtHand();
  const Money pot = hand.Pot();
  hand.ReturnUncalledBet();
  // The pot changes only if a bet came back, and only then do the stacks need announcing.
  if (hand.Pot() != pot) AnnounceChips(SeatsOf(hand.Contenders()));

  // With one player left, or after the last card, there is nothing more to deal.
  if (!hand.Contested() || hand.CurrentStreet() == Street::kRiver) return ShowResults();
  if (cards_open_) AnnounceHandNames();  // only now has the client turned the last board card up
  // Once the cards are open they stay so, and the remaining streets run through DealStreet and
  // NextTurn without turning them up again.
  if (cards_open_ || hand.BettingGoesOn()) return DealStreet();

  cards_open_ = true;
  seating_.Broadcast(OpenCardsMessage(hand));
  AnnounceHandNames();
  After(kOpenCardsPause, &Dealer::DealStreet);
}

void Dealer::DealStreet() {
  Hand& hand = DealtHand();
  hand.DealNextStreet();
  seating_.Broadcast(StreetMessage(hand));
  // With open cards the names would give the new card away before its animation ends, so EndStreet
  // sends them later.
  if (!cards_open_) AnnounceHandNames();
  After(kStreetPause, &Dealer::NextTurn);
}

void Dealer::ShowResults() {
  Hand& hand = DealtHand();
  phase_ = Phase::kResults;
  cards_open_ = hand.Contested();
  for (const std::vector<Share>& pot : hand.PayPots()) {
    for (const Share& share : pot) {
      // A seat may share in several pots but gets one entry with its total. Winning 300 in the
      // main pot and 100 in a side pot gives a single 400.
      if (std::ranges::count(winnings_, share.seat, &Share::seat) > 0) continue;
      winnings_.push_back({share.seat, hand.Find(share.seat)->won});
    }
  }
  // Has to follow PayPots, because the record takes the final stacks and winners from the hand,
  // and the messages below read the record.
  Record();

  const HandRecord& record = *server_.Get<HandLog>().Find(record_id_);
  for (Session* watcher : seating_.watchers) {
    for (const HandRecord::Entry& entry : record.players) {
      // A player who folded may have left by now; the record still has the entry, but the seat is
      // empty.
      if (seating_.seats[entry.seat])
        watcher->Send(ResultMessage(hand, record, entry, seating_.SeatOf(*watcher)));
    }
  }
  After(record.showdown ? kShowdownPause : kWalkoverPause, &Dealer::PushPot);
}

void Dealer::PushPot() {
  seating_.Broadcast(PaymentMessage(winnings_));
  After(kPaymentPause, &Dealer::Settle);
}

void Dealer::Settle() {
  Hand& hand = DealtHand();
  // Ends the live state in the same step that brings the winnings to the seats. Earlier, a winner
  // who left would be cashed out without them.
  phase_ = Phase::kSettled;
  seating_.Broadcast(WinnersMessage(winnings_));
  AnnounceChips(SeatsOf(hand.Contenders()));
  After(kWinnerPause, &Dealer::Finish);
}

void Dealer::Finish() {
  hand_.reset();
  // Empties on_finished_ before the call, since the callback may start a new hand, which sets it
  // again. For the same reason hand_ is reset first.
  std::exchange(on_finished_, {})();
}

// Also the one place where the seats' stacks follow the hand's.
void Dealer::AnnounceChips(const std::vector<int>& seats) {
  Hand& hand = DealtHand();
  for (const int seat : seats) {
    std::optional<Player>& player = seating_.seats[seat];
    // A seat given up during the hand has no stack to update, though its chips are still in the
    // pot.
    if (!player) continue;
    player->stack = hand.Find(seat)->stack;
    seating_.Broadcast(WRITE_PT_HM_PLAYER_MONEY(seat, player->stack));
  }
  seating_.Broadcast(WRITE_PT_HM_POT_MONEY(hand.Pot()));
}

// While cards are closed each watcher learns only the name of the own hand; once they are open all
// learn the names of all hands not folded.
void Dealer::AnnounceHandNames() const {
  const Hand& hand = DealtHand();
  if (!cards_open_) {
    for (Session* watcher : seating_.watchers) SendOwnHandName(*watcher);
    return;
  }
  for (const Contender& contender : hand.Contenders()) {
    if (contender.folded) continue;
    // Seat 3 is sent as 103, which marks the name as one to show at once.
    seating_.Broadcast(
        WRITE_PT_BA_CARD_TRACE(kShowNameAtOnce + contender.seat, hand.ValueOf(contender).Name()));
  }
}

void Dealer::SendOwnHandName(Session& session) const {
  const int seat = seating_.SeatOf(session);
  if (!IsLive(seat)) return;
  const Hand& hand = DealtHand();
  session.Send(WRITE_PT_BA_CARD_TRACE(seat, hand.ValueOf(*hand.Find(seat)).Name()));
}

// Writes the hand to the log and updates the accounts' counters, so it must run once per hand and
// after the pots are paid.
void Dealer::Record() {
  Hand& hand = DealtHand();
  HandRecord record{.time = server_.clock.Date(),
                    .table = table_name_,
                    .game = game_,
                    .stakes = hand.Blinds(),
                    .showdown = hand.Contested(),
                    .actions = hand.Actions(),
                    .board = hand.Board(),
                    .pot = hand.Pot()};
  for (const Contender& contender : hand.Contenders()) {
    const Player& player = dealt_in_[contender.seat];
    // Hidden cards are stored as kNoCard in equal number, so ShowCards can later fill them in by
    // position.
    const bool shown_down = record.showdown && !contender.folded;
    record.players.push_back({.seat = contender.seat,
                              .name = player.name,
                              .stack_before = player.stack,
                              .stack_after = contender.stack,
                              .folded = contender.folded,
                              .winner = contender.won > 0,
                              .cards = contender.cards,
                              .shown = shown_down ? contender.cards : Cards(contender.cards.size(), kNoCard),
                              .hand_name = shown_down ? hand.ValueOf(contender).Name() : QString()});
    // Computer players have no account and so no counters.
    if (player.account) CountHand(*player.account, contender);
  }
  record_id_ = server_.Get<HandLog>().Add(std::move(record));
}

}  // namespace server
