/*
 * Builds the team classes and the teams from the lines of their two tables. Both loaders work
 * alike: the header becomes typed columns, columns whose slot number does not fit are switched
 * off, and each record fills a fresh object that joins its table only after its checks pass.
 * Classes must be loaded before teams, because a team finds its class by object id in the same
 * TeamTables. Problems are collected there too, and a refused row does not stop the rows after it.
 */
#include "client/score/basTeamTable.h"

#include "client/base/OrvikFieldTypes.h"
#include "client/base/basObjectId.h"
#include "client/base/clsFieldParser.h"
#include "client/data/MainTables.h"
#include "client/data/basTableHeader.h"
#include "client/score/clsTeamRestriction.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Format.h"

namespace OrvikClient2::basTeamTable {

namespace {

using basTableFile::Cell;
using basTableHeader::Column;

bool SlotFits(int number) {
  return number >= 1 && number <= kMaxSlotNumber;
}

// The header of one file; nullopt (with the problem noted) when it is
// refused: wider than a table can be, or an option column named twice.
std::optional<basTableHeader::Table> ReadHeader(const QStringList& lines,
                                                const std::function<int(QString&)>& fieldType,
                                                TeamTables::NameTable& optionFields,
                                                const QString& fileName, TeamTables& tables) {
  // The header reader notes its problems in a MainTables, so a temporary one catches them and they
  // are then appended to the team tables' own list.
  MainTables header;
  auto table = basTableHeader::ReadTable(lines, basTableFile::kColumnLimit, fieldType,
                                         optionFields, basTableHeader::Repeat::Refuse, header,
                                         fileName);
  tables.Errors << header.Errors;
  return table;
}

// Holds the ranking and restriction cells until the whole row is read, since the columns may come
// in any order and CreateResultCalc needs them together.
struct ClassRow {
  QString rankingType;
  QString rankingParam;
  QList<QString> restrictionTypes;
  QList<QString> restrictionParams;
};

// Yes for a number other than 0, the word true in any case, or any other
// text that is not empty.
bool YesNo(const QString& value) {
  // The number test goes first, so that "0" means no instead of falling through to the rule for
  // any text that is not empty.
  if (basTableFile::IsNumber(value)) return basTableFile::NumberValue(value) != 0.0;
  if (Common::basCommonFunction::IsBooleanText(value))
    return Common::basCommonFunction::TextToBoolean(value);
  return !value.isEmpty();
}

}  // namespace

void LoadTeamClassTable(const QStringList& lines, const clsTeamSystem* teamSystem,
                        TeamTables& tables) {
  const clsFieldParser parser;
  auto table = ReadHeader(
      lines, [&](QString& text) { return static_cast<int>(parser.TeamClassDataFieldType(text)); },
      tables.TeamClassOptionFieldTable, kTeamClassFileName, tables);
  if (!table) return;
  int slotCount = 0;
  for (Column& column : table->Columns) {
    const bool restriction = column.FieldType == fttcRestrictionType ||
                             column.FieldType == fttcRestrictionParam;
    if (!restriction) continue;
    // A restriction column without a number counts as the first slot.
    if (column.Index == 0) column.Index = 1;
    if (!SlotFits(column.Index)) {
      // Without a type the column falls into the default branch of the row loop. This keeps Index
      // - 1 inside the restriction lists, which are sized by slotCount.
      column.FieldType = fttcNone;
      continue;
    }
    // The highest number decides the size, not the count of columns: columns 1 and 3 give three
    // slots, and slot 2 stays empty and is skipped later.
    slotCount = std::max(slotCount, column.Index);
  }
  for (const auto& [lineNumber, cells] : table->Records) {
    auto teamClass = std::make_shared<clsTeamClassData>();
    ClassRow row;
    row.restrictionTypes.resize(slotCount);
    row.restrictionParams.resize(slotCount);
    for (int k = 0; k < table->Columns.size(); ++k) {
      const Column& column = table->Columns[k];
      const QString value = Cell(cells, k);
      switch (column.FieldType) {
        case fttcOther:
          teamClass->OptionValueTable.Add(value, column.Name);
          break;
        case fttcClassName:
          teamClass->setTeamClassName(value);
          break;
        case fttcRankingType:
          row.rankingType = value;
          break;
        case fttcRankingParam:
          row.rankingParam = value;
          break;
        case fttcRestrictionType:
          row.restrictionTypes[column.Index - 1] = value;
          break;
        case fttcRestrictionParam:
          row.restrictionParams[column.Index - 1] = value;
          break;
        default:
          break;
      }
    }
    // A row without a class name is passed over without an error.
    if (teamClass->TeamClassName().isEmpty()) continue;
    // The first row of a class wins; a later one with the same object id is reported and dropped.
    if (tables.TeamClassDataTable.HasKey(teamClass->ObjectId())) {
      tables.AddError(QStringLiteral("RES_CLIENT_DUPLICATE_CLASS"), teamClass->TeamClassName(),
                      kTeamClassFileName, lineNumber);
      continue;
    }
    // Taken from the table just before the class is added, so indexes run from 1 without gaps: if
    // the second of three rows is refused, the third gets index 2.
    teamClass->setTeamClassIndex(tables.TeamClassDataTable.Count() + 1);
    QList<std::shared_ptr<clsTeamRestriction>> restrictions;
    for (int slot = 0; slot < slotCount; ++slot) {
      // A parameter whose type cell is empty is ignored, and so is a restriction that DataSet
      // leaves at otrstNone.
      if (row.restrictionTypes[slot].isEmpty()) continue;
      auto restriction = std::make_shared<clsTeamRestriction>();
      restriction->DataSet(row.restrictionTypes[slot], row.restrictionParams[slot]);
      if (restriction->RestrictionType() != otrstNone) restrictions << restriction;
    }
    teamClass->CreateResultCalc(teamSystem, row.rankingType, row.rankingParam,
                                std::move(restrictions));
    tables.TeamClassDataTable.Add(teamClass, teamClass->ObjectId());
  }
}

namespace {

// Applies the cells of one record to one team. It holds references to the caller's objects, so it
// must not outlive the loop pass that made it.
struct TeamRow {
  const clsMainData::RunnerTable& runners;
  TeamTables& tables;
  int lineNumber;
  clsTeamData& team;
  bool hasNumber = false;

