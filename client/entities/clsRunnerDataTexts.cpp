// The runner's texts: times, result, ranks, flags, status and sex.

#include <cmath>

#include "client/entities/MainDataLink.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "common/TimeLimit.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Format.h"

namespace OrvikClient2 {
namespace {

using Common::CbasGeneral::FormatTimeOverDay;

using Common::basCommonFunction::GetResourceText;

// A time as shown at a millisecond order of 0, 1 or 2: its whole seconds
// and the digits of the fraction. Cut, or rounded up to the shown precision;
// a fraction that reaches a whole second becomes that second.
struct ShownTime {
  // Kept as a fraction of a day, like the runner's other times, so adding a second means adding
  // kOneSecond and not 1.
  double time;
  // A plain number without leading zeros: at order 2 the value 5 stands for .05, and FractionText
  // puts the zero back.
  int digits;
};

// Orders other than 0 and 1 are handled as hundredths here, so callers must first rule out orders
// that can't be shown with IsShownOrder.
ShownTime Shown(double time, int milliSec, int order, bool roundUp) {
  // When rounding up to whole seconds, a single millisecond is enough to reach the next second,
  // while exactly 0 ms leaves the time alone.
  if (order == 0) return {roundUp && milliSec > 0 ? time + kOneSecond : time, 0};
  const int unit = order == 1 ? 100 : 10;
  // Adding 0.9999 before the floor rounds up any started unit but leaves exact ones alone. In
  // tenths, 200 ms gives floor(2.9999) = 2 and 201 ms gives floor(3.0099) = 3.
  int digits = roundUp ? static_cast<int>(std::floor(milliSec / static_cast<double>(unit) + 0.9999))
                       : milliSec / unit;
  // At order 1, 950 ms rounded up gives 10 tenths, which would print as ".10"; it becomes the next
  // second with digit 0. A cut value gets here too when it is a full 1000 ms, as for a credit in
  // PenaltyTimeToString.
  if (digits == 1000 / unit) return {time + kOneSecond, 0};
  return {time, digits};
}

// Needed after EventMilliSecOrder has resolved -1, because both a caller's order and the event's
// setting are passed on there unchecked.
bool IsShownOrder(int order) {
  return order >= 0 && order <= 2;
}

QString FractionText(int digits, int order) {
  if (order == 0) return QString();
  // The padding keeps the place value: 5 hundredths must read ".05", since ".5" would mean 50
  // hundredths.
  return QLatin1Char('.') + QString::number(digits).rightJustified(order, QLatin1Char('0'));
}

}  // namespace

int clsRunnerData::EventMilliSecOrder(int milliSecOrder) const {
  // The value -1 asks for the event's own order. With no main data that falls back to 0, whole
  // seconds.
  if (milliSecOrder != -1) return milliSecOrder;
  return mainData_ ? mainData_->MilliSecOrder() : 0;
}

QString clsRunnerData::TimeText(double time, int milliSec, double marker,
                                const QString& formatExpression, int milliSecOrder,
                                bool roundUp) const {
  // The marker is the value that means "no time" for the field in question: kNoTime for starts,
  // kNoRecordTime for finishes and records, 0.0 for exclusions. Passing the wrong one would print
  // the marker as if it were a time.
  if (time == marker) return QString();
  const int order = EventMilliSecOrder(milliSecOrder);
  if (!IsShownOrder(order)) return QString();
  // The seconds must be formatted after rounding, as a carry can change every part of the text:
  // 59:59.96 rounded up to tenths becomes 1:00:00.0.
  const ShownTime shown = Shown(time, milliSec, order, roundUp);
  return FormatTimeOverDay(shown.time, formatExpression) + FractionText(shown.digits, order);
}

QString clsRunnerData::StartTimeToString(const QString& formatExpression, int milliSecOrder) const {
  return TimeText(StartTime(), StartMilliSec(), kNoTime, formatExpression, milliSecOrder);
}

QString clsRunnerData::StartListStartTimeToString(const QString& formatExpression,
                                                  int milliSecOrder) const {
  return TimeText(startListStartTime_, startListStartMilliSec_, kNoTime, formatExpression,
                  milliSecOrder);
}

QString clsRunnerData::StartGateStartTimeToString(const QString& formatExpression,
                                                  int milliSecOrder) const {
  return TimeText(startGateStartTime_, startGateStartMilliSec_, kNoTime, formatExpression,
                  milliSecOrder);
}

QString clsRunnerData::ChangeOverStartTimeToString(const QString& formatExpression,
                                                   int milliSecOrder) const {
  const clsRunnerData* before = BeforeRunnerData();
  if (before == nullptr) return QString();
  // The previous runner's finish serves as this runner's start, so its empty value is
  // kNoRecordTime, unlike the other start texts, which test for kNoTime.
  return TimeText(before->FinishTime(), before->FinishMilliSec(), kNoRecordTime, formatExpression,
                  milliSecOrder);
}

QString clsRunnerData::FinishTimeToString(const QString& formatExpression,
                                          int milliSecOrder) const {
  return TimeText(FinishTime(), FinishMilliSec(), kNoRecordTime, formatExpression, milliSecOrder);
}

QString clsRunnerData::RecordTimeToString(const QString& formatExpression,
                                          int milliSecOrder) const {
  // Of all the time texts, this one alone passes on the event's round-up setting.
  // RecordTimeSeconds and RecordTimeToMilliSec read the same setting, so that the numbers agree
  // with the text.
  return TimeText(RecordTime(), RecordMilliSec(), kNoRecordTime, formatExpression, milliSecOrder,
                  mainData_ && mainData_->RoundedUpFlag());
}

QString clsRunnerData::GrossRecordTimeToString(const QString& formatExpression, int) const {
  // The gross time is shown in whole seconds whatever order the caller asks for, hence the unnamed
  // parameter.
  return TimeText(GrossRecordTime(), 0, kNoRecordTime, formatExpression, 0);
}

QString clsRunnerData::CompulsoryFinishTimeToString(const QString& formatExpression,
                                                    int milliSecOrder) const {
  // The compulsory, backup, primary and secondary texts read their own stored fields directly and
  // not through FinishTime() or RecordTime(), so they can differ from the runner's effective
  // times.
  return TimeText(compulsory_.FinishTime, compulsory_.FinishMilliSec, kNoRecordTime,
                  formatExpression, milliSecOrder);
}

QString clsRunnerData::CompulsoryRecordTimeToString(const QString& formatExpression,
                                                    int milliSecOrder) const {
  return TimeText(compulsory_.RecordTime, compulsory_.RecordMilliSec, kNoRecordTime,
                  formatExpression, milliSecOrder);
}

QString clsRunnerData::BackupFinishTimeToString(const QString& formatExpression,
                                                int milliSecOrder) const {
  return TimeText(backup_.FinishTime, backup_.FinishMilliSec, kNoRecordTime, formatExpression,
                  milliSecOrder);
}

QString clsRunnerData::BackupRecordTimeToString(const QString& formatExpression,
                                                int milliSecOrder) const {
  return TimeText(backup_.RecordTime, backup_.RecordMilliSec, kNoRecordTime, formatExpression,
                  milliSecOrder);
}

QString clsRunnerData::PrimaryFinishTimeToString(const QString& formatExpression,
                                                 int milliSecOrder) const {
  return TimeText(primary_.FinishTime, primary_.FinishMilliSec, kNoRecordTime, formatExpression,
                  milliSecOrder);
}

QString clsRunnerData::PrimaryRecordTimeToString(const QString& formatExpression,
                                                 int milliSecOrder) const {
  return TimeText(primary_.RecordTime, primary_.RecordMilliSec, kNoRecordTime, formatExpression,
                  milliSecOrder);
}

QString clsRunnerData::SecondaryFinishTimeToString(const QString& formatExpression,
                                                   int milliSecOrder) const {
  return TimeText(secondary_.FinishTime, secondary_.FinishMilliSec, kNoRecordTime, formatExpression,
                  milliSecOrder);
}

QString clsRunnerData::SecondaryRecordTimeToString(const QString& formatExpression,
                                                   int milliSecOrder) const {
  return TimeText(secondary_.RecordTime, secondary_.RecordMilliSec, kNoRecordTime, formatExpression,
                  milliSecOrder);
}

QString clsRunnerData::PrimaryExclusionTimeToString(const QString& formatExpression) const {
  // Zero serves as the marker, so a runner without an exclusion gets an empty text and not a zero
  // time. Exclusions hold no milliseconds, hence the fixed order 0.
  return TimeText(primaryExclusionTime_, 0, 0.0, formatExpression, 0);
}

QString clsRunnerData::SecondaryExclusionTimeToString(const QString& formatExpression) const {
  return TimeText(secondaryExclusionTime_, 0, 0.0, formatExpression, 0);
}

QString clsRunnerData::PenaltyTimeToString(const QString& formatExpression,
                                           int milliSecOrder) const {
  // Both parts are tested because a penalty below one second has a zero time and just
  // milliseconds.
  if (penaltyTime_ == 0.0 && penaltyMilliSec_ == 0) return QString();
  const int order = EventMilliSecOrder(milliSecOrder);
  if (!IsShownOrder(order)) return QString();
  ShownTime shown{std::abs(penaltyTime_), 0};
  QLatin1Char sign('+');
  if (penaltyTime_ >= 0) {
    shown = Shown(penaltyTime_, penaltyMilliSec_, order, false);
  } else {
    // A credit is kept a second below its value with the milliseconds
    // counted upward; shown, the milliseconds count down from the value.
    sign = QLatin1Char('-');
    // A credit of 9.7 seconds is stored as -10 seconds and 300 ms. This takes 10 - 1 = 9 seconds
    // and 1000 - 300 = 700 ms, shown as "-9.7". With 0 ms stored, the full 1000 ms are carried by
    // Shown, and 10 seconds come out as "-10.0" at order 1.
    if (order != 0)
      shown = Shown(std::abs(penaltyTime_) - kOneSecond, 1000 - penaltyMilliSec_, order, false);
  }
  return sign + Platform::Format::Value(shown.time, formatExpression) +
         FractionText(shown.digits, order);
}

double clsRunnerData::RecordTimeSeconds(int milliSecOrder) const {
  // A missing record gives -1 here but 0 in RecordTimeToMilliSec, so callers can't use one test
  // for both.
  if (RecordTime() == kNoRecordTime) return -1;
  const int order = EventMilliSecOrder(milliSecOrder);
  // The day fraction holds whole seconds; rounding absorbs its inexactness.
  if (!IsShownOrder(order)) return Common::CbasGeneral::RoundHalfUp(RecordTime() * 86400.0);
  const ShownTime shown =
      Shown(RecordTime(), RecordMilliSec(), order, mainData_ && mainData_->RoundedUpFlag());
  // The day fraction is rounded to whole seconds before the shown digits are added. A record of 83
  // seconds and 456 ms, cut at order 1, gives 83 + 4 / 10 = 83.4.
  return Common::CbasGeneral::RoundHalfUp(shown.time * 86400.0) +
         shown.digits / std::pow(10.0, order);
}

// The result has the precision of the shown time, not of the stored one, so runners whose
// displayed times are equal get equal values. Zero is returned both for a missing record and for
// an order that can't be shown.
int clsRunnerData::RecordTimeToMilliSec(int milliSecOrder) const {
  if (RecordTime() == kNoRecordTime) return 0;
  const int order = EventMilliSecOrder(milliSecOrder);
  if (!IsShownOrder(order)) return 0;
  const ShownTime shown =
      Shown(RecordTime(), RecordMilliSec(), order, mainData_ && mainData_->RoundedUpFlag());
  // At order 0 the unit doesn't matter, since Shown then returns no digits.
  const int unit = order == 1 ? 100 : 10;
  // For 83 seconds and 456 ms cut at order 2, this is 83,000 + 45 * 10 = 83,450; the last 6 ms are
  // dropped.
  return 1000 * Common::CbasGeneral::TimeToSeconds(shown.time) + shown.digits * unit;
}

QString clsRunnerData::ResultToString(int milliSecOrder, bool checkTimeAndPercentOver) const {
  if (!DisqualifyFlag() && !IndefiniteResultFlag() && Status() == OrvikRunnerStatus::orsFinish) {
    // Runners over a limit keep their time unless the caller asks for this check. The text is
    // fixed here and doesn't use the event's own disqualification expression.
    if (checkTimeAndPercentOver && (TimeOverFlag() || PercentOverFlag()))
      return QStringLiteral("DISQ");
    // At order 0 the basic result is used as it stands; finer orders build the text from the
    // record. The resolved order is passed on, and one that can't be shown ends as an empty text
    // in TimeText.
    const int order = EventMilliSecOrder(milliSecOrder);
    return order == 0 ? BasicResult()
                      : RecordTimeToString(Common::CbasGeneral::kTimePatternH, order);
  }
  // The event's expression replaces the basic result for disqualified runners when the setting is
  // on. Indefinite and unfinished results fall through to the basic result.
  if (DisqualifyFlag() && mainData_ && mainData_->FormatDisqFlag())
    return mainData_->FormatDisqExpression();
  return BasicResult();
}

bool clsRunnerData::PercentOverFlag() const {
  const clsClassData* classData = ClassData();
  // Without a record, a class or a percent limit there is nothing to exceed, so the answer is
  // false. The null test must stay ahead of the call on classData.
  if (RecordTime() == kNoRecordTime || classData == nullptr ||
      classData->LimitPercentTime() == kNoTime)
    return false;
  const double limit = classData->LimitPercentTime();
  return Common::TimeLimit::IsPast(limit, RecordTime(), RecordMilliSec());
}

bool clsRunnerData::RankFixFlagInCategory(int categoryIndex) const {
  const clsCategoryData* category = CategoryData(categoryIndex);
  if (RecordTime() == kNoRecordTime || category == nullptr) return false;
  // The comparison is strict and leaves out the runner's milliseconds: with a fix time of 10:01 a
  // record of 10:00 is fixed, while one of 10:01 isn't yet.
  return category->RankFixRecordTime() > RecordTime();
}

bool clsRunnerData::QualifyPlaceFlag() const {
  const clsClassData* classData = ClassData();
  // The test for a rank of at least 1 is essential, since a rank of -1 would pass the last
  // comparison with any count from 0 up. With a qualify count of 3, rank 3 qualifies and rank 4
  // doesn't.
  return Rank() >= 1 && !TimeOverFlag() && !PercentOverFlag() && classData != nullptr &&
         classData->QualifyCount() >= Rank();
}

QString clsRunnerData::RankText(int rank) const {
  if (rank >= 1) return QString::number(rank);
  // A rank of -1 marks a runner outside the competition and gets a word in place of a number. Zero
  // and other negative ranks stay empty.
  if (rank != -1) return QString();
  return GetResourceText(substitutionEntry_ ? "RES_CLIENT_RANK_SUBSTITUTE"
                                            : "RES_CLIENT_RANK_NOT_COMPETE")
      .trimmed();
}

QString clsRunnerData::RankToString() const {
  // Going over a limit hides just a real rank; -1 still reaches RankText and gives its word. The
  // gross rank follows the same rule.
  if (Rank() >= 1 && (TimeOverFlag() || PercentOverFlag())) return QString();
  return RankText(Rank());
}

QString clsRunnerData::RankInGrossToString() const {
  if (RankInGross() >= 1 && (TimeOverFlag() || PercentOverFlag())) return QString();
  return RankText(RankInGross());
}

QString clsRunnerData::RankInCourseToString() const {
  // Course and category ranks go straight to RankText, so a limit that hides the class rank
  // doesn't hide these.
  return RankText(RankInCourse());
}

QString clsRunnerData::RankInCourseGrossToString() const {
  return RankText(RankInCourseGross());
}

QString clsRunnerData::RankInCategoryToString(int index) const {
  return RankText(RankInCategory(index));
}

QString clsRunnerData::RankInCategoryGrossToString(int index) const {
  return RankText(RankInCategoryGross(index));
}

QString clsRunnerData::FlagText(bool rankFix, const QString& normalSymbol,
                                const QString& rankFixSymbol, const QString& irregularResultSymbol,
                                const QString& timeOverSymbol, const QString& percentOverSymbol,
                                const QString& disqualifySymbol) const {
  // The order of the tests is the precedence, as several conditions can hold at once: a
  // disqualified runner who is also over time gets the disqualify symbol. A fixed rank counts just
  // when no problem applies.
  if (DisqualifyFlag()) return disqualifySymbol;
  if (TimeOverFlag()) return timeOverSymbol;
  if (PercentOverFlag()) return percentOverSymbol;
  if (IrregularResultFlag()) return irregularResultSymbol;
  if (rankFix) return rankFixSymbol;
  return normalSymbol;
}

QString clsRunnerData::FlagToString(const QString& normalSymbol, const QString& rankFixSymbol,
                                    const QString& irregularResultSymbol,
                                    const QString& timeOverSymbol, const QString& percentOverSymbol,
                                    const QString& disqualifySymbol) const {
  return FlagText(RankFixFlag(), normalSymbol, rankFixSymbol, irregularResultSymbol, timeOverSymbol,
                  percentOverSymbol, disqualifySymbol);
}

QString clsRunnerData::FlagInCategoryToString(int categoryIndex, const QString& normalSymbol,
                                              const QString& rankFixSymbol,
                                              const QString& irregularResultSymbol,
                                              const QString& timeOverSymbol,
                                              const QString& percentOverSymbol,
                                              const QString& disqualifySymbol) const {
  // Differs from FlagToString in one input, the rank fix taken from the given category; the limits
  // and the other flags stay those of the runner.
  return FlagText(RankFixFlagInCategory(categoryIndex), normalSymbol, rankFixSymbol,
                  irregularResultSymbol, timeOverSymbol, percentOverSymbol, disqualifySymbol);
}

QString clsRunnerData::StatusToString() const {
  auto inParentheses = [](const char* key) {
    return QStringLiteral(" (") + GetResourceText(key) + QLatin1Char(')');
  };
  // These two states are settled first, so the disqualification and limit texts further down
  // aren't reached by a runner who hasn't started or finished.
  switch (Status()) {
    case OrvikRunnerStatus::orsNotStart:
      return GetResourceText("RES_CLIENT_STATUS_NOT_START");
    case OrvikRunnerStatus::orsNotFinish: {
      QString text = GetResourceText("RES_CLIENT_STATUS_NOT_FINISH");
      if (notCompete_)
        text += inParentheses(substitutionEntry_ ? "RES_CLIENT_STATUS_SUBSTITUTE"
                                                 : "RES_CLIENT_STATUS_NOT_COMPETE");
      return text;
    }
    default:
      break;
  }
  if (DisqualifyFlag()) return GetResourceText("RES_CLIENT_STATUS_DISQUALIFY");
  if (TimeOverFlag()) return GetResourceText("RES_CLIENT_STATUS_TIME_OVER");
  if (PercentOverFlag()) return GetResourceText("RES_CLIENT_STATUS_PERCENT_OVER");
  if (IrregularResultFlag()) return GetResourceText("RES_CLIENT_STATUS_IRREGULAR_RESULT");
  // The fixed or finished text is for competing runners without any of the problems above. Those
  // outside the competition go on to the texts below.
  if (!notCompete_)
    return GetResourceText(RankFixFlag() ? "RES_CLIENT_STATUS_RANK_FIXED"
                                         : "RES_CLIENT_STATUS_FINISHED");
  QString text = GetResourceText("RES_CLIENT_STATUS_NOT_COMPETE");
  // Substitution wins if a runner is also an open entry, so at most one addition follows the text.
  if (substitutionEntry_) return text + inParentheses("RES_CLIENT_STATUS_SUBSTITUTE");
  if (openEntry_) return text + inParentheses("RES_CLIENT_STATUS_OPEN_ENTRY");
  return text;
}

// Gives fixed English words that don't depend on the text resources. The caller supplies the rank
// fix, which lets the class and category variants share the rest.
QString clsRunnerData::AlphabetStatus(bool rankFix) const {
  if (Status() == OrvikRunnerStatus::orsNotStart) return QStringLiteral("not start");
  if (Status() == OrvikRunnerStatus::orsNotFinish) return QStringLiteral("not finish");
  const bool timeOver = TimeOverFlag();
  if (timeOver || DisqualifyFlag()) {
    const bool timeOverFirst = mainData_ && mainData_->RankTimeOverLower();
    // The event setting matters just when a runner is both over time and disqualified: "time over"
    // if timeOverFirst is set, otherwise "disqualify". With one condition alone, both branches
    // name that condition.
    const bool named = timeOverFirst ? timeOver : !DisqualifyFlag();
    return named ? QStringLiteral("time over") : QStringLiteral("disqualify");
  }
  if (PercentOverFlag()) return QStringLiteral("percent over");
  if (IrregularResultFlag()) return QStringLiteral("irregular");
  // Tested before the rank fix, so a runner outside the competition is never reported as "rank
  // fixed". Substitutes and open entries aren't told apart here, unlike in StatusToString.
  if (notCompete_) return QStringLiteral("not compete");
  if (rankFix) return QStringLiteral("rank fixed");
  return QStringLiteral("finished");
}

QString clsRunnerData::StatusToAlphabetString() const {
  return AlphabetStatus(RankFixFlag());
}

QString clsRunnerData::StatusInCategoryToAlphabetString(int categoryIndex) const {
  return AlphabetStatus(RankFixFlagInCategory(categoryIndex));
}

QString clsRunnerData::SexToString(const QString& maleString, const QString& femaleString,
                                   const QString& noneString) const {
  if (sex_ == OrvikRunnerSex::Male) return maleString;
  if (sex_ == OrvikRunnerSex::Female) return femaleString;
  // Any value other than the two above ends here, so an unset sex needs no case of its own.
  return noneString;
}

}  // namespace OrvikClient2
