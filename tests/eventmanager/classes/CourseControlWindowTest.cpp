/*
 * Opens the course controls window on a sample event, works its grid, editor and whole-setting
 * dialogs as a user would, and checks texts, focus, beeps and stored courses. The window edits
 * copies of the document's courses: the editor's OK writes one copy, a whole-setting dialog
 * changes all the copies, and the window's OK puts them into the document's course table. Tests
 * that need special courses therefore alter the document first and open the window afterwards. The
 * beep counter, the queued prompt answers and the fixture's pointer to the window are shared by
 * the steps of a test, so their order matters.
 */
#include <QKeyEvent>

#include "controls/shell/ControlFactory.h"
#include "eventmanager/classes/CourseControlTestSupport.h"
#include "support/WindowScreenshot.h"

namespace OrvikEventManager2::ClassCourseTest {
namespace {

using OrvikClientCtrl2::ControlFactory;

// The count is set first, because the codes are then written into positions 1 to that count.
// Positions start at 1 while the list starts at 0. The flags go by leg, with one more entry than
// there are controls for the leg to the finish: three controls take four flags.
void SetControls(OrvikClient2::clsManagerCourse& course, const QStringList& codes, const QList<bool>& noTiming) {
  course.setControlCount(static_cast<int>(codes.size()));
  for (int i = 1; i <= codes.size(); ++i) course.setUnitCodeToString(i, codes[i - 1]);
  course.SetNoTimingLeg(noTiming);
}

// Sends the key straight to the widget and returns once it is handled, so the target needs no
// focus. No key release follows.
void Press(QWidget* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

// Builds a window through the factory from its type alone. The name is the last part of the Qt
// class name, so OrvikEventManager2::frmWholeStart is looked up as frmWholeStart. The cast gives
// null when the factory makes nothing or another type, so callers check the result.
template <class Window>
Window* MakeWindow(QWidget* owner) {
  return qobject_cast<Window*>(
      ControlFactory::Create(ControlFactory::ProgramName(QString::fromLatin1(Window::staticMetaObject.className())
                                                             .section(QStringLiteral("::"), -1)),
                             owner));
}

class CourseControlWindowTest : public CourseControlFixture {};

// The grid's third column is the record's setting text; the course page's
// pattern button opens one window in the program, and none without courses.
TEST_F(CourseControlWindowTest, TheGridShowsEachCoursesSettingAndThePageOpensOneWindow) {
  // The courses are changed before the button is clicked, since the window shows the copies it
  // took of them.
  Open();
  // In the setting text a leading 0 is the lift-up start, a slash joins the codes of one control,
  // and two underscores replace the dash before a leg without timing. The third flag is true, so
  // the mark stands between controls 2 and 3: "32/132__45". A finish of kind 0 leaves nothing
  // after the last dash.
  const struct {
    const char* course;
    bool liftUp;
    bool punchingFinish;
    QString setting;
  } cases[] = {
      {"A", true, true, "0-31-32/132__45-F"},
      {"B", false, false, "-31-32/132__45-"},
  };
  for (const auto& c : cases) {
    OrvikClient2::clsManagerCourse& course = *CourseNamed(QString::fromLatin1(c.course));
    SetControls(course, {"31", "32/132", "45"}, {false, false, true, false});
    course.setIsLiftUpStart(c.liftUp);
    if (c.punchingFinish)
      course.setFinishUnitCodeToString(QStringLiteral("F"));
    else
      course.setFinishUnitCodeKind(0);
  }
  ASSERT_TRUE(CoursePage().CoursePatternButton()->isEnabled());
  CoursePage().CoursePatternButton()->click();
  ASSERT_EQ(Owned<frmCourseControl>().size(), 1);
  controls = Owned<frmCourseControl>().first();
  // Course rows count from 1, which is why five courses give a row count of 6. The second column
  // is the number of controls.
  for (int row = 1; row <= 2; ++row) {
    EXPECT_EQ(Controls().Grid()->Text(row, 0), QString::fromLatin1(cases[row - 1].course));
    EXPECT_EQ(Controls().Grid()->Text(row, 1), "3");
    EXPECT_EQ(GridSetting(row), cases[row - 1].setting);
  }
  EXPECT_EQ(Controls().Grid()->rowCount(), 6);
  EXPECT_FALSE(Controls().Editor()->isVisible());

  // A second click must find the minimized window and restore it instead of making another.
  Controls().showMinimized();
  CoursePage().CoursePatternButton()->click();
  EXPECT_EQ(Owned<frmCourseControl>().size(), 1);
  EXPECT_FALSE(Controls().isMinimized());

  // A window without courses shows one empty row; the page opens none.
  Controls().close();
  Document().setCourseTable({});
  // The page is activated again so that its button is read after the table was emptied. The slot
  // is then called directly, because click() does nothing on a disabled button.
  CoursePage().setActive(true);
  EXPECT_FALSE(CoursePage().CoursePatternButton()->isEnabled());
  CoursePage().ShowCourseControlWindow();
  // Qt holds back deferred deletes until the event loop runs, and a test body runs none. Without
  // this call the closed window could still be in the owned list.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Owned<frmCourseControl>().isEmpty());
  // The page refuses to open a window here, so one is built by hand and given the empty document.
  auto* empty = MakeWindow<frmCourseControl>(window);
  ASSERT_NE(empty, nullptr);
  empty->DataSet(&Document());
  EXPECT_EQ(empty->Grid()->rowCount(), 2);
  EXPECT_EQ(empty->Grid()->Text(1, 0), "");
  EXPECT_EQ(empty->CardSettingPunchingFinish(), "");
  empty->close();
}

// A refusal must beep once, keep the course open and leave its copy as it was. The start and
// finish marks and the focus tell the user what is missing.
TEST_F(CourseControlWindowTest, TheEditorRefusesGapsMissingChoicesAndCodesTheRecordCannotHold) {
  Open();
  // The new course has neither start nor finish defined and becomes row 6. It must exist before
  // the window opens to get a copy.
  Document().CreateNewCourse(QStringLiteral("New"));
  OpenControls();
  // Boxes count from 0, so focus box 3 is the fourth. A star without a code counts as an empty box
  // and makes the same gap as no text. "*#Run in" holds a star and a leg name but no code, which a
  // chosen punching finish does not accept. A control takes at most five codes, and 2147483648 is
  // one more than a signed 32-bit number can hold.
  const struct {
    const char* name;
    int row;
    QStringList boxes;
    int start;  // option chosen, -1 none
    int finish;
    QString finishText;
    int focusBox;  // -1 no focus asked, -2 the finish box
    bool startBold;
    bool finishBold;
  } refusals[] = {
      {"a gap in box 4", 5, {"31", "32", "33", "", "35"}, 0, 0, "F", 3, false, false},
      {"a star alone below the last", 5, {"31", "32", "33", "*", "35"}, 0, 0, "F", 3, false, false},
      {"neither start nor finish", 6, {"31"}, -1, -1, "", -2, true, true},
      {"neither start", 6, {"31"}, -1, 0, "F", -1, true, false},
      {"yes with no finish codes", 5, {"31"}, 0, 0, "*#Run in", -2, false, false},
      {"six codes", 5, {"1/2/3/4/5/6"}, 0, 0, "F", 0, false, false},
      {"a code beyond 32 bits", 5, {"2147483648"}, 0, 0, "F", 0, false, false},
  };
  for (const auto& c : refusals) {
    SCOPED_TRACE(c.name);
    OpenCourse(c.row);
    ASSERT_EQ(Controls().OpenCourse(), c.row);
    const QString before = Copy(c.row)->ControlSettingToString(true);
    SetBoxes(c.boxes);
    // Option 0 is yes. With -1 the choice stays as the editor loaded it, which for the new course
    // in row 6 is none.
    if (c.start >= 0) Controls().StartOptions()->Choose(c.start == 0);
    if (c.finish >= 0) Controls().FinishOptions()->Choose(c.finish == 0);
    Controls().FinishBox()->setText(c.finishText);
    // The counter runs on through the cases, so the difference is checked.
    const int beepsBefore = beeps.count;
    EXPECT_FALSE(Controls().ConfirmCourse());
    EXPECT_EQ(beeps.count, beepsBefore + 1);
    EXPECT_EQ(Controls().OpenCourse(), c.row);
    EXPECT_EQ(Copy(c.row)->ControlSettingToString(true), before);
    if (c.focusBox != -1) {
      EXPECT_EQ(Controls().focusWidget(), c.focusBox == -2 ? Controls().FinishBox() : Controls().ControlBox(c.focusBox));
    }
    EXPECT_EQ(Controls().StartOptions()->ShowsMissing(), c.startBold);
    EXPECT_EQ(Controls().FinishOptions()->ShowsMissing(), c.finishBold);
    if (c.startBold && c.finishBold) SaveWindowScreenshot(Controls(), QStringLiteral("frmCourseControl_refused"));
    // The grid is disabled while a course is open, so the editor is closed before the next case
    // picks its row.
    Controls().CancelCourse();
  }
  EXPECT_FALSE(Controls().ModifiedFlag()) << "refusals write nothing";
  EXPECT_TRUE(Copy(6)->StartIsNotDefined());
}

TEST_F(CourseControlWindowTest, AnAcceptedEditorOkWritesTheCopyAndCancelDropsTheTypedText) {
  OpenControls();
  // Kept to show later that the editor's OK changes the copy and not the document.
  const QString documentSetting = CourseNamed(QStringLiteral("E"))->ControlSettingToString(true);
  // Enter checks a box and moves on; a refused box keeps the focus.
  OpenCourse(5);
  EXPECT_TRUE(Controls().Editor()->isVisible());
  EXPECT_FALSE(Controls().Grid()->isEnabled());
  EXPECT_FALSE(Controls().OkButton()->isEnabled());
  EXPECT_FALSE(Controls().StartButton()->isEnabled());
  // Course E has four controls, so the fifth box is empty.
  EXPECT_EQ(Boxes(5), (QStringList{"36", "40", "53", "100", ""}));
  EXPECT_EQ(Controls().FinishBox()->text(), "F");
  SaveWindowScreenshot(Controls(), QStringLiteral("frmCourseControl_course_open"));
  Controls().ControlBox(0)->setFocus();
  // A space separates codes as a slash does, and leaving the box rewrites the text with slashes.
  TypeAndEnter(Controls().ControlBox(0), QStringLiteral("31 131"));
  EXPECT_EQ(Controls().ControlBox(0)->text(), "31/131");
  EXPECT_EQ(Controls().focusWidget(), Controls().ControlBox(1));
  // "40x" is no code: this is the first beep, and the focus does not move to the third box.
  TypeAndEnter(Controls().ControlBox(1), QStringLiteral("40x"));
  EXPECT_EQ(Controls().focusWidget(), Controls().ControlBox(1));
  EXPECT_EQ(beeps.count, 1);
  // The star takes the timing off the leg to this control and the text after # names that leg.
  // They come back below as "__40" and as the name of leg 2.
  TypeAndEnter(Controls().ControlBox(1), QStringLiteral("*40#Road"));
  // Box 47 is the last of the 48.
  TypeAndEnter(Controls().ControlBox(47), QStringLiteral("1 2 3 4 5 6"));
  EXPECT_EQ(beeps.count, 2) << "more than five codes are refused when the box is left";
  // The refused text is still in the box. Left there, it would make the OK fail, both for its six
  // codes and for the gap between box 4 and box 48.
  Controls().ControlBox(47)->clear();
  Controls().StartOptions()->Choose(true);
  ASSERT_TRUE(Controls().ConfirmCourse());
  EXPECT_EQ(Controls().OpenCourse(), 0);
  EXPECT_FALSE(Controls().Editor()->isVisible());
  EXPECT_TRUE(Controls().Grid()->isEnabled());
  EXPECT_TRUE(Controls().ModifiedFlag());
  // The leading 0 comes from the start choice, 31/131 from box 1 and the underscores from the star
  // in box 2. The rest is as loaded.
  EXPECT_EQ(GridSetting(5), "0-31/131__40-53-100-F");
  EXPECT_EQ(Copy(5)->LegName(2), "Road");
  EXPECT_EQ(CourseNamed(QStringLiteral("E"))->ControlSettingToString(true), documentSetting)
      << "the document sees the copies only at the window's OK";

  // Text set in a box reaches the copy only through the editor's OK. After the cancel the box is
  // filled from the copy again and shows 31, not 99.
  OpenCourse(1);
  Controls().ControlBox(0)->setText(QStringLiteral("99"));
  Controls().CourseCancelButton()->click();
  EXPECT_EQ(Controls().OpenCourse(), 0);
  EXPECT_EQ(Copy(1)->UnitCode(1, 1), 31);
  OpenCourse(1);
  EXPECT_EQ(Controls().ControlBox(0)->text(), "31");
}

// The window's OK hands over the copies only when every control has a code.
TEST_F(CourseControlWindowTest, OkReplacesTheCourseTableOnceEveryControlHasACode) {
  Open();
  // Kind 0 leaves the third control of C without a code, which the window's OK has to find.
  CourseNamed(QStringLiteral("C"))->setUnitCodeKind(3, 0);
  // A course with more controls than the editor's boxes.
  OrvikClient2::clsManagerCourse& longCourse = *CourseNamed(QStringLiteral("A"));
  // Sixty controls, 31 to 90, against 48 boxes. The course cannot be edited here but must still
  // pass through the window's OK unharmed.
  QStringList sixty;
  for (int i = 0; i < 60; ++i) sixty << QString::number(31 + i);
  SetControls(longCourse, sixty, QList<bool>(61, false));
  const QString longSetting = longCourse.ControlSettingToString(true);
  CoursePage().CoursePatternButton()->click();
  controls = Owned<frmCourseControl>().first();
  controls->activateWindow();

  OpenCourse(1);
  EXPECT_EQ(Controls().OpenCourse(), 0) << "not opened in the 48 boxes";
  EXPECT_EQ(beeps.count, 1);
  // The shared pointer is kept so that a replaced course shows as another object, even if its
  // contents were equal.
  const auto original = Document().CourseTable().Item(3);
  int changed = 0;
  QObject::connect(&Document(), &clsSingleEventManager::CourseListChanged, window, [&changed] { ++changed; });
  // The refused OK opens the faulty course by itself and puts the focus on its third box. Course A
  // does not stop it, since its sixty controls all have codes.
  EXPECT_FALSE(Controls().Confirm());
  EXPECT_EQ(beeps.count, 2);
  EXPECT_EQ(Controls().OpenCourse(), 3);
  EXPECT_EQ(Controls().focusWidget(), Controls().ControlBox(2));
  EXPECT_EQ(Document().CourseTable().Item(3), original);
  EXPECT_EQ(changed, 0);

  Controls().ControlBox(2)->setText(QStringLiteral("150"));
  ASSERT_TRUE(Controls().ConfirmCourse());
  // The pointers are collected before the OK, because the window and its list of copies are gone
  // afterwards. Comparing them shows that the very same objects moved into the table.
  const QList<std::shared_ptr<OrvikClient2::clsManagerCourse>> copies{Copy(1), Copy(2), Copy(3), Copy(4), Copy(5)};
  Controls().OkButton()->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(controls.isNull());
  // One signal for the whole table, not one for each of the five courses.
  EXPECT_EQ(changed, 1);
  for (int position = 1; position <= 5; ++position)
    EXPECT_EQ(Document().CourseTable().Item(position), copies[position - 1]);
  EXPECT_EQ(CourseNamed(QStringLiteral("C"))->ControlSettingToString(true), "-34-41-150-57-49-63-100-F");
  EXPECT_EQ(CoursePage().Grid()->Text(3, 4), "-34-41-150-57-49-63-100-F") << "the course page redraws";
  EXPECT_EQ(CourseNamed(QStringLiteral("A"))->ControlSettingToString(true), longSetting) << "kept whole";
  EXPECT_TRUE(Document().ModifiedFlag());
}

// The window asks before it closes only if its modified flag is set, and it closes without a
// question otherwise.
TEST_F(CourseControlWindowTest, ClosingAsksOnlyAfterAConfirmedChange) {
  OpenControls();
  Controls().CancelButton()->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(controls.isNull());
  EXPECT_TRUE(prompt.MessageTexts().isEmpty());

  CoursePage().CoursePatternButton()->click();
  controls = Owned<frmCourseControl>().first();
  // The editor's OK counts as a change even without a course open.
  EXPECT_TRUE(Controls().ConfirmCourse());
  EXPECT_TRUE(Controls().ModifiedFlag());
  // One dialog opened on request and one opened by a card that was read, to see that both go away
  // with the window.
  Controls().ShowWholeStartWindow();
  QPointer<frmWholeStart> start = Controls().WholeStartWindow();
  OpenCourse(1);
  // The card is read while a course is open, and the dialog it brings up is found among the
  // window's children.
  Controls().OnCardRead(SICardWith({31, 32}, false));
  QPointer<frmSettingByCard> byCard = Controls().findChild<frmSettingByCard*>();
  ASSERT_FALSE(byCard.isNull());
  Controls().CancelCourse();
  // The answer is queued before close(), because the question is asked and answered inside that
  // call.
  prompt.QueueAnswer(Prompt::Answer::Cancel);
  Controls().close();
  // Cancel keeps the window, and the start dialog stays open with it.
  EXPECT_TRUE(Controls().isVisible());
  ASSERT_EQ(prompt.Records().size(), 1);
  EXPECT_EQ(prompt.Records().first().message.text, Common::basCommonFunction::GetResourceText("RES_CANCEL_CONFIRM"));
  EXPECT_EQ(prompt.Records().first().message.buttons, Prompt::Buttons::OkCancel);
  EXPECT_EQ(prompt.Records().first().message.icon, Prompt::Icon::Information);
  EXPECT_EQ(prompt.Records().first().message.title, Controls().windowTitle());
  EXPECT_TRUE(start->isVisible());
  prompt.QueueAnswer(Prompt::Answer::Ok);
  Controls().CancelButton()->click();
  EXPECT_FALSE(start->isVisible()) << "the dialogs it owns close with it";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(controls.isNull());
  EXPECT_TRUE(start.isNull());
  EXPECT_TRUE(byCard.isNull());
  // The window's changes are dropped with its copies, so the document counts as unchanged although
  // the window did not.
  EXPECT_FALSE(Document().ModifiedFlag());
}

TEST_F(CourseControlWindowTest, WholeSettingsChangeEveryCopy) {
  Open();
  // Two odd courses for the code replacement further down: B has a first control with two codes,
  // and D has a number as its finish code.
  CourseNamed(QStringLiteral("B"))->setUnitCodeToString(1, QStringLiteral("31/131"));
  CourseNamed(QStringLiteral("D"))->setFinishUnitCodeToString(QStringLiteral("31"));
  CoursePage().CoursePatternButton()->click();
  controls = Owned<frmCourseControl>().first();
  // Reads the grid anew at each call, so it shows the texts after the latest dialog.
  const auto settings = [this] {
    QStringList texts;
    for (int row = 1; row <= 5; ++row) texts << GridSetting(row);
    return texts;
  };

  Controls().StartButton()->click();
  frmWholeStart& start = *Controls().WholeStartWindow();
  start.StartOptions()->Choose(true);
  start.OkButton()->click();
  EXPECT_TRUE(settings()[0].startsWith(QStringLiteral("0-31-")));
  Controls().StartButton()->click();
  EXPECT_EQ(Controls().WholeStartWindow(), &start) << "one dialog, loaded again";
  // The earlier yes is gone: the dialog is reused, but its choice is cleared on opening.
  EXPECT_FALSE(start.StartOptions()->IsChosen());
  start.StartOptions()->Choose(false);
  start.OkButton()->click();
  for (int position = 1; position <= 5; ++position) {
    EXPECT_FALSE(Copy(position)->IsLiftUpStart());
    EXPECT_FALSE(Copy(position)->StartIsNotDefined());
  }
  EXPECT_EQ(settings()[0], "-31-45-150-52-38-61-47-160-55-42-66-100-F");
  EXPECT_TRUE(Controls().ModifiedFlag());

  // The typed text is trimmed, is ignored when the answer is no, and may hold several codes: "200
  // 201" ends the setting as "200/201".
  const struct {
    const char* button;
    bool yes;
    QString typed;
    QString ending;
  } finishes[] = {{"F", true, " F ", "-100-F"}, {"no", false, "100", "-100-"}, {"codes", true, "200 201", "-100-200/201"}};
  for (const auto& f : finishes) {
    SCOPED_TRACE(f.button);
    Controls().FinishButton()->click();
    frmWholeFinish& finish = *Controls().WholeFinishWindow();
    finish.FinishOptions()->Choose(f.yes);
    finish.FinishBox()->setText(f.typed);
    finish.OkButton()->click();
    EXPECT_FALSE(finish.isVisible());
    for (const QString& setting : settings()) EXPECT_TRUE(setting.endsWith(f.ending)) << setting.toStdString();
    for (int position = 1; position <= 5; ++position) EXPECT_FALSE(Copy(position)->FinishIsNotDefined());
  }

  // Gives all five courses the finish code 31, so that the first replacement can be seen to reach
  // finishes as well as controls.
  Controls().FinishButton()->click();
  Controls().WholeFinishWindow()->FinishOptions()->Choose(true);
  Controls().WholeFinishWindow()->FinishBox()->setText(QStringLiteral("31"));
  Controls().WholeFinishWindow()->OkButton()->click();
  // The steps build on each other. A single code is also replaced inside a pair: 31 to 32 turns
  // B's 31/131 into 32/131. A pair is replaced only as a pair: 32/131 to 45 changes B but leaves
  // A's plain 32 and D's finish alone. The last step is refused.
  const struct {
    QString before;
    QString after;
    QStringList starts;  // the beginning of each course's setting
    QString finishD;
  } replacements[] = {
      {"31", "32", {"-32-45", "-32/131-45", "-34-41", "-35-43", "-36-40"}, "32"},
      {"32/131", "45", {"-32-45", "-45-45", "-34-41", "-35-43", "-36-40"}, "32"},
      {"32", "F", {"-32-45", "-45-45", "-34-41", "-35-43", "-36-40"}, "32"},
  };
  for (const auto& r : replacements) {
    SCOPED_TRACE(r.before.toStdString());
    const int beepsBefore = beeps.count;
    Controls().WholeCodeButton()->click();
    Controls().WholeCodeWindow()->BeforeBox()->setText(r.before);
    Controls().WholeCodeWindow()->AfterBox()->setText(r.after);
    Controls().WholeCodeWindow()->OkButton()->click();
    const QStringList now = settings();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(now[i].startsWith(r.starts[i])) << now[i].toStdString();
    EXPECT_EQ(Copy(4)->FinishUnitCodeToString(), r.finishD);
    EXPECT_EQ(beeps.count, beepsBefore + (r.after == "F" ? 1 : 0)) << "F is no control code: nothing changes";
  }
  EXPECT_EQ(Copy(2)->UnitCodeKind(1), 1) << "replaced by one code";

  // A dialog opened before a course was opened stays usable; the open
  // course's editor is filled again, its typed text lost.
  Controls().WholeCodeButton()->click();
  OpenCourse(1);
  Controls().ControlBox(5)->setText(QStringLiteral("99"));
  EXPECT_FALSE(Controls().WholeCodeButton()->isEnabled());
  Controls().WholeCodeWindow()->BeforeBox()->setText(QStringLiteral("45"));
  Controls().WholeCodeWindow()->AfterBox()->setText(QStringLiteral("46"));
  Controls().WholeCodeWindow()->OkButton()->click();
  // The second box shows the replaced code, and the sixth is back at 61 instead of the typed 99.
  EXPECT_EQ(Boxes(6), (QStringList{"32", "46", "150", "52", "38", "61"}));
  EXPECT_EQ(Controls().OpenCourse(), 1);
  // Called directly, because the course is still open and the window's buttons for whole settings
  // are not meant to be used then.
  Controls().ShowWholeFinishWindow();
  Controls().WholeFinishWindow()->FinishOptions()->Choose(false);
  Controls().WholeFinishWindow()->OkButton()->click();
  // Option 1 is no. The editor shows the new finish at once, without being opened again.
  EXPECT_TRUE(Controls().FinishOptions()->Option(1)->isChecked());
  EXPECT_EQ(Controls().FinishBox()->text(), "");
}

// The three dialogs raise what the host needs, or stay open; only the finish
// window answers Enter and Escape.
TEST_F(CourseControlWindowTest, TheWholeSettingDialogsRaiseOnlyCompleteAnswers) {
  // A plain widget owns the dialogs here, so their signals are seen without the course window
  // acting on them.
  QWidget owner;
  owner.show();
  auto* start = MakeWindow<frmWholeStart>(&owner);
  auto* finish = MakeWindow<frmWholeFinish>(&owner);
  auto* code = MakeWindow<frmWholeCode>(&owner);
  ASSERT_TRUE(start && finish && code);
  // Finish texts are put in brackets, so that an empty text, the answer no, gives "[]" and differs
  // from no signal at all.
  QStringList raised;
  QObject::connect(start, &frmWholeStart::Selected, [&](bool value) { raised << (value ? "yes" : "no"); });
  QObject::connect(finish, &frmWholeFinish::Selected, [&](const QString& value) { raised << "[" + value + "]"; });
  QObject::connect(code, &frmWholeCode::Selected,
                   [&](const QString& before, const QString& after) { raised << before + ">" + after; });
  // An empty list with open true means the answer was incomplete or the key is not handled; with
  // open false the dialog was cancelled. The dialogs trim the ends of a text but do not check
  // codes: " 100 101 " is raised as "100 101", and "x" passes as a code and is left for the
  // receiver to judge.
  const struct {
    const char* name;
    WholeSettingWindow* window;
    std::function<void()> fill;
    std::function<void()> answer;
    QStringList raised;
    bool open;
  } cases[] = {
      {"start without a choice", start, [] {}, [&] { start->OkButton()->click(); }, {}, true},
      {"start no", start, [&] { start->StartOptions()->Choose(false); }, [&] { start->OkButton()->click(); }, {"no"}, false},
      {"start yes, Enter", start, [&] { start->StartOptions()->Choose(true); },
       [&] { Press(start->StartOptions()->Option(0), Qt::Key_Return); }, {}, true},
      {"start yes, Escape", start, [&] { start->StartOptions()->Choose(true); },
       [&] { Press(start->StartOptions()->Option(0), Qt::Key_Escape); }, {}, true},
      {"start cancel", start, [&] { start->StartOptions()->Choose(true); }, [&] { start->CancelButton()->click(); }, {}, false},
      {"finish yes, blank", finish, [&] { finish->FinishOptions()->Choose(true); finish->FinishBox()->setText("  "); },
       [&] { finish->OkButton()->click(); }, {}, true},
      {"finish no with codes", finish, [&] { finish->FinishOptions()->Choose(false); finish->FinishBox()->setText("100"); },
       [&] { finish->OkButton()->click(); }, {"[]"}, false},
      {"finish trimmed, Enter", finish, [&] { finish->FinishOptions()->Choose(true); finish->FinishBox()->setText(" 100 101 "); },
       [&] { Press(finish->FinishBox(), Qt::Key_Return); }, {"[100 101]"}, false},
      {"finish Escape", finish, [&] { finish->FinishOptions()->Choose(true); finish->FinishBox()->setText("F"); },
       [&] { Press(finish->FinishBox(), Qt::Key_Escape); }, {}, false},
      {"finish without a choice", finish, [&] { finish->FinishBox()->setText("F"); }, [&] { finish->OkButton()->click(); }, {}, true},
      {"code, a blank side", code, [&] { code->BeforeBox()->setText("31"); code->AfterBox()->setText(" "); },
       [&] { code->OkButton()->click(); }, {}, true},
      {"code trimmed", code, [&] { code->BeforeBox()->setText(" 31 "); code->AfterBox()->setText(" 131 "); },
       [&] { code->OkButton()->click(); }, {"31>131"}, false},
      {"code unchecked", code, [&] { code->BeforeBox()->setText("31/32"); code->AfterBox()->setText("x"); },
       [&] { code->OkButton()->click(); }, {"31/32>x"}, false},
      {"code Enter and Escape", code, [&] { code->BeforeBox()->setText("31"); code->AfterBox()->setText("32"); },
       [&] { Press(code->BeforeBox(), Qt::Key_Return); Press(code->AfterBox(), Qt::Key_Escape); }, {}, true},
      {"code cancel", code, [&] { code->BeforeBox()->setText("31"); code->AfterBox()->setText("32"); },
       [&] { code->CancelButton()->click(); }, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Opening resets the dialog, so nothing carries over from the case before.
    c.window->Open();
    c.fill();
    // Cleared after the filling, so that the list holds just what the answer raised.
    raised.clear();
    c.answer();
    EXPECT_EQ(raised, c.raised);
    EXPECT_EQ(c.window->isVisible(), c.open);
    // Some cases leave the dialog open; it is closed here so that the next one opens it afresh.
    c.window->close();
  }
  // Each opening starts from the design state.
  finish->Open();
  finish->FinishOptions()->Choose(true);
  finish->FinishBox()->setText(QStringLiteral("F"));
  SaveWindowScreenshot(*finish, QStringLiteral("frmWholeFinish"));
  finish->close();
  finish->Open();
  EXPECT_FALSE(finish->FinishOptions()->IsChosen());
  EXPECT_EQ(finish->FinishBox()->text(), "");
  start->Open();
  start->StartOptions()->Choose(true);
  SaveWindowScreenshot(*start, QStringLiteral("frmWholeStart"));
  code->Open();
  code->BeforeBox()->setText(QStringLiteral("31"));
  code->AfterBox()->setText(QStringLiteral("131"));
  SaveWindowScreenshot(*code, QStringLiteral("frmWholeCode"));
  // Equal smallest and largest sizes mean that the dialog cannot be resized.
  EXPECT_FALSE(start->isMaximized());
  EXPECT_EQ(start->minimumSize(), start->maximumSize());
}

// Checks no more than that the window opens. Its use is the picture of the window with the editor
// hidden.
TEST_F(CourseControlWindowTest, ScreenshotWithNoCourseOpen) {
  OpenControls();
  SaveWindowScreenshot(Controls(), QStringLiteral("frmCourseControl_no_course"));
}

}  // namespace
}  // namespace OrvikEventManager2::ClassCourseTest
