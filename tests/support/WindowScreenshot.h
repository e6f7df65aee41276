#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

// Writes a picture of a window to <build>/screenshots/<name>.png, so a person
// can look at how a window test left it. True when the file was written.
inline bool SaveWindowScreenshot(QWidget& window, const QString& name) {
  const QString folder = qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/screenshots");
  if (!QDir().mkpath(folder)) return false;
  return window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
