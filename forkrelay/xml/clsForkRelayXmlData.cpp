/*
 * Connects forked-relay data to the style engine's XML export. SetClientSystemObject subscribes to
 * the engine's requests, and each slot passes its request to one OnRequest method, which answers
 * through reference parameters. A request for a whole document runs CreateExportDocument, which
 * lets the engine write the common nodes and adds the relay classes and teams itself; the other
 * requests let a style walk over classes and teams, find a team by id and fill in names. An
 * enumeration, parameter or expression request that concerns no relay object leaves its output
 * parameters as they came in.
 */
#include "forkrelay/xml/clsForkRelayXmlData.h"

#include <QSet>

#include "client/entities/clsRunnerData.h"
#include "client/styles/clsXmlData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/EventHandlerGuard.h"
#include "common/ObjectRef.h"
#include "forkrelay/data/clsForkRelayClassData.h"
#include "forkrelay/data/clsForkRelayData.h"
#include "forkrelay/data/clsForkRelayEntryList.h"
#include "forkrelay/data/clsForkRelayResultList.h"
#include "forkrelay/data/clsForkRelayTeamData.h"
#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"
#include "platform/XmlElement.h"

namespace OrvikForkRelay2 {

namespace {

using Common::ObjectRef;
using Platform::XmlElement;

// The enumeration commands are compared whole and with case, and the size and element handlers
// must both know each of them.
const QString kEachClass = QStringLiteral("each-fork-relay-class");
const QString kEachTeam = QStringLiteral("each-fork-relay-team");
const QString kTeamIdPrefix = QStringLiteral("FORK_RELAY_TEAM_");
// The C++ literal yields h\:nn\:ss, with a single backslash before each colon.
const QString kTimeFormat = QStringLiteral("h\\:nn\\:ss");

QString Number(int value) {
  return QString::number(value);
}

// The name after its last folder separator, without drive letter or colons.
QString BareName(const QString& name) {
  // Without a separator both searches give -1, so mid(0) keeps the whole name. The drive prefix
  // has to go before the remaining colons, or its letter would stay: "C:M21" becomes "M21", not
  // "CM21". "out/M21:A" becomes "M21A", and a name that ends in a separator becomes empty.
  QString bare = name.mid(std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1);
  if (bare.size() >= 2 && bare.at(1) == u':' && bare.at(0).isLetter()) bare.remove(0, 2);
  bare.remove(u':');
  return bare;
}

// "." and ".." stand for the current and the parent folder, so neither can serve as a file name,
// just as an empty text cannot.
bool Refused(const QString& name) {
  return name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..");
}

}  // namespace

clsForkRelayXmlData::clsForkRelayXmlData(QObject* parent) : QObject(parent) {}

clsForkRelayXmlData::~clsForkRelayXmlData() = default;

void clsForkRelayXmlData::SetClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // The old connections go first; otherwise a second call with the same engine would have each
  // request answered twice. A null client system ends here with no connection left.
  if (mXmlData) disconnect(mXmlData, nullptr, this, nullptr);
  clientSystem_ = clientSystem;
  mXmlData = clientSystem ? clientSystem->XmlDataObject() : nullptr;
  if (!mXmlData) return;
  using Xml = OrvikClient2::clsXmlData;
  // The engine raises these while it applies a style; an error of an answer
  // must not leave the slot.
  const auto guarded = [](const char* name, const std::function<void()>& answer) {
    Common::RunEventHandler(QStringLiteral("clsForkRelayXmlData.mXmlData_") + QLatin1String(name),
                            answer);
  };
  // The answers go back through non-const references, so the slots must run during the emission
  // itself. The default connection type does that as long as the engine and this object live in
  // the same thread; a queued call could not return anything to the emitter.
  connect(mXmlData, &Xml::RequestExtraTargetTypeData, this,
          [this, guarded](OrvikClient2::clsStyleItem* style, const QString&,
                          OrvikClient2::XmlDocumentPtr& target, const QVariant&) {
            guarded("RequestExtraTargetTypeData",
                    [&] { OnRequestExtraTargetTypeData(style, target); });
          });
  connect(mXmlData, &Xml::RequestEnumElementSize, this,
          [this, guarded](const QString& command, const QVariant& current, int& size) {
            guarded("RequestEnumElementSize",
                    [&] { OnRequestEnumElementSize(command, current, size); });
          });
  connect(mXmlData, &Xml::RequestEnumElement, this,
          [this, guarded](const QString& command, const QVariant& current, int index,
                          QVariant& element) {
            guarded("RequestEnumElement",
                    [&] { OnRequestEnumElement(command, current, index, element); });
          });
  connect(mXmlData, &Xml::RequestTargetObject, this,
          [this, guarded](const QString& objectId, QVariant& target) {
            guarded("RequestTargetObject", [&] { OnRequestTargetObject(objectId, target); });
          });
  connect(mXmlData, &Xml::RequestTargetObjectParamNode, this,
          [this, guarded](const QVariant& current, QString& name, QString& text) {
            guarded("RequestTargetObjectParamNode",
                    [&] { OnRequestTargetObjectParamNode(current, name, text); });
          });
  connect(mXmlData, &Xml::RequestReplaceMetaExpression, this,
          [this, guarded](const QVariant& current, QString& expression) {
            guarded("RequestReplaceMetaExpression",
                    [&] { OnRequestReplaceMetaExpression(current, expression); });
          });
}

