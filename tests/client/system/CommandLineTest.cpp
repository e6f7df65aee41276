/*
 * Checks how clsCommandLine turns what the program was started with into options. A single text
 * goes through setCommandLineValue, which starts an option at a "/" or "-" that opens the text or
 * follows a blank; a ready list goes through setArguments, which does not split its arguments
 * further. Both fill the same pieces, looked up by name, and set the same options. A further
 * reading replaces the pieces but leaves options set earlier, so each case starts with a new
 * object.
 */
#include <gtest/gtest.h>

#include "client/system/clsCommandLine.h"

namespace OrvikClient2 {
namespace {

// One text and the four options expected from it. The parser is new for each case, so false and ""
// also pin down the defaults.
struct ParseCase {
  const char* commandLine;
  bool autoConnect;
  const char* host;
  bool noConnectDialog;
  bool debugMode;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParseCase. Without it a failing case would be shown as the raw bytes of the struct.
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

// A value in a text is trimmed: "-d /a: host2 " gives "host2". It starts after the first colon,
// which keeps the port in "host1:2035". "/a" and "/a:" carry no host, so AutoConnect stays false.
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

// Has no field for AutoConnect, because each case names a host and the test expects true
// throughout.
struct ArgumentsCase {
  QStringList arguments;
  const char* host;
  bool noConnectDialog;
};

// Each argument is taken as the program received it: a folder named as the
// event manager names its events, or holding " /", quotes or Japanese, stays whole.
TEST(CommandLineTest, ArgumentsKeepEveryCharacterOfTheirValues) {
  // Read as one text, "-a:/data/Day 1 /Day 2" would break off at " /Day 2"; as an argument it is a
  // single value.
  const ArgumentsCase cases[] = {
      {{"/pgmd:server", "/a:/home/ann/Events/20270516 - Newcomer Sprint 2027"},
       "/home/ann/Events/20270516 - Newcomer Sprint 2027",
       false},
      {{"-a:/data/Day 1 /Day 2", "-n"}, "/data/Day 1 /Day 2", true},
      {{"/A:/data/\"Quoted\" -x", "/N"}, "/data/\"Quoted\" -x", true},
      {{"/a:/data/\u5927\u4f1a 2027", "/d"}, "/data/\u5927\u4f1a 2027", false},
      {{"/a:host1:2035"}, "host1:2035", false},
      // A value keeps even the blanks at its ends.
      {{"/a: host2 "}, " host2 ", false},
  };
  for (const ArgumentsCase& c : cases) {
    clsCommandLine commandLine;
    commandLine.setArguments(c.arguments);
    // Names the case in a failure message, since one test runs the whole table.
    const std::string name = c.arguments.join(u'|').toStdString();
    EXPECT_TRUE(commandLine.AutoConnect()) << name;
    EXPECT_EQ(commandLine.AutoConnectHost(), QString::fromUtf8(c.host)) << name;
    EXPECT_EQ(commandLine.NoConnectDialog(), c.noConnectDialog) << name;
  }
}

TEST(CommandLineTest, AnArgumentWithoutSlashOrDashIsAPieceOfItsOwn) {
  clsCommandLine commandLine;
  commandLine.setArguments({QStringLiteral("/a:"), QStringLiteral("localhost:2035"),
                            QStringLiteral("/p:secret word"), QStringLiteral("/x")});
  // The value of "/a:" is empty and the next argument is not joined to it, so there is no host to
  // connect to.
  EXPECT_FALSE(commandLine.AutoConnect());
  // This piece is cut at its colon like an option: the name is "localhost" and 2035 its value.
  EXPECT_TRUE(commandLine.IsExists(QStringLiteral("localhost")));
  EXPECT_EQ(commandLine.OptionValue(QStringLiteral("P")), QStringLiteral("secret word"));
  EXPECT_TRUE(commandLine.IsExists(QStringLiteral("x")));
  // A second reading replaces the pieces and keeps the options, as a text does.
  commandLine.setArguments({QStringLiteral("/n")});
  EXPECT_FALSE(commandLine.IsExists(QStringLiteral("p")));
  EXPECT_TRUE(commandLine.NoConnectDialog());
}

TEST(CommandLineTest, OptionsAreFoundByNameWithoutRegardToCase) {
  clsCommandLine commandLine;
  commandLine.setCommandLineValue(QStringLiteral("/A:host1 -N /p:first /P:second"));
  EXPECT_TRUE(commandLine.IsExists(QStringLiteral("n")));
  EXPECT_TRUE(commandLine.IsExists(QStringLiteral("N")));
  EXPECT_FALSE(commandLine.IsExists(QStringLiteral("x")));
  // A lookup by name returns the first of several pieces, unlike the host of "/a", where the last
  // value wins.
  EXPECT_EQ(commandLine.OptionValue(QStringLiteral("p")), QStringLiteral("first"));
  // An unknown name gives an empty text. QString() equals any empty string, so null and empty are
  // not told apart here.
  EXPECT_EQ(commandLine.OptionValue(QStringLiteral("x")), QString());
}

TEST(CommandLineTest, DashStartsAnOptionOnlyAfterABlank) {
  clsCommandLine commandLine;
  commandLine.setCommandLineValue(QStringLiteral("/p:a-b"));
  EXPECT_EQ(commandLine.OptionValue(QStringLiteral("p")), QStringLiteral("a-b"));
  EXPECT_FALSE(commandLine.IsExists(QStringLiteral("b")));

  // One blank makes the difference: "a-b" was a single value, while "a -b" is the value "a"
  // followed by the option "b".
  commandLine.setCommandLineValue(QStringLiteral("/p:a -b"));
  EXPECT_EQ(commandLine.OptionValue(QStringLiteral("p")), QStringLiteral("a"));
  EXPECT_TRUE(commandLine.IsExists(QStringLiteral("b")));
}

TEST(CommandLineTest, ASecondTextReplacesThePiecesButKeepsTheOptions) {
  clsCommandLine commandLine;
  commandLine.setCommandLineValue(QStringLiteral("/a:host1 /d /x:1"));
  commandLine.setCommandLineValue(QStringLiteral("/n"));
  // "x" sets no option of its own and is known just as a piece, so it goes with the first text,
  // while host and debug mode stay.
  EXPECT_FALSE(commandLine.IsExists(QStringLiteral("x")));
  EXPECT_TRUE(commandLine.AutoConnect());
  EXPECT_EQ(commandLine.AutoConnectHost(), QStringLiteral("host1"));
  EXPECT_TRUE(commandLine.DebugMode());
  EXPECT_TRUE(commandLine.NoConnectDialog());
}

}  // namespace
}  // namespace OrvikClient2
