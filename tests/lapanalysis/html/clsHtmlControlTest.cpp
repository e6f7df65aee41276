/*
 * Checks the HTML that clsHtmlControl makes by searching the returned strings for exact fragments,
 * so attribute order, blanks and line ends count. The fixture builds classes and runners in a
 * fresh library root, and ranks or analyses them before a page is made. Result pages come from a
 * clsResultsHolder; analysis, leg data and chart pages come from a clsAnalyzer. Two small suites
 * at the end check the charset name and the text escaping without the fixture.
 */
#include <gtest/gtest.h>

#include "lapanalysis/analysis/AnalyzerTestSupport.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/analysis/clsResultsHolder.h"
#include "lapanalysis/html/clsHtmlControl.h"

namespace {

using namespace Telvane2;
using TelvaneTest::AddRunner;
using TelvaneTest::kSkipLap;

const QString kCrLf = QStringLiteral("\r\n");

// GoogleTest builds a new fixture for each test, so classes added in one test are not seen by
// another. Members are constructed in the order written: the library folder is there before Create
// runs, and it goes away after the root.
class HtmlPageTest : public ::testing::Test {
 protected:
  TelvaneTest::LibraryFolder folder_;
  std::shared_ptr<clsTelvane2> root_ = clsTelvane2::Create();
  clsHtmlControl html_;

  // A runner of a class with n controls has n + 1 legs, the last one leading to the finish; the
  // default of 2 therefore goes with three lap times. The returned reference outlives the local
  // pointer and relies on root_ keeping the class.
  clsClassData& Class(const QString& name, int controls = 2) {
    auto classData = root_->AddClass(name);
    classData->ControlCount = controls;
    return *classData;
  }
  // Ranks are calculated once, after the last class is in, so that they cover the whole set. Tests
  // change settings such as CutOffRank on the holder afterwards.
  std::unique_ptr<clsResultsHolder> Results(const QStringList& classes) {
    auto holder = root_->NewResultsHolder();
    for (const QString& name : classes) holder->AddClass(QVariant(name));
    holder->CalcRank();
    return holder;
  }
  // The steps build on one another: the class is added, then Execute runs, then ExtraAnalyze.
  // Runners must be in the class before this is called.
  std::unique_ptr<clsAnalyzer> Analysis(const QString& name) {
    auto analyzer = root_->NewAnalyzer();
    analyzer->AddClass(QVariant(name));
    analyzer->Execute();
    analyzer->ExtraAnalyze();
    return analyzer;
  }
  // N runners of one class, each a second slower on every leg.
  clsClassData& Runners(const QString& name, int count) {
    // Runner i takes 60 + i seconds on three legs, 180 + 3i in all: runner 1 gets 3:03 and runner
    // 11 gets 3:33. The minute is fixed at 3, so the result text is a proper time only up to 19
    // runners (3:57).
    clsClassData& cls = Class(name);
    for (int i = 1; i <= count; ++i)
      AddRunner(cls, QStringLiteral("R%1 Runner").arg(i), {60.0 + i, 60.0 + i, 60.0 + i},
                QStringLiteral("3:%1").arg(3 * i, 2, 10, QLatin1Char('0')));
    return cls;
  }
};

TEST_F(HtmlPageTest, HeadAndTitleRow) {
  // With the style switched off and no style sheet named, the head holds nothing but the two meta
  // lines.
  const QString bare = clsHtmlControl::CreateHtmlHead(false, QString(), QString(), QString(), QStringLiteral("x-sjis"));
  EXPECT_EQ(bare, QStringLiteral("<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=x-sjis\">\r\n"
                                 "<meta name=\"generator\" content=\"Telvane Ver.") +
                      root_->Version(false) + QStringLiteral("\">\r\n</head>"));
  const QString styled = clsHtmlControl::CreateHtmlHead(true, QStringLiteral("font-size: 9pt;"), QStringLiteral(".a {}"),
                                                        QStringLiteral("site.css"), QStringLiteral("windows-1252"));
  // The caller's cell style comes first and the fixed border rules are joined on directly, so the
  // passed text has to end in its own semicolon.
  EXPECT_TRUE(styled.contains(QStringLiteral("td { font-size: 9pt;border-width: 1px 1px 0px 0px ; border-color: black }\r\n.a {}\r\n-->")));
  EXPECT_TRUE(styled.contains(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"site.css\">\r\n</head>")));

