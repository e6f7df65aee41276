#pragma once

#include <QString>

namespace Common {
class CclsSplit;
}

namespace OrvikClient2 {

// The key under which a line of the change journal ("CHANGES") is applied
// only once: its second field. Empty for a line that is applied whenever it
// comes: one without a key, and one of the previous version (data class
// "VER1"), whose keys are of their own kind. The root stores a keyed line
// once and every node applies it once, so both read the key alike.
QString ChangesRecordKey(const Common::CclsSplit& lineFields);
// The same for a line not split yet.
QString ChangesRecordKey(const QString& line);

}  // namespace OrvikClient2
