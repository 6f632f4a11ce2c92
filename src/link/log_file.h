#pragma once

#include <QString>
#include <QThreadPool>

// Appends XML entries to one file a day, FOLDER/GameLog2025_03_01.log, without holding up the caller.
// A folder that cannot be written is reported to the platform's log, and the entry is lost.
class LogFile {
 public:
  LogFile();

  void Append(const QString& folder, const QString& text);
  // Returns when everything appended so far is on disk.
  void Flush() { writer_.waitForDone(); }

 private:
  QThreadPool writer_;
};
