/*
 * Checks the menu of the table: the room's title, leaving, topping up, sound and chat. Most tests
 * run on a scripted table, where Receive plays the server's part and Sent returns what the client
 * has sent since it was last asked, so each expectation covers only the steps just before it. Room
 * and user are shared objects reached through MainSlot and MyInfo, which the tests change directly
 * to set up a case. The last test plays against the real in-process server and follows the user's
 * money through a top-up and back to the lobby.
 */
#include "holdem/menu/add_chips.h"
#include "holdem/menu/main_menu.h"
#include "holdem/menu/room_title.h"
#include "platform/audio.h"
#include "scripted_table.h"
#include "server/server.h"
#include "shell/state/project_info.h"
#include "support/holdem_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class MenuTest : public ScriptedTable {
 protected:
  static QString Button(const QString& name) { return "MainMenu/SubMenus/Right/" + name; }

  // Opens the menu only if the wanted button is hidden, so calls may follow each other whether the
  // menu was left open or closed.
  void Choose(const QString& button) {
    if (!Visible(Button(button))) Click("MainMenu/ButtonMenu");
    Click(Button(button));
  }

  // The server knows nothing of this table, so the test itself answers the money query that the
  // button sends. `money` is the wallet and `stack` the chips already on the table.
  void OpenTopUp(double money, double stack) {
    Choose("ButtonAddMoney");
    Step(0.3);
    Receive(WRITE_PT_DB_USER_READ_MONEY("demo", money, stack, 0));
  }

  // Sets the slider directly and runs one frame, after which the text shows the amount as rounded
  // and limited by the dialog.
  QString AmountAt(double value) {
    At("AddChips.sliderCtrl").Set("value", value);
    driver->StepFrame();
    return Text("AddChips.betText");
  }
};

TEST_F(MenuTest, TheTitleNamesTheRoomAndItsStakes) {
  SignIn();
  // The name contains what QString::arg would take for a placeholder, so it shows that the stakes
  // are not filled into the room's name.
  MyInfo::Instance()->roomName = "Lounge %2";
  GameSlot& room = MainSlot();
  room.sBlind = 1000;
  // Blinds are shown as small/big, at short deck as the one amount, and an ante follows after a
  // dash. Matgo leaves the ante out, and its numbers fit roomNum modulo 200 plus one: 198 gives
  // 199, and 250 gives 51.
  const std::tuple<HoldemType, int, int, QString> cases[] = {
      {HoldemType::Omaha, 0, 0, "Lounge %2 (1,000/2,000)"},
      {HoldemType::Normal, 5, 0, "Lounge %2 (1,000/2,000-5)"},
      {HoldemType::ShortDeck, 0, 0, "Lounge %2 (1,000)"},
      {HoldemType::ShortDeck, 5, 0, "Lounge %2 (1,000-5)"},
      {HoldemType::Matgo, 0, 198, "맞고-199 점당1,000"},
      {HoldemType::Matgo, 5, 250, "맞고-51 점당1,000"},
  };
  for (const auto& [game, ante, number, title] : cases) {
    std::tie(room.holdemType, room.enti, room.roomNum) = std::tie(game, ante, number);
    EXPECT_EQ(RoomTitle(room), title);
  }

  ProjectInfo::Instance()->isPublic = true;
  OpenTable([](GameSlot& table) { table.holdemType = static_cast<HoldemType>(2); });
  EXPECT_EQ(Text("MainMenu/RoomInfo/Text"), "6Plus");
  // `room` refers to the same main slot that OpenTable has just filled, so this reads the type as
  // the opened table left it.
  EXPECT_EQ(room.holdemType, HoldemType::ShortDeck);
}

