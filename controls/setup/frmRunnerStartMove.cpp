/*
 * Gathers classes, an optional range of start times and an amount, then shifts the starts of the
 * competitors they select. The rules for reading entries, choosing competitors, refusing and
 * writing are in RunnerStartMove; the dialog supplies the input and asks for confirmation. DataSet
 * has to run before OK can do anything, since it sets the client system, fills the class list and
 * shows the panel. ApplyOptions opens the controls that belong to the chosen options, and both the
 * Enter key and OnOk follow the same choices. OnOk reads the boxes, tests the move, asks, tests
 * again and then writes.
 */
#include "controls/setup/frmRunnerStartMove.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <memory>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/setup/RunnerStartMove.h"
#include "controls/shell/CheckedEntry.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/basClientControl.h"
#include "controls/shell/ctlClassCheckList.h"
#include "platform/Prompt.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kStartMoveRoutine = QStringLiteral("frmRunnerStartMove");
constexpr int kStartMoveImeDisabled = 3;

QLabel* NewStartMoveLabel(const char* key, QWidget* parent, const char* name, int left, int top,
                          int width) {
  auto* label = new QLabel(GetResourceText(key), parent);
  label->setObjectName(QString::fromLatin1(name));
  PlaceFitted(label, left, top, width, 255);
  return label;
}

QPushButton* NewStartMoveButton(const char* key, QWidget* parent, const char* name, int left,
                                int top, int width) {
  auto* button = new QPushButton(GetResourceText(key), parent);
  button->setObjectName(QString::fromLatin1(name));
  PlaceFitted(button, left, top, width, 375);
  return button;
}

// A pair of options of which one is chosen; the first one at first.
std::array<QRadioButton*, 2> NewStartMoveOptions(QWidget* parent, const char* name,
                                                 const char* firstKey, const char* secondKey,
                                                 int top, int pitch) {
  // All the radio buttons share one parent, where Qt would treat them as a single exclusive set. A
  // group for each pair lets the class, time and direction choices stand side by side.
  auto* group = new QButtonGroup(parent);
  std::array<QRadioButton*, 2> options{};
  const char* keys[] = {firstKey, secondKey};
  for (int index = 0; index < 2; ++index) {
    options[index] = new QRadioButton(GetResourceText(keys[index]), parent);
    options[index]->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(index));
    PlaceFitted(options[index], 240, top + pitch * index, 2400, 285);
    group->addButton(options[index], index);
  }
  options[0]->setChecked(true);
  return options;
}

Platform::Prompt::Answer StartMoveMessage(QWidget* window, const QString& text,
                                          Platform::Prompt::Icon icon,
                                          Platform::Prompt::Buttons buttons) {
  Platform::Prompt::Message message;
  message.text = text;
  message.title = window->windowTitle();
  message.buttons = buttons;
  message.icon = icon;
  return Platform::Prompt::Current().ShowMessage(message);
}

}  // namespace

