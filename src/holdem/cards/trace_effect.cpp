/*
 * Compares the ranks of two cards and, for a pair, plays a clip and shows an effect node for a
 * fixed time. One index picks both, so `wavEffect` must keep the order of `kEffects`.
 */
#include "holdem/cards/trace_effect.h"

#include "holdem/cards/card_number.h"
#include "platform/audio.h"

namespace {

constexpr double kEffectSeconds = 3.5;

}  // namespace

void TraceEffect::SetEffect(int card1, int card2, const SceneObject& effectRoot) {
  static const QList<int> kHighRanks{Rank::kAce, Rank::kKing, Rank::kQueen, Rank::kJack, Rank::kTen};
  static const QStringList kEffects{"AA", "KK", "QQ", "JJ", "10", "9"};
  if (card1 < 0 || RankOf(card1) != RankOf(card2)) return;

  // Kings give 1; sevens are not listed and give 5, the last clip and the child "9".
  const qsizetype pair =
      kHighRanks.contains(RankOf(card1)) ? kHighRanks.indexOf(RankOf(card1)) : kHighRanks.size();
  Audio::Play(wavEffect.value(pair));
  const SceneObject effect = effectRoot.Find(kEffects[pair]);
  effect.SetActive(true);
  After(kEffectSeconds, [effect] { effect.SetActive(false); });
}
