/*
 * Writes log lines to standard error with a prefix for their type, then hands them to the hooks
 * added on the same thread. Qt's own messages take the same path once CaptureQtMessages() has run.
 * The hook list is kept per thread, so a line from a thread that added none reaches no hook.
 */
#include "platform/log.h"

#include <QPointer>
#include <QScopedValueRollback>
#include <atomic>
#include <cstdio>
#include <vector>

namespace Log {
namespace {

struct Listener {
  QPointer<QObject> context;
  Hook hook;
};

thread_local std::vector<Listener>* listeners = nullptr;
thread_local bool notifying = false;
std::atomic<bool> quiet = false;

void Write(LogType type, const QString& text, const QString& where = {}) {
  // Indexed by LogType, so the order must match the enum.
  static constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "exception: "};
  if (type != LogType::Info || !quiet) {
    const QString line = where.isEmpty() ? text : text + " (in " + where + ")";
    std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(type)], qUtf8Printable(line));
  }

  // A hook may log in turn.
  if (!listeners || notifying) return;
  const QScopedValueRollback guard(notifying, true);
  // Runs over a copy, as a hook may add another and so change the list. Each context is tested
  // just before its call, since an earlier hook may have deleted it.
  for (const Listener& listener : std::vector(*listeners)) {
    if (listener.context) listener.hook(text, where, type);
  }
}

void WriteQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtDebugMsg || type == QtInfoMsg) return Info(text);
  // A warning that names a .qml file or starts with QObject:: is raised to an error; other
  // warnings stay warnings, and critical messages are errors whatever their text.
  const bool ours = text.contains(".qml") || text.startsWith("QObject::");
  Write(ours || type != QtWarningMsg ? LogType::Error : LogType::Warning, text);
}

}  // namespace

void Info(const QString& text) { Write(LogType::Info, text); }
void Warning(const QString& text) { Write(LogType::Warning, text); }
void Error(const QString& text) { Write(LogType::Error, text); }
void Exception(const QString& text, const QString& where) { Write(LogType::Exception, text, where); }

void AddHook(QObject* context, Hook hook) {
  // Never freed: libraries still log while the process ends.
  if (!listeners) listeners = new std::vector<Listener>;
  std::erase_if(*listeners, [](const Listener& listener) { return !listener.context; });
  listeners->push_back({context, std::move(hook)});
}

void CaptureQtMessages() { qInstallMessageHandler(WriteQtMessage); }

void SetQuiet(bool on) { quiet = on; }

}  // namespace Log
