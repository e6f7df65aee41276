#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "client/entities/clsInterPointData.h"
#include "client/system/frmRetry.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/edit/frmInterInput.h"
#include "controls/netviews/ctlOperationView.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/ctlAllInterPointCombo.h"
#include "controls/shell/ctlRunnerTextBox.h"
#include "platform/Format.h"
#include "platform/TestClock.h"
#include "support/OpenWindows.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using NetViewsTest::WaitFor;
using OrvikClient2::frmRetry;

// The test clock comes first, so that it outlives the nodes and every timer
// they or the window start on it.
struct InterInputClock {
  Platform::TestClock clock{QDateTime(QDate(2026, 6, 7), QTime(9, 0))};
};

// The desk "desk2" types intermediate times into the window its dialog
// launcher opened; the root "hq" is the second node that sees them. The
// sample event has the points "Radio 1" and "Radio 2".
class InterInputTest : public InterInputClock, public RunnerEditNetworkTest {
 protected:
  void TearDown() override {
    for (QWidget* window : OpenWindowList::Windows(QStringLiteral("frmInterInput"))) delete window;
    RunnerEditNetworkTest::TearDown();
  }
  // The window the launcher opened, once its DataSet ran, shown active so
  // that keys go where a user's would; nullptr when that fails.
  frmInterInput* Open() {
    clockScope.emplace(clock);
    hostB.Dialog().ShowInterInputWindow();
    const QList<QWidget*> windows = OpenWindowList::Windows(QStringLiteral("frmInterInput"));
    if (windows.size() != 1) return nullptr;
    auto* window = qobject_cast<frmInterInput*>(windows.first());
    if (!window) return nullptr;
    window->activateWindow();
    const bool ready = WaitFor([window] {
      return window->isActiveWindow() && !window->PointCombo()->InterPointObjectId().isEmpty();
    });
    return ready ? window : nullptr;
  }
  static QString TimeAt(NetViewsTest::Program& node, const QString& runnerId, int pointIndex) {
    const double time = Runner(node, runnerId).IntermediateTime(pointIndex);
    return time == 0 ? QString() : Platform::Format::Value(time, QStringLiteral("hh:nn:ss"));
  }
  // The point's position among the event's points.
  int PointIndex(const QString& pointName) {
    return Main(desk).IntermediatePointData(QStringLiteral("POINT_") + pointName)->PointIndex();
  }
  static void ChoosePoint(frmInterInput& window, const QString& pointName) {
    window.PointCombo()->setInterPointObjectId(QStringLiteral("POINT_") + pointName);
  }
  static void Focus(QWidget* control) {
    control->setFocus();
    QCoreApplication::processEvents();
  }
  // The number typed into the runner box and confirmed with Enter.
  static void ConfirmNumber(frmInterInput& window, const QString& number) {
    Focus(window.RunnerBox()->NumberText());
    window.RunnerBox()->NumberText()->clear();
    TypeOnFocus(&window, number);
    PressKeyOnFocus(&window, Qt::Key_Return);
  }
  // The colour the control's background is filled with.
  static QColor BackColorOf(QWidget* control) {
    return control->palette().color(control->backgroundRole());
  }
  // This computer's log lines the view lists for a runner.
  static int ShownLinesFor(frmInterInput& window, const QString& runnerId) {
    int lines = 0;
    for (const OrvikClient2::clsOperationItem& item : window.OperationView()->ShownRecords())
      if (item.ObjectIdList.contains(runnerId)) ++lines;
    return lines;
  }

  std::optional<Platform::ScopedClock> clockScope;
  NetViewsTest::RecordedBeeps beeps;
};

TEST_F(InterInputTest, TheOpenerShowsTheWindowBeforeItsDataSetAndBringsItForwardAgain) {
  std::unique_ptr<QWidget> made(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmInterInput"), nullptr));
  ASSERT_NE(qobject_cast<frmInterInput*>(made.get()), nullptr);
  made.reset();

  hostB.Dialog().ShowInterInputWindow();
  const QList<QWidget*> windows = OpenWindowList::Windows(QStringLiteral("frmInterInput"));
  ASSERT_EQ(windows.size(), 1);
  auto* window = qobject_cast<frmInterInput*>(windows.first());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->PointCombo()->InterPointObjectId(), QString()) << "DataSet comes later";
  ASSERT_TRUE(WaitFor([window] { return !window->PointCombo()->InterPointObjectId().isEmpty(); }));
  EXPECT_EQ(window->PointCombo()->InterPointObjectId(), QStringLiteral("POINT_Radio 1"));
  EXPECT_EQ(window->PointCombo()->ComboBox()->count(), 2);
  EXPECT_FALSE(window->AutoTimeCheck()->isChecked());
  EXPECT_TRUE(window->CheckTimeText()->isEnabled());

  window->showMinimized();
  hostB.Dialog().ShowInterInputWindow();
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmInterInput")), QList<QWidget*>{window});
  EXPECT_FALSE(window->isMinimized());
}

