#pragma once

#include <QString>
#include <optional>

#include "platform/http.h"
#include "protocol/tournament_codes.h"

// Asks the web back end to take an account's fee and put it on a tournament's list.
Task<HttpReply> RequestRegistration(int seq, const QString& userID, const QString& userNick);

// What that page answered.
struct RegistrationReply {
  explicit RegistrationReply(const QString& text);

  bool Accepted() const { return outcome == Tourna::Registration::kAccepted; }
  // Tells the user why a refusal was given; does nothing for any other reply.
  void AlertRefusal() const;

  std::optional<Tourna::Registration> outcome;
  // The account's money after the fee. An acceptance stands without it, for the fee has been taken.
  std::optional<double> money;
};
