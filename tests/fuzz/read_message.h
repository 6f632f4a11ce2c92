#pragma once

#include <QByteArrayView>

#include "matgo/messages/messages.h"
#include "protocol/messages.h"

// Reading any bytes as a received frame, as each receiver of the client would: the text itself, its
// members read one by one, the catalogue's reader for its id and, as the Matgo table hears it, the
// Matgo set's. A reader may refuse a text with ReadError; anything else that goes wrong is a fault.
namespace read_message {

// The Matgo table's reading of a text, written again. Throws ReadError as its readers do.
inline QString RecodeAtMatgoTable(const Packet& packet) {
  using namespace Matgo;
  switch (packet.Id()) {
#define MESSAGE(name, id, fields) \
  case name:                      \
    return READ_##name(packet).ToText();
#include "matgo/messages/matgo.def"
#undef MESSAGE
    case Matgo::PT_GAME_ADDPLAYER:
      return AsRoomMessage(Matgo::PT_GAME_ADDPLAYER, ZetWebNet::READ_PT_GAME_ADDPLAYER(packet).ToText());
    case Matgo::PT_GAME_READ_ANS_PLAYERS:
      return AsRoomMessage(Matgo::PT_GAME_READ_ANS_PLAYERS,
                           ZetWebNet::READ_PT_GAME_READ_ANS_PLAYERS(packet).ToText());
    case Matgo::PT_GAME_CHAT_ROOM:
      return AsRoomMessage(Matgo::PT_GAME_CHAT_ROOM, ZetWebNet::READ_PT_GAME_CHAT_ROOM(packet).ToText());
    case Matgo::PT_DELETE_PLAYER:
      return AsRoomMessage(Matgo::PT_DELETE_PLAYER, ZetWebNet::READ_PT_DELETE_PLAYER(packet).ToText());
    case PT_MATGO_CPU_GAME:
      return WriteCpuGameOffer(READ_PT_MATGO_CPU_GAME(packet) == 1);
    default:
      throw ReadError("not a Matgo message");
  }
}

// A reading that succeeds must give a text that reads again as the same message. Numbers keep 7 digits, so
// the first rewriting may round them; from the second on the text must stay as it is.
inline bool SurvivesRewriting(const Packet& packet, QString (*recode)(const Packet&)) {
  QString rewritten;
  try {
    rewritten = recode(packet);
  } catch (const ReadError&) {
    return true;
  }
  const Packet once(rewritten);
  const QString twice = recode(once);
  return once.Id() == packet.Id() && recode(Packet(twice)) == twice;
}

// The members that receivers read by hand, without a record.
inline void ReadSingleMembers(const Packet& packet) {
  for (const char* name : {"protocol", "data", "flag", "result", "room_num", "str", "msg"}) {
    if (!packet.Has(name)) continue;
    (void)packet.Int(name);
    (void)packet.Number(name);
    (void)packet.Text(name);
  }
}

// The card lists that Matgo messages carry in their texts read back as written.
inline bool CardListsSurvive(const Packet& packet) {
  for (const char* name : {"cards", "floor", "mission", "data", "cardnum", "mark"}) {
    if (!packet.Has(name)) continue;
    const std::optional<QList<int>> cards = Matgo::ParseList(packet.Text(name));
    if (cards && Matgo::ParseList(Matgo::ListText(*cards)) != cards) return false;
  }
  return true;
}

}  // namespace read_message

// False when any of the readings above goes wrong.
inline bool ReadsAsEveryReceiverWould(QByteArrayView bytes) {
  const Packet packet(QString::fromUtf8(bytes));
  read_message::ReadSingleMembers(packet);
  return read_message::SurvivesRewriting(packet, &ZetWebNet::Recode) &&
         read_message::SurvivesRewriting(packet, &read_message::RecodeAtMatgoTable) &&
         read_message::CardListsSurvive(packet);
}
