/*
 * Builds a dialog of two layers: a waiting label and, over it, a panel with four pairs of radio
 * buttons. The panel stays hidden until DataSet finds the client system connected and has set the
 * buttons from the current defaults; otherwise the label is what shows. OK turns each pair into
 * "1" or "2", stocks the four values in the personal data and then flushes them, while Cancel
 * closes without stocking. One table gives the object names, captions and item keys, and is
 * indexed by Choice throughout.
 */
#include "controls/shell/frmPersonalEdit.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/RelayDataLink.h"
#include "client/entities/clsPersonalData.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kPersonalEditRoutine = QStringLiteral("frmPersonalEdit");
// These are the texts stocked for the first and the second button of a pair; they match the 1 and
// 2 that DataSet reads as numbers.
const QString kFirstNameField = QStringLiteral("1");
const QString kSecondNameField = QStringLiteral("2");

// Both sizes are in twips, as are the positions given to Placed; ToPixels converts them for
// setFixedSize.
constexpr int kPersonalEditWidth = 6000;
constexpr int kPersonalEditHeight = 2580;

// The name is only a prefix: the button index is appended, so the second club button is
// "optClubName1". The item is the key under which OK stocks the choice.
struct PersonalChoiceRow {
  const char* name;
  const char* captionName;
  const char* captionKey;
  std::array<const char*, 2> optionKeys;
  const char* item;
};

// In the order of frmPersonalEdit::Choice.
constexpr std::array<PersonalChoiceRow, frmPersonalEdit::kChoiceCount> kPersonalChoiceRows{{
    {"optRunnerName",
     "lblDefaultRunnerNameCaption",
     "RES_WINDOW_DEFAULT_RUNNER",
     {"RES_CONTROL_NAME1", "RES_CONTROL_NAME2"},
     "RUNNER_NAME_DEFAULT"},
    {"optClubName",
     "lblDefaultClubNameCaption",
     "RES_WINDOW_DEFAULT_CLUB",
     {"RES_CONTROL_CLUB1", "RES_CONTROL_CLUB2"},
     "CLUB_NAME_DEFAULT"},
    {"optCountryName",
     "lblDefaultCountryNameCaption",
     "RES_WINDOW_DEFAULT_COUNTRY",
     {"RES_CONTROL_COUNTRY1", "RES_CONTROL_COUNTRY2"},
     "COUNTRY_NAME_DEFAULT"},
    {"optTeamName",
     "lblDefaultTeamNameCaption",
     "RES_WINDOW_DEFAULT_TEAM",
     {"RES_CONTROL_TEAM1", "RES_CONTROL_TEAM2"},
     "RELAY_TEAM_NAME_DEFAULT"},
}};

// The order in which OK stocks the items.
constexpr std::array<frmPersonalEdit::Choice, frmPersonalEdit::kChoiceCount> kPersonalStockOrder{
    frmPersonalEdit::kRunnerName, frmPersonalEdit::kTeamName, frmPersonalEdit::kClubName,
    frmPersonalEdit::kCountryName};

}  // namespace

