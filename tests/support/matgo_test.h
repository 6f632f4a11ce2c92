#pragma once

#include "matgo/rules/referee.h"
#include "support/lobby_test.h"

namespace Matgo {

class KTableCtrl;

// Opens the real Matgo table and plays at it as a user would.
class TableTest : public LobbyTest {
 protected:
  enum class Player { Clicks, Sleeps };

  // In direct test mode.
  void OpenOffline(const QStringList& options = {});
  // As if a room had been joined at that server seat, with the test as the server.
  void OpenScripted(int serverSeat = 0);
  // Signs in, unless that has been done, and joins the local server's first room.
  void OpenOnline(const QStringList& options = {});

  // Plays until the result window opens, comparing the table with the rules whenever a card is awaited.
  void PlayGame(const Referee& rules, Player player);
  void ExpectTableShows(const GameState& game) const;

  const Referee& OfflineRules() const;
  const Referee& OnlineRules() const;
  static KTableCtrl& Table();
  // By screen seat.
  static QList<int> Hand(int seat);
  static QList<int> Pile(int seat, EatPae pae);
  static QList<int> FloorSlot(int slot);

  int turnsCompared = 0;

 private:
  void ClickWhatIsAsked();
};

}  // namespace Matgo
