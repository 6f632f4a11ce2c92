// The probes that run the client, against the local server in the same process.

#include <QtCore/private/qhooks_p.h>
#include <malloc.h>

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStyleHints>
#include <QThread>
#include <atomic>

#include "driver/driver.h"
#include "driver/table_visit.h"
#include "holdem/menu/main_menu.h"
#include "holdem/table/dealer_ctrl.h"
#include "lobby/login/lobby_global_window.h"
#include "lobby/news/window_popup_img.h"
#include "platform/stage.h"
#include "probes.h"
#include "process_usage.h"
#include "server/cash_rooms.h"
#include "server/holdem/hand_log.h"
#include "server/server.h"
#include "shell/scenes/scene_mgr.h"

namespace {

constexpr int kFullRoom = 201;
constexpr double kSettleSeconds = 3;
constexpr double kLongestWaitSeconds = 600;
// A 60 Hz frame twelve times over, so that a long run of hands needs far fewer frames.
constexpr double kLongFrameSeconds = 0.2;

// Atomic because QObjects may be made and destroyed on several threads.
std::atomic<int> liveObjects = 0;

// Must run before the client is made. An object made earlier is not counted, yet its end would
// still lower the count. The plus turns each lambda into a plain function pointer, which can be
// cast to the integer that Qt's hook table holds.
void CountObjects() {
  qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(+[](QObject*) { ++liveObjects; });
  qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(+[](QObject*) { --liveObjects; });
}

bool IsInLobby() { return SceneMgr::Instance()->CurrentScene() == kLobbyScene; }

// The account "demo", who checks or calls whenever asked.
class Visitor {
 public:
  void SignIn() {
    PlayUntil([this] { return FindsActive("LobbyLogin.idField"); });
    WindowPopupImg::opened = true;
    driver.Resolve("LobbyLogin.idField").SetText("demo");
    driver.Resolve("LobbyLogin.passField").SetText("demo1234");
    driver.Call("LobbyLogin.PressLogin");
    AwaitLobby();
  }

  // The second after each click gives the next target time to appear.
  void ClickThrough(const QStringList& targets) {
    for (const QString& target : targets) {
      driver.Click(target);
      driver.Step(1);
    }
  }

  // Sits down at the full table first, if need be, and again after losing the whole stack.
  void PlayHand(const std::function<void()>& afterFrame = {}) {
    if (!FindComponent<DealerCtrl>()) SitDown();
    // Becomes null when the dealer is destroyed, for instance on losing the seat, and that ends
    // both waits below.
    const QPointer<DealerCtrl> dealer = FindComponent<DealerCtrl>();
    // The first wait lasts while gameResult is 0 and the second while it is 1, so together they
    // follow the hand to its end. Joining when it is already 1 passes the first at once.
    for (const int gameResult : {0, 1}) {
      PlayUntil([&] { return !dealer || dealer->gameResult != gameResult; }, afterFrame);
    }
  }

  void LeaveTable() {
    // Without a menu there is no table to leave, and only the wait for the lobby remains.
    if (MainMenu* const menu = FindComponent<MainMenu>()) menu->PressExit(true);
    AwaitLobby();
  }

  void DrawFrame() {
    driver.SetDrawing(true);
    driver.SetDrawing(false);
  }

  Driver driver{{"--local", "--seed", "1"}};

 private:
  bool FindsActive(const QString& ref) const { return driver.Resolve(ref).IsActiveInHierarchy(); }

  void PlayUntil(const std::function<bool()>& done, const std::function<void()>& afterFrame = {}) {
    // The limit starts anew with each call, so it bounds one wait and not a whole probe. `done` is
    // tested before each frame, so a condition that already holds plays none.
    for (const double latest = Clock::Now() + kLongestWaitSeconds; !done();) {
      if (Clock::Now() > latest) throw DriverError("The game does not go on");
      // An open alert would hold up the play, so it is confirmed before the next frame.
      if (FindsActive("GAlertBox/Panel")) driver.Call("GAlertBox.PressOK");
      TableVisit::PlayFrame(driver);
      if (afterFrame) afterFrame();
    }
  }

  void AwaitLobby() {
    PlayUntil(IsInLobby);
    driver.Step(kSettleSeconds);
  }

  void SitDown() {
    constexpr int kPocketMoney = 5'000'000;
    AwaitLobby();
    // Set before entering the room, so that every sitting starts from the same sum, whatever the
    // last one lost.
    driver.Server().accounts.FindById("demo")->money = kPocketMoney;
    TableVisit::Enter(driver, kFullRoom);
    TableVisit::TakeSeat(driver);
  }
};

// In the lobby, so that no hand in progress counts, and without what the server and the driver have noted.
QJsonObject Holdings(Visitor& visitor) {
  server::Server& server = visitor.driver.Server();
  server.Get<server::HandLog>() = server::HandLog(server);
  // Only a server inside a test keeps these; the one that a user runs on its own keeps none.
  server.messages = {};
  server.page_requests = {};
  visitor.driver.TakeSent();
  visitor.driver.playedClips = {};
  // The graphics driver lets go of the table's buffers some frames late.
  constexpr int kFlushingFrames = 10;
  for (int frame = 0; frame < kFlushingFrames; ++frame) visitor.DrawFrame();
  // Objects that scripts no longer reach would otherwise count or not, depending on when the
  // engine last collected.
  Stage::Instance().Engine().collectGarbage();
  visitor.driver.StepFrame();
  const struct mallinfo2 heap = mallinfo2();
  return {{"resident", Usage::ResidentMegabytes(QCoreApplication::applicationPid())},
          {"heap", static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024)},
          {"objects", liveObjects.load()}};
}

