/*
 * Fills a class box, a club box and a grid from an event document and turns clicks, double clicks
 * and Enter into searches, entry editors, exports and prints. A host calls DataSet to attach the
 * document and setActive to fill the page; after that the document's signals drive FillClassList,
 * FillClubList and RefreshEntryList, each of which reads the document afresh. Signal and key
 * handlers go through Run, which names them for the shared event handler. busy_ marks the
 * stretches where the code itself changes boxes or layout, and exportState_ carries an export from
 * the button click to the signal that ends it.
 */
#include "eventmanager/entries/ctlSingleEventRunner.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "client/data/clsManagerClass.h"
#include "client/entities/clsManagerRunner.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/classes/frmStartDraw.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/entries/EntryListRows.h"
#include "eventmanager/entries/frmEditEntry.h"
#include "eventmanager/entries/frmExtraEntry.h"
#include "eventmanager/window/ctlSingleEventExport.h"
#include "eventmanager/window/frmManagerSearchResult.h"
#include "platform/SoundPlayer.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::kTwipsPerPixel;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::Placed;
using RunnerPointer = std::shared_ptr<OrvikClient2::clsManagerRunner>;

const QString kStartListStyleType = QStringLiteral("start-list");
constexpr Qt::Alignment kEntryListLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kEntryListRight = Qt::AlignRight | Qt::AlignVCenter;
// The side column starts at 9660 twips and is 1335 wide, so it ends at 10995, which is
// kDesignWidth. LayOut keeps the same right alignment by placing the column at width - 1335;
// change these constants together with the design width.
constexpr int kEntryListSideLeft = 9660;
constexpr int kEntryListSideWidth = 1335;

void EntryListBeep() { Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep); }

}  // namespace

