/*
 * Takes the data of one competitor's entry, new or existing, and writes it to the operation log
 * and the change journal when OK is pressed. The locked-edit frame drives it: StartEntry empties
 * the panel while the lock is awaited, FillFields loads the runner named by runnerId_,
 * ReadyToWrite checks the input into entry_, and OkWriter hands out the functions that write it.
 * Once the frame is idle again, OnEditEnded may offer a matching read card, and OnHidden opens it.
 * Code that writes fields without wanting the change handlers holds a FillingScope, which the
 * handlers test through Filling().
 */
#include "controls/setup/ctlOpenEntryInput.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "client/base/basObjectId.h"
#include "client/base/clsCardItem.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/PersonalDataLink.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsManagerRunner.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/journal/clsOperationData.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "client/network/clsConfigData.h"
#include "client/readers/OrvikCardReading.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionTextForms.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/cardreader/ctlSimpleCardReader.h"
#include "controls/cardviews/ClientCardData.h"
#include "controls/edit/frmCompetitorIdList.h"
#include "controls/edit/frmGroupMemberEdit.h"
#include "controls/multiscore/frmRunnerMultiDayEdit.h"
#include "controls/setup/OpenEntryFieldList.h"
#include "controls/setup/OpenEntryLookup.h"
#include "controls/setup/TypedNameText.h"
#include "controls/setup/frmOpenEntrySetting.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ListWidgetTexts.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/basClientControl.h"
#include "controls/shell/basClientControlWindows.h"
#include "controls/shell/clsRunnerMultiDayEdit.h"
#include "platform/Prompt.h"
#include "platform/Rounding.h"
#include "platform/SoundPlayer.h"
#include "platform/TrimSpaces.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::FromControlText;
using Common::basCommonFunction::GetResourceText;
using Common::basCommonFunction::SafeSetFocus;
using Common::basCommonFunction::ToControlText;
using OpenEntryList = clsOpenEntrySuggestions::List;

// The name under which this panel's handlers run in RunEventHandler.
const QString kOpenEntryInputRoutine = QStringLiteral("ctlOpenEntryInput");
// Section and item of the configuration value that keeps the tick of the extra options:
// OnShowOptionClicked writes "1" or "0", StartEntry reads it back.
const QString kOpenEntryMainWindow = QStringLiteral("MAIN_WINDOW");
const QString kOpenEntryExtraOptions = QStringLiteral("DIRECT_ENTRY_EXTRA_OPTIONS");
// The personal data item whose change makes ArrangeFields lay out the name columns anew.
const QString kOpenEntryFieldItem = QStringLiteral("DIRECT_ENTRY_FIELD");
const QString kOpenEntrySettingWindow = QStringLiteral("frmOpenEntrySetting");
const QString kOpenEntryCompetitorListWindow = QStringLiteral("frmCompetitorIdList");
const QString kOpenEntryGroupMemberWindow = QStringLiteral("frmGroupMemberEdit");
const QString kOpenEntryMultiDayWindow = QStringLiteral("frmRunnerMultiDayEdit");
constexpr int kOpenEntryImeDisabled = 3;
constexpr int kOpenEntryImeOn = 1;
// Twips: the panel, its rows and the name columns' rows.
constexpr int kOpenEntryWidth = 8400;
constexpr int kOpenEntryHeight = 5880;
// The three rows build on each other: labels 255 high from 1290 end at 1545, where the boxes
// begin; boxes 300 high end at 1845, 30 above the lists. A changed height has to be carried down
// by hand.
constexpr int kOpenEntryLabelTop = 1290;
constexpr int kOpenEntryBoxTop = 1545;
constexpr int kOpenEntryListTop = 1875;
constexpr int kOpenEntryListHeight = 1440;

void OpenEntryBeep() {
  Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
}

QLabel* OpenEntryLabel(const char* key, QWidget* parent, const char* name) {
  auto* label = new QLabel(GetResourceText(key), parent);
  label->setObjectName(QLatin1String(name));
  return label;
}

QCheckBox* OpenEntryCheck(const char* key, QWidget* parent, const char* name) {
  auto* box = new QCheckBox(GetResourceText(key), parent);
  box->setObjectName(QLatin1String(name));
  return box;
}

