/*
 * Shows one card reading: the card and its times, the runner it belongs to with the result, and
 * the drawn label of an Emit card. DataSet stores the data objects and the notice, then ShowNotice
 * fills the view and RefreshRunnerResult adds the runner's current result. shownRunnerId_ tells
 * the two states apart: while it is empty, a main-data refresh runs ShowNotice again; otherwise it
 * updates the result texts. A physical card without a runner opens the input panel, where a
 * candidate, the search dialog or typing supplies a start number that HandleStartNumber passes to
 * the card manager.
 */
#include "controls/cardviews/ctlCardMonitor.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <optional>

#include "client/base/clsCardItem.h"
#include "client/cards/clsCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/cards/clsCardReaderNotice.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsEmitChecker.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsRunnerData.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/cardviews/ctlEmitLabelView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/basClientControlWindows.h"
#include "controls/shell/frmSearchStartNumber.h"
#include "platform/Format.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kCardMonitorRoutine = QStringLiteral("ctlCardMonitor");
// Shown in place of a read, activation or check time that is not there.
const QString kMonitorNoTime = QStringLiteral("------");
const QString kMonitorCardPattern = QStringLiteral("\\<0000\\>");
const QString kMonitorNumberPattern = QStringLiteral("(000)");
// Twips: the height of a label sized to its text.
constexpr int kMonitorLabelHeight = 255;
const QColor kMonitorBack(224, 224, 224);
const QColor kMonitorInfoText(192, 0, 0);
const QColor kMonitorCaptionText(64, 64, 64);
const QColor kMonitorInputBack(255, 255, 192);

// The label starts with no width, so it stays unseen until Placed or FitLabel gives it one. Plain
// text keeps markup characters in names from being read as formatting.
QLabel* SizedLabel(QWidget* parent, const char* name, int left, int top) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(ToPixels(left), ToPixels(top), 0, ToPixels(kMonitorLabelHeight));
  return label;
}

// Sized to its text, narrower as well as wider.
void FitLabel(QLabel* label, const QString& text) {
  label->setText(text);
  // The old minimum and width are dropped first; otherwise a longer earlier text could hold the
  // label wide.
  label->setMinimumWidth(0);
  label->resize(0, label->height());
  Common::ContentWidth::FitText(label);
}

// A time stands at its designed place, or further left when the time is
// wider than the room left of the monitor's edge.
void FitTimeLabel(QLabel* label, const QString& text) {
  // The fit has to come first, since the position depends on the new width.
  FitLabel(label, text);
  const int designedLeft = ToPixels(7980);
  const int right = ToPixels(ctlCardMonitor::kWidthTwips);
  label->move(std::min(designedLeft, right - label->width()), label->y());
}

}  // namespace

