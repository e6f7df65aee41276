/*
 * Polls a chosen lap file every five seconds and sends what changed through LapFileImport.
 * StartWatching fixes the path and checks at once; CheckFile then compares the file's time and
 * size with those of the last successful import and calls ImportFile when either differs. The flag
 * working_ and the connection together decide, in RefreshControls, which controls are usable and
 * what the state line says. Losing the connection ends the watch, and it takes a new Start to
 * resume it.
 */
#include "launcher/frmImportMain.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/network/OrvikNetworkStatus.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/netviews/ctlNetworkLabel.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "launcher/LapFileImport.h"
#include "platform/Clock.h"
#include "platform/RuntimeError.h"
#include "platform/Timer.h"

namespace OrvikMenu2 {

namespace {

using Common::basCommonFunction::FormatResourceText;
using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::Placed;

const QString kImportRoutine = QStringLiteral("frmImportMain");
const QColor kImportBackColor(224, 224, 224);

// The refused records the state line names; the count says the rest.
constexpr int kRefusedIdsShown = 3;

// Five ids give the count 5 and the first three followed by ", ..."; three ids are listed in full
// without the dots.
QString RefusedText(const QStringList& refusedIds) {
  QString ids = refusedIds.mid(0, kRefusedIdsShown).join(QStringLiteral(", "));
  if (refusedIds.size() > kRefusedIdsShown) ids += QStringLiteral(", ...");
  return FormatResourceText(QStringLiteral("RES_MESSAGE_LAP_RECORDS_REFUSED"),
                            QString::number(refusedIds.size()), ids);
}

}  // namespace

frmImportMain::frmImportMain(QWidget* parent)
    : frmImportMain(QStringList(), Platform::Clock::Current(), parent) {}

// The clock is kept by reference and also drives the check timer, so it must outlive the window.
frmImportMain::frmImportMain(const QStringList& launcherArguments, Platform::Clock& clock,
                             QWidget* parent)
    : ToolModeWindow(QStringLiteral("Import"), Network::Joins, launcherArguments, parent),
      clock_(clock),
      timCheck_(new Platform::Timer(clock, this)) {
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  timCheck_->setInterval(kCheckIntervalMs);
  connect(timCheck_, &Platform::Timer::timeout, this,
          [this] { Common::RunEventHandler(kImportRoutine, [this] { CheckFile(); }); });
  CreateControls();
  Common::basCommonFunction::ApplyControlFont(this, 1, false, false);
  SetTexts();
  // Follows the font and the texts, since both decide how much width a text needs.
  Common::ContentWidth::FitTexts(centralWidget());
  setFixedSize(ToPixels(7515), ToPixels(2115) + menuBar()->sizeHint().height());
  // Gives the buttons and the state line their idle state before OnInitialized has run.
  ShowDisconnected();
}

frmImportMain::~frmImportMain() = default;

void frmImportMain::CreateControls() {
  auto* area = new QWidget(this);
  setCentralWidget(area);
  area->setAutoFillBackground(true);
  OrvikClientCtrl2::SetWidgetColor(area, QPalette::Window, kImportBackColor);
  // Placed without a size; adjustSize in SetTexts gives it one once the text is known. The state
  // label below gets its size in ShowResult in the same way.
  lblLapFile_ = Placed(new QLabel(area), 300, 240, 0, 0);
  lblLapFile_->setObjectName(QStringLiteral("lblLapFile"));
  txtLapFile_ = Placed(new QLineEdit(area), 360, 510, 6315, 285);
  txtLapFile_->setObjectName(QStringLiteral("txtLapFile"));
  cmdRefer_ = Placed(new QPushButton(QStringLiteral("..."), area), 6720, 480, 435, 315);
  cmdRefer_->setObjectName(QStringLiteral("cmdRefer"));
  cmdStart_ = Placed(new QPushButton(area), 300, 1020, 915, 375);
  cmdStart_->setObjectName(QStringLiteral("cmdStart"));
  cmdStop_ = Placed(new QPushButton(area), 1320, 1020, 915, 375);
  cmdStop_->setObjectName(QStringLiteral("cmdStop"));
  lblMode_ = Placed(new QLabel(area), 2460, 1140, 0, 0);
  lblMode_->setObjectName(QStringLiteral("lblMode"));
  // The line can show ids of refused records. QLabel would otherwise guess the format and could
  // render such a text as markup.
  lblMode_->setTextFormat(Qt::PlainText);
  lblNetwork_ = Placed(new OrvikClientCtrl2::ctlNetworkLabel(area), 180, 1620, 1500, 330);
  lblNetwork_->setObjectName(QStringLiteral("lblNetwork"));

  const auto command = [this](QPushButton* button, void (frmImportMain::*run)()) {
    connect(button, &QPushButton::clicked, this, [this, run] {
      Common::RunEventHandler(kImportRoutine, [this, run] { (this->*run)(); });
    });
  };
  command(cmdRefer_, &frmImportMain::ChooseFile);
  command(cmdStart_, &frmImportMain::StartWatching);
  command(cmdStop_, &frmImportMain::StopWatching);
  // Typing a path by hand thus enables Start, and clearing the box disables it.
  connect(txtLapFile_, &QLineEdit::textChanged, this,
          [this] { Common::RunEventHandler(kImportRoutine, [this] { RefreshControls(); }); });
}

void frmImportMain::SetTexts() {
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_IMPORT") + QStringLiteral(" - Orvik 2"));
  lblLapFile_->setText(GetResourceText("RES_LABEL_LAP_FILE"));
  lblLapFile_->adjustSize();
  cmdStart_->setText(GetResourceText("RES_BUTTON_CONNECT"));
  cmdStop_->setText(GetResourceText("RES_BUTTON_DISCONNECT"));
}

void frmImportMain::OnInitialized() {
  using OrvikClient2::clsClientSystem;
  clsClientSystem* clientSystem = ClientSystemObject();
  lblNetwork_->setClientSystemObject(clientSystem);
  // Connecting refreshes the controls but starts no watch, because ShowDisconnected has cleared
  // working_.
  connect(clientSystem, &clsClientSystem::Connected, this,
          [this] { Common::RunEventHandler(kImportRoutine, [this] { RefreshControls(); }); });
  connect(clientSystem, &clsClientSystem::Disconnected, this,
          [this] { Common::RunEventHandler(kImportRoutine, [this] { ShowDisconnected(); }); });
  ShowDisconnected();
}

void frmImportMain::RefreshControls() {
  const char* key;
  bool canStart = false;
  bool canStop = false;
  // The order of the cases matters: being offline outranks the watch, and a running watch outranks
  // the content of the box.
  if (!IsConnected()) {
    key = "RES_MESSAGE_OFFLINE";
  } else if (working_) {
    key = "RES_MESSAGE_WORKING";
    canStop = true;
  } else if (!txtLapFile_->text().trimmed().isEmpty()) {
    key = "RES_MESSAGE_NOT_WORKING";
    canStart = true;
  } else {
    key = "RES_MESSAGE_SELECT_FILE";
  }
  // Replaces whatever stood in the state line, including the result of the last import.
  ShowResult(key);
  cmdStart_->setEnabled(canStart);
  cmdStop_->setEnabled(canStop);
  // Locked during a watch, so the path shown stays the one being watched.
  txtLapFile_->setEnabled(!working_ || !IsConnected());
  cmdRefer_->setEnabled(!working_ || !IsConnected());
}

void frmImportMain::ShowResult(const char* key, const QString& detail) {
  lblMode_->setText(GetResourceText(key) + detail);
  lblMode_->adjustSize();
}

void frmImportMain::ChooseFile() {
  dlgSave_.InitDir = txtLapFile_->text();
  const QString path = OrvikClientCtrl2::CbasControl::ShowFileDialog(
      dlgSave_, OrvikClientCtrl2::CbasControl::kSaveFile, lblLapFile_->text(),
      GetResourceText("RES_FILTER_LAP_FILE"));
  if (!path.isEmpty()) txtLapFile_->setText(path);
  RefreshControls();
}

// RefreshControls must come before CheckFile: it writes the working message, which would otherwise
// wipe out the result of the first import.
void frmImportMain::StartWatching() {
  working_ = true;
  watchedFile_ = txtLapFile_->text().trimmed();
  RefreshControls();
  timCheck_->start();
  // Without this call the first import would wait for the first tick, five seconds later.
  CheckFile();
}

void frmImportMain::StopWatching() {
  timCheck_->stop();
  working_ = false;
  RefreshControls();
  // Forgetting the time and size makes the next Start import the file even if it has not changed.
  lastFileTime_ = QDateTime();
  lastFileLength_ = 0;
}

// Unlike StopWatching, this keeps the remembered time and size, so an unchanged file is not read
// again after a reconnect and a new Start.
void frmImportMain::ShowDisconnected() {
  working_ = false;
  timCheck_->stop();
  RefreshControls();
}

void frmImportMain::CheckFile() {
  // A file that does not exist yet is no error: the watch goes on and picks it up at the first
  // tick after it appears.
  if (!working_ || !IsConnected() || !Common::CbasGeneral::FileExists(watchedFile_)) return;
  const QFileInfo file(watchedFile_);
  // Time and size are taken before the import. If the file is written to meanwhile, the stored
  // values are the older ones and the next tick imports it again.
  const QDateTime fileTime = file.lastModified();
  if (!fileTime.isValid()) return;
  const qint64 fileLength = file.size();
  if (fileLength == lastFileLength_ && fileTime == lastFileTime_) return;
  if (!ImportFile()) return;
  // Stored after a success alone; a failed import leaves the old values, so the file still counts
  // as changed.
  lastFileTime_ = fileTime;
  lastFileLength_ = fileLength;
}

bool frmImportMain::ImportFile() {
  // One reading of the clock serves both the loading and the stamp on the state line.
  const QDateTime now = clock_.CurrentDateTime();
  const QString stamp = QStringLiteral(" (") + now.toString(QStringLiteral("hh:mm:ss")) +
                        QLatin1Char(')');
  const std::shared_ptr<Telvane2::clsTelvane2> library = LapFileImport::LoadCopy(watchedFile_, now);
  if (!library) {
    ShowResult("RES_MESSAGE_READ_FAILURE", stamp);
    return false;
  }
  OrvikClient2::clsClientSystem* clientSystem = ClientSystemObject();
  const LapFileComparison comparison =
      LapFileImport::Compare(*library, *clientSystem->DataSystemObject()->MainDataObject());
  try {
    LapFileImport::Send(comparison, *clientSystem->DataSystemObject()->ChangesDataObject(),
                        *clientSystem->OperationDataObject());
  } catch (const Platform::RuntimeError&) {
    // Nothing was stocked: the next tick tries the file again.
    ShowResult("RES_MESSAGE_READ_FAILURE", stamp);
    return false;
  }
  ShowResult("RES_MESSAGE_READ_COMPLETE",
             comparison.refusedIds.isEmpty()
                 ? stamp
                 : stamp + QLatin1Char(' ') + RefusedText(comparison.refusedIds));
  // Refused records still count as a success, so they are not tried again until the file changes.
  return true;
}

// A window made by its name gets the constructor that takes just a parent.
ORVIK_REGISTER_CONTROL(frmImportMain)

}  // namespace OrvikMenu2
