#pragma once

#include "lobby/login/credentials_window.h"
#include "lobby/login/service_info.h"
#include "platform/services/in_app_browser.h"
#include "platform/services/sign_in_service.h"

// The login window of the public edition: the version gate, the adult check, and then either the device's
// sign-in service or, after the terms, an id and a password.
class LobbyLoginPublic : public CredentialsWindow {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(loginPanel)
  OBJECT_FIELD(selectPanel)
  OBJECT_FIELD(testifyNeedPanel)
  OBJECT_FIELD(testifyPanel)
  POINTER_FIELD(ServiceInfo, terms)
  POINTER_FIELD(SignInService, signInService)
  POINTER_FIELD(InAppBrowser, browser)
  FIELD(bool, useTestify)
  // Without its scheme.
  FIELD(QString, downURLMobile)
  FIELD(QString, testifyURL)
  // After the platform's user id, it makes that account's password on the back end.
  FIELD(QString, signInSuffix)
  // The recommender code of the accounts that the platform road makes.
  FIELD(QString, signUpCode)

  Q_INVOKABLE void WindowOpen() override;
  // The window's whole road, since the user has not been through its checks.
  void OpenForAnotherTry(const QString& id) override;
  Q_INVOKABLE void PressLogin() { SendEntries(0); }
  Q_INVOKABLE void PressNormal();
  Q_INVOKABLE void PressGoogle();
  Q_INVOKABLE void PressTestifyPageGo();
  Q_INVOKABLE void PressTestifyDone() { StartRoutine(ReadUserTestify(false)); }
  Q_INVOKABLE void PressExit();

 protected:
  void SetUp() override;
  void Update() override;
  void OnLoginDone(int chanel, int result) override;

 private:
  void ShowOnly(const SceneObject& panel) const;
  Routine ReadUserTestify(bool first);
  void TakePlatformAccount(bool authenticated);
  Routine CheckGoogleLogin();
  Task<bool> SignUpPlatformAccount();

  // The platform road or the terms window is under way.
  bool press2 = false;
  QString deviceid;
};
