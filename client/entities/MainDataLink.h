#pragma once

#include <memory>

namespace OrvikClient2 {

class clsInterPointData;
class clsRunnerData;

// What the competitor, class and course records ask of the main data that owns
// them: the event's display and ranking settings, its intermediate points and
// the runner status computation. The main data implements it; a record keeps
// only this link to its owner, never its own copy of the owner's tables, so a
// reload that rebuilds the records leaves nothing dangling.
class MainDataLink {
 public:
  virtual ~MainDataLink() = default;

  // 2 selects the second name form of runners, clubs and countries.
  virtual int RunnerNameDefault() const = 0;
  virtual int ClubNameDefault() const = 0;
  virtual int CountryNameDefault() const = 0;
  // The gross record time is tested against the class's time limit too.
  virtual bool CheckGrossTimeOverFlag() const = 0;

  // Number of the event's intermediate points (the slots each runner gets).
  virtual int IntermediatePointCount() const = 0;
  // The point at a 1-based index; nullptr when there is none.
  virtual std::shared_ptr<clsInterPointData> IntermediatePointData(int pointIndex) const = 0;

  // Recomputes the runner's times, result, status and flags and re-files it in
  // every table; remove = true takes it out of all tables.
  virtual void CheckRunnerStatus(clsRunnerData& runner, bool remove) = 0;
};

}  // namespace OrvikClient2
