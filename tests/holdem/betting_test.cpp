/*
 * Plays the user's turns at a Hold'em table and checks the amounts that the betting panel offers
 * and the decisions it sends. OpenWith picks the panel layout and deals, Ask then gives the turn
 * to the user's seat with a call, a stack and a least raise, and Press works the panel. Sent hands
 * over what has gone out since it was last asked, so each step sees only its own messages.
 */
#include "holdem/seat/ln_away.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/my_info.h"
#include "support/holdem_test.h"

namespace {

class Betting : public HoldemTest {
 protected:
  void OpenWith(const QString& layout, HoldemType game = HoldemType::Normal, QStringList options = {}) {
    OpenTable(6, game,
              options << "--set"
                      << "BettingPanel.betType=" + layout);
    // Omaha deals four own cards, the normal game two.
    Deal(game == HoldemType::Omaha ? QList<short>{1, 2, 3, 4} : QList<short>{1, 2});
  }

  // The pot holds 300.
  void Ask(double call = 100, double stack = 10000, double leastRaise = 200) {
    Receive(WRITE_PT_HM_SEQUENCE(kOwnSeat, 0));
    Receive(WRITE_PT_HM_RACEMENU_ACTIVE_RESULT(kOwnSeat, 0, call == 0, call > 0, 100, call, leastRaise, 300,
                                               stack, 0, call, 1, 0));
  }

