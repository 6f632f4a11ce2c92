// KTableCtrl: joining, dealing, gathering and clearing.
#include "matgo/table/k_table_ctrl.h"

#include "link/channels.h"
#include "matgo/replay/k_matgo_debug.h"
#include "matgo/rules/deal.h"
#include "matgo/table/cards/k_dec_ctrl.h"
#include "matgo/table/k_matgo_server.h"
#include "matgo/table/k_sound_mgr.h"
#include "matgo/table/k_table_postions.h"
#include "matgo/table/seat/k_player_ctrl.h"
#include "matgo/table/table_kit.h"
#include "matgo/table/windows/k_event_box.h"
#include "matgo/table/windows/k_first_select.h"
#include "matgo/table/windows/k_matgo_score.h"
#include "matgo/table/windows/k_message_box.h"
#include "matgo/table/windows/k_mission.h"
#include "protocol/messages.h"
#include "shell/language/multi_language_to_scene.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/my_info.h"

namespace Matgo {
namespace {

// Pauses in seconds.
constexpr double kJoinPause = 0.5;
constexpr double kShuffleSeconds = 1.5;
constexpr double kBatchPause = 0.3;
constexpr double kGatherPause = 0.1;

// Each of the two rounds of a deal gives five cards to each seat and four to the floor.
constexpr int kDealRounds = 2;
constexpr int kBatchSize = kHandSize / kDealRounds;
constexpr int kFloorRowSize = kDealtSlots / kDealRounds;
constexpr int kDeckObjects = 29;
constexpr int kGatheredSlots = 3;

}  // namespace

void KTableCtrl::SetUp() { set_direct(IsDirectGame()); }

// The offline mode has no room on a server to join.
void KTableCtrl::OnEnable() {
  if (!IsDirectGame()) StartRoutine(Join());
}

// The seats are set up before the server is told that the join is done. The second pause delays
// nothing but the log line.
Routine KTableCtrl::Join() {
  MyInfo::Instance()->whereIam = WhereIAm::Game;
  GameSlot& seats = MainSlot();
  seats.sitCount = kSeats;
  seats.Init();

  co_await Wait(kJoinPause);
  const QString joined = WRITE_PT_ROOM_JOIN_DONE(static_cast<short>(HoldemType::Matgo), seats.slot);
  SendMain(joined);
  co_await Wait(kJoinPause);
  Log::Info("CreateDone:" + joined);
}

void KTableCtrl::Start() {
  SceneMgr::Instance()->FadeOut();
  mainMenu->Create(0, {&Layout().Player(kOwnSeat), &Layout().Player(kOpponentSeat)}, nullptr);
  mainMenu->roomOutCallBack = [this] { RoomOut(); };
  chat->Create(0);
  if (IsDirectGame()) FurnishOffline();
}

// No server announces the players, and there is no room to name or to leave.
void KTableCtrl::FurnishOffline() const {
  mainMenu->At("RoomInfo/Text").SetText(TranslateLabel("맞고 연습"));
  mainMenu->At("SubMenus/Right/ButtonExit").SetActive(false);
  for (int seat = 0; seat < kSeats; ++seat) {
    Layout().Player(seat).AddPlayer(QString("%1P").arg(seat + 1), seat, KMatgoServer::kStartMoney);
  }
}

void KTableCtrl::RoomOut() const {
  Log::Info("RoomOut");
  SceneMgr::Instance()->ChangeScene(kLobbyScene, /*fade=*/true);
}

void KTableCtrl::PressCpuGameStart() const {
  // The button goes away only if Send reports success, so a failed request can be repeated.
  if (Layout().Send(WRITE_PT_MATGO_CPU_GAME(0))) cpuGameButton.SetActive(false);
}

void KTableCtrl::GameReset() {
  // The routines stop before anything is cleared; a deal still under way would go on putting cards
  // on the emptied table.
  for (const RoutineHandle& routine : {dealing_, gathering_, catchingUp_}) routine.Stop();
  backlog_.clear();

  Layout().GameReset();
  KDecCtrl::Instance()->GameReset();
  for (int seat = 0; seat < kSeats; ++seat) Layout().Player(seat).GameReset();

  KMission::Instance()->GameReset();
  KMessageBox::Instance()->GameReset();
  KEventBox::Instance()->GameReset();
  KFirstSelect::Instance()->WindowClose();
  FindComponent<KMatgoScore>()->WindowClose();
}

bool KTableCtrl::IsAnimating() const {
  // Cards in flight are children of the table itself, where KCardCtrl::TakeOff puts them. A deal
  // also has pauses with no card in the air, hence the checks of the routines and the backlog.
  const bool inFlight = !KCardCtrl::Under(Layout().Object()).isEmpty();
  return inFlight || dealing_.IsRunning() || gathering_.IsRunning() || !backlog_.isEmpty();
}

// Plays the whole deal in order: deck, shuffle, two rounds, hands, gathering, report. The lists
// are taken by value because the routine outlives the call that started it. `floor` must hold a
// number for each dealt slot, as it is indexed without a check.
Routine KTableCtrl::GiveCards(int first, QList<int> cards, QList<int> floor) {
  Layout().Player(first).SetFirstMark(true);
  for (int i = 0; i < kDeckObjects; ++i) KDecCtrl::Instance()->AddDec();
  Sounds().OutputShuffle();
  co_await Wait(kShuffleSeconds);

  cardsDealt_ = 0;
  // Indexed by seat, not by dealing order, so the numbers match whichever seat goes first.
  std::array<DealtCards, kSeats> dealt;
  for (int round = 0; round < kDealRounds; ++round) {
    Sounds().OutputMoveCard();
    co_await DealBatch(first, &dealt.at(first));
    co_await DealBatch(OtherSeat(first), &dealt.at(OtherSeat(first)));
    co_await DealFloorRow(floor, round * kFloorRowSize);
  }
  for (int seat = 0; seat < kSeats; ++seat) {
    // `cards` holds seat 0's numbers first and seat 1's after them. The slice runs to the end of
    // the list, but FillHand reads just as many numbers as there are cards.
    co_await FillHand(seat, dealt.at(seat), cards.mid(seat * kHandSize));
  }
  // The report must wait for this, so that the deal is announced as done with the floor already
  // gathered.
  co_await ArrangeToFloor();

  SendActionDone(Layout().gameSlot->slot);
  KMatgoDebug::Instance()->GiveCards();
}

// Names the card by its place in the deal and starts it from the point of the first hand root,
// whichever seat or slot it is bound for.
KCardCtrl* KTableCtrl::CreateCard() {
  KCardCtrl* const card = Layout().CreateCard(QString::number(cardsDealt_++));
  card->Object().SetAnchoredPosition(Layout().PointOf(Layout().handRoot.value(0)));
  return card;
}

Routine KTableCtrl::DealBatch(int seat, DealtCards* dealt) {
  // The five flights start together without being awaited. At four flights a second they take 0.25
  // seconds, which fits into the batch pause of 0.3.
  for (int i = 0; i < kBatchSize; ++i) dealt->emplaceBack(CreateCard())->MoveToPlayer(seat);
  co_await Wait(kBatchPause);
}

Routine KTableCtrl::DealFloorRow(QList<int> floor, int firstSlot) {
  for (int slot = firstSlot; slot < firstSlot + kFloorRowSize; ++slot) {
    // The card may be destroyed while its flight is awaited, so it is held in a QPointer and
    // tested before the flip.
    const QPointer<KCardCtrl> card = CreateCard();
    // Setting the number alone keeps the face unchanged in flight; Upset shows it after landing.
    card->cardNum = floor[slot];
    co_await card->MoveToFloor(slot);
    if (card) card->Upset();
  }
}

// An online table is told no numbers for the opponent's cards.
Routine KTableCtrl::FillHand(int seat, DealtCards dealt, QList<int> numbers) {
  for (int i = 0; i < dealt.size(); ++i) {
    // A card that is gone is skipped without shifting the index, so the others still get their own
    // numbers.
    if (!dealt[i]) continue;
    // Where the list is too short, the card becomes kHiddenCard instead of reading past the end.
    dealt[i]->cardNum = numbers.value(i, kHiddenCard);
    Layout().Player(seat).InsertAddMyPae(dealt[i]);
    co_await NextFrame();
  }
  Layout().Player(seat).SortMyPae();
}

// Gathers each month that lies in exactly three of the dealt slots onto the first of them.
Routine KTableCtrl::ArrangeToFloor() {
  for (int month = 0; month < kMonths; ++month) {
    QList<int> found;
    for (int slot = 0; slot < kDealtSlots; ++slot) {
      // An empty slot gives null here and is passed over. The bottom card alone decides the slot's
      // month.
      const KCardCtrl* const bottom = Layout().GetFloorCards(slot).value(0);
      if (bottom && MonthOf(bottom->cardNum) == month) found.append(slot);
    }
    if (found.size() != kGatheredSlots) continue;

    // With a month in slots 1, 4 and 6, slot 1 is the target and the cards of 4 and 6 fly there.
    const int target = found.takeFirst();
    for (const int slot : found) {
      // The card is looked up again because the pauses give it time to leave since the slots were
      // searched.
      if (KCardCtrl* card = Layout().GetFloorCards(slot).value(0)) card->FloorToFloor(target);
      co_await Wait(kGatherPause);
    }
  }
  // The pause of 0.1 seconds is shorter than a gathering flight of 0.125, so the last card may
  // still be in the air when the loop ends.
  co_await WaitUntil([] { return !Layout().IsAnyCardBoundFor(KCardCtrl::Place::Floor); });
}

// Offline the report goes through the layout's own SendActionDone; online it is a packet that says
// the deal is done.
void KTableCtrl::SendActionDone(int slot) const {
  if (IsDirectGame()) {
    Layout().SendActionDone(slot);
  } else {
    Layout().Send(WRITE_PT_MATGO_GIVE_CARD_DONE(slot));
  }
}

}  // namespace Matgo
