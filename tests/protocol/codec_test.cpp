/*
 * Pins down the text form of messages: how records and numbers are written, and how much disorder
 * reading puts up with. WithValue places raw text, well-formed or not, under the member v of
 * message 1, and the reading tests look at what comes back. The catalogue tests join both
 * directions by reading a written record and writing it again.
 */
#include <cmath>
#include <limits>

#include "protocol/messages.h"
#include "protocol/packet_writer.h"

namespace {

using testing::ElementsAre;

Packet WithValue(const QString& value) { return Packet(R"({"protocol":1,"v":)" + value + "}"); }

TEST(Writing, MembersStandCompactlyInRecordOrder) {
  EXPECT_EQ(WRITE_PT_USER_LOGIN_REQ("abc", "0^False", {}, 0, ""),
            R"({"protocol":7,"user_id":"abc","user_nick":"0^False","user_pass":"","flag":0,"user_ip":""})");
  const S_PT_REQ_ROOM_JOIN join{.roomindex = 12, .roomdiv = 3, .enter_money = 12'345'678};
  EXPECT_EQ(
      join.ToText(),
      R"({"protocol":20,"gametype":0,"roomindex":12,"roomdiv":3,"pass":"","enter_money":1.234568E+07})");
  // Two of the nine values are given, and the rest are written as 0.
  EXPECT_EQ(WRITE_PT_HM_RECONNECT_BETTING_TYPE({1, -2}),
            R"({"protocol":247,"bettype":[1,-2,0,0,0,0,0,0,0]})");
}

TEST(Writing, NumbersKeepSevenDigitsOfTheirFloat) {
  // Values pass through a float first: 99,999,999 becomes 100,000,000 and is written as 1E+08. Up
  // to seven whole digits stand plainly and larger numbers take an exponent. JSON has no number
  // for infinities and NaN, so they go out as quoted words.
  const std::pair<double, QString> cases[] = {
      {-0.0, "0"},
      {9'999'999, "9999999"},
      {10'000'000, "1E+07"},
      {-15'000'000, "-1.5E+07"},
      {12'345'665, "1.234567E+07"},  // A tie goes up, not to the even digit.
      {1'234'566.5, "1234567"},
      {1'000'000.25, "1000000"},
      {99'999'999, "1E+08"},
      {123'456'789, "1.234568E+08"},
      {-0.75, "-0.75"},
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
      {HUGE_VAL, R"("INFINITY")"},
      {-HUGE_VAL, R"("NEGINFINITY")"},
      {std::nan(""), R"("NaN")"},
  };
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(PacketWriter(1).Add("v", number).ToText(), WithValue(text).Source());
  }
}

TEST(Writing, TextsAreEscapedAndComeBackUnchanged) {
  const QString chat = "안녕 \"a\",\\/}\n\r\t\b\f\x01 😀";
  const QString text = WRITE_PT_GAME_CHAT_ROOM(2, chat);
  EXPECT_EQ(text, R"({"protocol":52,"slot":2,"str":"안녕 \"a\",\\/}\n\r\t\b\f\u0001 😀"})");
  EXPECT_EQ(READ_PT_GAME_CHAT_ROOM(Packet(text)).str, chat);
}

TEST(Reading, IntegersComeThroughAFloat) {
  // A float holds whole numbers exactly up to 2^24, so 16,777,217 loses its last unit. Fractions
  // are cut toward zero and finite values beyond an int are clamped, but both infinity words give
  // INT_MIN. The other entries that are not numbers read as 0.
  const std::pair<QString, int> cases[] = {
      {"16777217", 16'777'216},
      {"123456789", 123'456'792},
      {"-2.9", -2},
      {" +1.5E+07 ", 15'000'000},
      {"3000000000", INT_MAX},
      {"-30000000000000000000000", INT_MIN},
      {"1e-99", 0},
      {R"("INFINITY")", INT_MIN},
      {R"("NEGINFINITY")", INT_MIN},
      {R"("NaN")", 0},
      {R"("8")", 0},
      {"TRUE", 0},
      {"inf", 0},
      {"1e", 0},
      {"--1", 0},
      {"0x10", 0},
      {"[7]", 0},
      {"", 0},
  };
  for (const auto& [text, number] : cases) {
    EXPECT_EQ(WithValue(text).Int("v"), number) << text.toStdString();
  }
  EXPECT_EQ(WithValue("0.1").Number("v"), double{0.1F});
}

