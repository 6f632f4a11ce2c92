/*
 * Gives each child of `emojiRoot` a click that sends its index as the emoji's type and closes the
 * window, so reordering the children changes what is sent.
 */
#include "holdem/menu/emoji_ctrl.h"

#include "link/channels.h"
#include "protocol/messages.h"
#include "shell/state/game_slot.h"

void EmojiCtrl::SetUp() {
  const QList<SceneObject> buttons = emojiRoot.Children();
  for (int type = 0; type < buttons.size(); ++type) {
    buttons[type].OnClick(this, [this, type] { PressSend(type); });
  }
}

void EmojiCtrl::PressSend(int type) {
  SendMain(WRITE_PT_GAME_EMOJI_ROOM(MainSlot().slot, type));
  WindowClose();
}
