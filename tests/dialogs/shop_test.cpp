/*
 * Buys packs, watches adverts and sets charge limits in the shop, and checks that money and the
 * month's charges move once for each purchase. A purchase runs from the tile and its confirmation
 * to StandInStore, then to the credit page of the back end, and the store keeps it open until the
 * credit is settled. Tests break this path with a replaced reply or an unreachable back end, then
 * mend it by a wait, a new lobby visit or a retry. The client's ChargeLedger and the back end's
 * monthly figure must agree at the end.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <thread>

#include "dialogs/money_test.h"
#include "dialogs/shop/ads.h"
#include "dialogs/shop/purchase_store.h"
#include "dialogs/shop/shop_dlg.h"
#include "platform/services/stand_in_store.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/charge_ledger.h"
#include "shell/state/project_info.h"
#include "shell/web/www_located.h"

namespace {

constexpr server::Money kStartMoney = 5'000'000;
constexpr server::Money kSmallPack = 100'000;
constexpr int kSmallPackPrice = 1'100;
constexpr char kCreditPage[] = "InappLog.aspx";
constexpr char kFreeCoinPage[] = "Secret/FreeCharge.aspx";
// A part of the alert for a credit whose outcome is unknown. Such a purchase stays open until the
// user asks for it again.
constexpr char kHeld[] = "보류 중";

class ShopTest : public MoneyTest {
 protected:
  void OpenShop() {
    // The shop sells only on a phone, and adverts of 0.2 seconds are over within the one-second
    // steps of these tests.
    Enter({"--set", "platform=phone", "--set", "StandInAdverts.playSeconds=0.2"});
    Open("PressShop");
  }

  // Stops at the store's own panel, so the caller decides whether to pay or cancel.
  void Choose(const QString& product) {
    Click("ShopDlg/Panel/" + product);
    Agree();
  }

  void Buy(const QString& product = "gold_1") {
    Choose(product);
    Click("StandInStore/Panel/Pay");
  }

  void AskForAdvert() {
    Click("ShopDlg/Panel/FreeCoins");
    Agree();
  }

  // Loads the lobby scene anew, upon which the store reports its open purchases again. The shop is
  // closed by this and has to be opened once more.
  void EnterLobbyAgain() {
    SceneMgr::Instance()->ChangeScene(kLobbyScene, false);
    Step(kSettleSeconds);
  }

  // Nothing normally listens on that port, so connections are refused. Requests made meanwhile do
  // not reach the server and are absent from its count of calls.
  static void TakeBackEndDown() { WWWLocated::root = "http://127.0.0.1:1/"; }
  void BringBackEndUp() const { WWWLocated::root = Server().WebRoot(); }
  static bool IsBusy() { return static_cast<bool>(FindComponent<ShopDlg>()->press); }
  // Takes the month from the server's clock, the one its charges are dated by, and not from the
  // machine's.
  server::Money ChargedThisMonth() const { return Demo().ChargedInMonthOf(Server().clock.Date().date()); }
  static qsizetype OpenPurchases() { return StandInStore::OpenPurchases().size(); }

  // Asks again for the credits in doubt, past the warning.
  void RetryHeld() {
    Open("PressShop");
    Click("ShopDlg/Panel/Held/Retry");
    Agree();
  }

  // Once the credit has settled, one small pack has counted on the back end and the client agrees with it.
  void ExpectOnePackCountedSince(server::Money before) {
    Step(kSettleSeconds);
    TakeAlert();
    EXPECT_EQ(ChargedThisMonth(), before + kSmallPackPrice);
    EXPECT_EQ(ChargeLedger::Figure(), ChargedThisMonth());
    EXPECT_EQ(OpenPurchases(), 0);
  }
};

TEST_F(ShopTest, SellsOnlyOnAPhone) {
  Enter();
  Open("PressShop");
  for (const char* button : {"gold_1", "ticket_2", "FreeCoins"}) {
    Click(QString("ShopDlg/Panel/") + button);
    ExpectAlert("모바일 게임만 지원합니다.");
  }
}

TEST_F(ShopTest, PurchaseIsCreditedCompletedAndListed) {
  OpenShop();
  Choose("gold_2");
  Click("StandInStore/Panel/Cancel");
  // A cancelled purchase must release the shop, or the next tile could not be bought.
  EXPECT_FALSE(IsBusy());

  Buy("ticket_1");
  Step(0.5);
  ExpectAlert("구매 완료");
  Buy("gold_2");
  Step(0.5);
  // The ticket leaves the money alone, so 5,000,000 plus the 550,000 of gold_2 gives the balance
  // named here.
  ExpectAlert("5,550,000coin 구매 완료");
  ExpectMoney(5'550'000);
  EXPECT_EQ(OpenPurchases(), 0);

  Click("ShopDlg/Panel/Receipts");
  Step(0.5);
  // The newest receipt comes first: gold_2 is row 0 and the ticket bought before it is row 1.
  EXPECT_EQ(Text("MyReceiptDlg.root/0/Amount"), "₩ 5,500");
  EXPECT_EQ(Text("ShopDlg/Panel/gold_2/Price"), "₩ 5,500");
  EXPECT_EQ(Text("MyReceiptDlg.root/1/Contents"), "티켓 1장");
  ExpectNoSecretInLog();
}

// A tile's game money reads as the header's does in that edition; its price is in won in both.
struct Edition {
  std::string name;
  bool isPublic;
  QString header;
  // The public edition shows one unit as ten thousand: 100,000 becomes 1,000,000,000, written 10억,
  // and the header's 5,000,000 becomes 500억. A count of tickets stays 5 in both.
  QList<std::pair<QString, QString>> amounts;
};

class ShopTiles : public ShopTest, public testing::WithParamInterface<Edition> {};

TEST_P(ShopTiles, ShowGameMoneyAsEveryScreenDoes) {
  OpenShop();
  // Set only after signing in, so the lobby is loaded again to draw the header and the tiles in
  // the new edition.
  ProjectInfo::Instance()->isPublic = GetParam().isPublic;
  EnterLobbyAgain();
  Open("PressShop");
  EXPECT_EQ(Text("LobbyMain.moneyText"), GetParam().header);
  for (const auto& [product, amount] : GetParam().amounts)
    EXPECT_EQ(Text("ShopDlg/Panel/" + product + "/Amount"), amount) << product.toStdString();
  EXPECT_EQ(Text("ShopDlg/Panel/gold_6/Price"), "₩ 110,000");
  EXPECT_EQ(Text("ShopDlg/Panel/ticket_2/Price"), "₩ 14,000");
}

INSTANTIATE_TEST_SUITE_P(
    Editions, ShopTiles,
    testing::Values(
        Edition{
            "Local",
            false,
            "5,000,000",
            {{"gold_1", "100,000"}, {"gold_4", "3,900,000"}, {"ticket_2", "5"}, {"gold_6", "15,000,000"}}},
        Edition{"Public",
                true,
                "500억",
                {{"gold_1", "10억"}, {"gold_4", "390억"}, {"ticket_2", "5"}, {"gold_6", "1500억"}}}),
    [](const auto& edition) { return edition.param.name; });

TEST_F(ShopTest, CreditInDoubtIsHeldUntilTheUserAsksAgain) {
  OpenShop();
  const QList<BadReply> replies = QList<BadReply>{{"-1", kHeld}, {"oops", kHeld}} + TransportFailures(true);
  // Each of the five rounds buys twice: the first credit is left in doubt and the second succeeds.
  // A held purchase must not stop the next one.
  ExpectRecovery(
      kCreditPage, replies, [] {}, [&] { Buy(); }, "구매 완료", kSmallPack);
  EXPECT_EQ(OpenPurchases(), replies.size());

  // Clearing the requests makes the count of zero below show that neither a new visit nor opening
  // the shop sends a held credit by itself.
  Server().page_requests.clear();
  EnterLobbyAgain();
  ExpectAlert(kHeld);
  Open("PressShop");
  EXPECT_EQ(Calls(kCreditPage), 0);

  Click("ShopDlg/Panel/Held/Retry");
  Agree();
  Step(1);
  // Five packs were credited during the rounds and the retry adds the five held ones: 5,000,000 +
  // 2 * 5 * 100,000 = 6,000,000.
  ExpectMoney(kStartMoney + 2 * replies.size() * kSmallPack);
  EXPECT_EQ(OpenPurchases(), 0);
  EXPECT_FALSE(Visible("ShopDlg/Panel/Held"));
}

TEST_F(ShopTest, PurchasesMadeWhileTheBackEndIsDownAreCreditedOnce) {
  OpenShop();
  TakeBackEndDown();
  Buy();
  Step(0.5);
  ExpectAlert("InappLog Error:");
  Buy();
  // Long enough for the client to send the credits again by itself; with the back end still down,
  // both purchases stay open.
  Step(6);
  EXPECT_EQ(OpenPurchases(), 2);

  // The store reports both again in the next visit, and that only one more time.
  EnterLobbyAgain();
  BringBackEndUp();
  Step(6);
  EnterLobbyAgain();
  // One call for each purchase: attempts made while the back end was down never arrived, and the
  // last visit must not send a credited one again.
  EXPECT_EQ(Calls(kCreditPage), 2);
  ExpectMoney(kStartMoney + 2 * kSmallPack);
  EXPECT_EQ(OpenPurchases(), 0);
}

TEST_F(ShopTest, PurchaseWaitsForTheUserWhoMadeIt) {
  OpenShop();
  TakeBackEndDown();
  Buy();
  Step(0.5);
  BringBackEndUp();
  // Changes only the client's idea of who is signed in, so the purchase now belongs to somebody
  // else and must be left alone until that user is back.
  MyInfo::Instance()->userID = "operator";
  EnterLobbyAgain();
  EXPECT_EQ(Calls(kCreditPage), 0);

  MyInfo::Instance()->userID = "demo";
  EnterLobbyAgain();
  ExpectMoney(kStartMoney + kSmallPack);
}

TEST_F(ShopTest, PurchaseReportedAgainOrFromAnotherThreadIsCreditedOnce) {
  OpenShop();
  // Only order-1 can be credited, even with a receipt that is not JSON. The second has an unknown
  // product and the third no order number.
  const auto report = [store = FindComponent<Store>()] {
    emit store->purchased({"order-1", "gold_1", "not json"});
    emit store->purchased({"order-2", "unknown", "{}"});
    emit store->purchased({"", "gold_2", "{}"});
  };
  const qint64 chargedBefore = ChargeLedger::Figure();
  for (int round = 0; round < 2; ++round) {
    // Joined at once, so the thread's reports are made before the same ones come from the main
    // thread. Over two rounds order-1 is reported four times, before and after its credit, for a
    // single call.
    std::thread(report).join();
    EXPECT_FALSE(IsBusy());
    report();
    Step(0.5);
  }
  EXPECT_EQ(Calls(kCreditPage), 1);
  ExpectMoney(kStartMoney + kSmallPack);
  EXPECT_EQ(ChargeLedger::Figure(), chargedBefore + kSmallPackPrice);
}

// Whichever road its credit takes, a purchase counts towards the month's charges once, from the moment that
// the store reports it paid; once credited, the client's figure is the one that the back end keeps.
TEST_F(ShopTest, PurchaseCountsTowardsTheMonthOnceFromItsPayment) {
  // As the next run finds it: the sign-in's figure, and the store reporting the purchase again.
  const auto restart = [this] {
    // The back end's figure lacks a purchase that it has not credited, so the ledger has to count
    // the open one on top of it.
    ChargeLedger::SignedIn(ChargedThisMonth());
    EnterLobbyAgain();
  };
  const auto retryHeld = [this] {
    TakeAlert();
    RetryHeld();
  };
  const auto doubt = [this] { Server().pages.Replace(kCreditPage, "oops"); };
  struct Road {
    const char* name;
    std::function<void()> fail;
    // With the back end working again.
    std::function<void()> sendAgain;
  };
  const Road roads[] = {
      {"credited at once", [] {}, [] {}},
      {"sent again after a while", TakeBackEndDown, [this] { Step(6); }},
      {"reported again at the next visit", TakeBackEndDown, [this] { EnterLobbyAgain(); }},
      {"reported again after a restart", TakeBackEndDown, restart},
      {"asked again after a doubt", doubt, retryHeld},
      {"asked again after a doubt and a restart", doubt,
       [&] {
         restart();
         retryHeld();
       }},
  };
  OpenShop();
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    // Read anew for each road, since every road leaves one more pack in the month's charges.
    const server::Money before = ChargedThisMonth();
    Open("PressShop");
    road.fail();
    Buy();
    Step(0.5);
    TakeAlert();
    // Checked before the back end works again: the charge counts from payment, whatever became of
    // the credit.
    EXPECT_EQ(ChargeLedger::Figure(), before + kSmallPackPrice);

    // Undoes both kinds of failure on every road, so that sendAgain meets a working back end
    // whichever one was used.
    BringBackEndUp();
    Server().pages.Restore(kCreditPage);
    road.sendAgain();
    ExpectOnePackCountedSince(before);
  }
}

// A purchase whose credit answer never comes has counted already; neither a sign-in again nor the retry that
// is then credited counts it twice or forgets it.
TEST_F(ShopTest, PurchaseWhoseCreditAnswerIsLostCountsOnce) {
  OpenShop();
  const server::Money before = ChargedThisMonth();
  Server().pages.Replace(kCreditPage, PageReply::Drop());
  Buy();
  Step(0.5);
  ExpectAlert(kHeld);
  EXPECT_EQ(ChargeLedger::Figure(), before + kSmallPackPrice);
  // Signing in replaces the figure with the back end's, and the pack in doubt must remain counted
  // exactly once.
  ChargeLedger::SignedIn(ChargedThisMonth());
  EXPECT_EQ(ChargeLedger::Figure(), before + kSmallPackPrice);

  Server().pages.Restore(kCreditPage);
  RetryHeld();
  ExpectOnePackCountedSince(before);
}

TEST_F(ShopTest, ChosenMonthlyLimitIsStoredAndStopsThePurchaseThatWouldPassIt) {
  OpenShop();
  EXPECT_FALSE(Visible("ShopDlg/Panel/Limits"));
  ProjectInfo::Instance()->isPublic = true;
  Open("PressShop");
  EXPECT_FALSE(Visible("SelfCareDlg/Panel"));
  Click("ShopDlg/Panel/Limits");
  Step(0.5);
  Click("SelfCareDlg/Panel/Day/1");
  Click("SelfCareDlg/Panel/Month/0");
  Click("SelfCareDlg/Panel/Adopt");
  // A fresh object read from the stored preferences shows that Adopt saved the choice and did not
  // merely keep it in the dialog.
  SelfCare stored;
  stored.LoadPrefs();
  EXPECT_EQ(std::pair(stored.day, stored.month), std::pair(1, 0));

  // This purchase reaches the limit exactly, and the next would pass it.
  ChargeLedger::SignedIn(SelfCare::kChargePerMonth[0] - kSmallPackPrice);
  Buy();
  Step(0.5);
  ExpectAlert("구매 완료");
  // Clicks without agreeing, because the refusal must come before any confirmation or payment.
  Click("ShopDlg/Panel/gold_1");
  ExpectAlert("이번 달 충전 한도를 초과했습니다.");
  EXPECT_FALSE(IsBusy());
  EXPECT_EQ(ChargeLedger::Figure(), SelfCare::kChargePerMonth[0]);
}

TEST_F(ShopTest, FreeCoinsRecoverFromEveryReplyUntilTheyAreUsedUp) {
  OpenShop();
  const auto watch = [&] {
    AskForAdvert();
    Step(1);
  };
  const QList<BadReply> replies = {{"-1", "이미 다 사용했습니다."}, {"1^10^x", kRefused}};
  // Each of the five rounds watches two adverts, one that fails and one that pays 10,000.
  // Transport failures are expected to stay silent here.
  ExpectRecovery(
      kFreeCoinPage, replies + TransportFailures(false), [] {}, watch, "10000 보상코인이 들어왔습니다.",
      10'000);
  // Ten adverts were watched but five paid, so a failed one does not use up a turn.
  EXPECT_EQ(Text("ShopDlg.abandonAdsText"), "5/5");
  Click("ShopDlg/Panel/FreeCoins");
  ExpectAlert("익일 0시에 초기화됩니다.");
}

TEST_F(ShopTest, AdvertThatIsLeftOrFailsFreesTheShopAndEarnsNothing) {
  OpenShop();
  AskForAdvert();
  ASSERT_TRUE(StepUntil([&] { return Visible("StandInAdverts/Panel"); }));
  EXPECT_TRUE(IsBusy());
  Click("StandInAdverts/Panel/Close");
  EXPECT_FALSE(IsBusy());

  // This advert is started outside the shop and has no reward; the step after it lets it play to
  // its end.
  driver->Call("AdsHub.ShowBasicAds");
  EXPECT_TRUE(StepUntil([&] { return Visible("StandInAdverts/Panel"); }));
  Step(1);

  // With no unit to load, the next rewarded advert fails before it is shown, and the shop must
  // still be released.
  AdsHub::Instance()->rewardedAds->_testAdUnitId.clear();
  AskForAdvert();
  Step(1);
  ExpectAlert("Rewarded Video Load Error");
  EXPECT_FALSE(IsBusy());
  ExpectMoney(kStartMoney);
}

TEST_F(ShopTest, AmountInAMongolianAlertIsNotTakenForAnotherMessage) {
  OpenShop();
  WWWLocated::language = "mon";
  Server().pages.Replace(kFreeCoinPage, "1^1000^7");
  // Reports the advert as watched without playing one, so the reply above is turned into an alert
  // directly.
  driver->Call("ShopDlg.CompletedAdsView");
  Step(0.5);
  ExpectAlert("1000 урамшууллын зоос орлоо.");
}

// A receipt holds the order as a JSON text inside a JSON text.
TEST(PurchaseToken, IsTheOrdersOwnOrEmpty) {
  // Compact text becomes a plain string value when put into an outer object, which gives the
  // nesting that real receipts have.
  const auto text = [](const QJsonObject& object) {
    return QString(QJsonDocument(object).toJson(QJsonDocument::Compact));
  };
  const QString order = text({{"orderId", "GPA.1"}, {"purchaseToken", "token-1"}});
  // The token is found only along Payload, then json, then purchaseToken. The others each break
  // that path: no json, the order directly in Payload, no Payload, and no JSON at all.
  const std::pair<QString, QString> receipts[] = {
      {text({{"Payload", text({{"json", order}})}}), "token-1"},
      {text({{"Payload", text({{"signature", "s"}})}}), ""},
      {text({{"Payload", order}}), ""},
      {text({{"json", order}}), ""},
      {"not json", ""},
  };
  for (const auto& [receipt, token] : receipts)
    EXPECT_EQ(PurchaseStore::GetPurchaseToken({"order-1", "gold_1", receipt}), token)
        << receipt.toStdString();
}

}  // namespace
