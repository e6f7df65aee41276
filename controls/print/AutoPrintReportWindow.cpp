/*
 * Mirrors one kind of automatic printout in a window and carries edits to the service behind it.
 * The window works through AutoPrintReportSettings, which KindSettings implements by applying the
 * member pointers of a Kind to the print service. An edit runs from a control's signal through
 * Edited to a setter; a start or stop of the service comes back through RefreshWindow, which
 * reloads the controls while loading_ keeps their signals from being stored as edits. DataSet has
 * to bind the settings first, since Edited and RefreshWindow do nothing until then.
 */
#include "controls/print/AutoPrintReportWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSet>

#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/network/clsNetworkTreeItem.h"
#include "client/services/clsAutoPrintService.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralText.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/print/AutoPrintCountText.h"
#include "controls/print/StyleSelectLayout.h"
#include "controls/print/ctlStyleCombo.h"
#include "controls/print/ctlStyleSelect.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::clsAutoPrintService;

// These lengths are in twips, like the other numbers in LayOut.
constexpr int kReportMargin = 120;
constexpr int kReportLeftWidth = 3720;
constexpr int kReportRowHeight = 330;

// Replaces the text colour alone; the rest of the label's palette is copied and set back as it
// was.
void SetReportLabelColor(QLabel* label, const QColor& color) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
}

}  // namespace

// Adapts a Kind to the settings interface. Apart from Bound and HasTrigger, the accessors use
// service_ without a test, so a caller must have seen Bound return true.
class AutoPrintReportWindow::KindSettings : public AutoPrintReportSettings {
 public:
  explicit KindSettings(const Kind& kind) : kind_(kind) {}

  bool Bind(OrvikClient2::clsClientSystem& clientSystem, QObject* receiver,
            const std::function<void()>& changed) override {
    service_ = clientSystem.ServiceSystemObject()->AutoPrintServiceObject();
    if (!service_) return false;
    // Both events have the same signature, so one loop can connect them. With the receiver as
    // context, Qt drops the connections when the window is destroyed, although the service lives
    // on.
    for (auto event : {kind_.started, kind_.stopped}) QObject::connect(service_, event, receiver, changed);
    return true;
  }
  bool Bound() const override { return service_ != nullptr; }
  bool StartFlag() const override { return ((*service_).*kind_.startFlag)(); }
  void SetStartFlag(bool value) override { ((*service_).*kind_.setStartFlag)(value); }
  OrvikClient2::clsStyleItem* Style() const override { return ((*service_).*kind_.style)(); }
  void SetStyle(const OrvikClient2::clsStyleItem* style) override {
    ((*service_).*kind_.setStyle)(style);
  }
  int PaperNumber() const override { return ((*service_).*kind_.paperNumber)(); }
  void SetPaperNumber(int value) override { ((*service_).*kind_.setPaperNumber)(value); }
  QString ComputerName() const override { return ((*service_).*kind_.computerName)(); }
  void SetComputerName(const QString& value) override {
    ((*service_).*kind_.setComputerName)(value);
  }
  // Looks at the kind alone, so it gives the right answer before Bind; the window's constructor
  // depends on that. The two trigger accessors may be called only when this is true.
  bool HasTrigger() const override { return kind_.catchEvent != nullptr; }
  bool TriggerByCardRead() const override {
    // Any event other than the card read counts as the finish choice.
    return ((*service_).*kind_.catchEvent)() == OrvikClient2::odetGotRunnerCardData;
  }
  void SetTriggerByCardRead(bool value) override {
    ((*service_).*kind_.setCatchEvent)(value ? OrvikClient2::odetGotRunnerCardData
                                             : OrvikClient2::odetFinished);
  }

 private:
  // The struct is copied, but its text keys remain pointers, so the strings behind them must
  // outlive the window, as literals do.
  const Kind kind_;
  // Becomes null when the service is destroyed, which turns Bound false and stops further reads
  // and writes.
  QPointer<clsAutoPrintService> service_;
};

// Kinds of the automatic print service share the style label and the target type; they differ in
// title and style type.
AutoPrintReportWindow::AutoPrintReportWindow(const Kind& kind, QWidget* parent)
    : AutoPrintReportWindow({kind.titleKey, "RES_PRINT_RESULT_BOARD_STYLE", "competitor", kind.styleType},
                            std::make_unique<KindSettings>(kind), parent) {}

