/*
 * Checks how clsMultiDayParsed turns a multi-day series document into entries, classes, stages and
 * calculation settings. The fixture writes bytes into a temporary folder and hands the path to
 * DataSet; the documents come from the series' own writer or are spelled out in the tests. The
 * tests then look into the tables or compare the single text that Describe and DescribeAll make of
 * them. Two kinds of failure are kept apart: a document refused whole, after which ExpectEmpty
 * must hold, and a failure that ends one list and keeps what that list had. A new DataSet replaces
 * the earlier reading, so one parsed object serves several documents within a test.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>

#include "MultiDayXmlSeries.h"
#include "client/base/clsStyleItem.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "client/multiday/clsMultiDayRsltClcMethd.h"
#include "client/multiday/clsMultiDayRsltSum.h"
#include "client/styles/clsXmlData.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "platform/Clock.h"
#include "platform/XmlDocument.h"
#include "support/InstalledTexts.h"

namespace OrvikClient2 {
namespace {

using Testing::MultiDayXmlSeries;

// Every value of an entry that the document carries but its class, as one text.
QString Describe(const clsMultiDayEntryData& entry) {
  // Fields have no labels, only a fixed order, and an empty value still takes its line. The long
  // expected text in EveryKindOfFieldReadsAsTheWholeDocumentParseReadIt depends on this order, so
  // a field added or moved here must be moved there too.
  QStringList out = {entry.ObjectId(),
                     entry.RunnerName1(),
                     entry.RunnerName2(),
                     entry.ClubName1(),
                     entry.ClubName2(),
                     entry.CountryName1(),
                     entry.CountryName2(),
                     entry.Memo(),
                     entry.PhoneNumber(),
                     entry.CompetitorId(),
                     entry.AgeToString(),
                     entry.SexToString("m", "f"),
                     entry.CardNumberToString("0"),
                     entry.CardMemo(),
                     entry.NotCompeteFlag() ? "NC" : "C"};
  // Members and categories are numbered from 1. A gap shows as a line with nothing after the word,
  // so a lost place is not mistaken for a shorter list.
  for (int i = 1; i <= entry.GroupMemberCount(); ++i) out << "member " + entry.GroupMemberName(i);
  for (int i = 1; i <= entry.CategoryNameCount(); ++i) out << "category " + entry.CategoryName(i);
  // The four stage ids are fixed, and a stage writes its line even when the entry has nothing for
  // it, as in "D3:". Data under another stage id would not show up in this text.
  for (const QString stageId : {"D1", "D2", "D3", "D4"}) {
    QString stage = stageId + ':';
    // The eight values go through one arg call, which fills the markers in a single pass, so a
    // percent sign in a name cannot be taken for a later marker. The last part but one is "time"
    // for a timed result, or for a score result something like "score 50 0:40:00".
    if (const auto result = entry.EventResult(stageId))
      stage += QStringLiteral(" result %1|%2|%3|%4|%5|%6|%7|%8")
                   .arg(result->Result(), result->RankToString(),
                        QString::number(result->StartNumber()), result->ClassName(),
                        QString::number(result->RacePoint()), result->AlphabetStatus(),
                        result->IsScore()
                            ? QStringLiteral("score %1 %2")
                                  .arg(QString::number(result->ScorePoint()), result->RecordTime())
                            : QStringLiteral("time"),
                        QString::number(result->CardNumber()));
    // Tested apart from the result because a stage can be entered without having a result, and can
    // have a result without an entry.
    if (entry.EventEntry(stageId))
      stage += QStringLiteral(" entry %1|%2|%3|%4")
                   .arg(entry.EventStartNumberToString(stageId, "0"), entry.EventClassName(stageId),
                        entry.EventCourseName(stageId), entry.EventStartTimeToString(stageId));
    // The brackets make an empty category visible: a count of 2 with only the first name given
    // ends in "[X] []".
    if (const auto categories = entry.EventCategory(stageId))
      for (int i = 1; i <= categories->CategoryCount(); ++i)
        stage += " [" + categories->CategoryName(i) + ']';
    out << stage;
  }
  return out.join('\n');
}

// GoogleTest builds a new fixture for each test, so parsed starts without data and the folder
// starts empty. Inside one test the state carries over from one Read to the next, which several
// tests use to show that an earlier reading is dropped.
class MultiDayParsedTest : public ::testing::Test {
 protected:
  // Returns the full path of the written file. With the default name, a second call overwrites the
  // document of the first, so a test that needs two files at once has to name one of them.
  QString Write(const QByteArray& bytes, const QString& name = QStringLiteral("md.xml")) {
    const QString path = folder.filePath(name);
    // The file object closes at the end of this function, which flushes the bytes before a caller
    // passes the path to DataSet.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
  }
  // Reads a document given as text.
  void Read(const QByteArray& document) { parsed.DataSet(Write(document)); }
  // Produces the export document from the same series object that the tests compare with, so
  // expected values are taken from series and need no second copy. The document is serialized
  // while style and holder are still in scope.
  QByteArray ExportDocument() {
    clsStyleItem style;
    clsXmlGeneratedData holder;
    return series.Writer()
        ->GetXmlDocument(xml, style, QStringLiteral("multi-day"), QVariant(), holder)
        ->Serialize();
  }
  // The state after a refused document: no entries, classes or stages, no series name and no
  // selected stage. It leaves LastError alone, so a caller that cares about the reason or its line
  // checks that itself.
  void ExpectEmpty() const {
    EXPECT_EQ(parsed.EntryDataTable().Count(), 0);
    EXPECT_EQ(parsed.MultiDayClassTable().Count(), 0);
    EXPECT_EQ(parsed.EventDataTable().Count(), 0);
    EXPECT_TRUE(parsed.SingleEventDataList().IsEmpty());
    EXPECT_TRUE(parsed.MultiDayEventName().isEmpty());
    EXPECT_TRUE(parsed.ThisMultiDayEventId().isEmpty());
  }

  InstalledTexts texts;
  // Must stay above useClock, which is built from series.clock. Members are destroyed in reverse
  // order, so the scoped clock also ends before the clock it refers to.
  MultiDayXmlSeries series;
  Platform::ScopedClock useClock{series.clock};
  clsXmlData xml;
  // Removes the folder and the documents in it when the fixture is destroyed.
  QTemporaryDir folder;
  clsMultiDayParsed parsed;
};

// A round trip: write the series, read it back, then compare entry by entry and finally compare
// the totals, which the parsed side must work out from what it read.
TEST_F(MultiDayParsedTest, TheExportDocumentReadsBackIntoTheSameEntriesAndTotals) {
  Read(ExportDocument());
  EXPECT_TRUE(parsed.LastError().message.isEmpty()) << parsed.LastError().message.toStdString();
  EXPECT_EQ(parsed.MultiDayEventName(), MultiDayXmlSeries::kSeriesName);
  EXPECT_TRUE(parsed.ThisMultiDayEventId().isEmpty());
  // Equal counts are required first; the loop below walks only the entries of the series and would
  // not notice a surplus one in the reading.
  ASSERT_EQ(parsed.EntryDataTable().Count(), series.entries.Count());
  for (const auto& entry : series.entries) {
    const auto read = parsed.EntryData(entry->ObjectId());
    ASSERT_NE(read, nullptr) << entry->ObjectId().toStdString();
    // Describe leaves the class out, since it may rightly differ after reading. It is compared on
    // its own below.
    EXPECT_EQ(Describe(*read).toStdString(), Describe(*entry).toStdString());
    // A class name that no multi-day class bears is not taken back.
    EXPECT_EQ(read->ClassName(),
              series.classes.HasKey(QStringLiteral("MULTI_CLASS_") + entry->ClassName())
                  ? entry->ClassName()
                  : QString());
  }
  // Collects the links from class to entry, the opposite direction to the ClassName check above.
  // The expected list also fixes the order of classes and of the entries within them.
  QStringList members;
  for (const auto& multiDayClass : parsed.MultiDayClassTable())
    for (const auto& entry : multiDayClass->EntryTable())
      members << multiDayClass->ClassName() + '/' + entry->EntryId();
  EXPECT_EQ(members, (QStringList{"M21/1", "M21/2", "W21/3"}));

  // The series ranks its own entries and the parsed data sums up its own results. Agreement shows
  // that the document carries enough to reach the same totals and ranks.
  const auto expected = series.Rank();
  const auto totals = parsed.SumUpResults(nullptr);
  const auto ranks = totals->RankTable();
  for (const auto& entry : series.entries) {
    const auto want = expected->ResultSummary(entry->ObjectId());
    const auto got = totals->ResultSummary(entry->ObjectId());
    // Both sides must agree on whether a summary exists. As this stops the test on a mismatch, got
    // can be dereferenced below once want is known to be set.
    ASSERT_EQ(want == nullptr, got == nullptr) << entry->ObjectId().toStdString();
    if (want) {
      EXPECT_EQ(got->ResultToString(), want->ResultToString());
    }
    // Compared for entries without a summary too, so both sides must give them the same rank
    // value.
    EXPECT_EQ(clsMultiDayResultData::Rank(ranks, entry->ObjectId()),
              clsMultiDayResultData::Rank(expected->RankTable(), entry->ObjectId()));
  }
  EXPECT_EQ(totals->MaxResultEventCount(), 3);
}

// Copy must duplicate the records, while SharingCopy duplicates only the tables that hold them.
// The test describes the parse, changes the copy at several depths and describes the parse again.
TEST_F(MultiDayParsedTest, ACopyReadsAsTheParseDidAndChangingItLeavesTheParseAsItWas) {
  Read(ExportDocument());
  QStringList described;
  for (const auto& entry : parsed.EntryDataTable()) described << Describe(*entry);

  const auto copy = parsed.Copy();
  ASSERT_EQ(copy->EntryDataTable().Count(), parsed.EntryDataTable().Count());
  EXPECT_EQ(copy->MultiDayEventName(), parsed.MultiDayEventName());
  EXPECT_EQ(copy->EventDataTable().Count(), parsed.EventDataTable().Count());
  // Tables count from 1 and the string list from 0, hence position - 1 for the same entry.
  for (int position = 1; position <= copy->EntryDataTable().Count(); ++position) {
    const auto& entry = copy->EntryDataTable().Item(position);
    EXPECT_EQ(Describe(*entry), described[position - 1]);
    // Compares pointers: equal text alone would also pass if both tables held the same record.
    EXPECT_NE(entry, parsed.EntryDataTable().Item(position));
  }
  // An entry stands in the entry table and in the table of its class. The copy has to link its
  // classes to its own new entries; with a second duplicate, or the parse's record, a change made
  // through one table would not be seen through the other.
  for (const auto& multiDayClass : copy->MultiDayClassTable())
    for (const auto& entry : multiDayClass->EntryTable())
      EXPECT_EQ(entry, copy->EntryData(entry->ObjectId())) << "one record in both tables";

  // Changes a plain field, the result records inside the entry and the table of stage entries, so
  // a copy that shares one of these inner levels is caught as well as one that shares the entry
  // itself.
  for (const auto& entry : copy->EntryDataTable()) {
    entry->setRunnerName1(QStringLiteral("Changed"));
    for (const auto& result : entry->EventResultTable()) result->setRank(99);
    entry->EventEntryTable().Clear();
  }
  copy->EventDataTable().Item(1)->setEventName1(QStringLiteral("Changed"));
  // Clears the class's own list of entries, which a copy could share with the parse even when the
  // entries themselves are separate.
  copy->MultiDayClassTable().Item(1)->EntryTable().Clear();
  QStringList after;
  for (const auto& entry : parsed.EntryDataTable()) after << Describe(*entry);
  EXPECT_EQ(after, described);
  EXPECT_NE(parsed.EventDataTable().Item(1)->EventName1(), QStringLiteral("Changed"));
  EXPECT_FALSE(parsed.MultiDayClassTable().Item(1)->EntryTable().IsEmpty());

  // A sharing copy holds the same records in tables of its own.
  const auto sharing = parsed.SharingCopy();
  // Equal pointers here, where Copy above had to give different ones. Removing and clearing below
  // must then touch only the tables of the sharing copy.
  EXPECT_EQ(sharing->EntryDataTable().Item(1), parsed.EntryDataTable().Item(1));
  sharing->EntryDataTable().Remove(1);
  sharing->MultiDayClassTable().Item(1)->EntryTable().Clear();
  EXPECT_EQ(parsed.EntryDataTable().Count(), series.entries.Count());
  EXPECT_FALSE(parsed.MultiDayClassTable().Item(1)->EntryTable().IsEmpty());
}

// The preceding results as a stage's folder carries them, stored in UTF-16
// with its mark or in UTF-8 under the UTF-16 declaration.
TEST_F(MultiDayParsedTest, ThePrecedingResultsReadBackInEitherStoredForm) {
  // The text for stage D4 carries the stages before it: further down, D3 must have a result and D4
  // none, while the D4 start time is still there.
  const QString text = series.Writer()->GetPrecedingResults(xml, QStringLiteral("D4"));
  QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
  for (const QByteArray& stored : {QByteArray(utf16.encode(text)), text.toUtf8()}) {
    // Both stored forms are read into the same object, so the second pass also depends on DataSet
    // letting go of the first reading. Otherwise the same ids would meet again.
    parsed.DataSet(Write(stored));
    EXPECT_TRUE(parsed.LastError().message.isEmpty()) << parsed.LastError().message.toStdString();
    EXPECT_EQ(parsed.ThisMultiDayEventId(), QStringLiteral("D4"));
    const auto entry = parsed.EntryData(QStringLiteral("MULTI_ENTRY_1"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->RunnerName1(), Testing::kKanjiName);
    EXPECT_EQ(entry->GroupMemberName(2), Testing::kWideName);
    EXPECT_NE(entry->EventResult(QStringLiteral("D3")), nullptr);
    EXPECT_EQ(entry->EventResult(QStringLiteral("D4")), nullptr) << "the stage's own result";
    // Hours run on past midnight, so 25:00:00 must stay as it is and not wrap to 01:00:00.
    EXPECT_EQ(entry->EventStartTimeToString(QStringLiteral("D4")), QStringLiteral("25:00:00"));
    const auto& stage = *parsed.EventDataTable().Item(QStringLiteral("D1"));
    EXPECT_EQ(stage.ClassTable()->KeyAt(1), QStringLiteral("M21"));
    EXPECT_EQ(stage.CourseTable()->Count(), 2);
    // Runners are keyed by their start number as text, and the second one here has the key "0". As
    // keys may not repeat, a stage's list has room for one such runner.
    EXPECT_EQ(stage.RunnerTable()->KeyAt(1), QStringLiteral("101"));
    EXPECT_EQ(stage.RunnerTable()->KeyAt(2), QStringLiteral("0"));
  }
}

// One small document and the checks on its reading. The check is a std::function because some of
// the lambdas capture the entry helper, which a plain function pointer could not hold.
struct ReadCase {
  const char* name;
  const char* body;  // inside <orvik><export>...</export></orvik>
  std::function<void(const clsMultiDayParsed&)> check;
};

TEST_F(MultiDayParsedTest, EachElementIsReadAsTheWriterMeantIt) {
  // EXPECT_NE lets the test go on, so a missing entry is replaced by a blank record. The checks
  // that follow then fail with readable values where a null pointer would crash the run.
  const auto entry = [](const clsMultiDayParsed& p, const char* id) {
    auto found = p.EntryData(QStringLiteral("MULTI_ENTRY_") + QString::fromUtf8(id));
    EXPECT_NE(found, nullptr) << id;
    return found ? found : std::make_shared<clsMultiDayEntryData>();
  };
  const ReadCase cases[] = {
      {"the later of two selected stages is the selected one",
       R"(<events name="S"><event event-id="A" selected="true"/><event event-id="B" selected="true"/></events>
          <excluded-events name="other"><event event-id="C" excluded-from-total-results="true"/></excluded-events>)",
       [](const clsMultiDayParsed& p) {
         // A and B are both marked as selected, and the later one wins. The name "other" on the
         // excluded list must not replace the series name "S", though stage C from that list goes
         // into the same stage table.
         EXPECT_EQ(p.ThisMultiDayEventId(), QStringLiteral("B"));
         EXPECT_EQ(p.MultiDayEventName(), QStringLiteral("S"));
         EXPECT_TRUE(p.EventDataTable().Item(QStringLiteral("C"))->ExcludeFromTotalResults());
       }},
      {"an unknown class and classes after the entries leave the entry classless",
       R"(<multi-day-entries><multi-day-entry><entry-id>7</entry-id><class object-id="MULTI_CLASS_M21"/></multi-day-entry></multi-day-entries>
          <multi-day-classes><multi-day-class><name>M21</name></multi-day-class></multi-day-classes>)",
       [&](const clsMultiDayParsed& p) {
         // The class reference is looked up when the entry is read, and only among classes read by
         // then. Here the classes come later, so the entry stays without one and is not linked
         // afterwards: M21 exists but has no entries.
         EXPECT_TRUE(entry(p, "7")->ClassName().isEmpty());
         EXPECT_EQ(p.MultiDayClassData(QStringLiteral("MULTI_CLASS_M21"))->EntryTable().Count(), 0);
       }},
      {"a stage entered without a result, a disqualification and a text rank",
       R"(<multi-day-entries><multi-day-entry><entry-id>7</entry-id><events>
            <event event-id="A" result="" status="" entry="true" entry-start-number="0" entry-category-count="2" entry-category-1="X"/>
            <event event-id="B" result="" status="disqualify" rank="NC"/>
          </events></multi-day-entry></multi-day-entries>)",
       [&](const clsMultiDayParsed& p) {
         // For stage A both result and status are empty, so there is no result, yet entry="true"
         // still makes a stage entry. The category count of 2 makes two places although only the
         // first is named.
         const auto e = entry(p, "7");
         EXPECT_EQ(e->EventResult(QStringLiteral("A")), nullptr);
         EXPECT_TRUE(e->EventEntry(QStringLiteral("A")));
         EXPECT_EQ(e->EventStartNumber(QStringLiteral("A")), 0);
         const auto categories = e->EventCategory(QStringLiteral("A"));
         ASSERT_NE(categories, nullptr);
         EXPECT_EQ(categories->CategoryCount(), 2);
         EXPECT_EQ(categories->CategoryName(1), QStringLiteral("X"));
         EXPECT_TRUE(categories->CategoryName(2).isEmpty());
         // A status alone is enough for a result to exist, even with an empty result text. The
         // word "disqualify" reads as orsFinish, and the rank "NC", not being a number, reads as
         // 0.
         const auto result = e->EventResult(QStringLiteral("B"));
         ASSERT_NE(result, nullptr);
         EXPECT_EQ(result->Status(), OrvikRunnerStatus::orsFinish);
         EXPECT_EQ(result->Rank(), 0);
       }},
      {"score points count only on a score result; flags want their exact texts",
       R"(<result-calc><include-other-class>True</include-other-class><include-race-count>all</include-race-count></result-calc>
          <multi-day-entries><multi-day-entry><entry-id>7</entry-id><not-compete>true</not-compete><events>
            <event event-id="A" result="1:00:00" score-point="50" record-time="1:00:00" race-point=" 1 2.5"/>
            <event event-id="B" result="50pt" score-o="true" score-point="50" record-time="0:40:00" status="not finish"/>
          </events></multi-day-entry></multi-day-entries>)",
       [&](const clsMultiDayParsed& p) {
         // The two flags want different texts: include-other-class takes "true" but not "True",
         // and not-compete takes "1" but not "true". A race count that is not a number, here
         // "all", becomes 0.
         EXPECT_FALSE(p.ResultCalcMethod().IncludeOtherClass());
         EXPECT_EQ(p.ResultCalcMethod().IncludeRaceCount(), 0);
         const auto e = entry(p, "7");
         EXPECT_FALSE(e->NotCompeteFlag());
         const auto a = e->EventResult(QStringLiteral("A"));
         // Stage A has a score-point of 50 but no score-o flag, so the points are dropped and stay
         // 0. Stage B has the flag and keeps its 50.
         EXPECT_FALSE(a->IsScore());
         EXPECT_EQ(a->ScorePoint(), 0.0);
         EXPECT_EQ(a->RacePoint(), 12.5) << "blanks inside a number are left out";
         const auto b = e->EventResult(QStringLiteral("B"));
         EXPECT_EQ(b->ScorePoint(), 50.0);
         EXPECT_EQ(b->Status(), OrvikRunnerStatus::orsNotFinish);
       }},
      {"two exports and namespaced names are read into the same tables",
       R"(<x:result-calc xmlns:x="urn:x"><x:include-race-count>3</x:include-race-count></x:result-calc></export>
          <export><multi-day-classes><multi-day-class><name>A</name><name>B</name></multi-day-class></multi-day-classes>)",
       [](const clsMultiDayParsed& p) {
         // The prefix x: does not hinder the reading, and the second export adds to what the first
         // one gave. Of two names in one class the later counts, so the class is found as
         // MULTI_CLASS_B.
         EXPECT_EQ(p.ResultCalcMethod().IncludeRaceCount(), 3);
         EXPECT_NE(p.MultiDayClassData(QStringLiteral("MULTI_CLASS_B")), nullptr);
       }},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The body is pasted between the tags as it stands. That lets a case close the export itself
    // and open another one, as the case with two exports does.
    Read(QByteArray("<orvik><export>") + c.body + "</export></orvik>");
    c.check(parsed);
  }
}

// Everything a reading holds, as one text.
QString DescribeAll(const clsMultiDayParsed& p) {
  // Flags print as 1 or 0, and the error part is "error  at 0" when nothing went wrong, so a clean
  // reading is part of the comparison.
  QStringList out = {"name " + p.MultiDayEventName(), "selected " + p.ThisMultiDayEventId(),
                     QStringLiteral("method %1|%2|%3|%4")
                         .arg(p.ResultCalcMethod().MethodName(), p.ResultCalcMethod().StyleObjectId())
                         .arg(p.ResultCalcMethod().IncludeOtherClass())
                         .arg(p.ResultCalcMethod().IncludeRaceCount()),
                     QStringLiteral("error %1 at %2").arg(p.LastError().message).arg(p.LastError().line)};
  const MultiDayEventTable& stages = p.EventDataTable();
  for (int at = 1; at <= stages.Count(); ++at) {
    // Dereferenced without a null check, which holds because at runs from 1 to Count.
    const clsMultiDayEventData& stage = *stages.Item(at);
    // The first arg call fills %1 to %8 in one pass, which leaves %9 for the stage's own id. The
    // table key stands at the front and the id at the end, so a difference between them would
    // show.
    QString text = QStringLiteral("stage %1 %2|%3|%4|%5|%6|%7|%8|%9")
                       .arg(stages.KeyAt(at), stage.MultiDayDisplayName(), stage.EventName1(),
                            stage.EventName2(), stage.TerrainName(), stage.FileName(),
                            QString::number(stage.EventDate(), 'f', 6),
                            stage.ExcludeFromTotalResults() ? "excluded" : "counted")
                       .arg(stage.MultiDayEventId());
    // Prints the keys of the three lists in table order. A class without a name shows as the word
    // "class" with nothing after it.
    for (int i = 1; i <= stage.ClassTable()->Count(); ++i) text += " class " + stage.ClassTable()->KeyAt(i);
    for (int i = 1; i <= stage.CourseTable()->Count(); ++i) text += " course " + stage.CourseTable()->KeyAt(i);
    for (int i = 1; i <= stage.RunnerTable()->Count(); ++i) text += " runner " + stage.RunnerTable()->KeyAt(i);
    out << text;
  }
  for (const auto& multiDayClass : p.MultiDayClassTable()) {
    QString text = "class " + multiDayClass->ObjectId() + '|' + multiDayClass->ClassName();
    for (const auto& entry : multiDayClass->EntryTable()) text += ' ' + entry->ObjectId();
    out << text;
  }
  for (const auto& entry : p.EntryDataTable())
    out << "entry " + entry->ClassName() + '\n' + Describe(*entry);
  // Carriage returns and tabs are written out as \r and \t, since in the expected text they would
  // be invisible or altered by an editor. Line feeds stay, as they separate the lines.
  return out.join('\n').replace('\r', QStringLiteral("\\r")).replace('\t', QStringLiteral("\\t"));
}

// A series with every kind of field: stages with their lists, results of
// every kind, per-stage entries, escapes and references, non-ASCII names,
// empty and missing attributes, namespaces, text in pieces, and what a
// reading passes over.
TEST_F(MultiDayParsedTest, EveryKindOfFieldReadsAsTheWholeDocumentParseReadIt) {
  // Some values change on the way: the date 2026/05/03 becomes day 46145, the age 34.5 becomes 34,
  // the start number " 1 02" becomes 102, and full-width digits become 10:30:00. A repeated
  // element keeps its last text, so the phone is +81 4 and the style "second". Category index 0
  // lands in the first place and index 3 in the third. The attribute default in the document type
  // is not applied, so a stage without an entry attribute gets no entry. The class multi_class_w21
  // is found despite its case.
  Read(QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE orvik [<!ENTITY who "Someone"><!ATTLIST event entry CDATA "true">]>
<!-- written for the test -->
<orvik xmlns:x="urn:x"><export>
<result-calc><method>race-point</method><style>STYLE_1 &amp; 2</style><include-other-class>true</include-other-class><include-race-count> 3 </include-race-count></result-calc>
<events name="Wochen &#x00FC;bung &amp; &quot;Cup&quot;">
  <event event-id="D1" display-name="Tag 1 &lt;Wald&gt;" selected="true">
    <name-1>Erster &amp; <![CDATA[<bester>]]> Tag</name-1><name-2>二日目 &who;</name-2>
    <terrain>Wald<!-- c --><?pi x?>land</terrain><file-name>C:\Läufe\d1</file-name><date>2026/05/03</date>
    <classes><class><name>M21</name><name>M21E</name></class><class><name>W21</name></class><class/></classes>
    <courses><course><name>A</name></course><course><x:name>B</x:name></course></courses>
    <competitors><competitor><start-number>101</start-number></competitor><competitor><start-number> 1 02</start-number></competitor></competitors>
    <unknown><name-1>not read</name-1></unknown>
  </event>
  <event event-id="D2" display-name="" excluded-from-total-results="true"><date>bad</date></event>
  <event event-id="D3"/>
</events>
<excluded-events name="ignored"><event event-id="D4" excluded-from-total-results="true" selected="false"><name-1>  Vierter  </name-1></event></excluded-events>
<multi-day-classes>
  <multi-day-class><name>M21</name></multi-day-class>
  <multi-day-class><name>W 21</name><name>W21</name></multi-day-class>
  <multi-day-class><x:name>Ö35</x:name></multi-day-class>
</multi-day-classes>
<multi-day-entries>
  <multi-day-entry>
    <entry-id>1</entry-id><name-1>山田 太郎</name-1><name-2>Yamada &amp; Taro</name-2><club-1>Club <b>A</b> &#x4E00;</club-1><club-2/>
    <country-1>JPN</country-1><country-2>日本</country-2><memo>line one
line two&#13;&#10;	tabbed &who;</memo><phone>+81 3</phone><competitor-id>C-9</competitor-id>
    <age>34.5</age><sex>m</sex><not-compete>1</not-compete>
    <group-members><group-member index="2">Zweite</group-member><group-member index="1">Erste &amp; Co</group-member></group-members>
    <categories><category index="0">Null</category><category index="3">Drei</category></categories>
    <class object-id="MULTI_CLASS_M21"/>
    <card><number>1234567</number><memo>leihkarte</memo><other>x</other></card>
    <z:memo>undeclared prefix</z:memo><y:phone xmlns:y="urn:y">+81 4</y:phone>
    <events>
      <event event-id="D1" rank="3" start-number="101" class-name="M21 &amp; E" card-number="1234567" status="finish" race-point="98.5" result="1:02:03.4" entry="true" entry-start-number="101" entry-class-name="M21" entry-course-name="A &lt;long&gt;" entry-start-time="１０:３０:００" entry-category-count="2" entry-category-1="Elite &quot;E&quot;" entry-category-2=""/>
      <event event-id="D2" rank="" status="not start" result="" race-point="" x:entry="true"/>
      <event event-id="D3" result="50pt" score-o="true" score-point=" 50 " record-time="0:40:00" status="not finish" entry="false" entry-class-name="W21"/>
    </events>
    <excluded-events><event event-id="D4" result="0:59:59" class-name="M21" entry="true" entry-start-time="25:00:00" entry-category-count="1" entry-category-1="&who;"/></excluded-events>
  </multi-day-entry>
  <multi-day-entry><entry-id>2</entry-id><sex>f</sex><not-compete>0</not-compete><class object-id="multi_class_w21"/>
    <events><event event-id="D1" result="DNS" status="not start"/><event event-id="D2" score-o="TRUE" result="1:00:00"/></events></multi-day-entry>
  <multi-day-entry><entry-id> 3 </entry-id><class object-id="MULTI_CLASS_NONE"/><sex>x</sex><card><number>0</number></card></multi-day-entry>
  <multi-day-entry><class object-id="MULTI_CLASS_Ö35"/><events><event result="1:00:00" entry="true"/></events></multi-day-entry>
</multi-day-entries>
</export>
<export><result-calc><style>second</style></result-calc></export>
<other><multi-day-entries><multi-day-entry><entry-id>9</entry-id></multi-day-entry></multi-day-entries></other>
</orvik>
)")
           .toUtf8());
  // As the whole document's parse read it.
  EXPECT_EQ(DescribeAll(parsed).toStdString(), std::string(R"(name Wochen übung & "Cup"
selected D1
method race-point|second|1|3
error  at 0
stage D1 Tag 1 <Wald>|Erster & <bester> Tag|二日目 &who;|Waldland|C:\Läufe\d1|46145.000000|counted|D1 class M21E class W21 class  course A course B runner 101 runner 102
stage D2 D2|||||0.000000|excluded|D2
stage D3 D3|||||0.000000|counted|D3
stage D4 D4|  Vierter  |||__vierter__|0.000000|excluded|D4
class MULTI_CLASS_M21|M21 MULTI_ENTRY_1
class MULTI_CLASS_W21|W21 MULTI_ENTRY_2
class MULTI_CLASS_Ö35|Ö35 
entry M21
MULTI_ENTRY_1
山田 太郎
Yamada & Taro
Club A 一

JPN
日本
line one
line two\r
\ttabbed &who;
+81 4
C-9
34
m
1234567
leihkarte
NC
member Erste & Co
member Zweite
category Null
category 
category Drei
D1: result 1:02:03.4|3|101|M21 & E|98.5|finish|time|1234567 entry 101|M21|A <long>|10:30:00 [Elite "E"] []
D2: result ||0||0|not start|time|0 entry |||
D3: result 50pt||0||0|not finish|score 50 0:40:00|0
D4: result 0:59:59||0|M21|0||time|0 entry |||25:00:00 [&who;]
entry W21
MULTI_ENTRY_2










f


C
D1: result DNS||0||0|not start|time|0
D2: result 1:00:00||0||0||time|0
D3:
D4:
entry 
MULTI_ENTRY_3













C
D1:
D2:
D3:
D4:
entry Ö35














C
D1:
D2:
D3:
D4:)"));
}

TEST_F(MultiDayParsedTest, StagesAreListedByDateThenId) {
  // Written in the order B, C, A, Z. Z has no date, which reads as 0 and sorts first; C is two
  // days before the others; A and B share a date, so the id decides between them.
  Read(R"(<orvik><export><events>
      <event event-id="B"><date>2026/05/03</date></event>
      <event event-id="C"><date>2026/05/01</date></event>
      <event event-id="A"><date>2026/05/03</date></event>
      <event event-id="Z"/></events></export></orvik>)");
  QStringList order;
  for (const auto& stage : parsed.SingleEventDataList()) order << stage->MultiDayEventId();
  EXPECT_EQ(order, (QStringList{"Z", "C", "A", "B"}));
}

// A repeated key or a number out of range stops one reading and keeps what
// it had; the next reading goes on, and the first failure's line is told.
TEST_F(MultiDayParsedTest, AFailureStopsOnlyItsOwnReading) {
  // Keys ignore case, so class "m" repeats "M" and ends the class list, and stage "a" repeats "A"
  // and ends the stages before B. A competitor without a number has the key "0", which the second
  // one repeats. The age of entry 2 does not fit its number type, so entries 2 and 3 are left out.
  Read(R"(<orvik><export>
<events><event event-id="A"><classes><class><name>M</name></class><class><name>m</name></class></classes>
  <competitors><competitor/><competitor><start-number>0</start-number></competitor></competitors></event>
<event event-id="a"/><event event-id="B"/></events>
<multi-day-classes><multi-day-class><name>K</name></multi-day-class></multi-day-classes>
<multi-day-entries>
<multi-day-entry><entry-id>1</entry-id><class object-id="MULTI_CLASS_K"/></multi-day-entry>
<multi-day-entry><entry-id>2</entry-id><age>99999999999</age></multi-day-entry>
<multi-day-entry><entry-id>3</entry-id></multi-day-entry>
</multi-day-entries></export></orvik>)");
  // An ASSERT, because the next line dereferences the first stage.
  ASSERT_EQ(parsed.EventDataTable().Count(), 1);
  const auto& stage = *parsed.EventDataTable().Item(1);
  EXPECT_EQ(stage.ClassTable()->Count(), 1);
  EXPECT_EQ(stage.RunnerTable()->Count(), 1);
  // Entry 1 came before the failure and stays, with its link to class K. Entry 2 must not be kept
  // half read.
  EXPECT_EQ(parsed.EntryDataTable().Count(), 1);
  EXPECT_EQ(parsed.MultiDayClassData(QStringLiteral("MULTI_CLASS_K"))->EntryTable().Count(), 1);
  EXPECT_EQ(parsed.LastError().line, 2) << parsed.LastError().message.toStdString();

  // Hostile counts and positions are refused before they claim memory.
  for (
      const char* hostile :
      {R"(<group-members><group-member index="2000000000">x</group-member></group-members>)",
       R"(<categories><category index="-3">x</category></categories>)",
       R"(<events><event event-id="A" entry="true" entry-category-count="2000000000"/></events>)",
       R"(<events><event event-id="A" entry="true"/><event event-id="A" entry="true"/></events>)"}) {
    // The spoilt part sits inside the only entry. A count of 0 therefore shows that an entry is
    // added only once it has been read to its end. The last case is not about size: it names stage
    // A twice in the same entry.
    Read(QByteArray("<orvik><export><multi-day-entries><multi-day-entry><entry-id>5</entry-id>") +
         hostile + "</multi-day-entry></multi-day-entries></export></orvik>");
    EXPECT_EQ(parsed.EntryDataTable().Count(), 0) << hostile;
    EXPECT_FALSE(parsed.LastError().message.isEmpty()) << hostile;
  }
}

// A stage result is kept as one line of TAB-joined tagged fields: a value
// holding a TAB, a line break or a delimiter token (written as a character
// reference, which the parser keeps) is refused where it is read, before it
// could move the result to another stage or entry.
TEST_F(MultiDayParsedTest, AStageResultValueThatWouldCutItsLineStopsTheEntries) {
  // The cutting character is placed in different fields: the result, the stage id, the class name,
  // the status and the record time of a score result. Checking the result text alone would not be
  // enough.
  for (const char* spoilt : {
           R"(<event event-id="A" result="1:00:00&#9;VID:D9"/>)",
           R"(<event event-id="A" result="1:00:00&#9;EID:3"/>)",
           R"(<event event-id="A&#9;B" result="1:00:00"/>)",
           R"(<event event-id="A" result="1:00:00" class-name="M21&#10;"/>)",
           R"(<event event-id="A" result="1:00:00" status="finished/ov2wd/"/>)",
           R"(<event event-id="A" result="50pt" score-o="true" record-time="0:40:00&#13;"/>)",
       }) {
    SCOPED_TRACE(spoilt);
    Read(QByteArray("<orvik><export><multi-day-entries>\n"
                    "<multi-day-entry><entry-id>1</entry-id><events>"
                    "<event event-id=\"A\" result=\"0:59:00\"/></events></multi-day-entry>\n"
                    "<multi-day-entry><entry-id>2</entry-id><events>") +
         spoilt +
         "</events></multi-day-entry>\n"
         "<multi-day-entry><entry-id>3</entry-id></multi-day-entry>\n"
         "</multi-day-entries></export></orvik>");
    // Entry 1 stays, the spoilt entry is not added, and entry 3 is no longer reached.
    EXPECT_EQ(parsed.EntryDataTable().Count(), 1);
    EXPECT_NE(parsed.EntryData(QStringLiteral("MULTI_ENTRY_1")), nullptr);
    EXPECT_TRUE(parsed.LastError().message.contains(QStringLiteral("entry 2")))
        << parsed.LastError().message.toStdString();
    EXPECT_EQ(parsed.LastError().line, 3);
  }
}

TEST_F(MultiDayParsedTest, ABadDocumentLeavesEverythingEmptyAndTellsItsLine) {
  // Starts from a good reading, so the emptiness checked below shows that old data is cleared and
  // not merely that nothing was added.
  Read(ExportDocument());
  ASSERT_GT(parsed.EntryDataTable().Count(), 0);
  // Keeps a record alive through its shared pointer while the parse drops its tables.
  const auto heldBefore = parsed.EntryData(QStringLiteral("MULTI_ENTRY_1"));

  Read(
      "<orvik><export><multi-day-entries>\n<multi-day-entry><entry-id>1</entry-id>"
      "</multi-day-entry>\n\n<broken></multi-day-entries></export></orvik>");
  ExpectEmpty();
  EXPECT_EQ(parsed.LastError().line, 4) << parsed.LastError().message.toStdString();
  EXPECT_EQ(heldBefore->RunnerName1(), Testing::kKanjiName) << "held records keep their content";

  // A well-formed document under another root, a root that is not closed, and an empty file. Each
  // has to leave a message besides the empty tables.
  for (const QByteArray& refused :
       {QByteArray("<other><export><events><event event-id=\"A\"/></events></export></other>"),
        QByteArray("<orvik>"), QByteArray()}) {
    Read(refused);
    ExpectEmpty();
    EXPECT_FALSE(parsed.LastError().message.isEmpty()) << refused.constData();
  }
  parsed.DataSet(folder.filePath(QStringLiteral("missing.xml")));
  ExpectEmpty();
}

// What the parser refuses in a document from outside is refused whole: the
// nesting past its depth, entities that multiply, a text past the length of
// one text node; nothing read before it stays.
TEST_F(MultiDayParsedTest, AHostileDocumentIsRefusedWholeWithItsReason) {
  // A good entry stands before the spoilt part of each document, so ExpectEmpty proves that
  // records already read are thrown away too.
  const QByteArray entry = "<multi-day-entry><entry-id>1</entry-id></multi-day-entry>";
  // Each of the 12 levels names the level below it ten times, so l12 stands for ten to the power
  // of 12 copies of l0. It must be refused without being written out.
  QByteArray laughs = "<!ENTITY l0 \"lollollollollollollollollollol\">";
  for (int level = 1; level <= 12; ++level) {
    laughs += "<!ENTITY l" + QByteArray::number(level) + " \"";
    for (int copy = 0; copy < 10; ++copy) laughs += "&l" + QByteArray::number(level - 1) + ";";
    laughs += "\">";
  }
  // Three separate bounds: 5000 nested elements, the multiplying entities, and one memo of
  // 10,000,001 characters.
  const struct {
    const char* name;
    QByteArray document;
  } hostile[] = {
      {"nesting", "<orvik><export><multi-day-entries>" + entry + QByteArray("<a>").repeated(5000) +
                      QByteArray("</a>").repeated(5000) + "</multi-day-entries></export></orvik>"},
      {"entities", "<!DOCTYPE orvik [" + laughs + "]><orvik><export><multi-day-entries>" + entry +
                       "<multi-day-entry><entry-id>2</entry-id><name-1>&l12;</name-1>"
                       "</multi-day-entry></multi-day-entries></export></orvik>"},
      {"text", "<orvik><export><multi-day-entries>" + entry +
                   "<multi-day-entry><entry-id>2</entry-id><memo>" +
                   QByteArray(10'000'001, 'x') + "</memo></multi-day-entry>" +
                   "</multi-day-entries></export></orvik>"},
  };
  for (const auto& c : hostile) {
    SCOPED_TRACE(c.name);
    Read(c.document);
    ExpectEmpty();
    EXPECT_FALSE(parsed.LastError().message.isEmpty());
    EXPECT_GT(parsed.LastError().line, 0);
  }
}

// Needs a reading that holds at least one stage, as the result is dereferenced unchecked. The
// reference points into the tables of the parse, so it should not be kept across another DataSet.
const clsMultiDayEventData& FirstStage(const clsMultiDayParsed& parsed) {
  return *parsed.EventDataTable().Item(1);
}
// The id matches entry-id 1, which the length test writes around its entry fragments. The lookup
// gives null when no such entry was read, so a caller must first know that the reading succeeded.
const clsMultiDayEntryData& FirstEntry(const clsMultiDayParsed& parsed) {
  return *parsed.EntryData(QStringLiteral("MULTI_ENTRY_1"));
}

// Every text the reader keeps holds what the same text holds in every other
// data of the event, a line of 255 characters, counted as a person counts
// them; a document with a longer one is refused whole, naming the text and
// its line, for the series would be shown cut or not at all.
TEST_F(MultiDayParsedTest, ADocumentWithATextLongerThanALineIsRefusedWhole) {
  // Where the text stands: in the export, a stage or an entry.
  enum class Within { kExport, kStage, kEntry };
  // Each case pairs the place where a text is written with the getter that gives it back. The
  // getter is a plain function pointer, so these lambdas cannot capture and take the parse as an
  // argument.
  const struct {
    const char* place;
    Within within;
    const char* fragment;  // %1 stands for the text
    QString (*kept)(const clsMultiDayParsed&);
  } cases[] = {
      {"the series' name", Within::kExport, R"(<events name="%1"><event event-id="D1"/></events>)",
       [](const clsMultiDayParsed& p) { return p.MultiDayEventName(); }},
      {"the method", Within::kExport, "<result-calc><method>%1</method></result-calc>",
       [](const clsMultiDayParsed& p) { return p.ResultCalcMethod().MethodName(); }},
      {"a stage's id", Within::kExport, R"(<events><event event-id="%1"/></events>)",
       [](const clsMultiDayParsed& p) { return FirstStage(p).MultiDayEventId(); }},
      {"a stage's display name", Within::kExport,
       R"(<events><event event-id="D1" display-name="%1"/></events>)",
       [](const clsMultiDayParsed& p) { return FirstStage(p).MultiDayDisplayName(); }},
      {"a stage's name", Within::kStage, "<name-1>%1</name-1>",
       [](const clsMultiDayParsed& p) { return FirstStage(p).EventName1(); }},
      {"a stage's terrain", Within::kStage, "<terrain>%1</terrain>",
       [](const clsMultiDayParsed& p) { return FirstStage(p).TerrainName(); }},
      {"a stage's class", Within::kStage, "<classes><class><name>%1</name></class></classes>",
       [](const clsMultiDayParsed& p) { return FirstStage(p).ClassTable()->Item(1)->ClassName(); }},
      {"a stage's course", Within::kStage, "<courses><course><name>%1</name></course></courses>",
       [](const clsMultiDayParsed& p) {
         return FirstStage(p).CourseTable()->Item(1)->CourseName();
       }},
      {"a multi-day class", Within::kExport,
       "<multi-day-classes><multi-day-class><name>%1</name></multi-day-class></multi-day-classes>",
       [](const clsMultiDayParsed& p) { return p.MultiDayClassTable().Item(1)->ClassName(); }},
      {"an entry's name", Within::kEntry, "<name-1>%1</name-1>",
       [](const clsMultiDayParsed& p) { return FirstEntry(p).RunnerName1(); }},
      {"an entry's memo", Within::kEntry, "<memo>%1</memo>",
       [](const clsMultiDayParsed& p) { return FirstEntry(p).Memo(); }},
      {"a card's memo", Within::kEntry, "<card><memo>%1</memo></card>",
       [](const clsMultiDayParsed& p) { return FirstEntry(p).CardMemo(); }},
      {"a group member", Within::kEntry,
       R"(<group-members><group-member index="1">%1</group-member></group-members>)",
       [](const clsMultiDayParsed& p) { return FirstEntry(p).GroupMemberName(1); }},
      {"a stage result", Within::kEntry, R"(<events><event event-id="D1" result="%1"/></events>)",
       [](const clsMultiDayParsed& p) {
         return FirstEntry(p).EventResult(QStringLiteral("D1"))->Result();
       }},
      {"a stage entry's class", Within::kEntry,
       R"(<events><event event-id="D1" entry="true" entry-class-name="%1"/></events>)",
       [](const clsMultiDayParsed& p) {
         return FirstEntry(p).EventClassName(QStringLiteral("D1"));
       }},
      {"a stage entry's category", Within::kEntry,
       R"(<events><event event-id="D1" entry="true" entry-category-count="1" entry-category-1="%1"/></events>)",
       [](const clsMultiDayParsed& p) {
         return FirstEntry(p).EventCategory(QStringLiteral("D1"))->CategoryName(1);
       }},
  };
  // A character beyond the basic plane counts once.
  const auto text = [](int characters) {
    // The last character takes two UTF-16 units, so text(255) is 254 letters plus one symbol: 255
    // characters, but a QString size of 256. A bound that compared size() with 255 would wrongly
    // refuse it.
    return QString(characters - 1, u'a') + QString::fromUtf8("\U0001F3C3");
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    // Wraps the fragment in a stage or an entry where it needs one, and puts the whole part on the
    // second line of the document. That is why one expected line, 2, serves for each case.
    const auto document = [&](const QString& t) {
      QString part = QString::fromUtf8(c.fragment).arg(t);
      if (c.within == Within::kStage)
        part = R"(<events><event event-id="D1">)" + part + "</event></events>";
      if (c.within == Within::kEntry)
        part = "<multi-day-entries><multi-day-entry><entry-id>1</entry-id>" + part +
               "</multi-day-entry></multi-day-entries>";
      return ("<orvik><export>\n" + part + "\n</export></orvik>").toUtf8();
    };
    Read(document(text(255)));
    // Has to stop the test: on a failed reading the getters would dereference a stage or entry
    // that is not there.
    ASSERT_TRUE(parsed.LastError().message.isEmpty()) << parsed.LastError().message.toStdString();
    // The longest permitted text must come back unchanged, neither cut nor trimmed.
    EXPECT_EQ(c.kept(parsed), text(255));

    // One character more, at the same place. The reading just made must be gone as well, and the
    // error carries the complete text, not a shortened one.
    Read(document(text(256)));
    ExpectEmpty();
    EXPECT_EQ(parsed.LastError().textOverBound, text(256));
    EXPECT_EQ(parsed.LastError().line, 2);
    EXPECT_TRUE(parsed.LastError().message.startsWith(QStringLiteral("A text of 256 characters")))
        << parsed.LastError().message.toStdString();
  }
}

TEST_F(MultiDayParsedTest, ADocumentOverTheSizeCapIsNotRead) {
  const QByteArray document = ExportDocument();
  const QString path = Write(document);
  // The cap is counted in bytes and is inclusive: a file one byte larger than the cap is refused,
  // and one of exactly that size is read below.
  parsed.DataSet(path, document.size() - 1);
  ExpectEmpty();
  EXPECT_EQ(parsed.LastError().line, 0);
  // The same file and the same object, so this also shows that an earlier refusal does not hinder
  // the next reading.
  parsed.DataSet(path, document.size());
  EXPECT_EQ(parsed.EntryDataTable().Count(), series.entries.Count());
}

// Neither a document type nor an entity reaches a file, a host or memory:
// references stay as written.
TEST_F(MultiDayParsedTest, EntitiesAndDocumentTypesAreNeverResolved) {
  // A real file, so that the external entity has something to find. If the reader did follow it,
  // the first name would come out as "top secret".
  const QString secret = Write("top secret", QStringLiteral("secret.txt"));
  QByteArray laughs = "<!ENTITY l0 \"lol\">";
  for (int level = 1; level <= 9; ++level)
    laughs += QByteArray("<!ENTITY l") + QByteArray::number(level) + " \"" + QByteArray("&l") +
              QByteArray::number(level - 1) + ";" + QByteArray(9, ' ') + "\">";
  Read("<!DOCTYPE orvik SYSTEM \"http://127.0.0.1:9/none.dtd\" [<!ENTITY file SYSTEM \"" +
       QUrl::fromLocalFile(secret).toEncoded() + "\">" + laughs +
       "]><orvik><export><multi-day-entries><multi-day-entry><entry-id>1</entry-id>"
       "<name-1>&file;</name-1><name-2>&l9;</name-2></multi-day-entry></multi-day-entries>"
       "</export></orvik>");
  const auto entry = parsed.EntryData(QStringLiteral("MULTI_ENTRY_1"));
  // The document must be accepted despite its declarations. It is the references that stay
  // unresolved, not the document that is refused.
  ASSERT_NE(entry, nullptr) << parsed.LastError().message.toStdString();
  // The names hold the reference itself, ampersand and semicolon included.
  EXPECT_EQ(entry->RunnerName1(), QStringLiteral("&file;"));
  EXPECT_EQ(entry->RunnerName2(), QStringLiteral("&l9;"));
}

TEST_F(MultiDayParsedTest, EntriesCanBeAddedButNotTwice) {
  // Builds an entry in code, without a document. Its object id follows from the entry id, T1
  // giving MULTI_ENTRY_T1, so the id has to be set before ObjectId is asked for.
  auto added = std::make_shared<clsMultiDayEntryData>();
  added->setEntryId(QStringLiteral("T1"));
  parsed.setEntryData(added->ObjectId(), added);
  // The lookup ignores case and gives back the very record that was added, not a copy of it.
  EXPECT_EQ(parsed.EntryData(QStringLiteral("multi_entry_t1")), added);
  // A second record under the same key throws and does not replace the first, while asking for an
  // unknown id, as below, just gives null.
  EXPECT_THROW(parsed.setEntryData(added->ObjectId(), added), Platform::RuntimeError);
  EXPECT_EQ(parsed.EntryData(QStringLiteral("MULTI_ENTRY_T2")), nullptr);
}

}  // namespace
}  // namespace OrvikClient2
