/*
 * Lists the test cards in a grid and keeps the finished texts of each row in rowTexts_, keyed by
 * the card's object id. A change of the test card table refills the grid, taking known cards from
 * that cache and working out lap data for the others. Changes of the main or event data empty the
 * cache, since the texts depend on them. The table has its latest card last and the grid's data
 * rows start at 1, so the refill and the double-click both count backwards.
 */
#include "controls/cardviews/ctlTestCardView.h"

#include "client/base/clsCardItem.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsLapData.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlCardView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/basClientControlWindows.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::kTwipsPerPixel;
using Common::frmTwips::ToPixels;

// Twips.
constexpr int kTestCardColumnWidth = 900;
constexpr int kTestCardMemoWidth = 5940;
constexpr int kTestCardWideView = 9000;
// What the memo column leaves free in a wide view: the four other columns take 4 x 900 = 3600
// twips, and 375 remain over.
constexpr int kTestCardMemoMargin = 3975;
constexpr int kTestCardMinimumHeight = 600;

QList<ModelGrid::Column> TestCardColumns() {
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
  return {{"RES_CONTROL_READ_TIME", kTestCardColumnWidth, right},
          {"RES_CONTROL_CARD_NUMBER", kTestCardColumnWidth, right},
          {"RES_CLIENT_COURSE", kTestCardColumnWidth, left},
          {"RES_CONTROL_TIME", kTestCardColumnWidth, right},
          {"RES_WINDOW_MEMO", kTestCardMemoWidth, left}};
}

}  // namespace

ctlTestCardView::ctlTestCardView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CONTROL_TEST_RUN_VIEW"), kTestCardMinimumHeight, parent),
      table_(new ModelGridTable(this)),
      grid_(new ModelGrid(this)) {
  grid_->SetTableColumns(table_, TestCardColumns());
  SelectFirstRow();
  connect(grid_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    Common::RunEventHandler(QStringLiteral("ctlTestCardView.DoubleClick"),
                            [this, row = index.row()] { OpenCardOfRow(row); });
  });
  SetBody(grid_);
}

ctlTestCardView::~ctlTestCardView() {
  // Ends the signals while rowTexts_ and the other members still exist.
  OrvikClient2::DisconnectAll(connections_);
}

void ctlTestCardView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  OrvikClient2::DisconnectAll(connections_);
  // The kept texts were worked out from the previous system's data.
  rowTexts_.clear();
  clientSystem_ = clientSystem;
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  // Stays null without a client system or when the object in the card role is of another type; the
  // refresh then hides the grid.
  cardData_ = dataSystem != nullptr
                  ? dynamic_cast<OrvikClient2::clsCardData*>(
                        dataSystem->DataObject(OrvikClient2::DataObjectRole::Card))
                  : nullptr;
  if (cardData_) {
    // Empties the cache without touching the grid; the texts are worked out again at the next
    // RefreshTestCardList.
    const auto forgetRows = [this] { rowTexts_.clear(); };
    connections_ = {
        connect(cardData_, &OrvikClient2::clsCardData::RefreshedTestCardTable, this,
                [this] {
                  Common::RunEventHandler(QStringLiteral("ctlTestCardView.Refresh"),
                                          [this] { RefreshTestCardList(); });
                }),
        // The main data replays its records before the card data tells of a
        // card read in the same batch.
        connect(dataSystem, &OrvikClient2::clsDataSystem::StartRefreshEvent, this,
                [this, dataSystem] {
                  // Tested so that a batch without main data changes keeps the cached rows. The
                  // data system is the sender of this signal, so the captured pointer is alive
                  // whenever this runs.
                  if (dataSystem->MainDataObject()->RefreshPending()) rowTexts_.clear();
                }),
        connect(dataSystem->MainDataObject(), &OrvikClient2::clsMainData::Refreshed, this,
                forgetRows),
        connect(dataSystem->EventDataObject(), &OrvikClient2::clsEventData::Refreshed, this,
                forgetRows),
    };
  }
  RefreshTestCardList();
}

