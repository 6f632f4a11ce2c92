#pragma once

#include <QString>

class GameSlot;

// Short ways to the connection manager's channels. A text for a channel that is not connected is dropped; an
// index that names no channel throws.

void SendMain(const QString& text);
void SendOn(int channel, const QString& text);

GameSlot& MainSlot();
GameSlot& SlotOf(int channel);
