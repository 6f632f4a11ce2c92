/*
 * Stores frames as one text and reads them back. Writing only joins the fields; reading splits
 * from the outside in, from ReadFrames through ReadFrame to ReadPlayer and ReadFloor. Each of
 * these returns nothing on damage, so one bad frame rejects the whole log. Card lists are checked
 * on reading but kept as text, and are parsed again when they are drawn.
 */
#include "matgo/replay/frame_log.h"

#include "matgo/messages/card_list.h"
#include "matgo/table/table_kit.h"
#include "shell/web/parse.h"

namespace Matgo {
namespace {

enum FrameField { kAction, kFloor, kPae, kFirstPlayer, kFrameFields = kFirstPlayer + kSeats };
constexpr int kPlayerFields = 5;

bool AreCards(const QList<int>& numbers) {
  return numbers.size() <= kCardNumbers && std::ranges::all_of(numbers, IsCardNumber);
}

bool IsCardList(const QString& text) {
  const std::optional<QList<int>> numbers = ParseList(text);
  return numbers && AreCards(*numbers);
}

QString WritePlayer(const FramePlayer& player) {
  return QStringList{player.mypae, player.kEat, player.tEat, player.fEat, player.pEat}.join('#');
}

std::optional<FramePlayer> ReadPlayer(const QString& text) {
  // Lists after the fifth are ignored; fewer than five fail. The order must match WritePlayer.
  const QStringList lists = text.split('#').mid(0, kPlayerFields);
  if (lists.size() < kPlayerFields || !std::ranges::all_of(lists, IsCardList)) return std::nullopt;
  return FramePlayer{lists[0], lists[1], lists[2], lists[3], lists[4]};
}

std::optional<FrameData> ReadFrame(const QString& text) {
  const QStringList fields = text.split('@');
  if (fields.size() < kFrameFields) return std::nullopt;
  const std::optional<int> action = ParseInt(fields[kAction]);
  const std::optional<FramePlayer> own = ReadPlayer(fields[kFirstPlayer]);
  const std::optional<FramePlayer> opponent = ReadPlayer(fields[kFirstPlayer + 1]);
  // ReadFloor serves only as a check here; the frame keeps the text.
  if (!action || !own || !opponent || !ReadFloor(fields[kFloor])) return std::nullopt;
  return FrameData{static_cast<FrameAction>(*action), fields[kFloor], fields[kPae], {*own, *opponent}};
}

}  // namespace

QString NameOf(FrameAction action) {
  static const QStringList kNames = {"카드나눠주기", "패선택",       "선택패바닥치기",   "덱잡기",
                                     "덱바닥치기",   "패먹기",       "상대피뺏기",       "상대피뺏기완료",
                                     "바닥에서먹기", "덱에서내패로", "덱에서내패로완료", "패합치기"};
  const int number = static_cast<int>(action);
  // Actions count from 1 and the names from 0. A number outside the names, such as 13, is shown as
  // "13".
  return kNames.value(qsizetype{number} - 1, QString::number(number));
}

const QString& FramePlayer::Pile(EatPae pae) const {
  // The order must follow the numbers of EatPae, where 광 is 0.
  return *std::array{&kEat, &tEat, &fEat, &pEat}.at(static_cast<size_t>(pae));
}

std::optional<FloorCards> ReadFloor(const QString& text) {
  FloorCards floor;
  for (const QString& part : text.split('&')) {
    // The "&" after the last slot leaves an empty part, and reading ends there.
    if (!part.contains(',')) break;
    const QList<int> numbers = ParseList(part).value_or(QList<int>());
    // "4,3,17," is slot 4 with the cards 3 and 17; "4," is slot 4 with none. A part that cannot be
    // parsed arrives as an empty list and fails.
    if (numbers.isEmpty() || !IsFloorSlot(numbers.first()) || !AreCards(numbers.sliced(1)))
      return std::nullopt;
    floor.at(numbers.first()) = numbers.sliced(1);
  }
  return floor;
}

QString WriteFrames(const QList<FrameData>& frames) {
  QStringList texts;
  for (const FrameData& frame : frames) {
    const QStringList fields = {QString::number(static_cast<int>(frame.action)), frame.floor, frame.pae,
                                WritePlayer(frame.framePlayer[0]), WritePlayer(frame.framePlayer[1])};
    texts.append(fields.join('@'));
  }
  return texts.join('^');
}

std::optional<QList<FrameData>> ReadFrames(const QString& text) {
  QList<FrameData> frames;
  // Empty text still splits into one empty part, so it gives nothing rather than an empty list.
  for (const QString& part : text.split('^')) {
    const std::optional<FrameData> frame = ReadFrame(part);
    if (!frame) return std::nullopt;
    frames.append(*frame);
  }
  return frames;
}

}  // namespace Matgo
