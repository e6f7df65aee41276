// The card manager's result sounds: five cases, each with a sound type and a
// sound file, chosen for every handled card and every notice of another desk.
#include "client/cards/clsCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/cards/clsCardReaderNotice.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsPersonalData.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "common/CbasWinAPI.h"
#include "platform/LikeMatch.h"
#include "platform/RuntimeError.h"
#include "platform/SoundPlayer.h"

namespace OrvikClient2 {

namespace {

// These continue kNormalCase (1) and kErrorCase (2). The numbers are also part of the stored
// setting names, so renumbering a case would make it read another case's saved sound.
constexpr int kMemoCase = 3;
constexpr int kOpenEntryCase = 4;
constexpr int kStartAlertCase = 5;
// An activation exactly at the alert limit still alerts.
constexpr double kAlertMargin = 1e-8;

const QString kSettingsCategory = QStringLiteral("EMIT_READER");

// Guards the array index. Case 0 passes because the arrays have six slots, though loading fills
// only 1 to 5 and the case choice never returns 0.
void CheckCase(int caseValue) {
  if (caseValue < 0 || caseValue > clsCardManager::kSoundCaseCount)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("sound case %1").arg(caseValue));
}

// Builds a setting name, for example SOUND_FILE_CASE_ and 3 give SOUND_FILE_CASE_3.
QString CaseItem(const char* prefix, int caseValue) {
  return QString::fromLatin1(prefix) + QString::number(caseValue);
}

// The counterpart of the parsing in LoadSoundSettings. A file sound has no word of its own: the
// file name is stored in its place, so whatever is not one of the four words is read back as a
// file.
QString Keyword(OrvikCardReaderSoundType type, const QString& soundFile) {
  switch (type) {
    case oestNoChange:
      return QStringLiteral("NO_CHANGE");
    case oestSystemError:
      return QStringLiteral("SYSTEM_ERROR");
    case oestQuestion:
      return QStringLiteral("QUESTION");
    case oestOther:
      return soundFile;
    default:
      return QStringLiteral("EXCLAMATION");
  }
}

}  // namespace

// Gives the state before the stored types are read: fixed types, with only the file names taken
// from the settings. It works without a host, leaving the files empty.
void clsCardManager::SetUpSounds() {
  // Indexed by case. Cases 3 and 4 start as no change, so a runner with a memo or an open entry
  // sounds like a normal one until they are set.
  soundTypes_ = {oestNoChange,    oestExclametion, oestSystemError,
                 oestNoChange,    oestNoChange,    oestSystemError};
  for (int n = 1; n <= kSoundCaseCount; ++n) {
    soundFiles_[n] = host_ ? Platform::SoundPlayer::LocalSoundFile(host_->SettingValue(
                                 kSettingsCategory, CaseItem("SOUND_FILE_CASE_", n)))
                           : QString();
  }
  soundTargetCardMemo_ = QStringLiteral("*");
}

// For each case the personal item wins, then the common setting, then the default. The host must
// be set, since it is asked whenever the personal item is empty.
void clsCardManager::LoadSoundSettings() {
  static constexpr OrvikCardReaderSoundType kDefaults[] = {
      oestNoChange, oestExclametion, oestSystemError, oestNoChange, oestNoChange, oestSystemError};
  const clsPersonalData* personal = PersonalData();
  for (int n = 1; n <= kSoundCaseCount; ++n) {
    QString value =
        personal ? personal->ItemValue(CaseItem("EMIT_SOUND_CASE_", n), QString()) : QString();
    if (value.isEmpty())
      value = host_->SettingValue(kSettingsCategory, CaseItem("SOUND_TYPE_CASE_", n));
    // Stands when the value is empty or names no sound file found here; case 2, for instance, then
    // stays a system error.
    OrvikCardReaderSoundType type = kDefaults[n];
    if (value == QLatin1String("SYSTEM_ERROR")) {
      type = oestSystemError;
    } else if (value == QLatin1String("EXCLAMATION")) {
      type = oestExclametion;
    } else if (value == QLatin1String("QUESTION")) {
      type = oestQuestion;
    } else if (value == QLatin1String("NO_CHANGE")) {
      // Case 1 is where the choice ends, with no later case to take over, so a stored NO_CHANGE
      // loads as the exclamation.
      type = n == kNormalCase ? oestExclametion : oestNoChange;
    } else if (const QString file = Platform::SoundPlayer::LocalSoundFile(value);
               !file.isEmpty()) {
      // The item is shared by every computer: only a file of this
      // computer's own sounds folder is taken.
      type = oestOther;
      soundFiles_[n] = file;
    }
    soundTypes_[n] = type;
  }
  // The memo pattern has no common setting to fall back on, only the personal item or the pattern
  // that fits every memo.
  soundTargetCardMemo_ =
      personal ? personal->ItemValue(QStringLiteral("EMIT_SOUND_TARGET_CARD_MEMO"),
                                     QStringLiteral("*"))
               : QStringLiteral("*");
}

OrvikCardReaderSoundType clsCardManager::SoundType(int caseValue) const {
  CheckCase(caseValue);
  return soundTypes_[caseValue];
}

QString clsCardManager::SoundFile(int caseValue) const {
  CheckCase(caseValue);
  return soundFiles_[caseValue];
}

