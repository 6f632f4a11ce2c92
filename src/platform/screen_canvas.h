#pragma once

#include <QQuickItem>

#include "platform/fields.h"

// Covers its parent and scales what it holds, so that scenes are laid out in units that suit any screen.
class ScreenCanvas : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit ScreenCanvas(QQuickItem* parent = nullptr);

  LIVE_FIELD(QSizeF, referenceResolution, 1920, 1080)
  // 0: the canvas is as wide as the reference; 1: as high.
  LIVE_FIELD(qreal, match, 1)
  // The room that the scene needs. The canvas scales down further rather than offer less.
  LIVE_FIELD(QSizeF, leastSize, 0, 0)

  // The scale of the canvas that `item` stands in; 1 outside any.
  static qreal ScaleAround(const QQuickItem& item);

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  void Cover();

  QPointer<QQuickItem> covered_;
};
