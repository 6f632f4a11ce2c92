// The programs' own command lines, with no display: the usage and a refusal come before anything starts.
#include <QProcess>

#include "support/scene_test.h"

namespace {

using testing::HasSubstr;

// One run of a program and what it must leave behind. The texts are parts to look for, not whole
// outputs, and an empty printed list checks nothing of the standard output.
struct Start {
  std::string name;
  QString program;
  QStringList arguments;
  int exitCode;
  // Parts of the standard output, and of the error output.
  std::vector<std::string> printed;
  std::string logged;
};
// PrintToStringParamName builds the test's name from this, so each name must be unique and made of
// letters and digits.
void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

class ProgramStart : public testing::TestWithParam<Start> {};

// Runs the real program to its end and compares its exit code and both outputs with the parameter.
// A usage request must end with 0 and a refused option with 2.
TEST_P(ProgramStart, PrintsTheUsageOrNamesTheFaultyOption) {
  const Start& start = GetParam();
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // A program that needed a display before it had read its options would then fail here even on a
  // desktop machine.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  process.setProcessEnvironment(environment);
  process.start(ProgramFolder() + "/" + start.program, start.arguments);
  // Gives the program an end of file on its standard input, so that it cannot sit waiting for text
  // from the test.
  process.closeWriteChannel();
  // The wait gives up after QProcess's default of 30 seconds, so a program that starts up and
  // keeps running fails here.
  ASSERT_TRUE(process.waitForFinished());
  // An exit code means nothing after a crash, so the way the program ended is checked first.
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), start.exitCode);
  const std::string output = process.readAllStandardOutput().toStdString();
  for (const std::string& part : start.printed) EXPECT_THAT(output, HasSubstr(part));
  EXPECT_THAT(process.readAllStandardError().toStdString(), HasSubstr(start.logged));
}

const QString kClient = "cardroom";
const QString kDriver = "cardroom-driver";
// The client's options and its desktop sign-in.
const std::vector<std::string> kClientUsage = {"usage: cardroom [OPTION...]", "--settings FILE",
                                               "--set Class.field=value", "--help", "ANY ID PASSWORD X Y"};

// ClientHelpAfterOptions shows that --help still gives the usage after another option and a plain
// word.
INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramStart,
    testing::Values(Start{"ClientHelp", kClient, {"--help"}, 0, kClientUsage, ""},
                    Start{"ClientHelpAfterOptions",
                          kClient,
                          {"--settings", "none.json", "any", "--help"},
                          0,
                          kClientUsage,
                          ""},
                    Start{"ClientUnknown", kClient, {"--home", "/tmp"}, 2, {}, "Unknown option --home"},
                    Start{"ClientNoValue", kClient, {"--settings"}, 2, {}, "--settings needs a value"},
                    Start{"DriverHelp",
                          kDriver,
                          {"--help"},
                          0,
                          {"usage: cardroom-driver", "--seed N", "--settings FILE"},
                          ""},
                    Start{"DriverUnknown", kDriver, {"--local", "--x"}, 2, {}, "Unknown option --x"}),
    testing::PrintToStringParamName());

}  // namespace
