/*
 * Shows one score class's rules in a fixed-size window: the time limits, the deduction, the start
 * and finish rules, and a grid of controls with their points. The constructor only builds the
 * widgets; DataSet must follow to hand over the score system and the class id, place the window
 * and fill it. The id is the shared key: ShowClassRules looks the class up by it on the first fill
 * and again on each refresh of the score data. PlaceWindow uses it to close an older window of the
 * same class. The button opens the library's own class window and closes this one.
 */
#include "score/frmScoreClassInfo.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "client/entities/clsClassData.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/WindowPlace.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/ctlDialog.h"

namespace OrvikScore2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::Placed;
using OrvikClientCtrl2::SetWidgetColor;

const QString kInfoRoutine = QStringLiteral("frmScoreClassInfo");
// After C++ unescaping the text is h\:nn\:ss. The nn is no Qt time specifier, so the pattern suits
// the class data's own ToString methods, not QTime.
const QString kTimeFormat = QStringLiteral("h\\:nn\\:ss");
constexpr int kInfoWidth = 5580;
constexpr int kInfoHeight = 6300;
constexpr int kCaptionLeft = 300;
constexpr int kValueLeft = 2340;
constexpr int kFirstRowTop = 1080;
constexpr int kRowStep = 330;
// Leaves room for six rule rows above the grid: 1080 + 6 * 330 + 120 = 3180. A seventh row needs
// the 6 raised, or it would run into the grid.
constexpr int kGridTop = kFirstRowTop + 6 * kRowStep + 120;

QWidget* RuleBand(QWidget* parent, const QColor& fill, int left, int top, int width, int height) {
  auto* band = Placed(new QWidget(parent), left, top, width, height);
  // A child widget does not paint its own Window colour unless auto fill is on, so the band would
  // otherwise stay invisible.
  band->setAutoFillBackground(true);
  SetWidgetColor(band, QPalette::Window, fill);
  return band;
}

// Formats with seven significant digits in the user's locale. The points come as float, and seven
// digits hide the widening error: 0.1f becomes 0.100000001 as a double but still reads 0.1. From
// eight whole digits on the text turns to exponent form.
QString RuleNumberText(double value) {
  return QLocale().toString(value, 'g', 7);
}

}  // namespace

frmScoreClassInfo::frmScoreClassInfo(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmScoreClassInfo"));
  // Qt::Window makes this a top-level window even when it has a parent. PlaceWindow relies on
  // that, since it finds its siblings among the top-level widgets.
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setFixedSize(ToPixels(kInfoWidth), ToPixels(kInfoHeight));
  picObject_ = Placed(new QWidget(this), 0, 0, kInfoWidth, kInfoHeight);
  picObject_->setAutoFillBackground(true);
  SetWidgetColor(picObject_, QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  RuleBand(picObject_, QColor(0x40, 0x40, 0x60), 120, 120, 360, 360);
  QWidget* band = RuleBand(picObject_, QColor(0xC0, 0xC0, 0xFF), 480, 120, kInfoWidth - 600, 360);
  // Placed relative to the band, not the window. The band is 5580 - 600 = 4980 wide and the label
  // 4740, which leaves 120 free on both sides.
  lblClassName_ = Placed(new QLabel(band), 120, 45, kInfoWidth - 840, 270);
  RuleBand(picObject_, QColor(0x60, 0x60, 0x80), 120, 480, kInfoWidth - 240, 30);
  cmdAnotherInfo_ = Placed(new QPushButton(picObject_), kInfoWidth - 1560, 600, 1440, 360);

  // Creates the caption and value label of one row and stores them through the references into the
  // members passed in. Row 2, for example, sits at 1080 + 2 * 330 = 1740.
  const auto row = [this](int index, QLabel*& caption, QLabel*& value) {
    const int top = kFirstRowTop + index * kRowStep;
    caption = Placed(new QLabel(picObject_), kCaptionLeft, top, kValueLeft - kCaptionLeft - 60, 285);
    SetWidgetColor(caption, QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    value = Placed(new QLabel(picObject_), kValueLeft, top, kInfoWidth - kValueLeft - 120, 285);
  };
  row(0, lblLimitTimeStatic_, lblLimitTime_);
  row(1, lblDeductionCaption_, lblDeduction_);
  row(2, lblMaximumStatic_, lblMaximum_);
  row(3, lblFinishLimitCaption_, lblFinishLimit_);
  row(4, lblStartCaption_, lblStart_);
  row(5, lblFinishCaption_, lblFinish_);

  grdCode_ = Placed(new OrvikClientCtrl2::ViewGrid(picObject_), kCaptionLeft, kGridTop,
                    kInfoWidth - 2 * kCaptionLeft, kInfoHeight - kGridTop - 300);
  // Stays hidden: it serves only to open the library's class window from ShowOtherInfo, and it is
  // destroyed with this window as its child.
  dlgClient_ = new OrvikClientCtrl2::ctlDialog(this);
  dlgClient_->hide();

  connect(cmdAnotherInfo_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kInfoRoutine + QStringLiteral(".cmdAnotherInfo_Click"),
                            [this] { ShowOtherInfo(); });
  });
}

