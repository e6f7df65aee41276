/*
 * Shows a filtered excerpt of the operation log in a grid under a tool strip with a type list.
 * Binding a client system connects the log's Refreshed signal to Refill, and a change of the type
 * list leads there too. Refill runs the log through Passes, keeps the tail of the matches in
 * shown_ and writes it to the grid in reverse. Clicks go the other way: RecordOfRow turns a grid
 * row back into an entry of shown_, so the grid and shown_ have to be changed together.
 */
#include "controls/netviews/ctlOperationView.h"

#include <QComboBox>
#include <QLabel>
#include <QVariant>

#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralText.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/basClientControlWindows.h"
#include "platform/DateSerial.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::ToPixels;
using namespace OrvikClient2;

// One list entry stands for both reader log types; MatchesType and SelectType treat ooltSIReader
// and ooltEmitReader as the same choice.
constexpr int kCardReaderType = ooltEmitReader;

using Common::basCommonFunction::GetResourceText;

}  // namespace

ctlOperationView::ctlOperationView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CLIENT_CONTROL_OPERATION_VIEW"), 900, parent),
      toolStrip_(new QWidget(this)),
      lblType_(new QLabel(GetResourceText("RES_CONTROL_OPERATION_TYPE"), toolStrip_)),
      cboType_(new QComboBox(toolStrip_)),
      grid_(new ViewGrid(this)) {
  // Fonts come first, because the label's adjustSize and the combo box's size hint depend on them.
  Common::basCommonFunction::ApplyFontToControls({lblType_, cboType_, grid_});
  lblType_->adjustSize();
  cboType_->setMinimumContentsLength(16);
  toolStrip_->setAutoFillBackground(true);

  changingTypes_ = true;
  AddType("RES_CONTROL_OPERATION_TYPE_ALL", 0);
  AddType("RES_CONTROL_OPERATION_TYPE_CHANGE_PERSON_DATA", ooltChangePerson);
  AddType("RES_CONTROL_OPERATION_TYPE_CHANGE_CLASS_DATA", ooltChangeClass);
  AddType("RES_CONTROL_OPERATION_TYPE_CHANGE_COURSE_DATA", ooltChangeCourse);
  AddType("RES_CONTROL_OPERATION_TYPE_CHANGE_EVENT_DATA", ooltChangeEvent);
  AddType("RES_CONTROL_OPERATION_TYPE_OPEN_ENTRY", ooltOpenEntry);
  AddType("RES_CONTROL_OPERATION_TYPE_START_CHECK", ooltStartCheck);
  AddType("RES_CONTROL_OPERATION_TYPE_CARD_READER", kCardReaderType);
  AddType("RES_CONTROL_OPERATION_TYPE_EMIT_RTR", ooltEmitRtr);
  AddType("RES_CONTROL_OPERATION_TYPE_EMIT_LIVE", ooltEmitLive);
  AddType("RES_CONTROL_OPERATION_TYPE_CHANGE_RELAY_TEAM_DATA", ooltChangeRelayTeam);
  AddType("RES_CONTROL_OPERATION_TYPE_OTHER", ooltOther);
  cboType_->setCurrentIndex(0);
  changingTypes_ = false;
  // Connected after the list is filled, so the entries added above cause no refill. SelectType
  // raises changingTypes_ later to add and select an entry without one.
  connect(cboType_, &QComboBox::currentIndexChanged, this, [this] {
    if (!changingTypes_) Refill();
  });

  grid_->SetColumns({780, 1200, 8340});
  grid_->SetColumnAlignment(0, Qt::AlignRight);
  // Row 0 holds the headers; one blank record row stays below them even when there is nothing to
  // show.
  grid_->SetRows(2);
  grid_->SetHeaderTexts(
      {"RES_NETWORK_CONTROL_TIME", "RES_NETWORK_CONTROL_NAME", "RES_NETWORK_CONTROL_DESCRIPTION"});
  connect(grid_, &ViewGrid::cellClicked, this, [this](int row) { OnGridClicked(row); });
  connect(grid_, &ViewGrid::cellDoubleClicked, this, [this](int row) {
    Common::RunEventHandler(QStringLiteral("ctlOperationView.grdOperation_DblClick"),
                            [this, row] { OnGridDoubleClicked(row); });
  });
  // The strip's height is measured in pixels, while SetBody is given twips, hence the factor.
  const int stripHeight = cboType_->sizeHint().height() + 1;
  SetBody(grid_, stripHeight * Common::frmTwips::kTwipsPerPixel);
  PlaceToolStrip();
}

ctlOperationView::~ctlOperationView() {
  disconnect(refreshed_);
}

void ctlOperationView::AddType(const char* key, int type) {
  cboType_->addItem(GetResourceText(key), type);
}

// The old connection is dropped first, so a second call does not leave the view listening to the
// previous log. A null system is allowed: the log pointer becomes null and Refill hides the grid.
void ctlOperationView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  disconnect(refreshed_);
  clientSystem_ = clientSystem;
  operationData_ = clientSystem ? clientSystem->OperationDataObject() : nullptr;
  if (operationData_)
    refreshed_ =
        connect(operationData_, &clsOperationData::Refreshed, this, &ctlOperationView::Refill);
  Refill();
}

// Only stores the filter. An empty id switches it off, and the computer filter counts again.
void ctlOperationView::SelectObject(const QString& objectId) {
  objectFilter_ = objectId;
}

void ctlOperationView::SelectComputer(const QString& computerName) {
  // Folded to upper case once here; Passes folds each record's name the same way, so the
  // comparison ignores ASCII case.
  computerFilter_ = Common::CbasGeneral::UpperCaseAscii(computerName);
}

