/*
 * Rebuilds a game from messages, applying to its own floor and piles what the referee did to the
 * real ones. TakeDeal starts afresh, and the messages after it must be read in the order they were
 * sent, since later ones refer to slots and cards that earlier ones put there. The opponent's hand
 * is never filled.
 */
#include "matgo/rules/table_view.h"

namespace Matgo {

void TableView::Read(const Packet& packet) {
  switch (packet.Id()) {
    case PT_MATGO_GIVECARDS:
      TakeDeal(READ_PT_MATGO_GIVECARDS(packet));
      break;
    case PT_MATGO_ARRANGE_FLOOR:
      floor_.ArrangeToFloor();
      break;
    case PT_MATGO_HIT_FLOOR: {
      const S_PT_MATGO_HIT_FLOOR hit = READ_PT_MATGO_HIT_FLOOR(packet);
      // For a card from the deck this finds nothing in the hand to remove.
      users_.at(hit.slot).RemoveCard(hit.cardnum);
      floor_[hit.floorindex].cards.append(MatgoCard{hit.cardnum});
      break;
    }
    case PT_MATGO_EAT_PAE:
      TakeEat(READ_PT_MATGO_EAT_PAE(packet));
      break;
    case PT_MATGO_DECTOPLAYER: {
      const S_PT_MATGO_DECTOPLAYER draw = READ_PT_MATGO_DECTOPLAYER(packet);
      // The opponent's draw comes with a hidden number, so it is not recorded.
      if (draw.slot == seat_) users_[seat_].myPae.append(draw.cardnum);
      break;
    }
    case PT_MATGO_BOMB_ADDCARD: {
      const S_PT_MATGO_BOMB_ADDCARD bomb = READ_PT_MATGO_BOMB_ADDCARD(packet);
      if (bomb.slot == seat_) users_[seat_].myPae << bomb.bomb << bomb.bomb + 1;
      break;
    }
    case PT_MATGO_GUKJIN_MOVE: {
      const S_PT_MATGO_GUKJIN_MOVE move = READ_PT_MATGO_GUKJIN_MOVE(packet);
      users_.at(move.slot).RemoveEatCard(kGukjin, move.source);
      users_.at(move.slot).AddEatCard(kGukjin, move.target == EatPae::피);
      break;
    }
    default:
      break;
  }
}

void TableView::TakeDeal(const S_PT_MATGO_GIVECARDS& deal) {
  *this = TableView(seat_);
  // A list that yields no value gives an empty hand.
  users_[seat_].myPae = ParseList(deal.cards).value_or(QList<int>());
  int slot = 0;
  for (const int cardnum : ParseList(deal.floor).value_or(QList<int>())) {
    floor_[slot++].cards.append(MatgoCard{cardnum});
  }
  floor_.ArrangeToFloor();
}

void TableView::TakeEat(const S_PT_MATGO_EAT_PAE& eat) {
  MUser& eater = users_.at(eat.slot);
  // The numbers must be read before the switch empties the slot.
  const QList<int> cards =
      eat.cardnum == kWholeSlot ? NumbersOf(floor_[eat.floorIndex].cards) : QList<int>{eat.cardnum};
  switch (eat.type) {
    case EatFrom::Floor:
      floor_.RemoveFloorCard(eat.floorIndex, eat.cardnum);
      break;
    case EatFrom::Hand:
      eater.RemoveCard(eat.cardnum);
      break;
    case EatFrom::Opponent:
      users_[OtherSeat(eat.slot)].RemoveEatCard(eat.cardnum, EatPae::피);
      break;
  }
  // The pile in the message restores the gukjin's choice, which the card number alone does not
  // tell.
  for (const int cardnum : cards) eater.AddEatCard(cardnum, eat.eatPos == EatPae::피);
}

}  // namespace Matgo
