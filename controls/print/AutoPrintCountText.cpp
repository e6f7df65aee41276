/*
 * Reads typed text as a number and rounds it to a count, with zero meaning no entry.
 */
#include "controls/print/AutoPrintCountText.h"

#include "common/CbasGeneralText.h"
#include "platform/Rounding.h"

namespace OrvikClientCtrl2::AutoPrintCountText {

std::optional<int32_t> TypedCount(const QString& text) {
  const double number =
      Common::CbasGeneral::VariantToNumber(Common::CbasGeneral::ToHalfWidth(text));
  if (number == 0) return std::nullopt;
  // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
  return Platform::Rounding::ToLongHalfEven(number);
}

}  // namespace OrvikClientCtrl2::AutoPrintCountText
