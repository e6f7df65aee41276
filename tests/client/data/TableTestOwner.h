#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "client/data/MainTables.h"
#include "client/data/basRunnerListTable.h"
#include "client/entities/MainDataLink.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2::Testing {

// Stands in for the main data while the table loaders run: owns the tables,
// and enters runners into its runner table the way the status check does,
// refusing an identity that is already there.
class TableTestOwner : public MainDataLink, public basRunnerListTable::RunnerEntrySink {
 public:
  int RunnerNameDefault() const override { return 0; }
  int ClubNameDefault() const override { return 0; }
  int CountryNameDefault() const override { return 0; }
  bool CheckGrossTimeOverFlag() const override { return false; }
  int IntermediatePointCount() const override { return tables.IntermediatePointTable.Count(); }
  std::shared_ptr<clsInterPointData> IntermediatePointData(int pointIndex) const override;
  void CheckRunnerStatus(clsRunnerData&, bool) override {}

  MainDataLink* RunnerOwner() override { return this; }
  bool EnterRunner(const std::shared_ptr<clsRunnerData>& runner) override;

  // The tables of a data folder, in the order the main data loads them.
  void LoadFolder(const QString& folder);
  clsRunnerData* Runner(int startNumber) const;
  // "KEY@line" of every message, in order.
  QStringList ErrorKeys() const;

  MainTables tables;
  Platform::KeyedCollection<std::shared_ptr<clsRunnerData>> runners;
};

// Files without a byte-order mark are read in this code page while it lives.
class ScopedSystemCodePage {
 public:
  explicit ScopedSystemCodePage(const QByteArray& codePage);
  ~ScopedSystemCodePage();

 private:
  QByteArray saved_;
};

// The lines of a fixture table file.
QStringList FixtureLines(const QString& name);

}  // namespace OrvikClient2::Testing
