/*
 * Writes finishes, intermediate times and result changes as coloured lines, newest on top,
 * filtered by conditions the user sets. Events arrive by two routes that share AddEventLine:
 * OnFinishRefresh inserts the current batch at the top, while Rebuild clears the list and appends
 * the history from its newest event down. AddEventLine asks ConditionColor whether a line is
 * wanted and lets one of six text builders write it. settings_ governs both the filter and the
 * pieces of each line, so a change of it has to be followed by Rebuild.
 */
#include "controls/liveviews/ctlReportView.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "client/data/clsDataEventItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/data/clsRelayTeamSnapshot.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsPersonalData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/SignalConnections.h"
#include "client/score/clsScoreData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralTime.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/resultviews/frmReportFilter.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::FormatRankText;
using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

const QString kReportViewRoutine = QStringLiteral("ctlReportView");
// Three spaces part the pieces of a line, two set off a name or a bracket, and four stand before
// the rank.
const QString kReportPieceGap = QStringLiteral("   ");
const QString kReportNameGap = QStringLiteral("  ");
const QString kReportRankGap = QStringLiteral("    ");
// Height of the toolbar, a quarter of an inch. The body's offset and the toolbar's own geometry
// both use it, so the list starts where the toolbar ends.
constexpr int kReportToolbarTwips = 360;

// Looked up at each call and not at start-up like the constants above.
QString ReportArrow() {
  return GetResourceText("RES_CONTROL_RIGHT_ARROW");
}

// "<result>  (<record time>)" of a score runner.
QString ReportScoreResult(const QString& score, const OrvikClient2::clsRunnerData& runner) {
  // A score of 120 and a record time T give "120  (T)". The brackets are there even if both texts
  // are empty, so the outcome is never an empty string.
  return score + kReportNameGap + QLatin1Char('(') +
         runner.RecordTimeToString(Common::CbasGeneral::kTimePatternH) + QLatin1Char(')');
}

}  // namespace

ctlReportView::ctlReportView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CAPTION_REPORT_VIEW"), 600, parent),
      shpToolbar_(new QWidget(this)),
      cmdSetting_(new QPushButton(GetResourceText("RES_BUTTON_REPORT_SETTING"), this)),
      lblInfo_(new QLabel(GetResourceText("RES_LABEL_SHOW_ALL_ITEMS"), this)),
      lstMain_(new QListWidget(this)) {
  shpToolbar_->setObjectName(QStringLiteral("shpToolbar"));
  cmdSetting_->setObjectName(QStringLiteral("cmdSetting"));
  lblInfo_->setObjectName(QStringLiteral("lblInfo"));
  lblInfo_->setTextFormat(Qt::PlainText);
  lstMain_->setObjectName(QStringLiteral("lstMain"));
  // Qt may then measure one line and take its height for the rest, which keeps a long list fast;
  // it holds only while the lines share one font and have a single row of text.
  lstMain_->setUniformItemSizes(true);
  Common::basCommonFunction::ApplyFontToControls(this);
  // The list's own font is set after the general one, which would otherwise replace it.
  Common::basCommonFunction::ApplyControlFont(lstMain_, 2, false, false);
  // The width depends on the font, so the button is fitted after the fonts are set; LayoutToolbar
  // later keeps this width.
  Common::ContentWidth::FitText(cmdSetting_);
  SetBody(lstMain_, kReportToolbarTwips);
  SetHiddenTitleMinimumHeight(600);

  connect(cmdSetting_, &QPushButton::clicked, this,
          [this] { Common::RunEventHandler(kReportViewRoutine, [this] { OpenFilterSetting(); }); });
  // The identity travels with the item itself, so no second list has to be kept in step when lines
  // are inserted or cleared.
  connect(lstMain_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    Common::RunEventHandler(kReportViewRoutine, [this, item] {
      const QString runnerId = item->data(Qt::UserRole).toString();
      if (!runnerId.isEmpty()) RaiseObjectClicked(runnerId);
    });
  });
  LayoutToolbar();
}

