/*
 * Builds the event-editing control, fills it from an event object and writes the typed inputs
 * back. DataSet stores the event pointer and shows its values; ValidateValue checks the inputs and
 * ApplyToManagerEventData copies them into the same object. Two tables, kEventOptionRows and
 * kEventFlagChoices, drive the option rows, so building, filling and writing back follow the same
 * groups. Edits go through guarded handlers that raise Changed. The shared filling_ flag silences
 * those handlers while code, rather than the user, changes an input.
 */
#include "controls/setup/ctlEventEdit.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <algorithm>

#include "client/data/EventSettings.h"
#include "client/data/clsManagerEvent.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/Clock.h"
#include "platform/DateSerial.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "platform/Rounding.h"
#include "platform/SoundPlayer.h"
#include "platform/TrimSpaces.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::clsManagerEvent;

const QString kEventEditRoutine = QStringLiteral("ctlEventEdit");
// In memory the pattern reads yyyy\/mm\/dd, with the slashes escaped. FillTexts and
// OnCalendarPicked both use it, so a loaded date and a picked one look the same in the field.
const QString kEventDatePattern = QStringLiteral("yyyy\\/mm\\/dd");
// What every date check reads a text that is no date as.
constexpr double kNoTypedDate = -1.0;

// Measures are in twips and must pass through ToPixels or Placed before Qt sees them. The parts
// interlock: tabs at 2040 with height 360 end at 2400, exactly where the panels begin, and the
// panels end at 4935, inside the area height of 4995.
constexpr int kEditAreaWidth = 10875;
constexpr int kEditAreaHeight = 4995;
constexpr int kEditPanelLeft = 240;
constexpr int kEditPanelTop = 2400;
constexpr int kEditPanelWidth = 10395;
constexpr int kEditPanelHeight = 2535;
constexpr int kEditTabTop = 2040;
constexpr int kEditTabWidth = 1995;
constexpr int kEditTabHeight = 360;
// Indexed by panel number. Each tab is 1995 wide, so the first ends at 2235 and leaves 45 before
// the next at 2280. DataSet reuses these positions when it closes the gap of the hidden folder
// tab.
constexpr std::array<int, ctlEventEdit::kPanelCount> kEditTabLefts{240, 2280, 4320};
constexpr int kEditFieldLeft = 2160;
constexpr int kEditBoxHeight = 300;
// The option rows of the detail panels: caption, then the two options.
constexpr int kEditRowLabelWidth = 4200;
// A row caption starts at 120 and ends at 4320, the first option runs from 4440 to 6840 and the
// second starts at 6960, which leaves 120 between neighbours.
constexpr int kEditOptionLeft = 4440;
constexpr int kEditOptionWidth = 2400;
constexpr int kEditSecondOptionLeft = 6960;
constexpr int kEditOptionHeight = 285;

const QColor kEditChosenTabFill(96, 96, 96);
const QColor kEditTabFill(192, 192, 192);
const QColor kEditTabFillOnMouse(160, 160, 160);

// Indexed by panel number like kEditTabLefts, so the order must follow the panel constants of the
// class.
const char* const kEditTabKeys[] = {"RES_LABEL_NEW_EVENT_DATA_FOLDER",
                                    "RES_LABEL_EVENT_SETTING_DETAIL", "RES_LABEL_FOR_OTHER_SPORTS"};

// One caption with a pair of radio buttons. The position of a key in optionKeys becomes the
// button's index in opt_ and its id in the button group, so swapping two keys swaps the meaning of
// the stored setting.
struct EventOptionRow {
  ctlEventEdit::OptionGroup group;
  int panel;
  int top;
  const char* labelKey;
  std::array<const char*, 2> optionKeys;
};
// On the detail panel the rows step by 330, and the tops 420 and 1080 are left out on purpose:
// CreatePanels places the disqualification text and the start alerts there. A new row must avoid
// both.
const EventOptionRow kEventOptionRows[] = {
    {ctlEventEdit::kResultUnit,
     ctlEventEdit::kDetailPanel,
     90,
     "RES_WINDOW_RESULT_UNIT",
     {"RES_WINDOW_SECOND", "RES_WINDOW_DECISECOND"}},
    {ctlEventEdit::kShowIrregular,
     ctlEventEdit::kDetailPanel,
     750,
     "RES_CONTROL_SHOW_IRREGULAR_RESULT_FLAG",
     {"RES_CONTROL_IRREGULAR_RESULT_FLAG_YES", "RES_CONTROL_IRREGULAR_RESULT_FLAG_NO"}},
    {ctlEventEdit::kShowRankFixAlert,
     ctlEventEdit::kDetailPanel,
     1410,
     "RES_LABEL_SHOW_RANK_FIX_ALERT",
     {"RES_CONTROL_IRREGULAR_RESULT_FLAG_YES", "RES_CONTROL_IRREGULAR_RESULT_FLAG_NO"}},
    {ctlEventEdit::kOvernight,
     ctlEventEdit::kDetailPanel,
     1740,
     "RES_LABEL_OVERNIGHT_EVENT",
     {"RES_YES", "RES_NO"}},
    {ctlEventEdit::kRankTimeOver,
     ctlEventEdit::kDetailPanel,
     2070,
     "RES_LABEL_RANK_TIMEOVER_AS_LOWER",
     {"RES_YES", "RES_NO"}},
    {ctlEventEdit::kRounding,
     ctlEventEdit::kOtherSportsPanel,
     90,
     "RES_LABEL_TIME_ROUNDING",
     {"RES_LABEL_ROUND_DOWN", "RES_LABEL_ROUND_UP"}},
    {ctlEventEdit::kCheckByGross,
     ctlEventEdit::kOtherSportsPanel,
     450,
     "RES_LABEL_CHECK_TIMEOVER_BY_GROSS_TIME",
     {"RES_YES", "RES_NO"}},
    {ctlEventEdit::kMsecRank,
     ctlEventEdit::kOtherSportsPanel,
     810,
     "RES_LABEL_USE_MSEC_FOR_RANK",
     {"RES_YES", "RES_NO"}},
};

