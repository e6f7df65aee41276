/*
 * Builds the MTR panel's widgets in code and runs searches on one EmitMtrSource through them. A
 * search handler checks its input, shows the wait panel and only then starts the source; the
 * source's finished signals lead to ShowSearchResult, which fills the list and swaps the wait
 * panel for the result panel. searchResult_ and the list rows share their indexes, so a row finds
 * its package by position. No separate flag records a running search: Waiting reads it from the
 * wait panel's hidden state. Status and package messages both redraw the status block from the
 * source.
 */
#include "controls/cardreader/ctlEmitMtrPanel.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "client/data/clsMainData.h"
#include "client/readers/clsEmitMtrData.h"
#include "client/readers/clsEmitMtrStatus.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/cardreader/EmitMtrSearchRules.h"
#include "controls/cardreader/EmitMtrSource.h"
#include "controls/shell/SelectTextOnFocus.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::EmitMtrDataList;

namespace {

// Here mm is the month and nn the minute. There are no seconds, so the boxes start with whole
// minutes.
const QString kMtrBoxStampPattern = QStringLiteral("yyyy/mm/dd hh:nn");
// In twips, 25 pixels at 96 dpi; LayoutSessionRow uses a taller row if the combo box needs it.
constexpr int kMtrRowHeight = 375;

// Plain text keeps markup characters in a shown value from being read as rich text. Without a key
// the label stays empty for its caller to fill.
QLabel* MtrLabel(QWidget* parent, const char* key = nullptr) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  if (key) label->setText(GetResourceText(key));
  return label;
}

QPushButton* MtrButton(QWidget* parent, const char* key) {
  auto* button = new QPushButton(GetResourceText(key), parent);
  // An auto-default button in a dialog would take over Enter when focused; here eventFilter alone
  // picks the default button.
  button->setAutoDefault(false);
  return button;
}

void MtrBeep() { Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep); }

// Runs a handler of the panel where no error may leave it.
template <typename Handler>
auto MtrPanelHandler(const char* routine, Handler handler) {
  // Keeps the routine pointer, not a copy of its text, so callers must pass a string that outlives
  // the connection, such as a literal. Every signal argument is passed on, which is why the
  // handlers of clicked take a bool they do not use.
  return [routine, handler](auto&&... args) {
    Common::RunEventHandler(QString::fromLatin1(routine), [&] { handler(args...); });
  };
}

int MtrTextWidth(const QWidget* widget, const QString& text) {
  return widget->fontMetrics().horizontalAdvance(text);
}

}  // namespace

ctlEmitMtrPanel::ctlEmitMtrPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ctlEmitMtrPanel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* statusArea = new QWidget(this);
  BuildStatusBlock(statusArea);
  layout->addWidget(statusArea);
  picSearchRows_ = new QWidget(this);
  BuildSearchRows(picSearchRows_);
  layout->addWidget(picSearchRows_);
  BuildWaitAndResult();
  layout->addWidget(picSearch_);
  // While shown, the result panel takes nearly all spare height, 100 parts to 1. While it is
  // hidden, the stretch below takes the room and keeps the rows above at the top.
  layout->addWidget(picSearchResult_, 100);
  layout->addStretch(1);
  // Must come before the measuring below: line height and the widths in LayoutSessionRow depend on
  // the final fonts.
  Common::basCommonFunction::ApplyFontToControls(this);
  // One line a row of the status block; a time stamp's line end leaves
  // nothing to show below it.
  const int lineHeight = lblRecentNumber_->fontMetrics().height() + ToPixels(30);
  if (auto* grid = qobject_cast<QGridLayout*>(statusArea->layout())) {
    for (int row = 0; row < grid->rowCount(); ++row) grid->setRowMinimumHeight(row, lineHeight);
    for (int i = 0; i < grid->count(); ++i)
      if (auto* label = qobject_cast<QLabel*>(grid->itemAt(i)->widget())) {
        label->setFixedHeight(lineHeight);
        // Replaces only the vertical part, so the session indexes stay right-aligned.
        label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
      }
  }
  // Sets the minimum size of the search rows, which the size hint below takes in, so it has to run
  // first.
  LayoutSessionRow();
  // The panel keeps the room of its result list, shown or not.
  setMinimumHeight(sizeHint().height() + ToPixels(3000));
}

