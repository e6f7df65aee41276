// Runner assignment edits: class, own course, categories and change-over
// links. The first three take the runner out of every table, change the
// assignment and file it again, so that class, start, category and
// intermediate-time lists follow.
#include "client/data/MainChangesReplayRecord.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"

namespace OrvikClient2::MainChangesReplayParts {
namespace {

template <class Change>
void Reassign(const ReplayRecord& record, clsRunnerData& runner, const Change& change) {
  record.PersonalEvent(runner);
  runner.CheckStatus(true);
  {
    RefileOnFailure refile(runner);
    change();
    runner.CheckStatus(false);
  }
}

void ClassEdit(const ReplayRecord& record) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  const auto newClass = record.SharedClass(record.Text(5));
  Reassign(record, *runner, [&] {
    runner->RemoveFromIntermediateTimeLists();
    runner->setClassData(newClass);
    runner->AddToIntermediateTimeLists();
  });
  record.Done();
}

void CourseEdit(const ReplayRecord& record) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  const auto course = record.SharedCourse(record.Text(5));
  Reassign(record, *runner, [&] { runner->setSpecificCourseData(course); });
  record.Done();
}

// The category of the name, created at the end of the table when no runner
// named it before.
std::shared_ptr<clsCategoryData> CategoryNamed(clsMainData& main, const QString& name) {
  auto& table = main.Tables().CategoryDataTable;
  const QString id = QStringLiteral("CATEGORY_") + name;
  if (const auto* found = table.Find(id)) return *found;
  auto category = std::make_shared<clsCategoryData>();
  category->setCategoryName(name);
  category->ResultList().SetRankingOption(main.MilliSecOrder(), main.RoundedUpFlag(),
                                          main.UseMsecForRank(), main.RankTimeOverLower());
  table.Add(category, category->ObjectId());
  return category;
}

void DropUnheldCategories(clsMainData& main) {
  auto& table = main.Tables().CategoryDataTable;
  for (int position = table.Count(); position >= 1; --position)
    if (table.Item(position)->EntryCount() == 0) table.Remove(position);
}

void CategoryEdit(const ReplayRecord& record) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  // Category names are written with their commas escaped like every field,
  // and read back as the table loaders read them.
  const QStringList names = record.FreeTextsFrom(5);
  Reassign(record, *runner, [&] {
    runner->setCategoryDataCount(static_cast<int>(names.size()));
    for (int i = 1; i <= names.size(); ++i)
      runner->setCategoryData(i, CategoryNamed(record.main, names[i - 1]));
  });
  DropUnheldCategories(record.main);
  record.Done();
}

void ChangeOverEdit(const ReplayRecord& record) {
  // Either side may be missing; that is no error and raises no warning.
  const auto before = record.SharedRunner(record.Text(4));
  const auto after = record.SharedRunner(record.Text(5));
  clsRunnerData* oldFollower = before ? before->AfterRunnerData() : nullptr;
  clsRunnerData* oldPredecessor = after ? after->BeforeRunnerData() : nullptr;
  if (before) before->setAfterRunnerData(after);
  if (after) after->setBeforeRunnerData(before);
  if (oldFollower && oldFollower != after.get()) {
    oldFollower->setBeforeRunnerData(nullptr);
    oldFollower->CheckStatus(false);
  }
  if (oldPredecessor && oldPredecessor != before.get()) {
    oldPredecessor->setAfterRunnerData(nullptr);
    oldPredecessor->CheckStatus(false);
  }
  if (before) before->CheckStatus(false);
  if (after) after->CheckStatus(false);
  record.Done();
}

}  // namespace

void AddAssignmentHandlers(HandlerTable& handlers) {
  handlers.insert(QStringLiteral("RUNNER_CLASS_EDIT"), ClassEdit);
  handlers.insert(QStringLiteral("RUNNER_COURSE_EDIT"), CourseEdit);
  handlers.insert(QStringLiteral("RUNNER_CATEGORY_EDIT"), CategoryEdit);
  handlers.insert(QStringLiteral("RUNNER_CHANGE_OVER_EDIT"), ChangeOverEdit);
}

}  // namespace OrvikClient2::MainChangesReplayParts
