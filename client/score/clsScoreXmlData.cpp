/*
 * Builds the XML export of a score event, either for the whole event or for one competitor.
 * DataSet must run first: it borrows the main and score data and works out the category result
 * lists and rank texts that the later nodes look up by case-folded id. GetXmlDocument then lets
 * the general XML data write the common nodes and adds the score nodes between them, steered by
 * the flags read from the style. Selections of classes and categories only mark entries, whereas a
 * runner selection limits which runners are written. A standard exception in a step ends the
 * export with nullptr instead of a partial document.
 */
#include "client/score/clsScoreXmlData.h"

#include <QSet>
#include <stdexcept>

#include "client/base/OrvikEntityTypes.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/ScoreLegList.h"
#include "client/score/basScorePoint.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreResultList.h"
#include "client/score/clsScoreRunnerData.h"
#include "client/styles/EventXmlValues.h"
#include "client/styles/clsXmlData.h"
#include "common/ObjectRef.h"
#include "platform/Format.h"
#include "platform/XmlDocument.h"
#include "platform/XmlElement.h"

namespace OrvikClient2 {

namespace {

using Platform::XmlElement;
using namespace EventXmlValues;

const QString kNoTimeText = QStringLiteral("--:--:--");

// A difference or a time of day as hh:nn:ss; whole days drop out.
QString ClockText(double time) { return Platform::Format::Value(time, QStringLiteral("hh\\:nn\\:ss")); }

// `later` minus `earlier` as hh:nn:ss when both are times and `later` is
// later; no time otherwise.
QString SpanText(double later, double earlier) {
  // The marker for a missing time is a number too, so it must be caught before the subtraction or
  // it would yield a false span. For example, 10:05:30 after 10:00:00 gives 00:05:30, while two
  // equal times give the no-time text.
  if (later == kNoRecordTime || earlier == kNoRecordTime || later <= earlier) return kNoTimeText;
  return ClockText(later - earlier);
}

// Folding lets ids match whatever their case, provided the caller folds the id it looks up as
// well. Ids that differ only in case become one entry.
QSet<QString> FoldedIds(const QStringList& ids) {
  QSet<QString> folded;
  for (const QString& id : ids) folded.insert(id.toCaseFolded());
  return folded;
}

// The control entries of a score runner with a class: its checks with the
// points its class awards, then the finish.
void AddControlEntries(const XmlElement& parent, const clsScoreRunnerData& scoreRunner,
                       const clsRunnerData& runner, bool detail) {
  // The points are refreshed on a copy, so the export leaves the stored check list as it is.
  // Without stored checks the finish is the only entry.
  ScoreCheckList checks;
  if (const ScoreCheckList* stored = scoreRunner.ControlCheckList()) {
    checks = *stored;
    scoreRunner.ScoreClassData()->RefreshScorePoint(&checks, &scoreRunner, kNoTime);
  }
  // The count is taken before the finish joins the list: three checks give a count of 3 but four
  // control elements.
  const XmlElement controls =
      AppendList(parent, QStringLiteral("controls"), static_cast<int>(checks.size()));
  // The finish is appended as a last check so that the loop below computes its split, elapsed time
  // and leg like those of a control.
  clsScoreCheckData finish;
  finish.ControlName = QStringLiteral("F");
  finish.CheckTime = runner.FinishTime();
  checks << finish;

  // Two reference times run through the loop: previous follows each entry, lastValid moves only to
  // entries that earned points. Both begin at the start time, so the first control is measured
  // from there.
  const double start = runner.StartTime();
  double previous = start;
  double lastValid = start;
  QString previousName = QStringLiteral("S");
  float integrated = 0.0f;
  bool intact = true;
  for (qsizetype i = 0; i < checks.size(); ++i) {
    const clsScoreCheckData& check = checks.at(i);
    // The name decides whether points are shown and added, the position decides which entry is the
    // appended finish. A stored check that is itself named F therefore shows no points, yet is not
    // treated as the closing entry.
    const bool isFinish = check.ControlName == QLatin1String("F");
    const bool isFinishEntry = i + 1 == checks.size();
    // Runs before the attributes are written, so the total includes the present control: points of
    // 10, 0 and 20 show 10, 10 and 30, and the finish repeats 30.
    if (!isFinish) integrated += check.ScorePoint;
    const XmlElement control = controls.AppendElement(QStringLiteral("control"));
    control.SetAttribute(QStringLiteral("index"), QString::number(i + 1))
        .SetAttribute(QStringLiteral("code"), check.ControlName)
        .SetAttribute(QStringLiteral("point"),
                      isFinish ? QString() : basScorePoint::PointText(check.ScorePoint));
    // Leg ids chain neighbouring entries: checks 31 and 45 give S-31, 31-45 and 45-F.
    if (detail)
      control.SetAttribute(QStringLiteral("leg-id"), previousName + u'-' + check.ControlName)
          .SetAttribute(QStringLiteral("integrating-point"), basScorePoint::PointText(integrated));
    if (check.CheckTime == kNoRecordTime) {
      // One missing time ends the elapsed times for the rest of the run: later entries keep their
      // own time, but their elapse shows no time.
      intact = false;
      control.SetAttribute(QStringLiteral("time"), kNoTimeText)
          .SetAttribute(QStringLiteral("split"), kNoTimeText);
      if (detail)
        control.SetAttribute(QStringLiteral("elapse"), kNoTimeText)
            .SetAttribute(QStringLiteral("split-from-last-valid"), kNoTimeText);
    } else {
      // After an entry without a time there is no split to show.
      control.SetAttribute(QStringLiteral("time"), ClockText(check.CheckTime))
          .SetAttribute(QStringLiteral("split"), SpanText(check.CheckTime, previous));
      if (detail) {
        // Entries without points get no span from the last valid one, except the finish. With 31
        // (10 points) at 10:05, 45 (0 points) at 10:08 and 52 (10 points) at 10:12, control 52 has
        // a split of 00:04:00 but 00:07:00 from the last valid entry, since 45 did not move it.
        const bool counts = check.ScorePoint > 0.0f || isFinishEntry;
        control
            .SetAttribute(QStringLiteral("elapse"),
                          intact ? SpanText(check.CheckTime, start) : kNoTimeText)
            .SetAttribute(QStringLiteral("split-from-last-valid"),
                          counts ? SpanText(check.CheckTime, lastValid) : kNoTimeText);
      }
    }
    // These updates must stay behind the attributes, which still need the values of the entry
    // before. A missing time is carried over on purpose of the span check, which then gives no
    // split for the next entry.
    previous = check.CheckTime;
    previousName = check.ControlName;
    if (check.ScorePoint > 0.0f) lastValid = check.CheckTime;
  }
}

}  // namespace

clsScoreXmlData::clsScoreXmlData() = default;
// Destroying the owned result lists needs the complete clsScoreResultList type, which is included
// here.
clsScoreXmlData::~clsScoreXmlData() = default;

void clsScoreXmlData::DataSet(const clsDataSystem& aDataSystem) {
  mainData_ = aDataSystem.MainDataObject();
  scoreData_ = dynamic_cast<clsScoreData*>(aDataSystem.DataObject(DataObjectRole::Score));
  // The caches are emptied before the check for missing data, so a repeated call without data
  // leaves no lists from an earlier event behind.
  categoryResultLists_.clear();
  categoryRanks_.clear();
  legIds_.reset();
  enumLegs_.clear();
  if (!mainData_ || !scoreData_) return;
  // The rank texts are copied here and stay as they are until the next call, so call DataSet again
  // after results change and before exporting.
  for (const auto& category : *mainData_->CategoryDataTable()) {
    const QString key = category->ObjectId().toCaseFolded();
    std::unique_ptr<clsScoreResultList> list = scoreData_->ScoreCategoryResultList(category->ObjectId());
    QHash<QString, QString>& ranks = categoryRanks_[key];
    // Positions in a result list run from 1 up to and including Count().
    for (int i = 1; i <= list->Count(); ++i)
      ranks.insert(list->ScoreRunnerData(i)->ObjectId().toCaseFolded(),
                   list->ScoreResultLine(i).RankToString());
    categoryResultLists_[key] = std::move(list);
  }
}

// Drops the derived lists first and then the borrowed pointers, which are not deleted. Afterwards
// a score export gives nullptr until DataSet supplies data again.
void clsScoreXmlData::PrepareTerminate() {
  legIds_.reset();
  enumLegs_.clear();
  categoryResultLists_.clear();
  categoryRanks_.clear();
  scoreData_ = nullptr;
  mainData_ = nullptr;
}

clsScoreXmlData::Flags clsScoreXmlData::FlagsOf(const clsStyleItem& style) {
  const QStringList names = style.AdditionalData.value_or(QStringList());
  // Without this name the other score options have no effect, even when the style lists them.
  if (!names.contains(QStringLiteral("basic-score-data"))) return Flags{};
  const bool detail = names.contains(QStringLiteral("score-runner-control-detail"));
  // The values are given by position, so their order must match the members of Flags. Detail
  // brings the runner controls with it: basic-score-data plus score-runner-control-detail gives
  // false, true, true, false.
  return Flags{names.contains(QStringLiteral("score-class-control")),
               detail || names.contains(QStringLiteral("score-runner-control")), detail,
               names.contains(QStringLiteral("score-category"))};
}

std::shared_ptr<Platform::XmlDocument> clsScoreXmlData::GetXmlDocument(
    clsXmlData& aXmlData, clsStyleItem& StyleObject, const QString& TargetType,
    const QVariant& CurrentObject, clsXmlGeneratedData& aGenerated) {
  // Any other target type is answered with nullptr, the same answer as for a failed export; the
  // caller cannot tell the two apart from the result alone.
  const bool oneRunner = TargetType == QLatin1String("score-competitor");
  if (!oneRunner && TargetType != QLatin1String("score")) return nullptr;
  try {
    if (!mainData_ || !scoreData_) throw std::runtime_error("no score data");
    const Flags flags = FlagsOf(StyleObject);
    // Left null for the whole event, which means no limit on runners. The class selection of the
    // style does not narrow them either.
    StyleSelection runners;
    if (oneRunner) {
      // The current object matters only for the single-competitor target, where it must hold a
      // runner.
      const auto* runner = Common::ObjectRef::As<clsRunnerData>(CurrentObject);
      if (!runner) throw std::runtime_error("no runner");
      runners = std::make_shared<QStringList>(QStringList{runner->ObjectId()});
    }
    auto document = Platform::XmlDocument::Create(QStringLiteral("orvik"));
    const XmlElement root(document->Root());
    root.SetAttribute(QStringLiteral("version"), QStringLiteral("2.29"))
        .SetAttribute(QStringLiteral("type"), QStringLiteral("application/orvik+xml"));
    const XmlElement exportElement = root.AppendElement(QStringLiteral("export"));
    exportElement.SetAttribute(QStringLiteral("type"), TargetType);
    aXmlData.AddSystemNode(exportElement);
    aXmlData.AddApplicationNode(exportElement);
    aXmlData.AddEventNode(exportElement, false);
    aXmlData.AddClassesNode(exportElement, StyleObject.ClassSelectionObjectIdList, false);
    AddScoreClassesNode(exportElement, StyleObject.ClassSelectionObjectIdList, flags.classControls);
    if (flags.categories)
      AddScoreCategoriesNode(exportElement, StyleObject.CategorySelectionObjectIdList);
    // The competitor nodes and the score runner nodes get the same selection, so that a reader can
    // join them by object id.
    aXmlData.AddCompetitorsNode(exportElement, runners, false, false, false, QString(), false);
    AddScoreRunnersNode(exportElement, runners, flags);
    // These nodes follow the order of names in the style and do not depend on basic-score-data. A
    // name listed twice adds its node twice.
    for (const QString& name : StyleObject.AdditionalData.value_or(QStringList())) {
      if (name == QLatin1String("leg-data")) AddScoreLegNode(exportElement);
      if (name == QLatin1String("multi-day")) aXmlData.AddMultiDayXmlData(aGenerated, exportElement);
    }
    return document;
  } catch (const std::exception&) {
    // The document built so far is released during the throw, so the caller gets either the
    // finished document or nullptr.
    return nullptr;
  }
}

void clsScoreXmlData::AddScoreClassesNode(const XmlElement& parent, const StyleSelection& selection,
                                          bool exportControl) const {
  const auto& scoreClasses = scoreData_->ScoreClassTable();
  // A null selection and an empty one differ: null marks all classes as selected, empty marks
  // none. With five classes and two of them selected, five elements are written and selected-count
  // is 2.
  const QSet<QString> selected = selection ? FoldedIds(*selection) : QSet<QString>();
  const XmlElement list = AppendList(parent, QStringLiteral("score-classes"), scoreClasses.Count());
  list.SetAttribute(QStringLiteral("selected-count"),
                    QString::number(selection ? selection->size() : scoreClasses.Count()));
  for (const auto& scoreClass : scoreClasses) {
    const clsClassData* classData = scoreClass->ClassDataObject();
    // A score class that lost its class cannot be named or identified, so the whole export is
    // given up rather than this one entry.
    if (!classData) throw std::runtime_error("score class without class");
    const XmlElement element = list.AppendElement(QStringLiteral("score-class"));
    element.SetAttribute(QStringLiteral("object-id"), classData->ObjectId())
        .SetAttribute(QStringLiteral("selected"),
                      FlagText(!selection || selected.contains(classData->ObjectId().toCaseFolded())));
    element.AppendElement(QStringLiteral("name"), classData->ClassName());
    element.AppendElement(QStringLiteral("file-name"), classData->FileName());
    element.AppendElement(QStringLiteral("competition-time"),
                          scoreClass->StandardTimeToString(kTimePattern, QString()));
    element.AppendElement(QStringLiteral("maximum-time"),
                          scoreClass->MaximumTimeToString(kTimePattern, QString()));
    element.AppendElement(QStringLiteral("late-penalty"))
        .SetAttribute(QStringLiteral("deduction-rate"),
                      QString::number(scoreClass->StandardDeductionRate()))
        .SetAttribute(QStringLiteral("deduction-point"),
                      basScorePoint::PointText(scoreClass->StandardDeductionPoint()));
    // The element is left out when no extended time is set, so its presence tells a reader that a
    // second penalty stage applies.
    if (scoreClass->ExtendedTime() != kNoTime)
      element.AppendElement(QStringLiteral("extended-late-penalty"))
          .SetAttribute(QStringLiteral("extended-time"),
                        scoreClass->ExtendedTimeToString(kTimePattern, QString()))
          .SetAttribute(QStringLiteral("deduction-rate"),
                        QString::number(scoreClass->ExtendedDeductionRate()))
          .SetAttribute(QStringLiteral("deduction-point"),
                        basScorePoint::PointText(scoreClass->ExtendedDeductionPoint()));
    if (exportControl) {
      const auto& names = scoreClass->ControlNameTable();
      const XmlElement controls = AppendList(element, QStringLiteral("controls"), names.Count());
      controls.SetAttribute(QStringLiteral("full-point"),
                            basScorePoint::PointText(scoreClass->FullPoint()));
      int index = 0;
      for (const QString& name : names)
        controls.AppendElement(QStringLiteral("control"))
            .SetAttribute(QStringLiteral("index"), QString::number(++index))
            .SetAttribute(QStringLiteral("code"), name)
            .SetAttribute(QStringLiteral("name"), name)
            .SetAttribute(QStringLiteral("point"),
                          basScorePoint::PointText(scoreClass->ControlPoint(name)));
    }
    const clsScoreResultList& results = scoreClass->ResultList();
    const XmlElement resultList = AppendList(element, QStringLiteral("result-list"), results.Count());
    // The index is the place in the list, while the rank text is the class rank kept on the score
    // runner.
    for (int i = 1; i <= results.Count(); ++i) {
      const clsScoreRunnerData* scoreRunner = results.ScoreRunnerData(i);
      resultList.AppendElement(QStringLiteral("score-runner"))
          .SetAttribute(QStringLiteral("index"), QString::number(i))
          .SetAttribute(QStringLiteral("rank"), scoreRunner->RankToString())
          .SetAttribute(QStringLiteral("object-id"), scoreRunner->ObjectId());
    }
  }
}

void clsScoreXmlData::AddScoreCategoriesNode(const XmlElement& parent,
                                             const StyleSelection& selection) const {
  const auto categories = mainData_->CategoryDataTable();
  const QSet<QString> selected = selection ? FoldedIds(*selection) : QSet<QString>();
  const int count = categories->Count();
  const XmlElement list = AppendList(parent, QStringLiteral("score-categories"), count);
  list.SetAttribute(QStringLiteral("selected-count"),
                    QString::number(selection ? selection->size() : count));
  for (const auto& category : *categories) {
    // Must be folded in the same way as in DataSet, or the cached result list would not be found.
    const QString key = category->ObjectId().toCaseFolded();
    const XmlElement element = list.AppendElement(QStringLiteral("score-category"));
    element.SetAttribute(QStringLiteral("object-id"), category->ObjectId())
        .SetAttribute(QStringLiteral("selected"), FlagText(!selection || selected.contains(key)));
    element.AppendElement(QStringLiteral("name"), category->CategoryName());
    const auto found = categoryResultLists_.find(key);
    // A category without a cached list, such as one added after DataSet ran, still appears with
    // its name but has no result list.
    if (found == categoryResultLists_.end()) continue;
    const clsScoreResultList& results = *found->second;
    const XmlElement resultList = AppendList(element, QStringLiteral("result-list"), results.Count());
    for (int i = 1; i <= results.Count(); ++i) {
      // A competitor dropped from the main data keeps the line with an empty object id, so the
      // index and rank of the others stay in step with the list.
      const clsRunnerData* runner = results.ScoreRunnerData(i)->RunnerDataObject();
      // The rank comes from the line of this category's list, because the rank on the score runner
      // is the one within the class.
      resultList.AppendElement(QStringLiteral("competitor"))
          .SetAttribute(QStringLiteral("index"), QString::number(i))
          .SetAttribute(QStringLiteral("rank"), results.ScoreResultLine(i).RankToString())
          .SetAttribute(QStringLiteral("object-id"), runner ? runner->ObjectId() : QString());
    }
  }
}

void clsScoreXmlData::AddScoreRunnersNode(const XmlElement& parent, const StyleSelection& selection,
                                          const Flags& flags) {
  const auto& table = scoreData_->ScoreRunnerTable();
  // The count is that of the whole table, also when a selection follows: one runner chosen out of
  // 80 gives a count of 80 and one element.
  const XmlElement list = AppendList(parent, QStringLiteral("score-runners"), table.Count());
  if (!selection) {
    for (const auto& scoreRunner : table) AddScoreRunnerNode(list, *scoreRunner, flags);
    return;
  }
  // Elements follow the order of the selection, and ids that yield no score runner are skipped.
  for (const QString& runnerId : *selection)
    if (clsScoreRunnerData* scoreRunner = scoreData_->ScoreRunnerData(runnerId, true))
      AddScoreRunnerNode(list, *scoreRunner, flags);
}

void clsScoreXmlData::AddScoreRunnerNode(const XmlElement& parent, clsScoreRunnerData& scoreRunner,
                                         const Flags& flags) const {
  const clsRunnerData* runner = scoreRunner.RunnerDataObject();
  // Most of the element is read from the competitor, so a missing one ends the whole export.
  if (!runner) throw std::runtime_error("score runner without runner");
  const XmlElement element = parent.AppendElement(QStringLiteral("score-runner"));
  element.SetAttribute(QStringLiteral("object-id"), scoreRunner.ObjectId());
  element.AppendElement(QStringLiteral("start-number"),
                        runner->StartNumberToString(QStringLiteral("0")));
  element.AppendElement(QStringLiteral("score-point"), scoreRunner.ScorePointToString());
  element.AppendElement(QStringLiteral("raw-point"), scoreRunner.ScoreRawPointToString());
  // The same adjustment is written twice, and only the subtract attribute turns a deduction into a
  // positive number: 15 points off read 15 there.
  element
      .AppendElement(QStringLiteral("adjust-point"),
                     basScorePoint::PointText(scoreRunner.ScoreAdjustToString(false)))
      .SetAttribute(QStringLiteral("subtract"),
                    basScorePoint::PointText(scoreRunner.ScoreAdjustToString(true)));
  element.AppendElement(QStringLiteral("finish-time"), runner->FinishTimeToString(kTimePattern));
  element.AppendElement(QStringLiteral("record-time"), runner->RecordTimeToString(kTimePattern));
  element.AppendElement(QStringLiteral("result"), scoreRunner.Result());
  element.AppendElement(QStringLiteral("name"), runner->RunnerName());
  element.AppendElement(QStringLiteral("club"), runner->ClubName());
  element.AppendElement(QStringLiteral("status"), scoreRunner.StatusToString())
      .SetAttribute(QStringLiteral("type"), scoreRunner.StatusToAlphabetString());
  // This check also guards the control entries, which use the score class without testing it. A
  // runner whose class has no score rules gets neither a class rank nor controls.
  if (const clsScoreClassData* scoreClass = scoreRunner.ScoreClassData()) {
    element.AppendElement(QStringLiteral("score-class"))
        .SetAttribute(QStringLiteral("object-id"), scoreClass->ClassObjectId())
        .SetAttribute(QStringLiteral("rank"), scoreRunner.RankToString());
    if (flags.runnerControls)
      AddControlEntries(element, scoreRunner, *runner, flags.runnerControlDetail);
  }
  if (!flags.categories) return;
  const XmlElement categories =
      AppendList(element, QStringLiteral("score-categories"), runner->CategoryDataCount());
  // Empty slots are skipped but keep their number: with slots 1 and 3 of three filled, the count
  // is 3 and the elements carry index 1 and 3.
  for (int slot = 1; slot <= runner->CategoryDataCount(); ++slot)
    if (const clsCategoryData* category = runner->CategoryData(slot))
      categories.AppendElement(QStringLiteral("score-category"))
          .SetAttribute(QStringLiteral("index"), QString::number(slot))
          .SetAttribute(QStringLiteral("object-id"), category->ObjectId())
          .SetAttribute(QStringLiteral("rank"),
                        GetCategoryRank(category->ObjectId(), scoreRunner.ObjectId()));
}

void clsScoreXmlData::AddScoreLegNode(const XmlElement& parent) const {
  const XmlElement list = parent.AppendElement(QStringLiteral("leg-list"));
  for (const QString& legId : ScoreLegList::LegIds(*scoreData_)) {
    // Only the first two parts of the id are used, and value() gives an empty string instead of
    // failing when a part is missing.
    const QStringList ends = legId.split(u'-');
    const XmlElement leg = list.AppendElement(QStringLiteral("leg"));
    leg.SetAttribute(QStringLiteral("from"), ends.value(0))
        .SetAttribute(QStringLiteral("to"), ends.value(1))
        .SetAttribute(QStringLiteral("leg-id"), ends.value(0) + u'-' + ends.value(1));
    int index = 0;
    // The lookup uses the full leg id, not the one put together from the two ends. The index
    // counts the entries written, while the rank is taken over from the leg ranking.
    for (const ScoreLegList::RankedLeg& run : ScoreLegList::RankedLegs(*scoreData_, legId))
      leg.AppendElement(QStringLiteral("score-runner"))
          .SetAttribute(QStringLiteral("index"), QString::number(++index))
          .SetAttribute(QStringLiteral("rank"), QString::number(run.Rank))
          .SetAttribute(QStringLiteral("object-id"), run.Leg.ScoreRunnerData->ObjectId())
          .SetAttribute(QStringLiteral("time"), ClockText(run.Leg.LegTime))
          .SetAttribute(QStringLiteral("route"), run.Leg.LegInfo)
          .SetAttribute(QStringLiteral("direct"), FlagText(run.Leg.DirectLeg));
  }
}

QString clsScoreXmlData::GetCategoryRank(const QString& categoryId, const QString& runnerId) const {
  // An unknown category gives an empty table and an unknown runner an empty text, so a runner
  // outside the category's result list gets an empty rank rather than an error.
  return categoryRanks_.value(categoryId.toCaseFolded()).value(runnerId.toCaseFolded());
}

}  // namespace OrvikClient2
