/*
 * Turns signals from the network, folder, data and journal objects into a status line and a
 * progress bar. setClientSystemObject makes the connections, and from then on the handlers follow
 * the work: connecting, size announced, bytes arriving, data saved, journal replayed, connected.
 * One bar serves two phases, first received kilobytes and then journal progress from 0 to 100, so
 * each phase sets its own range before its first value. Once connected, a timer clears the panel
 * and emits Closed.
 */
#include "controls/netviews/ctlConnectingStatus.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <climits>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/WidgetColors.h"
#include "platform/Timer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::ToPixels;
using OrvikClient2::OrvikNetworkConnectionType;
using OrvikClient2::OrvikNetworkStatus;

using Common::basCommonFunction::GetResourceText;

// Shown at once: the thread may be busy loading for a while before it
// returns to the event loop.
void ShowAtOnce(QLabel* label, const QString& text) {
  label->setText(text);
  Common::ContentWidth::Refit(label);
  label->repaint();
}

}  // namespace

ctlConnectingStatus::ctlConnectingStatus(QWidget* parent)
    : QWidget(parent),
      shape_(new QFrame(this)),
      lblStatus_(new QLabel(QStringLiteral("Please Wait"), this)),
      lblSubStatus_(new QLabel(QStringLiteral("Please Wait"), this)),
      barProgress_(new QProgressBar(this)),
      timUnload_(new Platform::Timer(this)) {
  shape_->setGeometry(0, 0, ToPixels(5415), ToPixels(615));
  shape_->setFrameShape(QFrame::Box);
  shape_->setAutoFillBackground(true);
  lblStatus_->setTextFormat(Qt::PlainText);
  lblStatus_->setGeometry(ToPixels(180), ToPixels(120), ToPixels(5070), ToPixels(195));
  lblSubStatus_->setTextFormat(Qt::PlainText);
  lblSubStatus_->setGeometry(ToPixels(180), ToPixels(360), ToPixels(5070), ToPixels(195));
  lblSubStatus_->hide();
  for (QLabel* label : {lblStatus_, lblSubStatus_}) Common::ContentWidth::FitText(label);
  // The bar lies over the sub status line (375 to 540 twips down against 360 to 555), so the two
  // share one place; both start hidden.
  barProgress_->setGeometry(ToPixels(180), ToPixels(375), ToPixels(5070), ToPixels(165));
  barProgress_->setTextVisible(false);
  barProgress_->hide();
  timUnload_->setInterval(kUnloadMs);
  connect(timUnload_, &Platform::Timer::timeout, this, &ctlConnectingStatus::OnUnloadTick);
  setBackColor(kDefaultBackColor);
  Common::basCommonFunction::ApplyFontToControls(this);
  resize(shape_->size());
}

ctlConnectingStatus::~ctlConnectingStatus() {
  // The handlers write to child widgets, which the QWidget base destructor deletes before QObject
  // cuts the connections, so they are cut here first. A source that has already been destroyed
  // reads as null through its QPointer and is passed over.
  for (QObject* source :
       std::initializer_list<QObject*>{changesData_, folderData_, dataSystem_, networkData_})
    if (source) source->disconnect(this);
}

void ctlConnectingStatus::setBackColor(const QColor& color) {
  backColor_ = color;
  SetWidgetColor(shape_, QPalette::Window, color);
}

QString ctlConnectingStatus::StatusText() const {
  return lblStatus_->text();
}

QString ctlConnectingStatus::SubStatusText() const {
  return lblSubStatus_->text();
}

void ctlConnectingStatus::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Holds the control at the size of its frame whatever a layout or host asks for. The inner
  // resize brings a second event, which finds the sizes equal and ends there.
  if (size() != shape_->size()) resize(shape_->size());
}

