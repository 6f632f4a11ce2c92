// LobbyMain: the ways into the dialogs.
#include "dialogs/boards/my_message_dlg.h"
#include "dialogs/boards/notice_dlg.h"
#include "dialogs/boards/qna_dlg.h"
#include "dialogs/cashier/charge_dlg.h"
#include "dialogs/cashier/gift_to_dlg.h"
#include "dialogs/cashier/outcome_dlg.h"
#include "dialogs/cashier/point_change.h"
#include "dialogs/records/game_log_dlg.h"
#include "dialogs/records/hall_of_fame_dlg.h"
#include "dialogs/records/my_children_dlg.h"
#include "dialogs/removal/force_out_user_dlg.h"
#include "dialogs/removal/lobby_out_user_dlg.h"
#include "dialogs/shop/my_receipt_dlg.h"
#include "dialogs/shop/shop_dlg.h"
#include "link/channels.h"
#include "lobby/casino/window_casino.h"
#include "lobby/main/lobby_main.h"
#include "lobby/settings/window_setup.h"
#include "platform/input.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/self_care.h"

namespace {

// Opens the scene's dialog of that type, if it has one.
template <class Dialog, class... Arguments>
void Open(Arguments&&... arguments) {
  // The arguments are passed through unchanged, so one helper serves GiftToDlg, which takes a
  // slot, and the dialogs opened without any.
  if (auto* dialog = FindComponent<Dialog>(Among::All))
    dialog->WindowOpen(std::forward<Arguments>(arguments)...);
}

void OpenNoticeLists(bool events) {
  // Notices and events share one dialog type, told apart by eventPage. Each matching list opens,
  // not just the first found.
  for (NoticeListDlg* list : FindComponents<NoticeListDlg>(Among::All)) {
    if (list->eventPage == events) list->WindowOpen();
  }
}

}  // namespace

// The operator's dialogs close first. Their holder stays, for it watches the keys that open them.
void LobbyMain::OpenDialog(DialogSelect dlg) {
  // Runs for every value of dlg, so None closes the operator's dialogs and does nothing more.
  for (auto* removal : FindComponents<ForceOutUserDlg>(Among::All)) removal->PressClose();
  for (auto* removal : FindComponents<LobbyOutUserDlg>(Among::All)) removal->PressClose();
  // PressDialog casts a plain number, and one that matches no case opens nothing. Leaving out a
  // default lets compilers warn about a new DialogSelect value without a case.
  switch (dlg) {
    case DialogSelect::None:
      return;
    case DialogSelect::Setup:
      return Open<WindowSetup>();
    case DialogSelect::Charge:
      return Open<ChargeDlg>();
    case DialogSelect::Outcome:
      return Open<OutcomeDlg>();
    case DialogSelect::PointChange:
      return Open<PointChange>();
    case DialogSelect::QnA:
      return Open<QnAListDlg>();
    case DialogSelect::Notice:
      return OpenNoticeLists(false);
    case DialogSelect::GiftTo:
      // The dialog is given the address of the main slot, not a copy of its balances.
      return Open<GiftToDlg>(&MainSlot());
    case DialogSelect::HallOfFame:
      return Open<HallOfFameDlg>();
    case DialogSelect::MyChildren:
      return Open<MyChildrenDlg>();
    case DialogSelect::MyMessage:
      return Open<MyMessageDlg>();
    case DialogSelect::GameLog:
      return Open<GameLogDlg>();
    case DialogSelect::Events:
      return OpenNoticeLists(true);
    case DialogSelect::Shop:
      return Open<ShopDlg>();
    case DialogSelect::Banner:
      // The banner is a panel of the lobby itself, and PressSetSelector hides it again.
      return bannerPanel.SetActive(true);
    case DialogSelect::Receipt:
      return Open<MyReceiptDlg>();
  }
}

void LobbyMain::PressCasino() {
  // Held to the same limits as the selector's windows. It bypasses OpenDialog, so the operator's
  // dialogs are not closed.
  if (LimitsAdmitPlay()) Open<WindowCasino>();
}

void LobbyMain::ReadOperatorKeys() {
  // Update has already checked that the user is a manager. This bypasses OpenDialog, which would
  // first close the operator's dialogs.
  if (Input::KeyDown(Qt::Key_F10)) Open<ForceOutUserDlg>();
  if (Input::KeyDown(Qt::Key_F8)) SceneMgr::Instance()->ChangeScene(kMonitorScene, false);
}

void LobbyMain::TakeRelayedAnswer(const S_PT_HTTP_ANS& answer) {
  // The packet relays answers to different commands, and only the point exchange's is taken here.
  // Without that dialog in the scene the result is dropped.
  if (answer.cmd != PointChange::kCommand) return;
  if (auto* dialog = FindComponent<PointChange>(Among::All)) dialog->SetResult(answer.result);
}
