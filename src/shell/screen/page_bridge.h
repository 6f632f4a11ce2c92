#pragma once

#include <QSize>

#include "platform/component.h"
#include "shell/state/project_setting.h"

// The hosting web page as the client sees it. This base is the stand-in for builds that no page hosts: it
// gives fixed answers and ignores requests. A browser package installs its own with Use.
class JSWindowUtil {
 public:
  virtual ~JSWindowUtil() = default;

  static JSWindowUtil* Instance() { return Current().get(); }
  static void Use(std::unique_ptr<JSWindowUtil> bridge) { Current() = std::move(bridge); }

  // No page is a phone's, unless the settings ask for a phone run.
  virtual bool IsMobileWeb() const { return ProjectSetting::Instance()->testMobile; }
  virtual bool CheckingOrientation() const { return true; }
  virtual bool IsFullScreenMode() const { return false; }
  virtual bool IsWindowHidden() const { return false; }
  virtual int GetSystemIOS() const { return 0; }
  virtual QSize GetScreenSize() const { return {0, 0}; }

  virtual void RunGoFullScreen() {}
  virtual void RunGoWindowScreen() {}
  virtual void RunOpenURL(const QString& /*url*/) {}
  virtual void OpenGamePage(const QString& /*page*/) {}
  virtual void ScreenOn() {}
  virtual void NotSleepON() {}
  virtual void NotSleepOFF() {}
  virtual void SetWindowChangeEvent() {}
  virtual void CloseGameWindow(bool /*goLogoutUrl*/, bool /*preferHistoryBack*/) {}

 private:
  static std::unique_ptr<JSWindowUtil>& Current() {
    static auto bridge = std::make_unique<JSWindowUtil>();
    return bridge;
  }
};

// The page's lock that keeps the screen awake. The page reports back through the three `__On` operations.
class WakeLockBridge : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE static bool IsSupported() { return false; }
  Q_INVOKABLE static bool IsMobile() { return false; }
  Q_INVOKABLE static QString GetUserAgent() { return {}; }
  Q_INVOKABLE void Request() { emit OnError("Wake Lock only works on WebGL builds in browser."); }
  Q_INVOKABLE void Release() {}

  Q_INVOKABLE void __OnAcquired(const QString&) { emit OnAcquired(); }
  Q_INVOKABLE void __OnReleased(const QString&) { emit OnReleased(); }
  Q_INVOKABLE void __OnError(const QString& message) { emit OnError(message); }

 signals:
  void OnAcquired();
  void OnReleased();
  void OnError(const QString& message);
};

// The start overlay's hook for asking the page to keep the screen awake.
class WebMobileStarter : public Component, public SingleInstance<WebMobileStarter> {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE static void WeakeLock() { JSWindowUtil::Instance()->NotSleepON(); }

 protected:
  void SetUp() override { RegisterInstance(); }
};