// Builds the controls at design positions given in twips, then sets texts, defaults, grid columns
// and signal connections. No document is attached yet, and the list methods return early until
// DataSet supplies one.
ctlSingleEventRunner::ctlSingleEventRunner(QWidget* parent)
    : QWidget(parent),
      optClass_(Placed(new QRadioButton(this), 0, 0, 975, 315)),
      cboClass_(Placed(new QComboBox(this), 1020, 0, 1695, 300)),
      optClub_(Placed(new QRadioButton(this), 3000, 0, 975, 315)),
      cboClub_(Placed(new QComboBox(this), 4020, 0, 3075, 300)),
      lblClass_(Placed(new QLabel(this), 0, 60, 840, 255)),
      lblClub_(Placed(new QLabel(this), 3360, 60, 840, 255)),
      table_(new OrvikClientCtrl2::ModelGridTable(this)),
      grdObject_(Placed(new OrvikClientCtrl2::ModelGrid(this), 0, 360, 9495, 2415)),
      txtSearch_(Placed(new QLineEdit(this), kEntryListSideLeft, 1020, kEntryListSideWidth, 270)),
      cmdSearch_(Placed(new QPushButton(this), kEntryListSideLeft, 1320, kEntryListSideWidth, 375)),
      cmdExport_(Placed(new QPushButton(this), kEntryListSideLeft, 1980, kEntryListSideWidth, 375)),
      cmdPrint_(Placed(new QPushButton(this), kEntryListSideLeft, 2460, kEntryListSideWidth, 375)),
      cmdStartDraw_(Placed(new QPushButton(this), kEntryListSideLeft, 3120, kEntryListSideWidth, 375)),
      cmdAddEntry_(Placed(new QPushButton(this), kEntryListSideLeft, 360, kEntryListSideWidth, 375)),
      dlgExport_(new ctlSingleEventExport(this)) {
  setObjectName(QStringLiteral("ctlSingleEventRunner"));
  optClass_->setObjectName(QStringLiteral("optClass"));
  cboClass_->setObjectName(QStringLiteral("cboClass"));
  optClub_->setObjectName(QStringLiteral("optClub"));
  cboClub_->setObjectName(QStringLiteral("cboClub"));
  grdObject_->setObjectName(QStringLiteral("grdObject"));
  txtSearch_->setObjectName(QStringLiteral("txtSearch"));
  cmdSearch_->setObjectName(QStringLiteral("cmdSearch"));
  cmdExport_->setObjectName(QStringLiteral("cmdExport"));
  cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
  cmdStartDraw_->setObjectName(QStringLiteral("cmdStartDraw"));
  cmdAddEntry_->setObjectName(QStringLiteral("cmdAddEntry"));
  dlgExport_->setObjectName(QStringLiteral("dlgExport"));
  dlgExport_->hide();
  resize(ToPixels(kDesignWidth), ToPixels(kDesignHeight));

  Common::basCommonFunction::ApplyFontToControls(this);
  optClass_->setText(GetResourceText("RES_CLIENT_CONTROL_CLASS"));
  optClub_->setText(GetResourceText("RES_CLIENT_CONTROL_CLUB_NAME"));
  lblClass_->setText(GetResourceText("RES_CLIENT_CONTROL_CLASS"));
  lblClub_->setText(GetResourceText("RES_CLIENT_CONTROL_CLUB_NAME"));
  cmdSearch_->setText(GetResourceText("RES_CLIENT_CONTROL_SEARCH"));
  cmdExport_->setText(GetResourceText("RES_WINDOW_BUTTON_FILE_EXPORT"));
  cmdPrint_->setText(GetResourceText("RES_WINDOW_BUTTON_PRINT"));
  cmdStartDraw_->setText(GetResourceText("RES_BUTTON_START_DRAW"));
  cmdAddEntry_->setText(GetResourceText("RES_BUTTON_EXTRA_ENTRY"));
  // The captions come from resources, so their lengths are not known when the design widths are
  // set; these four controls are fitted to the text they ended up with.
  for (QWidget* control : QList<QWidget*>{optClass_, optClub_, lblClass_, lblClub_})
    Common::ContentWidth::FitText(control);
  // The plain labels sit over the same strip as the radio buttons. MoveClassComboBox shows the
  // class label when the page has no class or club choice.
  lblClass_->hide();
  lblClub_->hide();
  optClass_->setChecked(true);
  cboClub_->addItem(GetResourceText("RES_LABEL_ALL"));
  // Qt selects the first item added to an empty box, so the selection is cleared again.
  // RefreshEntryList reads index -1 as no club and leaves the club of its choice at the default.
  cboClub_->setCurrentIndex(-1);
  // The start number must stay in column 0, because OpenRow reads it from there, and the columns
  // must keep the order in which EntryListRows::RowTexts delivers the cells.
  grdObject_->SetTableColumns(table_, {{"RES_CLIENT_CONTROL_START_NUMBER", 840, kEntryListRight},
                                       {"RES_CLIENT_CONTROL_CLASS", 750, kEntryListLeft},
                                       {"RES_CLIENT_CONTROL_START_TIME", 900, kEntryListRight},
                                       {"RES_CLIENT_CONTROL_RUNNER_NAME", 1800, kEntryListLeft},
                                       {"RES_CLIENT_CONTROL_CLUB_NAME", 1500, kEntryListLeft},
                                       {"RES_CLIENT_COURSE", 900, kEntryListLeft},
                                       {"RES_WINDOW_CARD_NUMBER", 1200, kEntryListLeft},
                                       {"RES_CARD_MEMO", 1200, kEntryListLeft}});
  // However low a host places it, the side buttons show whole.
  setMinimumHeight(cmdStartDraw_->geometry().bottom() + 1);
  OrvikClientCtrl2::SelectTextOnFocus(txtSearch_);
  txtSearch_->installEventFilter(this);

  // One handler serves both options and both boxes, since RefreshEntryList reads the whole choice
  // from the controls. Qt emits clicked and activated for user actions, not for setChecked or
  // setCurrentIndex, so the fill methods refresh the grid themselves.
  const auto refresh = [this] { Run("RefreshEntryList", [this] { if (!busy_) RefreshEntryList(); }); };
  connect(optClass_, &QRadioButton::clicked, this, refresh);
  connect(optClub_, &QRadioButton::clicked, this, refresh);
  connect(cboClass_, &QComboBox::activated, this, refresh);
  connect(cboClub_, &QComboBox::activated, this, refresh);
  connect(cmdSearch_, &QPushButton::clicked, this, [this] { Run("cmdSearch_Click", [this] { Search(); }); });
  connect(cmdExport_, &QPushButton::clicked, this, [this] { Run("cmdExport_Click", [this] { ExportFile(); }); });
  connect(cmdPrint_, &QPushButton::clicked, this, [this] { Run("cmdPrint_Click", [this] { Print(); }); });
  connect(cmdStartDraw_, &QPushButton::clicked, this,
          [this] { Run("cmdStartDraw_Click", [this] { OpenStartDraw(); }); });
  connect(cmdAddEntry_, &QPushButton::clicked, this,
          [this] { Run("cmdAddEntry_Click", [this] { OpenExtraEntry(); }); });
  // An index that is not valid becomes row 0, which OpenRow turns away because its entry rows
  // start at 1.
  connect(grdObject_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    Run("grdObject_DblClick", [this, index] { OpenRow(index.isValid() ? index.row() : 0); });
  });
  // An export ends with one of these two signals. Both lead to EndExportWait, so the wait cursor
  // and the disabled buttons are undone with or without data.
  connect(dlgExport_, &ctlSingleEventExport::DataReady, this,
          [this] { Run("dlgExport_DataReady", [this] { OnExportDataReady(); }); });
  connect(dlgExport_, &ctlSingleEventExport::DataFailed, this,
          [this] { Run("dlgExport_DataFailed", [this] { EndExportWait(); }); });
}

