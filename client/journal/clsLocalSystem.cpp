/*
 * Holds the start-up sequence of a client's local services and creates the name database on
 * demand. Init stores the owner window and options and prepares the parts already handed over, so
 * SetParts has to come before it for the logo and styles to appear. Readiness is kept in two flags
 * that are set but not cleared here, and RaiseWhenReady tests both after each change.
 */
#include "client/journal/clsLocalSystem.h"

#include <QWidget>

#include "client/journal/clsLocalNameData.h"
#include "common/CbasGeneralFiles.h"
#include "platform/SpecialFolders.h"

namespace OrvikClient2 {

namespace {

namespace Files = Common::CbasGeneral;

const QString kLocal = QStringLiteral("LOCAL");
const QString kLogFolder = QStringLiteral("LOG_FOLDER");

QObject* AsWindow(QObject* object) {
  // The widget test is what makes the static_cast in MainFormObject valid, so anything stored in
  // mainForm_ has to pass through here.
  return object != nullptr && object->isWidgetType() ? object : nullptr;
}

}  // namespace

clsLocalSystem::clsLocalSystem(QObject* parent)
    : QObject(parent) {
  configData_.setKeyName(QStringLiteral("Orvik\\2.0\\Local"));
  localEmitData_.Init(*this);
}

// Defined here, where clsLocalNameData is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
clsLocalSystem::~clsLocalSystem() = default;

clsLocalNameData* clsLocalSystem::LocalNameDataObject() {
  if (localNameData_) return localNameData_.get();
  localNameData_ = std::make_unique<clsLocalNameData>();
  localNameData_->SetLocalSystemObject(*this);
  // The flag is false until Init sets it, so a first request before Init makes the database
  // unsearched, and later requests return it as it is.
  if (loadLocalNameData_) {
    if (parts_) parts_->ShowLoadNameDataWindow(MainFormObject(), *this);
    localNameData_->SearchNameData();
  }
  return localNameData_.get();
}

void clsLocalSystem::ReloadLocalNameData() {
  if (!localNameData_) {
    localNameData_ = std::make_unique<clsLocalNameData>();
    localNameData_->SetLocalSystemObject(*this);
  }
  if (parts_) parts_->ShowLoadNameDataWindow(MainFormObject(), *this);
  localNameData_->ReloadNameData();
}

clsStyleData* clsLocalSystem::StyleDataObject() const {
  return parts_ ? parts_->StyleDataObject() : nullptr;
}

clsPrintManager* clsLocalSystem::PrintManagerObject() const {
  return parts_ ? parts_->PrintManagerObject() : nullptr;
}

void clsLocalSystem::SetParts(std::unique_ptr<LocalSystemParts> parts) {
  parts_ = std::move(parts);
  if (parts_) parts_->setPrintManagerDebugMode(debugMode_);
}

void clsLocalSystem::Init(QObject* mainFormObject, bool loadLocalNameData, bool loadLocalEmitData,
                          bool showStartLogo) {
  mainForm_ = AsWindow(mainFormObject);
  if (parts_) {
    if (showStartLogo) parts_->ShowStartLogo(MainFormObject());
    parts_->setPrintManagerDebugMode(debugMode_);
    parts_->SearchStyles();
  }
  if (loadLocalEmitData) localEmitData_.LoadTodayLogs();
  loadLocalNameData_ = loadLocalNameData;
  if (showStartLogo) {
    // Comes last because a directly connected handler may call LocalLoadFinished before emit
    // returns; the options must be stored by then.
    emit QueryInitialize();
    return;
  }
  localLoaded_ = true;
  RaiseWhenReady();
}

// The QPointer clears itself when the window is destroyed, so this gives nullptr then rather than
// a dangling pointer.
QWidget* clsLocalSystem::MainFormObject() const { return static_cast<QWidget*>(mainForm_.data()); }

void clsLocalSystem::ChangeMainForm(QObject* newFormObject) {
  if (QObject* window = AsWindow(newFormObject)) mainForm_ = window;
}

void clsLocalSystem::OtherComponentsInitialized() {
  otherComponentsReady_ = true;
  RaiseWhenReady();
}

void clsLocalSystem::LocalLoadFinished() {
  if (parts_) parts_->CloseStartLogo();
  localLoaded_ = true;
  RaiseWhenReady();
}

void clsLocalSystem::RaiseWhenReady() {
  // If OtherComponentsInitialized comes first, localLoaded_ is still false and nothing is raised;
  // LocalLoadFinished then finds both flags true.
  if (localLoaded_ && otherComponentsReady_) emit Initialized();
}

void clsLocalSystem::setDebugMode(bool value) {
  debugMode_ = value;
  if (parts_) parts_->setPrintManagerDebugMode(value);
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
  // Applies to configured and default folders alike: "Local" becomes "Orvik2/Local" under the
  // documents folder, then gets the platform's separators.
  folder = Files::ToPlatformSeparators(Files::RemovePathSeparator(folder));
  Files::CreateFolders(folder);
  return folder;
}

}  // namespace OrvikClient2
