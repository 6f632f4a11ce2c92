#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "shell/state/my_info.h"

// The shop's amounts for its scenes: a price in won as the receipts show it, and game money as every other
// screen shows it.
class Amounts : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  Q_INVOKABLE static QString price(double won) { return MyInfo::GetPriceString(won); }
  Q_INVOKABLE static QString money(double amount) { return MyInfo::GetMoneyString(amount); }
};
