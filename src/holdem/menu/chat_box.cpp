/*
 * Fills a window with one button per line of a text resource; a press sends that phrase to the
 * main table's room and closes the window. Without the resource it logs an error and the list
 * stays unfilled.
 */
#include "holdem/menu/chat_box.h"

#include "link/channels.h"
#include "platform/assets.h"
#include "protocol/messages.h"
#include "shell/language/multi_language_to_scene.h"
#include "shell/state/game_slot.h"
#include "shell/widgets/row_pool.h"

void ChatBox::SetUp() {
  const std::optional<QString> phrases = Assets::Text("Chat/" + chatBoxTxt);
  if (!phrases) return Log::Error("There are no phrases named " + chatBoxTxt);

  const QStringList lines = phrases->split('\n');
  RowPool().Show(itemPref, root, lines.size(), [&](const SceneObject& button, int i) {
    const QString phrase = TranslateLabel(lines[i]);
    button.Child(0).SetText(phrase);
    // The translated phrase is sent, not the original line; trimming drops a carriage return left
    // by the split.
    button.OnClick(this, [this, phrase] { PressSend(phrase.trimmed()); });
  });
}

void ChatBox::PressSend(const QString& data) {
  SendMain(WRITE_PT_GAME_CHAT_ROOM(MainSlot().slot, data));
  WindowClose();
}
