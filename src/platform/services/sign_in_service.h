#pragma once

#include "platform/component.h"

// The device's own sign-in service. It may answer on any thread: the components that listen receive the
// signal on the main thread.
class SignInService : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  virtual bool IsAuthenticated() const = 0;
  virtual QString UserId() const = 0;
  virtual QString UserName() const = 0;
  // Answers with `authenticationEnded`.
  virtual void Authenticate() = 0;

 signals:
  void authenticationEnded(bool success);
};

// A sign-in service with one made-up account. Its scene asks the user for consent while `asking` is set.
class StandInSignIn : public SignInService {
  Q_OBJECT
  QML_ELEMENT

 public:
  LIVE_FIELD(QString, userId, "standin0001")
  LIVE_FIELD(QString, userName, "손님")
  LIVE_FIELD(bool, asking)

  bool IsAuthenticated() const override { return authenticated_; }
  QString UserId() const override { return userId; }
  QString UserName() const override { return userName; }
  void Authenticate() override { set_asking(true); }

  Q_INVOKABLE void Answer(bool consent) {
    set_asking(false);
    authenticated_ = consent;
    emit authenticationEnded(consent);
  }

 private:
  bool authenticated_ = false;
};
