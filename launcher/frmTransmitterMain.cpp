/*
 * Keeps the lines of the "CHANGES" sync data in one list, where a line's number is its position
 * counted from 1, and moves ranges of that list through files. Init data starts the list anew and
 * additional data extends it. Export writes a range and then moves the last export number, which
 * decides where the next increment begins. Import reads and checks a file, then adds its lines to
 * the same sync data. The network signals that bring lines, the buttons and the menu entry all run
 * their work through Common::RunEventHandler.
 */
#include "launcher/frmTransmitterMain.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "client/network/OrvikNetworkStatus.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/DelimiterTokens.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/netviews/ctlNetworkLabel.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "launcher/ChangesTransferFile.h"
#include "platform/Prompt.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"
#include "platform/SoundPlayer.h"
#include "platform/TrimSpaces.h"

namespace OrvikMenu2 {

namespace {

using Common::basCommonFunction::FormatResourceText;
using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::Placed;

const QString kTransmitterRoutine = QStringLiteral("frmTransmitterMain");
const QColor kTransmitterBackColor(224, 224, 224);
const QColor kTransmitterCaptionColor(64, 64, 64);

// A label on one line at its design place, as wide as its text.
QLabel* PlacedLabel(QWidget* parent, const char* name, int left, int top) {
  auto* label = Placed(new QLabel(parent), left, top, 0, 0);
  label->setObjectName(QLatin1String(name));
  return label;
}

QLabel* CaptionLabel(QWidget* parent, const char* name, int left, int top) {
  QLabel* label = PlacedLabel(parent, name, left, top);
  OrvikClientCtrl2::SetWidgetColor(label, QPalette::WindowText, kTransmitterCaptionColor);
  return label;
}

// A file name comes from the file dialog: shown as it stands.
QLabel* FileNameLabel(QWidget* parent, const char* name, int left, int top) {
  QLabel* label = PlacedLabel(parent, name, left, top);
  // QLabel would otherwise guess the format, and a name holding something like "<b>" would be
  // drawn as markup.
  label->setTextFormat(Qt::PlainText);
  return label;
}

// No layout sizes these labels, so without adjustSize a longer text would be cut at the width of
// the one before.
void SetLabelText(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

void TransmitterBeep() {
  Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
}

}  // namespace

frmTransmitterMain::frmTransmitterMain(QWidget* parent)
    : frmTransmitterMain(QStringList(), parent) {}

frmTransmitterMain::frmTransmitterMain(const QStringList& launcherArguments, QWidget* parent)
    : ToolModeWindow(QStringLiteral("Transmitter"), Network::Joins, launcherArguments, parent) {
  // The window has a fixed size, so there is nothing to maximise to.
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  QMenu* edit = menuBar()->addMenu(QString());
  mnuEdit_ = edit->menuAction();
  mnuSetLastNumber_ = edit->addAction(QString());
  mnuSetLastNumber_->setObjectName(QStringLiteral("mnuSetLastNumber"));
  connect(mnuSetLastNumber_, &QAction::triggered, this,
          [this] { Common::RunEventHandler(kTransmitterRoutine, [this] { SetLastNumber(); }); });
  CreateControls();
  // The font comes before the texts because SetLabelText sizes each label to its text in the font
  // it has at that moment.
  Common::basCommonFunction::ApplyControlFont(this, 1, false, false);
  SetTexts();
  Common::ContentWidth::FitTexts(centralWidget());
  // The controls are placed within the central area alone, so the menu bar's height is added on
  // top. It is asked for after SetTexts, since the menu title counts in the size hint.
  setFixedSize(ToPixels(6435), ToPixels(3015) + menuBar()->sizeHint().height());
  ShowDisconnected();
}

frmTransmitterMain::~frmTransmitterMain() = default;

void frmTransmitterMain::CreateControls() {
  auto* area = new QWidget(this);
  setCentralWidget(area);
  area->setAutoFillBackground(true);
  OrvikClientCtrl2::SetWidgetColor(area, QPalette::Window, kTransmitterBackColor);
  lblLastExportFilenameStatic_ = CaptionLabel(area, "lblLastExportFilenameStatic", 420, 300);
  lblLastExportFilename_ = FileNameLabel(area, "lblLastExportFilename", 1980, 300);
  cmdExportNew_ = Placed(new QPushButton(area), 420, 660, 2715, 375);
  cmdExportNew_->setObjectName(QStringLiteral("cmdExportNew"));
  cmdExportAll_ = Placed(new QPushButton(area), 3300, 660, 2715, 375);
  cmdExportAll_->setObjectName(QStringLiteral("cmdExportAll"));
  lblLastImportFilenameStatic_ = CaptionLabel(area, "lblLastImportFilenameStatic", 420, 1380);
  lblLastImportFilename_ = FileNameLabel(area, "lblLastImportFilename", 1980, 1380);
  cmdImportFile_ = Placed(new QPushButton(area), 420, 1740, 2715, 375);
  cmdImportFile_->setObjectName(QStringLiteral("cmdImportFile"));
  auto* line = Placed(new QFrame(area), 120, 2400, 6180, 15);
  line->setObjectName(QStringLiteral("Line1"));
  line->setFrameShape(QFrame::HLine);
  lblNetwork_ = Placed(new OrvikClientCtrl2::ctlNetworkLabel(area), 180, 2520, 1500, 330);
  lblNetwork_->setObjectName(QStringLiteral("lblNetwork"));
  lblCommandsCountStatic_ = PlacedLabel(area, "lblCommandsCountStatic", 4140, 2595);
  lblCommandsCount_ = new QLabel(area);
  lblCommandsCount_->setObjectName(QStringLiteral("lblCommandsCount"));
  lblCommandsCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Placed(lblCommandsCount_, 5520, 2595, 675, 195);

  // Takes the method as a pointer, so that the three buttons share one wiring and none of them can
  // skip RunEventHandler.
  const auto command = [this](QPushButton* button, void (frmTransmitterMain::*run)()) {
    connect(button, &QPushButton::clicked, this, [this, run] {
      Common::RunEventHandler(kTransmitterRoutine, [this, run] { (this->*run)(); });
    });
  };
  command(cmdExportNew_, &frmTransmitterMain::ExportNew);
  command(cmdExportAll_, &frmTransmitterMain::ExportAll);
  command(cmdImportFile_, &frmTransmitterMain::ImportFile);
}

void frmTransmitterMain::SetTexts() {
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_TRANSMITTER") + QStringLiteral(" - Orvik 2"));
  mnuEdit_->setText(GetResourceText("RES_MENU_EDIT"));
  mnuSetLastNumber_->setText(GetResourceText("RES_MENU_NEW_EXPORT_NUMBER"));
  cmdExportNew_->setText(GetResourceText("RES_EXPORT_INCREMENT"));
  cmdExportAll_->setText(GetResourceText("RES_EXPORT_ALL"));
  cmdImportFile_->setText(GetResourceText("RES_IMPORT"));
  SetLabelText(lblLastExportFilenameStatic_, GetResourceText("RES_LAST_EXPORT"));
  SetLabelText(lblLastImportFilenameStatic_, GetResourceText("RES_LAST_IMPORT"));
  SetLabelText(lblCommandsCountStatic_, GetResourceText("RES_COMMANDS_COUNT"));
}

void frmTransmitterMain::OnInitialized() {
  using OrvikClient2::clsClientSystem;
  using OrvikClient2::clsSyncData;
  clsClientSystem* clientSystem = ClientSystemObject();
  // Held in a QPointer: ImportFile finds null both before this point and after the sync data is
  // destroyed, and then does nothing.
  mChangesSyncData = clientSystem->NetworkSystemObject()->SyncDataObject(QStringLiteral("CHANGES"));
  connect(mChangesSyncData, &clsSyncData::GotInitData, this, [this](const QStringList& initData) {
    Common::RunEventHandler(kTransmitterRoutine, [&] { OnGotInitData(initData); });
  });
  connect(mChangesSyncData, &clsSyncData::GotAdditionalData, this,
          [this](const QStringList& additionalData) {
            Common::RunEventHandler(kTransmitterRoutine,
                                    [&] { OnGotAdditionalData(additionalData); });
          });
  lblNetwork_->setClientSystemObject(clientSystem);
  // Only the import follows the connection. The collected lines stay after a disconnect, so ranges
  // can still be exported from them.
  connect(clientSystem, &clsClientSystem::Connected, this,
          [this] { cmdImportFile_->setEnabled(true); });
  connect(clientSystem, &clsClientSystem::Disconnected, this, [this] { ShowDisconnected(); });
  ShowDisconnected();
}

void frmTransmitterMain::ShowDisconnected() {
  cmdImportFile_->setEnabled(false);
  // The import series starts over with each connection: the first filter of the file dialog then
  // looks for "Changes_1-*.dat" again.
  lastImportNumber_ = 0;
}

// ---- Collecting lines ----

void frmTransmitterMain::OnGotInitData(const QStringList& initData) {
  // A filled list is thrown away here, not extended: init data is the new beginning of the
  // numbering.
  journalLines_.emplace();
  journalLines_->reserve(initData.size());
  // The old number counted lines of the old list. Keeping 120 while the new list has 40 lines
  // would make the next increment run from 121 to 40.
  lastExportNumber_ = 0;
  SetLabelText(lblLastExportFilename_, QString());
  AppendLines(initData);
}

void frmTransmitterMain::OnGotAdditionalData(const QStringList& additionalData) {
  // Lines arriving before any init data start a list of their own, which the next init data
  // replaces.
  if (!journalLines_) journalLines_.emplace();
  AppendLines(additionalData);
}

void frmTransmitterMain::AppendLines(const QStringList& lines) {
  // Both callers make sure that the list exists, because it is used here without a check.
  for (const QString& line : lines) {
    QString trimmed = Platform::TrimSpaces(line);
    if (!trimmed.isEmpty()) journalLines_->append(std::move(trimmed));
  }
  ShowCount();
  // Enabled even when nothing was appended; ExportNew checks for itself whether there is something
  // to write.
  cmdExportNew_->setEnabled(true);
}

void frmTransmitterMain::ShowCount() {
  lblCommandsCount_->setText(QString::number(journalLines_ ? journalLines_->size() : 0));
  Common::ContentWidth::Refit(lblCommandsCount_);
}

// ---- Export ----

bool frmTransmitterMain::Export(qint32 firstNumber, qint32 lastNumber) {
  // Both numbers count from 1 and the last one is part of the range, so the callers must pass 1 <=
  // first <= last <= list size.
  const QString fileName = ChangesTransferFile::FileName(firstNumber, lastNumber);
  // The folder has to be taken before the next line overwrites the name it is read from.
  dlgSave_.InitDir = Common::CbasGeneral::GetFolderPart(dlgSave_.FileName);
  dlgSave_.FileName = fileName;
  const QString path = OrvikClientCtrl2::CbasControl::ShowFileDialog(
      dlgSave_, OrvikClientCtrl2::CbasControl::kSaveFileAsking, QStringLiteral("Export"),
      QStringLiteral("ExportData|Changes_*.*"));
  // A cancelled dialog leaves the last export number and the shown name as they were, and the
  // caller keeps its button enabled.
  if (path.isEmpty()) return false;
  try {
    ChangesTransferFile::Write(path, *journalLines_, firstNumber, lastNumber);
  } catch (const Platform::RuntimeError& failure) {
    // The lines count as exported only once they are in a file.
    ShowError(FormatResourceText(QStringLiteral("RES_TRANSMITTER_EXPORT_FAILED"), path,
                                 failure.description()));
    return false;
  }
  lastExportNumber_ = lastNumber;
  SetLabelText(lblLastExportFilename_, fileName);
  return true;
}

void frmTransmitterMain::ExportNew() {
  // With 120 lines and 80 exported, the range below is 81 to 120. After that the size equals the
  // last number and a further call only beeps, until new lines arrive.
  if (!journalLines_ || journalLines_->isEmpty() || journalLines_->size() == lastExportNumber_) {
    TransmitterBeep();
    return;
  }
  // Disabled only after a successful export, so that a cancelled or failed one can be tried again;
  // AppendLines enables the button with the next lines.
  if (Export(lastExportNumber_ + 1, static_cast<qint32>(journalLines_->size())))
    cmdExportNew_->setEnabled(false);
}

void frmTransmitterMain::ExportAll() {
  if (!journalLines_ || journalLines_->isEmpty()) {
    TransmitterBeep();
    return;
  }
  // Writing everything also brings the increment up to date, because Export sets the last number
  // to the list size.
  if (Export(1, static_cast<qint32>(journalLines_->size()))) cmdExportNew_->setEnabled(false);
}

// ---- Import ----

QString frmTransmitterMain::ImportFilter() const {
  // After an import that ended at 120 this is "Changes_121-*.dat", which picks out the file that
  // continues the series.
  const QString next = QStringLiteral("Changes_%1-*.dat").arg(lastImportNumber_ + 1);
  const QString all = QStringLiteral("Changes_*.dat");
  const QString any = QStringLiteral("*.*");
  // One dialog entry is a description and its pattern, parted by "|", with the pattern repeated in
  // brackets for the user to read.
  const auto pair = [](const char* key, const QString& pattern) {
    return GetResourceText(key) + QStringLiteral(" (") + pattern + QStringLiteral(")|") + pattern;
  };
  return pair("RES_NEXT_DATA_FILE", next) + u'|' + pair("RES_ALL_DATA_FILE", all) + u'|' +
         pair("RES_ALL_FILE", any);
}

void frmTransmitterMain::ImportFile() {
  if (!mChangesSyncData) return;
  // The folder is read from the last name before that name is cleared, so the dialog starts
  // without a proposed file.
  dlgOpen_.InitDir = Common::CbasGeneral::GetFolderPart(dlgOpen_.FileName);
  dlgOpen_.FileName.clear();
  const QString path = OrvikClientCtrl2::CbasControl::ShowFileDialog(
      dlgOpen_, OrvikClientCtrl2::CbasControl::kOpenFile, QStringLiteral("Import"), ImportFilter());
  if (path.isEmpty() || !Common::CbasGeneral::FileExists(path)) return;
  std::optional<ChangesTransferFile::ImportLines> file;
  try {
    file = ChangesTransferFile::Read(path);
  } catch (const Platform::RuntimeError& failure) {
    ShowError(FormatResourceText(QStringLiteral("RES_TRANSMITTER_IMPORT_UNREADABLE"), path,
                                 failure.description()));
    return;
  }
  // A read can also end without lines and without an error; nothing is sent and no message
  // appears.
  if (!file) return;
  // The file came from outside: a line the journal could not take keeps the
  // whole file back, so that no node replays a part of it.
  if (file->firstRefusedLine > 0) {
    ShowError(FormatResourceText(QStringLiteral("RES_TRANSMITTER_IMPORT_REFUSED"), path,
                                 QString::number(file->firstRefusedLine)));
    return;
  }
  // The whole file goes over in a single call, joined with the line delimiter, and only after both
  // checks above have passed.
  mChangesSyncData->AddData(file->lines.join(Common::DelimiterTokens::kLineDelimiter));
  SetLabelText(lblLastImportFilename_, Common::CbasGeneral::GetFileName(path));
  const qint32 lastNumber = ChangesTransferFile::LastNumberOf(path);
  // A name that yields no number keeps the earlier one, so importing a renamed file does not reset
  // the series.
  if (lastNumber > 0) lastImportNumber_ = lastNumber;
}

// ---- Edit menu ----

void frmTransmitterMain::SetLastNumber() {
  Platform::Prompt::Input input;
  input.prompt = QStringLiteral("Last Number");
  input.title = QStringLiteral("Set new last number");
  input.defaultText = QString::number(lastExportNumber_);
  const std::optional<QString> answer = Platform::Prompt::Current().AskText(input);
  if (!answer) return;
  // An answer that gives no number ends in the check below, which leaves everything unchanged
  // without a message.
  const std::optional<qint32> number =
      Platform::Rounding::ToLongHalfEven(Common::CbasGeneral::VariantToNumber(*answer));
  if (!number || *number <= 0 || !journalLines_ || *number > journalLines_->size()) return;
  lastExportNumber_ = *number;
  // A successful export may have disabled the button, and going back to a lower number gives it
  // lines to write again.
  cmdExportNew_->setEnabled(true);
}

// ---- Messages and closing ----

void frmTransmitterMain::ShowError(const QString& text) {
  Platform::Prompt::Message message;
  message.text = text;
  message.title = windowTitle();
  message.icon = Platform::Prompt::Icon::Critical;
  Platform::Prompt::Current().ShowMessage(message);
}

bool frmTransmitterMain::AskClose() {
  Platform::Prompt::Message message;
  message.text = GetResourceText("RES_WINDOW_CLOSE_CONFIRM");
  message.title = windowTitle();
  message.buttons = Platform::Prompt::Buttons::OkCancel;
  message.icon = Platform::Prompt::Icon::Information;
  message.defaultButton = 2;
  // Closing needs a clear Ok; every other answer keeps the window.
  return Platform::Prompt::Current().ShowMessage(message) == Platform::Prompt::Answer::Ok;
}

void frmTransmitterMain::closeEvent(QCloseEvent* event) {
  bool keepOpen = false;
  // Without a connection the question is skipped and the window closes at once.
  Common::RunEventHandler(kTransmitterRoutine, [&] { keepOpen = IsConnected() && !AskClose(); });
  if (keepOpen) {
    event->ignore();
    return;
  }
  // The base class sees the event only when the close goes ahead.
  ToolModeWindow::closeEvent(event);
}

ORVIK_REGISTER_CONTROL(frmTransmitterMain)

}  // namespace OrvikMenu2
