#pragma once

#include <QString>
#include <array>
#include <functional>
#include <limits>
#include <optional>

#include "matgo/messages/messages.h"
#include "matgo/rules/game_state.h"
#include "matgo/rules/sequence.h"

namespace Matgo {

// Takes a message text for a table. It must queue the text: the referee is not re-entrant.
using Sink = std::function<void(const QString& text)>;
// Takes a diagnostic line.
using LogSink = std::function<void(const QString& line)>;

// How many seconds the referee waits before it goes on without a seat.
struct Patience {
  static constexpr double kEndless = std::numeric_limits<double>::infinity();

  double answer = 48;           // Then the second button counts as pressed.
  double card = kEndless;       // Then the lowest card is played.
  double animation = kEndless;  // Then the animation counts as seen.
};

// Runs games of Matgo: it applies every rule, tells the tables what happens and waits for their answers
// and animations. It knows no scene, clock or socket, and chance reaches it only in the Deal.
class Referee {
 public:
  // What the game stands still for.
  enum class Awaiting { Nothing, Card, Answer, Animation };

  // One screen shows both hands and plays both seats. Only such a referee writes diagnostic lines, as they
  // name the cards that a seat draws.
  explicit Referee(Sink screen, LogSink log = {});
  // Each seat has a table of its own and is never told the other's hidden cards.
  Referee(Sink seat0, Sink seat1, const Patience& patience);
  Referee(const Referee&) = delete;
  Referee& operator=(const Referee&) = delete;

  void SetMoney(int seat, qint64 money) { game_.users.at(seat).money = money; }
  void SetStake(int money_per_point) { game_.roomEnti = money_per_point; }
  // Stops waiting for this seat until the next game.
  void SetAbsent(int seat) { absent_.at(seat) = true; }

  // Abandons any game under way and deals.
  void StartGame(const Deal& deal, int first);
  // Abandons any game under way and has the tables cleared. Money stays.
  void ClearTable();
  void Step(double seconds) { pacer_.Step(seconds); }

  // Takes a message from the shared screen, or from the table of `seat` whatever seat it names. A move
  // that is not that seat's to make is ignored. Throws ReadError, without effect, for an unreadable text.
  void Receive(const Packet& packet);
  void ReceiveFrom(int seat, const Packet& packet);

  const GameState& State() const { return game_; }
  Awaiting Awaited() const { return awaiting_; }
  bool IsRunning() const { return running_; }
  // The result of the last game, until the table is cleared.
  const std::optional<S_PT_MATGO_FINAL_SCORE>& Result() const { return result_; }

 private:
  // What one turn remembers.
  struct Turn {
    int cardnum = kNoCard;             // The chosen hand card.
    std::optional<int> firstHitFloor;  // Where it lies; none for a dummy.
    EatFloor eatFloor;
    QList<int> steelPiList;  // Taken from the opponent and not yet announced.
  };

  // referee.cpp: the course of a game.
  void GameReset();
  Sequence GameStep(Deal deal);
  void AnnounceDeal(const Deal& deal);
  Sequence PlayTurn();
  Sequence SelectGo();
  void SendScore();
  // Settles for the mover. The game never resumes from it.
  Sequence FinalScore(Special ending);
  void MoneySteel(qint64 money);

  // referee_talk.cpp: messages in and out, and the waits.
  void Note(const QString& line) const;
  void TellSeat(int seat, const QString& text);
  void TellAll(const QString& text);
  // The shared screen counts as the mover's table.
  void TellApart(const QString& for_mover, const QString& for_opponent);
  void Announce(Event event, const QString& caption = {}, int count = 0);
  void HitFloor(HitFrom from, int cardnum, int slot);
  void TakeAnswer(const S_PT_MATGO_SELECT_MSG_RET& answer);
  void TakeCard(int cardnum);
  void MoveGukjin(EatPae source, EatPae target);
  // Puts a question to the mover and leaves the button in `selectMsg_`.
  Sequence Ask(Question question, QString data);
  Sequence ActionRetWait();
  void ClearActionDone() { actionDone_ = {}; }
  Sequence ActionDoneWait();
  Sequence AwaitMover(Awaiting what, double limit);

  // referee_opening.cpp: between the deal and the first turn.
  Sequence CheckPlayerChongtong();
  Sequence CheckFloorChongtong();
  Sequence CheckFloorSSangPi();
  void EatDealtCard(int slot);
  Sequence UpsetDecCardFirst();

  // referee_hand.cpp: the card from the hand.
  Sequence SelectMyPae();
  void CalcUserCardsMarks();
  Sequence PlayHandCard(int cardnum);
  Sequence PlayBonusCard(int cardnum);
  Sequence OfferShake(QList<int> triple);
  Sequence PlayBomb(QList<int> triple, int cardnum, int slot);
  Sequence PlayerPaeHitFloor(int cardnum);
  // Where a card that matches no slot lies.
  int SlotForUnmatched() const;
  void LayHandCard(int cardnum, int slot);
  // Asks which of the first two slots the card takes, and moves that one to the front.
  Sequence ChooseSlot(QList<int>* matches, int cardnum);

  // referee_deck.cpp: the card from the deck.
  Sequence UpsetDecCard();
  Sequence TurnBonusCard(EatFloor* bonus_slots);
  Sequence TurnMonthCard();
  Sequence ShowDeckCard(int cardnum, int slot);
  Event CheckEvent(int slot, int cardnum) const;
  void DeclarePpeok(int slot);
  void LayOnFloor(int cardnum, int slot);

  // referee_eating.cpp: from the floor and the opponent into the piles.
  Sequence EatCards();
  Sequence AskAboutGukjin();
  void Eat(const MatgoCard& card, EatFrom from, int slot, bool last);
  void SteelPi();
  Sequence ISteelPi();
  Sequence AnnounceSets();
  void AnnounceBrights();

  QList<Sink> sinks_;  // One for the shared screen, else one for each seat.
  LogSink log_;
  Patience patience_;
  GameState game_;
  Turn turn_;
  bool running_ = false;
  std::optional<S_PT_MATGO_FINAL_SCORE> result_;

  Awaiting awaiting_ = Awaiting::Nothing;
  Question question_ = Question::None;
  int selectMsg_ = kSecondButton;
  std::array<bool, kSeats> actionDone_{};
  std::array<bool, kSeats> absent_{};
  Pacer pacer_;
};

}  // namespace Matgo
