/*
 * Recognises table column headers in English or Japanese and, the other way round, gives the
 * standard header for a field type. The field type methods normalise the header, search the
 * vocabulary of their table and return the field as an enum. They take `expression` by reference
 * and rewrite it: it comes back as the normalised header or as the part that tells the column
 * apart, such as a member number or a day. Vocabularies are built on first use and stay constant,
 * and the parser methods keep no other state. The standard name methods index small tables by
 * field number, so the order of the rows must follow the enums.
 */
#include "client/base/clsFieldParser.h"

#include <QHash>
#include <QList>
#include <initializer_list>

#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/NumberText.h"

namespace OrvikClient2 {

namespace {

using Common::CbasGeneral::RemoveSpaces;
using Common::CbasGeneral::ToHalfWidth;

using Words = std::initializer_list<const char*>;

// Bit flags, joined with "|". A header such as "E-CARD" is found as "ECARD" only in a table that
// strips the dash; elsewhere the dash stays in the text and the lookup fails.
enum StripFlags { kStripNothing = 0, kStripColon = 1, kStripDash = 2 };

// Half-width, upper case, without blanks and (by table) without ":" and "-".
QString LookupText(const QString& header, int strip) {
  // The width conversion comes first, so that the removal of blanks and marks below works on its
  // result. The vocabularies hold their words in this same normalised form, so a new word with a
  // blank or a small Latin letter in it would not be found.
  QString text = RemoveSpaces(ToHalfWidth(header, true, true, true, true, true, false));
  if (strip & kStripColon) text.remove(QLatin1Char(':'));
  if (strip & kStripDash) text.remove(QLatin1Char('-'));
  return text;
}

// Makes a list of words, each with the suffix added: "所属" with "1" gives "所属1". The words are read
// as UTF-8, so this file must stay in that encoding.
QStringList Texts(Words words, const char* suffix = "") {
  QStringList texts;
  for (const char* word : words) texts << QString::fromUtf8(word) + QString::fromUtf8(suffix);
  return texts;
}

// The Japanese club words, taken alone and with the numbers of the first and
// second club form.
constexpr Words kJapaneseClubWords{"所属", "クラブ名", "クラブ", "所属クラブ", "所属クラブ名"};
// The card words that also stand with a "1" after them.
constexpr Words kCardWordsWithNumber{"カード",      "カード番号", "Eカード",      "EカードNO",
                                     "Eカード番号", "SIカード",   "SIカード番号", "ECARD番号",
                                     "SICARD番号",  "CARD番号"};

// What may follow a prefix. AnyText also takes an empty rest, so the bare prefix matches too;
// OneDigit needs exactly one character from 0 to 9.
enum class Rest { AnyText, OneDigit };

// The field is a plain int because one Vocabulary type serves the enums of all the tables; the
// callers cast it back to their own enum.
struct Prefix {
  QString text;
  int field;
  Rest rest;
};

// One table's accepted headers: whole headers first, then prefixes in order.
class Vocabulary {
 public:
  // Inserting a header that is already there replaces its field, so of two calls with the same
  // word the later one wins. Keep the words of one table distinct.
  Vocabulary& Whole(int field, const QStringList& headers) {
    for (const QString& header : headers) whole_.insert(header, field);
    return *this;
  }
  Vocabulary& Whole(int field, Words headers) { return Whole(field, Texts(headers)); }
  // Prefixes are tried in the order they were added and the first that fits ends the search. Where
  // one prefix begins another, the longer must therefore be added first.
  Vocabulary& Prefixed(int field, Words prefixes, Rest rest = Rest::AnyText) {
    for (const QString& prefix : Texts(prefixes)) prefixes_.append({prefix, field, rest});
    return *this;
  }

  // The field of a lookup text; `expression` becomes the rest after a matched
  // prefix. Other (1) when nothing matches.
  int Match(const QString& lookup, QString& expression, bool* wholeMatch = nullptr) const {
    if (wholeMatch) *wholeMatch = false;
    // Whole headers take precedence over every prefix. On such a match `expression` is left alone,
    // so after Lookup it still holds the full lookup text, and `wholeMatch` lets the caller put
    // something else there.
    const auto found = whole_.constFind(lookup);
    if (found != whole_.cend()) {
      if (wholeMatch) *wholeMatch = true;
      return found.value();
    }
    for (const Prefix& prefix : prefixes_) {
      if (!lookup.startsWith(prefix.text)) continue;
      // The rest is copied out before `expression` is assigned, because Lookup passes one and the
      // same string as `lookup` and `expression`. After the assignment `lookup` may have changed
      // too, so nothing may read it any more.
      const QString rest = lookup.mid(prefix.text.size());
      // "CARD2" leaves "2" and matches. "CARD12" leaves "12", so the search goes on with the next
      // prefix and, if none fits, ends as Other with the text unchanged.
      if (prefix.rest == Rest::OneDigit &&
          (rest.size() != 1 || rest[0] < QLatin1Char('0') || rest[0] > QLatin1Char('9')))
        continue;
      expression = rest;
      return prefix.field;
    }
    return 1;
  }
  // Together with WholeField this lets the multi-day entry lookup test for a whole header on its
  // own, before it decides how to treat a ":".
  bool HasWhole(const QString& lookup) const { return whole_.contains(lookup); }
  int WholeField(const QString& lookup) const { return whole_.value(lookup, 1); }

