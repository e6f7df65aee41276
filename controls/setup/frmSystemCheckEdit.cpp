/*
 * Supplies the fields and the records for a locked edit window whose course is run by
 * frmLockedEditWindow. FindObject fetches the condition data, FillFields copies its flags into the
 * check boxes, and OkWriter compares the boxes with the same data again. conditionData_ links
 * these steps, so FindObject must have succeeded before FillFields runs.
 */
#include "controls/setup/frmSystemCheckEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <utility>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/services/clsConditionData.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/setup/SystemCheckConditionText.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikClientCtrl2 {

namespace {

const QString kSystemCheckLock = QStringLiteral("SYSTEM_CHECK");
constexpr int kSystemCheckEditWidth = 6000;
constexpr int kSystemCheckEditHeight = 3960;

}  // namespace

frmSystemCheckEdit::frmSystemCheckEdit(QWidget* parent)
    : frmLockedEditWindow(parent, "RES_TITLE_SYSTEM_CHECK", kSystemCheckEditWidth,
                          kSystemCheckEditHeight) {
  Placed(WaitLabel(), 120, 120, kSystemCheckEditWidth - 240, 720);
  Placed(EditArea(), 0, 0, kSystemCheckEditWidth, kSystemCheckEditHeight);
  EditArea()->setObjectName(QStringLiteral("picMain"));
  picDetail_ = Placed(new QWidget(EditArea()), 0, 0, kSystemCheckEditWidth, 3360);
  picDetail_->setObjectName(QStringLiteral("picDetail"));
  lblMessage_ = Placed(LockedEditArea::NewLabel(
                           Common::basCommonFunction::GetResourceText("RES_MESSAGE_CHECK_TARGET"),
                           picDetail_, "lblMessage"),
                       120, 120, kSystemCheckEditWidth - 240, 480);
  lblMessage_->setWordWrap(true);
  // The index is the function's number, used alike for the caption, the object name and the array
  // slot that FunctionCheck reads. It also sets the place: index 2 gives a top of 720 + 2 * 300 =
  // 1320, and a height of 285 leaves 15 to the next box.
  for (int index = 0; index < OrvikClient2::kCheckingFunctionCount; ++index) {
    auto* box = new QCheckBox(SystemCheckConditionText::CaptionText(index), picDetail_);
    box->setObjectName(QStringLiteral("chkFunction%1").arg(index));
    Placed(box, 240, 720 + index * 300, 5520, 285);
    chkFunction_[static_cast<size_t>(index)] = box;
  }
  PlaceFitted(OkButton(), kSystemCheckEditWidth - 2910, kSystemCheckEditHeight - 495, 1335, 375);
  PlaceFitted(CancelButton(), kSystemCheckEditWidth - 1455, kSystemCheckEditHeight - 495, 1335,
              375);
  Common::ContentWidth::FitTexts(picDetail_);
  Common::basCommonFunction::ApplyFontToControls(this);
}

void frmSystemCheckEdit::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  // The lock is a fixed name and not the id of a record, which is why FindObject ignores the id it
  // receives.
  frmLockedEditWindow::DataSet(clientSystem, kSystemCheckLock);
}

bool frmSystemCheckEdit::FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString&) {
  // The role lookup returns a more general type. If the object is absent or of another type, the
  // cast gives null and the result is false.
  conditionData_ = dynamic_cast<OrvikClient2::clsConditionData*>(
      clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Condition));
  return conditionData_ != nullptr;
}

void frmSystemCheckEdit::FillFields() {
  // Uses conditionData_ unchecked and so relies on FindObject having returned true.
  for (int index : SystemCheckConditionText::kRowOrder)
    FunctionCheck(index)->setChecked(conditionData_->IsFunctionCheckTarget(index));
}

void frmSystemCheckEdit::ClearFields() {
  // Only the link to the data is dropped; the boxes keep their ticks. OkWriter then finds no data
  // to compare with and collects no changes.
  conditionData_ = nullptr;
}

QWidget* frmSystemCheckEdit::FirstInput() const {
  return FunctionCheck(0);
}

// Only the boxes that differ from the data as it stands at OK.
clsLockedEdit::Writer frmSystemCheckEdit::OkWriter() {
  QList<std::pair<int, bool>> changed;
  for (int index : SystemCheckConditionText::kRowOrder) {
    const bool checked = FunctionCheck(index)->isChecked();
    // A box ticked for a function that the data does not watch adds {index, true}; a box equal to
    // the data adds nothing, even if it was switched back and forth.
    if (conditionData_ && checked != conditionData_->IsFunctionCheckTarget(index))
      changed.append({index, checked});
  }
  // The first function adds nothing to the operation log, the second fills the journal. It
  // captures the list by value, so it works without the boxes and keeps the differences found at
  // this moment.
  return {[](OrvikClient2::clsOperationData&) {},
          [changed](OrvikClient2::clsChangesData& journal) {
            for (const auto& [index, checked] : changed)
              journal.AddChangeSystemCheckTarget(index, checked);
          }};
}

ORVIK_REGISTER_CONTROL(frmSystemCheckEdit)

}  // namespace OrvikClientCtrl2
