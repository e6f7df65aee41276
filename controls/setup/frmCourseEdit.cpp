/*
 * Edits one course: names, method, length, climb, start and finish type, and the codes of its
 * controls spread over pages of boxes. FindObject remembers the course by id, FillFields copies it
 * into the boxes, ReadyToWrite refuses bad or incomplete input, and OkWriter compares the boxes
 * with the course and returns one function for the log and one for the journal, which write only
 * what differs. A course with more controls than there are boxes sets controlsTooMany_, which
 * locks the code part and keeps it out of checking and writing. After OK, OfferRecheck uses the
 * flag and id that OkWriter left behind.
 */
#include "controls/setup/frmCourseEdit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsCourseData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/setup/CourseCodeBox.h"
#include "controls/setup/CourseRecheckOffer.h"
#include "controls/shell/CheckedEntry.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/basClientControl.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/SoundPlayer.h"
#include "platform/TrimSpaces.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

const QString kCourseEditRoutine = QStringLiteral("frmCourseEdit");
constexpr int kCourseEditImeDisabled = 3;
// Twips.
constexpr int kCourseEditWidth = 8040;
constexpr int kCourseEditHeight = 6300;
// Columns start 1950 twips apart and boxes are 900 wide, so four fit: the fourth ends at 840 +
// 5850 + 900 = 7590 of 8040. A fifth would start beyond the edge.
constexpr int kCodeColumnPitch = 1950;
constexpr int kCodeRowPitch = 300;
// The twelfth row ends at 1830 + 3300 + 285 = 5415, above the buttons at 5700.
constexpr int kCodeRowsPerColumn = 12;
constexpr int kButtonsTop = 5700;

void CourseEditBeep() {
  Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
}

// A length or climb box's value: its number rounded half to even, 0 for an
// empty box.
int CourseEditMetres(const QString& text) {
  // "2.5" gives 2 and "3.5" gives 4. Text that is no number, or whose rounding yields no value,
  // also gives 0.
  const std::optional<double> number = Platform::NumberText::ToNumber(text);
  return number ? Platform::Rounding::ToLongHalfEven(*number).value_or(0) : 0;
}

// The group keeps the yes/no pairs apart: radio buttons under one parent would otherwise exclude
// one another, and choosing a finish would clear the start.
QRadioButton* NewCourseEditOption(const char* key, QWidget* parent, const char* name, QButtonGroup* group) {
  auto* option = new QRadioButton(GetResourceText(key), parent);
  option->setObjectName(QLatin1String(name));
  group->addButton(option);
  return option;
}

// The filter is the window itself, so Enter and loss of focus in these boxes arrive in
// frmCourseEdit::eventFilter.
QLineEdit* NewCourseEditBox(QWidget* parent, const QString& name, QObject* filter) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  SelectTextOnFocus(box);
  box->installEventFilter(filter);
  return box;
}

}  // namespace

