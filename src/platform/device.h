#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QStringList>
#include <functional>

// The machine and the process that the client runs in.
namespace Device {
Q_NAMESPACE
QML_ELEMENT

// A setting rather than a build switch, so that every path runs everywhere.
enum class Kind { Phone, Desktop, Browser };
Q_ENUM_NS(Kind)

Kind GetKind();
void SetKind(Kind kind);
inline bool IsPhone() { return GetKind() == Kind::Phone; }
inline bool IsDesktop() { return GetKind() == Kind::Desktop; }
inline bool IsBrowser() { return GetKind() == Kind::Browser; }

// The program's path, then the command line without the options that the platform has taken.
QStringList Arguments();
void SetArguments(const QStringList& arguments);

QString ApplicationVersion();
// The same on every run on this machine.
QString UniqueId();
QString RandomId();

// Opens an http or https address in the system browser. Any other address is refused.
bool OpenUrl(const QString& url);
void ReplaceBrowser(std::function<void(const QString& url)> browser);

void Quit();

}  // namespace Device
