/*
 * Shows the result of a game and reports to the server when the user is done with it. WindowOpen
 * fills the panel from the final score, lets ShowOutcome set the win mark and voice, and starts
 * the wait that calls PressClose. PressClose sends the message and then uses WindowClose, which
 * also stops the wait.
 */
#include "matgo/table/windows/k_matgo_score.h"

#include "matgo/table/k_sound_mgr.h"
#include "matgo/table/k_table_postions.h"
#include "matgo/table/table_kit.h"
#include "matgo/table/windows/k_mission.h"
#include "shell/language/multi_language_to_scene.h"

namespace Matgo {
namespace {

constexpr double kShownSeconds = 8;

// The values index winMarkSpr, so the order must match that list.
enum WinMark { kWon, kLost, kNoWinner };

QString PointsByKind(const S_PT_MATGO_FINAL_SCORE& info) {
  return TranslateLabel("광%1점 + 열끗%2점 + 띠%3점 + 피%4점")
      .arg(info.score1)
      .arg(info.score2)
      .arg(info.score3)
      .arg(info.score4);
}

QString Multipliers(const S_PT_MATGO_FINAL_SCORE& info) {
  QString line;
  const auto add = [&](int count, const QString& word, const QString& effect) {
    // Only Hangul stays readable with the figure right behind it.
    const QString label = TranslateLabel(word);
    // A label left as the Korean word gives "광박x2"; a translated one gets a space before the
    // figure. Entries with a count of 0 are left out.
    if (count > 0) line += label + (label == word ? "" : " ") + effect + ' ';
  };
  add(info.광박, "광박", "x2");
  add(info.멍박, "멍박", "x2");
  add(info.피박, "피박", "x2");
  add(info.고박, "고박", "x2");
  // The count just decides whether the mission appears; the factor comes from KMission.
  add(info.mission, "미션", QString("x%1").arg(KMission::Instance()->multi));
  add(info.shakeCount, "흔들기", QString::number(info.shakeCount) + ' ' + info.흔들기);
  add(info.goCount, "고", QString::number(info.goCount) + ' ' + info.고횟수);
  return line;
}

// The server writes its sum as "점100 x 7 = 700코인".
QString MoneyLine(const QString& sum) {
  static const QRegularExpression kSum("^점(.*)코인$");
  const QRegularExpressionMatch match = kSum.match(sum);
  // The example leaves "100 x 7 = 700" for the translated pattern. Text of another form is shown
  // unchanged.
  return match.hasMatch() ? TranslateLabel("점%1코인").arg(match.captured(1)) : sum;
}

}  // namespace

void KMatgoScore::WindowOpen(int myslot, const S_PT_MATGO_FINAL_SCORE& info) {
  const bool draw = info.special == Special::Draw;
  // Points by kind and multipliers belong to an ordinary win. 총통 and three 뻑 leave those lines
  // empty but still show the total and the money.
  const bool counted = !draw && info.special != Special::Chongtong && info.special != Special::ThreePpeok;
  const SceneObject panel = Panel();
  panel["Chongtong"].SetActive(info.special == Special::Chongtong);
  panel["3Buck"].SetActive(info.special == Special::ThreePpeok);
  panel["Nagari"].SetActive(draw);
  panel["TextScore"].SetText(counted ? PointsByKind(info) : QString());
  panel["TextBak"].SetText(counted ? Multipliers(info) : QString());
  panel["TextTotScore"].SetText(counted ? PointsText(info.totalScore) : QString());
  panel["TextResultScore"].SetText(draw ? QString() : info.totalScore);
  panel["TextResultMoney"].SetText(draw ? QString() : MoneyLine(info.totalMoney));
  ShowOutcome(myslot, info);
  panel.SetActive(true);
  KMission::Instance()->MissionResult(info.mission);

  // A wait left from an earlier result would close this one early.
  StopAllRoutines();
  After(kShownSeconds, [this] { PressClose(); });
}

void KMatgoScore::ShowOutcome(int myslot, const S_PT_MATGO_FINAL_SCORE& info) const {
  WinMark mark = kNoWinner;
  // A negative slot means that nobody has won, as does a draw; no voice is heard then.
  if (info.slot >= 0 && info.special != Special::Draw) {
    mark = info.slot == myslot ? kWon : kLost;
    Sounds().OutputWin(mark == kWon);
  }
  Panel()["WinMark"].SetSprite(winMarkSpr.value(mark));
}

void KMatgoScore::PressClose() {
  // The button and the wait may both arrive here; the hidden panel stops the second from sending
  // again.
  if (!Panel().IsActive()) return;
  Layout().Send(WRITE_PT_MATGO_GAME_FINISH(Layout().gameSlot->slot, Finish::PlayOn));
  WindowClose();
}

void KMatgoScore::WindowClose() {
  StopAllRoutines();
  Panel().SetActive(false);
}

}  // namespace Matgo
