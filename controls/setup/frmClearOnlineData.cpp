/*
 * Lets the operator pick one source of online times and, after a confirmed question, writes a
 * record that clears it and a log line about it. DataSet takes the client and fills the list,
 * where an entry shows a name and carries the source id as its item data. OnOk asks and disables
 * the button, then leaves the writing to Clear, which runs later and reads the entry still
 * selected in the list. The window deletes itself on closing, whether by Cancel, by the client's
 * Disconnected signal or after the final message.
 */
#include "controls/setup/frmClearOnlineData.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsInterPointData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/edit/LockedEditArea.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

const QString kClearOnlineRoutine = QStringLiteral("frmClearOnlineData");
// Sizes and positions here are in twips, 1440 to the inch, so the window is 3.75 by 1.75 inches.
// The buttons are placed from these two values and follow when they change.
constexpr int kClearOnlineWidth = 5400;
constexpr int kClearOnlineHeight = 2520;

// The online timings after the points: their captions and the source ids the record names.
struct OnlineTiming {
  // A resource key, resolved when the list is filled, so the shown text can follow the language.
  const char* captionKey;
  // Goes into the change record as it stands and must not be translated or reworded like a
  // caption.
  const char* sourceId;
};
constexpr OnlineTiming kOnlineTimings[] = {
    {"RES_LABEL_ONLINE_CONTROL_PRIMARY_TIMING", "PRIMARY_TIMING"},
    {"RES_LABEL_ONLINE_CONTROL_SECONDARY_TIMING", "SECONDARY_TIMING"},
    {"RES_CAPTION_BACKUP_TIME", "BACKUP_TIMING"},
    {"RES_LABEL_START_TIMING", "START_GATE_TIMING"},
};

// Shows one message through the current prompt and returns the button chosen. The key is looked up
// here, but the title is taken as ready text.
Platform::Prompt::Answer AskClearOnline(const QString& title, Platform::Prompt::Buttons buttons,
                                        Platform::Prompt::Icon icon, const char* key) {
  Platform::Prompt::Message message;
  message.text = GetResourceText(key);
  message.title = title;
  message.buttons = buttons;
  message.icon = icon;
  return Platform::Prompt::Current().ShowMessage(message);
}

}  // namespace

frmClearOnlineData::frmClearOnlineData(QWidget* parent) : QDialog(parent) {
  // close() therefore also frees the dialog, so it has to be created with new and not be used
  // after closing.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_CLEAR_ONLINE_DATA"));
  setFixedSize(Common::frmTwips::ToPixels(kClearOnlineWidth),
               Common::frmTwips::ToPixels(kClearOnlineHeight));
  lblPointStatic_ = Placed(
      LockedEditArea::NewLabel(GetResourceText("RES_ONLINE_POINT_NAME"), this, "lblPointStatic"),
      120, 120, 3000, 255);
  cboPoint_ = Placed(new QComboBox(this), 120, 420, 3600, 315);
  cboPoint_->setObjectName(QStringLiteral("cboPoint"));
  cboPoint_->setEditable(false);
  cboPoint_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  lblMessage_ = Placed(LockedEditArea::NewLabel(GetResourceText("RES_MESSAGE_CLEAR_ONLINE_DATA"),
                                                this, "lblMessage"),
                       120, 900, kClearOnlineWidth - 240, 900);
  lblMessage_->setWordWrap(true);
  lblMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  cmdOK_ = new QPushButton(GetResourceText("RES_OK"), this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setDefault(true);
  // OK spans 2490 to 3825 and Cancel 3945 to 5280, which leaves 120 twips between them and 120 to
  // the right edge.
  PlaceFitted(cmdOK_, kClearOnlineWidth - 2910, kClearOnlineHeight - 495, 1335, 375);
  cmdCancel_ = new QPushButton(GetResourceText("RES_BUTTON_CANCEL"), this);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  PlaceFitted(cmdCancel_, kClearOnlineWidth - 1455, kClearOnlineHeight - 495, 1335, 375);
  Common::ContentWidth::FitTexts(this);
  Common::basCommonFunction::ApplyFontToControls(this);

  connect(cmdOK_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kClearOnlineRoutine, [this] { OnOk(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
}

void frmClearOnlineData::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  // Drops the old client's connections first; otherwise a second call would leave the window
  // closing when the former client disconnects.
  if (mClientSystem) mClientSystem->disconnect(this);
  mClientSystem = clientSystem;
  if (mClientSystem)
    connect(mClientSystem, &OrvikClient2::clsClientSystem::Disconnected, this, &QWidget::close);
  FillPoints();
}

// The points in the order of the event's table, then the timings; each
// entry keeps the source id its record names.
void frmClearOnlineData::FillPoints() {
  // Held until the function returns, so it spans the clearing and all the additions.
  const Common::ContentWidth::GrowthHold fitOnce(cboPoint_);
  cboPoint_->clear();
  // Without a client the list holds the fixed timings alone.
  const OrvikClient2::clsMainData* mainData =
      mClientSystem ? mClientSystem->DataSystemObject()->MainDataObject() : nullptr;
  if (mainData)
    for (const auto& point : *mainData->IntermediatePointTable())
      cboPoint_->addItem(point->PointName(), point->ObjectId());
  // An event with two points gives six entries: the points at 0 and 1, the timings at 2 to 5.
  for (const OnlineTiming& timing : kOnlineTimings)
    cboPoint_->addItem(GetResourceText(timing.captionKey), QLatin1String(timing.sourceId));
  cboPoint_->setCurrentIndex(0);
}

// The rest runs once the disabled button has been drawn.
void frmClearOnlineData::OnOk() {
  // The index is -1 while the list is empty, as it is before DataSet has run.
  if (cboPoint_->currentIndex() < 0) return;
  if (AskClearOnline(windowTitle(), Platform::Prompt::Buttons::YesNo,
                     Platform::Prompt::Icon::Question,
                     "RES_MESSAGE_CLEAR_ONLINE_DATA") != Platform::Prompt::Answer::Yes)
    return;
  // A second click before Clear runs would otherwise queue a second record.
  cmdOK_->setEnabled(false);
  Common::RunEventHandlerLater(this, kClearOnlineRoutine, [this] { Clear(); });
}

// The record goes before the log line that tells of it.
void frmClearOnlineData::Clear() {
  // The client may have gone between the click and this deferred call; the pointer is then null
  // and nothing is written.
  if (!mClientSystem) return;
  OrvikClient2::clsChangesData& journal = *mClientSystem->DataSystemObject()->ChangesDataObject();
  OrvikClient2::clsOperationData& log = *mClientSystem->OperationDataObject();
  // The record takes the entry's id, the log line its visible name, so reordering the list changes
  // neither.
  journal.AddClearOnlineData(cboPoint_->currentData().toString());
  log.AddClearOnlineDataLog(cboPoint_->currentText());
  journal.FlashStock();
  log.FlashStock();
  AskClearOnline(windowTitle(), Platform::Prompt::Buttons::Ok, Platform::Prompt::Icon::Information,
                 "RES_MESSAGE_HAS_CLEARED");
  close();
}

ORVIK_REGISTER_CONTROL(frmClearOnlineData)

}  // namespace OrvikClientCtrl2
