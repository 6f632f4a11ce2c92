/*
 * Turns the screen's aspect ratio into a canvas reference resolution, a camera field of view and
 * an upright stretch. A change of window size is stored in ProjectInfo first, then the canvas is
 * scaled, then the stretched objects found are updated. That order matters, because the ratio is
 * computed from the stored size.
 */
#include "shell/screen/canvas_scaling.h"

#include "platform/screen.h"
#include "shell/state/project_info.h"

namespace {

using enum GameSetting::Orientation;

constexpr qreal kMatchWidth = 0;
constexpr qreal kMatchHeight = 1;

QSizeF ScreenSize() {
  const QSizeF known = ProjectInfo::Instance()->screenSize;
  // A stored size with a side of zero or less counts as unknown, and the window's own size is
  // used.
  return known.isEmpty() ? QSizeF(Screen::Size()) : known;
}

// The longer side over the shorter one.
double Ratio(GameSetting::Orientation orientation) {
  const QSizeF size = ScreenSize();
  const double ratio = orientation == Potrait ? size.height() / size.width() : size.width() / size.height();
  Log::Info(QString("Rate:%1 %2").arg(ratio).arg(orientation == Potrait ? "Potrait" : "Landscape"));
  return ratio;
}

// How far `ratio` has come through the span that begins at `from`, as 0 to 1.
double Through(double ratio, double from, double span) { return std::clamp((ratio - from) / span, 0.0, 1.0); }

struct Framing {
  double reference;
  double fieldOfView = 65;
};

// The bands are tested in ascending order, so each needs only its upper limit. Values may jump
// between bands: in portrait the field of view goes from just under 65 to 70 at a ratio of 2.
Framing FramingFor(double r, bool portrait, bool inGame) {
  if (r < 1.66) {
    const double t = Through(r, 1.24, 0.43);
    // At 1.455 in landscape t is 0.5, which gives a reference of 1350 and a field of view of 67.5.
    return {1550 - 400 * t, portrait ? 65 : 75 - 15 * t};
  }
  if (r < 1.77) return {1150 - 70 * Through(r, 1.66, 0.11)};
  if (r < 1.8) return {inGame ? 1180.0 : 1080.0};
  if (r < 2.0) {
    // At 1.89 in portrait k is 0.5, which gives 1050 and 62.5.
    const double k = Through(r, 1.78, 0.22);
    return {1000 + 100 * k, portrait ? 60 + 5 * k : 65};
  }
  if (r < 2.24) return {1100, portrait ? 70 + 5 * Through(r, 2, 0.24) : 65};
  return {1080};
}

double LongSideReferenceFor(double r, bool portrait) {
  if (r < 1.66) return 1250 - 250 * Through(r, 1.24, 0.43);
  if (r < 1.77) return 1150 - 70 * Through(r, 1.66, 0.11);
  // The span is longer than the band, so in portrait the value only climbs from 1081 or less to
  // just under 1090 before the next band takes over.
  if (r < 1.8) return portrait ? 1080 + 100 * Through(r, 1.77, 0.3) : 1180;
  if (r < 2.0) return (portrait ? 1180 : 1000) + 100 * Through(r, 1.78, 0.22);
  if (r < 2.24) return portrait ? 1280 : 1100;
  return 1080;
}

void ScaleCanvas(const SceneObject& canvas, qreal match, QSizeF reference) {
  canvas.Set("match", match);
  canvas.Set("referenceResolution", reference);
}

}  // namespace

void AutoCanvasSetting::SetUp() { FollowWindow(); }

void AutoCanvasSetting::Update() {
  if (Screen::Size() != window_) FollowWindow();
}

void AutoCanvasSetting::FollowWindow() {
  // Remembered even when empty, so that Update does not come back here until the size changes
  // again.
  window_ = Screen::Size();
  if (window_.isEmpty()) return;
  // A square window counts as landscape.
  SetScreen(window_, window_.height() > window_.width() ? Potrait : Landscape);
  Log::Info(QString("ScreenSize:%1 %2").arg(window_.width()).arg(window_.height()));
}

void AutoCanvasSetting::SetScreen(QSizeF size, GameSetting::Orientation orientation) {
  ProjectInfo::Instance()->screenSize = size;
  GetCanvasHeightFromScreenSize(orientation);
  for (ScreenRatioSIzeSetting* stretched : FindComponents<ScreenRatioSIzeSetting>())
    stretched->SetScaler(orientation);
}

void AutoCanvasSetting::GetCanvasHeightFromScreenSize(GameSetting::Orientation orientation) {
  const Framing framing = FramingFor(Ratio(orientation), orientation == Potrait, inGame);
  if (orientation == Potrait) {
    // The computed reference goes to the side that is matched, the width here and the height in
    // landscape; the other side takes the screen's own length.
    ScaleCanvas(Object(), kMatchWidth, {framing.reference, ScreenSize().height()});
  } else {
    ScaleCanvas(Object(), kMatchHeight, {ScreenSize().width(), framing.reference});
  }
  camera.Set("fieldOfView", framing.fieldOfView);
}

void AutoCanvasSetting2::GetCanvasHeightFromScreenSize(GameSetting::Orientation orientation) {
  const double reference = LongSideReferenceFor(Ratio(orientation), orientation == Potrait);
  if (orientation == Potrait) {
    ScaleCanvas(Object(), kMatchHeight, {ScreenSize().height(), reference});
  } else {
    ScaleCanvas(Object(), kMatchWidth, {reference, ScreenSize().height()});
  }
}

void ScreenRatioSIzeSetting::SetScaler(GameSetting::Orientation orientation) {
  if (orientation != Potrait) return;
  const double r = Ratio(Potrait);
  double stretch = 1;
  if (r < 1.7) stretch = 0.85 + 0.15 * std::clamp((1.7 - r) / 0.4, 0.0, 1.0);
  // At 2.07 the stretch is 1.175; from 2.37 on it stays at 1.35.
  if (r >= 1.78) stretch = 1 + 0.35 * Through(r, 1.77, 0.6);
  Object().SetScale(Object().Scale().x(), stretch);
}
