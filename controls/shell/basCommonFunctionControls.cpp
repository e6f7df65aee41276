/*
 * Turns a version text into a number, whatever the system locale.
 */
#include "controls/shell/basCommonFunctionControls.h"

#include <QLocale>

namespace OrvikClientCtrl2::basCommonFunction {

double VersionTextToNumber(const QString& text) {
  if (text.size() < 8) return 0.0;
  bool ok = false;
  // Trimming lets a shorter number pass: "Ver.2.5 " gives 2.5.
  const double number = QLocale::c().toDouble(text.mid(4, 4).trimmed(), &ok);
  return ok ? number : 0.0;
}

}  // namespace OrvikClientCtrl2::basCommonFunction
