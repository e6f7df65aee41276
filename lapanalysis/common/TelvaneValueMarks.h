#pragma once

#include <QString>

// The marks that stand in a value cell of every output of an analysis (web
// pages, texts, printed tables) instead of a figure.
namespace Telvane2::basTelvaneCommon {

inline const QString kNoDataMark = QStringLiteral("\uFF0D");  // no figure
inline const QString kSkipMark = QStringLiteral("\u2193");    // a leg skipped
inline const QString kDisqMark = QStringLiteral("\u00D7");    // disqualified

}  // namespace Telvane2::basTelvaneCommon
