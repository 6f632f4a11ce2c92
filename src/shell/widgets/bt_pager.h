#pragma once

#include "platform/component.h"

// A row of page buttons: its object's first `pageTot` children.
class BtPager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  using PageDone = std::function<void(int n)>;

  // Unselected and selected. Unless there are exactly two pictures, the colours are used.
  FIELD(QStringList, buttonSprs)
  FIELD(QList<QColor>, colors)
  FIELD(int, pageTot)
  int curPage = 0;
  PageDone pageCallBack;

  Q_INVOKABLE void SetPage(int n);
  Q_INVOKABLE void UpdateUI(int n) { SetPage(n); }
  Q_INVOKABLE void PressPage(int n);

 protected:
  void SetUp() override;
};
