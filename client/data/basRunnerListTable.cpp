/*
 * Reads the start list and the open list into runners and writes them back as lines. On loading,
 * the header decides what a column means, columns numbered too high are switched off, and a record
 * fills a new runner cell by cell, finding or creating the classes, courses and categories it
 * names. The runner then goes to the sink, which may refuse it; problems are collected as errors
 * in the tables and the next line is read. On writing, the header gives the first columns and
 * other fields in use are appended. Intermediate points must be loaded before the runners, whose
 * times are set up by their count.
 */
#include "client/data/basRunnerListTable.h"

#include <cmath>
#include <limits>

#include "client/base/basObjectId.h"
#include "client/base/clsFieldParser.h"
#include "client/data/basClassTable.h"
#include "client/data/basRunnerList.h"
#include "client/data/basTableHeader.h"
#include "client/entities/clsManagerRunner.h"
#include "common/CbasGeneralTime.h"

namespace OrvikClient2::basRunnerListTable {

namespace {

using basTableFile::Cell;
using basTableFile::WholeNumber;

// The fallback for a text that is no time. NaN cannot be mistaken for a time that was read, but it
// equals nothing, itself included, so it must be tested with std::isnan.
constexpr double kNotRead = std::numeric_limits<double>::quiet_NaN();
constexpr int kCompetitorIdCount = 3;

struct RunnerLineContext {
  MainTables& tables;
  const QString& fileName;
  int lineNumber;
  void Report(const char* key, const std::optional<QString>& value) const {
    tables.AddError(QString::fromLatin1(key), value, fileName, lineNumber);
  }
};

// The letters are compared as they stand, in upper case; anything else, a lower-case m included,
// gives None without an error.
OrvikRunnerSex ReadSex(const QString& value) {
  if (value == QLatin1String("M") || value == QLatin1String("H") || value == QStringLiteral("男"))
    return OrvikRunnerSex::Male;
  if (value == QLatin1String("W") || value == QLatin1String("F") || value == QLatin1String("D") ||
      value == QStringLiteral("女"))
    return OrvikRunnerSex::Female;
  return OrvikRunnerSex::None;
}

// Blank text and 0 mean no and other text means yes, so even the word no would count as yes.
bool ReadFlag(const QString& value) {
  return !value.trimmed().isEmpty() && value != QLatin1String("0");
}

// A whole number where the list holds one; a number beyond the 32-bit range
// is reported and read as 0.
int32_t ReadWhole(const QString& value, const RunnerLineContext& context) {
  const auto number = WholeNumber(value);
  if (!number) context.Report("RES_CLIENT_WRONG_NUMBER", value);
  return number.value_or(0);
}

// Makes a class that a list names but the class table lacks, with no limit time. The index is
// taken before the class is added, so with 4 classes present the new one gets 5. The name is set
// before the id is asked for, because later lines look the class up by an id made from its name.
std::shared_ptr<clsClassData> CreateClass(const QString& name, MainTables& tables) {
  auto classData = std::make_shared<clsClassData>();
  classData->setClassName(name);
  classData->setClassIndex(tables.ClassDataTable.Count() + 1);
  tables.ApplyRanking(classData->ResultList());
  classData->setLimitTime(kNoTime);
  classData->setLimitRoundUnit(kOneMinute);
  tables.ClassDataTable.Add(classData, classData->ObjectId());
  return classData;
}

// The record of a class or course named in the list: found without regard to
// letter case, but a name spelt otherwise is refused unless errors are
// ignored; a missing one is created in the ignore-errors mode.
template <class Record>
std::shared_ptr<Record> FindNamed(Platform::KeyedCollection<std::shared_ptr<Record>>& table,
                                  const QString& objectId, const QString& value,
                                  QString (Record::*name)() const,
                                  const std::function<std::shared_ptr<Record>()>& create,
                                  const char* missingKey, const char* caseKey,
                                  const RunnerLineContext& context) {
  MainTables& tables = context.tables;
  // With M21A in the table, the list text M21A gives the record at once. For m21a the
  // ignore-errors mode gives the same record and marks the tables as holding temporary data;
  // otherwise the spelling is reported and null returned.
  if (const auto* found = table.Find(objectId)) {
    if (((**found).*name)() == value) return *found;
    if (tables.IgnoreErrors) {
      tables.TemporaryDataCreated = true;
      return *found;
    }
    context.Report(caseKey, value);
    return nullptr;
  }
  // The create function must enter the new record in the table itself, so that the next line with
  // this name finds it instead of creating a second one.
  if (tables.IgnoreErrors) {
    tables.TemporaryDataCreated = true;
    return create();
  }
  context.Report(missingKey, value);
  return nullptr;
}

// An unknown category is created without an error and without the temporary-data mark, whether or
// not errors are ignored.
std::shared_ptr<clsCategoryData> CategoryNamed(const QString& name, MainTables& tables) {
  const QString objectId = basObjectId::MakeObjectId(basObjectId::kCategoryPrefix, name);
  if (const auto* found = tables.CategoryDataTable.Find(objectId)) return *found;
  auto category = std::make_shared<clsCategoryData>();
  category->setCategoryName(name);
  tables.ApplyRanking(category->ResultList());
  tables.CategoryDataTable.Add(category, category->ObjectId());
  return category;
}

// The highest number a numbered column may carry: the runner's card and id
// slots, and for group members and categories the columns a table can hold
// (each column names one).
int NumberLimit(int fieldType) {
  switch (fieldType) {
    case ftrnCardNumber:
      return clsRunnerData::kCardNumberCount;
    case ftrnCompetitorId:
      return kCompetitorIdCount;
    case ftrnGroupMember:
    case ftrnCategoryName:
      return basTableFile::kColumnLimit;
    default:
      return std::numeric_limits<int>::max();
  }
}

// A numbered column beyond its limit is reported and read no further: its
// values would go to a slot the runner does not have.
void RefuseColumnsBeyondLimit(QList<basTableHeader::Column>& columns, MainTables& tables,
                              const QString& fileName) {
  for (basTableHeader::Column& column : columns) {
    // The column keeps its place with its type cleared, so later columns still match their cells.
    // An id column numbered 4, for example, exceeds the limit of 3 and is switched off for the
    // whole file.
    if (column.Index <= NumberLimit(column.FieldType)) continue;
    tables.AddError(QStringLiteral("RES_CLIENT_FIELD_NUMBER_TOO_LARGE"), column.Name, fileName, -1);
    column.FieldType = ftrnNone;
  }
}

void ApplyRunnerField(clsRunnerData& runner, const basTableHeader::Column& column,
                      const QString& value, const RunnerLineContext& context) {
  MainTables& tables = context.tables;
  switch (column.FieldType) {
    case ftrnOther:
      // An open list repeating a column name keeps the first value.
      if (!runner.OptionValueTable().HasKey(column.Name))
        runner.OptionValueTable().Add(value, column.Name);
      break;
    case ftrnStartNumber:
      // An unreadable number becomes 0 without a message here, because LoadRunnerList reports
      // runners numbered 0 and leaves them out.
      runner.setStartNumber(WholeNumber(value).value_or(0));
      break;
    case ftrnClassName:
      if (value.isEmpty()) break;
      // A refused name gives null, which leaves the runner without a class but does not keep it
      // from being entered.
      runner.setClassData(FindNamed<clsClassData>(
          tables.ClassDataTable, basObjectId::MakeObjectId(basObjectId::kClassPrefix, value), value,
          &clsClassData::ClassName, [&] { return CreateClass(value, tables); },
          "RES_CLIENT_WRONG_CLASS", "RES_CLIENT_WRONG_CLASS_2", context));
      break;
    case ftrnCourseName:
      if (value.isEmpty()) break;
      runner.setSpecificCourseData(FindNamed<clsCourseData>(
          tables.CourseDataTable, basObjectId::MakeObjectId(basObjectId::kCoursePrefix, value),
          value, &clsCourseData::CourseName,
          [&] { return basClassTable::CreateCourse(value, tables); }, "RES_CLIENT_WRONG_COURSE",
          "RES_CLIENT_WRONG_COURSE_2", context));
      break;
    case ftrnRunnerName1:
      runner.setRunnerName1(value);
      break;
    case ftrnClubName1:
      runner.setClubName1(value);
      break;
    case ftrnCountryName1:
      runner.setCountryName1(value);
      break;
    case ftrnRunnerName2:
      runner.setRunnerName2(value);
      break;
    case ftrnClubName2:
      runner.setClubName2(value);
      break;
    case ftrnCountryName2:
      runner.setCountryName2(value);
      break;
    case ftrnAge:
      runner.setAge(ReadWhole(value, context));
      break;
    case ftrnSex:
      runner.setSex(ReadSex(value));
      break;
    case ftrnStartTime: {
      if (value.isEmpty()) {
        runner.setStartListStartTime(kNoTime);
        break;
      }
      const double time = Common::CbasGeneral::TextToDate(value, kNotRead);
      // An unreadable time is reported and the runner keeps the value it had, whereas an empty
      // cell sets kNoTime outright.
      if (std::isnan(time))
        context.Report("RES_CLIENT_WRONG_START_TIME", value);
      else
        runner.setStartListStartTime(time);
      break;
    }
    case ftrnCardNumber: {
      // A card column without a number counts as card 1. Numbers above the runner's slots do not
      // get here, as RefuseColumnsBeyondLimit has switched those columns off.
      runner.setCardNumberAt(std::max(column.Index, 1), ReadWhole(value, context));
      break;
    }
    case ftrnCardMemo:
      runner.setCardMemo(value);
      break;
    case ftrnPhoneNumber:
      runner.setPhoneNumber(value);
      break;
    case ftrnMemo:
      runner.setMemo(value);
      break;
    case ftrnCompetitorId:
      if (column.Index <= 1)
        runner.setCompetitorId(value);
      else if (column.Index == 2)
        runner.setCompetitorId2(value);
      else if (column.Index == 3)
        runner.setCompetitorId3(value);
      break;
    case ftrnMultiDayEntryId:
      runner.setMultiDayEntryId(value);
      break;
    case ftrnGroupMember:
      if (column.Index > 0 && !value.trimmed().isEmpty())
        runner.setGroupMemberName(column.Index, value);
      break;
    case ftrnCategoryName:
      // Skipping empty cells keeps a category with an empty name from being created.
      if (!value.isEmpty())
        runner.setCategoryData(std::max(column.Index, 1), CategoryNamed(value, tables));
      break;
    case ftrnNotCompete:
      runner.setNotCompeteFlag(ReadFlag(value));
      break;
    case ftrnMassStart:
      runner.setMassStartFlag(ReadFlag(value));
      break;
    default:
      break;
  }
}

// A column of a written list: its field, the number of numbered fields, and
// for option fields the field's name.
struct WriteColumn {
  int type = ftrnNone;
  int index = 0;
  QString name;
  // Names matter for option fields alone, and their letter case does not: a header cell Team and
  // an option field team count as one column, so WriteRunnerList does not add a second.
  bool operator==(const WriteColumn& other) const {
    return type == other.type && index == other.index &&
           (type != ftrnOther || name.compare(other.name, Qt::CaseInsensitive) == 0);
  }
};

// The numbered fields count from 1: a plain card, id or category column is number 1.
WriteColumn ColumnOf(int type, int index, const QString& name) {
  // Brings the number into one form so that columns can be compared: plain fields get 0, cards,
  // ids and categories at least 1. A group-member column without a number stays at 0, so it does
  // not stand for member 1; loading ignores such a column as well.
  const bool numbered = type == ftrnCardNumber || type == ftrnCompetitorId ||
                        type == ftrnCategoryName || type == ftrnGroupMember;
  if (!numbered) index = 0;
  if (type != ftrnGroupMember && numbered) index = std::max(index, 1);
  return {type, index, type == ftrnOther ? name : QString()};
}

QString Cell(const clsManagerRunner& runner, const WriteColumn& column) {
  return basRunnerList::FieldValue(runner, column.type, column.index, column.name);
}

// Every field that the runners hold, in the standard order; a field all
// runners leave empty is left out.
QList<WriteColumn> UsedColumns(const QList<clsManagerRunner>& runners, const MainTables& tables) {
  QList<WriteColumn> used;
  int members = 0;
  int categories = 0;
  for (const clsManagerRunner& runner : runners) {
    members = std::max(members, runner.GroupMemberCount());
    categories = std::max(categories, runner.CategoryDataCount());
  }
  // Adds the column as soon as one runner has a value. Slots are judged one by one: with ids 1 and
  // 3 in use and 2 empty, columns 1 and 3 are added. An option field counts as used if a runner
  // has its name, even with an empty value.
  auto addIfUsed = [&](int type, int index = 0, const QString& name = QString()) {
    const WriteColumn column = ColumnOf(type, index, name);
    for (const clsManagerRunner& runner : runners) {
      if (type == ftrnOther ? runner.OptionValueTable().HasKey(name)
                            : !Cell(runner, column).isEmpty()) {
        used << column;
        return;
      }
    }
  };
  for (int type = ftrnStartNumber; type <= ftrnMassStart; ++type) {
    switch (type) {
      case ftrnCardNumber:
        for (int k = 1; k <= clsRunnerData::kCardNumberCount; ++k) addIfUsed(type, k);
        break;
      case ftrnCompetitorId:
        for (int k = 1; k <= kCompetitorIdCount; ++k) addIfUsed(type, k);
        break;
      case ftrnGroupMember:
        for (int k = 1; k <= members; ++k) addIfUsed(type, k);
        break;
      case ftrnCategoryName:
        for (int k = 1; k <= categories; ++k) addIfUsed(type, k);
        break;
      default:
        addIfUsed(type);
    }
  }
  for (const QString& name : tables.RunnerDataOptionFieldTable) addIfUsed(ftrnOther, 0, name);
  return used;
}

// Cards and ids show their number from 2 on, members and categories from 1 on: id 1 has the bare
// field name, id 2 ends in 2, and member 1 ends in 1.
QString StandardColumnName(const WriteColumn& column) {
  if (column.type == ftrnOther) return column.name;
  const QString name = clsFieldParser().RunnerListDataStandardFieldName(column.type);
  const bool alwaysNumbered = column.type == ftrnGroupMember || column.type == ftrnCategoryName;
  return alwaysNumbered || column.index > 1 ? name + QString::number(column.index) : name;
}

}  // namespace

QString FileName(RunnerList list) {
  return list == RunnerList::StartList ? kStartListFileName : kOpenListFileName;
}

void LoadRunnerList(const QStringList& fileLines, RunnerList list, MainTables& tables,
                    RunnerEntrySink& sink) {
  const QString fileName = FileName(list);
  const clsFieldParser parser;
  // The start list registers the option names; the open list shares them.
  auto table = basTableHeader::ReadTable(
      fileLines, basTableFile::kColumnLimit,
      [&](QString& text) { return static_cast<int>(parser.RunnerListDataFieldType(text)); },
      tables.RunnerDataOptionFieldTable,
      list == RunnerList::StartList ? basTableHeader::Repeat::Refuse : basTableHeader::Repeat::Keep,
      tables, fileName);
  if (!table) return;
  (list == RunnerList::StartList ? tables.StartListFieldString : tables.OpenListFieldString) =
      basTableFile::JoinLine(table->HeaderCells, QLatin1Char('\t'));
  // Comes after the header text is stored, which therefore keeps the names of refused columns, and
  // before the card check below, so a refused card column does not switch on the use of several
  // cards.
  RefuseColumnsBeyondLimit(table->Columns, tables, fileName);
  const QList<basTableHeader::Column>& columns = table->Columns;
  for (const basTableHeader::Column& column : columns)
    if (column.FieldType == ftrnCardNumber && column.Index >= 2) tables.UseMultiCardFlag = true;

  for (const auto& [lineNumber, cells] : table->Records) {
    const RunnerLineContext context{tables, fileName, lineNumber};
    auto runner = std::make_shared<clsRunnerData>();
    runner->SetMainDataObject(sink.RunnerOwner());
    for (int k = 0; k < columns.size(); ++k)
      ApplyRunnerField(*runner, columns[k], Cell(cells, k), context);
    if (runner->StartNumber() == 0) {
      context.Report("RES_CLIENT_WRONG_START_NUMBER", std::nullopt);
      continue;
    }
    if (list == RunnerList::OpenList) {
      runner->setOpenEntryFlag(true);
      runner->SetCompulsoryTime(QStringLiteral("DNS"), kNoRecordTime, 0, kNoRecordTime, 0);
    }
    // Takes the number of points known at this moment, so the intermediate points must already be
    // in the tables.
    runner->InitIntermediateTimes(tables.IntermediatePointTable.Count());
    const QString startNumber = runner->StartNumberToString(QStringLiteral("(000)"));
    // A sink that throws costs just this runner: the failure is reported with the start number and
    // the loop goes on with the next line.
    try {
      if (!sink.EnterRunner(runner))
        context.Report("RES_CLIENT_DUPLICATE_START_NUMBER", startNumber);
    } catch (const std::exception& failure) {
      context.Report("RES_CLIENT_RUNNER_NOT_ENTERED",
                     startNumber + QStringLiteral(": ") + QString::fromUtf8(failure.what()));
    }
  }
}

QStringList WriteRunnerList(const QList<std::shared_ptr<clsRunnerData>>& allRunners,
                            RunnerList list, const MainTables& tables, const QString& header) {
  // The texts are those of the runner lists written from editable runners.
  QList<clsManagerRunner> runners;
  for (const auto& runner : allRunners) {
    if (runner->OpenEntryFlag() != (list == RunnerList::OpenList)) continue;
    runners.append(clsManagerRunner());
    runners.last().setRunnerData(*runner);
  }

  const clsFieldParser parser;
  QString headerText = header;
  // The header is sought in three places: the caller's text, the one kept from loading and, if
  // both are empty, six standard columns.
  if (headerText.isEmpty())
    headerText =
        list == RunnerList::StartList ? tables.StartListFieldString : tables.OpenListFieldString;
  QStringList headerCells;
  QList<WriteColumn> columns;
  if (headerText.isEmpty()) {
    for (int type : {ftrnStartNumber, ftrnClassName, ftrnRunnerName1, ftrnClubName1, ftrnStartTime,
                     ftrnCardNumber}) {
      columns << ColumnOf(type, 1, QString());
      headerCells << StandardColumnName(columns.last());
    }
  } else {
    for (const QString& cell : basTableFile::SplitLine(headerText)) {
      QString fieldText = cell;
      const int type = parser.RunnerListDataFieldType(fieldText);
      // The parser was given a copy, so the cell itself still serves as the name of an option
      // field and, unchanged, as the heading.
      columns << ColumnOf(type, WholeNumber(fieldText).value_or(0), cell);
      headerCells << cell;
    }
  }
  // The comparison is that of WriteColumn, so the header's columns keep their order and a field in
  // use is appended when the header lacks it.
  for (const WriteColumn& column : UsedColumns(runners, tables)) {
    if (columns.contains(column)) continue;
    columns << column;
    headerCells << StandardColumnName(column);
  }

  QList<QStringList> rows{headerCells};
  bool tabSeparated = false;
  // One cell that needs tabs, in the header or in a row, switches the whole list to them, so the
  // separator is settled before a line is joined.
  for (const QString& cell : headerCells) tabSeparated |= basTableFile::NeedsTabSeparation(cell);
  for (const clsManagerRunner& runner : runners) {
    QStringList row;
    for (const WriteColumn& column : columns) {
      row << Cell(runner, column);
      tabSeparated |= basTableFile::NeedsTabSeparation(row.last());
    }
    rows << row;
  }
  const QChar separator = tabSeparated ? QLatin1Char('\t') : QLatin1Char(',');
  QStringList lines;
  for (const QStringList& row : rows) lines << basTableFile::JoinLine(row, separator);
  return lines;
}

}  // namespace OrvikClient2::basRunnerListTable
