/*
 * Turns the lines of the class and team channels into class and team objects of the data set. Each
 * load finds the header, gives every column a field kind, then builds one object per record and
 * stores it once its checks are passed; problems go to the data set's error list. Classes must be
 * loaded before teams, because a team record finds its class in classIndex_. Neither load clears
 * earlier entries, so a second load over a filled data set would meet its own entries as
 * duplicates.
 */
#include "forkrelay/data/ForkRelayTableLoader.h"

#include <cmath>
#include <optional>
#include <vector>

#include "client/network/SyncChannels.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "forkrelay/data/clsForkRelayClassData.h"
#include "forkrelay/data/clsForkRelayData.h"
#include "forkrelay/data/clsForkRelayFieldParser.h"
#include "forkrelay/data/clsForkRelayTeamData.h"
#include "platform/Rounding.h"

namespace OrvikForkRelay2 {

namespace {

using Parser = clsForkRelayFieldParser;

// The header's position (first non-empty line), or -1 when there is none.
int HeaderIndex(const QStringList& lines) {
  // trimmed() strips tabs too, so a line of tabs alone is passed over like an empty one.
  for (int i = 0; i < lines.size(); ++i)
    if (!lines[i].trimmed().isEmpty()) return i;
  return -1;
}

// True for an empty line as well; a line holding a space is not blank and goes on to the checks.
bool IsBlankRecord(const QString& line) {
  for (QChar c : line)
    if (c != u'\t') return false;
  return true;
}

// A record shorter than the header gives empty values for its missing columns instead of reading
// past its end.
QString ValueAt(const QStringList& fields, int column) {
  return column < fields.size() ? fields[column].trimmed() : QString();
}

// The leading number taken to the nearest whole number, halves to even;
// none beyond the 32-bit range.
std::optional<int> WholeNumber(const QString& value) {
  // By this rule 2.5 becomes 2 and 3.5 becomes 4.
  const double number = Common::CbasGeneral::VariantToNumber(value);
  return Platform::Rounding::ToLongHalfEven(number);
}

// A stage number after a per-stage prefix: digits only, else 0.
int StageNumber(const QString& text) {
  // toInt also accepts a sign, so "-2" parses and is turned into 0 by the range check. Stages
  // count from 1, which lets callers take 0 as no stage.
  bool ok = false;
  const int number = text.toInt(&ok);
  return ok && number > 0 ? number : 0;
}

}  // namespace

// A null value is left out of the text, while an empty one that is not null still adds the blank.
// The line is printed as given: callers pass the index into the channel's lines, which counts from
// 0, so with the header at index 0 the first record is reported as 1.
void ForkRelayTableLoader::Report(const QString& key, const QString& value, const QString& file,
                                  int line) {
  QString text = Common::basCommonFunction::GetResourceText(key, false);
  if (!value.isNull()) text += QLatin1Char(' ') + value;
  data_.errors_.append(text + QStringLiteral(" ( ") + file + QStringLiteral(": ") +
                       QString::number(line) + QStringLiteral(" )"));
}

void ForkRelayTableLoader::ReportFile(const QString& key, const QString& file) {
  data_.errors_.append(Common::basCommonFunction::GetResourceText(key, false) +
                       QStringLiteral(" ( ") + file + QStringLiteral(" )"));
}

QStringList ForkRelayTableLoader::HeaderNames(const OrvikClient2::SyncChannels::Channel& channel,
                                              const QString& line, int index) {
  const QStringList names = OrvikClient2::SyncChannels::Fields(channel, line);
  const QString file = channel.FileName();
  // With 103 names the number 103 is reported and the first 100 are kept; cells of later columns
  // are then not read, as no column stands for them.
  if (names.size() <= kMaxColumns) return names;
  Report(QStringLiteral("RES_MESSAGE_TOO_MANY_FIELDS"), QString::number(names.size()), file, index);
  return names.mid(0, kMaxColumns);
}

bool ForkRelayTableLoader::AddOptionName(QStringList& names, const QString& written,
                                         const QString& file) {
  // Case and outer blanks make no difference, so "Bus" and " bus" clash. The list belongs to the
  // data set, so names from an earlier load count too.
  if (names.contains(written.trimmed(), Qt::CaseInsensitive)) {
    ReportFile(QStringLiteral("RES_MESSAGE_DUPLICATE_FIELD"), file);
    return false;
  }
  names.append(written.trimmed());
  return true;
}

void ForkRelayTableLoader::LoadForkRelayClassData(const QStringList& lines) {
  const OrvikClient2::SyncChannels::Channel& channel =
      OrvikClient2::SyncChannels::Of(clsForkRelayData::kClassDataName);
  const QString file = channel.FileName();
  const int header = HeaderIndex(lines);
  // No header means no lines or blank ones alone; the load ends without a message.
  if (header < 0) return;
  const QStringList names = HeaderNames(channel, lines[header], header);
  const Parser parser;
  struct Column {
    Parser::ClassField kind;
    QString name;
    int stage;
  };
  std::vector<Column> columns;
  for (const QString& written : names) {
    // The parser gets this copy, and StageNumber reads the copy after that call. `written` stays
    // as the file has it, for messages and option names.
    QString name = written;
    const Parser::ClassField kind = parser.ForkRelayClassDataFieldType(name);
    if (kind == Parser::ClassField::Option) {
      // A repeated option name ends the load before any record is read, so the file adds no class;
      // the option names listed before it remain.
      if (!AddOptionName(data_.classOptionFieldNames_, written, file)) return;
    }
    columns.push_back({kind, written.trimmed(), StageNumber(name)});
  }

  for (int index = header + 1; index < lines.size(); ++index) {
    if (IsBlankRecord(lines[index])) continue;
    const QStringList fields = OrvikClient2::SyncChannels::Fields(channel, lines[index]);
    auto classData = std::make_unique<clsForkRelayClassData>();
    bool valid = true;
    // The stage count first, since it makes the per-stage slots the member
    // counts fill, wherever its column stands.
    for (size_t c = 0; c < columns.size(); ++c) {
      if (columns[c].kind != Parser::ClassField::StageCount) continue;
      const QString value = ValueAt(fields, static_cast<int>(c));
      const std::optional<int> count = WholeNumber(value);
      // Counts from 1 to 100 are taken. A wrong one marks the record as refused, but its other
      // cells are still read so that their errors are reported too.
      if (!count || *count < 1 || *count > kMaxColumns) {
        Report(QStringLiteral("RES_MESSAGE_WRONG_STAGE_COUNT"), value, file, index);
        valid = false;
      } else {
        classData->setStageCount(*count);
      }
    }
    for (size_t c = 0; c < columns.size(); ++c) {
      const Column& column = columns[c];
      const QString value = ValueAt(fields, static_cast<int>(c));
      switch (column.kind) {
        case Parser::ClassField::ClassName:
          classData->setForkRelayClassName(value);
          break;
        case Parser::ClassField::FileName:
          classData->setFileName(value);
          break;
        case Parser::ClassField::StartTime: {
          // NaN serves as the default because it cannot be mistaken for a time that was read. A
          // wrong start time costs the class that one value, not its place in the list.
          const double time = Common::CbasGeneral::TextToDate(value, std::nan(""));
          if (std::isnan(time))
            Report(QStringLiteral("RES_MESSAGE_WRONG_START_TIME"), value, file, index);
          else
            classData->setStartTime(time);
          break;
        }
        case Parser::ClassField::StageMemberCount: {
          // A stage above the class's count, such as stage 4 in a class of 3, is skipped. An empty
          // cell there brings no message, so classes of different lengths can share one table.
          // Without a stage count nothing is said here either, as that gets its own message.
          if (column.stage < 1 || column.stage > classData->StageCount()) {
            if (!value.isEmpty() && classData->StageCount() > 0)
              Report(QStringLiteral("RES_MESSAGE_WRONG_STAGE_NUMBER"), column.name, file, index);
            break;
          }
          const std::optional<int> count = WholeNumber(value);
          if (!count || *count < 1 || *count > kMaxStageMembers) {
            Report(QStringLiteral("RES_MESSAGE_WRONG_MEMBER_COUNT"), value, file, index);
            valid = false;
          } else {
            classData->setStageMemberCount(column.stage, *count);
          }
          break;
        }
        case Parser::ClassField::Option:
          classData->OptionValueTable().insert(column.name, value);
          break;
        case Parser::ClassField::Ignored:
        case Parser::ClassField::StageCount:
          break;
      }
    }
    // A record without a class name is dropped with no message of its own, though errors found in
    // its cells are in the list by now.
    if (classData->ForkRelayClassName().isEmpty()) continue;
    if (!valid) continue;
    // Catches a file without a stage count column; where there is one, a bad value has cleared
    // `valid` already.
    if (classData->StageCount() < 1) {
      Report(QStringLiteral("RES_MESSAGE_WRONG_STAGE_COUNT"), QString(), file, index);
      continue;
    }
    // Finds stages that no column gave a member count. The search ends at the first gap, so a
    // class lacking counts for stages 2 and 3 gets one message, for stage 2.
    for (int stage = 1; stage <= classData->StageCount(); ++stage)
      if (classData->StageMemberCount(stage) < 1) {
        Report(QStringLiteral("RES_MESSAGE_WRONG_MEMBER_COUNT"), QString::number(stage), file, index);
        valid = false;
        break;
      }
    if (!valid) continue;
    // Upper case makes the key blind to case, so "Elite" and "ELITE" are one class and the second
    // record is refused. The team load raises its key to upper case as well.
    const QString key = classData->ObjectID().toUpper();
    if (data_.classIndex_.contains(key)) {
      Report(QStringLiteral("RES_MESSAGE_DUPLICATE_CLASS"), classData->ForkRelayClassName(), file,
             index);
      continue;
    }
    // Classes are numbered from 1 in the order they are accepted, so a refused record leaves no
    // gap.
    classData->setForkRelayClassIndex(static_cast<int>(data_.classes_.size()) + 1);
    // The index takes the plain pointer before the move empties classData. The object stays where
    // it is when its owner moves into the vector, so the pointer remains good even when the vector
    // grows.
    data_.classIndex_.insert(key, classData.get());
    data_.classes_.push_back(std::move(classData));
  }
}

void ForkRelayTableLoader::LoadForkRelayTeamData(const QStringList& lines) {
  const OrvikClient2::SyncChannels::Channel& channel =
      OrvikClient2::SyncChannels::Of(clsForkRelayData::kTeamDataName);
  const QString file = channel.FileName();
  const int header = HeaderIndex(lines);
  if (header < 0) return;
  const QStringList names = HeaderNames(channel, lines[header], header);
  const Parser parser;
  struct Column {
    Parser::TeamField kind;
    QString name;
    int stage;
  };
  std::vector<Column> columns;
  bool hasNumberColumn = false;
  for (const QString& written : names) {
    QString name = written;
    const Parser::TeamField kind = parser.ForkRelayTeamDataFieldType(name);
    if (kind == Parser::TeamField::Option) {
      if (!AddOptionName(data_.teamOptionFieldNames_, written, file)) return;
    }
    if (kind == Parser::TeamField::TeamNumber) hasNumberColumn = true;
    columns.push_back({kind, written.trimmed(), StageNumber(name)});
  }

  for (int index = header + 1; index < lines.size(); ++index) {
    if (IsBlankRecord(lines[index])) continue;
    const QStringList fields = OrvikClient2::SyncChannels::Fields(channel, lines[index]);
    auto team = std::make_unique<clsForkRelayTeamData>();
    // The class is settled in a pass of its own, wherever its column stands, because the member
    // cells need its stage count and stage sizes.
    for (size_t c = 0; c < columns.size(); ++c) {
      if (columns[c].kind != Parser::TeamField::ClassName) continue;
      const QString value = ValueAt(fields, static_cast<int>(c));
      if (value.isEmpty()) continue;
      clsForkRelayClassData* classData =
          data_.classIndex_.value((QStringLiteral("FORK_RELAY_CLASS_") + value).toUpper());
      // An unknown name is reported here and leaves the team without a class, for which the record
      // is refused further down.
      if (classData == nullptr)
        Report(QStringLiteral("RES_MESSAGE_WRONG_CLASS"), value, file, index);
      team->setForkRelayClassData(classData);
    }
    bool numbered = false;
    bool numberValid = true;
    // Members wait until the line is accepted, so that a refused line
    // claims no competitor.
    std::vector<std::pair<std::pair<int, int>, QString>> members;
    // Catches a runner named twice within this record; runnerTeamIndex_ knows the runners of teams
    // already accepted.
    QSet<QString> namedHere;
    for (size_t c = 0; c < columns.size(); ++c) {
      const Column& column = columns[c];
      const QString value = ValueAt(fields, static_cast<int>(c));
      switch (column.kind) {
        case Parser::TeamField::TeamNumber: {
          const std::optional<int> number = WholeNumber(value);
          // Set before the check, so that a wrong number gets its message here and not a second
          // one for a missing number.
          numbered = true;
          if (!number) {
            Report(QStringLiteral("RES_MESSAGE_WRONG_TEAM_NUMBER"), value, file, index);
            numberValid = false;
          } else {
            team->setTeamNumber(*number);
          }
          break;
        }
        case Parser::TeamField::TeamName: team->setTeamName1(value); break;
        case Parser::TeamField::ClubName: team->setClubName1(value); break;
        case Parser::TeamField::CountryName: team->setCountryName1(value); break;
        case Parser::TeamField::TeamName2: team->setTeamName2(value); break;
        case Parser::TeamField::ClubName2: team->setClubName2(value); break;
        case Parser::TeamField::CountryName2: team->setCountryName2(value); break;
        case Parser::TeamField::NotCompete: {
          bool isNumber = false;
          const double number = value.toDouble(&isNumber);
          // A number sets the flag unless it is 0, other text unless it is empty: "1" and "x" set
          // it, "0" and an empty cell clear it.
          team->setSimpleNotCompeteFlag(isNumber ? number != 0 : !value.isEmpty());
          break;
        }
        case Parser::TeamField::Memo: team->setSimpleMemo(value); break;
        case Parser::TeamField::Members: {
          if (value.isEmpty() || team->ForkRelayClassData() == nullptr) break;
          if (column.stage < 1 || column.stage > team->StageCount()) {
            Report(QStringLiteral("RES_MESSAGE_WRONG_STAGE_NUMBER"), column.name, file, index);
            break;
          }
          // Slash and blank both separate, so "12/15 18" gives three pieces. Empty pieces are
          // kept: in "12//18" the 18 stays third.
          const QStringList pieces = QString(value).replace(u'/', u' ').split(u' ');
          const int places = team->StageMemberCount(column.stage);
          // Surplus pieces are reported once and then ignored; four numbers for three places keep
          // the first three.
          if (pieces.size() > places)
            Report(QStringLiteral("RES_MESSAGE_TOO_MANY_MEMBERS"), value, file, index);
          for (int k = 1; k <= std::min<int>(places, static_cast<int>(pieces.size())); ++k) {
            const std::optional<int> startNumber = WholeNumber(pieces[k - 1]);
            const QString runnerId =
                startNumber ? QStringLiteral("RUNNER_") + QString::number(*startNumber) : QString();
            // k is both the piece's position and the member's slot, so a piece refused here or
            // below leaves its slot empty and the later ones keep theirs.
            if (runnerId.isEmpty() || data_.Runner(runnerId) == nullptr) {
              Report(QStringLiteral("RES_MESSAGE_IRREGULAR_START_NUMBER"), value, file, index);
              continue;
            }
            if (namedHere.contains(runnerId) || data_.runnerTeamIndex_.contains(runnerId)) {
              Report(QStringLiteral("RES_MESSAGE_DUPLICATE_MEMBER"), pieces[k - 1], file, index);
              continue;
            }
            namedHere.insert(runnerId);
            members.push_back({{column.stage, k}, runnerId});
          }
          break;
        }
        case Parser::TeamField::Option:
          team->OptionValueTable().insert(column.name, value);
          break;
        case Parser::TeamField::Ignored:
        case Parser::TeamField::ClassName:
          break;
      }
    }
    // Holds when the header has no team number column; each record is then reported and refused.
    if (!hasNumberColumn || !numbered) {
      Report(QStringLiteral("RES_MESSAGE_WRONG_TEAM_NUMBER"), QString(), file, index);
      continue;
    }
    if (!numberValid) continue;
    team->SetForkRelayDataObject(&data_);
    if (team->ForkRelayClassData() == nullptr) {
      Report(QStringLiteral("RES_MESSAGE_NONE_CLASS"), QString(), file, index);
      continue;
    }
    // Teams are told apart by their identity. The message pads the number to three digits, so team
    // 7 appears as 007, while longer numbers stay whole.
    if (data_.teamIndex_.contains(team->ObjectID())) {
      Report(QStringLiteral("RES_MESSAGE_DUPLICATE_TEAM_NUMBER"),
             QString::number(team->TeamNumber()).rightJustified(3, u'0'), file, index);
      continue;
    }
    for (const auto& [place, runnerId] : members)
      team->setMemberId(place.first, place.second, runnerId);
    // Goes through the slots and not the gathered members, so that empty places are found: a stage
    // of three with one runner gives two messages, yet the team is kept. Each runner entered in
    // the index here counts as a duplicate in later records.
    for (int stage = 1; stage <= team->StageCount(); ++stage)
      for (int slot = 1; slot <= team->StageMemberCount(stage); ++slot) {
        const QString runnerId = team->MemberId(stage, slot);
        if (runnerId.isEmpty())
          Report(QStringLiteral("RES_MESSAGE_NONE_MEMBER"), QString::number(stage), file, index);
        else
          data_.runnerTeamIndex_.insert(runnerId, team.get());
      }
    // Like the runner entries above, this points to the object that teams_ takes over on the next
    // line, so the indexes are good only as long as teams_ keeps it.
    data_.teamIndex_.insert(team->ObjectID(), team.get());
    data_.teams_.push_back(std::move(team));
  }
}

}  // namespace OrvikForkRelay2
