#pragma once

#include "server/room.h"
#include "server/server.h"

namespace server {

// The lobby's two room lists, the check before a join and the buy-in.
class CashRooms {
 public:
  static constexpr int kFirstNumber = 200;
  static constexpr int kMatgo = 4;

  explicit CashRooms(Server& server);

  // Appends the room to the list of its game.
  void Add(std::unique_ptr<CashRoom> room);

  CashRoom* Find(int number, bool matgo = false) const;

 private:
  using List = std::vector<std::unique_ptr<CashRoom>>;

  const List& ListOf(bool matgo) const { return matgo ? matgo_ : poker_; }

  void SendList(Session& session, const Packet& packet);
  void Match(Session& session, const Packet& packet) const;
  void Check(Session& session, const Packet& packet);
  void Join(Session& session, const Packet& packet) const;

  List poker_;
  List matgo_;
  QHash<const Account*, int> last_checked_;  // the room asked about since the list was last sent
};

}  // namespace server
