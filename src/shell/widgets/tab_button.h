#pragma once

#include "platform/component.h"

// A row of tabs: its object's children. The selected tab shows its child "Check". Nothing is selected at
// first.
class TabButton : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  using PressCallBack = std::function<void(int n)>;

  // Unselected and selected. A row needs pictures or colours; one with both reports each selection twice.
  FIELD(QStringList, buttonSprs)
  FIELD(QList<QColor>, colors)
  // 0: each child is a tab's button. 1: each child holds the button as its first child, whose look stays.
  FIELD(int, type)
  PressCallBack pressCallBack;

  Q_INVOKABLE void SetSelect(int n, bool callback);
  Q_INVOKABLE void PressClick(int n) { SetSelect(n, true); }

 protected:
  void SetUp() override;
};