void clsForkRelayXmlData::OnRequestExtraTargetTypeData(
    OrvikClient2::clsStyleItem* style, std::shared_ptr<Platform::XmlDocument>& targetData) {
  // With a style, the target is replaced by whatever the export yields, which is null after a
  // failed build. Without one, the target keeps its value.
  if (style) targetData = CreateExportDocument(*style);
}

std::shared_ptr<Platform::XmlDocument> clsForkRelayXmlData::CreateExportDocument(
    OrvikClient2::clsStyleItem& style) {
  // The two signals form a pair around the build. The catch below swallows standard exceptions, so
  // XmlDocCreated follows after a failed build too, and a listener can rely on it to end what it
  // began here.
  emit XmlDocCreating();
  std::shared_ptr<Platform::XmlDocument> document;
  try {
    // Checked inside the try, so that a missing engine or missing data takes the same way out as a
    // failure in the middle of the build.
    if (!mXmlData || !data_)
      throw Platform::RuntimeError(Platform::ErrorCode::ObjectNotSet,
                                   QStringLiteral("fork-relay export"));
    document = Platform::XmlDocument::Create(QStringLiteral("orvik"));
    const XmlElement root(document->Root());
    // Fixed notation with two decimals gives "2.29", and QString::number writes a point in any
    // locale.
    root.SetAttribute(QStringLiteral("version"), QString::number(2.29, 'f', 2));
    root.SetAttribute(QStringLiteral("type"), QStringLiteral("application/orvik+xml"));
    const XmlElement exportElement = root.AppendElement(QStringLiteral("export"));
    exportElement.SetAttribute(QStringLiteral("type"), QStringLiteral("fork-relay"));
    mXmlData->AddSystemNode(exportElement);
    mXmlData->AddApplicationNode(exportElement);
    mXmlData->AddEventNode(exportElement, false);
    // The style's own selections apply to the engine's class and course nodes only. The relay
    // classes and teams below get a null selection, which stands for all of them.
    mXmlData->AddClassesNode(exportElement, style.ClassSelectionObjectIdList, false);
    mXmlData->AddCoursesNode(exportElement, style.CourseSelectionObjectIdList);
    // The nodes refer to one another by object id: a relay class lists its teams, and a team names
    // its class and its members, without repeating their fields. A change to how ids are written
    // in one node therefore has to be made in the others.
    AddForkRelayClassesNode(exportElement, nullptr);
    mXmlData->AddCompetitorsNode(exportElement, nullptr, false, false, false, QString(), false);
    AddForkRelayTeamsNode(exportElement, nullptr);
  } catch (const std::exception&) {
    // A half-built document is no document; the engine reports it.
    document.reset();
  }
  emit XmlDocCreated();
  return document;
}

