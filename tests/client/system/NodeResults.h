/*
 * Flattens what a node has computed into a hash of text values and reports where two such hashes
 * disagree. ResultsOf drives it: it passes one NodeResults by reference through the Add functions,
 * runners first, then classes, courses and categories, then relay, team and score data where the
 * data system holds such an object, and last the multi-day document. The functions share no state
 * but that hash, so an object and field written by one must not be written with another meaning by
 * a later one. The comparison works on the finished texts and does not go back to the nodes.
 */
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

#include "client/base/clsStyleItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsClubMemberData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsInterTimeList.h"
#include "client/entities/clsLapRankData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/multiday/StageMultiDayXmlWriter.h"
#include "client/score/ScoreLegList.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreRunnerData.h"
#include "client/score/clsTeamClassData.h"
#include "client/score/clsTeamData.h"
#include "client/score/clsTeamSystem.h"
#include "client/styles/GeneratedDataWriter.h"
#include "client/styles/clsXmlData.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "client/system/clsClientSystem.h"
#include "platform/XmlDocument.h"

// Everything a node derives from the event's records and shows in its
// lists, prints and exports, each value as text under its object and field,
// so that a node that followed the race live can be compared value for value
// with one that joined later: competitors (status, times, result, flags,
// ranks, intermediate times and ranks, lap ranks), the result, start,
// finish and intermediate lists of classes, courses and categories, relay
// teams with their legs, the relay lists and the club member lists, teams of
// individual runners, score results and the score leg list, and the totals
// of the multi-day series the event is a stage of. Values are read through
// the objects' public members.
namespace OrvikClient2::NodeResultsTest {

// A key is the object, a space and the field, so "RUNNER_1" with "Rank" is kept under "RUNNER_1
// Rank". Fields may hold spaces themselves, as in "RankInCategory 2", and the key is never split
// again.
class NodeResults {
 public:
  void Add(const QString& object, const QString& field, const QString& value) {
    // Assignment replaces a value already held under the key without a sign of it. Two different
    // values written under one key would leave just the later one to compare, which is why callers
    // add prefixes, slots and ids to their names.
    values_[object + u' ' + field] = value;
  }
  void Add(const QString& object, const QString& field, double value) {
    // Seventeen significant digits are enough to tell any two different doubles apart, so a
    // difference in the last bit still shows: 0.1 is kept as 0.10000000000000001. Comparing texts
    // also lets two NaN values count as equal, which comparing the doubles would not.
    Add(object, field, QString::number(value, 'g', 17));
  }
  void Add(const QString& object, const QString& field, int value) {
    Add(object, field, QString::number(value));
  }
  // Without this overload a flag would be promoted to int and read as 1 or 0. A plain string
  // literal passed as the value would also land here, since a pointer converts to bool before it
  // converts to QString; text values therefore have to be QString objects, as QStringLiteral makes
  // them.
  void Add(const QString& object, const QString& field, bool value) {
    Add(object, field, value ? QStringLiteral("true") : QStringLiteral("false"));
  }
  // A list's entries by their identities, in list order.
  template <class List, class IdAt>
  void AddOrder(const QString& object, const QString& field, const List& list, IdAt idAt) {
    // The order is part of the value: "A B" and "B A" differ though the members are the same. An
    // empty list is stored as an empty text, so it differs from a list the other node has no entry
    // for, which is reported as "(none)".
    QStringList ids;
    // Positions run from 1 to Count() inclusive, and idAt is called with positions in that range
    // alone.
    for (int position = 1; position <= list.Count(); ++position) ids << idAt(list, position);
    Add(object, field, ids.join(u' '));
  }

