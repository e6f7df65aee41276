/*
 * Runs one panel as a cycle: a timer asks the download control for the list, the answer is read
 * into downloaded_, RefreshGrid builds display_ and the grid from it, and Sync compares the two
 * time columns and hands differing times to the change journal. Widget visibility doubles as
 * state: a hidden cmdStart_ means the panel is running, and a hidden grid means there is nothing
 * to record. The grid and display_ have to be rebuilt together, because Sync and SetManualTime
 * find a row's item by its position. Connection events of the client system show, stop and hide
 * the panel.
 */
#include "webclients/intermediate/ctlIntermediateClient.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/services/SystemCheckRating.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "common/frmTwips.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/ctlAllInterPointCombo.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "webclients/intermediate/IntermediateAnswer.h"
#include "webclients/intermediate/ctlNetInter.h"

namespace OrvikIntermediateClient2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClientCtrl2::Placed;

const QString kPanelRoutine = QStringLiteral("ctlIntermediateClient");
const QString& kFunction = OrvikClient2::SystemCheckRating::kIntermediateClient;
// The condition logged when a download fails, gets no answer or meets a wrong code; an answer read
// to its end logs its line count instead.
const QString kFailed = QStringLiteral("FAILED");
const QString kTimePattern = QStringLiteral("h:nn:ss");

// Formats a fraction of a day, so 0.375 becomes "9:00:00"; 0 stands for no time and gives an empty
// text.
QString TimeText(double checkTime) {
  return checkTime > 0 ? Platform::Format::Value(checkTime, kTimePattern) : QString();
}

}  // namespace

ctlIntermediateClient::ctlIntermediateClient(QWidget* parent) : QWidget(parent), timGet_(this) {
  setFixedSize(ToPixels(5475), ToPixels(4155));
  setAutoFillBackground(true);
  OrvikClientCtrl2::SetWidgetColor(this, QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  picMain_ = Placed(new QWidget(this), 0, 0, 5475, 4155);
  auto* lblEventCode = Placed(new QLabel(GetResourceText("RES_EVENT_CODE"), picMain_), 120, 165, 1260, 255);
  OrvikClientCtrl2::SetWidgetColor(lblEventCode, QPalette::WindowText, QColor(0x40, 0x40, 0x40));
  txtEventCode_ = Placed(new QLineEdit(picMain_), 1440, 120, 1800, 330);
  cmdStart_ = Placed(new QPushButton(GetResourceText("RES_START"), picMain_), 4140, 105, 1215, 375);
  // Takes the same place as cmdStart_. Start and ShowStopped swap the two, so only one of them
  // shows at a time.
  cmdStop_ = Placed(new QPushButton(GetResourceText("RES_STOP"), picMain_), 4140, 105, 1215, 375);
  cboPoint_ = Placed(new OrvikClientCtrl2::ctlAllInterPointCombo(picMain_), 1440, 540, 3915, 330);
  grdMain_ = Placed(new OrvikClientCtrl2::ViewGrid(picMain_), 120, 960, 5235, 2580);
  grdMain_->SetColumns({720, 900, 1500, 810, 810});
  for (const int column : {0, 3, 4})
    grdMain_->SetColumnAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
  // Row 0 holds the headers, so two rows mean the headers and one blank line.
  grdMain_->SetRows(2);
  grdMain_->SetHeaderTexts(
      {"RES_LABEL_NUMBER", "RES_LABEL_CLASS", "RES_LABEL_NAME", "RES_LABEL_REMOTE", "RES_LABEL_SYSTEM"});
  lblStatus_ = Placed(new QLabel(picMain_), 120, 3675, 2640, 255);
  chkAutoSync_ = Placed(new QCheckBox(GetResourceText("RES_AUTO_SYNC"), picMain_), 2820, 3645, 1260, 300);
  chkAutoSync_->setChecked(true);
  cmdSync_ = Placed(new QPushButton(GetResourceText("RES_SYNC"), picMain_), 4140, 3600, 1215, 375);
  pnlInternet_ = new ctlNetInter(this);
  Common::basCommonFunction::ApplyControlFont(this, 1, false, false);
  Common::basCommonFunction::ApplyFontToControls(this);

  cmdStop_->hide();
  grdMain_->hide();
  cmdSync_->hide();
  chkAutoSync_->hide();
  picMain_->hide();
  txtEventCode_->installEventFilter(this);
  timGet_.setInterval(kDownloadMs);
  // Turns a member function into a slot that runs inside RunEventHandler under this panel's
  // routine name. OnGotData is connected without it because it makes that call itself.
  const auto guarded = [this](void (ctlIntermediateClient::*handler)()) {
    return [this, handler] { Common::RunEventHandler(kPanelRoutine, [this, handler] { (this->*handler)(); }); };
  };
  connect(&timGet_, &Platform::Timer::timeout, this, guarded(&ctlIntermediateClient::Tick));
  connect(cmdStart_, &QPushButton::clicked, this, guarded(&ctlIntermediateClient::Start));
  connect(cmdStop_, &QPushButton::clicked, this, guarded(&ctlIntermediateClient::Stop));
  connect(cmdSync_, &QPushButton::clicked, this, guarded(&ctlIntermediateClient::Sync));
  connect(cboPoint_, &OrvikClientCtrl2::ctlAllInterPointCombo::Click, this,
          guarded(&ctlIntermediateClient::RefreshGrid));
  connect(pnlInternet_, &ctlNetInter::GotData, this, &ctlIntermediateClient::OnGotData);
  connect(grdMain_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    Common::RunEventHandler(kPanelRoutine, [&] { SetManualTime(row); });
  });
}

