/*
 * Builds runner lists as text tables from editable runners and gives the text of a single field.
 * Rows does the work for both table forms: it settles the columns from a header text, adds columns
 * for fields the runners hold and the header lacks, then asks FieldValue for the cells of the
 * runners whose entry kind is wanted. The two public table functions differ in where the header
 * comes from and how the rows are joined. The start-list export first sorts the event's
 * competitors and puts them into editable runners. The last two functions handle single
 * comma-separated texts with the same splitting and quoting routines.
 */
#include "client/data/basRunnerList.h"

#include <algorithm>

#include "client/base/OrvikFieldTypes.h"
#include "client/base/clsFieldParser.h"
#include "client/data/basTableFile.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsManagerRunner.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionResources.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2::basRunnerList {

namespace {

constexpr QChar kTab = QLatin1Char('\t');
constexpr QChar kComma = QLatin1Char(',');
constexpr int kColumnLimit = 100;

// A column of the table: its field and, for option fields, the field's
// name, for numbered fields (cards, ids, members, categories) the number.
struct Column {
  int Type = ftrnNone;
  int Index = 0;
  QString Name;
};

bool IsNumbered(int type) {
  return type == ftrnCardNumber || type == ftrnCompetitorId || type == ftrnGroupMember ||
         type == ftrnCategoryName;
}

// Members and categories carry their number after a colon from 1 on. Cards and ids carry it
// directly and from 2 on, so card 1 keeps the bare field name and card 3 gets a 3 appended.
QString StandardName(int type, int index = 1) {
  const QString name = clsFieldParser().RunnerListDataStandardFieldName(type);
  if (type == ftrnGroupMember || type == ftrnCategoryName)
    return name + QLatin1Char(':') + QString::number(index);
  if (type == ftrnCardNumber || type == ftrnCompetitorId)
    return index <= 1 ? name : name + QString::number(index);
  return name;
}

// The parser works on a copy, whose text is afterwards read for the number. A missing number, 0 or
// a negative one becomes 1, so a bare card column is card 1. An option column is known by its
// trimmed header text.
Column ColumnOfHeaderField(const QString& field) {
  QString expression = field;
  const int type = clsFieldParser().RunnerListDataFieldType(expression);
  Column column{type, 0, QString()};
  if (type == ftrnOther) column.Name = field.trimmed();
  if (IsNumbered(type))
    column.Index = std::max(basTableFile::WholeNumber(expression).value_or(0), 1);
  return column;
}

// Indexes up to 1 give the first card and indexes above 5 an empty cell, since a header may name a
// card slot that a runner does not have.
QString CardText(const clsManagerRunner& runner, int index) {
  const QString format = QStringLiteral("0");
  switch (index) {
    case 2:
      return runner.CardNumber2ToString(format);
    case 3:
      return runner.CardNumber3ToString(format);
    case 4:
      return runner.CardNumber4ToString(format);
    case 5:
      return runner.CardNumber5ToString(format);
    default:
      return index <= 1 ? runner.CardNumberToString(format) : QString();
  }
}

QString CompetitorIdText(const clsManagerRunner& runner, int index) {
  if (index <= 1) return runner.CompetitorId();
  if (index == 2) return runner.CompetitorId2();
  return index == 3 ? runner.CompetitorId3() : QString();
}

// No is left empty rather than written as 0; the loader of the runner lists reads both as no.
QString Flag(bool value) {
  return value ? QStringLiteral("1") : QString();
}

}  // namespace

// A type without a case here gives an empty text, so such a header column stays in the table with
// empty cells. The number matters for cards, ids, members and categories, the option name for
// option fields.
QString FieldValue(const clsManagerRunner& runner, int fieldType, int index,
                   const QString& optionFieldName) {
  using Common::basCommonFunction::GetResourceText;
  switch (fieldType) {
    case ftrnOther:
      return runner.OptionValue(optionFieldName);
    case ftrnStartNumber:
      return runner.StartNumberToString(QStringLiteral("0"));
    case ftrnClassName:
      return runner.ClassName();
    case ftrnCourseName:
      return runner.SpecifiedCourseName();
    case ftrnRunnerName1:
      return runner.RunnerName1();
    case ftrnClubName1:
      return runner.ClubName1();
    case ftrnCountryName1:
      return runner.CountryName1();
    case ftrnRunnerName2:
      return runner.RunnerName2();
    case ftrnClubName2:
      return runner.ClubName2();
    case ftrnCountryName2:
      return runner.CountryName2();
    case ftrnAge:
      return runner.AgeToString(QStringLiteral("0"));
    case ftrnSex:
      return runner.SexToString(GetResourceText(QStringLiteral("RES_META_SEX_MALE")),
                                GetResourceText(QStringLiteral("RES_META_SEX_FEMALE")), QString());
    case ftrnStartTime:
      return runner.StartListStartTimeToString(QStringLiteral("h\\:nn\\:ss"));
    case ftrnCardNumber:
      return CardText(runner, index);
    case ftrnCardMemo:
      return runner.CardMemo();
    case ftrnPhoneNumber:
      return runner.PhoneNumber();
    case ftrnMemo:
      return runner.Memo();
    case ftrnCompetitorId:
      return CompetitorIdText(runner, index);
    case ftrnMultiDayEntryId:
      return runner.MultiDayEntryId();
    case ftrnGroupMember:
      return runner.GroupMemberName(index);
    case ftrnCategoryName:
      return runner.CategoryName(index);
    case ftrnNotCompete:
      return Flag(runner.NotCompeteFlag());
    case ftrnMassStart:
      return Flag(runner.MassStartFlag());
    default:
      return QString();
  }
}

