/*
 * Plays matgo between two scripted clients, or one and the computer, in a single room on a
 * simulated clock. Each frame moves the clock and then lets both clients read their new packets
 * and answer them, until a condition holds or the time limit is passed. Tests silence a client or
 * stop its rematch answers to send their own messages at chosen moments. Results are read from the
 * inboxes, the room's rules and the accounts, which lack a seated player's buy-in until that
 * player leaves.
 */
#include "server/matgo/matgo_room.h"

#include <gtest/gtest.h>

#include <QSet>

#include "server/cash_rooms.h"
#include "test_client.h"

namespace server {
namespace {

constexpr Money kBalance = 1000000;
constexpr Money kBuyIn = 50000;
constexpr double kFrame = 0.1;

// Unless it is silent it plays the first card and the first button.
class Client : public TestClient {
 public:
  Client(Server& server, const QString& name) : TestClient(server) {
    account = session->account = server.accounts.Add({.id = name, .nick = name, .money = kBalance});
  }

  void Join() {
    Send(WRITE_PT_ROOM_INFO_REQ(CashRooms::kMatgo));
    Send(WRITE_PT_REQ_ROOM_JOIN(CashRooms::kMatgo, CashRooms::kFirstNumber, 0, {}, kBuyIn));
    // The answer names the seat, and a fresh view forgets any earlier stay. This must come before
    // the next message, which reports the seat.
    view = Matgo::TableView(Last(PT_ANS_ROOM_JOIN).Int("slot"));
    Send(WRITE_PT_ROOM_JOIN_DONE(CashRooms::kMatgo, view.Seat()));
  }

  void CatchUp() {
    while (read_ < inbox.size()) {
      // Copied and reached by index, because answering can add to the inbox while this loop is
      // still running.
      const Packet packet = inbox[read_++];
      view.Read(packet);
      if (!silent) Answer(packet);
    }
  }

  Matgo::TableView view{0};
  bool silent = false;
  bool answers_rematch = true;

 private:
  // Like the table, it names its screen seat, 0, wherever it sits.
  void Answer(const Packet& packet) {
    // A packet names the real seat, so it is compared with the view's; one without a slot is
    // nobody's turn.
    const bool mine = packet.Has("slot") && packet.Int("slot") == view.Seat();
    switch (packet.Id()) {
      case Matgo::PT_MATGO_FIRST_SELECT:
        // Seat 0 takes position 1 and seat 1 position 2, so the two pick different cards.
        return Send(Matgo::WRITE_PT_MATGO_FIRST_SELECT_DONE(0, 1 + view.Seat()));
      case Matgo::PT_MATGO_GIVECARDS:
        return Send(Matgo::WRITE_PT_MATGO_GIVE_CARD_DONE(0));
      case Matgo::PT_MATGO_HIT_FLOOR:
      case Matgo::PT_MATGO_EAT_PAE:
      case Matgo::PT_MATGO_DECTOPLAYER:
        return Send(Matgo::WRITE_PT_MATGO_ACTION_DONE(0));
      case Matgo::PT_MATGO_SELECT_MYPAE:
        if (mine) PlayFirstCard();
        return;
      case Matgo::PT_MATGO_SELECT_MSG:
        if (mine) PressFirstButton(Matgo::READ_PT_MATGO_SELECT_MSG(packet).type);
        return;
      case Matgo::PT_MATGO_FINAL_SCORE:
        return Send(Matgo::WRITE_PT_MATGO_GAME_FINISH(0, Matgo::Finish::PlayOn));
      default:
        return;
    }
  }

  void PlayFirstCard() {
    const int cardnum = view.Hand().first();
    view.Play(cardnum);
    Send(Matgo::WRITE_PT_MATGO_SELECT_MYPAE_RET(0, cardnum));
  }

  void PressFirstButton(Matgo::Question question) {
    if (question == Matgo::Question::Rematch && !answers_rematch) return;
    Send(question == Matgo::Question::Rematch
             ? Matgo::WRITE_PT_MATGO_GAME_FINISH(0, Matgo::Finish::PlayOn)
             : Matgo::WRITE_PT_MATGO_SELECT_MSG_RET(0, question, Matgo::kFirstButton));
  }

