/*
 * Lets a user edit one competitor's personal data and turns the result into a log entry and a
 * journal change. FindObject keeps the main data and the id, FillFields shows the stored values,
 * and typing marks boxes as changed and may open the suggestion list. On OK, ReadyToWrite has to
 * pass before OkWriter gathers the values, because the gathering needs a competitor that is still
 * there. The change flags are only ever set, never reset, which suits a panel that serves a single
 * competitor. The suggestion list keeps no record of its box: its vertical position tells which
 * one it serves.
 */
#include "controls/edit/ctlRunnerNameEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/edit/clsRunnerNameSuggestions.h"
#include "controls/edit/frmGroupMemberEdit.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ListWidgetTexts.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/SoundPlayer.h"
#include "platform/TrimSpaces.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::FromControlText;
using Common::basCommonFunction::GetResourceText;
using Common::basCommonFunction::ToControlText;

const QString kRunnerNameEditRoutine = QStringLiteral("ctlRunnerNameEdit");
const QString kGroupMemberWindow = QStringLiteral("frmGroupMemberEdit");
// The input method stays off in the boxes of numbers.
constexpr int kNameEditImeDisabled = 3;
// The rows of the edit area, and the left of the boxes under their captions.
constexpr int kNameEditRow = 330;
constexpr int kNameEditBoxLeft = 1500;
constexpr int kNameEditRightColumn = 5160;
constexpr int kSuggestionListHeight = 2100;

// The suggestion list lies over the controls below the box it serves: it
// ends below any of them its bottom would cut, so that none shows its
// caption in part beside it.
int BottomClearOfCuts(const QWidget& list, int bottom) {
  // Passes repeat until one changes nothing, since clearing one control may cut the next. With a
  // bottom of 140, a control from 145 to 165 is passed over as lying below; if another from 130 to
  // 150 then moves the bottom to 150, the next pass finds the first one cut and ends at 165. The
  // bottom only grows and never passes the parent's height, so the loop ends.
  const int limit = list.parentWidget()->height();
  for (bool lengthened = true; lengthened;) {
    lengthened = false;
    for (const QWidget* other :
         list.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const QRect place = other->geometry();
      // Only the list's horizontal extent is taken from its geometry; the vertical end comes from
      // the caller, which has not moved the list yet.
      const bool beside = place.left() <= list.geometry().right() && list.x() <= place.right();
      const int otherBottom = place.y() + place.height();
      if (other == &list || other->isHidden() || !beside || place.y() >= bottom ||
          otherBottom <= bottom || otherBottom > limit)
        continue;
      bottom = otherBottom;
      lengthened = true;
    }
  }
  return bottom;
}

QLabel* NameEditCaption(const char* key, QWidget* parent, const char* name, int left, int top,
                        int width) {
  auto* label = new QLabel(GetResourceText(key), parent);
  label->setObjectName(QLatin1String(name));
  // A caption starts 45 twips below its row's top, so that its 255 end level with a box of 300: in
  // row 0 both end at 420.
  PlaceFitted(label, left, top + 45, width, 255);
  return label;
}

QCheckBox* NameEditFlagBox(const char* key, QWidget* parent, const char* name) {
  auto* box = new QCheckBox(GetResourceText(key), parent);
  box->setObjectName(QLatin1String(name));
  return box;
}

}  // namespace

// The change marks are sized for all boxes up front, because OnTyped indexes them without a check.
ctlRunnerNameEdit::ctlRunnerNameEdit(QWidget* parent)
    : ctlLockedEditPanel(parent, 8655, 3915), boxChanged_(kBoxCount, false) {
  Placed(WaitLabel(), 120, 120, 8415, 720);
  // This panel is left while it waits by closing its window.
  SecondCancelButton()->hide();
  Placed(EditArea(), 0, 0, 8655, 3915);
  EditArea()->raise();
  BuildEditArea();
  Common::ContentWidth::FitTexts(EditArea());
  Common::basCommonFunction::ApplyFontToControls(this);
  // The name database can't be taken in the constructor, as it is reached through the frame's
  // client system, which arrives with DataSet.
  connect(&Frame(), &clsLockedEdit::StateChanged, this, [this](clsLockedEdit::State state) {
    if (state == clsLockedEdit::State::Waiting || state == clsLockedEdit::State::Offline)
      Common::RunEventHandler(kRunnerNameEditRoutine, [this] { TakeNameDatabase(); });
  });
}

