/*
 * Writes start numbers into list cells and turns such cells back into runner identities, so lists
 * need not store an identity beside each row.
 */
#include "controls/resultviews/RunnerRowCells.h"

#include <limits>

#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "platform/NumberText.h"

namespace OrvikClientCtrl2 {

QString RunnerRowCells::StartNumberCell(const OrvikClient2::clsRunnerData& runner) {
  return runner.StartNumberToString(QStringLiteral("(000)"));
}

QString RunnerRowCells::ObjectId(const QString& startNumberCell) {
  QString rest = startNumberCell;
  // With the opening parenthesis gone the digits lead, and the closing one may stay: "007)" is
  // read as 7.
  rest.remove(QLatin1Char('('));
  const double startNumber = Platform::NumberText::LeadingNumber(rest);
  // Checked before the cast, since converting a double beyond the int range is undefined.
  if (startNumber < 1 || startNumber > std::numeric_limits<int>::max()) return QString();
  return QStringLiteral("RUNNER_%1").arg(static_cast<int>(startNumber));
}

QString RunnerRowCells::ExistingObjectId(const OrvikClient2::clsMainData* mainData,
                                         const QString& startNumberCell) {
  if (mainData == nullptr) return QString();
  const OrvikClient2::clsRunnerData* runner = mainData->RunnerData(ObjectId(startNumberCell));
  return runner != nullptr ? runner->ObjectId() : QString();
}

}  // namespace OrvikClientCtrl2
