/*
 * Takes in one late entry: the typist fills the form, and the checked values become a new runner
 * in the document. DataSet attaches the document and fills the class and course boxes,
 * RefreshEntryFields shows and places the fields the settings ask for, and SetStartNumber blanks
 * the form for a given number. Typing feeds LookUp, which fills the suggestion lists; Enter and
 * loss of focus pass through eventFilter. Ok checks the fields from top to bottom and appends the
 * runner. Code that must fill boxes without waking their handlers raises the shared flag
 * updating_.
 */
#include "eventmanager/entries/ctlExtraEntry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "client/entities/clsManagerRunner.h"
#include "client/journal/clsLocalNameData.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionTextForms.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/edit/frmCompetitorIdList.h"
#include "controls/edit/frmGroupMemberEdit.h"
#include "controls/setup/TypedNameText.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ListWidgetTexts.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/classes/ManagerBoxRules.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/entries/CardNumberQuestion.h"
#include "eventmanager/entries/EntryListRows.h"
#include "eventmanager/entries/ExtraEntryLayout.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "platform/NumberText.h"
#include "platform/Prompt.h"
#include "platform/Rounding.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::FromControlText;
using Common::basCommonFunction::GetResourceText;
using Common::basCommonFunction::SafeSetFocus;
using Common::CbasGeneral::kNoTime;
using Common::CbasGeneral::UpperCaseAscii;
using OrvikClientCtrl2::clsOpenEntrySuggestions;
using OrvikClientCtrl2::Placed;
using Platform::Prompt;
using Settings = ExtraEntrySettings;

constexpr Qt::Alignment kStartListLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kStartListRight = Qt::AlignRight | Qt::AlignVCenter;
// These are twips, not pixels. RefreshEntryFields uses the box and list tops again when it places
// the name fields anew, so the constructor and that method must share them.
constexpr int kNameTop = 2640;
constexpr int kNameBoxTop = 2850;
constexpr int kNameListTop = 3150;
constexpr int kLabelHeight = 210;

QLabel* FormLabel(QWidget* parent, const char* name, int left, int top) {
  auto* label = Placed(new QLabel(parent), left, top, 1755, kLabelHeight);
  label->setObjectName(QLatin1String(name));
  return label;
}

QLineEdit* FormBox(QWidget* parent, const char* name, int left, int top, int width) {
  auto* box = Placed(new QLineEdit(parent), left, top, width, 270);
  box->setObjectName(QLatin1String(name));
  OrvikClientCtrl2::SelectTextOnFocus(box);
  return box;
}

QComboBox* FormCombo(QWidget* parent, const char* name, int left, int top, int width) {
  auto* combo = Placed(new QComboBox(parent), left, top, width, 300);
  combo->setObjectName(QLatin1String(name));
  combo->setEditable(true);
  // A typed text is never added to the list on Enter, so the list keeps to the names DataSet took
  // from the document.
  combo->setInsertPolicy(QComboBox::NoInsert);
  OrvikClientCtrl2::SelectTextOnFocus(combo->lineEdit());
  return combo;
}

