#include <gtest/gtest.h>

#include <QDir>

#include "MainDataTestSupport.h"
#include "client/data/MainRecordApplier.h"
#include "client/data/basTableFile.h"
#include "client/data/clsDataSystem.h"
#include "client/journal/ChangesNodeIdentity.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsFolderData.h"
#include "common/CclsSplit.h"
#include "common/DelimiterTokens.h"

namespace {

using namespace OrvikClient2;
using namespace OrvikClient2::Testing;

// The network system of one node: channels over the folder's file data,
// whose lines the test sets before it announces the initial data.
class FakeNetwork : public DataSystemNetworkLink, public ChangesNodeIdentity {
 public:
  // The channel is made at the first request for a name and handed out again later. It reads the
  // same file data that Relay appends to, which is how relayed lines reach the data system.
  clsSyncData* SyncDataObject(const QString& dataName) override {
    auto& channel = channels_[dataName];
    if (!channel) {
      channel = std::make_unique<clsSyncData>();
      channel->SetFileDataObject(folder.FileData(dataName));
    }
    return channel.get();
  }
  clsFolderData* FolderDataObject() override { return &folder; }
  const ChangesNodeIdentity* NodeIdentity() const override { return this; }
  // The test records carry this same key in their second field, as in "K1-2", so they look like
  // records written by this node.
  QString ThisClientUniqueKey() const override { return QStringLiteral("K1"); }
  QString ThisComputerName() const override { return QStringLiteral("DESK1"); }

  void SetTables(const QString& folderPath) {
    const QDir dir(folderPath);
    const std::pair<const char*, const char*> tables[] = {{"INTERMEDIATE", "Intermediate.dat"},
                                                          {"COURSE", "Course.dat"},
                                                          {"CLASS", "Class.dat"},
                                                          {"STARTLIST", "Startlist.dat"},
                                                          {"OPENLIST", "Openlist.dat"}};
    // A table that could not be read is announced as an empty list, not as a failure.
    for (const auto& [name, file] : tables)
      folder.SetInitData(QString::fromLatin1(name),
                         basTableFile::ReadTableFile(dir.filePath(QString::fromLatin1(file)))
                             .value_or(QStringList()));
  }
  // Lines the root relays after the initial data.
  void Relay(const QString& dataName, const QStringList& lines) {
    // All lines are joined into one AddData call and so arrive as one batch. Two calls of Relay
    // make two batches, each with its own refresh.
    folder.FileData(dataName)->AddData(lines.join(Common::DelimiterTokens::kLineDelimiter));
  }

  // Declared before the channels, so it is destroyed after them; they point to its file data.
  clsFolderData folder;

 private:
  std::map<QString, std::unique_ptr<clsSyncData>> channels_;
};

// Stand-ins for the data objects of the other roles, writing what is done to them.
class RecordingObject : public DataObjectLink {
 public:
  RecordingObject(DataObjectRole role, QStringList& log) : role_(role), log_(log) {}
  void LoadInitData() override { log_ << QStringLiteral("load %1").arg(int(role_)); }
  void IgnoreInitDataError() override { log_ << QStringLiteral("ignore %1").arg(int(role_)); }
  void CheckRelayTeams() override { log_ << QStringLiteral("relay teams"); }

