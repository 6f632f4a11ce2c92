/*
 * Turns texts into XML elements and appends them to the file of their day. Append stamps the time
 * and queues the work, and the writer thread then opens, extends and closes the file for each
 * entry.
 */
#include "link/log_file.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QXmlStreamWriter>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/pool_task.h"

namespace {

QByteArray FormatEntry(const QDateTime& time, QString text) {
  // Tab, line feed and carriage return are not in the class, because XML allows them.
  static const QRegularExpression kNotAllowedInXml(R"([\x00-\x08\x0B\x0C\x0E-\x1F])");
  QByteArray entry;
  QXmlStreamWriter xml(&entry);
  xml.writeStartElement("Entry");
  xml.writeAttribute("time", time.toString(Qt::ISODateWithMs));
  xml.writeAttribute("level", "Info");
  xml.writeCharacters(text.replace(kNotAllowedInXml, " "));
  xml.writeEndElement();
  return entry + '\n';
}

void Write(const QDir& folder, const QDateTime& time, const QString& text) {
  QFile file(folder.filePath("GameLog" + time.toString("yyyy_MM_dd") + ".log"));
  // The steps stop at the first failure, and any failure leads to the warning.
  const bool written = folder.mkpath(".") && file.open(QFile::Append) &&
                       file.write(FormatEntry(time, text)) > 0 && file.flush();
  if (!written) Log::Warning("Cannot write the error log " + file.fileName());
}

}  // namespace

// A single thread keeps the entries in order.
LogFile::LogFile() { writer_.setMaxThreadCount(1); }

void LogFile::Append(const QString& folder, const QString& text) {
  // The time is taken on the caller's side, so an entry queued just before midnight still goes
  // into that day's file.
  StartOnPool(writer_, [folder, text, time = Clock::LocalTime()] { Write(folder, time, text); });
}
