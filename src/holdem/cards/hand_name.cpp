/*
 * Finds the Korean hand word in a name and derives an English text, a colour or a strength from
 * one table. ColorOfHand goes through InEnglish, so text and colour always agree. Starting hands
 * are rated apart from that, by their two card numbers.
 */
#include "holdem/cards/hand_name.h"

#include "holdem/cards/card_number.h"

namespace {

constexpr QColor kGold(255, 235, 4);
constexpr QColor kRed(255, 0, 0);
constexpr QColor kGreen(0, 255, 0);
constexpr QColor kBlue(0, 0, 255);
constexpr QColor kBlack(0, 0, 0);

struct HandWord {
  const char* korean;
  const char* english;
  QColor color;
  int degree;
};

constexpr std::array<HandWord, 11> kHandWords{{
    {"탑", "High C", kBlack, 0},
    {"원페어", "One P", kBlack, 20},
    {"투페어", "Two P", kBlack, 40},
    {"트리플", "Trips", kGreen, 60},
    {"스트레이트", "Straight", kGreen, 80},
    {"풀하우스", "Full H", kBlue, 100},
    {"포카드", "Quads", kRed, 120},
    {"플러쉬", "Flush", kBlue, 140},
    {"스티플", "S Flush", kGold, 160},
    {"로티플", "RS Flush", kGold, 180},
    {"마운틴", "A Straight", kGold, 140},
}};

}  // namespace

HandName InEnglish(const QString& name) {
  HandName english{name};
  for (const HandWord& word : kHandWords) {
    // Starts from the original name each time; a name without a known word keeps its text and
    // stays black.
    if (name.contains(word.korean)) english = {QString(name).replace(word.korean, word.english), word.color};
  }
  return english;
}

QColor ColorOfHand(const QString& name) { return InEnglish(name).color; }

int DegreeOfHand(const QString& name) {
  static const QStringList kRanks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  int degree = 0;
  for (const HandWord& word : kHandWords) {
    if (name.contains(word.korean)) degree = std::max(degree, word.degree);
  }
  for (int i = 0; i < kRanks.size(); ++i) {
    // Each rank found adds 1 for a two up to 13 for an ace: "원페어 K" gives 20 + 12 = 32.
    if (name.contains(kRanks[i])) degree += i + 1;
  }
  return degree;
}

QColor ColorOfStartingHand(int card1, int card2) {
  using namespace Rank;
  const auto are = [&](int first, int second) {
    // Sorting both pairs makes the order of the cards irrelevant. The braces pick the std::minmax
    // that returns values, so no reference to a temporary is kept.
    return std::minmax({RankOf(card1), RankOf(card2)}) == std::minmax({first, second});
  };
  const bool suited = SuitOf(card1) == SuitOf(card2);

  if (are(kAce, kAce) || are(kKing, kKing) || are(kQueen, kQueen)) return kGold;
  // Must come before the suited test, as this is the only unpaired hand that gets a colour
  // unsuited.
  if (are(kAce, kKing)) return suited ? kGold : kGreen;
  if (!suited) return kBlack;
  if (are(kAce, kQueen) || are(kKing, kQueen) || are(kAce, kJack) || are(kKing, kJack)) return kBlue;
  if (are(kQueen, kJack) || are(kKing, kTen) || are(kAce, kTen)) return kGreen;
  return kBlack;
}
