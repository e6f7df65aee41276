/*
 * Shows suspicious messages, warnings, unattended cards and a battery notice in one grid, and acts
 * on a double-click according to the kind of row. A Refreshed signal from the main, card or
 * warning data rebuilds rows_ as a whole and then the table from it, so a grid row can be traced
 * back to its item. Messages and cards open a window. Warnings and the battery notice ask for a
 * confirmation, which is written to the journal and not to the row.
 */
#include "controls/liveviews/ctlSuspiciousListView.h"

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/network/SignalConnections.h"
#include "client/services/clsWarningData.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/basClientControlWindows.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::kTwipsPerPixel;
using OrvikClient2::DataObjectRole;
using Kind = SuspiciousRowItem::Kind;

// Asks for the opposite of the present state: a confirmed item gets the question about taking the
// confirmation back. The callers write the negated flag to match, so the two must change together.
QString ConfirmQuestion(bool confirmed) {
  return GetResourceText(confirmed ? "RES_WARNING_LOG_NON_CONFIRM" : "RES_WARNING_LOG_CONFIRM");
}

}  // namespace

ctlSuspiciousListView::ctlSuspiciousListView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CLIENT_CONTROL_SUSPICIOUS_LIST_VIEW"), 600, parent),
      table_(new ModelGridTable(this)),
      grid_(new ModelGrid(this)) {
  grid_->SetTableColumns(table_, {{"RES_CLIENT_CONTROL_WARNING_CONFIRMED", 900, Qt::AlignLeft},
                                  {"RES_CLIENT_CONTROL_START_NUMBER", 840, Qt::AlignRight},
                                  {"RES_CLIENT_CONTROL_CLASS", 900, Qt::AlignLeft},
                                  {"RES_CLIENT_CONTROL_RUNNER_NAME", 1500, Qt::AlignLeft},
                                  {"RES_SUSPICIOUS_MESSAGE", 6000, Qt::AlignLeft}});
  SetBody(grid_);
  SetHiddenTitleMinimumHeight(400);
  connect(grid_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    Common::RunEventHandler(QStringLiteral("ctlSuspiciousListView.grdObject_DblClick"),
                            [this, index] { OpenRow(index.row()); });
  });
}

ctlSuspiciousListView::~ctlSuspiciousListView() {
  // The connections are cut here and not left to the QObject destructor, which runs only after
  // rows_ and the other members are gone; a late Refreshed would then work on destroyed members.
  OrvikClient2::DisconnectAll(connections_);
}

void ctlSuspiciousListView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // Cut before the pointers change, or the former system's signals would go on refreshing this
  // list, and setting the same system twice would refresh it twice per signal.
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  mainData_ = dataSystem != nullptr ? dataSystem->MainDataObject() : nullptr;
  // The role lookup returns a general data object. If it is missing or of another type the cast
  // gives null, and that source is then not connected.
  cardData_ =
      dataSystem != nullptr
          ? dynamic_cast<OrvikClient2::clsCardData*>(dataSystem->DataObject(DataObjectRole::Card))
          : nullptr;
  warningData_ = dataSystem != nullptr ? dynamic_cast<OrvikClient2::clsWarningData*>(
                                             dataSystem->DataObject(DataObjectRole::Warning))
                                       : nullptr;
  const auto refresh = [this] {
    Common::RunEventHandler(QStringLiteral("ctlSuspiciousListView.RefreshSuspiciousList"),
                            [this] { RefreshSuspiciousList(); });
  };
  if (mainData_ != nullptr)
    connections_ << connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this, refresh);
  if (cardData_ != nullptr)
    connections_ << connect(cardData_, &OrvikClient2::clsCardData::Refreshed, this, refresh);
  if (warningData_ != nullptr)
    connections_ << connect(warningData_, &OrvikClient2::clsWarningData::Refreshed, this, refresh);
  // The signals report only later changes, so the first fill is made here. It also runs for a null
  // client system, which means rows_.Refresh has to accept null sources.
  RefreshSuspiciousList();
}

void ctlSuspiciousListView::HideTitle() {
  HideTitleBand();
}

void ctlSuspiciousListView::RefreshSuspiciousList() {
  // The time is read once per refresh and no timer runs here, so a row that depends on the time
  // changes only with the next refresh.
  rows_.Refresh(mainData_, cardData_, warningData_, Platform::Clock::Current().CurrentDateTime());
  RefillHidden([this] { table_->SetRows(rows_.Rows()); });
}

