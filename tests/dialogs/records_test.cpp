/*
 * Opens the hand history, receipts and rankings dialogs on replies written out in the tests, and
 * checks the rows, card sprites and colours that result. A test puts its reply in place of a
 * back-end page before the click that reads it, and the order matters where one page serves both a
 * list and its details. TakeCalls removes the requests it returns, so each check sees only those
 * made since the last one for that page. The conversion of card texts is checked on its own,
 * without a scene.
 */
#include "dialogs/records/hand_report.h"
#include "list_dialog_test.h"
#include "platform/color_marks.h"
#include "platform/settings.h"
#include "shell/state/project_info.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class HandHistoryTest : public ListDialogTest {
 protected:
  static QString Section(const QString& name) { return "GameLogDlg/View/" + name + "/Content"; }

  // Goes through the list as a user would: it closes a view left open, loads a list of one hand
  // numbered 7, and only then swaps in the report, which the press on row 7 asks for from the same
  // page.
  void ShowHand(const server::PageReply& report) {
    Call("GameLogDlg.ViewWindowClose");
    Reply("GameIDLog.aspx", "7,today,1,2,1,W,pair^");
    Call("LobbyMain.PressGameLogDlg");
    Reply("GameIDLog.aspx", report);
    Press("GameLogDlg.root/7");
  }

  // The cards that a row shows, by number; "x" for a back.
  static QString Cards(const SceneObject& row) {
    QStringList cards;
    for (const SceneObject& place : row.Children()) {
      // Only active children whose names start with "c" count as places for cards, so texts and
      // images in the same row are passed over.
      if (!place.Name().startsWith('c') || !place.IsActive()) continue;
      cards.append(Driver::SpriteName(place.GetSprite()).replace("CardBack/0", "x").remove("Cards1/"));
    }
    return cards.join(' ');
  }

  QStringList Hands() const {
    QStringList hands;
    for (const SceneObject& row : Rows(Section("Hands"))) hands.append(Cards(row));
    return hands;
  }

  // The hole-card records that the text view shows.
  QStringList HoleCardText() {
    Press("GameLogDlg/View/ButtonText");
    const QString text = Text("GameLogDlg.popupText");
    Press("GameLogDlg/View/TextPopup/Window/ButtonExit");
    // Counted from 0, part 5 holds the hole cards, after the number, time, stakes, pot and
    // players. The popup separates its records with spaces.
    return text.section('#', 5, 5).split(' ', Qt::SkipEmptyParts);
  }
};

// The report has three players and four card records; the fourth, 44 and 45, belongs to nobody and
// must add no row.
TEST_F(HandHistoryTest, TheViewShowsEachStreetAndHidesMuckedCards) {
  const QString report =
      "7#time#stakes#pot^%1^#데모,1000^a,2000^b,3000^#-,5,18,0,0^-,1,2,0,0^-,0,13,26,39^-,44,45,0,0^#"
      "데모,SB,10^a,fold,0^b,Fold,0^#7,8,9#b,check-raise,1500^데모,fold,0^#10,##11##"
      "b, W ,0,1500,pair^데모,L,0,-10,^#";
  ShowHand(report.arg("showdown"));

  EXPECT_THAT(TakeCalls("GameIDLog.aspx"), ElementsAre("user_id=데모", "game_id=7"));
  // The zeros at the end of "-,5,18,0,0" add no cards, yet the 0 that begins b's four cards is
  // one. The second row is two backs because a folded.
  EXPECT_THAT(Hands(), ElementsAre("5 18", "x x", "0 13 26 39"));
  EXPECT_THAT(HoleCardText(), ElementsAre("-,5,18,0,0", "-,0,13,26,39"));
  EXPECT_THAT(Column(Section("PreFlop"), "TextBet"), ElementsAre("SB", "fold", "Fold"));
  EXPECT_EQ(Cards(At(Section("Flop") + "/0")), "7 8 9");
  EXPECT_EQ(Text(Section("Flop") + "/1/TextMoney"), "1,500");
  EXPECT_EQ(At(Section("Flop") + "/1/Image").Color(), Qt::red);
  EXPECT_EQ(Cards(At(Section("Turn") + "/0")), "10");
  // The report does name a river card, 11, but its turn has no bets, and the river column is
  // expected to stay empty.
  EXPECT_THAT(Rows(Section("River")), IsEmpty());
  // The reply has " W " with spaces around it, and it must still count as a win.
  EXPECT_EQ(At(Section("Result") + "/0/Image").Color(), Qt::blue);
  EXPECT_EQ(At(Section("Result") + "/1/Image").Color(), Qt::red);

  // With "die" in place of "showdown" the winner's four cards are hidden too, in the rows and in
  // the text, which leaves only the user's own.
  ShowHand(report.arg("die"));
  EXPECT_THAT(Hands(), ElementsAre("5 18", "x x", "x x x x"));
  EXPECT_THAT(HoleCardText(), ElementsAre("-,5,18,0,0"));
  // No setting may open folded cards: the name is not an accepted option, so loading it throws.
  EXPECT_THROW(Settings::Load(CommandLine({"--set", "GameLogDlg.foldOpen=true"}, Settings::Options())),
               SettingsError);
}

