#include <gtest/gtest.h>

#include "client/system/clsCommandLine.h"

namespace OrvikClient2 {
namespace {

struct ParseCase {
  const char* commandLine;
  bool autoConnect;
  const char* host;
  bool noConnectDialog;
  bool debugMode;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.commandLine << '"'; }

class CommandLineParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParseTest, SetsTheOptionsOfTheText) {
  const ParseCase& c = GetParam();
  clsCommandLine commandLine;
  commandLine.setCommandLineValue(QString::fromUtf8(c.commandLine));
  EXPECT_EQ(commandLine.AutoConnect(), c.autoConnect);
  EXPECT_EQ(commandLine.AutoConnectHost(), QString::fromUtf8(c.host));
  EXPECT_EQ(commandLine.NoConnectDialog(), c.noConnectDialog);
  EXPECT_EQ(commandLine.DebugMode(), c.debugMode);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CommandLineParseTest,
    ::testing::Values(ParseCase{"/A:host1 -N", true, "host1", true, false},
                      ParseCase{"/a:host1:2035", true, "host1:2035", false, false},
                      ParseCase{"/a", false, "", false, false},
                      ParseCase{"/a:", false, "", false, false},
                      ParseCase{"-d /a: host2 ", true, "host2", false, true},
                      // The last "a" with a value wins; an empty one changes nothing.
                      ParseCase{"/a:h1 /a:h2 /a", true, "h2", false, false},
                      // A "-" inside a word is no option.
                      ParseCase{"/a:my-host", true, "my-host", false, false},
                      // A "/" inside a word is no option either: folders keep theirs.
                      ParseCase{"/a:/home/events/Day1 /n", true, "/home/events/Day1", true, false},
                      ParseCase{"", false, "", false, false}));

TEST(CommandLineTest, OptionsAreFoundByNameWithoutRegardToCase) {
  clsCommandLine commandLine;
  commandLine.setCommandLineValue(QStringLiteral("/A:host1 -N /p:first /P:second"));
  EXPECT_TRUE(commandLine.IsExists(QStringLiteral("n")));
  EXPECT_TRUE(commandLine.IsExists(QStringLiteral("N")));
  EXPECT_FALSE(commandLine.IsExists(QStringLiteral("x")));
  EXPECT_EQ(commandLine.OptionValue(QStringLiteral("p")), QStringLiteral("first"));
  EXPECT_EQ(commandLine.OptionValue(QStringLiteral("x")), QString());
}

TEST(CommandLineTest, DashStartsAnOptionOnlyAfterABlank) {
  clsCommandLine commandLine;
  commandLine.setCommandLineValue(QStringLiteral("/p:a-b"));
  EXPECT_EQ(commandLine.OptionValue(QStringLiteral("p")), QStringLiteral("a-b"));
  EXPECT_FALSE(commandLine.IsExists(QStringLiteral("b")));

  commandLine.setCommandLineValue(QStringLiteral("/p:a -b"));
  EXPECT_EQ(commandLine.OptionValue(QStringLiteral("p")), QStringLiteral("a"));
  EXPECT_TRUE(commandLine.IsExists(QStringLiteral("b")));
}

TEST(CommandLineTest, ASecondTextReplacesThePiecesButKeepsTheOptions) {
  clsCommandLine commandLine;
  commandLine.setCommandLineValue(QStringLiteral("/a:host1 /d /x:1"));
  commandLine.setCommandLineValue(QStringLiteral("/n"));
  EXPECT_FALSE(commandLine.IsExists(QStringLiteral("x")));
  EXPECT_TRUE(commandLine.AutoConnect());
  EXPECT_EQ(commandLine.AutoConnectHost(), QStringLiteral("host1"));
  EXPECT_TRUE(commandLine.DebugMode());
  EXPECT_TRUE(commandLine.NoConnectDialog());
}

}  // namespace
}  // namespace OrvikClient2
