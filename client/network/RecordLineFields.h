#pragma once

#include <QString>
#include <optional>

#include "common/CclsSplit.h"

namespace OrvikClient2 {

// The fields of one comma-separated record line of a synchronised data,
// each trimmed of blanks (a field beyond the last reads as empty); nothing
// for a blank line, which every reader skips.
std::optional<Common::CclsSplit> SplitRecordLine(const QString& line);

}  // namespace OrvikClient2
