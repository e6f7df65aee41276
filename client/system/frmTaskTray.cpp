/*
 * Links a main window to a tray icon through two pieces of state, the guarded pointer mainForm_
 * and the flag mTrayIconShown. The host sets the main window first, then shows the icon; a click
 * on the icon or the show item brings that window back, and the end item closes it. Closing this
 * widget takes the icon away and forgets the main window, so both calls are needed again for a new
 * icon.
 */
#include "client/system/frmTaskTray.h"

#include <QCloseEvent>
#include <QMenu>
#include <QSystemTrayIcon>

#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClient2 {

using Common::basCommonFunction::GetResourceText;

frmTaskTray::frmTaskTray(QWidget* parent)
    : QWidget(parent, Qt::Window), trayIcon_(new QSystemTrayIcon(this)), menu_(new QMenu(this)) {
  QAction* mnuShow =
      AddItem(QStringLiteral("mnuShow"), GetResourceText(QStringLiteral("RES_MENU_SHOW_WINDOW")));
  connect(mnuShow, &QAction::triggered, this, &frmTaskTray::ShowMainForm);
  mnuDummy_ = menu_->addSeparator();
  mnuDummy_->setObjectName(QStringLiteral("mnuDummy"));
  mnuDummy_->setVisible(false);
  for (int index = 1; index <= kExtraMenuCount; ++index) {
    QAction* extra = AddItem(QStringLiteral("mnuExtra%1").arg(index), QString());
    extra->setVisible(false);
    // The index is captured by value, so each item reports its own number from 1 to 3 after the
    // loop has ended.
    connect(extra, &QAction::triggered, this, [this, index] { emit ExtraMenuClicked(index); });
    mnuExtra_[index - 1] = extra;
  }
  menu_->addSeparator()->setObjectName(QStringLiteral("mnuDummy2"));
  QAction* mnuEnd =
      AddItem(QStringLiteral("mnuEnd"), GetResourceText(QStringLiteral("RES_MENU_END")));
  connect(mnuEnd, &QAction::triggered, this, [this] {
    if (mainForm_) mainForm_->close();
  });
  menu_->addSeparator()->setObjectName(QStringLiteral("mnuDummy3"));
  // Cancel only closes the menu, which choosing any item does.
  AddItem(QStringLiteral("mnuCancel"), GetResourceText(QStringLiteral("RES_MENU_CANCEL")));
  Common::basCommonFunction::ApplyFontToControls(this);

  trayIcon_->setContextMenu(menu_);
  connect(trayIcon_, &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger) ShowMainForm();
          });
}

frmTaskTray::~frmTaskTray() {
  RemoveIcon();
}

QAction* frmTaskTray::AddItem(const QString& name, const QString& text) {
  QAction* item = menu_->addAction(text);
  item->setObjectName(name);
  return item;
}

void frmTaskTray::setMainFormObject(QWidget* mainForm) {
  mainForm_ = mainForm;
}

void frmTaskTray::ShowTaskTrayIcon(const QString& ToolTipText) {
  // A call while the icon is shown changes nothing, the tip included.
  if (!mainForm_ || mTrayIconShown) return;
  trayIcon_->setIcon(windowIcon());
  trayIcon_->setToolTip(ToolTipText.left(kMaxTipLength));
  trayIcon_->show();
  mTrayIconShown = true;
}

QString frmTaskTray::ToolTip() const {
  return trayIcon_->toolTip();
}

void frmTaskTray::SetExtraMenu(int Index, const QString& Caption) {
  if (Index < 1 || Index > kExtraMenuCount) return;
  mnuExtra_[Index - 1]->setText(Caption);
  mnuExtra_[Index - 1]->setVisible(true);
  // The separator above the extra items stays hidden until the first of them gets a caption.
  mnuDummy_->setVisible(true);
}

void frmTaskTray::ShowMainForm() {
  if (!mainForm_ || !mTrayIconShown) return;
  mainForm_->show();
  mainForm_->raise();
  mainForm_->activateWindow();
  // Undoes minimising, but a maximised window also returns at its normal size.
  mainForm_->setWindowState(Qt::WindowNoState);
  mainForm_->show();
}

void frmTaskTray::closeEvent(QCloseEvent* event) {
  RemoveIcon();
  QWidget::closeEvent(event);
}

// Runs from closeEvent and again from the destructor; the flag keeps the second run from hiding
// the icon twice.
void frmTaskTray::RemoveIcon() {
  if (mTrayIconShown) trayIcon_->hide();
  mTrayIconShown = false;
  mainForm_ = nullptr;
}

}  // namespace OrvikClient2
