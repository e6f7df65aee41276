/*
 * Edits the control settings of the courses in working copies and writes the changed ones out
 * together. DataSet makes one copy per course and has to run before anything can be saved; copies_
 * and changed_ share one index. A grid row opens its copy in the panel, PanelOk checks the boxes
 * and writes them to the copy, and ReplaceCodes alters the copies directly; both then refill the
 * grid. SaveAndClose stocks records for the changed copies, flushes them and closes. While
 * filling_ is set, signals and events from the window's own updates are not taken for user input.
 */
#include "controls/setup/frmCourseSetting.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsManagerCourse.h"
#include "client/entities/clsCourseData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/setup/CourseCodeBox.h"
#include "controls/setup/CourseCodeReplace.h"
#include "controls/setup/CourseRecheckOffer.h"
#include "controls/shell/CheckedEntry.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/basClientControl.h"
#include "platform/Prompt.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::clsManagerCourse;

const QString kCourseSettingRoutine = QStringLiteral("frmCourseSetting");
// Twips.
constexpr int kCourseSettingWidth = 14400;
constexpr int kCourseSettingHeight = 7560;
// The panel's 48 boxes stand in three columns of 16, filled downwards: index 17 is column 1, row
// 1.
constexpr int kPanelRows = 16;
// Twips from one column to the next. The third column's boxes start at 10200 + 2 * 1590 = 13380
// and end at 14205, inside the window's 14400.
constexpr int kPanelColumnPitch = 1590;

// Sets the flag for a scope and puts back the value it found, not false. OpenRow holds one while
// FillPanel makes another; when the inner one ends the flag stays true, so the rest of the outer
// update is still covered. The destructor also restores it when an exception leaves the scope.
class CourseSettingFilling {
 public:
  explicit CourseSettingFilling(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~CourseSettingFilling() { flag_ = was_; }
  CourseSettingFilling(const CourseSettingFilling&) = delete;
  CourseSettingFilling& operator=(const CourseSettingFilling&) = delete;

 private:
  bool& flag_;
  bool was_;
};

void CourseSettingBeep() {
  Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
}

QLabel* NewCourseSettingLabel(const QString& text, QWidget* parent, const QString& name) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  // A label guesses the format by default, so a text that looks like markup would be rendered as
  // such.
  label->setTextFormat(Qt::PlainText);
  return label;
}

