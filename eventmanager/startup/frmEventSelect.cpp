/*
 * Shows two folder choosers behind a tab bar and passes the chosen folder to the matching main
 * window. A chooser's Selected signal leads, through a deferred call, to HandOverSingleEvent or
 * HandOverMultiDayEvent. Both lock the controls with BeginHandOver, then either bring the choice
 * back with EndHandOver or restore the cursor themselves and close. The configuration is a shared
 * pointer because the main window goes on using it after this window has deleted itself.
 */
#include "eventmanager/startup/frmEventSelect.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>

#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/startup/WindowByName.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "eventmanager/startup/ctlMultiEventSelect.h"
#include "eventmanager/startup/ctlSingleEventSelect.h"
#include "eventmanager/window/frmSingleEventEdit.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;

const QString kEventSelectRoutine = QStringLiteral("frmEventSelect");
// The tab numbers follow the order of the addTab calls in the constructor; change both together.
constexpr int kSingleTab = 0;
constexpr int kMultiTab = 1;

}  // namespace

frmEventSelect::frmEventSelect(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  // The program start creates this window with new and no parent, so closing it is what frees it.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmEventSelect"));
  // Sizes are in twips, 1440 to the inch: at 15 twips per pixel the window is 417 by 190 pixels.
  setFixedSize(Common::frmTwips::ToPixels(6255), Common::frmTwips::ToPixels(2850));
  tabConnection_ = Placed(new QTabBar(this), 60, 60, 6135, 360);
  tabConnection_->setObjectName(QStringLiteral("tabConnection"));
  pnlSingle_ = new ctlSingleEventSelect(this);
  pnlSingle_->setObjectName(QStringLiteral("pnlSingle"));
  pnlSingle_->move(Common::frmTwips::ToPixels(120), Common::frmTwips::ToPixels(420));
  pnlMulti_ = new ctlMultiEventSelect(this);
  pnlMulti_->setObjectName(QStringLiteral("pnlMulti"));
  // Both choosers share one place; ShowTab keeps just one of them visible.
  pnlMulti_->move(pnlSingle_->pos());
  cmdClose_ = Placed(new QPushButton(this), 5160, 2400, 975, 375);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  // A push button in a QDialog is auto-default otherwise, and Enter could close the window instead
  // of confirming the folder.
  cmdClose_->setAutoDefault(false);

  // The font is set before the texts are fitted, since the width a text needs depends on it.
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_EVENT_MANAGER"));
  cmdClose_->setText(GetResourceText("RES_WINDOW_CLOSE"));
  Common::ContentWidth::FitText(cmdClose_);
  config_ = std::make_shared<clsManagerConfig>();
  pnlSingle_->DataSet(config_.get());
  pnlMulti_->DataSet(config_.get());
  tabConnection_->addTab(style()->standardIcon(QStyle::SP_FileIcon),
                         GetResourceText("RES_SINGLE_EVENT"));
  tabConnection_->setTabData(kSingleTab, QStringLiteral("SINGLE"));
  tabConnection_->addTab(style()->standardIcon(QStyle::SP_DirIcon),
                         GetResourceText("RES_MULTIDAY_EVENT"));
  tabConnection_->setTabData(kMultiTab, QStringLiteral("MULTI"));
  tabConnection_->setCurrentIndex(kSingleTab);
  // Called by hand because the tab signal is not connected yet, and index 0 has been current since
  // the first addTab.
  ShowTab(kSingleTab);

  connect(tabConnection_, &QTabBar::currentChanged, this, [this](int index) {
    Common::RunEventHandler(kEventSelectRoutine, [this, index] { ShowTab(index); });
  });
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
  // The hand-over hides the chooser that is emitting and may close this window, so it runs after
  // the signal has returned. The folder is captured by value, as the reference may be gone by
  // then.
  connect(pnlSingle_, &EventFolderChooser::Selected, this, [this](const QString& folder) {
    Common::RunEventHandlerLater(this, kEventSelectRoutine,
                                 [this, folder] { HandOverSingleEvent(folder); });
  });
  connect(pnlMulti_, &EventFolderChooser::Selected, this, [this](const QString& folder) {
    Common::RunEventHandlerLater(this, kEventSelectRoutine,
                                 [this, folder] { HandOverMultiDayEvent(folder); });
  });
}