// The settings shown as a choice of two options, in the order they are
// written back; `setOption` is the option that stands for a set flag.
struct EventFlagChoice {
  // The getter and setter are member pointers, so FillChoices and ApplyToManagerEventData can each
  // handle all these flags in one loop and cannot disagree about which option means what.
  ctlEventEdit::OptionGroup group;
  bool (clsManagerEvent::*get)() const;
  void (clsManagerEvent::*set)(bool);
  int setOption;
};
// The flags named Ignore are the reverse of their captions: a set IgnoreLatePossibilityFlag means
// "do not show", so its setOption is 1, the NO key. OvernightFlag reads straight, so its setOption
// is 0, the YES key. kResultUnit is absent because its setting is a number and not a flag.
const EventFlagChoice kEventFlagChoices[] = {
    {ctlEventEdit::kShowIrregular, &clsManagerEvent::IgnoreLatePossibilityFlag,
     &clsManagerEvent::setIgnoreLatePossibilityFlag, 1},
    {ctlEventEdit::kShowRankFixAlert, &clsManagerEvent::IgnoreRankFixAlertIncorrectFlag,
     &clsManagerEvent::setIgnoreRankFixAlertIncorrectFlag, 1},
    {ctlEventEdit::kOvernight, &clsManagerEvent::OvernightFlag, &clsManagerEvent::setOvernightFlag,
     0},
    {ctlEventEdit::kRankTimeOver, &clsManagerEvent::RankTimeOverLower,
     &clsManagerEvent::setRankTimeOverLower, 0},
    {ctlEventEdit::kRounding, &clsManagerEvent::RoundedUpFlag, &clsManagerEvent::setRoundedUpFlag,
     1},
    {ctlEventEdit::kCheckByGross, &clsManagerEvent::CheckGrossTimeOverFlag,
     &clsManagerEvent::setCheckGrossTimeOverFlag, 0},
    {ctlEventEdit::kMsecRank, &clsManagerEvent::UseMsecForRank, &clsManagerEvent::setUseMsecForRank,
     0},
};

// A start alert of the edit object as whole seconds.
QString AlertSecondsText(double alert) {
  // Counterpart of AlertSecondsValue: the event keeps an alert as a time value, while the field
  // shows and takes plain seconds.
  return QString::number(Common::CbasGeneral::TimeToSeconds(alert));
}

// Typed alert seconds: the leading number, limited to the 16-bit range and
// rounded halves to even; a text without a number is 0 seconds.
double AlertSecondsValue(const QString& text) {
  // The limit is applied before the rounding, so a huge typed number ends at the nearest bound
  // instead of failing the conversion to a whole number. Within the range, 2.5 becomes 2 and 3.5
  // becomes 4.
  const double seconds = std::clamp(Common::CbasGeneral::VariantToNumber(text),
                                    static_cast<double>(ctlEventEdit::kMinAlertSeconds),
                                    static_cast<double>(ctlEventEdit::kMaxAlertSeconds));
  return OrvikClient2::EventSettings::AlertSeconds(
      Platform::Rounding::ToLongHalfEven(seconds).value_or(0));
}

// Counts only the digits 0 to 9; full-width or other national digits do not match. ProposeFileName
// uses it to tell whether a file name already carries a number.
bool HasAsciiDigit(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Takes the top of the row, not of the label: a label 240 high set 30 lower is centred on an edit
// box 300 high that has the same top.
QLabel* NewEditLabel(const char* key, QWidget* parent, int left, int top, int width) {
  return Placed(new QLabel(GetResourceText(key), parent), left, top + 30, width, 240);
}

QLineEdit* NewEditBox(QWidget* parent, int left, int top, int width) {
  auto* box = Placed(new QLineEdit(parent), left, top, width, kEditBoxHeight);
  SelectTextOnFocus(box);
  return box;
}

}  // namespace

