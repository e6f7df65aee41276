/*
 * Builds the event editing window from a table of pages and owns the document those pages work on.
 * The constructor makes one panel and one button per table row; DataSet then creates the document,
 * hands it to the pages and the drop area and loads the folder. The main area stays hidden until a
 * load succeeds, and other methods read that as "nothing loaded". Apply saves at once, OK saves
 * through a short timer and then closes, and closeEvent decides on unsaved changes before it takes
 * the document down. LayOut moves the controls with the window size, held off by layingOut_ while
 * the window is being built.
 */
#include "eventmanager/window/frmSingleEventEdit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSizeGrip>
#include <cmath>

#include "client/data/clsManagerEvent.h"
#include "client/network/FolderLockFile.h"
#include "common/CbasGeneralFiles.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/imports/ctlSingleEventDrop.h"
#include "eventmanager/startup/FolderOpener.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "eventmanager/startup/frmNewSingleEvent.h"
#include "eventmanager/window/basEditWindow.h"
#include "platform/Clock.h"
#include "platform/DateSerial.h"
#include "platform/Prompt.h"
#include "platform/Timer.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::kTwipsPerPixel;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::Placed;
using Platform::Prompt;

const QString kSingleEventEditRoutine = QStringLiteral("frmSingleEventEdit");
constexpr int kSaveDelayMs = 100;
constexpr int kPageButtonWidth = 1695;
constexpr int kPageButtonHeight = 255;
// Shared by the constructor and LayOut, which must agree on the design position of the bottom row.
constexpr int kBottomRowTop = 7140;

// Places a control by twips, each on its own: a control that is gone is skipped.
void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
  if (widget != nullptr) Placed(widget, left, top, width, height);
}

void MoveTwips(QWidget* widget, int left, int top) {
  if (widget != nullptr) widget->move(ToPixels(left), ToPixels(top));
}

}  // namespace

frmSingleEventEdit::frmSingleEventEdit(QWidget* parent) : QWidget(parent, Qt::Window) {
  // Keeps LayOut from placing controls while their pointers are still being filled in.
  layingOut_ = true;
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmSingleEventEdit"));
  resize(ToPixels(13860), ToPixels(7665));
  picMain_ = Placed(new QWidget(this), 60, 60, 13275, 7635);
  picMain_->setObjectName(QStringLiteral("picMain"));
  // Also a state: DataSet shows this area after the first successful load, and AskBeforeClosing
  // asks nothing while it is hidden.
  picMain_->hide();
  cmdEventEdit_ = Placed(new QPushButton(picMain_), 120, kBottomRowTop, 1215, 375);
  cmdEventEdit_->setObjectName(QStringLiteral("cmdEventEdit"));
  cmdFolder_ = Placed(new QPushButton(picMain_), 1440, kBottomRowTop, 1215, 375);
  cmdFolder_->setObjectName(QStringLiteral("cmdFolder"));
  pnlDrop_ = Placed(new ctlSingleEventDrop(picMain_), 2820, kBottomRowTop, 6885, 375);
  pnlDrop_->setObjectName(QStringLiteral("pnlDrop"));
  cmdOK_ = Placed(new QPushButton(picMain_), 9870, kBottomRowTop, 975, 375);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_ = Placed(new QPushButton(picMain_), 10905, kBottomRowTop, 975, 375);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  cmdApply_ = Placed(new QPushButton(picMain_), 12060, kBottomRowTop, 975, 375);
  cmdApply_->setObjectName(QStringLiteral("cmdApply"));
  imgAnchor_ = new QSizeGrip(picMain_);
  imgAnchor_->setObjectName(QStringLiteral("imgAnchor"));
  MoveTwips(imgAnchor_, 12990, 7305);
  timSave_ = new Platform::Timer(this);
  timSave_->setInterval(kSaveDelayMs);
  timSave_->setSingleShot(true);
  // The pages are made before the font is applied, so that their controls are there to receive it.
  for (const SingleEventPageRow& row : SingleEventPageRows()) AddPage(row);

  // Has to come before SetControlCaption, which fits the buttons to their texts and so depends on
  // the final font.
  Common::basCommonFunction::ApplyFontToControls(this);
  SetControlCaption();
  layingOut_ = false;

  // Turns a member function into a slot that runs inside RunEventHandler, so the connections below
  // share one kind of error handling and one routine name.
  const auto handle = [this](void (frmSingleEventEdit::*member)()) {
    return [this, member] { Common::RunEventHandler(kSingleEventEditRoutine, [this, member] {
                              (this->*member)();
                            }); };
  };
  connect(cmdApply_, &QPushButton::clicked, this, handle(&frmSingleEventEdit::Apply));
  connect(cmdOK_, &QPushButton::clicked, this, handle(&frmSingleEventEdit::ConfirmAndClose));
  connect(cmdCancel_, &QPushButton::clicked, this, handle(&frmSingleEventEdit::CancelAndClose));
  connect(cmdFolder_, &QPushButton::clicked, this, handle(&frmSingleEventEdit::DirectEdit));
  connect(cmdEventEdit_, &QPushButton::clicked, this, handle(&frmSingleEventEdit::EditEventData));
  connect(timSave_, &Platform::Timer::timeout, this, handle(&frmSingleEventEdit::SaveAndClose));
}

