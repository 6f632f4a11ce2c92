// What a user leaves behind when he ends the client, as the next start finds it.
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>

#include "app/journey.h"
#include "platform/stage.h"
#include "server/server.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/charge_ledger.h"
#include "shell/state/my_info.h"
#include "shell/web/www_located.h"

namespace {

constexpr int kHoursAway = 7;
constexpr int kHoursInADay = 24;
constexpr int kSecondsPerHour = 3600;
// Above the smallest monthly limit and below the widest.
constexpr server::Money kChargedThisMonth = 550'000;
const QString kChosenHours = "SelfCareDlg/Panel/Day/0";
const QString kChosenCharge = "SelfCareDlg/Panel/Month/0";
const QString kRefusal = "하루 서비스 이용 시간을 초과했습니다.";
constexpr server::Money kLargestPackPrice = 110'000;
constexpr int kLargestPacksWithinTheLeast = 4;
constexpr double kApprovalSeconds = 6;
const QString kLargestPack = "gold_6";
const QString kCreditPage = "InappLog.aspx";

class Restart : public Journey {
 protected:
  // Runs the client in the public edition, on this test's home folder, `hours` after the first start.
  void Start(int hours) {
    Launch(
        {"--local", "--settings", Config("public"), "--home", home_.path(), "--seed", QString::number(seed)});
    Clock::SetLocalTime(firstStart_.addSecs(hours * kSecondsPerHour));
    ReachCredentials();
  }

  // Unlike SignInWith, lets the lobby's first alert be.
  void SignIn() {
    Do({{"LobbyLoginPublic/Panel/ID", "demo"},
        {"LobbyLoginPublic/Panel/Password", "demo1234"},
        {"LobbyLoginPublic/Panel/Login"}});
    AwaitScene(kLobbyScene);
  }

  void CloseLimits() {
    if (Visible("SelfCareDlg/Panel")) Press("SelfCareDlg/Panel/Window/ButtonExit");
    Press("ShopDlg/Panel/Window/ButtonExit");
  }

  server::Money ChargedThisMonth() const {
    return Server().accounts.FindById("demo")->ChargedInMonthOf(Server().clock.Date().date());
  }

  void ClosePopup() {
    if (Visible("WindowPopupImg/Panel")) Press("WindowPopupImg/Panel/Close");
  }

  // As the user ends the client.
  void Exit() {
    Do({{"LobbyMain/Header/Exit"}, {"GAlertBox/Panel/OK"}});
    EXPECT_TRUE(Stage::Instance().HasQuit());
    driver.reset();
  }

  // Runs `life` in a process of its own, so that the next client starts with nothing in memory. True if
  // it passed.
  static bool InAProcessOfItsOwn(const std::function<void()>& life) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      try {
        life();
      } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
      }
      std::fflush(nullptr);
      _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  // Chooses the smallest monthly limit, and leaves the shop open.
  void ChooseTheSmallestMonthlyLimit() {
    OpenLimits();
    Click(kChosenCharge);
    Press("SelfCareDlg/Panel/Adopt");
  }

  // In the open shop: buys the largest pack until the shop refuses, and gives how many it sold.
  int BuyUntilRefused() { return Journey::BuyUntilRefused(kLargestPack, kLargestPacksWithinTheLeast); }

  // The first life of the tests of the month's charges, up to the open shop.
  void StartWithTheSmallestMonthlyLimit() {
    Start(0);
    SignInWith("demo", "demo1234");
    ChooseTheSmallestMonthlyLimit();
  }

  // A later life, at the lobby with nothing over it.
  void StartAgainInTheLobby() {
    Start(kHoursAway);
    SignIn();
    AgreeToAlerts();
    ClosePopup();
  }

  void OpenLimits() {
    Press("LobbyMain/Dock/Shop");
    Press("ShopDlg/Panel/Limits");
  }

  // Whether the lobby lets the user look for a table.
  bool MayChooseATable() {
    Press("LobbyMain/Selector/Holdem");
    const QString refusal = TakeAlert();
    if (!refusal.isEmpty()) {
      EXPECT_EQ(refusal, kRefusal);
    }
    return Visible("WindowHoldem/Panel");
  }

 private:
  QTemporaryDir home_;
  const QDateTime firstStart_ = QDateTime::currentDateTime();
};

TEST_F(Restart, LimitsChosenInTheDialogHoldAfterTheExitUntilTheDaysWindowEnds) {
  const bool chosen = InAProcessOfItsOwn([this] {
    Start(0);
    SignInWith("demo", "demo1234");
    OpenLimits();
    Click(kChosenHours);
    Click(kChosenCharge);
    Press("SelfCareDlg/Panel/Adopt");
    CloseLimits();
    EXPECT_TRUE(MayChooseATable());
    Exit();
  });
  ASSERT_TRUE(chosen);

  // Back after more than the chosen hours: the first sign-in of the day still counts, and so do the month's
  // charges.
  const bool held = InAProcessOfItsOwn([this] {
    Start(kHoursAway);
    Server().accounts.FindById("demo")->Charge(kChargedThisMonth, Server().clock.Date().date());
    SignIn();
    EXPECT_EQ(TakeAlert(), kRefusal);
    ClosePopup();
    EXPECT_FALSE(MayChooseATable());
    OpenLimits();
    EXPECT_TRUE(At(kChosenHours).Get<bool>("checked"));
    EXPECT_TRUE(At(kChosenCharge).Get<bool>("checked"));
    Press("SelfCareDlg/Panel/Window/ButtonExit");
    Click("ShopDlg/Panel/gold_1");
    EXPECT_EQ(TakeAlert(), kOverTheMonth);
    CloseLimits();
    Do({{"LobbyMain/Dock/Charge"},
        {"ChargeDlg.depositInput", "데모"},
        {"ChargeDlg.moneyInput", "10,000"},
        {"ChargeDlg.chargeButton"}});
    EXPECT_EQ(TakeAlert(), kOverTheMonth);
    Press("ChargeDlg/Panel/Window/ButtonExit");
    Exit();
  });
  ASSERT_TRUE(held);

  // A day after that sign-in a new window opens.
  Start(kHoursInADay + 1);
  SignIn();
  EXPECT_EQ(TakeAlert(), "");
  ClosePopup();
  EXPECT_TRUE(MayChooseATable());
}

