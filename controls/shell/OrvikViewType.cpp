/*
 * Maps a view type's number to the class name of its control by position in a table, and tells
 * which types work on the network system.
 */
#include "controls/shell/OrvikViewType.h"

#include <array>

namespace OrvikClientCtrl2 {

namespace {

// The order must follow the enumeration's values: entry 3 is "ctlResultListView" for
// ovtResultView. A new type needs its value, its name here and a higher kViewTypeCount; a name too
// many does not compile, but one too few leaves a null entry at the end.
constexpr std::array<const char*, kViewTypeCount> kViewClassNames{
    "ctlClassView",         "ctlCourseView",         "ctlStartListView",
    "ctlResultListView",    "ctlMikikanListView",    "ctlInterListView",
    "ctlEventView",         "ctlOperationView",      "ctlRelayOrderView",
    "ctlRelayRankView",     "ctlChatView",           "ctlNodeView",
    "ctlTreeView",          "ctlErrorView",          "ctlLockView",
    "ctlRelayResultView",   "ctlEmitRtrListView",    "ctlIndividualReportView",
    "ctlIndivInterReportView", "ctlRunnerLapView",   "ctlApproachView",
    "ctlSuspiciousListView", "ctlCheckCardView",     "ctlTestCardView",
    "ctlRankChangeView",    "ctlPrizeView",          "ctlReportView",
    "ctlMultiDayRsltLstView", "ctlTeamEntryView",    "ctlTeamResultView",
};

}  // namespace

QString ViewClassName(qint32 viewType) {
  // The parameter is a plain number, so values such as -1 or 30 can arrive and must not index the
  // table.
  if (viewType < 0 || viewType >= kViewTypeCount) return QString();
  return QLatin1String(kViewClassNames[viewType]);
}

bool ViewTakesNetworkSystem(qint32 viewType) {
  return viewType == ovtNodeView || viewType == ovtTreeView || viewType == ovtErrorView ||
         viewType == ovtLockView;
}

}  // namespace OrvikClientCtrl2
