#pragma once

#include <QFile>
#include <QString>

#include "platform/CodePage.h"
#include "support/InstalledTexts.h"

namespace TestSupport {

// Switches an installation to the repository's texts of another language
// ("ja") for the rest of its life, as a user's "Orvik2.ini" would, and back
// to the English texts and code page when it goes.
class InstalledLanguage {
 public:
  InstalledLanguage(InstalledTexts& texts, const QString& language) {
    QFile ini(texts.Folder() + QStringLiteral("Orvik2.ini"));
    if (ini.open(QIODevice::WriteOnly)) ini.write("LANGUAGE=" + language.toLatin1() + "\r\n");
    ini.close();
    const QString name = QStringLiteral("resource-%1.txt").arg(language);
    QFile::copy(qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/resources/") + name,
                texts.Folder() + name);
    Common::basCommonFunction::SetProgramFolder(texts.Folder());
    Common::basCommonFunction::ResetResourceTexts();
    texts_ = &texts;
  }
  ~InstalledLanguage() {
    QFile ini(texts_->Folder() + QStringLiteral("Orvik2.ini"));
    if (ini.open(QIODevice::WriteOnly)) ini.write("LANGUAGE=en\r\n");
    ini.close();
    Common::basCommonFunction::SetProgramFolder(texts_->Folder());
    Common::basCommonFunction::ResetResourceTexts();
    Platform::CodePage::SetSystemCodePage("CP1252");
  }
  InstalledLanguage(const InstalledLanguage&) = delete;
  InstalledLanguage& operator=(const InstalledLanguage&) = delete;

 private:
  InstalledTexts* texts_;
};

}  // namespace TestSupport
