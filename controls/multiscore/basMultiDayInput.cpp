/*
 * Reads typed numbers and class names leniently, folding full-width characters before anything is
 * compared or converted. The functions keep no state and report failure through an empty optional.
 */
#include "controls/multiscore/basMultiDayInput.h"

#include "common/CbasGeneralText.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikClientCtrl2::basMultiDayInput {

namespace {

QString Folded(const QString& text) {
  return Common::CbasGeneral::UpperCaseAscii(Common::CbasGeneral::ToHalfWidth(text));
}

}  // namespace

std::optional<int32_t> LeadingWholeNumber(const QString& text) {
  QString packed = Common::CbasGeneral::ToHalfWidth(text);
  // With the blanks gone, "1 2" reads as 12.
  packed.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
  return Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(packed));
}

std::optional<int32_t> StartNumberOf(const QString& text) {
  const std::optional<double> number =
      Platform::NumberText::ToNumber(Common::CbasGeneral::ToHalfWidth(text));
  if (!number) return std::nullopt;
  const std::optional<int32_t> whole = Platform::Rounding::ToLongHalfEven(*number);
  // The sign is tested after rounding: 0.5 rounds to 0 and is refused, 0.6 rounds to 1 and passes.
  if (!whole || *whole <= 0) return std::nullopt;
  return whole;
}

std::optional<QString> MatchClassName(const QString& typed, const QStringList& names) {
  // Two passes, so that a name differing just in case wins over an earlier one that matches after
  // folding.
  for (const QString& name : names)
    if (name.compare(typed, Qt::CaseInsensitive) == 0) return name;
  const QString folded = Folded(typed);
  for (const QString& name : names)
    if (Folded(name) == folded) return name;
  return std::nullopt;
}

}  // namespace OrvikClientCtrl2::basMultiDayInput
