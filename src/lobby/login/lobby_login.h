#pragma once

#include "link/sign_in.h"

// The login window of the non-public edition. Its first child is what is shown.
class LobbyLogin : public LoginWindow {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(idField)
  OBJECT_FIELD(passField)
  OBJECT_FIELD(versionText)
  OBJECT_FIELD(dropDownLanguage)
  // A login request is waiting for its answer.
  LIVE_FIELD(bool, press)

  // Refuses an outdated client; then signs in with credentials that the client was started with, or asks the
  // user.
  Q_INVOKABLE void WindowOpen() override;
  Q_INVOKABLE void PressLogin();
  Q_INVOKABLE void PressRegister() { emit registerPressed(); }
  Q_INVOKABLE static void PressExit();
  Q_INVOKABLE void PressDropDownChange();

 signals:
  // The scene opens the registration window at this.
  void registerPressed();

 protected:
  void SetUp() override;
  void Update() override;

 private:
  void SignInAs(const QString& id, const QString& password);
  void AskTheUser();
  void OnLoginDone(int chanel, int result);
  void ShowLanguage() const;

  bool languageOK_ = false;
};
