/*
 * Edits one report condition: the classes, relay classes and points it selects, and its text
 * colour. DataSet loads the check lists and ticks them from copies of the condition's lists, so
 * the condition itself stays untouched while the dialog is open. OnOk checks the ticks, writes
 * them and the colour into the shared condition object, and emits that object with a flag telling
 * a new condition from an existing one. The caller must run DataSet before OK can have any effect.
 */
#include "controls/resultviews/frmReportFilterAdd.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "client/data/clsDataSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/resultviews/clsReportFilterItem.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/ctlClassCheckList.h"
#include "controls/shell/ctlInterPointCheckList.h"
#include "controls/shell/ctlRelayClassCheckList.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

const QString kReportFilterAddRoutine = QStringLiteral("frmReportFilterAdd");

// Packs a colour with red in the lowest byte, then green, then blue: (192, 0, 0) gives 192 and (0,
// 0, 192) gives 12582912. The text colour of a condition is kept in this form.
constexpr int32_t ReportRgb(int red, int green, int blue) {
  return red + 256 * green + 65536 * blue;
}

// Sizes are in twips. The lists end at 3360 and their buttons at 3765, which leaves room for the
// colour label at 3900 above the swatches at 4200.
constexpr int kConditionListTop = 360;
constexpr int kConditionListWidth = 2400;
constexpr int kConditionListHeight = 3000;
constexpr int kConditionColumnPitch = 2520;
constexpr int kSwatchTop = 4200;
constexpr int kSwatchPitch = 1200;

// A check list with its label above and its Select all and Clear all below.
template <class CheckList>
CheckList* NewConditionColumn(QWidget* window, int column, const char* labelKey,
                              const QString& name, const QString& buttonsName) {
  // Column 2 starts at 5160 and ends at 7560, just inside the window's width of 7680.
  const int left = 120 + kConditionColumnPitch * column;
  auto* label = new QLabel(GetResourceText(labelKey), window);
  label->setObjectName(QStringLiteral("lbl") + name);
  PlaceFitted(label, left, 120, kConditionListWidth, 225);
  auto* list = Placed(new CheckList(window), left, kConditionListTop, kConditionListWidth,
                      kConditionListHeight);
  // List and buttons take separate names because the point column differs: its list is
  // lstInterPoint, its buttons are cmdPointAll and cmdPointClear.
  list->setObjectName(QStringLiteral("lst") + name);
  auto* all = new QPushButton(GetResourceText("RES_STYLE_SELECT_ALL"), window);
  all->setObjectName(QStringLiteral("cmd") + buttonsName + QStringLiteral("All"));
  Placed(all, left, kConditionListTop + kConditionListHeight + 60, 1170, 345);
  auto* clear = new QPushButton(GetResourceText("RES_STYLE_SELECT_CLEAR"), window);
  clear->setObjectName(QStringLiteral("cmd") + buttonsName + QStringLiteral("Clear"));
  Placed(clear, left + 1230, kConditionListTop + kConditionListHeight + 60, 1170, 345);
  // The list is the context object, so the connection ends with it and the captured pointer is not
  // used after its deletion.
  QObject::connect(all, &QPushButton::clicked, list, [list] {
    Common::RunEventHandler(kReportFilterAddRoutine, [list] { list->SelectAll(); });
  });
  QObject::connect(clear, &QPushButton::clicked, list, [list] {
    Common::RunEventHandler(kReportFilterAddRoutine, [list] { list->ClearAll(); });
  });
  return list;
}

// Copies the list, so ticking does not write into the condition. An absent list becomes a null
// table, which is kept distinct from an empty one.
OrvikClient2::StyleSelection ReportSelectionOf(const std::optional<QStringList>& list) {
  return list ? std::make_shared<QStringList>(*list) : nullptr;
}

// A null table reads as no ticks, so OnOk can test for empty lists alone.
QStringList ReportTicksOf(const SelectionCheckList& list) {
  const OrvikClient2::StyleSelection ticked = list.SelectionTable();
  return ticked ? *ticked : QStringList();
}

}  // namespace

// Every call returns the same static array. DataSet relies on that when it compares iterators
// taken from separate calls.
const std::array<int32_t, frmReportFilterAdd::kColorCount>& frmReportFilterAdd::Palette() {
  static constexpr std::array<int32_t, kColorCount> palette{
      ReportRgb(0, 0, 0),      ReportRgb(0, 0, 192),   ReportRgb(0, 128, 0),
      ReportRgb(128, 128, 0),  ReportRgb(128, 64, 0),  ReportRgb(192, 0, 0),
      ReportRgb(96, 96, 96),   ReportRgb(96, 96, 192), ReportRgb(64, 128, 64),
      ReportRgb(160, 160, 96), ReportRgb(160, 96, 64), ReportRgb(192, 96, 96)};
  return palette;
}

