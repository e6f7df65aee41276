/*
 * Runs late entry in two stages kept in one window: a number stage with the start number box live,
 * and an entry stage with the ctlExtraEntry panel visible. DataSet has to come first, since it
 * hands over the document, restores the automatic numbering choice and works out the next number.
 * AcceptStartNumber then checks the number and swaps to the panel; the panel's Entered or Canceled
 * signal leads to BackToNumber, which swaps back and recomputes the number. The panel's visibility
 * is the record of the current stage, and nextNumber_ carries the computed number from the info
 * label to the box.
 */
#include "eventmanager/entries/frmExtraEntry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "client/network/clsConfigData.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/WindowPlace.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/classes/ManagerBoxRules.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/entries/ExtraEntrySettings.h"
#include "eventmanager/entries/StartNumberInfo.h"
#include "eventmanager/entries/ctlExtraEntry.h"
#include "eventmanager/entries/frmExtraEntrySetting.h"
#include "eventmanager/startup/clsManagerConfig.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;

// In twips, like the positions below. The info label ends at 660 + 255 = 915, so the panel starts
// 225 below it.
constexpr int kEntryTop = 1140;

void ExtraEntryHandle(const char* handler, const std::function<void()>& work) {
  Common::RunEventHandler(QStringLiteral("frmExtraEntry.") + QLatin1String(handler), work);
}


}  // namespace

frmExtraEntry::frmExtraEntry(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      lblStartNumber_(Placed(new QLabel(this), 120, 180, 1335, 255)),
      txtStartNumber_(Placed(new QLineEdit(this), 1500, 150, 1335, 300)),
      cmdOK_(Placed(new QPushButton(this), 2955, 120, 1095, 375)),
      chkAutoNumber_(Placed(new QCheckBox(this), 4200, 180, 3000, 255)),
      lblStartNumberInfo_(Placed(new QLabel(this), 120, 660, 9000, 255)),
      cmdFieldSetting_(Placed(new QPushButton(this), 8880, 120, 2400, 375)),
      pnlEntry_(Placed(new ctlExtraEntry(this), 60, kEntryTop, ctlExtraEntry::kDesignWidth,
                       ctlExtraEntry::kDesignHeight)),
      cmdClose_(Placed(new QPushButton(this), 10185, 7590, 1095, 375)) {
  setObjectName(QStringLiteral("frmExtraEntry"));
  // Closing deletes the window, so it must live on the heap and a pointer kept to it is dead after
  // close.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  txtStartNumber_->setObjectName(QStringLiteral("txtStartNumber"));
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  chkAutoNumber_->setObjectName(QStringLiteral("chkAutoNumber"));
  lblStartNumberInfo_->setObjectName(QStringLiteral("lblStartNumberInfo"));
  cmdFieldSetting_->setObjectName(QStringLiteral("cmdFieldSetting"));
  pnlEntry_->setObjectName(QStringLiteral("pnlEntry"));
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  OrvikClientCtrl2::SelectTextOnFocus(txtStartNumber_);
  cmdOK_->setDefault(true);
  // Buttons in a QDialog are auto-default: with focus on one of these, Enter would press it
  // instead of OK.
  for (QPushButton* button : {cmdFieldSetting_, cmdClose_}) button->setAutoDefault(false);
  QPalette teal = lblStartNumberInfo_->palette();
  teal.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0x80));
  lblStartNumberInfo_->setPalette(teal);
  // Hidden means the number stage; AcceptStartNumber refuses to run while the panel shows.
  pnlEntry_->hide();

  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_EXTRA_ENTRY"));
  lblStartNumber_->setText(GetResourceText("RES_LABEL_START_NUMBER"));
  cmdOK_->setText(GetResourceText("RES_OK"));
  chkAutoNumber_->setText(GetResourceText("RES_LABEL_NUMBERED_AUTOMATICALY"));
  cmdFieldSetting_->setText(GetResourceText("RES_BUTTON_EXTRA_ENTRY_FIELD_SETTING"));
  cmdClose_->setText(GetResourceText("RES_BUTTON_CLOSE"));
  // Follows the font and the caption, because the width needed depends on both.
  Common::ContentWidth::FitText(chkAutoNumber_);
  setFixedSize(Common::frmTwips::ToPixels(kDesignWidth), Common::frmTwips::ToPixels(kDesignHeight));
  // What grew while the controls were made keeps its room in the design size.
  Common::FlowDown::Reflow(this);

  connect(cmdOK_, &QPushButton::clicked, this, [this] { ExtraEntryHandle("cmdOK_Click", [this] { AcceptStartNumber(); }); });
  // Connected to clicked, not toggled: setChecked in DataSet does not emit clicked, so restoring
  // the stored choice does not write it back.
  connect(chkAutoNumber_, &QCheckBox::clicked, this,
          [this] { ExtraEntryHandle("chkAutoNumber_Click", [this] { OnAutoNumberClicked(); }); });
  connect(cmdFieldSetting_, &QPushButton::clicked, this,
          [this] { ExtraEntryHandle("cmdFieldSetting_Click", [this] { OpenFieldSetting(); }); });
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
  // An added entry has used up its number, so the box is cleared; a cancelled one keeps it for
  // another try.
  connect(pnlEntry_, &ctlExtraEntry::Entered, this, [this] { ExtraEntryHandle("pnlEntry_Entered", [this] { BackToNumber(true); }); });
  connect(pnlEntry_, &ctlExtraEntry::Canceled, this,
          [this] { ExtraEntryHandle("pnlEntry_Canceled", [this] { BackToNumber(false); }); });
}

frmExtraEntry::~frmExtraEntry() = default;

