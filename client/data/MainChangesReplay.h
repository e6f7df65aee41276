#pragma once

#include <QHash>
#include <QString>

#include "client/data/MainRecordApplier.h"

namespace OrvikClient2 {

class WarningDataLink;

namespace MainChangesReplayParts {
struct ReplayRecord;
using CommandHandler = void (*)(const ReplayRecord& record);
}  // namespace MainChangesReplayParts

// Applies the change records of data class "MAIN" (and the score service's
// card records) to the main data. Every command reads and checks its whole
// record before it changes anything, so a record that cannot be applied
// (a number beyond 32 bits, a course beyond the bounds of its control
// setting) fails with a runtime error and leaves the event as it was; the
// journal lists the failed line and goes on. A record naming an identity the
// event does not have raises the unknown-identity warning and changes nothing.
class MainChangesReplay : public MainRecordApplier {
 public:
  MainChangesReplay();

  // Where the unknown-identity warnings go; the main data keeps its own
  // warnings link to itself.
  void SetWarningDataObject(WarningDataLink* warningData) { warnings_ = warningData; }

  void Apply(clsMainData& mainData, const Common::CclsSplit& lineData, bool initFlag) override;

 private:
  QHash<QString, MainChangesReplayParts::CommandHandler> handlers_;
  WarningDataLink* warnings_ = nullptr;
};

}  // namespace OrvikClient2
