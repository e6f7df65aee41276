/*
 * Runs a desk where the entry panel and the log of open entries share one place, and whether the
 * panel is hidden tells the handlers which state the desk is in. A selection in the number box
 * swaps the panel in and locks the box and the close button; the panel's own signals, or a change
 * of the number, swap the log back. OK then either moves on to the next number or empties the box.
 * A one-shot timer started by the constructor loads the name database in the meantime.
 */
#include "controls/setup/frmOpenEntryInput.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSaveFile>
#include <algorithm>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/OrvikOperationLogType.h"
#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/edit/DeskLog.h"
#include "controls/netviews/ctlOperationView.h"
#include "controls/setup/OrienteerFileImport.h"
#include "controls/setup/ctlOpenEntryInput.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ctlRunnerTextBox.h"
#include "platform/ProcessLauncher.h"
#include "platform/Prompt.h"
#include "platform/Timer.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kOpenEntryWindowRoutine = QStringLiteral("frmOpenEntryInput");
constexpr int kOpenEntryWindowMargin = 120;
constexpr qint64 kOpenEntryLoadDelay = 500;

}  // namespace

frmOpenEntryInput::frmOpenEntryInput(QWidget* parent)
    : QWidget(parent),
      txtRunner_(new ctlRunnerTextBox(this)),
      pnlEdit_(new ctlOpenEntryInput(this)),
      viewOperation_(new ctlOperationView(this)),
      chkIncrement_(new QCheckBox(GetResourceText("RES_INCREMENT"), this)),
      cmdOrienteer_(new QPushButton(GetResourceText("RES_BUTTON_IMPORT_ORIENTEER_DB"), this)),
      cmdHelp_(new ctlFloatButton(this)),
      cmdClose_(new QPushButton(GetResourceText("RES_WINDOW_CLOSE"), this)),
      timLoad_(new Platform::Timer(this)) {
  // Closing destroys the window, so the close button and a disconnection both end the desk for
  // good, and pointers to it must not outlive a close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_WINDOW_OPEN_ENTRY_INPUT"));
  txtRunner_->setObjectName(QStringLiteral("txtRunner"));
  pnlEdit_->setObjectName(QStringLiteral("pnlEdit"));
  viewOperation_->setObjectName(QStringLiteral("viewOperation"));
  chkIncrement_->setObjectName(QStringLiteral("chkIncrement"));
  cmdOrienteer_->setObjectName(QStringLiteral("cmdOrienteer"));
  cmdHelp_->setObjectName(QStringLiteral("cmdHelp"));
  cmdHelp_->setStyle(ctlFloatButton::fbsRectangleButton);
  cmdHelp_->setCaption1(QStringLiteral("?"));
  cmdHelp_->setCaption2(QString());
  cmdHelp_->ApplyCommonCaptionFont();
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  // The casts give the braced list one element type; a mix of QCheckBox and QPushButton pointers
  // would not deduce.
  for (QWidget* control : {static_cast<QWidget*>(chkIncrement_), static_cast<QWidget*>(cmdOrienteer_),
                           static_cast<QWidget*>(cmdClose_)})
    Common::basCommonFunction::ApplyControlFont(control, 1, false, false);

  const int margin = ToPixels(kOpenEntryWindowMargin);
  txtRunner_->move(margin, margin);
  chkIncrement_->adjustSize();
  // QRect::right() and bottom() name the last pixel inside, so 1 is added before the margin. With
  // a margin of 8 and a box 100 wide, right() is 107 and the check box starts at 116. The second
  // argument centres it on the box's height.
  chkIncrement_->move(txtRunner_->geometry().right() + 1 + margin,
                      margin + (txtRunner_->height() - chkIncrement_->height()) / 2);
  pnlEdit_->move(margin, txtRunner_->geometry().bottom() + 1 + margin);
  // Log and panel lie exactly over each other, so one of the two has to be hidden at any time;
  // event() keeps their geometry equal later.
  viewOperation_->setGeometry(pnlEdit_->geometry());
  const int buttonTop = pnlEdit_->geometry().bottom() + 1 + margin;
  const int buttonHeight = ToPixels(375);
  cmdOrienteer_->resize(ToPixels(2800), buttonHeight);
  Common::ContentWidth::FitText(cmdOrienteer_);
  cmdOrienteer_->move(margin, buttonTop);
  cmdHelp_->setGeometry(cmdOrienteer_->geometry().right() + 1 + margin / 2, buttonTop, buttonHeight,
                        buttonHeight);
  cmdClose_->resize(ToPixels(1215), buttonHeight);
  Common::ContentWidth::FitText(cmdClose_);
  cmdClose_->move(pnlEdit_->geometry().right() + 1 - cmdClose_->width(), buttonTop);
  // The wider of the panel and the top row decides the width, so a long check box caption is not
  // cut off.
  setFixedSize(std::max(pnlEdit_->geometry().right(), chkIncrement_->geometry().right()) + 1 + margin,
               cmdClose_->geometry().bottom() + 1 + margin);
  // An explicit hide sets the state that isHidden() reports. The handlers test isHidden() and not
  // isVisible(), which is also false while the window itself has not been shown.
  pnlEdit_->hide();

  timLoad_->setSingleShot(true);
  timLoad_->setInterval(kOpenEntryLoadDelay);
  connect(timLoad_, &Platform::Timer::timeout, this, [this] {
    Common::RunEventHandler(kOpenEntryWindowRoutine + QStringLiteral(".timLoad_Timer"),
                            [this] { OnLoadTimer(); });
  });
  connect(txtRunner_, &ctlRunnerTextBox::Selected, this, &frmOpenEntryInput::OnRunnerSelected);
  connect(txtRunner_, &ctlRunnerTextBox::Change, this, &frmOpenEntryInput::OnRunnerChange);
  connect(pnlEdit_, &ctlLockedEditPanel::Hidden, this, &frmOpenEntryInput::OnPanelHidden);
  connect(pnlEdit_, &ctlLockedEditPanel::ClickOk, this, &frmOpenEntryInput::OnPanelOk);
  connect(cmdOrienteer_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kOpenEntryWindowRoutine + QStringLiteral(".cmdOrienteer_Click"),
                            [this] { ImportOrienteerFile(); });
  });
  connect(cmdHelp_, &ctlFloatButton::Click, this, [this] {
    Common::RunEventHandler(kOpenEntryWindowRoutine + QStringLiteral(".cmdHelp_Click"),
                            [this] { OpenHelp(); });
  });
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
  timLoad_->start();
}

