/*
 * Shows a grid of how many runners' cards have and have not been read in check mode, grouped by
 * card memo. Work runs in two stages: GroupRunners sorts the runner identities into lists when the
 * main data refreshes, and RefreshCounts turns those lists into rows and counts. A refresh of the
 * check card list runs only the second stage, so the groups stay as last built. Both stages use
 * the member lists as shared state, and OpenUncheckedList later reads the row lists that the last
 * count left behind.
 */
#include "controls/cardviews/ctlCheckCardView.h"

#include <QHash>

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/cardviews/ClientCardData.h"
#include "controls/cardviews/frmUncheckedCardList.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/ViewGrid.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

// Beyond this many memos the groups of one or two runners share a row.
constexpr int kCheckCardGroupsShownAll = 5;
// With six memos, one held by two runners goes into the shared row and one held by three keeps its
// own; with five memos even a single runner's memo has its own row.
constexpr int kCheckCardSmallGroup = 2;

QString MemoLabel(const QString& memo) {
  return GetResourceText("RES_CARD_MEMO") + QLatin1Char(' ') + memo;
}

}  // namespace

ctlCheckCardView::ctlCheckCardView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CLIENT_CONTROL_CHECK_CARD_VIEW"), 600, parent),
      grid_(new ViewGrid(this)) {
  grid_->SetColumns({1800, 840, 840});
  grid_->SetColumnAlignment(1, Qt::AlignRight);
  grid_->SetColumnAlignment(2, Qt::AlignRight);
  grid_->SetRows(2);
  grid_->SetHeaderTexts({"RES_CATEGORY", "RES_CARD_NOT_CHECKED_YET", "RES_CARD_ALREADY_CHECKED"});
  grid_->SelectRow(1);
  connect(grid_, &ViewGrid::cellClicked, grid_, [this](int row) { grid_->SelectRow(row); });
  connect(grid_, &ViewGrid::cellDoubleClicked, this, [this](int row) {
    Common::RunEventHandler(QStringLiteral("ctlCheckCardView.DoubleClick"),
                            [this, row] { OpenUncheckedList(row); });
  });
  SetBody(grid_);
  SetHiddenTitleMinimumHeight(400);
  grid_->hide();
}

ctlCheckCardView::~ctlCheckCardView() {
  OrvikClient2::DisconnectAll(connections_);
}

// The old connections go first, so a replaced client system can no longer trigger a refill here.
// The main data is looked up only once card data was found. Without either, nothing is connected
// and the closing GroupRunners call ends in a hidden grid.
void ctlCheckCardView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  cardData_ = ClientCardData(clientSystem);
  mainData_ = cardData_ ? clientSystem->DataSystemObject()->MainDataObject() : nullptr;
  if (cardData_ && mainData_) {
    connections_ = {
        connect(cardData_, &OrvikClient2::clsCardData::RefreshedCheckCardList, this,
                [this] {
                  Common::RunEventHandler(QStringLiteral("ctlCheckCardView.RefreshCounts"),
                                          [this] { RefreshCounts(); });
                }),
        connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this,
                [this] {
                  Common::RunEventHandler(QStringLiteral("ctlCheckCardView.Group"),
                                          [this] { GroupRunners(); });
                }),
    };
  }
  GroupRunners();
}

void ctlCheckCardView::HideTitle() {
  HideTitleBand();
}

// A missing check list counts the same as an empty one: not checked.
bool ctlCheckCardView::IsCardChecked(const OrvikClient2::clsCardData& cardData,
                                     int32_t cardNumber) {
  const auto checks = cardData.CheckCardList(cardNumber);
  return checks && checks->Count() > 0;
}