void frmScoreClassInfo::DataSet(OrvikClient2::clsScoreSystem* scoreSystem,
                                const QString& classObjectId) {
  scoreSystem_ = scoreSystem;
  // Stored before the window places itself: it closes an older window of this class.
  objectId_ = classObjectId;
  // Without a score system the window keeps its id but gets no captions, place or rules.
  if (scoreSystem == nullptr) return;
  clientSystem_ = qobject_cast<OrvikClient2::clsClientSystem*>(scoreSystem->ClientSystemObject());
  mScoreData = scoreSystem->ScoreDataObject();
  // Having this window as the context object ends the connection when the window is destroyed, so
  // a later refresh cannot reach a dead window.
  if (mScoreData)
    connect(mScoreData, &OrvikClient2::clsScoreData::Refreshed, this, [this] {
      Common::RunEventHandler(kInfoRoutine + QStringLiteral(".mScoreData_Refreshed"),
                              [this] { ShowClassRules(); });
    });
  dlgClient_->setClientSystemObject(clientSystem_);
  Common::basCommonFunction::ApplyFontToControls(this);
  SetCaptions();
  PlaceWindow();
  ShowClassRules();
}

// Sets the texts that do not depend on the class. The title is provisional, as ShowClassRules puts
// the class name in front once the class is found.
void frmScoreClassInfo::SetCaptions() {
  setWindowTitle(GetResourceText("RES_WINDOW_CLASS_INFO"));
  lblLimitTimeStatic_->setText(GetResourceText("RES_LABEL_SCORE_COMPETITION_TIME"));
  lblDeductionCaption_->setText(GetResourceText("RES_CAPTION_SCORE_DEDUCTION"));
  lblMaximumStatic_->setText(GetResourceText("RES_LABEL_SCORE_MAXIMUM_TIME"));
  lblFinishLimitCaption_->setText(GetResourceText("RES_FINISH_LIMIT"));
  lblStartCaption_->setText(GetResourceText("RES_LIFT_UP_START"));
  lblFinishCaption_->setText(GetResourceText("RES_PANCHING_FINISH"));
  cmdAnotherInfo_->setText(GetResourceText("RES_CAPTION_ANOTHER_RUNNER_INFO"));
}

// Closes any visible window showing the same class, then cascades from the lowest remaining one.
// With others at y 100 and 240, the one at 240 is the base; with none, lowest stays null.
void frmScoreClassInfo::PlaceWindow() {
  const frmScoreClassInfo* lowest = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* other = qobject_cast<frmScoreClassInfo*>(widget);
    // A closed window waiting for its deletion no longer counts.
    if (other == nullptr || other == this || other->isHidden()) continue;
    if (other->ObjectId() == objectId_) {
      Common::basCommonFunction::SafeUnload(other);
      continue;
    }
    // Windows at y 0 or above the screen's top edge do not count as a base for the cascade.
    if (other->y() > 0 && (lowest == nullptr || other->y() > lowest->y())) lowest = other;
  }
  Common::WindowPlace::CascadeFrom(this, lowest);
}