QListWidget* SuggestionList(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* list = Placed(new QListWidget(parent), left, top, width, height);
  list->setObjectName(QLatin1String(name));
  // Without a focus policy, a click on a suggestion leaves the focus in the text box, so no
  // focus-out check runs; OnSuggestionPicked then decides where the focus goes.
  list->setFocusPolicy(Qt::NoFocus);
  QPalette look = list->palette();
  look.setColor(QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
  look.setColor(QPalette::Text, QColor(0x40, 0x40, 0x40));
  list->setPalette(look);
  return list;
}

QPushButton* FormButton(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* button = Placed(new QPushButton(parent), left, top, width, height);
  button->setObjectName(QLatin1String(name));
  // In a dialog an auto-default button would be pressed by Enter, but in this form Enter means
  // going on to the next field.
  button->setAutoDefault(false);
  return button;
}

bool IsEnter(QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Leaves none of the options chosen, which exclusive options alone never do.
void Unchoose(const std::array<QRadioButton*, 3>& options) {
  for (QRadioButton* option : options) {
    // Qt ignores setChecked(false) on the chosen option of an exclusive group, so the
    // exclusiveness is lifted for the change. It is put back at once, as the next click must again
    // leave just one option chosen.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
  }
}

void MoveLeft(QWidget* control, int left) { control->move(Common::frmTwips::ToPixels(left), control->y()); }

}  // namespace

// Members are built in the order the class declares them, and the options take picture1_ and
// picSex_ as parents, so both containers must be declared before their options. The separate
// containers also matter for the choice itself: Qt groups exclusive radio buttons by parent, so
// choosing a sex does not undo the course option. The name arrays run in one order, first and
// second runner name, then first and second club name.
ctlExtraEntry::ctlExtraEntry(QWidget* parent)
    : QWidget(parent),
      lblClass_(FormLabel(this, "lblClass", 120, 120)),
      cboClass_(FormCombo(this, "cboClass", 120, 360, 1755)),
      lblCourse_(FormLabel(this, "lblCourse", 2100, 120)),
      picture1_(Placed(new QWidget(this), 2100, 360, 2355, 735)),
      optCourse_{Placed(new QRadioButton(picture1_), 0, 0, 2295, 255),
                 Placed(new QRadioButton(picture1_), 0, 300, 315, 315)},
      cboCourse_(FormCombo(picture1_, "cboCourse", 300, 300, 1695)),
      startTable_(new OrvikClientCtrl2::ModelGridTable(this)),
      grdStartList_(Placed(new OrvikClientCtrl2::ModelGrid(this), 4560, 360, 6315, 1695)),
      lblStartTime_(FormLabel(this, "lblStartTime", 120, 1260)),
      txtStartTime_(FormBox(this, "txtStartTime", 120, 1500, 1755)),
      lblCompetitorId_(FormLabel(this, "lblCompetitorId", 2040, 1260)),
      txtCompetitorId_(FormBox(this, "txtCompetitorId", 2040, 1500, 1755)),
      cmdCompetitorList_(FormButton(this, "cmdCompetitorList", 3420, 1140, 795, 315)),
      lblCardNumber_(FormLabel(this, "lblCardNumber", 120, 1920)),
      txtCardNumber_(FormBox(this, "txtCardNumber", 120, 2160, 1755)),
      lstCardNumber_(SuggestionList(this, "lstCardNumber", 1920, 1860, 1755, 570)),
      lblName_{FormLabel(this, "lblRunnerName1", 120, kNameTop), FormLabel(this, "lblRunnerName2", 2040, kNameTop),
               FormLabel(this, "lblClubName1", 3960, kNameTop), FormLabel(this, "lblClubName2", 5880, kNameTop)},
      txtName_{FormBox(this, "txtRunnerName1", 120, kNameBoxTop, 1755),
               FormBox(this, "txtRunnerName2", 2040, kNameBoxTop, 1755),
               FormBox(this, "txtClubName1", 3960, kNameBoxTop, 1755),
               FormBox(this, "txtClubName2", 5880, kNameBoxTop, 1755)},
      lstName_{SuggestionList(this, "lstRunnerName1", 120, kNameListTop, 1755, 2370),
               SuggestionList(this, "lstRunnerName2", 2040, kNameListTop, 1755, 2370),
               SuggestionList(this, "lstClubName1", 3960, kNameListTop, 1755, 2370),
               SuggestionList(this, "lstClubName2", 5880, kNameListTop, 1755, 2370)},
      lblEntryId_(FormLabel(this, "lblEntryId", 7980, kNameTop)),
      txtEntryId_(FormBox(this, "txtEntryId", 7980, kNameBoxTop, 1755)),
      lblAge_(FormLabel(this, "lblAge", 7980, 3690)),
      txtAge_(FormBox(this, "txtAge", 7980, 3900, 615)),
      lblSex_(FormLabel(this, "lblSex", 7980, 4530)),
      picSex_(Placed(new QWidget(this), 7980, 4770, 2775, 795)),
      optSex_{Placed(new QRadioButton(picSex_), 0, 60, 1515, 195), Placed(new QRadioButton(picSex_), 0, 300, 1455, 195),
              Placed(new QRadioButton(picSex_), 0, 540, 1275, 195)},
      chkNotCompete_(Placed(new QCheckBox(this), 120, 5760, 1875, 255)),
      cmdGroupMember_(FormButton(this, "cmdGroupMember", 6180, 5790, 2115, 375)),
      cmdOK_(FormButton(this, "cmdOK", 8520, 5790, 1095, 375)),
      cmdCancel_(FormButton(this, "cmdCancel", 9780, 5790, 1095, 375)) {
  setObjectName(QStringLiteral("ctlExtraEntry"));
  picture1_->setObjectName(QStringLiteral("Picture1"));
  optCourse_[0]->setObjectName(QStringLiteral("optCourse0"));
  optCourse_[1]->setObjectName(QStringLiteral("optCourse1"));
  grdStartList_->setObjectName(QStringLiteral("grdStartList"));
  picSex_->setObjectName(QStringLiteral("picSex"));
  for (int index = 0; index < 3; ++index) optSex_[index]->setObjectName(QStringLiteral("optSex%1").arg(index));
  chkNotCompete_->setObjectName(QStringLiteral("chkNotCompete"));
  resize(Common::frmTwips::ToPixels(kDesignWidth), Common::frmTwips::ToPixels(kDesignHeight));
  // Its height holds what it shows: the flow grows it for taller texts.
  setFixedHeight(height());
  // A plain child widget does not paint its own window colour unless it is told to fill its
  // background, so the palette below would not show without this.
  setAutoFillBackground(true);
  QPalette look = palette();
  look.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  setPalette(look);

  // Fonts and then texts are set before the FitText calls further down, because the width a text
  // needs depends on both.
  Common::basCommonFunction::ApplyFontToControls(this);
  lblClass_->setText(GetResourceText("RES_CLIENT_CONTROL_CLASS"));
  lblCourse_->setText(GetResourceText("RES_CONTROL_COURSE"));
  optCourse_[0]->setText(GetResourceText("RES_LABEL_USE_CLASS_DEFAULT_COURSE"));
  lblStartTime_->setText(GetResourceText("RES_WINDOW_START_TIME"));
  lblCompetitorId_->setText(GetResourceText("RES_LABEL_COMPETITOR_ID"));
  cmdCompetitorList_->setText(GetResourceText("RES_LABEL_LIST"));
  lblCardNumber_->setText(GetResourceText("RES_CONTROL_CARD_NUMBER"));
  const char* nameKeys[] = {"RES_WINDOW_RUNNER_NAME_1", "RES_WINDOW_RUNNER_NAME_2", "RES_WINDOW_CLUB_NAME_1",
                            "RES_WINDOW_CLUB_NAME_2"};
  for (int field = 0; field < 4; ++field) lblName_[field]->setText(GetResourceText(nameKeys[field]));
  lblEntryId_->setText(GetResourceText("RES_LABEL_MULTI_DAY_ENTRY_ID_1") + QLatin1Char(' ') +
                       GetResourceText("RES_LABEL_MULTI_DAY_ENTRY_ID_2"));
  lblAge_->setText(GetResourceText("RES_WINDOW_AGE"));
  lblSex_->setText(GetResourceText("RES_WINDOW_SEX"));
  optSex_[0]->setText(GetResourceText("RES_WINDOW_SEX_MALE"));
  optSex_[1]->setText(GetResourceText("RES_WINDOW_SEX_FEMALE"));
  optSex_[2]->setText(GetResourceText("RES_WINDOW_SEX_EMPTY"));
  chkNotCompete_->setText(GetResourceText("RES_WINDOW_NOT_COMPETE"));
  cmdGroupMember_->setText(GetResourceText("RES_BUTTON_EDIT_GROUP_MEMBER"));
  cmdOK_->setText(GetResourceText("RES_CLIENT_CONTROL_OK"));
  cmdCancel_->setText(GetResourceText("RES_CLIENT_CONTROL_CANCEL"));
  for (QLabel* label : findChildren<QLabel*>()) Common::ContentWidth::FitText(label);
  for (QRadioButton* option : optSex_) Common::ContentWidth::FitText(option);
  Common::ContentWidth::FitText(optCourse_[0]);
  Common::ContentWidth::FitText(chkNotCompete_);

  // The input method is switched off for the boxes that take digits and on for the two runner
  // names and the first club name, so a Japanese typist need not switch by hand between them.
  if (Common::basCommonFunction::IsJapanese()) {
    using namespace Common::basCommonFunction;
    for (QWidget* box : {static_cast<QWidget*>(txtCardNumber_), static_cast<QWidget*>(txtStartTime_),
                         static_cast<QWidget*>(txtAge_)})
      SetImeMode(box, kImeModeDisable);
    for (Lists field : {Lists::kRunnerName1, Lists::kRunnerName2, Lists::kClubName1})
      SetImeMode(txtName_[field], kImeModeOn);
  }

  grdStartList_->SetTableColumns(startTable_, {{"RES_CLIENT_CONTROL_START_NUMBER", 840, kStartListRight},
                                               {"RES_CLIENT_CONTROL_START_TIME", 900, kStartListRight},
                                               {"RES_CLIENT_CONTROL_RUNNER_NAME", 1500, kStartListLeft},
                                               {"RES_CLIENT_CONTROL_CLUB_NAME", 1800, kStartListLeft},
                                               {"RES_CLIENT_COURSE", 900, kStartListLeft}});
  // One blank row with a text for each of the five columns; RefreshClassStartList shows the same
  // row for a class that has nobody to list.
  startTable_->SetRows({QStringList(5, QString())});
  grdStartList_->setFocusPolicy(Qt::NoFocus);
  grdStartList_->hide();
  lstCardNumber_->hide();
  optCourse_[0]->setChecked(true);
  // setChecked does not emit clicked, so OnCourseOption has not run; the course box has to be
  // disabled here to agree with the class default option.
  cboCourse_->setEnabled(false);

  // A combo box takes the keys and the focus of its text box (its focus
  // proxy): both are watched.
  for (QWidget* watched : {static_cast<QWidget*>(cboClass_), static_cast<QWidget*>(cboClass_->lineEdit()),
                           static_cast<QWidget*>(cboCourse_), static_cast<QWidget*>(cboCourse_->lineEdit()),
                           static_cast<QWidget*>(txtStartTime_), static_cast<QWidget*>(txtCompetitorId_),
                           static_cast<QWidget*>(txtCardNumber_), static_cast<QWidget*>(txtAge_)})
    watched->installEventFilter(this);
  for (QLineEdit* box : txtName_) box->installEventFilter(this);

  // Only a pick from the list moves on: the boxes' own matching of a typed
  // text when it is left would count as one and take the focus from the
  // box the typist went to.
  for (QComboBox* combo : {cboClass_, cboCourse_})
    disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
  connect(cboClass_, &QComboBox::activated, this, [this] {
    Run("cboClass_Click", [this] {
      // CheckClass also answers true while updating_ is raised, so the flag is tested first.
      // Otherwise a pick that arrives during an update would move the focus without any check.
      if (!updating_ && CheckClass(false)) MoveToNextEmptyField();
    });
  });
  connect(cboCourse_, &QComboBox::activated, this, [this] {
    Run("cboCourse_Click", [this] {
      if (!updating_ && CheckCourse()) MoveToNextEmptyField();
    });
  });
  // The handlers hang on clicked and not on toggled, so the options that CheckClass and Unchoose
  // set from code do not start them.
  for (QRadioButton* option : optCourse_)
    connect(option, &QRadioButton::clicked, this, [this] { Run("optCourse_Click", [this] { OnCourseOption(); }); });
  for (QRadioButton* option : optSex_)
    connect(option, &QRadioButton::clicked, this, [this] { Run("optSex_Click", [this] { MoveToNextEmptyField(); }); });
  for (int field = 0; field < 4; ++field) {
    // The loop index is cast to the field's Lists value, so the name arrays must stay in the order
    // of that enum. The rest of the form indexes them by Lists names.
    const auto which = static_cast<Lists>(field);
    connect(lstName_[field], &QListWidget::itemClicked, this,
            [this, which] { Run("lstName_Click", [this, which] { OnSuggestionPicked(which); }); });
    // textChanged fires for texts set by code as well as for typed ones. LookUp therefore tests
    // updating_, and code that wants no look-up must raise that flag before it writes.
    connect(txtName_[field], &QLineEdit::textChanged, this,
            [this, field] { Run("txtName_Change", [this, field] { LookUp(txtName_[field]); }); });
  }
  connect(txtCardNumber_, &QLineEdit::textChanged, this,
          [this] { Run("txtCardNumber_Change", [this] { LookUp(txtCardNumber_); }); });
  connect(txtCompetitorId_, &QLineEdit::textChanged, this,
          [this] { Run("txtCompetitorId_Change", [this] { LookUp(txtCompetitorId_); }); });
  connect(cmdCompetitorList_, &QPushButton::clicked, this,
          [this] { Run("cmdCompetitorList_Click", [this] { OpenCompetitorList(); }); });
  connect(cmdGroupMember_, &QPushButton::clicked, this,
          [this] { Run("cmdGroupMember_Click", [this] { OpenGroupMembers(); }); });
  connect(cmdOK_, &QPushButton::clicked, this, [this] { Run("cmdOK_Click", [this] { Ok(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { Run("cmdCancel_Click", [this] { emit Canceled(); }); });
}

ctlExtraEntry::~ctlExtraEntry() {
  // The windows this form opened outlive it only as long as their owner;
  // from now on they answer nobody.
  if (mMemberEditForm_) mMemberEditForm_->disconnect(this);
  if (mCompetitorListForm_) mCompetitorListForm_->disconnect(this);
}

OrvikClientCtrl2::frmGroupMemberEdit* ctlExtraEntry::MemberEditForm() const { return mMemberEditForm_; }
OrvikClientCtrl2::frmCompetitorIdList* ctlExtraEntry::CompetitorListForm() const { return mCompetitorListForm_; }

// Puts the control's name before the handler's, so "cmdOK_Click" is passed on as
// "ctlExtraEntry.cmdOK_Click". Several callers pass work that captures their local variables by
// reference, so the work has to be finished before this returns; it must not be queued for later.
void ctlExtraEntry::Run(const char* handler, const std::function<void()>& work) {
  Common::RunEventHandler(QStringLiteral("ctlExtraEntry.") + QLatin1String(handler), work);
}

// Attaches a document and the window that is to own the forms opened from here. A null document is
// allowed: both boxes are then empty, there are no names to look up, and Ok does nothing.
void ctlExtraEntry::DataSet(clsSingleEventManager* aSingleEventManager, QWidget* host) {
  document_ = aSingleEventManager;
  host_ = host;
  names_ = document_ ? document_->LocalNameDataObject() : nullptr;
  updating_ = true;
  QStringList classes;
  QStringList courses;
  if (document_) {
    for (const auto& record : document_->ClassTable()) classes << record->ClassName();
    for (const auto& record : document_->CourseTable()) courses << record->CourseName();
  }
  cboClass_->clear();
  cboClass_->addItems(classes);
  cboCourse_->clear();
  cboCourse_->addItems(courses);
  // Adding items to an empty combo box selects the first of them and shows its name. The texts are
  // blanked again so that no class or course seems to have been chosen.
  cboClass_->setEditText(QString());
  cboCourse_->setEditText(QString());
  updating_ = false;
  RefreshEntryFields();
}

// RefreshEntryFields and Ok both ask this, so the typist is not questioned about a course whose
// controls are hidden. An event without courses hides them even when the setting is on.
bool ctlExtraEntry::CourseAreaInUse() const {
  return document_ && document_->CourseTable().Count() > 0 && settings_.On(Settings::kCourse);
}

void ctlExtraEntry::RefreshEntryFields() {
  // Without a store the settings read last, or the defaults, stay in force.
  if (OrvikClient2::clsConfigData* store = Settings::StoreOf(document_)) settings_ = Settings::Read(*store);
  // Emptying a box below emits textChanged, and the raised flag keeps that from starting look-ups
  // while the form is half rearranged.
  updating_ = true;
  const bool course = CourseAreaInUse();
  lblCourse_->setVisible(course);
  picture1_->setVisible(course);
  if (!course) cboCourse_->setEditText(QString());

  const auto follow = [this](Settings::Item item, std::initializer_list<QWidget*> controls, QLineEdit* box) {
    const bool shown = settings_.On(item);
    for (QWidget* control : controls) control->setVisible(shown);
    // A field that is switched off is also emptied, so an old text does not come back when the
    // field is switched on again. A field that stays on keeps what has been typed.
    if (!shown && box != nullptr) box->clear();
  };
  follow(Settings::kStartTime, {lblStartTime_, txtStartTime_}, txtStartTime_);
  follow(Settings::kCompetitorId, {lblCompetitorId_, txtCompetitorId_, cmdCompetitorList_}, txtCompetitorId_);
  follow(Settings::kCardNumber, {lblCardNumber_, txtCardNumber_}, txtCardNumber_);
  // The card number list stays hidden until LookUp finds numbers for a competitor id, whatever the
  // card number setting says.
  lstCardNumber_->hide();
  follow(Settings::kRunnerName2, {lblName_[Lists::kRunnerName2], txtName_[Lists::kRunnerName2],
                                  lstName_[Lists::kRunnerName2]}, txtName_[Lists::kRunnerName2]);
  follow(Settings::kClubName1, {lblName_[Lists::kClubName1], txtName_[Lists::kClubName1],
                                lstName_[Lists::kClubName1]}, txtName_[Lists::kClubName1]);
  follow(Settings::kClubName2, {lblName_[Lists::kClubName2], txtName_[Lists::kClubName2],
                                lstName_[Lists::kClubName2]}, txtName_[Lists::kClubName2]);
  follow(Settings::kAge, {lblAge_, txtAge_}, txtAge_);
  follow(Settings::kMultiDay, {lblEntryId_, txtEntryId_}, txtEntryId_);
  const bool sex = settings_.On(Settings::kSex);
  lblSex_->setVisible(sex);
  picSex_->setVisible(sex);
  if (!sex) Unchoose(optSex_);
  cmdGroupMember_->setVisible(settings_.On(Settings::kGroupMember));
  if (!settings_.On(Settings::kGroupMember)) groupMembers_.clear();

  const ExtraEntryLayout layout = ExtraEntryLayout::From(settings_);
  MoveLeft(lblCompetitorId_, layout.competitorIdLeft);
  MoveLeft(txtCompetitorId_, layout.competitorIdLeft);
  MoveLeft(cmdCompetitorList_, layout.competitorListLeft);
  for (int field = 0; field < ExtraEntryLayout::kNameFieldCount; ++field) {
    const int left = layout.nameLeft[field];
    // A negative left edge marks a name field that has no place in the layout. Its controls are
    // left where they are, which does not matter as they are hidden.
    if (left < 0) continue;
    MoveLeft(lblName_[field], left);
    // The box and its list take the width of the layout as well as its left edge, so that they
    // stay aligned; the label is just moved sideways.
    Placed(txtName_[field], left, kNameBoxTop, layout.nameWidth, 270);
    Placed(lstName_[field], left, kNameListTop, layout.nameWidth, 2370);
  }
  updating_ = false;
  if (!settings_.On(Settings::kStartTime)) grdStartList_->hide();
  // The flow comes last because it needs the final visibility and positions set above.
  Common::FlowDown::Reflow(this);
}

// Prepares the form for another entry under the given number, which Ok later puts into the runner
// without testing whether it is free. Settings and layout are not touched; RefreshEntryFields sees
// to those.
void ctlExtraEntry::SetStartNumber(qint32 startNumber) {
  startNumber_ = startNumber;
  for (QLineEdit* box : {txtStartTime_, txtCardNumber_, txtCompetitorId_, txtEntryId_, txtAge_}) box->clear();
  for (QLineEdit* box : txtName_) box->clear();
  // The lists are emptied after the boxes, and the card number list is hidden after them too:
  // clearing a box can start a look-up, which could fill or show a list again.
  for (QListWidget* list : lstName_) list->clear();
  lstCardNumber_->hide();
  cboClass_->setEditText(QString());
  cboCourse_->setEditText(QString());
  Unchoose(optSex_);
  groupMembers_.clear();
}

// Walks the fields in typing order and gives the focus to the first one that is shown and empty,
// or to the OK button when none is left. With the class filled, the course area and start time
// hidden and the competitor id shown but empty, the focus goes to the competitor id.
void ctlExtraEntry::MoveToNextEmptyField() {
  const bool saved = updating_;
  // Moving the focus sends a focus-out event to the box being left, which leads back into
  // eventFilter. With the flag raised, the checks there answer true at once, so a box just
  // accepted is not checked a second time. The old value is restored and not simply cleared, since
  // a caller may have raised the flag itself.
  updating_ = true;
  const auto empty = [](QWidget* box) {
    if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->currentText().isEmpty();
    return static_cast<QLineEdit*>(box)->text().isEmpty();
  };
  // isHidden tells just whether the widget itself was hidden, not whether its parent was. The
  // course box sits in picture1_, and it is that container which RefreshEntryFields hides, so it
  // has to be asked as well.
  const auto shown = [this](QWidget* box) { return !box->isHidden() && (box != cboCourse_ || !picture1_->isHidden()); };
  QWidget* next = cmdOK_;
  const QList<QWidget*> chain = {cboClass_, cboCourse_, txtStartTime_, txtCompetitorId_, txtCardNumber_,
                                 txtName_[0], txtName_[1], txtName_[2], txtName_[3], txtAge_};
  for (QWidget* box : chain) {
    if ((box == cboClass_ || shown(box)) && empty(box)) {
      next = box;
      break;
    }
  }
  SafeSetFocus(next);
  updating_ = saved;
}

void ctlExtraEntry::NormalizeTypedText(QLineEdit* box) {
  if (!Common::basCommonFunction::IsJapanese()) return;
  const QString text = OrvikClientCtrl2::TypedNameText::Normalize(
      box->text(), settings_.On(Settings::kNormalizeSpace), settings_.On(Settings::kNormalizeAlphabet));
  // setText moves the cursor to the end and drops the undo history, so an unchanged text is not
  // written back. A changed one emits textChanged and so starts a new look-up, unless updating_ is
  // raised.
  if (text != box->text()) box->setText(text);
}

// `keepChosenCourse`: the check OK runs leaves a course chosen under the
// specified-course option while the class stays the one last accepted.
bool ctlExtraEntry::CheckClass(bool keepChosenCourse) {
  // True means that nothing stands against going on, not that a class was found: the answer is the
  // same during an update, without a document and for an empty box. Ok asks its own question about
  // an empty class.
  if (updating_ || !document_) return true;
  const QString typed = cboClass_->currentText();
  if (typed.isEmpty()) {
    RefreshClassStartList();
    return true;
  }
  // Upper and lower case of ASCII letters count as equal, and the first match in the table wins. A
  // typed "m21" finds "M21" and is then replaced by the spelling of the table.
  const QString wanted = UpperCaseAscii(typed);
  OrvikClient2::clsManagerClass* found = nullptr;
  for (const auto& record : document_->ClassTable())
    if (UpperCaseAscii(record->ClassName()) == wanted) {
      found = record.get();
      break;
    }
  if (found == nullptr) {
    ManagerBoxRules::RefusalBeep();
    // Just the sound is given here. Where the focus goes is left to the callers, because
    // eventFilter has to delay it while Ok can set it directly.
    return false;
  }
  // The test at the top has made sure that the flag was down, so it can simply be cleared at the
  // end instead of being restored.
  updating_ = true;
  if (found->ClassName() != typed) cboClass_->setEditText(found->ClassName());
  // Suppose class M21 runs course A and the typist has specified course B. OK then finds M21 still
  // the accepted class and keeps B. Had the class been changed to M35 in the meantime, the course
  // of M35 would replace B.
  const bool keep = keepChosenCourse && optCourse_[1]->isChecked() &&
                    UpperCaseAscii(checkedClass_) == UpperCaseAscii(found->ClassName());
  if (!keep) {
    cboCourse_->setEditText(found->CourseName());
    if (found->CourseName().isEmpty()) {
      // A class without a course cannot supply a default, so the form switches to the specified
      // course and opens the box for typing. The box is enabled by hand, as a setChecked from code
      // does not run OnCourseOption.
      optCourse_[1]->setChecked(true);
      cboCourse_->setEnabled(true);
    }
  }
  // Stored after the comparison above, which needs the class accepted the time before.
  checkedClass_ = found->ClassName();
  updating_ = false;
  RefreshClassStartList();
  return true;
}

// Works like CheckClass, for courses: an empty box passes, a known name takes the spelling of the
// table, and an unknown one gives the beep and false. The focus is again left to the caller.
bool ctlExtraEntry::CheckCourse() {
  const QString typed = cboCourse_->currentText();
  if (updating_ || typed.isEmpty() || !document_) return true;
  const QString wanted = UpperCaseAscii(typed);
  for (const auto& record : document_->CourseTable()) {
    if (UpperCaseAscii(record->CourseName()) != wanted) continue;
    if (record->CourseName() != typed) {
      updating_ = true;
      cboCourse_->setEditText(record->CourseName());
      updating_ = false;
    }
    return true;
  }
  ManagerBoxRules::RefusalBeep();
  return false;
}

// Under the class default option the typed course is dropped and CheckClass fills in the course of
// the class. When that class has no course, CheckClass switches straight back to the specified
// course option, so the first option does not stay chosen.
void ctlExtraEntry::OnCourseOption() {
  cboCourse_->setEnabled(optCourse_[1]->isChecked());
  if (!optCourse_[0]->isChecked()) return;
  updating_ = true;
  cboCourse_->setEditText(QString());
  updating_ = false;
  CheckClass(false);
}

void ctlExtraEntry::FormatStartTime() {
  if (updating_ || txtStartTime_->text().isEmpty()) return;
  txtStartTime_->setText(Common::CbasGeneral::FormatTimeText(txtStartTime_->text(), false,
                                                             Common::CbasGeneral::kTimePatternH));
}

bool ctlExtraEntry::CheckAge() const {
  if (updating_ || txtAge_->text().isEmpty()) return true;
  return Platform::NumberText::IsNumeric(txtAge_->text());
}

// Takes a clicked suggestion over into its box. The flag is raised while the text is written and
// tidied, as either step could start a look-up of its own; one look-up with the final text
// follows. Runner names are tidied here, club names are taken as they are.
void ctlExtraEntry::OnSuggestionPicked(Lists field) {
  QListWidgetItem* item = lstName_[field]->currentItem();
  if (item == nullptr || item->text().trimmed().isEmpty()) return;
  updating_ = true;
  txtName_[field]->setText(Common::basCommonFunction::ToControlText(item->text()));
  if (field == Lists::kRunnerName1 || field == Lists::kRunnerName2) NormalizeTypedText(txtName_[field]);
  updating_ = false;
  LookUp(txtName_[field]);
  MoveToNextEmptyField();
}

// The box that changed decides which search runs, and one search may fill several lists, for
// example the clubs that go with a runner name. Card number and competitor id are searched as
// typed; names first pass through FromControlText, because the database keeps plain texts.
void ctlExtraEntry::LookUp(QLineEdit* box) {
  if (updating_) return;
  const clsOpenEntrySuggestions suggestions(names_.data());
  if (box == txtCardNumber_) {
    ShowSuggestions(suggestions.FromCardNumber(box->text()));
  } else if (box == txtCompetitorId_) {
    ShowSuggestions(suggestions.FromCompetitorId(box->text()));
    // This is the one place that shows the card number list, and only when the search has left
    // something in it.
    lstCardNumber_->setVisible(lstCardNumber_->count() > 0);
  } else {
    const QString text = FromControlText(box->text());
    if (box == txtName_[Lists::kRunnerName1]) ShowSuggestions(suggestions.FromRunnerName1(text));
    if (box == txtName_[Lists::kRunnerName2]) ShowSuggestions(suggestions.FromRunnerName2(text));
    if (box == txtName_[Lists::kClubName1]) ShowSuggestions(suggestions.FromClubName1(text));
    if (box == txtName_[Lists::kClubName2]) ShowSuggestions(suggestions.FromClubName2(text));
  }
}

// Names and clubs from the database are plain texts.
void ctlExtraEntry::ShowSuggestions(const clsOpenEntrySuggestions::Lists& lists) {
  for (int list = 0; list < clsOpenEntrySuggestions::kListCount; ++list) {
    // A list the search has no answer for keeps the texts it shows; it is not emptied.
    if (!lists[list]) continue;
    // Card numbers have a list widget of their own, so the other indexes must match the positions
    // in lstName_.
    QListWidget* target = list == clsOpenEntrySuggestions::kCardNumber ? lstCardNumber_ : lstName_[list];
    OrvikClientCtrl2::ShowListTexts(*target, *lists[list]);
  }
}

void ctlExtraEntry::RefreshClassStartList() {
  if (!document_ || cboClass_->currentText().isEmpty() || !settings_.On(Settings::kStartTime)) {
    grdStartList_->hide();
    return;
  }
  const QString key = UpperCaseAscii(cboClass_->currentText());
  // The name of the class last built is kept, so coming back to the same class shows the grid
  // again without building the rows anew.
  if (key == lastClassKey_) {
    grdStartList_->show();
    return;
  }
  OrvikClient2::clsManagerClass* found = nullptr;
  for (const auto& record : document_->ClassTable())
    if (UpperCaseAscii(record->ClassName()) == key) {
      found = record.get();
      break;
    }
  if (found == nullptr) {
    grdStartList_->hide();
    return;
  }
  // The key is stored once the class has been found, so an unknown name does not displace the
  // class whose rows the grid holds.
  lastClassKey_ = key;
  grdStartList_->hide();
  QList<QStringList> rows;
  for (const auto& row : EntryListRows::ClassStartRows(document_->ClassTable(), *found))
    rows.append(EntryListRows::ClassStartRowTexts(*row));
  if (rows.isEmpty()) rows.append(QStringList(5, QString()));
  startTable_->SetRows(rows);
  ++startListBuilds_;
  grdStartList_->show();
}

void ctlExtraEntry::OpenGroupMembers() {
  // The search covers the top-level windows of the whole application, so a visible member editor
  // is brought forward as it stands, whoever opened it, and no second one is made. Hidden ones do
  // not count.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<OrvikClientCtrl2::frmGroupMemberEdit*>(window) != nullptr && window->isVisible()) {
      OrvikClientCtrl2::OpenWindowList::BringForward(window);
      return;
    }
  }
  auto* editor = new OrvikClientCtrl2::frmGroupMemberEdit(host_ ? host_.data() : window());
  mMemberEditForm_ = editor;
  // The editor gets its data before it is connected and shown, so filling it cannot come back here
  // as a selection.
  editor->DataSet(FromControlText(txtName_[Lists::kRunnerName1]->text()), groupMembers_);
  connect(editor, &OrvikClientCtrl2::frmGroupMemberEdit::Selected, this,
          [this](const QString& runnerName, const QStringList& memberList) {
            Run("mMemberEditForm_Selected", [&] { OnMembersSelected(runnerName, memberList); });
          });
  Common::basCommonFunction::ShowFormModeless(host_, editor);
}

void ctlExtraEntry::OnMembersSelected(const QString& runnerName, const QStringList& memberList) {
  groupMembers_ = memberList;
  // The flag is not raised here, so the new name starts a look-up just as if it had been typed.
  txtName_[Lists::kRunnerName1]->setText(Common::basCommonFunction::ToControlText(runnerName));
  NormalizeTypedText(txtName_[Lists::kRunnerName1]);
}

void ctlExtraEntry::OpenCompetitorList() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<OrvikClientCtrl2::frmCompetitorIdList*>(window) != nullptr && window->isVisible()) {
      OrvikClientCtrl2::OpenWindowList::BringForward(window);
      return;
    }
  }
  auto* list = new OrvikClientCtrl2::frmCompetitorIdList(host_ ? host_.data() : window());
  mCompetitorListForm_ = list;
  list->DataSet2(names_.data());
  connect(list, &OrvikClientCtrl2::frmCompetitorIdList::Selected, this,
          [this](const std::shared_ptr<OrvikClient2::clsManagerRunner>& person) {
            Run("mCompetitorListForm_Selected", [&] { OnCompetitorSelected(person); });
          });
  Common::basCommonFunction::ShowFormModeless(host_, list);
}

