/*
 * Feeds single server messages to an online table and checks what the screen shows and what the
 * client sends back. The fixture opens a scripted table and seats both players; its helpers then
 * send a fixed deal, wait for the animations or play a whole bomb. Sent() hands over the outgoing
 * messages collected since its last call, so a call whose result is ignored clears them for the
 * next check. Many cases leave out the waiting on purpose, to let messages arrive while cards
 * still move.
 */
#include "matgo/table/k_table_ctrl.h"
#include "matgo/table/k_table_postions.h"
#include "matgo/table/seat/k_player_ctrl.h"
#include "protocol/messages.h"
#include "support/matgo_test.h"

namespace Matgo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The user sits at server seat 1, so that a seat number which is not converted shows.
constexpr int kMe = 1;
// The screen numbers seats from the user's side: messages name the user as seat 1, but its hand is
// Hand(0) and its objects lie under Player0, while server seat 0 appears as Player1.
constexpr int kThem = 0;

class TableMessages : public TableTest {
 protected:
  void SetUp() override {
    OpenScripted(kMe);
    for (const short seat : {kMe, kThem}) {
      Receive(AsRoomMessage(PT_GAME_ADDPLAYER, WRITE_PT_GAME_ADDPLAYER(seat, "kim_77", 5000, 1, 0)));
    }
  }

  void SendDeal() {
    // The user's ten cards come unsorted. Months are card numbers divided by four, so the floor
    // has 12, 13 and 14 of one month, and the hand has three cards each to match floor cards 3 and
    // 7.
    Receive(WRITE_PT_MATGO_GIVECARDS(kThem, "16,3", "9,0,1,2,4,5,6,32,48,8,", "3,7,12,20,13,24,14,33,"));
  }

  void Deal() {
    SendDeal();
    Settle();
    // Drops the report that the deal has been shown, so that a case sees its own messages only.
    Sent();
  }

  void Settle() {
    ASSERT_TRUE(StepUntil([] { return !Table().IsAnimating(); }));
  }

  void Hit(int seat, HitFrom from, int cardnum, int slot) {
    Receive(WRITE_PT_MATGO_HIT_FLOOR(seat, from, cardnum, slot));
  }

  // The seat must hold the month's first three cards: month 1 throws 4, 5 and 6 on the slot. The
  // bomb message then grants two dummy cards, and the hit from the deck completes the turn.
  void Bomb(int seat, int month, int slot) {
    const int first = month * kCardsPerMonth;
    Receive(WRITE_PT_MATGO_SELECT_MYPAE(seat));
    for (int card = first; card < first + 3; ++card) Hit(seat, HitFrom::Hand, card, slot);
    Receive(WRITE_PT_MATGO_BOMB_ADDCARD(seat, first + 1, first + 2, slot, kFirstDummyCard));
    Hit(seat, HitFrom::Deck, 40 + month, 8);
  }
};

TEST_F(TableMessages, JoinsDealsGathersAndReports) {
  EXPECT_THAT(Sent(), ElementsAre(WRITE_PT_ROOM_JOIN_DONE(4, kMe)));
  EXPECT_EQ(Text("KTableCtrl/Player0/Info/TextName"), "kim");

  SendDeal();
  Settle();
  EXPECT_THAT(Hand(0), ElementsAre(0, 1, 2, 4, 5, 6, 8, 9, 32, 48));
  EXPECT_EQ(Hand(1), QList<int>(10, kHiddenCard));
  EXPECT_THAT(FloorSlot(2), ElementsAre(12, 13, 14));
  // Card 13 was dealt fifth, to slot 4, but gathers with 12 on slot 2 and leaves its own place
  // empty.
  EXPECT_THAT(FloorSlot(4), IsEmpty());
  EXPECT_TRUE(Visible("KTableCtrl/Player1/Info/Mark/선"));
  EXPECT_FALSE(Visible("KTableCtrl/Player0/Info/Mark/선"));
  EXPECT_THAT(Sent(), ElementsAre(WRITE_PT_MATGO_GIVE_CARD_DONE(kMe)));

  Receive(WRITE_PT_STILL_ALIVE());
  EXPECT_THAT(Sent(), ElementsAre(WRITE_PT_STILL_ALIVE()));
}

