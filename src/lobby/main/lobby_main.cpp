/*
 * Runs the lobby scene: it requests the user's figures, shows them in the header and switches
 * between the selector's windows. SetUp shows what is already known, then OnEnable sends the
 * requests and hooks up the windows that report back. Requests do not wait for their answers;
 * ReadPacketUpdate takes each packet by its id, stores balances in the main slot and redraws.
 * Unread messages are counted through the web back end instead, and while their mark is shown
 * PressSetSelector leads to the messages rather than to a window.
 */
#include "lobby/main/lobby_main.h"

#include "link/channels.h"
#include "link/web_socket_client_mgr.h"
#include "lobby/rooms/window_buyin.h"
#include "lobby/settings/window_setup.h"
#include "platform/device.h"
#include "shell/korean/gl_input_dlg.h"
#include "shell/language/multi_language.h"
#include "shell/packs/resource_pack.h"
#include "shell/scenes/alert_box.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/screen/page_bridge.h"
#include "shell/state/game_setting.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/state/self_care.h"
#include "shell/web/page.h"

namespace {

constexpr int kMainChannel = 0;
constexpr short kLobbyStyle = 1;
constexpr short kWinsAndLosses = 2;
constexpr int kUnreadCountPage = -1;
constexpr int kCheckMarkSelector = 0;
constexpr double kFirstJackpotSeconds = 8;
constexpr double kJackpotSeconds = 10;

void AskForMoney() { SendMain(WRITE_PT_DB_USER_READ_MONEY_IMEDIATLY(0, 0)); }

void AskForJackpot() { SendMain(WRITE_PT_JACKPOT(0, 0)); }

// Matches parts of the text, so an order with more words around it counts too.
bool OrdersQuit(const QString& command) {
  return command.contains("force_exit") || command.contains("outside2") || command.contains("lobby_exit");
}

}  // namespace

void LobbyMain::SetUp() {
  MyInfo& me = *MyInfo::Instance();
  SceneMgr::Instance()->FadeOut();
  if (me.subWindow) winInfoRoot.SetActive(false);
  me.whereIam = WhereIAm::Lobby;
  me.tournaMent = me.tournaMgr = false;
  MainSlot().GameReset();
  // The keyboard dialog is shared, so a handler set elsewhere could still be on it when the lobby
  // starts.
  if (GLInputDlg* keyboard = GLInputDlg::Instance()) keyboard->inputDone = nullptr;

  userNickText.SetText(MyInfo::GetOutputNick(me.userNick));
  ShowMoney();
  SetupDone();
  if (Device::IsBrowser()) JSWindowUtil::Instance()->ScreenOn();
}

// The part of the start that needs the windows and dialogs to be set up.
void LobbyMain::OnEnable() {
  AskForLobbyData();
  if (auto* buyin = FindComponent<WindowBuyin>(Among::All)) {
    // Cancelling the buy-in leads back to the first selector window. selctor is cleared beforehand
    // so that PressSetSelector does not take that window for one already open.
    buyin->cancelCallBack = [this] {
      selctor = kNoWindow;
      if (!selectorWindow.isEmpty()) PressSetSelector(0);
    };
  }
  if (auto* setup = FindComponent<WindowSetup>(Among::All))
    setup->setupDoneCallBack = [this] { SetupDone(); };
  CheckNewMessage();
  // The setting counts from 1 and the places from 0, so 2 opens place 1.
  if (startWindowIndex > 0 && !selectorWindow.isEmpty()) PressSetSelector(startWindowIndex - 1);
}

void LobbyMain::Update() {
  if (MyInfo::Instance()->manager > 0) ReadOperatorKeys();
}

void LobbyMain::AskForLobbyData() {
  AskForMoney();
  SendMain(WRITE_PT_ROOM_STYLE_NOTIFY(kLobbyStyle));
  SendMain(WRITE_PT_REQ_USER_REINFO(kWinsAndLosses));
  if (presentText) SendMain(WRITE_PT_DAILY_PRESENT(0));
  if (jackpotText.isEmpty()) return;
  // With an attendance text the jackpot is also asked for at once. The repeated requests start
  // after 8 seconds and then come every 10.
  if (presentText) AskForJackpot();
  Repeat("jackpot", kFirstJackpotSeconds, kJackpotSeconds, AskForJackpot);
}

// Makes its web requests one after the other. A failed message request still lets the hand count
// be fetched, but a reply that is not a number ends the routine.
Routine LobbyMain::AskForMessages() {
  if (!messageMark) co_return;
  const MyInfo& me = *MyInfo::Instance();

  const HttpReply notes =
      co_await Page("NoteList.aspx").With("userid", me.userID).With("page", kUnreadCountPage).Get();
  if (notes.Ok()) {
    const std::optional<int> unread = ParseInt(notes.text);
    if (!unread) co_return;
    messageMark.SetActive(*unread > 0);
    if (*unread > 0) {
      Alert("새로운 메세지가 있습니다.\r\n확인 후 이용해 주시기 바랍니다.", this,
            [this] { PressMyMessage(); });
    }
  }

  if (userInfoAttrib != "PanCounter") co_return;
  const HttpReply hands =
      co_await Page("UserLobbyInfo.aspx").With("userid", me.userNick).With("type", "hand_pan").Get();
  if (hands.Ok()) winText.SetText(hands.text);
}