QPushButton* NewCourseSettingButton(const char* key, QWidget* parent, const char* name) {
  auto* button = new QPushButton(GetResourceText(key), parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

QRadioButton* NewCourseSettingOption(const char* key, QWidget* parent, const char* name, QButtonGroup* group) {
  auto* option = new QRadioButton(GetResourceText(key), parent);
  option->setObjectName(QLatin1String(name));
  // Radio buttons with the same parent exclude one another unless they are grouped. The start and
  // finish pairs both sit on the window, so without separate groups choosing a finish option would
  // clear the start option.
  group->addButton(option);
  return option;
}

// The records of a copy's whole control setting; the flags and names go
// only when one is set, since the control record clears them.
void StockCourseControlSetting(const clsManagerCourse& copy, const OrvikClient2::clsCourseData& course,
                         OrvikClient2::clsOperationData& log,
                         OrvikClient2::clsChangesData& journal) {
  // Codes and legs are both cut to this one count, so the lists in the records keep matching
  // lengths even for a copy with more than kMaxControls controls.
  const int count = qMin(copy.ControlCount(), clsManagerCourse::kMaxControls);
  QStringList codes;
  for (int control = 1; control <= count; ++control) codes << copy.UnitCodeToString(control);
  QList<bool> noTiming;
  QStringList legNames;
  // There is one leg more than controls, the last running to the finish: three controls give legs
  // 1 to 4. PanelOk builds its lists in the same order.
  for (int leg = 1; leg <= count + 1; ++leg) {
    noTiming << copy.NoTimingLeg(leg);
    legNames << copy.LegName(leg);
  }
  // Both calls only stock records; SaveAndClose flushes them after the last course or drops them
  // all on an exception.
  log.AddChangeCourseControlLog(course);
  journal.AddCourseControlEdit(course.ObjectId(), copy.IsLiftUpStart(), codes,
                               copy.IsPunchingFinish(),
                               copy.IsPunchingFinish() ? copy.FinishUnitCodeToString() : QString());
  if (noTiming.contains(true)) journal.AddCourseNoTimingLegEdit(course.ObjectId(), noTiming);
  if (std::any_of(legNames.begin(), legNames.end(),
                  [](const QString& name) { return !name.isEmpty(); }))
    journal.AddCourseLegNameEdit(course.ObjectId(), legNames);
}

}  // namespace

// Builds the controls once, as children that the window deletes with itself. No course data is
// needed yet: the window starts with an empty grid and a closed panel, and DataSet fills it later.
frmCourseSetting::frmCourseSetting(QWidget* parent) : QWidget(parent, Qt::Window) {
  // Closing also deletes the window, and with it the copies, so edits not saved by then are gone.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(kCourseSettingRoutine);
  setWindowTitle(GetResourceText("RES_WINDOW_COURSE_WHOLE_CHANGE"));
  setFixedSize(Common::frmTwips::ToPixels(kCourseSettingWidth),
               Common::frmTwips::ToPixels(kCourseSettingHeight));

  grdCourse_ = Placed(new QTableWidget(this), 120, 120, 9000, 5400);
  grdCourse_->setObjectName(QStringLiteral("grdCourse"));
  grdCourse_->setColumnCount(3);
  grdCourse_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdCourse_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdCourse_->setSelectionMode(QAbstractItemView::SingleSelection);
  grdCourse_->verticalHeader()->hide();
  grdCourse_->setHorizontalHeaderLabels({GetResourceText("RES_CLIENT_CONTROL_COURSE_NAME"),
                                         GetResourceText("RES_CLIENT_CONTROL_COUNT"),
                                         GetResourceText("RES_CLIENT_CONTROL_COURSE_SETTING")});
  grdCourse_->horizontalHeader()->setStretchLastSection(true);
  // A click on the row that is already current changes no cell, so currentCellChanged stays
  // silent. FillGrid leaves a row current, and this signal is what lets that row be opened by a
  // click.
  connect(grdCourse_, &QTableWidget::cellClicked, this, [this](int row, int) {
    Common::RunEventHandler(kCourseSettingRoutine, [&] {
      if (!filling_) OpenRow(row);
    });
  });
  // Covers a change of row by the keyboard. The row is -1 when the table loses its current cell,
  // which is not a request to open anything.
  connect(grdCourse_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    Common::RunEventHandler(kCourseSettingRoutine, [&] {
      if (!filling_ && row >= 0) OpenRow(row);
    });
  });
  auto* message = NewCourseSettingLabel(GetResourceText("RES_COURSE_CONTROL_MESSAGE"), this,
                           QStringLiteral("lblMessage"));
  message->setWordWrap(true);
  Placed(message, 120, 5580, 9000, 540);
  PlaceFitted(NewCourseSettingLabel(GetResourceText("RES_CAPTION_CHANGE_CONTROL_ALL"), this,
                       QStringLiteral("lblChangeCaption")),
              120, 6150, 4800, 255);
  txtData0_ = Placed(new QLineEdit(this), 120, 6450, 1200, 315);
  txtData0_->setObjectName(QStringLiteral("txtData0"));
  txtData1_ = Placed(new QLineEdit(this), 1440, 6450, 1200, 315);
  txtData1_->setObjectName(QStringLiteral("txtData1"));
  cmdChange_ = NewCourseSettingButton("RES_RESTART_CHANGE", this, "cmdChange");
  PlaceFitted(cmdChange_, 2760, 6420, 1335, 375);
  auto* multiUnit = NewCourseSettingLabel(GetResourceText("RES_MULTI_UNIT_MESSAGE"), this,
                             QStringLiteral("lblMultiUnit"));
  multiUnit->setWordWrap(true);
  Placed(multiUnit, 120, 6900, 9000, 540);
  for (QLineEdit* box : {txtData0_, txtData1_}) {
    SelectTextOnFocus(box);
    box->installEventFilter(this);
  }
  connect(cmdChange_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kCourseSettingRoutine, [this] { ReplaceCodes(); });
  });

  lblStartCaption_ = NewCourseSettingLabel(GetResourceText("RES_LIFT_UP_START"), this,
                              QStringLiteral("lblStartCaption"));
  PlaceFitted(lblStartCaption_, 9720, 165, 1560, 255);
  auto* startGroup = new QButtonGroup(this);
  optStartYes_ = Placed(NewCourseSettingOption("RES_YES", this, "optStart0", startGroup), 11400, 120, 840, 315);
  optStartNo_ = Placed(NewCourseSettingOption("RES_NO", this, "optStart1", startGroup), 12300, 120, 840, 315);
  lblFinishCaption_ = NewCourseSettingLabel(GetResourceText("RES_PANCHING_FINISH"), this,
                               QStringLiteral("lblFinishCaption"));
  PlaceFitted(lblFinishCaption_, 9720, 525, 1560, 255);
  auto* finishGroup = new QButtonGroup(this);
  optFinishYes_ =
      Placed(NewCourseSettingOption("RES_YES", this, "optFinish0", finishGroup), 11400, 480, 840, 315);
  optFinishNo_ = Placed(NewCourseSettingOption("RES_NO", this, "optFinish1", finishGroup), 12300, 480, 840, 315);
  txtFinish_ = Placed(new QLineEdit(this), 13200, 480, 1000, 315);
  txtFinish_->setObjectName(QStringLiteral("txtFinish"));
  SelectTextOnFocus(txtFinish_);
  txtFinish_->installEventFilter(this);
  // Typing a finish code chooses the punching finish by itself. An emptied box or a lone star
  // leaves the option as it is. textEdited is not emitted for setText, so FillPanel does not
  // trigger this.
  connect(txtFinish_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!filling_ && !text.isEmpty() && text != QStringLiteral("*"))
      optFinishYes_->setChecked(true);
  });
  lblNotice_ = NewCourseSettingLabel(GetResourceText("RES_COURSE_TOO_MANY_CONTROLS"), this,
                        QStringLiteral("lblNotice"));
  lblNotice_->setWordWrap(true);
  Placed(lblNotice_, 9720, 840, 4560, 270);
  // Box index n - 1 belongs to control n. Index 17 puts its number at 9720 + 1590 = 11310 and its
  // box at 11790 across, 1440 down; the lowest row ends at 5925, above the panel's buttons at
  // 6060.
  for (int index = 0; index < kPanelBoxes; ++index) {
    const int column = index / kPanelRows;
    const int row = index % kPanelRows;
    QLabel* number = NewCourseSettingLabel(QString::number(index + 1), this,
                              QStringLiteral("lblControlCaption%1").arg(index));
    Placed(number, 9720 + kPanelColumnPitch * column, 1200 + 300 * row, 450, 255);
    lblControlCaption_.append(number);
    auto* box = Placed(new QLineEdit(this), 10200 + kPanelColumnPitch * column, 1140 + 300 * row,
                       825, 285);
    box->setObjectName(QStringLiteral("txtControl%1").arg(index));
    SelectTextOnFocus(box);
    box->installEventFilter(this);
    txtControl_.append(box);
  }
  cmdCourseOK_ = NewCourseSettingButton("RES_CLIENT_CONTROL_OK", this, "cmdCourseOK");
  PlaceFitted(cmdCourseOK_, 11400, 6060, 1335, 375);
  cmdCourseCancel_ = NewCourseSettingButton("RES_CLIENT_CONTROL_CANCEL", this, "cmdCourseCancel");
  PlaceFitted(cmdCourseCancel_, 12840, 6060, 1335, 375);
  connect(cmdCourseOK_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kCourseSettingRoutine, [this] { PanelOk(); }); });
  connect(cmdCourseCancel_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kCourseSettingRoutine, [this] { ClosePanel(); }); });

  cmdOK_ = NewCourseSettingButton("RES_CLIENT_CONTROL_OK", this, "cmdOK");
  PlaceFitted(cmdOK_, 11400, 6960, 1335, 375);
  cmdCancel_ = NewCourseSettingButton("RES_CLIENT_CONTROL_CANCEL", this, "cmdCancel");
  PlaceFitted(cmdCancel_, 12840, 6960, 1335, 375);
  connect(cmdOK_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kCourseSettingRoutine, [this] { SaveAndClose(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);

  // Covers the panel's place while the node is offline.
  picOffline_ = NewCourseSettingLabel(GetResourceText("RES_WINDOW_OFFLINE"), this, QStringLiteral("picOffline"));
  picOffline_->setWordWrap(true);
  picOffline_->setAlignment(Qt::AlignCenter);
  picOffline_->setFrameShape(QFrame::Box);
  picOffline_->setAutoFillBackground(true);
  Placed(picOffline_, 9600, 60, 4680, 6780);
  picOffline_->hide();
  Common::basCommonFunction::ApplyFontToControls(this);
  // With no copies yet this gives one blank row, and ClosePanel then hides the panel and sets the
  // buttons to match.
  FillGrid();
  ClosePanel();
}

// Defined here because the header only declares clsManagerCourse, and destroying the unique_ptr
// copies needs the complete type.
frmCourseSetting::~frmCourseSetting() = default;

// Starts over from the given system: the earlier copies go with their unsaved edits, and the old
// system's signals are cut so that it can no longer close this window. With null it stops after
// clearing, and SaveAndClose then does nothing.
void frmCourseSetting::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = clientSystem;
  copies_.clear();
  changed_.clear();
  if (!clientSystem_) return;
  // Connected before the status is tested, so it holds in the offline case too. A disconnection
  // closes the window without saving.
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, &QWidget::close);
  // Offline no copies are made: the label covers the panel's place, OK is disabled and the grid
  // shows its blank row. SetPanelVisible looks at the label again, so a later ClosePanel does not
  // enable OK.
  if (clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect) {
    picOffline_->show();
    picOffline_->raise();
    cmdOK_->setEnabled(false);
    FillGrid();
    return;
  }
  const auto courses = clientSystem_->DataSystemObject()->MainDataObject()->CourseDataTable();
  copies_.reserve(static_cast<size_t>(courses->Count()));
  // Each copy gets its flag in the same pass; the rest of the class indexes both lists with one
  // number and relies on equal lengths.
  for (const auto& course : *courses) {
    auto copy = std::make_unique<clsManagerCourse>();
    copy->setCourseData(*course);
    copies_.push_back(std::move(copy));
    changed_.append(false);
  }
  FillGrid();
  ClosePanel();
  basClientControl::WarnEditBeforeEventDay(*clientSystem_);
}

