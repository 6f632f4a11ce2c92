/*
 * Plays turns against the referee on stacked packs and checks events, eaten cards, money and
 * messages. A layout names the cards that matter, Stack completes the pack around them, and Match
 * deals it and passes on the seats' moves. A card's month is its number / 4, so 0 to 3 belong
 * together, while 48 and 49 are bonus cards. As the deck order is known, a test can foretell which
 * card follows a play.
 */
#include <gmock/gmock.h>

#include "match.h"

namespace Matgo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Layout {
  QList<int> hand0, hand1, floor, deck;
};

// Puts the named cards at the front of their places and fills up with the rest of the pack, spreading the
// months. The bonus cards go to the bottom of the deck.
Deal Stack(const Layout& layout) {
  const QList<int> named = layout.hand0 + layout.hand1 + layout.floor + layout.deck;
  QList<int> rest;
  for (int rank = 0; rank < kCardsPerMonth; ++rank) {
    // Rank is the outer loop, so the fillers run 44, 40, 36 and so on to 0 before 45 follows, and
    // neighbours differ in month.
    for (int month = kMonths - 1; month >= 0; --month) rest.append(month * kCardsPerMonth + rank);
  }
  rest << 48 << 49;
  rest.removeIf([&](int cardnum) { return named.contains(cardnum); });

  Deal deal;
  // The end is a position in the whole pack, not a count, so the places must be filled in this
  // order. A named list longer than its place would shift those behind it.
  const auto place = [&](const QList<int>& cards, int end) {
    deal.cards += cards;
    while (deal.cards.size() < end) deal.cards.append(rest.takeFirst());
  };
  place(layout.hand0, kHandSize);
  place(layout.hand1, kFloorPosition);
  place(layout.floor, kDeckPosition);
  place(layout.deck, kPackSize);
  return deal;
}

// Seven cards of the months 5 to 11, which leaves the first five months to each test.
const QList<int> kQuietFloor = {22, 26, 30, 34, 38, 42, 46};

// Named cards take the low slots and the cut drops quiet cards from the end, so {1, 2} loses 46.
// With no named card there are seven, and Stack adds a filler.
QList<int> FloorWith(const QList<int>& cards) { return (cards + kQuietFloor).mid(0, kDealtSlots); }

QList<int> Eaten(const MUser& user) {
  QList<int> cards;
  for (const EatPae pae : kPiles) cards += NumbersOf(user.Pile(pae));
  std::ranges::sort(cards);
  return cards;
}