ctlEmitMtrPanel::~ctlEmitMtrPanel() = default;

// Columns 0 and 1 hold the captions and values of the MTR itself, columns 2 to 5 those of its
// sessions.
void ctlEmitMtrPanel::BuildStatusBlock(QWidget* area) {
  auto* grid = new QGridLayout(area);
  grid->setContentsMargins(ToPixels(120), ToPixels(60), ToPixels(120), 0);
  grid->setHorizontalSpacing(ToPixels(180));
  grid->setVerticalSpacing(0);
  // A value label starts with the same placeholder that RefreshStatusDisplay shows for an empty
  // text, so the block looks the same before the first status.
  auto value = [&](const char* name) {
    QLabel* label = MtrLabel(area, nullptr);
    label->setObjectName(QString::fromLatin1(name));
    label->setText(QString::fromLatin1(EmitMtrSearchRules::kNoValue));
    return label;
  };
  grid->addWidget(MtrLabel(area, "RES_MTR_MANAGER_RECENT_PACKAGE"), 0, 0);
  grid->addWidget(lblRecentNumber_ = value("lblRecentNumber"), 0, 1);
  grid->addWidget(MtrLabel(area, "RES_MTR_MANAGER_OLDEST_PACKAGE"), 1, 0);
  grid->addWidget(lblOldestNumber_ = value("lblOldestNumber"), 1, 1);
  grid->addWidget(MtrLabel(area, "RES_MTR_MANAGER_BATTERY"), 2, 0);
  grid->addWidget(lblBatteryStatus_ = value("lblBatteryStatus"), 2, 1);
  grid->addWidget(MtrLabel(area, "RES_MTR_MANAGER_GET_TIME"), 3, 0);
  grid->addWidget(lblPCTime_ = value("lblPCTime"), 3, 1);
  grid->addWidget(MtrLabel(area, "RES_MTR_MANAGER_MTR_TIME"), 4, 0);
  grid->addWidget(lblMTRTime_ = value("lblMTRTime"), 4, 1);
  // Spans columns 2 and 3; further down, column 3 carries the session indexes.
  grid->addWidget(MtrLabel(area, "RES_MTR_MANAGER_START_CURRENT_SESSION"), 0, 2, 1, 2);
  grid->addWidget(lblCurrentPackage_ = value("lblCurrentPackage"), 0, 4);
  grid->addWidget(lblCurrentTimestamp_ = value("lblCurrentTimestamp"), 0, 5);
  grid->addWidget(MtrLabel(area, "RES_MTR_MANAGER_START_PREVIOUS_SESSION"), 1, 2, 1, 2);
  // Previous session i + 1 stands in grid row 2 + i, and its three labels sit at position i of
  // their lists, where RefreshStatusDisplay looks them up.
  for (int i = 0; i < EmitMtrSearchRules::kPreviousSessions; ++i) {
    QLabel* index = MtrLabel(area);
    index->setText(QString::number(i + 1));
    index->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblPreviousIndex_ << index;
    lblPreviousPackage_ << value("lblPreviousPackage");
    lblPreviousTimestamp_ << value("lblPreviousTimestamp");
    lblPreviousTimestamp_.last()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(index, 2 + i, 3);
    grid->addWidget(lblPreviousPackage_.last(), 2 + i, 4);
    grid->addWidget(lblPreviousTimestamp_.last(), 2 + i, 5);
  }
  // The empty column 6 takes the spare width and keeps the others together on the left.
  grid->setColumnStretch(6, 1);
}