// Rebuilds the grid from the copies, row n showing copy n. OpenRow depends on this, as it uses the
// row directly as the copy's index, so the rows must not be sorted on their own. The filling guard
// keeps the setCurrentCell at the end from opening the panel.
void frmCourseSetting::FillGrid() {
  CourseSettingFilling filling(filling_);
  // Read before the rows are rebuilt, which may move the current cell. With no current row yet, -1
  // becomes 0.
  const int selected = qMax(0, grdCourse_->currentRow());
  grdCourse_->setUpdatesEnabled(false);
  grdCourse_->clearContents();
  // Without copies one row stays, so there is a cell to make current below. It has no copy behind
  // it, and OpenRow answers it by closing the panel.
  grdCourse_->setRowCount(qMax(1, CopyCount()));
  for (int index = 0; index < CopyCount(); ++index) {
    const clsManagerCourse& copy = *copies_.at(static_cast<size_t>(index));
    const QString texts[] = {copy.CourseName(), QString::number(copy.ControlCount()),
                             copy.ControlSettingToString(true)};
    for (int column = 0; column < 3; ++column) {
      auto* item = new QTableWidgetItem(texts[column]);
      item->setTextAlignment(Qt::AlignVCenter |
                             (column == 1 ? Qt::AlignRight : Qt::AlignLeft));
      // Bold marks the courses that OK will write.
      if (changed_.at(index)) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
      }
      grdCourse_->setItem(index, column, item);
    }
  }
  // The name and count columns widen to their texts; the setting line takes the rest.
  for (int column = 0; column < 2; ++column) {
    grdCourse_->resizeColumnToContents(column);
    grdCourse_->setColumnWidth(column,
                               grdCourse_->columnWidth(column) + Common::frmTwips::ToPixels(120));
  }
  // A remembered row past the end falls back to the last one: row 7 with three rows left becomes
  // row 2.
  grdCourse_->setCurrentCell(qMin(selected, grdCourse_->rowCount() - 1), 0);
  grdCourse_->setUpdatesEnabled(true);
}

