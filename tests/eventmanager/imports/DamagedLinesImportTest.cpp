/*
 * Gives text readers of the event manager a file whose third line holds damaged characters and
 * checks that the user is told the path and that line. One parameterised test covers four readers
 * with the same UTF-8 bytes; each case wraps its reader in a callable taking the document and the
 * path, as the readers differ in their arguments. A separate test sends damaged UTF-16 through the
 * multi-day entry reader.
 */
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
  // Appears in failure output and, stripped of blanks and hyphens, in the name of the test.
  const char* reader;
  // Has to be the name the reader expects where that reader is given only the folder, as with the
  // start plan.
  const char* fileName;
  std::function<void(clsSingleEventManager&, const QString& path)> read;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay beside
// DamagedFileCase; otherwise the parameter would be printed as raw bytes.
void PrintTo(const DamagedFileCase& read, std::ostream* out) { *out << read.reader; }

// SingleEventTest is already a test fixture, so only the parameter interface is added;
// TestWithParam would bring in a second ::testing::Test base.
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
  // Looks for the notice among all messages, because a reader may show others about the contents.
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
                          // This reader takes the folder and finds the file in it by itself.
                          basStartPlanFile::Read(QFileInfo(path).absolutePath(), document.ClassTable());
                        }},
        DamagedFileCase{"multi-day entry file", "Entries.csv",
                        [](clsSingleEventManager&, const QString& path) {
                          OrvikClient2::MultiDayEntryTable entries;
                          QStringList errorLines;
                          basEventManager::ReadMultiDayEntryFile(path, entries, errorLines);
                        }}),
    [](const ::testing::TestParamInfo<DamagedFileCase>& info) {
      // A test name may hold only letters, digits and underscores: "multi-day entry file" becomes
      // "multidayentryfile".
      QString name = QString::fromLatin1(info.param.reader);
      name.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
      return name.toStdString();
    });

// The multi-day entry file in marked UTF-16 goes through the same reader: a
// character pair without its other half is told with its line.
class DamagedUtf16EntryFileTest : public Testing::SingleEventTest {};

TEST_F(DamagedUtf16EntryFileTest, TheMultiDayEntryFileTellsTheDamagedLine) {
  const QString path = parent.filePath(QStringLiteral("Entries.csv"));
  QString text = QStringLiteral("Nr;Name;Club\r\n101;Anna;OK\r\n102;Jan x;OK\r\n");
  text[text.indexOf(QLatin1Char('x'))] = QChar(0xD800);
  // The size is passed in bytes, two for each QChar, since ASCII in UTF-16 is full of zero bytes
  // that would end a plain string. The units are copied as they lie in memory, which fits the mark
  // FF FE on a little-endian machine.
  ASSERT_TRUE(ImportTest::WriteBytes(
      path, QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)));
  OrvikClient2::MultiDayEntryTable entries;
  QStringList errorLines;
  basEventManager::ReadMultiDayEntryFile(path, entries, errorLines);
  EXPECT_TRUE(prompt.MessageTexts().contains(Common::CbasGeneral::DamagedLinesNotice(path, {3})))
      << prompt.MessageTexts().join(QStringLiteral("\n")).toStdString();
}

}  // namespace
}  // namespace OrvikEventManager2
