#include <gtest/gtest.h>

#include "lapanalysis/analysis/AnalyzerTestSupport.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/analysis/clsResultsHolder.h"
#include "lapanalysis/common/TelvaneGeneratorLine.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/html/clsTextControl.h"
#include "platform/CodePage.h"
#include "platform/ScriptedPrompt.h"

namespace {

using namespace Telvane2;
using TelvaneTest::AddRunner;
using TelvaneTest::Hms;

// The texts count display columns in the code page of Japanese systems, where
// a wide character takes two.
class TextControlTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Platform::CodePage::SetSystemCodePage("CP932")); }
  void TearDown() override { Platform::CodePage::SetSystemCodePage(savedCodePage_); }

  std::shared_ptr<clsClassData> AddClass(const QString& name, int controls, int course = 0) {
    auto classData = root_->AddClass(name);
    classData->ControlCount = controls;
    classData->CourseNum = course;
    return classData;
  }
  // Ann and Bob with a minute, 59 seconds and 7 seconds among their laps; Cid gave up.
  void AddSmallClass() {
    auto m21 = AddClass(QStringLiteral("M21"), 2);
    m21->Length = 3200;
    m21->Climb = 45;
    AddRunner(*m21, QStringLiteral("Ann"), {60, 59, 7}, QStringLiteral("0:02:06"))
        ->StartTime.SetValue(Hms(10, 0, 0));
    AddRunner(*m21, QStringLiteral("Bob"), {65, 59, 7}, QStringLiteral("0:02:11"));
    AddRunner(*m21, QStringLiteral("Cid"), {80, 0, 0}, QStringLiteral("DNF"));
    for (int r = 1; r <= m21->LapCount(); ++r)
      m21->LapData(r)->ClubName = QStringLiteral("OK Nord");
  }
  std::unique_ptr<clsAnalyzer> Analyze(const QVariant& className) {
    auto analyzer = root_->NewAnalyzer();
    analyzer->AddClass(className);
    analyzer->Execute();
    return analyzer;
  }
  std::unique_ptr<clsResultsHolder> Rank(const QList<QVariant>& classNames) {
    auto results = root_->NewResultsHolder();
    for (const QVariant& name : classNames) results->AddClass(name);
    results->CalcRank();
    return results;
  }
  // The lines of one table of the mail text, from its title to the next title.
  static QStringList Table(const QString& mail, const QString& title) {
    const QStringList lines = mail.split(QStringLiteral("\r\n"));
    qsizetype end = lines.indexOf(title);
    if (end < 0) return {};
    const qsizetype first = end++;
    while (end < lines.size() && !lines.at(end).startsWith(QStringLiteral("■")) &&
           !lines.at(end).startsWith(basTelvaneCommon::kGeneratorLineWords))
      ++end;
    return lines.mid(first, end - first);
  }
  // The name line of every block of a table.
  static QStringList NameLines(const QStringList& table) {
    QStringList names;
    bool blockStart = true;
    for (qsizetype i = 1; i < table.size(); ++i) {
      if (table.at(i).isEmpty()) {
        blockStart = true;
      } else if (blockStart) {
        names << table.at(i);
        blockStart = false;
      }
    }
    return names;
  }

  TelvaneTest::LibraryFolder folder_;
  QByteArray savedCodePage_ = Platform::CodePage::SystemCodePage();
  std::shared_ptr<clsTelvane2> root_ = clsTelvane2::Create();
  clsTextControl& texts_ = root_->TextControl();
};

