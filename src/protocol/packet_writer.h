#pragma once

#include <QString>
#include <array>
#include <type_traits>

// Builds the compact text of one message, members in the order given:
//   PacketWriter(1101).Add("roomnum", 3).Add("name", nick).ToText()
// Every number is rounded to a 32-bit float and keeps 7 significant digits.
class PacketWriter {
 public:
  explicit PacketWriter(int id);

  PacketWriter& Add(const char* name, const QString& text);

  template <class Number>
  requires std::is_arithmetic_v<Number> PacketWriter& Add(const char* name, Number number) {
    BeginMember(name);
    AppendNumber(static_cast<float>(number));
    return *this;
  }

  template <class Code>
  requires std::is_enum_v<Code> PacketWriter& Add(const char* name, Code code) {
    return Add(name, static_cast<int>(code));
  }

  template <class Number, std::size_t N>
  PacketWriter& Add(const char* name, const std::array<Number, N>& numbers) {
    BeginMember(name);
    text_ += u'[';
    for (std::size_t i = 0; i < N; ++i) {
      if (i > 0) {
        text_ += u',';
      }
      AppendNumber(static_cast<float>(numbers[i]));
    }
    text_ += u']';
    return *this;
  }

  [[nodiscard]] QString ToText() const;

 private:
  void BeginMember(const char* name);
  void AppendNumber(float number);

  QString text_;
};