frmSingleEventEdit::~frmSingleEventEdit() {
  // Reached with a document only when the window is destroyed without an accepted close, since
  // closeEvent resets the pointer.
  if (document_) document_->PrepareTerminate();
}

// The row's index picks the slot in picPanel_, cmdPanel_ and pages_, while pageOrder_ records the
// order of the table. Later loops go through pageOrder_ and so touch just the slots that were
// filled.
void frmSingleEventEdit::AddPage(const SingleEventPageRow& row) {
  const int index = row.index;
  picPanel_[index] = Placed(new QWidget(picMain_), 0, 240, 13215, 6795);
  picPanel_[index]->setObjectName(QStringLiteral("picPanel%1").arg(index));
  picPanel_[index]->hide();
  cmdPanel_[index] = Placed(new OrvikClientCtrl2::ctlFloatButton(picMain_), row.buttonLeft, 0,
                            kPageButtonWidth, kPageButtonHeight);
  cmdPanel_[index]->setObjectName(QStringLiteral("cmdPanel%1").arg(index));
  cmdPanel_[index]->setStyle(2);
  cmdPanel_[index]->setCaption1(GetResourceText(row.captionKey));
  connect(cmdPanel_[index], &OrvikClientCtrl2::ctlFloatButton::Click, this, [this, index] {
    Common::RunEventHandler(kSingleEventEditRoutine, [this, index] { ShowPanel(index); });
  });
  // The row's factory builds the page inside its panel and returns the hooks used later: dataSet,
  // setActive and an optional hintLabel.
  pages_[index] = row.make(picPanel_[index]);
  if (pages_[index].hintLabel != nullptr) pages_[index].hintLabel->installEventFilter(this);
  pageOrder_ << index;
  // Captions are set again by the developer's reload; keep the row's key.
  cmdPanel_[index]->setProperty("captionKey", QString::fromLatin1(row.captionKey));
}

// Can be called again at any time after construction, as ReloadUserTexts does, because page
// captions are looked up anew from the key stored on each button.
void frmSingleEventEdit::SetControlCaption() {
  setWindowTitle(GetResourceText("RES_EVENT_MANAGER_EVENT_EDIT"));
  cmdEventEdit_->setText(GetResourceText("RES_CLIENT_CONTROL_EVENT_DATA_VIEW"));
  cmdFolder_->setText(GetResourceText("RES_DIRECT_EDIT"));
  cmdOK_->setText(GetResourceText("RES_OK"));
  cmdCancel_->setText(GetResourceText("RES_CANCEL"));
  cmdApply_->setText(GetResourceText("RES_MENU_APPLY"));
  pnlDrop_->SetControlCaption();
  for (int index : pageOrder_) {
    cmdPanel_[index]->setCaption1(GetResourceText(cmdPanel_[index]->property("captionKey").toString()));
    if (QLabel* hint = pages_[index].hintLabel)
      hint->setText(GetResourceText("RES_DOUBLE_CLICK_TO_EDIT"));
  }
  for (QPushButton* button : {cmdEventEdit_, cmdFolder_, cmdOK_, cmdCancel_, cmdApply_})
    Common::ContentWidth::FitText(button);
}