void ctlRunnerNameEdit::BuildEditArea() {
  QWidget* area = EditArea();
  // Tops are in twips: row 0 is at 120, row 7 at 120 + 7 * 330 = 2430.
  const auto row = [](int index) { return 120 + index * kNameEditRow; };
  // A box's place in txtData_ is its Box value, so the calls below must follow the order of that
  // enum and not the order on screen. The phone number sits in row 5 but is added after the card
  // memo of row 7, because kPhoneNumber is 9 and kCardMemo is 8.
  const auto addBox = [this, area](int left, int top, int width) {
    auto* box = Placed(new QLineEdit(area), left, top, width, 300);
    box->setObjectName(QStringLiteral("txtData%1").arg(txtData_.size()));
    SelectTextOnFocus(box);
    box->installEventFilter(this);
    txtData_.append(box);
  };
  // The four boxes that suggestions serve each have a row of their own: the
  // list finds its box by its top.
  NameEditCaption("RES_CLIENT_CONTROL_RUNNER_NAME", area, "lblNameCaption", 120, row(0), 1320);
  addBox(kNameEditBoxLeft, row(0), 3540);
  addBox(kNameEditBoxLeft, row(1), 3540);
  NameEditCaption("RES_CLIENT_CONTROL_CLUB_NAME", area, "lblClubCaption", 120, row(2), 1320);
  addBox(kNameEditBoxLeft, row(2), 3540);
  addBox(kNameEditBoxLeft, row(3), 3540);
  NameEditCaption("RES_WINDOW_COUNTRY_NAME", area, "lblCountryCaption", 120, row(4), 1320);
  addBox(kNameEditBoxLeft, row(4), 1740);
  addBox(3300, row(4), 1740);
  NameEditCaption("RES_WINDOW_AGE", area, "lblAgeCaption", 120, row(5), 1320);
  addBox(kNameEditBoxLeft, row(5), 720);
  NameEditCaption("RES_WINDOW_SEX", area, "lblSexCaption", 120, row(6), 1320);
  optSex_ = new QButtonGroup(this);
  const char* sexKeys[] = {"RES_WINDOW_SEX_MALE", "RES_WINDOW_SEX_FEMALE", "RES_WINDOW_SEX_EMPTY"};
  // The option value serves as index into the captions, as button id for SexButton and as column:
  // lefts are 1500, 2640 and 3780.
  for (int option = kMale; option <= kSexNotGiven; ++option) {
    auto* button = new QRadioButton(GetResourceText(sexKeys[option]), area);
    button->setObjectName(QStringLiteral("optSex%1").arg(option));
    PlaceFitted(button, kNameEditBoxLeft + option * 1140, row(6) + 30, 1080, 255);
    optSex_->addButton(button, option);
  }
  NameEditCaption("RES_WINDOW_CARD_NUMBER", area, "lblCardNumberCaption2", 120, row(7), 1320);
  addBox(kNameEditBoxLeft, row(7), 960);
  NameEditCaption("RES_CARD_MEMO", area, "lblCardMemoCaption", 2520, row(7), 1080);
  addBox(3660, row(7), 1380);
  // The phone number shares the age's row.
  NameEditCaption("RES_PHONE_NUMBER", area, "lblPhoneCaption", 2520, row(5), 1080);
  addBox(3660, row(5), 1380);
  NameEditCaption("RES_LABEL_COMPETITOR_ID", area, "lblCompetitorId", 120, row(8), 1320);
  addBox(kNameEditBoxLeft, row(8), 1740);
  NameEditCaption("RES_LABEL_MEMO", area, "lblMemo", 120, row(9), 1320);
  addBox(kNameEditBoxLeft, row(9), 3540);
  for (int index : {kAge, kCardNumber})
    Common::basCommonFunction::SetImeMode(txtData_.at(index), kNameEditImeDisabled);

  chkNotCompete_ = NameEditFlagBox("RES_WINDOW_NOT_COMPETE", area, "chkNotCompete");
  PlaceFitted(chkNotCompete_, kNameEditRightColumn, row(6), 3000, 255);
  chkPinchRunner_ = NameEditFlagBox("RES_SUBSTITUTE_ENTRY", area, "chkPinchRunner");
  chkOpenEntry_ = NameEditFlagBox("RES_OPEN_ENTRY", area, "chkOpenEntry");
  PlaceEntryFlags();

  cmdGroupMember_ = new QPushButton(GetResourceText("RES_BUTTON_EDIT_GROUP_MEMBER"), area);
  cmdGroupMember_->setObjectName(QStringLiteral("cmdGroupMember"));
  PlaceFitted(cmdGroupMember_, 120, 3480, 2000, 375);
  PlaceFitted(OkButton(), 5700, 3480, 1335, 375);
  PlaceFitted(CancelButton(), 7140, 3480, 1335, 375);

  // Shown over the boxes to its right; clicking it leaves the focus in the
  // box it serves.
  lstName_ = Placed(new QListWidget(area), kNameEditRightColumn, row(0), 3375,
                    kSuggestionListHeight);
  lstName_->setObjectName(QStringLiteral("lstName"));
  // If a click took the focus, the box would get FocusOut and eventFilter would hide the list
  // before the click was complete.
  lstName_->setFocusPolicy(Qt::NoFocus);
  lstName_->hide();

  const auto handle = [](const std::function<void()>& handler) {
    Common::RunEventHandler(kRunnerNameEditRoutine, handler);
  };
  // textChanged also fires for texts set by code. OnTyped therefore checks Filling(), and a
  // suggestion put into a box counts as typed without further work.
  for (int index = 0; index < kBoxCount; ++index)
    connect(txtData_.at(index), &QLineEdit::textChanged, this,
            [this, handle, index] { handle([this, index] { OnTyped(index); }); });
  // idClicked reports clicks of the user, not setChecked, so showing the stored sex does not mark
  // the personal data as changed.
  connect(optSex_, &QButtonGroup::idClicked, this, [this] {
    if (!Filling()) personalDataChanged_ = true;
  });
  connect(lstName_, &QListWidget::itemClicked, this, [this, handle](QListWidgetItem* item) {
    handle([this, item] { OnSuggestionChosen(item); });
  });
  connect(cmdGroupMember_, &QPushButton::clicked, this,
          [this, handle] { handle([this] { OnGroupMember(); }); });
}