frmRunnerStartMove::frmRunnerStartMove(QWidget* parent)
    : QDialog(parent), lblWait_(new QLabel(this)), picEdit_(new QWidget(this)) {
  // Closing also deletes the dialog, so it must be created with new, and a plain pointer to it
  // must not be used after it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_WINDOW_START_MOVE"));
  setFixedSize(ToPixels(6000), ToPixels(6840));
  lblWait_->setObjectName(QStringLiteral("lblWait"));
  lblWait_->setWordWrap(true);
  Placed(lblWait_, 120, 120, 5760, 720);
  picEdit_->setObjectName(QStringLiteral("picEdit"));
  Placed(picEdit_, 0, 0, 6000, 6840);
  // Stays hidden until DataSet finds a connection. The panel was created after the wait label and
  // covers the whole dialog, so once shown it hides the label.
  picEdit_->hide();

  NewStartMoveLabel("RES_TARGET_CLASSES", picEdit_, "lblClass", 120, 120, 2400);
  optClass_ = NewStartMoveOptions(picEdit_, "optClass", "RES_ALL_CLASSES", "RES_SELECTED_CLASSES",
                                  420, 300);
  lstClass_ = new ctlClassCheckList(picEdit_);
  lstClass_->setObjectName(QStringLiteral("lstClass"));
  Placed(lstClass_, 480, 1050, 3600, 2160);
  cmdClassAll_ =
      NewStartMoveButton("RES_STYLE_SELECT_ALL", picEdit_, "cmdClassAll", 4200, 1050, 1575);
  cmdClassClear_ =
      NewStartMoveButton("RES_STYLE_SELECT_CLEAR", picEdit_, "cmdClassClear", 4200, 1530, 1575);

  NewStartMoveLabel("RES_TARGET_TIME", picEdit_, "lblTime", 120, 3330, 2400);
  optTime_ =
      NewStartMoveOptions(picEdit_, "optTime", "RES_ALL_TIME", "RES_SELECTED_TIME", 3630, 300);
  NewStartMoveLabel("RES_CHANGE_TIME", picEdit_, "lblChange", 120, 4740, 2400);
  // The pitch is 390 here, not 300 as for the other pairs, because each of these options has a box
  // 330 high beside it.
  optChange_ = NewStartMoveOptions(picEdit_, "optChange", "RES_FORWARD_TIME", "RES_BACKWARD_TIME",
                                   5070, 390);
  // Made in the order of the boxes, which Tab follows.
  const struct {
    int left;
    int top;
  } boxPlaces[] = {{480, 4260}, {2100, 4260}, {2760, 5040}, {2760, 5430}};
  // The places follow the order of the Box enum, which also indexes txtData_. Index 3, kBackward,
  // lands at top 5430, next to the second direction option at 5070 + 390 = 5460. A reordered enum
  // needs a reordered table.
  for (int index = 0; index < kBoxCount; ++index) {
    auto* box = new QLineEdit(picEdit_);
    box->setObjectName(QStringLiteral("txtData%1").arg(index));
    SelectTextOnFocus(box);
    box->installEventFilter(this);
    Common::basCommonFunction::SetImeMode(box, kStartMoveImeDisabled);
    Placed(box, boxPlaces[index].left, boxPlaces[index].top, 1200, 330);
    txtData_[static_cast<size_t>(index)] = box;
  }
  NewStartMoveLabel("RES_MTR_MANAGER_TILDE", picEdit_, "lblTilde", 1740, 4305, 300);
  cmdOK_ = NewStartMoveButton("RES_CLIENT_CONTROL_OK", picEdit_, "cmdOK", 3060, 6240, 1335);
  cmdCancel_ =
      NewStartMoveButton("RES_CLIENT_CONTROL_CANCEL", picEdit_, "cmdCancel", 4500, 6240, 1335);
  Common::ContentWidth::FitTexts(picEdit_);
  Common::basCommonFunction::ApplyFontToControls(this);

  // clicked comes from the user and not from setChecked, so code that checks an option itself must
  // call ApplyOptions afterwards.
  for (const auto* options : {&optClass_, &optTime_, &optChange_})
    for (QRadioButton* option : *options)
      connect(option, &QRadioButton::clicked, this, &frmRunnerStartMove::ApplyOptions);
  connect(cmdClassAll_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kStartMoveRoutine, [this] { lstClass_->SelectAll(); });
  });
  connect(cmdClassClear_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kStartMoveRoutine, [this] { lstClass_->ClearAll(); });
  });
  connect(cmdOK_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kStartMoveRoutine, [this] { OnOk(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::close);
  // The first options were checked before anything was connected, so the enabled states are set
  // once by hand.
  ApplyOptions();
}

// Derives every enabled state from the options, so it can run at any time and in any order.
// Disabled boxes keep their text, and it returns to use when the user switches back.
void frmRunnerStartMove::ApplyOptions() {
  const bool selectedClasses = optClass_[1]->isChecked();
  lstClass_->setEnabled(selectedClasses);
  cmdClassAll_->setEnabled(selectedClasses);
  cmdClassClear_->setEnabled(selectedClasses);
  const bool range = optTime_[1]->isChecked();
  txtData_[kRangeFrom]->setEnabled(range);
  txtData_[kRangeTo]->setEnabled(range);
  const bool forward = optChange_[0]->isChecked();
  txtData_[kForward]->setEnabled(forward);
  txtData_[kBackward]->setEnabled(!forward);
}

void frmRunnerStartMove::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  // Signals of a former client system are cut first, otherwise its disconnection would still close
  // this dialog. A null argument stops after this and leaves the dialog without a system, in which
  // case OnOk does nothing.
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = clientSystem;
  if (!clientSystem_) return;
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, &QDialog::close);
  // Offline the list stays unfilled and the panel hidden, so that just the message is seen.
  if (clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect) {
    picEdit_->hide();
    lblWait_->setText(GetResourceText("RES_WINDOW_OFFLINE"));
    return;
  }
  lstClass_->DataSet(clientSystem_->DataSystemObject());
  // A new, empty table for each call, so no ticks carry over from an earlier client system; OnOk
  // reads the ticked classes from it.
  lstClass_->setSelectionTable(std::make_shared<QStringList>());
  picEdit_->show();
  basClientControl::WarnEditBeforeEventDay(*clientSystem_);
}

