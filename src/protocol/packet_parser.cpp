/*
 * Walks the text once with the cursor `at_` and appends a value for each member or entry it meets.
 * ParseObject repeats ParseNext until the outermost container closes; nesting is kept in `open_`
 * and in the `next` of the open containers. Names and texts are stored as offsets into `plain`, to
 * which only those with escapes are added in unescaped form. A malformed member costs just that
 * member, but a wrong closing mark, an early end or trailing characters refuse the whole text.
 */
#include "protocol/packet_parser.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "protocol/text_form.h"

namespace {

using Kind = Packet::Kind;
using Value = Packet::Value;

constexpr int kNoParent = -1;
// Unescaping never lengthens a text, so `plain` grows to at most twice the source; half the int
// range keeps every offset and index an int.
constexpr qsizetype kLongestText = std::numeric_limits<int>::max() / 2;
constexpr qsizetype kUsualValueCount = 36;

bool IsSpace(char16_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsOpener(char16_t c) { return c == '{' || c == '['; }

bool IsCloser(char16_t c) { return c == '}' || c == ']'; }

bool EndsValue(char16_t c) { return c == ',' || IsCloser(c); }

class Parser {
 public:
  explicit Parser(const QString& text)
      : begin_(QStringView(text).utf16()), end_(begin_ + text.size()), at_(begin_) {
    // Shares the characters at first. Appending to `plain` later gives it a buffer of its own,
    // while `begin_` keeps pointing into `text`, which must therefore outlive the parser.
    result_.plain = text;
  }

  ParsedText Run() && {
    // One overflowing number empties the entire result; the flag stays set to tell why.
    if (end_ - begin_ > kLongestText || !ParseObject() || result_.numberOutOfRange) {
      result_.values.clear();
    }
    return std::move(result_);
  }

 private:
  bool ParseObject() {
    if (!SkipSpace() || *at_ != '{') {
      return false;
    }
    result_.values.reserve(kUsualValueCount);
    Open(result_.values.emplace_back());
    while (open_ != kNoParent) {
      if (!SkipSpace() || !ParseNext()) {
        return false;
      }
    }
    // Only white space may follow the outermost object.
    return !SkipSpace();
  }

  // Takes one comma, closing mark or member of the open container.
  bool ParseNext() {
    // Commas are not counted, so `[1,,2]` has two entries, whereas `{"a":,"b":1}` still has a
    // member "a", which is null.
    if (*at_ == ',') {
      ++at_;
      return true;
    }
    if (IsCloser(*at_)) {
      return Close();
    }
    Value& value = result_.values.emplace_back();
    if (in_object_ && !ParseName(value)) {
      // SkipValue stops before the comma or closing mark, which the next round takes.
      result_.values.pop_back();
      SkipValue();
    } else if (IsOpener(*at_)) {
      Open(value);
    } else {
      value.next = static_cast<int>(result_.values.size());
      ParseScalar(value);
    }
    return true;
  }

  // While a container is open its `next` holds its parent, which saves a stack.
  void Open(Value& container) {
    // The container must be the value appended last, since its index is taken from the size of the
    // list.
    in_object_ = *at_++ == '{';
    container.kind = in_object_ ? Kind::kObject : Kind::kArray;
    container.next = open_;
    open_ = static_cast<int>(result_.values.size()) - 1;
  }

  bool Close() {
    if (*at_++ != (in_object_ ? u'}' : u']')) {
      return false;
    }
    Value& container = result_.values[open_];
    // The parent has to be read before `next` gets its final meaning, the index after the last
    // child. An array at index 2 with two numbers closes with next = 5.
    open_ = container.next;
    container.next = static_cast<int>(result_.values.size());
    in_object_ = open_ != kNoParent && result_.values[open_].kind == Kind::kObject;
    return true;
  }

  // Takes `"name":` and stops at the value; false when that is not what stands here.
  bool ParseName(Value& value) {
    if (*at_ != '"') {
      return false;
    }
    const char16_t* first = at_ + 1;
    escaped_ = false;
    SkipQuoted();
    // Leaves out the closing quote. If there was none, the cursor is at the end and the check
    // below returns before `last` is used.
    const char16_t* last = at_ - 1;
    if (!SkipSpace() || *at_ != ':') {
      return false;
    }
    ++at_;
    Locate({first, last}, value.nameBegin, value.nameSize);
    return SkipSpace();
  }

  void ParseScalar(Value& value) {
    if (ParseSmallInteger(value)) {
      return;
    }
    const char16_t* first = at_;
    // SkipQuoted only ever sets the flag, so it is cleared before each text that Locate may be
    // asked about.
    escaped_ = false;
    SkipValue();
    const char16_t* last = at_;
    while (last > first && IsSpace(last[-1])) {
      --last;
    }
    const QStringView word(first, last);
    if (word.size() >= 2 && word.front() == u'"' && word.back() == u'"') {
      ParseQuoted(word.sliced(1, word.size() - 2), value);
    } else {
      ParseBare(word, value);
    }
  }

  // Nearly every value of a message is one of these.
  bool ParseSmallInteger(Value& value) {
    // Eighteen digits fit 64 bits. A longer number stops on a digit, and `1.5` or `1 ` on another
    // character that ends no value; all of these go the general way, with the cursor unmoved.
    constexpr int kMostDigits = 18;
    const bool negative = *at_ == '-';
    const char16_t* first = negative ? at_ + 1 : at_;
    const char16_t* digit = first;
    std::int64_t magnitude = 0;
    while (digit < end_ && *digit >= '0' && *digit <= '9' && digit - first < kMostDigits) {
      magnitude = magnitude * 10 + (*digit++ - '0');
    }
    if (digit == first || digit == end_ || !EndsValue(*digit)) {
      return false;
    }
    value.kind = Kind::kNumber;
    value.number = static_cast<float>(negative ? -magnitude : magnitude);
    at_ = digit;
    return true;
  }

  void ParseQuoted(QStringView content, Value& value) {
    // Compared before unescaping. An infinity spelled this way is deliberate content and does not
    // set numberOutOfRange, unlike a bare number that overflows.
    if (const auto number = TextForm::NonFiniteNumber(content)) {
      value.kind = Kind::kNumber;
      value.number = *number;
    } else {
      value.kind = Kind::kText;
      Locate(content, value.textBegin, value.textSize);
    }
  }

  void ParseBare(QStringView word, Value& value) {
    if (const auto number = TextForm::ParseNumber(word)) {
      value.kind = Kind::kNumber;
      value.number = *number;
      // A bare word becomes infinite only by overflow, as 1e39 does.
      result_.numberOutOfRange |= std::isinf(*number);
    } else if (word.compare(u"true", Qt::CaseInsensitive) == 0 ||
               word.compare(u"false", Qt::CaseInsensitive) == 0) {
      // Which of the two words it was is not kept.
      value.kind = Kind::kTruth;
    }
  }

  // Says where the plain form of `content`, the text last skipped, can be found.
  void Locate(QStringView content, int& begin, int& size) {
    if (escaped_) {
      begin = static_cast<int>(result_.plain.size());
      TextForm::AppendUnescaped(result_.plain, content);
      size = static_cast<int>(result_.plain.size()) - begin;
    } else {
      // The source's characters stand at the same offsets at the front of `plain`, so nothing
      // needs copying.
      begin = static_cast<int>(content.utf16() - begin_);
      size = static_cast<int>(content.size());
    }
  }

  // False at the end of the text.
  bool SkipSpace() {
    while (at_ < end_ && IsSpace(*at_)) {
      ++at_;
    }
    return at_ < end_;
  }

  void SkipQuoted() {
    const char16_t* at = at_ + 1;
    while (at < end_ && *at != '"') {
      // Steps over the backslash and its partner together, so that an escaped quote does not end
      // the text.
      if (*at == '\\' && at + 1 < end_) {
        escaped_ = true;
        ++at;
      }
      ++at;
    }
    at_ = at < end_ ? at + 1 : end_;
  }

  // Goes to the next comma or closing mark of the open container.
  void SkipValue() {
    int depth = 0;
    // Commas inside brackets do not count: in `x[1,2],` the stop is at the last comma. The two
    // kinds of brackets are not told apart here, and at depth 0 a closing mark ends the value, so
    // the depth never falls below zero.
    while (at_ < end_ && (depth > 0 || !EndsValue(*at_))) {
      if (*at_ == '"') {
        SkipQuoted();
        continue;
      }
      if (IsOpener(*at_)) {
        ++depth;
      } else if (IsCloser(*at_)) {
        --depth;
      }
      ++at_;
    }
  }

  const char16_t* const begin_;
  const char16_t* const end_;
  const char16_t* at_;
  int open_ = kNoParent;
  bool in_object_ = false;
  bool escaped_ = false;
  ParsedText result_;
};

}  // namespace

ParsedText ParseMessageText(const QString& text) { return Parser(text).Run(); }
