#pragma once

#include "platform/services/advert_service.h"

// One kind of advert: it is loaded on request and shown as soon as it has loaded.
class AdsBase : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using AdsFinished = std::function<void()>;

  POINTER_FIELD(AdvertService, service)
  FIELD(QString, _androidAdUnitId)
  // The service's test unit. While it is set, it is used in place of the others.
  FIELD(QString, _testAdUnitId)

  Q_INVOKABLE void LoadAd();
  Q_INVOKABLE void ShowAd();
  void SetFinishCallBack(AdsFinished afCallBack) { adsFinishedCallBack = std::move(afCallBack); }

  // A load is under way.
  bool press = false;
  AdsFinished adsFinishedCallBack;

 signals:
  // The advert has been closed, or could not be loaded.
  void ended();

 protected:
  explicit AdsBase(AdvertService::Kind kind) : kind_(kind) {}

  void SetUp() override;
  virtual QString PlatformUnit() const { return _androidAdUnitId; }
  virtual void OnLoadBegun() {}
  virtual void OnLoadEnded(bool /*loaded*/, const QString& /*error*/) {}

 private:
  void EndLoad(AdvertService::Kind kind, const QString& error);

  AdvertService::Kind kind_;
};

// The interstitial. It fails without a word and never runs its finish callback.
class BasicAds : public AdsBase {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(QString, _iOsAdUnitId)

  BasicAds() : AdsBase(AdvertService::Kind::Interstitial) {}

 private:
  QString PlatformUnit() const override;
};

// The rewarded advert. Its finish callback runs when the user has earned the reward.
class RewardedAds : public AdsBase {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(QString, _iOSAdUnitId)
  // Shown while an advert loads.
  OBJECT_FIELD(adsPanel)

  RewardedAds() : AdsBase(AdvertService::Kind::Rewarded) {}

 private:
  void SetUp() override;
  void OnLoadBegun() override;
  void OnLoadEnded(bool loaded, const QString& error) override;
};

// The single front for the adverts.
class AdsHub : public Component, public SingleInstance<AdsHub> {
  Q_OBJECT
  QML_ELEMENT

 public:
  POINTER_FIELD(AdvertService, service)
  POINTER_FIELD(RewardedAds, rewardedAds)
  POINTER_FIELD(BasicAds, basicAds)

  Q_INVOKABLE void ShowAd() { rewardedAds->LoadAd(); }
  Q_INVOKABLE void ShowBasicAds() { basicAds->LoadAd(); }
  void SetFinishCallBack(AdsBase::AdsFinished afCallBack) {
    rewardedAds->SetFinishCallBack(std::move(afCallBack));
  }
  void SetFinishBaseCallBack(AdsBase::AdsFinished afCallBack) {
    basicAds->SetFinishCallBack(std::move(afCallBack));
  }

 protected:
  void SetUp() override { RegisterInstance(); }
  void Start() override;
};
