#pragma once

#include <QString>

// The preferences store. Every change is written at once and atomically; a value of the wrong kind reads as
// the fallback, and a damaged file as an empty store.
namespace Prefs {

void Open(const QString& folder);
// The application's data folder, in which the store lies.
QString Folder();

bool HasKey(const QString& key);
void DeleteKey(const QString& key);

QString GetString(const QString& key, const QString& fallback = {});
int GetInt(const QString& key, int fallback = 0);
float GetFloat(const QString& key, float fallback = 0);

void SetString(const QString& key, const QString& value);
void SetInt(const QString& key, int value);
void SetFloat(const QString& key, float value);

}  // namespace Prefs
