#pragma once

#include <deque>

#include "server/holdem/hand.h"
#include "server/server.h"

namespace server {

// A finished hand.
struct HandRecord {
  struct Entry {
    int seat;
    QString name;
    Money stack_before;
    Money stack_after;
    bool folded;
    bool winner;
    Cards cards;        // for their owner's eyes only
    Cards shown;        // what the whole table saw: kNoCard in the place of each hidden card
    QString hand_name;  // empty unless the hand was shown down
  };

  const Entry* AtSeat(int seat) const;
  const Entry* Named(const QString& name) const;

  int id = 0;
  QDateTime time;
  QString table;
  PokerGame game;
  Stakes stakes;
  bool showdown = false;       // false when all but one folded
  std::vector<Entry> players;  // in dealing order, the button last
  std::vector<Action> actions;
  Cards board;
  Money pot = 0;
};

// The latest hands of all tables, oldest first.
class HandLog {
 public:
  explicit HandLog(Server&) {}

  // Gives the record its id, and returns that.
  int Add(HandRecord record);

  HandRecord* Find(int id);
  const std::deque<HandRecord>& Records() const { return records_; }

 private:
  std::deque<HandRecord> records_;
  int last_id_ = 0;
};

}  // namespace server
