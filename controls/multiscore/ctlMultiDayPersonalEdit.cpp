/*
 * Shows the personal data of one multi-day entry as labels and lays input fields over them while
 * the edit switch is on. DataSet loads the entry, the class names and an optional edit record,
 * then OnEditSwitch chooses where the fields are filled from. Class and number inputs are checked
 * as the user leaves them or presses Enter, through eventFilter, and again by CheckInputs, which
 * the host should call before it reads the getters. The flag suppress_ silences the checks and the
 * switch handler while the code itself changes the fields.
 */
#include "controls/multiscore/ctlMultiDayPersonalEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "client/base/basObjectId.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/multiscore/basMultiDayInput.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/clsRunnerMultiDayEdit.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::FromControlText;
using Common::basCommonFunction::GetResourceText;
using Common::basCommonFunction::ToControlText;

const QString kPersonalEditRoutine = QStringLiteral("ctlMultiDayPersonalEdit");
constexpr int kPersonalWidth = 4050;
constexpr int kPersonalHeight = 4230;
constexpr int kPersonalCaptionLeft = 60;
constexpr int kPersonalValueLeft = 1380;
constexpr int kPersonalValueWidth = 2610;
constexpr int kPersonalRowHeight = 330;

// The top of a row of the field grid.
int PersonalRow(int row) {
  // Row 0 starts at 400 and row 2 at 1090. The step of 345 leaves 15 between fields that are 330
  // high.
  return 400 + row * 345;
}

QLabel* PersonalCaption(QWidget* parent, const char* name, const char* key, int row) {
  auto* label = new QLabel(GetResourceText(QLatin1String(key)), parent);
  label->setObjectName(QLatin1String(name));
  // The extra 45 lowers the caption to line up with the text of the taller input field beside it.
  Placed(label, kPersonalCaptionLeft, PersonalRow(row) + 45, kPersonalValueLeft - 90, 255);
  return label;
}

QLabel* PersonalValue(QWidget* parent, const char* name, int row) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  // Plain text keeps angle brackets visible: the card number is shown between "<" and ">", and
  // names may hold such characters as well, which a label could otherwise take for markup.
  label->setTextFormat(Qt::PlainText);
  Placed(label, kPersonalValueLeft + 30, PersonalRow(row) + 45, kPersonalValueWidth - 30, 255);
  return label;
}

}  // namespace

