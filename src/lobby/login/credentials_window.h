#pragma once

#include "link/sign_in.h"

// What the login windows of both editions share: signing in with an id and a password.
class CredentialsWindow : public LoginWindow {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  OBJECT_FIELD(idField)
  OBJECT_FIELD(passField)
  OBJECT_FIELD(versionText)
  // A login request is waiting for its answer.
  LIVE_FIELD(bool, press)

  Q_INVOKABLE static void PressRegister();

 protected:
  void ShowSavedId() const;
  // Makes the next login answer this window's.
  void AwaitLoginAnswers();
  // Checks the entries and sends them; false when nothing was sent.
  bool SendEntries(short flag);
  virtual void OnLoginDone(int chanel, int result);
};
