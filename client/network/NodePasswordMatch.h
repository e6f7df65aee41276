#pragma once

#include <QString>

namespace OrvikClient2 {

// True when the given password is the expected one. Compares digests, so
// neither the length nor the first differing character of the password shows
// in the time the comparison takes.
bool NodePasswordsMatch(const QString& given, const QString& expected);

}  // namespace OrvikClient2
