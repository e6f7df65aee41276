/*
 * Checks how client systems that run single stages of a multi-day series load it, share edits and
 * take over results from another stage. Stage folders are made from one series description; a node
 * reads the series from its folder or from the root it connects to. StandingOf lays a node's live
 * results over its own copy of the series and totals them, while StageResult reads what the series
 * itself holds. An import goes through the root's journal and so reaches the desk later, which is
 * why the tests wait before they compare nodes. Refused files must leave both the record count and
 * the stored results as they were.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <memory>

#include "client/base/clsStyleItem.h"
#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/multiday/StageMultiDayXmlWriter.h"
#include "client/multiday/basMultiDayResultCalc.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "client/multiday/clsMultiDayImporter.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "client/multiday/clsMultiDayResultData.h"
#include "client/multiday/clsMultiDayResultFileImport.h"
#include "client/multiday/clsMultiDayRsltClcMethd.h"
#include "client/multiday/clsMultiDayRsltSum.h"
#include "client/multiday/clsMultiDayXmlData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/styles/clsStyleData.h"
#include "client/styles/clsXmlData.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/StyleDataComponent.h"
#include "client/system/clsClientSystem.h"
#include "platform/XmlDocument.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "tests/client/multiday/MultiDaySeriesFolder.h"

namespace OrvikClient2 {
namespace {

using ClientSystemTest::WaitFor;

using ClientSystemTest::kMinute;
// The other-series case below replaces this name literally in the exported text, so a new name
// here has to be entered there as well.
const QString kSeriesName = QStringLiteral("Spring Week");

using MultiDayTest::MakeStageFolder;
using MultiDayTest::Series;

// False when the file cannot be opened or takes fewer bytes than given. The file is closed on
// return, so the content is complete for whoever reads it next. Missing folders are not created.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

clsMultiDayData* MultiDay(const clsClientSystem& node) {
  return dynamic_cast<clsMultiDayData*>(
      node.DataSystemObject()->DataObject(DataObjectRole::MultiDay));
}

clsChangesData& Journal(const clsClientSystem& node) {
  return *node.DataSystemObject()->ChangesDataObject();
}

// Runners 101 to 103 run as entries 1 to 3; the times are their running times.
void RunStage(const clsClientSystem& node, const QList<int>& minutes) {
  clsChangesData& journal = Journal(node);
  // Needs three values in `minutes`. With {30, 25, 0}, RUNNER_101 becomes entry 1 with 30 minutes,
  // RUNNER_102 entry 2 with 25, and RUNNER_103 is tied to entry 3 but gets no finish.
  for (int k = 0; k < 3; ++k) {
    const QString runner = QStringLiteral("RUNNER_%1").arg(101 + k);
    journal.AddRunnerMultiDayEntryIdEdit(runner, QString::number(k + 1));
    if (minutes[k] > 0)
      journal.AddGotPrimaryTime(runner, QStringLiteral("OK"), minutes[k] * kMinute, 0, -1.0, 0);
  }
  // Each batch of Add calls in these tests ends with this call before anything waits for its
  // effect.
  journal.FlashStock();
}

// The series with the stage's own live results, totalled and ranked as the
// multi-day views of a node see it.
struct Standing {
  // Belongs to this standing alone, so the live results laid into it do not show up in the node's
  // own series data.
  std::unique_ptr<clsMultiDayParsed> parsed;
  std::shared_ptr<MultiDayEntryTable> temporary = std::make_shared<MultiDayEntryTable>();
  std::shared_ptr<clsMultiDayResultData> result;

  // Takes the bare entry number: "1" looks up MULTI_ENTRY_1. An entry without a summary gives
  // "none", which makes a failed comparison readable instead of dereferencing null.
  QString Total(const char* entryId) const {
    const auto summary = result->ResultSummary(QStringLiteral("MULTI_ENTRY_") + entryId);
    return summary ? summary->ResultToString() : QStringLiteral("none");
  }
  int Rank(const char* entryId) const {
    return clsMultiDayResultData::Rank(result->RankTable(),
                                       QStringLiteral("MULTI_ENTRY_") + entryId);
  }
};

// Builds a fresh standing at each call, so a polling caller sees results that came in since the
// last one. The import has to run before the totals, because SumUpResults works on the temporary
// table handed to the import.
Standing StandingOf(clsClientSystem& node) {
  Standing standing;
  standing.parsed = MultiDay(node)->ParsedData();
  clsMultiDayImporter().ImportDayResult(node, &standing.parsed->EntryDataTable(),
                                        standing.parsed->ThisMultiDayEventId(),
                                        standing.parsed->ResultCalcMethod(),
                                        standing.temporary.get(), false);
  standing.result = standing.parsed->SumUpResults(standing.temporary.get());
  return standing;
}

// What a "multi-day" export style of the stage writes: the series with the
// stage's live results, from the writer the stage's styles are given.
QByteArray ExportDocument(clsClientSystem& node) {
  const std::unique_ptr<GeneratedDataWriter> writer = MakeStageMultiDayXmlWriter(node);
  // Empty bytes mean that there was no writer or, below, no document.
  if (!writer) return QByteArray();
  clsXmlData xml;
  clsStyleItem style;
  clsXmlGeneratedData holder;
  const auto document =
      writer->GetXmlDocument(xml, style, QStringLiteral("multi-day"), QVariant(), holder);
  return document ? document->Serialize() : QByteArray();
}

// The entry's live result of the node's own stage is a finish.
bool Finished(clsClientSystem& node, const char* entryId) {
  // A missing entry or result counts as not finished rather than as a failure, so that WaitFor can
  // poll this while the records are still on their way.
  const Standing standing = StandingOf(node);
  const auto entry = standing.parsed->EntryData(QStringLiteral("MULTI_ENTRY_") + entryId);
  const auto result = entry ? entry->EventResult(standing.parsed->ThisMultiDayEventId()) : nullptr;
  return result && result->Status() == OrvikRunnerStatus::orsFinish;
}

QString StageResult(const clsClientSystem& node, const char* entryId, const char* stageId) {
  // Reads the series without laying live results over it, so a result of another stage appears
  // here once an import has brought it in. The text is result, slash, rank; as the slash is there
  // whenever a result exists, an empty string means that the stage has none for this entry.
  const auto entry = MultiDay(node)->ParsedData()->EntryData(QStringLiteral("MULTI_ENTRY_") + entryId);
  const auto result = entry ? entry->EventResult(QString::fromLatin1(stageId)) : nullptr;
  return result ? result->Result() + QLatin1Char('/') + result->RankToString() : QString();
}

// Replaces the first `from` after `anchor` in the text.
QByteArray ReplacedAfter(QByteArray text, const QByteArray& anchor, const QByteArray& from,
                         const QByteArray& to) {
  // The text comes back unchanged when the anchor, or `from` behind it, is not found. With the
  // anchor of entry 1, result="0:30:00 would become result="9:0:30:00 and the other entries stay
  // as they are.
  const qsizetype start = text.indexOf(anchor);
  const qsizetype at = start < 0 ? -1 : text.indexOf(from, start);
  if (at >= 0) text.replace(at, from.size(), to);
  return text;
}

// The series' race points come from a style that the import runs; a style
// that asks for the series itself gets none, so the import does not start
// itself again without end.
TEST(MultiDayStageStylesTest, ARacePointStyleAskingForTheSeriesDoesNotImportAgain) {
  TemporaryHome home;
  InstalledTexts texts;
  ClientSystemTest::RecordingClientWindows windows;
  Series series{kSeriesName};
  // Set before MakeStageFolder writes the series, so that the node finds the method in its folder.
  series.method->setMethodName(QStringLiteral("race-point"));
  series.method->setStyleObjectId(QStringLiteral("STYLE_calc-race-point_file_test_Points"));
  ASSERT_TRUE(QDir().mkpath(home.Documents() + QStringLiteral("/Orvik2/Style")));
  // The object id looked up below is put together from these fields: target calc-race-point,
  // method file, type test and name Points. The additional data is what makes the style ask for
  // the series.
  ASSERT_TRUE(WriteBytes(home.Documents() + QStringLiteral("/Orvik2/Style/Points.xml"),
                         "<orvik version=\"2.29\"><style><name>Points</name><target>calc-race-point"
                         "</target><method>file</method><type>test</type><additional-data>multi-day"
                         "</additional-data><command/></style></orvik>"));
  QTemporaryDir folder;
  ASSERT_TRUE(MakeStageFolder(folder.path(), series, QStringLiteral("D1")));
  clsClientSystem node;
  ASSERT_TRUE(ClientSystemTest::StartRoot(node, folder.path()));
  // Without this check the test could pass merely because the style was not loaded and nothing
  // asked for the series.
  ASSERT_NE(node.Component<StyleDataComponent>()->StyleData()->StyleItem(
                QStringLiteral("STYLE_calc-race-point_file_test_Points")),
            nullptr);

  const std::unique_ptr<GeneratedDataWriter> writer = MakeStageMultiDayXmlWriter(node);
  ASSERT_NE(writer, nullptr);
  // Getting an answer at all is the main point, since an import that started itself again would
  // not return. The name shows that the writer still holds the series.
  EXPECT_EQ(writer->ReplaceMetaExpression(QVariant(), QStringLiteral("$multi-day-event")),
            kSeriesName);
}

// Stage 1 runs on its own folder and exports its results; stage 2 runs on a
// root and a desk over loopback and imports them.
class MultiDayStageWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both folders come from the same series object and differ in the stage they stand for. This
    // common origin is what lets stage 2 accept the export of stage 1.
    ASSERT_TRUE(MakeStageFolder(stage1Folder.path(), series, QStringLiteral("D1")));
    ASSERT_TRUE(MakeStageFolder(stage2Folder.path(), series, QStringLiteral("D2")));
    ASSERT_TRUE(ClientSystemTest::StartRoot(stage1, stage1Folder.path()));

    const qint32 port = ClientSystemTest::FreePort();
    root.Init(nullptr, QStringLiteral("Root"), true, true, true, false, false, false, false, false);
    root.NetworkSystemObject()->OnConnectDialogSelected(stage2Folder.path(), true, port, false,
                                                        false);
    // The desk may connect only when the root is both connected to its folder and listening on the
    // port.
    ASSERT_TRUE(WaitFor([&] {
      return root.NetworkStatus() == OrvikNetworkStatus::onsConnect &&
             root.NetworkSystemObject()->NetworkDataObject()->IsListen();
    }));
    desk.Init(nullptr, QStringLiteral("Main"), true, false, false, false, false, false, false,
              false);
    // The desk gets an address and no folder, so whatever it knows of the series comes from the
    // root.
    desk.Connect(QStringLiteral("127.0.0.1:%1").arg(port));
    ASSERT_TRUE(WaitFor([&] { return desk.NetworkStatus() == OrvikNetworkStatus::onsConnect; }));
  }

  QString ExportStage1() {
    // Entry 1 takes 30 minutes, entry 2 takes 25, and entry 3 has no finish. The export writes
    // live results, so both finishes must have arrived before it is made.
    RunStage(stage1, {30, 25, 0});
    // EXPECT is used because an ASSERT macro returns without a value and does not compile in a
    // function that returns a string.
    EXPECT_TRUE(WaitFor([&] { return Finished(stage1, "1") && Finished(stage1, "2"); }));
    const QString path = exportFolder.filePath(QStringLiteral("stage1.xml"));
    EXPECT_TRUE(WriteBytes(path, ExportDocument(stage1)));
    return path;
  }

  // Works on the root's series and journal; the desk learns of an import through the records
  // alone.
  clsMultiDayResultFileImport Importer() {
    return clsMultiDayResultFileImport(*MultiDay(root), Journal(root));
  }

  TemporaryHome home;
  InstalledTexts texts;
  ClientSystemTest::RecordingClientWindows windows;
  Series series{kSeriesName};
  QTemporaryDir stage1Folder;
  QTemporaryDir stage2Folder;
  QTemporaryDir exportFolder;
  // Declared after the folders and destroyed in reverse order: the desk goes first, then the root
  // it is connected to, and the folders after all nodes.
  clsClientSystem stage1;
  clsClientSystem root;
  clsClientSystem desk;
};

TEST_F(MultiDayStageWiringTest, EveryNodeOfAStageHoldsItsSeriesFromTheDataFolder) {
  for (const clsClientSystem* node : {&stage1, &root, &desk}) {
    clsMultiDayData* multiDay = MultiDay(*node);
    ASSERT_NE(multiDay, nullptr) << "made by the client's data object factory";
    EXPECT_TRUE(multiDay->DataExists());
    EXPECT_TRUE(QFile::exists(multiDay->TempFilePath()));
    const auto parsed = multiDay->ParsedData();
    EXPECT_EQ(parsed->MultiDayEventName(), kSeriesName);
    EXPECT_EQ(parsed->EntryDataTable().Count(), 3);
  }
  // The nodes share one series but differ in which stage is their own; the desk has taken D2 over
  // from the root.
  EXPECT_EQ(MultiDay(stage1)->ParsedData()->ThisMultiDayEventId(), QStringLiteral("D1"));
  EXPECT_EQ(MultiDay(desk)->ParsedData()->ThisMultiDayEventId(), QStringLiteral("D2"));

  // An edit at the desk reaches the root.
  Journal(desk).AddMultiDayEntryPersonalEdit(
      QStringLiteral("MULTI_ENTRY_3/ov2wd/EID:3/ov2wd/CLN:M21E/ov2wd/RN1:Berg, Jonas"));
  // The record starts with the entry's object id, followed by fields of key, colon and value with
  // /ov2wd/ between them. RN1 is the field that comes back as RunnerName1.
  Journal(desk).FlashStock();
  ASSERT_TRUE(WaitFor([&] {
    const auto entry = MultiDay(root)->ParsedData()->EntryData(QStringLiteral("MULTI_ENTRY_3"));
    return entry && entry->RunnerName1() == QStringLiteral("Berg, Jonas");
  }));
}

// The series is parsed once per load; each caller still gets what a parse of
// its own would give, and what it changes stays its own.
TEST_F(MultiDayStageWiringTest, EachReadingOfTheSeriesIsTheCallersOwnAndSeesEveryRecord) {
  clsMultiDayData& multiDay = *MultiDay(root);
  // Holding this pointer keeps the first reading alive through the whole test, even after the data
  // has replaced it.
  const std::shared_ptr<const clsMultiDayParsed> shared = multiDay.SharedParsedData();
  EXPECT_EQ(multiDay.SharedParsedData(), shared) << "kept while nothing changes";
  const QString name1 = shared->EntryData(QStringLiteral("MULTI_ENTRY_1"))->RunnerName1();
  ASSERT_FALSE(name1.isEmpty());
  const int start3 = shared->EntryData(QStringLiteral("MULTI_ENTRY_3"))->EventStartNumber("D2");
  // 33 is the start number sent later; if the entry already had it, the edit could not be seen.
  ASSERT_NE(start3, 33);

  {
    // The changes go to different depths: a field of an entry, tables inside the entry, the entry
    // table and the entries of a class. A copy that shared any of these levels with the kept
    // reading would show up in the loop below.
    const auto mine = multiDay.ParsedData();
    const auto entry1 = mine->EntryData(QStringLiteral("MULTI_ENTRY_1"));
    entry1->setRunnerName1(QStringLiteral("Changed"));
    entry1->EventEntryTable().Add(true, QStringLiteral("D2"));
    entry1->ClearEventResultTable();
    mine->EntryDataTable().Remove(QStringLiteral("MULTI_ENTRY_2"));
    mine->MultiDayClassTable().Item(1)->EntryTable().Clear();
  }
  // Checks a new copy as well as the shared reading, since damage to the shared one would pass
  // into later copies.
  for (const auto& parsed : {std::shared_ptr<const clsMultiDayParsed>(multiDay.ParsedData()),
                             multiDay.SharedParsedData()}) {
    const auto entry1 = parsed->EntryData(QStringLiteral("MULTI_ENTRY_1"));
    ASSERT_NE(entry1, nullptr);
    EXPECT_EQ(entry1->RunnerName1(), name1);
    EXPECT_FALSE(entry1->EventEntry(QStringLiteral("D2")));
    EXPECT_TRUE(parsed->EntryDataTable().HasKey(QStringLiteral("MULTI_ENTRY_2")));
    EXPECT_FALSE(parsed->MultiDayClassTable().Item(1)->EntryTable().IsEmpty());
  }

  // Records from the desk: a start number for a listed entry, a person the
  // series lacks.
  Journal(desk).AddMultiDayEventEntryEdit(
      QStringLiteral("MULTI_ENTRY_3/ov2wd/VID:D2/ov2wd/ENT:true/ov2wd/STN:33"));
  Journal(desk).AddMultiDayEntryPersonalEdit(
      QStringLiteral("MULTI_ENTRY_9/ov2wd/EID:9/ov2wd/RN1:Lind, Eva"));
  Journal(desk).FlashStock();
  // Entry 9 was sent after the start number of entry 3, so its arrival stands for both records.
  ASSERT_TRUE(WaitFor([&] {
    const auto parsed = multiDay.SharedParsedData();
    return parsed->EntryData(QStringLiteral("MULTI_ENTRY_9")) != nullptr;
  }));
  const auto laid = multiDay.SharedParsedData();
  // Comparing addresses is meaningful because `shared` still holds the old reading, so a new one
  // cannot reuse its memory.
  EXPECT_NE(laid, shared) << "dropped at the records";
  EXPECT_EQ(laid->EntryData(QStringLiteral("MULTI_ENTRY_3"))->EventStartNumber("D2"), 33);
  EXPECT_EQ(shared->EntryData(QStringLiteral("MULTI_ENTRY_3"))->EventStartNumber("D2"), start3)
      << "an earlier reading stays as it was";
  EXPECT_EQ(shared->EntryData(QStringLiteral("MULTI_ENTRY_9")), nullptr);

  {
    const auto mine = multiDay.ParsedData();
    // The same check once more, now for values that came from records instead of the folder.
    mine->EntryData(QStringLiteral("MULTI_ENTRY_3"))->EventStartNumberTable().Clear();
    mine->EntryData(QStringLiteral("MULTI_ENTRY_9"))->setRunnerName1(QStringLiteral("Changed"));
  }
  const auto next = multiDay.ParsedData();
  EXPECT_EQ(next->EntryData(QStringLiteral("MULTI_ENTRY_3"))->EventStartNumber("D2"), 33);
  EXPECT_EQ(next->EntryData(QStringLiteral("MULTI_ENTRY_9"))->RunnerName1(),
            QStringLiteral("Lind, Eva"));
  // The edited data is read separately from the parsed series and must be just as untouched by the
  // copy's changes.
  EXPECT_EQ(multiDay.EventEntryEditedData(QStringLiteral("MULTI_ENTRY_3"))->EventStartNumber("D2"),
            33);
  EXPECT_EQ(multiDay.PersonalEditedData(QStringLiteral("MULTI_ENTRY_9"))->RunnerName1(),
            QStringLiteral("Lind, Eva"));
}

TEST_F(MultiDayStageWiringTest, StageOneResultsImportedIntoStageTwoGiveTheTotalsOnBothNodes) {
  const QString file = ExportStage1();
  // Stage 2 gives entry 1 40 minutes, entry 2 50 and entry 3 20. Entry 3 is the fastest here but
  // has no finish in stage 1.
  RunStage(root, {40, 50, 20});
  // Runner 103 is entered last, so the finish of entry 3 tells that the times before it are in, on
  // both nodes.
  ASSERT_TRUE(WaitFor([&] { return Finished(root, "3") && Finished(desk, "3"); }));
  EXPECT_EQ(StandingOf(root).Total("1"), QStringLiteral("0:40:00 (1R)")) << "before the import";

  const Standing live1 = StandingOf(stage1);
  const auto first = live1.parsed->EntryData(QStringLiteral("MULTI_ENTRY_1"))->EventResult("D1");
  // Built in the same form as StageResult, so the two can be compared directly after the import.
  // The rank is 2 because entry 2 needed 25 minutes against 30.
  const QString stage1First = first->Result() + QLatin1Char('/') + first->RankToString();
  EXPECT_EQ(first->Rank(), 2);

  const auto outcome = Importer().ImportResultFile(file);
  EXPECT_TRUE(outcome.accepted) << outcome.message.toStdString();
  EXPECT_EQ(outcome.changedCount, 3) << "entry 3 did not finish stage 1, yet has its result";
  for (clsClientSystem* node : {&root, &desk}) {
    // The import has run at the root; the desk gets the records afterwards and has to be waited
    // for.
    ASSERT_TRUE(WaitFor([&] { return !StageResult(*node, "2", "D1").isEmpty(); }));
    EXPECT_EQ(StageResult(*node, "1", "D1"), stage1First);
    const Standing standing = StandingOf(*node);
    // 30 and 40 minutes make 1:10:00 for entry 1, 25 and 50 make 1:15:00 for entry 2. The part in
    // brackets goes from 1R to 2R as the second stage is counted. So entry 1 leads overall
    // although it was second in stage 1.
    EXPECT_EQ(standing.Total("1"), QStringLiteral("1:10:00 (2R)"));
    EXPECT_EQ(standing.Total("2"), QStringLiteral("1:15:00 (2R)"));
    EXPECT_EQ(standing.Rank("1"), 1);
    EXPECT_EQ(standing.Rank("2"), 2);
    // With its single 20 minutes entry 3 has the smallest time, yet a missing stage must not put
    // it in front.
    EXPECT_NE(standing.Rank("3"), 1) << standing.Total("3").toStdString();
  }

  // The same file again changes nothing.
  const int records = MultiDay(root)->CommandList().size();
  const auto again = Importer().ImportResultFile(file);
  EXPECT_TRUE(again.accepted);
  EXPECT_EQ(again.changedCount, 0);
  EXPECT_TRUE(again.message.contains(QStringLiteral("no result"))) << again.message.toStdString();
  EXPECT_EQ(MultiDay(root)->CommandList().size(), records);
}

TEST_F(MultiDayStageWiringTest, AFileOfAnotherSeriesOrOneThatFailsHalfWayChangesNothing) {
  const QString file = ExportStage1();
  // A good import comes first, so that the refused files have stored results they could damage.
  ASSERT_TRUE(Importer().ImportResultFile(file).accepted);
  ASSERT_TRUE(WaitFor([&] { return !StageResult(desk, "2", "D1").isEmpty(); }));
  const QString firstBefore = StageResult(root, "1", "D1");
  const int records = MultiDay(root)->CommandList().size();

  QFile exported(file);
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
  const QByteArray text = exported.readAll();
  // Entry 1's time changed, so that the file holds something new up to entry 2.
  const QByteArray changedFirst =
      ReplacedAfter(text, "<multi-day-entry object-id=\"MULTI_ENTRY_1\">", "result=\"", "result=\"9:");
  // Guards against a replacement that found nothing. The new time matters for the cases below: if
  // an import wrote entry 1 before failing at entry 2, the record count or the stored result would
  // change.
  ASSERT_NE(changedFirst, text);
  const qsizetype thirdStart = text.indexOf("<multi-day-entry object-id=\"MULTI_ENTRY_3\">");
  // 18 is the length of the closing tag, so the cut-out piece runs from the start of entry 3 to
  // just behind its end.
  const qsizetype thirdEnd = text.indexOf("</multi-day-entry>", thirdStart) + 18;
  ASSERT_GT(thirdStart, 0);
  QByteArray repeated = changedFirst;
  // Puts a second copy of entry 3 right behind the first, so the fault comes after entries that
  // read well.
  repeated.insert(thirdEnd, text.mid(thirdStart, thirdEnd - thirdStart));

  // `name` is both the file name and the trace label; `said` is a piece of text that the refusal
  // has to contain.
  struct Case {
    const char* name;
    QByteArray content;
    const char* said;
  };
  // The TAB is written as a character reference because an XML reader turns a plain TAB inside an
  // attribute into a space, while the reference yields a real TAB.
  const Case cases[] = {
      {"other-series.xml", QByteArray(text).replace("name=\"Spring Week\"", "name=\"Autumn Cup\""),
       "Autumn Cup"},
      {"unknown-stage.xml", QByteArray(changedFirst).replace("event-id=\"D2\"", "event-id=\"D9\""),
       "D9"},
      // A field that the journal could not carry, on the second entry.
      {"bad-second.xml",
       ReplacedAfter(changedFirst, "<multi-day-entry object-id=\"MULTI_ENTRY_2\">", "class-name=\"M21E",
                     "class-name=\"M21E/ov2ld/"),
       "entry 2"},
      // A TAB inside a value, which would move the result to a stage the
      // series does not have.
      {"tab-in-result.xml",
       ReplacedAfter(changedFirst, "<multi-day-entry object-id=\"MULTI_ENTRY_2\">", "result=\"",
                     "result=\"0:01:00&#9;VID:D9&#9;"),
       "entry 2"},
      // The reader stops at the repeated entry.
      {"repeated.xml", repeated, "line"},
      {"not-xml.xml", QByteArray("<orvik><export"), "cannot be imported"},
      {"dtd.xml",
       QByteArray("<?xml version=\"1.0\"?><!DOCTYPE orvik SYSTEM \"http://127.0.0.1:9/x.dtd\">"
                  "<orvik version=\"2.29\"><export type=\"multi-day\">&ext;</export></orvik>"),
       "holds no multi-day series"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = exportFolder.filePath(QString::fromLatin1(c.name));
    ASSERT_TRUE(WriteBytes(path, c.content));
    const auto outcome = Importer().ImportResultFile(path);
    EXPECT_FALSE(outcome.accepted);
    EXPECT_EQ(outcome.changedCount, 0);
    EXPECT_TRUE(outcome.message.contains(QString::fromLatin1(c.said)))
        << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("Nothing was changed")));
    // Compared with the count taken before the loop, so a record left behind by one case would
    // also fail the cases after it.
    EXPECT_EQ(MultiDay(root)->CommandList().size(), records);
    EXPECT_EQ(StageResult(root, "1", "D1"), firstBefore);
  }

  // The changed file itself is taken: only entry 1 differs.
  const QString changedPath = exportFolder.filePath(QStringLiteral("changed.xml"));
  ASSERT_TRUE(WriteBytes(changedPath, changedFirst));
  // The file that several refused cases were built from is accepted, which shows that they were
  // refused for their added fault and not for the changed time.
  const auto outcome = Importer().ImportResultFile(changedPath);
  EXPECT_TRUE(outcome.accepted);
  EXPECT_EQ(outcome.changedCount, 1);
  ASSERT_TRUE(WaitFor([&] { return StageResult(desk, "1", "D1").startsWith(QStringLiteral("9:")); }));
}

TEST(MultiDayStageWithoutSeriesTest, AStageOutsideASeriesRefusesAnImport) {
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem node;
  ASSERT_TRUE(ClientSystemTest::StartRoot(node, folder.path()));
  clsMultiDayData* multiDay = MultiDay(node);
  // The object exists even without a series; it is DataExists that tells the two situations apart.
  ASSERT_NE(multiDay, nullptr);
  EXPECT_FALSE(multiDay->DataExists());
  EXPECT_TRUE(multiDay->TempFilePath().isEmpty());
  // Parsing without a series still gives a usable object with no entries, so callers need no null
  // check here.
  EXPECT_EQ(multiDay->ParsedData()->EntryDataTable().Count(), 0);
  // The event's own data file stands in for an export. The message must name the missing series,
  // not the unsuitable file.
  const auto outcome = clsMultiDayResultFileImport(*multiDay, Journal(node))
                           .ImportResultFile(folder.filePath(QStringLiteral("Event.dat")));
  EXPECT_FALSE(outcome.accepted);
  EXPECT_TRUE(outcome.message.contains(QStringLiteral("no multi-day series")));
}

}  // namespace
}  // namespace OrvikClient2