ctlIntermediateClient::~ctlIntermediateClient() = default;

// Call this once for a client system: each call adds connections and removes none, so a repeat
// would run the handlers twice. The main window calls it after the client system's own Init, and
// the data and configuration objects are fetched right here.
void ctlIntermediateClient::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
  cboPoint_->setClientSystemObject(clientSystem);
  downloaded_.Clear();
  if (clientSystem == nullptr) return;
  if (OrvikClient2::clsDataSystem* data = clientSystem->DataSystemObject()) {
    mainData_ = data->MainDataObject();
    changesData_ = data->ChangesDataObject();
  }
  pnlInternet_->setServiceHost(clientSystem->ConfigDataObject()->Value(
      QStringLiteral("INTERMEDIATE"), QStringLiteral("SERVICE_HOST"), ctlNetInter::kDefaultServiceHost));
  // The items hold plain pointers to runner data, so the list from before a new connection is
  // dropped.
  connect(clientSystem, &OrvikClient2::clsClientSystem::Connecting, this, [this] { downloaded_.Clear(); });
  connect(clientSystem, &OrvikClient2::clsClientSystem::Connected, this,
          [this] { Common::RunEventHandler(kPanelRoutine, [this] { OnConnected(); }); });
  // ShowStopped puts cmdStart_ back, so after the next Connected the panel appears as stopped and
  // has to be started again.
  connect(clientSystem, &OrvikClient2::clsClientSystem::Disconnected, this, [this] {
    timGet_.stop();
    ShowStopped();
    picMain_->hide();
  });
  if (mainData_)
    connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this,
            [this] { Common::RunEventHandler(kPanelRoutine, [this] { RefreshGrid(); }); });
}

void ctlIntermediateClient::OnConnected() {
  picMain_->show();
  // Only an empty box is filled, so a code typed earlier survives a reconnect. The default is the
  // event date and the panel number in two digits: index 0 on 3 May 2024 gives 2024050301, which
  // still fits the 32-bit point code.
  if (txtEventCode_->text().isEmpty() && mainData_ && mainData_->EventDataObject())
    txtEventCode_->setText(
        Platform::Format::Value(mainData_->EventDataObject()->EventDate(), QStringLiteral("yyyymmdd")) +
        QStringLiteral("%1").arg(controlIndex_ + 1, 2, 10, QLatin1Char('0')));
  txtEventCode_->setFocus();
}

void ctlIntermediateClient::ShowStopped() {
  cmdStart_->show();
  cmdStop_->hide();
  txtEventCode_->setEnabled(true);
}

// Enter in the code box starts the panel: Start is the default there.
bool ctlIntermediateClient::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtEventCode_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // While the panel runs cmdStart_ is hidden, so Enter cannot start it a second time.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && cmdStart_->isVisible()) {
      cmdStart_->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Checks the code once for the whole run: the box is disabled afterwards, so Tick can convert its
// text without checking again.
void ctlIntermediateClient::Start() {
  bool isNumber = false;
  // Fails for an empty text and for a number beyond the int range, such as 3000000000.
  txtEventCode_->text().trimmed().toInt(&isNumber);
  if (!isNumber) {
    txtEventCode_->setFocus();
    Common::CbasWinAPI::Beep(0);
    return;
  }
  cmdStart_->hide();
  cmdStop_->show();
  txtEventCode_->setEnabled(false);
  // Forgets the previous run's condition, so the first one of this run is logged even if it is the
  // same.
  lastCondition_.clear();
  if (clientSystem_) clientSystem_->AddFunctionStartLog(kFunction, controlIndex_);
  timGet_.start();
  // The timer first fires after a full interval, so the first download is started by hand.
  Tick();
}

