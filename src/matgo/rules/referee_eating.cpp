/*
 * Moves the cards won in a turn into the mover's piles and announces what they complete. EatCards
 * empties the slots in turn_.eatFloor, then hands over the pi taken from the opponent, and checks
 * sets and brights last, so that the new cards count. SteelPi and ISteelPi are two steps joined by
 * turn_.steelPiList, which lets a rule take a pi first and show it later.
 */
#include "matgo/rules/pauses.h"
#include "matgo/rules/referee.h"

namespace Matgo {
namespace {

struct AnnouncedSet {
  Event event;
  bool (MUser::*is_complete)() const;
  bool MUser::*announced;
};

constexpr std::array kAnnouncedSets = {
    AnnouncedSet{Event::초단, &MUser::Is초단, &MUser::초단Done},
    AnnouncedSet{Event::홍단, &MUser::Is홍단, &MUser::홍단Done},
    AnnouncedSet{Event::청단, &MUser::Is청단, &MUser::청단Done},
    AnnouncedSet{Event::고도리, &MUser::Is고도리, &MUser::고도리Done},
};

constexpr int kFewestScoringBrights = 3;
constexpr std::array kBrightEvents = {Event::삼광, Event::사광, Event::오광};

}  // namespace

Sequence Referee::EatCards() {
  // This must come first: it walks turn_.eatFloor, which the next statement empties, and marks the
  // card while it still lies on the floor.
  co_await AskAboutGukjin();

  const QList<int> eaten_slots = std::exchange(turn_.eatFloor.eatFloor, {});
  if (!eaten_slots.isEmpty()) {
    const qsizetype last_slot_cards = game_.floors[eaten_slots.last()].cards.size();
    if (last_slot_cards > 0) Note(QString("LAST:%1 %2").arg(eaten_slots.last()).arg(last_slot_cards - 1));
  }
  for (const int slot : eaten_slots) {
    Cards& cards = game_.floors[slot].cards;
    while (!cards.isEmpty()) {
      const MatgoCard card = cards.takeFirst();
      // The last card of the last slot carries the flag, and the wait below is for that message,
      // so the done marks are cleared just before it.
      const bool last = cards.isEmpty() && slot == eaten_slots.last();
      if (last) ClearActionDone();
      Eat(card, EatFrom::Floor, slot, last);
      co_await pacer_.Wait(Pauses::kEatenCard);
    }
  }
  if (!eaten_slots.isEmpty()) co_await ActionDoneWait();

  if (game_.floors.IsEmpty()) {
    Announce(Event::싹쓸, QStringLiteral("싹쓸"));
    SteelPi();
    co_await pacer_.Wait(Pauses::kBanner);
  }
  co_await ISteelPi();
  co_await AnnounceSets();
  AnnounceBrights();
}

Sequence Referee::AskAboutGukjin() {
  for (const int slot : std::as_const(turn_.eatFloor.eatFloor)) {
    const qsizetype index = NumbersOf(game_.floors[slot].cards).indexOf(kGukjin);
    if (index < 0) continue;
    co_await Ask(Question::SelectGukjin, QString());
    // A timeout leaves the second button selected, so the card is then not a pi.
    game_.floors[slot].cards[index].gukjinIsPi = selectMsg_ == kFirstButton;
  }
}

void Referee::Eat(const MatgoCard& card, EatFrom from, int slot, bool last) {
  game_.Mover().AddEatCard(card.cardnum, card.gukjinIsPi);
  TellAll(WRITE_PT_MATGO_EAT_PAE(game_.raceNum, from, slot, card.WhereType(), card.cardnum, last ? 1 : 0));
}

void Referee::SteelPi() {
  const int cardnum = game_.Opponent().GetPiCard();
  // An opponent without pi yields kNoCard and loses nothing.
  if (cardnum != kNoCard) turn_.steelPiList.append(cardnum);
}

Sequence Referee::ISteelPi() {
  while (!turn_.steelPiList.isEmpty()) {
    const int cardnum = turn_.steelPiList.takeFirst();
    // A gukjin that was taken as a pi stays one.
    const MatgoCard pi{.cardnum = cardnum, .gukjinIsPi = cardnum == kGukjin};
    Eat(pi, EatFrom::Opponent, 0, true);
    co_await pacer_.Wait(Pauses::kEatenCard);
  }
  co_await pacer_.Wait(Pauses::kAfterTakenPi);
}

Sequence Referee::AnnounceSets() {
  MUser& mover = game_.Mover();
  for (const AnnouncedSet& set : kAnnouncedSets) {
    // A set may still be complete on later turns, so the flag keeps it from being announced again.
    if (mover.*set.announced || !(mover.*set.is_complete)()) continue;
    mover.*set.announced = true;
    Announce(set.event);
    co_await pacer_.Wait(Pauses::kBanner);
  }
}

void Referee::AnnounceBrights() {
  MUser& mover = game_.Mover();
  const int count = mover.GetCountEatCard(EatPae::광);
  if (count < kFewestScoringBrights || count == mover.광Count) return;
  mover.광Count = count;
  // Three brights give index 0, 삼광, and five give index 2, 오광.
  Announce(kBrightEvents.at(count - kFewestScoringBrights));
}

}  // namespace Matgo
