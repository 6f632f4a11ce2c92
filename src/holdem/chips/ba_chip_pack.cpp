/*
 * Turns amounts into chip pictures by their decimal digits: the position of a digit picks the
 * picture and its value says how many. Both picture lists go through `ChipsFor`, which differs
 * only in the lookup it is given.
 */
#include "holdem/chips/ba_chip_pack.h"

#include "platform/log.h"

namespace {

QList<int> DigitsFromUnitsUp(double money) {
  // Rounded to a whole number, 1250 gives {0, 5, 2, 1}. A minus sign counts as a digit 0.
  QList<int> digits;
  for (const QChar digit : QString::number(money, 'f', 0)) digits.prepend(BaChipPack::ConvertToChar(digit));
  return digits;
}

template <class PictureOfPlace>
QList<Sprite> ChipsFor(double money, PictureOfPlace pictureOf) {
  QList<Sprite> chips;
  const QList<int> digits = DigitsFromUnitsUp(money);
  for (qsizetype place = 0; place < digits.size(); ++place) {
    const Sprite picture = pictureOf(place);
    // A place without a picture is left out, however large its digit.
    if (!picture.isEmpty()) chips.insert(chips.size(), digits[place], picture);
  }
  return chips;
}

}  // namespace

QList<Sprite> BaChipPack::ConvertToSpriteCasino(double money) const {
  return ChipsFor(money,
                  [&](qsizetype place) { return totalChip.value(std::min(place, totalChip.size() - 1)); });
}

QList<Sprite> BaChipPack::ConvertToSprite(double money) const {
  // The blank entry holds one place open, so that the yellow series starts one place higher.
  const QStringList byPlace = redChip + greenChip + QStringList{Sprite()} + yellowChip;
  return ChipsFor(money, [&](qsizetype place) { return byPlace.value(place); });
}

Sprite BaChipPack::GetToSprite(int m) const {
  static const QList<int> kValues{0, 10, 100, 1000, 10000};
  // 100 gives index 2; an amount outside the list gives index 5.
  return totalChip.value(kValues.contains(m) ? kValues.indexOf(m) : kValues.size());
}

std::array<int, 4> BaChipPack::ConvertTo(double money) {
  const QString text = QString::number(money, 'f', 0);
  QString reversed = text;
  std::reverse(reversed.begin(), reversed.end());
  Log::Info(QString("ConvertTo:%1,%2").arg(reversed, text));
  const QList<int> digits = DigitsFromUnitsUp(money);
  // 54321 gives {0, 5, 4, 3}; places that a short amount lacks read as 0.
  return {0, digits.value(4), digits.value(3), digits.value(2)};
}

int BaChipPack::ConvertToChar(QChar digit) { return digit >= u'1' && digit <= u'9' ? digit.digitValue() : 0; }