void ctlSuspiciousListView::OpenRow(int row) {
  // Row 0 is not an item. With 4 items, row 4 reads index 3, while rows 0 and 5 do nothing.
  if (row < 1 || row > rows_.Items().size()) return;
  // A copy: a confirmation's replay on the root rebuilds the items at once.
  const SuspiciousRowItem item = rows_.Items()[row - 1];
  switch (item.kind) {
    case Kind::Message:
      OpenMessage(item.message);
      return;
    case Kind::Warning:
      ConfirmWarning(*item.warning);
      return;
    case Kind::UnattendedCard:
      basClientControl::ShowObjectWindow(clientSystem_, item.card->ObjectId(), false);
      return;
    case Kind::Battery:
      ConfirmBattery();
      return;
  }
}

void ctlSuspiciousListView::OpenMessage(const OrvikClient2::clsSuspiciousMessage& message) {
  const OrvikClient2::clsRunnerData* runner =
      mainData_ != nullptr ? mainData_->RunnerData(message.ObjectId) : nullptr;
  // The message carries only an id, and the runner may have left the main data since the list was
  // built; the double-click then does nothing.
  if (runner == nullptr || clientSystem_ == nullptr) return;
  const QString runnerId = runner->ObjectId();
  QWidget* mainForm = clientSystem_->MainFormObject();
  // The position of the top-level window in pixels. The windows below take twips, hence the
  // factor; the result window is also shifted by a fixed offset on both axes, so it does not cover
  // the corner of this one.
  const QPoint corner = window()->pos();
  switch (message.ReasonType) {
    case OrvikClient2::ostLatePossibility:
      basClientControl::ShowRunnerResultEditWindow(
          clientSystem_, runnerId, mainForm,
          static_cast<float>(corner.x() * kTwipsPerPixel + kResultEditOffsetTwips),
          static_cast<float>(corner.y() * kTwipsPerPixel + kResultEditOffsetTwips));
      return;
    case OrvikClient2::ostCardError:
      // Where the list stands: the card window has no place of its own.
      basClientControl::ShowRunnerCardInfoWindow(clientSystem_, runnerId, mainForm,
                                                 static_cast<float>(corner.x() * kTwipsPerPixel),
                                                 static_cast<float>(corner.y() * kTwipsPerPixel));
      return;
    // The remaining reasons are listed without a default, so a reason added to the enumeration
    // opens nothing until it gets a case here.
    case OrvikClient2::ostNone:
    case OrvikClient2::ostNoticeLog:
    case OrvikClient2::ostIndefiniteResult:
      basClientControl::ShowObjectWindow(clientSystem_, runnerId, false);
      return;
  }
}

void ctlSuspiciousListView::ConfirmWarning(const OrvikClient2::clsWarningItem& warning) {
  if (!AskOk(warning.Expression + QStringLiteral("\r\n\r\n") +
             ConfirmQuestion(warning.ConfirmedFlag)))
    return;
  OrvikClient2::clsChangesData* journal = clientSystem_->DataSystemObject()->ChangesDataObject();
  // The flag is toggled: a warning not yet confirmed sends true, a confirmed one false. The
  // warning itself stays unchanged here, and the list follows when its sources report a refresh.
  journal->AddWarningConfirmed(warning.ObjectId(), !warning.ConfirmedFlag);
  journal->FlashStock();
}

void ctlSuspiciousListView::ConfirmBattery() {
  if (cardData_ == nullptr) return;
  // Read once before the prompt and used for both the question and the entry, so the journal gets
  // what the user agreed to even if the state changes while the prompt is open. The flag belongs
  // to the card data as a whole, so no object id goes with it.
  const bool confirmed = cardData_->BatteryShortCodeConfirmed();
  if (!AskOk(ConfirmQuestion(confirmed))) return;
  OrvikClient2::clsChangesData* journal = clientSystem_->DataSystemObject()->ChangesDataObject();
  journal->AddBatteryShortUnitConfirm(!confirmed);
  journal->FlashStock();
}

bool ctlSuspiciousListView::AskOk(const QString& prompt) const {
  // ConfirmWarning and ConfirmBattery use clientSystem_ after this call without a check of their
  // own, so they depend on a missing client system counting as a refusal.
  if (clientSystem_ == nullptr) return false;
  // Only Ok agrees; any other answer leaves the journal untouched.
  return Platform::Prompt::Current().ShowMessage(
             {.text = prompt,
              .title = Caption(),
              .buttons = Platform::Prompt::Buttons::OkCancel}) == Platform::Prompt::Answer::Ok;
}

ORVIK_REGISTER_CONTROL(ctlSuspiciousListView)

}  // namespace OrvikClientCtrl2
