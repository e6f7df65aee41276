/*
 * Shows a series' entries in a grid and runs export, import and delete-all on them through the
 * manager. SortedEntries picks and orders the entries by the two combos, the result is kept in
 * sorted_, and the grid model reads its cells from that same vector through a pointer. A new
 * sorted_ therefore has to be followed by a model reset or announced as a sort, which RefreshGrid
 * and Reorder do. DataSet comes first, since without a manager the list and its commands do
 * nothing. busy_ keeps changes made by code from running the combo handlers and blocks layout
 * during a refill.
 */
#include "eventmanager/multiday/frmMultiEventEntryList.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>
#include <algorithm>

#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/multiday/basMultiDayEntryFile.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "eventmanager/multiday/frmManagerError.h"
#include "eventmanager/multiday/frmMultiEventImportEntry.h"
#include "platform/Prompt.h"
#include "platform/RuntimeError.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::clsMultiDayEntryData;
using OrvikClientCtrl2::Placed;
using Platform::Prompt;

// The form's starting size in twips, the unit of the Placed calls as well; resize converts it to
// pixels.
constexpr int kEntryListWidth = 10695;
constexpr int kEntryListHeight = 6135;
// The columns before the first stage column. The widths, the headings and the cases 0 to 4 in
// EntryGridModel::Text all follow this one order, so a new fixed column has to be added to each of
// them.
constexpr int kFixedEntryColumns = 5;
// Counts the "EntryList-" prefix together with the series name, but neither the folder nor ".csv".
constexpr int kExportNameLength = 180;
const int kFixedColumnWidths[kFixedEntryColumns] = {720, 750, 1140, 1320, 1020};
constexpr int kStageColumnWidth = 1020;
const char* const kFixedColumnHeadings[kFixedEntryColumns] = {
    "RES_LABEL_MULTI_DAY_ENTRY_ID_1", "RES_CLIENT_CONTROL_CLASS", "RES_CLIENT_CONTROL_RUNNER_NAME",
    "RES_CLIENT_CONTROL_CLUB_NAME", "RES_WINDOW_CARD_NUMBER"};

// Gives RunEventHandler the name of the routine it runs, for example
// "frmMultiEventEntryList.cmdExport_Click".
QString EntryListRoutine(const char* handler) {
  return QStringLiteral("frmMultiEventEntryList.") + QString::fromLatin1(handler);
}

// The cell of an entry at a stage: empty when it does not run there, else
// its start time (or "**:**"), behind the stage's class when that differs.
QString StageCell(const clsMultiDayEntryData& entry, const QString& stageId) {
  if (!entry.EventEntry(stageId)) return QString();
  QString time = entry.EventStartTimeToString(stageId, QStringLiteral("hh:nn"));
  if (time.isEmpty()) time = QStringLiteral("**:**");
  const QString stageClass = entry.EventClassName(stageId);
  // With a start time text of "10:05", an entry of class H21 that runs this stage in H35 gives
  // "H35 10:05", one that stays in H21 gives just "10:05", and an H35 start without a time gives
  // "H35 **:**".
  if (!stageClass.isEmpty() && stageClass != entry.ClassName()) return stageClass + QLatin1Char(' ') + time;
  return time;
}

// Whether the file holds a line with more than spaces and tabs.
bool HoldsText(const QString& path) {
  const QStringList lines =
      basEventManager::LoadTextLines(path, false, Common::basCommonFunction::GetSpecifiedLcid());
  // An empty file has no such line and yields false, so ImportList does not take it for a file
  // that was misread.
  return std::any_of(lines.begin(), lines.end(), [](const QString& line) { return !line.trimmed().isEmpty(); });
}

}  // namespace