// The point is chosen once; each entry is a time and Enter, a number and
// Enter. Bare digits count from the seconds; a text that already reads as a
// time stays as typed and counts as a time of day. Every entry reaches the
// root and comes back to the desk, and the log below lists it.
TEST_F(InterInputTest, KeysRecordTimesThatReachTheOtherNode) {
  frmInterInput* window = Open();
  ASSERT_NE(window, nullptr);
  const struct {
    const char* point;
    const char* typed;
    const char* shown;
    const char* runner;
    const char* written;
  } cases[] = {
      {"Radio 1", "102030", "10:20:30", "101", "10:20:30"},
      {"Radio 1", "1234", "00:12:34", "102", "00:12:34"},
      {"Radio 1", "10:15", "10:15", "103", "10:15:00"},
      {"Radio 2", "113005", "11:30:05", "101", "11:30:05"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const QString runnerId = QStringLiteral("RUNNER_") + c.runner;
    const int point = PointIndex(c.point);
    ChoosePoint(*window, c.point);
    Focus(window->CheckTimeText());
    ASSERT_TRUE(TypeOnFocus(window, c.typed));
    PressKeyOnFocus(window, Qt::Key_Return);
    EXPECT_EQ(window->CheckTimeText()->text(), c.shown);
    EXPECT_EQ(window->focusWidget(), window->RunnerBox()->NumberText());
    TypeOnFocus(window, c.runner);
    PressKeyOnFocus(window, Qt::Key_Return);

    EXPECT_EQ(window->CheckTimeText()->text(), QString());
    EXPECT_EQ(window->RunnerBox()->Text(), QString());
    EXPECT_EQ(window->focusWidget(), window->CheckTimeText()) << "the next time";
    ASSERT_TRUE(WaitFor([&] { return TimeAt(root, runnerId, point) == c.written; }));
    ASSERT_TRUE(WaitFor([&] { return TimeAt(desk, runnerId, point) == c.written; }));
    EXPECT_EQ(window->PointCombo()->InterPointObjectId(), QStringLiteral("POINT_") + c.point)
        << "the point stays chosen";
  }
  EXPECT_EQ(TimeAt(root, QStringLiteral("RUNNER_101"), PointIndex("Radio 1")),
            QStringLiteral("10:20:30"));
  ASSERT_TRUE(WaitFor([window] { return ShownLinesFor(*window, "RUNNER_103") == 1; }));
  for (const OrvikClient2::clsOperationItem& item : window->OperationView()->ShownRecords())
    EXPECT_EQ(item.ComputerName, QStringLiteral("desk2")) << "this computer's lines alone";
}

// Each refusal beeps once, moves the focus to what to correct and writes
// nothing; an unknown runner empties the runner box and leaves the rest.
TEST_F(InterInputTest, RefusalsBeepMoveTheFocusAndWriteNothing) {
  frmInterInput* window = Open();
  ASSERT_NE(window, nullptr);
  enum class Where { Time, Point, Runner };
  const struct {
    const char* what;
    const char* time;
    bool noPoint;
    Where focus;
  } cases[] = {
      {"midnight", "0:00:00", false, Where::Time},
      {"empty time", "", false, Where::Time},
      {"no time", "1:2x:00", false, Where::Time},
      {"no point", "10:20:30", true, Where::Point},
      {"unknown runner", "10:20:30", false, Where::Runner},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ChoosePoint(*window, QStringLiteral("Radio 1"));
    if (c.noPoint) window->PointCombo()->ComboBox()->setCurrentIndex(-1);
    window->CheckTimeText()->setText(c.time);
    window->RunnerBox()->setText(QStringLiteral("104"));
    Focus(window->RunnerBox()->NumberText());
    const int beepsBefore = beeps.count;
    // A runner the box found but the main data no longer holds comes only
    // through Selected; the others are confirmed with Enter.
    if (c.focus == Where::Runner)
      emit window->RunnerBox()->Selected(QStringLiteral("RUNNER_999"));
    else
      PressKeyOnFocus(window, Qt::Key_Return);

    EXPECT_EQ(beeps.count, beepsBefore + 1);
    QWidget* expected = c.focus == Where::Time    ? static_cast<QWidget*>(window->CheckTimeText())
                        : c.focus == Where::Point ? static_cast<QWidget*>(window->PointCombo()->ComboBox())
                                                  : window->RunnerBox()->NumberText();
    EXPECT_EQ(window->focusWidget(), expected);
    EXPECT_EQ(window->RunnerBox()->Text().isEmpty(), c.focus == Where::Runner);
    EXPECT_EQ(WaitingCommands(), QStringList());
    if (c.focus == Where::Runner) {
      EXPECT_EQ(window->CheckTimeText()->text(), QStringLiteral("10:20:30")) << "the time stays";
      EXPECT_EQ(window->PointCombo()->InterPointObjectId(), QStringLiteral("POINT_Radio 1"));
    }
  }
  // The entry that follows is the first line and the first record of the
  // runner to reach the root and come back.
  window->CheckTimeText()->setText(QStringLiteral("10:25:00"));
  ConfirmNumber(*window, QStringLiteral("104"));
  ASSERT_TRUE(WaitFor([window] { return ShownLinesFor(*window, "RUNNER_104") == 1; }));
  EXPECT_EQ(TimeAt(root, QStringLiteral("RUNNER_104"), PointIndex("Radio 1")),
            QStringLiteral("10:25:00"));
}

// With Auto Time the box follows the clock every 200 ms and takes no
// typing; the time written is the one shown when the number is confirmed,
// and the focus then stays on the runner box.
TEST_F(InterInputTest, AutoTimeWritesTheClockTimeShownAtTheConfirmation) {
  frmInterInput* window = Open();
  ASSERT_NE(window, nullptr);
  window->CheckTimeText()->setText(QStringLiteral("10:00:00"));
  clock.Advance(frmInterInput::kClockIntervalMs);
  EXPECT_EQ(window->CheckTimeText()->text(), QStringLiteral("10:00:00")) << "not ticked";

  window->AutoTimeCheck()->click();
  EXPECT_FALSE(window->CheckTimeText()->isEnabled());
  clock.SetDateTime(QDateTime(QDate(2026, 6, 7), QTime(9, 5, 3)));
  clock.Advance(frmInterInput::kClockIntervalMs - 1);
  EXPECT_EQ(window->CheckTimeText()->text(), QStringLiteral("10:00:00"));
  clock.Advance(1);
  EXPECT_EQ(window->CheckTimeText()->text(), QStringLiteral("9:05:03"));
  // The clock goes on, but no tick showed it yet.
  clock.SetDateTime(QDateTime(QDate(2026, 6, 7), QTime(9, 5, 4)));
  ConfirmNumber(*window, QStringLiteral("105"));
  EXPECT_EQ(window->focusWidget(), window->RunnerBox()->NumberText());
  EXPECT_EQ(window->RunnerBox()->Text(), QString());
  ASSERT_TRUE(WaitFor([this] {
    return TimeAt(root, QStringLiteral("RUNNER_105"), PointIndex("Radio 1")) ==
           QLatin1String("09:05:03");
  }));

  clock.Advance(frmInterInput::kClockIntervalMs);
  EXPECT_EQ(window->CheckTimeText()->text(), QStringLiteral("9:05:04"));
  ConfirmNumber(*window, QStringLiteral("106"));
  ASSERT_TRUE(WaitFor([this] {
    return TimeAt(root, QStringLiteral("RUNNER_106"), PointIndex("Radio 1")) ==
           QLatin1String("09:05:04");
  }));

  window->AutoTimeCheck()->click();
  EXPECT_TRUE(window->CheckTimeText()->isEnabled());
  clock.Advance(10 * frmInterInput::kClockIntervalMs);
  EXPECT_EQ(window->CheckTimeText()->text(), QString()) << "the clock no longer writes";
}

// Cut off, the window turns light red and still records: the entry waits
// on the desk's wait list and reaches the root once the link is back and
// the operator sends the waiting records again.
TEST_F(InterInputTest, EntriesWhileDisconnectedReachTheRootAfterTheReconnection) {
  frmInterInput* window = Open();
  ASSERT_NE(window, nullptr);
  const QColor grey(224, 224, 224);
  const QColor lightRed(255, 160, 160);
  const auto colours = [window] {
    return QList<QColor>{BackColorOf(window->MainPicture()), BackColorOf(window->AutoTimeCheck()),
                         window->RunnerBox()->BackColor()};
  };
  EXPECT_EQ(colours(), QList<QColor>(3, grey));
  window->CheckTimeText()->setText(QStringLiteral("10:41:00"));
  ConfirmNumber(*window, QStringLiteral("107"));
  ASSERT_TRUE(WaitFor([window] { return ShownLinesFor(*window, "RUNNER_107") == 1; }));
  SaveWindowScreenshot(*window, QStringLiteral("frmInterInput-connected"));

  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return colours() == QList<QColor>(3, lightRed); }));
  window->CheckTimeText()->setText(QStringLiteral("10:42:00"));
  ConfirmNumber(*window, QStringLiteral("108"));
  EXPECT_EQ(WaitingCommands(), QStringList{QStringLiteral("RUNNER_INTERMEDIATE")});
  SaveWindowScreenshot(*window, QStringLiteral("frmInterInput-disconnected"));
  QCoreApplication::processEvents();
  EXPECT_EQ(TimeAt(root, QStringLiteral("RUNNER_108"), PointIndex("Radio 1")), QString());

  ASSERT_TRUE(desk.Join(port));
  ASSERT_TRUE(WaitFor([&] { return colours() == QList<QColor>(3, grey); }));
  ASSERT_TRUE(WaitFor([] { return TestSupport::OpenWindows<frmRetry>().size() == 1; }));
  frmRetry* retry = TestSupport::OpenWindows<frmRetry>().first();
  retry->findChild<QPushButton*>(QStringLiteral("cmdRetry"))->click();
  ASSERT_TRUE(WaitFor([this] {
    return TimeAt(root, QStringLiteral("RUNNER_108"), PointIndex("Radio 1")) ==
           QLatin1String("10:42:00");
  }));
  EXPECT_TRUE(WaitFor([this] { return WaitingCommands().isEmpty(); }));
}

}  // namespace
}  // namespace OrvikClientCtrl2
