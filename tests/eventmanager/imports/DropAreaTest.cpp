/*
 * Drops files on the main window's drop area and checks which import runs, which questions appear,
 * what lands in the work folder and whether the document reloads. Open shows the window on a
 * sample event and starts counting loads; a test then queues the answers, drops files made by
 * Incoming and compares the recorded messages with the files and courses of the document. Answers
 * are used up in the order of the questions, so they must be queued before the drop. The last test
 * shows real message boxes instead and clicks them from a timer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "common/frmTwips.h"
#include "eventmanager/EventManagerTestSupport.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/imports/ImportTestFiles.h"
#include "eventmanager/imports/ctlSingleEventDrop.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "eventmanager/startup/frmNewSingleEvent.h"
#include "eventmanager/window/frmSingleEventEdit.h"
#include "platform/QtPrompt.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikEventManager2 {
namespace {

using Platform::Prompt;

// Only the beginning of the question, for comparison with startsWith.
const QString kConvertQuestion = QStringLiteral("Are the control codes of the course file");
// The first line gives class M21E the course A; the second names no class and just adds course B.
// F1 and F both end up as a finish without a code, which brings up the finish reminder.
const QByteArray kCourseExport = "M21E;A;;6.2;240;S1;0.1;31;0.2;45;0.1;F1\r\n"
                                 ";B;;5.1;190;33;0.2;45;0.1;F\r\n";
// Readable course data of version 3.0, so an import of it gets as far as the question about
// replacing Course.dat.
const QByteArray kIof3Courses =
    "<CourseData iofVersion=\"3.0\"><RaceCourseData><Course><Name>Long</Name><Length>7300</Length>"
    "<Climb>310</Climb><CourseControl><Control>31</Control></CourseControl>"
    "<CourseControl><Control>32</Control><Control>33</Control></CourseControl></Course>"
    "</RaceCourseData></CourseData>";

class DropAreaTest : public EventManagerTest::EventManagerFixture {
 protected:
  void SetUp() override {
    folder = CopySampleEvent(QStringLiteral("Kitayama"));
    ASSERT_TRUE(incoming.isValid());
  }
  // The window goes first, while the base fixture is still in place. Close does nothing if the
  // test has already closed it.
  void TearDown() override {
    Close();
    EventManagerFixture::TearDown();
  }
  // Connects to DataLoaded only after DataSet, so the first load is not counted and loads holds
  // the reloads caused by the test.
  frmSingleEventEdit& Open() {
    window = new frmSingleEventEdit;
    EXPECT_TRUE(window->DataSet(folder, std::make_shared<clsManagerConfig>()));
    window->show();
    loads = 0;
    QObject::connect(Document(), &clsSingleEventManager::DataLoaded, [this](bool) { ++loads; });
    return *window;
  }
  // May be called repeatedly, by a test and again by TearDown. The answer No is queued only for a
  // modified document, which asks about saving; queued without need, it would be left over for a
  // later question.
  void Close() {
    if (!window) return;
    if (Document() != nullptr && Document()->ModifiedFlag()) prompt.QueueAnswer(Prompt::Answer::No);
    window->close();
    // Deferred deletions otherwise wait for an event loop, which the test does not run. Delivering
    // them here lets the window go before the next Open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  clsSingleEventManager* Document() const { return window->Document(); }
  ctlSingleEventDrop& Drop() const { return *window->DropArea(); }
  // A file to drop, written into a folder outside the event.
  QString Incoming(const QString& name, const QByteArray& bytes) {
    const QString path = incoming.filePath(name);
    EXPECT_TRUE(ImportTest::WriteBytes(path, bytes));
    return path;
  }
  // Files are checked in the document's own folder, the work copy, and not in the folder that was
  // opened.
  QString WorkFile(const QString& name) const { return Document()->FolderPath() + u'/' + name; }
  QStringList WorkFiles() const {
    return QDir(Document()->FolderPath()).entryList(QDir::Files, QDir::Name);
  }
  QStringList CourseNames() const {
    QStringList names;
    for (const auto& course : Document()->CourseTable()) names << course->CourseName();
    return names;
  }
  // The drop is expected to be accepted as a copy in every case, also when the import is then
  // refused or fails.
  void DropFiles(const QStringList& paths) {
    EXPECT_EQ(ImportTest::DropFilesOn(Drop(), paths), Qt::CopyAction);
  }
  void QueueAnswers(const QList<Prompt::Answer>& answers) {
    for (Prompt::Answer answer : answers) prompt.QueueAnswer(answer);
  }

  QString folder;
  QTemporaryDir incoming;
  // Becomes null by itself when the window is deleted, which Close relies on.
  QPointer<frmSingleEventEdit> window;
  int loads = 0;
};

TEST_F(DropAreaTest, SitsInTheBottomRowAndGrowsWithTheWindow) {
  frmSingleEventEdit& main = Open();
  ctlSingleEventDrop& drop = Drop();
  using Common::frmTwips::ToPixels;
  EXPECT_TRUE(drop.isVisible());
  const QRect before = drop.geometry();
  EXPECT_EQ(before.left(), ToPixels(2820));
  EXPECT_EQ(before.top(), main.EventEditButton()->y());
  EXPECT_GE(before.height(), ToPixels(375)) << "its design height, or more for its caption";
  EXPECT_GT(before.left(), main.DirectEditButton()->geometry().right());
  EXPECT_LT(before.right(), main.OkButton()->x());
  EXPECT_EQ(drop.DropLabel()->text(), "Drop course data, score points or table files here");
  SaveWindowScreenshot(main, QStringLiteral("frmSingleEventEdit_drop_area"));
  // The area keeps its left edge and height, moves down by the 100 pixels and takes all of the 200
  // pixels in width, so the gap to the OK button stays.
  main.resize(main.width() + 200, main.height() + 100);
  EXPECT_EQ(drop.geometry(), QRect(before.left(), before.top() + 100, before.width() + 200,
                                   before.height()));
  EXPECT_LT(drop.geometry().right(), main.OkButton()->x());
  // The button starts 405 twips from the right edge and is 345 twips wide. The 1 is taken off
  // because QRect::right() is the last pixel inside, left + width - 1.
  EXPECT_EQ(drop.OpenFileButton()->geometry().right(), drop.width() - ToPixels(405) + ToPixels(345) - 1);
}

// Each dropped file goes to the import its name (and a course-setting
// export's first line) decides; one reload follows.
TEST_F(DropAreaTest, TheNameDecidesTheImport) {
  // The least that counts as a course export under such a name: four semicolons in the first line
  // and a second line after it. With three semicolons, or without the second line, the file is
  // copied as a table.
  const QByteArray fourSemicolons = "a;b;c;d;e\r\nx\r\n";
  // Cancel at the conversion question ends the import before any file is written. Names ending in
  // csv or txt land as dat, while others such as Notes.ini keep theirs. In late.xml the last
  // version element decides: 3.0 in the attribute and in the first element does not help against
  // the 1.0 after them. The dotted İ is not folded to i, so SCOREPOİNT.CSV is no score point file
  // but an ordinary table.
  const struct {
    const char* title;
    const char* name;
    QByteArray bytes;
    QList<Prompt::Answer> answers;
    // Marks the entries as changed before the drop, which makes the import of a start list stop
    // with a message.
    bool runnerEdits;
    QStringList messages;  // the start of each text shown
    const char* landed;    // the work copy's file that now holds the bytes
  } cases[] = {
      {"course export", "courses.txt", fourSemicolons, {Prompt::Answer::Cancel}, false,
       {kConvertQuestion}, ""},
      {"capitals", "COURSES.TXT", fourSemicolons, {Prompt::Answer::Cancel}, false, {kConvertQuestion}, ""},
      {"version 8", "CoursesV8.txt", fourSemicolons, {Prompt::Answer::Cancel}, false,
       {kConvertQuestion}, ""},
      {"class export", "classesv8.txt", fourSemicolons, {Prompt::Answer::Cancel}, false,
       {kConvertQuestion}, ""},
      {"three semicolons are a table", "classesv8.txt", "a;b;c;d\r\nx\r\n", {}, false, {},
       "classesv8.dat"},
      {"one line is a table", "courses.txt", "a;b;c;d;e", {}, false, {}, "courses.dat"},
      {"xml of another kind", "results.xml", "<ResultList iofVersion=\"3.0\"/>", {Prompt::Answer::Ok}, false,
       {"Only IOF data standard 2.0/3.0 (course data) is supported."}, ""},
      {"xml of another version", "old.XML", "<CourseData><IOFVersion version=\"1.0\"/></CourseData>",
       {Prompt::Answer::Ok}, false, {"Only IOF data standard 2.0/3.0 (course data) is supported."}, ""},
      {"the version element wins over the attribute", "late.xml",
       "<CourseData iofVersion=\"3.0\"><IOFVersion version=\"3.0\"/><IOFVersion version=\"1.0\"/>"
       "</CourseData>",
       {Prompt::Answer::Ok}, false, {"Only IOF data standard 2.0/3.0 (course data) is supported."}, ""},
      {"a version element without a version", "bare.xml",
       "<CourseData iofVersion=\"3.0\"><IOFVersion/></CourseData>", {Prompt::Answer::Ok}, false,
       {"Only IOF data standard 2.0/3.0 (course data) is supported."}, ""},
      {"score points", "ScorePoint.CSV", "Code on map,H99\r\n31,1\r\n", {Prompt::Answer::Ok}, false,
       {"The event has no class of this name: H99"}, ""},
      {"score table", "score.csv", "Code on map,Code of station\r\n", {}, false, {}, "score.dat"},
      {"start list with unsaved entries", "StartList.csv", "Start Number\r\n", {Prompt::Answer::Ok}, true,
       {"The entries have unsaved changes"}, ""},
      {"start list", "StartList.csv", "Start Number\r\n", {Prompt::Answer::Yes}, false,
       {"The event already has \"Startlist.dat\". Replace it?"}, "Startlist.dat"},
      {"start list kept", "StartList.csv", "Start Number\r\n", {Prompt::Answer::No}, false,
       {"The event already has \"Startlist.dat\". Replace it?"}, ""},
      {"entries", "Entry.csv", "Name\r\n", {}, false, {}, "Entry.dat"},
      {"course table", "course.csv", "Course,Controls\r\nNew,0\r\n", {Prompt::Answer::Yes}, false,
       {"The event already has \"Course.dat\". Replace it?"}, "Course.dat"},
      {"non-ASCII capitals are kept", "SCOREPOİNT.CSV", "Code on map,H99\r\n", {}, false, {},
       "SCOREPOİNT.dat"},
      {"other names stay", "Notes.ini", "x", {}, false, {}, "Notes.ini"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // Every case opens the event from its folder again, and Close turns down saving, so that a
    // case does not meet the files of the one before.
    Open();
    if (c.runnerEdits) Document()->NoticeRunnerDataChanged();
    const QStringList filesBefore = WorkFiles();
    // A list of names would not reveal a file overwritten in place, so the contents are kept as
    // well.
    const QByteArray startList = ImportTest::FileBytes(WorkFile("Startlist.dat"));
    // The prompt keeps its records over all cases, so the texts of this one start here. Records
    // also counts file dialogs and MessageTexts does not; the two agree as long as no case of this
    // loop opens a dialog.
    const int shown = static_cast<int>(prompt.Records().size());
    QueueAnswers(c.answers);
    DropFiles({Incoming(QString::fromUtf8(c.name), c.bytes)});
    QStringList texts = prompt.MessageTexts().mid(shown);
    // Must stop on a different count, because the loop below reads both lists by the same index.
    ASSERT_EQ(texts.size(), c.messages.size()) << texts.join('|').toStdString();
    for (int i = 0; i < texts.size(); ++i)
      EXPECT_TRUE(texts[i].startsWith(c.messages[i])) << texts[i].toStdString();
    const QString landed = QString::fromUtf8(c.landed);
    if (landed.isEmpty()) {
      EXPECT_EQ(WorkFiles(), filesBefore);
      EXPECT_EQ(ImportTest::FileBytes(WorkFile("Startlist.dat")), startList);
    } else {
      EXPECT_EQ(ImportTest::FileBytes(WorkFile(landed)), c.bytes);
    }
    // One reload is expected in each case, including those where the import was refused or
    // cancelled.
    EXPECT_EQ(loads, 1);
    // Shows that no question came up for which the case had queued no answer.
    EXPECT_EQ(prompt.UnscriptedCount(), 0);
    if (landed == u"Course.dat") {
      EXPECT_EQ(CourseNames().first(), "New") << "the reload reads the new table";
    }
    Close();
  }
}

TEST_F(DropAreaTest, AnExportThatCannotBeReadChangesNeitherTheFolderNorTheDocument) {
  Open();
  const QString locked = incoming.filePath("courses.txt");
  ASSERT_TRUE(QDir().mkpath(locked));  // a path no program can read as a file
  // Both lists are taken before the drop, to show afterwards that neither the folder nor the
  // loaded courses moved.
  const QStringList files = WorkFiles();
  const QStringList courses = CourseNames();
  DropFiles({locked});
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts()[0].startsWith("The file does not exist or cannot be read"));
  EXPECT_EQ(prompt.Records()[0].message.icon, Prompt::Icon::Critical);
  EXPECT_EQ(WorkFiles(), files);
  EXPECT_EQ(CourseNames(), courses);
  EXPECT_FALSE(Document()->ModifiedFlag());
}

TEST_F(DropAreaTest, ACourseExportReplacesTheCoursesAndGivesTheClassesTheirCourse) {
  Open();
  // Required by the lookup at the end of the test, which dereferences the record of this class.
  ASSERT_TRUE(Document()->ClassTable().HasKey("M21E"));
  const QString conversion = Incoming("convert.csv", "45,145/245\r\n");
  // No says that the codes differ from those of the event and leads to the dialog for the
  // conversion table; Yes replaces Course.dat; Ok closes the finish reminder.
  QueueAnswers({Prompt::Answer::No, Prompt::Answer::Yes, Prompt::Answer::Ok});
  prompt.QueueFiles({conversion});
  DropFiles({Incoming("OCADcourses.txt", kCourseExport)});
  // The first text is compared with itself, so this checks the other two and that there are three
  // in all.
  EXPECT_EQ(prompt.MessageTexts(),
            QStringList({prompt.MessageTexts()[0], "The event already has \"Course.dat\". Replace it?",
                         "The finish was imported as a finish station without a code. Check the "
                         "finish setting of the courses."}));
  // The dialog is the second record, between the conversion question and the overwrite question.
  ASSERT_EQ(prompt.Records()[1].kind, Platform::ScriptedPrompt::Kind::Files);
  EXPECT_EQ(prompt.Records()[1].files.title, "Code conversion table");
  // The courses the classes still name follow those of the file.
  EXPECT_EQ(CourseNames().mid(0, 2), QStringList({"A", "B"}));
  // A heading and the two courses of the export: the courses that only the classes still name are
  // in the document but not in the file.
  EXPECT_EQ(ImportTest::FileLines(WorkFile("Course.dat")).size(), 3);
  const auto& a = *Document()->CourseTable().Item("A");
  EXPECT_EQ(a.CourseLength(), 6200);
  // From "S1;0.1;31;0.2;45;0.1;F1": S1 gives the 0, 31 has no entry in the conversion table and
  // stays, 45 becomes 145/245 and F1 becomes F.
  EXPECT_EQ(a.ControlSettingToString(), "0-31-145/245-F");
  EXPECT_EQ(Document()->ClassTable().Item("M21E")->CourseName(), "A");
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(window->ApplyButton()->isEnabled()) << "the import is saved like any edit";
}

TEST_F(DropAreaTest, NoToTheOverwriteQuestionKeepsTheCourseTable) {
  Open();
  const QByteArray onDisk = ImportTest::FileBytes(WorkFile("Course.dat"));
  // Holds the record itself. After a reload the table would contain new records, so comparing the
  // pointers later tells whether one took place.
  const auto firstCourse = Document()->CourseTable().Item(1);
  const QStringList courses = CourseNames();
  // One answer is enough, as an XML file brings no question about control codes.
  prompt.QueueAnswer(Prompt::Answer::No);
  DropFiles({Incoming("long.xml", kIof3Courses)});
  EXPECT_EQ(prompt.MessageTexts(), QStringList({"The event already has \"Course.dat\". Replace it?"}));
  EXPECT_EQ(ImportTest::FileBytes(WorkFile("Course.dat")), onDisk);
  EXPECT_EQ(CourseNames(), courses);
  EXPECT_EQ(Document()->CourseTable().Item(1), firstCourse) << "the same records, not reloaded ones";
  EXPECT_FALSE(window->ApplyButton()->isEnabled());
}

TEST_F(DropAreaTest, AnIofFileThatCannotBeReadIsShownAndWritesNothing) {
  Open();
  const QByteArray onDisk = ImportTest::FileBytes(WorkFile("Course.dat"));
  const QString broken = Incoming("broken.xml", "<CourseData><Course>");
  // Well-formed and of an accepted version, but its control position 200 is one above the highest,
  // 199. The fault therefore comes to light only after the overwrite question.
  QByteArray tooFar = "<CourseData><IOFVersion version=\"2.0.3\"/><Course><CourseName>X</CourseName>"
                      "<CourseVariation><CourseControl><Sequence>200</Sequence><ControlCode>31"
                      "</ControlCode></CourseControl></CourseVariation></Course></CourseData>";
  const QString wrong = Incoming("wrong.xml", tooFar);
  // The broken file needs a single Ok. The other one takes Yes for the overwrite question and Ok
  // for the error, and even after that Yes the table must stay as it was.
  QueueAnswers({Prompt::Answer::Ok, Prompt::Answer::Yes, Prompt::Answer::Ok});
  DropFiles({broken, wrong});
  ASSERT_EQ(prompt.MessageTexts().size(), 3) << prompt.MessageTexts().join("|").toStdString();
  EXPECT_EQ(prompt.MessageTexts()[0], "Syntax error exists in " + broken);
  // The syntax error is a plain message without an icon, whereas the failed import below is shown
  // as critical under the program's name.
  EXPECT_EQ(prompt.Records()[0].message.icon, Prompt::Icon::None);
  EXPECT_EQ(prompt.MessageTexts()[2],
            "The control position is outside 1 to 199: 200 ( Line: 1 ) ( wrong.xml )");
  EXPECT_EQ(prompt.Records()[2].message.icon, Prompt::Icon::Critical);
  EXPECT_EQ(prompt.Records()[2].message.title, "Event Manager");
  EXPECT_EQ(ImportTest::FileBytes(WorkFile("Course.dat")), onDisk);
  EXPECT_EQ(CourseNames().size(), 5) << "reloaded from the table that stayed";
  EXPECT_EQ(loads, 1);
}

TEST_F(DropAreaTest, ThreeFilesAreImportedInTheirOrderWithOneReload) {
  Open();
  // Puts a file in the way of each import, so that each one asks, and creates them in another
  // order than that of the drop.
  for (const char* name : {"Third.dat", "First.dat", "Second.dat"})
    ASSERT_TRUE(ImportTest::WriteBytes(WorkFile(name), "old"));
  // The No belongs to the second question, so only Second.dat may keep its "old". This holds only
  // if the files are handled in the order dropped.
  QueueAnswers({Prompt::Answer::Yes, Prompt::Answer::No, Prompt::Answer::Yes});
  DropFiles({Incoming("First.csv", "1"), Incoming("Second.txt", "2"), Incoming("Third.dat", "3")});
  EXPECT_EQ(prompt.MessageTexts(),
            QStringList({"The event already has \"First.dat\". Replace it?",
                         "The event already has \"Second.dat\". Replace it?",
                         "The event already has \"Third.dat\". Replace it?"}));
  EXPECT_EQ(ImportTest::FileBytes(WorkFile("First.dat")), "1");
  EXPECT_EQ(ImportTest::FileBytes(WorkFile("Second.dat")), "old");
  EXPECT_EQ(ImportTest::FileBytes(WorkFile("Third.dat")), "3");
  EXPECT_EQ(loads, 1);
}

TEST_F(DropAreaTest, TheOpenButtonImportsTheChosenFile) {
  Open();
  // Just one choice is queued: the second click below finds none, which counts as a cancelled
  // dialog.
  prompt.QueueFiles({Incoming("Entry.csv", "Name\r\n")});
  emit Drop().OpenFileButton()->Click();
  ASSERT_EQ(prompt.Records().size(), 1);
  EXPECT_EQ(prompt.Records()[0].files.kind, Prompt::FileDialog::Open);
  EXPECT_EQ(prompt.Records()[0].files.title, "Import a file into the event");
  EXPECT_EQ(prompt.Records()[0].files.filter, "All files (*)");
  EXPECT_EQ(ImportTest::FileBytes(WorkFile("Entry.dat")), "Name\r\n");
  EXPECT_EQ(loads, 1);
  emit Drop().OpenFileButton()->Click();  // cancelled: nothing, not even a reload
  EXPECT_EQ(loads, 1);
}

// The boxes as the organiser sees them, answered as they come.
TEST_F(DropAreaTest, TheBoxesOfTheImports) {
  Open();
  // Takes the place of the scripted prompt for this test, so real message boxes open and queued
  // answers play no part.
  Platform::QtPrompt qtPrompt;
  Platform::ScopedPrompt real(qtPrompt);
  struct Step {
    const char* screenshot;
    QMessageBox::StandardButton button;
  };
  // The timer's function refers to these two lists, so they are declared before it and the timer
  // is stopped before they go out of scope.
  QList<Step> steps;
  QStringList taken;
  // A modal box runs its own event loop and DropFiles does not return until it is closed. The
  // timer keeps firing in that loop, which is how the box gets its click.
  auto* poll = new QTimer(window);
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Skips the ticks without a message box, or with one not yet on the screen, so that no step is
    // used up and no screenshot taken too early.
    if (box == nullptr || !box->isVisible() || steps.isEmpty()) return;
    const Step step = steps.takeFirst();
    SaveWindowScreenshot(*box, QString::fromUtf8(step.screenshot));
    QAbstractButton* button = box->button(step.button);
    // A missing button is noted in the list and the first button is clicked instead: the box still
    // closes, and the comparison at the end reports the step.
    taken << QString::fromUtf8(step.screenshot) + (button ? "" : " without the button");
    (button ? button : box->buttons().first())->click();
  });
  poll->start();
  // Yes to the conversion question keeps the codes as they are, so no file dialog comes between
  // the boxes.
  steps = {{"drop_conversion_question", QMessageBox::Yes},
           {"drop_overwrite_question", QMessageBox::Yes},
           {"drop_finish_reminder", QMessageBox::Ok}};
  DropFiles({Incoming("courses.txt", kCourseExport)});
  // The drop before has used up its steps by now; each drop gets the list of the boxes it is
  // expected to open.
  steps = {{"drop_iof_refusal", QMessageBox::Ok}};
  DropFiles({Incoming("result.xml", "<ResultList iofVersion=\"3.0\"/>")});
  steps = {{"drop_score_point_error", QMessageBox::Ok}};
  DropFiles({Incoming("ScorePoint.csv", "Code on map,H99\r\n31,1\r\n")});
  poll->stop();
  // The names are noted as the boxes are answered, so this checks their order as well as their
  // buttons.
  EXPECT_EQ(taken, QStringList({"drop_conversion_question", "drop_overwrite_question",
                                "drop_finish_reminder", "drop_iof_refusal",
                                "drop_score_point_error"}));
  // A step left over would mean that an expected box never appeared.
  EXPECT_TRUE(steps.isEmpty());
}

}  // namespace
}  // namespace OrvikEventManager2
