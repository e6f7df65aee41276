/*
 * Lists multi-day entries in a grid that can be narrowed by class and text and put in a chosen
 * order. Data passes through stages: ReadParsedData takes the parsed data, BuildSortList orders it
 * into sorted_, and FillGrid picks shown_ from that and writes the lines. A change restarts at the
 * earliest stage it affects, so new data runs all three and a new filter only the last. Grid lines
 * count from 1 and match shown_ from index 0. The busy_ flag keeps these steps from running into
 * each other.
 */
#include "common/ContentWidth.h"
#include "controls/multiscore/frmMultiDayEntryList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>

#include "client/data/clsDataSystem.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "client/network/SignalConnections.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/basClientControlWindows.h"
#include "platform/Timer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// The fixed columns before the event columns.
const QList<ModelGrid::Column> kEntryColumns{
    {"RES_LABEL_MULTI_DAY_ENTRY_ID_1", 720, Qt::AlignRight},
    {"RES_CLIENT_CONTROL_CLASS", 750, Qt::AlignLeft},
    {"RES_CLIENT_CONTROL_RUNNER_NAME", 1140, Qt::AlignLeft},
    {"RES_CLIENT_CONTROL_CLUB_NAME", 1320, Qt::AlignLeft},
    {"RES_WINDOW_CARD_NUMBER", 1020, Qt::AlignRight},
};
constexpr int kEventColumnWidth = 1020;
constexpr int kFilterDelayMs = 1000;
// In twips, 200 pixels at 96 dots per inch; LayOut leaves the controls alone at or below this
// width or height.
constexpr int kLeastInnerTwips = 3000;

// The position in this array is the combo index that BuildSortList passes to SortList, so the
// sequence here must agree with the order numbers used there.
const char* const kOrderKeys[] = {"RES_SORT_ORDER_ENTRY_ID", "RES_SORT_ORDER_CLASS",
                                  "RES_SORT_ORDER_CLUB_NAME", "RES_SORT_ORDER_RUNNER_NAME"};

}  // namespace

// Qt::Window makes this a window of its own even with a parent. parsed_ starts as an empty object,
// so it can be dereferenced before DataSet.
frmMultiDayEntryList::frmMultiDayEntryList(QWidget* parent)
    : QWidget(parent, Qt::Window),
      parsed_(std::make_shared<OrvikClient2::clsMultiDayParsed>()),
      shape1_(new QFrame(this)),
      lblClass_(new QLabel(this)),
      cboClass_(new QComboBox(this)),
      lblOrder_(new QLabel(this)),
      cboOrder_(new QComboBox(this)),
      chkFilter_(new QCheckBox(this)),
      txtFilter_(new QLineEdit(this)),
      timFilter_(new Platform::Timer(this)),
      table_(new ModelGridTable(this)),
      grdMain_(new ModelGrid(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  shape1_->setObjectName(QStringLiteral("Shape1"));
  shape1_->setFrameShape(QFrame::Box);
  lblClass_->setObjectName(QStringLiteral("lblClass"));
  cboClass_->setObjectName(QStringLiteral("cboClass"));
  lblOrder_->setObjectName(QStringLiteral("lblOrder"));
  cboOrder_->setObjectName(QStringLiteral("cboOrder"));
  chkFilter_->setObjectName(QStringLiteral("chkFilter"));
  txtFilter_->setObjectName(QStringLiteral("txtFilter"));
  grdMain_->setObjectName(QStringLiteral("grdMain"));
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_MULTI_DAY_ENTRY_LIST"));
  lblClass_->setText(GetResourceText("RES_LABEL_CLASS"));
  lblOrder_->setText(GetResourceText("RES_LABEL_SHOW_ORDER"));
  chkFilter_->setText(GetResourceText("RES_LABEL_FILTER"));
  // While busy_ is set, FillGrid, OpenEntry, LayOut and the order handler return without doing
  // anything.
  busy_ = true;
  for (const char* key : kOrderKeys) cboOrder_->addItem(GetResourceText(key));
  cboOrder_->setCurrentIndex(0);
  busy_ = false;
  // One timeout per start, so a pause in typing leads to one refill and not to a repeating one.
  timFilter_->setSingleShot(true);
  timFilter_->setInterval(kFilterDelayMs);
  SelectTextOnFocus(txtFilter_);
  // Routes the box's key presses through eventFilter, which picks out Enter.
  txtFilter_->installEventFilter(this);

  PlaceFitted(lblClass_, 300, 300, 780, 255);
  Placed(cboClass_, 1140, 240, 2040, 315);
  PlaceFitted(lblOrder_, 3420, 300, 780, 255);
  Placed(cboOrder_, 4260, 240, 2040, 315);
  PlaceFitted(chkFilter_, 660, 660, 1620, 255);
  Placed(txtFilter_, 2400, 630, 3900, 315);
  resize(ToPixels(9060), ToPixels(6000));

  // Wraps a body in the guarded call. The routine name is kept as a bare pointer inside the
  // connected lambda, so it must be a string literal that outlives the connection.
  const auto handler = [this](const char* routine, auto body) {
    return [this, routine, body] { Common::RunEventHandler(QLatin1String(routine), body); };
  };
  connect(cboClass_, &QComboBox::activated, this,
          handler("frmMultiDayEntryList.cboClass_Click", [this] { FillGrid(); }));
  // Only the order needs a new sort; the class and filter handlers pick again from the existing
  // sorted_.
  connect(cboOrder_, &QComboBox::activated, this,
          handler("frmMultiDayEntryList.cboOrder_Click", [this] {
            if (busy_) return;
            BuildSortList();
            FillGrid();
          }));
  connect(chkFilter_, &QCheckBox::clicked, this,
          handler("frmMultiDayEntryList.chkFilter_Click", [this] { FillGrid(); }));
  // With the box unticked the text has no effect on the list, so no timer is started; ticking it
  // later refills the grid with the text typed by then.
  connect(txtFilter_, &QLineEdit::textChanged, this, [this] {
    if (chkFilter_->isChecked()) timFilter_->start();
  });
  connect(timFilter_, &Platform::Timer::timeout, this,
          handler("frmMultiDayEntryList.timFilter_Timer", [this] { ApplyFilterNow(); }));
  connect(grdMain_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    Common::RunEventHandler(QStringLiteral("frmMultiDayEntryList.grdMain_DblClick"),
                            [this, index] { OpenEntry(index.row()); });
  });
}

