/*
 * Edits or deletes one entry of an event document in a modeless dialog. DataSet copies the runner
 * into the controls, the check methods correct or refuse class and course names as the user leaves
 * a box, and Confirm either deletes the entry or validates everything again and writes it back.
 * The runner itself stays unchanged until the last question in ConfirmEdit is answered with OK.
 * refreshing_ is raised while the code changes the controls, so that the handlers do not take
 * those changes for the user's, and checkedClass_ remembers the last accepted class.
 */
#include "eventmanager/entries/frmEditEntry.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "client/entities/clsManagerRunner.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/WindowPlace.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionTextForms.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/edit/frmGroupMemberEdit.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "platform/NumberText.h"
#include "platform/Prompt.h"
#include "platform/Rounding.h"
#include "platform/SoundPlayer.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::FromControlText;
using Common::basCommonFunction::GetResourceText;
using Common::basCommonFunction::ToControlText;
using Common::CbasGeneral::kNoTime;
using Common::CbasGeneral::UpperCaseAscii;
using OrvikClient2::OrvikRunnerSex;
using Platform::Prompt;

constexpr int kImeDisabled = 3;

// The boxes whose texts pass the control's code page both ways.
bool IsConverted(int box) {
  return box != frmEditEntry::kAge && box != frmEditEntry::kCardNumber &&
         box != frmEditEntry::kCompetitorId && box != frmEditEntry::kMultiDayEntryId;
}

// The whole number a text begins with, halves to even; 0 when it begins with
// none or lies beyond the 32-bit range.
int32_t LeadingWholeNumber(const QString& text) {
  // Full-width digits are narrowed first. An age of 20.5 gives 20 and 21.5 gives 22; a text that
  // starts with a letter gives 0, so this conversion has no failure for the caller to handle.
  return Platform::Rounding::ToLongHalfEven(
             Platform::NumberText::LeadingNumber(Common::CbasGeneral::ToHalfWidth(text), true))
      .value_or(0);
}

}  // namespace

