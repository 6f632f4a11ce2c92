#pragma once

#include "platform/component.h"

// Shows a message for three seconds in its first child.
class WindowTopMsg : public Component, public SingleInstance<WindowTopMsg> {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(text)
  FIELD(QString, audioClip)

  // `str` is translated. A new text restarts the time.
  Q_INVOKABLE void WindowOpen(const QString& str);

 protected:
  void SetUp() override;
};

// The bar that follows LobbyGlobalWindow::noticeMsg. Its text runs from right to left through an opening 800
// units wide.
class WindowTopGongji : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(gonjiText)

  // Shows `str` and restarts the scroll.
  Q_INVOKABLE void SetText(const QString& str);

 protected:
  void Update() override;

 private:
  QString shown_;
  // Where the text's centre is, and how far to either side it goes.
  float tx_ = 0;
  float hx_ = 0;
};
