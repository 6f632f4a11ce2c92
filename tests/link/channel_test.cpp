/*
 * Tests the client's sockets at several levels: the address rule and the queue alone, then whole
 * channels against the local server, a bare QWebSocketServer, or a peer that writes its frames by
 * hand. In the channel tests a text goes from the socket into the channel's queue, and from there,
 * frame by frame, to the attached receivers, where a Recorder keeps it. With the bare server the
 * order is Listen, Connect, send, AwaitPeer and only then the checks, because texts reach the
 * receivers when a frame is stepped.
 */
#include <QCryptographicHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSslKey>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>
#include <thread>

#include "link/web_socket_client_mgr.h"
#include "link/web_socket_packet.h"
#include "protocol/messages.h"
#include "server/server.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the texts of game log messages in order of arrival and passes over other ids, so a test
// can compare the whole list.
class Recorder : public WebSocketPacket {
 public:
  void ReadPacketUpdate(const Packet& packet, int /*packetIndex*/) override {
    if (packet.Id() == PT_WRITE_GAME_LOG) texts.append(READ_PT_WRITE_GAME_LOG(packet).msg);
  }

  QStringList texts;
};

// A WebSocket peer that does the handshake by hand, so that it may send what QWebSocketServer refuses to. It
// answers pings and closes as a server should, and keeps the code of the client's close.
class RawPeer : public QObject {
 public:
  // Listens on a port the system picks, so Address is valid as soon as the object exists.
  RawPeer() {
    EXPECT_TRUE(listener_.listen(QHostAddress::LocalHost));
    connect(&listener_, &QTcpServer::newConnection, this, [this] {
      socket_ = listener_.nextPendingConnection();
      connect(socket_, &QTcpSocket::readyRead, this, &RawPeer::Read);
    });
  }

  QString Address() const { return QString("ws://127.0.0.1:%1").arg(listener_.serverPort()); }

  // A whole text frame of a server, unmasked, whatever its bytes.
  void SendText(const QByteArray& payload) { SendFrame(kText, payload); }

  // Empty until the client's close frame has been read.
  std::optional<int> closeCode;

 private:
  enum Opcode : quint8 { kText = 0x1, kClose = 0x8, kPing = 0x9, kPong = 0xA };
  static constexpr quint8 kFinal = 0x80;
  static constexpr quint8 kOpcodeBits = 0x0F;
  static constexpr quint8 kLengthBits = 0x7F;
  static constexpr int kHeaderBytes = 2;
  static constexpr int kMaskBytes = 4;
  // What the standard has a server add to the client's key.
  static constexpr char kKeySuffix[] = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

  void SendFrame(Opcode opcode, const QByteArray& payload) {
    // From 126 on, the seven length bits announce a longer length field, which is not written
    // here.
    ASSERT_LT(payload.size(), 126);
    QByteArray frame;
    // One byte for the final flag and opcode, one for the length: a text of five bytes starts with
    // 0x81 0x05. A server's frames carry no mask.
    frame.append(char(kFinal | opcode)).append(char(payload.size())).append(payload);
    socket_->write(frame);
    socket_->flush();
  }

  void Read() {
    // TCP may split or join what the client wrote, so bytes are collected and only complete pieces
    // are taken out.
    buffer_ += socket_->readAll();
    if (!shookHands_ && !ShakeHands()) return;
    // A client's frames are short here and always masked.
    while (buffer_.size() >= kHeaderBytes + kMaskBytes) {
      const auto opcode = static_cast<Opcode>(quint8(buffer_[0]) & kOpcodeBits);
      const int length = quint8(buffer_[1]) & kLengthBits;
      // The rest of the frame is still on its way; the next readyRead goes on from the same place.
      if (buffer_.size() < kHeaderBytes + kMaskBytes + length) return;
      QByteArray payload = buffer_.mid(kHeaderBytes + kMaskBytes, length);
      // The four mask bytes follow the two header bytes and are used in turn: payload byte 5 takes
      // mask byte 1, which is buffer_[3].
      for (int i = 0; i < length; ++i) payload[i] = char(payload[i] ^ buffer_[kHeaderBytes + i % kMaskBytes]);
      // Must come after the unmasking, which still reads the mask from the buffer.
      buffer_.remove(0, kHeaderBytes + kMaskBytes + length);
      // AwaitPeer pings the connection, so this peer has to answer as a real server does.
      if (opcode == kPing) SendFrame(kPong, payload);
      if (opcode == kClose) {
        // The code is sent high byte first: 0x03 0xEF is 3 * 256 + 239 = 1007.
        closeCode = quint8(payload[0]) << 8 | quint8(payload[1]);
        // Returns the code without the reason text that may follow it.
        SendFrame(kClose, payload.left(2));
        socket_->disconnectFromHost();
      }
    }
  }

