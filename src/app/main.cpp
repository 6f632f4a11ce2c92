#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>

#include "app/application.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "platform/settings.h"

namespace {

// After a stall the animations go on from where they were rather than jump.
constexpr double kLongestFrameSeconds = 1.0 / 3;

int RunInRealTime(Stage& stage) {
  QElapsedTimer stopwatch;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &stage, [&] {
    const double seconds = static_cast<double>(stopwatch.nsecsElapsed()) / 1e9;
    stopwatch.restart();
    stage.RunFrame(std::min(seconds, kLongestFrameSeconds));
  });
  stopwatch.start();
  timer.start(1000 / Screen::TargetFrameRate());
  return QGuiApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  Application::PrepareProcess();
  const QGuiApplication qt(argc, argv);
  try {
    Application client(QGuiApplication::arguments(),
                       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return RunInRealTime(client.stage);
  } catch (const SettingsError& error) {
    Log::Error(error.what());
    return 2;
  }
}
