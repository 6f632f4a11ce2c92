/*
 * Plays the tournament server towards the client: messages are handed in with Receive, time moves
 * with Step, and the tests then read the scene and what the client sent in return. Most tests
 * start from OpenTournament, the last two from the monitor scene. Reading the sent messages also
 * empties their list, so a check covers what went out since the one before, and the order of the
 * checks matters. Some loops play the same event again to show that nothing of the first time is
 * left over.
 */
#include "scripted_table.h"
#include "shell/web/www_located.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Joins several texts of the scene into one string, so that a single comparison covers a whole row
// or clock.
class TournamentScript : public ScriptedTable {
 protected:
  void OpenTournament() {
    OpenTable([](GameSlot& room) { room.tournaMent = true; });
  }

  // The same message type goes both ways: from the server it is an offer or, with -2, an end with
  // a prize; from the client it is the answer, with -1 for a refusal.
  static QString Offer(int code = 0) { return WRITE_PT_HM_TOUR_REBUYIN_REQ(code, "", 0); }
  static QString Break(int flag) { return WRITE_PT_HM_TOUR_BREAK_TIME(flag, 0, 0); }

  QString BreakClock() const {
    return Text("HmTourBreakTime.minText") + ":" + Text("HmTourBreakTime.secText");
  }

  // An inactive row gives an empty string, which tells an unused row from a filled one.
  QString Row(const QString& row) const {
    const QString ref = "HmTourRealTimeRanking." + row;
    if (!At(ref).IsActive()) return {};
    return Text(ref + "/RankText") + " " + Text(ref + "/UserNameText") + " " + Text(ref + "/MoneyText");
  }
};

TEST_F(TournamentScript, AForcedMoveEmptiesTheTableAndJoinsTheNext) {
  OpenTournament();
  // Slot 6 is not accepted: nothing is sent and ann keeps her seat. The same room with slot 3 is.
  Receive(WRITE_PT_HM_TOUR_ROOM_MOVE_FORCE(7, 6, 0));
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_TRUE(Shows("ann"));

  Receive(WRITE_PT_HM_TOUR_ROOM_MOVE_FORCE(7, 3, 0));
  EXPECT_EQ(MainSlot().roomNum, 7);
  EXPECT_EQ(MainSlot().slot, 3);
  EXPECT_FALSE(Shows("ann"));
  Receive(WRITE_PT_HM_TOUR_ERROR(1));
  EXPECT_THAT(Sent(), ElementsAre(WRITE_PT_HM_TOUR_MOVE_ROOM_IN(7, 3, 0),
                                  WRITE_PT_HM_TOUR_ROOM_JOIN_DONE(0, 0, 0, 0), WRITE_PT_TABLE_READ_GAME(0)));
  EXPECT_TRUE(Visible("LnBlindUp/TournaWait"));

  Step(1.5);
  // This notice is brief: up as soon as the message is in, gone 1.1 seconds later.
  Receive(WRITE_PT_HM_TOUR_ERROR(3));
  EXPECT_TRUE(Visible("LnBlindUp/Tournablindup"));
  Step(1.1);
  EXPECT_FALSE(Visible("LnBlindUp/Tournablindup"));

  Receive(WRITE_PT_HM_TOUR_WAIT_FINISHOPEN("2026-01-01 21:30"));
  // Text that holds no time must leave the notice alone, so the 21:30 of the message before still
  // shows.
  Receive(WRITE_PT_HM_TOUR_WAIT_FINISHOPEN("soon"));
  EXPECT_TRUE(Shows("마감 시간은 21:30입니다"));
}

TEST_F(TournamentScript, TheTableHearsOfBlindsWaitingAndAFailedEntry) {
  OpenTournament();
  Receive(WRITE_PT_HM_TOUR_UPDATE_BLIND(1500));
  EXPECT_EQ(MainSlot().sBlind, 1500);

  // Neither code sends anything or raises the waiting notice. What is left to see is the alert
  // that entering the room failed.
  Receive(WRITE_PT_HM_TOUR_ERROR(7));
  Receive(WRITE_PT_HM_TOUR_ERROR(-1));
  EXPECT_EQ(TakeAlert(), "네트웍 상태가 좋지않아 방 입장에 실패했습니다.");
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_FALSE(Visible("LnBlindUp/TournaWait"));
  Receive(WRITE_PT_HM_TOUR_ERROR(4));
  EXPECT_TRUE(Visible("LnBlindUp/TournaWait"));
  EXPECT_FALSE(Visible("LnBlindUp/Tournablindup"));

  // A break without its time shows only the heading.
  Receive(Break(2));
  EXPECT_TRUE(Visible("HmTourBreakTime/Panel"));
  EXPECT_FALSE(Visible("HmTourBreakTime.minText"));

  // The language is chosen when the message arrives: the text stays Mongolian although Korean is
  // back before it is read. The setting outlives the test, so it has to be put back for those that
  // follow.
  WWWLocated::language = "mon";
  Receive(WRITE_PT_HM_TOUR_WAIT_FINISHOPEN("2026-01-01 21:30"));
  WWWLocated::language = "kor";
  EXPECT_EQ(Text("LnBlindUp/WaitFinish/Text"), "Дуусах цаг 21:30болно");
}

