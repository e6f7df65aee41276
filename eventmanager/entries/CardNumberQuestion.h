#pragma once

#include <QString>
#include <cstdint>

#include "eventmanager/document/ManagerTables.h"

// The questions of the windows that give an entry its card number.
namespace OrvikEventManager2::CardNumberQuestion {

// Asks `text` with Yes and No under the title of `titleKey`; true for Yes.
bool AnswersYes(const QString& text, const char* titleKey);

// Before the card number goes to the entry of `startNumber`: when another
// entry, the first in table order, holds it as its first card, asks
// "RES_MESSAGE_CARD_NUMBER_USED" naming that entry. True when none holds it
// (card 0 never counts) or the answer is Yes.
bool MayGive(const RunnerTableType& runners, qint32 startNumber, int32_t cardNumber, const char* titleKey);

}  // namespace OrvikEventManager2::CardNumberQuestion