void clsForkRelayXmlData::AddForkRelayClassesNode(const XmlElement& parent,
                                                  const OrvikClient2::StyleSelection& selection) {
  // A selection marks classes here but leaves none out. With five classes and a selection of two
  // of them, count is 5, selected-count is 2, and five nodes are written, two with
  // selected="true". A null selection marks every class, whereas an empty list marks none.
  const auto& classes = data_->ForkRelayClassTable();
  QSet<QString> selected;
  if (selection)
    selected = QSet<QString>(selection->begin(), selection->end());
  else
    for (const auto& classData : classes) selected.insert(classData->ObjectID());
  const XmlElement node = parent.AppendElement(QStringLiteral("fork-relay-classes"));
  node.SetAttribute(QStringLiteral("count"), Number(static_cast<int>(classes.size())));
  node.SetAttribute(QStringLiteral("selected-count"),
                    Number(selection ? static_cast<int>(selection->size())
                                     : static_cast<int>(classes.size())));
  for (const auto& classData : classes)
    AddForkRelayClassNode(node, *classData, selected.contains(classData->ObjectID()));
}

void clsForkRelayXmlData::AddForkRelayClassNode(const XmlElement& classes,
                                                const clsForkRelayClassData& classData,
                                                bool selected) {
  const XmlElement node = classes.AppendElement(QStringLiteral("fork-relay-class"));
  node.SetAttribute(QStringLiteral("object-id"), classData.ObjectID());
  node.SetAttribute(QStringLiteral("selected"),
                    selected ? QStringLiteral("true") : QStringLiteral("false"));
  node.AppendElement(QStringLiteral("name"), classData.ForkRelayClassName());
  node.AppendElement(QStringLiteral("file-name"), classData.FileName());
  node.AppendElement(QStringLiteral("stage-count"), Number(classData.StageCount()));
  node.AppendElement(QStringLiteral("stage-member-max-count"),
                     Number(classData.StageMemberMaxCount()));
  // The text is the number of members and the index is the stage, counted from 1. Stages of 1, 2
  // and 1 members give three elements with the texts 1, 2, 1 and the indexes 1, 2, 3.
  for (int stage = 1; stage <= classData.StageCount(); ++stage)
    node.AppendElement(QStringLiteral("stage-member-count"),
                       Number(classData.StageMemberCount(stage)))
        .SetAttribute(QStringLiteral("index"), Number(stage));
  const clsForkRelayEntryList& entries = classData.ForkRelayEntryList();
  const XmlElement entryList = node.AppendElement(QStringLiteral("fork-relay-entry-list"));
  entryList.SetAttribute(QStringLiteral("count"), Number(entries.Count()));
  // Positions run from 1 to Count(), and the team is used without a null test, so the list must
  // hold a team at each of them.
  for (int position = 1; position <= entries.Count(); ++position)
    entryList.AppendElement(QStringLiteral("fork-relay-team"))
        .SetAttribute(QStringLiteral("index"), Number(position))
        .SetAttribute(QStringLiteral("object-id"), entries.ForkRelayTeamData(position)->ObjectID());
  const clsForkRelayResultList& results = classData.ForkRelayResultList();
  const XmlElement resultList = node.AppendElement(QStringLiteral("fork-relay-result-list"));
  resultList.SetAttribute(QStringLiteral("count"), Number(results.Count()));
  // The index is the place in the list, while the rank is the team's own text. They are written
  // separately because they need not agree, so a reader should not derive one from the other.
  for (int position = 1; position <= results.Count(); ++position) {
    const clsForkRelayTeamData* team = results.ForkRelayTeamData(position);
    resultList.AppendElement(QStringLiteral("fork-relay-team"))
        .SetAttribute(QStringLiteral("index"), Number(position))
        .SetAttribute(QStringLiteral("rank"), team->RankToString())
        .SetAttribute(QStringLiteral("object-id"), team->ObjectID());
  }
}

void clsForkRelayXmlData::AddForkRelayTeamsNode(const XmlElement& parent,
                                                const OrvikClient2::StyleSelection& selection) {
  // Unlike the class node, a selection here decides which teams are written, and they come in the
  // order of the selection instead of that of the table. The count attribute gives the size of the
  // whole table in both cases.
  const auto& teams = data_->ForkRelayTeamTable();
  const XmlElement node = parent.AppendElement(QStringLiteral("fork-relay-teams"));
  node.SetAttribute(QStringLiteral("count"), Number(static_cast<int>(teams.size())));
  if (!selection) {
    for (const auto& team : teams) AddForkRelayTeamNode(node, *team);
    return;
  }
  for (const QString& objectId : *selection) {
    const clsForkRelayTeamData* team = data_->ForkRelayTeamData(objectId);
    // An id that names no team stops the export instead of being skipped.
    if (!team) throw Platform::RuntimeError(Platform::ErrorCode::ObjectNotSet, objectId);
    AddForkRelayTeamNode(node, *team);
  }
}