// Copies a person picked in the competitor list into the form. Fields that are switched off are
// filled too, but Ok does not read those.
void ctlExtraEntry::OnCompetitorSelected(const std::shared_ptr<OrvikClient2::clsManagerRunner>& person) {
  if (!person) return;
  using Common::basCommonFunction::ToControlText;
  // The look-ups are wanted here, so the flag is put down. The first runner name is written last,
  // so its look-up has the final say in the lists it fills.
  updating_ = false;
  txtCompetitorId_->setText(person->CompetitorId());
  // Card number 0 stands for no card and leaves the box empty, so that Ok asks about it instead of
  // refusing it as below 1.
  txtCardNumber_->setText(person->CardNumber() == 0 ? QString() : QString::number(person->CardNumber()));
  txtName_[Lists::kClubName2]->setText(ToControlText(person->ClubName2()));
  txtName_[Lists::kClubName1]->setText(ToControlText(person->ClubName1()));
  txtName_[Lists::kRunnerName2]->setText(ToControlText(person->RunnerName2()));
  txtName_[Lists::kRunnerName1]->setText(ToControlText(person->RunnerName1()));
  // The look-up for the competitor id may have shown this list, but the person's card number is
  // already filled in.
  lstCardNumber_->hide();
}

bool ctlExtraEntry::AskOk(const char* textKey, int defaultButton) const {
  Prompt::Message question;
  question.text = GetResourceText(textKey);
  question.title = GetResourceText("RES_WINDOW_TITLE_EXTRA_ENTRY");
  question.buttons = Prompt::Buttons::OkCancel;
  question.defaultButton = defaultButton;
  // Any answer other than Ok counts as a no, and the caller then returns the typist to the field.
  return Prompt::Current().ShowMessage(question) == Prompt::Answer::Ok;
}

