#include <gtest/gtest.h>

#include <QProcess>

#include "ExportTestSupport.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/model/clsTelvane2.h"

namespace TelvaneExport {
namespace {

using namespace TelvaneExportTest;

QProcessEnvironment Unseen(const QString& home) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), home);
  environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return environment;
}

QString ProgramPath() {
  return qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/launcher/TelvaneExport");
}

// The program as delivered, beside the launcher, on the sample lap file with
// the sample definition: for every data set the analysed document, the
// XHTML page and the text list.
TEST(SampleExportProcessTest, TheSampleDefinitionWritesEveryDataSet) {
  const QString program = ProgramPath();
  ASSERT_TRUE(QFile::exists(program)) << program.toStdString();
  const QString lapFile = qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/samples/LapFiles/DemoEvent.lxm");
  QTemporaryDir user;
  QTemporaryDir out;
  QProcess process;
  process.setProcessEnvironment(Unseen(user.path()));
  process.start(program, {lapFile, QStringLiteral("SampleExport.xml"), out.path()});
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

  TelvaneTest::LibraryFolder library;
  const auto root = Telvane2::clsTelvane2::Create();
  ASSERT_TRUE(root->FileControl().LoadLapFile(lapFile));
  const QStringList dataSets = root->ClassAndCourseList();
  // Every class, then every shared course.
  ASSERT_GT(dataSets.size(), root->ClassCount());
  EXPECT_EQ(FilesIn(out.path()).size(), 3 * dataSets.size());
  const QString keyword = root->EventData().FileName;
  const QString heading = root->EventData().EventName + QLatin1Char(' ') +
                          root->EventData().EventDate.ToString() + QStringLiteral("\r\n");
  for (const QString& item : dataSets) {
    const auto dataSet = Telvane2::clsTelvane2::SeparateClassAndCourseValue(item);
    const QString stem = out.filePath(keyword + QLatin1Char('-') + dataSet.FileName);
    SCOPED_TRACE(stem.toStdString());

    const QList<Element> analysed = ReadElements(stem + QStringLiteral("-analysis.xml"));
    ASSERT_FALSE(analysed.isEmpty());
    EXPECT_EQ(analysed.first().name, "each-analyzed-data");
    EXPECT_EQ(analysed.first().Value("data-set-name"), dataSet.ValueName);
    const int runners = analysed.first().Value("runners").toInt();
    EXPECT_EQ(ElementsNamed(analysed, QStringLiteral("runner")).size(), runners);

    const QList<Element> page = ReadElements(stem + QStringLiteral(".html"));
    ASSERT_FALSE(page.isEmpty());
    EXPECT_EQ(page.first().name, "html");
    EXPECT_EQ(ElementsNamed(page, QStringLiteral("tr")).size(), runners + 1);
    EXPECT_TRUE(ReadBytes(stem + QStringLiteral(".html")).contains("-//W3C//DTD XHTML 1.0 Strict//EN"));

    // The sample's Japanese names do not fit the Western code page: the list
    // is written in UTF-8 behind its mark, with every name as it is.
    const QByteArray list = ReadBytes(stem + QStringLiteral(".txt"));
    ASSERT_TRUE(list.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(list.mid(3));
    EXPECT_TRUE(text.startsWith(heading));
    EXPECT_FALSE(text.contains(QLatin1Char('?')));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n\r\n")));
  }
}

// Every kind of lap file goes through the program as its own XML form
// does: the outputs of the fixture equal those of the same data saved as
// the library's own file.
TEST(SampleExportProcessTest, EveryLapFileTypeExportsAsItsOwnXmlFormDoes) {
  const QString program = ProgramPath();
  ASSERT_TRUE(QFile::exists(program)) << program.toStdString();
  TelvaneTest::LibraryFolder library;
  QTemporaryDir user;
  const auto run = [&](const QString& lapFile, const QString& outFolder) {
    QProcess process;
    process.setProcessEnvironment(Unseen(user.path()));
    process.start(program, {lapFile, QStringLiteral("SampleExport.xml"), outFolder});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  };
  for (const char* fixture : {"event-text.lap", "table-plain.csv", "results-si.txt", "splits-oe.txt"}) {
    SCOPED_TRACE(fixture);
    const QString path = TelvaneTest::FixturePath(QLatin1String(fixture));
    QTemporaryDir fromFixture;
    QTemporaryDir fromOwnXml;
    run(path, fromFixture.path());
    const auto root = Telvane2::clsTelvane2::Create();
    ASSERT_TRUE(root->FileControl().LoadLapFile(path));
    const QString ownXml = fromOwnXml.filePath(QStringLiteral("converted.lxm"));
    ASSERT_TRUE(root->FileControl().SaveLapFile(ownXml));
    QTemporaryDir outOwnXml;
    run(ownXml, outOwnXml.path());
    const QStringList written = FilesIn(fromFixture.path());
    EXPECT_EQ(written.size(), 3 * root->ClassAndCourseList().size());
    EXPECT_EQ(written, FilesIn(outOwnXml.path()));
    for (const QString& name : written)
      EXPECT_EQ(ReadBytes(fromFixture.filePath(name)), ReadBytes(outOwnXml.filePath(name))) << name.toStdString();
  }
}

// Where no one sees a window, a failure is told on standard error instead
// of a box that would wait for ever.
TEST(SampleExportProcessTest, AFailureWithoutADisplayGoesToStandardError) {
  QTemporaryDir user;
  QProcess process;
  process.setProcessEnvironment(Unseen(user.path()));
  process.start(ProgramPath(), {QStringLiteral("missing.lxm"), QStringLiteral("SampleExport.xml"), user.path()});
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), 1);
  EXPECT_TRUE(process.readAllStandardError().contains("TelvaneExport: Can not open missing.lxm"));
}

}  // namespace
}  // namespace TelvaneExport
