/*
 * Edits one team's manual result, additional time and not-compete flag, and shows the result they
 * would give while the user types. FindObject stores the team system and id, FillFields loads the
 * boxes and remembers their texts, and each change recalculates a separate edited team through
 * EditedTeam. The stored team is never altered here: on OK, ReadyToWrite checks the manual text
 * and OkWriter returns the functions that write the log and the change record. ClearFields drops
 * the team system, after which Team() is null.
 */
#include "controls/relayviews/frmTeamResultEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/score/clsTeamData.h"
#include "client/score/clsTeamSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralText.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionTextForms.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/edit/LockedEditArea.h"
#include "controls/relayviews/RelayOrderRules.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/NumberText.h"
#include "platform/Prompt.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

const QString kResultEditRoutine = QStringLiteral("frmTeamResultEdit");
const QString kTimeFormat = QStringLiteral("h\\:nn\\:ss");
// These two index txtData_ and filled_ alike and also give the box's row on the window.
constexpr int kManual = 0;
constexpr int kAddition = 1;
// A whole-second time typed as digits holds six at most (235959).
constexpr int kLongestTimeDigits = 6;
constexpr double kLargestTimeDigits = 235959;

// Twips.
constexpr int kCaptionLeft = 120;
constexpr int kValueLeft = 2040;
constexpr int kValueWidth = 3000;

}  // namespace

frmTeamResultEdit::frmTeamResultEdit(QWidget* parent)
    : frmLockedEditWindow(parent, "RES_WINDOW_TITLE_TEAM_RESULT_EDIT", 5400, 3300) {
  Placed(WaitLabel(), 120, 120, 5160, 720);
  Placed(EditArea(), 0, 0, 5400, 3300);
  EditArea()->raise();
  QWidget* area = EditArea();
  const auto caption = [area](const char* key, const char* name, int top) {
    PlaceFitted(LockedEditArea::NewLabel(GetResourceText(key), area, name), kCaptionLeft, top, 1800, 255);
  };
  const auto value = [area](const char* name, int top) {
    return Placed(LockedEditArea::NewLabel(QString(), area, name), kValueLeft, top, kValueWidth, 255);
  };
  caption("RES_LABEL_TEAM_NAME", "lblNameCaption", 180);
  lblTeamName_ = value("lblTeamName", 180);
  caption("RES_WINDOW_RESULT", "lblResultCaption", 540);
  lblResult_ = value("lblResult", 540);
  caption("RES_WINDOW_MANUAL_CHANGE", "lblManualChange", 945);
  caption("RES_LABEL_TEAM_ADDITIONAL_TIME", "lblPenaltyCaption", 1365);
  for (int index : {kManual, kAddition}) {
    auto* box = new QLineEdit(area);
    box->setObjectName(QStringLiteral("txtData%1").arg(index));
    SelectTextOnFocus(box);
    // textChanged is emitted for setText as well as for typing, which is why OnChanged first asks
    // whether the fields are being filled.
    connect(box, &QLineEdit::textChanged, this, [this, index] {
      Common::RunEventHandler(kResultEditRoutine + QStringLiteral(".txtData_Change"), [&] { OnChanged(index); });
    });
    // The manual box lands at 900 and the addition box at 900 + 420 = 1320, each beside its
    // caption.
    Placed(box, kValueLeft, 900 + 420 * index, 1680, 330);
    txtData_[static_cast<size_t>(index)] = box;
  }
  cmdDisq_ = new QPushButton(GetResourceText("RES_BUTTON_DISQUALIFY"), area);
  cmdDisq_->setObjectName(QStringLiteral("cmdDisq"));
  cmdCancelPena_ = new QPushButton(GetResourceText("RES_CANCEL_DISQ"), area);
  cmdCancelPena_->setObjectName(QStringLiteral("cmdCancelPena"));
  // Both buttons take the same place; FillFields shows one of them, depending on whether the team
  // is disqualified.
  for (QPushButton* button : {cmdDisq_, cmdCancelPena_}) PlaceFitted(button, 3840, 900, 1440, 330);
  lblNewResult_ = Placed(LockedEditArea::NewLabel(QString(), area, "lblNewResult"), kValueLeft, 1800,
                         kValueWidth, 255);
  chkNotCompete_ = new QCheckBox(GetResourceText("RES_WINDOW_NOT_COMPETE"), area);
  chkNotCompete_->setObjectName(QStringLiteral("chkNotCompete"));
  PlaceFitted(chkNotCompete_, kCaptionLeft, 2220, 3000, 255);
  PlaceFitted(OkButton(), 2460, 2760, 1335, 375);
  PlaceFitted(CancelButton(), 3900, 2760, 1335, 375);
  // An empty text stands for the team system's disqualify expression. It is read at the click
  // because teamSystem_ is still null while the constructor runs. Any other text, such as "OK",
  // goes into the box as it is.
  const auto setManual = [this](const QString& text) {
    return [this, text] {
      Common::RunEventHandler(kResultEditRoutine + QStringLiteral(".cmdDisq_Click"), [&] {
        SetManualText(text.isEmpty() && teamSystem_ ? teamSystem_->DisqualifyExpression() : text);
      });
    };
  };
  connect(cmdDisq_, &QPushButton::clicked, this, setManual(QString()));
  connect(cmdCancelPena_, &QPushButton::clicked, this, setManual(QStringLiteral("OK")));
  Common::basCommonFunction::ApplyFontToControls(this);
}

