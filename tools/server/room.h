#pragma once

#include "protocol/packet.h"
#include "server/session.h"

namespace server {

// A place where a signed-in session plays or watches. A room sets `Session::room` when it takes a session
// in and clears it when it lets the session go.
class Room {
 public:
  virtual ~Room() = default;

  // Sees each message of its sessions first. False passes the message on to the server's handlers.
  virtual bool Receive(Session& session, const Packet& packet) = 0;

  // Lets the session go now, whatever is being played, and sends it to the lobby. Its chips return to the
  // account as soon as the game allows. Also called when the connection is lost.
  virtual void Remove(Session& session) = 0;

  // True while the session holds cards in a running hand or game.
  virtual bool InPlay(const Session& /*session*/) const { return false; }
};

// What the lobby's list says of a room.
struct RoomTerms {
  int game = 0;  // 0 hold'em, 1 Omaha, 2 short deck, 4 Matgo
  int seats = 2;
  Money small_blind = 0;  // Matgo: the stake of one point
  Money min_buy_in = 0;
  Money max_buy_in = 0;
  Money ante = 0;
  int speed = 1;  // 0 fast, 1 normal, 2 slow
  QString title;
  QString title_color = "#F2F5FA";
  int points = 0;
  std::optional<Password> password;
};

// A room that is entered from the lobby's lists with a buy-in. See `CashRooms`.
class CashRoom : public virtual Room {
 public:
  virtual const RoomTerms& Terms() const = 0;
  virtual int SeatedCount() const = 0;

  // Field 8 of the room's record. Hold'em: the number of onlookers; Matgo: both stacks, joined by "_".
  virtual QString ListDetail() const = 0;

  virtual bool HasSpace() const = 0;

  // True while chips of the account lie in this room.
  virtual bool Holds(const Account& account) const = 0;

  // Takes in a session that has passed every check and has paid `chips`, and returns the join answer's
  // slot. The client hears nothing until it has loaded the table and sent PT_ROOM_JOIN_DONE.
  virtual int Join(Session& session, Money chips) = 0;
};

}  // namespace server
