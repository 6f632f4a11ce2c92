// From the table to the hand history.
#include "server/holdem/hand_log.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/my_info.h"
#include "support/holdem_test.h"

namespace {

using PlayedHand = HoldemTest;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr int kLounge = 200;

// Plays a real hand and takes the server's own record of it as the expected result, then compares
// the history view with that record.
TEST_F(PlayedHand, IsInTheHistoryWithTheCardsAndBetsOfTheTable) {
  SignIn("operator", {"--seed", "3"});
  EnterRoom(kLounge);
  TakeSeat();
  const QString nick = MyInfo::Instance()->userNick;
  const auto& hands = Server().Get<server::HandLog>().Records();
  ASSERT_TRUE(PlayUntil([&] { return !hands.empty() && hands.back().Named(nick); }));
  // A copy, because the reference above follows the live log, which can grow during the steps
  // below.
  const server::HandRecord hand = hands.back();
  // Without a folded player, the branch below that expects hidden cards might not be reached.
  ASSERT_TRUE(std::ranges::any_of(hand.players, &server::HandRecord::Entry::folded))
      << "the seed hides no cards";
  // Read before the scene changes, as the table is gone once the lobby is loaded.
  const QList<int> boardAtTable = FacesIn(At("CommunityCards"));

  SceneMgr::Instance()->ChangeScene(kLobbyScene, false);
  Step(1.5);
  Click("LobbyMain/Dock/GameLog");
  Step(0.4);
  const SceneObject row = At("GameLogDlg.root").Child(0);
  const server::HandRecord::Entry& own = *hand.Named(nick);
  EXPECT_EQ(row["TextEarnMoney"].Text(), MyInfo::GetMoneyString(own.stack_after - own.stack_before));
  driver->Click(row);
  Step(0.4);

  const QList<SceneObject> handRows = At("GameLogDlg/View/Hands/Content").Children();
  ASSERT_EQ(handRows.size(), std::ssize(hand.players));
  for (int i = 0; i < handRows.size(); ++i) {
    const server::HandRecord::Entry& player = hand.players[i];
    EXPECT_EQ(handRows[i]["TextName"].Text(), player.name);
    // Comparing addresses works because own and player both point into the same copy of the hand.
    // The user's own cards are shown even after a fold; those of others need a showdown that they
    // stayed in for.
    if (&player == &own || (hand.showdown && !player.folded)) {
      EXPECT_THAT(FacesIn(handRows[i]), ElementsAreArray(player.cards));
    } else {
      EXPECT_THAT(FacesIn(handRows[i]), IsEmpty()) << "not even an operator sees them";
    }
  }

  QList<int> board;
  QStringList bets;
  // The streets go in playing order because the board and the bets are compared as ordered lists.
  for (const QString street : {"PreFlop", "Flop", "Turn", "River"}) {
    const SceneObject column = At("GameLogDlg/View/" + street + "/Content");
    board += FacesIn(column);
    for (const SceneObject& bet : column.Children()) {
      // A street's column also holds children that are no bets, such as its board cards; they have
      // no TextBet.
      if (bet.Find("TextBet")) bets.append(bet["TextName"].Text() + " " + bet["TextMoney"].Text());
    }
  }
  QStringList betsMade;
  for (const server::Action& action : hand.actions) {
    betsMade.append(hand.AtSeat(action.seat)->name + " " + MyInfo::GetMoneyString(action.chips));
  }
  EXPECT_EQ(board, boardAtTable);
  EXPECT_EQ(bets, betsMade);
}

}  // namespace