// The settings must not be null, because the body asks them for HasTrigger at once. Signals are
// connected last, after the controls have their texts and places.
AutoPrintReportWindow::AutoPrintReportWindow(const Words& words,
                                             std::unique_ptr<AutoPrintReportSettings> settings,
                                             QWidget* parent)
    : QWidget(parent, Qt::Window),
      words_(words),
      settings_(std::move(settings)),
      cmdClose_(new QPushButton(this)),
      picMain_(new QWidget(this)),
      lblMode_(new QLabel(picMain_)),
      cmdMode_(new QPushButton(picMain_)),
      lblStyle_(new QLabel(picMain_)),
      cboStyle_(new ctlStyleCombo(picMain_)),
      pnlStyle_(new ctlStyleSelect(picMain_)),
      lblNumber_(new QLabel(picMain_)),
      txtNumber_(new QLineEdit(picMain_)),
      lblSheets_(new QLabel(picMain_)),
      chkComputer_(new QCheckBox(picMain_)),
      cboComputer_(new QComboBox(picMain_)) {
  setAttribute(Qt::WA_DeleteOnClose);
  cboComputer_->setEditable(true);
  // The timing controls exist only for a kind with a trigger. They are made before the fonts are
  // applied so that they get the same font as the rest.
  if (HasTrigger()) {
    lblTiming_ = new QLabel(picMain_);
    // The reference to the pointer stores each new button in the array; a plain copy would leave
    // the array null.
    for (QRadioButton*& option : optTiming_) option = new QRadioButton(picMain_);
  }
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText(words_.titleKey));
  cmdClose_->setText(GetResourceText("RES_WINDOW_CLOSE"));
  lblStyle_->setText(GetResourceText(words_.styleLabelKey));
  lblNumber_->setText(GetResourceText("RES_PRINT_RESULT_BOARD_PAPER_NUMBER"));
  lblSheets_->setText(GetResourceText("RES_PRINT_RESULT_BOARD_PAPER_SHEETS"));
  chkComputer_->setText(GetResourceText("RES_LABEL_ONLY_SPECIFIED_COMPUTER"));
  if (HasTrigger()) {
    lblTiming_->setText(GetResourceText("RES_LABEL_PERSONAL_LAP_CATCH_EVENT"));
    optTiming_[0]->setText(GetResourceText("RES_LABEL_PERSONAL_LAP_EVENT_CARD"));
    optTiming_[1]->setText(GetResourceText("RES_LABEL_PERSONAL_LAP_EVENT_FINISH"));
  }
  SelectTextOnFocus(txtNumber_);
  LayOut();

  // Does not go through Edited, so the window can be closed even when no service is bound.
  connect(cmdClose_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("AutoPrintReportWindow.cmdClose_Click"),
                            [this] { close(); });
  });
  // The panel takes over the chosen style and saves its selection before the service is given the
  // style.
  connect(cboStyle_, &ctlStyleCombo::Click, this, [this](OrvikClient2::clsStyleItem* style) {
    Edited("cboStyle_Click", [this, style] {
      pnlStyle_->setStyleItem(cboStyle_->SharedStyleItem());
      pnlStyle_->SaveStyleSelection();
      settings_->SetStyle(style);
    });
  });
  connect(pnlStyle_, &ctlStyleSelect::Change, this,
          [this] { Edited("pnlStyle_Change", [this] { TakeStyleOfPanel(); }); });
  // Fires on each keystroke: typing 12 into an empty box stores 1, then 12. Emptying the box
  // stores nothing, so the service keeps its last number.
  connect(txtNumber_, &QLineEdit::textChanged, this, [this](const QString& text) {
    Edited("txtNumber_Change", [this, text] {
      if (const auto count = AutoPrintCountText::TypedCount(text))
        settings_->SetPaperNumber(*count);
    });
  });
  // The clicked signal is not raised by setChecked, so loading the box in RefreshWindow does not
  // come through here.
  connect(chkComputer_, &QCheckBox::clicked, this,
          [this] { Edited("chkComputer_Click", [this] { StoreComputerNames(); }); });
  connect(cboComputer_, &QComboBox::editTextChanged, this,
          [this] { Edited("cboComputer_Change", [this] { StoreComputerNames(); }); });
  // Also needed beside editTextChanged: picking the entry already shown changes no text but still
  // raises activated.
  connect(cboComputer_, &QComboBox::activated, this,
          [this] { Edited("cboComputer_Click", [this] { StoreComputerNames(); }); });
  // The panel's style is stored before the flag flips, so a start already finds it in the service.
  // The mode label and button text are not changed here; they follow the service's event through
  // RefreshWindow.
  connect(cmdMode_, &QPushButton::clicked, this, [this] {
    Edited("cmdMode_Click", [this] {
      TakeStyleOfPanel();
      settings_->SetStartFlag(!settings_->StartFlag());
    });
  });
  if (HasTrigger())
    for (QRadioButton* option : optTiming_)
      connect(option, &QRadioButton::clicked, this, [this] {
        Edited("optTiming_Click", [this] {
          // Both buttons share this handler. They exclude each other, so the state of the first
          // one decides for the pair.
          settings_->SetTriggerByCardRead(optTiming_[0]->isChecked());
          RefreshWindow();
        });
      });
}

