/*
 * Writes the series' entry list to a text table with one row per entry, reads it back, and makes
 * backup copies of such a file. Both directions first build a list of columns, the writer from the
 * values in use and the reader from the header line, and then handle each row cell by cell.
 * CellValue and ApplyCell are the two halves of that step, so a column type added to one belongs
 * in the other as well. A file with too many columns or days is refused with an exception, while a
 * bad row or start time only adds an error line. The writer does not call BackupEntryFile, so a
 * caller who wants to keep the old file must call it first.
 */
#include "eventmanager/multiday/basMultiDayEntryFile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "client/base/OrvikFieldTypes.h"
#include "client/base/clsFieldParser.h"
#include "client/data/basTableFile.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEntryEvCtegry.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/DamagedLinesNotice.h"
#include "common/TextFileWriter.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "eventmanager/document/WorkCopyFiles.h"
#include "platform/DateSerial.h"
#include "platform/DateText.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace OrvikEventManager2::basEventManager {

using OrvikClient2::clsMultiDayEntryData;
using OrvikClient2::clsMultiDayEntryEvCtegry;
using OrvikClient2::MultiDayEntryTable;

namespace {

const QChar kEntryTab = QLatin1Char('\t');
const QChar kEntryComma = QLatin1Char(',');
// A start time the writer writes lies below four days ("95:59:59").
constexpr double kEntryStartTimeDays = 4.0;

// The type decides which other members count. A runner name uses neither, a group member uses the
// number, a day's start time uses the event id, and the third category of a day uses both, with
// number 3.
struct EntryColumn {
  int type = OrvikClient2::ftmenNone;
  int number = 0;      // members and categories, from 1
  QString eventId;     // per-day columns
};

// Rounds halves to the even neighbour, so a leading number of 12.5 gives 12 and 13.5 gives 14. A
// number that cannot be converted gives 0.
int WholeNumber(const QString& cell) {
  return Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(cell)).value_or(0);
}

// The cell of the export form: names, clubs and the memo as the file
// layout asks, every other value when it would split its field, so that
// every value reads back as it was written.
QString CommaCell(const QString& value) {
  if (!value.contains(kEntryComma) && !value.contains(QLatin1Char('"'))) return value;
  return OrvikClient2::basTableFile::JoinLine({value}, kEntryComma);
}

// An empty cell stands for "no value", whatever the entry uses inside for that: 0 for the card
// number, an age of 0 or less, -1 for the start number. The two sex texts come from the caller,
// which fetches them once for the whole file.
QString CellValue(const clsMultiDayEntryData& entry, const EntryColumn& column,
                  const QString& male, const QString& female) {
  using namespace OrvikClient2;
  switch (column.type) {
    case ftmenEntryId: return entry.EntryId();
    case ftmenClassName: return entry.ClassName();
    case ftmenRunnerName1: return entry.RunnerName1();
    case ftmenRunnerName2: return entry.RunnerName2();
    case ftmenClubName1: return entry.ClubName1();
    case ftmenClubName2: return entry.ClubName2();
    case ftmenCountryName1: return entry.CountryName1();
    case ftmenCountryName2: return entry.CountryName2();
    case ftmenCardNumber: return entry.CardNumber() == 0 ? QString() : QString::number(entry.CardNumber());
    case ftmenCardMemo: return entry.CardMemo();
    case ftmenPhoneNumber: return entry.PhoneNumber();
    case ftmenCompetitorId: return entry.CompetitorId();
    case ftmenAge: return entry.Age() > 0 ? QString::number(entry.Age()) : QString();
    case ftmenSex: return entry.SexToString(male, female);
    case ftmenNotCompete: return entry.NotCompeteFlag() ? QStringLiteral("1") : QString();
    case ftmenMemo: return entry.Memo();
    case ftmenGroupMember:
      // The columns are sized for the entry with the most members. If that is 3, an entry with one
      // member gets two empty cells, and the count must be tested before the name is asked for.
      return column.number <= entry.GroupMemberCount() ? entry.GroupMemberName(column.number) : QString();
    case ftmenCategoryName:
      return column.number <= entry.CategoryNameCount() ? entry.CategoryName(column.number) : QString();
    case ftmenEventEntry: return entry.EventEntry(column.eventId) ? QStringLiteral("1") : QString();
    case ftmenEventClassName: return entry.EventClassName(column.eventId);
    case ftmenEventCourseName: return entry.EventCourseName(column.eventId);
    case ftmenEventStartNumber: {
      const int32_t number = entry.EventStartNumber(column.eventId);
      return number == -1 ? QString() : QString::number(number);
    }
    case ftmenEventStartTime: return entry.EventStartTimeToString(column.eventId);
    case ftmenEventCategoryName: {
      const std::shared_ptr<clsMultiDayEntryEvCtegry> categories = entry.EventCategory(column.eventId);
      if (!categories || column.number > categories->CategoryCount()) return QString();
      return categories->CategoryName(column.number);
    }
    default: return QString();
  }
}

