/*
 * Announces events of a game with a voice and, for most of them, a banner that hides itself.
 * WindowOpen handles the events of a turn and WindowCardOpen the completed sets; both choose
 * sound, panel and caption, and the banners end in Show. Show keeps one wait per panel in shown_,
 * so different panels run side by side while a repeat on the same panel starts its time again.
 * GameReset ends the waits and hides the panels.
 */
#include "matgo/table/windows/k_event_box.h"

#include "matgo/table/k_sound_mgr.h"
#include "matgo/table/table_kit.h"

namespace Matgo {
namespace {

constexpr double kEventSeconds = 3;
constexpr double kSetSeconds = 2;
// One panel serves all four sets.
const QString kSetPanel = "홍단";

}  // namespace

QString KEventBox::NameOf(DlgBox box) {
  static const QStringList kNames =
      QString("None 싹쓸 폭탄 따닥 설사 쪽 고 스톱 첫뻑 초단 홍단 청단 고도리 삼광 사광 오광").split(' ');
  // The names stand in the order of the enum; a value beyond them gives an empty string.
  return kNames.value(static_cast<int>(box));
}

void KEventBox::WindowOpen(DlgBox box, const QString& t1, const QString& t2, int count) {
  switch (box) {
    case Event::싹쓸:
      Sounds().Output싹쓸();
      return ShowEvent("싹쓸", t1, t2);
    case Event::쪽:
      Sounds().Output쪽();
      return ShowEvent("싹쓸", t1, t2);
    case Event::폭탄:
      Sounds().OutputBomb();
      return ShowEvent("폭탄", t1, t2);
    case Event::따닥:
      Sounds().Output따닥();
      return ShowEvent("따닥", t1, t2);
    case Event::설사:
      Sounds().OutputBuck(count);
      return ShowEvent("설사", t1, t2);
    case Event::첫뻑:
      Sounds().OutputBuck(count);
      // Borrows the panel of 스톱 with a fixed caption, so `t1` and `t2` are not used.
      return ShowEvent("스톱", "첫뻑", {});
    case Event::고:
      Log::Info(QString("고:%1").arg(count));
      Sounds().OutputGo(count);
      // A count of 3 reads "3고"; `t1` is not used.
      return ShowEvent("고", QString("%1고").arg(count), t2);
    case Event::스톱:
      return ShowEvent("스톱", t1, t2);
    default:
      return;
  }
}

void KEventBox::WindowCardOpen(DlgBox box) {
  switch (box) {
    case Event::초단:
      Sounds().Output초단();
      return ShowSet(box, {k초단.begin(), k초단.end()}, Qt::red);
    case Event::홍단:
      Sounds().Output홍단();
      // The pictures start with the second card of the set and end with the first.
      return ShowSet(box, {k홍단[1], k홍단[2], k홍단[0]}, Qt::red);
    case Event::청단:
      Sounds().Output청단();
      return ShowSet(box, {k청단.begin(), k청단.end()}, Qt::blue);
    case Event::고도리:
      Sounds().Output고도리();
      return ShowSet(box, {k고도리.begin(), k고도리.end()}, Qt::green);
    case Event::삼광:
      return Sounds().Output광(3);
    case Event::사광:
      return Sounds().Output광(4);
    case Event::오광:
      return Sounds().Output광(5);
    default:
      return;
  }
}

void KEventBox::ShowEvent(const QString& panel, const QString& t1, const QString& t2) {
  At(panel)["Text1"].SetText(t1);
  At(panel).Find("Text2").SetText(t2);
  Show(panel, kEventSeconds);
}

void KEventBox::ShowSet(DlgBox box, const QList<int>& cards, const QColor& color) {
  const SceneObject panel = At(kSetPanel);
  ShowCards(panel, cards);
  panel["Text1"].SetText(NameOf(box));
  panel["Text1"].SetColor(color);
  Show(kSetPanel, kSetSeconds);
}

void KEventBox::Show(const QString& panel, double seconds) {
  ShowAgain(At(panel));
  // Without this the earlier wait would hide the new banner too soon: an event shown at 0 and
  // again at 2 seconds must go at 5, not at 3.
  shown_[panel].Stop();
  shown_[panel] = After(seconds, [this, panel] { At(panel).SetActive(false); });
}

void KEventBox::GameReset() {
  StopAllRoutines();
  // The stopped waits can no longer hide their panels.
  for (const SceneObject& panel : Object().Children()) panel.SetActive(false);
}

}  // namespace Matgo
