#pragma once

#include <QFile>
#include <QTemporaryDir>

#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"

// An installation folder holding the English texts of the repository and an
// "Orvik2.ini" for English, made the program folder for the life of a test,
// so windows show their real captions.
class InstalledTexts {
 public:
  InstalledTexts() {
    QFile ini(Folder() + QStringLiteral("Orvik2.ini"));
    if (ini.open(QIODevice::WriteOnly)) ini.write("LANGUAGE=en\r\n");
    ini.close();
    QFile::copy(
        qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/resources/resource-en.txt"),
        Folder() + QStringLiteral("resource-en.txt"));
    Common::basCommonFunction::SetProgramFolder(dir_.path());
    Common::basCommonFunction::ResetResourceTexts();
  }
  ~InstalledTexts() {
    Common::basCommonFunction::ResetResourceTexts();
    Common::basCommonFunction::SetProgramFolder(QString());
  }
  InstalledTexts(const InstalledTexts&) = delete;
  InstalledTexts& operator=(const InstalledTexts&) = delete;

  // The installation folder with a trailing separator.
  QString Folder() const { return dir_.path() + QLatin1Char('/'); }
  // Puts the style package the build makes of the delivered styles into the
  // installation; false when it could not be copied.
  bool InstallStylePackage() const {
    return QFile::copy(
        qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/client/Style.cab"),
        Folder() + QStringLiteral("Style.cab"));
  }

 private:
  QTemporaryDir dir_;
};