// A runner who gave up stands in the mail text and the result list but in
// neither CSV; a minute is written 100 and 59 seconds 59 in plane cells, 7
// seconds 07 in "Ave3"; a runner without a start time gets the browser's
// nine o'clock and the macro's no-data mark.
TEST_F(TextControlTest, TheFourOutputsOfASmallClass) {
  root_->EventData().EventName = QStringLiteral("Spring Cup");
  root_->EventData().Terrain = QStringLiteral("North Park");
  root_->EventData().EventDate.SetValue(46131);  // 2026/04/19
  AddSmallClass();
  auto analyzer = Analyze(QStringLiteral("M21"));

  EXPECT_EQ(texts_.OutputCsvTamsettMacro(*analyzer),
            QStringLiteral("クラス,氏名,所属,順位,記録,スタート時刻,→1,→2,→◎\r\n"
                           "M21,Ann,OK Nord,1,0:02:06,10:00:00,00:01:00,00:01:59,00:02:06\r\n"
                           "M21,Bob,OK Nord,2,0:02:11,－,00:01:05,00:02:04,00:02:11\r\n"));
  EXPECT_EQ(texts_.OutputCsvSplitsBrowser(*analyzer),
            QStringLiteral("M21,2\r\n"
                           "Ann,OK Nord,10:00:00,1:00,0:59,0:07\r\n"
                           "Bob,OK Nord,9:00:00,1:05,0:59,0:07\r\n"));
  const QString version = root_->Version(false);
  EXPECT_EQ(texts_.OutputTextMail(*analyzer),
            QStringLiteral("◎ M21 3.2km ↑45m\r\n"
                           "    - Spring Cup [North Park]  2026/04/19\r\n"
                           "\r\n"
                           "■ ラップタイム (mmmss)\r\n"
                           "\r\n"
                           "     Ann   Bob   Cid  Ave3\r\n"
                           " 1   100   105   120   108\r\n"
                           " 2    59    59    －    59\r\n"
                           " F     7     7    －    07\r\n"
                           "TT   206   211   DNF   214\r\n"
                           "\r\n"
                           "■積算タイム (mmmss)\r\n"
                           "\r\n"
                           "     Ann   Bob   Cid  Ave3\r\n"
                           " 1   100   105   120   108\r\n"
                           " 2   159   204    －   207\r\n"
                           " F   206   211    －   214\r\n"
                           "\r\n"
                           "■相対値 (%)\r\n"
                           "\r\n"
                           "     Ann   Bob   Cid\r\n"
                           " 1    88    95   117\r\n"
                           " 2   100   100    －\r\n"
                           " F   100   100    －\r\n"
                           "TT    94    98    －\r\n"
                           "\r\n"
                           "■巡航速度 (%)\r\n"
                           "     Ann   Bob   Cid\r\n"
                           "      88    95   117\r\n"
                           "\r\n"
                           "■ミス率 (%)\r\n"
                           "     Ann   Bob   Cid\r\n"
                           "     6.4   2.5    －\r\n"
                           "\r\n"
                           "■ミスタイム (mmmss)\r\n"
                           "     Ann   Bob   Cid\r\n"
                           " 1     0     0     0\r\n"
                           " 2     7     3    －\r\n"
                           " F     1     0    －\r\n"
                           "TT     8     3    －\r\n"
                           "\r\n") +
                basTelvaneCommon::GeneratorLine(version));
  EXPECT_EQ(texts_.OutputTextResult(*Rank({QStringLiteral("M21")})),
            QStringLiteral("* M21 3.2km ↑45m\r\n"
                           "     1  Ann              0:02:06  OK Nord\r\n"
                           "     2  Bob              0:02:11  OK Nord\r\n"
                           "        Cid                  DNF  OK Nord\r\n"
                           "\r\n"));
}

// Twelve columns make a block: "Ave3" counts towards them.
TEST_F(TextControlTest, TheLapTableIsPrintedInBlocksOfTwelveColumns) {
  struct Case {
    int runners;
    QList<int> blockColumns;
  };
  for (const Case& c : {Case{11, {12}}, Case{12, {12, 1}}, Case{0, {1}}}) {
    SCOPED_TRACE(c.runners);
    root_->Clear();
    auto w21 = AddClass(QStringLiteral("W21"), 1);
    for (int i = 1; i <= c.runners; ++i)
      AddRunner(*w21, QStringLiteral("R%1").arg(i), {60.0 + i, 30.0 + i},
                QStringLiteral("0:01:%1").arg(30 + 2 * i));
    const QString mail = texts_.OutputTextMail(*Analyze(QStringLiteral("W21")));
    const QStringList names = NameLines(Table(mail, QStringLiteral("■ ラップタイム (mmmss)")));
    ASSERT_EQ(names.size(), c.blockColumns.size());
    for (qsizetype b = 0; b < names.size(); ++b)
      EXPECT_EQ((names.at(b).size() - 2) / 6, c.blockColumns.at(b));
    EXPECT_TRUE(names.last().endsWith(QStringLiteral("  Ave3")));
    EXPECT_EQ(NameLines(Table(mail, QStringLiteral("■ミス率 (%)"))).size(), (c.runners + 11) / 12);
  }
}

// Without runners the time tables hold "Ave3" alone, with no averages, and
// the other tables their titles.
TEST_F(TextControlTest, AnAnalysisWithoutRunnersGivesTheAverageColumnAlone) {
  AddClass(QStringLiteral("W21"), 1);
  const QString mail = texts_.OutputTextMail(*Analyze(QStringLiteral("W21")));
  EXPECT_EQ(Table(mail, QStringLiteral("■ ラップタイム (mmmss)")),
            QStringList({"■ ラップタイム (mmmss)", "", "    Ave3", " 1    00", " F    00",
                         "TT    00", ""}));
  EXPECT_EQ(Table(mail, QStringLiteral("■積算タイム (mmmss)")),
            QStringList({"■積算タイム (mmmss)", "", "    Ave3", " 1     0", " F     0", ""}));
  EXPECT_EQ(Table(mail, QStringLiteral("■巡航速度 (%)")), QStringList({"■巡航速度 (%)"}));
}

