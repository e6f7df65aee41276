// The start draw window through the event manager's main window: opened
// from the entry list page, the plan grid, the time line and the warning,
// the start-slot editor's boxes and keys, the draw commands, and the plans
// and times surviving a save and a reload.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "client/data/clsManagerCourse.h"
#include "eventmanager/classes/StartTimeLineView.h"
#include "eventmanager/classes/ctlSingleEventDraw.h"
#include "eventmanager/classes/frmStartDraw.h"
#include "eventmanager/entries/EntryListRows.h"
#include "support/WindowScreenshot.h"
#include "tests/eventmanager/classes/StartDrawTestSupport.h"
#include "tests/eventmanager/entries/EntryPagesTestSupport.h"

namespace OrvikEventManager2::EntryPagesTest {
namespace {

using Box = ctlSingleEventDraw::Box;

class StartDrawPageTest : public EntryPagesFixture {
 protected:
  void SetUp() override {
    EntryPagesFixture::SetUp();
    window->ShowPanel(kEntryListPage);
    course = Document().CourseTable().Item(1)->CourseName();
    otherCourse = Document().CourseTable().Item(2)->CourseName();
    Document().setDrawKeySourceFactory(StartDrawTest::SeededKeys(11));
  }
  void TearDown() override {
    if (frmStartDraw* open = frmStartDraw::OpenWindow()) open->close();
    EntryPagesFixture::TearDown();
  }
  // The event: classes A and B on one course, C on another; entries in A, B and C.
  void MakeSmallEvent() {
    MakeEvent({{"A", course}, {"B", course}, {"C", otherCourse}},
              {{1, "A", "", "Ann", "North"}, {2, "A", "", "Abe", "South"}, {3, "A", "9:00:00", "Amy", "North"},
               {4, "B", "", "Ben", "East"}, {5, "B", "", "Bea", "West"}, {6, "C", "", "Cid", ""}});
  }
  ctlSingleEventDraw& OpenPage() {
    EntryPage().StartDrawButton()->click();
    drawWindow = frmStartDraw::OpenWindow();
    EXPECT_NE(drawWindow, nullptr);
    drawWindow->activateWindow();
    QApplication::setActiveWindow(drawWindow);
    QApplication::processEvents();
    return *drawWindow->Page();
  }
  int RowOf(const ctlSingleEventDraw& page, const QString& name) const {
    for (int row = 1; row <= page.Model().ClassCount(); ++row)
      if (page.Model().ClassAt(row)->ClassName() == name) return row;
    return 0;
  }
  void Select(ctlSingleEventDraw& page, const QString& name) { page.ClickRow(RowOf(page, name)); }
  // Types into the box and presses Enter there.
  // A vacancy box is ticked first, as a user must to type into it.
  static void Type(ctlSingleEventDraw& page, int box, const QString& text) {
    if (QCheckBox* check = page.VacancyCheck(box); check != nullptr && !check->isChecked()) check->click();
    page.DataBox(box)->setFocus();
    page.DataBox(box)->setText(text);
    PressEnter(page.DataBox(box));
  }
  // Plans the class through the editor: begin, interval, then every N, leading and trailing ("" to leave unticked).
  void Plan(ctlSingleEventDraw& page, const QString& name, const QString& begin, const QString& interval,
            const QString& everyN = {}, const QString& leading = {}, const QString& trailing = {}) {
    Select(page, name);
    Type(page, Box::kBegin, begin);
    Type(page, Box::kInterval, interval);
    const std::array<std::pair<int, QString>, 3> vacancies{
        {{Box::kEveryN, everyN}, {Box::kFirstVacant, leading}, {Box::kLastVacant, trailing}}};
    for (const auto& [box, text] : vacancies)
      if (!text.isEmpty()) Type(page, box, text);
    page.OkButton()->click();
  }
  QString PlanCell(const ctlSingleEventDraw& page, const QString& name) const {
    return page.Table().Text(RowOf(page, name), StartPlanModel::kPlan);
  }

