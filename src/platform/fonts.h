#pragma once

#include <QString>
#include <thread>

// The first look-up of any font reads the description of every installed font, and the first text in a script
// that the font lacks asks the system which font has it: some 20 ms at the start, on systems with many fonts.
// What they find is shared by all threads, so a thread of its own looks them up while the window and its
// graphics are made.
class FontLookUp {
 public:
  // Draws `family` in its fallback `substitute` where it lacks a letter. A QGuiApplication must exist.
  FontLookUp(const QString& family, const QString& substitute);
  FontLookUp(const FontLookUp&) = delete;
  FontLookUp& operator=(const FontLookUp&) = delete;

 private:
  std::jthread thread_;
};
