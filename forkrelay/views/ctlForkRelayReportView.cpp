/*
 * Turns the race's data events into a list of text lines, newest on top, and reports the object
 * behind the chosen line. Refresh puts the lines of new events above the existing ones, while
 * Rebuild starts again from the event history; both get their texts from LineText and end by
 * selecting the first line. lineObjects_ runs parallel to the list rows, so every insertion must
 * change both at the same place. selecting_ marks row changes made by the code, which the list's
 * handler then ignores.
 */
#include "forkrelay/views/ctlForkRelayReportView.h"

#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>

#include "client/entities/clsRunnerData.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "forkrelay/basForkRelay.h"
#include "forkrelay/clsForkRelaySystem.h"
#include "forkrelay/data/clsForkRelayData.h"
#include "forkrelay/data/clsForkRelayTeamData.h"

namespace OrvikForkRelay2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kReportRoutine = QStringLiteral("ctlForkRelayReportView");
// Heights in twips; LayoutReport converts them to pixels.
constexpr int kReportToolBarHeight = 330;
constexpr int kReportLeastHeight = 600;

QString TeamHead(const clsForkRelayTeamData& team) {
  return team.ForkRelayClassName() + QLatin1Char(' ') +
         QStringLiteral("[%1]").arg(team.TeamNumberToString(QStringLiteral("00"))) +
         QStringLiteral("  ") + team.TeamName();
}

}  // namespace

// picMain_ has to stay declared before lstMain_: members are initialised in declaration order, and
// the list is created as the panel's child.
ctlForkRelayReportView::ctlForkRelayReportView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CAPTION_FORK_RELAY_REPORT_VIEW"), kReportLeastHeight, parent),
      toolStrip_(this, QStringLiteral("shpToolBar")),
      picMain_(new QWidget(this)),
      lstMain_(new QListWidget(picMain_)),
      finishText_(GetResourceText("RES_LABEL_FINISH")),
      completedText_(GetResourceText("RES_LABEL_COMPLETED")),
      currentFinishedText_(GetResourceText("RES_LABEL_CURRENT_FINISHED")) {
  setObjectName(QStringLiteral("ctlForkRelayReportView"));
  // The band is empty: the report has no selector.
  toolStrip_.ClassLabel()->hide();
  picMain_->setObjectName(QStringLiteral("picMain"));
  lstMain_->setObjectName(QStringLiteral("lstMain"));
  // One line each: the list need not measure every line it holds.
  lstMain_->setUniformItemSizes(true);
  Common::basCommonFunction::ApplyControlFont(lstMain_, 2, false, false);
  SetBody(picMain_, kReportToolBarHeight);
  SetHiddenTitleMinimumHeight(kReportLeastHeight);
  // A right press on the list asks for the pane menu, as on the title.
  lstMain_->viewport()->installEventFilter(this);
  connect(lstMain_, &QListWidget::currentRowChanged, this, [this] {
    if (selecting_) return;
    Common::RunEventHandler(kReportRoutine + QStringLiteral(".lstMain_Click"),
                            [this] { ReportSelected(); });
  });
  LayoutReport();
}

void ctlForkRelayReportView::setForkRelaySystemObject(clsForkRelaySystem* system) {
  // Stops a former data set from adding lines here, and keeps a repeated call from connecting the
  // same signals twice.
  if (data_ != nullptr) disconnect(data_, nullptr, this, nullptr);
  system_ = system;
  data_ = system != nullptr ? system->ForkRelayDataObject() : nullptr;
  if (data_ != nullptr) {
    connect(data_, &clsForkRelayData::Refreshed, this, [this] {
      Common::RunEventHandler(kReportRoutine + QStringLiteral(".mForkRelayData_Refreshed"),
                              [this] { Refresh(); });
    });
    // Lines store finished text, so after either of these signals the existing ones are made anew
    // and not just added to.
    for (auto signal : {&clsForkRelayData::Initialized, &clsForkRelayData::ExpressionDefaultChanged})
      connect(data_, signal, this, [this] {
        Common::RunEventHandler(kReportRoutine + QStringLiteral(".mForkRelayData_Rebuild"),
                                [this] { Rebuild(); });
      });
  }
  // Runs without a data set as well, to empty the list.
  Rebuild();
}

