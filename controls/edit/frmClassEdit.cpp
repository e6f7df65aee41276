/*
 * Edits a class's settings in a locked window: course, time limits, rounding, prize and qualifying
 * counts, file name and winning time. Each text box goes through CheckedText, which accepts,
 * normalises or refuses an entry; Enter, leaving the box and OK all lead there by way of CheckBox.
 * OkWriter then parses the box texts, compares them with the stored class and returns two
 * functions that write only the groups that changed. The box constants tie it together, as they
 * index the widgets, their positions and their checks. The class itself is looked up by id, so
 * FindObject must have succeeded before FillFields runs.
 */
#include "controls/edit/frmClassEdit.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/edit/SameTime.h"
#include "controls/shell/CheckedEntry.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/basClientControl.h"
#include "controls/shell/ctlCourseCombo.h"
#include "platform/DateText.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/TrimSpaces.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::CbasGeneral::kNoTime;
using Common::CbasGeneral::kTimePatternH;

constexpr int kClassEditImeDisabled = 3;
// Times are fractions of a day, so typed hours and minutes are divided by these: 9 hours are 9 /
// 24 = 0.375.
constexpr double kClassEditHoursPerDay = 24.0;
constexpr double kClassEditMinutesPerDay = 1440.0;
// Typed numbers up to these count as hours, then as minutes; above, the
// number is read as a time text.
constexpr double kClassEditLastHours = 9.0;
// The largest count of minutes, 999, is 16 hours and 39 minutes.
constexpr double kClassEditLastMinutes = 999.0;
constexpr int kClassEditLowestPercent = 100;

// The round types in the order of their values.
constexpr const char* kClassEditRoundKeys[] = {"RES_WINDOW_ROUND_NONE", "RES_WINDOW_ROUND_OFF",
                                               "RES_WINDOW_ROUND_DOWN", "RES_WINDOW_ROUND_UP"};

QString ClassEditTimeText(double time) {
  return Common::CbasGeneral::FormatTimeOverDay(time, kTimePatternH);
}

// A typed time that is no plain number, normalised; empty when it does not
// read as a time (or, where allowed, a date).
std::optional<QString> ClassEditTimeEntry(const QString& text, bool dateAllowed) {
  // The test is made on the normalised text, and that text is what the caller gets, so the two
  // cannot differ.
  const QString normalised = Common::CbasGeneral::FormatTimeText(text, false, kTimePatternH);
  if (Common::CbasGeneral::IsTimeText(normalised) ||
      (dateAllowed && Platform::DateText::IsDate(normalised)))
    return normalised;
  return std::nullopt;
}

std::optional<int32_t> ClassEditWholeNumber(const QString& text) {
  const std::optional<double> value = Platform::NumberText::ToNumber(text);
  if (!value) return std::nullopt;
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. When the rounding yields no
  // value, the caller receives none either.
  return Platform::Rounding::ToLongHalfEven(*value);
}

int32_t ClassEditCount(const QString& text) {
  // A number that cannot be rounded to a whole one counts as 0.
  return Platform::Rounding::ToLongHalfEven(Common::CbasGeneral::VariantToNumber(text)).value_or(0);
}

// The file name names the class's files on every node: one plain name, no
// folder, drive or parent in it.
bool ClassEditFileNameAcceptable(const QString& name) {
  // Two dots in a row are refused anywhere, even inside a name: A..B fails while A.B passes.
  if (name.contains(QStringLiteral(".."))) return false;
  return std::none_of(name.begin(), name.end(), [](QChar character) {
    return character == u'/' || character == u'\\' || character == u':' ||
           character.category() == QChar::Other_Control;
  });
}

// A time box's value: 0 for an empty box or a text that is no time.
double ClassEditTime(const QString& text) {
  return Common::CbasGeneral::TextToTime(text, false, false, 0);
}

}  // namespace

