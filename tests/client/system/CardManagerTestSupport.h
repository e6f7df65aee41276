/*
 * Builds the surroundings in which card manager tests run: a root on a copied demo event, a host
 * that writes down what the manager asks of it, and cards made up in code.
 * CardManagerFixture::StartEvent ties them together and must run before a test uses the manager or
 * the event's data. From then on changes go into the journal, FlushAndWait sends them, and the
 * root's answer is gathered in `echoed`. Log lines, settings, dialogs and sounds are kept in plain
 * Qt containers that a test can compare directly.
 */
#pragma once

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

#include "client/base/clsPhysicalCardData.h"
#include "client/cards/CardManagerHost.h"
#include "client/cards/clsCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/TextFileWriter.h"
#include "platform/SoundPlayer.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

// A card manager over the demo event's real client system, with the
// operation log, the card management window and the settings store written
// down instead, and the sounds it plays.
namespace OrvikClient2::CardManagerTest {

using namespace CourseCheckTest;

// Each call adds one line that opens with a word of its own, so one comparison with `lines` checks
// the calls, their arguments and their order.
class RecordedLog : public CardOperationLog {
 public:
  void AddChangeCourseLog(const clsRunnerData& runner, const clsCourseData& newCourse) override {
    lines << QStringLiteral("course %1 %2").arg(runner.ObjectId(), newCourse.ObjectId());
  }
  void AddCheckCardLog(const clsPhysicalCardData& card, const CardRunnerList& runners,
                       const QString& runnerCaption) override {
    // Holds the number of runners, not their ids: one runner gives "check 8001092 1 " and the
    // caption. The caption goes in last, so a percent sign and digit within it is not taken for a
    // place to fill.
    lines << QStringLiteral("check %1 %2 %3").arg(card.CardNumber()).arg(runners.size()).arg(
        runnerCaption);
  }
  void AddReadCompetitorCardLog(const clsRunnerData* runner, const clsPhysicalCardData& card,
                                const QString& checkResult) override {
    // A reading without a runner is written with "-" in place of the runner's id.
    lines << QStringLiteral("read %1 %2 %3")
                 .arg(runner ? runner->ObjectId() : QStringLiteral("-"), card.ObjectId(), checkResult);
  }
  void AddReadTestCardLog(const clsPhysicalCardData& card, const QString& memo) override {
    lines << QStringLiteral("test %1 %2").arg(card.ObjectId(), memo);
  }
  void AddRemoveCardUserRelationLog(const clsCardItem& cardItem,
                                    const clsRunnerData& formerRunner) override {
    lines << QStringLiteral("release %1 %2").arg(cardItem.ObjectId(), formerRunner.ObjectId());
  }
  void AddRemovePenacheckLog(const clsRunnerData& runner) override {
    lines << QStringLiteral("remove %1").arg(runner.ObjectId());
  }
  // Written among the other lines, so a test can see whether the flush came before or after an
  // entry.
  void FlashStock() override { lines << QStringLiteral("flush"); }
  QStringList lines;
};

// Keeps a reference to the client system, which therefore has to outlive the host.
class RecordedHost : public CardManagerHost {
 public:
  explicit RecordedHost(clsClientSystem& clientSystem) : clientSystem_(clientSystem) {
    // Passes one signal on as the other. A test may also emit the host's Connected itself to make
    // the manager load again without a new connection.
    connect(&clientSystem, &clsClientSystem::Connected, this, &CardManagerHost::Connected);
  }
  clsDataSystem* DataSystemObject() const override { return clientSystem_.DataSystemObject(); }
  CardOperationLog* OperationLogObject() const override { return &log; }
  // The key is category and item joined by an underscore, so "A_B" with "C" and "A" with "B_C"
  // name the same entry. A setting never stored reads as an empty string.
  QString SettingValue(const QString& category, const QString& item) const override {
    return settings.value(category + QLatin1Char('_') + item);
  }
  void setSettingValue(const QString& category, const QString& item, const QString& value) override {
    settings.insert(category + QLatin1Char('_') + item, value);
  }
  // Asks the client system each time, so it follows a disconnection as soon as the state changes.
  bool IsConnected() const override {
    return clientSystem_.NetworkStatus() == OrvikNetworkStatus::onsConnect;
  }
  // A fixed name, so a notice from another name, such as "DESK2", comes from another desk.
  QString ThisComputerName() const override { return QStringLiteral("DESK1"); }
  void ShowCardManagementDialog(std::shared_ptr<clsPhysicalCardData> card,
                                const clsCardManagerResult&, bool, bool,
                                const QString& mode) override {
    // Opens nothing and keeps the mode and the card's id; the result and the two flags are
    // dropped. The card must not be null.
    dialogs << mode + QLatin1Char(' ') + card->ObjectId();
  }

  // Mutable because OperationLogObject is const but hands out a pointer through which the log is
  // written.
  mutable RecordedLog log;
  QHash<QString, QString> settings;
  QStringList dialogs;

