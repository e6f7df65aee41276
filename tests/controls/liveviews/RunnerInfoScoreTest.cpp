/*
 * A single root node runs here without a network partner, and the competitor window is created
 * directly through the control factory. The first fixture uses a small score event and checks
 * which labels and grids a score runner has compared with an ordinary one. The second fixture
 * reuses the same client system on the sample event and checks which edit and detail windows the
 * buttons open. Data that a window should display from the start is recorded, and waited for,
 * before the window is opened.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreRunnerData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "common/DelimiterTokens.h"
#include "controls/liveviews/frmRunnerInfo.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/ViewGrid.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

using OrvikClient2::ClientSystemTest::WaitFor;

// A root on the score fixture event: Ann (RUNNER_1) and Bea (RUNNER_2) run
// the score class S60, Cid (RUNNER_3) the ordinary class Open.
class RunnerInfoScoreTest : public ::testing::Test {
 protected:
  // The event is copied to a temporary folder before the root starts on it, since the tests write
  // to its journal. A fatal failure here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(OrvikClient2::ClientSystemTest::CopyFixtureEvent(QStringLiteral("score/event"),
                                                                 folder.path()));
    ASSERT_TRUE(OrvikClient2::ClientSystemTest::StartRoot(clientSystem, folder.path()));
  }
  // The window has no parent, so the returned pointer is its only owner and closes it at the end
  // of the test. The runner is set before the window is shown, so its first appearance already has
  // the content.
  std::unique_ptr<frmRunnerInfo> Open(const QString& runnerId) {
    std::unique_ptr<frmRunnerInfo> window(qobject_cast<frmRunnerInfo*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.frmRunnerInfo"), nullptr)));
    window->DataSet(&clientSystem, runnerId);
    window->show();
    return window;
  }
  // Ann visited 31 and 32 and finished in 61:30.
  void AnnVisits() {
    // Times are fractions of a day here: 61 minutes 30 seconds are 3690 seconds, divided by the
    // 86400 of a day.
    OrvikClient2::clsChangesData& journal = *clientSystem.DataSystemObject()->ChangesDataObject();
    journal.AddGotPrimaryTime(QStringLiteral("RUNNER_1"), QStringLiteral("OK"), 3690.0 / 86400.0,
                              0, -1.0, 0);
    // After the runner and one further item come pairs of control code and time of day. The time
    // 0.43 of a day is 10.32 hours, or 10:19:12, which the grid is later expected to display for
    // control 31.
    journal.AddStock(QStringLiteral("SCORE"), QStringLiteral("GOT_STANDARD_POINT"),
                     QStringList{"RUNNER_1", "30", "31", "0.43", "32", "0.44"}.join(
                         Common::DelimiterTokens::kItemDelimiter));
    journal.FlashStock();
    auto* score = dynamic_cast<OrvikClient2::clsScoreData*>(
        clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Score));
    // The record can be absent at first and can exist before its control list does, so both are
    // tested. A window opened before that would have no visits to list.
    ASSERT_TRUE(WaitFor([&] {
      const OrvikClient2::clsScoreRunnerData* ann =
          score->ScoreRunnerData(QStringLiteral("RUNNER_1"), false);
      return ann != nullptr && ann->ControlCheckList() != nullptr;
    }));
  }
  // Asks for the widget's own hidden flag and not for visibility on screen, so a control on a
  // panel that is not in front still counts as shown. A name that is not found counts as not
  // shown.
  static bool Shown(const frmRunnerInfo& window, const char* name) {
    const auto* widget = window.findChild<QWidget*>(QLatin1String(name));
    return widget != nullptr && !widget->isHidden();
  }
  static const ViewGrid& Codes(const frmRunnerInfo& window) {
    return *window.findChild<ViewGrid*>(QStringLiteral("grdCode"));
  }

  // Members are destroyed from the last upwards, so the client system goes before the folder its
  // event was copied to, and the home folder and texts exist before it is built.
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  OrvikClient2::ClientSystemTest::RecordingClientWindows windows;
  OrvikClient2::clsClientSystem clientSystem;
};

TEST_F(RunnerInfoScoreTest, AScoreRunnerShowsPointsAndVisitedControlsInsteadOfTheCourse) {
  // The visits must be recorded before the window opens, because the grid is checked without any
  // further waiting.
  ASSERT_NO_FATAL_FAILURE(AnnVisits());
  auto ann = Open(QStringLiteral("RUNNER_1"));
  EXPECT_FALSE(ann->ObjectPane()->isHidden());
  for (const char* name : {"lblRaw", "lblAdjust", "lblScoreRecordTime", "lblScoreRecordTime2",
                           "lblRawCaption2", "lblCompulsoryRaw"})
    EXPECT_TRUE(Shown(*ann, name)) << name;
  for (const char* name : {"lblCourse", "lblCourse2", "lblRankInCourse", "lblGross", "lblDisqDetail",
                           "grdLap", "lblLapCaption", "lblCardDataCaption"})
    EXPECT_FALSE(Shown(*ann, name)) << name;
  const ViewGrid& codes = Codes(*ann);
  EXPECT_TRUE(Shown(*ann, "grdCode"));
  // Three rows are the header and one for each visited control, in the order in which the visits
  // were recorded.
  ASSERT_EQ(codes.rowCount(), 3);
  EXPECT_EQ(codes.Text(1, 0), QStringLiteral("31"));
  EXPECT_EQ(codes.Text(2, 0), QStringLiteral("32"));
  EXPECT_EQ(codes.Text(1, 1), QStringLiteral("10:19:12")) << "two-digit hours";
  EXPECT_FALSE(codes.Text(1, 2).isEmpty()) << "the control's points";
  ann->PanelButton(frmRunnerInfo::kCardData)->Click();
  EXPECT_TRUE(SaveWindowScreenshot(*ann, QStringLiteral("frmRunnerInfo-score-panel2")));
  ann->PanelButton(frmRunnerInfo::kOverview)->Click();
  EXPECT_TRUE(SaveWindowScreenshot(*ann, QStringLiteral("frmRunnerInfo-score-panel4")));
}

// Without visits the grid keeps one blank row under the header, and that row is the current one.
// The ordinary runner then gets the reverse of the score layout: laps and course, but no code grid
// and no raw points.
TEST_F(RunnerInfoScoreTest, ScoreRunnerWithoutVisitsAndAnOrdinaryRunner) {
  auto bea = Open(QStringLiteral("RUNNER_2"));
  const ViewGrid& codes = Codes(*bea);
  ASSERT_EQ(codes.rowCount(), 2);
  EXPECT_EQ(codes.Text(1, 0), QString());
  EXPECT_EQ(codes.currentRow(), 1) << "the empty row selected";

  auto cid = Open(QStringLiteral("RUNNER_3"));
  EXPECT_FALSE(Shown(*cid, "grdCode"));
  EXPECT_TRUE(Shown(*cid, "grdLap"));
  EXPECT_FALSE(Shown(*cid, "lblRaw"));
  EXPECT_TRUE(Shown(*cid, "lblCourse"));
}

// The sample event's score class S60 (Ken Sato, RUNNER_181) beside its
// ordinary classes (RUNNER_101 of M21E).
class RunnerInfoSampleTest : public RunnerInfoScoreTest {
 protected:
  // Replaces the base setup without calling it, so the same client system starts on the sample
  // event and the score fixture is not copied.
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(sample.path()).isEmpty());
    ASSERT_TRUE(OrvikClient2::ClientSystemTest::StartRoot(clientSystem, sample.path()));
  }
  static QList<QWidget*> OpenOf(const char* className) {
    return OpenWindowList::Windows(QLatin1String(className));
  }
  // Deletes the windows directly, so they are gone at once without the event loop having to run.
  // The loop goes over a list returned by value, which deleting a window does not change.
  static void CloseAll() {
    for (const char* name : {"frmScoreResultEdit", "frmScoreRunnerCardDetail",
                             "frmRunnerResultEdit", "frmRunnerLapEdit", "frmRunnerCardInfo"})
      for (QWidget* window : OpenOf(name)) delete window;
  }
  // Runs after the locals of the test are destroyed, so the competitor windows have already taken
  // their child windows with them. What is left is removed here before the client system goes.
  void TearDown() override { CloseAll(); }

  QTemporaryDir sample;
};

// A score runner's result and lap changes open the score result edit and
// its card detail the score card detail, each owned by the window; an
// ordinary runner's open their own windows.
TEST_F(RunnerInfoSampleTest, AScoreRunnersEditsAndCardDetailOpenTheScoreWindows) {
  // The buttons may become enabled only some time after the window is shown, and a click on a
  // disabled button would do nothing.
  auto ken = Open(QStringLiteral("RUNNER_181"));
  ASSERT_TRUE(WaitFor([&] { return ken->ChangeButton(2)->isEnabled(); }));
  const struct {
    QPushButton* button;
    const char* className;
  } cases[] = {
      {ken->ChangeButton(2), "frmScoreResultEdit"},
      {ken->ChangeButton(8), "frmScoreResultEdit"},
      {ken->CardDetailButton(), "frmScoreRunnerCardDetail"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.className);
    each.button->click();
    const QList<QWidget*> opened = OpenOf(each.className);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0]->isVisible());
    // The window that contains the control, and not the control itself, must have the competitor
    // window as its parent; this is what makes it close with its opener.
    EXPECT_EQ(opened[0]->window()->parentWidget(), ken.get());
    // Buttons 2 and 8 open the same class, so the first window has to be gone before the second
    // round can expect a count of one.
    CloseAll();
  }
  EXPECT_TRUE(OpenOf("frmRunnerResultEdit").isEmpty());

  // The same button index leads to a different window depending on the runner's class. Ken's
  // window is still open here, which must have no influence on the choice.
  auto first = Open(QStringLiteral("RUNNER_101"));
  ASSERT_TRUE(WaitFor([&] { return first->ChangeButton(2)->isEnabled(); }));
  first->ChangeButton(2)->click();
  EXPECT_EQ(OpenOf("frmRunnerResultEdit").size(), 1);
  EXPECT_TRUE(OpenOf("frmScoreResultEdit").isEmpty());
}

// Class and course rank stand side by side, each under its own caption.
TEST_F(RunnerInfoSampleTest, ClassAndCourseRankHaveCaptionsOfTheirOwn) {
  // The captions are compared with fixed English words and not with a resource lookup, so two
  // captions sharing one text would be noticed.
  auto first = Open(QStringLiteral("RUNNER_101"));
  const auto caption = [&](const char* name) {
    return first->findChild<QLabel*>(QLatin1String(name))->text();
  };
  EXPECT_EQ(caption("lblRankCaption"), QStringLiteral("Class rank"));
  EXPECT_EQ(caption("lblRankInCourseCaption"), QStringLiteral("Course rank"));
}

}  // namespace
}  // namespace OrvikClientCtrl2
