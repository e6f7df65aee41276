/*
 * Gives the MTR windows one interface over two kinds of reader, the shared reading service and a
 * card reader object. Two private classes forward queries and commands to their reader and pass
 * its signals on as their own, so a window connects to the source and never to the reader. The
 * reader is not owned. Once it is destroyed or released, queries give neutral values and commands
 * do nothing.
 */
#include "controls/cardreader/EmitMtrSource.h"

#include <QPointer>

#include "client/readers/clsCardReader.h"
#include "client/readers/clsEmitMtrData.h"
#include "client/readers/clsEmitMtrStatus.h"
#include "client/readers/clsEmitReadingService.h"

namespace OrvikClientCtrl2 {

namespace {

using namespace OrvikClient2;

// The reports of either reader, passed on as the source's.
template <class Reader, class Source>
void RelayMtrReports(Reader* reader, Source* source, auto sessionFinished, auto timestampFinished) {
  // Signals are connected to signals, so a report leaves the source with unchanged arguments. Both
  // reader classes use the same names for these reports except for the two search results, which
  // is why those come in as parameters. A connection ends by itself when either the reader or the
  // source is destroyed.
  QObject::connect(reader, &Reader::GotMtrDataMessage, source, &EmitMtrSource::GotMtrDataMessage);
  QObject::connect(reader, &Reader::GotMtrStatusMessage, source,
                   &EmitMtrSource::GotMtrStatusMessage);
  QObject::connect(reader, &Reader::MtrDataTimeOut, source, &EmitMtrSource::MtrDataTimeOut);
  QObject::connect(reader, sessionFinished, source, &EmitMtrSource::SearchSessionFinished);
  QObject::connect(reader, timestampFinished, source, &EmitMtrSource::SearchTimestampFinished);
  QObject::connect(reader, &Reader::Disconnected, source, &EmitMtrSource::Disconnected);
}

// Stands in front of the shared reading service, whose members have nearly the same names as the
// source's. Every call tests service_ first, since the service can go away between two calls.
class ServiceMtrSource : public EmitMtrSource {
 public:
  explicit ServiceMtrSource(clsEmitReadingService* service) : service_(service) {
    // A null service is allowed and gives a source that behaves as if its reader were gone.
    if (service)
      RelayMtrReports(service, this, &clsEmitReadingService::SearchSessionFinished,
                      &clsEmitReadingService::SearchTimestampFinished);
  }

  bool HasReader() const override { return service_ != nullptr; }
  OrvikCardReadingStatus ConnectionStatus() const override {
    // Without a service the state is disconnected, which keeps the status block of
    // EmitMtrSearchRules::Status hidden.
    return service_ ? service_->ConnectionStatus() : ocrsDisconnect;
  }
  OrvikEmitHardwareType HardwareType() const override {
    // The fallback is a type other than oehtMtr, so a check for an MTR fails too.
    return service_ ? service_->HardwareType() : oehtReadingUnit;
  }
  std::shared_ptr<clsEmitMtrStatus> LatestStatusMessage() const override {
    // Callers must expect a null pointer here and from the session start queries.
    return service_ ? service_->LatestStatusMessage() : nullptr;
  }
  int32_t RecentPackageNumber() const override {
    return service_ ? service_->RecentPackageNumber() : 0;
  }
  double LatestStatusTime() const override { return service_ ? service_->LatestStatusTime() : 0.0; }
  bool MtrDataInitialized() const override { return service_ && service_->MtrDataInitialized(); }
  std::shared_ptr<clsEmitMtrData> CurrentSessionStartData() const override {
    return service_ ? service_->CurrentSessionStartData() : nullptr;
  }
  std::shared_ptr<clsEmitMtrData> PreviousSessionStartData(int Index) const override {
    return service_ ? service_->PreviousSessionStartData(Index) : nullptr;
  }
  int32_t SessionFirstPackage(int32_t SessionNumber) const override {
    // Without a service both package bounds are 0. PackageRange asks HasReader first and so does
    // not show them.
    return service_ ? service_->SessionFirstPackage(SessionNumber) : 0;
  }
  int32_t SessionLastPackage(int32_t SessionNumber) const override {
    return service_ ? service_->SessionLastPackage(SessionNumber) : 0;
  }
  void SearchSession(int32_t SessionNumber) override {
    // A search returns nothing here; results reach the window through the relayed signals. Without
    // a service the call is dropped and no finished signal follows, so a caller that waits for one
    // should ask HasReader beforehand.
    if (service_) service_->SearchSession(SessionNumber);
  }
  void SearchTimestamp(double StartDate, double EndDate) override {
    if (service_) service_->SearchTimestamp(StartDate, EndDate);
  }
  void SearchPackageNumber(int32_t StartNumber, int32_t EndNumber) override {
    if (service_) service_->SearchPackageNumber(StartNumber, EndNumber);
  }
  void CancelSearch() override {
    if (service_) service_->CancelSearch();
  }
  void RequestStatus() override {
    if (service_) service_->RequestStatus();
  }
  void SyncClock() override {
    if (service_) service_->SyncClock();
  }
  void ClearBuffer() override {
    if (service_) service_->ClearBuffer();
  }
  void ReadAsReadCardData(std::shared_ptr<clsEmitMtrData> MtrDataObject) override {
    if (service_) service_->ReadAsReadCardData(std::move(MtrDataObject));
  }
  void Release() override {
    // The connections must be cut while the pointer is still set. Only those from the service to
    // this source go; other listeners of the shared service keep theirs.
    if (service_) disconnect(service_, nullptr, this, nullptr);
    // From here on HasReader is false, and a second Release does nothing.
    service_ = nullptr;
  }

