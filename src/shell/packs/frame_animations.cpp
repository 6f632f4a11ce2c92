/*
 * Plays sprite sequences in three ways: a routine that waits between frames, a timer advanced in
 * Update, and a repeating call. Each starts over or ends by its own rules when the sequence runs
 * out.
 */
#include "shell/packs/frame_animations.h"

#include "shell/packs/resource_pack.h"

void FrameImageAni::OnEnable() {
  if (autoStart) Run();
}

Routine FrameImageAni::Play() {
  constexpr int kMostPasses = 1000;
  // The limit also ends a loop over an empty list, which never reaches the Wait.
  for (int pass = 0; pass < (loop ? kMostPasses : 1); ++pass) {
    // Read anew for each pass, so a refilled pack shows from the next pass on.
    const QList<Sprite> frames = resourcePackName.isEmpty() ? sprs : Pack(resourcePackName).sprite;
    for (const Sprite& frame : frames) {
      Object().SetSprite(frame);
      co_await Wait(onePerSec);
    }
  }
}

void ImageSpriteAni::Update() {
  constexpr float kDefaultTick = 0.05f;
  timer_ += DeltaTime();
  if (pausing_) {
    if (timer_ > delay) Pause(false);
    return;
  }
  if (timer_ < (tick > 0 ? tick : kDefaultTick) || sprite.isEmpty()) return;

  timer_ = 0;
  if (status + 1 < sprite.size()) {
    ++status;
  } else if (loop) {
    status = 0;
    // The first sprite is set below while the picture is hidden. Without a delay this call only
    // restarts the timer and keeps the picture visible.
    Pause(delay > 0);
  }
  Object().SetSprite(sprite[status]);
}

void ImageSpriteAni::Pause(bool pause) {
  pausing_ = pause;
  timer_ = 0;
  // Not SetActive, which would stop this component too.
  Object().SetOpacity(pause ? 0 : 1);
}

void Animation_seq::OnEnable() {
  frameIndex = 0;
  Repeat("NextFrame", 1 / fps, 1 / fps, [this] { NextFrame(); });
  // Shows the first frame at once, as the repeat waits 1 / fps. It comes last because a one-frame
  // sequence may hide or destroy the object here.
  NextFrame();
}

void Animation_seq::NextFrame() {
  const bool onMesh = !Object().Item();
  const QStringList& sequence = onMesh ? frames : framesprs;
  if (sequence.isEmpty()) return;

  Object().SetSprite(sequence[frameIndex]);
  if (++frameIndex < sequence.size()) return;
  frameIndex = 0;
  // On a 3D object the sequence always loops and both end flags are ignored.
  if (onMesh) return;
  if (autoDisable) Object().SetActive(false);
  if (autoDestory) Object().Destroy();
}
