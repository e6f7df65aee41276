/*
 * Runs the exporter on a small lap file in a temporary folder and checks the exit status, the
 * messages shown and the files written. The fixture lays out a program folder with style sheets,
 * the lap file and an output folder; most tests add a definition and go through Main, others call
 * SplitCommandLine, OutputPath or ExportDataSets directly. Messages go to a scripted prompt, where
 * they can be counted and read. The expected values rest on four data sets: the classes A, B and C
 * and the course shared by A and B.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <functional>

#include "ExportTestSupport.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/analysis/clsResultsHolder.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "lapprograms/export/basTelvaneExport.h"
#include "lapprograms/export/clsDefinition.h"
#include "platform/CodePage.h"
#include "platform/RuntimeError.h"
#include "platform/ScriptedPrompt.h"

namespace TelvaneExport {
namespace {

using namespace TelvaneExportTest;
namespace exporter = basTelvaneExport;

// A sheet that makes a small XML document of the data set, and one that
// makes a line of text of it.
const QByteArray kPageSheet = kXmlHeader +
    R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="UTF-8"/>
  <xsl:template match="/each-analyzed-data">
    <page set="{@data-set-name}" runners="{count(runner)}"/>
  </xsl:template>
</xsl:stylesheet>)";
// The template stays on one line because XSLT copies line breaks and indents that stand next to
// other text into the result. For class A it gives "Grüße A: Ann;Amy;Ada;". The letters ü and ß
// have different bytes in UTF-8 and in a Western code page, so a wrong encoding shows up in the
// comparison.
const QByteArray kListSheet = kXmlHeader +
    R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="text" encoding="UTF-8"/>
  <xsl:template match="/each-analyzed-data">Grüße <xsl:value-of select="@data-set-name"/>: <xsl:for-each select="runner"><xsl:value-of select="@runner-name"/>;</xsl:for-each></xsl:template>
</xsl:stylesheet>)";

// A line the Western code pages cannot hold.
const QByteArray kJapaneseSheet = kXmlHeader +
    R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="text" encoding="UTF-8"/>
  <xsl:template match="/each-analyzed-data">高橋 舞 <xsl:value-of select="@data-set-name"/></xsl:template>
</xsl:stylesheet>)";

// A program folder with the definition and its style sheets, the lap file
// and an output folder; prompts are scripted.
class ExportDriverTest : public ::testing::Test {
 protected:
  // The folders come first because the files are written into them. A failed ASSERT here keeps the
  // test body from running. No definition is written, as each test brings its own.
  void SetUp() override {
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("program")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("out")));
    ASSERT_TRUE(WriteBytes(Program(QStringLiteral("page.xsl")), kPageSheet));
    ASSERT_TRUE(WriteBytes(Program(QStringLiteral("list.xsl")), kListSheet));
    ASSERT_TRUE(WriteBytes(Program(QStringLiteral("japanese.xsl")), kJapaneseSheet));
    ASSERT_TRUE(WriteBytes(LapFile(), kLapFile));
  }
  // An empty name gives the program folder with a slash at its end, which is the form handed to
  // Main.
  QString Program(const QString& name) const { return root.filePath(QStringLiteral("program/") + name); }
  // The blank in the name makes every run that uses this file carry a path with a space through
  // the command line.
  QString LapFile() const { return root.filePath(QStringLiteral("my laps.lxm")); }
  // Without a name this is the folder itself with no slash at its end.
  QString Out(const QString& name = QString()) const {
    return root.filePath(QStringLiteral("out")) + (name.isEmpty() ? QString() : QLatin1Char('/') + name);
  }
  // Names the definition without a folder, because Main looks for it below the program folder. The
  // write is checked with EXPECT since ASSERT cannot be used in a function that returns a value.
  int Run(const QByteArray& definition, const QString& outputFolder) {
    EXPECT_TRUE(WriteBytes(Program(QStringLiteral("definition.xml")), definition));
    return exporter::Main({LapFile(), QStringLiteral("definition.xml"), outputFolder}, Program({}));
  }

  TelvaneTest::LibraryFolder library;
  QTemporaryDir root;
  Platform::ScriptedPrompt prompt;
  // Declared after prompt because it is initialised with it; members are destroyed in reverse
  // order, so the scope ends while the prompt still exists.
  Platform::ScopedPrompt scope{prompt};
};

// Arguments joined into one line and split again must come back as they were, including one with a
// blank inside and an empty one. Blanks at the ends of an argument are lost: " laps.lxm " returns
// as "laps.lxm".
TEST(ExportCommandLineTest, WordsAreSplitAsOneLine) {
  struct Case {
    QStringList arguments;
    QStringList words;
  };
  const QList<Case> cases = {
      {{"laps.lxm", "definition.xml", "out"}, {"laps.lxm", "definition.xml", "out"}},
      {{"my laps.lxm", "definition.xml", "out folder"}, {"my laps.lxm", "definition.xml", "out folder"}},
      {{"laps.lxm", "", "definition.xml", "out"}, {"laps.lxm", "", "definition.xml", "out"}},
      {{" laps.lxm ", "definition.xml"}, {"laps.lxm", "definition.xml"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(exporter::SplitCommandLine(exporter::JoinArguments(c.arguments)), c.words) << c.arguments.join('|').toStdString();
  // Here the line is given as typed: the second of two blanks in a row opens an empty word, so
  // three names make four words. Quotation marks keep a path with blanks together and are removed.
  EXPECT_EQ(exporter::SplitCommandLine(QStringLiteral("laps.lxm definition.xml  out")),
            QStringList({"laps.lxm", "definition.xml", "", "out"}));
  EXPECT_EQ(exporter::SplitCommandLine(QStringLiteral("\"my laps.lxm\" definition.xml out")).first(),
            "my laps.lxm");
}

// The three lists hold two, four and four words. In the second one the empty argument counts as a
// word, although only three carry text.
TEST_F(ExportDriverTest, WrongWordCountsEndSilently) {
  const QByteArray definition = Definition(AnalyzedOutput("%class%.xml"));
  // The definition is valid and in place, so the number of words is the only thing wrong with
  // these calls.
  ASSERT_TRUE(WriteBytes(Program(QStringLiteral("definition.xml")), definition));
  for (const QStringList& arguments :
       {QStringList{LapFile(), QStringLiteral("definition.xml")},
        QStringList{LapFile(), QString(), QStringLiteral("definition.xml"), Out()},
        QStringList{LapFile(), QStringLiteral("definition.xml"), Out(), QStringLiteral("more")}}) {
    // Nothing is shown to the user, so the status is the one sign of failure.
    EXPECT_NE(exporter::Main(arguments, Program({})), 0);
  }
  EXPECT_TRUE(prompt.Records().isEmpty());
  EXPECT_TRUE(FilesIn(Out()).isEmpty());
}

TEST_F(ExportDriverTest, ALapFileOrDefinitionThatDoesNotOpenIsNamedAsTyped) {
  const QByteArray definition = Definition(AnalyzedOutput("%class%.xml"));
  ASSERT_TRUE(WriteBytes(Program(QStringLiteral("definition.xml")), definition));
  // Well-formed XML with another root element, so this row is refused for its content and not for
  // its syntax.
  ASSERT_TRUE(WriteBytes(Program(QStringLiteral("other-root.xml")), kXmlHeader + "<telvane/>"));
  // An absolute definition path still gets the program's folder in front.
  const QString absolute = root.filePath(QStringLiteral("absolute.xml"));
  // The file exists and holds a valid definition, so a refusal can only come from the path that
  // was built for it.
  ASSERT_TRUE(WriteBytes(absolute, definition));
  struct Case {
    QString lapFile;
    QString definition;
    QString message;
  };
  // A lap file that does not load is named with the library's reason under it.
  Telvane2::basTelvaneCommon::LoadCommonSettings();
  // The reason is fetched from the library's resources instead of being spelled out, so a reworded
  // resource does not break the test.
  const QString missing = root.filePath(QStringLiteral("missing.lxm"));
  const QList<Case> cases = {
      {missing, QStringLiteral("definition.xml"),
       QStringLiteral("Can not open ") + missing + QStringLiteral("\r\n") +
           Telvane2::basTelvaneCommon::GetResourceText(QStringLiteral("RES_MESSAGE_FILE_OPEN_ERROR")) +
           QStringLiteral("\r\nclsFileControl.LoadTelvane2\r\n")},
      {LapFile(), absolute, QStringLiteral("Can not open ") + absolute},
      {LapFile(), QStringLiteral("missing.xml"), QStringLiteral("Can not open missing.xml")},
      {LapFile(), QStringLiteral("other-root.xml"), QStringLiteral("Can not open other-root.xml")},
  };
  for (const Case& c : cases) {
    // Each row installs its own prompt over that of the fixture, so its records start empty and
    // exactly one message can be expected.
    Platform::ScriptedPrompt answers;
    Platform::ScopedPrompt answering(answers);
    EXPECT_EQ(exporter::Main({c.lapFile, c.definition, Out()}, Program({})), 1);
    // Compared as a whole: "missing.xml" must appear as it was typed, without the program folder
    // that was put in front of it for opening.
    EXPECT_EQ(answers.MessageTexts(), QStringList{c.message});
    // Guards the call of first() below, which needs a record to exist.
    ASSERT_EQ(answers.Records().size(), 1);
    EXPECT_EQ(answers.Records().first().message.title, exporter::ProgramTitle());
  }
  EXPECT_TRUE(FilesIn(Out()).isEmpty());
}

// A list that gives no runner (an empty list, a table headed in a language
// the readers do not know) writes nothing, says that nothing was read and
// ends with a failing status.
TEST_F(ExportDriverTest, AListThatGivesNoRunnerSaysSoAndFails) {
  Telvane2::basTelvaneCommon::LoadCommonSettings();
  ASSERT_TRUE(WriteBytes(Program(QStringLiteral("definition.xml")), Definition(AnalyzedOutput("%class%.xml"))));
  // The name "Süd" is split into two literals after its last escape: a hexadecimal escape takes in
  // every hex digit that follows, and the d would be read as part of it. The texts cover a table
  // of empty rows, headings in a further language and two lists that end before the first runner.
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"empty-table.csv", "Class,Name,Club,S-1,1-2,2-F\r\n,,,,,\r\n,,,,,\r\n,,,,,\r\n"},
      {"third-language.csv", "Kategorie,L\xC3\xA4ufer,Verein,S-1,1-2,2-F\r\nH21,Anna Berg,OK Nord,3:00,7:00,9:00\r\n"
                             "H21,Eva Lind,OK S\xC3\xBC" "d,3:10,7:20,9:30\r\nD21,Ida Holm,OK Ost,3:20,7:40,9:50\r\n"},
      {"empty-oe.txt", "Spring Cup\r\nSplit times of all classes\r\n------\r\n"},
      {"empty-si.txt", "Results\r\nSpring Cup  Sun, 19.04.2026 14:22\r\nSPORTident results\r\nSPORTident-Config 1.0\r\n"
                       "\r\n  Pl  Stno Name                Cl.             Time\r\n\r\n"},
  };
  for (const auto& c : cases) {
    // Adds the file name to any failure in this turn of the loop.
    SCOPED_TRACE(c.name);
    const QString path = root.filePath(QLatin1String(c.name));
    ASSERT_TRUE(WriteBytes(path, c.bytes));
    Platform::ScriptedPrompt answers;
    Platform::ScopedPrompt answering(answers);
    // The definition is valid, so the failing status comes from the list. The path stands twice in
    // the message, after "Can not open" and again below the reason.
    EXPECT_EQ(exporter::Main({path, QStringLiteral("definition.xml"), Out()}, Program({})), 1);
    EXPECT_EQ(answers.MessageTexts(),
              QStringList{QStringLiteral("Can not open ") + path + QStringLiteral("\r\n") +
                          Telvane2::basTelvaneCommon::GetResourceText(QStringLiteral("RES_MESSAGE_FILE_NO_RUNNER")) +
                          QStringLiteral("\r\n") + path});
  }
  EXPECT_TRUE(FilesIn(Out()).isEmpty());
}

// Every attribute of both documents, in order, on the course of A and B and
// on class A alone.
TEST_F(ExportDriverTest, TheDocumentsHoldTheirAttributesInOrder) {
  // One run writes both kinds for all four data sets, which makes eight files. In file names the
  // data set A/B appears as a_b: lower case, with the slash replaced so that it cannot start a
  // folder level.
  ASSERT_EQ(Run(Definition(AnalyzedOutput("%keyword%-%class%-a.xml") + ResultsOutput("%keyword%-%class%-r.xml")),
                Out()),
            0);
  EXPECT_TRUE(prompt.Records().isEmpty());
  EXPECT_EQ(FilesIn(Out()), QStringList({"spring-a-a.xml", "spring-a-r.xml", "spring-a_b-a.xml",
                                         "spring-a_b-r.xml", "spring-b-a.xml", "spring-b-r.xml",
                                         "spring-c-a.xml", "spring-c-r.xml"}));

  // Must stay alive as long as top, which refers to its first element and is used again for the
  // results document.
  const QList<Element> course = ReadElements(Out(QStringLiteral("spring-a_b-a.xml")));
  ASSERT_FALSE(course.isEmpty());
  const Element& top = course.first();
  EXPECT_EQ(top.name, "each-analyzed-data");
  // Compared as a list of pairs, so a changed order fails as well as a changed value. The four
  // runners include Ada, who did not finish.
  EXPECT_EQ(top.attributes, (QList<std::pair<QString, QString>>{
                                {"event-name", "Spring Cup"}, {"event-date", "2026/05/03"},
                                {"terrain", "North Hill"}, {"data-set-name", "A/B"},
                                {"keyword", "spring"}, {"length", "2000"}, {"climb", "50"},
                                {"controls", "2"}, {"runners", "4"}}));
  // Every class of the lap file, not only those of the data set.
  const QList<Element> classes = ElementsNamed(course, QStringLiteral("class"));
  ASSERT_EQ(classes.size(), 3);
  // Counts up from A and a: at i = 2 the class is C with the file name c, although C has no part
  // in the course.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(classes.at(i).attributes,
              (QList<std::pair<QString, QString>>{{"class-name", QString(QChar(u'A' + i))},
                                                  {"file-name", QString(QChar(u'a' + i))}}));
    EXPECT_EQ(classes.at(i).depth, 1);
  }
  const QList<Element> runners = ElementsNamed(course, QStringLiteral("runner"));
  ASSERT_EQ(runners.size(), 4);
  // The last five are figures of the analysis; the results document further down ends at result.
  const QStringList runnerAttributes = {"runner-name", "club-name", "sex", "age", "seed", "rank",
                                        "result", "cruise-speed", "miss-rate", "total-miss-time",
                                        "result-without-miss", "relative-rate-average"};
  // Collected first and compared as whole lists, so that a failure prints the complete order.
  QStringList names, seeds, ranks, resultTexts;
  for (const Element& runner : runners) {
    EXPECT_EQ(runner.AttributeNames(), runnerAttributes);
    names << runner.Value("runner-name");
    seeds << runner.Value("seed");
    ranks << runner.Value("rank");
    resultTexts << runner.Value("result");
  }
  // Finishers come by time, 8, 9 and 10 minutes, and Ada follows with no rank.
  EXPECT_EQ(names, QStringList({"Ben", "Ann", "Amy", "Ada"}));
  // A course mixes classes: no seed, the rank within the data set.
  EXPECT_EQ(seeds, QStringList({"", "", "", ""}));
  EXPECT_EQ(ranks, QStringList({"1", "2", "3", ""}));
  EXPECT_EQ(resultTexts, QStringList({"0:08:00", "0:09:00", "0:10:00", "DNF"}));
  EXPECT_EQ(runners.at(0).Value("sex"), "M");
  EXPECT_EQ(runners.at(0).Value("age"), "40");
  EXPECT_EQ(runners.at(0).Value("club-name"), "OK West");

  const QList<Element> laps = ElementsNamed(course, QStringLiteral("lap"));
  // Two controls give three legs, since the last one leads to the finish. Ada has all three laps
  // too, which keeps the positions regular for lapOf.
  ASSERT_EQ(laps.size(), 4 * 3);
  for (const Element& lap : laps) {
    EXPECT_EQ(lap.AttributeNames(), QStringList({"index", "lap-time", "lap-rank", "split-time",
                                                 "split-rank", "relative-rate", "miss-time"}));
    // One level below class: laps belong to a runner, while classes hang directly on the document
    // element.
    EXPECT_EQ(lap.depth, 2);
  }
  // Laps of all runners lie in one list in document order. The runner counts from 0 and the leg
  // from 1, so lapOf(2, 2) is element 2 * 3 + 2 - 1 = 7, Amy's second lap.
  const auto lapOf = [&laps](int runner, int leg) { return laps.at(runner * 3 + leg - 1); };
  EXPECT_EQ(lapOf(0, 1).attributes.first().second, "1");
  EXPECT_EQ(lapOf(0, 3).Value("index"), "3");
  // Ben's laps are the fastest on legs 1 and 3; "h:nn:ss" and plain ranks.
  EXPECT_EQ(lapOf(0, 1).Value("lap-time"), "0:02:00");
  EXPECT_EQ(lapOf(0, 1).Value("lap-rank"), "1");
  // The split at the last leg is the whole time, the same 0:08:00 as Ben's result.
  EXPECT_EQ(lapOf(0, 3).Value("split-time"), "0:08:00");
  EXPECT_EQ(lapOf(0, 3).Value("split-rank"), "1");
  // A skipped leg, a disqualified one and no data after it.
  EXPECT_EQ(lapOf(2, 2).Value("lap-time"), ">");
  // Runner 3 is Ada: the leg that disqualifies her is marked X, and on the next one the lap time,
  // its rank and the split time are all a dash.
  EXPECT_EQ(lapOf(3, 2).Value("lap-time"), "X");
  EXPECT_EQ(lapOf(3, 3).Value("lap-time"), "-");
  EXPECT_EQ(lapOf(3, 3).Value("lap-rank"), "-");
  EXPECT_EQ(lapOf(3, 3).Value("split-time"), "-");
  // Percentages with one decimal.
  const QRegularExpression percent(QStringLiteral("^\\d+\\.\\d$"));
  // Only the form is checked, not the figure: 97.5 passes, while 97 and 97.50 do not.
  for (const char* attribute : {"cruise-speed", "miss-rate", "relative-rate-average"})
    EXPECT_TRUE(percent.match(runners.at(0).Value(attribute)).hasMatch()) << attribute;
  EXPECT_TRUE(percent.match(lapOf(0, 1).Value("relative-rate")).hasMatch());
  const QRegularExpression time(QStringLiteral("^\\d+:\\d\\d:\\d\\d$"));
  // The hour has no fixed width, but minutes and seconds need two digits each, as in 0:00:35.
  EXPECT_TRUE(time.match(runners.at(0).Value("total-miss-time")).hasMatch());
  EXPECT_TRUE(time.match(runners.at(0).Value("result-without-miss")).hasMatch());

  // One class: the file's seeds and ranks.
  const QList<Element> classA = ElementsNamed(ReadElements(Out(QStringLiteral("spring-a-a.xml"))),
                                              QStringLiteral("runner"));
  // Ann, Amy and Ada, in that order; Ben runs in another class.
  ASSERT_EQ(classA.size(), 3);
  EXPECT_EQ(classA.at(0).Value("seed"), "1");
  // Ann is second on the course but first here, and Amy moves from third to second: the rank
  // depends on the data set that is written.
  EXPECT_EQ(classA.at(0).Value("rank"), "1");
  EXPECT_EQ(classA.at(1).Value("rank"), "2");

  // The results document: the same document element and classes, the
  // records' own texts, no laps.
  const QList<Element> results = ReadElements(Out(QStringLiteral("spring-a_b-r.xml")));
  ASSERT_FALSE(results.isEmpty());
  EXPECT_EQ(results.first().name, "each-analyzed-data");
  // Taken from the analysed document above, so the two kinds cannot drift apart in their document
  // element without a failure.
  EXPECT_EQ(results.first().AttributeNames(), top.AttributeNames());
  EXPECT_EQ(results.first().Value("data-set-name"), "A/B");
  EXPECT_EQ(results.first().Value("runners"), "4");
  EXPECT_EQ(ElementsNamed(results, QStringLiteral("class")).size(), 3);
  EXPECT_TRUE(ElementsNamed(results, QStringLiteral("lap")).isEmpty());
  QStringList heldNames, heldRanks;
  for (const Element& runner : ElementsNamed(results, QStringLiteral("runner"))) {
    // The first seven attributes of the analysed runner; everything the analysis works out is left
    // off.
    EXPECT_EQ(runner.AttributeNames(),
              QStringList({"runner-name", "club-name", "sex", "age", "seed", "rank", "result"}));
    heldNames << runner.Value("runner-name");
    heldRanks << runner.Value("rank");
  }
  EXPECT_EQ(heldNames, QStringList({"Ben", "Ann", "Amy", "Ada"}));
  // These ranks come from the records and count within the class, so Ben and Ann both have 1 and
  // Amy has 2, where the analysed course gives 1, 2 and 3.
  EXPECT_EQ(heldRanks, QStringList({"1", "1", "2", ""}));
  // Ann's seed is kept here, whereas the analysed document leaves it blank on a course.
  EXPECT_EQ(ElementsNamed(results, QStringLiteral("runner")).at(1).Value("seed"), "1");
}

// One run of the exporter. folderWord is passed on as typed and may hold a placeholder;
// writtenFolder is the real folder after replacement, so the two differ for "out-%keyword%" and
// "out-spring". check may be empty and then nothing beyond the file list is looked at.
struct DriverCase {
  const char* label;
  QByteArray outputs;
  QString folderWord;        // below the test folder
  QString writtenFolder;     // where the files are looked for
  QStringList files;
  QString message;           // a part of the one message shown; empty: none
  std::function<void(const QString& folder)> check;
};

void PrintTo(const DriverCase& c, std::ostream* out) { *out << c.label; }

class ExportDriverCaseTest : public ExportDriverTest, public ::testing::WithParamInterface<DriverCase> {};

TEST_P(ExportDriverCaseTest, WritesWhatTheDefinitionLists) {
  const DriverCase& c = GetParam();
  // Made for every row, though one row uses it: the exporter expects its output folder to exist,
  // as the row with the folder "nowhere" shows.
  ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("out-spring")));
  const int status = Run(Definition(c.outputs), root.filePath(c.folderWord));
  // Status and message go together: a run that shows nothing ends with 0, and one that stops shows
  // exactly one message and ends with 1.
  EXPECT_EQ(status, c.message.isEmpty() ? 0 : 1);
  const QStringList messages = prompt.MessageTexts();
  if (c.message.isEmpty()) {
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  } else {
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(c.message)) << messages.first().toStdString();
  }
  const QString folder = root.filePath(c.writtenFolder);
  // Checked after failing runs too, to show which files were written before the stop.
  EXPECT_EQ(FilesIn(folder), c.files);
  if (c.check) c.check(folder);
}

// Gives an empty name when no element could be read, so the caller's comparison fails without
// touching the first element of an empty list.
QString DataSetNameIn(const QString& path) {
  const QList<Element> elements = ReadElements(path);
  return elements.isEmpty() ? QString() : elements.first().Value("data-set-name");
}

// all.xml ends up holding A/B because that data set is written last. With a missing subfolder only
// first-a.xml remains: all outputs of one data set are written before the next begins, so the
// second output of class A stops the run before B. The sheet called broken is the definition
// itself, well-formed XML but no style sheet; its output and that of the missing sheet are skipped
// without a message. An empty output name leaves just the folder, which cannot be opened as a
// file.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportDriverCaseTest,
    ::testing::Values(
        DriverCase{"a name without the class is written again for every data set",
                   AnalyzedOutput("all.xml"), "out", "out", {"all.xml"}, "",
                   [](const QString& folder) { EXPECT_EQ(DataSetNameIn(folder + "/all.xml"), "A/B"); }},
        DriverCase{"the keyword in the folder word is replaced", ResultsOutput("%class%.xml"),
                   "out-%keyword%", "out-spring", {"a.xml", "a_b.xml", "b.xml", "c.xml"}, "", {}},
        DriverCase{"with both style sheets only the XML one is used",
                   AnalyzedOutput("%class%.xml", "<transform-to-xml>page.xsl</transform-to-xml>"
                                                 "<transform-to-text>list.xsl</transform-to-text>"),
                   "out", "out", {"a.xml", "a_b.xml", "b.xml", "c.xml"}, "",
                   [](const QString& folder) {
                     const QList<Element> page = ReadElements(folder + "/a_b.xml");
                     // The page sheet makes a single element, so any other count means that the
                     // sheet was not applied. A failed ASSERT leaves this lambda, not the calling
                     // test.
                     ASSERT_EQ(page.size(), 1);
                     EXPECT_EQ(page.first().name, "page");
                     EXPECT_EQ(page.first().Value("set"), "A/B");
                     EXPECT_EQ(page.first().Value("runners"), "4");
                   }},
        DriverCase{"text goes out in the system code page with CR LF",
                   ResultsOutput("%class%.txt", "<transform-to-text>list.xsl</transform-to-text>"), "out",
                   "out", {"a.txt", "a_b.txt", "b.txt", "c.txt"}, "",
                   [](const QString& folder) {
                     // The expected bytes are encoded with the code page of the running system, so
                     // the row does not depend on one setting. The sheet itself ends without a
                     // line break; CR LF is added on export.
                     EXPECT_EQ(ReadBytes(folder + "/a.txt"),
                               Platform::CodePage::Encode(QStringLiteral("Grüße A: Ann;Amy;Ada;\r\n"),
                                                          Platform::CodePage::SystemCodePage()));
                   }},
        DriverCase{"text the code page cannot hold goes out in UTF-8 behind its mark, never as ?",
                   ResultsOutput("%class%.txt", "<transform-to-text>japanese.xsl</transform-to-text>"),
                   "out", "out", {"a.txt", "a_b.txt", "b.txt", "c.txt"}, "",
                   [](const QString& folder) {
                     // The row needs a code page without Japanese characters. Under one that has
                     // them the text would go out in that code page and the bytes below would not
                     // match.
                     ASSERT_EQ(Platform::CodePage::SystemCodePage(), "CP1252");
                     // The three bytes in front are the UTF-8 byte order mark, which tells a
                     // reader that this file is not in the system code page.
                     EXPECT_EQ(ReadBytes(folder + "/a.txt"),
                               "\xEF\xBB\xBF" + QStringLiteral("高橋 舞 A\r\n").toUtf8());
                   }},
        DriverCase{"a style sheet that does not load skips its output only",
                   ResultsOutput("%class%-missing.txt", "<transform-to-text>missing.xsl</transform-to-text>") +
                       AnalyzedOutput("%class%-broken.xml", "<transform-to-xml>definition.xml</transform-to-xml>") +
                       ResultsOutput("%class%.xml"),
                   "out", "out", {"a.xml", "a_b.xml", "b.xml", "c.xml"}, "", {}},
        DriverCase{"no outputs write nothing", "", "out", "out", {}, "", {}},
        DriverCase{"a missing folder stops the run, earlier files stay",
                   AnalyzedOutput("first-%class%.xml") + AnalyzedOutput("missing/%class%.xml"), "out", "out",
                   {"first-a.xml"}, "does not exist", {}},
        DriverCase{"a missing output folder word stops at once", AnalyzedOutput("%class%.xml"), "nowhere",
                   "out", {}, "does not exist", {}},
        DriverCase{"an empty output name points at the folder", AnalyzedOutput(""), "out", "out", {},
                   "cannot be written", {}}));

// Values put in for the placeholders may not add a folder level or a step such as "..", while
// levels written in the definition are kept. A class "../up" is therefore refused, but a name
// "../%class%.xml" passes. An empty class is refused in "..%class%/x.xml" because the step left
// over is "..". Placeholders are matched by case, so %CLASS% stays as it is, and a folder that
// ends in a slash gets no second one.
TEST(ExportOutputPathTest, ValuesFromTheLapFileStayOneName) {
  struct Case {
    QString folder;
    QString name;
    QString keyword;
    QString className;
    QString path;  // empty: refused
  };
  const QList<Case> cases = {
      {"out", "%keyword%-%class%.xml", "cup", "m21", "out/cup-m21.xml"},
      {"out/", "%class%.html", "cup", "m21_w21", "out/m21_w21.html"},
      {"out-%keyword%", "%class%/page.html", "cup", "m21", "out-cup/m21/page.html"},
      // The definition's own levels are its author's to choose.
      {"out", "../%class%.xml", "cup", "m21", "out/../m21.xml"},
      {"out", "%CLASS%.xml", "cup", "m21", "out/%CLASS%.xml"},
      {"out", "%class%.xml", "cup", "../up", ""},
      {"out", "%class%.xml", "cup", "sub\\x", ""},
      {"out", "%class%/x.xml", "cup", "..", ""},
      {"out", "..%class%/x.xml", "cup", "", ""},
      {"out", "%keyword%/x.xml", ".", "m21", ""},
      {"%keyword%", "x.xml", "/etc", "m21", ""},
  };
  for (const Case& c : cases) {
    const std::string label = (c.folder + " | " + c.name + " | " + c.keyword + " | " + c.className).toStdString();
    // An empty expected path selects the check for an exception; its type matters, as another
    // exception would fail the row.
    if (c.path.isEmpty())
      EXPECT_THROW(exporter::OutputPath(c.folder, c.name, c.keyword, c.className), Platform::RuntimeError) << label;
    else
      EXPECT_EQ(exporter::OutputPath(c.folder, c.name, c.keyword, c.className), c.path) << label;
  }
}

// A keyword that would climb out of the output folder stops the run before
// anything is written anywhere.
TEST_F(ExportDriverTest, AKeywordThatLeavesTheOutputFolderIsRefused) {
  auto library = Telvane2::clsTelvane2::Create();
  ASSERT_TRUE(library->FileControl().LoadLapFile(LapFile()));
  // Set after loading, so that it replaces the keyword read from the lap file. With class a the
  // output name becomes "../escape-a.xml", which would lie beside the output folder, exactly where
  // the last check looks.
  library->EventData().FileName = QStringLiteral("../escape");
  ASSERT_TRUE(WriteBytes(Program(QStringLiteral("definition.xml")),
                         Definition(AnalyzedOutput("%keyword%-%class%.xml"))));
  clsDefinition definition;
  ASSERT_TRUE(definition.LoadDefinitionFile(Program(QStringLiteral("definition.xml"))));
  const auto analyzer = library->NewAnalyzer();
  const auto holder = library->NewResultsHolder();
  // Called without Main, so the exception itself reaches the test and not a message made from it.
  EXPECT_THROW(exporter::ExportDataSets(*library, definition, Out(), *analyzer, *holder),
               Platform::RuntimeError);
  EXPECT_TRUE(FilesIn(Out()).isEmpty());
  EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("escape-a.xml"))));
}

// Counts the analyses and rankings the export asks for.
class CountingAnalyzer : public Telvane2::clsAnalyzer {
 public:
  // Counts and then does the real work, so the documents written are the same as in a normal run.
  // The override keyword makes the build fail if the base method stops being virtual, which would
  // otherwise leave the counter at 0.
  void Execute() override {
    ++executed;
    clsAnalyzer::Execute();
  }
  int executed = 0;
};
// The same device for the ranking: the base method still runs, because the export needs its ranks.
class CountingHolder : public Telvane2::clsResultsHolder {
 public:
  void CalcRank() override {
    ++ranked;
    clsResultsHolder::CalcRank();
  }
  int ranked = 0;
};

// Calls ExportDataSets with counting objects to show that the work grows with the data sets and
// not with the outputs.
TEST_F(ExportDriverTest, EachDataSetIsAnalysedAndRankedOnceAndOnlyForAnOutput) {
  auto library = Telvane2::clsTelvane2::Create();
  ASSERT_TRUE(library->FileControl().LoadLapFile(LapFile()));
  const int dataSets = library->ClassAndCourseList().size();
  // Three classes and one course. The number is fixed here so that the expected counts below
  // cannot quietly become 0 with an empty list.
  ASSERT_EQ(dataSets, 4);
  struct Case {
    QByteArray outputs;
    int analysed;
  };
  // The first row has three outputs, so twelve files are written from four analyses. The row with
  // an empty definition shows that a data set without outputs is not analysed at all.
  const QList<Case> cases = {
      {AnalyzedOutput("%class%-1.xml") + ResultsOutput("%class%-2.xml") +
           AnalyzedOutput("%class%-3.txt", "<transform-to-text>list.xsl</transform-to-text>"),
       dataSets},
      // The analysed document is built at the first output, whatever its type.
      {ResultsOutput("%class%.xml"), dataSets},
      {"", 0},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteBytes(Program(QStringLiteral("definition.xml")), Definition(c.outputs)));
    clsDefinition definition;
    ASSERT_TRUE(definition.LoadDefinitionFile(Program(QStringLiteral("definition.xml"))));
    // New for each row, as the counters are not reset.
    CountingAnalyzer analyzer;
    CountingHolder holder;
    exporter::ExportDataSets(*library, definition, Out(), analyzer, holder);
    EXPECT_EQ(analyzer.executed, c.analysed) << c.outputs.toStdString();
    // Ranking is expected exactly as often as analysis, also for the row that has results outputs
    // alone.
    EXPECT_EQ(holder.ranked, c.analysed) << c.outputs.toStdString();
  }
}

}  // namespace
}  // namespace TelvaneExport
