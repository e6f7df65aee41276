/*
 * Edits the result of one score competitor: finish time, status, and points either typed or summed
 * from a list of checked controls. FindObject binds the competitor, FillFields loads the stored
 * values, and the reactions keep the tick boxes consistent and recompute the two result lines as a
 * preview. ReadyToWrite then refuses incomplete input and OkWriter hands out WriteChanges, which
 * sends the differences to the journal. The check list is a working copy, so edits to it reach the
 * journal through WriteChanges alone. Code that sets inputs holds a FillingScope, which the
 * guarded reactions test through Filling() to tell such changes from the user's.
 */
#include "controls/multiscore/ctlScoreResultEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "client/data/clsDataSystem.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/score/basScorePoint.h"
#include "client/score/clsScoreCardManager.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreRunnerData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::NoPointValue;

const QString kScoreResultEditRoutine = QStringLiteral("ctlScoreResultEdit");
constexpr double kNoScoreTime = -1.0;
// Differs from kNoScoreTime so that AddOrEdit can tell a time it can't read, which it refuses,
// from an entry meant to have none.
constexpr double kUnreadableScoreCheckTime = -100.0;
// Rows below the top row that the grid shows.
constexpr int kScoreGridRowsBelowTop = 11;
const QColor kScoreEditNoDataColor(192, 0, 0);

void ScoreEditBeep() {
  Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
}

QString ScoreTimeText(double time) {
  return time == kNoScoreTime
             ? QStringLiteral("--:--:--")
             : Common::CbasGeneral::FormatTimeOverDay(time, Common::CbasGeneral::kTimePatternHH);
}

// Typed times pass through here before they are parsed, so the check of a box, the preview and the
// written value start from the same text.
QString NormalisedTime(const QString& text) {
  return Common::CbasGeneral::FormatTimeText(text, false, Common::CbasGeneral::kTimePatternHH);
}

void SetLabelLook(QLabel* label, const QColor& color, bool bold) {
  SetWidgetColor(label, QPalette::WindowText, color);
  QFont font = label->font();
  font.setBold(bold);
  label->setFont(font);
}

QLabel* ScoreCaptionLabel(const char* key, QWidget* parent, const char* name, int left, int top,
                     int width) {
  auto* label = LockedEditArea::NewLabel(GetResourceText(key), parent, name);
  PlaceFitted(label, left, top, width, 255);
  return label;
}

// Button has to be constructible from a text and a parent, as the Qt check box, radio button and
// push button used here are.
template <typename Button>
Button* NewScoreButton(const QString& caption, QWidget* parent, const char* name, int left, int top,
                  int width, int height) {
  auto* button = new Button(caption, parent);
  button->setObjectName(QLatin1String(name));
  PlaceFitted(button, left, top, width, height);
  return button;
}

}  // namespace

ctlScoreResultEdit::ctlScoreResultEdit(QWidget* parent) : ctlLockedEditPanel(parent, 9120, 7560) {
  Placed(WaitLabel(), 120, 120, 6000, 720);
  WaitLabel()->setText(GetResourceText("RES_WINDOW_LOCKING"));
  PlaceFitted(SecondCancelButton(), 120, 960, 1335, 375);
  Placed(EditArea(), 0, 0, 9120, 7560);
  // The edit area covers the whole panel, the wait label and the second cancel button included,
  // and so has to lie above them.
  EditArea()->raise();
  BuildFields();
  // Comes after BuildFields because it connects the widgets made there; the values set while
  // building thus run no reactions.
  ConnectReactions();
  Common::basCommonFunction::ApplyFontToControls(this);
  // BuildPointsArea has sized the grid once already, but the row height comes from the font, which
  // the line before may have changed.
  FitGridRows();
  Common::ContentWidth::FitTexts(EditArea());
}

// The top row and the eleven below it show at once, no more, in the font
// the grid has.
void ctlScoreResultEdit::FitGridRows() {
  // With a font height of 14 a row is 20 pixels, and the twelve rows take 240 besides the header
  // and the frame. The width counts the scroll bar in, since its policy keeps it shown even for a
  // short list.
  const int rowHeight = grdCode_->fontMetrics().height() + 6;
  grdCode_->verticalHeader()->setDefaultSectionSize(rowHeight);
  int width = 2 * grdCode_->frameWidth() + grdCode_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (int col = 0; col < 3; ++col) width += grdCode_->columnWidth(col);
  grdCode_->resize(width, grdCode_->horizontalHeader()->sizeHint().height() +
                              (kScoreGridRowsBelowTop + 1) * rowHeight + 2 * grdCode_->frameWidth());
  Common::FlowDown::KeepHeight(grdCode_);
}

void ctlScoreResultEdit::BuildFields() {
  QWidget* area = EditArea();
  lblRunnerName_ = LockedEditArea::NewRunnerNameRow(area, 1680, 7200);
  ScoreCaptionLabel("RES_WINDOW_FINISH_TIME", area, "lblFinishTimeCaption", 120, 510, 1500);
  lblFinishTime_ = Placed(LockedEditArea::NewLabel(QString(), area, "lblFinishTime"), 1680, 510,
                          1800, 255);
  chkChangeFinishTime_ = NewScoreButton<QCheckBox>(GetResourceText("RES_CAPTION_CHANGE"), area,
                                              "chkChangeFinishTime", 3600, 480, 1200, 300);
  // The boxes are made in index order with the edit area as parent; BuildPointsArea moves those
  // for points and controls into picBody_. The event filter is what gives them their Enter and
  // focus handling.
  for (int box = 0; box < static_cast<int>(txtData_.size()); ++box) {
    txtData_[box] = new QLineEdit(area);
    txtData_[box]->setObjectName(QStringLiteral("txtData%1").arg(box));
    SelectTextOnFocus(txtData_[box]);
    txtData_[box]->installEventFilter(this);
  }
  Placed(txtData_[kFinishBox], 5000, 450, 1400, 330);
  txtData_[kFinishBox]->setEnabled(false);
  chkNotCompete_ = NewScoreButton<QCheckBox>(GetResourceText("RES_WINDOW_NOT_COMPETE"), area,
                                        "chkNotCompete", 120, 900, 2000, 300);
  chkNotFinish_ = NewScoreButton<QCheckBox>(GetResourceText("RES_CLIENT_STATUS_NOT_FINISH"), area,
                                       "chkNotFinish", 2400, 900, 2000, 300);
  chkDns_ = NewScoreButton<QCheckBox>(QStringLiteral("DNS"), area, "chkDns", 4800, 900, 1000, 300);
  chkDisq_ = NewScoreButton<QCheckBox>(QStringLiteral("DISQ"), area, "chkDisq", 6000, 900, 1000, 300);
  BuildPointsArea();
  PlaceFitted(OkButton(), 6240, 7080, 1335, 375);
  PlaceFitted(CancelButton(), 7680, 7080, 1335, 375);
}

