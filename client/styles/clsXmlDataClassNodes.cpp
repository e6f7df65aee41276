// The event document's intermediate points and classes with their start,
// intermediate and result lists.
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRunnerData.h"
#include "client/styles/EventXmlValues.h"
#include "client/styles/XmlSelectionSet.h"
#include "client/styles/clsXmlData.h"
#include "platform/Format.h"
#include "platform/XmlElement.h"

namespace OrvikClient2 {

namespace {

using Platform::XmlElement;
using namespace EventXmlValues;

// The position of the last entry that holds a qualifying place; 0 for none.
int LastQualifyPlace(const clsResultList& results) {
  for (int position = results.Count(); position >= 1; --position)
    if (results.RunnerData(position)->QualifyPlaceFlag()) return position;
  return 0;
}

}  // namespace

void clsXmlData::AddIntermediatePointListNode(const XmlElement& ParentNodeObject) {
  const auto points = MainData().IntermediatePointTable();
  const int count = points->Count();
  const XmlElement list =
      AppendList(ParentNodeObject, QStringLiteral("intermediate-point-list"), count);
  for (int position = 1; position <= count; ++position)
    AddIntermediatePointNode(list, *points->Item(position));
}

void clsXmlData::AddIntermediatePointNode(const XmlElement& list, const clsInterPointData& point) {
  const XmlElement element = list.AppendElement(QStringLiteral("intermediate-point"));
  element.SetAttribute(QStringLiteral("object-id"), point.ObjectId());
  element.AppendElement(QStringLiteral("name"), point.PointName());
}

void clsXmlData::AddClassesNode(const XmlElement& ParentNodeObject,
                                const StyleSelection& ClassSelectionObjectIdList,
                                bool aGrossTimeFlag) {
  const auto classes = MainData().ClassDataTable();
  const XmlSelectionSet selected(ClassSelectionObjectIdList, *classes);
  const XmlElement element = ParentNodeObject.AppendElement(QStringLiteral("classes"));
  element.SetAttribute(QStringLiteral("count"), QString::number(classes->Count()));
  element.SetAttribute(QStringLiteral("selected-count"), QString::number(selected.Count()));
  for (const auto& classData : *classes)
    AddClassNode(element, *classData, selected.Holds(classData->ObjectId()), aGrossTimeFlag);
}

void clsXmlData::AddClassNode(const XmlElement& classes, clsClassData& classData, bool selected,
                              bool grossTimeFlag) {
  const XmlElement element = classes.AppendElement(QStringLiteral("class"));
  element.SetAttribute(QStringLiteral("object-id"), classData.ObjectId());
  element.SetAttribute(QStringLiteral("selected"), FlagText(selected));

  const int finishCount = classData.FinishList().Count();
  const int notFinishCount = classData.NotFinishList().Count();
  element.AppendElement(QStringLiteral("name"), classData.ClassName());
  element.AppendElement(QStringLiteral("file-name"), classData.FileName());
  element.AppendElement(QStringLiteral("qualify-count"), QString::number(classData.QualifyCount()));
  element.AppendElement(QStringLiteral("prize-count"), QString::number(classData.PrizeCount()));
  element.AppendElement(QStringLiteral("start-count"),
                        QString::number(finishCount + notFinishCount));
  element.AppendElement(QStringLiteral("finish-count"), QString::number(finishCount));
  element.AppendElement(QStringLiteral("not-finish-count"), QString::number(notFinishCount));
  AppendRankFixRecordTime(element, classData.RankFixRecordTimeTypeToString(),
                           classData.RankFixRecordTime());
  element.AppendElement(QStringLiteral("record-limit-time"),
                        classData.LimitTimeToString(kTimePattern, QString()));
  if (const clsCourseData* course = classData.CourseData())
    element.AppendElement(QStringLiteral("course"))
        .SetAttribute(QStringLiteral("object-id"), course->ObjectId());

  const clsStartList& starts = classData.StartList();
  const XmlElement startList = AppendList(element, QStringLiteral("start-list"), starts.Count());
  for (int position = 1; position <= starts.Count(); ++position) {
    const clsRunnerData& runner = *starts.RunnerData(position);
    startList.AppendElement(QStringLiteral("competitor"))
        .SetAttribute(QStringLiteral("index"), QString::number(position))
        .SetAttribute(QStringLiteral("start-number"), runner.StartNumberToString())
        .SetAttribute(QStringLiteral("start-time"), runner.StartTimeToString(kTimePattern))
        .SetAttribute(QStringLiteral("object-id"), runner.ObjectId());
  }

  const auto& interLists = classData.IntermediateTimeListTable();
  const XmlElement pointList =
      AppendList(element, QStringLiteral("intermediate-point-list"), interLists.Count());
  for (int listIndex = 1; listIndex <= interLists.Count(); ++listIndex) {
    const clsInterTimeList& times = *interLists.Item(listIndex);
    const clsInterPointData* point = times.IntermediatePointData();
    const int pointIndex = point ? point->PointIndex() : 0;
    const XmlElement pointElement = pointList.AppendElement(QStringLiteral("intermediate-point"));
    pointElement.SetAttribute(QStringLiteral("index"), QString::number(listIndex));
    pointElement.SetAttribute(QStringLiteral("object-id"), point ? point->ObjectId() : QString());
    for (int position = 1; position <= times.Count(); ++position) {
      const clsRunnerData& runner = *times.RunnerData(position);
      pointElement.AppendElement(QStringLiteral("competitor"))
          .SetAttribute(QStringLiteral("index"), QString::number(position))
          .SetAttribute(QStringLiteral("rank"), runner.IntermediateRankToString(pointIndex))
          .SetAttribute(QStringLiteral("time"), runner.IntermediateRecordTimeToString(pointIndex))
          .SetAttribute(QStringLiteral("object-id"), runner.ObjectId());
    }
  }

  const clsResultList& results = classData.ResultList();
  const int lastQualifyPlace = LastQualifyPlace(results);
  const XmlElement resultList = AppendList(element, QStringLiteral("result-list"), results.Count());
  for (int position = 1; position <= results.Count(); ++position) {
    const clsRunnerData& runner = *results.RunnerData(position);
    resultList.AppendElement(QStringLiteral("competitor"))
        .SetAttribute(QStringLiteral("index"), QString::number(position))
        .SetAttribute(QStringLiteral("rank"), runner.RankToString())
        .SetAttribute(QStringLiteral("last-qualify-place"), FlagText(position == lastQualifyPlace))
        .SetAttribute(QStringLiteral("object-id"), runner.ObjectId());
  }
  if (!grossTimeFlag) return;
  const XmlElement grossList =
      AppendList(element, QStringLiteral("result-list-in-gross"), results.Count());
  for (int position = 1; position <= results.Count(); ++position) {
    const clsRunnerData& runner = *results.RunnerDataInGross(position);
    grossList.AppendElement(QStringLiteral("competitor"))
        .SetAttribute(QStringLiteral("index"), QString::number(position))
        .SetAttribute(QStringLiteral("rank"), runner.RankInGrossToString())
        .SetAttribute(QStringLiteral("object-id"), runner.ObjectId());
  }
}

}  // namespace OrvikClient2
