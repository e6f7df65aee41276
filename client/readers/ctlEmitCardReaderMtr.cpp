// The MTR road of the Emit reader control: status, package download and the
// searches over the MTR's buffer.

#include <algorithm>

#include "client/readers/ctlEmitCardReader.h"
#include "common/EventHandlerGuard.h"
#include "platform/Clock.h"
#include "platform/DateSerial.h"
#include "platform/Prompt.h"

namespace OrvikClient2 {

namespace {

QByteArray Command(const char* letters) { return QByteArray(letters); }

}  // namespace

bool ctlEmitCardReader::IsMtrConnected() const {
  return status_ == ocrsConnect && hardwareType_ == oehtMtr;
}

bool ctlEmitCardReader::QueuesBusy() const { return !initQueue_.empty() || !searchQueue_.empty(); }

bool ctlEmitCardReader::RefuseWhenBusy(const char* command) {
  if (!QueuesBusy()) return false;
  Platform::Prompt::Message message;
  message.text = QString::fromLatin1(command) + QStringLiteral(" Failed");
  Platform::Prompt::Current().ShowMessage(message);
  return true;
}

std::shared_ptr<clsEmitMtrData> ctlEmitCardReader::PreviousSessionStartData(int Index) const {
  if (Index < 1 || Index > kSessionCount) return nullptr;
  return sessionStart_[Index];
}

int32_t ctlEmitCardReader::SessionFirstPackage(int SessionNumber) const {
  if (!IsMtrConnected() || !latestStatus_ || SessionNumber < 0 || SessionNumber > kSessionCount)
    return 0;
  return SessionNumber == 0 ? latestStatus_->CurrentSessionStartNumber()
                            : latestStatus_->PreviousSessionStartNumber(SessionNumber);
}

int32_t ctlEmitCardReader::SessionLastPackage(int SessionNumber) const {
  if (!IsMtrConnected() || !latestStatus_ || SessionNumber < 0 || SessionNumber > kSessionCount)
    return 0;
  if (SessionNumber == 0) return recentPackageNumber_;
  if (SessionNumber == 1) return latestStatus_->CurrentSessionStartNumber() - 1;
  return latestStatus_->PreviousSessionStartNumber(SessionNumber - 1) - 1;
}

void ctlEmitCardReader::SyncClock() {
  if (!IsMtrConnected() || RefuseWhenBusy("SyncClock")) return;
  const Platform::DateSerial::DateParts now =
      Platform::DateSerial::Split(Platform::Clock::Current().Now());
  QByteArray command = Command("/SC");
  for (const int part : {now.year % 100, now.month, now.day, now.hour, now.minute, now.second})
    command.append(static_cast<char>(part));
  Send(command);
}

void ctlEmitCardReader::RequestStatus() {
  if (status_ == ocrsDisconnect || hardwareType_ != oehtMtr || RefuseWhenBusy("RequestStatus"))
    return;
  Send(Command("/ST"));
}

void ctlEmitCardReader::ClearBuffer() {
  if (!IsMtrConnected() || RefuseWhenBusy("ClearBuffer")) return;
  Send(Command("/CL"));
}

void ctlEmitCardReader::OnStatusTimeout() {
  statusTimeout_.stop();
  if (status_ == ocrsConnecting) FailConnect();
}

void ctlEmitCardReader::OnStatusMessage(const QByteArray& message) {
  if (status_ == ocrsConnecting) {
    statusTimeout_.stop();
    status_ = ocrsConnect;
    buttonEnabled_ = true;
    RefreshCaption();
    polling_.start();
    ResetDeviceState();
    CancelSearch();
    emit Connected();
  }
  auto status = std::make_shared<clsEmitMtrStatus>();
  status->setMessageData(message);
  const bool known = latestStatus_ != nullptr;
  const double now = Platform::Clock::Current().Now();
  latestStatus_ = status;
  latestStatusTime_ = now;
  latestClockDifference_ = status->CurrentTime() - latestStatusTime_;
  recentPackageNumber_ = status->RecentPackageNumber();
  if (!known) {
    firstClockDifference_ = status->CurrentTime() - now;
    QueueInitRequest(status->RecentPackageNumber());
  }
  if (!sessionStart_[0] || sessionStart_[0]->PackageNumber() != status->CurrentSessionStartNumber())
    QueueInitRequest(status->CurrentSessionStartNumber());
  for (int i = 1; i <= kSessionCount; ++i) {
    const int32_t start = status->PreviousSessionStartNumber(i);
    if (sessionStart_[i] && sessionStart_[i]->PackageNumber() == start) continue;
    sessionStart_[i].reset();
    QueueInitRequest(start);
  }
  SendNextRequest();
  emit GotMtrStatusMessage(status);
}

int32_t ctlEmitCardReader::OldestPackage() const {
  return latestStatus_ ? latestStatus_->OldestPackageNumber() : 1;
}

void ctlEmitCardReader::QueueInitRequest(int32_t number) {
  if (number <= 0 || (latestStatus_ && number < latestStatus_->OldestPackageNumber())) return;
  initQueue_.push_back(number);
}

bool ctlEmitCardReader::QueueSearchRequest(int32_t number) {
  if (number < std::max(OldestPackage(), 1)) return false;
  searchQueue_.push_back(number);
  return true;
}

bool ctlEmitCardReader::ReplaceSearchQueue(int32_t first, int32_t last) {
  searchQueue_.clear();
  bool queued = false;
  for (int64_t number = first; number <= last && searchQueue_.size() < static_cast<size_t>(kMaxQueuedPackages); ++number)
    queued = QueueSearchRequest(static_cast<int32_t>(number)) || queued;
  return queued;
}

void ctlEmitCardReader::SendNextRequest() {
  std::deque<int32_t>* queue = !initQueue_.empty() ? &initQueue_ : &searchQueue_;
  if (queue->empty()) {
    mtrDataInitialized_ = true;
    return;
  }
  const int32_t number = queue->front();
  queue->pop_front();
  RequestPackage(number);
}

void ctlEmitCardReader::RequestPackage(int32_t number) {
  if (number <= 0 || !IsMtrConnected()) return;
  outstandingRequest_ = number;
  packageTimeout_.start();
  QByteArray command = Command("/GB");
  for (int i = 0; i < 4; ++i) command.append(static_cast<char>((number >> (8 * i)) & 0xFF));
  Send(command);
}

void ctlEmitCardReader::OnPackageTimeout() {
  Common::RunEventHandler(QStringLiteral("ctlEmitCardReader.timTimeout"), [this] {
    const int32_t number = outstandingRequest_;
    outstandingRequest_ = 0;
    packageTimeout_.stop();
    emit MtrDataTimeOut(number);
    if (QueuesBusy())
      SendNextRequest();
    else
      CancelSearch();
  });
}

void ctlEmitCardReader::OnDataMessage(const QByteArray& message) {
  auto p = std::make_shared<clsEmitMtrData>();
  p->setMessageData(message);
  outstandingRequest_ = 0;
  packageTimeout_.stop();
  const int32_t number = p->PackageNumber();
  bool realTime = p->IsRealTime();
  if (recentPackageNumber_ != 0 && number <= recentPackageNumber_)
    realTime = false;
  else if (number > recentPackageNumber_ && lastRealTimePackage_ != 0 &&
           number == lastRealTimePackage_ + 1)
    realTime = true;
  p->setIsRealTime(realTime);
  if (realTime) lastRealTimePackage_ = number;
  if (!newest_ || recentPackageNumber_ == 0 || number > newest_->PackageNumber()) {
    newest_ = p;
    recentPackageNumber_ = number;
  }
  if (!realTime && latestStatus_) {
    if (number == latestStatus_->CurrentSessionStartNumber()) {
      sessionStart_[0] = p;
    } else {
      for (int i = 1; i <= kSessionCount; ++i)
        if (latestStatus_->PreviousSessionStartNumber(i) == number) sessionStart_[i] = p;
    }
  }
  emit GotMtrDataMessage(p);
  if (anchors_.isEmpty() || p->TimeStampTime() < anchors_.last()->TimeStampTime()) anchors_.append(p);
  bool sent = false;
  if (realTime) {
    ReadAsReadCardData(p, Platform::Clock::Current().Now());
  } else {
    sent = PackageSearchStep(p);
    if (!sent) sent = TimestampSearchStep(p);
  }
  if (!sent) SendNextRequest();
}

// Searches ----------------------------------------------------------------------

// A search that ends reports once, with what it found, through CancelSearch.
void ctlEmitCardReader::CancelSearch() {
  searchQueue_.clear();
  if (packageSearch_.active) {
    const EmitMtrDataList result = packageSearch_.result;
    packageSearch_ = PackageSearch();
    emit SearchSessionFinished(result);
  }
  if (stampSearch_.active) {
    const EmitMtrDataList result = stampSearch_.result;
    stampSearch_ = TimestampSearch();
    emit SearchTimestampFinished(result);
  }
}

void ctlEmitCardReader::SearchSession(int SessionNumber) {
  SearchNumber(SessionFirstPackage(SessionNumber), SessionLastPackage(SessionNumber));
}

void ctlEmitCardReader::SearchNumber(int32_t FirstNumber, int32_t LastNumber) {
  CancelSearch();
  packageSearch_.active = true;
  packageSearch_.first = FirstNumber;
  packageSearch_.last = LastNumber;
  if (IsMtrConnected() && latestStatus_ && initQueue_.empty() && LastNumber >= FirstNumber &&
      FirstNumber > 0 && ReplaceSearchQueue(FirstNumber, LastNumber)) {
    SendNextRequest();
    return;
  }
  CancelSearch();
}

bool ctlEmitCardReader::PackageSearchStep(const std::shared_ptr<clsEmitMtrData>& p) {
  if (!packageSearch_.active) return false;
  const int32_t number = p->PackageNumber();
  if (number >= packageSearch_.first && number <= packageSearch_.last) packageSearch_.result.append(p);
  if (number == packageSearch_.last) CancelSearch();
  return false;
}

void ctlEmitCardReader::SearchTimestamp(double StartDate, double EndDate) {
  CancelSearch();
  stampSearch_.active = true;
  stampSearch_.start = StartDate;
  stampSearch_.end = EndDate;
  if (!IsMtrConnected() || !latestStatus_ || !initQueue_.empty()) {
    CancelSearch();
    return;
  }
  stampSearch_.upper = newest_;
  for (const auto& anchor : anchors_) {
    if (anchor->TimeStampTime() >= StartDate) {
      stampSearch_.upper = anchor;
    } else {
      stampSearch_.lower = anchor;
      break;
    }
  }
  if (!stampSearch_.upper || !QueueSearchRequest(stampSearch_.upper->PackageNumber())) {
    CancelSearch();
    return;
  }
  SendNextRequest();
}

// Bisects between a package stamped before the start and one stamped at or
// after it, then collects packages in order up to the end date. True when
// it already asked for the next package.
bool ctlEmitCardReader::TimestampSearchStep(const std::shared_ptr<clsEmitMtrData>& p) {
  TimestampSearch& s = stampSearch_;
  if (!s.active || !s.upper) return false;
  const int32_t number = p->PackageNumber();
  const bool beforeStart = p->TimeStampTime() < s.start;
  auto meet = [&s] { return s.lower && s.upper->PackageNumber() == s.lower->PackageNumber() + 1; };

  if (!s.lower) {
    if (!beforeStart) {
      if (number < s.upper->PackageNumber()) s.upper = p;
      if (!QueueSearchRequest(s.upper->PackageNumber() - 32)) {
        if (s.upper->PackageNumber() == OldestPackage()) {
          s.lower = std::make_shared<clsEmitMtrData>();
          ReplaceSearchQueue(OldestPackage(), recentPackageNumber_);
        } else {
          QueueSearchRequest(OldestPackage());
        }
      }
      return false;
    }
    s.lower = p;
    if (meet()) {
      if (!ReplaceSearchQueue(s.upper->PackageNumber(), recentPackageNumber_)) CancelSearch();
      return false;
    }
    const int32_t half = std::max(1, (s.upper->PackageNumber() - number) / 2);
    QueueSearchRequest(s.upper->PackageNumber() - half);
    return false;
  }

  if (s.lower->PackageNumber() != 0 && !meet()) {
    bool moved = false;
    if (number > s.lower->PackageNumber() && number < s.upper->PackageNumber()) {
      (beforeStart ? s.lower : s.upper) = p;
      moved = true;
    }
    if (meet()) {
      if (ReplaceSearchQueue(s.upper->PackageNumber(), recentPackageNumber_)) {
        SendNextRequest();
        return true;
      }
      CancelSearch();
      return false;
    }
    const int32_t half = std::max(1, (number - s.lower->PackageNumber()) / 2);
    if (s.upper->PackageNumber() - half != number || moved) {
      QueueSearchRequest(s.upper->PackageNumber() - half);
      SendNextRequest();
      return true;
    }
    CancelSearch();
    return false;
  }

  if (p->TimeStampTime() <= s.end) {
    s.result.append(p);
    if (number == recentPackageNumber_) CancelSearch();
    SendNextRequest();
    return true;
  }
  CancelSearch();
  return false;
}

}  // namespace OrvikClient2
