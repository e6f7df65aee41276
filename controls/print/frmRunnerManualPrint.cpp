/*
 * Prints a single competitor's sheet on request, the competitor being picked in the text box or by
 * reading a card. Both ways lead to SelectRunner, which applies the refusal options, settles on a
 * style that fits and calls Print; a finished print goes to the top of the history. Typing a
 * number only shows the competitor's name and result, and a click in the view only fills in the
 * number. DataSet must come first, as a selection without a client system does nothing. Two flags
 * steer the signals: loading_ mutes the style list and selections during DataSet, and printing_
 * marks this window's own print.
 */
#include "controls/print/frmRunnerManualPrint.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include "client/base/clsPhysicalCardData.h"
#include "client/base/clsStyleItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/score/clsScoreRunnerData.h"
#include "client/services/clsPrintManager.h"
#include "client/styles/clsXmlData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/CbasWinAPI.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionWindows.h"
#include "controls/print/PrintPreviewHandshake.h"
#include "controls/print/StyleSelectLayout.h"
#include "controls/print/WaitPointer.h"
#include "controls/print/ctlStyleCombo.h"
#include "controls/print/ctlStyleSelect.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ctlRunnerTextBox.h"
#include "controls/shell/ctlSmartView.h"
#include "platform/SoundPlayer.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::basCommonFunction::ToControlText;

constexpr int kDeskMargin = 120;
constexpr int kDeskLeftWidth = 6300;
constexpr int kDeskRowHeight = 300;
// The pane's size is also written out in the default contents that DataSet gives viewSmart_, so
// the two must change together.
constexpr int kDeskPaneWidth = 7335;
constexpr int kDeskPaneHeight = 5295;

void RefusalBeep() { Platform::SoundPlayer::Current().Beep(Platform::SoundPlayer::kDefaultBeep); }

QLabel* NewLabel(QWidget* parent, const char* key = nullptr) {
  auto* label = new QLabel(parent);
  // Names come from the competition data; as plain text, a name holding something like <b> is
  // shown as it was typed and not read as markup.
  label->setTextFormat(Qt::PlainText);
  if (key) label->setText(GetResourceText(key));
  return label;
}

QCheckBox* NewCheck(QWidget* parent, const char* key, bool checked) {
  auto* check = new QCheckBox(GetResourceText(key), parent);
  check->setChecked(checked);
  return check;
}

}  // namespace

frmRunnerManualPrint::frmRunnerManualPrint(QWidget* parent)
    : QWidget(parent, Qt::Window),
      txtRunner_(new ctlRunnerTextBox(this)),
      comReader_(ControlFactory::Create(ControlFactory::ProgramName(QStringLiteral("ctlSimpleCardReader")),
                                        this)),
      viewSmart_(new ctlSmartView(this)),
      cboStyle_(new ctlStyleCombo(this)),
      pnlStyle_(new ctlStyleSelect(this)),
      chkPreview_(NewCheck(this, "RES_LABEL_SHOW_PREVIEW", false)),
      chkOptionNoAgain_(NewCheck(this, "RES_LABEL_NO_DOUBLE_PRINT", true)),
      chkOptionNoFix_(NewCheck(this, "RES_LABEL_NO_FIX_NO_PRINT", false)),
      chkOptionNoData_(NewCheck(this, "RES_LABEL_NO_DATA_NO_PRINT", true)),
      lblRunnerName2_(NewLabel(this)),
      lblRunnerResult_(NewLabel(this)),
      lblHistoryCaption_(NewLabel(this, "RES_LABEL_PRINT_HISTORY")),
      lblStyle_(NewLabel(this, "RES_LABEL_SELECT_STYLE")),
      lblTarget_(NewLabel(this, "RES_LABEL_TARGET_RUNNER")),
      lblInputNumber_(NewLabel(this, "RES_MESSAGE_INPUT_NUMBER_BY_READING")),
      lblMessage_(NewLabel(this, "RES_MESSAGE_RIGHT_CLICK_TO_CHANGE")) {
  setAttribute(Qt::WA_DeleteOnClose);
  // The loop variable is a reference to the array's pointer, so each new label is stored in
  // lblHistory_ itself.
  for (QLabel*& label : lblHistory_) label = NewLabel(this);
  Common::basCommonFunction::ApplyFontToControls(this);
  setWindowTitle(GetResourceText("RES_WINDOW_TITLE_RUNNER_PRINT"));
  txtRunner_->setSelectButtonCaption(GetResourceText("RES_BUTTON_PRINT"));
  // LayOut reads the heights of the text box and the card reader, so it runs after the fonts have
  // been applied.
  LayOut();

  connect(txtRunner_, &ctlRunnerTextBox::Selected, this, [this](const QString& objectId) {
    Common::RunEventHandler(QStringLiteral("frmRunnerManualPrint.txtRunner_Selected"),
                            [this, objectId] { SelectRunner(objectId); });
  });
  connect(txtRunner_, &ctlRunnerTextBox::Change, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmRunnerManualPrint.txtRunner_Change"),
                            [this] { ShowEnteredRunner(); });
  });
  // The reader is created by name and may be null. It is handled as a plain widget here, so its
  // signal is connected by text: the signature must match the reader's signal and OnGotCardData to
  // the letter, since a mismatch shows only at run time.
  if (comReader_)
    connect(comReader_,
            SIGNAL(GotCardData(std::shared_ptr<OrvikClient2::clsPhysicalCardData>)), this,
            SLOT(OnGotCardData(std::shared_ptr<OrvikClient2::clsPhysicalCardData>)));
  connect(viewSmart_, &ctlSmartView::ObjectClicked, this, [this](const QString& objectId) {
    Common::RunEventHandler(QStringLiteral("frmRunnerManualPrint.viewSmart_ObjectClicked"),
                            [this, objectId] { ShowClickedRunner(objectId); });
  });
  connect(cboStyle_, &ctlStyleCombo::Click, this, [this] {
    // While DataSet fills the list, a click signal is no choice of the user's and must not be
    // stored as the new default style.
    if (loading_) return;
    Common::RunEventHandler(QStringLiteral("frmRunnerManualPrint.cboStyle_Click"),
                            [this] { StyleChosen(); });
  });
  connect(pnlStyle_, &ctlStyleSelect::Change, this, [this] {
    Common::RunEventHandler(QStringLiteral("frmRunnerManualPrint.pnlStyle_Change"),
                            [this] { pnlStyle_->SaveStyleSelection(); });
  });
}

