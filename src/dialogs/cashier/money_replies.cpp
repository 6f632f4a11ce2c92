#include "dialogs/cashier/money_replies.h"

#include <QCryptographicHash>

#include "link/channels.h"
#include "protocol/messages.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/web/parse.h"

std::optional<double> ParseBalance(const QString& text) {
  const std::optional<double> number = ParseNumber(text);
  return number && *number >= 0 ? number : std::nullopt;
}

void SetMoney(double money, const SceneObject& label) {
  MainSlot().money = money;
  label.SetText(MyInfo::GetMoneyString(money));
}

void ReadBalancesAgain() { SendMain(WRITE_PT_DB_USER_READ_MONEY_IMEDIATLY(0, 0)); }

void ReadBalancesIfInDoubt(const HttpReply& failure) {
  if (failure.mayHaveArrived) ReadBalancesAgain();
}

void AlertRefused() { Alert("요청이 거절되었습니다.\n잠시 후 다시 시도해 주세요."); }

void AlertWith(const QString& format, const QString& value) {
  Alert(format);
  const SceneObject text = GAlertBox::Instance()->contText;
  text.SetText(text.Text().replace("{0}", value));
}

QString AsciiMd5(const QString& text) {
  constexpr char32_t kLastAscii = 0x7f;
  QByteArray bytes;
  for (const char32_t letter : text.toUcs4())
    bytes.append(letter <= kLastAscii ? static_cast<char>(letter) : '?');
  return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}
