#pragma once

#include <QHash>
#include <QString>

namespace OrvikForkRelay2 {

// The column kinds of the two forked-relay table files, found from the
// header names by fixed Japanese and English aliases.
class clsForkRelayFieldParser {
 public:
  enum class ClassField { Ignored, ClassName, FileName, StartTime, StageCount, StageMemberCount, Option };
  enum class TeamField {
    Ignored, ClassName, TeamNumber, TeamName, ClubName, CountryName, TeamName2, ClubName2,
    CountryName2, NotCompete, Memo, Members, Option
  };

  clsForkRelayFieldParser();

  // The name becomes its normalised form and, for a per-stage column, the
  // stage-number text that follows the prefix.
  ClassField ForkRelayClassDataFieldType(QString& headerName) const;
  TeamField ForkRelayTeamDataFieldType(QString& headerName) const;

  // Half-width, upper case, without spaces and ":" (and "-" in the team file).
  static QString NormalisedName(const QString& headerName, bool teamFile);

 private:
  QHash<QString, ClassField> classNames_;
  QHash<QString, TeamField> teamNames_;
};

}  // namespace OrvikForkRelay2
