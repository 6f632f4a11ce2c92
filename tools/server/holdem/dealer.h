#pragma once

#include "server/holdem/hand_log.h"
#include "server/holdem/seating.h"

namespace server {

// Plays hands out at a table: asks the players, tells the watchers, and waits for the client's animations.
// A seat of the hand may be emptied once it holds no live cards, but must not be filled before the hand ends.
class Dealer {
 public:
  Dealer(Server& server, Seating& seating, PokerGame game, QString table_name);

  // Deals every occupied seat in; there must be two or more, all with chips.
  void StartHand(Stakes stakes, std::function<void()> on_finished);

  // Null between hands.
  const Hand* CurrentHand() const { return hand_ ? &*hand_ : nullptr; }

  // True while the seat may still win or lose chips.
  bool IsLive(int seat) const;

  // Each is ignored when it is not the moment for it.
  void Decide(int seat, Decision decision);
  void ShowCards(int seat, const QString& card_list);

  // Stops waiting for a player who has just gone or sat out.
  void NoteAbsence(int seat);

  // Plays the rest of this hand without pauses for as long as nobody watches.
  void Hurry() { hurry_ = true; }

  // Brings a client that has just arrived up to date.
  void CatchUp(Session& session) const;

 private:
  enum class Phase { kForcedBets, kDealt, kAsking, kResults, kSettled };

  void After(double seconds, void (Dealer::*step)());
  // The hand that the steps play. They run only between its deal and its end.
  Hand& DealtHand();
  const Hand& DealtHand() const;

  // The steps of a hand, in order.
  void PostAntes();
  void GatherAntes();
  void PostBlinds();
  void Deal();
  void NextTurn();
  void DecideForAbsent();
  void EndStreet();
  void DealStreet();
  void ShowResults();
  void PushPot();
  void Settle();
  void Finish();

  double PatienceFor(const Player& player);
  void AnnounceChips(const std::vector<int>& seats);
  void AnnounceHandNames() const;
  void SendOwnHandName(Session& session) const;
  void Record();

  Server& server_;
  Seating& seating_;
  PokerGame game_;
  QString table_name_;
  Timer timer_{server_.clock};
  int button_ = kNoSeat;

  std::optional<Hand> hand_;
  std::map<int, Player> dealt_in_;  // by seat, as they were when the hand began
  std::function<void()> on_finished_;
  Phase phase_ = Phase::kSettled;
  bool cards_open_ = false;
  bool hurry_ = false;
  std::vector<Share> winnings_;  // one share a winner, the main pot's first
  int record_id_ = 0;
};

}  // namespace server
