/*
 * Builds a page that pairs a grid of entries with edit boxes for the selected entry's card number
 * and memo. The class and order boxes feed BuildRunnerSort, which fills runnerSort_;
 * RefreshRunnerList copies that list into the grid, and RefreshCardEdit loads the current entry
 * into the boxes. StoreCard writes the boxes back to the entry and notifies the document, whose
 * notice leads to the same rebuild. Grid row n stands for runnerSort_[n - 1], so the two must be
 * renewed together. While refreshing_ is set, selection changes made by the code don't reload the
 * boxes.
 */
#include "common/ContentWidth.h"
#include "eventmanager/entries/ctlSingleEventCard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "client/data/clsManagerClass.h"
#include "client/entities/clsManagerRunner.h"
#include "common/CbasGeneralText.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/cardreader/ctlSimpleCardReader.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "controls/shell/TwipsPlace.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/entries/CardAssignRows.h"
#include "eventmanager/entries/CardNumberQuestion.h"
#include "platform/NumberText.h"
#include "platform/Prompt.h"
#include "platform/Rounding.h"
#include "platform/SoundPlayer.h"

namespace OrvikEventManager2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::kTwipsPerPixel;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::Placed;
using Platform::Prompt;

constexpr Qt::Alignment kCardPageLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCardPageRight = Qt::AlignRight | Qt::AlignVCenter;
// The panel is as wide as the reader control inside it, and LayOut uses the same width to keep the
// panel within the page.
constexpr int kReaderPanelWidth = OrvikClientCtrl2::ctlSimpleCardReader::kWidthTwips;
// Rows above the one stepped to when it lies below the first screenful.
constexpr int kRowsAboveSelection = 10;

// The position of a key is the order number stored with its item in cboOrder_ and passed to
// CardAssignRows::OrderedRows, so the keys must stay in the sequence of those numbers. A new order
// needs a key here too, since a shorter list would leave a null pointer at the end.
const char* const kCardPageOrderKeys[CardAssignRows::kOrderCount] = {
    "RES_SORT_ORDER_START_NUMBER", "RES_SORT_ORDER_START_TIME", "RES_SORT_ORDER_CLUB_NAME",
    "RES_SORT_ORDER_CLASS", "RES_SORT_ORDER_RUNNER_NAME"};

bool CardPageAnswersYes(const QString& text) {
  return CardNumberQuestion::AnswersYes(text, "RES_LABEL_CARD_ASSIGN");
}

// Positions and width are in twips, like the other coordinates of the constructor; the height is
// fixed at 255.
QLabel* CardPageCaption(QWidget* parent, const char* key, int left, int top, int width) {
  auto* label = Placed(new QLabel(GetResourceText(key), parent), left, top, width, 255);
  return label;
}

}  // namespace

