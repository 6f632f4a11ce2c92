/*
 * Exercises the lobby as a user sees it: its header, notices, settings, banners and pop-up, the
 * ways into games, and its layout on phones. The largest group concerns the daily limit, which has
 * to stop a user at the first click, at the OK of a window left open, at a late server answer and
 * at a table already joined. These tests share helpers that backdate the start of the daily window
 * or move the local clock, then check that the click gives the alert and sends nothing. Sent
 * messages are drained before an action, so that what is counted afterwards belongs to it.
 */
#include "holdem/seat/player_ctrl.h"
#include "link/channels.h"
#include "lobby/main/lobby_main.h"
#include "lobby/news/window_banner.h"
#include "lobby/news/window_popup_img.h"
#include "matgo/messages/messages.h"
#include "platform/busy_flag.h"
#include "platform/prefs.h"
#include "platform/stage.h"
#include "server/server.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"
#include "support/lobby_test.h"

#include <QFontMetricsF>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kSecondsPerHour = 3600;
// One hour more than the shortest choice allows, so a window opened this long ago is used up under
// choice 0.
constexpr int kBeyondTheShortestWindow = SelfCare::kHoursPerDay[0] + 1;
const QString kDayIsOver = "하루 서비스 이용 시간을 초과했습니다.";

class MainScreen : public LobbyTest {
 protected:
  // Moves the stored start of the window back instead of letting time run. The key ends in the
  // user's ID, so this works for "demo" alone, and the text has to keep the format in which the
  // start is stored.
  static void OpenDailyWindowSecondsAgo(int seconds) {
    const QDateTime opened = Clock::LocalTime().addSecs(-seconds);
    Prefs::SetString("SelfCare_ftime_demo", opened.toString("yyyy-MM-dd HH:mm:ss"));
  }
  static void OpenDailyWindowHoursAgo(int hours) { OpenDailyWindowSecondsAgo(hours * kSecondsPerHour); }

  // Through the dialog, as the user does.
  void AdoptDailyWindow(int choice) {
    Click("LobbyMain/Dock/Shop");
    Step(0.5);
    Click("ShopDlg/Panel/Limits");
    Step(0.5);
    Click(QString("SelfCareDlg/Panel/Day/%1").arg(choice));
    Click("SelfCareDlg/Panel/Adopt");
    // The shop is closed again because it would cover the lobby buttons that the tests click next.
    Click("ShopDlg/Panel/Window/ButtonExit");
    Step(0.5);
  }

  // The click is refused for the day, and neither a message nor a page call follows within `seconds`.
  void ExpectRefusalAt(const QString& ref, double seconds) {
    // Empties the record of sent messages, so that the later call returns just what followed the
    // click.
    Sent();
    const qsizetype pagesAsked = Server().page_requests.size();
    Click(ref);
    Step(seconds);
    EXPECT_EQ(TakeAlert(), kDayIsOver);
    QStringList sent = Sent();
    // The lobby asks for the jackpot and the money by itself, so these two kinds may turn up
    // during the wait and say nothing about the click.
    sent.removeIf([](const QString& text) {
      return QList{PT_JACKPOT, PT_DB_USER_READ_MONEY_IMEDIATLY}.contains(Packet(text).Id());
    });
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_EQ(Server().page_requests.size(), pagesAsked);
  }

  // In the public edition, whose shortest daily window is chosen and has a minute left.
  void EnterWithAMinuteLeft() {
    EnterLobby();
    ProjectInfo::Instance()->isPublic = true;
    AdoptDailyWindow(0);
    // The start lies the full shortest window less 60 seconds in the past. LetTwoMinutesPass then
    // oversteps the end by a minute.
    OpenDailyWindowSecondsAgo(SelfCare::kHoursPerDay[0] * kSecondsPerHour - 60);
  }
  // Only the local clock jumps. No step is taken, so a window that is open stays as it was until
  // the test acts on it.
  static void LetTwoMinutesPass() { Clock::SetLocalTime(Clock::LocalTime().addSecs(2 * 60)); }

  void EnterAgain() {
    SceneMgr::Instance()->SetScene(kLobbyScene);
    Step(0.5);
  }

