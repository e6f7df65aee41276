/*
 * Takes the window from the start of a connection to its end by listening to the network data's
 * signals. The announced size sets the bar's range and starts the count, arrivals move it, and the
 * saved data stops it and hands over to the subclass. A connection starts the timer that closes
 * the window; a failure instead hides the progress, shows the text and lays the window out anew.
 * Subclasses have to call FollowNetworkSystem, since the constructor connects only the timer and
 * the buttons.
 */
#include "client/network/ConnectionProgressWindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

#include "client/network/MessagePanel.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/WindowPlace.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "platform/Timer.h"

namespace OrvikClient2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

namespace {

constexpr int kMarginTwips = 240;
constexpr int kGapTwips = 180;
constexpr int kButtonWidthTwips = 1215;
constexpr int kButtonHeightTwips = 375;

// The widest word of a text: a line can be no narrower.
int WidestWord(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& word :
       text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
    widest = std::max(widest, metrics.horizontalAdvance(word));
  return widest;
}

}  // namespace

ConnectionProgressWindow::ConnectionProgressWindow(QWidget* parent, int widthTwips, int heightTwips,
                                                   int unloadDelayMs)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      panel_(nullptr),
      lblStatus_(nullptr),
      bar_(nullptr),
      unloadTimer_(new Platform::Timer(this)),
      cmdConnect_(nullptr),
      cmdClose_(nullptr) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ToPixels(widthTwips), ToPixels(heightTwips));
  panel_ = new MessagePanel(this, QString());
  lblStatus_ = panel_->MessageLabel();
  lblStatus_->setObjectName(QStringLiteral("lblStatus"));
  bar_ = new QProgressBar(panel_);
  bar_->setObjectName(QStringLiteral("prgBar"));
  bar_->setTextVisible(false);
  bar_->hide();
  unloadTimer_->setSingleShot(true);
  unloadTimer_->setInterval(unloadDelayMs);
  connect(unloadTimer_, &Platform::Timer::timeout, this, &QDialog::close);
  cmdConnect_ = new QPushButton(GetResourceText(QStringLiteral("RES_MENU_CONNECT")), panel_);
  cmdConnect_->setObjectName(QStringLiteral("cmdConnect"));
  cmdClose_ = new QPushButton(GetResourceText(QStringLiteral("RES_BUTTON_CLOSE")), panel_);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  for (QPushButton* button : {cmdConnect_, cmdClose_}) {
    // Neither button may become the default by itself; ShowFailure gives that role to Close.
    button->setAutoDefault(false);
    button->hide();
  }
  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdConnect_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("ConnectionProgressWindow.cmdConnect_Click"),
                            [this] { OpenConnectDialog(); });
  });
}

void ConnectionProgressWindow::FollowNetworkSystem(clsNetworkSystem* networkSystem) {
  networkSystem_ = networkSystem;
  clsNetworkData* networkData = networkSystem ? networkSystem->NetworkDataObject() : nullptr;
  networkData_ = networkData;
  if (!networkData) return;
  connect(networkData, &clsNetworkData::GotInitDataSize, this,
          &ConnectionProgressWindow::OnGotInitDataSize);
  connect(networkData, &clsNetworkData::DataArrivingFromRemote, this,
          &ConnectionProgressWindow::OnDataArriving);
  // Counting stops before the subclass is called, so later arrivals cannot move a bar that it has
  // set to something else.
  connect(networkData, &clsNetworkData::SavedInitData, this, [this] {
    counting_ = false;
    OnSavedInitData();
  });
  connect(networkData, &clsNetworkData::Connected, this, &ConnectionProgressWindow::OnConnected);
  connect(networkData, &clsNetworkData::ConnectFailed, this,
          [this](const QString& errorDescription) {
            ShowFailure(errorDescription.isEmpty()
                            ? GetResourceText(QStringLiteral("RES_CLIENT_CONNECT_FAILED"))
                            : errorDescription);
          });
  connect(networkData, &clsNetworkData::PasswordRequested, this, &QDialog::close);
}

void ConnectionProgressWindow::SetStatus(const QString& text) {
  ShowAtOnce(lblStatus_, text);
}

void ConnectionProgressWindow::ShowAtOnce(QLabel* label, const QString& text) {
  label->setText(text);
  // setText alone would wait for the event loop to paint; repaint draws now.
  label->repaint();
}

bool ConnectionProgressWindow::IsSocket() const {
  return networkData_ &&
         networkData_->NetworkConnectionType() == OrvikNetworkConnectionType::onctWinsock;
}

void ConnectionProgressWindow::ShowPercent(int percent) {
  bar_->setRange(0, 100);
  // Hidden and shown again around the change, so that a busy thread still repaints it.
  bar_->hide();
  // QProgressBar ignores a value outside its range, so 104 is shown as 100 instead of being
  // dropped.
  bar_->setValue(std::clamp(percent, 0, 100));
  bar_->show();
}