void ctlOperationView::SelectType(OrvikOperationLogType logType) {
  // The list has no entry of its own for ooltSIReader, so it is mapped to the shared reader entry
  // before the search.
  const int wanted = logType == ooltSIReader ? kCardReaderType : static_cast<int>(logType);
  const int found = cboType_->findData(wanted);
  if (found >= 0) {
    // If this changes the index, the combo box signal refills the grid at once; if the entry is
    // already current, nothing happens.
    cboType_->setCurrentIndex(found);
  } else if (wanted == ooltSeikoCt400) {
    // This type is not in the list from the start and gets its entry on first request; findData
    // finds it on later calls, so it is added once. The flag holds back the refill that adding and
    // selecting would cause. Other types missing from the list leave the selection as it is.
    changingTypes_ = true;
    AddType("RES_CONTROL_OPERATION_TYPE_SEIKO_CT400", ooltSeikoCt400);
    cboType_->setCurrentIndex(cboType_->count() - 1);
    changingTypes_ = false;
  }
}

void ctlOperationView::HideTitle() {
  HideTitleBand();
  // The strip sits directly below the title band, so it must be placed again once the band's
  // height has changed.
  PlaceToolStrip();
}

void ctlOperationView::ToneDown() {
  SetBandColor(QColor(96, 96, 96));
  SetWidgetColor(grid_, QPalette::Base, QColor(224, 224, 224));
  SetWidgetColor(grid_->viewport(), QPalette::Window, QColor(224, 224, 224));
}

void ctlOperationView::resizeEvent(QResizeEvent* event) {
  ctlPaneView::resizeEvent(event);
  PlaceToolStrip();
}

void ctlOperationView::PlaceToolStrip() {
  const int comboHeight = cboType_->sizeHint().height();
  toolStrip_->setGeometry(0, BandHeight(), width() + 1, comboHeight + 1);
  // Centres the label on the combo box: with a combo height of 24 and a label height of 14 it
  // starts at y = 5.
  lblType_->move(ToPixels(60), (comboHeight - lblType_->height()) / 2);
  cboType_->move(lblType_->x() + lblType_->width() + ToPixels(120), 0);
}

bool ctlOperationView::MatchesType(int logType, int chosen) const {
  // Zero is the data value of the list's first entry and accepts any type.
  return chosen == 0 || logType == chosen ||
         (logType == ooltSIReader && chosen == ooltEmitReader) ||
         (logType == ooltEmitReader && chosen == ooltSIReader);
}

// The object filter wins over the computer filter; the type counts always.
bool ctlOperationView::Passes(const clsOperationItem& item, int chosen) const {
  if (!objectFilter_.isEmpty())
    return MatchesType(item.LogType, chosen) && item.ObjectIdList.contains(objectFilter_);
  if (!computerFilter_.isEmpty())
    return MatchesType(item.LogType, chosen) &&
           Common::CbasGeneral::UpperCaseAscii(item.ComputerName) == computerFilter_;
  if (chosen != 0) return MatchesType(item.LogType, chosen);
  // System records are left out only when no filter at all is set; with an object or computer
  // filter and type 0 they pass.
  return item.LogType != ooltSystem;
}

void ctlOperationView::Refill() {
  if (!clientSystem_) {
    grid_->hide();
    return;
  }
  const int chosen = cboType_->currentData().toInt();
  QList<clsOperationItem> matching;
  if (operationData_)
    for (const clsOperationItem& item : operationData_->LogList())
      if (Passes(item, chosen)) matching.append(item);
  // The log's last entries count as the newest, so the front is cut off: of 70 matches, indexes 0
  // to 19 go and 20 to 69 stay.
  shown_ = matching.size() > kMaxShownRecords ? matching.mid(matching.size() - kMaxShownRecords)
                                              : matching;

  grid_->hide();
  grid_->setUpdatesEnabled(false);
  const int count = static_cast<int>(shown_.size());
  if (count == 0) {
    grid_->SetRows(2);
    grid_->ClearRow(1);
  } else {
    grid_->SetRows(count + 1);
    for (int row = 1; row <= count; ++row) {
      // Reverses the order: with 50 records, row 1 shows shown_[49] and row 50 shows shown_[0].
      // RecordOfRow uses the same formula and must stay in step.
      const clsOperationItem& item = shown_[count - row];
      grid_->SetText(
          row, 0,
          Platform::DateSerial::ToQDateTime(item.LogDate).toString(QStringLiteral("HH:mm:ss")));
      grid_->SetText(row, 1, item.ComputerName);
      grid_->SetText(row, 2, item.Description);
    }
    grid_->SelectRow(1);
  }
  grid_->setUpdatesEnabled(true);
  grid_->show();
}

// Gives null for the header row and for the blank row of an empty list. The pointer leads into
// shown_ and is good only until the next refill replaces that list.
const clsOperationItem* ctlOperationView::RecordOfRow(int row) const {
  const int count = static_cast<int>(shown_.size());
  if (row < 1 || row > count) return nullptr;
  return &shown_[count - row];
}

void ctlOperationView::OnGridClicked(int row) {
  grid_->SelectRow(row);
  const clsOperationItem* item = RecordOfRow(row);
  // A record with no object or several names no single one, so a click on it just selects the row.
  if (item && item->ObjectIdList.size() == 1) RaiseObjectClicked(item->ObjectIdList.first());
}

// Opens the objects the logged operation touched: one object's window, or a
// search result window of several.
void ctlOperationView::OnGridDoubleClicked(int row) {
  const clsOperationItem* item = RecordOfRow(row);
  if (item && clientSystem_)
    basClientControl::ShowObjectWindow(clientSystem_, QVariant(item->ObjectIdList));
}

ORVIK_REGISTER_CONTROL(ctlOperationView)

}  // namespace OrvikClientCtrl2
