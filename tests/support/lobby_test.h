#pragma once

#include "support/scene_test.h"

// A scene test that goes through the lobby as a user does.
class LobbyTest : public SceneTest {
 protected:
  // Signs in and waits until the first room list can be clicked.
  void EnterLobby(const QString& id = "demo", const QStringList& options = {});
  // Clicks a room of the hold'em list, or with `matgo` of the Matgo list, which both count from 200.
  void ClickRoom(int room, bool matgo = false);
  // Clicks the room and waits until the buy-in window is open.
  void OpenBuyin(int room, bool matgo = false);
  // Goes on from there with the highest amount, and steps until the table is shown. Signs in first if need
  // be.
  void JoinRoom(int room, bool matgo = false);
};
