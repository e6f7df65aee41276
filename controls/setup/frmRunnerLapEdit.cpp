/*
 * Lays out a fixed grid of lap boxes, fills it from one competitor's stored laps and turns the
 * corrected entries into a log entry and a journal record. FindObject comes first: it sets
 * controlCount_, from which LegCount derives the range that filling, totals and OK share. Texts go
 * through clsLapEntry, which normalises an entry, sums the boxes and gives the values for OK. The
 * modified_ flag links typing to OkWriter, so an untouched window writes nothing. Enter and
 * leaving a box both lead through eventFilter to CheckBox, which also refreshes the totals.
 */
#include "controls/setup/frmRunnerLapEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/setup/clsLapEntry.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/Format.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

constexpr int kLapEditWidth = 7080;
constexpr int kLapEditHeight = 7380;
constexpr int kLapRows = 13;
constexpr int kLapColumnWidth = 1710;
constexpr int kLapRowStep = 360;
// The value rows begin right below the grid, at 120 + 13 * 360 = 4800. The 51 boxes need four
// columns of 13, which end at 120 + 4 * 1710 = 6960, within the width of 7080; more boxes or fewer
// rows would break this.
constexpr int kLapValuesTop = 120 + kLapRows * kLapRowStep;
// The input method stays off in the lap boxes.
constexpr int kLapEditImeDisabled = 3;
const QString kLapEditTooManyControls = QStringLiteral("Too many controls");

}  // namespace

frmRunnerLapEdit::frmRunnerLapEdit(QWidget* parent)
    : frmLockedEditWindow(parent, "RES_WINDOW_EDIT_LAP", kLapEditWidth, kLapEditHeight) {
  Placed(WaitLabel(), 120, 120, kLapEditWidth - 240, 720);
  Placed(EditArea(), 0, 0, kLapEditWidth, kLapEditHeight);
  // The edit area covers the whole window, the wait label included, so it has to lie on top when
  // it is shown.
  EditArea()->raise();
  QWidget* area = EditArea();
  // Made in the order of their indexes, which Tab and Enter follow.
  for (int index = 0; index < kBoxCount; ++index) {
    // Boxes run down a column before the next one starts. Index 30 falls in column 30 / 13 = 2 and
    // row 30 % 13 = 4, so it stands at left 3540 and top 1560.
    const int left = 120 + index / kLapRows * kLapColumnWidth;
    const int top = 120 + index % kLapRows * kLapRowStep;
    auto* label = LockedEditArea::NewLabel(QString(), area, "lblData");
    label->setObjectName(QStringLiteral("lblData%1").arg(index));
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Placed(label, left, top + 30, 360, 255);
    auto* box = new QLineEdit(area);
    box->setObjectName(QStringLiteral("txtData%1").arg(index));
    Placed(box, left + 420, top, 1110, 300);
    SelectTextOnFocus(box);
    box->installEventFilter(this);
    Common::basCommonFunction::SetImeMode(box, kLapEditImeDisabled);
    // textChanged also fires for setText, so the window's own writes are told apart by Filling()
    // and do not count as an edit.
    connect(box, &QLineEdit::textChanged, this, [this] {
      if (!Filling()) modified_ = true;
    });
    // All boxes exist from the start but stay hidden until FillFields shows those the course
    // needs.
    label->hide();
    box->hide();
    lblData_[static_cast<size_t>(index)] = label;
    txtData_[static_cast<size_t>(index)] = box;
  }
  lblRecord_ = NewValueRow("RES_WINDOW_RESULT", "lblRecordCaption", "lblRecord", kLapValuesTop);
  lblTotal_ =
      NewValueRow("RES_WINDOW_LAP_TOTAL", "lblTotalCaption", "lblTotal", kLapValuesTop + 360);
  lblDiff_ = NewValueRow("RES_WINDOW_LAP_DIFF", "lblDiffCaption", "lblDiff", kLapValuesTop + 720);
  QLabel* explanation = LockedEditArea::NewLabel(GetResourceText("RES_WINDOW_LAP_DISCRIPTION"),
                                                 area, "lblDiscription");
  explanation->setWordWrap(true);
  Placed(explanation, 120, kLapValuesTop + 1140, kLapEditWidth - 240, 600);
  PlaceFitted(OkButton(), kLapEditWidth - 2910, kLapEditHeight - 615, 1335, 375);
  PlaceFitted(CancelButton(), kLapEditWidth - 1455, kLapEditHeight - 615, 1335, 375);
  Common::basCommonFunction::ApplyFontToControls(this);
  // The caption is found by name, so the names given to NewValueRow must pair up, as lblRecord
  // does with lblRecordCaption. This runs after the font is applied because the caption's fitted
  // width depends on it; the 1 is added because right() is the last pixel inside the rectangle.
  for (QLabel* value : {lblRecord_, lblTotal_, lblDiff_}) {
    QLabel* caption = area->findChild<QLabel*>(value->objectName() + QStringLiteral("Caption"));
    Common::ContentWidth::FitText(caption);
    value->move(caption->geometry().right() + 1 + Common::frmTwips::ToPixels(120), caption->y());
  }
  // A course of too many controls is refused in words of its own; the lock
  // stays held until the window closes.
  connect(&Frame(), &clsLockedEdit::StateChanged, this, [this](clsLockedEdit::State state) {
    // FindObject returns false for several reasons; the flag picks out the one that has its own
    // text.
    if (state == clsLockedEdit::State::Refused && tooManyControls_)
      WaitLabel()->setText(kLapEditTooManyControls);
  });
}

