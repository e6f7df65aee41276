#pragma once

#include <QString>
#include <optional>

namespace OrvikClient2 {

// A whole number read from a field of a message or a record line: the
// leading number of the text, its fraction dropped; nothing when it lies
// beyond the range of a 32-bit integer, so that no text can make a cast
// overflow. A text without a leading number reads as 0.
std::optional<qint32> ReadLongField(const QString& text);

}  // namespace OrvikClient2
