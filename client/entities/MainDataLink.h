#pragma once

#include <QString>
#include <memory>

namespace OrvikClient2 {

class clsInterPointData;
class clsRelayTeamData;
class clsRunnerData;

// What the competitor, class and course records ask of the main data that owns
// them: the event's display and ranking settings, its intermediate points and
// the runner status computation. The main data implements it; a record keeps
// only this link to its owner, never its own copy of the owner's tables, so a
// reload that rebuilds the records leaves nothing dangling.
//
// The members with bodies have the value of an event that uses none of the
// setting, and tables that a main data without them does not keep.
class MainDataLink {
 public:
  virtual ~MainDataLink() = default;

  // 2 selects the second name form of runners, clubs and countries.
  virtual int RunnerNameDefault() const = 0;
  virtual int ClubNameDefault() const = 0;
  virtual int CountryNameDefault() const = 0;
  // The gross record time is tested against the class's time limit too.
  virtual bool CheckGrossTimeOverFlag() const = 0;

  // Display and ranking settings of the event.
  // Fraction of a second shown in texts: 0 none, 1 tenths, 2 hundredths.
  virtual int MilliSecOrder() const { return 0; }
  // Record times are shown rounded up to the shown precision instead of cut.
  virtual bool RoundedUpFlag() const { return false; }
  // A runner over the time limit and disqualified is named by the time limit.
  virtual bool RankTimeOverLower() const { return false; }
  // A disqualified runner's result shows FormatDisqExpression when this is set.
  virtual bool FormatDisqFlag() const { return false; }
  virtual QString FormatDisqExpression() const { return QString(); }
  // Late-start possibilities make no runner irregular or suspicious.
  virtual bool IgnoreLatePossibilityFlag() const { return false; }
  // A start later (earlier) than the start-list start by more than this is
  // flagged; durations in days.
  virtual double LateStartAlert() const { return 0.0; }
  virtual double EarlyStartAlert() const { return 0.0; }
  // True while the main data loads its tables: a runner check then leaves its
  // relay team alone, since the team is checked once the load is complete.
  virtual bool InitializingFlag() const { return false; }

  // Number of the event's intermediate points (the slots each runner gets).
  virtual int IntermediatePointCount() const = 0;
  // The point at a 1-based index; nullptr when there is none.
  virtual std::shared_ptr<clsInterPointData> IntermediatePointData(int pointIndex) const = 0;

  // Recomputes the runner's times, result, status and flags and re-files it in
  // every table; remove = true takes it out of all tables. The body runs the
  // runner status check (basRunnerStatus::CheckStatus); an override that
  // wants to note the runner first calls it in turn.
  virtual void CheckRunnerStatus(clsRunnerData& runner, bool remove);

  // The main data's side of the runner status check: its runner table, the
  // card-number index, the suspicious table and the event's counts. The check
  // calls each of them only when the runner enters or leaves that table or
  // count, so none of them sees a runner twice.
  // Fails with DuplicateKey, entering nothing, when the runner's identity is taken.
  virtual void AddRunnerToRunnerTable(clsRunnerData&) {}
  virtual void RemoveRunnerFromRunnerTable(const clsRunnerData&) {}
  virtual void AddRunnerToCardNumberTable(clsRunnerData&) {}
  virtual void RemoveRunnerFromCardNumberTable(const clsRunnerData&) {}
  virtual void AddRunnerToSuspiciousTable(clsRunnerData&) {}
  virtual void RemoveRunnerFromSuspiciousTable(const clsRunnerData&) {}
  virtual void setSuspiciousRunnerTableRefreshedFlag(bool) {}
  virtual void IncreaseEntryCount() {}
  virtual void DecreaseEntryCount() {}
  virtual void IncreaseOpenEntryCount() {}
  virtual void DecreaseOpenEntryCount() {}
  virtual void IncreaseStartCount() {}
  virtual void DecreaseStartCount() {}
  virtual void IncreaseFinishCount() {}
  virtual void DecreaseFinishCount() {}
  // The relay team's own status check, run after a member's finish changed.
  virtual void CheckRelayTeamStatus(clsRelayTeamData& team);
};

}  // namespace OrvikClient2
