#pragma once

#include <QStringList>
#include <array>
#include <functional>

// The record of one hand as the web back end gives it: sections that end with "#", most of them lists.
// Whatever is missing or malformed reads as empty.
class HandReport {
 public:
  static constexpr int kNoCard = -1;
  // Pre-flop, flop, turn and river.
  static constexpr int kStreets = 4;

  using HoleCards = std::array<int, 4>;

  struct Player {
    QString name;
    QString money;
    // Empty when the record names no cards; else two or four, with kNoCard for each that is not disclosed.
    QList<int> cards;
  };

  explicit HandReport(const QString& text = {});

  // The hand ended with everybody but its winner folded.
  bool AllDie() const;
  bool IsPlayerFold(const QString& name) const;
  QList<Player> Players() const;
  // The cards that the street added to the board.
  QList<int> DealerCards(int street) const;
  // Name, action, amount.
  QList<QStringList> Bets(int street) const;
  // Name, win mark, unused, amount, trace.
  QList<QStringList> Results() const;

  // The whole record for a RichLabel: its red suits coloured, and nothing else in it markup. Of the hole
  // cards it keeps only the records of the players for whom `showsCards` holds; the rest are blanked.
  QString MarkedText(const std::function<bool(const Player&)>& showsCards) const;

  // The numbers of the first four cards in a text such as "♠A♥10"; kNoCard for each that it lacks.
  static HoleCards ConvCard(const QString& text);

 private:
  QList<QStringList> Records(int section) const;

  QString text_;
  QStringList sections_;
};
