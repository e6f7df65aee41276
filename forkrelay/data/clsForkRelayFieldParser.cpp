/*
 * Maps the column headers of class and team data to field kinds. The constructor fills two lookup
 * tables with normalised spellings, and a header is normalised the same way before it is looked
 * up, so spaces and colons make no difference. A header without an exact match is tried against a
 * few prefixes and otherwise counts as an option. Both lookup methods rewrite the caller's string,
 * either to the normalised name or to what follows the prefix.
 */
#include "forkrelay/data/clsForkRelayFieldParser.h"

#include <QStringList>

#include "common/CbasGeneralText.h"

namespace OrvikForkRelay2 {

namespace {

// Both tables take these names, so an alias added here is recognised in class and team headers
// alike.
const QStringList kClassNameAliases = {
    QStringLiteral("クラス名"), QStringLiteral("クラス"), QStringLiteral("リレークラス名"),
    QStringLiteral("リレークラス"), QStringLiteral("CLASS"), QStringLiteral("CLASSNAME"),
    QStringLiteral("RELAYCLASS"), QStringLiteral("RELAYCLASSNAME")};
const QStringList kJapaneseClubNames = {QStringLiteral("所属"), QStringLiteral("クラブ名"),
                                        QStringLiteral("クラブ"), QStringLiteral("所属クラブ"),
                                        QStringLiteral("所属クラブ名")};
const QStringList kJapaneseCountryNames = {QStringLiteral("国"), QStringLiteral("国名"),
                                           QStringLiteral("年籍")};

QStringList Suffixed(const QStringList& names, const QString& suffix) {
  QStringList result;
  for (const QString& name : names) result.append(name + suffix);
  return result;
}

// The stage-number text after the first prefix the name begins with.
bool MatchPrefix(QString& name, const QStringList& prefixes) {
  // The first match wins, so a longer prefix has to be listed before a shorter one that it begins
  // with. The name stays untouched when none fits.
  for (const QString& prefix : prefixes)
    if (name.startsWith(prefix)) {
      name = name.mid(prefix.size());
      return true;
    }
  return false;
}

}  // namespace

QString clsForkRelayFieldParser::NormalisedName(const QString& headerName, bool teamFile) {
  QString name = Common::CbasGeneral::RemoveSpaces(
      Common::CbasGeneral::ToHalfWidth(headerName, true, true, true, true, true, false));
  name.remove(u':');
  // Only team headers lose their hyphens: TEAM-NAME is found as TEAMNAME, while CLASS-NAME in
  // class data keeps its hyphen and ends as an option.
  if (teamFile) name.remove(u'-');
  return name;
}

clsForkRelayFieldParser::clsForkRelayFieldParser() {
  const auto addClass = [this](const QStringList& names, ClassField field) {
    // The aliases pass through NormalisedName as well; a raw spelling that normalising changes
    // could never equal a normalised header.
    for (const QString& name : names) classNames_.insert(NormalisedName(name, false), field);
  };
  const auto addTeam = [this](const QStringList& names, TeamField field) {
    for (const QString& name : names) teamNames_.insert(NormalisedName(name, true), field);
  };
  addClass(kClassNameAliases, ClassField::ClassName);
  addClass({QStringLiteral("ファイル名"), QStringLiteral("FILENAME")}, ClassField::FileName);
  addClass({QStringLiteral("スタート時刻"), QStringLiteral("スタート"), QStringLiteral("START"),
            QStringLiteral("STARTTIME")},
           ClassField::StartTime);
  addClass({QStringLiteral("ステージ"), QStringLiteral("ステージ数"), QStringLiteral("区間"),
            QStringLiteral("区間数"), QStringLiteral("STAGE"), QStringLiteral("LEG")},
           ClassField::StageCount);

  addTeam(kClassNameAliases, TeamField::ClassName);
  addTeam({QStringLiteral("チームコード"), QStringLiteral("チームナンバー"), QStringLiteral("チームID"),
           QStringLiteral("TEAMCODE"), QStringLiteral("TEAMNUMBER"), QStringLiteral("TEAMID")},
          TeamField::TeamNumber);
  addTeam({QStringLiteral("チーム名"), QStringLiteral("TEAMNAME"), QStringLiteral("チーム名1"),
           QStringLiteral("TEAMNAME1")},
          TeamField::TeamName);
  // The plain name and the one ending in 1 are the same field, and 2 has its own below: 所属 and 所属1
  // give ClubName, 所属2 gives ClubName2.
  addTeam(kJapaneseClubNames + Suffixed(kJapaneseClubNames, QStringLiteral("1")) +
              QStringList{QStringLiteral("CLUB"), QStringLiteral("CLUBNAME"), QStringLiteral("CLUB1"),
                          QStringLiteral("CLUBNAME1")},
          TeamField::ClubName);
  addTeam(kJapaneseCountryNames + Suffixed(kJapaneseCountryNames, QStringLiteral("1")) +
              QStringList{QStringLiteral("COUNTRY"), QStringLiteral("COUNTRYNAME"),
                          QStringLiteral("COUNTRY1"), QStringLiteral("COUNTRYNAME1")},
          TeamField::CountryName);
  addTeam({QStringLiteral("チーム名2"), QStringLiteral("TEAMNAME2")}, TeamField::TeamName2);
  addTeam(Suffixed(kJapaneseClubNames, QStringLiteral("2")) +
              QStringList{QStringLiteral("CLUB2"), QStringLiteral("CLUBNAME2")},
          TeamField::ClubName2);
  addTeam(Suffixed(kJapaneseCountryNames, QStringLiteral("2")) +
              QStringList{QStringLiteral("COUNTRY2"), QStringLiteral("COUNTRYNAME2")},
          TeamField::CountryName2);
  addTeam({QStringLiteral("オープン"), QStringLiteral("オープン参加"), QStringLiteral("参考"),
           QStringLiteral("参考記録")},
          TeamField::NotCompete);
  addTeam({QStringLiteral("備考"), QStringLiteral("メモ")}, TeamField::Memo);
}

clsForkRelayFieldParser::ClassField clsForkRelayFieldParser::ForkRelayClassDataFieldType(
    QString& headerName) const {
  headerName = NormalisedName(headerName, false);
  // A header made only of spaces and colons is empty by now and is ignored, not kept as an option
  // without a name.
  if (headerName.isEmpty()) return ClassField::Ignored;
  if (auto found = classNames_.constFind(headerName); found != classNames_.constEnd())
    return found.value();
  static const QStringList prefixes = {QStringLiteral("MEMBERS"), QStringLiteral("MEMBERCOUNT"),
                                       QStringLiteral("人数"), QStringLiteral("走者数")};
  // MEMBERCOUNT3 gives StageMemberCount and leaves "3" in headerName. A bare MEMBERCOUNT leaves an
  // empty text, so the caller has to check what remains.
  return MatchPrefix(headerName, prefixes) ? ClassField::StageMemberCount : ClassField::Option;
}

clsForkRelayFieldParser::TeamField clsForkRelayFieldParser::ForkRelayTeamDataFieldType(
    QString& headerName) const {
  headerName = NormalisedName(headerName, true);
  if (headerName.isEmpty()) return TeamField::Ignored;
  if (auto found = teamNames_.constFind(headerName); found != teamNames_.constEnd())
    return found.value();
  static const QStringList prefixes = {
      QStringLiteral("ID"),         QStringLiteral("STNO"),        QStringLiteral("NUMBER"),
      QStringLiteral("MEMBER"),     QStringLiteral("COMPETITOR"),  QStringLiteral("STARTNUMBER"),
      QStringLiteral("スタートナンバー")};
  // STNO12 gives Members and leaves "12", whereas COACH fits no prefix and comes back whole as an
  // option.
  return MatchPrefix(headerName, prefixes) ? TeamField::Members : TeamField::Option;
}

}  // namespace OrvikForkRelay2
