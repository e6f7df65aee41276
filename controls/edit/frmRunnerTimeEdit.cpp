/*
 * Edits the start, finish, running, penalty, backup and exclusion times and the check results of
 * one competitor in seventeen boxes. One box index is shared by txtData_, filled_ and read_.
 * FillFields loads the boxes and remembers their texts in filled_, and typing marks one of three
 * groups as changed. ReadyToWrite parses the changed groups into read_, and OkWriter builds the
 * log and journal closures from it. ReadTime compares a box with filled_, so an untouched box
 * keeps the milliseconds its text does not show.
 */
#include "controls/edit/frmRunnerTimeEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>

#include "client/base/OrvikEntityTypes.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionTextForms.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/SoundPlayer.h"
#include "platform/TrimSpaces.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

// The input method stays off in the boxes of times and check results.
constexpr int kTimeEditImeDisabled = 3;
// The boxes shown with hundredths.
constexpr int kTimeEditMilliSecOrder = 2;
// The penalty box closes the timing group, so two constants share the value 11. The groups are 0
// to 11 timing, 12 to 14 backup and 15 onwards exclusion; OnChanged and ReadyToWrite both rely on
// these bounds.
constexpr int kTimeEditPenalty = 11;
constexpr int kTimeEditLastTiming = 11;
constexpr int kTimeEditLastBackup = 14;
constexpr int kTimeEditFirstExclusion = 15;
// The order in which Enter moves from box to box; OK follows the last.
constexpr std::array<int, frmRunnerTimeEdit::kBoxCount> kTimeEditEnterOrder = {
    0, 1, 2, 3, 4, 15, 5, 6, 7, 16, 8, 9, 10, 11, 12, 13, 14};

// The third box of each finish, record and check triple: 2 to 4, 5 to 7, 8 to 10 and 12 to 14. Its
// text is a result, not a time, so it is not parsed.
bool IsCheckBox(int index) {
  return index == 4 || index == 7 || index == 10 || index == 14;
}

// Open upwards: a box added after 16 would count as an exclusion box too.
bool IsExclusionBox(int index) {
  return index >= kTimeEditFirstExclusion;
}

// What an empty time box stands for: no start time, no finish or running
// time, no penalty.
double EmptyTimeOf(int index) {
  // Boxes 0 and 1 are the two start times. ReadTime deals with an empty exclusion box itself, so
  // the last return serves the finish and record boxes.
  if (index <= 1) return Common::CbasGeneral::kNoTime;
  if (index == kTimeEditPenalty) return 0.0;
  return OrvikClient2::kNoRecordTime;
}

// The signed total milliseconds a parsed time stands for.
qint64 TotalMilliseconds(double time, int32_t milliSec) {
  // For example, 0:01:05 with 250 milliseconds gives 65250.
  return static_cast<qint64>(Common::basCommonFunction::DateToMilliseconds(time)) + milliSec;
}

QString WholeSecondsText(qint64 milliseconds) {
  // The integer division cuts and does not round: 65990 gives 65 seconds, shown as 0:01:05.
  return Common::CbasGeneral::FormatTimeOverDay(
      static_cast<double>(milliseconds / 1000) * Common::CbasGeneral::kOneSecond,
      Common::CbasGeneral::kTimePatternH);
}

}  // namespace

