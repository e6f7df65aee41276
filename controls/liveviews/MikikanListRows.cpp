#include "controls/liveviews/MikikanListRows.h"

#include <limits>

#include "client/base/OrvikEntityTypes.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "platform/NumberText.h"

namespace OrvikClientCtrl2 {

QList<QStringList> MikikanListRows::Rows(const OrvikClient2::clsMainData& mainData) {
  const QString startNumberPattern = QStringLiteral("(000)");
  const QString agePattern = QStringLiteral("0");
  QList<QStringList> rows;
  rows.reserve(qMax(mainData.NotFinishCount(), 0));
  for (const auto& runner : *mainData.RunnerDataTable()) {
    if (runner->Status() != OrvikClient2::OrvikRunnerStatus::orsNotFinish) continue;
    rows.append({runner->StartNumberToString(startNumberPattern), runner->ClassName(),
                 runner->StartTimeToString(Common::CbasGeneral::kTimePatternH, -1),
                 runner->RunnerName(), runner->ClubName(), runner->AgeToString(agePattern)});
  }
  return rows;
}

QString MikikanListRows::ObjectId(const QString& startNumberCell) {
  QString rest = startNumberCell;
  rest.remove(QLatin1Char('('));
  const double startNumber = Platform::NumberText::LeadingNumber(rest);
  if (startNumber < 1 || startNumber > std::numeric_limits<int>::max()) return QString();
  return QStringLiteral("RUNNER_%1").arg(static_cast<int>(startNumber));
}

}  // namespace OrvikClientCtrl2
