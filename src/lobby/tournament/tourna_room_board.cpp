/*
 * Turns the JSON reply of the tournament list into records and finds them by position or by seq.
 * The reply holds a "total" and one object under each of the keys "0", "1" and so on, and two
 * tables pair member names with the fields they fill. SetRoomData collects the records aside and
 * moves them into the list after the last one has been read, so a reply is taken whole or not at
 * all.
 */
#include "lobby/tournament/tourna_room_board.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "lobby/tournament/payout_table.h"
#include "shell/web/parse.h"

namespace {

using TournaInfo = TournaRoomBoard::TournaInfo;

// Each of these members is required: if one is missing or is no integer, the record fails and the
// whole reply with it.
constexpr std::pair<const char*, int TournaInfo::*> kNumberMembers[] = {
    {"seq", &TournaInfo::seq},
    {"start_chip", &TournaInfo::startChip},
    {"buy_in", &TournaInfo::buyIn},
    {"apply_count", &TournaInfo::applyCount},
    {"reward", &TournaInfo::reward},
    {"blind_level", &TournaInfo::blindLevel},
    {"account_rate", &TournaInfo::accountRate},
    {"done", &TournaInfo::done},
    {"blindup_time", &TournaInfo::blindTime},
    {"break_time", &TournaInfo::breakTime},
    {"limited_users", &TournaInfo::limitedUsers},
    {"holdem_type", &TournaInfo::holemType},
    {"closed", &TournaInfo::closed},
    {"sit_counter", &TournaInfo::sitCounter},
};

constexpr std::pair<const char*, QString TournaInfo::*> kTextMembers[] = {
    {"apply_time", &TournaInfo::applyTime},       {"finish_time", &TournaInfo::finishTime},
    {"game_time", &TournaInfo::gameTime},         {"title", &TournaInfo::title},
    {"manual_reward", &TournaInfo::manualReward},
};

// A JSON integer, or a text that holds one.
std::optional<int> ToInt(const QJsonValue& value) {
  if (value.isString()) return ParseInt(value.toString());
  // toInt gives 0 for a fraction and for a missing member. The comparison catches 2.5, as 0
  // differs from it, and isDouble catches the missing member, where both sides are 0.
  const int number = value.toInt();
  return value.isDouble() && number == value.toDouble() ? std::optional(number) : std::nullopt;
}

std::optional<TournaInfo> ReadRecord(const QJsonObject& object) {
  TournaInfo info;
  for (const auto& [name, field] : kNumberMembers) {
    const std::optional<int> number = ToInt(object.value(name));
    if (!number) return std::nullopt;
    info.*field = *number;
  }
  for (const auto& [name, field] : kTextMembers) {
    if (!object.value(name).isString()) return std::nullopt;
    info.*field = object.value(name).toString();
  }
  for (const Payout::FixedPrize& place : Payout::FixedPrizes(info.manualReward))
    info.totalReward += place.prize;
  // The one optional member: missing or unreadable, it counts as 0.
  info.free = ToInt(object.value("free")).value_or(0);
  return info;
}

}  // namespace

double TournaInfo::Fee() const {
  const auto price = static_cast<float>(buyIn);
  // A buy-in of 1001 at 25 percent gives 250.25 + 1001 = 1251.25, which is cut to 1251.
  const float surcharge = static_cast<float>(accountRate) / 100 * price;
  return std::trunc(surcharge + price);
}

bool TournaRoomBoard::SetRoomData(const QString& data) {
  list.clear();
  const QJsonObject reply = QJsonDocument::fromJson(data.toUtf8()).object();
  const std::optional<int> total = ToInt(reply.value("total"));
  if (!total) return false;

  QList<TournaInfo> records;
  // A total of 0 is a valid empty list. A total beyond the records sent fails, because the missing
  // key reads as an empty object.
  for (int i = 0; i < *total; ++i) {
    const std::optional<TournaInfo> record = ReadRecord(reply.value(QString::number(i)).toObject());
    if (!record) return false;
    records.append(*record);
  }
  list = std::move(records);
  return true;
}

TournaInfo* TournaRoomBoard::GetTournaInfo(int index) {
  return index >= 0 && index < list.size() ? &list[index] : nullptr;
}

TournaInfo* TournaRoomBoard::GetTournaInfoFromSeq(int seq) {
  const auto found = std::ranges::find(list, seq, &TournaInfo::seq);
  return found == list.end() ? nullptr : &*found;
}