// The order matters: SetCaptions walks the labels that BuildControls collects, and the handlers
// are connected last, so the initial settings do not trigger them.
frmEditEntry::frmEditEntry(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmEditEntry"));
  // The dialog frees itself on close and therefore has to be created with new. Code that opens one
  // should not hold on to the pointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  BuildControls();
  Common::basCommonFunction::ApplyFontToControls(this);
  SetCaptions();
  ConnectHandlers();
  // Ties the window to the size its layout asks for. It shrinks when OnModeOption hides the edit
  // area and grows back when the area returns.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

frmEditEntry::~frmEditEntry() = default;

void frmEditEntry::Run(const char* handler, const std::function<void()>& work) {
  Common::RunEventHandler(QStringLiteral("frmEditEntry.") + QLatin1String(handler), work);
}

// Lays out a head line, the edit area picEdit_ and the buttons. Everything that delete mode has no
// use for is a child of picEdit_, so hiding that one widget is enough. The local row counter is
// shared by the helpers below, which makes the order of the calls the order on screen.
void frmEditEntry::BuildControls() {
  auto* top = new QVBoxLayout(this);
  auto* head = new QHBoxLayout();
  lblStartNumberCaption_ = new QLabel(this);
  lblStartNumber_ = new QLabel(this);
  lblStartNumber_->setObjectName(QStringLiteral("lblStartNumber"));
  lblStartNumber_->setMinimumWidth(60);
  optEdit_ = new QRadioButton(this);
  optEdit_->setObjectName(QStringLiteral("optEdit"));
  optDelete_ = new QRadioButton(this);
  optDelete_->setObjectName(QStringLiteral("optDelete"));
  optEdit_->setChecked(true);
  head->addWidget(lblStartNumberCaption_);
  head->addWidget(lblStartNumber_);
  head->addStretch();
  head->addWidget(optEdit_);
  head->addWidget(optDelete_);
  top->addLayout(head);

  picEdit_ = new QWidget(this);
  picEdit_->setObjectName(QStringLiteral("picEdit"));
  auto* grid = new QGridLayout(picEdit_);
  grid->setContentsMargins(0, 0, 0, 0);
  int row = 0;
  // Puts a label in column 0 of the current row without moving to the next one. The resource key
  // is stored on the label as a property, and SetCaptions later replaces it by the text.
  const auto caption = [this, grid, &row](const char* key) {
    auto* label = new QLabel(picEdit_);
    label->setProperty("captionKey", QString::fromLatin1(key));
    captions_.append(label);
    grid->addWidget(label, row, 0);
    return label;
  };
  const auto box = [this](const char* name) {
    auto* edit = new QLineEdit(picEdit_);
    edit->setObjectName(QString::fromLatin1(name));
    OrvikClientCtrl2::SelectTextOnFocus(edit);
    return edit;
  };
  // Two boxes side by side, for an item stored in two parts. They take the indices first and first
  // + 1 and start in columns 1 and 3, two columns wide each, so the index constants of a pair must
  // be consecutive.
  const auto pair = [&](const char* key, int first) {
    caption(key);
    for (int i = 0; i < 2; ++i) {
      txtData_[first + i] = box(QStringLiteral("txtData%1").arg(first + i).toLatin1().constData());
      grid->addWidget(txtData_[first + i], row, 1 + 2 * i, 1, 2);
    }
    ++row;
  };
  // One captioned box that spans the given number of columns and then ends the row.
  const auto single = [&](const char* key, int index, int span) {
    caption(key);
    txtData_[index] = box(QStringLiteral("txtData%1").arg(index).toLatin1().constData());
    grid->addWidget(txtData_[index], row, 1, 1, span);
    ++row;
  };

  caption("RES_CLIENT_CONTROL_CLASS");
  cboClass_ = new QComboBox(picEdit_);
  cboClass_->setObjectName(QStringLiteral("cboClass"));
  grid->addWidget(cboClass_, row++, 1, 1, 2);
  optCourse_[0] = new QRadioButton(picEdit_);
  optCourse_[0]->setObjectName(QStringLiteral("optCourse0"));
  grid->addWidget(optCourse_[0], row++, 1, 1, 4);
  caption("RES_CONTROL_COURSE");
  optCourse_[1] = new QRadioButton(picEdit_);
  optCourse_[1]->setObjectName(QStringLiteral("optCourse1"));
  cboCourse_ = new QComboBox(picEdit_);
  cboCourse_->setObjectName(QStringLiteral("cboCourse"));
  auto* courseRow = new QHBoxLayout();
  courseRow->addWidget(optCourse_[1]);
  courseRow->addWidget(cboCourse_, 1);
  grid->addLayout(courseRow, row++, 1, 1, 2);
  // The course options and the sex options have the same parent. Without a button group for each
  // set, Qt would treat them all as one exclusive set, and choosing a sex would clear the course
  // option.
  auto* courseGroup = new QButtonGroup(this);
  courseGroup->addButton(optCourse_[0], 0);
  courseGroup->addButton(optCourse_[1], 1);
  // Both boxes accept typing, but NoInsert keeps typed text out of their lists; CheckClass and
  // CheckCourse decide whether a name is known. An editable box takes the focus on behalf of its
  // line edit, so the filter goes on the box itself.
  for (QComboBox* combo : {cboClass_, cboCourse_}) {
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumWidth(150);
    OrvikClientCtrl2::SelectTextOnFocus(combo->lineEdit());
    combo->installEventFilter(this);
  }

  caption("RES_WINDOW_START_TIME");
  txtStartTime_ = box("txtStartTime");
  // Lets eventFilter see the focus leave, which is when the typed time is put into its standard
  // form.
  txtStartTime_->installEventFilter(this);
  grid->addWidget(txtStartTime_, row++, 1);
  pair("RES_CLIENT_CONTROL_RUNNER_NAME", kName1);
  pair("RES_CLIENT_CONTROL_CLUB_NAME", kClub1);
  pair("RES_WINDOW_COUNTRY_NAME", kCountry1);
  single("RES_WINDOW_AGE", kAge, 1);

  caption("RES_WINDOW_SEX");
  auto* sexRow = new QHBoxLayout();
  auto* sexGroup = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    optSex_[i] = new QRadioButton(picEdit_);
    optSex_[i]->setObjectName(QStringLiteral("optSex%1").arg(i));
    sexGroup->addButton(optSex_[i], i);
    sexRow->addWidget(optSex_[i]);
  }
  sexRow->addStretch();
  grid->addLayout(sexRow, row++, 1, 1, 4);

  single("RES_WINDOW_CARD_NUMBER", kCardNumber, 1);
  single("RES_CARD_MEMO", kCardMemo, 4);
  single("RES_PHONE_NUMBER", kPhone, 2);
  single("RES_LABEL_COMPETITOR_ID", kCompetitorId, 2);
  single("RES_LABEL_MEMO", kMemo, 4);
  single("RES_LABEL_MULTI_DAY_ENTRY_ID_1", kMultiDayEntryId, 2);
  auto* entryIdNote = new QLabel(picEdit_);
  entryIdNote->setProperty("captionKey", QStringLiteral("RES_LABEL_MULTI_DAY_ENTRY_ID_2"));
  captions_.append(entryIdNote);
  // The call to single has already moved on a row, so row - 1 puts the note beside the box it
  // belongs to, in columns 3 and 4.
  grid->addWidget(entryIdNote, row - 1, 3, 1, 2);

  chkNotCompete_ = new QCheckBox(picEdit_);
  chkNotCompete_->setObjectName(QStringLiteral("chkNotCompete"));
  // The row is not advanced here, as the group member button goes on the same line.
  grid->addWidget(chkNotCompete_, row, 1, 1, 2);
  cmdGroupMember_ = new QPushButton(picEdit_);
  cmdGroupMember_->setObjectName(QStringLiteral("cmdGroupMember"));
  // In a dialog, a push button with autoDefault becomes the default once it has the focus.
  // Switched off here and on Cancel, it leaves Enter in the text boxes to OK.
  cmdGroupMember_->setAutoDefault(false);
  grid->addWidget(cmdGroupMember_, row++, 3, 1, 2);
  for (int column = 1; column <= 4; ++column) grid->setColumnMinimumWidth(column, 110);
  top->addWidget(picEdit_);

  auto* buttons = new QHBoxLayout();
  cmdOK_ = new QPushButton(this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setDefault(true);
  cmdCancel_ = new QPushButton(this);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel_->setAutoDefault(false);
  buttons->addStretch();
  buttons->addWidget(cmdOK_);
  buttons->addWidget(cmdCancel_);
  top->addLayout(buttons);

  Common::basCommonFunction::SetImeMode(txtData_[kAge], kImeDisabled);
  Common::basCommonFunction::SetImeMode(txtData_[kCardNumber], kImeDisabled);
}

void frmEditEntry::SetCaptions() {
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_EDIT_ENTRY"));
  lblStartNumberCaption_->setText(GetResourceText("RES_LABEL_START_NUMBER"));
  optEdit_->setText(GetResourceText("RES_LABEL_EDIT"));
  optDelete_->setText(GetResourceText("RES_LABEL_DELETE"));
  optCourse_[0]->setText(GetResourceText("RES_LABEL_USE_CLASS_DEFAULT_COURSE"));
  for (QLabel* label : captions_) label->setText(GetResourceText(label->property("captionKey").toString()));
  optSex_[0]->setText(GetResourceText("RES_WINDOW_SEX_MALE"));
  optSex_[1]->setText(GetResourceText("RES_WINDOW_SEX_FEMALE"));
  optSex_[2]->setText(GetResourceText("RES_WINDOW_SEX_EMPTY"));
  chkNotCompete_->setText(GetResourceText("RES_WINDOW_NOT_COMPETE"));
  cmdGroupMember_->setText(GetResourceText("RES_BUTTON_EDIT_GROUP_MEMBER"));
  cmdOK_->setText(GetResourceText("RES_CLIENT_CONTROL_OK"));
  cmdCancel_->setText(GetResourceText("RES_CLIENT_CONTROL_CANCEL"));
}

void frmEditEntry::ConnectHandlers() {
  connect(cmdOK_, &QPushButton::clicked, this, [this] { Run("cmdOK_Click", [this] { Confirm(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { Run("cmdCancel_Click", [this] { close(); }); });
  connect(cmdGroupMember_, &QPushButton::clicked, this,
          [this] { Run("cmdGroupMember_Click", [this] { OpenGroupMemberEditor(); }); });
  // activated comes from a choice made in the list; typed names are checked when the focus leaves
  // the box or on OK.
  connect(cboClass_, &QComboBox::activated, this, [this] {
    Run("cboClass_Click", [this] { if (!refreshing_ && !CheckClass()) RefuseIn(cboClass_); });
  });
  connect(cboCourse_, &QComboBox::activated, this, [this] {
    Run("cboCourse_Click", [this] { if (!refreshing_ && !CheckCourse()) RefuseIn(cboCourse_); });
  });
  // clicked is used because Qt does not emit it for setChecked, so DataSet and CheckClass can
  // switch the course option without running OnCourseOption.
  for (int index = 0; index < 2; ++index)
    connect(optCourse_[index], &QRadioButton::clicked, this,
            [this, index] { Run("optCourse_Click", [this, index] { OnCourseOption(index); }); });
  // One switch of mode makes both buttons emit toggled, so OnModeOption runs twice. It reads the
  // state of optEdit_ and takes no argument, which makes the second run harmless.
  for (QRadioButton* option : {optEdit_, optDelete_})
    connect(option, &QRadioButton::toggled, this, [this] { Run("optMode_Click", [this] { OnModeOption(); }); });
}

// Takes the document and the entry to edit and fills every control from them. If either is null
// nothing changes, and Confirm does nothing as long as none was set. The shared pointer keeps the
// runner alive while the dialog is open, even if the document drops it.
void frmEditEntry::DataSet(clsSingleEventManager* aSingleEventManager, RunnerPointer aManagerRunner) {
  if (aSingleEventManager == nullptr || !aManagerRunner) return;
  refreshing_ = true;
  document_ = aSingleEventManager;
  runner_ = std::move(aManagerRunner);
  const OrvikClient2::clsManagerRunner& runner = *runner_;
  lblStartNumber_->setText(runner.StartNumberToString(QStringLiteral("0")));
  QStringList classes;
  for (const auto& record : document_->ClassTable()) classes << record->ClassName();
  cboClass_->clear();
  cboClass_->addItems(classes);
  QStringList courses;
  for (const auto& record : document_->CourseTable()) courses << record->CourseName();
  cboCourse_->clear();
  cboCourse_->addItems(courses);
  cboClass_->setEditText(runner.ClassName());
  // Records the class as already accepted, so that a first check of the unchanged box does not
  // replace a course chosen for this runner.
  checkedClass_ = runner.ClassName();
  // A course specified for the runner selects the second option and opens the box. Without one the
  // box is disabled and merely displays the course of the runner's class, matched without regard
  // to case.
  if (!runner.SpecifiedCourseName().isEmpty()) {
    optCourse_[1]->setChecked(true);
    cboCourse_->setEditText(runner.SpecifiedCourseName());
    cboCourse_->setEnabled(true);
  } else {
    optCourse_[0]->setChecked(true);
    cboCourse_->setEnabled(false);
    QString course;
    for (const auto& record : document_->ClassTable())
      if (UpperCaseAscii(record->ClassName()) == UpperCaseAscii(runner.ClassName()))
        course = record->CourseName();
    cboCourse_->setEditText(course);
  }
  txtStartTime_->setText(runner.StartListStartTimeToString(Common::CbasGeneral::kTimePatternH));
  // The list is indexed by the box constants, so its order has to follow theirs. A new box needs
  // its text here at the same position and its setter in ConfirmEdit.
  const QString texts[kBoxCount] = {
      runner.RunnerName1(),  runner.RunnerName2(), runner.ClubName1(),    runner.ClubName2(),
      runner.CountryName1(), runner.CountryName2(), runner.AgeToString(), runner.CardNumberToString(QStringLiteral("0")),
      runner.CardMemo(),     runner.PhoneNumber(),  runner.CompetitorId(), runner.Memo(),
      runner.MultiDayEntryId()};
  // Texts that pass the code page are converted here and converted back in ConfirmEdit. A box has
  // to be treated alike on both sides, or saving an untouched entry could alter it.
  for (int box = 0; box < kBoxCount; ++box)
    txtData_[box]->setText(IsConverted(box) ? ToControlText(texts[box]) : texts[box]);
  for (QRadioButton* option : optSex_) option->setAutoExclusive(false), option->setChecked(false);
  switch (runner.Sex()) {
    case OrvikRunnerSex::Male: optSex_[0]->setChecked(true); break;
    case OrvikRunnerSex::Female: optSex_[1]->setChecked(true); break;
    case OrvikRunnerSex::None: optSex_[2]->setChecked(true); break;
  }
  for (QRadioButton* option : optSex_) option->setAutoExclusive(true);
  chkNotCompete_->setChecked(runner.NotCompeteFlag());
  groupMembers_.clear();
  // The runner counts its members from 1 and the list here from 0; ConfirmEdit adds the 1 again
  // when it writes them back.
  for (int index = 1; index <= runner.GroupMemberCount(); ++index)
    groupMembers_.append(runner.GroupMemberName(index));
  refreshing_ = false;
}

// Returns the first class whose name matches without regard to case, so "m21e" finds "M21E", or
// null. The class table keeps ownership of the result. document_ is not tested here, so the caller
// has to do it.
OrvikClient2::clsManagerClass* frmEditEntry::FindClass(const QString& name) const {
  const QString wanted = UpperCaseAscii(name);
  for (const auto& record : document_->ClassTable())
    if (UpperCaseAscii(record->ClassName()) == wanted) return record.get();
  return nullptr;
}

// Checks the class box and brings the course box into line with it. An empty box passes, as
// ConfirmEdit asks about that separately. An unknown name beeps and returns false with all boxes
// untouched; a known one is rewritten in the table's spelling.
bool frmEditEntry::CheckClass() {
  const QString typed = cboClass_->currentText();
  if (typed.isEmpty() || !document_) return true;
  OrvikClient2::clsManagerClass* found = FindClass(typed);
  if (found == nullptr) {
    Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    return false;
  }
  refreshing_ = true;
  if (found->ClassName() != typed) cboClass_->setEditText(found->ClassName());
  // A course the user chose is kept while the class stays the same. With M21E accepted and its own
  // course selected, leaving the box again changes nothing; after a change to another class, that
  // class's course is filled in, even with the second option checked.
  const bool keepCourse =
      optCourse_[1]->isChecked() && UpperCaseAscii(checkedClass_) == UpperCaseAscii(found->ClassName());
  if (!keepCourse) {
    cboCourse_->setEditText(found->CourseName());
    // A class without a course has no default to offer, so the dialog switches to the user's own
    // choice and opens the box.
    if (found->CourseName().isEmpty()) {
      optCourse_[1]->setChecked(true);
      cboCourse_->setEnabled(true);
    }
  }
  checkedClass_ = found->ClassName();
  refreshing_ = false;
  return true;
}

// Accepts an empty box or a course of the document, compared without regard to case and rewritten
// in the table's spelling. An unknown name beeps and returns false; moving the focus is left to
// the caller.
bool frmEditEntry::CheckCourse() {
  const QString typed = cboCourse_->currentText();
  if (typed.isEmpty() || !document_) return true;
  const QString wanted = UpperCaseAscii(typed);
  for (const auto& record : document_->CourseTable()) {
    if (UpperCaseAscii(record->CourseName()) != wanted) continue;
    if (record->CourseName() != typed) {
      refreshing_ = true;
      cboCourse_->setEditText(record->CourseName());
      refreshing_ = false;
    }
    return true;
  }
  Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
  return false;
}

void frmEditEntry::OnCourseOption(int index) {
  if (refreshing_) return;
  if (index == 1) {
    cboCourse_->setEnabled(true);
    return;
  }
  cboCourse_->setEnabled(false);
  // The old course is cleared first and CheckClass then fills in the one of the class, which it
  // does because the second option is no longer checked. With an empty or unknown class the box
  // stays empty, and for a class without a course CheckClass switches back to the second option.
  cboCourse_->setEditText(QString());
  CheckClass();
}

// Delete mode hides the edit area, because ConfirmDelete uses none of its values. The contents
// remain and reappear on return to edit mode.
void frmEditEntry::OnModeOption() {
  if (refreshing_) return;
  picEdit_->setVisible(optEdit_->isChecked());
}

void frmEditEntry::NormaliseStartTime() {
  if (refreshing_ || txtStartTime_->text().isEmpty()) return;
  txtStartTime_->setText(
      Common::CbasGeneral::FormatTimeText(txtStartTime_->text(), false, Common::CbasGeneral::kTimePatternH));
}

// A refused box keeps the focus, unless the user is on the way to Cancel.
void frmEditEntry::RefuseIn(QWidget* box) {
  // The call comes while the focus is still on its way to another widget. Delayed until control
  // returns to the event loop, it sees where the focus went and can take it back. With the box as
  // context, Qt drops the call if the box is destroyed first.
  QTimer::singleShot(0, box, [this, box] {
    if (QApplication::focusWidget() != cmdCancel_) Common::basCommonFunction::SafeSetFocus(box);
  });
}

// Opens the window for group members, of which the program shows one at a time: the search covers
// all top-level windows, so one opened from another entry's editor is brought forward too. The
// result comes back through Selected and reaches the runner when the edit is confirmed.
void frmEditEntry::OpenGroupMemberEditor() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<OrvikClientCtrl2::frmGroupMemberEdit*>(window) != nullptr && window->isVisible()) {
      OrvikClientCtrl2::OpenWindowList::BringForward(window);
      return;
    }
  }
  // As a child of this dialog the member window is destroyed along with it, so its signal cannot
  // reach an editor that is gone.
  auto* editor = new OrvikClientCtrl2::frmGroupMemberEdit(this);
  mMemberEditForm_ = editor;
  editor->DataSet(FromControlText(txtData_[kName1]->text()), groupMembers_);
  connect(editor, &OrvikClientCtrl2::frmGroupMemberEdit::Selected, this,
          [this](const QString& runnerName, const QStringList& memberList) {
            Run("mMemberEditForm_Selected", [&] { OnMembersSelected(runnerName, memberList); });
          });
  Common::basCommonFunction::ShowFormModeless(this, editor);
}

// The editor shows ten members; those beyond it could not show stay after them.
void frmEditEntry::OnMembersSelected(const QString& runnerName, const QStringList& memberList) {
  QStringList members = memberList;
  // With twelve members stored and ten returned, mid(10) adds the eleventh and twelfth again. If
  // the user leaves eight, those two move up to places nine and ten.
  if (groupMembers_.size() > OrvikClientCtrl2::frmGroupMemberEdit::kMemberBoxes)
    members += groupMembers_.mid(OrvikClientCtrl2::frmGroupMemberEdit::kMemberBoxes);
  groupMembers_ = members;
  // The name may have been changed in the member window. The comparison uses the converted form,
  // the same one that was handed over, and an unchanged name leaves the box alone.
  if (runnerName != FromControlText(txtData_[kName1]->text()))
    txtData_[kName1]->setText(ToControlText(runnerName));
}

// Shows an OK/Cancel question and returns true for OK; whatever else comes back counts as a
// refusal. The calls here pass 2 as defaultButton for an empty class or course and 1 for the other
// questions.
bool frmEditEntry::AskOk(const char* textKey, int defaultButton) const {
  Prompt::Message question;
  question.text = GetResourceText(textKey);
  question.title = GetResourceText("RES_WINDOW_TITLE_EDIT_ENTRY");
  question.buttons = Prompt::Buttons::OkCancel;
  question.icon = Prompt::Icon::Question;
  question.defaultButton = defaultButton;
  return Prompt::Current().ShowMessage(question) == Prompt::Answer::Ok;
}

// Carries out the chosen mode. A refused edit leaves the dialog open with the input intact;
// ConfirmDelete closes the dialog itself.
void frmEditEntry::Confirm() {
  if (!document_ || !runner_) return;
  if (optDelete_->isChecked()) {
    ConfirmDelete();
    return;
  }
  if (ConfirmEdit()) close();
}

// Validates class, course, start time and card number in that order, asks for a final confirmation
// and then writes the entry. Each refusal returns false before the runner is touched and, except
// at the final question, puts the focus on the box concerned. Class comes before course because
// CheckClass may change the course box.
bool frmEditEntry::ConfirmEdit() {
  using Common::basCommonFunction::SafeSetFocus;
  const auto beep = [] { Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep); };
  if (!cboClass_->currentText().isEmpty()) {
    if (!CheckClass()) return SafeSetFocus(cboClass_), false;
  } else if (!AskOk("RES_MESSAGE_CLASS_EMPTY_CONFIRM", 2)) {
    return SafeSetFocus(cboClass_), false;
  }
  // Read after the check, so that the stored name has the spelling of the class table and not the
  // typed one.
  const QString className = cboClass_->currentText();

  // An empty course is questioned if the document has courses to choose from; without any, it
  // passes silently.
  if (!cboCourse_->currentText().isEmpty()) {
    if (!CheckCourse()) return SafeSetFocus(cboCourse_), false;
  } else if (document_->CourseTable().Count() > 0 && !AskOk("RES_MESSAGE_COURSE_EMPTY_CONFIRM", 2)) {
    return SafeSetFocus(cboCourse_), false;
  }
  const QString courseName = cboCourse_->currentText();
  // The course in the box is stored in either case, but it counts as specified for this runner
  // just with the second option. DataSet relies on that difference to select the option when the
  // entry is opened again.
  const QString specifiedCourse = optCourse_[1]->isChecked() ? courseName : QString();

  // Enter presses OK without the focus leaving the time box, so NormaliseStartTime may not have
  // run yet and the text is formatted here as well.
  const QString timeText =
      Common::CbasGeneral::FormatTimeText(txtStartTime_->text(), false, Common::CbasGeneral::kTimePatternH);
  txtStartTime_->setText(timeText);
  // Remains kNoTime when the box is empty and the user agrees to save the entry without a start
  // time.
  double startTime = kNoTime;
  if (!timeText.isEmpty()) {
    int32_t milliseconds = 0;
    if (!Common::basCommonFunction::ParseTimeWithFraction(timeText, startTime, milliseconds))
      return SafeSetFocus(txtStartTime_), beep(), false;
  } else if (!AskOk("RES_CONFIRM_START_TIME_IS_EMPTY", 1)) {
    return SafeSetFocus(txtStartTime_), beep(), false;
  }

  // A card number beyond the 32-bit range is refused like any text that is no number.
  const QString cardText = Common::CbasGeneral::ToHalfWidth(txtData_[kCardNumber]->text()).trimmed();
  int32_t cardNumber = 0;
  if (!cardText.isEmpty()) {
    const std::optional<int32_t> number =
        Platform::NumberText::IsNumeric(cardText)
            ? Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(cardText, true))
            : std::nullopt;
    if (!number) return beep(), SafeSetFocus(txtData_[kCardNumber]), false;
    cardNumber = *number;
  }
  if (!AskOk("RES_MESSAGE_CHANGE_CONFIRM", 1)) return false;

  OrvikClient2::clsManagerRunner& runner = *runner_;
  // The entry leaves the document while it still carries its old class, course and card number,
  // then gets its new values and is appended again. With the setters first, DeleteEntry would be
  // given the new values for an entry filed under the old ones. runner_ keeps the object alive in
  // between.
  document_->DeleteEntry(runner, true);
  runner.setClassName(className);
  runner.setCourseName(courseName);
  runner.setSpecifiedCourseName(specifiedCourse);
  runner.setStartListStartTime(startTime);
  runner.setCardNumber(cardNumber);
  const auto text = [this](int box) { return FromControlText(txtData_[box]->text()); };
  runner.setRunnerName1(text(kName1));
  runner.setRunnerName2(text(kName2));
  runner.setClubName1(text(kClub1));
  runner.setClubName2(text(kClub2));
  runner.setCountryName1(text(kCountry1));
  runner.setCountryName2(text(kCountry2));
  runner.setCardMemo(text(kCardMemo));
  runner.setPhoneNumber(text(kPhone));
  runner.setMemo(text(kMemo));
  // These two ids are written as they stand, matching the boxes that IsConverted leaves out.
  runner.setCompetitorId(txtData_[kCompetitorId]->text());
  runner.setMultiDayEntryId(txtData_[kMultiDayEntryId]->text());
  // An age is not refused: text without a leading number is stored as 0.
  runner.setAge(LeadingWholeNumber(txtData_[kAge]->text()));
  runner.setSex(optSex_[0]->isChecked()   ? OrvikRunnerSex::Male
                : optSex_[1]->isChecked() ? OrvikRunnerSex::Female
                                          : OrvikRunnerSex::None);
  runner.setNotCompeteFlag(chkNotCompete_->isChecked());
  // Setting the count to 0 drops the old members, otherwise a cut from four names to two would
  // leave the last two behind. No later line sets the count, so it rests on setGroupMemberName to
  // raise it.
  runner.setGroupMemberCount(0);
  for (int index = 0; index < groupMembers_.size(); ++index)
    runner.setGroupMemberName(index + 1, groupMembers_[index]);
  document_->AppendExtraEntry(runner_, false);
  // Sent after the entry is back in the document, so that listeners which reread it find the
  // finished entry.
  document_->NoticeRunnerDataChanged();
  return true;
}

