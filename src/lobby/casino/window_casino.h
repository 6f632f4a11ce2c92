#pragma once

#include "lobby/casino/casino_gateway.h"
#include "lobby/main/window_base.h"

// The lobby's window of casino games. Every opening prepares the casino account anew.
class WindowCasino : public WindowBase {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(loadingPanel)
  bool success = false;

  using WindowBase::WindowOpen;
  void WindowOpen() override;
  void WindowClose() override;
  Q_INVOKABLE void PressJoinGame(const QString& gamename);

 protected:
  void OnApplicationFocus(bool focused) override { gateway_.NoteFocus(focused); }

 private:
  Routine InitGame();

  CasinoGateway gateway_{"top_games"};
  RoutineHandle preparing_;
};

// A main screen of casino games with hold'em as one of them, for builds that lead with the casino.
class CasinoMain : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Whether this build has the screen.
  LIVE_FIELD(bool, inUse)
  // Shown exactly while `holdemPanel` is hidden.
  OBJECT_FIELD(mainPanel)
  OBJECT_FIELD(holdemPanel)
  FIELD(bool, success, true)

  Q_INVOKABLE void PressJoinGame(const QString& gamename);

 protected:
  void Update() override { mainPanel.SetActive(!holdemPanel.IsActive()); }
  void OnApplicationFocus(bool focused) override { gateway_.NoteFocus(focused); }

 private:
  CasinoGateway gateway_{"rng"};
};
