#pragma once

#include <atomic>

#include "link/web_que.h"
#include "platform/component.h"
#include "platform/web_socket.h"

class GameSlot;
struct MessageSet;

// One channel to the game server: a socket, the queue that it fills, the dispatch to the receivers and the
// heartbeat. Its object also carries the channel's GameSlot.
class WebSocketClient : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum ReadType {
    AllRead,  // Every active receiver gets the messages.
    OneRead,  // Only the receiver on the channel's own object does.
  };
  Q_ENUM(ReadType)

  FIELD(int, Index)
  FIELD(ReadType, readType, AllRead)

  // Both are also written on the socket thread.
  std::atomic<bool> Connected = false;
  std::atomic<bool> Error = false;
  WebQue readQue;

  // `url` with a ws or wss scheme in place of http, https or none.
  static QString SocketAddress(const QString& url);

  // Replaces the connection, and ends once the new one has opened or failed, or after 3.6 s.
  Routine ConnectedToServer(QString url);
  // Opens the channel with nobody at the other end, for tests that play the server through `readQue` and
  // `sent`.
  void ConnectToNobody();
  // True until the first connect.
  bool IsIdle() const { return !webSocket_ && !Connected && !Error; }
  // Dropped when the channel is not connected. False when it would begin play after the day's window has run
  // out: it is held back and the user is told.
  bool Send(const QString& msg);
  // The channel's messages are those of `set` until the guard is gone.
  [[nodiscard]] std::shared_ptr<void> Speak(const MessageSet& set);
  // Hangs up. This is no failure of the link, so it brings up no panel.
  void Close();
  void ReadBufferClear() { readQue.GameReset(); }

  GameSlot& GetGameSlot() const;

 signals:
  void sent(const QString& msg);

 protected:
  void Update() override;
  void OnDestroy() override { Close(); }
  void OnApplicationQuit() override;

 private:
  void Forget();
  void MarkOpen();
  void MarkFailed(bool alarm);
  Korvel::WebSocket::Events SocketEvents();
  void Dispatch();

  double timer_ = 0;
  const MessageSet* speaks_ = nullptr;
  // Last, so that its events end before what they touch is gone.
  std::unique_ptr<Korvel::WebSocket> webSocket_;
};
