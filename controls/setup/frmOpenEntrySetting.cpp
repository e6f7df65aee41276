/*
 * Turns a comma-separated field list into check boxes and back. DataSet reads the stored list and
 * ticks the boxes, OnOk builds a new list from the ticks, and both go through the same table of
 * tokens. The connection signals only switch the OK button.
 */
#include "controls/setup/frmOpenEntrySetting.h"

#include <QCheckBox>
#include <QPushButton>

#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/basClientControl.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kOpenEntrySettingRoutine = QStringLiteral("frmOpenEntrySetting");
const QString kVersionTag = QStringLiteral("V1");

// One row serves both directions: the token is what the stored list holds, the name is the box's
// object name, and the key finds its caption. The row index is the Field value, so enum and table
// must change together.
struct FieldRow {
  const char* token;
  const char* name;
  const char* captionKey;
};

// In the order of frmOpenEntrySetting::Field.
constexpr std::array<FieldRow, frmOpenEntrySetting::kFieldCount> kFields{{
    {"RUNNER2", "chkRunnerName2", "RES_WINDOW_RUNNER_NAME_2"},
    {"CLUB1", "chkClubName1", "RES_WINDOW_CLUB_NAME_1"},
    {"CLUB2", "chkClubName2", "RES_WINDOW_CLUB_NAME_2"},
    {"AGE", "chkAge", "RES_WINDOW_AGE"},
    {"SEX", "chkSex", "RES_WINDOW_SEX"},
    {"COMPETITOR_ID", "chkCompetitorId", "RES_LABEL_COMPETITOR_ID"},
}};

constexpr int kBoxLeft = 360;
constexpr int kBoxTop = 240;
// Row 0 is the fixed runner name and the six fields take rows 1 to 6. The last box starts at 240 +
// 6 * 360 = 2400 and ends at 2685, above the buttons at 2940. A further row would end at 3045, so
// the buttons and the window height would have to move too.
constexpr int kBoxPitch = 360;
constexpr int kBoxWidth = 3000;
constexpr int kBoxHeight = 285;

QCheckBox* NewBox(QWidget* window, const char* name, const char* captionKey, int row) {
  auto* box = Placed(new QCheckBox(GetResourceText(captionKey), window), kBoxLeft,
                     kBoxTop + kBoxPitch * row, kBoxWidth, kBoxHeight);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

}  // namespace

frmOpenEntrySetting::frmOpenEntrySetting(QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_DIRECT_ENTRY_FIELD_SETTING"));
  setFixedSize(ToPixels(3840), ToPixels(3540));
  // The first runner name is always asked for.
  chkRunnerName1_ = NewBox(this, "chkRunnerName1", "RES_WINDOW_RUNNER_NAME_1", 0);
  chkRunnerName1_->setChecked(true);
  // This box is not in fieldBoxes_, so its tick is never written to the list.
  chkRunnerName1_->setEnabled(false);
  for (int field = 0; field < kFieldCount; ++field)
    fieldBoxes_[field] = NewBox(this, kFields[field].name, kFields[field].captionKey, field + 1);
  cmdOK_ = Placed(new QPushButton(GetResourceText("RES_OK"), this), 1080, 2940, 1215, 375);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  // OK stays off until DataSet has supplied a system and its status is known.
  cmdOK_->setEnabled(false);
  cmdCancel_ = Placed(new QPushButton(GetResourceText("RES_CANCEL"), this), 2400, 2940, 1215, 375);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  Common::ContentWidth::FitTexts(this);
  Common::basCommonFunction::ApplyFontToControls(this);

  connect(cmdOK_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kOpenEntrySettingRoutine, [this] { OnOk(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::close);
}

void frmOpenEntrySetting::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  if (mClientSystem) mClientSystem->disconnect(this);
  mClientSystem = clientSystem;
  if (!mClientSystem) return;
  connect(mClientSystem, &OrvikClient2::clsClientSystem::Connected, this,
          &frmOpenEntrySetting::ShowNetworkStatus);
  connect(mClientSystem, &OrvikClient2::clsClientSystem::Disconnected, this,
          &frmOpenEntrySetting::ShowNetworkStatus);
  // The signals report only later changes, so the present state is read once here.
  ShowNetworkStatus();
  // The first token is the version tag, whatever it holds.
  const QStringList tokens =
      basClientControl::GetDirectEntryField(*mClientSystem).split(QLatin1Char(',')).mid(1);
  // Whole tokens are compared: "V1,AGE,SEX" ticks the age and sex boxes and clears the other four.
  // A token without a row is ignored, and is gone from the list after the next OK.
  for (int field = 0; field < kFieldCount; ++field)
    fieldBoxes_[field]->setChecked(tokens.contains(QString::fromLatin1(kFields[field].token)));
}

void frmOpenEntrySetting::ShowNetworkStatus() {
  const bool connected = mClientSystem && mClientSystem->NetworkStatus() ==
                                              OrvikClient2::OrvikNetworkStatus::onsConnect;
  cmdOK_->setEnabled(connected);
}

void frmOpenEntrySetting::OnOk() {
  if (!mClientSystem) return;
  // The tag must come first because DataSet drops the first token unread. Ticks on the first club
  // and the age give "V1,CLUB1,AGE"; no ticks give "V1" alone, which reads back as no optional
  // field.
  QString fieldList = kVersionTag;
  for (int field = 0; field < kFieldCount; ++field)
    if (fieldBoxes_[field]->isChecked())
      fieldList += QLatin1Char(',') + QString::fromLatin1(kFields[field].token);
  basClientControl::SetDirectEntryField(*mClientSystem, fieldList);
  close();
}

ORVIK_REGISTER_CONTROL(frmOpenEntrySetting)

}  // namespace OrvikClientCtrl2
