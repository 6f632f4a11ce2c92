// DealerCtrl: the showdown, the payment and the winners.
#include "holdem/betting/betting_panel.h"
#include "holdem/table/dealer_ctrl.h"
#include "holdem/table/message_checks.h"
#include "link/channels.h"
#include "shell/state/game_slot.h"

namespace {

// The `die_win` of a hand that nobody won by making the others fold.
constexpr int kShowdown = -1;
constexpr int kRoundEvent = 100;
constexpr int kPointsRequest = 2;
constexpr double kMarkDelaySeconds = 2;

}  // namespace

bool DealerCtrl::ReadResultMessage(const Packet& packet) {
  switch (packet.Id()) {
    case PT_HM_GAME_PLAYER_RESULT:
      ShowResult(READ_PT_HM_GAME_PLAYER_RESULT(packet));
      break;
    case PT_HM_PLAYER_EAT_CHIP:
      PayPot(READ_PT_HM_PLAYER_EAT_CHIP(packet));
      break;
    case PT_HM_GAME_WINNER:
      EndHand(READ_PT_HM_GAME_WINNER(packet));
      break;
    case PT_HM_CARD_OPEN_FORCE:
      // An opening by choice counts only after ShowResult has set gameResult to 1. Before that the
      // message is taken and ignored.
      if (gameResult == 1) OpenVoluntarily(READ_PT_HM_CARD_OPEN_FORCE(packet));
      break;
    case PT_JACKPOT_EVENT_START:
      // Here `roomnum` carries the seat.
      if (const auto event = READ_PT_JACKPOT_EVENT_START(packet); event.eventnum == kRoundEvent) {
        StartRoutine(SeatOf(event.roomnum).SetRoundEvent(event.flag, event.money));
      }
      break;
    default:
      return false;
  }
  return true;
}

// Handles the result of one seat, so it runs several times in a hand. All cards are converted and
// checked before the table or the seat changes.
void DealerCtrl::ShowResult(const S_PT_HM_GAME_PLAYER_RESULT& result) {
  PlayerCtrl& seat = SeatOf(result.slot);
  // The data text holds a seat number. If it names this very seat, its best cards are marked
  // later; otherwise the seat's marking is set to an empty list.
  const bool marked = CheckedInt(result.data) == result.slot;
  const auto& held = result.real_card;
  const HoleCards holeCards = CheckedCards(held[0], held[1], held[2], held[3]);
  QList<int> bestCards;
  for (const int card : result.cards) bestCards.append(CheckedCard(card));

  // Only the first result of a hand finds 0 here and resets the round. With three results, the
  // second and third find 1 and skip it.
  if (std::exchange(gameResult, 1) == 0) RoundReset();
  seat.earnMoney = result.earn_money;
  seat.money = result.money;
  seat.win = result.win >= 1;
  seat.gameTimer->StopTimer();

  // Cards are shown only if this hand was not folded and the pot was not won by making the others
  // fold.
  const bool showsCards = result.die == 0 && result.die_win == kShowdown;
  if (showsCards && !seat.die) {
    seat.cardNum = holeCards;
    seat.SetPreTrace(result.trace);
    // Cards that were opened at an all-in do not turn again, but their name may have changed since.
    if (seat.open) seat.SetTrace();
    StartRoutine(seat.CardOpen());
    StartRoutine(marked ? StepMyCardTrace(seat.index, bestCards) : StepMyOffCardTrace(seat.index));
    ShowJackpots(seat, result);
  }
  if (!showsCards && gameSlot->ready) betCtrl->CardOpenButton();
  // Kept for EndHand, which uses it to tell a showdown from a win by folds.
  dieWin = result.die_win;
  betCtrl->SetPreFold(false);
}

void DealerCtrl::ShowJackpots(const PlayerCtrl& seat, const S_PT_HM_GAME_PLAYER_RESULT& result) {
  static const QStringList kJackpotHands{"포카드", "스티플", "로티플"};
  if (result.jmoney1 <= 0) return;
  // The position in the list is also the number of the effect, 0 for the first name and 2 for the
  // last, so reordering the names would change which effect plays.
  for (int what = 0; what < kJackpotHands.size(); ++what) {
    if (!result.trace.contains(kJackpotHands[what])) continue;
    StartRoutine(seat.StartFxEffect(what, seat.GetUserName(), result.jmoney1));
  }
}

// tslot is an index into playerCtrl, not a server seat. The cards are taken by value because the
// caller's list is gone by the time the wait ends.
Routine DealerCtrl::StepMyCardTrace(int tslot, QList<int> cards) const {
  co_await Wait(kMarkDelaySeconds);
  playerCtrl[tslot]->SetTraceCards(cards);
  communityCards->SetTraceCards(cards);
}

Routine DealerCtrl::StepMyOffCardTrace(int tslot) const {
  co_await Wait(kMarkDelaySeconds);
  playerCtrl[tslot]->SetTraceCards({});
}

void DealerCtrl::PayPot(const S_PT_HM_PLAYER_EAT_CHIP& payment) {
  QList<int> winners{payment.slot1, payment.slot2, payment.slot3, payment.slot4, payment.slot5};
  // Only the first tot entries count: 2 keeps slot1 and slot2, and a tot above five is cut to
  // five.
  winners.resize(std::clamp<qsizetype>(payment.tot, 0, winners.size()));
  // Every winner is checked before the first share is recorded, so a bad seat cannot leave a
  // partly filled list.
  for (const int winner : winners) CheckedPosition(*gameSlot, winner);

  // With several winners, ChipToPlayer sends pile 0 to the first share, pile 1 to the second and
  // so on, and ignores its argument. With a single winner the share list is left alone and the
  // argument decides.
  if (winners.size() > 1) {
    for (const int winner : winners) ChipToPlayerShare(winner);
  }
  ChipToPlayer(winners.value(0));
}

void DealerCtrl::EndHand(const S_PT_HM_GAME_WINNER& winners) const {
  QList<const PlayerCtrl*> winningSeats;
  for (const int winner : {winners.winslot1, winners.winslot2, winners.winslot3}) {
    // A negative number marks an unused winner entry.
    if (winner >= 0) winningSeats.append(&SeatOf(winner));
  }

  SoundOutput("win");
  for (PlayerCtrl* seat : playerCtrl) {
    if (dieWin == kShowdown) seat->gameTimer->StopTimer();
    if (!seat->ready) continue;
    // After a win by folds only the winning seat refreshes its money, while after a showdown every
    // seat in the hand does.
    if (dieWin == kShowdown || seat->win) seat->SetMoney();
    // At a tournament the earnings are not shown and no fresh user information is requested.
    if (gameSlot->tournaMent) continue;
    seat->EarnMoneyOutput();
    SendOn(index, WRITE_PT_REQ_USER_REINFO(kPointsRequest));
  }
  for (const PlayerCtrl* seat : winningSeats) seat->SetWinner();
}

void DealerCtrl::OpenVoluntarily(const S_PT_HM_CARD_OPEN_FORCE& opening) {
  PlayerCtrl& seat = SeatOf(opening.slot);
  const QStringList parts = opening.card.split(',');
  HoleCards cards = kNoHoleCards;
  for (int k = 0; k < kMostHoleCards; ++k) {
    // Empty parts keep their place: "5,,7" fills the first and third cards and leaves the second
    // as it is in kNoHoleCards. value() also gives an empty text past the end, so parts[k] is read
    // only where it exists.
    if (!parts.value(k).isEmpty()) cards[k] = CheckedCard(CheckedInt(parts[k]));
  }
  StartRoutine(seat.CardOpenForce(cards));
}
