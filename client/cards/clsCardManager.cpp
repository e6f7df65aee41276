// The card manager's set-up and its competitor cards.
#include "client/cards/clsCardManager.h"

#include <QSet>
#include <cmath>

#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsEmitChecker.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsPersonalData.h"
#include "client/entities/clsRunnerData.h"
#include "client/entities/clsSIChecker.h"
#include "client/journal/clsChangesData.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"

namespace OrvikClient2 {

namespace {

// Times are fractions of a day, as kMinute shows, so 10.0 lies outside any day and can mark a
// missing start. Finish, check and record times use kNone for the same purpose.
constexpr double kNoStart = 10.0;
constexpr double kNone = -1.0;
constexpr double kMinute = 1.0 / 1440.0;
// Window ends are included: a start exactly at the end still fits.
constexpr double kEndMargin = 1e-8;

// Result words set by CheckCompetitorCard beside the checkers' own. They steer the code only:
// users see the resource text that ManageCompetitorCard puts in their place.
const QString kReadPrimaryFirst = QStringLiteral("READ PRIMARY CARD FIRST");
const QString kReadBackupCards = QStringLiteral("READ BACKUP CARDS");
const QString kSettingError = QStringLiteral("SETTING ERROR");

using Common::basCommonFunction::GetResourceText;

// Whether `time` lies from `before` ahead of `start` to `after` past it.
bool WithinWindow(double time, double start, double before, double after, bool overnight) {
  // Plain subtraction fails across midnight: a start at 23:55 and a time of 00:05 would lie almost
  // a whole day apart instead of ten minutes.
  if (overnight) {
    return Common::basCommonFunction::TimeDifference(time, start) <= after + kEndMargin ||
           Common::basCommonFunction::TimeDifference(start, time) <= before + kEndMargin;
  }
  // With 5 minutes before and 20 after, a start at 10:00 accepts times from 9:55 to 10:20.
  const double distance = time - start;
  return distance >= -before - kEndMargin && distance <= after + kEndMargin;
}

// The course search takes a course only from a check that fits the card: a
// refusal ("DISQ", "NO ACTIVATE", "DNF") scores low on every course alike.
bool FitsCourse(const QString& result) {
  return result == QLatin1String("OK") || Common::basCommonFunction::IsMissPunchResult(result);
}

}  // namespace

// What one ManageCompetitorCard call works with, step by step.
struct clsCardManager::CompetitorCase {
  std::shared_ptr<clsPhysicalCardData> card;
  // The registry's entry for this read, looked up before anything is stocked; null means that the
  // read is new.
  std::shared_ptr<clsCardItem> item;
  CardRunnerList list;
  std::shared_ptr<clsRunnerData> runner;
  bool multiCard = false;
  int32_t removeCardNumber = 0;
  bool send = false;
  bool realTime = false;
  bool useAlready = false;
  QString unattendedMode;  // "UNKNOWN", "UNDECIDED", "CHANGE", "OVERWRITE"; empty when none
  QString unattendedText;
  // The card the checker judges. For a multi-card runner this is the primary card, which need not
  // be the one just read.
  std::shared_ptr<clsPhysicalCardData> checkCard;
  PhysicalCardList backups;
  std::shared_ptr<const clsCourseData> course;
  // Set when the runner has no course of its own and FindCourse supplied one; StockResolvedCard
  // then records that course for the runner.
  bool courseFoundBySearch = false;
  bool checkerRan = false;
  QString result;
  // Which of these two is filled depends on the checker that ran, and later steps use checkedEmit
  // to tell the card systems apart.
  std::shared_ptr<clsEmitCardData> checkedEmit;
  std::shared_ptr<clsSICardData> checkedSI;
  double emitFinish = kNone;
  double siStart = kNoStart;
  int32_t siStartMilliSec = 0;
  double siFinish = kNone;
  int32_t siFinishMilliSec = 0;
  double siCheck = kNone;
  // The times the card gives, by the card's system and course.
  double record = kNone;
  double finish = kNone;
  int32_t finishMilliSec = 0;
  double start = kNoStart;
  int32_t startMilliSec = 0;
  double check = kNone;