TEST_F(MenuTest, LeavingIsReservedTakenBackAndOrderedByTheServer) {
  OpenTable();
  // As after too many time-outs: the button must know, or it could not take this back.
  driver->Call("MainMenu.PressExit", {true});
  Receive(WRITE_PT_ROOMS_HOLD_ANS(1));
  EXPECT_EQ(Text(Button("ButtonExit/Text")), "나가기 취소");
  Choose("ButtonExit");
  // The last argument tells the two apart: 1 reserves the exit, 0 takes it back.
  EXPECT_THAT(Sent(), ElementsAre(WRITE_PT_EXIT_PLAYER_NOTIFY(kOwnSeat, 1),
                                  WRITE_PT_EXIT_PLAYER_NOTIFY(kOwnSeat, 0)));

  // Only seats 0 to 5 exist here. -1, 6 and 300 must mark nobody, so in the end ann's seat alone
  // carries both marks.
  for (const int slot : {kAnnsSeat, -1, 6, 300}) {
    Receive(WRITE_PT_EXIT_PLAYER_NOTIFY(slot, 1));
    Receive(WRITE_PT_HM_GAME_AWAY(slot, 1));
  }
  for (const PlayerCtrl* seat : FindComponents<PlayerCtrl>()) {
    EXPECT_EQ(seat->exitMark.IsActive(), seat->GetUserName() == "ann");
    EXPECT_EQ(seat->awayPanel.IsActive(), seat->GetUserName() == "ann");
  }

  QList<int> leftOn;
  // Of these results the user's own seat, 12 (the own seat plus ten) and -10 lead out of the room;
  // ann's seat, -1 and -20 do not. The callback is set anew each round because it captures that
  // round's slot by reference.
  for (const int slot : {-20, -10, -1, kOwnSeat, kAnnsSeat, 12}) {
    FindComponent<MainMenu>()->roomOutCallBack = [&] { leftOn.append(slot); };
    Receive(WRITE_PT_EXIT_PLAYER_RESULT(slot));
  }
  EXPECT_THAT(leftOn, ElementsAre(-10, kOwnSeat, 12));
}

TEST_F(MenuTest, WhoMayAskToLeaveAndForWhichSeat) {
  // The operator's notice carries -1 although OpenTable has set slot 2. A user between seats has
  // slot -1 and is announced by preSlot, here 4.
  const std::tuple<const char*, std::function<void(GameSlot&)>, QStringList> cases[] = {
      {"a tournament player", [](GameSlot& room) { room.tournaMent = true; }, {}},
      {"a tournament's operator",
       [](GameSlot& room) { room.tournaMent = room.tournaMgr = true; },
       {WRITE_PT_EXIT_PLAYER_NOTIFY(-1, 1)}},
      {"a user between seats",
       [](GameSlot& room) { std::tie(room.slot, room.preSlot) = std::tuple(-1, 4); },
       {WRITE_PT_EXIT_PLAYER_NOTIFY(4, 1)}},
  };
  for (const auto& [who, arrange, sent] : cases) {
    SCOPED_TRACE(who);
    OpenTable(arrange);
    Choose("ButtonExit");
    QStringList notices;
    for (const Packet& notice : SentWithId(PT_EXIT_PLAYER_NOTIFY)) notices.append(notice.Source());
    EXPECT_EQ(notices, sent);
  }
}

TEST_F(MenuTest, ASitAndGoTitleTakesTheTournamentsNote) {
  for (const int sitAndGo : {1, 2}) {
    OpenTable([&](GameSlot& room) { room.sitAndGo = sitAndGo; });
    EXPECT_EQ(Text("MainMenu/RoomInfo/Text"), "S&G");
    EXPECT_FALSE(At(Button("ButtonAddMoney")).IsActive());
    Receive(WRITE_PT_HM_TOUR_MSG_INFO(0, "Lv2 100/200", 0));
    // Only a sitAndGo of 1 appends the note; with 2 the message leaves the title as it was.
    EXPECT_EQ(Text("MainMenu/RoomInfo/Text"), sitAndGo == 1 ? "S&G Lv2 100/200" : "S&G");
  }
}