// Builds the runner field by field and stops at the first one that fails, with the focus put
// there. The document is touched at the very end, so a refused form leaves no trace in it. Fields
// that are switched off are not set and keep the runner's own defaults.
void ctlExtraEntry::Ok() {
  if (!document_) return;
  const auto refuse = [this](QWidget* box) {
    SafeSetFocus(box);
    ManagerBoxRules::RefusalBeep();
  };
  auto runner = std::make_shared<OrvikClient2::clsManagerRunner>();
  // The name boxes are tidied once more, because OK can be reached without the focus having left
  // the box typed in last.
  for (QLineEdit* box : txtName_) NormalizeTypedText(box);
  runner->setStartNumber(startNumber_);

  if (!cboClass_->currentText().isEmpty()) {
    // CheckClass has already beeped, so the focus is set directly; refuse would beep a second
    // time. CheckCourse is treated the same way below.
    if (!CheckClass(true)) return SafeSetFocus(cboClass_);
    runner->setClassName(cboClass_->currentText());
  } else if (!AskOk("RES_MESSAGE_CLASS_EMPTY_CONFIRM", 2)) {
    return SafeSetFocus(cboClass_);
  }

  if (CourseAreaInUse()) {
    if (!cboCourse_->currentText().isEmpty()) {
      if (!CheckCourse()) return SafeSetFocus(cboCourse_);
      runner->setCourseName(cboCourse_->currentText());
      // The runner always gets the course shown, but it is recorded as specified just under the
      // second option. With course A as the class default, the course name is A and the specified
      // name is not set.
      if (optCourse_[1]->isChecked()) runner->setSpecifiedCourseName(cboCourse_->currentText());
    } else if (!AskOk("RES_MESSAGE_COURSE_EMPTY_CONFIRM", 2)) {
      return SafeSetFocus(cboCourse_);
    }
  }

  // The first runner name has no question to get past it, unlike an empty class, course or card
  // number.
  if (txtName_[Lists::kRunnerName1]->text().isEmpty()) return refuse(txtName_[Lists::kRunnerName1]);
  const auto text = [this](Lists field) { return FromControlText(txtName_[field]->text()); };
  runner->setRunnerName1(text(Lists::kRunnerName1));
  if (settings_.On(Settings::kRunnerName2)) runner->setRunnerName2(text(Lists::kRunnerName2));
  if (settings_.On(Settings::kClubName1)) runner->setClubName1(text(Lists::kClubName1));
  if (settings_.On(Settings::kClubName2)) runner->setClubName2(text(Lists::kClubName2));

  // The runner keeps kNoTime when the field is switched off or left empty. A text that cannot be
  // read as a time is refused and does not fall back to this value.
  double startTime = kNoTime;
  if (settings_.On(Settings::kStartTime)) {
    const QString timeText = Common::CbasGeneral::FormatTimeText(txtStartTime_->text(), false,
                                                                 Common::CbasGeneral::kTimePatternH);
    txtStartTime_->setText(timeText);
    if (!timeText.isEmpty()) {
      int32_t milliseconds = 0;
      if (!Common::basCommonFunction::ParseTimeWithFraction(timeText, startTime, milliseconds))
        return refuse(txtStartTime_);
    }
  }
  runner->setStartListStartTime(startTime);

  if (settings_.On(Settings::kCardNumber)) {
    if (!txtCardNumber_->text().trimmed().isEmpty()) {
      // Beyond 32 bits is refused like a number below 1.
      const std::optional<int32_t> card =
          Platform::Rounding::ToLongHalfEven(Common::CbasGeneral::VariantToNumber(txtCardNumber_->text()));
      if (!card || *card < 1) return refuse(txtCardNumber_);
      // A card another entry holds is given only when the typist says so.
      if (!CardNumberQuestion::MayGive(document_->RunnerTable(), startNumber_, *card, "RES_WINDOW_TITLE_EXTRA_ENTRY"))
        return SafeSetFocus(txtCardNumber_);
      runner->setCardNumber(*card);
    } else if (!AskOk("RES_CONFIRM_CARD_NUMBER_IS_EMPTY", 1)) {
      return refuse(txtCardNumber_);
    }
  }
  if (settings_.On(Settings::kAge)) {
    // Rounded like the card number, so 20.5 gives 20, but with no lower limit tested here.
    const std::optional<int32_t> age =
        Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(txtAge_->text()));
    if (!age) return refuse(txtAge_);
    runner->setAge(*age);
  }
  if (settings_.On(Settings::kSex))
    runner->setSex(optSex_[0]->isChecked()   ? OrvikClient2::OrvikRunnerSex::Male
                   : optSex_[1]->isChecked() ? OrvikClient2::OrvikRunnerSex::Female
                                             : OrvikClient2::OrvikRunnerSex::None);
  if (settings_.On(Settings::kCompetitorId)) runner->setCompetitorId(txtCompetitorId_->text());
  if (settings_.On(Settings::kGroupMember))
    for (int index = 0; index < groupMembers_.size(); ++index)
      runner->setGroupMemberName(index + 1, groupMembers_[index]);
  if (chkNotCompete_->isChecked()) runner->setNotCompeteFlag(true);
  if (settings_.On(Settings::kMultiDay)) runner->setMultiDayEntryId(txtEntryId_->text());

  document_->AppendExtraEntry(runner, false);
  document_->NoticeRunnerDataChanged();
  // Sent last, when the document holds the runner and has announced the change, so a listener can
  // go on to the next entry at once.
  emit Entered();
}

