/*
 * Keeps a stage's copy of the series document and lays later changes over it. LoadInitData writes
 * the received lines to a temporary file, which Document parses once; GotChangesData sorts change
 * records into tables of personal edits, per-stage edits, deletions and imported results.
 * SharedParsedData combines document and tables and keeps the outcome until a further record or
 * Reset drops it, and ParsedData hands out a copy. The parsed document itself is not edited, so
 * the combination can be built anew from it.
 */
#include "client/multiday/clsMultiDayData.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>

#include "client/multiday/MultiDayNumbers.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEntryEvCtegry.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "client/network/clsSyncData.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSplit.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Clock.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

using MultiDayNumbers::NumberOf;
using MultiDayNumbers::WholeNumberOf;

namespace {

const QString kComma = QStringLiteral(",");
const QString kTrue = QStringLiteral("true");
// Field 3 names the command and field 4 the entry, so the tagged fields start here.
constexpr int kFirstField = 5;

// Field 4 of a record: the entry's identity.
QString RecordIdentity(const Common::CclsSplit& lineData) {
  return Common::basCommonFunction::UnescapeComma(lineData.Value(4));
}

// Calls apply(tag, value) for every non-empty field from 5 on. A field
// shorter than a tag raises InvalidArgument.
template <class Apply>
void ForEachTaggedField(const Common::CclsSplit& lineData, Apply apply) {
  for (int position = kFirstField; position <= lineData.Bound(); ++position) {
    const QString field = lineData.Value(position);
    if (field.isEmpty()) continue;
    if (field.size() < 4)
      throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                   QStringLiteral("A multi-day field without its tag: ") + field);
    // A tag is four characters with its colon: "CLN:M21" gives "CLN:" and "M21", and "CLN:" alone
    // gives an empty value. Commas are unescaped only now, after the split, so one inside a value
    // does not cut the field.
    apply(field.left(4), Common::basCommonFunction::UnescapeComma(field.mid(4)));
  }
}

// Sets the one field the tag stands for and passes over unknown tags. Fields without a tag in the
// record keep their value, so several edits of one entry add up. Numbers beyond 32 bits raise
// Overflow.
void ApplyPersonalTag(clsMultiDayEntryData& entry, const QString& tag, const QString& value) {
  if (tag == QLatin1String("EID:")) entry.setEntryId(value);
  else if (tag == QLatin1String("CLN:")) entry.setClassName(value);
  else if (tag == QLatin1String("NCM:")) entry.setNotCompeteFlag(value == kTrue);
  else if (tag == QLatin1String("RN1:")) entry.setRunnerName1(value);
  else if (tag == QLatin1String("RN2:")) entry.setRunnerName2(value);
  else if (tag == QLatin1String("CN1:")) entry.setClubName1(value);
  else if (tag == QLatin1String("CN2:")) entry.setClubName2(value);
  else if (tag == QLatin1String("NN1:")) entry.setCountryName1(value);
  else if (tag == QLatin1String("NN2:")) entry.setCountryName2(value);
  else if (tag == QLatin1String("CDN:")) entry.setCardNumber(WholeNumberOf(value));
  else if (tag == QLatin1String("CDM:")) entry.setCardMemo(value);
  else if (tag == QLatin1String("AGE:")) entry.setAge(WholeNumberOf(value));
  else if (tag == QLatin1String("SEX:")) {
    // An empty value clears the sex an earlier edit set; other values keep it.
    if (value == QLatin1String("m")) entry.setSex(OrvikRunnerSex::Male);
    else if (value == QLatin1String("f")) entry.setSex(OrvikRunnerSex::Female);
    else if (value.isEmpty()) entry.setSex(OrvikRunnerSex::None);
  } else if (tag == QLatin1String("MEM:")) entry.setMemo(value);
  else if (tag == QLatin1String("PHN:")) entry.setPhoneNumber(value);
  else if (tag == QLatin1String("CID:")) entry.setCompetitorId(value);
}

// Applies per-stage tags in order; "VID:" names the stage the others fill.
class EventEntryTags {
 public:
  explicit EventEntryTags(clsMultiDayEntryData& entry) : entry_(entry) {}