frmRunnerTimeEdit::frmRunnerTimeEdit(QWidget* parent)
    : frmLockedEditWindow(parent, "RES_WINDOW_EDIT_RESULT_DETAIL", 9900, 4680) {
  Placed(WaitLabel(), 120, 120, 9660, 720);
  Placed(EditArea(), 0, 0, 9900, 4680);
  // The wait label and the area overlap, so the area is raised to lie on top.
  EditArea()->raise();
  QWidget* area = EditArea();
  const auto caption = [area](const char* key, const char* name, int left, int top) {
    PlaceFitted(LockedEditArea::NewLabel(GetResourceText(key), area, name), left, top, 1500, 255);
  };
  // Columns of the finish time, running time, check result and exclusion.
  constexpr std::array<int, 4> columns = {2400, 4200, 6000, 7800};
  caption("RES_WINDOW_START_TIME", "lblStartCaption", 120, 160);
  caption("RES_WINDOW_START_LIST", "lblStartListCaption", 2400, 120);
  caption("RES_WINDOW_START_GATE", "lblStartGateCaption", 4200, 120);
  caption("RES_WINDOW_FINISH_TIME", "lblFinishCaption", columns[0], 900);
  caption("RES_WINDOW_RECORD_TIME", "lblRecordCaption", columns[1], 900);
  caption("RES_WINDOW_PENACHECK", "lblCheckCaption", columns[2], 900);
  caption("RES_LABEL_NO_TIMING_TIME", "lblExclusionCaption", columns[3], 900);
  caption("RES_WINDOW_PRIMARY_TIMING", "lblPrimaryCaption", 120, 1260);
  caption("RES_WINDOW_SECONDARY_TIMING", "lblSecondaryCaption", 120, 1680);
  caption("RES_WINDOW_MANUAL_CHANGE", "lblManualCaption", 120, 2100);
  caption("RES_LABEL_PENALTY_TIME", "lblPenaltyCaption", 120, 2520);
  caption("RES_CAPTION_BACKUP_TIME", "lblBackupCaption", 120, 3000);
  // Made in the order Enter follows, which Tab follows too.
  for (int index : kTimeEditEnterOrder) {
    auto* box = new QLineEdit(area);
    box->setObjectName(QStringLiteral("txtData%1").arg(index));
    SelectTextOnFocus(box);
    // The filter sees Enter and the loss of focus, which start the check of a box.
    box->installEventFilter(this);
    Common::basCommonFunction::SetImeMode(box, kTimeEditImeDisabled);
    connect(box, &QLineEdit::textChanged, this, [this, index] {
      Common::RunEventHandler(QStringLiteral("frmRunnerTimeEdit.txtData_Change"),
                              [&] { OnChanged(index); });
    });
    // Stored by index, not by order of creation: the sixth box made is number 15. Box(index)
    // depends on this.
    txtData_[static_cast<size_t>(index)] = box;
  }
  const auto place = [this](int index, int left, int top) {
    Placed(Box(index), left, top, 1680, 330);
  };
  place(0, 2400, 420);
  place(1, 4200, 420);
  // Three rows of finish, record and check for primary, secondary and manual. Row 1, column 2 is
  // box 2 + 3 + 2 = 7, at left 6000 and top 1215 + 420 = 1635.
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      place(2 + row * 3 + column, columns[static_cast<size_t>(column)], 1215 + row * 420);
  // The tops 1215 and 1635 line the exclusion boxes up with the primary and secondary rows.
  place(15, columns[3], 1215);
  place(16, columns[3], 1635);
  place(kTimeEditPenalty, columns[0], 2475);
  for (int column = 0; column < 3; ++column)
    place(12 + column, columns[static_cast<size_t>(column)], 2955);
  PlaceFitted(OkButton(), 6960, 4140, 1335, 375);
  PlaceFitted(CancelButton(), 8400, 4140, 1335, 375);
  Common::ContentWidth::FitTexts(EditArea());
  Common::basCommonFunction::ApplyFontToControls(this);
}

bool frmRunnerTimeEdit::FindObject(OrvikClient2::clsClientSystem& clientSystem,
                                   const QString& objectId) {
  return runner_.Find(clientSystem, objectId);
}

void frmRunnerTimeEdit::FillFields() {
  // Not tested for null, so FindObject must have succeeded before.
  const OrvikClient2::clsRunnerData& runner = *runner_.Runner();
  const QString& h = Common::CbasGeneral::kTimePatternH;
  const int order = kTimeEditMilliSecOrder;
  // The position in this list is the box index, so the order must match Stored and the triples in
  // OkWriter. The last two texts are asked for without a fraction, as exclusion times are whole
  // seconds.
  filled_ = {runner.StartListStartTimeToString(h, order),
             runner.StartGateStartTimeToString(h, order),
             runner.PrimaryFinishTimeToString(h, order),
             runner.PrimaryRecordTimeToString(h, order),
             runner.PrimaryResult(),
             runner.SecondaryFinishTimeToString(h, order),
             runner.SecondaryRecordTimeToString(h, order),
             runner.SecondaryResult(),
             runner.CompulsoryFinishTimeToString(h, order),
             runner.CompulsoryRecordTimeToString(h, order),
             runner.CompulsoryResult(),
             runner.PenaltyTimeToString(h, order),
             runner.BackupFinishTimeToString(h, order),
             runner.BackupRecordTimeToString(h, order),
             runner.BackupResult(),
             runner.PrimaryExclusionTimeToString(h),
             runner.SecondaryExclusionTimeToString(h)};
  // setText fires textChanged; OnChanged ignores it while Filling() is true.
  for (int index = 0; index < kBoxCount; ++index)
    Box(index)->setText(filled_[static_cast<size_t>(index)]);
  // A refill counts as unedited, so nothing is written until a box changes again.
  timingChanged_ = false;
  backupChanged_ = false;
  exclusionChanged_ = false;
}

