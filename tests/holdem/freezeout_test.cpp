/*
 * Plays whole sit-and-go and tournament games against an in-process server: the user is driven
 * through the screens, while the opponents are further accounts that answer the server's questions
 * on a timer. The outcome is forced by who folds after the first hand, so no test depends on the
 * cards. A test enters through the lobby, lets PlayUntil answer the betting panel until a closing
 * banner shows, and then compares the wallet on the server and on screen. The rivals hold
 * references to the server and have to go before it does.
 */
#include "holdem/betting/betting_panel.h"
#include "link/channels.h"
#include "protocol/packet_writer.h"
#include "protocol/sit_and_go.h"
#include "server/tournament/tournament.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "support/lobby_test.h"

namespace {

using Choice = S_PT_HM_RACEMENU_ACTIVE_RESULT;

// The expected balances are worked out from this sum: a sit-and-go won gives 5,000,000 - 10,000 +
// 30,000 = 5,020,000.
constexpr double kWallet = 5'000'000;

// Whole games that end the same way whatever is dealt. In the first hand everybody stakes all chips but one
// before the flop; from then on one side folds whenever it is asked.
bool IsOpeningBet(const Choice& choice, double chips) {
  return choice.user_money + choice.raise_money == chips;
}

// Another account, played inside the server.
class Rival {
 public:
  // The session's callback is bound to this very object, so a Rival must stay at its address for
  // as long as the session lives. Logging in at once lets Account() be used right after
  // construction; number 1 signs in as "wopilo01".
  Rival(server::Server& server, int number, double chips, bool yields)
      : server_(server),
        session_(server.Connect({std::bind_front(&Rival::Take, this)})),
        chips_(chips),
        yields_(yields) {
    Send(WRITE_PT_USER_LOGIN_REQ(QString("wopilo0%1").arg(number), "", "loadtest1234", 0, ""));
  }
  ~Rival() { server_.Disconnect(*session_); }

  void Send(const QString& text) { server_.Receive(*session_, text); }
  server::Account& Account() const { return *session_->account; }

 private:
  void Take(const QString& text) {
    const Packet packet(text);
    if (packet.Id() != PT_HM_RACEMENU_ACTIVE_RESULT) return;
    // The answer is not sent from inside the callback but 0.1 s later on the server's clock. By
    // then the packet is gone, which is why the decoded choice is captured by value.
    thinking_.Start(0.1, [this, choice = READ_PT_HM_RACEMENU_ACTIVE_RESULT(packet)] {
      Send(WRITE_PT_HM_RACEMENU_RESULT_DONE(0, static_cast<short>(Decide(choice)), 0, chips_ - 1, 0));
    });
  }

  RaceAttrib Decide(const Choice& choice) const {
    if (!IsOpeningBet(choice, chips_)) return yields_ ? RaceAttrib::_die : RaceAttrib::_call;
    // In the opening hand a rival raises until one chip is left and then calls. With 1000 chips,
    // 10 staked and 10 to call make 20 < 999, hence another raise; once the two reach 999 it
    // calls.
    return choice.raise_money + choice.call_money < chips_ - 1 ? RaceAttrib::_half : RaceAttrib::_call;
  }

  server::Server& server_;
  std::shared_ptr<server::Session> session_;
  // Built from server_.clock, so it has to stay declared after server_.
  server::Timer thinking_{server_.clock};
  double chips_;
  bool yields_;
};

class Freezeout : public LobbyTest {
 protected:
  void TearDown() override {
    // Each rival's destructor disconnects through its server reference, so the list is emptied
    // before the base class takes its fixture down.
    rivals_.clear();
    LobbyTest::TearDown();
  }

  void Press(const QString& ref) {
    Step(0.6);
    Click(ref);
  }

  // The user applies first and two rivals then join room 0. userWins becomes the rivals' yields
  // flag: they fold after the opening hand exactly when the user is to win.
  void EnterSitAndGo(bool userWins) {
    EnterLobby();
    Press("LobbyMain/Selector/SitAndGo");
    Press("WindowSitAndGo.root/0/Enter");
    Press("GAlertBox/Panel/OK");
    for (int number = 1; number <= 2; ++number) {
      Rival& rival = rivals_.emplace_back(Server(), number, kSitAndGoChips, userWins);
      rival.Send(PacketWriter(SitGoProtocol::PT_JOIN_ROOM).Add("room_num", 0).ToText());
      rival.Send(WRITE_PT_ROOM_JOIN_DONE(0, 0));
    }
    ASSERT_TRUE(StepUntil([&] { return Scene() == kTableScene; }));
  }

  void SeatTournamentRivals(int count, bool yield) {
    for (int number = 1; number <= count; ++number) {
      Rival& rival = rivals_.emplace_back(Server(), number, kTournamentChips, yield);
      // The application is made on the server's tournament directly, without the screens; only
      // entering the room goes through packets.
      Server().Get<server::Tournament>().Register(rival.Account(), 1);
      rival.Send(WRITE_PT_HM_TOUR_ROOM_IN(0, 0, 0));
      rival.Send(WRITE_PT_HM_TOUR_ROOM_JOIN_DONE(0, 0, 0, 0));
    }
  }