 private:
  DataObjectRole role_;
  QStringList& log_;
};

class RecordingFactory : public DataObjectFactory {
 public:
  // The created object keeps a reference to this factory's log, so the factory must outlive the
  // data system that receives it.
  std::unique_ptr<DataObjectLink> CreateDataObject(DataObjectRole role, clsDataSystem&) override {
    log << QStringLiteral("create %1").arg(int(role));
    return std::make_unique<RecordingObject>(role, log);
  }
  QStringList log;
};

// Applies the test's own record "FINISH,<identity>,<seconds>": a runner's
// primary result arrives.
class FinishApplier : public MainRecordApplier {
 public:
  void Apply(clsMainData& main, const Common::CclsSplit& line, bool initFlag) override {
    // Fields count from 0 over the whole record: 3 is the record name, 4 the runner's identity, 5
    // the seconds. An unknown runner ends the call before anything is changed or a refresh is
    // marked.
    clsRunnerData* runner = main.RunnerData(line.Value(4));
    if (line.Value(3) != QLatin1String("FINISH") || !runner) return;
    // Records replayed with the initial data change the tables but raise no event and queue no
    // check; only relayed ones do.
    if (!initFlag) {
      main.AddRunnerToCheckTable(*runner);
      auto event = std::make_shared<clsDataEventItem>();
      event->EventType = odetGotPrimaryResult;
      event->ObjectId = runner->ObjectId();
      main.AddDataEvent(event);
    }
    // The result is set before CheckStatus, so that the status and the finish count follow from
    // the new time.
    SetPrimaryRecord(*runner, line.Value(5).toDouble());
    runner->CheckStatus(false);
    main.MarkRefreshPending();
  }
};

// Record(2, "RUNNER_1", 1800) gives "2026/04/19 10:30:00,K1-2,MAIN,FINISH,RUNNER_1,1800".
QString Record(int key, const QString& runnerId, int seconds) {
  return QStringLiteral("2026/04/19 10:30:00,K1-%1,MAIN,FINISH,%2,%3")
      .arg(key)
      .arg(runnerId)
      .arg(seconds);
}

class DataSystemTest : public ::testing::Test {
 protected:
  // The test's own FINISH records, unless the data system's replay is wanted.
  void Start(const QString& fixture, bool useTestRecords = true) {
    network.SetTables(fixture);
    // Init comes before the remaining calls because they need the main data object. The factory's
    // "create" entries are therefore in the log before any signal is.
    system.Init(&network, nullptr, &factory);
    if (useTestRecords) system.MainDataObject()->SetRecordApplier(&applier);
    system.SetDataErrorWindow(&errorWindow);
    for (auto [signal, name] :
         {std::pair{&clsDataSystem::StartInitData, "StartInitData"},
          std::pair{&clsDataSystem::RequireExtraDataInit, "RequireExtraDataInit"},
          std::pair{&clsDataSystem::FinishInitData, "FinishInitData"},
          std::pair{&clsDataSystem::StartRefreshEvent, "StartRefreshEvent"},
          std::pair{&clsDataSystem::FinishRefreshEvent, "FinishRefreshEvent"}})
      QObject::connect(&system, signal, [this, name] { factory.log << QString::fromLatin1(name); });
    QObject::connect(system.MainDataObject(), &clsMainData::RunnerDataInitialized,
                     [this] { factory.log << QStringLiteral("main"); });
    // The events are written down while the signal is being delivered, because the list is emptied
    // once the listeners have run.
    QObject::connect(system.MainDataObject(), &clsMainData::Refreshed, [this] {
      factory.log << QStringLiteral("Refreshed");
      for (const auto& item : system.MainDataObject()->DataEventList())
        factory.log << QStringLiteral("event %1 %2").arg(item->EventType).arg(item->ObjectId);
    });
  }

