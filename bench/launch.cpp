/*
 * Times how long a program takes to show its first frame by running it as a child process and
 * watching its log. LaunchOnce takes one sample and then kills the child, while the child's
 * processor time and memory can still be read. MeasureLaunches alternates the two programs, so
 * that a slow spell of the machine touches both, and Median reduces each series to one Launch.
 */
#include "launch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "process_usage.h"

namespace {

// Qt logs this after it has swapped a frame, so neither program needs to know that it is being timed.
constexpr char kFrameLogRule[] = "qt.scenegraph.time.renderloop.debug=true";
constexpr char kFrameLine[] = "frame rendered in";

Launch LaunchOnce(const QString& program, const QStringList& arguments = {}) {
  // Every launch gets an empty data folder, which is deleted on return, so nothing saved by one
  // run changes the next.
  const QTemporaryDir home;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_LOGGING_RULES", kFrameLogRule);
  environment.insert("XDG_DATA_HOME", home.path());
  QProcess process;
  process.setProcessEnvironment(environment);
  // Qt logs to standard error by default, while readAll() below reads only standard output.
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setWorkingDirectory(QCoreApplication::applicationDirPath());

  QElapsedTimer stopwatch;
  stopwatch.start();
  process.start(QCoreApplication::applicationDirPath() + "/" + program, arguments);
  // The log is kept whole, since the awaited line may arrive split over two reads. The wait fails
  // when the child ends or stays silent for 30 seconds, the default limit.
  for (QByteArray log; !log.contains(kFrameLine); log += process.readAll()) {
    if (!process.waitForReadyRead()) throw std::runtime_error(program.toStdString() + " drew no frame");
  }
  // The stopwatch is read first, as members are initialised in order, so the two look-ups do not
  // add to the time.
  const Launch launch{.seconds = static_cast<double>(stopwatch.nsecsElapsed()) / 1e9,
                      .processorSeconds = Usage::ProcessorSeconds(process.processId()),
                      .peakMegabytes = Usage::PeakMegabytes(process.processId())};
  process.kill();
  process.waitForFinished();
  return launch;
}

// Each figure is sorted by itself, so the three may come from different launches. Of 15 launches
// it takes index 7, the eighth smallest. The list must not be empty.
Launch Median(std::vector<Launch> launches) {
  Launch median;
  for (const auto field : {&Launch::seconds, &Launch::processorSeconds, &Launch::peakMegabytes}) {
    std::ranges::sort(launches, {}, field);
    median.*field = launches[launches.size() / 2].*field;
  }
  return median;
}

}  // namespace

Launches MeasureLaunches(int rounds) {
  std::vector<Launch> bare;
  std::vector<Launch> client;
  for (int round = 0; round < rounds; ++round) {
    bare.push_back(LaunchOnce("cardroom-bare-window"));
    client.push_back(LaunchOnce("cardroom", {"--settings", "config/local.json"}));
  }
  return {Median(bare), Median(client)};
}