// The order matters: RefreshStartNumberInfo sets nextNumber_, and RefreshStartNumberBox at the end
// reads it together with the restored check. With no settings store the check stays as it was.
void frmExtraEntry::DataSet(clsSingleEventManager* aSingleEventManager) {
  document_ = aSingleEventManager;
  pnlEntry_->DataSet(aSingleEventManager, this);
  RefreshStartNumberInfo();
  setting_ = true;
  if (OrvikClient2::clsConfigData* store = ExtraEntrySettings::StoreOf(document_))
    chkAutoNumber_->setChecked(ExtraEntrySettings::AutoNumber(*store));
  setting_ = false;
  RefreshStartNumberBox();
}

frmExtraEntry* frmExtraEntry::OpenWindow() {
  // Deletion on close is deferred, so a window just closed can still be listed here; the
  // visibility test passes over it.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* open = qobject_cast<frmExtraEntry*>(window); open != nullptr && open->isVisible()) return open;
  return nullptr;
}

// If a window is already open it keeps its own document and both arguments go unused. Returns null
// when the factory does not deliver a frmExtraEntry.
frmExtraEntry* frmExtraEntry::Show(QWidget* owner, clsSingleEventManager* document) {
  if (frmExtraEntry* open = OpenWindow()) {
    OrvikClientCtrl2::OpenWindowList::BringForward(open);
    return open;
  }
  auto* window = qobject_cast<frmExtraEntry*>(OrvikClientCtrl2::ControlFactory::Create(
      OrvikClientCtrl2::ControlFactory::ProgramName(QStringLiteral("frmExtraEntry")), owner));
  if (window == nullptr) return nullptr;
  window->DataSet(document);
  Common::basCommonFunction::ShowFormModeless(owner, window);
  if (owner != nullptr) Common::WindowPlace::CentreOn(window, owner);
  return window;
}

// Without a document this falls back to an empty StartNumberInfo. Call it before
// RefreshStartNumberBox, which would otherwise show the previous number.
void frmExtraEntry::RefreshStartNumberInfo() {
  const StartNumberInfo info = document_ ? StartNumberInfo::Of(document_->RunnerTable()) : StartNumberInfo();
  lblStartNumberInfo_->setText(info.Text(GetResourceText("RES_LABEL_CURRENT_STARTNO_INFO")));
  nextNumber_ = info.Next();
}

// With automatic numbering the box is read-out only: 58 shows as "58", and 0 or less leaves it
// blank. Without it the text stays, so the last automatic number can be edited after the check is
// cleared.
void frmExtraEntry::RefreshStartNumberBox() {
  setting_ = true;
  if (chkAutoNumber_->isChecked()) {
    txtStartNumber_->setText(nextNumber_ > 0 ? QString::number(nextNumber_) : QString());
    txtStartNumber_->setEnabled(false);
  } else {
    txtStartNumber_->setEnabled(true);
  }
  setting_ = false;
}

void frmExtraEntry::OnAutoNumberClicked() {
  if (setting_) return;
  if (OrvikClient2::clsConfigData* store = ExtraEntrySettings::StoreOf(document_))
    ExtraEntrySettings::setAutoNumber(*store, chkAutoNumber_->isChecked());
  RefreshStartNumberBox();
}

// Typed and automatic numbers take the same path. If the box holds 57 and the runner table finds
// "57", the user hears the beep and the window stays in the number stage, as it also does when the
// text yields no number.
void frmExtraEntry::AcceptStartNumber() {
  if (!document_ || pnlEntry_->isVisible()) return;
  const std::optional<qint32> number = StartNumberInfo::Typed(txtStartNumber_->text());
  if (!number || document_->RunnerTable().Find(QString::number(*number)) != nullptr) {
    ManagerBoxRules::RefusalBeep();
    return;
  }
  // The panel gets its number before it appears. What is disabled or hidden below must be undone
  // in BackToNumber; the field setting button stays live during an entry.
  pnlEntry_->SetStartNumber(*number);
  pnlEntry_->show();
  txtStartNumber_->setEnabled(false);
  cmdOK_->setEnabled(false);
  chkAutoNumber_->setEnabled(false);
  cmdClose_->hide();
  lblStartNumberInfo_->hide();
  Common::basCommonFunction::SafeSetFocus(pnlEntry_->ClassBox());
}

// Clearing matters only for manual numbering, as the automatic case overwrites the box anyway. The
// box is not enabled here: RefreshStartNumberBox decides that from the check.
void frmExtraEntry::BackToNumber(bool clearTypedNumber) {
  pnlEntry_->hide();
  cmdClose_->show();
  lblStartNumberInfo_->show();
  if (clearTypedNumber) txtStartNumber_->clear();
  chkAutoNumber_->setEnabled(true);
  cmdOK_->setEnabled(true);
  RefreshStartNumberInfo();
  RefreshStartNumberBox();
  // OK has to be enabled by now, since a disabled widget cannot take the focus. With automatic
  // numbering, Enter then goes straight on to the next entry.
  Common::basCommonFunction::SafeSetFocus(cmdOK_);
}

// A new settings window for every click.
frmExtraEntrySetting* frmExtraEntry::OpenFieldSetting() {
  auto* settings = qobject_cast<frmExtraEntrySetting*>(OrvikClientCtrl2::ControlFactory::Create(
      OrvikClientCtrl2::ControlFactory::ProgramName(QStringLiteral("frmExtraEntrySetting")), this));
  if (settings == nullptr) return nullptr;
  // The panel goes along so that the settings window can refresh its fields after saving.
  settings->DataSet(document_, pnlEntry_);
  Common::basCommonFunction::ShowFormModeless(this, settings);
  Common::WindowPlace::CentreOn(settings, this);
  return settings;
}

ORVIK_REGISTER_CONTROL(frmExtraEntry)

}  // namespace OrvikEventManager2
