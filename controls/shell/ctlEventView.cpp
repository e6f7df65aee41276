#include "controls/shell/ctlEventView.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "client/base/basObjectId.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/network/SignalConnections.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/FlowDown.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/basClientControlWindows.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::basObjectId::kEvent;

// Below this size the view keeps every child where it is.
constexpr int kEventViewMinimumWidth = 900;
constexpr int kEventViewMinimumHeight = 1200;
// The buttons keep this distance from the right edge of the view.
constexpr int kEventViewButtonMargin = 165;
// The room above the first caption, kept below the last value too.
constexpr int kEventViewTextMargin = 120;
const QString kEventViewDatePattern = QStringLiteral("yyyy\\/mm\\/dd");

QLabel* NewEventViewLabel(QWidget* parent, const char* name, int left, int top, int width) {
  auto* label = Placed(new QLabel(parent), left, top, width, 240);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  // A press on a label is not one on the free surface of the data area.
  label->setAttribute(Qt::WA_NoMousePropagation);
  return label;
}

QLabel* NewEventViewCaption(QWidget* parent, const char* name, const char* key, int left, int top) {
  QLabel* caption = NewEventViewLabel(parent, name, left, top, 1500);
  caption->setText(GetResourceText(key));
  return caption;
}

QPushButton* NewEventViewButton(QWidget* parent, const char* name, const char* key) {
  auto* button = Placed(new QPushButton(GetResourceText(key), parent), 0, 0, 975, 375);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

void ShowValue(QLabel* label, const QString& value) {
  label->setText(value);
  Common::ContentWidth::Refit(label);
}

}  // namespace

ctlEventView::ctlEventView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CLIENT_CONTROL_EVENT_DATA_VIEW"), kEventViewMinimumHeight,
                  parent),
      picData_(new QWidget(this)) {
  picData_->setObjectName(QStringLiteral("picData"));
  NewEventViewCaption(picData_, "lblEventNameCaption", "RES_CONTROL_EVENT_NAME", 120, 120);
  lblEventName_ = NewEventViewLabel(picData_, "lblEventName", 240, 360, 3000);
  NewEventViewCaption(picData_, "lblEventDateCaption", "RES_CONTROL_EVENT_DATE", 120, 720);
  lblEventDate_ = NewEventViewLabel(picData_, "lblEventDate", 240, 960, 1440);
  NewEventViewCaption(picData_, "lblTerrainNameCaption", "RES_CONTROL_TERRAIN", 1800, 720);
  lblTerrainName_ = NewEventViewLabel(picData_, "lblTerrainName", 1920, 960, 1440);
  NewEventViewCaption(picData_, "lblHomepaeCaption", "RES_CONTROL_HOMEPAGE", 120, 1320);
  lblHomepage_ = NewEventViewLabel(picData_, "lblHomepage", 240, 1560, 3000);
  cmdChange_ = NewEventViewButton(picData_, "cmdChange", "RES_CLIENT_CONTROL_CHANGE");
  cmdClose_ = NewEventViewButton(picData_, "cmdClose", "RES_WINDOW_CLOSE");
  cmdClose_->hide();
  // Placed on the bottom edge by PlaceControls: the flow of the texts above does not move it.
  Common::FlowDown::PlaceApart(cmdClose_);
  // The home page label takes the width the layout gives it.
  for (QWidget* control : picData_->findChildren<QWidget*>())
    if (control != lblHomepage_) Common::ContentWidth::FitText(control);
  Common::basCommonFunction::ApplyFontToControls(this);
  // The data area shows from the first binding on.
  picData_->hide();
  SetBody(picData_);
  connect(cmdClose_, &QPushButton::clicked, this, &ctlEventView::Hidden);
  // The edit window asks for the lock itself.
  connect(cmdChange_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlEventView"),
                            [this] { basClientControl::ShowEventEditWindow(clientSystem_); });
  });
}

ctlEventView::~ctlEventView() {
  OrvikClient2::DisconnectAll(connections_);
}

void ctlEventView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  if (!clientSystem_) return;
  eventData_ = clientSystem_->DataSystemObject()->EventDataObject();
  lockData_ = clientSystem_->NetworkSystemObject()->LockDataObject();
  connections_ = {
      connect(clientSystem_, &OrvikClient2::clsClientSystem::Connected, this,
              &ctlEventView::OnConnected),
      connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this,
              &ctlEventView::OnDisconnected),
      connect(eventData_, &OrvikClient2::clsEventData::Refreshed, this, &ctlEventView::OnRefreshed),
      connect(lockData_, &OrvikClient2::clsLockData::Locked, this, &ctlEventView::OnLocked),
      connect(lockData_, &OrvikClient2::clsLockData::Unlocked, this, &ctlEventView::OnUnlocked),
  };
  if (clientSystem_->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect)
    OnConnected();
  else
    OnDisconnected();
  cmdChange_->setEnabled(!lockData_->IsLocked(kEvent));
  OnRefreshed();
}

void ctlEventView::HideTitle() {
  titleHidden_ = true;
  cmdClose_->show();
  HideTitleBand();
  if (IsLayoutRoom()) PlaceControls();
}

// ---- The connection, the lock table and the settings ----

void ctlEventView::OnConnected() {
  cmdChange_->show();
  picData_->show();
}

void ctlEventView::OnDisconnected() {
  cmdChange_->hide();
  cmdChange_->setEnabled(true);
  picData_->show();
}

// The lock of any node, this one's own included; other objects leave the button alone.
void ctlEventView::OnLocked(const QString& objectId) {
  if (objectId == kEvent) cmdChange_->setEnabled(false);
}

void ctlEventView::OnUnlocked(const QString& objectId) {
  if (objectId == kEvent) cmdChange_->setEnabled(true);
}

void ctlEventView::OnRefreshed() {
  if (!eventData_) return;
  ShowValue(lblEventName_, eventData_->EventName());
  ShowValue(lblEventDate_, eventData_->EventDateToString(kEventViewDatePattern));
  ShowValue(lblTerrainName_, eventData_->TerrainName());
  lblHomepage_->setText(eventData_->OfficialHomepage());
}

// ---- Layout ----

void ctlEventView::resizeEvent(QResizeEvent* event) {
  if (!IsLayoutRoom()) {
    QWidget::resizeEvent(event);
    return;
  }
  ctlPaneView::resizeEvent(event);
  PlaceControls();
}

bool ctlEventView::IsLayoutRoom() const {
  return width() * Common::frmTwips::kTwipsPerPixel >= kEventViewMinimumWidth &&
         height() * Common::frmTwips::kTwipsPerPixel >= kEventViewMinimumHeight;
}

// The buttons keep to the right edge, however wide their captions make them.
void ctlEventView::PlaceControls() {
  const int right = picData_->width() - ToPixels(kEventViewButtonMargin);
  cmdChange_->move(right - cmdChange_->width(), ToPixels(150));
  lblHomepage_->resize(picData_->width() - ToPixels(300), lblHomepage_->height());
  if (titleHidden_) cmdClose_->move(right - cmdClose_->width(), picData_->height() - ToPixels(510));
}

// Down to the lowest text and the room the design keeps above the first;
// the Close button keeps to the bottom and needs none.
QSize ctlEventView::minimumSizeHint() const {
  int bottom = 0;
  for (const QWidget* control : picData_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (control != cmdClose_) bottom = std::max(bottom, control->geometry().bottom() + 1);
  return {ToPixels(kEventViewMinimumWidth), BandHeight() + bottom + ToPixels(kEventViewTextMargin)};
}

ORVIK_REGISTER_CONTROL(ctlEventView)

}  // namespace OrvikClientCtrl2