AutoPrintReportWindow::~AutoPrintReportWindow() = default;

// Binding comes before the refresh, which would return at once without a service. Each call adds
// connections, so call it once per window. A null client system binds and refreshes nothing.
void AutoPrintReportWindow::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
  if (!clientSystem) return;
  settings_->Bind(*clientSystem, this, [this] {
    Common::RunEventHandler(QStringLiteral("AutoPrintReportWindow.mAutoPrintService_Service"),
                            [this] { RefreshWindow(); });
  });
  connect(clientSystem, &OrvikClient2::clsClientSystem::Connected, this,
          [this] { picMain_->setVisible(true); });
  connect(clientSystem, &OrvikClient2::clsClientSystem::Disconnected, this,
          [this] { picMain_->setVisible(false); });
  pnlStyle_->DataSet(clientSystem);
  cboStyle_->setClientSystemObject(clientSystem);
  // The two signals report only later changes, so the present state is applied here. The close
  // button lies outside picMain_ and stays usable while the panel is hidden.
  picMain_->setVisible(clientSystem->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect);
  RefreshWindow();
}

// Reloads the controls from the settings. It runs after DataSet, after a start or stop event and
// after a change of the trigger.
void AutoPrintReportWindow::RefreshWindow() {
  if (!settings_->Bound()) return;
  // Raised for the whole refresh, because setText and setEditText emit the same signals as typing.
  // The former value comes back on every way out, so a nested refresh does not lower the flag
  // early.
  QScopedValueRollback loading(loading_, true);
  const bool started = settings_->StartFlag();
  lblMode_->setText(GetResourceText(started ? "RES_MESSAGE_WORKING" : "RES_MESSAGE_NOT_WORKING"));
  SetReportLabelColor(lblMode_, started ? QColor(0, 0, 255) : QColor(255, 0, 0));
  cmdMode_->setText(GetResourceText(started ? "RES_BUTTON_STOP" : "RES_BUTTON_START"));

  const OrvikClient2::clsStyleItem* style = settings_->Style();
  cboStyle_->LoadStyleTable(QStringLiteral("print"), QString::fromLatin1(words_.targetType),
                            QString::fromLatin1(words_.styleType),
                            style ? style->ObjectId : QString());
  pnlStyle_->setStyleItem(cboStyle_->SharedStyleItem());
  // When the service has no style yet, it gets the one the panel now holds. The direct call is
  // needed, since Edited would drop it while loading_ is set.
  if (!style) TakeStyleOfPanel();

  txtNumber_->setText(QString::number(settings_->PaperNumber()));
  if (HasTrigger()) {
    const bool cardRead = settings_->TriggerByCardRead();
    optTiming_[0]->setChecked(cardRead);
    optTiming_[1]->setChecked(!cardRead);
  }
  // The list is filled before the edit text is set, because clearing the combo and adding items
  // can change that text.
  FillComputerList();
  const QString names = settings_->ComputerName();
  // A stored name is what ticks the box. Without one the box is clear and the combo merely
  // proposes this computer's name, which is not stored until the user ticks the box.
  chkComputer_->setChecked(!names.isEmpty());
  const OrvikClient2::clsNetworkSystem* network = clientSystem_->NetworkSystemObject();
  cboComputer_->setEditText(!names.isEmpty() ? names
                            : network          ? network->NetworkDataObject()->ThisComputerName()
                                               : QString());
}

