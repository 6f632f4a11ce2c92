/*
 * Keeps one preference per purchase, under a key built from the token's SHA-256 digest, so the
 * token itself is not written.
 */
#include "dialogs/shop/credit_record.h"

#include <QCryptographicHash>

#include "platform/prefs.h"
#include "shell/state/my_info.h"
#include "shell/web/parse.h"

// The stored value is "state,user id".
CreditRecord::CreditRecord(const QString& token) : key_("Credit_" + Digest(token)) {}

QString CreditRecord::Digest(const QString& token) {
  return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex();
}

CreditRecord::State CreditRecord::GetState() const {
  if (!Prefs::HasKey(key_)) return State::New;
  constexpr int kStates = static_cast<int>(State::Credited) + 1;
  const std::optional<int> state = ParseIndex(Prefs::GetString(key_).section(',', 0, 0), kStates);
  // An unreadable state counts as in doubt, which keeps the shop from requesting the credit on its
  // own.
  return state ? static_cast<State>(*state) : State::InDoubt;
}

void CreditRecord::SetState(State state) const {
  Prefs::SetString(key_, QString::number(static_cast<int>(state)) + "," + MyInfo::Instance()->userID);
}

bool CreditRecord::IsAnotherUsers() const {
  // Takes everything after the first comma, so a user id may itself contain commas.
  return Prefs::HasKey(key_) && Prefs::GetString(key_).section(',', 1) != MyInfo::Instance()->userID;
}
