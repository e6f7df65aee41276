#pragma once

#include <QString>

namespace OrvikClientCtrl2 {

// The kinds of view a pane or a view window can hold, each made by the
// control factory from its class name.
enum OrvikViewType : qint32 {
  ovtClassView = 0,
  ovtCourseView = 1,
  ovtStartView = 2,
  ovtResultView = 3,
  ovtMikikanView = 4,
  ovtInterView = 5,
  ovtEventView = 6,
  ovtOperationView = 7,
  ovtRelayOrderView = 8,
  ovtRelayRankView = 9,
  ovtChatView = 10,
  ovtNodeView = 11,
  ovtTreeView = 12,
  ovtErrorView = 13,
  ovtLockView = 14,
  ovtRelayResultView = 15,
  ovtEmitRtrView = 16,
  ovtIndividualReportView = 17,
  ovtIndivInterReportView = 18,
  ovtRunnerLapView = 19,
  ovtApproachView = 20,
  ovtSuspiciousListView = 21,
  ovtCheckCardView = 22,
  ovtTestCardView = 23,
  ovtRankChangeView = 24,
  ovtPrizeView = 25,
  ovtReportView = 26,
  ovtMultiDayResultView = 27,
  ovtTeamEntryView = 28,
  ovtTeamResultView = 29,
};

inline constexpr qint32 kViewTypeCount = 30;

// The class name of a view type's control; empty for a value outside the
// enumeration.
QString ViewClassName(qint32 viewType);
// Whether the view takes the network system (the node, tree, error and lock
// views) rather than the client system.
bool ViewTakesNetworkSystem(qint32 viewType);

}  // namespace OrvikClientCtrl2
