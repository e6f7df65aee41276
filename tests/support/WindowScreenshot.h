#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QWidget>

#include "support/CutTexts.h"

// Writes a picture of a window to <build>/screenshots/<name>.png, so a person
// can look at how a window test left it. True when the file was written.
// A text of the window that a user could not read whole fails the test.
inline bool SaveWindowScreenshot(QWidget& window, const QString& name) {
  for (const QString& cut : TestSupport::CutTexts(window))
    ADD_FAILURE() << name.toStdString() << ": cut text: " << cut.toStdString();
  const QString folder = qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/screenshots");
  if (!QDir().mkpath(folder)) return false;
  return window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
