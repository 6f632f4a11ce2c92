#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

// A message lacks a member, or a member does not fit its field. The text names the member but
// never quotes a value, so it is safe to log.
class ReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a numeric field makes of a member that is not a number.
enum class NumberRule { kOthersAreZero, kOthersFail };

// A received message, parsed once and then read by any number of receivers. Every number in it is
// a 32-bit float. Any text at all may be given: one that is no message has the id kNoId.
class Packet {
 public:
  static constexpr int kNoId = 0;

  enum class Kind : std::uint8_t { kNull, kTruth, kNumber, kText, kArray, kObject };

  // One parsed value. Values are stored in the order of the text, children after their parent.
  struct Value {
    Kind kind = Kind::kNull;
    float number = 0;
    int next = 0;  // The index of the value that follows this one and all its children.
    int nameBegin = 0;
    int nameSize = 0;
    int textBegin = 0;
    int textSize = 0;
  };

  explicit Packet(QString text);

  [[nodiscard]] int Id() const { return id_; }
  [[nodiscard]] const QString& Source() const { return source_; }
  // True when the text was refused because a number in it does not fit a 32-bit float.
  [[nodiscard]] bool HasNumberOutOfRange() const { return number_out_of_range_; }

  // Single members, for messages without a record. Names are Latin; of two members of one name the
  // first counts. All but Has throw ReadError when the member is missing.
  [[nodiscard]] bool Has(std::string_view name) const { return Find(name) != nullptr; }
  [[nodiscard]] int Int(std::string_view name) const;
  [[nodiscard]] double Number(std::string_view name) const;
  // A null string when the member is not a text.
  [[nodiscard]] QString Text(std::string_view name) const;

  // Fills a record's field from the member `name`, or throws ReadError.
  template <class Field>
  requires std::is_arithmetic_v<Field>
  void Read(std::string_view name, Field& field, NumberRule rule) const {
    field = Convert<Field>(NumberOf(name, Require(name), rule));
  }
  // The number is not checked against the enumerators.
  template <class Code>
  requires std::is_enum_v<Code>
  void Read(std::string_view name, Code& field, NumberRule rule) const {
    field = static_cast<Code>(Truncate(NumberOf(name, Require(name), rule)));
  }
  void Read(std::string_view name, QString& field, NumberRule) const { field = Text(name); }
  template <class Entry, std::size_t N>
  void Read(std::string_view name, std::array<Entry, N>& field, NumberRule rule) const {
    std::array<float, N> numbers{};
    ReadNumbers(name, numbers, rule);
    for (std::size_t i = 0; i < N; ++i) {
      field[i] = Convert<Entry>(numbers[i]);
    }
  }

 private:
  // Integer fields keep the low bits of the 32-bit result.
  template <class Field>
  static Field Convert(float number) {
    if constexpr (std::is_integral_v<Field>) {
      return static_cast<Field>(Truncate(number));
    } else {
      return number;
    }
  }
  static int Truncate(float number);
  static float NumberOf(std::string_view name, const Value& value, NumberRule rule);

  [[nodiscard]] const Value* Find(std::string_view name) const;
  [[nodiscard]] const Value& Require(std::string_view name) const;
  void ReadNumbers(std::string_view name, std::span<float> numbers, NumberRule rule) const;

  QString source_;
  QString plain_;              // The source, followed by the unescaped form of its texts that have escapes.
  std::vector<Value> values_;  // Empty unless the text is an object.
  int id_ = kNoId;
  bool number_out_of_range_ = false;
};
