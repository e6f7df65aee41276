#pragma once

#include <QString>

namespace Platform {

// The runtime's Like operator, binary comparison: "#" one digit, "?" one
// character, "*" any run, "[abc]", "[a-z]", "[!a-z]" one character of (not of)
// the list; every other character stands for itself. The whole text must match.
bool Like(const QString& text, const QString& pattern);

}  // namespace Platform
