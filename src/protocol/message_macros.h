#pragma once

// A message set is a list of lines such as
//
//   MESSAGE(PT_GAME_CHAT_ROOM, 52, (short, slot) (QString, str))
//
// kept in a .def file. Fields stand in the order of the text. A field is (type, name), or
// (type, name, "key") when it travels under another name; a message may have none. Including the
// list with MESSAGE defined as one of the macros below gives, for each line:
//
//   MESSAGE_ID       the enumerator PT_GAME_CHAT_ROOM = 52
//   DECLARE_MESSAGE  struct S_PT_GAME_CHAT_ROOM { short slot; QString str; QString ToText() const; }
//                    S_PT_GAME_CHAT_ROOM READ_PT_GAME_CHAT_ROOM(const Packet&)    throws ReadError
//                    QString WRITE_PT_GAME_CHAT_ROOM(short slot, const QString& str)
//   DEFINE_MESSAGE   their bodies; needs packet_writer.h and a constant `kNumberRule` in scope
//
// messages.h and messages.cpp show the use.

#include <QString>
#include <array>
#include <cstdint>

#include "protocol/packet.h"

using Byte = std::uint8_t;
template <std::size_t N>
using Bytes = std::array<Byte, N>;
template <std::size_t N>
using Shorts = std::array<short, N>;
template <std::size_t N>
using Ints = std::array<int, N>;

// clang-format off
#define MESSAGE_ID(name, id, fields) name = id,

#define DECLARE_MESSAGE(name, id, fields)                   \
  struct S_##name {                                         \
    static constexpr int kId = id;                          \
    MESSAGE_FIELDS(MESSAGE_MEMBER_A fields)                 \
    [[nodiscard]] QString ToText() const;                   \
  };                                                        \
  [[nodiscard]] S_##name READ_##name(const Packet& packet); \
  [[nodiscard]] QString WRITE_##name(MESSAGE_LIST(MESSAGE_PARAMETER_A fields));

#define DEFINE_MESSAGE(name, id, fields)                              \
  QString S_##name::ToText() const {                                  \
    return WRITE_##name(MESSAGE_LIST(MESSAGE_ARGUMENT_A fields));     \
  }                                                                   \
  S_##name READ_##name([[maybe_unused]] const Packet& packet) {       \
    S_##name record;                                                  \
    MESSAGE_FIELDS(MESSAGE_READ_A fields)                             \
    return record;                                                    \
  }                                                                   \
  QString WRITE_##name(MESSAGE_LIST(MESSAGE_PARAMETER_A fields)) {    \
    return PacketWriter(id) MESSAGE_FIELDS(MESSAGE_WRITE_A fields).ToText(); \
  }

// The walk over a field list: each _A macro takes one field and leaves its _B twin to take the
// next. The twin left over at the end is turned into an empty _END macro.
#define MESSAGE_FIELDS(...) MESSAGE_CLOSE(__VA_ARGS__)
#define MESSAGE_CLOSE(...) __VA_ARGS__##_END
// The same for expansions that begin with a comma, of which the first is dropped.
#define MESSAGE_LIST(...) MESSAGE_REST(MESSAGE_CLOSE(__VA_ARGS__))
#define MESSAGE_REST(...) MESSAGE_DROP_FIRST(__VA_ARGS__)
#define MESSAGE_DROP_FIRST(first, ...) __VA_ARGS__
#define MESSAGE_KEY(name, ...) MESSAGE_FIRST(__VA_ARGS__ __VA_OPT__(,) #name)
#define MESSAGE_FIRST(first, ...) first

#define MESSAGE_MEMBER_A(type, name, ...) type name{}; MESSAGE_MEMBER_B
#define MESSAGE_MEMBER_B(type, name, ...) type name{}; MESSAGE_MEMBER_A
#define MESSAGE_MEMBER_A_END
#define MESSAGE_MEMBER_B_END

#define MESSAGE_PARAMETER_A(type, name, ...) , const type& name MESSAGE_PARAMETER_B
#define MESSAGE_PARAMETER_B(type, name, ...) , const type& name MESSAGE_PARAMETER_A
#define MESSAGE_PARAMETER_A_END
#define MESSAGE_PARAMETER_B_END

#define MESSAGE_ARGUMENT_A(type, name, ...) , name MESSAGE_ARGUMENT_B
#define MESSAGE_ARGUMENT_B(type, name, ...) , name MESSAGE_ARGUMENT_A
#define MESSAGE_ARGUMENT_A_END
#define MESSAGE_ARGUMENT_B_END

#define MESSAGE_READ(name, ...) packet.Read(MESSAGE_KEY(name, __VA_ARGS__), record.name, kNumberRule);
#define MESSAGE_READ_A(type, ...) MESSAGE_READ(__VA_ARGS__) MESSAGE_READ_B
#define MESSAGE_READ_B(type, ...) MESSAGE_READ(__VA_ARGS__) MESSAGE_READ_A
#define MESSAGE_READ_A_END
#define MESSAGE_READ_B_END

#define MESSAGE_WRITE(name, ...) .Add(MESSAGE_KEY(name, __VA_ARGS__), name)
#define MESSAGE_WRITE_A(type, ...) MESSAGE_WRITE(__VA_ARGS__) MESSAGE_WRITE_B
#define MESSAGE_WRITE_B(type, ...) MESSAGE_WRITE(__VA_ARGS__) MESSAGE_WRITE_A
#define MESSAGE_WRITE_A_END
#define MESSAGE_WRITE_B_END
// clang-format on
