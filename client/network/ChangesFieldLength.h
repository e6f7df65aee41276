#pragma once

#include <QString>
#include <QStringList>

#include "common/ShownText.h"

// How long a field of a change record may be. A name, club, memo or any other
// text a person or a file gives is shown in windows, prints and result
// screens, none of which can show more than a line; a longer one is refused
// by the builder that would write it and again by the root, before it is
// stored or relayed. Only the fields that carry a card's stored data or a
// radio package (and a card's list of runner ids) hold encoded data of their
// own length, bounded by the message frame.
namespace OrvikClient2::ChangesFieldLength {

inline constexpr qsizetype kMaxTextLength = Common::ShownText::kMaxLength;

// The 0-based position among `fields` (the fields after the data class and
// the command) of the first text longer than allowed, or -1.
qsizetype FirstOverlongField(const QString& dataClass, const QString& command,
                             const QStringList& fields);
// The same for a journal line as it travels ("stamp,key,class,command,..."
// with every comma of a field written as the comma escape).
bool HoldsOverlongField(const QString& line);
// The builder's message for the field.
QString OverlongFieldMessage(const QString& dataClass, const QString& command,
                             const QString& field);

}  // namespace OrvikClient2::ChangesFieldLength