// The panel goes with the window and gives back a lock it still holds.
frmOpenEntryInput::~frmOpenEntryInput() {
  // The child widgets are deleted by the QWidget destructor, after this class's part has gone.
  // Cutting the connections here keeps a signal sent during their teardown from reaching slots of
  // a half-destroyed window.
  pnlEdit_->disconnect(this);
  txtRunner_->disconnect(this);
}

bool frmOpenEntryInput::event(QEvent* event) {
  // Qt posts a LayoutRequest to the parent when a child's size hint changes, which is the moment
  // to copy the panel's geometry again. The comparison skips the call when nothing moved, and the
  // event still goes on to QWidget.
  if (event->type() == QEvent::LayoutRequest && viewOperation_->geometry() != pnlEdit_->geometry())
    viewOperation_->setGeometry(pnlEdit_->geometry());
  return QWidget::event(event);
}

void frmOpenEntryInput::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  // Signals of the former system are cut first, or its disconnection would still close this
  // window. A null system is accepted: it is passed on to the box and the log, and nothing is
  // connected.
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = clientSystem;
  txtRunner_->setClientSystemObject(clientSystem);
  txtRunner_->AllowNewId();
  viewOperation_->SelectType(OrvikClient2::OrvikOperationLogType::ooltOpenEntry);
  DeskLog::Bind(*viewOperation_, clientSystem);
  if (!clientSystem_) return;
  // With delete-on-close, QWidget::close defers the deletion to the event loop, so the window may
  // be closed from within this signal.
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, &QWidget::close);
}

