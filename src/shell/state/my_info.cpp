/*
 * Holds the single MyInfo and turns amounts and names into display text. Both money texts pass
 * through `Spelled`, which rounds and sets the sign aside, so the grouping functions receive bare
 * digits.
 */
#include "shell/state/my_info.h"

#include <cmath>

#include "shell/state/project_info.h"

namespace {

QString GroupedByThousands(QString digits) {
  // Goes from right to left, so that a comma put in does not shift the places still to come:
  // "1234567" gets one at 4, then at 1.
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, ',');
  return digits;
}

// The public edition counts in units of ten thousand, so even the lowest group carries a unit word.
QString GroupedByUnitWords(QString digits) {
  QString text;
  for (const char* unit : {"만", "억"}) {
    // Each pass takes the lowest four digits: "12345678" gives "5678만", then "1234억" before it. A
    // group of zeros is left out.
    const int group = digits.right(4).toInt();
    digits.chop(4);
    if (group > 0) text.prepend(QString::number(group) + unit);
  }
  return digits.isEmpty() ? text : digits + "조" + text;
}

// A whole amount in `grouped` digits, with its sign.
QString Spelled(double amount, QString (*grouped)(QString digits)) {
  // Rounding before the test for zero keeps -0.3 from becoming "-0".
  const double whole = std::round(std::abs(amount));
  if (whole == 0 || !std::isfinite(whole)) return "0";
  const QString text = grouped(QString::number(whole, 'f', 0));
  return amount < 0 ? "-" + text : text;
}

}  // namespace

MyInfo* MyInfo::Instance() {
  static MyInfo instance;
  return &instance;
}

QString MyInfo::GetMoneyString(double money) {
  return Spelled(money, ProjectInfo::Instance()->isPublic ? GroupedByUnitWords : GroupedByThousands);
}

QString MyInfo::GetPriceString(double won) { return "₩ " + Spelled(won, GroupedByThousands); }

QString MyInfo::GetOutputNick(const QString& nick) { return nick.section('_', 0, 0); }

QString MyInfo::GetZeroCount(const QString& m, const QString& dan) {
  const qsizetype zeros = m.count('0');
  const QString word = QStringList{"", "십", "백", "천"}.value(zeros);
  return word.isEmpty() ? m + dan : m.chopped(zeros) + word + dan;
}
