/*
 * Plays a user who picks a room, sets a buy-in and joins, by clicking through the lobby's windows,
 * and compares the texts shown and the packets sent. The rooms come from the local server or from
 * a list that a test feeds in with ReceiveList, where a record's index names its row. Joining
 * takes several exchanges: a check before the buy-in window opens, another after its OK, then the
 * join itself. Reading the sent packets also uses them up, so a count covers what followed the
 * last read.
 */
#include "link/channels.h"
#include "lobby/rooms/room_list_window.h"
#include "lobby/rooms/window_buyin.h"
#include "protocol/messages.h"
#include "shell/scenes/alert_box.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"
#include "support/lobby_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kOmahaRoom = 203;
constexpr int kLockedRoom = 209;
constexpr int kUnknownResult = -77;

// Fields are read by position: Room(0, 5000, 2, "x") gives
// "0,6,100,5000,200000,0,x,2,2,1,0,0,방,#FF0000,70". Chained arg() calls fill the lowest marker
// left, so the password goes in before the players.
QString Room(int game, int minBuyIn, int players, const QString& password = {}) {
  return QString("%1,6,100,%2,200000,0,%3,%4,2,1,0,0,방,#FF0000,70")
      .arg(game)
      .arg(minBuyIn)
      .arg(password)
      .arg(players);
}

class RoomEntry : public LobbyTest {
 protected:
  void ReceiveList(const QStringList& records) { Receive(WRITE_PT_ROOM_INFO_ANS4(0, records.join('^'))); }

  // Hidden rows are left out, and the names keep the order of the children, which is the order the
  // tests compare.
  QStringList ShownRows(const QString& list = "WindowHoldem") const {
    QStringList names;
    for (const SceneObject& row : At(list + ".root").Children()) {
      if (row.IsActive()) names << row.Name();
    }
    return names;
  }

  void WaitForScene(int scene) {
    ASSERT_TRUE(StepUntil([&] { return Scene() == scene && !SceneMgr::Instance()->IsChanging(); }, 5));
  }
};

