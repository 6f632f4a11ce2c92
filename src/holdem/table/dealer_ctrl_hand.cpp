// DealerCtrl: a hand from its reset to the last bet.
#include "holdem/betting/betting_panel.h"
#include "holdem/table/dealer_ctrl.h"
#include "holdem/table/message_checks.h"
#include "holdem/tournament/ln_blind_up.h"
#include "shell/state/game_slot.h"

namespace {

// Added to the seat of a hand name that is to be shown at once.
constexpr int kShownAtOnce = 100;
constexpr int kFlop = 1;
constexpr int kTurn = 2;

}  // namespace

// Returns false only for an id without a case here. True means that the message was taken, even if
// it changed nothing, as with a fold whose result is not 1.
bool DealerCtrl::ReadHandMessage(const Packet& packet) {
  switch (packet.Id()) {
    case PT_GAME_RESET:
      GameReset(true);
      blindUp->GetBreakTime()->WindowOpen();
      break;
    case PT_HM_START_BLIND:
      PostBlind(READ_PT_HM_START_BLIND(packet));
      break;
    case PT_HM_ADD_CHIP:
      PostAnte(READ_PT_HM_ADD_CHIP(packet));
      break;
    case PT_HM_CARD_GIVE:
      StartDeal(GiveCardNoraml(READ_PT_HM_CARD_GIVE(packet)));
      break;
    case PT_HM_OMAHA_CARD_GIVE:
      StartDeal(GiveCardOmaha(READ_PT_HM_OMAHA_CARD_GIVE(packet)));
      break;
    case PT_HM_PLAYER_MONEY:
      ShowStack(READ_PT_HM_PLAYER_MONEY(packet));
      break;
    case PT_HM_POT_MONEY:
      SetPotMoney(READ_PT_HM_POT_MONEY(packet).pot_money);
      break;
    case PT_HM_SEQUENCE:
      PassTurn(READ_PT_HM_SEQUENCE(packet));
      break;
    case PT_HM_RACEMENU_ACTIVE_RESULT:
      SeatOf(READ_PT_HM_RACEMENU_ACTIVE_RESULT(packet).slot).gameTimer->StartTimer(0);
      SoundOutput("turn");
      break;
    case PT_HM_RACEMENU_RESULT_DONE:
      ShowAction(READ_PT_HM_RACEMENU_RESULT_DONE(packet));
      break;
    case PT_AM_I_DIE:
      if (const auto fold = READ_PT_AM_I_DIE(packet); fold.result == 1) SeatOf(fold.slot).DieAction();
      break;
    case PT_HM_EVENT_CARD_RESULT:
      ShowStreet(READ_PT_HM_EVENT_CARD_RESULT(packet));
      break;
    case PT_HM_COMUNITYCARD_ANS:
      ReadBoard(READ_PT_HM_COMUNITYCARD_ANS(packet));
      break;
    case PT_BA_CARD_TRACE:
      NameHand(READ_PT_BA_CARD_TRACE(packet));
      break;
    case PT_HM_CARD_OPEN:
      OpenAllIns(READ_PT_HM_CARD_OPEN(packet));
      break;
    default:
      return false;
  }
  return true;
}

void DealerCtrl::PostBlind(const S_PT_HM_START_BLIND& blind) const {
  PlayerCtrl& seat = SeatOf(blind.slot);
  seat.SetBlind(true, blind.what, blind.money);
  if (blind.money > 0) seat.PutChip(blind.money);
}

// The ante's chips stay in front of the seat for now. The flag set here makes the next ShowStack
// gather them.
void DealerCtrl::PostAnte(const S_PT_HM_ADD_CHIP& ante) {
  PlayerCtrl& seat = SeatOf(ante.slot);
  if (ante.money > 0) seat.PutChip(ante.money);
  hasEnti = true;
}

void DealerCtrl::ShowStack(const S_PT_HM_PLAYER_MONEY& stack) {
  SeatOf(stack.slot).SetMoney(stack.money);
  if (stack.slot == gameSlot->slot) gameSlot->money = stack.money;
  // The exchange clears the flag, so only the first stack message after the antes starts the
  // gathering. ChipToDealer goes through all seats at once, so the stack messages that follow need
  // not repeat it.
  if (std::exchange(hasEnti, false)) ChipToDealer();
}