frmCourseEdit::frmCourseEdit(QWidget* parent)
    : frmLockedEditWindow(parent, "RES_WINDOW_COURSE_EDIT", kCourseEditWidth,
                          kCourseEditHeight) {
  setObjectName(kCourseEditRoutine);
  Placed(WaitLabel(), 120, 120, kCourseEditWidth - 240, 720);
  Placed(EditArea(), 0, 0, kCourseEditWidth, kCourseEditHeight);
  // The area covers the whole window, wait label included, and has to lie above it.
  EditArea()->raise();
  QWidget* area = EditArea();
  const auto caption = [area](const QString& text, const char* name, int left, int top,
                              int width) {
    Placed(LockedEditArea::NewLabel(text, area, name), left, top, width, 255);
  };
  caption(GetResourceText("RES_COURSE_SHORT_NAME"), "lblShortName", 120, 195, 1260);
  txtData0_ = Placed(NewCourseEditBox(area, QStringLiteral("txtData0"), this), 1440, 150, 1800, 315);
  caption(GetResourceText("RES_CONTROL_OUTPUT_FILE_NAME"), "lblFileName", 3480, 195, 1560);
  txtData1_ = Placed(NewCourseEditBox(area, QStringLiteral("txtData1"), this), 5100, 150, 2700, 315);
  caption(GetResourceText("RES_COURSE_METHOD"), "lblMethod", 120, 615, 1260);
  cboMethodType_ = Placed(new QComboBox(area), 1440, 570, 1800, 315);
  cboMethodType_->setObjectName(QStringLiteral("cboMethodType"));
  cboMethodType_->addItem(GetResourceText("RES_COURSE_METHOD_POINT_O"));
  cboMethodType_->addItem(GetResourceText("RES_COURSE_METHOD_FREE_POINT_O"));
  caption(GetResourceText("RES_COURSE_LENGTH") + QStringLiteral(" (m)"), "lblLength", 3480, 615,
          1000);
  txtData3_ = Placed(NewCourseEditBox(area, QStringLiteral("txtData3"), this), 4560, 570, 900, 315);
  caption(GetResourceText("RES_COURSE_CLIMB") + QStringLiteral(" (m)"), "lblClimb", 5640, 615,
          1000);
  txtData4_ = Placed(NewCourseEditBox(area, QStringLiteral("txtData4"), this), 6900, 570, 900, 315);
  // The short name is left out, so it can still be typed through an input method.
  for (QLineEdit* box : {txtData1_, txtData3_, txtData4_})
    Common::basCommonFunction::SetImeMode(box, kCourseEditImeDisabled);

  caption(GetResourceText("RES_LIFT_UP_START"), "lblStartCaption", 120, 1035, 1260);
  auto* startGroup = new QButtonGroup(this);
  optStartYes_ = Placed(NewCourseEditOption("RES_YES", area, "optStart0", startGroup), 1440, 990, 840, 315);
  optStartNo_ = Placed(NewCourseEditOption("RES_NO", area, "optStart1", startGroup), 2340, 990, 840, 315);
  caption(GetResourceText("RES_PANCHING_FINISH"), "lblFinishCaption", 3480, 1035, 1560);
  auto* finishGroup = new QButtonGroup(this);
  optFinishYes_ =
      Placed(NewCourseEditOption("RES_YES", area, "optFinish0", finishGroup), 5100, 990, 840, 315);
  optFinishNo_ = Placed(NewCourseEditOption("RES_NO", area, "optFinish1", finishGroup), 5940, 990, 840, 315);
  txtFinish_ = Placed(NewCourseEditBox(area, QStringLiteral("txtFinish"), this), 6900, 990, 900, 315);
  // textEdited reports typing only, not setText, so filling the box leaves the choice alone. Typed
  // codes switch the finish to yes; an empty box or a lone "*" does not, and clearing the box does
  // not switch it back.
  connect(txtFinish_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!Filling() && !text.isEmpty() && text != QStringLiteral("*"))
      optFinishYes_->setChecked(true);
  });
  lblNotice_ = Placed(LockedEditArea::NewLabel(GetResourceText("RES_COURSE_TOO_MANY_CONTROLS"),
                                               area, "lblNotice"),
                      120, 1440, kCourseEditWidth - 240, 300);
  lblNotice_->hide();

  // All boxes exist from the start, and those of different pages lie on the same spots. Slot 13 is
  // column 1, row 1, so its box stands at 840 + 1950 = 2790 across and 1830 + 300 = 2130 down.
  for (int index = 0; index < kCodeBoxes; ++index) {
    const int slot = index % kBoxesPerPage;
    const int column = slot / kCodeRowsPerColumn;
    const int row = slot % kCodeRowsPerColumn;
    QLabel* number = LockedEditArea::NewLabel(QString::number(index + 1), area, "lblControlCaption");
    Placed(number, 330 + kCodeColumnPitch * column, 1890 + kCodeRowPitch * row, 480, 255);
    lblControlCaption_.append(number);
    // Object names count from 0 and captions from 1: the box captioned 1 is txtControl0.
    txtControl_.append(Placed(NewCourseEditBox(area, QStringLiteral("txtControl%1").arg(index), this),
                              840 + kCodeColumnPitch * column, 1830 + kCodeRowPitch * row, 900,
                              285));
  }
  cmdLeftShow_ = new ctlFloatButton(area);
  cmdLeftShow_->setObjectName(QStringLiteral("cmdLeftShow"));
  cmdLeftShow_->setStyle(ctlFloatButton::fbsRoundButton);
  cmdLeftShow_->setCaption1(QStringLiteral("<"));
  Placed(cmdLeftShow_, 330, kButtonsTop + 30, 315, 315);
  cmdRightShow_ = new ctlFloatButton(area);
  cmdRightShow_->setObjectName(QStringLiteral("cmdRightShow"));
  cmdRightShow_->setStyle(ctlFloatButton::fbsRoundButton);
  cmdRightShow_->setCaption1(QStringLiteral(">"));
  Placed(cmdRightShow_, 720, kButtonsTop + 30, 315, 315);
  connect(cmdLeftShow_, &ctlFloatButton::Click, this, [this] {
    Common::RunEventHandler(kCourseEditRoutine, [this] { ShowPage(currentPage_ - 1); });
  });
  connect(cmdRightShow_, &ctlFloatButton::Click, this, [this] {
    Common::RunEventHandler(kCourseEditRoutine, [this] { ShowPage(currentPage_ + 1); });
  });
  PlaceFitted(OkButton(), 5040, kButtonsTop, 1335, 375);
  PlaceFitted(CancelButton(), 6480, kButtonsTop, 1335, 375);
  // The font comes before the fitting below, since the width of a caption depends on it.
  Common::basCommonFunction::ApplyFontToControls(this);
  // Fitted once all stand: a caption wider than its design moves what stands
  // beside it, which must be there to move.
  Common::ContentWidth::FitTexts(area);
  cmdLeftShow_->ApplyCommonCaptionFont();
  cmdRightShow_->ApplyCommonCaptionFont();
  // Until this call no page has been hidden and the boxes of all pages overlap.
  ShowPage(0);
  CloseOnUnlockAnswer();
  connect(&Frame(), &clsLockedEdit::ClickOk, this,
          [this] { Common::RunEventHandler(kCourseEditRoutine, [this] { OfferRecheck(); }); });
}