ctlMultiDayPersonalEdit::ctlMultiDayPersonalEdit(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pnlName"));
  // Its design size holds what it shows: the flow grows its height for
  // taller texts, before any control is placed in it.
  setFixedSize(Common::frmTwips::ToPixels(kPersonalWidth),
               Common::frmTwips::ToPixels(kPersonalHeight));
  chkEdit_ = new QCheckBox(GetResourceText("RES_LABEL_EDIT_MULTI_DAY_PERSONAL_DATA"), this);
  chkEdit_->setObjectName(QStringLiteral("chkEdit"));
  PlaceFitted(chkEdit_, kPersonalCaptionLeft, 60, kPersonalWidth - 120, 300);

  // Rows 1 and 3 have no caption because they carry the second name lines, and row 6 belongs to
  // the sex options that begin in row 5.
  PersonalCaption(this, "lblNameCaption", "RES_CLIENT_CONTROL_RUNNER_NAME", 0);
  PersonalCaption(this, "lblClubCaption", "RES_CLIENT_CONTROL_CLUB_NAME", 2);
  PersonalCaption(this, "lblAgeCaption", "RES_WINDOW_AGE", 4);
  PersonalCaption(this, "lblSexCaption", "RES_WINDOW_SEX", 5);
  PersonalCaption(this, "lblCardNumberCaption", "RES_WINDOW_CARD_NUMBER", 7);
  PersonalCaption(this, "lblCardMemoCaption", "RES_CARD_MEMO", 8);
  PersonalCaption(this, "lblClassCaption", "RES_CLIENT_CONTROL_CLASS", 9);

  lblRunnerName1_ = PersonalValue(this, "lblRunnerName1", 0);
  lblRunnerName2_ = PersonalValue(this, "lblRunnerName2", 1);
  lblClubName1_ = PersonalValue(this, "lblClubName1", 2);
  lblClubName2_ = PersonalValue(this, "lblClubName2", 3);
  lblAge_ = PersonalValue(this, "lblAge", 4);
  lblSex_ = PersonalValue(this, "lblSex", 5);
  lblCardNumber_ = PersonalValue(this, "lblCardNumber", 7);
  lblCardMemo_ = PersonalValue(this, "lblCardMemo", 8);
  lblClass_ = PersonalValue(this, "lblClass", 9);
  lblNotCompete_ = PersonalValue(this, "lblNotCompete", 10);
  // The text is set once; DataSet later just shows or hides this label.
  lblNotCompete_->setText(GetResourceText("RES_WINDOW_NOT_COMPETE"));

  // The edit fields lie over the value labels while the switch is on.
  constexpr int kBoxRows[kTextBoxCount] = {0, 1, 2, 3, 4, 7, 8};
  // The index is both the position in txtData_ and the one in kBoxRows, so the box constants and
  // that array must keep the same order. Rows 5 and 6 are skipped for the sex options.
  for (int index = 0; index < kTextBoxCount; ++index) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("txtData%1").arg(index));
    const int width = index == kAge || index == kCardNumber ? 1200 : kPersonalValueWidth;
    Placed(box, kPersonalValueLeft, PersonalRow(kBoxRows[index]), width, kPersonalRowHeight);
    SelectTextOnFocus(box);
    // The filter is installed on every box, but eventFilter acts on the age and card number boxes
    // and passes the others through.
    box->installEventFilter(this);
    txtData_[static_cast<size_t>(index)] = box;
  }
  using Common::basCommonFunction::SetImeMode;
  for (int index : {kRunnerName1, kRunnerName2, kClubName1})
    SetImeMode(TextBox(index), Common::basCommonFunction::kImeModeOn);
  for (int index : {kAge, kCardNumber})
    SetImeMode(TextBox(index), Common::basCommonFunction::kImeModeDisable);

  constexpr const char* kSexKeys[3] = {"RES_WINDOW_SEX_MALE", "RES_WINDOW_SEX_FEMALE",
                                       "RES_WINDOW_SEX_EMPTY"};
  // The radio buttons share one parent, so Qt keeps them exclusive. Index 1 moves 1300 to the
  // right in row 5; index 2 gives column 0 and row 5 + 1 = 6.
  for (int index = 0; index < 3; ++index) {
    auto* option = new QRadioButton(GetResourceText(QLatin1String(kSexKeys[index])), this);
    option->setObjectName(QStringLiteral("optSex%1").arg(index));
    // Male and female side by side, the empty choice below them.
    PlaceFitted(option, kPersonalValueLeft + (index % 2) * 1300, PersonalRow(5 + index / 2) + 15,
                1260, 300);
    optSex_[static_cast<size_t>(index)] = option;
  }

  cboClass_ = new QComboBox(this);
  cboClass_->setObjectName(QStringLiteral("cboClass"));
  cboClass_->setEditable(true);
  // A typed text must not become a list item, or a misspelt class would turn up among the choices.
  cboClass_->setInsertPolicy(QComboBox::NoInsert);
  Placed(cboClass_, kPersonalValueLeft, PersonalRow(9), kPersonalValueWidth, kPersonalRowHeight);
  cboClass_->installEventFilter(this);
  // Typing goes to the inner line edit and focus changes are watched on the combo box, so the
  // filter is needed on both.
  cboClass_->lineEdit()->installEventFilter(this);
  SelectTextOnFocus(cboClass_->lineEdit());

  chkNotCompete_ = new QCheckBox(GetResourceText("RES_WINDOW_NOT_COMPETE"), this);
  chkNotCompete_->setObjectName(QStringLiteral("chkNotCompete"));
  PlaceFitted(chkNotCompete_, kPersonalValueLeft, PersonalRow(10) + 15, kPersonalValueWidth, 300);

  connect(chkEdit_, &QCheckBox::clicked, this,
          [this] { Common::RunEventHandler(kPersonalEditRoutine, [this] { OnEditSwitch(); }); });
  connect(cboClass_, &QComboBox::activated, this,
          [this] { Common::RunEventHandler(kPersonalEditRoutine, [this] { ValidateClass(); }); });
  // Inputs start hidden; OnEditSwitch shows them once the switch is on.
  for (QWidget* input : std::initializer_list<QWidget*>{cboClass_, chkNotCompete_})
    input->hide();
  for (QLineEdit* box : txtData_) box->hide();
  for (QRadioButton* option : optSex_) option->hide();
  lblNotCompete_->hide();
}

