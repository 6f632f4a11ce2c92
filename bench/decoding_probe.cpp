// Parsing and reading one hand's table messages, against QJsonDocument filling the same records.
// Both sides start from UTF-8 bytes.
// It means something only in the optimised build, as Qt itself is always optimised.

#include <benchmark/benchmark.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>

#include "probes.h"
#include "protocol/messages.h"

namespace {

constexpr short kSeats = 9;
constexpr short kStreets = 4;

// Nine players who all see the showdown.
QByteArrayList OneHand() {
  // Five texts open the hand. The streets then add 4 × (4 + 3 × 9) = 124 and the close adds 9 + 2
  // = 11, so a hand is 140 frames.
  QStringList texts = {
      WRITE_PT_GAME_RESET(0), WRITE_PT_HM_SIT_PLAYER_INFO(QString("0,김철수,250000,1,3@").repeated(kSeats)),
      WRITE_PT_HM_START_BLIND("김철수", 1, 0, 500), WRITE_PT_HM_START_BLIND("이영희", 2, 1, 1000),
      WRITE_PT_HM_CARD_GIVE(3, "0", {0, 1, 2, 3, 4, 5, 6, 7, 8}, {-1, -1, 38, -1, -1, -1, -1, -1, -1},
                            {-1, -1, 12, -1, -1, -1, -1, -1, -1}, {0, 500, 1000}, 1500,
                            {-1, -1, -1, -1, -1})};
  for (short street = 0; street < kStreets; ++street) {
    texts << WRITE_PT_HM_EVENT_CARD_RESULT(street, 17, 30, 44) << WRITE_PT_BA_CARD_TRACE(2, "원페어")
          << WRITE_PT_HM_RACEMENU_ACTIVE_RESULT(2, street, 0, 1, 1000, 2000, 4000, 13500, 12'500'000, 0, 0, 1,
                                                0)
          << WRITE_PT_HM_POT_MONEY(18000.0 * (street + 1));
    for (short seat = 0; seat < kSeats; ++seat) {
      texts << WRITE_PT_HM_SEQUENCE(seat, 0) << WRITE_PT_HM_RACEMENU_RESULT_DONE(seat, 2, 0, 2000, 2000)
            << WRITE_PT_HM_PLAYER_MONEY(seat, 248000 - 2000 * street);
    }
  }
  for (short seat = 0; seat < kSeats; ++seat) {
    texts << WRITE_PT_HM_GAME_PLAYER_RESULT(seat, 242000, 0, 0, 72000, "투페어", 0, 0, 0,
                                            {38, 12, 17, 30, 44}, {38, 12, -1, -1, -1}, "2");
  }
  texts << WRITE_PT_HM_GAME_WINNER(2, -1, -1)
        << WRITE_PT_HM_PLAYER_EAT_CHIP(1, 2, 72000, -1, 0, -1, 0, -1, 0, -1, 0);

  // Encoding happens here, outside the timed part.
  QByteArrayList frames;
  for (const QString& text : texts) frames << text.toUtf8();
  return frames;
}

// Stands in for Packet, so that the catalogue's own field lists fill the records on both sides.
class JsonPacket {
 public:
  // Parsing is done in the constructor, so it counts towards the time. A frame that is no JSON
  // object gives an empty one, and every field then reads as empty or zero.
  explicit JsonPacket(const QByteArray& frame) : object_(QJsonDocument::fromJson(frame).object()) {}

  [[nodiscard]] int Id() const { return object_[QLatin1String("protocol")].toInt(); }

  template <class Field>
  void Read(const char* name, Field& field, NumberRule) const {
    Fill(object_[QLatin1String(name)], field);
  }

 private:
  static void Fill(const QJsonValue& value, QString& field) { field = value.toString(); }

  // Takes whatever is neither a text nor an array. All numbers pass through double, which holds
  // whole numbers exactly up to 2^53, far above the 12,500,000 in the sample hand.
  template <class Number>
  static void Fill(const QJsonValue& value, Number& field) {
    field = static_cast<Number>(value.toDouble());
  }

  template <class Entry, std::size_t N>
  static void Fill(const QJsonValue& value, std::array<Entry, N>& field) {
    const QJsonArray entries = value.toArray();
    // The record's length decides, not the message's. Past the end at() gives an undefined value,
    // so a short array leaves zeros or empty texts in the rest, and surplus entries are ignored.
    for (std::size_t i = 0; i < N; ++i) Fill(entries.at(static_cast<qsizetype>(i)), field[i]);
  }

  QJsonObject object_;
};

constexpr NumberRule kNumberRule = NumberRule::kOthersAreZero;

void ReadWithQJson(const QByteArray& frame) {
  const JsonPacket packet(frame);
  switch (packet.Id()) {
// Including the catalogue turns each of its entries into one case that declares the record, fills
// it from `packet` and ends. DoNotOptimize is needed because nobody reads the record, and the
// compiler could otherwise drop the work being timed. An id outside the catalogue reads nothing.
#define MESSAGE(name, id, fields)         \
  case name: {                            \
    S_##name record;                      \
    MESSAGE_FIELDS(MESSAGE_READ_A fields) \
    benchmark::DoNotOptimize(record);     \
    break;                                \
  }
#include "protocol/game_block.def"
#undef MESSAGE
  }
}

void ReadWithPacket(const QByteArray& frame) {
  // Packet takes a QString, so the conversion from UTF-8 is part of this side's time.
  const Packet packet(QString::fromUtf8(frame));
  switch (packet.Id()) {
#define MESSAGE(name, id, fields)                  \
  case name:                                       \
    benchmark::DoNotOptimize(READ_##name(packet)); \
    break;
#include "protocol/game_block.def"
#undef MESSAGE
  }
}

// Times the whole hand at once, as a single message is too short to time well. The result is
// seconds per hand, not per message.
double SecondsToRead(const QByteArrayList& frames, void (*read)(const QByteArray&)) {
  const auto start = std::chrono::steady_clock::now();
  for (const QByteArray& frame : frames) read(frame);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// The two sides take turns and each is judged by its best round, so that a busy machine does not
// tilt the ratio.
QJsonObject Probe::Decoding() {
  constexpr int kRounds = 1000;
  const QByteArrayList frames = OneHand();
  // Starting from the largest double lets the first round replace both values.
  double ours = std::numeric_limits<double>::max();
  double theirs = ours;
  for (int round = 0; round < kRounds; ++round) {
    ours = std::min(ours, SecondsToRead(frames, ReadWithPacket));
    theirs = std::min(theirs, SecondsToRead(frames, ReadWithQJson));
  }
  return {{"packet", ours}, {"qjson", theirs}};
}
