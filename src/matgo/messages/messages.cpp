#include "matgo/messages/messages.h"

#include "protocol/packet_writer.h"

namespace Matgo {

namespace {

constexpr NumberRule kNumberRule = NumberRule::kOthersFail;

// Every number that means a kind of this set. A table sends its room messages (join-done, chat, leaving)
// under their catalogue numbers, which are not among these.
constexpr int kKinds[] = {
    PT_GAME_ADDPLAYER, PT_GAME_READ_ANS_PLAYERS, PT_GAME_CHAT_ROOM, PT_DELETE_PLAYER,
#define MESSAGE(name, id, fields) id,
#include "matgo/messages/matgo.def"
#undef MESSAGE
    PT_MATGO_CPU_GAME,
};

// The rematch after a game is GAME_FINISH, which goes on with the same opponent.
constexpr PlayOpener kOpeners[] = {{PT_MATGO_CPU_GAME, Opening::Always}};

}  // namespace

#define MESSAGE DEFINE_MESSAGE
#include "matgo/messages/matgo.def"
#undef MESSAGE

QString WRITE_PT_MATGO_CPU_GAME(int flag) {
  return PacketWriter(PT_MATGO_CPU_GAME).Add("float", flag).ToText();
}

int READ_PT_MATGO_CPU_GAME(const Packet& packet) {
  int flag = 0;
  packet.Read("flag", flag, kNumberRule);
  return flag;
}

QString WriteCpuGameOffer(bool offered) {
  return PacketWriter(PT_MATGO_CPU_GAME).Add("flag", offered ? 1 : 0).ToText();
}

const MessageSet& TableMessageSet() {
  static constexpr MessageSet kSet{kKinds, kOpeners};
  return kSet;
}

QString AsRoomMessage(Protocol id, const QString& catalogue_text) {
  const QString head = PacketWriter(id).ToText().chopped(1);
  return head + catalogue_text.mid(catalogue_text.indexOf(u','));
}

}  // namespace Matgo
