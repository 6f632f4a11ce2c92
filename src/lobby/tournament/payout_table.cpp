/*
 * Finds the share of the prize money that a place earns, and reads lists of fixed prizes. Rate
 * uses Covering twice, on the first places to find the bracket and on the rows to find the field
 * size, and takes the rate where the two meet. Both tables must stay in ascending order, because
 * Covering searches them by bisection.
 */
#include "lobby/tournament/payout_table.h"

#include <algorithm>

#include "shell/web/parse.h"

namespace Payout {
namespace {

// Closes the label of the last bracket, which has no following one to bound it: "91~99".
constexpr int kLastPaidPlace = 99;
// Each bracket runs up to the place before the next entry: index 9 covers places 10 to 12, and
// index 12 covers 19 to 27.
constexpr std::array<int, kBrackets> kFirstPlaces = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 13,
                                                     16, 19, 28, 37, 46, 55, 64, 73, 82, 91};

struct Row {
  int leastEntrants;
  // By place bracket; the brackets that are left out get nothing.
  std::array<double, kBrackets> rates;
};

// Rates are per place, so a wide bracket counts once for each of its places. In the row from 64
// entrants the first nine rates add up to 0.928, and places 10 to 12 add 3 x 0.024 = 0.072, which
// makes 1.
constexpr std::array<Row, kBrackets> kRows = {{
    {0, {1}},
    {3, {0.65, 0.35}},
    {9, {0.5, 0.3, 0.2}},
    {22, {0.45, 0.3, 0.15, 0.1}},
    {28, {0.4, 0.27, 0.15, 0.1, 0.08}},
    {36, {0.37, 0.25, 0.15, 0.1, 0.075, 0.055}},
    {43, {0.35, 0.225, 0.15, 0.1, 0.075, 0.055, 0.045}},
    {50, {0.325, 0.21, 0.15, 0.1, 0.075, 0.055, 0.045, 0.04}},
    {57, {0.3, 0.2, 0.15, 0.1, 0.075, 0.055, 0.045, 0.04, 0.035}},
    {64, {0.2755, 0.185, 0.14, 0.095, 0.07, 0.0525, 0.0425, 0.0375, 0.03, 0.024}},
    {73, {0.255, 0.16, 0.115, 0.09, 0.075, 0.06, 0.045, 0.035, 0.03, 0.025, 0.02}},
    {99, {0.25, 0.15, 0.11, 0.085, 0.07, 0.055, 0.04, 0.03, 0.025, 0.022, 0.02, 0.018}},
    {127, {0.23, 0.14, 0.105, 0.08, 0.06, 0.045, 0.035, 0.029, 0.024, 0.02, 0.017, 0.014, 0.011}},
    {190,
     {0.225, 0.135, 0.103, 0.0775, 0.06, 0.045, 0.035, 0.027, 0.021, 0.0165, 0.0135, 0.011, 0.009, 0.0075}},
    {253,
     {0.215, 0.1325, 0.095, 0.0725, 0.055, 0.042, 0.031, 0.025, 0.02, 0.016, 0.013, 0.0105, 0.0085, 0.007,
      0.006}},
    {316,
     {0.1925, 0.143, 0.105, 0.08, 0.056, 0.0435, 0.0335, 0.0235, 0.017, 0.013, 0.011, 0.009, 0.0065, 0.006,
      0.0055, 0.005}},
    {379,
     {0.19, 0.14, 0.1025, 0.078, 0.055, 0.0425, 0.0325, 0.0225, 0.0166, 0.012, 0.01, 0.008, 0.006, 0.0055,
      0.005, 0.0047, 0.0044}},
    {442,
     {0.189, 0.1385, 0.102, 0.077, 0.054, 0.0425, 0.0325, 0.0225, 0.0153, 0.012, 0.01, 0.008, 0.006, 0.005,
      0.0045, 0.004, 0.0035, 0.0033}},
    {505,
     {0.188, 0.137, 0.101, 0.076, 0.0534, 0.0425, 0.0325, 0.0225, 0.015, 0.0115, 0.0095, 0.0075, 0.0056,
      0.0045, 0.004, 0.0037, 0.0035, 0.0032, 0.0029}},
    {577, {0.1875, 0.135, 0.1,   0.075,  0.0525, 0.0425, 0.0325, 0.0225, 0.0141, 0.011,
           0.009,  0.007, 0.005, 0.0045, 0.004,  0.0035, 0.0032, 0.003,  0.0028, 0.0026}},
    {649, {0.1835, 0.131, 0.099,  0.0745, 0.052,  0.042,  0.032,  0.022,  0.013,  0.011, 0.009,
           0.007,  0.005, 0.0043, 0.0038, 0.0034, 0.0031, 0.0029, 0.0027, 0.0025, 0.0023}},
}};

// The last entry that begins at or below `value`; the first one for anything lower.
template <class Entries, class Start = std::identity>
auto Covering(const Entries& entries, int value, Start start = {}) {
  const auto beyond = std::ranges::upper_bound(entries, value, {}, start);
  return beyond == entries.begin() ? beyond : beyond - 1;
}

}  // namespace

// `at` throws for a bracket outside 0 to 20.
int FirstPlace(int bracket) { return kFirstPlaces.at(bracket); }

QString Label(int bracket) {
  const int first = FirstPlace(bracket);
  const int last = bracket + 1 < kBrackets ? FirstPlace(bracket + 1) - 1 : kLastPaidPlace;
  return first == last ? QString::number(first) : QString("%1~%2").arg(first).arg(last);
}

double Rate(int entrants, int place) {
  // With 70 entrants, place 11 falls in bracket 9 and the row from 64 applies, so the rate is
  // 0.024.
  const auto bracket = Covering(kFirstPlaces, place) - kFirstPlaces.begin();
  return Covering(kRows, entrants, &Row::leastEntrants)->rates.at(bracket);
}

QList<FixedPrize> FixedPrizes(const QString& list) {
  const QStringList parts = list.split(',');
  QList<FixedPrize> prizes;
  // The part after the last comma is never read. "500,,200," splits into four parts and gives 500
  // to place 1 and 200 to place 3.
  for (int place = 1; place < parts.size(); ++place) {
    if (parts[place - 1].isEmpty()) continue;
    const std::optional<int> prize = ParseInt(parts[place - 1]);
    if (!prize) break;
    prizes.append({place, *prize});
  }
  return prizes;
}

}  // namespace Payout