// Goes over all entries once to learn which optional columns hold a value anywhere, then builds
// the list in its fixed order. The header and the rows are both written from this one list, which
// keeps them aligned.
std::vector<EntryColumn> WriterColumns(const MultiDayEntryTable& entries, const QStringList& eventIds) {
  using namespace OrvikClient2;
  if (eventIds.size() > kMaxEntryFileDays)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("More than %1 days").arg(kMaxEntryFileDays));
  bool used[ftmenEventCategoryName + 1] = {};
  // These five columns are written even when empty. They also ensure that each line of the tab
  // form contains a tab, by which the reader recognises that form.
  used[ftmenEntryId] = used[ftmenClassName] = used[ftmenRunnerName1] = used[ftmenClubName1] =
      used[ftmenCardNumber] = true;
  int members = 0;
  int categories = 0;
  std::vector<bool> dayClass(eventIds.size(), false);
  std::vector<bool> dayCourse(eventIds.size(), false);
  std::vector<int> dayCategories(eventIds.size(), 0);
  for (const auto& entry : entries) {
    used[ftmenRunnerName2] |= !entry->RunnerName2().isEmpty();
    used[ftmenClubName2] |= !entry->ClubName2().isEmpty();
    used[ftmenCountryName1] |= !entry->CountryName1().isEmpty();
    used[ftmenCountryName2] |= !entry->CountryName2().isEmpty();
    used[ftmenCardMemo] |= !entry->CardMemo().isEmpty();
    used[ftmenPhoneNumber] |= !entry->PhoneNumber().isEmpty();
    used[ftmenCompetitorId] |= !entry->CompetitorId().isEmpty();
    used[ftmenMemo] |= !entry->Memo().isEmpty();
    used[ftmenAge] |= entry->Age() > 0;
    used[ftmenSex] |= entry->Sex() != OrvikRunnerSex::None;
    used[ftmenNotCompete] |= entry->NotCompeteFlag();
    members = std::max(members, entry->GroupMemberCount());
    categories = std::max(categories, entry->CategoryNameCount());
    for (int day = 0; day < eventIds.size(); ++day) {
      const QString& id = eventIds[day];
      const QString dayClassName = entry->EventClassName(id);
      // A day's class gets a column only if some entry runs that day in another class than its
      // series class. If everyone in M21 also runs the day in M21 there is no column; a single
      // entry moved to M35 brings it in for all rows.
      if (!dayClassName.isEmpty() && dayClassName != entry->ClassName()) dayClass[day] = true;
      if (!entry->EventCourseName(id).isEmpty()) dayCourse[day] = true;
      if (const auto dayCategory = entry->EventCategory(id))
        dayCategories[day] = std::max(dayCategories[day], dayCategory->CategoryCount());
    }
  }
  // A count beyond the limit could never fit: refuse before building it.
  if (members > kMaxEntryFileColumns || categories > kMaxEntryFileColumns)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("More than %1 columns").arg(kMaxEntryFileColumns));
  std::vector<EntryColumn> columns;
  // The order of this list is the order of the columns in the file, not the order of the type
  // values.
  for (int type : {ftmenEntryId, ftmenClassName, ftmenRunnerName1, ftmenRunnerName2, ftmenClubName1,
                   ftmenClubName2, ftmenCountryName1, ftmenCountryName2, ftmenCardNumber, ftmenCardMemo,
                   ftmenPhoneNumber, ftmenCompetitorId, ftmenAge, ftmenSex, ftmenNotCompete, ftmenMemo})
    if (used[type]) columns.push_back({type, 0, QString()});
  for (int n = 1; n <= members; ++n) columns.push_back({ftmenGroupMember, n, QString()});
  for (int n = 1; n <= categories; ++n) columns.push_back({ftmenCategoryName, n, QString()});
  // Each day takes at least three columns: entry, start number and start time. Two days, the first
  // with two categories and neither with its own class or course, take 3 + 2 + 3 = 8, which with
  // the five fixed columns makes 13.
  for (int day = 0; day < eventIds.size(); ++day) {
    const QString& id = eventIds[day];
    columns.push_back({ftmenEventEntry, 0, id});
    if (dayClass[day]) columns.push_back({ftmenEventClassName, 0, id});
    if (dayCourse[day]) columns.push_back({ftmenEventCourseName, 0, id});
    columns.push_back({ftmenEventStartNumber, 0, id});
    columns.push_back({ftmenEventStartTime, 0, id});
    if (dayCategories[day] > kMaxEntryFileColumns) break;
    for (int n = 1; n <= dayCategories[day]; ++n) columns.push_back({ftmenEventCategoryName, n, id});
    // Stops the list from growing further once it is over the limit. The size stays above the
    // limit, so the test after the loop throws.
    if (static_cast<int>(columns.size()) > kMaxEntryFileColumns) break;
  }
  if (static_cast<int>(columns.size()) > kMaxEntryFileColumns)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("More than %1 columns").arg(kMaxEntryFileColumns));
  return columns;
}