ctlCardMonitor::ctlCardMonitor(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ctlCardMonitor"));
  setAutoFillBackground(true);
  SetWidgetColor(this, QPalette::Window, kMonitorBack);
  lblCardNumber_ = Placed(SizedLabel(this, "lblCardNumber", 0, 0), 0, 0, 4755, 375);
  cmdShowDetail_ = Placed(new QPushButton(GetResourceText("RES_BUTTON_SHOW_DISQ_DETAIL"), this),
                          4800, 0, 1035, 375);
  cmdShowDetail_->setObjectName(QStringLiteral("cmdShowDetail"));
  lblData1_ = Placed(SizedLabel(this, "lblData1", 0, 0), 0, 360, 5835, 495);
  lblData2_ = Placed(SizedLabel(this, "lblData2", 0, 0), 0, 840, 5835, 495);
  lblInfo_ = Placed(SizedLabel(this, "lblInfo", 0, 0), 0, 1380, 5835, 2055);
  lblInfo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblInfo_->setWordWrap(true);
  SetWidgetColor(lblInfo_, QPalette::WindowText, kMonitorInfoText);
  // The captions are fitted at the end of this constructor; the two time labels get their width
  // from ShowTimes.
  lblActivateTimeStatic_ = SizedLabel(this, "lblActivateTimeStatic", 6120, 120);
  SetWidgetColor(lblActivateTimeStatic_, QPalette::WindowText, kMonitorCaptionText);
  lblActivateTime_ = SizedLabel(this, "lblActivateTime", 7980, 120);
  lblReadTimeStatic_ = SizedLabel(this, "lblReadTimeStatic", 6120, 360);
  SetWidgetColor(lblReadTimeStatic_, QPalette::WindowText, kMonitorCaptionText);
  lblReadTime_ = SizedLabel(this, "lblReadTime", 7980, 360);
  pnlLabel_ = Placed(new ctlEmitLabelView(this), 6060, 660, 2535, 4215);
  pnlLabel_->setObjectName(QStringLiteral("pnlLabel"));
  pnlLabel_->hide();

  // The panel starts at 2700 while lblInfo_ reaches down to 3435, so it covers the lower part of
  // the info text when shown. Being created later, it lies on top.
  picInput_ = Placed(new QWidget(this), 0, 2700, 5835, 2175);
  picInput_->setObjectName(QStringLiteral("picInput"));
  picInput_->setAutoFillBackground(true);
  SetWidgetColor(picInput_, QPalette::Window, kMonitorInputBack);
  picInput_->hide();
  lblSelectMessage_ = SizedLabel(picInput_, "lblSelectMessage", 120, 120);
  lstRunner_ = Placed(new QListWidget(picInput_), 180, 480, 5415, 1110);
  lstRunner_->setObjectName(QStringLiteral("lstRunner"));
  lblStartNumber_ = SizedLabel(picInput_, "lblStartNumber", 180, 1815);
  txtSearch_ = Placed(new QLineEdit(picInput_), 1320, 1770, 975, 270);
  txtSearch_->setObjectName(QStringLiteral("txtSearch"));
  cmdOK_ = Placed(new QPushButton(GetResourceText("RES_OK"), picInput_), 2400, 1725, 975, 345);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdSearchNumber_ = Placed(new QPushButton(GetResourceText("RES_EMIT_SEARCH_NUMBER"), picInput_),
                            3780, 1725, 1815, 345);
  cmdSearchNumber_->setObjectName(QStringLiteral("cmdSearchNumber"));

  // Fonts are set before the fitting below because text widths depend on them. The three labels
  // with their own font settings follow the general pass, which could otherwise replace them.
  Common::basCommonFunction::ApplyFontToControls(this);
  Common::basCommonFunction::ApplyControlFont(lblCardNumber_, 3, false, false);
  Common::basCommonFunction::ApplyControlFont(lblData1_, 4, false, false);
  Common::basCommonFunction::ApplyControlFont(lblData2_, 4, false, false);
  Common::basCommonFunction::SetImeMode(txtSearch_, 3);
  FitLabel(lblStartNumber_, GetResourceText("RES_EMIT_START_NUMBER"));
  FitLabel(lblActivateTimeStatic_, GetResourceText("RES_LABEL_ACTIVATE_TIME"));
  FitLabel(lblReadTimeStatic_, GetResourceText("RES_READING_TIME"));
  FitLabel(lblSelectMessage_, GetResourceText("RES_EMIT_INPUT_USER_NUMBER"));
  Common::ContentWidth::FitText(cmdShowDetail_);
  Common::ContentWidth::FitText(cmdOK_);
  Common::ContentWidth::FitText(cmdSearchNumber_);
  // The number row keeps its designed gaps when a caption is wider than designed.
  txtSearch_->move(std::max(txtSearch_->x(), lblStartNumber_->geometry().right() + ToPixels(60)),
                   txtSearch_->y());
  cmdOK_->move(std::max(cmdOK_->x(), txtSearch_->geometry().right() + ToPixels(105)), cmdOK_->y());
  cmdSearchNumber_->move(
      std::max(cmdSearchNumber_->x(), cmdOK_->geometry().right() + ToPixels(120)),
      cmdSearchNumber_->y());
  setFixedSize(ToPixels(kWidthTwips), ToPixels(kHeightTwips));

  connect(lstRunner_, &QListWidget::itemClicked, this,
          [this] { Common::RunEventHandler(kCardMonitorRoutine, [this] { PickCandidate(); }); });
  // Enter in the box and the OK button take the same path.
  connect(txtSearch_, &QLineEdit::returnPressed, this, [this] {
    Common::RunEventHandler(kCardMonitorRoutine, [this] { HandleStartNumber(); });
  });
  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    Common::RunEventHandler(kCardMonitorRoutine, [this] { HandleStartNumber(); });
  });
  connect(cmdSearchNumber_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kCardMonitorRoutine, [this] { SearchNumber(); }); });
  connect(cmdShowDetail_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kCardMonitorRoutine, [this] { ShowDetail(); }); });
}

