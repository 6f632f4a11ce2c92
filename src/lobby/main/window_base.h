#pragma once

#include "link/web_socket_packet.h"

// A window behind one of the lobby's selector buttons. It sits on a holder that stays active; what the user
// sees is the holder's first child.
class WindowBase : public WebSocketPacket {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using WindowCloseCallback = std::function<void()>;

  OBJECT_FIELD(openButtonLink)
  WindowCloseCallback windowCloseCallback;

  // Opens the window for the channel with that index.
  Q_INVOKABLE virtual void WindowOpen(int /*index*/) {}
  Q_INVOKABLE virtual void WindowOpen() {}
  Q_INVOKABLE virtual void WindowClose() {}

  // Shows or hides the check mark of the window's selector button.
  void OpenButtonChildVisible(bool v) const { openButtonLink.Find("Check").SetActive(v); }

 protected:
  SceneObject Panel() const { return Object().Child(0); }
};

// A window that lists the games of one channel, and listens to that channel only while it is open.
class ListWindow : public WindowBase {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using WindowBase::WindowOpen;
  void WindowOpen(int channel) override;
  void WindowClose() override;

  bool open = false;
  int index = 0;

 protected:
  bool Hears(int packetIndex) const { return open && packetIndex == index; }
};
