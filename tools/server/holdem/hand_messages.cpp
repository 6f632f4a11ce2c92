/*
 * Turns the state of a hand or its record into the client's text messages, and a client's packet
 * back into a decision. The builders only read what they are given, so when and to whom a message
 * goes is up to the caller. The message arrays have fixed sizes, so shorter lists are filled up
 * with kNoCard or kNoSeat. In the deal and catch-up messages, hole cards come only from OwnCards,
 * which looks them up by the viewer's seat.
 */
#include "server/holdem/hand_messages.h"

#include <cmath>

namespace server {
namespace {

constexpr int kMaxSeats = 9;
constexpr int kMaxHoleCards = 4;
// Bounds the client's number before it is cast to Money, since casting a double that does not fit
// is undefined. It also stands for an all-in: Hand::Act lowers it to the highest legal raise.
constexpr double kLargestBet = 1e12;

enum RaceAttrib : short { kCheck = 0, kHalf = 4, kCall = 6, kDie = 7, kAllIn = 10 };

// There must be at most N cards, as the copy does not check the size of the array.
template <size_t N>
Shorts<N> Padded(const Cards& cards) {
  Shorts<N> padded;
  padded.fill(kNoCard);
  std::ranges::copy(cards, padded.begin());
  return padded;
}

// A message's members card1 to card4: column k holds card k of each entry.
template <size_t N>
struct CardColumns : std::array<Shorts<N>, kMaxHoleCards> {
  CardColumns() { this->fill(Padded<N>({})); }

