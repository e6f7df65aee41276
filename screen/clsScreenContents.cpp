/*
 * Fills a page's header fields for each kind and converts the page to and from one delimited text.
 * The Init methods for lists all pass through InitList, which empties the line collections; the
 * caller then adds the lines itself. SerializedExpression writes the kind first, then the header
 * fields of that kind, then one field per line. setSerializedExpression reads by fixed field
 * positions, so a change in one of the two methods needs the same change in the other.
 */
#include "screen/clsScreenContents.h"

#include <QStringList>
#include <algorithm>

#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayTeamData.h"
#include "common/DelimiterTokens.h"
#include "common/ShownText.h"
#include "screen/ScreenLineText.h"
#include "screen/basScreenConst.h"

namespace OrvikScreen2 {

namespace {
using Common::DelimiterTokens::kResultScreenItemDelimiter;

// Each line becomes one field, with its own parts joined inside it by the line's own
// SerializedExpression.
template <class Item>
void AppendLineTexts(QStringList& fields, const std::vector<Item>& items) {
  for (const Item& item : items) fields << item.SerializedExpression();
}

// Lines from `first` on, as many as a page shows (a page from another node
// may hold any number); a line read part-way is kept, and the page fails.
template <class Item>
bool ReadLines(const QStringList& fields, int first, std::vector<Item>& items) {
  bool ok = true;
  // With the first line in field 6, field 45 is the last one read. A page without lines ends
  // before the first field and still counts as read.
  const qsizetype end = std::min<qsizetype>(fields.size(), first + basScreenConst::kMaxLineSize);
  for (int i = first; i < end; ++i) {
    Item item;
    // The call stands before "&& ok" so that it still runs after an earlier line has failed.
    ok = item.setSerializedExpression(fields[i]) && ok;
    items.push_back(std::move(item));
  }
  return ok;
}
}  // namespace

void clsScreenContents::InitByClock() { ContentsType = sctClock; }

void clsScreenContents::InitByHtmlFile(const QString& aHtmlFileName) {
  ContentsType = sctHtmlFile;
  HtmlFileName = aHtmlFileName;
}

// Clears what an earlier use of the object left in the lists and the point id. The two relay
// counters and the HTML file name are not touched; the relay counters are written only for the
// relay kind.
void clsScreenContents::InitList(qint32 kind, const QString& classObjectId, qint32 pageIndex,
                                 qint32 pageSize, qint32 aLineSize) {
  ContentsType = kind;
  ClassObjectId = classObjectId;
  PointObjectId.clear();
  PageIndex = pageIndex;
  PageSize = pageSize;
  LineSize = aLineSize;
  ResultItems.clear();
  StartItems.clear();
  RelayItems.clear();
  ApproachItems.clear();
}

void clsScreenContents::InitByResultList(const QString& classObjectId, qint32 pageIndex,
                                         qint32 pageSize, qint32 aLineSize) {
  InitList(sctResultList, classObjectId, pageIndex, pageSize, aLineSize);
}

void clsScreenContents::InitByStartList(const QString& classObjectId, qint32 pageIndex,
                                        qint32 pageSize, qint32 aLineSize) {
  InitList(sctStartList, classObjectId, pageIndex, pageSize, aLineSize);
}

void clsScreenContents::InitByRealTimeIndivFinish(const QString& classObjectId, qint32 aLineSize) {
  InitList(sctRealTimeIndivFinish, classObjectId, 0, 0, aLineSize);
}

void clsScreenContents::InitByRealTimeIndivIntermediate(const QString& classObjectId,
                                                        const QString& pointObjectId,
                                                        qint32 aLineSize) {
  InitList(sctRealTimeIndivIntermediate, classObjectId, 0, 0, aLineSize);
  // Set after InitList, which clears the point id.
  PointObjectId = pointObjectId;
}

void clsScreenContents::InitByRealTimeRelay(const OrvikClient2::clsRelayTeamData& firstPlaceTeam,
                                            qint32 aLineSize) {
  const OrvikClient2::clsRelayClassData* relayClass = firstPlaceTeam.RelayClassData();
  InitList(sctRealTimeRelay, relayClass != nullptr ? relayClass->ObjectId() : QString(), 0, 0,
           aLineSize);
  // These two values tell which moment the page shows. Three finished members with latest point 0
  // mean the finish of leg 3; with latest point 2 they mean the second point of leg 4.
  FinishedMemberCount = firstPlaceTeam.FinishedMemberCount();
  LatestIntermediatePointIndex = firstPlaceTeam.LatestIntermediatePointCount();
}

void clsScreenContents::InitByApproaching(qint32 aLineSize) {
  InitList(sctApproaching, QString(), 0, 0, aLineSize);
}

QString clsScreenContents::SerializedExpression() const {
  QStringList fields{QString::number(ContentsType)};
  switch (ContentsType) {
    case sctResultList:
    case sctRealTimeIndivFinish:
    case sctRealTimeIndivIntermediate:
    case sctStartList:
      // Five header fields follow the kind, so the lines begin at field 6. The point id is written
      // even when empty, to keep the later positions fixed.
      fields << ClassObjectId << PointObjectId << QString::number(PageIndex)
             << QString::number(PageSize) << QString::number(LineSize);
      if (ContentsType == sctStartList) AppendLineTexts(fields, StartItems);
      else AppendLineTexts(fields, ResultItems);
      break;
    case sctRealTimeRelay:
      // The two relay counters sit before the line size, which moves the first line to field 8.
      fields << ClassObjectId << PointObjectId << QString::number(PageIndex)
             << QString::number(PageSize) << QString::number(FinishedMemberCount)
             << QString::number(LatestIntermediatePointIndex) << QString::number(LineSize);
      AppendLineTexts(fields, RelayItems);
      break;
    case sctApproaching:
      fields << QString::number(LineSize);
      AppendLineTexts(fields, ApproachItems);
      break;
    case sctClock:
      break;
    default:
      return QString();
  }
  return fields.join(kResultScreenItemDelimiter);
}

void clsScreenContents::setSerializedExpression(const QString& text) {
  const QStringList fields = text.split(kResultScreenItemDelimiter);
  bool ok = true;
  // Each step reads one field; a failed step is dropped and the reading goes on.
  const auto text_ = [&](int index, QString& field) {
    if (index < fields.size()) field = Common::ShownText::Bounded(fields[index]);
    else ok = false;
  };
  // The index is tested first, so a text with too few fields fails here without reading past the
  // end of the list.
  const auto number = [&](int index, qint32& field) {
    if (index >= fields.size() || !ScreenLineText::ReadNumber(fields[index], field)) ok = false;
  };
  // If the kind cannot be read, this 0 leads to the default branch and the failed flag does the
  // rest.
  qint32 kind = 0;
  number(0, kind);
  switch (kind) {
    case sctResultList:
    case sctRealTimeIndivFinish:
    case sctRealTimeIndivIntermediate:
    case sctStartList:
      ContentsType = kind;
      text_(1, ClassObjectId);
      text_(2, PointObjectId);
      number(3, PageIndex);
      number(4, PageSize);
      number(5, LineSize);
      // As in ReadLines, the reading comes first, so that an earlier header failure does not skip
      // the lines.
      if (kind == sctStartList) ok = ReadLines(fields, 6, StartItems) && ok;
      else ok = ReadLines(fields, 6, ResultItems) && ok;
      break;
    case sctRealTimeRelay:
      ContentsType = kind;
      text_(1, ClassObjectId);
      text_(2, PointObjectId);
      number(3, PageIndex);
      number(4, PageSize);
      number(5, FinishedMemberCount);
      number(6, LatestIntermediatePointIndex);
      number(7, LineSize);
      ok = ReadLines(fields, 8, RelayItems) && ok;
      break;
    case sctApproaching:
      ContentsType = kind;
      number(1, LineSize);
      ok = ReadLines(fields, 2, ApproachItems) && ok;
      break;
    case sctClock:
      ContentsType = kind;
      break;
    default:
      break;
  }
  // The number may come from another node. The cap keeps the drawing from shrinking its rows below
  // the size for 40 lines.
  LineSize = std::min(LineSize, basScreenConst::kMaxLineSize);
  // Fields read before the failure keep their values; only the kind marks the page as unusable.
  if (!ok) ContentsType = sctNone;
}

}  // namespace OrvikScreen2
