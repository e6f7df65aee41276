/*
 * Reads a start list from a table file and stocks the change records that bring the competitors in
 * line with it; it also writes the present list out. ReadFile hands the lines to ReadLines, which
 * checks the header and has ReadRow build one record per row. Both readers start by dropping the
 * errors and records of an earlier reading. StockChanges belongs after a reading that ended in
 * Ready, as records_ may hold only part of the file otherwise. StockRunnerChanges compares each
 * record with the main data, so a field whose column is absent counts as empty.
 */
#include "controls/setup/clsStartListReplace.h"

#include <QSet>
#include <cmath>
#include <limits>

#include "client/base/basObjectId.h"
#include "client/base/clsFieldParser.h"
#include "client/data/basTableFile.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsManagerRunner.h"
#include "client/journal/OrienteerFile.h"
#include "client/journal/clsChangesData.h"
#include "client/network/SyncLineRules.h"
#include "common/CbasGeneralTime.h"
#include "common/DelimiterTokens.h"
#include "common/TextFileWriter.h"
#include "platform/RuntimeError.h"

namespace OrvikClientCtrl2 {

namespace {

using OrvikClient2::clsManagerRunner;
using OrvikClient2::basTableFile::WholeNumber;
namespace objectId = OrvikClient2::basObjectId;

// The fallback for a start time that cannot be read; no comparison with it is true, so the range
// test in ReadRow turns it down.
constexpr double kUnreadStartTime = std::numeric_limits<double>::quiet_NaN();
constexpr QChar kByteOrderMark(0xFEFF);
// The locale id that stands for the system code page, in which the import
// reads a file without a mark of its own.
constexpr int kSystemCodePage = 0;
// Group members and categories a row may number: one a column at most.
constexpr int kHighestListNumber = OrvikClient2::basTableFile::kColumnLimit;

// These two types use the number in the column heading as a position in a list, which is why
// ReadLines limits it. Card numbers and competitor ids are numbered too, but ReadRow assigns those
// to fixed fields.
bool IsNumberedListColumn(int fieldType) {
  return fieldType == OrvikClient2::ftrnGroupMember || fieldType == OrvikClient2::ftrnCategoryName;
}

// The columns whose cells become texts of change records.
bool IsTextColumn(int fieldType) {
  // Class and course names are not among them: ReadRow accepts those only when they name an
  // existing entry, and then takes the stored name in place of the cell.
  switch (fieldType) {
    case OrvikClient2::ftrnRunnerName1:
    case OrvikClient2::ftrnClubName1:
    case OrvikClient2::ftrnCountryName1:
    case OrvikClient2::ftrnRunnerName2:
    case OrvikClient2::ftrnClubName2:
    case OrvikClient2::ftrnCountryName2:
    case OrvikClient2::ftrnCardMemo:
    case OrvikClient2::ftrnPhoneNumber:
    case OrvikClient2::ftrnMemo:
    case OrvikClient2::ftrnCompetitorId:
    case OrvikClient2::ftrnMultiDayEntryId:
    case OrvikClient2::ftrnGroupMember:
    case OrvikClient2::ftrnCategoryName:
      return true;
    default:
      return false;
  }
}

// The start time of a start list compares to the second: the file writes
// no fraction.
qint64 StartSecond(double time) {
  // Times are fractions of a day: 9:30:00 is 0.39583..., which times 86400 rounds to 34200.
  // Rounding keeps tiny differences between two doubles from counting as a change.
  return std::llround(time * 86400.0);
}

// Members are numbered from 1 and compared by position, so the same names in another order count
// as different.
bool GroupMembersDiffer(const clsManagerRunner& a, const clsManagerRunner& b) {
  if (a.GroupMemberCount() != b.GroupMemberCount()) return true;
  for (int32_t i = 1; i <= a.GroupMemberCount(); ++i)
    if (a.GroupMemberName(i) != b.GroupMemberName(i)) return true;
  return false;
}

bool CategoriesDiffer(const clsManagerRunner& a, const clsManagerRunner& b) {
  if (a.CategoryDataCount() != b.CategoryDataCount()) return true;
  for (int32_t i = 1; i <= a.CategoryDataCount(); ++i)
    if (a.CategoryName(i) != b.CategoryName(i)) return true;
  return false;
}

// A competitor the on-the-day entry record makes: what that record carries,
// nothing else.
clsManagerRunner EnteredRunner(const clsManagerRunner& record) {
  clsManagerRunner entered;
  entered.setClassName(record.ClassName());
  // Both course fields get the same name because StockRunnerChanges looks at both; with only one
  // set it would add a course edit straight after the entry record.
  entered.setCourseName(record.SpecifiedCourseName());
  entered.setSpecifiedCourseName(record.SpecifiedCourseName());
  entered.setStartListStartTime(record.StartListStartTime());
  entered.setCardNumber(record.CardNumber());
  entered.setRunnerName1(record.RunnerName1());
  entered.setRunnerName2(record.RunnerName2());
  entered.setClubName1(record.ClubName1());
  entered.setClubName2(record.ClubName2());
  entered.setAge(record.Age());
  entered.setSex(record.Sex());
  // Fields not copied, such as country names, memo and phone number, keep their defaults. The
  // comparison then finds them different where the file fills them and adds edits for them.
  return entered;
}

}  // namespace

clsStartListReplace::clsStartListReplace(const OrvikClient2::clsMainData& mainData)
    : mainData_(mainData) {}

clsStartListReplace::Reading clsStartListReplace::ReadFile(const QString& path) {
  std::optional<QStringList> lines;
  try {
    lines = OrvikClient2::basTableFile::ReadTableFile(path);
  } catch (const Platform::RuntimeError&) {
    lines.reset();
  }
  // A thrown error and a missing result end in the same message. The old results are dropped here
  // because ReadLines, which otherwise does it, is not reached.
  if (!lines) {
    errors_.clear();
    records_.clear();
    AddError("RES_CLIENT_START_LIST_NOT_READ", std::nullopt, path, -1);
    return Reading::Errors;
  }
  return ReadLines(*lines, path);
}

clsStartListReplace::Reading clsStartListReplace::ReadLines(const QStringList& lines,
                                                            const QString& path) {
  errors_.clear();
  records_.clear();
  // Takes up the option fields and errors of the table reading, so the main data stays untouched.
  OrvikClient2::MainTables scratch;
  const OrvikClient2::clsFieldParser vocabulary;
  const auto table = OrvikClient2::basTableHeader::ReadTable(
      lines, OrvikClient2::basTableFile::kColumnLimit,
      [&vocabulary](QString& cell) { return vocabulary.RunnerListDataFieldType(cell); },
      scratch.RunnerDataOptionFieldTable, OrvikClient2::basTableHeader::Repeat::Keep, scratch,
      path);
  for (const auto& error : scratch.Errors) errors_ << error.Text();
  // No table and no error means there was nothing to read, which the caller can tell from a
  // failure.
  if (!table) return errors_.isEmpty() ? Reading::Nothing : Reading::Errors;
  // A mark the reading did not take for one would stand in front of the
  // first column's word, so that column would name no field and the
  // replacement would clear that field for every competitor of the file.
  if (!table->HeaderCells.isEmpty() && table->HeaderCells.first().startsWith(kByteOrderMark))
    AddError("RES_CLIENT_START_LIST_BYTE_ORDER_MARK", std::nullopt, path, -1);
  for (const auto& column : table->Columns)
    if (IsNumberedListColumn(column.FieldType) &&
        (column.Index < 0 || column.Index > kHighestListNumber))
      AddError("RES_CLIENT_FIELD_NUMBER_TOO_LARGE", column.Name, path, -1);
  // Faults of the heading stop the reading here, before they could lead to further errors in every
  // row.
  if (!errors_.isEmpty()) return Reading::Errors;
  QSet<int32_t> startNumbers;
  for (const auto& [lineNumber, cells] : table->Records) {
    auto record = ReadRow(table->Columns, cells, lineNumber, path);
    const int32_t startNumber = record->StartNumber();
    // Start numbers must be present and unique. For rows numbered 5, 5 and "abc" the first is kept
    // and the other two are reported; the loop goes on so that one reading names all faulty rows.
    if (startNumber == 0 || startNumbers.contains(startNumber)) {
      AddError("RES_CLIENT_WRONG_START_NUMBER", std::nullopt, path, lineNumber);
      continue;
    }
    startNumbers.insert(startNumber);
    // A row with a fault in another cell is still added. Only the error count below decides
    // whether the records may be used.
    records_ << std::move(record);
  }
  return errors_.isEmpty() ? Reading::Ready : Reading::Errors;
}

// A line number of -1 goes with faults of the file or its heading, and no value with faults that
// have no single cell to quote.
void clsStartListReplace::AddError(const char* key, const std::optional<QString>& value,
                                   const QString& path, int lineNumber) {
  errors_ << OrvikClient2::basTableFile::TableLoadError{QString::fromLatin1(key), value, path,
                                                        lineNumber}
                 .Text();
}

// Adds the error itself and returns false, so the caller only has to skip the cell.
bool clsStartListReplace::CheckText(const QString& cell, int lineNumber, const QString& path) {
  namespace Rules = OrvikClient2::SyncLineRules;
  // These texts end up as fields of change records, where one that could split a field would shift
  // the fields after it.
  if (Common::DelimiterTokens::CouldSplitCommaEscapedField(cell)) {
    AddError("RES_CLIENT_START_LIST_WRONG_TEXT", cell, path, lineNumber);
    return false;
  }
  // The record builders refuse what the journal's rule refuses; the row is
  // named here, before anything is stocked.
  switch (Rules::TextFault(cell)) {
    case Rules::Fault::kTooLong:
      AddError("RES_CLIENT_START_LIST_TEXT_TOO_LONG", Rules::Excerpt(cell) + QStringLiteral("..."),
               path, lineNumber);
      return false;
    case Rules::Fault::kUnshowable:
      AddError("RES_CLIENT_START_LIST_CONTROL_CHARACTER", Rules::Excerpt(cell), path, lineNumber);
      return false;
    default:
      return true;
  }
}

// Returns a record even when cells are wrong. Faults go to errors_, and the field concerned keeps
// its default or takes 0, so one pass reports every faulty cell of the row.
std::shared_ptr<clsManagerRunner> clsStartListReplace::ReadRow(
    const QList<OrvikClient2::basTableHeader::Column>& columns, const QStringList& cells,
    int lineNumber, const QString& path) {
  auto record = std::make_shared<clsManagerRunner>();
  // Reports an unreadable number and goes on with 0. The start number does not use it, since its 0
  // is reported by ReadLines and would otherwise give two errors for one cell.
  const auto wholeNumber = [&](const QString& cell) {
    const auto number = WholeNumber(cell);
    if (!number) AddError("RES_CLIENT_WRONG_NUMBER", cell, path, lineNumber);
    return number.value_or(0);
  };
  for (qsizetype position = 0; position < columns.size(); ++position) {
    const auto& column = columns[position];
    const QString cell = OrvikClient2::basTableFile::Cell(cells, static_cast<int>(position));
    if (IsTextColumn(column.FieldType) && !CheckText(cell, lineNumber, path)) continue;
    switch (column.FieldType) {
      case OrvikClient2::ftrnStartNumber:
        // An unreadable number is a start number of 0, an error of its own.
        record->setStartNumber(WholeNumber(cell).value_or(0));
        break;
      case OrvikClient2::ftrnClassName: {
        if (cell.isEmpty()) break;
        // The cell is looked up by the object id made from it, and the record takes the stored
        // name. StockRunnerChanges thus compares stored spellings and can find the class again by
        // name.
        const auto* classData =
            mainData_.ClassData(objectId::MakeObjectId(objectId::kClassPrefix, cell));
        if (classData == nullptr)
          AddError("RES_CLIENT_WRONG_CLASS", cell, path, lineNumber);
        else
          record->setClassName(classData->ClassName());
        break;
      }
      case OrvikClient2::ftrnCourseName: {
        // An empty cell means the competitor has no course of their own; StockRunnerChanges then
        // removes one that is present.
        if (cell.isEmpty()) {
          record->setSpecifiedCourseName(QString());
          break;
        }
        const auto* course =
            mainData_.CourseData(objectId::MakeObjectId(objectId::kCoursePrefix, cell));
        if (course == nullptr)
          AddError("RES_CLIENT_WRONG_COURSE", cell, path, lineNumber);
        else
          record->setSpecifiedCourseName(course->CourseName());
        break;
      }
      case OrvikClient2::ftrnRunnerName1:
        record->setRunnerName1(cell);
        break;
      case OrvikClient2::ftrnClubName1:
        record->setClubName1(cell);
        break;
      case OrvikClient2::ftrnCountryName1:
        record->setCountryName1(cell);
        break;
      case OrvikClient2::ftrnRunnerName2:
        record->setRunnerName2(cell);
        break;
      case OrvikClient2::ftrnClubName2:
        record->setClubName2(cell);
        break;
      case OrvikClient2::ftrnCountryName2:
        record->setCountryName2(cell);
        break;
      case OrvikClient2::ftrnAge:
        record->setAge(wholeNumber(cell));
        break;
      case OrvikClient2::ftrnSex:
        record->setSex(
            static_cast<OrvikClient2::OrvikRunnerSex>(OrvikClient2::OrienteerFile::SexCode(cell)));
        break;
      case OrvikClient2::ftrnStartTime: {
        // An empty cell is a valid entry and means no start time, unlike a text that cannot be
        // read.
        if (cell.isEmpty()) {
          record->setStartListStartTime(OrvikClient2::kNoTime);
          break;
        }
        // The test below is written as a negated range so that it also catches the not-a-number
        // fallback; asking for "below 0 or too large" would let it pass.
        const double time = Common::CbasGeneral::TextToDate(cell, kUnreadStartTime);
        // Every node's replay refuses a start beyond the no-time value, so a
        // date with the time would leave the replacement half done.
        if (!(time >= 0 && time < OrvikClient2::kNoTime))
          AddError("RES_CLIENT_WRONG_START_TIME", cell, path, lineNumber);
        else
          record->setStartListStartTime(time);
        break;
      }
      case OrvikClient2::ftrnCardNumber: {
        // Read before the column number is looked at, so an unreadable number is an error even in
        // a column past the fifth, whose value is not used. A heading without a number and one
        // numbered 1 both mean the first card.
        const int32_t number = wholeNumber(cell);
        switch (column.Index) {
          case 0:
          case 1:
            record->setCardNumber(number);
            break;
          case 2:
            record->setCardNumber2(number);
            break;
          case 3:
            record->setCardNumber3(number);
            break;
          case 4:
            record->setCardNumber4(number);
            break;
          case 5:
            record->setCardNumber5(number);
            break;
          default:
            break;
        }
        break;
      }
      case OrvikClient2::ftrnCardMemo:
        record->setCardMemo(cell);
        break;
      case OrvikClient2::ftrnPhoneNumber:
        record->setPhoneNumber(cell);
        break;
      case OrvikClient2::ftrnMemo:
        record->setMemo(cell);
        break;
      case OrvikClient2::ftrnCompetitorId:
        if (column.Index <= 1)
          record->setCompetitorId(cell);
        else if (column.Index == 2)
          record->setCompetitorId2(cell);
        else if (column.Index == 3)
          record->setCompetitorId3(cell);
        break;
      case OrvikClient2::ftrnMultiDayEntryId:
        record->setMultiDayEntryId(cell);
        break;
      case OrvikClient2::ftrnGroupMember:
        // Empty cells set nothing, so blank member columns at the end of a row do not lengthen the
        // list and look like a change.
        if (column.Index > 0 && !cell.isEmpty()) record->setGroupMemberName(column.Index, cell);
        break;
      case OrvikClient2::ftrnCategoryName:
        if (!cell.isEmpty()) record->setCategoryName(column.Index, cell);
        break;
      case OrvikClient2::ftrnNotCompete:
        // Any text but "0" sets the flag, so "1" and "x" work alike; an empty cell leaves the
        // competitor in.
        record->setNotCompeteFlag(!cell.isEmpty() && cell != QLatin1String("0"));
        break;
      default:
        break;
    }
  }
  return record;
}

void clsStartListReplace::StockChanges(OrvikClient2::clsChangesData& changes) const {
  // Goes through the file's rows only, so a competitor who is not in the file gets no change
  // record.
  for (const auto& record : records_) StockRunnerChanges(*record, mainData_, changes);
}

// Stocks edits only for the groups of fields that differ, so a row equal to the main data adds
// nothing. The edits carry the file's values, and the present ones serve only for the comparison.
void clsStartListReplace::StockRunnerChanges(const clsManagerRunner& record,
                                             const OrvikClient2::clsMainData& mainData,
                                             OrvikClient2::clsChangesData& changes) {
  const QString id = record.ObjectId();
  // A null pointer stands for no class here, and likewise for the course below; an empty name is
  // not looked up at all.
  const auto* classData =
      record.ClassName().isEmpty()
          ? nullptr
          : mainData.ClassData(objectId::MakeObjectId(objectId::kClassPrefix, record.ClassName()));
  const auto* course = record.SpecifiedCourseName().isEmpty()
                           ? nullptr
                           : mainData.CourseData(objectId::MakeObjectId(
                                 objectId::kCoursePrefix, record.SpecifiedCourseName()));
  clsManagerRunner present;
  if (const auto* runner = mainData.RunnerData(id)) {
    present.setRunnerData(*runner);
  } else {
    // The entry record must be stocked before the edits below, because they refer to the
    // competitor it creates. From here on the new competitor is compared as that record leaves it,
    // so only what it cannot carry follows as edits.
    present = EnteredRunner(record);
    changes.AddOpenEntryInput(id, classData, course, record.StartListStartTime(),
                              record.CardNumber(), record.RunnerName1(), record.RunnerName2(),
                              record.ClubName1(), record.ClubName2(), record.Age(), record.Sex());
  }
  if (present.ClassName() != record.ClassName()) changes.AddRunnerClassEdit(id, classData);
  // A course can be in effect without being the competitor's own. If course A is in effect that
  // way and the file names A, an edit is still stocked to make it their own; if the file names
  // none, an edit is needed only when there is an own course to remove.
  const bool ownCourse = !present.SpecifiedCourseName().isEmpty();
  if (record.SpecifiedCourseName().isEmpty()
          ? ownCourse
          : record.SpecifiedCourseName() != present.CourseName() || !ownCourse)
    changes.AddRunnerCourseEdit(id, course);
  if (StartSecond(present.StartListStartTime()) != StartSecond(record.StartListStartTime()))
    changes.AddRunnerStartListStartTimeEdit(id, record.StartListStartTime(), 0);
  // One record carries all eight values, so a change in one of them, such as the age, sends the
  // others along unchanged.
  if (present.RunnerName1() != record.RunnerName1() ||
      present.RunnerName2() != record.RunnerName2() || present.ClubName1() != record.ClubName1() ||
      present.ClubName2() != record.ClubName2() ||
      present.CountryName1() != record.CountryName1() ||
      present.CountryName2() != record.CountryName2() || present.Age() != record.Age() ||
      present.Sex() != record.Sex())
    changes.AddRunnerNameEdit(id, record.RunnerName1(), record.RunnerName2(), record.ClubName1(),
                              record.ClubName2(), record.CountryName1(), record.CountryName2(),
                              record.Age(), record.Sex());
  // The memo travels with the first card number, so a change in either sends both.
  if (present.CardNumber() != record.CardNumber() || present.CardMemo() != record.CardMemo())
    changes.AddRunnerCardNumberEdit(id, record.CardNumber(), record.CardMemo());
  // Without the multi-card setting, differences in cards 2 to 5 are left alone, even when the file
  // has those columns.
  if (mainData.UseMultiCardFlag() && (present.CardNumber2() != record.CardNumber2() ||
                                      present.CardNumber3() != record.CardNumber3() ||
                                      present.CardNumber4() != record.CardNumber4() ||
                                      present.CardNumber5() != record.CardNumber5()))
    changes.AddRunnerMultiCardNumberEdit(id, record.CardNumber2(), record.CardNumber3(),
                                         record.CardNumber4(), record.CardNumber5());
  if (GroupMembersDiffer(present, record)) {
    QStringList members;
    // The edit holds the whole list and keeps empty names, so each member stays at its position.
    // An empty list removes the present members.
    for (int32_t i = 1; i <= record.GroupMemberCount(); ++i) members << record.GroupMemberName(i);
    changes.AddRunnerGroupMemberEdit(id, members);
  }
  if (CategoriesDiffer(present, record)) {
    QStringList categories;
    // Unlike group members, empty categories are dropped: "A", an empty one and "B" go out as a
    // list of two.
    for (int32_t i = 1; i <= record.CategoryDataCount(); ++i)
      if (!record.CategoryName(i).isEmpty()) categories << record.CategoryName(i).trimmed();
    changes.AddRunnerCategoryEdit(id, categories);
  }
  if (present.PhoneNumber() != record.PhoneNumber())
    changes.AddRunnerPhoneNumberEdit(id, record.PhoneNumber());
  // The three ids share one record, so they are compared and sent together.
  if (present.CompetitorId() != record.CompetitorId() ||
      present.CompetitorId2() != record.CompetitorId2() ||
      present.CompetitorId3() != record.CompetitorId3())
    changes.AddRunnerCompetitorIdEdit(id, record.CompetitorId(), record.CompetitorId2(),
                                      record.CompetitorId3());
  if (present.NotCompeteFlag() != record.NotCompeteFlag())
    changes.AddRunnerNotCompeteEdit(id, record.NotCompeteFlag());
  if (present.MultiDayEntryId() != record.MultiDayEntryId())
    changes.AddRunnerMultiDayEntryIdEdit(id, record.MultiDayEntryId());
  if (present.Memo() != record.Memo()) changes.AddRunnerMemoEdit(id, record.Memo());
}

void clsStartListReplace::ExportFile(const OrvikClient2::clsMainData& mainData,
                                     const QString& path) {
  Common::TextFileWriter writer(path, Common::TextFileWriter::Start::Nothing);
  // The whole list goes out as a single text with commas between fields, in the code page the
  // import assumes for a file without a mark, so ReadFile can read it back. Commit comes last and
  // is not reached if the write throws.
  writer.WriteAnsiLines({OrvikClient2::basRunnerList::StartListText(mainData, QLatin1Char(','))},
                        kSystemCodePage);
  writer.Commit();
}

}  // namespace OrvikClientCtrl2
