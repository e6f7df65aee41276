/*
 * Lists the classes in a grid with their counters, prize count and settlement state, and lets a
 * double-click put a mark on a class. Refill() runs when a client system is set and whenever the
 * main data reports a refresh; it builds all rows anew and puts the marks back from classMarks_.
 * CycleMark() changes one mark in that hash and updates only the row concerned. Class rows count
 * from 1 in the grid, just as the items of the class table do, so a grid row serves directly as
 * the class's position.
 */
#include "controls/resultviews/ctlPrizeView.h"

#include <QLabel>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/resultviews/ClassViewRows.h"
#include "controls/resultviews/PrizeViewTable.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "platform/Format.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// Must stay the position of the mark in PrizeViewColumns(), because CycleMark() writes its text to
// this column.
constexpr int kPrizeMarkColumn = 0;
// These two codes take the place of a time in the value of RankSettlementTime(). Small whole
// numbers are exact in a double, so comparing them with == is reliable.
constexpr double kSettlementUndecided = -2.0;
constexpr double kSettlementDone = -3.0;

QList<ModelGrid::Column> PrizeViewColumns() {
  return QList<ModelGrid::Column>{{"RES_META_MARK", 330, Qt::AlignHCenter},
                                  {"RES_CLIENT_CONTROL_CLASS_NAME", 1200, Qt::AlignLeft}}
         << ClassViewRows::CounterColumns()
         << QList<ModelGrid::Column>{{"RES_META_PRIZE_FIX", 1050, Qt::AlignLeft}};
}

// The settlement code of the class's last prize place; 0 for a class
// without prize places.
double PrizeSettlement(const OrvikClient2::clsClassData& classData) {
  // The last prize place decides for the whole class: with 3 prizes the settlement of rank 3 is
  // asked for. A class without prizes is caught first, so rank 0 is never requested.
  const int prizes = classData.PrizeCount();
  return prizes == 0 ? 0.0 : classData.RankSettlementTime(prizes);
}

// A class without prizes does not count as settled and therefore never shows in bold.
bool IsPrizeSettled(const OrvikClient2::clsClassData& classData) {
  return classData.PrizeCount() != 0 && PrizeSettlement(classData) == kSettlementDone;
}

}  // namespace

ctlPrizeView::ctlPrizeView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CLIENT_CONTROL_PRIZE_VIEW"), 600, parent),
      table_(new PrizeViewTable(this)),
      grid_(new ModelGrid(this)),
      lblMessage_(new QLabel(this)) {
  table_->SetGridFont(grid_->font());
  grid_->SetTableColumns(table_, PrizeViewColumns());
  lblMessage_->setObjectName(QStringLiteral("lblMessage"));
  lblMessage_->setTextFormat(Qt::PlainText);
  Common::basCommonFunction::ApplyControlFont(lblMessage_, 1, false, false);
  lblMessage_->setText(GetResourceText("RES_MESSAGE_PRIZE_VIEW"));
  // The label takes its size after font and text are set, because resizeEvent() derives the height
  // of the message band from it.
  lblMessage_->adjustSize();
  SetBody(grid_);
  connect(grid_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    Common::RunEventHandler(QStringLiteral("ctlPrizeView.grdObject_DblClick"),
                            [this, index] { CycleMark(index.row()); });
  });
}

ctlPrizeView::~ctlPrizeView() {
  OrvikClient2::DisconnectAll(connections_);
}

void ctlPrizeView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  OrvikClient2::DisconnectAll(connections_);
  // The marks are keyed by the object ids of the former system's classes, so they are dropped with
  // it.
  classMarks_.clear();
  mainData_ =
      clientSystem != nullptr ? clientSystem->DataSystemObject()->MainDataObject() : nullptr;
  if (mainData_ == nullptr) return;
  connections_ = {connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlPrizeView.mMainData_Refreshed"),
                            [this] { Refill(); });
  })};
  Refill();
}