TEST_F(HandHistoryTest, ABrokenReportShowsWhatCanBeRead) {
  ShowHand("♥A<color=blue>♠2</color><b>$@###^#a,much^b,5^c,6^#-,52,3,0,0^-,4^#a^b,call,?^#x,9,99#");

  // Card numbers run from 0 to 51, so 52 shows as a back, and so does the second card that b's
  // record lacks. The player c has no card record and gets no row.
  EXPECT_THAT(Hands(), ElementsAre("x 3", "4 x"));
  // The amount "much" is no number and shows as "-".
  EXPECT_THAT(Column(Section("Hands"), "TextMoney"), ElementsAre("-", "5"));
  EXPECT_THAT(Column(Section("PreFlop"), "TextBet"), ElementsAre("", "call"));
  // Of "x", 9 and 99 only 9 is a card; on the board the other two are left out instead of shown as
  // backs.
  EXPECT_EQ(Cards(At(Section("Flop") + "/0")), "9");

  Press("GameLogDlg/View/ButtonText");
  const QString styled = ColorMarks::toStyledText(Text("GameLogDlg.popupText"));
  EXPECT_TRUE(styled.startsWith(R"(<font color="#ffff0000">♥</font>A&lt;)")) << styled.toStdString();
  // The two are the opening and closing font tags around the heart. All the markup that came with
  // the reply has been escaped.
  EXPECT_EQ(styled.count('<'), 2);
  Press("GameLogDlg/View/TextPopup/Window/ButtonExit");

  ShowHand(server::PageReply::Error(500));
  // A failed call leaves the two rows of the hand shown before, while the "-1" that follows clears
  // them.
  EXPECT_THAT(Hands(), SizeIs(2));
  ShowHand("-1");
  EXPECT_THAT(Hands(), IsEmpty());
}

TEST(HandReport, ConvertsCardTexts) {
  // The result has four places, with -1 for those unused. Clubs start at 0, hearts at 13, diamonds
  // at 26 and spades at 39, and the ace comes first, so ♠A is 39 + 0 and ♥10 is 13 + 9 = 22.
  EXPECT_THAT(HandReport::ConvCard("♠A♥10"), ElementsAre(39, 22, -1, -1));
  // Spaces and commas between cards are skipped, and the fifth card, ♠3, is dropped.
  EXPECT_THAT(HandReport::ConvCard("♣2 ♣♥K ◆J,♠Q♠3♠"), ElementsAre(1, 25, 36, 50));
}

using ReceiptsTest = ListDialogTest;

// What the user paid the store, which the public edition's money text, in units of ten thousand, would
// misread.
TEST_F(ReceiptsTest, AmountIsAPriceInEitherEdition) {
  Reply("MyReceiptLogs.aspx",
        "01-02^구매^15,000,000 골드^110000#01-03^구매^100,000 골드^1100#01-04^구매^?^-#");
  for (const bool isPublic : {false, true}) {
    ProjectInfo::Instance()->isPublic = isPublic;
    Call("LobbyMain.PressReceipt");
    EXPECT_THAT(Column("MyReceiptDlg.root", "Amount"), ElementsAre("₩ 110,000", "₩ 1,100", "-")) << isPublic;
    Call("MyReceiptDlg.WindowClose");
  }
}

using RankingsTest = ListDialogTest;

TEST_F(RankingsTest, TabsAndPagesAskForTheirLists) {
  const QString page = "TournaHallOfFame.aspx";
  QString records;
  for (int rank = 1; rank <= 25; ++rank) records += QString("%1,1000,p%1:").arg(rank);
  Reply(page, records + "#1_3");
  Press("LobbyMain/Dock/HallOfFame");
  Press("HallOfFameDlg.tabButton/2");
  Press("HallOfFameDlg.pager/2");
  // Pager button 2 asks for page 3, as buttons count from 0 and pages from 1. The winners' request
  // carries no username, unlike that of tab 2.
  EXPECT_THAT(TakeCalls(page),
              ElementsAre("page=1&what=0", "page=1&username=데모&what=2", "page=3&username=데모&what=2"));
  EXPECT_TRUE(Visible("HallOfFameDlg.tWinsRoot/Rect/Root/1/Silver"));

  Press("HallOfFameDlg.tabButton/3");
  const QDate today = Clock::LocalTime().date();
  EXPECT_THAT(
      TakeCalls(page),
      ElementsAre(QString("month=%1&page=0&username=&what=3&year=%2").arg(today.month()).arg(today.year())));
  Press("HallOfFameDlg.monthPager/2");
  // The month list shows 11 rows a page, so its third page starts after 22 of the 25 records and
  // holds the last three.
  EXPECT_THAT(Column("HallOfFameDlg.monthRoot/Rect/Root", "Text_Name"), ElementsAre("p23", "p24", "p25"));

  Press("HallOfFameDlg.monthPage/DropdownYear");
  Press("HallOfFameDlg.monthPage/DropdownYear/List/0");
  Press("HallOfFameDlg.monthPage/ButtonFind");
  // The year is the last key in the request, so the end of the text is enough to show that list
  // entry 0 chose last year.
  EXPECT_TRUE(TakeCalls(page).last().endsWith(QString::number(today.year() - 1)));

  // Opened again, the dialog shows the winners, and reads them only when another list was left behind.
  for (const QStringList& calls : {QStringList{"page=3&what=0"}, QStringList{}}) {
    // The first reopening comes from the month tab, so the winners are read again, at the page
    // number 3 asked for earlier. The second finds the winners still loaded.
    Call("HallOfFameDlg.WindowClose");
    Press("LobbyMain/Dock/HallOfFame");
    EXPECT_EQ(TakeCalls(page), calls);
    EXPECT_TRUE(Visible("HallOfFameDlg.winnerRoot"));
    EXPECT_FALSE(Visible("HallOfFameDlg.monthRoot") || Visible("HallOfFameDlg.monthPage"));
  }
}

TEST_F(RankingsTest, AWinnerOpensTheRankingOfThatTournament) {
  Reply("TournaHallOfFame.aspx", "57,a,45000:#");
  Reply("TournaTabInfo.aspx", "1,45000,a# 2,27000,b#4,0,c#");
  Press("LobbyMain/Dock/HallOfFame");
  Press("HallOfFameDlg.tabButton/0");
  Press("HallOfFameDlg.winnerRoot/Rect/Root/0/Button");

  EXPECT_THAT(TakeCalls("TournaTabInfo.aspx"), ElementsAre("seq=57"));
  EXPECT_THAT(Column("TourRankingDlg.root", "TextMoey"), ElementsAre("45,000", "27,000", "0"));
  EXPECT_TRUE(Visible("TourRankingDlg.root/1/Silver"));
  // Medals follow the rank in the record and not the row: the third row has rank 4. The space
  // before the 2 in the reply does not cost the second row its silver.
  EXPECT_FALSE(Visible("TourRankingDlg.root/2/Bronze"));

  // Calls the driver directly so that no time passes before the close, and the reply comes when
  // the dialog is already shut.
  driver->Call("TourRankingDlg.WindowOpen", {"58"});
  Call("TourRankingDlg.PressClose");
  EXPECT_THAT(Rows("TourRankingDlg.root"), IsEmpty()) << "a reply after closing";
}

TEST_F(RankingsTest, ReferredPlayersMoneyIsReadOneAtATime) {
  const QString page = "MyChildrenInfo.aspx";
  Press("LobbyMain/Dock/MyChildren");
  EXPECT_THAT(Column("MyChildrenDlg.root", "TextName"), ElementsAre("테스터1", "테스터2", "테스터3"));

  Reply(page, server::PageReply::Error(500));
  Press("MyChildrenDlg.root/2/Button");
  EXPECT_NE(TakeAlert(), "");
  Reply(page, "-1");
  Press("MyChildrenDlg.root/2/Button");

  Server().pages.Restore(page);
  // Emitting the signal leaves no time between the rows, so the first request is still open when
  // the others are pressed. Only the first row gets its money; the third keeps the "-" of its
  // earlier failure.
  for (const SceneObject& row : Rows("MyChildrenDlg.root"))
    QMetaObject::invokeMethod(row["Button"].Raw(), "clicked");
  Step(0.2);
  EXPECT_THAT(Column("MyChildrenDlg.root", "TextBet"), ElementsAre("1,000,000", "", "-"));
}

}  // namespace
