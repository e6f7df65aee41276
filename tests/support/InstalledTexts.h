#pragma once

#include <QFile>
#include <QTemporaryDir>

#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"

// The language the tests' installations are in: English, or the one
// ORVIK_TEST_LANGUAGE names ("ja"), so that every window of the suite and its
// cut-text check can be run in another language. Tests of English texts then
// fail; the cut texts are what such a run looks for.
inline QString TestLanguage() {
  const QString language = qEnvironmentVariable("ORVIK_TEST_LANGUAGE");
  return language.isEmpty() ? QStringLiteral("en") : language;
}

// An installation folder holding the texts of the repository in the tests'
// language and an "Orvik2.ini" naming it, made the program folder for the
// life of a test, so windows show their real captions.
class InstalledTexts {
 public:
  InstalledTexts() {
    InstallLanguage(TestLanguage());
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
  // Writes "Orvik2.ini" for a language ("en", "ja") and puts the repository's
  // texts of that language into the installation.
  void InstallLanguage(const QString& language) const {
    QFile ini(Folder() + QStringLiteral("Orvik2.ini"));
    if (ini.open(QIODevice::WriteOnly)) ini.write("LANGUAGE=" + language.toLatin1() + "\r\n");
    ini.close();
    const QString name = QStringLiteral("resource-%1.txt").arg(language);
    QFile::copy(qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/resources/") + name,
                Folder() + name);
  }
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
