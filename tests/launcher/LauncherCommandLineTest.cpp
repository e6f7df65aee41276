/*
 * Checks, mostly through tables of cases, how the launcher reads its own command line and how it
 * builds those of the programs it starts. Parsing takes the mode switch out of the pieces, picks a
 * window from it and leaves the rest as program arguments. The builders go the other way and put a
 * program path and an argument list together from an entry and the launcher's state. No program is
 * started; results are only compared.
 */
#include <gtest/gtest.h>

#include "launcher/LauncherCommandLine.h"
#include "launcher/ProgramCommandLines.h"

namespace OrvikMenu2 {
namespace {

// Mode keeps the upper-cased text even when no window goes by it, while WindowMode falls back to
// the menu: /pgmd:nosuchmode gives NOSUCHMODE and Menu. For "/a:localhost", "/pgmd:main", "/d" the
// switch is lifted out of the middle and the rest becomes "/a:localhost /d".
TEST(LauncherCommandLineTest, TheModeSwitchChoosesTheWindow) {
  const struct {
    QStringList pieces;
    const char* mode;
    LauncherMode window;
    const char* programArguments;
  } cases[] = {
      {{}, "", LauncherMode::Menu, ""},
      {{"/pgmd:server"}, "SERVER", LauncherMode::Server, ""},
      {{"-pgmd:Server"}, "SERVER", LauncherMode::Server, ""},
      // The prefix is case-sensitive: in capitals it is no switch at all.
      {{"/PGMD:server"}, "", LauncherMode::Menu, "/PGMD:server"},
      // The last switch counts.
      {{"/pgmd:main", "/pgmd:config"}, "CONFIG", LauncherMode::Config, ""},
      {{"/pgmd:menu"}, "MENU", LauncherMode::Menu, ""},
      {{"/pgmd:othermenu"}, "OTHERMENU", LauncherMode::OtherMenu, ""},
      {{"/pgmd:nosuchmode"}, "NOSUCHMODE", LauncherMode::Menu, ""},
      {{"/pgmd:exporttimer"}, "EXPORTTIMER", LauncherMode::ExportTimer, ""},
      {{"/pgmd:import"}, "IMPORT", LauncherMode::Import, ""},
      {{"/pgmd:reproduce"}, "REPRODUCE", LauncherMode::Reproduce, ""},
      {{"/pgmd:transmitter"}, "TRANSMITTER", LauncherMode::Transmitter, ""},
      {{"/pgmd:main"}, "MAIN", LauncherMode::Main, ""},
      // Only ASCII letters are upper-cased.
      {{"/pgmd:s\u00e9rver"}, "S\u00e9RVER", LauncherMode::Menu, ""},
      // Empty pieces count for nothing; the others are joined by one blank.
      {{"", "/pgmd:install", "", "-V", ""}, "INSTALL", LauncherMode::Install, "-V"},
      {{"/pgmd:install", "/v"}, "INSTALL", LauncherMode::Install, "/v"},
      {{"/pgmd:install", "\"C:\\Packages\\Extra styles.oom\""},
       "INSTALL",
       LauncherMode::Install,
       "\"C:\\Packages\\Extra styles.oom\""},
      {{"/a:localhost", "/pgmd:main", "/d"}, "MAIN", LauncherMode::Main, "/a:localhost /d"},
  };
  for (const auto& c : cases) {
    const LauncherCommandLine parsed = LauncherCommandLine::Parse(c.pieces);
    const std::string name = c.pieces.join(u' ').toStdString();
    // The accented letter in the table is stored as UTF-8, so reading it as Latin-1 would give two
    // characters and fail the comparison.
    EXPECT_EQ(parsed.Mode, QString::fromUtf8(c.mode)) << name;
    EXPECT_EQ(parsed.WindowMode(), c.window) << name;
    EXPECT_EQ(parsed.ProgramArguments, QString::fromUtf8(c.programArguments)) << name;
  }
}

const QString kFolder = QStringLiteral("/opt/orvik");

// Expected paths come from the same ProgramPath as the tested ones, so these tests check which
// program is chosen, not how its path is spelled.
QString Program(const char* name) {
  return ProgramPath(kFolder, QString::fromLatin1(name));
}

// Arguments travel as a list, the entry's own switch first and the launcher's after it, each kept
// as one element whatever blanks or signs it holds. An index outside the entries, such as -1 or 6,
// gives no command at all.
TEST(ProgramCommandLinesTest, StartMenuEntriesPassTheLaunchersArgumentsOnUnchanged) {
  const struct {
    int index;
    QStringList launcherArguments;
    std::optional<ProgramStart> expected;
  } cases[] = {
      {0, {}, ProgramStart{Program("OrvikMenu2"), {"/pgmd:server"}}},
      {1, {}, ProgramStart{Program("OrvikMenu2"), {"/pgmd:main"}}},
      {2, {"/d"}, ProgramStart{Program("OrvikMenu2"), {"/pgmd:othermenu", "/d"}}},
      // A menu started with its own switch passes it on after the entry's,
      // so its server entry opens another start menu.
      {0, {"/pgmd:menu"}, ProgramStart{Program("OrvikMenu2"), {"/pgmd:server", "/pgmd:menu"}}},
      {3, {"/a:host 1"}, ProgramStart{Program("OrvikEventManager2"), {"/a:host 1"}}},
      {4, {}, ProgramStart{Program("OrvikMenu2"), {"/pgmd:config"}}},
      {5, {}, ProgramStart{Program("OrvikMenu2"), {"/pgmd:install"}}},
      // An argument holding shell syntax stays one argument.
      {1, {"x; rm -rf ~"}, ProgramStart{Program("OrvikMenu2"), {"/pgmd:main", "x; rm -rf ~"}}},
      {6, {}, std::nullopt},
      {-1, {}, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MenuCommandLine(c.index, kFolder, c.launcherArguments), c.expected) << c.index;
  EXPECT_TRUE(MenuEntryAt(0).closesMenu);
  EXPECT_TRUE(MenuEntryAt(1).closesMenu);
  // Runs to the entry count, so an entry added later is also expected to leave the menu open.
  for (int index = 2; index < kMenuEntryCount; ++index) EXPECT_FALSE(MenuEntryAt(index).closesMenu);
}

TEST(ProgramCommandLinesTest, OtherProgramsJoinWhereTheListWasToldTo) {
  const QList<OtherProgramEntry>& entries = OtherProgramEntries();
  // Stops the test before the fixed positions below are read, of which 10 is the last valid one.
  ASSERT_EQ(entries.size(), 11);
  const OtherProgramEntry& screen = entries[5];
  // The address follows the entry's own mode switch as "/a:" and the text given, with or without a
  // port.
  EXPECT_EQ(OtherProgramCommandLine(screen, kFolder, QStringLiteral("localhost:2040")),
            (ProgramStart{Program("OrvikScreen2"), {"/pgmd:screen", "/a:localhost:2040"}}));
  EXPECT_EQ(OtherProgramCommandLine(entries[6], kFolder, QStringLiteral("localhost:2040")),
            (ProgramStart{Program("OrvikScreen2"), {"/pgmd:control", "/a:localhost:2040"}}));
  // With an empty address no "/a:" argument is added, so this entry is started with no arguments.
  EXPECT_EQ(OtherProgramCommandLine(entries[8], kFolder, QString()),
            (ProgramStart{Program("OrvikForkRelay2"), {}}));
  EXPECT_EQ(OtherProgramCommandLine(entries[10], kFolder, QStringLiteral("pc7")),
            (ProgramStart{Program("OrvikICMiddleRelay2"), {"/pgmd:relayorder", "/a:pc7"}}));
}

// The address is added only while connected, after the mode switch and the /d of debug mode. Index
// 1 gives no command here, even when connected.
TEST(ProgramCommandLinesTest, ServerLaunchButtonsJoinThisConsoleWhileConnected) {
  const struct {
    int index;
    bool debugMode;
    bool connected;
    qint32 port;
    std::optional<ProgramStart> expected;
  } cases[] = {
      {0, false, false, 0, ProgramStart{Program("OrvikMenu2"), {"/pgmd:main"}}},
      {0, false, true, 2035, ProgramStart{Program("OrvikMenu2"), {"/pgmd:main", "/a:localhost"}}},
      {2, false, true, 2040,
       ProgramStart{Program("OrvikMenu2"), {"/pgmd:othermenu", "/a:localhost:2040"}}},
      {0, true, true, 2035,
       ProgramStart{Program("OrvikMenu2"), {"/pgmd:main", "/d", "/a:localhost"}}},
      {1, false, true, 2035, std::nullopt},
  };
  // The last argument is the port that may be left out of the address: on 2035 the result is
  // /a:localhost, on 2040 it is /a:localhost:2040.
  for (const auto& c : cases)
    EXPECT_EQ(ServerLaunchCommandLine(c.index, kFolder, c.debugMode, c.connected, c.port, 2035),
              c.expected)
        << c.index << " " << c.port;
}

}  // namespace
}  // namespace OrvikMenu2
