/*
 * Builds a print book as a tree: the book holds a flow, the flow holds lists, and each list holds
 * lines with filled-in items. ExecuteCreatePrintData sets up the book and its flow, then hands the
 * flow to one of two builders, for the sheets of one competitor or for grouped lists. Both
 * builders get template items from ParsePrintItems and fill them with methods that change items in
 * place, so each line needs items of its own. A RuntimeError raised on the way is caught in
 * ExecuteCreatePrintData, and the style item receives the book only after everything has
 * succeeded.
 */
#include "client/base/clsStyleItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"
#include "client/services/ClientErrorBox.h"
#include "client/services/clsPrintBook.h"
#include "client/services/clsPrintItem.h"
#include "client/services/clsPrintManager.h"
#include "client/styles/clsXmlData.h"
#include "common/ObjectRef.h"
#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"

// The "create-print-data" command: a print book composed straight from the
// event's data (competitor sheets, or lists per class, course or category),
// left in the style item for the print-data action.

namespace OrvikClient2 {

namespace {

using Common::ObjectRef;
using Platform::XmlNode;

// The last direct child of that name; null when there is none.
// The leading number of the text; 0 without one.
double LeadingNumber(const QString& text) {
  // Scans the longest run that could be a number, then shortens it from the right until it
  // converts. 12.5mm scans as 12.5 and converts at once, while 1.2.3 fails as a whole and is cut
  // back to 1.2. A sign counts only in first place.
  const QString trimmed = text.trimmed();
  qsizetype end = 0;
  while (end < trimmed.size() &&
         (trimmed.at(end).isDigit() || (trimmed.at(end) == QLatin1Char('.')) ||
          (end == 0 && (trimmed.at(0) == QLatin1Char('-') || trimmed.at(0) == QLatin1Char('+')))))
    ++end;
  for (; end > 0; --end) {
    bool ok = false;
    const double value = trimmed.left(end).toDouble(&ok);
    if (ok) return value;
  }
  return 0;
}

// TRUE is accepted in any case and with blanks around it; other text, such as 1 or yes, is false.
bool IsTrue(const XmlNode& element) {
  return element.Text().trimmed().compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

// The item list is created empty here because the builders append through *AreaItemList without
// testing it first.
std::shared_ptr<clsPrintItem> NewPrintItem(OrvikPrintItemType type, float height = 0) {
  auto item = std::make_shared<clsPrintItem>();
  item->ItemType = type;
  item->AreaHeight = height;
  item->AreaItemList.emplace();
  return item;
}

// Clones of the items, keeping their conditions (a clone alone drops them).
PrintItemList CloneItems(const PrintItemList& items) {
  PrintItemList clones;
  for (const auto& item : items) {
    auto clone = item->Clone();
    clone->ValidCondition = item->ValidCondition;
    clones << clone;
  }
  return clones;
}

struct Paper {
  float width;
  float height;
};

// Portrait A4 is 210 by 297 millimetres; landscape swaps the two sides.
Paper PaperOf(bool landscape) { return landscape ? Paper{297, 210} : Paper{210, 297}; }

// A group of a list and its runners with their rank texts.
struct ListGroup {
  // The class, course or category behind the list, from which its heads and feet take their
  // values.
  QVariant group;
  // The runners are borrowed pointers. The rank text is settled during collection, because the
  // kind of rank depends on the group.
  QList<std::pair<clsRunnerData*, QString>> runners;
};

// Walks positions 1 to Count() and skips those without a runner. The rank callback also gets the
// category index of the position, which the category groups need to pick the right rank; class and
// course groups ignore it.
template <class Rank>
void CollectResults(const clsResultList& results, bool gross, Rank rank, ListGroup& group) {
  for (int i = 1; i <= results.Count(); ++i) {
    clsRunnerData* runner = gross ? results.RunnerDataInGross(i) : results.RunnerData(i);
    if (runner) group.runners << std::pair(runner, rank(*runner, results.CategoryIndex(i)));
  }
}

}  // namespace

// Returns true only when the book is complete. XmlDocCreated is emitted on success alone, while
// XmlTransformed also follows a caught RuntimeError, so a listener cannot take it as a sign that
// there is a new book.
bool clsXmlData::ExecuteCreatePrintData(clsStyleItem& style, const XmlDocumentPtr& /*document*/,
                                        clsXmlGeneratedData& holder, const XmlNode& command,
                                        const QVariant& currentObject) {
  bool done = false;
  try {
    emit XmlDocCreating();
    const QString dataType = command.LastChildElement(QStringLiteral("data-type")).Text().trimmed();
    const bool landscape =
        command.LastChildElement(QStringLiteral("orientation")).Text().trimmed() ==
        QLatin1String("landscape");
    const Paper paper = PaperOf(landscape);
    auto book = std::make_shared<clsPrintBook>();
    book->setPaperName(QStringLiteral("A4"));
    book->setOrientation(landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
    book->setPaperWidth(paper.width);
    book->setPaperHeight(paper.height);
    book->setRows(1);
    book->setCollapse(false);
    // Both layouts fill the whole paper, turned as the book is.
    auto flow = NewPrintItem(opitFlow);
    flow->FlowType = opftNormal;
    flow->AreaPositionTable = std::make_shared<PrintPositionTable>();
    auto area = NewPrintItem(opitArea, paper.height);
    area->AreaTarget = QStringLiteral("all");
    area->AreaCols = 1;
    area->AreaWidth = paper.width;
    flow->AreaPositionTable->Add(area, QStringLiteral("all"));
    // The flow joins the book while still empty. It is held through a shared pointer, so the lists
    // the builders add to it below belong to the book as well.
    book->FlowAreaTable() << flow;
    const XmlNode printStyle = command.LastChildElement(QStringLiteral("print-style"));
    if (dataType == QLatin1String("competitor") ||
        dataType == QLatin1String("competitor-group-member")) {
      CreateCompetitorPrintData(style, currentObject, dataType, paper.height, *flow, printStyle,
                                holder);
    } else {
      // Data types other than the two competitor ones all come here. One that is not a known list
      // type yields no groups, and so a flow without lists.
      CreateListPrintData(
          style, dataType,
          LeadingNumber(command.LastChildElement(QStringLiteral("line-height")).Text()),
          IsTrue(command.LastChildElement(QStringLiteral("page-break"))),
          IsTrue(command.LastChildElement(QStringLiteral("first-page"))), *flow, command, holder);
    }
    // Set last, so a failure above leaves the book of an earlier command in place.
    style.LastPrintBook = book;
    emit XmlDocCreated();
    done = true;
  } catch (const Platform::RuntimeError& error) {
    ShowClientError(QStringLiteral("ExecuteCreatePrintData"), error.description());
  }
  emit XmlTransformed();
  return done;
}

PrintItemList clsXmlData::ParsePrintItems(const XmlNode& element) {
  // ParseArea writes its result into an item, so a temporary one receives the parsed children and
  // only its list is passed on. If it has no list, the result is an empty one.
  clsPrintItem holder;
  if (!printManager_)
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("There is no print manager"));
  printManager_->ParseArea(element, holder, QString(), QString());
  return holder.AreaItemList.value_or(PrintItemList());
}

// Makes one list with a line for each name: the runner's own, followed for competitor-group-member
// by those of the group members. A runner with three members gives four lines. An object that is
// not a runner ends the command with an error.
void clsXmlData::CreateCompetitorPrintData(clsStyleItem& style, const QVariant& currentObject,
                                           const QString& dataType, float pageHeight,
                                           clsPrintItem& flow, const XmlNode& printStyle,
                                           clsXmlGeneratedData& holder) {
  clsRunnerData* runner = ObjectRef::As<clsRunnerData>(currentObject);
  if (!runner)
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("The competitor sheet has no competitor"));
  QStringList names{runner->RunnerName()};
  if (dataType == QLatin1String("competitor-group-member"))
    for (int i = 1; i <= runner->GroupMemberCount(); ++i) names << runner->GroupMemberName(i);
  auto list = NewPrintItem(opitList);
  list->ListCanCollapse = false;
  list->FlowType = opftNormal;
  // The heads and feet exist but are empty and have height 0, which leaves the full paper height
  // to the line.
  list->ListHead = NewPrintItem(opitListHead);
  list->ListFoot = NewPrintItem(opitListFoot);
  list->ListColumnHead = NewPrintItem(opitColumnHead);
  list->ListColumnFoot = NewPrintItem(opitColumnFoot);
  for (const QString& name : names) {
    auto line = NewPrintItem(opitLine, pageHeight);
    // Parsed again for each name, because filling the placeholders overwrites the items and may
    // drop some of them.
    line->AreaItemList = ParsePrintItems(printStyle);
    ReplaceCompetitorPrintParams(style, *runner, name, runner->RankToString(), *line->AreaItemList,
                                 holder);
    *list->AreaItemList << line;
  }
  *flow.AreaItemList << list;
}

// Works in three stages: collect the groups with their runners and rank texts, read the template,
// then build one list for each group that has runners.
void clsXmlData::CreateListPrintData(clsStyleItem& style, const QString& dataType,
                                     double lineHeight, bool pageBreak, bool firstPage,
                                     clsPrintItem& flow, const XmlNode& command,
                                     clsXmlGeneratedData& holder) {
  const clsMainData& main = MainData();
  const bool startList = dataType == QLatin1String("start-list");
  const bool gross = dataType == QLatin1String("gross-result-list");
  const bool results = gross || dataType == QLatin1String("result-list");
  QList<ListGroup> groups;
  const auto addClass = [&](clsClassData* classData) {
    // A selected id for which no class is found arrives as null and is passed over.
    if (!classData) return;
    ListGroup group{ObjectRef::Of(classData), {}};
    if (startList) {
      const clsStartList& list = classData->StartList();
      for (int i = 1; i <= list.Count(); ++i)
        if (clsRunnerData* runner = list.RunnerData(i))
          group.runners << std::pair(runner, runner->RankToString());
    } else {
      CollectResults(classData->ResultList(), gross, [gross](const clsRunnerData& r, int) {
        return gross ? r.RankInGrossToString() : r.RankToString();
      }, group);
    }
    groups << group;
  };
  if (startList) {
    // Without a class selection a start list covers the whole class table. A selection that is
    // set, even an empty one, limits it to the listed ids.
    if (!style.ClassSelectionObjectIdList) {
      for (const auto& classData : *main.ClassDataTable()) addClass(classData.get());
    } else {
      for (const QString& id : *style.ClassSelectionObjectIdList) addClass(main.ClassData(id));
    }
  } else if (results) {
    // Result lists have no such default: with no selection set there are no groups. The selections
    // add up, classes first, then courses, then categories, so one runner can appear in several
    // lists.
    if (style.ClassSelectionObjectIdList)
      for (const QString& id : *style.ClassSelectionObjectIdList) addClass(main.ClassData(id));
    if (style.CourseSelectionObjectIdList)
      for (const QString& id : *style.CourseSelectionObjectIdList)
        if (clsCourseData* course = main.CourseData(id)) {
          ListGroup group{ObjectRef::Of(course), {}};
          CollectResults(course->ResultList(), gross, [gross](const clsRunnerData& r, int) {
            return gross ? r.RankInCourseGrossToString() : r.RankInCourseToString();
          }, group);
          groups << group;
        }
    if (style.CategorySelectionObjectIdList)
      for (const QString& id : *style.CategorySelectionObjectIdList)
        if (clsCategoryData* category = main.CategoryData(id)) {
          ListGroup group{ObjectRef::Of(category), {}};
          CollectResults(category->ResultList(), gross, [gross](const clsRunnerData& r, int i) {
            return gross ? r.RankInCategoryGrossToString(i) : r.RankInCategoryToString(i);
          }, group);
          groups << group;
        }
  }

  // The template: the heads and feet and the line, read once.
  struct Block {
    OrvikPrintItemType type;
    const char* element;
    float height = 0;
    PrintItemList items;
  };
  // The order must match the places array below, because blocks and places are paired by index.
  Block blocks[] = {{opitListHead, "list-head", 0, {}},
                    {opitListFoot, "list-foot", 0, {}},
                    {opitColumnHead, "column-head", 0, {}},
                    {opitColumnFoot, "column-foot", 0, {}}};
  // Runs before the groups are looked at, so a layout that lacks one of the four elements is
  // refused even when there is nothing to list.
  for (Block& block : blocks) {
    const XmlNode element = command.LastChildElement(QString::fromLatin1(block.element));
    if (element.IsNull())
      throw Platform::RuntimeError(
          Platform::ErrorCode::InvalidArgument,
          QStringLiteral("The list layout has no \"%1\"").arg(QString::fromLatin1(block.element)));
    block.height = static_cast<float>(
        LeadingNumber(element.Attribute(QStringLiteral("height"), QString())));
    block.items = ParsePrintItems(element);
  }
  const PrintItemList lineItems =
      ParsePrintItems(command.LastChildElement(QStringLiteral("print-style")));

  for (const ListGroup& group : groups) {
    // A group without runners prints nothing, not even its heads and feet.
    if (group.runners.isEmpty()) continue;
    auto list = NewPrintItem(opitList);
    list->ListCanCollapse = !pageBreak;
    list->FlowType = firstPage ? opftSinglePage : opftNormal;
    for (const auto& [runner, rank] : group.runners) {
      auto line = NewPrintItem(opitLine, static_cast<float>(lineHeight));
      // Fresh clones for each runner keep the placeholders of the template intact for the next
      // line.
      line->AreaItemList = CloneItems(lineItems);
      ReplaceCompetitorPrintParams(style, *runner, runner->RunnerName(), rank,
                                   *line->AreaItemList, holder);
      *list->AreaItemList << line;
    }
    // Addresses of the four members of the list, so that one loop can fill them: index 1, read
    // from list-foot, lands in ListFoot.
    std::shared_ptr<clsPrintItem>* places[] = {&list->ListHead, &list->ListFoot,
                                              &list->ListColumnHead, &list->ListColumnFoot};
    for (int i = 0; i < 4; ++i) {
      auto block = NewPrintItem(blocks[i].type, blocks[i].height);
      block->AreaItemList = CloneItems(blocks[i].items);
      ReplaceListPrintParams(style, group.group, *block->AreaItemList);
      *places[i] = block;
    }
    *flow.AreaItemList << list;
  }
}

}  // namespace OrvikClient2
