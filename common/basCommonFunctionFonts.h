#pragma once

#include <QFont>
#include <QList>

class QWidget;

// The common font of the program settings applied to fonts, controls and windows.
namespace Common::basCommonFunction {

// Sets the common face name, and the size of a size class 1 to 5 (other
// classes keep the size); bold and italic are only ever switched on.
void ApplyCommonFont(QFont& font, int sizeClass, bool bold, bool italic);
// The same on a control's font.
void ApplyControlFont(QWidget* control, int sizeClass, bool bold, bool italic);
// Gives every control of a window or user control the common font of class 1.
void ApplyFontToControls(QWidget* container);
// The same for a bare list of controls.
void ApplyFontToControls(const QList<QWidget*>& controls);

}  // namespace Common::basCommonFunction
