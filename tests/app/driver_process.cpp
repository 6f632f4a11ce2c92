/*
 * Runs a second client as a child process and talks to it in lines of JSON. Try writes one command
 * and waits for one line in reply, so commands and answers stay in step; Do adds the demand that
 * the answer is "ok". Standard error is gathered apart from the answers, for Log.
 */
#include "app/driver_process.h"

#include <sys/prctl.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QTimer>
#include <csignal>

#include "driver/driver.h"
#include "driver/local_server.h"

namespace {

using namespace std::chrono_literals;

// Only a process that hangs takes this long.
constexpr auto kPatience = 60s;
// How often a wait looks at the clock when nothing happens.
constexpr auto kWakeUp = 200ms;

}  // namespace

DriverProcess::DriverProcess(const Driver& host, const QStringList& options) {
  QObject::connect(&process_, &QProcess::readyReadStandardError,
                   [this] { log_ += process_.readAllStandardError(); });
  // Runs in the child before the program starts. Linux then kills the client when the thread that
  // started it dies, so a crashed test leaves none behind.
  process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
  process_.start(QCoreApplication::applicationDirPath() + "/cardroom-driver",
                 LocalServer::ClientOptions(host.Server()) + options + QStringList{"--lockstep"});
  if (!process_.waitForStarted()) throw DriverError("cardroom-driver does not start");
}

DriverProcess::~DriverProcess() {
  // The end of its input tells the client to quit; it is killed if it has not ended within
  // QProcess's default 30 seconds.
  process_.closeWriteChannel();
  if (!process_.waitForFinished()) process_.kill();
}

QJsonObject DriverProcess::Try(const QJsonObject& command) {
  process_.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
  QTimer wakeUp;
  // processEvents sleeps until something happens, so without this timer a silent client would keep
  // the loop from looking at its deadline.
  wakeUp.start(kWakeUp);
  for (const QDeadlineTimer deadline(kPatience); !process_.canReadLine();) {
    if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) {
      throw DriverError("the second client does not answer " + QJsonDocument(command).toJson());
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return QJsonDocument::fromJson(process_.readLine()).object();
}

QJsonObject DriverProcess::Do(const QJsonObject& command) {
  QJsonObject answer = Try(command);
  // Try hands a refusal back as an answer, while here it ends the caller's step.
  if (!answer["ok"].toBool()) throw DriverError("the second client: " + answer["error"].toString());
  return answer;
}

QStringList DriverProcess::Log() {
  // Takes in what has arrived but has not yet been signalled through the event loop.
  log_ += process_.readAllStandardError();
  return QString::fromUtf8(log_).split('\n', Qt::SkipEmptyParts);
}
