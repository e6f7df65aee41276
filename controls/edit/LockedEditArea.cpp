/*
 * Shows the state of a lock-protected edit on its owner and passes the user's OK and Cancel on to
 * the frame. StateChanged updates the wait label and hides the edit area outside editing, while
 * Granted fills the fields and then shows the area. The frame and the fields are held by
 * reference, so both must stay alive as long as signals can arrive here.
 */
#include "controls/edit/LockedEditArea.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/edit/LockedEditFields.h"
#include "controls/edit/clsLockedEdit.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

namespace {

const QString kLockedEditAreaRoutine = QStringLiteral("LockedEditArea");

}  // namespace

LockedEditArea::LockedEditArea(QWidget* owner, clsLockedEdit& frame, LockedEditFields& fields)
    : QObject(owner), frame_(frame), fields_(fields) {
  using Common::basCommonFunction::GetResourceText;
  lblWait_ = new QLabel(GetResourceText("RES_CLIENT_WAIT"), owner);
  lblWait_->setObjectName(QStringLiteral("lblWait"));
  lblWait_->setWordWrap(true);
  lblWait_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picEdit_ = new QFrame(owner);
  picEdit_->setObjectName(QStringLiteral("picEdit"));
  picEdit_->setAutoFillBackground(true);
  picEdit_->hide();
  // Both buttons are children of the edit area, so they show and hide together with it.
  cmdOK_ = new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), picEdit_);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_ = new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), picEdit_);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));

  connect(&frame_, &clsLockedEdit::StateChanged, this,
          [this] { Common::RunEventHandler(kLockedEditAreaRoutine, [this] { ShowState(); }); });
  connect(&frame_, &clsLockedEdit::Granted, this,
          [this] { Common::RunEventHandler(kLockedEditAreaRoutine, [this] { ShowObject(); }); });
  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    // Fields that are not ready end the handler without a message here. A writer that throws makes
    // the frame drop what it stocked and stay in Editing, so the area remains open behind the
    // refusal message.
    if (!Common::RunEventHandler(kLockedEditAreaRoutine, [this] {
          if (fields_.ReadyToWrite()) frame_.Ok(fields_.OkWriter());
        }))
      ShowRefusal();
  });
  connect(cmdCancel_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kLockedEditAreaRoutine, [this] { frame_.Cancel(); }); });
}

QLabel* LockedEditArea::NewLabel(const QString& text, QWidget* parent, const char* name) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  // Left to itself, QLabel guesses the format and would render a name that holds tags as rich
  // text.
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLabel* LockedEditArea::NewRunnerNameRow(QWidget* area, int valueLeft, int valueWidth) {
  PlaceFitted(NewLabel(Common::basCommonFunction::GetResourceText("RES_CLIENT_CONTROL_RUNNER_NAME"),
                       area, "lblNameCaption"),
              120, 120, 1500, 255);
  return Placed(NewLabel(QString(), area, "lblRunnerName1"), valueLeft, 120, valueWidth, 255);
}

void LockedEditArea::ShowRunnerName(QLabel* label, const QString& name) {
  label->setText(Common::basCommonFunction::ToControlText(name));
  Common::ContentWidth::Refit(label);
}

// The builders refuse a value that would cut the records or the log
// lines; the edit stays open for the user to change it.
void LockedEditArea::ShowRefusal() {
  Platform::Prompt::Message message;
  message.text = Common::basCommonFunction::GetResourceText("RES_MESSAGE_EDIT_VALUE_REFUSED");
  message.title = picEdit_->window()->windowTitle();
  message.buttons = Platform::Prompt::Buttons::Ok;
  message.icon = Platform::Prompt::Icon::Exclamation;
  Platform::Prompt::Current().ShowMessage(message);
}

void LockedEditArea::ShowState() {
  const QString key = frame_.WaitKey();
  // Idle and Editing have no key, which clears the label.
  lblWait_->setText(key.isEmpty() ? QString() : Common::basCommonFunction::GetResourceText(key));
  // The area is not shown yet at this point: the frame emits Granted right after this state, and
  // ShowObject shows the area once the fields are filled.
  if (frame_.CurrentState() == clsLockedEdit::State::Editing) return;
  picEdit_->hide();
  // The other states hide the area but leave the fields as they are. An edit in Unlocking still
  // has its object, and the frame's clean-up brings Idle later.
  if (frame_.CurrentState() == clsLockedEdit::State::Idle) fields_.ClearFields();
}

void LockedEditArea::ShowObject() {
  {
    // The inner block ends the filling flag before the area shows and the focus moves, so handlers
    // run normally from then on; the flag is also restored when FillFields throws.
    FillingScope filling(*this);
    fields_.FillFields();
  }
  PutButtonsLastInTabOrder();
  picEdit_->show();
  Common::basCommonFunction::SafeSetFocus(fields_.FirstInput());
}

// The buttons are made before the fields a dialog adds, so Tab would reach
// them first; OK and Cancel follow the last field instead.
void LockedEditArea::PutButtonsLastInTabOrder() {
  QWidget* lastField = nullptr;
  // The focus chain is a ring through the whole window, so the walk ends when it is back at the
  // area, and widgets outside the area are passed over. The buttons are skipped because after an
  // earlier grant they already stand last, and OK must not be placed after itself.
  for (QWidget* next = picEdit_->nextInFocusChain(); next != picEdit_;
       next = next->nextInFocusChain())
    if (next != cmdOK_ && next != cmdCancel_ && picEdit_->isAncestorOf(next) &&
        (next->focusPolicy() & Qt::TabFocus))
      lastField = next;
  // With no field to follow, the order stays as it was.
  if (!lastField) return;
  QWidget::setTabOrder(lastField, cmdOK_);
  QWidget::setTabOrder(cmdOK_, cmdCancel_);
}

}  // namespace OrvikClientCtrl2
