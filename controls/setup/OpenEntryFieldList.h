#pragma once

#include <QString>

namespace OrvikClientCtrl2 {

// How the open-entry desk lays out its optional fields for a direct-entry
// field list ("V1,CLUB1,AGE,SEX"): the first item is the version tag and
// is skipped whatever it holds; the order of the others does not matter and
// unknown items are ignored. Positions and widths are twips.
class OpenEntryFieldList {
 public:
  explicit OpenEntryFieldList(const QString& fieldList);

  bool RunnerName2() const { return runnerName2_; }
  bool ClubName1() const { return clubName1_; }
  bool ClubName2() const { return clubName2_; }
  bool Age() const { return age_; }
  bool Sex() const { return sex_; }
  bool CompetitorId() const { return competitorId_; }
  // The width of every name column: narrower when all four are shown.
  int ColumnWidth() const;
  // The left of runner name 1, which is always shown.
  static int RunnerName1Left() { return kFirstLeft; }
  // The lefts of the shown columns after runner name 1, in the fixed order
  // runner name 2, club name 1, club name 2; -1 for a hidden one.
  int RunnerName2Left() const { return lefts_[0]; }
  int ClubName1Left() const { return lefts_[1]; }
  int ClubName2Left() const { return lefts_[2]; }

 private:
  static constexpr int kFirstLeft = 420;

  bool runnerName2_ = false;
  bool clubName1_ = false;
  bool clubName2_ = false;
  bool age_ = false;
  bool sex_ = false;
  bool competitorId_ = false;
  int columns_ = 1;
  int lefts_[3] = {-1, -1, -1};
};

}  // namespace OrvikClientCtrl2