void ConnectionProgressWindow::OnGotInitDataSize(qint32 initDataByte) {
  SetStatus(GetResourceText(QStringLiteral("RES_CLIENT_DATA_ARRIVING")));
  receivedByte_ = 0;
  counting_ = true;
  // Under 1 KiB the bar has an empty range and shows as busy.
  bar_->setRange(0, std::max(initDataByte, 0) / 1024);
  bar_->setValue(0);
  bar_->show();
}

void ConnectionProgressWindow::OnDataArriving(qint32 arrivalByte) {
  // Arrivals before the size is announced or after the data is saved do not belong to the bar's
  // range.
  if (!counting_) return;
  // Widened, so that a long arrival cannot wrap the count round.
  receivedByte_ = static_cast<qint32>(
      std::min<qint64>(static_cast<qint64>(receivedByte_) + std::max(arrivalByte, 0),
                       std::numeric_limits<qint32>::max()));
  // With 5000 bytes announced the maximum is 4: 3000 received show as 2, and 6000 would be 5 but
  // stop at 4.
  bar_->setValue(std::min(receivedByte_ / 1024, bar_->maximum()));
}

void ConnectionProgressWindow::OnConnected() {
  if (IsSocket()) SetStatus(GetResourceText(QStringLiteral("RES_CLIENT_CONNECTED")));
  unloadTimer_->start();
}

// The progress gives way to the failure's text, whole, and the two ways on.
void ConnectionProgressWindow::ShowFailure(const QString& description) {
  // Only direct children of the panel are hidden, which takes in widgets a subclass put there; the
  // buttons are shown again below.
  for (QWidget* child : panel_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child != lblStatus_) child->hide();
  SetStatus(description);
  // Without a network system there is nothing to connect with, so Close stands alone.
  cmdConnect_->setVisible(networkSystem_ != nullptr);
  cmdClose_->show();
  cmdClose_->setDefault(true);
  // Comes after the buttons are shown or hidden, as it places just those not hidden, and before
  // centring, which needs the final size.
  LayOutFailure();
  Common::WindowPlace::CentreOn(this, parentWidget());
}

void ConnectionProgressWindow::LayOutFailure() {
  const int margin = ToPixels(kMarginTwips);
  const int gap = ToPixels(kGapTwips);
  QList<QPushButton*> buttons;
  // isHidden tells the button's own state; isVisible would be false as long as the window itself
  // is not shown.
  for (QPushButton* button : {cmdConnect_, cmdClose_})
    if (!button->isHidden()) buttons << button;
  int buttonsWidth = 0;
  int buttonHeight = ToPixels(kButtonHeightTwips);
  for (QPushButton* button : buttons) {
    const QSize hint = button->sizeHint();
    button->resize(std::max(ToPixels(kButtonWidthTwips), hint.width()),
                   std::max(buttonHeight, hint.height()));
    buttonHeight = std::max(buttonHeight, button->height());
    buttonsWidth += button->width() + gap;
  }
  // Each button added one gap, one too many: widths 81 and 90 with a gap of 12 sum to 195, and 183
  // are needed.
  const int needed =
      std::max(WidestWord(lblStatus_->fontMetrics(), lblStatus_->text()), buttonsWidth - gap);
  // Widens for the text or the buttons but not past the largest size allowed.
  const int width = std::min(std::max(this->width(), needed + 2 * margin),
                             Common::WindowPlace::LargestSize(*this).width());
  const int textWidth = width - 2 * margin;
  // The height depends on how the text wraps, so the width had to be settled first.
  lblStatus_->setGeometry(margin, lblStatus_->y(), textWidth,
                          std::max(lblStatus_->height(), lblStatus_->heightForWidth(textWidth)));
  // QRect's bottom is top + height - 1, hence the added 1.
  const int buttonsTop = lblStatus_->geometry().bottom() + 1 + gap;
  int right = width - margin;
  // Goes from the right edge leftwards, last button first, so Close ends up outermost with Connect
  // to its left.
  for (auto button = buttons.crbegin(); button != buttons.crend(); ++button) {
    (*button)->move(right - (*button)->width(), buttonsTop);
    right -= (*button)->width() + gap;
  }
  // Must precede the panel's geometry, which takes over the new rect.
  setFixedSize(width, buttonsTop + buttonHeight + gap);
  panel_->setGeometry(rect());
}

// The connect dialog takes over from this window, as Network > Connect would.
void ConnectionProgressWindow::OpenConnectDialog() {
  // Copied first, as closing sets this window to be deleted; the guard also turns null if the
  // network system goes meanwhile.
  const QPointer<clsNetworkSystem> networkSystem = networkSystem_;
  close();
  if (networkSystem) networkSystem->Connect(QString(), QString(), false, QString());
}

}  // namespace OrvikClient2
