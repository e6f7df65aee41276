#include <gtest/gtest.h>

#include <QFileInfo>
#include <functional>
#include <ostream>

#include "client/multiday/MultiDayTables.h"
#include "common/DamagedLinesNotice.h"
#include "eventmanager/SingleEventTestSupport.h"
#include "eventmanager/document/basStartPlanFile.h"
#include "eventmanager/imports/ImportTestFiles.h"
#include "eventmanager/imports/basEventManagerCourseFile.h"
#include "eventmanager/imports/basScorePointFile.h"
#include "eventmanager/multiday/basMultiDayEntryFile.h"

namespace OrvikEventManager2 {
namespace {

// A file from outside in UTF-8 whose third line lost a byte of "ü": every
// reader that shows the user such a file tells which line held damaged bytes,
// whatever it makes of the lines themselves.
struct DamagedFileCase {
  const char* reader;
  const char* fileName;
  std::function<void(clsSingleEventManager&, const QString& path)> read;
};

void PrintTo(const DamagedFileCase& read, std::ostream* out) { *out << read.reader; }

class DamagedLinesImportTest : public Testing::SingleEventTest,
                               public ::testing::WithParamInterface<DamagedFileCase> {};

TEST_P(DamagedLinesImportTest, TheReaderTellsTheDamagedLine) {
  const QString path = parent.filePath(QString::fromLatin1(GetParam().fileName));
  ASSERT_TRUE(ImportTest::WriteBytes(path, "Nr;Name;Club\r\n101;D\xC3\xA9sir\xC3\xA9 Berg;OK\r\n"
                                           "102;Jan M\xC3ller;OK\r\n103;\xC3\x85sa Nowak;OK\r\n"));
  try {
    GetParam().read(document, path);
  } catch (const std::exception&) {
    // The lines are no such file: the notice came before the refusal.
  }
  EXPECT_TRUE(prompt.MessageTexts().contains(Common::CbasGeneral::DamagedLinesNotice(path, {3})))
      << prompt.MessageTexts().join(QStringLiteral("\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Readers, DamagedLinesImportTest,
    ::testing::Values(
        DamagedFileCase{"course file", "Courses.txt",
                        [](clsSingleEventManager& document, const QString& path) {
                          basEventManager::ReadOcadCourseFile(path, QString(), document.ClassTable());
                        }},
        DamagedFileCase{"score points", "ScorePoint.csv",
                        [](clsSingleEventManager& document, const QString& path) {
                          basScorePointFile::ParseScorePointFile(document, path);
                        }},
        DamagedFileCase{"start plan", "StartPlan.dat",
                        [](clsSingleEventManager& document, const QString& path) {
                          basStartPlanFile::Read(QFileInfo(path).absolutePath(), document.ClassTable());
                        }},
        DamagedFileCase{"multi-day entry file", "Entries.csv",
                        [](clsSingleEventManager&, const QString& path) {
                          OrvikClient2::MultiDayEntryTable entries;
                          QStringList errorLines;
                          basEventManager::ReadMultiDayEntryFile(path, entries, errorLines);
                        }}),
    [](const ::testing::TestParamInfo<DamagedFileCase>& info) {
      QString name = QString::fromLatin1(info.param.reader);
      name.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
      return name.toStdString();
    });

}  // namespace
}  // namespace OrvikEventManager2