  void Set(int entry, const Cards& cards) {
    // Cards a and b of seat 2 go to columns[0][2] and columns[1][2]. Columns beyond the hand's
    // card count keep kNoCard.
    for (size_t k = 0; k < cards.size(); ++k) (*this)[k][entry] = cards[k];
  }
};

template <size_t N>
CardColumns<N> OwnCards(const Hand& hand, int viewer) {
  CardColumns<N> columns;
  // An onlooker matches no contender and gets blank columns. The viewer's cards go in entry 0,
  // whatever the seat.
  if (const Contender* own = hand.Find(viewer)) columns.Set(0, own->cards);
  return columns;
}

// Also cuts a list that is longer than `size`.
std::vector<Share> PaddedShares(std::vector<Share> shares, size_t size) {
  shares.resize(size, {kNoSeat, 0});
  return shares;
}

RaceAttrib AttribOf(Move move) {
  switch (move) {
    case Move::kFold:
      return kDie;
    case Move::kCheck:
      return kCheck;
    case Move::kRaise:
      return kHalf;
    // Antes and blinds are sent as calls too. An all-in has no value of its own here, because
    // ActionMessage sends it as a separate flag.
    default:
      return kCall;
  }
}

// Only a strictly stronger hand counts against it, so tied winners all hold the best hand.
bool HoldsBestHand(const Hand& hand, const HandValue& value) {
  return std::ranges::none_of(hand.Contenders(), [&](const Contender& other) {
    return !other.folded && hand.ValueOf(other).strength > value.strength;
  });
}

}  // namespace

QString DealMessage(const Hand& hand, int viewer) {
  Shorts<kMaxSeats> order{};
  auto next = order.begin();
  for (const Contender& contender : hand.Contenders()) {
    // Seats are sent one higher so that 0 can mark an unused place: seats 0, 2 and 4 become 1, 3,
    // 5, 0 and so on.
    if (!contender.folded) *next++ = contender.seat + 1;
  }

  const int first = hand.Contenders().front().seat;
  const QString dealer = QString::number(hand.Button());
  const auto cards = OwnCards<kMaxSeats>(hand, viewer);
  const auto board = Padded<kBoardCards>({});
  if (hand.Game() == PokerGame::kOmaha) {
    return WRITE_PT_HM_OMAHA_CARD_GIVE(first, dealer, order, cards[0], cards[1], cards[2], cards[3], {},
                                       hand.Pot(), board);
  }
  return WRITE_PT_HM_CARD_GIVE(first, dealer, order, cards[0], cards[1], {}, hand.Pot(), board);
}

QString ChoicesMessage(const Hand& hand) {
  // Somebody must be on turn, or this dereferences null.
  const Contender& player = *hand.Turn();
  const Choices choices = hand.TurnChoices();
  S_PT_HM_RACEMENU_ACTIVE_RESULT message;
  message.slot = player.seat;
  message.card_round = static_cast<short>(hand.CurrentStreet());
  message.check_enable = choices.to_call == 0;
  message.call_enable = choices.to_call > 0;
  message.blind_money = hand.Blinds().small_blind;
  // Capped at what the player can pay, while `rcall_money` below carries the full price.
  message.call_money = std::min(choices.to_call, player.stack);
  message.bet_money = choices.min_raise_to;
  message.pot_money = hand.Pot();
  message.user_money = player.stack;
  message.raise_money = player.bet;
  message.rcall_money = choices.to_call;
  message.raise_info = choices.may_raise;
  message.all_bet_money = player.staked;
  return message.ToText();
}

QString ActionMessage(const Action& action) {
  const Money called = action.move == Move::kCall ? action.chips : 0;
  return WRITE_PT_HM_RACEMENU_RESULT_DONE(action.seat, AttribOf(action.move), action.all_in, action.chips,
                                          called);
}

QString StreetMessage(const Hand& hand) {
  const Street street = hand.CurrentStreet();
  // The flop sends its three cards; later streets send just the newest one, followed by two
  // kNoCard. The board must not be empty.
  const auto cards = Padded<3>(street == Street::kFlop ? hand.Board() : Cards{hand.Board().back()});
  return WRITE_PT_HM_EVENT_CARD_RESULT(static_cast<short>(street), cards[0], cards[1], cards[2]);
}

QString OpenCardsMessage(const Hand& hand) {
  CardColumns<kMaxSeats> cards;
  for (const Contender& contender : hand.Contenders()) {
    // Here the entry is the seat, unlike in OwnCards.
    if (!contender.folded) cards.Set(contender.seat, contender.cards);
  }
  return WRITE_PT_HM_CARD_OPEN(0, cards[0], cards[1], cards[2], cards[3]);
}

QString ResultMessage(const Hand& hand, const HandRecord& record, const HandRecord::Entry& entry,
                      int viewer) {
  S_PT_HM_GAME_PLAYER_RESULT message;
  message.slot = entry.seat;
  message.money = entry.stack_after;
  message.earn_money = entry.stack_after - entry.stack_before;
  message.trace = entry.hand_name;
  message.win = entry.winner;
  // Without a showdown this is the winner's seat, so the record must already have its winner
  // marked.
  message.die_win =
      record.showdown ? kNoSeat : std::ranges::find(record.players, true, &HandRecord::Entry::winner)->seat;
  message.cards = Padded<kBoardCards>({});
  message.real_card = Padded<kBoardCards>(entry.shown);
  message.data = QString::number(kNoSeat);

  // Any `die` makes the client offer to show its cards, which is pointless once they are shown down.
  const HandRecord::Entry* own = record.AtSeat(viewer);
  // Cleared only for a viewer who reached the showdown; those who folded and onlookers still see
  // who folded.
  message.die = entry.folded && !(record.showdown && own && !own->folded);

  if (record.showdown && !entry.folded) {
    // The record must be of this same hand, so that the seat is found.
    const HandValue value = hand.ValueOf(*hand.Find(entry.seat));
    message.cards = Padded<kBoardCards>(value.cards);
    if (HoldsBestHand(hand, value)) message.data = QString::number(entry.seat);
  }
  return message.ToText();
}

QString PaymentMessage(const std::vector<Share>& winnings) {
  // The message has room for five shares, and the count is capped to match.
  const std::vector<Share> paid = PaddedShares(winnings, 5);
  return WRITE_PT_HM_PLAYER_EAT_CHIP(std::min(winnings.size(), paid.size()), paid[0].seat, paid[0].chips,
                                     paid[1].seat, paid[1].chips, paid[2].seat, paid[2].chips, paid[3].seat,
                                     paid[3].chips, paid[4].seat, paid[4].chips);
}

QString WinnersMessage(const std::vector<Share>& winnings) {
  const std::vector<Share> winners = PaddedShares(winnings, 3);
  return WRITE_PT_HM_GAME_WINNER(winners[0].seat, winners[1].seat, winners[2].seat);
}

QString ShownCardsMessage(const HandRecord::Entry& entry) {
  QStringList cards;
  for (const Card card : entry.shown) cards << QString::number(card);
  return WRITE_PT_HM_CARD_OPEN_FORCE(entry.seat, cards.join(','));
}

QStringList CatchUpMessages(const Hand& hand, int seat_count, int viewer) {
  Shorts<kMaxSeats> dealt_in{};
  Ints<kMaxSeats> bets{};
  QStringList folds;
  for (const Contender& contender : hand.Contenders()) {
    dealt_in[contender.seat] = 1;
    bets[contender.seat] = contender.bet;
    if (contender.folded) folds << WRITE_PT_AM_I_DIE(contender.seat, 1);
  }

  // The seat after the button, taken or not: with six seats and the button on 5, it is 0.
  // DealMessage sends the first seat that was dealt in instead.
  const int first = (hand.Button() + 1) % seat_count;
  const auto cards = OwnCards<kMaxHoleCards>(hand, viewer);
  const auto board = Padded<kBoardCards>(hand.Board());
  // The whole pot goes in the first place; side pots are not told apart.
  const Ints<5> pots = {static_cast<int>(hand.Pot())};
  const QStringList state = {WRITE_PT_HM_READ_GAME(first, hand.Button(), dealt_in, cards[0], cards[1],
                                                   cards[2], cards[3], bets, pots, board, 0),
                             WRITE_PT_HM_COMUNITYCARD_ANS(board[0], board[1], board[2], board[3], board[4])};
  return state + folds;
}

std::optional<Decision> ReadDecision(const Packet& packet) {
  const auto message = READ_PT_HM_RACEMENU_RESULT_DONE(packet);
  // NaN has to be caught here, since clamping would let it through.
  if (!std::isfinite(message.bet_money)) return std::nullopt;
  switch (message.race_attrib) {
    case kDie:
      return Decision{Move::kFold};
    case kCheck:
      return Decision{Move::kCheck};
    case kCall:
      return Decision{Move::kCall};
    case kHalf:
      // The amount is the player's whole bet on the street, and any fraction is cut off. Hand::Act
      // fits it to the legal range.
      return Decision{Move::kRaise, static_cast<Money>(std::clamp(message.bet_money, 0.0, kLargestBet))};
    case kAllIn:
      return Decision{Move::kRaise, static_cast<Money>(kLargestBet)};
    default:
      return std::nullopt;
  }
}

}  // namespace server
