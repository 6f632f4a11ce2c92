// Prints the figures of docs/performance.md, each beside its target. Arguments choose among the sections.

#include <unistd.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QProcess>
#include <cstdio>

#include "launch.h"
#include "platform/log.h"
#include "probes.h"

namespace {

constexpr char kProbeOption[] = "--probe";

// The keys are what RunProbe passes on the command line, so a name must be the same in both
// places.
const std::map<QString, QJsonObject (*)()> kProbes = {{"frames", Probe::FrameWork},
                                                      {"memory", Probe::TableMemory},
                                                      {"growth", Probe::Growth},
                                                      {"still", Probe::StillScreens}};

// The client's state lasts as long as its process, so this program starts itself anew for each probe.
QJsonObject RunProbe(const QString& name) {
  // The child writes its figures to standard output as JSON, while its errors go straight to this
  // program's own error stream.
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(QCoreApplication::applicationFilePath(), {kProbeOption, name});
  // Without -1 the wait would end after 30 seconds, and a probe may take longer.
  process.waitForFinished(-1);
  const QJsonObject figures = QJsonDocument::fromJson(process.readAll()).object();
  // A child that fails prints no figures, so an empty object stands for every kind of failure.
  if (figures.isEmpty()) throw std::runtime_error("The probe " + name.toStdString() + " failed");
  return figures;
}

// Left empty, it prints no limit and counts as met, which suits figures that are only for
// information.
struct Target {
  QString text;
  bool met = true;
};

Target AtMost(double figure, double limit) { return {QString("at most %1").arg(limit), figure <= limit}; }
Target AtLeast(double figure, double limit) { return {QString("at least %1").arg(limit), figure >= limit}; }

void Print(const QString& name, double figure, const Target& target, const QString& detail = {}) {
  std::printf("%-42s %7.3g  %-14s %-7s %s\n", qPrintable(name), figure, qPrintable(target.text),
              target.met ? "" : "MISSED", qPrintable(detail));
  // When the output goes to a pipe it is buffered, and a finished line would stay hidden while the
  // next section runs.
  std::fflush(stdout);
}

QString Against(double figure, double base, const QString& unit) {
  return QString("%1 against %2 %3").arg(figure, 0, 'f', 0).arg(base, 0, 'f', 0).arg(unit);
}

// For figures where less is better: 300 ms against 250 ms gives 1.2, which meets a limit of 1.5.
void PrintRatio(const QString& name, double figure, double base, const QString& unit, double limit) {
  Print(name, figure / base, AtMost(figure / base, limit), Against(figure, base, unit));
}

void ReportLaunch() {
  // MeasureLaunches reads paths from QCoreApplication, which main makes before any section runs.
  const auto [bare, client] = MeasureLaunches(15);
  PrintRatio("launch to first frame", client.seconds * 1e3, bare.seconds * 1e3, "ms", 1.5);
  Print("launch, processor time", client.processorSeconds / bare.processorSeconds, {},
        Against(client.processorSeconds * 1e3, bare.processorSeconds * 1e3, "ms"));
}

void ReportMemory() {
  // The client's peak comes from a process of its own that has played at the table, the bare
  // window's from the median of three launches.
  PrintRatio("peak memory at a full table", RunProbe("memory")["peak"].toDouble(),
             MeasureLaunches(3).bare.peakMegabytes, "MB", 1.5);
}

void ReportGrowth() {
  const QJsonObject growth = RunProbe("growth");
  // Both snapshots hold the same keys, so one key finds the figure and its base. The limit of 1.05
  // allows 5% growth.
  const auto print = [&](const QString& name, const QString& key, const QString& unit) {
    PrintRatio("after 1,000 hands: " + name, growth["after"][key].toDouble(),
               growth["before"][key].toDouble(), unit, 1.05);
  };
  print("resident memory", "resident", "MB");
  print("heap in use", "heap", "MB");
  print("live objects", "objects", "objects");
}

void ReportStillScreens() {
  const QJsonObject frames = RunProbe("still");
  // keys() is sorted, so the screens print in that order and not in the order they were visited.
  for (const QString& screen : frames.keys()) {
    const double drawn = frames[screen].toDouble();
    Print("frames drawn while still: " + screen, drawn, {"none", drawn == 0}, "in 3 s");
  }
}

void ReportDecoding() {
  const QJsonObject seconds = Probe::Decoding();
  const double ours = seconds["packet"].toDouble();
  const double theirs = seconds["qjson"].toDouble();
  // Theirs is divided by ours, so that more is better: 900 us against 300 us gives 3, which just
  // meets the target.
  Print("decoding, times as fast as QJsonDocument", theirs / ours, AtLeast(theirs / ours, 3),
        Against(ours * 1e6, theirs * 1e6, "us a hand"));
}

void ReportFrameWork() {
  const QJsonObject shares = RunProbe("frames");
  const double p99 = shares["p99"].toDouble();
  Print("share of a frame: median", shares["median"].toDouble(), {});
  // An eighth of a 60 Hz frame is about 2.1 ms.
  Print("share of a frame: 99th percentile", p99, AtMost(p99, 0.125));
  Print("share of a frame: worst", shares["worst"].toDouble(), {});
}

// The sections run in this order, whatever the order of the arguments.
const QList<std::pair<QString, void (*)()>> kSections = {
    {"launch", ReportLaunch},     {"memory", ReportMemory},    {"still", ReportStillScreens},
    {"decoding", ReportDecoding}, {"frames", ReportFrameWork}, {"growth", ReportGrowth}};

void Report(const QStringList& chosen) {
  QStringList known;
  for (const auto& [name, report] : kSections) known << name;
  // All names are checked before anything runs, so a mistyped one does not surface only after long
  // measurements.
  for (const QString& name : chosen) {
    if (!known.contains(name)) throw std::runtime_error("The sections are " + known.join(", ").toStdString());
  }
  for (const auto& [name, report] : kSections) {
    if (chosen.isEmpty() || chosen.contains(name)) report();
  }
}

[[noreturn]] void RestartUnderXvfb(int argc, char** argv) {
  std::vector<const char*> command = {"xvfb-run", "-a", "-s", "-screen 0 1920x1080x24"};
  // The extra one copies the null pointer that ends argv, which execvp needs to find the end of
  // the list.
  command.insert(command.end(), argv, argv + argc + 1);
  // On success this process becomes xvfb-run, which starts the program again with DISPLAY set. The
  // next line is reached only on failure.
  execvp(command[0], const_cast<char**>(command.data()));
  throw std::runtime_error("There is neither a display nor xvfb-run");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) RestartUnderXvfb(argc, argv);
    // Set before any Qt application object exists, and inherited by the probes and the launched
    // programs, so that all of them draw on the X display.
    qputenv("QT_QPA_PLATFORM", "xcb");
    const QStringList arguments(argv + 1, argv + argc);
    if (arguments.value(0) == kProbeOption) {
      Log::SetQuiet(true);
      // An unknown or absent name makes at() throw, and the handler below turns that into exit
      // code 1 with no figures printed.
      std::puts(QJsonDocument(kProbes.at(arguments.value(1))()).toJson());
    } else {
      const QCoreApplication qt(argc, argv);
      Report(arguments);
    }
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return 1;
  }
}
