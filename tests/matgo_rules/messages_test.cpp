/*
 * Pins the exact text of messages sent to peers and checks that the readers refuse incomplete or
 * wrongly typed input. Texts are compared as a whole, so a renamed key or a changed order of
 * members fails.
 */
#include "matgo/messages/messages.h"

#include <gtest/gtest.h>

#include "protocol/messages.h"

namespace Matgo {
namespace {

TEST(Messages, KeepTheKeysAndOrderThatPeersExpect) {
  const std::pair<QString, const char*> cases[] = {
      {WRITE_PT_MATGO_GIVECARDS(1, "3,2", "0,1,", "8,"),
       R"({"protocol":20000,"first":1,"mission":"3,2","cards":"0,1,","floor":"8,"})"},
      {WRITE_PT_MATGO_EAT_PAE(1, EatFrom::Opponent, 4, EatPae::피, 41, 1),
       R"({"protocol":20010,"slot":1,"type":2,"floorindex":4,"eatpos":3,"cardnum":41,"last":1})"},
      {WRITE_PT_MATGO_SCORE_INFO(0, 7, 0, 1, 2, 3, 4, 5, 6),
       R"({"protocol":20014,"slot":0,"score":7,"mt":0,"mb":1,"pb":2,"kb":3,"buckCount":4,"shakeCount":5,)"
       R"("goCount":6})"},
      {WRITE_PT_STILL_ALIVE(), R"({"protocol":20028})"},
      {WRITE_PT_MATGO_CPU_GAME(0), R"({"protocol":20026,"float":0})"},
      {AsRoomMessage(PT_GAME_CHAT_ROOM, WRITE_PT_GAME_CHAT_ROOM(1, "a,b")),
       R"({"protocol":65,"slot":1,"str":"a,b"})"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Messages, AMissingOrNonNumericMemberFailsTheRead) {
  EXPECT_EQ(READ_PT_MATGO_CPU_GAME(Packet(WriteCpuGameOffer(true))), 1);
  // This message carries its number under "float", as shown above, which is not the member the
  // reader looks for, so it cannot be read back as an offer.
  EXPECT_THROW((void)READ_PT_MATGO_CPU_GAME(Packet(WRITE_PT_MATGO_CPU_GAME(0))), ReadError);
  EXPECT_THROW((void)READ_PT_MATGO_FLOOR_EVENT(Packet(R"({"floor":1,"type":"4"})")), ReadError);
  const QString dump = R"({"protocol":20029,"mypae1":"1,","mypae2":"","floor":"0,3,&","eat1":"","eat2":""})";
  EXPECT_EQ(READ_PT_MATGO_DEBUG_DATA(Packet(dump)).floors, "0,3,&");
  // The field is called floors but the key is "floor"; renaming the key must fail the read.
  EXPECT_THROW((void)READ_PT_MATGO_DEBUG_DATA(Packet(QString(dump).replace("floor", "floors"))), ReadError);

  // One comma at the end is accepted, but an empty entry between two numbers refuses the whole
  // list.
  EXPECT_EQ(ParseList("3,17,"), QList<int>({3, 17}));
  EXPECT_EQ(ParseList("3,17"), QList<int>({3, 17}));
  EXPECT_EQ(ParseList(""), QList<int>());
  EXPECT_EQ(ParseList("3,x,"), std::nullopt);
  EXPECT_EQ(ParseList("3,,4"), std::nullopt);
}

}  // namespace
}  // namespace Matgo
