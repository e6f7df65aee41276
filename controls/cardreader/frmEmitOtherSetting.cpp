/*
 * Lets the user switch the Emit reading service's two quiet modes. DataSet looks the service up
 * and copies its modes into the boxes, and Apply writes them back when OK is clicked, so Cancel
 * leaves the service as it was. The other options are built and placed but disabled, and neither
 * DataSet nor Apply touches them.
 */
#include "controls/cardreader/frmEmitOtherSetting.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "client/readers/clsEmitReadingService.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

// In twips: Cancel ends at 3480 + 1200 = 4680, which leaves a right margin of 120.
constexpr int kOtherSettingWidth = 4800;

QCheckBox* NamedCheckBox(QWidget* parent, const char* name, const char* key) {
  auto* box = new QCheckBox(GetResourceText(key), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

}  // namespace

// Qt's tab order follows the order in which children are created, so the member order also decides
// how Tab moves through the boxes and buttons.
frmEmitOtherSetting::frmEmitOtherSetting(QWidget* parent)
    : QWidget(parent),
      chkPdaResult_(NamedCheckBox(this, "chkPdaResult", "RES_LABEL_PDA_RESULT")),
      optOutputCom_(new QRadioButton(GetResourceText("RES_LABEL_EMIT_250_SUBINFO_COM"), this)),
      cboComPort_(new QComboBox(this)),
      optOutputLan_(new QRadioButton(GetResourceText("RES_LABEL_EMIT_250_SUBINFO_LAN"), this)),
      chkNoDialog_(NamedCheckBox(this, "chkNoDialog", "RES_CAPTION_READER_SILENT_MODE")),
      chkNoSound_(NamedCheckBox(this, "chkNoSound", "RES_CAPTION_READER_NO_SOUND")),
      chkAutoCreate_(NamedCheckBox(this, "chkAutoCreate", "RES_LABEL_EMIT_250_RUNNER_AUTO_CREATE")),
      cmdOK_(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), this)),
      cmdCancel_(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), this)) {
  setWindowTitle(GetResourceText("RES_TITLE_EMIT_250_OTHER_SETTING"));
  setAttribute(Qt::WA_DeleteOnClose);
  optOutputCom_->setObjectName(QStringLiteral("optOutput_0"));
  optOutputLan_->setObjectName(QStringLiteral("optOutput_1"));
  cboComPort_->setObjectName(QStringLiteral("cboComPort"));
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  // Neither output is chosen: the two options only stand apart from each other.
  auto* outputs = new QButtonGroup(this);
  // The ids match the endings of the object names, optOutput_0 and optOutput_1.
  outputs->addButton(optOutputCom_, 0);
  outputs->addButton(optOutputLan_, 1);
  // The list runs from COM1 to COM255, so an entry's index is its port number less one.
  for (int port = 1; port <= kHighestOutputPort; ++port)
    cboComPort_->addItem(QStringLiteral("COM%1").arg(port));
  cboComPort_->setCurrentIndex(0);
  // What these would switch is not settled; shown as the desk knows them, they store nothing.
  for (QWidget* notYetUsed :
       {static_cast<QWidget*>(chkPdaResult_), static_cast<QWidget*>(optOutputCom_),
        static_cast<QWidget*>(cboComPort_), static_cast<QWidget*>(optOutputLan_),
        static_cast<QWidget*>(chkAutoCreate_)})
    notYetUsed->setEnabled(false);

  Placed(chkPdaResult_, 120, 120, 4500, 300);
  Placed(optOutputCom_, 360, 495, 1800, 300);
  Placed(cboComPort_, 2280, 465, 1500, 345);
  Placed(optOutputLan_, 360, 870, 1800, 300);
  Placed(chkNoDialog_, 120, 1290, 4500, 300);
  Placed(chkNoSound_, 120, 1665, 4500, 300);
  Placed(chkAutoCreate_, 120, 2040, 4500, 300);
  Placed(cmdOK_, 2160, 2520, 1200, 375);
  Placed(cmdCancel_, 3480, 2520, 1200, 375);
  Common::basCommonFunction::ApplyFontToControls(this);
  // Comes after the fonts are set, since the width a text needs depends on its font.
  Common::ContentWidth::FitTexts(this);
  // The height is the buttons' lower edge and a margin: 2520 + 375 + 120 = 3015 twips.
  setFixedSize(Common::frmTwips::ToPixels(kOtherSettingWidth), Common::frmTwips::ToPixels(3015));
  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmEmitOtherSetting.cmdOK_Click"), [this] { Apply(); });
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
}

void frmEmitOtherSetting::DataSet(OrvikClient2::clsClientSystem* ClientSystemObject) {
  // A null client system or service system leaves service_ null; both boxes are then unticked.
  service_ = ClientSystemObject && ClientSystemObject->ServiceSystemObject()
                 ? ClientSystemObject->ServiceSystemObject()->EmitReadingServiceObject()
                 : nullptr;
  chkNoDialog_->setChecked(service_ && service_->NoDialogMode());
  chkNoSound_->setChecked(service_ && service_->NoSoundMode());
}

void frmEmitOtherSetting::Apply() {
  // service_ is a QPointer, so it also turns null if the service is destroyed while the window is
  // open. OK then stores nothing and just closes.
  if (service_) {
    service_->setNoDialogMode(chkNoDialog_->isChecked());
    service_->setNoSoundMode(chkNoSound_->isChecked());
  }
  close();
}

ORVIK_REGISTER_CONTROL(frmEmitOtherSetting)

}  // namespace OrvikClientCtrl2
