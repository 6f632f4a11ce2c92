#pragma once

#include <QList>
#include <QString>

// The tournaments that the web back end publishes, in its order.
class TournaRoomBoard {
 public:
  struct TournaInfo {
    // The buy-in with its surcharge, in the single precision in which it is agreed with the back end.
    double Fee() const;

    int seq = 0;
    // Applications open, applications close, play starts.
    QString applyTime;
    QString finishTime;
    QString gameTime;
    int startChip = 0;
    // Below 1 the tournament is free.
    int buyIn = 0;
    int applyCount = 0;
    int reward = 0;
    // The starting level, counted from 1.
    int blindLevel = 0;
    // Not 0: applying skips the check of the user's money.
    int free = 0;
    // The surcharge on the buy-in, in percent.
    int accountRate = 0;
    int done = 0;
    int blindTime = 0;
    // In minutes; below 1 there is no break.
    int breakTime = 0;
    int limitedUsers = 0;
    // A Tourna::Game.
    int holemType = 0;
    QString title;
    int closed = 0;
    int sitCounter = 0;
    // The fixed prizes by place, any number of them, each followed by a comma; and the sum of those that
    // Payout::FixedPrizes reads.
    QString manualReward;
    qint64 totalReward = 0;
  };

  // Reads a reply of the list page. One that is not a valid list leaves the board empty and gives false.
  [[nodiscard]] bool SetRoomData(const QString& data);

  int GetTournaCount() const { return static_cast<int>(list.size()); }
  // Null when there is no such record. A record lasts until the next SetRoomData.
  TournaInfo* GetTournaInfo(int index);
  TournaInfo* GetTournaInfoFromSeq(int seq);

  QList<TournaInfo> list;
};
