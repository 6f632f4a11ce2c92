/*
 * Plays the login against the test server or, once MuteServer has been called, against answers the
 * test feeds in through Receive. What the user would notice is read back from alerts and top
 * messages, and the rest from MyInfo, the slots and the packets sent. Sent() hands over what has
 * left since it was last called, so the order of those calls decides what a check sees. The last
 * tests use the same window to receive notices, commands and tournament calls.
 */
#include "link/channels.h"
#include "link/web_socket_client_mgr.h"
#include "lobby/login/lobby_global_window.h"
#include "platform/stage.h"
#include "server/server.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/charge_ledger.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Nine comma-separated fields, of which the fifth to eighth are empty. A successful login puts
// 12.5 in casinoMoney, 700 in saveMoney, 3 in nation, 40 in the ledger's figure and 8 in degree.
constexpr char kAccountData[] = "12.5,700,3,40,,,,,8";

// Builds an answer in which only the result and the account data vary, so a case that fails points
// at one of those two. The fixed 5000, 2 and 4 are read back later as money, manager and avatar.
QString Answer(short result, const QString& data = kAccountData) {
  return WRITE_PT_USER_LOGIN_ANS(result, "ab", "별명", 5000, 2, 6, 4, data, "");
}

class LoginTest : public SceneTest {
 protected:
  void SetUp() override {
    ReachLogin();
    QObject::connect(LobbyGlobalWindow::Instance(), &LobbyGlobalWindow::topMessage,
                     [this](const QString& text) { topMessages.append(text); });
  }

  void Submit(const QString& id, const QString& password) {
    At("LobbyLogin.idField").SetText(id);
    At("LobbyLogin.passField").SetText(password);
    Click("LobbyLogin/Panel/Login");
  }

  // The test answers from now on.
  void MuteServer() { WebSocketClientMgr::Instance()->GetWebClient(0).ConnectToNobody(); }

  MyInfo& me = *MyInfo::Instance();
  QStringList topMessages;
};

TEST_F(LoginTest, AUserMistypesThenSignsInFromTheKeyboard) {
  Submit("demo", "wrong");
  Step(0.1);
  EXPECT_EQ(TakeAlert(), "아이디나 패스워드가 일치하지 않습니다.");

  Type("LobbyLogin.passField", "demo1234");
  driver->Key("Return");
  ASSERT_TRUE(StepUntil([] { return Scene() == kLobbyScene; }));
  EXPECT_EQ(me.userNick, "데모");
  EXPECT_EQ(LobbyGlobalWindow::noticeMsg, Server().settings.notice);
  EXPECT_THAT(log.filter("demo1234"), IsEmpty());
}

TEST_F(LoginTest, EntriesAreCheckedAndSentOnce) {
  MuteServer();
  // Each row sits just past a limit: one character is too short for the id and for the password,
  // and U+0081 is refused where U+0080 is let through further down.
  const std::array<QString, 3> refused[] = {{"a", "pw", "아이디를 입력해 주세요"},
                                            {"ab", "p", "패스워드를 입력해 주세요"},
                                            {"ab", "p\u0081", "한/영 구분해서 시도해 주시기 바랍니다."}};
  for (const auto& [id, password, alert] : refused) {
    Submit(id, password);
    EXPECT_EQ(TakeAlert(), alert);
  }
  Submit("ab", "p\u0080");
  // No answer has come to the first request, so this second press must send nothing: the list
  // below holds one request, with the first password.
  Submit("ab", "again");
  EXPECT_THAT(Sent(), ElementsAre(WRITE_PT_USER_LOGIN_REQ("ab", "0^False", "p\u0080", 0, "127.0.0.1")));
}

TEST_F(LoginTest, ARefusalOrAMalformedAnswerChangesNothingAndFreesTheButton) {
  MuteServer();
  AllowError("is missing");
  // After the two refusals come answers that claim success but cannot be read: eight fields in
  // place of nine, a last field that is no number, a nan, and an answer without its other members.
  const std::pair<QString, const char*> cases[] = {
      {Answer(-3), "미승인"},
      {Answer(-1), "이미 접속한"},
      {Answer(1, "1,2,3,4,5,6,7,8"), "로그인 정보를"},
      {Answer(1, "1,2,3,4,,,,,x"), "로그인 정보를"},
      {Answer(1, "nan,2,3,4,,,,,1"), "로그인 정보를"},
      {R"({"protocol":8,"result":1})", "로그인 정보를"},
  };
  for (const auto& [answer, alert] : cases) {
    Submit("ab", "pw");
    Receive(answer);
    EXPECT_THAT(TakeAlert().toStdString(), testing::StartsWith(alert));
    // Exactly one request per round shows that the answer before it made the button usable again.
    EXPECT_EQ(Sent().size(), 1);
  }
  EXPECT_EQ(me.userNick, "");
  EXPECT_EQ(MainSlot().money, 0);
  EXPECT_FALSE(SceneMgr::Instance()->IsChanging());
}

