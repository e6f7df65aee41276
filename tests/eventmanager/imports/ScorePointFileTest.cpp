/*
 * The tests write small comma or tab separated texts to a temporary file, pass it to the drop
 * control, and compare the document's score tables, flattened to text lines by Dump, with the
 * lines expected. SetUp fills the tables before each test, so a result shows whether a file
 * replaced the old content or left it alone. Messages shown on the way are picked up from the
 * scripted prompt of the base class. The last test calls the line reader directly, without a
 * document, to look at its two result flags.
 */
#include <gtest/gtest.h>

#include "client/data/clsManagerClass.h"
#include "eventmanager/SingleEventTestSupport.h"
#include "eventmanager/document/clsManagerScClass.h"
#include "eventmanager/imports/ImportTestFiles.h"
#include "eventmanager/imports/basScorePointFile.h"
#include "eventmanager/imports/ctlSingleEventDrop.h"

namespace OrvikEventManager2 {
namespace {

using OrvikClient2::clsManagerClass;

// The score point file read by the drop area of a document holding the
// classes M21E, W21E and M40, and one control "99" worth 5 in M21E.
class ScorePointFileTest : public Testing::SingleEventTest {
 protected:
  void SetUp() override {
    SingleEventTest::SetUp();
    for (const char* name : {"M21E", "W21E", "M40"}) {
      auto record = std::make_shared<clsManagerClass>();
      record->setClassName(name);
      document.ClassTable().Add(record, name);
    }
    document.ScoreControlNameTable().Add("99", "99");
    document.ScoreUnitNumberListTable().Add("99", "99");
    document.ScoreClassData("M21E", true)->SetControlPoint("99", 5, false);
    drop.DataSet(&document);
    // Taken after the seeding, so equality with it proves that the old control 99 is still there,
    // not merely that nothing was added.
    before = Dump();
  }
  // Reads the text as a file of that name.
  void Parse(const QString& text, const QString& name = QStringLiteral("ScorePoint.csv")) {
    const QString path = parent.filePath(name);
    // A failed ASSERT leaves this helper but not the calling test, which then goes on to compare
    // tables that were not parsed.
    ASSERT_TRUE(ImportTest::WriteUnicodeFile(path, text));
    drop.ParseScorePointFile(path);
  }
  // The document's score tables as text.
  QStringList Dump() {
    QStringList lines;
    // The tables count their items from 1, hence the start at 1 and the "<=" here and in the loops
    // below.
    for (int i = 1; i <= document.ScoreControlNameTable().Count(); ++i)
      lines << "control " + document.ScoreControlNameTable().KeyAt(i) + "=" +
                   document.ScoreControlNameTable().Item(i);
    for (int i = 1; i <= document.ScoreUnitNumberListTable().Count(); ++i)
      lines << "units " + document.ScoreUnitNumberListTable().KeyAt(i) + "=" +
                   document.ScoreUnitNumberListTable().Item(i);
    for (int c = 1; c <= document.ScoreClassTable().Count(); ++c) {
      clsManagerScClass& score = *document.ScoreClassTable().Item(c);
      const QString name = document.ScoreClassTable().KeyAt(c);
      for (int i = 1; i <= score.ControlPointTable().Count(); ++i) {
        const QString code = score.ControlPointTable().KeyAt(i);
        // A multiple point gets a trailing plus: code 31 with 20 points in W21E becomes "W21E
        // 31=20+".
        lines << QStringLiteral("%1 %2=%3%4")
                     .arg(name, code)
                     .arg(score.ControlPointTable().Item(i))
                     .arg(score.ControlPointMultiple(code) ? "+" : "");
      }
      // A class that is present but has no points gets its own line, which tells it apart from a
      // class missing from the table.
      if (score.ControlPointTable().IsEmpty()) lines << name + " none";
    }
    return lines;
  }