// Returns false only when the folder is locked and the user does not answer Yes. A failed load
// still returns true and leaves the main area hidden.
bool frmSingleEventEdit::DataSet(const QString& aFolderPath,
                                 std::shared_ptr<clsManagerConfig> aManagerConfig) {
  if (IsFolderLocked(aFolderPath)) {
    Prompt::Message question;
    question.text = GetResourceText("RES_FOLDER_LOCKED_CONFIRM");
    question.title = GetResourceText("RES_DIALOG_CONFIRM");
    question.buttons = Prompt::Buttons::YesNo;
    question.icon = Prompt::Icon::Exclamation;
    question.defaultButton = 2;
    if (Prompt::Current().ShowMessage(question) != Prompt::Answer::Yes) return false;
  }
  // The window keeps its share of the configuration because the document receives just a plain
  // pointer to it.
  config_ = std::move(aManagerConfig);
  document_ = std::make_unique<clsSingleEventManager>();
  document_->DataSet(aFolderPath, this, config_.get());
  // Connected before LoadData, so that a refresh raised during loading is not missed.
  connect(document_.get(), &clsSingleEventManager::ModifiedFlagRefreshed, this, [this] {
    Common::RunEventHandler(kSingleEventEditRoutine, [this] { OnModifiedFlagRefreshed(); });
  });
  // The drop area gets the document after the entry list, before the score pages.
  bool dropAreaSet = false;
  for (int index : pageOrder_) {
    // Runs once, before the first page whose index is kScorePage or higher; the flag set on the
    // next line stops later pages from repeating it. The call after the loop covers a table
    // without such a page.
    if (index >= kScorePage && !dropAreaSet) pnlDrop_->DataSet(document_.get());
    dropAreaSet = dropAreaSet || index >= kScorePage;
    pages_[index].dataSet(document_.get());
  }
  if (!dropAreaSet) pnlDrop_->DataSet(document_.get());
  SetBusy(true);
  // From here on OnModifiedFlagRefreshed decides whether Apply is enabled.
  cmdApply_->setEnabled(false);
  // Set before loading and taken back in closeEvent, before the folder may be opened for the user.
  document_->setUseTempFolder(true);
  if (document_->LoadData() && picMain_->isHidden()) {
    // The first page depends on ScoreOption, so it can be chosen only once the data is loaded.
    ShowPanel(document_->ScoreOption() ? kScorePage : kClassCoursePage);
    RefreshScorePanelButton();
    picMain_->show();
    WarnOfJournal();
  }
  SetBusy(false);
  return true;
}

// The root keeps "lock.tmp" locked while it serves the folder. A lock file
// nobody holds is taken and released here, which removes it, as its holder may.
bool frmSingleEventEdit::IsFolderLocked(const QString& folderPath) {
  const QString lockPath =
      Common::CbasGeneral::AddPathSeparator(folderPath) + QStringLiteral("lock.tmp");
  if (!Common::CbasGeneral::FileExists(lockPath)) return false;
  OrvikClient2::FolderLockFile lock;
  // Failing to take the lock counts as the folder being in use, whatever the reason for the
  // failure.
  if (!lock.Take(folderPath)) return true;
  lock.Release();
  return false;
}

// An event of today or of a past day whose journal already holds changes:
// the race may have begun, and a save would replace what the nodes recorded.
void frmSingleEventEdit::WarnOfJournal() {
  const double eventDate = document_->ManagerEventData()->EventDate();
  // A date of zero or less counts as no date, and without one there is nothing to compare.
  if (eventDate <= 0) return;
  const double now =
      Platform::DateSerial::FromQDateTime(Platform::Clock::Current().CurrentDateTime());
  // Dates are day numbers with the time as a fraction. For an event at 45000.75 the floor is
  // 45000, so 45000.25, earlier on the same day, already goes on to the journal test, while
  // 44999.9 returns here.
  if (now < std::floor(eventDate) || !document_->ChangesDataExists()) return;
  Prompt::Message warning;
  warning.text = GetResourceText("RES_MESSAGE_CHANGES_DATA_EXISTS");
  warning.title = windowTitle();
  warning.icon = Prompt::Icon::Exclamation;
  Prompt::Current().ShowMessage(warning);
}