// Looked up anew at each call; null before FindObject has stored a team system, after ClearFields
// and for an id that is not found.
OrvikClient2::clsTeamData* frmTeamResultEdit::Team() const {
  return teamSystem_ ? teamSystem_->TeamData(teamId_) : nullptr;
}

bool frmTeamResultEdit::FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) {
  teamSystem_ = dynamic_cast<OrvikClient2::clsTeamSystem*>(
      clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Team));
  teamId_ = objectId;
  return Team() != nullptr;
}

// Relies on FindObject having returned true, since the team is used without a check.
void frmTeamResultEdit::FillFields() {
  const OrvikClient2::clsTeamData& team = *Team();
  const QString compulsory = team.CompulsoryResult();
  QString manual = compulsory;
  // A time is shown only where the manual text is empty or "OK". So "OK" with a time of 1:02:03
  // shows the time, "OK" without one shows "OK", and any other text, such as a disqualification,
  // is shown even if a time is stored.
  if (compulsory.isEmpty() || compulsory == QLatin1String("OK")) {
    const QString time = team.CompulsoryRecordTimeToString(kTimeFormat, -1);
    if (!time.isEmpty()) manual = time;
  }
  // Kept exactly as shown, because EditedTeam tells an untouched box by comparing its text with
  // this.
  filled_ = {manual, team.AdditionalRecordTimeToString(kTimeFormat, -1)};
  for (int index : {kManual, kAddition}) Box(index)->setText(filled_[static_cast<size_t>(index)]);
  lblTeamName_->setText(Common::basCommonFunction::ToControlText(team.TeamName()));
  // Both texts are passed empty, so this label shows the result without a manual change or
  // addition, for comparison with the new result below.
  lblResult_->setText(teamSystem_->GetResultEditResult(team, QString(), QString())->Result());
  chkNotCompete_->setChecked(team.NotCompeteFlag());
  cmdCancelPena_->setVisible(team.DisqualifyFlag());
  cmdDisq_->setVisible(!team.DisqualifyFlag());
  // Needed as a call of its own, because OnChanged returns early while fields are being filled.
  RefreshNewResult();
}

void frmTeamResultEdit::ClearFields() {
  lblTeamName_->clear();
  lblResult_->clear();
  lblNewResult_->clear();
  // From here on Team() gives null, so EditedTeam returns nothing and ReadyToWrite refuses.
  teamSystem_ = nullptr;
}

