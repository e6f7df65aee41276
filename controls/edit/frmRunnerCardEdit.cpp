/*
 * Edits a competitor's card numbers and memo in six text boxes. FillFields loads the boxes, Enter
 * leads from box to box, ReadyToWrite checks the texts, and OkWriter copies them into a
 * RunnerCardValues from which one function writes the log line and another the journal changes.
 * multiCard_, set in FillFields, decides in all later steps whether boxes 2 to 5 count.
 */
#include "controls/edit/frmRunnerCardEdit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/edit/clsRunnerCardInput.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/SoundPlayer.h"
#include "platform/TrimSpaces.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

// The input method stays off in the boxes of card numbers.
constexpr int kCardEditImeDisabled = 3;
// Index of the memo in txtData_. It sits between the card numbers, so the code that handles
// numbers has to step over it.
constexpr int kCardMemoBox = 1;
// The card number shown in a box: empty for none.
const QString kCardEditNumberFormat = QStringLiteral("0");

}  // namespace

frmRunnerCardEdit::frmRunnerCardEdit(QWidget* parent)
    : frmLockedEditWindow(parent, "RES_WINDOW_CHANGE_CARD", 6600, 2550) {
  Placed(WaitLabel(), 120, 120, 6360, 720);
  Placed(EditArea(), 0, 0, 6600, 2550);
  // The edit area covers the whole window, the wait label included, so it has to lie on top.
  EditArea()->raise();
  QWidget* area = EditArea();
  lblRunnerName1_ = LockedEditArea::NewRunnerNameRow(area, 1680, 4800);
  PlaceFitted(LockedEditArea::NewLabel(GetResourceText("RES_WINDOW_CARD_NUMBER"), area,
                                       "lblCardNumberCaption2"),
              120, 540, 1500, 255);
  PlaceFitted(
      LockedEditArea::NewLabel(GetResourceText("RES_CARD_MEMO"), area, "lblCardMemoCaption"), 120,
      930, 1500, 255);
  // Made in the order of their indexes, which Tab and Enter follow.
  for (int index = 0; index < static_cast<int>(txtData_.size()); ++index) {
    auto* box = new QLineEdit(area);
    box->setObjectName(QStringLiteral("txtData%1").arg(index));
    SelectTextOnFocus(box);
    // Sends the keys of the box through eventFilter, which is where Enter is handled.
    box->installEventFilter(this);
    if (index != kCardMemoBox) Common::basCommonFunction::SetImeMode(box, kCardEditImeDisabled);
    txtData_[static_cast<size_t>(index)] = box;
  }
  Placed(Box(0), 1680, 495, 1100, 330);
  Placed(Box(kCardMemoBox), 1680, 885, 4800, 330);
  // The four further cards share one row in steps of 1200 twips: box 2 starts at 1680 and box 5 at
  // 1680 + 3 * 1200 = 5280, ending at 6380 within the width of 6600.
  for (int index = 2; index <= 5; ++index)
    Placed(Box(index), 1680 + (index - 2) * 1200, 1275, 1100, 330);
  PlaceFitted(OkButton(), 3660, 2040, 1335, 375);
  PlaceFitted(CancelButton(), 5100, 2040, 1335, 375);
  Common::ContentWidth::FitTexts(EditArea());
  Common::basCommonFunction::ApplyFontToControls(this);
}

bool frmRunnerCardEdit::FindObject(OrvikClient2::clsClientSystem& clientSystem,
                                   const QString& objectId) {
  return runner_.Find(clientSystem, objectId);
}

// Needs a runner that FindObject has found, as Runner() is dereferenced at once.
void frmRunnerCardEdit::FillFields() {
  const OrvikClient2::clsRunnerData& runner = *runner_.Runner();
  // Kept for the length of the edit, so that the check and the writing go by the same boxes that
  // were shown, even if the event's setting changes meanwhile.
  multiCard_ = runner_.MainData()->UseMultiCardFlag();
  LockedEditArea::ShowRunnerName(lblRunnerName1_, runner.RunnerName());
  Box(0)->setText(runner.CardNumberToString(kCardEditNumberFormat));
  // The memo is converted for display here and converted back with FromControlText in OkWriter;
  // the two calls belong together.
  Box(kCardMemoBox)->setText(Common::basCommonFunction::ToControlText(runner.CardMemo()));
  Box(2)->setText(runner.CardNumber2ToString(kCardEditNumberFormat));
  Box(3)->setText(runner.CardNumber3ToString(kCardEditNumberFormat));
  Box(4)->setText(runner.CardNumber4ToString(kCardEditNumberFormat));
  Box(5)->setText(runner.CardNumber5ToString(kCardEditNumberFormat));
  // The hidden boxes are filled all the same, but neither ReadyToWrite nor OkWriter reads them
  // while multiCard_ is false.
  for (int index = 2; index <= 5; ++index) Box(index)->setVisible(multiCard_);
}

