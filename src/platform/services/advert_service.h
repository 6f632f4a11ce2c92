#pragma once

#include "platform/component.h"

// The device's advertising service. It holds at most one loaded advert of each kind, and answers through
// signals, which it may emit on any thread: the components that listen receive them on the main thread.
class AdvertService : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  enum class Kind { Interstitial, Rewarded };
  Q_ENUM(Kind)

  virtual void Initialize() = 0;
  // Destroys the advert of that kind loaded before. Answers with `loadEnded`.
  virtual void Load(Kind kind, const QString& unitId) = 0;
  virtual bool CanShow(Kind kind) const = 0;
  // An advert is shown once. Answers with `closed`, after `rewardEarned` if it was watched to its reward.
  virtual void Show(Kind kind) = 0;

 signals:
  // `error` is empty on success, though even then there may have been no advert to give.
  void loadEnded(AdvertService::Kind kind, const QString& error);
  void rewardEarned();
  void closed(AdvertService::Kind kind);
};
