/*
 * Lists a tournament's rooms by page and takes the user into one as an observer. SetUp first lays
 * out a page of buttons with zero counts, then PressPage marks the page and starts GoF5, which
 * asks for the head counts and, a second later, for the rooms. Both answers come as the same
 * message and are told apart by the page number. PressRoom fills in the main slot and sends the
 * request before it changes the scene.
 */
#include "holdem/tournament/hm_tour_room.h"

#include "holdem/tournament/codes.h"
#include "link/channels.h"
#include "link/tournament_game.h"
#include "protocol/messages.h"
#include "shell/language/multi_language_to_scene.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/game_slot.h"
#include "shell/web/parse.h"

namespace {

constexpr qsizetype kRoomsOnAPage = 25;
constexpr int kHeadCountPage = -1;
// The head counts name the game, which the listing request carries.
constexpr double kSecondsForHeadCounts = 1;

}  // namespace

void HmTourRoom::SetUp() {
  ShowRooms(0, QStringList(kRoomsOnAPage, "0"));
  PressPage(page_);
}

void HmTourRoom::PressRoom(const SceneObject& button) {
  // Two quick clicks would otherwise send two requests and change the scene twice. ResetPress
  // allows a choice again.
  if (std::exchange(press_, true)) return;
  GameSlot& table = MainSlot();
  // A buy-in that was opened in the lobby and not made has left its room here.
  table.GameReset();
  table.tournaMent = table.tournaMgr = true;
  table.holdemType = TournamentGame(holdemType_);
  // Buttons are named from 1 and rooms numbered from 0, so button "26" enters room 25.
  table.roomNum = button.Name().toInt() - 1;
  SendMain(WRITE_PT_HM_TOUR_ROOM_IN(table.roomNum, kObserverSlot, holdemType_));
  SceneMgr::Instance()->ChooseTable(HoldemType::Normal);
  SceneMgr::Instance()->ChangeScene(kTableScene, true);
}

void HmTourRoom::PressOut() { SceneMgr::Instance()->ChangeScene(kLobbyScene, false); }

void HmTourRoom::ReadPacketUpdate(const Packet& packet, int) {
  if (packet.Id() != PT_HM_TOUR_ANS_ROOMINFO) return;
  const auto answer = READ_PT_HM_TOUR_ANS_ROOMINFO(packet);
  QStringList counts = answer.data.split(',');
  if (answer.page == kHeadCountPage) return ShowHeadCounts(counts);
  // "4,6," splits into three pieces, the last one empty, and dropping it leaves the two counts.
  // The split yields at least one piece even for an empty text, so there is always one to remove.
  counts.removeLast();
  ShowRooms(answer.page, counts);
}

void HmTourRoom::PressPage(int page) {
  page_ = page;
  for (int i = 0; i < pageButtons.size(); ++i) pageButtons[i].SetSprite(buttonSpr.value(i == page ? 1 : 0));
  PressF5();
}

Routine HmTourRoom::GoF5() {
  SendMain(WRITE_PT_HM_TOUR_REQ_ROOMINFO(kHeadCountPage, holdemType_));
  co_await Wait(kSecondsForHeadCounts);
  // Both members are read after the wait, so this request uses the game that the head counts may
  // have set meanwhile, and the page pressed last.
  SendMain(WRITE_PT_HM_TOUR_REQ_ROOMINFO(page_, holdemType_));
}

// Applicants, playing, eliminated, and perhaps the game.
void HmTourRoom::ShowHeadCounts(const QStringList& counts) {
  if (counts.size() < 3) return;
  statusText.SetText(
      TranslateLabel("신청인원 %1, 게임중 %2, 탈락자 %3").arg(counts[0], counts[1], counts[2]));
  // A missing or unreadable fourth piece leaves the game as it was.
  holdemType_ = ParseInt(counts.value(3)).value_or(holdemType_);
}

// Numbers the buttons on from firstIndex: 25 makes the first one "26". Counts beyond one page are
// not shown.
void HmTourRoom::ShowRooms(int firstIndex, const QStringList& counts) {
  objList_.Show(itemPref, root, std::min(counts.size(), kRoomsOnAPage),
                [&](const SceneObject& button, int i) {
                  const QString room = QString::number(firstIndex + i + 1);
                  button.SetName(room);
                  button["Text"].SetText(room + " - " + counts[i]);
                  // The button is captured by value, because the reference parameter is gone by
                  // the time of the click.
                  button.OnClick(this, [this, button] { PressRoom(button); });
                });
}