ctlSingleEventCard::ctlSingleEventCard(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ctlSingleEventCard"));
  lblClass_ = CardPageCaption(this, "RES_LABEL_CLASS", 0, 45, 780);
  cboClass_ = Placed(new QComboBox(this), 840, 0, 2040, 300);
  cboClass_->setObjectName(QStringLiteral("cboClass"));
  lblOrder_ = CardPageCaption(this, "RES_LABEL_SHOW_ORDER", 3000, 45, 900);
  cboOrder_ = Placed(new QComboBox(this), 3960, 0, 2400, 300);
  cboOrder_->setObjectName(QStringLiteral("cboOrder"));
  for (int index = 0; index < CardAssignRows::kOrderCount; ++index)
    cboOrder_->addItem(GetResourceText(kCardPageOrderKeys[index]), index);
  cboOrder_->setCurrentIndex(0);

  // The box is drawn around the grid with 15 twips to spare on each side: 15 + 6885 + 15 = 6915
  // wide and 15 + 5985 + 15 = 6015 high. LayOut keeps this margin.
  shape2_ = Placed(new QFrame(this), 0, 360, 6915, 6015);
  shape2_->setObjectName(QStringLiteral("Shape2"));
  shape2_->setFrameShape(QFrame::Box);
  table_ = new OrvikClientCtrl2::ModelGridTable(this);
  grdRunnerList_ = Placed(new OrvikClientCtrl2::ModelGrid(this), 15, 375, 6885, 5985);
  grdRunnerList_->setObjectName(QStringLiteral("grdRunnerList"));
  // The columns must stand in the order in which CardAssignRows::RowTexts delivers the texts, and
  // the card number must stay at CardAssignRows::kCardColumn, which RowHasCard reads.
  grdRunnerList_->SetTableColumns(table_, {{"RES_CLIENT_CONTROL_START_NUMBER", 720, kCardPageRight},
                                           {"RES_CLIENT_CONTROL_CLASS", 750, kCardPageLeft},
                                           {"RES_CLIENT_CONTROL_START_TIME", 810, kCardPageRight},
                                           {"RES_CLIENT_CONTROL_RUNNER_NAME", 1800, kCardPageLeft},
                                           {"RES_CLIENT_CONTROL_CLUB_NAME", 1500, kCardPageLeft},
                                           {"RES_WINDOW_CARD_NUMBER", 1200, kCardPageLeft},
                                           {"RES_CARD_MEMO", 1200, kCardPageLeft}});

  picRunnerList1_ = Placed(new QWidget(this), 7380, 360, 5400, 1800);
  picRunnerList1_->setObjectName(QStringLiteral("picRunnerList1"));
  lblNameCaption_ = CardPageCaption(picRunnerList1_, "RES_CLIENT_CONTROL_RUNNER_NAME", 0, 30, 1500);
  lblRunnerName1_ = Placed(new QLabel(picRunnerList1_), 1560, 30, 3780, 255);
  lblRunnerName1_->setObjectName(QStringLiteral("lblRunnerName1"));
  // Without the plain format a QLabel guesses the text type, and a name that looks like markup
  // would be rendered as such.
  lblRunnerName1_->setTextFormat(Qt::PlainText);
  lblCardNumberCaption2_ = CardPageCaption(picRunnerList1_, "RES_WINDOW_CARD_NUMBER", 0, 450, 1500);
  txtData_[kCardNumberBox] = Placed(new QLineEdit(picRunnerList1_), 1560, 420, 1800, 300);
  lblCardMemoCaption_ = CardPageCaption(picRunnerList1_, "RES_CARD_MEMO", 0, 870, 1500);
  txtData_[kCardMemoBox] = Placed(new QLineEdit(picRunnerList1_), 1560, 840, 3780, 300);
  cmdOK_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_OK"), picRunnerList1_), 1560, 1320, 1095, 375);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_ = Placed(new QPushButton(GetResourceText("RES_CLIENT_CONTROL_CANCEL"), picRunnerList1_), 2760,
                      1320, 1095, 375);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));

  picRunnerList2_ = Placed(new QWidget(this), 7200, 4140, kReaderPanelWidth, 1900);
  picRunnerList2_->setObjectName(QStringLiteral("picRunnerList2"));
  lblReading_ = CardPageCaption(picRunnerList2_, "RES_MESSAGE_INPUT_NUMBER_BY_READING_2", 0, 0, kReaderPanelWidth);
  comReader_ = new OrvikClientCtrl2::ctlSimpleCardReader(picRunnerList2_);
  comReader_->setObjectName(QStringLiteral("comReader"));
  comReader_->move(0, ToPixels(300));
  // The page sounds its own beep in OnCardRead, and only when an entry is selected to take the
  // card.
  comReader_->setNoBeep(true);
  comReader_->setCardNumberOnly(true);
  chkAutoCardMemo_ = Placed(new QCheckBox(GetResourceText("RES_LABEL_CARD_ASSIGN_MEMO"), picRunnerList2_), 0,
                            1140, 3000, 285);
  chkAutoCardMemo_->setObjectName(QStringLiteral("chkAutoCardMemo"));
  txtData_[kAutoMemoBox] = Placed(new QLineEdit(picRunnerList2_), 3060, 1140, 2400, 300);
  chkStepNext_ = Placed(new QCheckBox(GetResourceText("RES_LABEL_STEP_NEXT_LINE"), picRunnerList2_), 0, 1500,
                        4000, 285);
  chkStepNext_->setObjectName(QStringLiteral("chkStepNext"));
  chkStepNext_->setChecked(true);
  for (int box = 0; box < 3; ++box) {
    txtData_[box]->setObjectName(QStringLiteral("txtData%1").arg(box));
    OrvikClientCtrl2::SelectTextOnFocus(txtData_[box]);
  }

  // The font comes before the fitting, because the width a caption needs depends on the font it is
  // drawn in.
  Common::basCommonFunction::ApplyFontToControls(this);
  for (QWidget* control : QList<QWidget*>{lblClass_, lblOrder_, lblNameCaption_, lblCardNumberCaption2_,
                                          lblCardMemoCaption_, lblReading_, chkAutoCardMemo_, chkStepNext_,
                                          cmdOK_, cmdCancel_})
    Common::ContentWidth::FitText(control);
  // Both buttons wait for RefreshCardEdit to find a selected entry.
  cmdOK_->setEnabled(false);
  cmdCancel_->setEnabled(false);
  resize(ToPixels(kDesignWidth), ToPixels(kDesignHeight));

  connect(cmdOK_, &QPushButton::clicked, this, [this] { Run("cmdOK_Click", [this] { StoreCard(); }); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { Run("cmdCancel_Click", [this] { RefreshCardEdit(); }); });
  // This link belongs to the selection model the grid has now. Giving the grid another model later
  // would replace the selection model, and the boxes would no longer follow the selection.
  connect(grdRunnerList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    Run("grdRunnerList_Click", [this] { if (!refreshing_) RefreshCardEdit(); });
  });
  const auto rebuild = [this] {
    Run("cbo_Click", [this] {
      if (refreshing_) return;
      BuildRunnerSort();
      RefreshRunnerList();
    });
  };
  // The activated signal comes only from a choice by the user, so refilling the boxes or setting
  // their index in code starts no rebuild. Choosing the same item again does start one.
  connect(cboClass_, &QComboBox::activated, this, rebuild);
  connect(cboOrder_, &QComboBox::activated, this, rebuild);
  connect(comReader_, &OrvikClientCtrl2::ctlSimpleCardReader::GettingCardData, this,
          [this](int32_t cardNumber) { Run("comReader_GettingCardData", [this, cardNumber] { OnCardRead(cardNumber); }); });
}