// Gives null for an index outside the four data boxes; code boxes, the finish box and the method
// list are not reached through it.
QLineEdit* frmCourseEdit::DataBoxAt(int index) const {
  switch (index) {
    case kShortNameBox:
      return txtData0_;
    case kFileNameBox:
      return txtData1_;
    case kLengthBox:
      return txtData3_;
    case kClimbBox:
      return txtData4_;
    default:
      return nullptr;
  }
}

// Hiding a page moves the focus out of its boxes; that checks nothing.
void frmCourseEdit::ShowPage(int page) {
  LockedEditArea::FillingScope filling(Area());
  // The arrows pass the current page plus or minus one unchecked; a page beyond either end is
  // pulled back to the nearest valid one.
  currentPage_ = qBound(0, page, kPageCount - 1);
  for (int index = 0; index < kCodeBoxes; ++index) {
    const bool onPage = index / kBoxesPerPage == currentPage_;
    txtControl_.at(index)->setVisible(onPage);
    lblControlCaption_.at(index)->setVisible(onPage);
  }
  cmdLeftShow_->setVisible(currentPage_ > 0);
  cmdRightShow_->setVisible(currentPage_ < kPageCount - 1);
}

// Looks the course up by id at each call and keeps no pointer, so a course that has gone comes
// back as null and callers have to expect that.
OrvikClient2::clsCourseData* frmCourseEdit::CourseData() const {
  return mainData_ ? mainData_->CourseData(courseId_) : nullptr;
}

// Returns false when the main data has no course of this id. FillFields relies on a true answer,
// because it uses the course without a test.
bool frmCourseEdit::FindObject(OrvikClient2::clsClientSystem& clientSystem,
                               const QString& objectId) {
  clientSystem_ = &clientSystem;
  mainData_ = clientSystem.DataSystemObject()->MainDataObject();
  courseId_ = objectId;
  return CourseData() != nullptr;
}

void frmCourseEdit::FillFields() {
  const OrvikClient2::clsCourseData& course = *CourseData();
  setWindowTitle(course.CourseName() + QStringLiteral(" - ") +
                 GetResourceText("RES_WINDOW_COURSE_EDIT"));
  txtData0_->setText(Common::basCommonFunction::ToControlText(course.CourseShortName()));
  txtData1_->setText(Common::basCommonFunction::ToControlText(course.FileName()));
  cboMethodType_->setCurrentIndex(course.IsFreePoint() ? 1 : 0);
  txtData3_->setText(course.CourseLengthToString(QStringLiteral("0"), QString()));
  txtData4_->setText(course.CourseClimbToString(QStringLiteral("0"), QString()));
  (course.IsLiftUpStart() ? optStartYes_ : optStartNo_)->setChecked(true);
  (course.IsPunchingFinish() ? optFinishYes_ : optFinishNo_)->setChecked(true);
  // Decided anew at each fill and read by ReadyToWrite and OkWriter; exactly kCodeBoxes controls
  // still fit.
  controlsTooMany_ = course.ControlCount() > kCodeBoxes;
  // Boxes of a longer course show its first controls only and write nothing.
  txtFinish_->setText(controlsTooMany_ ? QString() : CourseCodeBox::FinishText(course));
  for (int index = 0; index < kCodeBoxes; ++index) {
    // Controls count from 1 and boxes from 0. Boxes past the last control are emptied, so no code
    // of an earlier fill stays behind.
    const int control = index + 1;
    txtControl_.at(index)->setText(control <= course.ControlCount()
                                       ? CourseCodeBox::ControlText(course, control)
                                       : QString());
    txtControl_.at(index)->setEnabled(!controlsTooMany_);
  }
  // Names, method, length and climb are not in this list and stay editable for a course that is
  // too long.
  for (QWidget* field : std::initializer_list<QWidget*>{txtFinish_, optStartYes_, optStartNo_,
                                                        optFinishYes_, optFinishNo_})
    field->setEnabled(!controlsTooMany_);
  lblNotice_->setVisible(controlsTooMany_);
  ShowPage(0);
  if (clientSystem_) basClientControl::WarnEditBeforeEventDay(*clientSystem_);
}