ctlSingleEventRunner::~ctlSingleEventRunner() = default;

// Prefixes the handler name with the class name, so that a click on Print is passed on as
// "ctlSingleEventRunner.cmdPrint_Click".
void ctlSingleEventRunner::Run(const char* handler, const std::function<void()>& work) {
  Common::RunEventHandler(QStringLiteral("ctlSingleEventRunner.") + QLatin1String(handler), work);
}

// Attaches a document, or detaches with null. The old document is disconnected first, otherwise
// its changes would still refill this page. Nothing is filled here: setActive(true) does that, and
// the handlers below ignore changes while the page is inactive. document_ is a QPointer, so it
// turns null if the document is destroyed, and the methods that use it test for that.
void ctlSingleEventRunner::DataSet(clsSingleEventManager* aSingleEventManager) {
  if (document_) document_->disconnect(this);
  document_ = aSingleEventManager;
  // The export control may still be bound to the previous document, so the next StartExport has to
  // hand it the new one.
  exportState_ = ExportState::NotPrepared;
  if (!document_) return;
  const auto fillLists = [this] {
    FillClassList();
    FillClubList();
  };
  connect(document_, &clsSingleEventManager::ClassListChanged, this,
          [this, fillLists] { Run("ClassListChanged", [this, fillLists] { if (active_) fillLists(); }); });
  connect(document_, &clsSingleEventManager::DataLoaded, this, [this, fillLists](bool succeeded) {
    Run("DataLoaded", [this, fillLists, succeeded] { if (active_ && succeeded) fillLists(); });
  });
  // A changed start list redraws the rows alone; the class and club boxes keep their contents
  // until one of the two signals above.
  connect(document_, &clsSingleEventManager::StartListChanged, this,
          [this] { Run("StartListChanged", [this] { if (active_) RefreshEntryList(); }); });
}

// Activation rebuilds everything, which makes up for the signals ignored while inactive. Both
// boxes are filled, but the grid is refreshed once, since each fill method does so for its own
// option and just one of the two is checked.
void ctlSingleEventRunner::setActive(bool value) {
  active_ = value;
  if (!value) return;
  FillClassList();
  FillClubList();
}

// Puts the class label at left and the class box 840 twips further right, the label's design
// width: with left 300 the box starts at 1140. The vertical positions stay. The options are
// hidden, not changed, so the view checked at the time remains in force.
void ctlSingleEventRunner::MoveClassComboBox(int left) {
  for (QWidget* control : QList<QWidget*>{optClass_, optClub_, lblClub_, cboClub_}) control->hide();
  lblClass_->move(ToPixels(left), lblClass_->y());
  lblClass_->show();
  cboClass_->move(ToPixels(left + 840), cboClass_->y());
}

// Rebuilds the class box in table order and selects the class shown before by its exact text. If
// that class is gone the first one is chosen, and with no classes the index is -1.
void ctlSingleEventRunner::FillClassList() {
  if (!document_) return;
  // The text has to be taken before clear() removes it; a position would not do, as classes may
  // have been added or moved.
  const QString shown = cboClass_->currentText();
  busy_ = true;
  QStringList classes;
  for (const auto& record : document_->ClassTable()) classes << record->ClassName();
  cboClass_->clear();
  cboClass_->addItems(classes);
  const int found = cboClass_->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
  cboClass_->setCurrentIndex(found >= 0 ? found : (cboClass_->count() > 0 ? 0 : -1));
  busy_ = false;
  if (optClass_->isChecked()) RefreshEntryList();
}

