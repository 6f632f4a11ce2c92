#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "platform/component.h"
#include "protocol/packet.h"

// The folder of the test programs, beside the client's.
QString ProgramFolder();

// A phone's screen, from 4:3 to 20:9 either way up, with the longer Mongolian texts.
struct PhoneScreen {
  std::string name;
  QString window;
  QString orientation;

  QStringList Options() const;
};
inline void PrintTo(const PhoneScreen& screen, std::ostream* out) { *out << screen.name; }
extern const PhoneScreen kPhoneScreens[4];

// Runs the real client through the driver. A QML warning or an error line that the test does not expect fails
// it, and a failed test leaves a screenshot in the build folder's failures/.
class SceneTest : public testing::Test {
 protected:
  // Takes the driver's options.
  void Launch(const QStringList& options = {});
  // Launches with --local, unless already launched, and steps until the login window is open.
  void ReachLogin(const QStringList& options = {});
  // Goes on from there: signs in an account of config/server.json and steps until the lobby is shown.
  // The lobby's pop-up picture stays away.
  void SignIn(const QString& id = "demo", const QStringList& options = {});
  // The path of config/NAME.json.
  static QString Config(const QString& name);
  // Makes the object that `qml` describes, over the scene; the platform's and the shell's types are imported.
  SceneObject Build(const QByteArray& qml);

  void Step(double seconds) { driver->Step(seconds); }
  // Steps until `done` holds; false when it does not within `seconds`.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& done, double seconds = 30);

  void Click(const QString& ref) { driver->Click(ref); }
  void Type(const QString& ref, const QString& text) { driver->Type(ref, text); }
  SceneObject At(const QString& ref) const { return driver->Resolve(ref); }
  QString Text(const QString& ref) const { return At(ref).Text(); }
  bool Visible(const QString& ref) const { return At(ref).IsActiveInHierarchy(); }
  // Whether any visible text holds `part`.
  bool Shows(const QString& part) const;
  // Each visible, enabled button that is smaller than a fingertip or, unless a list scrolls it, lies beyond
  // the screen's edge.
  static QStringList UntouchableButtons();
  // Each visible item that is drawn after `object` and over a part of it, other than its own children.
  static QStringList DrawnOver(const SceneObject& object);
  static int Scene();
  // The text of the open alert, which this closes; empty when none is open.
  QString TakeAlert();

  // The server of --local; include "server/server.h" to use it.
  server::Server& Server() const { return driver->Server(); }
  // Hands the main channel a text and runs the frame that delivers it. This needs no server.
  void Receive(const QString& text);
  // What the client has sent since the last call of either, without the heartbeats; or only one kind of
  // message.
  QStringList Sent();
  QList<Packet> SentWithId(int id);

  // Error lines that hold `part` do not fail the test.
  void AllowError(const QString& part) { allowedErrors_.append(part); }

  void TearDown() override;

  std::unique_ptr<Driver> driver;
  // Every line logged so far.
  QStringList log;

 private:
  void NoteLine(const QString& text, LogType type);

  QObject hookContext_;
  QStringList allowedErrors_;
};
