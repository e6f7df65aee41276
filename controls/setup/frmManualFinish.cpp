/*
 * Turns key presses into finish times and start numbers for one of three timing lists, and shows
 * the last lines of that list. eventFilter passes keys to HandleKey, which calls TakeTime or
 * EnterNumber; these put the entry into the pending lists, redraw, and then send it. When the data
 * reports Refreshed, the pending lists are emptied and RefreshList draws from the data alone.
 * SetWorking switches the key entry on and off, and DataSet must supply a client system before
 * anything can be sent.
 */
#include "controls/setup/frmManualFinish.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "client/base/basObjectId.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/data/clsManualFinishData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/CbasWinAPI.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/basClientControlWindows.h"
#include "controls/shell/ctlRunnerTextBox.h"
#include "platform/Clock.h"
#include "platform/DateSerial.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// Drawing marks of a cell with nothing in it.
constexpr int kManualFinishEmptyNumber = -2;
// Differs from a time of 0, which draws dashes: this mark leaves the cell blank.
constexpr double kManualFinishEmptyTime = -2.0;
// Typed into the number box and entered, this text asks for a separator line in place of a runner.
const QString kManualFinishSyncText = QStringLiteral("0000");

const QColor kWorkingInfoColor(0, 0, 255);
const QColor kStoppedInfoColor(255, 0, 0);

// The marks are tested before formatting, so the formatter never gets one. Comparing doubles for
// equality works here because the marks are assigned as constants and not computed.
QString ManualFinishTimeText(double time) {
  if (time == OrvikClient2::clsManualFinishData::kSeparatorTime) return QStringLiteral("========");
  if (time == 0) return QStringLiteral("--:--:--");
  if (time == kManualFinishEmptyTime) return QString();
  return Common::CbasGeneral::FormatTimeOverDay(time, Common::CbasGeneral::kTimePatternHH);
}

}  // namespace

