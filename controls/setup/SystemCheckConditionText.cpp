/*
 * Turns a check function, its level and the service's info text into the words of one panel row.
 * Text refuses the unknown level, then chooses by function; most rows need only a resource text
 * with the info set into it. The intermediate row goes through IntermediateText, where
 * ReadIntermediateInfo cuts the info into items and ClientItemText and LinkItemText add to one
 * shared IntermediateInfo. Level and flags together then pick the wording. Nothing is kept between
 * calls.
 */
#include "controls/setup/SystemCheckConditionText.h"

#include <QStringList>

#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::FormatResourceText;
using Common::basCommonFunction::GetResourceText;
using Function = OrvikClient2::OrvikCheckingFunction;
using Level = OrvikClient2::OrvikSystemConditionLevel;

QString KeyWithList(const char* key, const QString& list) {
  return GetResourceText(key) + QStringLiteral(" ( ") + list + QStringLiteral(" )");
}

// "$1" is the info's first comma field, followed by the second in brackets
// when the info holds exactly two.
QString CheckTimeText(const char* key, const QString& info) {
  // An empty info still splits into one empty field, so "$1" becomes empty. With "a,b,c" only "a"
  // is shown, since the brackets need exactly two fields.
  const QStringList fields = info.split(u',');
  const QString text = FormatResourceText(QLatin1String(key), fields.value(0));
  return fields.size() == 2 ? text + QStringLiteral(" ( ") + fields.at(1) + QStringLiteral(" )")
                            : text;
}

QString DoneText(const QString& info) {
  return info.isEmpty() ? GetResourceText("RES_CAPTION_UNNECESSARY_TO_DO")
                        : CheckTimeText("RES_CAPTION_DONE_AT_THE_TIME", info);
}

// An intermediate-time client: its computer, with its runners when it counts them.
QString ClientItemText(const QStringList& fields,
                       SystemCheckConditionText::IntermediateInfo& read) {
  // Tested before the field count: a failed item can also have three fields, and its "FAILED"
  // would then be shown as a number of runners. The failed client leaves only the flag and no list
  // text.
  if (fields.value(2) == QLatin1String("FAILED")) {
    read.failed = true;
    return QString();
  }
  if (fields.size() == 3)
    return fields.at(1) + QStringLiteral(" <") +
           FormatResourceText(QStringLiteral("RES_CAPTION_RUNNERS"), fields.at(2)) + u'>';
  return fields.value(1);
}

// An online punch link: its computer, with the punch server and its status
// text when the item names them.
QString LinkItemText(const QStringList& fields, SystemCheckConditionText::IntermediateInfo& read) {
  // Flags are set and not cleared again, so one link with a low battery marks the whole row,
  // whatever the other links report.
  const QString state = fields.value(1);
  if (state == QLatin1String("LOW")) read.lowBattery = true;
  if (state == QLatin1String("STOPPED")) read.stopped = true;
  if (state == QLatin1String("SUSPENDED")) read.suspended = true;
  // "EL,LOW,PC1,SV,text" becomes PC1-SV with the text in angle brackets. The status text is
  // unescaped only after the split, so its own commas do not change the field count.
  if (fields.size() == 5)
    return fields.at(2) + u'-' + fields.at(3) + QStringLiteral(" <") +
           Common::basCommonFunction::UnescapeComma(fields.at(4)) + u'>';
  return fields.value(2);
}

// The order of the tests is the order of importance. On yellow, a low battery hides a suspended
// link; on the last level, a failed client hides suspended and stopped ones.
QString IntermediateText(Level level, const QString& info) {
  const SystemCheckConditionText::IntermediateInfo read =
      SystemCheckConditionText::ReadIntermediateInfo(info);
  if (level == Level::osclGreen) return KeyWithList("RES_CAPTION_FUNCTION_WORKING", read.list);
  if (level == Level::osclYellow) {
    if (read.lowBattery) return KeyWithList("RES_CAPTION_LOW_BATTERY", read.list);
    if (read.suspended) return KeyWithList("RES_LABEL_ONLINE_SUSPENDED", read.list);
    return KeyWithList("RES_CAPTION_FUNCTION_WORKING", read.list);
  }
  if (read.failed) return GetResourceText("RES_CAPTION_FUNCTION_CONNECTION_FAILED");
  if (read.suspended) return KeyWithList("RES_LABEL_ONLINE_SUSPENDED", read.list);
  if (read.stopped) return KeyWithList("RES_LABEL_ONLINE_STOPPED", read.list);
  return GetResourceText("RES_CAPTION_FUNCTION_NOT_WORK");
}

}  // namespace

