/*
 * Builds a small score event on disk, starts a client system on it and checks what the score XML
 * writer makes of the data: whole documents, print placeholders, loop elements and file names.
 * SetUp only writes files; each test calls Start, which connects and waits for the journal replay,
 * before it reads any scores. Most tests drive the fixture's own writer, which needs the data
 * system set first, while the last one applies a style through the client system's XML data and so
 * exercises the writer wired in there.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "client/base/clsStyleItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreRunnerData.h"
#include "client/score/clsScoreXmlData.h"
#include "client/styles/EventXmlCanonical.h"
#include "client/styles/clsStyleData.h"
#include "client/styles/clsXmlData.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/StyleDataComponent.h"
#include "client/system/XmlDataComponent.h"
#include "client/system/clsClientSystem.h"
#include "common/ObjectRef.h"
#include "common/TextFileWriter.h"
#include "platform/ScriptedPrompt.h"
#include "platform/XmlDocument.h"
#include "support/InstalledTexts.h"
#include "support/SignalLog.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::WaitFor;
using Platform::XmlNode;

// A score event: class S60 (controls 31 for 10 and 32 for 20 points, 60
// minutes, one point a minute late) with Ann, Bea and Cid, who started at
// 10:00 in category Vets (Cid in none), and Dan in class Open.
// Ann punched 31 at 10:10, 32 at 10:25 and finished at 10:50; Bea 32 without
// a time, 31 at 10:20, finish 10:40; Cid 31 at 10:10, 32 at 10:20, finish
// 10:45.
class ScoreXmlWiringTest : public ::testing::Test {
 protected:
  // Leaves the client system unstarted, so that a test can still add files, such as a style, that
  // must be there when it starts.
  void SetUp() override {
    // This option names the file that holds the control points, so the two names must agree.
    Write(QStringLiteral("Options.dat"), {"SCORE = Score.dat"});
    // Open leaves all three score columns blank, which makes Dan the case of a competitor without
    // score rules.
    Write(QStringLiteral("Class.dat"), {"Class,Competition Time,Deduction Rate,Deduction Point",
                                        "S60,60,60,1", "Open,,,"});
    Write(QStringLiteral("Score.dat"), {"Code,Unit,S60", "31,31,10", "32,32,20", ",9999,F"});
    Write(QStringLiteral("Startlist.dat"),
          {"Start Number,Class,Name,Club,Start Time,Card Number,Category1",
           "1,S60,Ann,Nord OK,10:00:00,501,Vets", "2,S60,Bea,Alpha,10:00:00,502,Vets",
           "3,S60,Cid,Alpha,10:00:00,503,", "4,Open,Dan,Beta,10:00:00,504,"});
    // Every line gets the same time but its own key, K1-1 to K1-6. The finish records carry the
    // running time beside the clock time: Ann's 0:50:00 is 10:50:00 less her 10:00:00 start.
    QStringList journal;
    int key = 0;
    for (const char* record : {"MAIN,GOT_PRIMARY_TIME,RUNNER_1,OK,0:50:00,0,10:50:00,0",
                               "MAIN,GOT_PRIMARY_TIME,RUNNER_2,OK,0:40:00,0,10:40:00,0",
                               "MAIN,GOT_PRIMARY_TIME,RUNNER_3,OK,0:45:00,0,10:45:00,0",
                               "SCORE,GOT_STANDARD_POINT,RUNNER_1,30,31,10:10:00,32,10:25:00",
                               "SCORE,GOT_STANDARD_POINT,RUNNER_2,10,32,-1,31,10:20:00",
                               "SCORE,GOT_STANDARD_POINT,RUNNER_3,30,31,10:10:00,32,10:20:00"})
      journal << QStringLiteral("2026/04/19 11:00:00,K1-%1,").arg(++key) +
                     QString::fromLatin1(record);
    Write(QStringLiteral("Changes.dat"), journal);
  }
  void Write(const QString& name, const QStringList& lines) {
    Common::TextFileWriter writer(folder.filePath(name));
    for (const QString& line : lines) writer.WriteUnicodeLine(line);
    writer.Commit();
  }
  // Cid's punches are the last journal record, so his control list is taken as the sign that the
  // replay is through. He may have no score runner yet on early polls, hence the null check before
  // the list is asked for.
  void Start() {
    ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
    ASSERT_TRUE(WaitFor([this] {
      const clsScoreRunnerData* cid = Score().ScoreRunnerData(QStringLiteral("RUNNER_3"), false);
      return cid && cid->ControlCheckList();
    }));
  }
  // Casting to a reference throws when the role holds another type, so callers need no null check
  // of their own.
  clsScoreData& Score() const {
    return dynamic_cast<clsScoreData&>(
        *clientSystem.DataSystemObject()->DataObject(DataObjectRole::Score));
  }
  clsXmlData& Xml() const { return *clientSystem.Component<XmlDataComponent>()->XmlData(); }
  // The score document of a style asking for `additionalData`.
  XmlDocumentPtr Document(const QString& targetType, const QStringList& additionalData,
                          const QString& runnerId = QString()) {
    // A fresh style and holder for each call keep one document's requests from reaching the next.
    // The data system is set before the document is asked for, and an empty runner id becomes an
    // invalid target, meaning no single competitor.
    clsStyleItem style;
    style.AdditionalData = additionalData;
    clsXmlGeneratedData holder;
    writer.DataSet(*clientSystem.DataSystemObject());
    const QVariant target =
        runnerId.isEmpty()
            ? QVariant()
            : Common::ObjectRef::Of(
                  clientSystem.DataSystemObject()->MainDataObject()->RunnerData(runnerId));
    return writer.GetXmlDocument(Xml(), style, targetType, target, holder);
  }

  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  Platform::ScriptedPrompt prompt;
  // Takes the prompt above by reference, so it must stay declared after it. Standing before the
  // client system, it also outlasts it.
  Platform::ScopedPrompt promptScope{prompt};
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
  // Works on data the client system owns, so it is declared after it and destroyed before it.
  clsScoreXmlData writer;
};

XmlNode Export(const Platform::XmlDocument& document) {
  return document.Root().FirstDescendant(QStringLiteral("export"));
}

// Keeps document order, so that comparing the list also checks the sequence of the sections.
QStringList ChildNames(const XmlNode& node) {
  QStringList names;
  for (const XmlNode& child : node.ChildElements()) names << child.LocalName();
  return names;
}

TEST_F(ScoreXmlWiringTest, TheScoreDocumentMatchesItsGoldenSections) {
  Start();
  const XmlDocumentPtr document = Document(QStringLiteral("score"), {QStringLiteral("leg-data")});
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->Root().Attribute(QStringLiteral("version"), QString()),
            QStringLiteral("2.29"));
  const XmlNode exportNode = Export(*document);
  // The sections shared with other documents are checked by name and place only; the score
  // sections are compared in full below.
  EXPECT_EQ(ChildNames(exportNode),
            (QStringList{"system", "application", "event", "classes", "score-classes",
                         "score-categories", "competitors", "score-runners", "leg-list"}));
  // The four sections are appended one after another under a heading line, each at depth 1, to
  // form one text in the layout of the golden file.
  QString sections = QStringLiteral("score-sections\n");
  for (const char* name : {"score-classes", "score-categories", "score-runners", "leg-list"})
    TestSupport::CanonicalXml(exportNode.FirstDescendant(QString::fromLatin1(name)), 1, sections);
  EXPECT_EQ(sections.toStdString(),
            EventXmlTest::Golden(QStringLiteral("score.xml")).toStdString());
}

TEST_F(ScoreXmlWiringTest, BasicDataLeaveOutWhatIsNotNamed) {
  Start();
  const XmlDocumentPtr basic =
      Document(QStringLiteral("score"), {QStringLiteral("basic-score-data")});
  ASSERT_NE(basic, nullptr);
  const XmlNode exportNode = Export(*basic);
  EXPECT_FALSE(ChildNames(exportNode).contains(QStringLiteral("score-categories")));
  // Searches the whole export, so neither the score classes nor the runners may bring controls.
  EXPECT_TRUE(exportNode.FirstDescendant(QStringLiteral("controls")).IsNull());
  EXPECT_FALSE(exportNode.FirstDescendant(QStringLiteral("score-class")).IsNull());

  // Detail alone brings the runners' controls with their detail.
  const XmlDocumentPtr detail =
      Document(QStringLiteral("score"), {QStringLiteral("basic-score-data"),
                                         QStringLiteral("score-runner-control-detail")});
  ASSERT_NE(detail, nullptr);
  const XmlNode runners = Export(*detail).FirstDescendant(QStringLiteral("score-runners"));
  const XmlNode control = runners.FirstDescendant(QStringLiteral("control"));
  // The leg from the start to control 31. Leg ids join the two ends with a hyphen.
  EXPECT_EQ(control.Attribute(QStringLiteral("leg-id"), QString()), QStringLiteral("S-31"));
  // The detail request is for runners alone; the score classes still come without controls.
  EXPECT_TRUE(Export(*detail)
                  .FirstDescendant(QStringLiteral("score-classes"))
                  .FirstDescendant(QStringLiteral("controls"))
                  .IsNull());

  // A target type the score writer does not serve yields no document at all, not an empty one.
  EXPECT_EQ(Document(QStringLiteral("all"), {}), nullptr);
}

// Dan, of a class without score rules, has no score runner until his own
// document makes one; the count is of the three there were.
TEST_F(ScoreXmlWiringTest, OneCompetitorsDocumentStillCountsEveryScoreRunner) {
  Start();
  // With false the lookup does not create a missing runner, so this check leaves Dan without one
  // for the document to make.
  ASSERT_EQ(Score().ScoreRunnerData(QStringLiteral("RUNNER_4"), false), nullptr);
  const XmlDocumentPtr document =
      Document(QStringLiteral("score-competitor"), {}, QStringLiteral("RUNNER_4"));
  ASSERT_NE(document, nullptr);
  const XmlNode runners = Export(*document).FirstDescendant(QStringLiteral("score-runners"));
  // The count is not the number of elements written: it says 3 while a single runner follows, so a
  // reader must not use it to size the list.
  EXPECT_EQ(runners.Attribute(QStringLiteral("count"), QString()), QStringLiteral("3"));
  const QList<XmlNode> written = runners.ChildElements();
  ASSERT_EQ(written.size(), 1);
  EXPECT_EQ(written.first().Attribute(QStringLiteral("object-id"), QString()),
            QStringLiteral("RUNNER_4"));
  EXPECT_TRUE(written.first().FirstDescendant(QStringLiteral("score-class")).IsNull());
}

TEST_F(ScoreXmlWiringTest, PrintPlaceholdersReadTheScoreRunner) {
  Start();
  writer.DataSet(*clientSystem.DataSystemObject());
  const clsRunnerData* ann =
      clientSystem.DataSystemObject()->MainDataObject()->RunnerData(QStringLiteral("RUNNER_1"));
  const clsScoreRunnerData& annScore = *Score().ScoreRunnerData(QStringLiteral("RUNNER_1"), false);
  const QString empty;
  // Compared with the runner's own texts, so the test ties placeholder to value and leaves the
  // formatting to other tests.
  EXPECT_EQ(writer.ReplaceCompetitorPrintItemParam(ann, empty, "%%score-rank%%"),
            annScore.RankToString());
  EXPECT_EQ(writer.ReplaceCompetitorPrintItemParam(ann, empty, "%%score-point%%"),
            annScore.ScorePointToString());
  // The number at the end picks the category. In Vets, Ann's 30 points beat Bea's 10.
  EXPECT_EQ(writer.ReplaceCompetitorPrintItemParam(ann, empty, "%%score-category-rank-1%%"),
            QStringLiteral("1"));
  // Ann has one category, so a second rank is empty text. Unknown score names and a null
  // competitor below are blanked in the same way, and no raw placeholder reaches the print.
  EXPECT_EQ(writer.ReplaceCompetitorPrintItemParam(ann, empty, "%%score-category-rank-2%%"),
            QString());
  EXPECT_EQ(writer.ReplaceCompetitorPrintItemParam(ann, empty, "%%score-other%%"), QString());
  EXPECT_EQ(writer.ReplaceCompetitorPrintItemParam(nullptr, empty, "%%score-rank%%"), QString());
}

TEST_F(ScoreXmlWiringTest, TheLoopsHandOutClassesAndLegsThatNameFiles) {
  Start();
  writer.DataSet(*clientSystem.DataSystemObject());
  const QString leg = QStringLiteral("each-score-leg");
  // Asking for the size is what prepares the elements, so callers must do that first; until then
  // even position 1 gives an invalid value.
  EXPECT_FALSE(writer.GetEnumElement(leg, QVariant(), 1).isValid()) << "before the size request";
  // Two controls make six directed legs: two from the start, two between the controls and two to
  // the finish.
  EXPECT_EQ(writer.GetEnumElementSize(leg, QVariant()), 6);
  // Positions count from 1. Both occurrences in the expression are replaced, so a leg can name a
  // folder and the file in it.
  EXPECT_EQ(writer.ReplaceMetaExpression(writer.GetEnumElement(leg, QVariant(), 2),
                                         QStringLiteral("$score-leg/$score-leg.html")),
            QStringLiteral("31-32/31-32.html"));
  const QString scoreClass = QStringLiteral("each-score-class");
  // Fatal when empty, because the first table item is dereferenced below.
  ASSERT_GE(writer.GetEnumElementSize(scoreClass, QVariant()), 1);
  EXPECT_EQ(writer.ReplaceMetaExpression(writer.GetEnumElement(scoreClass, QVariant(), 1),
                                         QStringLiteral("$score-class.html")),
            Score().ScoreClassTable().Item(1)->ClassDataObject()->FileName() +
                QStringLiteral(".html"));
  // Without an element the expression is left as it stands, unlike the print placeholders, which
  // turn into empty text.
  EXPECT_EQ(writer.ReplaceMetaExpression(QVariant(), QStringLiteral("$score-leg")),
            QStringLiteral("$score-leg"));
  // A loop name the score writer does not handle has size 0, so such a loop would not run.
  EXPECT_EQ(writer.GetEnumElementSize(QStringLiteral("each-class"), QVariant()), 0);
}

// A score style run by the real program: its document is built by the score
// writer the client system hands the style engine, and its loops run once
// per score class and per leg.
TEST_F(ScoreXmlWiringTest, AScoreStyleRunsOnTheProgramsScoreWriter) {
  // Must be written before Start, as the client system reads the style files of this home folder.
  const QString styles = home.Documents() + QStringLiteral("/Orvik2/Style/");
  QDir().mkpath(styles);
  QFile file(styles + QStringLiteral("Loops.xml"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Each pass stores the variable's old value with one letter added, so the length of the result
  // counts the passes: two classes would give "cc".
  file.write(R"(<orvik version="2.29"><style><name>Loops</name><target>score</target>
    <method>file</method><type>test</type><command>
    <each-score-class><store var="1" value="$var1c"/></each-score-class>
    <each-score-leg><store var="2" value="$var2l"/></each-score-leg>
    </command></style></orvik>)");
  file.close();
  Start();
  QStringList log;
  TestSupport::LogSignals(Xml(), log,
                          {{&clsXmlData::XmlDocCreating, "creating"},
                           {&clsXmlData::XmlDocCreated, "created"}});
  // The id is put together from target, method, type and name as given in the file above.
  clsStyleItem* style = clientSystem.Component<StyleDataComponent>()->StyleData()->StyleItem(
      QStringLiteral("STYLE_score_file_test_Loops"));
  ASSERT_NE(style, nullptr);
  ASSERT_TRUE(Xml().ApplyStyle(style, QString(), false, true));
  // One pair of signals: the document is built once and both loops run on it.
  EXPECT_EQ(log, (QStringList{"creating", "created"}));
  // The expected text is as many letters as there are score classes, taken from the table itself
  // and not fixed here.
  EXPECT_EQ(style->VarStore1, QString(Score().ScoreClassTable().Count(), QLatin1Char('c')));
  // Six letters for the six legs.
  EXPECT_EQ(style->VarStore2, QStringLiteral("llllll"));
}

}  // namespace
}  // namespace OrvikClient2
