/*
 * Keeps the search hits in runnerList_ and mirrors them into table_, which the grid shows below a
 * header in row 0, so grid row n stands for runnerList_[n - 1]. DataSet takes the document and the
 * hits, fills the grid and ties FillGrid to the document's StartListChanged. A double click looks
 * through the application's windows for an editor on the same start number before it creates one
 * by class name. ReleaseDocument cuts the tie to the document and runs on a new DataSet, on
 * closing and on destruction.
 */
#include "eventmanager/window/frmManagerSearchResult.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QMetaObject>
#include <QResizeEvent>

#include "client/entities/clsManagerRunner.h"
#include "common/CbasGeneralTime.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/OpenWindowList.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/startup/WindowByName.h"

namespace OrvikEventManager2 {

using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::ModelGrid;
using OrvikClientCtrl2::ModelGridTable;

namespace {

// Used both to recognise open editors and to create a new one, so it has to equal the editor's
// class name.
const QString kManagerSearchEditorClass = QStringLiteral("frmEditEntry");
const QString kManagerSearchStartNumberFormat = QStringLiteral("(000)");
constexpr Qt::Alignment kManagerSearchLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kManagerSearchRight = Qt::AlignRight | Qt::AlignVCenter;

// The class name without its namespace.
bool IsEntryEditor(const QWidget* window) {
  // className() includes the namespace, so "X::frmEditEntry" matches by its ending, while
  // "MyfrmEditEntry" lacks the "::" and does not.
  const QString name = QString::fromLatin1(window->metaObject()->className());
  return name == kManagerSearchEditorClass ||
         name.endsWith(QStringLiteral("::") + kManagerSearchEditorClass);
}

// The six texts follow the order of the columns set in the constructor; a column added or moved
// there needs the same change here.
QStringList RowTexts(const OrvikClient2::clsManagerRunner& runner) {
  return {runner.StartNumberToString(kManagerSearchStartNumberFormat),
          runner.ClassName(),
          runner.StartListStartTimeToString(Common::CbasGeneral::kTimePatternH),
          runner.RunnerName1(),
          runner.ClubName1(),
          runner.CourseName()};
}

}  // namespace

frmManagerSearchResult::frmManagerSearchResult(QWidget* parent)
    : QWidget(parent, Qt::Window), table_(new ModelGridTable(this)), grdObject_(new ModelGrid(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  Common::basCommonFunction::ApplyControlFont(grdObject_, 1, false, false);
  setWindowTitle(Common::basCommonFunction::GetResourceText("RES_WINDOW_SEARCH_RESULT"));
  grdObject_->SetTableColumns(table_, {{"RES_CLIENT_CONTROL_START_NUMBER", 840, kManagerSearchRight},
                                       {"RES_CLIENT_CONTROL_CLASS", 1050, kManagerSearchLeft},
                                       {"RES_CLIENT_CONTROL_START_TIME", 900, kManagerSearchRight},
                                       {"RES_CLIENT_CONTROL_RUNNER_NAME", 1500, kManagerSearchLeft},
                                       {"RES_CLIENT_CONTROL_CLUB_NAME", 1800, kManagerSearchLeft},
                                       {"RES_CLIENT_COURSE", 900, kManagerSearchLeft}});
  grdObject_->move(ToPixels(60), ToPixels(60));
  connect(grdObject_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    Common::RunEventHandler(QStringLiteral("frmManagerSearchResult.grdObject_DblClick"),
                            [this, index] { OnGridDoubleClicked(index); });
  });
  // A Qt view gets another selection model when a model is set on it, so this connection has to
  // come after SetTableColumns.
  connect(grdObject_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmManagerSearchResult.grdObject_Click"),
                            [this] { KeepSelectionOnCurrentRow(); });
  });
  resize(ToPixels(7500), ToPixels(3600));
}

frmManagerSearchResult::~frmManagerSearchResult() { ReleaseDocument(); }

void frmManagerSearchResult::DataSet(clsSingleEventManager* aSingleEventManager,
                                     const QList<RunnerPointer>& aRunnerList) {
  // Drops the connection to the former document first; otherwise a second DataSet with the same
  // document would refill the grid twice per change.
  ReleaseDocument();
  mSingleEventManager_ = aSingleEventManager;
  runnerList_ = aRunnerList;
  if (mSingleEventManager_)
    connect(mSingleEventManager_, &clsSingleEventManager::StartListChanged, this, [this] {
      Common::RunEventHandler(
          QStringLiteral("frmManagerSearchResult.mSingleEventManager_StartListChanged"),
          [this] { FillGrid(); });
    });
  FillGrid();
}