// Leaves recheckNeeded_, savedCourseId_ and the client alone, since OfferRecheck reads them after
// OK.
void frmCourseEdit::ClearFields() {
  mainData_.clear();
  courseId_.clear();
}

QWidget* frmCourseEdit::FirstInput() const {
  return txtData0_;
}

bool frmCourseEdit::CheckDataBox(QLineEdit* box) {
  // Only length and climb are checked; the two names accept whatever is typed.
  if (box != txtData3_ && box != txtData4_) return true;
  const QString text = box->text();
  // An empty box passes and later counts as 0 metres; other text must read as a number, or Take
  // receives no value.
  return CheckedEntry::Take(box, text.isEmpty() || Platform::NumberText::ToNumber(text)
                                     ? std::optional<QString>(text)
                                     : std::nullopt);
}

bool frmCourseEdit::CheckCodeBox(QLineEdit* box, bool finishBox) {
  const std::optional<QString> checked = CourseCodeBox::Checked(box->text(), finishBox);
  const qsizetype index = txtControl_.indexOf(box);
  // A refused box may lie on a hidden page, so its page is shown first. The finish box is not in
  // the list, gets index -1 and turns no page.
  if (!checked && index >= 0) ShowPage(static_cast<int>(index) / kBoxesPerPage);
  // While this scope lives Filling() holds, so a focus change caused by Take does not start
  // another check in eventFilter.
  LockedEditArea::FillingScope filling(Area());
  return CheckedEntry::Take(box, checked);
}

// Gives the position of the last filled box, not the number of filled ones: with boxes 0, 1 and 3
// filled it returns 4. The gap at 2 is left for ReadyToWrite to find.
int frmCourseEdit::FilledCount() const {
  for (int index = kCodeBoxes - 1; index >= 0; --index)
    if (!txtControl_.at(index)->text().isEmpty()) return index + 1;
  return 0;
}

void frmCourseEdit::FocusCodeBox(int index) {
  // A hidden box cannot take the focus, so the page turns first.
  if (index / kBoxesPerPage != currentPage_) ShowPage(index / kBoxesPerPage);
  Common::basCommonFunction::SafeSetFocus(txtControl_.at(index));
}

// OK reads checked boxes only, whichever way it is pressed; then the
// controls must stand without a gap, and a punching finish needs its codes.
bool frmCourseEdit::ReadyToWrite() {
  if (!CheckDataBox(txtData3_) || !CheckDataBox(txtData4_)) return false;
  // The code boxes then show only part of the course and are not written, so there is nothing in
  // them to check.
  if (controlsTooMany_) return true;
  for (QLineEdit* box : txtControl_)
    if (!CheckCodeBox(box, false)) return false;
  if (!CheckCodeBox(txtFinish_, true)) return false;
  // Walks back from the last filled box: with 0, 1 and 3 filled it passes 3 and stops at the empty
  // 2. Empty boxes after the last code are no gap.
  for (int index = FilledCount() - 1; index >= 0; --index) {
    if (!txtControl_.at(index)->text().isEmpty()) continue;
    CourseEditBeep();
    if (index / kBoxesPerPage == currentPage_)
      Common::basCommonFunction::SafeSetFocus(txtControl_.at(index));
    return false;
  }
  // Tests the code part alone, so a finish box holding only a mark or a leg name is still refused.
  if (optFinishYes_->isChecked() && CourseCodeBox::Split(txtFinish_->text()).codeText.isEmpty()) {
    CourseEditBeep();
    Common::basCommonFunction::SafeSetFocus(txtFinish_);
    return false;
  }
  return true;
}

