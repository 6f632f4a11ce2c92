/*
 * Sends what the user types to the table's room and switches the chat panel on and off. Three ways
 * of sending, the button, the Return key and the end of on-screen input, meet in `Say`, which
 * decides whether a text goes out. A field is emptied only after `Say` has accepted its text.
 * `Create` must supply the table first; until then nothing is sent and the line stays hidden.
 */
#include "holdem/menu/chat_ctrl.h"

#include "holdem/menu/emoji_ctrl.h"
#include "link/channels.h"
#include "link/web_socket_client_mgr.h"
#include "platform/device.h"
#include "platform/input.h"
#include "protocol/messages.h"
#include "shell/language/in_language.h"
#include "shell/state/game_slot.h"

namespace {

// An on-screen keyboard may still write to the field just after it has ended the input.
constexpr double kEmptyingDelay = 0.2;

}  // namespace

void ChatCtrl::SetUp() {
  root_ = At("ChatRoot");
  root_.SetActive(false);
  // `chat` outlives the table, so the label and the panel have to take over its present state.
  ShowSwitch("Чатыг унтраах");
  chatFieldNormal.SetActive(!Device::IsBrowser());
  chatFieldGL.SetActive(Device::IsBrowser() && !WebSocketClientMgr::fullScreen);
}

void ChatCtrl::Create(int index) {
  index_ = index;
  gameSlot_ = &SlotOf(index);
}

void ChatCtrl::Update() {
  // A negative slot means that the user has no seat yet.
  if (!gameSlot_ || gameSlot_->slot < 0) return;
  root_.SetActive(true);
  if (Input::KeyDown(Qt::Key_Return)) PressReturn();
}

void ChatCtrl::PressSend() {
  if (Say(chatFieldNormal.Text())) chatFieldNormal.SetText({});
  // In the browser both fields are tried; an empty one is ignored by `Say`.
  if (Device::IsBrowser()) PressSendGL();
}

void ChatCtrl::PressSendGL() {
  if (Say(chatFieldGL.Text())) chatFieldGL.SetText({});
}

void ChatCtrl::InputValueChanged() {
  Log::Info("ChatSend:" + chatFieldNormal.Text());
  if (!Say(chatFieldNormal.Text())) return;
  // The text stays in the fields for a moment, and `Say` refuses to send while this timer runs, so
  // the same line does not go out twice.
  emptying_ = After(kEmptyingDelay, [this] {
    chatFieldNormal.SetText({});
    chatFieldGL.SetText({});
  });
}

void ChatCtrl::PressChatEnable() {
  chat = !chat;
  ShowSwitch("Чат унтраах");
}

void ChatCtrl::PressEmojiOpen() {
  if (auto* picker = FindComponent<EmojiCtrl>()) picker->WindowOpen();
}

void ChatCtrl::PressReturn() {
  const SceneObject field = Device::IsBrowser() ? chatFieldGL : chatFieldNormal;
  if (!field.IsActiveInHierarchy()) return;
  // The first Return in an empty field only puts the cursor there; with text in it, Return sends.
  if (field.Text().isEmpty()) return field.Focus();
  PressSend();
}

bool ChatCtrl::Say(const QString& text) const {
  if (text.isEmpty() || !gameSlot_ || emptying_.IsRunning()) return false;
  SendOn(index_, WRITE_PT_GAME_CHAT_ROOM(gameSlot_->slot, text));
  return true;
}

void ChatCtrl::ShowSwitch(const char* mongolianOffLabel) const {
  // The label names what the next press does, so it offers "off" while the chat is on. The callers
  // pass their own Mongolian wording for that case.
  chatButtonText.SetText(chat ? InLanguage("채팅끄기", mongolianOffLabel)
                              : InLanguage("채팅켜기", "Чат асаах"));
  chatPanel.SetActive(chat);
}
