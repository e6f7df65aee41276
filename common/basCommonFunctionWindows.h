#pragma once

class QWidget;

// Small window procedures shared by every program: showing owned windows,
// moving the focus and closing windows without failing on the way.
namespace Common::basCommonFunction {

// Input-method modes of the design's controls.
inline constexpr int kImeModeOn = 1;
inline constexpr int kImeModeOff = 2;
inline constexpr int kImeModeDisable = 3;

// Sets the control's input-method mode on a Japanese user locale under the
// Japanese language; does nothing elsewhere.
void SetImeMode(QWidget* control, int mode);

// Shows the window owned by `owner` (or without owner when there is none).
void ShowFormModeless(QWidget* owner, QWidget* window);
// The same, modal (a dialog returns when it is closed).
void ShowFormModal(QWidget* owner, QWidget* window);

// Moves the focus to the control when it can take it.
void SafeSetFocus(QWidget* control);
// Closes and releases the window; nothing for no window.
void SafeUnload(QWidget* window);

}  // namespace Common::basCommonFunction