void ctlScoreResultEdit::BuildPointsArea() {
  picBody_ = Placed(new QFrame(EditArea()), 0, 1320, 9120, 5700);
  picBody_->setObjectName(QStringLiteral("picBody"));
  QWidget* body = picBody_;
  optMethod1_ = NewScoreButton<QRadioButton>(GetResourceText("RES_CAPTION_SET_MANUAL_POINT"), body,
                                        "optMethod1", 120, 60, 4000, 300);
  ScoreCaptionLabel("RES_CAPTION_RAW_POINT", body, "lblRawCaption", 360, 450, 1300);
  // setParent moves a widget to the parent's origin, so the placing has to follow it. As a child
  // of picBody_ the box also disappears with it when the points area is hidden.
  txtData_[kRawBox]->setParent(body);
  Placed(txtData_[kRawBox], 1700, 420, 900, 330);
  ScoreCaptionLabel("RES_CAPTION_ADJUST_POINT", body, "lblAdjustCaption", 2800, 450, 1600);
  txtData_[kAdjustBox]->setParent(body);
  Placed(txtData_[kAdjustBox], 4500, 420, 900, 330);
  lblCompulsoryResult_ = Placed(LockedEditArea::NewLabel(QString(), body, "lblCompulsoryResult"),
                                5600, 450, 3400, 255);
  optMethod2_ = NewScoreButton<QRadioButton>(GetResourceText("RES_CAPTION_SET_CHECKED_CONTROL"), body,
                                        "optMethod2", 120, 900, 4000, 300);
  // Radio buttons with the same parent exclude one another by default. The method pair and the
  // adjust pair share picBody_, so without a group for each pair, choosing an adjust would switch
  // the method off.
  auto* methods = new QButtonGroup(body);
  methods->addButton(optMethod1_);
  methods->addButton(optMethod2_);

  grdCode_ = new QTableWidget(body);
  grdCode_->setObjectName(QStringLiteral("grdCode"));
  grdCode_->setColumnCount(3);
  grdCode_->setHorizontalHeaderLabels({GetResourceText("RES_CAPTION_CONTROL_CODE"),
                                       GetResourceText("RES_WINDOW_CHECK_TIME"),
                                       GetResourceText("RES_CAPTION_CONTROL_POINT")});
  grdCode_->verticalHeader()->hide();
  grdCode_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdCode_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdCode_->setSelectionMode(QAbstractItemView::SingleSelection);
  grdCode_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  grdCode_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Common::basCommonFunction::ApplyControlFont(grdCode_, 1, false, false);
  Common::ContentWidth::SetColumnWidths(grdCode_, {900, 900, 510});
  grdCode_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grdCode_->move(Common::frmTwips::ToPixels(360), Common::frmTwips::ToPixels(1260));
  FitGridRows();
  grdCode_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  // right() is the last pixel inside the grid, hence the + 1: a grid at x 24 that is 176 wide has
  // right() 199 and ends at 200. The edge is turned into twips and 240 are added as a gap. The
  // grid needs its final width before this.
  const int right = (grdCode_->geometry().right() + 1) * Common::frmTwips::kTwipsPerPixel + 240;
  ScoreCaptionLabel("RES_CAPTION_CONTROL_CODE", body, "lblCode", right, 1290, 1300);
  txtData_[kCodeBox]->setParent(body);
  Placed(txtData_[kCodeBox], right + 1400, 1260, 1000, 330);
  chkTimeInput_ = NewScoreButton<QCheckBox>(GetResourceText("RES_CAPTION_INPUT_CHECK_TIME"), body,
                                       "chkTimeInput", right, 1680, 1400, 300);
  txtData_[kCheckTimeBox]->setParent(body);
  Placed(txtData_[kCheckTimeBox], right + 1400, 1665, 1400, 330);
  txtData_[kCheckTimeBox]->setEnabled(false);
  cmdAdd_ = NewScoreButton<QPushButton>(GetResourceText("RES_BUTTON_ADD"), body, "cmdAdd", right, 2100,
                                   1200, 375);
  cmdDelete_ = NewScoreButton<QPushButton>(GetResourceText("RES_BUTTON_DELETE"), body, "cmdDelete",
                                      right + 1300, 2100, 1200, 375);
  cmdDelete_->setEnabled(false);
  cmdUp_ = NewScoreButton<QPushButton>(GetResourceText("RES_CAPTION_ARROW_UP"), body, "cmdUp", right,
                                  2580, 1200, 375);
  cmdDown_ = NewScoreButton<QPushButton>(GetResourceText("RES_CAPTION_ARROW_DOWN"), body, "cmdDown",
                                    right + 1300, 2580, 1200, 375);
  cmdClear_ = NewScoreButton<QPushButton>(GetResourceText("RES_CAPTION_CLREA_ALL"), body, "cmdClear",
                                     right + 2600, 2580, 1200, 375);
  optAdjust1_ = NewScoreButton<QRadioButton>(GetResourceText("RES_CAPTION_ADJUST_AUTO"), body,
                                        "optAdjust1", right, 3180, 2400, 300);
  optAdjust2_ = NewScoreButton<QRadioButton>(GetResourceText("RES_CAPTION_ADJUST_MANUAL"), body,
                                        "optAdjust2", right, 3540, 2400, 300);
  auto* adjusts = new QButtonGroup(body);
  adjusts->addButton(optAdjust1_);
  adjusts->addButton(optAdjust2_);
  txtData_[kManualAdjustBox]->setParent(body);
  Placed(txtData_[kManualAdjustBox], right + 2500, 3525, 900, 330);
  lblStandardResult_ = Placed(LockedEditArea::NewLabel(QString(), body, "lblStandardResult"),
                              right, 4020, 9000 - right, 255);
}

