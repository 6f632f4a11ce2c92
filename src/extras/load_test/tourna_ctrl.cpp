#include "extras/load_test/tourna_ctrl.h"

#include "extras/load_test/tourna_ctrl_main.h"
#include "holdem/betting/race_attrib.h"
#include "link/sign_in.h"
#include "lobby/tournament/tourna_registration.h"
#include "shell/language/multi_language.h"
#include "shell/language/multi_language_to_scene.h"
#include "shell/scenes/alert_box.h"

namespace {

// Above the main and the tournament channel, so that one client's lost link is not taken for the
// application's.
constexpr int kFirstChannel = 2;
constexpr double kSecondsToThink = 2;
// In all-in mode a smaller call than this becomes a raise.
constexpr double kCheapCall = 400;

}  // namespace

void TournaCtrl::Create(int idx, const QString& password) {
  userID_ = QString("wopilo%1").arg(idx + 1, 2, 10, QChar('0'));
  password_ = password;
  Channel().Index = kFirstChannel + idx;
  text2.OnClick(this, [this] { PressButton(); });
  Reach(SignedOut);
}

void TournaCtrl::Reach(Stage next) {
  static const QStringList kCaptions = {"로그인", "--", "신청하기", "게임입장", "입장됨"};
  set_stage(next);
  text2.SetText(TranslateLabel(kCaptions[next]));
}

void TournaCtrl::PressButton() {
  switch (stage) {
    case SignedOut:
      return PressLogin();
    case SignedIn:
      return PressTournaApply();
    case Registered:
      return PressOpen();
    case Waiting:
    case Seated:
      return;
  }
}

void TournaCtrl::PressLogin() {
  Reach(Waiting);
  Channel().Send(LoginRequest(userID_, password_, 0));
}

void TournaCtrl::PressTournaApply() {
  Reach(Waiting);
  StartRoutine(Register());
}

void TournaCtrl::PressOpen() {
  Reach(Waiting);
  Channel().Send(WRITE_PT_HM_TOUR_GAMING_CHECK(TournaCtrlMain::seq, Tourna::kToEnter, 0));
}

Routine TournaCtrl::Register() {
  const HttpReply page = co_await RequestRegistration(TournaCtrlMain::seq, userID_, userNick_);
  Log::Info("Result:" + (page.Ok() ? page.text : page.error));
  const RegistrationReply reply(page.text);
  reply.AlertRefusal();
  if (reply.Accepted()) Channel().Send(WRITE_PT_HM_TOUR_REQ_APPLY(TournaCtrlMain::seq, userNick_, 0));
  if (reply.Accepted() || reply.outcome == Tourna::Registration::kEnteredOrClosed) Reach(Registered);
}

Routine TournaCtrl::PlayTurn(S_PT_HM_RACEMENU_ACTIVE_RESULT menu) {
  co_await Wait(kSecondsToThink);
  const auto act = [this](RaceAttrib action, double bet, double call) {
    Channel().Send(WRITE_PT_HM_RACEMENU_RESULT_DONE(slot_, static_cast<short>(action), 0, bet, call));
  };
  if (menu.check_enable == 1) {
    act(RaceAttrib::_check, 0, menu.call_money);
  } else if (menu.call_enable != 1) {
    act(RaceAttrib::_die, 0, 0);
  } else if (TournaCtrlMain::allin && menu.call_money < kCheapCall) {
    act(RaceAttrib::_half, money, menu.call_money);
  } else {
    act(RaceAttrib::_call, 0, menu.call_money);
  }
}

void TournaCtrl::ReadPacketUpdate(const Packet& packet, int /*packetIndex*/) {
  switch (packet.Id()) {
    case PT_USER_LOGIN_ANS:
      return OnLoginAnswer(READ_PT_USER_LOGIN_ANS(packet));
    case PT_HM_RACEMENU_ACTIVE_RESULT:
      if (const auto menu = READ_PT_HM_RACEMENU_ACTIVE_RESULT(packet); menu.slot == slot_)
        StartRoutine(PlayTurn(menu));
      return;
    case PT_HM_PLAYER_MONEY:
      if (const auto stack = READ_PT_HM_PLAYER_MONEY(packet); stack.slot == slot_)
        set_money(std::trunc(stack.money));
      return;
    case PT_HM_TOUR_USER_READY:
      return OnCall(READ_PT_HM_TOUR_USER_READY(packet));
    case PT_HM_TOUR_GAMING_CHECK:
      return OnEntryCheck(READ_PT_HM_TOUR_GAMING_CHECK(packet).result);
    case PT_HM_TOUR_ROOM_MOVE_FORCE:
      return OnMove(READ_PT_HM_TOUR_ROOM_MOVE_FORCE(packet));
    default:
      return;
  }
}

void TournaCtrl::OnLoginAnswer(const S_PT_USER_LOGIN_ANS& answer) {
  if (answer.result < 0) return Alert(Translate("로그인실패:") + userID_);
  userNick_ = answer.user_nick;
  text1.SetText(userID_);
  Reach(SignedIn);
}

void TournaCtrl::OnCall(const S_PT_HM_TOUR_USER_READY& call) {
  if (call.flag == Tourna::kStarted) Alert("토너먼트에 입장해 주세요!");
  if (call.flag != Tourna::kTakeYourSeat) return;
  slot_ = call.slot;
  // The seat travels in the last field.
  Channel().Send(WRITE_PT_HM_TOUR_ROOM_JOIN_DONE(0, 0, 0, slot_));
  Reach(Seated);
}

void TournaCtrl::OnEntryCheck(int result) const {
  Log::Info(QString("PT_HM_TOUR_GAMING_CHECK:%1").arg(result));
  if (Tourna::AllowsEntry(result)) Channel().Send(WRITE_PT_HM_TOUR_ROOM_IN(0, 0, 0));
}

void TournaCtrl::OnMove(const S_PT_HM_TOUR_ROOM_MOVE_FORCE& move) {
  slot_ = move.slot;
  Channel().Send(WRITE_PT_HM_TOUR_MOVE_ROOM_IN(move.roomindex, move.slot, 0));
  Log::Info(QString("MoveRoom:%1 %2 %3").arg(userID_).arg(move.roomindex).arg(move.slot));
}
