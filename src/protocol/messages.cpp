/*
 * Expands the catalogue twice, for the record functions and for the cases of a switch, so that a
 * new entry reaches both without an edit here.
 */
#include "protocol/messages.h"

#include "protocol/packet_writer.h"

inline namespace ZetWebNet {

constexpr NumberRule kNumberRule = NumberRule::kOthersAreZero;

#define MESSAGE DEFINE_MESSAGE
#include "protocol/catalogue.def"
#undef MESSAGE

QString Recode(const Packet& packet) {
  switch (packet.Id()) {
#define MESSAGE(name, id, fields) \
  case name:                      \
    return READ_##name(packet).ToText();
#include "protocol/catalogue.def"
#undef MESSAGE
    // Also the id of an object whose "protocol" is absent, no number or a fraction below one.
    case Packet::kNoId:
      throw ReadError("the text is not a readable message");
    default:
      throw ReadError("id " + std::to_string(packet.Id()) + " is not in the catalogue");
  }
}

}  // namespace ZetWebNet