void ctlScoreResultEdit::ConnectReactions() {
  // Wraps a handler so that it runs under RunEventHandler with its own name. The name is kept as a
  // bare pointer, so it has to be a string literal. The wrapper takes no arguments, which is why
  // the grid click, which needs its row, is connected by hand.
  auto guarded = [this](const char* name, auto handler) {
    return [this, name, handler] {
      Common::RunEventHandler(kScoreResultEditRoutine + QLatin1Char('.') + QLatin1String(name), handler);
    };
  };
  // toggled also comes when code changes a box, unlike clicked. The status handlers therefore
  // start by testing Filling(), or loading a competitor would run them as if the user had clicked.
  connect(chkChangeFinishTime_, &QCheckBox::toggled, this,
          guarded("chkChangeFinishTime_Click", [this] { OnChangeFinishClicked(); }));
  connect(chkDisq_, &QCheckBox::toggled, this, guarded("chkDisq_Click", [this] { OnDisqClicked(); }));
  connect(chkDns_, &QCheckBox::toggled, this, guarded("chkDns_Click", [this] { OnDnsClicked(); }));
  connect(chkNotFinish_, &QCheckBox::toggled, this,
          guarded("chkNotFinish_Click", [this] { OnNotFinishClicked(); }));
  // Not guarded by Filling(): the time box opens and closes with the tick even while an entry is
  // being loaded. Unticking also drops the typed time.
  connect(chkTimeInput_, &QCheckBox::toggled, this, guarded("chkTimeInput_Click", [this] {
            txtData_[kCheckTimeBox]->setEnabled(chkTimeInput_->isChecked());
            if (!chkTimeInput_->isChecked()) txtData_[kCheckTimeBox]->clear();
          }));
  for (QRadioButton* option : {optAdjust1_, optAdjust2_})
    connect(option, &QRadioButton::toggled, this, guarded("optAdjust_Click", [this, option] {
              // A change of choice toggles both buttons of the pair; the one switched off is
              // passed over so that the work is done once.
              if (!option->isChecked()) return;
              txtData_[kManualAdjustBox]->setEnabled(optAdjust2_->isChecked());
              RefreshStandardResult();
            }));
  for (QRadioButton* option : {optMethod1_, optMethod2_})
    connect(option, &QRadioButton::toggled, this, guarded("optMethod_Click", [this, option] {
              if (!option->isChecked()) return;
              // Both lines are refreshed because the method decides which one shows: the one of
              // the method left is cleared, the other computed.
              RefreshStandardResult();
              RefreshCompulsoryResult();
            }));
  for (int box = 0; box < static_cast<int>(txtData_.size()); ++box)
    connect(txtData_[box], &QLineEdit::textChanged, this,
            guarded("txtData_Change", [this, box] { OnBoxChanged(box); }));
  connect(cmdAdd_, &QPushButton::clicked, this, guarded("cmdAdd_Click", [this] { AddOrEdit(); }));
  connect(cmdDelete_, &QPushButton::clicked, this,
          guarded("cmdDelete_Click", [this] { DeleteEntry(); }));
  connect(cmdUp_, &QPushButton::clicked, this, guarded("cmdUp_Click", [this] { MoveEntry(-1); }));
  connect(cmdDown_, &QPushButton::clicked, this,
          guarded("cmdDown_Click", [this] { MoveEntry(1); }));
  connect(cmdClear_, &QPushButton::clicked, this,
          guarded("cmdClear_Click", [this] { ClearEntries(); }));
  connect(grdCode_, &QTableWidget::cellClicked, this, [this](int row, int) {
    // The grid counts rows from 0, the list methods from 1.
    Common::RunEventHandler(kScoreResultEditRoutine + QStringLiteral(".grdCode_Click"),
                            [this, row] { ShowEntryInputs(row + 1); });
  });
}

int ctlScoreResultEdit::TopRow() const {
  // The grid scrolls per item, so the scroll value is the number of rows above the top one: at
  // value 4 the top row is 5.
  return grdCode_->verticalScrollBar()->value() + 1;
}

// --- The competitor ------------------------------------------------------

OrvikClient2::clsScoreRunnerData* ctlScoreResultEdit::ScoreRecord() const {
  // Looked up at each call rather than kept, so no pointer to an old record stays behind. It is
  // null after ClearFields, which is how the refresh methods know there is nothing to compute.
  OrvikClient2::clsScoreData* scoreData = scoreSystem_.ScoreDataObject();
  if (scoreData == nullptr || objectId_.isEmpty()) return nullptr;
  return scoreData->ScoreRunnerData(objectId_, false);
}

OrvikClient2::clsRunnerData* ctlScoreResultEdit::Runner() const {
  OrvikClient2::clsScoreRunnerData* record = ScoreRecord();
  return record ? record->RunnerDataObject() : nullptr;
}

OrvikClient2::clsScoreClassData* ctlScoreResultEdit::ClassRules() const {
  // Null as well for a runner without a class, as the points and the finish rules come from the
  // class.
  OrvikClient2::clsRunnerData* runner = Runner();
  OrvikClient2::clsScoreData* scoreData = scoreSystem_.ScoreDataObject();
  if (runner == nullptr || scoreData == nullptr || runner->ClassData() == nullptr) return nullptr;
  return scoreData->ScoreClassData(runner->ClassData()->ObjectId());
}

// Has to return true before FillFields runs, since that method uses the record and the runner
// without testing them. The competitor is bound even when the answer is false.
bool ctlScoreResultEdit::FindObject(OrvikClient2::clsClientSystem& clientSystem,
                                    const QString& objectId) {
  scoreSystem_.DataSet(&clientSystem);
  objectId_ = objectId;
  return Runner() != nullptr && ClassRules() != nullptr;
}

