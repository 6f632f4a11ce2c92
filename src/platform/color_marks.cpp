#include "platform/color_marks.h"

#include <QColor>
#include <QRegularExpression>

namespace {

QString Literal(const QString& text) {
  return text.toHtmlEscaped().replace('\n', "<br>").replace("  ", " &nbsp;");
}

QColor ParseColor(const QString& code) {
  // HTML puts the alpha last, Qt first.
  constexpr int kLengthWithAlpha = 9;
  const bool hasAlpha = code.startsWith('#') && code.size() == kLengthWithAlpha;
  return QColor::fromString(hasAlpha ? "#" + code.right(2) + code.mid(1, 6) : code);
}

}  // namespace

QString ColorMarks::toStyledText(const QString& text) {
  static const QRegularExpression kMark(R"re(<color=["']?(#?[0-9A-Za-z]{3,20})["']?>|</color>)re");
  QString styled;
  qsizetype copied = 0;
  int open = 0;
  for (const QRegularExpressionMatch& mark : kMark.globalMatch(text)) {
    const bool closes = !mark.hasCaptured(1);
    const QColor color = ParseColor(mark.captured(1));
    if (closes ? open == 0 : !color.isValid()) continue;

    styled += Literal(text.mid(copied, mark.capturedStart() - copied));
    styled += closes ? "</font>" : "<font color=\"" + color.name(QColor::HexArgb) + "\">";
    copied = mark.capturedEnd();
    open += closes ? -1 : 1;
  }
  return styled + Literal(text.mid(copied)) + QString("</font>").repeated(open);
}

QString ColorMarks::Disarm(QString text) {
  static const QRegularExpression kMarkStart("<(?=/?color)");
  constexpr QChar kWordJoiner(0x2060);
  return text.replace(kMarkStart, QString('<') + kWordJoiner);
}
