/*
 * Runs the driver as a console process that keeps one Driver for all commands, so each command
 * sees the state left by those before it.
 */
#include <QJsonDocument>
#include <iostream>

#include "driver/driver.h"
#include "platform/log.h"
#include "platform/settings.h"

// Reads one JSON command a line and answers one JSON line.
int main(int argc, char** argv) {
  try {
    const QStringList arguments(argv + 1, argv + argc);
    if (CommandLine(arguments, Driver::Options()).HelpWanted()) {
      std::cout << Driver::Usage().toStdString();
      return EXIT_SUCCESS;
    }
    Driver driver(arguments);
    for (std::string line; std::getline(std::cin, line);) {
      const QByteArray text = QByteArray::fromStdString(line).trimmed();
      if (text.isEmpty()) continue;
      // Text that is not a JSON object becomes an empty object here and still gets its answer
      // line.
      const QJsonObject answer = driver.Execute(QJsonDocument::fromJson(text).object());
      // The flush lets a caller on a pipe read this answer before it sends the next command.
      std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    }
  } catch (const SettingsError& error) {
    Log::Error(error.what());
    return 2;
  }
}
