#pragma once

#include <QString>

namespace Platform {

// The name of this computer: the environment variable ORVIK_COMPUTER_NAME when
// set and not empty (several nodes on one machine), otherwise the host name.
QString ComputerName();

}  // namespace Platform
