#pragma once

#include <array>
#include <optional>

#include "matgo/rules/referee.h"
#include "server/matgo/first_pick.h"
#include "server/matgo/matgo_computer.h"
#include "server/room.h"
#include "server/server.h"

namespace server {

// Two seats around a Matgo referee. docs/matgo.md tells the course of a sitting.
class MatgoRoom : public CashRoom {
 public:
  MatgoRoom(Server& server, RoomTerms terms);

  const RoomTerms& Terms() const override { return terms_; }
  int SeatedCount() const override;
  QString ListDetail() const override;
  bool HasSpace() const override { return phase_ == Phase::kWaiting && !IsFull(); }
  bool Holds(const Account& account) const override;
  int Join(Session& session, Money chips) override;
  bool Receive(Session& session, const Packet& packet) override;
  void Remove(Session& session) override;
  bool InPlay(const Session&) const override { return phase_ == Phase::kPlaying; }

  // For tests that run the server in their own process.
  const Matgo::Referee& Rules() const { return referee_; }

 private:
  enum class Phase { kWaiting, kPicking, kPlaying, kResult, kRematch };

  struct Player {
    QString name;
    int avatar = 0;
    int nation = 0;
    Account* account = nullptr;
    Session* session = nullptr;  // null for the computer, and for a person who went in mid-game
    std::optional<MatgoComputer> computer;
    bool at_table = false;  // has loaded the table
    bool leaving = false;   // when this game is over
    bool awaited = false;   // has yet to close the result or to answer the rematch question
    Money chips_at_deal = 0;
    QString log_id;
  };

  // matgo_room.cpp: who sits here.
  QList<int> TakenSeats() const;
  bool IsFull() const { return SeatedCount() == Matgo::kSeats; }
  int SeatOf(const Session& session) const;
  // The player in a seat that TakenSeats or SeatOf named. An empty one is a fault of the server's own.
  Player& At(int seat);
  const Player& At(int seat) const;
  Money Chips(int seat) const { return referee_.State().users.at(seat).money; }
  void Tell(int seat, const QString& text);
  void TellAll(const QString& text);
  void Welcome(int seat);
  void SeatComputer(int host_seat);
  void AnnounceArrival(int seat);
  void Chat(int seat, const QString& line);
  void AskToLeave(int seat, bool leave);
  void Dismiss(int seat);
  void Vacate(int seat);

  // matgo_room_games.cpp: from the first pick to the rematch.
  void Wait();
  void StartPick();
  void TakePick(int seat, int position);
  void ShowPicks(const FirstPick& pick);
  void CompletePick();
  void Deal();
  void Tick();
  void EndGame();
  void Book(int seat, const Matgo::S_PT_MATGO_FINAL_SCORE& result);
  void AwaitPeople(Phase phase, double limit);
  void TakeFinish(int seat, Matgo::Finish finish);
  void GoOnWhenAnswered();
  void GoOn();

  Server& server_;
  RoomTerms terms_;
  Matgo::RandomBelow random_;
  Matgo::Referee referee_;
  std::array<std::optional<Player>, Matgo::kSeats> seats_;
  Phase phase_ = Phase::kWaiting;
  std::optional<FirstPick> pick_;
  int first_ = 0;
  Timer timer_;  // the next step of the phase
};

}  // namespace server
