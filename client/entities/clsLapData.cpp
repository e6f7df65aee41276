/*
 * Turns a card read, reached through a runner, a card item or the card itself, into lap times and
 * a check result. Each setter clears the previous sources, gathers the runner, times, course and
 * cards it can get, and hands over to BuildLaps. There CheckCard settles the course, by a search
 * where none is known, and leaves at most one checker, from which the laps are filled and the
 * result texts are later read. SetDataSystemObject belongs before the setters, because courses,
 * registered cards and the event's flags come through source_.
 */
#include "client/entities/clsLapData.h"

#include "client/base/OrvikEntityTypes.h"
#include "client/base/clsCardItem.h"
#include "client/base/clsEmitCardData.h"
#include "client/base/clsSICardData.h"
#include "client/entities/CourseSearch.h"
#include "client/entities/LapDataSource.h"
#include "client/entities/LapLegs.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"

namespace OrvikClient2 {

namespace {

// A course search keeps no course whose check gives this or more: the
// refusals and the setting error.
constexpr int32_t kNoFittingCourse = 989;

}  // namespace

void clsLapData::SetDataSystemObject(const LapDataSource* source) {
  source_ = source;
  // The flags are copies: a null source leaves the earlier values in place, and a later change in
  // the source arrives only with another call.
  if (!source_) return;
  overnightFlag_ = source_->OvernightFlag();
  useDnfResult_ = source_->UseDnfResult();
  ignoreMissPunch_ = source_->IgnoreMissPunch();
}

// Every setter of a runner or card calls this first, so that a runner or backup cards of the
// previous call do not enter the next check. The source and its flags stay.
void clsLapData::ClearSources() {
  runner_.reset();
  course_.reset();
  cardItem_.reset();
  emitCard_.reset();
  siCard_.reset();
  backupCards_.reset();
  startTime_ = kNoTime;
  finishTime_ = kNoCardTime;
  recordTime_ = kNoCardTime;
  searchCourse_ = false;
  checkTime_ = kNoCardTime;
}

void clsLapData::SetRunnerData(std::shared_ptr<clsRunnerData> runner, bool ignoreManualLap) {
  ClearSources();
  runner_ = std::move(runner);
  if (!runner_) {
    freePoint_ = false;
    return;
  }
  TakeRunnerTimes();
  TakeRunnerCards();
  MakeCardFromItem();
  BuildLaps();
  // Comes after BuildLaps because laps entered by hand replace those from the card; the check
  // result remains that of the card.
  ApplyManualLaps(ignoreManualLap);
}

void clsLapData::SetCardItem(std::shared_ptr<clsCardItem> cardItem, bool useCardUser) {
  ClearSources();
  cardItem_ = std::move(cardItem);
  if (!cardItem_) {
    freePoint_ = false;
    return;
  }
  if (useCardUser && source_ && !cardItem_->UserObjectId().isEmpty())
    runner_ = source_->RunnerData(cardItem_->UserObjectId());
  // May set course_ too, which decides below whether a search is needed.
  if (runner_) TakeRunnerTimes();
  // A card without a user, or whose user runs no course, is matched to
  // every course.
  searchCourse_ = !course_;
  MakeCardFromItem();
  BuildLaps();
}

void clsLapData::SetEmitCardData(std::shared_ptr<clsEmitCardData> emitCard) {
  ClearSources();
  emitCard_ = std::move(emitCard);
  // A bare card names no course, so CheckCard has to look for one.
  searchCourse_ = true;
  BuildLaps();
}

void clsLapData::SetSICardData(std::shared_ptr<clsSICardData> siCard) {
  ClearSources();
  siCard_ = std::move(siCard);
  searchCourse_ = true;
  BuildLaps();
}

void clsLapData::SetPhysicalCardData(const clsPhysicalCardData& card,
                                     std::shared_ptr<const clsCourseData> course,
                                     double startTime, double finishTime, double recordTime) {
  ClearSources();
  if (card.CardType() == ocdEmit) emitCard_ = card.EmitCardData();
  if (card.CardType() == ocdSI) siCard_ = card.SICardData();
  // searchCourse_ stays false here, so a null course means no check rather than a search.
  course_ = std::move(course);
  startTime_ = startTime;
  finishTime_ = finishTime;
  recordTime_ = recordTime;
  BuildLaps();
}

void clsLapData::TakeRunnerTimes() {
  const clsCourseData* course = runner_->CourseData();
  // The course is fetched from the source by id. Without a source it stays null, and the card of a
  // runner set by SetRunnerData is then not checked, since that path does not search.
  course_ = course && source_ ? source_->CourseData(course->ObjectId()) : nullptr;
  startTime_ = runner_->StartTime();
  finishTime_ = runner_->FinishTime();
  recordTime_ = runner_->RecordTime();
}

// The runner's card is its first registered read; when the event gives
// runners several cards, the read of its own card number, and every other
// read completes it.
void clsLapData::TakeRunnerCards() {
  const QStringList cardIds = runner_->CardObjectIdList();
  if (cardIds.isEmpty() || !source_) return;
  if (!source_->UseMultiCardFlag()) {
    cardItem_ = source_->CardItem(cardIds.first());
    return;
  }
  backupCards_.emplace();
  for (const QString& cardId : cardIds) {
    auto item = source_->CardItem(cardId);
    if (!item) continue;
    // If no read bears the runner's number, cardItem_ stays null; the backups alone do not make a
    // card.
    if (item->CardNumber() == runner_->CardNumber()) {
      cardItem_ = std::move(item);
      continue;
    }
    auto backup = std::make_shared<clsPhysicalCardData>();
    backup->SetCardItem(std::move(item));
    backupCards_->push_back(std::move(backup));
  }
}

void clsLapData::MakeCardFromItem() {
  if (!cardItem_) return;
  if (cardItem_->CardType() == ocdEmit) {
    auto card = std::make_shared<clsEmitCardData>();
    card->setOrvikFormat(cardItem_->CardValue());
    // A value that fails the test leaves emitCard_ null, and BuildLaps then does not call
    // CheckCard.
    if (card->IsValid()) emitCard_ = std::move(card);
  } else if (cardItem_->CardType() == ocdSI) {
    siCard_ = std::make_shared<clsSICardData>();
    siCard_->setOrvikFormat(cardItem_->CardValue());
  }
}

// Each course is checked with the backup cards merged in once; a course is
// passed over when its least possible result cannot beat the best so far,
// which leaves the choice of a check of every course. A card read with
// neither runner nor backups is known by its item's value, so its choice is
// kept until the courses change.
std::shared_ptr<const clsCourseData> clsLapData::BestCourse() {
  if (!source_ || (!emitCard_ && !siCard_)) return nullptr;
  CourseChoiceMemo* memo =
      cardItem_ && !runner_ && !backupCards_ ? source_->CourseChoices() : nullptr;
  QString cardKey;
  if (memo) {
    memo->Follow(*source_);
    // The key joins type, overnight flag and value: type 2, overnight, value X gives "2NX". The
    // DNF and missing-punch flags are left out; in the Emit check they shape only the result text,
    // not the number compared here.
    cardKey = QString::number(static_cast<int>(cardItem_->CardType())) +
              (overnightFlag_ ? u'N' : u'D') + cardItem_->CardValue();
    // A kept 0 is an answer too: no course fitted, and the search is not repeated. Only a null
    // pointer means that the card has not been searched yet.
    if (const int* position = memo->Find(cardKey))
      return *position > 0 ? source_->CourseAt(*position) : nullptr;
  }

  const PhysicalCardList* backups = backupCards_ ? &*backupCards_ : nullptr;
  const auto emitCard =
      emitCard_ ? CardWithBackups(emitCard_, backups, &clsPhysicalCardData::EmitCardData) : nullptr;
  const auto siCard =
      emitCard_ ? nullptr : CardWithBackups(siCard_, backups, &clsPhysicalCardData::SICardData);
  const CardPunchCodes codes =
      emitCard ? clsEmitChecker::PunchCodes(*emitCard) : clsSIChecker::PunchCodes(*siCard);
  clsEmitChecker emitCheck;
  clsSIChecker siCheck;
  // Starting at the limit keeps refusals such as 991 and 999 from winning. An Emit card that was
  // not activated gives 99, which is below it, so such a card still gets a course.
  int32_t bestResult = kNoFittingCourse;
  int bestControlCount = 0;
  int bestPosition = 0;
  for (int position = 1; position <= source_->CourseCount(); ++position) {
    const std::shared_ptr<const clsCourseData> course = source_->CourseAt(position);
    if (!course) continue;  // a setting error
    const int controlCount = course->ControlCount();
    const int32_t least = emitCard ? clsEmitChecker::LeastResult(codes, *course)
                                   : clsSIChecker::LeastResult(codes, *course);
    // With a best result of 1 on 10 controls, a course whose least result is 1 is passed over at
    // 10 controls but checked at 12, where it could still win the tie.
    if (least > bestResult || (least == bestResult && controlCount <= bestControlCount)) continue;
    const int32_t result =
        emitCard ? emitCheck.Check(emitCard, nullptr, course, useDnfResult_, ignoreMissPunch_)
                 : siCheck.Check(siCard, nullptr, course, runner_, overnightFlag_, useDnfResult_,
                                 ignoreMissPunch_);
    // Fewer missing controls win, then more controls: 0 missing of 12 beats 0 missing of 8. On a
    // full tie the earlier position stays.
    if (result < bestResult || (result == bestResult && controlCount > bestControlCount)) {
      bestResult = result;
      bestControlCount = controlCount;
      bestPosition = position;
    }
  }
  // A result equal to the limit can still set a position through the tie rule, because the control
  // count starts at 0. It is taken back here, before the memo keeps it.
  if (bestResult >= kNoFittingCourse) bestPosition = 0;
  if (memo) memo->Keep(cardKey, bestPosition);
  return bestPosition > 0 ? source_->CourseAt(bestPosition) : nullptr;
}

void clsLapData::BuildLaps() {
  if (emitCard_ || siCard_) CheckCard();
  // A free-order course gives no lap times, also to laps entered by hand.
  freePoint_ = course_ && course_->IsFreePoint();

  if (emitCheck_) {
    // With backups the checker works on its own merged copy. Taking that copy over makes the laps
    // come from the same punches that were checked.
    emitCard_ = emitCheck_->EmitCardData();
    // The base is kept for CheckDetail, which needs the time of day of card time 0.
    cardTimeBase_ = LapLegs::FillEmitLaps(
        {*emitCheck_, *course_, *emitCard_, startTime_, finishTime_, recordTime_, runner_ != nullptr},
        laps_);
  } else if (siCheck_) {
    siCard_ = siCheck_->SICardData();
    LapLegs::FillSILaps({*siCheck_, *course_, runner_.get(), finishTime_, false}, laps_);
    if (siCheck_->CheckTime() != kNoCardTime) checkTime_ = siCheck_->CheckTime();
  }
}

// Checks the card against its course, or the course that fits it best;
// a course the check cannot use leaves no check.
void clsLapData::CheckCard() {
  // Both are dropped before the course is settled, so that the return without a course leaves no
  // checker behind.
  emitCheck_.reset();
  siCheck_.reset();
  if (searchCourse_) course_ = BestCourse();
  if (!course_) return;
  const PhysicalCardList* backups = backupCards_ ? &*backupCards_ : nullptr;
  if (emitCard_) {
    emitCheck_ = std::make_unique<clsEmitChecker>();
    // Only the setting error drops the checker. After kNoActivate it stays, so CheckResult can
    // still give the text of that outcome.
    if (emitCheck_->Check(emitCard_, backups, course_, useDnfResult_, ignoreMissPunch_) ==
        clsEmitChecker::kSettingError)
      emitCheck_.reset();
  } else {
    siCheck_ = std::make_unique<clsSIChecker>();
    if (siCheck_->Check(siCard_, backups, course_, runner_, overnightFlag_, useDnfResult_,
                        ignoreMissPunch_) == clsSIChecker::kSettingError)
      siCheck_.reset();
  }
}

// Needs runner_ to be set; SetRunnerData returns earlier when it is null.
void clsLapData::ApplyManualLaps(bool ignoreManualLap) {
  if (ignoreManualLap) return;
  const auto& manualLaps = runner_->ManualLapData();
  if (!manualLaps) return;
  laps_.Assign(std::vector<double>(manualLaps->begin(), manualLaps->end()));
  // A course of 10 controls asks for 11 laps. Without a course the number of laps entered stands.
  if (course_) laps_.Extend(course_->ControlCount() + 1);
}

QString clsLapData::LapTimeToString(int index, const QString& formatExpression,
                                    const QString& noLap, const QString& skipLap,
                                    const QString& disqLap) const {
  return laps_.ToString(index, freePoint_, formatExpression, noLap, skipLap, disqLap);
}

QString clsLapData::LapTimeTypeToString(int index, const QString& normalLap,
                                        const QString& noLap, const QString& skipLap,
                                        const QString& disqLap) const {
  return laps_.TypeToString(index, freePoint_, normalLap, noLap, skipLap, disqLap);
}

QString clsLapData::CheckResult() const {
  return FromCheck(emitCheck_, siCheck_, QString(), [](const auto& check) { return check.Result(); });
}

QString clsLapData::DisqDetail() const {
  return FromCheck(emitCheck_, siCheck_, QString(),
                   [](const auto& check) { return check.DisqDetail(); });
}

std::optional<std::vector<clsCheckDetailItem>> clsLapData::CheckDetail() const {
  // No value means that there is no runner or no check, as distinct from an empty list. The Emit
  // detail counts from the runner's start: base 0.40, card time 0.02 and start 0.41 give hour 0.42
  // and check time 0.01.
  if (!runner_) return std::nullopt;
  if (emitCheck_) return emitCheck_->CheckDetail(cardTimeBase_, runner_->StartTime());
  if (siCheck_) return siCheck_->CheckDetail();
  return std::nullopt;
}

// After a search this names the course found, and it is empty when none fitted.
QString clsLapData::CourseName() const { return course_ ? course_->CourseName() : QString(); }

}  // namespace OrvikClient2
