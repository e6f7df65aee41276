/*
 * Shows the standings of the chosen multi-day class in a grid under a row with the class box and
 * the Refresh button. A new client system, or its Connected signal, refills the class box, and
 * that ends in ShowResultList. There TotalStanding works out the sums, Rows turns those of the
 * chosen class into text cells, and the table takes them. The start-number cell is also the way
 * back from a grid row to a runner. The flag filling_ keeps the class box quiet while code, not
 * the user, changes it.
 */
#include "controls/multiscore/ctlMultiDayRsltLstView.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <limits>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayImporter.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "client/multiday/clsMultiDayResultData.h"
#include "client/multiday/clsMultiDayRsltLst.h"
#include "client/multiday/clsMultiDayRsltSum.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/print/WaitPointer.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "platform/NumberText.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// Rows appends its cells in this order, so a column added, moved or removed here needs the same
// change there and in kStartNumberColumn.
const QList<ModelGrid::Column> kTotalColumns{
    {"RES_CLIENT_CONTROL_RANK", 600, Qt::AlignRight},
    {"RES_CLIENT_CONTROL_RESULT", 1800, Qt::AlignRight},
    {"RES_CLIENT_CONTROL_RUNNER_NAME", 1500, Qt::AlignLeft},
    {"RES_CLIENT_CONTROL_CLUB_NAME", 1800, Qt::AlignLeft},
    {"RES_LABEL_TODAY_START_NUMBER", 840, Qt::AlignRight},
};
// Counted from 0 in kTotalColumns. Both row callbacks read the runner from this cell.
constexpr int kStartNumberColumn = 4;
constexpr int kLeastGridViewTwips = 900;

}  // namespace

// filling_ is already true from its declaration and is cleared only near the end, so a change of
// the class box during construction works out no standings.
ctlMultiDayRsltLstView::ctlMultiDayRsltLstView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_LABEL_MULTI_DAY_RESULT_LIST"), kLeastGridViewTwips, parent),
      toolStrip_(this, QStringLiteral("shpToolBar")),
      cboClass_(new QComboBox(this)),
      cmdRefresh_(new QPushButton(this)),
      table_(new ModelGridTable(this)),
      grdObject_(new ModelGrid(this)) {
  cboClass_->setObjectName(QStringLiteral("cboClass"));
  cmdRefresh_->setObjectName(QStringLiteral("cmdRefresh"));
  grdObject_->setObjectName(QStringLiteral("grdObject"));
  toolStrip_.ClassLabel()->setText(GetResourceText("RES_CLIENT_CONTROL_CLASS"));
  toolStrip_.ClassLabel()->adjustSize();
  for (QWidget* control : {static_cast<QWidget*>(cboClass_), static_cast<QWidget*>(cmdRefresh_)}) {
    Common::basCommonFunction::ApplyControlFont(control, 1, false, false);
    control->raise();
  }
  toolStrip_.ClassLabel()->raise();
  cboClass_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  cboClass_->setMinimumWidth(ToPixels(1500));
  cmdRefresh_->setText(GetResourceText("RES_BUTTON_REFRESH"));
  cmdRefresh_->adjustSize();

  grdObject_->SetTableColumns(table_, kTotalColumns);
  SetBody(grdObject_);
  SetHiddenTitleMinimumHeight(kLeastGridViewTwips);
  // The first callback answers from the cell's text alone; the second also needs today's main data
  // to hold that runner.
  SetRowObjects(
      [this](int row) { return RunnerOfStartNumberCell(table_->Text(row, kStartNumberColumn)); },
      [this](int row) { return ExistingRunnerOfRow(row); });

  // This signal also fires when code clears or fills the box, hence the test of filling_.
  connect(cboClass_, &QComboBox::currentIndexChanged, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlMultiDayRsltLstView.cboClass_Click"), [this] {
      if (!filling_) ShowResultList();
    });
  });
  connect(cmdRefresh_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlMultiDayRsltLstView.cmdRefresh_Click"),
                            [this] { ShowResultList(); });
  });
  filling_ = false;
  LayoutToolRow();
}

// Qt would drop the connection only in the QObject destructor, after the members its handler uses
// are gone, so it is cut here first.
ctlMultiDayRsltLstView::~ctlMultiDayRsltLstView() {
  disconnect(connected_);
}