frmRunnerManualPrint::~frmRunnerManualPrint() = default;

// This key is used to load the style list and to read and store the default style, so score and
// ordinary printing each keep their own default.
QString frmRunnerManualPrint::TargetType() const {
  return isScore_ ? QStringLiteral("score-competitor") : QStringLiteral("competitor");
}

void frmRunnerManualPrint::DataSet(OrvikClient2::clsClientSystem* clientSystem, bool aIsScore) {
  clientSystem_ = clientSystem;
  if (!clientSystem) return;
  printManager_ = clientSystem->LocalSystemObject()->PrintManagerObject();
  if (printManager_)
    connect(printManager_, &OrvikClient2::clsPrintManager::ShowPreview, this,
            [this](const std::shared_ptr<OrvikClient2::clsPrintBook>& book, QString& device,
                   int32_t& paper, int32_t& copies, bool& executePrint, QString&) {
              // The print manager's signal is not tied to one window. Only the window whose
              // ApplyStyle is running may answer, through the reference arguments, which go back
              // to the sender.
              if (!printing_) return;
              Common::RunEventHandler(QStringLiteral("frmRunnerManualPrint.mPrintManager_ShowPreview"), [&] {
                PrintPreviewHandshake::Answer(this, clientSystem_, book, device, paper, copies,
                                              executePrint);
              });
            });
  if (comReader_)
    QMetaObject::invokeMethod(comReader_, "setClientSystemObject",
                              Q_ARG(OrvikClient2::clsClientSystem*, clientSystem));
  isScore_ = aIsScore;
  // Stays true until DataSet returns, on whichever path, and then goes back to its former value.
  QScopedValueRollback loading(loading_, true);
  txtRunner_->setClientSystemObject(clientSystem);
  viewSmart_->setViewID(QStringLiteral("RUNNER_MANUAL_PRINT"));
  viewSmart_->setDefaultContents(QStringLiteral("7335,5295;ctlReportView,0,0,7335,5295"));
  viewSmart_->setClientSystemObject(clientSystem);
  viewSmart_->Init();
  viewSmart_->setVisible(true);
  pnlStyle_->setForceIntermediateSelect(true);
  pnlStyle_->DataSet(clientSystem);
  const QString defaultStyle = clientSystem->ExportStyleDefaultObjectId(
      QStringLiteral("print"), TargetType(), QString(), QString());
  cboStyle_->setClientSystemObject(clientSystem);
  cboStyle_->LoadStyleTable(QStringLiteral("print"), TargetType(), QString(), defaultStyle);
  // StyleChosen is muted during loading, so the panel is given the list's style directly here.
  pnlStyle_->setStyleItem(cboStyle_->SharedStyleItem());
  if (isScore_) {
    // Hiding the box is not enough, because Refused reads its check mark whether it is visible or
    // not.
    chkOptionNoFix_->setChecked(false);
    chkOptionNoFix_->setVisible(false);
  }
}

