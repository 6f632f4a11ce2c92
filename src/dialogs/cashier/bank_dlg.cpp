#include "dialogs/cashier/bank_dlg.h"

#include <QLocale>

#include "shell/scenes/alert_box.h"
#include "shell/web/page.h"
#include "shell/web/parse.h"

void BankDlg::PressSimpleButton(int n) {
  constexpr int kResetButton = -1;
  if (n == kResetButton) return PressReset();
  if (const int step = QuickSteps().value(n)) PressSimpleButtonDirect(step);
}

// Not the money text of the labels: the public edition's unit words could not be read back.
void BankDlg::PressSimpleButtonDirect(int money) {
  const qint64 sum = qint64{ParseInt(AmountText()).value_or(0)} + money;
  const qint64 amount = std::clamp<qint64>(sum, 0, std::numeric_limits<int>::max());
  AmountInput().SetText(GroupsDigits() ? QLocale(QLocale::English).toString(amount)
                                       : QString::number(amount));
}

QString BankDlg::AmountText() const {
  QString text = AmountInput().Text();
  return GroupsDigits() ? text.remove(',') : text;
}

std::optional<qint64> BankDlg::TakeAmount() const {
  const QString text = AmountText();
  bool isNumber = false;
  const qint64 amount = text.toLongLong(&isNumber);
  if (isNumber) return amount;
  Alert(text.isEmpty() ? "금액을 입력하세요." : "금액은 숫자만 가능합니다.");
  return std::nullopt;
}

Routine BankDlg::ReadNotice(Notice notice, SceneObject label) {
  const HttpReply reply = co_await Page("CHMsg.aspx").With("div", notice).Post();
  if (reply.Ok()) {
    label.SetText(reply.text);
  } else {
    Alert(reply.error);
  }
}
