#pragma once

#include "server/holdem/dealer.h"
#include "server/room.h"

namespace server {

// What everybody at a table can see.
struct TableState {
  struct Seat {
    QString name;  // empty for a free seat
    Money stack = 0;
  };

  std::vector<Seat> seats;
  Money pot = 0;  // pot and board stay until the next hand begins
  Cards board;
  int turn = kNoSeat;  // who acts next
};

// What all poker tables share: seats, a dealer, chat, sitting out and leaving.
class Table : public virtual Room {
 public:
  // Null when the session is at no poker table.
  static const Table* Of(const Session& session) { return dynamic_cast<const Table*>(session.room); }

  TableState State() const;

  bool Receive(Session& session, const Packet& packet) override;
  void Remove(Session& session) override;
  bool InPlay(const Session& session) const override;

  // Takes the seat from the one player whom the clients show by that name, once the running hand is over.
  virtual void PutOut(const QString& shown_name);

 protected:
  static constexpr short kOnlookerSlot = 10;

  Table(Server& server, int seat_count, PokerGame game, const QString& name);

  // Called when no hand runs: after each one, and at once when `WaitForHand` is over.
  virtual void BetweenHands() = 0;

  // Called when a session has gone; `seat` is where it sat, or kNoSeat.
  virtual void OnDeparture(Session& session, int seat) = 0;

  // Sends the seats and their marks. The client clears its seats for this, so it is not for the middle of a
  // hand.
  virtual void SendSeats(Session& session) const;
  virtual QString SeatListMessage() const;

  void WaitForHand(double seconds);
  bool Idle() const { return !dealer_.CurrentHand() && !pause_.Running(); }

  // Clears the table and, with two players or more, deals.
  void StartHand(Stakes stakes);

  // Lets a session follow the table from now on.
  void Show(Session& session);

  // Lets a session go without a word to it.
  void Detach(Session& session);
  void Vacate(int seat);

  Server& server_;
  Seating seating_;
  Dealer dealer_;

 private:
  bool ReceiveFromPlayer(int seat, const Packet& packet);
  void AskToLeave(Session& session, bool leave);
  void SetAway(int seat, bool away);

  Timer pause_{server_.clock};
};

}  // namespace server
