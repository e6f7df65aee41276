#pragma once

#include <QString>

namespace OrvikClientCtrl2::basCommonFunction {

// The number of a version text such as "Ver.2.29": the four characters from
// the fifth on, read with "." as the decimal point; 0 for a text shorter
// than 8 characters or one that does not read.
double VersionTextToNumber(const QString& text);

}  // namespace OrvikClientCtrl2::basCommonFunction