TEST_F(TournamentScript, EveryBreakRunsItsFullTime) {
  OpenTournament();
  // The second round must read 04:55 at the same point as the first. A clock that ran on from the
  // earlier break would show less.
  for (int pause = 0; pause < 2; ++pause) {
    Receive(Break(0));
    Step(3);
    // Neither the announcement nor its repeat opens the break while a hand may be running; the
    // heading waits for the reset that follows.
    Receive(Break(0));
    EXPECT_FALSE(Shows("BREAK TIME"));
    Receive(WRITE_PT_GAME_RESET(0));
    Step(0.5);
    EXPECT_TRUE(Shows("BREAK TIME"));
    EXPECT_EQ(BreakClock(), "04:55");

    Receive(Break(1));
    EXPECT_TRUE(Shows("게임이 시작 됩니다."));
    Step(2.1);
    Receive(WRITE_PT_GAME_RESET(0));
    EXPECT_FALSE(Visible("HmTourBreakTime/Panel"));
  }
}

TEST_F(TournamentScript, TheRankingShowsTwentyRowsAndTheUsersOwn) {
  OpenTournament();
  const QString nick = MyInfo::Instance()->userNick;
  Click("HmTourRealTimeRanking.toggleButton");
  // Twenty-four strangers and then the user make 25 entries. The list stops at 20 rows, so the
  // user is found only in the separate line, with rank 25 and the amount grouped as 1,200.
  Receive(WRITE_PT_HM_TOUR_REALTIME_RANKING(QString("x,1#").repeated(24) + nick + ",1200#"));
  EXPECT_EQ(At("HmTourRealTimeRanking.root").ChildCount(), 20);
  EXPECT_EQ(Row("myRanking"), "25 " + nick + " 1,200");

  // An entry without a comma leaves its row empty but still uses up its rank, so the user comes
  // third, not second. What follows the ^ gets no row, and the user's separate line keeps its
  // earlier values.
  Receive(WRITE_PT_HM_TOUR_REALTIME_RANKING("ann,5000#broken#" + nick + ",many#^bob,1#"));
  EXPECT_EQ(Row("root/0"), "1 ann 5000");
  EXPECT_EQ(Row("root/1"), "");
  EXPECT_EQ(Row("root/2"), "3 " + nick + " many");
  EXPECT_EQ(Row("root/3"), "");
  EXPECT_EQ(Row("myRanking"), "25 " + nick + " 1,200");

  // The quotes are stripped and the text is split at the slash. The second line has no slash and
  // must not disturb what the first one wrote.
  for (const char* line : {"\"3위/9명\"", "3위"}) Receive(WRITE_PT_HM_TOUR_RANKING_INFO(line));
  EXPECT_EQ(Text("HmTourRealTimeRanking.tournaInfo/Rank"),
            "<color=#97DAFB>3위</color><color=#F8586F>9명</color>");
  // Three parts between dashes are needed. "Lv2-10/20" has two, so the Lv1 text stays.
  for (const char* line : {"Lv1-5/10-0", "Lv2-10/20"}) Receive(WRITE_PT_HM_TOUR_MSG_INFO(0, line, 0));
  EXPECT_EQ(Text("HmTourRealTimeRanking.tournaInfo/Room"),
            "<color=#9EDFF1>Lv1</color>-<color=#71FF8F>5/10</color>-<color=#EF5D50>0</color>");

  // The second reset follows too soon to ask again, so these two account for one request and the
  // winner for the other.
  Receive(WRITE_PT_GAME_RESET(0));
  Receive(WRITE_PT_GAME_RESET(0));
  // A hand's winner asks at once, however recently a reset asked.
  Receive(WRITE_PT_HM_GAME_WINNER(kOwnSeat, -1, -1));
  EXPECT_THAT(SentIds(), ElementsAre(PT_HM_TOUR_REALTIME_RANKING_REQ, PT_HM_TOUR_REALTIME_RANKING_REQ));

  // Two presses in a row cost one request, and the rows are still twenty rather than added to.
  for (int press = 0; press < 2; ++press) driver->Call("HmTourRealTimeRanking.PressRanking");
  EXPECT_EQ(At("HmTourRealTimeRanking.root").ChildCount(), 20);
  EXPECT_THAT(SentIds(), ElementsAre(PT_HM_TOUR_REALTIME_RANKING_REQ));
  EXPECT_TRUE(Visible("HmTourRealTimeRanking.tournaInfo"));
}