// Without a client system or main data the old groups stay untouched, and RefreshCounts hides the
// grid instead.
void ctlCheckCardView::GroupRunners() {
  if (clientSystem_ && mainData_) {
    QStringList emptyMemo;
    QList<CclsNamedCollection> groups;
    QHash<QString, int> groupOfMemo;
    const auto runners = mainData_->RunnerDataTable();
    // The table counts from 1. A null table ends the loop at once and leaves empty groups, which
    // still count as a finished grouping.
    for (int i = 1; runners && i <= runners->Count(); ++i) {
      const OrvikClient2::clsRunnerData& runner = *runners->Item(i);
      if (runner.CardNumber() == 0) continue;
      const QString memo = runner.CardMemo();
      if (memo.isEmpty()) {
        emptyMemo << runner.ObjectId();
        continue;
      }
      // The hash holds each memo's position in the group list, so the groups keep the order in
      // which their memos first appear among the runners.
      auto found = groupOfMemo.constFind(memo);
      if (found == groupOfMemo.constEnd()) {
        found = groupOfMemo.insert(memo, static_cast<int>(groups.size()));
        groups.append(CclsNamedCollection{memo, {}});
      }
      groups[*found].ItemList << runner.ObjectId();
    }
    otherList_.clear();
    shownGroups_.clear();
    const bool many = groups.size() > kCheckCardGroupsShownAll;
    for (const CclsNamedCollection& group : groups) {
      if (many && group.ItemList.size() <= kCheckCardSmallGroup)
        otherList_ << group.ItemList;
      else
        shownGroups_ << group;
    }
    emptyMemoList_ = emptyMemo;
  }
  RefreshCounts();
}

void ctlCheckCardView::RefreshCounts() {
  // An unset list without memos means that no grouping has run yet, unlike an empty one, which
  // only drops its row.
  if (!clientSystem_ || !cardData_ || !mainData_ || !emptyMemoList_) {
    grid_->hide();
    return;
  }
  RefillHidden([this] {
    rowLists_.clear();
    QList<QPair<QString, QStringList>> rows;
    if (!emptyMemoList_->isEmpty())
      rows.append({MemoLabel(GetResourceText("RES_CATEGORY_EMPTY")), *emptyMemoList_});
    for (const CclsNamedCollection& group : shownGroups_)
      rows.append({MemoLabel(group.KeyName), group.ItemList});
    if (!otherList_.isEmpty())
      rows.append({MemoLabel(GetResourceText("RES_CATEGORY_OTHER")), otherList_});
    // Three rows are added for the heading, the empty row and the total: two groups give five
    // rows, with the groups in 1 and 2 and the total in 4.
    grid_->SetRows(static_cast<int>(rows.size()) + 3);
    int totalUnchecked = 0;
    int totalChecked = 0;
    int row = 0;
    for (const auto& [label, list] : rows) {
      int unchecked = 0;
      int checked = 0;
      for (const QString& runnerId : list) {
        const OrvikClient2::clsRunnerData* runner = mainData_->RunnerData(runnerId);
        // The identities date from the last grouping, so one that no longer resolves to a runner
        // is left out of both counts.
        if (runner == nullptr) continue;
        ++(IsCardChecked(*cardData_, runner->CardNumber()) ? checked : unchecked);
      }
      // Appended for every row, even one whose counts are zero, because a grid row finds its list
      // at row - 1.
      rowLists_.append(list);
      ++row;
      grid_->SetText(row, 0, label);
      grid_->SetText(row, 1, QString::number(unchecked));
      grid_->SetText(row, 2, QString::number(checked));
      totalUnchecked += unchecked;
      totalChecked += checked;
    }
    grid_->ClearRow(row + 1);
    grid_->SetText(row + 2, 0, GetResourceText("RES_CATEGORY_TOTAL"));
    grid_->SetText(row + 2, 1, QString::number(totalUnchecked));
    grid_->SetText(row + 2, 2, QString::number(totalChecked));
  });
}

void ctlCheckCardView::OpenUncheckedList(int row) {
  // The heading is row 0, and the empty row and the total lie beyond the lists, so a double-click
  // on them opens nothing.
  if (!clientSystem_ || row < 1 || row > rowLists_.size()) return;
  auto* list = qobject_cast<frmUncheckedCardList*>(
      OpenWindowList::Create(QStringLiteral("frmUncheckedCardList")));
  if (list == nullptr) return;
  list->DataSet(clientSystem_, grid_->Text(row, 0), rowLists_.at(row - 1));
  Common::basCommonFunction::ShowFormModeless(clientSystem_->MainFormObject(), list);
}

ORVIK_REGISTER_CONTROL(ctlCheckCardView)

}  // namespace OrvikClientCtrl2
