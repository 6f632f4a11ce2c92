/*
 * Runs a listening server and its HTTP and WebSocket clients in one event loop, and checks pages,
 * sign-in and failed starts over real connections. Tests wait through one helper that keeps that
 * loop turning, since blocking would stall the server as well as the client.
 */
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryFile>
#include <QWebSocket>

#include "server/server.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The server behind its real port.
class ConnectionTest : public testing::Test {
 protected:
  ConnectionTest() { server_.Listen(); }

  static bool Await(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(10'000);
    while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents();
    // Asks once more, so a condition met in the last pass counts even after the deadline.
    return done();
  }

  QNetworkRequest RequestFor(const QString& page) {
    QNetworkRequest request(server_.WebRoot() + page);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return request;
  }

  static QString Outcome(QNetworkReply* reply) {
    EXPECT_TRUE(Await([&] { return reply->isFinished(); }));
    // HTTP errors and dropped connections both end up as "failed". The reply is left to network_,
    // its parent.
    return reply->error() == QNetworkReply::NoError ? QString(reply->readAll()) : "failed";
  }

  QString Get(const QString& page) { return Outcome(network_.get(RequestFor(page))); }

  int argc_ = 0;
  // Comes after argc_, to which it keeps a reference, and before the server and the network
  // manager, which need an application for their events.
  QCoreApplication application_{argc_, nullptr};
  Server server_;
  QNetworkAccessManager network_;
};

TEST_F(ConnectionTest, PagesGetTheirQueryAndFormFields) {
  server_.pages.Add("Echo.aspx",
                    [](const PageRequest& request) { return request.Text("a") + request.Text("b"); });
  // %ED%95%9C is the UTF-8 form of 한 and %26 an ampersand; a plus becomes a space and %2B a plus.
  EXPECT_EQ(Get("Echo.aspx?a=%ED%95%9C%26&b=x+y%2B"), "한&x y+");

  const QByteArray long_value(300'000, 'z');
  EXPECT_EQ(Outcome(network_.post(RequestFor("Echo.aspx?a=1"), "b=" + long_value)), "1" + long_value);
  EXPECT_EQ(server_.page_requests.back().method, "POST");
  EXPECT_EQ(Get("Missing.aspx"), "failed");
}

TEST_F(ConnectionTest, AReplacedPageAnswersAsToldUntilRestored) {
  const std::pair<PageReply, QString> cases[] = {
      {"7,", "7,"}, {PageReply::Error(500), "failed"}, {PageReply::Drop(), "failed"}};
  for (const auto& [reply, outcome] : cases) {
    server_.pages.Replace("Version.aspx", reply);
    EXPECT_EQ(Get("Version.aspx"), outcome);
  }
  server_.pages.Restore("Version.aspx");
  EXPECT_EQ(Get("Version.aspx"), "1,");
}

TEST_F(ConnectionTest, TheSamePortSignsInAndALostConnectionFreesTheAccount) {
  // Each round signs in with the same account, which works only if the round before set it free,
  // whichever side hung up.
  for (const bool server_hangs_up : {true, false, true}) {
    QWebSocket socket;
    QStringList answers;
    QObject::connect(&socket, &QWebSocket::textMessageReceived,
                     [&](const QString& text) { answers << text; });
    socket.open(server_.SocketAddress());
    ASSERT_TRUE(Await([&] { return socket.state() == QAbstractSocket::ConnectedState; }));

    socket.sendTextMessage(WRITE_PT_USER_LOGIN_REQ("demo", "", "demo1234", 0, ""));
    ASSERT_TRUE(Await([&] { return !answers.isEmpty(); }));
    EXPECT_EQ(Packet(answers.first()).Int("result"), 1);

    server_hangs_up ? server_.DisconnectAll() : socket.abort();
    ASSERT_TRUE(Await([&] { return !socket.isValid() && server_.Sessions().empty(); }));
  }
  // Three rounds with one login and one answer each.
  EXPECT_EQ(server_.traffic.sent, 3);
  EXPECT_EQ(server_.traffic.received, 3);
}

TEST_F(ConnectionTest, BadSettingsAndATakenPortStopTheStart) {
  const std::pair<QByteArray, std::string> cases[] = {
      {R"({"seed": 1})", "unknown key seed"},
      {R"({"accounts": [{"id": "a", "password": "p", "money": -1}]})", "money"},
      {R"({"accounts": [{"id": "a"}]})", "no password"},
      {R"({"accounts": [{"id": "a", "password": "p", "nick": "CPU a"}]})", "account a"},
  };
  for (const auto& [json, complaint] : cases) {
    QTemporaryFile file;
    file.open();
    file.write(json);
    // Closing writes the text out but keeps the file, which goes only with the object, so Load can
    // read it.
    file.close();
    EXPECT_THAT([&] { Server(Settings::Load(file.fileName())); },
                ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
  }
  // The fixture's server already holds this port.
  EXPECT_THROW(Server().Listen(server_.Port()), std::runtime_error);
}

}  // namespace
}  // namespace server