// Lists the names of the network's computers once each, in tree order. Without a network system or
// a connection the list stays empty.
void AutoPrintReportWindow::FillComputerList() {
  cboComputer_->clear();
  const OrvikClient2::clsNetworkSystem* network = clientSystem_->NetworkSystemObject();
  if (!network || clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect) return;
  QSet<QString> listed;
  for (const auto& item : network->NetworkTreeDataObject()->NetworkTreeItemSet()) {
    if (!item) continue;
    const QString name = item->ComputerName;
    // Names that differ only in letter case stand for one computer.
    if (!listed.contains(Common::CbasGeneral::UpperCaseAscii(name))) {
      // The set holds the upper-case form and the combo the first spelling met: PC1 followed by
      // pc1 lists only PC1.
      listed.insert(Common::CbasGeneral::UpperCaseAscii(name));
      cboComputer_->addItem(name);
    }
  }
}

// Also drops the edit when no service is bound, so the handlers can use settings_ without testing
// it themselves.
void AutoPrintReportWindow::Edited(const char* routine, const std::function<void()>& handler) {
  if (loading_ || !settings_->Bound()) return;
  Common::RunEventHandler(QStringLiteral("AutoPrintReportWindow.") + QLatin1String(routine),
                          handler);
}

// Saves the panel's selection, then passes its style item on. It must not test loading_, as
// RefreshWindow calls it during a refresh.
void AutoPrintReportWindow::TakeStyleOfPanel() {
  pnlStyle_->SaveStyleSelection();
  settings_->SetStyle(pnlStyle_->StyleItem().get());
}

// An empty name stands for no restriction. Clearing the box leaves the combo's text alone, so
// ticking it again before a refresh stores the same name.
void AutoPrintReportWindow::StoreComputerNames() {
  settings_->SetComputerName(chkComputer_->isChecked() ? cboComputer_->currentText() : QString());
}

// Stacks the settings in a left column, with top as the running position, and puts the style panel
// to their right at 120 + 3720 + 120 = 3960. The left column ends at 3420, or at 4410 with the
// three timing rows of 330 each.
void AutoPrintReportWindow::LayOut() {
  const int right = kReportMargin + kReportLeftWidth + kReportMargin;
  int top = kReportMargin;
  Placed(lblMode_, kReportMargin, top, kReportLeftWidth, kReportRowHeight);
  top += kReportRowHeight;
  Placed(cmdMode_, kReportMargin, top, 1200, 450);
  top += 570;
  Placed(lblStyle_, kReportMargin, top, kReportLeftWidth, kReportRowHeight - 60);
  top += kReportRowHeight;
  Placed(cboStyle_, kReportMargin, top, kReportLeftWidth, kReportRowHeight);
  top += kReportRowHeight + 240;
  Placed(lblNumber_, kReportMargin, top + 30, 900, kReportRowHeight);
  Placed(txtNumber_, kReportMargin + 960, top, 600, kReportRowHeight);
  PlaceFitted(lblSheets_, kReportMargin + 1620, top + 30, 2100, kReportRowHeight);
  top += kReportRowHeight + 240;
  PlaceFitted(chkComputer_, kReportMargin, top, kReportLeftWidth, kReportRowHeight);
  top += kReportRowHeight + 30;
  Placed(cboComputer_, kReportMargin + 240, top, kReportLeftWidth - 240, kReportRowHeight);
  top += kReportRowHeight + 240;
  if (HasTrigger()) {
    PlaceFitted(lblTiming_, kReportMargin, top, kReportLeftWidth, kReportRowHeight);
    top += kReportRowHeight;
    PlaceFitted(optTiming_[0], kReportMargin + 240, top, kReportLeftWidth - 240, kReportRowHeight);
    top += kReportRowHeight;
    PlaceFitted(optTiming_[1], kReportMargin + 240, top, kReportLeftWidth - 240, kReportRowHeight);
    top += kReportRowHeight;
  }
  Placed(pnlStyle_, right, kReportMargin, StyleSelectLayout::kPanelWidth,
         StyleSelectLayout::kShortPanelHeight);
  const int width = right + StyleSelectLayout::kPanelWidth + kReportMargin;
  // The taller of the two columns sets the height, so neither is cut off.
  const int height = std::max(top, kReportMargin + StyleSelectLayout::kShortPanelHeight);
  Placed(picMain_, 0, 0, width, height);
  // Placed below picMain_ as a child of the window itself. The row adds 120 + 450 + 120 = 690
  // twips to the window's height.
  Placed(cmdClose_, width - kReportMargin - 1200, height + kReportMargin, 1200, 450);
  using Common::frmTwips::ToPixels;
  setFixedSize(ToPixels(width), ToPixels(height + kReportMargin + 450 + kReportMargin));
}

}  // namespace OrvikClientCtrl2