  // False while the request has not all arrived.
  bool ShakeHands() {
    static const QRegularExpression kKey("Sec-WebSocket-Key: *(\\S+)",
                                         QRegularExpression::CaseInsensitiveOption);
    static const QByteArray kEnd = "\r\n\r\n";
    const qsizetype end = buffer_.indexOf(kEnd);
    if (end < 0) return false;
    const QByteArray key = kKey.match(QString::fromLatin1(buffer_.left(end))).captured(1).toLatin1();
    // The client checks this answer: the SHA-1 of its key and the fixed suffix, sent as base64 of
    // the raw hash and not of its hex form.
    const QByteArray accept = QCryptographicHash::hash(key + kKeySuffix, QCryptographicHash::Sha1);
    socket_->write(
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Accept: " +
        accept.toBase64() + kEnd);
    // Takes out the request only. Frames that came in the same read stay for the loop in Read.
    buffer_.remove(0, end + kEnd.size());
    shookHands_ = true;
    return true;
  }

  QTcpServer listener_;
  QTcpSocket* socket_ = nullptr;
  QByteArray buffer_;
  bool shookHands_ = false;
};

// Channels against a bare WebSocket server, once the start-up scene has opened its login window.
class ChannelTest : public SceneTest {
 protected:
  void SetUp() override {
    ReachLogin();
    recorder = AddRecorder(Build("Item {}"));
  }

  void TearDown() override {
    // The server and the sockets it owns go first, while the scene with the client's channels
    // still exists.
    peers.reset();
    SceneTest::TearDown();
  }

  static WebSocketClient& Channel(int index) { return WebSocketClientMgr::Instance()->GetWebClient(index); }

  static Recorder* AddRecorder(const SceneObject& object) {
    auto* added = new Recorder;
    added->AttachTo(object);
    return added;
  }

  // Has to run before Connect and Address, which use the server made here. The secure mode also
  // needs its certificate set before the first connection.
  void Listen(QWebSocketServer::SslMode mode = QWebSocketServer::NonSecureMode) {
    peers = std::make_unique<QWebSocketServer>("peer", mode);
    ASSERT_TRUE(peers->listen(QHostAddress::LocalHost));
  }

  // The server's end of the new connection; null when it did not open.
  QWebSocket* Connect(int index) {
    // The routine ends whether or not the connection opened, so a refused one does not hang the
    // test but gives null below.
    const RoutineHandle routine = Channel(index).StartRoutine(Channel(index).ConnectedToServer(Address()));
    EXPECT_TRUE(StepUntil([&] { return !routine.IsRunning(); }));
    QWebSocket* const socket = peers->nextPendingConnection();
    // Qt leaves a pending connection to the caller. With the server as parent it is deleted
    // together with peers.
    if (socket) socket->setParent(peers.get());
    return socket;
  }

  QString Address() const { return peers->serverUrl().toString(); }
  bool PanelShown() const { return Visible("WebSocketClientMgr.netErrorPanel/Panel"); }

  // The driver does not see what the bare server sends, so this makes it wait for the arrival.
  void AwaitPeer() {
    // A connection keeps its order, so the answer to the ping comes after all that the peer sent
    // before it. The step then hands those texts to the receivers.
    Korvel::WebSocket::PingAll();
    driver->StepFrame();
  }

  Recorder* recorder = nullptr;
  std::unique_ptr<QWebSocketServer> peers;
};

TEST(SocketAddress, OnlyTheLeadingSchemeDecidesAndChanges) {
  // The names are chosen to mislead a plain search: "news" contains ws, "httpd" begins with http,
  // and paths and queries hold further schemes. Only a scheme at the very start counts, in either
  // case of letters, and a secure one stays secure.
  const std::pair<QString, QString> cases[] = {
      {"host:9000", "ws://host:9000"},
      {"news.example:9000", "ws://news.example:9000"},
      {"httpd.example", "ws://httpd.example"},
      {"http://a/http/https", "ws://a/http/https"},
      {"HTTPS://a/http", "wss://a/http"},
      {"wss://a/https", "wss://a/https"},
      {"a/?next=https://b", "ws://a/?next=https://b"},
  };
  for (const auto& [url, address] : cases) EXPECT_EQ(WebSocketClient::SocketAddress(url), address);
}

TEST(WebQue, KeepsOrderAcrossThreadsAndTheWrap) {
  constexpr int kBatch = 4000;
  WebQue queue;
  // Three rounds push 12,000 texts through a queue that holds 5,999, so its positions must wrap. A
  // single round of 4,000 fits even if the reader lags, so nothing is dropped for being too many.
  for (int round = 0; round < 3; ++round) {
    // Joins at the end of the round, and also when the assertion below leaves the test early.
    std::jthread producer([&] {
      for (int i = 0; i < kBatch; ++i) queue.Push(QString::number(i));
    });
    for (int next = 0; next < kBatch;) {
      if (const auto text = queue.Pop()) {
        ASSERT_EQ(text->toInt(), next++);
      }
    }
  }
}