  // Matches by the start of the name, so a full page name can be passed as well as a folder.
  QStringList PagesAskedIn(const QString& folder) const {
    QStringList pages;
    for (const server::PageRequest& request : Server().page_requests) {
      if (request.page.startsWith(folder)) pages << request.page;
    }
    return pages;
  }
};

TEST_F(MainScreen, TheJackpotIsAskedForAtTheStartAfterEightSecondsAndThenEveryTen) {
  EnterLobby();
  Sent();
  EnterAgain();
  // EnterAgain has already used half a second, so the looks come at 7.5, 8.5 and 18.5 seconds.
  // They find the request made at the start, the one at 8 and the one at 18. Each look counts only
  // what was sent since the one before.
  for (const double seconds : {7.0, 1.0, 10.0}) {
    Step(seconds);
    EXPECT_EQ(SentWithId(PT_JACKPOT).size(), 1);
  }
}

TEST_F(MainScreen, ANotchOfTheWheelScrollsATwentiethOfTheList) {
  EnterLobby();
  const SceneObject list = At("WindowHoldem.root");
  const auto top = [&] { return list.PositionIn(At("WindowHoldem")).y(); };
  const qreal start = top();
  driver->Scroll(At("WindowHoldem.root/0/Enter"), -1);
  const qreal notch = top() - start;
  ASSERT_GT(notch, 0);
  // A hundred notches are far more than the list holds, so it stops at its end. That end has to
  // lie 20 single notches from the start.
  driver->Scroll(At("WindowHoldem.root/0/Enter"), -100);
  EXPECT_NEAR(top() - start, 20 * notch, 1);
}

TEST_F(MainScreen, ALargeBuyInIsOneThatAMessageCarriesExactly) {
  EnterLobby();
  // The money is below the room's maximum and so decides the amount. 12,345,678 becomes
  // 12,345,670, which keeps seven significant digits.
  MainSlot().money = 12'345'678;
  MainSlot().maxValue = 20'000'000;
  driver->Call("WindowBuyin.WindowOpen", {0});
  driver->Call("WindowBuyin.PressMax");
  EXPECT_EQ(Text("WindowBuyin.betText"), "12,345,670");
}

TEST_F(MainScreen, TheHeaderFollowsTheServer) {
  EnterLobby();
  EXPECT_EQ(Text("LobbyMain.userNickText"), "데모");
  EXPECT_EQ(Text("LobbyMain.moneyText"), "5,000,000");
  EXPECT_EQ(Text("LobbyMain.saveText"), "1,000,000");
  EXPECT_EQ(Text("LobbyMain.casinoText"), "200,000");
  EXPECT_EQ(Text("LobbyMain.winText"), "0.00%");
  EXPECT_EQ(Text("LobbyMain.presentText"), "1일연속출석");

  // Three wins and one loss give 3 / (3 + 1), or 75%. The incomplete record that follows must
  // leave this figure alone.
  Receive(WRITE_PT_ANS_USER_REINFO(0, 0, 0, "3,1,4"));
  Receive(WRITE_PT_ANS_USER_REINFO(0, 0, 0, "9,"));
  EXPECT_EQ(Text("LobbyMain.winText"), "75.00%");
  Receive(WRITE_PT_CHANGE_MONEY_ANS(1234, 5));
  EXPECT_EQ(Text("LobbyMain.moneyText"), "1,234");
  EXPECT_EQ(Text("LobbyMain.saveText"), "1,000,000");
}

TEST_F(MainScreen, NoticesRunAndTopMessagesPass) {
  EnterLobby();
  Receive(WRITE_PT_NOTICE_MSG(0, "<b>점검</b>"));
  driver->StepFrame();
  const SceneObject notice = At("WindowTopGongji.gonjiText");
  const qreal start = notice.AnchoredPosition().x();
  // This message takes the other road: it shows for a while at the top and must not replace the
  // running notice. It is still up after 2 seconds and gone after 3.1. Meanwhile the notice moves
  // 120 units to the left, 60 a second.
  Receive(WRITE_PT_NOTICE_MSG(1, ""));
  Step(2);
  EXPECT_EQ(notice.Text(), "<b>점검</b>");
  EXPECT_NEAR(start - notice.AnchoredPosition().x(), 120, 3);
  EXPECT_TRUE(Shows("긴급 서버 점검"));
  Step(1.1);
  EXPECT_FALSE(Shows("긴급 서버 점검"));
}