// The index has to be one from pageOrder_; any other value would leave every panel hidden. All
// pages learn whether they are active before a panel changes its visibility.
void frmSingleEventEdit::ShowPanel(int index) {
  currentPage_ = index;
  for (int page : pageOrder_) pages_[page].setActive(page == index);
  for (int page : pageOrder_) {
    picPanel_[page]->setVisible(page == index);
    basEditWindow::PaintPageButton(cmdPanel_[page], page == index);
  }
}

// A score event shows its score page in the place of the class and course page.
void frmSingleEventEdit::RefreshScorePanelButton() {
  // Without a document the event counts as one without the score option.
  const bool score = document_ && document_->ScoreOption();
  const int shownPage = score ? kScorePage : kClassCoursePage;
  const int hiddenPage = score ? kClassCoursePage : kScorePage;
  if (cmdPanel_[shownPage] != nullptr && !cmdPanel_[shownPage]->isVisible())
    cmdPanel_[shownPage]->show();
  if (cmdPanel_[hiddenPage] != nullptr && cmdPanel_[hiddenPage]->isVisible()) {
    cmdPanel_[hiddenPage]->hide();
    // Moves the user only when the page that goes away is the open one; someone on another page
    // stays there.
    if (currentPage_ == hiddenPage) ShowPanel(shownPage);
  }
}

void frmSingleEventEdit::OnModifiedFlagRefreshed() {
  // The score option is checked on the same signal, so the page buttons can follow a change made
  // while the window is open.
  cmdApply_->setEnabled(document_->ModifiedFlag());
  RefreshScorePanelButton();
}

void frmSingleEventEdit::SetBusy(bool busy) {
  if (busy)
    setCursor(Qt::WaitCursor);
  else
    unsetCursor();
  // Paints at once, because the work that follows a call with true blocks the event loop.
  repaint();
}

void frmSingleEventEdit::Apply() {
  SetBusy(true);
  document_->SaveData(QString());
  SetBusy(false);
}

// The save runs from the timer, once this click has returned.
void frmSingleEventEdit::ConfirmAndClose() {
  // With all three buttons off, a second click cannot save or cancel during the delay before
  // SaveAndClose.
  cmdOK_->setEnabled(false);
  cmdCancel_->setEnabled(false);
  cmdApply_->setEnabled(false);
  setCursor(Qt::WaitCursor);
  timSave_->start();
}

void frmSingleEventEdit::SaveAndClose() {
  timSave_->stop();
  document_->SaveData(QString());
  // If the document still counts as modified after the save, closeEvent asks the user before it
  // lets the window go.
  close();
}

void frmSingleEventEdit::CancelAndClose() {
  // Comes before close(), since AskBeforeClosing asks as long as the document counts as modified.
  document_->CancelModifedFlag();
  close();
}

// The flag outlives a close the organiser cancels: a later close opens the folder.
void frmSingleEventEdit::DirectEdit() {
  // A note for closeEvent, which opens the folder just before the document is taken down.
  openFolder_ = true;
  close();
}

void frmSingleEventEdit::EditEventData() {
  // A dialog that was just confirmed is hidden and waits to be deleted: a
  // new one opens in its place rather than raising the hidden one.
  if (eventDataDialog_ && eventDataDialog_->isVisible()) {
    if (eventDataDialog_->isMinimized()) eventDataDialog_->showNormal();
    eventDataDialog_->raise();
    eventDataDialog_->activateWindow();
    return;
  }
  eventDataDialog_ = new frmNewSingleEvent(this);
  eventDataDialog_->setAttribute(Qt::WA_DeleteOnClose);
  eventDataDialog_->DataSet(document_.get());
  eventDataDialog_->show();
}