void frmRunnerTimeEdit::ClearFields() {
  runner_.Clear();
}

// The focus stays where it was; a box selects its text once it gets it.
QWidget* frmRunnerTimeEdit::FirstInput() const {
  return nullptr;
}

void frmRunnerTimeEdit::OnChanged(int index) {
  // A flag set below stays set even when the old text is typed back. The group is then written all
  // the same, with the stored values that ReadTime returns for such boxes.
  if (Filling()) return;
  if (index <= kTimeEditLastTiming)
    timingChanged_ = true;
  else if (index <= kTimeEditLastBackup)
    backupChanged_ = true;
  else
    exclusionChanged_ = true;
}

frmRunnerTimeEdit::TimeValue frmRunnerTimeEdit::Stored(const OrvikClient2::clsRunnerData& runner,
                                                       int index) {
  // Gives the value with its full milliseconds, or 0 milliseconds for the exclusion times, which
  // have none. Check boxes fall to the default and give an empty value.
  switch (index) {
    case 0:
      return {runner.StartListStartTime(), runner.StartListStartMilliSec()};
    case 1:
      return {runner.StartGateStartTime(), runner.StartGateStartMilliSec()};
    case 2:
      return {runner.PrimaryFinishTime(), runner.PrimaryFinishMilliSec()};
    case 3:
      return {runner.PrimaryRecordTime(), runner.PrimaryRecordMilliSec()};
    case 5:
      return {runner.SecondaryFinishTime(), runner.SecondaryFinishMilliSec()};
    case 6:
      return {runner.SecondaryRecordTime(), runner.SecondaryRecordMilliSec()};
    case 8:
      return {runner.CompulsoryFinishTime(), runner.CompulsoryFinishMilliSec()};
    case 9:
      return {runner.CompulsoryRecordTime(), runner.CompulsoryRecordMilliSec()};
    case kTimeEditPenalty:
      return {runner.PenaltyTime(), runner.PenaltyMilliSec()};
    case 12:
      return {runner.BackupFinishTime(), runner.BackupFinishMilliSec()};
    case 13:
      return {runner.BackupRecordTime(), runner.BackupRecordMilliSec()};
    case 15:
      return {runner.PrimaryExclusionTime(), 0};
    case 16:
      return {runner.SecondaryExclusionTime(), 0};
    default:
      return {};
  }
}

// A time box: the sign, h:nn:ss and the hundredths, cut; an exclusion box:
// h:nn:ss of the magnitude alone.
bool frmRunnerTimeEdit::Validate(int index) {
  QLineEdit* box = Box(index);
  const QString text = box->text();
  // An empty box is accepted because ReadTime gives emptiness a meaning of its own.
  if (IsCheckBox(index) || text.isEmpty()) return true;
  double time = 0.0;
  int32_t milliSec = 0;
  if (!Common::basCommonFunction::ParseTimeWithFraction(text, time, milliSec)) {
    Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    return false;
  }
  // A total of -65678 becomes -0:01:05.67 in a time box, as 678 / 10 is cut to 67, and 0:01:05 in
  // an exclusion box.
  const qint64 total = TotalMilliseconds(time, milliSec);
  const qint64 magnitude = std::llabs(total);
  const QString normal =
      IsExclusionBox(index)
          ? WholeSecondsText(magnitude)
          : (total < 0 ? QStringLiteral("-") : QString()) + WholeSecondsText(magnitude) +
                QStringLiteral(".%1").arg((magnitude % 1000) / 10, 2, 10, QLatin1Char('0'));
  // A rewrite can fire textChanged and mark the group as changed, so a text already in normal form
  // is left alone.
  if (normal != text) box->setText(normal);
  return true;
}

