/*
 * Carries what the two editors hold into one edit record, checks the record and hands it to the
 * client system. TakePersonalData and TakeEventEntries fill the record, CheckRecordValues then
 * decides whether it may go out, and Send applies it and flushes the journals. Send does not run
 * the check itself, so the caller has to do so first. The remaining functions give the dialogs a
 * caption and a connection test.
 */
#include "controls/multiscore/basMultiDayEdit.h"

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasWinAPI.h"
#include "common/basCommonFunctionResources.h"
#include "controls/multiscore/ctlMultiDayEntryEdit.h"
#include "controls/multiscore/ctlMultiDayPersonalEdit.h"
#include "controls/shell/basClientControl.h"
#include "controls/shell/clsRunnerMultiDayEdit.h"
#include "platform/Prompt.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2::basMultiDayEdit {

using Common::basCommonFunction::GetResourceText;

void TakePersonalData(clsRunnerMultiDayEdit& aRecord,
                      const OrvikClient2::clsMultiDayEntryData* aEntry,
                      const ctlMultiDayPersonalEdit& aEditor) {
  // The entry's data goes in first so that the editor's values, set after it, win; the other way
  // round the edits would be overwritten.
  if (aEntry != nullptr) aRecord.InitPersonalData(*aEntry);
  aRecord.setRunnerName1(aEditor.RunnerName1());
  aRecord.setRunnerName2(aEditor.RunnerName2());
  aRecord.setClubName1(aEditor.ClubName1());
  aRecord.setClubName2(aEditor.ClubName2());
  aRecord.setAge(aEditor.Age());
  aRecord.setSex(aEditor.Sex());
  aRecord.setClassName(aEditor.ClassName());
  aRecord.setCardNumber(aEditor.CardNumber());
  aRecord.setCardMemo(aEditor.CardMemo());
  aRecord.setNotCompeteFlag(aEditor.NotCompeteFlag());
}

void TakeEventEntries(clsRunnerMultiDayEdit& aRecord,
                      const std::shared_ptr<OrvikClient2::clsMultiDayEntryData>& aEntry,
                      const ctlMultiDayEntryEdit& aEditor) {
  // This comes before the loop, because the loop changes the per-event values that the record
  // starts with here.
  if (aEntry) aRecord.InitEventEntry(aEntry);
  const OrvikClient2::MultiDayEventTable& events = aEditor.SingleEventDataList();
  aRecord.setSingleEventList(events);
  for (int index = 1; index <= events.Count(); ++index) {
    // A row not under edit is passed over, which leaves the record's values for that event as they
    // were. Event indexes start at 1, both in the table and in the editor.
    if (!aEditor.EventEditing(index)) continue;
    const QString eventId = events.Item(index)->MultiDayEventId();
    if (aEditor.EventEntry(index))
      aRecord.SetEventEntered(eventId, aEditor.EventStartNumber(index),
                              aEditor.EventStartTime(index), aEditor.EventClassName(index),
                              aEditor.EventCourseName(index), aEditor.EventCategory(index));
    else
      aRecord.RemoveEvent(eventId);
  }
}

bool CheckRecordValues(const clsRunnerMultiDayEdit& aRecord) {
  const QString unsafe = aRecord.UnsafeValue();
  // Null, not empty, means that nothing was found, so an empty but non-null text would still bring
  // up the message.
  if (unsafe.isNull()) return true;
  Platform::Prompt::Message message;
  message.text = GetResourceText("RES_MESSAGE_MULTI_DAY_ENTRY_DELIMITER")
                     .replace(QStringLiteral("$1"), QLatin1Char('"') + unsafe + QLatin1Char('"'));
  message.title = GetResourceText("RES_WINDOW_TITLE_SETTING_FOR_MULTI_DAY_EVENT");
  message.buttons = Platform::Prompt::Buttons::Ok;
  message.icon = Platform::Prompt::Icon::Exclamation;
  Platform::Prompt::Current().ShowMessage(message);
  return false;
}

void Send(OrvikClient2::clsClientSystem& aClientSystem, const clsRunnerMultiDayEdit& aRecord) {
  // Applying comes first, since the two flushes send out what it has stocked.
  basClientControl::ApplyRunnerMultiDayEdit(aClientSystem, aRecord);
  aClientSystem.DataSystemObject()->ChangesDataObject()->FlashStock();
  aClientSystem.OperationDataObject()->FlashStock();
}

QString EntryIdCaption() {
  const QString first = GetResourceText("RES_LABEL_MULTI_DAY_ENTRY_ID_1");
  const QString second = GetResourceText("RES_LABEL_MULTI_DAY_ENTRY_ID_2");
  // Letters below U+0250 count as Latin, accented ones included; kana and Chinese characters lie
  // above that limit.
  const auto latin = [](QChar character) { return character.isLetter() && character.unicode() < 0x250; };
  // The emptiness tests guard back() and front(), which need at least one character. "Entry" and
  // "ID" give "Entry ID", while two Japanese texts are joined without a blank.
  const bool blank = !first.isEmpty() && !second.isEmpty() && latin(first.back()) &&
                     latin(second.front());
  return blank ? first + QLatin1Char(' ') + second : first + second;
}

// A null client system counts as not connected and beeps as well.
bool ConnectedOrBeep(const OrvikClient2::clsClientSystem* aClientSystem) {
  if (aClientSystem != nullptr &&
      aClientSystem->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect)
    return true;
  Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
  return false;
}

}  // namespace OrvikClientCtrl2::basMultiDayEdit
