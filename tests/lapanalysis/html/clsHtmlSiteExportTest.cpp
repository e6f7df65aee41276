/*
 * Exports the sample lap file as an HTML site through clsFileControl::OutputHtml and checks the
 * pages, images, lap copy and progress reports it leaves. The fixture loads the file and gives
 * each test a temporary folder, a scripted prompt and a list of the Progress percentages; Export
 * passes one set of file name patterns and lets a test vary the few arguments it is about. Written
 * files are read back as bytes, since encoding marks and line ends are part of what is checked.
 * Failure cases look at the return value, the error comment or the last percentage, and at files
 * that must be absent.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "common/CbasGeneralFiles.h"
#include "lapanalysis/LapAnalysisTestSupport.h"
#include "lapanalysis/analysis/AnalyzerTestSupport.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/files/clsFileControl.h"
#include "platform/CodePage.h"
#include "platform/RuntimeError.h"
#include "platform/ScriptedPrompt.h"

namespace {

using namespace Telvane2;

// The sample is found through ORVIK_SOURCE_DIR, which must be set: without it the path starts at
// /samples, and a failed load in SetUp keeps the test body from running.
QString SampleLapPath() {
  return qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/samples/LapFiles/DemoEvent.lxm");
}

// Gives an empty array for a file that cannot be opened as well as for an empty one, so a missing
// page shows up as a failed content check. The file is opened without QIODevice::Text, which would
// hide the \r\n line ends the tests look for.
QByteArray ReadSiteFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SiteExportTest : public ::testing::Test {
 protected:
  TelvaneTest::LibraryFolder folder_;
  std::shared_ptr<clsTelvane2> root_ = clsTelvane2::Create();
  QTemporaryDir site_;
  Platform::ScriptedPrompt prompt_;
  // Built from prompt_, so it must be declared after it; it is then also destroyed before it.
  Platform::ScopedPrompt scopedPrompt_{prompt_};
  QList<int> progress_;

  void SetUp() override {
    ASSERT_TRUE(root_->FileControl().LoadLapFile(SampleLapPath())) << clsTelvane2::ErrorComment().toStdString();
    // Connected after the load, so progress_ holds reports from exports alone.
    // DecliningTheNewFolderWritesNothing needs it empty before its first Export.
    QObject::connect(&root_->FileControl(), &clsFileControl::Progress, [this](int percent) { progress_ << percent; });
    int component = 0;
    // Gives the same colour components in every run: 37, 74, 111, 148, 185, then 222 % 208 = 14.
    // The counter lives in the lambda, hence mutable, and the results stay within 0 to 207.
    root_->FileControl().ChartColorSource = [component]() mutable { return (component += 37) % 208; };
  }

  // Charts are off unless asked for: OutputHtml then gets a null QString in place of the chart
  // page pattern. The star in a pattern gives way to the name of a class or course, as in
  // result_m21e.html.
  bool Export(const QString& folder, const QString& index = QStringLiteral("index.html"), bool addMode = false,
              const QString& lap2 = QStringLiteral("data.lxm"), bool charts = false,
              const QString& chartOption = QStringLiteral("0,1,2,3,4,5,6,7")) {
    return root_->FileControl().OutputHtml(folder, index, QStringLiteral("lap_*.html"), QStringLiteral("result_*.html"),
                                           lap2, QString(), true, addMode, QString(), QString(), true,
                                           true, QStringLiteral("leg_*.html"), true, charts ? QStringLiteral("chart_*.html") : QString(),
                                           true, chartOption, QStringLiteral("site.css"));
  }
  // Lists the files directly in the site folder, not those in subfolders. As a set, the result
  // does not depend on the order of the listing.
  QSet<QString> Files() const {
    const QStringList names = QDir(site_.path()).entryList(QDir::Files);
    return QSet<QString>(names.begin(), names.end());
  }
};

// The other cases leave the charts out: their images take most of an export's time.

// The whole site of the sample file: every page and image named by the
// naming table, for every class and shared course.
TEST_F(SiteExportTest, WritesEveryPageAndImageOfTheSample) {
  ASSERT_TRUE(Export(site_.path(), QStringLiteral("index.html"), false, QStringLiteral("data.lxm"), true))
      << clsTelvane2::ErrorComment().toStdString();
  // site.css is left out on purpose: the pages link to it, but the comparison below fails if the
  // export writes it.
  QSet<QString> expected = {QStringLiteral("index.html"), QStringLiteral("data.lxm")};
  int courseRows = 0;
  for (const QString& line : root_->ClassAndCourseList()) {
    const clsTelvane2::DataSetValue row = clsTelvane2::SeparateClassAndCourseValue(line);
    // A class or course without runners must get no pages; one for it would be a file too many in
    // the final comparison.
    if (row.RunnerCount == 0) continue;
    // Counts the shared courses, so that the check after the loop proves the sample takes the
    // AddCourse branch at least once.
    courseRows += row.CourseNum != 0;
    expected << QStringLiteral("result_%1.html").arg(row.FileName);
    auto analyzer = root_->NewAnalyzer();
    if (row.ClassIndex) analyzer->AddClass(row.ClassIndex);
    if (row.CourseNum) analyzer->AddCourse(row.CourseNum);
    // The lap, leg and chart files take the analyzer's data set name, while the result page takes
    // the name in the row.
    const QString name = analyzer->DataSetFileName;
    for (const char* kind : {"lap_%1.html", "leg_%1.html", "chart_%1.html"}) expected << QString::fromLatin1(kind).arg(name);
    bool anyStart = false;
    analyzer->Execute();
    // Item counts from 1. A start time of 0 counts as none, and chart mode 1 is expected only when
    // some runner has one, so a data set gives eight images or seven.
    for (int i = 1; i <= analyzer->Count(); ++i) anyStart |= analyzer->Item(i)->StartTime() != 0;
    for (int mode = 0; mode <= 7; ++mode)
      if (mode != 1 || anyStart) expected << QStringLiteral("chart_%1_%2.png").arg(name).arg(mode);
  }
  EXPECT_GT(courseRows, 0);
  EXPECT_TRUE(expected.contains(QStringLiteral("chart_m21e.html")));
  EXPECT_TRUE(expected.contains(QStringLiteral("chart_m21e_0.png")));
  // Comparing whole sets catches a file too many as well as one missing.
  EXPECT_EQ(Files(), expected);
  EXPECT_EQ(progress_.first(), 0);
  EXPECT_EQ(progress_.last(), 100);

  // The sample's Japanese names are not in CP1252: its pages are UTF-8 and say so.
  const QByteArray indexBytes = ReadSiteFile(site_.filePath(QStringLiteral("index.html")));
  EXPECT_TRUE(indexBytes.startsWith("\xEF\xBB\xBF"));
  // The UTF-8 mark is three bytes long and is cut off before decoding.
  const QString index = QString::fromUtf8(indexBytes.mid(3));
  EXPECT_TRUE(index.contains(QStringLiteral("charset=utf-8")));
  EXPECT_TRUE(index.contains(root_->EventData().EventName));
  EXPECT_TRUE(index.contains(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"site.css\">")));
  EXPECT_TRUE(index.contains(QStringLiteral("<a href=\"chart_m21e.html\" target=\"_blank\">Chart</a>")));
  EXPECT_TRUE(index.contains(QStringLiteral("&nbsp;[<a href=\"data.lxm\">Lap file (XML)</a>]")));
  EXPECT_EQ(index.count(QStringLiteral("<!-- ### TELVANE START ### -->")), 1);
  // Latin-1 maps every byte to one character, and the markup searched for is plain ASCII, so the
  // page's real encoding does not matter here.
  const QString chartPage = QString::fromLatin1(ReadSiteFile(site_.filePath(QStringLiteral("chart_m21e.html"))));
  EXPECT_TRUE(chartPage.contains(QStringLiteral("<img src=\"chart_m21e_0.png\">")));
  // The image of mode 7 is among the files expected above, yet the page does not show it.
  EXPECT_FALSE(chartPage.contains(QStringLiteral("chart_m21e_7.png")));
  const QByteArray result = ReadSiteFile(site_.filePath(QStringLiteral("result_m21e.html")));
  EXPECT_TRUE(result.endsWith("</html>\r\n"));
  EXPECT_TRUE(result.contains("<a href=\"result_m21e.html\">M21E</a> "));
}

// A page whose texts the code page holds is written in it, as its head
// says; a page with a name the page cannot hold in UTF-8 behind its mark,
// its head saying so, so that no name turns into "?".
TEST_F(SiteExportTest, APageTheCodePageCannotHoldIsWrittenInUtf8) {
  // The sample's Japanese names would turn its index into UTF-8 anyway, so the data is replaced by
  // classes made here.
  root_->Clear();
  const auto add = [this](const QString& cls, const QString& name, int seconds) {
    auto classData = root_->AddClass(cls);
    classData->ControlCount = 1;
    // The result is kept equal to the sum of the two laps: 120 seconds and a last lap of 60 give
    // 120 / 60 + 1 = 3, so 0:03:00. This works for whole minutes with a total below ten.
    TelvaneTest::AddRunner(*classData, name, {double(seconds), 60}, QStringLiteral("0:0%1:00").arg(seconds / 60 + 1));
  };
  add(QStringLiteral("M21"), QStringLiteral("Zoë Kœnig"), 120);
  add(QStringLiteral("M21"), QStringLiteral("Jonas Berg"), 180);
  add(QStringLiteral("W21"), QStringLiteral("山田 花子"), 120);
  ASSERT_TRUE(Export(site_.path(), QStringLiteral("index.html"), false, QString()))
      << clsTelvane2::ErrorComment().toStdString();
  const auto page = [this](const QString& cls) {
    return ReadSiteFile(site_.filePath(QStringLiteral("result_%1.html").arg(root_->ClassData(cls)->FileName())));
  };
  const QByteArray latin = page(QStringLiteral("M21"));
  EXPECT_FALSE(latin.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(latin.contains("charset=windows-1252"));
  // The œ has a place in CP1252 but not in Latin-1, so the name comes back whole only if the bytes
  // are decoded as CP1252.
  EXPECT_TRUE(Platform::CodePage::Decode(latin, "CP1252").contains(QStringLiteral("Zo\u00eb K\u0153nig")));
  // The encoding is chosen page by page: in the same export M21 stays in the code page while W21
  // goes to UTF-8.
  const QByteArray japanese = page(QStringLiteral("W21"));
  ASSERT_TRUE(japanese.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(japanese.contains("charset=utf-8"));
  EXPECT_FALSE(japanese.contains("charset=windows-1252"));
  EXPECT_TRUE(QString::fromUtf8(japanese.mid(3)).contains(QStringLiteral("山田 花子")));
  // The index names the Japanese winner too, in its six columns.
  const QByteArray index = ReadSiteFile(site_.filePath(QStringLiteral("index.html")));
  EXPECT_TRUE(index.startsWith("\xEF\xBB\xBF"));
  // Wide characters take two columns each, so six columns hold three of them: 山田 花子 loses its
  // space and its last character.
  EXPECT_TRUE(QString::fromUtf8(index.mid(3)).contains(QStringLiteral(">山田花")));
}

// A second export in add mode goes into the page already there, below the text a user put at its
// top and above the block of the first export.
TEST_F(SiteExportTest, AddModePutsTheNewerBlockOnTop) {
  ASSERT_TRUE(Export(site_.path()));
  const QString path = site_.filePath(QStringLiteral("index.html"));
  QByteArray first = ReadSiteFile(path);
  first.replace("<body bgcolor=\"#ffffff\">\r\n", "<body bgcolor=\"#ffffff\">\r\n<p>Our own header</p>\r\n");
  {
    // The inner scope closes the file, so its contents are written out before the next export
    // reads them.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(first);
  }
  // The ampersand also shows that the event name is escaped, as it is looked for in its escaped
  // form below.
  root_->EventData().EventName = QStringLiteral("Second day & more");
  ASSERT_TRUE(Export(site_.path(), QStringLiteral("index.html"), true)) << clsTelvane2::ErrorComment().toStdString();
  const QString index = QString::fromLatin1(ReadSiteFile(path));
  EXPECT_EQ(index.count(QStringLiteral("<!-- ### TELVANE START ### -->")), 2);
  const qsizetype header = index.indexOf(QStringLiteral("Our own header"));
  const qsizetype newer = index.indexOf(QStringLiteral("Second day &amp; more"));
  // The search starts at the new event name and so looks past the newer block's own marker. If the
  // newer block stood last, the result would be -1 and the comparison with newer would fail.
  const qsizetype older = index.indexOf(QStringLiteral("<!-- ### TELVANE START ### -->"), newer);
  EXPECT_LT(header, newer);
  EXPECT_LT(newer, older);
  EXPECT_TRUE(index.endsWith(QStringLiteral("</html>\r\n")));
}

// The marker words are in this page, but in the middle of a line behind other markup, which add
// mode does not take for a marker. The export fails and must leave the page byte for byte as it
// was.
TEST_F(SiteExportTest, AddModeLeavesAPageWithoutAMarkerUnchanged) {
  const QString path = site_.filePath(QStringLiteral("index.html"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body>  <!-- ### TELVANE START ### --></body></html>\r\n");
  }
  EXPECT_FALSE(Export(site_.path(), QStringLiteral("index.html"), true));
  EXPECT_EQ(ReadSiteFile(path), QByteArray("<html><body>  <!-- ### TELVANE START ### --></body></html>\r\n"));
  EXPECT_TRUE(clsTelvane2::ErrorComment().contains(QStringLiteral("clsFileControl.OutputHtml")));
  EXPECT_EQ(progress_.last(), 100);
}

// The export asks before it makes a missing folder. After No it returns false without a single
// Progress report, not even 0; after Yes it makes both levels of new/site.
TEST_F(SiteExportTest, DecliningTheNewFolderWritesNothing) {
  const QString folder = site_.filePath(QStringLiteral("new/site"));
  prompt_.QueueAnswer(Platform::Prompt::Answer::No);
  EXPECT_FALSE(Export(folder));
  EXPECT_FALSE(QDir(folder).exists());
  EXPECT_TRUE(progress_.isEmpty());
  // An ASSERT, because first() must not be called on an empty list.
  ASSERT_EQ(prompt_.Records().size(), 1);
  EXPECT_EQ(prompt_.Records().first().message.title, QStringLiteral("Export"));

  prompt_.QueueAnswer(Platform::Prompt::Answer::Yes);
  EXPECT_TRUE(Export(folder));
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/index.html")));
}

TEST_F(SiteExportTest, FailuresStopTheExportAndSayWhy) {
  // A lap copy that cannot be saved: false, Progress 100, no index.
  EXPECT_FALSE(Export(site_.path(), QStringLiteral("index.html"), false, QStringLiteral("missing/data.lxm")));
  EXPECT_EQ(progress_.last(), 100);
  EXPECT_FALSE(QFile::exists(site_.filePath(QStringLiteral("index.html"))));
  // A name that leaves the folder is refused.
  progress_.clear();
  // progress_ was emptied just before, so the 100 below comes from this call and not from the
  // previous one.
  EXPECT_FALSE(Export(site_.path(), QStringLiteral("../index.html")));
  EXPECT_FALSE(QFile::exists(site_.filePath(QStringLiteral("../index.html"))));
  EXPECT_EQ(progress_.last(), 100);
}

TEST_F(SiteExportTest, AnUnwritableFolderStopsBeforeTheIndex) {
  // A file where the folder should be: every page write fails.
  const QString blocked = site_.filePath(QStringLiteral("blocked"));
  {
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  EXPECT_FALSE(Export(blocked, QStringLiteral("index.html"), false, QString()));
  EXPECT_EQ(progress_.last(), 100);
  EXPECT_TRUE(clsTelvane2::ErrorComment().contains(QStringLiteral("clsFileControl.OutputHtml")));
  EXPECT_FALSE(QFile::exists(blocked + QStringLiteral("/index.html")));
}

// A failing chart is tried again at half the ratio (3, 2, 1) and never stops
// the export; the time charts of ratio 1 get one attempt.
TEST_F(SiteExportTest, AChartErrorIsRetriedAtHalfTheRatio) {
  // Each row with runners gets one chart for a single option, so rows times attempts gives the
  // calls to expect.
  int chartRows = 0;
  for (const QString& line : root_->ClassAndCourseList())
    chartRows += clsTelvane2::SeparateClassAndCourseValue(line).RunnerCount > 0;
  struct Case {
    const char* option;
    int attempts;
  };
  for (const Case& c : {Case{"2", 3}, Case{"0", 1}}) {
    int calls = 0;
    // Throwing at the first colour asked for ends an attempt at once, so calls counts attempts and
    // not colours. The return type must be written out, since a body that only throws would deduce
    // void.
    root_->FileControl().ChartColorSource = [&calls]() -> int {
      ++calls;
      throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument, QStringLiteral("colour"));
    };
    EXPECT_TRUE(Export(site_.path(), QString(), false, QString(), true, QLatin1String(c.option)));
    EXPECT_EQ(calls, chartRows * c.attempts) << c.option;
  }
}

}  // namespace

#include <QApplication>

#include "lapanalysis/files/frmProgressBar.h"
#include "support/WindowScreenshot.h"

namespace {

// The progress window shown during an export, pictured half way.
TEST_F(SiteExportTest, ShowsItsProgressWhileExporting) {
  root_->FileControl().SetProgressVisible(true);
  bool pictured = false;
  // The window is looked for inside a Progress handler, because control does not come back from
  // Export until the export is over.
  QObject::connect(&root_->FileControl(), &clsFileControl::Progress, [&pictured](int percent) {
    if (pictured || percent < 50) return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* progress = qobject_cast<Telvane2::frmProgressBar*>(window);
      // pictured takes the result of the save, so a window not yet visible or a failed save is
      // tried again at the next report.
      if (progress && progress->isVisible()) pictured = SaveWindowScreenshot(*progress, QStringLiteral("lapsite-progress"));
    }
  });
  EXPECT_TRUE(Export(site_.path()));
  EXPECT_TRUE(pictured);
  root_->FileControl().SetProgressVisible(false);
}

}  // namespace
