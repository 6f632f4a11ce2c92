/*
 * Checks how a list of known options sorts arguments into options with values, switches and plain
 * arguments. Parsing happens in the constructor, which throws a SettingsError for what it refuses;
 * the accessors then read the result.
 */
#include "platform/command_line.h"

#include <gmock/gmock.h>

#include "platform/settings.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The client's options and a switch, as the driver adds.
QList<Option> Known() { return Settings::Options() + QList<Option>{{"--local", {}, "a switch"}}; }

struct Refusal {
  QStringList arguments;
  std::string message;
};

TEST(CommandLine, RefusesAnUnknownOptionAndOneWithoutItsValueByName) {
  // The message is matched as a whole, so it must name the option without quoting the value behind
  // it, such as /tmp/home. Names are case-sensitive, hence the refusal of --Set.
  const Refusal refusals[] = {{{"--x"}, "Unknown option --x"},
                              {{"--home", "/tmp/home"}, "Unknown option --home"},
                              {{"--settings"}, "--settings needs a value"},
                              {{"--set", "a=b", "--set"}, "--set needs a value"},
                              {{"any", "--Set", "a=b"}, "Unknown option --Set"}};
  for (const auto& [arguments, message] : refusals) {
    EXPECT_THAT([&] { CommandLine(arguments, Known()); }, testing::ThrowsMessage<SettingsError>(message))
        << arguments.join(' ').toStdString();
  }
}

TEST(CommandLine, TakesEachOptionWithItsValueAndLeavesTheArgumentsInOrder) {
  // An option takes the next argument whatever it looks like, so the second --local is a value of
  // --set and the first one is the switch. A single dash, as in -120, starts no option. When an
  // option is repeated, Value gives the last one and Values keeps them in order.
  const CommandLine options({"any", "--settings", "a.json", "demo", "--set", "platform=phone", "--local",
                             "pw", "--set", "--local", "-120", "--settings", "b.json", "40"},
                            Known());
  EXPECT_THAT(options.Values("--settings"), ElementsAre("a.json", "b.json"));
  EXPECT_THAT(options.Values("--set"), ElementsAre("platform=phone", "--local"));
  EXPECT_EQ(options.Value("--settings"), "b.json");
  EXPECT_TRUE(options.Has("--local"));
  EXPECT_FALSE(options.HelpWanted());
  // The desktop's sign-in, a negative window position among them.
  EXPECT_THAT(options.Positional(), ElementsAre("any", "demo", "pw", "-120", "40"));
}

TEST(CommandLine, KnowsHelpWhereverItStandsAndNamesEveryOptionInTheUsage) {
  for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"--set", "a=b", "--help", "x"}}) {
    const CommandLine options(arguments, Known());
    EXPECT_TRUE(options.HelpWanted()) << arguments.join(' ').toStdString();
  }
  const CommandLine none({}, Known());
  EXPECT_FALSE(none.HelpWanted());
  EXPECT_THAT(none.Positional(), IsEmpty());
  EXPECT_EQ(none.Value("--settings"), std::nullopt);

  const QString usage = CommandLine::Usage("cardroom", Known(), "ID PASSWORD\n");
  // The space at the end of a part shows that the name, or the placeholder of its value, is
  // complete there.
  for (const char* part : {"usage: cardroom ", "--settings FILE ", "--set Class.field=value ", "--local ",
                           "--help ", "ID PASSWORD\n"})
    EXPECT_TRUE(usage.contains(part)) << part;
}

}  // namespace