// Asks once, removes the entry, tells the document's listeners and closes. Nothing typed in the
// edit boxes is checked or saved.
void frmEditEntry::ConfirmDelete() {
  if (!AskOk("RES_MESSAGE_DELETE_CONFIRM", 1)) return;
  document_->DeleteEntry(*runner_, false);
  document_->NoticeRunnerDataChanged();
  close();
}

bool frmEditEntry::eventFilter(QObject* watched, QEvent* event) {
  // Watches the focus leave without consuming the event, so Qt's own handling still follows. The
  // reason for the loss is not looked at, so a change to another window checks the box as well.
  if (event->type() == QEvent::FocusOut && !refreshing_) {
    if (watched == cboClass_)
      Run("cboClass_Validate", [this] { if (!CheckClass()) RefuseIn(cboClass_); });
    else if (watched == cboCourse_)
      Run("cboCourse_Validate", [this] { if (!CheckCourse()) RefuseIn(cboCourse_); });
    else if (watched == txtStartTime_)
      Run("txtStartTime_LostFocus", [this] { NormaliseStartTime(); });
  }
  // An editable box would keep Enter to itself; here it presses OK.
  if (event->type() == QEvent::KeyPress && (watched == cboClass_ || watched == cboCourse_)) {
    // The focus stays in the box, so its check on leaving has not run; ConfirmEdit checks both
    // names again for that reason.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      cmdOK_->click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmEditEntry::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centres on the owner at the first showing. Later show events, for example after the window was
  // hidden, keep the place the user moved it to.
  if (centred_) return;
  centred_ = true;
  if (QWidget* owner = parentWidget()) Common::WindowPlace::CentreOn(this, owner);
}

ORVIK_REGISTER_CONTROL(frmEditEntry)

}  // namespace OrvikEventManager2
