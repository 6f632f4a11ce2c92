// DealerCtrl: opening, resetting and leaving the table.
#include "holdem/table/dealer_ctrl.h"

#include "holdem/betting/betting_panel.h"
#include "holdem/removal/out_user_dlg.h"
#include "holdem/table/event_boss_shot.h"
#include "holdem/table/message_checks.h"
#include "holdem/table/table_packs.h"
#include "link/channels.h"
#include "platform/device.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"

namespace {

// Opens the table, hands each server message to the part that knows it, and clears the table
// between hands and on leaving. Create ties the seats, the pot piles and the menus to one channel
// and then lets messages in through `open`. ReadPacketUpdate filters them and Dispatch offers them
// to the readers in turn. ReadGame builds up a hand that is already running, and RoomOut closes
// the way in again before it takes the table apart.
constexpr int kPointsField = 2;
// A board position of the table's state that holds this or more has no card.
constexpr int kEmptyBoardPosition = 60;

}  // namespace

void DealerCtrl::Create(int channel, const QList<PlayerCtrl*>& seats, LnBlindUp* bup, BettingPanel* panel) {
  index = channel;
  gameSlot = &SlotOf(channel);
  playerCtrl = seats;
  blindUp = bup;
  betCtrl = panel;
  // The slot and the seats must be set by now, because the reset works on both.
  GameReset(true);

  chipCtrl.clear();
  for (int number = 1; number <= kPileCount; ++number) {
    auto* const pile = At(QString("Chips/%1").arg(number)).GetComponent<LnPlayerChipCtrl>();
    pile->chipPack = gameSlot->chipPack.GetComponent<BaChipPack>();
    pile->SetRoot(CreateChipRoot(number));
    chipCtrl.append(pile);
  }
  CreateMenus();
  communityCards->openDoneCallBack = [this] {
    // Checked when the cards have opened and not when the callback is set, as the user may have
    // left the table by then.
    if (open && gameSlot->ready) MainSeat().SetTrace();
  };

  if (gameSlot->tournaMent) SendOn(index, WRITE_PT_HM_TOUR_BREAKTIME_CHECK(0));
  if (const auto* bossShot = FindComponent<EventBossShot>()) bossShot->RequestBossShotActive();
  // Set last, so that no message is taken while the table is half built.
  open = true;
}

void DealerCtrl::CreateMenus() {
  chatCtrl->Create(index);
  mainMenu->roomOutCallBack = [this] { RoomOut(); };
  mainMenu->tournaExitCallBack = [this] { SoundOutput2("tournaend"); };
  mainMenu->Create(index, {playerCtrl.begin(), playerCtrl.end()}, blindUp);
  auto* const removal = FindComponent<OutUserDlg>();
  // The dialog is optional in the scene and is set up for operators alone.
  if (removal && MyInfo::Instance()->manager > 0) removal->Create(playerCtrl, index);
}

void DealerCtrl::ReadPacketUpdate(const Packet& packet, int packetIndex) {
  // Each table takes the messages of its own channel and ignores the others.
  if (!loadDone || !open || packetIndex != index) return;
  try {
    // A reader that finds a flaw throws from any depth and ends up here, so one bad message does
    // not stop those that follow.
    Dispatch(packet);
  } catch (const ReadError& flaw) {
    Log::Warning(QString("Message %1 was dropped: %2").arg(packet.Id()).arg(flaw.what()));
  }
}

// A reader returns true for a message it has taken, which ends the search. Tournament messages are
// tried first, and an id that nobody knows has no effect.
void DealerCtrl::Dispatch(const Packet& packet) {
  if (ReadPacketTournament(packet)) return;
  if (ReadSeatMessage(packet) || ReadHandMessage(packet) || ReadResultMessage(packet)) return;
  switch (packet.Id()) {
    case PT_ANS_USER_REINFO:
      return ShowPoints(READ_PT_ANS_USER_REINFO(packet));
    case PT_HM_READ_GAME:
      return ReadGame(READ_PT_HM_READ_GAME(packet));
    case PT_COMMAND: {
      const QString command = READ_PT_COMMAND(packet).command;
      if (command.contains("force_exit") || command.contains("outside2")) Device::Quit();
      return;
    }
  }
}

// The server counts seats in its own order while playerCtrl follows the display, so a server seat
// has to be converted before it is used as an index.
PlayerCtrl& DealerCtrl::SeatOf(int serverSeat) const {
  return *playerCtrl[CheckedPosition(*gameSlot, serverSeat)];
}

PlayerCtrl& DealerCtrl::MainSeat() const { return *playerCtrl[gameSlot->mainSlot]; }

