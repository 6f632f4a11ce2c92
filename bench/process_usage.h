#pragma once

#include <QString>

// What a running process has used, as Linux tells it.
namespace Usage {

double ResidentMegabytes(qint64 process);
double PeakMegabytes(qint64 process);
// Of all its threads.
double ProcessorSeconds(qint64 process);

}  // namespace Usage