  QString course;
  QString otherCourse;
  QPointer<frmStartDraw> drawWindow;
};

TEST_F(StartDrawPageTest, TheEntryListPageKeepsOneStartDrawWindow) {
  MakeSmallEvent();
  ctlSingleEventDraw& page = OpenPage();
  EXPECT_TRUE(drawWindow->isVisible());
  EXPECT_EQ(drawWindow->parentWidget(), &EntryPage());
  EntryPage().StartDrawButton()->click();
  int open = 0;
  for (QWidget* each : QApplication::topLevelWidgets())
    if (qobject_cast<frmStartDraw*>(each) != nullptr && each->isVisible()) ++open;
  EXPECT_EQ(open, 1);
  EXPECT_EQ(page.Model().ClassCount(), 3);
  EXPECT_EQ(page.Table().rowCount(), 4);
  EXPECT_EQ(page.Table().Text(0, StartPlanModel::kPlan), Common::basCommonFunction::GetResourceText("RES_LABEL_START_TIME_PLAN"));

  // Closed, the page no longer follows the document; opened again it shows the current state.
  drawWindow->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(drawWindow, nullptr);
  ClassNamed("C")->setStartSlotBegin(StartDrawTest::TimeOf("11:00:00"));
  ClassNamed("C")->setStartSlotInterval(2);
  ctlSingleEventDraw& again = OpenPage();
  EXPECT_EQ(PlanCell(again, "C"), QStringLiteral("11:00 <2> 11:00"));
}

TEST_F(StartDrawPageTest, PlansTwoClassesOfOneCourseAndDrawsAllThroughTheMainWindow) {
  MakeSmallEvent();
  ctlSingleEventDraw& page = OpenPage();
  Plan(page, "A", "1000", "1", "", "1", "1");
  Plan(page, "B", "1000", "1");
  EXPECT_EQ(PlanCell(page, "A"), QStringLiteral("10:00 <1> 10:04"));
  EXPECT_EQ(PlanCell(page, "B"), QStringLiteral("10:00 <1> 10:01"));
  // B has no settled start, so the planned slots are compared: B's second
  // slot is A's first after its vacancy (B comes first: equal begins list
  // in reverse class order).
  EXPECT_TRUE(page.WarningPanel()->isVisibleTo(drawWindow));
  EXPECT_EQ(page.WarningLabel()->text(), QStringLiteral("[10:01:00] B A"));
  EXPECT_EQ(page.TimeLine()->ShownRow(), RowOf(page, "B"));
  EXPECT_TRUE(Document().ModifiedFlag());

  prompt.QueueAnswer(Prompt::Answer::Ok);
  page.DrawAllButton()->click();
  const QStringList messages = prompt.MessageTexts();
  ASSERT_GE(messages.size(), 2);
  EXPECT_EQ(messages[messages.size() - 2], Common::basCommonFunction::GetResourceText("RES_MESSAGE_START_DRAW_ALL"));
  EXPECT_EQ(messages.back(), Common::basCommonFunction::GetResourceText("RES_MESSAGE_START_DRAW_DONE"));

  // Every entry of A, the settled one too, now starts in A's slots after the leading vacancy.
  QStringList timesOfA;
  for (int number : {1, 2, 3}) timesOfA << StartDrawTest::TimeText(Entry(number)->StartListStartTime());
  timesOfA.sort();
  EXPECT_EQ(timesOfA, (QStringList{"10:01:00", "10:02:00", "10:03:00"}));
  EXPECT_EQ(StartDrawTest::TimeText(Entry(6)->StartListStartTime()), QStringLiteral("-"));
  EXPECT_EQ(page.Table().Text(RowOf(page, "A"), StartPlanModel::kSettled), QStringLiteral("3"));
  EXPECT_EQ(page.Table().Text(RowOf(page, "A"), StartPlanModel::kCurrent), QStringLiteral("10:01 - 10:03"));
  EXPECT_EQ(page.WarningLabel()->text(), QStringLiteral("[10:01:00] B A"));
  EXPECT_EQ(ClassNamed("A")->StartDrawSlotSize(), 5);

  // The entry list page shows the drawn times and A's vacant first slot.
  const int index = EntryPage().ClassBox()->findText("A");
  EntryPage().ClassBox()->setCurrentIndex(index);
  emit EntryPage().ClassBox()->activated(index);
  // (The first slot is held by B's entry of the same course.)
  EXPECT_EQ(Rows(EntryPage().Table(), {2}), (QStringList{"10:01:00", "10:02:00", "10:03:00", "10:04:00"}));
  EXPECT_EQ(EntryPage().Table().Text(4, 3), EntryListRows::kVacantName);

  // Saved and read again by a new document, the plans and times are there.
  ASSERT_TRUE(Document().SaveData());
  clsSingleEventManager reread;
  reread.DataSet(folder, nullptr, Document().ManagerConfigObject());
  ASSERT_TRUE(reread.LoadData());
  const auto* readA = reread.ClassTable().Find("A");
  ASSERT_NE(readA, nullptr);
  EXPECT_EQ(StartDrawTest::TimeText((*readA)->StartSlotBegin()), QStringLiteral("10:00:00"));
  EXPECT_EQ((*readA)->StartSlotVacantBeginSize(), 1);
  EXPECT_EQ((*readA)->StartDrawSlotSize(), 5);
  for (int number : {1, 2, 3, 4, 5})
    EXPECT_EQ(StartDrawTest::TimeText(reread.RunnerTable().Item(QString::number(number))->StartListStartTime()),
              StartDrawTest::TimeText(Entry(number)->StartListStartTime()));
  reread.PrepareTerminate();
}

TEST_F(StartDrawPageTest, EditorBoxesAcceptOrRefuseWhatIsTyped) {
  MakeSmallEvent();
  ctlSingleEventDraw& page = OpenPage();
  Select(page, "A");
  struct Case {
    int box;
    const char* typed;
    const char* shown;  // nullptr: refused
    int checked;        // the vacancy box afterwards: 1 ticked, 0 unticked, -1 not a vacancy
  };
  const std::vector<Case> cases = {
      {Box::kBegin, "8", "8:00:00", -1},        {Box::kBegin, "10", "0:10:00", -1},
      {Box::kBegin, "45", "0:45:00", -1},       {Box::kBegin, "699", "11:39:00", -1},
      {Box::kBegin, "700", "7:00:00", -1},      {Box::kBegin, "760", nullptr, -1},
      {Box::kBegin, "930", "9:30:00", -1},      {Box::kBegin, "10:30", "10:30:00", -1},
      {Box::kBegin, "9.5", "0:10:00", -1},      {Box::kBegin, "-3", nullptr, -1},
      {Box::kBegin, "", "", -1},                {Box::kInterval, "2.50", "2.5", -1},
      {Box::kInterval, "-1", nullptr, -1},      {Box::kInterval, "abc", nullptr, -1},
      {Box::kEveryN, "1", nullptr, -1},         {Box::kEveryN, "3", "3", 1},
      {Box::kEveryN, "", "", 0},                {Box::kFirstVacant, "0", nullptr, -1},
      {Box::kFirstVacant, "2", "2", 1},         {Box::kLastVacant, "0", nullptr, -1},
      {Box::kLastVacant, "1", "1", 1},          {Box::kLastVacant, "", "", 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.box) + " " + test.typed);
    const int beepsBefore = beeps.count;
    Type(page, test.box, QString::fromUtf8(test.typed));
    QApplication::processEvents();
    if (test.shown == nullptr) {
      EXPECT_EQ(beeps.count, beepsBefore + 1);
      EXPECT_EQ(page.DataBox(test.box)->text(), QString::fromUtf8(test.typed));
      EXPECT_TRUE(page.DataBox(test.box)->hasFocus());
      page.DataBox(test.box)->clear();
      continue;
    }
    EXPECT_EQ(beeps.count, beepsBefore);
    EXPECT_EQ(page.DataBox(test.box)->text(), QString::fromUtf8(test.shown));
    if (test.checked >= 0) {
      EXPECT_EQ(page.VacancyCheck(test.box)->isChecked(), test.checked == 1);
    }
  }
}

TEST_F(StartDrawPageTest, EnterMovesOnAsTheEditorDefines) {
  MakeSmallEvent();
  ctlSingleEventDraw& page = OpenPage();
  Select(page, "A");
  struct Case {
    int box;
    const char* typed;
    QWidget* next;
  };
  const std::vector<Case> cases = {{Box::kBegin, "10:00", page.DataBox(Box::kInterval)},
                                   {Box::kInterval, "1", page.OkButton()},
                                   {Box::kFirstVacant, "1", page.DataBox(Box::kEveryN)},
                                   {Box::kEveryN, "4", page.OkButton()},
                                   {Box::kLastVacant, "2", page.DataBox(Box::kLastVacant)}};
  // The every-N box takes the focus only while ticked.
  page.VacancyCheck(Box::kEveryN)->click();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.typed);
    Type(page, test.box, QString::fromUtf8(test.typed));
    QApplication::processEvents();
    EXPECT_TRUE(test.next->hasFocus());
  }
  // A focused box selects its text.
  page.DataBox(Box::kBegin)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(page.DataBox(Box::kBegin)->selectedText(), page.DataBox(Box::kBegin)->text());
}

