/*
 * Drives the import and export buttons of the score point page on a score event and checks the
 * grid, the document and the messages that follow. File dialogs and message boxes are answered
 * from the queue of the prompt object, so an answer has to be queued before the click that uses
 * it. What was shown is read back from the prompt's records, newest last. Tests start from the
 * fixture file ScorePoint.csv, whose controls 31, 32 and 45 give a known state, and write their
 * own files into the temporary folder.
 */
#include <QDir>
#include <QFile>

#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ViewGrid.h"
#include "eventmanager/classes/ScoreTestSupport.h"
#include "support/WindowScreenshot.h"

namespace OrvikEventManager2::ScoreTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using Platform::Prompt;

// The folder comes from the environment variable ORVIK_SOURCE_DIR, which has to be set for the
// fixtures to be found.
QString Fixture(const QString& name) {
  return qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/tests/fixtures/scorepoint/") + name;
}

// Reads without text translation, so line ends count in a comparison. A file that cannot be opened
// reads as empty.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ScorePointPageTest : public ScoreFixture {
 protected:
  // The import button with the file dialog answering `path`.
  void Import(const QString& path) {
    prompt.QueueFiles({path});
    PointPage().ImportButton()->click();
  }
  void Export(const QString& path) {
    prompt.QueueFiles({path});
    PointPage().ExportButton()->click();
  }
  // Writes the bytes unchanged, keeping \r\n and tabs. The file is closed when the method returns,
  // so an import of the returned path finds the full content.
  QString Written(const QString& name, const QByteArray& lines) const {
    const QString path = temp.Path() + QLatin1Char('/') + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines);
    return path;
  }
  // Row 0 is the header row, so the first control is in row 1. Cells are joined by commas, and
  // empty cells show as adjacent commas.
  QStringList GridRows() const {
    QStringList rows;
    const auto& grid = *PointPage().Grid();
    for (int row = 0; row < grid.rowCount(); ++row) rows << RowTexts(grid, row).join(u',');
    return rows;
  }
  QStringList Codes() const {
    QStringList codes;
    for (const QString& code : Document().ScoreControlNameTable()) codes << code;
    return codes;
  }
  QString Units(const QString& code) const {
    const NameTableType& units = Document().ScoreUnitNumberListTable();
    return units.HasKey(code) ? units.Item(code) : QStringLiteral("<none>");
  }
};

TEST_F(ScorePointPageTest, TheExportWritesTheGoldenFileAndImportingItAgainGivesTheSameGrid) {
  OpenScorePanel();
  Import(Fixture(QStringLiteral("ScorePoint.csv")));
  EXPECT_EQ(prompt.Records().last().files.title, "Import setting file");
  EXPECT_TRUE(prompt.Records().last().files.fileName.endsWith(QStringLiteral("ScorePoint.csv")));
  EXPECT_EQ(Codes(), (QStringList{"31", "32", "45"}));
  const QStringList grid = GridRows();
  EXPECT_EQ(grid.value(0), "Code on map,Station codes,M21E,W21E,M40,W40,M60,W60,M16,W16");
  // Two leading columns and eight classes make ten cells. A plus after the point marks it as
  // multiple: 20+ is 20 points with ControlPointMultiple true.
  EXPECT_EQ(grid.value(1), "31,31,10,20+,,,,,,");
  EXPECT_EQ(grid.value(2), "32,32/132,2.5,,10,,,,,");
  EXPECT_EQ(grid.value(3), "45,45,30+,30,,,,,,") << "a point of 0 shows empty";

  const QString exported = temp.Path() + QStringLiteral("/ScorePoint.csv");
  Export(exported);
  EXPECT_EQ(prompt.Records().last().files.kind, Prompt::FileDialog::Save);
  // The export is compared with a golden file of its own, not with the file that was imported.
  EXPECT_EQ(Bytes(exported), Bytes(Fixture(QStringLiteral("ScorePoint-exported.csv"))));
  EXPECT_TRUE(prompt.MessageTexts().isEmpty());

  // The grid was captured before the export, so equality here shows that the round trip changes
  // nothing visible.
  Import(exported);
  EXPECT_EQ(GridRows(), grid);
  EXPECT_EQ(Document().ScoreClassTable().Count(), 8) << "every class named in the file is a score class";
  window->resize(Common::frmTwips::ToPixels(13860), Common::frmTwips::ToPixels(7665));
  QApplication::processEvents();
  SaveWindowScreenshot(*window, QStringLiteral("frmSingleEventEdit_score"));
}