TEST_F(MainScreen, UnreadMessagesAndTheDailyLimitBlockTheSelector) {
  EnterLobby();
  const auto chooseMatgo = [this] {
    driver->Call("LobbyMain.PressSetSelector", {1});
    return Visible("WindowMatgo/Panel");
  };
  // Sets the reply first and then calls the check directly, so the test does not have to wait for
  // the lobby to ask by itself.
  const auto checkMessages = [this](const server::PageReply& reply) {
    Server().pages.Replace("NoteList.aspx", reply);
    driver->Call("LobbyMain.CheckNewMessage");
    Step(0.1);
  };

  checkMessages("2");
  EXPECT_TRUE(Shows("새로운 메세지가 있습니다."));
  // Neither an error nor a reply that is no number tells how many messages are unread. The block
  // set by "2" has to outlast both, until "0" lifts it.
  checkMessages(server::PageReply::Error(500));
  checkMessages("soon");
  EXPECT_FALSE(chooseMatgo());
  EXPECT_TRUE(Shows("답변 미완료된 메세지가 있습니다."));
  checkMessages("0");

  ProjectInfo::Instance()->isPublic = true;
  OpenDailyWindowHoursAgo(kBeyondTheShortestWindow);
  MyInfo::Instance()->selfCare.day = 0;
  EXPECT_FALSE(chooseMatgo());
  EXPECT_EQ(TakeAlert(), kDayIsOver);

  // The start of the window is unchanged. Only the wider choice makes the same moment lie within
  // it again, and the selector opens.
  MyInfo::Instance()->selfCare.day = SelfCare::kWidest;
  EXPECT_TRUE(chooseMatgo());
  EXPECT_FALSE(Visible("WindowHoldem/Panel"));
  EXPECT_FALSE(Visible("LobbyMain/Selector/Holdem/Check"));
}

// Whether the window is tightened in the dialog or runs out while the list stays open, no way into a game is
// left open.
TEST_F(MainScreen, ADailyWindowThatIsUsedUpClosesEveryWayIntoAGameAtOnce) {
  // A way into a game, and the list that has to be open before it.
  struct WayIn {
    const char* name;
    QString list;
    QString button;
  };
  const QList<WayIn> ways = {
      {"the hold'em list", {}, "LobbyMain/Selector/Holdem"},
      {"the casino", {}, "LobbyMain/Selector/Casino"},
      {"a room of the list", "Holdem", "WindowHoldem.root/2/Enter"},
      {"a Matgo room", "Matgo", "WindowMatgo.root/0/Enter"},
      {"a locked room, before its password", "Holdem", "WindowHoldem.root/9/Enter"},
      {"a sit-and-go", "SitAndGo", "WindowSitAndGo.root/0/Enter"},
      {"a tournament", "Tournament", "WindowTournament.rootItem/0/Card/ButtonApply"},
      // The casino's window covers the shop, so there the day's hours run out instead.
      {"a casino game", "Casino", "WindowCasino/Panel/Evol"},
  };
  EnterLobby();
  ProjectInfo::Instance()->isPublic = true;
  for (const WayIn& way : ways) {
    SCOPED_TRACE(way.name);
    const bool runsOut = way.list == "Casino";
    // The start is worked out afresh from the current clock in every round, because the casino
    // round moves the clock. There the window has an hour left and two hours pass. In the other
    // rounds it is already past the shortest choice, and the widest one is adopted first so that
    // the list can be opened.
    OpenDailyWindowHoursAgo(runsOut ? SelfCare::kHoursPerDay[0] - 1 : kBeyondTheShortestWindow);
    AdoptDailyWindow(runsOut ? 0 : SelfCare::kWidest);
    if (!way.list.isEmpty()) {
      Click("LobbyMain/Selector/" + way.list);
      Step(0.5);
      // The tournament's card, with the button to apply, is reached by clicking its row.
      if (way.list == "Tournament") Click("WindowTournament.rootItem/0/Row");
      Step(0.5);
    }
    if (runsOut) {
      Clock::SetLocalTime(Clock::LocalTime().addSecs(2 * 3600));
    } else {
      AdoptDailyWindow(0);
    }

    ExpectRefusalAt(way.button, 0.5);
    // The refusal has to come before any further question, so neither the buy-in nor the password
    // window may appear.
    EXPECT_FALSE(Visible("WindowBuyin/Panel"));
    EXPECT_FALSE(Visible("WindowRoomPassword/Panel"));
  }
  EXPECT_EQ(Scene(), kLobbyScene);
}