void frmSingleEventEdit::ReloadUserTexts() {
  // The arguments after the program name must be exactly "/d"; "/d x" joins to a longer text and
  // the reload is skipped.
  if (QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')) != u"/d") return;
  Common::basCommonFunction::LoadUserResourceTexts();
  SetControlCaption();
}

// True means the window may close without a further question: nothing was loaded, no document is
// left, or nothing was changed.
bool frmSingleEventEdit::AskBeforeClosing() {
  if (picMain_->isHidden() || !document_ || !document_->ModifiedFlag()) return true;
  return basEditWindow::AskToSaveBeforeClosing(this, timSave_);
}

void frmSingleEventEdit::closeEvent(QCloseEvent* event) {
  // Starts as true so that the window can still be closed if the question ends without setting an
  // answer.
  bool closing = true;
  Common::RunEventHandler(kSingleEventEditRoutine, [&] { closing = AskBeforeClosing(); });
  if (!closing) {
    event->ignore();
    return;
  }
  Common::RunEventHandler(kSingleEventEditRoutine, [this] {
    unsetCursor();
    // A further close event after the document is gone has nothing left to take down.
    if (!document_) return;
    // The dialog works on this document, so it is closed before the document is destroyed.
    if (eventDataDialog_) eventDataDialog_->close();
    document_->setUseTempFolder(false);
    // Needs the document for the path, so it has to stay ahead of reset().
    if (openFolder_) OpenFolderInFileBrowser(document_->FolderPath());
    document_->PrepareTerminate();
    document_.reset();
  });
  event->accept();
}

void frmSingleEventEdit::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Common::RunEventHandler(kSingleEventEditRoutine, [this] { LayOut(); });
}

bool frmSingleEventEdit::eventFilter(QObject* watched, QEvent* event) {
  // The page is looked for in pageOrder_ before its slot is read. The event is then passed on as
  // usual, so the label still receives its double click.
  if (event->type() == QEvent::MouseButtonDblClick && pageOrder_.contains(kClassCoursePage) &&
      watched == pages_[kClassCoursePage].hintLabel)
    Common::RunEventHandler(kSingleEventEditRoutine, [this] { ReloadUserTexts(); });
  return QWidget::eventFilter(watched, event);
}

// The window grows from its design size; every control follows the growth.
void frmSingleEventEdit::LayOut() {
  const int innerWidth = width() * kTwipsPerPixel;
  const int innerHeight = height() * kTwipsPerPixel;
  // At 3000 twips of height or 6000 of width and below, the controls keep their last places.
  if (isMinimized() || layingOut_ || innerHeight <= 3000 || innerWidth <= 6000) return;
  layingOut_ = true;
  // H and W are the growth over the design size and turn negative in a smaller window. At 15000 by
  // 9000 twips W is 1650 and H is 1320, so the OK button goes to 11520, 8460.
  const int H = innerHeight - 7680;
  const int W = innerWidth - 13350;
  PlaceTwips(picMain_, 60, 60, W + 13275, H + 7635);
  // Hidden panels are sized too, so a page already fits when ShowPanel brings it up; empty slots
  // are skipped by PlaceTwips.
  for (QWidget* area : picPanel_) PlaceTwips(area, 0, 240, W + 13215, H + 6795);
  MoveTwips(cmdEventEdit_, 120, H + kBottomRowTop);
  // The buttons are moved and not resized, which keeps the width fitted to their captions. The
  // drop area between them takes up the extra width, and the buttons to its right shift by W.
  MoveTwips(cmdFolder_, 1440, H + kBottomRowTop);
  PlaceTwips(pnlDrop_, 2820, H + kBottomRowTop, W + 6885, 375);
  MoveTwips(cmdOK_, W + 9870, H + kBottomRowTop);
  MoveTwips(cmdCancel_, W + 10905, H + kBottomRowTop);
  MoveTwips(cmdApply_, W + 12060, H + kBottomRowTop);
  MoveTwips(imgAnchor_, W + 12990, H + 7305);
  // What grew for the font in use keeps its room.
  Common::FlowDown::Reflow(picMain_);
  layingOut_ = false;
}

// Out of line: the pointer conversion needs the whole dialog class.
frmNewSingleEvent* frmSingleEventEdit::EventDataDialog() const { return eventDataDialog_; }

}  // namespace OrvikEventManager2