ctlReportView::~ctlReportView() {
  OrvikClient2::DisconnectAll(connections_);
  // The filter window is a child of the main form and not of this view, so it would stay open
  // after the view is gone.
  if (mFilterSetting) mFilterSetting->close();
}

void ctlReportView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // Dropped before the new system is taken over, so that a repeated call does not add a batch's
  // lines twice.
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  mDataSystem = clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  mMainData = mDataSystem ? mDataSystem->MainDataObject() : nullptr;
  if (mDataSystem)
    connections_.append(connect(
        mDataSystem, &OrvikClient2::clsDataSystem::FinishRefreshEvent, this,
        [this] { Common::RunEventHandler(kReportViewRoutine, [this] { OnFinishRefresh(); }); }));
  if (mMainData) {
    // The lines hold finished text. A new set of main data or a change in how values are expressed
    // therefore needs them written anew, not just repainted.
    const auto rebuild = [this] {
      Common::RunEventHandler(kReportViewRoutine, [this] { Rebuild(); });
    };
    connections_.append(connect(mMainData, &OrvikClient2::clsMainData::Initialized, this, rebuild));
    connections_.append(
        connect(mMainData, &OrvikClient2::clsMainData::ExpressionDefaultChanged, this, rebuild));
  }
  // A host may give the index before the client system.
  if (viewIndex_ >= 1) ReadSavedSettings();
  // Runs after the settings are read, so the first lines are already filtered by them. Without a
  // client system this just empties the list.
  Rebuild();
}

void ctlReportView::setViewIndex(int viewIndex) {
  viewIndex_ = viewIndex;
  // When nothing is saved under the new index, the current settings and lines stay as they are.
  if (ReadSavedSettings()) Rebuild();
}

bool ctlReportView::ReadSavedSettings() {
  const auto* personal = mDataSystem
                             ? dynamic_cast<const OrvikClient2::clsPersonalData*>(
                                   mDataSystem->DataObject(OrvikClient2::DataObjectRole::Personal))
                             : nullptr;
  // Each false return leaves settings_ untouched; true means that settings were read and the list
  // no longer matches them until Rebuild.
  if (personal == nullptr) return false;
  // The index is part of the key, so views with indexes 1 and 2 each keep their own settings.
  const QString saved =
      personal->ItemValue(kSettingsItemPrefix + QString::number(viewIndex_), QString());
  if (saved.isEmpty()) return false;
  settings_.Read(saved);
  // The label names the conditions, so it has to follow each change of settings_.
  ShowFilterInfo();
  return true;
}

void ctlReportView::HideTitle() {
  HideTitleBand();
  LayoutToolbar();
}

void ctlReportView::Rebuild() {
  // Clearing and refilling happen within one call of RefillHidden. No current row is set
  // afterwards, unlike after a live batch.
  RefillHidden([this] {
    lstMain_->clear();
    RefillFromHistory();
  });
}

// Newest first, each line appended below the last: the order of lines put
// on top one by one from the oldest, without moving the list at each line.
void ctlReportView::RefillFromHistory() {
  if (!mMainData) return;
  const auto& history = mMainData->DataEventHistory();
  // Result changes are left out here: they appear only live, and the next Rebuild removes them
  // from the list.
  for (auto event = history.crbegin(); event != history.crend(); ++event)
    if ((*event)->EventType != OrvikClient2::odetResultChanged)
      AddEventLine(**event, LineForm::History);
}

void ctlReportView::OnFinishRefresh() {
  if (!mMainData) return;
  // Each live line goes in at row 0, so the last event of the batch ends on top.
  for (const auto& event : mMainData->DataEventList()) AddEventLine(*event, LineForm::Live);
  // The top line is selected even when the batch added none. No click is reported, since
  // setCurrentRow does not emit itemClicked.
  if (lstMain_->count() > 0) lstMain_->setCurrentRow(0);
}