  // Whether the check gave times and a result worth recording. It is false when the primary card
  // is missing, and also when the checker ran but other cards are still to be read.
  bool Usable() const { return checkerRan && result != kReadBackupCards; }
  QString AlreadySuffix() const {
    if (!(realTime && useAlready && item)) return QString();
    return QStringLiteral(" (") + GetResourceText("RES_CARD_MANAGER_ALREADY") + QLatin1Char(')');
  }
};

clsCardManager::clsCardManager(QObject* parent) : QObject(parent) { SetUpSounds(); }

clsCardManager::~clsCardManager() = default;

// Needs a host whose data system and event data already exist, since both are used at once. The
// event flags are loaded here, again on each event refresh and again when the node connects, so
// the checks work with current settings.
void clsCardManager::SetClientSystemObject(CardManagerHost* host) {
  host_ = host;
  mEventData = host->DataSystemObject()->EventDataObject();
  connect(mEventData, &clsEventData::Refreshed, this, &clsCardManager::LoadEventFlags);
  connect(host, &CardManagerHost::Connected, this, [this] {
    LoadSoundSettings();
    LoadEventFlags();
  });
  LoadEventFlags();
  SetUpSounds();
}

void clsCardManager::LoadEventFlags() {
  if (!mEventData) return;
  overnightFlag_ = mEventData->OvernightFlag();
  useDnfResult_ = mEventData->UseDnfResult();
  ignoreMissPunch_ = mEventData->IgnoreMissPunch();
}

clsMainData& clsCardManager::MainData() const {
  return *host_->DataSystemObject()->MainDataObject();
}

// The reference cast throws std::bad_cast if the object has another type, whereas the pointer cast
// in PersonalData gives nullptr, which its callers have to test.
clsCardData& clsCardManager::CardData() const {
  return dynamic_cast<clsCardData&>(*host_->DataSystemObject()->DataObject(DataObjectRole::Card));
}

clsChangesData& clsCardManager::Changes() const {
  return *host_->DataSystemObject()->ChangesDataObject();
}

CardOperationLog* clsCardManager::OperationLog() const { return host_->OperationLogObject(); }

clsPersonalData* clsCardManager::PersonalData() const {
  return dynamic_cast<clsPersonalData*>(
      host_->DataSystemObject()->DataObject(DataObjectRole::Personal));
}

// Returns the table's own shared pointer, so two lookups of one runner compare equal;
// ManageCompetitorCard relies on this to tell a change of user.
std::shared_ptr<clsRunnerData> clsCardManager::Runner(const QString& runnerId) const {
  if (runnerId.isEmpty()) return nullptr;
  const auto* found = MainData().RunnerDataTable()->Find(runnerId);
  return found ? *found : nullptr;
}

// Swaps a plain pointer for the course table's shared one, which the checkers take; nullptr if the
// table no longer has that course.
std::shared_ptr<const clsCourseData> clsCardManager::Course(const clsCourseData* course) const {
  if (!course) return nullptr;
  const auto* found = MainData().CourseDataTable()->Find(course->ObjectId());
  return found ? *found : nullptr;
}

void clsCardManager::FlushChangesAndLog() {
  Changes().FlashStock();
  if (CardOperationLog* log = OperationLog()) log->FlashStock();
}

// Lists the runners a card may belong to, strongest evidence first. A start number other than -1
// decides alone: 57 looks up "RUNNER_57", and if there is none the list stays empty without
// falling back to the card number.
CardRunnerList clsCardManager::FindCompetitorCardUserList(const clsPhysicalCardData* card,
                                                          int32_t aStartNumber) const {
  CardRunnerList list;
  if (aStartNumber != -1) {
    if (auto runner = Runner(QStringLiteral("RUNNER_") + QString::number(aStartNumber)))
      list << runner;
    return list;
  }
  if (!card) return list;
  // A read already given to an existing runner stays with that runner, however many others share
  // the card number.
  if (const auto item = CardData().CardItem(card->ObjectId())) {
    if (auto user = Runner(item->UserObjectId())) return {user};
  }
  if (const auto* numbered = MainData().RunnerListFromCardNumber(card->CardNumber())) {
    for (clsRunnerData* runner : *numbered)
      if (auto shared = Runner(runner->ObjectId())) list << shared;
  }
  return list;
}

// Picks one runner from the candidates or gives nullptr, which sends the card to a person. A
// single candidate is taken without looking at times; otherwise the card's time is held against
// each start.
std::shared_ptr<clsRunnerData> clsCardManager::FindCompetitorCardUser(
    const clsPhysicalCardData* card, const CardRunnerList& list) const {
  if (list.size() == 1) return list.first();
  if (list.isEmpty() || !card) return nullptr;

  // The card's reference time and the window around a start that it fits.
  bool timed = false;
  double time = 0.0;
  // These widths suit an SI card, timed by its first punch after the start: up to 5 minutes before
  // the start time or 20 after it.
  double before = 5 * kMinute;
  double after = 20 * kMinute;
  if (card->CardType() == ocdSI && card->SICardData() &&
      card->SICardData()->PunchCountWithoutStart() > 0) {
    timed = true;
    time = card->SICardData()->PunchTimeWithoutStart(1);
  } else if (card->CardType() == ocdEmit && card->EmitCardData()) {
    const clsEmitCardData& emitCard = *card->EmitCardData();
    timed = true;
    time = emitCard.ActivateTime();
    // A card holding several races is timed by the last one. If that race was activated
    // separately, the SI widths stay. Otherwise activation is expected ahead of the start, and the
    // widths swap: a start at 10:00 then accepts 9:40 to 10:05.
    const bool laterRace =
        emitCard.IsMultipleDataExists() && emitCard.GetLastRaceActivateTime() != emitCard.ActivateTime();
    if (emitCard.IsMultipleDataExists()) time = emitCard.GetLastRaceActivateTime();
    if (!laterRace) {
      before = 20 * kMinute;
      after = 5 * kMinute;
    }
  }

  std::shared_ptr<clsRunnerData> match;
  int matches = 0;
  for (const auto& runner : list) {
    if (!timed) break;
    if (runner->StartTime() == kNoStart || runner->BasicResult() == QLatin1String("DNS")) continue;
    // A runner who had finished before the card's time cannot be the one who used it then, so a
    // shared card passes on to the next runner.
    const bool finishedBefore = runner->Status() == OrvikRunnerStatus::orsFinish &&
                                runner->FinishTime() != kNone && runner->FinishTime() < time;
    if (finishedBefore) continue;
    if (!WithinWindow(time, runner->StartTime(), before, after, overnightFlag_)) continue;
    match = runner;
    ++matches;
  }
  // Two fitting starts are as undecided as none would be, but they skip the fallback below, which
  // could otherwise pick a third runner whose start is not known.
  if (matches == 1) return match;
  if (matches > 1) return nullptr;

  // No start fits: a runner still out without a start time, when only one is out.
  std::shared_ptr<clsRunnerData> pick;
  int notFinished = 0;
  for (const auto& runner : list) {
    if (runner->Status() != OrvikRunnerStatus::orsNotFinish) continue;
    ++notFinished;
    if (runner->StartTime() == kNoStart) pick = runner;
  }
  // With one runner still out and no start time, that runner is taken. If the one still out has a
  // start time, it has already failed the window and `pick` is null; with two or more out, nobody
  // is chosen.
  return notFinished <= 1 ? pick : nullptr;
}

// Runs the card against every course and keeps the lowest score among the fitting ones. At equal
// scores the course with more controls wins: 8 and 12 controls both scoring 0 give the one with
// 12. If the controls are equal too, the earlier course in the table stays.
std::shared_ptr<const clsCourseData> clsCardManager::FindCourse(
    const clsPhysicalCardData* card) const {
  if (!card) return nullptr;
  const auto courses = MainData().CourseDataTable();
  // A single course without controls stops the whole search, so a runner without a course then
  // ends in a setting error.
  for (const auto& course : *courses)
    if (course->ControlCount() == 0) return nullptr;
  std::shared_ptr<const clsCourseData> best;
  int32_t bestValue = 10000;
  for (const auto& course : *courses) {
    int32_t value = 0;
    QString result;
    if (card->CardType() == ocdEmit) {
      clsEmitChecker checker;
      value = checker.Check(card->EmitCardData(), nullptr, course, useDnfResult_, ignoreMissPunch_);
      result = checker.Result();
    } else {
      clsSIChecker checker;
      value = checker.Check(card->SICardData(), nullptr, course, nullptr, overnightFlag_,
                            useDnfResult_, ignoreMissPunch_);
      result = checker.Result();
    }
    if (!FitsCourse(result)) continue;
    if (value < bestValue || (value == bestValue && best &&
                              course->ControlCount() > best->ControlCount())) {
      best = course;
      bestValue = value;
    }
  }
  return best;
}

// Takes a card from lookup to recorded result. First the runner is settled; a doubtful case goes
// to ManageUnattendedCard and returns early. Otherwise CheckCompetitorCard judges the card and
// StockResolvedCard stocks the changes. Nothing is stocked without `aSendCommand`, and without
// `aFlashCommand` the stocked records wait for a later flush. `card` may be null when a card is
// being taken from a multi-card runner.
clsCardManagerResult clsCardManager::ManageCompetitorCard(
    std::shared_ptr<clsPhysicalCardData> card, bool aSendCommand, bool aFlashCommand,
    bool aPlaySound, bool aShowDialog, bool aRealTimeMode, bool aUseAlreadyExpression,
    int32_t aStartNumber, int32_t aRemoveCardNumber) {
  CompetitorCase work;
  work.card = card;
  work.item = card ? CardData().CardItem(card->ObjectId()) : nullptr;
  work.list = FindCompetitorCardUserList(card.get(), aStartNumber);
  work.runner = FindCompetitorCardUser(card.get(), work.list);
  work.multiCard = MainData().UseMultiCardFlag();
  work.removeCardNumber = aRemoveCardNumber;
  work.send = aSendCommand;
  work.realTime = aRealTimeMode;
  work.useAlready = aUseAlreadyExpression;

  // Cards that need a person, in the order their messages take.
  if (!work.runner) {
    work.unattendedMode = work.list.isEmpty() ? QStringLiteral("UNKNOWN")
                                              : QStringLiteral("UNDECIDED");
    work.unattendedText = GetResourceText(work.list.isEmpty() ? "RES_CARD_MANAGER_UNKNOWN_CARD"
                                                              : "RES_CARD_MANAGER_USER_UNDECIDED");
  } else {
    const auto recorded = work.item ? Runner(work.item->UserObjectId()) : nullptr;
    const QStringList runnerCards = work.runner->CardObjectIdList();
    const auto inUse = runnerCards.isEmpty() ? nullptr : CardData().CardItem(runnerCards.first());
    // Arises only with a given start number, because without one the lookup already returns the
    // recorded user.
    if (recorded && recorded != work.runner) {
      work.unattendedMode = QStringLiteral("CHANGE");
      work.unattendedText = GetResourceText("RES_CARD_MANAGER_CHANGE_CARD_USER")
                                .replace(QStringLiteral("$1"), recorded->RunnerName());
    } else if (!work.multiCard && inUse &&
               inUse->ObjectId().compare(card ? card->ObjectId() : QString(),
                                         Qt::CaseInsensitive) != 0) {
      work.unattendedMode = QStringLiteral("OVERWRITE");
      work.unattendedText = GetResourceText("RES_CARD_MANAGER_OVERWRITE")
                                .replace(QStringLiteral("$1"), work.runner->RunnerName());
    }
  }
  clsCardManagerResult result;
  if (!work.unattendedMode.isEmpty()) {
    ManageUnattendedCard(work, result);
    // The records and log lines go out before the sound, the signal and the window, so the window
    // opens on a case that is already sent.
    if (aSendCommand && aFlashCommand) FlushChangesAndLog();
    if (aPlaySound) BeepByResult(nullptr, card.get(), result.ManagedResult);
    if (card) emit CompetitorCardManaged(card->ObjectId(), result.ManagedResult);
    if (aShowDialog && host_)
      host_->ShowCardManagementDialog(card, result, aPlaySound, aRealTimeMode,
                                      work.unattendedMode);
    return result;
  }

  CheckCompetitorCard(work);
  // The runner is known here but there is no course to check against. `unattendedMode` stays
  // empty, which is how ManageUnattendedCard recognises this case, and no window is opened.
  if (work.result == kSettingError) {
    work.unattendedText = GetResourceText("RES_CARD_MANAGER_SETTING_ERROR");
    ManageUnattendedCard(work, result);
    if (aSendCommand && aFlashCommand) FlushChangesAndLog();
    if (aPlaySound) BeepByResult(nullptr, card.get(), result.ManagedResult);
    if (card) emit CompetitorCardManaged(card->ObjectId(), result.ManagedResult);
    return result;
  }

  // Listeners learn the runner first and the result second, both before the sound.
  if (card) emit CompetitorCardUserFound(card->ObjectId(), work.runner->ObjectId());
  result.RunnerData = work.runner;
  if (work.result == kReadPrimaryFirst)
    result.ManagedResult = GetResourceText("RES_CARD_MANAGER_READ_PRIMARY_FIRST");
  else if (work.result == kReadBackupCards)
    result.ManagedResult = GetResourceText("RES_CARD_MANAGER_READ_OTHER_CARD");
  else
    result.ManagedResult = work.result + work.AlreadySuffix();
  // WorkOutTimes and ExclusionTime run inside this call, so a trial run without sending gives a
  // result but no times.
  if (aSendCommand) {
    StockResolvedCard(work, result);
    if (aFlashCommand) FlushChangesAndLog();
  }
  if (card) emit CompetitorCardManaged(card->ObjectId(), result.ManagedResult);
  if (aPlaySound) BeepByResult(work.runner.get(), card.get(), result.ManagedResult);
  return result;
}

// Fills the result for a card nobody could settle and records the read as unattended. The runner
// list goes along so that whoever decides can choose among the candidates.
void clsCardManager::ManageUnattendedCard(CompetitorCase& work, clsCardManagerResult& result) {
  const bool settingError = work.unattendedMode.isEmpty();
  result.RunnerData = work.runner;
  result.RunnerList = work.list;
  result.ManagedResult = work.unattendedText;
  result.Unattended = true;
  // Without a card (a multi-card runner's card taken away) there is no read to record.
  if (!work.send || !work.card) return;
  const clsPhysicalCardData& card = *work.card;
  CardOperationLog* log = OperationLog();
  // Only a setting error names a runner in the log; in the other cases the owner is still open.
  if (log && work.realTime)
    log->AddReadCompetitorCardLog(settingError ? work.runner.get() : nullptr, card,
                                  QStringLiteral(" ***** ") + result.ManagedResult +
                                      QStringLiteral(" ***** "));
  // A new read is registered and a read of another status, such as a test, is moved. An attended
  // read is left alone, so it keeps its present user until someone decides.
  if (!work.item) {
    Changes().AddGotUnattendedCard(card.ObjectId(), card.CardNumber(), card.CardType(),
                                   card.OrvikFormat());
  } else if (work.item->Status() != ocsUnattended && work.item->Status() != ocsAttended) {
    Changes().AddChangeCardStatusToUnattended(card.ObjectId());
  }
  if (work.realTime) SendCardReadingNotice(card, result);
}

// Chooses the card to judge, finds the course and runs the checker for the card's system. It
// always leaves a result in `work`; only `checkerRan` tells a checked card from the early exits.
void clsCardManager::CheckCompetitorCard(CompetitorCase& work) {
  clsRunnerData& runner = *work.runner;
  if (!work.multiCard) {
    work.checkCard = work.card;
  } else {
    const int32_t primaryNumber = runner.CardNumber();
    const int32_t readNumber = work.card ? work.card->CardNumber() : 0;
    std::shared_ptr<clsPhysicalCardData> registeredPrimary;
    for (const QString& id : runner.CardObjectIdList()) {
      const auto item = CardData().CardItem(id);
      if (!item) continue;
      const int32_t number = item->CardNumber();
      // An earlier read of the number now being read gives way to the new one, and a card being
      // taken away no longer counts.
      if (number == readNumber || number == work.removeCardNumber) continue;
      auto wrapped = std::make_shared<clsPhysicalCardData>();
      wrapped->SetCardItem(item);
      if (number == primaryNumber)
        registeredPrimary = wrapped;
      else
        work.backups.push_back(wrapped);
    }
    // Say the primary card is 101 and the other 102. Reading 102 makes it a backup and judges the
    // registered read of 101; if 101 has not been read, `checkCard` stays null.
    if (work.card && readNumber == primaryNumber) {
      work.checkCard = work.card;
    } else {
      if (work.card) work.backups.push_back(work.card);
      work.checkCard = registeredPrimary;
    }
  }

  work.course = Course(runner.CourseData());
  if (!work.course && work.checkCard) {
    work.course = FindCourse(work.checkCard.get());
    work.courseFoundBySearch = work.course != nullptr;
  }

  // Tested before the course: without a card the search above could not run, and a missing course
  // would wrongly count as a setting error.
  if (!work.checkCard) {
    work.result = kReadPrimaryFirst;
    return;
  }
  if (!work.course) {
    work.result = kSettingError;
    return;
  }
  const PhysicalCardList* backups = work.multiCard ? &work.backups : nullptr;
  if (work.checkCard->CardType() == ocdEmit) {
    clsEmitChecker checker;
    checker.Check(work.checkCard->EmitCardData(), backups, work.course, useDnfResult_,
                  ignoreMissPunch_);
    work.result = checker.Result();
    work.checkedEmit = checker.EmitCardData();
    work.emitFinish = checker.FinishTime();
  } else {
    clsSIChecker checker;
    checker.Check(work.checkCard->SICardData(), backups, work.course, work.runner,
                  overnightFlag_, useDnfResult_, ignoreMissPunch_);
    work.result = checker.Result();
    work.checkedSI = checker.SICardData();
    work.siStart = checker.StartPunchTime();
    work.siStartMilliSec = checker.StartPunchMilliSec();
    work.siFinish = checker.FinishPunchTime();
    work.siFinishMilliSec = checker.FinishPunchMilliSec();
    work.siCheck = checker.CheckTime();
  }
  work.checkerRan = true;

  // A multi-card runner whose other cards are not all read yet.
  if (work.multiCard && work.result != QLatin1String("OK")) {
    QSet<int32_t> read;
    for (const QString& id : runner.CardObjectIdList()) {
      const auto item = CardData().CardItem(id);
      if (item && item->CardNumber() != work.removeCardNumber) read.insert(item->CardNumber());
    }
    if (work.card) read.insert(work.card->CardNumber());
    for (int slot = 1; slot <= 5; ++slot) {
      const int32_t number = runner.CardNumberAt(slot);
      if (number != 0 && !read.contains(number)) work.result = kReadBackupCards;
    }
  }
}

// Adds up the time of the course's untimed legs. WorkOutTimes must have run before, because its
// start, finish and record go into the lap data.
double clsCardManager::ExclusionTime(const CompetitorCase& work) const {
  if (!work.Usable() || !work.course->AllowNoTimingLeg()) return 0.0;
  const clsRunnerData& runner = *work.runner;
  clsPhysicalCardData checked;
  if (work.checkedEmit)
    checked.SetEmitCardData(work.checkedEmit);
  else
    checked.SetSICardData(work.checkedSI);
  // Where the card gives no start or finish, the runner's own times without penalty are used.
  const double start = work.start == kNoStart ? runner.StartTimeBeforePenalty() : work.start;
  const double finish = work.finish == kNone ? runner.FinishTimeBeforePenalty() : work.finish;
  const auto laps = host_->DataSystemObject()->LapDataByPhysicalCard(checked, work.course, start,
                                                                     finish, work.record);
  if (!laps) return 0.0;
  // An untimed leg counts only when it and the leg before it were run.
  double exclusion = 0.0;
  for (int leg = 1; leg <= laps->LapCount(); ++leg) {
    if (!work.course->NoTimingLeg(leg) || laps->LapTime(leg) <= 0.0) continue;
    // The first leg has no leg before it, so it needs only a lap time of its own.
    if (leg == 1 || laps->LapTime(leg - 1) > 0.0) exclusion += laps->LapTime(leg);
  }
  return exclusion;
}

// Turns the checker's output into times to record, each only if the course takes it from the card.
// An unusable case returns at once and leaves the "none" markers, which then clear the times of an
// earlier read.
void clsCardManager::WorkOutTimes(CompetitorCase& work) const {
  if (!work.Usable()) return;
  const clsCourseData& course = *work.course;
  if (work.checkedEmit) {
    const double activate = work.checkedEmit->ActivateTime();
    // With the start at activation and the finish punched, the time since activation is the
    // running time itself.
    if (course.IsLiftUpStart() && course.IsPunchingFinish()) work.record = work.emitFinish;
    if (work.emitFinish != kNone) {
      // Emit punches count from activation: activated at 0.40 and finished after 0.05 gives 0.45.
      // Past midnight 0.99 plus 0.02 gives 1.01, cut to 0.01 unless the event runs overnight.
      work.finish = activate + work.emitFinish;
      if (work.finish >= 1.0 && !overnightFlag_) work.finish -= std::floor(work.finish);
    }
    if (course.IsLiftUpStart()) work.start = activate;
    return;
  }
  if (course.IsPunchingFinish() && work.siFinish != kNone) {
    work.finish = work.siFinish;
    work.finishMilliSec = work.siFinishMilliSec;
  }
  if (course.IsLiftUpStart() && work.siStart != kNone) {
    work.start = work.siStart;
    work.startMilliSec = work.siStartMilliSec;
  }
  work.check = work.siCheck;
}

// Stocks everything that follows from a settled card: log lines, course, card status, released
// cards, times, the runner's card list and the notice. The runner object is not changed here;
// conditions below compare with its state before these records.
void clsCardManager::StockResolvedCard(CompetitorCase& work, const clsCardManagerResult& result) {
  clsChangesData& changes = Changes();
  const clsRunnerData& runner = *work.runner;
  const QString runnerId = runner.ObjectId();
  WorkOutTimes(work);
  const double exclusion = ExclusionTime(work);

  if (work.realTime && work.card) {
    if (CardOperationLog* log = OperationLog()) {
      if (work.courseFoundBySearch) log->AddChangeCourseLog(runner, *work.course);
      QString text = result.ManagedResult;
      // The starred form marks a checker result other than "OK". The test looks at the bare
      // result, so an "OK" with the "already" suffix stays unmarked.
      if (work.result != kReadPrimaryFirst && work.result != kReadBackupCards) {
        text = work.result + work.AlreadySuffix();
        if (!work.result.isEmpty() && work.result != QLatin1String("OK"))
          text = QStringLiteral(" ***** ") + text + QStringLiteral(" ***** ");
      }
      log->AddReadCompetitorCardLog(&runner, *work.card, text);
    }
  }
  if (work.courseFoundBySearch) changes.AddRunnerCourseEdit(runnerId, work.course.get());

  if (work.card) {
    const clsPhysicalCardData& card = *work.card;
    // A new read is registered with its user in one record. An attended read needs a record only
    // if its user differs, which here means an empty user or one no longer in the runner table,
    // and a read of another status becomes attended.
    if (!work.item) {
      changes.AddGotAttendedCard(card.ObjectId(), card.CardNumber(), runnerId, card.CardType(),
                                 card.OrvikFormat());
    } else if (work.item->Status() == ocsAttended) {
      if (work.item->UserObjectId().compare(runnerId, Qt::CaseInsensitive) != 0)
        changes.AddChangeCardUser(card.ObjectId(), runnerId);
    } else {
      changes.AddChangeCardStatusToAttended(card.ObjectId(), runnerId);
    }
  }

  const QStringList runnerCards = runner.CardObjectIdList();
  // Frees a read for later use: the user is cleared and the read becomes unattended, but it stays
  // registered.
  auto release = [&](const QString& cardId) {
    changes.AddChangeCardUser(cardId, QString());
    changes.AddChangeCardStatusToUnattended(cardId);
  };
  if (work.removeCardNumber > 0) {
    for (const QString& id : runnerCards) {
      const auto item = CardData().CardItem(id);
      if (item && item->CardNumber() == work.removeCardNumber) release(item->ObjectId());
    }
  }

  const bool liftUp = work.course && work.course->IsLiftUpStart();
  // Only an SI card brings check and start punch times. An Emit card's activation serves the
  // exclusion time alone and takes neither branch.
  if (work.Usable() && work.checkedSI) {
    changes.AddGotCardCheckTime(runnerId, work.check);
    // The record also goes out without a start if the runner's present start came from a punch, so
    // that kNoStart replaces it.
    if (liftUp && (work.start != kNoStart || runner.StartGateTimeIsPunchTime()))
      changes.AddGotStartPunchTime(runnerId, work.start, work.startMilliSec);
  } else if (!work.Usable()) {
    // With no usable check, the check time and a punched start left by an earlier read are
    // cleared. A start that was not punched stays.
    changes.AddGotCardCheckTime(runnerId, kNone);
    if (liftUp && runner.StartGateTimeIsPunchTime())
      changes.AddGotStartPunchTime(runnerId, kNoStart, 0);
  }

  // A desk's card fills the runner's secondary times: the event's card-reader
  // timing mode is always the secondary one.
  changes.AddGotSecondaryTime(runnerId, work.Usable() ? work.result : QString(), work.record, 0,
                              work.finish, work.finishMilliSec);
  // A zero is sent too when the runner still has an exclusion time, or the old value would stay in
  // force.
  if (runner.SecondaryExclusionTime() != 0.0 || exclusion != 0.0)
    changes.AddGotSecondaryExclusionTime(runnerId, exclusion);

  const QString cardId = work.card ? work.card->ObjectId() : QString();
  // Rebuilds the whole card list. With reads A of 101 and B of 102 registered, a new read C of 102
  // releases B and sends A, C. An id whose read is not found has number 0 and is kept, and the
  // present read goes last without being listed twice.
  if (work.multiCard) {
    const int32_t readNumber = work.card ? work.card->CardNumber() : 0;
    QStringList ids;
    for (const QString& id : runnerCards) {
      if (id.compare(cardId, Qt::CaseInsensitive) == 0) continue;
      const auto item = CardData().CardItem(id);
      const int32_t number = item ? item->CardNumber() : 0;
      if (number != 0 && (number == readNumber || number == work.removeCardNumber))
        release(id);
      else if (!ids.contains(id, Qt::CaseInsensitive))
        ids << id;
    }
    if (work.card) ids << cardId;
    changes.AddGotCardData2(runnerId, ids);
  } else if (work.card && (work.realTime || runnerCards.isEmpty() ||
                           runnerCards.first().compare(cardId, Qt::CaseInsensitive) != 0)) {
    changes.AddGotCardData(runnerId, cardId);
  }

  // Comes after the record that registers the read, because AddReaderNotice in clsCardData drops a
  // notice for a read it does not know.
  if (work.realTime && work.card) SendCardReadingNotice(*work.card, result);
}

// Tells the other desks who read which card and with what result. A settled runner is sent as one
// id, undecided candidates as a comma list that AddReaderNotice splits again, and an unknown card
// with an empty field.
void clsCardManager::SendCardReadingNotice(const clsPhysicalCardData& card,
                                           const clsCardManagerResult& result) {
  QString runnerIds;
  if (result.RunnerData) {
    runnerIds = result.RunnerData->ObjectId();
  } else if (result.RunnerList && result.RunnerList->size() >= 2) {
    QStringList ids;
    for (const auto& runner : *result.RunnerList) ids << runner->ObjectId();
    runnerIds = ids.join(QLatin1Char(','));
  }
  Changes().AddCardReadingNotice(host_->ThisComputerName(), card.ObjectId(), runnerIds,
                                 result.ManagedResult);
}

}  // namespace OrvikClient2