void ctlScoreResultEdit::FillFields() {
  const OrvikClient2::clsScoreRunnerData& record = *ScoreRecord();
  const OrvikClient2::clsRunnerData& runner = *Runner();
  LockedEditArea::ShowRunnerName(lblRunnerName_, runner.RunnerName());
  ShowFinishLabel(runner);
  const bool compulsoryFinish = runner.CompulsoryFinishTime() != kNoScoreTime;
  chkChangeFinishTime_->setChecked(compulsoryFinish);
  txtData_[kFinishBox]->setText(
      compulsoryFinish ? runner.CompulsoryFinishTimeToString(Common::CbasGeneral::kTimePatternH, -1)
                       : QString());
  txtData_[kFinishBox]->setEnabled(compulsoryFinish);
  chkNotCompete_->setChecked(runner.NotCompeteFlag());
  const OrvikClient2::OrvikRunnerStatus status = runner.Status();
  chkDns_->setChecked(status == OrvikClient2::OrvikRunnerStatus::orsNotStart);
  chkNotFinish_->setChecked(status == OrvikClient2::OrvikRunnerStatus::orsNotFinish);
  // DISQ is ticked when neither of the other two statuses applies and the result is not
  // indefinite, so at most one of the three boxes is ticked after loading.
  chkDisq_->setChecked(status != OrvikClient2::OrvikRunnerStatus::orsNotStart &&
                       status != OrvikClient2::OrvikRunnerStatus::orsNotFinish &&
                       record.DisqualifyFlag() && !runner.IndefiniteResultFlag());
  RefreshPointsArea();
  LoadAdjust(record);
  // A copy, or an empty list when none is stored: adding, moving and deleting leave the record as
  // it is.
  checkList_ = record.ControlCheckList() ? *record.ControlCheckList() : OrvikClient2::ScoreCheckList();
  ShowCheckList(0);
  // Stored raw points mean the points were typed, so their absence selects the checked controls.
  if (record.CompulsoryRawPoint() == NoPointValue) {
    optMethod2_->setChecked(true);
    txtData_[kRawBox]->clear();
  } else {
    txtData_[kRawBox]->setText(OrvikClient2::basScorePoint::PointText(record.CompulsoryRawPoint()));
    optMethod1_->setChecked(true);
  }
  // Called outright because a radio button that already has the wanted state sends no toggled, and
  // the lines of the last competitor would stay.
  RefreshStandardResult();
  RefreshCompulsoryResult();
}

void ctlScoreResultEdit::ShowFinishLabel(const OrvikClient2::clsRunnerData& runner) {
  // Set back first, as the label may still be red and bold from a competitor without a time.
  SetLabelLook(lblFinishTime_, Qt::black, false);
  const double start = runner.StartTime();
  const bool hasStart = start != Common::CbasGeneral::kNoTime;
  QString text;
  // Primary times go before secondary ones, and within each a finish time before a record time. A
  // record time is counted from the start: start 0.40 and record 0.05 give 0.45. Without a start
  // it can't become a time of day, and the next source is tried.
  if (runner.PrimaryFinishTime() != kNoScoreTime)
    text = runner.PrimaryFinishTimeToString(Common::CbasGeneral::kTimePatternH, -1);
  else if (runner.PrimaryRecordTime() != kNoScoreTime && hasStart)
    text = ScoreTimeText(start + runner.PrimaryRecordTime());
  else if (runner.SecondaryFinishTime() != kNoScoreTime)
    text = runner.SecondaryFinishTimeToString(Common::CbasGeneral::kTimePatternH, -1);
  else if (runner.SecondaryRecordTime() != kNoScoreTime && hasStart)
    text = ScoreTimeText(start + runner.SecondaryRecordTime());
  if (text.isEmpty()) {
    text = GetResourceText("RES_NONE_DATA");
    SetLabelLook(lblFinishTime_, kScoreEditNoDataColor, true);
  }
  lblFinishTime_->setText(text);
}

// A stored adjust of 0 beside stored raw points is what the automatic
// adjust leaves; any other stored adjust was typed.
void ctlScoreResultEdit::LoadAdjust(const OrvikClient2::clsScoreRunnerData& record) {
  const float adjust = record.CompulsoryAdjust();
  if (adjust == NoPointValue) {
    txtData_[kAdjustBox]->setText(QStringLiteral("0"));
    txtData_[kManualAdjustBox]->setText(QStringLiteral("0"));
    optAdjust1_->setChecked(true);
    return;
  }
  const QString text = OrvikClient2::basScorePoint::PointText(adjust);
  txtData_[kAdjustBox]->setText(text);
  txtData_[kManualAdjustBox]->setText(text);
  // Raw 50 with adjust 0 loads as automatic, raw 50 with adjust -5 as manual. Adjust 0 without raw
  // points also loads as manual: WriteChanges stores that for checked controls with a typed 0,
  // while an automatic adjust there is stored as no value.
  const bool manual = record.CompulsoryRawPoint() == NoPointValue || adjust != 0.0f;
  (manual ? optAdjust2_ : optAdjust1_)->setChecked(true);
}

void ctlScoreResultEdit::ClearFields() {
  // Keeps the guarded reactions from taking the emptied boxes for the user's changes.
  LockedEditArea::FillingScope busy(Area());
  lblRunnerName_->clear();
  lblFinishTime_->clear();
  for (QCheckBox* box : {chkChangeFinishTime_, chkNotCompete_, chkDns_, chkDisq_, chkNotFinish_})
    box->setChecked(false);
  picBody_->hide();
  lblCompulsoryResult_->clear();
  lblStandardResult_->clear();
  // The tick for typed times is not reset here, so the box is set to agree with it.
  txtData_[kCheckTimeBox]->setEnabled(chkTimeInput_->isChecked());
  for (QLineEdit* box : txtData_) box->clear();
  grdCode_->setRowCount(0);
  // With the id and the score data gone, ScoreRecord, Runner and ClassRules give null until the
  // next FindObject.
  objectId_.clear();
  scoreSystem_.DataSet(nullptr);
}

// The finish box is closed while the change box is unticked; the focus
// then goes where the finish box's Enter would take it.
QWidget* ctlScoreResultEdit::FirstInput() const {
  if (txtData_[kFinishBox]->isEnabled()) return txtData_[kFinishBox];
  // isHidden looks at the area itself, so the answer also holds while the panel is not on screen
  // yet.
  if (picBody_->isHidden()) return chkChangeFinishTime_;
  return txtData_[optMethod1_->isChecked() ? kRawBox : kCodeBox];
}

// --- The check list ------------------------------------------------------

