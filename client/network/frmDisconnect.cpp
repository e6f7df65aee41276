/*
 * Builds a small notice about a lost or sleeping link and starts the next connection from it. The
 * constructor lays out a neutral window; SetSystemObject then finds the network system, reads
 * whether the link sleeps, and sets texts, buttons and positions to match. The Connect button
 * leads to OnConnect, which closes the window first and then chooses the call that connects.
 */
#include "client/network/frmDisconnect.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "client/network/ClientSystemHost.h"
#include "client/network/MessagePanel.h"
#include "client/network/clsNetworkSystem.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"

namespace OrvikClient2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

constexpr int kButtonTop = 1500;
// The Close button alone stands in the middle; beside Connect, to its right.
constexpr int kCloseAloneLeft = 1560;
// In twips, the pair is centred in the 4440 wide window: Connect spans 840 to 2160, a gap of 120
// follows, and Close spans 2280 to 3600, leaving 840 on the right. Alone, Close has 1560 on either
// side.
constexpr int kCloseBesideLeft = 2280;
constexpr int kConnectLeft = 840;

}  // namespace

frmDisconnect::frmDisconnect(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      lblMessage_(nullptr),
      cmdConnect_(nullptr),
      cmdClose_(nullptr) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ToPixels(4440), ToPixels(2100));
  setWindowTitle(GetResourceText(QStringLiteral("RES_CLIENT_CAUTION")));
  auto* panel = new MessagePanel(this, QString());
  QPalette lightRed = panel->palette();
  lightRed.setColor(QPalette::Window, QColor(255, 208, 208));
  panel->setPalette(lightRed);
  lblMessage_ = panel->MessageLabel();
  lblMessage_->setGeometry(ToPixels(240), ToPixels(180), width() - ToPixels(480), ToPixels(1140));
  cmdConnect_ = new QPushButton(GetResourceText(QStringLiteral("RES_CLIENT_RECONNECT")), panel);
  cmdConnect_->setObjectName(QStringLiteral("cmdConnect"));
  cmdConnect_->setGeometry(ToPixels(kConnectLeft), ToPixels(kButtonTop), ToPixels(1320),
                           ToPixels(390));
  cmdClose_ = new QPushButton(GetResourceText(QStringLiteral("RES_CLIENT_CLOSE")), panel);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  cmdClose_->setGeometry(ToPixels(kCloseBesideLeft), ToPixels(kButtonTop), ToPixels(1320),
                         ToPixels(390));
  cmdConnect_->setDefault(true);
  connect(cmdConnect_, &QPushButton::clicked, this, &frmDisconnect::OnConnect);
  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::close);
  Common::ContentWidth::FitTexts(this);
  Common::basCommonFunction::ApplyFontToControls(this);
}

void frmDisconnect::SetSystemObject(QObject* systemObject) {
  clientSystem_ = qobject_cast<ClientSystemHost*>(systemObject);
  // The client system is tried first, because it also supplies the unconfirmed count and its own
  // Connect. Null or an object of another class ends as a null network system, and the
  // constructor's state stays as it is.
  networkSystem_ = clientSystem_ ? clientSystem_->NetworkSystemObject()
                                 : qobject_cast<clsNetworkSystem*>(systemObject);
  if (!networkSystem_) return;
  // A new connection attempt makes the notice obsolete.
  connect(networkSystem_, &clsNetworkSystem::Connecting, this, &QDialog::close);

  const clsNetworkData* link = networkSystem_->NetworkDataObject();
  const bool asleep = link != nullptr && link->IsLinkSleep();
  QString message = GetResourceText(asleep ? QStringLiteral("RES_CLIENT_SLEEP")
                                           : QStringLiteral("RES_CLIENT_DISCONNECTED"));
  // What this computer sent and the root has not confirmed is in no other
  // computer yet: the operator should know before switching it off.
  const int unconfirmed = clientSystem_ ? clientSystem_->UnconfirmedChangeCount() : 0;
  // The count is 0 when a bare network system was given, so this line needs a client system. With
  // 3 unconfirmed changes the message gains a second line built with "3".
  if (!asleep && unconfirmed > 0)
    message +=
        u'\n' + Common::basCommonFunction::FormatResourceText(
                    QStringLiteral("RES_CLIENT_UNCONFIRMED_RECORDS"), QString::number(unconfirmed));
  lblMessage_->setText(message);
  cmdConnect_->setText(GetResourceText(asleep ? QStringLiteral("RES_CLIENT_CONNECT")
                                              : QStringLiteral("RES_CLIENT_RECONNECT")));
  cmdConnect_->setVisible(!asleep);
  cmdClose_->setText(
      GetResourceText(asleep ? QStringLiteral("RES_OK") : QStringLiteral("RES_CLIENT_CLOSE")));
  // The texts changed after the constructor fitted them, so both buttons are fitted again before
  // Close gets its place.
  for (QPushButton* button : {cmdConnect_, cmdClose_}) Common::ContentWidth::Refit(button);
  cmdClose_->move(ToPixels(asleep ? kCloseAloneLeft : kCloseBesideLeft), cmdClose_->y());
  QApplication::beep();
}

void frmDisconnect::OnConnect() {
  // Closing marks this window for deletion, and processEvents can run handlers that destroy other
  // objects. From there on only these local guarded copies are used, no members; a copy turns null
  // if its object goes.
  const QPointer<clsNetworkSystem> networkSystem = networkSystem_;
  const QPointer<ClientSystemHost> clientSystem = clientSystem_;
  close();
  QCoreApplication::processEvents();
  if (!networkSystem) return;
  const clsNetworkData* link = networkSystem->NetworkDataObject();
  // Read again at the click, since the link may have changed after the message was set. No network
  // data counts as awake and leads to Reconnect.
  const bool asleep = link != nullptr && link->IsLinkSleep();
  if (!asleep)
    networkSystem->Reconnect();
  else if (clientSystem)
    clientSystem->Connect();
  else
    networkSystem->Connect(QString(), QString(), false, QString());
}

}  // namespace OrvikClient2
