/*
 * Lists the runners of one class or one course, whichever of two tool bar options is checked.
 * Option changes and combo clicks end in Refresh, which hands a row builder to FillGrid of the
 * base class. Whether a class is a score class is known only once its rows are built, so ClassRows
 * may change the columns on its way. scoreLayoutShown_ records which columns stand and must change
 * with them, because both that switch and the response to new score data depend on it.
 */
#include "controls/resultviews/ctlResultListView.h"

#include <QRadioButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreData.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/resultviews/ResultListRows.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ctlClassCombo.h"
#include "controls/shell/ctlCourseCombo.h"

namespace OrvikClientCtrl2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// Both option buttons have the tool bar as parent, which makes Qt treat them as one exclusive
// group: checking one unchecks the other.
ctlResultListView::ctlResultListView(QWidget* parent)
    : RunnerListView(QStringLiteral("RES_CLIENT_CONTROL_RESULT_LIST_VIEW"), parent),
      optClass_(new QRadioButton(GetResourceText("RES_CLIENT_CONTROL_CLASS"), ToolBar())),
      cboClass_(new ctlClassCombo(ToolBar())),
      optCourse_(new QRadioButton(GetResourceText("RES_CLIENT_COURSE"), ToolBar())),
      cboCourse_(new ctlCourseCombo(ToolBar())) {
  optClass_->setObjectName(QStringLiteral("optClass"));
  optCourse_->setObjectName(QStringLiteral("optCourse"));
  Common::basCommonFunction::ApplyFontToControls(ToolBar());
  for (QRadioButton* option : {optClass_, optCourse_}) option->adjustSize();
  SetToolBarHeight(cboClass_->height());

  // A switch between the options makes both buttons emit toggled, one with true and one with
  // false. Only the one now checked acts, so the list is filled once per switch.
  connect(optClass_, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) RunGuarded([this] { OnClassOption(); });
  });
  connect(optCourse_, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) RunGuarded([this] { OnCourseOption(); });
  });
  // A click from the combo of the unchecked option is ignored, since its choice does not affect
  // the rows shown.
  connect(cboClass_, &ctlClassCombo::Click, this, [this] {
    if (optClass_->isChecked()) RunGuarded([this] { Refresh(); });
  });
  connect(cboCourse_, &ctlCourseCombo::Click, this, [this] {
    if (optCourse_->isChecked()) RunGuarded([this] { Refresh(); });
  });

  // setChecked emits toggled before it returns. The flag makes OnClassOption leave early on that
  // signal, and the direct call below then sets up the combos and columns a single time.
  initialising_ = true;
  optClass_->setChecked(true);
  initialising_ = false;
  OnClassOption();
}

void ctlResultListView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  BindClientSystem(clientSystem);
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  // The cast gives nullptr when the object in the score role is of another type or absent; the
  // list then works without following score data.
  scoreData_ = dataSystem != nullptr
                   ? dynamic_cast<OrvikClient2::clsScoreData*>(
                         dataSystem->DataObject(OrvikClient2::DataObjectRole::Score))
                   : nullptr;
  if (scoreData_ != nullptr)
    KeepConnection(connect(scoreData_, &OrvikClient2::clsScoreData::Refreshed, this, [this] {
      // With ordinary or course columns no score results are on show, so a score refresh needs no
      // new rows.
      if (scoreLayoutShown_) RunGuarded([this] { Refresh(); });
    }));
  cboClass_->setClientSystemObject(clientSystem);
  cboCourse_->setClientSystemObject(clientSystem);
  // The combos grew to their names.
  PlaceToolBar();
}

// The ordinary class columns are set first even if a score class is chosen; ClassRows replaces
// them during the refresh. Without a client system only the columns change.
void ctlResultListView::OnClassOption() {
  if (initialising_) return;
  cboClass_->setEnabled(true);
  cboCourse_->setEnabled(false);
  SetClassLayout();
  if (ClientSystem() != nullptr) Refresh();
}

void ctlResultListView::OnCourseOption() {
  if (initialising_) return;
  cboClass_->setEnabled(false);
  cboCourse_->setEnabled(true);
  SetCourseLayout();
  if (ClientSystem() != nullptr) Refresh();
}

