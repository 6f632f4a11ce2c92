/*
 * Passes size, position and full-screen state on to the window that Stage owns, and keeps in
 * file-level variables what the window does not hold, such as the requested size and the frame
 * rate. FixSize sets a flag that SetResolution and SetPortrait check, so the size given there
 * outlasts later calls to them.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include "platform/device.h"
#include "platform/stage.h"

namespace Screen {
namespace {

std::optional<QSize> replacedDisplay;
QSize requested;
bool sizeIsFixed = false;
bool neverSleeps = false;
int targetFrameRate = 60;

QQuickWindow& Window() { return Stage::Instance().Window(); }

void Resize(QSize size) {
  Window().resize(size);
  // The window system confirms later, but callers lay out at once.
  Window().contentItem()->setSize(size);
}

}  // namespace

QSize Size() { return Window().contentItem()->size().toSize(); }

QSize DisplaySize() { return replacedDisplay.value_or(QGuiApplication::primaryScreen()->size()); }

bool IsFullScreen() { return Window().windowStates().testFlag(Qt::WindowFullScreen); }

void SetResolution(QSize size, bool fullScreen) {
  requested = size;
  // The request is stored before this check, so RequestedResolution also reports one that was
  // turned down. Off the desktop, this call has an effect only until the window is visible.
  if (sizeIsFixed || (!Device::IsDesktop() && Window().isVisible())) return;
  Window().setWindowStates(fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
  if (!fullScreen) Resize(size);
}

QSize RequestedResolution() { return requested; }

void MoveWindow(QPoint position) {
  Window().setPosition(QGuiApplication::primaryScreen()->geometry().topLeft() + position);
}

void SetPortrait(bool portrait) {
  // At 800x600, true turns the window to 600x800; a second call finds it upright and does nothing.
  if (!sizeIsFixed && portrait != (Size().height() > Size().width())) Resize(Size().transposed());
}

void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
int TargetFrameRate() { return targetFrameRate; }

void SetNeverSleep(bool on) { neverSleeps = on; }
bool NeverSleeps() { return neverSleeps; }

void FixSize(QSize size) {
  sizeIsFixed = true;
  Resize(size);
}

void ReplaceDisplaySize(QSize size) { replacedDisplay = size; }

}  // namespace Screen