  // "object field: <this node's value> / <the other's>" for every value the
  // two nodes hold differently, one held by one node only included.
  QStringList DifferencesFrom(const NodeResults& other) const {
    // Two passes are needed to find keys missing on either side. With A=1, B=2 here and B=3, C=4
    // there, the first pass reports A and B, the second C. Two equal collections give an empty
    // list.
    QStringList lines;
    auto line = [&](const QString& key, const QString& mine, const QString& theirs) {
      // The three texts are filled in with one call, so a percent sign and digit inside a key or
      // value is not taken for a place marker by a later substitution.
      lines << QStringLiteral("%1: %2 / %3").arg(key, mine, theirs);
    };
    for (auto mine = values_.cbegin(); mine != values_.cend(); ++mine) {
      const auto found = other.values_.constFind(mine.key());
      if (found == other.values_.cend())
        line(mine.key(), mine.value(), QStringLiteral("(none)"));
      else if (found.value() != mine.value())
        line(mine.key(), mine.value(), found.value());
    }
    // Keys held by both were dealt with in the first pass, so this one looks just at those absent
    // here and reports no difference twice.
    for (auto theirs = other.values_.cbegin(); theirs != other.values_.cend(); ++theirs)
      if (!values_.contains(theirs.key()))
        line(theirs.key(), QStringLiteral("(none)"), theirs.value());
    // A QHash has no dependable iteration order, and it can change from run to run. Sorting makes
    // the report the same for the same differences and puts the lines of one object next to each
    // other.
    lines.sort();
    return lines;
  }
  // Counts distinct keys, so a value written over an earlier one does not raise it.
  int Count() const { return static_cast<int>(values_.size()); }

