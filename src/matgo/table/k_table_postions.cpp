/*
 * Finds seats and floor slots for the rest of the table, sends to the server, and creates, eats
 * and clears cards. A new card lies loose under this object until it reaches its place. Eating
 * from the floor picks the cards at once and lets a routine send them off one by one, while a card
 * from a hand is made anew at the seat. When a card reports that it has been eaten, the callback
 * set at its creation starts a delayed refresh of the counters and the mission marks.
 */
#include "matgo/table/k_table_postions.h"

#include "link/channels.h"
#include "matgo/messages/messages.h"
#include "matgo/table/k_matgo_server.h"
#include "matgo/table/seat/k_player_ctrl.h"
#include "matgo/table/table_kit.h"
#include "matgo/table/windows/k_mission.h"
#include "shell/state/my_info.h"

namespace Matgo {
namespace {

constexpr double kBetweenEatenCards = 0.1;
constexpr double kCounterStepSeconds = 0.5;
constexpr int kCounterRefreshes = 2;

}  // namespace

void KTablePostions::SetUp() {
  RegisterInstance();
  // In direct test mode the scene's own game slot stays in place and no channel is given the
  // table's messages.
  if (IsDirectGame()) return;
  gameSlot = &MainSlot();
  speaking_ = SpeakOn(MyInfo::Instance()->mainChanel, TableMessageSet());
}

bool KTablePostions::Send(const QString& data) const {
  if (!IsDirectGame()) return SendMain(data);
  FindComponent<KMatgoServer>()->WriteAll(data);
  return true;
}

void KTablePostions::SendActionDone(int slot) const {
  if (!IsDirectGame()) {
    Send(WRITE_PT_MATGO_ACTION_DONE(slot));
    return;
  }
  for (int seat = 0; seat < kSeats; ++seat) Send(WRITE_PT_MATGO_ACTION_DONE(seat));
}

KPlayerCtrl& KTablePostions::Player(int seat) const {
  auto* const player = players.value(seat).GetComponent<KPlayerCtrl>();
  // A seat outside the list, or one without its component, ends here, so callers can use the
  // reference without a test.
  if (!player) throw std::out_of_range("The Matgo table has no such seat");
  return *player;
}

KCardCtrl* KTablePostions::CreateCard(const QString& name) {
  const SceneObject object = SceneObject::Instantiate(cardPref, Object());
  object.SetName(name);
  auto* const card = object.GetComponent<KCardCtrl>();
  card->eatDoneCallBack = [this](int slot) { UpdateEatCounter(slot); };
  return card;
}

bool KTablePostions::IsAnyCardBoundFor(KCardCtrl::Place place) const {
  // Only loose cards are asked. One that has been hung on a floor slot or in a hand has arrived
  // and no longer counts.
  const QList<KCardCtrl*> loose = KCardCtrl::Under(Object());
  return std::ranges::find(loose, place, &KCardCtrl::BoundFor) != loose.end();
}

int KTablePostions::GetFloorCardsCount(int floorindex) const {
  return static_cast<int>(GetFloorCards(floorindex).size());
}

QPointF KTablePostions::NextFloorOffset(int floorindex) const {
  // The count of cards already there is the index of the next: an empty slot gives no offset, and
  // with 3 cards the next lies 3 steps out.
  return GetFloorCardsCount(floorindex) * floorStep;
}

SceneObject KTablePostions::EatRoot(int myslot, EatPae pae) const { return Player(myslot).EatRoot(pae); }

QPointF KTablePostions::EatPosition(int myslot, EatPae pae) const { return Player(myslot).EatPosition(pae); }

void KTablePostions::EatFromFloor(int myslot, int floorindex, int cardnum, int last, EatPae pae) {
  QList<QPointer<KCardCtrl>> eaten;
  for (KCardCtrl* card : GetFloorCards(floorindex)) {
    if (cardnum == kWholeSlot || card->cardNum == cardnum) eaten.append(card);
  }
  StartRoutine(EatInTurn(myslot, eaten, last, pae));
}

Routine KTablePostions::EatInTurn(int myslot, QList<QPointer<KCardCtrl>> cards, int last, EatPae pae) {
  for (const QPointer<KCardCtrl>& card : cards) {
    // The cards leave 0.1 seconds apart, and one may be destroyed during the wait. Its QPointer is
    // then null, and the rest go on.
    if (!card) continue;
    card->EatFromFloor(myslot, last, pae);
    Player(myslot).EatCard(card);
    co_await Wait(kBetweenEatenCards);
  }
}

void KTablePostions::EatFromPlayer(int myslot, int cardnum, int last, EatPae pae) {
  KCardCtrl* const card = CreateCard(QString::number(cardnum));
  // A new card is face down, so it needs its number before it sets off for the pile.
  card->SetCardNum(cardnum);
  card->EatFromPlayer(myslot, last, pae);
  Player(myslot).EatCard(card);
}

void KTablePostions::UpdateEatCounter(int) { StartRoutine(RefreshCounters()); }

Routine KTablePostions::RefreshCounters() {
  // The counters are refreshed 0.5 and 1.0 seconds after the call and the mission marks at 1.5,
  // which gives cards still settling time to be counted. Each eaten card starts a run of its own,
  // so runs can overlap.
  for (int i = 0; i < kCounterRefreshes; ++i) {
    co_await Wait(kCounterStepSeconds);
    for (int seat = 0; seat < kSeats; ++seat) Player(seat).UpdateEatCount();
  }
  co_await Wait(kCounterStepSeconds);
  KMission::Instance()->ClearEatMark();
  for (int seat = 0; seat < kSeats; ++seat) Player(seat).UpdateMission();
}

void KTablePostions::GameReset() {
  // Comes first, so that no eating or counting routine resumes on a table whose cards are gone.
  StopAllRoutines();
  for (const SceneObject& slot : std::as_const(floorRoot)) slot.DestroyChildren();
  decRoot.DestroyChildren();
  for (const KCardCtrl* card : KCardCtrl::Under(Object())) card->Object().Destroy();
}

}  // namespace Matgo