TEST_F(StartDrawPageTest, OkStoresWhatTheBoxesSayAndReloads) {
  MakeSmallEvent();
  ctlSingleEventDraw& page = OpenPage();
  auto a = ClassNamed("A");

  // Editing enables OK and Cancel and disables the draw of the class.
  Plan(page, "A", "10:00", "2", "3", "2", "1");
  EXPECT_TRUE(page.DrawThisButton()->isEnabled());
  page.DataBox(Box::kInterval)->setText("3");
  EXPECT_TRUE(page.OkButton()->isEnabled());
  EXPECT_TRUE(page.CancelButton()->isEnabled());
  EXPECT_FALSE(page.DrawThisButton()->isEnabled());
  page.CancelButton()->click();
  EXPECT_EQ(page.DataBox(Box::kInterval)->text(), QStringLiteral("2"));
  EXPECT_FALSE(page.OkButton()->isEnabled());

  // An unticked vacancy keeps its number shown, disabled, but stores 0.
  page.VacancyCheck(Box::kEveryN)->click();
  EXPECT_FALSE(page.DataBox(Box::kEveryN)->isEnabled());
  EXPECT_EQ(page.DataBox(Box::kEveryN)->text(), QStringLiteral("3"));
  // A ticked vacancy with an empty box stores 0 and reloads unticked.
  page.DataBox(Box::kLastVacant)->clear();
  page.VacancyCheck(Box::kLastVacant)->setChecked(true);
  page.OkButton()->click();
  EXPECT_EQ(a->StartSlotVacantInterval(), 0);
  EXPECT_EQ(a->StartSlotVacantEndSize(), 0);
  EXPECT_EQ(a->StartSlotVacantBeginSize(), 2);
  EXPECT_FALSE(page.VacancyCheck(Box::kLastVacant)->isChecked());
  EXPECT_FALSE(page.VacancyCheck(Box::kEveryN)->isChecked());

  // An interval without a begin stores nothing and sends the focus to the begin box.
  page.DataBox(Box::kBegin)->clear();
  page.DataBox(Box::kInterval)->setText("2");
  page.OkButton()->click();
  QApplication::processEvents();
  EXPECT_TRUE(page.DataBox(Box::kBegin)->hasFocus());
  EXPECT_EQ(StartDrawTest::TimeText(a->StartSlotBegin()), QStringLiteral("10:00:00"));

  // Another row, or a resize of the page, drops the unsaved text.
  Select(page, "B");
  Select(page, "A");
  EXPECT_EQ(page.DataBox(Box::kBegin)->text(), QStringLiteral("10:00:00"));
  page.DataBox(Box::kBegin)->setText("11:00");
  drawWindow->resize(drawWindow->width() + 30, drawWindow->height() + 30);
  QApplication::processEvents();
  EXPECT_EQ(page.DataBox(Box::kBegin)->text(), QStringLiteral("10:00:00"));

  // Everything empty clears the plan: begin 0, interval 0, nothing to draw.
  for (int box = 0; box < ctlSingleEventDraw::kBoxCount; ++box) page.DataBox(box)->clear();
  for (int box : {Box::kEveryN, Box::kFirstVacant, Box::kLastVacant}) page.VacancyCheck(box)->setChecked(false);
  page.OkButton()->click();
  EXPECT_EQ(a->StartSlotBegin(), 0.0);
  EXPECT_EQ(a->StartSlotInterval(), 0.0);
  EXPECT_EQ(a->StartSlotVacantBeginSize(), 0);
  EXPECT_EQ(page.DataBox(Box::kInterval)->text(), QStringLiteral("0"));
  EXPECT_FALSE(page.DrawThisButton()->isEnabled());
}

