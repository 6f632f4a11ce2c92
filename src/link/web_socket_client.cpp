#include "link/web_socket_client.h"

#include <QRegularExpression>

#include "link/web_socket_client_mgr.h"
#include "link/web_socket_packet.h"
#include "platform/device.h"
#include "protocol/play_openers.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/state/self_care.h"

namespace {

constexpr double kConnectPollSeconds = 0.3;
constexpr int kConnectPolls = 12;
constexpr int kTextsPerFrame = 30;
constexpr double kHeartbeatSeconds = 8;

// The one message that is sent indented.
#ifdef Q_OS_WIN
constexpr char kHeartbeat[] = "{\r\n  \"protocol\": 1,\r\n  \"flag\": 0\r\n}";
#else
constexpr char kHeartbeat[] = "{\n  \"protocol\": 1,\n  \"flag\": 0\n}";
#endif

}  // namespace

QString WebSocketClient::SocketAddress(const QString& url) {
  static const QRegularExpression kScheme("^(?:http|ws)(s?)://", QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch scheme = kScheme.match(url);
  const bool secure = !scheme.captured(1).isEmpty();
  return (secure ? "wss://" : "ws://") + url.sliced(scheme.capturedLength());
}

Routine WebSocketClient::ConnectedToServer(QString url) {
  Forget();
  Error = false;
  webSocket_ = std::make_unique<Korvel::WebSocket>(SocketAddress(url), SocketEvents());
  // The first look comes after a wait, so that a run does not depend on how quick the socket thread is.
  for (int poll = 0; poll < kConnectPolls; ++poll) {
    co_await Wait(kConnectPollSeconds);
    if (Connected || Error) break;
  }
}

void WebSocketClient::ConnectToNobody() {
  Forget();
  MarkOpen();
}

// Every message passes here, so here the day's window holds back every way into play.
bool WebSocketClient::Send(const QString& msg) {
  if (!Connected) return true;
  const auto* table = Object().GetComponent<GameSlot>();
  const bool seated = table && table->IsSeated();
  if (BeginsPlay(speaks_, Packet(msg).Id(), seated) && !LimitsAdmitPlay()) return false;
  if (webSocket_ && !webSocket_->Send(msg)) {
    Log::Warning("On Error Send");
    MarkFailed(/*alarm=*/true);
    return true;
  }
  emit sent(msg);
  return true;
}

std::shared_ptr<void> WebSocketClient::Speak(const MessageSet& set) {
  speaks_ = &set;
  return {nullptr, [channel = QPointer(this)](void*) {
            if (channel) channel->speaks_ = nullptr;
          }};
}

void WebSocketClient::Close() {
  if (IsIdle()) return;
  Forget();
  Error = true;
}

GameSlot& WebSocketClient::GetGameSlot() const {
  auto* gameSlot = Object().GetComponent<GameSlot>();
  if (!gameSlot) throw std::logic_error("This channel has no GameSlot");
  return *gameSlot;
}

void WebSocketClient::Update() {
  if (Error || !Connected) return;
  Dispatch();
  timer_ += DeltaTime();
  if (timer_ >= kHeartbeatSeconds) {
    Send(kHeartbeat);
    timer_ = 0;
  }
}

void WebSocketClient::OnApplicationQuit() {
  if (!Device::IsBrowser()) Close();
}

// The socket goes first: after that, nothing of the old connection can reach the flags or the queue.
void WebSocketClient::Forget() {
  webSocket_.reset();
  Connected = false;
  ReadBufferClear();
}

void WebSocketClient::MarkOpen() {
  Error = false;
  WebSocketClientMgr::Error = false;
  Connected = true;
}

void WebSocketClient::MarkFailed(bool alarm) {
  Connected = false;
  Error = true;
  if (alarm) WebSocketClientMgr::Error = true;
}

Korvel::WebSocket::Events WebSocketClient::SocketEvents() {
  // A connect that never opened is reported by whoever asked for it, not by the network-error panel.
  const auto end = [this, index = Index,
                    isMain = Index == MyInfo::Instance()->mainChanel](const QString& why) {
    Log::Info(QString("Channel %1 ended: %2").arg(index).arg(why));
    MarkFailed(isMain && Connected);
  };
  return {
      .OnOpen =
          [this, index = Index] {
            Log::Info(QString("Channel %1 is open").arg(index));
            MarkOpen();
          },
      .OnMessage = [this](const QString& text) { readQue.Push(text); },
      .OnError = end,
      .OnClose = [end](int closeCode) { end(QString("close code %1").arg(closeCode)); },
  };
}

void WebSocketClient::Dispatch() {
  for (int count = 0; count < kTextsPerFrame; ++count) {
    const std::optional<QString> text = readQue.Pop();
    if (!text) return;
    if (readType == OneRead) {
      WebSocketPacket::Deliver(*text, Index, {Object().GetComponent<WebSocketPacket>()});
    } else {
      WebSocketPacket::DeliverToAll(*text, Index);
    }
  }
}