// Order matters: the refusal options come first, so a refused competitor does not replace
// lastRunnerId_. With the no-double option on, selecting A, A, A prints, refuses, then prints
// again. Only the last competitor is remembered, so A, B, A prints three times.
void frmRunnerManualPrint::SelectRunner(const QString& runnerObjectId) {
  if (loading_ || !clientSystem_) return;
  const OrvikClient2::clsDataSystem* data = clientSystem_->DataSystemObject();
  const OrvikClient2::clsRunnerData* runner =
      data ? data->MainDataObject()->RunnerData(runnerObjectId) : nullptr;
  if (!runner || Refused(*runner)) {
    RefusalBeep();
    return;
  }
  if (chkOptionNoAgain_->isChecked() && runner->ObjectId() == lastRunnerId_) {
    // Refused once: the next selection of the same competitor prints.
    lastRunnerId_.clear();
    txtRunner_->Clear();
    RefusalBeep();
    return;
  }
  lastRunnerId_ = runner->ObjectId();
  // The fitting style is settled before the panel's selection is saved and before the test for an
  // empty style list.
  ChooseStyleFor(*runner);
  pnlStyle_->SaveStyleSelection();
  if (!cboStyle_->StyleItem()) return;
  Print(*runner);
}

// Each option counts only while it is checked. With the rank option on, the overall rank and the
// rank in every category must be fixed: a competitor fixed overall and in categories 1 and 2 but
// not in 3 is refused. Categories are numbered from 1.
bool frmRunnerManualPrint::Refused(const OrvikClient2::clsRunnerData& runner) const {
  if (chkOptionNoData_->isChecked() && runner.Status() != OrvikClient2::OrvikRunnerStatus::orsFinish)
    return true;
  if (!chkOptionNoFix_->isChecked()) return false;
  if (!runner.RankFixFlag()) return true;
  for (int category = 1; category <= runner.CategoryDataCount(); ++category)
    if (!runner.RankFixFlagInCategory(category)) return true;
  return false;
}

void frmRunnerManualPrint::Print(const OrvikClient2::clsRunnerData& runner) {
  OrvikClient2::clsXmlData* xmlData = clientSystem_->XmlDataObject();
  if (!xmlData) return;
  // The id is copied because the competitor is looked up again by it after printing.
  const QString runnerId = runner.ObjectId();
  const QPointer<frmRunnerManualPrint> self(this);
  bool done = false;
  {
    WaitPointer wait;
    // Paints the window at once, since ordinary paint events would wait until the event loop runs
    // again.
    repaint();
    // Opens the ShowPreview handler for this print alone; the flag goes back when the block ends.
    QScopedValueRollback printing(printing_, true);
    done = xmlData->ApplyStyle(cboStyle_->StyleItem(), runnerId, chkPreview_->isChecked(), false);
  }
  // When the style was not applied, the entered number stays and the history gains no line.
  if (!self || !done) return;
  // The printout may have changed the data; take the competitor afresh.
  const OrvikClient2::clsRunnerData* printed =
      clientSystem_->DataSystemObject()->MainDataObject()->RunnerData(runnerId);
  txtRunner_->Clear();
  if (printed) AddToHistory(*printed);
}

void frmRunnerManualPrint::AddToHistory(const OrvikClient2::clsRunnerData& runner) {
  // Shifts the lines down by one and drops the oldest, leaving the first place for the new one.
  // The move runs from the back because the ranges overlap; from the front, the first line would
  // be copied over all the others. Adding D to C, B, A gives D, C, B when there are three places.
  std::move_backward(history_.begin(), history_.end() - 1, history_.end());
  history_[0] = runner.StartNumberToString(QStringLiteral("(000)")) + QStringLiteral("  ") +
                runner.ClassName() + QStringLiteral("  ") + runner.RunnerName();
  for (int i = 0; i < kHistoryCount; ++i) lblHistory_[i]->setText(ToControlText(history_[i]));
}