std::optional<QString> frmRunnerStartMove::CheckedText(int index) const {
  const QString text = txtData_[static_cast<size_t>(index)]->text();
  // Amounts and times of day are read by different rules, so the index decides which one applies.
  return index == kForward || index == kBackward ? RunnerStartMove::AmountEntry(text)
                                                 : RunnerStartMove::RangeEntry(text);
}

bool frmRunnerStartMove::CheckBox(int index) {
  return CheckedEntry::Take(txtData_[static_cast<size_t>(index)], CheckedText(index));
}

// Enter runs the box's check and, when it passes, moves on to the next box
// open to input, from the last one to OK. Leaving a box any other way runs
// its check too.
bool frmRunnerStartMove::eventFilter(QObject* watched, QEvent* event) {
  const auto found = std::find(txtData_.begin(), txtData_.end(), watched);
  if (found == txtData_.end()) return QDialog::eventFilter(watched, event);
  // The position in txtData_ is also the Box value that CheckedText goes by.
  const int index = static_cast<int>(found - txtData_.begin());
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return QDialog::eventFilter(watched, event);
    Common::RunEventHandler(kStartMoveRoutine, [&] {
      if (!CheckBox(index)) return;
      // Boxes closed by the options are passed over. With a range and backward chosen, Enter in
      // kRangeTo skips kForward and goes to kBackward; with forward chosen, Enter in kForward
      // finds nothing open after it and goes to OK.
      const auto next = std::find_if(found + 1, txtData_.end(),
                                     [](const QLineEdit* box) { return box->isEnabled(); });
      Common::basCommonFunction::SafeSetFocus(next == txtData_.end() ? static_cast<QWidget*>(cmdOK_)
                                                                     : *next);
    });
    // Enter is consumed even when the check fails. Passed on, it could reach the dialog's default
    // button and press it.
    return true;
  }
  if (event->type() == QEvent::FocusOut &&
      CheckedEntry::ChecksOnLeaving(event, cmdOK_, cmdCancel_) && !picEdit_->isHidden())
    Common::RunEventHandler(kStartMoveRoutine, [&] { CheckBox(index); });
  return QDialog::eventFilter(watched, event);
}

std::optional<double> frmRunnerStartMove::BoxTime(Box box, bool amount) {
  const double time = RunnerStartMove::EntryTime(txtData_[box]->text());
  // EntryTime gives -1.0 for an entry that is no time. A range end of 0 is therefore accepted,
  // while an amount must be above 0, since 0 would move nothing.
  if (amount ? time > 0 : time != -1.0) return time;
  Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
  Common::basCommonFunction::SafeSetFocus(txtData_[box]);
  return std::nullopt;
}

