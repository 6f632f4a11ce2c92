#pragma once

#include <QList>
#include <QSize>

// The resolution presets of the running build, the level in use and the stored choice.
class ScreenRes {
 public:
  static ScreenRes* Instance();

  void CreateResolution();
  QSize GetCurrentResolution() const { return resolution.value(current); }
  // A level that has no preset changes nothing.
  void SetWindowResolution(int level);
  void SetMobileResolution(int level);
  // Whichever of the two suits the device.
  void Apply(int level);
  void Save() const;
  // Applies the stored choice, and then the level that suits the display. Always false.
  bool Load();

  int current = 0;
  // On a phone the entries are not sizes but labels of quality levels: widths -1 to -4.
  QList<QSize> resolution;
  bool fullScreen = false;
};