// Works through one event in stages: kind, runner, class or relay class, colour, text. Any stage
// may end it without a line. Both callers make sure beforehand that mMainData is there.
void ctlReportView::AddEventLine(const OrvikClient2::clsDataEventItem& event, LineForm form) {
  const OrvikClient2::OrvikDataEventType type = event.EventType;
  if (type != OrvikClient2::odetFinished && type != OrvikClient2::odetGotIntermediate &&
      type != OrvikClient2::odetResultChanged)
    return;
  const OrvikClient2::clsRunnerData* runner = mMainData->RunnerData(event.ObjectId);
  if (runner == nullptr) return;
  const OrvikClient2::clsRelayTeamData* team = runner->RelayTeamData();
  const OrvikClient2::clsClassData* runnerClass = runner->ClassData();
  const OrvikClient2::clsRelayClassData* relayClass =
      team != nullptr ? team->RelayClassData() : nullptr;
  // A relay member counts under the relay class of the team, any other runner under the own class.
  // If that class is missing the identity is empty, and the line then appears only while
  // everything is shown.
  const QString groupId = team != nullptr ? (relayClass ? relayClass->ObjectId() : QString())
                                          : (runnerClass ? runnerClass->ObjectId() : QString());
  if (type == OrvikClient2::odetGotIntermediate) {
    const OrvikClient2::clsInterPointData* point =
        mMainData->IntermediatePointData(event.InterPointObjectId);
    if (point == nullptr) return;
    // The colour is asked for before the text is built, as it also decides whether there is a line
    // at all.
    const int32_t color = ConditionColor(groupId, team != nullptr, point->ObjectId());
    if (color == -1) return;
    AddReportLine(team != nullptr ? RelayInterLineText(*runner, *point, form)
                                  : InterLineText(*runner, *point),
                  color, *runner, form);
    return;
  }
  // A change needs both ends: with no value before, or no result now, there is nothing to put on
  // one side of the arrow.
  if (type == OrvikClient2::odetResultChanged &&
      (event.BeforeValue.isEmpty() || runner->ResultToString().isEmpty()))
    return;
  // Finishes and result changes have no intermediate point, so they are matched against the finish
  // entry that a condition can hold among its points.
  const int32_t color = ConditionColor(groupId, team != nullptr, clsReportFilterItem::kFinishPoint);
  if (color == -1) return;
  QString text;
  if (type == OrvikClient2::odetFinished)
    text = team != nullptr ? RelayFinishLineText(*runner, form) : FinishLineText(*runner);
  else
    text = team != nullptr ? RelayResultChangeLineText(*runner, event.BeforeValue)
                           : ResultChangeLineText(*runner, event.BeforeValue);
  AddReportLine(text, color, *runner, form);
}

// The colour of the first condition covering the class (or relay class) at
// the point; 0 while everything is shown; -1 for no line.
int32_t ctlReportView::ConditionColor(const QString& groupId, bool relay,
                                      const QString& pointId) const {
  // In this mode the conditions are ignored, and even a runner without a class gets a line, in
  // colour 0, which is black.
  if (settings_.AllShowMode) return 0;
  if (groupId.isEmpty()) return -1;
  // The order of the conditions matters. If the first and the third both cover the class at this
  // point, the line takes the colour of the first.
  for (const std::shared_ptr<clsReportFilterItem>& condition : settings_.FilterList) {
    // Class and relay class identities are kept in separate lists, and only the one that fits the
    // runner is searched.
    const QStringList& groups = clsReportFilterItem::Entries(
        relay ? condition->RelayClassObjectIdList : condition->ClassObjectIdList);
    if (groups.contains(groupId) &&
        clsReportFilterItem::Entries(condition->PointObjectIdList).contains(pointId))
      return condition->TextColor;
  }
  return -1;
}

