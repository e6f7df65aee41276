/*
 * Loads the cards an outside reader has stored and processes the ones the user picks. DataSet
 * supplies the client system, the reader implementation and its proxy; Load then asks the
 * implementation for a number of cards, and the answer arrives through the proxy's GotStoredData
 * signal. Each usable card becomes one row and one entry in loadedCards_ at the same index, which
 * is how Read finds the cards behind the selected rows. Read sends those to the card manager one
 * at a time and lists each outcome. After one such run the window loads and reads no more, and
 * losing either the client system or the proxy's device connection closes it.
 */
#include "controls/cardreader/frmExtCardReaderHs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/data/CardNumberIndex.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/readers/ReadingServiceSupport.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardreader/ExtCardIntake.h"
#include "controls/cardreader/ExtReaderMembers.h"
#include "controls/cardreader/clsExtCardReaderProxy.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikClientCtrl2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::kTwipsPerPixel;

namespace {

// The smallest window width and the fixed height, in twips: 420 by 440 pixels at 96 dpi.
constexpr int kHistoryWidth = 6300;
constexpr int kHistoryHeight = 6600;
// The results list keeps the newest row in sight with this many rows above it.
constexpr int kHistoryRowsAbove = 19;

// The routine name is stored as a pointer, so it must be a string literal. The handler has to
// accept all arguments of the signal it is connected to.
template <typename Handler>
auto HistoryHandler(const char* routine, Handler handler) {
  return [routine, handler](auto&&... args) {
    Common::RunEventHandler(QString::fromLatin1(routine), [&] { handler(args...); });
  };
}

}  // namespace

// Qt::Window makes this a window of its own even when it has a parent.
frmExtCardReaderHs::frmExtCardReaderHs(QWidget* parent)
    : QWidget(parent, Qt::Window),
      lblCaption1_(new QLabel(this)),
      txtNumber_(new QLineEdit(this)),
      lblCaption2_(new QLabel(this)),
      cmdExecute_(new QPushButton(this)),
      lstResult_(new QListWidget(this)),
      cmdSelectAll_(new QPushButton(this)),
      cmdClearAll_(new QPushButton(this)),
      cmdRead_(new QPushButton(this)),
      lstTarget_(new QListWidget(this)) {
  setObjectName(QStringLiteral("frmExtCardReaderHs"));
  setAttribute(Qt::WA_DeleteOnClose);
  const std::pair<QObject*, const char*> names[] = {
      {lblCaption1_, "lblCaption1"}, {txtNumber_, "txtNumber"}, {lblCaption2_, "lblCaption2"},
      {cmdExecute_, "cmdExecute"}, {lstResult_, "lstResult"}, {cmdSelectAll_, "cmdSelectAll"},
      {cmdClearAll_, "cmdClearAll"}, {cmdRead_, "cmdRead"}, {lstTarget_, "lstTarget"}};
  for (const auto& [control, name] : names) control->setObjectName(QString::fromLatin1(name));
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    Common::basCommonFunction::ApplyControlFont(control, 1, false, false);
  Common::basCommonFunction::ApplyControlFont(this, 1, false, false);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_LOAD_EXT_READER_HISTORY"));
  lblCaption1_->setTextFormat(Qt::PlainText);
  lblCaption2_->setTextFormat(Qt::PlainText);
  lblCaption1_->setText(GetResourceText("RES_LABEL_LOAD_EXT_READER_HISTORY_1"));
  lblCaption2_->setText(GetResourceText("RES_LABEL_LOAD_EXT_READER_HISTORY_2"));
  cmdExecute_->setText(GetResourceText("RES_LABEL_LOAD_EXT_READER_DOWNLOAD"));
  cmdRead_->setText(GetResourceText("RES_MTR_MANAGER_READ"));
  cmdSelectAll_->setText(GetResourceText("RES_MTR_MANAGER_SELECT_ALL"));
  cmdClearAll_->setText(GetResourceText("RES_MTR_MANAGER_CLEAR_ALL"));
  // Stands until DataSet replaces it with the reader's own figure, and remains if that can't be
  // read.
  txtNumber_->setText(QStringLiteral("100"));
  // In this mode a plain click switches one row on or off and leaves the others alone, with no
  // modifier key.
  lstResult_->setSelectionMode(QAbstractItemView::MultiSelection);
  // One line a card: the lists need not measure every row as they grow.
  lstResult_->setUniformItemSizes(true);
  lstTarget_->setUniformItemSizes(true);
  txtNumber_->installEventFilter(this);
  // Must follow the texts and fonts above, because the layout reads back the widths of fitted
  // controls.
  PlaceControls();
  // These appear with the first answer from the reader, and the target list only when cards are
  // read.
  for (QWidget* control : {static_cast<QWidget*>(lstResult_), static_cast<QWidget*>(cmdRead_),
                           static_cast<QWidget*>(cmdSelectAll_), static_cast<QWidget*>(cmdClearAll_)})
    control->hide();
  lstTarget_->hide();

  connect(cmdExecute_, &QPushButton::clicked, this,
          HistoryHandler("frmExtCardReaderHs.cmdExecute_Click", [this](bool) { Load(); }));
  connect(cmdSelectAll_, &QPushButton::clicked, this,
          HistoryHandler("frmExtCardReaderHs.cmdSelectAll_Click", [this](bool) { SelectAll(true); }));
  connect(cmdClearAll_, &QPushButton::clicked, this,
          HistoryHandler("frmExtCardReaderHs.cmdClearAll_Click", [this](bool) { SelectAll(false); }));
  connect(cmdRead_, &QPushButton::clicked, this,
          HistoryHandler("frmExtCardReaderHs.cmdRead_Click", [this](bool) { Read(); }));
}