frmClassEdit::frmClassEdit(QWidget* parent)
    : frmLockedEditWindow(parent, "RES_WINDOW_CHANGE_CLASS_SETTING", 6000, 4980) {
  Placed(WaitLabel(), 120, 120, 5760, 720);
  Placed(EditArea(), 0, 0, 6000, 4980);
  EditArea()->raise();
  QWidget* area = EditArea();
  // A caption's top lies 45 below that of its input, so a row has to be moved in both places.
  const struct {
    const char* key;
    const char* name;
    int top;
  } captions[] = {
      {"RES_CLIENT_COURSE", "lblCourseCaption", 165},
      {"RES_WINDOW_LIMIT_TIME", "lblLimitTimeStatic", 615},
      {"RES_WINDOW_LIMIT_PERCENT", "lblLimitPercentStatic", 1035},
      {"RES_WINDOW_ROUND_TYPE", "lblRoundType", 1455},
      {"RES_WINDOW_ROUND_UNIT", "lblRoundUnit", 1875},
      {"RES_WINDOW_PRIZE_COUNT", "lblPrizeStatic", 2295},
      {"RES_WINDOW_QUALIFY_COUNT", "lblQualifyStatic", 2715},
      {"RES_FILE_NAME", "lblFileNameCaption", 3135},
      {"RES_FINISH_LIMIT", "lblFinishLimit", 3555},
      {"RES_WINNING_TIME", "lblWinningStatic", 3975},
  };
  for (const auto& caption : captions)
    PlaceFitted(LockedEditArea::NewLabel(GetResourceText(caption.key), area, caption.name), 120,
                caption.top, 2520, 255);
  cboCourse_ = new ctlCourseCombo(area);
  cboCourse_->setObjectName(QStringLiteral("cboCourse"));
  Placed(cboCourse_, 2760, 120, 3000, 330);
  // Made in the order of the fields, which Tab follows.
  const int boxTops[] = {570, 990, 1830, 2250, 2670, 3090, 3510, 3930};
  for (int index = 0; index < kBoxCount; ++index) {
    auto* box = new QLineEdit(area);
    box->setObjectName(QStringLiteral("txtData%1").arg(index));
    SelectTextOnFocus(box);
    box->installEventFilter(this);
    Common::basCommonFunction::SetImeMode(box, kClassEditImeDisabled);
    txtData_[static_cast<size_t>(index)] = box;
    Placed(box, 2760, boxTops[index], index == kFileNameBox ? 3000 : 1200, 330);
    // The round type is made inside the loop because Tab follows the order of creation: it has to
    // come after the percentage and before the round unit.
    if (index == kLimitPercentBox) {
      PlaceFitted(LockedEditArea::NewLabel(QStringLiteral("%"), area, "Label1"), 4020, 1035, 300,
                  255);
      cboRoundType_ = new QComboBox(area);
      cboRoundType_->setObjectName(QStringLiteral("cboRoundType"));
      // An item's index is the round type's value; FillFields and OkWriter convert between the two
      // without a table.
      for (const char* key : kClassEditRoundKeys) cboRoundType_->addItem(GetResourceText(key));
      Placed(cboRoundType_, 2760, 1410, 2000, 330);
    }
  }
  PlaceFitted(OkButton(), 3060, 4470, 1335, 375);
  PlaceFitted(CancelButton(), 4500, 4470, 1335, 375);
  Common::ContentWidth::FitTexts(EditArea());
  Common::basCommonFunction::ApplyFontToControls(this);
}

// The class is fetched by its id at each call instead of being held as a pointer. The result is
// null before FindObject, after ClearFields and when the id is not found.
OrvikClient2::clsClassData* frmClassEdit::ClassData() const {
  return mainData_ ? mainData_->ClassData(classId_) : nullptr;
}

bool frmClassEdit::FindObject(OrvikClient2::clsClientSystem& clientSystem,
                              const QString& objectId) {
  mainData_ = clientSystem.DataSystemObject()->MainDataObject();
  classId_ = objectId;
  cboCourse_->setAddEmpty(true);
  cboCourse_->setClientSystemObject(&clientSystem);
  return ClassData() != nullptr;
}

void frmClassEdit::FillFields() {
  // Not checked for null, so this may run only after FindObject has returned true.
  const OrvikClient2::clsClassData& classData = *ClassData();
  setWindowTitle(Common::basCommonFunction::ToControlText(classData.ClassName()) +
                 QStringLiteral(" - ") + GetResourceText("RES_WINDOW_CHANGE_CLASS_SETTING"));
  cboCourse_->setCourseData(classData.CourseData());
  Box(kLimitTimeBox)->setText(classData.LimitTimeToString(kTimePatternH, QString()));
  Box(kLimitPercentBox)->setText(classData.LimitPercentToString(QStringLiteral("0"), QString()));
  cboRoundType_->setCurrentIndex(static_cast<int>(classData.LimitRoundType()));
  Box(kRoundUnitBox)->setText(ClassEditTimeText(classData.LimitRoundUnit()));
  Box(kPrizeBox)->setText(QString::number(classData.PrizeCount()));
  Box(kQualifyBox)->setText(QString::number(classData.QualifyCount()));
  Box(kFileNameBox)->setText(Common::basCommonFunction::ToControlText(classData.FileName()));
  Box(kFinishLimitBox)->setText(classData.FinishTimeLimitToString(kTimePatternH, QString()));
  Box(kWinningBox)->setText(classData.WinningTimeToString(kTimePatternH, QString()));
  // The warning comes once the boxes are filled.
  if (OrvikClient2::clsClientSystem* clientSystem = Frame().ClientSystem())
    basClientControl::WarnEditBeforeEventDay(*clientSystem);
}

