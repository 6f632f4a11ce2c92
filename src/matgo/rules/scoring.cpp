/*
 * Turns the piles and counters of both seats into points and money. UpdateScore refreshes one seat
 * and stores the figures in the game; Settle reads them there, so both seats must be up to date
 * before it is called. CountWin multiplies an ordinary win out, the special wins have fixed
 * points, and Price turns points into money.
 */
#include "matgo/rules/scoring.h"

namespace Matgo {
namespace {

constexpr int kChongtongPoints = 10;
constexpr int kThreePpeokPoints = 7;
constexpr int kMostPiForPibak = 5;
constexpr int kAnimalsForMeongtta = 7;
// The first two calls of go add a point each; from the third on they double instead.
constexpr int kMostAddingGoes = 2;

struct Bonus {
  int points = 0;
  qint64 factor = 1;

  QString Caption() const {
    if (points > 0) return QStringLiteral(" +%1").arg(points);
    return factor > 1 ? QStringLiteral(" x%1").arg(factor) : QString();
  }
};

Bonus Doubled(int times) { return {.factor = qint64{1} << times}; }

// Two goes give 2 points and factor 1; four give no points and factor 4.
Bonus GoBonus(int goCount) {
  return goCount <= kMostAddingGoes ? Bonus{.points = goCount} : Doubled(goCount - kMostAddingGoes);
}

void Price(Settlement& settlement, qint64 points, int stake) {
  settlement.money = points * stake;
  settlement.result.totalScore = QString::number(points);
  settlement.result.totalMoney =
      QStringLiteral("점%1 x %2 = %3코인").arg(stake).arg(points).arg(settlement.money);
}

// Fills in how the mover's points come about and returns them with every multiplier applied.
qint64 CountWin(GameState& game, S_PT_MATGO_FINAL_SCORE& result) {
  const MUser& winner = game.Mover();
  MUser& loser = game.Opponent();
  // A loser that had called go pays for it with one more doubling.
  loser.고박 = loser.goCount > 0;
  const Bonus go = GoBonus(winner.goCount);
  const Bonus shake = Doubled(winner.shakeCount);

  result.score1 = winner.Get광Score();
  result.score2 = winner.Get열끗Score();
  result.score3 = winner.Get띠Score();
  result.score4 = winner.Get피Score();
  result.score = winner.score + go.points;
  result.멍박 = loser.멍박;
  result.피박 = loser.피박;
  result.광박 = loser.광박;
  result.고박 = loser.고박;
  result.shakeCount = winner.shakeCount;
  result.goCount = winner.goCount;
  result.흔들기 = shake.Caption();
  result.고횟수 = go.Caption();
  result.mission = game.mission.SuccessMissionCheck(winner);

  // Each penalty that applies adds one doubling, so two of them give a factor of 4.
  const Bonus penalties = Doubled(result.멍박 + result.피박 + result.광박 + result.고박);
  const int mission_factor = result.mission ? game.mission.multi : 1;
  // A score of 7 with one go counts as 8; one shake and one penalty make it 8 x 2 x 2 = 32, or
  // 3200 coins at a stake of 100 without a mission.
  return result.score * go.factor * shake.factor * penalties.factor * mission_factor;
}

}  // namespace

S_PT_MATGO_SCORE_INFO UpdateScore(GameState& game, int seat) {
  MUser& user = game.users.at(seat);
  const int pi = user.GetCountEatCard(EatPae::피);
  user.score = user.Points();
  // A pile worth 1 to 5 is penalised; an empty pile is spared, as is one worth 6.
  user.피박 = pi > 0 && pi <= kMostPiForPibak;
  user.광박 = user.광버퍼.isEmpty();
  user.멍따 = user.GetCountEatCard(EatPae::열끗) >= kAnimalsForMeongtta;
  // The pack has only nine 열끗, so the other seat cannot have seven too.
  game.users[OtherSeat(seat)].멍박 = user.멍따;

  return {.slot = seat,
          .score = user.score,
          .멍따 = 0,
          .멍박 = user.멍박,
          .피박 = user.피박,
          .광박 = user.광박,
          .buckCount = user.buckCount,
          .shakeCount = user.shakeCount,
          .goCount = user.goCount};
}

Settlement Settle(GameState& game, Special ending) {
  // Both seats must be below 7 for a draw, and special endings keep their kind.
  const bool nobody_scored = game.Mover().score < kWinningScore && game.Opponent().score < kWinningScore;
  if (ending == Special::None && nobody_scored) ending = Special::Draw;

  Settlement settlement;
  settlement.result.slot = game.raceNum;
  settlement.result.special = ending;
  switch (ending) {
    case Special::None:
      Price(settlement, CountWin(game, settlement.result), game.roomEnti);
      break;
    case Special::Chongtong:
      Price(settlement, kChongtongPoints, game.roomEnti);
      break;
    case Special::ThreePpeok:
      Price(settlement, kThreePpeokPoints, game.roomEnti);
      break;
    // The money keeps its default of 0.
    case Special::Draw:
      break;
  }
  return settlement;
}

}  // namespace Matgo
