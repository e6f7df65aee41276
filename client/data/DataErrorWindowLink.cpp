/*
 * Joins the load errors into one text, a line each, where 20 errors appear in full and 21 give 20
 * lines followed by "...".
 */
#include "client/data/DataErrorWindowLink.h"

namespace OrvikClient2 {

namespace {
constexpr int kShownErrorCount = 20;
const QString kLineEnd = QStringLiteral("\r\n");
}  // namespace

QString DataErrorListText(const QStringList& errorList) {
  QString text;
  for (int k = 0; k < errorList.size() && k < kShownErrorCount; ++k) text += errorList[k] + kLineEnd;
  if (errorList.size() > kShownErrorCount) text += QStringLiteral("...") + kLineEnd;
  return text;
}

}  // namespace OrvikClient2
