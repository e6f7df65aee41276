/*
 * Loads an event that has the score option and checks that its score classes and control points
 * are built from the files, survive a second load with their edits and are written back by a save.
 * Each test works on a copy of the fixture event. What was saved is read by a new document or a
 * new folder reader, so the checks see the disk and not the memory of the document that wrote it.
 */
#include "SingleEventTestSupport.h"
#include "client/entities/clsOptionsData.h"
#include "eventmanager/document/clsManagerScClass.h"

namespace OrvikEventManager2::Testing {
namespace {

// The score fixture event: one score class S60 with points on 31 and 32 and
// the finish station, and an ordinary class.
class ScoreBuildTest : public SingleEventTest {
 protected:
  // The files are copied because the tests save into the folder, and the fixture has to stay as it
  // is. A failed ASSERT in SetUp keeps GoogleTest from running the test body on half an event.
  void SetUp() override {
    eventFolder = parent.filePath(QStringLiteral("Score"));
    ASSERT_TRUE(QDir().mkpath(eventFolder));
    const QDir fixture(qEnvironmentVariable("ORVIK_FIXTURES") + QStringLiteral("/score/event"));
    for (const QString& name : fixture.entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(fixture.filePath(name), eventFolder + u'/' + name));
    document.DataSet(eventFolder, &window, nullptr);
  }
  QStringList Names(const NameTableType& table) {
    QStringList names;
    for (const QString& name : table) names << name;
    return names;
  }
  // Opens the folder anew for each call, so it counts what the last save wrote; an option set but
  // not yet saved does not show.
  int ScoreOptionLines() {
    FolderReader reader(eventFolder);
    return reader.clientSystem.OptionsDataObject()->DataNameList().count(QStringLiteral("SCORE"));
  }
};

TEST_F(ScoreBuildTest, ScoreClassesAndPointsAreBuiltOnceAndKeptWhileValid) {
  ASSERT_TRUE(document.LoadData());
  EXPECT_TRUE(document.ScoreOption());
  EXPECT_EQ(Names(document.ScoreControlNameTable()), (QStringList{"31", "32"}));
  EXPECT_EQ(document.ScoreUnitNumberListTable().Item(QStringLiteral("31")), QStringLiteral("31"));
  // The lookup ignores case, so "s60" finds S60. With false a class without score data gives null;
  // with true a score class is made for it, as "Open" shows below.
  clsManagerScClass* s60 = document.ScoreClassData(QStringLiteral("s60"), false);
  ASSERT_NE(s60, nullptr);
  EXPECT_FLOAT_EQ(s60->ControlPoint(QStringLiteral("32")), 20);
  EXPECT_TRUE(s60->IsFinishCode(clsManagerScClass::kFinishStationCode));
  EXPECT_EQ(document.ScoreClassData(QStringLiteral("Open"), false), nullptr);
  EXPECT_NE(document.ScoreClassData(QStringLiteral("Open"), true), nullptr) << "made on request";

  // The points are the document's now: a second load leaves the edit.
  document.ScoreClassTable().Remove(QStringLiteral("Open"));
  // The files give 20 for this control, so a load that read them over the edit would show 20
  // instead of 7. The true comes back as ControlPointMultiple() after the reload.
  s60->SetControlPoint(QStringLiteral("32"), 7, true);
  ASSERT_TRUE(document.LoadData());
  EXPECT_FLOAT_EQ(document.ScoreClassData(QStringLiteral("S60"), false)->ControlPoint(QStringLiteral("32")), 7);

  // Written back and read by a new document, as the next session reads it.
  ASSERT_TRUE(document.SaveData());
  clsSingleEventManager reloaded;
  reloaded.DataSet(eventFolder, nullptr, nullptr);
  ASSERT_TRUE(reloaded.LoadData());
  clsManagerScClass* read = reloaded.ScoreClassData(QStringLiteral("S60"), false);
  ASSERT_NE(read, nullptr);
  EXPECT_FLOAT_EQ(read->ControlPoint(QStringLiteral("32")), 7);
  EXPECT_TRUE(read->ControlPointMultiple(QStringLiteral("32")));
  // Not edited, so it has to come through the save and the reload with the value of the files.
  EXPECT_FLOAT_EQ(read->ControlPoint(QStringLiteral("31")), 10);
  reloaded.PrepareTerminate();
}

TEST_F(ScoreBuildTest, TheScoreOptionIsListedOnceAndRemovedWhenSwitchedOff) {
  ASSERT_TRUE(document.LoadData());
  document.setScoreOption(false);
  ASSERT_TRUE(document.SaveData());
  EXPECT_EQ(ScoreOptionLines(), 0);
  document.setScoreOption(true);
  ASSERT_TRUE(document.SaveData());
  // Saved twice because a save that added the line without looking for it would leave two.
  ASSERT_TRUE(document.SaveData());
  EXPECT_EQ(ScoreOptionLines(), 1);
}

}  // namespace
}  // namespace OrvikEventManager2::Testing
