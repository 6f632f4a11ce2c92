// Whole hands against the local server, played with the mouse.
#include "platform/space/physics.h"
#include "server/holdem/table.h"
#include "server/server.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/my_info.h"
#include "support/holdem_test.h"
#include "support/message_log.h"

namespace {

constexpr int kSmallHoldemRoom = 202;

class WholeHands : public HoldemTest {
 protected:
  // Goes from the user's id to the account, its session and the table of that session. Each result
  // is dereferenced, so the user must be signed in and at a table.
  server::TableState ServerTable() const {
    return server::Table::Of(*Server().SessionOf(*Server().accounts.FindById(MyInfo::Instance()->userID)))
        ->State();
  }

  // Puts the server's values through the client's own name and money formatting, so that the
  // comparison is between texts as they appear on the screen.
  void ExpectTheServersTable() {
    const server::TableState table = ServerTable();
    for (int seat = 0; seat < std::ssize(table.seats); ++seat) {
      // A player who has lost everything may be gone from the one and not yet from the other.
      if (table.seats[seat].name.isEmpty()) continue;
      EXPECT_EQ(Seat(seat).GetUserName(), MyInfo::GetOutputNick(table.seats[seat].name));
      EXPECT_EQ(Seat(seat).moneyText.Text(), MyInfo::GetMoneyString(table.seats[seat].stack));
    }
    EXPECT_EQ(Text("DealerCtrl.potNumber"), MyInfo::GetMoneyString(table.pot));
    EXPECT_THAT(FacesIn(At("CommunityCards")), testing::ElementsAreArray(table.board));
  }
};

class EveryGame : public WholeHands, public testing::WithParamInterface<int> {};

TEST_P(EveryGame, AfterEveryHandTheScreenEqualsTheServerAndNoFaceShowedEarly) {
  SignIn("operator", {"--seed", "5"});
  EnterRoom(GetParam());
  TakeSeat();
  MessageLog& messages = MessageLog::Attach();

  for (int hand = 0; hand < 3; ++hand) {
    // The log keeps ids from the hand before. Without this the old winner message would end the
    // wait at once.
    messages.ids.clear();
    // The condition is also the check: every time it is evaluated it looks at all seats, so a face
    // shown for a moment during the hand is caught and not just one left at the end.
    ASSERT_TRUE(PlayUntil([&] {
      const bool opened = Dealer().allInOpen || Dealer().gameResult == 1;
      for (const PlayerCtrl* seat : Dealer().playerCtrl) {
        // The user's own cards may be open; the others' only once an all-in has opened them or the
        // result is in.
        if (!opened && seat->index != MainSlot().mainSlot) {
          EXPECT_FALSE(seat->cardOpenObj.IsActiveInHierarchy());
        }
      }
      return messages.ids.contains(PT_HM_GAME_WINNER);
    }));
    Step(0.5);
    ExpectTheServersTable();
    // Calling everything down may cost the user the seat.
    if (MainSlot().money == 0) break;
  }
  // Looks through the log of all the hands played, not just the last.
  EXPECT_THAT(log, testing::Not(testing::Contains(
                       testing::Truly([](const QString& line) { return line.contains("dropped"); }))));
}

// The values are room numbers, passed to EnterRoom.
INSTANTIATE_TEST_SUITE_P(HoldemOmahaAndShortDeck, EveryGame, testing::Values(201, 203, 208));

TEST_F(WholeHands, NothingPilesUpFromHandToHand) {
  EnterRoom(kSmallHoldemRoom, {"--seed", "2"});
  MessageLog& messages = MessageLog::Attach();
  // Counts at the same moment of every hand, 0.3 seconds after the reset, since the numbers differ
  // while a hand is being played. No physics body may be left by then.
  const auto objectsAtNextReset = [&] {
    messages.ids.clear();
    EXPECT_TRUE(PlayUntil([&] { return messages.ids.contains(PT_GAME_RESET); }));
    Step(0.3);
    EXPECT_EQ(PhysicsWorld::Instance()->BodyCount(), 0);
    return std::pair(At("DealerCtrl._3dRoot").Descendants().size(),
                     FindComponents<Component>(Among::All).size());
  };

  // The first result is thrown away: things made once and then kept would make it smaller than the
  // later ones. The second is the measure for the next four hands.
  objectsAtNextReset();
  const auto afterOneHand = objectsAtNextReset();
  for (int hand = 0; hand < 4; ++hand) EXPECT_EQ(objectsAtNextReset(), afterOneHand);
}

TEST_F(WholeHands, CuttingTheLinkAfterAnyKindOfMessageBringsTheErrorPanelAndSigningInWorksAgain) {
  SignIn("demo", {"--seed", "4"});
  MessageLog& messages = MessageLog::Attach();
  for (const int id : {PT_GAME_RESET, PT_HM_SIT_PLAYER_INFO, PT_HM_START_BLIND, PT_HM_PLAYER_MONEY,
                       PT_HM_POT_MONEY, PT_HM_CARD_GIVE, PT_BA_CARD_TRACE, PT_HM_SEQUENCE,
                       PT_HM_RACEMENU_ACTIVE_RESULT, PT_HM_RACEMENU_RESULT_DONE, PT_HM_EVENT_CARD_RESULT,
                       PT_HM_GAME_PLAYER_RESULT, PT_HM_PLAYER_EAT_CHIP, PT_HM_GAME_WINNER}) {
    SCOPED_TRACE(id);
    EnterRoom(kSmallHoldemRoom);
    TakeSeat();
    // Entering and sitting down bring messages of their own; the cut has to follow one that
    // arrives in play.
    messages.ids.clear();
    ASSERT_TRUE(PlayUntil([&] { return messages.ids.contains(id); }));

    Server().DisconnectAll();
    ASSERT_TRUE(StepUntil([&] { return Visible("WebSocketClientMgr.netErrorPanel/Panel"); }));
    // The server keeps the seat until its hand is over.
    Server().clock.Advance(120);
    Click("WebSocketClientMgr.netErrorPanel/Panel/ReLogin");
    ASSERT_TRUE(StepUntil([] { return Scene() == kStartScene; }));
    // A fatal failure inside a helper ends only the helper. This ends the test too, as the next
    // round needs the user signed in.
    ASSERT_NO_FATAL_FAILURE(SignIn());
  }
}

}  // namespace
