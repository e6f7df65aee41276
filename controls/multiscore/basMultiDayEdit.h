#pragma once

#include <QString>
#include <memory>

namespace OrvikClient2 {
class clsClientSystem;
class clsMultiDayEntryData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class clsRunnerMultiDayEdit;
class ctlMultiDayEntryEdit;
class ctlMultiDayPersonalEdit;

// The steps the two multi-day entry dialogs share at OK.
namespace basMultiDayEdit {

// The personal data of the entry (when there is one), then the ten values
// the personal editor edits, into the record.
void TakePersonalData(clsRunnerMultiDayEdit& aRecord,
                      const OrvikClient2::clsMultiDayEntryData* aEntry,
                      const ctlMultiDayPersonalEdit& aEditor);
// The entry's per-event tables (when there is one; shared from then on),
// the editor's events, and the values of every row under edit into the
// record: an entered event replaces its values, one not entered leaves the
// tables.
void TakeEventEntries(clsRunnerMultiDayEdit& aRecord,
                      const std::shared_ptr<OrvikClient2::clsMultiDayEntryData>& aEntry,
                      const ctlMultiDayEntryEdit& aEditor);
// False, after a message naming it, when a value of the record could add or
// replace fields of the change records.
bool CheckRecordValues(const clsRunnerMultiDayEdit& aRecord);
// Stocks the records and log lines of the edit, then flushes the change
// journal and then the operation log.
void Send(OrvikClient2::clsClientSystem& aClientSystem, const clsRunnerMultiDayEdit& aRecord);
// The caption of the entry id: the two language texts of the id's caption
// run together, with a blank between two words of Latin letters.
QString EntryIdCaption();
// Whether the node is connected; a beep when it is not.
bool ConnectedOrBeep(const OrvikClient2::clsClientSystem* aClientSystem);

}  // namespace basMultiDayEdit

}  // namespace OrvikClientCtrl2