TEST_F(TableMessages, ChatLinesLastFiveSecondsAndALeaverTakesItsMarksAlong) {
  const auto say = [this](const QString& line) {
    Receive(AsRoomMessage(PT_GAME_CHAT_ROOM, WRITE_PT_GAME_CHAT_ROOM(kThem, line)));
    // Four seconds after the second line, the first is eight seconds old. Its time limit must not
    // have hidden the newer line, which goes 1.1 seconds later at an age of 5.1.
    Step(4);
  };
  say("first");
  say("  <b>second</b> ");
  EXPECT_TRUE(Shows("<b>second</b>"));
  Step(1.1);
  EXPECT_FALSE(Visible("KTableCtrl/Player1/Info/Chat"));

  Receive(WRITE_PT_EXIT_PLAYER_NOTIFY(kThem, 1));
  EXPECT_TRUE(Visible("KTableCtrl/Player1/Info/Exit"));
  Receive(AsRoomMessage(PT_DELETE_PLAYER, WRITE_PT_DELETE_PLAYER(kThem, "kim_77")));
  // The newcomer takes the same seat, so an exit mark left by the previous player would show on
  // the wrong person.
  Receive(AsRoomMessage(PT_GAME_ADDPLAYER, WRITE_PT_GAME_ADDPLAYER(kThem, "lee", 5000, 1, 0)));
  EXPECT_FALSE(Visible("KTableCtrl/Player1/Info/Exit"));
}