TEST_F(ChannelTest, ABurstIsSpreadOverFramesAndAnOverflowIsDroppedWithOneLine) {
  // The first 5,999 are kept and the newest 101 dropped, so the last to arrive is "5998". At the
  // 30 texts of the first frame, emptying the queue takes 200 frames.
  for (int i = 0; i < 6100; ++i) Channel(0).readQue.Push(WRITE_PT_WRITE_GAME_LOG(QString::number(i)));
  driver->StepFrame();
  EXPECT_EQ(recorder->texts.size(), 30);
  Step(4);
  EXPECT_EQ(recorder->texts.size(), 5999);
  EXPECT_EQ(recorder->texts.last(), "5998");
  EXPECT_EQ(log.filter("queue is full").size(), 1);
}

TEST_F(ChannelTest, AFailingReceiverCostsTheOthersNothing) {
  class Failing : public WebSocketPacket {
    void ReadPacketUpdate(const Packet& packet, int) override { std::ignore = packet.Int("absent"); }
  };
  AllowError("absent");
  (new Failing)->AttachTo(Build("Item {}"));
  // Attached after the failing receiver, so it shows that the failure does not stop the round of
  // the others.
  const Recorder* later = AddRecorder(Build("Item {}"));
  const Recorder* hidden = AddRecorder(Build("Item { visible: false }"));

  driver->Receive(WRITE_PT_WRITE_GAME_LOG("a"));
  Receive(WRITE_PT_WRITE_GAME_LOG("b"));
  EXPECT_THAT(later->texts, ElementsAre("a", "b"));
  EXPECT_THAT(hidden->texts, IsEmpty());
  // Two messages, two errors: the failing receiver is still called after its first failure.
  EXPECT_EQ(log.filter("absent").size(), 2);
}

TEST_F(ChannelTest, TheHeartbeatGoesOutEveryEightSeconds) {
  Step(7.5);
  EXPECT_THAT(driver->TakeSent(), IsEmpty());
  // This makes 16.2 seconds in all, enough for the beats at 8 and 16 but not for a third.
  Step(8.7);
  const QString heartbeat = "{\n  \"protocol\": 1,\n  \"flag\": 0\n}";
  EXPECT_THAT(driver->TakeSent(), ElementsAre(heartbeat, heartbeat));
}

TEST_F(ChannelTest, TheLocalServersTextsAlwaysArriveInTheVeryNextFrame) {
  server::Timer timer(Server().clock);
  Server().On(
      PT_WRITE_GAME_LOG,
      [&timer](server::Session& session, const Packet& packet) {
        session.Send(packet.Source());
        // Half a frame puts the second text inside the frame being stepped, so it tests a timer
        // that falls due between two frames as well as a direct answer.
        timer.Start(Driver::kFrameSeconds / 2,
                    [&session] { session.Send(WRITE_PT_WRITE_GAME_LOG("timed")); });
      },
      server::Server::Access::kAnybody);
  // The channel has only reached the login window, which is why the handler above is open to
  // anybody. Many rounds are run because a text that is late just now and then would pass a single
  // one.
  for (int frame = 0; frame < 200; ++frame) {
    Channel(0).Send(WRITE_PT_WRITE_GAME_LOG("echo"));
    driver->StepFrame();
    ASSERT_THAT(std::exchange(recorder->texts, {}), ElementsAre("echo", "timed"));
  }
}

