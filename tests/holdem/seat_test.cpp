// What the seats show of the players, their turns and their words, under messages that the test deals itself.
#include "holdem/seat/ln_away.h"
#include "shell/state/my_info.h"
#include "support/holdem_test.h"

namespace {

using testing::ElementsAre;

// Receives server messages one by one and looks at the seats afterwards. OpenTable fills the table
// with players named after their seats, such as "Player3", and puts the user on kOwnSeat.
class Seats : public HoldemTest {
 protected:
  static bool PreFoldOffered() { return Seat(kOwnSeat).At("PreFold/Toggle").IsActive(); }
  static QString Own() { return MyInfo::Instance()->userNick; }
};

TEST_F(Seats, ASeatListMovesTheUserEmptiesTheSeatsItLeavesOutAndDropsReservationsOfTheSeated) {
  OpenTable();
  // One field per seat, counted from 0, so the second field reserves seat 1 for bob.
  Receive(WRITE_PT_HM_NOTIFY_SIT_RESERVE(",bob,,,,"));
  EXPECT_EQ(Seat(1).reservedID, "bob");

  // Each entry ends in "@" and begins with seat, name and money. The user moves from seat 2 to 5
  // and bob is seated at 4, so both the old seat and bob's reservation have to be cleared.
  Receive(WRITE_PT_HM_SIT_PLAYER_INFO(QString("0,ann,500,0,3@4,bob,700,0,1@5,%1,900,0,2@").arg(Own())));
  EXPECT_EQ(MainSlot().slot, 5);
  EXPECT_EQ(MainSlot().preSlot, -1);
  EXPECT_EQ(Seat(5).GetUserName(), Own());
  EXPECT_EQ(Seat(4).moneyText.Text(), "700");
  EXPECT_EQ(Seat(2).GetUserName(), "") << "a seat that the list leaves out is emptied";
  EXPECT_EQ(Seat(1).reservedID, "") << "bob has sat down elsewhere";

  Receive(WRITE_PT_HM_NOTIFY_SIT_RESERVE(",,,,,"));
  Receive(WRITE_PT_HM_SIT_RESERVE(1));
  EXPECT_TRUE(Seat(2).reserveButton.IsActiveInHierarchy());
  EXPECT_FALSE(Seat(4).reserveButton.IsActive()) << "an occupied seat never offers itself";

  // Marked as away first, so that the removal has a mark to clear and the next player would not
  // inherit it.
  Seat(4).SetSitAway(true);
  Receive(WRITE_PT_DELETE_PLAYER(4, "bob"));
  EXPECT_EQ(Seat(4).GetUserName(), "");
  EXPECT_FALSE(Seat(4).awayPanel.IsActive());
}

TEST_F(Seats, APlayerWhoLeavesFreesTheSeatWhetherOrNotTheMessageNamesThem) {
  OpenTable();
  const struct {
    int seat;
    QString leaving;
  } cases[] = {
      {4, WRITE_PT_DELETE_PLAYER(4, "Player4")},
      {5, R"({"protocol":208,"slot":5})"},
  };
  for (const auto& [seat, leaving] : cases) {
    SCOPED_TRACE(leaving.toStdString());
    Seat(seat).SetSitAway(true);
    // Emptied for each case, so a "dropped" line can only belong to the message under test.
    log.clear();
    Receive(leaving);
    EXPECT_EQ(Seat(seat).GetUserName(), "");
    EXPECT_FALSE(Seat(seat).awayPanel.IsActive());
    EXPECT_THAT(log.filter("dropped"), testing::IsEmpty());
  }
  EXPECT_EQ(Seat(3).GetUserName(), "Player3");
}

TEST_F(Seats, TheCheckOrFoldBoxIsOfferedOnlyWhileOthersAreOnTurnAndTheUserIsStillIn) {
  OpenTable();
  Deal();
  // The steps build on each other. The user's own turn and new board cards withdraw the box. The
  // user's fold does not do so by itself; the next turn message finds the user out of the hand and
  // withdraws it.
  const struct {
    QString message;
    bool offered;
  } steps[] = {
      {WRITE_PT_HM_SEQUENCE(3, 0), true},
      {WRITE_PT_HM_SEQUENCE(kOwnSeat, 0), false},
      {WRITE_PT_HM_SEQUENCE(4, 0), true},
      {WRITE_PT_HM_EVENT_CARD_RESULT(1, 1, 2, 3), false},
      {WRITE_PT_HM_SEQUENCE(4, 0), true},
      {WRITE_PT_HM_RACEMENU_RESULT_DONE(kOwnSeat, static_cast<short>(RaceAttrib::_die), 0, 0, 0), true},
      {WRITE_PT_HM_SEQUENCE(5, 0), false},
  };
  for (const auto& step : steps) {
    Receive(step.message);
    EXPECT_EQ(PreFoldOffered(), step.offered) << step.message.toStdString();
  }
}

TEST_F(Seats, AChatLineStaysFiveSecondsFromItsLatestLineAndAnEmoticonTwo) {
  OpenTable();
  const SceneObject bubble = Seat(4).chatMalpoong;
  Receive(WRITE_PT_GAME_CHAT_ROOM(4, "hi"));
  Step(4);
  Receive(WRITE_PT_GAME_CHAT_ROOM(4, "again"));
  // Now 8.5 s after the first line but 4.5 s after the second: the bubble must still be there, and
  // 0.6 s later, past five seconds, it must be gone.
  Step(4.5);
  EXPECT_TRUE(bubble.IsActive());
  EXPECT_EQ(bubble["Text"].Text(), "again");
  Step(0.6);
  EXPECT_FALSE(bubble.IsActive());

  Receive(WRITE_PT_GAME_EMOJI_ROOM(4, 3));
  EXPECT_EQ(Seat(4).emoji.GetSprite(), "emoji/03");
  Step(1.9);
  EXPECT_TRUE(Seat(4).emoji.IsActive());
  Step(0.2);
  EXPECT_FALSE(Seat(4).emoji.IsActive());

  // A six-seat table ends at seat 5, so this line has no seat to appear at and must be survived
  // without harm.
  Receive(WRITE_PT_GAME_CHAT_ROOM(6, "nobody sits there"));
}

TEST_F(Seats, ATurnRunsItsFullLengthAndTicksEverySecondOfItsSecondHalf) {
  OpenTable();
  BaTimer& timer = *Seat(3).gameTimer;
  // With 20 s the second half begins at 10. At 10.95 s the first bar is gone and nothing has
  // ticked; the first tick falls at 11 s. By 19.75 s there have been nine, at 11 to 19, and at
  // 20.05 s the time is up.
  timer.tTime = 20;
  Receive(WRITE_PT_HM_SEQUENCE(3, 5));
  driver->playedClips.clear();
  Step(9.9);
  EXPECT_TRUE(timer.Object().Find("Bar1").IsActive());
  Step(1.05);
  EXPECT_FALSE(timer.Object().Find("Bar1").IsActive());
  EXPECT_TRUE(driver->playedClips.filter("timer").isEmpty());
  Step(0.1);
  EXPECT_EQ(driver->playedClips.filter("timer").size(), 1);
  Step(8.7);
  EXPECT_FALSE(timer.done);
  EXPECT_EQ(driver->playedClips.filter("timer").size(), 9);
  Step(0.3);
  EXPECT_TRUE(timer.done);

  // The player's action ends the turn, which also takes back `done` and the second bar, ready for
  // the next turn.
  Receive(WRITE_PT_HM_RACEMENU_RESULT_DONE(3, static_cast<short>(RaceAttrib::_check), 0, 0, 0));
  EXPECT_FALSE(timer.done);
  EXPECT_FALSE(timer.Object().Find("Bar2").Child(0).IsActive());
}

TEST_F(Seats, SittingOutAtATournamentTellsTheTournamentFirst) {
  OpenTable();
  Deal();
  MainSlot().tournaMent = true;
  Click("LnAway.awayToggle");
  // The order counts here: ElementsAre wants the tournament's message before the table's own.
  EXPECT_THAT(Sent(), ElementsAre(WRITE_PT_HM_TOUR_USER_ABSENT(1, 0), WRITE_PT_HM_GAME_AWAY(kOwnSeat, 1)));
  EXPECT_TRUE(LnAway::ON);
  // One counted hand makes the notice say that the user leaves after three more. Coming back has
  // to clear both the text and the count, or the next absence would start part of the way through.
  FindComponent<LnAway>()->AddCount();
  EXPECT_EQ(Text("LnAway"), "3판후에 나갑니다.");

  Click("LnAway.awayToggle");
  EXPECT_THAT(Sent(), ElementsAre(WRITE_PT_HM_TOUR_USER_ABSENT(0, 0), WRITE_PT_HM_GAME_AWAY(kOwnSeat, 0)));
  EXPECT_EQ(Text("LnAway"), "");
  EXPECT_EQ(FindComponent<LnAway>()->count, 0);
}

TEST_F(Seats, PointsAreShownAtACashTableOnly) {
  OpenTable();
  // The points are the third field of the list, 1234 here.
  Receive(WRITE_PT_ANS_USER_REINFO(0, 0, 2, "7,8,1234"));
  EXPECT_TRUE(Visible("DealerCtrl.gPointPanel"));
  EXPECT_TRUE(Shows("1234Pt."));
  MainSlot().sitAndGo = 1;
  Receive(WRITE_PT_ANS_USER_REINFO(0, 0, 2, "7,8,1234"));
  EXPECT_FALSE(Visible("DealerCtrl.gPointPanel"));
}

TEST_F(Seats, ASharedPotSendsEachPileToItsOwnWinnerAndKeepsTheRest) {
  OpenTable();
  Deal();
  for (const short street : {1, 2, 3}) {
    Receive(WRITE_PT_HM_RACEMENU_RESULT_DONE(0, static_cast<short>(RaceAttrib::_call), 0, 100 * street, 0));
    // Each street closes the bets of 100, 200 and 300 into a pile of its own. The pause lets the
    // chips reach the pot before the next bet is made.
    Receive(WRITE_PT_HM_EVENT_CARD_RESULT(street, street == 1 ? 1 : 3 + street, 2, 3));
    Step(0.6);
  }
  ASSERT_EQ(Dealer().dealerChipList.size(), 3);
  // Positions are noted before the payment, since the piles move with it.
  const QVector3D left = Dealer().dealerChipList[2].Position();
  const QVector3D offset = Dealer().dealerChipList[1].Position() - Dealer().dealerChipList[0].Position();

  // Two winners are named: seat 3 takes the first pile and seat 5 the second, while -1 stands for
  // no winner, so the third pile stays put.
  Receive(WRITE_PT_HM_PLAYER_EAT_CHIP(2, 3, 0, 5, 0, -1, 0, -1, 0, -1, 0));
  Step(0.6);
  const QVector3D lift(0, 2, 0);
  EXPECT_EQ(Dealer().dealerChipList[0].Position(), Seat(3).GetChipsPos() + lift);
  // The second pile keeps its distance from the first one, so it lands beside the chip place of
  // its winner and not right on it.
  EXPECT_EQ(Dealer().dealerChipList[1].Position(), Seat(5).GetChipsPos() + lift + offset);
  EXPECT_EQ(Dealer().dealerChipList[2].Position(), left);
}

TEST_F(Seats, ABoardReadSetsItsCardsAndRoundWithoutTurningAnyLayerOn) {
  OpenTable();
  Receive(WRITE_PT_HM_COMUNITYCARD_ANS(7, 8, 9, -1, -1));
  EXPECT_EQ(Dealer().cardRound, 1);
  EXPECT_THAT(Dealer().communityCards->communityCards, ElementsAre(7, 8, 9, -1, -1));
  EXPECT_FALSE(Visible("CommunityCards/Flop"));
}

}  // namespace

