#include "platform/space/space.h"

#include <QtQuick3D/private/qquick3dviewport_p.h>

#include <QQuickWindow>

#include "platform/stage.h"

bool Space::CanDraw() {
  return Stage::Instance().Window().rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
}

QPointF Space::WorldToViewport(QVector3D position) {
  const MainView* const main = MainView::Instance();
  const auto* const view = main ? qobject_cast<QQuick3DViewport*>(main->Object().Raw()) : nullptr;
  if (!view || !view->camera() || view->size().isEmpty()) return {0.5, 0.5};

  // The camera's own mapping rests on the last frame drawn, which may be stale or may never have come.
  const QQuick3DCamera& camera = *view->camera();
  QMatrix4x4 projection;
  projection.perspective(camera.property("fieldOfView").toFloat(),
                         static_cast<float>(view->width() / view->height()),
                         camera.property("clipNear").toFloat(), camera.property("clipFar").toFloat());
  const QVector3D seen = projection.map(camera.mapPositionFromScene(position));
  return {(seen.x() + 1) / 2, (seen.y() + 1) / 2};
}

void MainView::SetUp() {
  RegisterInstance();
  // A view that cannot be drawn would complain, and ask for a frame at every move of a node.
  if (!IsDrawn()) Object().Item()->setFlag(QQuickItem::ItemHasContents, false);
}