TEST_F(TableMessages, DropsWhatNamesNoSeatSlotPileOrCard) {
  Deal();
  // Each message has one thing that does not fit, such as a hand of three cards, seat 2, slot 12,
  // card 52 or pile 4. Some numbers are in range but wrong for this table: card 7 lies on slot 1,
  // not 0, and the opponent has not eaten card 3.
  const QStringList bad = {
      WRITE_PT_MATGO_GIVECARDS(0, "1,2", "1,2,3,", "3,7,12,20,13,24,14,33,"),
      WRITE_PT_MATGO_GIVECARDS(0, "17,2", "9,0,1,2,4,5,6,32,48,8,", "3,7,12,20,13,24,14,33,"),
      WRITE_PT_MATGO_HIT_FLOOR(2, HitFrom::Hand, 0, 0),
      WRITE_PT_MATGO_HIT_FLOOR(kMe, HitFrom::Hand, 0, 12),
      WRITE_PT_MATGO_HIT_FLOOR(kMe, HitFrom::Deck, 52, 0),
      WRITE_PT_MATGO_EAT_PAE(kMe, EatFrom::Floor, 0, static_cast<EatPae>(4), 3, 1),
      WRITE_PT_MATGO_EAT_PAE(kMe, EatFrom::Floor, 0, EatPae::피, 7, 1),
      WRITE_PT_MATGO_EAT_PAE(kMe, EatFrom::Opponent, 0, EatPae::피, 3, 1),
      WRITE_PT_MATGO_BOMB_ADDCARD(kMe, 0, 1, 0, 51),
      WRITE_PT_MATGO_SELECT_MSG(kMe, Question::SelectPae, "1,x,3"),
      WRITE_PT_MATGO_SELECT_MSG(kMe, Question::Chongtong, "2000000000"),
      WRITE_PT_MATGO_FIRST_SELECT_DONE(kMe, 5),
      WRITE_PT_MATGO_FLOOR_EVENT(-1, FloorEvent::Ppeok),
      R"({"protocol":20006,"slot":1})"};
  for (const QString& text : bad) Receive(text);
  Step(7);

  EXPECT_THAT(Hand(0), ElementsAre(0, 1, 2, 4, 5, 6, 8, 9, 32, 48));
  EXPECT_THAT(FloorSlot(0), ElementsAre(3));
  EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(TableMessages, CatchesUpWithMovesThatOvertookTheirCards) {
  SendDeal();
  // No Settle() before this, so the moves arrive while the deal is still running. Card 0 goes from
  // the hand to slot 0, the user eats 3 and 0 from there, and the opponent takes 3 away; the final
  // places must be the same as if each step had been waited for.
  Hit(kMe, HitFrom::Hand, 0, 0);
  for (const int card : {3, 0})
    Receive(WRITE_PT_MATGO_EAT_PAE(kMe, EatFrom::Floor, 0, MatgoCard{card}.WhereType(), card, 0));
  Receive(WRITE_PT_MATGO_EAT_PAE(kThem, EatFrom::Opponent, 0, EatPae::피, 3, 0));
  Settle();

  EXPECT_THAT(Hand(0), Not(Contains(0)));
  EXPECT_THAT(FloorSlot(0), IsEmpty());
  EXPECT_THAT(Pile(0, EatPae::광), ElementsAre(0));
  EXPECT_THAT(Pile(1, EatPae::피), ElementsAre(3));
}

TEST_F(TableMessages, AResetInMidFlightLeavesNothingBehind) {
  Deal();
  Receive(WRITE_PT_MATGO_SELECT_MYPAE(kMe));
  Receive(WRITE_PT_MATGO_EVENT_MSG(Event::폭탄, "폭탄", 0));
  Hit(kThem, HitFrom::Deck, 15, 2);
  Receive(WRITE_PT_MATGO_DECTOPLAYER(kMe, 44));
  Receive(S_PT_MATGO_FINAL_SCORE{}.ToText());
  Receive(WRITE_PT_MATGO_GAME_RESET());
  // No time has passed since the reset, so the banner and the score panel have to close at once
  // and not fade out later.
  EXPECT_FALSE(Visible("KEventBox/폭탄"));
  EXPECT_FALSE(Visible("KMatgoScore/Panel"));
  // Long enough for delayed moves and the time limit of the open turn to run out; none may put a
  // card back or send an answer.
  Step(20);

  ExpectTableShows(GameState());
  EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(TableMessages, BombsLeaveDummiesThatArePlayedOneAtATime) {
  Deal();
  Bomb(kMe, 0, 0);
  Bomb(kMe, 1, 1);
  // Two bombs take six of the ten cards and add the dummies 50 and 51 twice: 10 - 6 + 4 = 8.
  EXPECT_THAT(Hand(0), ElementsAre(8, 9, 32, 48, 50, 50, 51, 51));
  Receive(WRITE_PT_MATGO_SELECT_MYPAE(kMe));
  // The hand is sorted, so index 4 is the first dummy, card 50. Playing it puts nothing on the
  // floor; the card is gone once the deck card of that turn has been hit.
  driver->Click(Layout().Player(0).Hand()[4]->Object());
  EXPECT_THAT(Sent(), Contains(WRITE_PT_MATGO_SELECT_MYPAE_RET(0, 50)));
  Hit(kMe, HitFrom::Deck, 44, 9);
  EXPECT_THAT(Hand(0), ElementsAre(8, 9, 32, 48, 50, 51, 51));

  Bomb(kThem, 4, 10);
  EXPECT_EQ(Hand(1).size(), 9);
  Receive(WRITE_PT_MATGO_SELECT_MYPAE(kThem));
  // The opponent's turn has no hit from the hand, which is how the table learns that one of its
  // dummies was used: 9 cards become 8.
  Hit(kThem, HitFrom::Deck, 45, 9);
  EXPECT_EQ(Hand(1).size(), 8);
}

TEST_F(TableMessages, ACardChosenTooLateReturnsToTheHand) {
  Deal();
  Receive(WRITE_PT_MATGO_SELECT_MYPAE(kMe));
  // Index 8 is card 32. The server has moved on with card 0 instead, so 32 must go back and 0 must
  // leave.
  driver->Click(Layout().Player(0).Hand()[8]->Object());
  Hit(kMe, HitFrom::Hand, 0, 0);
  Hit(kMe, HitFrom::Deck, 44, 9);
  EXPECT_THAT(Hand(0), ElementsAre(1, 2, 4, 5, 6, 8, 9, 32, 48));
}

TEST_F(TableMessages, TheOpponentsTimerStopsAndItsDrawnCardIsABack) {
  Deal();
  Receive(WRITE_PT_MATGO_SELECT_MYPAE(kThem));
  EXPECT_TRUE(Visible("KTableCtrl/Player1/Timer/BoxBar"));
  // A card eaten straight from the hand also ends the wait for the opponent's choice, so the timer
  // has to stop here.
  Receive(WRITE_PT_MATGO_EAT_PAE(kThem, EatFrom::Hand, 0, EatPae::피, 49, 1));
  EXPECT_FALSE(Visible("KTableCtrl/Player1/Timer/BoxBar"));
  EXPECT_EQ(Hand(1).size(), 9);

  Receive(WRITE_PT_MATGO_DECTOPLAYER(kThem, kHiddenCard));
  Settle();
  ASSERT_EQ(Hand(1).size(), 10);
  for (const KCardCtrl* card : Layout().Player(1).Hand()) EXPECT_EQ(card->Object().GetSprite(), "matgo/back");
}

TEST_F(TableMessages, PiFillRowsOfEightAndTheGukjinMovesOnRequest) {
  Deal();
  const KPlayerCtrl& me = Layout().Player(0);
  // The piles are written in the order 광, 열끗, 띠, 피, with a ^ after each. The label on the last 피
  // card gives the number of cards and their worth: nine cards count as 12.
  me.SetEatString("^32,^^41,49,10,11,18,19,22,23,26,^");
  EXPECT_EQ(Text("KTableCtrl/Player0/PiRoot/2_0/26/Panel/Text"), "9/<color=#ff0000>12</color>");

  Receive(WRITE_PT_MATGO_SELECT_MSG(kMe, Question::SelectGukjin, ""));
  Step(0.3);
  Click("KMessageBox/SelectGukjin/Panel/Button2");
  Receive(WRITE_PT_MATGO_SELECT_MYPAE(kMe));
  Sent();
  Click("KTableCtrl/Player0/ButtonGukjinMove");
  // Card 32 already lies with the 열끗, so the first choice sends nothing and ToPi alone makes a
  // request.
  Click("KTableCtrl/Player0/ButtonGukjinMove/Panel/ToAnimals");
  Click("KTableCtrl/Player0/ButtonGukjinMove/Panel/ToPi");
  EXPECT_THAT(Sent(),
              ElementsAre(WRITE_PT_MATGO_GUKJIN_MOVE(0, EatPae::열끗, EatPae::피, GukjinMoveStep::Request)));

  // The request moved no card; the pile changes when the server reports Done. Card 32 joins at the
  // end and counts two, so 9/12 becomes 10/14 and the label passes from 26 to 32.
  Receive(WRITE_PT_MATGO_GUKJIN_MOVE(kMe, EatPae::열끗, EatPae::피, GukjinMoveStep::Done));
  Step(2);
  EXPECT_EQ(me.GetEatString(), "^^^41,49,10,11,18,19,22,23,26,32,^");
  EXPECT_FALSE(Visible("KTableCtrl/Player0/PiRoot/2_0/26/Panel"));
  EXPECT_EQ(Text("KTableCtrl/Player0/PiRoot/2_0/32/Panel/Text"), "10/<color=#ff0000>14</color>");

  Click("KTableCtrl/Tools/ButtonZoom");
  driver->Call("ZoomEatPanel.WindowOpen");
  EXPECT_EQ(At("ZoomEatPanel/Panel/1/P").ChildCount(), 10);
}

TEST_F(TableMessages, UnansweredQuestionsGiveTheirDefaultOnce) {
  const auto answer = [](Question type, int select) {
    return QStringList{WRITE_PT_MATGO_SELECT_MSG_RET(kMe, type, select)};
  };
  struct Case {
    Question type;
    QString data;
    QStringList sent;
  };
  const Case cases[] = {{Question::Chongtong, "3", answer(Question::Chongtong, 2)},
                        {Question::SelectPae, "1,2,3", answer(Question::SelectPae, 1)},
                        {Question::SelectGukjin, "", answer(Question::SelectGukjin, 1)},
                        {Question::SelectGoStop, "7", answer(Question::SelectGoStop, 2)},
                        {Question::SelectShake, "1,2,3", answer(Question::SelectShake, 1)},
                        {Question::Rematch, "", {WRITE_PT_MATGO_GAME_FINISH(kMe, Finish::TimedOut)}},
                        {Question::ShakeDone, "1,2,3", {}},
                        {Question::SelectOut, "", {}}};
  // Clears the message sent on joining, which would otherwise be taken for an early answer.
  Sent();
  for (const Case& question : cases) {
    Receive(WRITE_PT_MATGO_SELECT_MSG(kMe, question.type, question.data));
    // Nothing may be sent within 5.8 seconds, and the default must be out after 12.8. Comparing
    // the whole list also catches a second answer; an empty list stands for questions that merely
    // inform.
    Step(5.8);
    EXPECT_THAT(Sent(), IsEmpty());
    Step(7);
    EXPECT_EQ(Sent(), question.sent);
  }

  // A question to the opponent shows the user a waiting panel, which stays until the server says
  // it has been answered.
  Receive(WRITE_PT_MATGO_SELECT_MSG(kThem, Question::SelectGoStop, ""));
  EXPECT_TRUE(Visible("KMessageBox/SelectGoStopWaiting/Panel"));
  Receive(WRITE_PT_MATGO_SELECT_MSG_DONE());
  EXPECT_FALSE(Visible("KMessageBox/SelectGoStopWaiting/Panel"));
}

TEST_F(TableMessages, ASpecialResultShowsNothingOfThePreviousOne) {
  Deal();
  const S_PT_MATGO_FINAL_SCORE win{.slot = kMe,
                                   .score1 = 3,
                                   .score4 = 5,
                                   .totalScore = "54",
                                   .피박 = 1,
                                   .goCount = 1,
                                   .고횟수 = " +1",
                                   .mission = 1};
  Receive(win.ToText());
  EXPECT_EQ(Text("KMatgoScore/Panel/TextScore"), "광3점 + 열끗0점 + 띠0점 + 피5점");
  EXPECT_EQ(Text("KMatgoScore/Panel/TextBak"), "피박x2 미션x3 고1  +1 ");
  EXPECT_EQ(At("KMatgoScore/Panel/WinMark").GetSprite(), "matgo/result_win");
  Step(1);
  Click("KMatgoScore/Panel/ButtonClose");
  // The panel was closed by hand and has reported PlayOn. Its own time limit passes in these nine
  // seconds and must not report again; the draw below is left alone and reports through that
  // limit.
  Step(9);
  EXPECT_THAT(Sent(), ElementsAre(WRITE_PT_MATGO_GAME_FINISH(kMe, Finish::PlayOn)));

  Receive(S_PT_MATGO_FINAL_SCORE{.slot = kMe, .special = Special::Draw}.ToText());
  EXPECT_EQ(Text("KMatgoScore/Panel/TextBak"), "");
  EXPECT_EQ(At("KMatgoScore/Panel/WinMark").GetSprite(), "matgo/result_draw");
  Step(9);
  EXPECT_THAT(Sent(), ElementsAre(WRITE_PT_MATGO_GAME_FINISH(kMe, Finish::PlayOn)));
}

TEST_F(TableMessages, ASecondFirstPickStartsFaceDown) {
  const QString offer = WRITE_PT_MATGO_FIRST_SELECT(FirstSelectStep::Offer, "4,8,12,16");
  Receive(offer);
  Receive(WRITE_PT_MATGO_FIRST_SELECT_DONE(kMe, 2));
  // One pick leaves the other cards open to a click; the second pick locks them.
  EXPECT_TRUE(At("KFirstSelect/Panel/Cards/1").IsInteractable());
  Receive(WRITE_PT_MATGO_FIRST_SELECT_DONE(kThem, 1));
  EXPECT_FALSE(At("KFirstSelect/Panel/Cards/3").IsInteractable());
  // Positions count from 1, so pick 2 of "4,8,12,16" turns up card 8.
  EXPECT_EQ(At("KFirstSelect/Panel/Cards/2").GetSprite(), "matgo_cards/08");
  Receive(WRITE_PT_MATGO_FIRST_SELECT(FirstSelectStep::Decided, QString::number(kMe)));
  EXPECT_TRUE(Visible("KFirstSelect/Panel/First0"));
  Step(3.1);
  EXPECT_FALSE(Visible("KFirstSelect/Panel"));

  Receive(offer);
  EXPECT_EQ(At("KFirstSelect/Panel/Cards/2").GetSprite(), "matgo/back");
  EXPECT_FALSE(Visible("KFirstSelect/Panel/First0"));
}

TEST_F(TableMessages, EveryEventHasItsVoiceAndItsBanner) {
  struct Case {
    Event event;
    int count;
    // A pattern, not a plain name, so that one case can allow either of two clips. The banner is
    // the name of the one picture that may be active, and an empty name means none.
    QString clip;
    QString banner;
  };
  const Case cases[] = {{Event::싹쓸, 0, "싹쓸", "싹쓸"},
                        {Event::쪽, 0, "쪽", "싹쓸"},
                        {Event::폭탄, 0, "폭탄", "폭탄"},
                        {Event::따닥, 0, "따닥", "따닥"},
                        {Event::설사, 2, "또야", "설사"},
                        {Event::첫뻑, 2, "또야", "스톱"},
                        {Event::고, 1, "원고", "고"},
                        {Event::고, 3, "쓰리고", "고"},
                        {Event::고, 9, "(고고고고|계속고)", "고"},
                        {Event::초단, 0, "초단", "홍단"},
                        {Event::홍단, 0, "홍단", "홍단"},
                        {Event::청단, 0, "청단", "홍단"},
                        {Event::고도리, 0, "고도리", "홍단"},
                        {Event::삼광, 0, "삼광", ""},
                        {Event::오광, 0, "오광", ""}};
  for (const Case& event : cases) {
    driver->playedClips.clear();
    Receive(WRITE_PT_MATGO_EVENT_MSG(event.event, "", event.count));
    // The clips are joined by spaces and the pattern is anchored at both ends, so a second clip
    // would break the match. The optional digit admits numbered recordings of the same call.
    EXPECT_TRUE(driver->playedClips.join(' ').contains(QRegularExpression("^matgo/" + event.clip + "\\d?$")))
        << event.clip.toStdString();
    for (const SceneObject& banner : At("KEventBox").Children())
      EXPECT_EQ(banner.IsActive(), banner.Name() == event.banner);
    Step(3.1);
  }
}

}  // namespace
}  // namespace Matgo