// The closing 3 is the zero-based place of the start number column, as 2 is in the course layout.
// It has to be adapted when columns are added or moved before it.
void ctlResultListView::SetClassLayout() {
  SetLayout({{"RES_CONTROL_RESULT_SYMBOL", 480, Qt::AlignHCenter},
             {"RES_CLIENT_CONTROL_RANK", 600, Qt::AlignRight},
             {"RES_CLIENT_CONTROL_RESULT", 1200, Qt::AlignRight},
             {"RES_CLIENT_CONTROL_START_NUMBER", 840, Qt::AlignRight},
             {"RES_CLIENT_CONTROL_RUNNER_NAME", 1500, Qt::AlignLeft},
             {"RES_CLIENT_CONTROL_CLUB_NAME", 1800, Qt::AlignLeft},
             {"RES_CLIENT_COURSE", 900, Qt::AlignLeft}},
            3);
  scoreLayoutShown_ = false;
}

void ctlResultListView::SetScoreLayout() {
  SetLayout(ResultListRows::ScoreColumns(), ResultListRows::kScoreStartNumberColumn);
  scoreLayoutShown_ = true;
}

void ctlResultListView::SetCourseLayout() {
  SetLayout({{"RES_CLIENT_CONTROL_RANK", 600, Qt::AlignRight},
             {"RES_CLIENT_CONTROL_RESULT", 900, Qt::AlignRight},
             {"RES_CLIENT_CONTROL_START_NUMBER", 840, Qt::AlignRight},
             {"RES_CLIENT_CONTROL_RUNNER_NAME", 1500, Qt::AlignLeft},
             {"RES_CLIENT_CONTROL_CLUB_NAME", 1800, Qt::AlignLeft},
             {"RES_CLIENT_CONTROL_CLASS", 900, Qt::AlignLeft}},
            2);
  scoreLayoutShown_ = false;
}

void ctlResultListView::Refresh() {
  if (optClass_->isChecked())
    FillGrid([this] { return ClassRows(); });
  else if (optCourse_->isChecked())
    FillGrid([this] { return CourseRows(); });
}

// The layout follows whether the chosen class is a score class.
QList<QStringList> ctlResultListView::ClassRows() {
  const OrvikClient2::clsClassData* classData = cboClass_->ClassData();
  if (classData == nullptr || ClientSystem() == nullptr) return {};
  const ResultListRows::Symbols symbols;
  const int milliSecOrder = MainData()->MilliSecOrder();
  const OrvikClient2::clsScoreClassData* scoreClass = ClientSystem()->GetScoreClassData(classData);
  if (scoreClass == nullptr) {
    // Columns are set again only when the kind of class has changed, so a plain refresh leaves the
    // layout alone.
    if (scoreLayoutShown_) SetClassLayout();
    const OrvikClient2::clsEventData* eventData =
        ClientSystem()->DataSystemObject()->EventDataObject();
    return ResultListRows::ClassRows(classData->ResultList(), symbols,
                                     {milliSecOrder, eventData->RankTimeOverLower()});
  }
  if (!scoreLayoutShown_) SetScoreLayout();
  return ResultListRows::ScoreRows(scoreClass->ResultList(), milliSecOrder);
}

// Unlike ClassRows this never touches the columns, which OnCourseOption has already set.
QList<QStringList> ctlResultListView::CourseRows() const {
  const OrvikClient2::clsCourseData* courseData = cboCourse_->CourseData();
  if (courseData == nullptr || MainData() == nullptr) return {};
  return ResultListRows::CourseRows(courseData->ResultList(), MainData()->MilliSecOrder());
}

void ctlResultListView::PlaceToolBar() {
  const int barHeight = cboClass_->height();
  // With the title band gone the options stand at a fixed 30 twips; otherwise they are centred
  // against the combo. A combo 24 pixels high and an option 16 high give a top of 4.
  const int optionTop = BandHeight() == 0 ? ToPixels(30) : (barHeight - optClass_->height()) / 2;
  int left = ToPixels(60);
  for (QWidget* control :
       std::initializer_list<QWidget*>{optClass_, cboClass_, optCourse_, cboCourse_}) {
    control->move(left, control == cboClass_ || control == cboCourse_ ? 0 : optionTop);
    left += control->width() + ToPixels(60);
  }
}

ORVIK_REGISTER_CONTROL(ctlResultListView)

}  // namespace OrvikClientCtrl2