frmManualFinish::frmManualFinish(QWidget* parent)
    : QWidget(parent),
      picMain_(new QWidget(this)),
      lblMode_(new QLabel(GetResourceText("RES_CAPTION_MANUAL_FINISH_MODE"), picMain_)),
      cboMode_(new QComboBox(picMain_)),
      chkTenKey_(new QCheckBox(GetResourceText("RES_MESSAGE_MANUAL_FINISH_INFO_4"), picMain_)),
      txtNumber_(new QLineEdit(picMain_)),
      cmdMode_(new QPushButton(GetResourceText("RES_BUTTON_WORK_START"), picMain_)),
      cmdPrint_(new QPushButton(GetResourceText("RES_WINDOW_BUTTON_FILE_EXPORT"), picMain_)),
      lblInfo_(new QLabel(GetResourceText("RES_LABEL_NOT_WORKING"), picMain_)),
      lblManual1_(new QLabel(GetResourceText("RES_MESSAGE_MANUAL_FINISH_INFO_1"), picMain_)),
      lblManual2_(new QLabel(GetResourceText("RES_MESSAGE_MANUAL_FINISH_INFO_2"), picMain_)),
      lblManual3_(new QLabel(GetResourceText("RES_MESSAGE_MANUAL_FINISH_INFO_3"), picMain_)),
      grdObject_(new ViewGrid(picMain_)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(GetResourceText("RES_TITLE_MANUAL_FINISH"));
  picMain_->setObjectName(QStringLiteral("picMain"));
  lblMode_->setObjectName(QStringLiteral("lblMode"));
  cboMode_->setObjectName(QStringLiteral("cboMode"));
  chkTenKey_->setObjectName(QStringLiteral("chkTenKey"));
  txtNumber_->setObjectName(QStringLiteral("txtNumber"));
  cmdMode_->setObjectName(QStringLiteral("cmdMode"));
  cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
  lblInfo_->setObjectName(QStringLiteral("lblInfo"));
  lblManual1_->setObjectName(QStringLiteral("lblManual1"));
  lblManual2_->setObjectName(QStringLiteral("lblManual2"));
  lblManual3_->setObjectName(QStringLiteral("lblManual3"));
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::basCommonFunction::ApplyControlFont(txtNumber_, 4, false, false);
  picMain_->setAutoFillBackground(true);
  chkTenKey_->setAutoFillBackground(true);
  txtNumber_->setEnabled(false);
  SetWidgetColor(txtNumber_, QPalette::Base, QColor(kNumberStoppedBackColor));

  mFilling = true;
  cboMode_->addItems({GetResourceText("RES_WINDOW_PRIMARY_TIMING"),
                      GetResourceText("RES_WINDOW_SECONDARY_TIMING"),
                      GetResourceText("RES_CAPTION_BACKUP_TIME")});
  cboMode_->setCurrentIndex(0);
  mFilling = false;

  grdObject_->SetColumns({890, 2000, 1350});
  grdObject_->SetColumnAlignment(0, Qt::AlignRight);
  grdObject_->SetColumnAlignment(1, Qt::AlignRight);
  // RefreshList fills rows 1 to kShownLines; the extra row, row 0, is left to the header texts.
  grdObject_->SetRows(kShownLines + 1);
  grdObject_->SetHeaderTexts(
      {"RES_LABEL_FINISH_TIME", "RES_LABEL_FINISH_NUMBER", "RES_LABEL_FINISH_NAME"});

  // Controls are first put at their design positions, then pushed right where a fitted text before
  // them reaches further. The order matters: each move reads the final geometry of the control to
  // its left.
  PlaceFitted(lblMode_, 120, 165, 1200, 255);
  Placed(cboMode_, 1440, 120, 2100, 330);
  // QRect::right() is the last pixel inside, hence the + 1: a label ending at pixel 130 with a gap
  // of 8 puts the list at 139, unless its design position is already further right.
  cboMode_->move(std::max(cboMode_->x(), lblMode_->geometry().right() + 1 + ToPixels(120)),
                 cboMode_->y());
  PlaceFitted(chkTenKey_, 3660, 150, 1800, 270);
  chkTenKey_->move(std::max(chkTenKey_->x(), cboMode_->geometry().right() + 1 + ToPixels(120)),
                   chkTenKey_->y());
  PlaceFitted(cmdMode_, 120, 600, 1200, 480);
  Placed(txtNumber_, 1440, 600, 2100, 480);
  // The second row copies its left edges from the first, so this must follow the moves above.
  txtNumber_->move(cboMode_->x(), txtNumber_->y());
  PlaceFitted(lblInfo_, 3660, 705, 1800, 255);
  lblInfo_->move(chkTenKey_->x(), lblInfo_->y());
  PlaceFitted(cmdPrint_, 3660, 600, 1200, 480);
  // Aligns the button's right edge with 120 + 5400 = 5520 twips, the grid's design edge, unless
  // the info label leaves too little room.
  cmdPrint_->move(std::max(lblInfo_->geometry().right() + 1 + ToPixels(120),
                           ToPixels(120 + 5400) - cmdPrint_->width()),
                  cmdPrint_->y());
  PlaceFitted(lblManual1_, 120, 1200, 5400, 255);
  PlaceFitted(lblManual2_, 120, 1500, 5400, 255);
  PlaceFitted(lblManual3_, 120, 1800, 5400, 255);
  // Every line shows without scrolling; the name takes the room left.
  Placed(grdObject_, 120, 2160, 5400, 0);
  grdObject_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // length() is the sum of the row heights; without the frame's top and bottom the last row would
  // be cut off.
  grdObject_->setFixedHeight(grdObject_->verticalHeader()->length() + 2 * grdObject_->frameWidth());
  Common::ContentWidth::FillWithLastColumn(grdObject_);
  const int right = std::max({grdObject_->geometry().right(), lblInfo_->geometry().right(),
                              chkTenKey_->geometry().right(), cmdPrint_->geometry().right(),
                              lblManual1_->geometry().right(),
                              lblManual2_->geometry().right(), lblManual3_->geometry().right()}) +
                    1 + ToPixels(120);
  resize(right, grdObject_->geometry().bottom() + 1 + ToPixels(120));
  picMain_->setGeometry(rect());
  // The window starts stopped and in the disconnected colour, since it has no client system until
  // DataSet.
  SetWorking(false);
  ShowBackColor(kDisconnectedBackColor);

  // The station previews every key typed anywhere in the window.
  installEventFilter(this);
  // Qt gives a key to the focused child first, so the filter sits on each child that exists by
  // now; a widget created later needs its own. While working, Space on a focused button therefore
  // takes a time and does not press the button.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  connect(cmdMode_, &QPushButton::clicked, this, &frmManualFinish::OnModeClicked);
  connect(cmdPrint_, &QPushButton::clicked, this, &frmManualFinish::OnExportClicked);
  connect(cboMode_, &QComboBox::currentIndexChanged, this, &frmManualFinish::OnModeListChosen);
}

