/*
 * Opens the Matgo table offline, scripted or through the local server, and plays it while
 * comparing what is shown with the state that the rules hold. PlayGame ties this together: on each
 * frame it asks the Referee whether a card is awaited, compares the table once per wait, and then
 * lets ClickWhatIsAsked press something at random. The Referee passed in must belong to the table
 * that was opened.
 */
#include "support/matgo_test.h"

#include "link/channels.h"
#include "matgo/table/k_matgo_server.h"
#include "matgo/table/k_table_ctrl.h"
#include "matgo/table/k_table_postions.h"
#include "matgo/table/seat/k_player_ctrl.h"
#include "platform/random.h"
#include "server/cash_rooms.h"
#include "server/matgo/matgo_room.h"
#include "server/server.h"
#include "shell/scenes/scene_mgr.h"

namespace Matgo {
namespace {

using testing::UnorderedElementsAreArray;

constexpr int kFirstRoom = 200;
constexpr double kLongestGame = 900;

template <class T>
T AnyOf(const QList<T>& choices) {
  // The list must not be empty, which the caller checks first.
  return choices[Random::Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

void TableTest::OpenOffline(const QStringList& options) {
  Launch(QStringList{"--settings", Config("matgo")} + options);
  ASSERT_TRUE(StepUntil([] { return Scene() == kTableScene; }));
  Step(1.1);
}

void TableTest::OpenScripted(int serverSeat) {
  Launch();
  // Before the start-up scene has begun to look for a server.
  MainSlot().slot = serverSeat;
  SceneMgr::Instance()->ChooseTable(HoldemType::Matgo);
  SceneMgr::Instance()->SetScene(kTableScene);
  Receive(WriteCpuGameOffer(false));
  Step(1.1);
}

void TableTest::OpenOnline(const QStringList& options) {
  // The options take effect only here: if the client already runs, they are ignored.
  if (!driver) EnterLobby("demo", options);
  JoinRoom(kFirstRoom, /*matgo=*/true);
  ASSERT_TRUE(StepUntil([this] { return Visible("KTableCtrl.cpuGameButton"); }));
  Step(1);
}

void TableTest::PlayGame(const Referee& rules, Player player) {
  bool compared = false;
  const auto play = [&] {
    // The mover's timer shows that the table has heard of the turn.
    const KPlayerCtrl& mover = Layout().Player(Layout().gameSlot->GetRealSlot(rules.State().raceNum));
    const bool cardAwaited = rules.Awaited() == Referee::Awaiting::Card && mover.timer->action;
    // Forgets the last comparison as soon as no card is awaited, so that the next wait is compared
    // afresh.
    if (!cardAwaited) compared = false;
    // Cards in flight belong to neither their old place nor their new one, so the comparison waits
    // for them to land.
    if (cardAwaited && !compared && !Table().IsAnimating()) {
      ExpectTableShows(rules.State());
      compared = true;
      ++turnsCompared;
    }
    // While a card is awaited, clicks are held back until the comparison is done, since a click
    // would change what is being compared. Other questions are answered without waiting.
    if (player == Player::Clicks && (compared || !cardAwaited)) ClickWhatIsAsked();
    // A failed comparison ends the game too, instead of playing on for up to kLongestGame seconds.
    return Visible("KMatgoScore/Panel") || HasFailure();
  };
  ASSERT_TRUE(StepUntil(play, kLongestGame));
  Step(0.5);
  ExpectTableShows(rules.State());
}

void TableTest::ClickWhatIsAsked() {
  // No quicker than a person, and after a window has sprung up.
  if (Clock::Frame() % 15 != 0) return;
  // Candidates are collected freely, from the hands of all seats and from every message window.
  // The filter below keeps only what a user could press at this moment.
  QList<SceneObject> choices;
  for (int seat = 0; seat < kSeats; ++seat) {
    for (const KCardCtrl* card : Layout().Player(seat).Hand()) choices << card->Object();
  }
  for (const SceneObject& window : At("KMessageBox").Children()) {
    for (const char* button : {"Panel/Button1", "Panel/Button2", "Panel/Cards/1", "Panel/Cards/2"}) {
      choices << window.Find(button);
    }
  }
  choices.removeIf([](const SceneObject& choice) {
    return !choice.IsButton() || !choice.IsActiveInHierarchy() || !choice.IsInteractable();
  });
  if (!choices.isEmpty()) driver->Click(AnyOf(choices));
}

void TableTest::ExpectTableShows(const GameState& game) const {
  SCOPED_TRACE(testing::Message() << "round " << game.turnCount << ", seat " << game.raceNum);
  for (int slot = 0; slot < FLOORTOT; ++slot) {
    EXPECT_EQ(FloorSlot(slot), NumbersOf(game.floors[slot].cards)) << "floor slot " << slot;
  }
  for (int serverSeat = 0; serverSeat < kSeats; ++serverSeat) {
    const int seat = Layout().gameSlot->GetRealSlot(serverSeat);
    const MUser& user = game.users.at(serverSeat);
    // A copy, because a hand not played here is shown face down. Filling it with kHiddenCard still
    // compares the number of cards.
    QList<int> hand = user.myPae;
    if (!Layout().Player(seat).IsPlayedHere()) hand.fill(kHiddenCard);
    // Hands and piles may lie in any order on the screen, whereas the floor slots above must match
    // card by card.
    EXPECT_THAT(Hand(seat), UnorderedElementsAreArray(hand)) << "hand " << seat;
    for (const EatPae pae : kPiles) {
      EXPECT_THAT(Pile(seat, pae), UnorderedElementsAreArray(NumbersOf(user.Pile(pae))))
          << "a pile of " << seat;
    }
  }
}

// Finds the component anew on each call, so the table must be open by then.
const Referee& TableTest::OfflineRules() const { return FindComponent<KMatgoServer>()->Rules(); }

const Referee& TableTest::OnlineRules() const {
  // Looks only at the room that OpenOnline joins, and the cast relies on Find returning a Matgo
  // room for it.
  return static_cast<server::MatgoRoom*>(Server().Get<server::CashRooms>().Find(kFirstRoom, true))->Rules();
}

KTableCtrl& TableTest::Table() { return *FindComponent<KTableCtrl>(); }

QList<int> TableTest::Hand(int seat) { return KCardCtrl::Numbers(Layout().Player(seat).Hand()); }

QList<int> TableTest::Pile(int seat, EatPae pae) {
  return KCardCtrl::Numbers(Layout().Player(seat).GetEatList(pae));
}

QList<int> TableTest::FloorSlot(int slot) { return KCardCtrl::Numbers(Layout().GetFloorCards(slot)); }

}  // namespace Matgo
