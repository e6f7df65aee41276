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
// The part of a record key that names the node which made the record: all
// but the last four characters, which count that node's records. Empty for
// a key too short to name one.
QString ChangesRecordSender(const QString& key);

// True when a line from outside (a transfer file) may go into the journal as
// it stands: a blank line, which every reader skips, or a record line with a
// stamp the replay reads as a date and time, a key (a line of the previous
// version may lack one), a data class and a command, that holds no line
// break and no token that could cut the joined lines or the frame they travel
// in, not even across its edges, and nothing the journal's line rule refuses
// (a text longer than its field may hold, a control character).
bool IsChangesRecordLine(const QString& line);

}  // namespace OrvikClient2