// A box still showing what it was filled with, or its normal form, stands
// for the stored value to the millisecond: the box shows hundredths only.
bool frmRunnerTimeEdit::ReadTime(int index, TimeValue& value) const {
  const OrvikClient2::clsRunnerData* runner = runner_.Runner();
  const QString text = Box(index)->text();
  const QString& filled = filled_[static_cast<size_t>(index)];
  double time = 0.0;
  int32_t milliSec = 0;
  double filledTime = 0.0;
  int32_t filledMilliSec = 0;
  const bool readable = Common::basCommonFunction::ParseTimeWithFraction(text, time, milliSec);
  // A stored 10:00:00.123 shows as 10:00:00.12. Left alone or typed again as .12 it counts as
  // filled and keeps its 123 milliseconds, while .13 is a new value of 130. Exclusion boxes
  // compare whole seconds without the sign, so -0:00:30 equals 0:00:30.
  const bool asFilled =
      runner != nullptr &&
      (text == filled ||
       (readable &&
        Common::basCommonFunction::ParseTimeWithFraction(filled, filledTime, filledMilliSec) &&
        (IsExclusionBox(index)
             ? std::llabs(TotalMilliseconds(time, milliSec)) / 1000 ==
                   std::llabs(TotalMilliseconds(filledTime, filledMilliSec)) / 1000
             : TotalMilliseconds(time, milliSec) ==
                   TotalMilliseconds(filledTime, filledMilliSec))));
  if (asFilled) {
    value = Stored(*runner, index);
    return true;
  }
  // Reached only by a box that was emptied, or when there is no runner; a box that was filled
  // empty has already returned its stored value.
  if (text.isEmpty()) {
    value = {IsExclusionBox(index) ? 0.0 : EmptyTimeOf(index), 0};
    return true;
  }
  // An exclusion box is never refused: text the parser cannot read goes through TextToTime, and
  // this branch returns true either way.
  if (IsExclusionBox(index)) {
    // Whole seconds of the magnitude, as the box shows it once left.
    value = {readable ? static_cast<double>(std::llabs(TotalMilliseconds(time, milliSec)) / 1000) *
                            Common::CbasGeneral::kOneSecond
                      : Common::CbasGeneral::TextToTime(text, false, false, 0.0),
             0};
    return true;
  }
  // On refusal the value is left as it was, and the caller must not use it.
  if (!readable) return false;
  value = {time, milliSec};
  return true;
}

// "OK" however it was typed (small or full-width letters); any other text
// trimmed, as typed.
QString frmRunnerTimeEdit::ReadCheck(int index) const {
  const QString text =
      Common::basCommonFunction::FromControlText(Platform::TrimSpaces(Box(index)->text()));
  const QString ok = QStringLiteral("OK");
  // The converted form serves the comparison alone: "ok" gives "OK", while "dsq" stays "dsq".
  return Common::CbasGeneral::ToHalfWidth(text, true, true, true, true, true) == ok ? ok : text;
}

bool frmRunnerTimeEdit::ReadyToWrite() {
  // Stops at the first unreadable box and puts the focus there. Boxes of unchanged groups are not
  // read, so their entries in read_ may be out of date; OkWriter writes them only under the
  // group's flag.
  const auto readGroup = [this](int first, int last) {
    for (int index = first; index <= last; ++index) {
      if (IsCheckBox(index)) continue;
      if (!ReadTime(index, read_[static_cast<size_t>(index)])) {
        Common::basCommonFunction::SafeSetFocus(Box(index));
        return false;
      }
    }
    return true;
  };
  if (timingChanged_ && !readGroup(0, kTimeEditLastTiming)) return false;
  if (backupChanged_ && !readGroup(kTimeEditLastTiming + 1, kTimeEditLastBackup)) return false;
  // The result can be ignored, since ReadTime returns true for each exclusion box.
  if (exclusionChanged_) readGroup(kTimeEditFirstExclusion, kBoxCount - 1);
  return true;
}

