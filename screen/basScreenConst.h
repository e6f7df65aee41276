#pragma once

#include <QString>

// The screen modes and the names both settings texts use for them.
namespace OrvikScreen2::basScreenConst {

inline constexpr int kNoMode = -1;
inline constexpr int kClock = 0;
inline constexpr int kResultList = 1;
inline constexpr int kStartList = 2;
inline constexpr int kRealTime = 3;
inline constexpr int kApproaching = 4;
inline constexpr int kHtml = 5;
inline constexpr int kRemote = 99;

// The most lines a page shows (a real-time or approaching page at its smallest).
inline constexpr int kMaxLineSize = 40;

// The id that stands for the finish in a list of intermediate points.
inline const QString kFinishPointId = QStringLiteral("FINISH_POINT");
// The reply functions screens and controllers announce to the node tree.
inline const QString kScreenReplyFunction = QStringLiteral("REPLY_FUNCTION_SCREEN_V2");
inline const QString kControlReplyFunction = QStringLiteral("REPLY_FUNCTION_SCREEN_CONTROL_V2");

// Exact names (letter case counts); any other text is the start list mode.
int ScreenModeFromName(const QString& name);
// Empty for a number without a name.
QString ScreenModeName(int mode);

}  // namespace OrvikScreen2::basScreenConst
