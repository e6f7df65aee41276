#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "lapanalysis/LapAnalysisTestSupport.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/analysis/clsResultsHolder.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/html/clsTextControl.h"
#include "platform/CodePage.h"

namespace {

using namespace Telvane2;

QString SamplePath() {
  return qEnvironmentVariable("ORVIK_SOURCE_DIR") +
         QStringLiteral("/samples/LapFiles/DemoEvent.lxm");
}

QString ReadInCodePage(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? Platform::CodePage::Decode(file.readAll(), "CP932")
                                        : QString();
}

// The developer tool writes the four texts of every class of the sample in
// the code page it is given, as the library makes them, and pictures the
// analysis of its largest class in the tool's grid.
TEST(LapSiteToolTextsTest, EveryClassesTextsAndTheGridOfTheLargestClass) {
  const QByteArray savedCodePage = Platform::CodePage::SystemCodePage();
  ASSERT_TRUE(Platform::CodePage::SetSystemCodePage("CP932"));
  TelvaneTest::LibraryFolder folder;
  auto root = clsTelvane2::Create();
  ASSERT_TRUE(root->FileControl().LoadLapFile(SamplePath()));
  ASSERT_GT(root->ClassCount(), 1);
  int largest = 1;
  for (int c = 2; c <= root->ClassCount(); ++c)
    if (root->ClassData(c)->LapCount() > root->ClassData(largest)->LapCount()) largest = c;

  QTemporaryDir out;
  const QString picture = out.filePath(QStringLiteral("grid.png"));
  QProcess tool;
  tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  tool.start(
      qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/tools/lapsite/orvik-lap-site"),
      {SamplePath(), out.path(), QStringLiteral("--no-site"), QStringLiteral("--texts"),
       QStringLiteral("--code-page=CP932"),
       QStringLiteral("--grid=") + root->ClassData(largest)->ClassName(),
       QStringLiteral("--grid-picture=") + picture});
  ASSERT_TRUE(tool.waitForFinished(120000));
  ASSERT_EQ(tool.exitCode(), 0);
  EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("index.html"))));

  clsTextControl& texts = root->TextControl();
  for (int c = 1; c <= root->ClassCount(); ++c) {
    SCOPED_TRACE(root->ClassData(c)->ClassName().toStdString());
    auto analyzer = root->NewAnalyzer();
    analyzer->AddClass(c);
    analyzer->Execute();
    auto results = root->NewResultsHolder();
    results->AddClass(c);
    results->CalcRank();
    const QString stem = out.filePath(root->ClassData(c)->FileName());
    EXPECT_EQ(ReadInCodePage(stem + QStringLiteral("_splitsbrowser.csv")),
              texts.OutputCsvSplitsBrowser(*analyzer));
    EXPECT_EQ(ReadInCodePage(stem + QStringLiteral("_tamsett.csv")),
              texts.OutputCsvTamsettMacro(*analyzer));
    EXPECT_EQ(ReadInCodePage(stem + QStringLiteral("_mail.txt")), texts.OutputTextMail(*analyzer));
    EXPECT_EQ(ReadInCodePage(stem + QStringLiteral("_result.txt")),
              texts.OutputTextResult(*results));
  }
  // The Japanese names came through in the code page.
  EXPECT_TRUE(ReadInCodePage(out.filePath(root->ClassData(largest)->FileName() +
                                          QStringLiteral("_result.txt")))
                  .contains(root->ClassData(largest)->LapData(1)->RunnerName));

  // The grid window with the analysis: cells of several colours.
  const QImage grid(picture);
  ASSERT_FALSE(grid.isNull());
  QSet<QRgb> colours;
  for (int y = 0; y < grid.height(); y += 7)
    for (int x = 0; x < grid.width(); x += 7) colours.insert(grid.pixel(x, y));
  EXPECT_GT(colours.size(), 8);
  Platform::CodePage::SetSystemCodePage(savedCodePage);
}

QString ToolPath() {
  return qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/tools/lapsite/orvik-lap-site");
}

// Where no one sees its windows, a file the reader refuses is told on
// standard error and the tool ends, instead of waiting for a box to close.
TEST(LapSiteToolTextsTest, ARefusedFileIsToldOnStandardErrorWhereNoWindowIsSeen) {
  TelvaneTest::LibraryFolder folder;
  QTemporaryDir out;
  const QString table = out.filePath(QStringLiteral("names.txt"));
  {
    QFile file(table);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Four lines of names: a table without titles, which the table reader refuses.
    file.write("Ann,Bob,Cat\r\nDan,Eve,Fay\r\nGus,Hal,Ida\r\nJan,Kim,Lou\r\n");
  }
  QProcess tool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  tool.setProcessEnvironment(environment);
  tool.start(ToolPath(), {table, out.filePath(QStringLiteral("site")), QStringLiteral("--no-site")});
  const bool finished = tool.waitForFinished(60000);
  if (!finished) tool.kill();
  ASSERT_TRUE(finished) << "the tool waits for a message box no one sees";
  EXPECT_EQ(tool.exitCode(), 1);
  EXPECT_TRUE(QString::fromLocal8Bit(tool.readAllStandardError()).contains(QStringLiteral("could not be recognised")));
}

// On a computer whose code page lacks the sample's Japanese names, the texts
// are written in UTF-8 behind its byte-order mark, names whole.
TEST(LapSiteToolTextsTest, TextsTheCodePageCannotHoldAreWrittenInUtf8) {
  TelvaneTest::LibraryFolder folder;
  auto root = clsTelvane2::Create();
  ASSERT_TRUE(root->FileControl().LoadLapFile(SamplePath()));
  QTemporaryDir out;
  QProcess tool;
  tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  tool.start(ToolPath(), {SamplePath(), out.path(), QStringLiteral("--no-site"), QStringLiteral("--texts"),
                          QStringLiteral("--code-page=CP1252")});
  ASSERT_TRUE(tool.waitForFinished(120000));
  ASSERT_EQ(tool.exitCode(), 0);
  const clsClassData& cls = *root->ClassData(1);
  QFile result(out.filePath(cls.FileName() + QStringLiteral("_result.txt")));
  ASSERT_TRUE(result.open(QIODevice::ReadOnly));
  const QByteArray bytes = result.readAll();
  ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(QString::fromUtf8(bytes.mid(3)).contains(cls.LapData(1)->RunnerName));
}

}  // namespace
