#include "client/readers/clsEmitRtrData.h"

#include <cmath>
#include <vector>

#include "client/readers/EmitRtrNumberText.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSplit.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

// Fields of a record after its stamp, key, data class and command.
constexpr int kFirstField = 4;
// No time of a session or item lies further from zero; the no-time value -1 is within.
constexpr double kTimeRangeDays = 10.0;
constexpr int32_t kLastMilliSec = 999;

QString Field(const Common::CclsSplit& lineData, int field) {
  // Texts carry their commas as the comma escape token.
  return Common::basCommonFunction::UnescapeComma(lineData.Value(kFirstField + field - 1));
}

[[noreturn]] void RefuseRecorderField(const QString& what, const QString& text) {
  throw Platform::RuntimeError(Platform::ErrorCode::Overflow,
                               QStringLiteral("Radio recorder record: %1 out of range: %2")
                                   .arg(what, text));
}

// A signed time text or plain number of days; 0 when unreadable. After a
// minus sign the time reads as it does without one, hours of 24 and more
// included, so that a negative time out of range is refused like a positive one.
double TimeField(const Common::CclsSplit& lineData, int field) {
  const QString text = Field(lineData, field);
  const bool negative = text.startsWith(QLatin1Char('-'));
  const double magnitude =
      Common::CbasGeneral::TextToTime(negative ? text.mid(1) : text, true, false, 0.0);
  const double time = negative ? -magnitude : magnitude;
  if (!clsEmitRtrData::IsTimeInRange(time)) RefuseRecorderField(QStringLiteral("time"), text);
  return time;
}

int32_t MilliSecField(const Common::CclsSplit& lineData, int field) {
  const QString text = Field(lineData, field);
  const int32_t milliSec = EmitRtrNumberText::Value(text);
  if (milliSec > kLastMilliSec || EmitRtrNumberText::IsNegative(text))
    RefuseRecorderField(QStringLiteral("milliseconds"), text);
  return milliSec;
}

}  // namespace

clsEmitRtrData::clsEmitRtrData(QObject* parent) : QObject(parent) {}

clsEmitRtrData::~clsEmitRtrData() = default;

bool clsEmitRtrData::IsTimeInRange(double time) {
  return std::fabs(time) <= kTimeRangeDays;
}

std::shared_ptr<clsEmitRtrSession> clsEmitRtrData::SessionData(const QString& SessionId) const {
  if (SessionId.isEmpty()) return nullptr;
  const auto* found = sessionDataTable_.Find(SessionId);
  return found ? *found : nullptr;
}

void clsEmitRtrData::Empty() {
  sessionDataTable_.Clear();
  changedFlag_ = true;
}

void clsEmitRtrData::Init() {
  Empty();
}

void clsEmitRtrData::LoadInitData() {
  Empty();
}

void clsEmitRtrData::GotChangesData(const Common::CclsSplit& lineData, bool isInitData) {
  const QString command = lineData.Value(3);
  if (command == QLatin1String("CREATE_SESSION"))
    CreateSession(lineData, isInitData);
  else if (command == QLatin1String("PACKAGE"))
    AddPackage(lineData);
  else if (command == QLatin1String("START_LIST_ITEM"))
    AddTimingItem(lineData, true);
  else if (command == QLatin1String("FINISH_LIST_ITEM"))
    AddTimingItem(lineData, false);
}

void clsEmitRtrData::CreateSession(const Common::CclsSplit& lineData, bool isInitData) {
  auto session = std::make_shared<clsEmitRtrSession>();
  session->setSessionName(Field(lineData, 1));
  session->setSessionType(Field(lineData, 2));
  session->setZeroTime(TimeField(lineData, 3));
  // A second session of the same name leaves the first as it was.
  if (sessionDataTable_.HasKey(session->ObjectId())) return;
  const QString objectId = session->ObjectId();
  sessionDataTable_.Add(std::move(session), objectId);
  changedFlag_ = true;
  if (!isInitData) emit SessionCreated(objectId);
}

void clsEmitRtrData::AddPackage(const Common::CclsSplit& lineData) {
  const std::shared_ptr<clsEmitRtrSession> session = SessionData(Field(lineData, 1));
  if (!session) return;
  auto package = std::make_shared<clsEmitRtrPackage>();
  package->setSerialNumber(EmitRtrNumberText::Value(Field(lineData, 2)));
  package->setRtrString(Field(lineData, 3));
  if (session->AddPackage(std::move(package))) session->setRefreshedFlag(true);
  changedFlag_ = true;
}

void clsEmitRtrData::AddTimingItem(const Common::CclsSplit& lineData, bool toStartList) {
  const std::shared_ptr<clsEmitRtrSession> session = SessionData(Field(lineData, 1));
  if (!session) return;
  auto item = std::make_shared<clsEmitRtrTimingItem>();
  item->ParseDoneFlagCommandString(Field(lineData, 2));
  item->StartNumber = EmitRtrNumberText::Value(Field(lineData, 3));
  item->TimeValue = TimeField(lineData, 4);
  item->MilliSecValue = MilliSecField(lineData, 5);
  if (toStartList)
    session->AddStartListItem(std::move(item));
  else
    session->AddFinishListItem(std::move(item));
  session->setRefreshedFlag(true);
  changedFlag_ = true;
}

void clsEmitRtrData::CheckRefreshEvent(bool isInitData) {
  if (!changedFlag_) return;
  // A handler may flush records that come back at once and add sessions.
  std::vector<std::shared_ptr<clsEmitRtrSession>> refreshed;
  for (const std::shared_ptr<clsEmitRtrSession>& session : sessionDataTable_)
    if (session->RefreshedFlag()) refreshed.push_back(session);
  for (const std::shared_ptr<clsEmitRtrSession>& session : refreshed)
    emit SessionRefreshed(session->ObjectId());
  if (isInitData) emit Initialized();
  emit Refreshed();
}

void clsEmitRtrData::ClearFlag() {
  if (!changedFlag_) return;
  for (const std::shared_ptr<clsEmitRtrSession>& session : sessionDataTable_)
    session->setRefreshedFlag(false);
  changedFlag_ = false;
}

}  // namespace OrvikClient2