// The two tables are kept as plain pointers, and ClassNames reads the class table again at each
// check, so that table must stay alive as long as the editor is in use. Either one may be null.
void ctlMultiDayPersonalEdit::DataSet(const OrvikClient2::MultiDayEntryTable* aEntryTable,
                                      const QString& aEntryId,
                                      const OrvikClient2::MultiDayClassTable* aMultiDayClassTable,
                                      std::shared_ptr<clsRunnerMultiDayEdit> aEditInfo) {
  entryTable_ = aEntryTable;
  classTable_ = aMultiDayClassTable;
  entryId_ = aEntryId;
  entry_.reset();
  if (!aEntryId.isEmpty() && entryTable_ != nullptr)
    if (const auto* found = entryTable_->Find(OrvikClient2::basObjectId::kMultiEntryPrefix + aEntryId))
      entry_ = *found;
  // Stays set while the combo box and the switch are loaded, so that no check beeps or moves the
  // focus.
  suppress_ = true;
  cboClass_->clear();
  cboClass_->addItems(ClassNames());
  // Adding items to an empty combo box selects the first of them, so its text has to be cleared
  // afterwards.
  cboClass_->setEditText(QString());
  if (!entry_) {
    // Without a stored entry there is nothing to show but the fields, so the switch is locked on.
    chkEdit_->setChecked(true);
    chkEdit_->setEnabled(false);
    for (QLabel* label : {lblRunnerName1_, lblRunnerName2_, lblClubName1_, lblClubName2_, lblAge_,
                          lblSex_, lblCardNumber_, lblCardMemo_, lblClass_})
      label->clear();
    lblNotCompete_->hide();
  } else {
    // An entry that already has personal edits in the record opens with the switch on.
    chkEdit_->setChecked(aEditInfo && aEditInfo->EditPersonalData());
    chkEdit_->setEnabled(true);
    lblRunnerName1_->setText(ToControlText(entry_->RunnerName1()));
    lblRunnerName2_->setText(ToControlText(entry_->RunnerName2()));
    lblClubName1_->setText(ToControlText(entry_->ClubName1()));
    lblClubName2_->setText(ToControlText(entry_->ClubName2()));
    lblAge_->setText(entry_->AgeToString(QStringLiteral("0")));
    lblSex_->setText(entry_->SexToString(GetResourceText("RES_WINDOW_SEX_MALE"),
                                         GetResourceText("RES_WINDOW_SEX_FEMALE"), QString()));
    lblCardNumber_->setText(entry_->CardNumberToString(QStringLiteral("\\<0000\\>")));
    lblCardMemo_->setText(entry_->CardMemo());
    lblClass_->setText(entry_->ClassName());
    lblNotCompete_->setVisible(entry_->NotCompeteFlag());
  }
  suppress_ = false;
  // With editing_ and firstFilled_ reset, OnEditSwitch treats this entry as new and fills the
  // fields again. It also needs the new record in place and suppress_ off, since it returns at
  // once while that flag is set.
  editing_ = false;
  firstFilled_ = false;
  editInfo_ = std::move(aEditInfo);
  OnEditSwitch();
}

void ctlMultiDayPersonalEdit::OnEditSwitch() {
  if (suppress_) return;
  const bool on = chkEdit_->isChecked();
  // Fields are filled just on the change from off to on; a call while editing is already running
  // leaves the typed values alone.
  if (on && !editing_) {
    suppress_ = true;
    // With a stored entry the record is used once, at the first switch-on after DataSet, and then
    // just if it holds personal edits. Switching off and on again brings back the entry's own
    // values and so drops the edits. Without an entry the record is the source whenever there is
    // one.
    const bool fromRecord =
        editInfo_ && (!entry_ || (!firstFilled_ && editInfo_->EditPersonalData()));
    if (fromRecord) FillFromRecord();
    else if (entry_) FillFromEntry();
    else EmptyFields();
    suppress_ = false;
    editing_ = true;
    firstFilled_ = true;
  } else if (!on) {
    // The fields keep their texts while hidden, but the next switch-on fills them anew.
    editing_ = false;
  }
  for (QLineEdit* box : txtData_) box->setVisible(on);
  for (QRadioButton* option : optSex_) option->setVisible(on);
  cboClass_->setVisible(on);
  chkNotCompete_->setVisible(on);
  // The labels stay; the fields lie over them.
  for (QLabel* label : {lblRunnerName1_, lblRunnerName2_, lblClubName1_, lblClubName2_, lblAge_,
                        lblSex_, lblCardNumber_, lblCardMemo_, lblClass_})
    label->lower();
}

