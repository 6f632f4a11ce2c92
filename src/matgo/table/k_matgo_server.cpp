#include "matgo/table/k_matgo_server.h"

#include "matgo/table/deal_arrangement.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "shell/packs/resource_pack.h"
#include "shell/state/project_info.h"

namespace Matgo {
namespace {

constexpr int kStartMoney = 100000;
constexpr int kTextsPerFrame = 30;

bool IsOffline() { return ProjectInfo::Instance()->directGame; }

void ShowCard(const SceneObject& picture, const Cards& cards, int index) {
  const bool exists = index < cards.size();
  picture.SetActive(exists);
  if (exists) picture.SetSprite(PackSprite("Cards", cards[index].cardnum));
}

// Shows the cards from `first` on in the children of `root`, and hides the children left over.
void ShowCards(const SceneObject& root, const Cards& cards, int first) {
  int index = first;
  for (const SceneObject& picture : root.Children()) ShowCard(picture, cards, index++);
}

}  // namespace

void KMatgoServer::Start() {
  for (int seat = 0; seat < kSeats; ++seat) referee_.SetMoney(seat, kStartMoney);
  if (!IsOffline()) startButton.SetActive(false);
  CheckDebug();
}

void KMatgoServer::Update() {
  if (!IsOffline()) return;
  DeliverQueued();
  referee_.Step(DeltaTime());
  CheckDebug();
}

void KMatgoServer::PressGameStart() {
  if (!IsOffline()) return;
  startButton.SetActive(false);
  Deal deal = ShuffleCards([](int bound) { return Random::Range(0, bound); });
  CardTest(deal.cards);
  referee_.StartGame(deal, 0);
}

void KMatgoServer::ReadPacketUpdate(const Packet& packet, int /*packetIndex*/) {
  if (!IsOffline()) return;
  if (packet.Id() == PT_MATGO_GAME_FINISH) {
    startButton.SetActive(true);
    referee_.ClearTable();
  } else {
    referee_.Receive(packet);
  }
}

void KMatgoServer::DeliverQueued() {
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
    ShowCards(picture, cards, 1);
  }
  ShowCards(debugDec, game.dec, 0);
}

}  // namespace Matgo