void frmClassEdit::ClearFields() {
  mainData_.clear();
  classId_.clear();
}

// The focus stays where it was; a box selects its text once it gets it.
QWidget* frmClassEdit::FirstInput() const {
  return nullptr;
}

std::optional<QString> frmClassEdit::CheckedText(int index, const QString& text) {
  // Empty is accepted for each box; OkWriter decides what it means there.
  if (text.isEmpty()) return text;
  if (index == kFileNameBox)
    return ClassEditFileNameAcceptable(text) ? std::optional<QString>(text) : std::nullopt;
  // A bare number in the finish limit is not taken as hours or minutes but goes on to be read as a
  // time text.
  const std::optional<double> number =
      index == kFinishLimitBox ? std::nullopt : Platform::NumberText::ToNumber(text);
  switch (index) {
    case kLimitPercentBox: {
      // The range is tested after rounding, so 99.6 becomes 100 and passes, while 99.4 becomes 99
      // and is refused.
      const std::optional<int32_t> whole = number ? ClassEditWholeNumber(text) : std::nullopt;
      if (!whole || *whole < kClassEditLowestPercent) return std::nullopt;
      return QString::number(*whole);
    }
    case kPrizeBox:
    case kQualifyBox: {
      const std::optional<int32_t> whole = number ? ClassEditWholeNumber(text) : std::nullopt;
      if (!whole || *whole < 0) return std::nullopt;
      return QString::number(*whole);
    }
    default:
      break;
  }
  // In the limit time 2 means two hours and 90 means 90 / 1440 of a day, an hour and a half. In
  // the round unit and the winning time 2 means two minutes, as the hours rule is for the limit
  // time alone.
  if (number && index == kLimitTimeBox && *number <= kClassEditLastHours)
    return ClassEditTimeText(*number / kClassEditHoursPerDay);
  if (number && *number <= kClassEditLastMinutes)
    return ClassEditTimeText(*number / kClassEditMinutesPerDay);
  // Only the round unit may be a date, in line with OkWriter, which reads that box with
  // TextToDate.
  return ClassEditTimeEntry(text, index == kRoundUnitBox);
}

bool frmClassEdit::CheckBox(int index) {
  // The check can run several times on one entry, so a normalised text must pass again with the
  // same meaning. A typed 90 becomes a time text, which is no longer a plain number and is not
  // converted a second time.
  return CheckedEntry::Take(Box(index), CheckedText(index, Box(index)->text()));
}

// OK reads checked entries only, whichever way it is pressed.
bool frmClassEdit::ReadyToWrite() {
  // Stops at the first refused box; those after it are not checked until the next attempt.
  for (int index = 0; index < kBoxCount; ++index)
    if (!CheckBox(index)) return false;
  return true;
}