void LobbyMain::ReadPacketUpdate(const Packet& packet, int packetIndex) {
  if (packetIndex != kMainChannel) return;
  GameSlot& gameSlot = MainSlot();
  switch (packet.Id()) {
    case PT_ANS_USER_REINFO:
      return ShowWinFigure(READ_PT_ANS_USER_REINFO(packet).str);
    case PT_DB_USER_READ_MONEY: {
      const auto balances = READ_PT_DB_USER_READ_MONEY(packet);
      gameSlot.money = balances.money;
      gameSlot.saveMoney = balances.save;
      gameSlot.casinoMoney = balances.free;
      return ShowMoney();
    }
    case PT_CHANGE_MONEY_ANS:
      gameSlot.money = READ_PT_CHANGE_MONEY_ANS(packet).money;
      return ShowMoney();
    case PT_COMMAND:
      if (OrdersQuit(READ_PT_COMMAND(packet).command)) Device::Quit();
      return;
    // No balance is read from this packet. It sets off a new request, whose answer arrives as
    // PT_DB_USER_READ_MONEY.
    case PT_CHANGE_MONEY_STATUS:
      return AskForMoney();
    case PT_HTTP_ANS:
      return TakeRelayedAnswer(READ_PT_HTTP_ANS(packet));
    case PT_DAILY_PRESENT:
      return ShowAttendance(READ_PT_DAILY_PRESENT(packet).count);
    default:
      return;
  }
}

void LobbyMain::ShowMoney() const {
  const GameSlot& gameSlot = MainSlot();
  moneyText.SetText(MyInfo::GetMoneyString(gameSlot.money));
  saveText.SetText(MyInfo::GetMoneyString(gameSlot.saveMoney));
  casinoText.SetText(MyInfo::GetMoneyString(gameSlot.casinoMoney));
}

void LobbyMain::ShowWinFigure(const QString& figures) const {
  // Expects "wins,losses,hands". value() gives an empty text for a missing field, so a short list
  // is not read past its end.
  const QStringList fields = figures.split(',');
  const std::optional<int> wins = ParseInt(fields.value(0));
  const std::optional<int> losses = ParseInt(fields.value(1));
  const std::optional<int> hands = ParseInt(fields.value(2));
  if (!wins || !losses || !hands) return Log::Warning("The user's win figures cannot be read");

  // In this mode AskForMessages fills the text from the web, and the packet must not overwrite it.
  if (userInfoAttrib == "PanCounter") return;
  if (userInfoAttrib == "GPoint") return winText.SetText(Translate("%1판").arg(*hands));
  const float games = static_cast<float>(*wins) + static_cast<float>(*losses);
  // Three wins and one loss give 3 / 4 * 100, shown as "75.00%". Without games the rate is 0,
  // which avoids a division by zero.
  const float rate = games < 1 ? 0 : static_cast<float>(*wins) / games * 100;
  winText.SetText(QString::number(rate, 'f', 2) + "%");
}

void LobbyMain::ShowAttendance(int days) const {
  presentText.SetText(days == 0 ? Translate("연속출석없음")
                                : QString::number(days) + Translate("일연속출석"));
}

void LobbyMain::SetupDone() {
  MyInfo& me = *MyInfo::Instance();
  const QList<Sprite>& avatars = Pack("Avata").sprite;
  // An avatar number outside the pack is corrected in MyInfo itself, not just for this picture.
  // value() then gives an empty sprite should the pack hold none.
  if (me.avatar < 0 || me.avatar >= avatars.size()) me.avatar = 0;
  avataImg.SetSprite(avatars.value(me.avatar));
  if (GameSetting::Instance()->useAvatarFlag) flagImg.SetSprite(Pack("Flag").sprite.value(me.nation));
}

// A place whose holder carries no window is null.
QList<WindowBase*> LobbyMain::SelectorWindows() const {
  QList<WindowBase*> windows;
  // Nulls are kept so that an index still matches the number of the selector's button.
  for (const SceneObject& holder : selectorWindow) windows.append(holder.GetComponent<WindowBase>());
  return windows;
}

void LobbyMain::PressSetSelector(int s) {
  if (!LimitsAdmitPlay()) return;

  const QList<WindowBase*> windows = SelectorWindows();
  for (int i = 0; i < windows.size(); ++i) {
    if (!windows[i]) continue;
    if (selectorType == kCheckMarkSelector) windows[i]->OpenButtonChildVisible(i == s);
    // Installed before the closing loop below, which relies on it to clear selctor when a window
    // closes.
    windows[i]->windowCloseCallback = [this] { selctor = kNoWindow; };
  }
  bannerPanel.SetActive(false);
  if (messageMark.IsActive()) {
    return Alert("답변 미완료된 메세지가 있습니다.메세지로 이동 합니다.", this, [this] { PressMyMessage(); });
  }

  for (int i = 0; i < windows.size(); ++i) {
    if (!windows[i]) continue;
    windows[i]->WindowClose();
    if (i != s) continue;
    // selctor still equals s only if no window closed so far in this loop ran its callback.
    // ListWindow::WindowClose does run it, so pressing the button of an open list window closes it
    // and opens it afresh.
    if (s == selctor) break;
    windows[i]->WindowOpen(kMainChannel);
    selctor = s;
  }
}

void LobbyMain::PressTelegram() const { Device::OpenUrl(telegramUrl); }

void LobbyMain::PressGoShop() const {
  // Escaping keeps characters such as & or # in the id from breaking the query.
  Device::OpenUrl(shopGatewayRoot + "/gateway?username=" + Http::Escape(MyInfo::Instance()->userID));
}

void LobbyMain::PressExit() {
  Confirm("게임을 종료하시겠습니까?", this, [] { WebSocketClientMgr::Instance()->PressExit(); });
}
