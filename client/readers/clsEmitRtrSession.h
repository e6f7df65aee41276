#pragma once

#include <QString>
#include <memory>

#include "client/base/clsEmitRtrTimingItem.h"
#include "client/readers/clsEmitRtrPackage.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

using EmitRtrPackageTable = Platform::KeyedCollection<std::shared_ptr<clsEmitRtrPackage>>;
using EmitRtrTimingItemTable = Platform::KeyedCollection<std::shared_ptr<clsEmitRtrTimingItem>>;

// One radio session: a named series of packages read from a recorder in one
// of its programs, and the start and finish times taken from them. Packages
// and items are keyed by their serial number in decimal, in replay order;
// the unattended tables hold the same items as the lists, those no runner
// took when they were replayed.
class clsEmitRtrSession {
 public:
  static inline const QString kObjectIdPrefix = QStringLiteral("EMIT_RTR_SESSION_");

  const QString& SessionName() const { return sessionName_; }
  // Sets the name and with it the object id.
  void setSessionName(const QString& value);
  // The recorder program, one of the "PROGRAM_..." keys.
  const QString& SessionType() const { return sessionType_; }
  void setSessionType(const QString& value) { sessionType_ = value; }
  const QString& ObjectId() const { return objectId_; }
  // Added to each package's time to give the time of day of its items.
  double ZeroTime() const { return zeroTime_; }
  void setZeroTime(double value) { zeroTime_ = value; }

  const EmitRtrPackageTable& PackageTable() const { return packageTable_; }
  const EmitRtrTimingItemTable& StartListTable() const { return startListTable_; }
  const EmitRtrTimingItemTable& FinishListTable() const { return finishListTable_; }
  const EmitRtrTimingItemTable& UnattendedStartListTable() const { return unattendedStartListTable_; }
  const EmitRtrTimingItemTable& UnattendedFinishListTable() const {
    return unattendedFinishListTable_;
  }

  // A replay of the current batch added a package or an item.
  bool RefreshedFlag() const { return refreshedFlag_; }
  void setRefreshedFlag(bool value) { refreshedFlag_ = value; }

  // The serial number of the last item of the list; 0 when it is empty.
  int32_t LastStartSerialNumber() const;
  int32_t LastFinishSerialNumber() const;

  // False, changing nothing, when the session holds that serial number already.
  bool AddPackage(std::shared_ptr<clsEmitRtrPackage> package);
  // Numbers the item after the last of its list and adds it, and to the
  // unattended list when no runner took it.
  void AddStartListItem(std::shared_ptr<clsEmitRtrTimingItem> item);
  void AddFinishListItem(std::shared_ptr<clsEmitRtrTimingItem> item);

 private:
  static int32_t LastSerialNumber(const EmitRtrTimingItemTable& table);
  static void AddItem(std::shared_ptr<clsEmitRtrTimingItem> item, EmitRtrTimingItemTable& list,
                      EmitRtrTimingItemTable& unattendedList);

  QString sessionName_;
  QString sessionType_;
  QString objectId_;
  double zeroTime_ = 0.0;
  EmitRtrPackageTable packageTable_;
  EmitRtrTimingItemTable startListTable_;
  EmitRtrTimingItemTable finishListTable_;
  EmitRtrTimingItemTable unattendedStartListTable_;
  EmitRtrTimingItemTable unattendedFinishListTable_;
  bool refreshedFlag_ = false;
};

}  // namespace OrvikClient2