  void Error(const char* key, const std::optional<QString>& value = std::nullopt) const {
    tables.AddError(QString::fromLatin1(key), value, kTeamFileName, lineNumber);
  }

  void Apply(const Column& column, const QString& value) {
    switch (column.FieldType) {
      case fttOther:
        team.OptionValueTable().Add(value, column.Name);
        break;
      case fttClassName: {
        if (value.isEmpty()) break;
        // An unknown class is reported with its text and leaves the team's class as it was;
        // LoadTeamTable checks afterwards that there is one.
        const auto* teamClass = tables.TeamClassDataTable.Find(
            basObjectId::MakeObjectId(basObjectId::kTeamClassPrefix, value));
        if (teamClass)
          team.setTeamClassData(*teamClass);
        else
          Error("RES_CLIENT_WRONG_CLASS", value);
        break;
      }
      case fttTeamNumber:
        // An empty or unreadable number is team 0.
        team.setTeamNumber(basTableFile::WholeNumber(value).value_or(0));
        // Records that the file has a number column at all, whatever the cell holds, so an empty
        // cell still passes the check in LoadTeamTable as team 0.
        hasNumber = true;
        break;
      case fttTeamName1:
        team.setTeamName1(value);
        break;
      case fttClubName1:
        team.setClubName1(value);
        break;
      case fttCountryName1:
        team.setCountryName1(value);
        break;
      case fttTeamName2:
        team.setTeamName2(value);
        break;
      case fttClubName2:
        team.setClubName2(value);
        break;
      case fttCountryName2:
        team.setCountryName2(value);
        break;
      case fttMember:
        ApplyMember(column.Index, value);
        break;
      case fttNotCompete:
        team.setNotCompeteFlag(YesNo(value));
        break;
      case fttMemo:
        team.setMemo(value);
        break;
      case fttCategoryName:
        ApplyCategory(column.Index, value);
        break;
      default:
        break;
    }
  }

