#pragma once

#include <QString>
#include <ostream>

// Lets a failed comparison show a text as a text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