// The order of the steps matters. The option buttons must exist before they are grouped, fonts
// must be applied before texts are measured, and the calendar is placed from the date field's
// final geometry.
ctlEventEdit::ctlEventEdit(QWidget* parent) : QWidget(parent) {
  // Its design size, fixed before its texts grow it: the flow grows that
  // height for them once. A height fitted to grown texts would count as the
  // design, and the next flow would add their growth to it again.
  setFixedSize(Common::frmTwips::ToPixels(kEditAreaWidth),
               Common::frmTwips::ToPixels(kEditAreaHeight));
  picMain_ = Placed(new QWidget(this), 0, 0, kEditAreaWidth, kEditAreaHeight);
  CreateTopFields();
  CreatePanels();
  // Radio buttons with the same parent exclude one another by default, and a panel holds several
  // pairs. A group for each pair keeps a choice in one row from clearing another row. The ids 0
  // and 1 match the indexes in opt_.
  for (int group = 0; group < kOptionGroupCount; ++group) {
    groups_[group] = new QButtonGroup(this);
    for (int index = 0; index < 2; ++index) groups_[group]->addButton(opt_[group][index], index);
  }
  // A child of the control itself and not of picMain_, so it can lie over the fields and panels,
  // and hiding picMain_ does not hide it.
  pnlCalendar_ = new QCalendarWidget(this);
  pnlCalendar_->hide();

  Common::basCommonFunction::ApplyFontToControls(this);
  for (ctlFloatButton* tab : cmdPanel_) tab->ApplyCommonCaptionFont();
  Common::ContentWidth::FitTexts(picMain_);
  for (QWidget* panel : picPanel_) Common::ContentWidth::FitTexts(panel);
  pnlCalendar_->setGeometry(QRect(
      QPoint(Common::frmTwips::ToPixels(kEditFieldLeft), txtEventDate_->geometry().bottom() + 1),
      pnlCalendar_->sizeHint()));
  // Follows the width picMain_ has after its texts were fitted; the width fixed at the top of the
  // constructor was only the design size.
  setFixedWidth(picMain_->width());
  // Its texts may have grown it past what its host's design gives it.
  if (QWidget* host = parentWidget()) Common::FlowDown::Reflow(host);
  // The control hands its focus on to the event name.
  setFocusProxy(txtEventName_);
  // Connected last, so nothing set during construction can reach a handler or raise Changed.
  ConnectInputs();
}

void ctlEventEdit::CreateTopFields() {
  NewEditLabel("RES_CONTROL_EVENT_DATE", picMain_, 240, 240, 1800);
  txtEventDate_ = NewEditBox(picMain_, kEditFieldLeft, 240, 1500);
  cmdCalendar_ =
      Placed(new QPushButton(GetResourceText("RES_CALENDAR"), picMain_), 3720, 240, 1200, 315);
  chkScore_ = Placed(new QCheckBox(GetResourceText("RES_LABEL_OPTION_SCORE_O"), picMain_), 7200,
                     240, 3400, kEditOptionHeight);
  // Stays hidden, and thus unchecked, unless the host calls ShowScoreCheckBox.
  chkScore_->hide();
  // Each row holds the address of the member that receives its new box, so a field is added by
  // adding a row.
  const struct {
    const char* key;
    QLineEdit** box;
  } rows[] = {{"RES_CONTROL_EVENT_NAME", &txtEventName_},
              {"RES_CONTROL_TERRAIN", &txtTerrainName_},
              {"RES_CONTROL_OUTPUT_FILE_NAME", &txtFileName_},
              {"RES_CONTROL_HOMEPAGE", &txtHomePage_}};
  // The four rows fall at 600, 960, 1320 and 1680. The last box ends at 1980, just above the tabs
  // at 2040, so a fifth row would need the tabs and panels moved down.
  int top = 600;
  for (const auto& row : rows) {
    NewEditLabel(row.key, picMain_, 240, top, 1800);
    *row.box = NewEditBox(picMain_, kEditFieldLeft, top, 8400);
    top += 360;
  }
}

