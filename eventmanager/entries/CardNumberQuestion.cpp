/*
 * Puts yes-or-no questions to the user and decides whether a card number may go to an entry. The
 * check scans the runner table and turns to the prompt only when another runner holds the card.
 */
#include "eventmanager/entries/CardNumberQuestion.h"

#include "client/entities/clsManagerRunner.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Prompt.h"

namespace OrvikEventManager2::CardNumberQuestion {

using Common::basCommonFunction::GetResourceText;
using Platform::Prompt;

bool AnswersYes(const QString& text, const char* titleKey) {
  Prompt::Message question;
  question.text = text;
  question.title = GetResourceText(titleKey);
  question.buttons = Prompt::Buttons::YesNo;
  question.icon = Prompt::Icon::Question;
  return Prompt::Current().ShowMessage(question) == Prompt::Answer::Yes;
}

bool MayGive(const RunnerTableType& runners, qint32 startNumber, int32_t cardNumber, const char* titleKey) {
  if (cardNumber == 0) return true;
  for (const auto& other : runners) {
    // The entry's own row is passed over by its start number, so giving an entry the card it
    // already has raises no question.
    if (other->StartNumber() == startNumber || other->CardNumber() != cardNumber) continue;
    const QString holder = other->StartNumberToString(QStringLiteral("(000)")) + u' ' + other->RunnerName1();
    // The answer for the first holder settles the matter; further holders are not asked about.
    return AnswersYes(GetResourceText("RES_MESSAGE_CARD_NUMBER_USED").replace(QStringLiteral("$1"), holder),
                      titleKey);
  }
  return true;
}

}  // namespace OrvikEventManager2::CardNumberQuestion
