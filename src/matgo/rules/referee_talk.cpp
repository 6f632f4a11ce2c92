/*
 * Carries the referee's talk with the seats: outgoing text goes through sinks_, incoming packets
 * are checked and turned into state, and the waits suspend the rules until that state changes or
 * time runs out. awaiting_ joins both sides: a wait sets it, and TakeAnswer or TakeCard accepts a
 * message that fits it and resets it to end the wait. A default choice is stored before the wait
 * begins, so a silent or absent mover still ends up with one.
 */
#include <algorithm>

#include "matgo/rules/pauses.h"
#include "matgo/rules/referee.h"

namespace Matgo {

void Referee::Note(const QString& line) const {
  if (log_) log_(line);
}

// With one shared sink both seats come out at 0, as 1 % 1 is 0; with two, seat 1 gets its own.
// There must be at least one sink.
void Referee::TellSeat(int seat, const QString& text) { sinks_[seat % sinks_.size()](text); }

void Referee::TellAll(const QString& text) {
  for (const Sink& sink : std::as_const(sinks_)) sink(text);
}

void Referee::TellApart(const QString& for_mover, const QString& for_opponent) {
  TellSeat(game_.raceNum, for_mover);
  // A shared screen gets the mover's text alone; the opponent's would reach the same sink right
  // after it.
  if (sinks_.size() == kSeats) TellSeat(OtherSeat(game_.raceNum), for_opponent);
}

void Referee::Announce(Event event, const QString& caption, int count) {
  TellAll(WRITE_PT_MATGO_EVENT_MSG(event, caption, count));
}

void Referee::HitFloor(HitFrom from, int cardnum, int slot) {
  Note(QString(from == HitFrom::Hand ? "FloorHit:%1 %2" : "DecFloorHit:%1 %2").arg(cardnum).arg(slot));
  TellAll(WRITE_PT_MATGO_HIT_FLOOR(game_.raceNum, from, cardnum, slot));
}

void Referee::Receive(const Packet& packet) {
  // The shared screen speaks for the mover, except where it reports for each seat in turn.
  const bool names_seat = packet.Id() == PT_MATGO_ACTION_DONE || packet.Id() == PT_MATGO_GUKJIN_MOVE;
  ReceiveFrom(names_seat ? packet.Int("slot") : game_.raceNum, packet);
}

void Referee::ReceiveFrom(int seat, const Packet& packet) {
  // The seat can come straight from a packet and is used as an index below.
  if (!IsSeat(seat)) return;
  const bool is_mover = seat == game_.raceNum;

  switch (packet.Id()) {
    case PT_MATGO_SELECT_MSG_RET:
      if (is_mover) TakeAnswer(READ_PT_MATGO_SELECT_MSG_RET(packet));
      break;
    case PT_MATGO_SELECT_MYPAE_RET:
      if (is_mover) TakeCard(READ_PT_MATGO_SELECT_MYPAE_RET(packet).cardnum);
      break;
    case PT_MATGO_ACTION_DONE:
    case PT_MATGO_GIVE_CARD_DONE:
      actionDone_[seat] = true;
      break;
    case PT_MATGO_GUKJIN_MOVE: {
      const S_PT_MATGO_GUKJIN_MOVE move = READ_PT_MATGO_GUKJIN_MOVE(packet);
      if (is_mover && move.type == GukjinMoveStep::Request) MoveGukjin(move.source, move.target);
      break;
    }
    case PT_MATGO_REQUEST_SCOREINFO:
      SendScore();
      break;
    default:
      break;
  }
}

void Referee::TakeAnswer(const S_PT_MATGO_SELECT_MSG_RET& answer) {
  // Comparing the type drops a late answer to a question of another kind.
  if (awaiting_ != Awaiting::Answer || answer.type != question_) return;
  if (answer.select != kFirstButton && answer.select != kSecondButton) return;
  selectMsg_ = answer.select;
  // Besides ending the wait, this keeps AwaitMover from sending the done message a second time.
  awaiting_ = Awaiting::Nothing;
  TellAll(WRITE_PT_MATGO_SELECT_MSG_DONE());
}

void Referee::TakeCard(int cardnum) {
  if (awaiting_ != Awaiting::Card || !game_.Mover().myPae.contains(cardnum)) return;
  turn_.cardnum = cardnum;
  awaiting_ = Awaiting::Nothing;
}

// A seat may move its gukjin while it chooses a card, until it has called go.
void Referee::MoveGukjin(EatPae source, EatPae target) {
  const bool to_pi = source == EatPae::열끗 && target == EatPae::피;
  const bool to_animals = source == EatPae::피 && target == EatPae::열끗;
  MUser& mover = game_.Mover();
  if (awaiting_ != Awaiting::Card || mover.goCount > 0) return;
  if (!(to_pi || to_animals) || !mover.FindEatCard(kGukjin, source)) return;

  // The removal must come first, since AddEatCard ignores a card that is already in a pile.
  mover.RemoveEatCard(kGukjin, source);
  mover.AddEatCard(kGukjin, to_pi);
  TellAll(WRITE_PT_MATGO_GUKJIN_MOVE(game_.raceNum, source, target, GukjinMoveStep::Done));
  SendScore();
}

Sequence Referee::Ask(Question question, QString data) {
  question_ = question;
  selectMsg_ = kSecondButton;
  // The data may name hand cards, so the opponent only learns what kind of question it waits for.
  TellApart(WRITE_PT_MATGO_SELECT_MSG(game_.raceNum, question, data),
            WRITE_PT_MATGO_SELECT_MSG(game_.raceNum, question, QString()));
  co_await AwaitMover(Awaiting::Answer, patience_.answer);
}

Sequence Referee::ActionRetWait() {
  // The default is the lowest card number in the hand, so the hand must not be empty here.
  turn_.cardnum = std::ranges::min(game_.Mover().myPae);
  co_await AwaitMover(Awaiting::Card, patience_.card);
}

// The caller has put the default choice in place; an accepted message replaces it and ends the wait.
Sequence Referee::AwaitMover(Awaiting what, double limit) {
  awaiting_ = what;
  const double deadline = pacer_.Now() + limit;
  // An absent mover ends the wait at once, which leaves the default in place.
  while (awaiting_ == what && !absent_[game_.raceNum] && pacer_.Now() < deadline) {
    co_await pacer_.Wait(Pauses::kLook);
  }
  if (awaiting_ == Awaiting::Answer) TellAll(WRITE_PT_MATGO_SELECT_MSG_DONE());
  awaiting_ = Awaiting::Nothing;
}

Sequence Referee::ActionDoneWait() {
  // Marks that arrive before the wait begins count too, since ReceiveFrom sets them whatever
  // awaiting_ holds.
  const auto has_seen = [this](int seat) { return actionDone_[seat] || absent_[seat]; };
  awaiting_ = Awaiting::Animation;
  const double deadline = pacer_.Now() + patience_.animation;
  while (!(has_seen(0) && has_seen(1)) && pacer_.Now() < deadline) {
    co_await pacer_.Wait(Pauses::kLook);
  }
  awaiting_ = Awaiting::Nothing;
}

}  // namespace Matgo
