/*
 * Looks up members in the flat list of values that the parser made, and converts what it finds for
 * the typed Read functions. The constructor parses once; after that the lookups only read,
 * stepping from value to value by `next`. Require turns a missing member into a ReadError, so the
 * code behind it works with a value that exists.
 */
#include "protocol/packet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "protocol/packet_parser.h"

namespace {

[[noreturn]] void Fail(std::string_view name, const char* reason) {
  throw ReadError("member \"" + std::string(name) + "\" " + reason);
}

}  // namespace

Packet::Packet(QString text) : source_(std::move(text)) {
  ParsedText parsed = ParseMessageText(source_);
  plain_ = std::move(parsed.plain);
  values_ = std::move(parsed.values);
  number_out_of_range_ = parsed.numberOutOfRange;
  if (const Value* id = Find("protocol")) {
    // Without a "protocol" member the id stays kNoId; a fraction is cut, so 1101.9 becomes 1101.
    id_ = Truncate(id->number);
  }
}

int Packet::Int(std::string_view name) const { return Truncate(Require(name).number); }

double Packet::Number(std::string_view name) const { return Require(name).number; }

QString Packet::Text(std::string_view name) const {
  const Value& value = Require(name);
  if (value.kind != Kind::kText) {
    return {};
  }
  // The offsets count from the start of plain_, not source_: an unescaped text lies behind the
  // source's characters.
  return QString(plain_.constData() + value.textBegin, value.textSize);
}

// Total where a plain cast would be undefined: NaN gives 0, 3e9 the largest int, -3e9 the
// smallest, and either infinity the smallest as well.
int Packet::Truncate(float number) {
  using Limits = std::numeric_limits<int>;
  constexpr float kLimit = 2147483648.0F;
  if (std::abs(number) < kLimit) {
    return static_cast<int>(number);
  }
  if (std::isnan(number)) {
    return 0;
  }
  return number < 0 || std::isinf(number) ? Limits::min() : Limits::max();
}

float Packet::NumberOf(std::string_view name, const Value& value, NumberRule rule) {
  if (rule == NumberRule::kOthersFail && value.kind != Kind::kNumber) {
    Fail(name, "is not a number");
  }
  // Under kOthersAreZero a text, a null and even `true` count as 0, because only number values
  // have `number` set.
  return value.number;
}

const Packet::Value* Packet::Find(std::string_view name) const {
  const auto* characters = reinterpret_cast<const char16_t*>(plain_.constData());
  // Index 0 is the message object itself. `next` jumps over children, so a name inside a nested
  // object is not found; with no values the loop does not start.
  for (std::size_t i = 1; i < values_.size(); i = values_[i].next) {
    const Value& value = values_[i];
    // Backwards, because names such as "card1" and "card2" differ at the end.
    if (value.nameSize == std::ssize(name) &&
        std::equal(name.rbegin(), name.rend(),
                   std::reverse_iterator(characters + value.nameBegin + value.nameSize))) {
      return &value;
    }
  }
  return nullptr;
}

const Packet::Value& Packet::Require(std::string_view name) const {
  const Value* value = Find(name);
  if (value == nullptr) {
    Fail(name, "is missing");
  }
  return *value;
}

void Packet::ReadNumbers(std::string_view name, std::span<float> numbers, NumberRule rule) const {
  const Value& list = Require(name);
  if (list.kind != Kind::kArray && list.kind != Kind::kObject) {
    Fail(name, "is not an array");
  }
  std::size_t count = 0;
  // The first child stands right after the list. With a list at index 2 holding two numbers, i
  // takes 3 and 4 and stops at list.next, 5. Places beyond the last entry keep what the caller put
  // there.
  for (auto i = &list - values_.data() + 1; i < list.next; i = values_[i].next) {
    if (count == numbers.size()) {
      Fail(name, "has too many entries");
    }
    numbers[count++] = NumberOf(name, values_[i], rule);
  }
}