// The substitution entry is a flag of Japanese events only; elsewhere the
// open entry takes its place.
void ctlRunnerNameEdit::PlaceEntryFlags() {
  // Row 7 starts at 2430, just under the box at 2100 for not competing; a second flag goes to
  // 2790.
  const int top = 120 + 7 * kNameEditRow;
  if (Common::basCommonFunction::IsJapanese()) {
    PlaceFitted(chkPinchRunner_, kNameEditRightColumn, top, 3000, 255);
    PlaceFitted(chkOpenEntry_, kNameEditRightColumn, top + 360, 3000, 255);
  } else {
    // The hidden box is still filled by FillFields and read by Values, so a stored substitution
    // flag outlives an edit made where it isn't shown.
    chkPinchRunner_->hide();
    PlaceFitted(chkOpenEntry_, kNameEditRightColumn, top, 3000, 255);
  }
}

// Without a client system or a local system names_ stays as it was, null at first, and typing then
// simply brings up no list.
void ctlRunnerNameEdit::TakeNameDatabase() {
  OrvikClient2::clsClientSystem* clientSystem = Frame().ClientSystem();
  if (clientSystem && clientSystem->LocalSystemObject())
    names_ = clientSystem->LocalSystemObject()->LocalNameDataObject();
}

QRadioButton* ctlRunnerNameEdit::SexButton(SexOption option) const {
  return qobject_cast<QRadioButton*>(optSex_->button(option));
}

// Only the id and the main data are kept, not the competitor, so that later calls look it up
// afresh and notice when it is gone.
bool ctlRunnerNameEdit::FindObject(OrvikClient2::clsClientSystem& clientSystem,
                                   const QString& objectId) {
  mainData_ = clientSystem.DataSystemObject()->MainDataObject();
  runnerId_ = objectId;
  return Runner() != nullptr;
}

// Null when the main data has been destroyed, when no id is set or when the id is not found.
// FillFields and Values use the result unchecked and so may run only while the competitor exists.
const OrvikClient2::clsRunnerData* ctlRunnerNameEdit::Runner() const {
  return mainData_ && !runnerId_.isEmpty() ? mainData_->RunnerData(runnerId_) : nullptr;
}