frmExtCardReaderHs::~frmExtCardReaderHs() {
  Release();
  // The override cursor belongs to the whole application, so one left behind would outlast this
  // window.
  if (cursorBusy_) QApplication::restoreOverrideCursor();
}

// Positions are in twips while width() gives pixels, hence the factor at each step. With a first
// caption of 40 pixels at 15 twips a pixel, the number field starts at 120 + 600 + 120 = 840.
void frmExtCardReaderHs::PlaceControls() {
  // The count stands inside one sentence: caption, count, caption.
  PlaceFitted(lblCaption1_, 120, 165, 600, 255);
  const int numberLeft = 120 + lblCaption1_->width() * kTwipsPerPixel + 120;
  Placed(txtNumber_, numberLeft, 120, 720, 315);
  const int captionLeft = numberLeft + txtNumber_->width() * kTwipsPerPixel + 120;
  PlaceFitted(lblCaption2_, captionLeft, 165, 600, 255);
  const int executeLeft = captionLeft + lblCaption2_->width() * kTwipsPerPixel + 240;
  PlaceFitted(cmdExecute_, executeLeft, 90, 1200, 375);
  // Long captions widen the window. A button at 5400 that is 1200 wide needs 5400 + 1200 + 120 =
  // 6720, which beats the minimum of 6300.
  const int width =
      std::max(kHistoryWidth, executeLeft + cmdExecute_->width() * kTwipsPerPixel + 120);
  Placed(lstResult_, 120, 600, width - 240, 2700);
  PlaceFitted(cmdSelectAll_, 120, 3390, 1200, 375);
  PlaceFitted(cmdClearAll_, 120 + cmdSelectAll_->width() * kTwipsPerPixel + 120, 3390, 1200, 375);
  PlaceFitted(cmdRead_, width - 1320, 3390, 1200, 375);
  // Fitting can change the button's width, so it is moved again to end exactly 120 twips from the
  // right edge.
  cmdRead_->move(Common::frmTwips::ToPixels(width - 120) - cmdRead_->width(), cmdRead_->y());
  // The height is 6600 - 3990 = 2610, so the list runs from 3870 to 6480 and leaves 120 free at
  // the bottom.
  Placed(lstTarget_, 120, 3870, width - 240, kHistoryHeight - 3990);
  resize(Common::frmTwips::ToPixels(width), Common::frmTwips::ToPixels(kHistoryHeight));
}

// Can be called repeatedly: DataSet, closeEvent and the destructor all use it. It cuts the signal
// connections first and then forgets the objects, none of which it deletes.
void frmExtCardReaderHs::Release() {
  for (const auto& connection : connections_) disconnect(connection);
  connections_.clear();
  clientSystem_ = nullptr;
  cardData_ = nullptr;
  readerImpl_ = nullptr;
  proxy_ = nullptr;
}

