#pragma once

#include <QString>
#include <functional>

enum class LogType { Info, Warning, Error, Exception };

// The diagnostic log, on standard error. Never hand it a password, a code or an address that carries one.
namespace Log {

void Info(const QString& text);
void Warning(const QString& text);
// Something that should never happen. A line of this kind fails the test that caused it.
void Error(const QString& text);
// A failure that nobody handled; `where` stands in for a stack trace.
void Exception(const QString& text, const QString& where);

// The hook receives every line written on its context's thread, for as long as the context lives.
using Hook = std::function<void(const QString& text, const QString& stackTrace, LogType type)>;
void AddHook(QObject* context, Hook hook);

// Sends Qt's own messages through this log; a QML warning becomes an error line.
void CaptureQtMessages();
// Keeps information lines off standard error. Hooks still receive them.
void SetQuiet(bool quiet);

// Runs `step`; an exception that escapes it is logged and goes no further.
template <class Step>
void Contain(const char* where, Step&& step) {
  try {
    step();
  } catch (const std::exception& failure) {
    Exception(QString::fromUtf8(failure.what()), QString::fromUtf8(where));
  }
}

}  // namespace Log
