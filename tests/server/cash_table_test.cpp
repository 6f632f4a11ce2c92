/*
 * Plays hold'em cash tables with scripted clients on a simulated clock, and compares what they
 * were sent with the server's hand log and the accounts. A test seats its clients, runs the clock
 * until a chosen packet arrives, sends requests at that moment and then checks stacks, packets and
 * wallets. A buy-in moves from wallet to table, so a wallet is whole again only after its owner
 * has left.
 */
#include "server/cash_rooms.h"
#include "server/holdem/hand_log.h"
#include "test_client.h"

namespace server {
namespace {

constexpr int kLounge = 200;       // hold'em, six seats, 2 and 5 free, blinds 500/1000
constexpr int kFriendsRoom = 210;  // no computer players, blinds 100/200
constexpr Money kWallet = 1'000'000;

// Every hole card in a message, as far as its text says.
Cards HoleCardsIn(const Packet& packet) {
  Cards cards;
  const QJsonObject members = QJsonDocument::fromJson(packet.Source().toUtf8()).object();
  for (const char* name : {"card1", "card2", "card3", "card4", "cards", "real_card"}) {
    for (const QJsonValue card : members[name].toArray()) cards.push_back(card.toInt());
  }
  std::erase(cards, kNoCard);
  return cards;
}

class CashTableTest : public ServerTest {
 protected:
  const HandRecord& LastHand() { return server_.Get<HandLog>().Records().back(); }