TEST_F(LoginTest, AnyOtherResultFillsTheUserAndEveryChannelButOnlyFromTheMainOne) {
  // A good answer on channel 1 must leave the user empty and start no scene change. The same kind
  // of answer on the main channel then does both.
  WebSocketPacket::DeliverToAll(Answer(1), 1);
  EXPECT_EQ(me.userNick, "");
  EXPECT_FALSE(SceneMgr::Instance()->IsChanging());

  Receive(Answer(0));
  EXPECT_EQ(std::tuple(me.manager, me.avatar, me.nation, ChargeLedger::Figure(), me.degree),
            std::tuple(2, 4, 3, 40, 8));
  // One answer fills both slots, although it arrived on the main channel alone.
  for (const GameSlot* slot : {&SlotOf(0), &SlotOf(1)}) {
    EXPECT_EQ(std::tuple(slot->money, slot->saveMoney, slot->casinoMoney), std::tuple(5000, 700, 12.5));
  }
  EXPECT_THAT(Sent(), ElementsAre(WRITE_PT_NOTICE_MSG_REQ(0)));
  EXPECT_TRUE(SceneMgr::Instance()->IsChanging());
}

TEST_F(LoginTest, AnAccountThatIsStillAtATableAsksToRejoin) {
  MuteServer();
  Submit("ab", "pw");
  Receive(Answer(-10));
  // The login request left first, hence last(). The closing 4 and 6 are taken from the answer,
  // where they stand in the opposite order.
  EXPECT_EQ(Sent().last(), WRITE_PT_USER_AUTO_LOGIN_ROOM("ab", "별명", "127.0.0.1", 0, 4, 6));
  EXPECT_TRUE(me.subWindow);
  EXPECT_FALSE(SceneMgr::Instance()->IsChanging());
}

TEST_F(LoginTest, AnotherLanguageRestartsTheSceneWithTheSavedIdAndNoPanel) {
  Submit("demo", "wrong");
  Step(0.1);
  // The alert of the failed login has to be closed before the language list is used. That login
  // also supplies the id expected after the restart.
  TakeAlert();
  Click("LobbyLogin.dropDownLanguage");
  Click("LobbyLogin.dropDownLanguage/List/1");
  Step(0.1);
  ReachLogin();
  EXPECT_EQ(Text("LobbyLogin/Panel/Login"), "Нэвтрэх");
  EXPECT_EQ(Text("LobbyLogin.dropDownLanguage"), "Mongolian");
  EXPECT_EQ(Text("LobbyLogin.idField"), "demo");
  EXPECT_EQ(Text("LobbyLogin.passField"), "");
  EXPECT_FALSE(Visible("WebSocketClientMgr.netErrorPanel/Panel"));
}

TEST_F(LoginTest, NoticesAndCommandsArriveOnAnyScreen) {
  Receive(WRITE_PT_NOTICE_MSG(20, R"(one\r\ntwo)"));
  EXPECT_EQ(TakeAlert(), "one\ntwo");
  Receive(WRITE_PT_NOTICE_MSG(1, ""));
  EXPECT_EQ(topMessages.size(), 1);

  // The command is compared as a whole: one more character at the end and the program keeps
  // running.
  Receive(WRITE_PT_COMMAND(0, "outside22"));
  EXPECT_FALSE(Stage::Instance().HasQuit());
  Receive(WRITE_PT_COMMAND(0, "outside2"));
  EXPECT_TRUE(Stage::Instance().HasQuit());
}

TEST_F(LoginTest, TournamentCallsCountOnlyOnTheTournamentChannel) {
  const QString started = WRITE_PT_HM_TOUR_USER_READY(2, 0, 0, 0, 1);
  Receive(started);
  EXPECT_THAT(topMessages, IsEmpty());

  // The packet is the same as before and only the tournament channel has changed, so the channel
  // alone decides whether the call is announced. It then appears with one text both as top message
  // and as alert.
  me.tournaChanel = 0;
  Receive(started);
  EXPECT_THAT(topMessages, ElementsAre(TakeAlert()));

  // This call leads to a table: 7 becomes the room and 3 the seat in the main slot before the
  // scene changes.
  Receive(WRITE_PT_HM_TOUR_USER_READY(10, 7, 3, 2, 1));
  const GameSlot& table = MainSlot();
  EXPECT_EQ(std::tuple(table.tournaMent, table.roomNum, table.slot, table.holdemType),
            std::tuple(true, 7, 3, HoldemType::ShortDeck));
  EXPECT_TRUE(SceneMgr::Instance()->IsChanging());
}

}  // namespace
