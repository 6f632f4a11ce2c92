// The table under messages that the test deals itself.
#include "holdem/cards/hand_name.h"
#include "holdem/chips/ba_chip_pack.h"
#include "platform/space/physics.h"
#include "platform/stage.h"
#include "server/server.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/game_setting.h"
#include "shell/state/my_info.h"
#include "support/holdem_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Feeds messages to a table opened by HoldemTest and checks seats, chips, cards and replies. Act
// stands for the server telling everybody what a seat has done, the user's own seat included.
class Table : public HoldemTest {
 protected:
  void Act(int seat, RaceAttrib action, double chips = 0, bool allIn = false) {
    Receive(WRITE_PT_HM_RACEMENU_RESULT_DONE(seat, static_cast<short>(action), allIn, chips, 0));
  }

  // Every text and picture on screen.
  QStringList Screen() const {
    // Each entry joins path, text and picture, so a part that appears, vanishes, moves in the tree
    // or changes its content makes two snapshots differ. Parts named "Time" and nameless ones are
    // left out, so whatever they show does not count as a change.
    QStringList shown;
    for (const SceneObject& part : SceneMgr::Instance()->CurrentRoot().Descendants()) {
      if (part.Name().isEmpty() || part.Name() == "Time" || !part.IsActiveInHierarchy()) continue;
      shown.append(part.Path() + part.Text() + part.GetSprite());
    }
    return shown;
  }
};

TEST_F(Table, EachKindOfTableAnnouncesItsArrival) {
  SignIn();
  const QString eventState = WRITE_PT_HM_EVENT_ING(0, 0);
  // Drops what was sent earlier, opens the scene and keeps only the arrival messages. The word
  // boundary stops 37 from matching a longer number such as 371.
  const auto arrive = [&] {
    Sent();
    TableVisit::OpenScene(*driver);
    return Sent().filter(QRegularExpression(R"("protocol":(37|214|254|1005|1044|1107)\b)"));
  };
  MainSlot().slot = 4;
  MainSlot().roomNum = 7;
  EXPECT_THAT(arrive(), ElementsAre(eventState, WRITE_PT_ROOM_JOIN_DONE(0, 4), WRITE_PT_TABLE_READ_GAME(0)));
  MainSlot().sitAndGo = 1;
  EXPECT_THAT(arrive(),
              ElementsAre(eventState, R"({"protocol":1107,"room_num":7})", WRITE_PT_ROOM_JOIN_DONE(0, 4)));
  // sitAndGo is still 1 from the step before, so this also shows that the tournament's
  // announcement takes the place of the sit-and-go's.
  MainSlot().tournaMent = MainSlot().tournaMgr = true;
  EXPECT_THAT(arrive(), ElementsAre(WRITE_PT_HM_TOUR_BREAKTIME_CHECK(0), eventState,
                                    WRITE_PT_HM_TOUR_ROOM_JOIN_DONE(0, 0, 10, 0)));
}

TEST_F(Table, ATableWithoutASeatLayoutSaysSoAndIsLeft) {
  SignIn();
  // Two seats is a count with no layout. The client must then leave by itself and tell the server
  // once, with the user's seat, that it is going.
  MainSlot().sitCount = 2;
  MainSlot().slot = 1;
  Sent();
  SceneMgr::Instance()->SetScene(kTableScene);
  ASSERT_TRUE(StepUntil([] { return Scene() == kLobbyScene; }));
  EXPECT_EQ(TakeAlert(), "이 테이블은 표시할 수 없습니다.");
  const QList<Packet> exits = SentWithId(PT_EXIT_PLAYER_NOTIFY);
  ASSERT_EQ(exits.size(), 1);
  EXPECT_EQ(exits[0].Source(), WRITE_PT_EXIT_PLAYER_NOTIFY(1, 1));
}

