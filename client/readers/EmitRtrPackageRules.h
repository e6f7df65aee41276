#pragma once

#include <QString>

namespace OrvikClient2 {

class clsChangesData;
class clsEmitRtrPackage;
class clsEmitRtrSession;
class clsMainData;
class clsOperationData;
class clsRunnerData;

// What one new package of a radio session gives, by the session's recorder
// program and the record's type: a start or finish time of a runner, a
// manual finish time, an unattended item that no runner took, or nothing
// beyond the package itself. Stocks the package record, the log line and the
// change records; the caller flushes both stocks. A start or finish item
// whose time the replay would refuse raises Platform::RuntimeError before
// anything is stocked or sent.
class EmitRtrPackageRules {
 public:
  enum class Event { None, Start, Finish, Unattended, Sync };
  struct Outcome {
    Event Kind = Event::None;
    QString Message;
  };

  EmitRtrPackageRules(const clsMainData& mainData, clsChangesData& changes,
                      clsOperationData& operations);

  Outcome Manage(const clsEmitRtrSession& session, const clsEmitRtrPackage& package);

 private:
  enum class Timing {
    Nothing,
    RunnerStart,
    RunnerFinishPrimary,
    RunnerFinishSecondary,
    ManualFinish,
    UnattendedStart,
    UnattendedFinish,
    UnattendedNoList,
    StartWindow,
  };
  struct Decision {
    Timing What = Timing::Nothing;
    bool ZeroStartNumber = false;
    bool WithoutTime = false;
  };
  static Decision Decide(const QString& program, const QString& type, const QString& dataType,
                         bool runnerFound);
  // The one runner planned to start within about 10 s of the recorder's time.
  const clsRunnerData* RunnerInStartWindow(const clsEmitRtrPackage& package) const;

  const clsMainData& mainData_;
  clsChangesData& changes_;
  clsOperationData& operations_;
};

}  // namespace OrvikClient2