void ctlScoreResultEdit::ShowCheckList(int row) {
  LockedEditArea::FillingScope busy(Area());
  if (OrvikClient2::clsScoreClassData* rules = ClassRules())
    rules->RefreshScorePoint(&checkList_, ScoreRecord(), Common::CbasGeneral::kNoTime);
  const int count = static_cast<int>(checkList_.size());
  grdCode_->setRowCount(count + 1);
  for (int i = 0; i < count; ++i) {
    const OrvikClient2::clsScoreCheckData& entry = checkList_.at(i);
    const QString texts[] = {entry.ControlName, ScoreTimeText(entry.CheckTime),
                             OrvikClient2::basScorePoint::PointText(entry.ScorePoint)};
    for (int col = 0; col < 3; ++col) {
      auto* item = new QTableWidgetItem(texts[col]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grdCode_->setItem(i, col, item);
    }
  }
  for (int col = 0; col < 3; ++col) grdCode_->setItem(count, col, new QTableWidgetItem());
  const int selected = row >= 1 && row <= count ? row : count + 1;
  QScrollBar* scroll = grdCode_->verticalScrollBar();
  // Scrolls no further than needed. With 15 entries and row 0 the selected row is 16 and the
  // scroll value 16 - 11 - 1 = 4, which shows rows 5 to 16. A listed row already in view leaves
  // the scroll as it is, and one above the view becomes the top row.
  if (row < 1 || row > count) {
    if (selected > kScoreGridRowsBelowTop) scroll->setValue(selected - kScoreGridRowsBelowTop - 1);
  } else if (selected > TopRow() + kScoreGridRowsBelowTop) {
    scroll->setValue(selected - kScoreGridRowsBelowTop - 1);
  } else if (selected < TopRow()) {
    scroll->setValue(selected - 1);
  }
  grdCode_->selectRow(selected - 1);
  // Selecting from code sends no cellClicked, so the inputs have to be filled here.
  ShowEntryInputs(selected);
}

// The inputs of the entry of a grid row (1 for the first entry); any other
// row stands for a new entry.
void ctlScoreResultEdit::ShowEntryInputs(int row) {
  const int count = static_cast<int>(checkList_.size());
  const bool entry = row >= 1 && row <= count;
  cmdDelete_->setEnabled(entry);
  cmdUp_->setEnabled(entry && row > 1);
  cmdDown_->setEnabled(entry && row < count);
  cmdAdd_->setText(GetResourceText(entry ? "RES_BUTTON_EDIT" : "RES_BUTTON_ADD"));
  Common::ContentWidth::Refit(cmdAdd_);
  // The tick for typed times stays as it was, so several controls with times can be added in a row
  // without ticking it again.
  if (!entry) {
    txtData_[kCodeBox]->clear();
    txtData_[kCheckTimeBox]->clear();
    return;
  }
  const OrvikClient2::clsScoreCheckData& item = checkList_.at(row - 1);
  // On a grid click no filling scope is held here, so a code that differs from the box's text also
  // chooses the checked-controls method through OnBoxChanged.
  txtData_[kCodeBox]->setText(item.ControlName);
  // Set before the time text, as its reaction opens the time box, or clears and closes it.
  chkTimeInput_->setChecked(item.CheckTime != kNoScoreTime);
  txtData_[kCheckTimeBox]->setText(item.CheckTime != kNoScoreTime ? ScoreTimeText(item.CheckTime)
                                                                   : QString());
}

// Gives 0 for the new-entry row as well as for no row: with 3 entries the grid's row index 3
// becomes 4, which lies outside the list.
int ctlScoreResultEdit::SelectedRow() const {
  const int row = grdCode_->currentRow() + 1;
  return row >= 1 && row <= static_cast<int>(checkList_.size()) ? row : 0;
}

// Adds an entry, or changes the selected one. An empty code, or a ticked time that can't be read,
// moves the focus to its box and leaves the list alone. With the tick off the entry is stored
// without a time, whatever the time box holds.
void ctlScoreResultEdit::AddOrEdit() {
  const QString code = txtData_[kCodeBox]->text();
  double time = kNoScoreTime;
  if (chkTimeInput_->isChecked())
    time = Common::CbasGeneral::TextToDate(NormalisedTime(txtData_[kCheckTimeBox]->text()),
                                           kUnreadableScoreCheckTime);
  if (code.isEmpty()) {
    Common::basCommonFunction::SafeSetFocus(txtData_[kCodeBox]);
    return;
  }
  if (time == kUnreadableScoreCheckTime) {
    Common::basCommonFunction::SafeSetFocus(txtData_[kCheckTimeBox]);
    return;
  }
  const int row = SelectedRow();
  if (row > 0) {
    checkList_[row - 1].ControlName = code;
    checkList_[row - 1].CheckTime = time;
    // Goes on to the next entry, so a list can be corrected from top to bottom; after the last
    // one, row + 1 lies outside the list and the new-entry row is selected.
    ShowCheckList(row + 1);
  } else {
    OrvikClient2::clsScoreCheckData entry;
    entry.ControlName = code;
    entry.CheckTime = time;
    checkList_.append(entry);
    ShowCheckList(0);
  }
  RefreshStandardResult();
}

void ctlScoreResultEdit::DeleteEntry() {
  const int row = SelectedRow();
  if (row == 0) return;
  checkList_.removeAt(row - 1);
  // Selects the new-entry row, which disables the delete button, so a second click does not take
  // another entry away.
  ShowCheckList(0);
  RefreshStandardResult();
}

void ctlScoreResultEdit::MoveEntry(int offset) {
  const int row = SelectedRow();
  const int target = row + offset;
  // Covers the new-entry row, where SelectedRow is 0, and a move past either end.
  if (row == 0 || target < 1 || target > static_cast<int>(checkList_.size())) return;
  checkList_.swapItemsAt(row - 1, target - 1);
  // The selection follows the moved entry, so pressing the button again moves the same one
  // further.
  ShowCheckList(target);
}

void ctlScoreResultEdit::ClearEntries() {
  checkList_.clear();
  ShowCheckList(0);
  RefreshStandardResult();
}

// --- Reactions ------------------------------------------------------------

void ctlScoreResultEdit::RefreshPointsArea() {
  // These three statuses go without points, so the area is hidden; its inputs keep their contents
  // and come back with it.
  picBody_->setVisible(!chkDns_->isChecked() && !chkDisq_->isChecked() &&
                       !chkNotFinish_->isChecked());
}

void ctlScoreResultEdit::OnChangeFinishClicked() {
  // The scope below ends before the focus moves. A time box that loses the focus is checked only
  // when no filling is going on. DISQ is left ticked here, as WriteChanges can send it together
  // with a finish time.
  if (Filling()) return;
  {
    LockedEditArea::FillingScope busy(Area());
    chkDns_->setChecked(false);
    chkNotFinish_->setChecked(false);
    RefreshPointsArea();
    txtData_[kFinishBox]->setEnabled(chkChangeFinishTime_->isChecked());
  }
  if (chkChangeFinishTime_->isChecked())
    Common::basCommonFunction::SafeSetFocus(txtData_[kFinishBox]);
  RefreshStandardResult();
}

void ctlScoreResultEdit::OnDisqClicked() {
  if (Filling()) return;
  // The three status boxes are not in an exclusive group, since none of them need be ticked; each
  // handler clears the other two itself. The scope keeps those changes from running the other
  // handlers in turn.
  LockedEditArea::FillingScope busy(Area());
  if (chkDisq_->isChecked()) {
    chkDns_->setChecked(false);
    chkNotFinish_->setChecked(false);
  }
  RefreshPointsArea();
}

void ctlScoreResultEdit::OnDnsClicked() {
  if (Filling()) return;
  LockedEditArea::FillingScope busy(Area());
  if (chkDns_->isChecked()) {
    chkDisq_->setChecked(false);
    chkNotFinish_->setChecked(false);
  }
  RefreshPointsArea();
}

// "-" in the finish box stands for taking the finish time away.
void ctlScoreResultEdit::OnNotFinishClicked() {
  if (Filling()) return;
  LockedEditArea::FillingScope busy(Area());
  if (chkNotFinish_->isChecked()) {
    chkDisq_->setChecked(false);
    chkDns_->setChecked(false);
    const OrvikClient2::clsRunnerData* runner = Runner();
    // A runner without a finish time has nothing to take away, so the finish box is then left
    // empty and closed. Otherwise the mark replaces whatever was typed.
    const bool hasFinish = runner && runner->FinishTime() != kNoScoreTime;
    chkChangeFinishTime_->setChecked(hasFinish);
    txtData_[kFinishBox]->setEnabled(hasFinish);
    txtData_[kFinishBox]->setText(hasFinish ? QStringLiteral("-") : QString());
  } else if (!chkDns_->isChecked() && !chkDisq_->isChecked() &&
             txtData_[kFinishBox]->text() == QLatin1String("-")) {
    // Undoes what ticking the box put in. If the runner had no finish time, no mark was set and
    // this step is passed over.
    txtData_[kFinishBox]->clear();
    chkChangeFinishTime_->setChecked(false);
    txtData_[kFinishBox]->setEnabled(false);
  }
  RefreshPointsArea();
}

void ctlScoreResultEdit::OnBoxChanged(int box) {
  if (Filling()) return;
  switch (box) {
    case kFinishBox: {
      {
        LockedEditArea::FillingScope busy(Area());
        // A typed finish time contradicts both statuses, so they are cleared and the points area
        // may come back. Emptying the box does not untick the change box; ReadyToWrite refuses
        // that state.
        chkNotFinish_->setChecked(false);
        chkDns_->setChecked(false);
        RefreshPointsArea();
        if (!txtData_[kFinishBox]->text().isEmpty()) chkChangeFinishTime_->setChecked(true);
      }
      RefreshStandardResult();
      break;
    }
    case kRawBox:
    case kAdjustBox:
      // Refreshed here because optMethod1_ sends no toggled when it is already on. If the other
      // method was on, this call just clears the line, and the switch that follows computes it.
      RefreshCompulsoryResult();
      optMethod1_->setChecked(true);
      break;
    case kCodeBox:
      optMethod2_->setChecked(true);
      break;
    case kManualAdjustBox:
      RefreshStandardResult();
      break;
    default:
      break;
  }
}

bool ctlScoreResultEdit::ValidateTimeBox(int box) {
  QLineEdit* input = txtData_[box];
  const QString text = input->text();
  // An empty box and the mark for a time taken away both pass unchanged. Anything else has to
  // parse; if it does not, the focus goes back into the box.
  if (text.isEmpty() || text == QLatin1String("-")) return true;
  double time = 0.0;
  int32_t milliSec = 0;
  if (!Common::basCommonFunction::ParseTimeWithFraction(NormalisedTime(text), time, milliSec)) {
    ScoreEditBeep();
    Common::basCommonFunction::SafeSetFocus(input);
    return false;
  }
  // Puts the time into its full form. For the finish box a changed text runs OnBoxChanged, which
  // refreshes the preview.
  input->setText(Common::CbasGeneral::FormatTimeOverDay(time, Common::CbasGeneral::kTimePatternHH));
  input->selectAll();
  return true;
}

bool ctlScoreResultEdit::eventFilter(QObject* watched, QEvent* event) {
  const auto found = std::find(txtData_.begin(), txtData_.end(), watched);
  // Objects other than the input boxes are left to the base panel.
  if (found == txtData_.end()) return ctlLockedEditPanel::eventFilter(watched, event);
  const int box = static_cast<int>(found - txtData_.begin());
  const bool timeBox = box == kFinishBox || box == kCheckTimeBox;
  bool handled = false;
  Common::RunEventHandler(kScoreResultEditRoutine + QStringLiteral(".txtData_Key"), [&] {
    // Leaving a time box checks it, except while code fills the fields. The event is still passed
    // on, since handled stays false.
    if (event->type() == QEvent::FocusOut && timeBox && !Filling()) {
      ValidateTimeBox(box);
      return;
    }
    if (event->type() != QEvent::KeyPress) return;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    // Enter is used up here and does not reach the line edit or the base panel's filter.
    handled = true;
    using Common::basCommonFunction::SafeSetFocus;
    // Enter leads through the inputs: finish time to raw points or control code, raw points to
    // adjust, adjust to OK. In the code box it adds the entry, or goes to the time box first when
    // times are typed; after the time it adds the entry and returns to the code box for the next
    // one.
    switch (box) {
      case kFinishBox:
        if (ValidateTimeBox(box))
          SafeSetFocus(txtData_[optMethod1_->isChecked() ? kRawBox : kCodeBox]);
        break;
      case kRawBox:
        SafeSetFocus(txtData_[kAdjustBox]);
        break;
      case kCodeBox:
        if (chkTimeInput_->isChecked())
          SafeSetFocus(txtData_[kCheckTimeBox]);
        else
          AddOrEdit();
        break;
      case kCheckTimeBox:
        if (ValidateTimeBox(box)) {
          AddOrEdit();
          SafeSetFocus(txtData_[kCodeBox]);
        }
        break;
      default:
        SafeSetFocus(OkButton());
        break;
    }
  });
  return handled || ctlLockedEditPanel::eventFilter(watched, event);
}

// --- Result lines ---------------------------------------------------------

float ctlScoreResultEdit::BoxValue(int box) const {
  // Reads the number the text starts with and ignores the rest: "12abc" gives 12, ".5" gives 0.5,
  // "1,5" gives 1, and an empty box or plain letters give 0. A number ToSingle has no value for
  // becomes infinity rather than 0, so that it isn't taken for real points.
  static const QRegularExpression leadingNumber(
      QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
  const QRegularExpressionMatch match = leadingNumber.match(txtData_[box]->text());
  if (!match.hasMatch()) return 0.0f;
  return OrvikClient2::basScorePoint::ToSingle(match.captured(0).trimmed().toDouble())
      .value_or(std::numeric_limits<float>::infinity());
}

// Points travel to every node in single precision: a value beyond it
// would be replayed as infinity everywhere.
bool ctlScoreResultEdit::BoxReadsAsPoints(int box) const {
  const float value = BoxValue(box);
  return value == NoPointValue || std::isfinite(value);
}

double ctlScoreResultEdit::TypedFinishTime() const {
  // Without the tick or a text there is no typed time, and ManualEditResult then sets none.
  if (!chkChangeFinishTime_->isChecked() || txtData_[kFinishBox]->text().isEmpty())
    return kNoScoreTime;
  return Common::CbasGeneral::TextToTimeWithFraction(NormalisedTime(txtData_[kFinishBox]->text()),
                                                     kNoScoreTime);
}

std::pair<float, double> ctlScoreResultEdit::CheckedSum() {
  OrvikClient2::clsScoreClassData* rules = ClassRules();
  if (rules == nullptr) return {0.0f, kNoScoreTime};
  // Refreshed before adding up, since a changed entry still carries the points of its old control.
  rules->RefreshScorePoint(&checkList_, ScoreRecord(), Common::CbasGeneral::kNoTime);
  float sum = 0.0f;
  for (const OrvikClient2::clsScoreCheckData& entry : checkList_) sum += entry.ScorePoint;
  double secondaryFinish = kNoScoreTime;
  // When the class lets any unit be the finish, the last entry with points and a time gives the
  // finish time. With 10 points at 0.50, 20 at 0.55 and 0 at 0.56, the sum is 30 and the finish
  // 0.55. The list order decides, not the latest time.
  if (rules->IsAnyUnitFinishCode())
    for (auto entry = checkList_.crbegin(); entry != checkList_.crend(); ++entry)
      if (entry->ScorePoint > 0.0f && entry->CheckTime != kNoScoreTime) {
        secondaryFinish = entry->CheckTime;
        break;
      }
  return {sum, secondaryFinish};
}

QString ctlScoreResultEdit::ManualEditResult(float standardRaw, double secondaryFinish, float raw,
                                             float adjust, double finishTime) const {
  const OrvikClient2::clsScoreRunnerData* record = ScoreRecord();
  if (record == nullptr) return QString();
  // A temporary manager works out the result text from the given values, leaving the journal
  // alone. Both preview lines and the result logged by WriteChanges come from here. The cast is
  // needed because this method is const while the manager takes a plain pointer.
  OrvikClient2::clsScoreCardManager check;
  check.InitByExtraOperation(const_cast<OrvikClient2::clsScoreSystem*>(&scoreSystem_), record);
  if (finishTime != kNoScoreTime) check.SetSpecifiedFinishTime(finishTime);
  check.CheckForManualEdit(standardRaw, secondaryFinish, raw, adjust);
  return check.Result();
}

void ctlScoreResultEdit::RefreshStandardResult() {
  if (!optMethod2_->isChecked() || ScoreRecord() == nullptr) {
    lblStandardResult_->clear();
    return;
  }
  const auto [sum, secondaryFinish] = CheckedSum();
  // NoPointValue stands for the automatic adjust; a typed 0 is a manual adjust of 0.
  const float adjust = optAdjust2_->isChecked() ? BoxValue(kManualAdjustBox) : NoPointValue;
  lblStandardResult_->setText(
      ManualEditResult(sum, secondaryFinish, NoPointValue, adjust, TypedFinishTime()));
}

void ctlScoreResultEdit::RefreshCompulsoryResult() {
  if (!optMethod1_->isChecked() || ScoreRecord() == nullptr) {
    lblCompulsoryResult_->clear();
    return;
  }
  lblCompulsoryResult_->setText(ManualEditResult(0.0f, kNoScoreTime, BoxValue(kRawBox),
                                                 BoxValue(kAdjustBox), TypedFinishTime()));
}

// --- OK -------------------------------------------------------------------

void ctlScoreResultEdit::RefuseAtFinishBox() {
  Common::basCommonFunction::SafeSetFocus(txtData_[kFinishBox]);
  ScoreEditBeep();
}

bool ctlScoreResultEdit::ReadyToWrite() {
  const OrvikClient2::clsRunnerData* runner = Runner();
  const OrvikClient2::clsScoreClassData* rules = ClassRules();
  if (runner == nullptr || rules == nullptr) return false;
  // Not finishing needs no finish time. Otherwise a ticked change box needs a text, and a runner
  // without status or finish time needs one typed, unless the class can take the finish from any
  // unit.
  if (!chkNotFinish_->isChecked()) {
    if (chkChangeFinishTime_->isChecked() && txtData_[kFinishBox]->text().isEmpty()) {
      RefuseAtFinishBox();
      return false;
    }
    if (!chkChangeFinishTime_->isChecked() && !chkDisq_->isChecked() && !chkDns_->isChecked() &&
        !rules->IsAnyUnitFinishCode() && runner->FinishTime() == kNoScoreTime) {
      {
        // Opens the finish box for the user. The scope is needed because the tick would otherwise
        // run OnChangeFinishClicked.
        LockedEditArea::FillingScope busy(Area());
        chkChangeFinishTime_->setChecked(true);
        txtData_[kFinishBox]->setEnabled(true);
      }
      RefuseAtFinishBox();
      return false;
    }
  }
  // Checked whichever method is chosen, so a number too large in the unused method's box also
  // holds up the OK.
  const int pointBoxes[] = {kRawBox, kAdjustBox, kManualAdjustBox};
  for (int box : pointBoxes)
    if (!BoxReadsAsPoints(box)) {
      Common::basCommonFunction::SafeSetFocus(txtData_[box]);
      ScoreEditBeep();
      return false;
    }
  return true;
}

clsLockedEdit::Writer ctlScoreResultEdit::OkWriter() {
  // The operation log part is empty because WriteChanges writes its log entries itself, next to
  // the changes they describe. The second part uses this control, which therefore has to live
  // until the writer has run.
  return {[](OrvikClient2::clsOperationData&) {},
          [this](OrvikClient2::clsChangesData& journal) { WriteChanges(journal); }};
}

// Each record only for a value that differs from the stored one, except the
// checked controls, which are sent every time that method is chosen.
void ctlScoreResultEdit::WriteChanges(OrvikClient2::clsChangesData& journal) {
  OrvikClient2::clsScoreRunnerData* record = ScoreRecord();
  OrvikClient2::clsRunnerData* runner = Runner();
  OrvikClient2::clsClientSystem* clientSystem = Frame().ClientSystem();
  if (record == nullptr || runner == nullptr || clientSystem == nullptr) return;
  OrvikClient2::clsOperationData& log = *clientSystem->OperationDataObject();
  const QString id = runner->ObjectId();
  if (chkNotCompete_->isChecked() != runner->NotCompeteFlag()) {
    journal.AddRunnerNotCompeteEdit(id, chkNotCompete_->isChecked());
    log.AddChangeNotCompeteLog(*runner, chkNotCompete_->isChecked());
  }
  QString newResult;
  if (chkNotFinish_->isChecked()) {
    // Not finishing takes back the typed, primary and secondary results, each just where something
    // is stored; -1.0 is again the value for no time.
    if (!runner->ResultToString(-1, false).isEmpty()) {
      if (!runner->CompulsoryResult().isEmpty() || runner->CompulsoryFinishTime() != kNoScoreTime ||
          runner->CompulsoryRecordTime() != kNoScoreTime || runner->PenaltyTime() != 0.0)
        journal.AddCompulsoryResultEdit(id, QString(), -1.0, 0, -1.0, 0, 0.0, 0);
      if (!runner->PrimaryResult().isEmpty() || runner->PrimaryFinishTime() != kNoScoreTime ||
          runner->PrimaryRecordTime() != kNoScoreTime)
        journal.AddGotPrimaryTime(id, QString(), -1.0, 0, -1.0, 0);
      if (!runner->SecondaryResult().isEmpty() || runner->SecondaryFinishTime() != kNoScoreTime ||
          runner->SecondaryRecordTime() != kNoScoreTime)
        journal.AddGotSecondaryTime(id, QString(), -1.0, 0, -1.0, 0);
    }
    // The points go as well: typed points and adjust become no value, and the checked controls are
    // replaced by an empty list. newResult stays empty, so the log shows the result as removed.
    if (record->CompulsoryRawPoint() != NoPointValue || record->CompulsoryAdjust() != NoPointValue)
      scoreSystem_.AddChangesCompulsoryResult(id, NoPointValue, NoPointValue);
    if (record->StandardRawPoint() != NoPointValue) {
      const OrvikClient2::ScoreCheckList none;
      scoreSystem_.AddChangesStandardResult(id, NoPointValue, &none);
    }
  } else {
    const double finish = chkChangeFinishTime_->isChecked()
                              ? Common::CbasGeneral::TextToTimeWithFraction(
                                    NormalisedTime(txtData_[kFinishBox]->text()), kNoScoreTime)
                              : kNoScoreTime;
    // DISQ goes before DNS, and OK needs a finish time. With nothing ticked the status is empty
    // and the finish -1.0, which differs from a stored typed result and so withdraws it.
    QString status;
    if (chkDisq_->isChecked())
      status = QStringLiteral("DISQ");
    else if (chkDns_->isChecked())
      status = QStringLiteral("DNS");
    else if (finish != kNoScoreTime)
      status = QStringLiteral("OK");
    if (status != runner->CompulsoryResult() || finish != runner->CompulsoryFinishTime())
      journal.AddCompulsoryResultEdit(id, status, -1.0, 0, finish, 0, 0.0, 0);
    const bool checked = optMethod2_->isChecked();
    // With checked controls raw stays without a value, which withdraws raw points typed earlier,
    // and adjust gets one just when it is manual. With typed points an empty raw box leaves both
    // without a value, so the adjust box beside it does not count.
    float raw = NoPointValue;
    float adjust = NoPointValue;
    float sum = 0.0f;
    double secondaryFinish = kNoScoreTime;
    if (checked) {
      std::tie(sum, secondaryFinish) = CheckedSum();
      if (optAdjust2_->isChecked()) adjust = BoxValue(kManualAdjustBox);
    } else if (!txtData_[kRawBox]->text().isEmpty()) {
      raw = BoxValue(kRawBox);
      adjust = BoxValue(kAdjustBox);
    }
    if (raw != record->CompulsoryRawPoint() || adjust != record->CompulsoryAdjust())
      scoreSystem_.AddChangesCompulsoryResult(id, raw, adjust);
    // The sum and the list go together, both from the refresh CheckedSum has just made. A finish
    // time found in the list is sent as the secondary time.
    if (checked) {
      scoreSystem_.AddChangesStandardResult(id, sum, &checkList_);
      if (secondaryFinish != kNoScoreTime)
        journal.AddGotSecondaryTime(id, QStringLiteral("OK"), -1.0, 0, secondaryFinish, 0);
    }
    if (status == QLatin1String("DISQ")) {
      OrvikClient2::clsScoreData* scoreData = scoreSystem_.ScoreDataObject();
      newResult = scoreData && scoreData->FormatDisqFlag() ? scoreData->FormatDisqExpression()
                                                           : QStringLiteral("DISQ");
    } else if (status == QLatin1String("DNS")) {
      newResult = QStringLiteral("DNS");
    } else {
      // Worked out from the values just sent instead of read from the record, so the log does not
      // depend on the changes having been applied already.
      newResult = ManualEditResult(sum, secondaryFinish, raw, adjust, finish);
    }
  }
  // Logged when the result text changes; a new check list that leads to the same text adds no
  // entry here.
  if (newResult != record->Result()) scoreSystem_.AddOperationsLogResultEdit(*record, newResult);
}

ORVIK_REGISTER_CONTROL(ctlScoreResultEdit)

}  // namespace OrvikClientCtrl2
