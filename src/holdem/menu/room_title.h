#pragma once

#include <QString>

class GameSlot;

// The title of a cash table: its name and stakes or, in the public edition, only its game.
QString RoomTitle(const GameSlot& room);
