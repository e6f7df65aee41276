/*
 * Shows one relay class in a small window of fixed size and redraws it whenever the main data or
 * the relay data is refreshed. DataSet links the data, stores the class identity and draws; the
 * first drawing also sets up fonts, captions and positions. Each drawing looks the class up again
 * by its identity, so no pointer to it is kept between refreshes. Closing drops the links and
 * gives the focus back to the main form.
 */
#include "controls/relayviews/frmRelayClassInfo.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// Serves as object name, as the name given to the event handler guard and as the key in the open
// window list.
const QString kRelayClassInfoRoutine = QStringLiteral("frmRelayClassInfo");
const QString kRelayClassTimeFormat = QStringLiteral("h\\:nn\\:ss");

// Twips.
constexpr int kClassInfoMargin = 240;
constexpr int kClassInfoRowHeight = 285;
constexpr int kClassInfoValueLeft = 1800;
constexpr int kClassInfoButtonWidth = 1335;
constexpr int kClassInfoButtonHeight = 375;

QLabel* NewClassInfoLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  // Names come from the data; as plain text a class name holding markup characters is shown as
  // typed, not rendered.
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

frmRelayClassInfo::frmRelayClassInfo(QWidget* parent) : QWidget(parent, Qt::Window) {
  // The window deletes itself once closed, so whoever opened it must not keep a bare pointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(kRelayClassInfoRoutine);
  picObject_ = new QWidget(this);
  picObject_->setObjectName(QStringLiteral("picObject"));
  // Stays hidden until ShowRelayClassData has a class to show.
  picObject_->hide();
  lblClassName_ = NewClassInfoLabel(picObject_, QStringLiteral("lblClassName"));
  lblStartCaption_ = NewClassInfoLabel(picObject_, QStringLiteral("lblStartCaption"));
  lblStartTime_ = NewClassInfoLabel(picObject_, QStringLiteral("lblStartTime"));
  lblLimitCaption_ = NewClassInfoLabel(picObject_, QStringLiteral("lblLimitCaption"));
  lblLimitTime_ = NewClassInfoLabel(picObject_, QStringLiteral("lblLimitTime"));
  cmdChange_ = new QPushButton(picObject_);
  cmdChange_->setObjectName(QStringLiteral("cmdChange"));
  // Nothing to change from here yet.
  cmdChange_->setEnabled(false);
  cmdClose_ = new QPushButton(picObject_);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
}

frmRelayClassInfo::~frmRelayClassInfo() {
  Release();
}

// Can be called again for another class: the former links are dropped first. With a null client
// system the window stays unlinked and nothing is drawn.
void frmRelayClassInfo::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                                const QString& objectId) {
  Release();
  clientSystem_ = clientSystem;
  if (!clientSystem_) return;
  OrvikClient2::clsDataSystem* dataSystem = clientSystem_->DataSystemObject();
  mainData_ = dataSystem->MainDataObject();
  relayData_ = dynamic_cast<OrvikClient2::clsRelayData*>(
      dataSystem->DataObject(OrvikClient2::DataObjectRole::Relay));
  const auto refresh = [this] {
    Common::RunEventHandler(kRelayClassInfoRoutine, [this] { ShowRelayClassData(); });
  };
  if (mainData_) connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this, refresh);
  if (relayData_) connect(relayData_, &OrvikClient2::clsRelayData::Refreshed, this, refresh);
  // Must be stored before the drawing below, which finds the class by it.
  objectId_ = objectId;
  ShowRelayClassData();
  // Placed once, after the drawing has given the window its size; a later call leaves it where the
  // operator moved it.
  if (!placed_) {
    placed_ = true;
    PlaceAmongOpenWindows();
  }
}

