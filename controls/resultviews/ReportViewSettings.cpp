/*
 * Turns the settings of a report view into one delimited text and back. Fields carry no names, so
 * meaning rests on position alone: Text and Read must list the flags in the same order, with the
 * conditions after them.
 */
#include "controls/resultviews/ReportViewSettings.h"

#include <array>

#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/NumberText.h"

namespace OrvikClientCtrl2 {

namespace {

// Fields 0 to 9 are flags and field 10 is the first condition. This must equal the number of
// entries in the flag lists of both Text and Read; a larger value would leave null pointers in
// Read's array.
constexpr int kReportFlagCount = 10;

QString ReportFlagText(bool flag) {
  return flag ? QStringLiteral("True") : QStringLiteral("False");
}

// "True", "False" or a number (true when not zero); else nothing.
std::optional<bool> ReadReportFlag(const QString& text) {
  if (!Common::basCommonFunction::IsBooleanText(text) && !Platform::NumberText::IsNumeric(text))
    return std::nullopt;
  return Common::basCommonFunction::TextToBoolean(text);
}

}  // namespace

QString ReportViewSettings::Text() const {
  QStringList fields;
  for (bool flag : {AllShowMode, ShowRunnerName1, ShowRunnerName2, ShowClubName1, ShowClubName2,
                    ShowCountryName1, ShowCountryName2, ShowMemo, ShowStartNumber, ShowSex})
    fields.append(ReportFlagText(flag));
  for (const std::shared_ptr<clsReportFilterItem>& condition : FilterList)
    fields.append(condition->SerializedValue());
  return fields.join(Common::DelimiterTokens::kReportFilterFieldDelimiter);
}

void ReportViewSettings::Read(const QString& text) {
  const QStringList fields = text.split(Common::DelimiterTokens::kReportFilterFieldDelimiter);
  const std::array<bool*, kReportFlagCount> flags{
      &AllShowMode,      &ShowRunnerName1,  &ShowRunnerName2, &ShowClubName1,   &ShowClubName2,
      &ShowCountryName1, &ShowCountryName2, &ShowMemo,        &ShowStartNumber, &ShowSex};
  // Stops at the shorter of the two: a text of three fields can change the first three flags and
  // leaves the other seven as they were.
  for (int field = 0; field < kReportFlagCount && field < fields.size(); ++field)
    if (const std::optional<bool> flag = ReadReportFlag(fields[field])) *flags[field] = *flag;
  // Unlike the flags, conditions are not kept when the text has none: a text of ten fields or
  // fewer leaves the list empty.
  FilterList.clear();
  for (int field = kReportFlagCount; field < fields.size(); ++field) {
    // A new object for each field, so that other holders of the old shared conditions don't see
    // them change.
    auto condition = std::make_shared<clsReportFilterItem>();
    // An incomplete condition stays with the lists it read.
    (void)condition->setSerializedValue(fields[field]);
    FilterList.append(condition);
  }
}

// Copying the list alone would copy the pointers, and an edit through one list would show in the
// other. Every entry must be non-null, since each is dereferenced.
ReportViewSettings::Conditions ReportViewSettings::Copies(const Conditions& conditions) {
  Conditions copies;
  copies.reserve(conditions.size());
  for (const std::shared_ptr<clsReportFilterItem>& condition : conditions)
    copies.append(std::make_shared<clsReportFilterItem>(*condition));
  return copies;
}

}  // namespace OrvikClientCtrl2