// Together with CreateFolderPanel this must fill both buttons of every option group, because the
// constructor adds them all to button groups without checking for null.
void ctlEventEdit::CreatePanels() {
  for (int panel = 0; panel < kPanelCount; ++panel) {
    picPanel_[panel] = Placed(new QWidget(picMain_), kEditPanelLeft, kEditPanelTop, kEditPanelWidth,
                              kEditPanelHeight);
    picPanel_[panel]->hide();
    cmdPanel_[panel] = Placed(new ctlFloatButton(picMain_), kEditTabLefts[panel], kEditTabTop,
                              kEditTabWidth, kEditTabHeight);
    cmdPanel_[panel]->setStyle(ctlFloatButton::fbsRectangleButton);
    cmdPanel_[panel]->setCaption1(GetResourceText(kEditTabKeys[panel]));
  }
  for (const EventOptionRow& row : kEventOptionRows) {
    QWidget* panel = picPanel_[row.panel];
    NewEditLabel(row.labelKey, panel, 120, row.top, kEditRowLabelWidth);
    for (int index = 0; index < 2; ++index)
      opt_[row.group][index] =
          Placed(new QRadioButton(GetResourceText(row.optionKeys[index]), panel),
                 index == 0 ? kEditOptionLeft : kEditSecondOptionLeft, row.top, kEditOptionWidth,
                 kEditOptionHeight);
  }
  QWidget* detail = picPanel_[kDetailPanel];
  // These fields sit in the gaps the option table leaves at 420 and 1080. The expression box lines
  // up with the first option column.
  chkFormatDisq_ = Placed(new QCheckBox(GetResourceText("RES_WINDOW_UNITE_DISQ"), detail), 120, 420,
                          kEditRowLabelWidth, kEditOptionHeight);
  txtDisqExpression_ = NewEditBox(detail, kEditOptionLeft, 420, kEditOptionWidth);
  NewEditLabel("RES_LABEL_EARLY_START", detail, 600, 1080, 1500);
  txtEarlyStart_ = NewEditBox(detail, 2160, 1080, 900);
  NewEditLabel("RES_LABEL_SECONDS", detail, 3120, 1080, 900);
  NewEditLabel("RES_LABEL_LATE_START", detail, kEditOptionLeft, 1080, 1500);
  txtLateStart_ = NewEditBox(detail, 6000, 1080, 900);
  NewEditLabel("RES_LABEL_SECONDS", detail, 6960, 1080, 900);
  CreateFolderPanel();
}

// Builds two rows of the same shape: a standard choice with a label showing its value and, 360
// lower, another choice with a box to type in. Button 0 is the standard one and button 1 the
// other; SelectedFolder and OnOtherEdited rely on that.
void ctlEventEdit::CreateFolderPanel() {
  QWidget* panel = picPanel_[kFolderPanel];
  const struct {
    OptionGroup group;
    int top;
    const char* labelKey;
    const char* standardKey;
    QLabel** standardLabel;
    QLineEdit** otherBox;
    // The folder box is narrower to make room for the browse button: 4680 + 4560 ends at 9240, 120
    // before the button at 9360. The name box ends at 10200, level with the button's right edge.
    int otherWidth;
  } rows[] = {{kDataFolder, 120, "RES_DATA_FOLDER", "RES_STANDARD_DATA_FOLDER",
               &lblStandardDataFolder_, &txtDataFolder_, 4560},
              {kFolderName, 1080, "RES_FOLDER_NAME", "RES_STANDARD_FOLDER_NAME",
               &lblStandardFolderName_, &txtFolderName_, 5520}};
  for (const auto& row : rows) {
    QLabel* caption = NewEditLabel(row.labelKey, panel, 120, row.top, 2160);
    // Only this caption is kept, because OnRefer hands its text to the file dialog.
    if (row.group == kDataFolder) lblDataFolder_ = caption;
    opt_[row.group][0] = Placed(new QRadioButton(GetResourceText(row.standardKey), panel), 2400,
                                row.top, 2160, kEditOptionHeight);
    *row.standardLabel = NewEditLabel("", panel, 4680, row.top, 5520);
    (*row.standardLabel)->setTextFormat(Qt::PlainText);
    opt_[row.group][1] = Placed(new QRadioButton(GetResourceText("RES_WINDOW_OTHER"), panel), 2400,
                                row.top + 360, 2160, kEditOptionHeight);
    *row.otherBox = NewEditBox(panel, 4680, row.top + 360, row.otherWidth);
  }
  cmdRefer_ = Placed(new QPushButton(QStringLiteral("..."), panel), 9360, 480, 840, 315);
}

