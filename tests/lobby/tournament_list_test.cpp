/*
 * Follows a tournament through the lobby: its row in the list, the card that opens under the row,
 * registration, entry, and the side panel of blinds, prizes and ranking. Web pages supply the
 * list, the registration result and the ranking, while packets supply the live numbers and the
 * entry check, so the tests replace page replies and play packets in turn. A page reply must be
 * replaced before the click that reads it.
 */
#include "link/channels.h"
#include "lobby/tournament/window_tournament.h"
#include "server/server.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "support/lobby_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Greater than 32767, so a number squeezed into a signed 16-bit value would differ in the packets
// compared below.
constexpr int kSeq = 40000;
const QString kRow = "WindowTournament.rootItem/0/Row";
const QString kCard = "WindowTournament.rootItem/0/Card/";

// A paid tournament that is open for registration, but for `changes`.
QJsonObject Record(const QJsonObject& changes = {}) {
  QJsonObject record = QJsonDocument::fromJson(R"({
    "seq": 40000, "title": "Weekly", "apply_time": "2026-03-07 20:00:00", "finish_time": "2026-03-07 21:00:00",
    "game_time": "2026-03-07 21:05:00", "start_chip": "5000", "buy_in": 10000, "apply_count": 4, "reward": 0,
    "blind_level": 5, "account_rate": 10, "done": 0, "blindup_time": 5, "break_time": 8, "limited_users": 90,
    "holdem_type": 0, "closed": 0, "sit_counter": 6, "manual_reward": ""})")
                           .object();
  // Replaces a field or adds a new one, such as "free", which the record above lacks.
  for (const QString& key : changes.keys()) record.insert(key, changes[key]);
  return record;
}

// The records are keyed "0", "1" and so on, beside a "total" that matches their number.
QString ListOf(const QList<QJsonObject>& records) {
  QJsonObject list{{"total", records.size()}};
  for (int i = 0; i < records.size(); ++i) list.insert(QString::number(i), records[i]);
  return QJsonDocument(list).toJson();
}

class TournamentList : public LobbyTest {
 protected:
  void SetUp() override { EnterLobby(); }

  static WindowTournament& Window() { return *FindComponent<WindowTournament>(); }
  // The value is the text of the label's first child.
  QString Fact(const QString& path) const { return At(kCard + "Button/" + path).Child(0).Text(); }

  void Press(const QString& ref) {
    Click(ref);
    Step(0.3);
  }

  // Pressing the tab reads the page, so calling this again loads a fresh list.
  void OpenList(const QString& reply) {
    Server().pages.Replace("TournaReadList.aspx", reply);
    Press("LobbyMain/Selector/Tournament");
  }

  // The local server knows nothing of this tournament, so it is the test that offers both buttons.
  void OpenCard(const QJsonObject& changes = {}) {
    OpenList(ListOf({Record(changes)}));
    Press(kRow);
    Receive(WRITE_PT_HM_TOUR_INFO_ANS(kSeq, 4, 0, 1, 1, 0));
    Step(0.1);
    // Drops the packets sent while opening, so that a test sees only what its own steps cause.
    Sent();
  }

  // The apply button raises a question first; the request goes out after its OK.
  void Register() {
    Press(kCard + "ButtonApply");
    driver->Call("GAlertBox.PressOK");
    Step(0.3);
  }

  // Gives one line for each row with its cells split by '|', so an empty cell shows as "||".
  QStringList PanelLines() const {
    QStringList lines;
    for (const SceneObject& row : At("WindowTournaRight.root").Children()) {
      QStringList cells;
      for (const SceneObject& cell : row.Children()) cells.append(cell.Text());
      lines.append(cells.join('|'));
    }
    return lines;
  }
};