void ctlReportView::AddReportLine(const QString& text, int32_t color,
                                  const OrvikClient2::clsRunnerData& runner, LineForm form) {
  auto* item = new QListWidgetItem(text);
  // The lowest byte is red, the next green, the third blue: 255 gives pure red, and 0xff0000, or
  // 16711680, gives pure blue. QColor takes them in the order red, green, blue.
  item->setForeground(QColor(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff));
  item->setData(Qt::UserRole, runner.ObjectId());
  // History arrives newest first and is appended, live events arrive oldest first and go on top;
  // both leave the newest line at row 0. The list owns the item from here on.
  lstMain_->insertItem(form == LineForm::History ? lstMain_->count() : 0, item);
}

QString ctlReportView::DetailPieces(const OrvikClient2::clsRunnerData& runner,
                                    const QString& first) const {
  // The first piece says what happened, such as the finish or the name of the point; it and the
  // class name appear whatever the flags say.
  QStringList pieces{first};
  if (settings_.ShowStartNumber) pieces << runner.StartNumberToString(QStringLiteral("(000)"));
  pieces << runner.ClassName();
  const std::pair<bool, QString> names[] = {{settings_.ShowRunnerName1, runner.RunnerName1()},
                                            {settings_.ShowRunnerName2, runner.RunnerName2()},
                                            {settings_.ShowClubName1, runner.ClubName1()},
                                            {settings_.ShowClubName2, runner.ClubName2()},
                                            {settings_.ShowCountryName1, runner.CountryName1()},
                                            {settings_.ShowCountryName2, runner.CountryName2()}};
  // The flag alone decides here: a shown name that is empty still takes its place between two
  // gaps, unlike the team names in RelayHead.
  for (const auto& [shown, name] : names)
    if (shown) pieces << name;
  if (settings_.ShowSex)
    pieces << runner.SexToString(GetResourceText("RES_WINDOW_SEX_MALE"),
                                 GetResourceText("RES_WINDOW_SEX_FEMALE"), QString());
  if (settings_.ShowMemo) pieces << runner.Memo();
  return pieces.join(kReportPieceGap);
}

// The score result of a runner of a score class, with its score rank; empty
// (and the rank untouched) for any other runner.
QString ctlReportView::ScoreResult(const OrvikClient2::clsRunnerData& runner, QString* rank) const {
  auto* scoreData = mDataSystem ? dynamic_cast<OrvikClient2::clsScoreData*>(
                                      mDataSystem->DataObject(OrvikClient2::DataObjectRole::Score))
                                : nullptr;
  const OrvikClient2::clsClassData* runnerClass = runner.ClassData();
  // A class unknown to the score data is an ordinary class; the empty string tells the caller to
  // fall back on the normal result.
  if (scoreData == nullptr || runnerClass == nullptr ||
      scoreData->ScoreClassData(runnerClass->ObjectId()) == nullptr)
    return QString();
  const OrvikClient2::clsScoreRunnerData* scoreRunner =
      scoreData->ScoreRunnerData(runner.ObjectId(), false);
  if (scoreRunner == nullptr) return QString();
  // The rank is replaced only once every lookup has succeeded, so the caller's value stands in all
  // other cases. Callers that want no score rank pass null.
  if (rank != nullptr) *rank = scoreRunner->RankToString();
  return ReportScoreResult(scoreRunner->Result(), runner);
}

QString ctlReportView::FinishLineText(const OrvikClient2::clsRunnerData& runner) const {
  // The ordinary rank is put in first, and ScoreResult overwrites it for a score runner. Result
  // and rank thus come from the same scoring.
  QString rank = runner.RankToString();
  QString result = ScoreResult(runner, &rank);
  // Empty means that there is no score runner, not that the score is blank, because a score result
  // carries at least its brackets.
  if (result.isEmpty()) result = runner.ResultToString();
  return DetailPieces(runner, GetResourceText("RES_WINDOW_FINISH")) + kReportPieceGap + result +
         kReportRankGap + FormatRankText(rank);
}

