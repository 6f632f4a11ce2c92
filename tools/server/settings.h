#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "server/accounts.h"

namespace server {

struct Settings {
  // Throws std::runtime_error, naming the key, for an unreadable file, an unknown key or a bad value.
  static Settings Load(const QString& path = DefaultPath());
  static QString DefaultPath();

  QString version = "1";
  QString notice;
  QString room_password;
  QString admin_code;     // asked of the charge read and of gifts
  QString credit_prefix;  // of the digest that comes with a purchase credit
  QString sign_up_code;   // the recommender code of the platform sign-in
  int exchange_pause_hours = 0;
  std::vector<Account> accounts;

  // No file sets these two: only a test that runs the server in its own process can.
  std::optional<quint32> seed;
  bool keep_requests = true;
};

}  // namespace server