// Switches between the two states of the window: with the panel open, the grid, the replace button
// and the window's OK and Cancel are disabled, so the panel has to be finished or cancelled before
// saving or closing by button.
void frmCourseSetting::SetPanelVisible(bool visible) {
  for (QWidget* field : std::initializer_list<QWidget*>{
           txtFinish_, optStartYes_, optStartNo_, optFinishYes_, optFinishNo_, lblStartCaption_,
           lblFinishCaption_, cmdCourseOK_, cmdCourseCancel_})
    field->setVisible(visible);
  for (int index = 0; index < kPanelBoxes; ++index) {
    txtControl_.at(index)->setVisible(visible);
    lblControlCaption_.at(index)->setVisible(visible);
  }
  // Only hidden here. When the panel opens, FillPanel decides whether the notice shows, since that
  // depends on the copy.
  if (!visible) lblNotice_->hide();
  grdCourse_->setEnabled(!visible);
  // isHidden tells whether the label itself was hidden, even before the window is on screen;
  // isVisible would be false then for any child and could not tell the states apart.
  cmdOK_->setEnabled(!visible && picOffline_->isHidden());
  cmdCancel_->setEnabled(!visible);
  cmdChange_->setEnabled(!visible);
}

void frmCourseSetting::OpenRow(int row) {
  if (row < 0 || row >= CopyCount()) {
    ClosePanel();
    return;
  }
  CourseSettingFilling filling(filling_);
  // The panel is shown only when it was closed; from one open copy to another just the contents
  // change.
  if (currentCopy_ < 0) SetPanelVisible(true);
  currentCopy_ = row;
  // Emits currentCellChanged when the row differs, which would call OpenRow again; the guard above
  // stops that.
  grdCourse_->setCurrentCell(row, 0);
  FillPanel();
}