// May be called again, also with null: the old signals are cut first, and without data the list is
// simply drawn empty. Work stops and the window returns to the first timing list.
void frmManualFinish::DataSet(OrvikClient2::clsClientSystem* clientSystem) {
  if (mClientSystem) mClientSystem->disconnect(this);
  if (mManualFinishData) mManualFinishData->disconnect(this);
  mClientSystem = clientSystem;
  OrvikClient2::clsDataSystem* dataSystem =
      mClientSystem ? mClientSystem->DataSystemObject() : nullptr;
  // The cast gives null if the object in this role is of another type; RefreshList then draws as
  // if there were no data.
  mManualFinishData = dataSystem
                          ? dynamic_cast<OrvikClient2::clsManualFinishData*>(
                                dataSystem->DataObject(OrvikClient2::DataObjectRole::ManualFinish))
                          : nullptr;
  if (mClientSystem) {
    connect(mClientSystem, &OrvikClient2::clsClientSystem::Connected, this,
            [this] { ShowBackColor(kConnectedBackColor); });
    connect(mClientSystem, &OrvikClient2::clsClientSystem::Disconnected, this,
            [this] { ShowBackColor(kDisconnectedBackColor); });
  }
  if (mManualFinishData)
    connect(mManualFinishData, &OrvikClient2::clsManualFinishData::Refreshed, this,
            &frmManualFinish::OnRefreshed);
  // The signals tell only of later changes, so the present state has to be shown here.
  ShowBackColor(Connected() ? kConnectedBackColor : kDisconnectedBackColor);

  // While mFilling is set, OnModeListChosen ignores the index change; this method clears and
  // redraws once itself, further down.
  mFilling = true;
  mTargetIndex = 1;
  cboMode_->setCurrentIndex(0);
  SetWorking(false);
  mFilling = false;
  // Pending entries belong to the former system and must not show up among the lines of the new
  // one.
  mPendingNumbers.clear();
  mPendingTimes.clear();
  RefreshList();
}

bool frmManualFinish::Connected() const {
  return mClientSystem &&
         mClientSystem->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect;
}

// The check box fills its own background, so it would stand out as a patch in the old colour if
// only the panel changed.
void frmManualFinish::ShowBackColor(QRgb color) {
  SetWidgetColor(picMain_, QPalette::Window, QColor(color));
  SetWidgetColor(chkTenKey_, chkTenKey_->backgroundRole(), QColor(color));
}

// Holds the rule that the number box is enabled exactly while working, which eventFilter relies
// on. The timing list is locked meanwhile, so entries cannot switch to another target halfway
// through.
void frmManualFinish::SetWorking(bool working) {
  mWorking = working;
  cmdMode_->setText(GetResourceText(working ? "RES_BUTTON_WORK_STOP" : "RES_BUTTON_WORK_START"));
  Common::ContentWidth::Refit(cmdMode_);
  lblInfo_->setText(GetResourceText(working ? "RES_LABEL_WORKING" : "RES_LABEL_NOT_WORKING"));
  Common::ContentWidth::Refit(lblInfo_);
  SetWidgetColor(lblInfo_, QPalette::WindowText, working ? kWorkingInfoColor : kStoppedInfoColor);
  cboMode_->setEnabled(!working);
  txtNumber_->setEnabled(working);
  SetWidgetColor(txtNumber_, QPalette::Base,
                 QColor(working ? kNumberWorkingBackColor : kNumberStoppedBackColor));
  // Comes after setEnabled, because a disabled widget cannot take the focus.
  if (working) Common::basCommonFunction::SafeSetFocus(txtNumber_);
}