void frmExtCardReaderHs::DataSet(OrvikClient2::clsClientSystem* aClientSystem, QObject* aReaderImpl,
                                 clsExtCardReaderProxy* aProxy) {
  // Drops the connections of an earlier call, which would otherwise deliver each signal twice.
  Release();
  clientSystem_ = aClientSystem;
  readerImpl_ = aReaderImpl;
  proxy_ = aProxy;
  // cardData_ stays null if there is no data system or its card object has another type.
  // OnGotStoredData then skips all items and shows an empty list.
  if (clientSystem_ && clientSystem_->DataSystemObject())
    cardData_ = dynamic_cast<OrvikClient2::clsCardData*>(
        clientSystem_->DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
  // Closing waits for the event loop so that the window does not go away in the middle of the
  // sender's signal. The timer is bound to this window and is dropped if the window is destroyed
  // first.
  const auto closeLater = [this] {
    QTimer::singleShot(0, this, [this] { close(); });
  };
  if (clientSystem_)
    connections_ << connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this,
                            closeLater);
  if (proxy_) {
    connections_ << connect(proxy_, &clsExtCardReaderProxy::Disconnected, this, closeLater);
    connections_ << connect(proxy_, &clsExtCardReaderProxy::GotStoredData, this,
                            HistoryHandler("frmExtCardReaderHs.mProxy_GotStoredData",
                                           [this](const QList<QObject*>& list) { OnGotStoredData(list); }));
  }
  try {
    txtNumber_->setText(ExtReaderMembers::ReadText(readerImpl_, "GetStoredDataSize"));
  } catch (const std::exception& error) {
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] frmExtCardReaderHs.DataSet ") +
                                             QString::fromLocal8Bit(error.what()));
  }
}

bool frmExtCardReaderHs::eventFilter(QObject* watched, QEvent* event) {
  // Selecting is put off by one turn of the event loop: when a mouse click gives the focus, the
  // press handled right after it would place the cursor and undo the selection. The event itself
  // is passed on.
  if (watched == txtNumber_ && event->type() == QEvent::FocusIn)
    QTimer::singleShot(0, txtNumber_, [this] { txtNumber_->selectAll(); });
  return QWidget::eventFilter(watched, event);
}

void frmExtCardReaderHs::Load() {
  bool isNumber = false;
  const double number = txtNumber_->text().trimmed().toDouble(&isNumber);
  if (!isNumber || !(number >= 0.5) || number > 2.0e9) return;
  const int count = static_cast<int>(std::lround(number));
  // Stops a second request while one is pending. OnGotStoredData turns the button on again, or the
  // handler below does if the call fails.
  cmdExecute_->setEnabled(false);
  for (QWidget* control : {static_cast<QWidget*>(lstResult_), static_cast<QWidget*>(cmdRead_),
                           static_cast<QWidget*>(cmdSelectAll_), static_cast<QWidget*>(cmdClearAll_)})
    control->hide();
  repaint();
  // Override cursors stack, so the flag makes sure that one set is matched by one restore,
  // whichever path ends the wait.
  if (!cursorBusy_) QApplication::setOverrideCursor(Qt::WaitCursor);
  cursorBusy_ = true;
  // Lets the hidden controls and the wait cursor show before a call that may block. User input is
  // held back so that no click gets in between.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  lstResult_->clear();
  try {
    // The cards are not taken from a return value; they come through the proxy's GotStoredData
    // signal.
    ExtReaderMembers::Call(readerImpl_, "GetStoredData", {QVariant::fromValue<int>(count)});
  } catch (const std::exception& error) {
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] frmExtCardReaderHs.Load ") +
                                             QString::fromLocal8Bit(error.what()));
    // The device gave nothing: the count can be tried again.
    if (cursorBusy_) QApplication::restoreOverrideCursor();
    cursorBusy_ = false;
    cmdExecute_->setEnabled(true);
  }
}