// Rebuilds the club box from the runners. A chosen club that no longer appears among the names is
// appended at the end and selected, so the user's choice survives the disappearance of its last
// entry instead of jumping to another club.
void ctlSingleEventRunner::FillClubList() {
  if (!document_) return;
  const QStringList names = EntryListRows::ClubNames(document_->RunnerTable());
  const QString shown = cboClub_->currentIndex() >= 0 ? cboClub_->currentText() : QString();
  busy_ = true;
  cboClub_->clear();
  cboClub_->addItems(names);
  int found = cboClub_->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (found < 0) {
    cboClub_->addItem(shown);
    found = cboClub_->count() - 1;
  }
  cboClub_->setCurrentIndex(found);
  // Released before the refresh, so that the grid is rebuilt with the box complete and the new
  // selection in place.
  busy_ = false;
  if (optClub_->isChecked()) RefreshEntryList();
}

// Turns the two options and boxes into one EntryListRows::Choice and replaces all grid rows with
// the result. It does not test busy_ itself; callers make sure that the boxes are settled.
void ctlSingleEventRunner::RefreshEntryList() {
  if (!document_) return;
  EntryListRows::Choice choice;
  choice.classView = optClass_->isChecked();
  // Positions count from 1 and 0 means no class: the third class has index 2 and gives 3. This
  // holds because FillClassList adds the classes in the order of the class table.
  choice.classPosition = cboClass_->currentIndex() + 1;
  if (cboClub_->currentIndex() >= 0) choice.club = cboClub_->currentText();
  QList<QStringList> rows;
  for (const RunnerPointer& row : EntryListRows::ListRows(document_->ClassTable(), choice))
    rows.append(EntryListRows::RowTexts(*row));
  // Painting is held back while the rows are exchanged, so the grid is drawn once with the
  // finished list.
  grdObject_->setUpdatesEnabled(false);
  table_->SetRows(std::move(rows));
  grdObject_->setUpdatesEnabled(true);
}

// Looks through all runners of the document, whatever class or club is on display. With no hit the
// typed text stays for correction; with one or more the box is cleared for the next search.
void ctlSingleEventRunner::Search() {
  if (!document_) return;
  const QList<RunnerPointer> hits =
      EntryListRows::Search(document_->RunnerTable(), EntryListRows::SearchText(txtSearch_->text()));
  if (hits.isEmpty()) {
    EntryListBeep();
    Common::basCommonFunction::SafeSetFocus(txtSearch_);
    return;
  }
  if (hits.size() == 1) {
    txtSearch_->clear();
    // The focus is set before the editor opens; set afterwards, it would pull the user back from
    // the new window.
    Common::basCommonFunction::SafeSetFocus(txtSearch_);
    OpenEntry(hits.front());
    return;
  }
  // The hits are captured by reference, so the work has to run before Search returns.
  Common::RunEventHandler(QStringLiteral("ctlSingleEventRunner.ShowSearchResult"), [this, &hits] {
    auto* window = new frmManagerSearchResult(document_->MainFormObject());
    window->DataSet(document_, hits);
    Common::basCommonFunction::ShowFormModeless(document_->MainFormObject(), window);
  });
  txtSearch_->clear();
}

void ctlSingleEventRunner::OpenRow(int row) {
  if (!document_ || row < 1 || row >= table_->rowCount()) return;
  // With a rowCount of 4, rows 1 to 3 get this far. The cell text is read back into a number, and
  // a row without one, such as a vacant slot, stops at the next line.
  const int startNumber = EntryListRows::StartNumberOfCell(table_->Text(row, 0));
  if (startNumber <= 0) return;
  // The runner table is searched by the number as plain decimal text, built anew from the integer
  // and not taken from the cell.
  const RunnerPointer* runner = document_->RunnerTable().Find(QString::number(startNumber));
  if (runner != nullptr) OpenEntry(*runner);
}