// A download still pending is not cancelled. Its answer still reaches OnGotData, but RefreshGrid
// then keeps the grid and chkAutoSync_ hidden, so nothing is synced from it.
void ctlIntermediateClient::Stop() {
  timGet_.stop();
  ShowStopped();
  lastCondition_.clear();
  if (clientSystem_) clientSystem_->AddFunctionStopLog(kFunction, controlIndex_);
  // With cmdStart_ shown again, this call only hides the grid and the sync controls.
  RefreshGrid();
}

void ctlIntermediateClient::Tick() {
  lblStatus_->setText(GetResourceText("RES_CONNECTING_INTERNET"));
  pnlInternet_->GetData(txtEventCode_->text().trimmed().toInt());
}

void ctlIntermediateClient::WriteCondition(const QString& condition) {
  // Logs changes only: line counts of 12, 12 and 13 in a row make two entries.
  if (lastCondition_ == condition) return;
  lastCondition_ = condition;
  if (clientSystem_) clientSystem_->AddFunctionConditionChangeLog(kFunction, condition, controlIndex_);
}

// Can run inside Tick, because GetData reports a download that it gives up before it starts the
// next one.
void ctlIntermediateClient::OnGotData(int status, qint32, const QString& resultValue) {
  Common::RunEventHandler(kPanelRoutine, [&] {
    // Without an answer downloaded_ and the grid stay as they are, so the last list remains in
    // view.
    if (status != ctlNetInter::kReceived) {
      lblStatus_->setText(GetResourceText(status == ctlNetInter::kNoAnswer ? "RES_SERVICE_NO_ANSWER"
                                                                             : "RES_FAILED"));
      WriteCondition(kFailed);
      return;
    }
    // Without main data or a matching runner the item gets no RunnerData; it is then shown by its
    // start number and never recorded.
    IntermediateAnswer answer = IntermediateAnswer::Read(resultValue, [this](const QString& runnerId) {
      return mainData_ ? mainData_->RunnerData(runnerId) : nullptr;
    });
    downloaded_ = std::move(answer.items);
    if (answer.wrongCode) {
      QString message = GetResourceText("RES_WRONG_CODE");
      for (const QString& line : answer.serviceLines) message += QStringLiteral("\r\n") + line;
      WriteCondition(kFailed);
      Platform::Prompt::Message box;
      box.text = message;
      box.title = GetResourceText("RES_WINDOW_TITLE_INTERMEDIATE");
      box.icon = Platform::Prompt::Icon::Critical;
      Platform::Prompt::Current().ShowMessage(box);
      lblStatus_->setText(GetResourceText("RES_FAILED"));
    } else if (!answer.error.isEmpty()) {
      // Returning here skips the refresh and the automatic sync for a partly read list. The items
      // before the failure are already in downloaded_ and show at the next RefreshGrid.
      lblStatus_->setText(answer.error);
      return;
    } else {
      WriteCondition(QString::number(answer.linesTaken));
      // Counts two bytes for each UTF-16 unit of the decoded text, so 1500 units are shown as
      // 3,000.
      lblStatus_->setText(GetResourceText("RES_RECEIVED").replace(
          QStringLiteral("$1"), Platform::Format::Value(2.0 * resultValue.size(), QStringLiteral("#,0"))));
    }
    RefreshGrid();
    // RefreshGrid has just decided whether the box is shown, so a stopped panel or a missing point
    // also rules out the sync.
    if (chkAutoSync_->isVisible() && chkAutoSync_->isChecked()) Sync();
  });
}

QString ctlIntermediateClient::PointObjectId() const {
  return cboPoint_->InterPointObjectId();
}