TEST_F(Seats, ASeatThatIsNotDealtInPlaysNoPartInTheHand) {
  OpenTable();
  Deal();
  // Leaves seat 5 with winnings and cards from this hand, which must not come up again in the next
  // hand it sits out.
  Receive(WRITE_PT_HM_GAME_PLAYER_RESULT(5, 12500, 0, 0, 2500, "", 1, -1, 0, {}, {7, 8, -1, -1, -1}, "-1"));
  Receive(WRITE_PT_HM_GAME_WINNER(5, -1, -1));

  Receive(WRITE_PT_GAME_RESET(0));
  // The seat numbers in a deal count from one: 1 to 5 are seats 0 to 4, which leaves seat 5 out.
  Receive(WRITE_PT_HM_CARD_GIVE(1, "0", {1, 2, 3, 4, 5}, {12}, {40}, {}, 0, {}));
  ASSERT_TRUE(StepUntil([] { return Seat(kOwnSeat).open; }));
  EXPECT_FALSE(Seat(5).ready);
  Receive(WRITE_PT_HM_CARD_OPEN(0, {1, 2, 3, 4, 5, -1}, {6, 7, 8, 9, 10, -1}, {}, {}));
  Step(1);
  EXPECT_FALSE(Seat(5).cardOpenObj.IsActive());
  Sent();
  Receive(WRITE_PT_HM_GAME_WINNER(0, -1, -1));
  EXPECT_FALSE(Seat(5).At("Panel/EarnMoney").Child(0).IsActive())
      << "last hand's winnings are not shown again";
  // One request for each of the five seats that were dealt in, none for seat 5.
  EXPECT_EQ(SentWithId(PT_REQ_USER_REINFO).size(), 5);
}