TEST_F(MenuTest, SoundAndChatStayOffAtTheNextTable) {
  OpenTable();
  Click("ChatCtrl/ChatRoot/Switch");
  Choose("ButtonSound");
  // Turns the volume up behind the menu's back, so that the 0 found at the next table can only
  // come from the setting being applied again.
  Audio::SetVolume(1);

  OpenTable();
  EXPECT_EQ(Audio::Volume(), 0);
  EXPECT_EQ(Text("ChatCtrl.chatButtonText"), "채팅켜기");
  Receive(WRITE_PT_GAME_CHAT_ROOM(kAnnsSeat, "hello"));
  EXPECT_FALSE(Shows("hello"));
  Choose("ButtonSound");
  EXPECT_EQ(Audio::Volume(), 1);
}

// The room allows 40,000 to 200,000. A wallet of 30,000 is below the minimum; a stack of 199,600
// leaves only 400 of room, too little to add; 9e9 lies beyond a 32-bit integer and still has to
// give the same alert.
TEST_F(MenuTest, TheTopUpKeepsToItsLimits) {
  OpenTable([](GameSlot& room) { room.ready = true; });
  OpenTopUp(30'000, 0);
  EXPECT_EQ(TakeAlert(), "보유 머니가 최소 바이인 금액보다 낮습니다.");
  OpenTopUp(100'000, 199'600);
  EXPECT_EQ(TakeAlert(), "보유 머니가 최대 바이인 금액보다 높습니다.");
  OpenTopUp(100'000, 9e9);
  EXPECT_EQ(TakeAlert(), "보유 머니가 최대 바이인 금액보다 높습니다.");

  OpenTopUp(9e9, 169'300);
  // The amounts fit steps of 1,000: 999 falls to 0, which disables OK, and 12,345 to 12,000. The
  // upper end is 200,000 - 169,300 = 30,700 and comes out as 30,500, whatever the wallet would
  // allow.
  EXPECT_EQ(AmountAt(999), "0");
  EXPECT_FALSE(At("AddChips.okButton").IsInteractable());
  EXPECT_EQ(AmountAt(1e9), "30,500");
  EXPECT_EQ(AmountAt(12'345), "12,000");
  driver->Scroll(At("AddChips.sliderCtrl"), 1);
  Step(0.05);
  EXPECT_EQ(Text("AddChips.betText"), "13,000");

  // In steps of 1,000 the 40,900 would become 40,000 and fall below the minimum, so the minimum
  // itself is shown.
  MainSlot().minValue = 40'500;
  Receive(WRITE_PT_DB_USER_READ_MONEY("demo", 100'000, 0, 0));
  EXPECT_EQ(AmountAt(40'900), "40,500");
}

TEST_F(MenuTest, ATopUpIsRequestedOnceAHand) {
  OpenTable();
  Choose("ButtonAddMoney");
  EXPECT_EQ(TakeAlert(), "게임 중에만 사용할 수 있습니다.");

  // Without `ready` the request has just been refused, and nothing was sent for it. Max then
  // offers 200,000 - 150,000 = 50,000.
  MainSlot().ready = true;
  OpenTopUp(1'000'000, 150'000);
  Click("AddChips/Panel/Max");
  Click("AddChips.okButton");
  EXPECT_THAT(Sent(),
              ElementsAre(WRITE_PT_USER_ADD_ROOM_MONEY_REQ(0, 0, 0), WRITE_PT_USER_ADD_ROOM_MONEY(50'000)));
  EXPECT_THAT(TakeAlert().toStdString(), StartsWith("머니 추가를 신청했습니다."));
  Choose("ButtonAddMoney");
  EXPECT_EQ(TakeAlert(), "이미 신청했습니다.");
  // A pending top-up and a seat reservation exclude each other. Here the top-up came first; after
  // the reset, which forgets it, the reservation does.
  driver->Call("PlayerCtrl.PressSitReserved");
  EXPECT_EQ(TakeAlert(), "머니추가 중에는 자리이동 불가.");

  Receive(WRITE_PT_GAME_RESET(0));
  MainSlot().ready = true;
  driver->Call("PlayerCtrl.PressSitReserved");
  Choose("ButtonAddMoney");
  EXPECT_EQ(TakeAlert(), "자리이동 중 머니 추가 불가.");
}

TEST_F(MenuTest, LinesPhrasesAndEmoticonsAreSentFromTheUsersSeat) {
  OpenTable();
  driver->Key("Return");
  Step(0.05);
  EXPECT_THAT(Sent(), IsEmpty());

  Type("ChatCtrl.chatFieldNormal", "gg");
  driver->Key("Return");
  Step(0.05);
  // An on-screen keyboard's last key counts as Return too.
  Type("ChatCtrl.chatFieldNormal", "wp");
  driver->Call("ChatCtrl.InputValueChanged");
  driver->Key("Return");
  Step(0.3);
  Click("ChatCtrl/ChatRoot/Entry/Phrases");
  Click("ChatBox.root/1");
  Click("ChatCtrl/ChatRoot/Entry/Emoji");
  Click("EmojiCtrl.emojiRoot/13");
  // The whole list is compared in order, so "wp" must have gone out once although both the field's
  // change and the Return key asked for it.
  EXPECT_THAT(Sent(),
              ElementsAre(WRITE_PT_GAME_CHAT_ROOM(kOwnSeat, "gg"), WRITE_PT_GAME_CHAT_ROOM(kOwnSeat, "wp"),
                          WRITE_PT_GAME_CHAT_ROOM(kOwnSeat, "행운을 빌어요"),
                          WRITE_PT_GAME_EMOJI_ROOM(kOwnSeat, 13)));
  EXPECT_FALSE(Visible("EmojiCtrl.emojiRoot"));
}

using MenuAtALiveTable = HoldemTest;

TEST_F(MenuAtALiveTable, TheUserChatsTopsUpAndLeavesWithWhatIsTheirs) {
  constexpr int kLounge = 200;
  EnterRoom(kLounge);
  TakeSeat();
  // A reference into the server's accounts, so later reads of account.money see the current
  // balance, while `wallet` below keeps the old one.
  const server::Account& account = *Server().accounts.FindById("demo");
  const auto isAsked = [] { return Panel().action; };
  // The blinds make room below the largest buy-in.
  while (StepUntil(isAsked, 120) && Panel().raiseInfo.user_money >= MainSlot().maxValue) Panel().PressFold();

  Type("ChatCtrl.chatFieldNormal", "<b>hi</b>");
  Click("ChatCtrl/ChatRoot/Entry/Send");
  Step(0.5);
  EXPECT_EQ(Text("ChatCtrl.chatFieldNormal"), "");
  // The tags must appear as typed and not be taken for markup.
  EXPECT_TRUE(Shows("<b>hi</b>"));

  const double wallet = account.money;
  Click("MainMenu/ButtonMenu");
  Click("MainMenu/SubMenus/Right/ButtonAddMoney");
  Step(0.5);
  Click("AddChips/Panel/Max");
  Click("AddChips.okButton");
  TakeAlert();
  // The hand is ended by a fold, and the balance is looked at when the user is next asked, by
  // which time the added money must have left the wallet.
  Panel().PressFold();
  ASSERT_TRUE(StepUntil(isAsked, 120));
  EXPECT_LT(account.money, wallet);

  // Read while the user is asked, and the answer is a fold, so nothing more is staked before
  // leaving. Wallet and table chips together must therefore turn up in the lobby.
  const double total = account.money + Panel().raiseInfo.user_money;
  Click("MainMenu/ButtonMenu");
  Click("MainMenu/SubMenus/Right/ButtonExit");
  Step(0.5);
  EXPECT_TRUE(Shows("나가기 취소"));
  Panel().PressFold();
  ASSERT_TRUE(StepUntil([] { return Scene() == kLobbyScene; }, 5));
  Step(1.5);
  EXPECT_TRUE(Shows(MyInfo::GetMoneyString(total)));
}

}  // namespace
