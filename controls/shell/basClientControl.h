#pragma once

#include <QString>

#include "platform/KeyedCollection.h"

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class clsRunnerMultiDayEdit;

// Small services that windows of several areas of the control library share.
namespace basClientControl {

using OrvikClient2::clsClientSystem;

// The seven session types of an Emit radio recorder session in their fixed
// order, each under itself; the radio reader selects a type by position.
Platform::KeyedCollection<QString> GetRtrProgramKeys();
// Their captions in the same order under the type keys (empty when a text is missing).
Platform::KeyedCollection<QString> GetRtrProgramCaptions();

// Stocks the change records and log lines of one multi-day edit of a
// competitor: the link to the entry when it changes, then the personal and
// per-stage records that were edited and one log line. The caller flushes
// the journal, then the operation log.
void ApplyRunnerMultiDayEdit(clsClientSystem& aClientSystem, const clsRunnerMultiDayEdit& aEdit);

// Warns, without stopping the editor, when the computer's day is not past the
// start of the event day.
void WarnEditBeforeEventDay(clsClientSystem& aClientSystem);

// The optional fields of the open-entry input, as comma-separated codes:
// this computer's or the event's shared value, else the user's setting, else
// the default of the program language.
QString GetDirectEntryField(clsClientSystem& aClientSystem);
// Stores the list as the user's setting and as this computer's shared value.
void SetDirectEntryField(clsClientSystem& aClientSystem, const QString& aFieldList);

}  // namespace basClientControl

}  // namespace OrvikClientCtrl2
