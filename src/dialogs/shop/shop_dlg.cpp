// ShopDlg: the buttons and the free coins.

#include "dialogs/shop/shop_dlg.h"

#include "dialogs/cashier/money_replies.h"
#include "dialogs/shop/ads.h"
#include "dialogs/shop/purchase_store.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/my_info.h"
#include "shell/state/self_care.h"
#include "shell/web/page.h"
#include "shell/web/parse.h"

namespace {

constexpr int kFreeCoinsPerDay = 5;
// The error code in the reply to "add" when the day's free coins have all been taken.
constexpr int kUsedUp = -1;

enum FreeCoinField { kCount, kReward, kMoney };

Page FreeCoinPage(const QString& action) {
  return Page("Secret/FreeCharge.aspx")
      .With("id", MyInfo::Instance()->userID.toLower())
      .With("action", action);
}

std::optional<int> ParseCount(const QString& text) {
  return ParseIndex(text, std::numeric_limits<int>::max());
}

}  // namespace

void ShopDlg::SetUp() {
  for (int n = 0; n < chargeGoldButtons.size(); ++n) {
    chargeGoldButtons[n].OnClick(this, [this, n] { PressChargeGold(n); });
  }
  for (int n = 0; n < ticketButtons.size(); ++n)
    ticketButtons[n].OnClick(this, [this, n] { PressTicket(n); });
  SetCoinsTaken(0);
}

void ShopDlg::Start() {
  AdsHub* const ads = AdsHub::Instance();
  // The advert keeps this callback without being tied to the shop's life, so the QPointer turns a
  // late call into nothing.
  ads->SetFinishCallBack([shop = QPointer(this)] {
    if (shop) shop->CompletedAdsView();
  });
  // Frees the buttons when the advert closes without a reward or fails to load.
  connect(ads->rewardedAds, &AdsBase::ended, this, [this] { watchingAdvert_.reset(); });
}

void ShopDlg::WindowOpen() {
  set_limitsOffered(SelfCare::Applies());
  StartRoutine(ReadFreeCounter());
  Object().Child(0).SetActive(true);
}

bool ShopDlg::AcceptsPress() const {
  // While something else holds `press`, the button is ignored without an alert.
  if (MyInfo::Instance()->isMobile) return !press;
  Alert("모바일 게임만 지원합니다.");
  return false;
}

// Tickets follow the gold in the product list: ticket 0 is product 6, and ticket 1 is product 7.
void ShopDlg::PressTicket(int n) { PressProduct(PurchaseStore::kFirstTicket + n); }

void ShopDlg::PressProduct(int index) {
  if (AcceptsPress()) FindComponent<PurchaseStore>()->PressBuyGold(index);
}

void ShopDlg::SetCoinsTaken(int count) {
  coinsTaken_ = count;
  abandonAdsText.SetText(QString("%1/%2").arg(count).arg(kFreeCoinsPerDay));
}

Routine ShopDlg::ReadFreeCounter() {
  const HttpReply reply = co_await FreeCoinPage("get").Get();
  // A reply that is not a count leaves the last known one in place.
  if (const std::optional<int> count = ParseCount(reply.text)) SetCoinsTaken(*count);
}

void ShopDlg::PressViewAds() {
  if (!AcceptsPress()) return;
  // This goes by the last count read; the back end can still refuse in FreeChargeDone.
  if (coinsTaken_ >= kFreeCoinsPerDay) return Alert("익일 0시에 초기화됩니다.");
  Confirm("동영상을 시청하시겠습니까?", this, [this] {
    // Held from the confirmation until the reward or the end of the advert, so no purchase can
    // start from the shop meanwhile.
    watchingAdvert_ = press.Hold();
    AdsHub::Instance()->ShowAd();
  });
}

void ShopDlg::CompletedAdsView() {
  watchingAdvert_.reset();
  StartRoutine(FreeChargeDone());
}

Routine ShopDlg::FreeChargeDone() {
  const HttpReply reply = co_await FreeCoinPage("add").Get();
  // A failed request may still have reached the back end, so the balances may need reading again.
  if (!reply.Ok()) co_return ReadBalancesIfInDoubt(reply);
  if (ParseErrorCode(reply.text) == kUsedUp) co_return Alert("이미 다 사용했습니다.");

  // The fields are count, reward and new balance: "3^100^5000" sets the counter to 3/5, announces
  // 100 and shows 5000. A missing field reads as empty through value().
  const QStringList fields = reply.text.split('^');
  const std::optional<int> count = ParseCount(fields.value(kCount));
  const std::optional<double> money = ParseBalance(fields.value(kMoney));
  if (!count || !money) co_return AlertRefused();

  SetMoney(*money, moneyText);
  SetCoinsTaken(*count);
  AlertWith("{0} 보상코인이 들어왔습니다.", fields[kReward]);
}
