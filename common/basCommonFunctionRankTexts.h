#pragma once

#include <QString>

// Display texts of ranks and status marks, and the footnotes of the course checks.
namespace Common::basCommonFunction {

// A rank as an ordinal ("3rd"; in Japanese the digits and the place mark), a
// status mark as its two-character word; other texts unchanged.
QString FormatRankText(const QString& rankText);

// Footnote of a control that was not punched: its order on the course and its text.
QString GetNoPunchMessage(int controlOrder, const QString& controlText);
// Footnote of a control punched wrongly; `punchedCode` is the code punched in its place.
QString GetMissPunchMessage(int controlOrder, const QString& controlText, int punchedCode);
// Footnote of a missing finish.
QString GetNoFinishMessage();

}  // namespace Common::basCommonFunction