// Moves the turn by stopping the timer and the turn mark of every seat before starting those of
// the next one, so it needs no record of whose turn it was.
void DealerCtrl::PassTurn(const S_PT_HM_SEQUENCE& turn) const {
  PlayerCtrl& next = SeatOf(turn.slot);
  for (PlayerCtrl* seat : playerCtrl) {
    seat->gameTimer->StopTimer();
    seat->SetSequence(false);
  }
  next.gameTimer->StartTimer(turn.past_time);
  next.SetSequence(true);

  if (gameSlot->ready) {
    // Folding ahead is offered only while another seat is to act, the user has not folded or
    // already acted, and cardRound is past 0. With the user at seat 2, a turn for seat 4 can offer
    // it, and a turn for seat 2 withdraws it.
    betCtrl->SetPreFold(turn.slot != gameSlot->slot && !MainSeat().die && !betCtrl->action && cardRound != 0);
  }
  SoundOutput("turn");
}

void DealerCtrl::ShowAction(const S_PT_HM_RACEMENU_RESULT_DONE& action) const {
  // CheckedAction returns an index into playerCtrl, not a server seat, so the result must not go
  // through SeatOf again.
  PlayerCtrl& seat = *playerCtrl[CheckedAction(*gameSlot, action)];
  seat.SetBaloon(static_cast<RaceAttrib>(action.race_attrib), action.allin, action.bet_money);
  seat.gameTimer->StopTimer();
}

// Adds the cards of one new street. The message is checked before the round or the board changes.
void DealerCtrl::ShowStreet(const S_PT_HM_EVENT_CARD_RESULT& street) {
  const NewBoardCards added = CheckedStreet(street);
  SetRound(street.round);
  RoundReset();
  for (int i = 0; i < added.cards.size(); ++i) {
    communityCards->SetCommunityCardNum(added.firstPosition + i, added.cards[i]);
  }
  if (street.round == kFlop) {
    communityCards->AppearFlipCards();
  } else {
    // Counts the later streets from zero: round 2 passes 0 and round 3 passes 1.
    communityCards->AppearTurnCards(street.round - kTurn);
  }
  // The offer belonged to the previous street. The next PassTurn decides afresh whether to make
  // it.
  betCtrl->SetPreFold(false);
}

// Restores the board from a full list of five positions, where kNoCard marks one not dealt yet.
// All five are checked before the first is placed.
void DealerCtrl::ReadBoard(const S_PT_HM_COMUNITYCARD_ANS& board) {
  const std::array cards{CheckedCard(board.card1), CheckedCard(board.card2), CheckedCard(board.card3),
                         CheckedCard(board.card4), CheckedCard(board.card5)};
  for (int position = 0; position < kBoardSize; ++position) {
    if (cards[position] == kNoCard) continue;
    communityCards->SetCommunityCardNum(position, cards[position]);
    // The highest filled position decides the round: positions 0 to 2 give 1, position 3 gives 2
    // and position 4 gives 3. An empty board leaves the round alone.
    SetRound(std::max(position - 1, kFlop));
  }
}

void DealerCtrl::NameHand(const S_PT_BA_CARD_TRACE& name) const {
  // The seat number carries the flag: 103 means seat 3 with its name shown at once, while a plain
  // 3 only stores the name, and only if the user is in the hand.
  const bool atOnce = name.slot >= kShownAtOnce;
  PlayerCtrl& seat = SeatOf(atOnce ? name.slot - kShownAtOnce : name.slot);
  if (atOnce || gameSlot->ready) seat.SetPreTrace(name.str);
  if (atOnce) seat.SetTrace();
}

// Opens the hands still in play at an all-in. The cards of all seats are read and checked first,
// so a bad card in a late seat cannot leave some hands open and others closed.
void DealerCtrl::OpenAllIns(const S_PT_HM_CARD_OPEN& hands) {
  QList<HoleCards> cards;
  for (int i = 0; i < gameSlot->sitCount; ++i) {
    cards.append(CheckedCards(hands.card1[i], hands.card2[i], hands.card3[i], hands.card4[i]));
  }
  for (int i = 0; i < gameSlot->sitCount; ++i) {
    PlayerCtrl& seat = SeatOf(i);
    // The message has no cards for a folded seat, and the user may still want to look at them or show them.
    if (!seat.ready || seat.die) continue;
    // The message's arrays and SeatOf both count by server seat, so i fits both. It is not an
    // index into playerCtrl.
    seat.cardNum = cards[i];
    StartRoutine(seat.CardOpen());
  }
  allInOpen = true;
  betCtrl->SetPreFold(false);
}