bool IsCommaQuoted(int type) {
  using namespace OrvikClient2;
  return type == ftmenRunnerName1 || type == ftmenRunnerName2 || type == ftmenClubName1 ||
         type == ftmenClubName2 || type == ftmenMemo;
}

// The error line of the readers: text, the value where there is one, then
// the file name and the line index.
QString EntryErrorLine(const QString& text, const QString& fileName, int lineIndex) {
  // The index counts from 0, as the readers pass it: a fault in the fourth line of entries.txt
  // ends in " ( entries.txt: 3 )".
  return text + QStringLiteral(" ( ") + fileName + QStringLiteral(": ") + QString::number(lineIndex) +
         QStringLiteral(" )");
}

// A column number of the header: from 1 up to what the writer writes.
// Zero or no number gives no column; a larger one refuses the file.
int ColumnNumber(const QString& text, const QString& header, const QString& fileName, int lineIndex) {
  const double value = Platform::NumberText::LeadingNumber(text);
  // Compared before rounding, so a huge number never reaches the conversion. The limit also bounds
  // the member count that ApplyCell later sets from this number.
  if (value > kMaxEntryFileColumns)
    throw Platform::RuntimeError(
        Platform::ErrorCode::SubscriptOutOfRange,
        EntryErrorLine(Common::basCommonFunction::GetResourceText("RES_CLIENT_WRONG_NUMBER") +
                           QLatin1Char(' ') + header.trimmed(),
                       fileName, lineIndex));
  return Platform::Rounding::ToLongHalfEven(value).value_or(0);
}

// The match is exact, including case: "m" or a longer word gives None. The two code points are the
// Chinese characters for man and woman.
OrvikClient2::OrvikRunnerSex SexOf(const QString& cell) {
  using OrvikClient2::OrvikRunnerSex;
  if (cell == QLatin1String("M") || cell == QLatin1String("H") || cell == QChar(0x7537))
    return OrvikRunnerSex::Male;
  if (cell == QLatin1String("W") || cell == QLatin1String("F") || cell == QLatin1String("D") ||
      cell == QChar(0x5973))
    return OrvikRunnerSex::Female;
  return OrvikRunnerSex::None;
}

