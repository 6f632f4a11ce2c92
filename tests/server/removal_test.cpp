/*
 * Checks how operators put players out of a room or off the server. Order sends a command that
 * names its target, and the tests then look at the session, the room and the wallet. Someone
 * playing a hand stays until it has ended, so the tests about this wait for the deal, give the
 * order and then run the clock on.
 */
#include "test_client.h"

namespace server {
namespace {

constexpr int kLounge = 200;       // computer players; seat 2 is free
constexpr int kFriendsRoom = 210;  // no computer players

class RemovalTest : public ServerTest {
 protected:
  static void Order(TestClient& sender, const QString& command, const QString& name) {
    sender.Send(WRITE_PT_COMMAND(0, command + "," + name));
  }

  // Ann, who shoves, and Bob, who folds, sit down side by side.
  void SeatAnnAndBob() {
    ann_.strategy = TestClient::Shove;
    bob_.strategy = TestClient::Fold;
    ann_.Enter(kFriendsRoom, 10'000, 0);
    bob_.Enter(kFriendsRoom, 10'000, 1);
  }

  // Being members of the derived fixture, the clients are destroyed before server_, which their
  // destructors still call.
  TestClient operator_{server_, "operator", "operator1234"};
  TestClient ann_{server_, "wopilo01"};
  TestClient bob_{server_, "wopilo02"};
};

TEST_F(RemovalTest, OnlyAnOperatorEndsAConnection) {
  for (const char* command : {"force_out", "lobby_out"}) Order(bob_, command, ann_.account->nick);
  EXPECT_TRUE(server_.SessionOf(*ann_.account));

  Order(operator_, "lobby_out", ann_.account->nick);
  EXPECT_EQ(ann_.Last(PT_COMMAND).Text("command"), "lobby_exit");
  EXPECT_FALSE(server_.SessionOf(*ann_.account));

  const Money wallet = bob_.account->money;
  bob_.Enter(kFriendsRoom, 10'000, kNoSeat);
  // lobby_out leaves a client who is in a room alone; force_out ends the connection there too.
  Order(operator_, "lobby_out", bob_.account->nick);
  EXPECT_TRUE(server_.SessionOf(*bob_.account));
  Order(operator_, "force_out", bob_.account->nick);
  EXPECT_EQ(bob_.Last(PT_COMMAND).Text("command"), "force_exit");
  EXPECT_FALSE(server_.SessionOf(*bob_.account));
  EXPECT_EQ(bob_.account->money, wallet);
}

TEST_F(RemovalTest, APlayerWhoIsPutOutStillWinsTheRunningHandAndCannotStay) {
  const Money wallet = ann_.account->money;
  SeatAnnAndBob();
  operator_.Enter(kFriendsRoom, 10'000, kNoSeat);
  ASSERT_TRUE(RunUntilNext(ann_, PT_HM_CARD_GIVE));

  Order(ann_, "outside", bob_.account->nick);
  Order(operator_, "outside", ann_.account->nick);
  // Taking back the wish to leave does not help once the operator has put her out.
  ann_.Send(WRITE_PT_EXIT_PLAYER_NOTIFY(0, false));
  ASSERT_TRUE(RunUntilNext(ann_, PT_EXIT_PLAYER_RESULT));
  // Her buy-in comes back with Bob's big blind of 200, which he folded to her.
  EXPECT_EQ(ann_.account->money, wallet + 200);
  EXPECT_TRUE(bob_.session->room);
}

TEST_F(RemovalTest, EndingAConnectionWaitsForTheRunningHand) {
  const Money wallet = ann_.account->money;
  SeatAnnAndBob();
  ASSERT_TRUE(RunUntilNext(ann_, PT_HM_CARD_GIVE));

  Order(operator_, "force_out", ann_.account->nick);
  EXPECT_TRUE(server_.SessionOf(*ann_.account));
  // The notice is not sent at once: this counts messages from here on.
  ASSERT_TRUE(RunUntilNext(ann_, PT_COMMAND));
  server_.clock.Advance(30);
  EXPECT_FALSE(server_.SessionOf(*ann_.account));
  EXPECT_GT(ann_.account->money, wallet);
}

TEST_F(RemovalTest, AComputerPlayerCanBePutOut) {
  operator_.Enter(kLounge, 50'000, kNoSeat);
  // The name is read now, while seat 0 still has its computer player.
  Order(operator_, "outside", operator_.State().seats[0].name);
  ASSERT_TRUE(RunUntilNext(operator_, PT_DELETE_PLAYER));
  EXPECT_EQ(operator_.State().seats[0].name, "");
}

}  // namespace
}  // namespace server
