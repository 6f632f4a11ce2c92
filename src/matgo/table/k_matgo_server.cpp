/*
 * Runs the offline game beside the table, frame by frame: queued texts are delivered, the referee
 * is advanced, and the debug pictures are redrawn. What the referee writes goes into readQue and
 * reaches the receivers from there. Packets handed to ReadPacketUpdate go on to the referee,
 * except the end of a game, which clears its table and brings back the start button.
 */
#include "matgo/table/k_matgo_server.h"

#include "matgo/table/deal_arrangement.h"
#include "matgo/table/table_kit.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace Matgo {
namespace {

constexpr int kTextsPerFrame = 30;

void ShowCard(const SceneObject& picture, const Cards& cards, int index) {
  const bool exists = index < cards.size();
  picture.SetActive(exists);
  if (exists) picture.SetSprite(CardSprite(cards[index].cardnum));
}

// Shows the cards from `first` on in the children of `root`, and hides the children left over.
void ShowRest(const SceneObject& root, const Cards& cards, int first) {
  // Pictures beyond the last card get an index past the end, which ShowCard answers by hiding
  // them.
  int index = first;
  for (const SceneObject& picture : root.Children()) ShowCard(picture, cards, index++);
}

}  // namespace

void KMatgoServer::Start() {
  for (int seat = 0; seat < kSeats; ++seat) referee_.SetMoney(seat, kStartMoney);
  startButton.SetActive(IsDirectGame());
  CheckDebug();
}

void KMatgoServer::Update() {
  if (!IsDirectGame()) return;
  DeliverQueued();
  // Texts written during this step wait in the queue until the next frame.
  referee_.Step(DeltaTime());
  CheckDebug();
}

void KMatgoServer::PressGameStart() {
  if (!IsDirectGame()) return;
  startButton.SetActive(false);
  Deal deal = ShuffleCards([](int bound) { return Random::Range(0, bound); });
  if (arrangeDeal) CardTest(deal.cards);
  referee_.StartGame(deal, 0);
}

void KMatgoServer::ReadPacketUpdate(const Packet& packet, int /*packetIndex*/) {
  if (!IsDirectGame()) return;
  if (packet.Id() == PT_MATGO_GAME_FINISH) {
    startButton.SetActive(true);
    referee_.ClearTable();
  } else {
    referee_.Receive(packet);
  }
}

void KMatgoServer::DeliverQueued() {
  // A delivery may queue further texts; the limit keeps them from holding up the frame, and the
  // remainder waits.
  for (int count = 0; count < kTextsPerFrame; ++count) {
    const std::optional<QString> text = readQue.Pop();
    if (!text) return;
    DeliverToAll(*text, 0);
  }
}

void KMatgoServer::CheckDebug() const {
  const GameState& game = referee_.State();
  int slot = 0;
  for (const SceneObject& picture : debugFloor.Children().mid(0, FLOORTOT)) {
    const Cards& cards = game.floors[slot++].cards;
    ShowCard(picture, cards, 0);
    ShowRest(picture, cards, 1);
  }
  ShowRest(debugDec, game.dec, 0);
}

}  // namespace Matgo