QString SystemCheckConditionText::CaptionText(int index) {
  // The index goes straight into this table, so it must be 0 to 7, and the keys must keep their
  // places. kRowOrder changes only the order of use: its sixth entry, 7, picks the suspicious-data
  // caption.
  static const char* const kCaptionKeys[] = {
      "RES_CAPTION_CHECK_TARGET_CARD_READER",     "RES_CAPTION_CHECK_TARGET_PENACHECK_REPORT",
      "RES_CAPTION_CHECK_TARGET_PERSONAL_REPORT", "RES_CAPTION_CHECK_TARGET_RESULT_BOARD",
      "RES_CAPTION_CHECK_TARGET_INTERMEDIATE",    "RES_CAPTION_CHECK_TARGET_NET_TIME",
      "RES_CAPTION_CHECK_TARGET_RESULT_LIST",     "RES_CAPTION_CHECK_TARGET_SUSPICIOUS_DATA"};
  return GetResourceText(kCaptionKeys[index]);
}

SystemCheckConditionText::IntermediateInfo SystemCheckConditionText::ReadIntermediateInfo(
    const QString& info) {
  IntermediateInfo read;
  QStringList texts;
  for (const QString& item : info.split(Common::DelimiterTokens::kSystemCheckDelimiter)) {
    if (item.isEmpty()) continue;
    const QStringList fields = item.split(u',');
    QString text;
    // The first field tells the kind of item; an item of another kind yields no text and sets no
    // flag.
    if (fields.at(0) == QLatin1String("IC"))
      text = ClientItemText(fields, read);
    else if (fields.at(0) == QLatin1String("EL"))
      text = LinkItemText(fields, read);
    // Failed clients and items without a computer name are left out here, so the joined list has
    // no stray commas.
    if (!text.isEmpty()) texts.append(text);
  }
  read.list = texts.join(QStringLiteral(", "));
  return read;
}

std::optional<QString> SystemCheckConditionText::Text(Function function, Level level,
                                                      const QString& info) {
  // This must come before the switch, because IntermediateText would give an unknown level one of
  // its not-working texts.
  if (level == Level::osclUnknown) return std::nullopt;
  switch (function) {
    case Function::occfCardReader:
    case Function::occfPenacheckReport:
    case Function::occfPersonalReport:
    case Function::occfResultBoard:
      if (level == Level::osclGreen) return KeyWithList("RES_CAPTION_FUNCTION_WORKING", info);
      if (level == Level::osclRed) return GetResourceText("RES_CAPTION_FUNCTION_NOT_WORK");
      return std::nullopt;
    case Function::occfIntermediate:
      return IntermediateText(level, info);
    case Function::occfNetTime:
      if (level == Level::osclGreen) return DoneText(info);
      if (level == Level::osclRed)
        return GetResourceText(info == QLatin1String("NEVER") ? "RES_CAPTION_NEVER_EXECUTED"
                                                              : "RES_CAPTION_NET_TIME_GAP_EXISTS");
      return std::nullopt;
    case Function::occfPrintResultList:
      if (level == Level::osclGreen) return DoneText(info);
      if (level == Level::osclYellow)
        return CheckTimeText("RES_CAPTION_NOT_EXECUTED_FROM_THE_TIME", info);
      // Here the info goes in whole: "a,b" fills "$1" as it stands, while the yellow branch above
      // would split it and put "b" in brackets.
      return info.isEmpty() ? GetResourceText("RES_CAPTION_NEVER_EXECUTED")
                            : FormatResourceText(
                                  QStringLiteral("RES_CAPTION_NOT_EXECUTED_FROM_THE_TIME"), info);
    case Function::occfSuspiciousData:
      if (level == Level::osclGreen) return GetResourceText("RES_CAPTION_NO_SUSPICIOUS_DATA");
      if (level == Level::osclYellow) return GetResourceText("RES_CAPTION_SUSPICIOUS_DATA_EXISTS");
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace OrvikClientCtrl2
