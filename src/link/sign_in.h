#pragma once

#include "link/web_socket_packet.h"

// What the connection manager needs of the lobby, which stands above it, in order to sign a user in.

// A login window of the start-up scene. The manager opens the first active one once it has connected.
class LoginWindow : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  virtual void WindowOpen() = 0;
  // Shows the window with `id` filled in, so that credentials that were sent without it can be typed anew.
  virtual void OpenForAnotherTry(const QString& id) = 0;
};

// The receiver that interprets the login answer. There is one for the whole run.
class LoginReceiver : public WebSocketPacket {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  static constexpr int kRefused = 0;
  static constexpr int kSignedIn = 1;

  // On the main channel `result` is kSignedIn or kRefused; on any other it is the server's own code.
  using LoginDone = std::function<void(int chanel, int result)>;

  // Replaces the continuation of login answers, if there is a receiver. It is not run once `owner` is gone.
  static void SetLoginDone(Component* owner, LoginDone done);

 protected:
  void RunLoginDone(int chanel, int result) const;

 private:
  QPointer<Component> owner_;
  LoginDone loginDone_;
};

// After the refusal of credentials that were sent without the login window: they are forgotten for the run,
// and once the alert has been closed, that window opens with `id` filled in. The window stays shut once the
// client is leaving the start-up scene.
void OfferAnotherTry(const QString& id);

// The login request, with this edition's mark and the client's address.
QString LoginRequest(const QString& id, const QString& password, short flag);
