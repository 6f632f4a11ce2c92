#pragma once

#include "holdem/table/dealer_ctrl.h"
#include "link/channels.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "support/scene_test.h"

// A six-seat table of which the server knows nothing, so that the test says all that happens there. The user
// holds seat 2 and "ann" seat 4.
class ScriptedTable : public SceneTest {
 protected:
  static constexpr int kOwnSeat = 2;
  static constexpr int kAnnsSeat = 4;

  // `arrange` changes the terms of the room.
  void OpenTable(const std::function<void(GameSlot&)>& arrange = [](GameSlot&) {}) {
    if (!driver) SignIn();
    Step(0.1);
    GameSlot& room = MainSlot();
    room.GameReset();
    room.sitCount = 6;
    room.slot = kOwnSeat;
    room.sBlind = 500;
    room.enti = 0;
    room.minValue = 40'000;
    room.maxValue = 200'000;
    arrange(room);
    SceneMgr::Instance()->SetScene(kTableScene);
    Step(1.2);
    Receive(WRITE_PT_GAME_ADDPLAYER(kOwnSeat, MyInfo::Instance()->userNick, 150'000, 0, 0));
    Receive(WRITE_PT_GAME_ADDPLAYER(kAnnsSeat, "ann", 90'000, 1, 0));
    Sent();
  }

  // The ids of what has been sent since the last time of asking.
  QList<int> SentIds() {
    QList<int> ids;
    for (const QString& text : Sent()) ids.append(Packet(text).Id());
    return ids;
  }

  [[nodiscard]] bool ReachesLobby(double seconds) {
    return StepUntil([] { return Scene() == kLobbyScene; }, seconds);
  }
};