  void EnterTournament(bool userWins) {
    EnterLobby();
    SeatTournamentRivals(8, userWins);
    Press("LobbyMain/Selector/Tournament");
    Press("WindowTournament.rootItem/0/Row");
    Press("WindowTournament.rootItem/0/Card/ButtonApply");
    Press("GAlertBox/Panel/OK");
    Press("GAlertBox/Panel/Close");
    Press("WindowTournament.rootItem/0/Card/ButtonEnter");
    ASSERT_TRUE(StepUntil([&] { return Scene() == kTableScene && Shows("마감 시간은"); }));
  }

  // Answers each question until the banner appears. The user only calls, checks or folds, so the
  // raising in the opening hand is left to the rivals. A user who is to lose stays in for that
  // hand and folds afterwards.
  void PlayUntil(const QString& banner, double chips, bool userWins) {
    const BettingPanel& panel = *FindComponent<BettingPanel>(Among::All);
    const SceneObject end = At("LnBlindUp/" + banner);
    // The wait ends on a question, on the banner or after 120 s. In the last two cases no action
    // is pending and the loop stops; the assertion after it tells them apart.
    while (StepUntil([&] { return panel.action || end.IsActive(); }, 120) && panel.action) {
      const BettingElement& buttons = *panel.bettingElement;
      const bool stays = userWins || IsOpeningBet(panel.raiseInfo, chips);
      const SceneObject stay = panel.raiseInfo.call_money > 0 ? buttons.callButton : buttons.checkButton;
      Step(0.5);
      driver->Click(stays ? stay : buttons.foldButton);
    }
    ASSERT_TRUE(end.IsActive());
    Step(0.5);
  }

  // Checks the server's balance and the displayed one separately, then that no alert was left
  // behind on the way back.
  void ExpectLobbyWith(double money) {
    ASSERT_TRUE(StepUntil([] { return Scene() == kLobbyScene; }, 6));
    Step(1.5);
    EXPECT_EQ(Server().accounts.FindById("demo")->money, money);
    EXPECT_TRUE(Shows(MyInfo::GetMoneyString(money)));
    EXPECT_EQ(TakeAlert(), "");
  }

  static constexpr double kSitAndGoChips = 1000;
  static constexpr double kTournamentChips = 2000;

  // A list, because its elements never move when others are added and each session calls back into
  // its Rival by address.
  std::list<Rival> rivals_;
};

TEST_F(Freezeout, ASitAndGoIsWon) {
  EnterSitAndGo(true);
  PlayUntil("WinnerSitAndGo", kSitAndGoChips, true);
  EXPECT_TRUE(Shows("PRICE 30,000"));
  ExpectLobbyWith(kWallet - 10'000 + 30'000);
}

TEST_F(Freezeout, ASitAndGoIsLost) {
  EnterSitAndGo(false);
  PlayUntil("ExitSitAndGo", kSitAndGoChips, false);
  ExpectLobbyWith(kWallet - 10'000);
}

TEST_F(Freezeout, ATournamentIsWon) {
  EnterTournament(true);
  PlayUntil("Winner", kTournamentChips, true);
  EXPECT_TRUE(Shows("PRICE 45,000"));
  ExpectLobbyWith(kWallet - 11'000 + 45'000);
}

TEST_F(Freezeout, ATournamentIsLost) {
  EnterTournament(false);
  PlayUntil("ExitRanking", kTournamentChips, false);
  ExpectLobbyWith(kWallet - 11'000);
}

TEST_F(Freezeout, AnOperatorWatchesWithoutSeeingACardAndReturnsToTheMonitor) {
  EnterLobby("operator");
  // The rivals are not to yield, so they go on betting and calling while the operator, who has not
  // applied, looks on.
  SeatTournamentRivals(8, false);
  driver->Key("F8");
  Step(1.5);
  EXPECT_TRUE(Shows("신청인원 8"));
  Click("HmTourRoom.root/1");
  ASSERT_TRUE(StepUntil([] { return Scene() == kTableScene; }));
  Step(40);

  const QList<PlayerCtrl*> seats = FindComponents<PlayerCtrl>();
  EXPECT_EQ(std::ranges::count(seats, true, &PlayerCtrl::ready), 9);
  // Goes through the whole scene rather than the seats alone, so a card picture showing anywhere,
  // backs included if their sprite starts with "cards", fails the test.
  for (const SceneObject& object : SceneMgr::Instance()->CurrentRoot().Descendants()) {
    EXPECT_FALSE(object.IsActiveInHierarchy() && object.GetSprite().startsWith("cards"))
        << object.Path().toStdString();
  }

  Click("MainMenu/ButtonMenu");
  Click("MainMenu/SubMenus/Right/ButtonExit");
  EXPECT_TRUE(StepUntil([] { return Scene() == kMonitorScene; }, 1));
}

}  // namespace
