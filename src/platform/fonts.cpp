#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>

namespace {

// Latin, Hangul, and the Cyrillic of Mongolian with its two letters of its own.
const QString kEveryScript = "Aa1 한글 Аа Үү Өө";

}  // namespace

FontLookUp::FontLookUp(const QString& family, const QString& substitute) {
  QFont::insertSubstitution(family, substitute);
  thread_ = std::jthread([family] {
    QFontDatabase::families();
    for (const bool bold : {false, true}) {
      QFont font(family);
      font.setBold(bold);
      QFontMetricsF(font).horizontalAdvance(kEveryScript);
    }
  });
}
