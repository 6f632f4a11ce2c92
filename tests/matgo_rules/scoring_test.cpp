/*
 * Checks how eaten cards become points and how a finished game becomes money. Card lists are
 * turned into users and then into a two-seat game with its scores brought up to date, and some
 * tests set go counts and shakes on it before settling. Most sums build on one seven-point hand,
 * so a changed total shows which bonus or multiplier acted.
 */
#include "matgo/rules/scoring.h"

#include <gtest/gtest.h>

namespace Matgo {
namespace {

MUser WithEaten(const QList<int>& cards) {
  MUser user;
  for (const int cardnum : cards) user.AddEatCard(cardnum);
  return user;
}

// Seat 0 is the winner, with a mission of month 11 that it has not done.
GameState GameWith(const QList<int>& winner, const QList<int>& loser) {
  GameState game;
  game.users = {WithEaten(winner), WithEaten(loser)};
  game.mission = {.missionNum = 11, .multi = 3};
  for (int seat = 0; seat < kSeats; ++seat) UpdateScore(game, seat);
  return game;
}

// Three 광, five 열끗, five 띠 and eleven pi.
const QList<int> kSevenPoints = {0, 8, 28, 4, 16, 20, 24, 36, 1, 5, 13, 21, 46, 49, 48, 47, 41, 2, 3};

TEST(Scoring, PointsByKind) {
  // Sets score on top of the counts: 13, 17, 25 and 21, 33, 37 give 3 each and six 띠 give 2, hence
  // 8. The repeated 2 in the last pi case adds nothing, for an eleventh pi would make 2 points.
  const std::pair<QList<int>, int> cases[] = {
      {{0, 8}, 0},
      {{0, 8, 28}, 3},
      {{0, 8, 44}, 2},
      {{0, 8, 28, 44}, 4},
      {{0, 8, 28, 40, 44}, 15},
      {{4, 12, 29, 16}, 5},
      {{4, 12, 29, 16, 32}, 6},
      {{16, 20, 24, 36, 45, 4}, 2},
      {{1, 5, 9}, 3},
      {{13, 17, 25, 21, 33, 37}, 8},
      {{1, 5, 13, 21, 46}, 1},
      {{41, 47, 48, 49}, 0},
      {{41, 47, 48, 49, 2}, 1},
      {{41, 47, 48, 49, 2, 2}, 1},
      {kSevenPoints, 7},
  };
  for (const auto& [cards, points] : cases) {
    EXPECT_EQ(WithEaten(cards).Points(), points) << ListText(cards).toStdString();
  }
}

TEST(Scoring, TheCheapestPiIsGivenUpFirst) {
  MUser user = WithEaten({49, 41, 2});
  EXPECT_EQ(user.GetPiCard(), 2);
  EXPECT_EQ(user.GetPiCard(), 49);
  EXPECT_EQ(user.GetPiCard(), 41);
  EXPECT_EQ(user.GetPiCard(), kNoCard);
}

TEST(Scoring, GoesAndShakesKeepDoubling) {
  // The first two goes add a point each. From the third on they double instead: 3 goes and 2
  // shakes give 7 x 2 x 4 = 56, with no 3 added.
  const struct {
    int goes, shakes;
    const char *go_caption, *shake_caption, *total;
  } cases[] = {
      {0, 0, "", "", "7"},        {1, 1, " +1", " x2", "16"},    {2, 0, " +2", "", "9"},
      {3, 2, " x2", " x4", "56"}, {7, 3, " x32", " x8", "1792"}, {8, 4, " x64", " x16", "7168"},
  };
  for (const auto& expected : cases) {
    GameState game = GameWith(kSevenPoints, {40});
    game.Mover().goCount = expected.goes;
    game.Mover().shakeCount = expected.shakes;
    const S_PT_MATGO_FINAL_SCORE result = Settle(game, Special::None).result;
    EXPECT_EQ(result.고횟수, expected.go_caption);
    EXPECT_EQ(result.흔들기, expected.shake_caption);
    EXPECT_EQ(result.totalScore, expected.total);
  }
}

TEST(Scoring, PenaltiesAndTheMissionMultiply) {
  // 44 is a fourth 광 and 45 a sixth 열끗, which lifts 7 to 9 and completes month 11: 9 x 3 = 27.
  // With 32 as well the points are 10, and four penalties double them to 160 before the mission
  // triples that.
  const struct {
    const char* what;
    QList<int> winner_also, loser;
    int loser_goes;
    qint64 points;
  } cases[] = {
      {"no pi at all is no 피박", {}, {40}, 0, 7},
      {"피박", {}, {40, 6, 7, 10, 11, 14}, 0, 14},
      {"six pi", {}, {40, 6, 7, 10, 11, 14, 15}, 0, 7},
      {"광박", {}, {}, 0, 14},
      {"고박", {}, {40}, 1, 14},
      {"멍박", {32, 45}, {40}, 0, 18},
      {"mission", {44, 45}, {40}, 0, 27},
      {"everything", {32, 44, 45}, {6}, 2, 10 * 16 * 3},
  };
  for (const auto& expected : cases) {
    GameState game = GameWith(kSevenPoints + expected.winner_also, expected.loser);
    game.Opponent().goCount = expected.loser_goes;
    EXPECT_EQ(Settle(game, Special::None).money, expected.points * kDefaultStake) << expected.what;
  }
}

TEST(Scoring, SpecialEndingsHaveFixedPrices) {
  GameState game = GameWith({}, {});
  // Neither seat has eaten a card, so these sums do not come from points.
  EXPECT_EQ(Settle(game, Special::Chongtong).result.totalMoney, "점100 x 10 = 1000코인");
  EXPECT_EQ(Settle(game, Special::ThreePpeok).money, 700);
  EXPECT_EQ(Settle(game, Special::None).result.special, Special::Draw);
}

}  // namespace
}  // namespace Matgo