// Reads the cells from the sorted entries when they are drawn, so that a
// refill is one sort and a scroll costs only the rows shown.
class frmMultiEventEntryList::EntryGridModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Keeps the pointer and makes no copy of the entries, so the vector has to stay in place for as
  // long as the model is read. The reset makes the view drop its old indexes and ask again for row
  // and column counts, which is needed when stages or entries have come or gone.
  void Reset(const std::vector<std::shared_ptr<clsMultiDayEntryData>>* entries, QStringList stageIds,
             QStringList stageNames) {
    beginResetModel();
    entries_ = entries;
    stageIds_ = std::move(stageIds);
    stageNames_ = std::move(stageNames);
    endResetModel();
  }

  // The same rows put in another order by `reorder`: the grid keeps its
  // columns, whose texts stay the same.
  template <class Reorder>
  void Sort(Reorder reorder) {
    // The reordering has to happen between the two signals, so that the view can prepare before
    // the rows change and repaint after. No persistent index is moved here, so the selection stays
    // at its row number and does not follow its entry.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    reorder();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  }

  const QStringList& StageIds() const { return stageIds_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    // A valid parent asks for the children of a cell, and a flat table has none.
    if (parent.isValid()) return 0;
    // At least one row is reported even without entries. RefreshGrid relies on this: its last row
    // is then never below 0, which keeps its clamps valid.
    return std::max<int>(entries_ ? static_cast<int>(entries_->size()) : 0, 1);
  }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : kFixedEntryColumns + static_cast<int>(stageIds_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::TextAlignmentRole) {
      const int column = index.column();
      // The entry id, the card number (column 4) and the stage columns behind it are set to the
      // right; class, runner and club to the left.
      const bool right = column == 0 || column >= kFixedEntryColumns - 1;
      return QVariant::fromValue(Qt::Alignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    if (role != Qt::DisplayRole) return QVariant();
    return Text(index.row(), index.column());
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QVariant();
    return Heading(section);
  }

  QString Heading(int column) const {
    if (column < kFixedEntryColumns) return GetResourceText(kFixedColumnHeadings[column]);
    // Past the last stage, value() gives an empty string where indexing would fail.
    return stageNames_.value(column - kFixedEntryColumns);
  }

  // `row` counted from 0; the empty row of an empty list has no texts.
  QString Text(int row, int column) const {
    // Also covers the time before the first Reset, when entries_ is still null.
    if (!entries_ || row < 0 || row >= static_cast<int>(entries_->size())) return QString();
    const clsMultiDayEntryData& entry = *(*entries_)[row];
    switch (column) {
      case 0: return entry.EntryId();
      case 1: return entry.ClassName();
      case 2: return entry.RunnerName1();
      case 3: return entry.ClubName1();
      case 4: return entry.CardNumberToString();
      // Column 5 is the first stage, so column 6 reads stageIds_ at 1.
      default: return StageCell(entry, stageIds_.value(column - kFixedEntryColumns));
    }
  }

 private:
  // Not owned: points at the form's sorted_ from the first refill on.
  const std::vector<std::shared_ptr<clsMultiDayEntryData>>* entries_ = nullptr;
  QStringList stageIds_;
  QStringList stageNames_;
};

// Builds the controls, sets fonts and texts, and connects the handlers last. Qt::Window makes the
// form a window of its own even when it has a parent, which still owns it.
frmMultiEventEntryList::frmMultiEventEntryList(QWidget* parent)
    : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmMultiEventEntryList"));
  // Closing the form deletes it, so it has to be created with new, and a pointer kept to it is
  // dead after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  lblClass_ = Placed(new QLabel(this), 240, 225, 900, 255);
  cboClass_ = Placed(new QComboBox(this), 1200, 180, 2400, 330);
  cboClass_->setObjectName(QStringLiteral("cboClass"));
  lblOrder_ = Placed(new QLabel(this), 3840, 225, 1200, 255);
  cboOrder_ = Placed(new QComboBox(this), 5100, 180, 2400, 330);
  cboOrder_->setObjectName(QStringLiteral("cboOrder"));
  grdMain_ = Placed(new QTableView(this), 240, 660, kEntryListWidth - 1740, kEntryListHeight - 900);
  grdMain_->setObjectName(QStringLiteral("grdMain"));
  model_ = new EntryGridModel(this);
  grdMain_->setModel(model_);
  grdMain_->verticalHeader()->hide();
  grdMain_->verticalHeader()->setDefaultSectionSize(Common::frmTwips::ToPixels(240));
  grdMain_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdMain_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdMain_->setSelectionMode(QAbstractItemView::SingleSelection);
  grdMain_->setWordWrap(false);
  // The buttons start at 9315 and the grid ends at 240 + 8955 = 9195, which leaves a gap of 120
  // twips. LayOut repeats the offsets 1740, 900, 1380 and 615, so a change here has to be made
  // there too.
  const int buttonLeft = kEntryListWidth - 1380;
  cmdExport_ = Placed(new QPushButton(this), buttonLeft, 660, 1200, 375);
  cmdExport_->setObjectName(QStringLiteral("cmdExport"));
  cmdImport_ = Placed(new QPushButton(this), buttonLeft, 1140, 1200, 375);
  cmdImport_->setObjectName(QStringLiteral("cmdImport"));
  cmdDeleteAll_ = Placed(new QPushButton(this), buttonLeft, 1620, 1200, 375);
  cmdDeleteAll_->setObjectName(QStringLiteral("cmdDeleteAll"));
  cmdClose_ = Placed(new QPushButton(this), buttonLeft, kEntryListHeight - 615, 1200, 375);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  for (QPushButton* button : {cmdExport_, cmdImport_, cmdDeleteAll_, cmdClose_}) button->setAutoDefault(false);
  resize(Common::frmTwips::ToPixels(kEntryListWidth), Common::frmTwips::ToPixels(kEntryListHeight));

  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_MULTI_DAY_ENTRY_LIST"));
  cmdClose_->setText(GetResourceText("RES_BUTTON_CLOSE"));
  cmdExport_->setText(GetResourceText("RES_WINDOW_BUTTON_FILE_EXPORT"));
  cmdImport_->setText(GetResourceText("RES_BUTTON_MULTIDAY_IMPORT_ENTRY_DATA"));
  cmdDeleteAll_->setText(GetResourceText("RES_BUTTON_DELETE_ALL"));
  lblOrder_->setText(GetResourceText("RES_LABEL_SHOW_ORDER"));
  lblClass_->setText(GetResourceText("RES_LABEL_CLASS"));
  // Fitted only now, because the width a button needs depends on the font and the text set above.
  for (QPushButton* button : {cmdExport_, cmdImport_, cmdDeleteAll_, cmdClose_})
    Common::ContentWidth::FitText(button);
  busy_ = true;
  // The items have to stand in the order of the Order enum, because SortedEntries compares the
  // combo's index with its values: index 2 is ByClubName.
  for (const char* key : {"RES_SORT_ORDER_ENTRY_ID", "RES_SORT_ORDER_CLASS", "RES_SORT_ORDER_CLUB_NAME",
                          "RES_SORT_ORDER_RUNNER_NAME"})
    cboOrder_->addItem(GetResourceText(key));
  cboOrder_->setCurrentIndex(ByEntryId);
  busy_ = false;

  // The combos are connected after the orders were filled in, so building the form starts no
  // refill.
  connect(cboClass_, &QComboBox::currentIndexChanged, this,
          [this] { Common::RunEventHandler(EntryListRoutine("cbo_Click"), [this] { Reselect(); }); });
  connect(cboOrder_, &QComboBox::currentIndexChanged, this,
          [this] { Common::RunEventHandler(EntryListRoutine("cbo_Click"), [this] { Reorder(); }); });
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdDeleteAll_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(EntryListRoutine("cmdDeleteAll_Click"), [this] { DeleteAll(); }); });
  connect(cmdExport_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(EntryListRoutine("cmdExport_Click"), [this] { ExportList(); }); });
  connect(cmdImport_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(EntryListRoutine("cmdImport_Click"), [this] { ImportList(); }); });
}