void clsForkRelayXmlData::AddForkRelayTeamNode(const XmlElement& teams,
                                               const clsForkRelayTeamData& team) {
  const XmlElement node = teams.AppendElement(QStringLiteral("fork-relay-team"));
  node.SetAttribute(QStringLiteral("object-id"), team.ObjectID());
  node.AppendElement(QStringLiteral("team-number"), Number(team.TeamNumber()));
  node.AppendElement(QStringLiteral("start-time"), team.StartTimeToString(kTimeFormat));
  node.AppendElement(QStringLiteral("complete-stage-count"), Number(team.CompleteStageCount()));
  node.AppendElement(QStringLiteral("current-stage-finish-member-count"),
                     Number(team.CurrentStageFinishedMemberCount()));
  node.AppendElement(QStringLiteral("result"), team.ResultToString());
  // The order of this table is the order of the elements in the document. The pairs hold their
  // texts by value, so they do not depend on the temporaries returned by the team.
  const std::pair<const char*, QString> texts[] = {
      {"name", team.TeamName()},       {"name-1", team.TeamName1()},
      {"name-2", team.TeamName2()},    {"club", team.ClubName()},
      {"club-1", team.ClubName1()},    {"club-2", team.ClubName2()},
      {"country", team.CountryName()}, {"country-1", team.CountryName1()},
      {"country-2", team.CountryName2()}, {"memo", team.Memo()}};
  for (const auto& [name, text] : texts) node.AppendElement(QLatin1String(name), text);
  // The element's text and its type attribute come from two different status strings, so a style
  // can show the one and test the other.
  node.AppendElement(QStringLiteral("status"), team.StatusToString())
      .SetAttribute(QStringLiteral("type"), team.StatusToAlphabetString());
  // A team without a class gets no such element, and with it no rank, so a style has to cope with
  // its absence.
  if (const clsForkRelayClassData* classData = team.ForkRelayClassData())
    node.AppendElement(QStringLiteral("fork-relay-class"))
        .SetAttribute(QStringLiteral("object-id"), classData->ObjectID())
        .SetAttribute(QStringLiteral("rank"), team.RankToString());
  const XmlElement stages = node.AppendElement(QStringLiteral("stages"));
  // Stages and the members within them both count from 1, the same numbering as in the class
  // node's stage-member-count. The member index starts again at 1 in each stage.
  for (int stage = 1; stage <= team.StageCount(); ++stage) {
    const XmlElement stageNode = stages.AppendElement(QStringLiteral("stage"));
    stageNode.SetAttribute(QStringLiteral("index"), Number(stage))
        .SetAttribute(QStringLiteral("elapse-time"), team.ElapseTimeToString(stage, kTimeFormat))
        .SetAttribute(QStringLiteral("elapse-rank"), team.ElapseRankToString(stage));
    for (int entry = 1; entry <= team.StageMemberCount(stage); ++entry) {
      // During CreateExportDocument the throw below drops the whole document, not just this team.
      const OrvikClient2::clsRunnerData* member = team.Member(stage, entry);
      // A member entry that names no competitor: the document is broken.
      if (!member)
        throw Platform::RuntimeError(Platform::ErrorCode::ObjectNotSet,
                                     team.ObjectID() + QStringLiteral(" member"));
      stageNode.AppendElement(QStringLiteral("member"))
          .SetAttribute(QStringLiteral("index"), Number(entry))
          .SetAttribute(QStringLiteral("object-id"), member->ObjectId())
          .SetAttribute(QStringLiteral("finish-result"), team.MemberFinishResultToString(stage, entry))
          .SetAttribute(QStringLiteral("finish-rank"), team.MemberFinishRankToString(stage, entry));
    }
  }
}

