/*
 * Prints analyses and ranked result lists into a print book and checks the layout twice over:
 * first as the recorded lines, boxes and texts in millimetres, then in some tests as the text and
 * pixels of the PDF that Execute writes. Class fills the root with runners, Analyzed or Ranked
 * computes from them, and the root's GraphicControl lays the outcome out in the book. That order
 * matters, because the layout reads computed results. Printing several times into one book
 * continues on the same page while there is room, whereas Init starts the book afresh.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "client/services/FakePrinterDevices.h"
#include "lapanalysis/analysis/AnalyzerTestSupport.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/analysis/clsResultsHolder.h"
#include "lapanalysis/charts/clsGraphicControl.h"
#include "lapanalysis/common/clsConfigControl.h"
#include "lapanalysis/print/AnalysisPrintLayout.h"
#include "lapanalysis/print/clsPrintBook.h"
#include "platform/ScriptedPrompt.h"
#include "support/PdfProbes.h"
#include "support/TemporaryHome.h"

namespace {

using namespace Telvane2;
using TelvaneTest::AddRunner;

constexpr qint32 kBlack = 0;

// One class of runners on `controls` controls, analysed or ranked, printed
// into a book on an A4 printer with 10 mm strips (190 x 277 mm).
class PrintLayoutTest : public ::testing::Test {
 protected:
  // Members are built in the order of their declaration, not of this list: folder comes before
  // devices, which needs its path, and installed puts the fake printers in place before the body
  // looks up "Wide".
  PrintLayoutTest()
      : devices({{QStringLiteral("Wide"),
                  Platform::PrinterPaper::kPaperA4,
                  300,
                  QMarginsF(10, 10, 10, 10),
                  {}}},
                folder.filePath(QStringLiteral("out.pdf"))),
        installed(devices) {
    book.Init(QStringLiteral("Wide"), 9, 1, 0, 0, 0, 0, 1);
  }

  // A course of n controls has n + 1 legs, the last one to the finish. Runner r takes 60 + 10r +
  // leg seconds, so with two controls Runner1 has 60, 61 and 62, in total 183 or "0:03:03". Each
  // runner is slower than the one before on every leg, which makes leg ranks and final ranks
  // agree. The hour is fixed at 0, so totals must stay below 3600 seconds.
  clsClassData& Class(const QString& name, int controls, int runners) {
    auto classData = root->AddClass(name);
    classData->ControlCount = controls;
    for (int r = 0; r < runners; ++r) {
      QList<double> laps;
      for (int leg = 0; leg <= controls; ++leg) laps << 60 + r * 10 + leg;
      double total = 0;
      for (double lap : laps) total += lap;
      auto runner = AddRunner(*classData, QStringLiteral("Runner%1").arg(r + 1), laps,
                              QStringLiteral("0:%1:%2")
                                  .arg(static_cast<int>(total) / 60, 2, 10, QLatin1Char('0'))
                                  .arg(static_cast<int>(total) % 60, 2, 10, QLatin1Char('0')),
                              QString::number(r + 1));
      runner->ClubName = QStringLiteral("Club%1").arg(r + 1);
    }
    return *classData;
  }
  std::unique_ptr<clsAnalyzer> Analyzed(const QString& name) {
    auto analyzer = root->NewAnalyzer();
    analyzer->AddClass(QVariant(name));
    analyzer->Execute();
    return analyzer;
  }
  QList<clsPrintBookLine> Items(int page = 0) const { return book.Pages().at(page); }
  QList<clsPrintBookLine> FilledBoxes(int page = 0) const {
    QList<clsPrintBookLine> boxes;
    for (const clsPrintBookLine& line : Items(page))
      if (line.PrintObjectMode == clsPrintBookLine::kBox && line.Fill) boxes << line;
    return boxes;
  }
  // Gives the first text on the page that matches in full, or null. The pointer leads into the
  // book's own list, so use it before recording more or calling Init.
  const clsPrintBookLine* TextItem(const QString& text, int page = 0) const {
    for (const clsPrintBookLine& line : book.Pages().at(page))
      if (line.PrintObjectMode == clsPrintBookLine::kText && line.TextExpression == text)
        return &line;
    return nullptr;
  }
  QString Pdf() const { return folder.filePath(QStringLiteral("out.pdf")); }

  TemporaryHome home;
  TelvaneTest::LibraryFolder library;
  QTemporaryDir folder;
  FakePrinterDevices devices;
  Platform::ScopedPrinterDevices installed;
  std::shared_ptr<clsTelvane2> root = clsTelvane2::Create();
  clsPrintBook book;
};

TEST_F(PrintLayoutTest, AnAnalysisPrintsATitleBarAndOneColumnARunnerWithRankBands) {
  Class(QStringLiteral("M21"), 2, 3);
  auto analyzer = Analyzed(QStringLiteral("M21"));
  root->GraphicControl().PrintAnalysis(*analyzer, book);
  // The filled title tab, then the three rank colours on the legs of their runners.
  const QList<clsPrintBookLine> boxes = FilledBoxes();
  ASSERT_GE(boxes.size(), 1);
  EXPECT_FLOAT_EQ(boxes.first().Width, 15);
  EXPECT_FLOAT_EQ(boxes.first().Height, 7.5);
  EXPECT_EQ(boxes.first().ForeColor, kBlack);
  // The title tab is the first box and is left out. The colours go into a set because a colour
  // returns on every leg.
  QSet<qint32> rankColours;
  for (const clsPrintBookLine& box : boxes.mid(1)) rankColours.insert(box.ForeColor);
  EXPECT_EQ(rankColours, QSet<qint32>({0xCCCCCC, 0xDDDDDD, 0xEEEEEE}));
  // Five bands of 46 mm fit: the three runners are spread one a band, so the
  // analysis takes the bar, the 22 mm header, one 31 mm column and the end gap.
  EXPECT_FLOAT_EQ(book.PrintedAreaWidth(), 15 + 22 + 31 + 10);
  ASSERT_NE(TextItem(QStringLiteral("Runner2")), nullptr);
  // 15 mm of title bar plus 22 mm of header. Runner1 below has the same left edge, as the two
  // stand in different bands of one column.
  EXPECT_FLOAT_EQ(TextItem(QStringLiteral("Runner2"))->Left, 37);
  // Five bands leave four gaps of 10 mm, so a band gets (277 - 40) / 5 = 47.4 mm and the second
  // starts at 57.4.
  EXPECT_NEAR(TextItem(QStringLiteral("Runner2"))->Top, 10 + (277 - 40) / 5.0, 1e-3);
  EXPECT_FLOAT_EQ(book.PrintedAreaHeight(), book.Height());
  EXPECT_FLOAT_EQ(book.VirtualZoomRatio(), 1);
  ASSERT_NE(TextItem(QStringLiteral("Runner1")), nullptr);
  EXPECT_FLOAT_EQ(TextItem(QStringLiteral("Runner1"))->Left, 37);
  EXPECT_TRUE(TextItem(QStringLiteral("M21"))->IsLandscape);

  book.Execute();
  const QString text = TestSupport::PdfPageTexts(Pdf()).join(u' ');
  for (const char* expected : {"Runner1", "Runner2", "Runner3", "Club2", "Name"})
    EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
  // The rank-1 band of the first leg (20 mm below the top) in the lightest-but-one grey.
  const QImage page = TestSupport::RenderPdfPage(Pdf());
  // The rendering has 10 pixels a millimetre, and the printable area begins 10 mm in. That puts
  // the probe at pixel 480, 303: 1 mm inside the runner's column and 0.3 mm below the band's upper
  // edge.
  const QRgb band = page.pixel((10 + 37 + 1) * 10, (10 + 20 + 0.3) * 10);
  EXPECT_EQ(qRed(band), 0xCC);
}

// Names print as short as their field wants without losing the space that
// parts Latin words; only the space between the two halves of a Japanese
// name goes.
TEST_F(PrintLayoutTest, RunnerAndClubNamesKeepTheirSpacesBetweenLatinWords) {
  // Class hands out the record held by the root, so the names set here are the ones the later
  // analysis sees.
  clsClassData& classData = Class(QStringLiteral("M21"), 2, 2);
  classData.LapData(1)->RunnerName = QStringLiteral("Jonas Berg");
  classData.LapData(1)->ClubName = QStringLiteral("SK Praha");
  classData.LapData(2)->RunnerName = QStringLiteral("\u9ad8\u6a4b \u821e");
  classData.LapData(2)->ClubName = QStringLiteral("\u5927\u962a\u3000OLC");
  auto analyzer = Analyzed(QStringLiteral("M21"));
  root->GraphicControl().PrintAnalysis(*analyzer, book);
  for (const QString& shown : {QStringLiteral("Jonas Berg"), QStringLiteral("SK Praha"),
                               QStringLiteral("\u9ad8\u6a4b\u821e"), QStringLiteral("\u5927\u962a OLC")})
    EXPECT_NE(TextItem(shown), nullptr) << shown.toStdString();
  book.Execute();
  const QString text = TestSupport::PdfPageTexts(Pdf()).join(u' ');
  EXPECT_TRUE(text.contains(QLatin1String("Jonas Berg"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QLatin1String("SK Praha"))) << text.toStdString();
}

TEST_F(PrintLayoutTest, RankColoursComeFromTheSettingsStore) {
  // A stored colour may be hexadecimal with &H or plain decimal, where 255 is 0xFF. Rank 2 is not
  // set and keeps its default 0xDDDDDD.
  root->ConfigControl().setValue(TV_CONFIG_FOLDER_DATA, QStringLiteral("PRINT_COLOR_RANK1"),
                                 QString(), QStringLiteral("&H00FF00"));
  root->ConfigControl().setValue(TV_CONFIG_FOLDER_DATA, QStringLiteral("PRINT_COLOR_RANK3"),
                                 QString(), QStringLiteral("255"));
  const auto colours = AnalysisPrintLayout::RankColors(root->ConfigControl());
  EXPECT_EQ(colours, (std::array<qint32, 3>{0x00FF00, 0xDDDDDD, 0xFF}));
}

TEST_F(PrintLayoutTest, ModesPrintTheirLinesAndLapTimeModeDrawsNoRules) {
  struct Case {
    TvPrintAnalysisModeConst mode;
    float columnPitch;
    bool rules;
    bool splits;
  };
  const Case cases[] = {{TV_PRINT_ANALYSIS_STANDARD, 31, true, true},
                        {TV_PRINT_ANALYSIS_LAPTIME, 21, false, false},
                        {TV_PRINT_ANALYSIS_SPLITTIME, 21, true, true}};
  Class(QStringLiteral("W21"), 2, 2);
  for (const Case& c : cases) {
    // Without a fresh book the lookups on page 0 would find the texts of the mode before.
    book.Init(QStringLiteral("Wide"), 9, 1, 0, 0, 0, 0, 1);
    auto analyzer = Analyzed(QStringLiteral("W21"));
    // Taken from the analysis itself, so the check asks whether this mode prints the split time,
    // whatever its exact format.
    const QString split = analyzer->Item(1)->SplitTimeToString(2, QStringLiteral("hh:nn:ss"), true);
    // A page break after the analysis: no spreading, the runners side by side.
    root->GraphicControl().PrintAnalysis(*analyzer, book, c.mode, true);
    EXPECT_FLOAT_EQ(
        TextItem(QStringLiteral("Runner2"))->Left - TextItem(QStringLiteral("Runner1"))->Left,
        c.columnPitch)
        << c.mode;
    // The rules are told from other lines by their grey.
    int rules = 0;
    for (const clsPrintBookLine& line : Items())
      if (line.PrintObjectMode == clsPrintBookLine::kLine && line.ForeColor == 0xCCCCCC) ++rules;
    EXPECT_EQ(rules > 0, c.rules) << c.mode;
    EXPECT_EQ(TextItem(split) != nullptr, c.splits) << c.mode << split.toStdString();
  }
}

TEST_F(PrintLayoutTest, AnalysesStandSideBySideUntilTheNextNoLongerFits) {
  Class(QStringLiteral("A"), 1, 1);
  Class(QStringLiteral("B"), 1, 1);
  Class(QStringLiteral("C"), 1, 2);
  // The analyzer is a temporary that is gone after the statement, so what the book has recorded
  // must not depend on it.
  for (const char* name : {"A", "B"})
    root->GraphicControl().PrintAnalysis(*Analyzed(QLatin1String(name)), book);
  EXPECT_EQ(book.PageCount(), 1);
  EXPECT_FLOAT_EQ(book.PrintedAreaWidth(), 2 * (15 + 22 + 31 + 10));
  // 156 mm used: C's title, header and a column (68 + 10) no longer fit in 190.
  root->GraphicControl().PrintAnalysis(*Analyzed(QStringLiteral("C")), book,
                                       TV_PRINT_ANALYSIS_STANDARD, true);
  EXPECT_EQ(book.PageCount(), 2);
  EXPECT_NE(TextItem(QStringLiteral("C"), 1), nullptr);
  // PageCount says 2 because it leaves out the page opened by the break, which holds nothing yet.
  EXPECT_EQ(book.Pages().size(), 3);  // the page break asked for
  // An empty analysis leaves the book alone, page break or not.
  auto empty = root->NewAnalyzer();
  root->GraphicControl().PrintAnalysis(*empty, book, TV_PRINT_ANALYSIS_STANDARD, true);
  EXPECT_EQ(book.Pages().size(), 3);
}

TEST_F(PrintLayoutTest, AutomaticReductionShrinksThePageForOneBandMore) {
  // 14 controls: bands of 9 x 15 + 19 = 154 mm on a 277 mm page: 1.75 bands,
  // so two bands at 0.875 or one at full size.
  Class(QStringLiteral("Long"), 14, 8);
  struct Case {
    float reduction;
    int pages;
    float secondBandTop;  // in millimetres of the page; 0: no second band
  };
  // At 0.875 the page counts as 277 / 0.875 = 316.6 mm high. Less one gap of 10 mm and halved, a
  // band gets 153.3 mm, so the second starts at 163.3, or 142.9 mm on paper. The limit 0.8 permits
  // that reduction; the limit 1.0 forbids it, and the eight runners need a second page.
  for (const Case& c : {Case{0.8f, 1, (10 + (277 / 0.875f - 10) / 2) * 0.875f}, Case{1.0f, 2, 0}}) {
    book.Init(QStringLiteral("Wide"), 9, 1, 0, 0, 0, 0, 1);
    root->GraphicControl().PrintAnalysis(*Analyzed(QStringLiteral("Long")), book,
                                         TV_PRINT_ANALYSIS_STANDARD, false, c.reduction);
    EXPECT_EQ(book.PageCount(), c.pages) << c.reduction;
    // The "Name" heading is printed once a band, so its copies on the first page count the bands
    // there and give their tops.
    QList<float> headerTops;
    for (const clsPrintBookLine& line : Items())
      if (line.PrintObjectMode == clsPrintBookLine::kText &&
          line.TextExpression == QLatin1String("Name"))
        headerTops << line.Top;
    ASSERT_EQ(headerTops.size(), c.secondBandTop > 0 ? 2 : 1) << c.reduction;
    if (c.secondBandTop > 0) {
      EXPECT_NEAR(headerTops.at(1), c.secondBandTop, 0.01);
    }
  }
}

// Ranked results of one class, four runners.
class ResultPrintTest : public PrintLayoutTest {
 protected:
  // CalcRank has to run before the holder is printed, since the list follows the ranks and the
  // cut-off.
  std::unique_ptr<clsResultsHolder> Ranked(const QString& name) {
    auto holder = root->NewResultsHolder();
    holder->AddClass(QVariant(name));
    holder->CalcRank();
    return holder;
  }
};

TEST_F(ResultPrintTest, TheListDrawsTheBorderAfterTheLastQualifiedRunnerAndStacksClasses) {
  // The cut-off is set on the class before ranking, and the holder takes it over when the class is
  // added and ranked.
  Class(QStringLiteral("M21"), 2, 4).CutOffRank = 3;
  Class(QStringLiteral("W21"), 2, 2);
  auto first = Ranked(QStringLiteral("M21"));
  ASSERT_EQ(first->CutOffRank, 3);
  root->GraphicControl().PrintResult(*first, book);
  EXPECT_FLOAT_EQ(book.Width(), 141);
  // 7.5 mm lines: the header (2), three runners, the border (1.1), one runner, one free line.
  EXPECT_NEAR(book.PrintedAreaHeight(), (2 + 3 + 1.1 + 1 + 1) * 7.5, 1e-3);
  EXPECT_FLOAT_EQ(book.PrintedAreaWidth(), 184);
  // The second list must begin exactly where the first one ended, on the same page.
  const float secondTop = book.PrintedAreaHeight();
  root->GraphicControl().PrintResult(*Ranked(QStringLiteral("W21")), book);
  ASSERT_NE(TextItem(QStringLiteral("W21")), nullptr);
  EXPECT_FLOAT_EQ(TextItem(QStringLiteral("W21"))->Top, secondTop);

  book.Execute();
  const QStringList lines = TestSupport::PdfPageTexts(Pdf()).first().split(u'\n');
  // Gives the first line of the page holding the text, or -1; comparing these numbers compares the
  // order down the page.
  const auto lineOf = [&](const QString& text) {
    for (int i = 0; i < lines.size(); ++i)
      if (lines.at(i).contains(text)) return i;
    return -1;
  };
  // The face joins "fi" into one glyph: look for the plain word.
  const int border = lineOf(QStringLiteral("border ---------"));
  ASSERT_GE(border, 0) << lines.join(u'\n').toStdString();
  EXPECT_LT(lineOf(QStringLiteral("Runner3")), border);
  EXPECT_GT(lineOf(QStringLiteral("Runner4")), border);
  EXPECT_EQ(lines.filter(QStringLiteral("border ---------")).size(), 1);
}

TEST_F(ResultPrintTest, OptionalColumnsWidenTheListAndALineIntervalBelowOneCountsAsOne) {
  Class(QStringLiteral("M21"), 2, 1);
  struct Case {
    bool id, age;
    float width;
  };
  // The id column adds 17 mm to the plain 141 and the age column 5, so both together give 163.
  for (const Case& c : {Case{true, true, 163}, Case{true, false, 158}, Case{false, true, 146},
                        Case{false, false, 141}}) {
    book.Init(QStringLiteral("Wide"), 9, 1, 0, 0, 0, 0, 1);
    root->GraphicControl().PrintResult(*Ranked(QStringLiteral("M21")), book, 0.5f, false, c.id,
                                       c.age);
    EXPECT_FLOAT_EQ(book.Width(), c.width);
    // Header of two lines, one runner and one free line at 5 mm each make 20 mm. An interval of
    // 0.5 taken as it stands would give half of that.
    EXPECT_FLOAT_EQ(book.PrintedAreaHeight(), (2 + 1 + 1) * 5.0f);
  }
}

TEST_F(ResultPrintTest, AnErrorIsShownAndTheCallReturns) {
  Class(QStringLiteral("M21"), 2, 2);
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scoped(prompt);
  // The answer is queued before the call, as the message appears while PrintResult is still
  // running.
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  // Without Init the book refuses to record, and that error has to end as a message instead of
  // leaving PrintResult.
  clsPrintBook uninitialised;
  root->GraphicControl().PrintResult(*Ranked(QStringLiteral("M21")), uninitialised);
  EXPECT_EQ(prompt.MessageTexts(), QStringList({"An error happened while printing."}));
  EXPECT_EQ(uninitialised.PageCount(), 0);
}

}  // namespace
