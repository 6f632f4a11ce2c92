/*
 * Checks the pages that serve hand histories, tournament results, questions and notes. The history
 * tests play a heads-up hand between two clients, take the hand's id from a player's own list and
 * ask for the hand by that id. Small helpers cut the answer up at '#', '^' and commas. The later
 * tests move the server's clock to bring about what they read.
 */
#include "server/tournament/tournament.h"
#include "test_client.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kFriendsRoom = 210;  // no computer players, blinds 100/200

class HistoryPageTest : public ServerTest {
 protected:
  // Ann has the button and the small blind, and is asked first. Both are back in the lobby afterwards.
  void PlayHeadsUp(TestClient::Strategy anns_strategy) {
    // Set before anyone sits down, because a client with no strategy leaves its turn unanswered.
    ann_.strategy = std::move(anns_strategy);
    bob_.strategy = TestClient::Call;
    ann_.Enter(kFriendsRoom, 10'000, 0);
    bob_.Enter(kFriendsRoom, 10'000, 1);
    ASSERT_TRUE(RunUntilNext(ann_, PT_HM_GAME_WINNER));
    EXPECT_EQ(List(ann_), "-1") << "Ann is still at the table, so somebody else is asking";
    for (TestClient* client : {&ann_, &bob_}) client->Send(WRITE_PT_ROOM_STYLE_NOTIFY(1));
  }

  QString List(const TestClient& client) {
    return Page("GameIDLog.aspx", {{"user_id", client.account->nick}});
  }
  QString LatestId(const TestClient& client) { return List(client).section(',', 0, 0); }
  QString Section(const QString& id, int section) {
    return Page("GameIDLog.aspx", {{"game_id", id}}).section('#', section, section).trimmed();
  }

  // Bob's, then Ann's.
  QStringList HoleCards(const QString& id) {
    QStringList hands;
    for (const QString& record : Section(id, 5).split('^', Qt::SkipEmptyParts)) {
      hands.append(record.startsWith("??,") ? record : record.section(',', 1));
    }
    return hands;
  }

  static QString Dealt(const TestClient& client) {
    // The largest entry is the client's own card as long as the entries for unseen cards are lower
    // than a real one.
    const auto deal = READ_PT_HM_CARD_GIVE(client.Last(PT_HM_CARD_GIVE));
    return QString("%1,%2,0,0").arg(std::ranges::max(deal.card1)).arg(std::ranges::max(deal.card2));
  }

  TestClient ann_{server_, "wopilo01"};
  TestClient bob_{server_, "wopilo02"};
};

TEST_F(HistoryPageTest, CardsThatWereNotShownGoOnlyToTheirOwner) {
  PlayHeadsUp(TestClient::Fold);
  const QString hidden = "??,-1,-1,0,0";

  EXPECT_THAT(HoleCards(LatestId(ann_)), ElementsAre(hidden, Dealt(ann_)));
  EXPECT_THAT(HoleCards(LatestId(bob_)), ElementsAre(Dealt(bob_), hidden));
  // The id in a player's list opens that player's cards; the bare number and these variants open
  // neither hand.
  for (const char* guess : {"1", "1-", "1-0"}) EXPECT_THAT(HoleCards(guess), ElementsAre(hidden, hidden));
  EXPECT_EQ(List(ann_).section(',', 2), "10000,9900,-100,L,fold^");
  // Ann's 100 and the 100 of Bob's blind that matched it; his other 100 was uncalled.
  EXPECT_EQ(Section("1", 3), "pot 200^die^");
  EXPECT_EQ(Section("1", 6), "테스터1,SB,100^테스터2,BB,200^테스터1,fold,0^");

  const TestClient manager(server_, "operator", "operator1234");
  // Empty for an account that has played nothing, unlike the -1 of a player still seated.
  EXPECT_EQ(List(manager), "");
}

TEST_F(HistoryPageTest, AShowdownGivesBothHandsAndTheBoard) {
  PlayHeadsUp(TestClient::Call);
  const QString id = LatestId(ann_);

  EXPECT_THAT(HoleCards(id), ElementsAre(Dealt(bob_), Dealt(ann_)));
  EXPECT_EQ(Section(id, 7).count(','), 3);
  EXPECT_EQ(Section(id, 11).count(','), 1);
  // Bob is first because Ann has the button. A call with nothing to pay is recorded as a check.
  EXPECT_EQ(Section(id, 12), "테스터2,check,0^테스터1,check,0^");
}

using RecordPagesTest = ServerTest;

TEST_F(RecordPagesTest, TheHallOfFameAddsUpFinishedTournaments) {
  const auto rows = [this](int what, int month_offset = 0) {
    // Read at each call from the server's clock, so the month follows the game and not the
    // machine.
    const QDate day = server_.clock.Date().date().addMonths(month_offset);
    return Page("TournaHallOfFame.aspx", {{"what", QString::number(what)},
                                          {"page", "1"},
                                          {"year", day.toString("yyyy")},
                                          {"month", day.toString("M")}})
        .section('#', 0, 0)
        .split(':', Qt::SkipEmptyParts);
  };
  EXPECT_THAT(rows(0), IsEmpty());

  const TestClient ann(server_, "wopilo01");
  const Tournament& tournament = server_.Get<Tournament>();
  Page("TournaRegister.aspx", {{"seq", "1"}, {"user_id", "wopilo01"}});
  ASSERT_TRUE(RunUntil([&] { return tournament.Find(1)->Done(); }));

  const Placing& first = tournament.Find(1)->ranking.front();
  EXPECT_THAT(rows(0), ElementsAre(QString("1,%1,%2").arg(first.name).arg(first.prize)));
  EXPECT_EQ(rows(1).value(0), QString("1,%1,%2").arg(first.prize).arg(first.name));
  EXPECT_THAT(rows(2), ElementsAre("1,1," + first.name));
  EXPECT_EQ(rows(3), rows(1));
  EXPECT_THAT(rows(3, 2), IsEmpty());
}

TEST_F(RecordPagesTest, AQuestionCannotForgeRecordsAndBlocksTheNextUntilItIsAnswered) {
  const QMap<QString, QString> question{{"userid", "demo"}, {"title", "a#$9$%b"}, {"cont", "%c"}};
  EXPECT_EQ(Page("QnAWrite.aspx", question), "1");
  EXPECT_EQ(Page("QnAWrite.aspx", question), "-1");
  // Fields are parted by #$ and the record ends with $%. Each $ in the title is widened, and so is
  // the % that opens the text, as it would join the $ before it into an end mark.
  EXPECT_EQ(Page("QnAView.aspx", {{"idx", "1"}}), "a#＄9＄%b#$％c#$$%");
  EXPECT_EQ(Page("QnAList.aspx", {{"userid", "wopilo01"}}), "");

  const QMap<QString, QString> unread{{"userid", "demo"}, {"page", "-1"}};
  EXPECT_EQ(Page("NoteList.aspx", unread), "0");
  // A minute is enough for the answer to come, which leaves an unread note and frees the user to
  // ask again.
  server_.clock.Advance(60);
  EXPECT_EQ(Page("NoteList.aspx", unread), "1");
  EXPECT_EQ(Page("QnAWrite.aspx", question), "1");
}

}  // namespace
}  // namespace server