void ctlEmitMtrPanel::BuildSearchRows(QWidget* area) {
  lblSelectSession_ = MtrLabel(area, "RES_MTR_MANAGER_SEARCH_SESSION");
  // Position 0 is the current session and 1 the previous ones; SelectedSession and OnSessionOption
  // rely on this order. Sharing a parent makes the two buttons exclude each other.
  optSession_ << new QRadioButton(GetResourceText("RES_MTR_MANAGER_CURRENT_SESSION"), area)
              << new QRadioButton(GetResourceText("RES_MTR_MANAGER_PREVIOUS_SESSION"), area);
  cboSession_ = new QComboBox(area);
  // Entries count from 1 in order, so an entry's index plus one is its session number.
  for (int i = 1; i <= EmitMtrSearchRules::kPreviousSessions; ++i) cboSession_->addItem(QString::number(i));
  cboSession_->setCurrentIndex(0);
  // Matches the current-session option checked below; OnSessionOption enables the list once the
  // other option is chosen.
  cboSession_->setEnabled(false);
  optSession_.at(0)->setChecked(true);
  cmdSearchSession_ = MtrButton(area, "RES_MTR_MANAGER_GET");
  lblPackageRange_ = MtrLabel(area);
  lblSelectTimestamp_ = MtrLabel(area, "RES_MTR_MANAGER_SEARCH_TIMESTAMP");
  lblTilde_ = MtrLabel(area, "RES_MTR_MANAGER_TILDE");
  lblSelectNumber_ = MtrLabel(area, "RES_MANAGER_MTR_SEARCH_NUMBER");
  lblTilde2_ = MtrLabel(area, "RES_MTR_MANAGER_TILDE");
  const double now = Platform::Clock::Current().Now();
  for (int i = 0; i < 2; ++i) {
    txtSelectTimestamp_ << new QLineEdit(area);
    txtSelectNumber_ << new QLineEdit(area);
  }
  // Times count in days, so 0.5 is twelve hours: opened at 14:00, the boxes offer 02:00 to 14:00
  // of the same day.
  txtSelectTimestamp_.at(0)->setText(Platform::Format::Value(now - 0.5, kMtrBoxStampPattern));
  txtSelectTimestamp_.at(1)->setText(Platform::Format::Value(now, kMtrBoxStampPattern));
  cmdSearchTimestamp_ = MtrButton(area, "RES_MTR_MANAGER_GET");
  cmdSearchNumber_ = MtrButton(area, "RES_MTR_MANAGER_GET");
  for (QLineEdit* box : txtSelectTimestamp_ + txtSelectNumber_) {
    SelectTextOnFocus(box);
    // Routes the focus changes of all four boxes to eventFilter, which picks the button for Enter
    // and validates the number boxes.
    box->installEventFilter(this);
    // Numbers and times take no input method.
    Common::basCommonFunction::SetImeMode(box, Common::basCommonFunction::kImeModeDisable);
    // Enter clicks the button of the box that last took the focus. During a search the buttons are
    // disabled and Enter does nothing.
    connect(box, &QLineEdit::returnPressed, this, MtrPanelHandler("ctlEmitMtrPanel.Enter", [this] {
              if (defaultSearch_ && defaultSearch_->isEnabled()) defaultSearch_->click();
            }));
  }
  // clicked, unlike toggled, is not emitted by setChecked, so the preset above runs no handler.
  for (QRadioButton* option : optSession_)
    connect(option, &QRadioButton::clicked, this,
            MtrPanelHandler("ctlEmitMtrPanel.optSession_Click", [this](bool) { OnSessionOption(); }));
  // activated reports only the operator's choice, not an index set in code.
  connect(cboSession_, &QComboBox::activated, this,
          MtrPanelHandler("ctlEmitMtrPanel.cboSession_Click", [this](int) { RefreshPackageRange(); }));
  connect(cmdSearchSession_, &QPushButton::clicked, this,
          MtrPanelHandler("ctlEmitMtrPanel.cmdSearchSession_Click", [this](bool) { OnSearchSession(); }));
  connect(cmdSearchTimestamp_, &QPushButton::clicked, this,
          MtrPanelHandler("ctlEmitMtrPanel.cmdSearchTimestamp_Click",
                          [this](bool) { OnSearchTimestamp(); }));
  connect(cmdSearchNumber_, &QPushButton::clicked, this,
          MtrPanelHandler("ctlEmitMtrPanel.cmdSearchNumber_Click", [this](bool) { OnSearchNumber(); }));
}

