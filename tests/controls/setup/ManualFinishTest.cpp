/*
 * Plays a timekeeper at the manual finish window of the desk node and checks what the window
 * draws, what is sent and how the root and the desk pair it. Keys go to the focused control as
 * from a keyboard; the window draws a pending line at once, and the line from the event data takes
 * its place when the command has come back. Hence checks of the grid often follow a key directly,
 * while checks of a node's data wait. Open must come first in a test, since it also puts the test
 * clock in force.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringEncoder>
#include <optional>

#include "client/data/clsManualFinishData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/styles/clsStyleData.h"
#include "controls/print/ctlExport.h"
#include "controls/print/frmFileExport.h"
#include "tests/client/styles/EventXmlCanonical.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralTime.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/setup/frmManualFinish.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/ViewGrid.h"
#include "platform/DateSerial.h"
#include "platform/TestClock.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using NetViewsTest::WaitFor;
using OrvikClient2::clsManualFinishData;

// The test clock comes first, so that it outlives the nodes and every timer
// they or the window start on it. The sample event is held on 19 April 2026.
struct ManualFinishClock {
  // A struct listed as the first base class is what gives this lifetime: members of a fixture are
  // destroyed before its bases, so a clock held as a member would be gone while the network base
  // still had timers on it.
  Platform::TestClock clock{QDateTime(QDate(2026, 4, 19), QTime(10, 0))};
};

// Times are compared as text to the second, which avoids comparing doubles. Hours run on past 23,
// so five past one on the next day reads 25:05:00.
QString ClockText(double time) {
  return Common::CbasGeneral::FormatTimeOverDay(time, Common::CbasGeneral::kTimePatternHH);
}

// The timekeeper works on the desk "desk2", in the window its dialog
// launcher opened; the root "hq" pairs the same records.
class ManualFinishTest : public ManualFinishClock, public RunnerEditNetworkTest {
 protected:
  void TearDown() override {
    // The windows work on the desk's data, so they are deleted before the base class takes the
    // network down.
    for (QWidget* window : OpenWindowList::Windows(QStringLiteral("frmManualFinish")))
      delete window;
    RunnerEditNetworkTest::TearDown();
  }
  // The window the launcher opened, once its DataSet ran, shown active so
  // that keys go where a user's would; nullptr when that fails.
  frmManualFinish* Open() {
    // The test clock takes over here and not in the setup, so the network has been started before
    // it. The window's timers are created after this line and therefore run on it.
    clockScope.emplace(clock);
    hostB.Dialog().ShowManualFinishWindow();
    const QList<QWidget*> windows = OpenWindowList::Windows(QStringLiteral("frmManualFinish"));
    if (windows.size() != 1) return nullptr;
    auto* window = qobject_cast<frmManualFinish*>(windows.first());
    if (!window) return nullptr;
    window->activateWindow();
    // Both conditions matter: keys go to the focus of an active window, and the grey panel shows
    // that the window has its data and sees the node connected.
    const bool ready = WaitFor([window] {
      return window->isActiveWindow() && BackColorOf(window->MainPicture()) == kGrey;
    });
    return ready ? window : nullptr;
  }
  // Chooses the line, starts the station and sets the clock.
  static void StartWorking(frmManualFinish& window, int targetIndex) {
    // Lines are numbered 1 to 3 and the list counts from 0. The button toggles, so the station has
    // to be stopped when this is called; on a working one the click would stop it.
    window.ModeList()->setCurrentIndex(targetIndex - 1);
    window.ModeButton()->click();
  }
  void At(int hour, int minute, int second) {
    // Stays on the event day; a time after midnight needs the clock set directly.
    clock.SetDateTime(QDateTime(QDate(2026, 4, 19), QTime(hour, minute, second)));
  }
  // One key as the keyboard gives it to the focused control.
  static void Key(frmManualFinish& window, int key, const QString& text = QString()) {
    // A fatal assertion leaves this helper but not its caller, so tests that must stop there wrap
    // the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(PressKeyOnFocus(&window, key, text));
  }
  static void Number(frmManualFinish& window, const QString& typed) {
    // If typing fails, Return is not pressed and no half-typed number is sent.
    ASSERT_TRUE(TypeOnFocus(&window, typed));
    Key(window, Qt::Key_Return);
  }
  // The grid's lines with anything in them, "time|number|name".
  static QStringList Lines(frmManualFinish& window) {
    QStringList lines;
    // Row 0 is the header. A line with a time alone comes out as "10:20:30||", and rows with three
    // empty cells are left out, so an untouched grid gives an empty list.
    for (int row = 1; row <= frmManualFinish::kShownLines; ++row) {
      const QStringList cells{window.Grid()->Text(row, 0), window.Grid()->Text(row, 1),
                              window.Grid()->Text(row, 2)};
      if (!cells.join(QString()).isEmpty()) lines << cells.join(u'|');
    }
    return lines;
  }
  // A std::string, so that GoogleTest prints the grid readably when a comparison fails.
  static std::string Shown(frmManualFinish& window) {
    return Lines(window).join(u'\n').toStdString();
  }
  static clsManualFinishData& Data(NetViewsTest::Program& node) {
    return *dynamic_cast<clsManualFinishData*>(node.clientSystem.DataSystemObject()->DataObject(
        OrvikClient2::DataObjectRole::ManualFinish));
  }
  // Finish times of one line that no number has been paired with yet, in the order the data lists
  // them.
  static QStringList WaitingTimes(NetViewsTest::Program& node, int targetIndex) {
    QStringList times;
    for (double time : Data(node).UnpairedFinishTimeList(targetIndex)) times << ClockText(time);
    return times;
  }
  static QColor BackColorOf(QWidget* control) {
    // Widgets may paint their background from different palette roles, so the control is asked for
    // its own.
    return control->palette().color(control->backgroundRole());
  }
  std::string NameOf(const char* number) {
    // The number is used as it stands in the object ID, without leading zeros: "101" looks up
    // RUNNER_101, which has to exist on the desk.
    return Main(desk)
        .RunnerData(QStringLiteral("RUNNER_") + QLatin1String(number))
        ->RunnerName()
        .toStdString();
  }

  static inline const QColor kGrey{224, 224, 224};
  static inline const QColor kLightRed{255, 192, 192};
  // Empty until Open. As a member it ends before the clock in the base class does.
  std::optional<Platform::ScopedClock> clockScope;
  NetViewsTest::RecordedBeeps beeps;
};

TEST_F(ManualFinishTest, TheOpenerShowsOneStoppedWindowThatIgnoresKeys) {
  std::unique_ptr<QWidget> made(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmManualFinish"), nullptr));
  ASSERT_NE(qobject_cast<frmManualFinish*>(made.get()), nullptr);
  // Removed before the launcher runs, since Open accepts exactly one window of this class.
  made.reset();

  frmManualFinish* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->Working());
  EXPECT_FALSE(window->NumberText()->isEnabled());
  EXPECT_TRUE(window->ModeList()->isEnabled());
  EXPECT_EQ(window->ModeList()->count(), 3);
  // One row more than the lines shown, for the header.
  EXPECT_EQ(window->Grid()->rowCount(), frmManualFinish::kShownLines + 1);
  EXPECT_EQ(window->InfoLabel()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  SaveWindowScreenshot(*window, QStringLiteral("frmManualFinish-stopped"));

  window->Grid()->setFocus();
  // The keys are sent to the grid itself, because the number box is disabled while the station is
  // stopped.
  PressKeyOn(window->Grid(), Qt::Key_Space, QStringLiteral(" "));
  PressKeyOn(window->Grid(), Qt::Key_Return);
  // Gives anything the keys might have queued a chance to run before the test claims that nothing
  // happened.
  QCoreApplication::processEvents();
  EXPECT_TRUE(Lines(*window).isEmpty()) << "keys count only while working";
  EXPECT_TRUE(WaitingCommands().isEmpty());

  window->showMinimized();
  hostB.Dialog().ShowManualFinishWindow();
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmManualFinish")), QList<QWidget*>{window});
  EXPECT_FALSE(window->isMinimized());
}

// The export button opens the file export of the target "manual-finish"
// once; its style writes the lists of all three lines from the event XML.
TEST_F(ManualFinishTest, TheExportButtonWritesTheListsOfAllThreeLines) {
  OrvikClient2::clsStyleData& styles = *desk.clientSystem.LocalSystemObject()->StyleDataObject();
  ASSERT_TRUE(QDir().mkpath(styles.StyleFolder()));
  QFile style(styles.StyleFolder() + QStringLiteral("/ManualLists.xml"));
  ASSERT_TRUE(style.open(QIODevice::WriteOnly));
  // Target, method, type and name given here return in the style's object ID, which is checked
  // further down.
  style.write(
      "<orvik version=\"2.29\"><style><name>Manual lists</name><target>manual-finish</target>"
      "<method>file</method><type>manual-finish</type><command>"
      "<dialog><file-name>ManualLists.xml</file-name><mode>save</mode></dialog>"
      "<export><transform method=\"xml\">ManualLists.xsl</transform></export>"
      "</command></style></orvik>");
  style.close();
  QFile sheet(styles.StyleFolder() + QStringLiteral("/ManualLists.xsl"));
  ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
  sheet.write(
      "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
      "<xsl:output method=\"xml\" encoding=\"UTF-8\"/><xsl:template match=\"/\">"
      "<manual-finish-lists><xsl:copy-of select=\"//manual-finish-list\"/></manual-finish-lists>"
      "</xsl:template></xsl:stylesheet>");
  sheet.close();
  // The folder is read again only now, after both files are closed and so completely written; the
  // styles known before do not include this one.
  styles.SearchStyles();

  // Declared outside the block because the export window is used after the work at the station is
  // done.
  frmFileExport* exportWindow = nullptr;
  {
    frmManualFinish* window = Open();
    ASSERT_NE(window, nullptr);
    StartWorking(*window, 1);
    At(10, 52, 0);
    Key(*window, Qt::Key_Space, QStringLiteral(" "));
    ASSERT_NO_FATAL_FAILURE(Number(*window, QStringLiteral("104")));
    At(10, 53, 30);
    Key(*window, Qt::Key_Space, QStringLiteral(" "));
    // A time alone on the secondary line, a number alone on the backup line.
    window->ModeButton()->click();
    StartWorking(*window, 2);
    At(10, 54, 10);
    Key(*window, Qt::Key_Space, QStringLiteral(" "));
    window->ModeButton()->click();
    StartWorking(*window, 3);
    ASSERT_NO_FATAL_FAILURE(Number(*window, QStringLiteral("110")));
    // The export writes what the desk's data holds, so all three lines have to arrive there first;
    // what the grid shows may still be pending.
    ASSERT_TRUE(WaitFor([&] {
      return WaitingTimes(desk, 1) == QStringList{"10:53:30"} &&
             WaitingTimes(desk, 2) == QStringList{"10:54:10"} &&
             Data(desk).UnpairedFinishNumberList(3).size() == 1;
    }));
    window->ExportButton()->click();
    const QList<QWidget*> opened = OpenWindowList::Windows(QStringLiteral("frmFileExport"));
    ASSERT_EQ(opened.size(), 1);
    exportWindow = qobject_cast<frmFileExport*>(opened.first());
    ASSERT_NE(exportWindow, nullptr);
    // Minimised so that the second click has something to undo: it has to bring this window back
    // instead of opening another.
    exportWindow->showMinimized();
    window->ExportButton()->click();
    EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmFileExport")), opened);
    EXPECT_FALSE(exportWindow->isMinimized());
  }
  ctlExport& panel = *exportWindow->Panel();
  EXPECT_EQ(panel.TargetType(), QStringLiteral("manual-finish"));
  EXPECT_EQ(panel.TargetObjectId(), QString());
  EXPECT_EQ(panel.StyleType(), QString());
  // The ID joins the target, method, type and name of the style with underscores; "manual-finish"
  // appears twice because it is both target and type.
  ASSERT_EQ(panel.CurrentStyleObjectId(),
            QStringLiteral("STYLE_manual-finish_file_manual-finish_Manual lists"));
  const QString file = folder.filePath(QStringLiteral("manual-lists.xml"));
  // The answer to the save dialog has to be queued before the click that asks for it.
  prompt.QueueFiles({file});
  panel.ExportButton()->click();
  const auto written = Platform::XmlDocument::LoadFile(file);
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(TestSupport::CanonicalXml(written->Root()).toStdString(),
            OrvikClient2::EventXmlTest::Golden(QStringLiteral("manual-finish-export.xml"))
                .toStdString());
  // The fixture's teardown deletes the manual finish windows but not these.
  for (QWidget* each : OpenWindowList::Windows(QStringLiteral("frmFileExport"))) delete each;
}

// Space and, with the ten-key box ticked, "+", "-" and "." take a time of the
// current second; Enter sends the typed number. Each shows at once, and
// both nodes pair them into the same finish times of the line chosen.
TEST_F(ManualFinishTest, TimesAndNumbersPairOnBothNodesForTheChosenLine) {
  frmManualFinish* window = Open();
  ASSERT_NE(window, nullptr);
  using Finish = double (OrvikClient2::clsRunnerData::*)() const;
  // Each line is paired with the runner's finish time it must fill, as a pointer to the getter,
  // and with a different key for taking the time.
  const struct {
    int target;
    Finish finish;
    int timeKey;
    const char* timeText;
  } cases[] = {
      {1, &OrvikClient2::clsRunnerData::PrimaryFinishTime, Qt::Key_Space, " "},
      {2, &OrvikClient2::clsRunnerData::SecondaryFinishTime, Qt::Key_Plus, "+"},
      {3, &OrvikClient2::clsRunnerData::BackupFinishTime, Qt::Key_Period, "."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    // Space works without the ten-key box; "+" and "." need it ticked.
    window->TenKeyBox()->setChecked(c.timeKey != Qt::Key_Space);
    StartWorking(*window, c.target);
    // Starting has to put the focus in the number box, because the keys below go to whatever has
    // it.
    ASSERT_EQ(window->focusWidget(), window->NumberText());
    At(10, 20, 30);
    Key(*window, c.timeKey, QString::fromLatin1(c.timeText));
    EXPECT_EQ(Shown(*window), "10:20:30||") << "at once";
    At(10, 21, 5);
    Key(*window, c.timeKey, QString::fromLatin1(c.timeText));
    // The leading zero is dropped: "0101" is sent as 101. Two times are waiting and the number
    // takes the earlier one, 10:20:30, which leaves 10:21:05 for 102.
    ASSERT_NO_FATAL_FAILURE(Number(*window, QStringLiteral("0101")));
    EXPECT_EQ(window->NumberText()->text(), QString());
    EXPECT_EQ(Lines(*window).first().toStdString(), "10:20:30|101|" + NameOf("101"));
    ASSERT_NO_FATAL_FAILURE(Number(*window, QStringLiteral("102")));

    for (NetViewsTest::Program* node : {&root, &desk}) {
      ASSERT_TRUE(WaitFor([&] {
        return ClockText((Runner(*node, "RUNNER_101").*c.finish)()) == "10:20:30" &&
               ClockText((Runner(*node, "RUNNER_102").*c.finish)()) == "10:21:05";
      }));
    }
    // With no command waiting, the grid is drawn from the data alone, so a pending line that was
    // not removed would show up as a duplicate.
    ASSERT_TRUE(WaitFor([&] { return WaitingCommands().isEmpty(); }));
    EXPECT_EQ(Shown(*window), "10:20:30|101|" + NameOf("101") + "\n10:21:05|102|" + NameOf("102"))
        << "the data's lines replace the pending ones, none twice";
    for (int other = 1; other <= 3; ++other)
      if (other != c.target) {
        EXPECT_EQ(Data(root).FinishTimeList(other).size(), other < c.target ? 2 : 0);
      }
    // Stops the station, so that the next pass can choose another line and start again.
    window->ModeButton()->click();
    EXPECT_FALSE(window->Working());
  }
  EXPECT_TRUE(WaitFor([&] { return LastLogLine(desk).contains(QStringLiteral("102")); }));
}

// Without the ten-key box "+", "-" and "." do nothing and never reach the
// box; a digit goes to the end of the text wherever the caret stands, and
// two presses of space in one second send that second twice.
TEST_F(ManualFinishTest, KeysOfTheStationAndOfTheNumberBox) {
  frmManualFinish* window = Open();
  ASSERT_NE(window, nullptr);
  StartWorking(*window, 1);
  At(9, 59, 59);
  // The key code is left unknown on purpose: the digit has to be recognised by its text.
  ASSERT_NO_FATAL_FAILURE(Key(*window, Qt::Key_unknown, QStringLiteral("1")));
  ASSERT_NO_FATAL_FAILURE(Key(*window, Qt::Key_unknown, QStringLiteral("2")));
  for (const auto& [key, text] : {std::pair{Qt::Key_Plus, "+"}, std::pair{Qt::Key_Minus, "-"},
                                  std::pair{Qt::Key_Period, "."}})
    ASSERT_NO_FATAL_FAILURE(Key(*window, key, QString::fromLatin1(text)));
  EXPECT_EQ(window->NumberText()->text(), QStringLiteral("12"));
  EXPECT_TRUE(Lines(*window).isEmpty());

  // The caret stands between 1 and 2; typed there the 7 would give "172", but the expected text is
  // "127".
  window->NumberText()->setCursorPosition(1);
  ASSERT_NO_FATAL_FAILURE(Key(*window, Qt::Key_unknown, QStringLiteral("7")));
  EXPECT_EQ(window->NumberText()->text(), QStringLiteral("127"));
  ASSERT_NO_FATAL_FAILURE(Key(*window, Qt::Key_Backspace));
  EXPECT_EQ(window->NumberText()->text(), QStringLiteral("12"));

  // With the focus on the button, the digit still has to reach the box and take the focus there
  // with it.
  window->ModeButton()->setFocus();
  ASSERT_NO_FATAL_FAILURE(Key(*window, Qt::Key_unknown, QStringLiteral("3")));
  EXPECT_EQ(window->NumberText()->text(), QStringLiteral("123"));
  EXPECT_EQ(window->focusWidget(), window->NumberText());

  // Space normally clicks a focused button in Qt, which here would stop the station in the middle
  // of a finish.
  window->ModeButton()->setFocus();
  ASSERT_NO_FATAL_FAILURE(Key(*window, Qt::Key_Space, QStringLiteral(" ")));
  ASSERT_NO_FATAL_FAILURE(Key(*window, Qt::Key_Space, QStringLiteral(" ")));
  EXPECT_TRUE(window->Working()) << "space on the button takes a time and does not stop";
  // The clock has not moved between the two presses. Two competitors can finish in one second, so
  // equal times must not be merged.
  EXPECT_EQ(Shown(*window), "09:59:59||\n09:59:59||");
  ASSERT_TRUE(WaitFor([&] { return WaitingTimes(root, 1).size() == 2; }));
  EXPECT_EQ(WaitingTimes(root, 1).join(u' ').toStdString(), "09:59:59 09:59:59");
}

// A number must be a positive whole start number; anything else beeps,
// stays for correction and sends nothing. A number without a competitor is
// sent and drawn with dashes, with no operation-log line.
TEST_F(ManualFinishTest, OnlyPositiveStartNumbersAreSent) {
  frmManualFinish* window = Open();
  ASSERT_NE(window, nullptr);
  StartWorking(*window, 1);
  // Texts that reach the box other than by its keys (the input method, a paste).
  const char* refused[] = {"0", "00", "00000", "", "0.4", "-5", "x5", "1.2.3", "99999999999"};
  for (const char* typed : refused) {
    SCOPED_TRACE(typed);
    window->NumberText()->setText(QString::fromLatin1(typed));
    // Taken anew for each text, so every refusal has to beep exactly once.
    const int beepsBefore = beeps.count;
    ASSERT_NO_FATAL_FAILURE(Key(*window, Qt::Key_Return));
    EXPECT_EQ(beeps.count, beepsBefore + 1);
    EXPECT_EQ(window->NumberText()->text().toStdString(), typed);
    EXPECT_EQ(Shown(*window), "");
  }
  window->NumberText()->clear();
  // Counted before both numbers are sent, so that the single new line expected below covers 999 as
  // well as 104.
  const int logLines = LogLines(desk);
  ASSERT_NO_FATAL_FAILURE(Number(*window, QStringLiteral("999")));
  EXPECT_EQ(Shown(*window), "|999|------------");
  // Sent after 999, so once the log line for 104 is there, one for 999 would have had its turn
  // too.
  ASSERT_NO_FATAL_FAILURE(Number(*window, QStringLiteral("104")));
  ASSERT_TRUE(WaitFor([&] { return Data(root).UnpairedFinishNumberList(1).size() >= 2; }));
  EXPECT_EQ(Data(root).UnpairedFinishNumberList(1), (QList<int32_t>{999, 104}))
      << "nothing of the refused texts";
  ASSERT_TRUE(WaitFor([&] { return LogLines(desk) > logLines; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(LogLines(desk), logLines + 1) << "a log line for the competitor only";
  EXPECT_TRUE(LastLogLine(desk).contains(QStringLiteral("104")));
}

// "0000" sends a sync line, drawn at once in all three columns.
TEST_F(ManualFinishTest, FourZerosSendASyncLine) {
  frmManualFinish* window = Open();
  ASSERT_NE(window, nullptr);
  StartWorking(*window, 2);
  ASSERT_NO_FATAL_FAILURE(Number(*window, QStringLiteral("0000")));
  EXPECT_EQ(Shown(*window), "========|================|============");
  EXPECT_EQ(window->NumberText()->text(), QString());
  ASSERT_TRUE(WaitFor([&] { return Data(root).FinishNumberList(2).size() == 1; }));
  // The data keeps a sync line as a number of its own, not as 0.
  EXPECT_EQ(Data(root).FinishNumberList(2).last(), clsManualFinishData::kSeparatorNumber);
  ASSERT_TRUE(WaitFor([&] { return WaitingCommands().isEmpty(); }));
  // The same picture as before the relay: the data's line has replaced the pending one and is not
  // drawn below it.
  EXPECT_EQ(Shown(*window), "========|================|============");
}

// With more lines than the grid holds it shows the last 21.
TEST_F(ManualFinishTest, TheGridShowsTheLast21Lines) {
  frmManualFinish* window = Open();
  ASSERT_NE(window, nullptr);
  // The root sends these through its journal, so the grid is also shown to follow other nodes
  // while its own station is stopped. The loop counter is the second, which makes each line
  // recognisable: of 25, the first 4 drop out and 12:00:05 is on top.
  for (int line = 1; line <= 25; ++line)
    Journal(root).SendManualFinishTime(1, Platform::DateSerial::FromTime(12, 0, line));
  ASSERT_TRUE(WaitFor([&] { return Data(desk).UnpairedFinishTimeList(1).size() == 25; }));
  ASSERT_TRUE(WaitFor([&] { return Lines(*window).size() == 21; }));
  EXPECT_EQ(Lines(*window).first().toStdString(), "12:00:05||");
  EXPECT_EQ(Lines(*window).last().toStdString(), "12:00:25||");
}

// The panel warns in light red while the node is cut off, and while the
// window, working, lost the focus; keys go on being sent either way.
TEST_F(ManualFinishTest, ThePanelColourWarnsTheTimekeeper) {
  frmManualFinish* window = Open();
  ASSERT_NE(window, nullptr);
  // Reads the panel and the ten-key box together, since the box has a background of its own that
  // must change along with the panel.
  const auto colours = [window] {
    return QList<QColor>{BackColorOf(window->MainPicture()), BackColorOf(window->TenKeyBox())};
  };
  EXPECT_EQ(colours(), QList<QColor>(2, kGrey));
  StartWorking(*window, 1);
  At(10, 30, 0);
  // The number comes before its time here. The first space completes 101, the second leaves a time
  // for 102, and 103 is left without a time: three lines in all.
  ASSERT_NO_FATAL_FAILURE(Number(*window, QStringLiteral("101")));
  ASSERT_NO_FATAL_FAILURE(Key(*window, Qt::Key_Space, QStringLiteral(" ")));
  ASSERT_NO_FATAL_FAILURE(Key(*window, Qt::Key_Space, QStringLiteral(" ")));
  ASSERT_TRUE(WaitFor([&] { return WaitingCommands().isEmpty(); }));
  ASSERT_NO_FATAL_FAILURE(Number(*window, QStringLiteral("102")));
  ASSERT_NO_FATAL_FAILURE(Number(*window, QStringLiteral("103")));
  // The root relays them once they are on its disk.
  ASSERT_TRUE(WaitFor([&] { return WaitingCommands().isEmpty(); }));
  EXPECT_EQ(Lines(*window).size(), 3);
  SaveWindowScreenshot(*window, QStringLiteral("frmManualFinish-working-connected"));

  // A second top-level window in the same process is enough to take the activation away.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(WaitFor([&] { return colours() == QList<QColor>(2, kLightRed); }));
  window->activateWindow();
  ASSERT_TRUE(WaitFor([&] { return colours() == QList<QColor>(2, kGrey); }));
  // The timekeeper can go on typing as soon as the window is active again, without clicking into
  // the box.
  EXPECT_EQ(window->focusWidget(), window->NumberText());

  // The window is active at this point, so the light red can only come from the lost connection.
  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return colours() == QList<QColor>(2, kLightRed); }));
  At(10, 31, 0);
  ASSERT_NO_FATAL_FAILURE(Key(*window, Qt::Key_Space, QStringLiteral(" ")));
  // The time taken offline joins the waiting 103 at once. The first 13 characters are the time,
  // the number and both bars; the name behind them is left out.
  EXPECT_EQ(Lines(*window).last().left(13).toStdString(), "10:31:00|103|");
  SaveWindowScreenshot(*window, QStringLiteral("frmManualFinish-working-disconnected"));
  window->ModeButton()->click();
  other.activateWindow();
  ASSERT_TRUE(WaitFor([&] { return !window->isActiveWindow(); }));
  // The node is still cut off and the window inactive, so grey shows that being stopped outweighs
  // both warnings.
  EXPECT_EQ(colours(), QList<QColor>(2, kGrey)) << "a stopped station loses nothing";
}

// In an overnight event a finish after midnight counts on from the event day.
class ManualFinishOvernightTest : public ManualFinishTest {
 protected:
  void ChangeEvent() override {
    const QString path = folder.filePath(QStringLiteral("Event.dat"));
    QStringList lines = Common::CbasGeneral::ReadTextLines(path).value_or(QStringList());
    // An unreadable file gives an empty list; going on with it would replace the event data by a
    // single line.
    ASSERT_FALSE(lines.isEmpty());
    lines << QStringLiteral("OVERNIGHT = True");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // QStringEncoder writes no byte order mark unless told to, so the two bytes of the UTF-16LE
    // mark are put in front by hand.
    file.write(QByteArrayLiteral("\xFF\xFE") +
               QStringEncoder(QStringEncoder::Utf16LE)(lines.join(QStringLiteral("\r\n"))));
  }
};

TEST_F(ManualFinishOvernightTest, AFinishAfterMidnightCountsHoursOnPast23) {
  frmManualFinish* window = Open();
  ASSERT_NE(window, nullptr);
  StartWorking(*window, 1);
  // The event day is 19 April, so 1:05 on the 20th is 24 + 1 hours after its start and has to be
  // shown and sent as 25:05:00.
  clock.SetDateTime(QDateTime(QDate(2026, 4, 20), QTime(1, 5, 0)));
  ASSERT_NO_FATAL_FAILURE(Key(*window, Qt::Key_Space, QStringLiteral(" ")));
  EXPECT_EQ(Shown(*window), "25:05:00||");
  ASSERT_TRUE(WaitFor([&] { return WaitingTimes(root, 1) == QStringList{"25:05:00"}; }));
}

}  // namespace
}  // namespace OrvikClientCtrl2
