/*
 * Drives the lobby's message, notice and question dialogs against the test server and checks both
 * what they show and which pages they request. Some tests use the server's own pages, while others
 * script a reply to reach a certain case. TakeCalls is used before an action to discard earlier
 * requests and after it to check the new ones.
 */
#include "list_dialog_test.h"
#include "server/boards/notes.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class BoardsTest : public ListDialogTest {
 protected:
  // Leaves the message list open, as the callers go on to use its rows. The ASSERT ends only this
  // helper, not the test that called it.
  void ReceiveMessage(const QString& title) {
    Server().Get<server::Notes>().Send(*Server().accounts.FindById("demo"),
                                       {.title = title, .content = "내용", .wants_answer = true});
    Call("LobbyMain.CheckNewMessage");
    ASSERT_TRUE(Visible("LobbyMain.messageMark"));
    Call("GAlertBox.PressOK");
  }

  void OpenQuestionForm() {
    Press("LobbyMain/Dock/QnA");
    Press("QnAListDlg/Panel/ButtonWrite");
  }
};

TEST_F(BoardsTest, AcknowledgingAMessageTakesTheMarkAway) {
  ReceiveMessage("점검 안내");
  Press(Rows("MyMessageDlg.root").at(0)["Button"]);
  EXPECT_EQ(Text("MyMessageWrite.titleText"), "점검 안내");
  EXPECT_EQ(Text("MyMessageWrite.contentsText"), "내용");
  // What is typed does not matter: the answered message later shows "YES" in a locked field.
  Type("MyMessageWrite.answerField", "no");
  Press("MyMessageWrite/Panel/ButtonWrite");

  EXPECT_FALSE(Visible("LobbyMain.messageMark"));
  EXPECT_FALSE(Visible("MyMessageWrite/Panel"));
  EXPECT_EQ(TakeAlert(), "");

  Press(Rows("MyMessageDlg.root").at(0)["Button"]);
  EXPECT_EQ(Text("MyMessageWrite.answerField"), "YES");
  EXPECT_TRUE(At("MyMessageWrite.answerField").Get<bool>("readOnly"));
}

TEST_F(BoardsTest, ClosingTheMessageListReadsAllBeforeTheLobbyLooksAgain) {
  ReceiveMessage("점검 안내");
  // Cleared so that only the requests caused by closing the list are counted.
  Server().page_requests.clear();
  Press("MyMessageDlg/Panel/Window/ButtonExit");

  // Marking all as read has to come first. If the list were fetched before it, the messages would
  // still count as unread and the mark would stay.
  ASSERT_THAT(Server().page_requests, SizeIs(2));
  EXPECT_EQ(Server().page_requests[1].page, "NoteList.aspx");
  EXPECT_THAT(TakeCalls("NoteView.aspx"), ElementsAre("idx=demo&write=3"));
  EXPECT_FALSE(Visible("LobbyMain.messageMark"));
}

TEST_F(BoardsTest, EachMessageShowsItsOwnParts) {
  // No message is sent here, so the account must already have one in its list. The replies below
  // replace only its content.
  Call("LobbyMain.PressMyMessage");
  for (const bool wantsAnswer : {false, true}) {
    // "#$" divides the parts, and the fourth one, 0 or 1, decides whether the answer button shows.
    Reply("NoteView.aspx", wantsAnswer ? "t#$c#$#$0$%" : "t#$c#$#$1$%");
    Press(Rows("MyMessageDlg.root").at(0)["Button"]);
    EXPECT_EQ(Visible("MyMessageWrite/Panel/ButtonWrite"), wantsAnswer);
    Press("MyMessageWrite/Panel/ButtonPrev");
  }
}

TEST_F(BoardsTest, EachNoticeShowsItsOwnContentAndClosesWithItsList) {
  const QString list = "LobbyMain/Dialogs/Events/Panel";
  const QString view = "LobbyMain/Dialogs/EventsView/Panel";
  Press("LobbyMain/Dock/Events");
  EXPECT_THAT(TakeCalls("NoticeList.aspx"), ElementsAre("type=1"));

  // An extra part is ignored. The notice without content comes last, so that text left over from
  // "two" would be noticed.
  const std::pair<QString, QString> cases[] = {{"t#$one$%", "one"}, {"t#$two#$extra$%", "two"}, {"t$%", ""}};
  for (const auto& [reply, content] : cases) {
    if (Visible(view)) Press(view + "/ButtonPrev");
    Reply("NoticeView.aspx", reply);
    Press(list + "/Rect/Root/2/Button");
    EXPECT_THAT(TakeCalls("NoticeView.aspx"), ElementsAre("idx=2&type=1"));
    EXPECT_EQ(Text(view + "/Content/TextContent"), content);
  }

  Press(view + "/Window/ButtonExit");
  EXPECT_FALSE(Visible(view) || Visible(list));
}

