#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
#include "platform/Format.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

QString TimeText(double time) {
  return Platform::Format::Value(time, Common::CbasGeneral::kTimePatternH);
}

// An event carried on from the previous version: its journal holds that
// version's lines, with their Japanese command words, in UTF-16.
TEST(OldVersionJournalTest, APreviousVersionJournalReplaysIntoTheRunners) {
  TemporaryHome home;
  QTemporaryDir folder;
  const QDir fixture(QString::fromLocal8Bit(qgetenv("ORVIK_FIXTURES")) +
                     QStringLiteral("/oldversion/event"));
  for (const QString& name : fixture.entryList(QDir::Files))
    ASSERT_TRUE(QFile::copy(fixture.filePath(name), folder.filePath(name)));
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
  ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));

  const clsDataSystem& data = *clientSystem.DataSystemObject();
  EXPECT_TRUE(data.ChangesDataObject()->ReplayErrorList().isEmpty());
  const clsMainData& main = *data.MainDataObject();
  const clsRunnerData* first = main.RunnerData(QStringLiteral("RUNNER_1"));
  const clsRunnerData* second = main.RunnerData(QStringLiteral("RUNNER_2"));
  const clsRunnerData* third = main.RunnerData(QStringLiteral("RUNNER_3"));
  ASSERT_TRUE(first && second && third);

  // Hand timing, then a substitute runner in the same place.
  EXPECT_EQ(first->ResultToString(), QStringLiteral("0:31:15"));
  EXPECT_EQ(first->RunnerName1(), QStringLiteral("Ulla Berg"));
  EXPECT_EQ(TimeText(first->IntermediateTime(1)), QStringLiteral("10:15:00"));
  EXPECT_EQ(second->ResultToString(), QStringLiteral("DNS"));
  // A corrected running time with a penalty, ranked after the hand-timed runner.
  EXPECT_EQ(TimeText(third->CompulsoryRecordTime()), QStringLiteral("0:35:20"));
  EXPECT_EQ(TimeText(third->PenaltyTime()), QStringLiteral("0:01:00"));
  EXPECT_EQ(first->Rank(), 1);
  EXPECT_EQ(third->Rank(), 2);
}

}  // namespace
}  // namespace OrvikClient2
