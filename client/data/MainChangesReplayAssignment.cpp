// Runner assignment edits: class, own course, categories and change-over
// links. The first three take the runner out of every table, change the
// assignment and file it again, so that class, start, category and
// intermediate-time lists follow.
#include <QSet>

#include "client/data/MainChangesReplayRecord.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"

namespace OrvikClient2::MainChangesReplayParts {
namespace {

// Class, own course and categories of a runner as they stood before the
// record, to be put back when it cannot be filed under the new ones.
struct Assignment {
  std::shared_ptr<clsClassData> classData;
  std::shared_ptr<clsCourseData> course;
  QList<std::shared_ptr<clsCategoryData>> categories;

  static Assignment Of(const ReplayRecord& record, const clsRunnerData& runner) {
    Assignment assignment;
    if (const clsClassData* classData = runner.ClassData())
      assignment.classData = record.SharedClass(classData->ObjectId());
    if (const clsCourseData* course = runner.SpecificCourseData())
      assignment.course = record.SharedCourse(course->ObjectId());
    auto& categories = record.main.Tables().CategoryDataTable;
    for (int slot = 1; slot <= runner.CategoryDataCount(); ++slot) {
      const clsCategoryData* category = runner.CategoryData(slot);
      const auto* shared = category ? categories.Find(category->ObjectId()) : nullptr;
      assignment.categories << (shared ? *shared : nullptr);
    }
    return assignment;
  }

  void RestoreTo(clsRunnerData& runner) const {
    runner.setClassData(classData);
    runner.setSpecificCourseData(course);
    runner.setCategoryDataCount(static_cast<int>(categories.size()));
    for (int slot = 1; slot <= categories.size(); ++slot)
      runner.setCategoryData(slot, categories[slot - 1]);
  }
};

// Takes the runner out of its tables, changes its assignment and files it
// again; when that fails the runner is filed under its old assignment, as it
// was before the record, and the error goes to the journal.
template <class Change>
void Reassign(const ReplayRecord& record, clsRunnerData& runner, const Change& change,
              const std::function<void()>& beforeRestore = {}) {
  record.PersonalEvent(runner);
  const Assignment before = Assignment::Of(record, runner);
  runner.CheckStatus(true);
  {
    RefileOnFailure refile(runner, [&] {
      if (beforeRestore) beforeRestore();
      before.RestoreTo(runner);
    });
    change();
    runner.CheckStatus(false);
  }
}

void ClassEdit(const ReplayRecord& record) {
  clsRunnerData* runner = record.Runner();
  if (!runner) return;
  const auto newClass = record.SharedClass(record.Text(5));
  const auto oldClass =
      record.SharedClass(runner->ClassData() ? runner->ClassData()->ObjectId() : QString());
  Reassign(
      record, *runner,
      [&] {
        runner->RemoveFromIntermediateTimeLists();
        runner->setClassData(newClass);
        runner->AddToIntermediateTimeLists();
      },
      [&] {
        // Back into the old class's intermediate-time lists, whichever
        // class's lists the failure left it in.
        try {
          runner->RemoveFromIntermediateTimeLists();
        } catch (...) {
        }
        runner->setClassData(oldClass);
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
  try {
    Reassign(record, *runner, [&] {
      runner->setCategoryDataCount(static_cast<int>(names.size()));
      for (int i = 1; i <= names.size(); ++i)
        runner->setCategoryData(i, CategoryNamed(record.main, names[i - 1]));
    });
  } catch (...) {
    // Categories the failed record created go again.
    DropUnheldCategories(record.main);
    throw;
  }
  DropUnheldCategories(record.main);
  record.Done();
}

// True when linking Before to hand over to After closes a loop: the walk
// along the followers from After comes back to Before.
bool ClosesLoop(const clsRunnerData& before, const clsRunnerData& after) {
  QSet<const clsRunnerData*> walked;
  for (const clsRunnerData* runner = &after; runner && !walked.contains(runner);
       runner = runner->AfterRunnerData()) {
    if (runner == &before) return true;
    walked.insert(runner);
  }
  return false;
}

void ChangeOverEdit(const ReplayRecord& record) {
  // Either side may be missing; that is no error and raises no warning.
  const auto before = record.SharedRunner(record.Text(4));
  const auto after = record.SharedRunner(record.Text(5));
  // A runner cannot start at its own finish, however many legs lie between.
  if (before && after && ClosesLoop(*before, *after)) {
    record.Warn(QStringLiteral("RES_REPLAY_CHANGE_OVER_LOOP"),
                before->ObjectId() + QStringLiteral(" -> ") + after->ObjectId());
    return;
  }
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