TEST_F(Table, DirectModeMakesAnOperatorOnlyWhileItLasts) {
  Launch({"--set", "Intro.directGoGame=true"});
  ASSERT_TRUE(StepUntil([] { return Scene() == kTableScene && Dealer().loadDone; }));
  EXPECT_EQ(MyInfo::Instance()->manager, 1);
  // The manager right that came with direct mode has to be gone once the lobby is reached, or the
  // user would keep an operator's keys there.
  Dealer().RoomOut();
  ASSERT_TRUE(StepUntil([] { return Scene() == kLobbyScene; }));
  EXPECT_EQ(MyInfo::Instance()->manager, 0);
}

TEST_F(Table, AMessageThatDoesNotFitIsLoggedAndChangesNothing) {
  OpenTable();
  Deal();
  // A seat's result and an open question to the user are put on screen first, so that a message
  // which acts halfway has something to disturb.
  Receive(WRITE_PT_HM_GAME_PLAYER_RESULT(0, 1, 0, 0, 0, "", 0, 3, 1, {}, {}, "-1"));
  Receive(WRITE_PT_HM_RACEMENU_ACTIVE_RESULT(kOwnSeat, 0, 1, 0, 100, 0, 100, 0, 900, 0, 0, 1, 0));
  Step(1);
  const QStringList before = Screen();

  // Each message is wrong in one place: seat 6 on a table of 0 to 5, card 52 where the last is 51,
  // money given as "much", two reservation fields instead of six. Several begin with a valid part,
  // such as the entry for seat 0, so a message must be checked to its end before any of it is
  // applied.
  for (const QString& text : {
           WRITE_PT_GAME_ADDPLAYER(6, "x", 1, 0, 0),
           WRITE_PT_DELETE_PLAYER(-1, ""),
           WRITE_PT_HM_SIT_PLAYER_INFO("0,a,1,0,0@1,b,much,0,0@"),
           WRITE_PT_HM_SIT_PLAYER_INFO("0,a,1,0,0@7,b,1,0,0@"),
           WRITE_PT_HM_SIT_PLAYER_INFO("0,a,1@"),
           WRITE_PT_HM_NOTIFY_SIT_RESERVE("a,b"),
           WRITE_PT_HM_START_BLIND("", 9, 0, 50),
           WRITE_PT_HM_SEQUENCE(30, 0),
           WRITE_PT_HM_CARD_GIVE(0, "button", {1, 2}, {1}, {2}, {}, 0, {}),
           WRITE_PT_HM_CARD_GIVE(0, "0", {1, 8}, {1}, {2}, {}, 0, {}),
           WRITE_PT_HM_CARD_GIVE(0, "0", {1, 2}, {52}, {2}, {}, 0, {}),
           WRITE_PT_HM_OMAHA_CARD_GIVE(0, "0", {1, 2}, {1}, {2}, {3}, {4}, {}, 0, {}),
           WRITE_PT_HM_RACEMENU_RESULT_DONE(6, 6, 0, 100, 0),
           WRITE_PT_HM_RACEMENU_RESULT_DONE(0, 11, 0, 100, 0),
           WRITE_PT_HM_EVENT_CARD_RESULT(1, 1, 2, 52),
           WRITE_PT_HM_EVENT_CARD_RESULT(9, 1, 2, 3),
           WRITE_PT_HM_CARD_OPEN(0, {1, 1, 1, 1, 1, 99}, {}, {}, {}),
           WRITE_PT_HM_GAME_PLAYER_RESULT(1, 1, 0, 0, 0, "", 1, -1, 0, {}, {}, "one"),
           WRITE_PT_HM_PLAYER_EAT_CHIP(2, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0),
           WRITE_PT_HM_GAME_WINNER(0, 6, -1),
           WRITE_PT_HM_CARD_OPEN_FORCE(0, "3,ace,"),
           WRITE_PT_HM_READ_GAME(0, 0, {1}, {}, {}, {}, {}, {}, {5}, {1, 2, 55, 60, 60}, 0),
           WRITE_PT_ANS_USER_REINFO(0, 0, 0, "1,2"),
       }) {
    SCOPED_TRACE(text.toStdString());
    // Emptied for each message, so that the one "dropped" line expected next is this message's
    // own.
    log.clear();
    Receive(text);
    EXPECT_EQ(log.filter("dropped").size(), 1);
    EXPECT_EQ(Screen(), before);
  }
}

