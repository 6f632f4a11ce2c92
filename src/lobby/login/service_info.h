#pragma once

#include "platform/component.h"

// The terms window of the public edition. Consent holds for one version of the application.
class ServiceInfo : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // 1 when the user agreed in this opening, 0 otherwise.
  using InfoDoneCallBack = std::function<void(int agreedNow)>;

  OBJECT_FIELD(totalToggle)
  OBJECT_LIST(toggles)
  InfoDoneCallBack infoDoneCallBack;

  // Whether the user has agreed to this version's terms, now or earlier.
  static bool HasConsent();

  // With consent the window stays closed and the continuation runs at once.
  Q_INVOKABLE void WindowOpen();
  Q_INVOKABLE void WindowClose() { Finish(0); }
  Q_INVOKABLE void PressTotal();
  // Either single toggle: agreeing to both is agreeing to all.
  Q_INVOKABLE void PressSingle();
  Q_INVOKABLE static void PressPersonalInfo();
  Q_INVOKABLE void PressOK();
  bool CheckOk() const;

 private:
  bool BothAgreed() const;
  void Finish(int agreedNow);
};
