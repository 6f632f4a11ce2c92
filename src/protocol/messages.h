#pragma once

// moc cannot follow the message lists, and has no need to.
#ifndef Q_MOC_RUN

#include "protocol/message_macros.h"

// The game server's catalogue: for every PT_ id of the *_block.def files an S_ record, a READ_
// function and a WRITE_ function.
inline namespace ZetWebNet {

enum Protocol : int {
#define MESSAGE MESSAGE_ID
#include "protocol/catalogue.def"
#undef MESSAGE
};

// The first id of each block.
enum ProtocolIndex : int { MainProtocol = 1, GameProtocol = 200, TournaProtocol = 1000 };

#define MESSAGE DECLARE_MESSAGE
#include "protocol/catalogue.def"
#undef MESSAGE

// Reads a message into its record and writes it again. Throws ReadError for an id outside the
// catalogue and for a text that does not read.
[[nodiscard]] QString Recode(const Packet& packet);

}  // namespace ZetWebNet

#endif  // Q_MOC_RUN
