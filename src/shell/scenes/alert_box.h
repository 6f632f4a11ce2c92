#pragma once

#include "platform/assets.h"
#include "platform/component.h"

// The one alert and confirm box. It keeps no queue: a second open replaces the first. Every text is
// translated.
class GAlertBox : public Component, public SingleInstance<GAlertBox> {
  Q_OBJECT
  QML_ELEMENT

 public:
  using CallFunc = std::function<void()>;

  OBJECT_FIELD(contText)
  // 0: the alert's only button. 1 and up: the confirm's, its OK button first.
  OBJECT_LIST(buttons)
  // Played on opening and on closing.
  FIELD(QStringList, windowClip)
  OBJECT_FIELD(debugText)
  // Run once by PressOK, and by PressClose of an alert. Opening neither sets nor clears it.
  CallFunc callFunc;
  // Run once by PressClose of a confirm.
  CallFunc confirmCloseFunc;
  bool confirm = false;

  Q_INVOKABLE void WindowAlertOpen(const QString& str);
  Q_INVOKABLE void WindowConfirmOpen(const QString& str, const QString& oktext);
  Q_INVOKABLE void PressOK();
  Q_INVOKABLE void PressClose();
  // Hides the box and leaves the continuations as they are.
  Q_INVOKABLE void WindowClose();
  Q_INVOKABLE bool IsOpened() const { return Panel().IsActive(); }
  Q_INVOKABLE void SetOkButtonText(const QString& t, int idx);
  Q_INVOKABLE void Log(const QString& t);

 protected:
  void SetUp() override;

 private:
  SceneObject Panel() const { return Object().Child(0); }
  void Open(const QString& text, bool asConfirm);
};

// Short ways to the box. A continuation is dropped when `owner` has gone by the time of the press.
void Alert(const QString& text);
void Alert(const QString& text, Component* owner, GAlertBox::CallFunc then);
void Confirm(const QString& text, Component* owner, GAlertBox::CallFunc onOk);
// Runs `then` once the open alert has been closed, after what its closing runs already; at once when no alert
// is open.
void AfterAlert(Component* owner, GAlertBox::CallFunc then);
