/*
 * Fills a five-column grid from the card data's reader notices and writes it again whenever that
 * object signals a notice or a refresh. The list has its newest notice last while the grid has it
 * in row 1, under the headers of row 0, so filling the grid and looking up a double-clicked row
 * use the same mirrored index. setClientSystemObject starts everything: until it has found card
 * data, refreshes and row lookups return at once.
 */
#include "controls/cardviews/ctlReaderNoticeView.h"

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/cardviews/ClientCardData.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/WindowMember.h"
#include "platform/Format.h"

namespace OrvikClientCtrl2 {

namespace {

// Only the newest notices are listed, however long the list grows.
constexpr int kNoticeRowsMost = 100;
const QColor kNoticeOkColor(255, 255, 255);
const QColor kNoticeDoubtColor(255, 204, 204);
const QString kNoticeWindowClass = QStringLiteral("frmReaderNoticeView");

}  // namespace

ctlReaderNoticeView::ctlReaderNoticeView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CLIENT_CONTROL_READER_NOTICE_VIEW"), 600, parent),
      grid_(new ViewGrid(this)) {
  grid_->SetColumns({510, 960, 1080, 1200, 1080});
  grid_->SetColumnAlignment(0, Qt::AlignRight);
  grid_->SetColumnAlignment(1, Qt::AlignRight);
  // One header row and one blank data row, the same shape an empty list goes back to, so that row
  // 1 exists to be selected.
  grid_->SetRows(2);
  grid_->SetHeaderTexts({"RES_CLIENT_TIME", "RES_EMIT_CARD_NUMBER",
                         "RES_COMPETITOR_CARD_REGISTERED_USER", "RES_CAPTION_CARD_CHECKER_RESULT",
                         "RES_CLIENT_COMPUTER_NAME"});
  grid_->SelectRow(1);
  connect(grid_, &ViewGrid::cellClicked, grid_, [this](int row) { grid_->SelectRow(row); });
  connect(grid_, &ViewGrid::cellDoubleClicked, this, [this](int row) {
    Common::RunEventHandler(QStringLiteral("ctlReaderNoticeView.DoubleClick"),
                            [this, row] { OpenNoticeOfRow(row); });
  });
  SetBody(grid_);
}

ctlReaderNoticeView::~ctlReaderNoticeView() {
  // Cut before the members go, so that no signal reaches a half-destroyed view.
  OrvikClient2::DisconnectAll(connections_);
}

void ctlReaderNoticeView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // A second call would otherwise leave the old card data connected, or run each refresh twice.
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  cardData_ = ClientCardData(clientSystem);
  // The client system is dereferenced only once card data was found for it.
  mainData_ = cardData_ ? clientSystem->DataSystemObject()->MainDataObject() : nullptr;
  if (cardData_) {
    const auto refresh = [this] {
      Common::RunEventHandler(QStringLiteral("ctlReaderNoticeView.Refresh"),
                              [this] { RefreshNoticeList(); });
    };
    connections_ = {
        connect(cardData_, &OrvikClient2::clsCardData::GotReaderNotice, this, refresh),
        connect(cardData_, &OrvikClient2::clsCardData::Refreshed, this, refresh),
    };
  }
  RefreshNoticeList();
}

std::shared_ptr<OrvikClient2::clsCardReaderNotice> ctlReaderNoticeView::NoticeOfRow(int row) const {
  if (!cardData_) return nullptr;
  const auto notices = cardData_->ReaderNoticeList();
  const int count = notices ? notices->Count() : 0;
  // Rows and notices both count from 1. With 250 notices, row 1 gives Item(250), row 100 gives
  // Item(151), and row 101 gives nothing because it lies past the cap.
  if (row < 1 || row > count || row > kNoticeRowsMost) return nullptr;
  return notices->Item(count - row + 1);
}

