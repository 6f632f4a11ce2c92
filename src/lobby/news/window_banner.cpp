/*
 * Reads banner.txt, a count followed by one picture name per line, fetches the pictures one after
 * another, and turns through them with a strip that slides in place of the still picture. Loading
 * and sliding are routines that share current, bannerTot and downImgs_. Open stops both before it
 * loads afresh, but a slide may run while pictures are still arriving.
 */
#include "lobby/news/window_banner.h"

#include "lobby/news/web_picture.h"
#include "shell/web/page.h"

namespace {

constexpr int kNext = 1;
constexpr float kSlideSeconds = 1;
constexpr qreal kCurrentDotScale = 1.5;

}  // namespace

void WindowBanner::OnEnable() {
  for (const SceneObject& dot : At("Dot").Children()) dot.SetActive(true);
  Open();
}

void WindowBanner::Open() {
  load_.Stop();
  slide_.Stop();
  // A slide stopped midway would otherwise leave the strip on show and the still picture hidden.
  ShowStrip(false);
  load_ = StartRoutine(Load());
}

Routine WindowBanner::Load() {
  const Page page(bannerURL + "banner.txt");
  Log::Info(page.Address());
  const HttpReply list = co_await page.Get();
  if (!list.Ok()) co_return;

  QStringList names = QString(list.text).remove('\r').split('\n');
  // Even an empty text splits into one item, so there is a first line to take.
  const int announced = ParseInt(names.takeFirst()).value_or(0);
  if (!names.isEmpty() && names.last().isEmpty()) names.removeLast();
  // With 7 announced, 6 names and 5 holders this gives 5, so neither names nor downImgs_ is read
  // past its end.
  bannerTot = std::clamp<int>(announced, 0, std::min<int>(names.size(), kHolders));
  current = 0;
  SetDot();

  for (int i = 0; i < bannerTot; ++i) {
    const QImage picture = co_await FetchWebPicture(bannerURL, names[i]);
    // A failed picture keeps its place, so the later pictures stay in step with their dots.
    if (picture.isNull()) continue;
    downImgs_[i] = picture;
    // The user may have slid on during the fetches, so current need not be 0 here.
    if (i == current) backImg.SetImage(picture);
  }
}

void WindowBanner::PressNext(int p) {
  if (!slide_.IsRunning() && bannerTot > 0) slide_ = StartRoutine(Slide(p == kNext));
}

Routine WindowBanner::Slide(bool forward) {
  // Adding bannerTot - 1 steps back without a negative remainder: with 4 banners, 0 goes to (0 +
  // 3) % 4 = 3.
  const int target = (current + (forward ? 1 : bannerTot - 1)) % bannerTot;
  const SceneObject strip = At("BannerAni");
  // The strip shows "1" at position 0 and "2" at -windowSize. Going back runs from -windowSize to
  // 0, so the target has to be in "1" then.
  strip["1"].SetImage(downImgs_[forward ? current : target]);
  strip["2"].SetImage(downImgs_[forward ? target : current]);
  ShowStrip(true);
  co_await Tween(kSlideSeconds, [&](float t) {
    strip.SetAnchoredPosition({-(forward ? t : 1 - t) * windowSize, 0});
  });

  // A shorter list may have arrived meanwhile.
  current = target < bannerTot ? target : 0;
  backImg.SetImage(downImgs_[current]);
  ShowStrip(false);
  SetDot();
}

void WindowBanner::ShowStrip(bool sliding) const {
  At("BannerAni").SetActive(sliding);
  backImg.SetActive(!sliding);
}

void WindowBanner::SetDot() const {
  const QList<SceneObject> dots = At("Dot").Children();
  for (int i = 0; i < dots.size(); ++i) {
    dots[i].SetActive(i < bannerTot);
    dots[i].SetScale(i == current ? kCurrentDotScale : 1);
  }
}