// Runs at about the speed of the real clock, which paces Qt's drawing.
int FramesWhileStill(Driver& driver) {
  constexpr int kCatchUpFrames = 10;
  constexpr int kWatchedFrames = 180;
  const auto run = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      driver.StepFrame();
      QThread::usleep(static_cast<int>(Driver::kFrameSeconds * 1e6));
    }
  };
  // Lets the movements of opening the screen finish before anything is counted.
  driver.Step(kSettleSeconds);

  int drawn = 0;
  // The connection ends with this object, also when an exception is thrown. It is declared after
  // `drawn` and so destroyed before it, and the lambda cannot outlive its counter.
  const QObject watch;
  QObject::connect(&Stage::Instance().Window(), &QQuickWindow::frameSwapped, &watch, [&] { ++drawn; });
  driver.SetDrawing(true);
  run(kCatchUpFrames);
  // Reads the count and sets it back to zero for the watched frames. Had nothing been drawn so
  // far, the zero hoped for below would prove nothing.
  if (std::exchange(drawn, 0) == 0) throw DriverError("The window does not draw at all");
  // 180 frames at 60 Hz are the 3 seconds named in the printed line.
  run(kWatchedFrames);
  driver.SetDrawing(false);
  return drawn;
}

// Tries the room numbers upward from 200 and stops at the first number without a room. Rooms with
// a password are passed over.
int EmptyPokerRoom(Driver& driver) {
  const server::CashRooms& rooms = driver.Server().Get<server::CashRooms>();
  for (int number = kFullRoom - 1; const server::CashRoom* room = rooms.Find(number); ++number) {
    if (room->SeatedCount() == 0 && !room->Terms().password) return number;
  }
  throw DriverError("No room is empty");
}

}  // namespace

QJsonObject Probe::FrameWork() {
  constexpr int kHands = 20;
  Visitor visitor;
  visitor.SignIn();
  // One share for each frame played, sorted below to pick by rank: of 2,000 frames, the 99th
  // percentile is index 1980.
  std::vector<double> shares;
  for (int hand = 0; hand < kHands; ++hand) {
    visitor.PlayHand([&] { shares.push_back(visitor.driver.FrameWork() / Driver::kFrameSeconds); });
  }
  std::ranges::sort(shares);
  return {{"median", shares[shares.size() / 2]},
          {"p99", shares[shares.size() * 99 / 100]},
          {"worst", shares.back()}};
}

QJsonObject Probe::TableMemory() {
  constexpr int kHands = 2;
  constexpr int kFramesPerDrawing = 120;
  Visitor visitor;
  visitor.driver.Step(kSettleSeconds);
  // Each screen is drawn at least once, as what the graphics need for it is part of the peak.
  visitor.DrawFrame();
  visitor.SignIn();
  visitor.DrawFrame();
  for (int hand = 0; hand < kHands; ++hand) {
    visitor.PlayHand([&] {
      // Most frames go undrawn. One in 120, about every two seconds of play at 60 Hz, is enough to
      // bring in what the table shows.
      if (Clock::Frame() % kFramesPerDrawing == 0) visitor.DrawFrame();
    });
  }
  // The system keeps the highest value by itself, so one reading at the end covers the whole run.
  return {{"peak", Usage::PeakMegabytes(QCoreApplication::applicationPid())}};
}

QJsonObject Probe::Growth() {
  constexpr int kFirstHands = 50;
  constexpr int kTrips = 50;
  constexpr int kHandsPerTrip = 19;
  CountObjects();
  Visitor visitor;
  visitor.SignIn();
  visitor.driver.SetFrameSeconds(kLongFrameSeconds);
  const auto trip = [&](int hands) {
    visitor.DrawFrame();
    for (int hand = 0; hand < hands; ++hand) {
      visitor.PlayHand();
      // A trip of 50 hands draws after hands 0, 19 and 38, one of 19 only after the first.
      if (hand % kHandsPerTrip == 0) visitor.DrawFrame();
    }
    visitor.LeaveTable();
  };

  // These hands fill whatever is made on first use and then kept, so that it counts in both
  // snapshots and not as growth. The trips after them add 50 × 19 = 950 hands, which makes 1,000
  // in all.
  trip(kFirstHands);
  const QJsonObject before = Holdings(visitor);
  for (int made = 0; made < kTrips; ++made) trip(kHandsPerTrip);
  return {{"before", before}, {"after", Holdings(visitor)}};
}

QJsonObject Probe::StillScreens() {
  Visitor visitor;
  Driver& driver = visitor.driver;
  QJsonObject frames;
  // A blinking cursor and a running notice do move.
  QGuiApplication::styleHints()->setCursorFlashTime(0);
  frames["login"] = FramesWhileStill(driver);

  visitor.SignIn();
  LobbyGlobalWindow::noticeMsg.clear();
  frames["lobby"] = FramesWhileStill(driver);

  // At an empty table there are no other players whose moves would make the window draw.
  TableVisit::Enter(driver, EmptyPokerRoom(driver));
  frames["hold'em table"] = FramesWhileStill(driver);

  visitor.LeaveTable();
  visitor.ClickThrough({"LobbyMain/Selector/Matgo", "WindowMatgo.root/0/Enter", "WindowBuyin/Panel/Max",
                        "WindowBuyin/Panel/OK"});
  frames["Matgo table"] = FramesWhileStill(driver);
  // Had the clicks failed, the lobby would have been measured under this name, and it may well be
  // just as still.
  if (IsInLobby()) throw DriverError("The Matgo table did not open");
  return frames;
}