  void Press(const QString& control) { Click(QString("BettingPanel.bettingElement/%1").arg(control)); }
  static QString Decision(RaceAttrib choice, double raiseTo, double call) {
    return WRITE_PT_HM_RACEMENU_RESULT_DONE(kOwnSeat, static_cast<short>(choice), 0, raiseTo, call);
  }
};

struct Layout {
  const char* name;
  bool phone;
  // The order matters and differs by layout: Base opens the raise controls, picks an amount and
  // then sends it, Point picks first and sends with RaiseOpen, and Velm2 needs no opening.
  QStringList raiseToHalfPot;
};

class EveryLayout : public Betting, public testing::WithParamInterface<Layout> {};

TEST_P(EveryLayout, SendsEachDecisionOnceAndCloses) {
  OpenWith(GetParam().name, HoldemType::Normal,
           {"--set", GetParam().phone ? "platform=phone" : "platform=desktop"});
  const struct {
    double call;
    QStringList presses;
    QString sent;
  } cases[] = {
      {100, GetParam().raiseToHalfPot, Decision(RaceAttrib::_half, 300, 100)},
      {100, {"Call"}, Decision(RaceAttrib::_call, 0, 100)},
      {0, {"Check"}, Decision(RaceAttrib::_check, 0, 0)},
      {100, {"Fold"}, Decision(RaceAttrib::_die, 0, 0)},
  };
  for (const auto& each : cases) {
    Ask(each.call);
    EXPECT_EQ(At("BettingPanel.bettingElement").Name(), GetParam().phone ? "Phone" : "Desktop");
    for (const QString& control : each.presses) Press(control);
    EXPECT_EQ(Sent(), QStringList{each.sent});
    EXPECT_FALSE(Visible("BettingPanel.bettingElement"));
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryLayout,
                         testing::Values(Layout{"Base", false, {"RaiseOpen", "Pot12", "Raise"}},
                                         Layout{"Point", false, {"Pot12", "RaiseOpen"}},
                                         Layout{"Velm2", true, {"Pot12", "Raise"}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Betting, AmountsKeepToTheBlindAndTheLimits) {
  OpenWith("Point");
  // A least raise of 10 is lifted to the blind of 100, and Minus goes no lower. Pot13 gives 100 +
  // 400 / 3 = 233, cut down to 200 because amounts move in steps of 50.
  Ask(100, 10000, 10);
  EXPECT_EQ(Text("BettingElement.betMoney"), "100");
  Press("Minus");
  EXPECT_EQ(Panel().money, 100);
  Press("Pot13");
  EXPECT_EQ(Panel().money, 200);
  driver->Scroll(At("BettingElement.plusButton"), 1);
  Step(0.1);
  EXPECT_EQ(Panel().money, 250);

  Ask(100, 170);
  EXPECT_EQ(Panel().money, 170) << "a short stack offers no more than it has";
  Press("Pot");
  Press("Plus");
  EXPECT_EQ(Panel().money, 170);

  // The stack only just covers the call, so nothing is left to raise with.
  Ask(100, 100);
  EXPECT_FALSE(At("BettingElement.raiseOpenButton").IsInteractable());

  // Amounts far beyond 32 bits must hold: the call plus a pot of about the same size comes to
  // roughly 2^41.
  Ask(0x1p40, 0x1p44);
  Press("Pot");
  EXPECT_NEAR(Panel().money, 0x1p41, 0x1p22);
}

TEST_F(Betting, EveryPotButtonFacingARaiseSendsWhatItShowsAndNoLessThanTheLeastRaise) {
  OpenWith("Base");
  // A bet of 400 into 300 is to be called; the least raise is to 800.
  const struct {
    const char* button;
    double raiseTo;
  } cases[] = {{"Pot14", 800}, {"Pot13", 800}, {"Pot12", 800}, {"Pot23", 850}, {"Pot", 1100}};
  for (const auto& [button, raiseTo] : cases) {
    SCOPED_TRACE(button);
    // The pot after the call is 300 + 400 = 700. Pot12 would be 400 + 350 = 750 and is lifted to
    // the least raise of 800, Pot23 comes to 866 and is cut to 850, and Pot is 400 + 700 = 1100.
    Ask(400, 10000, 800);
    Press("RaiseOpen");
    Press(button);
    // Read before Raise is pressed, since sending closes the panel.
    const QString shown = Text("BettingElement.betMoney");
    Press("Raise");
    const QList<Packet> sent = SentWithId(PT_HM_RACEMENU_RESULT_DONE);
    ASSERT_EQ(sent.size(), 1);
    const double sentTo = READ_PT_HM_RACEMENU_RESULT_DONE(sent[0]).bet_money;
    EXPECT_EQ(shown, MyInfo::GetMoneyString(sentTo));
    EXPECT_EQ(sentTo, raiseTo);
  }
}

TEST_F(Betting, ARequestForTheUserLogsItsAmounts) {
  OpenWith("Velm2");
  log.clear();
  Ask(100, 10000, 60);
  EXPECT_THAT(log, testing::Contains(
                       "RaceMenu call:100 bet:60 pot:300 user:10000 raise:0 rcall:100 blind:100 all:0"));
  EXPECT_THAT(log, testing::Contains("====1")) << "the least raise was put up to the big blind";

  log.clear();
  Receive(WRITE_PT_HM_RACEMENU_ACTIVE_RESULT(kOwnSeat + 1, 0, 1, 0, 100, 0, 100, 300, 10000, 0, 0, 1, 0));
  EXPECT_THAT(log.filter("RaceMenu"), testing::IsEmpty()) << "another seat's turn";
}

TEST_F(Betting, OmahaIsLimitedByThePot) {
  OpenWith("Velm2", HoldemType::Omaha);
  // The most that may be bet is the call plus the pot after it, 100 + 400 = 500, or the whole
  // stack where that is smaller, as with 400.
  for (const auto& [stack, limit] : {std::pair(10000, 500), std::pair(400, 400)}) {
    Ask(100, stack);
    Press("Allin");
    EXPECT_EQ(Panel().money, limit);
  }
}

TEST_F(Betting, TheSliderFollowsThePointerAlsoAfterAPreset) {
  OpenWith("Velm2");
  Ask();
  Press("Pot12");
  // The middle of the range from 200 to 10000 is 5100. The preset pressed before must not hold the
  // slider in place.
  driver->Click(At("BettingElement.slider"), {0.5, 0.5});
  EXPECT_NEAR(Panel().money, 5100, 100);
  EXPECT_EQ(std::fmod(Panel().money, 50), 0);
  driver->Click(At("BettingElement.slider"), {0.99, 0.5});
  EXPECT_EQ(Text("BettingElement.raiseMoney"), "10,000");
}

TEST_F(Betting, TheBarRunsFromTheLeastRaiseAtItsBottomToAllInAtItsTop) {
  OpenWith("Base");
  Ask();
  Press("RaiseOpen");
  // The scale is not even along the bar: the middle gives about 7100, not the 5100 halfway between
  // least raise and stack.
  for (const auto& [fromTop, amount] :
       {std::pair(0.01, 10000), std::pair(0.5, 7100), std::pair(0.999, 200)}) {
    driver->Click(At("BettingElement.bar"), {0.5, fromTop});
    Step(0.1);
    EXPECT_NEAR(Panel().money, amount, 100);
  }
  EXPECT_EQ(At("BettingElement.chipRoot").ChildCount(), 1);
}

TEST_F(Betting, PreFoldChecksWhenThatIsFreeAndFoldsOtherwise) {
  OpenWith("Velm2");
  for (const auto& [call, choice] : {std::pair(0, RaceAttrib::_check), std::pair(100, RaceAttrib::_die)}) {
    // Gives the turn to another seat first, so that the toggle is set ahead of the user's own
    // turn. Ask alone then brings the decision, and the toggle must clear itself, or the next
    // round's click would switch it off.
    Receive(WRITE_PT_HM_SEQUENCE(0, 0));
    Click("LnPreFoldButton.toggle");
    Ask(call);
    EXPECT_EQ(Sent(), QStringList{Decision(choice, 0, 0)});
    EXPECT_FALSE(At("LnPreFoldButton.toggle").Get<bool>("checked"));
    EXPECT_FALSE(Panel().action);
  }
}

TEST_F(Betting, TwoTimeOutsSitTheUserOutAndThreeHandsAwayLeaveTheTable) {
  OpenWith("Velm2");
  for (const bool away : {false, true}) {
    Ask();
    driver->playedClips.clear();
    // Stops half a second before the time runs out, when the panel must still be open. The further
    // second passes the end and brings the fold, and only the second such fold in a row sets the
    // user away.
    Step(Seat(kOwnSeat).gameTimer->tTime - 0.5);
    EXPECT_TRUE(Panel().action);
    EXPECT_EQ(driver->playedClips.count("holdem/timer"), 5) << "one tick a second from half time on";
    Step(1);
    EXPECT_THAT(Sent(), testing::Contains(Decision(RaceAttrib::_die, 0, 0)));
    EXPECT_EQ(LnAway::ON, away);
  }

  for (const int left : {3, 2, 1}) {
    EXPECT_FALSE(SceneMgr::Instance()->IsChanging());
    Ask();
    // While the user is away the fold goes out at once, with no time passing. Each finished hand
    // lowers the count, and the exit notice is sent only after the third, when left is 1.
    EXPECT_EQ(Sent(), QStringList{Decision(RaceAttrib::_die, 0, 0)});
    EXPECT_EQ(Text("LnAway"), QString("%1판후에 나갑니다.").arg(left));
    Receive(WRITE_PT_HM_GAME_WINNER(0, -1, -1));
    EXPECT_EQ(SentWithId(PT_EXIT_PLAYER_NOTIFY).size(), left == 1);
  }
  EXPECT_TRUE(StepUntil([] { return Scene() == kLobbyScene; }));
}

}  // namespace