  void Apply(const QString& tag, const QString& value) {
    if (tag == QLatin1String("VID:")) {
      stageId_ = value;
      // All six tables lose the stage first, so the record replaces its data instead of adding to
      // it, and the Add calls below meet no old key. A stage whose record has no "STN:" therefore
      // ends without a start number.
      RemoveStage(entry_.EventEntryTable());
      RemoveStage(entry_.EventStartNumberTable());
      RemoveStage(entry_.EventStartTimeTable());
      RemoveStage(entry_.EventClassNameTable());
      RemoveStage(entry_.EventCourseNameTable());
      RemoveStage(entry_.EventCategoryTable());
    } else if (tag == QLatin1String("ENT:")) {
      // Only "true" is stored; any other value leaves the stage without a key in this table.
      if (value == kTrue) entry_.EventEntryTable().Add(true, stageId_);
    } else if (tag == QLatin1String("STN:")) {
      const double number = NumberOf(value);
      // Zero, negative numbers and text that begins with no number leave the stage without a start
      // number.
      if (number > 0) entry_.EventStartNumberTable().Add(number, stageId_);
    } else if (tag == QLatin1String("STT:")) {
      entry_.EventStartTimeTable().Add(Common::CbasGeneral::TextToTime(value, true, false, 0.0),
                                       stageId_);
    } else if (tag == QLatin1String("CLN:")) {
      entry_.EventClassNameTable().Add(value, stageId_);
    } else if (tag == QLatin1String("CSN:")) {
      entry_.EventCourseNameTable().Add(value, stageId_);
    } else if (tag == QLatin1String("CTN:")) {
      // "CTN:" may come several times for one stage, so the categories gather in one record.
      // "CTN:2=Junior" sets the name at index 2 to "Junior".
      std::shared_ptr<clsMultiDayEntryEvCtegry> category = entry_.EventCategory(stageId_);
      if (!category) {
        category = std::make_shared<clsMultiDayEntryEvCtegry>();
        entry_.EventCategoryTable().Add(category, stageId_);
      }
      QString index;
      QString name;
      Common::CbasGeneral::SplitAtFirst(value, QStringLiteral("="), index, name, true);
      category->setCategoryName(WholeNumberOf(index), name);
    }
  }

 private:
  template <class Table>
  void RemoveStage(Table& table) const {
    if (table.HasKey(stageId_)) table.Remove(stageId_);
  }

  clsMultiDayEntryData& entry_;
  QString stageId_;
};

Common::CclsSplit SplitLine(const QString& line) {
  Common::CclsSplit split;
  split.setExpression(kComma, line);
  return split;
}

// "MultiDay" + date and time + four digits + ".xml" in the application's
// temporary folder; a name already taken is drawn again. Empty without the folder.
QString NewTempFilePath() {
  const QString folder = Common::basCommonFunction::GetAppTempFolder();
  if (folder.isEmpty()) return QString();
  const QString stamp =
      Platform::Clock::Current().CurrentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
  QString path;
  do {
    // The number is padded to four digits, so 42 becomes "0042".
    const auto digits = QRandomGenerator::global()->bounded(10000);
    path = QDir(folder).filePath(
        QStringLiteral("MultiDay%1%2.xml").arg(stamp).arg(digits, 4, 10, QLatin1Char('0')));
  } while (QFile::exists(path));
  return path;
}

// The multi-day class of that name in the document; none for an empty name.
std::shared_ptr<clsMultiDayClassData> ClassOf(const clsMultiDayParsed& parsed,
                                              const QString& className) {
  if (className.isEmpty()) return nullptr;
  return parsed.MultiDayClassData(QStringLiteral("MULTI_CLASS_") + className);
}

void PlaceInClass(const clsMultiDayParsed& parsed,
                  const std::shared_ptr<clsMultiDayEntryData>& entry) {
  // A class name the document does not know places the entry nowhere, and an entry the class
  // already holds is left as it is.
  if (auto multiDayClass = ClassOf(parsed, entry->ClassName()))
    if (!multiDayClass->EntryTable().HasKey(entry->ObjectId()))
      multiDayClass->EntryTable().Add(entry, entry->ObjectId());
}

// The personal data of `from` onto `to`: everything but the id, group
// members, categories, per-stage data and results.
void CopyPersonalData(const clsMultiDayEntryData& from, clsMultiDayEntryData& to) {
  to.setClassName(from.ClassName());
  to.setNotCompeteFlag(from.NotCompeteFlag());
  to.setRunnerName1(from.RunnerName1());
  to.setRunnerName2(from.RunnerName2());
  to.setClubName1(from.ClubName1());
  to.setClubName2(from.ClubName2());
  to.setCountryName1(from.CountryName1());
  to.setCountryName2(from.CountryName2());
  to.setCardNumber(from.CardNumber());
  to.setCardMemo(from.CardMemo());
  to.setAge(from.Age());
  to.setSex(from.Sex());
  to.setMemo(from.Memo());
  to.setPhoneNumber(from.PhoneNumber());
  to.setCompetitorId(from.CompetitorId());
}