void ctlExtraEntry::RefuseIn(QWidget* box) {
  // The focus is still on its way to another widget when the focus-out event arrives, and setting
  // it back right then would be overruled. The zero timer waits until that move is done, which
  // also shows where the focus went: a typist who went to Cancel is let go. The box is the timer's
  // context, so nothing runs once it is destroyed.
  QTimer::singleShot(0, box, [this, box] {
    if (QApplication::focusWidget() != cmdCancel_) SafeSetFocus(box);
  });
}

// Stands in for the key and focus handlers of the watched boxes. Enter checks the box and moves on
// if it passes, while a loss of focus checks it without moving on, since the typist has already
// chosen where to go.
bool ctlExtraEntry::eventFilter(QObject* watched, QEvent* event) {
  const bool classEdit = watched == cboClass_ || watched == cboClass_->lineEdit();
  const bool courseEdit = watched == cboCourse_ || watched == cboCourse_->lineEdit();
  if (IsEnter(event)) {
    Run("KeyPress", [&] {
      if (classEdit) {
        if (CheckClass(false)) MoveToNextEmptyField();
      } else if (courseEdit) {
        if (CheckCourse()) MoveToNextEmptyField();
      } else if (watched == txtStartTime_) {
        FormatStartTime();
        MoveToNextEmptyField();
      } else if (watched == txtAge_) {
        if (CheckAge()) MoveToNextEmptyField();
      } else {
        MoveToNextEmptyField();
      }
    });
    // Enter is swallowed even when the check failed, so that neither the box nor a surrounding
    // dialog acts on it as well.
    return true;
  }
  if (event->type() == QEvent::FocusOut) {
    Run("LostFocus", [&] {
      if (classEdit) {
        if (!CheckClass(false)) RefuseIn(cboClass_);
      } else if (courseEdit) {
        if (!CheckCourse()) RefuseIn(cboCourse_);
      } else if (watched == txtStartTime_) {
        FormatStartTime();
      } else if (watched == txtAge_) {
        if (!CheckAge()) RefuseIn(txtAge_);
      } else if (watched == txtName_[Lists::kRunnerName1] || watched == txtName_[Lists::kRunnerName2]) {
        NormalizeTypedText(static_cast<QLineEdit*>(watched));
      }
    });
  }
  // The focus-out event is passed on, because the box still has to handle the loss of focus
  // itself.
  return QWidget::eventFilter(watched, event);
}

ORVIK_REGISTER_CONTROL(ctlExtraEntry)

}  // namespace OrvikEventManager2
