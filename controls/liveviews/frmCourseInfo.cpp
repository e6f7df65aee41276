/*
 * Shows one course in a window that keeps itself current. The constructor builds the labels and
 * buttons, DataSet binds the window to a client system and a course id, and the first DataSet also
 * runs Load for fonts, sizes and the window's place. After that signals drive it: refreshed main
 * data leads to RefreshCourseInfo, which looks the course up again by its id, fills and lays out
 * the labels and returns to the first page, while link and lock events lead to
 * RefreshChangeButtons. Release cuts these connections before a new binding, on closing and on
 * destruction.
 */
#include "controls/liveviews/frmCourseInfo.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsCourseData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/FlowDown.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WindowMember.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::clsCourseData;

// Serves as the object name, as the name the event handlers run under and as the class name by
// which OpenWindowList places the window.
const QString kCourseInfoRoutine = QStringLiteral("frmCourseInfo");
const QString kCourseEditWindow = QStringLiteral("frmCourseEdit");

// The captions of the course's fields, in the order of their value labels.
constexpr const char* kCourseFieldKeys[] = {"RES_COURSE_METHOD",     "RES_COURSE_LENGTH",
                                            "RES_COURSE_CLIMB",      "RES_CONTROL_OUTPUT_FILE_NAME",
                                            "RES_COURSE_SHORT_NAME", "RES_LIFT_UP_START",
                                            "RES_PANCHING_FINISH"};
// Sizes the caption and value labels, the placing loops and the values array in RefreshCourseInfo.
// A new key therefore needs a value at the same position there, or its label stays empty.
constexpr int kCourseFieldCount = static_cast<int>(std::size(kCourseFieldKeys));

// Twips.
constexpr int kCourseInfoMargin = 240;
constexpr int kCourseFieldTop = 480;
constexpr int kCourseFieldValueLeft = 1800;
constexpr int kCourseFieldValueWidth = 2760;
constexpr int kCourseInfoRowHeight = 240;
// The table starts right where the seven field rows end: 480 + 7 * 240 = 2160. Another field row
// needs a lower table.
constexpr int kCourseTableTop = 2160;
constexpr int kCourseTableColumnPitch = 2100;
constexpr int kCourseTableValueOffset = 420;
constexpr int kCourseTableNumberWidth = 360;
constexpr int kCourseTableValueWidth = 1380;
constexpr int kCourseInfoButtonWidth = 1335;
constexpr int kCourseInfoButtonHeight = 375;
constexpr int kCoursePageArrowSize = 315;
// 16 rows by 3 columns must stay equal to kControlsPerPage (48), because a label's column comes
// from its slot divided by the rows.
constexpr int kCourseTableRowsPerColumn = 16;
constexpr int kCourseTableColumns = 3;

// Marks an untimed leg with a leading asterisk and appends a leg name after a hash sign. An
// untimed control whose code reads 31, with the leg name A, gives "*31#A".
QString CourseControlText(const clsCourseData& course, int control) {
  QString text = course.NoTimingLeg(control) ? QStringLiteral("*") : QString();
  text += course.UnitCodeToString(control);
  const QString legName = course.LegName(control);
  if (!legName.isEmpty()) text += QLatin1Char('#') + legName;
  return text;
}

// The leg to the finish counts as one past the last control, so a course of 12 controls asks for
// leg 13. An untimed punching finish with code F1 and leg name X reads "(*F1#X)" after the word
// for yes; an untimed finish without punching reads "(*)" after the word for no.
QString CourseFinishText(const clsCourseData& course) {
  const int finishLeg = course.ControlCount() + 1;
  const bool untimed = course.NoTimingLeg(finishLeg);
  QString text;
  if (course.IsPunchingFinish()) {
    text = GetResourceText("RES_YES") + QStringLiteral(" (");
    if (untimed) text += QLatin1Char('*');
    text += course.FinishUnitCodeToString();
  } else {
    text = GetResourceText("RES_NO");
    if (untimed) text += QStringLiteral("(*");
  }
  const QString legName = course.LegName(finishLeg);
  if (!legName.isEmpty()) text += QLatin1Char('#') + legName;
  // The condition has to cover both branches that opened a parenthesis, the punching finish and
  // the untimed leg without one.
  if (course.IsPunchingFinish() || untimed) text += QLatin1Char(')');
  return text;
}