// Can be called again with another manager: the old one's signals are cut first, so that a refresh
// does not arrive from both, or twice from the same one. A null manager ends the connection but
// leaves the rows shown as they are.
void frmMultiEventEntryList::DataSet(clsMultiDayManager* aMultiDayManager) {
  if (mMultiDayManager_) mMultiDayManager_->disconnect(this);
  mMultiDayManager_ = aMultiDayManager;
  if (!mMultiDayManager_) return;
  connect(mMultiDayManager_, &clsMultiDayManager::ClassDataRefreshed, this, [this] {
    Common::RunEventHandler(EntryListRoutine("mMultiDayManager_ClassDataRefreshed"), [this] { FillClassCombo(); });
  });
  connect(mMultiDayManager_, &clsMultiDayManager::EntryDataRefreshed, this, [this] {
    Common::RunEventHandler(EntryListRoutine("mMultiDayManager_EntryDataRefreshed"), [this] {
      RefreshSortList();
      RefreshGrid();
    });
  });
  // The class combo is filled before the sort, because SortedEntries takes its filter from the
  // combo's index.
  FillClassCombo();
  RefreshSortList();
  RefreshGrid();
}

void frmMultiEventEntryList::FillClassCombo() {
  if (!mMultiDayManager_) return;
  // The earlier value is put back at the end instead of false, so that a caller that is already
  // busy stays so.
  const bool wasBusy = busy_;
  busy_ = true;
  // "All classes" takes index 0, which makes the index of each class equal to its position in the
  // class table, counted from 1. SortedEntries depends on this.
  QStringList names{GetResourceText("RES_ALL_CLASSES")};
  for (const auto& multiDayClass : mMultiDayManager_->MultiDayClassTable()) names << multiDayClass->ClassName();
  cboClass_->clear();
  cboClass_->addItems(names);
  cboClass_->setCurrentIndex(0);
  busy_ = wasBusy;
}

