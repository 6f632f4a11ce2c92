/*
 * Plays the hand part of a turn: it asks the mover for a card and lays it on the floor, with a
 * bomb or a shake where three cards of a month are held. LayHandCard does the laying for both ways
 * and records turn_.firstHitFloor, from which the deck part later judges its events. Matched slots
 * are noted in turn_.eatFloor, and their cards stay on the floor until they are eaten.
 */
#include "matgo/rules/pauses.h"
#include "matgo/rules/referee.h"

namespace Matgo {
namespace {

constexpr int kTriple = 3;

// The cards of the played card's month that go with it. Of four, the last other one stays behind.
QList<int> TripleWith(const MUser& user, int cardnum) {
  QList<int> cards = user.MyPaeOfMonth(cardnum);
  // If four are held and the played one is last, index 2 goes and 0, 1 and 3 stay; otherwise index
  // 3 goes.
  if (cards.size() > kTriple) cards.removeAt(cards.last() == cardnum ? kTriple - 1 : kTriple);
  return cards;
}

}  // namespace

Sequence Referee::SelectMyPae() {
  CalcUserCardsMarks();
  TellAll(WRITE_PT_MATGO_SELECT_MYPAE(game_.raceNum));
  co_await ActionRetWait();
}

void Referee::CalcUserCardsMarks() {
  QList<int> cards;
  QList<int> marks;
  for (const int cardnum : std::as_const(game_.Mover().myPae)) {
    // Other cards are skipped in both lists, so that a position in one still belongs to the same
    // position in the other.
    if (!IsMonthCard(cardnum)) continue;
    cards.append(cardnum);
    marks.append(static_cast<int>(game_.MarkOf(cardnum)));
  }
  TellSeat(game_.raceNum, WRITE_PT_MATGO_SET_CARDMARK(game_.raceNum, ListText(cards), ListText(marks)));
}

Sequence Referee::PlayHandCard(int cardnum) {
  if (IsDummyCard(cardnum)) {
    game_.Mover().RemoveCard(cardnum);
    co_return;
  }

  const QList<int> triple = TripleWith(game_.Mover(), cardnum);
  // Three of a month become a bomb if the floor has a match; otherwise a shake is offered, and
  // whatever the answer, the card is then laid as usual.
  if (triple.size() == kTriple) {
    const QList<int> matches = game_.floors.CheckFloorCard(cardnum);
    if (!matches.isEmpty()) {
      co_await PlayBomb(triple, cardnum, matches.first());
      co_return;
    }
    co_await OfferShake(triple);
  }
  co_await PlayerPaeHitFloor(cardnum);
}

// A bonus card goes straight to the pile, takes a pi and is replaced from the deck.
Sequence Referee::PlayBonusCard(int cardnum) {
  const MatgoCard bonus{cardnum};
  game_.Mover().RemoveCard(cardnum);
  Eat(bonus, EatFrom::Hand, 0, true);
  co_await pacer_.Wait(Pauses::kBonusEaten);
  SteelPi();
  co_await ISteelPi();
  // With no deck left the hand stays one card shorter.
  if (game_.dec.isEmpty()) co_return;

  const int drawn = game_.dec.takeFirst().cardnum;
  game_.Mover().myPae.append(drawn);
  Note(QString("DecToPlayer:%1").arg(drawn));
  ClearActionDone();
  TellApart(WRITE_PT_MATGO_DECTOPLAYER(game_.raceNum, drawn),
            WRITE_PT_MATGO_DECTOPLAYER(game_.raceNum, kHiddenCard));
  co_await ActionDoneWait();
}

Sequence Referee::OfferShake(QList<int> triple) {
  const QString cards = JoinedText(triple);
  co_await Ask(Question::SelectShake, cards);
  if (selectMsg_ != kFirstButton) co_return;

  ++game_.Mover().shakeCount;
  TellAll(WRITE_PT_MATGO_SELECT_MSG(game_.raceNum, Question::ShakeDone, cards));
  co_await pacer_.Wait(Pauses::kShake);
}

Sequence Referee::PlayBomb(QList<int> triple, int cardnum, int slot) {
  MUser& mover = game_.Mover();
  ++mover.shakeCount;
  turn_.eatFloor.AddFloor(slot);
  for (const int bomb_card : std::as_const(triple)) {
    LayHandCard(bomb_card, slot);
    co_await pacer_.Wait(Pauses::kBombCard);
  }

  // Three cards leave the hand and two dummies enter, so it shrinks by one, as after an ordinary
  // card.
  mover.myPae << kFirstDummyCard << kFirstDummyCard + 1;
  triple.removeOne(cardnum);
  TellAll(WRITE_PT_MATGO_BOMB_ADDCARD(game_.raceNum, triple[0], triple[1], slot, kFirstDummyCard));
  Announce(Event::폭탄, QStringLiteral("폭탄"));
  SteelPi();
  co_await pacer_.Wait(Pauses::kHit);
}

Sequence Referee::PlayerPaeHitFloor(int cardnum) {
  QList<int> matches = game_.floors.CheckFloorCard(cardnum);
  if (matches.size() > 1) co_await ChooseSlot(&matches, cardnum);

  if (matches.isEmpty()) {
    LayHandCard(cardnum, SlotForUnmatched());
  } else {
    turn_.eatFloor.AddFloor(matches.first());
    LayHandCard(cardnum, matches.first());
  }
  co_await pacer_.Wait(Pauses::kHit);
}

// On a full floor the card lies on slot 0 and goes to whoever takes that slot.
int Referee::SlotForUnmatched() const {
  const int slot = game_.floors.CheckFloorEmptySlot().value_or(0);
  Note(QStringLiteral("먹을 카드가 없다 %1").arg(slot));
  return slot;
}

void Referee::LayHandCard(int cardnum, int slot) {
  game_.Mover().RemoveCard(cardnum);
  LayOnFloor(cardnum, slot);
  // On a full floor an unmatched card can land on a slot of another month, which must not count as
  // the hit slot in CheckEvent.
  if (game_.floors[slot].IsOfMonth(MonthOf(cardnum))) turn_.firstHitFloor = slot;
  HitFloor(HitFrom::Hand, cardnum, slot);
}

Sequence Referee::ChooseSlot(QList<int>* matches, int cardnum) {
  const int first = game_.floors[matches->at(0)].cards.first().cardnum;
  const int second = game_.floors[matches->at(1)].cards.first().cardnum;
  const QString cards = JoinedText({first, second, cardnum});
  co_await Ask(Question::SelectPae, cards);
  // Callers take the first entry as the choice. Ask starts from the second button, so a mover who
  // lets the time run out gets the second slot.
  if (selectMsg_ != kFirstButton) matches->swapItemsAt(0, 1);
}

}  // namespace Matgo
