#pragma once

#include "platform/command_line.h"
#include "platform/fonts.h"
#include "platform/stage.h"

// The client, put together: its window, its settings, the lasting services and the first scene. Whoever owns
// it runs its frames. A QGuiApplication must exist.
class Application {
 public:
  // Before the QGuiApplication is made.
  static void PrepareProcess();
  // The options that the client knows.
  static QList<Option> Options();
  // What --help prints for `program`, whose own options, when it has more, are `more`.
  static QString Usage(const QString& program, const QList<Option>& more = {});

  // `options` are read against Options() or more; `home` is the data folder. Throws SettingsError.
  Application(const CommandLine& options, const QString& home);

  // Made before the stage, whose window takes the graphics some time to make.
  FontLookUp fonts{"Noto Sans", "NanumBarunGothic"};
  Stage stage{FilesToLoadEarly()};

 private:
  static QList<QUrl> FilesToLoadEarly();
};
