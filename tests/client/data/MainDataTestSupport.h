#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>

#include "client/data/DataErrorWindowLink.h"
#include "client/data/WarningDataLink.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/network/clsFileData.h"
#include "client/network/clsSyncData.h"

namespace OrvikClient2::Testing {

// The English texts of the resources while it lives.
class ScopedEnglishTexts {
 public:
  ScopedEnglishTexts();
  ~ScopedEnglishTexts();

 private:
  QTemporaryDir install_;
};

// Records what the main data hands to the data-error window.
class RecordingErrorWindow : public DataErrorWindowLink {
 public:
  void ShowDataErrors(QObject*, const QStringList& errorList) override { shown << errorList; }
  QList<QStringList> shown;
};

// A warnings store that keeps every warning under its identity once.
class RecordingWarnings : public WarningDataLink {
 public:
  bool HasWarningItem(const QString& objectId) const override;
  void AddWarningItem(const WarningItemValues& item) override { items << item; }
  QList<WarningItemValues> items;
};

// The event settings and the five table channels of a main data, with the
// lines of each channel set by the test instead of arriving from the root.
class MainDataHarness {
 public:
  MainDataHarness();

  // The channel's initial lines ("COURSE", "INTERMEDIATE", "CLASS", "STARTLIST", "OPENLIST").
  void SetLines(const QString& channel, const QStringList& lines);
  // The table files of a folder as the channels' lines, then the initial load.
  void LoadFolder(const QString& folder);
  // A fixture folder of tests/fixtures/maindata.
  void LoadFixture(const QString& name);
  // Event.dat lines arriving as a renewal of the settings.
  void RenewEventSettings(const QStringList& lines);

  clsEventData eventData;
  clsMainData main;
  RecordingErrorWindow errorWindow;
  RecordingWarnings warnings;

 private:
  clsFileData& File(const QString& channel);
  std::map<QString, std::unique_ptr<clsFileData>> files_;
  std::map<QString, std::unique_ptr<clsSyncData>> channels_;
};

// One batch of change records as the replay applies them: each touched runner
// is snapshotted before its first change, changed, checked again, and the
// refresh marked pending; Finish runs the refresh check and ends the batch.
class ScriptedBatch {
 public:
  explicit ScriptedBatch(clsMainData& main) : main_(main) {}
  ScriptedBatch& Change(clsRunnerData& runner, const std::function<void(clsRunnerData&)>& edit);
  // The events of the batch as "TYPE:ObjectId:BeforeValue", read while Refreshed is raised.
  QStringList Finish();

 private:
  clsMainData& main_;
};

// The primary timing of a runner reading a card: "OK" and the record time.
void SetPrimaryRecord(clsRunnerData& runner, double recordSeconds);
double Seconds(double seconds);
// A time of day or a duration in days.
double At(int hours, int minutes, int seconds = 0);
QString FixtureFolder(const QString& name);

}  // namespace OrvikClient2::Testing