// The session row follows its texts; the time-stamp and number Search
// buttons form one column right of the second time-stamp box.
void ctlEmitMtrPanel::LayoutSessionRow() {
  const int left = ToPixels(120);
  // The widest of the three captions sets the width for all, so the first fields of the rows line
  // up.
  const int labelWidth = std::max({MtrTextWidth(lblSelectSession_, lblSelectSession_->text()),
                                   MtrTextWidth(lblSelectTimestamp_, lblSelectTimestamp_->text()),
                                   MtrTextWidth(lblSelectNumber_, lblSelectNumber_->text())}) +
                         ToPixels(120);
  const int rowHeight = std::max(ToPixels(kMtrRowHeight), cboSession_->sizeHint().height());
  const int boxLeft = left + labelWidth;
  // Top edge of a row. With rows of 25 pixels and gaps of 4 this gives 4, 33 and 62; row(3), 91,
  // is the bottom of the block including its last gap.
  auto row = [&](int index) { return ToPixels(60) + index * (rowHeight + ToPixels(60)); };
  lblSelectSession_->setGeometry(left, row(0), labelWidth, rowHeight);
  int x = boxLeft;
  for (int i = 0; i < optSession_.size(); ++i) {
    QRadioButton* option = optSession_.at(i);
    // The extra width leaves room for the round button beside the text.
    const int width = MtrTextWidth(option, option->text()) + ToPixels(450);
    option->setGeometry(x, row(0), width, rowHeight);
    // Only the first option is followed by a gap; the list sits directly beside the
    // previous-session option it belongs to.
    x += width + (i == 0 ? ToPixels(90) : 0);
  }
  const int comboWidth = std::max(ToPixels(720), cboSession_->sizeHint().width());
  cboSession_->setGeometry(x, row(0), comboWidth, rowHeight);
  x += comboWidth + ToPixels(180);
  const int buttonWidth = std::max(ToPixels(1000), cmdSearchSession_->sizeHint().width());
  cmdSearchSession_->setGeometry(x, row(0), buttonWidth, rowHeight);
  lblPackageRange_->move(x + buttonWidth + ToPixels(180), row(0));
  lblPackageRange_->resize(ToPixels(4000), rowHeight);

  // Measured on a sample as long as a full time stamp, so that any date fits; the number boxes
  // take the same width.
  const int stampWidth =
      std::max(ToPixels(2100), MtrTextWidth(txtSelectTimestamp_.at(0), QStringLiteral("0000/00/00 00:00")) +
                                   ToPixels(240));
  const int tildeWidth = MtrTextWidth(lblTilde_, lblTilde_->text()) + ToPixels(240);
  struct SearchRow {
    QLabel* label;
    QList<QLineEdit*> boxes;
    QLabel* tilde;
    QPushButton* button;
  };
  // Both rows run through the same arithmetic, which is what aligns their boxes and buttons.
  const SearchRow rows[] = {{lblSelectTimestamp_, txtSelectTimestamp_, lblTilde_, cmdSearchTimestamp_},
                            {lblSelectNumber_, txtSelectNumber_, lblTilde2_, cmdSearchNumber_}};
  for (int r = 0; r < 2; ++r) {
    const SearchRow& searchRow = rows[r];
    const int y = row(1 + r);
    searchRow.label->setGeometry(left, y, labelWidth, rowHeight);
    searchRow.boxes.at(0)->setGeometry(boxLeft, y, stampWidth, rowHeight);
    searchRow.tilde->setGeometry(boxLeft + stampWidth, y, tildeWidth, rowHeight);
    searchRow.tilde->setAlignment(Qt::AlignCenter);
    searchRow.boxes.at(1)->setGeometry(boxLeft + stampWidth + tildeWidth, y, stampWidth, rowHeight);
    const int buttonLeft = boxLeft + 2 * stampWidth + tildeWidth + ToPixels(180);
    searchRow.button->setGeometry(buttonLeft, y, buttonWidth, rowHeight);
  }
  // This widget has no layout of its own, so only the minimum size tells the outer layout how much
  // room the rows need.
  picSearchRows_->setMinimumSize(
      std::max(cmdSearchNumber_->geometry().right(), lblPackageRange_->geometry().right()) + left,
      row(3));
}

