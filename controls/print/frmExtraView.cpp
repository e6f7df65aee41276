/*
 * Runs a chosen style of the extra-view kind and shows the sheets it exports as a read-only table.
 * Choosing a style or pressing refresh runs a copy of it, which writes a file; the file is read
 * into sheets_, deleted, and its sheet titles fill the second combo. Choosing a title just shows
 * another of the sheets already held, without a new run. Rows of the title combo and entries of
 * sheets_ share their index, so the two must be filled together. The busy_ flag marks the times
 * when code fills the combos.
 */
#include "controls/print/frmExtraView.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <algorithm>

#include "client/styles/clsXmlData.h"
#include "client/system/clsClientSystem.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/print/ExtraViewSheetModel.h"
#include "controls/print/WaitPointer.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// All of these are twips; the heading padding below is in pixels.
constexpr int kExtraViewWidth = 9600;
constexpr int kExtraViewHeight = 7200;
constexpr int kBackInset = 60;
constexpr int kGridLeft = 240;
constexpr int kExtraGridTop = 960;
// Room a heading needs beside its text in the header.
constexpr int kHeadingPaddingPixels = 12;

QComboBox* NewListCombo(const QString& name, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  combo->setEditable(false);
  return combo;
}

}  // namespace

frmExtraView::frmExtraView(QWidget* parent)
    : QWidget(parent),
      shpBack_(new QFrame(this)),
      cboStyle_(NewListCombo(QStringLiteral("cboStyle"), this)),
      cboTitle_(NewListCombo(QStringLiteral("cboTitle"), this)),
      cmdRefresh_(new QPushButton(GetResourceText("RES_BUTTON_REFRESH"), this)),
      grdObject_(new QTableView(this)),
      model_(new ExtraViewSheetModel(this)) {
  // Makes the widget a window of its own even when it is given a parent.
  setWindowFlag(Qt::Window);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_EXTRA_VIEW"));
  shpBack_->setObjectName(QStringLiteral("shpBack"));
  shpBack_->setFrameShape(QFrame::Box);
  cmdRefresh_->setObjectName(QStringLiteral("cmdRefresh"));
  grdObject_->setObjectName(QStringLiteral("grdObject"));
  grdObject_->setModel(model_);
  grdObject_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdObject_->verticalHeader()->hide();
  // Every row is as high as the font's: none is measured, however many there are.
  grdObject_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grdObject_->setWordWrap(false);
  Placed(cboStyle_, kGridLeft, 180, 4500, 330);
  Placed(cboTitle_, kGridLeft, 570, 4500, 330);
  Placed(cmdRefresh_, 4860, 540, 1200, 375);
  Common::ContentWidth::FitTexts(this);
  Common::basCommonFunction::ApplyFontToControls(this);
  // Measured after the fonts are applied, otherwise the rows would have the height of the earlier
  // font. The 6 pixels are added to the height of the text.
  grdObject_->verticalHeader()->setDefaultSectionSize(grdObject_->fontMetrics().height() + 6);
  resize(ToPixels(kExtraViewWidth), ToPixels(kExtraViewHeight));
  HideTable();

  // Unlike currentIndexChanged, activated comes from the operator alone, and also when the same
  // row is chosen again, so that runs the style once more.
  connect(cboStyle_, &QComboBox::activated, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmExtraView.cboStyle_Click"),
                            [this] { StyleChosen(); });
  });
  connect(cboTitle_, &QComboBox::activated, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmExtraView.cboTitle_Click"),
                            [this] { TitleChosen(); });
  });
  connect(cmdRefresh_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmExtraView.cmdRefresh_Click"),
                            [this] { ApplyExtraViewStyle(); });
  });
}

// Lists the styles anew and ends with no style chosen and no table. Without a client system just
// the blank row is left.
void frmExtraView::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
  styles_ = clientSystem_ ? clientSystem_->StyleTable(QStringLiteral("extra-view"), QString(),
                                                      QString(), false)
                          : OrvikClient2::StyleTable();
  QScopedValueRollback busy(busy_, true);
  // The blank first row stands for no style. It also makes a combo row equal to the number that
  // Item takes: row 2 is the second style, Item(2).
  QStringList names{QString()};
  for (const auto& style : styles_) names << style->ShownName();
  cboStyle_->clear();
  cboStyle_->addItems(names);
  cboStyle_->setCurrentIndex(0);
  HideTable();
}

void frmExtraView::StyleChosen() {
  if (busy_) return;
  if (cboStyle_->currentIndex() > 0)
    ApplyExtraViewStyle();
  else
    HideTable();
}

void frmExtraView::TitleChosen() {
  if (busy_ || cboTitle_->currentIndex() < 0) return;
  ShowExtraViewSheet();
}

