/*
 * Keeps the accounts in memory, with lookup by id or nickname, salted password digests and the
 * sums charged per month.
 */
#include "server/accounts.h"

#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QUuid>

namespace server {

// The salt must be made before the digest, since Digest reads it; the members are declared in that
// order.
Password::Password(const QString& text) : salt_(QUuid::createUuid().toRfc4122()), digest_(Digest(text)) {}

bool Password::Matches(const QString& text) const { return Digest(text) == digest_; }

QByteArray Password::Digest(const QString& text) const {
  return QMessageAuthenticationCode::hash(text.toUtf8(), salt_, QCryptographicHash::Sha256);
}

bool Account::Pay(Money amount) {
  if (amount < 0 || amount > money) return false;
  money -= amount;
  return true;
}

Account* Accounts::Add(Account account) {
  if (account.id.isEmpty() || !IsValidNick(account.nick)) return nullptr;
  if (FindById(account.id) || FindByNick(account.nick)) return nullptr;
  // Adding at the end of a deque leaves the other accounts where they are, so pointers handed out
  // earlier stay good.
  return &accounts_.emplace_back(std::move(account));
}

Account* Accounts::FindById(const QString& id) { return Find(&Account::id, id); }

Account* Accounts::FindByNick(const QString& nick) { return Find(&Account::nick, nick); }

void Account::Charge(Money amount, QDate day) {
  // The old last_charge is needed here, so it is replaced afterwards. 100 on 3 May and 50 on 20
  // May give 150; 10 on 1 June then starts again at 10.
  charged_that_month = ChargedInMonthOf(day) + amount;
  last_charge = day;
  charged += amount;
}

Money Account::ChargedInMonthOf(QDate day) const {
  const bool sameMonth = day.year() == last_charge.year() && day.month() == last_charge.month();
  return sameMonth ? charged_that_month : 0;
}

bool Accounts::IsValidNick(const QString& nick) {
  static const QRegularExpression kSeparator("[,^@#]");
  return !nick.isEmpty() && !nick.startsWith(kComputerPrefix) && !nick.contains(kSeparator);
}

Account* Accounts::Find(QString Account::*field, const QString& value) {
  const auto found = std::ranges::find(accounts_, value, field);
  return found == accounts_.end() ? nullptr : &*found;
}

}  // namespace server
