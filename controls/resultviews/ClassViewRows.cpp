/*
 * Builds the whole class view in the constructor, as a snapshot that doesn't follow later changes
 * of the data. Every class passes through Add, which appends its texts and its identity together,
 * so that the two lists stay in step and each row has at least kColumns texts. Counters and
 * CounterColumns must keep the same order, since one gives the texts and the other the headings of
 * the same columns.
 */
#include "controls/resultviews/ClassViewRows.h"

#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsTeamClassData.h"
#include "client/score/clsTeamSystem.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClientCtrl2 {

namespace {

const QString kClassViewTimePattern = QStringLiteral("h\\:nn\\:ss");

// "(Relay) name": a group class's name behind its kind.
QString GroupClassName(const char* kindKey, const QString& name) {
  return QLatin1Char('(') + Common::basCommonFunction::GetResourceText(kindKey) +
         QStringLiteral(") ") + name;
}

}  // namespace

ClassViewRows::ClassViewRows(const OrvikClient2::clsMainData& mainData,
                             const OrvikClient2::clsRelayData* relayData,
                             const OrvikClient2::clsTeamSystem* teamSystem) {
  using Common::basCommonFunction::GetResourceText;
  if (relayData != nullptr) {
    const auto relayClasses = relayData->RelayClassDataTable();
    // The six empty texts hold the place of the counters after the entries, the prizes and the
    // qualifiers, so that the start time falls into column 9, where an individual class shows its
    // first start.
    for (const auto& relayClass : *relayClasses)
      Add(relayClass->ObjectId(),
          {GroupClassName("RES_LABEL_RELAY", relayClass->RelayClassName()), QStringLiteral("---"),
           QString::number(relayClass->RelayEntryList().Count()), QString(), QString(), QString(),
           QString(), QString(), QString(), relayClass->StartTimeToString(kClassViewTimePattern),
           QString()});
  }
  if (teamSystem != nullptr) {
    // Gives three texts only; Add fills the other eight with empty ones.
    for (const auto& teamClass : teamSystem->TeamClassDataTable())
      Add(teamClass->ObjectId(),
          {GroupClassName("RES_LABEL_TEAM", teamClass->TeamClassName()), QStringLiteral("---"),
           QString::number(teamClass->TeamEntryList().Count())});
  }
  const QString scoreO = GetResourceText("RES_META_SCORE_O");
  const QString noStart = QStringLiteral("--:--:--");
  const auto classes = mainData.ClassDataTable();
  for (const auto& classData : *classes) {
    QStringList texts{classData->ClassName(),
                      classData->ScoreClassData() != nullptr ? scoreO : classData->CourseName()};
    texts << Counters(*classData);
    texts << QString::number(classData->PrizeCount()) << classData->QualifyCountToString();
    const OrvikClient2::clsStartList& startList = classData->StartList();
    // An empty start list has no first or last runner to read, so both cells show dashes. With a
    // single runner both cells show the same time.
    if (startList.Count() == 0) {
      texts << noStart << noStart;
    } else {
      texts << startList.RunnerData(1)->StartTimeToString(kClassViewTimePattern)
            << startList.RunnerData(startList.Count())->StartTimeToString(kClassViewTimePattern);
    }
    Add(classData->ObjectId(), std::move(texts));
  }
}

// Absent and started are derived, not read: with 20 entries, 12 finished and 3 out, absent is 20 -
// 12 - 3 = 5 and started is 12 + 3 = 15, giving 20, 5, 15, 12, 3. Absent therefore covers every
// entry that is in neither the finish list nor the not-finish list.
QStringList ClassViewRows::Counters(const OrvikClient2::clsClassData& classData) {
  const int entries = classData.RunnerTable().Count();
  const int finished = classData.FinishList().Count();
  const int out = classData.NotFinishList().Count();
  return {QString::number(entries), QString::number(entries - finished - out),
          QString::number(finished + out), QString::number(finished), QString::number(out)};
}

QList<ModelGrid::Column> ClassViewRows::CounterColumns() {
  return {{"RES_CLIENT_CONTROL_ENTRY", 480, Qt::AlignRight},
          {"RES_CLIENT_CONTROL_ABSENT", 480, Qt::AlignRight},
          {"RES_CLIENT_CONTROL_START", 480, Qt::AlignRight},
          {"RES_CLIENT_CONTROL_FINISH", 480, Qt::AlignRight},
          {"RES_CLIENT_CONTROL_LEFT", 480, Qt::AlignRight},
          {"RES_CLASS_VIEW_PRIZE", 480, Qt::AlignRight}};
}

// Fills short rows up to kColumns with empty texts; a longer row would not be cut.
void ClassViewRows::Add(const QString& objectId, QStringList texts) {
  while (texts.size() < kColumns) texts << QString();
  rows_ << std::move(texts);
  objectIds_ << objectId;
}

}  // namespace OrvikClientCtrl2
