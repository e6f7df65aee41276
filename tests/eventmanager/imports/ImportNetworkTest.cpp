/*
 * Runs an import end to end, from files dropped on the event window to the data held by a joined
 * node. Dropped files change the open event, Apply stores it in the folder, a separate console
 * process is started on that folder, and a node joins over the port they share. The order matters:
 * score mode is applied before the drops, the prompt answers are queued before the drop that asks
 * for them, and the second Apply comes before the console starts. Arrival on the node is polled
 * for, because it does not coincide with the join.
 */
#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreData.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "eventmanager/EventManagerTestSupport.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/imports/ImportTestFiles.h"
#include "eventmanager/imports/ctlSingleEventDrop.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "eventmanager/startup/frmNewSingleEvent.h"
#include "eventmanager/window/frmSingleEventEdit.h"
#include "launcher/ConsoleProcess.h"
#include "launcher/LauncherTestSupport.h"

namespace OrvikEventManager2 {
namespace {

using EventManagerTest::WaitFor;
using OrvikMenu2::LauncherTest::ConsoleProcess;
using Platform::Prompt;

class ImportNetworkTest : public EventManagerTest::EventManagerFixture {
 protected:
  void SetUp() override { folder = CopySampleEvent(QStringLiteral("Kitayama")); }
  void DropOn(ctlSingleEventDrop& drop, const QString& path) {
    // A refused drag-enter returns IgnoreAction without sending the drop, so this one check covers
    // both steps.
    EXPECT_EQ(ImportTest::DropFilesOn(drop, {path}), Qt::CopyAction);
  }

  QTemporaryDir consoleHome;
  QTemporaryDir incoming;
  QString folder;
};

// The organiser imports IOF XML courses and score points into a score
// event and applies; a console then serves the folder as its root and a
// second node joins: both hold the imported courses and points.
TEST_F(ImportNetworkTest, ImportedCoursesAndScorePointsReachAConsoleAndANodeThatJoinsIt) {
  // Long has four CourseControl elements but only two count as controls, since its Start and
  // Finish are left out. Its last one names two codes, which become alternatives at one position.
  const QString courses = incoming.filePath("courses.xml");
  ASSERT_TRUE(ImportTest::WriteBytes(
      courses,
      "<CourseData iofVersion=\"3.0\"><RaceCourseData>"
      "<Course><Name>Long</Name><Length>7300</Length><Climb>310</Climb>"
      "<CourseControl type=\"Start\"><Control>S1</Control></CourseControl>"
      "<CourseControl><Control>31</Control></CourseControl>"
      "<CourseControl type=\"Control\"><Control>32</Control><Control>33</Control></CourseControl>"
      "<CourseControl type=\"Finish\"><Control>F1</Control></CourseControl></Course>"
      "<Course><Name>Short</Name><Length>2100</Length><Climb>60</Climb>"
      "<CourseControl><Control>41</Control></CourseControl></Course>"
      "</RaceCourseData></CourseData>"));
  // Three cells carry points: "20+" is expected as 20, and the empty W21E cell for control 32 as
  // no points.
  const QString points = incoming.filePath("ScorePoint.csv");
  ASSERT_TRUE(ImportTest::WriteUnicodeFile(
      points, "Code on map,Code of station,M21E,W21E\r\n31,31/131,10,20+\r\n32,32,30,\r\n"));

  QPointer<frmSingleEventEdit> window = new frmSingleEventEdit;
  ASSERT_TRUE(window->DataSet(folder, std::make_shared<clsManagerConfig>()));
  window->show();
  window->Document()->setScoreOption(true);
  window->ApplyButton()->click();  // the event is a score event before the imports
  // Drop events are delivered synchronously, so the prompts come up inside DropOn and their
  // answers must already be waiting.
  prompt.QueueAnswer(Prompt::Answer::Yes);  // replace Course.dat
  prompt.QueueAnswer(Prompt::Answer::Ok);   // the start and finish reminder
  DropOn(*window->DropArea(), courses);
  DropOn(*window->DropArea(), points);
  // Two messages for two drops: the course file accounts for both, and the points file is taken in
  // without a question.
  EXPECT_EQ(prompt.MessageTexts().size(), 2);
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
  // The imports must leave a change to apply; the click below then clears it, which shows as the
  // button being disabled again.
  ASSERT_TRUE(window->ApplyButton()->isEnabled());
  window->ApplyButton()->click();
  EXPECT_FALSE(window->ApplyButton()->isEnabled());
  window->close();

  const qint32 port = OrvikMenu2::LauncherTest::FreePort();
  ConsoleProcess console(consoleHome.path(), QStringLiteral("rootpc"), port,
                         QStringList{QStringLiteral("/a:") + folder});
  ASSERT_TRUE(console.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(port)))
      << console.Output().toStdString();
  OrvikClientCtrl2::NetViewsTest::Program node(QStringLiteral("desk2"), false);
  ASSERT_TRUE(node.Join(port)) << console.Output().toStdString();
  OrvikClient2::clsDataSystem& data = *node.clientSystem.DataSystemObject();
  // Null means either that no course table has arrived or that it lacks the name, so a poll can
  // call this from the start. The table is fetched anew in each call to notice one that arrives
  // later.
  const auto courseNamed = [&](const QString& name) -> const OrvikClient2::clsCourseData* {
    const auto table = data.MainDataObject()->CourseDataTable();
    if (!table) return nullptr;
    for (const auto& course : *table)
      if (course->CourseName() == name) return course.get();
    return nullptr;
  };
  ASSERT_TRUE(WaitFor([&] { return courseNamed("Long") != nullptr; }))
      << console.Output().toStdString();
  const OrvikClient2::clsCourseData& longCourse = *courseNamed("Long");
  EXPECT_EQ(longCourse.CourseLength(), 7300);
  EXPECT_EQ(longCourse.CourseClimb(), 310);
  ASSERT_EQ(longCourse.ControlCount(), 2);
  EXPECT_EQ(longCourse.UnitCodeToString(1), "31");
  // Positions count from 1, and alternatives are joined by a slash.
  EXPECT_EQ(longCourse.UnitCodeToString(2), "32/33");
  ASSERT_NE(courseNamed("Short"), nullptr);
  EXPECT_EQ(courseNamed("Short")->CourseLength(), 2100);

  const auto* score = dynamic_cast<const OrvikClient2::clsScoreData*>(
      data.DataObject(OrvikClient2::DataObjectRole::Score));
  ASSERT_NE(score, nullptr);
  // Courses being present does not prove that the points are, so these get a wait of their own.
  ASSERT_TRUE(WaitFor([&] { return !score->UnitNumberListFromControlCode("31").isEmpty(); }));
  EXPECT_EQ(score->UnitNumberListFromControlCode("31"), "31/131");
  // Zero points are skipped, which is why W21E 32 is absent below. Sorting makes the comparison
  // independent of the table's class order, and a class with unexpected points would still break
  // it.
  QStringList classPoints;
  for (const auto& scoreClass : score->ScoreClassTable()) {
    const QString name = scoreClass->ClassDataObject()->ClassName();
    for (const char* control : {"31", "32"})
      if (scoreClass->ControlPoint(control) != 0)
        classPoints << QStringLiteral("%1 %2=%3").arg(name, control).arg(scoreClass->ControlPoint(control));
  }
  classPoints.sort();
  EXPECT_EQ(classPoints, QStringList({"M21E 31=10", "M21E 32=30", "W21E 31=20"}));
}

}  // namespace
}  // namespace OrvikEventManager2
