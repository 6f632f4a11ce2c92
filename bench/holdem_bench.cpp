// The client's own work in each frame of full nine-seat hands against the local server: dispatch, updates,
// routines, physics and animations, without drawing. The counters are shares of a 60 Hz frame; the aim for
// "p99" is under 1/8.

#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "driver/table_visit.h"
#include "holdem/table/dealer_ctrl.h"
#include "shell/scenes/scene_mgr.h"

namespace {

constexpr int kFullRoom = 201;
constexpr int kHands = 20;

// Calls everything down until the next hand begins.
void PlayHand(Driver& driver, std::vector<double>& shares) {
  const QPointer<DealerCtrl> dealer = FindComponent<DealerCtrl>();
  for (const int gameResult : {0, 1}) {
    while (dealer && dealer->gameResult == gameResult) {
      TableVisit::PlayFrame(driver);
      shares.push_back(driver.FrameWork() / Driver::kFrameSeconds);
    }
  }
}

void HoldemFrameWork(benchmark::State& state) {
  Log::SetQuiet(true);
  // The two plain arguments after the first sign in.
  Driver driver({"--local", "--seed", "1", "bench", "demo", "demo1234", "0", "0"});
  std::vector<double> shares;
  for ([[maybe_unused]] auto hand : state) {
    // At the start, and after losing the whole stack.
    if (!FindComponent<DealerCtrl>()) {
      while (SceneMgr::Instance()->CurrentScene() != kLobbyScene) driver.StepFrame();
      driver.Step(1);
      TableVisit::Enter(driver, kFullRoom);
      TableVisit::TakeSeat(driver);
    }
    PlayHand(driver, shares);
  }

  std::ranges::sort(shares);
  state.counters["frames"] = static_cast<double>(shares.size());
  state.counters["median"] = shares[shares.size() / 2];
  state.counters["p99"] = shares[shares.size() * 99 / 100];
  state.counters["worst"] = shares.back();
}
BENCHMARK(HoldemFrameWork)->Iterations(kHands)->Unit(benchmark::kMillisecond);

}  // namespace
