// A new user of the public edition chooses the smallest monthly limit, and then buys and charges until the
// client refuses.
#include "app/journey.h"
#include "link/channels.h"
#include "server/server.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"

namespace {

constexpr server::Money kLimit = 500'000;
constexpr int kLargestPacksWithin = 4;
constexpr double kApprovalSeconds = 6;
const QString kRefusal = "이번 달 충전 한도를 초과했습니다.";

class Limits : public Journey {
 protected:
  server::Account& Traveller() const { return *Server().accounts.FindById(kId); }
  server::Money ChargedThisMonth() const {
    return Traveller().ChargedInMonthOf(Server().clock.Date().date());
  }

  // What the shop says in the end.
  QString Buy(const QString& product) {
    Press("ShopDlg/Panel/" + product);
    if (Text("GAlertBox.contText") == "정말로 구입하시겠습니까?") {
      Do({{"GAlertBox/Panel/OK"}, {"StandInStore/Panel/Pay"}});
      Await("the credit", [this] { return Visible("GAlertBox/Panel"); });
    }
    return TakeAlert();
  }

  // What the charge dialog says in the end. An accepted charge is approved before this returns.
  QString Charge(const QString& amount) {
    Press("LobbyMain/Dock/Charge");
    Await("the charge dialog", [this] { return Visible("ChargeDlg/Panel"); });
    Do({{"ChargeDlg.depositInput", "홍길동"}, {"ChargeDlg.moneyInput", amount}, {"ChargeDlg.chargeButton"}});
    Await("the answer", [this] { return Visible("GAlertBox/Panel"); });
    const QString told = TakeAlert();
    if (Visible("ChargeDlg/Panel")) Press("ChargeDlg/Panel/Window/ButtonExit");
    Step(kApprovalSeconds);
    return told;
  }

  void ExpectTheServersMoney() const {
    EXPECT_EQ(MainSlot().money, static_cast<double>(Traveller().money));
    EXPECT_EQ(Text("LobbyMain.moneyText"), MyInfo::GetMoneyString(static_cast<double>(Traveller().money)));
  }
};

TEST_F(Limits, PurchasesAndChargesStopAtTheChosenMonthlyLimit) {
  Begin("public");
  ReachCredentials();
  Register();
  SignInWith(kId, kPassword);
  AgreeToAlerts();
  Do({{"LobbyMain/Dock/Shop"},
      {"ShopDlg/Panel/Limits"},
      {"SelfCareDlg/Panel/Month/0"},
      {"SelfCareDlg/Panel/Adopt"}});

  QStringList told;
  for (int attempt = 0; attempt <= kLargestPacksWithin; ++attempt) {
    told << Buy("gold_6");
    EXPECT_LE(ChargedThisMonth(), kLimit);
  }
  EXPECT_EQ(told.filter("구매 완료").size(), kLargestPacksWithin) << told.join('|').toStdString();
  EXPECT_EQ(told.last(), kRefusal);
  Press("ShopDlg/Panel/Window/ButtonExit");
  ExpectTheServersMoney();

  EXPECT_EQ(Charge("100,000"), kRefusal);
  EXPECT_EQ(Charge("60,000"), "충전신청이 완료됐습니다.");
  EXPECT_EQ(ChargedThisMonth(), kLimit);
  EXPECT_EQ(Charge("10,000"), kRefusal);
  Press("LobbyMain/Dock/Shop");
  EXPECT_EQ(Buy("gold_1"), kRefusal);
  EXPECT_EQ(ChargedThisMonth(), kLimit);
  ExpectTheServersMoney();
}

}  // namespace