// Eight Japanese characters take sixteen columns: the name cell keeps three.
TEST_F(TextControlTest, AWideNameIsCutToTheCellsSixColumns) {
  auto m21 = AddClass(QStringLiteral("M21"), 1);
  AddRunner(*m21, QStringLiteral("渡辺山田川口拓也"), {60, 30}, QStringLiteral("0:01:30"));
  AddRunner(*m21, QStringLiteral("林 望"), {70, 30}, QStringLiteral("0:01:40"));
  const QString mail = texts_.OutputTextMail(*Analyze(QStringLiteral("M21")));
  EXPECT_EQ(NameLines(Table(mail, QStringLiteral("■ ラップタイム (mmmss)"))),
            QStringList({QStringLiteral("  渡辺山 林 望  Ave3")}));
}

// A mixed data set shows each line's class; a single class shows the file's
// ranks when two records carry one, else the computed order; a runner who
// is not ranked (DNF) shows no place, whatever the file wrote.
TEST_F(TextControlTest, TheResultListShowsClassesOrTheFilesOwnRanks) {
  auto m21 = AddClass(QStringLiteral("M21"), 1, 3);
  auto w21 = AddClass(QStringLiteral("W21"), 1, 3);
  AddRunner(*m21, QStringLiteral("Ann"), {60, 30}, QStringLiteral("0:01:30"), QStringLiteral("7"));
  AddRunner(*m21, QStringLiteral("Bob"), {70, 30}, QStringLiteral("0:01:40"));
  AddRunner(*w21, QStringLiteral("Eva"), {50, 30}, QStringLiteral("0:01:20"), QStringLiteral("4"));
  AddRunner(*w21, QStringLiteral("Fay"), {80, 30}, QStringLiteral("DNF"), QStringLiteral("5"));

  auto course = root_->NewResultsHolder();
  course->AddCourse(3);
  course->CalcRank();
  EXPECT_EQ(texts_.OutputTextResult(*course),
            QStringLiteral("* M21/W21 \r\n"
                           "     1 (W21     )    Eva              0:01:20  \r\n"
                           "     2 (M21     )    Ann              0:01:30  \r\n"
                           "     3 (M21     )    Bob              0:01:40  \r\n"
                           "       (W21     )    Fay                  DNF  \r\n"
                           "\r\n"));
  EXPECT_EQ(texts_.OutputTextResult(*Rank({QStringLiteral("W21")})),
            QStringLiteral("* W21 \r\n"
                           "     4  Eva              0:01:20  \r\n"
                           "        Fay                  DNF  \r\n"
                           "\r\n"));
  EXPECT_EQ(texts_.OutputTextResult(*Rank({QStringLiteral("M21")})),
            QStringLiteral("* M21 \r\n"
                           "     1  Ann              0:01:30  \r\n"
                           "     2  Bob              0:01:40  \r\n"
                           "\r\n"));
}

// The mail text ends in the generator line, which the text lap reader knows
// for an output of this library.
TEST_F(TextControlTest, TheMailTextReadBackAsATableIsRefused) {
  AddSmallClass();
  const QString mail = texts_.OutputTextMail(*Analyze(QStringLiteral("M21")));
  const QString lastLine = mail.chopped(2).section(QStringLiteral("\r\n"), -1);
  EXPECT_TRUE(lastLine.startsWith(basTelvaneCommon::kGeneratorLineWords));

  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt(prompt);
  // As the mail text stands, and as it stands without its last line break,
  // where nothing is asked.
  EXPECT_FALSE(root_->FileControl().LoadLapFile(QStringLiteral("mail.txt"), TV_FILETYPE_TELVANE1,
                                                TV_LOADMODE_NORMAL, mail));
  const qsizetype asked = prompt.Records().size();
  EXPECT_FALSE(root_->FileControl().LoadLapFile(QStringLiteral("mail.txt"), TV_FILETYPE_TELVANE1,
                                                TV_LOADMODE_NORMAL, mail.chopped(2)));
  EXPECT_EQ(prompt.Records().size(), asked);
  EXPECT_EQ(root_->ClassCount(), 0);
}

}  // namespace
