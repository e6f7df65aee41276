/*
 * Shows the pages of a screen node in a black window, plain or covering a whole monitor. DataSet
 * ties the window to the node and must come before StartScreen, which shows the picture and starts
 * the contents timer. Unless a clock page is shown, a tick asks the node for its next page, which
 * arrives by signal in OnContents, is kept there and goes to the drawer. Release undoes the
 * display change, the timer and the node connections.
 */
#include "screen/frmScreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include "client/browserprint/HtmlPageView.h"
#include "client/system/clsClientSystem.h"
#include "common/WindowPlace.h"
#include "platform/Clock.h"
#include "platform/Rounding.h"
#include "screen/CbasWinAPI.h"
#include "screen/ScreenPicture.h"
#include "screen/clsScreenController.h"

namespace OrvikScreen2 {

namespace {
// The display the full-screen window asks for, where the platform switches it.
constexpr int kFullWidth = 1024;
constexpr int kFullHeight = 768;
}  // namespace

frmScreen::frmScreen(QWidget* parent)
    : QWidget(parent), picMain_(new ScreenPicture(this)), pnlBrowser_(new OrvikClient2::HtmlPageView(picMain_)) {
  setWindowTitle(QStringLiteral("Orvik 2"));
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setFocusPolicy(Qt::StrongFocus);
  // Key presses must reach the window itself, as they close it, so the picture takes no focus.
  picMain_->setFocusPolicy(Qt::NoFocus);
  picMain_->hide();
  pnlBrowser_->hide();
  resize(644, 438);
  // On the monitor of the start window it is opened from.
  Common::WindowPlace::CentreOn(this, nullptr);
  connect(&timContents_, &Platform::Timer::timeout, this, &frmScreen::Tick);
}

frmScreen::~frmScreen() { Release(); }

void frmScreen::DataSet(OrvikClient2::clsClientSystem* clientSystem, clsScreenReply* screenNode) {
  started_ = false;
  cursorHidden_ = false;
  // Asked here and not in the constructor, where a virtual call would still reach the base class
  // and answer false. The answer is kept because Release also runs from the destructor, where the
  // same holds.
  fullScreen_ = FullScreenTwin();
  clientSystem_ = clientSystem;
  drawer_ = new clsScreenController(this);
  drawer_->DataSet(clientSystem, picMain_, pnlBrowser_);
  node_ = screenNode;
  if (screenNode == nullptr) return;
  nodeConnections_ << connect(screenNode, &clsScreenReply::ContentsCommandReceived, this,
                              &frmScreen::OnContents);
  nodeConnections_ << connect(screenNode, &clsScreenReply::IntervalCommandReceived, this,
                              [this] { RestartWithTick(false); });
  nodeConnections_ << connect(screenNode, &clsScreenReply::StepPageRequested, this, [this] {
    timContents_.stop();
    Tick();
    timContents_.start();
  });
  nodeConnections_ << connect(screenNode, &clsScreenReply::ModeChanged, this,
                              [this] { RestartWithTick(true); });
}

void frmScreen::StartScreen() {
  if (started_) return;
  if (fullScreen_) {
    CbasWinAPI::ShowMouseCursor(false);
    cursorHidden_ = true;
  }
  QApplication::processEvents();
  picMain_->show();
  if (fullScreen_) {
    // Where the display stays as it is, the window covers the whole monitor
    // of the start window, and the page drawn for 1024 x 768 is scaled to it.
    CbasWinAPI::SetDisplaySize(kFullWidth, kFullHeight);
    Common::WindowPlace::CoverMonitor(this);
  }
  FitPictureToWindow();
  started_ = true;
  ApplyNodeInterval();
  Tick();
  timContents_.start();
}

// The node's interval is in seconds and the timer's in milliseconds: 5 becomes 5000. Where the
// rounding yields no value, 10000 is used.
void frmScreen::ApplyNodeInterval() {
  if (node_ == nullptr) return;
  timContents_.setInterval(
      Platform::Rounding::ToLongHalfEven(static_cast<double>(node_->ContentsInterval()) * 1000).value_or(10000));
}

void frmScreen::Tick() {
  if (lastPage_ && lastPage_->ContentsType == sctClock) {
    // The clock is drawn again only when its second changed.
    const QString clockText =
        Platform::Clock::Current().CurrentDateTime().time().toString(QStringLiteral("HH:mm:ss"));
    if (clockText != lastClockText_) {
      lastClockText_ = clockText;
      Draw();
    }
    return;
  }
  if (node_ != nullptr) node_->RequestNextContentsByTimer();
}

void frmScreen::OnContents(const SharedScreenPage& page) {
  timContents_.stop();
  lastPage_ = page;
  Draw();
  timContents_.start();
}

// A mode change must forget the page: with a clock page still kept, Tick would only redraw the
// clock and not ask the node for a page of the new mode.
void frmScreen::RestartWithTick(bool forgetPage) {
  if (forgetPage) lastPage_.reset();
  ApplyNodeInterval();
  timContents_.stop();
  Tick();
  timContents_.start();
}

void frmScreen::Draw() {
  ++drawCount_;
  if (drawer_ != nullptr) drawer_->DrawContents(lastPage_.get());
}

// The browser reaches two pixels past the picture on every side, and its parent clips that rim: a
// window of 644 x 438 gives it 648 x 442 at -2, -2.
void frmScreen::FitPictureToWindow() {
  picMain_->setGeometry(0, 0, width(), height());
  pnlBrowser_->setGeometry(-2, -2, width() + 4, height() + 4);
}

// The full-screen window follows the monitor the window manager covers.
void frmScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Resizes before the start are skipped, as StartScreen fits the picture itself.
  if (isMinimized() || !started_) return;
  FitPictureToWindow();
  if (lastPage_) OnContents(lastPage_);
}

void frmScreen::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || fullScreen_ || !started_) return;
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  // Back from the task bar: the last page again.
  if ((change->oldState() & Qt::WindowMinimized) && !isMinimized() && lastPage_) OnContents(lastPage_);
}

void frmScreen::keyPressEvent(QKeyEvent* event) {
  if (!event->text().isEmpty()) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void frmScreen::closeEvent(QCloseEvent* event) {
  Release();
  QWidget::closeEvent(event);
}

// Runs on closing and again in the destructor; released_ lets only the first call act, so the
// display and the cursor are restored once. Disconnecting keeps later pages from being drawn in a
// closed window.
void frmScreen::Release() {
  if (released_) return;
  released_ = true;
  if (fullScreen_) {
    CbasWinAPI::RestoreDisplaySize();
    if (cursorHidden_) {
      CbasWinAPI::ShowMouseCursor(true);
      cursorHidden_ = false;
    }
  }
  timContents_.stop();
  for (const auto& connection : nodeConnections_) disconnect(connection);
  nodeConnections_.clear();
  node_ = nullptr;
  clientSystem_ = nullptr;
}

}  // namespace OrvikScreen2
