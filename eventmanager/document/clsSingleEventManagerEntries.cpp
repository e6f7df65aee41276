// The multi-day entries of one stage put into the document's start list.

#include <QSet>
#include <algorithm>
#include <vector>

#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "client/entities/clsManagerRunner.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEntryEvCtegry.h"
#include "common/CbasGeneralText.h"
#include "eventmanager/document/basEventManagerTables.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "platform/NumberText.h"
#include "platform/Prompt.h"
#include "platform/Rounding.h"

namespace OrvikEventManager2 {

namespace {

// The entry table passed in is keyed by this prefix plus the entry id, while the collection of
// entries to add is keyed by the bare id.
const QString kMultiEntryKeyPrefix = QStringLiteral("MULTI_ENTRY_");

// Class and categories fall back to the entry's general ones when the stage has none; course,
// start time and start number come from the stage alone. The number must be settled before this
// call, because it is copied into the runner here.
std::shared_ptr<OrvikClient2::clsManagerRunner> StageRunner(const OrvikClient2::clsMultiDayEntryData& entry,
                                                            const QString& stageId) {
  auto runner = std::make_shared<OrvikClient2::clsManagerRunner>();
  runner->setAge(entry.Age());
  runner->setCardMemo(entry.CardMemo());
  runner->setCardNumber(entry.CardNumber());
  runner->setClubName1(entry.ClubName1());
  runner->setClubName2(entry.ClubName2());
  runner->setCompetitorId(entry.CompetitorId());
  runner->setCountryName1(entry.CountryName1());
  runner->setCountryName2(entry.CountryName2());
  runner->setMemo(entry.Memo());
  runner->setPhoneNumber(entry.PhoneNumber());
  runner->setRunnerName1(entry.RunnerName1());
  runner->setRunnerName2(entry.RunnerName2());
  runner->setSex(entry.Sex());
  const QString stageClass = entry.EventClassName(stageId);
  runner->setClassName(stageClass.isEmpty() ? entry.ClassName() : stageClass);
  runner->setSpecifiedCourseName(entry.EventCourseName(stageId));
  runner->setCourseName(entry.EventCourseName(stageId));
  runner->setMultiDayEntryId(entry.EntryId());
  runner->setStartListStartTime(entry.EventStartTime(stageId));
  runner->setStartNumber(entry.EventStartNumber(stageId));
  for (int n = 1; n <= entry.GroupMemberCount(); ++n) runner->setGroupMemberName(n, entry.GroupMemberName(n));
  // Stage categories replace the general ones as a whole and are not merged: with one stage
  // category and three general ones, the runner gets just the one.
  if (const auto stageCategories = entry.EventCategory(stageId);
      stageCategories && stageCategories->CategoryCount() > 0) {
    for (int n = 1; n <= stageCategories->CategoryCount(); ++n)
      runner->setCategoryName(n, stageCategories->CategoryName(n));
  } else {
    for (int n = 1; n <= entry.CategoryNameCount(); ++n) runner->setCategoryName(n, entry.CategoryName(n));
  }
  return runner;
}

// Takes out a number already stored for the stage before adding the new one. The entry itself is
// changed, which is how StageRunner later finds the number.
void StoreStageStartNumber(OrvikClient2::clsMultiDayEntryData& entry, const QString& stageId, int number) {
  auto& numbers = entry.EventStartNumberTable();
  if (numbers.HasKey(stageId)) numbers.Remove(stageId);
  numbers.Add(static_cast<double>(number), stageId);
}

}  // namespace

// Runners without an entry id stay in every mode. With replace, all runners with an id go.
// Otherwise only those whose id is in the given table are affected: overwrite removes them, and
// without it they stay and their entry is not added. That lookup covers the whole table, so
// overwrite also removes a runner whose entry does not run this stage.
void clsSingleEventManager::ApplyEntryDataTable(const QString& stageId,
                                                const OrvikClient2::MultiDayEntryTable& entries,
                                                bool replace, bool overwrite, bool saveDirectly,
                                                const NameTableType* deletedEntryIds) {
  using OrvikClient2::clsMultiDayEntryData;
  // 1. The entries that run the stage, in table order, by entry id.
  Platform::KeyedCollection<std::shared_ptr<clsMultiDayEntryData>> toAdd;
  // When two entries share an id, the first in table order is taken.
  for (const auto& entry : entries)
    if (entry->EventEntry(stageId) && !toAdd.HasKey(entry->EntryId())) toAdd.Add(entry, entry->EntryId());

  // 2. Runners kept or marked; what the kept ones hold of the numbers.
  QSet<int> used;
  int highest = 0;
  std::vector<std::shared_ptr<OrvikClient2::clsManagerRunner>> marked;
  for (const auto& runner : runnerTable_) {
    const QString entryId = runner->MultiDayEntryId();
    bool keep = true;
    if (!entryId.isEmpty()) {
      if (replace) {
        keep = false;
      } else if (entries.HasKey(kMultiEntryKeyPrefix + entryId)) {
        if (overwrite)
          keep = false;
        else if (toAdd.HasKey(entryId))
          toAdd.Remove(entryId);
      }
    }
    // Collected here and deleted after the loop, so the table is not changed while it is walked.
    // The runner's number is not noted as used and becomes free again.
    if (!keep) {
      marked.push_back(runner);
      continue;
    }
    used.insert(runner->StartNumber());
    highest = std::max(highest, runner->StartNumber());
    // The runner of a deleted entry stays in the start list but loses its link, so a later run
    // treats it like one without an entry.
    if (deletedEntryIds && !entryId.isEmpty() && deletedEntryIds->HasKey(entryId))
      runner->setMultiDayEntryId(QString());
  }
  // 3.
  for (const auto& runner : marked) DeleteEntry(*runner, true);

  // 4. Numbers the entries bring along.
  for (const auto& entry : toAdd) {
    const int number = entry->EventStartNumber(stageId);
    if (number == -1) continue;
    used.insert(number);
    highest = std::max(highest, number);
  }
  // 5.
  int base = highest == 0 ? 1000 : (highest / 1000 + 2) * 1000;
  // 6. A free number for every entry without one: its id when that is a
  // free number, else the next number above the base that nothing holds.
  for (const auto& entry : toAdd) {
    if (entry->EventStartNumber(stageId) != -1) continue;
    int number = 0;
    const double idNumber = Platform::NumberText::LeadingNumber(entry->EntryId());
    if (idNumber > 0) {
      // Zero means no number yet. An id such as 0.4 rounds to 0, and one that is out of range or
      // already used leaves the 0 standing, so the search above the base takes over.
      const std::optional<int32_t> candidate = Platform::Rounding::ToLongHalfEven(idNumber);
      if (candidate && !used.contains(*candidate)) number = *candidate;
    }
    if (number == 0) {
      // A highest number of 57 gives a base of 2000, and 1234 gives 3000. The base is raised
      // before the test, so the first numbers tried are 2001 and 3001, and the next entry goes on
      // from there.
      do ++base;
      while (used.contains(base));
      number = base;
    }
    StoreStageStartNumber(*entry, stageId, number);
    used.insert(number);
  }

  // 7. The runners, with the classes and courses they name.
  bool classCreated = false;
  bool courseCreated = false;
  for (const auto& entry : toAdd) {
    const std::shared_ptr<OrvikClient2::clsManagerRunner> runner = StageRunner(*entry, stageId);
    const QString className = runner->ClassName();
    if (!className.isEmpty() && !classTable_.HasKey(className)) {
      auto record = std::make_shared<OrvikClient2::clsManagerClass>();
      record->setClassName(className);
      classTable_.Add(record, Common::CbasGeneral::UpperCaseAscii(className));
      classCreated = true;
    }
    const QString courseName = runner->CourseName();
    if (!courseName.isEmpty() && !courseTable_.HasKey(courseName)) {
      auto record = std::make_shared<OrvikClient2::clsManagerCourse>();
      record->setCourseName(courseName);
      courseTable_.Add(record, Common::CbasGeneral::UpperCaseAscii(courseName));
      courseCreated = true;
    }
    // Step 6 avoids the numbers in use, but a number an entry brought along was not tested and can
    // equal a kept runner's. Such an entry is reported and left out, and the loop goes on.
    if (runnerTable_.HasKey(QString::number(runner->StartNumber()))) {
      Platform::Prompt::Message message;
      message.text = QStringLiteral("Start number : ") + QString::number(runner->StartNumber()) +
                     QStringLiteral(" is already used !");
      Platform::Prompt::Current().ShowMessage(message);
      continue;
    }
    AppendExtraEntry(runner, true);
  }

  if (!saveDirectly) {
    // 8.
    modifiedFlag_ = true;
    if (classCreated) emit ClassListChanged();
    if (courseCreated) emit CourseListChanged();
    runnerListModifiedFlag_ = true;
    emit StartListChanged();
    emit ModifiedFlagRefreshed();
    return;
  }
  // 9. Straight into the connected folder.
  if (!clientSystem_) return;
  // Added classes and courses are written ahead of the runner list that names them.
  if (classCreated)
    basEventManager::WriteClassTable(*clientSystem_, classTable_, classOptionFields_, scoreClassTable_);
  if (courseCreated) basEventManager::WriteCourseTable(*clientSystem_, courseTable_, courseOptionFields_);
  basEventManager::WriteRunnerListTable(*clientSystem_, runnerTable_, runnerOptionFields_, false, QString());
}

}  // namespace OrvikEventManager2
