#pragma once

#include <QString>
#include <memory>

class GameSlot;
struct MessageSet;

// Short ways to the connection manager's channels. A text for a channel that is not connected is dropped; an
// index that names no channel throws. A send is false when the day's play window held the text back.

bool SendMain(const QString& text);
bool SendOn(int channel, const QString& text);
// The channel speaks `set` until the guard is gone.
[[nodiscard]] std::shared_ptr<void> SpeakOn(int channel, const MessageSet& set);

GameSlot& MainSlot();
GameSlot& SlotOf(int channel);