// Members are destroyed before the QWidget base deletes the child widgets, so pnlLabel_ is still
// alive when checker_ goes and has to let go of it here.
ctlCardMonitor::~ctlCardMonitor() {
  // The drawing must not outlive the check it points to.
  pnlLabel_->setEmitCheckerObject(nullptr);
  // The dialog is created without a parent, so deleting this control's children does not cover it.
  Common::basCommonFunction::SafeUnload(searchWindow_);
}

void ctlCardMonitor::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The resize leads back into this handler; the comparison ends that round, because the second
  // time the size fits.
  if (size() != QSize(ToPixels(kWidthTwips), ToPixels(kHeightTwips)))
    resize(ToPixels(kWidthTwips), ToPixels(kHeightTwips));
}

// Needs a client system with a data system, main data and a service system, as these are used
// without a test. The card data may be missing, which ShowLabel allows for.
void ctlCardMonitor::DataSet(OrvikClient2::clsClientSystem* clientSystem,
                             std::shared_ptr<OrvikClient2::clsCardReaderNotice> readerNotice) {
  // Drops the connection of an earlier call; without this a second DataSet on the same main data
  // would refresh twice per signal.
  if (mainData_) disconnect(mainData_, nullptr, this, nullptr);
  clientSystem_ = clientSystem;
  OrvikClient2::clsDataSystem* dataSystem = clientSystem->DataSystemObject();
  cardData_ = dynamic_cast<OrvikClient2::clsCardData*>(
      dataSystem->DataObject(OrvikClient2::DataObjectRole::Card));
  mainData_ = dataSystem->MainDataObject();
  cardManager_ = clientSystem->ServiceSystemObject()->CardManagerObject();
  connect(mainData_, &OrvikClient2::clsMainData::Refreshed, this, [this] {
    Common::RunEventHandler(kCardMonitorRoutine, [this] { RefreshRunnerResult(); });
  });
  notice_ = std::move(readerNotice);
  // ShowNotice goes first because it sets shownRunnerId_, which RefreshRunnerResult reads. For a
  // known runner the refresh then replaces the managed result in lblData2_ with the runner's own
  // result.
  ShowNotice();
  RefreshRunnerResult();
}

