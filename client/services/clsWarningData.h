#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

#include "client/base/ChangesReceiver.h"
#include "client/data/WarningDataLink.h"
#include "client/entities/DataSystemLinks.h"
#include "client/services/clsWarningItem.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsEventData;

// The warnings the data objects raise while they replay records and
// recompute results, and the operators' confirmations of them, which travel
// as records of data class "WARNING" ("CONFIRMED" and "NOT_CONFIRMED" with
// the warning's identity). Every warning is kept; the shown table leaves out
// the rank-fix alerts while the event ignores them. An identity raised again
// keeps the first warning and its confirmation.
class clsWarningData : public QObject,
                       public DataObjectLink,
                       public ChangesReceiver,
                       public WarningDataLink {
  Q_OBJECT

 public:
  using WarningItemTable = Platform::KeyedCollection<std::shared_ptr<clsWarningItem>>;

  explicit clsWarningData(QObject* parent = nullptr);
  ~clsWarningData() override;

  // The shown warnings, keyed by identity without regard to case, in order of arrival.
  const WarningItemTable& WarningTable() const { return warningTable_; }
  // By identity or by 1-based position; nullptr when there is none.
  std::shared_ptr<clsWarningItem> WarningItem(const QString& objectId) const;
  std::shared_ptr<clsWarningItem> WarningItem(int position) const;
  // The same over every warning, the hidden ones included.
  std::shared_ptr<clsWarningItem> WarningItemFromAllWarningTable(const QString& objectId) const;
  std::shared_ptr<clsWarningItem> WarningItemFromAllWarningTable(int position) const;
  int32_t NotConfirmedCount() const { return notConfirmedCount_; }
  int32_t WarningItemCount() const { return warningTable_.Count(); }

  // For the data system: the event settings that hide rank-fix alerts, set once before Init.
  void SetEventDataObject(clsEventData* eventData);
  void Init() { ClearData(); }

  // WarningDataLink: whether the shown table holds the identity, and adding a warning.
  bool HasWarningItem(const QString& objectId) const override;
  void AddWarningItem(const WarningItemValues& values) override;

  // DataObjectLink.
  void LoadInitData() override { ClearData(); }
  ChangesReceiver* ChangesReceiverObject() override { return this; }

  // ChangesReceiver.
  void GotChangesData(const Common::CclsSplit& lineData, bool isInitData) override;
  void CheckRefreshEvent(bool isInitData) override;
  void ClearFlag() override { refreshPending_ = false; }

 signals:
  void Refreshed();
  void Initialized();

 private:
  void ClearData();
  bool IsShown(const clsWarningItem& item) const;
  void CountNotConfirmed();
  void OnEventRefreshed();

  QPointer<clsEventData> mEventData;
  QMetaObject::Connection eventConnection_;
  WarningItemTable allWarningTable_;
  WarningItemTable warningTable_;
  int32_t notConfirmedCount_ = 0;
  bool refreshPending_ = false;
};

}  // namespace OrvikClient2
