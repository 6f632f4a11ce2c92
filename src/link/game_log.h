#pragma once

#include "link/log_file.h"
#include "platform/component.h"

// The error log: a local file that the user is asked to submit, and an upload to the game server. The user's
// password and the administrator code are struck from every text.
class GameLog : public Component, public SingleInstance<GameLog> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Where the files go; the system's default place when empty.
  FIELD(QString, folder)

  // While this is off, nothing is written and no alert is shown.
  static inline bool use = false;

  // Checks with a first entry that the folder can be written.
  Q_INVOKABLE static void SetRoot();
  // Writes an entry and tells the user where to find it.
  Q_INVOKABLE static void WriteLog(const QString& str);
  // Uploads on channel 0, whatever `use` is.
  Q_INVOKABLE static void WriteLogDB(const QString& str);

  QString Folder() const;
  void Flush() { file_.Flush(); }

 protected:
  void SetUp() override { RegisterInstance(); }

 private:
  LogFile file_;
};
