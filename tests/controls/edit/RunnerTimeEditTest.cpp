#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <cstdlib>
#include <map>

#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/edit/frmRunnerTimeEdit.h"
#include "controls/shell/ControlFactory.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;
using OrvikClient2::clsRunnerData;

constexpr double kTimeEditSecond = Common::CbasGeneral::kOneSecond;

// A time and its milliseconds as h:nn:ss.mmm, "-" for none.
QString TimeEditValue(double time, int milliSec) {
  if (time == Common::CbasGeneral::kNoTime || time == OrvikClient2::kNoRecordTime)
    return QStringLiteral("-");
  const qint64 total = Common::basCommonFunction::DateToMilliseconds(time) + milliSec;
  const qint64 magnitude = std::llabs(total);
  return (total < 0 ? QStringLiteral("-") : QString()) +
         Common::CbasGeneral::FormatTimeOverDay(
             static_cast<double>(magnitude / 1000) * kTimeEditSecond,
             Common::CbasGeneral::kTimePatternH) +
         QStringLiteral(".%1").arg(magnitude % 1000, 3, 10, QLatin1Char('0'));
}

// What the runner holds behind each box of the window, in the boxes' order.
QStringList TimeEditHeld(const clsRunnerData& r) {
  return {TimeEditValue(r.StartListStartTime(), r.StartListStartMilliSec()),
          TimeEditValue(r.StartGateStartTime(), r.StartGateStartMilliSec()),
          TimeEditValue(r.PrimaryFinishTime(), r.PrimaryFinishMilliSec()),
          TimeEditValue(r.PrimaryRecordTime(), r.PrimaryRecordMilliSec()),
          r.PrimaryResult(),
          TimeEditValue(r.SecondaryFinishTime(), r.SecondaryFinishMilliSec()),
          TimeEditValue(r.SecondaryRecordTime(), r.SecondaryRecordMilliSec()),
          r.SecondaryResult(),
          TimeEditValue(r.CompulsoryFinishTime(), r.CompulsoryFinishMilliSec()),
          TimeEditValue(r.CompulsoryRecordTime(), r.CompulsoryRecordMilliSec()),
          r.CompulsoryResult(),
          TimeEditValue(r.PenaltyTime(), r.PenaltyMilliSec()),
          TimeEditValue(r.BackupFinishTime(), r.BackupFinishMilliSec()),
          TimeEditValue(r.BackupRecordTime(), r.BackupRecordMilliSec()),
          r.BackupResult(),
          TimeEditValue(r.PrimaryExclusionTime(), 0),
          TimeEditValue(r.SecondaryExclusionTime(), 0)};
}

const QString kTimeEditRecord = QStringLiteral("RUNNER_TIME_EDIT");
const QString kBackupRecord = QStringLiteral("GOT_BACKUP_TIME");
const QString kPrimaryExclusionRecord = QStringLiteral("GOT_PRIMARY_EXCLUSION_TIME");
const QString kSecondaryExclusionRecord = QStringLiteral("GOT_SECONDARY_EXCLUSION_TIME");

// One OK of the window on a finished competitor: the texts typed into some
// boxes, the records the desk sends, what the boxes' values then are where
// they differ from before, and whether a log line is written.
struct TimeEditRow {
  const char* name;
  std::map<int, QString> typed;
  QStringList commands;
  std::map<int, QString> changed;
  bool logLine;
};

