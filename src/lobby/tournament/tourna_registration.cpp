/*
 * Sends an application to the web page and turns its text answer into an outcome, for which
 * AlertRefusal picks the message. An acceptance may carry the money after a comma, while any other
 * code has to be the whole text. If neither form fits, the outcome stays unset.
 */
#include "lobby/tournament/tourna_registration.h"

#include "shell/scenes/alert_box.h"
#include "shell/web/page.h"

using enum Tourna::Registration;

Task<HttpReply> RequestRegistration(int seq, const QString& userID, const QString& userNick) {
  return Page("TournaRegister.aspx")
      .With("seq", seq)
      .With("user_id", userID)
      .With("user_name", userNick)
      .Get();
}

RegistrationReply::RegistrationReply(const QString& text) {
  // Without a comma the first section is the whole text, so the acceptance code alone passes too.
  if (ParseInt(text.section(',', 0, 0)) == static_cast<int>(kAccepted)) {
    outcome = kAccepted;
    money = ParseNumber(text.section(',', 1, 1));
  } else if (const std::optional<int> code = ParseInt(text)) {
    outcome = static_cast<Tourna::Registration>(*code);
  }
}

void RegistrationReply::AlertRefusal() const {
  if (!outcome) return;
  switch (*outcome) {
    case kEnteredOrClosed:
      return Alert("이미 신청했거나 마감된 경기입니다.");
    case kNotOpen:
      return Alert("신청시간이 아닙니다.");
    case kTooPoor:
      return Alert("신청금액이 부족합니다.");
    case kFull:
      return Alert("최대인원을 초과했습니다.");
    case kOver:
      return Alert("이미 종료된 게임입니다");
    case kNotAllowed:
      return Alert("신청불가능한 회원입니다.");
    case kAccepted:
      return;
  }
}