void frmScoreClassInfo::ShowClassRules() {
  const QString undefined = GetResourceText("RES_WINDOW_UNDEFINED");
  // Fetched anew on every call rather than kept, because a refresh may have replaced or removed
  // the class. If any link is absent, the panel stays hidden under the plain title.
  const OrvikClient2::clsScoreClassData* scoreClass =
      mScoreData ? mScoreData->ScoreClassData(objectId_) : nullptr;
  const OrvikClient2::clsClassData* classData = scoreClass ? scoreClass->ClassDataObject() : nullptr;
  if (classData == nullptr) {
    picObject_->hide();
    setWindowTitle(GetResourceText("RES_WINDOW_CLASS_INFO"));
    return;
  }
  // Hidden while the labels and the grid are refilled, so the operator does not see old and new
  // rules mixed.
  picObject_->hide();
  setWindowTitle(classData->ClassName() + QStringLiteral(" - ") + GetResourceText("RES_WINDOW_CLASS_INFO"));
  lblClassName_->setText(classData->ClassName());
  lblFinishLimit_->setText(classData->FinishTimeLimitToString(kTimeFormat, undefined));
  lblLimitTime_->setText(scoreClass->StandardTimeToString(kTimeFormat, undefined));
  lblMaximum_->setText(scoreClass->MaximumTimeToString(kTimeFormat, undefined));
  const int step = scoreClass->StandardDeductionRate();
  const float points = scoreClass->StandardDeductionPoint();
  // A deduction needs both a step and points; if either is zero the undefined text appears. With
  // step 1 and points 10, "1" replaces $1 and "10" replaces $2 in the resource text.
  lblDeduction_->setText(step == 0 || points == 0.0f
                             ? undefined
                             : GetResourceText("RES_CAPTION_SCORE_DEDUCTION_BODY")
                                   .replace(QStringLiteral("$1"), QString::number(step))
                                   .replace(QStringLiteral("$2"), RuleNumberText(points)));
  lblStart_->setText(GetResourceText(scoreClass->IsLiftUpStart() ? "RES_YES" : "RES_NO"));
  lblFinish_->setText(scoreClass->PunchingFinishCodeToString());
  FillControlGrid(*scoreClass);
  picObject_->show();
}

// Rebuilds the grid from nothing. It uses mScoreData unchecked, so call it only with a class just
// obtained from there, as ShowClassRules does.
void frmScoreClassInfo::FillControlGrid(const OrvikClient2::clsScoreClassData& scoreClass) {
  grdCode_->hide();
  grdCode_->clear();
  grdCode_->SetColumns({1400, 1400, 840});
  for (int column = 0; column < 3; ++column)
    grdCode_->SetColumnAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
  const auto& names = scoreClass.ControlNameTable();
  const int count = static_cast<int>(names.Count());
  // Row 0 holds the headers, so 12 controls need 13 rows. An empty class still gets 2, which keeps
  // a blank row 1 for the SelectRow call below.
  grdCode_->SetRows(count > 0 ? count + 1 : 2);
  grdCode_->SetHeaderTexts(
      {"RES_LABEL_POINT_NUMBER_ON_MAP", "RES_LABEL_UNIT_CODE", "RES_CAPTION_CONTROL_POINT"});
  if (count == 0) grdCode_->ClearRow(1);
  // The name table is read from 1, so the index is also the grid row below the header.
  for (int i = 1; i <= count; ++i) {
    const QString name = names.Item(i);
    grdCode_->SetText(i, 0, name);
    grdCode_->SetText(i, 1, mScoreData->UnitNumberListFromControlCode(name));
    grdCode_->SetText(i, 2, RuleNumberText(scoreClass.ControlPoint(name)));
  }
  grdCode_->SelectRow(1);
  grdCode_->show();
}

void frmScoreClassInfo::ShowOtherInfo() {
  // Interception forbidden: the library's own class window, not this one again.
  dlgClient_->ShowObjectWindow(objectId_, true);
  // Must come last: the dialog used above is a child of this window and goes with it.
  Common::basCommonFunction::SafeUnload(this);
}

}  // namespace OrvikScore2