// Compares everything now and returns functions holding copies of the results, so they do not read
// the boxes. The log function also keeps the course pointer and must run while the course exists;
// the journal function needs only the id.
clsLockedEdit::Writer frmCourseEdit::OkWriter() {
  // Reset before any return, so an earlier OK cannot trigger the offer again.
  recheckNeeded_ = false;
  const OrvikClient2::clsCourseData* course = CourseData();
  // The course has gone in the meantime; OK then gets two functions that write nothing.
  if (course == nullptr)
    return {[](OrvikClient2::clsOperationData&) {}, [](OrvikClient2::clsChangesData&) {}};
  const int count = controlsTooMany_ ? 0 : FilledCount();
  // The count catches controls removed at the end: if a course of 10 is cut to 9, the loop
  // compares nine equal boxes and finds no difference.
  bool controlsChanged = !controlsTooMany_ && count != course->ControlCount();
  bool anyNoTiming = false;
  bool anyLegMark = false;
  QStringList codeTexts;
  QList<bool> noTimingLegs;
  QStringList legNames;
  for (int control = 1; control <= count && !controlsTooMany_; ++control) {
    const CourseCodeBox::Parts parts = CourseCodeBox::Split(txtControl_.at(control - 1)->text());
    anyNoTiming |= parts.noTiming;
    anyLegMark |= parts.hasLegMark;
    codeTexts << parts.codeText;
    noTimingLegs << parts.noTiming;
    legNames << parts.legName;
    // A new code, timing flag or leg name each counts as a change of the controls, since the
    // control record would wipe the latter two.
    controlsChanged |= parts.codeText != course->UnitCodeToString(control) ||
                       parts.noTiming != course->NoTimingLeg(control) ||
                       parts.legName != course->LegName(control);
  }
  // The names went through ToControlText when filled, so they are converted back before being
  // compared and stored.
  const QString shortName = Common::basCommonFunction::FromControlText(
      Platform::TrimSpaces(txtData0_->text()));
  const QString fileName = Common::basCommonFunction::FromControlText(
      Platform::TrimSpaces(txtData1_->text()));
  const bool freePoint = cboMethodType_->currentIndex() == 1;
  const QString methodText = cboMethodType_->currentText();
  const int length = CourseEditMetres(txtData3_->text());
  const int climb = CourseEditMetres(txtData4_->text());
  const bool liftUpStart = optStartYes_->isChecked();
  const bool punchingFinish = optFinishYes_->isChecked();
  const CourseCodeBox::Parts finish = CourseCodeBox::Split(txtFinish_->text());
  // With the finish set to no, codes left in the box are ignored and compared as empty.
  const QString finishCodes = punchingFinish ? finish.codeText : QString();
  if (!controlsTooMany_) {
    anyNoTiming |= finish.noTiming;
    anyLegMark |= finish.hasLegMark;
    noTimingLegs << finish.noTiming;
    legNames << finish.legName;
    // The leg to the finish follows the last control. With 9 controls it is leg 10, so flags and
    // names have 10 entries while codeTexts has 9.
    const int finishLeg = count + 1;
    controlsChanged |= finish.legName != course->LegName(finishLeg) ||
                       finishCodes != course->FinishUnitCodeToString() ||
                       finish.noTiming != course->NoTimingLeg(finishLeg) ||
                       liftUpStart != course->IsLiftUpStart();
  }

  const bool fileNameChanged = fileName != course->FileName();
  const bool shortNameChanged = shortName != course->CourseShortName();
  // Length and climb share one record, so a change of either writes both. The comparison uses
  // rounded metres: 5000.4 typed over 5000 is no change.
  const bool lengthChanged = climb != course->CourseClimb() || length != course->CourseLength();
  const bool methodChanged = freePoint != course->IsFreePoint();
  // New names, length or climb do not call for a recheck; the method and the controls, including
  // start and finish type, do.
  recheckNeeded_ = methodChanged || controlsChanged;
  const QString courseId = course->ObjectId();
  // Kept in the window because courseId_ is emptied by ClearFields.
  savedCourseId_ = courseId;
  return {[=](OrvikClient2::clsOperationData& log) {
            if (fileNameChanged) log.AddChangeCourseFileNameLog(*course, fileName);
            if (shortNameChanged) log.AddChangeCourseShortNameLog(*course, shortName);
            if (lengthChanged) log.AddChangeCourseLengthLog(*course, length, climb);
            if (methodChanged) log.AddChangeCourseMethodTypeLog(*course, methodText);
            if (controlsChanged) log.AddChangeCourseControlLog(*course);
          },
          [=](OrvikClient2::clsChangesData& journal) {
            if (fileNameChanged) journal.AddCourseFileNameEdit(courseId, fileName);
            if (shortNameChanged) journal.AddCourseShortNameEdit(courseId, shortName);
            if (lengthChanged) journal.AddCourseLengthEdit(courseId, length, climb);
            if (methodChanged) journal.AddCourseMethodTypeEdit(courseId, freePoint);
            // The flag and name records depend on the control record, so without a change there
            // none of the three is written.
            if (!controlsChanged) return;
            journal.AddCourseControlEdit(courseId, liftUpStart, codeTexts, punchingFinish,
                                         finishCodes);
            // The control record clears the flags and names it does not carry.
            if (anyNoTiming) journal.AddCourseNoTimingLegEdit(courseId, noTimingLegs);
            // Comes after the control record for the same reason as the flags. If no box has a leg
            // mark it is left out, as the names are already cleared by then.
            if (anyLegMark) journal.AddCourseLegNameEdit(courseId, legNames);
          }};
}