TEST(Turn, TheDeckCardMakesTheEvent) {
  // Seat 0 lays 0 in each case. Without a partner it lies alone until the deck's 1 pairs it (쪽);
  // laid on 1, it is joined by the deck's 2 and the three stay on the floor (첫뻑). Bonus cards
  // drawn on the way go to the seat, and drawing goes on.
  const struct {
    QList<int> floor, deck;
    std::vector<Event> events;
    QList<int> eaten;
  } cases[] = {
      {{1}, {6}, {}, {0, 1}},
      {{6}, {1}, {Event::쪽}, {0, 1}},
      {{1, 2}, {3}, {Event::따닥}, {0, 1, 2, 3}},
      {{1}, {2}, {Event::첫뻑}, {}},
      {{1}, {48, 49, 2}, {Event::첫뻑}, {48, 49}},
      {{1, 2, 3}, {6}, {}, {0, 1, 2, 3}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE((ListText(expected.floor) + " " + ListText(expected.deck)).toStdString());
    Match match;
    match.Start(Stack({.hand0 = {0}, .floor = FloorWith(expected.floor), .deck = expected.deck}));
    match.Play(0);
    if (match.AwaitsAnswer()) match.Answer(kSecondButton);
    EXPECT_EQ(match.events, expected.events);
    EXPECT_EQ(Eaten(match.State().users[0]), expected.eaten);
    EXPECT_EQ(match.Mover(), 1);
  }
}

TEST(Turn, TheRefereeLogsWhereEachCardGoes) {
  // In the hit lines the numbers are the card and its floor slot. Slots 0 to 7 are dealt, so a
  // first card without a match opens slot 8. The last layout plays nothing: the deal itself
  // replaces the bonus card in slot 0 by 6.
  const struct {
    Layout layout;
    QList<int> plays;
    QStringList lines;
  } cases[] = {
      {{.hand0 = {0}, .floor = FloorWith({1}), .deck = {6}},
       {0},
       {"FloorHit:0 0", "먹을 카드가 없다 8", "DecFloorHit:6 8", "LAST:0 1"}},
      {{.hand0 = {4}, .floor = FloorWith({}), .deck = {5}},
       {4},
       {"먹을 카드가 없다 8", "FloorHit:4 8", "DecFloorHit:5 8", "LAST:8 1"}},
      {{.hand0 = {49}, .floor = FloorWith({1}), .deck = {6}}, {49}, {"DecToPlayer:6"}},
      {{.floor = FloorWith({48}), .deck = {6}}, {}, {"DecFloorHit:6 0"}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.lines.join(", ").toStdString());
    QStringList lines;
    Match match([&lines](const QString& line) { lines.append(line); });
    match.Start(Stack(expected.layout));
    for (const int cardnum : expected.plays) match.Play(cardnum);
    EXPECT_EQ(lines, expected.lines);
  }
}

TEST(Turn, AFirstPpeokPaysAtOnceAndItsPileCostsAPi) {
  Match match;
  // Seat 0 draws 48 before 2, and it is the seat's one eaten card, so it is the pi that seat 1
  // receives along with the pile.
  match.Start(Stack({.hand0 = {0}, .hand1 = {3}, .floor = FloorWith({1}), .deck = {48, 2, 6}}));
  match.Play(0);
  EXPECT_EQ(match.State().users[0].money, kStartMoney + 500);
  EXPECT_TRUE(match.State().floors[0].buck);

  match.Play(3);
  EXPECT_THAT(Eaten(match.State().users[1]), ElementsAre(0, 1, 2, 3, 48));
  EXPECT_FALSE(match.State().floors[0].buck);
}

TEST(Turn, AThirdPpeokWins) {
  Match match;
  match.Start(Stack(
      {.hand0 = {0, 4, 8}, .hand1 = {12, 16}, .floor = FloorWith({1, 5, 9}), .deck = {2, 23, 6, 27, 10}}));
  for (const int cardnum : {0, 12, 4, 16, 8}) match.Play(cardnum);
  EXPECT_THAT(match.events, ElementsAre(Event::첫뻑, Event::설사, Event::설사));
  EXPECT_EQ(match.referee.Result().value().special, Special::ThreePpeok);
  // The second ppeok pays nothing at once: 500 is for the first and 700 for the ending.
  EXPECT_EQ(match.State().users[1].money, kStartMoney - 500 - 700);
}

TEST(Turn, ADummyRaisesNoEventOnTheLastHandCard) {
  Match match;
  match.Start(Stack({.hand0 = {0, 1, 2}, .hand1 = {4}, .floor = FloorWith({3}), .deck = {8, 12, 5}}));
  match.Play(1);
  EXPECT_THAT(Eaten(match.State().users[0]), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(match.State().users[0].shakeCount, 1);

  // The deck pairs the card that the opponent has just laid alone.
  match.Play(4);
  // The dummy lays nothing, so the deck's 5 acts alone. It pairs a 4 from the other seat, which is
  // why no 쪽 is raised.
  match.Play(kFirstDummyCard);
  EXPECT_THAT(match.events, ElementsAre(Event::폭탄));
  EXPECT_THAT(Eaten(match.State().users[0]), ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST(Turn, AWholeMonthInHandWinsOrIsShaken) {
  const Deal deal = Stack({.hand0 = {0, 1, 2, 3}, .floor = FloorWith({6}), .deck = {10}});
  Match match;
  // Seat 1 owns less than the 1000 that Chongtong costs, so the payment stops at 400 and its money
  // at 0.
  match.referee.SetMoney(1, 400);
  match.Start(deal);
  match.Answer(kFirstButton);
  EXPECT_EQ(match.referee.Result().value().special, Special::Chongtong);
  EXPECT_EQ(match.State().users[0].money, kStartMoney + 400);
  EXPECT_EQ(match.State().users[1].money, 0);

  match.Start(deal);
  match.Answer(kSecondButton);
  match.Play(3);
  // Three of the four cards are shown, with the played 3 among them.
  EXPECT_EQ(match.question.data, "0,1,3");
  match.Answer(kFirstButton);
  EXPECT_EQ(match.State().users[0].shakeCount, 1);
}

TEST(Turn, TheOpeningGivesAWholeMonthAndBonusCardsToTheFirstSeat) {
  Match match;
  // The 49 drawn in place of 48 is a bonus card too, so the first seat gets it as well and 6 is
  // drawn for slot 0.
  match.Start(Stack({.floor = FloorWith({0, 1, 2, 3, 48}), .deck = {49, 6}}), 1);
  EXPECT_THAT(Eaten(match.State().users[1]), ElementsAre(0, 1, 2, 3, 48, 49));
  EXPECT_THAT(NumbersOf(match.State().floors[0].cards), ElementsAre(6));
}

TEST(Turn, ABonusCardIsReplacedAndTheSeatPlaysAgain) {
  Match match;
  match.Start(Stack({.hand0 = {49}, .floor = FloorWith({1}), .deck = {6}}));
  match.Play(49);
  EXPECT_EQ(match.Mover(), 0);
  EXPECT_EQ(match.State().users[0].myPae.last(), 6);
  EXPECT_THAT(Eaten(match.State().users[0]), ElementsAre(49));
}

TEST(Turn, AFullFloorLosesNoCardAndRaisesNoEvent) {
  Match match;
  // Eight dealt slots and 16, 20, 24 and 28, each lying alone, fill the floor. 34 then finds no
  // slot and joins 0 although the months differ. The deck gives 48 to the seat, and its 2 takes 1.
  match.Start(Stack({.hand0 = {16, 34, 17, 21, 25, 29, 36, 40, 44, 45},
                     .hand1 = {24, 18, 22, 26, 30, 32, 37, 41, 46, 47},
                     .floor = {0, 1, 4, 5, 8, 9, 12, 13},
                     .deck = {20, 28, 48, 2}}));
  for (const int cardnum : {16, 24, 34}) match.Play(cardnum);
  EXPECT_THAT(NumbersOf(match.State().floors[0].cards), ElementsAre(0, 34));
  EXPECT_THAT(Eaten(match.State().users[0]), ElementsAre(1, 2, 48));
  EXPECT_THAT(match.events, IsEmpty());
}

TEST(Turn, ClearingTheFloorIsASweep) {
  Match match;
  // The first play takes months 0 and 1 with 0 and the deck's 4, leaving 9 and 14. Seat 1's 8 and
  // the deck's 15 take those, and the empty floor earns it a pi, the 2 of seat 0.
  match.Start(Stack({.hand0 = {0}, .hand1 = {8}, .floor = {1, 2, 3, 5, 6, 7, 9, 14}, .deck = {4, 15}}));
  match.Play(0);
  match.Play(8);
  EXPECT_THAT(match.events, ElementsAre(Event::싹쓸));
  EXPECT_THAT(Eaten(match.State().users[1]), ElementsAre(2, 8, 9, 14, 15));
}

TEST(Turn, MovesThatAreNotTheSeatsToMakeAreIgnored) {
  Match match;
  match.Start(Stack({.hand0 = {0}, .hand1 = {4}, .floor = FloorWith({1, 2}), .deck = {6}}));
  for (const int cardnum : {4, 1, 50, -1, 999}) match.Send(0, WRITE_PT_MATGO_SELECT_MYPAE_RET(0, cardnum));
  match.Send(1, WRITE_PT_MATGO_SELECT_MYPAE_RET(0, 0));
  match.Send(0, WRITE_PT_MATGO_SELECT_MSG_RET(0, Question::SelectPae, kFirstButton));
  match.Send(0, WRITE_PT_MATGO_GUKJIN_MOVE(0, EatPae::열끗, EatPae::피, GukjinMoveStep::Request));
  match.referee.Receive(Packet(WRITE_PT_MATGO_ACTION_DONE(7)));
  // The last message heard is still the prompt to play, so none of the moves above drew a reply.
  EXPECT_EQ(match.heard[0].back().Id(), PT_MATGO_SELECT_MYPAE);

  match.Play(0);
  // The wrong seat, the wrong question and a button out of range, in this order; the question
  // stays open through them.
  match.Send(1, WRITE_PT_MATGO_SELECT_MSG_RET(0, Question::SelectPae, kFirstButton));
  match.Send(0, WRITE_PT_MATGO_SELECT_MSG_RET(0, Question::SelectGoStop, kFirstButton));
  match.Send(0, WRITE_PT_MATGO_SELECT_MSG_RET(0, Question::SelectPae, 3));
  EXPECT_TRUE(match.AwaitsAnswer());

  // Without an answer the second button counts.
  match.referee.Step(Patience().answer);
  match.RunToChoice();
  EXPECT_THAT(Eaten(match.State().users[0]), ElementsAre(0, 2));
}

TEST(Turn, MovingTheGukjinMovesItsPoints) {
  Match match;
  match.Start(Stack(
      {.hand0 = {32}, .hand1 = {8}, .floor = {34, 48, 49, 47, 41, 22, 26, 30}, .deck = {0, 4, 42, 12}}));
  match.Play(32);
  EXPECT_EQ(match.question.type, Question::SelectGukjin);
  match.Answer(kSecondButton);
  match.Play(8);
  const MUser& user = match.State().users[0];
  // The score below rests on this count: nine pi are worth nothing, and the moved card makes the
  // ten that score 1.
  ASSERT_EQ(user.GetCountEatCard(EatPae::피), 9);

  match.Send(0, WRITE_PT_MATGO_GUKJIN_MOVE(0, EatPae::열끗, EatPae::피, GukjinMoveStep::Request));
  EXPECT_THAT(user.열끗버퍼, IsEmpty());
  EXPECT_EQ(user.score, 1);
  EXPECT_TRUE(match.views[1].User(0).FindEatCard(kGukjin, EatPae::피));
}

TEST(Turn, HintsTellAMatchFromASureTake) {
  Match match;
  match.Start(Stack({.hand0 = {0, 4, 8, 9, 12}, .floor = FloorWith({1, 2, 3, 5, 10, 11})}));
  const std::vector<Packet>& heard = match.heard[0];
  // The prompt to play comes last, and the hints stand just before it.
  const S_PT_MATGO_SET_CARDMARK hints = READ_PT_MATGO_SET_CARDMARK(heard[heard.size() - 2]);
  // 0 finds its three partners on the floor, and 8 and 9 face the other half of their month, so no
  // other hand can take part: 2. For 4 one partner lies there and two are elsewhere: 1. Nothing
  // matches 12: 0.
  EXPECT_THAT(ParseList(hints.mark).value().mid(0, 5), ElementsAre(2, 1, 2, 2, 0));
}

}  // namespace
}  // namespace Matgo
