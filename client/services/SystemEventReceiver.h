#pragma once

#include <QString>

namespace OrvikClient2 {

// What a program registers with the system event listener to follow the
// client system. A receiver overrides the notices it wants; the others do
// nothing, so one that wants none of a kind is simply passed over.
class SystemEventReceiver {
 public:
  virtual ~SystemEventReceiver() = default;

  virtual void Notice(const QString& /*SourceName*/, const QString& /*EventName*/) {}
  virtual void NoticeCompetitorCardManaged(const QString& /*aPhysicalCardObjectId*/,
                                           const QString& /*aManagedResult*/) {}
  virtual void NoticeCompetitorCardUserFound(const QString& /*aPhysicalCardObjectId*/,
                                             const QString& /*aRunnerObjectId*/) {}
};

}  // namespace OrvikClient2
