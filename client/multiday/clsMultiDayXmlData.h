#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "client/multiday/MultiDayTables.h"
#include "client/multiday/clsMultiDayResultData.h"
#include "client/styles/GeneratedDataWriter.h"
#include "client/styles/MultiDayXmlSections.h"
#include "platform/KeyedCollection.h"

namespace Platform {
class XmlElement;
}

namespace OrvikClient2 {

class clsMultiDayEntryData;
class clsMultiDayEventData;
class clsMultiDayRsltClcMethd;
class clsRunnerData;

// The XML document of a multi-day series: the export document that
// "multi-day" styles transform, the text of the preceding results that a
// stage's data folder carries, and the multi-day sections of the event
// document. It writes the series that its owner assembled (the tables are
// shared, not copied) and answers the style engine's multi-day loop, path
// variables and print placeholders.
class clsMultiDayXmlData : public GeneratedDataWriter, public MultiDayXmlSections {
 public:
  using RankTableType = clsMultiDayResultData::RankTableType;
  // Every entry's object identity, in the order they are written; none: every entry.
  using SelectionList = std::optional<QStringList>;

  ~clsMultiDayXmlData() override;

  // Keeps the references (none given: an empty table) and takes the snapshots of the ranks: the
  // total ranks and, per category name of the entries, a ranked list of the entries that finished a
  // stage. A name default of 2 writes the second name, club or country as the plain one, anything
  // else the first.
  void DataSet(const QString& aMultiDayEventName,
               std::shared_ptr<MultiDayClassTable> aMultiDayClassTable,
               std::shared_ptr<MultiDayEntryTable> aEntryDataTable,
               std::shared_ptr<MultiDayEntryTable> aTempEntryDataTable,
               std::shared_ptr<clsMultiDayResultData> aMultiDayResult,
               std::shared_ptr<clsMultiDayRsltClcMethd> aResultCalcMethod,
               std::shared_ptr<MultiDayEventTable> aEventDataList, int32_t aRunnerNameDefault,
               int32_t aClubNameDefault, int32_t aCountryNameDefault);

  // GeneratedDataWriter. The document exists for the target type "multi-day" only.
  std::shared_ptr<Platform::XmlDocument> GetXmlDocument(clsXmlData& aXmlData,
                                                        clsStyleItem& StyleObject,
                                                        const QString& TargetType,
                                                        const QVariant& CurrentObject,
                                                        clsXmlGeneratedData& holder) override;
  // "each-event": every stage, excluded ones too; any other loop is empty.
  int GetEnumElementSize(const QString& EnumCommand, const QVariant& CurrentObject) override;
  // The stage record at position 1 to the size; an invalid QVariant for another loop.
  QVariant GetEnumElement(const QString& EnumCommand, const QVariant& CurrentObject,
                          int EnumElementIndex) override;
  // "$multi-day-event-id" (with a stage as current object) and "$multi-day-event".
  QString ReplaceMetaExpression(const QVariant& CurrentObject, const QString& aExpression) override;
  void PrepareTerminate() override;
  MultiDayXmlSections* MultiDaySections() override { return this; }

  // The text of one multi-day print placeholder ("%%multi-day-total-time%%"
  // ...) for the runner's entry; empty for any other name. `aFormat` is used
  // by the total time and points only.
  QString ReplaceCompetitorPrintItemParam(const clsRunnerData* aRunner, const QString& aFormat,
                                          const QString& aFieldName) const override;

  // The preceding results for the stage `aSelectedMultiDayEventId`: every
  // stage with its courses, classes and competitors, the classes, and every
  // entry with its results of the stages before that one and its entries for
  // that one and the later ones. Empty when it cannot be built.
  QString GetPrecedingResults(clsXmlData& aXmlData, const QString& aSelectedMultiDayEventId);