frmReportFilterAdd::frmReportFilterAdd(QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_TITLE_REPORT_CONDITION_ADD"));
  setFixedSize(Common::frmTwips::ToPixels(7680), Common::frmTwips::ToPixels(5640));
  lstClass_ = NewConditionColumn<ctlClassCheckList>(
      this, 0, "RES_STYLE_CLASS", QStringLiteral("Class"), QStringLiteral("Class"));
  lstRelayClass_ = NewConditionColumn<ctlRelayClassCheckList>(
      this, 1, "RES_STYLE_RELAY_CLASS", QStringLiteral("RelayClass"), QStringLiteral("RelayClass"));
  lstInterPoint_ = NewConditionColumn<ctlInterPointCheckList>(
      this, 2, "RES_LABEL_INTER_POINT", QStringLiteral("InterPoint"), QStringLiteral("Point"));
  // A new condition starts with the finish ticked, so the point list must offer the finish too.
  lstInterPoint_->setAddFinish(true);

  auto* lblColor = new QLabel(GetResourceText("RES_LABEL_TEXT_COLOR"), this);
  lblColor->setObjectName(QStringLiteral("lblColor"));
  PlaceFitted(lblColor, 120, kSwatchTop - 300, 2400, 225);
  // One group spans both rows of options and keeps them exclusive; DataSet reaches it again
  // through the first option.
  auto* colors = new QButtonGroup(this);
  for (int index = 0; index < kColorCount; ++index) {
    // Six swatches to a row: index 7 falls in column 1 of row 1, at left 1320 and top 4560.
    const int left = 120 + kSwatchPitch * (index % 6);
    const int top = kSwatchTop + 360 * (index / 6);
    optColor_[index] = Placed(new QRadioButton(this), left, top, 285, 285);
    optColor_[index]->setObjectName(QStringLiteral("optColor%1").arg(index));
    colors->addButton(optColor_[index], index);
    picColor_[index] = Placed(new QLabel(this), left + 300, top, 720, 285);
    picColor_[index]->setObjectName(QStringLiteral("picColor%1").arg(index));
    // Without this a child label leaves its background unpainted, and the window colour set below
    // would not show.
    picColor_[index]->setAutoFillBackground(true);
    const int32_t rgb = Palette()[index];
    // Unpacks the bytes in the order ReportRgb packed them, red from the lowest.
    SetWidgetColor(picColor_[index], QPalette::Window,
                   QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff));
  }
  cmdOK_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), this), 4920, 5100, 1215,
                  375);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), this), 6240,
                      5100, 1215, 375);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::ContentWidth::FitTexts(this);

  connect(cmdOK_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kReportFilterAddRoutine, [this] { OnOk(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::close);
}

void frmReportFilterAdd::DataSet(OrvikClient2::clsClientSystem* ClientSystemObject,
                                 std::shared_ptr<clsReportFilterItem> FilterCondition) {
  mClientSystem = ClientSystemObject;
  OrvikClient2::clsDataSystem* dataSystem =
      mClientSystem ? mClientSystem->DataSystemObject() : nullptr;
  lstClass_->DataSet(dataSystem);
  lstRelayClass_->DataSet(dataSystem);
  lstInterPoint_->DataSet(dataSystem);
  // Has to be read before the move below, which leaves the parameter null.
  newItem_ = FilterCondition == nullptr;
  condition_ = std::move(FilterCondition);
  if (newItem_) {
    condition_ = std::make_shared<clsReportFilterItem>();
    // The lists are set to empty ones and not left absent, so each check list gets a real table.
    // With only the finish ticked, the user still has to choose a class or relay class.
    condition_->ClassObjectIdList = QStringList();
    condition_->RelayClassObjectIdList = QStringList();
    condition_->PointObjectIdList = QStringList{clsReportFilterItem::kFinishPoint};
  }
  lstClass_->setSelectionTable(ReportSelectionOf(condition_->ClassObjectIdList));
  lstRelayClass_->setSelectionTable(ReportSelectionOf(condition_->RelayClassObjectIdList));
  lstInterPoint_->setSelectionTable(ReportSelectionOf(condition_->PointObjectIdList));
  // No option stays selected when no swatch has the colour.
  const auto swatch = std::find(Palette().begin(), Palette().end(), condition_->TextColor);
  QButtonGroup* colors = optColor_[0]->group();
  // An exclusive group does not let its checked button be unchecked. It is opened for the loop so
  // that an earlier choice can be cleared, then closed again.
  colors->setExclusive(false);
  for (int index = 0; index < kColorCount; ++index)
    optColor_[index]->setChecked(Palette().begin() + index == swatch);
  colors->setExclusive(true);
}

void frmReportFilterAdd::OnOk() {
  // Before DataSet there is no condition to write to, and OK does nothing.
  if (!condition_) return;
  const QStringList classes = ReportTicksOf(*lstClass_);
  const QStringList relayClasses = ReportTicksOf(*lstRelayClass_);
  const QStringList points = ReportTicksOf(*lstInterPoint_);
  // A condition needs at least one class or relay class and at least one point. Two classes
  // without a point are refused: the message appears, the dialog stays open and the condition is
  // unchanged.
  if ((classes.isEmpty() && relayClasses.isEmpty()) || points.isEmpty()) {
    Platform::Prompt::Current().ShowMessage({GetResourceText("RES_MESSAGE_REPORT_NO_SELECT"),
                                             windowTitle(), Platform::Prompt::Buttons::Ok,
                                             Platform::Prompt::Icon::Critical});
    return;
  }
  // Written only after the check has passed. For an existing condition this is the caller's own
  // object, so the change is there before the signal arrives.
  condition_->ClassObjectIdList = classes;
  condition_->RelayClassObjectIdList = relayClasses;
  condition_->PointObjectIdList = points;
  // With no option checked the colour keeps its value, so one outside the palette survives an
  // edit.
  for (int index = 0; index < kColorCount; ++index)
    if (optColor_[index]->isChecked()) condition_->TextColor = Palette()[index];
  // The flag tells the receiver whether to add the condition or only show it again. It is emitted
  // before the close, since closing leads to the dialog's deletion.
  emit Selected(condition_, newItem_);
  close();
}

ORVIK_REGISTER_CONTROL(frmReportFilterAdd)

}  // namespace OrvikClientCtrl2