void ctlRunnerNameEdit::FillFields() {
  const OrvikClient2::clsRunnerData& runner = *Runner();
  const bool rightToLeft = Common::basCommonFunction::IsRightToLeft();
  const QString names[] = {runner.RunnerName1(), runner.RunnerName2(),  runner.ClubName1(),
                           runner.ClubName2(),   runner.CountryName1(), runner.CountryName2()};
  // The array must list the names in the order of the Box enum, as one index serves both. In
  // right-to-left display the texts are converted for the control, and BoxText converts back on
  // reading.
  for (int index = kRunnerName1; index <= kCountryName2; ++index)
    txtData_.at(index)->setText(rightToLeft ? ToControlText(names[index]) : names[index]);
  txtData_.at(kAge)->setText(runner.AgeToString(QStringLiteral("0")));
  txtData_.at(kCardNumber)->setText(runner.CardNumberToString(QStringLiteral("0")));
  txtData_.at(kCardMemo)->setText(runner.CardMemo());
  txtData_.at(kPhoneNumber)->setText(runner.PhoneNumber());
  txtData_.at(kCompetitorId)->setText(runner.CompetitorId());
  txtData_.at(kMemo)->setText(runner.Memo());
  // A sex outside the three leaves no option chosen.
  optSex_->setExclusive(false);
  // An exclusive group does not let its checked button be unchecked, which is why exclusivity is
  // off around this loop.
  for (QAbstractButton* button : optSex_->buttons()) button->setChecked(false);
  optSex_->setExclusive(true);
  switch (runner.Sex()) {
    case OrvikClient2::OrvikRunnerSex::Male:
      SexButton(kMale)->setChecked(true);
      break;
    case OrvikClient2::OrvikRunnerSex::Female:
      SexButton(kFemale)->setChecked(true);
      break;
    case OrvikClient2::OrvikRunnerSex::None:
      SexButton(kSexNotGiven)->setChecked(true);
      break;
  }
  chkNotCompete_->setChecked(runner.NotCompeteFlag());
  chkPinchRunner_->setChecked(runner.SubstitutionEntryFlag());
  chkOpenEntry_->setChecked(runner.OpenEntryFlag());
  // Members are numbered from 1. The list is emptied first, so a second fill cannot append the
  // same names again.
  groupMembers_.clear();
  for (int member = 1; member <= runner.GroupMemberCount(); ++member)
    groupMembers_.append(runner.GroupMemberName(member));
}

// Once the id is gone Runner() gives null, so ReadyToWrite refuses. The texts in the boxes and the
// change marks stay.
void ctlRunnerNameEdit::ClearFields() {
  lstName_->hide();
  runnerId_.clear();
  mainData_ = nullptr;
}

QWidget* ctlRunnerNameEdit::FirstInput() const {
  return txtData_.first();
}

// Boxes up to kAge count as personal data; the card number and those after it do not. Typing in
// the second country box marks that box and the personal data but opens no list. A mark stays even
// if the old text is typed again.
void ctlRunnerNameEdit::OnTyped(int index) {
  if (Filling()) return;
  boxChanged_[index] = true;
  if (index <= kAge) personalDataChanged_ = true;
  if (index == kRunnerName1 || index == kClubName1) ShowSuggestions(index);
}

QString ctlRunnerNameEdit::BoxText(int index) const {
  return FromControlText(txtData_.at(index)->text());
}

// The box's own text is passed with the text of a related box: the first name for the second name
// and for the first club, the first club for the second club.
void ctlRunnerNameEdit::ShowSuggestions(int index) {
  // An empty list of names hides the list, so one left over from earlier typing does not stay.
  if (!names_) return ShowSuggestionList({}, index);
  const clsRunnerNameSuggestions suggestions(*names_);
  switch (index) {
    case kRunnerName1:
      return ShowSuggestionList(suggestions.RunnerName1(BoxText(index)), index);
    case kRunnerName2:
      return ShowSuggestionList(suggestions.RunnerName2(BoxText(index), BoxText(kRunnerName1)),
                                index);
    case kClubName1:
      return ShowSuggestionList(suggestions.ClubName1(BoxText(index), BoxText(kRunnerName1)),
                                index);
    // Reached for kClubName2 alone: the callers pass a first-form box or the second form that
    // follows it.
    default:
      return ShowSuggestionList(suggestions.ClubName2(BoxText(index), BoxText(kClubName1)), index);
  }
}