// Makes both panels hidden; the constructor then places them. ShowSearchWaiting and
// ShowSearchResult show one and hide the other.
void ctlEmitMtrPanel::BuildWaitAndResult() {
  picSearch_ = new QWidget(this);
  picSearch_->setObjectName(QStringLiteral("picSearch"));
  auto* waitLayout = new QHBoxLayout(picSearch_);
  waitLayout->setContentsMargins(ToPixels(120), ToPixels(120), ToPixels(120), ToPixels(120));
  lblWait_ = MtrLabel(picSearch_, "RES_MTR_MANAGER_WAIT");
  lblWaitCounter_ = MtrLabel(picSearch_);
  // Position 0 is the Cancel of the wait panel; the one of the result panel is appended below as
  // position 1.
  cmdCancel_ << MtrButton(picSearch_, "RES_CLIENT_CONTROL_CANCEL");
  waitLayout->addWidget(lblWait_);
  waitLayout->addSpacing(ToPixels(240));
  waitLayout->addWidget(lblWaitCounter_, 1);
  waitLayout->addWidget(cmdCancel_.at(0));
  picSearch_->hide();

  picSearchResult_ = new QWidget(this);
  picSearchResult_->setObjectName(QStringLiteral("picSearchResult"));
  auto* resultLayout = new QGridLayout(picSearchResult_);
  resultLayout->setContentsMargins(ToPixels(120), ToPixels(60), ToPixels(120), ToPixels(60));
  lblResult_ = MtrLabel(picSearchResult_, "RES_MTR_MANAGER_RESULT");
  lstResult_ = new QListWidget(picSearchResult_);
  lstResult_->setObjectName(QStringLiteral("lstResult"));
  // Lets the list measure one row for all, which keeps long results quick to lay out.
  lstResult_->setUniformItemSizes(true);
  cmdSelectAll_ = MtrButton(picSearchResult_, "RES_MTR_MANAGER_SELECT_ALL");
  cmdClearAll_ = MtrButton(picSearchResult_, "RES_MTR_MANAGER_CLEAR_ALL");
  cmdCancel_ << MtrButton(picSearchResult_, "RES_CLIENT_CONTROL_CANCEL");
  // Left empty here; a host puts its buttons into this layout through ResultButtonArea.
  picResultButtons_ = new QWidget(picSearchResult_);
  auto* buttons = new QVBoxLayout(picResultButtons_);
  buttons->setContentsMargins(0, 0, 0, 0);
  auto* side = new QVBoxLayout();
  side->addWidget(cmdSelectAll_);
  side->addWidget(cmdClearAll_);
  side->addSpacing(ToPixels(180));
  side->addWidget(picResultButtons_);
  side->addStretch(1);
  side->addWidget(cmdCancel_.at(1));
  resultLayout->addWidget(lblResult_, 0, 0);
  resultLayout->addWidget(lstResult_, 1, 0);
  resultLayout->addLayout(side, 1, 1);
  resultLayout->setColumnStretch(0, 1);
  picSearchResult_->hide();

  // Both buttons share one handler, which tells the cases apart by Waiting().
  for (QPushButton* cancel : cmdCancel_)
    connect(cancel, &QPushButton::clicked, this,
            MtrPanelHandler("ctlEmitMtrPanel.cmdCancel_Click", [this](bool) { OnCancel(); }));
  connect(cmdSelectAll_, &QPushButton::clicked, this,
          MtrPanelHandler("ctlEmitMtrPanel.cmdSelectAll_Click", [this](bool) { SetAllTicks(true); }));
  connect(cmdClearAll_, &QPushButton::clicked, this,
          MtrPanelHandler("ctlEmitMtrPanel.cmdClearAll_Click", [this](bool) { SetAllTicks(false); }));
  // Follows the current row, so moving with the arrow keys counts like a click, while clicking the
  // row that is already current reports nothing.
  connect(lstResult_, &QListWidget::currentRowChanged, this,
          MtrPanelHandler("ctlEmitMtrPanel.lstResult_Click", [this](int) { OnRowClicked(); }));
}