void frmExtCardReaderHs::OnGotStoredData(const QList<QObject*>& list) {
  loadedCards_.clear();
  lstResult_->clear();
  const OrvikClient2::clsMainData* mainData =
      clientSystem_ && clientSystem_->DataSystemObject() ? clientSystem_->DataSystemObject()->MainDataObject()
                                                         : nullptr;
  QStringList rows;
  for (QObject* item : list) {
    // Null items and those the intake can't turn into a card are skipped in both lists, so the
    // list may be shorter than the number asked for.
    if (item == nullptr || !cardData_) continue;
    auto card = ExtCardIntake::Take(*cardData_, item);
    if (!card) continue;
    QStringList names;
    // A card number can belong to several runners, and their names are joined: card 7 with runners
    // A and B gives "<7> A, B". With no runner just the number is shown. The runner list counts
    // from 1.
    if (mainData)
      if (const auto* runners = mainData->RunnerListFromCardNumber(card->CardNumber()))
        for (int position = 1; position <= runners->Count(); ++position)
          if (const OrvikClient2::clsRunnerData* runner = runners->Item(position))
            names << runner->RunnerName1();
    rows << u'<' + QString::number(card->CardNumber()) + QStringLiteral("> ") + names.join(QStringLiteral(", "));
    // Row and card are added in the same pass, which keeps their indexes equal. The move comes
    // last because it empties the pointer the row text is made from.
    loadedCards_.append(std::move(card));
  }
  // Every loaded card starts selected; the rows go in at once.
  lstResult_->addItems(rows);
  lstResult_->selectAll();
  for (QWidget* control : {static_cast<QWidget*>(lstResult_), static_cast<QWidget*>(cmdRead_),
                           static_cast<QWidget*>(cmdSelectAll_), static_cast<QWidget*>(cmdClearAll_)})
    control->show();
  // An empty answer still shows the controls, but the three buttons are off as there is nothing to
  // select or read.
  for (QWidget* control : {static_cast<QWidget*>(cmdRead_), static_cast<QWidget*>(cmdSelectAll_),
                           static_cast<QWidget*>(cmdClearAll_)})
    control->setEnabled(!loadedCards_.isEmpty());
  // Once the cards were read the window loads and reads no more.
  if (readDone_) cmdRead_->setEnabled(false);
  // An answer that arrives after Read has begun must not open the window for another load.
  cmdExecute_->setEnabled(!readDone_);
  if (cursorBusy_) QApplication::restoreOverrideCursor();
  cursorBusy_ = false;
}

void frmExtCardReaderHs::SelectAll(bool selected) {
  for (int row = lstResult_->count() - 1; row >= 0; --row) lstResult_->item(row)->setSelected(selected);
}

void frmExtCardReaderHs::Read() {
  QList<std::shared_ptr<OrvikClient2::clsPhysicalCardData>> chosen;
  // The row index picks the card. The chosen pointers are copies that share ownership, so the
  // cards stay alive even if a new answer clears loadedCards_ while events are processed below.
  for (int row = 0; row < lstResult_->count() && row < loadedCards_.size(); ++row)
    if (lstResult_->item(row)->isSelected()) chosen.append(loadedCards_.at(row));
  if (chosen.isEmpty() || !clientSystem_) return;
  OrvikClient2::clsCardManager* cardManager = clientSystem_->CardManagerObject();
  if (cardManager == nullptr) return;
  // Set only after the checks above, so pressing the button with nothing selected or no card
  // manager uses nothing up. No function here sets it back, DataSet included.
  readDone_ = true;
  cmdRead_->setEnabled(false);
  cmdExecute_->setEnabled(false);
  lstTarget_->hide();
  lstTarget_->clear();
  lstTarget_->repaint();
  lstTarget_->show();
  // The loop below does not return to the event loop, so the emptied list and the disabled buttons
  // must be drawn now.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  for (const auto& card : chosen) {
    // Tested for each card because Release clears the pointer when the window closes. The
    // remaining cards are then left out, and so is the log flush.
    if (!clientSystem_) return;
    const OrvikClient2::clsCardManagerResult result =
        cardManager->ManageCompetitorCard(card, true, false, false, false, true, true, -1, 0);
    // A card without a matching runner is still listed, with an empty name before its result.
    const QString name = result.RunnerData ? result.RunnerData->RunnerName1() : QString();
    lstTarget_->addItem(u'<' + QString::number(card->CardNumber()) + QStringLiteral("> ") + name +
                        QStringLiteral("   ") + result.ManagedResult);
    // Draws the new row at once, so progress can be seen while the loop keeps the thread busy.
    lstTarget_->repaint();
    const int index = lstTarget_->count() - 1;
    lstTarget_->setCurrentRow(index);
    // From index 21 on, the row 19 places back goes to the top: for index 25 that is row 6, so
    // rows 6 to 25 fill twenty lines. Up to index 20 the new row itself is the scroll target.
    lstTarget_->scrollToItem(lstTarget_->item(index > 20 ? index - kHistoryRowsAbove : index),
                             QAbstractItemView::PositionAtTop);
  }
  // Flushed once for the whole batch, after the last card.
  OrvikClient2::ReadingServiceSupport::FlushLogs(clientSystem_);
}

void frmExtCardReaderHs::closeEvent(QCloseEvent* event) {
  // Deletion after a close is deferred, so the connections are cut now and no late signal reaches
  // a window that is already closed.
  Release();
  QWidget::closeEvent(event);
}

ORVIK_REGISTER_CONTROL(frmExtCardReaderHs)

}  // namespace OrvikClientCtrl2
