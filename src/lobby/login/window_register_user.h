#pragma once

#include "platform/busy_flag.h"
#include "platform/component.h"

// Makes a member account on the web back end. The user signs in afterwards through the login window.
class WindowRegisterUser : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(idField)
  OBJECT_FIELD(nickField)
  OBJECT_FIELD(passField)
  OBJECT_FIELD(passField2)
  OBJECT_FIELD(phoneField)
  OBJECT_FIELD(bankField)
  OBJECT_FIELD(accountField)
  OBJECT_FIELD(depositField)
  // The exchange password.
  OBJECT_FIELD(hPassField)
  OBJECT_FIELD(codeField)
  LIVE_FIELD(bool, usePasswordConfirm, true)
  LIVE_FIELD(bool, useDeposit, true)
  LIVE_FIELD(bool, usePhone, true)
  // Without it the password also serves as the exchange password.
  LIVE_FIELD(bool, useOutcomePassword, true)
  // When not empty, the recommender code of every registration.
  LIVE_FIELD(QString, defaultCode)
  FIELD(QString, bankName)

  Q_INVOKABLE void WindowOpen();
  Q_INVOKABLE void PressNo();
  Q_INVOKABLE void PressDuplicated_ID();
  Q_INVOKABLE void PressDuplicated_NICK();
  Q_INVOKABLE void PressCodeNone() { codeField.SetText("Default"); }
  Q_INVOKABLE void PressOK();

  // Whether the text holds a special character.
  static bool CheckIDEnable(const QString& text);
  static bool IsLatinOnly(const QString& text);

 private:
  enum class Check { Id = 1, Nick = 2 };

  // Each gives what to tell the user, or nothing when the entries pass.
  QString IdComplaint() const;
  QString NickComplaint() const;
  QString PasswordComplaint() const;
  QString DetailComplaint() const;

  Routine AskWhetherFree(Check check);
  Routine RegisterUser();

  // The last check answered that the name is free.
  bool duplicated = false;
  BusyFlag press;
};