void frmRunnerManualPrint::ShowEnteredRunner() {
  // Cleared before anything else, so that a number matching no competitor does not leave the
  // previous one's name and result on show.
  lblRunnerName2_->clear();
  lblRunnerResult_->clear();
  const OrvikClient2::clsRunnerData* runner = txtRunner_->RunnerData();
  if (!runner || !clientSystem_) return;
  // The style is settled first; the panel is then given the competitor and refreshed.
  ChooseStyleFor(*runner);
  pnlStyle_->setRunnerObjectId(runner->ObjectId());
  pnlStyle_->RefreshWindow();
  const OrvikClient2::clsScoreClassData* scoreClass =
      clientSystem_->GetScoreClassData(runner->ClassData());
  lblRunnerName2_->setText(ToControlText(runner->RunnerName2()));
  QString result;
  QString marks;
  QString rank;
  // The competitor's own class decides which result is shown, not isScore_. A class without score
  // data uses the competitor's result, marks and rank; a score class takes result and rank from
  // the score entry and puts the record time in the place of the marks.
  if (!scoreClass) {
    result = runner->ResultToString(-1, false);
    marks = runner->FlagToString(QString(), GetResourceText("RES_CONTROL_RANK_FIX_SYMBOL"),
                                 GetResourceText("RES_CONTROL_IRREGULAR_SYMBOL"),
                                 GetResourceText("RES_CONTROL_TIME_OVER_SYMBOL"),
                                 GetResourceText("RES_CONTROL_PERCENT_OVER_SYMBOL"),
                                 GetResourceText("RES_CONTROL_DISQUALIFY_SYMBOL"));
    rank = runner->RankToString();
  } else {
    const OrvikClient2::clsScoreRunnerData* score =
        clientSystem_->GetScoreRunnerData(scoreClass, runner);
    // Without a score entry the name stays on show and the result line stays empty.
    if (!score) return;
    result = score->Result();
    marks = runner->RecordTimeToString(Common::CbasGeneral::kTimePatternH, -1);
    rank = score->RankToString();
  }
  // A result of 12:34 with the mark F and the rank text 3 reads "12:34 (F 3)".
  lblRunnerResult_->setText(result + QStringLiteral(" (") + marks + QLatin1Char(' ') +
                            Common::basCommonFunction::FormatRankText(rank) + QLatin1Char(')'));
}

void frmRunnerManualPrint::OnGotCardData(
    std::shared_ptr<OrvikClient2::clsPhysicalCardData> PysicalCardData) {
  Common::RunEventHandler(QStringLiteral("frmRunnerManualPrint.comReader_GotCardData"), [&] {
    if (!PysicalCardData || !clientSystem_ || !clientSystem_->DataSystemObject()) return;
    const auto* runners = clientSystem_->DataSystemObject()->MainDataObject()->RunnerListFromCardNumber(
        PysicalCardData->CardNumber());
    // A card that names no competitor, or several, is left alone.
    if (!runners || runners->Count() != 1) return;
    // SelectRunner may print, and the window deletes itself when closed, so the text box is
    // touched afterwards only if the window still exists.
    const QPointer<frmRunnerManualPrint> self(this);
    // The list counts from 1, so with a count of one this is its only entry. A card goes through
    // the same refusals as a selection in the text box.
    SelectRunner(runners->Item(1)->ObjectId());
    if (self) txtRunner_->Clear();
  });
}

// Prints nothing by itself: it enters the start number and moves the focus there, so the user can
// still check the competitor before printing.
void frmRunnerManualPrint::ShowClickedRunner(const QString& objectId) {
  const OrvikClient2::clsDataSystem* data = clientSystem_ ? clientSystem_->DataSystemObject() : nullptr;
  const OrvikClient2::clsRunnerData* runner = data ? data->MainDataObject()->RunnerData(objectId) : nullptr;
  if (!runner) return;
  txtRunner_->setText(runner->StartNumberToString(QStringLiteral("0")));
  Common::basCommonFunction::SafeSetFocus(txtRunner_->NumberText());
}

// A relay, score or team style prints nothing of a competitor outside
// them: the chosen style gives way to the first that fits.
void frmRunnerManualPrint::ChooseStyleFor(const OrvikClient2::clsRunnerData& runner) {
  // The predicate uses clientSystem_ without a test; both callers have made sure that it is set.
  cboStyle_->ChooseFitting([this, &runner](const OrvikClient2::clsStyleItem& style) {
    return clientSystem_->StyleFitsCompetitor(style, runner);
  });
}

