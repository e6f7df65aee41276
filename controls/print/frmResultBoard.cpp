/*
 * Shows the result-board jobs' panels one at a time, with a numbered button for each. The
 * constructor builds and places the controls; DataSet then hands the client system to the panels,
 * listens for jobs starting and stopping, and shows the first panel. SelectPanel decides which
 * panel is visible and recolours the buttons, while RefreshPanelButtons follows the jobs' state
 * without changing the selection. Both ask autoPrint_ for that state and take a missing service as
 * no job running. The window's fixed size is worked out from the panels.
 */
#include "controls/print/frmResultBoard.h"

#include <QEvent>
#include <QLabel>
#include <algorithm>
#include <QPushButton>

#include "client/services/clsAutoPrintService.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/print/PrinterNameList.h"
#include "controls/print/ctlResultBoard.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/PrinterDevices.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

constexpr int kBoardWindowMargin = 120;
constexpr int kBoardButtonWidth = 600;
constexpr int kBoardButtonHeight = 360;

const QColor kBoardSelectedFill(96, 96, 96);
const QColor kBoardFill(192, 192, 192);
const QColor kBoardFillOnMouse(160, 160, 160);
const QColor kBoardOffText(96, 96, 96);

void SetBoardButtonColors(ctlFloatButton* button, const QColor& fill, const QColor& fillOnMouse,
               const QColor& text, const QColor& textOnMouse) {
  button->setFillColor(fill);
  button->setFillColorOnMouse(fillOnMouse);
  button->setBorderColor(Qt::black);
  button->setBorderColorOnMouse(Qt::black);
  button->setForeColor1(text);
  button->setForeColorOnMouse1(textOnMouse);
}

}  // namespace

frmResultBoard::frmResultBoard(QWidget* parent)
    : QWidget(parent, Qt::Window),
      lblWait_(new QLabel(this)),
      cmdClose_(new QPushButton(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  for (int i = 0; i < kPanelCount; ++i) {
    pnlMain_[i] = new ctlResultBoard(this);
    cmdPanel_[i] = new ctlFloatButton(this);
  }
  // The fonts go on once the panels and buttons exist, and before FitToPanels measures the panels.
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_PRINT_RESULT_BOARD"));
  cmdClose_->setText(GetResourceText("RES_WINDOW_CLOSE"));
  lblWait_->setText(GetResourceText("RES_CLIENT_WAIT"));

  const int panelTop = kBoardWindowMargin + kBoardButtonHeight;
  // At 15 twips to the pixel a button is 40 pixels wide and the row starts at 8, so the left edges
  // are 8, 47, 86, 125 and 164. The captions count from 1, the indexes from 0.
  for (int i = 0; i < kPanelCount; ++i) {
    ctlFloatButton* button = cmdPanel_[i];
    button->setStyle(ctlFloatButton::fbsRectangleButton);
    button->setBorderWidth(1);
    button->setBorderWidthOnMouse(1);
    button->setCaption1(QString::number(i + 1));
    // Neighbours overlap by one pixel, like tabs.
    button->setGeometry(ToPixels(kBoardWindowMargin) + i * (ToPixels(kBoardButtonWidth) - 1), ToPixels(kBoardWindowMargin),
                        ToPixels(kBoardButtonWidth), ToPixels(kBoardButtonHeight));
    pnlMain_[i]->move(ToPixels(kBoardWindowMargin), ToPixels(panelTop));
    connect(button, &ctlFloatButton::Click, this, [this, i] {
      Common::RunEventHandler(QStringLiteral("frmResultBoard.cmdPanel_Click"),
                              [this, i] { SelectPanel(i); });
    });
  }
  Placed(lblWait_, kBoardWindowMargin * 2, panelTop + kBoardWindowMargin, 3000, 300);
  // The wait text lies behind the panels and is seen only where no visible panel covers it.
  lblWait_->lower();
  FitToPanels();
  // A panel that grows for a new font takes the window with it.
  for (ctlResultBoard* panel : pnlMain_) panel->installEventFilter(this);
  connect(cmdClose_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmResultBoard.cmdClose_Click"), [this] { close(); });
  });
}

frmResultBoard::~frmResultBoard() = default;

