#pragma once

#include <QStringList>
#include <optional>

// Reading the plain texts that pages, packed message fields and preferences hold. Nothing here throws.

std::optional<int> ParseInt(const QString& text);
// An integer from 0 up to but not including `count`.
std::optional<int> ParseIndex(const QString& text, int count);
// A finite decimal number.
std::optional<double> ParseNumber(const QString& text);
// The code of a reply that is exactly a negative integer.
std::optional<int> ParseErrorCode(const QString& text);

// The fields of each record of a list. Every record ends with its mark, so an empty reply or a lone error
// code holds none.
QList<QStringList> ParseList(const QString& text, const QString& recordMark, const QString& fieldMark);