// Runs once the root has freed the course.
void frmCourseEdit::OfferRecheck() {
  // The client is held weakly and may have gone by now; no offer is opened then.
  if (recheckNeeded_ && clientSystem_) CourseRecheckOffer::Open(clientSystem_, {savedCourseId_});
}

// Enter runs the field's check and, when it passes, moves on: short name,
// file name, length, climb, then the code boxes in their order, turning the
// page after the last box of one; the last box and the finish box go to OK.
bool frmCourseEdit::MovesOnEnter(QObject* watched) {
  // True means the key is used up, also when the check failed and the focus stays. False hands it
  // to the base class.
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box == nullptr) return false;
  if (box == txtData0_ || box == txtData1_ || box == txtData3_ || box == txtData4_) {
    if (!CheckDataBox(box)) return true;
    QWidget* next = box == txtData0_   ? static_cast<QWidget*>(txtData1_)
                    : box == txtData1_ ? txtData3_
                    : box == txtData3_ ? txtData4_
                                       : txtControl_.first();
    // The code boxes are disabled for a course that is too long, so Enter in the climb box goes
    // straight to OK.
    if (next == txtControl_.first() && !next->isEnabled()) next = OkButton();
    // Another page may be showing, so the first code box is reached through FocusCodeBox, which
    // turns back to it.
    if (next == txtControl_.first())
      FocusCodeBox(0);
    else
      Common::basCommonFunction::SafeSetFocus(next);
    return true;
  }
  if (box == txtFinish_) {
    if (CheckCodeBox(box, true)) Common::basCommonFunction::SafeSetFocus(OkButton());
    return true;
  }
  const qsizetype index = txtControl_.indexOf(box);
  if (index < 0) return false;
  if (!CheckCodeBox(box, false)) return true;
  if (index == kCodeBoxes - 1)
    Common::basCommonFunction::SafeSetFocus(OkButton());
  else
    FocusCodeBox(static_cast<int>(index) + 1);
  return true;
}

bool frmCourseEdit::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  // While the window fills itself or turns a page, its own checks stay out and the base class
  // alone sees the event.
  if (box == nullptr || Filling()) return frmLockedEditWindow::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Stays false if the guarded call does not finish, and the key then goes on to the base
      // class.
      bool handled = false;
      Common::RunEventHandler(kCourseEditRoutine, [&] { handled = MovesOnEnter(watched); });
      if (handled) return true;
    }
    return frmLockedEditWindow::eventFilter(watched, event);
  }
  // OK checks every box itself; Cancel, a menu or another window taking the
  // focus checks nothing.
  if (event->type() == QEvent::FocusOut && !EditArea()->isHidden() && box->isVisible() &&
      CheckedEntry::ChecksOnLeaving(event, OkButton(), CancelButton())) {
    // The result is not used: a refused entry must not stop the focus event, which goes on to the
    // base class below either way.
    Common::RunEventHandler(kCourseEditRoutine, [&] {
      if (txtControl_.contains(box) || box == txtFinish_)
        CheckCodeBox(box, box == txtFinish_);
      else
        CheckDataBox(box);
    });
  }
  return frmLockedEditWindow::eventFilter(watched, event);
}

ORVIK_REGISTER_CONTROL(frmCourseEdit)

}  // namespace OrvikClientCtrl2