// Needs editInfo_ to be set, which OnEditSwitch tests before the call.
void ctlMultiDayPersonalEdit::FillFromRecord() {
  const clsRunnerMultiDayEdit& record = *editInfo_;
  TextBox(kRunnerName1)->setText(ToControlText(record.RunnerName1()));
  TextBox(kRunnerName2)->setText(ToControlText(record.RunnerName2()));
  TextBox(kClubName1)->setText(ToControlText(record.ClubName1()));
  TextBox(kClubName2)->setText(ToControlText(record.ClubName2()));
  TextBox(kAge)->setText(record.AgeToString(QStringLiteral("0")));
  // The plain format leaves out the angle brackets of the label, because this text is read back as
  // a number and a leading bracket would not parse.
  TextBox(kCardNumber)->setText(record.CardNumberToString(QStringLiteral("0")));
  TextBox(kCardMemo)->setText(record.CardMemo());
  SetSexOption(record.Sex());
  cboClass_->setEditText(record.ClassName());
  chkNotCompete_->setChecked(record.NotCompeteFlag());
}

// Needs entry_ to be set. It fills the same fields as FillFromRecord, so a field added to one of
// them belongs in the other and in EmptyFields too.
void ctlMultiDayPersonalEdit::FillFromEntry() {
  const OrvikClient2::clsMultiDayEntryData& entry = *entry_;
  TextBox(kRunnerName1)->setText(ToControlText(entry.RunnerName1()));
  TextBox(kRunnerName2)->setText(ToControlText(entry.RunnerName2()));
  TextBox(kClubName1)->setText(ToControlText(entry.ClubName1()));
  TextBox(kClubName2)->setText(ToControlText(entry.ClubName2()));
  TextBox(kAge)->setText(entry.AgeToString(QStringLiteral("0")));
  TextBox(kCardNumber)->setText(entry.CardNumberToString(QStringLiteral("0")));
  TextBox(kCardMemo)->setText(entry.CardMemo());
  SetSexOption(static_cast<int32_t>(entry.Sex()));
  cboClass_->setEditText(entry.ClassName());
  chkNotCompete_->setChecked(entry.NotCompeteFlag());
}

void ctlMultiDayPersonalEdit::EmptyFields() {
  for (QLineEdit* box : txtData_) box->clear();
  cboClass_->setEditText(QString());
  // 0 selects the empty choice, so a new entry starts without a sex.
  SetSexOption(0);
  chkNotCompete_->setChecked(false);
}

// Another value leaves the options as they are.
void ctlMultiDayPersonalEdit::SetSexOption(int32_t sex) {
  // The value and the button index differ: 0 is button 2, 1 is button 0 and 2 is button 1. Sex()
  // applies the same mapping backwards.
  if (sex == 0) optSex_[2]->setChecked(true);
  else if (sex == 1) optSex_[0]->setChecked(true);
  else if (sex == 2) optSex_[1]->setChecked(true);
}

QString ctlMultiDayPersonalEdit::RunnerName1() const {
  // The four names pass through ToControlText when shown and FromControlText when read; the two
  // calls have to stay paired. The card memo and the class name use neither.
  return FromControlText(TextBox(kRunnerName1)->text());
}
QString ctlMultiDayPersonalEdit::RunnerName2() const {
  return FromControlText(TextBox(kRunnerName2)->text());
}
QString ctlMultiDayPersonalEdit::ClubName1() const {
  return FromControlText(TextBox(kClubName1)->text());
}
QString ctlMultiDayPersonalEdit::ClubName2() const {
  return FromControlText(TextBox(kClubName2)->text());
}

int32_t ctlMultiDayPersonalEdit::Sex() const {
  if (optSex_[0]->isChecked()) return 1;
  if (optSex_[1]->isChecked()) return 2;
  // Covers the empty choice as well as no button being checked.
  return 0;
}