// Cut here by hand because the QObject destructor would do it only after the members used by the
// handlers are gone.
frmMultiDayEntryList::~frmMultiDayEntryList() {
  OrvikClient2::DisconnectAll(connections_);
}

// Can be called again: the old connections are dropped first, so a refresh is never handled twice
// or taken from an earlier source.
void frmMultiDayEntryList::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  multiDay_ = clientSystem && clientSystem->DataSystemObject()
                  ? dynamic_cast<OrvikClient2::clsMultiDayData*>(
                        clientSystem->DataSystemObject()->DataObject(
                            OrvikClient2::DataObjectRole::MultiDay))
                  : nullptr;
  if (clientSystem_)
    connections_ << connect(clientSystem_, &OrvikClient2::clsClientSystem::Connecting, this, [this] {
      Common::RunEventHandler(QStringLiteral("frmMultiDayEntryList.mClientSystem_Connecting"),
                              [this] { Common::basCommonFunction::SafeUnload(this); });
    });
  if (multiDay_)
    connections_ << connect(multiDay_, &OrvikClient2::clsMultiDayData::Refreshed, this, [this] {
      Common::RunEventHandler(QStringLiteral("frmMultiDayEntryList.mMultiDayData_Refreshed"),
                              [this] {
                                // The sequence matters: FillGrid draws from sorted_, so without a
                                // new sort in between it would go on showing entries of the
                                // previous data.
                                ReadParsedData();
                                BuildSortList();
                                FillGrid();
                              });
    });
  ReadParsedData();
  events_ = parsed_->SingleEventDataList();

  // Held while the combo and the columns are rebuilt, and released before the FillGrid call at the
  // end, which would otherwise return at once.
  busy_ = true;
  FillClassCombo();
  QStringList headers;
  QList<int> widths;
  for (const ModelGrid::Column& column : kEntryColumns) {
    headers << GetResourceText(column.headerKey);
    widths << column.widthTwips;
  }
  for (const auto& event : events_) {
    headers << event->MultiDayDisplayName();
    widths << kEventColumnWidth;
  }
  table_->SetColumns(headers);
  // The first five columns take their own alignment and the event columns align right. With three
  // events there are eight headers, and columns 5 to 7 are the event ones.
  for (int column = 0; column < headers.size(); ++column)
    table_->SetColumnAlignment(column, column < kEntryColumns.size()
                                           ? kEntryColumns[column].alignment
                                           : Qt::Alignment(Qt::AlignRight));
  grdMain_->setModel(table_);
  grdMain_->SetColumnWidths(widths);
  busy_ = false;
  BuildSortList();
  FillGrid();
}

// The cached texts are keyed by entry address. They must go together with the old data, or a new
// entry placed at a freed address would show another entry's text. Without multi-day data an empty
// object keeps parsed_ from being null.
void frmMultiDayEntryList::ReadParsedData() {
  rowTexts_.clear();
  parsed_ = multiDay_ ? multiDay_->SharedParsedData()
                      : std::make_shared<const OrvikClient2::clsMultiDayParsed>();
}

