/*
 * Drives the charge, exchange, gift and point conversion dialogs and checks that money moves once
 * on success and not at all on failure. The first three talk to web pages, whose replies the tests
 * replace, while the conversion sends a command over the socket. The Fill helpers open a dialog
 * and enter valid input, and a test then changes the one field it is about. Balances are compared
 * with the account on the server, so a test that sets money there has to announce it to the client
 * as well.
 */
#include "dialogs/money_test.h"
#include "protocol/messages.h"
#include "shell/state/charge_ledger.h"
#include "shell/state/project_info.h"
#include "shell/web/www_located.h"

namespace {

// The socket's numbers are 32-bit floats, which at this size hold only multiples of 512. The amounts below
// are such.
constexpr server::Money kBeyond32Bits = 5'000'000'000;

// `told` may be a fragment of the alert, as long as it tells one refusal from another.
struct BadAmount {
  QString typed;
  QString told;
};

class CashierTest : public MoneyTest {
 protected:
  void SetUp() override { Enter(); }

  // Changing the account alone would leave the client with its old balance, so the new one is
  // announced and given time to arrive.
  void GiveMoney(server::Money money) {
    Demo().money = money;
    Server().AnnounceMoney(Demo());
    Step(0.2);
  }

  // No frame is stepped in between, so the second press comes before an answer to the first can be
  // handled.
  void PressTwice(const QString& operation) {
    driver->Call(operation);
    driver->Call(operation);
  }

  // The dialog must be open with its other fields valid, since only the amount changes here. It
  // has to stay open after each refusal for the next amount. The final check shows that the client
  // refused by itself, without asking a page.
  void ExpectRefusals(const QString& input, const QString& button, const QList<BadAmount>& amounts) {
    Server().page_requests.clear();
    for (const auto& [typed, told] : amounts) {
      At(input).SetText(typed);
      Click(button);
      ExpectAlert(told);
    }
    EXPECT_TRUE(Server().page_requests.empty());
  }

  // The "&" in the name has to survive the request, and the comma in the amount has to be accepted
  // as grouping.
  void FillCharge() {
    Open("PressChargeDlg");
    Type("ChargeDlg.depositInput", "Kim & Lee");
    Type("ChargeDlg.moneyInput", "20,000");
  }

  void FillExchange() {
    Open("PressOutcomeDlg");
    Type("OutcomeDlg.bankInput", "Bank");
    Type("OutcomeDlg.accountInput", "12-34");
    Type("OutcomeDlg.depositInput", "Kim");
    Type("OutcomeDlg.passInput", "demo1234");
    Type("OutcomeDlg.outMoneyInput", "320,000");
  }

  void FillGift() {
    Open("PressGiftTo");
    Type("GiftToDlg.toUserIdInput", "operator");
    Type("GiftToDlg.moneyInput", "1024");
    Type("GiftToDlg.passInput", "demo1234");
  }

