/*
 * Fits content of a fixed aspect into the space it has. The base decides when: Apply records the
 * screen size and calls the derived Fit, at set-up and again when Update sees another size.
 * Derived classes finish their own preparation before calling the base SetUp, since that may run
 * Fit at once. The pointer functions convert between window points and content points by flipping
 * the y axis.
 */
#include "shell/screen/letterbox.h"

#include <QQuickItem>

#include "platform/device.h"
#include "platform/screen.h"
#include "platform/stage.h"

void Letterbox::SetUp() {
  if (Device::IsDesktop()) ON = false;
  if (ON) Apply();
}

void Letterbox::Update() {
  if (ON && watchContinuously && Screen::Size() != lastSize_) Apply();
}

// Does not look at ON, so a direct call fits the view even where the automatic fitting is off.
void Letterbox::Apply() {
  lastSize_ = Screen::Size();
  Fit();
}

void CameraLetterbox::SetUp() {
  targetAspect = width / height;
  Letterbox::SetUp();
}

void CameraLetterbox::Fit() {
  const QSizeF screen = Screen::Size();
  if (screen.isEmpty()) return;
  const QSizeF view = FittedInto(screen);
  // Margins are fractions of the screen: at aspect 2 on 2400 x 1000 the view is 2000 x 1000, so
  // the anchors run from about 0.083 to 0.917 across.
  const QPointF margin((1 - view.width() / screen.width()) / 2, (1 - view.height() / screen.height()) / 2);
  Object().SetAnchors(margin, QPointF(1, 1) - margin);
  Object().SetAnchoredPosition({0, 0});
}

void UILetterboxOverlay::SetUp() {
  if (!content) content = Object().Child(0);
  Letterbox::SetUp();
}

void UILetterboxOverlay::Fit() {
  const QSizeF room = Object().Size();
  if (!content || room.isEmpty()) return;
  const QSizeF fitted = FittedInto(room);
  // The smaller factor keeps the whole reference visible when its aspect differs from the target.
  // In a room of 1920 x 1200 the fitted size is 1920 x 960 and the scale about 0.89.
  const qreal scale =
      std::min(fitted.width() / referenceResolution.width(), fitted.height() / referenceResolution.height());
  content.SetSize(scaleContentByReference ? referenceResolution : fitted);
  content.SetScale(scaleContentByReference ? scale : 1);
  content.SetAnchoredPosition({0, 0});

  if (notCreateBar) return;
  // In that room the top and bottom bars are 120 high and the side bars have no width.
  const QSizeF spare = (room - fitted) / 2;
  PlaceBar("_BarTop", {0, 1}, {room.width(), spare.height()});
  PlaceBar("_BarBottom", {0, -1}, {room.width(), spare.height()});
  PlaceBar("_BarLeft", {-1, 0}, {spare.width(), room.height()});
  PlaceBar("_BarRight", {1, 0}, {spare.width(), room.height()});
}

void UILetterboxOverlay::PlaceBar(const QString& name, QPointF side, QSizeF size) const {
  constexpr qreal kThinnest = 0.01;
  SceneObject bar = Object().Find(name);
  // A bar is loaded only when none of that name is found; later fits reuse it.
  if (!bar) bar = Stage::Instance().Load(QUrl("qrc:/qml/Cardroom/Shell/LetterboxBar.qml"), Object());
  // The distance from the centre of the object to the centre of a bar that touches the edge: (1200
  // - 120) / 2 = 540 for the top one.
  const QSizeF reach = (Object().Size() - size) / 2;
  bar.SetName(name);
  bar.SetParent(Object());
  bar.SetColor(barsColor);
  bar.SetSize(size);
  bar.SetAnchoredPosition({side.x() * reach.width(), side.y() * reach.height()});
  bar.SetActive(std::min(size.width(), size.height()) > kThinnest);
}

namespace LetterboxPointer {

bool TryScreenToContentPoint(const SceneObject& content, QPointF screenPoint, QPointF& contentPoint) {
  contentPoint = {};
  if (!content.Item()) return false;
  const QPointF local = content.Item()->mapFromScene(screenPoint);
  contentPoint = {local.x(), content.Size().height() - local.y()};
  return QRectF({0, 0}, content.Size()).contains(contentPoint);
}

// Not clamped: a point outside the content gives values below 0 or above 1. Empty content gives
// (0, 0).
QPointF ToNormalized(const SceneObject& content, QPointF contentPoint) {
  const QSizeF size = content.Size();
  return size.isEmpty() ? QPointF()
                        : QPointF(contentPoint.x() / size.width(), contentPoint.y() / size.height());
}

QPointF ContentToScreenPoint(const SceneObject& content, QPointF contentPoint) {
  if (!content.Item()) return {};
  return content.Item()->mapToScene({contentPoint.x(), content.Size().height() - contentPoint.y()});
}

}  // namespace LetterboxPointer