// The start time of a cell, or none when it is no time the writer writes.
// A cell with a date names the race day, not a start offset: its time of day
// is the start.
std::optional<double> StartTimeOf(const QString& cell) {
  const QString text = Common::CbasGeneral::ToHalfWidth(cell);
  // Only a value of a whole day or more counts as dated; a bare time falls through to the parsing
  // below. A serial value of 45000.4375 is split into 10:30:00 and returned as 0.4375.
  if (const std::optional<double> dated = Platform::DateText::Parse(text); dated && std::abs(*dated) >= 1.0) {
    const Platform::DateSerial::DateParts parts = Platform::DateSerial::Split(*dated);
    return Platform::DateSerial::FromTime(parts.hour, parts.minute, parts.second);
  }
  constexpr double kUnread = -1.0e9;
  // Two parsers are tried in turn, with a marker that tells "not readable" from a real value. The
  // marker is negative, so if both fail the range test below turns it into no value.
  double value = Common::CbasGeneral::TextToTime(text, false, true, kUnread);
  if (value == kUnread) value = Common::CbasGeneral::TextToDate(text, kUnread);
  // Times are in days, so 36 hours is 1.5 and passes, while 96 hours is 4.0 and is refused.
  if (value < 0.0 || value >= kEntryStartTimeDays) return std::nullopt;
  return value;
}

// When two columns name one day's value, the later one wins.
template <typename T>
void SetDayValue(Platform::KeyedCollection<T>& table, const QString& eventId, T value) {
  if (table.HasKey(eventId)) table.Remove(eventId);
  table.Add(std::move(value), eventId);
}

// The cell arrives trimmed, and is empty when the row is shorter than the header. Most optional
// values then leave the entry untouched, but an empty start time is stored as a value of its own.
// An unreadable start time is reported and the rest of the row is still applied.
void ApplyCell(clsMultiDayEntryData& entry, const EntryColumn& column, const QString& cell,
               const QString& fileName, int lineIndex, QStringList& errorLines) {
  using namespace OrvikClient2;
  switch (column.type) {
    case ftmenEntryId: entry.setEntryId(cell); break;
    case ftmenClassName: entry.setClassName(cell); break;
    case ftmenRunnerName1: entry.setRunnerName1(cell); break;
    case ftmenRunnerName2: entry.setRunnerName2(cell); break;
    case ftmenClubName1: entry.setClubName1(cell); break;
    case ftmenClubName2: entry.setClubName2(cell); break;
    case ftmenCountryName1: entry.setCountryName1(cell); break;
    case ftmenCountryName2: entry.setCountryName2(cell); break;
    case ftmenCardNumber: entry.setCardNumber(WholeNumber(cell)); break;
    case ftmenCardMemo: entry.setCardMemo(cell); break;
    case ftmenPhoneNumber: entry.setPhoneNumber(cell); break;
    case ftmenCompetitorId: entry.setCompetitorId(cell); break;
    case ftmenAge: entry.setAge(WholeNumber(cell)); break;
    case ftmenSex: entry.setSex(SexOf(cell)); break;
    case ftmenNotCompete: entry.setNotCompeteFlag(!cell.isEmpty() && cell != QLatin1String("0")); break;
    case ftmenMemo: entry.setMemo(cell); break;
    case ftmenGroupMember:
      if (column.number > 0 && !cell.isEmpty()) {
        // The count is raised before the name is set and never lowered. With only cells 1 and 3
        // filled the count goes from 1 to 3, and member 3 keeps its position.
        if (entry.GroupMemberCount() < column.number) entry.setGroupMemberCount(column.number);
        entry.setGroupMemberName(column.number, cell);
      }
      break;
    case ftmenCategoryName:
      if (column.number > 0 && !cell.isEmpty()) entry.setCategoryName(column.number, cell);
      break;
    case ftmenEventEntry:
      if (!cell.isEmpty()) {
        SetDayValue(entry.EventEntryTable(), column.eventId, true);
      }
      break;
    case ftmenEventClassName:
    case ftmenEventCourseName:
      if (!cell.isEmpty()) {
        auto& table = column.type == ftmenEventClassName ? entry.EventClassNameTable()
                                                         : entry.EventCourseNameTable();
        SetDayValue(table, column.eventId, cell);
      }
      break;
    case ftmenEventStartNumber:
      if (!cell.isEmpty()) {
        SetDayValue(entry.EventStartNumberTable(), column.eventId,
                    Platform::NumberText::LeadingNumber(cell));
      }
      break;
    case ftmenEventStartTime: {
      // Empty and unreadable are kept apart: an empty cell stores kNoTime for the day, an
      // unreadable one returns no value and stores nothing.
      const std::optional<double> time =
          cell.isEmpty() ? std::optional<double>(Common::CbasGeneral::kNoTime) : StartTimeOf(cell);
      if (!time) {
        errorLines.append(EntryErrorLine(
            Common::basCommonFunction::GetResourceText("RES_CLIENT_WRONG_START_TIME") +
                QLatin1Char(' ') + cell,
            fileName, lineIndex));
        break;
      }
      SetDayValue(entry.EventStartTimeTable(), column.eventId, *time);
      break;
    }
    case ftmenEventCategoryName:
      if (column.number > 0 && !cell.isEmpty()) {
        std::shared_ptr<clsMultiDayEntryEvCtegry> categories = entry.EventCategory(column.eventId);
        // The first category column of a day creates the day's object and puts it into the table;
        // further columns of that day find it there and add their name to it.
        if (!categories) {
          categories = std::make_shared<clsMultiDayEntryEvCtegry>();
          entry.EventCategoryTable().Add(categories, column.eventId);
        }
        categories->setCategoryName(column.number, cell);
      }
      break;
    default: break;
  }
}

