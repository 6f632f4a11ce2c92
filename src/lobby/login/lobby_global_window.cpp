#include "lobby/login/lobby_global_window.h"

#include "link/channels.h"
#include "link/tournament_game.h"
#include "link/web_socket_client_mgr.h"
#include "platform/device.h"
#include "protocol/tournament_codes.h"
#include "shell/language/in_language.h"
#include "shell/scenes/alert_box.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/charge_ledger.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"
#include "shell/web/parse.h"

namespace {

enum LoginResult { kRejoinRoom = -10, kSuspended = -3, kWrongCredentials = -2, kAlreadySignedIn = -1 };
enum NoticeKind { kNoticeLine = 0, kMaintenance = 1, kAlertNotice = 2, kOtherAlertNotice = 20 };

constexpr char kUnreadableAnswer[] = "로그인 정보를 읽을 수 없습니다.\n다시 시도해 주세요.";

// The comma-separated `data` of a successful login answer.
struct AccountData {
  double casinoMoney;
  qint64 saveMoney;
  int nation;
  int chargeAmount;
  int degree;
};

std::optional<AccountData> ParseAccountData(const QString& data) {
  enum Field { kCasinoMoney, kSaveMoney, kNation, kChargeAmount, kDegree = 8 };
  const QStringList fields = data.split(',');
  bool hasSaveMoney = false;
  const qint64 saveMoney = fields.value(kSaveMoney).toLongLong(&hasSaveMoney);
  const auto casinoMoney = ParseNumber(fields.value(kCasinoMoney));
  const auto nation = ParseInt(fields.value(kNation));
  const auto chargeAmount = ParseInt(fields.value(kChargeAmount));
  const auto degree = ParseInt(fields.value(kDegree));
  if (!casinoMoney || !hasSaveMoney || !nation || !chargeAmount || !degree) return std::nullopt;
  return AccountData{*casinoMoney, saveMoney, *nation, *chargeAmount, *degree};
}

void RejoinRoom(const S_PT_USER_LOGIN_ANS& answer) {
  MyInfo& me = *MyInfo::Instance();
  const auto nation = static_cast<short>(answer.gift);
  SendMain(WRITE_PT_USER_AUTO_LOGIN_ROOM(me.userID, answer.user_nick, me.ip, 0, answer.avata, nation));
  me.subWindow = true;
}

void EnterTournament(const S_PT_HM_TOUR_USER_READY& call) {
  GameSlot& gameSlot = SlotOf(MyInfo::Instance()->tournaChanel);
  gameSlot.tournaMent = true;
  gameSlot.roomNum = call.room_index;
  gameSlot.slot = call.slot;
  gameSlot.holdemType = TournamentGame(call.holdemtype);
  SceneMgr::Instance()->ChooseTable(HoldemType::Normal);
  SceneMgr::Instance()->ChangeScene(kTableScene, /*fade=*/true);
}

}  // namespace

void LobbyGlobalWindow::ReadPacketUpdate(const Packet& packet, int packetIndex) {
  const MyInfo& me = *MyInfo::Instance();
  switch (packet.Id()) {
    case PT_USER_LOGIN_ANS:
      OnLoginAnswer(packet, packetIndex);
      break;
    case PT_COMMAND:
      if (READ_PT_COMMAND(packet).command == "outside2") Device::Quit();
      break;
    case PT_NOTICE_MSG:
      if (packetIndex == me.mainChanel) OnNotice(READ_PT_NOTICE_MSG(packet));
      break;
    case PT_HM_TOUR_USER_READY:
      if (packetIndex == me.tournaChanel) OnTournamentCall(READ_PT_HM_TOUR_USER_READY(packet));
      break;
    default:
      break;
  }
}