TEST_F(StartDrawPageTest, DrawCommandsAskFirstAndDrawEveryEntryAgain) {
  MakeSmallEvent();
  ctlSingleEventDraw& page = OpenPage();
  // Without any plan "draw all" changes no class but still reports and marks the document.
  Document().CancelModifedFlag();
  int startListEvents = 0;
  QObject::connect(&Document(), &clsSingleEventManager::StartListChanged, [&startListEvents] { ++startListEvents; });
  prompt.QueueAnswer(Prompt::Answer::Ok);
  page.DrawAllButton()->click();
  EXPECT_TRUE(Document().ModifiedFlag());
  EXPECT_EQ(startListEvents, 1);
  EXPECT_EQ(prompt.MessageTexts().back(), Common::basCommonFunction::GetResourceText("RES_MESSAGE_START_DRAW_DONE"));
  EXPECT_EQ(StartDrawTest::TimeText(Entry(3)->StartListStartTime()), QStringLiteral("09:00:00"));

  Plan(page, "A", "1100", "1");
  // Cancel in the question changes nothing.
  const int asked = static_cast<int>(prompt.MessageTexts().size());
  prompt.QueueAnswer(Prompt::Answer::Cancel);
  page.DrawThisButton()->click();
  EXPECT_EQ(prompt.MessageTexts().size(), asked + 1);
  EXPECT_EQ(StartDrawTest::TimeText(Entry(1)->StartListStartTime()), QStringLiteral("-"));
  // OK draws the class, its settled entry too; B stays as it was.
  prompt.QueueAnswer(Prompt::Answer::Ok);
  page.DrawThisButton()->click();
  QStringList times;
  for (int number : {1, 2, 3}) times << StartDrawTest::TimeText(Entry(number)->StartListStartTime());
  times.sort();
  EXPECT_EQ(times, (QStringList{"11:00:00", "11:01:00", "11:02:00"}));
  EXPECT_EQ(StartDrawTest::TimeText(Entry(4)->StartListStartTime()), QStringLiteral("-"));
  EXPECT_EQ(page.Table().Text(RowOf(page, "A"), StartPlanModel::kRemaining), QStringLiteral("0"));
}