// Returns one column for each header field, including fields it does not know, because the reader
// pairs columns and cells by position.
std::vector<EntryColumn> ReaderColumns(const QString& headerLine, const QString& fileName,
                                       int lineIndex) {
  using namespace OrvikClient2;
  QString header = headerLine;
  // A header without any tab is taken as comma-separated. The form of a data row is decided
  // separately, row by row, in LineCells.
  if (!header.contains(kEntryTab)) header.replace(kEntryComma, kEntryTab);
  const QStringList names = header.split(kEntryTab);
  if (names.size() > kMaxEntryFileReadColumns)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 EntryErrorLine(QStringLiteral("More than %1 columns")
                                                    .arg(kMaxEntryFileReadColumns),
                                                fileName, lineIndex));
  const clsFieldParser parser;
  std::vector<EntryColumn> columns;
  columns.reserve(names.size());
  for (const QString& name : names) {
    QString expression = name.trimmed();
    EntryColumn column;
    // The parser changes the expression as well: after the call it holds the column's argument,
    // which is a number, an event id, or for a day's category the event id, a tab and the number.
    column.type = parser.MultiDayEntryDataFieldType(expression);
    switch (column.type) {
      case ftmenGroupMember:
      case ftmenCategoryName:
        column.number = ColumnNumber(expression, name, fileName, lineIndex);
        break;
      case ftmenEventEntry:
      case ftmenEventClassName:
      case ftmenEventCourseName:
      case ftmenEventStartNumber:
      case ftmenEventStartTime:
        column.eventId = expression;
        break;
      case ftmenEventCategoryName: {
        const int tab = expression.indexOf(kEntryTab);
        column.eventId = expression.left(tab);
        column.number = ColumnNumber(expression.mid(tab + 1), name, fileName, lineIndex);
        break;
      }
      default: break;
    }
    // A per-day column without an event id has no day to store under, so it is ignored. The
    // comparison relies on the per-day types having the highest values, from ftmenEventEntry on.
    if (column.eventId.isEmpty() && column.type >= ftmenEventEntry) column.type = ftmenNone;
    columns.push_back(column);
  }
  return columns;
}