QLabel* frmRunnerLapEdit::NewValueRow(const char* captionKey, const char* captionName,
                                      const char* valueName, int top) {
  Placed(LockedEditArea::NewLabel(GetResourceText(captionKey), EditArea(), captionName), 120, top,
         1500, 255);
  return Placed(LockedEditArea::NewLabel(QString(), EditArea(), valueName), 1740, top, 3000, 255);
}

bool frmRunnerLapEdit::FindObject(OrvikClient2::clsClientSystem& clientSystem,
                                  const QString& objectId) {
  // Reset before the first return, so that an earlier course's refusal does not colour the message
  // for this one.
  tooManyControls_ = false;
  if (!runner_.Find(clientSystem, objectId)) return false;
  const OrvikClient2::clsCourseData* course = runner_.Runner()->CourseData();
  // A competitor without a course, or with a course of no controls, has no legs to edit and is
  // refused.
  if (course == nullptr || course->ControlCount() <= 0) return false;
  controlCount_ = course->ControlCount();
  tooManyControls_ = controlCount_ > kMaxControls;
  return !tooManyControls_;
}

// A course has one leg more than controls, the last one to the finish: 8 controls give 9 legs. The
// cap keeps the index inside the arrays even while controlCount_ holds the count of a refused
// course.
int frmRunnerLapEdit::LegCount() const {
  return std::min(controlCount_ + 1, kBoxCount);
}

void frmRunnerLapEdit::FillFields() {
  using Common::CbasGeneral::kTimePatternH;
  // Dereferenced untested, so this may run only after FindObject has succeeded.
  const OrvikClient2::clsRunnerData& runner = *runner_.Runner();
  const int order = runner_.MainData()->MilliSecOrder();
  QString result = runner.ResultToString(order, false);
  if (runner.DisqualifyFlag())
    result +=
        QStringLiteral("(") + runner.RecordTimeToString(kTimePatternH, order) + QStringLiteral(")");
  lblRecord_->setText(result);
  const std::unique_ptr<OrvikClient2::clsLapData> laps =
      Frame().ClientSystem()->DataSystemObject()->LapData(runner_.ObjectId(), false);
  // No lap data counts as zero laps, which leaves the boxes empty for entry from scratch.
  const int lapCount = laps ? laps->LapCount() : 0;
  for (int index = 0; index < kBoxCount; ++index) {
    const int leg = index + 1;
    const bool shown = index < LegCount();
    // Boxes past the course or past the stored laps are emptied too, so no text of a former
    // filling remains. Laps are numbered from 1, boxes from 0.
    Box(index)->setText(shown && leg <= lapCount
                            ? laps->LapTimeToString(leg, QString(), QString(), QStringLiteral("?"),
                                                    QStringLiteral("X"))
                                  .trimmed()
                            : QString());
    // With 8 controls the boxes 0 to 7 read "1" to "8" and box 8 reads "F".
    BoxLabel(index)->setText(leg == LegCount() ? QStringLiteral("F") : QString::number(leg));
    BoxLabel(index)->setVisible(shown);
    Box(index)->setVisible(shown);
  }
  ShowTotals();
  // Cleared last, after the writes above, so that the freshly filled window counts as unchanged.
  modified_ = false;
}

