/*
 * Turns card numbers and typed text into proposals, matches and checks, reading the event's tables
 * without changing them. The functions keep no state, so they can be called in any order. Lookups
 * of a typed class or course try the exact identity first and then compare names in a folded form.
 * Pointers returned belong to the tables of the main data, and nullptr or an empty optional means
 * that nothing fitted.
 */
#include "client/cards/CardManagementChoices.h"

#include <QVariant>

#include "client/base/basObjectId.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsLocalNameData.h"
#include "common/CbasGeneralText.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Rounding.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2 {

namespace {

// Both sides of a comparison must pass through this; folding only the typed text would miss table
// names that are themselves written full-width.
QString HalfWidthCapitals(const QString& text) {
  return Common::CbasGeneral::ToHalfWidth(text, true, true, true, true, true, false);
}

}  // namespace

int32_t CardManagementChoices::ProposedStartNumber(const clsMainData& mainData,
                                                   int32_t cardNumber) {
  int32_t number = cardNumber;
  // With card number 500 and runners 500 and 501 present, the result is 502. The bound stops the
  // count at INT32_MAX, which is returned without a lookup, so the increment can't overflow.
  while (number < INT32_MAX && mainData.RunnerData(basObjectId::RunnerObjectId(number)) != nullptr)
    ++number;
  return number;
}

QString CardManagementChoices::EstimatedClasses(const clsMainData& mainData,
                                                const clsCourseData* course) {
  if (course == nullptr) return QStringLiteral("---");
  QStringList names;
  // Classes without a course are passed over before their course is used; the rest match by course
  // identity with letter case ignored.
  for (const auto& classData : *mainData.ClassDataTable())
    if (classData->CourseData() &&
        classData->CourseData()->ObjectId().compare(course->ObjectId(), Qt::CaseInsensitive) == 0)
      names << classData->ClassName();
  if (names.isEmpty()) return QStringLiteral("---");
  return names.join(Common::basCommonFunction::GetResourceText("RES_CLIENT_TOTEN"));
}

const clsClassData* CardManagementChoices::FirstClassOfCourse(const clsMainData& mainData,
                                                              const clsCourseData* course) {
  if (course == nullptr) return nullptr;
  // Uses the same match as EstimatedClasses, so the class returned is the first one named in that
  // text.
  for (const auto& classData : *mainData.ClassDataTable())
    if (classData->CourseData() &&
        classData->CourseData()->ObjectId().compare(course->ObjectId(), Qt::CaseInsensitive) == 0)
      return classData.get();
  return nullptr;
}

const clsClassData* CardManagementChoices::FindClass(const clsMainData& mainData,
                                                     const QString& typed) {
  // The identity goes first so that an exact entry wins over an earlier class in the table whose
  // name merely folds to the same text.
  if (const clsClassData* found =
          mainData.ClassData(basObjectId::MakeObjectId(basObjectId::kClassPrefix, typed)))
    return found;
  // Reached only when the identity is unknown: a full-width "Ｍ２１" can still find the class "M21".
  // If several names fold alike, the first in table order is taken.
  const QString wanted = HalfWidthCapitals(typed);
  for (const auto& classData : *mainData.ClassDataTable())
    if (HalfWidthCapitals(classData->ClassName()) == wanted) return classData.get();
  return nullptr;
}

const clsCourseData* CardManagementChoices::FindCourse(const clsMainData& mainData,
                                                       const QString& typed) {
  if (const clsCourseData* found =
          mainData.CourseData(basObjectId::MakeObjectId(basObjectId::kCoursePrefix, typed)))
    return found;
  // The same fallback as in FindClass, here over the course names.
  const QString wanted = HalfWidthCapitals(typed);
  for (const auto& course : *mainData.CourseDataTable())
    if (HalfWidthCapitals(course->CourseName()) == wanted) return course.get();
  return nullptr;
}

std::optional<int32_t> CardManagementChoices::NewStartNumber(const QString& typed) {
  const QString text = Platform::TrimSpaces(typed);
  if (text.isEmpty()) return std::nullopt;
  const auto number =
      Platform::Rounding::ToLongHalfEven(Common::CbasGeneral::VariantToNumber(QVariant(text)));
  // The range is checked after rounding: "0.5" goes to the even 0 and is refused, while "1.5"
  // becomes 2 and passes.
  if (!number || *number < 1) return std::nullopt;
  return number;
}

QString CardManagementChoices::TypedRunnerId(const QString& typed) {
  const double number =
      Common::CbasGeneral::VariantToNumber(QVariant(Platform::TrimSpaces(typed)));
  // Fifteen digits keep large numbers in plain form; with the default six, 1234567 would turn into
  // "1.23457e+06" and name no runner. The fraction stays, so 12.5 isn't mistaken for runner 12.
  return basObjectId::kRunnerPrefix + QString::number(number, 'g', 15);
}

QString CardManagementChoices::CandidateLine(const clsRunnerData& runner) {
  return runner.ClassName() + QLatin1Char(' ') +
         runner.StartTimeToString(QStringLiteral("h\\:nn\\:ss"), -1) + QLatin1Char(' ') +
         runner.StartNumberToString(QStringLiteral("(000)")) + QStringLiteral("   ") +
         runner.RunnerName1() + QStringLiteral("   ") + runner.ClubName1();
}

QStringList CardManagementChoices::NameSuggestions(const clsLocalNameData& nameData,
                                                   const QString& typed, int32_t cardNumber,
                                                   bool unknownCard) {
  // Keys found by name come first, and those found by card number follow, so the order of the
  // suggestions depends on this sequence. For a known card the card number isn't used at all.
  QStringList keys = nameData.GetRunner1KeyListFromRunnerName1(typed);
  if (unknownCard)
    for (const QString& key : nameData.GetRunner1KeyListFromCardNumber(cardNumber))
      if (!keys.contains(key)) keys << key;
  // Names are looked up once from the merged keys; the check above keeps a person found both ways
  // from being listed twice.
  return nameData.GetRunnerName1ListFromRunner1Key(keys);
}

bool CardManagementChoices::IsStorableText(const QString& text) {
  // Either finding is enough to refuse the text, since a delimiter inside a name or club would
  // shift the fields of the record it is written to.
  return !Common::DelimiterTokens::ContainsDelimiterToken(text) &&
         !Common::DelimiterTokens::CouldSplitCommaEscapedField(text);
}

}  // namespace OrvikClient2
