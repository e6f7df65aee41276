/*
 * Lets the user choose which optional fields the extra entry form offers, and gives access to the
 * orienteer file import and its help. One table drives the whole list: the constructor makes a
 * check box per row and files it in checks_ under its settings item, and DataSet and Ok then walk
 * checks_ by item number. DataSet loads the stored choices and must run before the window is used;
 * Ok writes them back and has the entry form refresh itself. Closing by Cancel stores nothing,
 * because the boxes are read in Ok alone.
 */
#include "eventmanager/entries/frmExtraEntrySetting.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "client/journal/clsLocalSystem.h"
#include "client/network/clsConfigData.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/setup/OrienteerFileImport.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/entries/ctlExtraEntry.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;
using Settings = ExtraEntrySettings;

constexpr int kSettingLeft = 240;
constexpr int kSettingTop = 240;
// Distance from one row's top to the next, in twips. Boxes are 255 high, so 75 stays free between
// them; the third row starts at 240 + 2 * 330 = 900.
constexpr int kSettingRow = 330;
constexpr int kSettingWidth = 4560;

// One row of the window: the settings item it switches, the box's object name and its caption
// resource. A null captionKey marks the multi-day row, whose caption is joined from two resources.
struct SettingCheck {
  Settings::Item item;
  const char* name;
  const char* captionKey;
};

// In the window's order from the top.
constexpr std::array<SettingCheck, Settings::kFieldItemCount> kSettingChecks = {{
    {Settings::kCourse, "chkCourse", "RES_CONTROL_COURSE"},
    {Settings::kStartTime, "chkStartTime", "RES_WINDOW_START_TIME"},
    {Settings::kCardNumber, "chkCardNumber", "RES_CONTROL_CARD_NUMBER"},
    {Settings::kRunnerName2, "chkRunnerName2", "RES_WINDOW_RUNNER_NAME_2"},
    {Settings::kClubName1, "chkClubName1", "RES_WINDOW_CLUB_NAME_1"},
    {Settings::kClubName2, "chkClubName2", "RES_WINDOW_CLUB_NAME_2"},
    {Settings::kAge, "chkAge", "RES_WINDOW_AGE"},
    {Settings::kSex, "chkSex", "RES_WINDOW_SEX"},
    {Settings::kCompetitorId, "chkCompetitorId", "RES_LABEL_COMPETITOR_ID"},
    {Settings::kGroupMember, "chkGroupMember", "RES_LABEL_GROUP_MEMBER"},
    {Settings::kMultiDay, "chkEntryId", nullptr},
}};

// A question mark in a ring, the help button's picture.
QPixmap HelpPicture(const QColor& colour) {
  QPixmap picture(20, 20);
  // A new pixmap starts with undefined content, so it is cleared before painting.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 1.5));
  // The ring spans 1.5 to 18.5 and the pen adds 0.75 on each side, so its outer edge stays within
  // the 20 pixels.
  painter.drawEllipse(QRectF(1.5, 1.5, 17, 17));
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(13);
  painter.setFont(font);
  painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("?"));
  return picture;
}

void ExtraEntrySettingHandle(const char* handler, const std::function<void()>& work) {
  Common::RunEventHandler(QStringLiteral("frmExtraEntrySetting.") + QLatin1String(handler), work);
}


}  // namespace