frmPersonalEdit::frmPersonalEdit(QWidget* parent) : QDialog(parent) {
  // Qt defers this deletion to the event loop, so OnOk and OnCancel can call close() from within a
  // button's click.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_WINDOW_EDIT_PERSONAL_EVENT_DATA"));
  setFixedSize(ToPixels(kPersonalEditWidth), ToPixels(kPersonalEditHeight));
  lblWait_ = Placed(new QLabel(GetResourceText("RES_CLIENT_WAIT"), this), 120, 120,
                    kPersonalEditWidth - 240, 720);
  lblWait_->setObjectName(QStringLiteral("lblWait"));
  lblWait_->setWordWrap(true);
  lblWait_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picEdit_ = Placed(new QWidget(this), 0, 0, kPersonalEditWidth, kPersonalEditHeight);
  picEdit_->setObjectName(QStringLiteral("picEdit"));
  // It covers the waiting text while it shows.
  picEdit_->setAutoFillBackground(true);
  picEdit_->hide();
  for (int choice = 0; choice < kChoiceCount; ++choice) {
    const PersonalChoiceRow& row = kPersonalChoiceRows[choice];
    // Rows are 360 twips apart: kTeamName, choice 3, starts at 240 + 1080 = 1320 and its buttons
    // end at 1605, above the OK and Cancel buttons at 1920.
    const int top = 240 + 360 * choice;
    Placed(new QLabel(GetResourceText(row.captionKey), picEdit_), 240, top + 30, 2160, 240)
        ->setObjectName(QString::fromLatin1(row.captionName));
    // Radio buttons with the same parent exclude one another by default. All eight sit on
    // picEdit_, so without a group for each row only one of them could be checked in the whole
    // panel.
    auto* group = new QButtonGroup(this);
    for (int index = 0; index < 2; ++index) {
      options_[choice][index] =
          Placed(new QRadioButton(GetResourceText(row.optionKeys[index]), picEdit_),
                 index == 0 ? 2520 : 4200, top, 1560, 285);
      options_[choice][index]->setObjectName(QString::fromLatin1(row.name) +
                                             QString::number(index));
      group->addButton(options_[choice][index], index);
    }
  }
  cmdOK_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), picEdit_), 3600, 1920,
                  975, 375);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setDefault(true);
  cmdCancel_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), picEdit_), 4800,
                      1920, 975, 375);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  Common::ContentWidth::FitTexts(picEdit_);
  Common::basCommonFunction::ApplyFontToControls(this);

  connect(cmdOK_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kPersonalEditRoutine, [this] { OnOk(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, &frmPersonalEdit::OnCancel);
}

void frmPersonalEdit::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  // Cuts the earlier client system off first, so that its disconnection can no longer close a
  // window that now serves another one.
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = clientSystem;
  if (!clientSystem_) return;
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, &QWidget::close);
  const OrvikClient2::clsDataSystem& dataSystem = *clientSystem_->DataSystemObject();
  // The cast gives null when the object is of another type; OnOk tests for that before it stocks
  // anything.
  personalData_ = dynamic_cast<OrvikClient2::clsPersonalData*>(
      dataSystem.DataObject(OrvikClient2::DataObjectRole::Personal));
  // Returning here skips picEdit_->show(), so on a new window the offline text stays visible and
  // no choice can be made.
  if (clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect) {
    lblWait_->setText(GetResourceText("RES_WINDOW_OFFLINE"));
    return;
  }
  const OrvikClient2::clsMainData& mainData = *dataSystem.MainDataObject();
  const auto* relayData = dynamic_cast<const OrvikClient2::RelayDataLink*>(
      dataSystem.DataObject(OrvikClient2::DataObjectRole::Relay));
  // The values must stand in the order of Choice, because the loop below uses one index for both
  // arrays. Without relay data the team name falls back to 1, the first field.
  const std::array<int, kChoiceCount> defaults{
      mainData.RunnerNameDefault(), mainData.ClubNameDefault(), mainData.CountryNameDefault(),
      relayData ? relayData->TeamNameDefault() : 1};
  // Only the value 2 selects the second button; 1, 0 or anything else selects the first, so each
  // pair starts with one button checked.
  for (int choice = 0; choice < kChoiceCount; ++choice)
    options_[choice][defaults[choice] == 2 ? 1 : 0]->setChecked(true);
  picEdit_->show();
}

// Looks at the second button alone, so a pair with nothing checked counts as the first field.
QString frmPersonalEdit::ChosenValue(Choice choice) const {
  return options_[choice][1]->isChecked() ? kSecondNameField : kFirstNameField;
}

// Both pointers are QPointers and read as null once their objects are gone; OK then does nothing
// and the window stays open. With the second club button checked, the club step calls AddStock
// with "CLUB_NAME_DEFAULT", "2" and "1". All four items are stocked before the one flush that
// follows the loop.
void frmPersonalEdit::OnOk() {
  if (!clientSystem_ || !personalData_) return;
  for (const Choice choice : kPersonalStockOrder)
    personalData_->AddStock(QString::fromLatin1(kPersonalChoiceRows[choice].item),
                            ChosenValue(choice), kFirstNameField);
  personalData_->FlashStock();
  clientSystem_->OperationDataObject()->FlashStock();
  picEdit_->hide();
  close();
}

void frmPersonalEdit::OnCancel() {
  picEdit_->hide();
  close();
}

ORVIK_REGISTER_CONTROL(frmPersonalEdit)

}  // namespace OrvikClientCtrl2
