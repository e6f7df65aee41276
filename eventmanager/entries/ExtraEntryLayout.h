#pragma once

#include <array>

namespace OrvikEventManager2 {

class ExtraEntrySettings;

// Where the late-entry form puts its movable fields, in twips: the
// competitor id beside the start time or in its place, and the row of name
// and club fields closed up from the left, narrower when all four show.
struct ExtraEntryLayout {
  enum NameField { kRunnerName1, kRunnerName2, kClubName1, kClubName2, kNameFieldCount };

  int competitorIdLeft = 0;
  int competitorListLeft = 0;
  int nameWidth = 0;
  // The left of each shown name field; a hidden one keeps -1.
  std::array<int, kNameFieldCount> nameLeft{-1, -1, -1, -1};

  static ExtraEntryLayout From(const ExtraEntrySettings& settings);
};

}  // namespace OrvikEventManager2