  // The sections. Each appends its element(s) to the parent and raises on failure.
  void AddMultiDayResultCalcMethodNode(const Platform::XmlElement& ParentNodeObject) override;
  void AddMultiDayEventsNode(const Platform::XmlElement& ParentNodeObject,
                             const QString& aSelectedEventId, bool aExportClassCourse);
  // The event document's form: courses with `courseDetail`, classes and
  // competitors with `classDetail`.
  void AddMultiDayEventsNode(const Platform::XmlElement& parent, const QString& selectedEventId,
                             bool classDetail, bool courseDetail) override;
  void AddMultiDayClassesNode(const Platform::XmlElement& ParentNodeObject,
                              const SelectionList& MultiDayClassSelectionObjectIdList,
                              bool aIncludeResults);
  void AddMultiDayClassesNode(const Platform::XmlElement& parent, bool withResults) override;
  void AddMultiDayCategoriesNode(const Platform::XmlElement& ParentNodeObject) override;
  // Entries of the selection must be in the entry or the temporary entry table.
  void AddEntriesNode(const Platform::XmlElement& ParentNodeObject,
                      const SelectionList& EntrySelectionObjectIdList,
                      const QString& aSelectedEventId);
  void AddEntriesNode(const Platform::XmlElement& parent, const QString& selectedEventId) override;

  // The category names of the entries, in first-seen order.
  const QStringList& CategoryNameList() const { return series_.categoryNames; }

 private:
  struct StageDetail {
    bool courses = false;
    bool classes = false;
    bool competitors = false;
  };

  // Everything the writer holds, released at once; an empty series until
  // DataSet, and in place of any table DataSet is not given.
  struct Series {
    Series();
    QString name;
    std::shared_ptr<MultiDayClassTable> classes;
    std::shared_ptr<MultiDayEntryTable> entries;
    std::shared_ptr<MultiDayEntryTable> tempEntries;
    std::shared_ptr<clsMultiDayResultData> result;
    std::shared_ptr<clsMultiDayRsltClcMethd> method;
    std::shared_ptr<MultiDayEventTable> stages;
    int32_t runnerNameDefault = 1;
    int32_t clubNameDefault = 1;
    int32_t countryNameDefault = 1;
    RankTableType rankTable;
    QStringList categoryNames;
    MultiDayResultListTable categoryLists;
    Platform::KeyedCollection<RankTableType> categoryRanks;
  };

  void BuildCategoryResultLists();
  // "orvik" and its "export" of that type with the system and application elements.
  static std::shared_ptr<Platform::XmlDocument> NewDocument(clsXmlData& xmlData,
                                                            const QString& exportType,
                                                            Platform::XmlElement& exportElement);
  void AddEventsNodes(const Platform::XmlElement& parent, const QString& selectedEventId,
                      StageDetail detail);
  void AddMultiDayEventNode(const Platform::XmlElement& parent, const clsMultiDayEventData& stage,
                            int index, const QString& selectedEventId, StageDetail detail);
  void AddEventCoursesNode(const Platform::XmlElement& parent, const clsMultiDayEventData& stage);
  void AddEventClassesNode(const Platform::XmlElement& parent, const clsMultiDayEventData& stage);
  void AddEventCompetitorsNode(const Platform::XmlElement& parent,
                               const clsMultiDayEventData& stage);
  void AddMultiDayClassNode(const Platform::XmlElement& parent,
                            const clsMultiDayClassData& multiDayClass, bool selected,
                            bool includeResults);
  void AddMultiDayCategoryNode(const Platform::XmlElement& parent, const QString& categoryName);
  void AddEntryNode(const Platform::XmlElement& parent, const clsMultiDayEntryData& entry,
                    const QString& selectedEventId);
  void AddEntryEventsNode(const Platform::XmlElement& parent, const QString& name,
                          const clsMultiDayEntryData& entry, const QString& selectedEventId,
                          bool excludedStages);
  // None when the class table holds no class of that identity.
  std::shared_ptr<clsMultiDayClassData> GetMultiDayClass(const QString& objectId) const;
  // From the entry table, else the temporary entries; none for an empty identity.
  std::shared_ptr<clsMultiDayEntryData> GetEntry(const QString& objectId) const;
  // The rank text of the entry in a category; empty without a rank there.
  QString CategoryRankText(const QString& categoryName, const QString& entryObjectId) const;

  Series series_;
};

}  // namespace OrvikClient2
