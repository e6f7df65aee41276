/*
 * Turns the lines of the relay team table into teams and ties the runners of their legs together.
 * The columns are checked once, then a record is built up cell by cell and its team entered if it
 * has a readable number, a known class and an unused id. Entering comes before linking, so a
 * refused team leaves the links of its runners untouched. Linking gives the runners their team,
 * leg, neighbours and start time, so runners and relay classes must be loaded beforehand. One set
 * of runners already linked is shared by the whole load.
 */
#include "client/data/basRelayTeamTable.h"

#include <QSet>
#include <vector>

#include "client/base/basObjectId.h"
#include "client/base/clsFieldParser.h"
#include "client/data/MainTables.h"
#include "client/data/WarningDataLink.h"
#include "client/data/basTableHeader.h"
#include "client/entities/RelayDataLink.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Format.h"

namespace OrvikClient2::basRelayTeamTable {

namespace {

using basTableFile::Cell;
using basTableHeader::Column;

// The warning kind of a start time that does not fit the relay.
constexpr int32_t kIrregularStartTime = 2;

struct TeamLineContext {
  const TeamLoadContext& load;
  RelayTables& tables;
  int lineNumber;

  void Error(const char* key, const std::optional<QString>& value = std::nullopt) const {
    tables.AddError(QString::fromLatin1(key), value, kRelayTeamFileName, lineNumber);
  }
};

// A team under construction. hasIdentity turns true once a team number has been read;
// numberReported remembers that a bad number was already reported, so the line gets no second
// message about it.
struct TeamLine {
  std::shared_ptr<clsRelayTeamData> team = std::make_shared<clsRelayTeamData>();
  bool hasIdentity = false;
  bool numberReported = false;
};

// Yes for a number other than 0, the word true in any case, or any other
// text that is not empty.
bool YesNo(const QString& value) {
  // Numbers are tested first, so 0 is no and 2 is yes. A text that is neither a number nor a
  // boolean word falls through to the last line, where being non-empty is enough.
  if (basTableFile::IsNumber(value)) return basTableFile::NumberValue(value) != 0.0;
  if (Common::basCommonFunction::IsBooleanText(value))
    return Common::basCommonFunction::TextToBoolean(value);
  return !value.isEmpty();
}

// Puts the runner with the start number in the cell on the given leg. An empty cell leaves the leg
// open without a message here; LinkMembers reports open legs later, when the class and so the
// number of legs is known. An unknown number is reported and leaves the leg open too.
void ApplyMember(TeamLine& line, int leg, const QString& value, const TeamLineContext& context) {
  if (value.isEmpty()) return;
  const auto number = basTableFile::WholeNumber(value);
  const auto* runner =
      number ? context.load.runners.Find(basObjectId::RunnerObjectId(*number)) : nullptr;
  if (!runner) {
    context.Error("RES_CLIENT_IRREGULAR_START_NUMBER", value);
    return;
  }
  line.team->setMember(leg, *runner);
  if (!line.team->ClubName1().isEmpty())
    context.tables.ClubMembers.Add(line.team->ClubName1(), **runner);
}

void ApplyTeamField(TeamLine& line, const Column& column, const QString& value,
                    const TeamLineContext& context) {
  clsRelayTeamData& team = *line.team;
  switch (column.FieldType) {
    case ftrtClassName: {
      if (value.isEmpty()) break;
      const auto* relayClass = context.tables.RelayClassDataTable.Find(
          basObjectId::MakeObjectId(basObjectId::kRelayClassPrefix, value));
      if (relayClass)
        team.setRelayClassData(*relayClass);
      else
        context.Error("RES_CLIENT_WRONG_CLASS", value);
      break;
    }
    case ftrtTeamNumber: {
      // An empty cell stands for team number 0 and still gives the team its identity. A text that
      // is no whole number does not, and LoadRelayTeamTable then leaves the team out.
      const auto number =
          value.isEmpty() ? std::optional<int32_t>(0) : basTableFile::WholeNumber(value);
      if (!number) {
        context.Error("RES_CLIENT_WRONG_TEAM_NUMBER", value);
        line.numberReported = true;
        break;
      }
      team.setTeamNumber(*number);
      line.hasIdentity = true;
      break;
    }
    case ftrtTeamName1:
      team.setTeamName1(value);
      break;
    case ftrtClubName1:
      team.setClubName1(value);
      break;
    case ftrtCountryName1:
      team.setCountryName1(value);
      break;
    case ftrtTeamName2:
      team.setTeamName2(value);
      break;
    case ftrtClubName2:
      team.setClubName2(value);
      break;
    case ftrtCountryName2:
      team.setCountryName2(value);
      break;
    case ftrtMember:
      ApplyMember(line, column.Index, value, context);
      break;
    case ftrtNotCompete:
      if (column.FieldText.isEmpty())
        team.setSimpleNotCompeteFlag(YesNo(value));
      else
        team.setNotCompeteElement(column.FieldText, YesNo(value));
      break;
    case ftrtMemo:
      if (column.FieldText.isEmpty())
        team.setSimpleMemo(value);
      else
        team.setMemoElement(column.FieldText, YesNo(value));
      break;
    case ftrtOther:
      team.OptionValueTable().Add(value, column.Name);
      break;
    default:
      break;
  }
}

// The attribute columns name the attributes; member columns must name a leg
// a team can have. False when an attribute is named twice: then nothing of
// the file is read.
bool ReadAttributesAndLegs(QList<Column>& columns, RelayTables& tables) {
  for (Column& column : columns) {
    const bool attribute = (column.FieldType == ftrtNotCompete || column.FieldType == ftrtMemo) &&
                           !column.FieldText.isEmpty();
    if (attribute) {
      RelayTables::NameTable& names =
          column.FieldType == ftrtNotCompete ? tables.NotCompeteFieldTable : tables.MemoFieldTable;
      // A repeat is looked for within one kind, so a not-compete and a memo attribute may share a
      // name. Both tables are emptied on a repeat, so no half-read set of names stays behind for a
      // file that is not loaded.
      if (names.HasKey(column.FieldText)) {
        tables.NotCompeteFieldTable.Clear();
        tables.MemoFieldTable.Clear();
        tables.AddError(QStringLiteral("RES_CLIENT_DUPLICATE_FIELD"), std::nullopt,
                        kRelayTeamFileName, -1);
        return false;
      }
      names.Add(column.FieldText, column.FieldText);
    }
    // A column without a leg number, or beyond the legs a class can have,
    // would write outside the team's legs.
    const bool legFits = column.Index >= 1 && column.Index <= clsRelayClassData::kMaxMemberCount;
    // The column stays in the list with its type cleared, so columns and cells still match by
    // position, and ApplyTeamField passes over its cells.
    if (column.FieldType == ftrtMember && !legFits) {
      tables.AddError(QStringLiteral("RES_CLIENT_WRONG_MEMBER_COLUMN"), column.Name,
                      kRelayTeamFileName, -1);
      column.FieldType = ftrtNone;
    }
  }
  return true;
}

void AddStartTimeWarning(const clsRunnerData& runner, const TeamLoadContext& load) {
  if (!load.warnings) return;
  WarningItemValues warning;
  warning.ConfirmedFlag = false;
  warning.Expression = Common::basCommonFunction::GetResourceText(
                           QStringLiteral("RES_CLIENT_WARNING_DIFFERENT_START_TIME")) +
                       QLatin1Char(' ') + runner.StartNumberToString(QStringLiteral("(000)")) +
                       QLatin1Char(' ') + runner.RunnerName();
  warning.TargetObjectId = runner.ObjectId();
  warning.SourceDate = 0.0;
  warning.SourceId = basObjectId::RelayStartTimeWarningSourceId(runner.ObjectId());
  warning.WarningType = kIrregularStartTime;
  load.warnings->AddWarningItem(warning);
}

// The runners of the team's legs, 1 to the class's leg count. A runner that
// already runs a leg of this load is refused: it keeps one team, one leg and
// one pair of neighbours, so no chain of legs can lead back to itself.
std::vector<std::shared_ptr<clsRunnerData>> LegRunners(clsRelayTeamData& team, int legs,
                                                       QSet<const clsRunnerData*>& linked,
                                                       const TeamLineContext& context) {
  // Leg numbers serve as indexes: for 3 legs there are 5 slots, 0 to 4, of which 1 to 3 can be
  // filled and the outer two stay null.
  std::vector<std::shared_ptr<clsRunnerData>> runners(static_cast<size_t>(legs) + 2);
  for (int leg = 1; leg <= legs; ++leg) {
    const clsRunnerData* member = team.Member(leg);
    if (!member) continue;
    // This holds within a team as well: with the same runner on legs 1 and 3, leg 1 keeps the
    // runner, leg 3 is reported and emptied, and LinkMembers then also reports leg 3 as having no
    // member.
    if (linked.contains(member)) {
      context.Error("RES_CLIENT_DUPLICATE_MEMBER", member->StartNumberToString());
      team.setMember(leg, nullptr);
      continue;
    }
    const auto* runner = context.load.runners.Find(member->ObjectId());
    if (!runner) continue;
    linked.insert(member);
    runners[leg] = *runner;
  }
  return runners;
}

// Needs a team whose class is set, since the class gives the number of legs. The legs are gathered
// before the loop because a runner is linked to the leg after it as well as the one before.
void LinkMembers(const std::shared_ptr<clsRelayTeamData>& team, QSet<const clsRunnerData*>& linked,
                 const TeamLineContext& context) {
  const clsRelayClassData& relayClass = *team->RelayClassData();
  const int legs = relayClass.MemberCount();
  const auto runners = LegRunners(*team, legs, linked, context);
  for (int leg = 1; leg <= legs; ++leg) {
    clsRunnerData* runner = runners[leg].get();
    // A gap is reported, but the other legs are still linked. With leg 2 of 3 empty, leg 1 gets a
    // null next runner and leg 3 a null previous one, so the chain breaks at the gap.
    if (!runner) {
      context.Error("RES_CLIENT_NONE_MEMBER", QString::number(leg));
      continue;
    }
    runner->setRelayTeamData(team);
    runner->setRelayOrder(leg);
    if (leg == 1) {
      if (legs > 1) runner->setAfterRunnerData(runners[2]);
      // A class without a start time gives its first runners none.
      const double classStart = relayClass.StartTime();
      // The runner's own start time wins over the class's. With a class start of 10:00, a runner
      // listed at 10:05 keeps 10:05 and gets a warning, while a runner without a time is given
      // 10:00.
      if (runner->StartListStartTime() != kNoTime) {
        if (classStart != kNoTime && runner->StartListStartTime() != classStart)
          AddStartTimeWarning(*runner, context.load);
      } else if (classStart != kNoTime) {
        runner->setStartListStartTime(classStart);
        context.tables.ClassStartGiven.insert(runner->ObjectId());
      }
      // Read after the cases above, so a start filled in from the class counts for the team too.
      // With neither given, the team gets kNoTime.
      team->setStartTime(runner->StartListStartTime());
    } else {
      if (leg < legs) runner->setAfterRunnerData(runners[leg + 1]);
      runner->setBeforeRunnerData(runners[leg - 1]);
      if (runner->StartListStartTime() != kNoTime) AddStartTimeWarning(*runner, context.load);
    }
    runner->CheckStatus(false);
  }
}

}  // namespace

void LoadRelayTeamTable(const QStringList& lines, const TeamLoadContext& load,
                        RelayTables& tables) {
  const clsFieldParser parser;
  // ReadTable reports into main tables, so a temporary one catches its errors. They are copied
  // before the test for a missing table, which would otherwise end the load without a message.
  MainTables header;
  auto table = basTableHeader::ReadTable(
      lines, basTableFile::kColumnLimit,
      [&](QString& text) { return static_cast<int>(parser.RelayTeamDataFieldType(text)); },
      tables.RelayTeamOtherFieldTable, basTableHeader::Repeat::Refuse, header, kRelayTeamFileName);
  tables.Errors << header.Errors;
  if (!table || !ReadAttributesAndLegs(table->Columns, tables)) return;
  // Lives for the whole load, so a runner taken by one team is refused for teams on later lines.
  QSet<const clsRunnerData*> linked;
  for (const auto& [lineNumber, cells] : table->Records) {
    const TeamLineContext context{load, tables, lineNumber};
    TeamLine line;
    for (int k = 0; k < table->Columns.size(); ++k)
      ApplyTeamField(line, table->Columns[k], Cell(cells, k), context);
    clsRelayTeamData& team = *line.team;
    if (!line.hasIdentity) {
      if (!line.numberReported) context.Error("RES_CLIENT_WRONG_TEAM_NUMBER");
      continue;
    }
    team.SetRelayDataObject(load.relayData);
    if (!team.RelayClassData()) {
      context.Error("RES_CLIENT_NONE_CLASS");
      continue;
    }
    // A team whose number is taken stays out, and so do its runners.
    if (tables.RelayTeamDataTable.HasKey(team.ObjectId())) {
      context.Error("RES_CLIENT_DUPLICATE_TEAM_NUMBER",
                    Platform::Format::Value(team.TeamNumber(), QStringLiteral("000")));
      continue;
    }
    tables.RelayTeamDataTable.Add(line.team, team.ObjectId());
    LinkMembers(line.team, linked, context);
  }
}

}  // namespace OrvikClient2::basRelayTeamTable