QWidget* frmTeamResultEdit::FirstInput() const {
  return Box(kManual);
}

QString frmTeamResultEdit::ResultText() const {
  return lblResult_->text();
}

QString frmTeamResultEdit::NewResultText() const {
  return lblNewResult_->text();
}

// Returns a new team owned by the caller, with the box texts applied and the result calculated, or
// null when the team is gone.
std::unique_ptr<OrvikClient2::clsTeamData> frmTeamResultEdit::EditedTeam() const {
  const OrvikClient2::clsTeamData* team = Team();
  if (!team) return nullptr;
  std::unique_ptr<OrvikClient2::clsTeamData> edited =
      teamSystem_->GetResultEditResult(*team, Box(kManual)->text(), Box(kAddition)->text());
  // Judged by text alone: a box that was changed and then typed back to its first text counts as
  // kept.
  const bool manualKept = Box(kManual)->text() == filled_[kManual];
  const bool additionKept = Box(kAddition)->text() == filled_[kAddition];
  if (manualKept || additionKept) {
    // The boxes show the stored times rounded to the event's fraction; a box
    // left alone must not round the stored value.
    const OrvikClient2::clsTeamData& from = manualKept ? *team : *edited;
    // The two boxes are decided separately. With a stored addition of 90.4 seconds shown as
    // 0:01:30, editing only the manual box takes the manual values from the edited team and the
    // addition from the stored one, so the 0.4 seconds survive.
    const OrvikClient2::clsTeamData& additionFrom = additionKept ? *team : *edited;
    // One setter takes the manual and the additional values together, so both have to be passed
    // even when only one is put back.
    edited->SetCompulsoryResult(from.CompulsoryResult(), from.CompulsoryRecordTime(),
                                from.CompulsoryRecordMilliSec(), additionFrom.AdditionalRecordTime(),
                                additionFrom.AdditionalRecordMilliSec());
    // The values were replaced after GetResultEditResult had done its work; without this Result()
    // might not match them.
    edited->CalcResult();
  }
  return edited;
}

void frmTeamResultEdit::RefreshNewResult() {
  const std::unique_ptr<OrvikClient2::clsTeamData> edited = EditedTeam();
  lblNewResult_->setText(edited ? edited->Result() : QString());
}

// With whole seconds a time typed as digits has six at most: a longer
// number beyond a day is cut to its first six digits.
void frmTeamResultEdit::OnChanged(int index) {
  // Skips changes made by the window itself; whoever fills the boxes calls RefreshNewResult
  // afterwards.
  if (Filling()) return;
  QLineEdit* box = Box(index);
  const OrvikClient2::clsMainData* mainData =
      Frame().ClientSystem() ? Frame().ClientSystem()->DataSystemObject()->MainDataObject() : nullptr;
  if (mainData && mainData->MilliSecOrder() == 0) {
    // Full-width characters are narrowed and outer blanks removed first, so that length and value
    // are judged on the plain text.
    const QString text = Common::CbasGeneral::ToHalfWidth(box->text().trimmed(), true, true, true, true, true, false);
    const std::optional<double> number = Platform::NumberText::ToNumber(text);
    // Both length and value must exceed the limit: "1234567" is cut to "123456", while "0012345"
    // has seven characters but is only 12345 and stays. A text that is not a number is left alone.
    if (text.size() > kLongestTimeDigits && number &&
        std::abs(std::round(*number)) > kLargestTimeDigits) {
      {
        // setText emits textChanged at once and would enter OnChanged again; the scope holds that
        // off and ends with the block, before the refresh below.
        LockedEditArea::FillingScope filling(Area());
        box->setText(text.left(kLongestTimeDigits));
      }
      box->setCursorPosition(kLongestTimeDigits);
      Platform::SoundPlayer::Current().Beep(Platform::SoundPlayer::kDefaultBeep);
    }
  }
  RefreshNewResult();
}

