#pragma once

// moc cannot follow the message lists, and has no need to.
#ifndef Q_MOC_RUN

#include "matgo/messages/card_list.h"
#include "matgo/messages/codes.h"
#include "protocol/message_macros.h"
#include "protocol/play_openers.h"

// The Matgo message set: for every line of matgo.def an S_ record, a READ_ and a WRITE_ function.
namespace Matgo {

enum Protocol : int {
  // The room messages: records of the main catalogue under other numbers. Inside this namespace these
  // names hide the catalogue's.
  PT_GAME_ADDPLAYER = 40,
  PT_GAME_READ_ANS_PLAYERS = 43,
  PT_GAME_CHAT_ROOM = 65,
  PT_DELETE_PLAYER = 213,

#define MESSAGE MESSAGE_ID
#include "matgo/messages/matgo.def"
#undef MESSAGE

  PT_MATGO_CPU_GAME = 20026,
};

#define MESSAGE DECLARE_MESSAGE
#include "matgo/messages/matgo.def"
#undef MESSAGE

// CPU_GAME has a different member in each direction. The table writes its request with WRITE_ and reads
// the server's offer, 1 to show the button, with READ_.
[[nodiscard]] QString WRITE_PT_MATGO_CPU_GAME(int flag);
[[nodiscard]] int READ_PT_MATGO_CPU_GAME(const Packet& packet);
[[nodiscard]] QString WriteCpuGameOffer(bool offered);

// The text of a main-catalogue message under the number that it has at a Matgo table.
[[nodiscard]] QString AsRoomMessage(Protocol id, const QString& catalogue_text);

// The set as a send sees it, for the channel of a table.
[[nodiscard]] const MessageSet& TableMessageSet();

}  // namespace Matgo

#endif  // Q_MOC_RUN
