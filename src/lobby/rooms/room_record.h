#pragma once

#include <QStringList>

#include "shell/web/parse.h"

// The fields of a room's record in the server's list.
namespace RoomField {

enum Field {
  kGameType,
  kSeats,
  kSmallBlind,
  kMinBuyIn,
  kMaxBuyIn,
  kAnte,
  // Only a mark that the room is locked: never shown, logged or compared.
  kPassword,
  kPlayers,
  // Hold'em: how many wait. Matgo: the players' money, joined by "_".
  kDetail,
  kLive,
  kSpeed,
  kTitle = 12,
  kTitleColor,
  kPoints,
};

inline bool AreIntegers(const QStringList& record, std::initializer_list<Field> fields) {
  return std::ranges::all_of(fields, [&](Field field) { return ParseInt(record.value(field)).has_value(); });
}

}  // namespace RoomField