// Plain text keeps a course or leg name that looks like markup from being rendered as rich text,
// which a QLabel would otherwise detect by itself.
QLabel* NewCourseLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  return label;
}

ctlFloatButton* NewCoursePageArrow(QWidget* parent, const QString& name, const QString& caption) {
  auto* arrow = new ctlFloatButton(parent);
  arrow->setObjectName(name);
  arrow->setStyle(ctlFloatButton::fbsRoundButton);
  arrow->setCaption1(caption);
  return arrow;
}

}  // namespace

// Creates the children without placing them; places and fonts wait for Load. The panel stays
// hidden until RefreshCourseInfo has found a course, and closing the window also deletes it.
frmCourseInfo::frmCourseInfo(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(kCourseInfoRoutine);
  setWindowTitle(GetResourceText("RES_WINDOW_COURSE_INFO"));
  picObject_ = new QWidget(this);
  picObject_->setObjectName(QStringLiteral("picObject"));
  picObject_->hide();
  lblCourseName_ = NewCourseLabel(picObject_, QStringLiteral("lblCourseName"));
  for (int field = 0; field < kCourseFieldCount; ++field) {
    QLabel* caption = NewCourseLabel(picObject_, QStringLiteral("lblCaption%1").arg(field));
    caption->setText(GetResourceText(kCourseFieldKeys[field]));
    lblCaption_.append(caption);
    lblValue_.append(NewCourseLabel(picObject_, QStringLiteral("lblValue%1").arg(field)));
  }
  // The labels for the 4 * 48 = 192 controls are made once. Turning a page changes just their
  // visibility, and a refresh just their texts and places.
  for (int index = 0; index < kShownControls; ++index) {
    lblNumber_.append(NewCourseLabel(picObject_, QStringLiteral("lblNumber%1").arg(index)));
    lblControl_.append(NewCourseLabel(picObject_, QStringLiteral("lblControl%1").arg(index)));
  }
  cmdChange_ = new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CHANGE"), picObject_);
  cmdChange_->setObjectName(QStringLiteral("cmdChange"));
  cmdClose_ = new QPushButton(GetResourceText("RES_WINDOW_CLOSE"), picObject_);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  cmdLeft_ = NewCoursePageArrow(picObject_, QStringLiteral("cmdLeft"), QStringLiteral("<"));
  cmdRight_ = NewCoursePageArrow(picObject_, QStringLiteral("cmdRight"), QStringLiteral(">"));

  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdChange_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kCourseInfoRoutine, [this] { OpenCourseEdit(); }); });
  connect(cmdLeft_, &ctlFloatButton::Click, this, [this] {
    Common::RunEventHandler(kCourseInfoRoutine, [this] {
      if (pageIndex_ <= 0) return;
      --pageIndex_;
      ShowControlPage();
    });
  });
  connect(cmdRight_, &ctlFloatButton::Click, this, [this] {
    Common::RunEventHandler(kCourseInfoRoutine, [this] {
      // This bound is the fixed page count. The last page of a shorter course is kept by
      // ShowControlPage, which hides the right arrow there.
      if (pageIndex_ >= kPageCount - 1) return;
      ++pageIndex_;
      ShowControlPage();
    });
  });
}

// Cuts the connections while the members still exist, for a window that is deleted without having
// been closed.
frmCourseInfo::~frmCourseInfo() {
  Release();
}

// May be called again to show another course: the old connections go first, otherwise a handler
// would run twice for one signal. Without a client system the window stays unconnected.
void frmCourseInfo::DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId) {
  Release();
  clientSystem_ = clientSystem;
  if (!clientSystem_) return;
  mainData_ = clientSystem_->DataSystemObject()->MainDataObject();
  objectId_ = objectId;
  lockData_ = clientSystem_->NetworkSystemObject()->LockDataObject();
  // Fonts, base sizes and the place among the open windows are settled once; a later call keeps
  // them and just fills in the new course.
  const bool first = !loaded_;
  if (first) Load();
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Connected, this, [this] {
    Common::RunEventHandler(kCourseInfoRoutine, [this] { RefreshChangeButtons(); });
  });
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, [this] {
    Common::RunEventHandler(kCourseInfoRoutine, [this] { RefreshChangeButtons(); });
  });
  connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this,
          [this] { Common::RunEventHandler(kCourseInfoRoutine, [this] { RefreshCourseInfo(); }); });
  // The lock of any node; another object's leaves the button alone.
  const auto onLockChanged = [this](const QString& lockedId) {
    Common::RunEventHandler(kCourseInfoRoutine, [&] {
      if (lockedId == objectId_) RefreshChangeButtons();
    });
  };
  connect(lockData_, &OrvikClient2::clsLockData::Locked, this, onLockChanged);
  connect(lockData_, &OrvikClient2::clsLockData::Unlocked, this, onLockChanged);
  // The signals report changes from now on, so the present state has to be fetched once by hand.
  RefreshChangeButtons();
  RefreshCourseInfo();
  // Placed once it has the size its course's texts give it.
  if (first) PlaceAmongOpenWindows();
}