// Loads the open copy into the boxes. currentCopy_ must be a valid index: -1 would turn into a
// huge size_t and make at() throw.
void frmCourseSetting::FillPanel() {
  CourseSettingFilling filling(filling_);
  const clsManagerCourse& copy = *copies_.at(static_cast<size_t>(currentCopy_));
  // A copy of 60 controls shows its first 48, with boxes, options and the panel's OK disabled and
  // the finish box blank, so only the panel's Cancel is left. Taking such a panel would cut the
  // course to 48 controls.
  panelReadOnly_ = copy.ControlCount() > kPanelBoxes;
  (copy.IsLiftUpStart() ? optStartYes_ : optStartNo_)->setChecked(true);
  (copy.IsPunchingFinish() ? optFinishYes_ : optFinishNo_)->setChecked(true);
  txtFinish_->setText(panelReadOnly_ ? QString() : CourseCodeBox::FinishText(copy));
  for (int index = 0; index < kPanelBoxes; ++index) {
    const int control = index + 1;
    txtControl_.at(index)->setText(
        control <= copy.ControlCount() ? CourseCodeBox::ControlText(copy, control) : QString());
    txtControl_.at(index)->setEnabled(!panelReadOnly_);
  }
  for (QWidget* field : std::initializer_list<QWidget*>{txtFinish_, optStartYes_, optStartNo_,
                                                        optFinishYes_, optFinishNo_, cmdCourseOK_})
    field->setEnabled(!panelReadOnly_);
  lblNotice_->setVisible(panelReadOnly_);
}

// Text in the boxes is dropped without a question, as only PanelOk writes it to the copy. The
// index of -1 also tells OpenRow to show the panel again and the event filter not to check boxes
// that lose the focus.
void frmCourseSetting::ClosePanel() {
  CourseSettingFilling filling(filling_);
  currentCopy_ = -1;
  panelReadOnly_ = false;
  SetPanelVisible(false);
}

// Checks one box, with the finish box under its own rule, and returns whether the entry was
// accepted. The guard makes the event filter ignore focus changes during the check, so one check
// cannot start another.
bool frmCourseSetting::CheckBox(QLineEdit* box) {
  CourseSettingFilling filling(filling_);
  return CheckedEntry::Take(box, CourseCodeBox::Checked(box->text(), box == txtFinish_));
}