void ctlRunnerNameEdit::ShowSuggestionList(const QStringList& names, int index) {
  ShowListTexts(*lstName_, names);
  if (names.isEmpty()) {
    lstName_->hide();
    return;
  }
  // The list gets exactly the top of its box, because OnSuggestionChosen finds the box again by
  // comparing the two.
  const int top = txtData_.at(index)->y();
  // The height is at least that of kSuggestionListHeight and grows only to cover a control it
  // would otherwise cut.
  lstName_->setGeometry(lstName_->x(), top, lstName_->width(),
                        BottomClearOfCuts(*lstName_, top + Common::frmTwips::ToPixels(kSuggestionListHeight)) - top);
  lstName_->show();
  lstName_->raise();
}

// The chosen name goes into the box the list lies level with, as if typed;
// the focus moves on and the next box's names follow.
void ctlRunnerNameEdit::OnSuggestionChosen(QListWidgetItem* item) {
  if (Filling() || item == nullptr || Platform::TrimSpaces(item->text()).isEmpty()) return;
  // The text is copied first, since setting it in a first-form box runs OnTyped, which fills the
  // list anew and may do away with the item.
  const QString chosen = item->text();
  lstName_->hide();
  // Checks the four boxes with suggestions from the top. A list level with row 2 stops the search
  // at index 2, kClubName1; a list level with none of them leaves every box unchanged.
  int index = kRunnerName1;
  while (index <= kClubName2 && txtData_.at(index)->y() != lstName_->y()) ++index;
  if (index > kClubName2) return;
  txtData_.at(index)->setText(chosen);
  // Indexed by the box just filled. After the second club the focus goes to the age, past the two
  // country boxes.
  const int next[] = {kRunnerName2, kClubName1, kClubName2, kAge};
  Common::basCommonFunction::SafeSetFocus(txtData_.at(next[index]));
  // This has to follow the change of focus: the box losing it gets FocusOut, which hides the list,
  // and a list shown earlier would vanish at once. After a second form no new list follows.
  if (index == kRunnerName1 || index == kClubName1) ShowSuggestions(next[index]);
}

// One group member window serves the whole program: an open one, whoever
// opened it, is brought forward instead of a second.
void ctlRunnerNameEdit::OnGroupMember() {
  // A window already open keeps its own contents; this panel neither fills it nor connects to it.
  if (QWidget* open = OpenWindowList::First(kGroupMemberWindow)) {
    OpenWindowList::BringForward(open);
    return;
  }
  auto* form = qobject_cast<frmGroupMemberEdit*>(OpenWindowList::Create(kGroupMemberWindow));
  mMemberEditForm_ = form;
  // With the panel as context object the connection ends when the panel is destroyed, even if the
  // member window stays open longer.
  connect(form, &frmGroupMemberEdit::Selected, this,
          [this](const QString& runnerName, const QStringList& memberList) {
            Common::RunEventHandler(kRunnerNameEditRoutine, [this, runnerName, memberList] {
              OnMembersSelected(runnerName, memberList);
            });
          });
  // The window starts from the name now in the box, saved or not, and from the members last
  // selected here, or the stored ones if none were.
  form->DataSet(BoxText(kRunnerName1), groupMembers_);
  Common::basCommonFunction::ShowFormModeless(window(), form);
}

void ctlRunnerNameEdit::OnMembersSelected(const QString& runnerName,
                                          const QStringList& memberList) {
  // The members count as changed even when the same list comes back. The name box is set only for
  // a different name, so an unchanged one does not get marked as typed.
  groupMembers_ = memberList;
  groupMembersChanged_ = true;
  // Taken as typed: the name's suggestions follow it.
  if (runnerName != BoxText(kRunnerName1))
    txtData_.at(kRunnerName1)->setText(ToControlText(runnerName));
}

// No option chosen reads as None, the same as the option for a sex not given.
OrvikClient2::OrvikRunnerSex ctlRunnerNameEdit::ChosenSex() const {
  if (SexButton(kMale)->isChecked()) return OrvikClient2::OrvikRunnerSex::Male;
  if (SexButton(kFemale)->isChecked()) return OrvikClient2::OrvikRunnerSex::Female;
  return OrvikClient2::OrvikRunnerSex::None;
}