// A purchase whose credit never left is credited in the next run, and counts towards the month from then on.
TEST_F(Restart, PurchaseCreditedInTheNextRunCountsTowardsTheMonth) {
  const bool bought = InAProcessOfItsOwn([this] {
    Start(0);
    SignInWith("demo", "demo1234");
    Press("LobbyMain/Dock/Shop");
    // Nothing listens there, so the credit never leaves.
    WWWLocated::root = "http://127.0.0.1:1/";
    Do({{"ShopDlg/Panel/gold_6"}, {"GAlertBox/Panel/OK"}, {"StandInStore/Panel/Pay"}});
    Await("the failed credit", [this] { return Visible("GAlertBox/Panel"); });
    EXPECT_TRUE(TakeAlert().startsWith("InappLog Error:"));
    Press("ShopDlg/Panel/Window/ButtonExit");
    Exit();
  });
  ASSERT_TRUE(bought);

  // The month's charges so far leave room for this purchase alone within the widest limit.
  const server::Money limit = SelfCare::kChargePerMonth.at(SelfCare::kWidest);
  Start(kHoursAway);
  Server().accounts.FindById("demo")->Charge(limit - kLargestPackPrice, Server().clock.Date().date());
  SignIn();
  Await("the credit", [this, limit] { return ChargedThisMonth() == limit; });
  AgreeToAlerts();
  ClosePopup();
  EXPECT_EQ(ChargeLedger::Figure(), limit);
  Press("LobbyMain/Dock/Shop");
  Click("ShopDlg/Panel/gold_1");
  EXPECT_EQ(TakeAlert(), kOverTheMonth);
}

// Each life runs on a local server of its own, which forgets what the one before was told: only the client's
// ledger carries the month's charges over.
TEST_F(Restart, PacksPaidWhileTheBackEndIsDownCountInTheNextRun) {
  constexpr int kFirstRunPacks = 3;
  const bool bought = InAProcessOfItsOwn([this] {
    StartWithTheSmallestMonthlyLimit();
    WWWLocated::root = "http://127.0.0.1:1/";
    for (int pack = 0; pack < kFirstRunPacks; ++pack) EXPECT_NE(Buy(kLargestPack), kOverTheMonth);
    Press("ShopDlg/Panel/Window/ButtonExit");
    Exit();
  });
  ASSERT_TRUE(bought);

  Start(kHoursAway);
  SignIn();
  const QString backEnd = WWWLocated::root;
  WWWLocated::root = "http://127.0.0.1:1/";
  AgreeToAlerts();
  ClosePopup();
  Press("LobbyMain/Dock/Shop");
  EXPECT_EQ(BuyUntilRefused(), kLargestPacksWithinTheLeast - kFirstRunPacks);

  WWWLocated::root = backEnd;
  Await("the credits",
        [this] { return ChargedThisMonth() == kLargestPacksWithinTheLeast * kLargestPackPrice; });
  AgreeToAlerts();
  EXPECT_EQ(BuyUntilRefused(), 0);
}

TEST_F(Restart, PackWhoseCreditAnswerWasLostCountsInTheNextRunAndOnceRetried) {
  const bool bought = InAProcessOfItsOwn([this] {
    StartWithTheSmallestMonthlyLimit();
    Server().pages.Replace(kCreditPage, server::PageReply::Drop());
    EXPECT_TRUE(Buy(kLargestPack).contains("보류 중"));
    Press("ShopDlg/Panel/Window/ButtonExit");
    Exit();
  });
  ASSERT_TRUE(bought);

  StartAgainInTheLobby();
  Press("LobbyMain/Dock/Shop");
  EXPECT_EQ(BuyUntilRefused(), kLargestPacksWithinTheLeast - 1);
  Do({{"ShopDlg/Panel/Held/Retry"}, {"GAlertBox/Panel/OK"}});
  Await("the credit",
        [this] { return ChargedThisMonth() == kLargestPacksWithinTheLeast * kLargestPackPrice; });
  AgreeToAlerts();
  EXPECT_EQ(BuyUntilRefused(), 0);
}

TEST_F(Restart, BankChargeLeftUnapprovedCountsInTheNextRun) {
  const bool charged = InAProcessOfItsOwn([this] {
    StartWithTheSmallestMonthlyLimit();
    CloseLimits();
    EXPECT_EQ(AskForCharge("500,000"), "충전신청이 완료됐습니다.");
    Exit();
  });
  ASSERT_TRUE(charged);

  StartAgainInTheLobby();
  EXPECT_EQ(AskForCharge("500,000"), kOverTheMonth);
  EXPECT_EQ(AskForCharge("10,000"), kOverTheMonth);
  Step(kApprovalSeconds);
  EXPECT_EQ(ChargedThisMonth(), 0);
}

}  // namespace
