/*
 * Starts the local server from the command line and drives its clock. main reads the options and
 * turns a runtime_error from start-up into a message and exit code 1. Serve loads the settings,
 * listens, and then stays in the event loop, where a timer advances the server's clock.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "server/server.h"

namespace {

constexpr int kTickMilliseconds = 20;

int Serve(const QString& settings_file, quint16 port) {
  server::Settings settings = server::Settings::Load(settings_file);
  settings.keep_requests = false;
  server::Server server(std::move(settings));
  server.Listen(port);

  QElapsedTimer elapsed;
  elapsed.start();
  QTimer tick;
  // The clock gets the time really passed, not the nominal interval: a tick after 35 ms advances
  // it by 0.035 seconds, so late ticks do not make it lag.
  tick.callOnTimeout([&] { server.clock.Advance(elapsed.restart() / 1000.0); });
  tick.start(kTickMilliseconds);

  std::printf("Listening on %s and %s\n", qPrintable(server.SocketAddress()), qPrintable(server.WebRoot()));
  // Output to a pipe is buffered, and without the flush a waiting parent process might not see the
  // addresses while the server runs.
  std::fflush(stdout);
  return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);

  const QCommandLineOption settings("settings", "The settings file.", "FILE",
                                    server::Settings::DefaultPath());
  const QCommandLineOption port("port", "The loopback port; 0 takes any.", "PORT",
                                QString::number(server::Server::kDefaultPort));
  QCommandLineParser parser;
  parser.setApplicationDescription("Cardroom's local game server and web back end. Play money only.");
  parser.addHelpOption();
  parser.addOptions({settings, port});
  parser.process(application);

  try {
    bool valid = false;
    // Text that is no number and values above 65535 are refused here, while 0 passes.
    const quint16 number = parser.value(port).toUShort(&valid);
    if (!valid) throw std::runtime_error("bad value for --port");
    return Serve(parser.value(settings), number);
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "cardroom-server: %s\n", error.what());
    return 1;
  }
}