TEST_F(TournamentScript, ThreeRebuysAreOfferedAndNoFourth) {
  OpenTournament();
  // The number left is already reduced when the offer is shown, so the first of three reads 2 and
  // the last reads 0.
  for (const int left : {2, 1, 0}) {
    Receive(Offer());
    Step(0.3);
    EXPECT_TRUE(Shows(QString("남은횟수 %1회").arg(left)));
    Click("HmTourReBuyin/Panel/Go");
    // Presses a second time, past the mouse. The exact list below holds a single rebuy request, so
    // this press must add nothing.
    driver->Call("HmTourReBuyin.PressGo");
    Receive(WRITE_PT_HM_TOUR_REBUYIN_ANS(1, 0));
    EXPECT_THAT(SentIds(), ElementsAre(PT_WRITE_GAME_LOG, PT_WRITE_GAME_LOG, PT_HM_TOUR_REBUYIN_REQ,
                                       PT_HM_TOUR_ROOM_IN));
    // The local server finds no such entrant, and says so.
    Step(0.1);
    TakeAlert();
  }
  // An unanswered offer leads out within about 12.4 seconds, as the next test shows. Waiting 13
  // proves that accepting stopped that countdown.
  EXPECT_FALSE(ReachesLobby(13));
  Receive(Offer());
  EXPECT_TRUE(Visible("LnBlindUp/ExitRanking"));
  EXPECT_TRUE(ReachesLobby(5.2));
}

TEST_F(TournamentScript, ARebuyThatIsRefusedOrNotTakenLeadsOut) {
  const QString declined = WRITE_PT_HM_TOUR_REBUYIN_REQ(-1, "0", 0);
  OpenTournament();
  Receive(Offer());
  Step(0.3);
  EXPECT_TRUE(Shows("10초"));
  // The offer is now 10.8 seconds old, past its ten, and the panel is still up. The lobby has to
  // follow within 1.6 more.
  Step(10.5);
  EXPECT_TRUE(Visible("HmTourReBuyin/Panel"));
  EXPECT_TRUE(ReachesLobby(1.6));
  // Running out of time and leaving must not both send the refusal, hence exactly one.
  EXPECT_THAT(Sent(), Contains(declined).Times(1));

  OpenTournament();
  Receive(Offer());
  Receive(WRITE_PT_HM_TOUR_REBUYIN_ANS(-1, 0));
  EXPECT_EQ(TakeAlert(), "보유금이 부족하여 리바인 할 수 없습니다.");
  EXPECT_TRUE(ReachesLobby(3.2));
  EXPECT_THAT(Sent(), Contains(declined).Times(1));
}