// The copy takes the panel only whole: the boxes checked, the controls
// without a gap, a punching finish with its codes.
void frmCourseSetting::PanelOk() {
  // The read-only test protects long courses, whose boxes hold only part of the controls.
  if (currentCopy_ < 0 || panelReadOnly_) return;
  for (QLineEdit* box : txtControl_)
    if (!CheckBox(box)) return;
  if (!CheckBox(txtFinish_)) return;
  // Searches from the end for the last filled box, which gives the number of controls: with boxes
  // 1, 2 and 5 filled the count is 5. With none filled it stays 0, and a course without controls
  // is accepted.
  int count = 0;
  for (int index = kPanelBoxes - 1; index >= 0 && count == 0; --index)
    if (!CourseCodeBox::HoldsNoControl(txtControl_.at(index)->text())) count = index + 1;
  // Each box below the count must be filled. The search runs downwards and stops at the highest
  // gap: with 1, 2 and 5 filled it beeps and puts the focus in box 4.
  for (int index = count - 1; index >= 0; --index) {
    if (!CourseCodeBox::HoldsNoControl(txtControl_.at(index)->text())) continue;
    CourseSettingBeep();
    Common::basCommonFunction::SafeSetFocus(txtControl_.at(index));
    return;
  }
  const bool liftUpStart = optStartYes_->isChecked();
  const bool punchingFinish = optFinishYes_->isChecked();
  const CourseCodeBox::Parts finish = CourseCodeBox::Split(txtFinish_->text());
  // A punching finish without a code is refused; without a punching finish the box may be empty.
  if (punchingFinish && finish.codeText.isEmpty()) {
    CourseSettingBeep();
    Common::basCommonFunction::SafeSetFocus(txtFinish_);
    return;
  }
  // The copy is touched only from here on, so each refusal above leaves it as it was.
  clsManagerCourse& copy = *copies_.at(static_cast<size_t>(currentCopy_));
  QList<bool> noTiming;
  QStringList legNames;
  for (int control = 1; control <= count; ++control) {
    const CourseCodeBox::Parts parts = CourseCodeBox::Split(txtControl_.at(control - 1)->text());
    copy.setUnitCodeToString(control, parts.codeText);
    noTiming << parts.noTiming;
    legNames << parts.legName;
  }
  // The finish box describes the last leg, so both lists end with count + 1 entries, also when the
  // finish is not punched.
  noTiming << finish.noTiming;
  legNames << finish.legName;
  copy.setIsLiftUpStart(liftUpStart);
  // The No option reaches the copy only as an empty finish code; there is no separate call for it.
  copy.setFinishUnitCodeToString(punchingFinish ? finish.codeText : QString());
  copy.setControlCount(count);
  copy.SetNoTimingLeg(noTiming);
  copy.SetLegName(legNames);
  // Set even when the boxes hold what the copy had before, so pressing the panel's OK is enough
  // for the course to be written.
  changed_[currentCopy_] = true;
  ClosePanel();
  FillGrid();
}

// Runs from the button and from Enter in the new-code box, the panel open
// or not; a copy open in the panel is shown again as the replacement left
// it.
void frmCourseSetting::ReplaceCodes() {
  // Either box empty means there is nothing to replace, and the call ends without a beep.
  if (txtData0_->text().isEmpty() || txtData1_->text().isEmpty()) return;
  // No value means the pair of codes was refused; the focus goes to the new code with its text
  // selected, ready to be typed over.
  const std::optional<CourseCodeReplace> replace =
      CourseCodeReplace::Make(txtData0_->text(), txtData1_->text());
  if (!replace) {
    CourseSettingBeep();
    Common::basCommonFunction::SafeSetFocus(txtData1_);
    txtData1_->selectAll();
    return;
  }
  Platform::Prompt::Message message;
  message.text = GetResourceText("RES_CHANGE_UNIT_CODE_CONFIRM");
  message.title = windowTitle();
  message.buttons = Platform::Prompt::Buttons::OkCancel;
  message.icon = Platform::Prompt::Icon::Question;
  message.defaultButton = 2;
  if (Platform::Prompt::Current().ShowMessage(message) != Platform::Prompt::Answer::Ok) {
    Common::basCommonFunction::SafeSetFocus(txtData1_);
    txtData1_->selectAll();
    return;
  }
  // Flags are only ever set here: a copy the replacement did not alter keeps the flag it had from
  // an earlier edit.
  for (int index = 0; index < CopyCount(); ++index)
    if (replace->ApplyTo(*copies_.at(static_cast<size_t>(index)))) changed_[index] = true;
  txtData0_->clear();
  txtData1_->clear();
  // The boxes must follow the copy, or the panel's OK would write the old codes back over the
  // replacement.
  if (currentCopy_ >= 0) FillPanel();
  FillGrid();
}

