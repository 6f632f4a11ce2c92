// Driver: starting the client and stepping its clock.
#include "driver/driver.h"

#include <QtQuick/private/qquickwindow_p.h>

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QThread>

#include "app/application.h"
#include "driver/local_server.h"
#include "link/web_socket_client_mgr.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/pending_work.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "platform/space/space.h"
#include "platform/web_socket.h"

// Puts QML's animations and timers on our clock.
class SteppedAnimations : public QAnimationDriver {
 public:
  // The total is rounded, not each frame, so errors do not add up: one frame of 1/60 s after the
  // start this reads 17 ms, after two it reads 33.
  qint64 elapsed() const override { return qRound64((Clock::Now() - startedAt_) * 1000); }

 protected:
  void start() override {
    startedAt_ = Clock::Now();
    QAnimationDriver::start();
  }

 private:
  double startedAt_ = 0;
};

namespace {

// Processor time of the calling thread, so sleeping and the work of other threads do not count.
double ThreadSeconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

constexpr QSize kDisplaySize(1920, 1080);

// Nobody watches, so frames are drawn only for a screenshot.
class NoDrawing : public QObject {
 public:
  // Returning true stops the event here, before the window sees it and draws.
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose;
  }
};

// Makes up for the exposure that NoDrawing has held back; the window draws at once.
void Expose(QQuickWindow& window) {
  QExposeEvent exposure(QRect({0, 0}, window.size()));
  // Calling event() directly goes past the event filters. The cast is needed because QObject
  // declares it public and the window does not.
  static_cast<QObject&>(window).event(&exposure);
}

const QString kSeed = "--seed";
const QString kHome = "--home";
const QString kLocal = "--local";
const QString kLockstep = "--lockstep";

// Those beside the client's.
QList<Option> OwnOptions() {
  return {{kSeed, "N", "deal with this seed (1 by default)"},
          {kHome, "DIR", "keep the preferences in DIR rather than in a fresh folder"},
          {kLocal, {}, "run the local server inside, on the same clock"},
          {kLockstep, {}, "keep in step with the server of another process's driver"}};
}

// Without the option the seed is 1. Text, a negative number or one too large for an unsigned
// throws.
unsigned ReadSeed(const CommandLine& options) {
  bool ok = false;
  const unsigned seed = options.Value(kSeed).value_or("1").toUInt(&ok);
  if (!ok) throw SettingsError(kSeed + " needs a whole number");
  return seed;
}

