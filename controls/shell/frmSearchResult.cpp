/*
 * Shows a fixed list of competitors in a grid whose rows are rebuilt from the main data. DataSet
 * stores the list, subscribes to the data system's refresh event and fills the grid; from then on
 * each such event runs Refill, which builds a complete new set of rows and gives it to the table
 * model. The start numbers kept from the last fill let Refill reuse cell texts. A double-click
 * goes the other way, from the text in the row back to the competitor. Closing cuts the links to
 * the client and data systems.
 */
#include "controls/shell/frmSearchResult.h"

#include <QResizeEvent>
#include <QTableView>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/basClientControlWindows.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikClientCtrl2 {

using Common::frmTwips::ToPixels;
using OrvikClient2::clsRunnerData;

namespace {

const QString kSearchResultStartNumberFormat = QStringLiteral("(000)");
// The event's own number of second fractions.
constexpr int kSearchResultMilliSecOrder = -1;

}  // namespace

frmSearchResult::frmSearchResult(QWidget* parent)
    : QWidget(parent, Qt::Window),
      table_(new SearchResultTable(this)),
      grdObject_(new ModelGrid(this)) {
  using Common::basCommonFunction::GetResourceText;
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_WINDOW_SEARCH_RESULT"));
  table_->SetColumns(
      {GetResourceText("RES_CLIENT_CONTROL_START_NUMBER"),
       GetResourceText("RES_CLIENT_CONTROL_CLASS"),
       GetResourceText("RES_CLIENT_CONTROL_START_TIME"),
       GetResourceText("RES_CLIENT_CONTROL_RUNNER_NAME"),
       GetResourceText("RES_CLIENT_CONTROL_CLUB_NAME"), GetResourceText("RES_CLIENT_COURSE"),
       GetResourceText("RES_CLIENT_CONTROL_RESULT")},
      {Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft,
       Qt::AlignRight});
  // Starts with one empty row under the header, as Refill also does for an empty list.
  table_->SetRows(std::vector<SearchResultTable::Row>(1));

  grdObject_->setModel(table_);
  grdObject_->SetColumnWidths({840, 1050, 900, 1500, 1800, 900, 900});
  connect(grdObject_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    Common::RunEventHandler(QStringLiteral("frmSearchResult.grdObject_DblClick"),
                            [this, index] { OnGridDoubleClicked(index); });
  });
  resize(ToPixels(8700), ToPixels(3600));
}

frmSearchResult::~frmSearchResult() = default;

void frmSearchResult::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                              const QStringList& objectIdList) {
  clientSystem_ = clientSystem;
  // The old data system is disconnected before the pointer moves on, so a repeated call leaves a
  // single connection and one Refill for each refresh event.
  if (mDataSystem_) mDataSystem_->disconnect(this);
  mDataSystem_ = clientSystem ? clientSystem->DataSystemObject() : nullptr;
  if (mDataSystem_)
    connect(mDataSystem_, &OrvikClient2::clsDataSystem::FinishRefreshEvent, this, [this] {
      Common::RunEventHandler(QStringLiteral("frmSearchResult.mDataSystem_FinishRefreshEvent"),
                              [this] { Refill(); });
    });
  objectIdList_ = objectIdList;
  // Fills the grid at once instead of waiting for the next refresh; the list and the data system
  // must both be set by now.
  Refill();
}

// The order of the cells must match the columns set in the constructor. Cell 0 matters beyond
// display: Refill reads it back for reuse, and a double-click takes the start number from it.
SearchResultTable::Row frmSearchResult::RowTexts(const clsRunnerData& runner,
                                                 const QString& startNumberText) {
  return {startNumberText.isEmpty() ? runner.StartNumberToString(kSearchResultStartNumberFormat)
                                    : startNumberText,
          runner.ClassName(),
          runner.StartTimeToString(Common::CbasGeneral::kTimePatternH, kSearchResultMilliSecOrder),
          runner.RunnerName1(),
          runner.ClubName1(),
          runner.CourseName(),
          runner.ResultToString(kSearchResultMilliSecOrder, false)};
}

