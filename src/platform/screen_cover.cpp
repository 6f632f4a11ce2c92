/*
 * Registers each cover with Input, and turns a press on it into a signal, accepting the event so
 * that items below do not get it.
 */
#include "platform/screen_cover.h"

#include "platform/input.h"

ScreenCover::ScreenCover(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptedMouseButtons(Qt::AllButtons);
  setAcceptHoverEvents(true);
  Input::AddCover(*this);
}

void ScreenCover::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit pressed();
}