// An entry known only from an imported stage result: the person as the
// result names them.
std::shared_ptr<clsMultiDayEntryData> EntryFromResult(const clsMultiDayEventResult& result) {
  auto entry = std::make_shared<clsMultiDayEntryData>();
  entry->setEntryId(result.MultiDayEntryId());
  entry->setClassName(result.ClassName());
  entry->setRunnerName1(result.RunnerName1());
  entry->setRunnerName2(result.RunnerName2());
  entry->setClubName1(result.ClubName1());
  entry->setClubName2(result.ClubName2());
  entry->setCountryName1(result.CountryName1());
  entry->setCountryName2(result.CountryName2());
  entry->setCardNumber(result.CardNumber());
  entry->setCardMemo(result.CardMemo());
  entry->setAge(result.Age());
  entry->setSex(result.Sex());
  return entry;
}

}  // namespace

// The entries of a sharing copy of the document that the edits may change:
// the first to ask for one replaces it by a copy of its own, in the series'
// table and in its class.
class clsMultiDayData::OwnEntries {
 public:
  explicit OwnEntries(clsMultiDayParsed& parsed) : parsed_(parsed) {}

  clsMultiDayParsed& Parsed() const { return parsed_; }

  // None when the series holds no entry of that identity.
  std::shared_ptr<clsMultiDayEntryData> Own(const QString& identity) {
    // Find returns the place in the table, so the assignment below puts the copy where the shared
    // record stood.
    std::shared_ptr<clsMultiDayEntryData>* held = parsed_.EntryDataTable().Find(identity);
    if (!held) return nullptr;
    // An entry copied for an earlier edit is returned as it is, so later edits build on the same
    // record.
    if (own_.contains(held->get())) return *held;
    const std::shared_ptr<clsMultiDayEntryData> shared = *held;
    *held = shared->Copy();
    own_.insert(held->get());
    // The class table holds its own pointer to the record and has to follow, or the class would go
    // on showing the unedited entry. It is swapped only where it is the very same record.
    if (auto multiDayClass = ClassOf(parsed_, shared->ClassName()))
      if (auto* inClass = multiDayClass->EntryTable().Find(shared->ObjectId()))
        if (*inClass == shared) *inClass = *held;
    return *held;
  }

  // An entry of the parse's own that the series did not hold.
  void Add(const QString& identity, const std::shared_ptr<clsMultiDayEntryData>& entry) {
    parsed_.setEntryData(identity, entry);
    // Marked as own, so that a later Own returns this record instead of a copy.
    own_.insert(entry.get());
  }

 private:
  clsMultiDayParsed& parsed_;
  QSet<const clsMultiDayEntryData*> own_;
};

clsMultiDayData::clsMultiDayData(QObject* parent) : QObject(parent) {
  // Reset also creates the edit tables, which the other methods use without a null check.
  Reset();
}

clsMultiDayData::~clsMultiDayData() {
  if (!tempFilePath_.isEmpty()) QFile::remove(tempFilePath_);
}

void clsMultiDayData::Reset() {
  // The file goes before its path is cleared, since nothing else here remembers it.
  if (!tempFilePath_.isEmpty() && QFile::exists(tempFilePath_)) QFile::remove(tempFilePath_);
  tempFilePath_.clear();
  document_.reset();
  // Callers that still hold the shared series keep it alive; only this reference goes.
  laid_.reset();
  dataExists_ = false;
  personalEdits_ = std::make_shared<MultiDayEntryTable>();
  eventEntryEdits_ = std::make_shared<MultiDayEntryTable>();
  deletedIds_ = std::make_shared<IdentityTable>();
  importedResults_ = std::make_shared<ImportedResultTable>();
  commandList_.clear();
  refreshPending_ = true;
}

void clsMultiDayData::Init() {
  Reset();
}

