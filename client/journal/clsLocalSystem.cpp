#include "client/journal/clsLocalSystem.h"

#include "client/journal/clsLocalNameData.h"
#include "common/CbasGeneralFiles.h"
#include "platform/SpecialFolders.h"

namespace OrvikClient2 {

namespace {

namespace Files = Common::CbasGeneral;

const QString kLocal = QStringLiteral("LOCAL");
const QString kLogFolder = QStringLiteral("LOG_FOLDER");

}  // namespace

clsLocalSystem::clsLocalSystem(QObject* parent)
    : QObject(parent) {
  configData_.setKeyName(QStringLiteral("Orvik\\2.0\\Local"));
  localEmitData_.Init(*this);
}

clsLocalSystem::~clsLocalSystem() = default;

clsLocalNameData* clsLocalSystem::LocalNameDataObject() {
  if (localNameData_) return localNameData_.get();
  localNameData_ = std::make_unique<clsLocalNameData>();
  localNameData_->SetLocalSystemObject(*this);
  if (loadLocalNameData_) localNameData_->SearchNameData();
  return localNameData_.get();
}

void clsLocalSystem::ReloadLocalNameData() {
  if (!localNameData_) {
    localNameData_ = std::make_unique<clsLocalNameData>();
    localNameData_->SetLocalSystemObject(*this);
  }
  localNameData_->ReloadNameData();
}

void clsLocalSystem::Init(bool loadLocalNameData, bool loadLocalEmitData) {
  if (loadLocalEmitData) localEmitData_.LoadTodayLogs();
  loadLocalNameData_ = loadLocalNameData;
}

QString clsLocalSystem::LocalLogFolder() const {
  return SettingFolder(kLocal, kLogFolder, QStringLiteral("Local"));
}

void clsLocalSystem::setLocalLogFolder(const QString& folder) {
  configData_.setValue(kLocal, kLogFolder, folder);
}

QString clsLocalSystem::SettingFolder(const QString& category, const QString& item,
                                      const QString& defaultName) const {
  QString folder = configData_.Value(category, item);
  if (folder.isEmpty())
    folder = Files::AddPathSeparator(Platform::SpecialFolders::Documents()) +
             QStringLiteral("Orvik2/") + defaultName;
  folder = Files::ToPlatformSeparators(Files::RemovePathSeparator(folder));
  Files::CreateFolders(folder);
  return folder;
}

}  // namespace OrvikClient2
