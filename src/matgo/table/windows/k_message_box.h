#pragma once

#include "holdem/seat/ba_timer.h"
#include "matgo/messages/codes.h"

namespace Matgo {

// The server's questions to the user, one at a time and each with a default answer when its time is up, and
// the panels that say what the opponent is being asked. A button's number counts from 0.
class KMessageBox : public Component, public SingleInstance<KMessageBox> {
  Q_OBJECT
  QML_ELEMENT

 public:
  using DlgBox = Question;

  // The question that is open.
  DlgBox active = DlgBox::None;

  // Data that is not what the question needs opens nothing.
  void WindowOpenSelect(DlgBox type, const QString& data);
  // `num` is the month.
  Q_INVOKABLE void WindowOpenChongTong(int num);
  Q_INVOKABLE void WindowOpenSelectCard(int num1, int num2, int my);
  Q_INVOKABLE void WindowOpenSelectGukjin() { Ask(DlgBox::SelectGukjin, "SelectGukjin"); }
  Q_INVOKABLE void WindowOpenGoStop(int score);
  Q_INVOKABLE void WindowOpenSelectShake(int card1, int card2, int card3);
  // A notice, which goes away by itself.
  Q_INVOKABLE void WindowOpenShakeDone(int card1, int card2, int card3);
  Q_INVOKABLE void WindowOpenRematch() { Ask(DlgBox::Rematch, "SelectRematch"); }
  // The one question without a time limit.
  Q_INVOKABLE void WindowOpenSelectOut() { Ask(DlgBox::SelectOut, "SelectOut"); }
  Q_INVOKABLE void WindowClose();

  Q_INVOKABLE void PressChongTongOK(int w) { Answer(DlgBox::Chongtong, w); }
  Q_INVOKABLE void PressSelectPae(int idx) { Answer(DlgBox::SelectPae, idx); }
  Q_INVOKABLE void PressSelectGukjin(int w) { Answer(DlgBox::SelectGukjin, w); }
  Q_INVOKABLE void PressSelectGoStop(int w) { Answer(DlgBox::SelectGoStop, w); }
  Q_INVOKABLE void PressSelectShake(int w) { Answer(DlgBox::SelectShake, w); }
  Q_INVOKABLE void PressSelectRematch(int w) { Answer(DlgBox::Rematch, w); }
  Q_INVOKABLE void PressSelectSelectOut(int w) { Answer(DlgBox::SelectOut, w); }

  // A kind without a panel of its own shows the last one again.
  void WindowOpenWaiting(DlgBox cmd);
  Q_INVOKABLE void WindowCloseWaiting() const { waitingRoot_.SetActive(false); }

  // Closes everything, without answering.
  void GameReset();

 protected:
  void SetUp() override;
  void Update() override;

 private:
  bool Open(DlgBox type, const QString& data);
  SceneObject Ask(DlgBox type, const QString& window);
  void Answer(DlgBox type, int button);

  QPointer<BaTimer> timer_;
  SceneObject root_;
  SceneObject waitingRoot_;
};

}  // namespace Matgo
