#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "client/base/clsStyleItem.h"
#include "client/score/clsScoreLegData.h"
#include "client/styles/GeneratedDataWriter.h"

namespace Platform {
class XmlElement;
}

namespace OrvikClient2 {

class clsDataSystem;
class clsMainData;
class clsRunnerData;
class clsScoreData;
class clsScoreResultList;
class clsScoreRunnerData;

// The score-orienteering document that score styles transform (targets
// "score" and "score-competitor"), with the score loops ("each-score-class",
// "each-score-leg"), path variables ("$score-class", "$score-leg") and print
// placeholders of one style application.
class clsScoreXmlData : public GeneratedDataWriter {
 public:
  clsScoreXmlData();
  ~clsScoreXmlData() override;

  // Keeps the event's main and score data and ranks every category's score
  // runners once for this application.
  void DataSet(const clsDataSystem& aDataSystem);

  std::shared_ptr<Platform::XmlDocument> GetXmlDocument(clsXmlData& aXmlData,
                                                        clsStyleItem& StyleObject,
                                                        const QString& TargetType,
                                                        const QVariant& CurrentObject,
                                                        clsXmlGeneratedData& aGenerated) override;
  int GetEnumElementSize(const QString& EnumCommand, const QVariant& CurrentObject) override;
  QVariant GetEnumElement(const QString& EnumCommand, const QVariant& CurrentObject,
                          int EnumElementIndex) override;
  QString ReplaceMetaExpression(const QVariant& CurrentObject, const QString& aExpression) override;
  void PrepareTerminate() override;

  // The text of a score print placeholder ("%%score-rank%%" ...) for the
  // runner; empty for a runner without score data and for any other name.
  QString ReplaceCompetitorPrintItemParam(const clsRunnerData* aRunner, const QString& aFormat,
                                          const QString& aFieldName) const override;

 private:
  struct Flags {
    bool classControls = true;
    bool runnerControls = true;
    bool runnerControlDetail = true;
    bool categories = true;
  };
  static Flags FlagsOf(const clsStyleItem& style);

  void AddScoreClassesNode(const Platform::XmlElement& parent, const StyleSelection& selection,
                           bool exportControl) const;
  void AddScoreCategoriesNode(const Platform::XmlElement& parent,
                              const StyleSelection& selection) const;
  void AddScoreRunnersNode(const Platform::XmlElement& parent, const StyleSelection& selection,
                           const Flags& flags);
  void AddScoreRunnerNode(const Platform::XmlElement& parent, clsScoreRunnerData& scoreRunner,
                          const Flags& flags) const;
  void AddScoreLegNode(const Platform::XmlElement& parent) const;
  // The runner's rank text in the category; empty when it is not listed there.
  QString GetCategoryRank(const QString& categoryId, const QString& runnerId) const;

  clsMainData* mainData_ = nullptr;
  clsScoreData* scoreData_ = nullptr;
  // By category id (case-folded): its ranked score list and its runners' rank texts.
  std::map<QString, std::unique_ptr<clsScoreResultList>> categoryResultLists_;
  QHash<QString, QHash<QString, QString>> categoryRanks_;
  std::optional<QStringList> legIds_;
  // The legs handed out by the leg loop, alive until the application ends.
  std::deque<clsScoreLegData> enumLegs_;
};

}  // namespace OrvikClient2