TEST_F(StartDrawPageTest, NoClassesShowOneEmptyRowAndNoEditor) {
  MakeEvent({}, {});
  ctlSingleEventDraw& page = OpenPage();
  EXPECT_EQ(page.Table().rowCount(), 2);
  EXPECT_FALSE(page.EditorPanel()->isVisibleTo(drawWindow));
  EXPECT_FALSE(page.WarningPanel()->isVisibleTo(drawWindow));
}

TEST_F(StartDrawPageTest, ScreenshotsAtDesignSizeAndEnlarged) {
  std::vector<PlannedClass> classes;
  std::vector<PlannedEntry> entries;
  int number = 1;
  for (int index = 0; index < 8; ++index) {
    const QString name = QStringLiteral("K%1").arg(index + 1);
    classes.push_back({name, index < 4 ? course : otherCourse});
    for (int entry = 0; entry < 6 + index; ++entry)
      entries.push_back({number++, name, "", QStringLiteral("Runner %1").arg(number), QStringLiteral("Club %1").arg(entry % 3)});
  }
  MakeEvent(classes, entries);
  for (int index = 0; index < 8; ++index) {
    auto record = ClassNamed(QStringLiteral("K%1").arg(index + 1));
    record->setStartSlotBegin(StartDrawTest::TimeOf(QStringLiteral("10:00:00")) + index * 7 / 1440.0);
    record->setStartSlotInterval(1);
    record->setStartSlotVacantInterval(index % 2 == 0 ? 4 : 0);
    record->setStartSlotVacantBeginSize(1);
  }
  ctlSingleEventDraw& page = OpenPage();
  prompt.QueueAnswer(Prompt::Answer::Ok);
  page.DrawAllButton()->click();
  // K2 moved onto K1's slots and drawn again: two settled starts on one second.
  Plan(page, "K2", "10:00", "1", "", "1");
  prompt.QueueAnswer(Prompt::Answer::Ok);
  page.DrawThisButton()->click();
  Select(page, "K2");
  EXPECT_TRUE(page.WarningPanel()->isVisibleTo(drawWindow));
  EXPECT_TRUE(SaveWindowScreenshot(*drawWindow, QStringLiteral("StartDrawWindow")));
  const int growth = 300;
  drawWindow->resize(drawWindow->width() + growth, drawWindow->height() + 200);
  QApplication::processEvents();
  EXPECT_EQ(page.TimeLine()->height(), 2850 / 15);
  EXPECT_EQ(page.TimeLine()->y() + page.TimeLine()->height(), page.height() - 1);
  EXPECT_EQ(page.EditorPanel()->x() + page.EditorPanel()->width(), page.width());
  EXPECT_TRUE(SaveWindowScreenshot(*drawWindow, QStringLiteral("StartDrawWindowEnlarged")));
}

}  // namespace
}  // namespace OrvikEventManager2::EntryPagesTest
