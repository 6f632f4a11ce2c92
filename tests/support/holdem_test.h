#pragma once

#include "driver/table_visit.h"
#include "holdem/table/game_ctrl.h"
#include "link/channels.h"
#include "shell/state/game_slot.h"
#include "support/scene_test.h"

// A test at the hold'em table: either in a room of the local server, or at a table that the test deals
// itself.
class HoldemTest : public SceneTest {
 protected:
  // Signs in unless that is done, and watches the room. TakeSeat then plays in it.
  void EnterRoom(int room, const QStringList& options = {});
  void TakeSeat() { TableVisit::TakeSeat(*driver); }
  // Checks and calls until `done` holds; false when it does not within `seconds`.
  [[nodiscard]] bool PlayUntil(const std::function<bool()>& done, double seconds = 300);

  // Signs in unless that is done, and shows a full table that the server knows nothing of: it hears only
  // Receive. The user has server seat `kOwnSeat`, everybody 10,000 chips, and the small blind is 50.
  void OpenTable(int seats = 6, HoldemType game = HoldemType::Normal, const QStringList& options = {});
  // Starts a hand for every seat of such a table and runs until the user's cards lie open.
  void Deal(const QList<short>& ownCards = {12, 40});

  static constexpr int kOwnSeat = 2;
  static DealerCtrl& Dealer() { return *FindComponent<DealerCtrl>(); }
  static BettingPanel& Panel() { return *FindComponent<BettingPanel>(); }
  static PlayerCtrl& Seat(int serverSeat) {
    return *Dealer().playerCtrl.at(MainSlot().GetRealSlot(serverSeat));
  }
  // The numbers of the faces that can be seen below `object`, in order.
  static QList<int> FacesIn(const SceneObject& object);
};