TEST_F(TournamentList, RegistersAndEntersOnTheLocalServer) {
  SceneMgr::Instance()->ChooseTable(HoldemType::Matgo);
  Press("LobbyMain/Selector/Tournament");
  EXPECT_TRUE(Visible(kRow + "/Cursor"));
  EXPECT_EQ(Text(kRow + "/Header/GameStatus"), "신청중");
  Press(kRow);
  EXPECT_FALSE(Visible(kCard + "ButtonEnter"));

  Register();
  EXPECT_EQ(TakeAlert(), "게임 신청을 성공적으로 마쳤습니다.");
  // 11,000 less than the 5,000,000 at the start.
  EXPECT_EQ(Text("LobbyMain.moneyText"), "4,989,000");
  EXPECT_EQ(Fact("2/TotalCount"), "1");
  EXPECT_TRUE(Visible(kCard + "Registered"));
  EXPECT_FALSE(Visible(kCard + "ButtonApply"));

  Click(kCard + "ButtonEnter");
  ASSERT_TRUE(StepUntil([] { return SceneMgr::Instance()->IsChanging(); }, 1));
  EXPECT_EQ(SceneMgr::Instance()->tableScene, "Holdem");
  EXPECT_TRUE(MyInfo::Instance()->tournaMent && MainSlot().tournaMent);
}

TEST_F(TournamentList, TheCardCopesWithOddRecords) {
  OpenCard();
  EXPECT_EQ(Fact("3/BlindLevel"), "5Lv 100 / 200 (20)");
  EXPECT_EQ(Fact("2/StartChip"), "5,000");
  // The break fills the end of an hour: break_time 8 leaves 60 - 8 = 52 minutes before it.
  EXPECT_EQ(Fact("3/BreakTime"), "52분후 8분휴식");

  OpenCard({{"blind_level", 0},
            {"holdem_type", 2},
            {"buy_in", 0},
            {"manual_reward", QString("100,").repeated(25)}});
  // The record's own prizes win over the 999999 sent here: 25 times 100 is 2500. Level 0 reads as
  // level 1, and holdem_type 2 shows a single amount in place of two blinds.
  Receive(WRITE_PT_HM_TOUR_INFO_ANS(kSeq, 7, 999999, 1, 0, 0));
  EXPECT_EQ(Fact("3/BlindLevel"), "1Lv 20 (0)");
  EXPECT_EQ(Fact("2/BuyIn"), "무료");
  EXPECT_EQ(Fact("3/TotalReward"), "2500");
}

TEST_F(TournamentList, AListThatIsNotValidOffersNothingAndAsksNothingMore) {
  // One bad record voids the whole list: the fourth reply holds a good record beside one with a
  // null title. The second reply promises two billion records and holds none.
  const QString replies[] = {"<html>", R"({"total": 2000000000})", ListOf({}),
                             ListOf({Record(), Record({{"title", QJsonValue()}})}),
                             ListOf({Record({{"seq", 1.5}})})};
  for (const QString& reply : replies) {
    Sent();
    OpenList(reply);
    // Called directly, as there is no row left to click.
    driver->Call("WindowTournament.PressDetail", {0});
    EXPECT_FALSE(Visible(kRow) || Visible(kCard)) << reply.toStdString();
    EXPECT_THAT(Sent(), IsEmpty());
  }
}

// Each prize is followed by a comma; a part that is not a whole number ends the list of its own record only.
TEST(TournamentPrizes, ADamagedPrizeListEndsBeforeTheDamage) {
  // An empty part adds nothing but does not end the list: "500,,100,oops,50," gives 500 + 100 and
  // stops at oops. In "500,300,100" the last number has no comma after it and is not counted,
  // which leaves 800.
  const std::pair<const char*, qint64> cases[] = {{"300,200,100,", 600},
                                                  {"", 0},
                                                  {"5,x,", 5},
                                                  {"x,5,", 0},
                                                  {"500,,100,oops,50,", 600},
                                                  {"100,2.5,30,", 100},
                                                  {"500,300,100", 800}};
  for (const auto& [prizes, total] : cases) {
    SCOPED_TRACE(prizes);
    TournaRoomBoard board;
    // The damaged record stands between two good ones, so the count of 3 shows that both
    // neighbours survive.
    ASSERT_TRUE(board.SetRoomData(ListOf({Record(), Record({{"manual_reward", prizes}}), Record()})));
    ASSERT_EQ(board.GetTournaCount(), 3);
    EXPECT_EQ(board.GetTournaInfo(1)->totalReward, total);
  }
}