 private:
  // QPointer turns null by itself when the service is destroyed; a plain pointer would dangle. It
  // does not keep the service alive.
  QPointer<clsEmitReadingService> service_;
};

// Stands in front of a card reader object, which also handles other card systems. Its MTR members
// carry Mtr in their names, so the forwarding maps names, for example SyncClock to SyncMtrClock.
class CardReaderMtrSource : public EmitMtrSource {
 public:
  explicit CardReaderMtrSource(clsCardReader* reader) : reader_(reader) {
    // A null reader is accepted, as in ServiceMtrSource.
    if (reader)
      RelayMtrReports(reader, this, &clsCardReader::SearchMtrSessionFinished,
                      &clsCardReader::SearchMtrTimestampFinished);
  }

  bool HasReader() const override { return reader_ != nullptr; }
  // A reader connected through SPORTident has no MTR.
  OrvikCardReadingStatus ConnectionStatus() const override {
    // The reader's own status counts only while its type is oerutEmit. The other queries do not
    // look at the type, so a caller should ask for the connection status before relying on them.
    return reader_ && reader_->CardReaderType() == oerutEmit ? reader_->ConnectionStatus()
                                                             : ocrsDisconnect;
  }
  OrvikEmitHardwareType HardwareType() const override {
    return reader_ ? reader_->EmitHardwareType() : oehtReadingUnit;
  }
  std::shared_ptr<clsEmitMtrStatus> LatestStatusMessage() const override {
    return reader_ ? reader_->MtrLatestStatusMessage() : nullptr;
  }
  int32_t RecentPackageNumber() const override {
    return reader_ ? reader_->MtrRecentPackageNumber() : 0;
  }
  double LatestStatusTime() const override { return reader_ ? reader_->MtrLatestStatusTime() : 0.0; }
  bool MtrDataInitialized() const override { return reader_ && reader_->MtrDataInitialized(); }
  std::shared_ptr<clsEmitMtrData> CurrentSessionStartData() const override {
    return reader_ ? reader_->MtrCurrentSessionStartData() : nullptr;
  }
  std::shared_ptr<clsEmitMtrData> PreviousSessionStartData(int Index) const override {
    return reader_ ? reader_->MtrPreviousSessionStartData(Index) : nullptr;
  }
  int32_t SessionFirstPackage(int32_t SessionNumber) const override {
    return reader_ ? reader_->MtrSessionFirstPackage(SessionNumber) : 0;
  }
  int32_t SessionLastPackage(int32_t SessionNumber) const override {
    return reader_ ? reader_->MtrSessionLastPackage(SessionNumber) : 0;
  }
  void SearchSession(int32_t SessionNumber) override {
    if (reader_) reader_->SearchMtrSession(SessionNumber);
  }
  void SearchTimestamp(double StartDate, double EndDate) override {
    if (reader_) reader_->SearchMtrTimestamp(StartDate, EndDate);
  }
  void SearchPackageNumber(int32_t StartNumber, int32_t EndNumber) override {
    if (reader_) reader_->SearchMtrPackageNumber(StartNumber, EndNumber);
  }
  void CancelSearch() override {
    if (reader_) reader_->CancelMtrSearch();
  }
  void RequestStatus() override {
    if (reader_) reader_->RequestMtrStatus();
  }
  void SyncClock() override {
    if (reader_) reader_->SyncMtrClock();
  }
  void ClearBuffer() override {
    if (reader_) reader_->ClearMtrBuffer();
  }
  void ReadAsReadCardData(std::shared_ptr<clsEmitMtrData> MtrDataObject) override {
    if (reader_) reader_->ReadMtrDataAsCardData(std::move(MtrDataObject));
  }
  void Release() override {
    // As for the service, disconnecting needs the pointer that the next step clears.
    if (reader_) disconnect(reader_, nullptr, this, nullptr);
    reader_ = nullptr;
  }

 private:
  // Not owned, and null once the reader object is destroyed.
  QPointer<clsCardReader> reader_;
};

}  // namespace

// The caller owns the returned source but not the service behind it. Both factories accept
// nullptr.
std::unique_ptr<EmitMtrSource> EmitMtrSource::OfService(clsEmitReadingService* service) {
  return std::make_unique<ServiceMtrSource>(service);
}

std::unique_ptr<EmitMtrSource> EmitMtrSource::OfCardReader(clsCardReader* reader) {
  return std::make_unique<CardReaderMtrSource>(reader);
}

}  // namespace OrvikClientCtrl2