TEST_F(BoardsTest, AQuestionIsPostedOnceListedAndAnswered) {
  OpenQuestionForm();
  // Opening the form already calls this page, so that call is discarded before the posts are
  // counted.
  TakeCalls("QnAWrite.aspx");
  // The "&", "=" and "?" would break up an unescaped query, yet the list must show the title
  // whole.
  Type("QnAWriteDlg.titleInput", "칩 & 머니=?");
  Type("QnAWriteDlg.contInput", "어떻게 충전하나요");
  // Sixteen presses over eight frames must make a single post, both within one frame and while the
  // answer is under way.
  for (int frame = 0; frame < 8; ++frame) {
    driver->Call("QnAWriteDlg.PressWrite");
    driver->Call("QnAWriteDlg.PressWrite");
    driver->StepFrame();
  }
  Step(0.4);
  EXPECT_THAT(TakeCalls("QnAWrite.aspx"), SizeIs(1));
  EXPECT_THAT(Column("QnAListDlg.root", "Button/Text"), ElementsAre("칩 & 머니=?"));
  EXPECT_THAT(Column("QnAListDlg.root", "RepText"), ElementsAre("대기"));

  Press("QnAListDlg/Panel/ButtonWrite");
  EXPECT_EQ(TakeAlert(), "미작성 글이 있습니다. 답변이 완료될때까지 글쓰기가 제한됩니다.");

  // The list stays open here, so the new state has to arrive through its own refresh.
  ASSERT_TRUE(StepUntil([this] { return Column("QnAListDlg.root", "RepText").contains("완료"); }, 45));
  Press("QnAListDlg.root/1/Button");
  EXPECT_THAT(TakeCalls("QnAView.aspx"), ElementsAre("idx=1"));
  EXPECT_EQ(Text("QnAViewDlg.contText"), "어떻게 충전하나요");
  EXPECT_NE(Text("QnAViewDlg.repText"), "");

  Press("QnAViewDlg/Panel/Window/ButtonExit");
  TakeCalls("QnAList.aspx");
  Step(11);
  EXPECT_THAT(TakeCalls("QnAList.aspx"), IsEmpty()) << "a closed list does not refresh";
}

TEST_F(BoardsTest, TheQuestionFormRefusesBadInputAndSurvivesFailedCalls) {
  // The form asks the server before it opens, and a failure there keeps it closed.
  Reply("QnAWrite.aspx", server::PageReply::Error(500));
  OpenQuestionForm();
  EXPECT_FALSE(Visible("QnAWriteDlg/Panel"));
  Reply("QnAWrite.aspx", "1");
  Press("QnAListDlg/Panel/ButtonWrite");

  const auto send = [this](const QString& title, int length) {
    At("QnAWriteDlg.titleInput").SetText(title);
    At("QnAWriteDlg.contInput").SetText(QString(length, u'가'));
    Press("QnAWriteDlg/Panel/ButtonWrite");
    return TakeAlert();
  };
  EXPECT_EQ(send("", 0), "제목을 입력해 주세요");
  EXPECT_EQ(send("t", 0), "내용을 입력해 주세요");
  // The limit counts characters, not bytes: 1024 of these letters pass below, though each takes
  // three bytes in UTF-8.
  EXPECT_EQ(send("t", 1025), "1024문자 이하로 작성해 주세요.");
  // A failed call keeps the form open with its text for another try, while the refusal "-1" closes
  // it.
  Reply("QnAWrite.aspx", server::PageReply::Error(500));
  EXPECT_NE(send("t", 1024), "");
  EXPECT_EQ(Text("QnAWriteDlg.titleInput"), "t");
  Reply("QnAWrite.aspx", "-1");
  EXPECT_EQ(send("t", 1024), "미 답변글이 있습니다.");
  EXPECT_FALSE(Visible("QnAWriteDlg/Panel"));
}

TEST_F(BoardsTest, TheQuestionPagesRunFromOneToEleven) {
  Press("LobbyMain/Dock/QnA");
  Click("QnAListDlg/Panel/ButtonPrev");
  EXPECT_EQ(Text("QnAListDlg.pageText"), "1");
  // Twelve presses from page 1 would lead to 13, but the pages stop at 11. The request counts from
  // zero, so page 11 is asked for as page=10.
  for (int press = 0; press < 12; ++press) Click("QnAListDlg/Panel/ButtonNext");
  Step(0.2);
  EXPECT_EQ(Text("QnAListDlg.pageText"), "11");
  EXPECT_THAT(TakeCalls("QnAList.aspx"), testing::Contains("page=10&userid=demo"));
}

}  // namespace
