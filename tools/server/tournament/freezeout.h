#pragma once

#include "protocol/blind_levels.h"
#include "server/holdem/table.h"

namespace server {

struct Placing {
  int place;
  QString name;
  Money prize;
};

// A one-table game of hold'em that is played for places: equal stacks, rising blinds, no way back in.
class Freezeout : public Table {
 public:
  static constexpr int kMinutesPerLevel = 1;

  struct Rules {
    QString title;
    int seats;
    Money fee;
    Money chips;
    Money prize_pool;
    std::vector<int> prize_percents;  // from the first place down

    Money PrizeOf(int place) const;
  };

  const Rules& GetRules() const { return rules_; }
  bool Running() const { return started_at_.has_value(); }
  int PlayersLeft() const { return static_cast<int>(seating_.Occupied().size()); }

 protected:
  Freezeout(Server& server, Rules rules);

  // Tells a client its final place. The session has already been let go.
  virtual void Congratulate(Session& session, const Placing& placing) = 0;
  // Called when the last place is given; the table is empty and can be played again.
  virtual void OnOver(std::vector<Placing> ranking) = 0;
  virtual QString LevelText(int level, const Stakes& stakes) const = 0;

  // Gives the account a free seat, and returns it.
  int Enrol(Account& account);

  // Fills the free seats with computer players and deals after a while.
  void Begin(double seconds);

  // For a client that has loaded the table.
  void Welcome(Session& session);

  // The occupied seats, the largest stack first.
  std::vector<int> Standings() const;

 private:
  void BetweenHands() override;

  bool Decided() const;
  void Eliminate(int seat);
  void RaiseBlinds();
  void SendLevel(Session& session) const;
  void ShowSeatsAgain() const;
  Stakes CurrentStakes() const;

  Rules rules_;
  std::optional<double> started_at_;
  int level_ = 0;
  std::map<int, Money> opening_stacks_;  // of the last hand, by seat
  std::vector<Placing> ranking_;         // so far, the best place first
};

}  // namespace server
