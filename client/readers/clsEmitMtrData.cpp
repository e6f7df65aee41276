/*
 * Decodes one card reading from fixed offsets of a data message and rebuilds a card image from the
 * same bytes. setMessageData resets the object, takes the head fields, then runs DecodePunches and
 * DecodeText, which both work on the stored message_. The getters afterwards only return decoded
 * values, while CardBinary goes back to message_.
 */
#include "client/readers/clsEmitMtrData.h"

#include <cmath>

#include "client/readers/MtrMessageFields.h"
#include "platform/CodePage.h"
#include "platform/DateSerial.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

using namespace MtrMessageFields;

namespace {

constexpr int kEmitMtrDataLength = 234;
constexpr int kCardImageLength = 217;
constexpr int kPunchOffset = 26;
constexpr int kTextOffset = 176;
constexpr int kLastPunchCode = 250;
constexpr int kVersionCode = 254;
// The card's system text (its first 32 characters) names older cards that
// carry no version record.
constexpr int kSystemTextLength = 32;
constexpr int kDisplayStart = 33;

[[noreturn]] void NoSuchPunch(int punchIndex) {
  throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                               QStringLiteral("No MTR punch record %1").arg(punchIndex));
}

}  // namespace

void clsEmitMtrData::setMessageData(const QByteArray& message) {
  RequireLength(message, kEmitMtrDataLength, "data");
  // Everything but the real-time flag comes from this message alone.
  const std::optional<bool> isRealTime = isRealTime_;
  *this = clsEmitMtrData();
  isRealTime_ = isRealTime;
  message_ = message.left(kEmitMtrDataLength);
  mtrId_ = Word(message, 6);
  timeStampTime_ = DateTime(message, 8);
  timeStampMilliSec_ = Word(message, 14);
  // When CheckedLong gives no value the package number stays 0, as the object has just been reset.
  if (const std::optional<int32_t> package = CheckedLong(message, 16)) packageNumber_ = *package;
  cardId_ = Triple(message, 20);
  productWeek_ = Byte(message, 23);
  productYear_ = FourDigitYear(Byte(message, 24));
  headSum_ = Byte(message, 25);
  // Punches come before text: DecodeText derives a version from the text only if no version record
  // has set cardVersion_.
  DecodePunches();
  DecodeText();
}

void clsEmitMtrData::DecodePunches() {
  const double timeOfDay = timeStampTime_ - std::floor(timeStampTime_);
  for (int k = 1; k <= kPunchCount; ++k) {
    const int offset = kPunchOffset + 3 * (k - 1);
    const int code = Byte(message_, offset);
    const int seconds = Word(message_, offset + 1);
    // Codes 251 to 253 and 255 match neither branch, so their slots keep code 0 and time 0.
    if (code <= kLastPunchCode) {
      unitCode_[PunchSlot(k)] = code;
      unitTime_[PunchSlot(k)] = Platform::DateSerial::FromTime(0, seconds / 60, seconds % 60);
      // An empty record does not end the list: codes 31, 0, 45 in the first three records give a
      // count of 3. The last punch also decides activateTime_, since each later one overwrites it.
      if (code != 0) {
        punchCount_ = k;
        activateTime_ = timeOfDay - unitTime_[PunchSlot(k)];
      }
    } else if (code == kVersionCode) {
      // Kept as minutes and seconds: 2:05 is version 2.05.
      cardVersion_ = static_cast<float>(seconds / 60 + (seconds % 60) / 100.0);
    }
  }
}

void clsEmitMtrData::DecodeText() {
  const QByteArray codePage = Platform::CodePage::SystemCodePage();
  asciiString_.clear();
  for (int offset = kTextOffset; offset < kTextOffset + kTextLength; ++offset) {
    // One character a byte, whatever the code page makes of it.
    const QString character = Platform::CodePage::Decode(message_.mid(offset, 1), codePage);
    // A byte that decodes to nothing still takes one position; the fixed character positions used
    // by Display and AllDisplay depend on it.
    asciiString_ += character.isEmpty() ? QChar(QChar::ReplacementCharacter) : character.at(0);
  }
  if (cardVersion_ != 0.0f) return;
  // The comparison covers all 32 characters, so the trailing blanks in the literals are part of
  // the match.
  const QString systemText = asciiString_.left(kSystemTextLength);
  if (systemText == QStringLiteral("EMIT EPT SYS VER 2              "))
    cardVersion_ = 2.0f;
  else if (systemText == QStringLiteral("REGNLY TRACK RECORDING SYSTEM   "))
    cardVersion_ = 1.0f;
}

QByteArray clsEmitMtrData::CardBinary() const {
  QByteArray image(kCardImageLength, '\0');
  // Before a message is assigned the image is all zeros, still at its full length.
  if (message_.size() < kEmitMtrDataLength) return image;
  // Image element e (from 1) lies at index e - 1.
  auto copy = [&](int firstElement, int firstOffset, int count) {
    for (int i = 0; i < count; ++i) image[firstElement - 1 + i] = message_[firstOffset + i];
  };
  copy(3, 20, 3);
  copy(7, 23, 2);
  // The punch records fill elements 11 to 160 and the text 161 to 216. Elements 1, 2, 6, 9, 10 and
  // 217 are not copied and stay 0.
  copy(11, kPunchOffset, 3 * kPunchCount);
  copy(161, kTextOffset, kTextLength);
  return image;
}

QString clsEmitMtrData::AllDisplay() const {
  return asciiString_.mid(kDisplayStart - 1);
}

QString clsEmitMtrData::Display(int Index) const {
  // Index -3 starts at character 1 and is the lowest accepted; -4 would start at -7 and raises.
  // Index 4 starts at 57, past the text, and gives an empty string.
  const int start = Index * 8 + 25;
  if (start < 1)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("No MTR display line %1").arg(Index));
  return asciiString_.mid(start - 1, 8);
}

size_t clsEmitMtrData::PunchSlot(int punchIndex) {
  if (punchIndex < 1 || punchIndex > kPunchCount) NoSuchPunch(punchIndex);
  return static_cast<size_t>(punchIndex - 1);
}

int32_t clsEmitMtrData::UnitCode(int PunchIndex) const {
  return unitCode_[PunchSlot(PunchIndex)];
}

double clsEmitMtrData::UnitTime(int PunchIndex) const {
  return unitTime_[PunchSlot(PunchIndex)];
}

}  // namespace OrvikClient2