class RunnerTimeEditTest : public RunnerEditNetworkTest {
 protected:
  // The competitor finished with milliseconds that hundredths cannot show:
  // primary and secondary timing, a penalty, a backup time and a primary
  // exclusion time.
  void Finish(const QString& id) {
    const double tenOClock = 10 * 3600 * kTimeEditSecond;
    const double running = (45 * 60 + 10) * kTimeEditSecond;
    RootWrites(
        [&](OrvikClient2::clsChangesData& journal) {
          journal.AddRunnerTimeEdit(
              id, tenOClock, 0, tenOClock + kTimeEditSecond, 234,
              {QStringLiteral("OK"), running, 456, tenOClock + running + kTimeEditSecond, 789},
              {QStringLiteral("OK"), running, 460, tenOClock + running + kTimeEditSecond, 790}, {},
              30 * kTimeEditSecond, 250);
          journal.AddGotBackupTime(id, QStringLiteral("OK"), running + 2 * kTimeEditSecond, 345,
                                   tenOClock + running + 3 * kTimeEditSecond, 678);
          journal.AddGotPrimaryExclusionTime(id, 120 * kTimeEditSecond);
        },
        [](const clsRunnerData& r) {
          return r.BackupFinishMilliSec() == 678 && r.PrimaryExclusionTime() > 0.0 &&
                 r.PrimaryFinishMilliSec() == 789;
        },
        id);
  }
  // The desk's window for the runner, opened by its launcher and editing.
  frmRunnerTimeEdit* OpenOnDesk(const QString& id) {
    hostB.Dialog().ShowRunnerTimeEditWindow(id, &place, 0, 0);
    const QList<frmRunnerTimeEdit*> open = TestSupport::OpenWindows<frmRunnerTimeEdit>();
    if (open.size() != 1) return nullptr;
    frmRunnerTimeEdit* window = open.first();
    return WaitFor([&] { return !window->EditArea()->isHidden(); }) ? window : nullptr;
  }
  static bool AllClosed() {
    return WaitFor([] { return TestSupport::OpenWindows<frmRunnerTimeEdit>().isEmpty(); });
  }
  static void Press(QWidget* widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
  }
  // Each row edits a finished runner of its own, from RUNNER_110 on; both
  // nodes then hold the same times.
  void Edit(const QList<TimeEditRow>& rows) {
    int number = 110;
    for (const TimeEditRow& row : rows) {
      SCOPED_TRACE(row.name);
      const QString id = QStringLiteral("RUNNER_%1").arg(number++);
      ASSERT_NO_FATAL_FAILURE(Finish(id));
      QStringList expected = TimeEditHeld(Runner(desk, id));
      for (const auto& [box, value] : row.changed) expected[box] = value;
      frmRunnerTimeEdit* window = OpenOnDesk(id);
      ASSERT_NE(window, nullptr);
      const int logLines = LogLines(root);
      for (const auto& [box, text] : row.typed) window->Box(box)->setText(text);
      window->OkButton()->click();
      EXPECT_EQ(WaitingCommands(), row.commands);
      EXPECT_TRUE(AllClosed());
      ASSERT_TRUE(RootFreed(id));
      ASSERT_TRUE(WaitFor([&] { return Journal(desk).NetworkWaitList().Entries().isEmpty(); }));
      const std::string held = expected.join(u'|').toStdString();
      EXPECT_EQ(TimeEditHeld(Runner(root, id)).join(u'|').toStdString(), held);
      EXPECT_EQ(TimeEditHeld(Runner(desk, id)).join(u'|').toStdString(), held);
      EXPECT_TRUE(WaitFor([&] { return LogLines(root) == logLines + (row.logLine ? 1 : 0); }));
      if (row.logLine) {
        EXPECT_TRUE(
            LastLogLine(root).trimmed().startsWith(GetResourceText("RES_CLIENT_LOG_CHANGE_TIME")))
            << LastLogLine(root).toStdString();
      }
    }
  }

  QWidget place;
};

// A box the operator did not touch keeps its stored milliseconds, also when
// another box of its group was changed; a typed box writes what it reads.
TEST_F(RunnerTimeEditTest, OkWritesTheChangedGroups) {
  const QStringList allRecords{kTimeEditRecord, kBackupRecord, kPrimaryExclusionRecord,
                               kSecondaryExclusionRecord};
  Edit({
      {"the penalty alone", {{11, "0:01:00"}}, {kTimeEditRecord}, {{11, "0:01:00.000"}}, true},
      {"a running time with a tenth",
       {{3, "0:45:10.5"}},
       {kTimeEditRecord},
       {{3, "0:45:10.500"}},
       true},
      {"emptied start, finish, running time and penalty",
       {{1, ""}, {2, ""}, {3, ""}, {11, ""}},
       {kTimeEditRecord},
       {{1, "-"}, {2, "-"}, {3, "-"}, {11, "0:00:00.000"}},
       true},
      {"ok in small and in full-width letters, another text trimmed",
       {{4, " ok "}, {7, QStringLiteral("\uFF2F\uFF2B")}, {10, "  MP "}},
       {kTimeEditRecord},
       {{7, "OK"}, {10, "MP"}},
       true},
      {"the backup running time alone",
       {{13, "0:45:00"}},
       {kBackupRecord},
       {{13, "0:45:00.000"}},
       true},
      {"an exclusion time alone",
       {{16, "0:05:00.25"}},
       {kPrimaryExclusionRecord, kSecondaryExclusionRecord},
       {{16, "0:05:00.000"}},
       false},
      {"one box of each group",
       {{0, "10:00:30"}, {12, ""}, {15, ""}},
       allRecords,
       {{0, "10:00:30.000"}, {12, "-"}, {15, "0:00:00.000"}},
       true},
      {"nothing changed", {}, {}, {}, false},
  });
}

