/*
 * Refuses every change of size, so there is nothing to restore.
 */
#include "platform/DisplayMode.h"

namespace Platform::DisplayMode {

Result SetDisplaySize(int, int) { return Result::NotSupported; }

void RestoreDisplaySize() {}

}  // namespace Platform::DisplayMode