  // Ann has the button and the small blind, and is asked first.
  void StartHeadsUp() {
    ann_.Enter(kFriendsRoom, 10'000, 0);
    bob_.Enter(kFriendsRoom, 10'000, 1);
    ASSERT_TRUE(RunUntilNext(ann_, PT_HM_RACEMENU_ACTIVE_RESULT));
  }

  // What the client was sent during the last hand: its own cards, and others only when the rules open them.
  void ExpectNoHiddenCards(const TestClient& client) {
    const HandRecord& hand = LastHand();
    Cards known = hand.board;
    // Null for somebody who was not dealt in, such as a watcher; then the board alone counts as
    // known at first.
    const HandRecord::Entry* own = hand.Named(client.account->nick);
    if (own) known.insert(known.end(), own->cards.begin(), own->cards.end());

    // Order matters: once set this stays set, so other players' hands count as known only from the
    // opening packet on, and betting after it is an error.
    bool opened = false;
    for (const Packet& packet : client.inbox) {
      if (packet.Id() == PT_HM_CARD_OPEN || packet.Id() == PT_HM_GAME_PLAYER_RESULT) {
        opened = true;
        for (const auto& entry : hand.players) {
          if (hand.showdown && !entry.folded)
            known.insert(known.end(), entry.cards.begin(), entry.cards.end());
        }
      }
      if (opened) {
        EXPECT_NE(packet.Id(), PT_HM_SEQUENCE) << "betting after the cards were opened";
      } else if (packet.Id() == PT_BA_CARD_TRACE) {
        EXPECT_TRUE(own && packet.Int("slot") == own->seat);
      }
      EXPECT_THAT(HoleCardsIn(packet), testing::Each(testing::AnyOfArray(known)))
          << qPrintable(packet.Source());
    }
  }

  TestClient ann_{server_, "wopilo01"};
  TestClient bob_{server_, "wopilo02"};
};

TEST_F(CashTableTest, AtEveryTableChipsAreConservedAndCardsStayPrivate) {
  TestClient watching_operator(server_, "operator", "operator1234");
  ann_.strategy = TestClient::Call;
  ann_.account->money = 100 * kWallet;
  for (int room = kLounge; room < kLounge + 9; ++room) {
    const Money buy_in = server_.Get<CashRooms>().Find(room)->Terms().min_buy_in;
    watching_operator.Enter(room, buy_in, kNoSeat);
    for (int hand = 0; hand < 20; ++hand) {
      // Ann has no room at the first hand or after losing her place; she buys in at the last seat,
      // index 5 at a table for six.
      if (!ann_.session->room) ann_.Enter(room, buy_in, watching_operator.State().seats.size() - 1);
      ASSERT_TRUE(RunUntilNext(watching_operator, PT_HM_GAME_WINNER));

      Money gains = 0;
      for (const HandRecord::Entry& entry : LastHand().players) {
        gains += entry.stack_after - entry.stack_before;
        EXPECT_EQ(ann_.State().seats[entry.seat].stack, entry.stack_after);
      }
      ASSERT_EQ(gains, 0);
      EXPECT_EQ(ann_.Last(PT_HM_POT_MONEY).Int("pot_money"), LastHand().pot);
      for (TestClient* client : {&ann_, &watching_operator}) {
        ExpectNoHiddenCards(*client);
        // Cards of this hand would count as unknown in the next one's check.
        client->inbox.clear();
      }
      if (hand < 19) {
        ASSERT_TRUE(RunUntilNext(watching_operator, PT_GAME_RESET));
      }
    }
    for (TestClient* client : {&ann_, &watching_operator}) {
      client->Send(WRITE_PT_EXIT_PLAYER_NOTIFY(0, 1));
      client->inbox.clear();
    }
  }
}

TEST_F(CashTableTest, OnlyThePlayerWhoseTurnItIsCanActAndSilenceFolds) {
  StartHeadsUp();
  // Ann has 100 in and needs 100 more to match the big blind of 200; the pot holds both blinds,
  // 300.
  const auto choice = READ_PT_HM_RACEMENU_ACTIVE_RESULT(ann_.Last(PT_HM_RACEMENU_ACTIVE_RESULT));
  EXPECT_EQ(std::tuple(choice.call_money, choice.raise_money, choice.bet_money, choice.pot_money),
            std::tuple(100, 100, 400, 300));
  bob_.Send(TestClient::Fold({}));
  EXPECT_EQ(ann_.Count(PT_HM_RACEMENU_RESULT_DONE), 0);

  EXPECT_EQ(ann_.Ask(TestClient::RaiseTo(600), PT_HM_RACEMENU_RESULT_DONE).Int("bet_money"), 500);
  // Her turn has passed, so this second raise changes nothing. Bob stays silent until he is folded
  // and loses his blind of 200, which turns her 10,000 into 10,200.
  ann_.Send(TestClient::RaiseTo(900));
  ASSERT_TRUE(RunUntilNext(ann_, PT_HM_GAME_WINNER));
  EXPECT_EQ(ann_.State().seats[0].stack, 10'200);
  EXPECT_EQ(Page("UserHistory.aspx", {{"user_name", bob_.account->nick}}), "테스터2^990000^0^0^200^200");
}

TEST_F(CashTableTest, APlayerShowsOnlyCardsReallyHeldAndOnlyAfterTheHand) {
  StartHeadsUp();
  const auto deal = READ_PT_HM_CARD_GIVE(ann_.Last(PT_HM_CARD_GIVE));
  // Both places get the same number, Ann's second card, and the seat given is Bob's.
  const QString second_and_a_lie = WRITE_PT_HM_CARD_OPEN_FORCE(1, QString("%1,%1,").arg(deal.card2[0]));
  ann_.Send(second_and_a_lie);
  EXPECT_EQ(bob_.Count(PT_HM_CARD_OPEN_FORCE), 0);

  ann_.Send(TestClient::Fold({}));
  ASSERT_TRUE(RunUntilNext(ann_, PT_HM_GAME_PLAYER_RESULT));
  ann_.Send(second_and_a_lie);
  // The server puts in Ann's real seat, 0, and -1 for the first card, which she does not hold in
  // that place.
  EXPECT_EQ(bob_.Last(PT_HM_CARD_OPEN_FORCE).Source(),
            WRITE_PT_HM_CARD_OPEN_FORCE(0, QString("-1,%1").arg(deal.card2[0])));
  EXPECT_EQ(LastHand().AtSeat(0)->shown, (Cards{kNoCard, deal.card2[0]}));
}

TEST_F(CashTableTest, LeavingWaitsForTheFoldAndThenPaysTheStackBack) {
  StartHeadsUp();
  ann_.Send(WRITE_PT_EXIT_PLAYER_NOTIFY(0, 1));
  EXPECT_EQ(bob_.Last(PT_EXIT_PLAYER_NOTIFY).Int("exit"), 1);
  EXPECT_EQ(ann_.Count(PT_EXIT_PLAYER_RESULT), 0);

  ann_.Send(TestClient::Fold({}));
  EXPECT_EQ(ann_.Ask(WRITE_PT_EXIT_PLAYER_NOTIFY(0, 1), PT_EXIT_PLAYER_RESULT).Int("slot"), 0);
  // Lets the hand finish, so that Bob's leaving is not held back as Ann's was.
  server_.clock.Advance(60);
  bob_.Send(WRITE_PT_EXIT_PLAYER_NOTIFY(1, 1));
  // Ann folded her small blind: 990,000 in the wallet plus 9,900 from the table make 999,900.
  EXPECT_EQ(ann_.account->money, kWallet - 100);
  EXPECT_EQ(bob_.account->money, kWallet + 100);
}

TEST_F(CashTableTest, ALinkCutAtAnyMomentLosesNoChips) {
  bob_.strategy = TestClient::Call;
  for (double moment = 0; moment < 30; moment += 0.4) {
    TestClient cut(server_, "wopilo03");
    // Whole seconds choose the play: 1.2 gives 1 and a shove, 2.4 gives 2 and a call.
    cut.strategy = static_cast<int>(moment) % 2 ? TestClient::Shove : TestClient::Call;
    bob_.Enter(kFriendsRoom, 5'000, 1);
    cut.Enter(kFriendsRoom, 4'000, 0);
    server_.clock.Advance(moment);
    cut.HangUp();
    server_.clock.Advance(60);
    bob_.Send(WRITE_PT_EXIT_PLAYER_NOTIFY(1, 1));
    // Both accounts carry over from round to round, but chips move only between these two, so the
    // sum stays 2,000,000.
    ASSERT_EQ(cut.account->money + bob_.account->money, 2 * kWallet) << moment;
  }
}

TEST_F(CashTableTest, TopUpsAndSeatChangesWaitForTheNextHand) {
  StartHeadsUp();
  EXPECT_EQ(ann_.Ask(WRITE_PT_USER_ADD_ROOM_MONEY_REQ(0, 0, 0), PT_DB_USER_READ_MONEY).Int("save"), 9'900);
  ann_.Send(WRITE_PT_USER_ADD_ROOM_MONEY(500'000));
  ann_.Send(WRITE_PT_HM_REQ_SIT_RESERVE(0, 4));
  // Seat 0 is Ann's, seat 4 is already reserved by her, and 6 and -1 do not exist.
  for (const int refused : {0, 4, 6, -1}) bob_.Send(WRITE_PT_HM_REQ_SIT_RESERVE(1, refused));
  EXPECT_EQ(bob_.Last(PT_HM_NOTIFY_SIT_RESERVE).Text("data"), ",,,,테스터1,");
  EXPECT_EQ(ann_.State().seats[0].stack, 9'900);

  ann_.Send(TestClient::Fold({}));
  ASSERT_TRUE(RunUntilNext(ann_, PT_GAME_RESET));
  // Ann asked for 500,000 but is filled up to 40,000 only: 30,100 on top of 9,900. With the lost
  // blind of 100 her wallet is down by 40,100.
  EXPECT_EQ(ann_.Last(PT_HM_SIT_PLAYER_INFO).Text("data"), "1,테스터2,10100,0,3@4,테스터1,40000,0,2@");
  EXPECT_EQ(ann_.account->money, kWallet - 40'100);
}

TEST_F(CashTableTest, SomebodyWhoJoinsMidHandSeesTheBoardAndPlaysTheNextHand) {
  ann_.strategy = TestClient::Call;
  ann_.Enter(kLounge, 200'000, 5);
  ASSERT_TRUE(RunUntilNext(ann_, PT_HM_EVENT_CARD_RESULT));
  bob_.Enter(kLounge, 20'000, 2);
  // Bob names Ann's seat while he has none, so this is dropped; Ann's own line names seat 0 and
  // goes out under her real seat, 5.
  bob_.Send(WRITE_PT_GAME_CHAT_ROOM(5, "not seated yet"));
  ann_.Send(WRITE_PT_GAME_CHAT_ROOM(0, "안녕"));
  EXPECT_EQ(ann_.Count(PT_GAME_CHAT_ROOM), 1);
  EXPECT_EQ(bob_.Last(PT_GAME_CHAT_ROOM).Source(), WRITE_PT_GAME_CHAT_ROOM(5, "안녕"));

  const auto read = READ_PT_HM_READ_GAME(bob_.Last(PT_HM_READ_GAME));
  const TableState state = ann_.State();
  EXPECT_THAT(read.flipcard,
              testing::ElementsAre(state.board[0], state.board[1], state.board[2], kNoCard, kNoCard));
  EXPECT_EQ(read.potmoney[0], state.pot);
  ASSERT_TRUE(RunUntilNext(bob_, PT_HM_GAME_WINNER));
  // Bob has no entry in this hand, so only the board and openly shown hands may have reached him.
  ExpectNoHiddenCards(bob_);

  ASSERT_TRUE(RunUntilNext(bob_, PT_HM_RACEMENU_ACTIVE_RESULT));
  EXPECT_EQ(bob_.State().turn, 2);
}

}  // namespace
}  // namespace server
