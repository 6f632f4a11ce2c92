/*
 * Picks a screen resolution by level and stores the choice. A level is an index into the list for
 * the current device and orientation, so the same number means different sizes in each. Apply
 * sends phones to a width cap on their own screen size, and other devices to a fixed window size.
 */
#include "shell/screen/screen_res.h"

#include "platform/prefs.h"
#include "platform/screen.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"
#include "shell/web/parse.h"

namespace {

// Only the length of this list counts for phones, whose sizes come from the caps below. Keep both
// lists equally long, as a level checked against one indexes the other.
const QList<QSize> kPhoneLevels = {{-1, 0}, {-2, 0}, {-3, 0}, {-4, 0}};
const QList<int> kPhoneWidthCaps = {1280, 1440, 1600, 1920};
const QList<QSize> kPortraitPresets = {{336, 600},  {403, 720},  {528, 940},
                                       {607, 1080}, {720, 1280}, {896, 1600}};
const QList<QSize> kLandscapePresets = {{900, 504},   {1280, 720},  {1440, 810},
                                        {1920, 1080}, {2560, 1440}, {3840, 2160}};
constexpr int kPhoneFrameRate = 60;

bool IsPhone() { return MyInfo::Instance()->isMobile; }
bool IsPortrait() { return ProjectInfo::Instance()->IsPortrait(); }
QString StoreKey() { return ProjectInfo::Instance()->GetPrefKey("screen"); }

const QList<QSize>& Presets() {
  if (IsPhone()) return kPhoneLevels;
  return IsPortrait() ? kPortraitPresets : kLandscapePresets;
}

int LevelForDisplay() {
  const QSize display = Screen::DisplaySize();
  if (IsPhone()) {
    const int longer = std::max(display.width(), display.height());
    return longer >= 1600 ? 2 : longer >= 1440 ? 1 : 0;
  }
  // The portrait window stays lower than the display: a height of 1280 gives level 3, which is 607
  // x 1080.
  if (IsPortrait()) return display.height() >= 1600 ? 4 : display.height() >= 1280 ? 3 : 2;
  return display.width() >= 1920 ? 3 : 1;
}

}  // namespace

ScreenRes* ScreenRes::Instance() {
  static ScreenRes instance;
  return &instance;
}

void ScreenRes::CreateResolution() { resolution = Presets(); }

void ScreenRes::SetWindowResolution(int level) {
  const QSize size = Presets().value(level);
  // value() returns an invalid size for a level out of range, which is empty too, so `current`
  // keeps its old value.
  if (size.isEmpty()) return;
  current = level;
  Screen::SetResolution(size, fullScreen);
}

void ScreenRes::SetMobileResolution(int level) {
  if (level < 0 || level >= kPhoneWidthCaps.size()) return;
  current = level;
  Screen::SetTargetFrameRate(kPhoneFrameRate);
  Screen::SetPortrait(IsPortrait());

  QSize size = Screen::Size();
  const int cap = kPhoneWidthCaps[level];
  // Only a landscape screen wider than the cap shrinks: 2400 x 1080 under a cap of 1600 becomes
  // 1600 x 720. A narrower one is not enlarged.
  if (!IsPortrait() && size.width() > cap) size.scale(cap, size.height(), Qt::KeepAspectRatio);
  Screen::SetResolution(size, true);
}

void ScreenRes::Apply(int level) { IsPhone() ? SetMobileResolution(level) : SetWindowResolution(level); }

void ScreenRes::Save() const {
  // Level 3 in full screen is stored as "3^1".
  Prefs::SetString(StoreKey(), QString("%1^%2").arg(current).arg(int{fullScreen}));
}

bool ScreenRes::Load() {
  const QStringList stored = Prefs::GetString(StoreKey()).split('^');
  if (const std::optional<int> level = ParseIndex(stored.value(0), static_cast<int>(Presets().size()))) {
    // Set before Apply, which passes it on for a window. A record without a second part reads as
    // windowed.
    fullScreen = stored.value(1) == "1";
    if (IsPhone()) Screen::SetNeverSleep(true);
    Apply(*level);
  }
  Apply(LevelForDisplay());
  return false;
}
