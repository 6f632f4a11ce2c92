#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "matgo/rules/floor.h"
#include "matgo/rules/user.h"

// The log of a table's games: a picture of all its cards after every move, and the text in which it is
// stored. moc cannot parse Korean enumerators and needs nothing from here.
#ifndef Q_MOC_RUN
namespace Matgo {

enum class FrameAction {
  카드나눠주기 = 1,
  패선택 = 2,
  선택패바닥치기 = 3,
  덱잡기 = 4,
  덱바닥치기 = 5,
  패먹기 = 6,
  상대피뺏기 = 7,
  상대피뺏기완료 = 8,
  바닥에서먹기 = 9,
  덱에서내패로 = 10,
  덱에서내패로완료 = 11,
  패합치기 = 12,
};

// The enumerator's name; the number of an action that has none.
QString NameOf(FrameAction action);

// One seat in a frame: its hand and its 광, 열끗, 띠 and 피 piles, as card lists.
struct FramePlayer {
  QString mypae;
  QString kEat;
  QString tEat;
  QString fEat;
  QString pEat;

  const QString& Pile(EatPae pae) const;
  bool operator==(const FramePlayer&) const = default;
};

struct FrameData {
  FrameAction action = FrameAction::카드나눠주기;
  // For each slot its index, a comma, its card list and "&".
  QString floor;
  // The card that has moved, if the action names one.
  QString pae;
  // By screen seat.
  std::array<FramePlayer, kSeats> framePlayer;

  bool operator==(const FrameData&) const = default;
};

using FloorCards = std::array<QList<int>, FLOORTOT>;

// The cards of a frame's floor text; nothing when it names a slot or a card that does not exist.
std::optional<FloorCards> ReadFloor(const QString& text);

// Frames joined by "^", each action@floor@pae@player@player, a player being mypae#kEat#tEat#fEat#pEat.
QString WriteFrames(const QList<FrameData>& frames);
// Nothing when any part of the text is damaged.
std::optional<QList<FrameData>> ReadFrames(const QString& text);

}  // namespace Matgo
#endif