  void ConvertToPoints(const QString& amount) {
    Type("PointChange.m2pInput", amount);
    driver->Call("PointChange.PressChange", {"m2p"});
  }
};

TEST_F(CashierTest, ChargeRecoversFromEveryReply) {
  // The last argument is the change in money after a success. It matches the 20,000 that
  // FillCharge types, so a second charge from the double press would show.
  ExpectRecovery(
      "ChargePage.aspx", QList<BadReply>{{"-1", kRefused}, {"-7", kRefused}} + TransportFailures(true),
      [&] { FillCharge(); }, [&] { PressTwice("ChargeDlg.PressCharge"); }, "충전신청이 완료됐습니다.",
      20'000);
  ExpectNoSecretInLog();
}

TEST_F(CashierTest, ChargeChecksItsAmountAndWaitsForThePendingOne) {
  FillCharge();
  // 9,999 and 10,000,001 lie just outside the allowed range. The eleven digits do not fit 32 bits
  // and must still be told as too much, not as a bad number.
  ExpectRefusals("ChargeDlg.moneyInput", "ChargeDlg.chargeButton",
                 {{"", "금액을 입력"},
                  {"1e9", "숫자만"},
                  {"9,999", "최소"},
                  {"10,000,001", "최대"},
                  {"99999999999", "최대"}});
  Type("ChargeDlg.moneyInput", "10,000,000");
  // The charge goes to the casino balance, which is why the lobby's casino text is read further
  // down.
  Click("ChargeDlg/Panel/Casino");
  Click("ChargeDlg.chargeButton");
  Step(0.5);
  ExpectAlert("완료");

  // The first charge still waits for approval, so the dialog refuses to open.
  Open("PressChargeDlg");
  ExpectAlert("이미 충전 신청이 있습니다.");
  EXPECT_FALSE(Visible("ChargeDlg/Panel"));
  EXPECT_EQ(Calls("CHMsg.aspx"), 0);

  // Gives the server time to approve the charge: 200,000 held plus 10,000,000 makes 10,200,000.
  // After that the dialog opens again and remembers the depositor.
  Step(5);
  EXPECT_EQ(Text("LobbyMain.casinoText"), "10,200,000");
  Open("PressChargeDlg");
  EXPECT_EQ(Text("ChargeDlg.depositInput"), "Kim & Lee");
}

TEST_F(CashierTest, ChargeThatWouldPassTheMonthlyLimitIsRefusedAndAnAcceptedOneCounts) {
  constexpr int kLimit = SelfCare::kChargePerMonth[0];
  ProjectInfo::Instance()->isPublic = true;
  MyInfo::Instance()->selfCare.month = 0;
  // Leaves room for exactly 100,000, so 100,001 is the smallest amount that must be refused.
  ChargeLedger::SignedIn(kLimit - 100'000);
  FillCharge();
  ExpectRefusals("ChargeDlg.moneyInput", "ChargeDlg.chargeButton",
                 {{"100,001", "이번 달 충전 한도를 초과했습니다."}});
  // An answer that never comes leaves the charge in doubt, and it counts; a refusal does not.
  for (const PageReply& reply : {PageReply::Drop(), PageReply("-7")}) {
    FillCharge();
    Server().pages.Replace("ChargePage.aspx", reply);
    Type("ChargeDlg.moneyInput", "50,000");
    Click("ChargeDlg.chargeButton");
    Step(0.5);
    TakeAlert();
    Server().pages.Restore("ChargePage.aspx");
  }
  // Of the two attempts at 50,000 only the dropped one was added: kLimit - 100,000 + 50,000.
  EXPECT_EQ(ChargeLedger::Figure(), kLimit - 50'000);
  FillCharge();
  // Fills the remaining room exactly, which shows that the limit itself may be reached.
  Type("ChargeDlg.moneyInput", "50,000");
  Click("ChargeDlg.chargeButton");
  Step(0.5);
  ExpectAlert("완료");
  EXPECT_EQ(ChargeLedger::Figure(), kLimit);

  // A sign-in again brings the server's figure, which holds only the approved charge.
  Step(5);
  // The server's figure is lower than the client's, as the dropped charge never got to its page.
  // The client must keep its own higher figure, or signing in again would make room for more. Even
  // 10,000, the smallest charge, is therefore refused.
  ChargeLedger::SignedIn(Demo().ChargedInMonthOf(Server().clock.Date().date()));
  FillCharge();
  ExpectRefusals("ChargeDlg.moneyInput", "ChargeDlg.chargeButton",
                 {{"10,000", "이번 달 충전 한도를 초과했습니다."}});
  EXPECT_EQ(ChargeLedger::Figure(), kLimit);
}

TEST_F(CashierTest, QuickAmountsAddUpInBothEditions) {
  for (const bool isPublic : {false, true}) {
    ProjectInfo::Instance()->isPublic = isPublic;
    Open("PressChargeDlg");
    // The second button adds to the field rather than replacing what the first one put there.
    Click("ChargeDlg/Panel/Quick/5");
    Click("ChargeDlg/Panel/Quick/1");
    EXPECT_EQ(Text("ChargeDlg.moneyInput"), "1,005,000");
  }
}

TEST_F(CashierTest, ExchangeRecoversFromEveryReply) {
  // 320,000 is 625 times 512, so the balance stays exact as a 32-bit float after the exchange too.
  GiveMoney(kBeyond32Bits);
  const QList<BadReply> codes = {{"-1", "환전 비밀번호가 다릅니다."}, {"-3", "바이인 중"}, {"-2", kRefused}};
  ExpectRecovery(
      "OutcomPage.aspx", codes + TransportFailures(true), [&] { FillExchange(); },
      [&] { PressTwice("OutcomeDlg.PressCharge"); }, "환전신청이 완료됐습니다.", -320'000);
  ExpectNoSecretInLog();
}

TEST_F(CashierTest, ExchangeChecksItsAmountAgainstTheChosenMoney) {
  FillExchange();
  // The casino balance is 200,000 and the other money 5,000,000. That 210,000 is refused shows
  // that the check uses the chosen one.
  Click("OutcomeDlg/Panel/Casino");
  ExpectRefusals("OutcomeDlg.outMoneyInput", "OutcomeDlg.outcomButton",
                 {{"5,000", "최소 환전 단위는 10,000원입니다."},
                  {"10,010,000", "최대 환전 금액은 10,000,000입니다."},
                  {"15,000", "<만원> 단위"},
                  {"210,000", "보유금 보다 큰"}});
  // The whole balance may be exchanged, and the money that was not chosen stays as it was.
  Type("OutcomeDlg.outMoneyInput", "200,000");
  Click("OutcomeDlg.outcomButton");
  Step(0.5);
  EXPECT_EQ(Text("LobbyMain.casinoText"), "0");
  EXPECT_EQ(Demo().casino, 0);
  ExpectMoney(5'000'000);
}

TEST_F(CashierTest, ExchangeOpeningExplainsWhyNot) {
  // The dialog asks this page for leave before it opens, and either code keeps it closed.
  for (const auto& [reply, told] : QList<BadReply>{{"-2", "점검 시간"}, {"-1", "<3시간>"}}) {
    Server().pages.Replace("OutcomPage.aspx", reply);
    Open("PressOutcomeDlg");
    ExpectAlert(told);
    EXPECT_FALSE(Visible("OutcomeDlg/Panel"));
  }
  Server().pages.Replace("OutcomPage.aspx", PageReply::Error(503));
  Open("PressOutcomeDlg");
  // Compared in full, so the alert must name the page without the query that was sent to it.
  EXPECT_EQ(TakeAlert(), Server().WebRoot() + "OutcomPage.aspx HTTP error 503");
}

TEST_F(CashierTest, TheExchangePasswordDoesNotOutlastAVisit) {
  FillExchange();
  Click("OutcomeDlg.outcomButton");
  Step(0.5);
  ExpectAlert("환전신청이 완료됐습니다.");
  Open("PressOutcomeDlg");
  EXPECT_EQ(Text("OutcomeDlg.passInput"), "");

  // The part above covers a visit that ended in success. These leave a filled form without sending
  // it, and the password must be gone then as well.
  struct Visit {
    QString dialog;
    QString opening;
    std::function<void()> fill;
  };
  const Visit visits[] = {{"OutcomeDlg", "PressOutcomeDlg", [&] { FillExchange(); }},
                          {"GiftToDlg", "PressGiftTo", [&] { FillGift(); }}};
  for (const auto& [dialog, opening, fill] : visits) {
    fill();
    driver->Call(dialog + ".WindowClose");
    Step(0.5);
    Open(opening);
    EXPECT_EQ(Text(dialog + ".passInput"), "") << dialog.toStdString();
  }
}

TEST_F(CashierTest, GiftRecoversFromEveryReply) {
  GiveMoney(kBeyond32Bits);
  // The last two are not codes at all, and a reply that cannot be understood has to count as a
  // refusal.
  const QList<BadReply> codes = {{"-1", "환전 비밀번호가 다릅니다."},
                                 {"-2", "존재하지 않습니다."},
                                 {"-3", "바이인 중"},
                                 {"-4", kRefused},
                                 {"<html>", kRefused},
                                 {"", kRefused}};
  // Confirms the gift once, then calls both steps again directly. Neither may send a second gift,
  // as the money may fall by 1024 only once.
  const auto send = [&] {
    Click("GiftToDlg/Panel/Apply");
    driver->Call("GAlertBox.PressOK");
    driver->Call("GiftToDlg.PressApply");
    driver->Call("GiftToDlg.Apply");
  };
  ExpectRecovery(
      "GiftTo.aspx", codes + TransportFailures(false), [&] { FillGift(); }, send, "선물을 전달했습니다.",
      -1024);
  EXPECT_EQ(At("GiftToDlg.root").ChildCount(), 9);
  EXPECT_EQ(Text("GiftToDlg.root/0/UserID"), "operator");
  ExpectNoSecretInLog();
}

TEST_F(CashierTest, GiftChecksAmountAndRecipientBeforeAsking) {
  FillGift();
  // The recipient is the sender from the start, yet this is told only for 5000000, the first
  // amount that passes. So the amount is checked before the recipient. 10000001 is above the
  // balance too but gets the message about the maximum, so the range comes before the balance.
  Type("GiftToDlg.toUserIdInput", "demo");
  ExpectRefusals("GiftToDlg.moneyInput", "GiftToDlg/Panel/Apply",
                 {{"", "숫자만"},
                  {"999", "1000원이상"},
                  {"10000001", "천만원이하"},
                  {"5000001", "보유금보다"},
                  {"5000000", "자기 자신"}});
}

TEST_F(CashierTest, GiftLogShowsBothDirectionsAndSkipsShortRecords) {
  WWWLocated::language = "mon";
  // "#" ends a record and commas divide its six fields. "short" has too few and gives no row. S
  // shows the second name and puts the amount in the sent column, while R shows the first name and
  // uses the received column. The time and the notes come out translated.
  Server().pages.Replace("GiftToLog.aspx",
                         "demo,ann,1500,S,1-2 오후 3:04,머니회수#short#bob,demo,2500,R,1-1,회수#");
  Open("PressGiftTo");
  QStringList cells;
  for (const SceneObject& row : At("GiftToDlg.root").Children()) {
    for (const SceneObject& cell : row.Children()) cells.append(cell.Text());
  }
  EXPECT_EQ(cells.join('|'), "1-2 PM 3:04|ann|1,500||Retrieve|1-1|bob||2,500|Авах");
}

TEST_F(CashierTest, ConversionUsesTheStoredBalancesInThePublicEdition) {
  ProjectInfo::Instance()->isPublic = true;
  GiveMoney(kBeyond32Bits);
  Open("PressPointChange");
  // 1000001 is one more than the 1,000,000 points held. The limit is the balance and not a fixed
  // number, as 1000500 is accepted below once 500 points have been added.
  ExpectRefusals("PointChange.p2mInput", "PointChange/Panel/ToMoney/Change",
                 {{"x", "입력오류"}, {"99", "너무 작습니다"}, {"1000001", "너무 큽니다"}});

  ConvertToPoints("500");
  Step(0.5);
  ExpectAlert("성공적으로");
  Type("PointChange.p2mInput", "1000500");
  Click("PointChange/Panel/ToMoney/Change");
  Step(0.5);
  ExpectAlert("성공적으로");
  // 500 went out and 1,000,500 came back, which leaves a gain of 1,000,000 and no points.
  ExpectMoney(kBeyond32Bits + 1'000'000);
  EXPECT_EQ(Text("PointChange.saveText"), "0");
  EXPECT_EQ(At("PointChange.root").ChildCount(), 2);
}

TEST_F(CashierTest, ConversionRecoversFromEveryAnswer) {
  // A good answer is two numbers with a comma between them, so "12" and "12,x" are malformed. The
  // empty optional stands for no answer at all.
  const QList<std::pair<std::optional<QString>, QString>> answers = {
      {"Error", "다시 시도해"}, {"-1", "에러가 발생"}, {"-5", kRefused},
      {"12", kRefused},         {"12,x", kRefused},    {std::nullopt, "받지 못했습니다"}};
  Open("PressPointChange");
  server::Session& session = *Server().SessionOf(Demo());
  for (const auto& [answer, told] : answers) {
    const server::Money before = Demo().money;
    // The server hears nothing from a session without an account.
    server::Account* const account = std::exchange(session.account, nullptr);
    // Discards what was sent before, so that the count below covers this round alone.
    Sent();
    ConvertToPoints("100");
    // The first request is still open, so this press gets the alert to wait and sends nothing.
    ConvertToPoints("100");
    ExpectAlert("잠시 기다려 주세요.");
    Step(0.2);
    session.account = account;
    EXPECT_EQ(SentWithId(PT_HTTP_REQ).size(), 1);
    if (answer) Receive(WRITE_PT_HTTP_ANS("ChangePointMoney", *answer));
    // Without an answer the client has to give up by itself, so the whole time-out is waited for.
    Step(answer ? 0.2 : Http::kTimeOutSeconds);
    ExpectAlert(told);
    ExpectMoney(before);

    // The account is back in its session, so the server answers this one. It succeeds only if the
    // failure before it has ended the wait.
    ConvertToPoints("100");
    Step(0.5);
    ExpectAlert("성공적으로");
    ExpectMoney(before - 100);
  }
}

TEST_F(CashierTest, ConversionAmountKeepsWhatWasTypedWhileItsAlertIsOpen) {
  // With this set, F10 must still not open ForceOutUserDlg while the alert is up.
  MyInfo::Instance()->manager = 1;
  Click("LobbyMain/Dock/PointChange");
  Step(0.5);
  Type("PointChange.m2pInput", "abc");
  Click("PointChange/Panel/ToPoints/Change");
  for (const char* key : {"9", "9", "9", "Backspace", "F10"}) {
    driver->Key(key);
    driver->StepFrame();
  }
  EXPECT_EQ(Text("PointChange.m2pInput"), "abc");
  EXPECT_FALSE(Visible("ForceOutUserDlg/Panel"));

  Click("GAlertBox/Panel/Close");
  // The field is not clicked again, so it must have kept the focus. Three Backspaces remove "abc"
  // before 100 is typed.
  for (const char* key : {"Backspace", "Backspace", "Backspace", "1", "0", "0"}) driver->Key(key);
  Click("PointChange/Panel/ToPoints/Change");
  Step(0.5);
  ExpectAlert("성공적으로");
  ExpectMoney(5'000'000 - 100);
}

TEST_F(CashierTest, ConversionTakesOnlyTheAnswerToItsOwnCommand) {
  Open("PressPointChange");
  server::Session& session = *Server().SessionOf(Demo());
  server::Account* const account = std::exchange(session.account, nullptr);
  Sent();
  // These two presses must send nothing, as the single request counted below belongs to the
  // conversion to points.
  for (const char* coins : {"m2c", "c2m"}) driver->Call("PointChange.PressChange", {coins});
  ConvertToPoints("100");
  Step(0.2);
  session.account = account;
  EXPECT_EQ(SentWithId(PT_HTTP_REQ).size(), 1);

  // An answer to another command may neither change the money nor end the wait, so the next press
  // is still told to wait.
  Receive(WRITE_PT_HTTP_ANS("ChangeCoinMoney", "1,2"));
  Step(0.2);
  ExpectAlert("");
  ExpectMoney(5'000'000);
  ConvertToPoints("100");
  ExpectAlert("잠시 기다려 주세요.");

  // The answer to its own command ends the wait even though it reports an error, and the next
  // conversion goes through.
  Receive(WRITE_PT_HTTP_ANS("ChangePointMoney", "-1"));
  ExpectAlert("에러가 발생");
  ConvertToPoints("100");
  Step(0.5);
  ExpectAlert("성공적으로");
  ExpectMoney(5'000'000 - 100);
}

}  // namespace