void ctlEmitMtrPanel::setSource(EmitMtrSource* source, OrvikClient2::clsMainData* mainData) {
  // Without this, a replaced source would go on feeding the panel, and setting the same source
  // twice would handle each signal twice.
  if (source_) disconnect(source_, nullptr, this, nullptr);
  source_ = source;
  mainData_ = mainData;
  // With no source the search and cancel handlers return at once. The status block is not redrawn
  // here; it changes at the next RefreshStatusDisplay.
  if (!source) return;
  connect(source, &EmitMtrSource::GotMtrDataMessage, this,
          [this](std::shared_ptr<OrvikClient2::clsEmitMtrData> data) {
            Common::RunEventHandler(QStringLiteral("ctlEmitMtrPanel.GotMtrDataMessage"),
                                    [&] { OnDataMessage(data); });
          });
  // The message itself is not used; the refresh reads the status from the source.
  connect(source, &EmitMtrSource::GotMtrStatusMessage, this,
          MtrPanelHandler("ctlEmitMtrPanel.GotMtrStatusMessage", [this](auto) { RefreshStatusDisplay(); }));
  auto showResult = [this](const EmitMtrDataList& result) {
    Common::RunEventHandler(QStringLiteral("ctlEmitMtrPanel.SearchFinished"),
                            [&] { ShowSearchResult(result); });
  };
  connect(source, &EmitMtrSource::SearchSessionFinished, this, showResult);
  connect(source, &EmitMtrSource::SearchTimestampFinished, this, showResult);
}

// Without a source, default texts are shown. The texts must hold an entry for each of the
// kPreviousSessions rows.
bool ctlEmitMtrPanel::RefreshStatusDisplay() {
  const EmitMtrSearchRules::StatusTexts texts =
      source_ ? EmitMtrSearchRules::Status(*source_) : EmitMtrSearchRules::StatusTexts{};
  const QString none = QString::fromLatin1(EmitMtrSearchRules::kNoValue);
  auto show = [&](QLabel* label, const QString& text) { label->setText(text.isEmpty() ? none : text); };
  show(lblRecentNumber_, texts.recent);
  show(lblOldestNumber_, texts.oldest);
  show(lblBatteryStatus_, texts.battery);
  show(lblPCTime_, texts.pcTime);
  show(lblMTRTime_, texts.mtrTime);
  show(lblCurrentPackage_, texts.currentPackage);
  show(lblCurrentTimestamp_, texts.currentTimestamp);
  for (int i = 0; i < EmitMtrSearchRules::kPreviousSessions; ++i) {
    lblPreviousIndex_.at(i)->setText(QString::number(i + 1));
    show(lblPreviousPackage_.at(i), texts.previousPackage.at(i));
    show(lblPreviousTimestamp_.at(i), texts.previousTimestamp.at(i));
  }
  // With no status to show, the package range keeps its last text.
  if (texts.shown) RefreshPackageRange();
  // Emitted for both outcomes, so a host can also react when the status goes away.
  emit StatusRefreshed(texts.shown);
  return texts.shown;
}

// 0 is the current session, 1 and up the previous ones: the third entry has index 2 and gives 3.
int ctlEmitMtrPanel::SelectedSession() const {
  return optSession_.at(0)->isChecked() ? 0 : cboSession_->currentIndex() + 1;
}

void ctlEmitMtrPanel::RefreshPackageRange() {
  lblPackageRange_->setText(source_ ? EmitMtrSearchRules::PackageRange(*source_, SelectedSession())
                                    : QString());
  // The range varies in length, so the label is fitted to each new text; its position stays.
  lblPackageRange_->adjustSize();
}

void ctlEmitMtrPanel::OnSessionOption() {
  cboSession_->setEnabled(optSession_.at(1)->isChecked());
  RefreshPackageRange();
}

void ctlEmitMtrPanel::SetSearchButtonsEnabled(bool enabled) {
  for (QPushButton* button : {cmdSearchSession_, cmdSearchTimestamp_, cmdSearchNumber_})
    button->setEnabled(enabled);
}

// isHidden reads the panel's own state. isVisible would also be false while the host window is not
// shown, and a running search would seem to have ended.
bool ctlEmitMtrPanel::Waiting() const { return !picSearch_->isHidden(); }