// Each item carries its 1-based position in the class table as data, with 0 for all classes;
// FillGrid turns the position back into a name.
void frmMultiDayEntryList::FillClassCombo() {
  const Common::ContentWidth::GrowthHold fitOnce(cboClass_);
  cboClass_->clear();
  cboClass_->addItem(GetResourceText("RES_ALL_CLASSES"), 0);
  int position = 0;
  for (const auto& multiDayClass : parsed_->MultiDayClassTable())
    cboClass_->addItem(multiDayClass->ClassName(), ++position);
  cboClass_->setCurrentIndex(0);
}

void frmMultiDayEntryList::BuildSortList() {
  // A combo with no selection has index -1, which is raised to 0, the entry id order.
  sorted_ = MultiDayEntryRows::SortList(*parsed_, std::max(0, cboOrder_->currentIndex()));
}

void frmMultiDayEntryList::FillGrid() {
  if (busy_) return;
  busy_ = true;
  const int position = cboClass_->currentData().toInt();
  const auto& classes = parsed_->MultiDayClassTable();
  // Positions outside the table give an empty name, as the all-classes item does. With three
  // classes, 2 gives the second name, while 0 and 4 give none.
  const QString className =
      position >= 1 && position <= classes.Count() ? classes.Item(position)->ClassName() : QString();
  const MultiDayEntryRows::TextFilter filter(chkFilter_->isChecked(), txtFilter_->text());
  shown_ = MultiDayEntryRows::Shown(sorted_, className, filter);

  grdMain_->setUpdatesEnabled(false);
  // Read before SetRows replaces the lines. The place is kept by line number and not by entry, so
  // after a new order a different entry may be the current one.
  const int currentLine = grdMain_->currentIndex().row();
  const int topLine = grdMain_->verticalScrollBar()->value();
  QList<QStringList> rows;
  rows.reserve(static_cast<qsizetype>(shown_.size()));
  for (const auto& entry : shown_) {
    // try_emplace adds an empty list only for an entry not yet cached, so Row runs once per entry
    // until ReadParsedData clears the map.
    auto [line, added] = rowTexts_.try_emplace(entry.get());
    if (added) line->second = MultiDayEntryRows::Row(*entry, events_);
    rows << line->second;
  }
  table_->SetRows(std::move(rows));
  const int lastLine = table_->rowCount() - 1;
  const int line = std::clamp(currentLine, 1, lastLine);
  grdMain_->setCurrentIndex(table_->index(line, 0));
  grdMain_->selectRow(line);
  grdMain_->verticalScrollBar()->setValue(std::clamp(topLine, 0, lastLine));
  grdMain_->setUpdatesEnabled(true);
  busy_ = false;
}

void frmMultiDayEntryList::ApplyFilterNow() {
  // Enter can come while the delay is still running; without the stop the grid would be filled a
  // second time when it ends.
  timFilter_->stop();
  FillGrid();
}

void frmMultiDayEntryList::OpenEntry(int line) {
  if (busy_ || !clientSystem_) return;
  if (line < 1 || line > static_cast<int>(shown_.size())) return;
  basClientControl::ShowMultiDayEntryEditWindow(clientSystem_,
                                                shown_[static_cast<size_t>(line - 1)]->ObjectId());
}

bool frmMultiDayEntryList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtFilter_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Qt reports the main key as Return and the keypad key as Enter. Returning true keeps the key
    // press from reaching the text box.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Common::RunEventHandler(QStringLiteral("frmMultiDayEntryList.txtFilter_KeyPress"),
                              [this] { ApplyFilterNow(); });
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void frmMultiDayEntryList::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
}

void frmMultiDayEntryList::LayOut() {
  if (isMinimized() || busy_) return;
  const int least = ToPixels(kLeastInnerTwips);
  // At or below the least size the last geometry stays, so the subtractions below cannot give a
  // negative width or height.
  if (width() <= least || height() <= least) return;
  shape1_->setGeometry(ToPixels(60), ToPixels(60), width() - ToPixels(105),
                       height() - ToPixels(105));
  // The grid starts 300 twips from the left and 1020 from the top, under the filter box that ends
  // at 945. It leaves 270 twips at the right and 255 at the bottom.
  grdMain_->setGeometry(ToPixels(300), ToPixels(1020), width() - ToPixels(570),
                        height() - ToPixels(1275));
}

ORVIK_REGISTER_CONTROL(frmMultiDayEntryList)

}  // namespace OrvikClientCtrl2