int32_t ctlMultiDayPersonalEdit::Age() const {
  // A text that begins with no number gives 0. So does one beyond the 32-bit range, which is why
  // ValidateNumberBox has to refuse it first.
  return basMultiDayInput::LeadingWholeNumber(TextBox(kAge)->text()).value_or(0);
}

int32_t ctlMultiDayPersonalEdit::CardNumber() const {
  return basMultiDayInput::LeadingWholeNumber(TextBox(kCardNumber)->text()).value_or(0);
}

QString ctlMultiDayPersonalEdit::CardMemo() const {
  return TextBox(kCardMemo)->text();
}

QString ctlMultiDayPersonalEdit::ClassName() const {
  // This is the text as it stands; the spelling from the class table is there after ValidateClass
  // has passed.
  return cboClass_->currentText();
}

bool ctlMultiDayPersonalEdit::NotCompeteFlag() const {
  return chkNotCompete_->isChecked();
}

QStringList ctlMultiDayPersonalEdit::ClassNames() const {
  QStringList names;
  // Without a class table the list is empty, and ValidateClass then refuses any class text that is
  // not empty.
  if (classTable_ != nullptr)
    for (const auto& multiDayClass : *classTable_)
      if (multiDayClass) names.append(multiDayClass->ClassName());
  return names;
}

bool ctlMultiDayPersonalEdit::ValidateClass() {
  const QString typed = cboClass_->currentText();
  // An empty class is allowed and needs no match.
  if (suppress_ || typed.isEmpty()) return true;
  const std::optional<QString> found = basMultiDayInput::MatchClassName(typed, ClassNames());
  if (!found) {
    Common::CbasWinAPI::DefaultBeep();
    // The focus returns to the box so that the user can correct the text, which is left as typed.
    Common::basCommonFunction::SafeSetFocus(cboClass_);
    return false;
  }
  // A loose match is replaced by the spelling of the list: "m21" becomes "M21" if that is the
  // class name. The flag keeps this change from starting another check.
  if (*found != typed) {
    suppress_ = true;
    cboClass_->setEditText(*found);
    suppress_ = false;
  }
  return true;
}

// Numbers beyond the 32-bit range are refused at the box.
bool ctlMultiDayPersonalEdit::ValidateNumberBox(int index) {
  // An empty box or one with letters reads as 0 and passes; 5000000000 lies above 2147483647 and
  // is refused.
  if (suppress_ || basMultiDayInput::LeadingWholeNumber(TextBox(index)->text())) return true;
  Common::CbasWinAPI::DefaultBeep();
  Common::basCommonFunction::SafeSetFocus(TextBox(index));
  return false;
}

bool ctlMultiDayPersonalEdit::CheckInputs() {
  if (!editing_) return true;
  // The chain stops at the first failure, so there is one beep and the focus lands on the first
  // wrong field. With editing off the fields do not count and the check passes.
  return ValidateNumberBox(kAge) && ValidateNumberBox(kCardNumber) && ValidateClass();
}

// Watches the class box and the two number boxes; other objects go straight to the base class.
bool ctlMultiDayPersonalEdit::eventFilter(QObject* watched, QEvent* event) {
  const bool classBox = watched == cboClass_ || watched == cboClass_->lineEdit();
  int numberBox = -1;
  if (watched == TextBox(kAge)) numberBox = kAge;
  else if (watched == TextBox(kCardNumber)) numberBox = kCardNumber;
  if (!classBox && numberBox < 0) return QWidget::eventFilter(watched, event);
  const auto check = [&] {
    bool passed = true;
    Common::RunEventHandler(kPersonalEditRoutine, [&] {
      passed = classBox ? ValidateClass() : ValidateNumberBox(numberBox);
    });
    return passed;
  };
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      check();
      // Enter in the class box is consumed here, so it does not travel on to the dialog. In a
      // number box it is checked but still handled as usual.
      return classBox;
    }
  } else if (event->type() == QEvent::FocusOut && watched != cboClass_->lineEdit()) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Opening a popup, such as the class list, or changing to another window is not leaving the
    // field. A check then would beep and pull the focus back in the middle of the user's action.
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) check();
  }
  // A failed check does not hold the focus event back; the widget still gets it and finishes its
  // own handling.
  return QWidget::eventFilter(watched, event);
}

ORVIK_REGISTER_CONTROL(ctlMultiDayPersonalEdit)

}  // namespace OrvikClientCtrl2