// Lays the window out from the top with a running `top`, which finally gives the window height. A
// control added in between has to advance it, or the later ones overlap.
frmExtraEntrySetting::frmExtraEntrySetting(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frmExtraEntrySetting"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  int top = kSettingTop;
  for (const SettingCheck& check : kSettingChecks) {
    auto* box = Placed(new QCheckBox(this), kSettingLeft, top, kSettingWidth, 255);
    box->setObjectName(QLatin1String(check.name));
    // Filed by item, not by row, so the table can be reordered freely. Each item below
    // kFieldItemCount needs its row, since DataSet and Ok use every slot without a null check.
    checks_[check.item] = box;
    top += kSettingRow;
  }
  // Extra gap before the import row: with the eleven rows listed, 240 + 11 * 330 = 3870 becomes
  // 3990.
  top += 120;
  cmdOrienteer_ = Placed(new QPushButton(this), kSettingLeft, top, 3600, 375);
  cmdOrienteer_->setObjectName(QStringLiteral("cmdOrienteer"));
  cmdHelp_ = Placed(new OrvikClientCtrl2::ctlFloatButton(this), kSettingLeft + 3720, top, 375, 375);
  cmdHelp_->setObjectName(QStringLiteral("cmdHelp"));
  cmdHelp_->setStyle(OrvikClientCtrl2::ctlFloatButton::fbsIconBox);
  cmdHelp_->setCaption1(QString());
  cmdHelp_->setCaption2(QString());
  // The colour is taken once, here; a later palette change does not repaint the picture.
  cmdHelp_->setPicture(HelpPicture(cmdHelp_->palette().color(QPalette::ButtonText)));
  // Button height plus gap, so 3990 moves on to 4725 for OK and Cancel.
  top += 375 + 360;
  // Aligned to the right edge at 240 + 4560 = 4800: OK covers 2490 to 3585 and Cancel 3705 to
  // 4800, 120 apart.
  cmdOK_ = Placed(new QPushButton(this), kSettingLeft + kSettingWidth - 2310, top, 1095, 375);
  cmdCancel_ = Placed(new QPushButton(this), kSettingLeft + kSettingWidth - 1095, top, 1095, 375);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  cmdOK_->setDefault(true);
  cmdOrienteer_->setAutoDefault(false);

  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_EXTRA_ENTRY_FIELD_SETTING"));
  for (const SettingCheck& check : kSettingChecks)
    checks_[check.item]->setText(check.captionKey != nullptr
                                     ? GetResourceText(check.captionKey)
                                     : GetResourceText("RES_LABEL_MULTI_DAY_ENTRY_ID_1") + QLatin1Char(' ') +
                                           GetResourceText("RES_LABEL_MULTI_DAY_ENTRY_ID_2"));
  cmdOrienteer_->setText(GetResourceText("RES_BUTTON_IMPORT_ORIENTEER_DB"));
  cmdOK_->setText(GetResourceText("RES_OK"));
  cmdCancel_->setText(GetResourceText("RES_CANCEL"));
  // Adds the last button row and a bottom margin equal to the top one: 4725 + 375 + 240 = 5340
  // twips high.
  setFixedSize(Common::frmTwips::ToPixels(kSettingLeft * 2 + kSettingWidth),
               Common::frmTwips::ToPixels(top + 375 + kSettingTop));

  connect(cmdOK_, &QPushButton::clicked, this, [this] { ExtraEntrySettingHandle("cmdOK_Click", [this] { Ok(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdOrienteer_, &QPushButton::clicked, this,
          [this] { ExtraEntrySettingHandle("cmdOrienteer_Click", [this] { ImportOrienteerFile(); }); });
  connect(cmdHelp_, &OrvikClientCtrl2::ctlFloatButton::Click, this,
          [] { ExtraEntrySettingHandle("cmdHelp_Click", [] { OrvikClientCtrl2::OrienteerFileImport::OpenHelp(); }); });
}

frmExtraEntrySetting::~frmExtraEntrySetting() = default;

// When the document yields no settings store, the boxes stay unchecked.
void frmExtraEntrySetting::DataSet(clsSingleEventManager* aSingleEventManager, ctlExtraEntry* entryForm) {
  document_ = aSingleEventManager;
  entryForm_ = entryForm;
  OrvikClient2::clsConfigData* store = ExtraEntrySettings::StoreOf(document_);
  if (store == nullptr) return;
  const Settings settings = Settings::Read(*store);
  for (int item = 0; item < Settings::kFieldItemCount; ++item)
    checks_[item]->setChecked(settings.On(static_cast<Settings::Item>(item)));
}

void frmExtraEntrySetting::Ok() {
  // Both buttons are locked first, so the save cannot be started twice or cancelled halfway.
  cmdOK_->setEnabled(false);
  cmdCancel_->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  repaint();
  // Lets the disabled buttons and wait cursor show before the work; clicks and keys stay queued
  // meanwhile.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (OrvikClient2::clsConfigData* store = ExtraEntrySettings::StoreOf(document_)) {
    // Read afresh so that whatever else Settings holds matches the store as it is now; the loop
    // replaces just the field switches.
    Settings settings = Settings::Read(*store);
    for (int item = 0; item < Settings::kFieldItemCount; ++item)
      settings.setOn(static_cast<Settings::Item>(item), checks_[item]->isChecked());
    settings.WriteFields(*store);
  }
  // Comes after the write, so a form that reads the store finds the new choices. It runs even when
  // there was no store to write to.
  if (entryForm_) entryForm_->RefreshEntryFields();
  // Override cursors stack, so this must match the one set above; a return added in between would
  // have to restore it too.
  QApplication::restoreOverrideCursor();
  close();
}

void frmExtraEntrySetting::ImportOrienteerFile() {
  // Each link is tested before the next is followed; if one is missing, the click does nothing and
  // shows no message.
  if (!document_ || !document_->ClientSystemObject() || !document_->ClientSystemObject()->LocalSystemObject())
    return;
  OrvikClientCtrl2::OrienteerFileImport::Run(*document_->ClientSystemObject()->LocalSystemObject(),
                                             cmdOrienteer_->text(), windowTitle());
}

// frmExtraEntry creates this window by name through ControlFactory, so the class name and the
// registration must stay in step.
ORVIK_REGISTER_CONTROL(frmExtraEntrySetting)

}  // namespace OrvikEventManager2
