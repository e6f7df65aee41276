#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>

#include "common/CbasWinAPI.h"
#include "platform/RecordingProcessLauncher.h"
#include "platform/TestClock.h"
#include "support/TemporaryHome.h"

namespace Common::CbasWinAPI {
namespace {

TEST(CbasWinAPITest, ClockReadingsAndWaitsGoThroughThePlatformClock) {
  Platform::TestClock clock(QDateTime(QDate(2026, 6, 1), QTime(0, 0, 1, 250)));
  Platform::ScopedClock installed(clock);
  EXPECT_EQ(GetMillisecondsOfDay(), 1250);
  clock.SetDateTime(QDateTime(QDate(2026, 6, 1), QTime(23, 59, 59, 999)));
  // The last millisecond of a day: 24 * 3600 * 1000 - 1 = 86399999.
  EXPECT_EQ(GetMillisecondsOfDay(), 86399999);
  WaitSeconds(1.5f);
  EXPECT_EQ(clock.TickCount(), 1500);

  clock.SetDateTime(QDateTime(QDate(2026, 6, 1), QTime(12, 0), QTimeZone(9 * 3600)));
  EXPECT_FLOAT_EQ(GetTimeZoneHours(), 9.0f);
  // New York is five hours behind UTC in winter and four in June, so -4 shows that the offset
  // belongs to the clock's date.
  clock.SetDateTime(QDateTime(QDate(2026, 6, 1), QTime(12, 0), QTimeZone("America/New_York")));
  EXPECT_FLOAT_EQ(GetTimeZoneHours(), -4.0f);
}

TEST(CbasWinAPITest, ShellVerbsGoThroughTheLauncher) {
  QTemporaryDir dir;
  const QString document = dir.filePath("index.htm");
  QFile(document).open(QIODevice::WriteOnly);
  const QString program = dir.filePath("tool");
  QFile(program).open(QIODevice::WriteOnly);
  QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

  Platform::RecordingProcessLauncher launcher;
  Platform::ProcessLauncher::SetCurrent(&launcher);
  EXPECT_EQ(ShellOpen(0, document, dir.path(), ""), kShellSuccess);
  EXPECT_EQ(ShellOpen(0, program, dir.path(), "-a \"b c\"; rm x"), kShellSuccess);
  EXPECT_EQ(ShellPrint(0, document, dir.path()), kShellSuccess);
  EXPECT_EQ(ShellOpen(0, dir.filePath("none.htm"), "", ""), kShellFileNotFound);
  EXPECT_EQ(ShellPrint(0, dir.filePath("no/none.htm"), ""), kShellPathNotFound);
  // From here the launcher reports failure, yet it still records the attempt. That makes four
  // launches below: two opens, one print and this failed open. The two absent files are answered
  // before the launcher is reached.
  launcher.SetResult(false);
  EXPECT_EQ(ShellOpen(0, document, "", ""), kShellFailed);
  // The launcher is a local, so the global pointer to it has to be cleared before the test ends.
  // This stands ahead of the ASSERT below, which returns at once when it fails.
  Platform::ProcessLauncher::SetCurrent(nullptr);

  ASSERT_EQ(launcher.Launches().size(), 4);
  EXPECT_EQ(launcher.Launches()[0].kind, Platform::RecordingProcessLauncher::Kind::Open);
  // A file that may be executed is still only a document to open.
  EXPECT_EQ(launcher.Launches()[1].kind, Platform::RecordingProcessLauncher::Kind::Open);
  EXPECT_EQ(launcher.Launches()[1].target, program);
  EXPECT_EQ(launcher.Launches()[1].arguments, QStringList());
  EXPECT_EQ(launcher.Launches()[2].kind, Platform::RecordingProcessLauncher::Kind::Print);
}

TEST(CbasWinAPITest, FoldersAndRegistryValuesLiveInTheHome) {
  TemporaryHome home;
  EXPECT_EQ(GetSpecialFolder(0, kDesktopFolder), home.Path() + "/Desktop");
  EXPECT_EQ(GetSpecialFolder(0, kDocumentsFolder), home.Documents());
  EXPECT_EQ(GetSpecialFolder(0, kApplicationDataFolder), home.Config());
  EXPECT_EQ(GetSpecialFolder(0, 7), "");
  EXPECT_TRUE(GetTempFolder().endsWith('/'));

  EXPECT_EQ(GetRegistryString(RootKey::CurrentUser, "Software\\Orvik\\Print", "Font"), "");
  EXPECT_EQ(GetRegistryDword(RootKey::LocalMachine, "Software\\Orvik", "Port"), 0);
  SetRegistryString(RootKey::CurrentUser, "Software\\Orvik\\Print", "Font", "IPAGothic");
  SetRegistryString(RootKey::CurrentUser, "Software\\Orvik\\Print", "Long", QString(1024, 'x'));
  EXPECT_EQ(GetRegistryString(RootKey::CurrentUser, "Software/Orvik/Print", "Font"), "IPAGothic");
  // A text of 1024 characters reads back as empty, the same answer as for a value that was not
  // written.
  EXPECT_EQ(GetRegistryString(RootKey::CurrentUser, "Software\\Orvik\\Print", "Long"), "");
  EXPECT_EQ(GetRegistryString(RootKey::LocalMachine, "Software\\Orvik\\Print", "Font"), "");

  QDir().mkpath(home.Path() + "/etc/xdg/Orvik2");
  QFile machine(home.Path() + "/etc/xdg/Orvik2/Registry.ini");
  ASSERT_TRUE(machine.open(QIODevice::WriteOnly));
  machine.write("[Software]\nOrvik\\Port=2035\n");
  // Closing flushes the text to disk; the read below would otherwise find an empty file. The same
  // value read as 0 earlier, so a miss must not be remembered.
  machine.close();
  EXPECT_EQ(GetRegistryDword(RootKey::LocalMachine, "Software\\Orvik", "Port"), 2035);
}

TEST(CbasWinAPITest, SystemDescriptions) {
  EXPECT_TRUE(
      GetOSVersionText().contains(QRegularExpression(R"( \(Version \d+\.\d\d Build \d+\)$)")))
      << GetOSVersionText().toStdString();
  if (QSysInfo::currentCpuArchitecture() == "x86_64") {
    EXPECT_TRUE(GetProcessorTextNT().startsWith("x86 Family "))
        << GetProcessorTextNT().toStdString();
    EXPECT_EQ(GetProcessorText(), GetProcessorTextNT());
  }
}

}  // namespace
}  // namespace Common::CbasWinAPI