void frmCourseInfo::Load() {
  loaded_ = true;
  // The fonts come before the placing, since the widths read further down depend on them.
  Common::basCommonFunction::ApplyFontToControls(this);
  cmdLeft_->ApplyCommonCaptionFont();
  cmdRight_->ApplyCommonCaptionFont();
  Common::basCommonFunction::ApplyControlFont(lblCourseName_, 1, true, false);
  PlaceFitted(lblCourseName_, kCourseInfoMargin, 120, 4200, 285);
  // The values stand clear of the widest caption.
  int valueLeft = ToPixels(kCourseFieldValueLeft);
  for (int field = 0; field < kCourseFieldCount; ++field) {
    QLabel* caption = lblCaption_.at(field);
    PlaceFitted(caption, kCourseInfoMargin, kCourseFieldTop + kCourseInfoRowHeight * field,
                kCourseFieldValueLeft - kCourseInfoMargin - 120, kCourseInfoRowHeight);
    // A caption that keeps its design width ends at 240 + 1440 = 1680 twips, and 120 more give the
    // design's 1800. A wider caption pushes the whole value column to the right, not just its own
    // row.
    valueLeft = qMax(valueLeft, caption->x() + caption->width() + ToPixels(120));
  }
  for (int field = 0; field < kCourseFieldCount; ++field) {
    PlaceFitted(lblValue_.at(field), 0, kCourseFieldTop + kCourseInfoRowHeight * field,
                kCourseFieldValueWidth, kCourseInfoRowHeight);
    // valueLeft is in pixels while PlaceFitted takes twips, so the label is placed at 0 first and
    // then moved sideways.
    lblValue_.at(field)->move(valueLeft, lblValue_.at(field)->y());
  }
  // Just the sizes matter here; LayOutControlLabels gives these labels and the two buttons below
  // their places.
  for (int index = 0; index < kShownControls; ++index) {
    PlaceFitted(lblNumber_.at(index), 0, 0, kCourseTableNumberWidth, kCourseInfoRowHeight);
    PlaceFitted(lblControl_.at(index), 0, 0, kCourseTableValueWidth, kCourseInfoRowHeight);
  }
  PlaceFitted(cmdChange_, 0, 0, kCourseInfoButtonWidth, kCourseInfoButtonHeight);
  PlaceFitted(cmdClose_, 0, 0, kCourseInfoButtonWidth, kCourseInfoButtonHeight);
  // The arrows get their final x here, 240 and 240 + 315 + 60 = 615 twips. Their height in the
  // window follows with the button row in LayOutControlLabels.
  Placed(cmdLeft_, kCourseInfoMargin, 0, kCoursePageArrowSize, kCoursePageArrowSize);
  Placed(cmdRight_, kCourseInfoMargin + kCoursePageArrowSize + 60, 0, kCoursePageArrowSize,
         kCoursePageArrowSize);
  LayOutControlLabels();
}

// An older window of the same course gives way; the others cascade.
void frmCourseInfo::PlaceAmongOpenWindows() {
  OpenWindowList::PlaceInsteadOfSameObject(this, kCourseInfoRoutine);
}

