#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "platform/component.h"

// Runs the real client through the driver. A QML warning or an error line that the test does not expect fails
// it, and a failed test leaves a screenshot in the build folder's failures/.
class SceneTest : public testing::Test {
 protected:
  // Takes the driver's options.
  void Launch(const QStringList& options = {});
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
  static int Scene();
  // The text of the open alert, which this closes; empty when none is open.
  QString TakeAlert();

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