ctlSingleEventCard::~ctlSingleEventCard() = default;

// The signal handlers connected in this class pass through here, so that RunEventHandler receives
// a full name with the work, for example "ctlSingleEventCard.cmdOK_Click".
void ctlSingleEventCard::Run(const char* handler, const std::function<void()>& work) {
  Common::RunEventHandler(QStringLiteral("ctlSingleEventCard.") + QLatin1String(handler), work);
}

// Binding again first cuts the links to the former document; otherwise its notices would still
// rebuild this page, and binding the same document twice would run each handler twice. A null
// document leaves the page unbound, and the methods that need a document then return early.
void ctlSingleEventCard::DataSet(clsSingleEventManager* aSingleEventManager) {
  if (mSingleEventManager_) mSingleEventManager_->disconnect(this);
  mSingleEventManager_ = aSingleEventManager;
  if (!mSingleEventManager_) return;
  comReader_->setClientSystemObject(mSingleEventManager_->ClientSystemObject());
  const auto rebuild = [this] {
    BuildRunnerSort();
    RefreshRunnerList();
  };
  connect(mSingleEventManager_, &clsSingleEventManager::DataLoaded, this, [this, rebuild](bool succeeded) {
    Run("DataLoaded", [this, rebuild, succeeded] {
      // An inactive page ignores the notice, because setActive reads everything afresh. The class
      // list is refilled before the rebuild, which takes its class from that box.
      if (!active_ || !succeeded) return;
      RefreshClassList();
      rebuild();
    });
  });
  connect(mSingleEventManager_, &clsSingleEventManager::StartListChanged, this,
          [this, rebuild] { Run("StartListChanged", [this, rebuild] { if (active_) rebuild(); }); });
  connect(mSingleEventManager_, &clsSingleEventManager::ClassListChanged, this,
          [this] { Run("ClassListChanged", [this] { if (active_) RefreshClassList(); }); });
  connect(mSingleEventManager_, &clsSingleEventManager::Terminating, this,
          [this] { Run("Terminating", [this] { DisconnectReader(); }); });
}

