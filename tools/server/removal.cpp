#include <set>

#include "server/server.h"
#include "server/tournament/freezeout.h"

namespace server {
namespace {

// The operators' commands that put a player out.
class Removal {
 public:
  explicit Removal(Server& server) : server_(server) {
    server.On(PT_COMMAND, std::bind_front(&Removal::Obey, this));
  }

 private:
  void Obey(Session& sender, const Packet& packet) {
    const QStringList words = READ_PT_COMMAND(packet).command.split(',');
    if (sender.account->manager <= 0 || words.size() != 2) return;
    const QString& command = words[0];
    const QString& name = words[1];

    if (command == "outside") {
      auto* table = dynamic_cast<Table*>(sender.room);
      if (table && !PlaysForThePrize(*sender.account, *table)) table->PutOut(name);
      return;
    }
    const Account* account = server_.accounts.FindByNick(name);
    Session* target = account ? server_.SessionOf(*account) : nullptr;
    if (!target) return;
    const Table* table = Table::Of(*target);
    if (command == "force_out" && !(table && PlaysForThePrize(*sender.account, *table))) {
      ordered_out_.insert(account);
      DismissThoseOutOfPlay();
    }
    if (command == "lobby_out" && !target->room) Dismiss(*target, "lobby_exit");
  }

  // A lost connection folds a hand, so the order waits for the hand's end: it must not choose a winner.
  void DismissThoseOutOfPlay() {
    constexpr double kLookAgainSeconds = 0.1;
    for (const Account* account : std::set(ordered_out_)) {
      Session* target = server_.SessionOf(*account);
      if (target && target->room && target->room->InPlay(*target)) continue;
      ordered_out_.erase(account);
      if (target) Dismiss(*target, "force_exit");
    }
    if (!ordered_out_.empty()) wait_.Start(kLookAgainSeconds, [this] { DismissThoseOutOfPlay(); });
  }

  // Such an operator could win by removing the rivals.
  static bool PlaysForThePrize(const Account& account, const Table& table) {
    return dynamic_cast<const Freezeout*>(&table) &&
           std::ranges::count(table.State().seats, account.nick, &TableState::Seat::name) > 0;
  }

  // A client quits on either word, but its connection does not depend on that.
  void Dismiss(Session& target, const QString& word) {
    target.Send(WRITE_PT_COMMAND(0, word));
    server_.Disconnect(target);
  }

  Server& server_;
  std::set<const Account*> ordered_out_;
  Timer wait_{server_.clock};
};

const bool kRegistered = Server::Register<Removal>();

}  // namespace
}  // namespace server
