/*
 * Builds the table when its scene is enabled and then tells the server that the user has arrived.
 * CreateDone picks the channel and game slot, GameStart creates the seats and connects the
 * betting, dealer and blind controls, and AnnounceArrival comes last. The game slot must be set
 * first, since all later steps read it. Short waits separate the stages.
 */
#include "holdem/table/game_ctrl.h"

#include "holdem/chips/player_chip_root.h"
#include "holdem/table/table_packs.h"
#include "holdem/tournament/codes.h"
#include "link/channels.h"
#include "link/game_log.h"
#include "platform/device.h"
#include "protocol/packet_writer.h"
#include "shell/scenes/alert_box.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/screen/page_bridge.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"

namespace {

constexpr double kBuildPauseSeconds = 0.2;
constexpr double kTableReadPauseSeconds = 0.5;
constexpr int kSitAndGoJoinDone = 1107;

// In the order of GameCtrl.playerRoots.
const QList<int> kSeatCounts{9, 6, 3};

}  // namespace

void GameCtrl::SetUp() {
  if (SceneMgr::Instance()) SceneMgr::Instance()->FadeOut();
  GameLog::use = true;
  GameLog::SetRoot();
}

void GameCtrl::OnEnable() { StartRoutine(CreateDone()); }

void GameCtrl::OnDisable() {
  // The level is held only if CreateDone replaced it for a direct game. Clearing it afterwards
  // keeps a second disable from writing an old value back.
  if (!ownManagerLevel_) return;
  MyInfo::Instance()->manager = *ownManagerLevel_;
  ownManagerLevel_.reset();
}

Routine GameCtrl::CreateDone() {
  MyInfo& user = *MyInfo::Instance();
  if (user.tournaMent) index = user.tournaChanel;
  if (ProjectInfo::Instance()->directGame) ownManagerLevel_ = std::exchange(user.manager, 1);
  user.whereIam = WhereIAm::Game;
  gameSlot = &SlotOf(index);
  gameSlot->Init();
  LayFelt(_3dRoot, MyInfo::envInfo.tableColor);

  co_await Wait(kBuildPauseSeconds);
  // There are layouts only for the listed seat counts, and GameStart indexes playerRoots by this
  // list, so any other count has to leave here.
  if (!kSeatCounts.contains(gameSlot->sitCount)) {
    // Without a seat of their own, the user is reported under preSlot.
    SendOn(index, WRITE_PT_EXIT_PLAYER_NOTIFY(gameSlot->slot < 0 ? gameSlot->preSlot : gameSlot->slot, 1));
    Alert("이 테이블은 표시할 수 없습니다.");
    dealerCtrl->RoomOut();
    co_return;
  }
  GameStart();
  co_await Wait(kBuildPauseSeconds);
  // Until this is set, ChipToDealer, SetLocated3D and ChipToPlayer return without moving chips.
  dealerCtrl->loadDone = true;
  co_await AnnounceArrival();
  if (Device::IsBrowser()) JSWindowUtil::Instance()->ScreenOn();
}

void GameCtrl::GameStart() {
  Log::Info("Title:" + GameSetting::Instance()->title);
  gameSlot->_3dRoot = _3dRoot;
  gameSlot->canvas = mainCanvas;
  gameSlot->dealerChipRoot = dealerChipRoot;
  gameSlot->chipPack = FindComponent<BaChipPack>(Among::All)->Object();
  for (const SceneObject& root : chipRoot) {
    if (root.GetComponent<PlayerChipRoot>()->sitCount == gameSlot->sitCount) gameSlot->playerChipRoot = root;
  }
  _3dRoot.SetActive(true);

  // The position in kSeatCounts selects the layout: six seats give playerRoots[1].
  const SceneObject layout = playerRoots[kSeatCounts.indexOf(gameSlot->sitCount)];
  playerCtrl.clear();
  for (int position = 0; position < gameSlot->sitCount; ++position) {
    playerCtrl.append(CreateSeat(position, layout[QString("I%1").arg(position + 1)]));
  }
  betCtrl->Create(index, playerCtrl[gameSlot->mainSlot]);
  dealerCtrl->Create(index, playerCtrl, blindUp, betCtrl);
  blindUp->Create(index);
}

PlayerCtrl* GameCtrl::CreateSeat(int position, const SceneObject& anchor) const {
  // Chooses the prefab by side: 0 for positions before the main seat, 1 for the main seat and 2
  // for those after it. With mainSlot 4, position 3 gets 0 and position 8 gets 2.
  const int kind = 1 + std::clamp(position - gameSlot->mainSlot, -1, 1);
  const SceneObject view =
      SceneObject::Instantiate(qobject_cast<QQmlComponent*>(playerPref[kind].Raw()), Object());
  view.SetName(anchor.Name());
  view.Set("anchor", QVariant::fromValue(anchor.Raw()));
  view.SetAnchoredPosition(anchor.PositionIn(Object()));

  auto* const seat = view.GetComponent<PlayerCtrl>();
  // The index equals the seat's place in playerCtrl, and StepMyCardTrace relies on that to find
  // the seat again.
  seat->index = seat->originIndex = position;
  seat->gameSlot = gameSlot;
  seat->CreatePlayer(cardPref, index);
  seat->historyPos = anchor.Find("HistoryPanel").AnchoredPosition();
  seat->gameTimer->tTime = TurnSeconds();
  return seat;
}

// A tournament's entry overrides the sit-and-go one, which overrides the game speed. An entry
// outside the list falls back to the first time.
float GameCtrl::TurnSeconds() const {
  int entry = gameSlot->gameSpeed;
  if (gameSlot->sitAndGo == 1) entry = sitAndGoTimerIndex;
  if (gameSlot->tournaMent) entry = tournaTimerIndex;
  return static_cast<float>(gameTimer.value(entry, gameTimer.value(0)));
}

// A tournament sends only its own join message. A sit-and-go sends an extra message with the room
// number before the usual one and then stops. Other tables pause and then request the table's
// state.
Routine GameCtrl::AnnounceArrival() const {
  if (gameSlot->tournaMent) {
    const int slot = gameSlot->tournaMgr ? kObserverSlot : 0;
    SendOn(index, WRITE_PT_HM_TOUR_ROOM_JOIN_DONE(0, 0, slot, static_cast<short>(gameSlot->holdemType)));
    co_return;
  }
  const bool sitAndGo = gameSlot->sitAndGo > 0;
  if (sitAndGo) SendOn(index, PacketWriter(kSitAndGoJoinDone).Add("room_num", gameSlot->roomNum).ToText());
  SendOn(index, WRITE_PT_ROOM_JOIN_DONE(0, gameSlot->slot));
  if (sitAndGo) co_return;
  co_await Wait(kTableReadPauseSeconds);
  SendOn(index, WRITE_PT_TABLE_READ_GAME(0));
}