// A copy that cannot be written leaves the stage without its series rather
// than stopping the connection: the data system loads from a slot.
void clsMultiDayData::LoadInitData() {
  Reset();
  const QStringList lines = syncData_ ? syncData_->InitData() : QStringList();
  if (!lines.isEmpty()) {
    const QString path = NewTempFilePath();
    // The byte order mark of UTF-16 little-endian. The code units below are written in the
    // machine's own order, so on a little-endian machine "<" becomes 3C 00. Each unit takes two
    // bytes, hence the size times two.
    QByteArray bytes("\xFF\xFE", 2);
    // Lines that are all empty still make a file, but the series then counts as not existing.
    bool anyText = false;
    for (const QString& line : lines) {
      if (!line.isEmpty()) anyText = true;
      // Kept line by line, so that a text spread over lines stays as it was.
      const QString withBreak = line + QLatin1Char('\n');
      bytes.append(reinterpret_cast<const char*>(withBreak.utf16()), withBreak.size() * 2);
    }
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(bytes) == bytes.size()) {
      tempFilePath_ = path;
      dataExists_ = anyText;
      // Closing flushes the buffered text, so it has to come before Document reads the file by its
      // path.
      file.close();
      // Parsed while the load shows its progress, so that the first window
      // that reads the series after it does not wait for the parse.
      if (dataExists_) Document();
    } else if (!path.isEmpty()) {
      // A file written only in part is removed, and the stored path stays empty, so Document gives
      // an empty series instead.
      file.remove();
    }
  }
  refreshPending_ = true;
}

void clsMultiDayData::GotChangesData(const Common::CclsSplit& lineData, bool) {
  const QString command = lineData.Value(3);
  // The handler is chosen before anything changes: a record with an unknown command leaves the
  // combined series in place and is not logged.
  void (clsMultiDayData::*apply)(const Common::CclsSplit&) = nullptr;
  if (command == QLatin1String("PERSONAL_EDIT")) apply = &clsMultiDayData::ApplyPersonalEdit;
  else if (command == QLatin1String("EVENT_ENTRY_EDIT")) apply = &clsMultiDayData::ApplyEventEntryEdit;
  else if (command == QLatin1String("DELETE_ENTRY")) apply = &clsMultiDayData::ApplyDeleteEntry;
  else if (command == QLatin1String("EVENT_RESULT")) apply = &clsMultiDayData::ApplyEventResult;
  else return;
  // Dropped first: a record that fails part-way keeps what it applied.
  laid_.reset();
  (this->*apply)(lineData);
  // Reached only when the handler did not raise, so the list holds records that were applied in
  // full.
  commandList_.append(lineData.Expression(kComma));
  refreshPending_ = true;
}

void clsMultiDayData::ApplyPersonalEdit(const Common::CclsSplit& lineData) {
  const QString identity = RecordIdentity(lineData);
  std::shared_ptr<clsMultiDayEntryData> edit = PersonalEditedData(identity);
  if (!edit) {
    edit = std::make_shared<clsMultiDayEntryData>();
    personalEdits_->Add(edit, identity);
    // An edit after a deletion brings the entry back. Looking only when the edit is new is enough,
    // because ApplyDeleteEntry removes the edits of the identity it marks.
    if (deletedIds_->HasKey(identity)) deletedIds_->Remove(identity);
  }
  ForEachTaggedField(lineData, [&](const QString& tag, const QString& value) {
    ApplyPersonalTag(*edit, tag, value);
  });
}

void clsMultiDayData::ApplyEventEntryEdit(const Common::CclsSplit& lineData) {
  const QString identity = RecordIdentity(lineData);
  std::shared_ptr<clsMultiDayEntryData> edit = EventEntryEditedData(identity);
  if (!edit) {
    edit = std::make_shared<clsMultiDayEntryData>();
    eventEntryEdits_->Add(edit, identity);
    edit->setObjectId(identity);
    if (deletedIds_->HasKey(identity)) deletedIds_->Remove(identity);
  }
  // Made anew for each record: the stage id starts empty, so a record has to name its stage with
  // "VID:" before the other tags.
  EventEntryTags tags(*edit);
  ForEachTaggedField(lineData, [&](const QString& tag, const QString& value) {
    tags.Apply(tag, value);
  });
}

void clsMultiDayData::ApplyDeleteEntry(const Common::CclsSplit& lineData) {
  const QString identity = RecordIdentity(lineData);
  // Edits made so far go too, so an edit that follows starts from a blank record and not from old
  // values.
  if (personalEdits_->HasKey(identity)) personalEdits_->Remove(identity);
  if (eventEntryEdits_->HasKey(identity)) eventEntryEdits_->Remove(identity);
  deletedIds_->Add(identity, identity);
}

