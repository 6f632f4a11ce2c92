/*
 * Takes an advert from request to close: LoadAd asks the service for a unit, EndLoad shows it at
 * once if it can be shown, and `ended` fires when it closes or could not be loaded. Load and close
 * signals carry a kind, so each object reacts only to its own.
 */
#include "dialogs/shop/ads.h"

#include <QSysInfo>

#include "platform/device.h"
#include "shell/scenes/alert_box.h"

void AdsBase::SetUp() {
  connect(service, &AdvertService::loadEnded, this, &AdsBase::EndLoad);
  connect(service, &AdvertService::closed, this, [this](AdvertService::Kind kind) {
    if (kind == kind_) emit ended();
  });
}

void AdsBase::LoadAd() {
  // A request made while a load is under way is dropped; EndLoad clears the flag.
  if (std::exchange(press, true)) return;
  OnLoadBegun();
  service->Load(kind_, _testAdUnitId.isEmpty() ? PlatformUnit() : _testAdUnitId);
}

void AdsBase::EndLoad(AdvertService::Kind kind, const QString& error) {
  if (kind != kind_) return;
  // Cleared before ShowAd, whose fallback to LoadAd would otherwise be dropped there.
  press = false;
  const bool loaded = error.isEmpty() && service->CanShow(kind_);
  OnLoadEnded(loaded, error);
  if (loaded) return ShowAd();
  emit ended();
}

void AdsBase::ShowAd() {
  if (!service->CanShow(kind_)) return LoadAd();
  service->Show(kind_);
}

QString BasicAds::PlatformUnit() const {
  return QSysInfo::productType() == "ios" ? _iOsAdUnitId : _androidAdUnitId;
}

void RewardedAds::SetUp() {
  AdsBase::SetUp();
  connect(service, &AdvertService::rewardEarned, this, [this] {
    if (adsFinishedCallBack) adsFinishedCallBack();
  });
}

void RewardedAds::OnLoadBegun() {
  GAlertBox::Instance()->Log("LoadAd 초기화.");
  adsPanel.SetActive(true);
}

void RewardedAds::OnLoadEnded(bool loaded, const QString& error) {
  adsPanel.SetActive(false);
  if (loaded) return GAlertBox::Instance()->Log("LoadAd 시작.");
  if (!error.isEmpty()) GAlertBox::Instance()->Log(error);
  Alert("Rewarded Video Load Error");
}

void AdsHub::Start() {
  if (Device::IsPhone()) service->Initialize();
}
