#include "client/services/clsConditionData.h"

#include <exception>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/services/OrvikSystemCheckTypes.h"
#include "common/CclsSplit.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionTextForms.h"

namespace OrvikClient2 {

clsConditionData::clsConditionData(QObject* parent)
    : QObject(parent), netTimeCheck_([this] { RecordClockGap(); }) {}

clsConditionData::~clsConditionData() = default;

bool clsConditionData::IsFunctionCheckTarget(int FunctionIndex) const {
  return !excludedFunctions_.HasKey(QString::number(FunctionIndex));
}

QString clsConditionData::CheckSetting(const QString& SettingName) const {
  const QString* value = settings_.Find(SettingName);
  return value ? *value : QString();
}

void clsConditionData::SetNetworkSystemObject(clsNetworkSystem* networkSystem) {
  netTimeCheck_.SetNetworkObjects(networkSystem ? networkSystem->NetworkDataObject() : nullptr,
                                  networkSystem ? networkSystem->NetworkTreeDataObject() : nullptr);
}

void clsConditionData::SetDataSystemObject(clsDataSystem* dataSystem) {
  dataSystem_ = dataSystem;
}

void clsConditionData::GotChangesData(const Common::CclsSplit& lineData, bool /*isInitData*/) {
  if (Apply(lineData)) refreshPending_ = true;
}

bool clsConditionData::Apply(const Common::CclsSplit& lineData) {
  const QString command = lineData.Value(3);
  const QString field4 = lineData.Value(4);
  const QString field5 = lineData.Value(5);
  if (command == QLatin1String("CHANGE_TARGET")) {
    bool isNumber = false;
    const int index = field4.toInt(&isNumber);
    // Only the checked functions have a switch; anything else would only grow the list.
    if (!isNumber || index < 0 || index >= kCheckingFunctionCount) return false;
    const QString key = QString::number(index);
    const bool switchedOff = field5.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0;
    if (switchedOff && !excludedFunctions_.HasKey(key)) excludedFunctions_.Add(key, key);
    if (!switchedOff && excludedFunctions_.HasKey(key)) excludedFunctions_.Remove(key);
  } else if (command == QLatin1String("CHANGE_SETTING")) {
    const QString name = Common::basCommonFunction::UnescapeComma(field4);
    if (name.isEmpty()) return false;
    if (settings_.HasKey(name)) settings_.Remove(name);
    settings_.Add(Common::basCommonFunction::UnescapeComma(field5), name);
  } else if (command == QLatin1String("PRINT_RESULT")) {
    printResultHistory_.append(field4 + u',' + field5);
  } else if (command == QLatin1String("SYNC_TIME")) {
    netTimeSyncHistory_.append(QStringLiteral("SYNC,") + field4 + u',' + field5);
  } else if (command == QLatin1String("NET_TIME_DIFF")) {
    netTimeSyncHistory_.append(QStringLiteral("DIFF,") + field4 + u',' + field5);
  } else {
    return false;
  }
  return true;
}

void clsConditionData::CheckRefreshEvent(bool isInitData) {
  if (!refreshPending_) return;
  if (isInitData) emit Initialized();
  emit Refreshed();
}

void clsConditionData::ClearData() {
  netTimeSyncHistory_.clear();
  printResultHistory_.clear();
  excludedFunctions_.Clear();
  settings_.Clear();
  refreshPending_ = true;
}

void clsConditionData::RecordClockGap() {
  clsChangesData* journal = dataSystem_ ? dataSystem_->ChangesDataObject() : nullptr;
  if (!journal) return;
  // Runs inside a request's answer: a failure only ends this clock check.
  try {
    journal->AddNetTimeDiffHistory();
    journal->FlashStock();
  } catch (const std::exception& failure) {
    Common::basCommonFunction::WriteDebugLog(
        QStringLiteral("clsConditionData clock gap not recorded: ") +
        QString::fromUtf8(failure.what()));
  }
}

}  // namespace OrvikClient2
