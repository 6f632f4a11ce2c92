// PlayerCtrl: the effects of a result, and the operator's view of a player's record.
#include "holdem/chips/player_chip_root.h"
#include "holdem/seat/earn_money_output.h"
#include "holdem/seat/player_ctrl.h"
#include "holdem/table/table_packs.h"
#include "platform/http.h"
#include "shell/packs/resource_pack.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/game_setting.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/web/www_located.h"

namespace {

// Shows what a result brings to a seat: the winner's effect, jackpot and event banners, and the
// money won. It also opens the record of a player for an operator. Banners are hidden again by
// ShowForAWhile after a pause, and ClearEffects puts them away when a reset has stopped that
// routine.
constexpr float kWinFxScale = 4;
constexpr float kWinFxAdvance = 5;
constexpr double kBannerSeconds = 3;
constexpr double kRedMoneySeconds = 2;
constexpr qreal kHistoryScale = 0.8;
constexpr int kInFront = 100;

// Takes the banner by value, so that the routine still has its own handle after the caller has
// returned.
Routine ShowForAWhile(SceneObject banner) {
  banner.SetActive(true);
  co_await Wait(kBannerSeconds);
  banner.SetActive(false);
}

EarnMoneyOutput& EarningsOf(const PlayerCtrl& seat) {
  return *seat.At("Panel/EarnMoney").GetComponent<EarnMoneyOutput>();
}

}  // namespace

void PlayerCtrl::ClearEffects() const {
  EarningsOf(*this).WindowClose();
  winnerAni.SetActive(false);
  // The reset has stopped the routines that would have hidden these.
  panEventText.SetActive(false);
  for (const SceneObject& banner : At("Fx").Children()) banner.SetActive(false);
}

void PlayerCtrl::SetWinner() const {
  if (!loadDone) return;
  winnerAni.SetActive(true);
  const SpaceObject anchor = PlayerChipRoot::Anchor(gameSlot->playerChipRoot, index, 0);
  const SpaceObject effect = SceneObject::Instantiate(Pack("WinFx").GetByHandelObject(0), gameSlot->_3dRoot);
  effect.SetLocalScale(kWinFxScale);
  // Moves the effect forward from the first pile's place: an anchor at (1, 0, 2) that faces (0, 0,
  // 1) puts it at (1, 0, 7).
  effect.SetPosition(anchor.Position() + kWinFxAdvance * anchor.Forward());
}

// `what` picks a banner by its place in the list and must be 0, 1 or 2. This is a plain function
// that returns another routine, so the texts and the sound are set off by the call itself.
Routine PlayerCtrl::StartFxEffect(int what, QString userid, double amount) const {
  static const QStringList kBanners{"Fx/Fourcard", "Fx/Stiple", "Fx/Rotiple"};
  const SceneObject banner = At(kBanners.at(what));
  banner["NameText"].SetText(userid);
  banner["MoneyText"].SetText(MyInfo::GetMoneyString(amount));
  PlayTableSound("jackpot");
  return ShowForAWhile(banner);
}

Routine PlayerCtrl::SetRoundEvent(int, double amount) const {
  // Fractions are cut off and not rounded: 1250.9 is shown as 1250.
  panEventText.SetText("Round Event " + MyInfo::GetMoneyString(std::trunc(amount)));
  return ShowForAWhile(panEventText);
}

void PlayerCtrl::EarnMoneyOutput() const {
  // The setting silences just this form; a call with an amount shows it regardless.
  if (!GameSetting::Instance()->disableEarnMoneyOutput) EarnMoneyOutput(earnMoney);
}

void PlayerCtrl::EarnMoneyOutput(double earn) const { EarningsOf(*this).Output(std::trunc(earn)); }

Routine PlayerCtrl::IEarnMoneyOutput() {
  // Read before the text turns red, so that the usual colour can be put back after the pause.
  const QColor usual = moneyText.Color();
  moneyText.SetText(MyInfo::GetMoneyString(earnMoney));
  moneyText.SetColor(QColor::fromRgbF(1, 0.1f, 0.1f));
  co_await Wait(kRedMoneySeconds);
  // Replaces the winnings with the seat's own money again.
  SetMoney();
  moneyText.SetColor(usual);
}

// Works as a switch: a second press closes the panel. The record is requested on opening only, so
// each opening shows fresh numbers.
void PlayerCtrl::PressHistory() {
  if (GetUserName().isEmpty() || MyInfo::Instance()->manager <= 0) return;
  const SceneObject popUp = At("HistoryPanel");
  popUp.SetActive(!popUp.IsActive());
  if (!popUp.IsActive()) return;
  popUp.SetScale(kHistoryScale);
  popUp.SetAnchoredPosition(historyPos);
  popUp.SetSiblingIndex(kInFront);
  StartRoutine(RequestHistory());
}

Routine PlayerCtrl::RequestHistory() const {
  static const QStringList kAmounts{"TextMoney", "TextCharge", "TextOutcome", "TextDeal", "TextLoss"};
  const QString address = WWWLocated::MakeURL("UserHistory.aspx?user_name=" + Http::Escape(GetUserName()));
  const HttpReply reply = co_await Http::Get(address);
  if (!reply.Ok()) {
    Alert(reply.error);
    co_return;
  }

  const SceneObject popUp = At("HistoryPanel");
  const QStringList fields = reply.text.split('^');
  // Splitting gives at least one field, even for an empty reply, so the first can be read without
  // a check.
  popUp["TextName"].SetText(fields[0]);
  for (int i = 0; i < kAmounts.size(); ++i) {
    bool isNumber = false;
    const qint64 amount = fields.value(i + 1).toLongLong(&isNumber);
    // Stops at the first field that is missing or no number, and the later texts keep what they
    // had. "abc^500^20^x" fills TextMoney with 500 and TextCharge with 20 and leaves the other
    // three.
    if (!isNumber) break;
    popUp[kAmounts[i]].SetText(MyInfo::GetMoneyString(static_cast<double>(amount)));
  }
}