void frmRunnerLapEdit::ClearFields() {
  for (QLabel* label : {lblRecord_, lblTotal_, lblDiff_}) label->clear();
  runner_.Clear();
}

QWidget* frmRunnerLapEdit::FirstInput() const {
  return Box(0);
}

void frmRunnerLapEdit::ShowTotals() {
  // The sum is taken from the boxes as they stand, not from the stored laps, so it shows
  // corrections before OK.
  QStringList texts;
  for (int index = 0; index < LegCount(); ++index) texts << Box(index)->text();
  const double total = clsLapEntry::Total(texts);
  lblTotal_->setText(Platform::Format::Value(total, Common::CbasGeneral::kTimePatternH));
  const OrvikClient2::clsRunnerData* runner = runner_.Runner();
  lblDiff_->setText(clsLapEntry::Difference(runner ? runner->RecordTime() : 0.0, total));
  for (QLabel* label : {lblRecord_, lblTotal_, lblDiff_}) Common::ContentWidth::Refit(label);
}

bool frmRunnerLapEdit::CheckBox(QLineEdit* box) {
  const std::optional<QString> entry = clsLapEntry::Normalised(box->text());
  {
    // Rewriting an entry is no edit of the user's, whose typing has already set modified_. The
    // braces end the filling before the focus may move, since eventFilter ignores events while it
    // lasts.
    LockedEditArea::FillingScope filling(Area());
    if (entry) box->setText(*entry);
  }
  ShowTotals();
  if (entry) return true;
  Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
  Common::basCommonFunction::SafeSetFocus(box);
  return false;
}

// Without a change nothing is written: the window only gives the lock back.
clsLockedEdit::Writer frmRunnerLapEdit::OkWriter() {
  const OrvikClient2::clsRunnerData* runner = runner_.Runner();
  if (runner == nullptr || !modified_)
    return {[](OrvikClient2::clsOperationData&) {}, [](OrvikClient2::clsChangesData&) {}};
  QList<double> values;
  // One value for each leg in order, empty boxes included, so position 0 is the leg to the first
  // control and the last is the finish.
  for (int index = 0; index < LegCount(); ++index) values << clsLapEntry::Value(Box(index)->text());
  const QString objectId = runner_.ObjectId();
  // The log writer keeps a pointer to the competitor, which must still exist when it runs; the
  // journal writer holds copies and is unaffected by later changes to the boxes.
  return {[runner](OrvikClient2::clsOperationData& log) { log.AddChangeLapLog(*runner); },
          [objectId, values](OrvikClient2::clsChangesData& journal) {
            journal.AddRunnerLapEdit(objectId, values);
          }};
}

// Enter checks the box and moves on to the next leg, from the last to OK;
// leaving a box for another of the window checks it too.
bool frmRunnerLapEdit::eventFilter(QObject* watched, QEvent* event) {
  const auto box = std::find(txtData_.begin(), txtData_.end(), watched);
  if (box == txtData_.end() || Filling()) return frmLockedEditWindow::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
      return frmLockedEditWindow::eventFilter(watched, event);
    if (CheckBox(*box)) {
      // Boxes beyond the course are hidden, so with 8 controls Enter in box 8 goes to OK. The test
      // for the end has to come first, as box 50 has no successor to look at. Moving the focus
      // then brings a FocusOut, which checks the rewritten text once more.
      const auto next = std::next(box);
      Common::basCommonFunction::SafeSetFocus(next != txtData_.end() && !(*next)->isHidden()
                                                  ? static_cast<QWidget*>(*next)
                                                  : OkButton());
    }
    return true;
  }
  if (event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Switching to another window or opening a popup is not leaving the box; a check there would
    // beep and pull the focus back. Nor is a box checked when it loses the focus because the area
    // is hidden.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        !EditArea()->isHidden())
      CheckBox(*box);
  }
  return frmLockedEditWindow::eventFilter(watched, event);
}

ORVIK_REGISTER_CONTROL(frmRunnerLapEdit)

}  // namespace OrvikClientCtrl2