std::unique_ptr<QGuiApplication> StartQt() {
  // Qt reads these variables while the application object is made, so they are set first. A
  // platform chosen by the caller is kept, and the software renderer goes only with offscreen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") qputenv("QT_QUICK_BACKEND", "software");
  Application::PrepareProcess();
  // QGuiApplication keeps referring to argc and argv for as long as it lives, so they are static.
  static char name[] = "cardroom-driver";
  static char* argv[] = {name, nullptr};
  static int argc = 1;
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

QList<Option> Driver::Options() { return Application::Options() + OwnOptions(); }

QString Driver::Usage() {
  return Application::Usage("cardroom-driver", OwnOptions()) +
         "\nReads one JSON command a line and answers each with one JSON line.\n";
}

Driver::Driver(const QStringList& arguments)
    : qt_(StartQt()), animations_(std::make_unique<SteppedAnimations>()) {
  CommandLine options(arguments, Options());
  const unsigned seed = ReadSeed(options);
  // The seed, the clock, the animation driver and the replaced outputs are all in place before the
  // client is made, so its start already runs on them.
  Random::Seed(seed);
  const QString home = options.Value(kHome).value_or(freshHome_.path());
  Clock::SetLocalTime(QDateTime::currentDateTime());
  animations_->install();
  Screen::ReplaceDisplaySize(kDisplaySize);
  Audio::ReplaceOutput([this](const AudioClip& clip) { playedClips.append(clip); });
  Device::ReplaceBrowser([this](const QString& url) { openedUrls.append(url); });

  lockstep_ = options.Has(kLockstep);
  if (options.Has(kLocal)) {
    local_ = std::make_unique<LocalServer>(seed);
    // The options are read again because those that lead to the local server can be had only once
    // it exists.
    options = CommandLine(LocalServer::ClientOptions(local_->server) + arguments, Options());
  }
  client_ = std::make_unique<Application>(options, home);
  QQuickWindow& window = client_->stage.Window();
  SetDrawing(false);
  window.requestActivate();
  WatchChannels();
  QObject::connect(&client_->stage, &Stage::instantiated, &window, [this] { WatchChannels(); });
  Settle();
}

// Defined here, where the types behind the unique pointers are complete. client_ is declared last
// and so destroyed first, while the server, the animation driver and Qt still exist.
Driver::~Driver() = default;

void Driver::Step(double seconds) {
  // Rounds to whole frames but runs at least one: at 60 frames a second, 1 s gives 60 frames, 0.02
  // s gives 1 and 0 s also gives 1.
  for (qint64 frames = std::max<qint64>(qRound64(seconds / frameSeconds_), 1); frames > 0; --frames)
    StepFrame();
}

void Driver::StepFrame() {
  if (beforeFrame) beforeFrame();
  Settle();
  if (alongside_) alongside_(frameSeconds_);
  if (local_) {
    local_->server.clock.Advance(frameSeconds_);
    // What the server sends on its tick has to arrive before the client's frame starts, or the
    // frame that sees it would depend on thread timing.
    Settle();
  }
  const double started = ThreadSeconds();
  client_->stage.RunFrame(frameSeconds_);
  if (animations_->isRunning()) animations_->advance();
  // Taken before LayOut, so that the layout is not counted as the client's work.
  frameWork_ = ThreadSeconds() - started;
  LayOut();
}

void Driver::SetDrawing(bool on) {
  QQuickWindow& window = client_->stage.Window();
  // Deleting the old filter also takes it off the window, so switching off twice leaves one
  // filter, not two.
  noDrawing_.reset(on ? nullptr : new NoDrawing);
  if (on) {
    Expose(window);
  } else {
    window.installEventFilter(noDrawing_.get());
  }
}

// Alternates between waiting for pending work and asking whether messages are still under way,
// because delivering one can start more of the other. In lockstep the first question sends the
// pings and answers true, which forces one more round of waiting; the second answers false. With
// neither server the first answer is already false.
void Driver::Settle() {
  constexpr int kPollMicroseconds = 100;
  QCoreApplication::processEvents();
  // Nothing counts what a server of another process sends, so that is pinged for once.
  bool pinged = !lockstep_;
  const auto inFlight = [&] {
    if (local_) return local_->TrackFramesInFlight();
    if (std::exchange(pinged, true)) return false;
    Korvel::WebSocket::PingAll();
    return true;
  };
  do {
    while (PendingWork::Any()) {
      QThread::usleep(kPollMicroseconds);
      QCoreApplication::processEvents();
    }
  } while (inFlight());
  // processEvents() alone can leave objects given to deleteLater() alive, so they are deleted
  // here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Driver::WatchChannels() {
  constexpr char kWatched[] = "watchedByDriver";
  for (WebSocketClient* channel : FindComponents<WebSocketClient>(Among::All)) {
    // This runs again whenever the stage instantiates something. The mark keeps a channel from
    // being connected twice, which would list each of its texts twice in sent_.
    if (channel->property(kWatched).toBool()) continue;
    channel->setProperty(kWatched, true);
    QObject::connect(channel, &WebSocketClient::sent, [this](const QString& text) { sent_.append(text); });
  }
}

void Driver::Receive(const QString& text) {
  // What the server has already sent comes first.
  Settle();
  WebSocketClient& channel = WebSocketClientMgr::Instance()->GetWebClient(0);
  if (channel.IsIdle()) channel.ConnectToNobody();
  channel.readQue.Push(text);
}

server::Server& Driver::Server() const {
  if (!local_) throw DriverError("there is no server without --local");
  return local_->server;
}

// Qt polishes items as part of drawing a frame. With drawing held back, sizes and positions would
// stay stale unless it is done here.
void Driver::LayOut() { QQuickWindowPrivate::get(&client_->stage.Window())->polishItems(); }

void Driver::Shot(const QString& file) {
  QQuickWindow& window = client_->stage.Window();
  // OpenGL starts at the window's first exposure.
  if (Space::CanDraw() && !window.isSceneGraphInitialized()) Expose(window);
  // grabWindow() renders the picture itself, so this works while drawing is off.
  if (!window.grabWindow().save(file)) throw DriverError("cannot save " + file);
}
