/*
 * Translates between a screen mode's number and its settings name through one table that both
 * functions search from the front. A new mode needs one more row and a larger array size.
 */
#include "screen/basScreenConst.h"

#include <array>
#include <utility>

namespace OrvikScreen2::basScreenConst {

namespace {
const std::array<std::pair<int, const char*>, 7> kModeNames{{{kClock, "CLOCK"},
                                                             {kResultList, "RESULT_LIST"},
                                                             {kStartList, "START_LIST"},
                                                             {kRealTime, "REALTIME"},
                                                             {kApproaching, "APPROACHING"},
                                                             {kHtml, "HTML"},
                                                             {kRemote, "REMOTE"}}};
}  // namespace

int ScreenModeFromName(const QString& name) {
  for (const auto& [mode, modeName] : kModeNames)
    if (name == QLatin1String(modeName)) return mode;
  // The name "clock" in lower case gives 2, not 0.
  return kStartList;
}

QString ScreenModeName(int mode) {
  for (const auto& [number, modeName] : kModeNames)
    if (number == mode) return QLatin1String(modeName);
  // Number -1 gives an empty name, which reads back as 2.
  return QString();
}

}  // namespace OrvikScreen2::basScreenConst