clsLockedEdit::Writer frmRunnerTimeEdit::OkWriter() {
  const OrvikClient2::clsRunnerData* runner = runner_.Runner();
  // The do-nothing pair lets the caller run both closures without a test of its own.
  if (runner == nullptr)
    return {[](OrvikClient2::clsOperationData&) {}, [](OrvikClient2::clsChangesData&) {}};
  const bool timing = timingChanged_;
  const bool backup = backupChanged_;
  const bool exclusion = exclusionChanged_;
  // The flags and values are copied, so the closures write what was read here whatever happens to
  // the boxes later. The log closure still holds the runner by pointer and needs the record alive.
  const TimeValues read = read_;
  // Mind the two orders: the parameters run finish, record, check, but RunnerTimingSource takes
  // the check result first, then the record time, then the finish time.
  const auto source = [this, &read](int finish, int record, int check) {
    const TimeValue& f = read[static_cast<size_t>(finish)];
    const TimeValue& r = read[static_cast<size_t>(record)];
    return OrvikClient2::RunnerTimingSource{ReadCheck(check), r.time, r.milliSec, f.time,
                                            f.milliSec};
  };
  const OrvikClient2::RunnerTimingSource primary = source(2, 3, 4);
  const OrvikClient2::RunnerTimingSource secondary = source(5, 6, 7);
  const OrvikClient2::RunnerTimingSource compulsory = source(8, 9, 10);
  const OrvikClient2::RunnerTimingSource backupSource = source(12, 13, 14);
  const QString objectId = runner_.ObjectId();
  return {[runner, timing, backup](OrvikClient2::clsOperationData& log) {
            // Timing and backup share one log line; a change of exclusion times alone adds none.
            if (timing || backup) log.AddChangeTimeLog(*runner);
          },
          [=](OrvikClient2::clsChangesData& journal) {
            // The timing group is written as a whole: one changed box sends all of boxes 0 to 11,
            // the untouched ones with their stored values.
            if (timing)
              journal.AddRunnerTimeEdit(objectId, read[0].time, read[0].milliSec, read[1].time,
                                        read[1].milliSec, primary, secondary, compulsory,
                                        read[kTimeEditPenalty].time,
                                        read[kTimeEditPenalty].milliSec);
            if (backup)
              journal.AddGotBackupTime(objectId, backupSource.Result, backupSource.RecordTime,
                                       backupSource.RecordMilliSec, backupSource.FinishTime,
                                       backupSource.FinishMilliSec);
            // Both exclusion times are written when either box changed.
            if (exclusion) {
              journal.AddGotPrimaryExclusionTime(objectId, read[15].time);
              journal.AddGotSecondaryExclusionTime(objectId, read[16].time);
            }
          }};
}

// Enter checks the box and moves on along the fixed order and from the last
// box to OK; leaving a box checks it too. A refused text beeps and keeps the
// focus.
bool frmRunnerTimeEdit::eventFilter(QObject* watched, QEvent* event) {
  // Any other watched object is not found and goes straight to the base filter, as do all events
  // while the boxes are being filled.
  const auto box = std::find(txtData_.begin(), txtData_.end(), watched);
  if (box != txtData_.end() && !Filling()) {
    const int index = static_cast<int>(box - txtData_.begin());
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (Validate(index)) {
          // The next box comes from the position in the Enter order, not from index + 1: from 4 to
          // 15, then to 5. Box 14 is last in the order, so OK follows it.
          const auto at = std::find(kTimeEditEnterOrder.begin(), kTimeEditEnterOrder.end(), index);
          const auto next = std::next(at);
          Common::basCommonFunction::SafeSetFocus(
              next != kTimeEditEnterOrder.end() ? static_cast<QWidget*>(Box(*next)) : OkButton());
        }
        // Enter is consumed even when the text was refused, so the key goes no further.
        return true;
      }
    } else if (event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Switching to another window or opening a popup, such as the context menu, does not count
      // as leaving the box, so it causes no check and no beep.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
          !Validate(index)) {
        QLineEdit* refused = *box;
        // The focus change is still under way inside FocusOut, so taking the focus back is put off
        // until it has finished.
        Common::RunEventHandlerLater(
            refused, QStringLiteral("frmRunnerTimeEdit.txtData_Validate"),
            [refused] { Common::basCommonFunction::SafeSetFocus(refused); });
      }
    }
  }
  // A loss of focus is passed on even after a refusal, so the box still gets the event and can
  // finish its own handling.
  return frmLockedEditWindow::eventFilter(watched, event);
}

ORVIK_REGISTER_CONTROL(frmRunnerTimeEdit)

}  // namespace OrvikClientCtrl2
