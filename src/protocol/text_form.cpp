/*
 * Converts single numbers and texts between their value and their spelling in a message. Numbers
 * are written from their exact decimal expansion, rounded by RoundToSignificantDigits and laid out
 * by Spell; whole numbers below ten million skip both steps. The non-finite values travel as
 * quoted words, which AppendNumber writes and NonFiniteNumber recognises. Quoting and unescaping
 * share one pair of escape tables.
 */
#include "protocol/text_form.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace TextForm {
namespace {

constexpr QStringView kInfinity = u"INFINITY";
constexpr QStringView kMinusInfinity = u"NEGINFINITY";
constexpr QStringView kNotANumber = u"NaN";

// Characters with a short escape, and the letter that follows the backslash for each.
constexpr QStringView kEscaped = u"\"\\\n\r\t\b\f";
// Parallel to kEscaped: equal positions belong together, so an escape is added to both strings at
// the same place.
constexpr QStringView kEscapeLetters = u"\"\\nrtbf";
constexpr int kCodeDigits = 4;

constexpr int kSignificantDigits = 7;
constexpr int kSmallestPlainExponent = -4;

// d.ddd times ten to the exponent.
struct Decimal {
  QString digits;
  int exponent = 0;
};

// The standard conversions round a tie to even; here it must go up, so this starts from the exact
// expansion.
Decimal RoundToSignificantDigits(float magnitude) {
  // No float needs more than 112 significant digits, so the expansion is exact and its eighth
  // digit alone decides the rounding. 1234566.5 has a 5 there and becomes 1234567, where rounding
  // to even would give 1234566. Sign, point and exponent still fit the 128 characters.
  constexpr int kExactDigits = 112;
  std::array<char, 128> exact{};
  std::to_chars(exact.data(), exact.data() + exact.size(), magnitude, std::chars_format::scientific,
                kExactDigits);
  const QString text = QString::fromLatin1(exact.data()).remove(u'.');
  const int roundUp = text[kSignificantDigits] >= u'5' ? 1 : 0;

  Decimal decimal{QString::number(text.first(kSignificantDigits).toInt() + roundUp),
                  text.section(u'e', 1).toInt()};
  // Rounding can carry into an eighth digit. The float nearest 0.01 is 9.9999997...e-03, whose
  // digits become 10000000; the exponent rises to -2 and dropping the zeros leaves "1". The
  // magnitude must be finite and above zero.
  if (decimal.digits.size() > kSignificantDigits) {
    ++decimal.exponent;
  }
  while (decimal.digits.endsWith(u'0')) {
    decimal.digits.chop(1);
  }
  return decimal;
}

QString WithPointAfter(const QString& digits, int count) {
  if (digits.size() <= count) {
    // Restores zeros that rounding dropped: 1234599.5 has the digits 12346 and is spelled 1234600.
    return digits.leftJustified(count, u'0');
  }
  return digits.first(count) + u'.' + digits.sliced(count);
}

QString Spell(const Decimal& decimal) {
  const auto& [digits, exponent] = decimal;
  if (exponent >= kSignificantDigits || exponent < kSmallestPlainExponent) {
    // The width of three includes the sign, so 12345678 is spelled 1.234568E+07.
    return WithPointAfter(digits, 1) + QString::asprintf("E%+03d", exponent);
  }
  if (exponent < 0) {
    // For 0.0125 the digits are 125 and the exponent is -2, so two zeros go in front and the point
    // follows the first.
    return WithPointAfter(QString(-exponent, u'0') + digits, 1);
  }
  return WithPointAfter(digits, exponent + 1);
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Tells an overflow from an underflow, which the standard conversion reports alike.
bool IsAboveOne(const std::string& number) {
  const std::size_t mark = std::min(number.find_first_of("eE"), number.size());
  const std::size_t point = std::min(number.find('.'), mark);
  const std::size_t leading = number.find_first_of("123456789");
  const double exponent = mark < number.size() ? std::strtod(&number[mark + 1], nullptr) : 0;
  // Adds the exponent to the distance from the first non-zero digit to the point: 1e39 gives 1 - 0
  // + 39, above zero, and 0.001e-50 gives 1 - 4 - 50, below. The number has no sign and some
  // non-zero digit, as zero is never out of range. A double holds even an absurdly long exponent.
  return static_cast<double>(point) - static_cast<double>(leading) + exponent > 0;
}

std::optional<char16_t> ParseCharacterCode(QStringView digits) {
  const auto isHex = [](QChar c) { return QStringView(u"0123456789abcdefABCDEF").contains(c); };
  // Fewer than four digits, as at the end of a text, make no code. A character beyond 16 bits
  // comes as two escapes, each giving one half of its pair.
  if (digits.size() != kCodeDigits || !std::all_of(digits.begin(), digits.end(), isHex)) {
    return std::nullopt;
  }
  return digits.toUShort(nullptr, 16);
}

}  // namespace

void AppendNumber(QString& out, float number) {
  constexpr float kFirstInExponentForm = 1e7F;
  if (std::isnan(number)) {
    AppendQuoted(out, kNotANumber);
  } else if (std::isinf(number)) {
    AppendQuoted(out, number > 0 ? kInfinity : kMinusInfinity);
  } else if (std::abs(number) < kFirstInExponentForm && number == std::trunc(number)) {
    out += QString::number(static_cast<int>(number));
  } else {
    if (number < 0) {
      out += u'-';
    }
    out += Spell(RoundToSignificantDigits(std::abs(number)));
  }
}

std::optional<float> ParseNumber(QStringView word) {
  const float sign = word.startsWith(u'-') ? -1 : 1;
  // The conversion below takes no plus sign, so the sign is handled here. A second sign then fails
  // the digit test.
  if (word.startsWith(u'-') || word.startsWith(u'+')) {
    word = word.sliced(1);
  }
  // This also keeps out "inf" and "nan", which the standard conversion would take.
  if (word.isEmpty() || !(IsDigit(word.front()) || word.front() == u'.')) {
    return std::nullopt;
  }
  std::string latin(word.size(), '\0');
  // A character outside Latin-1 becomes a zero byte, at which the conversion stops, so the word is
  // refused.
  std::transform(word.begin(), word.end(), latin.begin(), [](QChar c) { return c.toLatin1(); });

  float magnitude = 0;
  const char* last = latin.data() + latin.size();
  const auto [stop, error] = std::from_chars(latin.data(), last, magnitude);
  if (stop != last) {
    return std::nullopt;
  }
  // On a range error the conversion leaves `magnitude` at 0, which is already right for an
  // underflow.
  if (error == std::errc::result_out_of_range && IsAboveOne(latin)) {
    magnitude = std::numeric_limits<float>::infinity();
  }
  return sign * magnitude;
}

// Case matters: "nan" remains a text.
std::optional<float> NonFiniteNumber(QStringView content) {
  using Limits = std::numeric_limits<float>;
  if (content == kInfinity) {
    return Limits::infinity();
  }
  if (content == kMinusInfinity) {
    return -Limits::infinity();
  }
  if (content == kNotANumber) {
    return Limits::quiet_NaN();
  }
  return std::nullopt;
}

void AppendQuoted(QString& out, QStringView text) {
  out += u'"';
  for (const QChar c : text) {
    // Looked up before the control characters, since a newline is one of them and would otherwise
    // get the long form.
    if (const qsizetype escape = kEscaped.indexOf(c); escape >= 0) {
      out += u'\\';
      out += kEscapeLetters[escape];
    } else if (c < u' ') {
      out += QString::asprintf("\\u%04x", c.unicode());
    } else {
      out += c;
    }
  }
  out += u'"';
}

void AppendUnescaped(QString& out, QStringView content) {
  for (qsizetype i = 0; i < content.size(); ++i) {
    // A backslash at the very end has no partner and is kept.
    if (content[i] != u'\\' || i + 1 == content.size()) {
      out += content[i];
      continue;
    }
    const QChar letter = content[++i];
    const auto code = letter == u'u' ? ParseCharacterCode(content.mid(i + 1, kCodeDigits)) : std::nullopt;
    if (code) {
      out += QChar(*code);
      i += kCodeDigits;
    } else if (const qsizetype escape = kEscapeLetters.indexOf(letter); escape >= 0) {
      out += kEscaped[escape];
    } else if (letter == u'/') {
      out += letter;
    } else {
      out += u'\\';
      out += letter;
    }
  }
}

}  // namespace TextForm
