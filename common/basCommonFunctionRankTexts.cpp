#include "common/basCommonFunctionRankTexts.h"

#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace Common::basCommonFunction {
namespace {

const QChar kPlaceMark(0x4F4D);

struct StatusWord {
  QChar mark;
  QChar second;
};

// One-character status marks of the result lists and the second character of their words.
constexpr StatusWord kStatusWords[] = {
    {QChar(0x4EE3), QChar(0x8D70)},  // substitute runner
    {QChar(0x5F53), QChar(0x65E5)},  // entered on the day
    {QChar(0x53C2), QChar(0x8003)},  // outside the competition
};

QString OrdinalText(int number) {
  return CbasGeneral::ToOrdinalText(number, QString());
}

}  // namespace

QString FormatRankText(const QString& rankText) {
  LoadCommonSettings();
  if (const auto number = Platform::NumberText::ToNumber(rankText)) {
    if (IsJapanese()) return rankText + kPlaceMark;
    if (const auto rank = Platform::Rounding::ToLongHalfEven(*number)) return OrdinalText(*rank);
    return rankText;
  }
  if (rankText.size() == 1) {
    for (const StatusWord& word : kStatusWords) {
      if (rankText[0] == word.mark) return QString(word.mark) + word.second;
    }
  }
  return rankText;
}

QString GetNoPunchMessage(int controlOrder, const QString& controlText) {
  // There is no punched code here, so "$3" stays as the text has it.
  return FormatResourceText(QStringLiteral("RES_META_FOOT_NO_PUNCH_MESSAGE"),
                            OrdinalText(controlOrder), controlText, QStringLiteral("$3"),
                            QString::number(controlOrder));
}

QString GetMissPunchMessage(int controlOrder, const QString& controlText, int punchedCode) {
  return FormatResourceText(QStringLiteral("RES_META_FOOT_MISS_PUNCH_MESSAGE"),
                            OrdinalText(controlOrder), controlText, QString::number(punchedCode),
                            QString::number(controlOrder));
}

QString GetNoFinishMessage() {
  return GetResourceText(QStringLiteral("RES_META_FOOT_NO_FINISH_MESSAGE"));
}

}  // namespace Common::basCommonFunction
