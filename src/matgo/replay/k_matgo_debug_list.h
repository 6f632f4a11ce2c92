#pragma once

#include "platform/component.h"
#include "shell/widgets/row_pool.h"

// The stored Matgo games. Choosing one opens the table for its replay.
class KMatgoDebugList : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(root)
  POINTER_FIELD(QQmlComponent, itemPref)

  Q_INVOKABLE void WindowOpen();
  Q_INVOKABLE void PressLobby() const { Object().Child(0).SetActive(false); }
  Q_INVOKABLE void PressGo(const QString& id) const;

 private:
  Routine ReadList();

  RowPool rows_;
};
