/*
 * Drives two tabs, each pairing an export panel with a tick counter, from one shared ten-second
 * timer. OnTick raises the counter of an armed tab, redraws its countdown and calls the panel's
 * Export once six ticks per interval minute are reached. A click on the timer box, an edit of the
 * interval and a completed export lead back to ResetTab and a count from zero. The constructor
 * builds the widgets and starts the timer; Init later binds the panels to the client system, and
 * ticks while disconnected just clear the countdowns. Which tab is in front has no effect on the
 * counting.
 */
#include "launcher/frmExportTimer.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "client/network/OrvikNetworkStatus.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralText.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/netviews/ctlNetworkLabel.h"
#include "controls/print/ctlExport.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "platform/Rounding.h"
#include "platform/Timer.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikMenu2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::ctlFloatButton;
using OrvikClientCtrl2::Placed;

namespace {

const QString kExportTimerRoutine = QStringLiteral("frmExportTimer");
const QColor kPageColor(0xE0, 0xE0, 0xE0);
const QColor kCountdownColor(0x00, 0x80, 0x80);

// What differs between the two tabs.
struct TabKind {
  // Handed to the panel's DataSet in Init; tells it which of the two kinds of export it serves.
  const char* method;
  const char* optionalKey;
  const char* button;
  const char* timer;
  const char* interval;
  // The resource text holds a "$1", which ShowCountdown replaces with the minutes left.
  const char* countdown;
};
// Indexed by the tab number, so the rows must stay in the order of kPrintTab and kFileTab.
constexpr TabKind kTabs[frmExportTimer::kTabCount] = {
    {"print", "TIMER_PRINT", "RES_PRINT", "RES_TIMER_PRINT", "RES_INTERVAL",
     "RES_LABEL_PRINT_AFTER_TIME"},
    {"file", "TIMER_FILE", "RES_EXPORT", "RES_TIMER_EXPORT", "RES_LABEL_EXPORT_INTERVAL",
     "RES_LABEL_EXPORT_AFTER_TIME"},
};

}  // namespace

