/*
 * Runs the resolution dialog around the working level in `current`. Opening it rebuilds the
 * presets, then copies in the level in use and the state of the screen. The arrows change only
 * `current` and its text; nothing reaches ScreenRes until OK, so closing by another way drops the
 * choice.
 */
#include "shell/screen/window_resolution.h"

#include "platform/device.h"
#include "platform/screen.h"
#include "shell/language/multi_language.h"
#include "shell/screen/screen_res.h"

void WindowResolution::SetUp() {
  if (Device::IsBrowser()) Object().SetActive(false);
}

void WindowResolution::WindowOpen() {
  // A start from the command line has made no presets.
  ScreenRes::Instance()->CreateResolution();
  window.SetActive(true);
  SetResolution(FindCurrentResolution());
  fullScreen.Set("checked", Screen::IsFullScreen());
}

void WindowResolution::PressOK() {
  ScreenRes* const screen = ScreenRes::Instance();
  screen->fullScreen = fullScreen.Get<bool>("checked");
  screen->Apply(current);
  WindowClose();
  screen->Save();
}

int WindowResolution::FindCurrentResolution() { return ScreenRes::Instance()->current; }

void WindowResolution::Step(int direction) {
  const QList<QSize>& presets = ScreenRes::Instance()->resolution;
  const int count = static_cast<int>(presets.size());
  if (count == 0) return;
  // Adding `count` keeps the remainder from going negative: with 4 presets, a step left from 0
  // gives (0 - 1 + 4) % 4 = 3.
  const int next = (current + direction + count) % count;
  if (presets[next].height() <= Screen::DisplaySize().height()) SetResolution(next);
}

void WindowResolution::SetResolution(int level) {
  static const QStringList kQualities = {"해상도최하", "해상도중", "해상도중상", "해상도최상"};
  current = level;
  const QSize preset = ScreenRes::Instance()->resolution.value(level);
  // A width of -1 picks word 0 and -4 picks word 3.
  resolutionText.SetText(preset.width() < 0 ? Translate(kQualities.value(-preset.width() - 1))
                                            : QString("%1 X %2").arg(preset.width()).arg(preset.height()));
}