// Fills the whole view from the notice. It can run repeatedly for the same notice, since
// RefreshRunnerResult calls it for as long as no runner is shown, and so picks up a runner that
// has become known since.
void ctlCardMonitor::ShowNotice() {
  if (!notice_ || !mainData_) return;
  const OrvikClient2::clsCardItem* item = notice_->CardItem.get();
  // The item can be missing, which leaves the number empty; the runner branch below appends to
  // this text, so the label is set at the very end.
  QString cardNumber = item ? item->CardNumberToString(kMonitorCardPattern) : QString();
  ShowTimes();

  const OrvikClient2::clsRunnerData* runner =
      notice_->RunnerId.isEmpty() ? nullptr : mainData_->RunnerData(notice_->RunnerId);
  if (runner != nullptr) {
    lblData1_->setText(Common::basCommonFunction::ToControlText(
        runner->RunnerName() + QStringLiteral("  ") + runner->ClubName()));
  } else {
    // Without a runner the first line tells what was done with the card, followed by an arrow and
    // a name when the card item has a known user.
    QString text = notice_->ManagedResult;
    const OrvikClient2::clsRunnerData* user = item && !item->UserObjectId().isEmpty()
                                                  ? mainData_->RunnerData(item->UserObjectId())
                                                  : nullptr;
    if (user != nullptr)
      text = Common::basCommonFunction::ToControlText(text + QLatin1Char(' ') +
                                                      GetResourceText("RES_CLIENT_RIGHT_ARROW") +
                                                      QLatin1Char(' ') + user->RunnerName());
    lblData1_->setText(text);
  }
  if (notice_->PhysicalCardItem) ShowLabel(runner);

  if (runner == nullptr) {
    lblData2_->clear();
    lblInfo_->clear();
    // The empty id sends later refreshes back to ShowNotice and makes ShowDetail do nothing.
    shownRunnerId_.clear();
    picInput_->hide();
    // A start number is asked for only when there is a physical card, because that card is what
    // HandleStartNumber passes on. The candidates are rebuilt and the number box emptied each time
    // this branch runs.
    if (notice_->PhysicalCardItem) {
      RebuildCandidates();
      picInput_->show();
      Common::basCommonFunction::SafeSetFocus(txtSearch_);
    }
    cmdShowDetail_->hide();
  } else {
    cardNumber += QLatin1Char(' ') + runner->StartNumberToString(kMonitorNumberPattern) +
                  QStringLiteral("   ") + runner->ClassName() + QStringLiteral("  ") +
                  runner->StartTimeToString(Common::CbasGeneral::kTimePatternH);
    lblData2_->setText(notice_->ManagedResult);
    lblInfo_->clear();
    // The id is kept, not the pointer, so that each refresh looks the runner up again in the
    // current main data.
    shownRunnerId_ = runner->ObjectId();
    picInput_->hide();
    cmdShowDetail_->show();
  }
  lblCardNumber_->setText(cardNumber);
}

// Reads notice_ without a test, so the caller must have checked it.
void ctlCardMonitor::ShowTimes() {
  const OrvikClient2::clsPhysicalCardData* card = notice_->PhysicalCardItem.get();
  if (card == nullptr) {
    FitTimeLabel(lblReadTime_, kMonitorNoTime);
    FitTimeLabel(lblActivateTime_, kMonitorNoTime);
    return;
  }
  const QString& pattern = Common::CbasGeneral::kTimePatternHH;
  FitTimeLabel(lblReadTime_, Platform::Format::Value(card->ReadDate(), pattern));
  QString activateTime = kMonitorNoTime;
  // The middle caption follows the card type: activation time for Emit, check time for SI. A card
  // of another type, or one without its data, keeps the caption last set and shows dashes.
  if (card->CardType() == OrvikClient2::ocdEmit && card->EmitCardData()) {
    FitLabel(lblActivateTimeStatic_, GetResourceText("RES_LABEL_ACTIVATE_TIME"));
    activateTime = Platform::Format::Value(card->EmitCardData()->ActivateTime(), pattern);
  } else if (card->CardType() == OrvikClient2::ocdSI && card->SICardData()) {
    FitLabel(lblActivateTimeStatic_, GetResourceText("RES_CARD_CHECK_TIME"));
    const double checkTime = card->SICardData()->CheckTime();
    // -1 stands for no check time and leaves the dashes in place.
    if (checkTime != -1) activateTime = Platform::Format::Value(checkTime, pattern);
  }
  FitTimeLabel(lblActivateTime_, activateTime);
}

