#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "client/entities/clsCourseData.h"
#include "controls/cardreader/SerialPortInfoSource.h"
#include "controls/cardreader/ctlSimpleCardReader.h"
#include "eventmanager/classes/ClassCourseNetworkSupport.h"
#include "eventmanager/classes/CourseControlTestSupport.h"
#include "platform/TestClock.h"
#include "support/WindowScreenshot.h"
#include "tests/client/readers/EmitMessageBuilders.h"
#include "tests/client/readers/SIReadingTestSupport.h"
#include "tests/client/readers/SIStationOnPty.h"

namespace OrvikEventManager2::ClassCourseTest {
namespace {

using OrvikClientCtrl2::ctlSimpleCardReader;
using OrvikClientCtrl2::osrtEmitReadingUnit;
using OrvikClientCtrl2::osrtSportIdent;

constexpr int kSIPort = 7;
constexpr int kEmitPort = 8;

// The computer shows the ports of the two fake devices.
class DevicePorts : public OrvikClientCtrl2::SerialPortInfoSource {
 public:
  DevicePorts() { SetCurrent(this); }
  ~DevicePorts() override { SetCurrent(nullptr); }
  QList<SerialPort> SerialPorts() override {
    return {{QStringLiteral("COM7"), QStringLiteral("SPORTident")}, {QStringLiteral("COM8"), QStringLiteral("Emit")}};
  }
  QStringList PlugAndPlayNames() override { return {}; }
};

// The reader's timers run on a test clock that outlives the windows.
struct ReaderClock {
  Platform::TestClock clock;
  Platform::ScopedClock clockScope{clock};
};

// The course controls window with a SPORTident station on port 7 and an
// Emit reading unit on port 8, each on a pseudo-terminal.
class CourseControlCardTest : public ReaderClock, public CourseControlFixture {
 protected:
  // Runs the event loop and the reader timers for `milliseconds`.
  void Run(int milliseconds, OrvikClient2::Testing::DeviceOnPty* device) {
    for (int elapsed = 0; elapsed <= milliseconds; elapsed += 100) {
      device->Settle();
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      clock.Advance(100);
    }
  }
  bool StartDevices() { return station.Start() && unit.Start(); }
  void ConnectReader(int kind) {
    ctlSimpleCardReader& reader = *Controls().CardReader();
    reader.setReaderType(kind);
    reader.SetComPort(kind == osrtSportIdent ? kSIPort : kEmitPort, true);
    reader.cmdMode()->click();
    if (kind == osrtSportIdent) Run(4500, &station);
    ASSERT_EQ(reader.ConnectionStatus(), OrvikClient2::ocrsConnect);
  }
  // A card punched at `codes` after the start, read at the connected device.
  void ReadCard(int kind, const std::vector<int>& codes) {
    if (kind == osrtSportIdent) {
      OrvikClient2::CourseCheckTest::SICardOutline outline;
      outline.number = 8000123 + cardsRead_++;
      outline.start = 10.0 / 24;
      double time = outline.start;
      for (int code : codes) outline.punches.push_back({code, time += 60.0 / 86400});
      // No finish record: the card holds the punches alone.
      QByteArray memory = OrvikClient2::SIReadingTest::SiacMemory(outline);
      OrvikClient2::SITest::PutNoTimeRecord(memory, 16);
      station.Send(station.station.InsertBlockCard(0xE8, outline.number, memory));
      Run(1000, &station);
      return;
    }
    std::vector<std::pair<int, int>> punches{{0, 0}};
    int seconds = 0;
    for (int code : codes) punches.emplace_back(code, seconds += 60);
    punches.emplace_back(250, seconds + 60);
    unit.Send(OrvikClient2::Testing::Scrambled(OrvikClient2::Testing::CheckedCardFrame(
        OrvikClient2::Testing::EmitFrameBuilder().CardNumber(123456 + cardsRead_++).Production(7, 9).Punches(punches))));
    Run(300, &unit);
  }
  // The settings-by-card dialogs the window owns and shows, oldest first.
  QList<frmSettingByCard*> CardDialogs() const {
    QList<frmSettingByCard*> open;
    for (frmSettingByCard* dialog : Controls().findChildren<frmSettingByCard*>(Qt::FindDirectChildrenOnly))
      if (dialog->isVisible()) open << dialog;
    return open;
  }
  QStringList Codes(int position) const {
    QStringList codes;
    for (int i = 1; i <= Copy(position)->ControlCount(); ++i) codes << Copy(position)->UnitCodeToString(i);
    return codes;
  }
  // Waits for what travels over the network, the timers running.
  bool WaitUntil(const std::function<bool()>& condition) {
    return EventManagerTest::WaitFor([&] {
      clock.Advance(20);
      return condition();
    });
  }