// Runs once, from the first drawing. Texts and fonts are set before the controls are placed,
// because the fitting and the value column depend on them.
void frmRelayClassInfo::Load() {
  loaded_ = true;
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_WINDOW_CLASS_INFO"));
  lblStartCaption_->setText(GetResourceText("RES_SIDE_PANEL_COUNTER_START"));
  lblLimitCaption_->setText(GetResourceText("RES_WINDOW_LIMIT_TIME"));
  cmdChange_->setText(GetResourceText("RES_CLIENT_CONTROL_CHANGE"));
  cmdClose_->setText(GetResourceText("RES_WINDOW_CLOSE"));
  // Comes after the general font, which would otherwise overwrite this one.
  Common::basCommonFunction::ApplyControlFont(lblClassName_, 1, true, false);
  PlaceFitted(lblClassName_, kClassInfoMargin, 120, 3600, kClassInfoRowHeight);
  PlaceFitted(lblStartCaption_, kClassInfoMargin, 480, kClassInfoValueLeft - kClassInfoMargin,
              kClassInfoRowHeight);
  PlaceFitted(lblLimitCaption_, kClassInfoMargin, 480 + kClassInfoRowHeight,
              kClassInfoValueLeft - kClassInfoMargin, kClassInfoRowHeight);
  // The values start at 1800 twips or 120 twips right of the longer caption, whichever is further
  // right, so a long translation does not run into them.
  const int valueLeft =
      std::max({ToPixels(kClassInfoValueLeft), lblStartCaption_->geometry().right() + ToPixels(120),
                lblLimitCaption_->geometry().right() + ToPixels(120)});
  PlaceFitted(lblStartTime_, 0, 480, 1800, kClassInfoRowHeight);
  PlaceFitted(lblLimitTime_, 0, 480 + kClassInfoRowHeight, 1800, kClassInfoRowHeight);
  // The value column is in pixels while PlaceFitted takes twips, so the labels are placed at 0 and
  // then moved.
  lblStartTime_->move(valueLeft, lblStartTime_->y());
  lblLimitTime_->move(valueLeft, lblLimitTime_->y());
  PlaceFitted(cmdChange_, kClassInfoMargin, 1260, kClassInfoButtonWidth, kClassInfoButtonHeight);
  PlaceFitted(cmdClose_, 0, 1260, kClassInfoButtonWidth, kClassInfoButtonHeight);
  cmdClose_->move(cmdChange_->geometry().right() + ToPixels(120), cmdChange_->y());
}

// An older window of the same class gives way; the others cascade.
void frmRelayClassInfo::PlaceAmongOpenWindows() {
  OpenWindowList::PlaceInsteadOfSameObject(this, kRelayClassInfoRoutine);
}

// Draws the class as it is now, or an empty window when the identity is no longer found.
void frmRelayClassInfo::ShowRelayClassData() {
  if (!loaded_) Load();
  const OrvikClient2::clsRelayClassData* relayClass =
      relayData_ ? relayData_->RelayClassData(objectId_) : nullptr;
  picObject_->hide();
  if (relayClass == nullptr) {
    setWindowTitle(GetResourceText("RES_WINDOW_CLASS_INFO"));
    // Gives the first placement a size to work with; when a class vanishes later, the window keeps
    // its last size.
    if (!placed_) setFixedSize(ToPixels(3600), ToPixels(1800));
    return;
  }
  const QString undefined = GetResourceText("RES_WINDOW_UNDEFINED");
  setWindowTitle(relayClass->RelayClassName() + QStringLiteral(" - ") +
                 GetResourceText("RES_WINDOW_CLASS_INFO"));
  lblClassName_->setText(relayClass->RelayClassName());
  // A class without a start time shows the undefined text; the limit time gets the same text as
  // its fallback.
  lblStartTime_->setText(relayClass->StartTime() == Common::CbasGeneral::kNoTime
                             ? undefined
                             : relayClass->StartTimeToString(kRelayClassTimeFormat));
  lblLimitTime_->setText(relayClass->LimitTimeToString(kRelayClassTimeFormat, undefined));
  // The widest content sets the width, but never less than the buttons need: with the Close button
  // ending at pixel 190 and the class name at 260, the panel ends at 260 plus the margin.
  int right = cmdClose_->geometry().right();
  for (QLabel* label : {lblClassName_, lblStartTime_, lblLimitTime_}) {
    // Refitted after the new text is set, since the right edge read next must belong to that text.
    Common::ContentWidth::Refit(label);
    right = std::max(right, label->geometry().right());
  }
  picObject_->setGeometry(0, 0, right + ToPixels(kClassInfoMargin),
                          cmdClose_->geometry().bottom() + ToPixels(180));
  setFixedSize(picObject_->size());
  picObject_->show();
}

void frmRelayClassInfo::closeEvent(QCloseEvent* event) {
  // Needs the client system, so it comes before the pointer is cleared.
  if (clientSystem_) Common::basCommonFunction::SafeSetFocus(clientSystem_->MainFormObject());
  Release();
  clientSystem_ = nullptr;
  QWidget::closeEvent(event);
}

// Used by DataSet, closing and the destructor; null pointers are skipped, so a repeated call has
// no effect. The client system pointer is left to the callers.
void frmRelayClassInfo::Release() {
  if (mainData_) mainData_->disconnect(this);
  if (relayData_) relayData_->disconnect(this);
  mainData_ = nullptr;
  relayData_ = nullptr;
}

ORVIK_REGISTER_CONTROL(frmRelayClassInfo)

}  // namespace OrvikClientCtrl2
