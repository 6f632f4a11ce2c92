/*
 * Checks settings, stored preferences, sound and HTTP in a launched program. The HTTP tests talk
 * to a small server on the same machine, which sends back whatever bytes the test has put into
 * answer; a routine fetches the page while the driver steps.
 */
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/audio.h"
#include "platform/command_line.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/prefs.h"
#include "platform/settings.h"
#include "shell/state/game_setting.h"
#include "support/scene_test.h"

namespace {

using testing::HasSubstr;
using ServicesTest = SceneTest;

TEST_F(ServicesTest, SettingsReachComponentsAndBadOnesAreNamed) {
  Launch({"--set", "GameSetting.connection=TestServer", "--set", "GameSetting.title=a=b", "--set",
          "platform=phone"});
  EXPECT_EQ(GameSetting::Instance()->connection, ConnectWhere::TestServer);
  EXPECT_EQ(GameSetting::Instance()->title, "a=b");
  EXPECT_TRUE(Device::IsPhone());

  // The list mixes unknown names with values that do not fit, such as an enum given by number. The
  // error must name the part before the first "=", here "Nobody.title".
  for (const QString bad :
       {"Nobody.title=x", "GameSetting.nothing=1", "GameSetting.connection=1", "GameSetting.useAPI=yes",
        "GameSetting.tableColor=1.5", "GAlertBox.contText=x", "platform=toaster", "window=0x0"}) {
    const auto load = [&] { Settings::Load(CommandLine({"--set", bad}, Settings::Options())); };
    EXPECT_THAT(load, testing::ThrowsMessage<SettingsError>(HasSubstr(bad.section('=', 0, 0).toStdString())));
  }
}

TEST_F(ServicesTest, ADamagedPreferencesFileReadsAsEmptyAndIsWrittenAnew) {
  Launch();
  QFile file(Prefs::Folder() + "/preferences.json");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("{\"env\": \"1^");
  file.close();

  EXPECT_FALSE(Prefs::HasKey("env"));
  Prefs::SetString("name", "한글");
  Prefs::SetInt("count", 3);
  Prefs::DeleteKey("count");
  EXPECT_EQ(Prefs::GetString("name"), "한글");
  // A key that holds a text counts as having no number, so the fallback 7 comes back.
  EXPECT_EQ(Prefs::GetInt("name", 7), 7);
  EXPECT_FALSE(Prefs::HasKey("count"));
}

TEST_F(ServicesTest, SoundOnTheRealOutputIsHarmless) {
  Launch();
  // The test has no expectation of its own: it is enough to get through the second, and the low
  // volume keeps it quiet.
  Audio::ReplaceOutput(nullptr);
  Audio::Play("ui/click", 0.001f);
  Step(1);
}

class HttpTest : public SceneTest {
 protected:
  void SetUp() override {
    Launch();
    ASSERT_TRUE(web.listen(QHostAddress::LocalHost));
    // The system picks the port in listen, so the address can be built only now. Its "secret" is
    // the word that error texts must not contain.
    url = QString("http://127.0.0.1:%1/page?pass=secret").arg(web.serverPort());
    QObject::connect(&web, &QTcpServer::newConnection, [this] {
      QTcpSocket* const socket = web.nextPendingConnection();
      // The socket is left open after the answer, so Content-Length has to tell the client where
      // the body ends.
      QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { socket->write(answer); });
    });
  }

  Routine Fetch(std::optional<HttpReply>* reply) { *reply = co_await Http::Get(url); }

  HttpReply ReplyTo(const QByteArray& response) {
    answer = response;
    std::optional<HttpReply> reply;
    // The routine needs a component to run on. If no reply comes while stepping, the expectation
    // fails and an empty reply is returned.
    GameSetting::Instance()->StartRoutine(Fetch(&reply));
    EXPECT_TRUE(StepUntil([&] { return reply.has_value(); }));
    return reply.value_or(HttpReply());
  }

  QTcpServer web;
  QString url;
  QByteArray answer;
};

TEST_F(HttpTest, RepliesAreDecodedAndFailuresNeverQuoteTheAddress) {
  EXPECT_EQ(ReplyTo("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n한").text, "한");
  EXPECT_EQ(
      ReplyTo(
          "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=euc-kr\r\nContent-Length: 2\r\n\r\n\xC7\xD1")
          .text,
      "한");

  // The length is given because the literal contains a zero byte, at which it would otherwise end.
  const QByteArray binary("1,2,\0,4#", 8);
  const HttpReply picture = ReplyTo("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n" + binary);
  EXPECT_EQ(picture.body, binary);
  EXPECT_EQ(picture.text, "");

  const HttpReply refused = ReplyTo("HTTP/1.1 500 No\r\nContent-Length: 1\r\n\r\n1");
  // Here the server takes the request and sends nothing, so the request may have arrived. After
  // close nobody listens, and the connection fails before a request can be sent.
  const HttpReply silent = ReplyTo("");
  web.close();
  const HttpReply absent = ReplyTo("");
  for (const HttpReply& failure : {refused, silent, absent}) {
    EXPECT_FALSE(failure.Ok());
    EXPECT_EQ(failure.text, "");
    EXPECT_FALSE(failure.error.contains("secret"));
  }
  EXPECT_TRUE(silent.mayHaveArrived);
  EXPECT_FALSE(absent.mayHaveArrived);
}

}  // namespace
