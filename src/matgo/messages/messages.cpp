#include "matgo/messages/messages.h"

#include "protocol/packet_writer.h"

namespace Matgo {

constexpr NumberRule kNumberRule = NumberRule::kOthersFail;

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

QString AsRoomMessage(Protocol id, const QString& catalogue_text) {
  const QString head = PacketWriter(id).ToText().chopped(1);
  return head + catalogue_text.mid(catalogue_text.indexOf(u','));
}

}  // namespace Matgo