void DealerCtrl::ShowPoints(const S_PT_ANS_USER_REINFO& info) const {
  if (!gPointPanel) return;
  const bool cashTable = gameSlot->sitAndGo <= 0 && !gameSlot->tournaMent;
  if (cashTable) {
    // The points are the third part of the text: "a,b,350" is shown as "350Pt.".
    gPointPanel["TextPnt"].SetText(
        QString("%1Pt.").arg(CheckedNumber(info.str.split(',').value(kPointsField))));
  }
  gPointPanel.SetActive(cashTable);
}

void DealerCtrl::ReadGame(const S_PT_HM_READ_GAME& game) {
  if (!loadDone) return;
  // The cards and the first seat are checked before anything on the table changes, so a flaw in
  // them leaves the table as it was.
  const HoleCards ownCards = CheckedCards(game.card1[0], game.card2[0], game.card3[0], game.card4[0]);
  std::array<int, kBoardSize> board{};
  // Values from 60 up become kNoCard without a check; 59 and below must pass CheckedCard.
  std::ranges::transform(game.flipcard, board.begin(),
                         [](int card) { return card < kEmptyBoardPosition ? CheckedCard(card) : kNoCard; });
  if (game.first > gameSlot->sitCount) throw ReadError("the first seat is out of range");

  // While a deal is running the seats are skipped, so its cards are not replaced by the fans.
  for (int serverSeat = 0; serverSeat < gameSlot->sitCount && !cardGive; ++serverSeat) {
    if (game.slot[serverSeat] != 1) continue;
    PlayerCtrl& seat = SeatOf(serverSeat);
    const bool own = serverSeat == gameSlot->slot;
    seat.ready = true;
    seat.cardNum = own ? ownCards : HoleCards{};
    if (own) gameSlot->ready = true;
    seat.ReadCards();
  }
  // Must follow the loop above, because SetBoss looks for seats that are ready.
  SetBoss(game.first);

  communityCards->GameReset();
  for (int position = 0; position < kBoardSize; ++position) {
    if (board[position] == kNoCard) continue;
    communityCards->SetCommunityCardNum(position, board[position]);
    communityCards->Setting2D(position);
    SetRound(position + 1);
  }

  double pot = 0;
  // Negative parts count as nothing: 300, -1 and 50 make 350.
  for (const int part : game.potmoney) pot += std::max(part, 0);
  SetPotMoney(pot);
}

void DealerCtrl::SetBoss(int first) const {
  for (const PlayerCtrl* seat : playerCtrl) seat->SetBoss(false);
  const int seats = gameSlot->sitCount;
  for (int back = 1; back <= seats; ++back) {
    // Walks backwards from `first` and wraps round; adding `seats` keeps the number from going
    // negative. With six seats and `first` 1 it tries 0, 5, 4, 3, 2 and at last 1 itself. If no
    // seat is ready, nobody has the button.
    const PlayerCtrl& seat = SeatOf((std::max(first, 0) - back + seats) % seats);
    if (seat.ready) return seat.SetBoss(true);
  }
}

void DealerCtrl::RoomOut() {
  // Comes first, so that no further message reaches seats that are about to be destroyed.
  open = false;
  if (!SceneMgr::Instance()->useSceneLoading) {
    StopAllRoutines();
    // The list is emptied before the first seat goes, so nothing can reach a destroyed seat
    // through playerCtrl.
    for (PlayerCtrl* seat : std::exchange(playerCtrl, {})) {
      seat->DestroyPlayer();
      seat->Object().Destroy();
    }
    ClearPot();
    mainMenu->GameReset();
  }
  Log::Info("RoomOut");
  SceneMgr::Instance()->ChangeScene(kLobbyScene, true);
}

void DealerCtrl::GameReset(bool initdie) {
  if (!loadDone) return;
  SoundOutput("cardshuffle");
  // Stops a deal that is still running before its state is cleared, or it would go on changing the
  // new hand. The stopped routine can no longer lower cardGive itself, so that happens below.
  StopAllRoutines();
  SetPotMoney(0);
  gameSlot->cardRound = 0;
  cardRound = 1;
  gameResult = 0;
  cardGive = allInOpen = hasEnti = false;

  for (PlayerCtrl* seat : playerCtrl) seat->GameReset(initdie);
  communityCards->GameReset();
  ClearPot();
}

void DealerCtrl::RoundReset() {
  ChipToDealer();
  for (PlayerCtrl* seat : playerCtrl) seat->RoundReset();
}

void DealerCtrl::SetPotMoney(double m) const {
  if (loadDone) potNumber.SetText(MyInfo::GetMoneyString(m));
}

void DealerCtrl::SetRound(int r) {
  // The street is kept here and in the slot, and both have to change together.
  if (loadDone) cardRound = gameSlot->cardRound = r;
}

void DealerCtrl::SoundOutput(const QString& aname) const { PlayTableSound(aname); }

void DealerCtrl::SoundOutput2(const QString& aname) const { PlayTableSound(aname, "Sounds2"); }