void frmMultiEventEntryList::Reselect() {
  // While busy_ is set, the index was changed by code and not by the user.
  if (busy_) return;
  RefreshSortList();
  RefreshGrid();
}

// Another order of the rows shown: when they are the same entries under the
// same stages, the grid is told of a sort instead of a refill.
void frmMultiEventEntryList::Reorder() {
  if (busy_ || !mMultiDayManager_) return;
  std::vector<std::shared_ptr<clsMultiDayEntryData>> next = SortedEntries();
  // Sorting the raw pointers takes the order out of the comparison: e3, e1, e2 and e1, e2, e3 give
  // the same list, so only a difference in the entries themselves counts.
  const auto entries = [](const std::vector<std::shared_ptr<clsMultiDayEntryData>>& list) {
    std::vector<const clsMultiDayEntryData*> pointers;
    pointers.reserve(list.size());
    for (const auto& entry : list) pointers.push_back(entry.get());
    std::sort(pointers.begin(), pointers.end());
    return pointers;
  };
  QStringList stageIds;
  for (const auto& stage : mMultiDayManager_->SingleEventDataList()) stageIds << stage->MultiDayEventId();
  // The entries can differ although only the order was changed, because the order by class takes
  // them from the class tables and the other orders from the manager's entry table. Changed stages
  // need other columns, which a sort does not bring.
  if (stageIds != model_->StageIds() || entries(next) != entries(sorted_)) {
    sorted_ = std::move(next);
    RefreshGrid();
    return;
  }
  // The move replaces the contents of sorted_ but not its address, so the model's pointer remains
  // valid.
  model_->Sort([&] { sorted_ = std::move(next); });
}

// The model sees the new vector at once, but the view learns of it only from the reset in
// RefreshGrid, so that call has to follow directly.
void frmMultiEventEntryList::RefreshSortList() {
  if (!mMultiDayManager_) return;
  sorted_ = SortedEntries();
}

