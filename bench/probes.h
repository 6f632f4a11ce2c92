#pragma once

#include <QJsonObject>

// Each probe takes some measurements and gives them by name. Those that run the client need a process of
// their own, and throw DriverError when they do not get to what they measure.
namespace Probe {

QJsonObject Decoding();
QJsonObject FrameWork();
QJsonObject TableMemory();
QJsonObject Growth();
QJsonObject StillScreens();

}  // namespace Probe