void frmRunnerManualPrint::StyleChosen() {
  const std::shared_ptr<OrvikClient2::clsStyleItem> style = cboStyle_->SharedStyleItem();
  pnlStyle_->setStyleItem(style);
  // With no style chosen the panel is emptied of its style, but the stored default stays as it
  // was. The keys are those DataSet reads the default with.
  if (style)
    clientSystem_->setExportStyleDefaultObjectId(QStringLiteral("print"), TargetType(), QString(),
                                                 QString(), style->ObjectId);
}

void frmRunnerManualPrint::closeEvent(QCloseEvent* event) {
  // Called by name for the same reason as the reader's signal, and done before the window is
  // closed and deleted.
  if (comReader_) QMetaObject::invokeMethod(comReader_, "Disconnect");
  QWidget::closeEvent(event);
}

// Lays out three columns in twips: the competitor with the options and history, the style, and the
// view. Controls that size themselves are only moved, and their pixel heights are turned back into
// twips to advance top.
void frmRunnerManualPrint::LayOut() {
  const int m = kDeskMargin;
  int top = m;
  Placed(lblTarget_, m, top, kDeskLeftWidth, kDeskRowHeight);
  top += kDeskRowHeight;
  txtRunner_->move(Common::frmTwips::ToPixels(m), Common::frmTwips::ToPixels(top));
  top += txtRunner_->height() * Common::frmTwips::kTwipsPerPixel + 60;
  Placed(lblInputNumber_, m, top, kDeskLeftWidth, kDeskRowHeight);
  top += kDeskRowHeight + 60;
  Placed(lblRunnerName2_, m, top, kDeskLeftWidth, kDeskRowHeight);
  top += kDeskRowHeight;
  Placed(lblRunnerResult_, m, top, kDeskLeftWidth, kDeskRowHeight);
  top += kDeskRowHeight + 120;
  // Without a reader the options and the history move up into its place.
  if (comReader_) {
    comReader_->move(Common::frmTwips::ToPixels(m), Common::frmTwips::ToPixels(top));
    top += comReader_->height() * Common::frmTwips::kTwipsPerPixel + 120;
  }
  for (QCheckBox* check : {chkPreview_, chkOptionNoAgain_, chkOptionNoFix_, chkOptionNoData_}) {
    PlaceFitted(check, m, top, kDeskLeftWidth, kDeskRowHeight);
    top += kDeskRowHeight;
  }
  top += 120;
  Placed(lblHistoryCaption_, m, top, kDeskLeftWidth, kDeskRowHeight);
  top += kDeskRowHeight;
  for (QLabel* label : lblHistory_) {
    // Indented by 120 and narrowed by as much, so the right edge stays in line with the caption's.
    Placed(label, m + 120, top, kDeskLeftWidth - 120, kDeskRowHeight);
    top += kDeskRowHeight;
  }
  // The style column starts at 120 + 6300 + 120 = 6540. Its list runs from 420 down to 750 and the
  // panel starts at 840.
  const int styleLeft = m + kDeskLeftWidth + m;
  Placed(lblStyle_, styleLeft, m, StyleSelectLayout::kPanelWidth, kDeskRowHeight);
  Placed(cboStyle_, styleLeft, m + kDeskRowHeight, StyleSelectLayout::kPanelWidth, 330);
  Placed(pnlStyle_, styleLeft, m + kDeskRowHeight + 420, StyleSelectLayout::kPanelWidth,
         StyleSelectLayout::kShortPanelHeight);
  const int paneLeft = styleLeft + StyleSelectLayout::kPanelWidth + m;
  Placed(lblMessage_, paneLeft, m, kDeskPaneWidth, kDeskRowHeight);
  Placed(viewSmart_, paneLeft, m + kDeskRowHeight, kDeskPaneWidth, kDeskPaneHeight);
  // The tallest column sets the height. The view ends at 120 + 300 + 5295 = 5715, so when it is
  // the tallest the window is 5835 twips high.
  const int bottom = std::max({top, m + kDeskRowHeight + kDeskPaneHeight,
                               m + kDeskRowHeight + 420 + StyleSelectLayout::kShortPanelHeight});
  using Common::frmTwips::ToPixels;
  resize(ToPixels(paneLeft + kDeskPaneWidth + m), ToPixels(bottom + m));
}

ORVIK_REGISTER_CONTROL(frmRunnerManualPrint)

}  // namespace OrvikClientCtrl2
