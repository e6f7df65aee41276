/*
 * Checks how column headers are mapped to field numbers and how standard headers are produced for
 * writing. Ten tables list accepted headers, and Vocabularies pairs them with the parser method
 * that reads them, so that tests can run over them in one loop. Those methods take the header by
 * reference and replace it with what remains after recognition, such as a column number or an
 * event name, which makes the remaining text a second result to check. The last tests switch the
 * language through a settings file in a temporary folder and read the standard headers back.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "client/base/clsFieldParser.h"
#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionSettings.h"

namespace {

using namespace OrvikClient2;

// One field number and the headers that must give it. Columns whose number or event matters belong
// in ExpressionCase instead, because the remaining text is not checked here.
struct HeaderGroup {
  int field;
  std::vector<const char*> headers;
};

using Getter = std::function<int(QString&)>;

// Every accepted header of a vocabulary, as written, in small letters, in
// full-width letters and with a blank inside, gives its field.
void ExpectEveryHeader(const std::vector<HeaderGroup>& groups, const Getter& getter,
                       const char* table) {
  for (const HeaderGroup& group : groups) {
    for (const char* text : group.headers) {
      const QString header = QString::fromUtf8(text);
      // For NAME this tries NAME, name, the full-width form and N AME. A header of one letter,
      // such as L, gets the blank at its end. Headers without Latin letters are not changed by
      // toLower and are simply tried twice.
      const QStringList variants{header, header.toLower(), Common::CbasGeneral::ToFullWidth(header),
                                 header.left(1) + QStringLiteral(" ") + header.mid(1)};
      for (const QString& variant : variants) {
        // The getter overwrites its argument, so it works on a copy and the variant stays intact
        // for the failure message.
        QString expression = variant;
        EXPECT_EQ(getter(expression), group.field) << table << ": " << variant.toStdString();
      }
    }
  }
}

// Some of these words also introduce numbered columns in the class vocabulary, where 中間3 is
// ftclPointName with 3 remaining.
const std::vector<HeaderGroup> kIntermediateHeaders{
    {ftimPointName,
     {"POINTNAME", "NAME", "POINT", "POINTCODE", "名前", "中間", "名称", "測定点名", "ポイント名",
      "測定点", "ポイント", "ポイントコード", "地点", "地点コード"}},
    {ftimControlCode, {"CONTROL", "CONTROLCODE", "コントロール番号", "コントロール"}},
};

// Short headers are matched as a whole here: C is the control count, CL the climb and COURSE the
// name, so matching by the first letters would mix them up. Columns headed by a bare number are
// control units and are covered by the expression cases.
const std::vector<HeaderGroup> kCourseHeaders{
    {ftcsCourseName, {"COURSE", "COURSENAME", "コース名", "コース"}},
    {ftcsCourseShortName, {"COURSESHORT", "COURSESHORTNAME", "SHORTNAME", "略称"}},
    {ftcsFileName, {"FILENAME", "ファイル名"}},
    {ftcsCourseLength, {"LENGTH", "COURSELENGTH", "L", "距離"}},
    {ftcsCourseClimb, {"CLIMB", "UP", "CL", "登距離", "↑"}},
    {ftcsControlCount, {"CONTROLS", "C", "コントロール数"}},
    {ftcsStartUnit, {"START", "S", "スタート"}},
    {ftcsFinishUnit, {"FINISH", "F", "フィニッシュ"}},
    {ftcsType, {"TYPE", "METHOD", "種別", "種類", "方式"}},
};

// 規定時間 alone gives the percentage, while 規定時間分 gives the time, so the ending decides between the
// two limits. Point name columns carry a number and are covered by the expression cases.
const std::vector<HeaderGroup> kClassHeaders{
    {ftclClassName, {"CLASS", "CLASSNAME", "クラス名", "クラス"}},
    {ftclFileName, {"FILENAME", "ファイル名"}},
    {ftclCourseName, {"COURSE", "COURSENAME", "コース名", "コース"}},
    {ftclQualifiedCount, {"CAPACITY", "QUALIFY", "通過人数", "通過"}},
    {ftclPrizeCount, {"PRIZECOUNT", "PRIZE", "入賞人数", "表彰人数", "入賞", "表彰"}},
    {ftclLimitTime,
     {"LIMITTIME", "COMPETITIONTIME", "MAXIMUMRUNNINGTIME", "競技時間", "規定時間分"}},
    {ftclLimitPercent, {"LIMITPERCENT", "規定時間", "規定時間%", "競技時間%"}},
    {ftclLimitRoundType, {"ROUNDTYPE", "規定時間丸め方式"}},
    {ftclLimitRoundUnit, {"ROUNDUNIT", "規定時間丸め単位"}},
    {ftclFinishLimitTime,
     {"FINISHLIMIT", "CLOSETIME", "FINISHCLOSETIME", "FINISHCLOSE", "フィニッシュ閉鎖",
      "フィニッシュ閉鎖時刻", "閉鎖時刻"}},
    {ftclWinningTime, {"WINNINGTIME", "WINNING", "優勝設定", "優勝設定時間", "ウイニングシュ閉鎖"}},
};

// NAME and NAME1 both give the first name; the second is reached by a 2 at the end or by a header
// such as ふりがな. Card headers with or without a 1 give the same field, and higher card numbers
// differ from them just in the remaining text, which the expression cases check. START is the
// start time here but the start unit in the course vocabulary, so a header has no meaning without
// its table.
const std::vector<HeaderGroup> kRunnerListHeaders{
    {ftrnStartNumber,
     {"STARTNUMBER", "STNO", "ID", "NUMBER", "NUMBERCARD", "BIBNO", "BIB", "BIBS", "ナンバー",
      "スタートナンバー", "ゼッケン", "ゼッケンナンバー", "ゼッケン番号", "ビブナンバー", "ビブ",
      "ナンバーカード", "ナンバーカード番号"}},
    {ftrnClassName, {"CLASS", "CLASSNAME", "クラス名", "クラス"}},
    {ftrnCourseName, {"COURSE", "COURSENAME", "コース名", "コース"}},
    {ftrnRunnerName1,
     {"NAME", "COMPETITORNAME", "NAME1", "COMPETITORNAME1", "氏名", "名前", "氏名1", "名前1"}},
    {ftrnClubName1,
     {"CLUB", "CLUBNAME", "CLUB1", "CLUBNAME1", "所属", "クラブ名", "クラブ", "所属クラブ",
      "所属クラブ名", "所属1", "クラブ名1", "クラブ1", "所属クラブ1", "所属クラブ名1"}},
    {ftrnCountryName1,
     {"COUNTRY", "COUNTRYNAME", "COUNTRY1", "COUNTRYNAME1", "国", "国名", "年籍", "国1", "国名1",
      "年籍1"}},
    {ftrnRunnerName2,
     {"NAME2", "COMPETITORNAME2", "氏名2", "名前2", "ふりがな", "フリガナ", "振り仮名"}},
    {ftrnClubName2,
     {"CLUB2", "CLUBNAME2", "所属2", "クラブ名2", "クラブ2", "所属クラブ2", "所属クラブ名2"}},
    {ftrnCountryName2, {"COUNTRY2", "COUNTRYNAME2", "国2", "国名2", "年籍2"}},
    {ftrnAge, {"AGE", "年齢"}},
    {ftrnSex, {"SEX", "GENDER", "性別"}},
    {ftrnStartTime, {"START", "STARTTIME", "スタート時刻", "スタート"}},
    {ftrnCardNumber,
     {"CARD",      "ECARD",         "CARDNUMBER",    "ECARDNUMBER",  "SI",          "SICARD",
      "SINUMBER",  "SICARDNUMBER",  "CARD1",         "ECARD1",       "CARDNUMBER1", "ECARDNUMBER1",
      "SICARD1",   "SINUMBER1",     "SICARDNUMBER1", "カード",       "カード番号",  "Eカード",
      "EカードNO", "Eカード番号",   "SIカード",      "SIカード番号", "ECARD番号",   "SICARD番号",
      "CARD番号",  "カード1",       "カード番号1",   "Eカード1",     "EカードNO1",  "Eカード番号1",
      "SIカード1", "SIカード番号1", "ECARD番号1",    "SICARD番号1",  "CARD番号1"}},
    {ftrnCardMemo,
     {"CARDMEMO", "カード管理", "Eカード管理", "カード備考", "Eカード備考", "カード所属",
      "カードメモ", "Eカード所属", "Eカードメモ", "ECARD所属", "ECARD備考", "ECARDメモ", "CARD所属",
      "CARD備考", "CARDメモ"}},
    {ftrnPhoneNumber,
     {"TEL", "TELEPHONE", "MOBILE", "PHONE", "電話", "電話番号", "携帯", "携帯電話"}},
    {ftrnMemo, {"MEMO", "SEED", "SEEDED", "シード", "備考", "メモ"}},
    {ftrnCompetitorId,
     {"COMPETITORID", "ATHLETEID", "JOA", "JOA登録番号", "競技者登録番号", "登録番号"}},
    {ftrnMultiDayEntryId,
     {"ENTRYNUMBER", "ENTRYID", "MULTIDAYENTRYID", "シリーズ申込ID", "複数日大会申込ID", "申込ID",
      "エントリーID"}},
    {ftrnNotCompete,
     {"OPEN", "NOTCOMPETE", "NOTCOMPETING", "オープン", "オープン参加", "参考", "参考記録"}},
    {ftrnMassStart, {"MASSSTART", "一斉スタート"}},
};

// Headers for qualified and prize counts may end in チーム or チーム数 here, where the class vocabulary
// has 人数. Restart, change-over limit and point name columns carry a number and are covered by the
// expression cases.
const std::vector<HeaderGroup> kRelayClassHeaders{
    {ftrcClassName,
     {"CLASS", "CLASSNAME", "RELAYCLASS", "RELAYCLASSNAME", "クラス名", "クラス", "リレークラス名",
      "リレークラス"}},
    {ftrcFileName, {"FILENAME", "ファイル名"}},
    {ftrcMemberCount, {"COUNT", "MEMBERS", "MEMBERCOUNT", "人数", "走者数"}},
    {ftrcStartTime, {"START", "STARTTIME", "スタート時刻", "スタート"}},
    {ftrcQualifiedCount, {"CAPACITY", "QUALIFY", "通過", "通過チーム数", "通過チーム"}},
    {ftrcPrizeCount,
     {"PRIZECOUNT", "PRIZE", "入賞", "表彰", "入賞チーム数", "表彰チーム数", "入賞チーム",
      "表彰チーム"}},
    {ftrcLimitTime, {"LIMITTIME", "競技時間", "規定時間分"}},
    {ftrcLimitPercent, {"LIMITPERCENT", "規定時間", "規定時間%", "競技時間%"}},
    {ftrcLimitRoundType, {"ROUNDTYPE", "規定時間丸め方式"}},
    {ftrcLimitRoundUnit, {"ROUNDUNIT", "規定時間丸め単位"}},
};

// ID is not a team number in this vocabulary: alone or with a number it gives ftrtMember, as the
// expression cases show, and TEAMID is the form that gives the team number.
const std::vector<HeaderGroup> kRelayTeamHeaders{
    {ftrtClassName,
     {"CLASS", "CLASSNAME", "RELAYCLASS", "RELAYCLASSNAME", "クラス名", "クラス", "リレークラス名",
      "リレークラス"}},
    {ftrtTeamNumber,
     {"TEAMCODE", "TEAMNUMBER", "TEAMID", "チームコード", "チームナンバー", "チームID"}},
    {ftrtTeamName1, {"TEAMNAME", "TEAMNAME1", "チーム名", "チーム名1"}},
    {ftrtClubName1,
     {"CLUB", "CLUBNAME", "CLUB1", "CLUBNAME1", "所属", "クラブ名", "クラブ", "所属クラブ",
      "所属クラブ名", "所属1", "クラブ名1", "クラブ1", "所属クラブ1", "所属クラブ名1"}},
    {ftrtCountryName1,
     {"COUNTRY", "COUNTRYNAME", "COUNTRY1", "COUNTRYNAME1", "国", "国名", "年籍", "国1", "国名1",
      "年籍1"}},
    {ftrtTeamName2, {"TEAMNAME2", "チーム名2"}},
    {ftrtClubName2,
     {"CLUB2", "CLUBNAME2", "所属2", "クラブ名2", "クラブ2", "所属クラブ2", "所属クラブ名2"}},
    {ftrtCountryName2, {"COUNTRY2", "COUNTRYNAME2", "国2", "国名2", "年籍2"}},
    {ftrtNotCompete,
     {"OPEN", "NOTCOMPETE", "NOTCOMPETING", "オープン", "オープン参加", "参考", "参考記録"}},
    {ftrtMemo, {"MEMO", "備考", "メモ"}},
};

// RANKINGTYPE is matched as a whole, so RANKINGTYPE1 counts as unknown, whereas a restriction type
// column does take a number.
const std::vector<HeaderGroup> kTeamClassHeaders{
    {fttcClassName,
     {"CLASS", "CLASSNAME", "TEAMCLASS", "TEAMCLASSNAME", "クラス名", "クラス", "チームクラス名",
      "チームクラス"}},
    {fttcRankingType, {"RANKINGTYPE"}},
    {fttcRankingParam, {"RANKINGPARAM"}},
};

// NAME is the team name here, while the runner list and the multi-day entries read the same header
// as the first runner name.
const std::vector<HeaderGroup> kTeamHeaders{
    {fttClassName,
     {"CLASS", "CLASSNAME", "TEAMCLASS", "TEAMCLASSNAME", "クラス名", "クラス", "チームクラス名",
      "チームクラス"}},
    {fttTeamNumber,
     {"TEAMCODE", "TEAMNUMBER", "TEAMID", "チームコード", "チームナンバー", "チームID"}},
    {fttTeamName1, {"TEAMNAME", "TEAMNAME1", "NAME", "チーム名", "チーム名1"}},
    {fttTeamName2, {"TEAMNAME2", "チーム名2"}},
    {fttNotCompete,
     {"OPEN", "NOTCOMPETE", "NOTCOMPETING", "オープン", "オープン参加", "参考", "参考記録"}},
    {fttMemo, {"MEMO", "備考", "メモ"}},
    {fttClubName1,
     {"CLUB", "CLUBNAME", "CLUB1", "CLUBNAME1", "所属", "クラブ名", "クラブ", "所属クラブ",
      "所属クラブ名", "所属1", "クラブ名1", "クラブ1", "所属クラブ1", "所属クラブ名1"}},
    {fttClubName2,
     {"CLUB2", "CLUBNAME2", "所属2", "クラブ名2", "クラブ2", "所属クラブ2", "所属クラブ名2"}},
    {fttCountryName1,
     {"COUNTRY", "COUNTRYNAME", "COUNTRY1", "COUNTRYNAME1", "国", "国名", "年籍", "国1", "国名1",
      "年籍1"}},
    {fttCountryName2, {"COUNTRY2", "COUNTRYNAME2", "国2", "国名2", "年籍2"}},
};

// These headers also occur in the class vocabulary, but here they give field numbers of their own.
const std::vector<HeaderGroup> kMultiDayClassHeaders{
    {ftmclClassName, {"CLASS", "CLASSNAME", "クラス名", "クラス"}},
    {ftmclPrizeCount, {"PRIZECOUNT", "PRIZE", "入賞人数", "表彰人数", "入賞", "表彰"}},
};

// Card headers ending in 1 are absent, unlike in the runner list: a card column here leaves CARD
// as the remaining text and no card number. Headers with an event behind a colon, such as
// Class:day-1, are covered by the expression cases.
const std::vector<HeaderGroup> kMultiDayEntryHeaders{
    {ftmenEntryId,
     {"ENTRYNUMBER", "ENTRYID", "MULTIDAYENTRYID", "シリーズ申込ID", "複数日大会申込ID", "申込ID",
      "エントリーID"}},
    {ftmenClassName, {"CLASS", "CLASSNAME", "クラス名", "クラス"}},
    {ftmenCardNumber,
     {"CARD", "ECARD", "CARDNUMBER", "ECARDNUMBER", "SI", "SICARD", "SINUMBER", "SICARDNUMBER",
      "カード", "カード番号", "Eカード", "EカードNO", "Eカード番号", "SIカード", "SIカード番号",
      "ECARD番号", "SICARD番号", "CARD番号"}},
    {ftmenCardMemo,
     {"CARDMEMO", "カード管理", "Eカード管理", "カード備考", "Eカード備考", "カード所属",
      "カードメモ", "Eカード所属", "Eカードメモ", "ECARD所属", "ECARD備考", "ECARDメモ", "CARD所属",
      "CARD備考", "CARDメモ"}},
    {ftmenPhoneNumber,
     {"TEL", "TELEPHONE", "MOBILE", "PHONE", "電話", "電話番号", "携帯", "携帯電話"}},
    {ftmenCompetitorId,
     {"COMPETITORID", "ATHLETEID", "JOA", "JOA登録番号", "競技者登録番号", "登録番号"}},
    {ftmenRunnerName1,
     {"NAME", "COMPETITORNAME", "NAME1", "COMPETITORNAME1", "氏名", "名前", "氏名1", "名前1"}},
    {ftmenRunnerName2,
     {"NAME2", "COMPETITORNAME2", "氏名2", "名前2", "ふりがな", "フリガナ", "振り仮名"}},
    {ftmenAge, {"AGE", "年齢"}},
    {ftmenSex, {"SEX", "GENDER", "性別"}},
    {ftmenMemo, {"MEMO", "SEED", "SEEDED", "シード", "備考", "メモ"}},
    {ftmenNotCompete,
     {"OPEN", "NOTCOMPETE", "NOTCOMPETING", "オープン", "オープン参加", "参考", "参考記録"}},
    {ftmenClubName1,
     {"CLUB", "CLUBNAME", "CLUB1", "CLUBNAME1", "所属", "クラブ名", "クラブ", "所属クラブ",
      "所属クラブ名", "所属1", "クラブ名1", "クラブ1", "所属クラブ1", "所属クラブ名1"}},
    {ftmenClubName2,
     {"CLUB2", "CLUBNAME2", "所属2", "クラブ名2", "クラブ2", "所属クラブ2", "所属クラブ名2"}},
    {ftmenCountryName1,
     {"COUNTRY", "COUNTRYNAME", "COUNTRY1", "COUNTRYNAME1", "国", "国名", "年籍", "国1", "国名1",
      "年籍1"}},
    {ftmenCountryName2, {"COUNTRY2", "COUNTRYNAME2", "国2", "国名2", "年籍2"}},
};

// Lives at namespace scope, so the lambdas below can use it without capturing it.
const clsFieldParser parser;

const std::vector<std::pair<const char*, std::pair<std::vector<HeaderGroup>, Getter>>>&
Vocabularies() {
  // Built on the first call and kept afterwards. Returning the same vector each time matters to
  // the search in the expression test, which takes begin() and end() from separate calls.
  static const std::vector<std::pair<const char*, std::pair<std::vector<HeaderGroup>, Getter>>>
      vocabularies{
          {"intermediate",
           {kIntermediateHeaders, [](QString& e) { return parser.IntermediateDataFieldType(e); }}},
          {"course", {kCourseHeaders, [](QString& e) { return parser.CourseDataFieldType(e); }}},
          {"class", {kClassHeaders, [](QString& e) { return parser.ClassDataFieldType(e); }}},
          {"runner list",
           {kRunnerListHeaders, [](QString& e) { return parser.RunnerListDataFieldType(e); }}},
          {"relay class",
           {kRelayClassHeaders, [](QString& e) { return parser.RelayClassDataFieldType(e); }}},
          {"relay team",
           {kRelayTeamHeaders, [](QString& e) { return parser.RelayTeamDataFieldType(e); }}},
          {"team class",
           {kTeamClassHeaders, [](QString& e) { return parser.TeamClassDataFieldType(e); }}},
          {"team", {kTeamHeaders, [](QString& e) { return parser.TeamDataFieldType(e); }}},
          {"multi-day class",
           {kMultiDayClassHeaders,
            [](QString& e) { return parser.MultiDayClassDataFieldType(e); }}},
          {"multi-day entry",
           {kMultiDayEntryHeaders,
            [](QString& e) { return parser.MultiDayEntryDataFieldType(e); }}},
      };
  return vocabularies;
}

TEST(clsFieldParserTest, EveryAcceptedHeaderGivesItsField) {
  for (const auto& [table, vocabulary] : Vocabularies())
    ExpectEveryHeader(vocabulary.first, vocabulary.second, table);
}

TEST(clsFieldParserTest, EmptyAndUnknownHeaders) {
  for (const auto& [table, vocabulary] : Vocabularies()) {
    // Ordinary blanks and the ideographic blank U+3000 are both removed, so nothing is left of
    // this header and the result is 0.
    QString blank = QStringLiteral(" \u3000 ");
    EXPECT_EQ(vocabulary.second(blank), 0) << table;
    EXPECT_EQ(blank, QString()) << table;
    // An unknown header gives 1 instead of 0 and comes back normalised, in capitals and without
    // its blank. A caller can thus tell a column without a header from one with an unfamiliar
    // header.
    QString unknown = QStringLiteral("Shoe size");
    EXPECT_EQ(vocabulary.second(unknown), 1) << table;
    EXPECT_EQ(unknown, QStringLiteral("SHOESIZE")) << table;
  }
}

// The last member is the text the getter must leave behind: often the normalised header for a
// plain match, or the number, event or rest for a column that carries one.
struct ExpressionCase {
  const char* table;
  const char* header;
  int field;
  const char* expression;
};

// A prefix match cuts off the word and leaves the rest: 中間3 leaves 3, POINT leaves nothing and
// POINTNAME leaves NAME. A course header of digits alone is a control unit, and full-width digits
// come back as ordinary ones. In the relay team vocabulary a number may follow オープン but not OPEN,
// so オープン2 leaves 2 while OPEN2 is unknown.
TEST(clsFieldParserTest, NumberedColumnsAndNormalisationLeaveTheirRest) {
  // Normalisation differs by vocabulary: class-name keeps its hyphen and stays unknown among the
  // class headers, while Start-Number and Team-ID lose theirs and match. In the runner list Card
  // leaves 1 as its number, Member leaves nothing, and CARD10 is not taken as a card. For
  // multi-day entries the first colon splits off the event, so Entry:X:Y leaves X:Y, and
  // Category2:day-1 leaves DAY1, a tab and 2. A full-width colon does not split; it is dropped and
  // the header stays unknown.
  const std::vector<ExpressionCase> cases{
      {"class", "Class Name", ftclClassName, "CLASSNAME"},
      {"class", "class-name", ftclOther, "CLASS-NAME"},
      {"class", "ＣＬＡＳＳ", ftclClassName, "CLASS"},
      {"class", "Intermediate:3", ftclPointName, "3"},
      {"class", "中間3", ftclPointName, "3"},
      {"class", "POINT", ftclPointName, ""},
      {"class", "POINTNAME", ftclPointName, "NAME"},
      {"course", "12", ftcsControlUnit, "12"},
      {"course", "１２", ftcsControlUnit, "12"},
      {"course", "Course:Name", ftcsOther, "COURSE:NAME"},
      {"runner list", "Card", ftrnCardNumber, "1"},
      {"runner list", "Card 2", ftrnCardNumber, "2"},
      {"runner list", "カード番号3", ftrnCardNumber, "3"},
      {"runner list", "CARD10", ftrnOther, "CARD10"},
      {"runner list", "E-Card", ftrnCardNumber, "1"},
      {"runner list", "SI-Card 3", ftrnCardNumber, "3"},
      {"runner list", "Group 3", ftrnGroupMember, "3"},
      {"runner list", "グループ3", ftrnGroupMember, "3"},
      {"runner list", "メンバー3", ftrnGroupMember, "3"},
      {"runner list", "同行者3", ftrnGroupMember, "3"},
      {"runner list", "MEMBER3", ftrnGroupMember, "3"},
      {"runner list", "Member", ftrnGroupMember, ""},
      {"runner list", "カテゴリー2", ftrnCategoryName, "2"},
      {"runner list", "Category", ftrnCategoryName, ""},
      {"runner list", "ID", ftrnStartNumber, "ID"},
      {"runner list", "Competitor ID", ftrnCompetitorId, "1"},
      {"runner list", "COMPETITORID2", ftrnCompetitorId, "2"},
      {"runner list", "Open", ftrnNotCompete, ""},
      {"runner list", "Start-Number", ftrnStartNumber, "STARTNUMBER"},
      {"relay class", "Restart 2", ftrcRestartTime, "2"},
      {"relay class", "リスタート2", ftrcRestartTime, "2"},
      {"relay class", "リスタート時刻2", ftrcRestartTime, "2"},
      {"relay class", "CHANGEOVERLIMIT3", ftrcChangeOverLimitTime, "3"},
      {"relay class", "Intermediate:1", ftrcPointName, "1"},
      {"relay team", "Member 3", ftrtMember, "3"},
      {"relay team", "ID3", ftrtMember, "3"},
      {"relay team", "メンバー3", ftrtMember, "3"},
      {"relay team", "ID", ftrtMember, ""},
      {"relay team", "Team-ID", ftrtTeamNumber, "TEAMID"},
      {"relay team", "Open", ftrtNotCompete, ""},
      {"relay team", "Memo", ftrtMemo, ""},
      {"relay team", "オープン2", ftrtNotCompete, "2"},
      {"relay team", "備考2", ftrtMemo, "2"},
      {"relay team", "OPEN2", ftrtOther, "OPEN2"},
      {"team", "Name", fttTeamName1, "NAME"},
      {"team", "Category 2", fttCategoryName, "2"},
      {"team", "Memo", fttMemo, "MEMO"},
      {"team class", "RankingType", fttcRankingType, "RANKINGTYPE"},
      {"team class", "RANKINGTYPE1", fttcOther, "RANKINGTYPE1"},
      {"team class", "RESTRICTIONTYPE2", fttcRestrictionType, "2"},
      {"multi-day entry", "Class:day-1", ftmenEventClassName, "DAY1"},
      {"multi-day entry", "Class:", ftmenClassName, "CLASS"},
      {"multi-day entry", "Category2:day-1", ftmenEventCategoryName, "DAY1\t2"},
      {"multi-day entry", "Category2", ftmenCategoryName, "2"},
      {"multi-day entry", "Member1", ftmenGroupMember, "1"},
      {"multi-day entry", "同行者1", ftmenGroupMember, "1"},
      {"multi-day entry", "Class：day-1", ftmenOther, "CLASSDAY1"},
      {"multi-day entry", "Entry:X:Y", ftmenEventEntry, "X:Y"},
      {"multi-day entry", "Stno: d 2", ftmenEventStartNumber, "D2"},
      {"multi-day entry", "Card", ftmenCardNumber, "CARD"},
      {"multi-day entry", "Shoe:day1", ftmenOther, "SHOEDAY1"},
  };
  for (const ExpressionCase& c : cases) {
    const auto vocabulary = std::find_if(Vocabularies().begin(), Vocabularies().end(),
                                         [&](const auto& v) { return v.first == c.table; });
    ASSERT_NE(vocabulary, Vocabularies().end()) << c.table;
    QString expression = QString::fromUtf8(c.header);
    // This call rewrites the expression, so the check of the remaining text has to follow it.
    EXPECT_EQ(vocabulary->second.second(expression), c.field) << c.table << ": " << c.header;
    EXPECT_EQ(expression, QString::fromUtf8(c.expression)) << c.table << ": " << c.header;
  }
}

TEST(clsFieldParserTest, RoundTypesAreComparedAsWritten) {
  // Round types do not get the normalisation that headers get: down in small letters and DOWN with
  // a trailing blank both give ortNone, as does an empty word.
  const std::vector<std::pair<const char*, OrvikRoundType>> cases{
      {"四捨五入", ortRoundOff},  {"ROUNDOFF", ortRoundOff},
      {"OFF", ortRoundOff},       {"切り捨て", ortRoundDown},
      {"切り下げ", ortRoundDown}, {"ROWNDDOWN", ortRoundDown},
      {"DOWN", ortRoundDown},     {"切り上げ", ortRoundUp},
      {"ROUNDUP", ortRoundUp},    {"UP", ortRoundUp},
      {"down", ortNone},          {"ROUNDDOWN", ortNone},
      {"DOWN ", ortNone},         {"", ortNone},
      {"NONE", ortNone}};
  for (const auto& [word, type] : cases)
    EXPECT_EQ(parser.RoundType(QString::fromUtf8(word)), type) << word;
  // The word produced for a type must be one that RoundType accepts, or the type would change
  // between writing and reading.
  for (int type = ortNone; type <= ortRoundUp; ++type)
    EXPECT_EQ(parser.RoundType(parser.RoundTypeToString(type)), type);
  // Values on either side of the range give an empty string. QString() compares equal to an empty
  // string as well as to a null one, so these checks do not tell the two apart.
  EXPECT_EQ(parser.RoundTypeToString(4), QString());
  EXPECT_EQ(parser.RoundTypeToString(-1), QString());
}

// Every standard header a writer asks for reads back as its own field.
void ExpectStandardHeadersReadBack() {
  // The loops step through consecutive field numbers. A field added between the bounds is covered
  // at once, while one added behind the last needs the bound moved.
  for (int type = ftcsCourseName; type <= ftcsType; ++type) {
    // The header needs a variable of its own because the getter takes a non-const reference and
    // changes it.
    QString header = parser.CourseDataStandardFieldName(type, 7);
    EXPECT_EQ(parser.CourseDataFieldType(header), type) << type;
  }
  for (int type = ftclClassName; type <= ftclWinningTime; ++type) {
    // The 3 is the column number that a numbered field puts into its header, as in Intermediate:3.
    QString header = parser.ClassDataStandardFieldName(type, 3);
    EXPECT_EQ(parser.ClassDataFieldType(header), type) << type;
  }
  for (int type = ftrnStartNumber; type <= ftrnMassStart; ++type) {
    QString header = parser.RunnerListDataStandardFieldName(type);
    EXPECT_EQ(parser.RunnerListDataFieldType(header), type) << type;
  }
  // These fields accept a number behind their standard header. The 2 appended here must come back
  // as the remaining text, since that is what tells several columns of one field apart.
  for (int type : {ftrnCardNumber, ftrnCompetitorId, ftrnGroupMember, ftrnCategoryName}) {
    QString header = parser.RunnerListDataStandardFieldName(type) + QStringLiteral("2");
    EXPECT_EQ(parser.RunnerListDataFieldType(header), type) << type;
    EXPECT_EQ(header, QStringLiteral("2")) << type;
  }
  for (int type = ftmclClassName; type <= ftmclPrizeCount; ++type) {
    QString header = parser.MultiDayClassDataStandardFieldName(type);
    EXPECT_EQ(parser.MultiDayClassDataFieldType(header), type) << type;
  }
  for (int type = ftmenEntryId; type <= ftmenEventCategoryName; ++type) {
    // The event 2026 and the number 4 are handed over for every field in the range. A plain class
    // field that wrote the event as well would read back as its event counterpart and fail here.
    QString header = parser.MultiDayEntryDataStandardFieldName(type, QStringLiteral("2026"), 4);
    EXPECT_EQ(parser.MultiDayEntryDataFieldType(header), type) << type;
  }
  EXPECT_EQ(parser.CourseDataStandardFieldName(0), QString());
  EXPECT_EQ(parser.CourseDataStandardFieldName(12), QString());
  // For a column of its own the class method returns the name passed in, whereas the runner list
  // method below returns an empty string for the same request.
  EXPECT_EQ(parser.ClassDataStandardFieldName(ftclOther, QStringLiteral("Fee")),
            QStringLiteral("Fee"));
  EXPECT_EQ(parser.RunnerListDataStandardFieldName(ftrnOther, QStringLiteral("Fee")), QString());
  EXPECT_EQ(parser.RunnerListDataStandardFieldName(24), QString());
}

// Selects the language for a single test. The program folder is set through a static function and
// outlasts the test object, so TearDown has to reset it.
class clsFieldParserLanguageTest : public ::testing::Test {
 protected:
  // Writes a settings file with a single LANGUAGE line and then makes its folder the program
  // folder, from which the language is taken. Call it before asking for standard headers.
  void UseLanguage(const char* language) {
    QFile ini(folder_.filePath(QStringLiteral("Orvik2.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The QByteArray comes first because two char pointers cannot be joined with +. For en the
    // file holds LANGUAGE=en and a line end.
    ini.write(QByteArray("LANGUAGE=") + language + "\r\n");
    // Closing flushes the buffered line to disk before the folder is switched, so that whoever
    // opens the file finds it complete.
    ini.close();
    Common::basCommonFunction::SetProgramFolder(folder_.path());
  }
  // Runs before folder_ is destroyed and its directory deleted, so the program folder is not left
  // pointing to a directory that is gone.
  void TearDown() override { Common::basCommonFunction::SetProgramFolder(QString()); }

 private:
  QTemporaryDir folder_;
};

TEST_F(clsFieldParserLanguageTest, EnglishStandardHeaders) {
  UseLanguage("en");
  ExpectStandardHeadersReadBack();
  // The colon before the number disappears again on reading: Intermediate:3 leaves 3.
  EXPECT_EQ(parser.ClassDataStandardFieldName(ftclPointName, 3), QStringLiteral("Intermediate:3"));
  EXPECT_EQ(parser.CourseDataStandardFieldName(ftcsType), QStringLiteral("Method"));
  // The blank does not disturb reading, which turns Start Number into STARTNUMBER before matching
  // it.
  EXPECT_EQ(parser.RunnerListDataStandardFieldName(ftrnStartNumber),
            QStringLiteral("Start Number"));
  // The number belongs to the category and stands before the colon, with the event behind it.
  // Reading returns them the other way round, as the event, a tab and the number.
  EXPECT_EQ(
      parser.MultiDayEntryDataStandardFieldName(ftmenEventCategoryName, QStringLiteral("D1"), 2),
      QStringLiteral("Category2:D1"));
  // A member column has no event, so an empty one is passed and the header is just the word and
  // the number.
  EXPECT_EQ(parser.MultiDayEntryDataStandardFieldName(ftmenGroupMember, QString(), 1),
            QStringLiteral("Member1"));
}

TEST_F(clsFieldParserLanguageTest, JapaneseStandardHeaders) {
  UseLanguage("ja");
  ExpectStandardHeadersReadBack();
  // The written form has a colon, although reading also accepts 中間3 without one.
  EXPECT_EQ(parser.ClassDataStandardFieldName(ftclPointName, 3), QStringLiteral("中間:3"));
  // The start unit is written as the single letter S even in Japanese, which the course vocabulary
  // accepts beside スタート.
  EXPECT_EQ(parser.CourseDataStandardFieldName(ftcsStartUnit), QStringLiteral("S"));
  EXPECT_EQ(parser.RunnerListDataStandardFieldName(ftrnCardNumber), QStringLiteral("カード番号"));
  // The word before the colon stays English under ja too, and the round trip above shows that the
  // event class is still recognised by it.
  EXPECT_EQ(parser.MultiDayEntryDataStandardFieldName(ftmenEventClassName, QStringLiteral("D1")),
            QStringLiteral("Class:D1"));
}

}  // namespace