TEST_F(TournamentScript, EveryEndLeadsToTheLobbyThoughTheOthersPlayOn) {
  // Each entry holds the closing message, the text it must bring up, and how many exit notices the
  // client sends on its way out. The last one sends none.
  const std::tuple<QString, QString, int> ends[] = {
      {WRITE_PT_HM_TOUR_WINNER(1, 1'500'000), "PRICE 1,500,000", 1},
      {Offer(-2), "입상했습니다", 1},
      {WRITE_PT_HM_TOUR_MSG_INFO(1, "", 0), "탈락했습니다", 1},
      {WRITE_PT_HM_SITAGO_WINNER(0, 30'000), "PRICE 30,000", 1},
      {WRITE_PT_HM_SITAGO_ELEMINATED(0), "탈락했습니다", 0},
  };
  for (const auto& [message, banner, exitNotices] : ends) {
    SCOPED_TRACE(message.toStdString());
    OpenTournament();
    Receive(message);
    // Stands for the next hand of the others. It must neither wipe the banner nor stop the way
    // out.
    Receive(WRITE_PT_GAME_RESET(0));
    // The banner is still there after 3.9 seconds, and the lobby comes within 1.3 more, so 5.2 in
    // all.
    Step(3.9);
    EXPECT_TRUE(Shows(banner));
    EXPECT_TRUE(ReachesLobby(1.3));
    EXPECT_EQ(SentWithId(PT_EXIT_PLAYER_NOTIFY).size(), exitNotices);
  }
}

TEST_F(TournamentScript, TheMonitorListsWhatFitsAndEntersOneRoom) {
  SignIn();
  SceneMgr::Instance()->SetScene(kMonitorScene);
  Step(1.1);
  EXPECT_TRUE(Shows("25 - 0"));
  // Four numbers are expected: 9 entered, 7 playing and 2 out are shown. The second message has
  // too few and changes nothing.
  for (const char* counts : {"9,7,2,1", "1,2"}) Receive(WRITE_PT_HM_TOUR_ANS_ROOMINFO(-1, counts));
  EXPECT_TRUE(Shows("신청인원 9, 게임중 7, 탈락자 2"));
  // Thirty counts come in, but a page has 25 places and the rest are left out.
  Receive(WRITE_PT_HM_TOUR_ANS_ROOMINFO(0, QString("4,").repeated(30)));
  EXPECT_EQ(At("HmTourRoom.root").ChildCount(), 25);

  // Throws away what was sent so far, so that the list below starts with the change of page.
  Sent();
  Click("HmTourRoom/Pages/4");
  Step(1.1);
  // The first number is the zero-based start: 10 puts the counts 3, 0 and 7 on rooms 11, 12 and
  // 13, hence "13 - 7". The fours of the earlier page must be gone.
  Receive(WRITE_PT_HM_TOUR_ANS_ROOMINFO(10, "3,0,7,"));
  EXPECT_TRUE(Shows("13 - 7"));
  EXPECT_FALSE(Shows("- 4"));
  // A wrong value on purpose: the 9 checked at the end can then only come from entering.
  MainSlot().sitCount = 2;
  // Looked up before the first click and triggered without the mouse, so the second choice surely
  // gets through to the code that has to ignore it.
  const SceneObject another = At("HmTourRoom.root/13");
  Click("HmTourRoom.root/12");
  QMetaObject::invokeMethod(another.Raw(), "clicked");
  EXPECT_THAT(Sent(), ElementsAre(WRITE_PT_HM_TOUR_REQ_ROOMINFO(-1, 1), WRITE_PT_HM_TOUR_REQ_ROOMINFO(3, 1),
                                  WRITE_PT_HM_TOUR_ROOM_IN(11, 10, 1)));
  EXPECT_EQ(MainSlot().sitCount, 9);
}

TEST_F(TournamentScript, TheMonitorEntersATableOfItsTournamentsGame) {
  SignIn();
  SceneMgr::Instance()->SetScene(kMonitorScene);
  Step(1.1);
  Receive(WRITE_PT_HM_TOUR_ANS_ROOMINFO(-1, "9,7,2,1"));
  Receive(WRITE_PT_HM_TOUR_ANS_ROOMINFO(0, "3,"));
  Click("HmTourRoom.root/1");
  // The scene can be current before its dealer exists or has loaded. Stopping here on failure also
  // keeps the lookups below from using a null dealer.
  ASSERT_TRUE(StepUntil([] {
    const auto* const table = FindComponent<DealerCtrl>();
    return Scene() == kTableScene && table && table->loadDone;
  }));
  EXPECT_EQ(MainSlot().holdemType, HoldemType::Omaha);

  for (const short seat : {0, 1, 2})
    Receive(WRITE_PT_GAME_ADDPLAYER(seat, QString("p%1").arg(seat), 9000, 0, 0));
  Receive(WRITE_PT_HM_OMAHA_CARD_GIVE(1, "0", {1, 2, 3}, {}, {}, {}, {}, {}, 0, {}));
  Step(3);
  for (const int seat : {0, 1, 2}) {
    const PlayerCtrl& shown = *FindComponent<DealerCtrl>()->playerCtrl[seat];
    EXPECT_TRUE(shown.cardBackObj.IsActiveInHierarchy()) << seat;
    EXPECT_EQ(shown.cardBackObj.Child(0).GetSprite(), "card_back_fan/04") << "a fan of four backs";
  }
}

}  // namespace
