/*
 * Picks the runners of one class, or all of them, sorts them by a chosen key and turns a runner
 * into the texts of its table row. The sorter holds only keys and row indexes; the runners wait in
 * a list beside it and are fetched by index once the order is known. Nothing is kept between
 * calls.
 */
#include "eventmanager/entries/CardAssignRows.h"

#include "client/entities/clsManagerRunner.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSort.h"

namespace OrvikEventManager2::CardAssignRows {

namespace {

// The key is a number or a text depending on the order; an order value outside the named ones
// sorts by start number.
Common::SortKey KeyOf(const OrvikClient2::clsManagerRunner& runner, int order) {
  switch (order) {
    case kByStartTime:
      return runner.StartListStartTime();
    case kByClub:
      return runner.ClubName1();
    case kByClass:
      return runner.ClassName() + QStringLiteral("    ") + QString::number(runner.StartNumber());
    case kByName:
      return runner.RunnerName1();
    default:
      return runner.StartNumber();
  }
}

}  // namespace

QList<RunnerPointer> OrderedRows(const RunnerTableType& runners, const QString& className, int order) {
  QList<RunnerPointer> taken;
  Common::CclsSort sort;
  for (const RunnerPointer& runner : runners) {
    if (!className.isEmpty() && runner->ClassName() != className) continue;
    // The index must be read before the runner is appended, so that it points at that runner.
    sort.AddLong(KeyOf(*runner, order), static_cast<int>(taken.size()));
    taken.append(runner);
  }
  QList<RunnerPointer> ordered;
  ordered.reserve(taken.size());
  for (int line = 1; line <= sort.Count(); ++line) ordered.append(taken[sort.LongItem(line)]);
  return ordered;
}

QStringList RowTexts(const OrvikClient2::clsManagerRunner& runner) {
  return {runner.StartNumberToString(QStringLiteral("(000)")),
          runner.ClassName(),
          runner.StartListStartTimeToString(Common::CbasGeneral::kTimePatternH),
          runner.RunnerName1(),
          runner.ClubName1(),
          runner.AllCardNumberToString(),
          runner.CardMemo()};
}

}  // namespace OrvikEventManager2::CardAssignRows
