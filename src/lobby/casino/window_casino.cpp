#include "lobby/casino/window_casino.h"

#include "shell/scenes/alert_box.h"

void WindowCasino::WindowOpen() {
  Panel().SetActive(true);
  success = false;
  preparing_.Stop();
  preparing_ = StartRoutine(InitGame());
}

void WindowCasino::WindowClose() {
  Panel().SetActive(false);
  loadingPanel.SetActive(false);
}

Routine WindowCasino::InitGame() {
  loadingPanel.SetActive(true);
  const CasinoGateway::Account account = co_await CasinoGateway::PrepareAccount();
  success = account == CasinoGateway::Account::Ready;
  if (success) loadingPanel.SetActive(false);
  if (account == CasinoGateway::Account::Unreachable) WindowClose();
}

void WindowCasino::PressJoinGame(const QString& gamename) {
  if (!success) return Alert("카지노 게임 초기화 중 입니다. 2초 후 다시 시도해 주세요.");
  StartRoutine(gateway_.IJoinGame(gamename));
}

void CasinoMain::PressJoinGame(const QString& gamename) {
  if (!success) return Alert("카지노 게임 초기화 중 입니다. 잠시 기다리신 후 시도해 주세요.");
  if (gamename == "Holdem") return holdemPanel.SetActive(true);
  StartRoutine(gateway_.IJoinGame(gamename));
}