void ctlEventEdit::ConnectInputs() {
  // Wraps a handler without arguments so that it runs inside RunEventHandler under this control's
  // name. The connections that pass an argument do the same in their own lambdas.
  const auto guarded = [this](void (ctlEventEdit::*handler)()) {
    return [this, handler] {
      Common::RunEventHandler(kEventEditRoutine, [&] { (this->*handler)(); });
    };
  };
  for (QLineEdit* box : {txtTerrainName_, txtFileName_, txtHomePage_, txtDisqExpression_,
                         txtEarlyStart_, txtLateStart_})
    connect(box, &QLineEdit::textChanged, this, guarded(&ctlEventEdit::OnInputEdited));
  for (QLineEdit* box : {txtEventDate_, txtEventName_})
    connect(box, &QLineEdit::textChanged, this, guarded(&ctlEventEdit::OnDateOrNameEdited));
  for (const auto& [box, group] :
       {std::pair{txtDataFolder_, kDataFolder}, std::pair{txtFolderName_, kFolderName}}) {
    // The init capture makes a plain copy of the group, since C++17 does not let a lambda capture
    // a structured binding directly.
    connect(box, &QLineEdit::textChanged, this, [this, group = group] {
      Common::RunEventHandler(kEventEditRoutine, [&] { OnOtherEdited(group); });
    });
  }
  for (QLineEdit* box : EnterOrder()) {
    connect(box, &QLineEdit::returnPressed, this,
            [this, box] { Common::RunEventHandler(kEventEditRoutine, [&] { OnEnter(box); }); });
  }
  for (QButtonGroup* group : groups_) {
    // A change of choice toggles two buttons, one off and one on. Only the one switched on is
    // passed along, so a choice raises Changed once.
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
      if (checked) Common::RunEventHandler(kEventEditRoutine, [&] { OnInputEdited(); });
    });
  }
  connect(chkFormatDisq_, &QCheckBox::toggled, this, guarded(&ctlEventEdit::OnInputEdited));
  connect(chkScore_, &QCheckBox::toggled, this, guarded(&ctlEventEdit::OnScoreToggled));
  connect(cmdCalendar_, &QPushButton::clicked, this, guarded(&ctlEventEdit::OnCalendarButton));
  // A mouse click arrives as clicked and the Enter key as activated. Should both come for one
  // pick, the second run leaves the file name alone, since the first has already put digits in it.
  for (auto signal : {&QCalendarWidget::clicked, &QCalendarWidget::activated}) {
    connect(pnlCalendar_, signal, this, [this](QDate date) {
      Common::RunEventHandler(kEventEditRoutine, [&] { OnCalendarPicked(date); });
    });
  }
  connect(cmdRefer_, &QPushButton::clicked, this, guarded(&ctlEventEdit::OnRefer));
  for (int panel = 0; panel < kPanelCount; ++panel) {
    connect(cmdPanel_[panel], &ctlFloatButton::Click, this, [this, panel] {
      Common::RunEventHandler(kEventEditRoutine, [&] { SelectPanel(panel); });
    });
    // The panels and picMain_ are watched so that a press on their empty area closes the calendar.
    picPanel_[panel]->installEventFilter(this);
  }
  picMain_->installEventFilter(this);
  txtEventDate_->installEventFilter(this);
  cmdCalendar_->installEventFilter(this);
}

// ---- The host's members ----

void ctlEventEdit::DataSet(clsManagerEvent* aManagerEvent, bool aNewEvent,
                           const QString& aDefaultDataFolder) {
  // The pointer is kept for ApplyToManagerEventData, so the event must outlive its use here or be
  // replaced by another DataSet call. With null the inputs stay as they are and nothing is written
  // back later.
  managerEvent_ = aManagerEvent;
  if (managerEvent_ == nullptr) return;
  // Filling changes many texts and options. Without the flag each would raise Changed, and setting
  // the folder texts would also switch the choice to "other".
  filling_ = true;
  picMain_->hide();
  if (aNewEvent) {
    // The full path is kept apart because the label may show it shortened; SelectedFolder builds
    // on this copy and never on the label.
    standardDataFolder_ = aDefaultDataFolder;
    Common::ContentWidth::ShowPath(lblStandardDataFolder_, aDefaultDataFolder);
    CbasControl::SetLabelCaption(lblStandardFolderName_, QString());
    // A fresh edit object holds the defaults of a new event.
    FillChoices(clsManagerEvent());
    Select(kDataFolder, 0);
    Select(kFolderName, 0);
    messageTitle_ = GetResourceText("RES_NEW_SINGLE_EVENT");
    SelectPanel(kFolderPanel);
  } else {
    FillTexts(*managerEvent_);
    FillChoices(*managerEvent_);
    messageTitle_ = GetResourceText("RES_TITLE_EDIT_EVENT_DATA");
    SelectPanel(kDetailPanel);
    // The folder of an existing event is not chosen here, so its tab goes and the others each take
    // the place of the one before: 2280 becomes 240 and 4320 becomes 2280. The places come from
    // the table, so a repeated call does not shift them further.
    cmdPanel_[kFolderPanel]->hide();
    for (int panel = kDetailPanel; panel < kPanelCount; ++panel)
      cmdPanel_[panel]->move(Common::frmTwips::ToPixels(kEditTabLefts[panel - 1]),
                             cmdPanel_[panel]->y());
  }
  filling_ = false;
  picMain_->show();
}

void ctlEventEdit::ShowScoreCheckBox(bool aValue) {
  // Without the flag, checking the box would run OnScoreToggled, which overrides the rank-fix
  // alert choice of the event just shown and raises Changed.
  filling_ = true;
  chkScore_->show();
  chkScore_->setChecked(aValue);
  filling_ = false;
}