void ctlForkRelayReportView::HideTitle() {
  HideTitleBand();
  LayoutReport();
}

QStringList ctlForkRelayReportView::Lines() const {
  QStringList lines;
  for (int row = 0; row < lstMain_->count(); ++row) lines << lstMain_->item(row)->text();
  return lines;
}

QString ctlForkRelayReportView::LineText(const clsForkRelayDataEvntItm& item) const {
  if (data_ == nullptr) return QString();
  // For this event ObjectID names a runner, and the team is found through that runner; for the
  // other two kinds it names the team itself.
  if (item.EventType == clsForkRelayDataEvntItm::kRunnerFinished) {
    const OrvikClient2::clsRunnerData* runner = data_->Runner(item.ObjectID);
    const clsForkRelayTeamData* team =
        runner != nullptr ? data_->ForkRelayTeamFromRunner(runner->ObjectId()) : nullptr;
    if (team == nullptr) return QString();
    QString text = team->ForkRelayClassName() + QLatin1Char(' ') +
                   runner->StartNumberToString(QStringLiteral("(000)")) + QStringLiteral("  ") +
                   team->TeamName() + QStringLiteral("  ") +
                   basForkRelay::FormatStageOrdinal(team->StageIndexFromRunner(runner)) +
                   QStringLiteral("  ") + runner->RunnerName();
    // A disqualified runner's line ends with the result and says nothing of the stage.
    if (runner->DisqualifyFlag()) return text + QStringLiteral("  ") + runner->ResultToString();
    text += QStringLiteral("  ") + finishText_;
    if (team->DisqualifyFlag()) return text;
    text += QStringLiteral("   -     ");
    // A count other than zero belongs to the stage after the last complete one: with 2 stages
    // complete and 3 members in, the line names stage 3 and the number 3. At zero it names the
    // last complete stage, here 2, as completed.
    const int finished = team->CurrentStageFinishedMemberCount();
    if (finished != 0)
      return text + basForkRelay::FormatStageOrdinal(team->CompleteStageCount() + 1) +
             QLatin1Char(' ') + currentFinishedText_ + QLatin1Char(' ') +
             QString::number(finished);
    return text + basForkRelay::FormatStageOrdinal(team->CompleteStageCount()) + QLatin1Char(' ') +
           completedText_;
  }
  if (item.EventType != clsForkRelayDataEvntItm::kStageCompleted &&
      item.EventType != clsForkRelayDataEvntItm::kTeamDisqualified)
    return QString();
  const clsForkRelayTeamData* team = data_->ForkRelayTeamData(item.ObjectID);
  if (team == nullptr) return QString();
  if (item.EventType == clsForkRelayDataEvntItm::kTeamDisqualified)
    return TeamHead(*team) + QStringLiteral("   ") + team->ResultToString();
  return TeamHead(*team) + QStringLiteral("  ") +
         basForkRelay::FormatStageOrdinal(team->CompleteStageCount()) + QLatin1Char(' ') +
         completedText_ + QStringLiteral("    ") + team->ResultToString() +
         QStringLiteral("    ") + Common::basCommonFunction::FormatRankText(team->RankToString());
}

// The item is made without a list, so the caller picks its place; the list owns it once it is
// inserted.
QListWidgetItem* ctlForkRelayReportView::NewLine(const QString& text) {
  auto* line = new QListWidgetItem(text);
  line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
  line->setCheckState(Qt::Unchecked);
  return line;
}

void ctlForkRelayReportView::AddLine(const QString& text, const QString& objectId) {
  lstMain_->insertItem(0, NewLine(text));
  lineObjects_.prepend(objectId);
}

