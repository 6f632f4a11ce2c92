/*
 * Keeps the preferences as one flat JSON object in a single file. Each getter parses the whole
 * file again, and each setter goes through Write, which reads the file, changes one key and
 * replaces it. Only the folder is held in memory, so Open must come before the other calls.
 */
#include "platform/prefs.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "platform/log.h"

namespace Prefs {
namespace {

QString storeFolder;

QString StoreFile() { return storeFolder + "/preferences.json"; }

// Read anew each time: a secondary window is another process that writes the same file.
QJsonObject Read() {
  QFile file(StoreFile());
  return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// An undefined value makes insert remove the key, which is how DeleteKey works.
void Write(const QString& key, const QJsonValue& value) {
  QJsonObject values = Read();
  values.insert(key, value);
  QDir().mkpath(storeFolder);
  QSaveFile file(StoreFile());
  // QSaveFile fills a temporary file that commit() moves over the old one, so a failure at any of
  // these steps leaves the old preferences in place.
  const bool saved =
      file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(values).toJson()) >= 0 && file.commit();
  if (!saved) Log::Warning("Cannot save the preferences: " + file.errorString());
}

}  // namespace

void Open(const QString& folder) { storeFolder = folder; }
QString Folder() { return storeFolder; }

bool HasKey(const QString& key) { return Read().contains(key); }
void DeleteKey(const QString& key) { Write(key, QJsonValue::Undefined); }

QString GetString(const QString& key, const QString& fallback) {
  return Read().value(key).toString(fallback);
}
// A stored number with a fraction, such as 2.5, gives the fallback.
int GetInt(const QString& key, int fallback) { return Read().value(key).toInt(fallback); }
float GetFloat(const QString& key, float fallback) {
  return static_cast<float>(Read().value(key).toDouble(fallback));
}

void SetString(const QString& key, const QString& value) { Write(key, value); }
void SetInt(const QString& key, int value) { Write(key, value); }
void SetFloat(const QString& key, float value) { Write(key, value); }

}  // namespace Prefs
