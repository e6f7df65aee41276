#include "launcher/frmReproduceMain.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/WindowPlace.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/netviews/ctlNetworkLabel.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "platform/RuntimeError.h"

namespace OrvikMenu2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::Placed;

const QString kReproduceRoutine = QStringLiteral("frmReproduceMain");

// The step sizes in their order: the window after the first coming timed line.
struct StepSize {
  const char* textKey;
  int seconds;
};
constexpr StepSize kStepSizes[] = {{"RES_COMBO_REPRODUCE_STEP_NEXT", 5},
                                   {"RES_COMBO_REPRODUCE_1_MINUTES", 60},
                                   {"RES_COMBO_REPRODUCE_5_MINUTES", 300},
                                   {"RES_COMBO_REPRODUCE_20_MINUTES", 1200}};

constexpr int kLabelPointSize = 12;
// The design's gaps before the step-size list and before the date label.
constexpr int kStepGapTwips = 105;
constexpr int kDateGapTwips = 285;

}  // namespace

frmReproduceMain::frmReproduceMain(QWidget* parent)
    : frmReproduceMain(QCoreApplication::arguments().mid(1), parent) {}

frmReproduceMain::frmReproduceMain(const QStringList& launcherArguments, QWidget* parent)
    : ToolModeWindow(QStringLiteral("Reproduce"), Network::OpensFolderReadOnly, launcherArguments,
                     parent) {
  // A window of its own over its owner, fixed in size, without a maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  Common::basCommonFunction::ApplyControlFont(this, 1, false, false);
  CreateControls();
  SetTexts();
  setFixedSize(ToPixels(10155), ToPixels(7230) + menuBar()->sizeHint().height());
  PlaceOnOwner();
  connect(cboTimeScale_, &QComboBox::currentIndexChanged, this,
          [this] { Common::RunEventHandler(kReproduceRoutine, [this] { ShowListing(); }); });
  connect(cmdOutput_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kReproduceRoutine, [this] { ReplaySelected(); }); });
  for (const StepSize& size : kStepSizes)
    cboTimeScale_->addItem(GetResourceText(size.textKey), size.seconds);
  PlaceStepControls();
}

frmReproduceMain::~frmReproduceMain() = default;

void frmReproduceMain::CreateControls() {
  auto* area = new QWidget(this);
  setCentralWidget(area);
  area->setAutoFillBackground(true);
  OrvikClientCtrl2::SetWidgetColor(area, QPalette::Window, QColor(224, 224, 224));
  QFont labelFont = font();
  labelFont.setPointSize(kLabelPointSize);
  lblEventName_ = Placed(new QLabel(area), 360, 375, 4275, 240);
  lblDate_ = Placed(new QLabel(area), 4620, 375, 2535, 255);
  lblDate_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (QLabel* label : {lblEventName_, lblDate_}) {
    label->setFont(labelFont);
    label->setTextFormat(Qt::PlainText);
  }
  lblEventName_->setObjectName(QStringLiteral("lblEventName"));
  lblDate_->setObjectName(QStringLiteral("lblDate"));
  cboTimeScale_ = new QComboBox(area);
  cboTimeScale_->setObjectName(QStringLiteral("cboTimeScale"));
  cmdOutput_ = Placed(new QPushButton(area), 8520, 300, 1275, 375);
  cmdOutput_->setObjectName(QStringLiteral("cmdOutput"));
  lstMain_ = Placed(new QListWidget(area), 360, 780, 9435, 5790);
  lstMain_->setObjectName(QStringLiteral("lstMain"));
  lstMain_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The records' underscores sit below the font's line; rows keep room for them.
  lstMain_->setStyleSheet(QStringLiteral("QListWidget::item { padding-bottom: 3px; }"));
  lblNetwork_ = Placed(new OrvikClientCtrl2::ctlNetworkLabel(area), 180, 6720, 1500, 330);
  lblNetwork_->setObjectName(QStringLiteral("lblNetwork"));
}

void frmReproduceMain::SetTexts() {
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_REPRODUCE") + QStringLiteral(" - Orvik 2"));
  cmdOutput_->setText(GetResourceText("RES_BUTTON_REPRODUCE_PROCESS"));
  Common::ContentWidth::FitTexts(centralWidget());
}

// The step sizes and the replay button keep to the right edge of the list as
// the design has them; where their texts need more room they take it to the
// left, and the date label moves aside.
void frmReproduceMain::PlaceStepControls() {
  const int listRight = lstMain_->geometry().right();
  cmdOutput_->move(std::min(cmdOutput_->x(), listRight + 1 - cmdOutput_->width()), cmdOutput_->y());
  const int comboWidth = std::max(ToPixels(975), cboTimeScale_->sizeHint().width());
  cboTimeScale_->setGeometry(cmdOutput_->x() - ToPixels(kStepGapTwips) - comboWidth, ToPixels(345),
                             comboWidth, cboTimeScale_->sizeHint().height());
  const int dateRight = std::min(lblDate_->geometry().right() + 1,
                                 cboTimeScale_->x() - ToPixels(kDateGapTwips));
  lblDate_->move(dateRight - lblDate_->width(), lblDate_->y());
}

