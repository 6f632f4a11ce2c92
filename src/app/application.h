#pragma once

#include <QStringList>

#include "platform/fonts.h"
#include "platform/stage.h"

// The client, put together: its window, its settings, the lasting services and the first scene. Whoever owns
// it runs its frames. A QGuiApplication must exist.
class Application {
 public:
  // Before the QGuiApplication is made.
  static void PrepareProcess();

  // `arguments` begins with the program's path; `home` is the data folder. Throws SettingsError.
  Application(const QStringList& arguments, const QString& home);

  // Made before the stage, whose window takes the graphics some time to make.
  FontLookUp fonts{"Noto Sans", "NanumBarunGothic"};
  Stage stage{FilesToLoadEarly()};

 private:
  static QList<QUrl> FilesToLoadEarly();
};
