#pragma once

#include <QFile>
#include <QString>

#include "support/InstalledTexts.h"

namespace TestSupport {

// Switches an installation to the repository's texts of another language
// ("ja") for the rest of its life, as a user's "Orvik2.ini" would, and back
// to the tests' language and its code page when it goes.
class InstalledLanguage {
 public:
  InstalledLanguage(InstalledTexts& texts, const QString& language) {
    texts.InstallLanguage(language);
    Common::basCommonFunction::SetProgramFolder(texts.Folder());
    Common::basCommonFunction::ResetResourceTexts();
    texts_ = &texts;
  }
  ~InstalledLanguage() {
    texts_->InstallLanguage(TestLanguage());
    Common::basCommonFunction::SetProgramFolder(texts_->Folder());
    Common::basCommonFunction::ResetResourceTexts();
    Common::basCommonFunction::LoadCommonSettings();
  }
  InstalledLanguage(const InstalledLanguage&) = delete;
  InstalledLanguage& operator=(const InstalledLanguage&) = delete;

 private:
  InstalledTexts* texts_;
};

}  // namespace TestSupport
