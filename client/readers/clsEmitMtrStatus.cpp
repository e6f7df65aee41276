/*
 * Decodes a status message from fixed offsets into plain fields. Unlike the data message,
 * assigning a new one does not reset the object first, so a counter that CheckedLong refuses keeps
 * the value of the previous message, or 0 in a new object. A refused most recent package number
 * also shows the user a message.
 */
#include "client/readers/clsEmitMtrStatus.h"

#include "client/readers/MtrMessageFields.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Prompt.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

using namespace MtrMessageFields;

namespace {

constexpr int kEmitMtrStatusLength = 59;
constexpr int kPreviousSessionOffset = 29;

// A counter that does not fit keeps its value.
void TakeCounter(const QByteArray& message, int offset, int32_t& counter) {
  if (const std::optional<int32_t> value = CheckedLong(message, offset)) counter = *value;
}

}  // namespace

void clsEmitMtrStatus::setMessageData(const QByteArray& message) {
  // The length is checked before the first field is set, so a short message leaves the earlier
  // status whole.
  RequireLength(message, kEmitMtrStatusLength, "status");
  mtrId_ = Word(message, 6);
  currentTime_ = DateTime(message, 8);
  currentMilliSec_ = Word(message, 14);
  batteryStatus_ = Byte(message, 16);
  if (const std::optional<int32_t> recent = CheckedLong(message, 17)) {
    recentPackageNumber_ = *recent;
  } else {
    // The unit's package counter ran past what it can report.
    Platform::Prompt::Message box;
    box.text = Common::basCommonFunction::GetResourceText(QStringLiteral("RES_EMIT_MTR_CLEAR_DATA"));
    box.icon = Platform::Prompt::Icon::Exclamation;
    Platform::Prompt::Current().ShowMessage(box);
  }
  TakeCounter(message, 21, oldestPackageNumber_);
  TakeCounter(message, 25, currentSessionStartNumber_);
  // The seven four-byte counters fill offsets 29 to 56, right before the checksum byte at 57 and
  // the end byte at 58.
  for (int index = 0; index < kPreviousSessionCount; ++index)
    TakeCounter(message, kPreviousSessionOffset + 4 * index,
                previousSessionStartNumber_[static_cast<size_t>(index)]);
}

int32_t clsEmitMtrStatus::PreviousSessionStartNumber(int Index) const {
  if (Index < 1 || Index > kPreviousSessionCount)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("No previous MTR session %1").arg(Index));
  // Index 1 is slot 0, the counter at offset 29.
  return previousSessionStartNumber_[static_cast<size_t>(Index - 1)];
}

}  // namespace OrvikClient2