  // Every card read is another card: a reader passes the same card only once.
  int cardsRead_ = 0;
  DevicePorts ports;
  OrvikClient2::SITest::SIStationOnPty station{kSIPort};
  OrvikClient2::Testing::DeviceOnPty unit{kEmitPort, [](const QByteArray&) { return QByteArray(); }};
};

// Cards of both systems, read through the window's own reader, become the
// open course as the settings-by-card dialog says.
TEST_F(CourseControlCardTest, ACardReadWhileACourseIsOpenBecomesItsControls) {
  ASSERT_TRUE(StartDevices()) << "no pseudo-terminal for the fake device";
  Open();
  CourseNamed(QStringLiteral("E"))->setUnitCodeToString(1, QStringLiteral("36/136"));
  OpenControls();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Controls().CardSettingPunchingFinish(), "F");
  const struct {
    const char* name;
    int kind;
    int course;  // chosen in the dialog
    int last;    // the punch option chosen, -1 cancel
    bool liftUp;
    // Expected: the dialog's state when it opens, then the copy.
    int shownLast;
    bool shownLiftUp;
    QStringList controls;
    QString finish;
  } cases[] = {
      {"SPORTident, the last punch is the finish", osrtSportIdent, 5, 0, false, 0, true, {"31", "32", "33"}, "100"},
      {"SPORTident, the last punch is a control", osrtSportIdent, 5, 1, true, 0, false, {"31", "32", "33", "100"}, "F"},
      {"a cancelled dialog changes nothing", osrtSportIdent, 5, -1, false, 1, true, {"31", "32", "33", "100"}, "F"},
      {"Emit, another course chosen", osrtEmitReadingUnit, 4, 0, true, 1, true, {"31", "32", "33"}, "100"},
      {"Emit, the last punch is a control", osrtEmitReadingUnit, 4, 1, false, 0, true, {"31", "32", "33", "100"}, "F"},
  };
  int connected = -1;
  OpenCourse(5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (connected != c.kind) {
      if (connected >= 0) Controls().CardReader()->cmdMode()->click();
      ConnectReader(c.kind);
      ASSERT_FALSE(HasFatalFailure());
      connected = c.kind;
    }
    const int beepsBefore = beeps.count;
    ReadCard(c.kind, {31, 32, 33, 100});
    ASSERT_EQ(CardDialogs().size(), 1);
    EXPECT_EQ(beeps.count, beepsBefore + 1) << "the window beeps once";
    frmSettingByCard& dialog = *CardDialogs().first();
    EXPECT_EQ(dialog.CardLabel()->text(), "31, 32, 33, 100") << "an Emit card without its reader record";
    EXPECT_TRUE(dialog.LastOption(c.shownLast)->isChecked());
    EXPECT_EQ(dialog.StartOptions()->IsYes(), c.shownLiftUp);
    EXPECT_EQ(dialog.FinishBox()->text(), "F");
    const QString other = Copy(c.course == 5 ? 4 : 5)->ControlSettingToString(true);
    if (c.last < 0) {
      dialog.CancelButton()->click();
    } else {
      dialog.CourseList()->setCurrentIndex(c.course - 1);
      dialog.LastOption(c.last)->setChecked(true);
      dialog.StartOptions()->Choose(c.liftUp);
      dialog.OkButton()->click();
      EXPECT_EQ(Copy(c.course)->IsLiftUpStart(), c.liftUp);
    }
    EXPECT_TRUE(CardDialogs().isEmpty());
    EXPECT_EQ(Codes(c.course), c.controls);
    EXPECT_EQ(Copy(c.course)->FinishUnitCodeToString(), c.finish);
    for (int i = 1; i <= Copy(c.course)->ControlCount(); ++i) EXPECT_EQ(Copy(c.course)->UnitCodeKind(i), 1);
    EXPECT_EQ(Controls().OpenCourse(), c.course);
    EXPECT_EQ(Copy(c.course == 5 ? 4 : 5)->ControlSettingToString(true), other);
    EXPECT_EQ(Controls().ControlBox(0)->text(), Codes(Controls().OpenCourse()).value(0));
  }
  EXPECT_FALSE(Controls().ModifiedFlag()) << "a card alone is no confirmed change";