void frmManualFinish::OnModeClicked() {
  Common::RunEventHandler(QStringLiteral("frmManualFinish.cmdMode_Click"),
                          [this] { SetWorking(!mWorking); });
}

// The lists of all three lines go out through the styles of the target
// "manual-finish"; an export window for it that is open comes forward.
void frmManualFinish::OnExportClicked() {
  Common::RunEventHandler(QStringLiteral("frmManualFinish.cmdPrint_Click"), [this] {
    if (mClientSystem)
      basClientControl::ShowFileExportWindowWithTargetType(
          mClientSystem, QStringLiteral("manual-finish"), QString(), QString(), 1);
  });
}

void frmManualFinish::OnModeListChosen(int index) {
  // A combo box reports -1 when it has no current item, which matches no target.
  if (mFilling || index < 0) return;
  Common::RunEventHandler(QStringLiteral("frmManualFinish.cboMode_Click"), [this, index] {
    // Targets count from 1 and list items from 0, so the second item, index 1, is target 2. The
    // pending entries were sent for the old target and are dropped so that they do not appear
    // under the new one.
    mTargetIndex = index + 1;
    mPendingNumbers.clear();
    mPendingTimes.clear();
    RefreshList();
  });
}

// The data now holds the entries that came back, this window's among them.
void frmManualFinish::OnRefreshed() {
  Common::RunEventHandler(QStringLiteral("frmManualFinish.mManualFinishData_Refreshed"), [this] {
    mPendingNumbers.clear();
    mPendingTimes.clear();
    RefreshList();
  });
}

// Keys typed while working do not reach the station once the window lost
// the focus: the panel warns in light red.
void frmManualFinish::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  Common::RunEventHandler(QStringLiteral("frmManualFinish.Form_Activate"), [this] {
    if (!mWorking) {
      ShowBackColor(kConnectedBackColor);
      return;
    }
    // The same event comes when the window gains and when it loses activation; isActiveWindow()
    // tells which.
    if (!isActiveWindow()) {
      ShowBackColor(kDisconnectedBackColor);
      return;
    }
    ShowBackColor(Connected() ? kConnectedBackColor : kDisconnectedBackColor);
    Common::basCommonFunction::SafeSetFocus(txtNumber_);
  });
}

