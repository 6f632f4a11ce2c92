/*
 * Gives C++ and QML one set of enumerations: Q_ENUM_NS exposes those that it names, `WhereIAm`
 * stays on the C++ side, and the closing using-declarations spare C++ callers the `Shared::`
 * prefix.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

// Shared enumerations, with their values as stored and sent.
namespace Shared {
Q_NAMESPACE
QML_ELEMENT

enum class HoldemType {
  Normal = 0,
  Omaha = 1,
  Baduki = 2,
  Suda = 3,
  Matgo = 4,
  Poker = 5,
  Baccarat = 6,
  Blackjack = 7,
  ShortDeck = 8,
  OrvatGame = 11,
  SelkGame = 12,
};
Q_ENUM_NS(HoldemType)

enum class ConnectWhere { GameServer, TestServer, LocalServer };
Q_ENUM_NS(ConnectWhere)

enum class WhereIAm { Lobby, Game };

enum class FoldOpenCard { MyCard_NoSelect, MyCard_Select };
Q_ENUM_NS(FoldOpenCard)

}  // namespace Shared

using Shared::ConnectWhere;
using Shared::FoldOpenCard;
using Shared::HoldemType;
using Shared::WhereIAm;