namespace {

// What the runners hold beyond the fields every list has: the plain fields
// by type, and how many cards, ids, members and categories at most.
struct Needs {
  // Indexed by field type, so it relies on ftrnMassStart being the largest type used as an index.
  // Numbered fields are not marked here; the counts below stand for them.
  bool Type[ftrnMassStart + 1] = {};
  // Starts at 1, so a list has a card column even if no runner has a card. The other counts start
  // at 0 and lead to columns once a runner uses them.
  int CardCount = 1;
  int CompetitorIdCount = 0;
  int MemberCount = 0;
  int CategoryCount = 0;
};

// Goes over the whole collection, whichever runners will be written. The five fields marked first
// are wanted in a list even if no runner fills them.
Needs NeedsOf(const RunnerCollection& runners) {
  Needs needs;
  for (int type : {ftrnStartNumber, ftrnClassName, ftrnRunnerName1, ftrnClubName1, ftrnStartTime})
    needs.Type[type] = true;
  for (const auto& runner : runners) {
    const clsManagerRunner& r = *runner;
    needs.Type[ftrnCourseName] |= !r.SpecifiedCourseName().isEmpty();
    needs.Type[ftrnCountryName1] |= !r.CountryName1().isEmpty();
    needs.Type[ftrnRunnerName2] |= !r.RunnerName2().isEmpty();
    needs.Type[ftrnClubName2] |= !r.ClubName2().isEmpty();
    needs.Type[ftrnCountryName2] |= !r.CountryName2().isEmpty();
    needs.Type[ftrnAge] |= r.Age() > 0;
    needs.Type[ftrnSex] |= r.Sex() != OrvikRunnerSex::None;
    needs.Type[ftrnCardMemo] |= !r.CardMemo().isEmpty();
    needs.Type[ftrnPhoneNumber] |= !r.PhoneNumber().isEmpty();
    needs.Type[ftrnMemo] |= !r.Memo().isEmpty();
    needs.Type[ftrnMultiDayEntryId] |= !r.MultiDayEntryId().isEmpty();
    needs.Type[ftrnNotCompete] |= r.NotCompeteFlag();
    needs.Type[ftrnMassStart] |= r.MassStartFlag();
    const int cards[] = {r.CardNumber2(), r.CardNumber3(), r.CardNumber4(), r.CardNumber5()};
    // Keeps the highest slot in use, not the number of slots: a runner with cards 1 and 4 gives 4,
    // and Rows then sees to columns for cards 1 to 4, even if 2 and 3 stay empty.
    for (int k = 2; k <= 5; ++k)
      if (cards[k - 2] != 0) needs.CardCount = std::max(needs.CardCount, k);
    const QString ids[] = {r.CompetitorId(), r.CompetitorId2(), r.CompetitorId3()};
    for (int k = 1; k <= 3; ++k)
      if (!ids[k - 1].isEmpty()) needs.CompetitorIdCount = std::max(needs.CompetitorIdCount, k);
    needs.MemberCount = std::max(needs.MemberCount, static_cast<int>(r.GroupMemberCount()));
    needs.CategoryCount = std::max(needs.CategoryCount, static_cast<int>(r.CategoryDataCount()));
  }
  return needs;
}

bool HasColumn(const QList<Column>& columns, int type, int index) {
  return std::any_of(columns.cbegin(), columns.cend(), [&](const Column& column) {
    return column.Type == type && column.Index == index;
  });
}

bool HasOptionColumn(const QList<Column>& columns, const QString& name) {
  return std::any_of(columns.cbegin(), columns.cend(), [&](const Column& column) {
    return column.Type == ftrnOther && column.Name == name;
  });
}

// The table as rows of cells, the header row first.
QList<QStringList> Rows(const RunnerCollection& runners, const QStringList& optionFieldNames,
                        bool includeRegular, bool includeOpen, const QString& headerText) {
  QStringList header;
  if (headerText.isEmpty()) {
    for (int type : {ftrnStartNumber, ftrnClassName, ftrnRunnerName1, ftrnClubName1, ftrnStartTime,
                     ftrnCardNumber})
      header << StandardName(type);
  } else {
    header = basTableFile::SplitLineAt(headerText, kTab);
  }
  QList<Column> columns;
  // Answers for plain fields. Numbered and option fields may have several columns and are looked
  // up by number or name instead. The range test below keeps types outside the array from being
  // marked.
  bool present[ftrnMassStart + 1] = {};
  for (const QString& field : header) {
    columns << ColumnOfHeaderField(field);
    if (columns.last().Type >= 0 && columns.last().Type <= ftrnMassStart)
      present[columns.last().Type] = true;
  }

  const Needs needs = NeedsOf(runners);
  // Adds to columns and header together: both lists must stay in step, as a cell finds its heading
  // by position.
  const auto add = [&](int type, int index, const QString& name) {
    columns << Column{type, index, type == ftrnOther ? name : QString()};
    header << name;
  };
  // Missing plain fields follow in the order of their type numbers. A header that names just the
  // class, for example, still gets start number, name, club and start time, and after them the
  // card column.
  for (int type = ftrnOther; type <= ftrnMassStart; ++type)
    if (needs.Type[type] && !present[type] && !IsNumbered(type)) add(type, 0, StandardName(type));
  const std::pair<int, int> numbered[] = {{ftrnCardNumber, needs.CardCount},
                                          {ftrnCompetitorId, needs.CompetitorIdCount},
                                          {ftrnGroupMember, needs.MemberCount},
                                          {ftrnCategoryName, needs.CategoryCount}};
  for (const auto& [type, count] : numbered)
    for (int index = 1; index <= count; ++index)
      if (!HasColumn(columns, type, index)) add(type, index, StandardName(type, index));
  for (const QString& name : optionFieldNames)
    if (!HasOptionColumn(columns, name)) add(ftrnOther, 0, name);
  // Tested after the last column is added and before a row of values is built: 100 columns pass,
  // 101 raise the error and no text is produced.
  if (columns.size() > kColumnLimit)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("A runner list holds more than 100 columns."));

