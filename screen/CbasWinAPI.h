#pragma once

// The display and cursor routines of the full-screen window.
namespace OrvikScreen2::CbasWinAPI {

// False when the platform refuses or cannot change the resolution.
bool SetDisplaySize(int width, int height);
void RestoreDisplaySize();
// One step of the cursor's show counter: hidden while any hide is not undone.
void ShowMouseCursor(bool show);
// Hidden steps not yet undone.
int HiddenCursorCount();

}  // namespace OrvikScreen2::CbasWinAPI