  // Without an open course a card is ignored, without a beep.
  Controls().CancelCourse();
  const int beepsBefore = beeps.count;
  ReadCard(osrtEmitReadingUnit, {40, 41});
  EXPECT_TRUE(CardDialogs().isEmpty());
  EXPECT_EQ(beeps.count, beepsBefore);

  // Closing drops the cards' controls without asking.
  Controls().CancelButton()->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(controls.isNull());
  EXPECT_TRUE(prompt.MessageTexts().isEmpty());
  EXPECT_EQ(CourseNamed(QStringLiteral("E"))->UnitCodeToString(1), "36/136");
}

// The settings-by-card dialog as the card shows it, and its finish box.
TEST_F(CourseControlCardTest, TheDialogShowsTheCardAndChecksItsFinishBox) {
  OpenControls();
  OpenCourse(2);
  Controls().OnCardRead(SICardWith({31, 32, 45}, true));
  ASSERT_EQ(CardDialogs().size(), 1);
  frmSettingByCard& dialog = *CardDialogs().first();
  QApplication::setActiveWindow(&dialog);
  EXPECT_EQ(dialog.CardLabel()->text(), "31, 32, 45, F");
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(dialog.LastOption(i)->text().startsWith(QStringLiteral("F "))) << i;
  EXPECT_EQ(dialog.CourseList()->currentText(), "B");
  EXPECT_TRUE(dialog.LastOption(0)->isChecked());
  EXPECT_FALSE(dialog.FinishLine()->isVisible());
  SaveWindowScreenshot(dialog, QStringLiteral("frmSettingByCard_punch_to_finish"));
  dialog.LastOption(1)->setChecked(true);
  EXPECT_TRUE(dialog.FinishLine()->isVisible());
  SaveWindowScreenshot(dialog, QStringLiteral("frmSettingByCard_punch_to_last"));

  const struct {
    QString typed;
    bool accepted;
    QString shown;
  } boxes[] = {
      {"100 101", true, "100/101"}, {"10a", false, "10a"}, {"F", false, "F"},
      {"/ /", true, ""},            {"", true, ""},        {"1 2 3 4 5 6", false, "1 2 3 4 5 6"},
  };
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.typed.toStdString());
    dialog.FinishBox()->setFocus();
    dialog.FinishBox()->setText(b.typed);
    const int beepsBefore = beeps.count;
    dialog.CourseList()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.FinishBox()->text(), b.shown);
    EXPECT_EQ(beeps.count, beepsBefore + (b.accepted ? 0 : 1));
    EXPECT_EQ(dialog.focusWidget() == dialog.FinishBox(), !b.accepted);
  }
  // Typing into an empty box chooses yes; emptying it does not go back.
  dialog.FinishOptions()->Choose(false);
  dialog.FinishBox()->setText(QStringLiteral("1"));
  EXPECT_TRUE(dialog.FinishOptions()->IsYes());
  dialog.FinishBox()->clear();
  EXPECT_TRUE(dialog.FinishOptions()->IsYes());
  // Enter is OK: yes with an empty box hands back no punching finish; every
  // punch up to the finish record is a control.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(dialog.FinishBox(), &enter);
  EXPECT_TRUE(CardDialogs().isEmpty());
  EXPECT_EQ(Copy(2)->ControlSettingToString(true), "0-31-32-45-9999-");
  EXPECT_EQ(Controls().OpenCourse(), 2);
}

// What the settings give no working result for is refused with the beep.
TEST_F(CourseControlCardTest, CardsTheEditorCannotShowAreRefused) {
  OpenControls();
  OpenCourse(3);
  std::vector<int> many;
  for (int i = 0; i < 49; ++i) many.push_back(31 + i);
  const struct {
    const char* name;
    std::vector<int> punches;
    bool lastIsFinish;
    QString finish;
  } cases[] = {
      {"no punch, the last to be the finish", {}, true, ""},
      {"more punches than boxes", many, false, "F"},
      {"a finish text the record cannot hold", {31}, false, "1/2/3/4/5/6"},
  };
  const QString before = Copy(3)->ControlSettingToString(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int beepsBefore = beeps.count;
    Controls().SetControlByCard(SICardWith(c.punches, false), 3, c.lastIsFinish, true, c.finish);
    EXPECT_EQ(beeps.count, beepsBefore + 1);
    EXPECT_EQ(Copy(3)->ControlSettingToString(true), before);
  }
  // A card without punches taken as the last control leaves no controls.
  Controls().SetControlByCard(SICardWith({}, false), 3, false, false, QString());
  EXPECT_EQ(Copy(3)->ControlSettingToString(true), "-");
}

