/*
 * Turns lists of card numbers into comma-separated text and back.
 */
#include "matgo/messages/card_list.h"

#include <QStringList>

namespace Matgo {

QString ListText(const QList<int>& numbers) {
  QString text;
  for (const int number : numbers) text += QString::number(number) + u',';
  return text;
}

QString JoinedText(const QList<int>& numbers) {
  QString text = ListText(numbers);
  text.chop(1);
  return text;
}

std::optional<QList<int>> ParseList(const QString& text) {
  QStringList entries = text.split(u',');
  // The closing comma of "3,17," leaves an empty last entry. Empty text thus gives an empty list,
  // while "3,,17" still fails below.
  if (entries.last().isEmpty()) entries.removeLast();

  QList<int> numbers;
  for (const QString& entry : entries) {
    bool is_number = false;
    numbers.append(entry.toInt(&is_number));
    if (!is_number) return std::nullopt;
  }
  return numbers;
}

}  // namespace Matgo
