#pragma once

#include <set>

#include "platform/services/advert_service.h"

// An advertising service that reaches no network. Its scene shows a placard while `showing` is set.
class StandInAdverts : public AdvertService {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(float, loadSeconds, 0.5f)
  FIELD(float, playSeconds, 5)
  LIVE_FIELD(bool, showing)
  // The share of the advert that has played. At 1 it ends by itself.
  LIVE_FIELD(float, progress)

  void Initialize() override { initialized_ = true; }
  void Load(Kind kind, const QString& unitId) override;
  bool CanShow(Kind kind) const override { return !showing && loaded_.contains(kind); }
  void Show(Kind kind) override;

  Q_INVOKABLE void PressClose();

 private:
  Routine Play();

  bool initialized_ = false;
  std::set<Kind> loaded_;
  Kind shown_ = Kind::Interstitial;
  RoutineHandle playing_;
};
