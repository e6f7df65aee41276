/*
 * Shows the results of the category chosen in a combo box, in one of three column layouts picked
 * by the prefix of its identity and the class of its first runner. Refreshed signals just raise
 * refreshNeeded_; the end of a batch reaches OnFinishRefresh, which refills the box for a changed
 * event and then draws. A choice made in the box goes straight to Refresh. CategoryRows sets
 * layout_ before it returns rows, and the row lookups read layout_ to know whether a line stands
 * for a runner or a team.
 */
#include "common/ContentWidth.h"
#include "controls/resultviews/ctlCategoryView.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreResultList.h"
#include "client/score/clsTeamCategoryData.h"
#include "client/score/clsTeamData.h"
#include "client/score/clsTeamSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/resultviews/CategoryViewRows.h"
#include "controls/resultviews/ResultListRows.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ModelGridTable.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// The prefix tells which table an identity belongs to. Both are tested at the start of the text,
// so a team category does not also match the shorter prefix.
const QLatin1String kTeamCategoryPrefix("TEAM_CATEGORY_");
const QLatin1String kCategoryPrefix("CATEGORY_");
// Counted from 0, the place of the team number in SetTeamLayout. ObjectOfRow reads the cell there,
// so a column put in before it moves this number too.
constexpr int kCategoryTeamNumberColumn = 3;

// Whether the category's first-placed runner runs in a score class.
bool IsScoreCategory(const OrvikClient2::clsCategoryData& category) {
  const OrvikClient2::clsResultList& results = category.ResultList();
  // Runners are counted from 1, and the first one exists only in a list that is not empty. A
  // category without results therefore takes the individual layout.
  if (results.Count() == 0) return false;
  const OrvikClient2::clsClassData* classData = results.RunnerData(1)->ClassData();
  return classData != nullptr && classData->ScoreClassData() != nullptr;
}

}  // namespace

ctlCategoryView::ctlCategoryView(QWidget* parent)
    : RunnerListView(QStringLiteral("RES_CLIENT_CONTROL_CATEGORY_VIEW"), parent),
      lblCategory_(new QLabel(GetResourceText("RES_LABEL_CATEGORY"), ToolBar())),
      cboCategory_(new QComboBox(ToolBar())) {
  lblCategory_->setObjectName(QStringLiteral("lblCategory"));
  cboCategory_->setObjectName(QStringLiteral("cboCategory"));
  cboCategory_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The font comes before the measuring below, because the label's size and the box's height hint
  // depend on it.
  Common::basCommonFunction::ApplyFontToControls(ToolBar());
  lblCategory_->adjustSize();
  SetToolBarHeight(cboCategory_->sizeHint().height());
  // The signal also fires when code changes the current entry, not just on a user's choice;
  // FillCategoryBox blocks it for that reason.
  connect(cboCategory_, &QComboBox::currentIndexChanged, this,
          [this] { RunGuarded([this] { Refresh(); }); });
  SetIndividualLayout();
}

void ctlCategoryView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  BindClientSystem(clientSystem);
  dataSystem_ = clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  // The cast gives null when the object in this role has another type, so every later use tests
  // the pointer first.
  scoreData_ = dataSystem_ != nullptr
                   ? dynamic_cast<OrvikClient2::clsScoreData*>(
                         dataSystem_->DataObject(OrvikClient2::DataObjectRole::Score))
                   : nullptr;
  teamSystem_ = dataSystem_ != nullptr
                    ? dynamic_cast<OrvikClient2::clsTeamSystem*>(
                          dataSystem_->DataObject(OrvikClient2::DataObjectRole::Team))
                    : nullptr;
  if (dataSystem_ == nullptr) return;
  const auto markRefresh = [this] { refreshNeeded_ = true; };
  KeepConnection(connect(MainData(), &OrvikClient2::clsMainData::Refreshed, this, markRefresh));
  if (scoreData_ != nullptr)
    KeepConnection(connect(scoreData_, &OrvikClient2::clsScoreData::Refreshed, this, markRefresh));
  if (teamSystem_ != nullptr)
    KeepConnection(
        connect(teamSystem_, &OrvikClient2::clsTeamSystem::Refreshed, this, markRefresh));
  // Forgetting the event id makes the next finished batch refill the box even when the same event
  // comes back.
  KeepConnection(connect(clientSystem, &OrvikClient2::clsClientSystem::Disconnected, this,
                         [this] { lastEventId_.reset(); }));
  KeepConnection(connect(dataSystem_, &OrvikClient2::clsDataSystem::FinishRefreshEvent, this,
                         [this] { RunGuarded([this] { OnFinishRefresh(); }); }));
  // No Refreshed signal has marked the view at this point. The box fill raises the flag only for a
  // changed event id, so with an unchanged id the drawing depends on this line.
  refreshNeeded_ = true;
  OnFinishRefresh();
}