void frmRunnerStartMove::OnOk() {
  if (!clientSystem_ || !clientSystem_->DataSystemObject()) return;
  // A box OK takes the focus from has not been checked yet.
  for (int index = 0; index < kBoxCount; ++index) {
    QLineEdit* box = txtData_[static_cast<size_t>(index)];
    // All four boxes are rewritten, the disabled ones too. A text the check refuses is kept and
    // goes through FinalEntry as it is; BoxTime then judges the boxes that are in use.
    box->setText(RunnerStartMove::FinalEntry(CheckedText(index).value_or(box->text())));
  }
  const bool allClasses = optClass_[0]->isChecked();
  const OrvikClient2::StyleSelection selection = lstClass_->SelectionTable();
  const QStringList ticked = selection ? *selection : QStringList();
  // These bounds go to Candidates when all times are chosen; the range option replaces both.
  double from = 0;
  double to = Common::CbasGeneral::kNoTime;
  if (optTime_[1]->isChecked()) {
    // The ends are read one after the other, so the beep and the focus go to the first box that
    // fails and the second is not looked at.
    const std::optional<double> rangeFrom = BoxTime(kRangeFrom, false);
    if (!rangeFrom) return;
    const std::optional<double> rangeTo = BoxTime(kRangeTo, false);
    if (!rangeTo) return;
    from = *rangeFrom;
    to = *rangeTo;
  }
  const bool forward = optChange_[0]->isChecked();
  // Just the box of the chosen direction is read; whatever the other one holds has no effect.
  const std::optional<double> amount = BoxTime(forward ? kForward : kBackward, true);
  if (!amount) return;
  // The direction becomes the sign: an amount of 0.5 gives -0.5 for backward. From here on Refusal
  // and Stock work with this one signed value.
  const double move = forward ? *amount : -*amount;

  // The competitors concerned as the data stands, tested; nullopt once the
  // refusal was shown.
  const auto chooseAndTest = [&]() -> std::optional<QList<OrvikClient2::clsRunnerData*>> {
    // Tested on each run, because the second one follows a question during which the client system
    // may have gone.
    if (!clientSystem_ || !clientSystem_->DataSystemObject()) return std::nullopt;
    const OrvikClient2::clsMainData& mainData =
        *clientSystem_->DataSystemObject()->MainDataObject();
    // The class ids are collected anew from the current data on each run, so with all classes
    // chosen the second run also covers classes added meanwhile.
    const QList<OrvikClient2::clsRunnerData*> candidates = RunnerStartMove::Candidates(
        mainData, allClasses ? RunnerStartMove::AllClassIds(mainData) : ticked, allClasses, from,
        to);
    // One reason against one candidate stops the whole move, so no part of the group is shifted
    // without the rest.
    const std::optional<QString> refusal = RunnerStartMove::Refusal(
        candidates, *clientSystem_->NetworkSystemObject()->LockDataObject(), move);
    if (!refusal) return candidates;
    StartMoveMessage(this, *refusal, Platform::Prompt::Icon::Critical,
                     Platform::Prompt::Buttons::Ok);
    return std::nullopt;
  };
  // The first run serves to refuse before the user is asked. Its list is dropped, as the pointers
  // in it may no longer be valid once the question is answered.
  if (!chooseAndTest()) return;
  if (StartMoveMessage(this, GetResourceText("RES_ALL_CHANGE_TIME_CONFIRM"),
                       Platform::Prompt::Icon::Question,
                       Platform::Prompt::Buttons::OkCancel) != Platform::Prompt::Answer::Ok)
    return;
  // Records replayed while the question was open may have changed, locked
  // or removed competitors: they are chosen and tested again.
  const std::optional<QList<OrvikClient2::clsRunnerData*>> candidates = chooseAndTest();
  if (!candidates) return;
  OrvikClient2::clsOperationData& log = *clientSystem_->OperationDataObject();
  OrvikClient2::clsChangesData& journal = *clientSystem_->DataSystemObject()->ChangesDataObject();
  // No prompt comes between the second choice and this call, so the pointers just chosen are still
  // good. Stock gathers the entries for all candidates and has to precede both FlashStock calls,
  // which pass on what was gathered.
  RunnerStartMove::Stock(*candidates, move, log, journal);
  journal.FlashStock();
  log.FlashStock();
  // Comes last because closing also brings about the dialog's deletion.
  close();
}

ORVIK_REGISTER_CONTROL(frmRunnerStartMove)

}  // namespace OrvikClientCtrl2