QString ctlReportView::InterLineText(const OrvikClient2::clsRunnerData& runner,
                                     const OrvikClient2::clsInterPointData& point) const {
  // Time and rank at a point are both looked up by its index, not by its object identity.
  const int index = point.PointIndex();
  return DetailPieces(runner, point.PointName()) + kReportPieceGap +
         runner.IntermediateRecordTimeToString(index) + kReportRankGap +
         FormatRankText(runner.IntermediateRankToString(index));
}

QString ctlReportView::ResultChangeLineText(const OrvikClient2::clsRunnerData& runner,
                                            const QString& beforeValue) const {
  // A score runner's line shows just the arrow and the new score result, without the value before.
  // For others, a change from 45:10 to 44:50 shows both times with the arrow between them. Null is
  // passed because the rank at the end is the ordinary one in either case.
  QString result = ScoreResult(runner, nullptr);
  result = result.isEmpty() ? beforeValue + QLatin1Char(' ') + ReportArrow() + QLatin1Char(' ') +
                                  runner.ResultToString()
                            : ReportArrow() + QLatin1Char(' ') + result;
  return DetailPieces(runner, GetResourceText("RES_META_RESULT_CHANGED")) + kReportPieceGap +
         result + kReportRankGap + FormatRankText(runner.RankToString());
}

// The leading pieces of a relay line: the team's details and the leg.
QString ctlReportView::RelayHead(const OrvikClient2::clsRunnerData& runner,
                                 const QString& first) const {
  // The team is used without a check, so the relay builders may be called only for a runner with a
  // team; AddEventLine chooses them on that condition.
  const OrvikClient2::clsRelayTeamData& team = *runner.RelayTeamData();
  QStringList pieces{first};
  if (settings_.ShowStartNumber) pieces << team.TeamNumberToString();
  pieces << team.RelayClassName();
  // The flags for runner names choose the team's names here; the finish and intermediate lines use
  // the same flags again for the runner's own names.
  const std::pair<bool, QString> names[] = {{settings_.ShowRunnerName1, team.TeamName1()},
                                            {settings_.ShowRunnerName2, team.TeamName2()},
                                            {settings_.ShowClubName1, team.ClubName1()},
                                            {settings_.ShowClubName2, team.ClubName2()}};
  // An empty name is skipped, so it leaves no double gap in the line.
  for (const auto& [shown, name] : names)
    if (shown && !name.isEmpty()) pieces << name;
  if (settings_.ShowCountryName1) pieces << team.CountryName1();
  if (settings_.ShowCountryName2) pieces << team.CountryName2();
  if (settings_.ShowMemo) pieces << team.Memo();
  // The number is joined directly to the trimmed texts: a prefix "Leg " with order 2 and no suffix
  // gives "Leg2".
  pieces << GetResourceText("RES_LEG_NUMBER_PREFIX").trimmed() +
                QString::number(runner.RelayOrder()) +
                GetResourceText("RES_LEG_NUMBER_SUFFIX").trimmed();
  return pieces.join(kReportPieceGap);
}

