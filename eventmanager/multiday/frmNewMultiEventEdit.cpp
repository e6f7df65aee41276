/*
 * Builds a fixed-size dialog with one text box and hands the entered name back through a list that
 * the caller supplies. The constructor sets the title and captions for a new series;
 * setCurrentName, called afterwards, fills in the old name and swaps the title. A click on OK, or
 * Enter as its default key, ends in Confirm, which alone adds to the list.
 */
#include "eventmanager/multiday/frmNewMultiEventEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikEventManager2 {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;

frmNewMultiEventEdit::frmNewMultiEventEdit(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmNewMultiEventEdit"));
  setFixedSize(Common::frmTwips::ToPixels(5400), Common::frmTwips::ToPixels(1860));
  lblEventNameCaption_ = Placed(new QLabel(this), 120, 180, 5160, 255);
  lblEventNameCaption_->setObjectName(QStringLiteral("lblEventNameCaption"));
  txtEventName_ = Placed(new QLineEdit(this), 120, 480, 5160, 330);
  txtEventName_->setObjectName(QStringLiteral("txtEventName"));
  cmdOK_ = Placed(new QPushButton(this), 3120, 1200, 1035, 375);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setDefault(true);
  cmdCancel_ = Placed(new QPushButton(this), 4245, 1200, 1035, 375);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  // Without auto-default, Cancel does not become the default button when it gets the focus, so
  // Enter still means OK.
  cmdCancel_->setAutoDefault(false);
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_NEW_MULTI_DAY_EVENT"));
  lblEventNameCaption_->setText(GetResourceText("RES_LABEL_MULTI_DAY_EVENT_NAME"));
  cmdOK_->setText(GetResourceText("RES_OK"));
  cmdCancel_->setText(GetResourceText("RES_CANCEL"));
  // The buttons are fitted after the font and the texts are set, because the width a caption needs
  // depends on both.
  Common::ContentWidth::FitText(cmdOK_);
  Common::ContentWidth::FitText(cmdCancel_);

  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmNewMultiEventEdit.cmdOK_Click"), [this] { Confirm(); });
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void frmNewMultiEventEdit::setCurrentName(const QString& name) {
  txtEventName_->setText(name);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_EDIT_MULTI_DAY_EVENT_NAME"));
}

void frmNewMultiEventEdit::Confirm() {
  const QString name = txtEventName_->text().trimmed();
  if (name.isEmpty()) return;
  // The pointer is null until setRetValue is called. Without a list the dialog still closes as
  // accepted, but the name is passed to nobody.
  if (retValue_ != nullptr) retValue_->Add(name);
  accept();
}

ORVIK_REGISTER_CONTROL(frmNewMultiEventEdit)

}  // namespace OrvikEventManager2