  // The colour number is read as red, green, blue from the high byte down: 16768409 is hexadecimal
  // FFDD99. The extra attributes bring a leading blank of their own, hence the two blanks before
  // class.
  EXPECT_EQ(clsHtmlControl::CreateTitleRow(QStringLiteral("T"), 5, 16768409, QString(), QStringLiteral(" class=\"lh\"")),
            QStringLiteral("<tr bgcolor=\"#FFDD99\"><td colspan=\"5\"  class=\"lh\">T</td></tr>"));
  // 16777215 is FFFFFF, white, for which the bgcolor attribute is left out.
  EXPECT_EQ(clsHtmlControl::CreateTitleRow(QStringLiteral("T"), 2, 16777215, QStringLiteral(" id=\"x\""), QString()),
            QStringLiteral("<tr  id=\"x\"><td colspan=\"2\">T</td></tr>"));
  // An empty title still gives a complete row with one empty cell.
  EXPECT_EQ(clsHtmlControl::CreateTitleRow(QString(), 1, 3158176, QString(), QString()),
            QStringLiteral("<tr bgcolor=\"#3030A0\"><td colspan=\"1\"></td></tr>"));
}

TEST_F(HtmlPageTest, ResultPage) {
  Class(QStringLiteral("Empty"));
  {
    auto holder = Results({QStringLiteral("Empty")});
    const QString page = html_.OutputResult(*holder, QStringLiteral("<p>top</p>"), QString(), QStringLiteral("x-sjis"));
    EXPECT_TRUE(page.startsWith(QStringLiteral("<html>\r\n<head>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<body>\r\n<p>top</p>\r\n<table")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</font></td></tr>\r\n</table></body></html>")));
    // A class without runners gives the title and the closing rows but no runner row.
    EXPECT_FALSE(page.contains(QStringLiteral("r-odd")));
  }
  clsClassData& w21 = Class(QStringLiteral("W21 <A&B>"));
  w21.Length = 4500;
  w21.Climb = 120;
  // Ranks 1 to 4 are given as text and the fifth runner gets none. The second name carries quotes,
  // angle brackets and a letter outside ASCII.
  for (int i = 1; i <= 5; ++i)
    AddRunner(w21, i == 2 ? QStringLiteral("Zoë \"Z\" <b>") : QStringLiteral("R%1").arg(i), {60, 60, 60},
              QStringLiteral("3:0%1").arg(i), i == 5 ? QString() : QString::number(i));
  w21.LapData(1)->ClubName = QStringLiteral("OK & Co");
  auto holder = Results({QStringLiteral("W21 <A&B>")});
  // Set after the ranks are calculated; OutputResult reads it when it draws the border row.
  holder->CutOffRank = 3;
  const QString page = html_.OutputResult(*holder, QString(), QString(), QStringLiteral("windows-1252"));
  // The length of 4500 is shown as 4.5km, and U+2191 is the upward arrow ahead of the climb. The
  // class name is escaped, so its brackets do not become a tag.
  EXPECT_TRUE(page.contains(QStringLiteral("&nbsp;W21 &lt;A&amp;B&gt;</b></font><font color=\"#ffffff\"> - 4.5km \u2191120m</font>")));
  // The border row appears once, after rank 3 and before rank 4, as the next two checks show by
  // position.
  EXPECT_EQ(page.count(QStringLiteral("class=\"r-border\"")), 1);
  EXPECT_LT(page.indexOf(QStringLiteral(">3</td>")), page.indexOf(QStringLiteral("r-border")));
  EXPECT_GT(page.indexOf(QStringLiteral(">4</td>")), page.indexOf(QStringLiteral("r-border")));
  // Only the markup characters are replaced; the ë stays as it is.
  EXPECT_TRUE(page.contains(QStringLiteral("<td width=\"140\" class=\"r-rank2\">Zo\u00EB &quot;Z&quot; &lt;b&gt;</td>")));
  EXPECT_TRUE(page.contains(QStringLiteral("<td width=\"180\" class=\"r-rank1\">OK &amp; Co</td>")));
  // The runner without a rank: bare class, blank cells.
  EXPECT_TRUE(page.contains(QStringLiteral("<td align=\"right\" width=\"30\" class=\"r-rank\">&nbsp;</td>"
                                           "<td align=\"center\" width=\"40\" class=\"r-rank\">&nbsp;</td>")));
  EXPECT_TRUE(page.contains(QStringLiteral("<tr bgcolor=\"#eeeeee\" width=\"500\" class=\"r-even\">\r\n")));

  // Length and climb: nothing without a length, the climb only with one.
  struct Case {
    int length, climb;
    const char* part;
  };
  // A climb of 150 without a length shows neither value. A length of 2000 without a climb shows
  // 2km, with no decimals and no arrow.
  for (const Case& c : {Case{0, 150, ""}, Case{2000, 0, " - 2km</font>"}}) {
    w21.Length = c.length;
    w21.Climb = c.climb;
    auto again = Results({QStringLiteral("W21 <A&B>")});
    const QString text = html_.OutputResult(*again, QString(), QString(), QString());
    // An empty expected part means that the dash which introduces the length must be missing as
    // well.
    EXPECT_EQ(text.contains(QStringLiteral(" - ")), *c.part != 0);
    if (*c.part) {
      EXPECT_TRUE(text.contains(QLatin1String(c.part)));
    }
    EXPECT_FALSE(text.contains(QStringLiteral("\u2191")));
  }
}

TEST_F(HtmlPageTest, MixedResultListShowsClassesAndTheSetRank) {
  // Both runners are first in their own class. Over the set, Dora's 3:00 beats Hans's 3:10, so
  // Hans is styled as second in spite of his rank 1.
  AddRunner(Class(QStringLiteral("H21")), QStringLiteral("Hans"), {60, 60, 60}, QStringLiteral("3:10"), QStringLiteral("1"));
  AddRunner(Class(QStringLiteral("D21")), QStringLiteral("Dora"), {60, 60, 60}, QStringLiteral("3:00"), QStringLiteral("1"));
  auto holder = Results({QStringLiteral("H21"), QStringLiteral("D21")});
  // Two classes in one holder make the set mixed, which brings the class column and narrows the
  // name column from 140 to 100.
  ASSERT_TRUE(holder->DataSetIsMix);
  const QString page = html_.OutputResult(*holder, QString(), QString(), QString());
  EXPECT_TRUE(page.contains(QStringLiteral("<td align=\"center\" width=\"80\" class=\"r-rank2\">(H21)</td>")));
  EXPECT_TRUE(page.contains(QStringLiteral("<td width=\"100\" class=\"r-rank1\">Dora</td>")));
}

TEST_F(HtmlPageTest, AnalysisColumnsFollowTheRunnerCount) {
  struct Case {
    int runners, columns;
  };
  // Each runner takes two columns, and each started block of ten adds one: 1 runner gives 2 + 1 =
  // 3, 10 give 20 + 1 = 21, 11 give 22 + 2 = 24.
  for (const Case& c : {Case{1, 3}, Case{10, 21}, Case{11, 24}}) {
    // The cases share one root, so each gets a class name of its own.
    const QString name = QStringLiteral("C%1").arg(c.runners);
    Runners(name, c.runners);
    auto analyzer = Analysis(name);
    const QString page = html_.OutputAnalysis(*analyzer, QString(), QStringLiteral("x-sjis"));
    EXPECT_TRUE(page.contains(QStringLiteral("<td colspan=\"%1\"  class=\"lap-title\">").arg(c.columns))) << c.runners;
    // The integer division rounds up to whole blocks of ten: 1 and 10 runners make one block and
    // four such cells, 11 make two blocks and eight.
    EXPECT_EQ(page.count(QStringLiteral("class=\"nl\"")), 4 * ((c.runners + 9) / 10)) << c.runners;
    EXPECT_TRUE(page.endsWith(QStringLiteral("</a>\r\n</body></html>")));
  }
}

TEST_F(HtmlPageTest, AnalysisRanksCombinedLapsAndNames) {
  clsClassData& cls = Class(QStringLiteral("M35"), 4);
  // The words have ten, ten and five letters, so the breaks fall on the blanks, and the blanks do
  // not show up in the page.
  AddRunner(cls, QStringLiteral("Abcdefghij Klmnopqrst Uvwxy"), {50, 60, 70, 80, 90}, QStringLiteral("5:50"));
  AddRunner(cls, QStringLiteral("Second"), {51, 61, 71, 81, 91}, QStringLiteral("5:55"));
  AddRunner(cls, QStringLiteral("Third"), {52, 62, 72, 82, 92}, QStringLiteral("6:00"));
  // The two skipped legs have no time of their own; the 250 seconds on the fifth leg stand for
  // legs 3 to 5 together and are printed as 4:10 without a rank.
  AddRunner(cls, QStringLiteral("Skipper"), {53, 63, kSkipLap, kSkipLap, 250}, QStringLiteral("7:00"));
  AddRunner(cls, QStringLiteral("Tenletters"), {54, 64, 74, 84, 94}, QStringLiteral("6:10"));
  // On the first leg these three take 56, 57 and 58 seconds, behind 50 to 54, which makes 0:57 the
  // seventh time. It has neither a background colour nor a numbered class.
  for (int i = 6; i <= 8; ++i)
    AddRunner(cls, QStringLiteral("R%1").arg(i), {50.0 + i, 60.0 + i, 70.0 + i, 80.0 + i, 90.0 + i},
              QStringLiteral("6:%1").arg(10 + i));
  auto analyzer = Analysis(QStringLiteral("M35"));
  const QString page = html_.OutputAnalysis(*analyzer, QString(), QStringLiteral("x-sjis"));
  // Lap ranks 1, 2 and 7 on the first leg.
  EXPECT_TRUE(page.contains(QStringLiteral("<td bgcolor=\"#ffccdc\" class=\"lt1\">0:50</td><td bgcolor=\"#ffccdc\" class=\"lr1\">1</td>")));
  EXPECT_TRUE(page.contains(QStringLiteral("<td bgcolor=\"#ffdde8\" class=\"lt2\">0:51</td><td bgcolor=\"#ffdde8\" class=\"lr2\">2</td>")));
  EXPECT_TRUE(page.contains(QStringLiteral("<td class=\"lt\">0:57</td><td class=\"lr\">7</td>")));
  // Legs 3 to 5 of the skipper form one lap of three rows.
  EXPECT_TRUE(page.contains(QStringLiteral("<td rowspan=\"3\" class=\"lt\">4:10</td><td rowspan=\"3\" class=\"lr\">-</td>")));
  // The two further values of a leg span the same three rows. Only one runner has a combined lap,
  // so each occurs once.
  EXPECT_EQ(page.count(QStringLiteral("rowspan=\"3\" class=\"rv\"")), 1);
  EXPECT_EQ(page.count(QStringLiteral("rowspan=\"3\" class=\"mv\"")), 1);
  // Names broken every ten characters; exactly ten stays whole.
  EXPECT_TRUE(page.contains(QStringLiteral("<td colspan=\"2\" class=\"nv\">Abcdefghij<br>Klmnopqrst<br>Uvwxy</td>")));
  EXPECT_TRUE(page.contains(QStringLiteral("<td colspan=\"2\" class=\"nv\">Tenletters</td>")));
  EXPECT_TRUE(page.contains(QStringLiteral("<td colspan=\"2\" class=\"zv\">&nbsp;</td>")));
}

TEST_F(HtmlPageTest, EmptyAnalysisSaysSoInJapanese) {
  auto analyzer = root_->NewAnalyzer();
  // Nothing is loaded yet, so the page has two sentences: no file has been read, and the analysis
  // is not possible.
  const QString nothingLoaded = html_.OutputAnalysis(*analyzer, QString(), QString());
  EXPECT_TRUE(nothingLoaded.contains(QStringLiteral("<body>\r\n\u30D5\u30A1\u30A4\u30EB\u304C\u8AAD\u307F\u8FBC\u307E"
                                                    "\u308C\u3066\u307E\u305B\u3093\u3002<br>\r\n\u89E3\u6790\u3067"
                                                    "\u304D\u307E\u305B\u3093\u3002<br>\r\n<br>")));
  // The class goes into the root only; the analyzer stays empty. That alone removes the first
  // sentence, so the message depends on what the root has loaded.
  Class(QStringLiteral("Loaded"));
  for (const QString& page : {html_.OutputAnalysis(*analyzer, QString(), QString()),
                              html_.OutputLegData(*analyzer, QString(), QString()),
                              html_.OutputChart(*analyzer, QStringLiteral("c_?.png"), QStringLiteral("0"))}) {
    // The remaining sentence follows the body tag directly, which shows that the one about the
    // file is gone.
    EXPECT_TRUE(page.contains(QStringLiteral("<body>\r\n\u89E3\u6790\u3067\u304D\u307E\u305B\u3093\u3002<br>\r\n")));
    EXPECT_FALSE(page.contains(QStringLiteral("<table")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</body></html>")));
  }
}

TEST_F(HtmlPageTest, LegDataPage) {
  clsClassData& cls = Class(QStringLiteral("M21"), 2);
  AddRunner(cls, QStringLiteral("Anna Winner"), {70, 60, 50}, QStringLiteral("3:00"));
  // Bo and Cia share 65 seconds on leg 1 but finish second and third, which makes the order within
  // a tie visible.
  AddRunner(cls, QStringLiteral("Bo Tie"), {65, 62, 60}, QStringLiteral("3:07"));
  AddRunner(cls, QStringLiteral("Cia Tie"), {65, 70, 60}, QStringLiteral("3:15"));
  AddRunner(cls, QStringLiteral("Nosurname"), {60, 90, 80}, QStringLiteral("3:50"));
  AddRunner(cls, QStringLiteral("Eva <Q&A>"), {90, 95, 70}, QStringLiteral("4:15"));
  auto analyzer = Analysis(QStringLiteral("M21"));
  const QString page = html_.OutputLegData(*analyzer, QString(), QStringLiteral("x-sjis"));
  // The x-sjis passed in is not used here; it is taken over only in Japanese mode, which
  // JapaneseSiteTest.cpp covers.
  EXPECT_TRUE(page.contains(QStringLiteral("charset=iso-8859-1")));
  EXPECT_TRUE(page.contains(QStringLiteral("td { font-size: 9pt;border-width")));
  EXPECT_TRUE(page.contains(QStringLiteral("<td bgcolor=\"#ccccff\" nowrap>F</td>")));
  EXPECT_TRUE(page.contains(QStringLiteral("<tr align=\"right\" nowrap><td bgcolor=\"#ccccff\" nowrap>1</td>")));
  EXPECT_TRUE(page.contains(QStringLiteral("<td nowrap>length</td>")));
  // Takes what follows the cell numbered 1, up to the end of that line: the rest of the row for
  // leg 1.
  const QString leg1 = page.section(QStringLiteral("nowrap>1</td>"), 1).section(kCrLf, 0, 0);
  // Leg 1: Nosurname (no family name: time only) first, then the tie of Bo
  // and Cia on 1:05, the later one in the result order first; the winner 4th, in red.
  const QStringList cells = leg1.split(QStringLiteral("</td>"));
  // Splitting at the closing tags leaves three pieces ahead of the ranking, so places 1 to 6 are
  // cells 3 to 8. With five runners, cell 8 is the blank sixth place.
  ASSERT_GE(cells.size(), 9);
  EXPECT_TRUE(cells.at(3).endsWith(QStringLiteral("<td>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;1:00")))
      << cells.at(3).toStdString();
  EXPECT_TRUE(cells.at(4).contains(QStringLiteral("#008000\">Tie&nbsp;")));  // Cia, third overall
  EXPECT_TRUE(cells.at(5).contains(QStringLiteral("#000080\">Tie&nbsp;")));  // Bo, second overall
  // The font colour follows the overall place, not the place on the leg: red for first, blue for
  // second, green for third. The winner also has a tinted cell.
  EXPECT_TRUE(cells.at(6).startsWith(QStringLiteral("<td bgcolor=\"#ffdddd\"><font color=\"#800000\">Winner")));
  EXPECT_TRUE(cells.at(7).contains(QStringLiteral("&lt;Q&amp;A&gt;")));
  EXPECT_EQ(cells.at(8), QStringLiteral("<td>&nbsp;"));
  // Sum row: five runners, the sixth place empty.
  const QString sum = page.section(QStringLiteral("nowrap>sum</td>"), 1).section(kCrLf, 0, 0);
  // The first cell of the sum row is the total of the legs' shares of the length.
  EXPECT_TRUE(sum.startsWith(QStringLiteral("<td nowrap>100.0%</td><td nowrap>")));
  EXPECT_TRUE(sum.endsWith(QStringLiteral("<td>&nbsp;</td>")));
  // The winner's family name, then the result fitted to seven columns.
  const QString winnerResult = analyzer->Item(1)->Result();
  EXPECT_TRUE(sum.contains(QStringLiteral("<td bgcolor=\"#ffdddd\" nowrap><font color=\"#800000\">Winner&nbsp;&nbsp;") +
                           QString(7 - winnerResult.size(), QLatin1Char(' ')).replace(QLatin1Char(' '), QStringLiteral("&nbsp;")) +
                           winnerResult + QStringLiteral("</font></td>")))
      << sum.toStdString();
}

TEST_F(HtmlPageTest, ChartPageSections) {
  clsClassData& cls = Class(QStringLiteral("M21"), 2);
  AddRunner(cls, QStringLiteral("A"), {70, 60, 50}, QStringLiteral("3:00"));
  auto analyzer = Analysis(QStringLiteral("M21"));
  struct Case {
    const char* option;
    const char* name;
    QStringList images;
  };
  // The option lists chart numbers, and each accepted one replaces the question mark in the file
  // name. 7, 9 and -1 give no image, 5x counts as 5, and a repeated number gives its image twice.
  // A name without a question mark is used unchanged, and an ampersand in it is escaped.
  const Case cases[] = {
      {"0,2,7", "chart_x_?.png", {"chart_x_0.png", "chart_x_2.png"}},
      {"1", "c_?.png", {}},  // nobody has a start time
      {"", "c_?.png", {}},
      {"3,3", "same.png", {"same.png", "same.png"}},
      {"5x,9,-1,6", "a&b_?.png", {"a&amp;b_5.png", "a&amp;b_6.png"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    const QString page = html_.OutputChart(*analyzer, QLatin1String(c.name), QLatin1String(c.option));
    QStringList images;
    // The piece before the first image tag is dropped; each later piece starts with a file name
    // that ends at the next quote.
    for (const QString& part : page.split(QStringLiteral("<img src=\"")).mid(1)) images << part.section(QLatin1Char('"'), 0, 0);
    EXPECT_EQ(images, c.images);
    // A chart that is left out leaves no heading behind either.
    EXPECT_EQ(page.count(QStringLiteral("<h3>")), c.images.size());
    EXPECT_TRUE(page.contains(QStringLiteral("charset=windows-1252")));
  }
  // The heading for chart 0 is a double circle followed by the Japanese word for standard.
  EXPECT_TRUE(html_.OutputChart(*analyzer, QStringLiteral("x_?.png"), QStringLiteral("0"))
                  .contains(QStringLiteral("<h3>\u25CE \u6A19\u6E96</h3><img src=\"x_0.png\"><br><hr>")));
}

}  // namespace

#include "lapanalysis/html/basHtmlText.h"
#include "platform/CodePage.h"

namespace {

// The pages declare the code page their bytes are written in.
TEST(HtmlCharsetTest, FollowsTheSystemCodePage) {
  // The code page is shared by the whole process, so it is saved here and set again after the loop
  // for the tests that follow.
  const QByteArray saved = Platform::CodePage::SystemCodePage();
  struct Case {
    const char* page;
    const char* charset;
  };
  // CP932 has the special name x-sjis, while the other two are windows- followed by their number.
  for (const Case& c : {Case{"CP932", "x-sjis"}, Case{"CP1252", "windows-1252"}, Case{"CP1250", "windows-1250"}}) {
    ASSERT_TRUE(Platform::CodePage::SetSystemCodePage(c.page));
    EXPECT_EQ(Telvane2::basHtmlText::AnsiCharsetName(), QLatin1String(c.charset));
  }
  Platform::CodePage::SetSystemCodePage(saved);
}

TEST(HtmlTextTest, EscapesBeforeBlanksBecomeNbsp) {
  namespace ht = Telvane2::basHtmlText;
  // The ampersand must be replaced before the others, or the one in &lt; would be escaped again.
  // An entity already in the text is treated as plain text, so &amp; turns into &amp;amp;.
  EXPECT_EQ(ht::Escape(QStringLiteral("a&b <c> \"d\" &amp;")),
            QStringLiteral("a&amp;b &lt;c&gt; &quot;d&quot; &amp;amp;"));
  // Blanks are replaced last; done first, the ampersand of &nbsp; would itself be escaped and the
  // entity would be shown as text.
  EXPECT_EQ(ht::EscapeWithBlanks(QStringLiteral("A & B")), QStringLiteral("A&nbsp;&amp;&nbsp;B"));
  // A missing text gives a blank that fills the cell, as in the result row of the runner without a
  // rank.
  EXPECT_EQ(ht::EscapeOrBlank(QString()), QStringLiteral("&nbsp;"));
}

}  // namespace
