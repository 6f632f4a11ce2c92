/*
 * Reads a process's memory figures from its /proc status text and its processor time from its CPU
 * clock, so the process must still exist when it is asked about.
 */
#include "process_usage.h"

#include <QFile>
#include <QRegularExpression>
#include <ctime>

namespace Usage {
namespace {

// Linux gives these fields in kB, so 204800 becomes 200. An absent file or field leaves the
// capture empty and gives 0.
double StatusMegabytes(qint64 process, const QString& field) {
  QFile status(QString("/proc/%1/status").arg(process));
  status.open(QIODevice::ReadOnly);
  const QRegularExpression kilobytes(field + R"(:\s*(\d+))");
  return kilobytes.match(QString::fromUtf8(status.readAll())).captured(1).toDouble() / 1024;
}

}  // namespace

double ResidentMegabytes(qint64 process) { return StatusMegabytes(process, "VmRSS"); }

double PeakMegabytes(qint64 process) { return StatusMegabytes(process, "VmHWM"); }

double ProcessorSeconds(qint64 process) {
  clockid_t clock{};
  timespec used{};
  // If the clock cannot be had, `used` stays zero and so does the result.
  if (clock_getcpuclockid(static_cast<pid_t>(process), &clock) == 0) clock_gettime(clock, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

}  // namespace Usage
