/*
 * Sends changes to one named data up the link and hands the lines that come back to its readers.
 * AddData and RenewData check and send, but change no local content; that arrives through the
 * bound file data, whose signals are passed on once the lines are cut by the channel's rule.
 * SetFileDataObject supplies the name that checking, sending and cutting depend on, so the file
 * data has to be bound before the first change.
 */
#include "client/network/clsSyncData.h"

#include "client/network/SignalConnections.h"
#include "client/network/SyncChannels.h"
#include "client/network/SyncDataLink.h"
#include "client/network/SyncLineRules.h"
#include "client/network/clsFileData.h"
#include "common/InputRefusal.h"

namespace OrvikClient2 {

clsSyncData::clsSyncData(QObject* parent) : QObject(parent) {}

void clsSyncData::AddData(const QString& value) {
  // Checked before the link state, so a faulty text raises InputRefusal even while offline.
  CheckLines(value);
  if (IsOnline()) link_->SendAddSyncData(dataName_, value);
}

void clsSyncData::RenewData(const QString& value) {
  CheckLines(value);
  if (IsOnline()) link_->SendRenewSyncData(dataName_, value);
}

void clsSyncData::CheckLines(const QString& value) const {
  const SyncLineRules::LineFault fault = SyncLineRules::FirstFault(dataName_, value);
  if (fault.fault != SyncLineRules::Fault::kNone)
    throw Common::InputRefusal(SyncLineRules::FaultMessage(fault));
}

QStringList clsSyncData::InitData() const {
  return fileData_ ? ReaderLines(fileData_->InitData()) : QStringList();
}

// A name without a channel gets its elements back uncut.
QStringList clsSyncData::ReaderLines(const QStringList& elements) const {
  const SyncChannels::Channel* channel = SyncChannels::Find(dataName_);
  return channel != nullptr ? SyncChannels::Lines(*channel, elements) : elements;
}

bool clsSyncData::IsOnline() const {
  return link_ && link_->NetworkStatus() == OrvikNetworkStatus::onsConnect;
}

void clsSyncData::SetNetworkDataObject(SyncDataLink* link) {
  // Without this, a link bound earlier would go on raising this object's signals.
  DisconnectAll(linkConnections_);
  link_ = link;
  if (link == nullptr) return;
  linkConnections_ = {
      connect(link, &SyncDataLink::GotInitData, this, [this] { emit GotInitData(InitData()); }),
      connect(link, &SyncDataLink::Connected, this, &clsSyncData::Online),
      connect(link, &SyncDataLink::Disconnected, this, &clsSyncData::Offline),
      connect(link, &SyncDataLink::SyncDataRefused, this,
              [this](const QString& dataName, const QString& description, bool again) {
                // The signal carries the data name, and refusals of other data are dropped here.
                if (dataName == dataName_) emit Refused(description, again);
              })};
}

void clsSyncData::SetFileDataObject(clsFileData* fileData) {
  DisconnectAll(fileConnections_);
  fileData_ = fileData;
  if (fileData == nullptr) return;
  // Detaching with nullptr returns before this line, so the last name stays while InitData gives
  // no lines.
  dataName_ = fileData->DataName();
  // The file data's own GotInitData is not passed on: the channel reports its
  // initial lines once per connection, when the link says every channel has them.
  fileConnections_ = {
      connect(fileData, &clsFileData::GotAdditionalData, this,
              [this](const QStringList& lines) { emit GotAdditionalData(ReaderLines(lines)); }),
      connect(fileData, &clsFileData::Renewed, this,
              [this](const QStringList& lines) { emit Renewed(ReaderLines(lines)); })};
}

}  // namespace OrvikClient2
