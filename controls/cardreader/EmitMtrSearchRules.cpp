/*
 * Builds the texts the MTR windows show and checks the search bounds typed into them. Nothing is
 * kept between calls: a call takes an EmitMtrSource, a package or the box texts and returns plain
 * values, and the caller applies beeps, focus and text changes to its widgets. LeaveNumberBox
 * checks one number box as it is left, while NumberRange reads both boxes again when a search is
 * to start. TimestampBounds does the same job for the two date boxes.
 */
#include "controls/cardreader/EmitMtrSearchRules.h"

#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/readers/clsEmitMtrData.h"
#include "client/readers/clsEmitMtrStatus.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "controls/cardreader/EmitMtrSource.h"
#include "platform/DateText.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikClientCtrl2 {

using Common::basCommonFunction::GetResourceText;

namespace {

// In these patterns mm is the month and nn the minute.
const QString kMtrStampPattern = QStringLiteral("yyyy/mm/dd hh:nn:ss");
const QString kMtrClockPattern = QStringLiteral("hh:nn:ss");
const QString kMtrRowStampPattern = QStringLiteral("mm/dd hh:nn");

bool IsBlankMtrBound(const QString& text) { return text.trimmed().isEmpty(); }

// The value of a typed bound: its leading number, halves to the even one.
std::optional<int32_t> MtrBoundValue(const QString& text) {
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. An empty result makes
  // NumberRange refuse the bounds.
  return Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(text));
}

}  // namespace

EmitMtrSearchRules::StatusTexts EmitMtrSearchRules::Status(const EmitMtrSource& source) {
  StatusTexts texts;
  const QString none = QString::fromLatin1(kNoValue);
  // The placeholders go in first, so an early return or a session without data still leaves a text
  // in these fields.
  texts.recent = texts.oldest = texts.battery = texts.pcTime = texts.mtrTime = none;
  texts.currentPackage = texts.currentTimestamp = none;
  texts.previousPackage.fill(none);
  texts.previousTimestamp.fill(none);
  if (source.ConnectionStatus() != OrvikClient2::ocrsConnect ||
      source.HardwareType() != OrvikClient2::oehtMtr)
    return texts;
  const auto status = source.LatestStatusMessage();
  if (!status) return texts;
  texts.shown = true;
  // The newest number comes from the source itself, the oldest from the status message.
  texts.recent = QString::number(source.RecentPackageNumber());
  texts.oldest = QString::number(status->OldestPackageNumber());
  texts.pcTime = Platform::Format::Value(source.LatestStatusTime(), kMtrClockPattern);
  texts.mtrTime = Platform::Format::Value(status->CurrentTime(), kMtrClockPattern);
  // Battery status 0 reads as normal, any other value as low.
  texts.battery = GetResourceText(status->BatteryStatus() == 0 ? "RES_MTR_MANAGER_NORMAL"
                                                               : "RES_MTR_MANAGER_LOW");
  // The start package counts only while its number is the one the status names. Without this check
  // a start package of another session could be shown as the current one.
  if (const auto current = source.CurrentSessionStartData();
      current && current->PackageNumber() == status->CurrentSessionStartNumber()) {
    texts.currentPackage = QString::number(current->PackageNumber());
    texts.currentTimestamp = Platform::Format::Value(current->TimeStampTime(), kMtrStampPattern);
  }
  // Sessions count from 1 and the arrays from 0, so session 3 fills element 2.
  for (int i = 1; i <= kPreviousSessions; ++i) {
    const int32_t startNumber = status->PreviousSessionStartNumber(i);
    const auto start = source.PreviousSessionStartData(i);
    // With no start package held, the status may still know its number: for 120 the package text
    // is "120" and the time stamp stays "---". A number of 0 or less leaves both placeholders, and
    // so does a start package whose number differs from the status.
    if (!start) {
      if (startNumber > 0) texts.previousPackage[i - 1] = QString::number(startNumber);
    } else if (start->PackageNumber() == startNumber) {
      texts.previousPackage[i - 1] = QString::number(startNumber);
      // Unlike the current session's time stamp, these end with a line break.
      texts.previousTimestamp[i - 1] =
          Platform::Format::Value(start->TimeStampTime(), kMtrStampPattern) + QStringLiteral("\r\n");
    }
  }
  return texts;
}

QString EmitMtrSearchRules::PackageRange(const EmitMtrSource& source, int session) {
  if (!source.HasReader()) return QString();
  return GetResourceText("RES_MESSAGE_MTR_PACKAGE_NUMBER") + QLatin1Char(' ') +
         QString::number(source.SessionFirstPackage(session)) + QLatin1Char(' ') +
         GetResourceText("RES_MTR_MANAGER_TILDE") + QLatin1Char(' ') +
         QString::number(source.SessionLastPackage(session));
}

