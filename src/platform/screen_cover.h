#pragma once

#include <QPointer>
#include <QQuickItem>

// Lies under a window that covers the screen, which it should fill. While it is shown the pointer, the keys
// and the wheel reach only its box and what lies in it, and the topmost shown cover decides for all of them.
class ScreenCover : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  // The window over the cover, which carries the components that poll its input; the parent by default.
  Q_PROPERTY(QQuickItem* box READ Box WRITE SetBox)

 public:
  explicit ScreenCover(QQuickItem* parent = nullptr);

  QQuickItem* Box() const { return box_ ? box_.data() : parentItem(); }
  void SetBox(QQuickItem* box) { box_ = box; }

 signals:
  // A press on the cover, beside the window.
  void pressed();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
  void hoverEnterEvent(QHoverEvent* event) override { event->accept(); }
  void hoverMoveEvent(QHoverEvent* event) override { event->accept(); }
  void hoverLeaveEvent(QHoverEvent* event) override { event->accept(); }
  void wheelEvent(QWheelEvent* event) override { event->accept(); }

 private:
  QPointer<QQuickItem> box_;
};