// Copies without checking. A text that is no date would be stored as kNoTypedDate, so the host has
// to validate first.
void ctlEventEdit::ApplyToManagerEventData() {
  if (managerEvent_ == nullptr) return;
  clsManagerEvent& event = *managerEvent_;
  event.setEventName1(Platform::TrimSpaces(txtEventName_->text()));
  // An empty date field means no date, which the settings keep as 0.
  event.setEventDate(txtEventDate_->text().isEmpty() ? 0.0 : TypedDate());
  event.setTerrainName(txtTerrainName_->text());
  event.setOfficialHomepage(txtHomePage_->text());
  event.setFileName(Common::CbasGeneral::RemoveInvalidFileNameChars(txtFileName_->text()));
  // Option 0 is stored as 0 and option 1 as 1, the reverse of the mapping in FillChoices.
  event.setMilliSecOrder(IsSelected(kResultUnit, 0) ? 0 : 1);
  event.setFormatDisqFlag(chkFormatDisq_->isChecked());
  // The expression counts only while its box is checked; otherwise an empty text replaces whatever
  // is still in the field.
  event.setFormatDisqExpression(chkFormatDisq_->isChecked() ? txtDisqExpression_->text()
                                                            : QString());
  for (const EventFlagChoice& choice : kEventFlagChoices)
    (event.*choice.set)(IsSelected(choice.group, choice.setOption));
  event.setLateStartAlert(AlertSecondsValue(txtLateStart_->text()));
  event.setEarlyStartAlert(AlertSecondsValue(txtEarlyStart_->text()));
}

// Joins the chosen folder and the chosen name, each either standard or typed. The standard name is
// worked out anew from the date and name fields, so it is right even if the label has not been
// refreshed. The folder is not created or checked here.
QString ctlEventEdit::SelectedFolder() const {
  const QString folder =
      IsSelected(kDataFolder, 0) ? standardDataFolder_ : txtDataFolder_->text();
  const QString name =
      IsSelected(kFolderName, 0) ? StandardFolderName() : txtFolderName_->text();
  return Common::CbasGeneral::AddPathSeparator(folder) + name;
}

// Stops at the first problem, so the user sees one message and the focus lands on the field that
// caused it. A name of spaces alone counts as empty. Passing false gives an empty date no
// exemption.
bool ctlEventEdit::ValidateValue() {
  if (Platform::TrimSpaces(txtEventName_->text()).isEmpty()) {
    ShowError("RES_FILL_IN_BLANK", txtEventName_);
    return false;
  }
  if (!ValidateEventDate(false)) return false;
  if (txtFileName_->text().isEmpty()) {
    ShowError("RES_MESSAGE_NO_FILE_NAME", txtFileName_);
    return false;
  }
  return true;
}

bool ctlEventEdit::ValidateEventDate(bool allowEmpty) {
  // The empty text is tested on its own, ahead of parsing, because only the caller knows whether
  // an event may go without a date.
  if ((allowEmpty && txtEventDate_->text().isEmpty()) || TypedDate() != kNoTypedDate) return true;
  ShowError("RES_FILL_IN_BLANK", txtEventDate_);
  return false;
}

bool ctlEventEdit::IsScoreChecked() const {
  return chkScore_->isChecked();
}

// ---- Filling ----

void ctlEventEdit::FillTexts(const clsManagerEvent& event) {
  txtEventDate_->setText(event.EventDateToString(kEventDatePattern));
  txtEventName_->setText(event.EventName1());
  txtTerrainName_->setText(event.TerrainName());
  txtFileName_->setText(event.FileName());
  txtHomePage_->setText(event.OfficialHomepage());
}

// Expects filling_ to be set by the caller. It serves existing events and, through a
// default-constructed event, new ones.
void ctlEventEdit::FillChoices(const clsManagerEvent& event) {
  Select(kResultUnit, event.MilliSecOrder() == 1 ? 1 : 0);
  chkFormatDisq_->setChecked(event.FormatDisqFlag());
  txtDisqExpression_->setText(event.FormatDisqExpression());
  // An unset flag selects the opposite option, 1 - setOption. For RoundedUpFlag, with setOption 1,
  // a set flag picks option 1, round up, and an unset one picks option 0, round down.
  for (const EventFlagChoice& choice : kEventFlagChoices)
    Select(choice.group, (event.*choice.get)() ? choice.setOption : 1 - choice.setOption);
  txtEarlyStart_->setText(AlertSecondsText(event.EarlyStartAlert()));
  txtLateStart_->setText(AlertSecondsText(event.LateStartAlert()));
}

void ctlEventEdit::Select(OptionGroup group, int index) {
  // Checking one button is enough: the exclusive group clears the other.
  opt_[group][index]->setChecked(true);
}

// Leaves filling_ false instead of restoring it, so it must not be called in the middle of a fill.
// Both callers return early while the flag is set.
void ctlEventEdit::SelectQuietly(OptionGroup group, int index) {
  filling_ = true;
  Select(group, index);
  filling_ = false;
}

bool ctlEventEdit::IsSelected(OptionGroup group, int index) const {
  return opt_[group][index]->isChecked();
}

// Parsed afresh on each call, so no stored date can fall behind the field. Compare the result with
// kNoTypedDate before using it as a date.
double ctlEventEdit::TypedDate() const {
  return Common::basCommonFunction::ParseDateTimeText(txtEventDate_->text(), kNoTypedDate);
}

// ---- Panels ----