void ctlEmitMtrPanel::ShowSearchWaiting() {
  picSearchResult_->hide();
  // Removes the count left by the search before.
  lblWaitCounter_->clear();
  // ShowSearchResult hides these two labels one by one, so showing their panel alone would not
  // bring them back.
  lblWait_->show();
  lblWaitCounter_->show();
  // No second search can be started from the buttons until ShowSearchResult or OnCancel enables
  // them again.
  SetSearchButtonsEnabled(false);
  picSearch_->show();
  // Disabling the pressed button takes the focus from it; Cancel gets it, ready for the keyboard.
  cmdCancel_.at(0)->setFocus();
}

void ctlEmitMtrPanel::ShowSearchResult(const EmitMtrDataList& result) {
  // Replaced together with the rows, because CurrentPackage and TickedPackages match the two by
  // index.
  searchResult_ = result;
  // Clearing and filling the list can change the current row, which would otherwise be reported as
  // a click.
  suppressRowClick_ = true;
  lstResult_->setUpdatesEnabled(false);
  lstResult_->clear();
  // A null package still gets a row, an empty one, so that later rows keep the index of their
  // package.
  for (const auto& package : result) {
    auto* item = new QListWidgetItem(
        package ? EmitMtrSearchRules::ResultRow(*package, mainData_) : QString(), lstResult_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // An item has no check box until it is given a state, so the unchecked state is set
    // explicitly.
    item->setCheckState(Qt::Unchecked);
  }
  // Leaves no current row, so CurrentPackage gives nullptr until one is chosen.
  lstResult_->setCurrentRow(-1);
  lstResult_->setUpdatesEnabled(true);
  suppressRowClick_ = false;
  lblWait_->hide();
  lblWaitCounter_->hide();
  picSearchResult_->show();
  picSearch_->hide();
  // Ends the waiting state; this is also reached with an empty result when a search is cancelled.
  SetSearchButtonsEnabled(true);
}

std::shared_ptr<OrvikClient2::clsEmitMtrData> ctlEmitMtrPanel::CurrentPackage() const {
  const int row = lstResult_->currentRow();
  // Without a current row the index is -1, which the range check turns into nullptr.
  return row >= 0 && row < searchResult_.size() ? searchResult_.at(row) : nullptr;
}

EmitMtrDataList ctlEmitMtrPanel::TickedPackages() const {
  EmitMtrDataList ticked;
  // With three rows and ticks on the first and third, the result holds packages 0 and 2, in that
  // order.
  for (int row = 0; row < lstResult_->count() && row < searchResult_.size(); ++row)
    if (lstResult_->item(row)->checkState() == Qt::Checked) ticked << searchResult_.at(row);
  return ticked;
}

void ctlEmitMtrPanel::SetAllTicks(bool ticked) {
  // Setting all ticks at once must not be taken for the operator picking a row.
  suppressRowClick_ = true;
  const Qt::CheckState state = ticked ? Qt::Checked : Qt::Unchecked;
  for (int row = lstResult_->count() - 1; row >= 0; --row) lstResult_->item(row)->setCheckState(state);
  suppressRowClick_ = false;
}

void ctlEmitMtrPanel::OnRowClicked() {
  if (suppressRowClick_) return;
  // The empty row of a null package raises no Click.
  if (const auto package = CurrentPackage()) emit Click(package);
}

void ctlEmitMtrPanel::OnDataMessage(std::shared_ptr<OrvikClient2::clsEmitMtrData> data) {
  // The counter belongs to the wait panel, so a package arriving outside a search leaves it alone;
  // the status block is redrawn either way.
  if (data && Waiting()) lblWaitCounter_->setText(EmitMtrSearchRules::WaitCounter(*data));
  RefreshStatusDisplay();
}

void ctlEmitMtrPanel::OnSearchSession() {
  if (!source_) return;
  // Drops a search still under way before its successor starts.
  source_->CancelSearch();
  // Comes before the search call: should the source answer within that call, the wait panel would
  // otherwise cover the finished result and leave the buttons disabled.
  ShowSearchWaiting();
  source_->SearchSession(SelectedSession());
}

void ctlEmitMtrPanel::OnSearchTimestamp() {
  if (!source_) return;
  const EmitMtrSearchRules::TimestampRange bounds = EmitMtrSearchRules::TimestampBounds(
      txtSelectTimestamp_.at(0)->text(), txtSelectTimestamp_.at(1)->text());
  // Unusable bounds start no search and leave the panels as they are. focusBox, if set, is the
  // position of the box to correct, 0 for the first and 1 for the second.
  if (!bounds.range) {
    if (bounds.focusBox) txtSelectTimestamp_.at(*bounds.focusBox)->setFocus();
    MtrBeep();
    return;
  }
  ShowSearchWaiting();
  source_->SearchTimestamp(bounds.range->first, bounds.range->second);
}

void ctlEmitMtrPanel::OnSearchNumber() {
  if (!source_) return;
  const auto range =
      EmitMtrSearchRules::NumberRange(txtSelectNumber_.at(0)->text(), txtSelectNumber_.at(1)->text());
  // Refused before CancelSearch and the wait panel, so a result on show stays with its ticks.
  if (!range) {
    MtrBeep();
    return;
  }
  source_->CancelSearch();
  ShowSearchWaiting();
  source_->SearchPackageNumber(range->first, range->second);
}

void ctlEmitMtrPanel::OnCancel() {
  if (!source_) return;
  // Cancelling takes two steps: the first, while waiting, swaps the wait panel for an empty result
  // panel, and the Cancel there closes that panel.
  if (Waiting()) {
    // Ends the waiting before the source is told, so a package message sent during CancelSearch no
    // longer touches the counter.
    ShowSearchResult({});
    source_->CancelSearch();
    return;
  }
  source_->CancelSearch();
  // Only hides the result; searchResult_ and the ticks last until the next ShowSearchResult.
  picSearchResult_->hide();
  picSearch_->hide();
  SetSearchButtonsEnabled(true);
}

// Collects what the rule needs and applies its answer: a new text for the box, a new text for the
// second box, a beep, or a refusal. Each part is optional and independent of the others.
bool ctlEmitMtrPanel::LeaveNumberBox(QLineEdit* box) {
  const bool isTo = box == txtSelectNumber_.at(1);
  // Stays empty without a source or a status message, and the rule then works without the oldest
  // package number.
  std::optional<int32_t> oldest;
  if (source_)
    if (const auto status = source_->LatestStatusMessage()) oldest = status->OldestPackageNumber();
  const EmitMtrSearchRules::NumberLeave leave = EmitMtrSearchRules::LeaveNumberBox(
      box->text(), isTo, txtSelectNumber_.at(0)->text(), txtSelectNumber_.at(1)->text(), oldest);
  // Texts are written even if the entry is refused, as the rule decides them separately from
  // acceptance.
  if (leave.text) box->setText(*leave.text);
  if (leave.toText) txtSelectNumber_.at(1)->setText(*leave.toText);
  if (leave.beep) MtrBeep();
  return leave.accepted;
}

bool ctlEmitMtrPanel::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::FocusIn) {
    // The old default goes first, so that only one Search button is marked. The pointer is null
    // until a box first gets the focus.
    if (defaultSearch_) defaultSearch_->setDefault(false);
    // A box outside the time-stamp pair is one of the two number boxes, as the filter is installed
    // on these four only.
    defaultSearch_ = txtSelectTimestamp_.contains(box) ? cmdSearchTimestamp_ : cmdSearchNumber_;
    defaultSearch_->setDefault(true);
  } else if (event->type() == QEvent::FocusOut && txtSelectNumber_.contains(box)) {
    // Starts as true, so a validation cut short by an error lets the focus go. A refusal gives the
    // focus back through a zero timer, after the focus change in progress is complete; with the
    // box as its context, the call lapses if the box is destroyed first.
    bool accepted = true;
    Common::RunEventHandler(QStringLiteral("ctlEmitMtrPanel.txtSelectNumber_Validate"),
                            [&] { accepted = LeaveNumberBox(box); });
    // A refused box keeps the focus.
    if (!accepted) QTimer::singleShot(0, box, [box] { box->setFocus(); });
  }
  // The event is only observed; the box still does its own focus handling.
  return QWidget::eventFilter(watched, event);
}

}  // namespace OrvikClientCtrl2