TEST_F(ScorePointPageTest, AnEventOfMoreThan100ClassesReadsItsOwnExportBack) {
  OpenScorePanel();
  // The sample has eight classes; C9 to C120 add 112, which makes 120. With the code and station
  // columns the grid has the 122 columns asserted below.
  for (int n = 9; n <= 120; ++n) Document().CreateNewClass(QStringLiteral("C%1").arg(n));
  Import(Fixture(QStringLiteral("ScorePoint.csv")));
  const QString exported = temp.Path() + QStringLiteral("/ScorePoint.csv");
  Export(exported);
  const QStringList grid = GridRows();
  ASSERT_EQ(PointPage().Grid()->columnCount(), 122);
  Import(exported);
  EXPECT_TRUE(prompt.MessageTexts().isEmpty()) << prompt.MessageTexts().join(u'|').toStdString();
  EXPECT_EQ(GridRows(), grid);
  // C120 was added last, so its score class shows that reading went on to the end of the long
  // class list.
  EXPECT_NE(Score(QStringLiteral("C120")), nullptr);
}

TEST_F(ScorePointPageTest, AFileThatCannotBeWrittenIsReportedAndNothingIsLost) {
  OpenScorePanel();
  Import(Fixture(QStringLiteral("ScorePoint.csv")));
  const QString folderInTheWay = temp.Path() + QStringLiteral("/ScorePoint.csv");
  // A directory stands where the file should go, so it can't be opened for writing. The subfolder
  // inside shows afterwards whether the directory was left alone. The second path fails for
  // another reason: its parent folder doesn't exist.
  ASSERT_TRUE(QDir().mkpath(folderInTheWay + QStringLiteral("/kept")));
  for (const QString& path : {folderInTheWay, temp.Path() + QStringLiteral("/missing/ScorePoint.csv")}) {
    SCOPED_TRACE(path.toStdString());
    const qsizetype shown = prompt.MessageTexts().size();
    Export(path);
    // Stops here unless exactly one message was added; otherwise the last record could be the file
    // dialog and not the message read next.
    ASSERT_EQ(prompt.MessageTexts().size(), shown + 1);
    const Prompt::Message& message = prompt.Records().last().message;
    EXPECT_EQ(message.title, "Export setting file");
    EXPECT_EQ(message.icon, Prompt::Icon::Critical);
    EXPECT_TRUE(message.text.contains(path)) << message.text.toStdString();
  }
  EXPECT_TRUE(QDir(folderInTheWay + QStringLiteral("/kept")).exists());
  // A failed export doesn't create the missing parent folder either.
  EXPECT_FALSE(QFile::exists(temp.Path() + QStringLiteral("/missing")));
}