void frmCourseSetting::SaveAndClose() {
  // The button's state stands for two conditions at once: the panel is closed and the window is
  // not offline.
  if (!clientSystem_ || !cmdOK_->isEnabled()) return;
  OrvikClient2::clsMainData& mainData = *clientSystem_->DataSystemObject()->MainDataObject();
  OrvikClient2::clsOperationData& log = *clientSystem_->OperationDataObject();
  OrvikClient2::clsChangesData& journal = *clientSystem_->DataSystemObject()->ChangesDataObject();
  QSet<QString> saved;
  // A value the builders refuse leaves nothing stocked for a later flush.
  try {
    for (int index = 0; index < CopyCount(); ++index) {
      if (!changed_.at(index)) continue;
      const clsManagerCourse& copy = *copies_.at(static_cast<size_t>(index));
      // The course is looked up again at saving time by its name, since the copies were taken when
      // the window was filled. A name no longer found is passed over and the others are still
      // saved.
      const OrvikClient2::clsCourseData* course =
          mainData.CourseData(QStringLiteral("COURSE_") + copy.CourseName());
      if (course == nullptr) continue;
      StockCourseControlSetting(copy, *course, log, journal);
      saved.insert(course->ObjectId());
    }
  } catch (...) {
    log.KillStock();
    journal.KillStock();
    // Passed on to the caller before close() is reached, so the window stays open with its copies
    // and flags intact.
    throw;
  }
  // Records are flushed only after the whole loop went through, so either all found courses go out
  // or none does. The offer for checking again comes after the flush and names just the courses
  // written.
  if (!saved.isEmpty()) {
    journal.FlashStock();
    log.FlashStock();
    CourseRecheckOffer::Open(clientSystem_, saved);
  }
  close();
}

// Enter: a code box checks and moves on (the last one to the panel's OK);
// the old code moves to the new code, which runs the replacement.
bool frmCourseSetting::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  // During the window's own updates the events pass through untouched, which keeps hiding or
  // refilling the panel from starting checks.
  if (box == nullptr || filling_) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return QWidget::eventFilter(watched, event);
    Common::RunEventHandler(kCourseSettingRoutine, [&] {
      if (box == txtData0_) {
        Common::basCommonFunction::SafeSetFocus(txtData1_);
      } else if (box == txtData1_) {
        ReplaceCodes();
      } else if (CheckBox(box)) {
        // The finish box is not in the list and gives -1, so it moves to the panel's OK like the
        // last code box, where 47 + 1 is no longer below 48. A box that fails its check moves
        // nowhere.
        const qsizetype index = txtControl_.indexOf(box);
        QWidget* next = index >= 0 && index + 1 < kPanelBoxes
                            ? static_cast<QWidget*>(txtControl_.at(index + 1))
                            : cmdCourseOK_;
        Common::basCommonFunction::SafeSetFocus(next);
      }
    });
    // Enter is used up here whatever the outcome, so neither the box nor the window acts on it as
    // well.
    return true;
  }
  // The two replacement boxes have no course entry to check, and with the panel closed there is no
  // copy the text could belong to. Unlike Enter, the event goes on to the box afterwards, which
  // needs it to end its own focus state.
  if (event->type() == QEvent::FocusOut && box != txtData0_ && box != txtData1_ &&
      currentCopy_ >= 0 && CheckedEntry::ChecksOnLeaving(event, cmdCourseOK_, cmdCourseCancel_))
    Common::RunEventHandler(kCourseSettingRoutine, [&] { CheckBox(box); });
  return QWidget::eventFilter(watched, event);
}

ORVIK_REGISTER_CONTROL(frmCourseSetting)

}  // namespace OrvikClientCtrl2
