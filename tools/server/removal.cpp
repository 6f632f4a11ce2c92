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
    if (command == "force_out") Dismiss(*target, "force_exit");
    if (command == "lobby_out" && !target->room) Dismiss(*target, "lobby_exit");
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
};

const bool kRegistered = Server::Register<Removal>();

}  // namespace
}  // namespace server