// An identity that names no competitor keeps an empty row. A start number
// shown before is not formatted again: a refill after each batch of changes
// reads every listed competitor.
void frmSearchResult::Refill() {
  const OrvikClient2::clsMainData* mainData =
      mDataSystem_ ? mDataSystem_->MainDataObject() : nullptr;
  const qsizetype count = objectIdList_.size();
  std::vector<SearchResultTable::Row> rows(std::max<qsizetype>(count, 1));
  std::vector<int> startNumbers(count, 0);
  // Guards the index into shownStartNumbers_ when a list of another length has been handed over.
  // With equal lengths the number at each position is still compared, so a different list of the
  // same length reuses a cell only where the start number agrees.
  const bool sameList = shownStartNumbers_.size() == startNumbers.size();
  // Without main data the loop does not run, which leaves empty rows and start numbers of 0.
  for (qsizetype position = 0; mainData && position < count; ++position) {
    const clsRunnerData* runner = mainData->RunnerData(objectIdList_[position]);
    if (!runner) continue;
    startNumbers[position] = runner->StartNumber();
    // Position 0 of the list is row 1 of the table, since row 0 is the header. If the old cell was
    // empty, RowTexts takes the empty text as none given and formats the number after all.
    const bool shown = sameList && startNumbers[position] == shownStartNumbers_[position];
    rows[position] =
        RowTexts(*runner, shown ? table_->Text(static_cast<int>(position) + 1, 0) : QString());
  }
  // The numbers and the rows are replaced together, and only after the loop, which still needs the
  // old numbers and the old cell texts.
  shownStartNumbers_ = std::move(startNumbers);
  grdObject_->setUpdatesEnabled(false);
  table_->SetRows(std::move(rows));
  grdObject_->setUpdatesEnabled(true);
}

// The start number of the row decides, not its place in the list: "(007)" is RUNNER_7.
void frmSearchResult::OnGridDoubleClicked(const QModelIndex& index) {
  const OrvikClient2::clsMainData* mainData =
      mDataSystem_ ? mDataSystem_->MainDataObject() : nullptr;
  // Row 0 is the header and stands for no competitor.
  if (!index.isValid() || index.row() == 0 || !clientSystem_ || !mainData) return;
  // Only the opening bracket has to go: "(007)" becomes "007)", whose leading number is 7. The
  // empty cell of a row without a competitor gives 0 and ends at the test below.
  const QString number = table_->Text(index.row(), 0).remove(QLatin1Char('('));
  const int startNumber =
      Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(number)).value_or(0);
  if (startNumber <= 0) return;
  const clsRunnerData* runner = mainData->RunnerData(QStringLiteral("RUNNER_%1").arg(startNumber));
  // The lookup can fail if the competitor is no longer in the main data; the double-click then has
  // no effect.
  if (runner) basClientControl::ShowObjectWindow(clientSystem_, runner->ObjectId());
}

void frmSearchResult::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (isMinimized() || height() < ToPixels(300)) return;
  grdObject_->setGeometry(ToPixels(60), ToPixels(60), width() - ToPixels(120),
                          height() - ToPixels(120));
}

void frmSearchResult::closeEvent(QCloseEvent* event) {
  // The focus moves while clientSystem_ is still set, as the main form is reached through it. The
  // disconnect after it keeps a refresh event from running Refill between closing and the deferred
  // deletion.
  if (clientSystem_) Common::basCommonFunction::SafeSetFocus(clientSystem_->MainFormObject());
  clientSystem_ = nullptr;
  if (mDataSystem_) mDataSystem_->disconnect(this);
  mDataSystem_ = nullptr;
  QWidget::closeEvent(event);
}

ORVIK_REGISTER_CONTROL(frmSearchResult)

}  // namespace OrvikClientCtrl2