TEST(Reading, NarrowFieldsKeepTheLowBits) {
  // In 16 signed bits 40000 becomes 40000 - 65536 = -25536. In the unsigned bytes below, 300
  // becomes 300 - 256 = 44.
  EXPECT_EQ(READ_PT_HEART_BEAT(Packet(R"({"flag":40000})")).flag, -25'536);
  const auto rooms =
      READ_PT_ROOM_INFO_ANS3(Packet(R"({"roomdiv":[300,-1],"user_count":[],"min":[],"max":[],"permit":[]})"));
  EXPECT_EQ(rooms.roomdiv[0], 44);
  EXPECT_EQ(rooms.roomdiv[1], 255);
}

TEST(Reading, TextsLoseOnlyKnownEscapes) {
  EXPECT_EQ(WithValue(R"("\uD55C\/\q\u12\\")").Text("v"), R"(한/\q\u12\)");
  EXPECT_EQ(WithValue(R"("say "hi" now")").Text("v"), R"(say "hi" now)");
  EXPECT_FALSE(WithValue(R"("")").Text("v").isNull());
  EXPECT_TRUE(WithValue("5").Text("v").isNull());
}

TEST(Reading, FindsTheFirstMemberOfTheExactNameAtTheTopLevel) {
  const Packet packet(
      " \r\n{ \"x\" : {\"v\":1,\"y\":[\"]\"]} ,, \"V\":2, junk, \"\\u0076\" :\t3 ,\"v\":4, } ");
  EXPECT_EQ(packet.Int("v"), 3);
  EXPECT_FALSE(packet.Has("y"));
  // The packet has no flag, and a record does not accept the lack of a field.
  EXPECT_THROW(std::ignore = READ_PT_HEART_BEAT(packet), ReadError);
}

TEST(Reading, ArraysMayBeShortButNotLong) {
  const auto read = [](const QString& value) {
    Shorts<3> field{};
    WithValue(value).Read("v", field, NumberRule::kOthersAreZero);
    return field;
  };
  EXPECT_THAT(read("[1,,2]"), ElementsAre(1, 2, 0));
  // An object is read as the list of its members' values; the nested array counts as 0 but keeps
  // its place.
  EXPECT_THAT(read(R"({"a":4,"b":[9,9],"c":6})"), ElementsAre(4, 0, 6));
  EXPECT_THROW(read("[1,2,3,4]"), ReadError);
  EXPECT_THROW(read("1"), ReadError);
}

TEST(Reading, WhatIsNoMessageHasNoId) {
  const QString deep = QString(100'000, u'[') + QString(100'000, u']');
  for (const QString& text :
       QStringList{"", "8", "[8]", "{}", R"({"protocol":"8"})", R"({"protocol":8)", R"({"protocol":8,"a":"\)",
                   R"({"protocol":8]})", R"({"protocol":8}})", deep}) {
    EXPECT_EQ(Packet(text).Id(), Packet::kNoId) << text.left(40).toStdString();
  }
  // Depth alone is no obstacle: as the value of v the same text leaves the id readable.
  EXPECT_EQ(WithValue(deep).Id(), 1);
}

TEST(Reading, ANumberBeyondAFloatRefusesTheWholeText) {
  // The largest float is about 3.4e38. One number beyond it, even a nested one, costs the whole
  // packet its id.
  for (const QString& value : QStringList{"3.5e38", "[[-1e999]]", QString(4'000'000, u'9')}) {
    const Packet packet = WithValue(value);
    EXPECT_EQ(packet.Id(), Packet::kNoId);
    EXPECT_TRUE(packet.HasNumberOutOfRange());
  }
}

TEST(Catalogue, EveryRecordReadsWhatItWrites) {
  const QStringList texts = {
#define MESSAGE(name, id, fields) S_##name().ToText(),
#include "protocol/catalogue.def"
#undef MESSAGE
  };
  EXPECT_EQ(texts.size(), 206);
  for (const QString& text : texts) {
    EXPECT_EQ(Recode(Packet(text)), text);
  }
  for (const int id : {0, 88, 212, 231, 234, 255, 1055}) {
    EXPECT_THROW(std::ignore = Recode(Packet(PacketWriter(id).ToText())), ReadError) << id;
  }
}

namespace OtherSet {
// This rule holds for the messages declared in this namespace: a quoted "2" throws here, where
// kOthersAreZero would read 0.
constexpr NumberRule kNumberRule = NumberRule::kOthersFail;
DECLARE_MESSAGE(PT_SCORE, 20014, (int, slot)(int, 피박, "pb"))
DEFINE_MESSAGE(PT_SCORE, 20014, (int, slot)(int, 피박, "pb"))
DECLARE_MESSAGE(PT_ALIVE, 20028, )
DEFINE_MESSAGE(PT_ALIVE, 20028, )

TEST(Catalogue, AnotherSetMayRenameFieldsAndInsistOnNumbers) {
  const QString text = R"({"protocol":20014,"slot":1,"pb":2})";
  EXPECT_EQ(READ_PT_SCORE(Packet(text)).ToText(), text);
  // Reading does not compare the id: the text of PT_SCORE is accepted as PT_ALIVE, which then
  // writes its own.
  EXPECT_EQ(READ_PT_ALIVE(Packet(text)).ToText(), R"({"protocol":20028})");
  EXPECT_THROW(std::ignore = READ_PT_SCORE(Packet(R"({"slot":1,"pb":"2"})")), ReadError);
}
}  // namespace OtherSet

}  // namespace