  QList<QStringList> rows{header};
  for (const auto& runner : runners) {
    // An open entry goes by includeOpen, a regular one by includeRegular; with both false just the
    // header row is left.
    if (!(runner->OpenEntryFlag() ? includeOpen : includeRegular)) continue;
    QStringList row;
    row.reserve(columns.size());
    for (const Column& column : columns)
      row << FieldValue(*runner, column.Type, column.Index, column.Name);
    rows << row;
  }
  return rows;
}

QString JoinRows(const QList<QStringList>& rows, const QString& lineSeparator,
                 QChar fieldSeparator) {
  QStringList lines;
  lines.reserve(rows.size());
  for (const QStringList& row : rows) lines << basTableFile::JoinLine(row, fieldSeparator);
  return lines.join(lineSeparator);
}

}  // namespace

QString CreateRunnerListText(const RunnerCollection& runners, const QStringList& optionFieldNames,
                             bool includeRegular, bool includeOpen, const QString& headerText,
                             const QString& lineSeparator, QChar fieldSeparator) {
  return JoinRows(Rows(runners, optionFieldNames, includeRegular, includeOpen, headerText),
                  lineSeparator, fieldSeparator);
}

// Needs the event's runner table to exist, while the table of option fields may be missing and
// then adds no columns.
QString StartListText(const clsMainData& main, QChar fieldSeparator) {
  QList<clsRunnerData*> runners;
  for (const auto& runner : *main.RunnerDataTable()) runners << runner.get();
  // Competitors of equal start numbers come out in the reverse of their table order.
  std::reverse(runners.begin(), runners.end());
  // The sort must be stable to keep the reversed order among equals: runners A 5, B 3, C 5 are
  // reversed to C, B, A and come out as B, C, A.
  std::stable_sort(runners.begin(), runners.end(),
                   [](const clsRunnerData* a, const clsRunnerData* b) {
                     return a->StartNumber() < b->StartNumber();
                   });
  RunnerCollection collection;
  for (const clsRunnerData* runner : runners) {
    auto record = std::make_shared<clsManagerRunner>();
    record->setRunnerData(*runner);
    collection << record;
  }
  QStringList optionFields;
  if (const auto table = main.RunnerDataOptionFieldTable())
    for (const QString& name : *table) optionFields << name;
  return CreateRunnerListText(collection, optionFields, true, true, main.StartListFieldString(),
                              QStringLiteral("\r\n"), fieldSeparator);
}

// An explicit header wins over the stored one; if both are empty, Rows falls back to its six
// standard columns.
QString CreateRunnerListTable(const RunnerCollection& runners, const QStringList& optionFieldNames,
                              bool includeRegular, bool includeOpen, const QString& headerText,
                              const QString& storedFieldString) {
  return basTableFile::JoinTable(Rows(runners, optionFieldNames, includeRegular, includeOpen,
                                      headerText.isEmpty() ? storedFieldString : headerText),
                                 Common::DelimiterTokens::kLineDelimiter);
}

// Splitting undoes the quoting needed for commas and joining applies the one for tabs: 5,"a,b",c
// has three cells and comes out as 5, a,b and c with tabs between them and no quotes.
QString CsvLineToTabLine(const QString& line) {
  if (line.isEmpty()) return line;
  return basTableFile::JoinLine(basTableFile::SplitLineAt(line, kComma), kTab);
}

// Joins a row of one cell, so the quoting rule is that of whole lists: a,b comes out in double
// quotes.
QString QuoteCsvField(const QString& text) {
  return basTableFile::JoinLine({text}, kComma);
}

}  // namespace OrvikClient2::basRunnerList