// The order matters: the number is first raised to the oldest package and then compared or copied.
// With oldest package 100, a lower box of 150 and 40 typed as the upper bound, the text becomes
// "100" and the box is still refused, because 150 is above 100.
EmitMtrSearchRules::NumberLeave EmitMtrSearchRules::LeaveNumberBox(
    const QString& text, bool isTo, const QString& fromText, const QString& toText,
    std::optional<int32_t> oldestPackage) {
  NumberLeave leave;
  // A blank box may be left without a beep or a change.
  if (IsBlankMtrBound(text)) return leave;
  const std::optional<double> number = Platform::NumberText::ToNumber(text);
  const std::optional<int32_t> whole =
      number ? Platform::Rounding::ToLongHalfEven(*number) : std::nullopt;
  if (!whole) {
    leave.accepted = false;
    leave.beep = true;
    return leave;
  }
  int32_t n = *whole;
  // A number below the oldest package is corrected with a beep, but the correction alone does not
  // refuse the box.
  if (oldestPackage && n < *oldestPackage) {
    n = *oldestPackage;
    leave.text = QString::number(n);
    leave.beep = true;
  }
  if (isTo) {
    if (Platform::NumberText::LeadingNumber(fromText) > n) {
      leave.accepted = false;
      leave.beep = true;
    }
  } else if (IsBlankMtrBound(toText)) {
    // The upper box gets the raised number, not the typed one, and one that already has text is
    // left alone.
    leave.toText = QString::number(n);
  }
  return leave;
}

std::optional<std::pair<int32_t, int32_t>> EmitMtrSearchRules::NumberRange(const QString& fromText,
                                                                          const QString& toText) {
  const std::optional<int32_t> from = MtrBoundValue(fromText);
  const std::optional<int32_t> to = MtrBoundValue(toText);
  // Equal bounds are valid and ask for a single package: 5 and 5 give the pair (5, 5). The oldest
  // package plays no part here.
  if (!from || !to || *from <= 0 || *to < *from) return std::nullopt;
  return std::make_pair(*from, *to);
}

EmitMtrSearchRules::TimestampRange EmitMtrSearchRules::TimestampBounds(const QString& fromText,
                                                                     const QString& toText) {
  TimestampRange result;
  const std::optional<double> start = Platform::DateText::Parse(fromText);
  if (!start) {
    result.focusBox = 0;
    return result;
  }
  std::optional<double> end = Platform::DateText::Parse(toText);
  if (!end) {
    result.focusBox = 1;
    return result;
  }
  // A to text without a colon is a date without a time and is extended to 23:59:59, so the same
  // date in both boxes covers that day instead of failing the order check below.
  if (!toText.contains(QLatin1Char(':'))) {
    const double wholeDay = Common::CbasGeneral::TextToDate(
        Common::CbasGeneral::ToHalfWidth(toText + QStringLiteral(" 23:59:59")), 0);
    // 0 is the fallback handed to TextToDate, so it means the text did not read. Both range and
    // focusBox then stay empty.
    if (wholeDay == 0) return result;
    end = wholeDay;
  }
  // Equal times are refused as well, with the focus on the to box.
  if (*start >= *end) {
    result.focusBox = 1;
    return result;
  }
  result.range = std::make_pair(*start, *end);
  return result;
}

// A row looks like "412 (05/03 14:07)", a tab, then "<20451> Ann, Bo  12 " and the controls text.
// Without main data or a runner list for the card the names are left out.
QString EmitMtrSearchRules::ResultRow(const OrvikClient2::clsEmitMtrData& package,
                                      const OrvikClient2::clsMainData* mainData) {
  QString row = QString::number(package.PackageNumber()) + QStringLiteral(" (") +
                Platform::Format::Value(package.TimeStampTime(), kMtrRowStampPattern) +
                QStringLiteral(")\t<") + QString::number(package.CardId()) + QStringLiteral("> ");
  if (const auto* runners = mainData ? mainData->RunnerListFromCardNumber(package.CardId()) : nullptr) {
    // The runner list counts from 1.
    for (int i = 1; i <= runners->Count(); ++i) {
      if (i > 1) row += QStringLiteral(", ");
      if (const auto* runner = runners->Item(i)) row += runner->RunnerName1();
    }
  }
  // The count is the position index less 2, so index 14 shows 12.
  return row + QStringLiteral("  ") + QString::number(package.ReadingUnitPosIndex() - 2) +
         QLatin1Char(' ') + GetResourceText("RES_MTR_MANAGER_CONTROLS");
}

QString EmitMtrSearchRules::WaitCounter(const OrvikClient2::clsEmitMtrData& package) {
  return QString::number(package.PackageNumber()) + QStringLiteral("    ") +
         Platform::Format::Value(package.TimeStampTime(), kMtrStampPattern);
}

}  // namespace OrvikClientCtrl2
