/*
 * Walks through the lobby by clicks, from signing in to sitting at a table. Each helper calls the
 * one before it, and fixed steps let curtains and windows finish moving before the next click.
 */
#include "support/lobby_test.h"

#include "lobby/rooms/room_list_window.h"
#include "shell/scenes/scene_mgr.h"

namespace {

// Long enough for a curtain to lift and for a window to slide in and be filled.
constexpr double kCurtainSeconds = 1.2;
constexpr double kSlideSeconds = 0.3;

}  // namespace

void LobbyTest::EnterLobby(const QString& id, const QStringList& options) {
  SignIn(id, options);
  Step(kCurtainSeconds);
}

void LobbyTest::ClickRoom(int room, bool matgo) {
  const QString list = matgo ? "WindowMatgo" : "WindowHoldem";
  if (!Visible(list + "/Panel")) {
    Click(matgo ? "LobbyMain/Selector/Matgo" : "LobbyMain/Selector/Holdem");
    Step(kSlideSeconds);
  }
  // Rows count from 0, so room 203 is row 3.
  Click(QString("%1.root/%2/Enter").arg(list).arg(room - RoomListWindow::kRoomStart));
}

void LobbyTest::OpenBuyin(int room, bool matgo) {
  ClickRoom(room, matgo);
  ASSERT_TRUE(StepUntil([this] { return Visible("WindowBuyin/Panel"); }, 2)) << TakeAlert().toStdString();
  Step(kSlideSeconds);
}

void LobbyTest::JoinRoom(int room, bool matgo) {
  if (!driver || Scene() == kStartScene) EnterLobby();
  // A fatal failure only leaves the function it occurs in, so without this wrapper the clicks
  // would go on without a window.
  ASSERT_NO_FATAL_FAILURE(OpenBuyin(room, matgo));
  Click("WindowBuyin/Panel/Max");
  Click("WindowBuyin/Panel/OK");
  ASSERT_TRUE(StepUntil([] { return Scene() == kTableScene; }, 5)) << TakeAlert().toStdString();
}