TEST_F(RoomEntry, TheJoinCarriesTheAmountOnScreen) {
  EnterLobby();
  Click("WindowHoldem/Panel/Tabs/2");
  EXPECT_THAT(ShownRows(), ElementsAre("4", "3", "5"));

  OpenBuyin(kOmahaRoom);
  EXPECT_EQ(Text("WindowBuyin.betText"), "20,000");
  // Where the drag ends is not fixed here, so the test asks only for more than the starting 20,000
  // and for a whole thousand.
  driver->Drag(At("WindowBuyin.sliderCtrl"), {0.05, 0.5}, {0.47, 0.5});
  // toInt() gives 0 for a text with a thousands comma, so the comma has to go first.
  const int amount = Text("WindowBuyin.betText").remove(',').toInt();
  EXPECT_GT(amount, 20'000);
  EXPECT_EQ(amount % 1000, 0);

  Click("WindowBuyin/Panel/OK");
  ASSERT_TRUE(StepUntil([] { return SceneMgr::Instance()->IsChanging(); }));
  const QList<Packet> joins = SentWithId(PT_REQ_ROOM_JOIN);
  ASSERT_EQ(joins.size(), 1);
  EXPECT_EQ(joins[0].Int("enter_money"), amount);
  EXPECT_EQ(joins[0].Int("roomindex"), kOmahaRoom);
  EXPECT_EQ(MainSlot().money, amount);
  EXPECT_EQ(MainSlot().holdemType, HoldemType::Omaha);
  EXPECT_GE(MainSlot().preSlot, 10);
}

TEST_F(RoomEntry, RoomsAreOrderedAndAMalformedRecordHidesOnlyItsRow) {
  EnterLobby();
  ReceiveList({Room(0, 9000, 0), Room(0, 1000, 1), Room(1, 1000, 3), "0,6,many,1000,2000,0,,2,0,1,0,0,방,,0",
               "1,2", Room(0, 5000, 2, "hunter2"), "", Room(2, 100, 0)});
  // Occupied rooms precede empty ones, then the higher least buy-in leads: row 5 (5000), rows 2
  // and 1 (1000, with 3 players and 1), then the empty rows 0 (9000) and 7 (100). Records 3, 4 and
  // 6 show no row but still use up their index.
  EXPECT_THAT(ShownRows(), ElementsAre("5", "2", "1", "0", "7"));
  EXPECT_TRUE(Visible("WindowHoldem.root/5/Lock"));
  EXPECT_FALSE(Visible("WindowHoldem.root/2/Lock"));
  EXPECT_TRUE(Visible("WindowHoldem.root/2/Player/3"));
  EXPECT_FALSE(Visible("WindowHoldem.root/2/Player/4"));
  EXPECT_FALSE(Shows("hunter2"));
  EXPECT_THAT(log.filter("hunter2"), IsEmpty());
}

TEST_F(RoomEntry, PointRatedRoomsHaveTheirOwnLook) {
  EnterLobby("demo", {"--set", "WindowHoldem.pointRated=true"});
  ReceiveList({Room(0, 1000, 6), Room(0, 1000, 2), Room(0, 1000, 1)});
  EXPECT_EQ(Text("WindowHoldem.root/0/Slot"), "6/6 FULL");
  EXPECT_EQ(Text("WindowHoldem.root/1/Slot"), "2/6 PLAY");
  // One player earns no word, yet the space before it stays.
  EXPECT_EQ(Text("WindowHoldem.root/2/Slot"), "1/6 ");
  // The 2 is the ninth field of the Room() record, and the 70 below is its last.
  EXPECT_EQ(Text("WindowHoldem.root/0/Await"), "대기자 2명");
  EXPECT_EQ(Text("WindowHoldem.root/0/Gpoint"), "70");
}

// Texts that a build shows, in the order in which its test reads them.
struct RowLook {
  const char* name;
  QStringList options;
  QStringList texts;
  bool isPublic = false;
};

// GoogleTest finds this overload by its name and prints a failing parameter with it instead of the
// raw bytes of the struct.
void PrintTo(const RowLook& look, std::ostream* out) { *out << look.name; }
// The result becomes part of the test's name, so it must be unique within the suite and free of
// spaces and punctuation.
std::string LookName(const testing::TestParamInfo<RowLook>& info) { return info.param.name; }

class RowLooks : public RoomEntry, public testing::WithParamInterface<RowLook> {};

// The row's title, seats, blinds and speed. The ante is game money too, on the line of the blinds.
TEST_P(RowLooks, ARowSpeaksTheLanguageAndTheEditionsMoney) {
  EnterLobby("demo", GetParam().options);
  // Set before the list arrives, because the rows are filled from the list.
  ProjectInfo::Instance()->isPublic = GetParam().isPublic;
  ReceiveList({"1,6,100,1000,200000,50,,2,3,1,2,0,오마하 1,#0F08,0"});
  const QStringList shown = {Text("WindowHoldem.root/0/Title"), Text("WindowHoldem.root/0/Slot"),
                             Text("WindowHoldem.root/0/Blind"), Text("WindowHoldem.root/0/Speed")};
  EXPECT_EQ(shown, GetParam().texts);
  // Each digit of the short form #0F08 is doubled, and the last pair is the alpha: 00, FF, 00, 88.
  EXPECT_EQ(At("WindowHoldem.root/0/Title").Color(), QColor(0, 0xFF, 0, 0x88));
}

// The big blind is twice the record's 100. The Mongolian build replaces the record's Korean title
// with one of its own, while the public build keeps the numbers and adds 만 to each amount.
INSTANTIATE_TEST_SUITE_P(
    Builds, RowLooks,
    testing::Values(RowLook{"Korean", {}, {"오마하 1", "6인 ", "100/200-50", "느림"}},
                    RowLook{"MongolianUpright",
                            {"--set", "GameSetting.defaultLanguage=mon", "--set",
                             "GameSetting.orientation=Potrait"},
                            {"OMAHA 1", "6хүн ", "100/200-50", "удаан"}},
                    RowLook{"Public", {}, {"오마하 1", "6인 ", "100만/200만-50만", "느림"}, true}),
    LookName);

// A suite of its own keeps these parameters, with three speed words each, away from the test
// above, which expects the four texts of a row.
class RoomSpeeds : public RowLooks {};

// The words for fast, normal and slow, at the local server's rooms of those speeds.
TEST_P(RoomSpeeds, TheListAndTheBuyinWindowGiveARoomOneSpeed) {
  const int fastRoom = 206;
  const int normalRoom = 200;
  const int slowRoom = 202;
  EnterLobby("demo", GetParam().options);
  const int rooms[] = {fastRoom, normalRoom, slowRoom};
  for (int speed = 0; speed < 3; ++speed) {
    SCOPED_TRACE(rooms[speed]);
    // A fatal failure inside OpenBuyin returns only from OpenBuyin; the macro ends this test as
    // well, before it reads a window that did not open.
    ASSERT_NO_FATAL_FAILURE(OpenBuyin(rooms[speed]));
    EXPECT_EQ(Text(QString("WindowHoldem.root/%1/Speed").arg(rooms[speed] - RoomListWindow::kRoomStart)),
              GetParam().texts[speed]);
    EXPECT_EQ(Text("WindowBuyin/Panel/Speed"), GetParam().texts[speed]);
    Click("WindowBuyin/Panel/Cancel");
    Step(0.3);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, RoomSpeeds,
                         testing::Values(RowLook{"Korean", {}, {"빠름", "보통", "느림"}},
                                         RowLook{"Mongolian",
                                                 {"--set", "GameSetting.defaultLanguage=mon"},
                                                 {"хурдан", "ихэвчлэн", "удаан"}}),
                         LookName);

TEST_F(RoomEntry, EachRefusalShowsItsTextAndTheNextAttemptWorks) {
  struct Case {
    int result;
    QString inList;
    // Takes the text of inList when a case gives none, which works only while inList is declared
    // first. Only -3 reads differently in the two places.
    QString inBuyin = inList;
  };
  const Case cases[] = {{0, "이 방은 이미 게임중입니다."},
                        {-1, "잘못된 명령입니다."},
                        {-3, "이미 바이인 중입니다.", "입장금액이 부족합니다."},
                        {-4, "같은 아이피는 입장불가 합니다."},
                        {kUnknownResult, "방입장에 실패했습니다."}};
  // The test plays the server, which never gives most of these answers.
  Launch();
  Step(0.3);
  SceneMgr::Instance()->SetScene(kLobbyScene);
  Step(1.2);
  TakeAlert();
  // The money has to be there before a room is clicked, since a user with too little is turned
  // away without the request that answerCheck expects.
  Receive(WRITE_PT_DB_USER_READ_MONEY("demo", 50'000, 0, 0));
  ReceiveList({Room(0, 1000, 1)});
  // Expects exactly one check since the last call, plays the server's answer to it and returns the
  // alert that this raises.
  const auto answerCheck = [this](int result) {
    EXPECT_EQ(SentWithId(PT_PRE_ROOM_JOIN_CHECK).size(), 1);
    Receive(WRITE_PT_PRE_ROOM_JOIN_CHECK_RESULT(200, result, 0));
    return TakeAlert();
  };
  // OK now asks for a match; the answer names room 200, upon which the client sends the check that
  // the next answerCheck expects.
  const auto pressJoin = [this] {
    Click("WindowBuyin/Panel/OK");
    Receive(WRITE_PT_ANS_ROOM_MATCH(0, 0, 200, 1));
  };

  for (const Case& refusal : cases) {
    ClickRoom(200);
    EXPECT_EQ(answerCheck(refusal.result), refusal.inList);
  }
  // Result 1 lets the user through to the buy-in window, but no join goes out yet.
  ClickRoom(200);
  answerCheck(1);
  Step(0.3);
  EXPECT_THAT(SentWithId(PT_REQ_ROOM_JOIN), IsEmpty());

  // The first attempt checks the chosen room at once; the later ones ask for a match first.
  Click("WindowBuyin/Panel/OK");
  // Each round answers the check left open by the one before, and its pressJoin opens the next.
  // The last one is answered with 1 after the loop, and only that sends the join.
  for (const Case& refusal : cases) {
    EXPECT_EQ(answerCheck(refusal.result), refusal.inBuyin);
    pressJoin();
  }
  answerCheck(1);
  EXPECT_EQ(SentWithId(PT_REQ_ROOM_JOIN).size(), 1);

  Receive(WRITE_PT_ANS_ROOM_JOIN(0, 200, 0, 0));
  EXPECT_EQ(TakeAlert(), "방입장에 실패했습니다.");
  EXPECT_TRUE(Visible("WindowHoldem/Panel"));
}

TEST_F(RoomEntry, GuestsAndThePoorAreTurnedAwayWithoutARequest) {
  EnterLobby();
  MyInfo::Instance()->degree = 8;
  ClickRoom(200);
  EXPECT_EQ(TakeAlert(), "일반테이블 이용은 회원가입 후 이용 가능합니다.");

  MyInfo::Instance()->degree = 0;
  Receive(WRITE_PT_DB_USER_READ_MONEY("demo", 19'999, 0, 0));
  ClickRoom(200);
  EXPECT_EQ(TakeAlert(), "금액 부족으로 입장할 수 없습니다.");
  EXPECT_THAT(SentWithId(PT_PRE_ROOM_JOIN_CHECK), IsEmpty());

  // 19,999 is too little for room 200 but opens room 202, where the user's whole money becomes the
  // highest amount.
  OpenBuyin(202);
  EXPECT_EQ(Text("WindowBuyin/Panel/Highest"), "19,999");
}

TEST_F(RoomEntry, TheAmountMovesInBigBlindsAndNeverLeavesTheLimits) {
  EnterLobby();
  ReceiveList({"0,6,100,1500,9999,0,,1,0,1,0,0,방,,0"});
  OpenBuyin(200);
  const SceneObject slider = At("WindowBuyin.sliderCtrl");
  // The big blind is 200, and amounts are rounded down to its multiples: 2345 gives 2,200 and 9998
  // gives 9,800. The limits themselves need not be multiples: 1550 would fall to 1,400 and is
  // lifted to 1,500, while 9999 stays whole.
  const std::pair<int, QString> cases[] = {
      {1550, "1,500"}, {2345, "2,200"}, {9998, "9,800"}, {9999, "9,999"}, {0, "1,500"}};
  for (const auto& [value, shown] : cases) {
    slider.Set("value", value);
    EXPECT_EQ(Text("WindowBuyin.betText"), shown);
  }
  // An alert over the window keeps the wheel from the slider behind it.
  Alert("알림");
  driver->Scroll(At("GAlertBox/Panel"), 1);
  driver->StepFrame();
  EXPECT_EQ(Text("WindowBuyin.betText"), "1,500");
  Click("GAlertBox/Panel/Close");
  driver->Scroll(slider, 1);
  driver->StepFrame();
  // One notch leads from the odd limit of 1,500 back to a multiple of 200.
  EXPECT_EQ(Text("WindowBuyin.betText"), "1,600");

  Click("WindowBuyin/Panel/Cancel");
  EXPECT_TRUE(Visible("WindowHoldem/Panel"));
}

TEST_F(RoomEntry, TheServerJudgesALockedRoomsPassword) {
  EnterLobby();
  // The password window takes what is typed and leads on to the buy-in window; a wrong password is
  // refused only after OK there.
  const auto join = [this](const QString& password) {
    ClickRoom(kLockedRoom);
    Step(0.3);
    Type("WindowRoomPassword.password", password);
    Click("WindowRoomPassword/Panel/OK");
    Step(0.5);
    Click("WindowBuyin/Panel/OK");
    Step(0.2);
  };

  join("0000");
  EXPECT_EQ(TakeAlert(), "패스워드가 일치하지 않습니다.");
  // The refusal has to be over and the lobby settled before the room can be clicked again.
  WaitForScene(kLobbyScene);
  Step(1.2);
  join("1234");
  EXPECT_EQ(TakeAlert(), "");
  EXPECT_GE(MainSlot().preSlot, 10);
}

TEST_F(RoomEntry, TheMatgoListShowsItsPlayersAndLeadsToTheMatgoTable) {
  EnterLobby();
  Click("LobbyMain/Selector/Matgo");
  Step(0.3);
  ReceiveList({"4,2,100,10000,90000,0,,0,0_0,1", "4,2,100,10000,90000,0,x,1,700_0,1",
               "4,2,500,1,2,0,,2,30000_50000,1", "4,2,?"});
  // The fuller rooms come first: two players, one, none. The players' money is one field joined by
  // '_', so 700_0 is a single player with 700, and the cut-off fourth record has no row.
  EXPECT_THAT(ShownRows("WindowMatgo"), ElementsAre("2", "1", "0"));
  EXPECT_EQ(Text("WindowMatgo.root/2/Title"), "맞고 3");
  EXPECT_EQ(Text("WindowMatgo.root/2/Blind"), "500원");
  EXPECT_EQ(Text("WindowMatgo.root/2/Player/2/Textm"), "50,000");
  EXPECT_FALSE(Visible("WindowMatgo.root/1/Player/2"));

  Sent();
  // Room 201 is the record with the password x, so the click sends no request yet.
  ClickRoom(201, true);
  EXPECT_THAT(Sent(), IsEmpty());

  OpenBuyin(200, true);
  Click("WindowBuyin/Panel/Max");
  Click("WindowBuyin/Panel/OK");
  ASSERT_TRUE(StepUntil([] { return SceneMgr::Instance()->IsChanging(); }));
  EXPECT_EQ(TakeAlert(), "");
  EXPECT_EQ(SceneMgr::Instance()->tableScene, "Matgo");
  EXPECT_GE(MainSlot().slot, 0);
  // A Matgo join fills slot at once, unlike the poker joins above, which show up in preSlot as 10
  // or more.
  EXPECT_EQ(MainSlot().preSlot, -1);
}

class SceneArrangement : public RoomEntry, public testing::WithParamInterface<const char*> {};

TEST_P(SceneArrangement, TheLobbyCanBeLeftAndEnteredAgain) {
  EnterLobby("demo", {"--set", QString("SceneMgr.useSceneLoading=") + GetParam()});
  // The second and third visits start from what the earlier ones left behind, and the full
  // 5,000,000 must be on show after each return.
  for (int visit = 0; visit < 3; ++visit) {
    ASSERT_NO_FATAL_FAILURE(JoinRoom(210));
    SceneMgr::Instance()->ChangeScene(kLobbyScene, true);
    WaitForScene(kLobbyScene);
    Step(1.2);
    EXPECT_EQ(Text("LobbyMain.moneyText"), "5,000,000");
  }
}

INSTANTIATE_TEST_SUITE_P(SceneLoading, SceneArrangement, testing::Values("true", "false"));

}  // namespace
