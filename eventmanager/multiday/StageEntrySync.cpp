/*
 * Brings a series' entries in line with the runners of one stage, or only finds out whether they
 * differ. A SyncPass first clears the stage from entries that have no runner left, then lets each
 * runner with an entry id update its entry, creating it if needed. Each change is preceded by a
 * call of Differs(), which records the difference and, in check-only mode, ends the pass before
 * anything is written. New steps have to keep that order, or a check would alter the data.
 */
#include "eventmanager/multiday/StageEntrySync.h"

#include <memory>

#include "client/entities/clsManagerRunner.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/base/basObjectId.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEntryEvCtegry.h"
#include "eventmanager/multiday/clsMultiDayManager.h"

namespace OrvikEventManager2 {

namespace {

using OrvikClient2::clsManagerRunner;
using OrvikClient2::clsMultiDayEntryData;

template <typename Table>
void RemoveStageValue(Table& table, const QString& stageId) {
  if (table.HasKey(stageId)) table.Remove(stageId);
}

// Takes out any value held for the stage first, so that the key stands in the table only once.
template <typename Table, typename Value>
void SetStageValue(Table& table, const Value& value, const QString& stageId) {
  RemoveStageValue(table, stageId);
  table.Add(value, stageId);
}

// Removes what the entry holds for this stage only; the entry itself, its general data and its
// other stages remain.
void ClearStage(clsMultiDayEntryData& entry, const QString& stageId) {
  RemoveStageValue(entry.EventEntryTable(), stageId);
  RemoveStageValue(entry.EventCategoryTable(), stageId);
  RemoveStageValue(entry.EventClassNameTable(), stageId);
  RemoveStageValue(entry.EventCourseNameTable(), stageId);
  RemoveStageValue(entry.EventStartNumberTable(), stageId);
  RemoveStageValue(entry.EventStartTimeTable(), stageId);
  RemoveStageValue(entry.EventResultTable(), stageId);
}

// The id as the entry list keeps it ("0012" is 12), so that a runner whose
// id is written another way still meets its entry.
QString NormalisedEntryId(const QString& entryId) {
  return OrvikClient2::basObjectId::NormalizeMultiDayEntryId(entryId);
}

// Copies only what holds for the whole series. Course, start number, start time and categories
// belong to the stage and are set by the rest of Follow. Group members are numbered from 1.
std::shared_ptr<clsMultiDayEntryData> NewEntryFrom(const clsManagerRunner& runner) {
  auto entry = std::make_shared<clsMultiDayEntryData>();
  entry->setEntryId(runner.MultiDayEntryId());
  entry->setAge(runner.Age());
  entry->setCardMemo(runner.CardMemo());
  entry->setCardNumber(runner.CardNumber());
  entry->setClassName(runner.ClassName());
  entry->setClubName1(runner.ClubName1());
  entry->setClubName2(runner.ClubName2());
  entry->setCountryName1(runner.CountryName1());
  entry->setCountryName2(runner.CountryName2());
  entry->setRunnerName1(runner.RunnerName1());
  entry->setRunnerName2(runner.RunnerName2());
  if (runner.GroupMemberCount() > 0) {
    entry->setGroupMemberCount(runner.GroupMemberCount());
    for (int i = 1; i <= runner.GroupMemberCount(); ++i)
      entry->setGroupMemberName(i, runner.GroupMemberName(i));
  }
  entry->setSex(runner.Sex());
  return entry;
}

// One sync pass; `differs` is called at every difference and answers
// whether the pass goes on to make the change.
class SyncPass {
 public:
  SyncPass(clsMultiDayManager& manager, const QString& stageId, bool checkOnly)
      : manager_(manager), stageId_(stageId), checkOnly_(checkOnly) {}

  // False as soon as a difference is found in check-only mode.
  bool Differs() {
    // Set before the answer is given, so Changed() is also true for a check that stops here.
    changed_ = true;
    return !checkOnly_;
  }
  bool Changed() const { return changed_; }

  bool Run(const RunnerTableType& runners) {
    // Serves only to tell which entries still have a runner, so the first runner of an id is
    // enough. The keys are normalised because they are compared with the entries' own ids.
    Platform::KeyedCollection<clsManagerRunner*> byEntryId;
    for (const auto& runner : runners) {
      const QString id = runner->MultiDayEntryId();
      if (id.isEmpty()) continue;
      const QString key = NormalisedEntryId(id);
      if (!byEntryId.HasKey(key)) byEntryId.Add(runner.get(), key);
    }
    for (const auto& entry : manager_.EntryDataTable()) {
      // Entries not entered at this stage are passed over, as they have nothing to withdraw.
      if (!entry->EventEntry(stageId_) || byEntryId.HasKey(entry->EntryId())) continue;
      if (!Differs()) return false;
      ClearStage(*entry, stageId_);
    }
    // Runners without an entry id take no part in the series. If two share an id, both are
    // followed in table order and the later one's values stand.
    for (const auto& runner : runners)
      if (!runner->MultiDayEntryId().isEmpty() && !Follow(*runner, NormalisedEntryId(runner->MultiDayEntryId())))
        return false;
    return true;
  }