QStringList LineCells(const QString& line) {
  // A single tab makes the whole line tab-separated, with commas and quotes kept as text. In the
  // comma form the quotes are removed only after the split, which needs them to recognise a comma
  // inside a value.
  if (line.contains(kEntryTab)) return line.split(kEntryTab);
  QStringList cells = OrvikClient2::basTableFile::SplitLineAt(line, kEntryComma);
  for (QString& cell : cells) cell.remove(QLatin1Char('"'));
  return cells;
}

// A row of nothing but tabs and spaces is skipped silently instead of being reported for its
// missing entry id. Commas do not count as blank.
bool IsBlankLine(const QString& line) {
  for (const QChar c : line)
    if (c != kEntryTab && c != QLatin1Char(' ')) return false;
  return true;
}

}  // namespace

// Returns the path of the copy, or an empty string when there is no file to back up. If the folder
// or the copy cannot be made it throws, so a caller that goes on to overwrite the file is stopped
// first.
QString BackupEntryFile(const QString& filePath, const QString& backupFolder, const QDateTime& now) {
  if (!QFileInfo(filePath).isFile()) return QString();
  if (!QDir().mkpath(backupFolder))
    throw Platform::RuntimeError(Platform::ErrorCode::FileError,
                                 QStringLiteral("The folder \"%1\" cannot be made.").arg(backupFolder));
  const QString stem = QDir(backupFolder).filePath(QFileInfo(filePath).fileName() + QLatin1Char('-') +
                                                   now.toString(QStringLiteral("yyyyMMdd-hhmmss")));
  QString backup = stem + QStringLiteral(".bak");
  // The stamp has a resolution of one second, so a second backup within it would meet the same
  // name; it gets -2, the next one -3.
  for (int number = 2; QFileInfo::exists(backup); ++number)
    backup = stem + QLatin1Char('-') + QString::number(number) + QStringLiteral(".bak");
  if (!WorkCopyFiles::CopyFileAtomically(filePath, backup))
    throw Platform::RuntimeError(Platform::ErrorCode::FileError,
                                 QStringLiteral("\"%1\" cannot be copied to \"%2\".").arg(filePath, backup));
  return backup;
}

// Pads short ids on the left so that numbers sort by size as text. Unpadded, "10" comes before
// "9"; padded to ten characters, "9" has one more leading space and comes first.
QString EntryIdSortKey(const QString& entryId) {
  return entryId.size() >= 10 ? entryId : entryId.rightJustified(10, QLatin1Char(' '));
}