TEST_F(Seats, ABlindOfNothingIsOnlyMarkedAndAnAnteOfNothingStillGathersTheBets) {
  OpenTable();
  Deal();
  // Seat 3 posts nothing and gets only the blind's mark, while seat 4 puts in 50.
  Receive(WRITE_PT_HM_START_BLIND("", 3, 1, 0));
  Receive(WRITE_PT_HM_START_BLIND("", 4, 0, 50));
  EXPECT_TRUE(Seat(3).blindImg.IsActive());
  EXPECT_EQ(Seat(3).blindImg.GetSprite(), "blind/01");
  EXPECT_EQ(Seat(3).GetTotalChipMoney(), 0);
  EXPECT_EQ(Seat(4).GetTotalChipMoney(), 50);

  // The ante is zero, yet the stack message that follows it still has to sweep the 50 of seat 4
  // into the pot. The second stack message finds no ante waiting and must not start another pile.
  Receive(WRITE_PT_HM_ADD_CHIP(5, 0, 0));
  Receive(WRITE_PT_HM_PLAYER_MONEY(5, 9000));
  Step(0.6);
  EXPECT_EQ(Seat(4).GetTotalChipMoney(), 0);
  EXPECT_EQ(Dealer().chipCtrl[0]->money, 50);
  Receive(WRITE_PT_HM_PLAYER_MONEY(4, 9950));
  Step(0.6);
  EXPECT_EQ(Dealer().dealerChipList.size(), 1) << "only the first stack after the antes gathers";
}
