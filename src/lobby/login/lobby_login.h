#pragma once

#include "lobby/login/credentials_window.h"

// The login window of the non-public edition. Its first child is what is shown.
class LobbyLogin : public CredentialsWindow {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(dropDownLanguage)

  // Refuses an outdated client; then signs in with credentials that the client was started with, or asks the
  // user.
  Q_INVOKABLE void WindowOpen() override;
  // With no test for maintenance, as the server has answered.
  void OpenForAnotherTry(const QString& id) override;
  Q_INVOKABLE void PressLogin();
  Q_INVOKABLE static void PressExit();
  Q_INVOKABLE void PressDropDownChange();

 protected:
  void SetUp() override;
  void Update() override;
  void OnLoginDone(int chanel, int result) override;

 private:
  void ShowFrame() const;
  void SignInAs(const QString& id, const QString& password);
  void AskTheUser();
  void ShowLanguage() const;

  bool languageOK_ = false;
};