clsLockedEdit::Writer frmClassEdit::OkWriter() {
  const OrvikClient2::clsClassData* classData = ClassData();
  if (classData == nullptr)
    return {[](OrvikClient2::clsOperationData&) {}, [](OrvikClient2::clsChangesData&) {}};
  OrvikClient2::clsCourseData* course = cboCourse_->CourseData();
  double limitTime = ClassEditTime(Box(kLimitTimeBox)->text());
  // An empty limit reads as 0, but the class stores a missing limit as kNoTime. Without the
  // conversion an untouched empty box would count as a change.
  if (limitTime == 0) limitTime = kNoTime;
  const int32_t limitPercent = ClassEditCount(Box(kLimitPercentBox)->text());
  const int roundType = cboRoundType_->currentIndex();
  // The log takes the visible name of the round type, the journal its number.
  const QString roundTypeText = cboRoundType_->currentText();
  double roundUnit = Common::CbasGeneral::TextToDate(Box(kRoundUnitBox)->text(), 0);
  // An empty or zero unit becomes one second, so that no zero unit is recorded.
  if (roundUnit == 0) roundUnit = Common::CbasGeneral::kOneSecond;
  const int32_t prizeCount = ClassEditCount(Box(kPrizeBox)->text());
  const int32_t qualifyCount = ClassEditCount(Box(kQualifyBox)->text());
  const QString fileName =
      Common::basCommonFunction::FromControlText(Platform::TrimSpaces(Box(kFileNameBox)->text()));
  double finishLimit = ClassEditTime(Box(kFinishLimitBox)->text());
  if (finishLimit == 0) finishLimit = kNoTime;
  // Here 0 stays 0 and is not turned into kNoTime, unlike the two limits.
  const double winningTime = ClassEditTime(Box(kWinningBox)->text());

  const bool fileNameChanged = fileName != classData->FileName();
  const bool courseChanged = course != classData->CourseData();
  const bool countsChanged =
      prizeCount != classData->PrizeCount() || qualifyCount != classData->QualifyCount();
  // The five limit values are recorded together: a change in one of them writes them all. Times
  // are compared through SameTime because they have been through text and back, which need not
  // return the identical double.
  const bool limitsChanged = !SameTime(limitTime, classData->LimitTime()) ||
                             !SameTime(finishLimit, classData->FinishTimeLimit()) ||
                             roundType != static_cast<int>(classData->LimitRoundType()) ||
                             limitPercent != classData->LimitPercent() ||
                             !SameTime(roundUnit, classData->LimitRoundUnit());
  const bool winningChanged = !SameTime(winningTime, classData->WinningTime());
  const QString objectId = classData->ObjectId();
  // The changes were decided above, and both functions hold copies of the flags and values. The
  // class and the course are captured as plain pointers, so they must still exist when the
  // functions run.
  return {[=](OrvikClient2::clsOperationData& log) {
            if (fileNameChanged) log.AddChangeClassFileNameLog(*classData, fileName);
            if (courseChanged) log.AddChangeClassCourseLog(*classData, course);
            if (countsChanged) log.AddChangeClassCountLog(*classData, prizeCount, qualifyCount);
            if (limitsChanged)
              log.AddChangeClassLimitLog(*classData, limitTime, limitPercent, roundTypeText,
                                         roundUnit, finishLimit);
            if (winningChanged) log.AddChangeClassWinningLog(*classData, winningTime);
          },
          [=](OrvikClient2::clsChangesData& journal) {
            if (courseChanged) journal.AddClassCourseEdit(objectId, course);
            if (countsChanged) journal.AddClassCountEdit(objectId, prizeCount, qualifyCount);
            if (limitsChanged)
              journal.AddClassLimitEdit(objectId, limitTime, limitPercent, roundType, roundUnit,
                                        finishLimit);
            if (fileNameChanged) journal.AddClassFileNameEdit(objectId, fileName);
            if (winningChanged) journal.AddClassWinningEdit(objectId, winningTime);
          }};
}

// Enter runs the box's check and, when it passes, moves on: from the limit
// time to the prize count, from the winning time to OK, else to the next
// box. Leaving a box any other way runs its check too.
bool frmClassEdit::eventFilter(QObject* watched, QEvent* event) {
  const auto box = std::find(txtData_.begin(), txtData_.end(), watched);
  // While the boxes are being filled, their events go straight to the base and no entry is
  // checked.
  if (box == txtData_.end() || Filling()) return frmLockedEditWindow::eventFilter(watched, event);
  const int index = static_cast<int>(box - txtData_.begin());
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
      return frmLockedEditWindow::eventFilter(watched, event);
    if (CheckBox(index)) {
      // From the limit time the jump to the prize count passes over the percentage and the
      // rounding. From the percentage, the next box is the round unit, past the round type's list.
      // The winning time is the last box and has its own branch, which keeps index + 1 in range.
      QWidget* next = index == kWinningBox     ? static_cast<QWidget*>(OkButton())
                      : index == kLimitTimeBox ? Box(kPrizeBox)
                                               : Box(index + 1);
      Common::basCommonFunction::SafeSetFocus(next);
    }
    // Enter is swallowed after a refused entry too; otherwise it would go on to the window.
    return true;
  }
  // OK checks every box itself; Cancel, a menu or another window taking the
  // focus checks nothing.
  if (event->type() == QEvent::FocusOut &&
      CheckedEntry::ChecksOnLeaving(event, OkButton(), CancelButton()) && !EditArea()->isHidden())
    CheckBox(index);
  // The loss of focus is passed on even after a check, since the box still has to handle it.
  return frmLockedEditWindow::eventFilter(watched, event);
}

ORVIK_REGISTER_CONTROL(frmClassEdit)

}  // namespace OrvikClientCtrl2