// Enter or leaving a box puts a time in its normal form; a check result is
// never read as a time; a text that is no time beeps and keeps the focus.
TEST_F(RunnerTimeEditTest, EnterShowsTheNormalFormOrRefuses) {
  const QString id = QStringLiteral("RUNNER_120");
  ASSERT_NO_FATAL_FAILURE(Finish(id));
  frmRunnerTimeEdit* window = OpenOnDesk(id);
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  const struct {
    int box;
    QString typed;
    QString shown;
    bool refused;
  } rows[] = {
      {3, "0:45:10.5", "0:45:10.50", false},
      {2, "1:02:03.456", "1:02:03.45", false},
      {11, "-0:01:00.5", "-0:01:00.50", false},
      {0, "10:15", "0:10:15.00", false},
      {1, "101530", "10:15:30.00", false},
      {15, "0:05:00.25", "0:05:00", false},
      {16, "-0:05:00", "0:05:00", false},
      {4, "1:2x", "1:2x", false},
      {12, "", "", false},
      {13, "1:2x:00", "1:2x:00", true},
      {15, "abc", "abc", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed.toStdString());
    NetViewsTest::RecordedBeeps beeps;
    QLineEdit* box = window->Box(row.box);
    box->setFocus();
    box->setText(row.typed);
    Press(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), row.shown);
    EXPECT_EQ(beeps.count, row.refused ? 1 : 0);
    EXPECT_EQ(box->hasFocus(), row.refused);
    // A refused text would beep again when the next row leaves its box.
    if (row.refused) box->clear();
  }

  // Tab out of a box checks it the same way.
  NetViewsTest::RecordedBeeps beeps;
  window->Box(3)->setFocus();
  window->Box(3)->setText(QStringLiteral("0:45:10.5"));
  Press(window->Box(3), Qt::Key_Tab);
  EXPECT_EQ(window->Box(3)->text(), QStringLiteral("0:45:10.50"));
  window->Box(13)->setFocus();
  window->Box(13)->setText(QStringLiteral("1:2x:00"));
  Press(window->Box(13), Qt::Key_Tab);
  EXPECT_EQ(beeps.count, 1);
  EXPECT_TRUE(WaitFor([&] { return window->Box(13)->hasFocus(); }));
}

// Enter walks the boxes in the order of the rows (each timing's exclusion
// after its check result) and on to OK.
TEST_F(RunnerTimeEditTest, EnterWalksTheBoxesInTheirOrder) {
  const QString id = QStringLiteral("RUNNER_121");
  ASSERT_NO_FATAL_FAILURE(Finish(id));
  frmRunnerTimeEdit* window = OpenOnDesk(id);
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  window->Box(0)->setFocus();
  QList<QWidget*> expected;
  for (int box : {1, 2, 3, 4, 15, 5, 6, 7, 16, 8, 9, 10, 11, 12, 13, 14})
    expected << window->Box(box);
  expected << window->OkButton();
  QList<QWidget*> reached;
  for (qsizetype step = 0; step < expected.size(); ++step) {
    Press(QApplication::focusWidget(), Qt::Key_Return);
    reached << QApplication::focusWidget();
  }
  EXPECT_EQ(reached, expected);
}

// OK with a box that reads as no time puts the focus there and writes
// nothing under the held lock; a disconnection then closes the window
// without writing.
TEST_F(RunnerTimeEditTest, AnUnreadableBoxStopsOkAndADisconnectionClosesWithoutWriting) {
  const QString id = QStringLiteral("RUNNER_122");
  ASSERT_NO_FATAL_FAILURE(Finish(id));
  const QStringList before = TimeEditHeld(Runner(root, id));
  frmRunnerTimeEdit* window = OpenOnDesk(id);
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  window->Box(11)->setText(QStringLiteral("0:02:00"));
  window->Box(5)->setText(QStringLiteral("1:2x:00"));
  window->Box(0)->setFocus();
  window->OkButton()->click();
  EXPECT_TRUE(window->Box(5)->hasFocus());
  EXPECT_FALSE(window->EditArea()->isHidden());
  EXPECT_TRUE(WaitingCommands().isEmpty());
  EXPECT_TRUE(root.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(id));

  desk.clientSystem.Disconnect();
  EXPECT_TRUE(AllClosed());
  EXPECT_TRUE(Journal(desk).NetworkWaitList().Entries().isEmpty());
  EXPECT_TRUE(RootFreed(id));
  EXPECT_EQ(TimeEditHeld(Runner(root, id)), before);
}

// The window filled from a finished competitor.
TEST_F(RunnerTimeEditTest, Screenshots) {
  const QString id = QStringLiteral("RUNNER_123");
  ASSERT_NO_FATAL_FAILURE(Finish(id));
  auto* window = qobject_cast<frmRunnerTimeEdit*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmRunnerTimeEdit"), nullptr));
  ASSERT_NE(window, nullptr);
  QPointer<frmRunnerTimeEdit> guard = window;
  window->DataSet(&desk.clientSystem, id);
  window->show();
  ASSERT_TRUE(WaitFor([&] { return !window->EditArea()->isHidden(); }));
  EXPECT_EQ(window->Box(2)->text(), QStringLiteral("10:45:11.78"));
  EXPECT_EQ(window->Box(11)->text(), QStringLiteral("+0:00:30.25"));
  EXPECT_EQ(window->Box(15)->text(), QStringLiteral("0:02:00"));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerTimeEdit-finished")));
  window->close();
  EXPECT_TRUE(WaitFor([&] { return guard.isNull(); }));
}

}  // namespace
}  // namespace OrvikClientCtrl2