void ctlEventEdit::SelectPanel(int panel) {
  for (int other = 0; other < kPanelCount; ++other) {
    picPanel_[other]->setVisible(other == panel);
    ctlFloatButton* tab = cmdPanel_[other];
    const bool chosen = other == panel;
    // The chosen tab gets the same fill with and without the mouse over it, so only the tabs that
    // can still be chosen react to the pointer.
    tab->setFillColor(chosen ? kEditChosenTabFill : kEditTabFill);
    tab->setFillColorOnMouse(chosen ? kEditChosenTabFill : kEditTabFillOnMouse);
    tab->setBorderColor(Qt::black);
    tab->setBorderColorOnMouse(Qt::black);
    tab->setForeColor1(chosen ? Qt::white : Qt::black);
    tab->setForeColorOnMouse1(chosen ? Qt::white : Qt::black);
  }
  cmdPanel_[panel]->raise();
  // All tabs are redrawn after the loop, since the one that lost the choice has changed colours as
  // well.
  for (ctlFloatButton* tab : cmdPanel_) tab->ReDraw();
}

// ---- Input handlers ----

// Every input raises Changed, the start alerts and the millisecond ranking
// too: the event manager's page applies the inputs only on Changed.
void ctlEventEdit::OnInputEdited() {
  if (filling_) return;
  emit Changed();
}

void ctlEventEdit::OnDateOrNameEdited() {
  if (filling_) return;
  // The date and the event name are the two parts of the standard folder name, so its label is
  // refreshed before the host hears of the change.
  RefreshStandardFolderName();
  emit Changed();
}

// Typing in the other folder or the other name chooses it.
void ctlEventEdit::OnOtherEdited(OptionGroup group) {
  if (filling_) return;
  // Selected quietly because the option's own signal would raise Changed a second time for the
  // same keystroke.
  SelectQuietly(group, 1);
  emit Changed();
}

void ctlEventEdit::OnScoreToggled() {
  if (filling_) return;
  // Score events rank without fixed places, so their rank-fix alerts say nothing.
  if (chkScore_->isChecked()) SelectQuietly(kShowRankFixAlert, 1);
  emit Changed();
}

void ctlEventEdit::OnEnter(QLineEdit* box) {
  if (filling_) return;
  // Enter does not leave a date that cannot be read, while an empty one may be passed. The beep
  // takes the place of the message box shown when focus leaves the field.
  if (box == txtEventDate_ && !box->text().isEmpty() && TypedDate() == kNoTypedDate) {
    Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    return;
  }
  // The next box that shows: those of hidden panels are passed over.
  const QList<QLineEdit*> order = EnterOrder();
  const qsizetype at = order.indexOf(box);
  // Starts at the box after the current one and wraps round: from the last of the ten, index 9,
  // step 1 gives 10 % 10 = 0, the date. The current box is never tried, so if no other qualifies
  // the focus stays.
  for (qsizetype step = 1; step < order.size(); ++step) {
    QLineEdit* next = order[(at + step) % order.size()];
    if (next->isVisibleTo(this) && next->isEnabled()) {
      Common::basCommonFunction::SafeSetFocus(next);
      return;
    }
  }
}

// Sets both the order of movement and which boxes react to Enter, as ConnectInputs connects
// exactly this list.
QList<QLineEdit*> ctlEventEdit::EnterOrder() const {
  return {txtEventDate_,  txtEventName_,  txtTerrainName_,    txtFileName_,   txtHomePage_,
          txtDataFolder_, txtFolderName_, txtDisqExpression_, txtEarlyStart_, txtLateStart_};
}

void ctlEventEdit::OnEventDateLeft() {
  // An empty date may be left without a message; whether it is acceptable is decided by the
  // validation.
  if (filling_ || txtEventDate_->text().isEmpty()) return;
  if (TypedDate() != kNoTypedDate) {
    ProposeFileName();
    return;
  }
  // The message box waits until the focus has moved, then takes it back.
  Common::RunEventHandlerLater(this, kEventEditRoutine, [this] {
    // Checked again because the call comes later, and the field may have been hidden in the
    // meantime.
    if (txtEventDate_->isVisible()) ShowError("RES_FILL_IN_BLANK", txtEventDate_);
  });
}

// Only observes: the base class result lets every event go on to its widget, so focus and clicks
// work as usual.
bool ctlEventEdit::eventFilter(QObject* watched, QEvent* event) {
  Common::RunEventHandler(kEventEditRoutine, [&] {
    if (watched == txtEventDate_ && event->type() == QEvent::FocusOut) {
      // Only a move to another control leaves the field: not a message box
      // or another window taking the focus for a while.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        OnEventDateLeft();
    } else if (watched == cmdCalendar_ && event->type() == QEvent::FocusIn) {
      // A click on the button toggles the calendar itself; coming there by key closes it.
      if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) pnlCalendar_->hide();
    } else if (event->type() == QEvent::MouseButtonPress &&
               (watched == picMain_ ||
                picPanel_.end() != std::find(picPanel_.begin(), picPanel_.end(), watched))) {
      pnlCalendar_->hide();
    }
  });
  return QWidget::eventFilter(watched, event);
}

