/*
 * Edits the manager's calculation method through a dialog. DataSet turns the stored method name,
 * style id and stage count into checked options and a number, and Store turns them back on OK
 * before the definition file is saved. Typed counts are parsed by RaceCountOf, both when
 * CheckRaceBox tests the box and when Store takes the value. CheckRaceBox runs on leaving the box
 * and again on OK, so Store does not take a count that cannot be represented.
 */
#include "eventmanager/multiday/frmMultiEventResultSetting.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "client/base/clsStyleItem.h"
#include "client/journal/clsLocalSystem.h"
#include "client/multiday/clsMultiDayRsltClcMethd.h"
#include "client/styles/clsStyleData.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/print/ctlStyleCombo.h"
#include "controls/shell/CheckedEntry.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/classes/ManagerBoxRules.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;

// These texts are what the method object holds as its name. DataSet compares only the time and
// score names and treats any other name as a candidate for race points, so a changed text would no
// longer match methods stored earlier.
const QString kMethodTime = QStringLiteral("simple-time");
const QString kMethodPoint = QStringLiteral("race-point");
const QString kMethodScore = QStringLiteral("simple-score");

}  // namespace

frmMultiEventResultSetting::frmMultiEventResultSetting(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmMultiEventResultSetting"));
  // The dialog deletes itself once closed, so it must be created with new, and a plain pointer to
  // it must not be used after OK or Cancel.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(Common::frmTwips::ToPixels(6600), Common::frmTwips::ToPixels(4500));
  Label1_ = Placed(new QLabel(this), 240, 180, 6000, 255);
  auto* types = new QButtonGroup(this);
  // The index is the meaning throughout: 0 is time, 1 race points, 2 score. The wider gap before
  // the last one leaves room for the style combo at 1200, which belongs to option 1.
  const int typeTops[] = {480, 840, 1620};
  for (int i = 0; i < 3; ++i) {
    optType_[i] = Placed(new QRadioButton(this), 480, typeTops[i], 5880, 300);
    optType_[i]->setObjectName(QStringLiteral("optType%1").arg(i));
    types->addButton(optType_[i], i);
  }
  cboStyle_ = new OrvikClientCtrl2::ctlStyleCombo(this);
  Placed(cboStyle_, 780, 1200, 5580, 330);
  cboStyle_->setObjectName(QStringLiteral("cboStyle"));
  Label2_ = Placed(new QLabel(this), 240, 2100, 6000, 255);
  // All five radio buttons share one parent, where Qt would treat them as a single exclusive set;
  // separate groups let a type and a target be checked together.
  auto* targets = new QButtonGroup(this);
  optTarget_[0] = Placed(new QRadioButton(this), 480, 2400, 2400, 300);
  optTarget_[1] = Placed(new QRadioButton(this), 480, 2760, 2400, 300);
  for (int i = 0; i < 2; ++i) {
    optTarget_[i]->setObjectName(QStringLiteral("optTarget%1").arg(i));
    targets->addButton(optTarget_[i], i);
  }
  txtRace_ = Placed(new QLineEdit(this), 2940, 2745, 720, 330);
  txtRace_->setObjectName(QStringLiteral("txtRace"));
  Label3_ = Placed(new QLabel(this), 3780, 2790, 1500, 255);
  Label4_ = Placed(new QLabel(this), 240, 3120, 6120, 720);
  Label4_->setWordWrap(true);
  cmdOK_ = Placed(new QPushButton(this), 4080, 3960, 1140, 375);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setDefault(true);
  cmdCancel_ = Placed(new QPushButton(this), 5340, 3960, 1140, 375);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel_->setAutoDefault(false);

  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_MULTI_DAY_RESULT_SETTING"));
  Label1_->setText(GetResourceText("RES_LABEL_MULTI_DAY_RESULT_TYPE"));
  optType_[0]->setText(GetResourceText("RES_LABEL_MULTI_DAY_RESULT_TYPE_TIME"));
  optType_[1]->setText(GetResourceText("RES_LABEL_MULTI_DAY_RESULT_TYPE_POINT"));
  optType_[2]->setText(GetResourceText("RES_LABEL_MULTI_DAY_RESULT_TYPE_SCORE"));
  Label2_->setText(GetResourceText("RES_LABEL_MULTI_DAY_RESULT_SOURCE"));
  optTarget_[0]->setText(GetResourceText("RES_LABEL_MULTI_DAY_RESULT_SOURCE_ALL"));
  optTarget_[1]->setText(GetResourceText("RES_LABEL_MULTI_DAY_RESULT_SOURCE_BEST"));
  Label3_->setText(GetResourceText("RES_LABEL_RACES"));
  Label4_->setText(GetResourceText("RES_MESSAGE_MULTI_DAY_RESULT_TYPE"));
  cmdOK_->setText(GetResourceText("RES_CLIENT_CONTROL_OK"));
  cmdCancel_->setText(GetResourceText("RES_CLIENT_CONTROL_CANCEL"));
  Common::ContentWidth::FitText(cmdOK_);
  Common::ContentWidth::FitText(cmdCancel_);
  optType_[0]->setChecked(true);
  optTarget_[0]->setChecked(true);
  txtRace_->installEventFilter(this);

  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmMultiEventResultSetting.cmdOK_Click"), [this] { Store(); });
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<int> frmMultiEventResultSetting::RaceCountOf(const QString& text) {
  // "2.5" gives 2, "3.5" gives 4, and "0.4" is above 0 but still rounds to 0.
  const double number = Platform::NumberText::LeadingNumber(text.trimmed());
  if (number <= 0) return 0;
  return Platform::Rounding::ToLongHalfEven(number);
}

void frmMultiEventResultSetting::DataSet(clsMultiDayManager* aMultiDayManager) {
  mMultiDayManager_ = aMultiDayManager;
  if (!aMultiDayManager) return;
  const OrvikClient2::clsMultiDayRsltClcMethd& method = aMultiDayManager->ResultCalcMethod();
  OrvikClient2::clsClientSystem* clientSystem = aMultiDayManager->ClientSystemObject();
  cboStyle_->setClientSystemObject(clientSystem);
  cboStyle_->LoadStyleTable(QStringLiteral("file"), QStringLiteral("calc-race-point"), QString(),
                            method.StyleObjectId());
  // Race points need a style, so the option is disabled when the combo has none. The combo
  // therefore has to be loaded before this test.
  if (cboStyle_->StyleItem() == nullptr) {
    optType_[1]->setEnabled(false);
    optType_[0]->setChecked(true);
  } else if (method.MethodName() == kMethodTime) {
    optType_[0]->setChecked(true);
  } else if (method.MethodName() == kMethodScore) {
    optType_[2]->setChecked(true);
  } else {
    const OrvikClient2::clsLocalSystem* local = clientSystem ? clientSystem->LocalSystemObject() : nullptr;
    const OrvikClient2::clsStyleData* styles = local ? local->StyleDataObject() : nullptr;
    // An item in the combo does not prove that the stored style still exists, so the stored id is
    // looked up itself. An empty or unknown id falls back to total time.
    const bool known = !method.StyleObjectId().isEmpty() && styles != nullptr &&
                       styles->StyleItem(method.StyleObjectId()) != nullptr;
    optType_[known ? 1 : 0]->setChecked(true);
  }
  if (method.IncludeRaceCount() != 0) {
    optTarget_[1]->setChecked(true);
    txtRace_->setText(QString::number(method.IncludeRaceCount()));
  } else {
    optTarget_[0]->setChecked(true);
    txtRace_->clear();
  }
}

bool frmMultiEventResultSetting::CheckRaceBox() {
  // This tests whether there is a value, not whether it is nonzero: an empty box yields 0 and
  // passes, and only a number beyond the range is refused.
  if (RaceCountOf(txtRace_->text())) return true;
  ManagerBoxRules::RefusalBeep();
  txtRace_->setFocus();
  txtRace_->selectAll();
  return false;
}

void frmMultiEventResultSetting::Store() {
  // The check must come before the count is dereferenced below. It also applies when all stages
  // are chosen, and it is needed here because Enter presses OK without the focus leaving the box.
  if (!mMultiDayManager_ || !CheckRaceBox()) return;
  OrvikClient2::clsMultiDayRsltClcMethd& method = mMultiDayManager_->ResultCalcMethod();
  const OrvikClient2::clsStyleItem* style = cboStyle_->StyleItem();
  if (optType_[1]->isChecked() && style != nullptr) {
    method.setStyleObjectId(style->ObjectId);
    method.setMethodName(kMethodPoint);
  } else {
    method.setStyleObjectId(QString());
    method.setMethodName(optType_[2]->isChecked() ? kMethodScore : kMethodTime);
  }
  // 0 stands for all stages. The best option with "2.5" typed stores 2; with an empty box it
  // stores 0, which DataSet shows as all stages next time.
  method.setIncludeRaceCount(optTarget_[1]->isChecked() ? *RaceCountOf(txtRace_->text()) : 0);
  // If saving throws, accept is not reached and the dialog stays open.
  mMultiDayManager_->SaveDefinitionFile();
  accept();
}

bool frmMultiEventResultSetting::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtRace_ && event->type() == QEvent::FocusOut &&
      OrvikClientCtrl2::CheckedEntry::ChecksOnLeaving(event, cmdOK_, cmdCancel_))
    CheckRaceBox();
  // The event is passed on whatever the check found, so the box still handles its own loss of
  // focus.
  return QDialog::eventFilter(watched, event);
}

ORVIK_REGISTER_CONTROL(frmMultiEventResultSetting)

}  // namespace OrvikEventManager2
