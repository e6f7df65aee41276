/*
 * Holds helpers that work on a client system passed in by the caller: the recorder session types,
 * the journal and log records of a multi-day edit, the warning before the event day, and the field
 * list of the open-entry input. They keep no state of their own; what they write goes to the
 * journal, the operation log, the configuration and the personal data.
 */
#include "controls/shell/basClientControl.h"

#include <array>
#include <cmath>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsPersonalData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "controls/shell/clsRunnerMultiDayEdit.h"
#include "platform/Clock.h"
#include "platform/DateSerial.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2::basClientControl {

using namespace OrvikClient2;

namespace {

// Keys and captions are both built by walking this array, so the same position means the same type
// in both collections.
constexpr std::array<const char*, 7> kRtrPrograms{
    "PROGRAM_1_START",   "PROGRAM_2_PRIMARY",
    "PROGRAM_2_SECONDARY", "PROGRAM_2_START",
    "PROGRAM_1_MANUAL_FINISH_PRIMARY", "PROGRAM_6_PRIMARY",
    "PROGRAM_6_SECONDARY"};

const QString kDirectEntryField = QStringLiteral("DIRECT_ENTRY_FIELD");
const QString kMainWindow = QStringLiteral("MAIN_WINDOW");

// Gives null when the data object is missing or of another type, which both callers test; the data
// system itself must exist.
clsPersonalData* PersonalData(clsClientSystem& clientSystem) {
  return dynamic_cast<clsPersonalData*>(
      clientSystem.DataSystemObject()->DataObject(DataObjectRole::Personal));
}

}  // namespace

Platform::KeyedCollection<QString> GetRtrProgramKeys() {
  Platform::KeyedCollection<QString> keys;
  for (const char* program : kRtrPrograms) {
    const QString key = QString::fromLatin1(program);
    keys.Add(key, key);
  }
  return keys;
}

Platform::KeyedCollection<QString> GetRtrProgramCaptions() {
  Platform::KeyedCollection<QString> captions;
  for (const char* program : kRtrPrograms) {
    const QString key = QString::fromLatin1(program);
    // For PROGRAM_1_START the text looked up is RES_RTR_PROGRAM_1_START.
    captions.Add(Common::basCommonFunction::GetResourceText(QStringLiteral("RES_RTR_") + key),
                 key);
  }
  return captions;
}

void ApplyRunnerMultiDayEdit(clsClientSystem& aClientSystem, const clsRunnerMultiDayEdit& aEdit) {
  clsChangesData& journal = *aClientSystem.DataSystemObject()->ChangesDataObject();
  clsOperationData& log = *aClientSystem.OperationDataObject();
  const QString runnerId = aEdit.RunnerObjectId();
  const QString entryId = aEdit.MultiDayEntryId();
  // Without a runner only the link is skipped; the personal and event records further down are
  // still written.
  if (!runnerId.isEmpty()) {
    const clsRunnerData* runner =
        aClientSystem.DataSystemObject()->MainDataObject()->RunnerData(runnerId);
    if (!runner) {
      // An unknown runner has no present link to compare with and no data for a log line, so only
      // a non-empty entry is journaled.
      if (!entryId.isEmpty()) journal.AddRunnerMultiDayEntryIdEdit(runnerId, entryId);
    } else if (runner->MultiDayEntryId() != entryId) {
      // This also covers removing a link: a runner linked to an entry, edited with an empty entry
      // id, gets a record with the empty id.
      journal.AddRunnerMultiDayEntryIdEdit(runnerId, entryId);
      log.AddChangeMultiDayEntryIdLog(*runner, entryId);
    }
  }
  if (aEdit.EditPersonalData()) journal.AddMultiDayEntryPersonalEdit(aEdit.PersonalDataForChanges());
  if (aEdit.EditEventEntry()) journal.AddMultiDayEventEntryEdit(aEdit.EventEntryDataForChanges());
  // One line covers both kinds of edit; entry id E7 is logged under MULTI_ENTRY_E7.
  if (aEdit.EditPersonalData() || aEdit.EditEventEntry())
    log.AddEditMultiDayEntryLog(QStringLiteral("MULTI_ENTRY_") + entryId, entryId);
}

void WarnEditBeforeEventDay(clsClientSystem& aClientSystem) {
  const double eventDate = aClientSystem.DataSystemObject()->EventDataObject()->EventDate();
  // A date of zero or less counts as not set, and then nothing is warned about.
  if (eventDate <= 0) return;
  const double now = Platform::DateSerial::FromQDateTime(Platform::Clock::Current().CurrentDateTime());
  // The whole part of a date serial is the day and the fraction the time. With an event date of
  // 45000.4 the limit is 45000: 44999.9 and exactly 45000.0 warn, 45000.3 does not.
  if (now > std::floor(eventDate)) return;
  Platform::Prompt::Message message;
  message.text =
      Common::basCommonFunction::GetResourceText(QStringLiteral("RES_MESSAGE_DONT_EDIT_BEFORE_EVENT_DAY"));
  message.title = QStringLiteral("Orvik 2");
  message.buttons = Platform::Prompt::Buttons::Ok;
  message.icon = Platform::Prompt::Icon::Exclamation;
  Platform::Prompt::Current().ShowMessage(message);
}

QString GetDirectEntryField(clsClientSystem& aClientSystem) {
  if (const clsPersonalData* personal = PersonalData(aClientSystem)) {
    const QString value = personal->ItemValue(kDirectEntryField, QString());
    // An empty value counts as absent, here and for the setting below, and passes the question on
    // to the next source.
    if (!value.isEmpty()) return value;
  }
  const QString setting = aClientSystem.ConfigDataObject()->Value(kMainWindow, kDirectEntryField);
  if (!setting.isEmpty()) return setting;
  return Common::basCommonFunction::IsJapanese() ? QStringLiteral("V1,RUNNER2,CLUB1,AGE,SEX")
                                                 : QStringLiteral("V1,CLUB1,AGE,SEX");
}

void SetDirectEntryField(clsClientSystem& aClientSystem, const QString& aFieldList) {
  aClientSystem.ConfigDataObject()->setValue(kMainWindow, kDirectEntryField, aFieldList);
  // The shared value is read before the setting, so storing the setting alone would leave an older
  // shared list in force.
  if (clsPersonalData* personal = PersonalData(aClientSystem))
    personal->setItemValue(kDirectEntryField, QString(), aFieldList);
}

}  // namespace OrvikClientCtrl2::basClientControl
