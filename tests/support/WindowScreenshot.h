#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTableView>
#include <QWidget>

#include "support/CutTexts.h"

namespace TestSupport {
// The cut texts of a window in its own fonts and then in a second font set:
// every widget's face changed to DejaVu Sans at the same size and weight, the
// window left to lay itself out for it, and the fonts put back afterwards.
// Entries of the second set name its face.
QStringList CutTextsInBothFontSets(QWidget& window);
}  // namespace TestSupport

namespace TestSupport {
// Every row of the window's grids once in view, as a user scrolls through
// them, so that grids that measure the rows they show have grown to every
// text; then back to the top.
inline void ShowEveryRow(QWidget& window) {
  for (QTableView* grid : window.findChildren<QTableView*>()) {
    if (grid->model() == nullptr) continue;
    for (int row = 0; row < grid->model()->rowCount(); row += 10)
      grid->scrollTo(grid->model()->index(row, 0));
    grid->scrollToTop();
  }
}
}  // namespace TestSupport

// Writes a picture of a window to <build>/screenshots/<name>.png, so a person
// can look at how a window test left it. True when the file was written.
// A text of the window that a user could not read whole, in its own fonts or
// in the second font set, fails the test.
inline bool SaveWindowScreenshot(QWidget& window, const QString& name) {
  for (const QString& cut : TestSupport::CutTextsInBothFontSets(window))
    ADD_FAILURE() << name.toStdString() << ": cut text: " << cut.toStdString();
  const QString folder = qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/screenshots");
  if (!QDir().mkpath(folder)) return false;
  return window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