// A window or a question that stands between the first click and the message that joins, seats or registers.
struct OpenQuestion {
  const char* name;
  QString list;
  // Clicks, or with a text, typing, from the open list to the window or question.
  QList<std::pair<QString, QString>> steps;
  QString ok;
  // The buy-in matches a room of its game, as it does once its own room's check has been answered.
  bool anyRoom = false;
};

// GoogleTest prints a parameter with this function and the suites below turn the result into the
// test's name. A name therefore needs to be unique and made of letters, digits and underscores.
void PrintTo(const OpenQuestion& question, std::ostream* out) { *out << question.name; }

class LastMinute : public MainScreen, public testing::WithParamInterface<OpenQuestion> {};

// Opened with a minute of the day's window left, answered two minutes later.
TEST_P(LastMinute, TheOkOfAWindowLeftOpenAsTheDayEndsSendsNothing) {
  const OpenQuestion& question = GetParam();
  EnterWithAMinuteLeft();
  Click("LobbyMain/Selector/" + question.list);
  Step(0.5);
  for (const auto& [ref, text] : question.steps) {
    text.isEmpty() ? Click(ref) : Type(ref, text);
    Step(0.5);
  }
  // Set after the steps, because clicking a room's Enter button comes first and concerns that one
  // room.
  if (question.anyRoom) MainSlot().directRoomNum = -1;
  LetTwoMinutesPass();

  // Waits two seconds, longer than for a plain click, so that a message sent only after some
  // server answer would be noticed too.
  ExpectRefusalAt(question.ok, 2);
  EXPECT_EQ(Scene(), kLobbyScene);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LastMinute,
    testing::Values(
        OpenQuestion{"HoldemBuyIn", "Holdem", {{"WindowHoldem.root/2/Enter", {}}}, "WindowBuyin/Panel/OK"},
        OpenQuestion{"BuyInMatchingARoom",
                     "Holdem",
                     {{"WindowHoldem.root/2/Enter", {}}},
                     "WindowBuyin/Panel/OK",
                     true},
        OpenQuestion{"LockedRoomBuyIn",
                     "Holdem",
                     {{"WindowHoldem.root/9/Enter", {}},
                      {"WindowRoomPassword.password", "1234"},
                      {"WindowRoomPassword/Panel/OK", {}}},
                     "WindowBuyin/Panel/OK"},
        OpenQuestion{"MatgoBuyIn", "Matgo", {{"WindowMatgo.root/0/Enter", {}}}, "WindowBuyin/Panel/OK"},
        OpenQuestion{
            "SitAndGoQuestion", "SitAndGo", {{"WindowSitAndGo.root/0/Enter", {}}}, "GAlertBox/Panel/OK"},
        OpenQuestion{
            "TournamentRegistration",
            "Tournament",
            {{"WindowTournament.rootItem/0/Row", {}}, {"WindowTournament.rootItem/0/Card/ButtonApply", {}}},
            "GAlertBox/Panel/OK"}),
    testing::PrintToStringParamName());

