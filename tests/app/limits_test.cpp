// A new user of the public edition chooses the smallest monthly limit, and then buys and charges until the
// client refuses.
#include "app/journey.h"
#include "link/channels.h"
#include "server/server.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/web/www_located.h"

namespace {

constexpr server::Money kLimit = 500'000;
constexpr int kLargestPacksWithin = 4;
constexpr server::Money kLargestPackPrice = 110'000;
constexpr double kApprovalSeconds = 6;
constexpr double kCreditRetrySeconds = 6;
const QString kNetErrorPanel = "WebSocketClientMgr.netErrorPanel/Panel";
const QString kLargestPack = "gold_6";

class Limits : public Journey {
 protected:
  server::Account& Traveller() const { return *Server().accounts.FindById(kId); }
  server::Money ChargedThisMonth() const {
    return Traveller().ChargedInMonthOf(Server().clock.Date().date());
  }

  void SignUpWithTheSmallestLimit() {
    Begin("public");
    ReachCredentials();
    Register();
    SignInWith(kId, kPassword);
    AgreeToAlerts();
    Do({{"LobbyMain/Dock/Shop"},
        {"ShopDlg/Panel/Limits"},
        {"SelfCareDlg/Panel/Month/0"},
        {"SelfCareDlg/Panel/Adopt"}});
  }

  // What the charge dialog says in the end. An accepted charge is approved before this returns.
  QString Charge(const QString& amount) {
    const QString told = AskForCharge(amount);
    Step(kApprovalSeconds);
    return told;
  }

  // Buys the largest pack until the shop refuses, and gives how many it sold.
  int BuyUntilRefused() {
    Press("LobbyMain/Dock/Shop");
    const int sold = Journey::BuyUntilRefused(kLargestPack, kLargestPacksWithin);
    Press("ShopDlg/Panel/Window/ButtonExit");
    return sold;
  }

  // From the network-error panel, after the server hung up.
  void SignInAgain() {
    Server().DisconnectAll();
    Await("the network-error panel", [this] { return Visible(kNetErrorPanel); });
    AgreeToAlerts();
    Press(kNetErrorPanel + "/ReLogin");
    AwaitScene(kStartScene);
    ReachCredentials();
    SignInWith(kId, kPassword);
    AgreeToAlerts();
  }

  void ExpectTheServersMoney() const {
    EXPECT_EQ(MainSlot().money, static_cast<double>(Traveller().money));
    EXPECT_EQ(Text("LobbyMain.moneyText"), MyInfo::GetMoneyString(static_cast<double>(Traveller().money)));
  }
};

TEST_F(Limits, PurchasesAndChargesStopAtTheChosenMonthlyLimit) {
  SignUpWithTheSmallestLimit();

  QStringList told;
  for (int attempt = 0; attempt <= kLargestPacksWithin; ++attempt) {
    told << Buy(kLargestPack);
    EXPECT_LE(ChargedThisMonth(), kLimit);
  }
  EXPECT_EQ(told.filter("구매 완료").size(), kLargestPacksWithin) << told.join('|').toStdString();
  EXPECT_EQ(told.last(), kOverTheMonth);
  Press("ShopDlg/Panel/Window/ButtonExit");
  ExpectTheServersMoney();

  EXPECT_EQ(Charge("100,000"), kOverTheMonth);
  EXPECT_EQ(Charge("60,000"), "충전신청이 완료됐습니다.");
  EXPECT_EQ(ChargedThisMonth(), kLimit);
  EXPECT_EQ(Charge("10,000"), kOverTheMonth);
  Press("LobbyMain/Dock/Shop");
  EXPECT_EQ(Buy("gold_1"), kOverTheMonth);
  EXPECT_EQ(ChargedThisMonth(), kLimit);
  ExpectTheServersMoney();
}

// Packs paid while their credit cannot be had count at once, and still count once they are credited.
TEST_F(Limits, PacksPaidWhileTheBackEndIsDownStopAtTheLimit) {
  SignUpWithTheSmallestLimit();
  Press("ShopDlg/Panel/Window/ButtonExit");
  const QString backEnd = WWWLocated::root;
  WWWLocated::root = "http://127.0.0.1:1/";
  EXPECT_EQ(BuyUntilRefused(), kLargestPacksWithin);

  WWWLocated::root = backEnd;
  Step(kCreditRetrySeconds * kLargestPacksWithin);
  AgreeToAlerts();
  EXPECT_EQ(ChargedThisMonth(), kLargestPacksWithin * kLargestPackPrice);
  EXPECT_EQ(BuyUntilRefused(), 0);
}

// A pack whose credit answer was lost counts through a sign-in again and through its retry, once.
TEST_F(Limits, PackWhoseCreditAnswerWasLostCountsThroughASignInAgain) {
  SignUpWithTheSmallestLimit();
  Server().pages.Replace("InappLog.aspx", server::PageReply::Drop());
  EXPECT_TRUE(Buy(kLargestPack).contains("보류 중"));
  Press("ShopDlg/Panel/Window/ButtonExit");
  Server().pages.Restore("InappLog.aspx");

  SignInAgain();
  Do({{"LobbyMain/Dock/Shop"}, {"ShopDlg/Panel/Held/Retry"}, {"GAlertBox/Panel/OK"}});
  Await("the credit", [this] { return ChargedThisMonth() > 0; });
  AgreeToAlerts();
  Press("ShopDlg/Panel/Window/ButtonExit");
  EXPECT_EQ(BuyUntilRefused(), kLargestPacksWithin - 1);
  EXPECT_EQ(ChargedThisMonth(), kLargestPacksWithin * kLargestPackPrice);
}

// The server's figure of a sign-in before the approval does not hold the charge; the ledger does.
TEST_F(Limits, BankChargeCountsThroughASignInBeforeItsApproval) {
  SignUpWithTheSmallestLimit();
  Press("ShopDlg/Panel/Window/ButtonExit");
  EXPECT_EQ(AskForCharge("500,000"), "충전신청이 완료됐습니다.");
  SignInAgain();
  Step(kApprovalSeconds);
  EXPECT_EQ(Charge("500,000"), kOverTheMonth);
  EXPECT_EQ(Charge("10,000"), kOverTheMonth);
  EXPECT_EQ(ChargedThisMonth(), kLimit);
}

}  // namespace
