#include "platform/clock.h"

namespace {

double now = 0;
float delta = 0;
qint64 frame = 0;
QDateTime manualLaunchTime;

qint64 MillisecondsSinceLaunch() { return qRound64(now * 1000); }

}  // namespace

double Clock::Now() { return now; }

qint64 Clock::Frame() { return frame; }

QDateTime Clock::LocalTime() {
  if (!manualLaunchTime.isValid()) return QDateTime::currentDateTime();
  return manualLaunchTime.addMSecs(MillisecondsSinceLaunch());
}

void Clock::Advance(double seconds) {
  now += seconds;
  delta = static_cast<float>(seconds);
  ++frame;
}

void Clock::SetLocalTime(const QDateTime& time) {
  manualLaunchTime = time.addMSecs(-MillisecondsSinceLaunch());
}

float DeltaTime() { return delta; }