  ctlSingleEventDrop drop;
  QStringList before;
};

TEST_F(ScorePointFileTest, CommaAndTabFilesGiveTheSameTables) {
  // The unit cell "32 132-133" splits at the blank and the range is spelled out, giving
  // 32/132/133. The empty M21E cell of code 32 gives no point at all, not a zero. The seeded "M21E
  // 99=5" is gone because the header names M21E.
  const QStringList expected{"control 31=31",   "control 32=32",   "units 31=31/131",
                             "units 32=32/132/133", "M21E 31=10",   "W21E 31=20+",
                             "W21E 32=7.5"};
  Parse("Code on map,Code of station,M21E,W21E\r\n31,31/131,10,20+\r\n32,32 132-133,,7.5\r\n");
  EXPECT_EQ(Dump(), expected);
  // Here the unit cell holds a comma, which separates codes because the columns are split at tabs.
  // Reading the same codes a second time gives no message, so codes count as used within one file
  // only.
  Parse("Code on map\tCode of station\tM21E\tW21E\r\n31\t31,131\t10\t20+\r\n32\t32 132-133\t\t7.5\r\n");
  EXPECT_EQ(Dump(), expected);
  EXPECT_TRUE(prompt.Records().isEmpty());
  EXPECT_TRUE(document.ModifiedFlag());
}

TEST_F(ScorePointFileTest, AUnitCodeUsedBeforeIsReportedPerOccurrenceAndDropped) {
  Parse("\r\n\r\nCode on map,Code of station,M40\r\n"
        "F,100\r\n"
        ",90\r\n"
        "31,31/131,1\r\n"
        ",,\r\n"
        "32,131/32/100,x\r\n"
        "33,131/0,3+\r\n"
        "34,90\r\n");
  // Control 33 has the units 131 and 0: the first is reported, the second vanishes without a
  // message, and the list stays empty. The "x" under M40 gives no point and no message either.
  EXPECT_EQ(Dump(), QStringList({"control 31=31", "control 32=32", "control 33=33",
                                 "control 34=34", "units 31=31/131", "units 32=32",
                                 "units 33=", "units 34=", "M21E 99=5", "M40 31=1", "M40 33=3+"}))
      << "the finish line and a line without a code reserve their codes; other classes lose their "
         "points only when named";
  EXPECT_EQ(prompt.MessageTexts(),
            QStringList({"The unit code is used twice: 131 ( Line: 7 )",
                         "The unit code is used twice: 100 ( Line: 7 )",
                         "The unit code is used twice: 131 ( Line: 8 )",
                         "The unit code is used twice: 90 ( Line: 9 )"}));
  // The icon is Critical although the rest of the file was imported, so the icon alone does not
  // mean a refusal.
  for (const auto& record : prompt.Records()) {
    EXPECT_EQ(record.message.icon, Platform::Prompt::Icon::Critical);
    EXPECT_EQ(record.message.title, "Import setting file");
  }
}

TEST_F(ScorePointFileTest, AClassColumnInTheFirstPlaceCarriesItsPoints) {
  // Without a unit column the control code serves as its own unit code, hence "units 31=31".
  Parse("M21E,Code on map\r\n5,31\r\n");
  EXPECT_EQ(Dump(), QStringList({"control 31=31", "units 31=31", "M21E 31=5"}));
}

TEST_F(ScorePointFileTest, AHeaderWithALineEndEmptiesTheTablesOneWithoutChangesNothing) {
  Parse("Code on map,M21E,W21E");
  EXPECT_EQ(Dump(), before);
  Parse("\r\n\r\n");
  EXPECT_EQ(Dump(), before);
  // The line end leaves an empty line after the header, and that is enough to make it an import
  // without rows. The named classes stay with empty tables; M40, not named, gets no line.
  Parse("Code on map,M21E,W21E\r\n");
  EXPECT_EQ(Dump(), QStringList({"M21E none", "W21E none"}));
  EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST_F(ScorePointFileTest, EveryStopLeavesTheDocumentAsItWas) {
  QString wide = "Code on map";
  // The first heading and 100 commas make 101 columns.
  for (int column = 1; column <= 100; ++column) wide += ",";
  // In each case the good rows or columns before the bad one must not reach the document either.
  // "Unit" and "Station" both head the unit code column, so together they clash. In the repeated
  // code case the two F rows pass, and the stop comes from the second 31.
  const struct {
    const char* title;
    QString text;
    const char* message;
  } cases[] = {
      {"unknown class", "Code on map,M21E,H99\r\n31,1,2\r\n", "The event has no class of this name: H99"},
      {"second control code field", "Code,Code on map\r\n31,31\r\n",
       "A column of the control point table is named twice"},
      {"second unit code field", "Code,Unit,Station\r\n31,31,31\r\n",
       "A column of the control point table is named twice"},
      {"no control code field", "Unit,M21E\r\n31,1\r\n",
       "The control point table has no control code column; nothing was imported"},
      {"repeated control code", "Code,Unit,M21E\r\n31,31,1\r\n32,32,1\r\nF,100\r\nF,101\r\n31,33,2\r\n",
       "The control code is listed twice: 31 ( Line: 5 )"},
      {"control codes compare without regard to case", "Code,Unit,M21E\r\nk1,1,1\r\nK1,2,2\r\n",
       "The control code is listed twice: K1 ( Line: 2 )"},
      {"unit code not a number", "Code,Unit,M21E\r\n31,31/x1,1\r\n",
       "Wrong control code in the course x1 ( Line: 1 )"},
      {"unit code out of range", "Code,Unit,M21E\r\n31,99999999999,1\r\n",
       "Wrong control code in the course 99999999999 ( Line: 1 )"},
      {"more than 100 columns", wide + "\r\n31\r\n", "The header has more columns than a table can hold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // The prompt keeps the records of earlier cases, so the count is taken first and must grow by
    // exactly one.
    const int shown = static_cast<int>(prompt.Records().size());
    Parse(c.text);
    EXPECT_EQ(Dump(), before);
    ASSERT_EQ(prompt.Records().size(), shown + 1);
    EXPECT_EQ(prompt.Records().last().message.text, QString::fromUtf8(c.message));
  }
  EXPECT_FALSE(document.ModifiedFlag());
  drop.ParseScorePointFile(parent.filePath("missing.csv"));
  EXPECT_EQ(Dump(), before);
  EXPECT_TRUE(prompt.Records().last().message.text.endsWith("( missing.csv )"));
}

// A refusal is known by itself, not by its text: without the language
// texts a refused file is still refused and shown.
TEST(ScorePointReadingTest, ARefusalIsARefusalWhateverItsText) {
  ClassTableType classes;
  // An empty class table makes H99 unknown, which stops the reading and yields no tables.
  const auto reading = basScorePointFile::ReadScorePointLines({"Code on map,H99", "31,1"}, classes);
  EXPECT_TRUE(reading.stopped);
  EXPECT_FALSE(reading.tables);
  // With the header line alone the same unknown class does not stop the reading. Both flags are
  // false, which means leaving the document alone without a refusal.
  const auto unchanged = basScorePointFile::ReadScorePointLines({"Code on map,H99"}, classes);
  EXPECT_FALSE(unchanged.stopped);
  EXPECT_FALSE(unchanged.tables);
}

}  // namespace
}  // namespace OrvikEventManager2
