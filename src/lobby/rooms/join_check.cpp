/*
 * Sends the join check for the current user on a channel, and turns a refusal's code into the text
 * of an alert.
 */
#include "lobby/rooms/join_check.h"

#include "link/channels.h"
#include "protocol/messages.h"
#include "shell/state/my_info.h"

namespace JoinCheck {

void Send(int channel, int roomNumber) {
  SendOn(channel, WRITE_PT_PRE_ROOM_JOIN_CHECK(roomNumber, MyInfo::Instance()->userID, 0, 0));
}

// An unknown code gives the general refusal, and so would kAllowed, which is why callers test for
// that first.
QString RefusalText(int result, const QString& noBuyInText) {
  switch (result) {
    case kPlaying:
      return "이 방은 이미 게임중입니다.";
    case kBadRequest:
      return "잘못된 명령입니다.";
    case kNoBuyIn:
      return noBuyInText;
    case kSameAddress:
      return "같은 아이피는 입장불가 합니다.";
    default:
      return kGeneralRefusal;
  }
}

}  // namespace JoinCheck
