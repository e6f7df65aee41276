/*
 * Takes stage results out of a multi-day document and turns those that differ from the held ones
 * into journal records. ImportResultFile first matches the file's series and stages against the
 * held data, then collects one pending record for each new result, and only after the last check
 * stocks and flushes them. Any refusal returns before the first AddStock, which is what makes the
 * import all or nothing.
 */
#include "client/multiday/clsMultiDayResultFileImport.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <exception>
#include <stdexcept>
#include <memory>

#include "client/journal/clsChangesData.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "common/CclsSplit.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"

namespace OrvikClient2 {

namespace {

using Common::basCommonFunction::FormatResourceText;
namespace Tokens = Common::DelimiterTokens;

const QString kDataClass = QStringLiteral("MULTI_DAY");
const QString kCommand = QStringLiteral("EVENT_RESULT");

// One checked record: the entry's identity and the result's tagged fields.
struct PendingResult {
  // Both members hold plain text: AsApplied escapes its own copies, and the record sent later is
  // built from these unescaped values.
  QString identity;
  QStringList fields;
};

clsMultiDayResultFileImport::Outcome Refused(const QString& message) {
  return {false, 0, message};
}

// The result as every node will hold it once its record is applied: the
// record line split and read back as the journal hands it over.
std::shared_ptr<clsMultiDayEventResult> AsApplied(const PendingResult& pending) {
  // The items follow the layout of a journal line: two leading items, here just zeros, then data
  // class, command, identity and the result's fields. An identity with three fields thus gives
  // eight items. Commas inside a value are escaped so that the split finds the same number again.
  QStringList items{QStringLiteral("0"), QStringLiteral("0"), kDataClass, kCommand,
                    Common::basCommonFunction::EscapeComma(pending.identity)};
  for (const QString& field : pending.fields)
    items.append(Common::basCommonFunction::EscapeComma(field));
  Common::CclsSplit split;
  split.setExpression(QStringLiteral(","), items.join(QLatin1Char(',')));
  return clsMultiDayData::EventResultOfRecord(split);
}

}  // namespace

clsMultiDayResultFileImport::Outcome clsMultiDayResultFileImport::ImportResultFile(
    const QString& aFilePath) {
  const QString fileName = QFileInfo(aFilePath).fileName();
  if (!multiDayData_.DataExists())
    return Refused(FormatResourceText(QStringLiteral("RES_MULTI_DAY_IMPORT_NO_SERIES")));

  // Everything is checked before anything is sent.
  clsMultiDayParsed file;
  file.DataSet(aFilePath);
  // DataSet keeps the tables it had read before some errors, so the message must be tested here;
  // otherwise a partly read file would pass as a complete one.
  if (!file.LastError().message.isEmpty())
    return Refused(FormatResourceText(QStringLiteral("RES_MULTI_DAY_IMPORT_UNREADABLE"), fileName,
                                      file.LastError().message,
                                      QString::number(file.LastError().line)));
  // Only a file with neither a name nor a stage is turned away here; one that has stages but no
  // name goes on to the name comparison below.
  if (file.MultiDayEventName().isEmpty() && file.EventDataTable().IsEmpty())
    return Refused(FormatResourceText(QStringLiteral("RES_MULTI_DAY_IMPORT_NO_SERIES_IN_FILE"),
                                      fileName));
  const std::shared_ptr<const clsMultiDayParsed> own = multiDayData_.SharedParsedData();
  if (file.MultiDayEventName() != own->MultiDayEventName())
    return Refused(FormatResourceText(QStringLiteral("RES_MULTI_DAY_IMPORT_OTHER_SERIES"),
                                      fileName, file.MultiDayEventName(),
                                      own->MultiDayEventName()));
  // Every stage of the file must be one of this series.
  for (int position = 1; position <= file.EventDataTable().Count(); ++position) {
    const QString stageId = file.EventDataTable().KeyAt(position);
    if (!own->EventDataTable().HasKey(stageId))
      return Refused(FormatResourceText(QStringLiteral("RES_MULTI_DAY_IMPORT_UNKNOWN_STAGE"),
                                        fileName, stageId));
  }

  // This stage's own results come from its live data, never from a file.
  const QString ownStageId = own->ThisMultiDayEventId();
  QList<PendingResult> pending;
  for (const auto& entry : file.EntryDataTable()) {
    for (const auto& result : entry->EventResultTable()) {
      const QString stageId = result->MultiDayEventId();
      // The comparison ignores letter case, and it comes before the checks below, so a malformed
      // result of this stage is passed over and does not refuse the file.
      if (stageId.compare(ownStageId, Qt::CaseInsensitive) == 0) continue;
      // A result can name a stage that the file's own stage list lacks, so the earlier loop over
      // that list does not cover this.
      if (!own->EventDataTable().HasKey(stageId))
        return Refused(FormatResourceText(QStringLiteral("RES_MULTI_DAY_IMPORT_UNKNOWN_STAGE"),
                                          fileName, stageId));
      PendingResult record{entry->ObjectId(), {}};
      std::shared_ptr<clsMultiDayEventResult> applied;
      try {
        // An identity or field that could be cut apart within a comma-escaped line would shift the
        // fields after it. The throw leads to the same refusal as an exception from Expression or
        // from reading the record back.
        if (entry->EntryId().isEmpty() || Tokens::CouldSplitCommaEscapedField(record.identity))
          throw std::invalid_argument("entry id");
        // The text form refuses a value that would cut it into fields of its own.
        record.fields = result->Expression().split(QLatin1Char('\t'));
        for (const QString& field : record.fields)
          if (Tokens::CouldSplitCommaEscapedField(field)) throw std::invalid_argument("field");
        applied = AsApplied(record);
      } catch (const std::exception&) {
        return Refused(FormatResourceText(QStringLiteral("RES_MULTI_DAY_IMPORT_BAD_RESULT"),
                                          fileName, entry->EntryId(), entry->RunnerName1()));
      }
      const std::shared_ptr<clsMultiDayEntryData> ownEntry = own->EntryData(record.identity);
      // An entry or result that is not held here leaves this null, and the record is then sent
      // without a comparison.
      const std::shared_ptr<clsMultiDayEventResult> held =
          ownEntry ? ownEntry->EventResult(stageId) : nullptr;
      // The held result is compared with the file's result after its trip through the record form,
      // not as read from the file. Anything that trip changes would otherwise count as a
      // difference, and importing the same file again would send the same records again.
      if (held && held->Expression() == applied->Expression()) continue;
      pending.append(record);
    }
  }
  if (pending.isEmpty())
    return {true, 0,
            FormatResourceText(QStringLiteral("RES_MULTI_DAY_IMPORT_NOTHING_NEW"), fileName)};

  // Each result becomes a record of its own, with the identity first and its fields after it, all
  // joined by the item delimiter. Three pending results make three AddStock calls, one flush and a
  // changedCount of 3.
  for (const PendingResult& record : pending)
    changesData_.AddStock(kDataClass, kCommand,
                          QStringList{record.identity, record.fields.join(Tokens::kItemDelimiter)}
                              .join(Tokens::kItemDelimiter));
  changesData_.FlashStock();
  return {true, static_cast<int>(pending.size()),
          FormatResourceText(QStringLiteral("RES_MULTI_DAY_IMPORT_DONE"), fileName,
                             QString::number(pending.size()))};
}

}  // namespace OrvikClient2
