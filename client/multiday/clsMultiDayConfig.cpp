/*
 * Keeps two folder paths in the user's settings and tries to have the folder for new series in
 * place when it is asked for. Init creates the settings object that the other methods read and
 * write, so it has to run before them.
 */
#include "client/multiday/clsMultiDayConfig.h"

#include <QCoreApplication>
#include <QDir>

#include "client/multiday/FolderContentCopy.h"
#include "client/network/clsConfigData.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasWinAPI.h"

namespace OrvikClient2 {

namespace {

namespace gen = Common::CbasGeneral;

const QString kCategory = QStringLiteral("MULTI_DAY_EVENT");
const QString kDefaultFolderItem = QStringLiteral("DEFAULT_FOLDER");
const QString kLastFolderItem = QStringLiteral("LAST_FOLDER");
const QString kDataFolderName = QStringLiteral("MultiDayData");

}  // namespace

clsMultiDayConfig::clsMultiDayConfig() = default;

// Defined here, where clsConfigData is a complete type, as the unique_ptr needs for deleting it.
clsMultiDayConfig::~clsMultiDayConfig() = default;

void clsMultiDayConfig::Init(const QString& programFolder) {
  settings_ = std::make_unique<clsConfigData>();
  settings_->setKeyName(QStringLiteral("Orvik\\2.0\\MultiDay"));
  programFolder_ =
      programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
}

// Reading this value can create folders on disk, although the method is const.
QString clsMultiDayConfig::DefaultDataFolder() const {
  const QString stored = settings_->Value(kCategory, kDefaultFolderItem);
  QString result;
  if (!stored.isEmpty()) {
    result = gen::AddPathSeparator(stored);
  } else {
    const QString base =
        gen::AddPathSeparator(Common::CbasWinAPI::GetSpecialFolder(
            0, Common::CbasWinAPI::kDocumentsFolder)) +
        QStringLiteral("Orvik2");
    const QString dataFolder = gen::AddPathSeparator(base) + kDataFolderName;
    result = gen::AddPathSeparator(dataFolder);
    gen::CreateFolders(base);
    // The sample is copied only while the folder does not exist, so files the user deleted from it
    // later do not come back.
    if (!gen::FolderExists(result)) {
      gen::CreateFolders(dataFolder);
      gen::CreateFolders(gen::AddPathSeparator(dataFolder) + QStringLiteral("Sample"));
      CopyFolderContent(gen::AddPathSeparator(programFolder_) + kDataFolderName, dataFolder);
    }
  }
  // Made when missing, with one more try.
  for (int attempt = 0; attempt < 2 && !gen::FolderExists(result); ++attempt) gen::CreateFolders(result);
  return result;
}

// Stored as given; DefaultDataFolder adds the separator when reading, and an empty stored value
// sends it back to the documents folder.
void clsMultiDayConfig::setDefaultDataFolder(const QString& value) {
  settings_->setValue(kCategory, kDefaultFolderItem, value);
}

QString clsMultiDayConfig::LastFolder() const {
  return settings_->Value(kCategory, kLastFolderItem);
}

void clsMultiDayConfig::setLastFolder(const QString& value) {
  settings_->setValue(kCategory, kLastFolderItem, value);
}

}  // namespace OrvikClient2
