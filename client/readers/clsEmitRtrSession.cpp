/*
 * Fills one radio session in order and keeps its serial numbers free of gaps. A package brings its
 * own number and is refused unless it is the next one, while a timing item gets its number here
 * from the last item of its list. Start and finish items share AddItem and differ in the tables
 * passed to it.
 */
#include "client/readers/clsEmitRtrSession.h"

namespace OrvikClient2 {

void clsEmitRtrSession::setSessionName(const QString& value) {
  sessionName_ = value;
  objectId_ = kObjectIdPrefix + value;
}

int32_t clsEmitRtrSession::LastSerialNumber(const EmitRtrTimingItemTable& table) {
  // Positions count from 1, so Item(Count()) is the last item.
  return table.IsEmpty() ? 0 : table.Item(table.Count())->SerialNumber;
}

int32_t clsEmitRtrSession::LastStartSerialNumber() const {
  return LastSerialNumber(startListTable_);
}

int32_t clsEmitRtrSession::LastFinishSerialNumber() const {
  return LastSerialNumber(finishListTable_);
}

bool clsEmitRtrSession::AddPackage(std::shared_ptr<clsEmitRtrPackage> package) {
  // Packages are kept in the recorder's order: the reader tells whether a
  // package was kept by its place, so a gap would make the session unreadable.
  if (package->SerialNumber() != packageTable_.Count() + 1) return false;
  const QString key = QString::number(package->SerialNumber());
  if (packageTable_.HasKey(key)) return false;
  packageTable_.Add(std::move(package), key);
  return true;
}

void clsEmitRtrSession::AddItem(std::shared_ptr<clsEmitRtrTimingItem> item,
                                EmitRtrTimingItemTable& list,
                                EmitRtrTimingItemTable& unattendedList) {
  item->SerialNumber = LastSerialNumber(list) + 1;
  const QString key = QString::number(item->SerialNumber);
  // The unattended table reuses the number from the full list: if only item 3 is unattended, it
  // sits there first, under key "3".
  if (item->DoneFlag == oetUnattended) unattendedList.Add(item, key);
  list.Add(std::move(item), key);
}

void clsEmitRtrSession::AddStartListItem(std::shared_ptr<clsEmitRtrTimingItem> item) {
  AddItem(std::move(item), startListTable_, unattendedStartListTable_);
}

void clsEmitRtrSession::AddFinishListItem(std::shared_ptr<clsEmitRtrTimingItem> item) {
  AddItem(std::move(item), finishListTable_, unattendedFinishListTable_);
}

}  // namespace OrvikClient2
