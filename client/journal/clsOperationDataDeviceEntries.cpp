// The operation log's entries of what devices and services report: cards
// read at a desk, start cards, exports, radio recorders, online controls,
// the timing device, open entries and system events.
#include <optional>

#include "client/base/clsEmitRtrTimingItem.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/base/clsStyleItem.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/OperationLogPieces.h"
#include "client/journal/clsOperationData.h"
#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Format.h"
#include "platform/TrimSpaces.h"

namespace OrvikClient2 {

namespace {

using namespace OperationLogPieces;

// Turns what card readers, radio recorders, online controls and the timing device report into
// lines of the operation log. The methods gather translated captions and formatted values into one
// text, then hand it to AddStock with a log category and the object id the entry belongs to, which
// is empty where no single object applies. Entries for read cards first go through InnerCardOf,
// which decides whether there is anything to log, and then StockCardEntry, which picks the
// category and caption for the kind of card. Nothing is kept here between calls.
const QString kCardPattern = QStringLiteral("\\<0000\\>");
// Stands in the Emit timeout entry for a card number of 0 or a date of 0.0, so that neither zero
// is printed as if it were a real value.
const QString kNotKnown = QStringLiteral("---");

// The SPORTident or Emit card inside a read card, as its entries name it.
struct InnerCard {
  // Becomes the entry's object id where no runner is known for the card.
  QString ObjectId;
  // Already formatted with kCardPattern, so it is text for display and not a number to compare or
  // look up.
  QString Number;
};

// Nullopt when the read card holds neither kind.
std::optional<InnerCard> InnerCardOf(const clsPhysicalCardData& card) {
  // The type alone is not enough: the data pointer is dereferenced on the next line, so a card
  // marked SI without SI data must not get in here.
  if (card.CardType() == ocdSI && card.SICardData())
    return InnerCard{card.SICardData()->ObjectId(),
                     card.SICardData()->CardNumberToString(kCardPattern)};
  // An SI card without its data also arrives here, fails the type test and falls through to
  // nullopt; it is not taken for an Emit card.
  if (card.CardType() == ocdEmit && card.EmitCardData())
    return InnerCard{card.EmitCardData()->ObjectId(),
                     card.EmitCardData()->CardNumberToString(kCardPattern)};
  // The callers take this as a sign to return without logging anything.
  return std::nullopt;
}

// The device's time with its milliseconds, "--:--:--" for its no-time value.
QString SeikoTime(double timeData, int32_t milliSecData, double noTime) {
  // An exact match with the marker the caller names, since start times and finish times use
  // different ones. The milliseconds are ignored in that case.
  if (timeData == noTime) return QStringLiteral("--:--:--");
  // Three digits padded with zeros keep the fraction right: 7 milliseconds give ".007", where an
  // unpadded 7 would read as seven tenths. The width is a minimum, so a value above 999 would
  // print a fourth digit.
  return TimeOfDay(timeData) + QLatin1Char('.') +
         QStringLiteral("%1").arg(milliSecData, 3, 10, QLatin1Char('0'));
}

// Empty text still gets its brackets, so an empty name shows as "()".
QString Bracketed(const QString& text, char open, char close) {
  return QLatin1Char(open) + text + QLatin1Char(close);
}

}  // namespace

// Takes one resource key for each kind of card and looks up only the one that applies. The ids
// come as a list because a checked card can concern several runners.
void clsOperationData::StockCardEntry(const clsPhysicalCardData& card, const char* siKey,
                                      const char* emitKey, const QStringList& objectIds,
                                      const QString& text) {
  // A two-way choice in which everything that is not SI counts as Emit. The callers rule out other
  // kinds beforehand by returning when InnerCardOf finds nothing.
  const bool si = card.CardType() == ocdSI;
  AddStock2(si ? ooltSIReader : ooltEmitReader, objectIds, Join({Res(si ? siKey : emitKey), text}));
}

// Makes one entry linked to every runner in the list, however many there are. A null list and an
// empty one have the same effect: the entry is still written, with no object ids.
void clsOperationData::AddCheckCardLog(const clsPhysicalCardData& PhysicalCardData,
                                       const QList<const clsRunnerData*>* RunnerList,
                                       const QString& RunnerCaption) {
  const auto inner = InnerCardOf(PhysicalCardData);
  if (!inner) return;
  QStringList objectIds;
  // Null elements are skipped, so a list of runner, null, runner yields two ids.
  if (RunnerList)
    for (const clsRunnerData* runner : *RunnerList)
      if (runner) objectIds << runner->ObjectId();
  StockCardEntry(PhysicalCardData, "RES_CLIENT_LOG_SI_CHECK_CARD", "RES_CLIENT_LOG_EMIT_CHECK_CARD",
                 objectIds, Join({inner->Number, RunnerCaption}));
}

// The entry hangs on the card's own object id, as a test read comes with no runner. TrimSpaces
// works on the number and memo before StockCardEntry puts the caption in front.
void clsOperationData::AddReadTestCardLog(const clsPhysicalCardData& PhysicalCardData,
                                          const QString& Memo) {
  const auto inner = InnerCardOf(PhysicalCardData);
  if (!inner) return;
  StockCardEntry(PhysicalCardData, "RES_CLIENT_LOG_SI_READ_TEST_CARD",
                 "RES_CLIENT_LOG_EMIT_READ_TEST_CARD", {inner->ObjectId},
                 Platform::TrimSpaces(Join({inner->Number, Memo})));
}

// Logs a card read for a runner, or for nobody when RunnerData is null. In the second case the
// text has only the card number and the check result, and the entry is linked to the card instead
// of a runner.
void clsOperationData::AddReadCompetitorCardLog(const clsRunnerData* RunnerData,
                                                const clsPhysicalCardData& PhysicalCardData,
                                                const QString& CheckResult) {
  // Serves as the test for a loggable card and as the source of the fallback id; the number in the
  // text comes from PhysicalCardData itself.
  const auto inner = InnerCardOf(PhysicalCardData);
  if (!inner) return;
  // The first form gets its angle brackets from kCardPattern. The second formats the bare number
  // with Number and adds the same brackets through Bracketed.
  const QString text =
      RunnerData ? Join({PhysicalCardData.CardNumberToString(kCardPattern),
                         StartNumber(*RunnerData), RunnerData->RunnerName(), CheckResult})
                 : Join({Bracketed(Number(PhysicalCardData.CardNumber()), '<', '>'), CheckResult});
  StockCardEntry(PhysicalCardData, "RES_CLIENT_LOG_SI_READ_COMPETITOR_CARD",
                 "RES_CLIENT_LOG_EMIT_READ_COMPETITOR_CARD",
                 {RunnerData ? RunnerData->ObjectId() : inner->ObjectId},
                 Platform::TrimSpaces(text));
}

// Goes straight to AddStock because only a number is at hand, not a card object from which
// StockCardEntry could tell the kind. It shares the caption of a competitor card read, so the
// fixed timeout text is what sets the two apart.
void clsOperationData::AddSIACRadioReadoutTimeoutLog(int32_t aCardNumber) {
  AddStock(
      ooltSIReader, QString(),
      Join({Res("RES_CLIENT_LOG_SI_READ_COMPETITOR_CARD"), Bracketed(Number(aCardNumber), '<', '>'),
            QStringLiteral("***** Timed out *****")}));
}

// Passes the resource key itself to FormatResourceText instead of calling Res first. With
// LatestCardNumber 0 and LatestDate 0.0 the package number is followed by "---" for both values.
void clsOperationData::AddEmitMtrTimeOutLog(const QString& PackageNumber, int32_t LatestCardNumber,
                                            double LatestDate) {
  // One pass, so a value that itself holds "$2" or "$3" is logged as it stands.
  AddStock(ooltEmitReader, QString(),
           Common::basCommonFunction::FormatResourceText(
               QStringLiteral("RES_CLIENT_LOG_EMIT_MTR_TIMEOUT"), PackageNumber,
               LatestCardNumber == 0 ? kNotKnown : Number(LatestCardNumber),
               LatestDate == 0.0 ? kNotKnown : DateTime(LatestDate)));
}

// The start card entries are filed under ooltOther, not under ooltEmitReader, and carry no object
// id.
void clsOperationData::AddEmitStartCardLog() {
  AddStock(ooltOther, QString(), Res("RES_CLIENT_LOG_START_CARD"));
}

void clsOperationData::AddEmitStartCardManualAddLog(int32_t CardNumber) {
  AddStock(ooltOther, QString(),
           Join({Res("RES_CLIENT_LOG_START_CARD_MANUAL_ADD"), Number(CardNumber)}));
}

void clsOperationData::AddEmitStartCardManualDeleteLog(int32_t CardNumber) {
  AddStock(ooltOther, QString(),
           Join({Res("RES_CLIENT_LOG_START_CARD_MANUAL_DELETE"), Number(CardNumber)}));
}

void clsOperationData::AddEmitStartCardDeleteAllLog() {
  AddStock(ooltOther, QString(), Res("RES_CLIENT_LOG_START_CARD_DELETE_ALL"));
}

// Logs what GetFileName returns for the file and not the path that was passed in.
void clsOperationData::AddEmitStartCardAddFromFileLog(const QString& FileName) {
  AddStock(ooltOther, QString(),
           Join({Res("RES_CLIENT_LOG_START_CARD_FILE_READ"),
                 Common::CbasGeneral::GetFileName(FileName)}));
}

void clsOperationData::AddSyncClockLog() {
  AddStock(ooltOther, QString(), Res("RES_CLIENT_LOG_SYNC_CLOCK"));
}

void clsOperationData::AddFileExportLog(const clsStyleItem& StyleItem) {
  // The comparison is exact and case matters, so an empty type or "Print" is logged as an export.
  const bool print = StyleItem.MethodType == QLatin1String("print");
  AddStock(ooltOther, QString(),
           Join({print ? Res("RES_PRINT") : Res("RES_CLIENT_LOG_EXPORT"), StyleItem.StyleName}));
}

// Linked to the card, not to the runner who had it; that runner appears by name only. The caller
// passes the former runner separately, as the name is not taken from CardItem.
void clsOperationData::AddRemoveCardUserRelationLog(const clsCardItem& CardItem,
                                                    const clsRunnerData& OldRunnerObject) {
  AddStock(ooltOther, CardItem.ObjectId(),
           Join({Res("RES_CLIENT_LOG_EMIT_REMOVE_CARD_USER_RELATION"),
                 CardItem.CardNumberToString(kCardPattern), OldRunnerObject.RunnerName()}));
}

// The caption is set off by two blanks added by hand, and only the start number and name go
// through Join.
void clsOperationData::AddManualFinishDataLog(const clsRunnerData& RunnerData) {
  AddStock(ooltOther, RunnerData.ObjectId(),
           Res("RES_CLIENT_LOG_MANUAL_FINISH_TIME") + QStringLiteral("  ") +
               Join({StartNumber(RunnerData), RunnerData.RunnerName()}));
}

// Announces a new session under an id made from its name: session "A1" gives
// "EMIT_RTR_SESSION_A1". Two sessions of the same name therefore share one object id in the log.
void clsOperationData::AddCreateEmitRtrSessionLog(const QString& SessionName,
                                                  const QString& SessionDescription,
                                                  double ZeroTime) {
  QStringList pieces{Res("RES_CLIENT_LOG_CREATE_RTR_SESSION"), SessionName, SessionDescription};
  // 0.0 means that no zero time was given, and the piece is then left out altogether.
  if (ZeroTime != 0.0) pieces << TimeOfDay(ZeroTime);
  AddStock(ooltEmitRtr, QStringLiteral("EMIT_RTR_SESSION_") + SessionName, Join(pieces));
}

// Start and finish entries for a runner have the same layout, so the second caption is what tells
// them apart.
void clsOperationData::AddEmitRtrStartDataLog(const clsRunnerData& RunnerData,
                                              const clsEmitRtrTimingItem& TimingItem) {
  AddStock(ooltEmitRtr, RunnerData.ObjectId(),
           Join({Res("RES_CLIENT_LOG_RTR_DATA"), Res("RES_CLIENT_LOG_START"),
                 StartNumber(RunnerData), RunnerData.RunnerName(), TimingItem.TimeToString()}));
}

void clsOperationData::AddEmitRtrFinishDataLog(const clsRunnerData& RunnerData,
                                               const clsEmitRtrTimingItem& TimingItem) {
  AddStock(ooltEmitRtr, RunnerData.ObjectId(),
           Join({Res("RES_CLIENT_LOG_RTR_DATA"), Res("RES_CLIENT_LOG_FINISH"),
                 StartNumber(RunnerData), RunnerData.RunnerName(), TimingItem.TimeToString()}));
}

// For a finish time that belongs to a session and not to a runner. The id is used as passed, so it
// has to be in the form AddCreateEmitRtrSessionLog builds if the entries are to share an id.
void clsOperationData::StockRtrSessionFinish(const QString& sessionObjectId,
                                             const clsEmitRtrTimingItem& timing) {
  AddStock(
      ooltEmitRtr, sessionObjectId,
      Join({Res("RES_CLIENT_LOG_RTR_DATA"), Res("RES_CLIENT_LOG_FINISH"), timing.TimeToString()}));
}

// Unlike the session finish entry, this one spells out the session name and the start number
// carried by the timing item.
void clsOperationData::StockRtrSessionUnattended(const QString& sessionObjectId,
                                                 const QString& sessionName,
                                                 const clsEmitRtrTimingItem& timing) {
  AddStock(ooltEmitRtr, sessionObjectId,
           Join({Res("RES_CLIENT_LOG_RTR_DATA"), Res("RES_CLIENT_LOG_UNATTENDED"), sessionName,
                 timing.StartNumberToString(), timing.TimeToString()}));
}

// CheckTime is formatted without a test for a no-time value, so callers should pass a real time.
void clsOperationData::AddOnlineControlIntermediateTimeLog(const clsRunnerData& RunnerData,
                                                           const clsInterPointData& InterPointData,
                                                           double CheckTime) {
  AddStock(ooltEmitLive, RunnerData.ObjectId(),
           Join({Res("RES_CLIENT_LOG_INTERMEDIATE"), StartNumber(RunnerData),
                 RunnerData.RunnerName(), InterPointData.PointName(), TimeOfDay(CheckTime)}));
}

// There is no runner to link to, so the card number in the text is what identifies the entry. The
// two captions are glued together with two blanks first and reach Join as a single piece.
void clsOperationData::AddOnlineControlUnknownCardLog(int32_t CardNumber, double CheckTime) {
  AddStock(ooltEmitLive, QString(),
           Join({Res("RES_CLIENT_LOG_ONLINE_CONTROL") + QStringLiteral("  ") +
                     Res("RES_CLIENT_LOG_UNKNOWN_CARD"),
                 Number(CardNumber), TimeOfDay(CheckTime)}));
}

// Same layout as the unknown card entry; only the second caption differs.
void clsOperationData::AddOnlineControlUndecidedCardLog(int32_t CardNumber, double CheckTime) {
  AddStock(ooltEmitLive, QString(),
           Join({Res("RES_CLIENT_LOG_ONLINE_CONTROL") + QStringLiteral("  ") +
                     Res("RES_CLIENT_LOG_RUNNER_UNDECIDED"),
                 Number(CardNumber), TimeOfDay(CheckTime)}));
}

// Common body of the primary, secondary, backup and start gate entries, which differ in nothing
// but the caption key they pass.
void clsOperationData::StockOnlineTiming(const char* key, const clsRunnerData& runner,
                                         double timeValue) {
  AddStock(ooltEmitLive, runner.ObjectId(),
           Join({Res(key), StartNumber(runner), runner.RunnerName(), TimeOfDay(timeValue)}));
}

void clsOperationData::AddOnlineControlPrimaryTimingLog(const clsRunnerData& RunnerData,
                                                        double TimeValue, int32_t) {
  StockOnlineTiming("RES_CLIENT_LOG_PRIMARY_TIMING", RunnerData, TimeValue);
}

void clsOperationData::AddOnlineControlSecondaryTimingLog(const clsRunnerData& RunnerData,
                                                          double TimeValue, int32_t) {
  StockOnlineTiming("RES_CLIENT_LOG_SECONDARY_TIMING", RunnerData, TimeValue);
}

// The caption key here lies outside the RES_CLIENT_LOG_ group, as does the one for the start gate,
// so rewording either resource also changes the log.
void clsOperationData::AddOnlineControlBackupTimingLog(const clsRunnerData& RunnerData,
                                                       double TimeValue, int32_t) {
  StockOnlineTiming("RES_CAPTION_BACKUP_TIME", RunnerData, TimeValue);
}

void clsOperationData::AddOnlineControlStartGateTimingLog(const clsRunnerData& RunnerData,
                                                          double TimeValue, int32_t) {
  StockOnlineTiming("RES_LABEL_START_TIMING", RunnerData, TimeValue);
}

void clsOperationData::AddClearOnlineDataLog(const QString& aPointName) {
  AddStock(ooltEmitLive, QString(),
           Join({Res("RES_LOG_CLEAR_ONLINE_DATA"), Bracketed(aPointName, '(', ')')}));
}

// A missing start time is marked by kNoTime, while the finish entries test for kNoRecordTime.
// Swapping the two would print a marker as though it were a time of day.
void clsOperationData::AddSeikoCt400StartDataLog(const clsRunnerData& RunnerData, double TimeData,
                                                 int32_t MilliSecData) {
  AddStock(ooltSeikoCt400, RunnerData.ObjectId(),
           Join({Res("RES_CLIENT_LOG_SEIKO_CT400_DATA"), Res("RES_CLIENT_LOG_START"),
                 StartNumber(RunnerData), RunnerData.RunnerName(),
                 SeikoTime(TimeData, MilliSecData, kNoTime)}));
}

void clsOperationData::AddSeikoCt400FinishDataLog(const clsRunnerData& RunnerData, double TimeData,
                                                  int32_t MilliSecData) {
  AddStock(ooltSeikoCt400, RunnerData.ObjectId(),
           Join({Res("RES_CLIENT_LOG_SEIKO_CT400_DATA"), Res("RES_CLIENT_LOG_FINISH"),
                 StartNumber(RunnerData), RunnerData.RunnerName(),
                 SeikoTime(TimeData, MilliSecData, kNoRecordTime)}));
}

// The parameter StartNumber is text and hides the helper of the same name inside this method.
// Without a runner, the number in parentheses is all that shows whose time it might be.
void clsOperationData::AddSeikoCt400UnattendedStartDataLog(const QString& StartNumber,
                                                           double TimeData, int32_t MilliSecData) {
  AddStock(ooltSeikoCt400, QString(),
           Join({Res("RES_CLIENT_LOG_SEIKO_CT400_DATA"), Res("RES_CLIENT_LOG_UNATTENDED"),
                 Res("RES_CLIENT_LOG_START"), Bracketed(StartNumber, '(', ')'),
                 SeikoTime(TimeData, MilliSecData, kNoTime)}));
}

// Keeps the finish marker kNoRecordTime, like the finish entry for a known runner.
void clsOperationData::AddSeikoCt400UnattendedFinishDataLog(const QString& StartNumber,
                                                            double TimeData, int32_t MilliSecData) {
  AddStock(ooltSeikoCt400, QString(),
           Join({Res("RES_CLIENT_LOG_SEIKO_CT400_DATA"), Res("RES_CLIENT_LOG_UNATTENDED"),
                 Res("RES_CLIENT_LOG_FINISH"), Bracketed(StartNumber, '(', ')'),
                 SeikoTime(TimeData, MilliSecData, kNoRecordTime)}));
}

// Builds its text by hand so that missing parts leave no gap. The start number is shown with the
// pattern "000" in the text, but goes through Number for the object id.
void clsOperationData::AddOpenEntryInputLog(int32_t StartNumber, const clsClassData* ClassData,
                                            double StartTime, const QString& RunnerName1,
                                            const QString& RunnerName2, const QString& ClubName1,
                                            const QString& ClubName2) {
  QString text = Res("RES_CLIENT_LOG_OPEN_ENTRY_INPUT") + QStringLiteral(" (") +
                 Platform::Format::Value(StartNumber, QStringLiteral("000")) + QStringLiteral(") ");
  // A null class is simply left out.
  if (ClassData) text += ClassData->ClassName() + QLatin1Char(' ');
  // kNoTime becomes empty text, which the loop below then drops like any other empty piece.
  const QString startTime = StartTime == kNoTime ? QString() : TimeOfDay(StartTime);
  // The order of this list is the order in the log. With only RunnerName1 "A" and ClubName1 "C"
  // filled, it adds "A  C  ", including the two blanks at the end.
  for (const QString& piece : {startTime, RunnerName1, RunnerName2, ClubName1, ClubName2})
    if (!piece.isEmpty()) text += piece + QStringLiteral("  ");
  // The id is put together from the number because the method receives no runner object to ask for
  // it.
  AddStock(ooltOpenEntry, QStringLiteral("RUNNER_") + Number(StartNumber), text);
}

// The source stands in square brackets before the message, as in "[source]". The caller decides
// which object the entry belongs to, and an empty id is passed on as it is.
void clsOperationData::AddSystemLog(const QString& LogSource, const QString& LogValue,
                                    const QString& RelativeObjectId) {
  AddStock(ooltSystem, RelativeObjectId, Join({Bracketed(LogSource, '[', ']'), LogValue}));
}

}  // namespace OrvikClient2
