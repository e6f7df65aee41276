/*
 * Translates column headers of the score tables into field types and field types back into header
 * names. Both readers first bring the header into one normal form and hand that form back through
 * their argument. Point table headers are then tried against whole words and after that against
 * word beginnings, with a class name as the remaining case; rule headers are looked up in a hash
 * built once. The writers' names must normalise to words the readers know, or a written table
 * could not be read back.
 */
#include "client/score/clsScoreFieldParser.h"

#include <QHash>
#include <initializer_list>
#include <utility>

#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionSettings.h"

namespace OrvikClient2 {

namespace {

using Words = std::initializer_list<const char*>;

// "Control Code" becomes "CONTROLCODE". The word lists below are compared with this form, so a new
// word must be entered in upper case, half-width and without blanks, or it cannot match.
QString Normalised(const QString& header) {
  return Common::CbasGeneral::RemoveSpaces(
      Common::CbasGeneral::ToHalfWidth(header, true, true, true, true, true, false));
}

bool IsOneOf(const QString& text, Words words) {
  for (const char* word : words)
    if (text == QString::fromUtf8(word)) return true;
  return false;
}

bool StartsWithOneOf(const QString& text, Words words) {
  for (const char* word : words)
    if (text.startsWith(QString::fromUtf8(word))) return true;
  return false;
}

const QHash<QString, OrvikScoreDataFieldType>& ScoreRuleHeaders() {
  // Built on the first call and shared from then on; the language guarantees that this happens
  // once, even with several threads.
  static const QHash<QString, OrvikScoreDataFieldType> headers = [] {
    QHash<QString, OrvikScoreDataFieldType> table;
    // Lists, not initializer lists: these keep their words past this statement.
    const std::pair<OrvikScoreDataFieldType, QList<const char*>> names[] = {
        {ftsrStandardTime, {"競技時間", "標準時間", "STANDARDTIME", "COMPETITIONTIME"}},
        {ftsrExtendedTime, {"延長時間", "EXTENDEDTIME"}},
        {ftsrMaximumTime, {"最大時間", "MAXIMUMTIME"}},
        {ftsrStandardDeductionRate,
         {"減点率", "標準減点率", "DEDUCTIONRATE", "STANDARDDEDUCTIONRATE"}},
        {ftsrStandardDeductionPoint,
         {"減点値", "減点量", "標準減点値", "標準減点量", "DEDUCTIONPOINT",
          "STANDARDDEDUCTIONPOINT"}},
        {ftsrExtendedDeductionRate, {"延長減点率", "EXTENDEDDEDUCTIONRATE"}},
        {ftsrExtendedDeductionPoint, {"延長減点値", "延長減点量", "EXTENDEDDEDUCTIONPOINT"}},
        {ftsrMemberVisitTimeLimit,
         {"メンバーパンチ時間制限", "パンチ時間制限", "MEMBERVISITTIMELIMIT"}}};
    // A word listed under two types would end up with the later one, since insert replaces an
    // existing entry.
    for (const auto& [type, words] : names)
      for (const char* word : words) table.insert(QString::fromUtf8(word), type);
    return table;
  }();
  return headers;
}

// Japanese and English header names by field type.
QString StandardName(const char* japanese, const char* english) {
  return QString::fromUtf8(Common::basCommonFunction::IsJapanese() ? japanese : english);
}

}  // namespace

OrvikScorePointDataFieldType clsScoreFieldParser::ScorePointDataFieldType(
    QString& Expression) const {
  Expression = Normalised(Expression);
  if (Expression.isEmpty()) return ftspNone;
  // Whole words come first because some, such as "CODE" and "NUMBER", are too general to serve as
  // beginnings: a class named "CODEX" must remain a class.
  if (IsOneOf(Expression,
              {"番号", "コード", "地図上の表記", "CODE", "NUMBER", "CONTROLCODEONMAP", "CODEONMAP"}))
    return ftspControlCode;
  if (IsOneOf(Expression, {"UNIT", "STATION", "UNIT/STATIONNUMBER", "CODEOFSTATION"}))
    return ftspUnitCode;
  // Catches longer variants such as "Control No.". The price is that a class whose name begins
  // with one of these words, or with those of the unit test below, cannot have a point column.
  if (StartsWithOneOf(Expression, {"コントロール", "地図", "CONTROL", "CTRL"}))
    return ftspControlCode;
  if (StartsWithOneOf(Expression, {"ユニット", "ステーション", "UNIT", "STATION"}))
    return ftspUnitCode;
  // Any other text is taken for a class name; whether such a class exists is for the caller to
  // find out.
  return ftspClassPoint;
}

OrvikScoreDataFieldType clsScoreFieldParser::ClassDataScoreFieldType(QString& Expression) const {
  Expression = Normalised(Expression).remove(QLatin1Char(':'));
  if (Expression.isEmpty()) return ftsrNone;
  // An unknown header is reported as ftsrOther, unlike an empty one, which is ftsrNone.
  return ScoreRuleHeaders().value(Expression, ftsrOther);
}

QString clsScoreFieldParser::ScoreDataStandardFieldName(OrvikScoreDataFieldType FieldType,
                                                        const QVariant& OptionData) const {
  // Each fixed name is also found by ScoreRuleHeaders once normalised: "Competition Time" becomes
  // "COMPETITIONTIME", which gives ftsrStandardTime again. A changed name needs its entry there.
  switch (FieldType) {
    case ftsrOther:
      return OptionData.toString();
    case ftsrStandardTime:
      return StandardName("競技時間", "Competition Time");
    case ftsrExtendedTime:
      return StandardName("延長時間", "Extended Time");
    case ftsrMaximumTime:
      return StandardName("最大時間", "Maximum Time");
    case ftsrStandardDeductionRate:
      return StandardName("減点率", "Deduction Rate");
    case ftsrStandardDeductionPoint:
      return StandardName("減点値", "Deduction Point");
    case ftsrExtendedDeductionRate:
      return StandardName("延長減点率", "Extended Deduction Rate");
    case ftsrExtendedDeductionPoint:
      return StandardName("延長減点値", "Extended Deduction Point");
    case ftsrMemberVisitTimeLimit:
      return StandardName("メンバーパンチ時間制限", "Member Visit Time Limit");
    case ftsrNone:
      break;
  }
  return QString();
}

QString clsScoreFieldParser::ScorePointDataStandardFieldName(OrvikScorePointDataFieldType FieldType,
                                                             const QVariant&) const {
  // A class-point column is headed by its class's own name, so it gets an empty text here.
  switch (FieldType) {
    case ftspControlCode:
      return StandardName("地図上の表記", "Code on map");
    case ftspUnitCode:
      return StandardName("ユニット", "Code of station");
    case ftspNone:
    case ftspClassPoint:
      break;
  }
  return QString();
}

}  // namespace OrvikClient2
