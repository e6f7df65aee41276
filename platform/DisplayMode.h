#pragma once

namespace Platform::DisplayMode {

enum class Result { Changed, NotSupported };

// A temporary change of the primary display's resolution, never stored.
// Where the platform offers no change of the display mode (this one runs
// under a window system that owns it) the answer is NotSupported and the
// display stays as it is.
Result SetDisplaySize(int width, int height);
// Back to the stored resolution; nothing to do where no change was made.
void RestoreDisplaySize();

}  // namespace Platform::DisplayMode