// An Emit card is checked against the runner's course, with the runner's
// other cards as backups when the event gives runners several cards.
void ctlCardMonitor::ShowLabel(const OrvikClient2::clsRunnerData* runner) {
  const OrvikClient2::clsPhysicalCardData& card = *notice_->PhysicalCardItem;
  if (card.CardType() != OrvikClient2::ocdEmit) {
    pnlLabel_->hide();
    return;
  }
  // The panel lets go of the old check before checker_ is reset or replaced below, since either
  // one destroys the object it points to.
  pnlLabel_->setEmitCheckerObject(nullptr);
  // The course comes from the main data's table by its id. No runner, no course on the runner or
  // no entry in the table all lead to the bare card.
  const auto* course = runner && runner->CourseData()
                           ? mainData_->CourseDataTable()->Find(runner->CourseData()->ObjectId())
                           : nullptr;
  if (course == nullptr) {
    checker_.reset();
    pnlLabel_->setEmitCardObject(card.EmitCardData().get());
  } else {
    // The card just read is the main card unless the runner's list holds the one with the runner's
    // own card number. Example: for a runner with card 501 and also 502, a reading of 502 is
    // checked as 501 with 502 among the backups.
    std::shared_ptr<OrvikClient2::clsPhysicalCardData> mainCard = notice_->PhysicalCardItem;
    // An unset list means that the event does not use several cards and reaches the checker as
    // nullptr; a set but empty list means that no backup was found.
    std::optional<OrvikClient2::PhysicalCardList> backups;
    if (mainData_->UseMultiCardFlag() && cardData_) {
      backups.emplace();
      for (const QString& cardId : runner->CardObjectIdList()) {
        auto physical = cardData_->PhyisicalCardData(cardData_->CardItem(cardId));
        // Cards of the runner without card data are left out.
        if (!physical) continue;
        if (physical->CardNumber() == runner->CardNumber())
          mainCard = std::move(physical);
        else
          backups->push_back(std::move(physical));
      }
    }
    const OrvikClient2::clsEventData* event = mainData_->EventDataObject();
    checker_ = std::make_unique<OrvikClient2::clsEmitChecker>();
    // The check is complete before the panel receives it. Without event data both options are
    // false.
    checker_->Check(mainCard->EmitCardData(), backups ? &*backups : nullptr, *course,
                    event && event->UseDnfResult(), event && event->IgnoreMissPunch());
    pnlLabel_->setEmitCheckerObject(checker_.get());
  }
  pnlLabel_->show();
}

// candidateIds_ and the rows of lstRunner_ run in parallel, which PickCandidate relies on. A
// runner unknown to the main data is therefore skipped in both.
void ctlCardMonitor::RebuildCandidates() {
  candidateIds_.clear();
  // While this is set, PickCandidate ignores the list.
  filling_ = true;
  lstRunner_->clear();
  for (const QString& runnerId : notice_->RunnerIdList) {
    const OrvikClient2::clsRunnerData* runner = mainData_->RunnerData(runnerId);
    if (runner == nullptr) continue;
    candidateIds_ << runner->ObjectId();
    lstRunner_->addItem(runner->ClassName() + QLatin1Char(' ') +
                        runner->StartTimeToString(Common::CbasGeneral::kTimePatternH) +
                        QLatin1Char(' ') + runner->StartNumberToString(kMonitorNumberPattern) +
                        QStringLiteral("   ") + runner->RunnerName1() + QStringLiteral("   ") +
                        runner->ClubName1());
  }
  filling_ = false;
  txtSearch_->clear();
}

void ctlCardMonitor::RefreshRunnerResult() {
  // With no runner shown there is no result to update, so the notice is tried again.
  if (shownRunnerId_.isEmpty()) {
    ShowNotice();
    return;
  }
  if (!mainData_ || !clientSystem_) return;
  const OrvikClient2::clsRunnerData* runner = mainData_->RunnerData(shownRunnerId_);
  // If the runner cannot be found, the texts shown so far stay.
  if (runner == nullptr) return;
  QString info;
  // Confirmed messages are left out, one line for each of the others.
  for (const OrvikClient2::clsSuspiciousMessage& message : runner->SuspiciousMessageList())
    if (!message.ConfirmedFlag) info += message.Message + QStringLiteral("\r\n");
  // The time adjustment is mentioned only when no open message stands. The sign picks the caption
  // and the span is printed without it: -30 gives the handy-time caption with the span of 30.
  if (info.isEmpty() && runner->PenaltyTime() != 0) {
    const bool penalty = runner->PenaltyTime() > 0;
    info = GetResourceText(penalty ? "RES_SUSPICIOUS_MESSAGE_PENALTY_TIME"
                                   : "RES_SUSPICIOUS_MESSAGE_HANDY_TIME") +
           QStringLiteral(" (") +
           Common::CbasGeneral::FormatTimeSpan(std::fabs(runner->PenaltyTime())) + QLatin1Char(')');
  }
  QString result;
  if (runner->DisqualifyFlag()) {
    result = runner->BasicResult();
    // The disqualification detail goes in front of the messages; without lap data the messages
    // stand alone.
    if (auto lapData = clientSystem_->DataSystemObject()->LapData(runner->ObjectId(), false))
      info = lapData->DisqDetail() + QStringLiteral("\r\n") + info;
  } else {
    result = runner->ResultToString(-1, false);
  }
  lblData2_->setText(result);
  lblInfo_->setText(info);
}