// Needs a non-null client system. Each object below it may be missing, in which case its signals
// are left unconnected and its part of the progress is not shown.
void ctlConnectingStatus::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  using OrvikClient2::clsChangesData;
  using OrvikClient2::clsDataSystem;
  using OrvikClient2::clsNetworkData;
  OrvikClient2::clsNetworkSystem* networkSystem = clientSystem->NetworkSystemObject();
  networkData_ = networkSystem ? networkSystem->NetworkDataObject() : nullptr;
  folderData_ = networkData_ ? networkData_->FolderDataObject() : nullptr;
  dataSystem_ = clientSystem->DataSystemObject();
  changesData_ = dataSystem_ ? dataSystem_->ChangesDataObject() : nullptr;
  if (networkData_) {
    connect(networkData_, &clsNetworkData::Connecting, this, &ctlConnectingStatus::OnConnecting);
    connect(networkData_, &clsNetworkData::GotInitDataSize, this,
            &ctlConnectingStatus::OnGotInitDataSize);
    connect(networkData_, &clsNetworkData::DataArrivingFromRemote, this,
            [this](qint32 arrivalByte, qint32) { OnDataArriving(arrivalByte); });
    connect(networkData_, &clsNetworkData::SavedInitData, this,
            &ctlConnectingStatus::OnSavedInitData);
    connect(networkData_, &clsNetworkData::Connected, this, &ctlConnectingStatus::OnConnected);
    connect(networkData_, &clsNetworkData::ConnectFailed, this,
            &ctlConnectingStatus::OnConnectFailed);
    // The attempt may have begun before this control was attached; its Connecting signal is then
    // already past, so the text is set by hand.
    if (networkData_->NetworkStatus() == OrvikNetworkStatus::onsConnecting) OnConnecting();
  }
  if (folderData_)
    connect(folderData_, &OrvikClient2::clsFolderData::ReadingFile, this,
            [this](const QString& fileName) { ShowAtOnce(lblSubStatus_, fileName); });
  if (dataSystem_)
    connect(dataSystem_, &clsDataSystem::StartInitData, this,
            [this] { SetStatus(GetResourceText("RES_CLIENT_INIT_DATA")); });
  if (changesData_) {
    connect(changesData_, &clsChangesData::StartInitData, this,
            &ctlConnectingStatus::OnChangesStart);
    connect(changesData_, &clsChangesData::ProgressInitData, this,
            &ctlConnectingStatus::SetBarValue);
    connect(changesData_, &clsChangesData::FinishInitData, this, [this] {
      // Fills the bar even when the last reported progress stopped short of the end.
      SetBarValue(barProgress_->maximum());
      SetStatus(QString());
    });
  }
}

bool ctlConnectingStatus::IsSocket() const {
  // Without network data this is false, so the folder texts are chosen.
  return networkData_ &&
         networkData_->NetworkConnectionType() == OrvikNetworkConnectionType::onctWinsock;
}

void ctlConnectingStatus::SetStatus(const QString& text) {
  ShowAtOnce(lblStatus_, text);
}

// The bar never reads past its end, whatever sizes are reported.
void ctlConnectingStatus::SetBarValue(int value) {
  barProgress_->setValue(std::min(value, barProgress_->maximum()));
  barProgress_->repaint();
}

void ctlConnectingStatus::OnConnecting() {
  SetStatus(IsSocket() ? GetResourceText("RES_CLIENT_CONNECTING")
                       : GetResourceText("RES_CLIENT_FOLDER_OPENING"));
}

void ctlConnectingStatus::OnGotInitDataSize(qint32 initDataByte) {
  // From here until OnSavedInitData arriving bytes count towards the bar; traffic outside that
  // span is ignored.
  counting_ = true;
  receivedBytes_ = 0;
  SetStatus(GetResourceText("RES_CLIENT_DATA_ARRIVING"));
  // The bar counts in units of 1024 bytes: 2048000 announced bytes give a range of 0 to 2000. A
  // negative size is raised to 0, since the range must not end below its start.
  barProgress_->setRange(0, std::max(0, initDataByte / 1024));
  barProgress_->show();
  SetBarValue(0);
}

void ctlConnectingStatus::OnDataArriving(qint32 arrivalByte) {
  if (!counting_) return;
  // Bytes are summed before they are divided, so small pieces are not lost: two arrivals of 600
  // bytes make 1200 and move the bar to 1, while dividing each one alone would give 0 twice. The
  // 64-bit quotient is capped before it is narrowed to int.
  receivedBytes_ += arrivalByte;
  SetBarValue(static_cast<int>(std::min<qint64>(receivedBytes_ / 1024, INT_MAX)));
}

void ctlConnectingStatus::OnSavedInitData() {
  counting_ = false;
  if (IsSocket()) {
    barProgress_->hide();
    // Erases the hidden bar now rather than at the next pass of the event loop.
    repaint();
    SetStatus(GetResourceText("RES_CLIENT_DATA_ARRIVED"));
  } else {
    lblSubStatus_->hide();
    SetStatus(GetResourceText("RES_CLIENT_FOLDER_OPENED"));
  }
}

void ctlConnectingStatus::OnChangesStart() {
  SetStatus(GetResourceText("RES_CLIENT_CHANGE_DATA"));
  // Replaces the kilobyte range left by the transfer. SetBarValue caps at the current maximum, so
  // the range has to be set before any value.
  barProgress_->setRange(0, 100);
  barProgress_->show();
  SetBarValue(0);
}

void ctlConnectingStatus::OnConnected() {
  if (IsSocket()) SetStatus(GetResourceText("RES_CLIENT_CONNECTED"));
  // The connected text stays readable for one interval of 200 ms before the first tick clears it.
  // With a data folder the text from the earlier step is left standing.
  timUnload_->start();
}

void ctlConnectingStatus::OnConnectFailed(const QString& description) {
  SetStatus(description.isEmpty() ? GetResourceText("RES_CLIENT_CONNECT_FAILED") : description);
}

// Raised again at every tick until the host takes the control away.
void ctlConnectingStatus::OnUnloadTick() {
  SetStatus(QString());
  lblSubStatus_->clear();
  barProgress_->hide();
  emit Closed();
}

ORVIK_REGISTER_CONTROL(ctlConnectingStatus)

}  // namespace OrvikClientCtrl2
