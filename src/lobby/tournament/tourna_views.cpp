/*
 * Writes a tournament's fields into the named elements of a list row or a detail card. FillRow and
 * FillCard share FillHeader, and the times of both go through DateText, which parses the text,
 * adds the caller's hours and formats the result for the language. Nothing is kept between calls,
 * so a changed record or language shows once the view is filled again.
 */
#include "lobby/tournament/tourna_views.h"

#include <QDateTime>
#include <QLocale>

#include "lobby/tournament/window_tourna_right.h"
#include "protocol/tournament_codes.h"
#include "shell/language/in_language.h"
#include "shell/language/multi_language_to_scene.h"
#include "shell/state/my_info.h"

namespace TournaViews {
namespace {

using TournaInfo = TournaRoomBoard::TournaInfo;

// 64 bits wide, so that the product with an int number of hours cannot overflow.
constexpr qint64 kSecondsPerHour = 3600;

bool IsKorean() { return WWWLocated::language == "kor"; }

// ISO 8601, or one of the forms that are usual in the United States.
QDateTime ParseTime(const QString& text) {
  // Runs of spaces shrink to one, which the patterns below rely on.
  const QString trimmed = text.simplified();
  // A time with a UTC offset is converted to local time; one without an offset is already taken as
  // local.
  if (const auto time = QDateTime::fromString(trimmed, Qt::ISODate); time.isValid())
    return time.toLocalTime();
  for (const QString day : {"M/d/yyyy", "yyyy-M-d", "yyyy/M/d", "MMM d, yyyy", "MMMM d, yyyy"}) {
    // The empty pattern comes last and accepts a date alone, which then means midnight. The C
    // locale keeps month names and AM/PM in English whatever the user's language is.
    for (const char* clock : {" h:mm:ss AP", " h:mm AP", " H:mm:ss", " H:mm", ""}) {
      if (const auto time = QLocale::c().toDateTime(trimmed, day + clock); time.isValid()) return time;
    }
  }
  return {};
}

QString SeqText(int seq) { return QString(IsKorean() ? "%1회차" : "NO.%1").arg(seq); }

// Empty for a game that the lobby does not know.
QString GameName(int game) { return QStringList{"Holdem", "Omaha", "6 Plus"}.value(game); }

QString BlindLine(const TournaInfo& info) {
  // Levels count from 1 but GetBlendLevel is called with an index from 0, so a level below 1 is
  // raised to keep the index from going negative.
  const int level = std::max(info.blindLevel, 1);
  const auto [smallBlind, ante] = WindowTournaRight::GetBlendLevel(level - 1);
  if (info.holemType == Tourna::kShortDeck)
    return QString("%1Lv %2 (%3)").arg(level).arg(smallBlind).arg(ante);
  // The big blind is derived as twice the small one: level 3 with a small blind of 100 and an ante
  // of 10 reads "3Lv 100 / 200 (10)".
  return QString("%1Lv %2 / %3 (%4)").arg(level).arg(smallBlind).arg(2 * smallBlind).arg(ante);
}

QString BreakText(int minutes) {
  if (minutes < 1) return InLanguage("없음", "байхгүй");
  return InLanguage("52분후 %1분휴식", "52мин дараа %1 завсарлана").arg(minutes);
}

void ShowStatus(const SceneObject& badge, const TournaInfo& info) {
  const auto show = [&badge](const char* text, const char* state) {
    badge.SetText(TranslateLabel(text));
    badge.Set("state", state);
  };
  // `done` is tested first, so a tournament that is both done and closed shows as over. A `closed`
  // other than 0 or 1 leaves the badge unchanged.
  if (info.done == 1) {
    show("게임종료", "over");
  } else if (info.closed == 1) {
    show("신청완료", "closed");
  } else if (info.closed == 0) {
    show("신청중", "open");
  }
}

void FillHeader(const SceneObject& view, const TournaInfo& info) {
  view["Header/Seq"].SetText(SeqText(info.seq));
  view["Header/Title"].SetText(info.title);
}

}  // namespace

void FillRow(const SceneObject& row, const TournaInfo& info, int addHour) {
  FillHeader(row, info);
  SetFact(row, "Header/GameStartTimeText", DateText(info.applyTime, addHour));
  // An unknown game leaves the row's text as it was, whereas FillCard writes the empty name.
  if (const QString game = GameName(info.holemType); !game.isEmpty()) row["Header/HoldemType"].SetText(game);
  ShowStatus(row["Header/GameStatus"], info);
}

void FillCard(const SceneObject& card, const TournaInfo& info, int addHour) {
  const bool paid = info.buyIn > 0;
  const QString freeWord = InLanguage("무료", "үнэгүй");
  FillHeader(card, info);
  // On the card this element tells paid from free; the game's name goes to GameType/1.
  card["Header/HoldemType"].SetText(paid ? InLanguage("유료", "төлбөртэй") : freeWord);
  card["GameType/1"].SetText(GameName(info.holemType));
  card["GameType/SitCounter"].SetText(SeatsText(info.sitCounter));

  SetFact(card, "Button/1/ApplyStartTimeText", DateText(info.applyTime, addHour));
  SetFact(card, "Button/1/ApplyFinishTimeText", DateText(info.finishTime, addHour));
  SetFact(card, "Button/1/GameStartTimeText", DateText(info.gameTime, addHour));
  SetFact(card, "Button/2/TotalCount", QString::number(info.applyCount));
  SetFact(card, "Button/2/BuyIn", paid ? MyInfo::GetMoneyString(info.buyIn) : freeWord);
  SetFact(card, "Button/2/StartChip", MyInfo::GetMoneyString(info.startChip));
  SetFact(card, "Button/2/LimitedUsers", QString::number(info.limitedUsers));
  SetFact(card, "Button/3/TotalReward", QString::number(info.totalReward));
  SetFact(card, "Button/3/Rate", QString::number(info.accountRate) + "%");
  SetFact(card, "Button/3/BlindLevel", BlindLine(info));
  SetFact(card, "Button/3/BreakTime", BreakText(info.breakTime));
}

void SetFact(const SceneObject& card, const QString& path, const QString& value) {
  card.Find(path).Child(0).SetText(value);
}

QString DateText(const QString& time, int addHour) {
  const QDateTime parsed = ParseTime(time);
  if (!parsed.isValid()) return time;
  // The hours are added before the date is taken, so 23:30 plus 2 hours also moves the day and
  // weekday on.
  const QDateTime shown = parsed.addSecs(addHour * kSecondsPerHour);
  const QLocale weekdays = IsKorean() ? QLocale(QLocale::Korean) : QLocale::c();
  QString clock = QLocale().toString(shown.time(), "AP hh:mm");
  // The default locale may write the Korean markers, so for other languages "오후 01:30" becomes "PM
  // 01:30".
  if (!IsKorean()) clock.replace("오전", "AM").replace("오후", "PM");
  return weekdays.toString(shown.date(), "M/d(ddd) ") + clock;
}

QString SeatsText(int seats) { return QString::number(seats) + InLanguage("인", "хүн"); }

}  // namespace TournaViews