// Activation resets the class filter to all classes and rebuilds the rows, which catches up on the
// changes ignored while inactive. With chkStepNext_ ticked it then selects the first entry without
// a card; if all have one, the first row stays selected. Deactivation only releases the reader and
// leaves the rows as they are.
void ctlSingleEventCard::setActive(bool value) {
  active_ = value;
  cmdOK_->setDefault(value);
  if (!value) {
    DisconnectReader();
    return;
  }
  RefreshClassList();
  BuildRunnerSort();
  RefreshRunnerList();
  if (chkStepNext_->isChecked()) {
    for (int row = 1; row <= runnerSort_.size(); ++row) {
      if (RowHasCard(row)) continue;
      // The flag holds back the reload that the selection change would cause; the call of
      // RefreshCardEdit at the end loads the boxes once for the final row.
      refreshing_ = true;
      SelectAndScroll(row);
      refreshing_ = false;
      break;
    }
  }
  RefreshCardEdit();
}

// Called on deactivation and when the document terminates, in either order; the status check makes
// a second call do nothing.
void ctlSingleEventCard::DisconnectReader() {
  if (comReader_->ConnectionStatus() != OrvikClient2::ocrsDisconnect) comReader_->Disconnect();
}

void ctlSingleEventCard::RefreshClassList() {
  if (!mSingleEventManager_) return;
  refreshing_ = true;
  const Common::ContentWidth::GrowthHold fitOnce(cboClass_);
  cboClass_->clear();
  cboClass_->addItem(GetResourceText("RES_ALL_CLASSES"), 0);
  int position = 0;
  // Each item carries the class's position in ClassTable, counted from 1, with 0 for all classes.
  // BuildRunnerSort looks the class up by this position, so the box must be refilled when the
  // table changes.
  for (const auto& record : mSingleEventManager_->ClassTable())
    cboClass_->addItem(record->ClassName(), ++position);
  cboClass_->setCurrentIndex(0);
  refreshing_ = false;
}

// Renews runnerSort_ only; the grid keeps its old rows until RefreshRunnerList runs, so callers
// must call that next. A position outside the class table passes no class name.
void ctlSingleEventCard::BuildRunnerSort() {
  if (!mSingleEventManager_) return;
  const ClassTableType& classes = mSingleEventManager_->ClassTable();
  const int position = cboClass_->currentData().toInt();
  const QString className =
      position >= 1 && position <= classes.Count() ? classes.Item(position)->ClassName() : QString();
  runnerSort_ = CardAssignRows::OrderedRows(mSingleEventManager_->RunnerTable(), className,
                                            cboOrder_->currentData().toInt());
  // RefreshRunnerList keeps the current and the top row, so both are set to the start here to make
  // a newly ordered list open at its first entry.
  SelectRow(1);
  grdRunnerList_->verticalScrollBar()->setValue(0);
}

// Rereads the texts of the entries in runnerSort_ without sorting them again, and keeps selection
// and scroll position as far as the new length allows.
void ctlSingleEventCard::RefreshRunnerList() {
  // Both positions are read before SetRows replaces the rows they refer to.
  const int current = CurrentRow();
  const int top = TopRow();
  refreshing_ = true;
  QList<QStringList> rows;
  rows.reserve(runnerSort_.size());
  for (const auto& runner : runnerSort_) rows.append(CardAssignRows::RowTexts(*runner));
  grdRunnerList_->setUpdatesEnabled(false);
  table_->SetRows(std::move(rows));
  const int last = table_->rowCount() - 1;
  // Entries start at row 1, so with three of them last is 3: a former row 5 becomes 3, and 0
  // becomes 1. With no entries no entry row can be selected, and RefreshCardEdit empties the
  // boxes.
  const auto clamp = [last](int row) { return row < 1 ? 1 : (row >= last ? last : row); };
  SelectRow(clamp(current));
  grdRunnerList_->scrollTo(table_->index(clamp(top), 0), QAbstractItemView::PositionAtTop);
  grdRunnerList_->setUpdatesEnabled(true);
  refreshing_ = false;
  RefreshCardEdit();
}

