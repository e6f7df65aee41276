/*
 * Checks the XML that clsMultiDayXmlData writes for a multi-day series, both as whole documents
 * against golden files and section by section. Most tests change the shared series first, then
 * call series.Writer(), which ranks the series at that moment, let it write into a fresh parent
 * element and read the nodes back through small search helpers. Other tests fill a writer through
 * DataSet, or leave it unfilled, to cover missing tables and the release of shared data. The
 * fixture runs under the series' fixed clock, so time-dependent output can be compared with stored
 * text.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "MultiDayXmlSeries.h"
#include "client/base/clsStyleItem.h"
#include "client/entities/clsRunnerData.h"
#include "client/multiday/clsMultiDayXmlData.h"
#include "client/styles/clsXmlData.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "platform/Clock.h"
#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"
#include "platform/XmlElement.h"
#include "support/InstalledTexts.h"
#include "support/XmlCanonical.h"

namespace OrvikClient2 {
namespace {

using Platform::XmlDocument;
using Platform::XmlElement;
using Platform::XmlNode;
using Testing::MultiDayXmlSeries;

// The folder comes from the environment variable ORVIK_FIXTURES. A file that cannot be loaded
// yields a message text instead of XML, so the comparison fails and shows the name of the file.
QString Golden(const QString& name) {
  const QString path =
      QString::fromLocal8Bit(qgetenv("ORVIK_FIXTURES")) + QStringLiteral("/multiday/") + name;
  auto document = XmlDocument::LoadFile(path);
  return document ? TestSupport::CanonicalXml(document->Root())
                  : QStringLiteral("(no golden file ") + name + ')';
}

// Each "event" below `list` as "index:event-id" with "+R" when it carries a
// result and "+E" when it carries an entry.
QString StageElements(const XmlNode& list) {
  QStringList out;
  for (const XmlNode& stage : list.ChildElements()) {
    QString text = stage.Attribute(QStringLiteral("index"), QString()) + ':' +
                   stage.Attribute(QStringLiteral("event-id"), QString());
    // Only the presence of the attribute matters, so an empty value is marked as well.
    if (stage.Attribute(QStringLiteral("result"))) text += QStringLiteral("+R");
    if (stage.Attribute(QStringLiteral("entry"))) text += QStringLiteral("+E");
    out << text;
  }
  return out.join(' ');
}

// Looks at direct children only and returns the first match, or a null node if there is none.
// FirstDescendant is the call for deeper searches.
XmlNode Child(const XmlNode& node, const QString& name) {
  for (const XmlNode& child : node.ChildElements())
    if (child.LocalName() == name) return child;
  return XmlNode();
}

// The element of one entry in a written "multi-day-entries".
XmlNode EntryElement(const XmlNode& entries, const QString& objectId) {
  for (const XmlNode& entry : entries.ChildElements())
    if (entry.Attribute(QStringLiteral("object-id"), QString()) == objectId) return entry;
  return XmlNode();
}

class MultiDayXmlDocumentTest : public ::testing::Test {
 protected:
  // A fresh element to write sections into.
  XmlElement Parent() {
    // scratch owns only the latest document, so finish reading the nodes of one parent before
    // asking for the next.
    scratch = XmlDocument::Create(QStringLiteral("export"));
    return XmlElement(scratch->Root());
  }

  InstalledTexts texts;
  MultiDayXmlSeries series;
  // Must stay below series: members are built in the order of declaration and destroyed in
  // reverse, so the clock exists for as long as it is in use here.
  Platform::ScopedClock useClock{series.clock};
  clsXmlData xml;
  clsStyleItem style;
  clsXmlGeneratedData holder;
  std::shared_ptr<XmlDocument> scratch;
};

TEST_F(MultiDayXmlDocumentTest, TheExportDocumentMatchesItsGolden) {
  auto writer = series.Writer();
  const auto document =
      writer->GetXmlDocument(xml, style, QStringLiteral("multi-day"), QVariant(), holder);
  // Stops the test here, since the next lines dereference the document.
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(TestSupport::CanonicalXml(document->Root()).toStdString(),
            Golden(QStringLiteral("export.xml")).toStdString());
  // The canonical text is built from the root element, so the XML declaration needs its own check.
  EXPECT_TRUE(document->Serialize().startsWith(R"(<?xml version="1.0" encoding="UTF-8"?>)"));
  // The same writer returns no document for a kind other than the multi-day one.
  EXPECT_EQ(writer->GetXmlDocument(xml, style, QStringLiteral("score"), QVariant(), holder),
            nullptr);
}

TEST_F(MultiDayXmlDocumentTest, ThePrecedingResultsOfTheLastStageMatchTheirGolden) {
  const QString text = series.Writer()->GetPrecedingResults(xml, QStringLiteral("D4"));
  EXPECT_TRUE(text.startsWith(QStringLiteral(R"(<?xml version="1.0" encoding="UTF-16"?>)")))
      << text.left(60).toStdString();
  // The text declares UTF-16 but is handed over as UTF-8 bytes, so the loader has to accept it in
  // spite of its declaration.
  const auto document = XmlDocument::LoadForeignText(text.toUtf8(), 1 << 20);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(TestSupport::CanonicalXml(document->Root()).toStdString(),
            Golden(QStringLiteral("preceding-D4.xml")).toStdString());
}

// Which stages an entry's element lists, by the selected stage: stages before
// it carry their results, it and the later ones only their entries.
TEST_F(MultiDayXmlDocumentTest, TheSelectedStageDecidesWhichResultsAnEntryCarries) {
  struct Case {
    const char* selected;
    const char* firstCounted;
    const char* firstExcluded;
    const char* secondCounted;
  };
  // The index is the stage's place in its list, not a count of the elements written. Entry 2 under
  // "D1" therefore starts at 3: with results held back, its D1 and D2 have nothing to show and are
  // left out. Before and after follow the order of all four stages, so selecting the excluded D3
  // also takes the result from D4.
  const Case cases[] = {
      // No stage, or one the series lacks: every result and every entry.
      {"", "1:D1+R+E 2:D2+R+E 3:D4+R+E", "1:D3+R+E", "1:D1+R 2:D2+R 3:D4+E"},
      {"D9", "1:D1+R+E 2:D2+R+E 3:D4+R+E", "1:D3+R+E", "1:D1+R 2:D2+R 3:D4+E"},
      // The first stage: no results at all.
      {"D1", "1:D1+E 2:D2+E 3:D4+E", "1:D3+E", "3:D4+E"},
      // The excluded stage lies before the last one in the list.
      {"D4", "1:D1+R+E 2:D2+R+E 3:D4+E", "1:D3+R+E", "1:D1+R 2:D2+R 3:D4+E"},
      {"D3", "1:D1+R+E 2:D2+R+E 3:D4+E", "1:D3+E", "1:D1+R 2:D2+R 3:D4+E"},
  };
  // One writer serves all the cases, so a selection must not carry over into the next call.
  auto writer = series.Writer();
  for (const Case& c : cases) {
    const XmlElement parent = Parent();
    writer->AddEntriesNode(parent, QString::fromUtf8(c.selected));
    const XmlNode entries = Child(parent.Node(), QStringLiteral("multi-day-entries"));
    const XmlNode first = EntryElement(entries, QStringLiteral("MULTI_ENTRY_1"));
    const XmlNode second = EntryElement(entries, QStringLiteral("MULTI_ENTRY_2"));
    EXPECT_EQ(StageElements(Child(first, QStringLiteral("events"))).toStdString(), c.firstCounted)
        << c.selected;
    EXPECT_EQ(StageElements(Child(first, QStringLiteral("excluded-events"))).toStdString(),
              c.firstExcluded)
        << c.selected;
    EXPECT_EQ(StageElements(Child(second, QStringLiteral("events"))).toStdString(), c.secondCounted)
        << c.selected;
  }
}

TEST_F(MultiDayXmlDocumentTest, AScoreResultWithoutPointsWritesNeitherPointsNorTime) {
  const auto score =
      series.entries.Item(QStringLiteral("MULTI_ENTRY_3"))->EventResult(QStringLiteral("D2"));
  // Set before Writer() is called, so that the totals are calculated from the changed result too.
  // The 0:45:00 stays stored on it, yet must not be written.
  score->setScorePoint(clsMultiDayEventResult::kNoScorePoint);
  const XmlElement parent = Parent();
  series.Writer()->AddEntriesNode(parent, QString());
  const XmlNode entry = EntryElement(Child(parent.Node(), QStringLiteral("multi-day-entries")),
                                     QStringLiteral("MULTI_ENTRY_3"));
  const QList<XmlNode> stages = Child(entry, QStringLiteral("events")).ChildElements();
  // Guards the access to stages[1] below. Entry 3 has results on D1 and D2 only, so the score
  // stage comes second.
  ASSERT_EQ(stages.size(), 2);
  const XmlNode& scored = stages[1];
  EXPECT_EQ(scored.Attribute(QStringLiteral("event-id"), QString()), QStringLiteral("D2"));
  EXPECT_EQ(scored.Attribute(QStringLiteral("score-o"), QString()), QStringLiteral("true"));
  EXPECT_FALSE(scored.Attribute(QStringLiteral("score-point")));
  EXPECT_FALSE(scored.Attribute(QStringLiteral("record-time")));
}

TEST_F(MultiDayXmlDocumentTest, StageElementsAreNumberedPerListAndMarkOnlyTheSelectedStage) {
  auto writer = series.Writer();
  // "D9" is not in the series and must give the same output as no selection.
  for (const QString& selected : {QString(), QStringLiteral("D9"), QStringLiteral("D3")}) {
    const XmlElement parent = Parent();
    // With false as the last argument, D1 has the same six child elements as the other stages
    // although it alone carries class, course and runner tables.
    writer->AddMultiDayEventsNode(parent, selected, false);
    QStringList seen;
    for (const XmlNode& list : parent.Node().ChildElements()) {
      seen << list.LocalName() + '=' + list.Attribute(QStringLiteral("count"), QString());
      // Joins index, id, selected mark and number of children: "1:D3true6" is the selected D3 with
      // six children, and "-" shows that the selected attribute is absent.
      for (const XmlNode& stage : list.ChildElements())
        seen << stage.Attribute(QStringLiteral("index"), QString()) + ':' +
                    stage.Attribute(QStringLiteral("event-id"), QString()) +
                    stage.Attribute(QStringLiteral("selected"), QStringLiteral("-")) +
                    QString::number(stage.ChildElements().size());
    }
    EXPECT_EQ(seen.join(' ').toStdString(),
              (selected == QLatin1String("D3")
                   ? "events=3 1:D1-6 2:D2-6 3:D4-6 excluded-events=1 1:D3true6"
                   : "events=3 1:D1-6 2:D2-6 3:D4-6 excluded-events=1 1:D3-6"))
        << selected.toStdString();
  }
}

TEST_F(MultiDayXmlDocumentTest, AnEmptySeriesWritesEmptyListsAndTheWholeRaceCount) {
  // DataSet has not been called yet, so the sections below are written from the writer's initial
  // state, with zero counts and the default method.
  clsMultiDayXmlData writer;
  const XmlElement parent = Parent();
  writer.AddMultiDayResultCalcMethodNode(parent);
  writer.AddMultiDayEventsNode(parent, QString(), true);
  writer.AddMultiDayClassesNode(parent, true);
  writer.AddMultiDayCategoriesNode(parent);
  writer.AddEntriesNode(parent, QString());
  EXPECT_EQ(TestSupport::CanonicalXml(parent.Node()).toStdString(),
            "export\n"
            "  result-calc\n"
            "    method :simple-time\n"
            "    style\n"
            "    include-other-class :false\n"
            "    include-race-count :all\n"
            "  events count=\"0\" result-exists-count=\"0\" name=\"\"\n"
            "  excluded-events count=\"0\"\n"
            "  multi-day-classes count=\"0\" selected-count=\"0\"\n"
            "  multi-day-categories count=\"0\"\n"
            "  multi-day-entries count=\"0\"\n");
  EXPECT_EQ(writer.GetEnumElementSize(QStringLiteral("each-event"), QVariant()), 0);

  auto method = std::make_shared<clsMultiDayRsltClcMethd>();
  method->setIncludeRaceCount(3);
  // Only the method is given; the null tables are allowed. A race count of 3 is written as a
  // number, where the default gave "all".
  writer.DataSet(QString(), nullptr, nullptr, nullptr, nullptr, method, nullptr, 1, 1, 1);
  const XmlElement counted = Parent();
  writer.AddMultiDayResultCalcMethodNode(counted);
  EXPECT_EQ(counted.Node().FirstDescendant(QStringLiteral("include-race-count")).Text(),
            QStringLiteral("3"));
}

TEST_F(MultiDayXmlDocumentTest, ClassSelectionsAndTheSecondNamesAreWritten) {
  // The 2 selects the second of each pair of names, so entry 1 appears with its Latin name, second
  // club name and second country name.
  auto writer = series.Writer(2);
  const XmlElement parent = Parent();
  // The selection only marks classes: both are still listed, in the order they were added. The
  // false leaves out their result lists.
  writer->AddMultiDayClassesNode(parent, QStringList{QStringLiteral("MULTI_CLASS_W21")}, false);
  writer->AddEntriesNode(parent, QStringList{QStringLiteral("MULTI_ENTRY_1")}, QString());
  const XmlNode classes = Child(parent.Node(), QStringLiteral("multi-day-classes"));
  EXPECT_EQ(classes.Attribute(QStringLiteral("selected-count"), QString()), QStringLiteral("1"));
  QStringList selected;
  for (const XmlNode& multiDayClass : classes.ChildElements())
    selected << multiDayClass.Attribute(QStringLiteral("selected"), QString());
  EXPECT_EQ(selected, (QStringList{"false", "true"}));
  EXPECT_TRUE(classes.FirstDescendant(QStringLiteral("result-list")).IsNull());

  const XmlNode entry = EntryElement(Child(parent.Node(), QStringLiteral("multi-day-entries")),
                                     QStringLiteral("MULTI_ENTRY_1"));
  EXPECT_EQ(Child(entry, QStringLiteral("name")).Text(), Testing::kLatinName);
  EXPECT_EQ(Child(entry, QStringLiteral("club")).Text(), QStringLiteral("Keiyo OL Club"));
  EXPECT_EQ(Child(entry, QStringLiteral("country")).Text(), QStringLiteral("JPN"));
}

TEST_F(MultiDayXmlDocumentTest, ASelectionReachesTemporaryEntriesAndRefusesUnknownOnes) {
  series.AddTemporaryEntry(QStringLiteral("T1"), QStringLiteral("M21"), QStringLiteral("D1"),
                           QStringLiteral("0:59:00"));
  // Each entry's best stage counts, so one stage is enough for a rank.
  series.method.setIncludeRaceCount(1);
  // Has to come after the two changes above, because Writer() copies the method and ranks the
  // entries at once.
  auto writer = series.Writer();

  const XmlElement parent = Parent();
  writer->AddEntriesNode(parent, QStringList{QStringLiteral("MULTI_ENTRY_T1")}, QString());
  const XmlNode entry = EntryElement(Child(parent.Node(), QStringLiteral("multi-day-entries")),
                                     QStringLiteral("MULTI_ENTRY_T1"));
  ASSERT_FALSE(entry.IsNull());
  // Entry 1 counts D4 with 0:58:00, since its faster D3 is excluded from the totals. The temporary
  // entry follows with 0:59:00, ahead of entry 2 with 1:10:00.
  EXPECT_EQ(Child(entry, QStringLiteral("class")).Attribute(QStringLiteral("rank"), QString()),
            QStringLiteral("2"))
      << "the temporary entry is ranked in its class, after entry 1's 0:58:00";

  // Without a selection only the series' own entries are written.
  const XmlElement all = Parent();
  writer->AddEntriesNode(all, QString());
  EXPECT_TRUE(EntryElement(Child(all.Node(), QStringLiteral("multi-day-entries")),
                           QStringLiteral("MULTI_ENTRY_T1"))
                  .IsNull());
  // An unknown id in a selection is an error and is not passed over silently.
  EXPECT_THROW(
      writer->AddEntriesNode(Parent(), QStringList{QStringLiteral("MULTI_ENTRY_9")}, QString()),
      Platform::RuntimeError);
}

TEST_F(MultiDayXmlDocumentTest, CategoriesOfOneNameInAnyLetterCaseAreOneList) {
  auto entry = series.entries.Item(QStringLiteral("MULTI_ENTRY_2"));
  // The count is set first, then the names, whose positions start at 1. Entry 2 now holds one
  // category three times in two spellings and must still be listed once.
  entry->setCategoryNameCount(3);
  entry->setCategoryName(2, QStringLiteral("m21e"));
  entry->setCategoryName(3, QStringLiteral("M21E"));
  auto writer = series.Writer();
  // The list is in alphabetical order and shows the spelling "M21E", not "m21e".
  EXPECT_EQ(writer->CategoryNameList(), (QStringList{"M21E", "Veteran", "W21E"}));

  const XmlElement parent = Parent();
  writer->AddMultiDayCategoriesNode(parent);
  QStringList lines;
  for (const XmlNode& category :
       Child(parent.Node(), QStringLiteral("multi-day-categories")).ChildElements()) {
    QString line = category.Attribute(QStringLiteral("name"), QString()) + ':';
    for (const XmlNode& listed : Child(category, QStringLiteral("result-list")).ChildElements())
      line += ' ' + listed.Attribute(QStringLiteral("object-id"), QString()) + '=' +
              listed.Attribute(QStringLiteral("rank"), QString());
    lines << line;
  }
  // Entry 4 has finished nothing and is listed nowhere.
  // A category list ranks by its own order alone: entry 2's one stage gets a
  // rank there, and the entry that does not compete keeps its mark.
  EXPECT_EQ(lines.join('|').toStdString(),
            "M21E: MULTI_ENTRY_1=1 MULTI_ENTRY_2=2|Veteran: MULTI_ENTRY_1=1|"
            "W21E: MULTI_ENTRY_3=NC");
}

TEST_F(MultiDayXmlDocumentTest, AnEntryWithoutTotalsWritesEmptyTotals) {
  clsMultiDayXmlData writer;
  auto entries = std::make_shared<MultiDayEntryTable>(series.entries);
  auto classes = std::make_shared<MultiDayClassTable>(series.classes);
  // The ranked result, the temporary entries, the method and the stages are all null here; only
  // classes and entries are given.
  writer.DataSet(QString(), classes, entries, nullptr, nullptr, nullptr, nullptr, 1, 1, 1);
  const XmlElement parent = Parent();
  writer.AddEntriesNode(parent, QStringList{QStringLiteral("MULTI_ENTRY_1")}, QString());
  const XmlNode entry = EntryElement(Child(parent.Node(), QStringLiteral("multi-day-entries")),
                                     QStringLiteral("MULTI_ENTRY_1"));
  EXPECT_EQ(TestSupport::CanonicalXml(Child(entry, QStringLiteral("total-result"))).toStdString(),
            "total-result event-count=\"0\" time=\"\" millisec=\"\" point=\"0\"\n");
  // The finished count is 0 although entry 1 has four stage results: it comes from the totals,
  // which are missing, and is not counted anew from the entry.
  EXPECT_EQ(TestSupport::CanonicalXml(Child(entry, QStringLiteral("class"))).toStdString(),
            "class object-id=\"MULTI_CLASS_M21\" name=\"M21\" rank=\"\" ranked-event-count=\"\" "
            "ranked-event-total-time=\"\" ranked-event-total-point=\"\" finished-count=\"0\"\n");
  clsRunnerData runner;
  runner.setMultiDayEntryId(QStringLiteral("1"));
  // The placeholder gives way to an empty text when no total exists, so it never shows up in
  // print.
  EXPECT_TRUE(writer
                  .ReplaceCompetitorPrintItemParam(&runner, QString(),
                                                   QStringLiteral("%%multi-day-total-time%%"))
                  .isEmpty());
}

TEST_F(MultiDayXmlDocumentTest, TerminatingReleasesTheSeries) {
  // The test keeps its own pointers to the stages and the result, so the use counts below reveal
  // whether the writer still holds them.
  auto stages = std::make_shared<MultiDayEventTable>(series.stages);
  auto result = series.Rank();
  clsMultiDayXmlData writer;
  writer.DataSet(QStringLiteral("S"), nullptr, nullptr, nullptr, result, nullptr, stages, 1, 1, 1);
  // All four stages are counted, including the excluded D3.
  EXPECT_EQ(writer.GetEnumElementSize(QStringLiteral("each-event"), QVariant()), 4);
  EXPECT_GT(stages.use_count(), 1);
  writer.PrepareTerminate();
  // A count of 1 leaves the test as the sole owner; a reference kept by the writer would make it
  // higher.
  EXPECT_EQ(stages.use_count(), 1);
  EXPECT_EQ(result.use_count(), 1);
  // The writer can still be asked after it has let go of its data, and then reports no stages.
  EXPECT_EQ(writer.GetEnumElementSize(QStringLiteral("each-event"), QVariant()), 0);
}

}  // namespace
}  // namespace OrvikClient2