frmExportTimer::frmExportTimer(const QStringList& launcherArguments, QWidget* parent)
    : ToolModeWindow(QStringLiteral("ExportTimer"), Network::Joins, launcherArguments, parent) {
  setObjectName(QStringLiteral("frmExportTimer"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  auto* area = new QWidget(this);
  setCentralWidget(area);
  // CreatePage takes its parent from centralWidget(), so the area must be set before this loop.
  for (int tab = 0; tab < kTabCount; ++tab) CreatePage(tab);
  lblNetwork_ = Placed(new OrvikClientCtrl2::ctlNetworkLabel(area), 360, 5880, 1500, 330);
  lblNetwork_->setObjectName(QStringLiteral("lblNetwork"));
  timTimer_ = new Platform::Timer(this);
  timTimer_->setInterval(kTickMs);
  connect(timTimer_, &Platform::Timer::timeout, this,
          [this] { Common::RunEventHandler(kExportTimerRoutine, [this] { OnTick(); }); });
  Common::basCommonFunction::ApplyControlFont(this, 1, false, false);
  Common::basCommonFunction::ApplyFontToControls(this);
  SetTexts();
  // Both pages fill the same rectangle; until one is chosen, the file page, made last, would cover
  // the print page.
  SelectPanel(kPrintTab);
  // The twips height is that of the area alone. The menu bar takes its room from the window, so
  // its height is added.
  setFixedSize(ToPixels(9255), ToPixels(6570) + menuBar()->sizeHint().height());
  timTimer_->start();
}

frmExportTimer::~frmExportTimer() = default;

void frmExportTimer::CreatePage(int tab) {
  QWidget* area = centralWidget();
  TabPage& p = pages_[tab];
  // The first button reaches from 240 to 1935 and the second starts at 1920. They overlap by 15
  // twips, which is why SelectPanel raises the chosen one.
  p.button = Placed(new ctlFloatButton(area), tab == 0 ? 240 : 1920, 180, 1695, 255);
  p.button->setObjectName(QStringLiteral("cmdPanel%1").arg(tab));
  p.button->setStyle(ctlFloatButton::fbsRectangleButton);
  p.page = Placed(new QWidget(area), 240, 420, 8775, 5895);
  p.page->setObjectName(QStringLiteral("picPanel%1").arg(tab));
  p.page->setAutoFillBackground(true);
  OrvikClientCtrl2::SetWidgetColor(p.page, QPalette::Window, kPageColor);
  p.timer = Placed(new QCheckBox(p.page), 240, 240, 3300, 300);
  p.timer->setObjectName(QStringLiteral("chkTimer%1").arg(tab));
  p.intervalCaption = Placed(new QLabel(p.page), 3780, 300, 900, 255);
  p.intervalCaption->setObjectName(QStringLiteral("lblInterval%1").arg(tab));
  // Ten minutes make 60 ticks. The text is in place before textChanged is connected below, so it
  // causes no reset here.
  p.interval = Placed(new QLineEdit(QStringLiteral("10"), p.page), 4740, 240, 495, 330);
  p.interval->setObjectName(QStringLiteral("txtInterval%1").arg(tab));
  p.minute = Placed(new QLabel(p.page), 5340, 300, 900, 255);
  p.minute->setObjectName(QStringLiteral("lblMinite%1").arg(tab));
  p.countdown = Placed(new QLabel(p.page), 6300, 300, 2400, 255);
  p.countdown->setObjectName(QStringLiteral("lblExecuteAfter%1").arg(tab));
  OrvikClientCtrl2::SetWidgetColor(p.countdown, QPalette::WindowText, kCountdownColor);
  p.silent = Placed(new QCheckBox(p.page), 720, 600, 6000, 300);
  p.silent->setObjectName(QStringLiteral("chkSilent%1").arg(tab));
  p.silent->setChecked(true);
  p.panel = Placed(new OrvikClientCtrl2::ctlExport(p.page), 60, 900, 8655, 4935);
  p.panel->setObjectName(QStringLiteral("pnlExport%1").arg(tab));
  p.panel->setBorderStyle(0);
  // Covers the panel's close button: this window closes only as a whole. On
  // the panel, it moves down with the button when the panel's selection grows.
  p.cover = Placed(new QWidget(p.panel), 7440, 4380, 1095, 435);
  p.cover->setObjectName(QStringLiteral("Picture%1").arg(tab));
  p.cover->setAutoFillBackground(true);
  OrvikClientCtrl2::SetWidgetColor(p.cover, QPalette::Window, kPageColor);

  connect(p.button, &ctlFloatButton::Click, this, [this, tab] {
    Common::RunEventHandler(kExportTimerRoutine, [this, tab] { SelectPanel(tab); });
  });
  // The clicked signal comes from the user alone; a setChecked in code would not restart the
  // count.
  connect(p.timer, &QCheckBox::clicked, this, [this, tab] {
    Common::RunEventHandler(kExportTimerRoutine, [this, tab] { ResetTab(tab); });
  });
  // Each change of the text restarts the count, so a half-typed number cannot fall due on ticks
  // gathered under the old interval.
  connect(p.interval, &QLineEdit::textChanged, this, [this, tab] {
    Common::RunEventHandler(kExportTimerRoutine, [this, tab] { ResetTab(tab); });
  });
  connect(p.panel, &OrvikClientCtrl2::ctlExport::Done, this, [this, tab] {
    Common::RunEventHandler(kExportTimerRoutine, [this, tab] { OnExportDone(tab); });
  });
}

void frmExportTimer::SetTexts() {
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_EXPORT_TIMER") + QStringLiteral(" - Orvik 2"));
  for (int tab = 0; tab < kTabCount; ++tab) {
    TabPage& p = pages_[tab];
    p.button->setCaption1(GetResourceText(kTabs[tab].button));
    p.timer->setText(GetResourceText(kTabs[tab].timer));
    p.intervalCaption->setText(GetResourceText(kTabs[tab].interval));
    p.minute->setText(GetResourceText("RES_MINUTE"));
    p.silent->setText(GetResourceText("RES_LABEL_TIMER_EXPORT_SILENT"));
  }
}

void frmExportTimer::Init() {
  // An existing client system means the panels are bound already; a repeated call must not run
  // DataSet again.
  if (ClientSystemObject() != nullptr) return;
  ToolModeWindow::Init();
  OrvikClient2::clsClientSystem* clientSystem = ClientSystemObject();
  if (clientSystem == nullptr) return;
  lblNetwork_->setClientSystemObject(clientSystem);
  for (int tab = 0; tab < kTabCount; ++tab) {
    TabPage& p = pages_[tab];
    p.panel->DataSet(clientSystem, QLatin1String(kTabs[tab].method), QString(), QString(),
                     QLatin1String(kTabs[tab].optionalKey), 0, true);
    // The panel lays its buttons out for the texts; the cover follows its close button.
    p.cover->setGeometry(p.cover->geometry().united(p.panel->CloseButton()->geometry()));
    // Raised after DataSet, so that it lies above the other children of the panel.
    p.cover->raise();
  }
}

void frmExportTimer::SelectPanel(int chosen) {
  for (int tab = 0; tab < kTabCount; ++tab) {
    TabPage& p = pages_[tab];
    const bool isChosen = tab == chosen;
    p.page->setVisible(isChosen);
    p.button->setFillColor(isChosen ? QColor(96, 96, 96) : QColor(192, 192, 192));
    p.button->setFillColorOnMouse(isChosen ? QColor(96, 96, 96) : QColor(160, 160, 160));
    p.button->setBorderColor(Qt::black);
    p.button->setBorderColorOnMouse(Qt::black);
    p.button->setForeColor1(isChosen ? Qt::white : Qt::black);
    p.button->setForeColorOnMouse1(isChosen ? Qt::white : Qt::black);
    if (isChosen) p.button->raise();
  }
  for (const TabPage& p : pages_) p.button->update();
}

// "2.5" gives 2 and "3.5" gives 4. "0.5" gives 0, as does a value for which the rounding yields no
// result, and Armed takes 0 as switched off.
int frmExportTimer::IntervalMinutes(const QString& text) {
  const double value = Common::CbasGeneral::VariantToNumber(QVariant(text));
  return Platform::Rounding::ToLongHalfEven(value).value_or(0);
}

// Reads the controls afresh at each call, so there is no stored state to keep in step. The
// connection is not part of the answer; ShowCountdown and OnTick test it themselves.
bool frmExportTimer::Armed(int tab) const {
  const TabPage& p = pages_[tab];
  return p.timer->isChecked() && IntervalMinutes(p.interval->text()) > 0;
}

void frmExportTimer::ShowCountdown(int tab) {
  TabPage& p = pages_[tab];
  if (!IsConnected() || !Armed(tab)) {
    p.countdown->clear();
    return;
  }
  // Whole minutes passed are taken off and the rest of the ticks become dots. With an interval of
  // 10 and 8 ticks, 8 / 6 is 1, so 9 minutes are shown with two dots; at tick 60 the text reads 0
  // without dots.
  const int left = IntervalMinutes(p.interval->text()) - p.ticks / kTicksPerMinute;
  p.countdown->setText(GetResourceText(kTabs[tab].countdown)
                           .replace(QLatin1String("$1"), QString::number(left)) +
                       QLatin1Char(' ') + QString(p.ticks % kTicksPerMinute, QLatin1Char('.')));
}

void frmExportTimer::ResetTab(int tab) {
  // Zeroed before the redraw, because ShowCountdown works from the ticks.
  pages_[tab].ticks = 0;
  ShowCountdown(tab);
}

// An export by hand counts as the tab's run as much as a timed one.
void frmExportTimer::OnExportDone(int tab) {
  // Read when the export reports its end, so a style chosen before that is the one remembered.
  // OnTick compares it with the style of the next timed run.
  pages_[tab].lastExportedStyle = pages_[tab].panel->CurrentStyleObjectId();
  ResetTab(tab);
}

void frmExportTimer::OnTick() {
  if (!IsConnected()) {
    // The counters are left alone: a tab at tick 30 of 60 goes on from 30 after reconnecting.
    for (TabPage& p : pages_) p.countdown->clear();
    return;
  }
  for (int tab = 0; tab < kTabCount; ++tab) {
    TabPage& p = pages_[tab];
    // An unarmed tab does not count. Arming it by the box or by a new interval goes through
    // ResetTab, so old ticks are not carried over.
    if (!Armed(tab)) {
      p.countdown->clear();
      continue;
    }
    ++p.ticks;
    ShowCountdown(tab);
    // Ten minutes fall due at tick 6 * 10 = 60. The countdown is redrawn before this test, so it
    // reaches 0 before the export starts.
    if (p.ticks < kTicksPerMinute * IntervalMinutes(p.interval->text())) continue;
    // Silent skips the style's dialogs only for the style last exported here,
    // so a newly chosen style still asks once.
    const bool noDialog =
        p.silent->isChecked() && p.lastExportedStyle == p.panel->CurrentStyleObjectId();
    p.panel->Export(noDialog);
    // Done by the tick itself and not left to the panel's Done signal: when Export returns without
    // a completed export, the next attempt comes a whole interval later and not at the next tick.
    ResetTab(tab);
  }
}

}  // namespace OrvikMenu2