  ScopedEnglishTexts texts;
  FakeNetwork network;
  RecordingFactory factory;
  FinishApplier applier;
  RecordingErrorWindow errorWindow;
  // Declared last and so destroyed first, while the network, factory, applier and error window it
  // was given still exist.
  clsDataSystem system;
};

TEST_F(DataSystemTest, CreatesThenLoadsEveryObjectInItsOrder) {
  Start(FixtureFolder(QStringLiteral("small")));
  EXPECT_EQ(factory.log, QStringList({"create 0", "create 1", "create 2", "create 3", "create 4",
                                      "create 5", "create 6", "create 7", "create 8", "create 9"}));
  // Drops the "create" entries, so that the next comparison starts at the initial data.
  factory.log.clear();
  network.folder.SetInitData(QStringLiteral("CHANGES"), {Record(1, "RUNNER_1", 1800)});
  emit network.GotInitData();
  // "main" marks the point where the main data has its runners: roles 1 and 2 load before it, 3 to
  // 9 after it. Role 0 is created but gets no load call. The relay teams are checked once, after
  // FinishInitData and before the first refresh, which lists no events although a record was
  // replayed.
  EXPECT_EQ(factory.log,
            QStringList({"StartInitData", "load 1", "load 2", "main", "load 3", "load 4", "load 5",
                         "load 6", "load 7", "load 8", "load 9", "RequireExtraDataInit",
                         "FinishInitData", "relay teams", "StartRefreshEvent", "Refreshed",
                         "FinishRefreshEvent"}));
  clsMainData& main = *system.MainDataObject();
  EXPECT_FALSE(main.InitializingFlag());
  // The journal was replayed into the loaded tables, without events.
  EXPECT_EQ(main.FinishCount(), 1);
  EXPECT_TRUE(main.DataEventHistory().isEmpty());
}

TEST_F(DataSystemTest, MainTableErrorsSkipTheRelayScoreAndTeamTables) {
  Start(FixtureFolder(QStringLiteral("course-error")));
  factory.log.clear();
  emit network.GotInitData();
  // Compared with a load without errors, roles 3, 4 and 5 are missing. The others still load, and
  // the initialization still finishes.
  EXPECT_EQ(factory.log.filter(QStringLiteral("load")),
            QStringList({"load 1", "load 2", "load 6", "load 7", "load 8", "load 9"}));
  EXPECT_TRUE(factory.log.contains(QStringLiteral("FinishInitData")));
  EXPECT_TRUE(system.MainDataObject()->ErrorExistsFlag());
  ASSERT_EQ(errorWindow.shown.size(), 1);
  EXPECT_EQ(errorWindow.shown[0], system.MainDataObject()->InitDataErrorList());
}

TEST_F(DataSystemTest, IgnoredErrorsLoadEverythingAndTuneTheFolder) {
  Start(FixtureFolder(QStringLiteral("course-error")));
  int windows = 0;
  QObject::connect(&system, &clsDataSystem::InitDataWindowRequested, [&] { ++windows; });
  emit network.Connecting();
  EXPECT_EQ(windows, 1);
  // Once errors are ignored, the second Connecting no longer asks for the window, so the count
  // stays at 1.
  system.IgnoreInitDataError();
  emit network.Connecting();
  EXPECT_EQ(windows, 1);
  EXPECT_FALSE(network.folder.FileData(QStringLiteral("CHANGES"))->IsLoad());
  EXPECT_FALSE(network.folder.FileData(QStringLiteral("MULTI-DAY"))->IsLoad());
  EXPECT_FALSE(network.folder.FileData(QStringLiteral("OPERATIONS-LOG"))->IsLoad());
  EXPECT_EQ(network.folder.FileData(QStringLiteral("CLASS"))->DefaultEncodeType(),
            OrvikEncodeType::oecAnsi);
  EXPECT_EQ(network.folder.FileData(QStringLiteral("RELAY-CLASS"))->DefaultEncodeType(),
            OrvikEncodeType::oecAnsi);
  factory.log.clear();
  emit network.GotInitData();
  // The same fixture loads only six objects when its errors are not ignored; here all nine are
  // loaded.
  EXPECT_EQ(factory.log.filter(QStringLiteral("load")).size(), 9);
}

TEST_F(DataSystemTest, EachRelayedBatchRaisesItsEventsInOneRefresh) {
  Start(FixtureFolder(QStringLiteral("small")));
  emit network.GotInitData();
  factory.log.clear();
  network.Relay(QStringLiteral("CHANGES"),
                {Record(2, "RUNNER_1", 1800), Record(3, "RUNNER_2", 1500)});
  // No RUNNER_9 exists, so the applier returns early. The batch still gets its start and finish
  // signals, but no Refreshed between them.
  network.Relay(QStringLiteral("CHANGES"), {Record(4, "RUNNER_9", 1500)});
  // The applier's own events, type 0, come first for both runners. The checks follow after the
  // whole batch, runner by runner, with types 6, 3 and 5.
  EXPECT_EQ(factory.log,
            QStringList({"StartRefreshEvent", "Refreshed", "event 0 RUNNER_1", "event 0 RUNNER_2",
                         "event 6 RUNNER_1", "event 3 RUNNER_1", "event 5 RUNNER_1",
                         "event 6 RUNNER_2", "event 3 RUNNER_2", "event 5 RUNNER_2",
                         "FinishRefreshEvent", "StartRefreshEvent", "FinishRefreshEvent"}));
  // The journal cleared the batch after every listener had seen it.
  EXPECT_TRUE(system.MainDataObject()->DataEventList().isEmpty());
  // Two events from the applier and three from the checks of each runner: 2 + 2 * 3 = 8. The
  // history keeps them after the batch list is cleared.
  EXPECT_EQ(system.MainDataObject()->DataEventHistory().size(), 8);
}

TEST_F(DataSystemTest, TheJournalsMainRecordsReachTheRunnersThroughTheBuiltInReplay) {
  // Passing false leaves the data system's own applier in place, since FinishApplier would pass
  // over every record not named FINISH.
  Start(FixtureFolder(QStringLiteral("small")), false);
  emit network.GotInitData();
  network.Relay(QStringLiteral("CHANGES"),
                {QStringLiteral(
                    "2026/04/19 10:30:00,K1-5,MAIN,RUNNER_PHONE_NUMBER_EDIT,RUNNER_1,+46 70")});
  EXPECT_EQ(system.MainDataObject()->RunnerData(QStringLiteral("RUNNER_1"))->PhoneNumber(),
            QStringLiteral("+46 70"));
}

}  // namespace
