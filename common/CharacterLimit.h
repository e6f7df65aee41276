#pragma once

#include <QtGlobal>

class QLineEdit;

namespace Common {

// Lets a line edit hold at most `characters` characters as a person counts
// them, as the rules that later judge the text count them: a character beyond
// the basic plane (a surrogate pair) counts once, where the edit's own maximum
// counts UTF-16 units. A longer text, typed, pasted or set, is cut after its
// last whole character that fits, the cursor kept where it stood.
void LimitToCharacters(QLineEdit& edit, qsizetype characters);

}  // namespace Common
