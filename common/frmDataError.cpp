/*
 * Builds a fixed-size dialog in code, fills it with a shortened list of error lines and, when it
 * closes, disconnects the network system and asks whether to close the main window too. The
 * network system is optional and decides two things through NoUnloadWhenError: which notice the
 * title band shows and whether closing has any further effect. It has to be set before the dialog
 * closes, because the close handler reads it then.
 */
#include "common/frmDataError.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "platform/Prompt.h"

namespace Common {

namespace {

using frmTwips::ToPixels;

QLabel* NewLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// The label starts as null because its parent, the title band, is only created in the body. The
// fixed size is set first since the later geometry is computed from width(): 7650 twips give 510
// pixels, so the close button starts at 510 - 120 = 390 and, being 104 wide, ends 16 pixels before
// the right edge.
frmDataError::frmDataError(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      lblNeedRestart_(nullptr),
      txtDataError_(new QPlainTextEdit(this)),
      cmdClose_(new QPushButton(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ToPixels(7650), ToPixels(3735));

  auto* shpTitle = new QFrame(this);
  shpTitle->setObjectName(QStringLiteral("shpTitle"));
  shpTitle->setGeometry(0, 0, width(), ToPixels(780));
  shpTitle->setAutoFillBackground(true);
  QPalette titlePalette = shpTitle->palette();
  titlePalette.setColor(QPalette::Window, QColor(96, 64, 64));
  titlePalette.setColor(QPalette::WindowText, Qt::white);
  shpTitle->setPalette(titlePalette);
  lblNeedRestart_ = NewLabel(shpTitle, QStringLiteral("lblNeedRestart"));
  lblNeedRestart_->setGeometry(ToPixels(240), ToPixels(120), width() - ToPixels(480),
                               ToPixels(540));

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Shape1"));
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setGeometry(ToPixels(240), ToPixels(900), width() - ToPixels(480), ToPixels(2040));

  txtDataError_->setObjectName(QStringLiteral("txtDataError"));
  txtDataError_->setReadOnly(true);
  txtDataError_->setFrameShape(QFrame::NoFrame);
  txtDataError_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtDataError_->setGeometry(panel->geometry().adjusted(2, 2, -2, -2));

  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  cmdClose_->setDefault(true);
  cmdClose_->setGeometry(width() - ToPixels(1800), ToPixels(3120), ToPixels(1560), ToPixels(420));
  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::close);

  basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(basCommonFunction::GetResourceText(QStringLiteral("RES_CLIENT_DATA_ERROR")));
  cmdClose_->setText(basCommonFunction::GetResourceText(QStringLiteral("RES_CLIENT_CLOSE")));
  lblNeedRestart_->setText(
      basCommonFunction::GetResourceText(QStringLiteral("RES_CLIENT_DATA_ERROR_NEED_DISCONNECT")));
  ContentWidth::FitTexts(this);
}

void frmDataError::ShowErrorList(const QStringList& errorLines) {
  txtDataError_->setPlainText(ErrorListText(errorLines));
}

// With 25 lines the text holds the first 20 and then the cut line; with exactly 20 there is no cut
// line, and an empty list gives an empty text. The line end also follows the last line, so the cut
// line stands on a line of its own.
QString frmDataError::ErrorListText(const QStringList& errorLines, const QString& lineEnd,
                                    const QString& cutLine) {
  QString text;
  for (const QString& line : errorLines.mid(0, kMaxShownLines)) text += line + lineEnd;
  if (errorLines.size() > kMaxShownLines) text += cutLine;
  return text;
}

void frmDataError::SetNetworkSystem(DataErrorNetworkSystem* networkSystem) {
  networkSystem_ = networkSystem;
  if (networkSystem_ && networkSystem_->NoUnloadWhenError())
    lblNeedRestart_->setText(
        basCommonFunction::GetResourceText(QStringLiteral("RES_MESSAGE_DATA_FILE_ERROR")));
}

// The event is accepted before anything else, so Cancel in the question keeps the main window open
// but not this one. Qt deletes the dialog only after this handler has returned, which keeps its
// members usable while the question is on screen.
void frmDataError::closeEvent(QCloseEvent* event) {
  event->accept();
  RunEventHandler(QStringLiteral("frmDataError.Form_Unload"), [this] { DisconnectAndAsk(); });
}

void frmDataError::DisconnectAndAsk() {
  if (networkSystem_ && networkSystem_->NoUnloadWhenError()) return;
  QWidget* mainForm = nullptr;
  if (networkSystem_) {
    // The connection ends before the question is asked, so it stays ended whatever the answer.
    // Without a network system the question still appears, but mainForm is null and an Ok then
    // closes nothing.
    networkSystem_->NormalDisconnect();
    mainForm = networkSystem_->MainFormObject();
  }
  Platform::Prompt::Message question;
  question.text =
      basCommonFunction::GetResourceText(QStringLiteral("RES_UNLOAD_MAIN_FORM_CONFIRM"));
  question.title = windowTitle();
  question.buttons = Platform::Prompt::Buttons::OkCancel;
  question.icon = Platform::Prompt::Icon::Information;
  if (Platform::Prompt::Current().ShowMessage(question) == Platform::Prompt::Answer::Ok)
    basCommonFunction::SafeUnload(mainForm);
}

}  // namespace Common
