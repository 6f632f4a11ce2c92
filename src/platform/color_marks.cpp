#include "platform/color_marks.h"

#include <QRegularExpression>

namespace {

QString Literal(const QString& text) {
  return text.toHtmlEscaped().replace('\n', "<br>").replace("  ", " &nbsp;");
}

}  // namespace

QColor HtmlColor(const QString& code) {
  static const QRegularExpression kName("^[A-Za-z]+$");
  static const QRegularExpression kDigits("^#([0-9A-Fa-f]{3,4}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$");
  if (kName.match(code).hasMatch()) return QColor::fromString(code);
  if (!kDigits.match(code).hasMatch()) return {};

  QString digits = code.sliced(1);
  if (digits.size() <= 4) {
    QString doubled;
    for (const QChar digit : digits) doubled += QString(2, digit);
    digits = doubled;
  }
  // HTML puts the opacity last, Qt first.
  constexpr int kDigitsWithOpacity = 8;
  if (digits.size() == kDigitsWithOpacity) digits = digits.right(2) + digits.first(6);
  return QColor::fromString("#" + digits);
}

QString ColorMarks::toStyledText(const QString& text) {
  static const QRegularExpression kMark(R"re(<color=["']?(#?[0-9A-Za-z]{3,20})["']?>|</color>)re");
  QString styled;
  qsizetype copied = 0;
  int open = 0;
  for (const QRegularExpressionMatch& mark : kMark.globalMatch(text)) {
    const bool closes = !mark.hasCaptured(1);
    const QColor color = HtmlColor(mark.captured(1));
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
