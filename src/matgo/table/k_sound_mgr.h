#pragma once

#include "platform/component.h"

namespace Matgo {

// The table's voices and effects, one operation for each occasion. Where an occasion has several clips, one
// is picked at random. A clip that the pack lacks is passed over in silence.
class KSoundMgr : public Component, public SingleInstance<KSoundMgr> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Positions in "Sounds2".
  static constexpr int kQuestionChime = 0;
  static constexpr int kTurnChime = 3;

  // By name from "Sounds", and by position from "Sounds2".
  Q_INVOKABLE void SoundOutput(const QString& aname) const;
  Q_INVOKABLE void SoundOutput2(int idx) const;

  Q_INVOKABLE void OutputMoveCard() const { SoundOutput("GM_GetEatCard"); }
  Q_INVOKABLE void OutputPutEmpty() const { SoundOutput("GM_ThrowCard2"); }
  Q_INVOKABLE void OutputPutHit() const { SoundOutput("GM_ThrowCard1"); }
  Q_INVOKABLE void OutputPutHitPower() const { SoundOutput("GM_ThrowCard3"); }
  Q_INVOKABLE void OutputPutWeek() const { SoundOutput("hwatoo_put1"); }
  Q_INVOKABLE void OutputShuffle() const { SoundOutput("hwatoo_shuffle"); }
  Q_INVOKABLE void OutputWin(bool win) const { SoundOutput(win ? "GM_Win" : "GM_Lose"); }
  Q_INVOKABLE void OutputShake() const;
  Q_INVOKABLE void OutputBomb() const { OneOf({"폭탄", "폭탄2"}); }
  Q_INVOKABLE void OutputGo(int gocount) const;
  Q_INVOKABLE void OutputBuck(int buckcount) const;

  void Output광(int kwangcount) const;
  void Output초단() const { OneOf({"초단", "초단2"}); }
  void Output홍단() const { OneOf({"홍단", "홍단2"}); }
  void Output청단() const { OneOf({"청단", "청단2"}); }
  void Output고도리() const { OneOf({"고도리", "고도리2"}); }
  void Output싹쓸() const { OneOf({"싹쓸", "싹쓸2"}); }
  void Output쪽() const { OneOf({"쪽", "쪽2"}); }
  void Output따닥() const { SoundOutput("따닥"); }
  void Output이런() const { OneOf({"이런", "이런2"}); }
  void Output어후() const { OneOf({"아후", "어후", "우후"}); }
  void Output한장줘() const { OneOf({"한장", "한장가져간다", "한장가져와", "한장줘"}); }
  void Output헉() const { OneOf({"헉", "헉2", "헉3"}); }
  void Output오예() const { OneOf({"예", "오예", "오예2"}); }

 protected:
  void SetUp() override { RegisterInstance(); }

 private:
  void OneOf(const QStringList& names) const;
};

inline const KSoundMgr& Sounds() { return *KSoundMgr::Instance(); }

}  // namespace Matgo