TEST_F(ChannelTest, AnyBytesAreHarmless) {
  Listen();
  QWebSocket* peer = Connect(0);
  // In turn: nothing at all, JSON cut short, nesting 100,000 deep, four million characters that
  // are no JSON, and a message with fields missing. None of them may reach the recorder or end the
  // link.
  peer->sendBinaryMessage({});
  peer->sendTextMessage(R"({"protocol":8,"result":)");
  peer->sendTextMessage(R"({"a":)" + QString(100'000, u'['));
  peer->sendTextMessage(QString(4'000'000, u'x'));
  peer->sendTextMessage(R"({"protocol":231,"slot":1})");
  // A binary frame is not held to UTF-8, so the bad byte arrives as U+FFFD. That this text is
  // recorded also shows that the channel survived all those before it.
  peer->sendBinaryMessage("{\"protocol\":64,\"msg\":\"a\xFFz\"}");
  AwaitPeer();
  EXPECT_THAT(recorder->texts, ElementsAre("a\uFFFDz"));
  EXPECT_FALSE(PanelShown());
}

// The library holds text frames to the standard: bad UTF-8 in one is the peer's fault, and ends the link.
TEST_F(ChannelTest, ATextFrameThatIsNotUtf8ClosesTheLinkWith1007) {
  RawPeer peer;
  // Connect serves only the QWebSocketServer in peers, so the routine is started by hand here.
  const RoutineHandle routine = Channel(0).StartRoutine(Channel(0).ConnectedToServer(peer.Address()));
  ASSERT_TRUE(StepUntil([&] { return !routine.IsRunning(); }));
  ASSERT_TRUE(Channel(0).Connected);

  // The same character in proper UTF-8, where it takes two bytes, must pass. That leaves the
  // encoding as the only difference from the frame below.
  peer.SendText(WRITE_PT_WRITE_GAME_LOG("a\u00FFz").toUtf8());
  AwaitPeer();
  EXPECT_THAT(recorder->texts, ElementsAre("a\u00FFz"));
  EXPECT_FALSE(PanelShown());

  peer.SendText("{\"protocol\":64,\"msg\":\"a\xFFz\"}");
  AwaitPeer();
  EXPECT_TRUE(StepUntil([this] { return PanelShown(); }, 1));
  EXPECT_EQ(peer.closeCode, 1007);
  EXPECT_TRUE(Channel(0).Error);
  // The list has not grown: the bad text was not delivered before the link closed.
  EXPECT_THAT(recorder->texts, ElementsAre("a\u00FFz"));
}

TEST_F(ChannelTest, NothingOfAReplacedConnectionReachesTheNewOne) {
  Listen();
  QWebSocket* old = Connect(0);
  // Two kinds of leftovers: one text already in the channel's queue and one still on its way when
  // the old connection closes.
  Channel(0).readQue.Push(WRITE_PT_WRITE_GAME_LOG("queued"));
  old->sendTextMessage(WRITE_PT_WRITE_GAME_LOG("late"));
  old->close();
  Connect(0)->sendTextMessage(WRITE_PT_WRITE_GAME_LOG("new"));
  AwaitPeer();
  EXPECT_THAT(recorder->texts, ElementsAre("new"));
  // The end of the old connection must not be taken for the end of the new one.
  EXPECT_TRUE(Channel(0).Connected);
}

TEST_F(ChannelTest, AOneReceiverChannelKeepsItsTextsAndItsFailureToItself) {
  Listen();
  // Texts now go to the receiver on the channel's own object, so the shared recorder must stay
  // empty.
  Channel(1).readType = WebSocketClient::OneRead;
  const Recorder* own = AddRecorder(Channel(1).Object());
  QWebSocket* peer = Connect(1);
  peer->sendTextMessage(WRITE_PT_WRITE_GAME_LOG("mine"));
  AwaitPeer();
  EXPECT_THAT(own->texts, ElementsAre("mine"));
  EXPECT_THAT(recorder->texts, IsEmpty());

  peer->close();
  AwaitPeer();
  EXPECT_TRUE(Channel(1).Error);
  EXPECT_FALSE(PanelShown());
  // With the link gone the text is thrown away, not kept for a later connection or sent through
  // another channel.
  Channel(1).Send(WRITE_PT_WRITE_GAME_LOG("dropped"));
  EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(ChannelTest, AWssServerIsAcceptedOnlyWithATrustedCertificate) {
  const QTemporaryDir folder;
  const QString pem = folder.filePath("server.pem");
  QProcess openssl;
  // Makes a self-signed certificate for the loopback address, which the client compares with the
  // address it dials. The certificate goes to the file and the key to standard output.
  openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=test", "-addext",
                            "subjectAltName=IP:127.0.0.1", "-keyout", "-", "-out", pem});
  ASSERT_TRUE(openssl.waitForFinished());
  const QSslCertificate certificate = QSslCertificate::fromPath(pem).value(0);

  QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
  // Copied before the certificate is added to the trusted ones. The server shows its own and asks
  // the client for none.
  QSslConfiguration serving = trusting;
  serving.setLocalCertificate(certificate);
  serving.setPrivateKey(QSslKey(openssl.readAllStandardOutput(), QSsl::Rsa));
  serving.setPeerVerifyMode(QSslSocket::VerifyNone);
  Listen(QWebSocketServer::SecureMode);
  peers->setSslConfiguration(serving);

  // With the default settings nobody vouches for a self-signed certificate, so the handshake fails
  // and no connection is left to fetch.
  EXPECT_EQ(Connect(0), nullptr);
  EXPECT_TRUE(Channel(0).Error);

  // A self-signed certificate is its own issuer, so trusting it as an authority completes the
  // chain. The default counts for sockets set up afterwards, which is why the refusal is tested
  // first.
  trusting.addCaCertificate(certificate);
  QSslConfiguration::setDefaultConfiguration(trusting);
  EXPECT_NE(Connect(0), nullptr);
  EXPECT_TRUE(Channel(0).Connected);
}

}  // namespace