std::shared_ptr<clsMultiDayEventResult> clsMultiDayData::EventResultOfRecord(
    const Common::CclsSplit& lineData) {
  QStringList fields;
  ForEachTaggedField(lineData, [&](const QString& tag, const QString& value) {
    // Joined by TAB below: a value holding one would bring tags of its own.
    if (!clsMultiDayEventResult::IsWritableText(value))
      throw Platform::RuntimeError(
          Platform::ErrorCode::InvalidArgument,
          QStringLiteral("A stage result record field holds a tab, a line break or a delimiter: ") +
              tag + value);
    fields.append(tag + value);
  });
  auto result = std::make_shared<clsMultiDayEventResult>();
  // The comma-separated fields become one tab-separated text, the form the result record is read
  // from.
  result->setExpression(fields.join(QLatin1Char('\t')));
  // Both serve as keys in the imported results, so a record lacking one is refused before any
  // table is touched.
  if (RecordIdentity(lineData).isEmpty() || result->MultiDayEventId().isEmpty())
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("A stage result without its entry or stage"));
  return result;
}

// The result stands under its stage for the entry, replacing one imported before.
void clsMultiDayData::ApplyEventResult(const Common::CclsSplit& lineData) {
  const QString identity = RecordIdentity(lineData);
  std::shared_ptr<clsMultiDayEventResult> result = EventResultOfRecord(lineData);
  std::shared_ptr<StageResultTable>* stages = importedResults_->Find(identity);
  if (!stages) {
    importedResults_->Add(std::make_shared<StageResultTable>(), identity);
    // Looked up again, since the first search found nothing to point to.
    stages = importedResults_->Find(identity);
  }
  // The older result has to leave the table before the new one can take its key.
  if ((*stages)->HasKey(result->MultiDayEventId())) (*stages)->Remove(result->MultiDayEventId());
  (*stages)->Add(result, result->MultiDayEventId());
}

void clsMultiDayData::CheckRefreshEvent(bool isInitData) {
  if (!refreshPending_) return;
  if (isInitData) emit Initialized();
  emit Refreshed();
}

// Works like a personal edit record, but on the caller's entry: no table here changes. The command
// needs the full record layout, as fields before 5 are skipped.
void clsMultiDayData::FillPersonalEditedCommand(clsMultiDayEntryData& aEntry,
                                                const QString& aCommand) {
  ForEachTaggedField(SplitLine(aCommand), [&](const QString& tag, const QString& value) {
    ApplyPersonalTag(aEntry, tag, value);
  });
}

void clsMultiDayData::FillEventEntryEditedCommand(clsMultiDayEntryData& aEntry,
                                                  const QString& aCommand) {
  EventEntryTags tags(aEntry);
  ForEachTaggedField(SplitLine(aCommand), [&](const QString& tag, const QString& value) {
    tags.Apply(tag, value);
  });
}

std::shared_ptr<clsMultiDayEntryData> clsMultiDayData::PersonalEditedData(
    const QString& aObjectId) const {
  // Hands out the stored record, not a copy; ApplyPersonalEdit changes it through this pointer.
  const auto* edit = personalEdits_->Find(aObjectId);
  return edit ? *edit : nullptr;
}

std::shared_ptr<clsMultiDayEntryData> clsMultiDayData::EventEntryEditedData(
    const QString& aObjectId) const {
  const auto* edit = eventEntryEdits_->Find(aObjectId);
  return edit ? *edit : nullptr;
}

const clsMultiDayParsed& clsMultiDayData::Document() const {
  // The parse is kept only once it has succeeded; if it raises, the next call tries again. Without
  // a temporary file the document is an empty one.
  if (!document_) {
    auto document = std::make_unique<clsMultiDayParsed>();
    if (!tempFilePath_.isEmpty()) document->DataSet(tempFilePath_);
    document_ = std::move(document);
  }
  return *document_;
}

std::shared_ptr<const clsMultiDayParsed> clsMultiDayData::SharedParsedData() const {
  // Built on the first request after a change, so a run of records costs one rebuild.
  if (!laid_) laid_ = LaidOverDocument();
  return laid_;
}

std::unique_ptr<clsMultiDayParsed> clsMultiDayData::ParsedData() const {
  return SharedParsedData()->Copy();
}

