/*
 * Builds stage results for the runners of one stage and files them into the multi-day entries.
 * ImportDayResult gathers data, styles and options from the client system and hands them to
 * ImportDayResult2, which first drops the stage's old results from the entries and then walks the
 * runners: NewStageResult fills a result by the score or the normal rules, and EntryOf finds or
 * makes the entry that takes it. Under the race-point method a style then writes a file, and
 * ReadRacePointFile puts its points into the results by runner object id, so the results must
 * exist before that step.
 */
#include "client/multiday/clsMultiDayImporter.h"

#include <QFile>

#include "client/base/clsStyleItem.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsOptionsData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/multiday/MultiDayNumbers.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "client/multiday/clsMultiDayRsltClcMethd.h"
#include "client/network/ClientSystemHost.h"
#include "client/score/clsScoreData.h"
#include "client/styles/clsStyleData.h"
#include "client/styles/clsXmlData.h"
#include "common/CbasGeneralTime.h"
#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"

namespace OrvikClient2 {

namespace {

// Entries are looked up under this prefix plus the runner's entry id, so the id 17 gives the key
// MULTI_ENTRY_17.
const QString kEntryPrefix = QStringLiteral("MULTI_ENTRY_");

bool FinishedTheStage(const clsRunnerData& runner) {
  return runner.Status() == OrvikRunnerStatus::orsFinish;
}

// Fills the score part of a result from the runner's score record, which may be null. Points and
// the record's own rank go only to a finisher whose record has neither the time-over nor the
// disqualify flag; otherwise the points are kNoScorePoint.
void FillScoreFields(clsMultiDayEventResult& result, const clsRunnerData& runner,
                     const clsScoreRunnerData* record) {
  result.setIsScore(true);
  if (!record) {
    result.setScorePoint(clsMultiDayEventResult::kNoScorePoint);
    // Without a record the rank is -2 whether or not the runner finished, and the result text is
    // left unset.
    result.setRank(-2);
    return;
  }
  // The result text is taken before validity is judged, so a disqualified runner still has it.
  result.setResult(record->Result());
  const bool valid = !record->TimeOverFlag() && !record->DisqualifyFlag();
  if (FinishedTheStage(runner) && valid) {
    result.setScorePoint(static_cast<double>(record->ScorePoint()));
    result.setRank(record->Rank());
    result.setRecordTime(runner.RecordTimeToString(Common::CbasGeneral::kTimePatternH, -1));
  } else {
    result.setScorePoint(clsMultiDayEventResult::kNoScorePoint);
    // A finisher ruled out by a flag gets -2, a runner who did not finish gets 0. A finisher
    // ranked 4 in a record with the time-over flag thus ends at -2, not 4.
    result.setRank(FinishedTheStage(runner) ? -2 : 0);
  }
}

void FillNormalFields(clsMultiDayEventResult& result, const clsRunnerData& runner) {
  result.setIsScore(false);
  result.setResult(runner.ResultToString(-1, false));
  const bool over = runner.TimeOverFlag() || runner.PercentOverFlag();
  // The && binds before the ?:, so only a positive rank is replaced: rank 5 with either flag set
  // becomes -2, while rank 0 stays 0 with or without the flags.
  result.setRank(runner.Rank() > 0 && over ? -2 : runner.Rank());
}

std::shared_ptr<clsMultiDayEventResult> NewStageResult(const clsRunnerData& runner,
                                                       const QString& stageId,
                                                       clsScoreData* scoreData, bool scoreEvent,
                                                       const clsCardData* cardData) {
  auto result = std::make_shared<clsMultiDayEventResult>();
  result->setStartNumber(runner.StartNumber());
  result->setMultiDayEventId(stageId);
  result->setMultiDayEntryId(runner.MultiDayEntryId());
  const clsClassData* runnerClass = runner.ClassData();
  // One score stage can mix both kinds of class: a runner goes by the score rules only when the
  // score data knows the runner's class, and a runner without a class goes by the normal rules.
  const bool isScore = scoreEvent && scoreData && runnerClass &&
                       scoreData->ScoreClassData(runnerClass->ObjectId()) != nullptr;
  if (isScore) {
    const clsScoreRunnerData* record = scoreData->ScoreRunnerData(runner.ObjectId(), false);
    FillScoreFields(*result, runner, record);
    result->setStatus(runner.Status());
    result->setAlphabetStatus(record ? record->StatusToAlphabetString()
                                     : runner.StatusToAlphabetString());
  } else {
    FillNormalFields(*result, runner);
    result->setStatus(runner.Status());
    result->setAlphabetStatus(runner.StatusToAlphabetString());
  }
  result->setClassName(runner.ClassName());
  result->setCourseName(runner.CourseName());
  result->setRunnerName1(runner.RunnerName1());
  result->setClubName1(runner.ClubName1());
  result->setCountryName1(runner.CountryName1());
  // Only the first of the runner's cards counts. Card number and memo are set together, and both
  // are left unset when the card data or that card is missing.
  if (runner.CardObjectIdCount() > 0 && cardData) {
    if (auto card = cardData->CardItem(runner.CardObjectIdList().first())) {
      result->setCardNumber(card->CardNumber());
      result->setCardMemo(runner.CardMemo());
    }
  }
  return result;
}

// A temporary entry for a runner whose entry the series lacks.
std::shared_ptr<clsMultiDayEntryData> TemporaryEntry(const clsRunnerData& runner) {
  auto entry = std::make_shared<clsMultiDayEntryData>();
  entry->setEntryId(runner.MultiDayEntryId());
  entry->setAge(runner.Age());
  entry->setCardMemo(runner.CardMemo());
  entry->setCardNumber(runner.CardNumber());
  entry->setClassName(runner.ClassName());
  entry->setClubName1(runner.ClubName1());
  entry->setClubName2(runner.ClubName2());
  entry->setCompetitorId(runner.CompetitorId());
  entry->setCountryName1(runner.CountryName1());
  entry->setCountryName2(runner.CountryName2());
  entry->setMemo(runner.Memo());
  entry->setPhoneNumber(runner.PhoneNumber());
  entry->setRunnerName1(runner.RunnerName1());
  entry->setRunnerName2(runner.RunnerName2());
  entry->setSex(runner.Sex());
  return entry;
}

// The entry the runner names; a temporary entry when the series lacks it.
// The runner's id is taken as the runner holds it, not normalised.
std::shared_ptr<clsMultiDayEntryData> EntryOf(const clsRunnerData& runner,
                                              MultiDayEntryTable& entries,
                                              MultiDayEntryTable* tempEntries) {
  if (const auto* found = entries.Find(kEntryPrefix + runner.MultiDayEntryId())) return *found;
  // The caller gets an entry in either case, so it need not test for null; the temporary table is
  // optional.
  auto entry = TemporaryEntry(runner);
  if (tempEntries && !tempEntries->HasKey(entry->ObjectId()))
    tempEntries->Add(entry, entry->ObjectId());
  return entry;
}

}  // namespace

clsMultiDayImporter::ResultTable clsMultiDayImporter::ImportDayResult(
    ClientSystemHost& aClientSystem, MultiDayEntryTable* aEntryDataTable,
    const QString& aMultiDayEventId, const clsMultiDayRsltClcMethd& aResultCalcMethod,
    MultiDayEntryTable* aTempEntryDataTable, bool aSkipChangeEntryDataResult) {
  // Without options the stage is treated as a normal one; without a local system the style table
  // is null, so no race points are computed.
  const clsOptionsData* options = aClientSystem.OptionsDataObject();
  const clsLocalSystem* localSystem = aClientSystem.LocalSystemObject();
  return ImportDayResult2(*aClientSystem.DataSystemObject(),
                          localSystem ? localSystem->StyleDataObject() : nullptr,
                          aClientSystem.XmlDataObject(), aEntryDataTable, aMultiDayEventId,
                          aResultCalcMethod, aTempEntryDataTable, aSkipChangeEntryDataResult,
                          options && options->IsUseScoreData());
}

clsMultiDayImporter::ResultTable clsMultiDayImporter::ImportDayResult2(
    const clsDataSystem& aDataSystem, clsStyleData* aStyleData, clsXmlData* aXmlData,
    MultiDayEntryTable* aEntryDataTable, const QString& aMultiDayEventId,
    const clsMultiDayRsltClcMethd& aResultCalcMethod, MultiDayEntryTable* aTempEntryDataTable,
    bool aSkipChangeEntryDataResult, bool aScoreEvent) {
  if (!aSkipChangeEntryDataResult) {
    if (!aEntryDataTable)
      throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                   QStringLiteral("No multi-day entries to import into"));
    // The stage's old results go first, so that a runner who has since left the stage or lost the
    // entry id leaves no stale result behind. With skip on the entries keep what they have.
    for (const auto& entry : *aEntryDataTable)
      if (entry->EventResultTable().HasKey(aMultiDayEventId))
        entry->EventResultTable().Remove(aMultiDayEventId);
  }
  // The cast gives null when the data system has no such object or one of another type; the
  // runners then go by the normal rules.
  auto* scoreData = dynamic_cast<clsScoreData*>(aDataSystem.DataObject(DataObjectRole::Score));
  const auto* cardData = dynamic_cast<const clsCardData*>(aDataSystem.DataObject(DataObjectRole::Card));
  ResultTable results;
  for (const auto& runner : *aDataSystem.MainDataObject()->RunnerDataTable()) {
    const bool hasEntryId = !runner->MultiDayEntryId().isEmpty();
    // A runner with an entry id is taken whatever the status, one without an id only after
    // finishing. A non-starter who names entry 17 gets a result, a non-starter who names none is
    // left out.
    if (!hasEntryId && !FinishedTheStage(*runner)) continue;
    auto result = NewStageResult(*runner, aMultiDayEventId, scoreData, aScoreEvent, cardData);
    // The key must be the runner's object id, as ReadRacePointFile looks results up by the object
    // ids in the file.
    results.Add(result, runner->ObjectId());
    if (!aEntryDataTable || !hasEntryId) continue;
    // This runs with skip on as well, so the temporary table is filled even when no result is
    // filed into the entries.
    auto entry = EntryOf(*runner, *aEntryDataTable, aTempEntryDataTable);
    if (!aSkipChangeEntryDataResult) entry->setEventResult(aMultiDayEventId, result);
  }

