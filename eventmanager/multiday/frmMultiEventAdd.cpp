/*
 * Asks for a stage's id, display name and folder, with the folder chooser acting as the confirm
 * button. The caller passes its result list to DataSet before running the dialog; a folder picked
 * in the chooser arrives in FolderSelected, which checks the boxes, fills the list and accepts.
 * Cancel rejects and leaves the list untouched.
 */
#include "eventmanager/multiday/frmMultiEventAdd.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "eventmanager/startup/ctlSingleEventSelect.h"

namespace OrvikEventManager2 {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;

frmMultiEventAdd::frmMultiEventAdd(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using Common::frmTwips::ToPixels;
  setObjectName(QStringLiteral("frmMultiEventAdd"));
  pnlSelect_ = new ctlSingleEventSelect(this);
  pnlSelect_->setObjectName(QStringLiteral("pnlSelect"));
  pnlSelect_->move(ToPixels(120), ToPixels(120));
  // The chooser's height is in pixels and is turned back into twips for Placed. If a pixel were 15
  // twips, a chooser of 200 pixels would give top = 120 + 3000 + 120 = 3240, and a window 3240 +
  // 1395 = 4635 high.
  const int top = 120 + pnlSelect_->height() * Common::frmTwips::kTwipsPerPixel + 120;
  lblEventId_ = Placed(new QLabel(this), 120, top + 45, 1680, 255);
  lblEventId_->setObjectName(QStringLiteral("lblEventId"));
  txtEventId_ = Placed(new QLineEdit(this), 1920, top, 1800, 330);
  txtEventId_->setObjectName(QStringLiteral("txtEventId"));
  lblDisplay_ = Placed(new QLabel(this), 120, top + 465, 1680, 255);
  lblDisplay_->setObjectName(QStringLiteral("lblDisplay"));
  txtDisplayName_ = Placed(new QLineEdit(this), 1920, top + 420, 1800, 330);
  txtDisplayName_->setObjectName(QStringLiteral("txtDisplayName"));
  // The minimum of 5000 leaves room for Cancel beside the boxes: they end at 1920 + 1800 = 3720,
  // and the button then starts at 3845.
  const int width = std::max(pnlSelect_->width() * Common::frmTwips::kTwipsPerPixel + 240, 5000);
  cmdCancel_ = Placed(new QPushButton(this), width - 1155, top + 900, 1035, 375);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  // Push buttons in a QDialog are auto-default from the start, so Enter in a text box could
  // otherwise press Cancel.
  cmdCancel_->setAutoDefault(false);
  setFixedSize(ToPixels(width), ToPixels(top + 1395));

  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_ADD_EVENT_ITEM"));
  lblEventId_->setText(GetResourceText("RES_LABEL_MULTI_DAY_EVENT_ID"));
  lblDisplay_->setText(GetResourceText("RES_LABEL_MULTI_DAY_EVENT_DISPLAY"));
  cmdCancel_->setText(GetResourceText("RES_CANCEL"));
  Common::ContentWidth::FitText(cmdCancel_);
  txtEventId_->installEventFilter(this);
  txtDisplayName_->installEventFilter(this);

  connect(pnlSelect_, &ctlSingleEventSelect::Selected, this, [this](const QString& folder) {
    Common::RunEventHandler(QStringLiteral("frmMultiEventAdd.pnlSelect_Selected"),
                            [this, folder] { FolderSelected(folder); });
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// The result list stays the caller's and has to outlive the dialog's use of it; with null the
// dialog still accepts but hands nothing back.
void frmMultiEventAdd::DataSet(clsManagerConfig* aManagerConfig, const QString& aDefaultEventId,
                               Platform::KeyedCollection<QString>* aResult) {
  pnlSelect_->DataSet(aManagerConfig);
  pnlSelect_->HideDirectButton();
  txtEventId_->setText(aDefaultEventId);
  txtDisplayName_->setText(aDefaultEventId);
  result_ = aResult;
}

void frmMultiEventAdd::FolderSelected(const QString& folder) {
  const QString id = txtEventId_->text();
  const QString displayName = txtDisplayName_->text();
  // An empty value returns without a sound, while a badly formed id beeps and selects itself for
  // retyping: "Day 3" is refused for its space, "Day_3" passes. The list is filled only after both
  // checks, so a refused attempt adds nothing to it.
  if (folder.isEmpty() || id.isEmpty() || displayName.isEmpty()) return;
  if (!clsMultiDayManager::IsTypedEventIdValid(id)) {
    QApplication::beep();
    txtEventId_->setFocus();
    txtEventId_->selectAll();
    return;
  }
  if (result_ != nullptr) {
    result_->Add(id, QStringLiteral("id"));
    result_->Add(folder, QStringLiteral("folder"));
    result_->Add(displayName, QStringLiteral("display-name"));
  }
  accept();
}

// A box that gains the focus shows its whole text selected.
bool frmMultiEventAdd::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // The selection waits for the next turn of the event loop, since a mouse press that brings the
    // focus would place the cursor afterwards and clear it. With the box as context, the call is
    // dropped if the box is gone by then.
    if (auto* box = qobject_cast<QLineEdit*>(watched))
      QTimer::singleShot(0, box, &QLineEdit::selectAll);
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace OrvikEventManager2