// Each file goes through the import button after the fixture's points; a
// refused file leaves the fixture's controls as they were.
TEST_F(ScorePointPageTest, TheImportReadsEveryFormAndRefusesWhatItCannotTrust) {
  OpenScorePanel();
  const struct {
    const char* name;
    QByteArray lines;
    const char* messageKey;  // nullptr: no message
    QString messageEnd;
    QStringList codes;       // empty: nothing changed
    QString code;
    QString units;
    float m21ePoint;
    bool m21eMultiple;
  } cases[] = {
      {"comma", "Code on map,Code of station,M21E\r\n31,31,20+\r\n", nullptr, "", {"31"}, "31", "31", 20, true},
      {"no station column", "Code,M21E\r\n31,10\r\n", nullptr, "", {"31"}, "31", "31", 10, false},
      {"no station number", "Code,M21E\r\nA1,10\r\n", "RES_CLIENT_WRONG_CONTROL_CODE", "A1 ( Line: 1 )", {}, "", "", 0, false},
      {"slash", "Code,Station,M21E\r\n31,31/131,5\r\n", nullptr, "", {"31"}, "31", "31/131", 5, false},
      {"hyphen", "Code,Station,M21E\r\n31,31-33,5\r\n", nullptr, "", {"31"}, "31", "31/33", 5, false},
      {"tab line", "Code\tStation\tM21E\r\n31\t31,131\t5\r\n", nullptr, "", {"31"}, "31", "31/131", 5, false},
      {"repeated code", "Code,M21E\r\n31,1\r\n\r\n31,2\r\n", "RES_MESSAGE_DUPLICATE_CONTROL_CODE", "31 ( Line: 3 )",
       {}, "", "", 0, false},
      {"repeated station", "Code,Station,M21E\r\n31,31,1\r\n32,31/32,2\r\n", "RES_MESSAGE_DUPLICATE_UNIT_CODE",
       "31 ( Line: 2 )", {"31", "32"}, "32", "32", 2, false},
      {"finish line", "Code,Station,M21E\r\nF,100,5\r\n31,31,1\r\n", nullptr, "", {"31"}, "31", "31", 1, false},
      {"unknown class", "Code,X99\r\n31,1\r\n", "RES_MESSAGE_WRONG_CLASS", " X99", {}, "", "", 0, false},
      {"class first", "M21E,Code\r\n7,31\r\n", nullptr, "", {"31"}, "31", "31", 7, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings back the fixture's controls before each case, so that no case depends on the one
    // before.
    Import(Fixture(QStringLiteral("ScorePoint.csv")));
    // Counted after the fixture import, so that only messages of the case's own file are looked
    // at.
    const qsizetype shown = prompt.MessageTexts().size();
    if (c.messageKey != nullptr) prompt.QueueAnswer(Prompt::Answer::Ok);
    Import(Written(QStringLiteral("case.csv"), c.lines));
    const QStringList messages = prompt.MessageTexts().mid(shown);
    if (c.messageKey == nullptr) {
      EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    } else {
      ASSERT_EQ(messages.size(), 1);
      // Only the start and the end are compared: the resource text first, then the code or class
      // and the line it was found in.
      EXPECT_TRUE(messages[0].startsWith(GetResourceText(c.messageKey))) << messages[0].toStdString();
      EXPECT_TRUE(messages[0].endsWith(c.messageEnd)) << messages[0].toStdString();
      EXPECT_EQ(prompt.Records().last().message.title, "Import setting file");
    }
    if (c.codes.isEmpty()) {
      EXPECT_EQ(Codes(), (QStringList{"31", "32", "45"}));
      // The fixture's 2.5 for control 32 is still there, so a refused file has not changed points
      // either.
      EXPECT_EQ(Score(QStringLiteral("M21E"))->ControlPoint(QStringLiteral("32")), 2.5F);
      continue;
    }
    EXPECT_EQ(Codes(), c.codes);
    EXPECT_EQ(Units(c.code), c.units);
    // Exact comparison works because the points used here are whole numbers, which a float holds
    // exactly.
    EXPECT_EQ(Score(QStringLiteral("M21E"))->ControlPoint(c.code), c.m21ePoint);
    EXPECT_EQ(Score(QStringLiteral("M21E"))->ControlPointMultiple(c.code), c.m21eMultiple);
    EXPECT_EQ(PointPage().Grid()->Text(1, 0), c.codes.first()) << "the grid follows";
  }
}

}  // namespace
}  // namespace OrvikEventManager2::ScoreTest