// The first read of the name database loads it, ahead of the first suggestion.
void frmOpenEntryInput::OnLoadTimer() {
  timLoad_->stop();
  if (clientSystem_ && clientSystem_->LocalSystemObject())
    clientSystem_->LocalSystemObject()->LocalNameDataObject();
}

void frmOpenEntryInput::OnRunnerSelected(const QString& objectId) {
  Common::RunEventHandler(kOpenEntryWindowRoutine + QStringLiteral(".txtRunner_Selected"), [&] {
    // A selection that arrives while an entry is open is ignored, so the open panel is never
    // pointed at another runner.
    if (!pnlEdit_->isHidden()) return;
    pnlEdit_->show();
    viewOperation_->hide();
    pnlEdit_->DataSet(clientSystem_, objectId);
    cmdClose_->setEnabled(false);
    txtRunner_->setEnabled(false);
    // Focus is set last because disabling the number box, which may hold the focus, makes Qt move
    // it elsewhere.
    Common::basCommonFunction::SafeSetFocus(pnlEdit_);
  });
}

void frmOpenEntryInput::OnRunnerChange() {
  Common::RunEventHandler(kOpenEntryWindowRoutine + QStringLiteral(".txtRunner_Change"), [this] {
    // With no entry open, a change of the number needs no action. Otherwise the desk is restored
    // first, and the panel's own Hide(), a different method from QWidget::hide(), is called last.
    // The box's enabled state is left alone here; OnPanelOk enables it before it changes the text.
    if (pnlEdit_->isHidden()) return;
    pnlEdit_->hide();
    viewOperation_->show();
    cmdClose_->setEnabled(true);
    pnlEdit_->Hide();
  });
}

// Undoes what OnRunnerSelected did. The box is enabled before it gets the focus, since a disabled
// widget cannot take it.
void frmOpenEntryInput::OnPanelHidden() {
  pnlEdit_->hide();
  viewOperation_->show();
  cmdClose_->setEnabled(true);
  txtRunner_->setEnabled(true);
  Common::basCommonFunction::SafeSetFocus(txtRunner_);
}

// With the increment option the desk goes on to the next higher number
// that a runner has; otherwise, or after the highest, the box is emptied.
void frmOpenEntryInput::OnPanelOk() {
  Common::RunEventHandler(kOpenEntryWindowRoutine + QStringLiteral(".pnlEdit_ClickOk"), [this] {
    txtRunner_->setEnabled(true);
    // Without the tick the runner stays null, which leads straight to emptying the box, as does a
    // number that no runner has.
    const OrvikClient2::clsRunnerData* runner =
        chkIncrement_->isChecked() ? txtRunner_->RunnerData() : nullptr;
    const OrvikClient2::clsMainData* mainData =
        clientSystem_ ? clientSystem_->DataSystemObject()->MainDataObject() : nullptr;
    if (runner && mainData) {
      // The number is copied before setText changes the box that the runner came from. One pass
      // finds the smallest higher number, so the table needs no order, and 0 means none found yet.
      // With 101 current and 105, 99 and 103 in the table, next becomes 105, stays at 99, and ends
      // as 103.
      const int current = runner->StartNumber();
      int next = 0;
      for (const auto& other : *mainData->RunnerDataTable())
        if (other && other->StartNumber() > current && (next == 0 || other->StartNumber() < next))
          next = other->StartNumber();
      if (next != 0) {
        txtRunner_->setText(QString::number(next));
        return;
      }
    }
    txtRunner_->Clear();
  });
}

void frmOpenEntryInput::ImportOrienteerFile() {
  // The import writes through the local system, so without one the button does nothing.
  if (!clientSystem_ || !clientSystem_->LocalSystemObject()) return;
  OrienteerFileImport::Run(*clientSystem_->LocalSystemObject(), cmdOrienteer_->text(), windowTitle());
}

void frmOpenEntryInput::OpenHelp() { OrienteerFileImport::OpenHelp(); }

ORVIK_REGISTER_CONTROL(frmOpenEntryInput)

}  // namespace OrvikClientCtrl2