void LobbyGlobalWindow::OnLoginAnswer(const Packet& packet, int channel) {
  if (channel != MyInfo::Instance()->mainChanel) {
    return RunLoginDone(channel, READ_PT_USER_LOGIN_ANS(packet).result);
  }

  S_PT_USER_LOGIN_ANS answer;
  try {
    answer = READ_PT_USER_LOGIN_ANS(packet);
  } catch (const ReadError&) {
    Refuse(kUnreadableAnswer);
    throw;
  }
  switch (answer.result) {
    case kRejoinRoom:
      return RejoinRoom(answer);
    case kSuspended:
      return Refuse("미승인이거나 사용중지된 아이디입니다. \n관리자에게 문의하세요.");
    case kWrongCredentials:
      return Refuse("아이디나 패스워드가 일치하지 않습니다.");
    case kAlreadySignedIn:
      return Refuse("이미 접속한 아이디입니다.\n1분 후 접속해 주세요.");
    default:
      return Accept(answer);
  }
}

void LobbyGlobalWindow::Refuse(const QString& reason) {
  Alert(reason);
  // So that no road sends it again.
  MyInfo::Instance()->password.clear();
  RunLoginDone(MyInfo::Instance()->mainChanel, kRefused);
}

void LobbyGlobalWindow::Accept(const S_PT_USER_LOGIN_ANS& answer) {
  const std::optional<AccountData> account = ParseAccountData(answer.data);
  if (!account) return Refuse(kUnreadableAnswer);

  MyInfo& me = *MyInfo::Instance();
  me.userNick = answer.user_nick;
  me.avatar = answer.avata;
  me.manager = answer.coin;
  me.nation = account->nation;
  me.degree = account->degree;
  ChargeLedger::SignedIn(account->chargeAmount);
  if (ProjectInfo::Instance()->isPublic) {
    // Only now is it known whose limits apply, whichever road the user came by.
    me.selfCare.LoadPrefs();
    me.selfCare.SetUseDayService();
  }
  SendMain(WRITE_PT_NOTICE_MSG_REQ(0));

  for (int channel = 0; channel < WebSocketClientMgr::Instance()->clients.size(); ++channel) {
    GameSlot& gameSlot = SlotOf(channel);
    gameSlot.casinoMoney = account->casinoMoney;
    gameSlot.money = answer.money;
    gameSlot.saveMoney = static_cast<double>(account->saveMoney);
  }
  RunLoginDone(me.mainChanel, kSignedIn);
}

void LobbyGlobalWindow::OnNotice(const S_PT_NOTICE_MSG& notice) {
  switch (notice.flag) {
    case kNoticeLine:
      noticeMsg = notice.msg;
      break;
    case kMaintenance:
      emit topMessage(
          "긴급 서버 점검으로 5분후 부터 10분간\n서버가 내려갑니다.\n점검시간 동안 기다려 주십시요.");
      break;
    case kAlertNotice:
    case kOtherAlertNotice:
      Alert(QString(notice.msg).replace(R"(\r\n)", "\n"));
      break;
    default:
      break;
  }
}

void LobbyGlobalWindow::OnTournamentCall(const S_PT_HM_TOUR_USER_READY& call) {
  switch (call.flag) {
    case Tourna::kFiveMinutes:
      emit topMessage(
          InLanguage("토너먼트 시작 5분전 입니다.\n입장 준비해 주세요.", "Тэмцээн эхлэхэд 5 минут үлдлээ."));
      break;
    case Tourna::kOneMinute:
      emit topMessage(
          InLanguage("토너먼트 시작 1분전 입니다.\n행운이 함께 하십시요.", "Тэмцээн эхлэхэд 1мин үлдлээ."));
      break;
    case Tourna::kStarted: {
      const QString text = InLanguage("토너먼트 시작했습니다.\n입장해 주세요.", "Тэмцээн эхэлсэн.");
      Alert(text);
      emit topMessage(text);
      break;
    }
    case Tourna::kCancelled:
      Alert("신청인원 미달로 토너먼트가 취소됬습니다.\n다음 게임을 신청해 주세요.");
      break;
    case Tourna::kTakeYourSeat:
      EnterTournament(call);
      break;
    case Tourna::kNotOnTheList:
      Alert(InLanguage("신청서에 없습니다. 관리자에게 문의하세요", "Enter Fail"));
      break;
    default:
      break;
  }
}