QPushButton* OpenEntryButton(const char* key, QWidget* parent, const char* name) {
  auto* button = new QPushButton(GetResourceText(key), parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

// Accepts both the main Return key and the Enter key of the number pad. The type test must come
// before the cast, which is valid only for key events.
bool IsOpenEntryEnter(QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A typed number as a whole number: the number the half-width text begins
// with (0 when none), halves to the even neighbour; 0 beyond the range.
int OpenEntryWholeNumber(const QString& text) {
  return Platform::Rounding::ToLongHalfEven(Common::CbasGeneral::VariantToNumber(text)).value_or(0);
}

// What a multi-day entry offers to the empty fields of the panel.
struct OpenEntryMultiDaySource {
  QString runnerName1, runnerName2, clubName1, clubName2, competitorId;
  int cardNumber = 0, age = 0, sex = 0;
};

// Both overloads fill the struct by position: five texts, then card number, age and sex. A member
// added or moved in the struct has to be added or moved in both lists, as swapped members of the
// same type would still compile.
OpenEntryMultiDaySource MultiDaySourceOf(const clsRunnerMultiDayEdit& edit) {
  return {edit.RunnerName1(), edit.RunnerName2(), edit.ClubName1(), edit.ClubName2(),
          edit.CompetitorId(), edit.CardNumber(), edit.Age(), edit.Sex()};
}

OpenEntryMultiDaySource MultiDaySourceOf(const OrvikClient2::clsMultiDayEntryData& entry) {
  return {entry.RunnerName1(), entry.RunnerName2(), entry.ClubName1(), entry.ClubName2(),
          entry.CompetitorId(), entry.CardNumber(), entry.Age(), static_cast<int>(entry.Sex())};
}

}  // namespace

ctlOpenEntryInput::ctlOpenEntryInput(QWidget* parent)
    : ctlLockedEditPanel(parent, kOpenEntryWidth, kOpenEntryHeight) {
  Placed(WaitLabel(), 120, 120, 6000, 720);
  Placed(EditArea(), 0, 0, kOpenEntryWidth, kOpenEntryHeight);
  // The edit area lies over the waiting label and covers it whenever it is shown.
  EditArea()->raise();
  BuildEditArea();
  // Comes after BuildEditArea, so that the controls created there get the font too.
  Common::basCommonFunction::ApplyFontToControls(this);
  // The second Cancel stands where the edit area's does.
  SecondCancelButton()->setGeometry(CancelButton()->geometry());
  SecondCancelButton()->lower();
  {
    LockedEditArea::FillingScope filling(Area());
    chkShowOption_->setChecked(false);
  }
  ShowExtraOptions();
  // Waiting and Offline both open a new entry and so empty the panel. Idle is reached after a
  // written edit as well as after an abandoned one; OnEditEnded tells them apart by committing_.
  connect(&Frame(), &clsLockedEdit::StateChanged, this, [this](clsLockedEdit::State state) {
    Common::RunEventHandler(kOpenEntryInputRoutine, [this, state] {
      if (state == clsLockedEdit::State::Waiting || state == clsLockedEdit::State::Offline)
        StartEntry();
      if (state == clsLockedEdit::State::Idle) OnEditEnded();
    });
  });
  // The read card chosen on OK opens once the host has handled ClickOk and
  // Hidden, whatever it did in them (its Hide raises a Hidden of its own).
  connect(&Frame(), &clsLockedEdit::Hidden, this, [this] {
    // A queued call runs only when control is back in the event loop. With the panel as context
    // object, Qt drops the call if the panel is destroyed before that.
    QMetaObject::invokeMethod(
        this, [this] { Common::RunEventHandler(kOpenEntryInputRoutine, [this] { OnHidden(); }); },
        Qt::QueuedConnection);
  });
}

// Closes the reader's connection if it is still open. The reader is a child widget and is deleted
// by the QWidget destructor, which runs after this body, so it can still be used here.
ctlOpenEntryInput::~ctlOpenEntryInput() {
  Common::RunEventHandler(kOpenEntryInputRoutine, [this] {
    if (comReader_->ConnectionStatus() == OrvikClient2::ocrsConnect) comReader_->Disconnect();
  });
}

// Creates the controls, places them in twips and connects them. Qt's default tab order follows the
// order of creation, so moving a block here also changes how Tab walks through the panel.
void ctlOpenEntryInput::BuildEditArea() {
  QWidget* area = EditArea();
  const auto handle = [](const std::function<void()>& handler) {
    Common::RunEventHandler(kOpenEntryInputRoutine, handler);
  };
  // Creates a text box and files it in txtData_ under its Box value. The event filter later finds
  // a box's Box value by searching that array, so a box made any other way would miss the Enter
  // and focus handling.
  const auto newBox = [this, area](Box box, const char* name) {
    auto* edit = new QLineEdit(area);
    edit->setObjectName(QLatin1String(name));
    SelectTextOnFocus(edit);
    edit->installEventFilter(this);
    txtData_[box] = edit;
    return edit;
  };

  // Class and course.
  PlaceFitted(OpenEntryLabel("RES_CLIENT_CONTROL_CLASS", area, "lblClass"), 120, 165, 900, 255);
  cboClass_ = Placed(new QComboBox(area), 1320, 120, 1500, 315);
  cboClass_->setObjectName(QStringLiteral("cboClass"));
  lblCourse_ = OpenEntryLabel("RES_CONTROL_COURSE", area, "lblCourse");
  PlaceFitted(lblCourse_, 3000, 165, 720, 255);
  // The button ids carry the meaning in the rest of the code: 0 takes the course of the class, 1 a
  // course of the entry's own.
  optCourse_ = new QButtonGroup(this);
  auto* classCourse = new QRadioButton(GetResourceText("RES_LABEL_USE_CLASS_DEFAULT_COURSE"), area);
  classCourse->setObjectName(QStringLiteral("optCourse0"));
  PlaceFitted(classCourse, 3720, 150, 2400, 255);
  auto* ownCourse = new QRadioButton(area);
  ownCourse->setObjectName(QStringLiteral("optCourse1"));
  Placed(ownCourse, 3720, 480, 300, 255);
  optCourse_->addButton(classCourse, 0);
  optCourse_->addButton(ownCourse, 1);
  cboCourse_ = Placed(new QComboBox(area), 4080, 450, 1500, 315);
  cboCourse_->setObjectName(QStringLiteral("cboCourse"));
  // Typing is allowed, but NoInsert keeps typed text out of the list. The inner line edit needs
  // the filter as well, because it is the widget that has the keyboard focus and gets the keys.
  for (QComboBox* combo : {cboClass_, cboCourse_}) {
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->installEventFilter(this);
    combo->lineEdit()->installEventFilter(this);
  }

  // Start time, competitor id and card number.
  lblData_[kStartTime] = OpenEntryLabel("RES_WINDOW_START_TIME", area, "lblStartTime");
  PlaceFitted(lblData_[kStartTime], 120, 540, 1140, 255);
  Placed(newBox(kStartTime, "txtStartTime"), 1320, 495, 1200, 300);
  lblData_[kCardNumber] = OpenEntryLabel("RES_CONTROL_CARD_NUMBER", area, "lblCardNumber");
  PlaceFitted(lblData_[kCardNumber], 120, 915, 1140, 255);
  Placed(newBox(kCardNumber, "txtCardNumber"), 1320, 870, 1380, 300);
  lblData_[kCompetitorId] = OpenEntryLabel("RES_LABEL_COMPETITOR_ID", area, "lblCompetitorId");
  PlaceFitted(lblData_[kCompetitorId], 3000, 915, 1200, 255);
  Placed(newBox(kCompetitorId, "txtCompetitorId"), 4320, 870, 1500, 300);
  // Beside the competitor id it fills.
  cmdCompetitorList_ = OpenEntryButton("RES_LABEL_LIST", area, "cmdCompetitorList");
  PlaceFitted(cmdCompetitorList_, 4320 + 1500 + 120, 855, 720, 330);

  // The name columns: labels, boxes and their suggestion lists.
  const char* nameKeys[] = {"RES_WINDOW_RUNNER_NAME_1", "RES_WINDOW_RUNNER_NAME_2",
                            "RES_WINDOW_CLUB_NAME_1", "RES_WINDOW_CLUB_NAME_2"};
  const char* labelNames[] = {"lblRunnerName1", "lblRunnerName2", "lblClubName1", "lblClubName2"};
  const char* boxNames[] = {"txtRunnerName1", "txtRunnerName2", "txtClubName1", "txtClubName2"};
  const char* listNames[] = {"lstRunnerName1", "lstRunnerName2", "lstClubName1", "lstClubName2"};
  // The four columns start on top of each other at runner name 1's place; ArrangeFields moves the
  // wanted ones apart and hides the rest.
  for (int column = 0; column < 4; ++column) {
    const Box box = static_cast<Box>(kRunnerName1 + column);
    lblData_[box] = OpenEntryLabel(nameKeys[column], area, labelNames[column]);
    Placed(lblData_[box], OpenEntryFieldList::RunnerName1Left(), kOpenEntryLabelTop, 2395, 255);
    Placed(newBox(box, boxNames[column]), OpenEntryFieldList::RunnerName1Left(), kOpenEntryBoxTop,
           2395, 300);
    auto* list = Placed(new QListWidget(area), OpenEntryFieldList::RunnerName1Left(),
                        kOpenEntryListTop, 2395, kOpenEntryListHeight);
    list->setObjectName(QLatin1String(listNames[column]));
    // Without focus of its own, a list can be clicked while the text box keeps the focus, so
    // picking a suggestion does not set off the box's focus-out check. It also keeps the lists out
    // of the tab order.
    list->setFocusPolicy(Qt::NoFocus);
    lstSuggestion_[column] = list;
  }
  auto* cardList = Placed(new QListWidget(area), 6780, 120, 1380, 1050);
  cardList->setObjectName(QStringLiteral("lstCardNumber"));
  cardList->setFocusPolicy(Qt::NoFocus);
  cardList->hide();
  // Stays hidden until a typed competitor id brings card numbers with it; see OnBoxChanged.
  lstSuggestion_[OpenEntryList::kCardNumber] = cardList;

  // Age, sex and the flag.
  const int lowerRow = kOpenEntryListTop + kOpenEntryListHeight + 120;
  lblData_[kAge] = OpenEntryLabel("RES_WINDOW_AGE", area, "lblAge");
  PlaceFitted(lblData_[kAge], 420, lowerRow + 45, 600, 255);
  Placed(newBox(kAge, "txtAge"), 1080, lowerRow, 600, 300);
  lblSex_ = OpenEntryLabel("RES_WINDOW_SEX", area, "lblSex");
  PlaceFitted(lblSex_, 1920, lowerRow + 45, 600, 255);
  optSex_ = new QButtonGroup(this);
  const char* sexKeys[] = {"RES_WINDOW_SEX_MALE", "RES_WINDOW_SEX_FEMALE", "RES_WINDOW_SEX_EMPTY"};
  // The option value serves as index into the captions, as button id and as column, so the
  // captions must stand in the order of SexOption. The buttons start at 2580, 3780 and 4980.
  for (int option = kMale; option <= kSexNotGiven; ++option) {
    auto* button = new QRadioButton(GetResourceText(sexKeys[option]), area);
    button->setObjectName(QStringLiteral("optSex%1").arg(option));
    PlaceFitted(button, 2580 + option * 1200, lowerRow + 30, 1140, 255);
    optSex_->addButton(button, option);
  }

  // The flag, the extra options and the card reader.
  const int optionRow = lowerRow + 420;
  chkNotCompete_ = OpenEntryCheck("RES_WINDOW_NOT_COMPETE", area, "chkNotCompete");
  PlaceFitted(chkNotCompete_, 5460, optionRow + 315, 2820, 255);
  chkShowOption_ = OpenEntryCheck("RES_CHECK_SHOW_OPTION_ITEMS", area, "chkShowOption");
  PlaceFitted(chkShowOption_, 120, optionRow, 2400, 255);
  chkDefaultClass_ = OpenEntryCheck("RES_CAPTION_OPEN_ENTRY_CLASS_DEFAULT", area, "chkDefaultClass");
  PlaceFitted(chkDefaultClass_, 2640, optionRow, 2700, 255);
  chkInputNumber_ = OpenEntryCheck("RES_INPUT_CARD_NUMBER_BY_READING", area, "chkInputNumber");
  PlaceFitted(chkInputNumber_, 5460, optionRow, 2800, 255);
  chkProper_ = OpenEntryCheck("RES_FORMAT_PROPER", area, "chkProper");
  PlaceFitted(chkProper_, 120, optionRow + 315, 2400, 255);
  chkSpace_ = OpenEntryCheck("RES_FORMAT_SPACE", area, "chkSpace");
  PlaceFitted(chkSpace_, 2640, optionRow + 315, 2700, 255);
  comReader_ = new ctlSimpleCardReader(area);
  comReader_->setObjectName(QStringLiteral("comReader"));
  comReader_->move(Common::frmTwips::ToPixels(120), Common::frmTwips::ToPixels(optionRow + 645));
  // Where the card reader stands when it is shown: the two never show together.
  cmdCopy_ = OpenEntryButton("RES_BUTTON_COPY_FROM_EXISTING_COMPETITOR", area, "cmdCopy");
  PlaceFitted(cmdCopy_, 120, optionRow + 645, 2400, 375);

  cmdFieldSetting_ = OpenEntryButton("RES_BUTTON_DIRECT_ENTRY_FIELD_SETTING", area, "cmdFieldSetting");
  // The rows in twips: the suggestion lists end at 3315, the age row starts at 3435, the options
  // at 3855, the reader or the copy button at 4500, and the buttons at 5880 - 495 = 5385.
  const int buttonRow = kOpenEntryHeight - 495;
  PlaceFitted(cmdFieldSetting_, 120, buttonRow, 1500, 375);
  cmdGroupMember_ = OpenEntryButton("RES_BUTTON_EDIT_GROUP_MEMBER", area, "cmdGroupMember");
  PlaceFitted(cmdGroupMember_, 1740, buttonRow, 1800, 375);
  cmdMultiDay_ = OpenEntryButton("RES_BUTTON_SETTING_FOR_MULTI_DAY_EVENT", area, "cmdMultiDay");
  PlaceFitted(cmdMultiDay_, 3660, buttonRow, 1740, 375);
  PlaceFitted(OkButton(), 5520, buttonRow, 1215, 375);
  PlaceFitted(CancelButton(), 6840, buttonRow, 1215, 375);

  for (int box : {kStartTime, kCardNumber, kAge})
    Common::basCommonFunction::SetImeMode(txtData_[box], kOpenEntryImeDisabled);
  for (int box : {kRunnerName1, kRunnerName2, kClubName1})
    Common::basCommonFunction::SetImeMode(txtData_[box], kOpenEntryImeOn);

  // Runs over a stretch of the Box enumeration, so it depends on the order of its values.
  // textChanged is raised by setText as well as by typing: code that fills a box either holds a
  // FillingScope or wants the suggestions to follow.
  for (int box = kCompetitorId; box <= kClubName2; ++box)
    connect(txtData_[box], &QLineEdit::textChanged, this, [this, handle, box] {
      handle([this, box] { OnBoxChanged(static_cast<Box>(box)); });
    });
  for (int list = 0; list < clsOpenEntrySuggestions::kListCount; ++list)
    connect(lstSuggestion_[list], &QListWidget::itemClicked, this,
            [this, handle, list](QListWidgetItem* item) {
              handle([this, list, item] { OnSuggestionChosen(static_cast<OpenEntryList>(list), item); });
            });
  // activated is raised only by the user's choice, so clearing and refilling the lists in
  // FillFields does not start a check.
  connect(cboClass_, &QComboBox::activated, this,
          [this, handle] { handle([this] { CheckClass(true); }); });
  connect(cboCourse_, &QComboBox::activated, this,
          [this, handle] { handle([this] { CheckCourse(true); }); });
  // idClicked does not fire for setChecked. ShowClass can therefore switch the option without
  // coming back here, but has to enable or disable the course box itself.
  connect(optCourse_, &QButtonGroup::idClicked, this,
          [this, handle](int index) { handle([this, index] { OnCourseOption(index); }); });
  connect(optSex_, &QButtonGroup::idClicked, this, [this] { SafeSetFocus(OkButton()); });
  connect(chkShowOption_, &QCheckBox::clicked, this,
          [this, handle] { handle([this] { OnShowOptionClicked(); }); });
  connect(chkInputNumber_, &QCheckBox::clicked, this,
          [this, handle] { handle([this] { ShowExtraOptions(); }); });
  // A change of format applies at once to all four name boxes, not only to names typed afterwards.
  for (QCheckBox* format : {chkProper_, chkSpace_})
    connect(format, &QCheckBox::clicked, this, [this, handle] {
      handle([this] {
        for (int box = kRunnerName1; box <= kClubName2; ++box) FormatNameText(txtData_[box]);
      });
    });
  connect(comReader_, &ctlSimpleCardReader::GotCardData, this,
          [this, handle](std::shared_ptr<OrvikClient2::clsPhysicalCardData> card) {
            handle([this, card] { OnCardRead(card); });
          });
  connect(cmdFieldSetting_, &QPushButton::clicked, this,
          [this, handle] { handle([this] { OnFieldSetting(); }); });
  connect(cmdCompetitorList_, &QPushButton::clicked, this,
          [this, handle] { handle([this] { OnCompetitorList(); }); });
  connect(cmdCopy_, &QPushButton::clicked, this, [this, handle] { handle([this] { OnCopy(); }); });
  connect(cmdGroupMember_, &QPushButton::clicked, this,
          [this, handle] { handle([this] { OnGroupMember(); }); });
  connect(cmdMultiDay_, &QPushButton::clicked, this,
          [this, handle] { handle([this] { OnMultiDay(); }); });
}

QRadioButton* ctlOpenEntryInput::CourseOption(int index) const {
  return qobject_cast<QRadioButton*>(optCourse_->button(index));
}

QRadioButton* ctlOpenEntryInput::SexButton(SexOption option) const {
  return qobject_cast<QRadioButton*>(optSex_->button(option));
}

// The lock is asked for by the frame; the panel takes what it needs of the
// client system before, and empties its fields for the new entry.
bool ctlOpenEntryInput::FindObject(OrvikClient2::clsClientSystem& clientSystem,
                                   const QString& objectId) {
  mainData_ = clientSystem.DataSystemObject()->MainDataObject();
  // Kept as an id and looked up by Runner() at each use, so no pointer to a runner is held while
  // the entry is open.
  runnerId_ = objectId;
  // A number no runner has opens an empty entry.
  return mainData_ != nullptr;
}

// Null means the entry is for a new competitor, or that no id is set. FillFields, NewMultiDayEdit,
// OnMultiDayChosen and ReadyToWrite use this to tell a new entry from an existing one.
const OrvikClient2::clsRunnerData* ctlOpenEntryInput::Runner() const {
  return mainData_ && !runnerId_.isEmpty() ? mainData_->RunnerData(runnerId_) : nullptr;
}

// Takes up a changed client system, then empties the panel. The connections are redone only when
// the client system is another one; otherwise each entry would add one more handler for the same
// personal data signal.
void ctlOpenEntryInput::StartEntry() {
  OrvikClient2::clsClientSystem* clientSystem = Frame().ClientSystem();
  if (clientSystem_ != clientSystem) {
    if (personalData_) personalData_->disconnect(this);
    clientSystem_ = clientSystem;
    personalData_ = nullptr;
    if (clientSystem_) {
      comReader_->setClientSystemObject(clientSystem_);
      mainData_ = clientSystem_->DataSystemObject()->MainDataObject();
      if (clientSystem_->LocalSystemObject())
        names_ = clientSystem_->LocalSystemObject()->LocalNameDataObject();
      // The cast gives null when the data object in that role is of another type or absent. The
      // columns are then still arranged at each start, but do not follow a later change of the
      // setting.
      personalData_ = dynamic_cast<OrvikClient2::PersonalDataLink*>(
          clientSystem_->DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Personal));
      if (personalData_)
        connect(personalData_, &OrvikClient2::PersonalDataLink::Changed, this,
                [this](const QString& itemName) {
                  Common::RunEventHandler(kOpenEntryInputRoutine,
                                          [this, itemName] { OnPersonalDataChanged(itemName); });
                });
    }
  }
  {
    // Emptying the boxes raises textChanged for each one that held text; the scope keeps
    // OnBoxChanged from looking up suggestions for the half-emptied panel.
    LockedEditArea::FillingScope filling(Area());
    for (QLineEdit* box : txtData_) box->clear();
    for (int list = 0; list < clsOpenEntrySuggestions::kListCount; ++list)
      lstSuggestion_[list]->clear();
    lstSuggestion_[OpenEntryList::kCardNumber]->hide();
    cboClass_->setEditText(QString());
    cboCourse_->setEditText(QString());
    SexButton(kSexNotGiven)->setChecked(true);
    // Drops the multi-day settings of the previous entry, which OkWriter would otherwise write for
    // this one.
    multiDayEdit_.reset();
    const QString extra =
        clientSystem_ ? clientSystem_->ConfigDataObject()->Value(kOpenEntryMainWindow,
                                                                 kOpenEntryExtraOptions)
                      : QString();
    // Only a stored 1 ticks the box; a missing value does not count as 1. setChecked raises no
    // clicked signal, so ShowExtraOptions has to be called by hand afterwards.
    chkShowOption_->setChecked(Common::CbasGeneral::VariantToNumber(extra) == 1);
    ShowExtraOptions();
  }
  ArrangeFields();
}

void ctlOpenEntryInput::OnPersonalDataChanged(const QString& itemName) {
  if (itemName.compare(kOpenEntryFieldItem, Qt::CaseInsensitive) == 0) ArrangeFields();
}

// Lays out the optional columns from the field setting; with no setting the list "V1" is used.
// Runner name 1 is always shown at its fixed place and only gets the width, while the other
// columns are moved, resized and shown or hidden. Hiding matters beyond the looks: FirstShown
// skips hidden fields, and ReadyToWrite empties hidden name boxes.
void ctlOpenEntryInput::ArrangeFields() {
  using Common::frmTwips::ToPixels;
  const QString fieldList =
      clientSystem_ ? basClientControl::GetDirectEntryField(*clientSystem_) : QString();
  const OpenEntryFieldList fields(fieldList.isEmpty() ? QStringLiteral("V1") : fieldList);
  const int width = fields.ColumnWidth();
  txtData_[kRunnerName1]->resize(ToPixels(width), txtData_[kRunnerName1]->height());
  lstSuggestion_[OpenEntryList::kRunnerName1]->resize(ToPixels(width),
                                              lstSuggestion_[OpenEntryList::kRunnerName1]->height());
  lblData_[kRunnerName1]->resize(ToPixels(width), lblData_[kRunnerName1]->height());
  const struct {
    Box box;
    OpenEntryList list;
    bool wanted;
    int left;
  } columns[] = {{kRunnerName2, OpenEntryList::kRunnerName2, fields.RunnerName2(), fields.RunnerName2Left()},
                 {kClubName1, OpenEntryList::kClubName1, fields.ClubName1(), fields.ClubName1Left()},
                 {kClubName2, OpenEntryList::kClubName2, fields.ClubName2(), fields.ClubName2Left()}};
  // Box, suggestion list and label of a column go together. A column that is not wanted keeps its
  // old place while hidden and gets its new one when it is wanted again.
  for (const auto& column : columns) {
    QWidget* parts[] = {txtData_[column.box], lstSuggestion_[column.list], lblData_[column.box]};
    for (QWidget* part : parts) {
      if (column.wanted) part->setGeometry(ToPixels(column.left), part->y(), ToPixels(width),
                                           part->height());
      part->setVisible(column.wanted);
    }
  }
  for (QWidget* part : {static_cast<QWidget*>(lblData_[kAge]), static_cast<QWidget*>(txtData_[kAge])})
    part->setVisible(fields.Age());
  lblSex_->setVisible(fields.Sex());
  for (QAbstractButton* button : optSex_->buttons()) button->setVisible(fields.Sex());
  lblData_[kCompetitorId]->setVisible(fields.CompetitorId());
  txtData_[kCompetitorId]->setVisible(fields.CompetitorId());
  cmdCompetitorList_->setVisible(fields.CompetitorId());
}

// Derives the visibility of the extra options from two ticks. The name formats need a Japanese
// environment as well. The reader shows only while the options are shown and reading is ticked;
// with the options shown and reading off, the copy button takes its place.
void ctlOpenEntryInput::ShowExtraOptions() {
  const bool shown = chkShowOption_->isChecked();
  const bool japanese = Common::basCommonFunction::IsJapanese();
  chkProper_->setVisible(shown && japanese);
  chkSpace_->setVisible(shown && japanese);
  chkDefaultClass_->setVisible(shown);
  chkInputNumber_->setVisible(shown);
  // A hidden tick would go on working in FillFields, so it is taken away together with its box.
  if (!shown) chkDefaultClass_->setChecked(false);
  const bool reader = shown && chkInputNumber_->isChecked();
  comReader_->setVisible(reader);
  cmdCopy_->setVisible(shown && !reader);
  // A reader that is out of sight must not go on delivering cards into the entry, so hiding it
  // ends the connection as well.
  if (!reader && comReader_->ConnectionStatus() == OrvikClient2::ocrsConnect)
    comReader_->Disconnect();
}

void ctlOpenEntryInput::OnShowOptionClicked() {
  if (Filling()) return;
  ShowExtraOptions();
  if (clientSystem_)
    clientSystem_->ConfigDataObject()->setValue(
        kOpenEntryMainWindow, kOpenEntryExtraOptions,
        chkShowOption_->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// Loads the panel for the runner in runnerId_, or with the values of a new entry when Runner()
// finds none. Class and course names are read again for each entry, so classes and courses added
// since the last one are offered.
void ctlOpenEntryInput::FillFields() {
  // Asked anew for every entry: the database may have been reloaded.
  cmdCompetitorList_->setVisible(names_ && names_->CompetitorIdListExists());
  QStringList classNames;
  QStringList courseNames;
  if (mainData_) {
    for (const auto& classData : *mainData_->ClassDataTable())
      if (classData) classNames << classData->ClassName();
    for (const auto& courseData : *mainData_->CourseDataTable())
      if (courseData) courseNames << courseData->CourseName();
  }
  // Adding items to an empty combo box makes the first one current, which would show as chosen.
  // The edit texts are therefore set after the lists are filled, from the runner or to empty.
  cboClass_->clear();
  cboClass_->addItems(classNames);
  cboCourse_->clear();
  cboCourse_->addItems(courseNames);
  // An event without courses shows no course controls at all, and ReadyToWrite asks no course
  // question for it.
  const bool courses = mainData_ && mainData_->CourseDataTable()->Count() > 0;
  for (QWidget* part : {static_cast<QWidget*>(cboCourse_), static_cast<QWidget*>(lblCourse_),
                        static_cast<QWidget*>(CourseOption(0)), static_cast<QWidget*>(CourseOption(1))})
    part->setVisible(courses);

  const OrvikClient2::clsRunnerData* runner = Runner();
  for (QLineEdit* box : txtData_) box->clear();
  for (QListWidget* list : lstSuggestion_) list->clear();
  lstSuggestion_[OpenEntryList::kCardNumber]->hide();
  if (!runner) {
    cboClass_->setEditText(QString());
    cboCourse_->setEditText(QString());
    CourseOption(0)->setChecked(true);
    cboCourse_->setEnabled(false);
    SexButton(kSexNotGiven)->setChecked(true);
    chkNotCompete_->setChecked(false);
    groupMembers_.clear();
  } else {
    cboClass_->setEditText(runner->ClassData() ? runner->ClassData()->ClassName() : QString());
    const OrvikClient2::clsCourseData* course = runner->CourseData();
    cboCourse_->setEditText(course ? course->CourseName() : QString());
    // The course box shows the runner's course either way; only a course set for this runner alone
    // selects option 1 and opens the box for editing.
    const bool own = runner->SpecificCourseData() != nullptr;
    CourseOption(own ? 1 : 0)->setChecked(true);
    cboCourse_->setEnabled(own);
    txtData_[kStartTime]->setText(runner->StartTimeToString(Common::CbasGeneral::kTimePatternH));
    txtData_[kCardNumber]->setText(runner->CardNumberToString(QStringLiteral("0")));
    txtData_[kRunnerName1]->setText(ToControlText(runner->RunnerName1()));
    txtData_[kRunnerName2]->setText(ToControlText(runner->RunnerName2()));
    txtData_[kClubName1]->setText(ToControlText(runner->ClubName1()));
    txtData_[kClubName2]->setText(ToControlText(runner->ClubName2()));
    txtData_[kCompetitorId]->setText(runner->CompetitorId());
    txtData_[kAge]->setText(runner->AgeToString(QStringLiteral("0")));
    ChooseSex(runner->Sex());
    chkNotCompete_->setChecked(runner->NotCompeteFlag());
    groupMembers_.clear();
    for (int member = 1; member <= runner->GroupMemberCount(); ++member)
      groupMembers_ << runner->GroupMemberName(member);
    // Leaves the lists with the suggestions for runner name 1, whichever box was written last
    // above.
    ShowLists(clsOpenEntrySuggestions(names_).FromRunnerName1(BoxText(kRunnerName1)));
  }
  // The members loaded above count as unchanged. They are written only after the member window has
  // returned a list.
  groupMembersReturned_ = false;
  multiDayEdit_.reset();
  // Offers the class of the last written entry, but never over a class the runner already has.
  // ShowClass then brings the course along, as if the class had been typed.
  if (chkDefaultClass_->isChecked() && cboClass_->currentText().isEmpty() &&
      !rememberedClassName_.isEmpty()) {
    cboClass_->setEditText(rememberedClassName_);
    if (OrvikClient2::clsClassData* found = OpenEntryLookup::FindClass(*mainData_, rememberedClassName_))
      ShowClass(*found);
  }
}

void ctlOpenEntryInput::ClearFields() {
  // Without the id, Runner() returns null. entry_ is left alone, because OnEditEnded reads the
  // class and the card number of the written entry from it.
  runnerId_.clear();
}

// The first empty field in the order class, start time, card number, competitor id (if shown), and
// otherwise runner name 1, filled or not. An entry that has only its class thus starts at the
// start time.
QWidget* ctlOpenEntryInput::FirstInput() const {
  if (cboClass_->currentText().isEmpty()) return cboClass_;
  if (txtData_[kStartTime]->text().isEmpty()) return txtData_[kStartTime];
  if (txtData_[kCardNumber]->text().isEmpty()) return txtData_[kCardNumber];
  if (!txtData_[kCompetitorId]->isHidden() && txtData_[kCompetitorId]->text().isEmpty())
    return txtData_[kCompetitorId];
  return txtData_[kRunnerName1];
}

QString ctlOpenEntryInput::BoxText(Box box) const {
  return FromControlText(txtData_[box]->text());
}

// Replaces the typed text with the name of the class it matches. True also means there was nothing
// to check: an empty text, a fill in progress or no event data. A text that matches no class
// beeps, pulls the focus back and gives false. moveOn is set for Enter or a choice from the list,
// and not when the focus is already on its way elsewhere.
bool ctlOpenEntryInput::CheckClass(bool moveOn) {
  const QString text = cboClass_->currentText();
  if (Filling() || text.isEmpty() || !mainData_) return true;
  OrvikClient2::clsClassData* found = OpenEntryLookup::FindClass(*mainData_, text);
  if (!found) {
    OpenEntryBeep();
    SafeSetFocus(cboClass_);
    return false;
  }
  {
    LockedEditArea::FillingScope filling(Area());
    ShowClass(*found);
  }
  if (moveOn) MoveOnFrom(cboClass_);
  return true;
}

// A class with a course takes it as the class's; one without asks for a
// course of the entry's own.
void ctlOpenEntryInput::ShowClass(const OrvikClient2::clsClassData& classData) {
  cboClass_->setEditText(classData.ClassName());
  const OrvikClient2::clsCourseData* course = classData.CourseData();
  // For a class without a course the box keeps its text, and option 1 opens it for the user. With
  // a course the box shows it but is locked.
  if (course) cboCourse_->setEditText(course->CourseName());
  CourseOption(course ? 0 : 1)->setChecked(true);
  cboCourse_->setEnabled(course == nullptr);
}

// Works as CheckClass does for the course box, but changes nothing besides the course text.
bool ctlOpenEntryInput::CheckCourse(bool moveOn) {
  const QString text = cboCourse_->currentText();
  if (Filling() || text.isEmpty() || !mainData_) return true;
  OrvikClient2::clsCourseData* found = OpenEntryLookup::FindCourse(*mainData_, text);
  if (!found) {
    OpenEntryBeep();
    SafeSetFocus(cboCourse_);
    return false;
  }
  {
    LockedEditArea::FillingScope filling(Area());
    cboCourse_->setEditText(found->CourseName());
  }
  if (moveOn) MoveOnFrom(cboCourse_);
  return true;
}

// Going back to option 0 empties the course and lets CheckClass fill in the course of the class.
// For a class without one, ShowClass selects option 1 again, so option 0 does not hold there; with
// no class typed it stays, with an empty course.
void ctlOpenEntryInput::OnCourseOption(int index) {
  cboCourse_->setEnabled(index == 1);
  if (index != 0) return;
  {
    LockedEditArea::FillingScope filling(Area());
    cboCourse_->setEditText(QString());
  }
  CheckClass(false);
}

void ctlOpenEntryInput::CheckStartTime() {
  QLineEdit* box = txtData_[kStartTime];
  if (Filling() || box->text().isEmpty()) return;
  box->setText(Common::CbasGeneral::FormatTimeText(box->text(), false,
                                                   Common::CbasGeneral::kTimePatternH));
}

// An empty age passes. Full-width digits are turned into half-width ones first, so both are
// accepted; a text that is no number gets the focus back and gives false, which stops Enter from
// moving on.
bool ctlOpenEntryInput::CheckAge() {
  QLineEdit* box = txtData_[kAge];
  if (Filling() || box->text().isEmpty()) return true;
  bool numeric = false;
  Platform::TrimSpaces(Common::CbasGeneral::ToHalfWidth(box->text())).toDouble(&numeric);
  if (!numeric) SafeSetFocus(box);
  return numeric;
}

void ctlOpenEntryInput::FormatNameText(QLineEdit* box) {
  const QString text = TypedNameText::Normalize(box->text(), chkSpace_->isChecked(), chkProper_->isChecked());
  // Writes only a real change: setText would otherwise move the cursor to the end and clear the
  // undo history of a name that was already in shape.
  if (text != box->text()) box->setText(text);
}

// isHidden asks about the field itself, whereas isVisible would also be false while a parent is
// hidden. With no field left, the focus goes to OK.
QWidget* ctlOpenEntryInput::FirstShown(std::initializer_list<QWidget*> fields) const {
  for (QWidget* field : fields)
    if (!field->isHidden()) return field;
  return OkButton();
}

// The path that Enter and chosen values take through the panel, skipping hidden fields. With only
// club name 1 and the age shown besides runner name 1, it runs runner name 1, club name 1, age,
// OK. The male button stands for the whole sex group, as its buttons are shown and hidden
// together. A field not named here leads to OK.
void ctlOpenEntryInput::MoveOnFrom(QWidget* field) {
  QWidget* const age = txtData_[kAge];
  QWidget* const male = SexButton(kMale);
  QWidget* next = OkButton();
  if (field == cboClass_) {
    next = CourseOption(1)->isChecked() && !cboCourse_->isHidden()
               ? static_cast<QWidget*>(cboCourse_)
               : txtData_[kStartTime];
  } else if (field == cboCourse_) {
    next = txtData_[kStartTime];
  } else if (field == txtData_[kStartTime]) {
    next = FirstShown({txtData_[kCompetitorId], txtData_[kCardNumber]});
  } else if (field == txtData_[kCompetitorId]) {
    next = txtData_[kCardNumber];
  } else if (field == txtData_[kCardNumber]) {
    next = txtData_[kRunnerName1];
  } else if (field == txtData_[kRunnerName1]) {
    next = FirstShown({txtData_[kRunnerName2], txtData_[kClubName1], txtData_[kClubName2], age, male});
  } else if (field == txtData_[kRunnerName2]) {
    next = FirstShown({txtData_[kClubName1], txtData_[kClubName2], age, male});
  } else if (field == txtData_[kClubName1]) {
    next = FirstShown({txtData_[kClubName2], age, male});
  } else if (field == txtData_[kClubName2]) {
    next = FirstShown({age, male});
  } else if (field == age) {
    next = FirstShown({male});
  }
  SafeSetFocus(next);
}

// Looks up suggestions for the box just changed and shows them. It returns at once during a fill,
// so code that writes under a FillingScope and still wants suggestions has to call it afterwards.
void ctlOpenEntryInput::OnBoxChanged(Box box) {
  if (Filling()) return;
  const clsOpenEntrySuggestions suggestions(names_);
  switch (box) {
    case kRunnerName1:
      return ShowLists(suggestions.FromRunnerName1(BoxText(box)));
    case kRunnerName2:
      return ShowLists(suggestions.FromRunnerName2(BoxText(box)));
    case kClubName1:
      return ShowLists(suggestions.FromClubName1(BoxText(box)));
    case kClubName2:
      return ShowLists(suggestions.FromClubName2(BoxText(box)));
    case kCardNumber:
      return ShowLists(suggestions.FromCardNumber(txtData_[box]->text()));
    case kCompetitorId: {
      ShowLists(suggestions.FromCompetitorId(txtData_[box]->text()));
      QListWidget* cards = lstSuggestion_[OpenEntryList::kCardNumber];
      // The card list appears only while the competitor id has brought at least one card number,
      // and goes away again when the next lookup finds none.
      cards->setVisible(cards->count() > 0);
      return;
    }
    default:
      return;
  }
}

void ctlOpenEntryInput::ShowLists(const clsOpenEntrySuggestions::Lists& lists) {
  for (int list = 0; list < clsOpenEntrySuggestions::kListCount; ++list) {
    // A slot without a value means the lookup has nothing to say about that list, and what it
    // shows is kept.
    if (!lists[list]) continue;
    ShowListTexts(*lstSuggestion_[list], *lists[list]);
  }
}

// Puts a clicked suggestion into its box and moves on; blank rows are ignored. The scope mutes
// textChanged, so a name's lookup runs once, after the formatting. A chosen card number starts no
// further lookup. The item is not used after OnBoxChanged, which can refill the list it belongs
// to.
void ctlOpenEntryInput::OnSuggestionChosen(OpenEntryList list, QListWidgetItem* item) {
  if (!item || Platform::TrimSpaces(item->text()).isEmpty()) return;
  // Indexed by the list number, so the order must match that of the suggestion lists.
  const Box boxes[] = {kRunnerName1, kRunnerName2, kClubName1, kClubName2, kCardNumber};
  const Box box = boxes[list];
  {
    LockedEditArea::FillingScope filling(Area());
    txtData_[box]->setText(item->text());
    if (list == OpenEntryList::kRunnerName1 || list == OpenEntryList::kRunnerName2) FormatNameText(txtData_[box]);
    if (list == OpenEntryList::kCardNumber) lstSuggestion_[list]->setCurrentRow(-1);
  }
  if (list != OpenEntryList::kCardNumber) OnBoxChanged(box);
  MoveOnFrom(txtData_[box]);
}

void ctlOpenEntryInput::OnCardRead(const std::shared_ptr<OrvikClient2::clsPhysicalCardData>& card) {
  if (!card) return;
  OpenEntryBeep();
  {
    LockedEditArea::FillingScope filling(Area());
    txtData_[kCardNumber]->setText(QString::number(card->CardNumber()));
  }
  // Called by hand rather than left to textChanged, which Qt does not raise when the number is the
  // one already shown: reading the same card twice still brings its suggestions.
  OnBoxChanged(kCardNumber);
  SafeSetFocus(txtData_[kRunnerName1]);
}

void ctlOpenEntryInput::OnFieldSetting() {
  auto* form =
      qobject_cast<frmOpenEntrySetting*>(OpenWindowList::CreateUnlessOpen(kOpenEntrySettingWindow));
  // Null when no new window was made or when it is of another class; the click then does nothing.
  // The other window buttons work the same way.
  if (!form) return;
  form->DataSet(clientSystem_);
  ShowOwned(form);
}

// Secondary windows stand over the window that holds the panel; a panel
// that no window holds lends them the client system's main form.
void ctlOpenEntryInput::ShowOwned(QWidget* form) {
  // window() returns the panel itself when it has no parent window, which is how the second case
  // is recognised.
  QWidget* owner = window();
  if (owner == this) owner = clientSystem_ ? clientSystem_->MainFormObject() : nullptr;
  Common::basCommonFunction::ShowFormModeless(owner, form);
}

void ctlOpenEntryInput::ChooseSex(OrvikClient2::OrvikRunnerSex sex) {
  switch (sex) {
    case OrvikClient2::OrvikRunnerSex::Male:
      return SexButton(kMale)->setChecked(true);
    case OrvikClient2::OrvikRunnerSex::Female:
      return SexButton(kFemale)->setChecked(true);
    case OrvikClient2::OrvikRunnerSex::None:
      return SexButton(kSexNotGiven)->setChecked(true);
  }
}

OrvikClient2::OrvikRunnerSex ctlOpenEntryInput::ChosenSex() const {
  if (SexButton(kMale)->isChecked()) return OrvikClient2::OrvikRunnerSex::Male;
  if (SexButton(kFemale)->isChecked()) return OrvikClient2::OrvikRunnerSex::Female;
  return OrvikClient2::OrvikRunnerSex::None;
}

void ctlOpenEntryInput::OnCompetitorList() {
  auto* form = qobject_cast<frmCompetitorIdList*>(
      OpenWindowList::CreateUnlessOpen(kOpenEntryCompetitorListWindow));
  if (!form) return;
  mCompetitorListForm_ = form;
  // Connected to the window just created, so each window has one such connection; Qt removes it
  // when the window or the panel is destroyed.
  connect(form, &frmCompetitorIdList::Selected, this,
          [this](const std::shared_ptr<OrvikClient2::clsManagerRunner>& person) {
            Common::RunEventHandler(kOpenEntryInputRoutine,
                                    [this, person] { OnCompetitorChosen(person); });
          });
  form->DataSet2(names_);
  ShowOwned(form);
}

// Written as if typed, runner name 1 last, so that the lists end up with the
// suggestions of the chosen person's name, and the panel's checks and
// suggestions work at once afterwards. Class, course, start time, age, sex
// and the flag stay as they were.
void ctlOpenEntryInput::OnCompetitorChosen(
    const std::shared_ptr<OrvikClient2::clsManagerRunner>& person) {
  if (!person) return;
  txtData_[kCompetitorId]->setText(ToControlText(person->CompetitorId()));
  txtData_[kCardNumber]->setText(person->CardNumberToString(QStringLiteral("0")));
  txtData_[kClubName2]->setText(ToControlText(person->ClubName2()));
  txtData_[kClubName1]->setText(ToControlText(person->ClubName1()));
  txtData_[kRunnerName2]->setText(ToControlText(person->RunnerName2()));
  txtData_[kRunnerName1]->setText(ToControlText(person->RunnerName1()));
  // Writing the competitor id above may have opened the card list. The person's card number is
  // already filled in, so the list is closed again.
  lstSuggestion_[OpenEntryList::kCardNumber]->hide();
}

// A start number that names no competitor of the event changes nothing.
void ctlOpenEntryInput::OnCopy() {
  Platform::Prompt::Input input;
  input.prompt = GetResourceText("RES_MESSAGE_INPUT_SOURCE_STNO");
  input.title = cmdCopy_->text();
  const std::optional<QString> answer = Platform::Prompt::Current().AskText(input);
  if (!answer || !mainData_) return;
  // Spaces are taken out before reading, so "1 2" means 12 and looks up RUNNER_12. Text without a
  // number gives 0 and ends here like a negative number.
  const int number = OpenEntryWholeNumber(QString(*answer).remove(QLatin1Char(' ')));
  if (number <= 0) return;
  const OrvikClient2::clsRunnerData* source =
      mainData_->RunnerData(QStringLiteral("RUNNER_%1").arg(number));
  if (!source) return;
  // Held to the end of the method: unlike a person chosen from the competitor list, a copied
  // competitor starts no lookups. Class, course, start time, the flag and the group members stay
  // as they are.
  LockedEditArea::FillingScope filling(Area());
  txtData_[kCardNumber]->setText(source->CardNumberToString(QStringLiteral("0")));
  txtData_[kRunnerName1]->setText(ToControlText(source->RunnerName1()));
  txtData_[kRunnerName2]->setText(ToControlText(source->RunnerName2()));
  txtData_[kClubName1]->setText(ToControlText(source->ClubName1()));
  txtData_[kClubName2]->setText(ToControlText(source->ClubName2()));
  txtData_[kAge]->setText(source->AgeToString(QStringLiteral("0")));
  txtData_[kCompetitorId]->setText(ToControlText(source->CompetitorId()));
  ChooseSex(source->Sex());
}

void ctlOpenEntryInput::OnGroupMember() {
  auto* form = qobject_cast<frmGroupMemberEdit*>(
      OpenWindowList::CreateUnlessOpen(kOpenEntryGroupMemberWindow));
  if (!form) return;
  mMemberEditForm_ = form;
  connect(form, &frmGroupMemberEdit::Selected, this,
          [this](const QString& runnerName, const QStringList& memberList) {
            Common::RunEventHandler(kOpenEntryInputRoutine, [this, runnerName, memberList] {
              OnMembersSelected(runnerName, memberList);
            });
          });
  // The window starts from the name as it stands in the box and the members held so far; both
  // change here only when it raises Selected.
  form->DataSet(txtData_[kRunnerName1]->text(), groupMembers_);
  ShowOwned(form);
}

// Taken as typed: runner name 1's suggestions follow the returned name.
void ctlOpenEntryInput::OnMembersSelected(const QString& runnerName,
                                          const QStringList& memberList) {
  groupMembers_ = memberList;
  // From here on OK writes the member list, even if the window returned it unchanged or empty.
  groupMembersReturned_ = true;
  txtData_[kRunnerName1]->setText(ToControlText(runnerName));
  FormatNameText(txtData_[kRunnerName1]);
}

// The window edits the settings the panel holds for this entry: made from
// the fields on the first click, the same object on every later one.
void ctlOpenEntryInput::OnMultiDay() {
  auto* form = qobject_cast<frmRunnerMultiDayEdit*>(
      OpenWindowList::CreateUnlessOpen(kOpenEntryMultiDayWindow));
  if (!form) return;
  if (!multiDayEdit_) multiDayEdit_ = NewMultiDayEdit();
  mMultiDayForm_ = form;
  connect(form, &frmRunnerMultiDayEdit::Selected, this,
          [this](const std::shared_ptr<clsRunnerMultiDayEdit>& edit) {
            Common::RunEventHandler(kOpenEntryInputRoutine, [this, edit] { OnMultiDayChosen(edit); });
          });
  // Handed back, not sent: OK of the entry writes it.
  form->DataSet(clientSystem_, multiDayEdit_, true);
  ShowOwned(form);
}

// Builds the multi-day settings from the fields as they stand at this moment. Names are formatted
// first in a Japanese environment, as ReadyToWrite does, so that both records carry the same
// spelling.
std::shared_ptr<clsRunnerMultiDayEdit> ctlOpenEntryInput::NewMultiDayEdit() {
  if (Common::basCommonFunction::IsJapanese())
    for (int box = kRunnerName1; box <= kClubName2; ++box) FormatNameText(txtData_[box]);
  auto edit = std::make_shared<clsRunnerMultiDayEdit>();
  // No negative age or card goes into the multi-day entry.
  edit->setAge(std::max(0, OpenEntryWholeNumber(txtData_[kAge]->text())));
  const QString cardText = Platform::TrimSpaces(txtData_[kCardNumber]->text());
  edit->setCardNumber(cardText.isEmpty() ? 0 : std::max(0, OpenEntryWholeNumber(cardText)));
  edit->setRunnerName1(BoxText(kRunnerName1));
  edit->setRunnerName2(BoxText(kRunnerName2));
  edit->setClubName1(BoxText(kClubName1));
  edit->setClubName2(BoxText(kClubName2));
  edit->setNotCompeteFlag(chkNotCompete_->isChecked());
  edit->setCompetitorId(txtData_[kCompetitorId]->text());
  edit->setRunnerObjectId(runnerId_);
  edit->setSex(static_cast<int32_t>(ChosenSex()));
  // Memo, country, phone number and the existing multi-day link have no field in this panel; for a
  // known runner they are carried over from its record, for a new one they stay at their defaults.
  if (const OrvikClient2::clsRunnerData* runner = Runner()) {
    edit->setCardMemo(runner->CardMemo());
    edit->setCountryName1(runner->CountryName1());
    edit->setCountryName2(runner->CountryName2());
    edit->setMultiDayEntryId(runner->MultiDayEntryId());
    edit->setPhoneNumber(runner->PhoneNumber());
  }
  return edit;
}

// A new competitor's empty fields take the multi-day entry's data: the
// edited personal data, else the entry as the series holds it.
void ctlOpenEntryInput::OnMultiDayChosen(const std::shared_ptr<clsRunnerMultiDayEdit>& edit) {
  if (!edit) return;
  multiDayEdit_ = edit;
  // The settings are kept in any case, but fields are offered data only for a new competitor with
  // a chosen multi-day entry. A known runner's fields are not touched.
  if (Runner() || edit->MultiDayEntryId().isEmpty() || !clientSystem_) return;
  OpenEntryMultiDaySource source;
  if (edit->EditPersonalData()) {
    source = MultiDaySourceOf(*edit);
  } else {
    const auto* multiDay = dynamic_cast<const OrvikClient2::clsMultiDayData*>(
        clientSystem_->DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::MultiDay));
    const std::shared_ptr<const OrvikClient2::clsMultiDayParsed> parsed =
        multiDay ? multiDay->SharedParsedData() : nullptr;
    const auto entry = parsed ? parsed->EntryData(OrvikClient2::basObjectId::kMultiEntryPrefix +
                                                  edit->MultiDayEntryId())
                              : nullptr;
    if (!entry) return;
    source = MultiDaySourceOf(*entry);
  }
  // Held to the end, so the filled values start no lookups while later fields are still being
  // tested for emptiness.
  LockedEditArea::FillingScope filling(Area());
  // A box of spaces alone counts as empty, as the editor object read it.
  const auto empty = [this](Box box) { return Platform::TrimSpaces(txtData_[box]->text()).isEmpty(); };
  // Name 1 decides for the pair: if it is empty, both names are taken, and name 2 replaces
  // whatever stood there. A typed name 1 keeps both. The club names follow the same rule.
  if (empty(kRunnerName1) && !source.runnerName1.isEmpty()) {
    txtData_[kRunnerName1]->setText(ToControlText(source.runnerName1));
    txtData_[kRunnerName2]->setText(ToControlText(source.runnerName2));
  }
  if (empty(kClubName1) && !source.clubName1.isEmpty()) {
    txtData_[kClubName1]->setText(ToControlText(source.clubName1));
    txtData_[kClubName2]->setText(ToControlText(source.clubName2));
  }
  if (empty(kCardNumber) && source.cardNumber > 0)
    txtData_[kCardNumber]->setText(QString::number(source.cardNumber));
  if (empty(kAge) && source.age > 0) txtData_[kAge]->setText(QString::number(source.age));
  // Only a definite male or female is taken over, and only while no sex has been chosen; any other
  // stored value leaves the buttons alone.
  if (SexButton(kSexNotGiven)->isChecked() &&
      (source.sex == static_cast<int>(OrvikClient2::OrvikRunnerSex::Male) ||
       source.sex == static_cast<int>(OrvikClient2::OrvikRunnerSex::Female)))
    ChooseSex(static_cast<OrvikClient2::OrvikRunnerSex>(source.sex));
  if (empty(kCompetitorId) && !source.competitorId.isEmpty())
    txtData_[kCompetitorId]->setText(ToControlText(source.competitorId));
}

// Handles Enter and focus-out for the boxes in one place. Enter checks the field, moves on and is
// swallowed, so it does not also reach the window, where it could press a default button.
// Focus-out makes the same checks without moving on and is passed along, because the widget needs
// the event itself.
bool ctlOpenEntryInput::eventFilter(QObject* watched, QEvent* event) {
  const bool classBox = watched == cboClass_ || watched == cboClass_->lineEdit();
  const bool courseBox = watched == cboCourse_ || watched == cboCourse_->lineEdit();
  if (classBox || courseBox) {
    if (IsOpenEntryEnter(event)) {
      Common::RunEventHandler(kOpenEntryInputRoutine,
                              [&] { classBox ? CheckClass(true) : CheckCourse(true); });
      return true;
    }
    // The filter sits on the combo box and on its line edit; reacting to the line edit alone keeps
    // one departure from being checked twice.
    if (event->type() == QEvent::FocusOut && watched != cboClass_ && watched != cboCourse_) {
      // Leaving for Cancel never checks.
      QWidget* next = QApplication::focusWidget();
      // Hiding the edit area takes the focus away too, and a check at that moment would beep and
      // pull the focus back into a panel that is closing.
      if (next != CancelButton() && next != SecondCancelButton() && !EditArea()->isHidden())
        Common::RunEventHandler(kOpenEntryInputRoutine,
                                [&] { classBox ? CheckClass(false) : CheckCourse(false); });
    }
    // Delayed until the current event is done: a mouse click that brings the focus also places the
    // cursor, which would undo a selection made right here.
    if (event->type() == QEvent::FocusIn && watched == cboClass_->lineEdit())
      QTimer::singleShot(0, cboClass_->lineEdit(), &QLineEdit::selectAll);
    return ctlLockedEditPanel::eventFilter(watched, event);
  }
  // A widget that is no line edit becomes null in the cast and matches no box, so the search ends
  // at the array's end and the event goes to the base class.
  const int index = static_cast<int>(
      std::find(txtData_.begin(), txtData_.end(), qobject_cast<QLineEdit*>(watched)) -
      txtData_.begin());
  if (index >= kBoxCount) return ctlLockedEditPanel::eventFilter(watched, event);
  const Box box = static_cast<Box>(index);
  if (IsOpenEntryEnter(event)) {
    Common::RunEventHandler(kOpenEntryInputRoutine, [&] {
      if (box == kStartTime) CheckStartTime();
      // An unreadable age keeps the focus; the other boxes move on whatever their check did.
      if (box == kAge && !CheckAge()) return;
      if (box == kRunnerName1 || box == kRunnerName2) FormatNameText(txtData_[box]);
      MoveOnFrom(txtData_[box]);
    });
    return true;
  }
  if (event->type() == QEvent::FocusOut && !EditArea()->isHidden()) {
    Common::RunEventHandler(kOpenEntryInputRoutine, [&] {
      if (box == kStartTime) CheckStartTime();
      if (box == kAge) CheckAge();
      if (box == kRunnerName1 || box == kRunnerName2) FormatNameText(txtData_[box]);
    });
  }
  return ctlLockedEditPanel::eventFilter(watched, event);
}

// Checks what was typed; a question not answered OK, or a field that
// cannot be read, keeps the entry open under its lock.
bool ctlOpenEntryInput::ReadyToWrite() {
  // Entry is built in a local copy and stored in entry_ only when all checks have passed, so a
  // refused OK leaves nothing half-filled behind. Checks and questions stop at the first refusal.
  if (!mainData_) return false;
  if (Common::basCommonFunction::IsJapanese())
    for (int box = kRunnerName1; box <= kClubName2; ++box) FormatNameText(txtData_[box]);
  const auto ask = [this](const char* key, int defaultButton) {
    Platform::Prompt::Message message;
    message.text = GetResourceText(key);
    message.title = GetResourceText("RES_WINDOW_OPEN_ENTRY_INPUT");
    message.buttons = Platform::Prompt::Buttons::OkCancel;
    message.icon = Platform::Prompt::Icon::Question;
    // Selects the button that a quick Enter presses: the class and course questions pass 2,
    // Cancel, while those about start time and card number pass 1, OK.
    message.defaultButton = defaultButton;
    return Platform::Prompt::Current().ShowMessage(message) == Platform::Prompt::Answer::Ok;
  };
  // Always returns false, so a check can set the focus and leave ReadyToWrite in one statement.
  const auto refuse = [](QWidget* field, bool beep) {
    SafeSetFocus(field);
    if (beep) OpenEntryBeep();
    return false;
  };
  Entry entry;
  entry.objectId = runnerId_;
  // The start number is what is left of the id without its prefix: RUNNER_12 gives 12. It is used
  // for the operation log; the journal takes the id itself.
  entry.startNumber = static_cast<int>(std::nearbyint(Common::CbasGeneral::VariantToNumber(
      QString(runnerId_).remove(QStringLiteral("RUNNER_")))));
  entry.classData = OpenEntryLookup::FindClass(*mainData_, cboClass_->currentText());
  entry.courseData = OpenEntryLookup::FindCourse(*mainData_, cboCourse_->currentText());
  if (txtData_[kRunnerName1]->text().isEmpty()) return refuse(txtData_[kRunnerName1], true);
  // A typed name that matches no class is treated like an empty one: the same question is asked,
  // and OK writes the entry without a class.
  if (!entry.classData && !ask("RES_MESSAGE_CLASS_EMPTY_CONFIRM", 2))
    return refuse(cboClass_, false);
  if (mainData_->CourseDataTable()->Count() > 0 && !entry.courseData &&
      !ask("RES_MESSAGE_COURSE_EMPTY_CONFIRM", 2))
    return refuse(cboCourse_, false);
  // Must come after the question: the box shows the class's course under option 0, so that name
  // still serves as the check. Null then leaves the entry without a course of its own.
  if (CourseOption(0)->isChecked()) entry.courseData = nullptr;

  QLineEdit* startBox = txtData_[kStartTime];
  // Formats the text again instead of relying on CheckStartTime having run, since OK need not be
  // preceded by a focus-out.
  startBox->setText(Common::CbasGeneral::FormatTimeText(startBox->text(), false,
                                                        Common::CbasGeneral::kTimePatternH));
  if (startBox->text().isEmpty()) {
    if (!ask("RES_CONFIRM_START_TIME_IS_EMPTY", 1)) return refuse(startBox, true);
    // A start time confirmed as empty is written as 10.0.
    entry.startTime = 10.0;
  } else {
    int32_t milliseconds = 0;
    if (!Common::basCommonFunction::ParseTimeWithFraction(startBox->text(), entry.startTime,
                                                          milliseconds))
      return refuse(startBox, true);
  }

  const QString cardText = Platform::TrimSpaces(txtData_[kCardNumber]->text());
  if (cardText.isEmpty()) {
    if (!ask("RES_CONFIRM_CARD_NUMBER_IS_EMPTY", 1)) return refuse(txtData_[kCardNumber], true);
    entry.cardNumber = 0;
  } else {
    // nearbyint rounds halves to the even neighbour in the default rounding mode, so 12.5 gives 12
    // and 0.4 gives 0, which is refused.
    const double number = std::nearbyint(
        Common::CbasGeneral::VariantToNumber(Common::CbasGeneral::ToHalfWidth(cardText)));
    // Beyond the card numbers is refused as below 1 is.
    if (!(number >= 1 && number <= 2147483647.0)) return refuse(txtData_[kCardNumber], true);
    entry.cardNumber = static_cast<int>(number);
  }

  if (!txtData_[kAge]->isHidden()) {
    const double age = std::nearbyint(Common::CbasGeneral::VariantToNumber(
        Common::CbasGeneral::ToHalfWidth(txtData_[kAge]->text())));
    // An age outside 0 to 999 is not refused but written as 0: 1200 becomes 0. When the age box is
    // hidden, the initial value of Entry stands.
    entry.age = age >= 0 && age <= 999 ? static_cast<int>(age) : 0;
  }
  if (!SexButton(kMale)->isHidden()) entry.sex = ChosenSex();
  {
    LockedEditArea::FillingScope filling(Area());
    // A copy, a chosen competitor or the multi-day entry can fill boxes the user does not see.
    // They are emptied here so that no unseen name is written; the scope keeps this from starting
    // lookups.
    for (int box : {kCompetitorId, kRunnerName2, kClubName1, kClubName2})
      if (txtData_[box]->isHidden()) txtData_[box]->clear();
  }
  // The order is runner name 1, runner name 2, club name 1, club name 2; OkWriter passes them on
  // by these indexes.
  for (int name = 0; name < 4; ++name) entry.names[name] = BoxText(static_cast<Box>(kRunnerName1 + name));
  entry.notCompete = chkNotCompete_->isChecked();
  const OrvikClient2::clsRunnerData* runner = Runner();
  // A known runner's flag is written only when it differs from the stored one, in either
  // direction; a new entry's only when it is ticked.
  entry.writeNotCompete = runner ? entry.notCompete != runner->NotCompeteFlag() : entry.notCompete;
  entry.writeMembers = groupMembersReturned_;
  entry.members = groupMembers_;
  entry.multiDay = multiDayEdit_;
  entry_ = entry;
  return true;
}

// Returns the two functions that write the entry, one for the log and one for the journal. They
// hold their own copy of entry_, so they write what was checked even if the panel changes before
// they run.
clsLockedEdit::Writer ctlOpenEntryInput::OkWriter() {
  // Taken back at each OK and set again only at the end of the journal function. If that function
  // does not run to its end, OnEditEnded does nothing.
  committing_ = false;
  const Entry entry = entry_;
  return {[entry](OrvikClient2::clsOperationData& log) {
            log.AddOpenEntryInputLog(entry.startNumber, entry.classData, entry.startTime,
                                     entry.names[0], entry.names[1], entry.names[2],
                                     entry.names[3]);
          },
          [this, entry](OrvikClient2::clsChangesData& journal) {
            journal.AddOpenEntryInput(entry.objectId, entry.classData, entry.courseData,
                                      entry.startTime, entry.cardNumber, entry.names[0],
                                      entry.names[1], entry.names[2], entry.names[3], entry.age,
                                      entry.sex);
            // The flag, the members and the multi-day settings are separate records that follow
            // the entry they add to.
            if (entry.writeNotCompete)
              journal.AddRunnerNotCompeteEdit(entry.objectId, entry.notCompete);
            if (entry.writeMembers) journal.AddRunnerGroupMemberEdit(entry.objectId, entry.members);
            if (entry.multiDay && clientSystem_)
              basClientControl::ApplyRunnerMultiDayEdit(*clientSystem_, *entry.multiDay);
            // Only a stocked entry asks about its card once the edit ends.
            committing_ = true;
          }};
}

// The frame has written and given the lock back: the class is remembered
// and a read card of the entry's number that nobody owns may go with it.
void ctlOpenEntryInput::OnEditEnded() {
  if (!committing_) return;
  // Cleared before the question is asked, so that a further change to Idle while the question is
  // open does not ask again.
  committing_ = false;
  // An entry written without a class leaves the remembered one in force for the next.
  if (entry_.classData) rememberedClassName_ = entry_.classData->ClassName();
  AskAboutReadCards(entry_.cardNumber);
}

// Looks for read cards with the entry's number whose user id names no runner of the event. Each
// match is offered until one is accepted; a No goes on to the next card. An entry without a card
// has number 0 and is never asked about. Only the id of the accepted card is kept, for OnHidden to
// open.
void ctlOpenEntryInput::AskAboutReadCards(int cardNumber) {
  pendingCardId_.clear();
  if (cardNumber < 1 || !mainData_) return;
  const OrvikClient2::clsCardData* cards = ClientCardData(clientSystem_);
  if (!cards || !cards->UnattendedCardTable()) return;
  for (const auto& card : *cards->UnattendedCardTable()) {
    if (!card || card->CardNumber() != cardNumber) continue;
    if (mainData_->RunnerData(card->UserObjectId()) != nullptr) continue;
    Platform::Prompt::Message message;
    message.text = GetResourceText("RES_MESSAGE_ATTEND_RELATIVE_CARD")
                       .replace(QStringLiteral("$1"), QString::number(cardNumber));
    message.title = GetResourceText("RES_WINDOW_OPEN_ENTRY_INPUT");
    message.buttons = Platform::Prompt::Buttons::YesNo;
    message.icon = Platform::Prompt::Icon::Question;
    if (Platform::Prompt::Current().ShowMessage(message) == Platform::Prompt::Answer::Yes) {
      pendingCardId_ = card->ObjectId();
      return;
    }
  }
}

void ctlOpenEntryInput::OnHidden() {
  if (pendingCardId_.isEmpty()) return;
  const QString cardId = pendingCardId_;
  // Cleared before the window opens: when Hidden is raised twice, two calls are queued, and the
  // second must find nothing left to open.
  pendingCardId_.clear();
  if (clientSystem_) basClientControl::ShowObjectWindow(clientSystem_, cardId);
}

ORVIK_REGISTER_CONTROL(ctlOpenEntryInput)

}  // namespace OrvikClientCtrl2
