#pragma once

#include <QJsonObject>
#include <QProcess>

class Driver;

// A second client: cardroom-driver in a process of its own, against the local server of `host`, on the line
// protocol and with --lockstep. While it works this process handles its events, so that the server answers.
// Whoever steps it should do so in Driver::RunAlongside, so that both clients keep to the server's clock.
class DriverProcess {
 public:
  DriverProcess(const Driver& host, const QStringList& options);
  ~DriverProcess();
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  // The answer, failed or not. Throws DriverError when the process does not answer.
  QJsonObject Try(const QJsonObject& command);
  // Throws DriverError when the command fails too.
  QJsonObject Do(const QJsonObject& command);

  // What it has logged so far.
  QStringList Log();

 private:
  QProcess process_;
  QByteArray log_;
};