// Gives each entry a text key, sorts by it and returns the entries alone. It needs a manager; the
// callers test for one.
std::vector<std::shared_ptr<clsMultiDayEntryData>> frmMultiEventEntryList::SortedEntries() const {
  const int classNumber = cboClass_->currentIndex();
  const OrvikClient2::MultiDayClassTable& classes = mMultiDayManager_->MultiDayClassTable();
  // Index 0 is "all classes" and -1 an empty combo; both leave the list unfiltered.
  const bool filtered = classNumber >= 1 && classNumber <= classes.Count();
  const QString filter = filtered ? classes.Item(classNumber)->ClassName() : QString();
  std::vector<std::pair<QString, std::shared_ptr<clsMultiDayEntryData>>> keyed;
  const int order = cboOrder_->currentIndex();
  if (order == ByClass) {
    for (int position = 1; position <= classes.Count(); ++position) {
      const auto& multiDayClass = classes.Item(position);
      if (filtered && multiDayClass->ClassName() != filter) continue;
      // The key starts with the class's position in the table, so classes come in table order and
      // not by name, and the entries of a class follow by their id key.
      const QString classKey = basEventManager::EntryIdSortKey(QString::number(position));
      for (const auto& entry : multiDayClass->EntryTable())
        keyed.emplace_back(classKey + basEventManager::EntryIdSortKey(entry->EntryId()), entry);
    }
  } else {
    const OrvikClient2::MultiDayEntryTable& entries = mMultiDayManager_->EntryDataTable();
    keyed.reserve(entries.Count());
    for (const auto& entry : entries) {
      if (filtered && entry->ClassName() != filter) continue;
      const QString idKey = basEventManager::EntryIdSortKey(entry->EntryId());
      // Entries of the same club or runner fall back to the order of their id keys. By entry id
      // the prefix is empty and the id key decides alone.
      const QString prefix =
          order == ByClubName ? entry->ClubName1() : order == ByRunnerName ? entry->RunnerName1() : QString();
      keyed.emplace_back(prefix + idKey, entry);
    }
  }
  // A later entry goes before an earlier one of the same key.
  std::reverse(keyed.begin(), keyed.end());
  // The sort has to be stable: entries with equal keys keep the reversed order from the line
  // above, while std::sort could leave them in any order. Keys are compared by character code, not
  // by the rules of a language.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::shared_ptr<clsMultiDayEntryData>> sorted;
  sorted.reserve(keyed.size());
  for (auto& [key, entry] : keyed) sorted.push_back(std::move(entry));
  return sorted;
}

void frmMultiEventEntryList::RefreshGrid() {
  // busy_ also stops a second refill from starting inside this one.
  if (busy_ || !mMultiDayManager_) return;
  busy_ = true;
  // The reset loses the current row and the scroll position, so both are noted first. rowAt gives
  // -1 when no row lies at the top, which counts as row 0.
  const int currentRow = grdMain_->currentIndex().isValid() ? grdMain_->currentIndex().row() : 0;
  const int topRow = std::max(grdMain_->rowAt(0), 0);
  grdMain_->setUpdatesEnabled(false);
  // The stage columns follow the stages the series has now.
  QStringList stageIds;
  QStringList stageNames;
  for (const auto& stage : mMultiDayManager_->SingleEventDataList()) {
    stageIds << stage->MultiDayEventId();
    stageNames << stage->MultiDayDisplayName();
  }
  {
    // Each column is as wide as its design width, or as its heading and its
    // texts need in the font in use: measured once, for the refill.
    const Common::ContentWidth::GrowthHold fitOnce(grdMain_);
    model_->Reset(&sorted_, stageIds, stageNames);
    // One width per column: with three stages the list grows from 5 to 8 entries, the last three
    // at kStageColumnWidth.
    QList<int> widths(std::begin(kFixedColumnWidths), std::end(kFixedColumnWidths));
    widths.resize(model_->columnCount(), kStageColumnWidth);
    Common::ContentWidth::SetColumnWidths(grdMain_, widths);
  }
  // Both positions come back as row numbers, not as entries. If 40 rows shrink to 12, the last row
  // is 11 and a current row of 30 becomes 11.
  const int lastRow = model_->rowCount() - 1;
  grdMain_->scrollTo(model_->index(std::clamp(topRow, 0, lastRow), 0), QAbstractItemView::PositionAtTop);
  grdMain_->selectRow(std::clamp(currentRow, 0, lastRow));
  grdMain_->setUpdatesEnabled(true);
  busy_ = false;
}

