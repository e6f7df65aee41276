#pragma once

#include <QString>
#include <QVariant>

// How the lap-analysis library writes its values: leg labels, lap times,
// status codes of results, time values with their special markers and ranks.
namespace Telvane2::basTelvaneCommon {

// "from" + arrow + "to": leg k of a course of `controlCount` controls; leg
// controlCount + 1 ends at the finish, leg 1 starts at the start.
QString FormatLegName(int controlCount, bool withFrom, int legIndex);
QString FormatLegNameWithCodes(int controlCount, bool withFrom, int legIndex, int fromCode, int toCode);
QString FormatLegCodes(int controlCount, bool withFrom, int legIndex, int fromCode, int toCode);
// The compact form of a time: n:ss, nn:ss, h:nn:ss, total hours past a day;
// fitted right-aligned to `width` columns when width > 0.
QString FormatLapTime(double time, int width = 0);
// 0 a time, 50 MP, 90 DNF, 91 ?CL, 92 DNQ, 93 D*, 98 empty or unknown, 99 DNS, n for Pn.
int StatusTextToCode(const QString& resultText);
// A lap or time value: the caller's texts for 0 (no data), -1 (skipped) and
// -2 (disqualified); otherwise compact, "plane" digits or the date pattern.
QString FormatTimeValue(double value, const QString& formatExpression, bool compact,
                        const QString& noDataValue, const QString& skipValue,
                        const QString& disqValue);
// The rank, "-" for 0 with useHyphen (else empty), then ")" with useParenthesis.
QString FormatRankNumber(int rank, bool useHyphen, bool useParenthesis);

}  // namespace Telvane2::basTelvaneCommon