int ctlSingleEventCard::CurrentRow() const {
  const QModelIndex current = grdRunnerList_->currentIndex();
  return current.isValid() ? current.row() : 0;
}

// A row outside the table is ignored. Unless refreshing_ is set, a change of row also reloads the
// edit boxes through currentRowChanged and drops what was typed there.
void ctlSingleEventCard::SelectRow(int row) {
  if (row < 0 || row >= table_->rowCount()) return;
  grdRunnerList_->selectionModel()->setCurrentIndex(
      table_->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// rowAt gives -1 when no row lies at the top edge; this becomes 0, which RefreshRunnerList raises
// to the first entry.
int ctlSingleEventCard::TopRow() const {
  const int row = grdRunnerList_->rowAt(0);
  return row < 0 ? 0 : row;
}

void ctlSingleEventCard::SelectAndScroll(int row) {
  SelectRow(row);
  // Row 25, for example, brings row 15 to the top if enough rows follow. Rows 1 to 10 need no such
  // scroll in a list that BuildRunnerSort has set to its start.
  if (row > kRowsAboveSelection)
    grdRunnerList_->scrollTo(table_->index(row - kRowsAboveSelection, 0), QAbstractItemView::PositionAtTop);
}

// Judges by the text shown in the grid, not by the entry itself, so the answer is only as fresh as
// the last RefreshRunnerList.
bool ctlSingleEventCard::RowHasCard(int row) const {
  return !table_->Text(row, CardAssignRows::kCardColumn).isEmpty();
}

// Also serves as Cancel: loading the stored values again discards the typed ones. The focus goes
// to the card number so that the next one can be typed at once. The automatic memo box is left
// alone.
void ctlSingleEventCard::RefreshCardEdit() {
  const int row = CurrentRow();
  const bool selected = row >= 1 && row <= runnerSort_.size();
  if (selected) {
    const OrvikClient2::clsManagerRunner& runner = *runnerSort_[row - 1];
    lblRunnerName1_->setText(Common::basCommonFunction::ToControlText(runner.RunnerName1()));
    txtData_[kCardNumberBox]->setText(runner.CardNumberToString(QStringLiteral("0")));
    txtData_[kCardMemoBox]->setText(runner.CardMemo());
  } else {
    lblRunnerName1_->clear();
    txtData_[kCardNumberBox]->clear();
    txtData_[kCardMemoBox]->clear();
  }
  cmdOK_->setEnabled(selected);
  cmdCancel_->setEnabled(selected);
  if (selected) Common::basCommonFunction::SafeSetFocus(txtData_[kCardNumberBox]);
}

void ctlSingleEventCard::StoreCard() {
  const int row = CurrentRow();
  if (!mSingleEventManager_ || row < 1 || row > runnerSort_.size()) return;
  // The copy of the shared pointer keeps the entry alive while the notice below replaces
  // runnerSort_.
  const std::shared_ptr<OrvikClient2::clsManagerRunner> entry = runnerSort_[row - 1];
  // A number beyond the 32-bit range is refused rather than read as "no card".
  const std::optional<int32_t> typed = Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(
      Common::CbasGeneral::ToHalfWidth(txtData_[kCardNumberBox]->text()).trimmed(), true));
  if (!typed) {
    Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    return;
  }
  const int32_t cardNumber = *typed;
  // A refusal returns before the entry is touched, and the typed values stay in the boxes.
  if (!CardNumberQuestion::MayGive(mSingleEventManager_->RunnerTable(), entry->StartNumber(), cardNumber,
                                   "RES_LABEL_CARD_ASSIGN"))
    return;
  entry->setCardNumber(cardNumber);
  entry->setCardMemo(txtData_[kCardMemoBox]->text());
  // The notice rebuilds this page before it returns: the step below reads
  // the rebuilt grid, not the edit boxes.
  mSingleEventManager_->NoticeRunnerDataChanged();
  // The search runs downwards from the stored row and doesn't wrap. If row 4 was given a card and
  // row 5 already has one, row 6 without a card is selected. If the number 0 was stored in row 4,
  // the selection stays on row 4.
  if (chkStepNext_->isChecked()) {
    refreshing_ = true;
    for (int i = row; i < table_->rowCount(); ++i) {
      if ((cardNumber == 0 && i == row) || (i != row && !RowHasCard(i))) {
        SelectAndScroll(i);
        break;
      }
    }
    refreshing_ = false;
  }
  // Loads the boxes for the row just selected, which the flag above had held back.
  RefreshRunnerList();
}

// Takes a card from the reader into the boxes and, with chkStepNext_ ticked, stores it at once.
// The boxes must be filled before StoreCard, which reads its values from them.
void ctlSingleEventCard::OnCardRead(int32_t cardNumber) {
  // A card that reports the same number again in succession is ignored, so one left in the reader
  // isn't entered for the next person as well.
  if (cardNumber == lastCardNumber_) return;
  const int row = CurrentRow();
  if (row >= 1 && row <= runnerSort_.size()) {
    Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
    // Declining returns before lastCardNumber_ is set, so the same card can be offered again.
    if (!txtData_[kCardNumberBox]->text().isEmpty() && !CardPageAnswersYes(GetResourceText("RES_MESSAGE_OVERWRITE")))
      return;
    txtData_[kCardNumberBox]->setText(QString::number(cardNumber));
    if (chkAutoCardMemo_->isChecked()) txtData_[kCardMemoBox]->setText(txtData_[kAutoMemoBox]->text());
    if (chkStepNext_->isChecked() && cmdOK_->isEnabled()) StoreCard();
  }
  lastCardNumber_ = cardNumber;
}

// OK is the default button while the page is active: Enter in a box stores.
void ctlSingleEventCard::keyPressEvent(QKeyEvent* event) {
  // A line edit passes Enter on to its parent, which brings the key here. Both the main and the
  // keypad key count, and click() takes the same guarded path as the mouse.
  if (active_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && cmdOK_->isEnabled()) {
    cmdOK_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ctlSingleEventCard::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
}

// The reader panel keeps its size; where the page is narrower than designed
// it keeps to the right edge and the grid gives way to it.
void ctlSingleEventCard::LayOut() {
  const int width = this->width() * kTwipsPerPixel;
  const int height = this->height() * kTwipsPerPixel;
  // During a rebuild, or on a page this small, the controls keep their last places.
  if (refreshing_ || height <= 3000 || width <= 6000) return;
  const int dH = height - kDesignHeight;
  const int dW = width - kDesignWidth;
  const int readerLeft = std::min(7200 + dW, width - kReaderPanelWidth - 60);
  // At design size both bounds agree, as 7200 - 315 = 6885. On a page 1000 wider they give 7885
  // with the panel at 8200; if the panel has to stand further left, the second bound narrows the
  // grid to keep it clear.
  const int gridWidth = std::min(6885 + dW, readerLeft - 315);
  picRunnerList1_->move(ToPixels(std::min(7380 + dW, readerLeft + 180)), picRunnerList1_->y());
  picRunnerList2_->move(ToPixels(readerLeft), ToPixels(4140 + dH));
  Placed(grdRunnerList_, 15, 375, gridWidth, 5985 + dH);
  Placed(shape2_, 0, 360, gridWidth + 30, 6015 + dH);
}

ORVIK_REGISTER_CONTROL(ctlSingleEventCard)

}  // namespace OrvikEventManager2