// The team's result and rank; live, the rank before the batch and an arrow
// lead it when the team was ranked before.
QString ctlReportView::RelayTail(const OrvikClient2::clsRunnerData& runner, LineForm form) const {
  const OrvikClient2::clsRelayTeamData& team = *runner.RelayTeamData();
  const QString rank = team.RankToString();
  QString rankPart = FormatRankText(rank);
  const auto* relayData = mDataSystem
                              ? dynamic_cast<const OrvikClient2::clsRelayData*>(
                                    mDataSystem->DataObject(OrvikClient2::DataObjectRole::Relay))
                              : nullptr;
  // The snapshot describes the state before the latest batch, so it suits live lines only. A line
  // from the history would otherwise show a move that has nothing to do with its event.
  const OrvikClient2::clsRelayTeamSnapshot* before =
      form == LineForm::Live && relayData != nullptr
          ? relayData->PreviousRelayTeamSnapshot(team.ObjectId())
          : nullptr;
  // The arrow needs a rank and a result before the batch and a rank now. A team going from 5 to 3
  // shows both ranks, a newly ranked team only the new one. The arrow also appears when both ranks
  // are equal.
  if (before != nullptr && !before->RankToString.isEmpty() && !before->ResultToString.isEmpty() &&
      !rank.isEmpty())
    rankPart = FormatRankText(before->RankToString) + QLatin1Char(' ') + ReportArrow() +
               QLatin1Char(' ') + rankPart;
  // The tail brings its own leading gap, so the callers append it straight after the time or
  // result.
  return kReportRankGap + QLatin1Char('(') + GetResourceText("RES_RELAY_TEAM_RESULT") +
         QStringLiteral(") ") + team.ResultToString() + kReportRankGap + rankPart;
}

QString ctlReportView::RelayFinishLineText(const OrvikClient2::clsRunnerData& runner,
                                           LineForm form) const {
  QString text = RelayHead(runner, GetResourceText("RES_WINDOW_FINISH"));
  // The runner's names follow the leg and are left out when empty, so that the result moves up
  // without an extra gap.
  if (settings_.ShowRunnerName1 && !runner.RunnerName1().isEmpty())
    text += kReportNameGap + runner.RunnerName1();
  if (settings_.ShowRunnerName2 && !runner.RunnerName2().isEmpty())
    text += kReportNameGap + runner.RunnerName2();
  // The first result is the runner's own; the team's follows in the tail with its label, which
  // keeps the two apart.
  return text + kReportNameGap + runner.ResultToString() + RelayTail(runner, form);
}

QString ctlReportView::RelayInterLineText(const OrvikClient2::clsRunnerData& runner,
                                          const OrvikClient2::clsInterPointData& point,
                                          LineForm form) const {
  QString text = RelayHead(runner, point.PointName());
  if (settings_.ShowRunnerName1 && !runner.RunnerName1().isEmpty())
    text += kReportNameGap + runner.RunnerName1();
  if (settings_.ShowRunnerName2 && !runner.RunnerName2().isEmpty())
    text += kReportNameGap + runner.RunnerName2();
  // Here the time at the point stands in the place of the runner's result, while the tail still
  // shows the team's overall result and rank.
  return text + kReportPieceGap + runner.IntermediateRecordTimeToString(point.PointIndex()) +
         RelayTail(runner, form);
}

// Always the team's and the runner's display names, whatever the flags.
QString ctlReportView::RelayResultChangeLineText(const OrvikClient2::clsRunnerData& runner,
                                                 const QString& beforeValue) const {
  const OrvikClient2::clsRelayTeamData& team = *runner.RelayTeamData();
  QStringList pieces{GetResourceText("RES_META_RESULT_CHANGED")};
  if (settings_.ShowStartNumber) pieces << team.TeamNumberToString();
  pieces << team.RelayClassName() << team.TeamName() << team.CountryName();
  pieces << GetResourceText("RES_LEG_NUMBER_PREFIX").trimmed() +
                QString::number(runner.RelayOrder()) +
                GetResourceText("RES_LEG_NUMBER_SUFFIX").trimmed();
  // The live form is fixed, because the history refill skips result changes and these lines come
  // only from a fresh batch.
  return pieces.join(kReportPieceGap) + kReportNameGap + runner.RunnerName() + kReportNameGap +
         beforeValue + QLatin1Char(' ') + ReportArrow() + QLatin1Char(' ') +
         runner.ResultToString() + RelayTail(runner, LineForm::Live);
}

frmReportFilter* ctlReportView::FilterSetting() const {
  return mFilterSetting;
}