// Checks the special cases first, so that only a real time reaches the formatter. The text before
// the time gets its separating blank only when it is not empty, which avoids a leading blank in
// languages that leave it out.
QString ctlPrizeView::SettlementText(const OrvikClient2::clsClassData& classData) {
  if (classData.PrizeCount() == 0) return GetResourceText("RES_WINDOW_SETTLEMENT_NONE");
  const double settlement = PrizeSettlement(classData);
  if (settlement == kSettlementUndecided) return GetResourceText("RES_WINDOW_MITEI");
  if (settlement == kSettlementDone) return GetResourceText("RES_WINDOW_SETTLEMENT_DONE");
  const QString before = GetResourceText("RES_WINDOW_SETTLEMENT_TIME_PRE").trimmed();
  return (before.isEmpty() ? QString() : before + QLatin1Char(' ')) +
         Platform::Format::Value(settlement, QStringLiteral("h:nn:ss")) + QLatin1Char(' ') +
         GetResourceText("RES_WINDOW_SETTLEMENT_TIME_POST").trimmed();
}

void ctlPrizeView::Refill() {
  // Read before the rows are replaced. The row number is kept, not the class, so the selection
  // moves to another class if the order changes.
  const int currentRow = grid_->currentIndex().row();
  const auto classes = mainData_->ClassDataTable();
  QList<QStringList> rows;
  QList<bool> bold;
  rows.reserve(classes->Count());
  for (const auto& classData : *classes) {
    const QString mark = classMarks_.value(classData->ObjectId());
    rows << (QStringList{mark, classData->ClassName()} << ClassViewRows::Counters(*classData)
                                                        << QString::number(classData->PrizeCount())
                                                        << SettlementText(*classData));
    // Runs in parallel with rows, one entry for each class. A mark suppresses the bold type even
    // when the class is settled.
    bold << (mark.isEmpty() && IsPrizeSettled(*classData));
  }
  RefillHidden([&] { table_->SetRows(std::move(rows), std::move(bold)); });
  // Falls back to the first class row if the old row no longer exists. Without a current cell the
  // row is -1 and also ends up at 1; with a row count of 4 the valid class rows are 1 to 3.
  SelectGridRow(currentRow >= 1 && currentRow < table_->rowCount() ? currentRow : 1);
}

void ctlPrizeView::CycleMark(int row) {
  if (mainData_ == nullptr) return;
  const auto classes = mainData_->ClassDataTable();
  // Row 0 holds no class, and the last class sits at row Count(), so the upper bound is inclusive.
  if (row < 1 || row > classes->Count()) return;
  const OrvikClient2::clsClassData& classData = *classes->Item(row);
  // take() removes the old mark while reading it and gives an empty text for a class that has
  // none.
  const QString current = classMarks_.take(classData.ObjectId());
  const QString marks = GetResourceText("RES_META_MARK_LIST");
  QString next;
  if (current.isEmpty()) {
    next = marks.left(1);
  } else {
    // From the position after the current mark; one not in the list starts again.
    const int position = static_cast<int>(marks.indexOf(current)) + 1;
    // A position equal to the length means the current mark was the last one. With a mark list
    // "ox" the clicks lead from none to o, then to x, then back to none.
    next = position == marks.size() ? QString() : marks.mid(position, 1);
  }
  // An empty mark is stored as well; Refill() reads it just like a missing entry.
  classMarks_.insert(classData.ObjectId(), next);
  table_->SetText(row, kPrizeMarkColumn, next);
  SelectGridRow(row);
  // Applies the same rule as Refill(), so the type is right before the next refresh: a settled
  // class loses its bold with the first mark and regains it when the mark is gone.
  table_->SetRowBold(row, next.isEmpty() && IsPrizeSettled(classData));
}

void ctlPrizeView::SelectGridRow(int row) {
  grid_->setCurrentIndex(table_->index(row, 0));
  grid_->selectRow(row);
}

void ctlPrizeView::resizeEvent(QResizeEvent* event) {
  ctlPaneView::resizeEvent(event);
  // A view lower than this keeps the layout from the base class, as there is no room for a message
  // band.
  if (height() < ToPixels(600)) return;
  // The band below the body holds the message whole in the font in use.
  const int band = std::max(ToPixels(270), lblMessage_->height() + ToPixels(45));
  // The body gives up the band's height at its lower end. With a height of 400, a body starting at
  // 30 and a band of 20 pixels, the body becomes 350 high and ends where the band begins.
  if (Body() != nullptr) Body()->resize(width(), std::max(0, height() - Body()->y() - band));
  lblMessage_->move(ToPixels(45), height() - band + ToPixels(45));
}

ORVIK_REGISTER_CONTROL(ctlPrizeView)

}  // namespace OrvikClientCtrl2
