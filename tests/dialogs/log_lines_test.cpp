// What the records and the boards write to the diagnostic log.
#include "list_dialog_test.h"
#include "shell/web/page.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// Lets one test body run many cases: a case may replace pages as it goes, and all of them are put
// back before the next case begins.
class LogLinesTest : public ListDialogTest {
 protected:
  // Replies so until the case is over.
  void Serve(const QString& page, const QString& reply) {
    Reply(page, reply);
    served_.append(page);
  }

  void RestorePages() {
    // The exchange empties served_ while the loop walks the old list, so the next case starts with
    // nothing to restore. A page served twice in a case is simply restored twice.
    for (const QString& page : std::exchange(served_, {})) Server().pages.Restore(page);
  }

 private:
  QStringList served_;
};

// Expected lines are compared with whole log entries, in any order, and further entries are
// allowed. The replies used as lines must therefore reach the log unchanged.
TEST_F(LogLinesTest, EachDialogWritesItsLines) {
  const QString notes = "점검#$7#$#$today#$0$%";
  const QString notices = "공지#$3#$today$%";
  const QString questions = "질문#$4#$Y#$today$%";
  const QString prizes = "1,500,p1:#1_1";
  const struct {
    const char* name;
    std::function<void()> steps;
    QStringList lines;
    QStringList absent;
  } cases[] = {
      {"hand history",
       [this] {
         Serve("GameIDLog.aspx", "7,today,1,2,1,W,pair^");
         Call("LobbyMain.PressGameLogDlg");
         // The list and the report of one hand come from the same page, so the reply is swapped
         // only after the list has loaded. The report gives 데모 the cards 5 and 18 but a only "-",
         // so both are added and only 데모 gets a SetPLAYER line.
         Serve("GameIDLog.aspx", "7#t#s#pot^showdown^#데모,1000^a,2000^#-,5,18,0,0^-^#");
         Press("GameLogDlg.root/7");
         Call("GameLogDlg.ViewWindowClose");
         Call("GameLogDlg.WindowClose");
       },
       {"ADDPLAYER:데모", "ADDPLAYER:a", "SetPLAYER:데모"},
       {"SetPLAYER:a"}},
      {"messages",
       [&] {
         Serve("NoteList.aspx", notes);
         Call("LobbyMain.PressMyMessage");
         Press("MyMessageDlg/Panel/Window/ButtonExit");
       },
       {notes, "Message WindowClose"},
       {}},
      {"notices",
       [&] {
         Serve("NoticeList.aspx", notices);
         Call("LobbyMain.PressNoticeDlg");
         Serve("NoticeView.aspx", "공지#$오늘은 점검이 없습니다.$%");
         Press("LobbyMain/Dialogs/Notice/Panel/Rect/Root/3/Button");
         Call("NoticeListDlg.PressLobby");
       },
       {notices, "오늘은 점검이 없습니다."},
       {}},
      {"questions",
       [&] {
         Serve("QnAList.aspx", questions);
         Call("LobbyMain.PressQnADlg");
         Call("QnAListDlg.WindowClose");
       },
       {questions},
       {}},
      {"total prize",
       [&] {
         Serve("TournaHallOfFame.aspx", prizes);
         Press("LobbyMain/Dock/HallOfFame");
         Press("HallOfFameDlg.tabButton/1");
       },
       {prizes},
       {}},
      {"ranking",
       [this] { Call("TourRankingDlg.WindowOpen", {"57"}); },
       {Page("TournaTabInfo.aspx").Address()},
       {}},
      {"referred players",
       [this] {
         Call("MyChildrenDlg.WindowOpen");
         Call("MyChildrenDlg.WindowClose");
       },
       {Page("MyChildrenInfo.aspx").Address()},
       {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // Without this, a line from an earlier case could satisfy a later one, or break its list of
    // absent lines.
    log.clear();
    each.steps();
    RestorePages();
    EXPECT_THAT(log, IsSupersetOf(each.lines));
    for (const QString& line : each.absent) EXPECT_THAT(log, Not(Contains(line)));
  }
}

}  // namespace