  // An empty cell leaves the slot alone. A number that cannot be read or that belongs to no runner
  // is reported, but the team itself is still loaded without that member.
  void ApplyMember(int slot, const QString& value) {
    if (value.isEmpty()) return;
    const auto number = basTableFile::WholeNumber(value);
    const auto* runner = number ? runners.Find(basObjectId::RunnerObjectId(*number)) : nullptr;
    if (!runner) {
      Error("RES_CLIENT_IRREGULAR_START_NUMBER", value);
      return;
    }
    team.setMember(slot, *runner);
  }

  // Categories have no table file here: the first cell that names one creates it, and later cells
  // with the same object id share that object. It joins the table at once, before the row's own
  // checks.
  void ApplyCategory(int slot, const QString& value) {
    if (value.isEmpty()) return;
    const QString objectId = basObjectId::MakeObjectId(basObjectId::kTeamCategoryPrefix, value);
    const auto* found = tables.TeamCategoryDataTable.Find(objectId);
    std::shared_ptr<clsTeamCategoryData> category = found ? *found : nullptr;
    if (!category) {
      category = std::make_shared<clsTeamCategoryData>();
      category->setTeamCategoryName(value);
      tables.TeamCategoryDataTable.Add(category, objectId);
    }
    team.setTeamCategoryData(slot, category);
  }
};

}  // namespace

void LoadTeamTable(const QStringList& lines, const clsMainData::RunnerTable& runners,
                   clsTeamSystem* teamSystem, TeamTables& tables) {
  const clsFieldParser parser;
  auto table = ReadHeader(
      lines, [&](QString& text) { return static_cast<int>(parser.TeamDataFieldType(text)); },
      tables.TeamOptionFieldTable, kTeamFileName, tables);
  if (!table) return;
  for (Column& column : table->Columns) {
    // A member column needs its number; a category column without one is the first.
    if (column.FieldType == fttCategoryName && column.Index == 0) column.Index = 1;
    const bool numbered = column.FieldType == fttMember || column.FieldType == fttCategoryName;
    // Switched off here, so that Apply never passes setMember or setTeamCategoryData a slot
    // outside 1 to kMaxSlotNumber.
    if (numbered && !SlotFits(column.Index)) column.FieldType = fttNone;
  }
  for (const auto& [lineNumber, cells] : table->Records) {
    auto team = std::make_shared<clsTeamData>();
    TeamRow row{runners, tables, lineNumber, *team};
    // Cells are applied from left to right, so if a column type occurs twice the later cell acts
    // last.
    for (int k = 0; k < table->Columns.size(); ++k) row.Apply(table->Columns[k], Cell(cells, k));
    if (!row.hasNumber) {
      row.Error("RES_CLIENT_WRONG_TEAM_NUMBER");
      continue;
    }
    team->SetTeamSystemObject(teamSystem);
    if (!team->TeamClassData()) {
      row.Error("RES_CLIENT_NONE_CLASS");
      continue;
    }
    // Tested only after all cells are applied, when the team number is known. The first team keeps
    // the number, and the error shows it padded, such as 007 for 7.
    if (tables.TeamDataTable.HasKey(team->ObjectId())) {
      row.Error("RES_CLIENT_DUPLICATE_TEAM_NUMBER",
                Platform::Format::Value(team->TeamNumber(), QStringLiteral("000")));
      continue;
    }
    tables.TeamDataTable.Add(team, team->ObjectId());
    // Only accepted teams reach this index from a runner to its teams. It holds plain pointers,
    // which stay valid because TeamDataTable shares ownership of each team.
    for (int slot = 1; slot <= team->MemberCount(); ++slot) {
      const clsRunnerData* runner = team->Member(slot);
      if (!runner) continue;
      auto* related = tables.RelatedTeamTable.Find(runner->ObjectId());
      if (related)
        related->append(team.get());
      else
        tables.RelatedTeamTable.Add({team.get()}, runner->ObjectId());
    }
  }
}

}  // namespace OrvikClient2::basTeamTable
