#pragma once

#include <QString>
#include <vector>

#include "screen/clsScreenApproachItem.h"
#include "screen/clsScreenRelayItem.h"
#include "screen/clsScreenResultItem.h"
#include "screen/clsScreenStartItem.h"

namespace OrvikClient2 {
class clsRelayTeamData;
}

namespace OrvikScreen2 {

enum ScreenContentsType : qint32 {
  sctNone = 0,
  sctResultList = 1,
  sctStartList = 2,
  sctRealTimeIndivFinish = 3,
  sctRealTimeIndivIntermediate = 4,
  sctStartListInRealTime = 5,
  sctRealTimeRelay = 6,
  sctApproaching = 7,
  sctClock = 8,
  sctHtmlFile = 9,
};

// One page of a result screen, a snapshot of the event data, and its page
// text. The lines are of the one class the kind names; the other line
// collections stay empty.
class clsScreenContents {
 public:
  qint32 ContentsType = sctNone;
  QString ClassObjectId;
  QString PointObjectId;
  qint32 FinishedMemberCount = 0;
  qint32 LatestIntermediatePointIndex = 0;
  qint32 PageIndex = 0;
  qint32 PageSize = 0;
  std::vector<clsScreenResultItem> ResultItems;
  std::vector<clsScreenStartItem> StartItems;
  std::vector<clsScreenRelayItem> RelayItems;
  std::vector<clsScreenApproachItem> ApproachItems;
  qint32 LineSize = 0;
  QString HtmlFileName;

  void InitByClock();
  void InitByHtmlFile(const QString& aHtmlFileName);
  void InitByResultList(const QString& classObjectId, qint32 pageIndex, qint32 pageSize,
                        qint32 aLineSize);
  void InitByStartList(const QString& classObjectId, qint32 pageIndex, qint32 pageSize,
                       qint32 aLineSize);
  void InitByRealTimeIndivFinish(const QString& classObjectId, qint32 aLineSize);
  void InitByRealTimeIndivIntermediate(const QString& classObjectId, const QString& pointObjectId,
                                       qint32 aLineSize);
  void InitByRealTimeRelay(const OrvikClient2::clsRelayTeamData& firstPlaceTeam, qint32 aLineSize);
  void InitByApproaching(qint32 aLineSize);

  // Empty for kinds 0, 5 and 9; the HTML file name is never written.
  QString SerializedExpression() const;
  // Read on a new page; a text that cannot be read whole makes a kind 0 page.
  void setSerializedExpression(const QString& text);

 private:
  void InitList(qint32 kind, const QString& classObjectId, qint32 pageIndex, qint32 pageSize,
                qint32 aLineSize);
};

}  // namespace OrvikScreen2