bool frmManualFinish::eventFilter(QObject* watched, QEvent* event) {
  // Returning true keeps the key from the focused widget. That is needed for digits, which
  // HandleKey has already put into the box and the line edit would insert a second time. A key not
  // consumed can pass here again when Qt offers it to the parent; HandleKey changes nothing before
  // it returns false.
  if (event->type() == QEvent::KeyPress && txtNumber_->isEnabled()) {
    bool consumed = false;
    Common::RunEventHandler(QStringLiteral("frmManualFinish.txtNumber_KeyPress"),
                            [&] { consumed = HandleKey(*static_cast<QKeyEvent*>(event)); });
    if (consumed) return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool frmManualFinish::HandleKey(const QKeyEvent& key) {
  if (!mWorking) return false;
  // Read before any other work, so that a time taken is that of the key press and does not include
  // redrawing or sending.
  const double moment = KeyMoment();
  const QString text = key.text();
  // Digits go to the end of the text wherever the cursor or the focus is: with 12 in the box and
  // the focus on a button, the key 3 gives 123. The plain range leaves out digits of other
  // scripts, which QChar::isDigit would accept.
  if (text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9') {
    txtNumber_->setText(txtNumber_->text() + text);
    txtNumber_->setCursorPosition(static_cast<int>(txtNumber_->text().size()));
    Common::basCommonFunction::SafeSetFocus(txtNumber_);
    return true;
  }
  if (key.key() == Qt::Key_Space) {
    TakeTime(moment);
    return true;
  }
  // Consumed even when the box is not ticked, so these characters do not land in the number.
  if (text == QStringLiteral("+") || text == QStringLiteral("-") || text == QStringLiteral(".")) {
    if (chkTenKey_->isChecked()) TakeTime(moment);
    return true;
  }
  // Qt reports the main key as Return and the one on the keypad as Enter.
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    EnterNumber();
    return true;
  }
  // Other keys, such as Backspace, go on to the focused widget, so a number can still be
  // corrected.
  return false;
}

// Gives the time of day in whole seconds, as a fraction of a day. For an overnight event the days
// since the event date are added: 06:00 on the following day is 0.25 + 1 = 1.25, which sorts after
// any time of the first day.
double frmManualFinish::KeyMoment() const {
  // Date and time come from one reading of the clock, so midnight cannot fall between them.
  const QDateTime now = Platform::Clock::Current().CurrentDateTime();
  const QTime time = now.time();
  double moment = Platform::DateSerial::FromTime(time.hour(), time.minute(), time.second());
  const OrvikClient2::clsEventData* event =
      mClientSystem && mClientSystem->DataSystemObject()
          ? mClientSystem->DataSystemObject()->EventDataObject()
          : nullptr;
  if (event && event->OvernightFlag()) {
    const QDate today = now.date();
    const std::optional<double> day =
        Platform::DateSerial::FromDate(today.year(), today.month(), today.day());
    // floor drops a time of day held in the event date. If today's date cannot be converted, the
    // plain time of day is kept.
    if (day) moment += *day - std::floor(event->EventDate());
  }
  return moment;
}

void frmManualFinish::TakeTime(double moment) {
  // Appended before it is sent: should the send raise Refreshed at once, OnRefreshed clears the
  // entry again. The other way round it would stay pending and show twice.
  mPendingTimes.append(moment);
  RefreshList();
  if (mClientSystem)
    mClientSystem->DataSystemObject()->ChangesDataObject()->SendManualFinishTime(mTargetIndex,
                                                                                 moment);
}

// Ends in one of three ways: a start number, the separator text, or a beep. The box is cleared
// only in the first two, so a refused text stays there to be corrected.
void frmManualFinish::EnterNumber() {
  const QString text = txtNumber_->text();
  const QString runnerId = ctlRunnerTextBox::NumberId(text);
  OrvikClient2::clsChangesData* journal =
      mClientSystem ? mClientSystem->DataSystemObject()->ChangesDataObject() : nullptr;
  if (!runnerId.isEmpty()) {
    // Relies on NumberId returning only ids from which StartNumberOf can read a number; a change
    // to either must keep that.
    const int number = *OrvikClient2::basObjectId::StartNumberOf(runnerId);
    mPendingNumbers.append(number);
    RefreshList();
    if (journal) {
      journal->SendManualFinishNumber(mTargetIndex, number);
      const OrvikClient2::clsRunnerData* runner =
          mClientSystem->DataSystemObject()->MainDataObject()->RunnerData(runnerId);
      // A number without a runner in the data is still listed and sent; only the log entry is left
      // out.
      if (runner) {
        OrvikClient2::clsOperationData& log = *mClientSystem->OperationDataObject();
        log.AddManualFinishDataLog(*runner);
        log.FlashStock();
      }
    }
    txtNumber_->clear();
    return;
  }
  if (text == kManualFinishSyncText) {
    // A separator stands in both columns, so it goes into both pending lists, but it is sent as a
    // single entry.
    mPendingNumbers.append(OrvikClient2::clsManualFinishData::kSeparatorNumber);
    mPendingTimes.append(OrvikClient2::clsManualFinishData::kSeparatorTime);
    RefreshList();
    if (journal) journal->SendManualFinishSync(mTargetIndex);
    txtNumber_->clear();
    return;
  }
  Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep);
}

