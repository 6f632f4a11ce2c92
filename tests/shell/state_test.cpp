/*
 * Checks state that is not tied to a scene: money text, the seat mapping, stored preferences,
 * limits on play and charges, the monthly charge ledger and the deletion of project folders. Tests
 * that need storage or time launch the client, write raw preference text or set the clock, and
 * read the outcome back through the class under test. In the daily window and ledger tests the
 * order of the cases matters, because each builds on what the earlier ones left.
 */
#include <QDir>

#include "platform/clock.h"
#include "platform/prefs.h"
#include "shell/state/charge_ledger.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"
#include "shell/state/project_setting.h"
#include "shell/web/www_located.h"
#include "support/scene_test.h"

namespace {

using StateTest = SceneTest;

TEST(MoneyTextTest, BothEditions) {
  // The public text groups digits by ten thousand, counting the amount itself in units of 만. 10050
  // is therefore 1억 and 50만, groups lose their leading zeros (0123 becomes 123만), empty groups
  // vanish, and the highest group may grow past four digits.
  const std::tuple<double, QString, QString> cases[] = {
      {0, "0", "0"},
      {-5, "-5", "-5만"},
      {-1500, "-1,500", "-1500만"},
      {10050, "10,050", "1억50만"},
      {100000000, "100,000,000", "1조"},
      {123456789, "123,456,789", "1조2345억6789만"},
      {1234567890123, "1,234,567,890,123", "12345조6789억123만"},
  };
  for (const auto& [amount, plain, inPublic] : cases) {
    ProjectInfo::Instance()->isPublic = false;
    EXPECT_EQ(MyInfo::GetMoneyString(amount), plain);
    ProjectInfo::Instance()->isPublic = true;
    EXPECT_EQ(MyInfo::GetMoneyString(amount), inPublic);
  }
}

TEST(GameSlotTest, TheOwnSeatIsAlwaysDrawnInOnePlaceAndTheMappingInverts) {
  GameSlot table;
  // Pairs a seat count with the screen position of the user's own seat. Other seats follow round
  // the ring: with six seats and own slot 5, seat 5 is drawn at 3 and seat 0 at 4.
  for (const auto& [seats, ownPosition] : {std::pair{2, 0}, {3, 1}, {6, 3}, {9, 4}}) {
    table.sitCount = seats;
    for (table.slot = 0; table.slot < seats; ++table.slot) {
      EXPECT_EQ(table.GetRealSlot(table.slot), ownPosition);
      EXPECT_EQ(table.GetRealSlot((table.slot + 1) % seats), (ownPosition + 1) % seats);
      for (int seat = 0; seat < seats; ++seat) EXPECT_EQ(table.GetConvertSlot(table.GetRealSlot(seat)), seat);
    }
  }
  // Without a seat of one's own, positions at the nine-seat table are the server's numbers, while
  // the reverse mapping gives 0. A count of seven, which has no layout among those above, gives 0
  // too.
  table.slot = GameSlot::kNotSeated;
  EXPECT_EQ(table.GetRealSlot(7), 7);
  EXPECT_EQ(table.GetConvertSlot(7), 0);
  table.sitCount = 7;
  EXPECT_EQ(table.GetRealSlot(5), 0);
}

TEST_F(StateTest, StoredPreferencesComeBackAndDamagedOnesGiveTheDefaults) {
  Launch();
  // Reads the text into a fresh EnvInfo and saves it again, so the returned text shows what was
  // understood, with defaults filled in.
  const auto opened = [](const QString& stored) {
    Prefs::SetString("env", stored);
    EnvInfo env;
    env.Open();
    env.Save();
    return Prefs::GetString("env");
  };
  EXPECT_EQ(opened("3^1^2^mon^"), "3^1^2^mon^");
  EXPECT_EQ(WWWLocated::language, "mon");
  EXPECT_EQ(opened("3^1^2"), "3^1^2^kor^");
  // One bad field discards the whole text: "1^1^99^mon^" loses its valid language along with the
  // 99. Contrast the merely missing language above, which keeps the three numbers.
  for (const char* damaged : {"", "1^2", "x^1^2^mon^", "1^1^99^mon^", "-1^1^1^mon^"})
    EXPECT_EQ(opened(damaged), "0^0^0^kor^");

  SelfCare limits{.day = 0};
  Prefs::SetString("SelfCare_", "1,7");
  limits.LoadPrefs();
  EXPECT_EQ(limits.day, SelfCare::kWidest);
}

TEST_F(StateTest, TheDailyWindowClosesAndOpensAgainAfterADay) {
  Launch();
  const QDateTime first({2026, 1, 5}, {8, 0});
  SelfCare limits{.day = 0};
  // Hours since the first use, in rising order because the first call opens the window. It is shut
  // at 7, a new one opens at 25, and 32 is already seven hours into that one.
  for (const auto& [hours, allowed] : {std::pair{0, true}, {5, true}, {7, false}, {25, true}, {32, false}}) {
    Clock::SetLocalTime(first.addSecs(hours * 3600));
    limits.SetUseDayService();
    EXPECT_EQ(limits.useService, allowed) << hours;
  }
}

TEST_F(StateTest, TheMonthlyLimitWeighsTheNewChargeAndHoldsInThePublicEditionOnly) {
  Launch();
  // With 440,000 already charged, 60,000 reaches exactly 500,000 and passes, while one more is
  // refused.
  ChargeLedger::SignedIn(440'000);
  const SelfCare limits{.month = 0};
  for (const auto& [isPublic, amount, permitted] :
       {std::tuple{true, 60'000, true}, {true, 60'001, false}, {false, 60'001, true}}) {
    ProjectInfo::Instance()->isPublic = isPublic;
    EXPECT_EQ(limits.PermitsCharge(amount), permitted) << isPublic << " " << amount;
  }
}

// Each step of a month on one device, with the figure that the limit is then held against.
TEST_F(StateTest, TheChargeLedgerCountsEachChargeOnceAndNoSignInLowersIt) {
  using ChargeLedger::Standing;
  Launch();
  const QDateTime first({2026, 1, 5}, {8, 0});
  Clock::SetLocalTime(first);
  // Filled by the CountCharge step and read by the later Remove step, which is why those two
  // lambdas capture by reference.
  QString charge;
  const std::pair<std::function<void()>, qint64> steps[] = {
      {[] { ChargeLedger::SignedIn(100'000); }, 100'000},
      {[] { ChargeLedger::Count("p1", 110'000, Standing::Uncredited); }, 210'000},
      {[] { ChargeLedger::Count("p1", 110'000, Standing::Uncredited); }, 210'000},
      // Its credit was lost, so the server's figure does not hold it.
      {[] { ChargeLedger::SignedIn(100'000); }, 210'000},
      {[] { ChargeLedger::Settle("p1"); }, 210'000},
      {[] { ChargeLedger::SignedIn(210'000); }, 210'000},
      {[&] { charge = ChargeLedger::CountCharge(50'000); }, 260'000},
      // Whether or not it holds the charge, this figure is not taken to lower the month's.
      {[] { ChargeLedger::SignedIn(230'000); }, 260'000},
      {[] { ChargeLedger::Count("p2", 10'000, Standing::Uncredited); }, 270'000},
      {[&] { ChargeLedger::Remove(charge); }, 240'000},
      {[] { ChargeLedger::Count("bad:id", 10'000, Standing::SinceSignIn); }, 240'000},
      {[] {
         Clock::SetLocalTime(QDateTime({2026, 2, 1}, {0, 0}));
       },
       0},
      {[] { ChargeLedger::Count("p1", 110'000, Standing::Uncredited); }, 110'000},
  };
  // After Remove the figure is 240,000 and not 270,000 - 50,000 = 220,000: the sign-in figure of
  // 230,000 could not lower the total while the charge stood, but it counts once the charge is
  // gone, with the 10,000 of p2 on top. An id containing a colon adds nothing. In February the sum
  // starts from 0, and p1 can be counted again.
  for (int step = 0; const auto& [act, figure] : steps) {
    act();
    EXPECT_EQ(ChargeLedger::Figure(), figure) << "step " << step;
    ++step;
  }
}

TEST_F(StateTest, DamagedOrForeignLedgerTextNeverGivesANegativeFigure) {
  Launch();
  Clock::SetLocalTime(QDateTime({2026, 1, 5}, {8, 0}));
  const QString key = "ChargeLedger_" + MyInfo::Instance()->userID;
  const std::pair<QString, qint64> texts[] = {
      {"", 0},
      {"not a ledger", 0},
      {"2025-12,300,300,a:300:0", 0},
      {"2026-01", 0},
      {"2026-01,-5,-7,a:-3:0,b:5:-1,c:5:3,:5:0,d:x:0", 0},
      {"2026-01,x,y,a:5:0,a:5:0,b:7:2:9,c:99999999999:1", 5},
      {"2026-01,40,0,a:5:2,b:5:1", 45},
  };
  // The texts hold a month, two figures and entries of id, amount and standing. Another month
  // counts as 0, an id given twice counts once (5, not 10), and unusable entries are skipped. The
  // extra charge of 1 shows that the ledger can still be written after each of them.
  for (const auto& [text, figure] : texts) {
    Prefs::SetString(key, text);
    EXPECT_EQ(ChargeLedger::Figure(), figure) << text.toStdString();
    ChargeLedger::CountCharge(1);
    EXPECT_EQ(ChargeLedger::Figure(), figure + 1) << text.toStdString();
  }
  // A plain sum of these two amounts would overflow qint64 and turn negative.
  Prefs::SetString(key, "2026-01,2147483647,0");
  ChargeLedger::CountCharge(std::numeric_limits<qint64>::max());
  EXPECT_GT(ChargeLedger::Figure(), 0);
}

TEST(ProjectSettingTest, ToolsDeleteOnlyInsideTheProject) {
  const QTemporaryDir scratch;
  const QDir top(scratch.path());
  for (const char* folder : {"project/assets/plugins/old", "project-2/keep", "Toggle/plugins/android"})
    top.mkpath(folder);
  QFile::link(top.filePath("project-2"), top.filePath("project/link"));

  ProjectSetting tools;
  // Without a project folder nothing may be deleted, not even a folder that exists.
  EXPECT_FALSE(tools.FolderDelete(top.filePath("project/assets")));
  tools.projectFolder = top.filePath("project");
  EXPECT_FALSE(tools.FolderDelete(""));
  // Four ways out: the project itself, a sibling whose path merely begins with the same text, a
  // path that climbs out through "..", and a link inside the project that leads to the sibling.
  for (const char* outside : {"project", "project-2", "project/../project-2", "project/link"}) {
    EXPECT_FALSE(tools.FolderDelete(top.filePath(outside))) << outside;
  }
  EXPECT_TRUE(top.exists("project-2/keep"));

  // The plugins come from the Toggle folder beside the project and replace the old ones instead of
  // joining them.
  tools.SettingPlugin(0);
  EXPECT_TRUE(top.exists("project/assets/plugins/android"));
  EXPECT_FALSE(top.exists("project/assets/plugins/old"));
}

}  // namespace