 private:
  QHash<QString, int> whole_;
  // A list and not a hash, since the order of the prefixes decides which one matches.
  QList<Prefix> prefixes_;
};

// Normalises `expression` into its lookup text and matches it; None (0) for
// an empty lookup text.
int Lookup(const Vocabulary& vocabulary, QString& expression, int strip,
           bool* wholeMatch = nullptr) {
  // `expression` is overwritten even when nothing matches, so a caller that needs the header as it
  // was typed must copy it first. A header of blanks alone, or of stripped marks alone, becomes
  // empty and gives None rather than Other.
  expression = LookupText(expression, strip);
  if (expression.isEmpty()) return 0;
  return vocabulary.Match(expression, expression, wholeMatch);
}

// These lists are shared by several vocabularies, so a word added here is accepted in each table
// that uses the list. They are filled during static initialisation, so a static object of another
// source file must not call the parser while it is being built: the lists could still be empty.
const QStringList kClassHeaders = Texts({"CLASS", "CLASSNAME", "クラス名", "クラス"});
const QStringList kCourseHeaders = Texts({"COURSE", "COURSENAME", "コース名", "コース"});
const QStringList kStartTimeHeaders = Texts({"START", "STARTTIME", "スタート時刻", "スタート"});
const QStringList kNotCompeteHeaders =
    Texts({"OPEN", "NOTCOMPETE", "NOTCOMPETING", "オープン", "オープン参加", "参考", "参考記録"});
const QStringList kEntryIdHeaders =
    Texts({"ENTRYNUMBER", "ENTRYID", "MULTIDAYENTRYID", "シリーズ申込ID", "複数日大会申込ID",
           "申込ID", "エントリーID"});
const QStringList kCardMemoHeaders =
    Texts({"CARDMEMO", "カード管理", "Eカード管理", "カード備考", "Eカード備考", "カード所属",
           "カードメモ", "Eカード所属", "Eカードメモ", "ECARD所属", "ECARD備考", "ECARDメモ",
           "CARD所属", "CARD備考", "CARDメモ"});
const QStringList kPhoneHeaders =
    Texts({"TEL", "TELEPHONE", "MOBILE", "PHONE", "電話", "電話番号", "携帯", "携帯電話"});
const QStringList kRunnerMemoHeaders = Texts({"MEMO", "SEED", "SEEDED", "シード", "備考", "メモ"});
const QStringList kCompetitorIdHeaders =
    Texts({"COMPETITORID", "ATHLETEID", "JOA", "JOA登録番号", "競技者登録番号", "登録番号"});
const QStringList kRunnerName1Headers =
    Texts({"NAME", "COMPETITORNAME", "NAME1", "COMPETITORNAME1", "氏名", "名前", "氏名1", "名前1"});
const QStringList kRunnerName2Headers =
    Texts({"NAME2", "COMPETITORNAME2", "氏名2", "名前2", "ふりがな", "フリガナ", "振り仮名"});
// The first club form is accepted with and without its number: "所属" and "所属1" both mean club 1,
// while "所属2" is found only in the list for club 2.
const QStringList kClub1Headers = Texts({"CLUB", "CLUBNAME", "CLUB1", "CLUBNAME1"}) +
                                  Texts(kJapaneseClubWords) + Texts(kJapaneseClubWords, "1");
const QStringList kClub2Headers = Texts({"CLUB2", "CLUBNAME2"}) + Texts(kJapaneseClubWords, "2");
const QStringList kCountry1Headers = Texts({"COUNTRY", "COUNTRYNAME", "COUNTRY1", "COUNTRYNAME1",
                                            "国", "国名", "年籍", "国1", "国名1", "年籍1"});
const QStringList kCountry2Headers = Texts({"COUNTRY2", "COUNTRYNAME2", "国2", "国名2", "年籍2"});
const QStringList kAgeHeaders = Texts({"AGE", "年齢"});
const QStringList kSexHeaders = Texts({"SEX", "GENDER", "性別"});
const QStringList kPrizeHeaders =
    Texts({"PRIZECOUNT", "PRIZE", "入賞人数", "表彰人数", "入賞", "表彰"});
const QStringList kTeamNumberHeaders =
    Texts({"TEAMCODE", "TEAMNUMBER", "TEAMID", "チームコード", "チームナンバー", "チームID"});
const QStringList kTeamMemoHeaders = Texts({"MEMO", "備考", "メモ"});
// What follows the prefix is handed back in `expression`: "STNO2" gives "2" and "MEMBER3NAME"
// gives "3NAME". This code does not check that rest, so its reader must expect any text, also an
// empty one.
constexpr Words kMemberPrefixes{"ID",         "STNO",        "NUMBER",           "MEMBER",
                                "COMPETITOR", "STARTNUMBER", "スタートナンバー", "ナンバー",
                                "メンバー"};
// "カテゴリー" has to stand before "カテゴリ". The other way round, "カテゴリー2" would match the shorter word
// and leave "ー2" instead of "2".
constexpr Words kCategoryPrefixes{"分類", "カテゴリー", "カテゴリ", "CATEGORY"};
constexpr Words kGroupMemberPrefixes{"グループ", "メンバー", "同行者", "GROUP", "MEMBER"};

const Vocabulary& IntermediateVocabulary() {
  // The chained calls return a reference to the temporary Vocabulary, and the static copies it
  // before the temporary dies. It must therefore stay a value; a reference here would dangle. The
  // copy is made on the first call only.
  static const Vocabulary vocabulary =
      Vocabulary()
          .Whole(ftimPointName,
                 {"POINTNAME", "NAME", "POINT", "POINTCODE", "名前", "中間", "名称", "測定点名",
                  "ポイント名", "測定点", "ポイント", "ポイントコード", "地点", "地点コード"})
          .Whole(ftimControlCode, {"CONTROL", "CONTROLCODE", "コントロール番号", "コントロール"});
  return vocabulary;
}

const Vocabulary& CourseVocabulary() {
  // This table has whole headers only. Its one-letter words such as "C" and "S" would, as
  // prefixes, swallow any header that begins with that letter.
  static const Vocabulary vocabulary =
      Vocabulary()
          .Whole(ftcsCourseName, kCourseHeaders)
          .Whole(ftcsCourseShortName, {"COURSESHORT", "COURSESHORTNAME", "SHORTNAME", "略称"})
          .Whole(ftcsFileName, {"FILENAME", "ファイル名"})
          .Whole(ftcsCourseLength, {"LENGTH", "COURSELENGTH", "L", "距離"})
          .Whole(ftcsCourseClimb, {"CLIMB", "UP", "CL", "登距離", "↑"})
          .Whole(ftcsControlCount, {"CONTROLS", "C", "コントロール数"})
          .Whole(ftcsStartUnit, {"START", "S", "スタート"})
          .Whole(ftcsFinishUnit, {"FINISH", "F", "フィニッシュ"})
          .Whole(ftcsType, {"TYPE", "METHOD", "種別", "種類", "方式"});
  return vocabulary;
}

const Vocabulary& ClassVocabulary() {
  // The name of the intermediate point follows the prefix and comes back in `expression`: "中間1"
  // gives ftclPointName with "1". A bare "POINT" is accepted as well, with an empty name.
  static const Vocabulary vocabulary =
      Vocabulary()
          .Whole(ftclClassName, kClassHeaders)
          .Whole(ftclFileName, {"FILENAME", "ファイル名"})
          .Whole(ftclCourseName, kCourseHeaders)
          .Whole(ftclQualifiedCount, {"CAPACITY", "QUALIFY", "通過人数", "通過"})
          .Whole(ftclPrizeCount, kPrizeHeaders)
          .Whole(ftclLimitTime,
                 {"LIMITTIME", "COMPETITIONTIME", "MAXIMUMRUNNINGTIME", "競技時間", "規定時間分"})
          .Whole(ftclLimitPercent, {"LIMITPERCENT", "規定時間", "規定時間%", "競技時間%"})
          .Whole(ftclLimitRoundType, {"ROUNDTYPE", "規定時間丸め方式"})
          .Whole(ftclLimitRoundUnit, {"ROUNDUNIT", "規定時間丸め単位"})
          .Whole(ftclFinishLimitTime, {"FINISHLIMIT", "CLOSETIME", "FINISHCLOSETIME", "FINISHCLOSE",
                                       "フィニッシュ閉鎖", "フィニッシュ閉鎖時刻", "閉鎖時刻"})
          .Whole(ftclWinningTime,
                 {"WINNINGTIME", "WINNING", "優勝設定", "優勝設定時間", "ウイニングシュ閉鎖"})
          .Prefixed(ftclPointName, {"POINT", "INTERMEDIATE", "中間"});
  return vocabulary;
}

const Vocabulary& RunnerListVocabulary() {
  // Card number and competitor ID stand here twice: as whole headers, which
  // RunnerListDataFieldType turns into number 1, and as prefixes for a header that ends in one
  // digit. The digit rule keeps a text such as "CARDHOLDER" from counting as a card number. It
  // also makes the order of the card prefixes harmless: for "カード番号2" the prefix "カード" would leave
  // "番号2", which is refused.
  static const Vocabulary vocabulary =
      Vocabulary()
          .Whole(ftrnStartNumber,
                 {"STARTNUMBER", "STNO", "ID", "NUMBER", "NUMBERCARD", "BIBNO", "BIB", "BIBS",
                  "ナンバー", "スタートナンバー", "ゼッケン", "ゼッケンナンバー", "ゼッケン番号",
                  "ビブナンバー", "ビブ", "ナンバーカード", "ナンバーカード番号"})
          .Whole(ftrnClassName, kClassHeaders)
          .Whole(ftrnCourseName, kCourseHeaders)
          .Whole(ftrnRunnerName1, kRunnerName1Headers)
          .Whole(ftrnClubName1, kClub1Headers)
          .Whole(ftrnCountryName1, kCountry1Headers)
          .Whole(ftrnRunnerName2, kRunnerName2Headers)
          .Whole(ftrnClubName2, kClub2Headers)
          .Whole(ftrnCountryName2, kCountry2Headers)
          .Whole(ftrnAge, kAgeHeaders)
          .Whole(ftrnSex, kSexHeaders)
          .Whole(ftrnStartTime, kStartTimeHeaders)
          .Whole(ftrnCardNumber,
                 Texts({"CARD", "ECARD", "CARDNUMBER", "ECARDNUMBER", "SI", "SICARD", "SINUMBER",
                        "SICARDNUMBER", "CARD1", "ECARD1", "CARDNUMBER1", "ECARDNUMBER1", "SICARD1",
                        "SINUMBER1", "SICARDNUMBER1"}) +
                     Texts(kCardWordsWithNumber) + Texts(kCardWordsWithNumber, "1"))
          .Whole(ftrnCardMemo, kCardMemoHeaders)
          .Whole(ftrnPhoneNumber, kPhoneHeaders)
          .Whole(ftrnMemo, kRunnerMemoHeaders)
          .Whole(ftrnCompetitorId, kCompetitorIdHeaders)
          .Whole(ftrnMultiDayEntryId, kEntryIdHeaders)
          .Whole(ftrnNotCompete, kNotCompeteHeaders)
          .Whole(ftrnMassStart, {"MASSSTART", "一斉スタート"})
          .Prefixed(ftrnGroupMember, kGroupMemberPrefixes)
          .Prefixed(ftrnCategoryName, kCategoryPrefixes)
          .Prefixed(ftrnCardNumber,
                    {"カード番号", "カード", "Eカード番号", "Eカード", "SIカード番号", "SIカード",
                     "ECARD", "SICARD", "CARDNUMBER", "CARD"},
                    Rest::OneDigit)
          .Prefixed(ftrnCompetitorId, {"競技者登録番号", "登録番号", "COMPETITORID", "ATHLETEID"},
                    Rest::OneDigit);
  return vocabulary;
}

const Vocabulary& RelayClassVocabulary() {
  // The longer form of each prefix comes first: "リスタート時刻2" gives "2", whereas "リスタート" tried first
  // would leave "時刻2". Since the caller strips the colon, "RESTART:2" gives "2" as well.
  static const Vocabulary vocabulary =
      Vocabulary()
          .Whole(ftrcClassName, kClassHeaders + Texts({"RELAYCLASS", "RELAYCLASSNAME",
                                                       "リレークラス名", "リレークラス"}))
          .Whole(ftrcFileName, {"FILENAME", "ファイル名"})
          .Whole(ftrcMemberCount, {"COUNT", "MEMBERS", "MEMBERCOUNT", "人数", "走者数"})
          .Whole(ftrcStartTime, kStartTimeHeaders)
          .Whole(ftrcQualifiedCount, {"CAPACITY", "QUALIFY", "通過", "通過チーム数", "通過チーム"})
          .Whole(ftrcPrizeCount, {"PRIZECOUNT", "PRIZE", "入賞", "表彰", "入賞チーム数",
                                  "表彰チーム数", "入賞チーム", "表彰チーム"})
          .Whole(ftrcLimitTime, {"LIMITTIME", "競技時間", "規定時間分"})
          .Whole(ftrcLimitPercent, {"LIMITPERCENT", "規定時間", "規定時間%", "競技時間%"})
          .Whole(ftrcLimitRoundType, {"ROUNDTYPE", "規定時間丸め方式"})
          .Whole(ftrcLimitRoundUnit, {"ROUNDUNIT", "規定時間丸め単位"})
          .Prefixed(ftrcPointName, {"POINT", "INTERMEDIATE", "中間"})
          .Prefixed(ftrcRestartTime,
                    {"リスタート時刻", "リスタート", "ウムスタート時刻", "ウムスタート", "RESTART"})
          .Prefixed(ftrcChangeOverLimitTime,
                    {"タッチ禁止時刻", "タッチ禁止", "CHANGEOVERLIMIT", "CHANGEOVERCLOSE"});
  return vocabulary;
}

const Vocabulary& RelayTeamVocabulary() {
  // The flag for not competing is known as a whole header, for the team, and as a prefix, for one
  // member: "オープン2" gives "2". Here too "オープン参加" stands before "オープン", so that "オープン参加2" does not
  // leave "参加2".
  static const Vocabulary vocabulary =
      Vocabulary()
          .Whole(ftrtClassName, kClassHeaders + Texts({"RELAYCLASS", "RELAYCLASSNAME",
                                                       "リレークラス名", "リレークラス"}))
          .Whole(ftrtTeamNumber, kTeamNumberHeaders)
          .Whole(ftrtTeamName1, {"TEAMNAME", "TEAMNAME1", "チーム名", "チーム名1"})
          .Whole(ftrtClubName1, kClub1Headers)
          .Whole(ftrtCountryName1, kCountry1Headers)
          .Whole(ftrtTeamName2, {"TEAMNAME2", "チーム名2"})
          .Whole(ftrtClubName2, kClub2Headers)
          .Whole(ftrtCountryName2, kCountry2Headers)
          .Whole(ftrtNotCompete, kNotCompeteHeaders)
          .Whole(ftrtMemo, kTeamMemoHeaders)
          .Prefixed(ftrtMember, kMemberPrefixes)
          .Prefixed(ftrtNotCompete,
                    {"オープン参加", "オープン", "参考記録", "参考", "NOTCOMPETING", "NOTCOMPETE"})
          .Prefixed(ftrtMemo, {"備考", "メモ"});
  return vocabulary;
}

const Vocabulary& TeamClassVocabulary() {
  // Ranking columns are matched whole, but restriction columns are prefixes whose number is handed
  // back: "RESTRICTIONTYPE1" gives "1", and the bare word gives an empty text.
  static const Vocabulary vocabulary =
      Vocabulary()
          .Whole(fttcClassName, kClassHeaders + Texts({"TEAMCLASS", "TEAMCLASSNAME",
                                                       "チームクラス名", "チームクラス"}))
          .Whole(fttcRankingType, {"RANKINGTYPE"})
          .Whole(fttcRankingParam, {"RANKINGPARAM"})
          .Prefixed(fttcRestrictionType, {"RESTRICTIONTYPE"})
          .Prefixed(fttcRestrictionParam, {"RESTRICTIONPARAM"});
  return vocabulary;
}

const Vocabulary& TeamVocabulary() {
  // Unlike the relay team table, this one takes a plain "NAME" as the team name and knows the
  // not-compete and memo words only as whole headers. "オープン2" is therefore Other here.
  static const Vocabulary vocabulary =
      Vocabulary()
          .Whole(fttClassName, kClassHeaders + Texts({"TEAMCLASS", "TEAMCLASSNAME",
                                                      "チームクラス名", "チームクラス"}))
          .Whole(fttTeamNumber, kTeamNumberHeaders)
          .Whole(fttTeamName1, {"TEAMNAME", "TEAMNAME1", "NAME", "チーム名", "チーム名1"})
          .Whole(fttClubName1, kClub1Headers)
          .Whole(fttCountryName1, kCountry1Headers)
          .Whole(fttTeamName2, {"TEAMNAME2", "チーム名2"})
          .Whole(fttClubName2, kClub2Headers)
          .Whole(fttCountryName2, kCountry2Headers)
          .Whole(fttNotCompete, kNotCompeteHeaders)
          .Whole(fttMemo, kTeamMemoHeaders)
          .Prefixed(fttMember, kMemberPrefixes)
          .Prefixed(fttCategoryName, kCategoryPrefixes);
  return vocabulary;
}

const Vocabulary& MultiDayClassVocabulary() {
  static const Vocabulary vocabulary =
      Vocabulary().Whole(ftmclClassName, kClassHeaders).Whole(ftmclPrizeCount, kPrizeHeaders);
  return vocabulary;
}

const Vocabulary& MultiDayEntryVocabulary() {
  // Card number and competitor ID have no prefixes in this table, so "CARD" is found but "CARD2"
  // ends as Other, unlike in the runner list.
  static const Vocabulary vocabulary =
      Vocabulary()
          .Whole(ftmenEntryId, kEntryIdHeaders)
          .Whole(ftmenClassName, kClassHeaders)
          .Whole(ftmenCardNumber, Texts({"CARD", "ECARD", "CARDNUMBER", "ECARDNUMBER", "SI",
                                         "SICARD", "SINUMBER", "SICARDNUMBER"}) +
                                      Texts(kCardWordsWithNumber))
          .Whole(ftmenCardMemo, kCardMemoHeaders)
          .Whole(ftmenPhoneNumber, kPhoneHeaders)
          .Whole(ftmenCompetitorId, kCompetitorIdHeaders)
          .Whole(ftmenRunnerName1, kRunnerName1Headers)
          .Whole(ftmenRunnerName2, kRunnerName2Headers)
          .Whole(ftmenClubName1, kClub1Headers)
          .Whole(ftmenClubName2, kClub2Headers)
          .Whole(ftmenCountryName1, kCountry1Headers)
          .Whole(ftmenCountryName2, kCountry2Headers)
          .Whole(ftmenAge, kAgeHeaders)
          .Whole(ftmenSex, kSexHeaders)
          .Whole(ftmenMemo, kRunnerMemoHeaders)
          .Whole(ftmenNotCompete, kNotCompeteHeaders)
          .Prefixed(ftmenGroupMember, kGroupMemberPrefixes)
          .Prefixed(ftmenCategoryName, kCategoryPrefixes);
  return vocabulary;
}

// The per-day heads of the multi-day entry table, matched after the split at ":".
const Vocabulary& MultiDayEventHeadVocabulary() {
  // The fields come from the same enum as those of the entry table above, so
  // MultiDayEntryDataFieldType can return a match from either vocabulary through the same cast.
  static const Vocabulary vocabulary =
      Vocabulary()
          .Whole(ftmenEventEntry, {"ENTRY"})
          .Whole(ftmenEventClassName, kClassHeaders)
          .Whole(ftmenEventCourseName, kCourseHeaders)
          .Whole(ftmenEventStartTime, kStartTimeHeaders)
          .Whole(ftmenEventStartNumber,
                 {"STARTNUMBER", "STNO", "ID", "NUMBER", "BIBNO", "BIB", "BIBS", "ナンバー",
                  "スタートナンバー", "ゼッケン", "ゼッケンナンバー", "ゼッケン番号",
                  "ビブナンバー", "ビブ"})
          .Prefixed(ftmenEventCategoryName, kCategoryPrefixes);
  return vocabulary;
}

// A standard header pair: English and Japanese.
struct StandardName {
  const char* english;
  const char* japanese;
};

QString OptionText(const QVariant& optionData) {
  return optionData.toString();
}

QString PickLanguage(const StandardName& name) {
  // The language is asked for on each call and the result is not kept, so a change of language
  // shows in the next name that is built.
  return QString::fromUtf8(Common::basCommonFunction::IsJapanese() ? name.japanese : name.english);
}

// The name at the field's place in a table indexed by field type; empty
// outside the table.
template <size_t N>
QString FixedName(const StandardName (&names)[N], int fieldType) {
  // The test for a negative value must come before the cast, which would turn it into a huge
  // unsigned number. N is taken from the table itself, so a row added at the end needs no change
  // here.
  if (fieldType < 0 || static_cast<size_t>(fieldType) >= N) return QString();
  return PickLanguage(names[fieldType]);
}

}  // namespace

OrvikIntermediateDataFieldType clsFieldParser::IntermediateDataFieldType(
    QString& expression) const {
  // This cast, like those in the methods below, relies on the enum having None at 0 and Other at
  // 1, the two values that Lookup returns without a vocabulary entry.
  return static_cast<OrvikIntermediateDataFieldType>(
      Lookup(IntermediateVocabulary(), expression, kStripNothing));
}

OrvikCourseDataFieldType clsFieldParser::CourseDataFieldType(QString& expression) const {
  // `expression` is normalised by now, so the number test sees the lookup text. A header "5" is no
  // known word, becomes ftcsControlUnit and leaves "5" in `expression` as the position.
  const int field = Lookup(CourseVocabulary(), expression, kStripNothing);
  // A numbered column holds the codes of the control at that position.
  if (field == ftcsOther && Platform::NumberText::IsNumeric(expression)) return ftcsControlUnit;
  return static_cast<OrvikCourseDataFieldType>(field);
}

OrvikClassDataFieldType clsFieldParser::ClassDataFieldType(QString& expression) const {
  return static_cast<OrvikClassDataFieldType>(Lookup(ClassVocabulary(), expression, kStripColon));
}

OrvikRunnerListDataFieldType clsFieldParser::RunnerListDataFieldType(QString& expression) const {
  bool whole = false;
  const int field = Lookup(RunnerListVocabulary(), expression, kStripColon | kStripDash, &whole);
  // A whole header has no number of its own, and `expression` would still hold the word itself.
  // "CARD" thus becomes number 1, in line with "CARD2", where the prefix match has already left
  // "2". "CARD1" is a whole header too and also gives "1".
  if (whole && (field == ftrnCardNumber || field == ftrnCompetitorId))
    expression = QStringLiteral("1");
  else if (whole && field == ftrnNotCompete)
    expression.clear();
  return static_cast<OrvikRunnerListDataFieldType>(field);
}

OrvikRelayClassDataFieldType clsFieldParser::RelayClassDataFieldType(QString& expression) const {
  return static_cast<OrvikRelayClassDataFieldType>(
      Lookup(RelayClassVocabulary(), expression, kStripColon));
}

OrvikRelayTeamDataFieldType clsFieldParser::RelayTeamDataFieldType(QString& expression) const {
  // The whole match must be told from a prefix match, as both can give the same field: "備考" is the
  // memo of the team, while "備考2" is a memo with "2" left in `expression`.
  bool whole = false;
  const int field = Lookup(RelayTeamVocabulary(), expression, kStripColon | kStripDash, &whole);
  // The team's own flag and memo carry no member number.
  if (whole && (field == ftrtNotCompete || field == ftrtMemo)) expression.clear();
  return static_cast<OrvikRelayTeamDataFieldType>(field);
}

OrvikTeamClassDataFieldType clsFieldParser::TeamClassDataFieldType(QString& expression) const {
  return static_cast<OrvikTeamClassDataFieldType>(
      Lookup(TeamClassVocabulary(), expression, kStripColon));
}

OrvikTeamDataFieldType clsFieldParser::TeamDataFieldType(QString& expression) const {
  // No correction follows the lookup here: after a whole match `expression` holds the header word,
  // and only a member or category prefix leaves a number in it.
  return static_cast<OrvikTeamDataFieldType>(
      Lookup(TeamVocabulary(), expression, kStripColon | kStripDash));
}

OrvikMultiDayClassDataFieldType clsFieldParser::MultiDayClassDataFieldType(
    QString& expression) const {
  return static_cast<OrvikMultiDayClassDataFieldType>(
      Lookup(MultiDayClassVocabulary(), expression, kStripColon));
}

OrvikMultiDayEntryDataFieldType clsFieldParser::MultiDayEntryDataFieldType(
    QString& expression) const {
  // The untouched header is kept because the normalised text has lost its ":", which is needed
  // below to tell a day column from a column of the series.
  const QString header = expression;
  const QString lookup = LookupText(header, kStripColon | kStripDash);
  expression = lookup;
  if (lookup.isEmpty()) return ftmenNone;
  const Vocabulary& vocabulary = MultiDayEntryVocabulary();
  // Whole headers are tried without the colon first, so a header such as "Club:1" is read as
  // "CLUB1", the first club of the series, and not as a column of day 1.
  if (vocabulary.HasWhole(lookup))
    return static_cast<OrvikMultiDayEntryDataFieldType>(vocabulary.WholeField(lookup));
  // Without a ":" the header is one of the series' own columns; with one it
  // names a day: the head says what, the rest which day.
  if (!header.contains(QLatin1Char(':')))
    return static_cast<OrvikMultiDayEntryDataFieldType>(vocabulary.Match(lookup, expression));
  QString head;
  QString day;
  Common::CbasGeneral::SplitAtFirst(header, QStringLiteral(":"), head, day, true);
  // Both parts are normalised again, since they were cut from the raw header. "Class:2" gives the
  // head "CLASS" and the day "2".
  head = LookupText(head, kStripDash);
  day = LookupText(day, kStripDash);
  QString afterPrefix;
  const int field = MultiDayEventHeadVocabulary().Match(head, afterPrefix);
  // With an unknown head `expression` keeps the lookup text of the whole header, colon and dashes
  // removed, that was set at the start.
  if (field == ftmenOther) return ftmenOther;
  // A category column needs both its day and its category number, so they are joined by a tab with
  // the day first: "Category1:2" gives "2", a tab and "1". The tab is there even when the category
  // has no number, so a reader can split at it in every case.
  expression = field == ftmenEventCategoryName ? day + QLatin1Char('\t') + afterPrefix : day;
  return static_cast<OrvikMultiDayEntryDataFieldType>(field);
}

OrvikRoundType clsFieldParser::RoundType(const QString& expression) const {
  // The word is compared as it comes, without the normalising that headers get: "OFF" is found,
  // but "off" or "OFF " gives ortNone. An unknown word cannot be told from a setting of none.
  static const QHash<QString, OrvikRoundType> words{
      {QStringLiteral("四捨五入"), ortRoundOff},  {QStringLiteral("ROUNDOFF"), ortRoundOff},
      {QStringLiteral("OFF"), ortRoundOff},       {QStringLiteral("切り捨て"), ortRoundDown},
      {QStringLiteral("切り下げ"), ortRoundDown}, {QStringLiteral("ROWNDDOWN"), ortRoundDown},
      {QStringLiteral("DOWN"), ortRoundDown},     {QStringLiteral("切り上げ"), ortRoundUp},
      {QStringLiteral("ROUNDUP"), ortRoundUp},    {QStringLiteral("UP"), ortRoundUp}};
  return words.value(expression, ortNone);
}

// RoundType reads each of these words back to the same value; "NONE" gets there as an unknown
// word. A value outside the enum gives an empty text.
QString clsFieldParser::RoundTypeToString(int value) const {
  switch (value) {
    case ortNone:
      return QStringLiteral("NONE");
    case ortRoundOff:
      return QStringLiteral("OFF");
    case ortRoundDown:
      return QStringLiteral("DOWN");
    case ortRoundUp:
      return QStringLiteral("UP");
    default:
      return QString();
  }
}

QString clsFieldParser::CourseDataStandardFieldName(int fieldType,
                                                    const QVariant& optionData) const {
  // The row number is the field number. Empty rows, such as the one before "Method", only hold a
  // place, and removing one would shift every name after it.
  static const StandardName names[] = {{"", ""},
                                       {"", ""},
                                       {"Course", "コース名"},
                                       {"Short Name", "略称"},
                                       {"File Name", "ファイル名"},
                                       {"Length", "距離"},
                                       {"Climb", "登距離"},
                                       {"Controls", "コントロール数"},
                                       {"S", "S"},
                                       {"F", "F"},
                                       {"", ""},
                                       {"Method", "種別"}};
  // These two have no fixed name: the header is the text handed in, such as the position of the
  // control, which CourseDataFieldType reads back as a number.
  if (fieldType == ftcsOther || fieldType == ftcsControlUnit) return OptionText(optionData);
  return FixedName(names, fieldType);
}

QString clsFieldParser::ClassDataStandardFieldName(int fieldType,
                                                   const QVariant& optionData) const {
  static const StandardName names[] = {{"", ""},
                                       {"", ""},
                                       {"Class", "クラス名"},
                                       {"File Name", "ファイル名"},
                                       {"Course", "コース名"},
                                       {"", ""},
                                       {"Qualify", "通過人数"},
                                       {"Prize", "入賞人数"},
                                       {"Maximum Running Time", "競技時間"},
                                       {"Limit Percent", "規定時間"},
                                       {"Round Type", "規定時間丸め方式"},
                                       {"Round Unit", "規定時間丸め単位"},
                                       {"Finish Close Time", "フィニッシュ閉鎖"},
                                       {"Winning", "優勝設定"}};
  if (fieldType == ftclOther) return OptionText(optionData);
  // The colon is only for the eye, as ClassDataFieldType strips it again. "Intermediate:Radio 1"
  // is read back as ftclPointName with "RADIO1", so the case and the blanks of a point name do not
  // survive the way back.
  if (fieldType == ftclPointName)
    return PickLanguage({"Intermediate:", "中間:"}) + OptionText(optionData);
  return FixedName(names, fieldType);
}

// The option is not used: a member or category column gets its bare word without a number, and
// Other gets an empty name.
QString clsFieldParser::RunnerListDataStandardFieldName(int fieldType, const QVariant&) const {
  static const StandardName names[] = {{"", ""},
                                       {"", ""},
                                       {"Start Number", "スタートナンバー"},
                                       {"Class", "クラス"},
                                       {"Course", "コース"},
                                       {"Name", "氏名"},
                                       {"Club", "所属"},
                                       {"Country", "国"},
                                       {"Name2", "氏名2"},
                                       {"Club2", "所属2"},
                                       {"Country2", "国2"},
                                       {"Age", "年齢"},
                                       {"Sex", "性別"},
                                       {"Start Time", "スタート時刻"},
                                       {"Card Number", "カード番号"},
                                       {"Card Memo", "カード備考"},
                                       {"Phone", "電話番号"},
                                       {"Memo", "備考"},
                                       {"Competitor ID", "競技者登録番号"},
                                       {"Entry ID", "エントリーID"},
                                       {"Member", "同行者"},
                                       {"Category", "カテゴリー"},
                                       {"NotCompete", "参考記録"},
                                       {"MassStart", "一斉スタート"}};
  return FixedName(names, fieldType);
}

QString clsFieldParser::MultiDayClassDataStandardFieldName(int fieldType,
                                                           const QVariant& optionData) const {
  static const StandardName names[] = {
      {"", ""}, {"", ""}, {"Class", "クラス名"}, {"Prize", "入賞人数"}};
  if (fieldType == ftmclOther) return OptionText(optionData);
  return FixedName(names, fieldType);
}

QString clsFieldParser::MultiDayEntryDataStandardFieldName(int fieldType, const QString& eventId,
                                                           const QVariant& optionData) const {
  static const StandardName names[] = {{"", ""},
                                       {"", ""},
                                       {"Entry ID", "エントリーID"},
                                       {"Class", "クラス"},
                                       {"Card Number", "カード番号"},
                                       {"Card Memo", "カード備考"},
                                       {"Phone", "電話番号"},
                                       {"Competitor ID", "競技者登録番号"},
                                       {"Name", "氏名"},
                                       {"Name2", "氏名2"},
                                       {"Club", "所属"},
                                       {"Club2", "所属2"},
                                       {"Country", "国"},
                                       {"Country2", "国2"},
                                       {"Age", "年齢"},
                                       {"Sex", "性別"},
                                       {"Memo", "備考"},
                                       {"NotCompete", "参考記録"}};
  // A null or invalid option becomes an empty text, so a member or category column without a
  // number gets just its word.
  const QString option = OptionText(optionData);
  switch (fieldType) {
    case ftmenOther:
      return option;
    case ftmenGroupMember:
      return PickLanguage({"Member", "同行者"}) + option;
    case ftmenCategoryName:
      return PickLanguage({"Category", "カテゴリー"}) + option;
    // The day columns are English in every language.
    case ftmenEventEntry:
      // The text before the colon must be a word that MultiDayEventHeadVocabulary knows, and
      // "ENTRY" is known there in English only. "Entry:3" is read back as ftmenEventEntry with day
      // "3".
      return QStringLiteral("Entry:") + eventId;
    case ftmenEventClassName:
      return QStringLiteral("Class:") + eventId;
    case ftmenEventCourseName:
      return QStringLiteral("Course:") + eventId;
    case ftmenEventStartTime:
      return QStringLiteral("Start:") + eventId;
    case ftmenEventStartNumber:
      return QStringLiteral("Stno:") + eventId;
    case ftmenEventCategoryName:
      // The category number stands before the colon and the day after it. With option "2" and
      // event "3" this gives "Category2:3", which is read back as "3", a tab and "2".
      return QStringLiteral("Category") + option + QLatin1Char(':') + eventId;
    default:
      // The remaining fields come from the table. None finds an empty row, and a number beyond the
      // last row gives an empty name as well.
      return FixedName(names, fieldType);
  }
}

}  // namespace OrvikClient2
