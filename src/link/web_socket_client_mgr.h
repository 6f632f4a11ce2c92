#pragma once

#include "link/web_socket_client.h"
#include "shell/screen/screen_button.h"

// Owns the server channels for the whole run, connects the main one and shows the network-error panel.
// Nothing reconnects by itself: the panel's button leads back to the start-up scene.
class WebSocketClientMgr : public Component,
                           public SingleInstance<WebSocketClientMgr>,
                           public FullScreenHost {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The objects that carry the channels; the first is the main channel's.
  OBJECT_LIST(clients)
  // Its first child is what is shown.
  OBJECT_FIELD(netErrorPanel)
  FIELD(bool, isFullScreen)
  // The address used when GameSetting.connection is LocalServer.
  FIELD(QString, localServerURL, "ws://127.0.0.1:8088")

  // Raised by the channels, also on the socket thread; the next frame shows the panel and clears it.
  static inline std::atomic<bool> Error = false;
  static inline bool fullScreen = false;

  // Throws std::out_of_range when there is no such channel.
  WebSocketClient& GetWebClient(int off) const;
  Q_INVOKABLE void Send(const QString& data, int off) const { GetWebClient(off).Send(data); }

  // With `login` the scene's login window takes over once connected. Without it, the user of MyInfo is signed
  // in and taken to `nextScene`.
  Routine ConnectToMainServer(bool login, int nextScene);
  Q_INVOKABLE void Disconnect() const { GetWebClient(0).Close(); }
  Q_INVOKABLE void ReadBufferClear() const;

  Q_INVOKABLE void PressExit() const;
  Q_INVOKABLE void PressNetErrorReLogin() const;
  Routine ReConnectStep() const;

  // Only a hosting page can switch to full screen, and none is asked to.
  bool IsFullScreen() const override { return isFullScreen; }
  Q_INVOKABLE void FullScreen() override {}
  Q_INVOKABLE void WindowScreen() override {}

 protected:
  void SetUp() override;
  void Update() override;

 private:
  static void HandleException(const QString& logstr, const QString& stackTrace, LogType type);
  static void ConnectTournaChanel(int nextScene);
  QString ServerAddress() const;
  void SignInWithoutWindow(int nextScene);
};