QString frmMultiEventEntryList::CellText(int row, int column) const {
  if (row == 0) return model_->Heading(column);
  // The headings take row 0 here, so row 3 is the entry at index 2 of the model.
  return model_->Text(row - 1, column);
}

// One more than the model's rows for the headings, so an empty list counts 2.
int frmMultiEventEntryList::RowCount() const { return model_->rowCount() + 1; }

int frmMultiEventEntryList::ColumnCount() const { return model_->columnCount(); }

// Puts the error's description in place of $1 in the "not saved" text.
void frmMultiEventEntryList::ShowFailure(const QString& title, const QString& detail) {
  Prompt::Message message;
  message.text = GetResourceText("RES_MESSAGE_MULTIDAY_ENTRY_FILE_NOT_SAVED").replace(QStringLiteral("$1"), detail);
  message.title = title;
  message.icon = Prompt::Icon::Exclamation;
  Prompt::Current().ShowMessage(message);
}

// Empties the list in memory first and then saves, since SaveEntryFile is given no table and the
// manager's own has to be set before it. Each failure up to the save leaves the manager with the
// entries it had.
void frmMultiEventEntryList::DeleteAll() {
  if (!mMultiDayManager_) return;
  Prompt::Message question;
  question.text = GetResourceText("RES_MESSAGE_DELETE_ALL_CONFIRM");
  question.title = cmdDeleteAll_->text();
  question.icon = Prompt::Icon::Question;
  question.buttons = Prompt::Buttons::OkCancel;
  // The manager is tested again after the prompt, because it can be destroyed while the question
  // is open; the QPointer is null then.
  if (Prompt::Current().ShowMessage(question) != Prompt::Answer::Ok || !mMultiDayManager_) return;
  try {
    // Comes before any change, so a failed backup ends the command with the entries still in
    // place.
    mMultiDayManager_->BackupEntryFile();
    const OrvikClient2::MultiDayEntryTable before = mMultiDayManager_->EntryDataTable();
    mMultiDayManager_->setEntryDataTable(OrvikClient2::MultiDayEntryTable());
    try {
      mMultiDayManager_->SaveEntryFile();
    } catch (...) {
      // Puts the old table back after any exception, so that memory does not show an empty list
      // that was never saved. The rethrow leaves the message to the outer handler, which takes
      // only RuntimeError; others go on to the caller.
      mMultiDayManager_->setEntryDataTable(before);
      throw;
    }
  } catch (const Platform::RuntimeError& error) {
    ShowFailure(question.title, error.description());
    return;
  }
  // Reached only after a successful save, and outside the try so that an error while loading is
  // not reported as a failed save.
  mMultiDayManager_->LoadEntryAndResult();
}

QString frmMultiEventEntryList::DefaultExportPath() const {
  const QString name = mMultiDayManager_ ? mMultiDayManager_->MultiDayEventName() : QString();
  // The cut applies before the extension is added, so ".csv" is never lost. The prefix has 10
  // characters, which leaves 170 for the series name.
  const QString fileName =
      (QStringLiteral("EntryList-") + Common::CbasGeneral::RemoveInvalidNameChars(name)).left(kExportNameLength);
  return Common::CbasGeneral::AddPathSeparator(
             Common::CbasWinAPI::GetSpecialFolder(0, Common::CbasWinAPI::kDesktopFolder)) +
         fileName + QStringLiteral(".csv");
}