void clsCardManager::SetSound(int caseValue, OrvikCardReaderSoundType newSoundType,
                              const QString& newSoundFile, bool flashStock) {
  CheckCase(caseValue);
  soundTypes_[caseValue] = newSoundType;
  // A name that does not resolve on this computer leaves the former file in place.
  if (const QString file = Platform::SoundPlayer::LocalSoundFile(newSoundFile); !file.isEmpty())
    soundFiles_[caseValue] = file;
  if (!host_ || !host_->IsConnected()) {
    Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    return;
  }
  const QString keyword = Keyword(newSoundType, newSoundFile);
  // The name is stored as given, not as resolved here, because each computer resolves it again
  // when loading.
  host_->setSettingValue(kSettingsCategory, CaseItem("SOUND_FILE_CASE_", caseValue), newSoundFile);
  host_->setSettingValue(kSettingsCategory, CaseItem("SOUND_TYPE_CASE_", caseValue), keyword);
  if (clsPersonalData* personal = PersonalData()) {
    personal->AddStock(CaseItem("EMIT_SOUND_CASE_", caseValue), keyword, QString());
    // With flashStock false the item stays stocked, so a caller can set several cases and flush
    // once.
    if (flashStock) personal->FlashStock();
  }
}

void clsCardManager::SetSoundTargetCardMemo(const QString& newValue, bool flashStock) {
  // Tested before the assignment, so without a connection the old pattern stays in force.
  if (!host_ || !host_->IsConnected()) {
    Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    return;
  }
  soundTargetCardMemo_ = newValue;
  if (clsPersonalData* personal = PersonalData()) {
    personal->AddStock(QStringLiteral("EMIT_SOUND_TARGET_CARD_MEMO"), newValue, QString());
    if (flashStock) personal->FlashStock();
  }
}

// The first fitting case wins, in the order error, start alert, memo, open entry, normal. A case
// set to no change is passed over: with case 2 silent, a faulty result is judged by the later
// cases as if it were clean.
int clsCardManager::SoundCaseOfResult(const clsRunnerData* runner, const clsPhysicalCardData* card,
                                      const QString& managedResult) const {
  // The prefix is compared with case, and an empty result counts as an error.
  if (soundTypes_[kErrorCase] != oestNoChange && !managedResult.startsWith(QLatin1String("OK")))
    return kErrorCase;
  if (soundTypes_[kStartAlertCase] != oestNoChange && runner && card &&
      card->CardType() == ocdEmit && card->EmitCardData() && runner->CourseData() &&
      runner->CourseData()->IsLiftUpStart() &&
      runner->StartTime() != Common::CbasGeneral::kNoTime) {
    // Positive means activated after the start, negative before it. With a start of 1000 and a
    // late limit of 30, activation at 1030 alerts and at 1029 does not; activation at 970 gives
    // -30, and 30 is held against the early limit. An activation exactly on the start is measured
    // by the late limit.
    const double late = card->EmitCardData()->ActivateTime() - runner->StartTime();
    const clsMainData& main = *host_->DataSystemObject()->MainDataObject();
    if (late >= 0.0 ? late + kAlertMargin > main.LateStartAlert()
                    : -late + kAlertMargin > main.EarlyStartAlert())
      return kStartAlertCase;
  }
  // The empty memo is ruled out first because the pattern * would match it too.
  if (soundTypes_[kMemoCase] != oestNoChange && runner && !runner->CardMemo().isEmpty() &&
      Platform::Like(runner->CardMemo(), soundTargetCardMemo_))
    return kMemoCase;
  if (soundTypes_[kOpenEntryCase] != oestNoChange && runner && runner->OpenEntryFlag())
    return kOpenEntryCase;
  return kNormalCase;
}

void clsCardManager::BeepByResult(const clsRunnerData* runner, const clsPhysicalCardData* card,
                                  const QString& managedResult) const {
  BeepByCase(SoundCaseOfResult(runner, card, managedResult));
}

// Takes the case literally: one set to no change stays silent here, without moving on to the next.
void clsCardManager::BeepByCase(int soundCase) const {
  CheckCase(soundCase);
  PlaySound(soundTypes_[soundCase], soundFiles_[soundCase]);
}

void clsCardManager::PlaySound(OrvikCardReaderSoundType soundType, const QString& soundFile) {
  switch (soundType) {
    case oestExclametion:
      Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
      break;
    case oestSystemError:
      Common::CbasWinAPI::Beep(Platform::SoundPlayer::kErrorBeep);
      break;
    case oestQuestion:
      Common::CbasWinAPI::Beep(Platform::SoundPlayer::kQuestionBeep);
      break;
    case oestOther:
      Common::CbasWinAPI::PlaySoundFile(soundFile);
      break;
    case oestNoChange:
      break;
  }
}

// Rebuilds a card from the notice's item so that another desk's card passes through the same
// choice as one read here. The card lives only for this call. Without a runner, only the error and
// normal cases can result.
void clsCardManager::BeepByCardReaderNotice(const clsCardReaderNotice& notice) const {
  if (!notice.CardItem) return;
  clsPhysicalCardData card;
  card.SetCardItem(notice.CardItem);
  const auto runner = Runner(notice.RunnerId);
  BeepByResult(runner.get(), &card, notice.ManagedResult);
}

}  // namespace OrvikClient2
