/*
 * Keeps warnings in two keyed tables that share the same items: one with all of them and one with
 * those the event settings let through. New warnings and confirmation records only set
 * refreshPending_; CheckRefreshEvent then turns a whole batch of changes into one Refreshed. The
 * mark stays set until ClearFlag. A change of the event's settings refilters the shown table and
 * signals at once, without the mark.
 */
#include "client/services/clsWarningData.h"

#include "client/data/clsEventData.h"
#include "common/CclsSplit.h"
#include "common/basCommonFunctionTextForms.h"

namespace OrvikClient2 {

namespace {

std::shared_ptr<clsWarningItem> Find(const clsWarningData::WarningItemTable& table,
                                     const QString& objectId) {
  const std::shared_ptr<clsWarningItem>* found = table.Find(objectId);
  return found ? *found : nullptr;
}

// Positions run from 1 to Count(): with three warnings, 0 and 4 both give nullptr.
std::shared_ptr<clsWarningItem> At(const clsWarningData::WarningItemTable& table, int position) {
  if (position < 1 || position > table.Count()) return nullptr;
  return table.Item(position);
}

}  // namespace

clsWarningData::clsWarningData(QObject* parent) : QObject(parent) {}

clsWarningData::~clsWarningData() = default;

std::shared_ptr<clsWarningItem> clsWarningData::WarningItem(const QString& objectId) const {
  return Find(warningTable_, objectId);
}

std::shared_ptr<clsWarningItem> clsWarningData::WarningItem(int position) const {
  return At(warningTable_, position);
}

std::shared_ptr<clsWarningItem> clsWarningData::WarningItemFromAllWarningTable(
    const QString& objectId) const {
  return Find(allWarningTable_, objectId);
}

std::shared_ptr<clsWarningItem> clsWarningData::WarningItemFromAllWarningTable(int position) const {
  return At(allWarningTable_, position);
}

// The earlier connection is cut first so that a replaced event object no longer triggers a
// refilter. The shown table is left as it is until the new object raises Refreshed.
void clsWarningData::SetEventDataObject(clsEventData* eventData) {
  disconnect(eventConnection_);
  mEventData = eventData;
  if (eventData)
    eventConnection_ =
        connect(eventData, &clsEventData::Refreshed, this, &clsWarningData::OnEventRefreshed);
}

bool clsWarningData::HasWarningItem(const QString& objectId) const {
  return warningTable_.HasKey(objectId);
}

void clsWarningData::AddWarningItem(const WarningItemValues& values) {
  auto item = std::make_shared<clsWarningItem>(values);
  const QString objectId = item->ObjectId();
  // An identity already taken keeps its first warning and its confirmation.
  if (objectId.isEmpty() || allWarningTable_.HasKey(objectId)) return;
  allWarningTable_.Add(item, objectId);
  // A hidden warning changes nothing on view, so it needs neither a recount nor a refresh.
  if (!IsShown(*item)) return;
  warningTable_.Add(item, objectId);
  CountNotConfirmed();
  refreshPending_ = true;
}

void clsWarningData::GotChangesData(const Common::CclsSplit& lineData, bool /*isInitData*/) {
  const QString command = lineData.Value(3);
  const bool confirmed = command == QLatin1String("CONFIRMED");
  if (!confirmed && command != QLatin1String("NOT_CONFIRMED")) return;
  // The lookup covers hidden warnings too, so a confirmation that arrives while one is hidden
  // still holds when it is shown later. A record for an unknown identity is ignored.
  const std::shared_ptr<clsWarningItem> item =
      WarningItemFromAllWarningTable(Common::basCommonFunction::UnescapeComma(lineData.Value(4)));
  if (!item) return;
  item->ConfirmedFlag = confirmed;
  CountNotConfirmed();
  refreshPending_ = true;
}

void clsWarningData::CheckRefreshEvent(bool isInitData) {
  if (!refreshPending_) return;
  if (isInitData) emit Initialized();
  emit Refreshed();
}

void clsWarningData::ClearData() {
  allWarningTable_.Clear();
  warningTable_.Clear();
  notConfirmedCount_ = 0;
  // Emptying counts as a change, so views are told even if no warning follows.
  refreshPending_ = true;
}

bool clsWarningData::IsShown(const clsWarningItem& item) const {
  // Without an event object nothing is hidden.
  const bool ignoreRankFixAlerts = mEventData && mEventData->IgnoreRankFixAlertIncorrectFlag();
  return !(item.WarningType == owtRankFixIncorrect && ignoreRankFixAlerts);
}

// Counted afresh each time, so a repeated CONFIRMED record cannot lower the count twice. Three
// shown warnings with one confirmed give 2; hidden ones do not count.
void clsWarningData::CountNotConfirmed() {
  int32_t count = 0;
  for (int position = 1; position <= warningTable_.Count(); ++position)
    if (!warningTable_.Item(position)->ConfirmedFlag) ++count;
  notConfirmedCount_ = count;
}

void clsWarningData::OnEventRefreshed() {
  // The event may have switched the rank-fix alerts on or off.
  warningTable_.Clear();
  // Walking the full table in its order keeps the shown one in order of arrival, and sharing the
  // items keeps their confirmations.
  for (int position = 1; position <= allWarningTable_.Count(); ++position) {
    const std::shared_ptr<clsWarningItem>& item = allWarningTable_.Item(position);
    if (IsShown(*item)) warningTable_.Add(item, allWarningTable_.KeyAt(position));
  }
  CountNotConfirmed();
  emit Refreshed();
}

}  // namespace OrvikClient2
