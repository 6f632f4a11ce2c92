#pragma once

#include "platform/component.h"

// The way to the casino games of outside providers, which run in the system browser. Its routines show their
// own failures in the alert box.
class CasinoGateway {
 public:
  enum class Account { Ready, NotReady, Unreachable };

  // The first provider's game differs between the two screens that offer it.
  explicit CasinoGateway(QString evolGame) : evolGame_(std::move(evolGame)) {}

  // Checks that the user has a casino account, and has one made if not.
  static Task<Account> PrepareAccount();
  // Opens the start link of the provider's game. An unknown name does nothing.
  Routine IJoinGame(QString gamename) const;
  // Asks for the user's money on return from another application, since a game may have changed it.
  void NoteFocus(bool focused);

 private:
  QString evolGame_;
  bool away_ = false;
};
