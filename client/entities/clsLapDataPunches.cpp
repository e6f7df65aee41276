// The punches of the lap data's card one by one, the card's number and read
// time as text, and the result of a test run.
#include <cmath>

#include "client/base/OrvikEntityTypes.h"
#include "client/base/clsCardItem.h"
#include "client/base/clsEmitCardData.h"
#include "client/base/clsSICardData.h"
#include "client/entities/clsLapData.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Format.h"

namespace OrvikClient2 {

namespace {

QString LastControlInfo() {
  return Common::basCommonFunction::GetResourceText(
      QStringLiteral("RES_CLIENT_TIME_IS_LAST_CONTROL"));
}

// The two checkers name their finish differently. These overloads hide that, so the templates
// below can be written once for both card systems.
double FinishOf(const clsEmitChecker& check) { return check.FinishTime(); }
double FinishOf(const clsSIChecker& check) { return check.FinishPunchTime(); }

// The time a test run shows: its finish punch, else its last control
// (lastControl true), else none.
template <class Checker>
double TestRunTime(const Checker& check, bool& lastControl) {
  // A finish punch wins even when controls were punched. With no finish and a last control at 0.02
  // the result is 0.02 with lastControl true; with neither it is kNoCardTime with lastControl
  // false, so callers must test the time before formatting it.
  const double finishTime = FinishOf(check);
  lastControl = false;
  if (finishTime != kNoCardTime) return finishTime;
  const double controlTime = check.ControlTime(check.ControlCount());
  lastControl = controlTime != kNoCardTime;
  return controlTime;
}

QString TestRunText(double time, bool lastControl, const QString& formatExpression,
                    bool withInfo) {
  // Stops the no-time marker from being formatted as if it were a real time.
  if (time == kNoCardTime) return QString();
  QString text = Platform::Format::Value(time, formatExpression);
  if (lastControl && withInfo) text += QStringLiteral(" (") + LastControlInfo() + QLatin1Char(')');
  return text;
}

// Needs only the lastControl flag from TestRunTime and ignores the time itself. The note goes in
// front of the disqualification detail, so the reader sees that the run has no finish punch.
template <class Checker>
QString TestRunDetailText(const Checker& check) {
  bool lastControl = false;
  TestRunTime(check, lastControl);
  if (!lastControl) return check.DisqDetail();
  return QLatin1Char('(') + LastControlInfo() + QStringLiteral(")   ") + check.DisqDetail();
}

}  // namespace

int32_t clsLapData::PunchCount() const {
  if (emitCard_) return emitCard_->PunchCount();
  if (siCard_) return siCard_->PunchCount();
  return 0;
}

int32_t clsLapData::PunchUnitCode(int punchIndex) const {
  if (emitCard_) return emitCard_->UnitCode(punchIndex);
  if (siCard_) return siCard_->ControlCode(punchIndex);
  return -1;
}

QString clsLapData::PunchUnitCodeToString(int punchIndex) const {
  // Asks for the code only when there is a card, because PunchUnitCode answers -1 without one and
  // that would be printed as a number.
  const int32_t code = emitCard_ || siCard_ ? PunchUnitCode(punchIndex) : 0;
  if (code == clsSICardData::kFinishCode) return QStringLiteral("F");
  if (code == 0) return QStringLiteral("S");
  return QString::number(code);
}

double clsLapData::PunchUnitTime(int punchIndex) const {
  if (emitCard_) return emitCard_->UnitTime(punchIndex);
  // The start is subtracted below, so an SI card without a start punch has no elapsed time to
  // give.
  if (!siCard_ || siCard_->StartTime() == kNoCardTime) return kNoCardTime;
  // With a check, both the punch and the start are its modified times; mixing a modified time with
  // a raw one would shift the difference. A punch at 0.50 and a start at 0.45 give 0.05, that is
  // 1:12:00.
  if (siCheck_)
    return siCheck_->ModifiedPunchTime(punchIndex) - siCheck_->ModifiedStartUnitTime();
  return siCard_->PunchTime(punchIndex) - siCard_->StartTime();
}

double clsLapData::PunchUnitHour(int punchIndex) const {
  // Emit unit times count from the card's activation, so the time of day is the sum: activated at
  // 0.375 (9:00) and punched at 0.0625 (1:30) gives 0.4375 (10:30).
  if (emitCard_) return emitCard_->ActivateTime() + emitCard_->UnitTime(punchIndex);
  if (!siCard_) return kNoCardTime;
  return siCheck_ ? siCheck_->ModifiedPunchTime(punchIndex) : siCard_->PunchTime(punchIndex);
}

QString clsLapData::PunchUnitTimeToString(int punchIndex, const QString& formatExpression) const {
  // Repeats the conditions under which PunchUnitTime returns kNoCardTime, so the marker never
  // reaches the formatter; keep the two in step.
  if (!emitCard_ && (!siCard_ || siCard_->StartTime() == kNoCardTime)) return QString();
  return Common::CbasGeneral::FormatTimeOverDay(PunchUnitTime(punchIndex), formatExpression);
}

QString clsLapData::PunchUnitHourToString(int punchIndex, const QString& formatExpression) const {
  if (!emitCard_ && !siCard_) return QString();
  return Common::CbasGeneral::FormatTimeOverDay(PunchUnitHour(punchIndex), formatExpression);
}

QString clsLapData::PunchUnitHourMilliSecToString(int punchIndex) const {
  if (emitCard_ || !siCard_) return QString();
  // The check's value is already whole, while the card's own value is rounded to whole
  // milliseconds first.
  const int32_t milliSec = siCheck_
                               ? siCheck_->ModifiedPunchMilliSec(punchIndex)
                               : static_cast<int32_t>(std::lround(siCard_->PunchMilliSec(punchIndex)));
  if (milliSec == 0) return QString();
  // Integer division cuts off rather than rounds: 456 ms becomes ".45", and 7 ms becomes ".00".
  return QLatin1Char('.') + Platform::Format::Value(milliSec / 10, QStringLiteral("00"));
}

int32_t clsLapData::PunchControlIndex(int punchIndex) const {
  return FromCheck(emitCheck_, siCheck_, 0,
                   [punchIndex](const auto& check) { return check.PunchControlIndex(punchIndex); });
}

// Shared by the own and the other course's check, so both show a punch alike. Negative values are
// markers, not controls: -1 gives "S", -2 gives "F", -3 nothing, while 5 gives "5".
QString clsLapData::PunchIndexText(int32_t controlIndex) const {
  if (!emitCard_ && !siCard_) return QString();
  switch (controlIndex) {
    case 0:
    case -3: return QString();
    case -1: return QStringLiteral("S");
    case -2: return QStringLiteral("F");
    default: return QString::number(controlIndex);
  }
}

QString clsLapData::PunchControlIndexToString(int punchIndex) const {
  return PunchIndexText(PunchControlIndex(punchIndex));
}

int32_t clsLapData::CardNumber() const {
  // A read card item takes precedence over the bare card, here and in CardNumberToString, so
  // number and text come from the same source.
  if (cardItem_) return cardItem_->CardNumber();
  if (emitCard_) return emitCard_->CardNumber();
  if (siCard_) return siCard_->CardNumber();
  return 0;
}

QString clsLapData::CardNumberToString(const QString& formatExpression) const {
  if (cardItem_) return cardItem_->CardNumberToString(formatExpression);
  if (emitCard_) return emitCard_->CardNumberToString(formatExpression);
  if (siCard_) return siCard_->CardNumberToString(formatExpression);
  return QString();
}

QString clsLapData::ReadDateToString(const QString& formatExpression) const {
  if (emitCard_) return Platform::Format::Value(emitCard_->ReadDate(), formatExpression);
  if (siCard_) return QStringLiteral("--:--:--");
  return QString();
}

QString clsLapData::TestRunTimeToString(const QString& formatExpression, bool withInfo) const {
  // The generic lambda is compiled for both checker types, so whatever it calls must exist for
  // each of them.
  return FromCheck(emitCheck_, siCheck_, QString(), [&](const auto& check) {
    bool lastControl = false;
    const double time = TestRunTime(check, lastControl);
    return TestRunText(time, lastControl, formatExpression, withInfo);
  });
}

QString clsLapData::TestRunDetail() const {
  return FromCheck(emitCheck_, siCheck_, QString(),
                   [](const auto& check) { return TestRunDetailText(check); });
}

QString clsLapData::TestRunDisqDetail() const { return DisqDetail(); }

}  // namespace OrvikClient2