// The reader starts on the configuration's port and kind, and a connection
// hands them back to the configuration for the next window.
TEST_F(CourseControlCardTest, TheReaderFollowsTheManagerConfiguration) {
  ASSERT_TRUE(StartDevices()) << "no pseudo-terminal for the fake device";
  Open();
  clsManagerConfig& config = *Document().ManagerConfigObject();
  config.setCardReaderComPort(kEmitPort);
  config.setCardReaderType(osrtEmitReadingUnit);
  CoursePage().CoursePatternButton()->click();
  controls = Owned<frmCourseControl>().first();
  EXPECT_EQ(Controls().CardReader()->ComPort(), kEmitPort);
  EXPECT_EQ(Controls().CardReader()->ReaderType(), osrtEmitReadingUnit);
  ConnectReader(osrtSportIdent);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(config.CardReaderComPort(), kSIPort);
  EXPECT_EQ(config.CardReaderType(), osrtSportIdent);
  Controls().close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  CoursePage().CoursePatternButton()->click();
  controls = Owned<frmCourseControl>().first();
  EXPECT_EQ(Controls().CardReader()->ComPort(), kSIPort);
  EXPECT_EQ(Controls().CardReader()->ReaderType(), osrtSportIdent);
}

QStringList CourseDump(const CourseTableType& courses) {
  QStringList lines;
  for (const auto& course : courses)
    lines << course->CourseName() + u'|' + course->ControlSettingToString(true);
  return lines;
}

QStringList NodeCourseDump(const OrvikClient2::clsMainData& main) {
  QStringList lines;
  for (const auto& course : *main.CourseDataTable())
    lines << course->CourseName() + u'|' + course->ControlSettingToString(true);
  return lines;
}

// The whole road: the page opens the window, the organiser sets the start
// for all courses, replaces a code, edits one course, reads a card into
// another, confirms and saves; a console then serves the folder and a node
// joined to it holds the same controls.
TEST_F(CourseControlCardTest, WhatTheWindowSetReachesEveryNodeAfterTheSave) {
  ASSERT_TRUE(StartDevices()) << "no pseudo-terminal for the fake device";
  OpenControls();
  ASSERT_FALSE(HasFatalFailure());
  Controls().StartButton()->click();
  Controls().WholeStartWindow()->StartOptions()->Choose(true);
  Controls().WholeStartWindow()->OkButton()->click();
  Controls().WholeCodeButton()->click();
  Controls().WholeCodeWindow()->BeforeBox()->setText(QStringLiteral("100"));
  Controls().WholeCodeWindow()->AfterBox()->setText(QStringLiteral("101"));
  Controls().WholeCodeWindow()->OkButton()->click();
  OpenCourse(3);
  TypeAndEnter(Controls().ControlBox(0), QStringLiteral("34 134"));
  Controls().CourseOkButton()->click();
  OpenCourse(5);
  ConnectReader(osrtSportIdent);
  ASSERT_FALSE(HasFatalFailure());
  ReadCard(osrtSportIdent, {31, 32, 33, 100});
  ASSERT_EQ(CardDialogs().size(), 1);
  CardDialogs().first()->OkButton()->click();
  Controls().CourseOkButton()->click();
  Controls().OkButton()->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(controls.isNull());

  const QStringList expected = CourseDump(Document().CourseTable());
  EXPECT_EQ(expected, (QStringList{"A|0-31-45-150-52-38-61-47-160-55-42-66-101-F", "B|0-33-45-150-58-39-160-62-44-101-F",
                                   "C|0-34/134-41-150-57-49-63-101-F", "D|0-35-43-56-48-64-101-F", "E|0-31-32-33-100"}));
  EXPECT_EQ(CoursePage().Grid()->Text(5, 4), "0-31-32-33-100");
  ASSERT_TRUE(window->ApplyButton()->isEnabled());
  window->ApplyButton()->click();
  window->close();
  delete window.data();

  QTemporaryDir consoleHome;
  ServeAndJoin(folder, consoleHome.path(), [&](const OrvikClient2::clsMainData& main) {
    EXPECT_TRUE(WaitUntil([&] { return NodeCourseDump(main) == expected; }))
        << NodeCourseDump(main).join(u'\n').toStdString();
  });
  Open();
  EXPECT_EQ(CourseDump(Document().CourseTable()), expected);
}

}  // namespace
}  // namespace OrvikEventManager2::ClassCourseTest
