/*
 * Opens casino games through the gateway page and checks that only a proper reply leads to the
 * browser. A second test covers the casino main screen and the money request on returning to the
 * client.
 */
#include "lobby/casino/casino_gateway.h"
#include "protocol/messages.h"
#include "server/server.h"
#include "support/lobby_test.h"

namespace {

using CasinoTest = LobbyTest;

const QString kGateway = "Tolm/TolmSend.aspx";

TEST_F(CasinoTest, AGameOpensInTheBrowserAndOnlyByAWebLink) {
  EnterLobby();
  Click("LobbyMain/Selector/Casino");
  // Called before any step has run, so the window is still initialising and must refuse.
  driver->Call("WindowCasino.PressJoinGame", {"Evol"});
  EXPECT_TRUE(TakeAlert().contains("초기화 중"));
  Step(0.5);
  Click("WindowCasino/Panel/Evol");
  Step(0.1);
  EXPECT_EQ(Server().page_requests.back().Text("gamecode"), "top_games");
  EXPECT_EQ(driver->openedUrls.size(), 1);

  // A link that is not a web address, a missing link, a failed result and JSON that is no object
  // all end in the same alert, and the count of opened links stays at 1.
  for (const char* reply : {R"({"result":1,"data":{"link":"file:///etc/passwd"}})", R"({"result":1})",
                            R"({"result":0})", "[1]"}) {
    Server().pages.Replace(kGateway, reply);
    Click("WindowCasino/Panel/Asia");
    Step(0.1);
    EXPECT_EQ(TakeAlert(), "게임을 시작 할 수 없습니다.") << reply;
  }
  EXPECT_EQ(driver->openedUrls.size(), 1);

  Server().pages.Replace(kGateway, server::PageReply::Error(500));
  driver->Call("LobbyMain.PressCasino");
  Step(0.1);
  EXPECT_NE(TakeAlert(), "");
  EXPECT_FALSE(Visible("WindowCasino/Panel"));
}

TEST_F(CasinoTest, TheMainScreenLeadsToHoldemAndAReturnAsksForTheMoneyOnce) {
  SignIn("demo", {"--set", "CasinoMain.inUse=true"});
  Step(2);
  Click("CasinoMain.mainPanel/Holdem");
  Step(0.1);
  EXPECT_FALSE(Visible("CasinoMain.mainPanel"));

  Sent();
  CasinoGateway gateway("rng");
  // Only the step from false to true is a return. The first true follows no loss of focus and the
  // last one repeats, so one request is expected.
  for (const bool focused : {true, false, true, true}) gateway.NoteFocus(focused);
  EXPECT_EQ(SentWithId(PT_DB_USER_READ_MONEY_IMEDIATLY).size(), 1);
}

}  // namespace
