/*
 * Runs ctlSingleEventExport against a loaded event and checks that edits not yet saved reach a
 * private client system through a temporary copy, while the event folder stays as it was. The
 * fixture loads the document, hands it to the control and initialises it, in that order, then
 * counts DataReady and DataFailed. PrepareData starts a cycle, and RunCycle moves the test clock
 * until one of the two counters rises. The tests cover repeated cycles with windows opened on
 * their data, copies and sources that break, and a control without a usable document.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDirIterator>
#include <functional>
#include <vector>

#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsManagerRunner.h"
#include "client/entities/clsRunnerData.h"
#include "common/basCommonFunctionSettings.h"
#include "controls/print/frmFileExport.h"
#include "controls/print/frmPrintExport.h"
#include "controls/shell/SelectionCheckList.h"
#include "eventmanager/window/ctlSingleEventExport.h"
#include "support/OpenWindows.h"
#include "tests/eventmanager/SingleEventTestSupport.h"

namespace OrvikEventManager2 {
namespace {

using State = ctlSingleEventExport::State;

// Every file of a folder with its bytes, by its path inside the folder.
QMap<QString, QByteArray> FolderBytes(const QString& folder) {
  QMap<QString, QByteArray> bytes;
  // Hidden is asked for so that such files count in the comparison as well; without it a change to
  // one would go unseen.
  QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    QFile file(path);
    // A file that cannot be opened gets no entry, so it shows up as a missing key rather than as
    // empty bytes.
    if (file.open(QIODevice::ReadOnly)) bytes.insert(QDir(folder).relativeFilePath(path), file.readAll());
  }
  return bytes;
}

QStringList ItemTexts(QWidget& window) {
  QStringList texts;
  // findChildren searches below the widget and does not return the widget itself; from a model,
  // column 0 of the top-level rows is read.
  for (const QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
    const QAbstractItemModel* model = view->model();
    if (model == nullptr) continue;
    for (int row = 0; row < model->rowCount(); ++row)
      texts << model->index(row, 0).data().toString();
  }
  return texts;
}

class SingleEventExportTest : public Testing::SingleEventTest {
 protected:
  void SetUp() override {
    SingleEventTest::SetUp();
    // Loading comes first, because the control is given this document and the tests edit the
    // records of its tables.
    ASSERT_TRUE(document.LoadData());
    control = new ctlSingleEventExport(&window);
    control->DataSet(&document);
    control->Init();
    // Connected after Init, so the counters stand at 0 when a test makes its first PrepareData.
    QObject::connect(control, &ctlSingleEventExport::DataReady, [this] { ++ready; });
    QObject::connect(control, &ctlSingleEventExport::DataFailed, [this] { ++failed; });
  }
  // The cycle's timers run until it ends; false when it does not end.
  bool RunCycle() {
    // Comparing the sum with its earlier value lets either signal end the loop and lets a test run
    // several cycles. At most 20 steps of 100 are made, so a cycle that hangs gives false after
    // 2000 instead of looping on.
    const int before = ready + failed;
    for (int tick = 0; tick < 20 && ready + failed == before; ++tick) clock.Advance(100);
    return ready + failed > before;
  }
  // Lists folders alone: a plain file lying in the temporary folder does not appear here.
  QStringList TempFolders() const {
    return QDir(Common::basCommonFunction::GetAppTempFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  }
  // Dereferences the private client system, so it may be called only while that exists;
  // PrepareTerminate on the document makes it null.
  OrvikClient2::clsMainData& PrivateMain() {
    return *control->PrivateClientSystem()->DataSystemObject()->MainDataObject();
  }

  ctlSingleEventExport* control = nullptr;
  int ready = 0;
  int failed = 0;
};

TEST_F(SingleEventExportTest, UnsavedEditsReachThePrivateClientSystemAndTheExportWindows) {
  // Taken before the first edit and compared after both cycles, to show that neither the edits nor
  // the export wrote to the event folder.
  const QMap<QString, QByteArray> eventBefore = FolderBytes(eventFolder);
  auto runner = document.RunnerTable().Item(1);
  auto course = document.CourseTable().Item(1);
  auto klass = document.ClassTable().Item(1);
  const QString className = klass->ClassName();
  runner->setRunnerName1(QStringLiteral("Unsaved Runner"));
  course->setCourseLength(4321);
  ASSERT_GE(document.CourseTable().Count(), 2);
  // The class must get a course it does not have yet, or the edit would prove nothing: if it
  // already runs the first course the second one is taken, otherwise the first. That is why two
  // courses are required above.
  const QString otherCourse = klass->CourseName() == course->CourseName()
                                  ? document.CourseTable().Item(2)->CourseName()
                                  : course->CourseName();
  klass->setCourseName(otherCourse);
  document.CreateNewClass(QStringLiteral("Unsaved Class"));
  document.CreateNewCourse(QStringLiteral("Unsaved Course"));
  // The notice follows the edits made so far. Inside the loop the name changes once more without a
  // notice, and the next copy is still expected to hold it.
  document.NoticeRunnerDataChanged();

  // Two cycles on the same control, the second seeing the later edit.
  for (const QString& name : {QStringLiteral("Unsaved Runner"), QStringLiteral("Later Runner")}) {
    SCOPED_TRACE(name.toStdString());
    runner->setRunnerName1(name);
    ASSERT_TRUE(control->PrepareData());
    EXPECT_EQ(control->CurrentState(), State::Writing);
    // The copy is this user's own, inside the program's temporary folder.
    EXPECT_TRUE(control->TemporaryFolder().startsWith(Common::basCommonFunction::GetAppTempFolder() + u'/'));
    EXPECT_TRUE(QFileInfo::exists(control->TemporaryFolder() + QStringLiteral("/Event.dat")));
    // Refused without disturbing the running cycle, which still has to end with DataReady below.
    EXPECT_FALSE(control->PrepareData()) << "a cycle runs";
    ASSERT_TRUE(RunCycle());
    EXPECT_EQ(failed, 0) << prompt.MessageTexts().join(u'\n').toStdString();
    EXPECT_EQ(control->CurrentState(), State::Ready);
    // The copy is gone by the time the control is ready, yet the records can still be read from
    // the private client system.
    EXPECT_TRUE(control->TemporaryFolder().isEmpty());
    EXPECT_TRUE(TempFolders().isEmpty()) << TempFolders().join(u',').toStdString();
    const OrvikClient2::clsRunnerData* loaded =
        PrivateMain().RunnerData(QStringLiteral("RUNNER_%1").arg(runner->StartNumber()));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->RunnerName1(), name);
  }
  // One DataReady for each of the two cycles, and none for the requests refused in between.
  EXPECT_EQ(ready, 2);
  const OrvikClient2::clsCourseData* loadedCourse =
      PrivateMain().CourseData(QStringLiteral("COURSE_") + course->CourseName());
  ASSERT_NE(loadedCourse, nullptr);
  EXPECT_EQ(loadedCourse->CourseLength(), 4321);
  const OrvikClient2::clsClassData* loadedClass = PrivateMain().ClassData(QStringLiteral("CLASS_") + className);
  ASSERT_NE(loadedClass, nullptr);
  EXPECT_EQ(loadedClass->CourseName(), otherCourse);
  EXPECT_EQ(FolderBytes(eventFolder), eventBefore);

  // The windows of the dialog launcher open on the prepared data.
  const auto before = TestSupport::OpenWindows<OrvikClientCtrl2::frmPrintExport>().size();
  control->ShowPrintExportWindow(QString(), QStringLiteral("start-list"));
  control->ShowFileExportWindow(QString(), QStringLiteral("start-list"));
  const auto prints = TestSupport::OpenWindows<OrvikClientCtrl2::frmPrintExport>();
  const auto files = TestSupport::OpenWindows<OrvikClientCtrl2::frmFileExport>();
  // Print windows are counted against those open earlier, file windows against none; the new print
  // window is taken to be the last in its list.
  ASSERT_EQ(prints.size(), before + 1);
  ASSERT_EQ(files.size(), 1);
  // Their class and course lists, filled for every row, hold the new records.
  for (QWidget* window : {static_cast<QWidget*>(prints.back()), static_cast<QWidget*>(files.front())}) {
    for (const auto& [listName, text] :
         {std::pair{"lstClass", QStringLiteral("Unsaved Class")},
          std::pair{"lstCourse", QStringLiteral("Unsaved Course")}}) {
      SCOPED_TRACE(listName);
      auto* list = window->findChild<OrvikClientCtrl2::SelectionCheckList*>(QLatin1String(listName));
      ASSERT_NE(list, nullptr);
      list->setSelectionTable(nullptr);
      EXPECT_TRUE(ItemTexts(*list).contains(text)) << ItemTexts(*list).join(u'|').toStdString();
    }
  }
  // QPointer turns null when its window is destroyed, so if deleting one window takes another with
  // it, the later delete acts on null and does nothing.
  QList<QPointer<QWidget>> opened;
  for (QWidget* open : prints) opened << open;
  for (QWidget* open : files) opened << open;
  for (const QPointer<QWidget>& open : opened) delete open.data();
}

TEST_F(SingleEventExportTest, AFailedCopyOrConnectionEndsTheCycleWithAMessageAndTheControlReady) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  QString blocked;
  // The order matters: the second case deletes the event folder, after which no cycle could copy
  // it, so it must stay last.
  const std::vector<Case> cases{
      {"the temporary copy is replaced by a file before it is opened",
       [&] {
         ASSERT_TRUE(control->PrepareData());
         blocked = control->TemporaryFolder();
         QDir(blocked).removeRecursively();
         // A file under the folder's own name makes it impossible to open that path as a folder.
         QFile blocker(blocked);
         ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
       }},
      {"the document folder is gone", [this] { QDir(eventFolder).removeRecursively(); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const int messages = prompt.Records().size();
    each.spoil();
    // The state tells the cases apart. The first spoil has already started a cycle, which must be
    // run to its end; the second has not, so the request is made here and refused at once.
    if (control->CurrentState() == State::Ready) {
      EXPECT_FALSE(control->PrepareData());
    } else {
      ASSERT_TRUE(RunCycle());
      QFile::remove(blocked);
    }
    EXPECT_EQ(control->CurrentState(), State::Ready);
    // Exactly one more message per case, whether a cycle failed or the request was refused.
    EXPECT_EQ(prompt.Records().size(), messages + 1);
    EXPECT_EQ(prompt.Records().back().message.icon, Platform::Prompt::Icon::Critical);
    EXPECT_TRUE(control->TemporaryFolder().isEmpty());
    EXPECT_EQ(ready, 0);
    EXPECT_TRUE(TempFolders().isEmpty());
  }
  // Only the cycle that was started reports its end; the refused request said so itself.
  EXPECT_EQ(failed, 1);
}

TEST_F(SingleEventExportTest, WithoutInitOrAfterTheDocumentEndsNoCycleStarts) {
  ctlSingleEventExport notInitialised;
  EXPECT_FALSE(notInitialised.PrepareData());
  notInitialised.DataSet(&document);
  // A document alone is not enough: the state stays DocumentSet and the request is refused as long
  // as Init has not run.
  EXPECT_FALSE(notInitialised.PrepareData());
  EXPECT_EQ(notInitialised.CurrentState(), State::DocumentSet);

  ASSERT_TRUE(control->PrepareData());
  clock.Advance(100);
  // The document ends in the middle of a cycle: the private client system goes, with the copy.
  document.PrepareTerminate();
  EXPECT_EQ(control->PrivateClientSystem(), nullptr);
  EXPECT_TRUE(TempFolders().isEmpty());
  EXPECT_FALSE(control->PrepareData());
  // Ten more steps give leftover timers the time to fire; none may report data as ready.
  for (int tick = 0; tick < 10; ++tick) clock.Advance(100);
  EXPECT_EQ(ready, 0);
}

}  // namespace
}  // namespace OrvikEventManager2
