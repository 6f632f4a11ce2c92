// Every list of the records and boards against the same bad replies.
#include "list_dialog_test.h"

namespace {

// Larger than the highest real cap in the table, 30, so a list that cuts its rows short is seen to
// do so. Entries that give this very number as mostRows are expected to show every record sent.
constexpr int kManyRecords = 40;

struct List {
  const char* name;
  QString page;
  // A good record without its mark; %1 stands for its title or name.
  QString record;
  // Follows each record, the last one included: two Ranking records titled "new" read
  // "1,500,new#1,500,new#".
  QString recordMark;
  QString root;
  QString titleCell;
  // The rows expected when kManyRecords records arrive: the 40 sent leave 20 rows for Hands and 10
  // for Messages.
  int mostRows;
  // Whether the rows stay when a call fails.
  bool keepsRows;
  // The operations that load it afresh, each with at most one argument.
  QList<QVariantList> reload;
};

// Several entries share a page, so the reload steps decide which list the reply fills: Winners,
// Prizes and Wins differ only in the tab that is clicked after the dialog opens.
const List kLists[] = {
    {"Hands",
     "GameIDLog.aspx",
     "7,%1,10,20,10,W,pair",
     "^",
     "GameLogDlg.root",
     "TextTime",
     20,
     true,
     {{"GameLogDlg.WindowClose"}, {"GameLogDlg.WindowOpen"}}},
    {"Winners",
     "TournaHallOfFame.aspx",
     "7,%1,500",
     ":",
     "HallOfFameDlg.winnerRoot/Rect/Root",
     "Text_Name",
     kManyRecords,
     false,
     {{"HallOfFameDlg.WindowOpen"}, {"click", "HallOfFameDlg.tabButton/0"}}},
    {"Prizes",
     "TournaHallOfFame.aspx",
     "1,500,%1",
     ":",
     "HallOfFameDlg.tPrizeRoot/Rect/Root",
     "Text_Name",
     kManyRecords,
     false,
     {{"HallOfFameDlg.WindowOpen"}, {"click", "HallOfFameDlg.tabButton/1"}}},
    {"Wins",
     "TournaHallOfFame.aspx",
     "1,5,%1",
     ":",
     "HallOfFameDlg.tWinsRoot/Rect/Root",
     "Text_Name",
     kManyRecords,
     false,
     {{"HallOfFameDlg.WindowOpen"}, {"click", "HallOfFameDlg.tabButton/2"}}},
    {"Month",
     "TournaHallOfFame.aspx",
     "1,500,%1",
     ":",
     "HallOfFameDlg.monthRoot/Rect/Root",
     "Text_Name",
     11,
     false,
     {{"HallOfFameDlg.WindowOpen"}, {"HallOfFameDlg.PressFind"}}},
    {"Ranking",
     "TournaTabInfo.aspx",
     "1,500,%1",
     "#",
     "TourRankingDlg.root",
     "TextName",
     kManyRecords,
     false,
     {{"TourRankingDlg.WindowOpen", "7"}}},
    {"Referred",
     "MyChildrenInfo.aspx",
     "%1",
     ",",
     "MyChildrenDlg.root",
     "TextName",
     kManyRecords,
     false,
     {{"MyChildrenDlg.WindowOpen"}}},
    {"Messages",
     "NoteList.aspx",
     "%1#$7#$#$today#$0",
     "$%",
     "MyMessageDlg.root",
     "Button/Text",
     10,
     true,
     {{"MyMessageDlg.WindowOpen"}}},
    {"Notices",
     "NoticeList.aspx",
     "%1#$7#$today",
     "$%",
     "LobbyMain/Dialogs/Notice/Panel/Rect/Root",
     "Button/Text",
     30,
     true,
     {{"LobbyMain.PressNoticeDlg"}}},
    {"Events",
     "NoticeList.aspx",
     "%1#$7#$today",
     "$%",
     "LobbyMain/Dialogs/Events/Panel/Rect/Root",
     "Button/Text",
     30,
     true,
     {{"LobbyMain.PressEventsDlg"}}},
    {"Questions",
     "QnAList.aspx",
     "%1#$7#$Y#$today",
     "$%",
     "QnAListDlg.root",
     "Button/Text",
     10,
     true,
     {{"QnAListDlg.WindowOpen"}}},
};

class ListReplies : public ListDialogTest, public testing::WithParamInterface<int> {
 protected:
  const List& list = kLists[GetParam()];

  QString Records(const QString& title, int count) const {
    return (list.record.arg(title) + list.recordMark).repeated(count);
  }

  void BeginLoad() {
    for (const QVariantList& step : list.reload) {
      if (step[0] == "click") {
        Click(step[1].toString());
      } else {
        // The fixture's Call would step 0.4 seconds after each operation. Going to the driver adds
        // no such wait, which the check of two loads at once depends on.
        driver->Call(step[0].toString(), step.mid(1));
      }
    }
  }

  QStringList TitlesAfter(const server::PageReply& reply) {
    Reply(list.page, reply);
    BeginLoad();
    Step(0.3);
    // An alert that a bad reply raises is dropped unjudged, since these tests compare rows only.
    TakeAlert();
    return Column(list.root, list.titleCell);
  }
};

// Each case starts from three "old" rows, so a row that is wrongly kept or added to shows up in
// the titles.
TEST_P(ListReplies, LeaveOnlyWhatTheNewestReplyHolds) {
  const QStringList old(3, "old");
  const QString markup = "<b>x</b><img src=x><color=red>y</color>";
  struct Case {
    const char* name;
    server::PageReply reply;
    QStringList titles;
  };
  // Only the failed call depends on keepsRows: after it Hands still has its three old rows and
  // Winners has none. An empty reply and "-1" must clear every list.
  const Case cases[] = {
      {"empty", "", {}},
      {"error code", "-1", {}},
      {"failure", server::PageReply::Error(500), list.keepsRows ? old : QStringList()},
      {"shorter", Records("new", 1), {"new"}},
      {"too many", Records("new", kManyRecords), QStringList(list.mostRows, "new")},
      {"markup", Records(markup, 1), {markup}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    ASSERT_EQ(TitlesAfter(Records("old", old.size())), old);
    EXPECT_EQ(TitlesAfter(each.reply), each.titles);
  }
  // Relies on the markup case being last: it leaves the one row that index 0 needs, and plain text
  // is what keeps its tags from being rendered.
  EXPECT_EQ(Rows(list.root)[0][list.titleCell].Get<int>("textFormat"), Qt::PlainText);

  TitlesAfter(Records("old", old.size()));
  // For Ranking this is "x##", a record of one field and then an empty one. What it shows is left
  // open, but no old row may remain.
  EXPECT_THAT(TitlesAfter("x" + list.recordMark + list.recordMark), testing::Not(testing::Contains("old")))
      << "too few fields";

  // Starts a load that TitlesAfter overtakes with a second one. If both added their rows, there
  // would be more than the two expected.
  BeginLoad();
  EXPECT_EQ(TitlesAfter(Records("new", 2)), QStringList(2, "new")) << "two loads at once";
}

// The range covers every index of kLists, so a new entry there is tested without a change here.
// Its name becomes part of the test's name and must be unique, with letters, digits or underscores
// only.
INSTANTIATE_TEST_SUITE_P(Every, ListReplies, testing::Range<int>(0, std::size(kLists)),
                         [](const testing::TestParamInfo<int>& list) { return kLists[list.param].name; });

}  // namespace