// The buy-in's OK let through, and the day's hours run out before the room's check is answered.
TEST_F(MainScreen, AJoinWhoseCheckIsAnsweredAfterTheDayEndsIsHeldBackAndTheBuyInStays) {
  EnterWithAMinuteLeft();
  OpenBuyin(202);
  Sent();
  // The click falls within the last minute and passes the check of the day. The clock jumps before
  // the next step, so the room's answer is handled when the day is over.
  Click("WindowBuyin/Panel/OK");
  LetTwoMinutesPass();
  Step(1);
  EXPECT_EQ(TakeAlert(), kDayIsOver);
  EXPECT_THAT(SentWithId(PT_REQ_ROOM_JOIN), IsEmpty());
  EXPECT_TRUE(Visible("WindowBuyin/Panel"));

  // With a wider limit the same window is used again, which shows that the refusal left it fit to
  // answer and did not merely leave it visible.
  MyInfo::Instance()->selfCare.day = SelfCare::kWidest;
  Click("WindowBuyin/Panel/OK");
  ASSERT_TRUE(StepUntil([] { return Scene() == kTableScene; }, 5)) << TakeAlert().toStdString();
  EXPECT_EQ(MainSlot().roomNum, 202);
}

// A table joined with a minute of the day's window left, and the way into its play taken two minutes later.
struct TableRoad {
  const char* name;
  bool matgo;
  int kind;
};

void PrintTo(const TableRoad& road, std::ostream* out) { *out << road.name; }

class LastMinuteAtATable : public MainScreen, public testing::WithParamInterface<TableRoad> {
 protected:
  // The game against the computer, or the first free seat; empty until it is shown.
  SceneObject WayIntoPlay(bool matgo) const {
    QList<SceneObject> ways;
    if (matgo) ways << At("KTableCtrl.cpuGameButton");
    for (const PlayerCtrl* seat : FindComponents<PlayerCtrl>()) {
      if (!matgo && seat->GetUserName().isEmpty()) ways << seat->reserveButton;
    }
    const auto shown = std::ranges::find_if(ways, &SceneObject::IsActiveInHierarchy);
    return shown == ways.end() ? SceneObject() : *shown;
  }
};

TEST_P(LastMinuteAtATable, IsHeldBackAndLeavesTheTableAsItWas) {
  const TableRoad& road = GetParam();
  EnterWithAMinuteLeft();
  JoinRoom(road.matgo ? 200 : 202, road.matgo);
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(WayIntoPlay(road.matgo)); }, 5));
  LetTwoMinutesPass();

  Sent();
  // The flags are compared with their state before the click. A refusal that left one set would
  // keep the client waiting for an answer to a message it never sent.
  const int busy = BusyFlag::SetAnywhere();
  const SceneObject button = WayIntoPlay(road.matgo);
  driver->Click(button);
  Step(1);
  EXPECT_EQ(TakeAlert(), kDayIsOver);
  EXPECT_THAT(SentWithId(road.kind), IsEmpty());
  EXPECT_EQ(BusyFlag::SetAnywhere(), busy);
  EXPECT_TRUE(button.IsActiveInHierarchy());
  EXPECT_TRUE(button.IsInteractable());
  // Looks again after ten seconds, as a held-back request might still go out later or the table
  // might deal the user in.
  Step(10);
  EXPECT_THAT(SentWithId(road.kind), IsEmpty());
  EXPECT_FALSE(MainSlot().ready) << "dealt in";
  EXPECT_EQ(Scene(), kTableScene);
}

INSTANTIATE_TEST_SUITE_P(Roads, LastMinuteAtATable,
                         testing::Values(TableRoad{"CashTableSeat", false, PT_HM_REQ_SIT_RESERVE},
                                         TableRoad{"MatgoComputer", true, Matgo::PT_MATGO_CPU_GAME}),
                         testing::PrintToStringParamName());

TEST_F(MainScreen, TheExitButtonAsksFirst) {
  EnterLobby();
  Click("LobbyMain/Header/Exit");
  // Taking the alert does not confirm it, so the program goes on. The question is then raised
  // again and answered with OK, which quits.
  EXPECT_EQ(TakeAlert(), "게임을 종료하시겠습니까?");
  EXPECT_FALSE(Stage::Instance().HasQuit());
  Click("LobbyMain/Header/Exit");
  driver->Call("GAlertBox.PressOK");
  EXPECT_TRUE(Stage::Instance().HasQuit());
}

TEST_F(MainScreen, OnlyAnExitCommandQuits) {
  EnterLobby();
  // The bare word "exit" is not enough. The command that quits names the user before
  // "^force_exit".
  Receive(WRITE_PT_COMMAND(0, "exit"));
  EXPECT_FALSE(Stage::Instance().HasQuit());
  Receive(WRITE_PT_COMMAND(0, "demo^force_exit"));
  EXPECT_TRUE(Stage::Instance().HasQuit());
}