TEST_F(TournamentList, OneDamagedPrizeListHidesOnlyItsOwnPrizes) {
  OpenList(ListOf({Record({{"seq", 1}}), Record({{"seq", 2}, {"manual_reward", "500,,70,x,100,"}}),
                   Record({{"seq", 3}})}));
  for (int row = 0; row < 3; ++row)
    EXPECT_TRUE(Visible(QString("WindowTournament.rootItem/%1/Row").arg(row)));
  Press("WindowTournament.rootItem/1/Row");
  EXPECT_EQ(At("WindowTournament.rootItem/1/Card/Button/3/TotalReward").Child(0).Text(), "570");
  Press("WindowTournament.rootItem/1/Card/ButtonInfo");
  Press("WindowTournaRight/ButtonReward");
  // The empty second part still takes second place, so 70 belongs to place 3. The 100 after the x
  // is lost here as it is in the total of 570.
  EXPECT_THAT(PanelLines(), ElementsAre("1|500", "3|70"));
}

TEST_F(TournamentList, OnlyTheOpenCardOfTheCurrentTournamentIsRefreshed) {
  OpenCard();
  Step(4.5);
  EXPECT_THAT(SentWithId(PT_HM_TOUR_INFO_REQ), IsEmpty());
  // Until the server names this tournament as the current one, the open card asks for nothing;
  // afterwards it asks twice in 8 seconds.
  Receive(WRITE_PT_HM_TOUR_CURRENTSEQ_ANS(kSeq));
  Step(8);
  EXPECT_EQ(SentWithId(PT_HM_TOUR_INFO_REQ).size(), 2);
  // A second click on the row closes the card, and the requests end with it.
  Click(kRow);
  Step(4.5);
  EXPECT_THAT(SentWithId(PT_HM_TOUR_INFO_REQ), IsEmpty());
}

TEST_F(TournamentList, TheFeeWithItsSurchargeIsCheckedUnlessEntryIsFree) {
  // The fee of 10,000 plus account_rate, 10 percent, makes 11,000: one less is refused. Free entry
  // asks for nothing, even with no money at all.
  const std::tuple<int, double, bool> cases[] = {{0, 10999, false}, {0, 11000, true}, {1, 0, true}};
  for (const auto& [free, money, asks] : cases) {
    OpenCard({{"free", free}});
    MainSlot().money = money;
    Press(kCard + "ButtonApply");
    EXPECT_EQ(TakeAlert(), asks ? "신청하시면 취소가 불가능합니다.\n그래도 신청하시겠습니까?"
                                : "보유금이 적어 참가할 수 없습니다.");
  }
}

TEST_F(TournamentList, ARefusedOrFailedRegistrationMayBeTriedAgain) {
  OpenCard();
  const std::pair<server::PageReply, QString> cases[] = {{"0", "이미 신청했거나 마감된 경기입니다."},
                                                         {"-11", "신청시간이 아닙니다."},
                                                         {server::PageReply::Error(500), "HTTP error 500"},
                                                         {"10,5", ""},
                                                         {"-2", "최대인원을 초과했습니다."}};
  // Each round presses the same apply button again, so it also proves that the failure before it
  // left the button usable.
  for (const auto& [reply, alert] : cases) {
    Server().pages.Replace("TournaRegister.aspx", reply);
    Register();
    EXPECT_EQ(TakeAlert(), alert);
  }
  // The apply packet may follow only a successful page reply, and no failure may touch the money.
  EXPECT_THAT(SentWithId(PT_HM_TOUR_REQ_APPLY), IsEmpty());
  EXPECT_EQ(MainSlot().money, 5'000'000);
}

TEST_F(TournamentList, ARegistrationWithoutTheMoneyStandsAndKeepsItsWholeNumber) {
  OpenCard({{"holdem_type", 1}});
  Server().pages.Replace("TournaRegister.aspx", "1");
  // Changed on the server's account, not in the client, so the 777 shown at the end must have been
  // read again after registering.
  Server().accounts.FindById("demo")->money = 777;
  Register();
  EXPECT_EQ(TakeAlert(), "게임 신청을 성공적으로 마쳤습니다.");
  // Order matters here, and any further packet would fail the test.
  EXPECT_THAT(
      Sent(),
      ElementsAre(WRITE_PT_DB_USER_READ_MONEY_IMEDIATLY(0, 0), WRITE_PT_HM_TOUR_REQ_APPLY(kSeq, "데모", 1),
                  WRITE_PT_HM_TOUR_GAMING_CHECK(kSeq, 0, 1), WRITE_PT_HM_TOUR_INFO_REQ(kSeq)));
  EXPECT_EQ(Text("LobbyMain.moneyText"), "777");
}

