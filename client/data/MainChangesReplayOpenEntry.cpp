// Open entries: a competitor entered at a desk on race day. One record
// creates the competitor when its identity is new, or changes the items the
// desk changed; either way it ends up an open entry, filed again.
#include <functional>
#include <optional>

#include "client/base/basObjectId.h"
#include "client/data/MainChangesReplayRecord.h"
#include "client/data/basTableFile.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"

namespace OrvikClient2::MainChangesReplayParts {
namespace {

using ItemChange = std::function<void(clsRunnerData&)>;

// The changes of the name-value items from field 5 on, read whole before any
// is made; unknown names and a trailing name without value are skipped.
QList<ItemChange> ReadItems(const ReplayRecord& record) {
  QList<ItemChange> changes;
  for (int item = 5; item + 1 <= record.Bound(); item += 2) {
    const QString name = record.Text(item);
    const int value = item + 1;
    if (name == QLatin1String("CLASS")) {
      const auto classData = record.SharedClass(record.Text(value));
      changes << [classData](clsRunnerData& r) { r.setClassData(classData); };
    } else if (name == QLatin1String("COURSE")) {
      const auto course = record.SharedCourse(record.Text(value));
      changes << [course](clsRunnerData& r) { r.setSpecificCourseData(course); };
    } else if (name == QLatin1String("STARTTIME")) {
      const double time = record.Time(value);
      changes << [time](clsRunnerData& r) { r.setStartListStartTime(time); };
    } else if (name == QLatin1String("CARD")) {
      const int32_t number = record.Number(value);
      changes << [number](clsRunnerData& r) { r.setCardNumberAt(1, number); };
    } else if (name == QLatin1String("AGE")) {
      const int32_t age = record.Number(value);
      changes << [age](clsRunnerData& r) { r.setAge(age); };
    } else if (name == QLatin1String("SEX")) {
      const int32_t sex = record.Number(value);
      changes << [sex](clsRunnerData& r) { r.setSex(static_cast<OrvikRunnerSex>(sex)); };
    } else {
      using Setter = void (clsRunnerData::*)(const QString&);
      static const QHash<QString, Setter> kTexts{
          {QStringLiteral("RUNNER1"), &clsRunnerData::setRunnerName1},
          {QStringLiteral("RUNNER2"), &clsRunnerData::setRunnerName2},
          {QStringLiteral("CLUB1"), &clsRunnerData::setClubName1},
          {QStringLiteral("CLUB2"), &clsRunnerData::setClubName2}};
      const auto setter = kTexts.value(name);
      if (!setter) continue;
      const QString text = record.FreeText(value);
      changes << [setter, text](clsRunnerData& r) { (r.*setter)(text); };
    }
  }
  return changes;
}

void OpenEntry(const ReplayRecord& record) {
  std::shared_ptr<clsRunnerData> runner = record.SharedRunner(record.Text(4));
  int32_t startNumber = 0;
  if (!runner) {
    QString numberText = record.Text(4);
    numberText.remove(QStringLiteral("RUNNER_"));
    startNumber = ReplayRecord::WholeNumber(numberText);
    // "RUNNER_0512" names start number 512: a competitor already there is
    // the one meant, not a second competitor under an identity in use.
    runner = record.SharedRunner(basObjectId::RunnerObjectId(startNumber));
  }
  const QList<ItemChange> changes = ReadItems(record);
  const bool created = !runner;
  if (created) {
    runner = std::make_shared<clsRunnerData>();
    runner->SetMainDataObject(record.main.RunnerOwner());
    runner->setStartNumber(startNumber);
    runner->InitIntermediateTimes(record.main.IntermediatePointTable()->Count());
    record.PersonalEvent(*runner);
  } else {
    record.PersonalEvent(*runner);
    runner->CheckStatus(true);
  }
  {
    std::optional<RefileOnFailure> refile;
    if (!created) refile.emplace(*runner);
    if (!created) runner->RemoveFromIntermediateTimeLists();
    for (const ItemChange& change : changes) change(*runner);
    runner->setOpenEntryFlag(true);
    if (runner->CompulsoryResult() == QLatin1String("DNS"))
      runner->SetCompulsoryTime(QString(), runner->CompulsoryRecordTime(),
                                runner->CompulsoryRecordMilliSec(), runner->CompulsoryFinishTime(),
                                runner->CompulsoryFinishMilliSec());
    runner->AddToIntermediateTimeLists();
    if (created)
      record.main.EnterRunner(runner);
    else
      runner->CheckStatus(false);
  }
  record.Done();
}

}  // namespace

void AddOpenEntryHandlers(HandlerTable& handlers) {
  handlers.insert(QStringLiteral("OPEN_ENTRY"), OpenEntry);
}

}  // namespace OrvikClient2::MainChangesReplayParts
