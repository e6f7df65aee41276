/*
 * Forms the common frame of views that list runners in a grid under a tool bar. A subclass fills
 * the bar, calls SetToolBarHeight, binds a client system and writes its rows through FillGrid from
 * Refresh, which a name settings change also triggers. Rows carry no runner of their own: the text
 * in the start-number column recorded by SetLayout leads back to one.
 */
#include "controls/resultviews/RunnerListView.h"

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsPersonalData.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/frmTwips.h"
#include "controls/resultviews/RunnerRowCells.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/NameChoiceWatch.h"

namespace OrvikClientCtrl2 {

namespace {

// The grid is placed only from this inner height on.
constexpr int kRunnerListMinimumHeight = 900;

}  // namespace

RunnerListView::RunnerListView(const QString& captionKey, QWidget* parent)
    : ctlPaneView(captionKey, kRunnerListMinimumHeight, parent),
      toolBar_(new QWidget(this)),
      table_(new ModelGridTable(this)),
      grid_(new ModelGrid(this)),
      nameChoices_(new NameChoiceWatch(
          QStringLiteral("RunnerListView.mPersonalData_Refreshed"), [this] { Refresh(); }, this)) {
  toolBar_->setObjectName(QStringLiteral("ToolBar"));
  grid_->setObjectName(QStringLiteral("grdObject"));
  grid_->setModel(table_);
}

void RunnerListView::SetToolBarHeight(int comboHeight) {
  comboHeight_ = comboHeight;
  Common::basCommonFunction::ApplyFontToControls({grid_});
  // SetBody gets the bar's height in twips, whereas PlaceBar sets the same height in pixels; the
  // two must change together.
  SetBody(grid_, (comboHeight_ + 1) * Common::frmTwips::kTwipsPerPixel);
  // Going through the virtual methods lets a subclass decide what a row stands for.
  SetRowObjects([this](int row) { return ObjectOfRow(row); },
                [this](int row) { return ExistingObjectOfRow(row); });
  PlaceBar();
}

RunnerListView::~RunnerListView() {
  OrvikClient2::DisconnectAll(connections_);
}

void RunnerListView::HideTitle() {
  HideTitleBand();
  // The bar starts at BandHeight(), so it is placed anew once the title band is hidden.
  PlaceBar();
}

void RunnerListView::SetLayout(const QList<Column>& columns, int startNumberColumn) {
  grid_->SetTableColumns(table_, columns);
  table_->SetRows({});
  startNumberColumn_ = startNumberColumn;
}

void RunnerListView::BindClientSystem(OrvikClient2::clsClientSystem* clientSystem) {
  // Dropped first, or handlers tied to the earlier system would go on running. A null system only
  // unbinds, leaving the main data null as well.
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  SetObjectWindowSystem(clientSystem);
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  mainData_ = dataSystem != nullptr ? dataSystem->MainDataObject() : nullptr;
  nameChoices_->Follow(dataSystem);
}

OrvikClient2::clsClientSystem* RunnerListView::ClientSystem() const {
  return clientSystem_;
}

OrvikClient2::clsMainData* RunnerListView::MainData() const {
  return mainData_;
}

void RunnerListView::FillGrid(const std::function<QList<QStringList>()>& rows) {
  // `rows()` finishes before SetRows starts, so a SetLayout call inside it, which clears the
  // table, can't wipe the new rows.
  RefillHidden([this, &rows] { table_->SetRows(rows()); });
}

void RunnerListView::RunGuarded(const std::function<void()>& handler) const {
  // metaObject() is virtual, so the guard is given the name of the concrete view class.
  Common::RunEventHandler(QString::fromLatin1(metaObject()->className()), handler);
}

void RunnerListView::resizeEvent(QResizeEvent* event) {
  ctlPaneView::resizeEvent(event);
  PlaceBar();
}

void RunnerListView::PlaceBar() {
  toolBar_->setGeometry(0, BandHeight(), width() + 1, comboHeight_ + 1);
  PlaceToolBar();
}

QString RunnerListView::ObjectOfRow(int row) const {
  return RunnerRowCells::ObjectId(table_->Text(row, startNumberColumn_));
}

QString RunnerListView::ExistingObjectOfRow(int row) const {
  return RunnerRowCells::ExistingObjectId(mainData_, table_->Text(row, startNumberColumn_));
}

}  // namespace OrvikClientCtrl2
