#pragma once

#include <QEvent>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/command_line.h"
#include "platform/scene_object.h"

class Application;
class Component;
class LocalServer;
class QGuiApplication;
class SteppedAnimations;
namespace server {
class Server;
}

// A command that could not be carried out.
class DriverError : public std::runtime_error {
 public:
  explicit DriverError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// Runs the real scenes on the manual clock and works them as a user would. There is one to a process.
//
// It is headless unless QT_QPA_PLATFORM says otherwise; pictures of the 3D table need
// `xvfb-run -a env QT_QPA_PLATFORM=xcb`. A `ref` is "Class" or "Class.field", either followed by an optional
// "/child/path".
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  struct ShownText {
    QString path;
    QString text;
  };

  // The client's options and --seed N, --home DIR, --local and --lockstep.
  static QList<Option> Options();
  static QString Usage();

  // Takes Options() and the client's positional arguments. With --lockstep the server
  // is another process's, on that one's manual clock: each command ends, and each frame begins, only once
  // this client and the server have read all that the other sent. Throws SettingsError.
  explicit Driver(const QStringList& arguments);
  ~Driver();

  // Carries out one command of the line protocol and gives its answer.
  QJsonObject Execute(const QJsonObject& command);

  void Step(double seconds);
  void StepFrame();
  // Runs `frame` in each frame of this driver, before the local server's clock moves: another process's
  // driver of the same server, which takes a frame of the same length.
  void RunAlongside(std::function<void(double seconds)> frame) { alongside_ = std::move(frame); }
  // Longer frames get through hours of play sooner.
  void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }
  // While this is on the window draws whenever it has changed, as the client's does.
  void SetDrawing(bool on);
  // The processor time, in seconds, of the client's own share of the last frame: neither server nor drawing.
  double FrameWork() const { return frameWork_; }

  // Each of these throws DriverError.
  SceneObject Resolve(const QString& ref) const;
  // Scrolls the target into view first. Fails when it is hidden, disabled or covered.
  void Click(const QString& ref) { Click(Resolve(ref)); }
  void Click(const SceneObject& target, QPointF fraction = {0.5, 0.5});
  // Presses at one fraction of the target's size, y down, and lets go at another.
  void Drag(const SceneObject& target, QPointF from, QPointF to);
  // Turns the wheel over the target, positive away from the user; `{"scroll": REF, "notches": 3}`.
  void Scroll(const SceneObject& target, int notches);
  void Type(const QString& ref, const QString& text);
  // A key by its name: "F2", "Return", "Shift+A".
  void Key(const QString& name);
  QVariant Call(const QString& operation, const QVariantList& arguments = {});
  void Shot(const QString& file);

  // Queues a text on the main channel. A channel that has never been connected is opened for it, to nobody.
  void Receive(const QString& text);
  // What the client has sent, on any channel, since the last call.
  QStringList TakeSent() { return std::exchange(sent_, {}); }
  // The server of --local. Throws DriverError without that option.
  server::Server& Server() const;

  QList<ShownText> Texts() const;
  // "Pack/index" of a sprite that is in a pack, else the sprite itself.
  static QString SpriteName(const Sprite& sprite);

  // Runs before every frame. What it throws ends whatever a test was waiting for.
  std::function<void()> beforeFrame;

  // What the client has handed to the machine so far.
  QStringList playedClips;
  QStringList openedUrls;

 private:
  QJsonObject Answer(const QJsonObject& command);
  Component& Find(const QString& className) const;
  QPointF Reach(const SceneObject& target, QPointF fraction);
  void SendPointer(QEvent::Type type, QPointF at, Qt::MouseButtons held);
  void SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
  void WatchChannels();
  void Settle();
  void LayOut();

  double frameSeconds_ = kFrameSeconds;
  bool lockstep_ = false;
  std::function<void(double)> alongside_;
  double frameWork_ = 0;
  std::unique_ptr<QObject> noDrawing_;
  QTemporaryDir freshHome_;
  std::unique_ptr<QGuiApplication> qt_;
  std::unique_ptr<SteppedAnimations> animations_;
  std::unique_ptr<LocalServer> local_;
  QStringList sent_;
  std::unique_ptr<Application> client_;
};