// The table keeps the design's places; a column widens where a long leg
// name would otherwise run into the next one.
void frmCourseInfo::LayOutControlLabels() {
  int numberWidth = ToPixels(kCourseTableNumberWidth);
  int valueWidth = ToPixels(kCourseTableValueWidth);
  // The widths are measured over the labels of all four pages, hidden ones included, so the
  // columns do not shift when a page is turned.
  for (int index = 0; index < kShownControls; ++index) {
    Common::ContentWidth::Refit(lblNumber_.at(index));
    Common::ContentWidth::Refit(lblControl_.at(index));
    numberWidth = qMax(numberWidth, lblNumber_.at(index)->width());
    valueWidth = qMax(valueWidth, lblControl_.at(index)->width());
  }
  const int gap = ToPixels(60);
  // With the design widths nothing moves: 360 + 60 gives the offset of 420, and 420 + 1380 + 60 =
  // 1860 stays below the pitch of 2100. A text 1800 twips wide needs 420 + 1800 + 60 = 2280, and
  // the three columns spread to that.
  const int valueOffset = qMax(ToPixels(kCourseTableValueOffset), numberWidth + gap);
  const int pitch = qMax(ToPixels(kCourseTableColumnPitch), valueOffset + valueWidth + gap);
  for (int index = 0; index < kShownControls; ++index) {
    // Pages lie on top of each other, so a label's place depends on its slot within the page.
    // Index 70 has slot 22, which is column 1 and row 6; its top is 2160 + 6 * 240 = 3600 twips.
    const int slot = index % kControlsPerPage;
    const int left = ToPixels(kCourseInfoMargin) + pitch * (slot / kCourseTableRowsPerColumn);
    const int top =
        ToPixels(kCourseTableTop + kCourseInfoRowHeight * (slot % kCourseTableRowsPerColumn));
    lblNumber_.at(index)->move(left, top);
    lblControl_.at(index)->move(left + valueOffset, top);
  }
  // The right edge is that of the widest part: the table (240 + 2 * 2100 + 420 + 1380 = 6240 twips
  // by design), a value, the course name or the row of arrows and buttons.
  int right =
      ToPixels(kCourseInfoMargin) + pitch * (kCourseTableColumns - 1) + valueOffset + valueWidth;
  for (const QWidget* field : lblValue_) right = qMax(right, field->x() + field->width());
  right = qMax(right, lblCourseName_->x() + lblCourseName_->width());
  const int buttonsTop =
      ToPixels(kCourseTableTop + kCourseInfoRowHeight * kCourseTableRowsPerColumn + 120);
  right = qMax(right, cmdRight_->x() + cmdRight_->width() + ToPixels(240) + cmdChange_->width() +
                          ToPixels(120) + cmdClose_->width());
  // The buttons are aligned from the right, so Close must be placed before Change, which takes its
  // place from it.
  cmdClose_->move(right - cmdClose_->width(), buttonsTop);
  cmdChange_->move(cmdClose_->x() - ToPixels(120) - cmdChange_->width(), buttonsTop);
  // 30 twips centre an arrow of 315 on a button of 375.
  cmdLeft_->move(cmdLeft_->x(), buttonsTop + ToPixels(30));
  cmdRight_->move(cmdRight_->x(), buttonsTop + ToPixels(30));
  picObject_->setGeometry(0, 0, right + ToPixels(kCourseInfoMargin),
                          buttonsTop + cmdClose_->height() + ToPixels(120));
  // What grew for its font keeps its room below the design's places.
  Common::FlowDown::Reflow(picObject_);
  // The size is taken last, from the finished panel. It is set anew on each layout, so the window
  // grows and shrinks with its course.
  setFixedSize(picObject_->size());
}

// Without a link the button disappears; with one it is shown, but disabled while the course is
// locked. Missing lock data counts as not locked.
void frmCourseInfo::RefreshChangeButtons() {
  if (!clientSystem_ ||
      clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect) {
    cmdChange_->hide();
    return;
  }
  cmdChange_->setVisible(true);
  cmdChange_->setEnabled(!lockData_ || !lockData_->IsLocked(objectId_));
}

