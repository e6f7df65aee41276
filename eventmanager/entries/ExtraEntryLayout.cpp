/*
 * Computes field positions from the settings that say which fields are shown. A hidden field takes
 * no room, so those after it move left.
 */
#include "eventmanager/entries/ExtraEntryLayout.h"

#include "eventmanager/entries/ExtraEntrySettings.h"

namespace OrvikEventManager2 {

namespace {

constexpr int kFormLeft = 120;
constexpr int kNameGap = 165;

}  // namespace

ExtraEntryLayout ExtraEntryLayout::From(const ExtraEntrySettings& settings) {
  using Item = ExtraEntrySettings;
  ExtraEntryLayout layout;
  const bool startTime = settings.On(Item::kStartTime);
  layout.competitorIdLeft = startTime ? 2040 : kFormLeft;
  layout.competitorListLeft = startTime ? 3420 : 1500;
  const std::array<bool, kNameFieldCount> shown = {true, settings.On(Item::kRunnerName2),
                                                   settings.On(Item::kClubName1),
                                                   settings.On(Item::kClubName2)};
  // All four fields step by 1755 + 165 = 1920 and start at 120, 2040, 3960 and 5880. With fewer
  // the step is 2520, so three start at 120, 2640 and 5160.
  layout.nameWidth = shown[1] && shown[2] && shown[3] ? 1755 : 2355;
  int left = kFormLeft;
  for (int field = 0; field < kNameFieldCount; ++field) {
    if (!shown[field]) continue;
    layout.nameLeft[field] = left;
    left += layout.nameWidth + kNameGap;
  }
  return layout;
}

}  // namespace OrvikEventManager2
