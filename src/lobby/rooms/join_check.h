#pragma once

#include <QString>

// The question whether the user may join a room, which both the room lists and the buy-in window ask.
namespace JoinCheck {

enum Result { kSameAddress = -4, kNoBuyIn = -3, kBadRequest = -1, kPlaying = 0, kAllowed = 1 };

inline constexpr char kGeneralRefusal[] = "방입장에 실패했습니다.";

void Send(int channel, int roomNumber);
// The alert's text for a result other than kAllowed. What kNoBuyIn means depends on who has asked.
QString RefusalText(int result, const QString& noBuyInText);

}  // namespace JoinCheck