// The old connection goes first, so that a replaced client system can no longer refill this view.
// With a null client system both data pointers become null and the final fill leaves the class box
// and the grid empty.
void ctlMultiDayRsltLstView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  disconnect(connected_);
  mClientSystem_ = clientSystem;
  SetObjectWindowSystem(clientSystem);
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  mainData_ = dataSystem != nullptr ? dataSystem->MainDataObject() : nullptr;
  // A data object of another type, or none, gives null here, which the fills treat as no series.
  multiDay_ = dataSystem != nullptr ? dynamic_cast<OrvikClient2::clsMultiDayData*>(
                                          dataSystem->DataObject(OrvikClient2::DataObjectRole::MultiDay))
                                    : nullptr;
  if (clientSystem != nullptr)
    connected_ = connect(clientSystem, &OrvikClient2::clsClientSystem::Connected, this, [this] {
      Common::RunEventHandler(QStringLiteral("ctlMultiDayRsltLstView.mClientSystem_Connected"),
                              [this] { FillClassCombo(); });
    });
  FillClassCombo();
}

// The tool row is placed from BandHeight, so it has to be laid out again once the band is hidden.
void ctlMultiDayRsltLstView::HideTitle() {
  HideTitleBand();
  LayoutToolRow();
}

// Clearing, adding and selecting would each start a calculation through the box's signal; filling_
// holds them back and one ShowResultList at the end does the work. The choice returns to the first
// class. Each class of the table gets an entry, so box index 0 is table position 1; skipping one
// would shift the classes behind it.
void ctlMultiDayRsltLstView::FillClassCombo() {
  filling_ = true;
  QStringList names;
  if (multiDay_ != nullptr) {
    const auto parsed = multiDay_->SharedParsedData();
    for (const auto& multiDayClass : parsed->MultiDayClassTable()) names << multiDayClass->ClassName();
  }
  cboClass_->clear();
  cboClass_->addItems(names);
  cboClass_->setCurrentIndex(cboClass_->count() > 0 ? 0 : -1);
  filling_ = false;
  LayoutToolRow();
  ShowResultList();
}

// Today's results are imported into a temporary entry table, and SumUpResults then adds up the
// series with that table beside it. The import must come first, as the sum reads what it filled
// in.
std::shared_ptr<OrvikClient2::clsMultiDayResultData> ctlMultiDayRsltLstView::TotalStanding(
    OrvikClient2::clsClientSystem& clientSystem, OrvikClient2::clsMultiDayParsed& parsed) {
  OrvikClient2::MultiDayEntryTable temporary;
  OrvikClient2::clsMultiDayImporter().ImportDayResult(
      clientSystem, &parsed.EntryDataTable(), parsed.ThisMultiDayEventId(),
      parsed.ResultCalcMethod(), &temporary, false);
  return parsed.SumUpResults(&temporary);
}

QList<QStringList> ctlMultiDayRsltLstView::Rows(const OrvikClient2::clsMultiDayParsed& parsed,
                                                const OrvikClient2::clsMultiDayResultData& results,
                                                int classPosition, int runnerNameDefault,
                                                int clubNameDefault) {
  QList<QStringList> rows;
  const auto& classes = parsed.MultiDayClassTable();
  // An empty class box has index -1, which arrives here as position 0 and gives no rows.
  if (classPosition < 1 || classPosition > classes.Count()) return rows;
  const auto list = results.ClassResultList(classes.Item(classPosition)->ObjectId());
  if (!list) return rows;
  const QString today = parsed.ThisMultiDayEventId();
  rows.reserve(list->Count());
  for (int position = 1; position <= list->Count(); ++position) {
    const auto line = list->Item(position);
    const OrvikClient2::clsMultiDayEntryData& entry = *line->EntryData();
    const int startNumber = entry.EventStartNumber(today);
    // Cells follow kTotalColumns. A line without a summary gets an empty result, and a start
    // number below 1 an empty cell, which later names no runner. Start number 57 becomes "(57)",
    // the form RunnerOfStartNumberCell reads back.
    rows.append({OrvikClient2::clsMultiDayResultData::RankToString(line->Rank()),
                 line->ResultSummary() ? line->ResultSummary()->ResultToString() : QString(),
                 runnerNameDefault == 2 ? entry.RunnerName2() : entry.RunnerName1(),
                 clubNameDefault == 2 ? entry.ClubName2() : entry.ClubName1(),
                 startNumber >= 1 ? QStringLiteral("(%1)").arg(startNumber) : QString()});
  }
  return rows;
}