void ctlTestCardView::HideTitle() {
  HideTitleBand();
}

void ctlTestCardView::RefreshTestCardList() {
  if (!clientSystem_ || !cardData_) {
    grid_->hide();
    return;
  }
  RefillHidden([this] {
    const auto table = cardData_->TestCardTable();
    const int count = table ? table->Count() : 0;
    QList<QStringList> rows;
    rows.reserve(count);
    // The table's last card in the first row.
    for (int i = count; i >= 1; --i) {
      const std::shared_ptr<OrvikClient2::clsCardItem>& item = table->Item(i);
      // With 40 cards cached and a 41st read, RowTexts runs once and the other 40 rows are copied
      // from the cache. The iterator is used before the next insertion, which could invalidate it.
      auto cached = rowTexts_.constFind(item->ObjectId());
      if (cached == rowTexts_.constEnd())
        cached = rowTexts_.insert(item->ObjectId(), RowTexts(item));
      rows.append(*cached);
    }
    table_->SetRows(std::move(rows));
    // Every refill moves the selection to the latest card, whichever row was selected before.
    SelectFirstRow();
  });
}

void ctlTestCardView::SelectFirstRow() {
  // Data rows begin at model row 1. The current index serves the keyboard, and the row selection
  // makes the whole row stand out.
  grid_->setCurrentIndex(table_->index(1, 0));
  grid_->selectRow(1);
}

// Gives one text per column, in the order of TestCardColumns. The client system is not checked
// here: RefreshTestCardList has done so before it calls.
QStringList ctlTestCardView::RowTexts(
    const std::shared_ptr<OrvikClient2::clsCardItem>& item) const {
  const auto laps = clientSystem_->DataSystemObject()->LapDataByCardItem(item, false);
  // Only what the item itself knows.
  if (!laps) return {QString(), item->CardNumberToString(), QString(), QString(), QString()};
  // A battery notice goes in front of the memo in angle brackets: a notice "Low" gives "<Low>  "
  // followed by the test run detail, and an empty one adds nothing.
  const QString battery = ctlCardView::BatteryShortNotice(*laps);
  return {laps->ReadDateToString(), laps->CardNumberToString(), laps->CourseName(),
          laps->TestRunTimeToString(),
          (battery.isEmpty() ? QString() : QLatin1Char('<') + battery + QStringLiteral(">  ")) +
              laps->TestRunDetail()};
}

void ctlTestCardView::OpenCardOfRow(int row) {
  if (!clientSystem_ || !cardData_) return;
  const auto table = cardData_->TestCardTable();
  const int count = table ? table->Count() : 0;
  // Also turns away the header row and any row past the end of the table, which is read afresh at
  // the click.
  if (row < 1 || row > count) return;
  // With five cards, row 1 opens Item(5) and row 5 opens Item(1).
  basClientControl::ShowTestCardInfoWindow(clientSystem_, table->Item(count + 1 - row)->ObjectId());
}

void ctlTestCardView::resizeEvent(QResizeEvent* event) {
  ctlPaneView::resizeEvent(event);
  if (BandHeight() == 0 || height() < ToPixels(kTestCardMinimumHeight)) return;
  // The widget's width is in pixels and the column widths are in twips, so it is converted before
  // they are compared.
  const int widthTwips = width() * kTwipsPerPixel;
  // A view 12000 twips wide gives the memo 12000 - 3975 = 8025. Below 9000 the memo keeps its
  // fixed 5940, whatever the view's width.
  grid_->SetColumnWidths(
      {kTestCardColumnWidth, kTestCardColumnWidth, kTestCardColumnWidth, kTestCardColumnWidth,
       widthTwips >= kTestCardWideView ? widthTwips - kTestCardMemoMargin : kTestCardMemoWidth});
}

ORVIK_REGISTER_CONTROL(ctlTestCardView)

}  // namespace OrvikClientCtrl2
