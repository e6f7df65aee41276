/*
 * Trims the typed text first, then runs the space step and the half-width step, each only when its
 * flag asks for it.
 */
#include "controls/setup/TypedNameText.h"

#include "common/CbasGeneralText.h"
#include "platform/TrimSpaces.h"

namespace OrvikClientCtrl2 {

namespace {

QString HalveSpaces(const QString& text) {
  QString result;
  result.reserve(text.size());
  for (qsizetype index = 0; index < text.size(); ++index) {
    result += text.at(index);
    // Jumps over the second space of a pair: five spaces come out as three.
    if (text.at(index) == QLatin1Char(' ') && index + 1 < text.size() &&
        text.at(index + 1) == QLatin1Char(' '))
      ++index;
  }
  return result;
}

}  // namespace

QString TypedNameText::Normalize(const QString& text, bool spaces, bool alphabet) {
  QString result = Platform::TrimSpaces(text);
  // Replacing comes first, so an ideographic space next to an ordinary one counts as a pair.
  if (spaces) result = HalveSpaces(result.replace(QChar(0x3000), QLatin1Char(' ')));
  if (alphabet) result = Common::CbasGeneral::ToHalfWidth(result, true, true, false, false);
  return result;
}

}  // namespace OrvikClientCtrl2
