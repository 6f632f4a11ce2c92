#pragma once

#include <QDate>
#include <QString>
#include <deque>
#include <optional>

namespace server {

using Money = qint64;

// Begins the name of every computer player, and of nobody else.
inline constexpr char kComputerPrefix[] = "CPU ";

// A password as the server keeps it: salted and hashed.
class Password {
 public:
  Password() = default;  // matches nothing
  explicit Password(const QString& text);

  bool Matches(const QString& text) const;

 private:
  QByteArray Digest(const QString& text) const;

  QByteArray salt_;
  QByteArray digest_;
};

struct Account {
  QString id;
  QString nick;
  Password password;
  std::optional<Password> exchange_password;  // without one, `password` serves
  QString referrer;                           // the id of the account that brought this one in
  bool suspended = false;
  int manager = 0;  // above 0 for an operator
  int grade = 1;
  int avatar = 0;
  int nation = 0;

  Money money = 0;  // without the chips that lie on a table
  Money saved = 0;
  Money casino = 0;
  Money points = 0;

  Money charged = 0;  // in all
  Money withdrawn = 0;
  Money wagered = 0;
  Money lost = 0;
  int wins = 0;
  int losses = 0;

  int Hands() const { return wins + losses; }
  const Password& ExchangePassword() const { return exchange_password ? *exchange_password : password; }

  // Takes the amount from `money`. False, and nothing changes, when it is negative or more than there is.
  bool Pay(Money amount);
  // A deposit or a store purchase, of real money, on `day`.
  void Charge(Money amount, QDate day);
  // What the sign-in reports, for the user's monthly limit.
  Money ChargedInMonthOf(QDate day) const;

  // Kept by Charge.
  QDate last_charge;
  Money charged_that_month = 0;
};

// All accounts. An account keeps its address for as long as the server lives.
class Accounts {
 public:
  // Null when the id or the nickname is taken, or the nickname is not valid.
  Account* Add(Account account);

  Account* FindById(const QString& id);
  Account* FindByNick(const QString& nick);
  std::deque<Account>& All() { return accounts_; }

  // A nickname travels inside packed texts, so it may hold none of their separators.
  static bool IsValidNick(const QString& nick);

 private:
  Account* Find(QString Account::*field, const QString& value);

  std::deque<Account> accounts_;
};

}  // namespace server