TEST_F(MainScreen, OutsideLinksHaveButtonsOnceTheyAreConfigured) {
  EnterLobby("demo", {"--set", "LobbyMain.shopGatewayRoot=https://shop.example"});
  EXPECT_FALSE(Visible("LobbyMain/Dock/Telegram"));
  // The ampersand has to be escaped as %26. Left as it is, it would end the username and begin
  // another parameter.
  MyInfo::Instance()->userID = "a&b";
  Click("LobbyMain/Dock/GoShop");
  EXPECT_THAT(driver->openedUrls, ElementsAre("https://shop.example/gateway?username=a%26b"));
}

TEST_F(MainScreen, OnlyOkKeepsTheSettings) {
  EnterLobby();
  const auto choose = [this](const QString& last) {
    Click("LobbyMain/Header/Setup");
    Step(0.3);
    // Holds on both openings, so the choices made before Cancel must not come back as the current
    // ones.
    EXPECT_TRUE(Visible("WindowSetup.tableColor/0/Mark"));
    for (const QString& button : QStringList{"Felt/Choices/2", "Front/Choices/1", "Back/Choices/3", "Tabs/1",
                                             "Avatars/5", "Tabs/2", "Flags/1", last}) {
      Click("WindowSetup/Panel/" + button);
    }
    Step(0.3);
  };

  choose("Cancel");
  EXPECT_THAT(SentWithId(PT_CHANGE_USER_AVATA), IsEmpty());
  EXPECT_EQ(MyInfo::envInfo.tableColor, 0);

  choose("OK");
  // The avatar and the flag travel together in one message, and nothing else may be sent for the
  // table and card choices.
  EXPECT_THAT(Sent(), ElementsAre(WRITE_PT_CHANGE_USER_AVATA("avata:5,nation:1")));
  // The window has been opened twice by now, so the count shows that a second opening does not add
  // the avatars again.
  EXPECT_EQ(At("WindowSetup.avataRoot").ChildCount(), 16);
  EXPECT_EQ(At("LobbyMain.avataImg").GetSprite(), "avatar/05");
  EXPECT_EQ(At("LobbyMain.flagImg").GetSprite(), "flag/01");
  // A separate object reads the stored values. The live settings would not show whether they were
  // saved.
  EnvInfo stored;
  stored.Open();
  EXPECT_THAT((std::array{stored.tableColor, stored.cardFrontDeck, stored.cardBackDeck}),
              ElementsAre(2, 1, 3));
}

TEST_F(MainScreen, TheBannersSlideRoundOneAtATime) {
  EnterLobby();
  Click("LobbyMain/Dock/Banner");
  Step(0.3);
  const WindowBanner& banner = *FindComponent<WindowBanner>();
  EXPECT_EQ(banner.bannerTot, 3);
  EXPECT_FALSE(Visible("WindowBanner/Dot/4"));

  // The first click goes back from banner 0 to 2, the last of three. The second comes while the
  // slide is still running and must be ignored, or the result would be 1.
  Click("WindowBanner/Previous");
  Click("WindowBanner/Previous");
  Step(1.1);
  EXPECT_EQ(banner.current, 2);
  Click("WindowBanner/Next");
  Step(1.1);
  EXPECT_EQ(banner.current, 0);

  Click("LobbyMain/Selector/Holdem");
  EXPECT_FALSE(Visible("LobbyMain.bannerPanel"));
}

TEST_F(MainScreen, BannerNamesStayInTheirFolderAndWithinTheHolders) {
  EnterLobby();
  // The first line claims 99 banners, but there are five holders, so "sixth.jpg" is left out. Of
  // the five names, those that lead out of the folder are not requested. The one with a space, "?"
  // and "#" is an ordinary file name and has to arrive whole.
  Server().pages.Replace(
      "banner/banner.txt",
      "99\r\nholdem.jpg\r\n../Version.aspx\r\na b?c#d.jpg\r\n/x\r\n..\\y\r\nsixth.jpg\r\n");
  Click("LobbyMain/Dock/Banner");
  Step(0.5);
  EXPECT_EQ(FindComponent<WindowBanner>()->bannerTot, 5);
  EXPECT_THAT(PagesAskedIn("banner/"),
              ElementsAre("banner/banner.txt", "banner/holdem.jpg", "banner/a b?c#d.jpg"));
  // The version page was asked for once already, at the launch. A second request would mean that
  // the second banner name had been followed.
  EXPECT_EQ(PagesAskedIn("Version.aspx").size(), 1);
}

