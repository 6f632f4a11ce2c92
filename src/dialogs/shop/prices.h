#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "shell/state/my_info.h"

// The shop's prices for its scenes, in the same text as the receipts.
class Prices : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  Q_INVOKABLE static QString text(double won) { return MyInfo::GetPriceString(won); }
};