// Names and age come from the box only if it was changed, and otherwise from the competitor as
// stored, so that the way a control shows a text cannot pass for an edit. The fields from the card
// number on are read from their controls in any case.
RunnerNameValues ctlRunnerNameEdit::Values() const {
  const OrvikClient2::clsRunnerData& runner = *Runner();
  const auto gathered = [this](int index, const QString& stored) {
    return boxChanged_.at(index) ? BoxText(index) : stored;
  };
  RunnerNameValues values;
  values.RunnerName1 = gathered(kRunnerName1, runner.RunnerName1());
  values.RunnerName2 = gathered(kRunnerName2, runner.RunnerName2());
  values.ClubName1 = gathered(kClubName1, runner.ClubName1());
  values.ClubName2 = gathered(kClubName2, runner.ClubName2());
  values.CountryName1 = gathered(kCountryName1, runner.CountryName1());
  values.CountryName2 = gathered(kCountryName2, runner.CountryName2());
  // A stored age takes the same way through text as a typed one, so ReadAge handles both alike.
  values.Age = clsRunnerNameInput::ReadAge(gathered(kAge, runner.AgeToString(QStringLiteral("0"))));
  values.Sex = ChosenSex();
  values.PersonalDataChanged = personalDataChanged_;
  values.CardNumber = clsRunnerNameInput::ReadCardNumber(BoxText(kCardNumber));
  values.CardMemo = BoxText(kCardMemo);
  values.PhoneNumber = BoxText(kPhoneNumber);
  values.CompetitorId = BoxText(kCompetitorId);
  values.Memo = BoxText(kMemo);
  values.NotCompete = chkNotCompete_->isChecked();
  values.SubstitutionEntry = chkPinchRunner_->isChecked();
  values.OpenEntry = chkOpenEntry_->isChecked();
  values.GroupMembersChanged = groupMembersChanged_;
  values.GroupMembers = groupMembers_;
  return values;
}

// A competitor gone since the lock keeps the edit as it is; a card number
// that is no number beeps and keeps the focus in its box.
bool ctlRunnerNameEdit::ReadyToWrite() {
  if (Runner() == nullptr) return false;
  if (clsRunnerNameInput::IsCardNumberText(txtData_.at(kCardNumber)->text())) return true;
  Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
  Common::basCommonFunction::SafeSetFocus(txtData_.at(kCardNumber));
  return false;
}

clsLockedEdit::Writer ctlRunnerNameEdit::OkWriter() {
  // Trimming comes before Values(), which reads these boxes: " 12 " is written as "12". Setting
  // the texts may mark the boxes as changed, but Values does not ask for the marks of these three,
  // and they lie after kAge, so the personal data stays unmarked. The memo keeps its spaces.
  for (int index : {kCardMemo, kPhoneNumber, kCompetitorId})
    txtData_.at(index)->setText(Platform::TrimSpaces(txtData_.at(index)->text()));
  const OrvikClient2::clsRunnerData* runner = Runner();
  const RunnerNameValues values = Values();
  const QString objectId = runnerId_;
  // Both functions hold copies of the same values, so the log and the journal agree whatever
  // happens to the boxes later. The competitor is held by pointer and must still exist when they
  // run.
  return {[runner, values](OrvikClient2::clsOperationData& log) {
            clsRunnerNameInput::StockLogLines(log, *runner, values);
          },
          [runner, values, objectId](OrvikClient2::clsChangesData& journal) {
            clsRunnerNameInput::StockChanges(journal, objectId, *runner, values);
          }};
}

// Enter moves on from box to box in their order, and from the memo to OK;
// the hosting window would press its default button. Leaving a box hides
// the suggestions.
bool ctlRunnerNameEdit::eventFilter(QObject* watched, QEvent* event) {
  // A watched object that is no line edit casts to null, which is not in the list, and so gives
  // -1.
  const int index = static_cast<int>(txtData_.indexOf(qobject_cast<QLineEdit*>(watched)));
  if (index >= 0 && event->type() == QEvent::FocusOut) lstName_->hide();
  if (index >= 0 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // From the age, 6, the focus goes to the card number, 7; from the memo, 11, the last box, to
      // OK. Returning true stops the key here.
      Common::basCommonFunction::SafeSetFocus(
          index < kMemo ? static_cast<QWidget*>(txtData_.at(index + 1)) : OkButton());
      return true;
    }
  }
  return ctlLockedEditPanel::eventFilter(watched, event);
}

ORVIK_REGISTER_CONTROL(ctlRunnerNameEdit)

}  // namespace OrvikClientCtrl2
