/*
 * Records which working indexes of each function are running on a node; starts and condition
 * changes end in the same add-or-replace step, and a stop takes the index out again.
 */
#include "client/network/clsNetworkTreeItem.h"

namespace OrvikClient2 {

// Looks up with Find rather than GetFunctionWorkingSet, so that asking about an unknown function
// registers nothing.
bool clsNetworkTreeItem::IsFunctionWork(const QString& functionName) const {
  const WorkingSet* workingSet = FunctionWorkingTable.Find(functionName);
  return workingSet != nullptr && !workingSet->IsEmpty();
}

clsNetworkTreeItem::WorkingSet& clsNetworkTreeItem::GetFunctionWorkingSet(
    const QString& functionName) {
  if (WorkingSet* workingSet = FunctionWorkingTable.Find(functionName)) return *workingSet;
  FunctionWorkingTable.Add(WorkingSet(), functionName);
  // The collection counts from 1, so the set just added sits at Count().
  return FunctionWorkingTable.Item(FunctionWorkingTable.Count());
}

void clsNetworkTreeItem::FunctionStarted(const QString& functionName, qint32 workingIndex) {
  FunctionConditionChanged(functionName, workingIndex, QString());
}

void clsNetworkTreeItem::FunctionStopped(const QString& functionName, qint32 workingIndex) {
  WorkingSet& workingSet = GetFunctionWorkingSet(functionName);
  const QString key = QString::number(workingIndex);
  // A stop for an index that is not recorded removes nothing, but the function stays registered.
  if (workingSet.HasKey(key)) workingSet.Remove(key);
}

void clsNetworkTreeItem::FunctionConditionChanged(const QString& functionName, qint32 workingIndex,
                                                  const QString& condition) {
  WorkingSet& workingSet = GetFunctionWorkingSet(functionName);
  const QString key = QString::number(workingIndex);
  if (QString* recorded = workingSet.Find(key))
    *recorded = condition;
  else
    workingSet.Add(condition, key);
}

}  // namespace OrvikClient2