  if (aResultCalcMethod.MethodName() == QLatin1String("race-point") &&
      !aResultCalcMethod.StyleObjectId().isEmpty() && aStyleData && aXmlData) {
    if (const clsStyleItem* style = aStyleData->StyleItem(aResultCalcMethod.StyleObjectId())) {
      // A copy, so that the style keeps its own last export; cleared so that
      // only a file this run writes is read.
      std::shared_ptr<clsStyleItem> copy = style->Clone();
      copy->LastExportFile.clear();
      aXmlData->ApplyStyle(copy.get(), QString(), false, false);
      // An empty path means that this run exported nothing, and a path may name a file that does
      // not exist; in both cases the results stay as they are.
      if (!copy->LastExportFile.isEmpty() && QFile::exists(copy->LastExportFile)) {
        ReadRacePointFile(results, copy->LastExportFile);
        QFile::remove(copy->LastExportFile);
      }
    }
  }
  return results;
}

void clsMultiDayImporter::ReadRacePointFile(ResultTable& aResults, const QString& aFilePath) {
  const auto document =
      Platform::XmlDocument::LoadForeignFile(aFilePath, clsMultiDayParsed::kMaxDocumentBytes);
  // A file that cannot be loaded under the size bound leaves the results untouched, as does one
  // with another root element.
  if (!document) return;
  const Platform::XmlNode root = document->Root();
  if (root.LocalName() != QLatin1String("race-point")) return;
  for (const Platform::XmlNode& child : root.ChildElements()) {
    if (child.LocalName() != QLatin1String("competitor")) continue;
    const QString objectId = child.Attribute(QStringLiteral("object-id"), QString());
    // A competitor without a point attribute is read as "0", so its result is set from that text
    // rather than passed over.
    const QString point = child.Attribute(QStringLiteral("point"), QStringLiteral("0"));
    if (objectId.isEmpty()) continue;
    if (auto* result = aResults.Find(objectId))
      (*result)->setRacePoint(MultiDayNumbers::NumberOf(point));
  }
}

}  // namespace OrvikClient2
