#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>

#include "client/system/clsClientSystem.h"
#include "forkrelay/clsForkRelaySystem.h"
#include "forkrelay/data/clsForkRelayClassData.h"
#include "forkrelay/data/clsForkRelayData.h"
#include "forkrelay/frmForkRelayMain.h"
#include "forkrelay/views/ctlForkRelayClassCombo.h"
#include "forkrelay/views/ctlForkRelayResultView.h"
#include "launcher/ConsoleProcess.h"
#include "launcher/LauncherTestSupport.h"
#include "launcher/SampleEventConsole.h"
#include "support/CompanionProgram.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/ProgramProcess.h"
#include "support/TemporaryHome.h"

namespace OrvikForkRelay2 {
namespace {

using OrvikMenu2::LauncherTest::ConsoleProcess;

TestSupport::ProgramProcess* StartViewer(const QString& home, const QString& computerName, int port) {
  return new TestSupport::ProgramProcess(QStringLiteral("OrvikForkRelay2"), home, computerName,
                                         {QStringLiteral("/a:localhost:%1").arg(port)});
}

// The built viewer joins the console's network, serving the sample's forked
// relay, as a "ForkRelay" node; a second start by the same user ends at
// once without a word while the first runs.
TEST(ForkRelayProgramTest, TheBuiltViewerJoinsTheConsoleAndASecondStartEndsSilently) {
  QTemporaryDir home;
  QTemporaryDir events;
  const QString folder = events.path() + QStringLiteral("/DemoEvent");
  QDir().mkpath(folder);
  ASSERT_TRUE(TestSupport::CopyDemoEvent(folder).contains(QStringLiteral("ForkRelayTeam.dat")));
  const qint32 rootPort = OrvikMenu2::LauncherTest::FreePort();
  ConsoleProcess root(home.path(), QStringLiteral("rootpc"), rootPort, {QStringLiteral("/a:") + folder});
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(rootPort)))
      << root.Output().toStdString();

  std::unique_ptr<TestSupport::ProgramProcess> viewer(StartViewer(home.path(), QStringLiteral("relay1"), rootPort));
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Nodes:"), QStringLiteral(R"(\| +\[relay1[^\]]*\] ForkRelay)")))
      << root.Output().toStdString() << viewer->process.readAllStandardError().toStdString();

  std::unique_ptr<TestSupport::ProgramProcess> second(StartViewer(home.path(), QStringLiteral("relay2"), rootPort));
  ASSERT_TRUE(second->process.waitForFinished(30000));
  EXPECT_EQ(second->process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->process.exitCode(), 0);
  EXPECT_TRUE(second->process.readAllStandardOutput().isEmpty());
  EXPECT_EQ(viewer->process.state(), QProcess::Running);
}

// The viewer takes each argument as it received it: a companion program named
// with blanks and " - " starts under its whole name once the viewer joined.
TEST(ForkRelayProgramTest, TheBuiltViewerStartsACompanionUnderItsWholeName) {
  QTemporaryDir home;
  OrvikMenu2::LauncherTest::SampleEventConsole root(home.path());
  ASSERT_TRUE(root.WaitForListening()) << root.console.Output().toStdString();
  const TestSupport::CompanionProgram companion;
  TestSupport::ProgramProcess viewer(QStringLiteral("OrvikForkRelay2"), home.path(), QStringLiteral("relay1"),
                                     {root.JoinOption(), companion.Option()});
  EXPECT_TRUE(companion.WaitForStart())
      << companion.Started().join(u'|').toStdString() << viewer.process.readAllStandardError().toStdString();
}

// The viewer's window joined to the console as tools/run starts it finds the
// sample's forked relay: the console serves the blocks the event's options
// list ("ForkRelayClass.dat", "ForkRelayTeam.dat"), as every root does.
TEST(ForkRelayProgramTest, TheViewerJoinedToTheConsoleFindsTheSamplesClassesAndTeams) {
  TemporaryHome viewerHome;
  InstalledTexts texts;
  QTemporaryDir consoleHome;
  QTemporaryDir events;
  const QString folder = events.path() + QStringLiteral("/DemoEvent");
  QDir().mkpath(folder);
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder).isEmpty());
  const qint32 rootPort = OrvikMenu2::LauncherTest::FreePort();
  ConsoleProcess root(consoleHome.path(), QStringLiteral("rootpc"), rootPort,
                      {QStringLiteral("/a:") + folder});
  ASSERT_TRUE(root.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(rootPort)))
      << root.Output().toStdString();

  frmForkRelayMain viewer(QStringList{QStringLiteral("/n")});
  viewer.show();
  viewer.Init();
  viewer.ClientSystem()->Connect(QStringLiteral("127.0.0.1:%1").arg(rootPort), false);
  const clsForkRelayData& data = *viewer.ForkRelaySystem()->ForkRelayDataObject();
  EXPECT_TRUE(TestSupport::WaitFor([&] { return data.ForkRelayTeamCount() == 13; }))
      << data.ForkRelayTeamCount() << " teams\n" << root.Output().toStdString();
  QStringList classes;
  for (const auto& forkRelayClass : data.ForkRelayClassTable())
    classes << forkRelayClass->ForkRelayClassName();
  EXPECT_EQ(classes, (QStringList{QStringLiteral("FR-A"), QStringLiteral("FR-B")}));
  const QComboBox& combo = *viewer.ResultView()->ClassCombo()->ComboBox();
  ASSERT_EQ(combo.count(), 2);
  EXPECT_EQ(combo.itemText(0), QStringLiteral("FR-A"));
  EXPECT_EQ(combo.itemText(1), QStringLiteral("FR-B"));
}

}  // namespace
}  // namespace OrvikForkRelay2
