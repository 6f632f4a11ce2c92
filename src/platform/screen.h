#pragma once

#include <QPoint>
#include <QSize>
#include <optional>

// The window and the display that it stands on.
namespace Screen {

QSize Size();
QSize DisplaySize();
bool IsFullScreen();

// On the desktop this sizes the window. A phone or a browser page keeps the size it has, whatever is asked.
void SetResolution(QSize size, bool fullScreen);
// The size last asked for.
QSize RequestedResolution();
// Relative to the first display.
void MoveWindow(QPoint position);
// Turns the window of a phone or a page so that its longer side stands upright, or lies flat.
void SetPortrait(bool portrait);
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();
// Only recorded: Qt gives no hold on the screen saver.
void SetNeverSleep(bool on);
bool NeverSleeps();

// Gives the window this size for good; the "window" setting.
void FixSize(QSize size);
void ReplaceDisplaySize(QSize size);

}  // namespace Screen