// The old sheets go first, so a run that fails or writes nothing ends with an empty window and not
// with the earlier table.
void frmExtraView::ApplyExtraViewStyle() {
  sheets_.clear();
  HideTable();
  // Lives until the method returns, so the wait covers the run and the reading of the file.
  const WaitPointer wait;
  // Paints at once, because the run below holds up the event loop and the old table would stay on
  // the screen meanwhile.
  repaint();
  const int line = cboStyle_->currentIndex();
  // Row 0 is the blank one, so valid lines go from 1 to Count.
  if (!clientSystem_ || line < 1 || line > styles_.Count()) return;
  OrvikClient2::clsXmlData* xmlData = clientSystem_->XmlDataObject();
  if (!xmlData) return;
  // A copy runs, so the style table's item keeps its own settings.
  const std::shared_ptr<OrvikClient2::clsStyleItem> style = styles_.Item(line)->Clone();
  // Only a file this run wrote is read and deleted, never one the style
  // exported on an earlier run elsewhere.
  style->LastExportFile.clear();
  xmlData->ApplyStyle(style.get(), QString(), false, false);
  ShowTableFile(style->LastExportFile);
}

// An empty path or a file that does not exist counts as no result and hides the table.
void frmExtraView::ShowTableFile(const QString& path) {
  sheets_.clear();
  if (!path.isEmpty() && QFileInfo::exists(path)) {
    std::optional<QList<OrvikClient2::ExtraViewSheet>> sheets =
        OrvikClient2::ExtraViewTable::ReadExtraViewXml(path);
    // The file goes even when reading it failed; sheets_ then stays empty. Everything needed must
    // be read before this line.
    QFile::remove(path);
    if (sheets) sheets_ = std::move(*sheets);
  }
  if (sheets_.isEmpty())
    HideTable();
  else
    ShowSheetTitles();
}

// A refresh stays on the last sheet of the title shown before it.
void frmExtraView::ShowSheetTitles() {
  QScopedValueRollback busy(busy_, true);
  // Read before the combo is cleared. HideTable only hides the combo, so its text is still there
  // after a run.
  const QString remembered = cboTitle_->currentText();
  cboTitle_->hide();
  QStringList titles;
  int chosen = 0;
  for (int i = 0; i < sheets_.size(); ++i) {
    titles << sheets_.at(i).title;
    // Later matches replace earlier ones: with titles A, B, B and B remembered, chosen ends at 2.
    // If the title is gone, the first sheet is shown.
    if (sheets_.at(i).title == remembered) chosen = i;
  }
  cboTitle_->clear();
  cboTitle_->addItems(titles);
  cboTitle_->setCurrentIndex(chosen);
  cboTitle_->show();
  cmdRefresh_->show();
  ShowExtraViewSheet();
}

// The grid is hidden while its contents and widths change, and stays hidden when no sheet belongs
// to the current title.
void frmExtraView::ShowExtraViewSheet() {
  grdObject_->hide();
  const int index = cboTitle_->currentIndex();
  if (index < 0 || index >= sheets_.size()) return;
  model_->SetSheet(sheets_.at(index));
  const QFontMetrics metrics = grdObject_->horizontalHeader()->fontMetrics();
  const auto& columns = model_->Columns();
  for (int i = 0; i < columns.size(); ++i) {
    // The width the file gives is the least: a heading is never cut.
    const int given = ToPixels(OrvikClient2::ExtraViewTable::ColumnWidthTwips(columns.at(i).width));
    const int heading = metrics.horizontalAdvance(columns.at(i).heading) + kHeadingPaddingPixels;
    // With 80 pixels from the file and a heading of 90, the column gets 90 + 12 = 102.
    grdObject_->setColumnWidth(i, std::max(given, heading));
  }
  if (model_->columnCount() > 0) {
    grdObject_->setCurrentIndex(model_->index(0, 0));
    // Setting the current cell is not enough to mark the row, so the selection is replaced by all
    // cells of row 0, up to the last column.
    grdObject_->selectionModel()->select(
        QItemSelection(model_->index(0, 0), model_->index(0, model_->columnCount() - 1)),
        QItemSelectionModel::ClearAndSelect);
  }
  grdObject_->scrollToTop();
  grdObject_->show();
}

// The contents stay in the hidden controls; ShowSheetTitles relies on this for the remembered
// title.
void frmExtraView::HideTable() {
  cboTitle_->hide();
  grdObject_->hide();
  cmdRefresh_->hide();
}

// Keeps the frame and the grid at fixed margins. At 9600 by 7200 twips the frame is 9480 by 7080,
// and the grid 9600 - 480 = 9120 by 7200 - 960 - 240 = 6000.
void frmExtraView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (isMinimized()) return;
  const int innerWidth = width() * Common::frmTwips::kTwipsPerPixel;
  const int innerHeight = height() * Common::frmTwips::kTwipsPerPixel;
  // A window too small for the grid keeps the places it had.
  if (innerWidth <= 2 * kGridLeft || innerHeight <= kExtraGridTop + kGridLeft) return;
  Placed(shpBack_, kBackInset, kBackInset, innerWidth - 2 * kBackInset,
         innerHeight - 2 * kBackInset);
  Placed(grdObject_, kGridLeft, kExtraGridTop, innerWidth - 2 * kGridLeft,
         innerHeight - kExtraGridTop - kGridLeft);
}

ORVIK_REGISTER_CONTROL(frmExtraView)

}  // namespace OrvikClientCtrl2
