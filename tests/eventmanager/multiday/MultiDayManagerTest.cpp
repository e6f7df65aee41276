/*
 * Drives clsMultiDayManager against real files in temporary folders and checks three things: the
 * bytes it stores, the tables it builds from files, and the signals it raises. Tests go through
 * one fixture, which opens a manager on a series folder, feeds it hand-written files or a prepared
 * series, and logs its signals as strings in a shared list. The definition file is loaded before
 * entries and results, because result and entry-command files are named by stage id. User
 * questions go to scripted prompts, whose answers must be queued before the call that asks.
 * Several tests are tables of cases run in a loop.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "client/entities/clsManagerRunner.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "client/multiday/clsMultiDayRsltClcMethd.h"
#include "client/multiday/clsMultiDayRsltSum.h"
#include "client/multiday/clsMultiDayResultData.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "eventmanager/multiday/frmManagerError.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "platform/DateSerial.h"
#include "support/SignalLog.h"
#include "tests/eventmanager/EventManagerTestSupport.h"
#include "tests/eventmanager/multiday/MultiDaySeriesFixture.h"

namespace OrvikEventManager2 {
namespace {

using OrvikClient2::clsMultiDayEventResult;
using Platform::Prompt;

// Gives the content of a UTF-16 text file: the two-byte mark FF FE, then two bytes for each code
// unit. The units are copied in the host's byte order, so they agree with the little-endian mark
// on a little-endian machine.
QByteArray Utf16File(const QString& text) {
  QByteArray bytes("\xFF\xFE", 2);
  bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  return bytes;
}

// Gives an empty array both for an empty file and for one that cannot be opened, so a comparison
// with non-empty expected bytes also fails when the file is missing.
QByteArray StoredBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening write-only truncates, so the file holds exactly the given bytes afterwards. A short
// write counts as failure, and the folder must already exist.
bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A manager on a series folder of its own, with a recording of its signals.
class MultiDayManagerTest : public EventManagerTest::EventManagerFixture {
 public:
  // Tests begin with a manager on an empty folder from which nothing has been read yet.
  void SetUp() override { Open(seriesDir.path()); }

  // Replaces the manager, which also drops the old one's signal connections, so a test may call
  // this repeatedly without logging twice. Signals raised inside DataSet are not logged, since
  // recording starts after it. A dialog passed here is held by the caller and has to live as long
  // as the manager uses it.
  void Open(const QString& folder, Prompt* fileDialog = nullptr) {
    manager = std::make_unique<clsMultiDayManager>();
    manager->DataSet(folder, nullptr, &config, fileDialog);
    events.clear();
    Record();
  }
  // Connects the log to the current manager only, so it has to run again for a new one.
  void Record() {
    using M = clsMultiDayManager;
    TestSupport::LogSignals(*manager, events,
                            {{&M::SingleEventDataRefreshed, "SingleEventDataRefreshed"},
                             {&M::LoadInitialSingleEventDataFinished, "LoadInitialSingleEventDataFinished"},
                             {&M::ResultDataLoaded, "ResultDataLoaded"},
                             {&M::EventNameRefreshed, "EventNameRefreshed"},
                             {&M::ClassDataRefreshed, "ClassDataRefreshed"},
                             {&M::EntryDataRefreshed, "EntryDataRefreshed"},
                             {&M::ResultDataRefreshed, "ResultDataRefreshed"}});
    // The two loading signals carry a stage id, which is appended after a colon, as in
    // "SingleEventDataLoading:D1". That lets a test check the order across stages and not just the
    // kind of signal.
    QObject::connect(manager.get(), &M::SingleEventDataLoading, manager.get(),
                     [this](const QString& id) { events << QStringLiteral("SingleEventDataLoading:") + id; });
    QObject::connect(manager.get(), &M::SingleEventDataLoaded, manager.get(),
                     [this](const QString& id) { events << QStringLiteral("SingleEventDataLoaded:") + id; });
  }
  QString SeriesFile(const QString& name) const { return seriesDir.filePath(name); }
  // A failed ASSERT leaves this helper alone; the calling test carries on, with the failure
  // recorded.
  void WriteDefinition(const QString& text) { ASSERT_TRUE(WriteFile(SeriesFile("MultiDayEvent.dat"), Utf16File(text))); }

  // The fixture series, its files read.
  void OpenFixtureSeries(Prompt* fileDialog = nullptr) {
    // Builds the stage and series folders below root and moves the manager from the empty folder
    // to the series. The log is cleared last, so a test sees just the signals of its own
    // operations.
    ASSERT_TRUE(MultiDayTest::MakeSeriesFolders(root.path(), folders));
    Open(folders.series, fileDialog);
    ASSERT_TRUE(manager->LoadDefinitionFile());
    ASSERT_TRUE(manager->LoadEntryAndResult());
    events.clear();
  }

  // Passed to the manager by address. It is declared ahead of the manager and is therefore
  // destroyed after it.
  clsManagerConfig config;
  // Folder for files a test writes by hand; root below is the parent of the prepared series and
  // its stage folders.
  QTemporaryDir seriesDir;
  QTemporaryDir root;
  MultiDayTest::SeriesFolders folders;
  std::unique_ptr<clsMultiDayManager> manager;
  // Signal names in the order raised, with a stage id added where the signal has one.
  QStringList events;
};

// ---- folder files -----------------------------------------------------------

TEST_F(MultiDayManagerTest, TheWritersGiveTheFilesByteForByte) {
  // D1 gets a display name and D2 an empty one, to show that the stored display name falls back to
  // the stage id.
  manager->setMultiDayEventName(QStringLiteral("Spring Week"));
  manager->AddSingleEvent(QStringLiteral("D1"), QStringLiteral("/races/day1"), QStringLiteral("Day 1"));
  manager->AddSingleEvent(QStringLiteral("D2"), QStringLiteral("/races/day2"), QString());
  manager->SingleEventData(QStringLiteral("D1"))->setEventName1(QStringLiteral("Day one"));
  manager->SingleEventData(QStringLiteral("D1"))->setEventDate(*Platform::DateSerial::FromDate(2024, 5, 8));
  manager->SingleEventData(QStringLiteral("D2"))->setExcludeFromTotalResults(true);
  manager->SaveDefinitionFile();
  // An empty name or date still gets its line, with nothing after "= ", while the exclude line
  // appears just for the excluded stage D2. Because the whole file is compared, a change in line
  // order, line ends or the byte order mark fails here.
  EXPECT_EQ(StoredBytes(SeriesFile("MultiDayEvent.dat")),
            Utf16File(QStringLiteral("MULTI_DAY_EVENT_NAME = Spring Week\r\n"
                                     "SINGLE_EVENT:D1 = /races/day1\r\n"
                                     "SINGLE_EVENT_NAME:D1 = Day one\r\n"
                                     "SINGLE_EVENT_DATE:D1 = 2024/05/08\r\n"
                                     "SINGLE_EVENT_DISPLAY_NAME:D1 = Day 1\r\n"
                                     "SINGLE_EVENT:D2 = /races/day2\r\n"
                                     "SINGLE_EVENT_NAME:D2 = \r\n"
                                     "SINGLE_EVENT_DATE:D2 = \r\n"
                                     "SINGLE_EVENT_DISPLAY_NAME:D2 = D2\r\n"
                                     "SINGLE_EVENT_EXCLUDE_TOTAL_RESULTS:D2 = 1\r\n"
                                     "RESULT_CALC_METHOD_NAME = simple-time\r\n"
                                     "RESULT_CALC_METHOD_STYLE = \r\n"
                                     "RESULT_CALC_METHOD_INCLUDE_OTHER_CLASS = false\r\n"
                                     "RESULT_CALC_METHOD_INCLUDE_RACE_COUNT = all\r\n")));

  // The prize count of 3 is set to show that it stays out of the file. The class file is also
  // written without a byte order mark, unlike the definition file.
  auto prize = std::make_shared<OrvikClient2::clsMultiDayClassData>();
  prize->setClassName(QStringLiteral("M21"));
  prize->setPrizeCount(3);
  manager->MultiDayClassTable().Add(prize, prize->ObjectId());
  manager->SaveMultiDayClassData();
  EXPECT_EQ(StoredBytes(SeriesFile("MultiDayClass.dat")), QByteArray("Class\r\nM21\r\n")) << "no prize column";

  // One save writes two files, results and entry commands, both named after the stage id. From the
  // command table the text itself goes to the file; the key "x" does not.
  clsMultiDayManager::ResultList results;
  auto result = std::make_shared<clsMultiDayEventResult>();
  result->setMultiDayEventId(QStringLiteral("D1"));
  result->setMultiDayEntryId(QStringLiteral("7"));
  result->setResult(QStringLiteral("0:31:05"));
  result->setRank(1);
  results.Add(result);
  clsMultiDayManager::TextTable commands;
  commands.Add(QStringLiteral("a,b,c,PERSONAL_EDIT,MULTI_ENTRY_7"), QStringLiteral("x"));
  manager->SaveEventResult(QStringLiteral("D1"), results, commands);
  EXPECT_EQ(StoredBytes(SeriesFile("MultiDayResult_D1.dat")), Utf16File(result->Expression() + "\r\n"));
  EXPECT_EQ(StoredBytes(SeriesFile("MultiDayChangeEntry_D1.dat")),
            Utf16File(QStringLiteral("a,b,c,PERSONAL_EDIT,MULTI_ENTRY_7\r\n")));
  // The saved result is counted without any reload.
  EXPECT_EQ(manager->ResultDataCount(QStringLiteral("D1")), 1);
  EXPECT_EQ(events.mid(events.size() - 2), (QStringList{"ResultDataRefreshed", "SingleEventDataRefreshed"}));

  // A race limit is stored as a number in place of "all", and the flag as lower-case "true".
  manager->ResultCalcMethod().setIncludeRaceCount(2);
  manager->ResultCalcMethod().setIncludeOtherClass(true);
  manager->SaveDefinitionFile();
  const QString text = EventManagerTest::EventFileLines(SeriesFile("MultiDayEvent.dat")).join(u'|');
  EXPECT_TRUE(text.endsWith("RESULT_CALC_METHOD_INCLUDE_OTHER_CLASS = true|RESULT_CALC_METHOD_INCLUDE_RACE_COUNT = 2"));
}

// Pairs a small definition text with a check on the loaded manager. The texts cover one reading
// rule apiece, so a failure names the rule through its case name.
TEST_F(MultiDayManagerTest, TheDefinitionReaderTakesEachLineAsTheFormatSays) {
  struct Case {
    const char* name;
    QString text;
    std::function<void(clsMultiDayManager&)> check;
  };
  // Keys match in any case and may have spaces around the colon. A line is cut at its first "=",
  // so "MULTI_DAY_EVENT_NAME = A = B" gives the value "A = B". A line without "=" sets nothing,
  // even if it starts with a known key. A race count of 2.5 is read as 2.
  const std::vector<Case> cases{
      {"lower-case key", "single_event:D1 = /r/day1\r\n",
       [](clsMultiDayManager& m) { EXPECT_EQ(m.SingleEventData("D1")->DataFolderPath(), "/r/day1"); }},
      {"spaces around the colon", "SINGLE_EVENT : D1 = /r/day1\r\n",
       [](clsMultiDayManager& m) { ASSERT_TRUE(m.SingleEventData("D1")); EXPECT_EQ(m.SingleEventData("D1")->MultiDayEventId(), "D1"); }},
      {"a value holding =", "MULTI_DAY_EVENT_NAME = A = B\r\n",
       [](clsMultiDayManager& m) { EXPECT_EQ(m.MultiDayEventName(), "A = B"); }},
      {"True and All", "RESULT_CALC_METHOD_INCLUDE_OTHER_CLASS = True\r\nRESULT_CALC_METHOD_INCLUDE_RACE_COUNT = All\r\n",
       [](clsMultiDayManager& m) {
         // Unlike keys, the flag's value is case-sensitive: "True" leaves it off. "All" gives a
         // count of 0.
         EXPECT_FALSE(m.ResultCalcMethod().IncludeOtherClass());
         EXPECT_EQ(m.ResultCalcMethod().IncludeRaceCount(), 0);
       }},
      {"a race count", "RESULT_CALC_METHOD_INCLUDE_RACE_COUNT = 2.5\r\n",
       [](clsMultiDayManager& m) { EXPECT_EQ(m.ResultCalcMethod().IncludeRaceCount(), 2); }},
      {"the excluded stage's fifth line",
       "SINGLE_EVENT:D1 = /a\r\nSINGLE_EVENT_EXCLUDE_TOTAL_RESULTS:D1 = 1\r\nSINGLE_EVENT:D2 = /b\r\n",
       [](clsMultiDayManager& m) {
         // The flag stays with the stage it names and does not carry over to the stage read after
         // it.
         EXPECT_TRUE(m.SingleEventData("D1")->ExcludeFromTotalResults());
         EXPECT_FALSE(m.SingleEventData("D2")->ExcludeFromTotalResults());
       }},
      {"a date by position and none", "SINGLE_EVENT:D1 = /a\r\nSINGLE_EVENT_DATE:D1 = 2024/05/08\r\nSINGLE_EVENT:D2 = /b\r\nSINGLE_EVENT_DATE:D2 = \r\n",
       [](clsMultiDayManager& m) {
         // An empty date reads as 0.0, the value that later puts undated stages ahead of dated
         // ones.
         EXPECT_EQ(m.SingleEventData("D1")->EventDate(), *Platform::DateSerial::FromDate(2024, 5, 8));
         EXPECT_EQ(m.SingleEventData("D2")->EventDate(), 0.0);
       }},
      {"a line without =", "SINGLE_EVENT:D1 /a\r\nMULTI_DAY_EVENT_NAME\r\n",
       [](clsMultiDayManager& m) { EXPECT_EQ(m.SingleEventCount(), 0); EXPECT_EQ(m.MultiDayEventName(), ""); }},
      {"no stage lines", "MULTI_DAY_EVENT_NAME = X\r\n",
       [](clsMultiDayManager& m) { EXPECT_EQ(m.SingleEventCount(), 0); EXPECT_EQ(m.SingleEventDataList().Count(), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new manager for each case keeps stages and settings of the previous text from satisfying
    // the next check.
    Open(seriesDir.path());
    WriteDefinition(c.text);
    ASSERT_TRUE(manager->LoadDefinitionFile());
    c.check(*manager);
    EXPECT_EQ(events.last(), "SingleEventDataRefreshed");
  }
  // A series folder that does not exist makes the load return false and raise no signal, so
  // listeners are not told to refresh.
  Open(seriesDir.path() + "/missing");
  EXPECT_FALSE(manager->LoadDefinitionFile());
  EXPECT_TRUE(events.isEmpty());
}

// A stage id from a file names files of the series folder: one that could
// reach outside it is left out and reported, the others load.
TEST_F(MultiDayManagerTest, AStageIdThatCouldLeaveTheSeriesFolderIsRefusedAndReported) {
  // These ids contain a path separator or a drive colon, which would change the folder once the id
  // became part of a file name.
  for (const char* id : {"../x", "a\\b", "c/d", "C:e"}) {
    SCOPED_TRACE(id);
    Open(seriesDir.path());
    WriteDefinition(QStringLiteral("SINGLE_EVENT:%1 = /a\r\nSINGLE_EVENT:D2 = /b\r\n").arg(QString::fromLatin1(id)));
    ASSERT_TRUE(manager->LoadDefinitionFile());
    EXPECT_EQ(manager->SingleEventCount(), 1);
    EXPECT_TRUE(manager->SingleEventData("D2"));
    // The report is a window that the manager opens itself, so the test has to look for it among
    // the application's visible top-level windows.
    const auto windows = QApplication::topLevelWidgets();
    const auto error = std::find_if(windows.begin(), windows.end(), [](QWidget* w) {
      auto* window = qobject_cast<frmManagerError*>(w);
      return window && window->isVisible();
    });
    ASSERT_NE(error, windows.end());
    EXPECT_TRUE(static_cast<frmManagerError*>(*error)->ErrorText().contains("line 1"));
    (*error)->close();
    // No event loop runs in the test, so pending deferred deletions are carried out here, before
    // the next id looks for a window of its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The check for typed ids accepts these samples of letters, digits and underscore. It also
  // refuses an empty id, a space, a dot and a hyphen, so it is stricter than keeping out path
  // characters.
  for (const char* id : {"Day1", "d_2", "7"}) EXPECT_TRUE(clsMultiDayManager::IsTypedEventIdValid(id)) << id;
  for (const char* id : {"", "a b", "x.y", "../x", "a-b", "D:1"}) EXPECT_FALSE(clsMultiDayManager::IsTypedEventIdValid(id)) << id;
  clsMultiDayManager::ResultList none;
  // Saving checks the id again by itself and throws, so an id that did not come through the
  // definition reader is stopped as well.
  EXPECT_THROW(manager->SaveEventResult(QStringLiteral("../x"), none, {}), Platform::RuntimeError);
  EXPECT_FALSE(QFile::exists(QDir(seriesDir.path()).filePath("../MultiDayChangeEntry_.dat")));
}

TEST_F(MultiDayManagerTest, TheClassFileReaderTakesTabsCommasAndSkipsTheRest) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QStringList classes;
    QList<int> prizes;
  };
  // The header may follow a blank line, use tabs or commas, and say Class or ClassName, Prize or
  // PrizeCount. Unknown columns are passed over, and a missing prize column gives 0. For M21 with
  // 3 and then m21 with 5, the names count as equal and the first line's 3 stays.
  const std::vector<Case> cases{
      {"comma header with Prize", "Class,Prize\r\nM21,3\r\n", {"M21"}, {3}},
      {"header only", "\r\nClass\r\n", {}, {}},
      {"a line of tabs and spaces", "Class\tPrize\r\n \t \r\nW21\t2\r\n", {"W21"}, {2}},
      {"the same class twice: the first kept", "ClassName\tPrizeCount\r\nM21\t3\r\nm21\t5\r\n", {"M21"}, {3}},
      {"other columns", "Memo\tClass\r\nx\tM35\r\n", {"M35"}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteFile(SeriesFile("MultiDayClass.dat"), c.bytes));
    // The same manager serves all these cases, so a load has to replace the class table: the
    // header-only case expects no classes right after one that loaded M21.
    ASSERT_TRUE(manager->LoadEntryAndResult());
    QStringList names;
    QList<int> prizes;
    for (const auto& multiDayClass : manager->MultiDayClassTable()) {
      names << multiDayClass->ClassName();
      prizes << multiDayClass->PrizeCount();
    }
    EXPECT_EQ(names, c.classes);
    EXPECT_EQ(prizes, c.prizes);
  }
}

TEST_F(MultiDayManagerTest, AResultLineRoundTripsAndATimeLineHasNoScoreFields) {
  // A score result with its fields filled, so that the stored line carries the score-only ones
  // too.
  clsMultiDayEventResult score;
  score.setMultiDayEventId("D2");
  score.setMultiDayEntryId("A12");
  score.setIsScore(true);
  score.setScorePoint(123.5);
  score.setRecordTime("0:59:10");
  score.setRank(4);
  score.setRacePoint(87.25);
  clsMultiDayEventResult read;
  // Comparing the two lines covers whatever fields the line holds, but a field left out of both
  // would go unnoticed, hence the separate look at ScorePoint. 123.5 and 87.25 are exact in
  // binary, so no tolerance is needed.
  read.setExpression(score.Expression());
  EXPECT_EQ(read.Expression(), score.Expression());
  EXPECT_EQ(read.ScorePoint(), 123.5);

  // Without the score flag the line omits "SPT:" and "RET:", and reading it back leaves those
  // fields at 0.0 and empty text.
  clsMultiDayEventResult time;
  time.setResult("0:31:00");
  EXPECT_FALSE(time.Expression().contains("SPT:"));
  EXPECT_FALSE(time.Expression().contains("RET:"));
  clsMultiDayEventResult timeRead;
  timeRead.setExpression(time.Expression());
  EXPECT_EQ(timeRead.ScorePoint(), 0.0);
  EXPECT_EQ(timeRead.RecordTime(), "");
}

TEST_F(MultiDayManagerTest, OlderFileNamesAreWarnedAboutOrOfferedForRenaming) {
  // Beside an existing ".dat": a warning on every load, the ".dat" read.
  ASSERT_TRUE(WriteFile(SeriesFile("MultiDayClass.dat"), "Class\r\nM21\r\n"));
  ASSERT_TRUE(WriteFile(SeriesFile("MultiDayClass.csv"), "Class\r\nOLD\r\n"));
  // One warning per load is expected, so the number of recorded prompts equals the load counter.
  // M21 rather than OLD shows which file was read.
  for (int load = 1; load <= 2; ++load) {
    ASSERT_TRUE(manager->LoadEntryAndResult());
    ASSERT_EQ(prompt.Records().size(), load);
    EXPECT_EQ(prompt.Records().last().message.icon, Prompt::Icon::Exclamation);
    EXPECT_TRUE(prompt.Records().last().message.text.contains("MultiDayClass.csv"));
    EXPECT_EQ(manager->MultiDayClassTable().Item(1)->ClassName(), "M21");
  }
  // Without the ".dat": the rename is offered; Yes renames and reads it.
  ASSERT_TRUE(QFile::remove(SeriesFile("MultiDayClass.dat")));
  // The answer is queued first because the question comes up in the middle of the load.
  prompt.QueueAnswer(Prompt::Answer::Yes);
  ASSERT_TRUE(manager->LoadEntryAndResult());
  EXPECT_EQ(prompt.Records().last().message.buttons, Prompt::Buttons::YesNo);
  EXPECT_TRUE(QFile::exists(SeriesFile("MultiDayClass.dat")));
  EXPECT_FALSE(QFile::exists(SeriesFile("MultiDayClass.csv")));
  EXPECT_EQ(manager->MultiDayClassTable().Item(1)->ClassName(), "OLD");
  // A rename that fails is shown: a folder stands where the ".dat" would go.
  ASSERT_TRUE(WriteFile(SeriesFile("MultiDayEntry.txt"), "x"));
  // A folder of the target's name makes the rename fail without depending on file permissions.
  ASSERT_TRUE(QDir().mkpath(SeriesFile("MultiDayEntry.dat")));
  const int before = prompt.Records().size();
  prompt.QueueAnswer(Prompt::Answer::Yes);
  ASSERT_TRUE(manager->LoadEntryAndResult());
  // Two prompts are added, the offer to rename and then the notice of its failure. The load itself
  // still returns true, and the old file stays in place.
  ASSERT_EQ(prompt.Records().size(), before + 2);
  EXPECT_TRUE(prompt.Records()[before].message.text.contains("MultiDayEntry.txt"));
  EXPECT_EQ(prompt.Records().last().message.icon, Prompt::Icon::Exclamation) << "the rename's failure";
  EXPECT_FALSE(prompt.Records().last().message.text.isEmpty());
  EXPECT_TRUE(QFile::exists(SeriesFile("MultiDayEntry.txt")));
}

// ---- the manager on the fixture series ----------------------------------------

TEST_F(MultiDayManagerTest, TheFixtureSeriesLoadsItsEntriesClassesAndResults) {
  OpenFixtureSeries();
  EXPECT_EQ(manager->MultiDayEventName(), "Spring Week");
  EXPECT_EQ(manager->SingleEventCount(), 3);
  EXPECT_EQ(manager->EntryDataTable().Count(), 3);
  ASSERT_EQ(manager->MultiDayClassTable().Count(), 1);
  EXPECT_EQ(manager->MultiDayClassTable().Item(1)->EntryTable().Count(), 3);
  // Results exist for D1 alone. A stage without results and an empty id both count 0 instead of
  // raising an error.
  EXPECT_EQ(manager->ResultDataCount("D1"), 3);
  EXPECT_EQ(manager->ResultDataCount("D2"), 0);
  EXPECT_EQ(manager->ResultDataCount(""), 0);
  // No temporary entry appears because the results of this series belong to known entries.
  EXPECT_EQ(manager->TempEntryDataTable().Count(), 0);
  ASSERT_TRUE(manager->EntryDataTable().Item(1)->EventResult("D1"));
  // Item counts from 1, so this is the second entry.
  EXPECT_EQ(manager->EntryDataTable().Item(2)->EventResult("D1")->Result(), "0:25:00");
  // Summaries are looked up by "MULTI_ENTRY_" plus the entry id. With results for one stage out of
  // three, the entry has one counted event.
  EXPECT_EQ(manager->SumUpResults()->ResultSummary("MULTI_ENTRY_2")->ResultEventCount(), 1);
}

// The prepare step writes files into an emptied folder, and may load the definition, before
// entries and results are read; the check step runs after that. Both take the fixture, so they can
// reach its manager and file helpers.
TEST_F(MultiDayManagerTest, TheManagersEdgeCases) {
  struct Case {
    const char* name;
    std::function<void(MultiDayManagerTest&)> prepare;
    std::function<void(MultiDayManagerTest&)> check;
  };
  const auto entryLines = [](const QString& lines) {
    return Utf16File(QStringLiteral("Entry Id\tClass\tName\r\n") + lines);
  };
  const std::vector<Case> cases{
      {"M21 and m21 are one class",
       [&](MultiDayManagerTest& t) {
         // The class file and the entry spell the class differently; the entry has to join the
         // existing class and not create a second one.
         WriteFile(t.SeriesFile("MultiDayClass.dat"), "Class\r\nm21\r\n");
         WriteFile(t.SeriesFile("MultiDayEntry.dat"), entryLines("1\tM21\tA\r\n"));
       },
       [](MultiDayManagerTest& t) {
         ASSERT_EQ(t.manager->MultiDayClassTable().Count(), 1);
         EXPECT_EQ(t.manager->MultiDayClassTable().Item(1)->EntryTable().Count(), 1);
       }},
      {"classes only entries name come last in entry order, the file written once",
       [&](MultiDayManagerTest& t) {
         WriteFile(t.SeriesFile("MultiDayClass.dat"), "Class\r\nW21\r\n");
         WriteFile(t.SeriesFile("MultiDayEntry.dat"), entryLines("1\tM35\tA\r\n2\tM20\tB\r\n3\tM35\tC\r\n"));
       },
       [](MultiDayManagerTest& t) {
         // W21 comes from the class file. Entry 1 then adds M35 and entry 2 adds M20, while entry
         // 3 names M35 again and adds nothing.
         QStringList names;
         for (const auto& c : t.manager->MultiDayClassTable()) names << c->ClassName();
         EXPECT_EQ(names, (QStringList{"W21", "M35", "M20"}));
         // Loading also writes the added classes back to the class file, so this load changes a
         // file on disk.
         EXPECT_EQ(StoredBytes(t.SeriesFile("MultiDayClass.dat")), QByteArray("Class\r\nW21\r\nM35\r\nM20\r\n"));
       }},
      {"an unknown entry id in two stages' results makes one temporary entry",
       [&](MultiDayManagerTest& t) {
         t.WriteDefinition("SINGLE_EVENT:D1 = /a\r\nSINGLE_EVENT:D2 = /b\r\n");
         ASSERT_TRUE(t.manager->LoadDefinitionFile());
         // Three lines: a result for unknown entry 99, a blank line, and a result with no entry
         // id. The count of 2 checked below takes in the last but not the blank one.
         WriteFile(t.SeriesFile("MultiDayResult_D1.dat"),
                   Utf16File("VID:D1\tEID:99\tRN1:Guest\tRES:0:30:00\r\n\r\nVID:D1\tEID:\tRES:0:31:00\r\n"));
         // "099" has to be taken as the same entry as "99", so that the guest's two results meet
         // in one temporary entry.
         WriteFile(t.SeriesFile("MultiDayResult_D2.dat"), Utf16File("VID:D2\tEID:099\tRES:0:32:00\r\n"));
       },
       [](MultiDayManagerTest& t) {
         ASSERT_EQ(t.manager->TempEntryDataTable().Count(), 1);
         const auto& guest = t.manager->TempEntryDataTable().Item(1);
         EXPECT_EQ(guest->RunnerName1(), "Guest");
         EXPECT_TRUE(guest->EventResult("D1"));
         EXPECT_TRUE(guest->EventResult("D2"));
         EXPECT_EQ(t.manager->ResultDataCount("D1"), 2) << "the line without entry id is counted";
       }},
      {"an entry-command line twice is kept once",
       [&](MultiDayManagerTest& t) {
         t.WriteDefinition("SINGLE_EVENT:D1 = /a\r\n");
         ASSERT_TRUE(t.manager->LoadDefinitionFile());
         // The two lines differ only in letter case and count as the same command.
         WriteFile(t.SeriesFile("MultiDayChangeEntry_D1.dat"), Utf16File("x,y,z,DELETE_ENTRY,1\r\nX,Y,Z,DELETE_ENTRY,1\r\n"));
       },
       [](MultiDayManagerTest& t) { EXPECT_EQ(t.manager->ResultEntryCommandTable("D1").Count(), 1); }},
      {"deleting a stage keeps its entry commands for a re-added stage",
       [&](MultiDayManagerTest& t) {
         t.WriteDefinition("SINGLE_EVENT:D1 = /a\r\n");
         ASSERT_TRUE(t.manager->LoadDefinitionFile());
         WriteFile(t.SeriesFile("MultiDayResult_D1.dat"), Utf16File("VID:D1\tEID:\tRES:1\r\n"));
         WriteFile(t.SeriesFile("MultiDayChangeEntry_D1.dat"), Utf16File("x,y,z,DELETE_ENTRY,1\r\n"));
         // Deleting a stage removes its result file but leaves the entry-command file. When D1 is
         // added again, the load that follows finds the command there.
         t.manager->DeleteSingleEvent("D1");
         EXPECT_FALSE(QFile::exists(t.SeriesFile("MultiDayResult_D1.dat")));
         EXPECT_TRUE(QFile::exists(t.SeriesFile("MultiDayChangeEntry_D1.dat")));
         t.manager->AddSingleEvent("D1", "/a", "");
       },
       [](MultiDayManagerTest& t) { EXPECT_EQ(t.manager->ResultEntryCommandTable("D1").Count(), 1); }},
      {"stages by date then id, an undated stage first",
       [&](MultiDayManagerTest& t) {
         // Dates come first, then ids. N has no date and leads, A and Z share 2024/05/08 and are
         // ordered by id, and B follows a day later, although the file lists Z, B, A, N.
         t.WriteDefinition("SINGLE_EVENT:Z = /z\r\nSINGLE_EVENT_DATE:Z = 2024/05/08\r\n"
                           "SINGLE_EVENT:B = /b\r\nSINGLE_EVENT_DATE:B = 2024/05/09\r\n"
                           "SINGLE_EVENT:A = /a\r\nSINGLE_EVENT_DATE:A = 2024/05/08\r\n"
                           "SINGLE_EVENT:N = /n\r\n");
         ASSERT_TRUE(t.manager->LoadDefinitionFile());
       },
       [](MultiDayManagerTest& t) {
         QStringList ids;
         for (const auto& stage : t.manager->SingleEventDataList()) ids << stage->MultiDayEventId();
         EXPECT_EQ(ids, (QStringList{"N", "A", "Z", "B"}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder is shared by the cases, so files of the previous one are removed before a new
    // manager is opened.
    for (const QString& name : QDir(seriesDir.path()).entryList(QDir::Files)) QFile::remove(SeriesFile(name));
    Open(seriesDir.path());
    c.prepare(*this);
    ASSERT_TRUE(manager->LoadEntryAndResult());
    c.check(*this);
  }
}

// The cases run in order on one manager and build on each other: the stage D9 added in one is
// deleted in the next. Adding "d1" matches the held D1 and still raises a refresh.
TEST_F(MultiDayManagerTest, EachOperationRaisesItsEventsInOrder) {
  OpenFixtureSeries();
  struct Case {
    const char* name;
    std::function<void(clsMultiDayManager&)> operation;
    QStringList expected;
  };
  const std::vector<Case> cases{
      {"definition with the same name", [](clsMultiDayManager& m) { m.LoadDefinitionFile(); }, {"SingleEventDataRefreshed"}},
      {"name let, the same name", [](clsMultiDayManager& m) { m.setMultiDayEventName(m.MultiDayEventName()); }, {"EventNameRefreshed"}},
      {"entries and results", [](clsMultiDayManager& m) { m.LoadEntryAndResult(); },
       {"ClassDataRefreshed", "EntryDataRefreshed", "ResultDataLoaded", "ResultDataRefreshed"}},
      {"adding a stage of an id held", [](clsMultiDayManager& m) { m.AddSingleEvent("d1", "/x", ""); }, {"SingleEventDataRefreshed"}},
      {"the stored flag", [](clsMultiDayManager& m) { m.setMultiDayDataStored("D1", true); }, {"SingleEventDataRefreshed"}},
      {"reloading a missing stage folder",
       [](clsMultiDayManager& m) {
         // The first refresh comes from adding the stage. The reload then raises its loading and
         // loaded signals even though the folder does not exist, followed by a second refresh.
         m.AddSingleEvent("D9", "/nowhere/at/all", "");
         m.ReloadInitialSingleEventData("D9");
       },
       {"SingleEventDataRefreshed", "SingleEventDataLoading:D9", "SingleEventDataLoaded:D9", "SingleEventDataRefreshed"}},
      {"deleting", [](clsMultiDayManager& m) { m.DeleteSingleEvent("D9"); }, {"SingleEventDataRefreshed"}},
      {"notices",
       [](clsMultiDayManager& m) {
         m.NoticeClassDataRefreshed();
         m.NoticeEntryDataRefreshed();
         m.NoticeSingleEventDataRefreshed();
       },
       {"ClassDataRefreshed", "EntryDataRefreshed", "SingleEventDataRefreshed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    c.operation(*manager);
    EXPECT_EQ(events, c.expected);
  }
  EXPECT_TRUE(manager->MultiDayDataStored("D1"));
  // An unknown stage reads as not stored, and looking one up gives a null pointer, by id as well
  // as by a number past the three remaining stages.
  EXPECT_FALSE(manager->MultiDayDataStored("D5"));
  EXPECT_EQ(manager->SingleEventData("D9"), nullptr);
  EXPECT_EQ(manager->SingleEventData(4), nullptr);
}

// ---- stage loading ----------------------------------------------------------------

TEST_F(MultiDayManagerTest, LoadingTheStagesReadsThemAndChangesNoByteOfTheirFolders) {
  OpenFixtureSeries();
  QList<QMap<QString, QByteArray>> before;
  // Digests of the stage folders are taken before loading, so that files changed by the visit can
  // be listed afterwards.
  for (const QString& stage : folders.stages) before << MultiDayTest::TreeDigest(stage);
  manager->LoadInitialSingleEventData();
  // Stages are loaded one after another, with a single finishing signal at the end and no refresh
  // in between.
  EXPECT_EQ(events, (QStringList{"SingleEventDataLoading:D1", "SingleEventDataLoaded:D1",
                                 "SingleEventDataLoading:D2", "SingleEventDataLoaded:D2",
                                 "SingleEventDataLoading:D3", "SingleEventDataLoaded:D3",
                                 "LoadInitialSingleEventDataFinished"}));
  // Only the root's own node log of the short-lived document's visit grows.
  for (int i = 0; i < folders.stages.size(); ++i)
    EXPECT_EQ(MultiDayTest::ChangedFiles(before[i], MultiDayTest::TreeDigest(folders.stages[i])),
              QStringList{"Network.log"})
        << folders.stages[i].toStdString();
  // The records hold the tables after the short-lived documents are gone.
  const auto stage = manager->SingleEventData("D2");
  EXPECT_EQ(stage->EventName(), "Spring Day 2");
  EXPECT_EQ(stage->EventDateToString(), "2024/05/09");
  ASSERT_TRUE(stage->RunnerTable());
  ASSERT_GT(stage->RunnerTable()->Count(), 3);
  EXPECT_EQ(stage->RunnerTable()->Item(1)->MultiDayEntryId(), "1");
  ASSERT_TRUE(stage->ClassTable());
  EXPECT_TRUE(stage->ClassTable()->HasKey("M21E"));
  EXPECT_TRUE(manager->MultiDayDataStored("D2")) << "the stage holds the series' data";
}

TEST_F(MultiDayManagerTest, AMovedStageFolderIsAskedForOnceAndRemembered) {
  // A second scripted prompt, apart from the fixture's own, shows that the question about a moved
  // folder goes to the dialog handed to the manager.
  Platform::ScriptedPrompt dialog;
  OpenFixtureSeries(&dialog);
  const QString moved = root.filePath("Moved2");
  // Renaming the folder after the series is loaded leaves the manager with a stored path for D2
  // that no longer exists.
  ASSERT_TRUE(QDir().rename(folders.stages[1], moved));
  dialog.QueueAnswer(Prompt::Answer::Yes);
  // The user picks the Event.dat file, and its folder becomes the stage's new path, stored with a
  // trailing slash as checked below.
  dialog.QueueFiles({moved + "/Event.dat"});
  manager->LoadInitialSingleEventData();
  ASSERT_EQ(dialog.Records().size(), 2) << "one question and one file dialog";
  EXPECT_TRUE(dialog.Records()[0].message.text.contains("Spring Day 2"));
  EXPECT_EQ(dialog.Records()[1].files.filter, "Event.dat (Event.dat)");
  EXPECT_EQ(manager->SingleEventData("D2")->EventName(), "Spring Day 2");
  EXPECT_TRUE(manager->SingleEventData("D2")->RunnerTable());
  EXPECT_EQ(EventManagerTest::EventFileValue(folders.series + "/MultiDayEvent.dat", "SINGLE_EVENT:D2"), moved + "/");

  // No: the stage stays without tables and the old folder stays stored.
  Open(folders.series, &dialog);
  // Puts the old path back into the definition, since the first half of the test stored the new
  // one there, and leaves D2 as the only stage.
  WriteFile(folders.series + "/MultiDayEvent.dat",
            Utf16File("SINGLE_EVENT:D2 = " + folders.stages[1] + "\r\nSINGLE_EVENT_NAME:D2 = Spring Day 2\r\n"));
  ASSERT_TRUE(manager->LoadDefinitionFile());
  dialog.QueueAnswer(Prompt::Answer::No);
  manager->LoadInitialSingleEventData();
  // Answering No adds just the question to the two earlier records; no file dialog follows.
  EXPECT_EQ(dialog.Records().size(), 3);
  EXPECT_FALSE(manager->SingleEventData("D2")->RunnerTable());
  EXPECT_EQ(EventManagerTest::EventFileValue(folders.series + "/MultiDayEvent.dat", "SINGLE_EVENT:D2"),
            folders.stages[1]);

  // Without a file dialog a missing folder is skipped silently.
  Open(folders.series, nullptr);
  ASSERT_TRUE(manager->LoadDefinitionFile());
  manager->LoadInitialSingleEventData();
  // The count stays at 3 and the fixture's prompt is untouched too, so nothing was asked anywhere,
  // yet the finishing signal is still raised.
  EXPECT_EQ(dialog.Records().size(), 3);
  EXPECT_EQ(prompt.Records().size(), 0);
  EXPECT_EQ(events.last(), "LoadInitialSingleEventDataFinished");
}

}  // namespace
}  // namespace OrvikEventManager2