void ctlCardMonitor::PickCandidate() {
  // The row is -1 when nothing is selected, so both ends are tested before the id is taken.
  if (filling_ || lstRunner_->currentRow() < 0 || lstRunner_->currentRow() >= candidateIds_.size())
    return;
  const OrvikClient2::clsRunnerData* runner =
      mainData_ ? mainData_->RunnerData(candidateIds_.at(lstRunner_->currentRow())) : nullptr;
  // Picking a candidate fills the box and assigns nothing yet. The number is written without the
  // brackets of the list, because HandleStartNumber reads the box as a number.
  if (runner != nullptr) txtSearch_->setText(runner->StartNumberToString(QStringLiteral("0")));
}

void ctlCardMonitor::HandleStartNumber() {
  if (!notice_ || !mainData_ || !cardManager_) return;
  const double number = Common::CbasGeneral::VariantToNumber(txtSearch_->text().trimmed());
  // Runners are found by an id built from the number, so 123 gives RUNNER_123. Format 'g' writes
  // no trailing zeros, and the 17 digits matter: with the default of six, 1234567 would turn into
  // 1.23457e+06 and miss its runner.
  const OrvikClient2::clsRunnerData* runner =
      mainData_->RunnerData(QStringLiteral("RUNNER_") + QString::number(number, 'g', 17));
  // An unknown number keeps its text in the box and returns the focus there for correction.
  if (runner == nullptr) {
    Common::basCommonFunction::SafeSetFocus(txtSearch_);
    return;
  }
  // Nothing on the monitor is changed here. The view follows with the next Refreshed signal, when
  // RefreshRunnerResult reads the notice again.
  cardManager_->ManageCompetitorCard(notice_->PhysicalCardItem, true, true, false, true, true, true,
                                     runner->StartNumber(), 0);
}

// The dialog is kept once made; it keeps the number it finds for the box.
void ctlCardMonitor::SearchNumber() {
  // The signal is connected only when the dialog is made, so opening it again does not add a
  // second connection.
  if (!searchWindow_) {
    searchWindow_ = new frmSearchStartNumber();
    connect(searchWindow_, &frmSearchStartNumber::Selected, this,
            [this](const QString& runnerObjectId) {
              Common::RunEventHandler(kCardMonitorRoutine, [this, runnerObjectId] {
                // The runner is looked up when the choice arrives, since the main data may have
                // changed while the dialog was open.
                const OrvikClient2::clsRunnerData* runner =
                    mainData_ ? mainData_->RunnerData(runnerObjectId) : nullptr;
                if (runner != nullptr)
                  txtSearch_->setText(runner->StartNumberToString(QStringLiteral("0")));
              });
            });
    searchWindow_->setClientSystemObject(clientSystem_);
    Common::basCommonFunction::ShowFormModeless(
        clientSystem_ ? clientSystem_->MainFormObject() : nullptr, searchWindow_);
    return;
  }
  // Set again at each opening, because DataSet may have brought another client system since.
  searchWindow_->setClientSystemObject(clientSystem_);
  searchWindow_->show();
  searchWindow_->raise();
  searchWindow_->activateWindow();
  Common::basCommonFunction::SafeSetFocus(searchWindow_);
}

void ctlCardMonitor::ShowDetail() {
  // Without a shown runner there is no object to open; ShowNotice hides the button in that state
  // too.
  if (shownRunnerId_.isEmpty() || !clientSystem_) return;
  basClientControl::ShowObjectWindow(clientSystem_, shownRunnerId_, true);
}

ORVIK_REGISTER_CONTROL(ctlCardMonitor)

}  // namespace OrvikClientCtrl2