TEST_F(Table, OnlyTheUserSeesFacesAndAResetDuringADealDoesNotBlockTheNext) {
  OpenTable();
  const QString deal = WRITE_PT_HM_CARD_GIVE(1, "0", {2, 3, 1}, {5}, {6}, {}, 0, {});
  Receive(deal);
  // The first deal is still running, so the second must be ignored. An accepted deal sends one
  // away notice, and a single notice therefore proves a single deal.
  Receive(deal);
  EXPECT_EQ(SentWithId(PT_HM_GAME_AWAY).size(), 1) << "a deal during a deal is dropped";

  // Cards are numbered with thirteen to a suit, so 0 and 13 are two aces and set off the effect
  // and the sound of that pair.
  Deal({0, 13});
  EXPECT_THAT(FacesIn(At("GameCtrl")), ElementsAre(0, 13));
  EXPECT_TRUE(Seat(0).cardBackObj.IsActive());
  EXPECT_TRUE(Seat(0).bossImg.IsActive());
  EXPECT_TRUE(Visible("GameCtrl/I4/Panel/HandFx/AA"));
  EXPECT_THAT(driver->playedClips, Contains("holdem/pair_aces"));
}

TEST_F(Table, ASeatThatFoldsDuringTheDealIsLeftWithoutCards) {
  OpenTable();
  Receive(WRITE_PT_HM_CARD_GIVE(1, "0", {2, 3, 1}, {5}, {6}, {}, 0, {}));
  // The fold arrives before the cards have been handed round. The deal goes on for the others and
  // must skip the folded seat instead of giving it a card back after all.
  Act(0, RaceAttrib::_die);
  Step(3);
  EXPECT_FALSE(Seat(0).cardBackObj.IsActive());
  EXPECT_TRUE(Seat(1).cardBackObj.IsActive());
}

class SitOutSwitch : public Table, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

