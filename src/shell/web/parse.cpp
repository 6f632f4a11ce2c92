/*
 * Turns text into numbers, or an empty optional where it does not fit, and into lists of fields.
 * ParseIndex and ParseErrorCode narrow what ParseInt accepts, so text that is not a whole int
 * fails in both.
 */
#include "shell/web/parse.h"

#include <cmath>

std::optional<int> ParseInt(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok ? std::optional(value) : std::nullopt;
}

std::optional<int> ParseIndex(const QString& text, int count) {
  const std::optional<int> value = ParseInt(text);
  return value && *value >= 0 && *value < count ? value : std::nullopt;
}

std::optional<double> ParseNumber(const QString& text) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<int> ParseErrorCode(const QString& text) {
  const std::optional<int> value = ParseInt(text);
  return value && *value < 0 ? value : std::nullopt;
}

QList<QStringList> ParseList(const QString& text, const QString& recordMark, const QString& fieldMark) {
  QStringList records = text.split(recordMark);
  // Drops what follows the last mark: "a^b#c^d#" splits into "a^b", "c^d" and an empty rest.
  records.removeLast();
  QList<QStringList> list;
  for (const QString& record : records) list.append(record.split(fieldMark));
  return list;
}