void frmMultiEventEntryList::ExportList() {
  if (!mMultiDayManager_) return;
  Prompt::FileRequest request;
  request.kind = Prompt::FileDialog::Save;
  request.title = GetResourceText("RES_WINDOW_BUTTON_FILE_EXPORT");
  request.fileName = DefaultExportPath();
  request.filter = GetResourceText("RES_META_CSV_FILE_PATTERN");
  request.confirmOverwrite = true;
  const QStringList chosen = Prompt::Current().AskFiles(request);
  // An empty answer means no file was chosen. The manager may also have gone while the dialog was
  // open.
  if (chosen.isEmpty() || chosen.first().isEmpty() || !mMultiDayManager_) return;
  try {
    // Writes the manager's whole entry table and not sorted_, so the class filter and the order of
    // the grid have no effect on the file.
    basEventManager::WriteMultiDayEntryFile(mMultiDayManager_->EntryDataTable(), mMultiDayManager_->StageIdList(),
                                            chosen.first(), false, false);
  } catch (const Platform::RuntimeError& error) {
    Prompt::Message message;
    message.text = error.description();
    message.title = request.title;
    message.icon = Prompt::Icon::Exclamation;
    Prompt::Current().ShowMessage(message);
  }
}

void frmMultiEventEntryList::ImportList() {
  if (!mMultiDayManager_) return;
  Prompt::FileRequest request;
  request.kind = Prompt::FileDialog::Open;
  request.title = GetResourceText("RES_WINDOW_BUTTON_FILE_EXPORT");
  request.filter = GetResourceText("RES_META_CSV_FILE_PATTERN");
  const QStringList chosen = Prompt::Current().AskFiles(request);
  if (chosen.isEmpty() || !Common::CbasGeneral::FileExists(chosen.first()) || !mMultiDayManager_) return;
  // The file is read into a table of its own; the series' entries are not touched here, and the
  // import dialog receives the result.
  OrvikClient2::MultiDayEntryTable imported;
  QStringList errorLines;
  try {
    basEventManager::ReadMultiDayEntryFile(chosen.first(), imported, errorLines);
  } catch (const Platform::RuntimeError& error) {
    // A file that fails to read as a whole is reported in the same window as faulty lines.
    errorLines << error.description();
  }
  // A single error line stops the import, so a partly read file never reaches the dialog. The
  // error window is shown without waiting and belongs to this form.
  if (!errorLines.isEmpty()) {
    auto* window = new frmManagerError(this);
    window->ShowErrorList(errorLines);
    window->show();
    return;
  }
  // A file with text but no entry was not read as meant: replacing the
  // series' list with it would empty the list.
  if (imported.Count() == 0 && HoldsText(chosen.first())) {
    Prompt::Message message;
    message.text = GetResourceText("RES_MESSAGE_IMPORT_NO_ENTRY")
                       .replace(QStringLiteral("$1"), QFileInfo(chosen.first()).fileName());
    message.title = GetResourceText("RES_WINDOW_TITLE_IMPORT_MULTI_DAY_ENTRY_LIST");
    message.icon = Prompt::Icon::Exclamation;
    Prompt::Current().ShowMessage(message);
    return;
  }
  frmMultiEventImportEntry dialog(this);
  dialog.DataSet(mMultiDayManager_, imported);
  dialog.exec();
}

void frmMultiEventEntryList::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Common::RunEventHandler(EntryListRoutine("Form_Resize"), [this] { LayOut(); });
}

void frmMultiEventEntryList::LayOut() {
  using Common::frmTwips::kTwipsPerPixel;
  const int width = this->width() * kTwipsPerPixel;
  const int height = this->height() * kTwipsPerPixel;
  // A form that is minimized or too small keeps its last layout, since the sizes below would
  // shrink the grid to almost nothing or below zero. Both limits are in twips, like the converted
  // width and height.
  if (busy_ || isMinimized() || height <= 3000 || width <= 4500) return;
  Placed(grdMain_, 240, 660, width - 1740, height - 900);
  // These three buttons follow the right edge and keep their height on the form; the close button
  // also follows the bottom edge.
  for (QPushButton* button : {cmdExport_, cmdImport_, cmdDeleteAll_})
    button->move(Common::frmTwips::ToPixels(width - 1380), button->y());
  cmdClose_->move(Common::frmTwips::ToPixels(width - 1380), Common::frmTwips::ToPixels(height - 615));
}

ORVIK_REGISTER_CONTROL(frmMultiEventEntryList)

}  // namespace OrvikEventManager2