// ---- Standard names ----

// The label may show the name cut to its room: the folder is named by this.
QString ctlEventEdit::StandardFolderName() const {
  const double date = TypedDate();
  QString name = txtEventName_->text();
  // Both a failed parse, -1, and a zero date leave out the prefix, so the name is then the event
  // name alone. Invalid characters are removed last, from the whole text.
  if (date > 0) name = Platform::Format::Value(date, QStringLiteral("YYYYMMDD")) + " - " + name;
  return Common::CbasGeneral::RemoveInvalidNameChars(name);
}

void ctlEventEdit::RefreshStandardFolderName() {
  CbasControl::SetLabelCaption(lblStandardFolderName_, StandardFolderName());
}

void ctlEventEdit::ProposeFileName() {
  const double date = TypedDate();
  if (txtEventDate_->text().isEmpty() || date == kNoTypedDate) return;
  const QString current = txtFileName_->text();
  // A name with a digit is left alone. As every proposal contains digits, this also keeps a later
  // date change from adding a second prefix or replacing the name.
  if (HasAsciiDigit(current)) return;
  filling_ = true;
  // An empty name gets the date and a random number from 0 to 9999 padded to four digits, so 42
  // ends the name as _0042. A name without digits is kept and only gets the two-digit year in
  // front: "club" becomes "25_club" for a year ending in 25.
  if (current.isEmpty())
    txtFileName_->setText(Platform::Format::Value(date, QStringLiteral("yymmdd")) +
                          QLatin1Char('_') +
                          QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(10000), 4,
                                                   10, QLatin1Char('0')));
  else
    txtFileName_->setText(Platform::Format::Value(date, QStringLiteral("yy")) + QLatin1Char('_') +
                          current);
  filling_ = false;
}

// ---- Calendar and folder browse ----

void ctlEventEdit::OnCalendarButton() {
  if (!pnlCalendar_->isHidden()) {
    pnlCalendar_->hide();
    return;
  }
  const double typed = TypedDate();
  // Without a readable date the calendar opens on the current day.
  const double shown = typed == kNoTypedDate ? Platform::Clock::Current().Now() : typed;
  pnlCalendar_->setSelectedDate(Platform::DateSerial::ToQDateTime(shown).date());
  pnlCalendar_->show();
  pnlCalendar_->raise();
  pnlCalendar_->setFocus();
}

void ctlEventEdit::OnCalendarPicked(const QDate& date) {
  // If the day cannot be turned into a date value, nothing changes and the calendar stays open.
  const std::optional<double> value =
      Platform::DateSerial::FromDate(date.year(), date.month(), date.day());
  if (!value) return;
  // The flag skips OnDateOrNameEdited, so its work is done by hand below. That way Changed comes
  // once, after the folder name and the file name both match the new date.
  filling_ = true;
  txtEventDate_->setText(Platform::Format::Value(*value, kEventDatePattern));
  filling_ = false;
  RefreshStandardFolderName();
  ProposeFileName();
  pnlCalendar_->hide();
  emit Changed();
}

// Picks a folder by way of a save dialog: the user goes to the folder and accepts the name
// dummy_file, of which only the folder part is kept. No file is written here.
void ctlEventEdit::OnRefer() {
  dlgSave_.FileName = QStringLiteral("dummy_file");
  if (!txtDataFolder_->text().isEmpty()) dlgSave_.InitDir = txtDataFolder_->text();
  const QString chosen = CbasControl::ShowFileDialog(
      dlgSave_, CbasControl::kSaveFile, lblDataFolder_->text(),
      GetResourceText("RES_SELECT_FOLDER") + QStringLiteral("|dummy_file"));
  // An empty result means nothing was chosen, so the folder and the option stay as they were.
  if (chosen.isEmpty()) return;
  // The flag also silences OnOtherEdited, which is why the "other" option is selected explicitly
  // and Changed is raised once at the end.
  filling_ = true;
  txtDataFolder_->setText(
      Common::CbasGeneral::RemovePathSeparator(Common::CbasGeneral::GetFolderPart(chosen)));
  Select(kDataFolder, 1);
  filling_ = false;
  emit Changed();
}

// The title is the one DataSet chose for a new or an existing event. The focus is set after the
// message, so the user ends up in the field to correct.
void ctlEventEdit::ShowError(const char* key, QWidget* field) {
  Platform::Prompt::Message message;
  message.text = GetResourceText(key);
  message.title = messageTitle_;
  message.buttons = Platform::Prompt::Buttons::Ok;
  message.icon = Platform::Prompt::Icon::Critical;
  Platform::Prompt::Current().ShowMessage(message);
  Common::basCommonFunction::SafeSetFocus(field);
}

ORVIK_REGISTER_CONTROL(ctlEventEdit)

}  // namespace OrvikClientCtrl2
