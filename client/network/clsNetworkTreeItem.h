#pragma once

#include <QString>

#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

// One node of the event network as the node log describes it.
class clsNetworkTreeItem {
 public:
  // Working indexes of one function, keyed by the index in decimal, each
  // holding the condition last logged for it (empty until one is logged).
  using WorkingSet = Platform::KeyedCollection<QString>;

  // Also the node's key in the tree.
  QString NodeAddress;
  // Empty for the root.
  QString ParentNodeAddress;
  // The node's role text, such as "Main".
  QString Description;
  QString ComputerName;
  bool IsListen = false;
  qint32 ListenPort = 0;
  bool IsBackup = false;
  QString Version;
  // The reply functions the node answers, joined by "/ov2wd/".
  QString ReplyFunction;
  // When the node's parent logged it as connected.
  double ConnectedDateTime = 0.0;

  // True when at least one working index of the function is recorded.
  bool IsFunctionWork(const QString& functionName) const;
  // The function's working set; a function never seen gets an empty set,
  // which stays registered.
  WorkingSet& GetFunctionWorkingSet(const QString& functionName);

  // Recorded with an empty condition, replacing an earlier record of the index.
  void FunctionStarted(const QString& functionName, qint32 workingIndex);
  void FunctionStopped(const QString& functionName, qint32 workingIndex);
  void FunctionConditionChanged(const QString& functionName, qint32 workingIndex,
                                const QString& condition);

 private:
  // Working sets keyed by function name.
  Platform::KeyedCollection<WorkingSet> FunctionWorkingTable;
};

}  // namespace OrvikClient2