void ctlReaderNoticeView::RefreshNoticeList() {
  if (!cardData_) return;
  RefillHidden([this] {
    const auto notices = cardData_->ReaderNoticeList();
    const int count = notices ? notices->Count() : 0;
    if (count == 0) {
      grid_->SetRows(2);
      grid_->ClearRow(1);
      return;
    }
    // The selection stays on its notice, found again by its texts.
    const int current = grid_->currentRow();
    // Read before any row is rewritten, because the key is made of the texts on screen. A new
    // notice pushes the others down, so a selection on row 3 is found again on row 4. A blank row
    // has an empty key and is not searched for.
    const QString selectedKey = current >= 1 ? RowKey(current) : QString();
    int marked = 0;
    const int rows = std::min(count, kNoticeRowsMost);
    grid_->SetRows(rows + 1);
    for (int row = 1; row <= rows; ++row) {
      WriteNoticeRow(row, *notices->Item(count - row + 1));
      if (!selectedKey.isEmpty() && RowKey(row) == selectedKey) marked = row;
    }
    // A notice that has dropped out of the listed rows leaves nothing marked, and the selection
    // goes to the newest one.
    grid_->SelectRow(marked > 0 ? marked : 1);
  });
}

void ctlReaderNoticeView::WriteNoticeRow(int row, const OrvikClient2::clsCardReaderNotice& notice) {
  const auto& physical = notice.PhysicalCardItem;
  grid_->SetText(row, 0,
                 physical ? Platform::Format::Value(physical->ReadDate(), QStringLiteral("hh\\:nn"))
                          : QStringLiteral("---"));
  grid_->SetText(
      row, 1,
      notice.CardItem ? notice.CardItem->CardNumberToString(QStringLiteral("0")) : QString());
  // Without main data, a runner id or a matching runner, the column shows dashes.
  const OrvikClient2::clsRunnerData* runner =
      mainData_ && !notice.RunnerId.isEmpty() ? mainData_->RunnerData(notice.RunnerId) : nullptr;
  grid_->SetText(row, 2, runner != nullptr ? runner->RunnerName() : QStringLiteral("---"));
  grid_->SetText(row, 3, notice.ManagedResult);
  grid_->SetText(row, 4, notice.ClientComputerName);
  // The comparison is case-sensitive, so an empty result or one beginning with "ok" gets the doubt
  // colour too.
  const QColor& color =
      notice.ManagedResult.startsWith(QLatin1String("OK")) ? kNoticeOkColor : kNoticeDoubtColor;
  for (int column = 0; column < grid_->columnCount(); ++column)
    grid_->SetCellColor(row, column, color);
}

// The computer name is not part of the key.
QString ctlReaderNoticeView::RowKey(int row) const {
  return grid_->Text(row, 0) + grid_->Text(row, 1) + grid_->Text(row, 2) + grid_->Text(row, 3);
}

void ctlReaderNoticeView::OpenNoticeOfRow(int row) {
  const auto notice = NoticeOfRow(row);
  // A double-click on the header or on the blank row of an empty list finds no notice and ends
  // here.
  if (!notice || !clientSystem_) return;
  // Failures while opening are ignored: the view reports nothing.
  QWidget* form = nullptr;
  // The form is declared outside the try block so that one already created is deleted when its
  // DataSet fails. If the creation itself throws, the pointer is still null and the delete does
  // nothing.
  try {
    form = OpenWindowList::Create(kNoticeWindowClass);
    WindowMember::Call(form, kNoticeWindowClass, QStringLiteral("DataSet"),
                       {QVariant::fromValue(clientSystem_.data()), QVariant::fromValue(notice)});
  } catch (const std::exception&) {
    delete form;
    return;
  }
  // A view that is itself the top-level window has no window around it, so the main form becomes
  // the owner.
  QWidget* owner = window() != this ? window() : clientSystem_->MainFormObject();
  Common::basCommonFunction::ShowFormModeless(owner, form);
}

ORVIK_REGISTER_CONTROL(ctlReaderNoticeView)

}  // namespace OrvikClientCtrl2