void ctlReportView::OpenFilterSetting() {
  // An earlier window stays open but no longer reaches the view.
  if (mFilterSetting) mFilterSetting->disconnect(this);
  // The main form becomes the parent, so the window does not depend on this view's place in the
  // layout; without a client system it has no parent.
  QWidget* owner = clientSystem_ ? clientSystem_->MainFormObject() : nullptr;
  mFilterSetting = new frmReportFilter(owner);
  // The window starts from the settings in force. A choice made in it reaches the view only
  // through Selected, so settings_ stays unchanged until then.
  mFilterSetting->DataSet(clientSystem_, settings_);
  connect(mFilterSetting, &frmReportFilter::Selected, this,
          [this](const ReportViewSettings& settings) {
            Common::RunEventHandler(kReportViewRoutine, [&] { OnFilterSelected(settings); });
          });
  mFilterSetting->show();
}

void ctlReportView::OnFilterSelected(const ReportViewSettings& settings) {
  // The settings have to be taken over before the label and the list are renewed, as both read
  // settings_.
  settings_ = settings;
  ShowFilterInfo();
  Rebuild();
  // A view without an index of at least 1 applies the choice but does not store it, so it is lost
  // with the view.
  if (viewIndex_ < 1 || !mDataSystem) return;
  // Stored under the same key that ReadSavedSettings builds, so prefix and index have to stay
  // alike in both places.
  if (auto* personal = dynamic_cast<OrvikClient2::clsPersonalData*>(
          mDataSystem->DataObject(OrvikClient2::DataObjectRole::Personal)))
    personal->setItemValue(kSettingsItemPrefix + QString::number(viewIndex_), QString(),
                           settings_.Text());
}

void ctlReportView::ShowFilterInfo() {
  if (settings_.AllShowMode) {
    lblInfo_->setText(GetResourceText("RES_LABEL_SHOW_ALL_ITEMS"));
    return;
  }
  QString names;
  // Conditions are joined by a comma and, between two non-empty texts, one more space: "A" and "B"
  // give "A,  B". A condition without text still adds its comma from the second one on.
  for (int index = 0; index < settings_.FilterList.size(); ++index) {
    if (index > 0) names += QStringLiteral(", ");
    const QString conditionNames =
        frmReportFilter::ConditionText(mDataSystem, *settings_.FilterList[index]);
    if (!names.isEmpty() && !conditionNames.isEmpty()) names += QLatin1Char(' ');
    names += conditionNames;
  }
  lblInfo_->setText(GetResourceText("RES_LABEL_SHOW_SELECTED_ITEMS") + QStringLiteral("  (") +
                    names + QLatin1Char(')'));
}

void ctlReportView::LayoutToolbar() {
  // BandHeight is 0 once the title is hidden, so the toolbar moves to the top edge and the button
  // sits 15 twips below it instead of 30.
  const int top = BandHeight();
  shpToolbar_->setGeometry(0, top, width(), ToPixels(kReportToolbarTwips));
  const int buttonTop = top + ToPixels(top == 0 ? 15 : 30);
  cmdSetting_->move(ToPixels(60), buttonTop);
  // Only the height is set; the width stays the one fitted to the button's text.
  cmdSetting_->resize(cmdSetting_->width(), ToPixels(285));
  lblInfo_->move(cmdSetting_->geometry().right() + ToPixels(120), buttonTop + ToPixels(45));
  // The label takes the rest of the row. In a view narrower than the button the difference turns
  // negative, and the max makes it 0.
  lblInfo_->resize(std::max(0, width() - lblInfo_->x()), ToPixels(225));
}

void ctlReportView::resizeEvent(QResizeEvent* event) {
  ctlPaneView::resizeEvent(event);
  // The toolbar spans the full width and the label fills what is left, so both have to be placed
  // again after each resize.
  LayoutToolbar();
}

ORVIK_REGISTER_CONTROL(ctlReportView)

}  // namespace OrvikClientCtrl2
