#pragma once

#include <QString>
#include <optional>

// How single numbers and texts are spelled in a message.
namespace TextForm {

// At most 7 significant digits, in exponent form from 1E+07 up and from 1E-05 down.
void AppendNumber(QString& out, float number);
// Decimal digits with an optional sign, fraction and exponent; infinite when too large.
[[nodiscard]] std::optional<float> ParseNumber(QStringView word);
// The number that the content of a quoted word stands for, if it is one of the three that do.
[[nodiscard]] std::optional<float> NonFiniteNumber(QStringView content);

void AppendQuoted(QString& out, QStringView text);
// A backslash that starts no known escape stays in the text.
void AppendUnescaped(QString& out, QStringView content);

}  // namespace TextForm