TEST_F(MainScreen, ThePopUpComesOnceARunAndCanBeKeptAwayForADay) {
  EnterLobby();
  const auto popsUpInNextRun = [this] {
    // Clearing this flag stands for a new run, since it is what keeps the pop-up from coming twice
    // in one.
    WindowPopupImg::opened = false;
    EnterAgain();
    return Visible("WindowPopupImg/Panel");
  };

  ASSERT_TRUE(popsUpInNextRun());
  Click("WindowPopupImg.notOpen");
  Click("WindowPopupImg/Panel/Close");
  const QDateTime closed = Clock::LocalTime();
  // One minute short of a full day the pop-up still stays away, and at exactly one day it returns.
  Clock::SetLocalTime(closed.addDays(1).addSecs(-60));
  EXPECT_FALSE(popsUpInNextRun());
  Clock::SetLocalTime(closed.addDays(1));
  ASSERT_TRUE(popsUpInNextRun());

  Click("WindowPopupImg/Panel/Close");
  // The lobby is entered again without clearing the flag. The box for keeping the pop-up away was
  // not ticked this time, so only the rule of once a run holds it back.
  EnterAgain();
  EXPECT_FALSE(Visible("WindowPopupImg/Panel"));

  // A stored date that cannot be read must not suppress the pop-up.
  Prefs::SetString(ProjectInfo::Instance()->GetPrefKey("popup"), "damaged");
  EXPECT_TRUE(popsUpInNextRun());
}

class OnAPhone : public LobbyTest, public testing::WithParamInterface<PhoneScreen> {
 protected:
  void SetUp() override { EnterLobby("demo", GetParam().Options()); }

  // An object's position is its centre, so half its size is taken off to get the corner. Both
  // boxes have to be measured in the same space before they are compared.
  static QRectF Box(const SceneObject& object, const SceneObject& space) {
    const QSizeF size = object.Size();
    const QPointF centre = object.PositionIn(space);
    return {centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height()};
  }
};

TEST_P(OnAPhone, EachGameTileShowsItsArtApartFromItsName) {
  for (const char* game : {"Holdem", "Matgo", "SitAndGo", "Tournament", "Casino"}) {
    const SceneObject tile = At(QString("LobbyMain/Selector/") + game);
    const QRectF art = Box(tile["Art"], tile);
    const QRectF name = Box(tile["Name"], tile);
    EXPECT_FALSE(art.intersects(name)) << game;
    EXPECT_TRUE(Box(tile, tile).contains(art.united(name))) << game;
  }
}

// An ante follows the blinds on their line, as a reader takes them in: "1,000/2,000-200".
TEST_P(OnAPhone, EveryRoomCardShowsItsBlindsAndAnteOnOneLine) {
  if (!Visible("WindowHoldem/Panel")) Click("LobbyMain/Selector/Holdem");
  Step(0.5);
  // Counts the cards that show an ante. Without this the test could pass on a list in which the
  // longest kind of text never occurs.
  int antes = 0;
  for (const SceneObject& card : At("WindowHoldem.root").Children()) {
    if (!card.IsActiveInHierarchy()) continue;
    const SceneObject blinds = card["Blind"];
    const std::string text = blinds.Text().toStdString();
    EXPECT_EQ(blinds.Get<int>("lineCount"), 1) << text;
    EXPECT_FALSE(blinds.Get<bool>("truncated")) << text;
    // A single line could still be wider than its field, so the measured width is checked as well
    // as the line count.
    EXPECT_LE(blinds.Get<qreal>("contentWidth"), blinds.Size().width()) << text;
    antes += blinds.Text().contains('-') ? 1 : 0;
  }
  EXPECT_GT(antes, 0);
}