void frmRunnerCardEdit::ClearFields() {
  lblRunnerName1_->clear();
  runner_.Clear();
}

// The focus stays where it was; a box selects its text once it gets it.
QWidget* frmRunnerCardEdit::FirstInput() const {
  return nullptr;
}

bool frmRunnerCardEdit::NumberReadable(int index) {
  if (clsRunnerCardInput::ReadNumber(Box(index)->text())) return true;
  Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
  Common::basCommonFunction::SafeSetFocus(Box(index));
  return false;
}

// Stops at the first unreadable number, so there is one beep and the focus lands on that box.
// Hidden boxes are left out, because the operator could not reach them to correct a text. The memo
// is trimmed in its box, where OkWriter picks it up.
bool frmRunnerCardEdit::ReadyToWrite() {
  if (!NumberReadable(0)) return false;
  if (multiCard_)
    for (int index = 2; index <= 5; ++index)
      if (!NumberReadable(index)) return false;
  Box(kCardMemoBox)->setText(Platform::TrimSpaces(Box(kCardMemoBox)->text()));
  return true;
}

// The box texts are read here and captured by value, so the two returned functions do not depend
// on the boxes when they run. Without a runner both functions do nothing, and neither log nor
// journal gets an entry.
clsLockedEdit::Writer frmRunnerCardEdit::OkWriter() {
  const OrvikClient2::clsRunnerData* runner = runner_.Runner();
  if (runner == nullptr)
    return {[](OrvikClient2::clsOperationData&) {}, [](OrvikClient2::clsChangesData&) {}};
  RunnerCardValues values;
  values.MultiCard = multiCard_;
  values.Numbers[0] = clsRunnerCardInput::ReadNumber(Box(0)->text()).value_or(0);
  values.Memo = Common::basCommonFunction::FromControlText(Box(kCardMemoBox)->text());
  if (multiCard_) {
    // Numbers has no place for the memo, so the further cards move down by one: box 2 goes to
    // Numbers[1] and box 5 to Numbers[4].
    for (int index = 2; index <= 5; ++index)
      values.Numbers[static_cast<size_t>(index - 1)] =
          clsRunnerCardInput::ReadNumber(Box(index)->text()).value_or(0);
    // Has to follow the loop, since it works on the whole array, the first card number included.
    clsRunnerCardInput::CloseGaps(values.Numbers);
  }
  const QString objectId = runner_.ObjectId();
  return {[runner, values](OrvikClient2::clsOperationData& log) {
            clsRunnerCardInput::StockLogLine(log, *runner, values);
          },
          [runner, values, objectId](OrvikClient2::clsChangesData& journal) {
            clsRunnerCardInput::StockChanges(journal, objectId, *runner, values);
          }};
}

// Enter moves along the visible boxes in the order of their indexes and on
// to OK, after checking the first card number; it presses nothing of the
// window.
bool frmRunnerCardEdit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const auto box = std::find(txtData_.begin(), txtData_.end(), watched);
    if (box != txtData_.end() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      const int index = static_cast<int>(box - txtData_.begin());
      // Applies to each card number box, 0 and 2 to 5 alike. Returning true uses up the key, so
      // the focus stays on the unreadable text.
      if (index != kCardMemoBox && !NumberReadable(index)) return true;
      // With a single card, Enter in the memo (box 1) passes over the hidden boxes 2 to 5, reaches
      // the end and goes to OK; with several cards it goes to box 2.
      auto next = std::next(box);
      while (next != txtData_.end() && (*next)->isHidden()) ++next;
      Common::basCommonFunction::SafeSetFocus(next != txtData_.end() ? static_cast<QWidget*>(*next)
                                                                     : OkButton());
      return true;
    }
  }
  return frmLockedEditWindow::eventFilter(watched, event);
}

ORVIK_REGISTER_CONTROL(frmRunnerCardEdit)

}  // namespace OrvikClientCtrl2