TEST_F(TournamentList, AnEntryThatLeadsToNoSeatLeavesNothingBehind) {
  OpenCard();
  Press(kCard + "ButtonEnter");
  EXPECT_EQ(TakeAlert(), "신청 가능한 게임이 없습니다.");
  // While press is set an entry is under way; each way out of it has to clear the flag, or the
  // attempt would linger.
  EXPECT_FALSE(Window().press);

  Receive(WRITE_PT_HM_TOUR_GAMING_CHECK(-8, 0, 0));
  EXPECT_TRUE(Visible("WindowTournament.textInfo"));
  EXPECT_EQ(TakeAlert(), "");

  // Allowed in, and then not on the list after all.
  Window().PressOpen();
  // Handed straight to the window, so that tournaMent can be seen set before the next frames bring
  // the refusal that clears it.
  Window().ReadPacketUpdate(Packet(WRITE_PT_HM_TOUR_GAMING_CHECK(2, 1, 0)), 0);
  EXPECT_TRUE(MyInfo::Instance()->tournaMent);
  Step(0.3);
  EXPECT_EQ(TakeAlert(), "신청서에 없습니다. 관리자에게 문의하세요");
  EXPECT_FALSE(MyInfo::Instance()->tournaMent);

  Window().PressOpen();
  Window().WindowClose();
  EXPECT_FALSE(Window().press);
}

TEST_F(TournamentList, ThePanelTellsOfTheChosenTournament) {
  OpenCard({{"blind_level", 47}, {"holdem_type", 2}});
  Receive(WRITE_PT_HM_TOUR_INFO_ANS(kSeq, 30, 1'000'000, 1, 0, 0));
  Press(kCard + "ButtonInfo");
  // Level 48 is the last one, so a tournament at level 47 has two lines left. The empty cell
  // belongs to holdem_type 2, which has one amount where the others have two blinds.
  EXPECT_THAT(PanelLines(), ElementsAre("LV47|350,000||70,000", "LV48|400,000||80,000"));
  Press("WindowTournaRight/ButtonReward");
  // 30 entrants share 1,000,000 by the payout table, and the five prizes add up to the whole sum.
  EXPECT_THAT(PanelLines(), ElementsAre("1|400,000", "2|270,000", "3|150,000", "4|100,000", "5|80,000"));
  driver->Call("WindowTournaRight.MakeRewardWindow", {100, 1000, ""});
  // Neighbouring places with the same prize share one line, and the 18 is what each of them gets.
  EXPECT_EQ(PanelLines().last(), "16~18|18");

  OpenCard({{"manual_reward", "5000,,100,7"}});
  Press(kCard + "ButtonInfo");
  EXPECT_EQ(PanelLines().first(), "LV5|100|200|20");
  Press("WindowTournaRight/ButtonReward");
  EXPECT_THAT(PanelLines(), ElementsAre("1|5,000", "3|100"));
}

TEST_F(TournamentList, AFinishedTournamentShowsItsRankingButNeverOverTheBlindTab) {
  Server().pages.Replace("TournaTabInfo.aspx", "1,500,Ann#2,300,Bo#broken#4,0,Di#");
  OpenCard({{"done", 1}, {"closed", 1}});
  EXPECT_EQ(Text(kRow + "/Header/GameStatus"), "게임종료");
  Press(kCard + "ButtonInfo");
  // Records end with '#' and hold place, prize and name. Neither the broken record nor the one
  // with a prize of 0 gets a line.
  EXPECT_THAT(PanelLines(), ElementsAre("1|Ann 500", "2|Bo 300"));

  // No frame passes between the two presses, so a reply to the first can come only after the blind
  // tab was chosen and must not replace its lines.
  driver->Call("WindowTournaRight.PressReward");
  driver->Call("WindowTournaRight.PressBlind");
  Step(0.5);
  // Levels 5 to 48 make 44 lines.
  EXPECT_THAT(PanelLines(), testing::AllOf(testing::SizeIs(44), testing::Contains("LV5|100|200|20")));
}

}  // namespace
