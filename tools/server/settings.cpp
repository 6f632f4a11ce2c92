/*
 * Reads the server's settings from JSON and refuses what it does not know. `Load` wraps the root
 * object, and `ReadAccount` gets each account, as a `Members`, which gives up its keys as they are
 * read; `RefuseTheRest` must therefore follow the last read. A failure leaves as an exception, so
 * the caller never gets half-filled settings.
 */
#include "server/settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace server {
namespace {

[[noreturn]] void Fail(const QString& reason) { throw std::runtime_error(reason.toStdString()); }

// Takes the members out of an object one by one; those left over are unknown.
class Members {
 public:
  explicit Members(QJsonObject object) : object_(std::move(object)) {}

  // An absent key comes back undefined, which lets the callers use their fallback. A JSON null is
  // a value of another type and is refused.
  QJsonValue Take(const QString& key, QJsonValue::Type type) {
    const QJsonValue value = object_.take(key);
    if (!value.isUndefined() && value.type() != type) Fail("bad value for " + key);
    return value;
  }

  QString Text(const QString& key, const QString& fallback = {}) {
    return Take(key, QJsonValue::String).toString(fallback);
  }

  int Count(const QString& key, int fallback = 0) {
    const QJsonValue value = Take(key, QJsonValue::Double);
    if (value.isUndefined()) return fallback;
    // -1 also stands for a number that is not whole or does not fit an int, so 1.5, 3000000000 and
    // -4 are all refused, while 0 passes.
    if (value.toInt(-1) < 0) Fail("bad value for " + key);
    return value.toInt();
  }

  void RefuseTheRest() const {
    if (!object_.isEmpty()) Fail("unknown key " + object_.begin().key());
  }

 private:
  QJsonObject object_;
};

Account ReadAccount(Members members) {
  Account account;
  account.id = members.Text("id");
  // The id has to be read first, as it is the fallback for the nick.
  account.nick = members.Text("nick", account.id);
  const QString password = members.Text("password");
  account.password = Password(password);
  account.referrer = members.Text("referrer");
  account.suspended = members.Take("suspended", QJsonValue::Bool).toBool();
  account.manager = members.Count("manager");
  account.grade = members.Count("grade", account.grade);
  account.avatar = members.Count("avatar");
  account.nation = members.Count("nation");
  account.money = members.Count("money");
  account.saved = members.Count("saved");
  account.casino = members.Count("casino");
  account.points = members.Count("points");
  members.RefuseTheRest();
  // An entry that is not an object arrives here as an empty one, and fails for want of a password.
  if (password.isEmpty()) Fail("no password for the account " + account.id);
  return account;
}

}  // namespace

Settings Settings::Load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail("cannot read " + path);
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  if (!document.isObject()) Fail(path + " is not a JSON object");

  Members members(document.object());
  Settings settings;
  settings.version = members.Text("version", settings.version);
  settings.notice = members.Text("notice");
  settings.room_password = members.Text("roomPassword");
  settings.admin_code = members.Text("adminCode");
  settings.credit_prefix = members.Text("creditPrefix");
  settings.sign_up_code = members.Text("signUpCode");
  settings.exchange_pause_hours = members.Count("exchangePauseHours");
  for (const QJsonValue entry : members.Take("accounts", QJsonValue::Array).toArray()) {
    settings.accounts.push_back(ReadAccount(Members(entry.toObject())));
  }
  members.RefuseTheRest();
  return settings;
}

// Needs the QCoreApplication to exist, since the path starts from the program's directory.
QString Settings::DefaultPath() { return QCoreApplication::applicationDirPath() + "/config/server.json"; }

}  // namespace server