TEST_P(OnAPhone, EveryTabOfARowFitsItsTitleAtTheSizeTheyShare) {
  Click("LobbyMain/Dock/HallOfFame");
  Step(0.5);
  const QList<SceneObject> tabs = At("HallOfFameDlg/Panel/Tabs").Children();
  // An assertion, because the loop compares every tab with the first and would prove nothing on an
  // empty row.
  ASSERT_EQ(tabs.size(), 4);
  for (const SceneObject& tab : tabs) {
    const QFont font = tab.Get<QFont>("font");
    EXPECT_EQ(font.pixelSize(), tabs[0].Get<QFont>("font").pixelSize());
    // The width is measured with the tab's own font, after the size that the row shares has been
    // settled.
    EXPECT_LE(QFontMetricsF(font).horizontalAdvance(tab.Text()), tab.Get<qreal>("availableWidth"))
        << tab.Text().toStdString();
  }
}

TEST_P(OnAPhone, EveryButtonIsOnTheScreenAndLargeEnoughForAFinger) {
  // The edition that offers the self-limits.
  ProjectInfo::Instance()->isPublic = true;
  // Each way clicks from the lobby into its dialogs, and the buttons are looked at after every click.
  const QList<QStringList> ways = {
      {"LobbyMain/Dock/Shop", "ShopDlg/Panel/Limits"},
      {"LobbyMain/Dock/Shop", "ShopDlg/Panel/Receipts"},
      {"LobbyMain/Dock/Shop", "ShopDlg/Panel/FreeCoins"},
      {"LobbyMain/Dock/Charge"},
      {"LobbyMain/Dock/Outcome"},
      {"LobbyMain/Dock/PointChange"},
      {"LobbyMain/Dock/GiftTo"},
      {"LobbyMain/Dock/Receipt"},
      {"LobbyMain/Dock/GameLog"},
      {"LobbyMain/Dock/HallOfFame", "HallOfFameDlg/Panel/Tabs/3"},
      {"LobbyMain/Dock/MyChildren", "MyChildrenDlg.root/0/Button"},
      {"LobbyMain/Dock/Notice", "LobbyMain/Dialogs/Notice/Panel/Rect/Root/1/Button"},
      {"LobbyMain/Dock/Events"},
      {"LobbyMain/Dock/QnA", "QnAListDlg/Panel/ButtonWrite"},
      {"LobbyMain/Header/MyMessage", "MyMessageDlg.root/1"},
      {"LobbyMain/Header/Setup", "WindowSetup/Panel/Tabs/1"},
      {"LobbyMain/Header/Resolution"},
      {"WindowHoldem.root/0/Enter"},
      {"LobbyMain/Selector/Casino"},
      {"LobbyMain/Selector/SitAndGo", "WindowSitAndGo.root/0/Enter"},
      {"LobbyMain/Selector/Tournament", "WindowTournament.rootItem/0/Row",
       "WindowTournament.rootItem/0/Card/ButtonInfo"},
      {"LobbyMain/Selector/Matgo", "WindowMatgo.root/0/Enter"}};
  EXPECT_THAT(UntouchableButtons(), IsEmpty()) << "in the lobby";
  for (const QStringList& way : ways) {
    for (const QString& ref : way) {
      Click(ref);
      Step(1);
      EXPECT_THAT(UntouchableButtons(), IsEmpty()) << "after " << ref.toStdString();
    }
    // Questions are cleared away before the windows, by Cancel where there is one, so that none is
    // answered with a yes.
    while (Visible("GAlertBox/Panel"))
      Click(Visible("GAlertBox/Panel/Cancel") ? "GAlertBox/Panel/Cancel" : "GAlertBox/Panel/Close");
    // The window on top is the last one open.
    for (QList<SceneObject> exits;; Step(0.5)) {
      exits = Stage::Instance().Root().Descendants();
      exits.removeIf(
          [](const SceneObject& exit) { return exit.Name() != "ButtonExit" || !exit.IsActiveInHierarchy(); });
      if (exits.isEmpty()) break;
      driver->Click(exits.last());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, OnAPhone, testing::ValuesIn(kPhoneScreens),
                         testing::PrintToStringParamName());

}  // namespace
