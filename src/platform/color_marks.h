#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>

// An HTML colour: a name, #rgb, #rgba, #rrggbb or #rrggbbaa. Invalid for anything else.
QColor HtmlColor(const QString& code);

// The only markup that a text may carry: <color=#rrggbb>...</color>, also with a colour's name or #rrggbbaa.
class ColorMarks : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  // Qt's styled text for `text`, in which everything but the colour marks stands letter for letter.
  Q_INVOKABLE static QString toStyledText(const QString& text);
  // `text`, looking the same, with no marks left in it that would be obeyed.
  static QString Disarm(QString text);
};