// Hides the grid and sync controls first and shows them again only at the end, so each early
// return leaves the panel with nothing to sync. Runs after a download, a stop, a new choice of
// point and a refresh of the main data.
void ctlIntermediateClient::RefreshGrid() {
  grdMain_->hide();
  cmdSync_->hide();
  chkAutoSync_->hide();
  const OrvikClient2::clsInterPointData* point =
      mainData_ ? mainData_->IntermediatePointData(PointObjectId()) : nullptr;
  // isHidden reads the button's own state, unlike isVisible, which also depends on its parents. A
  // point that was found also proves that mainData_ is set, which the code below relies on.
  if (!cmdStart_->isHidden() || point == nullptr) return;
  const int pointIndex = point->PointIndex();
  display_.clear();
  for (const clsInterItem& item : downloaded_) display_ << item;
  // The runners that only the event data knows at the point.
  for (const auto& runner : *mainData_->RunnerDataTable())
    if (runner->IntermediateTime(pointIndex) != 0 && !downloaded_.HasKey(runner->ObjectId()))
      display_ << clsInterItem{0, 0.0, runner.get()};
  grdMain_->setUpdatesEnabled(false);
  // Three items need four rows with the header; an empty list keeps one blank row.
  grdMain_->SetRows(display_.isEmpty() ? 2 : static_cast<int>(display_.size()) + 1);
  // A row without a runner gets only its name and web time columns set, so old texts must be
  // cleared first.
  for (int row = 1; row < grdMain_->rowCount(); ++row) grdMain_->ClearRow(row);
  // The last item on top.
  for (int row = 1; row <= display_.size(); ++row) {
    // Row 1 shows the last item: with three items, rows 1, 2 and 3 show indexes 2, 1 and 0.
    // Runners known only from the event data were appended last and so come above the downloaded
    // ones.
    const clsInterItem& item = display_[display_.size() - row];
    if (item.RunnerData != nullptr) {
      grdMain_->SetText(row, 0, item.RunnerData->StartNumberToString(QStringLiteral("(000)")));
      grdMain_->SetText(row, 1, item.RunnerData->ClassName());
      grdMain_->SetText(row, 2, item.RunnerData->RunnerName());
      grdMain_->SetText(row, 4, item.RunnerData->IntermediateTimeToString(pointIndex));
    } else {
      grdMain_->SetText(row, 2, QStringLiteral("(%1)").arg(item.StartNumber));
    }
    grdMain_->SetText(row, 3, TimeText(item.CheckTime));
  }
  grdMain_->setUpdatesEnabled(true);
  grdMain_->show();
  cmdSync_->show();
  chkAutoSync_->show();
}

void ctlIntermediateClient::Sync() {
  if (grdMain_->isHidden() || !changesData_) return;
  // The question comes only while automatic sync is off; with the box checked, the button records
  // at once, just as a download does.
  if (!chkAutoSync_->isChecked()) {
    Platform::Prompt::Message question;
    question.text = GetResourceText("RES_SYNC_CONFIRM");
    question.title = GetResourceText("RES_WINDOW_TITLE_INTERMEDIATE");
    question.buttons = Platform::Prompt::Buttons::OkCancel;
    question.icon = Platform::Prompt::Icon::Information;
    if (Platform::Prompt::Current().ShowMessage(question) != Platform::Prompt::Answer::Ok) return;
  }
  using Common::basCommonFunction::ParseDateTimeText;
  for (int row = 1; row <= display_.size() && row < grdMain_->rowCount(); ++row) {
    const clsInterItem& item = display_[display_.size() - row];
    // Compared as shown, in whole seconds, so a recorded time is not recorded again.
    const double remote = ParseDateTimeText(grdMain_->Text(row, 3), 0);
    const double system = ParseDateTimeText(grdMain_->Text(row, 4), 0);
    // With 9:15:30 from the web and 9:15:28 in the system, 9:15:30 is recorded. The value comes
    // from the shown text, so it carries no fraction of a second. Rows without a runner have no
    // object to record it for.
    if (remote > 0 && remote != system && item.RunnerData != nullptr)
      changesData_->AddGotIntermediateTime(item.RunnerData->ObjectId(), PointObjectId(), remote);
  }
  // Called once for the whole pass, even if no time differed.
  changesData_->FlashStock();
}

void ctlIntermediateClient::SetManualTime(int row) {
  // Leaves out the header row and the blank row of an empty list, which have no item behind them.
  if (row < 1 || row > display_.size() || !changesData_) return;
  const clsInterItem& item = display_[display_.size() - row];
  if (item.CheckTime <= 0 || item.RunnerData == nullptr) return;
  Platform::Prompt::Input input;
  input.prompt = item.RunnerData->RunnerName();
  input.title = QStringLiteral("Set Time");
  input.defaultText = TimeText(item.CheckTime);
  const std::optional<QString> typed = Platform::Prompt::Current().AskText(input);
  if (!typed) return;
  // The typed text follows the same rule as a downloaded field, so anything that is not a time
  // above 0 and below a day is dropped without a message. Unlike in Sync, the time is recorded
  // even if it equals the system's.
  const double time = IntermediateAnswer::CheckTimeOf(*typed);
  if (time <= 0) return;
  changesData_->AddGotIntermediateTime(item.RunnerData->ObjectId(), PointObjectId(), time);
  changesData_->FlashStock();
}

}  // namespace OrvikIntermediateClient2
