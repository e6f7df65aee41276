/*
 * Builds a window with two check lists side by side, one for classes and one for relay classes,
 * and returns both selections in one signal. DataSet loads the lists and gives them private copies
 * of the caller's selections, the buttons under a list act on that list directly, and Ok reads the
 * two tables back. The caller's own lists are never written, so closing the window without OK
 * leaves them as they were.
 */
#include "controls/resultviews/frmClassFilterSetting.h"

#include <QLabel>
#include <QPushButton>
#include <memory>

#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ctlClassCheckList.h"
#include "controls/shell/ctlRelayClassCheckList.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

// A button of the window, named and captioned from its text key.
QPushButton* ClassFilterButton(QWidget* window, const char* name, const char* textKey) {
  auto* button = new QPushButton(GetResourceText(textKey), window);
  button->setObjectName(QLatin1String(name));
  return button;
}

}  // namespace

frmClassFilterSetting::frmClassFilterSetting(QWidget* parent)
    : QWidget(parent),
      lstClass_(new ctlClassCheckList(this)),
      lstRelayClass_(new ctlRelayClassCheckList(this)) {
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_CLASS_FILTER"));
  auto* lblClass = new QLabel(GetResourceText("RES_STYLE_CLASS"), this);
  lblClass->setObjectName(QStringLiteral("lblClass"));
  auto* lblRelayClass = new QLabel(GetResourceText("RES_STYLE_RELAY_CLASS"), this);
  lblRelayClass->setObjectName(QStringLiteral("lblRelayClass"));
  lstClass_->setObjectName(QStringLiteral("lstClass"));
  lstRelayClass_->setObjectName(QStringLiteral("lstRelayClass"));
  // The two columns share their caption keys, so only the object names tell the four selection
  // buttons apart.
  QPushButton* cmdClassAll = ClassFilterButton(this, "cmdClassAll", "RES_STYLE_SELECT_ALL");
  QPushButton* cmdClassClear = ClassFilterButton(this, "cmdClassClear", "RES_STYLE_SELECT_CLEAR");
  QPushButton* cmdRelayClassAll =
      ClassFilterButton(this, "cmdRelayClassAll", "RES_STYLE_SELECT_ALL");
  QPushButton* cmdRelayClassClear =
      ClassFilterButton(this, "cmdRelayClassClear", "RES_STYLE_SELECT_CLEAR");
  QPushButton* cmdOK = ClassFilterButton(this, "cmdOK", "RES_CLIENT_CONTROL_OK");
  QPushButton* cmdCancel = ClassFilterButton(this, "cmdCancel", "RES_CLIENT_CONTROL_CANCEL");
  // Places are in twips. A column is 2400 wide, which two buttons of 1170 with a gap of 60 fill
  // exactly, so the second button starts 1230 after the first: 120 becomes 1350, and 2760 becomes
  // 3990.
  Placed(lblClass, 120, 120, 2400, 240);
  Placed(lstClass_, 120, 390, 2400, 2700);
  Placed(cmdClassAll, 120, 3180, 1170, 345);
  Placed(cmdClassClear, 1350, 3180, 1170, 345);
  Placed(lblRelayClass, 2760, 120, 2400, 240);
  Placed(lstRelayClass_, 2760, 390, 2400, 2700);
  Placed(cmdRelayClassAll, 2760, 3180, 1170, 345);
  Placed(cmdRelayClassClear, 3990, 3180, 1170, 345);
  Placed(cmdOK, 2760, 3720, 1170, 375);
  Placed(cmdCancel, 3990, 3720, 1170, 375);
  // The font comes before the fitting, since the width of a text depends on its font.
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::ContentWidth::FitTexts(this);
  resize(Common::frmTwips::ToPixels(5400), Common::frmTwips::ToPixels(4320));

  connect(cmdClassAll, &QPushButton::clicked, lstClass_, &ctlClassCheckList::SelectAll);
  connect(cmdClassClear, &QPushButton::clicked, lstClass_, &ctlClassCheckList::ClearAll);
  connect(cmdRelayClassAll, &QPushButton::clicked, lstRelayClass_,
          &ctlRelayClassCheckList::SelectAll);
  connect(cmdRelayClassClear, &QPushButton::clicked, lstRelayClass_,
          &ctlRelayClassCheckList::ClearAll);
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmClassFilterSetting.cmdOK_Click"), [this] { Ok(); });
  });
  // Cancel emits nothing, so a receiver of Selected hears only of an OK.
  connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

void frmClassFilterSetting::DataSet(OrvikClient2::clsClientSystem* ClientSyetemObject,
                                    const QStringList& ClassSelectionObjectIdList,
                                    const QStringList& RelayClassSelectionObjectIdList) {
  clientSystem_ = ClientSyetemObject;
  // Without a client system both lists are given a null data system, but still get their selection
  // tables below.
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem_ != nullptr ? clientSystem_->DataSystemObject() : nullptr;
  lstClass_->DataSet(dataSystem);
  lstRelayClass_->DataSet(dataSystem);
  // The tables are new lists built from the arguments; a tick changed in the window cannot reach
  // the caller's lists.
  lstClass_->setSelectionTable(std::make_shared<QStringList>(ClassSelectionObjectIdList));
  lstRelayClass_->setSelectionTable(std::make_shared<QStringList>(RelayClassSelectionObjectIdList));
}

void frmClassFilterSetting::Ok() {
  // Emitted before the close, so a directly connected receiver has handled the choice by the time
  // the window goes. No choice is refused here: a list without ticks is handed on empty.
  emit Selected(*lstClass_->SelectionTable(), *lstRelayClass_->SelectionTable());
  close();
}

ORVIK_REGISTER_CONTROL(frmClassFilterSetting)

}  // namespace OrvikClientCtrl2
