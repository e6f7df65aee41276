/*
 * Checks the class information window: its settlement texts, how it follows data and locks coming
 * from another node, where its windows are placed and how it looks. The window runs on the desk
 * while changes are mostly made on the root, so a change has to cross the link before the window
 * can show it, and the tests wait for it instead of reading at once. The expected values are
 * computed from the desk's own class data at the moment of the check.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextStream>

#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ReadCardNetwork.h"
#include "controls/edit/frmClassEdit.h"
#include "controls/liveviews/frmCourseInfo.h"
#include "controls/setup/frmClassInfo.h"
#include "controls/shell/basClientControlWindows.h"
#include "support/InstalledTexts.h"
#include "support/OpenWindows.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;
using OrvikClient2::clsClassData;

// A settlement value as the window shows it, with the delivered texts and
// with the texts around a time left empty.
TEST(ClassInfoSettlement, TurnsEachValueIntoItsText) {
  // Both objects stay in scope for the whole test, because the text file in this folder is
  // rewritten further down.
  TemporaryHome home;
  InstalledTexts texts;
  // A time is a fraction of a day: 14:05:30 is 50730 seconds, and 50730 / 86400 is about 0.587.
  const double time = (14 * 3600 + 5 * 60 + 30) / 86400.0;
  const struct {
    double value;
    QString shown;
  } rows[] = {
      {-1.0, GetResourceText("RES_WINDOW_SETTLEMENT_NONE")},
      {-2.0, GetResourceText("RES_WINDOW_MITEI")},
      {-3.0, GetResourceText("RES_WINDOW_SETTLEMENT_DONE")},
      {time, QStringLiteral("From 14:05:30 on")},
  };
  // The negative values each select a fixed text, while a value such as 0.587 is formatted as a
  // clock time between two resource texts.
  for (const auto& row : rows) EXPECT_EQ(frmClassInfo::SettlementText(row.value), row.shown);
  // Texts of spaces only around the time: nothing before it, one space after.
  QFile file(texts.Folder() + QStringLiteral("resource-en.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QString content = QString::fromUtf8(file.readAll());
  file.close();
  // Key and text are separated by a tab in the file. The text before the time becomes one space
  // and the one after it two spaces, and the result must still be "14:05:30" with a single space
  // behind it.
  content.replace(QStringLiteral("RES_WINDOW_SETTLEMENT_TIME_PRE\tFrom"),
                  QStringLiteral("RES_WINDOW_SETTLEMENT_TIME_PRE\t "));
  content.replace(QStringLiteral("RES_WINDOW_SETTLEMENT_TIME_POST\ton"),
                  QStringLiteral("RES_WINDOW_SETTLEMENT_TIME_POST\t  "));
  // The file was closed after reading because a QFile that is already open cannot be opened again.
  // Truncating drops the old content, which is longer than the new one.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(content.toUtf8());
  file.close();
  // The loop above has already looked up the delivered texts, so they are reset here to have the
  // rewritten file take effect.
  Common::basCommonFunction::ResetResourceTexts();
  EXPECT_EQ(frmClassInfo::SettlementText(time), QStringLiteral("14:05:30 "));
}

// Class M21E (course A) of the sample event with cards read for runners
// 104 to 107; the window runs on the desk.
class ClassInfoTest : public CardViewsTest::ReadCardNetworkTest {
 protected:
  // A fatal failure in the base set-up returns from that function only. Without the check, the
  // next line would go on to use class data of a desk that may not be ready.
  void SetUp() override {
    CardViewsTest::ReadCardNetworkTest::SetUp();
    if (HasFatalFailure()) return;
    classId = Main(desk).ClassData(1)->ObjectId();
  }
  // Goes through the general function that picks a window by object id. The cast gives null if the
  // id led to another kind of window, so callers check the result.
  frmClassInfo* Open(const QString& id) {
    return qobject_cast<frmClassInfo*>(basClientControl::ShowObjectWindow(&desk.clientSystem, id));
  }
  // Looks the class up by id on the given node at each call, so the same id serves the desk and
  // the root.
  const clsClassData& Class(NetViewsTest::Program& node) { return *Main(node).ClassData(classId); }
  // What the window must show of the class as the desk holds it now.
  bool ShowsTheClass(const frmClassInfo& window) {
    const clsClassData& cls = Class(desk);
    const auto* first = cls.ResultList().FirstPlace();
    const int finished = cls.FinishList().Count();
    const int out = cls.NotFinishList().Count();
    // Started is the sum of finished and not finished: 4 finished and 1 out must show 5. The prize
    // settlement is that of the last prize rank, so with 3 prizes it is the settlement of rank 3;
    // with no prizes there is no such rank, and the "none" text is expected.
    return window.Value(frmClassInfo::kEntry)->text() == QString::number(cls.RunnerTable().Count()) &&
           window.Value(frmClassInfo::kFinish)->text() == QString::number(finished) &&
           window.Value(frmClassInfo::kStart)->text() == QString::number(finished + out) &&
           window.Value(frmClassInfo::kNotFinished)->text() == QString::number(out) &&
           window.FirstPlaceNameLabel()->text() ==
               (first ? first->RunnerName() : QStringLiteral("--------------")) &&
           window.Value(frmClassInfo::kWinnerSettlement)->text() ==
               frmClassInfo::SettlementText(cls.WinnerSettlementTime()) &&
           window.Value(frmClassInfo::kPrizeSettlement)->text() ==
               (cls.PrizeCount() == 0
                    ? GetResourceText("RES_WINDOW_SETTLEMENT_NONE")
                    : frmClassInfo::SettlementText(cls.RankSettlementTime(cls.PrizeCount())));
  }

  // Object id of class 1, taken from the desk once the base set-up has succeeded.
  QString classId;
};

// The window follows the main data: a finish read on the root changes the
// counts, the leader and the settlement texts on the desk.
TEST_F(ClassInfoTest, FollowsAFinishReadOnAnotherNode) {
  frmClassInfo* window = Open(classId);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(),
            Class(desk).ClassName() + QStringLiteral(" - ") + GetResourceText("RES_WINDOW_CLASS_INFO"));
  EXPECT_EQ(window->Value(frmClassInfo::kCourse)->text(), QStringLiteral("A"));
  EXPECT_TRUE(ShowsTheClass(*window));
  // Kept as text so that the wait further down can recognise that the window itself has changed.
  const QString finishedBefore = window->Value(frmClassInfo::kFinish)->text();
  const clsClassData& cls = Class(desk);
  ASSERT_GT(cls.StartList().Count(), 0);
  // Positions in the start list count from 1, so the range runs from entry 1 to entry Count. The
  // assertion above keeps an empty list from being asked for either.
  EXPECT_EQ(window->Value(frmClassInfo::kStartTimes)->text(),
            cls.StartList().RunnerData(1)->StartTimeToString() +
                GetResourceText("RES_MTR_MANAGER_TILDE") +
                cls.StartList().RunnerData(cls.StartList().Count())->StartTimeToString());

  // The card number has to reach the desk before the card is read at the root, so that both nodes
  // already connect card 434343 with runner 108.
  Journal(root).AddRunnerCardNumberEdit(QStringLiteral("RUNNER_108"), 434343, QString());
  ASSERT_TRUE(Journal(root).FlashStock());
  ASSERT_TRUE(WaitFor([this] { return Runner(desk, "RUNNER_108").CardNumber() == 434343; }));
  ASSERT_NO_FATAL_FAILURE(
      ReadAtRoot(CardViewsTest::EmitRunOfA(434343, CardViewsTest::Hms(10, 30, 0)), "RUNNER_108", 1));
  // Two waits are needed. The window could match the desk's data before the finish has arrived,
  // with both still old, so the first wait demands a changed count and the second that all fields
  // agree again.
  EXPECT_TRUE(WaitFor([&] { return window->Value(frmClassInfo::kFinish)->text() != finishedBefore; }));
  EXPECT_TRUE(WaitFor([&] { return ShowsTheClass(*window); }));
}

// The Change button: shown while connected, disabled while the root holds
// the class's lock; it opens the class edit window and closes this one.
TEST_F(ClassInfoTest, ChangeButtonFollowsTheLinkAndTheClassLock) {
  frmClassInfo* window = Open(classId);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->ChangeButton()->isVisible());
  EXPECT_TRUE(window->ChangeButton()->isEnabled());
  // The edit window is a child of the desk's main window, but it works with the root's client
  // system, so the lock is taken by the root and the desk sees it as held elsewhere.
  auto* rootEdit = qobject_cast<frmClassEdit*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmClassEdit"), &deskWindow));
  ASSERT_NE(rootEdit, nullptr);
  rootEdit->DataSet(&root.clientSystem, classId);
  rootEdit->show();
  EXPECT_TRUE(WaitFor([&] { return !window->ChangeButton()->isEnabled(); }));
  EXPECT_TRUE(window->ChangeButton()->isVisible());
  rootEdit->CancelButton()->click();
  EXPECT_TRUE(WaitFor([&] { return window->ChangeButton()->isEnabled(); }));

  // Closing may delete the window, so it is watched through a QPointer, which turns null on
  // deletion. Either a deleted or a hidden window counts as closed.
  QPointer<frmClassInfo> guard = window;
  window->ChangeButton()->click();
  EXPECT_TRUE(WaitFor([&] { return guard.isNull() || !guard->isVisible(); }));
  ASSERT_TRUE(WaitFor([] { return TestSupport::OpenWindows<frmClassEdit>().size() == 1; }));
  frmClassEdit* edit = TestSupport::OpenWindows<frmClassEdit>().first();
  EXPECT_TRUE(WaitFor([&] { return !edit->EditArea()->isHidden(); }));
  edit->CancelButton()->click();

  // This program is not joined to any node, so its data has no class with this id: the display
  // area stays hidden and the title carries no class name.
  NetViewsTest::Program offline{QStringLiteral("off"), false};
  frmClassInfo offlineWindow;
  // The window is a local variable, and deleting itself on close would destroy it a second time at
  // the end of the scope.
  offlineWindow.setAttribute(Qt::WA_DeleteOnClose, false);
  offlineWindow.DataSet(&offline.clientSystem, classId);
  offlineWindow.show();
  EXPECT_FALSE(offlineWindow.ChangeButton()->isVisible());
  EXPECT_TRUE(offlineWindow.DisplayArea()->isHidden());
  EXPECT_EQ(offlineWindow.windowTitle(), GetResourceText("RES_WINDOW_CLASS_INFO"));
}

// A class opened twice keeps one window; another class cascades 300 twips
// right of and below it. The course opens its window on a double click.
TEST_F(ClassInfoTest, OneWindowPerClassAndTheOthersCascade) {
  frmClassInfo* first = Open(classId);
  ASSERT_NE(first, nullptr);
  // The position is noted before the class is opened again. From then on the checks use the window
  // returned last, since the first one may be gone.
  const QPoint place = first->pos();
  frmClassInfo* again = Open(classId);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(WaitFor([] { return TestSupport::OpenWindows<frmClassInfo>().size() == 1; }));
  frmClassInfo* second = Open(Main(desk).ClassData(2)->ObjectId());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(TestSupport::OpenWindows<frmClassInfo>().size(), 2);
  // A twip is 1/1440 inch, so at 96 pixels per inch 300 twips make 20 pixels.
  const int step = Common::frmTwips::ToPixels(300);
  EXPECT_EQ(second->pos(), again->pos() + QPoint(step, step));
  EXPECT_EQ(again->pos(), place);

  // The event is sent straight to the course field and handled before sendEvent returns, which is
  // why the course window can be counted at once.
  QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(again->Value(frmClassInfo::kCourse), &click);
  EXPECT_EQ(TestSupport::OpenWindows<frmCourseInfo>().size(), 1);
}

// With and without a limit percentage (the percentage row is hidden then).
TEST_F(ClassInfoTest, Screenshots) {
  frmClassInfo* window = Open(classId);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->Value(frmClassInfo::kLimitPercent)->isVisible());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmClassInfo-no-percentage")));
  const clsClassData& cls = Class(root);
  // The edit carries all limit settings together, so the present values are passed along and only
  // the percentage becomes 150.
  Journal(root).AddClassLimitEdit(classId, cls.LimitTime(), 150,
                                  static_cast<int>(cls.LimitRoundType()), cls.LimitRoundUnit(),
                                  cls.FinishTimeLimit());
  ASSERT_TRUE(Journal(root).FlashStock());
  ASSERT_TRUE(WaitFor([&] { return window->Value(frmClassInfo::kLimitPercent)->isVisible(); }));
  EXPECT_EQ(window->Value(frmClassInfo::kLimitPercent)->text(), QStringLiteral("150%"));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmClassInfo-percentage")));
}

}  // namespace
}  // namespace OrvikClientCtrl2
