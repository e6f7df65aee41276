#include "common/basCommonFunctionFonts.h"

#include <QVariant>
#include <QWidget>

#include "common/basCommonFunctionSettings.h"

namespace Common::basCommonFunction {
namespace {

// The float button draws with two fonts of its own instead of its widget font.
void ApplyFloatButtonFont(QWidget* control, const char* property) {
  const QVariant value = control->property(property);
  if (!value.canConvert<QFont>()) return;
  QFont font = value.value<QFont>();
  ApplyCommonFont(font, 1, false, false);
  control->setProperty(property, font);
}

void ApplyToControl(QWidget* control) {
  if (qstrcmp(control->metaObject()->className(), "ctlFloatButton") == 0) {
    ApplyFloatButtonFont(control, "Font1");
    ApplyFloatButtonFont(control, "FontOnMouse1");
  } else {
    ApplyControlFont(control, 1, false, false);
  }
}

}  // namespace

// Qt fonts carry no character set: glyphs are chosen by script, so the
// local character set setting has nothing to set here.
void ApplyCommonFont(QFont& font, int sizeClass, bool bold, bool italic) {
  font.setFamily(GetFontName());
  const int size = GetFontSize(sizeClass);
  if (sizeClass >= 1 && sizeClass <= 5 && size > 0) font.setPointSize(size);
  if (bold) font.setBold(true);
  if (italic) font.setItalic(true);
}

void ApplyControlFont(QWidget* control, int sizeClass, bool bold, bool italic) {
  if (control == nullptr) return;
  QFont font = control->font();
  ApplyCommonFont(font, sizeClass, bold, italic);
  control->setFont(font);
}

void ApplyFontToControls(QWidget* container) {
  if (container == nullptr) return;
  ApplyFontToControls(container->findChildren<QWidget*>());
}

void ApplyFontToControls(const QList<QWidget*>& controls) {
  for (QWidget* control : controls) {
    if (control != nullptr) ApplyToControl(control);
  }
}

}  // namespace Common::basCommonFunction
