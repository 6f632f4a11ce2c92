// KPlayerCtrl: the player, the marks and the gukjin button.
#include "matgo/table/seat/k_player_ctrl.h"

#include "matgo/table/k_table_postions.h"
#include "matgo/table/table_kit.h"
#include "shell/packs/resource_pack.h"
#include "shell/state/my_info.h"

namespace Matgo {
namespace {

constexpr double kChatSeconds = 5;

// A mark that shows a count, with its run of pictures in the pack "Mark".
struct CountMark {
  const char* path;
  int firstSprite;
  int sprites;
};

constexpr CountMark kPpeokMark{"Info/Mark/뻑", 0, 2};
constexpr CountMark kShakeMark{"Info/Mark/흔들기", 2, 3};
constexpr CountMark kGoMark{"Info/Mark/고", 5, 6};

void ShowCount(const SceneObject& seat, const CountMark& mark, int count) {
  // A count of 0 leaves the mark as ClearMark drew it. Above the last picture the count is capped:
  // the shake mark has 3 pictures from 2 on, so a count of 1 shows picture 2, and 3 or 5 both show
  // picture 4.
  if (count <= 0) return;
  seat[mark.path].SetSprite(PackSprite("Mark", mark.firstSprite + std::min(count, mark.sprites) - 1));
  seat[mark.path].SetColor(Qt::white);
}

}  // namespace

void KPlayerCtrl::SetUp() {
  FindPiles();
  selector_ = At("Info/Select");
  gukjinMoveButton_ = Object().Find("ButtonGukjinMove");
  // Needs the button found on the line above.
  HideGukjinMove();
  ClearMark();
}

void KPlayerCtrl::Update() {
  // A timer that runs out matters only while the seat is being asked for a card. PressSelect then
  // gets kTimeOut in place of a card number.
  if (!selector_.IsActive() || !timer->done) return;
  PressSelect(kTimeOut);
  timer->StopTimer();
}

void KPlayerCtrl::AddPlayer(const QString& name, int avata, int money) const {
  At("Info").SetActive(true);
  SetPlayerName(name);
  At("Info/Avatar").SetSprite(PackSprite("Avata", avata));
  SetMoney(money, false);
}

// Whoever sits down next has neither said the last line nor asked to leave.
void KPlayerCtrl::DeletePlayer() {
  At("Info").SetActive(false);
  At("Info/Chat").SetActive(false);
  SetExitMark(false);
}

void KPlayerCtrl::SetMoney(int m, bool effect) const {
  At("Info/TextMoney").SetText(MyInfo::GetMoneyString(m));
  if (effect) ShowAgain(At("MoneyEffect"));
}

void KPlayerCtrl::SetChatText(const QString& chat) {
  At("Info/Chat/Text").SetText(chat);
  At("Info/Chat").SetActive(!chat.isEmpty());
  // Cancels the hiding of the previous line. Without it, a line set 3 seconds after another would
  // vanish after 2 seconds instead of 5.
  chatShown_.Stop();
  chatShown_ = After(kChatSeconds, [this] { At("Info/Chat").SetActive(false); });
}

void KPlayerCtrl::SetScore(const S_PT_MATGO_SCORE_INFO& info) {
  if (info.score > 0) At("Info/Mark/Score/Text").SetText(PointsText(QString::number(info.score)));
  ShowCount(Object(), kPpeokMark, info.buckCount);
  ShowCount(Object(), kShakeMark, info.shakeCount);
  // A go count above 6 leaves the mark unchanged, whereas the other two counts stay at their last
  // picture.
  if (info.goCount <= kGoMark.sprites) ShowCount(Object(), kGoMark, info.goCount);
  SetMungBak(info.멍박 == 1);
  SetKwangBak(info.광박 == 1);
  SetPiBak(info.피박 == 1);
  Log::Info(QString("GOCOUNT:%1 %2").arg(index).arg(info.goCount));

  // After a go the gukjin stays where it is.
  if (info.goCount > 0) {
    gukjinMoveEnable = false;
    HideGukjinMove();
  }
}

void KPlayerCtrl::ClearMark() const {
  At("Info/Mark/Score/Text").SetText({});
  for (const CountMark& mark : {kPpeokMark, kShakeMark, kGoMark}) {
    // Shows the first picture of each run and then dims it. The order matters, as ShowCount sets
    // the colour to full white.
    ShowCount(Object(), mark, 1);
    At(mark.path).SetColor(QColor::fromRgbF(1, 1, 1, 0.5));
  }
  SetMungBak(false);
  SetKwangBak(false);
  SetPiBak(false);
  SetFirstMark(false);
}

void KPlayerCtrl::SetTimer(bool v) const {
  timer->StopTimer();
  if (v) timer->StartTimer(0);
}

void KPlayerCtrl::GameReset() {
  // A draw still under way is stopped before the hand is emptied, so that it cannot add its card
  // afterwards.
  drawing_.Stop();
  turn_.reset();
  gukjinMoveEnable = false;
  MyPaeSelectActive(false);
  SetTimer(false);
  ClearMark();
  ClearAllEatCard();
  for (KCardCtrl* slot : HandSlots()) {
    // The slots are a fixed set, so they are hidden and lose their number instead of being
    // destroyed.
    slot->Object().SetActive(false);
    slot->SetCardNum(kHiddenCard);
  }
}

void KPlayerCtrl::WindowOpenGukjinMoveButton() const {
  if (gukjinMoveEnable) gukjinMoveButton_.SetActive(true);
}

void KPlayerCtrl::HideGukjinMove() const {
  PressGukjinPanelClose();
  gukjinMoveButton_.SetActive(false);
}

void KPlayerCtrl::PressGukjinMove(int n) const {
  if (n != 0 && n != 1) return;
  const bool toPi = n == 1;
  const EatPae source = toPi ? EatPae::열끗 : EatPae::피;
  const EatPae target = toPi ? EatPae::피 : EatPae::열끗;
  // Without a gukjin in the source pile nothing is sent. For n = 1 that pile is 열끗 and the target
  // is 피; for 0 it is the reverse.
  if (!GetGukjinCard(source)) return;

  Layout().Send(WRITE_PT_MATGO_GUKJIN_MOVE(index, source, target, GukjinMoveStep::Request));
  Log::Info(QString("PressGukjinMoveButton%1:%2").arg(toPi ? "열끗->피" : "피->열끗").arg(index));
  // Hidden as soon as the request is out, so a second press cannot repeat it while the answer is
  // on its way.
  HideGukjinMove();
}

}  // namespace Matgo