void clsForkRelayXmlData::OnRequestEnumElementSize(const QString& enumCommand,
                                                   const QVariant& currentObject,
                                                   int& size) const {
  // An untouched size means that the request was not answered here. For teams the current object
  // sets the scope: no object means all teams, and a class means its entry list. With 40 teams, 12
  // of them entered in the class, the answer is 40 at the top level and 12 inside the class. Any
  // other current object leaves the size alone.
  if (!data_) return;
  if (enumCommand == kEachClass) {
    size = data_->ForkRelayClassCount();
  } else if (enumCommand == kEachTeam) {
    if (!currentObject.isValid())
      size = data_->ForkRelayTeamCount();
    else if (const auto* classData = ObjectRef::As<clsForkRelayClassData>(currentObject))
      size = classData->ForkRelayEntryList().Count();
  }
}

void clsForkRelayXmlData::OnRequestEnumElement(const QString& enumCommand,
                                               const QVariant& currentObject, int index,
                                               QVariant& element) const {
  // The choice of collection has to mirror OnRequestEnumElementSize branch by branch, or the
  // engine would walk one collection with the size of another. The index is passed on as it comes;
  // the entry list is read elsewhere in this class with positions from 1.
  if (!data_) return;
  // Turns a null pointer into an invalid variant, so that an index without an object gives an
  // empty element instead of a reference to nothing. It is generic because it serves both classes
  // and teams.
  const auto found = [](auto* object) { return object ? ObjectRef::Of(object) : QVariant(); };
  if (enumCommand == kEachClass) {
    element = found(data_->ForkRelayClassData(index));
  } else if (enumCommand == kEachTeam) {
    if (!currentObject.isValid())
      element = found(data_->ForkRelayTeamData(index));
    else if (const auto* classData = ObjectRef::As<clsForkRelayClassData>(currentObject))
      element = found(classData->ForkRelayEntryList().ForkRelayTeamData(index));
  }
}

void clsForkRelayXmlData::OnRequestTargetObject(const QString& objectId,
                                                QVariant& targetObject) const {
  // The prefix may stand anywhere in the id, not just at its start. Ids without it return before
  // the lookup and keep the target they came with, while an id that has it but names no team sets
  // the target to an invalid variant.
  if (!data_ || !objectId.contains(kTeamIdPrefix)) return;
  clsForkRelayTeamData* team = data_->ForkRelayTeamData(objectId);
  targetObject = team ? ObjectRef::Of(team) : QVariant();
}

void clsForkRelayXmlData::OnRequestTargetObjectParamNode(const QVariant& currentObject,
                                                         QString& paramName,
                                                         QString& paramText) const {
  // The parameter's name tells a style which kind of object it was started for, and the text gives
  // the object id to find it by. Both strings stay as they are for any other object.
  if (const auto* team = ObjectRef::As<clsForkRelayTeamData>(currentObject)) {
    paramName = QStringLiteral("param-fork-relay-team");
    paramText = team->ObjectID();
  } else if (const auto* classData = ObjectRef::As<clsForkRelayClassData>(currentObject)) {
    paramName = QStringLiteral("param-fork-relay-class");
    paramText = classData->ObjectID();
  }
}

void clsForkRelayXmlData::OnRequestReplaceMetaExpression(const QVariant& currentObject,
                                                         QString& expression) const {
  // Each occurrence is replaced in place. For team number 7, "list-$fork-relay-team" becomes
  // "list-7", without leading zeros. Only the placeholder of the current object's kind is
  // replaced, so a team leaves "$fork-relay-class" standing in the text.
  if (const auto* team = ObjectRef::As<clsForkRelayTeamData>(currentObject))
    expression.replace(QStringLiteral("$fork-relay-team"), Number(team->TeamNumber()));
  else if (const auto* classData = ObjectRef::As<clsForkRelayClassData>(currentObject))
    expression.replace(QStringLiteral("$fork-relay-class"), ClassPathComponent(*classData));
}

QString clsForkRelayXmlData::ClassPathComponent(const clsForkRelayClassData& classData) {
  // The class's own file name comes first, and the derived one steps in when nothing usable is
  // left of it. "out/" shrinks to an empty text and "../.." to "..", and both are refused, whereas
  // "out/M21" passes as "M21". Whichever name is taken goes through ToSinglePathComponent last,
  // because the result is put into an expression as one part of a path.
  QString name = BareName(classData.FileName());
  if (Refused(name)) name = BareName(classData.DerivedFileName());
  return Common::CbasGeneral::ToSinglePathComponent(name);
}

}  // namespace OrvikForkRelay2