// One editor per start number: an open one comes forward instead.
void ctlSingleEventRunner::OpenEntry(const RunnerPointer& runner) {
  if (QWidget* open = frmManagerSearchResult::OpenEntryEditor(runner->StartNumber())) {
    OrvikClientCtrl2::OpenWindowList::BringForward(open);
    return;
  }
  QWidget* owner = document_->MainFormObject();
  // The editor deletes itself when closed, so no pointer to it is kept; the lookup above finds an
  // open one by its start number.
  auto* editor = new frmEditEntry(owner);
  editor->DataSet(document_, runner);
  Common::basCommonFunction::ShowFormModeless(owner, editor);
}

void ctlSingleEventRunner::OpenStartDraw() {
  if (document_) frmStartDraw::Show(this, document_);
}

void ctlSingleEventRunner::OpenExtraEntry() {
  if (document_) frmExtraEntry::Show(this, document_);
}

void ctlSingleEventRunner::ExportFile() { StartExport(ExportState::WaitingForFileExport); }
void ctlSingleEventRunner::Print() { StartExport(ExportState::WaitingForPrint); }

// Starts one export cycle for either button. The export control is bound to the document on first
// use and then reused until DataSet resets the state. A click while another cycle is waiting does
// nothing, and when PrepareData refuses, the state stays Ready with cursor and buttons untouched.
void ctlSingleEventRunner::StartExport(ExportState waiting) {
  if (!document_) return;
  if (exportState_ == ExportState::NotPrepared) {
    dlgExport_->DataSet(document_);
    dlgExport_->Init();
    exportState_ = ExportState::Ready;
  }
  if (exportState_ != ExportState::Ready || !dlgExport_->PrepareData()) return;
  // Qt keeps override cursors on a stack, so this push needs exactly one restore, which
  // EndExportWait performs.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  repaint();
  cmdExport_->setEnabled(false);
  cmdPrint_->setEnabled(false);
  // The state says which window to open once the data is there. OnExportDataReady ignores a signal
  // that arrives before this line, so PrepareData must not report its data from within the call.
  exportState_ = waiting;
}

void ctlSingleEventRunner::OnExportDataReady() {
  // Copied first, because EndExportWait sets the state back to Ready and the choice between file
  // and print would be lost. The wait is ended before the window opens, so the user does not meet
  // it with a wait cursor.
  const ExportState waiting = exportState_;
  if (waiting != ExportState::WaitingForFileExport && waiting != ExportState::WaitingForPrint) return;
  EndExportWait();
  if (waiting == ExportState::WaitingForFileExport)
    dlgExport_->ShowFileExportWindow(QString(), kStartListStyleType);
  else
    dlgExport_->ShowPrintExportWindow(QString(), kStartListStyleType);
}

// A cycle that ended, with data or without, lets the buttons work again.
void ctlSingleEventRunner::EndExportWait() {
  // Without this test a signal outside a cycle would restore a cursor that this page did not set.
  if (exportState_ != ExportState::WaitingForFileExport && exportState_ != ExportState::WaitingForPrint)
    return;
  QApplication::restoreOverrideCursor();
  cmdExport_->setEnabled(true);
  cmdPrint_->setEnabled(true);
  exportState_ = ExportState::Ready;
}

// Both the main Return key and the keypad's Enter start the search. The key is consumed, so it
// does not travel on to a parent, where it could press a default button.
bool ctlSingleEventRunner::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtSearch_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Run("txtSearch_KeyPress", [this] { Search(); });
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ctlSingleEventRunner::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
}

// Stretches the grid and moves the side column to the right edge, working in twips. At the design
// width of 10995 the grid is 9495 wide and the column starts at 9660, leaving a gap of 165.
// Heights and vertical positions of the side controls do not change.
void ctlSingleEventRunner::LayOut() {
  const int width = this->width() * kTwipsPerPixel;
  const int height = this->height() * kTwipsPerPixel;
  // At 3000 twips high or 4500 wide and below, the last layout is kept, so the grid does not
  // shrink to nothing or to a negative size. busy_ keeps a resize from nesting here or cutting
  // into a box being filled.
  if (busy_ || height <= 3000 || width <= 4500) return;
  busy_ = true;
  Placed(grdObject_, 0, 360, width - 1500, height - 360);
  for (QWidget* control : QList<QWidget*>{cmdAddEntry_, cmdExport_, cmdPrint_, cmdSearch_, txtSearch_, cmdStartDraw_})
    control->move(ToPixels(width - kEntryListSideWidth), control->y());
  busy_ = false;
}

ORVIK_REGISTER_CONTROL(ctlSingleEventRunner)

}  // namespace OrvikEventManager2
