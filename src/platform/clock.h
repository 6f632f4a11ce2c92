#pragma once

#include <QDateTime>

// The one clock. It moves a frame at a time, in step with real time in the client and by hand in tests.
namespace Clock {

// Seconds of frames since launch.
double Now();
qint64 Frame();
// The calendar time.
QDateTime LocalTime();

void Advance(double seconds);
// From now on the calendar reads `time` and moves only with the frames.
void SetLocalTime(const QDateTime& time);

}  // namespace Clock

// The length of the current frame in seconds.
float DeltaTime();