QStringList ctlCategoryView::CategoryIdList() const {
  QStringList ids;
  for (int entry = 0; entry < cboCategory_->count(); ++entry)
    ids << cboCategory_->itemData(entry).toString();
  return ids;
}

void ctlCategoryView::OnFinishRefresh() {
  const QString eventId = dataSystem_->EventDataObject()->EventId();
  // An unset optional differs from every string, the empty one included, so the first call fills
  // the box even for an event without an id.
  if (lastEventId_ != eventId) {
    lastEventId_ = eventId;
    FillCategoryBox();
  }
  if (!refreshNeeded_) return;
  // Lowered before drawing, so a mark that arrives during Refresh is kept for the next batch.
  refreshNeeded_ = false;
  Refresh();
}

// The box's own click is held back: the refill is drawn once, after it.
void ctlCategoryView::FillCategoryBox() {
  // Read before clear() drops the entries; the choice is looked up again by identity, as its
  // position may have changed.
  const QString chosenId = cboCategory_->currentData().toString();
  // With the box's signal blocked, no entry change draws the grid; this flag makes OnFinishRefresh
  // do it after the fill.
  refreshNeeded_ = true;
  {
    // Without the blocker, clear() and the first addItem would each change the current entry and
    // draw the grid from a half-filled box.
    const QSignalBlocker quiet(cboCategory_);
    const Common::ContentWidth::GrowthHold fitOnce(cboCategory_);
    cboCategory_->clear();
    if (const OrvikClient2::clsMainData* mainData = MainData())
      for (const auto& category : *mainData->CategoryDataTable())
        cboCategory_->addItem(category->CategoryName(), category->ObjectId());
    if (teamSystem_ != nullptr)
      for (const auto& category : teamSystem_->TeamCategoryDataTable())
        cboCategory_->addItem(category->TeamCategoryName(), category->ObjectId());
    const int chosen = chosenId.isEmpty() ? -1 : cboCategory_->findData(chosenId);
    // A choice that is gone falls back to the first entry, and an empty box has no current entry.
    // If the chosen identity now stands third, chosen is 2.
    cboCategory_->setCurrentIndex(chosen >= 0 ? chosen : (cboCategory_->count() > 0 ? 0 : -1));
  }
  // The box takes its size first, because PlaceToolBar centres the label on the box's height.
  cboCategory_->adjustSize();
  PlaceToolBar();
}

void ctlCategoryView::Refresh() {
  FillGrid([this] { return CategoryRows(); });
}