void frmTeamResultEdit::SetManualText(const QString& text) {
  {
    // Keeps OnChanged out while the text is set, so the new result is calculated once, by the call
    // at the end.
    LockedEditArea::FillingScope filling(Area());
    Box(kManual)->setText(text);
  }
  Common::basCommonFunction::SafeSetFocus(OkButton());
  RefreshNewResult();
}

// The manual text becomes the team's result text in a change record, which
// cannot hold a delimiter or a line break: such a text is refused before
// anything is stocked, and the edit stays open under its lock.
bool frmTeamResultEdit::ReadyToWrite() {
  // A team that has gone in the meantime refuses the OK without a message.
  if (!Team()) return false;
  const QString manual = Box(kManual)->text();
  // Only the manual text needs this check; the addition is written as a time and milliseconds, not
  // as the typed text.
  if (RelayOrderRules::IsStorableText(manual)) return true;
  Platform::Prompt::Message message;
  // The message quotes at most the first 80 characters of the refused text.
  message.text = GetResourceText("RES_MESSAGE_RELAY_ORDER_TEXT_REFUSED") + QLatin1Char('\n') +
                 GetResourceText("RES_WINDOW_MANUAL_CHANGE") + QStringLiteral(": ") + manual.left(80);
  message.title = windowTitle();
  message.buttons = Platform::Prompt::Buttons::Ok;
  message.icon = Platform::Prompt::Icon::Exclamation;
  Platform::Prompt::Current().ShowMessage(message);
  Common::basCommonFunction::SafeSetFocus(Box(kManual));
  return false;
}

// Needs an existing team, which ReadyToWrite checks for. Everything the writers use is worked out
// here, so they do not read the boxes again.
clsLockedEdit::Writer frmTeamResultEdit::OkWriter() {
  const OrvikClient2::clsTeamData& team = *Team();
  // Shared because both writers below capture it by copy, which a unique_ptr would not allow.
  std::shared_ptr<const OrvikClient2::clsTeamData> edited = EditedTeam();
  // Compares the stored values, not the texts. As EditedTeam puts back the values of a box left
  // alone, rounding in the display does not count as a change.
  const bool resultChanged = edited->CompulsoryResult() != team.CompulsoryResult() ||
                             edited->CompulsoryRecordTime() != team.CompulsoryRecordTime() ||
                             edited->CompulsoryRecordMilliSec() != team.CompulsoryRecordMilliSec() ||
                             edited->AdditionalRecordTime() != team.AdditionalRecordTime() ||
                             edited->AdditionalRecordMilliSec() != team.AdditionalRecordMilliSec();
  const bool notCompete = chkNotCompete_->isChecked();
  const bool flagChanged = notCompete != team.NotCompeteFlag();
  // Only the pointer is captured: the log writer reads the stored team when it runs, so the team
  // must still exist and hold its old values then.
  const OrvikClient2::clsTeamData* before = &team;
  // A local copy, so that the writers capture nothing of the window itself.
  const QString id = teamId_;
  // The first function writes the operation log, the second the change record. Both test the same
  // two flags, so an entry in one has its counterpart in the other, and an OK without changes adds
  // nothing to either.
  return {[=](OrvikClient2::clsOperationData& log) {
            if (resultChanged) log.AddChangeTeamResultLog(*before, edited->Result());
            if (flagChanged) log.AddChangeTeamNotCompeteLog(*before, notCompete);
          },
          [=](OrvikClient2::clsChangesData& journal) {
            if (resultChanged)
              journal.AddTeamCompulsoryResultEdit(id, edited->CompulsoryResult(), edited->CompulsoryRecordTime(),
                                                  edited->CompulsoryRecordMilliSec(),
                                                  edited->AdditionalRecordTime(),
                                                  edited->AdditionalRecordMilliSec());
            if (flagChanged) journal.AddTeamNotCompeteEdit(id, notCompete);
          }};
}

ORVIK_REGISTER_CONTROL(frmTeamResultEdit)

}  // namespace OrvikClientCtrl2