void WriteMultiDayEntryFile(const MultiDayEntryTable& entries, const QStringList& eventIds,
                            const QString& filePath, bool unicode, bool tabSeparated) {
  const QChar separator = tabSeparated ? kEntryTab : kEntryComma;
  const QString male = Common::basCommonFunction::GetResourceText("RES_META_SEX_MALE");
  const QString female = Common::basCommonFunction::GetResourceText("RES_META_SEX_FEMALE");
  // Built before the writer is created, so a refusal for too many days or columns comes before the
  // target file is opened.
  const std::vector<EntryColumn> columns = WriterColumns(entries, eventIds);

  const OrvikClient2::clsFieldParser parser;
  QStringList header;
  for (const EntryColumn& column : columns)
    header << parser.MultiDayEntryDataStandardFieldName(
        column.type, column.eventId, column.number > 0 ? QVariant(column.number) : QVariant());

  // Later entries of equal keys first: a stable sort of the reversed list.
  std::vector<const clsMultiDayEntryData*> sorted;
  sorted.reserve(entries.Count());
  for (int i = entries.Count(); i >= 1; --i) sorted.push_back(entries.Item(i).get());
  std::vector<std::pair<QString, const clsMultiDayEntryData*>> keyed;
  keyed.reserve(sorted.size());
  // The keys are computed once per entry rather than in each comparison of the sort. The pointers
  // stay owned by the entry table, which must not change until the rows are written.
  for (const clsMultiDayEntryData* entry : sorted) keyed.emplace_back(EntryIdSortKey(entry->EntryId()), entry);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  Common::TextFileWriter writer(filePath, unicode ? Common::TextFileWriter::Start::UnicodeMark
                                                  : Common::TextFileWriter::Start::Nothing);
  const int lcid = 0;  // the system code page
  auto writeLine = [&](const QString& line) {
    if (unicode)
      writer.WriteUnicodeLine(line);
    else
      writer.WriteAnsiLine(line, lcid);
  };
  writeLine(header.join(separator));
  QStringList cells;
  for (const auto& [key, entry] : keyed) {
    cells.clear();
    for (const EntryColumn& column : columns) {
      QString value = CellValue(*entry, column, male, female);
      // No value may end its line, nor hold a tab: a line with a tab reads
      // as a tab-separated one.
      for (const QChar breaking : {QChar(u'\r'), QChar(u'\n'), kEntryTab})
        value.replace(breaking, QLatin1Char(' '));
      // Only the comma form needs quoting; the reader splits a tab line at its tabs and would keep
      // added quotes as part of the value. The replacement of breaks and tabs comes first and
      // applies to both forms.
      if (!tabSeparated &&
          (IsCommaQuoted(column.type) || value.contains(kEntryComma) || value.contains(QLatin1Char('"'))))
        value = CommaCell(value);
      cells << value;
    }
    writeLine(cells.join(separator));
  }
  // Comes after the last row, so an exception while the rows are built leaves the function without
  // a commit.
  writer.Commit();
}

QStringList LoadTextLines(const QString& filePath, bool removeQuotes, int lcid) {
  // A file that gives no lines at all becomes an empty list, which ReadMultiDayEntryFile treats
  // like a file without rows.
  return Common::CbasGeneral::ReadTextLinesTellingDamage(filePath, removeQuotes, lcid).value_or(QStringList());
}

// Adds to the entries and error lines already in the two lists without clearing them. A missing
// file changes neither and reports nothing.
void ReadMultiDayEntryFile(const QString& filePath, MultiDayEntryTable& entries, QStringList& errorLines) {
  if (!Common::CbasGeneral::FileExists(filePath)) return;
  const QStringList lines =
      LoadTextLines(filePath, false, Common::basCommonFunction::GetSpecifiedLcid());
  int headerIndex = 0;
  while (headerIndex < lines.size() && lines[headerIndex].isEmpty()) ++headerIndex;
  // Empty lines before the header are passed over. With no line after the header there is nothing
  // to read, so the header is not examined and cannot cause a refusal; an empty list ends here
  // too, as 0 >= -1.
  if (headerIndex >= lines.size() - 1) return;
  const QString fileName = QFileInfo(filePath).fileName();
  // Parsed before any row, so a header that is refused throws while the entry list is still
  // unchanged.
  const std::vector<EntryColumn> columns = ReaderColumns(lines[headerIndex], fileName, headerIndex);
  for (int lineIndex = headerIndex + 1; lineIndex < lines.size(); ++lineIndex) {
    const QString& line = lines[lineIndex];
    if (IsBlankLine(line)) continue;
    const QStringList cells = LineCells(line);
    auto entry = std::make_shared<clsMultiDayEntryData>();
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
      if (columns[c].type <= OrvikClient2::ftmenOther) continue;
      const QString cell = c < cells.size() ? cells[c].trimmed() : QString();
      ApplyCell(*entry, columns[c], cell, fileName, lineIndex, errorLines);
    }
    // Tested after all cells because the id column may stand anywhere in the row. A row without an
    // id is dropped, though a start time error it raised stays in the list.
    if (entry->EntryId().isEmpty()) {
      errorLines.append(EntryErrorLine(
          Common::basCommonFunction::GetResourceText("RES_CLIENT_WRONG_MULTI_DAY_ENTRY_ID"), fileName,
          lineIndex));
      continue;
    }
    entries.Add(entry, entry->ObjectId());
  }
}

}  // namespace OrvikEventManager2::basEventManager