// Switches the grid to the layout the category needs, then returns the matching rows. The layout
// has to be set first, since the cells of each kind of row follow its columns.
QList<QStringList> ctlCategoryView::CategoryRows() {
  const QString categoryId = cboCategory_->currentData().toString();
  if (categoryId.startsWith(kTeamCategoryPrefix)) {
    const OrvikClient2::clsTeamCategoryData* teamCategory =
        teamSystem_ != nullptr ? teamSystem_->TeamCategoryData(categoryId) : nullptr;
    // A team category that can't be found falls through; its prefix fails the next test as well,
    // so the result is no rows and an unchanged layout.
    if (teamCategory != nullptr) {
      if (layout_ != GridLayout::Team) SetTeamLayout();
      return CategoryViewRows::TeamRows(teamCategory->TeamResultList());
    }
  }
  const OrvikClient2::clsCategoryData* category =
      categoryId.startsWith(kCategoryPrefix) && MainData() != nullptr
          ? MainData()->CategoryData(categoryId)
          : nullptr;
  // Without a category the layout stays as it is.
  if (category == nullptr) return {};
  if (IsScoreCategory(*category)) {
    if (layout_ != GridLayout::Score) SetScoreLayout();
    // The score columns are already in place here, so without score data the grid is empty but has
    // the right headings.
    if (scoreData_ == nullptr) return {};
    return CategoryViewRows::ScoreRows(*scoreData_->ScoreCategoryResultList(category->ObjectId()));
  }
  if (layout_ != GridLayout::Individual) SetIndividualLayout();
  return CategoryViewRows::IndividualRows(category->ResultList(), ResultListRows::Symbols());
}

void ctlCategoryView::SetIndividualLayout() {
  SetLayout({{"RES_CONTROL_RESULT_SYMBOL", 480, Qt::AlignHCenter},
             {"RES_CLIENT_CONTROL_RANK", 600, Qt::AlignRight},
             {"RES_CLIENT_CONTROL_RESULT", 900, Qt::AlignRight},
             {"RES_CLIENT_CONTROL_START_NUMBER", 840, Qt::AlignRight},
             {"RES_CLIENT_CONTROL_RUNNER_NAME", 1500, Qt::AlignLeft},
             {"RES_CLIENT_CONTROL_CLUB_NAME", 1800, Qt::AlignLeft},
             {"RES_CLIENT_COURSE", 900, Qt::AlignLeft}},
            3);
  layout_ = GridLayout::Individual;
}

void ctlCategoryView::SetScoreLayout() {
  SetLayout(ResultListRows::ScoreColumns(), ResultListRows::kScoreStartNumberColumn);
  layout_ = GridLayout::Score;
}

void ctlCategoryView::SetTeamLayout() {
  SetLayout({{"RES_CLIENT_CONTROL_RANK", 600, Qt::AlignRight},
             {"RES_CLIENT_CONTROL_RESULT", 900, Qt::AlignRight},
             {"RES_LABEL_FINISHED_MEMBER_COUNT", 900, Qt::AlignRight},
             {"RES_CONTROL_TEAM_NUMBER", 960, Qt::AlignRight},
             {"RES_CONTROL_TEAM_NAME", 1800, Qt::AlignLeft},
             {"RES_CONTROL_MEMO", 900, Qt::AlignLeft}},
            kCategoryTeamNumberColumn);
  layout_ = GridLayout::Team;
}

void ctlCategoryView::PlaceToolBar() {
  const int barHeight = cboCategory_->height();
  // Centres the label beside the box: with a box 24 high and a label 16 high it stands at 4. The
  // box follows after the label's width, so a longer translation pushes it to the right.
  lblCategory_->move(ToPixels(60), (barHeight - lblCategory_->height()) / 2);
  cboCategory_->move(ToPixels(60) + lblCategory_->width() + ToPixels(180), 0);
}

QString ctlCategoryView::ObjectOfRow(int row) const {
  if (layout_ != GridLayout::Team) return RunnerListView::ObjectOfRow(row);
  return CategoryViewRows::TeamObjectId(Table().Text(row, kCategoryTeamNumberColumn));
}

// Unlike ObjectOfRow, which builds the identity from the number in the cell, this looks the team
// up and returns an empty string when it no longer exists.
QString ctlCategoryView::ExistingObjectOfRow(int row) const {
  if (layout_ != GridLayout::Team) return RunnerListView::ExistingObjectOfRow(row);
  const OrvikClient2::clsTeamData* team =
      teamSystem_ != nullptr ? teamSystem_->TeamData(ObjectOfRow(row)) : nullptr;
  return team != nullptr ? team->ObjectId() : QString();
}

ORVIK_REGISTER_CONTROL(ctlCategoryView)

}  // namespace OrvikClientCtrl2
