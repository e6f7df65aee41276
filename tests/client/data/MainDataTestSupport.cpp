/*
 * Supplies the surroundings in which main data can be loaded and changed without the running
 * program. The harness links each table channel to a file object held in memory, and loading means
 * filling those objects and then calling LoadInitData. ScriptedBatch plays one batch of changes,
 * with Change for each edit and a single Finish that refreshes and returns the events. Times are
 * passed as fractions of a day throughout.
 */
#include "MainDataTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "client/data/basTableFile.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/DelimiterTokens.h"

namespace OrvikClient2::Testing {

// Sets up a program folder of its own with the language setting and the English texts. The folder
// is process-wide, so it stays in force until the destructor runs.
ScopedEnglishTexts::ScopedEnglishTexts() {
  QFile ini(install_.filePath(QStringLiteral("Orvik2.ini")));
  EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("LANGUAGE=en\r\n");
  // Closing writes out what is still buffered, so the file is complete before the settings are
  // read.
  ini.close();
  EXPECT_TRUE(QFile::copy(
      qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/resources/resource-en.txt"),
      install_.filePath(QStringLiteral("resource-en.txt"))));
  Common::basCommonFunction::SetProgramFolder(install_.path());
  // Has to follow the change of folder, so that texts are looked up anew from there.
  Common::basCommonFunction::ResetResourceTexts();
}

// Sets the folder to an empty path and not to the earlier one, so these objects must not be
// nested.
ScopedEnglishTexts::~ScopedEnglishTexts() {
  Common::basCommonFunction::ResetResourceTexts();
  Common::basCommonFunction::SetProgramFolder(QString());
}

bool RecordingWarnings::HasWarningItem(const QString& objectId) const {
  for (const auto& item : items)
    if (item.ObjectId == objectId) return true;
  return false;
}

MainDataHarness::MainDataHarness() {
  eventData.Init();
  main.SetEventDataObject(&eventData);
  main.SetWarningDataObject(&warnings);
  main.SetDataErrorWindow(&errorWindow);
  // Each sync object gets its file here, before it is handed to the main data, and Init comes
  // after all of them are connected.
  for (const char* name : {"EVENT", "COURSE", "INTERMEDIATE", "CLASS", "STARTLIST", "OPENLIST"}) {
    const QString channel = QString::fromLatin1(name);
    auto sync = std::make_unique<clsSyncData>();
    sync->SetFileDataObject(&File(channel));
    channels_[channel] = std::move(sync);
  }
  eventData.setEventSyncDataObject(channels_[QStringLiteral("EVENT")].get());
  main.SetCourseSyncDataObject(channels_[QStringLiteral("COURSE")].get());
  main.SetIntermediateSyncDataObject(channels_[QStringLiteral("INTERMEDIATE")].get());
  main.SetClassSyncDataObject(channels_[QStringLiteral("CLASS")].get());
  main.SetStartListSyncDataObject(channels_[QStringLiteral("STARTLIST")].get());
  main.SetOpenListSyncDataObject(channels_[QStringLiteral("OPENLIST")].get());
  main.Init();
}

// Creates the file on first use. The map holds pointers, so the address given to a sync object
// stays valid when more files are added. A name outside the six channels yields a file that no
// sync object reads.
clsFileData& MainDataHarness::File(const QString& channel) {
  auto& file = files_[channel];
  if (!file) {
    file = std::make_unique<clsFileData>();
    file->setDataName(channel);
  }
  return *file;
}

void MainDataHarness::SetLines(const QString& channel, const QStringList& lines) {
  File(channel).SetInitData(lines);
}

void MainDataHarness::LoadFolder(const QString& folder) {
  const QDir dir(folder);
  const std::pair<const char*, const char*> tables[] = {{"INTERMEDIATE", "Intermediate.dat"},
                                                        {"COURSE", "Course.dat"},
                                                        {"CLASS", "Class.dat"},
                                                        {"STARTLIST", "Startlist.dat"},
                                                        {"OPENLIST", "Openlist.dat"}};
  // A table missing from the folder becomes an empty list, which also replaces lines left from an
  // earlier load.
  for (const auto& [channel, fileName] : tables)
    SetLines(QString::fromLatin1(channel),
             basTableFile::ReadTableFile(dir.filePath(QString::fromLatin1(fileName)))
                 .value_or(QStringList()));
  main.LoadInitData();
}

void MainDataHarness::LoadFixture(const QString& name) {
  LoadFolder(FixtureFolder(name));
}

void MainDataHarness::RenewEventSettings(const QStringList& lines) {
  // Renewing takes a single text, so the lines are joined with the delimiter used for lines. No
  // load follows; the change reaches the main data as an update.
  File(QStringLiteral("EVENT")).RenewData(lines.join(Common::DelimiterTokens::kLineDelimiter));
}

ScriptedBatch& ScriptedBatch::Change(clsRunnerData& runner,
                                     const std::function<void(clsRunnerData&)>& edit) {
  // Must come before the edit, because it keeps the runner's state for the comparison. A second
  // change in the same batch still compares with the state before the first.
  main_.AddRunnerToCheckTable(runner);
  edit(runner);
  runner.CheckStatus(false);
  // Without this mark CheckRefreshEvent finds nothing to do and raises no signal.
  main_.MarkRefreshPending();
  return *this;
}

QStringList ScriptedBatch::Finish() {
  QStringList seen;
  int refreshes = 0;
  // The events are read while the signal is raised, as ClearFlag below empties the list. The
  // handler uses local variables, so it is disconnected before they go.
  const auto connection = QObject::connect(&main_, &clsMainData::Refreshed, [&] {
    ++refreshes;
    for (const auto& item : main_.DataEventList())
      seen << QString::number(item->EventType) + QLatin1Char(':') + item->ObjectId +
                  QLatin1Char(':') + item->BeforeValue;
  });
  main_.CheckRefreshEvent(false);
  QObject::disconnect(connection);
  main_.ClearFlag();
  // Fails when nothing was pending, so a batch without edits needs another cause for its refresh.
  EXPECT_EQ(refreshes, 1);
  return seen;
}

double At(int hours, int minutes, int seconds) {
  return Seconds(hours * 3600.0 + minutes * 60.0 + seconds);
}

// Converts to a fraction of a day: 21600 seconds, six hours, become 0.25.
double Seconds(double seconds) {
  return seconds / 86400.0;
}

// Sets the record without a finish time, so whatever needs the finish has to work it out from the
// start and the record.
void SetPrimaryRecord(clsRunnerData& runner, double recordSeconds) {
  runner.SetPrimaryTime(QStringLiteral("OK"), Seconds(recordSeconds), 0, kNoRecordTime, 0);
}

QString FixtureFolder(const QString& name) {
  return qEnvironmentVariable("ORVIK_FIXTURES") + QStringLiteral("/maindata/") + name;
}

}  // namespace OrvikClient2::Testing
