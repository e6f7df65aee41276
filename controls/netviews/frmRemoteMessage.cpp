/*
 * Shows a title and a message in a small fixed-size dialog that does not block its owner. ShowOnly
 * closes the visible windows of this type, then builds, fills and shows a new one, while DataSet
 * only changes the texts of a window that exists.
 */
#include "controls/netviews/frmRemoteMessage.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

using Common::frmTwips::ToPixels;

frmRemoteMessage::frmRemoteMessage(QWidget* parent)
    : QDialog(parent),
      lblMessage_(new QLabel(this)),
      cmdClose_(new QPushButton(
          Common::basCommonFunction::GetResourceText(QStringLiteral("RES_WINDOW_CLOSE")), this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ToPixels(4800), ToPixels(1800));
  // Plain text keeps markup in a message visible as typed; by default QLabel would detect and
  // render it.
  lblMessage_->setTextFormat(Qt::PlainText);
  lblMessage_->setWordWrap(true);
  lblMessage_->setGeometry(ToPixels(240), ToPixels(240), ToPixels(4320), ToPixels(720));
  cmdClose_->setGeometry(ToPixels(3360), ToPixels(1140), ToPixels(1200), ToPixels(375));
  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::close);
  Common::ContentWidth::FitTexts(this);
  Common::basCommonFunction::ApplyFontToControls(this);
}

void frmRemoteMessage::DataSet(const QString& title, const QString& message) {
  setWindowTitle(title);
  lblMessage_->setText(message);
}

QString frmRemoteMessage::MessageText() const {
  return lblMessage_->text();
}

frmRemoteMessage* frmRemoteMessage::ShowOnly(QWidget* owner, const QString& title,
                                             const QString& message) {
  // The list is a copy, and WA_DeleteOnClose defers the deletion to the event loop, so closing
  // windows inside the loop is possible.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* open = qobject_cast<frmRemoteMessage*>(widget); open && open->isVisible())
      open->close();
  auto* window = new frmRemoteMessage(owner);
  window->DataSet(title, message);
  window->setModal(false);
  window->show();
  // The pointer is valid only until the window is closed, because closing deletes it.
  return window;
}

ORVIK_REGISTER_CONTROL(frmRemoteMessage)

}  // namespace OrvikClientCtrl2