  // Counts from the start of the inbox, which therefore must not be cleared.
  size_t read_ = 0;
};

// The numbers in a message's members that can carry cards.
QList<int> CardsNamedIn(const Packet& packet) {
  // A list that cannot be parsed throws here instead of passing for a message without cards.
  const auto list = [&](const char* member) { return Matgo::ParseList(packet.Text(member)).value(); };
  switch (packet.Id()) {
    case Matgo::PT_MATGO_GIVECARDS:
      return list("cards") + list("floor");
    case Matgo::PT_MATGO_SET_CARDMARK:
      return list("cardnum");
    case Matgo::PT_MATGO_SELECT_MSG: {
      const Matgo::Question type = Matgo::READ_PT_MATGO_SELECT_MSG(packet).type;
      const bool has_cards = type == Matgo::Question::SelectPae || type == Matgo::Question::SelectShake;
      // Other questions use data for something else, such as the id of a game, so it is not read
      // as cards.
      return has_cards ? list("data") : QList<int>();
    }
    default:
      return packet.Has("cardnum") ? QList<int>{packet.Int("cardnum")} : QList<int>();
  }
}

class MatgoRoomTest : public testing::Test {
 protected:
  void RunUntil(const std::function<bool()>& done, double limit = 600) {
    // The condition is tested before the clock moves, so one already met takes no time.
    for (double time = 0; !done(); time += kFrame) {
      ASSERT_LT(time, limit) << "it never happened";
      server.clock.Advance(kFrame);
      ann.CatchUp();
      bob.CatchUp();
    }
  }

  // Counts all packets in the inbox, not just those since this call; to wait for another one, ask
  // for one more.
  void RunUntilHeard(const Client& client, int id, int times = 1, double limit = 600) {
    RunUntil([&] { return client.Count(id) >= times; }, limit);
  }

  PageReply Page(const QString& page, const QMap<QString, QString>& values = {}) {
    return server.pages.Answer({"POST", page, values});
  }

