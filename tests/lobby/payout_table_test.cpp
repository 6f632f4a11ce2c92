/*
 * Checks how the prize money is shared out over the places and how a tournament's date is worded.
 * Neither needs a lobby or a server.
 */
#include "lobby/tournament/payout_table.h"

#include <gmock/gmock.h>

#include "lobby/tournament/tourna_views.h"
#include "shell/web/www_located.h"

namespace {

TEST(PayoutTable, EveryRowPaysOutThePrizeMoneyOverItsOwnNumberOfBrackets) {
  // Row r is tried at both its ends, so row 1 gets 3 and 8 entrants. The loop also reads entry row
  // + 1, so the array needs one entry more than kBrackets.
  const int leastEntrants[] = {0,  3,   9,   22,  28,  36,  43,  50,  57,  64,  73,
                               99, 127, 190, 253, 316, 379, 442, 505, 577, 649, 5000};
  for (int row = 0; row < Payout::kBrackets; ++row) {
    for (const int entrants : {leastEntrants[row], leastEntrants[row + 1] - 1}) {
      SCOPED_TRACE(entrants);
      double sum = 0;
      for (int place = 1; place <= 99; ++place) sum += Payout::Rate(entrants, place);
      EXPECT_NEAR(sum, leastEntrants[row] == 99 ? 0.995 : 1, 1e-9);
      for (int bracket = 0; bracket < Payout::kBrackets; ++bracket) {
        EXPECT_EQ(Payout::Rate(entrants, Payout::FirstPlace(bracket)) > 0, bracket <= row);
      }
    }
  }
}

TEST(PayoutTable, NumbersOutsideTheTableReadItsEdges) {
  EXPECT_EQ(Payout::Rate(-5, 1), 1);
  EXPECT_EQ(Payout::Rate(50, 0), 0.325);
  EXPECT_EQ(Payout::Rate(100000, 500), 0.0023);
}

TEST(TournamentDates, AreReadInTheUsualFormsAndShownInTheUsersLanguage) {
  QLocale::setDefault(QLocale::Korean);
  for (const char* time :
       {"2026-03-07 21:05:00", "2026-03-07T21:05:00", "3/7/2026 9:05:00 PM", "2026/3/7 21:05"}) {
    EXPECT_EQ(TournaViews::DateText(time, 0), "3/7(토) 오후 09:05") << time;
  }
  EXPECT_EQ(TournaViews::DateText("soon", 3), "soon");
  WWWLocated::language = "mon";
  // The second argument adds hours: 21:05 plus 3 is 00:05 on the 8th, so the weekday changes too.
  EXPECT_EQ(TournaViews::DateText("2026-03-07 21:05:00", 3), "3/8(Sun) AM 12:05");
}

}  // namespace
