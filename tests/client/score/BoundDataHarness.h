#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "MainDataTestSupport.h"
#include "client/data/MainChangesReplay.h"

namespace OrvikClient2 {
class ChangesReceiver;
class DataObjectLink;
}  // namespace OrvikClient2

namespace OrvikClient2::Testing {

// A main data and one more data object bound to it as the data system binds
// them, fed with change records made of record bodies (data class, command
// and fields, joined by commas). The score and team harnesses build on it.
class BoundDataHarness {
 public:
  // The initial data as the data system runs it: main tables, the object's
  // tables, the initial replay of the record bodies, then the refresh with
  // the initial flag and its end.
  void Load(const QStringList& initialRecords = {});
  // How many times the last batch raised Refreshed.
  int refreshes = 0;

  MainDataHarness main;

 protected:
  // With `mainRecords` the records of data class "MAIN" go to the main data;
  // all others go to the object.
  explicit BoundDataHarness(bool mainRecords);
  ~BoundDataHarness() = default;

  // The object the harness loads and feeds, once it is set up.
  template <typename Data>
  void Attach(Data& data) {
    data_ = &data;
    receiver_ = &data;
  }
  // A runner changed as the replay changes one: snapshotted, edited, checked
  // again, and the refresh marked pending.
  void EditRunner(clsRunnerData& runner, const std::function<void(clsRunnerData&)>& edit);
  // The rest of a later batch: the record bodies, then the refresh and its
  // end. The data events of `data`, each told by `describe`, read while it
  // raises Refreshed.
  template <typename Data, typename Describe>
  QStringList FinishBatch(const QStringList& recordBodies, Data& data, Describe describe) {
    Apply(recordBodies, false);
    QStringList seen;
    refreshes = 0;
    const auto connection = QObject::connect(&data, &Data::Refreshed, [&] {
      ++refreshes;
      for (const auto& item : data.DataEventList()) seen << describe(*item);
    });
    CheckRefreshEvents(false);
    QObject::disconnect(connection);
    ClearFlags();
    return seen;
  }

 private:
  void Apply(const QStringList& recordBodies, bool initFlag);
  void CheckRefreshEvents(bool initFlag);
  void ClearFlags();

  const bool mainRecords_;
  MainChangesReplay mainReplay_;
  DataObjectLink* data_ = nullptr;
  ChangesReceiver* receiver_ = nullptr;
  int key_ = 0;
};

}  // namespace OrvikClient2::Testing