frmEventSelect::~frmEventSelect() = default;

void frmEventSelect::ShowTab(int index) {
  // An index other than kMultiTab, -1 included, shows the single-event chooser. The cast gives
  // both operands of the conditional a common type.
  EventFolderChooser* shown = index == kMultiTab ? static_cast<EventFolderChooser*>(pnlMulti_)
                                                 : pnlSingle_;
  EventFolderChooser* hidden = index == kMultiTab ? static_cast<EventFolderChooser*>(pnlSingle_)
                                                  : pnlMulti_;
  shown->show();
  hidden->hide();
  // A window has one default button: the shown chooser's OK.
  shown->OkButton()->setDefault(true);
  setFocusProxy(shown);
  Common::basCommonFunction::SafeSetFocus(shown);
}

// Qt stacks override cursors, so each call needs exactly one restoreOverrideCursor: EndHandOver
// does it when the choice comes back, the hand-over methods when they succeed.
void frmEventSelect::BeginHandOver() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  pnlSingle_->hide();
  pnlMulti_->hide();
  tabConnection_->setEnabled(false);
  cmdClose_->setEnabled(false);
}

// Only the chooser the folder came from is shown again. The tabs were disabled meanwhile, so it
// still matches the selected tab.
void frmEventSelect::EndHandOver(QWidget* chooser) {
  chooser->show();
  tabConnection_->setEnabled(true);
  cmdClose_->setEnabled(true);
  QApplication::restoreOverrideCursor();
}

void frmEventSelect::HandOverSingleEvent(const QString& folder) {
  BeginHandOver();
  auto* mainWindow = new frmSingleEventEdit;
  // A declined folder ends here. The main window was never shown, so it is deleted directly
  // instead of being closed.
  if (!mainWindow->DataSet(folder, config_)) {
    delete mainWindow;
    EndHandOver(pnlSingle_);
    return;
  }
  // A QPointer turns null when the main window is destroyed, so OpenedMainWindow never returns a
  // dangling pointer.
  mainWindow_ = mainWindow;
  // Shown before this window closes: by default Qt quits the program when its last visible window
  // closes.
  mainWindow->show();
  QApplication::restoreOverrideCursor();
  close();
}

// The multi-day main window comes from the registry; the window itself
// reports what it finds in the folder, so there is no way back once it shows.
void frmEventSelect::HandOverMultiDayEvent(const QString& folder) {
  BeginHandOver();
  QWidget* window = CreateWindowByName(nullptr, QStringLiteral("frmMultiEventEdit"));
  if (window == nullptr) {
    EndHandOver(pnlMulti_);
    return;
  }
  // The window has no owner, so it must free itself on closing; its destruction also releases the
  // configuration held by the connection below.
  window->setAttribute(Qt::WA_DeleteOnClose);
  // The configuration outlives this window for as long as the main window lives.
  connect(window, &QObject::destroyed, window, [config = config_] {});
  // The window is known only as a QWidget, so its methods are called by name. DataSet and LoadData
  // must stay invokable, and the argument types must match their declarations.
  QMetaObject::invokeMethod(window, "DataSet", Q_ARG(QString, folder),
                            Q_ARG(OrvikEventManager2::clsManagerConfig*, config_.get()));
  window->show();
  QMetaObject::invokeMethod(window, "LoadData");
  QApplication::restoreOverrideCursor();
  close();
}

// Out of line: the pointer conversion needs the whole main window class.
frmSingleEventEdit* frmEventSelect::OpenedMainWindow() const { return mainWindow_; }

}  // namespace OrvikEventManager2