// Disqualifications are not told again: only finishes and completed stages
// come back from the history. The lines go in newest first, in one pass.
void ctlForkRelayReportView::Rebuild() {
  // Row changes raised by clear() would otherwise be reported while lineObjects_ still holds the
  // old ids.
  selecting_ = true;
  lstMain_->clear();
  selecting_ = false;
  lineObjects_.clear();
  if (data_ == nullptr) return;
  const QList<clsForkRelayDataEvntItm>& history = data_->DataEventHistory();
  AddLinesHidden([this, &history] {
    // Walking backwards and appending gives the order that Refresh gets by walking forwards and
    // inserting at the top: events A, B end as B, A either way.
    for (auto item = history.crbegin(); item != history.crend(); ++item) {
      if (item->EventType != clsForkRelayDataEvntItm::kRunnerFinished &&
          item->EventType != clsForkRelayDataEvntItm::kStageCompleted)
        continue;
      const QString text = LineText(*item);
      // Skipped before either list is touched, so the two stay equally long.
      if (text.isEmpty()) continue;
      lstMain_->addItem(NewLine(text));
      lineObjects_.append(item->ObjectID);
    }
  });
  SelectFirstLine();
}

void ctlForkRelayReportView::Refresh() {
  if (data_ == nullptr) return;
  const QList<clsForkRelayDataEvntItm>& events = data_->DataEventList();
  if (events.isEmpty()) return;
  // Insertions at the top shift the current line, and each one leaves the list briefly longer than
  // lineObjects_; nothing is reported until both are complete.
  selecting_ = true;
  AddLinesHidden([this, &events] {
    for (const clsForkRelayDataEvntItm& item : events) {
      const QString text = LineText(item);
      if (!text.isEmpty()) AddLine(text, item.ObjectID);
    }
  });
  selecting_ = false;
  SelectFirstLine();
}

// Hidden, the list lays its lines out once, when it shows again.
void ctlForkRelayReportView::AddLinesHidden(const std::function<void()>& add) {
  // isVisibleTo asks whether the list itself is hidden within its panel. isVisible would also be
  // false while the pane is off screen, and the list would then stay hidden for good.
  const bool shown = lstMain_->isVisibleTo(picMain_);
  lstMain_->setUpdatesEnabled(false);
  lstMain_->hide();
  // The guard restores the list even if add throws.
  const auto showAgain = qScopeGuard([this, shown] {
    lstMain_->setVisible(shown);
    lstMain_->setUpdatesEnabled(true);
  });
  add();
}

void ctlForkRelayReportView::SelectFirstLine() {
  if (lstMain_->count() == 0) return;
  selecting_ = true;
  lstMain_->setCurrentRow(0);
  selecting_ = false;
  // Called directly because setCurrentRow raises no signal when row 0 is already current; with
  // selecting_ set above, the line is reported exactly once.
  ReportSelected();
}

void ctlForkRelayReportView::ReportSelected() {
  const int row = lstMain_->currentRow();
  // A list can have a current row with nothing selected, and that is not reported.
  if (row < 0 || row >= lineObjects_.size() || lstMain_->selectedItems().isEmpty()) return;
  RaiseObjectClicked(lineObjects_.at(row));
}

void ctlForkRelayReportView::LayoutReport() {
  const int top = BandHeight();
  const int toolBar = ToPixels(kReportToolBarHeight);
  toolStrip_.Place(top, top + toolBar, width());
  // Below the least height the list keeps its last geometry; only the tool strip follows.
  if (height() < ToPixels(kReportLeastHeight)) return;
  // With the title band hidden, the list starts one pixel lower.
  const int listTop = top + toolBar + (top == 0 ? 1 : 0);
  picMain_->setGeometry(0, listTop, width(), std::max(0, height() - listTop));
  // The list's frame lies outside the clip panel.
  lstMain_->setGeometry(-1, -1, picMain_->width() + 2, picMain_->height() + 2);
}

void ctlForkRelayReportView::resizeEvent(QResizeEvent* event) {
  ctlPaneView::resizeEvent(event);
  LayoutReport();
}

}  // namespace OrvikForkRelay2
