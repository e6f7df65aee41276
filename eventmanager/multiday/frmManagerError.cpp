/*
 * Builds a fixed-size dialog with a coloured title strip, a read-only scrolling list and a Close
 * button, all placed by hand in twips. ShowErrorList fills the list and keeps a second form of the
 * same text for ErrorText, so the two differ in their line ends. Showing the dialog centres it on
 * its parent and puts the focus on Close.
 */
#include "eventmanager/multiday/frmManagerError.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include "common/ContentWidth.h"
#include "common/WindowPlace.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmDataError.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikEventManager2 {

namespace {

// Used both to build the kept text and to find the breaks to replace for the box, so the two uses
// have to stay the same string.
const QString kManagerErrorLineEnd = QStringLiteral("\r\n");

}  // namespace

frmManagerError::frmManagerError(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      txtDataError_(new QPlainTextEdit(this)),
      cmdClose_(new QPushButton(this)) {
  using Common::frmTwips::ToPixels;
  setObjectName(QStringLiteral("frmManagerError"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ToPixels(7650), ToPixels(3735));

  auto* shpTitle = new QFrame(this);
  shpTitle->setObjectName(QStringLiteral("shpTitle"));
  shpTitle->setGeometry(0, 0, width(), ToPixels(780));
  shpTitle->setAutoFillBackground(true);
  QPalette titlePalette = shpTitle->palette();
  titlePalette.setColor(QPalette::Window, QColor(64, 64, 96));
  titlePalette.setColor(QPalette::WindowText, Qt::white);
  shpTitle->setPalette(titlePalette);
  // As a child of the strip the label inherits its palette, and with it the white text.
  auto* lblDataError = new QLabel(shpTitle);
  lblDataError->setObjectName(QStringLiteral("lblDataError"));
  lblDataError->setTextFormat(Qt::PlainText);
  lblDataError->setWordWrap(true);
  lblDataError->setGeometry(ToPixels(240), ToPixels(120), width() - ToPixels(480), ToPixels(540));

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Shape1"));
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setAutoFillBackground(true);
  panel->setGeometry(ToPixels(240), ToPixels(900), width() - ToPixels(480), ToPixels(2040));

  txtDataError_->setObjectName(QStringLiteral("txtDataError"));
  txtDataError_->setReadOnly(true);
  txtDataError_->setFrameShape(QFrame::NoFrame);
  txtDataError_->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtDataError_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtDataError_->setGeometry(panel->geometry().adjusted(2, 2, -2, -2));
  // The box was created before the panel and would lie beneath it; raising it brings it to the
  // front, inset by 2 pixels so that the panel's frame still shows.
  txtDataError_->raise();

  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  cmdClose_->setAutoDefault(true);
  cmdClose_->setDefault(true);
  // The right edge is at 7650 - 1800 + 1560 = 7410 twips, in line with the panel's 240 + 7170.
  cmdClose_->setGeometry(width() - ToPixels(1800), ToPixels(3120), ToPixels(1560), ToPixels(420));
  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::close);

  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(Common::basCommonFunction::GetResourceText(QStringLiteral("RES_CLIENT_DATA_ERROR")));
  lblDataError->setText(
      Common::basCommonFunction::GetResourceText(QStringLiteral("RES_MESSAGE_DATA_FILE_ERROR")));
  cmdClose_->setText(Common::basCommonFunction::GetResourceText(QStringLiteral("RES_CLIENT_CLOSE")));
  Common::ContentWidth::FitTexts(this);
}

void frmManagerError::ShowErrorList(const QStringList& errorLines) {
  errorText_ = Common::frmDataError::ErrorListText(errorLines, kManagerErrorLineEnd,
                                                   QStringLiteral("...") + kManagerErrorLineEnd);
  // The box keeps its lines apart by itself: CR LF would show as an extra break.
  QString shown = errorText_;
  shown.replace(kManagerErrorLineEnd, QStringLiteral("\n"));
  // Drops the break after the last line, which would show as an empty line: "a", "b" is kept as
  // "a", CR LF, "b", CR LF, but shown as two lines with nothing after them.
  if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
  txtDataError_->setPlainText(shown);
}

void frmManagerError::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, for instance on restoring a minimised window;
  // centring then would undo a move by the user.
  if (QWidget* owner = parentWidget(); owner && !event->spontaneous())
    Common::WindowPlace::CentreOn(this, owner);
  cmdClose_->setFocus();
}

ORVIK_REGISTER_CONTROL(frmManagerError)

}  // namespace OrvikEventManager2
