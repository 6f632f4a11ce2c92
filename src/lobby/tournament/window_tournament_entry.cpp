// WindowTournament: registration and entry.
#include "link/channels.h"
#include "lobby/tournament/tourna_registration.h"
#include "lobby/tournament/window_tournament.h"
#include "shell/language/in_language.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/state/self_care.h"
#include "shell/web/parse.h"

namespace {

constexpr int kGuestDegree = 8;

// Empty for an answer that the user need not hear of.
QString EntryRefusalText(int result) {
  switch (result) {
    case Tourna::kNoGame:
      return "신청 가능한 게임이 없습니다.";
    case Tourna::kBreakOrHand:
      return "브레이크타임 이거나 게임중입니다.\n나중에 다시 시도해주세요.";
    case Tourna::kNotStarted:
      return "게임시작전에는 입장불가합니다.";
    case Tourna::kBeforeGame:
      return "경기 전입니다.";
    case Tourna::kClosed:
      return "신청 마감된 경기입니다.";
    case Tourna::kEliminated:
      return "이미 탈락한 경기입니다.";
    case Tourna::kCannotPay:
      return "게임 머니가 부족합니다.";
    case Tourna::kAlreadyPlaying:
      return "이미 게임중 입니다.";
    default:
      return {};
  }
}

}  // namespace

void WindowTournament::PressTournaApply(const SceneObject& card) {
  if (!LimitsAdmitPlay()) return;
  if (MyInfo::Instance()->degree == kGuestDegree) {
    entry_.reset();
    return Alert("일반테이블 이용은 회원가입 후 이용 가능합니다.");
  }
  const TournaInfo* const info = tournaRoomBoard_.GetTournaInfo(ParseInt(card.Name()).value_or(kNoCard));
  if (info && info->free == 0 && MainSlot().money < info->Fee())
    return Alert("보유금이 적어 참가할 수 없습니다.");

  const QString question = InLanguage("신청하시면 취소가 불가능합니다.\n그래도 신청하시겠습니까?",
                                      "Хүсэлт явуулвал цуцлах боломжгүй?");
  Confirm(question, this, [this] { OnApply(); });
}

// The question may have stood open while the day's hours ran out: then the registration page is held back.
void WindowTournament::OnApply() {
  if (press || !Selected()) return;
  StartRoutine(TournaRegister(*Selected()));
}

// `info` is a copy, because the list may be read again while the page is asked.
Routine WindowTournament::TournaRegister(TournaInfo info) {
  const auto busy = press.Hold();
  const MyInfo& me = *MyInfo::Instance();
  const HttpReply page = co_await RequestRegistration(info.seq, me.userID, me.userNick);
  if (!page.Ok()) co_return Alert(page.error);
  const RegistrationReply reply(page.text);
  reply.AlertRefusal();
  if (reply.Accepted()) CompleteRegistration(info, reply.money);
}

void WindowTournament::CompleteRegistration(const TournaInfo& info, std::optional<double> money) {
  if (money) {
    MainSlot().money = *money;
    moneyText.SetText(MyInfo::GetMoneyString(*money));
  } else {
    SendMain(WRITE_PT_DB_USER_READ_MONEY_IMEDIATLY(0, 0));
  }
  Alert("게임 신청을 성공적으로 마쳤습니다.");

  const auto game = static_cast<short>(info.holemType);
  SendOn(index, WRITE_PT_HM_TOUR_REQ_APPLY(info.seq, MyInfo::Instance()->userNick, game));
  SendOn(index, WRITE_PT_HM_TOUR_GAMING_CHECK(info.seq, Tourna::kAfterRegistration, game));
  SendOn(index, WRITE_PT_HM_TOUR_INFO_REQ(info.seq));
  if (Selected() && Selected()->seq == info.seq) OpenCard()["ButtonApply"].SetActive(false);
}

void WindowTournament::PressOpen() {
  const TournaInfo* const info = Selected();
  if (!info) return;
  entry_ = press.Hold();
  SendOn(index,
         WRITE_PT_HM_TOUR_GAMING_CHECK(info->seq, Tourna::kToEnter, static_cast<short>(info->holemType)));
}

// The check that follows a registration is answered in the same way, but finds no entry under way.
void WindowTournament::TakeEntryCheck(int result) {
  textInfo.SetActive(result == Tourna::kAlreadyPlaying);
  if (!entry_) return;
  if (Tourna::AllowsEntry(result)) return GoOpenTournament();
  entry_.reset();
  if (const QString refusal = EntryRefusalText(result); !refusal.isEmpty()) Alert(refusal);
}

void WindowTournament::GoOpenTournament() {
  SendOn(index, WRITE_PT_HM_TOUR_ROOM_IN(0, 0, 0));
  MyInfo::Instance()->tournaMent = true;
  if (const TournaInfo* const info = Selected()) {
    MainSlot().holdemType = static_cast<HoldemType>(info->holemType);
    MainSlot().sitCount = info->sitCounter;
  }
}

// No seat will come, and the next table that the user joins must not be taken for a tournament's.
void WindowTournament::GiveUpEntry() {
  entry_.reset();
  MyInfo::Instance()->tournaMent = false;
}