// Only the opening bracket has to go, as the number is read from the front: "(57)" becomes "57)",
// then 57, then "RUNNER_57". The range is tested before the cast because converting a double
// outside the int range is undefined.
QString ctlMultiDayRsltLstView::RunnerOfStartNumberCell(const QString& cell) {
  const double startNumber = Platform::NumberText::LeadingNumber(QString(cell).remove(u'('));
  if (startNumber < 1 || startNumber > std::numeric_limits<int>::max()) return QString();
  return QStringLiteral("RUNNER_%1").arg(static_cast<int>(startNumber));
}

// Takes the id from the runner found, so a start number today's data lacks gives an empty string.
// mainData_ is a QPointer and turns null when the main data is destroyed.
QString ctlMultiDayRsltLstView::ExistingRunnerOfRow(int row) const {
  const QString runnerId = RunnerOfStartNumberCell(table_->Text(row, kStartNumberColumn));
  if (runnerId.isEmpty() || mainData_ == nullptr) return QString();
  const OrvikClient2::clsRunnerData* runner = mainData_->RunnerData(runnerId);
  return runner != nullptr ? runner->ObjectId() : QString();
}

// Without a client system or a series the rows stay empty and the grid is still refilled, so no
// lines of an earlier class or client remain. The wait pointer lasts until the method returns.
void ctlMultiDayRsltLstView::ShowResultList() {
  const WaitPointer wait;
  QList<QStringList> rows;
  if (mClientSystem_ != nullptr && multiDay_ != nullptr) {
    // A copy of its own: today's results are laid over it.
    const auto parsed = multiDay_->ParsedData();
    const auto results = TotalStanding(*mClientSystem_, *parsed);
    // Without main data the first name and club forms are used.
    const int runnerNames = mainData_ != nullptr ? mainData_->RunnerNameDefault() : 1;
    const int clubNames = mainData_ != nullptr ? mainData_->ClubNameDefault() : 1;
    if (results)
      rows = Rows(*parsed, *results, cboClass_->currentIndex() + 1, runnerNames, clubNames);
  }
  // The lambda refers to the local rows and moves them out, so it has to run once and before this
  // method returns.
  RefillHidden([&] { table_->SetRows(std::move(rows)); });
}

// Places the row from left to right, each control from the width of the one before, and the grid
// below it. Whatever changes the band height, the box contents or the view's size has to call this
// again.
void ctlMultiDayRsltLstView::LayoutToolRow() {
  const int top = BandHeight();
  toolStrip_.ClassLabel()->move(ToPixels(60), top + ToPixels(60));
  cboClass_->move(toolStrip_.ClassLabel()->width() + ToPixels(180), top);
  // QRect::right() is left + width - 1, hence the 1: a box at 100 with width 80 has right() 179
  // and ends at 180.
  cmdRefresh_->setGeometry(cboClass_->geometry().right() + 1 + ToPixels(240), top,
                           cmdRefresh_->width(), cboClass_->height());
  const int toolBottom = top + cboClass_->height() + ToPixels(15);
  toolStrip_.Place(top, toolBottom, width() + ToPixels(15));
  // In a view lower than the least height the grid keeps its last geometry; otherwise it takes the
  // space left, never less than 0.
  if (height() >= ToPixels(kLeastGridViewTwips))
    grdObject_->setGeometry(0, toolBottom + ToPixels(15), width(),
                            std::max(0, height() - toolBottom - ToPixels(15)));
}

// The base class handles the event first; the tool strip and the grid then follow the new width
// and height.
void ctlMultiDayRsltLstView::resizeEvent(QResizeEvent* event) {
  ctlPaneView::resizeEvent(event);
  LayoutToolRow();
}

ORVIK_REGISTER_CONTROL(ctlMultiDayRsltLstView)

}  // namespace OrvikClientCtrl2