 private:
  clsClientSystem& clientSystem_;
};

// Makes itself the current player for as long as it lives and leaves none behind. Have one at a
// time: the end of a second would also unset the first.
class RecordedSounds : public Platform::SoundPlayer {
 public:
  RecordedSounds() { SetCurrent(this); }
  ~RecordedSounds() override { SetCurrent(nullptr); }
  void Beep(int beepType) override { played << QStringLiteral("beep %1").arg(beepType); }
  void PlayFile(const QString& path) override { played << QStringLiteral("file ") + path; }
  // Hands over the sounds in the order played and starts afresh, so a second call right after
  // gives an empty list.
  QStringList TakePlayed() {
    const QStringList taken = played;
    played.clear();
    return taken;
  }
  QStringList played;
};

// Course A of the demo event, punched every three minutes from 10:15 by
// runner 104 (card 8001092), who started at 10:12; `skip` leaves a control out.
inline SICardOutline Runner104Card(int skip = 0) {
  SICardOutline card;
  card.number = 8001092;
  card.start = Hms(10, 12, 0);
  int minute = 15;
  for (int code : {31, 45, 150, 52, 38, 61, 47, 160, 55, 42, 66, 100}) {
    // The default 0 equals none of the codes, so all twelve punches stay, from 31 at 10:15 to 100
    // at 10:48.
    if (code != skip) card.punches.push_back(Punch{code, Hms(10, minute, 0)});
    // Advances for the control left out too, so the others keep their times: without 45, control
    // 31 is still at 10:15 and 150 at 10:21.
    minute += 3;
  }
  card.finish = Hms(10, 52, 0);
  return card;
}

// Works on its own copy, so the outline passed in keeps its number.
inline SICardOutline WithNumber(SICardOutline outline, int number) {
  outline.number = number;
  return outline;
}

inline std::shared_ptr<clsPhysicalCardData> PhysicalSI(const SICardOutline& outline) {
  auto card = std::make_shared<clsPhysicalCardData>();
  card->SetSICardData(SICard(outline));
  return card;
}

// Runner 104 of the demo event copy in `folder` gets the backup card
// 8001093, which makes it a multi-card event.
inline void AddBackupCardColumn(const QString& folder) {
  const QString path = folder + QStringLiteral("/Startlist.dat");
  // The whole file is in memory before the writer opens the same path.
  const auto lines = Common::CbasGeneral::ReadTextLines(path);
  ASSERT_TRUE(lines.has_value());
  Common::TextFileWriter writer(path);
  for (int i = 0; i < lines->size(); ++i) {
    const QString& line = lines->at(i);
    if (line.isEmpty()) continue;
    // The first line is the heading and gets the column's name. The comma in "104," keeps a number
    // such as 1041 from matching, and the remaining rows get an empty value so that they have as
    // many columns as the heading.
    const QString extra = i == 0 ? QStringLiteral("Card2")
                          : line.startsWith(QLatin1String("104,")) ? QStringLiteral("8001093")
                                                                    : QString();
    writer.WriteUnicodeLine(line + QLatin1Char(',') + extra);
  }
  writer.Commit();
}

// The root of a demo event copy and a card manager on it. Every change the
// root echoes is written down as its body (data class, command, fields).
class CardManagerFixture : public ::testing::Test {
 protected:
  void StartEvent(bool multiCard = false) {
    ASSERT_FALSE(TestSupport::CopyDemoEventBeforeRace(folder.path()).isEmpty());
    // The column has to be in the file before StartRoot reads the event.
    if (multiCard) AddBackupCardColumn(folder.path());
    ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
    QObject::connect(clientSystem.NetworkSystemObject()->SyncDataObject(QStringLiteral("CHANGES")),
                     &clsSyncData::GotAdditionalData, [this](const QStringList& lines) {
                       // Drops the first two fields and keeps the rest, commas included: "a,b,c,d"
                       // becomes "c,d". Blank lines are not counted as changes.
                       for (const QString& line : lines)
                         if (!line.trimmed().isEmpty()) echoed << line.section(QLatin1Char(','), 2);
                     });
    host = std::make_unique<RecordedHost>(clientSystem);
    manager.SetClientSystemObject(host.get());
  }
  // Flushes what the journal holds and waits for the root's echo.
  void FlushAndWait() {
    // Counted before the flush, so an echo that arrives during it is not missed. The wait ends at
    // the first growth of `echoed`; it does not count the changes sent, and with nothing to echo
    // it would time out.
    const int before = echoed.size();
    ASSERT_TRUE(Journal().FlashStock());
    ASSERT_TRUE(ClientSystemTest::WaitFor([&] { return echoed.size() > before; }));
  }
  // Takes the lines off, so the next call shows only what was echoed in between.
  QStringList TakeEchoed() {
    const QStringList taken = echoed;
    echoed.clear();
    return taken;
  }
  clsChangesData& Journal() const { return *clientSystem.DataSystemObject()->ChangesDataObject(); }
  clsCardData& Registry() const {
    return dynamic_cast<clsCardData&>(
        *clientSystem.DataSystemObject()->DataObject(DataObjectRole::Card));
  }
  clsRunnerData* Runner(const char* objectId) const {
    return clientSystem.DataSystemObject()->MainDataObject()->RunnerData(QString::fromLatin1(objectId));
  }

  // The order matters, as members are destroyed from the last to the first: the manager goes
  // before its host, the host before the client system it refers to, and the home folder, made
  // first, goes last.
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  RecordedSounds sounds;
  clsClientSystem clientSystem;
  std::unique_ptr<RecordedHost> host;
  clsCardManager manager;
  QStringList echoed;
};

}  // namespace OrvikClient2::CardManagerTest