// Reckons in twips from the panels' pixel sizes. The greatest width and the greatest height may
// come from different panels, so changing tabs does not resize the window. With 6000 by 4500
// twips, the close button stands at 4920, 5100 and the window is 6240 by 5670.
void frmResultBoard::FitToPanels() {
  const int panelTop = kBoardWindowMargin + kBoardButtonHeight;
  int panelWidth = 0;
  int panelHeight = 0;
  for (const ctlResultBoard* panel : pnlMain_) {
    panelWidth = std::max(panelWidth, panel->width() * Common::frmTwips::kTwipsPerPixel);
    panelHeight = std::max(panelHeight, panel->height() * Common::frmTwips::kTwipsPerPixel);
  }
  const int width = kBoardWindowMargin + panelWidth + kBoardWindowMargin;
  const int closeTop = panelTop + panelHeight + kBoardWindowMargin;
  Placed(cmdClose_, width - kBoardWindowMargin - 1200, closeTop, 1200, 450);
  setFixedSize(ToPixels(width), ToPixels(closeTop + 450 + kBoardWindowMargin));
}

bool frmResultBoard::eventFilter(QObject* watched, QEvent* event) {
  // The panel already has its new size when this event arrives, and it still receives the event
  // afterwards. FitToPanels resizes the window and not the panels, so it does not set off another
  // round.
  if (event->type() == QEvent::Resize)
    Common::RunEventHandler(QStringLiteral("frmResultBoard.pnlMain_Resize"), [this] { FitToPanels(); });
  return QWidget::eventFilter(watched, event);
}

void frmResultBoard::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  // The printers are listed once here for all ten style panels.
  auto printers =
      std::make_shared<PrinterNameList>(Platform::PrinterDevices::Current().DeviceNames());
  clientSystem_ = clientSystem;
  if (!clientSystem) return;
  autoPrint_ = clientSystem->ServiceSystemObject()->AutoPrintServiceObject();
  connect(clientSystem, &OrvikClient2::clsClientSystem::Terminating, this, [this] { close(); });
  // Start and stop share one handler because RefreshPanelButtons reads the state of each job anew.
  for (auto event : {&OrvikClient2::clsAutoPrintService::ResultBoardServiceStart,
                     &OrvikClient2::clsAutoPrintService::ResultBoardServiceStop})
    connect(autoPrint_, event, this, [this] {
      Common::RunEventHandler(QStringLiteral("frmResultBoard.mAutoPrint_Service"),
                              [this] { RefreshPanelButtons(); });
    });
  for (int i = 0; i < kPanelCount; ++i) {
    pnlMain_[i]->setSocketIndex(i);
    pnlMain_[i]->DataSet(clientSystem, printers);
  }
  // Both calls are needed: the first sets the bold text, the second the colours and the visible
  // panel.
  RefreshPanelButtons();
  SelectPanel(0);
}

// An index outside 0 to kPanelCount - 1 hides every panel and leaves no button selected.
void frmResultBoard::SelectPanel(int index) {
  for (int i = 0; i < kPanelCount; ++i) {
    ctlFloatButton* button = cmdPanel_[i];
    pnlMain_[i]->setVisible(i == index);
    if (i == index) {
      SetBoardButtonColors(button, kBoardSelectedFill, kBoardSelectedFill, Qt::white, Qt::white);
      // Raised so that its border covers the pixel it shares with its neighbours.
      button->raise();
    } else {
      const bool on = autoPrint_ && autoPrint_->ResultBoardStartFlag(i);
      SetBoardButtonColors(button, kBoardFill, kBoardFillOnMouse, on ? Qt::black : kBoardOffText, Qt::black);
    }
    button->ReDraw();
  }
}

void frmResultBoard::RefreshPanelButtons() {
  for (int i = 0; i < kPanelCount; ++i) {
    ctlFloatButton* button = cmdPanel_[i];
    const bool on = autoPrint_ && autoPrint_->ResultBoardStartFlag(i);
    // The normal and the mouse-over font change together, so the text keeps its weight when the
    // pointer passes over. Each font is read, altered and set back, which keeps its family and
    // size.
    for (auto [get, set] : {std::pair(&ctlFloatButton::Font1, &ctlFloatButton::setFont1),
                            std::pair(&ctlFloatButton::FontOnMouse1,
                                      &ctlFloatButton::setFontOnMouse1)}) {
      QFont font = (button->*get)();
      font.setBold(on);
      (button->*set)(font);
    }
    // The selected button keeps its white text.
    if (button->ForeColor1() != QColor(Qt::white))
      button->setForeColor1(on ? QColor(Qt::black) : kBoardOffText);
    button->ReDraw();
  }
}

ORVIK_REGISTER_CONTROL(frmResultBoard)

}  // namespace OrvikClientCtrl2
