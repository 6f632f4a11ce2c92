/*
 * Puts the server's questions to the user and sends back the answers. WindowOpenSelect passes the
 * data to Open, which checks it and fills the window; questions go through Ask, which makes the
 * window the active one. Answer, called for a button or by Update when the timer is done, sends
 * the choice and closes the window. The fields active, root_ and timer_ describe one question at a
 * time, while the waiting panel and the shake notice live beside it.
 */
#include "matgo/table/windows/k_message_box.h"

#include "matgo/messages/messages.h"
#include "matgo/rules/card.h"
#include "matgo/table/k_sound_mgr.h"
#include "matgo/table/k_table_postions.h"
#include "matgo/table/table_kit.h"
#include "shell/scenes/alert_box.h"

namespace Matgo {
namespace {

constexpr float kAnswerSeconds = 6;
constexpr double kShakeShownSeconds = 2;
constexpr int kCardsOfAQuestion = 3;

// The button that counts as pressed when the time is up.
int DefaultButton(Question question) {
  // Answer adds one, so an unanswered rematch is sent as Finish value 3, after the two buttons' 1
  // and 2.
  constexpr int kNeitherButton = 2;
  if (question == Question::Rematch) return kNeitherButton;
  // Play on rather than claim the 총통, and stop rather than go.
  return question == Question::Chongtong || question == Question::SelectGoStop ? 1 : 0;
}

QString NameOf(Question question) {
  static const QStringList kNames =
      QString(
          "None Chongtong SelectPae SelectGukjin SelectGoStop SelectShake ChongtongWaiting SelectPaeWaiting "
          "SelectGukinWaiting SelectGoStopWaiting SelectShakeWaiting ShakeDone Rematch SelectOut GAlert "
          "GameID")
          .split(' ');
  return kNames.value(static_cast<int>(question));
}

QString WaitingWindow(Question question) {
  static const QStringList kAskedFirst = {"ChongTong", "SelectPae", "SelectGukjin", "SelectGoStop",
                                          "SelectShake"};
  // SelectPaeWaiting is number 7, and (7 - 1) % 5 = 1 picks "SelectPae"; SelectPae itself, number
  // 2, leads to the same window. Kinds outside the range have no waiting window.
  if (question < Question::Chongtong || question > Question::SelectShakeWaiting) return {};
  // The waiting kinds repeat the five questions in their order.
  return kAskedFirst[(static_cast<int>(question) - 1) % kAskedFirst.size()] + "Waiting";
}

}  // namespace

void KMessageBox::SetUp() {
  RegisterInstance();
  timer_ = At("Timer").GetComponent<BaTimer>();
  timer_->SetTotalTime(kAnswerSeconds);
}

void KMessageBox::Update() {
  // Answer sets active back to None, so a finished timer is answered once.
  if (active != DlgBox::None && timer_->done) Answer(active, DefaultButton(active));
}

void KMessageBox::WindowOpenSelect(DlgBox type, const QString& data) {
  Log::Info("WindowOpenSelect:" + NameOf(type) + " " + data);
  // Data that does not suit the kind opens nothing and makes no sound.
  if (Open(type, data)) Sounds().SoundOutput2(KSoundMgr::kQuestionChime);
}

bool KMessageBox::Open(DlgBox type, const QString& data) {
  // Numbers after the third are ignored, but a kind that needs one number refuses two.
  const QList<int> numbers = ParseList(data).value_or(QList<int>()).mid(0, kCardsOfAQuestion);
  const bool threeCards = numbers.size() == kCardsOfAQuestion && std::ranges::all_of(numbers, IsCardNumber);
  const bool oneNumber = numbers.size() == 1;

  switch (type) {
    case DlgBox::Chongtong:
      // The number is a month counted from 0, checked here because the cards are computed from it.
      if (!oneNumber || numbers[0] < 0 || numbers[0] >= kMonths) return false;
      WindowOpenChongTong(numbers[0]);
      return true;
    case DlgBox::SelectPae:
      if (threeCards) WindowOpenSelectCard(numbers[0], numbers[1], numbers[2]);
      return threeCards;
    case DlgBox::SelectGukjin:
      WindowOpenSelectGukjin();
      return true;
    case DlgBox::SelectGoStop:
      if (oneNumber) WindowOpenGoStop(numbers[0]);
      return oneNumber;
    case DlgBox::SelectShake:
      if (threeCards) WindowOpenSelectShake(numbers[0], numbers[1], numbers[2]);
      return threeCards;
    case DlgBox::ShakeDone:
      if (threeCards) WindowOpenShakeDone(numbers[0], numbers[1], numbers[2]);
      return threeCards;
    case DlgBox::Rematch:
      WindowOpenRematch();
      return true;
    case DlgBox::SelectOut:
      WindowOpenSelectOut();
      return true;
    case DlgBox::GAlert:
      Alert(data);
      return true;
    default:
      return true;
  }
}

void KMessageBox::WindowOpenChongTong(int num) {
  // With four cards to a month, month 3 shows cards 12 to 15.
  const int first = num * kCardsPerMonth;
  ShowCards(Ask(DlgBox::Chongtong, "ChongTong")["Cards"], {first, first + 1, first + 2, first + 3});
}

void KMessageBox::WindowOpenSelectCard(int num1, int num2, int my) {
  const SceneObject panel = Ask(DlgBox::SelectPae, "SelectPae");
  ShowCards(panel["Cards"], {num1, num2});
  panel["My"].SetSprite(CardSprite(my));
}

void KMessageBox::WindowOpenGoStop(int score) {
  Ask(DlgBox::SelectGoStop, "SelectGoStop")["TextCount"].SetText(PointsText(QString::number(score)));
}

void KMessageBox::WindowOpenSelectShake(int card1, int card2, int card3) {
  ShowCards(Ask(DlgBox::SelectShake, "SelectShake")["Cards"], {card1, card2, card3});
}

void KMessageBox::WindowOpenShakeDone(int card1, int card2, int card3) {
  // Does not go through Ask, so an open question keeps its window and its timer.
  const SceneObject panel = At("ShakeDone/Panel");
  ShowCards(panel["Cards"], {card1, card2, card3});
  panel.SetActive(true);
  Sounds().OutputShake();
  // Only the notice goes: the next question may be open by then.
  After(kShakeShownSeconds, [panel] { panel.SetActive(false); });
}

SceneObject KMessageBox::Ask(DlgBox type, const QString& window) {
  // Must come first: root_ remembers one window, and the old one would stay on the screen once it
  // is overwritten. The old question is closed without an answer.
  WindowClose();
  root_ = At(window + "/Panel");
  root_.SetActive(true);
  active = type;
  // SelectOut gets no countdown.
  if (type != DlgBox::SelectOut) timer_->StartTimer(0);
  return root_;
}

void KMessageBox::Answer(DlgBox type, int button) {
  const int slot = Layout().gameSlot->slot;
  if (type == DlgBox::Rematch) {
    // A rematch is answered with the message that ends a game, not with the one for questions; the
    // button number becomes the Finish value.
    Layout().Send(WRITE_PT_MATGO_GAME_FINISH(slot, static_cast<Finish>(button + 1)));
  } else {
    Layout().Send(WRITE_PT_MATGO_SELECT_MSG_RET(slot, type, button + 1));
  }
  WindowClose();
}

void KMessageBox::WindowClose() {
  timer_->StopTimer();
  root_.SetActive(false);
  active = DlgBox::None;
}

void KMessageBox::WindowOpenWaiting(DlgBox cmd) {
  // waitingRoot_ holds a single panel, so the previous one is closed before it is replaced.
  WindowCloseWaiting();
  if (const QString window = WaitingWindow(cmd); !window.isEmpty()) waitingRoot_ = At(window + "/Panel");
  if (!waitingRoot_) return;
  waitingRoot_.SetActive(true);
  Sounds().SoundOutput2(KSoundMgr::kQuestionChime);
}

void KMessageBox::GameReset() {
  StopAllRoutines();
  // Its wait has just been stopped and would no longer hide it.
  At("ShakeDone/Panel").SetActive(false);
  // Closes an open question without sending an answer.
  WindowClose();
  WindowCloseWaiting();
}

}  // namespace Matgo
