#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>
#include <iostream>

#include "app/application.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "platform/settings.h"

namespace {

// After a stall the animations go on from where they were rather than jump.
constexpr double kLongestFrameSeconds = 1.0 / 3;
// A setting or an option is wrong.
constexpr int kRefusedExitCode = 2;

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

int Refuse(const SettingsError& error) {
  Log::Error(error.what());
  return kRefusedExitCode;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Read before Qt starts, so that neither the usage nor a mistaken option needs a display.
    if (CommandLine(QStringList(argv + 1, argv + argc), Application::Options()).HelpWanted()) {
      std::cout << Application::Usage("cardroom").toStdString();
      return EXIT_SUCCESS;
    }
  } catch (const SettingsError& error) {
    return Refuse(error);
  }

  Application::PrepareProcess();
  const QGuiApplication qt(argc, argv);
  try {
    // Without the options that Qt has taken for itself.
    Application client(CommandLine(QGuiApplication::arguments().mid(1), Application::Options()),
                       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return RunInRealTime(client.stage);
  } catch (const SettingsError& error) {
    return Refuse(error);
  }
}
