/*
 * Maps positions counted from 1 onto a zero-based string list and checks the bounds before each
 * access.
 */
#include "client/multiday/MultiDayNameList.h"

#include "platform/RuntimeError.h"

namespace OrvikClient2 {

QString MultiDayNameList::Name(int32_t position) const {
  if (position < 1) ThrowOutOfRange();
  return position > Count() ? QString() : names_[position - 1];
}

void MultiDayNameList::SetName(int32_t position, const QString& name) {
  if (position < 1 || position > kMaxCount) ThrowOutOfRange();
  // Setting position 5 in a list of 2 makes it 5 long, with 3 and 4 empty.
  if (position > Count()) Resize(position);
  names_[position - 1] = name;
}

void MultiDayNameList::Resize(int32_t count) {
  if (count < 0 || count > kMaxCount) ThrowOutOfRange();
  names_.resize(count);
}

int32_t MultiDayNameList::CategoryPosition(int32_t index) {
  if (index < 0) ThrowOutOfRange();
  // Indexes 0 and 1 both mean position 1; higher ones stay as they are.
  return index == 0 ? 1 : index;
}

void MultiDayNameList::ThrowOutOfRange() {
  throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                               QStringLiteral("Subscript out of range"));
}

}  // namespace OrvikClient2