  Server server{Settings{.seed = 7, .keep_requests = false}};
  // The cast holds only while Find returns a matgo room for this number. The reference points into
  // server, which is declared first and so outlives it.
  MatgoRoom& room = *static_cast<MatgoRoom*>(server.Get<CashRooms>().Find(CashRooms::kFirstNumber, true));
  Client ann{server, "ann"};
  Client bob{server, "bob"};
};

TEST_F(MatgoRoomTest, TwoPeoplePlayOnWithoutSeeingEachOthersCards) {
  constexpr int kGames = 12;
  ann.Join();
  EXPECT_EQ(ann.Last(Matgo::PT_MATGO_CPU_GAME).Int("flag"), 1);
  bob.Join();
  EXPECT_EQ(ann.Last(Matgo::PT_MATGO_CPU_GAME).Int("flag"), 0);
  EXPECT_EQ(ann.Last(Matgo::PT_GAME_ADDPLAYER).Text("name"), "bob");
  EXPECT_EQ(bob.Last(Matgo::PT_GAME_READ_ANS_PLAYERS).Text("name1"), "ann");

  size_t checked = 0;
  QSet<QString> floors;
  RunUntil(
      [&] {
        const Matgo::GameState& game = room.Rules().State();
        // Ann's hand and the deck as they are now; a card already played has left both and may be
        // named.
        const QList<int> hidden = game.users[0].myPae + Matgo::NumbersOf(game.dec);
        for (; checked < bob.inbox.size(); ++checked) {
          const Packet& packet = bob.inbox[checked];
          if (packet.Id() == Matgo::PT_MATGO_GIVECARDS) floors.insert(packet.Text("floor").left(5));
          for (const int cardnum : CardsNamedIn(packet)) {
            EXPECT_FALSE(hidden.contains(cardnum)) << packet.Source().toStdString();
          }
        }
        return ann.account->Hands() == kGames;
      },
      kGames * 200);
  EXPECT_GT(floors.size(), kGames / 2) << "the floor is not shuffled";
  EXPECT_EQ(ann.account->wins, bob.account->losses);

  // Read before she leaves, while the chips are still on the table.
  const Money anns_chips = room.Rules().State().users[0].money;
  for (Client* client : {&ann, &bob}) client->Send(WRITE_PT_EXIT_PLAYER_NOTIFY(0, 1));
  RunUntil([&] { return room.SeatedCount() == 0; });
  // Without a change the next line would hold even if nothing had been played.
  EXPECT_NE(anns_chips, kBuyIn);
  EXPECT_EQ(ann.account->money, kBalance - kBuyIn + anns_chips);
  EXPECT_EQ(ann.account->money + bob.account->money, 2 * kBalance);
}

TEST_F(MatgoRoomTest, TheLaterMonthBeginsAndOnlyPickedCardsAreSent) {
  ann.silent = bob.silent = true;
  ann.Join();
  bob.Join();
  RunUntilHeard(ann, Matgo::PT_MATGO_FIRST_SELECT);
  const auto offer = [&] { return *Matgo::ParseList(bob.Last(Matgo::PT_MATGO_FIRST_SELECT).Text("cards")); };
  EXPECT_EQ(offer().count(Matgo::kHiddenCard), 4);

  // 0 and 5 lie outside the four positions, 3 counts, and 4 comes after her choice is made. Bob's
  // 3 is then taken, so three cards stay hidden until he picks 1.
  for (const int position : {0, 5, 3, 4}) ann.Send(Matgo::WRITE_PT_MATGO_FIRST_SELECT_DONE(0, position));
  bob.Send(Matgo::WRITE_PT_MATGO_FIRST_SELECT_DONE(0, 3));
  EXPECT_EQ(offer().count(Matgo::kHiddenCard), 3);
  bob.Send(Matgo::WRITE_PT_MATGO_FIRST_SELECT_DONE(0, 1));
  // Ann's card at position 3 is entry 2 and Bob's is entry 0; the higher number begins.
  const int first = offer()[2] > offer()[0] ? 0 : 1;

  RunUntilHeard(ann, Matgo::PT_MATGO_GIVECARDS);
  EXPECT_EQ(ann.Last(Matgo::PT_MATGO_GIVECARDS).Int("first"), first);
}

TEST_F(MatgoRoomTest, TwoWhoDeclineTheRematchAtOnceBothLeave) {
  ann.answers_rematch = bob.answers_rematch = false;
  ann.Join();
  bob.Join();
  const auto asked = [](const Client& client) {
    return client.Count(Matgo::PT_MATGO_SELECT_MSG) > 0 &&
           client.Last(Matgo::PT_MATGO_SELECT_MSG).Int("type") == static_cast<int>(Matgo::Question::Rematch);
  };
  RunUntil([&] { return asked(ann) && asked(bob); });

  // Bob answers before he hears that Ann has gone.
  ann.Send(Matgo::WRITE_PT_MATGO_GAME_FINISH(0, Matgo::Finish::Leave));
  ASSERT_EQ(bob.Last(Matgo::PT_DELETE_PLAYER).Int("slot"), 0);
  bob.Send(Matgo::WRITE_PT_MATGO_GAME_FINISH(0, Matgo::Finish::Leave));
  EXPECT_EQ(bob.Count(PT_EXIT_PLAYER_RESULT), 1);
  EXPECT_EQ(room.SeatedCount(), 0);
  EXPECT_EQ(ann.account->money + bob.account->money, 2 * kBalance);

  // Closing a result is no refusal, though.
  ann.Join();
  ann.Send(Matgo::WRITE_PT_MATGO_GAME_FINISH(0, Matgo::Finish::PlayOn));
  EXPECT_TRUE(room.Holds(*ann.account));
}

TEST_F(MatgoRoomTest, TheComputerIsNamedPlaysPromptlyAndLeavesWithItsHost) {
  constexpr int kGames = 10;
  ann.Join();
  ann.Send(Matgo::WRITE_PT_MATGO_CPU_GAME(0));
  EXPECT_TRUE(ann.Last(Matgo::PT_GAME_ADDPLAYER).Text("name").startsWith(kComputerPrefix));
  EXPECT_FALSE(room.HasSpace());

  // A single time-out of the computer's would break this limit.
  for (int game = 1; game <= kGames && ann.session->room; ++game) {
    RunUntilHeard(ann, Matgo::PT_MATGO_FINAL_SCORE, game, 75);
  }
  // Ann plays her first card blindly, so the computer should win more often; the fixed seed keeps
  // the outcome the same.
  EXPECT_GT(ann.account->losses, ann.account->wins);
  ann.HangUp();
  RunUntil([&] { return room.SeatedCount() == 0; });
  EXPECT_TRUE(room.HasSpace());
}

TEST_F(MatgoRoomTest, ASilentClientIsPlayedForAndThenSentToTheLobby) {
  bob.silent = true;
  ann.Join();
  bob.Join();
  RunUntilHeard(bob, PT_EXIT_PLAYER_RESULT, 1, 2000);
  ann.CatchUp();
  EXPECT_EQ(ann.Count(Matgo::PT_MATGO_FINAL_SCORE), 1);
  EXPECT_EQ(ann.Last(Matgo::PT_DELETE_PLAYER).Int("slot"), 1);
  EXPECT_EQ(ann.Last(Matgo::PT_MATGO_CPU_GAME).Int("flag"), 1);
  // Ann still sits with her chips and her wallet lacks the buy-in, so Bob's wallet and her stack
  // make 1,000,000 + 50,000.
  EXPECT_EQ(bob.account->money + room.Rules().State().users[0].money, kBalance + kBuyIn);
}

TEST_F(MatgoRoomTest, NobodyLeavesAGameUnsettled) {
  ann.Join();
  bob.Join();
  RunUntilHeard(ann, Matgo::PT_MATGO_SELECT_MYPAE, 3);
  bob.Send(WRITE_PT_GAME_CHAT_ROOM(0, "bye"));
  EXPECT_EQ(ann.Last(Matgo::PT_GAME_CHAT_ROOM).Source(), R"({"protocol":65,"slot":1,"str":"bye"})");

  ann.Send(WRITE_PT_EXIT_PLAYER_NOTIFY(0, 1));
  EXPECT_EQ(bob.Last(PT_EXIT_PLAYER_NOTIFY).Int("exit"), 1);
  bob.HangUp();
  // The lost connection does not free the seat; the game is played to its end first, and only then
  // may Ann leave too.
  EXPECT_TRUE(room.Holds(*bob.account));
  EXPECT_EQ(ann.Count(PT_EXIT_PLAYER_RESULT), 0);

  RunUntilHeard(ann, PT_EXIT_PLAYER_RESULT, 1, 75);
  EXPECT_EQ(ann.Count(Matgo::PT_MATGO_FINAL_SCORE), 1);
  EXPECT_NE(bob.account->money, kBalance);
  EXPECT_EQ(ann.account->money + bob.account->money, 2 * kBalance);
}

TEST_F(MatgoRoomTest, ALogCanBeFetchedOnlyOnceItsGameIsOver) {
  ann.Join();
  bob.Join();
  RunUntilHeard(ann, Matgo::PT_MATGO_GIVECARDS);
  // At the start of a game the latest question carries its id.
  const QString id = ann.Last(Matgo::PT_MATGO_SELECT_MSG).Text("data");
  const QString log = "1@0,4,&@@7,####@####";
  const auto write = [&](const QString& under) {
    return Page("GameLogs.aspx", {{"userid", under}, {"type", "write"}, {"gamelog", log}}).status;
  };
  const auto read = [&] { return Page("GameLogs.aspx", {{"userid", id}, {"type", "read"}}); };

  EXPECT_EQ(write(id), 200);
  // The list of logs is split at #, so an id with one in it would break a record in two.
  EXPECT_EQ(write("a#b"), 400);
  // The write was accepted, but the game is still on, so the log is neither readable nor listed.
  EXPECT_EQ(read().status, 404);
  EXPECT_EQ(Page("GameLogList.aspx").body, "");

  RunUntilHeard(ann, Matgo::PT_MATGO_FINAL_SCORE);
  EXPECT_EQ(read().body, log.toUtf8());
  EXPECT_EQ(write({}), 200);
  const QStringList entries = QString(Page("GameLogList.aspx").body).split('#');
  ASSERT_EQ(entries.size(), 3);
  EXPECT_TRUE(entries[1].startsWith(id + '^'));
}

}  // namespace
}  // namespace server