void frmReproduceMain::PlaceOnOwner() {
  Common::WindowPlace::CentreOn(this, parentWidget());
}

int frmReproduceMain::StepSeconds() const {
  return cboTimeScale_->currentIndex() < 0 ? 0 : cboTimeScale_->currentData().toInt();
}

void frmReproduceMain::OnInitialized() {
  OrvikClient2::clsClientSystem* clientSystem = ClientSystemObject();
  changes_ = clientSystem->NetworkSystemObject()->SyncDataObject(QStringLiteral("CHANGES"));
  lblNetwork_->setClientSystemObject(clientSystem);
  connect(clientSystem, &OrvikClient2::clsClientSystem::Connected, this,
          [this] { Common::RunEventHandler(kReproduceRoutine, [this] { OnConnected(); }); });
  connect(clientSystem, &OrvikClient2::clsClientSystem::Disconnected, this,
          [this] { Common::RunEventHandler(kReproduceRoutine, [this] { StopListening(); }); });
  StopListening();
  lstMain_->clear();
}

// The network's journal holds from now on only what the replay adds, and
// nodes that join get that instead of the folder's journal, which stays as
// it is: the folder is open read-only.
void frmReproduceMain::OnConnected() {
  OrvikClient2::clsClientSystem* clientSystem = ClientSystemObject();
  if (clientSystem == nullptr) return;
  const OrvikClient2::clsDataSystem* dataSystem = clientSystem->DataSystemObject();
  lblEventName_->setText(dataSystem != nullptr ? dataSystem->EventDataObject()->EventName()
                                               : QString());
  Common::ContentWidth::Refit(lblEventName_);
  if (changes_) changes_->RenewData(QString());
  LoadJournal(
      clientSystem->NetworkSystemObject()->NetworkDataObject()->FolderDataObject()->DataFolderName());
}

void frmReproduceMain::LoadJournal(const QString& dataFolder) {
  try {
    journal_.Load(dataFolder);
  } catch (const Platform::RuntimeError& error) {
    ShowError(error.description());
  }
  ShowListing();
}

void frmReproduceMain::ShowListing() {
  const std::optional<ReplayJournal::Listing> listing = journal_.List(StepSeconds());
  if (!listing) return;
  lstMain_->hide();
  lstMain_->clear();
  lstMain_->addItems(listing->rows);
  if (listing->selectedRow >= 0) lstMain_->setCurrentRow(listing->selectedRow);
  lstMain_->show();
  if (QListWidgetItem* selected = lstMain_->currentItem()) lstMain_->scrollToItem(selected);
  if (journal_.LastReplayedTime() != 0) {
    lblDate_->setText(
        Platform::Format::Value(journal_.LastReplayedTime(), QStringLiteral("yyyy/mm/dd hh:nn:ss")));
    Common::ContentWidth::Refit(lblDate_);
  }
  Common::basCommonFunction::SafeSetFocus(cmdOutput_);
}

void frmReproduceMain::ReplaySelected() {
  const QList<QListWidgetItem*> selected = lstMain_->selectedItems();
  if (selected.isEmpty()) return;
  const ReplayJournal::Step step = journal_.TakeStep(lstMain_->row(selected.first()));
  // While disconnected nothing is sent; the next connection starts again at line 1.
  if (!step.lines.isEmpty() && changes_) changes_->AddData(step.JoinedLines());
  ShowListing();
  if (step.refusedLineNumbers.isEmpty()) return;
  QStringList numbers;
  for (int number : step.refusedLineNumbers) numbers.append(QString::number(number));
  ShowError(Common::basCommonFunction::FormatResourceText(
      QStringLiteral("RES_REPRODUCE_LINES_REFUSED"), numbers.join(QStringLiteral(", "))));
}

// A replay that ends lets its clients go rather than keep them on a sleeping
// listener: the next connection starts the journal again from its first line.
void frmReproduceMain::StopListening() {
  OrvikClient2::clsClientSystem* clientSystem = ClientSystemObject();
  if (clientSystem == nullptr) return;
  OrvikClient2::clsNetworkData* link = clientSystem->NetworkSystemObject()->NetworkDataObject();
  if (link->IsListen()) link->StopListen();
}

void frmReproduceMain::ShowError(const QString& text) {
  Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ") + kReproduceRoutine +
                                           QStringLiteral(" ") + text);
  Platform::Prompt::Message message;
  message.text = text;
  message.title = windowTitle();
  message.icon = Platform::Prompt::Icon::Exclamation;
  Platform::Prompt::Current().ShowMessage(message);
}

ORVIK_REGISTER_CONTROL(frmReproduceMain)

}  // namespace OrvikMenu2