// The switch grows with the user's seat on turn, and still the chat line and the screen's edge leave it free.
TEST_P(SitOutSwitch, CanBeClickedFromEndToEnd) {
  const auto& [orientation, window] = GetParam();
  OpenTable(
      6, HoldemType::Normal,
      {"--set", QString("GameSetting.orientation=") + orientation, "--set", QString("window=") + window});
  Deal();
  Seat(kOwnSeat).SetSequence(true);
  Step(1);
  // Tries the left edge, the middle and the right edge, low on the switch. Each click must toggle
  // it and send one notice, so anything lying over one of these points leaves the count below
  // three.
  for (const qreal across : {0.02, 0.5, 0.98}) driver->Click(At("LnAway.awayToggle"), {across, 0.9});
  EXPECT_EQ(SentWithId(PT_HM_GAME_AWAY).size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SitOutSwitch,
                         testing::Values(std::pair("Landscape", "1024x768"),
                                         std::pair("Landscape", "1200x540"), std::pair("Potrait", "540x1200"),
                                         std::pair("Potrait", "768x1024")),
                         [](const auto& shape) {
                           // Yields names such as "Landscape_1024_768". The size has to be part of
                           // the name because each orientation occurs twice and test names must be
                           // unique.
                           return std::string(shape.param.first) + "_" +
                                  QString(shape.param.second).replace('x', '_').toStdString();
                         });

TEST_F(Table, ArrivingMidHandShowsBacksTheBoardThePotAndTheButton) {
  OpenTable();
  // The player lists are empty, so no seat may show the button.
  Receive(WRITE_PT_HM_READ_GAME(2, 0, {}, {}, {}, {}, {}, {}, {}, {60, -1, 60, 60, 60}, 0));
  for (int seat = 0; seat < 6; ++seat) EXPECT_FALSE(Seat(seat).bossImg.IsActive()) << "nobody is in the hand";

  Receive(
      WRITE_PT_HM_READ_GAME(1, 0, {0, 1, 0, 0, 1}, {}, {}, {}, {}, {}, {700, -1, 50}, {7, 8, 9, 10, 60}, 0));
  // The 60 in the fifth place stands for a card not yet dealt, so four faces appear. In the pot
  // list -1 is likewise no pile, and 700 + 50 make the 750.
  EXPECT_THAT(FacesIn(At("CommunityCards")), ElementsAre(7, 8, 9, 10));
  EXPECT_THAT(FacesIn(At("GameCtrl")), IsEmpty());
  EXPECT_EQ(Text("DealerCtrl.potNumber"), "750");
  EXPECT_TRUE(Seat(4).cardBackObj.IsActive());
  EXPECT_TRUE(Seat(4).bossImg.IsActive());
}

TEST_F(Table, ActionsAreShownAndSpokenInThePlayersVoice) {
  OpenTable();
  Deal();
  driver->playedClips.clear();
  Act(0, RaceAttrib::_call, 100);
  Act(0, RaceAttrib::_half, 300);
  Act(1, RaceAttrib::_die);
  Act(3, RaceAttrib::_call, 5000, true);

  // The filter keeps clips with an underscore, which the spoken ones have. Seat 0 speaks with the
  // "mm" voice, seats 1 and 3 with "mw", and an all-in call is announced as all-in, with a second
  // clip behind it.
  EXPECT_THAT(driver->playedClips.filter(QRegularExpression("_")),
              ElementsAre("holdem/mm_call", "holdem/mm_raise", "holdem/mw_fold", "holdem/mw_allin",
                          "holdem/allin_back"));
  // The label shows the seat's total for the round, 100 + 300, not the latest bet.
  EXPECT_EQ(Seat(0).betMoney["Text"].Text(), "400");
  EXPECT_EQ(Seat(1).betImg["1"].Text() + Seat(1).betImg["2"].Text(), "FOLD");
  EXPECT_EQ(Seat(3).betImg["1"].Text() + Seat(3).betImg["2"].Text(), "ALLIN5,000");
}

TEST_F(Table, ChipsFallRestGoToThePotAndAreForgottenAtTheReset) {
  OpenTable();
  // Played twice with the same amounts: if the reset left anything behind, the second pot would
  // show 6,490 instead of 3,245.
  for (int hand = 0; hand < 2; ++hand) {
    Deal();
    Act(0, RaceAttrib::_half, 3245);
    const QList<SceneObject> chips = Seat(0).GetChipCtrl(0)->rootObj.Children();
    ASSERT_EQ(chips.size(), 10);
    EXPECT_TRUE(StepUntil([] { return PhysicsWorld::Instance()->IsAtRest(); }, 2.5));
    for (const SpaceObject chip : chips) {
      // The chips must come to rest on the table, neither sunk through it nor scattered more than
      // 5 units from the seat's chip place.
      EXPECT_GT(chip.Position().y(), 0.1);
      EXPECT_LT(chip.Position().distanceToPoint(Seat(0).GetChipsPos()), 5);
    }

    // The board cards send the 3,245 flying to the pot, and the next bet is made at once, before
    // they arrive. Only the chips in flight may be collected.
    Receive(WRITE_PT_HM_EVENT_CARD_RESULT(1, 1, 2, 3));
    Act(0, RaceAttrib::_half, 100);
    Step(1);
    EXPECT_EQ(Dealer().chipCtrl[0]->money, 3245);
    EXPECT_EQ(Seat(0).GetTotalChipMoney(), 100) << "a bet made while the last ones fly is kept";

    Receive(WRITE_PT_HM_PLAYER_EAT_CHIP(1, 4, 0, -1, 0, -1, 0, -1, 0, -1, 0));
    Step(0.6);
    EXPECT_EQ(Dealer().dealerChipList[0].Position(), Seat(4).GetChipsPos() + QVector3D(0, 2, 0));
  }
}

TEST_F(Table, APaymentThatOvertakesTheLastBetsLeavesTheRebuiltPileAlone) {
  OpenTable();
  // The pot starts with 100 and seat 0 bets another 100. The payment arrives 0.3 s into the
  // flight, and when the bet lands the pile is rebuilt with 200, which the payment still under way
  // must not touch.
  Dealer().SetLocated3D(0, 100);
  Seat(0).PutChip(100);
  Receive(WRITE_PT_HM_EVENT_CARD_RESULT(1, 1, 2, 3));
  Step(0.3);
  Receive(WRITE_PT_HM_PLAYER_EAT_CHIP(1, 4, 0, -1, 0, -1, 0, -1, 0, -1, 0));
  Step(1);
  EXPECT_EQ(Dealer().chipCtrl[0]->money, 200);
}

TEST_F(Table, ChipsHaveLandedWhenTheyAreFrozenHoweverSlowTheFrames) {
  OpenTable();
  Dealer().SetLocated3D(0, 99);
  // Six frames of a quarter second cover 1.5 s in very coarse steps. If the fall depended on the
  // number of frames, chips would be frozen in mid-air and lie above the limit.
  for (int frame = 0; frame < 6; ++frame) Stage::Instance().RunFrame(0.25);
  for (const SpaceObject chip : Dealer().dealerChipList[0].Children()) EXPECT_LT(chip.Position().y(), 2.7);
}

TEST_F(Table, TheCameraPutsEveryBetWhereTheLayoutWantsItAtAnyScreenShape) {
  OpenTable(9, HoldemType::Normal, {"--set", "window=1024x768"});
  for (PlayerCtrl* seat : Dealer().playerCtrl) {
    // A bet is needed first, so that there is a label to place.
    seat->PutChip(100);
    const SceneObject anchor = At("GameCtrl/Seats9/" + seat->Object().Name());
    const QPointF toBet = anchor.Get<QPointF>("toBet");
    // toBet counts upwards while the panel's y grows downwards, hence the minus sign; the label
    // itself belongs 50 above that point.
    const QPointF wanted = anchor.PositionIn(At("GameCtrl")) + QPointF(toBet.x(), -toBet.y() - 50);
    EXPECT_LT(QLineF(seat->betMoney.AnchoredPosition(), wanted).length(), 1);
  }
}

TEST_F(Table, TheShowdownOpensNamesAndMarksTheHandsAndItsEffectsEnd) {
  OpenTable();
  Deal();
  Act(1, RaceAttrib::_die);
  // Lays out the board. Cards thirteen apart share a rank, so 3, 16 and 29 make four of a kind
  // with the 42 in the hand of seat 0.
  Receive(WRITE_PT_HM_READ_GAME(1, 0, {}, {}, {}, {}, {}, {}, {}, {3, 16, 29, 9, 50}, 0));
  Receive(WRITE_PT_HM_GAME_PLAYER_RESULT(0, 12500, 9000, 0, 2500, "4 포카드", 1, -1, 0, {3, 16, 29, 42, 50},
                                         {42, 1, -1, -1, -1}, "0"));
  Receive(WRITE_PT_HM_GAME_PLAYER_RESULT(1, 7500, 0, 0, -2500, "탑", 0, -1, 0, {}, {7, 8, -1, -1, -1}, "-1"));
  Step(2.1);
  EXPECT_THAT(FacesIn(Seat(0).Object()), ElementsAre(42, 1));
  EXPECT_THAT(FacesIn(Seat(1).Object()), IsEmpty()) << "a folded seat stays closed";
  EXPECT_EQ(Seat(0).GetTrace(), "4 포카드");
  EXPECT_EQ(Seat(0).At("Fx/Fourcard/MoneyText").Text(), "9,000");
  // The five cards of the winning hand, 3, 16, 29, 42 and 50, keep their full colour. The unused
  // hole card 1 and the turn card 9 are tinted; the river card 50 belongs to the five as the
  // kicker.
  EXPECT_EQ(Seat(0).cardOpenObj["Card1"].Color(), Qt::white);
  EXPECT_NE(Seat(0).cardOpenObj["Card2"].Color(), Qt::white);
  EXPECT_NE(At("CommunityCards/Turn/4").Color(), Qt::white);
  EXPECT_EQ(At("CommunityCards/River/5").Color(), Qt::white);

  Receive(WRITE_PT_HM_GAME_WINNER(0, -1, -1));
  EXPECT_EQ(Seat(0).moneyText.Text(), "12,500");
  EXPECT_EQ(Seat(1).At("Panel/EarnMoney/PopUp/Mark").GetSprite(), "seat/minus");
  EXPECT_TRUE(Visible("DealerCtrl._3dRoot/WinFx"));

  Receive(WRITE_PT_GAME_RESET(0));
  // The seat's effect ends at the reset itself, while the winner's rays are only looked for 3 s
  // later and must by then have been removed from the scene, not just hidden.
  EXPECT_FALSE(Seat(0).At("Fx/Fourcard").IsActive());
  Step(3);
  EXPECT_FALSE(At("DealerCtrl._3dRoot").Find("WinFx"));
}

class OwnResult : public Table, public testing::WithParamInterface<PhoneScreen> {};

// The user's seat shows what the hand has won or cost it, like every other seat, with nothing drawn over it.
TEST_P(OwnResult, ShowsHoweverTheHandEndedForTheUser) {
  OpenTable(6, HoldemType::Normal, GetParam().Options());
  constexpr int kOther = 0;
  // `folds` and `shown` together decide what lies around the user's seat at the end of the hand:
  // the peek button, the cards offered for picking, or neither. `earned` is the user's gain, and
  // the other seat gets the same amount with the opposite sign.
  const struct {
    const char* hand;
    bool folds;
    FoldOpenCard shown;
    double earned;
  } hands[] = {
      {"folded after calling", true, FoldOpenCard::MyCard_NoSelect, -2500},
      {"folded, the cards offered for picking", true, FoldOpenCard::MyCard_Select, -2500},
      {"lost at the showdown", false, FoldOpenCard::MyCard_NoSelect, -2500},
      {"won at the showdown", false, FoldOpenCard::MyCard_NoSelect, 2500},
  };
  for (const auto& [hand, folds, shown, earned] : hands) {
    SCOPED_TRACE(hand);
    GameSetting::Instance()->foldOpenCardType = shown;
    Deal();
    Act(kOwnSeat, RaceAttrib::_call, 2500);
    if (folds) Act(kOwnSeat, RaceAttrib::_die);
    // Gives the fold time to finish, as the peek button is expected only after it.
    Step(1.1);
    const SceneObject peek = Seat(kOwnSeat).At("DieViewButton");
    ASSERT_EQ(peek.IsActive(), folds && shown == FoldOpenCard::MyCard_NoSelect);

    const bool won = earned > 0;
    Receive(WRITE_PT_HM_GAME_PLAYER_RESULT(kOwnSeat, 10000 + earned, 0, 0, earned, "원페어", won, -1, folds,
                                           {}, {12, 40, -1, -1, -1}, "-1"));
    Receive(WRITE_PT_HM_GAME_PLAYER_RESULT(kOther, 10000 - earned, 0, 0, -earned, "탑", !won, -1, 0, {},
                                           {7, 8, -1, -1, -1}, "-1"));
    Receive(WRITE_PT_HM_GAME_WINNER(won ? kOwnSeat : kOther, -1, -1));
    Step(0.5);
    for (const int seat : {kOwnSeat, kOther}) {
      const SceneObject popUp = Seat(seat).At("Panel/EarnMoney/PopUp");
      EXPECT_TRUE(popUp.IsActiveInHierarchy()) << seat;
      // The seat with the gain shows plus. For the user's seat that is when `won` holds, for the
      // other seat when it does not, which comparing the two conditions expresses for both.
      EXPECT_EQ(popUp["Mark"].GetSprite(), (seat == kOwnSeat) == won ? "seat/plus" : "seat/minus") << seat;
      EXPECT_THAT(DrawnOver(popUp), IsEmpty()) << seat;
    }
    // The rest concerns the peek button, which is there only after a fold without the offer to
    // pick cards.
    if (!peek.IsActive()) continue;
    EXPECT_THAT(DrawnOver(peek), IsEmpty());
    driver->Click(peek);
    // Peeking brings the user's cards back to the front, and even then they may not cover the
    // amount.
    EXPECT_THAT(DrawnOver(Seat(kOwnSeat).At("Panel/EarnMoney/PopUp")), IsEmpty()) << "while peeking";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, OwnResult, testing::ValuesIn(kPhoneScreens),
                         testing::PrintToStringParamName());

TEST_F(Table, AtOmahaAnyOfTheFourCardsCanBePickedAndShown) {
  OpenTable(6, HoldemType::Omaha, {"--set", "GameSetting.foldOpenCardType=MyCard_Select"});
  Deal({10, 20, 30, 40});
  Act(kOwnSeat, RaceAttrib::_die);
  Step(1.1);
  Receive(WRITE_PT_HM_GAME_PLAYER_RESULT(kOwnSeat, 1, 0, 0, 0, "", 0, 0, 1, {}, {}, "-1"));

  // Nothing has been picked yet, so pressing the button only asks for a choice and sends nothing.
  Click("GameCtrl/I4/Panel/ButtonOpenCard");
  EXPECT_EQ(TakeAlert(), "오픈할 카드를 선택해 주세요.");
  // A second click takes a card back, so 1 is picked and dropped again and cards 3 and 4 remain.
  // The message keeps all four places, with -1 for the cards not shown.
  for (const int card : {1, 3, 4, 1}) Click(QString("GameCtrl/I4/Panel/OpenCards/Card%1").arg(card));
  Click("GameCtrl/I4/Panel/ButtonOpenCard");
  EXPECT_EQ(Sent(), QStringList{WRITE_PT_HM_CARD_OPEN_FORCE(kOwnSeat, "-1,-1,30,40,")});

  // The middle field is empty and simply yields no card, so two faces appear.
  Receive(WRITE_PT_HM_CARD_OPEN_FORCE(0, "5,,7"));
  Step(1);
  EXPECT_THAT(FacesIn(Seat(0).Object()), ElementsAre(5, 7));
}

TEST_F(Table, AFoldedHandCanBePeekedAtAndShownAfterAnAllIn) {
  OpenTable();
  Deal({12, 40});
  Seat(kOwnSeat).SetExitMark(true);
  Act(kOwnSeat, RaceAttrib::_die);
  Step(1.1);
  // The exit was reserved before the fold, and folding is what sends the notice.
  EXPECT_EQ(Sent(), QStringList{WRITE_PT_EXIT_PLAYER_NOTIFY(kOwnSeat, 1)});
  // The user's place in both lists, the third, holds -1. The faces seen when peeking must
  // therefore come from the deal and survive this message.
  Receive(WRITE_PT_HM_CARD_OPEN(0, {1, 2, -1}, {3, 4, -1}, {}, {}));

  Click("GameCtrl/I4/DieViewButton");
  EXPECT_THAT(FacesIn(Seat(kOwnSeat).Object()), ElementsAre(12, 40));
  // The peek ends by itself; the cards must be closed again without another click.
  Step(2.1);
  EXPECT_THAT(FacesIn(Seat(kOwnSeat).Object()), IsEmpty());

  Receive(WRITE_PT_HM_GAME_PLAYER_RESULT(kOwnSeat, 1, 0, 0, 0, "", 0, -1, 1, {}, {}, "-1"));
  Click("BettingPanel.cardOpenButton");
  EXPECT_EQ(Sent(), QStringList{WRITE_PT_HM_CARD_OPEN_FORCE(kOwnSeat, "12,40,")});
}

TEST_F(Table, ASeatedUserAsksForAnotherSeatByItsServerNumber) {
  OpenTable();
  Deal();
  for (const short seat : {0, 5}) Receive(WRITE_PT_DELETE_PLAYER(seat, ""));
  // "-not-" in the first field closes seat 0: it cannot be pressed although it is empty, whereas
  // seat 5 stays open to a request.
  Receive(WRITE_PT_HM_NOTIFY_SIT_RESERVE("-not-,,,,,"));
  EXPECT_FALSE(Seat(0).reserveButton.IsInteractable());

  Click("LnAway.awayToggle");
  driver->Click(Seat(5).reserveButton);
  EXPECT_EQ(TakeAlert(), "자리비움 중에는 이동 할 수 없습니다.");
  Click("LnAway.awayToggle");
  Sent();
  // Pressed twice, but only one request may go out while the first is unanswered. It names the
  // present seat and the wanted one by the server's numbers, not by their places on screen.
  for (int press = 0; press < 2; ++press) driver->Click(Seat(5).reserveButton);
  EXPECT_EQ(Sent(), QStringList{WRITE_PT_HM_REQ_SIT_RESERVE(kOwnSeat, 5)});

  // The server confirms seat 5 for the user, whose name is then shown there, and the other empty
  // seat stops being offered.
  Receive(WRITE_PT_HM_NOTIFY_SIT_RESERVE(",,,,," + MyInfo::Instance()->userNick));
  EXPECT_TRUE(Shows(MyInfo::Instance()->userNick + " 예약"));
  EXPECT_FALSE(Seat(0).reserveButton.IsActive());
}

TEST_F(Table, ABossShotLastsForOneHand) {
  OpenTable();
  Receive(WRITE_PT_HM_BOSS_SHOT(0, 50, 0));
  EXPECT_TRUE(Shows("SB 50배"));
  EXPECT_EQ(At("GameCtrl._3dRoot/3DModel/Table").GetSprite(), "felt/04");
  // The reset at the end of the hand must take away the notice and also put the ordinary felt back
  // in place of the special one.
  Receive(WRITE_PT_GAME_RESET(0));
  EXPECT_FALSE(Visible("EventBossShot.bossShotRoot"));
  EXPECT_EQ(At("GameCtrl._3dRoot/3DModel/Table").GetSprite(), "felt/00");
}

TEST_F(Table, AnOperatorReadsAPlayersHistoryAsFarAsItIsWhole) {
  SignIn("operator");
  OpenTable();
  // The fields are separated by "^". The money exceeds 32 bits and must still show in full, and
  // reading stops at "lots", so the deal field stays empty although numbers follow.
  Server().pages.Replace("UserHistory.aspx", "Player0^5000000000^20^lots^40^50");
  driver->Click(Seat(0).At("ButtonHistory"));
  Step(0.2);
  const SceneObject popUp = Seat(0).At("HistoryPanel");
  EXPECT_EQ(popUp["TextMoney"].Text() + "|" + popUp["TextCharge"].Text() + "|" + popUp["TextDeal"].Text(),
            "5,000,000,000|20|");
  driver->Click(Seat(0).At("ButtonHistory"));
  EXPECT_FALSE(popUp.IsActive());
}

TEST(HandName, OneWordIsTranslatedAndRanksAddToTheDegree) {
  EXPECT_EQ(InEnglish("K 스티플").text, "K S Flush");
  EXPECT_EQ(InEnglish("탑 플러쉬").text, "탑 Flush");
  EXPECT_EQ(InEnglish("탑 플러쉬").color, Qt::blue);
  // 40 for two pair, 13 for the ace and 9 for the ten: ranks count from 1 for a two up to 13 for
  // an ace.
  EXPECT_EQ(DegreeOfHand("A,10 투페어"), 40 + 13 + 9);
  // Cards 0 and 25 come from different suits of thirteen, cards 11 and 0 from the same one, and
  // the colours differ accordingly.
  EXPECT_EQ(ColorOfStartingHand(0, 25), Qt::green);
  EXPECT_EQ(ColorOfStartingHand(11, 0), Qt::blue);
}

TEST(ChipPack, TheHundredsAndUpOfAnAmountAreTakenApartAndLogged) {
  QStringList lines;
  QObject context;
  Log::AddHook(&context, [&](const QString& text, const QString&, LogType) { lines.append(text); });
  // The last three places hold the ten-thousands, thousands and hundreds, so 3245 gives 0, 3 and
  // 2, while tens and units are dropped. The log line carries the digits in reverse, then the
  // amount as it was given.
  EXPECT_EQ(BaChipPack::ConvertTo(123456), (std::array{0, 2, 3, 4}));
  EXPECT_EQ(BaChipPack::ConvertTo(3245), (std::array{0, 0, 3, 2}));
  EXPECT_EQ(lines, (QStringList{"ConvertTo:654321,123456", "ConvertTo:5423,3245"}));
}

}  // namespace
