/*
 * Shows the suspicious results list above a band holding a note, a change button and a close
 * button. BindView ties the window to a client system: it subscribes to link and lock signals, and
 * each of them leads to RefreshChangeButton, which works out the button's state afresh from the
 * current link and lock. The subscriptions are kept in one list so that a rebind or the destructor
 * can drop them together. LayoutWindow lets the base class do its layout first and then places the
 * band from the bottom edge.
 */
#include "controls/liveviews/frmSuspiciousResultList.h"

#include <QLabel>
#include <QPushButton>

#include "client/network/SignalConnections.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/basClientControlWindows.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// The event settings' record lock.
const QString kEventLock = QStringLiteral("EVENT");

// The 600 twips taken off the height make room for the band. At a height of 6000 the list runs
// from 60 to 5460, and the buttons start at 6000 - 450 = 5550, just clear of it.
constexpr ViewWindow::Placement kSuspiciousResultListPlacement{.skipWhenMinimised = true,
                                                               .outerLimits = false,
                                                               .minimumWidth = 3000,
                                                               .minimumHeight = 300,
                                                               .left = 60,
                                                               .top = 60,
                                                               .widthLess = 120,
                                                               .heightLess = 600};

// At least 1080 x 375 twips, wider when its text needs it.
QPushButton* BandButton(const char* key, const char* name, QWidget* window) {
  auto* button = new QPushButton(GetResourceText(key), window);
  button->setObjectName(QLatin1String(name));
  Common::basCommonFunction::ApplyControlFont(button, 1, false, false);
  button->resize(std::max(ToPixels(1080), button->sizeHint().width()), ToPixels(375));
  return button;
}

}  // namespace

frmSuspiciousResultList::frmSuspiciousResultList(QWidget* parent)
    : ViewWindowOf(QStringLiteral("frmSuspiciousResultList"), "pnlView",
                   kSuspiciousResultListPlacement, QSize(10800, 6000), parent),
      lblMessage_(new QLabel(GetResourceText("RES_IGNORE_DELAY_MESSAGE"), this)),
      cmdChange_(BandButton("RES_CLIENT_CONTROL_CHANGE", "cmdChange", this)),
      cmdClose_(BandButton("RES_WINDOW_CLOSE", "cmdClose", this)) {
  lblMessage_->setObjectName(QStringLiteral("lblMessage"));
  lblMessage_->setTextFormat(Qt::PlainText);
  Common::basCommonFunction::ApplyControlFont(lblMessage_, 1, false, false);
  // The label must have its final width before any layout, because LayoutWindow places the change
  // button from it.
  lblMessage_->adjustSize();
  // The client system is looked up at the click, so this connection stays valid across rebinds.
  connect(cmdChange_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmSuspiciousResultList.cmdChange_Click"),
                            [this] { basClientControl::ShowEventEditWindow(ClientSystem()); });
  });
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
  // While the base constructor runs, a virtual call cannot reach this class's LayoutWindow, so the
  // band is laid out here, once its widgets exist.
  if (CanLayout()) LayoutWindow();
}

frmSuspiciousResultList::~frmSuspiciousResultList() {
  OrvikClient2::DisconnectAll(connections_);
}

void frmSuspiciousResultList::BindView(OrvikClient2::clsClientSystem* clientSystem) {
  // Dropping the old connections first keeps a second bind from refreshing twice or reacting to
  // the previous system.
  OrvikClient2::DisconnectAll(connections_);
  lockData_ =
      clientSystem != nullptr ? clientSystem->NetworkSystemObject()->LockDataObject() : nullptr;
  const auto refresh = [this] {
    Common::RunEventHandler(QStringLiteral("frmSuspiciousResultList.RefreshChangeButton"),
                            [this] { RefreshChangeButton(); });
  };
  // Lock signals carry the id of the locked object; those for other records are ignored.
  const auto refreshOnEventLock = [refresh](const QString& objectId) {
    if (objectId == kEventLock) refresh();
  };
  if (clientSystem != nullptr) {
    connections_ << connect(clientSystem, &OrvikClient2::clsClientSystem::Connected, this, refresh)
                 << connect(clientSystem, &OrvikClient2::clsClientSystem::Disconnected, this,
                            refresh);
  }
  if (lockData_ != nullptr) {
    connections_ << connect(lockData_, &OrvikClient2::clsLockData::Locked, this, refreshOnEventLock)
                 << connect(lockData_, &OrvikClient2::clsLockData::Unlocked, this,
                            refreshOnEventLock);
  }
  ViewWindowOf::BindView(clientSystem);
  // The signals report only later changes, so the present state is applied once here.
  RefreshChangeButton();
}

void frmSuspiciousResultList::RefreshChangeButton() {
  const OrvikClient2::clsClientSystem* clientSystem = ClientSystem();
  const bool connected =
      clientSystem != nullptr &&
      clientSystem->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect;
  cmdChange_->setVisible(connected);
  // Without lock data the button stays enabled.
  if (connected) cmdChange_->setEnabled(lockData_ == nullptr || !lockData_->IsLocked(kEventLock));
}

void frmSuspiciousResultList::LayoutWindow() {
  ViewWindow::LayoutWindow();
  const int w = width();
  const int h = height();
  lblMessage_->move(ToPixels(120), h - ToPixels(330));
  // The label starts at 120, so 450 past its width leaves a gap of 330 twips.
  cmdChange_->move(lblMessage_->width() + ToPixels(450), h - ToPixels(450));
  cmdClose_->move(w - ToPixels(60) - cmdClose_->width(), h - ToPixels(450));
}

ORVIK_REGISTER_CONTROL(frmSuspiciousResultList)

}  // namespace OrvikClientCtrl2