// The list keeps the entries it was given; a refill only reads their values again.
void frmManagerSearchResult::FillGrid() {
  QList<QStringList> rows;
  rows.reserve(runnerList_.size());
  // An empty pointer still gets a row, a blank one, so that grid rows and list positions stay in
  // step.
  for (const RunnerPointer& runner : runnerList_) rows.append(runner ? RowTexts(*runner) : QStringList());
  grdObject_->setUpdatesEnabled(false);
  table_->SetRows(std::move(rows));
  grdObject_->setUpdatesEnabled(true);
}

// A click on a cell or a stretched selection comes back to the current row as a whole.
void frmManagerSearchResult::KeepSelectionOnCurrentRow() {
  QItemSelectionModel* selection = grdObject_->selectionModel();
  const QModelIndex current = selection->currentIndex();
  if (!current.isValid()) return;
  const QModelIndexList rows = selection->selectedRows();
  // Changing the selection below raises selectionChanged and enters this method again; this test
  // ends that. A click on one cell of row 3 gives no full row, so the row is selected, and the
  // second pass finds one row with as many selected cells as there are columns.
  if (rows.size() == 1 && rows.front().row() == current.row() &&
      selection->selectedIndexes().size() == table_->columnCount()) return;
  if (current.row() == 0) {
    // The header row is never selected.
    if (!selection->selectedIndexes().isEmpty()) selection->clearSelection();
    return;
  }
  selection->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QWidget* frmManagerSearchResult::OpenEntryEditor(int startNumber) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!IsEntryEditor(window) || !window->isVisible()) continue;
    RunnerPointer runner;
    // invokeMethod returns false for a window without a matching ManagerRunner method, and the
    // search goes on with the next window.
    if (!QMetaObject::invokeMethod(window, "ManagerRunner", Qt::DirectConnection,
                                   Q_RETURN_ARG(std::shared_ptr<OrvikClient2::clsManagerRunner>, runner)))
      continue;
    // Compared by number and not by pointer, so an editor holding another object for the same
    // start number is found too.
    if (runner && runner->StartNumber() == startNumber) return window;
  }
  return nullptr;
}

void frmManagerSearchResult::OnGridDoubleClicked(const QModelIndex& index) {
  const int row = index.isValid() ? index.row() : 0;
  // Row 0 is the header and also stands for an invalid index. With 5 entries, rows 1 to 5 pass and
  // lead to positions 0 to 4.
  if (row <= 0 || row > runnerList_.size()) return;
  const RunnerPointer runner = runnerList_[row - 1];
  if (!runner) return;
  if (QWidget* open = OpenEntryEditor(runner->StartNumber())) {
    OrvikClientCtrl2::OpenWindowList::BringForward(open);
    return;
  }
  QWidget* owner = mSingleEventManager_ ? mSingleEventManager_->MainFormObject() : nullptr;
  QWidget* editor = CreateWindowByName(owner, kManagerSearchEditorClass);
  if (editor == nullptr) return;
  QMetaObject::invokeMethod(editor, "DataSet", Qt::DirectConnection,
                            Q_ARG(OrvikEventManager2::clsSingleEventManager*, mSingleEventManager_.data()),
                            Q_ARG(std::shared_ptr<OrvikClient2::clsManagerRunner>, runner));
  Common::basCommonFunction::ShowFormModeless(owner, editor);
}

void frmManagerSearchResult::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Leaves at least 180 twips of grid height after the two margins of 60, so the height cannot
  // turn negative.
  if (isMinimized() || height() < ToPixels(300)) return;
  grdObject_->setGeometry(ToPixels(60), ToPixels(60), width() - ToPixels(120),
                          height() - ToPixels(120));
}

void frmManagerSearchResult::closeEvent(QCloseEvent* event) {
  ReleaseDocument();
  QWidget::closeEvent(event);
}

void frmManagerSearchResult::ReleaseDocument() {
  // Makes repeated calls harmless: the destructor finds the pointer already cleared when
  // closeEvent has run, or when the document was destroyed first.
  if (!mSingleEventManager_) return;
  Common::basCommonFunction::SafeSetFocus(mSingleEventManager_->MainFormObject());
  mSingleEventManager_->disconnect(this);
  mSingleEventManager_ = nullptr;
}

ORVIK_REGISTER_CONTROL(frmManagerSearchResult)

}  // namespace OrvikEventManager2
