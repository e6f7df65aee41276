// The parts of the main data that keep derived state in line with the
// records and settings: the start-time check after each initial load, the
// adoption of renewed event settings and of the name display defaults.

#include "client/data/RelayStartLink.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/PersonalDataLink.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClient2 {

namespace {

using Common::basCommonFunction::GetResourceText;

}  // namespace

void clsMainData::CheckStartTime() {
  // The list must be empty on entry: lines already in it, or the ignore flag, end the check here,
  // so the test at the end sees nothing but lines added by this pass.
  if (!initDataErrors_.isEmpty() || ignoreInitDataError_) return;
  NameTable reportedCourses;
  for (const auto& runner : *runners_) {
    if (runner->OpenEntryFlag()) continue;
    const clsCourseData* course = runner->CourseData();
    const bool inRelayTeam =
        relayStart_ ? relayStart_->InRelayTeam(*runner) : runner->RelayTeamData() != nullptr;
    if (!inRelayTeam || !course) continue;
    // Within a team a start time is demanded of order 1 alone: a runner of order 2 without one
    // gives no line, and neither does one on a lift-up course.
    if (runner->StartListStartTime() == kNoTime && !course->IsLiftUpStart() &&
        runner->RelayOrder() == 1) {
      initDataErrors_ << GetResourceText("RES_NONE_START_TIME_ERROR") + QLatin1Char(' ') +
                             runner->StartNumberToString(QStringLiteral("(000)")) +
                             QLatin1Char(' ') + runner->RunnerName();
    }
    if (relayStart_ && course->IsLiftUpStart() && !reportedCourses.HasKey(runner->CourseName())) {
      const std::optional<double> classStart = relayStart_->RelayClassStartTime(*runner);
      // Order 2 or higher is reported whatever its start time, while order 1 is reported when its
      // time equals the class start exactly; the course then enters reportedCourses and gives no
      // second line.
      if (classStart && (runner->StartTime() == *classStart || runner->RelayOrder() >= 2)) {
        initDataErrors_ << GetResourceText("RES_RELAY_LIFTUPSTART_ERROR") + QLatin1Char(' ') +
                               course->CourseName();
        reportedCourses.Add(runner->CourseName(), runner->CourseName());
      }
    }
  }
  if (!initDataErrors_.isEmpty()) ShowErrorWindow();
}

// Compares the held settings group by group with the renewed ones, copies the groups that differ
// and notes the work they call for in flags. The work itself runs after the last copy, once per
// kind, so it meets a fully updated settings_ even if several groups changed.
void clsMainData::OnEventRenewStarted() {
  const SettingsCopy renewed = CurrentEventSettings();
  bool recheckRunners = false;
  bool rerankLists = false;
  // The result text each runner keeps for the search is written with these.
  const bool resultTextChanged = settings_.FormatDisqFlag != renewed.FormatDisqFlag ||
                                 settings_.FormatDisqExpression != renewed.FormatDisqExpression ||
                                 settings_.RoundedUpFlag != renewed.RoundedUpFlag ||
                                 settings_.MilliSecOrder != renewed.MilliSecOrder;
  // The blocks from here on overwrite settings_, so resultTextChanged has to be taken above them;
  // afterwards both sides would be equal and the stored texts would be kept.
  if (settings_.FormatDisqFlag != renewed.FormatDisqFlag) {
    settings_.FormatDisqFlag = renewed.FormatDisqFlag;
    refreshPending_ = true;
  }
  if (settings_.FormatDisqExpression != renewed.FormatDisqExpression) {
    settings_.FormatDisqExpression = renewed.FormatDisqExpression;
    refreshPending_ = true;
  }
  if (settings_.IgnoreLatePossibilityFlag != renewed.IgnoreLatePossibilityFlag ||
      settings_.LateStartAlert != renewed.LateStartAlert ||
      settings_.EarlyStartAlert != renewed.EarlyStartAlert) {
    settings_.IgnoreLatePossibilityFlag = renewed.IgnoreLatePossibilityFlag;
    settings_.LateStartAlert = renewed.LateStartAlert;
    settings_.EarlyStartAlert = renewed.EarlyStartAlert;
    refreshPending_ = recheckRunners = true;
  }
  // This flag touches all three kinds of work: stored texts, the status check and the ranking. A
  // change of MilliSecOrder alone, by contrast, drops the texts and ranks again but checks no
  // runner.
  if (settings_.RoundedUpFlag != renewed.RoundedUpFlag) {
    settings_.RoundedUpFlag = renewed.RoundedUpFlag;
    refreshPending_ = recheckRunners = rerankLists = true;
  }
  if (settings_.RankTimeOverLower != renewed.RankTimeOverLower ||
      settings_.UseMsecForRank != renewed.UseMsecForRank ||
      settings_.MilliSecOrder != renewed.MilliSecOrder ||
      settings_.CheckGrossTimeOverFlag != renewed.CheckGrossTimeOverFlag) {
    settings_.RankTimeOverLower = renewed.RankTimeOverLower;
    settings_.UseMsecForRank = renewed.UseMsecForRank;
    settings_.MilliSecOrder = renewed.MilliSecOrder;
    settings_.CheckGrossTimeOverFlag = renewed.CheckGrossTimeOverFlag;
    refreshPending_ = rerankLists = true;
  }

  if (resultTextChanged)
    for (const auto& runner : *runners_) runner->ForgetSearchTexts();
  if (recheckRunners) {
    // The status check may re-file runners; walk a copy of the table.
    const RunnerTable runners = *runners_;
    for (const auto& runner : runners) {
      AddRunnerToCheckTable(*runner);
      runner->CheckStatus(false);
    }
  }
  if (rerankLists) {
    // ApplyRanking gets nothing but the list, so the new ranking values are put into tables_
    // before the first call.
    tables_->Ranking = {settings_.MilliSecOrder, settings_.RoundedUpFlag, settings_.UseMsecForRank,
                        settings_.RankTimeOverLower};
    auto rerank = [this](auto& record) {
      tables_->ApplyRanking(record->ResultList());
      record->setResultListRefreshedFlag(true);
    };
    for (const auto& classData : tables_->ClassDataTable) rerank(classData);
    for (const auto& course : tables_->CourseDataTable) rerank(course);
    for (const auto& category : tables_->CategoryDataTable) rerank(category);
  }
}

void clsMainData::OnPersonalDataChanged(const QString& itemName) {
  int* target = itemName == QLatin1String("CLUB_NAME_DEFAULT")      ? &clubNameDefault_
                : itemName == QLatin1String("COUNTRY_NAME_DEFAULT") ? &countryNameDefault_
                : itemName == QLatin1String("RUNNER_NAME_DEFAULT")  ? &runnerNameDefault_
                                                                    : nullptr;
  // An item name outside the three, or a missing personalData_, leaves the defaults as they are
  // and sends no signal.
  if (!target || !personalData_) return;
  *target = personalData_->NameFormDefault(itemName);
  // Sent even when the value read equals the old one.
  emit ExpressionDefaultChanged();
}

}  // namespace OrvikClient2