// Draws the paired lines first, then the lines still waiting for a partner, with this window's
// pending entries behind the waiting ones. Rows past the last line are blanked, which removes text
// left from an earlier drawing.
void frmManualFinish::RefreshList() {
  // Static, so that the references below have a lasting empty list to bind to when there is no
  // data.
  static const QList<double> kNoTimes;
  static const QList<int32_t> kNoNumbers;
  const OrvikClient2::clsManualFinishData* data = mManualFinishData;
  const QList<double>& times = data ? data->FinishTimeList(mTargetIndex) : kNoTimes;
  const QList<int32_t>& numbers = data ? data->FinishNumberList(mTargetIndex) : kNoNumbers;
  const QList<double>& numberTimes = data ? data->FinishNumberTimeList(mTargetIndex) : kNoTimes;
  const QList<double>& waitingTimes = data ? data->UnpairedFinishTimeList(mTargetIndex) : kNoTimes;
  const QList<int32_t>& waitingNumbers =
      data ? data->UnpairedFinishNumberList(mTargetIndex) : kNoNumbers;
  const QList<double>& waitingNumberTimes =
      data ? data->UnpairedFinishNumberTimeList(mTargetIndex) : kNoTimes;

  // The length of times also bounds the indexes into numbers and numberTimes, so the three lists
  // must be equally long. The same holds for waitingNumbers and waitingNumberTimes.
  const qsizetype paired = times.size();
  const qsizetype extra = std::max(waitingNumbers.size() + mPendingNumbers.size(),
                                   waitingTimes.size() + mPendingTimes.size());
  const qsizetype offset = std::max<qsizetype>(paired + extra - kShownLines, 0);
  grdObject_->setUpdatesEnabled(false);
  for (int row = 1; row <= kShownLines; ++row) {
    const qsizetype line = row + offset - 1;
    if (line < paired) {
      FillLine(row, times[line], numbers[line], numberTimes[line]);
      continue;
    }
    // Numbers and times are looked up separately from here on, as they are not paired yet. With 2
    // waiting numbers, 1 pending number and 1 pending time, j = 0 shows a number and a time, while
    // j = 1 and 2 show a number beside a blank time.
    const qsizetype j = line - paired;
    int number = kManualFinishEmptyNumber;
    // Stays 0 for a pending number, so FillLine adds no time in brackets.
    double numberTime = 0;
    if (j < waitingNumbers.size()) {
      number = waitingNumbers[j];
      numberTime = waitingNumberTimes[j];
    } else if (j - waitingNumbers.size() < mPendingNumbers.size()) {
      number = mPendingNumbers[j - waitingNumbers.size()];
    }
    double time = kManualFinishEmptyTime;
    if (j < waitingTimes.size())
      time = waitingTimes[j];
    else if (j - waitingTimes.size() < mPendingTimes.size())
      time = mPendingTimes[j - waitingTimes.size()];
    FillLine(row, time, number, numberTime);
  }
  grdObject_->setUpdatesEnabled(true);
}

// Tells four kinds of number apart: the separator, 0 for dashes, the empty mark for blank cells,
// and a real start number. The empty mark matches no branch, so both texts stay empty.
void frmManualFinish::FillLine(int row, double time, int number, double numberTime) {
  grdObject_->SetText(row, 0, ManualFinishTimeText(time));
  QString numberText;
  QString nameText;
  if (number == OrvikClient2::clsManualFinishData::kSeparatorNumber) {
    numberText = QStringLiteral("================");
    nameText = QStringLiteral("============");
  } else if (number == 0) {
    numberText = QStringLiteral("----------------");
    nameText = QStringLiteral("------------");
  } else if (number != kManualFinishEmptyNumber) {
    numberText = QString::number(number);
    if (numberTime > 0)
      numberText +=
          QStringLiteral(" (") +
          Common::CbasGeneral::FormatTimeOverDay(numberTime, Common::CbasGeneral::kTimePatternHH) +
          QStringLiteral(")");
    // Looked up anew at each drawing, so a changed name shows at the next one. An unknown runner
    // keeps the number and gets dashes for the name.
    const OrvikClient2::clsRunnerData* runner =
        number >= 1 && mClientSystem
            ? mClientSystem->DataSystemObject()->MainDataObject()->RunnerData(
                  OrvikClient2::basObjectId::RunnerObjectId(number))
            : nullptr;
    nameText = runner ? runner->RunnerName() : QStringLiteral("------------");
  }
  grdObject_->SetText(row, 1, numberText);
  grdObject_->SetText(row, 2, nameText);
}

ORVIK_REGISTER_CONTROL(frmManualFinish)

}  // namespace OrvikClientCtrl2
