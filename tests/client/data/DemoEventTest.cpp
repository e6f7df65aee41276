#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include "TableTestOwner.h"
#include "client/data/basRunnerListTable.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "support/Utf16Text.h"

namespace {

using namespace OrvikClient2;
using basRunnerListTable::RunnerList;
using OrvikClient2::Testing::TableTestOwner;

// The demo event in samples/, read as the main data reads a data folder, with
// the English texts installed so that the lists are written as shipped.
class DemoEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString source = qEnvironmentVariable("ORVIK_SOURCE_DIR");
    folder_ = source + QStringLiteral("/samples/DemoEvent");
    QFile ini(install_.filePath(QStringLiteral("Orvik2.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("LANGUAGE=en\r\n");
    ini.close();
    ASSERT_TRUE(QFile::copy(source + QStringLiteral("/resources/resource-en.txt"),
                            install_.filePath(QStringLiteral("resource-en.txt"))));
    Common::basCommonFunction::SetProgramFolder(install_.path());
    Common::basCommonFunction::ResetResourceTexts();
    owner.LoadFolder(folder_);
  }
  void TearDown() override {
    Common::basCommonFunction::ResetResourceTexts();
    Common::basCommonFunction::SetProgramFolder(QString());
  }
  // The file's lines as the system wrote them: UTF-16 with its mark, CR LF.
  QStringList FileLines(const QString& name) const {
    QFile file(QDir(folder_).filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
    QString text = TestSupport::Utf16LeTextAfterMark(bytes);
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
  }

  QTemporaryDir install_;
  QString folder_;
  TableTestOwner owner;
};

TEST_F(DemoEventTest, LoadsWithoutErrors) {
  EXPECT_TRUE(owner.tables.Errors.isEmpty()) << owner.ErrorKeys().join(' ').toStdString();
  EXPECT_EQ(owner.tables.IntermediatePointTable.Count(), 2);
  EXPECT_EQ(owner.tables.CourseDataTable.Count(), 6);
  // Eight course classes, the score class S60, the relay classes MR and WR
  // and the Emit class "Open E".
  EXPECT_EQ(owner.tables.ClassDataTable.Count(), 12);
  int open = 0;
  int relayMembers = 0;
  for (const auto& runner : owner.runners) {
    EXPECT_NE(runner->ClassData(), nullptr) << runner->StartNumber();
    EXPECT_NE(runner->CardNumber(), 0) << runner->StartNumber();
    const QString className = runner->ClassData() ? runner->ClassData()->ClassName() : QString();
    if (runner->OpenEntryFlag()) {
      ++open;
    } else if (className == u"MR" || className == u"WR") {
      // A relay member starts with his relay or at the change-over.
      ++relayMembers;
      EXPECT_EQ(runner->StartListStartTime(), kNoTime) << runner->StartNumber();
    } else {
      EXPECT_NE(runner->StartListStartTime(), kNoTime) << runner->StartNumber();
    }
  }
  EXPECT_EQ(relayMembers, 30);
  EXPECT_EQ(owner.runners.Count() - open - relayMembers, 96);
  EXPECT_EQ(open, 3);
  // A score-orienteering class runs no course.
  for (const auto& classData : owner.tables.ClassDataTable)
    EXPECT_EQ(classData->CourseData() != nullptr, classData->ClassName() != QStringLiteral("S60"))
        << classData->ClassName().toStdString();
  EXPECT_EQ(owner.tables.ClassDataTable.Item(1)->IntermediateTimeListTable().Count(), 2);
}

// The class "Open E" runs with Emit cards: an Emit card ends with the race
// end its reading unit writes, so its course's finish is the finish unit's
// own code, never the SPORTident finish record; and its runners' Emit
// numbers (at most 999999) are no other runner's.
TEST_F(DemoEventTest, TheEmitClassHasAnEmitFinishUnitAndCardsOfItsOwn) {
  const clsClassData* open = nullptr;
  for (const auto& classData : owner.tables.ClassDataTable)
    if (classData->ClassName() == QStringLiteral("Open E")) open = classData.get();
  ASSERT_NE(open, nullptr);
  const clsCourseData* course = open->CourseData();
  ASSERT_NE(course, nullptr);
  EXPECT_EQ(course->CourseName(), QStringLiteral("Emit"));
  EXPECT_EQ(course->ControlCount(), 8);
  ASSERT_EQ(course->FinishUnitCodeKind(), 1);
  EXPECT_EQ(course->FinishUnitCode(1), 90);
  QHash<int32_t, int> holders;
  int openRunners = 0;
  for (const auto& runner : owner.runners) {
    ++holders[runner->CardNumber()];
    if (runner->ClassData() != open) continue;
    ++openRunners;
    EXPECT_GT(runner->CardNumber(), 0) << runner->StartNumber();
    EXPECT_LE(runner->CardNumber(), 999999) << runner->StartNumber();
  }
  EXPECT_EQ(openRunners, 12);
  for (const auto& runner : owner.runners)
    if (runner->ClassData() == open) {
      EXPECT_EQ(holders.value(runner->CardNumber()), 1) << runner->StartNumber();
    }
}

TEST_F(DemoEventTest, ListsWriteBackAsShipped) {
  QList<std::shared_ptr<clsRunnerData>> runners;
  for (const auto& runner : owner.runners) runners << runner;
  for (const auto& [list, name] :
       {std::pair{RunnerList::StartList, QStringLiteral("Startlist.dat")},
        std::pair{RunnerList::OpenList, QStringLiteral("Openlist.dat")}}) {
    const QStringList written = basRunnerListTable::WriteRunnerList(runners, list, owner.tables);
    const QStringList shipped = FileLines(name);
    ASSERT_EQ(written.size(), shipped.size()) << name.toStdString();
    for (int i = 0; i < written.size(); ++i)
      EXPECT_EQ(written[i].toStdString(), shipped[i].toStdString()) << name.toStdString();
  }
}

TEST_F(DemoEventTest, EventSettingsAreKeyValueLinesEndingWithTheId) {
  const QStringList lines = FileLines(QStringLiteral("Event.dat"));
  for (const QString& line : lines)
    EXPECT_TRUE(line.contains(QStringLiteral(" = "))) << line.toStdString();
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(lines.last().startsWith(QStringLiteral("EVENT_ID = 20260419")));
  EXPECT_TRUE(lines.contains(QStringLiteral("EVENT_DATE = 2026/04/19")));
}

}  // namespace