 private:
  // Looked up, not walked in order: the differences are sorted instead.
  QHash<QString, QString> values_;
};

inline QString RunnerAt(const clsResultList& list, int position) {
  return list.RunnerData(position)->ObjectId();
}

// Reads one competitor's values under the competitor's own id. Enumerations are stored as their
// numbers. Relay and individual teams use several of the same field names, such as Status and
// Rank, so what keeps them apart is the object id.
inline void AddRunner(NodeResults& results, const clsRunnerData& runner) {
  const QString id = runner.ObjectId();
  results.Add(id, QStringLiteral("Status"), static_cast<int>(runner.Status()));
  results.Add(id, QStringLiteral("StatusToAlphabetString"), runner.StatusToAlphabetString());
  results.Add(id, QStringLiteral("BasicResult"), runner.BasicResult());
  results.Add(id, QStringLiteral("ResultToString"), runner.ResultToString(-1, true));
  results.Add(id, QStringLiteral("StartTime"), runner.StartTime());
  results.Add(id, QStringLiteral("StartMilliSec"), runner.StartMilliSec());
  results.Add(id, QStringLiteral("FinishTime"), runner.FinishTime());
  results.Add(id, QStringLiteral("FinishMilliSec"), runner.FinishMilliSec());
  results.Add(id, QStringLiteral("RecordTime"), runner.RecordTime());
  results.Add(id, QStringLiteral("RecordMilliSec"), runner.RecordMilliSec());
  results.Add(id, QStringLiteral("GrossRecordTime"), runner.GrossRecordTime());
  results.Add(id, QStringLiteral("PenacheckInfo"), runner.PenacheckInfo());
  results.Add(id, QStringLiteral("DisqualifyFlag"), runner.DisqualifyFlag());
  results.Add(id, QStringLiteral("RankingPlaceFlag"), runner.RankingPlaceFlag());
  results.Add(id, QStringLiteral("IndefiniteResultFlag"), runner.IndefiniteResultFlag());
  results.Add(id, QStringLiteral("IrregularResultFlag"), runner.IrregularResultFlag());
  results.Add(id, QStringLiteral("LatePossibilityFlag"), runner.LatePossibilityFlag());
  results.Add(id, QStringLiteral("SuspiciousFlag"), runner.SuspiciousFlag());
  results.Add(id, QStringLiteral("NoActivateFlag"), runner.NoActivateFlag());
  results.Add(id, QStringLiteral("TimeOverFlag"), runner.TimeOverFlag());
  results.Add(id, QStringLiteral("PercentOverFlag"), runner.PercentOverFlag());
  results.Add(id, QStringLiteral("RankFixFlag"), runner.RankFixFlag());
  results.Add(id, QStringLiteral("QualifyPlaceFlag"), runner.QualifyPlaceFlag());
  results.Add(id, QStringLiteral("SuspiciousMessageCount"), runner.SuspiciousMessageCount());
  results.Add(id, QStringLiteral("Rank"), runner.Rank());
  results.Add(id, QStringLiteral("RankInGross"), runner.RankInGross());
  results.Add(id, QStringLiteral("RankInCourse"), runner.RankInCourse());
  results.Add(id, QStringLiteral("RankInCourseGross"), runner.RankInCourseGross());
  results.Add(id, QStringLiteral("PositionInResultList"), runner.PositionInResultList());
  // The slot is the category's place among this runner's own categories, counted from 1, not the
  // category's id. A runner in two categories gets "RankInCategory 1" and "RankInCategory 2"; one
  // in none gets no such entries.
  for (int category = 1; category <= runner.CategoryDataCount(); ++category) {
    const QString slot = QString::number(category);
    results.Add(id, QStringLiteral("RankInCategory ") + slot, runner.RankInCategory(category));
    results.Add(id, QStringLiteral("RankInCategoryGross ") + slot,
                runner.RankInCategoryGross(category));
    results.Add(id, QStringLiteral("RankFixFlagInCategory ") + slot,
                runner.RankFixFlagInCategory(category));
  }
  results.Add(id, QStringLiteral("IntermediateCheckCount"), runner.IntermediateCheckCount());
}

// The intermediate times and ranks of every runner at every point of the event.
inline void AddIntermediateTimes(NodeResults& results, const clsMainData& main) {
  const auto points = main.IntermediatePointTable();
  // Each runner is asked for each point, whether or not the point belongs to the runner's course,
  // and whatever comes back is recorded. With 100 runners and 4 points this makes 800 entries, a
  // time and a rank for each pair.
  for (const auto& runner : *main.RunnerDataTable())
    for (const auto& point : *points) {
      // The leading space separates the name from the point's id, giving "IntermediateTime" and
      // then the id. The id goes into the key, while the values themselves are looked up by the
      // point's index.
      const QString field = QStringLiteral(" ") + point->ObjectId();
      results.Add(runner->ObjectId(), QStringLiteral("IntermediateTime") + field,
                  runner->IntermediateTime(point->PointIndex()));
      results.Add(runner->ObjectId(), QStringLiteral("IntermediateRank") + field,
                  runner->IntermediateRank(point->PointIndex()));
    }
}

// Classes, courses and categories share this. One list object is walked twice under the same
// Count(), once by its ordinary order and once by its gross order, so a change in either order
// shows under its own field.
inline void AddResultList(NodeResults& results, const QString& object, const clsResultList& list) {
  results.AddOrder(object, QStringLiteral("ResultList"), list, RunnerAt);
  results.AddOrder(object, QStringLiteral("ResultListInGross"), list,
                   [](const clsResultList& l, int position) {
                     return l.RunnerDataInGross(position)->ObjectId();
                   });
}

// Serves the list types that offer RunnerData(position). Callers must name the list type, as in
// ListedRunnerAt<clsStartList>, because AddOrder cannot deduce its idAt parameter from a bare
// template name.
template <class List>
QString ListedRunnerAt(const List& list, int position) {
  return list.RunnerData(position)->ObjectId();
}

// Records the class's lists as orders of runner ids and its reference times as numbers. The
// runners' own values are not repeated here, so a wrong time shows under the runner and a wrong
// order under the class.
inline void AddClass(NodeResults& results, const clsClassData& classData) {
  const QString id = classData.ObjectId();
  AddResultList(results, id, classData.ResultList());
  results.AddOrder(id, QStringLiteral("StartList"), classData.StartList(),
                   ListedRunnerAt<clsStartList>);
  results.AddOrder(id, QStringLiteral("NotFinishList"), classData.NotFinishList(),
                   ListedRunnerAt<clsStartList>);
  results.AddOrder(id, QStringLiteral("FinishList"), classData.FinishList(),
                   ListedRunnerAt<clsFinishList>);
  results.Add(id, QStringLiteral("FirstPlaceRecordTime"), classData.FirstPlaceRecordTime());
  results.Add(id, QStringLiteral("RankFixRecordTime"), classData.RankFixRecordTime());
  results.Add(id, QStringLiteral("LimitPercentTime"), classData.LimitPercentTime());
  results.Add(id, QStringLiteral("WinnerSettlementTime"), classData.WinnerSettlementTime());
  // Ranks 1 to 3 are read whatever the number of runners in the class, so the three fields exist
  // for each class.
  for (int rank = 1; rank <= 3; ++rank)
    results.Add(id, QStringLiteral("RankSettlementTime ") + QString::number(rank),
                classData.RankSettlementTime(rank));
  // No count bounds this loop: the list returned for a position past the last one is null and ends
  // it. A null at position 1 leaves the class without any IntermediateTimeList field, and a list
  // after a gap would not be reached.
  for (int position = 1;; ++position) {
    const clsInterTimeList* list = classData.IntermediateTimeList(position);
    if (!list) break;
    results.AddOrder(id, QStringLiteral("IntermediateTimeList ") + QString::number(position), *list,
                     ListedRunnerAt<clsInterTimeList>);
  }
}

// The lap and running-total ranks of every ranked runner of a class or a
// course, leg by leg, with the averages of each leg's fastest laps.
inline void AddLapRanks(NodeResults& results, const clsDataSystem& dataSystem,
                        const QString& objectId, const clsResultList& list) {
  const std::unique_ptr<clsLapRankData> ranks = dataSystem.LapRankData(objectId);
  // No rank data means no lap entries for this class or course. If the other node does have them,
  // each of its entries is reported against "(none)".
  if (!ranks) return;
  for (int leg = 1; leg <= ranks->LegCount(); ++leg)
    results.Add(objectId, QStringLiteral("UpperTimeAverage ") + QString::number(leg),
                ranks->UpperTimeAverage(leg));
  for (int position = 1; position <= list.Count(); ++position) {
    const QString runnerId = list.RunnerData(position)->ObjectId();
    // The result list gives the runners to ask about, and the rank data may have no item for one
    // of them. Such a runner is passed over, so a missing item shows as missing keys and not as
    // zeros.
    const clsLapRankItem* item = ranks->LapRankItem(runnerId);
    if (!item) continue;
    for (int leg = 1; leg <= ranks->LegCount(); ++leg) {
      // The id of the class or course belongs in the field because ResultsOf comes here for both,
      // and a runner can be listed in each. Without it the course's ranks would replace the
      // class's. Leg 2 in CLASS_1 gives "LapRank CLASS_1 2".
      const QString field = QStringLiteral(" ") + objectId + u' ' + QString::number(leg);
      results.Add(runnerId, QStringLiteral("LapRank") + field, item->LapRank(leg));
      results.Add(runnerId, QStringLiteral("LapElapseRank") + field, item->ElapseRank(leg));
      results.Add(runnerId, QStringLiteral("LapTime") + field, item->LapTime(leg));
    }
  }
}

// The auto parameter makes this a template, so it has no single address to pass to AddOrder. The
// callers wrap it in a generic lambda, which settles the list type when it is called.
inline QString RelayTeamAt(const auto& list, int position) {
  return list.RelayTeamData(position)->ObjectId();
}

// Works as AddRunner does, but for a relay team: first the team's overall values, then the running
// totals for each leg and for each intermediate point within it.
inline void AddRelayTeam(NodeResults& results, const clsRelayTeamData& team) {
  const QString id = team.ObjectId();
  results.Add(id, QStringLiteral("Status"), static_cast<int>(team.Status()));
  results.Add(id, QStringLiteral("StatusToAlphabetString"), team.StatusToAlphabetString());
  results.Add(id, QStringLiteral("FinishedMemberCount"), team.FinishedMemberCount());
  results.Add(id, QStringLiteral("LatestIntermediatePointCount"),
              team.LatestIntermediatePointCount());
  results.Add(id, QStringLiteral("RecordTime"), team.RecordTime());
  results.Add(id, QStringLiteral("RecordMilliSec"), team.RecordMilliSec());
  results.Add(id, QStringLiteral("BasicResult"), team.BasicResult());
  results.Add(id, QStringLiteral("ResultToString"), team.ResultToString(-1, true));
  results.Add(id, QStringLiteral("DisqualifyFlag"), team.DisqualifyFlag());
  results.Add(id, QStringLiteral("IndefiniteResultFlag"), team.IndefiniteResultFlag());
  results.Add(id, QStringLiteral("RankingPlaceFlag"), team.RankingPlaceFlag());
  results.Add(id, QStringLiteral("NotCompeteFlag"), team.NotCompeteFlag());
  results.Add(id, QStringLiteral("RestartFlag"), team.RestartFlag());
  results.Add(id, QStringLiteral("TimeOverFlag"), team.TimeOverFlag());
  results.Add(id, QStringLiteral("QualifiedTime"), team.QualifiedTime());
  results.Add(id, QStringLiteral("Rank"), team.Rank());
  // Legs and points both count from 1. A team of 3 members with 2 points gets 6 values for leg
  // finishes and 12 for points, a time and a rank each, including legs not yet run.
  for (int leg = 1; leg <= team.MemberCount(); ++leg) {
    const QString legText = QString::number(leg);
    results.Add(id, QStringLiteral("ElapseFinishTime ") + legText, team.ElapseFinishTime(leg));
    results.Add(id, QStringLiteral("ElapseFinishRank ") + legText, team.ElapseFinishRank(leg));
    for (int point = 1; point <= team.IntermediatePointCount(); ++point) {
      // Leg first, then point: "2 1" is the first point of the second leg. The space keeps leg 1,
      // point 12 apart from leg 11, point 2.
      const QString at = legText + u' ' + QString::number(point);
      results.Add(id, QStringLiteral("ElapseInterTime ") + at, team.ElapseInterTime(leg, point));
      results.Add(id, QStringLiteral("ElapseInterRank ") + at, team.ElapseInterRank(leg, point));
    }
  }
}

// The entry and result lists cover the whole class, while the restart values and elapsed-time
// lists are taken leg by leg.
inline void AddRelayClass(NodeResults& results, const clsRelayClassData& relayClass) {
  const QString id = relayClass.ObjectId();
  results.AddOrder(id, QStringLiteral("RelayEntryList"), relayClass.RelayEntryList(),
                   [](const auto& list, int position) { return RelayTeamAt(list, position); });
  results.AddOrder(id, QStringLiteral("RelayResultList"), relayClass.RelayResultList(),
                   [](const auto& list, int position) { return RelayTeamAt(list, position); });
  for (int leg = 1; leg <= relayClass.MemberCount(); ++leg) {
    const QString legText = QString::number(leg);
    results.Add(id, QStringLiteral("RestartTime ") + legText, relayClass.RestartTime(leg));
    results.Add(id, QStringLiteral("RestartDoneFlag ") + legText, relayClass.RestartDoneFlag(leg));
    // The finish list of a leg comes as a reference and is always recorded, even when empty. The
    // lists at the points below come as pointers, where null marks the end.
    const clsElapseTimeList& finishList = relayClass.ElapseResultList(leg);
    results.AddOrder(id, QStringLiteral("ElapseResultList ") + legText, finishList,
                     [](const auto& list, int position) { return RelayTeamAt(list, position); });
    // Stops at the first point without a list, so the number of points need not be known and may
    // differ from leg to leg.
    for (int point = 1;; ++point) {
      const clsElapseTimeList* list = relayClass.ElapseInterList(leg, point);
      if (!list) break;
      results.AddOrder(id,
                       QStringLiteral("ElapseInterList ") + legText + u' ' + QString::number(point),
                       *list, [](const auto& l, int position) { return RelayTeamAt(l, position); });
    }
  }
}

// The club member lists the relay order desk offers, club by club, each
// member with the values listed.
inline void AddClubMembers(NodeResults& results, const clsClubMemberData& clubMembers) {
  const clsClubMemberData::ClubTable& clubs = clubMembers.mClubMemberTable();
  QStringList clubNames;
  for (int position = 1; position <= clubs.Count(); ++position) {
    // The club names are gathered in table order and stored as one value at the end. Two nodes
    // with equal clubs in a different order therefore differ in that value, though the entries of
    // the clubs themselves agree.
    clubNames << clubs.KeyAt(position);
    // A member reads name/name/sex/age, with the sex as its enumeration number, for example "A
    // B/C/1/34". Members are joined with a bar because names can hold spaces, which would blur
    // where one ends. The order within the club counts.
    QStringList members;
    for (const clsClubMemberItem& member : clubs.Item(position))
      members << QStringLiteral("%1/%2/%3/%4")
                     .arg(member.RunnerName1, member.RunnerName2)
                     .arg(static_cast<int>(member.Sex))
                     .arg(member.Age);
    // The "CLUB " prefix keeps a club whose key happens to equal an object's id out of that
    // object's entries.
    results.Add(QStringLiteral("CLUB ") + clubs.KeyAt(position), QStringLiteral("ClubMemberList"),
                members.join(u'|'));
  }
  results.Add(QStringLiteral("EVENT"), QStringLiteral("ClubMemberClubs"), clubNames.join(u'|'));
}

// Covers teams made up of individual runners. The team values and the ranks in the team's category
// slots come first, then each team class adds the order of its result list.
inline void AddTeams(NodeResults& results, const clsTeamSystem& teams) {
  for (const auto& team : teams.TeamDataTable()) {
    const QString id = team->ObjectId();
    results.Add(id, QStringLiteral("Status"), static_cast<int>(team->Status()));
    results.Add(id, QStringLiteral("Result"), team->Result());
    results.Add(id, QStringLiteral("ResultInfo"), team->ResultInfo());
    results.Add(id, QStringLiteral("RecordTime"), team->RecordTime());
    results.Add(id, QStringLiteral("RecordMilliSec"), team->RecordMilliSec());
    results.Add(id, QStringLiteral("DisqualifyFlag"), team->DisqualifyFlag());
    results.Add(id, QStringLiteral("TimeOverFlag"), team->TimeOverFlag());
    results.Add(id, QStringLiteral("RankingPlaceFlag"), team->RankingPlaceFlag());
    results.Add(id, QStringLiteral("IndefiniteResultFlag"), team->IndefiniteResultFlag());
    results.Add(id, QStringLiteral("FinishedMemberCount"), team->FinishedMemberCount());
    results.Add(id, QStringLiteral("RankedMemberCount"), team->RankedMemberCount());
    results.Add(id, QStringLiteral("Rank"), team->Rank());
    for (int category = 1; category <= team->TeamCategoryDataCount(); ++category)
      results.Add(id, QStringLiteral("RankInCategory ") + QString::number(category),
                  team->RankInCategory(category));
  }
  for (const auto& teamClass : teams.TeamClassDataTable())
    results.AddOrder(
        teamClass->ObjectId(), QStringLiteral("TeamResultList"), teamClass->TeamResultList(),
        [](const auto& list, int position) { return list.TeamData(position)->ObjectId(); });
}

inline void AddScores(NodeResults& results, const clsScoreData& score) {
  for (const auto& scoreRunner : score.ScoreRunnerTable()) {
    // Rank, DisqualifyFlag and TimeOverFlag are also written by AddRunner. The prefix keeps the
    // score values from replacing those when a score runner has the same id as a runner.
    const QString id = QStringLiteral("SCORE_") + scoreRunner->ObjectId();
    // The casts choose the double overload whatever number type the points have, so fractions keep
    // their full precision.
    results.Add(id, QStringLiteral("ScorePoint"), static_cast<double>(scoreRunner->ScorePoint()));
    results.Add(id, QStringLiteral("ScoreRawPoint"),
                static_cast<double>(scoreRunner->ScoreRawPoint()));
    results.Add(id, QStringLiteral("ScoreAdjust"), static_cast<double>(scoreRunner->ScoreAdjust()));
    results.Add(id, QStringLiteral("Result"), scoreRunner->Result());
    results.Add(id, QStringLiteral("Rank"), scoreRunner->Rank());
    results.Add(id, QStringLiteral("DisqualifyFlag"), scoreRunner->DisqualifyFlag());
    results.Add(id, QStringLiteral("TimeOverFlag"), scoreRunner->TimeOverFlag());
    results.Add(id, QStringLiteral("LateForStandardTime"), scoreRunner->LateForStandardTime());
  }
  // AddClass writes a "ResultList" field too, so the score order of a class needs the prefixed id
  // to stand beside the ordinary one.
  for (const auto& scoreClass : score.ScoreClassTable())
    results.AddOrder(
        QStringLiteral("SCORE_") + scoreClass->ClassObjectId(), QStringLiteral("ResultList"),
        scoreClass->ResultList(),
        [](const auto& list, int position) { return list.ScoreRunnerData(position)->ObjectId(); });
  // The score document lists its runners in table order.
  results.AddOrder(
      QStringLiteral("SCORE"), QStringLiteral("ScoreRunnerTable"), score.ScoreRunnerTable(),
      [](const auto& table, int position) { return table.Item(position)->ObjectId(); });
  // Its leg list: the legs in their order, each leg's runs fastest first.
  const QStringList legIds = ScoreLegList::LegIds(score);
  // The leg ids are one value and each leg's runs another, so a changed order of legs is reported
  // apart from a changed ranking within a leg.
  results.Add(QStringLiteral("SCORE"), QStringLiteral("LegIds"), legIds.join(u' '));
  for (const QString& legId : legIds) {
    QStringList runs;
    for (const ScoreLegList::RankedLeg& run : ScoreLegList::RankedLegs(score, legId))
      runs << QStringLiteral("%1=%2@%3")
                  .arg(run.Leg.ScoreRunnerData->ObjectId())
                  .arg(run.Rank)
                  .arg(run.Leg.LegTime, 0, 'g', 17);
    results.Add(QStringLiteral("SCORE_LEG_") + legId, QStringLiteral("RankedLegs"),
                runs.join(u' '));
  }
}

// Every attribute of the element and of the elements below it, and the text
// of those that hold no element, each under its element's path. A step of
// the path names the element with its "object-id", "event-id" or "index",
// or else with its place among its namesakes, so that a list's order shows
// in its members' "index" and an element's values stand under one path.
inline void AddXmlElement(NodeResults& results, const QString& path,
                          const Platform::XmlNode& element) {
  // The "@" keeps an attribute that is itself called "text" from sharing a key with the element's
  // text below.
  for (const QString& name : element.AttributeNames())
    results.Add(path, u'@' + name, element.Attribute(name, QString()));
  const QList<Platform::XmlNode> children = element.ChildElements();
  // An element with neither children nor text still leaves an empty "text" entry, so its presence
  // can be compared.
  if (children.isEmpty()) results.Add(path, QStringLiteral("text"), element.Text());
  QHash<QString, int> namesakes;
  for (const Platform::XmlNode& child : children) {
    const QString name = child.LocalName();
    // The count starts from the hash's default of 0, so the first of a name is 1. It also goes up
    // for children named by an attribute: an entry with object-id A followed by one with no key
    // attribute become "entry[A]" and "entry#2".
    const int place = ++namesakes[name];
    QString step = name + u'#' + QString::number(place);
    // The first attribute present wins, in this order. An element with both an object-id and an
    // index is thus named by its object-id, and its index stays a value that can differ under the
    // same path.
    for (const char* key : {"object-id", "event-id", "index"})
      if (const std::optional<QString> value = child.Attribute(QString::fromLatin1(key))) {
        step = QStringLiteral("%1[%2]").arg(name, *value);
        break;
      }
    // The path grows by one step for each level, for example "MULTI_DAY/class[CLASS_1]/entry#2".
    // Siblings with the same name and the same key attribute would share a path, and the later
    // one's values would replace the earlier one's.
    AddXmlElement(results, path + u'/' + step, child);
  }
}

// The series as the stage publishes it: the "multi-day" export document of
// the stage's writer, with its stages, the result lists of the multi-day
// classes and categories and every entry's stage results, totals, ranks and
// categories.
inline void AddMultiDay(NodeResults& results, clsClientSystem& node) {
  const std::unique_ptr<GeneratedDataWriter> writer = MakeStageMultiDayXmlWriter(node);
  // Without a writer nothing is recorded, whereas a writer that returns no document leaves the
  // entry "none" below. The two cases can so be told apart in the differences.
  if (!writer) return;
  clsXmlData xml;
  clsStyleItem style;
  clsXmlGeneratedData holder;
  const std::shared_ptr<Platform::XmlDocument> document =
      writer->GetXmlDocument(xml, style, QStringLiteral("multi-day"), QVariant(), holder);
  if (!document) {
    results.Add(QStringLiteral("MULTI_DAY"), QStringLiteral("Document"), QStringLiteral("none"));
    return;
  }
  // The root element's own name does not appear in the path; MULTI_DAY stands in its place.
  AddXmlElement(results, QStringLiteral("MULTI_DAY"), document->Root());
}

// Returns a snapshot by value: later changes in the node do not reach it. The node must already
// hold its data system and main data, because both pointers are dereferenced before anything is
// collected.
inline NodeResults ResultsOf(clsClientSystem& node) {
  NodeResults results;
  const clsDataSystem& dataSystem = *node.DataSystemObject();
  const clsMainData& main = *dataSystem.MainDataObject();
  for (const auto& runner : *main.RunnerDataTable()) AddRunner(results, *runner);
  AddIntermediateTimes(results, main);
  for (const auto& classData : *main.ClassDataTable()) {
    AddClass(results, *classData);
    AddLapRanks(results, dataSystem, classData->ObjectId(), classData->ResultList());
  }
  for (const auto& course : *main.CourseDataTable()) {
    AddResultList(results, course->ObjectId(), course->ResultList());
    AddLapRanks(results, dataSystem, course->ObjectId(), course->ResultList());
  }
  for (const auto& category : *main.CategoryDataTable())
    AddResultList(results, category->ObjectId(), category->ResultList());
  QStringList suspicious;
  // The ids are kept in table order, so the same suspicious runners in another order count as a
  // difference.
  for (const clsRunnerData* runner : *main.SuspiciousRunnerTable()) suspicious << runner->ObjectId();
  results.Add(QStringLiteral("EVENT"), QStringLiteral("SuspiciousRunnerTable"), suspicious.join(u' '));
  results.Add(QStringLiteral("EVENT"), QStringLiteral("StartCount"), main.StartCount());
  results.Add(QStringLiteral("EVENT"), QStringLiteral("FinishCount"), main.FinishCount());
  // The cast gives null when the data system has no object in this role or one of another type,
  // and the block is then skipped. An event without relay data so adds no relay entries; the team
  // and score blocks below work alike.
  if (const auto* relay =
          dynamic_cast<const clsRelayData*>(dataSystem.DataObject(DataObjectRole::Relay))) {
    for (const auto& team : *relay->RelayTeamDataTable()) AddRelayTeam(results, *team);
    for (const auto& relayClass : *relay->RelayClassDataTable())
      AddRelayClass(results, *relayClass);
    AddClubMembers(results, relay->ClubMemberDataObject());
  }
  if (const auto* teams =
          dynamic_cast<const clsTeamSystem*>(dataSystem.DataObject(DataObjectRole::Team)))
    AddTeams(results, *teams);
  if (const auto* score =
          dynamic_cast<const clsScoreData*>(dataSystem.DataObject(DataObjectRole::Score)))
    AddScores(results, *score);
  AddMultiDay(results, node);
  return results;
}

}  // namespace OrvikClient2::NodeResultsTest
