/*
 * Drives the real main window against a root program on a loopback port and checks what arrives in
 * the data object, the result grid and the error window. A networked test starts the root, opens
 * the viewer and then connects; a changed event file has to be written before the root opens the
 * folder. Data and Grid reach through the viewer, so they need OpenViewer first. Results that come
 * over the network are awaited with WaitFor, since they do not arrive within the call that asks
 * for them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTableView>

#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/data/clsDataSystem.h"
#include "common/frmDataError.h"
#include "common/frmTwips.h"
#include "forkrelay/clsForkRelaySystem.h"
#include "forkrelay/data/clsForkRelayClassData.h"
#include "forkrelay/data/clsForkRelayData.h"
#include "forkrelay/data/clsForkRelayResultList.h"
#include "forkrelay/data/clsForkRelayTeamData.h"
#include "forkrelay/frmForkRelayMain.h"
#include "forkrelay/views/ForkRelayGridTable.h"
#include "forkrelay/views/ctlForkRelayClassCombo.h"
#include "forkrelay/views/ctlForkRelayResultView.h"
#include "support/InstalledTexts.h"
#include "support/WindowScreenshot.h"
#include "tests/forkrelay/ForkRelayViewerFixture.h"

namespace OrvikForkRelay2 {
namespace {

using namespace ForkRelayViewerTestSupport;

TEST_F(ForkRelayViewerTest, JoinsAndShowsTheFirstClassFilled) {
  StartRoot();
  OpenViewer();
  EXPECT_FALSE(viewer->ResultView()->isVisible());
  EXPECT_TRUE(viewer->MenuItem(QStringLiteral("mnuNetworkConnect"))->isEnabled());
  EXPECT_FALSE(viewer->MenuItem(QStringLiteral("mnuNetworkDisconnect"))->isEnabled());
  SaveWindowScreenshot(*viewer, QStringLiteral("frmForkRelayMain-before-connecting"));
  Connect();
  EXPECT_TRUE(viewer->MenuItem(QStringLiteral("mnuNetworkDisconnect"))->isEnabled());
  EXPECT_TRUE(Data().ErrorList().isEmpty()) << Data().ErrorList().join(u'\n').toStdString();
  // Seven teams of FR-A in blocks of 5 rows; nobody has finished yet.
  EXPECT_EQ(Grid().Rows(), 7 * 5 + 1);
  // Two leading columns and two for each of the two stages, which puts the stage headings in
  // columns 2 and 4.
  EXPECT_EQ(Grid().Columns(), 6);
  EXPECT_EQ(Grid().Text(0, 2), QStringLiteral("1st"));
  EXPECT_EQ(Grid().Text(0, 4), QStringLiteral("2nd"));
  SaveWindowScreenshot(*viewer, QStringLiteral("frmForkRelayMain-connected"));
  ctlForkRelayResultView& view = *viewer->ResultView();
  for (int position = 0; position < 2; ++position) {
    // Setting the index a combo box already has emits no change signal in Qt, so position 0 may
    // trigger nothing; the direct Fill draws the class in either case.
    view.ClassCombo()->ComboBox()->setCurrentIndex(position);
    view.Fill(view.ClassCombo()->ForkRelayClassData());
    SaveWindowScreenshot(view, QStringLiteral("ctlForkRelayResultView-") +
                                   view.ClassCombo()->ForkRelayClassData()->ForkRelayClassName());
  }
  EXPECT_EQ(Grid().Rows(), 6 * 4 + 1);  // FR-B: at most 2 members, blocks of 4
}

// Finishes posted on another node move the team in the viewer: it completes
// its stages, takes rank 1 with its stage times, and its members stand in
// hand-over order.
TEST_F(ForkRelayViewerTest, FinishesFromAnotherNodeMoveTheTeam) {
  StartRoot();
  OpenViewer();
  Connect();
  // A second client of the same root. The viewer has no hold on its journal, so what is posted
  // here has to come across the network.
  Program desk(QStringLiteral("desk1"), false);
  ASSERT_TRUE(desk.Join(port));
  // Posts the running time and the time of day, both as fractions of a day: finish(106, 40) passes
  // 2400 seconds and 38400 seconds, which is 10:40.
  const auto finish = [&](int startNumber, int minutes) {
    Journal(desk).AddGotPrimaryTime(QStringLiteral("RUNNER_%1").arg(startNumber), QStringLiteral("OK"),
                                    minutes * 60 * kSecond, 0,
                                    (10 * 3600 + minutes * 60) * kSecond, 0);
  };
  // Team 2 of FR-A: 106 107 108 run stage 1, 109 and 110 stage 2.
  finish(106, 40);
  // The minutes do not rise with the start numbers: by time, stage 1 runs 107, 108, 106 and stage
  // 2 runs 110, 109.
  finish(107, 30);
  finish(108, 35);
  finish(109, 75);
  finish(110, 70);
  Journal(desk).FlashStock();
  clsForkRelayTeamData* team = nullptr;
  // The team is looked up afresh on each try and may be null at first. Once the wait succeeds, the
  // pointer is set and used by the checks below.
  ASSERT_TRUE(WaitFor([&] {
    team = Data().ForkRelayTeamData(QStringLiteral("FORK_RELAY_TEAM_2"));
    return team != nullptr && team->CompleteStageCount() == 2 && team->Rank() == 1;
  }));
  // The finishes are the members' own starts plus their times.
  const auto finishOf = [&](int stage, int slot) { return team->Member(stage, slot)->FinishTime(); };
  // The team's time runs to the later of its two stage 2 finishers. The tolerance of 1e-9 day is
  // about 0.09 milliseconds, enough for rounding.
  EXPECT_NEAR(team->RecordTime(), std::max(finishOf(2, 1), finishOf(2, 2)) - team->StartTime(), 1e-9);
  // Stage 1 in hand-over order: the latest finisher last.
  EXPECT_LE(finishOf(1, 1), finishOf(1, 2));
  EXPECT_LE(finishOf(1, 2), finishOf(1, 3));
  EXPECT_EQ(team->ElapseTime(1), finishOf(1, 3) - team->StartTime());
  // The data object can be ahead of the view, so the grid gets a wait of its own before its cells
  // are read.
  ASSERT_TRUE(WaitFor([this] { return Grid().Text(1, 0) == QStringLiteral("1"); }));
  EXPECT_TRUE(Grid().Text(1, 1).startsWith(QStringLiteral("[02] Team South")));
  EXPECT_EQ(Grid().Text(1, 2), team->ElapseTimeToString(1, QStringLiteral("h\\:nn\\:ss")));
  EXPECT_EQ(Grid().Text(1, 3), QStringLiteral("1"));
  // The team's block starts at row 1 with rank, name and stage time; its members start at row 2,
  // and the overall result stands in column 1 beside the second member.
  EXPECT_EQ(Grid().Text(3, 1), team->ResultToString());
  EXPECT_TRUE(Grid().Text(2, 2).endsWith(team->MemberFinishResultToString(1, 1)));
  // Row 5 is the last of the first block of five and row 6 opens the next one; the heading row
  // belongs to no team.
  EXPECT_EQ(viewer->ResultView()->TeamOfRow(5), QStringLiteral("FORK_RELAY_TEAM_2"));
  EXPECT_EQ(viewer->ResultView()->TeamOfRow(6), QStringLiteral("FORK_RELAY_TEAM_1"));
  EXPECT_EQ(viewer->ResultView()->TeamOfRow(0), QString());
}

// Shrunk below 9000 x 6000 twips the window jumps to 9300 or 6300 twips in
// the offending direction only.
TEST_F(ForkRelayViewerTest, TheWindowKeepsItsLeastSize) {
  OpenViewer();
  using Common::frmTwips::ToPixels;
  // Only the width is too small here: 8000 becomes 9300, not 9000, while the height of 7000 stays.
  viewer->resize(ToPixels(8000), ToPixels(7000));
  QCoreApplication::processEvents();
  EXPECT_EQ(viewer->width(), ToPixels(9300));
  EXPECT_EQ(viewer->height(), ToPixels(7000));
  viewer->resize(ToPixels(9500), ToPixels(5000));
  QCoreApplication::processEvents();
  EXPECT_EQ(viewer->width(), ToPixels(9500));
  EXPECT_EQ(viewer->height(), ToPixels(6300));
}

// A broken team file is reported in the data-error window; the classes stay.
TEST_F(ForkRelayViewerTest, ABrokenTeamFileShowsTheDataErrorWindow) {
  // Overwrites the file in this test's temporary copy of the event, before StartRoot opens the
  // folder.
  QFile team(folder + QStringLiteral("/ForkRelayTeam.dat"));
  ASSERT_TRUE(team.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // The line gives FR-A four members in stage 1, where the class takes three, and names start
  // number 999, which is outside the sample teams' 101 to 165.
  const QString text = QStringLiteral("Team Number,Class,Member1,Member2\r\n1,FR-A,101 102 103 104,105 999\r\n");
  // The byte order mark for little-endian UTF-16. The text follows as the string's own 16-bit
  // units, two bytes each, which matches the mark on a little-endian machine.
  team.write("\xff\xfe");
  team.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  team.close();
  StartRoot();
  OpenViewer();
  // The fixture's Connect cannot serve here, because it waits for all 13 teams and this file holds
  // one line.
  viewer->ClientSystem()->Connect(QStringLiteral("127.0.0.1:%1").arg(port), false);
  Common::frmDataError* window = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    // The window is created only once the errors are known, so it is searched for on each try,
    // among the viewer's children.
    window = viewer->findChild<Common::frmDataError*>();
    return window != nullptr && window->isVisible();
  }));
  EXPECT_EQ(Data().ForkRelayClassCount(), 2);
  EXPECT_EQ(Data().ErrorList().size(), 3) << Data().ErrorList().join(u'\n').toStdString();
  SaveWindowScreenshot(*window, QStringLiteral("frmDataError-fork-relay-team-file"));
}

}  // namespace
}  // namespace OrvikForkRelay2
