/*
 * Lists the competitors of a given group whose card has not been checked yet and opens a
 * competitor's window on a double click. DataSet stores the group, connects to the checked-card
 * signal and fills the grid through RefreshList, which runs again at each such signal. The grid
 * keeps no ids: OpenRunnerOfRow works the competitor out from the start number shown in the row,
 * so the two methods have to agree on that column's format.
 */
#include "controls/cardviews/frmUncheckedCardList.h"

#include <cmath>
#include <limits>

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ClientCardData.h"
#include "controls/cardviews/ctlCheckCardView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/basClientControlWindows.h"
#include "platform/NumberText.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// The grid keeps its place in a window this small or smaller (twips).
constexpr int kUncheckedListSmallest = 300;

}  // namespace

frmUncheckedCardList::frmUncheckedCardList(QWidget* parent)
    : QWidget(parent, Qt::Window), grdObject_(new ViewGrid(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmUncheckedCardList"));
  grdObject_->setObjectName(QStringLiteral("grdObject"));
  setWindowTitle(GetResourceText("RES_CARD_NOT_CHECKED_YET"));
  grdObject_->SetColumns({840, 900, 1500, 1800, 900, 900});
  grdObject_->SetColumnAlignment(0, Qt::AlignRight);
  grdObject_->SetColumnAlignment(1, Qt::AlignRight);
  grdObject_->SetColumnAlignment(5, Qt::AlignRight);
  // One header row and one data row, so that row 1 exists for the selection below.
  grdObject_->SetRows(2);
  grdObject_->SetHeaderTexts({"RES_CLIENT_CONTROL_START_NUMBER", "RES_CLIENT_CONTROL_START_TIME",
                              "RES_CLIENT_CONTROL_RUNNER_NAME", "RES_CLIENT_CONTROL_CLUB_NAME",
                              "RES_WINDOW_CARD_NUMBER", "RES_CARD_MEMO"});
  grdObject_->SelectRow(1);
  connect(grdObject_, &ViewGrid::cellClicked, grdObject_,
          [this](int row) { grdObject_->SelectRow(row); });
  connect(grdObject_, &ViewGrid::cellDoubleClicked, this, [this](int row) {
    Common::RunEventHandler(QStringLiteral("frmUncheckedCardList.grdObject_DblClick"),
                            [this, row] { OpenRunnerOfRow(row); });
  });
  Common::basCommonFunction::ApplyFontToControls(this);
  resize(ToPixels(8400), ToPixels(4800));
}

frmUncheckedCardList::~frmUncheckedCardList() {
  // Cuts the signal before the members that RefreshList reads are destroyed; QObject's own
  // disconnecting would come only later, in the base destructor.
  OrvikClient2::DisconnectAll(connections_);
}

void frmUncheckedCardList::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                                   const QString& targetName, const QStringList& targetRunnerList) {
  // Drops the connection of an earlier call, so a reused window does not refresh twice or follow
  // old card data.
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  targetRunnerList_ = targetRunnerList;
  setWindowTitle(GetResourceText("RES_CARD_NOT_CHECKED_YET") + QStringLiteral(" - ") + targetName);
  cardData_ = ClientCardData(clientSystem);
  // The data system is reached only when card data was found; otherwise mainData_ is null too and
  // RefreshList leaves the grid as it is.
  mainData_ = cardData_ ? clientSystem->DataSystemObject()->MainDataObject() : nullptr;
  if (cardData_)
    connections_ = {
        connect(cardData_, &OrvikClient2::clsCardData::RefreshedCheckCardList, this, [this] {
          Common::RunEventHandler(QStringLiteral("frmUncheckedCardList.RefreshList"),
                                  [this] { RefreshList(); });
        })};
  RefreshList();
}

// Does nothing until DataSet has supplied a target list. Rows keep the order of that list, and ids
// without a competitor in the main data are left out.
void frmUncheckedCardList::RefreshList() {
  if (!clientSystem_ || !cardData_ || !mainData_ || !targetRunnerList_) return;
  QList<const OrvikClient2::clsRunnerData*> unchecked;
  for (const QString& runnerId : *targetRunnerList_) {
    const OrvikClient2::clsRunnerData* runner = mainData_->RunnerData(runnerId);
    if (runner != nullptr && !ctlCheckCardView::IsCardChecked(*cardData_, runner->CardNumber()))
      unchecked << runner;
  }
  // The grid is hidden while it is filled, so the rows are not painted one by one.
  grdObject_->hide();
  // An empty result still keeps one cleared row under the header; three competitors give 4 rows.
  if (unchecked.isEmpty()) {
    grdObject_->SetRows(2);
    grdObject_->ClearRow(1);
  } else {
    grdObject_->SetRows(static_cast<int>(unchecked.size()) + 1);
    int row = 0;
    for (const OrvikClient2::clsRunnerData* runner : unchecked) {
      ++row;
      grdObject_->SetText(row, 0, runner->StartNumberToString(QStringLiteral("(000)")));
      grdObject_->SetText(row, 1, runner->StartTimeToString());
      grdObject_->SetText(row, 2, runner->RunnerName());
      grdObject_->SetText(row, 3, runner->ClubName());
      grdObject_->SetText(row, 4, runner->CardNumberToString(QStringLiteral("\\<0000\\>")));
      grdObject_->SetText(row, 5, runner->CardMemo());
    }
  }
  grdObject_->show();
}

// Reads the start number back from column 0. A cell showing "(012)" loses its opening bracket, is
// read as 12 and leads to the id RUNNER_12, without the leading zeros.
void frmUncheckedCardList::OpenRunnerOfRow(int row) {
  if (row < 1 || !clientSystem_ || !mainData_) return;
  const double number = std::round(
      Platform::NumberText::LeadingNumber(grdObject_->Text(row, 0).remove(QLatin1Char('('))));
  // Rejects a blank row, which gives no positive number, and anything above the 32-bit range
  // before the value is converted to an integer.
  if (number <= 0 || number > std::numeric_limits<int32_t>::max()) return;
  const QString runnerId = QStringLiteral("RUNNER_") + QString::number(static_cast<qint64>(number));
  const OrvikClient2::clsRunnerData* runner = mainData_->RunnerData(runnerId);
  // The competitor may have been removed since the list was filled.
  if (runner == nullptr) return;
  basClientControl::ShowObjectWindow(clientSystem_, runner->ObjectId());
}

void frmUncheckedCardList::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Minimised or tiny windows leave the grid where it was; above 300 twips the width and height
  // less 120 remain positive.
  if (isMinimized() || height() <= ToPixels(kUncheckedListSmallest) ||
      width() <= ToPixels(kUncheckedListSmallest))
    return;
  grdObject_->setGeometry(ToPixels(60), ToPixels(60), width() - ToPixels(120),
                          height() - ToPixels(120));
}

ORVIK_REGISTER_CONTROL(frmUncheckedCardList)

}  // namespace OrvikClientCtrl2