 private:
  // Steps through the stage's fields one by one, writing only those that differ. It returns false
  // only when a check has met its first difference.
  bool Follow(const clsManagerRunner& x, const QString& entryId) {
    auto& entries = manager_.EntryDataTable();
    const auto* found =
        entries.Find(OrvikClient2::basObjectId::MakeObjectId(OrvikClient2::basObjectId::kMultiEntryPrefix, entryId));
    std::shared_ptr<clsMultiDayEntryData> t = found ? *found : nullptr;
    // A new entry is also listed under its class if the series knows that class, then goes through
    // the steps below like an existing one, which give it its stage values.
    if (!t) {
      if (!Differs()) return false;
      t = NewEntryFrom(x);
      if (!x.ClassName().isEmpty())
        if (auto cls = manager_.MultiDayClassData(OrvikClient2::basObjectId::kMultiClassPrefix + x.ClassName());
            cls && !cls->EntryTable().HasKey(t->ObjectId()))
          cls->EntryTable().Add(t, t->ObjectId());
      entries.Add(t, t->ObjectId());
    }
    if (!t->EventEntry(stageId_)) {
      if (!Differs()) return false;
      SetStageValue(t->EventEntryTable(), true, stageId_);
    }
    const QString k = t->EventClassName(stageId_);
    const QString c = x.ClassName();
    // An empty stage class means that the entry's own class applies. With entry class "M21" and no
    // stage class, a runner in "M21" is no difference, while one in "M35" gets "M35" stored for
    // the stage. Once a stage class is stored, the runner is compared with that alone.
    if (k.isEmpty() ? c != t->ClassName() : c != k) {
      if (!Differs()) return false;
      SetStageValue(t->EventClassNameTable(), c, stageId_);
    }
    if (x.SpecifiedCourseName() != t->EventCourseName(stageId_)) {
      if (!Differs()) return false;
      SetStageValue(t->EventCourseNameTable(), x.SpecifiedCourseName(), stageId_);
    }
    if (x.StartNumber() != t->EventStartNumber(stageId_)) {
      if (!Differs()) return false;
      SetStageValue(t->EventStartNumberTable(), static_cast<double>(x.StartNumber()), stageId_);
    }
    if (t->EventStartTime(stageId_) != x.StartListStartTime()) {
      if (!Differs()) return false;
      SetStageValue(t->EventStartTimeTable(), x.StartListStartTime(), stageId_);
    }
    return FollowCategories(x, *t);
  }

  bool FollowCategories(const clsManagerRunner& x, clsMultiDayEntryData& t) {
    const int n = x.CategoryDataCount();
    auto g = t.EventCategory(stageId_);
    if (!g) {
      // No category record and no categories on the runner already agree, so no empty record is
      // created.
      if (n == 0) return true;
      if (!Differs()) return false;
      g = std::make_shared<OrvikClient2::clsMultiDayEntryEvCtegry>();
      for (int i = 1; i <= n; ++i) g->setCategoryName(i, x.CategoryName(i));
      SetStageValue(t.EventCategoryTable(), g, stageId_);
      return true;
    }
    // With equal counts only the names that differ are rewritten, and a check stops at the first
    // of them.
    if (g->CategoryCount() == n) {
      for (int i = 1; i <= n; ++i) {
        if (x.CategoryName(i) == g->CategoryName(i)) continue;
        if (!Differs()) return false;
        g->setCategoryName(i, x.CategoryName(i));
      }
      return true;
    }
    if (!Differs()) return false;
    // The count is set before the names, so going from 3 categories to 2 drops the third, and the
    // loop then rewrites the remaining two.
    g->setCategoryCount(n);
    for (int i = 1; i <= n; ++i) g->setCategoryName(i, x.CategoryName(i));
    return true;
  }

  clsMultiDayManager& manager_;
  const QString stageId_;
  const bool checkOnly_;
  bool changed_ = false;
};

}  // namespace

bool StageEntrySync::SyncEntryData(const RunnerTableType& aRunnerTable, clsMultiDayManager& aManager,
                                   const QString& aStageId, bool aCheckOnly) {
  SyncPass pass(aManager, aStageId, aCheckOnly);
  // The result can be ignored: Run returns false only after Differs() has set the flag that
  // Changed() reads.
  pass.Run(aRunnerTable);
  // A check reports its finding without a notice, and a pass that changed nothing sends none
  // either, so listeners are told only of real changes.
  if (aCheckOnly || !pass.Changed()) return pass.Changed();
  aManager.NoticeEntryDataRefreshed();
  return true;
}

}  // namespace OrvikEventManager2