// The document's records stay as parsed: an entry an edit changes is
// replaced by a copy first, and the edits are copied in.
std::unique_ptr<clsMultiDayParsed> clsMultiDayData::LaidOverDocument() const {
  // The order matters: personal edits settle names and classes, per-stage edits and imported
  // results then find those entries, and deletions come last.
  std::unique_ptr<clsMultiDayParsed> parsed = Document().SharingCopy();
  OwnEntries entries(*parsed);
  for (int position = 1; position <= personalEdits_->Count(); ++position) {
    const std::shared_ptr<clsMultiDayEntryData>& edit = personalEdits_->Item(position);
    std::shared_ptr<clsMultiDayEntryData> placed = entries.Own(edit->ObjectId());
    if (!placed) {
      placed = edit->Copy();
      entries.Add(edit->ObjectId(), placed);
    } else {
      // The entry leaves its old class before CopyPersonalData overwrites the class name by which
      // that class is found: an entry moving from M21 to M35 would otherwise stand in both.
      if (auto oldClass = ClassOf(*parsed, placed->ClassName()))
        if (oldClass->EntryTable().HasKey(placed->ObjectId()))
          oldClass->EntryTable().Remove(placed->ObjectId());
      CopyPersonalData(*edit, *placed);
    }
    PlaceInClass(*parsed, placed);
  }
  for (const std::shared_ptr<clsMultiDayEntryData>& edit : *eventEntryEdits_) {
    std::shared_ptr<clsMultiDayEntryData> entry = entries.Own(edit->ObjectId());
    // The series gets a copy, so that a later record changing the stored edit does not reach a
    // series already handed out.
    const std::shared_ptr<clsMultiDayEntryData> copy = edit->Copy();
    if (!entry) {
      entries.Add(edit->ObjectId(), copy);
      continue;
    }
    // Each pointer aims at one table inside the copy but shares ownership of the whole copy, which
    // therefore lives as long as one of these pointers is held.
    entry->setEventCategoryTable(
        std::shared_ptr<clsMultiDayEntryData::CategoryTable>(copy, &copy->EventCategoryTable()));
    entry->setEventClassNameTable(
        std::shared_ptr<clsMultiDayEntryData::TextTable>(copy, &copy->EventClassNameTable()));
    entry->setEventCourseNameTable(
        std::shared_ptr<clsMultiDayEntryData::TextTable>(copy, &copy->EventCourseNameTable()));
    entry->setEventEntryTable(
        std::shared_ptr<clsMultiDayEntryData::EntryFlagTable>(copy, &copy->EventEntryTable()));
    entry->setEventStartNumberTable(
        std::shared_ptr<clsMultiDayEntryData::NumberTable>(copy, &copy->EventStartNumberTable()));
    entry->setEventStartTimeTable(
        std::shared_ptr<clsMultiDayEntryData::NumberTable>(copy, &copy->EventStartTimeTable()));
  }
  LayImportedResults(entries);
  // Done last, so a deleted identity leaves the entry table even if an imported result has just
  // put it there.
  for (const QString& identity : *deletedIds_)
    if (parsed->EntryDataTable().HasKey(identity)) parsed->EntryDataTable().Remove(identity);
  return parsed;
}

// Imported results replace the document's result of their stage; a person
// the document lacks joins as a new entry of the result's class.
void clsMultiDayData::LayImportedResults(OwnEntries& entries) const {
  for (int position = 1; position <= importedResults_->Count(); ++position) {
    const QString identity = importedResults_->KeyAt(position);
    for (const std::shared_ptr<clsMultiDayEventResult>& result : *importedResults_->Item(position)) {
      std::shared_ptr<clsMultiDayEntryData> entry = entries.Own(identity);
      // The first result of a person not in the series decides name and class; results of further
      // stages find the entry made here.
      if (!entry) {
        entry = EntryFromResult(*result);
        // Given the record's identity before it is placed, since PlaceInClass keys the class's
        // table by ObjectId.
        entry->setObjectId(identity);
        entries.Add(identity, entry);
        PlaceInClass(entries.Parsed(), entry);
      }
      // The series gets its own result, so the imported one stays as received.
      auto copy = std::make_shared<clsMultiDayEventResult>(*result);
      entry->setEventResult(result->MultiDayEventId(), copy);
    }
  }
}

}  // namespace OrvikClient2