// The course is looked up on each call and its pointer is not kept, as a refresh may have replaced
// or removed it. If it is gone, the window stays open with an empty face and the general title,
// and fills again once a refresh finds the id.
void frmCourseInfo::RefreshCourseInfo() {
  const clsCourseData* course = mainData_ ? mainData_->CourseData(objectId_) : nullptr;
  if (course == nullptr) {
    picObject_->hide();
    setWindowTitle(GetResourceText("RES_WINDOW_COURSE_INFO"));
    return;
  }
  // The panel is hidden while texts and places change and shown again at the end, so no
  // half-filled state appears.
  picObject_->hide();
  setWindowTitle(course->CourseName() + QStringLiteral(" - ") +
                 GetResourceText("RES_WINDOW_COURSE_INFO"));
  lblCourseName_->setText(course->CourseName());
  const QString undefined = QStringLiteral("-");
  const QString metres = QStringLiteral("#,0\\m");
  // The order must match kCourseFieldKeys, because captions and values are joined by index alone.
  const QString values[kCourseFieldCount] = {
      GetResourceText(course->IsFreePoint() ? "RES_COURSE_METHOD_FREE_POINT_O"
                                            : "RES_COURSE_METHOD_POINT_O"),
      course->CourseLengthToString(metres, undefined),
      course->CourseClimbToString(metres, undefined),
      course->FileName(),
      course->CourseShortName(),
      GetResourceText(course->IsLiftUpStart() ? "RES_YES" : "RES_NO"),
      CourseFinishText(*course)};
  for (int field = 0; field < kCourseFieldCount; ++field) {
    lblValue_.at(field)->setText(values[field]);
    Common::ContentWidth::Refit(lblValue_.at(field));
  }
  Common::ContentWidth::Refit(lblCourseName_);
  const int controls = course->ControlCount();
  // Labels beyond the last control are emptied, so nothing remains of an earlier state of the
  // course. Of 200 controls the last 8 have no label and do not appear.
  for (int index = 0; index < kShownControls; ++index) {
    const int control = index + 1;
    const bool shown = control <= controls;
    lblNumber_.at(index)->setText(shown ? QString::number(control) : QString());
    lblControl_.at(index)->setText(shown ? CourseControlText(*course, control) : QString());
  }
  // The layout follows the new texts because the column widths come from them.
  LayOutControlLabels();
  // The first page exists for any course, while the page shown before may lie beyond the end of a
  // shortened one.
  pageIndex_ = 0;
  ShowControlPage();
  picObject_->show();
}

// The last page follows from the control count: 48 controls give 47 / 48 = 0, 49 give 1, and 200
// would give 4 but are held at 3. With no controls, -1 / 48 is rounded towards zero and also gives
// 0, so neither arrow shows.
void frmCourseInfo::ShowControlPage() {
  const clsCourseData* course = mainData_ ? mainData_->CourseData(objectId_) : nullptr;
  const int lastPage = course != nullptr
                           ? qMin((course->ControlCount() - 1) / kControlsPerPage, kPageCount - 1)
                           : kPageCount - 1;
  for (int index = 0; index < kShownControls; ++index) {
    const bool onPage = index / kControlsPerPage == pageIndex_;
    lblNumber_.at(index)->setVisible(onPage);
    lblControl_.at(index)->setVisible(onPage);
  }
  cmdLeft_->setVisible(pageIndex_ > 0);
  cmdRight_->setVisible(pageIndex_ < lastPage);
}

// The edit window asks for the course's lock itself.
void frmCourseInfo::OpenCourseEdit() {
  if (!clientSystem_) return;
  // Until it is shown the new window belongs to this method, so a failing DataSet call deletes it
  // before the exception goes on to the event handler guard.
  QWidget* window = OpenWindowList::Create(kCourseEditWindow);
  try {
    WindowMember::Call(window, kCourseEditWindow, QStringLiteral("DataSet"),
                       {QVariant::fromValue(clientSystem_.data()), objectId_});
  } catch (...) {
    delete window;
    throw;
  }
  Common::basCommonFunction::ShowFormModeless(clientSystem_->MainFormObject(), window);
  // Closing comes last, since closeEvent clears clientSystem_, which the line above still needs.
  close();
}

// The client system is needed for the focus and for Release, so it is cleared after both.
void frmCourseInfo::closeEvent(QCloseEvent* event) {
  if (clientSystem_) Common::basCommonFunction::SafeSetFocus(clientSystem_->MainFormObject());
  Release();
  clientSystem_ = nullptr;
  QWidget::closeEvent(event);
}

// Removes just the connections that lead to this window. The pointers turn null when their object
// is destroyed, which makes the checks hold during shutdown too; they are not cleared here.
void frmCourseInfo::Release() {
  if (clientSystem_) clientSystem_->disconnect(this);
  if (mainData_) mainData_->disconnect(this);
  if (lockData_) lockData_->disconnect(this);
}

ORVIK_REGISTER_CONTROL(frmCourseInfo)

}  // namespace OrvikClientCtrl2
