#pragma once

#include <QString>
#include <cstdint>

namespace OrvikClient2 {
class clsMainData;
}

// The texts that the status displays show for a punch taken from an online
// punch server.
namespace OrvikClientCtrl2::OnlinePunchTexts {

// Where the punch was taken: the two finish timings by their texts, an
// intermediate point by its name; empty for a point the event does not have.
QString PointName(const OrvikClient2::clsMainData* mainData, const QString& pointObjectId);
// A card that no runner uses ("RES_MESSAGE_ONLINE_CONTROL_UNKNOWN") or that
// several use ("RES_MESSAGE_ONLINE_CONTROL_UNDECIDED"): the error's text and
// the card number in angle brackets.
QString CardErrorText(const char* errorKey, int32_t cardNumber);

}  // namespace OrvikClientCtrl2::OnlinePunchTexts
