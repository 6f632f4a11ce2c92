#pragma once

#include <QString>

#include "shell/state/enums.h"
#include "shell/state/env_info.h"
#include "shell/state/self_care.h"

// The signed-in user and the state of the run.
class MyInfo {
 public:
  static MyInfo* Instance();
  static inline EnvInfo envInfo;

  // The text of game money on every screen: "1,234,567", or in the public edition "123억4567만".
  static QString GetMoneyString(double money);
  // A store's price in won, in either edition: "₩ 110,000".
  static QString GetPriceString(double won);
  // A nickname as others see it: without what follows its first "_".
  static QString GetOutputNick(const QString& nick);
  // Spells a round number with a unit word: "300" and "만" give "3백만".
  static QString GetZeroCount(const QString& m, const QString& dan);

  QString userID;
  QString userNick;
  // The one last sent, until it is refused.
  QString password;
  QString ip;
  int avatar = 0;
  // 0 is a player; operators have 1 or more.
  int manager = 0;
  int nation = 0;
  int degree = 0;
  bool isMobile = false;
  QString startParm;
  // A secondary desktop window, which signs in without a login window.
  bool subWindow = false;
  // From the desktop command line.
  QString loginID;
  QString loginPass;
  // The credentials that the client was started or called with have been refused. No later load of the
  // start-up scene takes them again: it signs in with the password last sent, unless refused, or asks.
  bool startCredentialsRefused = false;
  // Never changes, so the socket threads may read it.
  int mainChanel = 0;
  int tournaChanel = 1;
  bool tournaMent = false;
  // The user watches a tournament room as an operator.
  bool tournaMgr = false;
  WhereIAm whereIam = WhereIAm::Lobby;
  QString roomName;
  SelfCare selfCare;
  // The id of the recorded Matgo game chosen for replay.
  QString debugMode;
};
