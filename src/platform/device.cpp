#include "platform/device.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QUuid>

#include "platform/log.h"
#include "platform/stage.h"

namespace Device {
namespace {

Kind currentKind = Kind::Desktop;
QStringList commandLine;
std::function<void(const QString&)> openInBrowser = [](const QString& url) {
  QDesktopServices::openUrl(QUrl(url));
};

}  // namespace

Kind GetKind() { return currentKind; }
void SetKind(Kind kind) { currentKind = kind; }

QStringList Arguments() { return commandLine; }
void SetArguments(const QStringList& arguments) { commandLine = arguments; }

QString ApplicationVersion() { return QCoreApplication::applicationVersion(); }

QString UniqueId() {
  // A digest, so that the machine's own identifier never leaves it.
  const QByteArray machine = "Cardroom" + QSysInfo::machineUniqueId() + QSysInfo::machineHostName().toUtf8();
  return QCryptographicHash::hash(machine, QCryptographicHash::Md5).toHex();
}

QString RandomId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

bool OpenUrl(const QString& url) {
  const QUrl address(url);
  if (address.host().isEmpty() || (address.scheme() != "http" && address.scheme() != "https")) {
    Log::Warning("Refused to open an address that is not a web link");
    return false;
  }
  openInBrowser(url);
  return true;
}

void ReplaceBrowser(std::function<void(const QString&)> browser) { openInBrowser = std::move(browser); }

void Quit() { Stage::Instance().Quit(); }

}  // namespace Device
