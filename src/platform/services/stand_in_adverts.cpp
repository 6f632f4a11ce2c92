/*
 * Loading is a delay that ends in loadEnded; showing is a Play routine that ends through
 * PressClose, which emits closed for the advert on show.
 */
#include "platform/services/stand_in_adverts.h"

void StandInAdverts::Load(Kind kind, const QString& unitId) {
  loaded_.erase(kind);
  After(loadSeconds, [this, kind, unitId] {
    if (!initialized_) return emit loadEnded(kind, "The advertising service is not initialised");
    if (unitId.isEmpty()) return emit loadEnded(kind, "No advertising unit is set");
    loaded_.insert(kind);
    emit loadEnded(kind, {});
  });
}

void StandInAdverts::Show(Kind kind) {
  if (!CanShow(kind)) return emit closed(kind);
  loaded_.erase(kind);
  shown_ = kind;
  set_showing(true);
  playing_ = StartRoutine(Play());
}

Routine StandInAdverts::Play() {
  co_await Tween(playSeconds, [this](float played) { set_progress(played); });
  // The reward comes only after the full play time; an earlier PressClose stops this routine, and
  // so gives none.
  if (shown_ == Kind::Rewarded) emit rewardEarned();
  PressClose();
}

void StandInAdverts::PressClose() {
  if (!showing) return;
  playing_.Stop();
  set_showing(false);
  emit closed(shown_);
}
