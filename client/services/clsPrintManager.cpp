/*
 * Reads a print document from XML and builds a clsPrintBook with its paper settings, area sets and
 * messages. ParseXmlFile handles the top levels and hands each static or flow element to
 * ParseArea. ParseArea and ParseList call each other, because a list stands among the items of an
 * area and its heads, feet and lines hold items themselves. A runtime error is shown by the
 * innermost of the three that catches it; the others then only pass the failure up, and the caller
 * gets a null book.
 */
#include "client/services/clsPrintManager.h"

#include <QFileInfo>

#include "client/services/ClientErrorBox.h"
#include "client/services/PrintDocumentAttributes.h"
#include "client/services/PrintImagePath.h"
#include "client/services/PrintStepFailure.h"
#include "client/services/PrintStyleLookup.h"
#include "client/services/clsPrintBook.h"
#include "client/services/clsPrintItem.h"
#include "client/services/frmCommonTimer.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "platform/RuntimeError.h"
#include "platform/TrimSpaces.h"
#include "platform/XmlDocument.h"

namespace OrvikClient2 {

namespace {

namespace attr = PrintDocumentAttributes;
using Platform::XmlNode;

// The newest document format this system reads.
constexpr float kNewestVersion = 2.29f;

// Only elements may stand directly inside "orvik", "print", "list" and
// "lines"; white space between them is fine.
void RequireElementsOnly(const XmlNode& parent) {
  // Stray words between two elements end the reading here instead of being dropped silently.
  for (const XmlNode& node : parent.Children())
    if (!node.IsElement() && !node.IsBlankText())
      FailPrintStep(
          QStringLiteral("Only elements may stand inside \"%1\"").arg(parent.LocalName()));
}

std::shared_ptr<clsPrintItem> NewItem(OrvikPrintItemType type) {
  auto item = std::make_shared<clsPrintItem>();
  item->ItemType = type;
  return item;
}

// Sets get a position table from the start, because AddArea refuses an item without one. The
// blocks made by NewBlock have none.
std::shared_ptr<clsPrintItem> NewAreaSet(OrvikPrintItemType type) {
  auto set = NewItem(type);
  set->AreaItemList.emplace();
  set->AreaPositionTable = std::make_shared<PrintPositionTable>();
  return set;
}

// A block of a list (a head, a foot or a line) with an empty item list.
std::shared_ptr<clsPrintItem> NewBlock(OrvikPrintItemType type, const XmlNode& element) {
  auto block = NewItem(type);
  block->AreaHeight = attr::Number(element, QStringLiteral("height"));
  block->AreaItemList.emplace();
  return block;
}

void ReadBox(const XmlNode& element, clsPrintItem& item) {
  item.AreaTop = attr::Number(element, QStringLiteral("top"));
  item.AreaLeft = attr::Number(element, QStringLiteral("left"));
  item.AreaWidth = attr::Number(element, QStringLiteral("width"));
  item.AreaHeight = attr::Number(element, QStringLiteral("height"));
}

void ReadPaper(const XmlNode& paper, clsPrintBook& book) {
  book.setPaperName(paper.Attribute(QStringLiteral("name"), QString()));
  book.setOrientation(paper.Attribute(QStringLiteral("orientation"), QString()));
  book.setPaperWidth(attr::Number(paper, QStringLiteral("width")));
  book.setPaperHeight(attr::Number(paper, QStringLiteral("height")));
  book.setRows(attr::WholeNumber(paper, QStringLiteral("rows"), 1));
  // Only the exact word "never" switches collapsing off; a missing attribute or any other word
  // leaves it on.
  book.setCollapse(paper.Attribute(QStringLiteral("collapse"), QString()) !=
                   QLatin1String("never"));
}

std::shared_ptr<clsPrintItem> ReadMessage(const XmlNode& message) {
  auto item = NewItem(opitMessageBox);
  item->Value = message.Text();
  // The comparison is exact, so "TRUE" or "1" does not cancel the print.
  item->CancelPrint = message.Attribute(QStringLiteral("cancel-print"), QStringLiteral("false")) ==
                      QLatin1String("true");
  return item;
}

// A set knows no single-column flow: all three keywords mean a single page here, while
// ListFlowType tells column from page.
OrvikPrintFlowType SetFlowType(const QString& keyword) {
  return keyword == QLatin1String("single-page") || keyword == QLatin1String("single-column") ||
                 keyword == QLatin1String("single")
             ? opftSinglePage
             : opftNormal;
}

// The short form "single" means a column for a list, unlike for a set.
OrvikPrintFlowType ListFlowType(const QString& keyword) {
  if (keyword == QLatin1String("single-page")) return opftSinglePage;
  if (keyword == QLatin1String("single-column") || keyword == QLatin1String("single"))
    return opftSingleColumn;
  return opftNormal;
}

// "equal" counts for formed text alone; in a plain text it falls back to the left like any unknown
// word.
OrvikPrintAlignType AlignOf(const QString& keyword, bool formed) {
  if (keyword == QLatin1String("middle") || keyword == QLatin1String("center")) return opatCenter;
  if (keyword == QLatin1String("right")) return opatRight;
  if (keyword == QLatin1String("equal") && formed) return opatEqual;
  return opatLeft;
}

// Follows the same rule as AlignOf, with the top as the fallback.
OrvikPrintValignType ValignOf(const QString& keyword, bool formed) {
  if (keyword == QLatin1String("middle") || keyword == QLatin1String("center")) return opvtMiddle;
  if (keyword == QLatin1String("bottom")) return opvtBottom;
  if (keyword == QLatin1String("equal") && formed) return opvtEqual;
  return opvtTop;
}

// A missing keyword equals none of the words, so it is treated like an unknown one and the width
// decides: a text 40 wide is cut off at its box, while one with width 0 has no box to be cut at.
OrvikPrintTextOverFlowType OverflowOf(const std::optional<QString>& keyword, float width) {
  if (keyword == QLatin1String("none")) return optoftNone;
  if (keyword == QLatin1String("hidden")) return optoftHidden;
  static const QStringList newLine = {QStringLiteral("new-line"), QStringLiteral("new"),
                                      QStringLiteral("next-line"), QStringLiteral("next")};
  if (keyword && newLine.contains(*keyword)) return optoftNewLine;
  return width != 0 ? optoftHidden : optoftNone;
}

std::shared_ptr<clsPrintItem> ReadText(const XmlNode& element, bool formed) {
  auto item = NewItem(formed ? opitFormedText : opitText);
  item->Value = element.Text();
  // The box must be read before the overflow below, which depends on the width.
  ReadBox(element, *item);
  item->TextAlign =
      AlignOf(element.Attribute(QStringLiteral("align"), QStringLiteral("left")), formed);
  item->TextValign =
      ValignOf(element.Attribute(QStringLiteral("valign"), QStringLiteral("top")), formed);
  item->setFontName(element.Attribute(QStringLiteral("font-face"), QString()));
  item->FontSize = attr::Number(element, QStringLiteral("font-size"));
  item->FontBold = attr::Flag(element, QStringLiteral("font-bold"));
  item->FontItalic = attr::Flag(element, QStringLiteral("font-italic"));
  // Spaces are dealt with once, while reading: Value already holds the changed text, and TextSpace
  // records which treatment it had.
  const QString space = element.Attribute(QStringLiteral("space"), QStringLiteral("none"));
  if (space == QLatin1String("trim")) {
    item->TextSpace = optstTrim;
    item->Value = Platform::TrimSpaces(item->Value);
  } else if (space == QLatin1String("delete")) {
    item->TextSpace = optstDelete;
    item->Value = Common::CbasGeneral::RemoveSpaces(item->Value);
  }
  item->TextOverFlow = OverflowOf(element.Attribute(QStringLiteral("overflow")), item->AreaWidth);
  item->ForeColor = attr::Colour(element, QStringLiteral("fore-color"));
  item->TextFormat = element.Attribute(QStringLiteral("format"), QString());
  item->ValidCondition = element.Attribute(QStringLiteral("condition"), QString());
  // Plain texts get these values as well. They differ from those of a fresh item, whose
  // orientation is opotPortrate and whose font width and height are 0.
  item->TextAutoScale = otastNone;
  item->TextOrientation = opotLandscape;
  item->FontWidth = 100;
  item->FontHeight = 100;
  if (!formed) return item;

  item->FontWidth = attr::WholeNumber(element, QStringLiteral("font-width"), 100);
  item->FontHeight = attr::WholeNumber(element, QStringLiteral("font-height"), 100);
  const QString orientation = element.Attribute(QStringLiteral("orientation"), QString());
  // Both spellings are accepted; anything else leaves the text horizontal.
  if (orientation == QLatin1String("portrate") || orientation == QLatin1String("portrait"))
    item->TextOrientation = opotPortrate;
  const QString scale = element.Attribute(QStringLiteral("scale"), QStringLiteral("none"));
  // Scaling overrides the overflow read above, so a text with scale "fixed" and overflow "hidden"
  // ends up with optoftNone. An unknown scale word changes neither setting.
  if (scale == QLatin1String("fixed") || scale == QLatin1String("justfit")) {
    item->TextAutoScale = scale == QLatin1String("fixed") ? otastRatioFixed : otastJustFit;
    item->TextOverFlow = optoftNone;
  }
  return item;
}

std::shared_ptr<clsPrintItem> ReadImage(const XmlNode& element, const QString& folder) {
  auto item = NewItem(opitImage);
  // Value receives the resolved path, not the text of the element. A picture without a resolved
  // path fails the whole document rather than being left out.
  const auto path = ResolvePrintImagePath(element.Text(), folder);
  if (!path)
    FailPrintStep(
        QStringLiteral("The picture \"%1\" lies outside the style's folder").arg(element.Text()));
  item->Value = *path;
  ReadBox(element, *item);
  item->ValidCondition = element.Attribute(QStringLiteral("condition"), QString());
  return item;
}

std::shared_ptr<clsPrintItem> ReadBorder(const XmlNode& element) {
  auto item = NewItem(opitBorder);
  item->X1 = attr::Number(element, QStringLiteral("x1"));
  item->Y1 = attr::Number(element, QStringLiteral("y1"));
  item->X2 = attr::Number(element, QStringLiteral("x2"));
  item->Y2 = attr::Number(element, QStringLiteral("y2"));
  item->BorderWidth = attr::Number(element, QStringLiteral("border-width"));
  item->ForeColor = attr::Colour(element, QStringLiteral("fore-color"));
  item->ValidCondition = element.Attribute(QStringLiteral("condition"), QString());
  return item;
}

// Unlike the other drawn items, a separator takes no "condition" attribute, so its ValidCondition
// stays empty.
std::shared_ptr<clsPrintItem> ReadSeparator(const XmlNode& element) {
  auto item = NewItem(opitSeparator);
  item->SeparatorPosition = attr::Number(element, QStringLiteral("position"));
  item->BorderWidth = attr::Number(element, QStringLiteral("border-width"));
  item->ForeColor = attr::Colour(element, QStringLiteral("fore-color"));
  return item;
}

// Enters the area into the set's position table under each page selector of its target.
void AddArea(const XmlNode& element, clsPrintItem& set) {
  // Also stops an area placed in a line, a head or a foot: those are read by ParseArea too, but
  // their kind is neither static nor flow.
  if ((set.ItemType != opitStatic && set.ItemType != opitFlow) || !set.AreaPositionTable)
    FailPrintStep(QStringLiteral("An area may stand only in a static or flow element"));
  auto area = NewItem(opitArea);
  area->AreaTarget =
      Common::CbasGeneral::RemoveSpaces(element.Attribute(QStringLiteral("target"), QString()));
  ReadBox(element, *area);
  area->AreaCols = attr::WholeNumber(element, QStringLiteral("cols"), 1);
  area->AreaColMargin = attr::Number(element, QStringLiteral("col-margin"));
  // Empty parts are skipped, so "a,,b" gives two selectors. An area without any selector is
  // entered nowhere and goes away when this function returns.
  for (const QString& selector : area->AreaTarget.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    // Applies within one target as well: "odd,odd" fails on its second part. Different selectors
    // of one target share the same area object.
    if (set.AreaPositionTable->HasKey(selector))
      FailPrintStep(QStringLiteral("Two areas are targeted at \"%1\"").arg(selector));
    set.AreaPositionTable->Add(area, selector);
  }
}

}  // namespace

clsPrintManager::clsPrintManager(QObject* parent)
    : QObject(parent), printTimer_(new frmCommonTimer(this)) {
  // Qt drops this connection by itself when either the timer or the manager is destroyed.
  connect(printTimer_, &frmCommonTimer::Timer, this, &clsPrintManager::mPrintTimer_Timer);
}

clsPrintManager::~clsPrintManager() = default;

std::unique_ptr<clsPrintBook> clsPrintManager::ParseXmlFile(const QString& FileName,
                                                            const QString& StyleObjectId) {
  // Unquoted before anything else, since the same name serves for loading, for the error text and
  // for finding the picture folder.
  const QString fileName = Common::CbasGeneral::RemoveQuotes(FileName);
  std::unique_ptr<clsPrintBook> book;
  try {
    const auto document =
        Platform::XmlDocument::LoadFile(Common::CbasGeneral::ToPlatformSeparators(fileName));
    if (!document) FailPrintStep(QStringLiteral("Cannot load ") + fileName);
    const XmlNode root = document->Root();
    if (root.LocalName() != QLatin1String("orvik"))
      FailPrintStep(QStringLiteral("Irregular top node name"));
    const float version = attr::Number(root, QStringLiteral("version"));
    // Only a higher number is refused; documents of older formats go on through the same code.
    if (version > kNewestVersion) FailPrintStep(QString());
    RequireElementsOnly(root);
    for (const XmlNode& print : root.ChildElements()) {
      if (print.LocalName() != QLatin1String("print")) continue;
      RequireElementsOnly(print);
      // Each "print" element starts a new book and releases the one before, so the last one is
      // returned. A document with no such element gives a null book without an error being shown.
      book = std::make_unique<clsPrintBook>();
      book->setDebugMode(debugMode_);
      for (const XmlNode& child : print.ChildElements()) {
        const QString name = child.LocalName();
        if (name == QLatin1String("paper")) {
          ReadPaper(child, *book);
        } else if (name == QLatin1String("static") || name == QLatin1String("flow")) {
          const bool flow = name == QLatin1String("flow");
          auto set = NewAreaSet(flow ? opitFlow : opitStatic);
          // A static set keeps the default opftNormal, whatever its "flow-type" says.
          if (flow) set->FlowType = SetFlowType(child.Attribute(QStringLiteral("flow-type"), {}));
          // A document that fails to read gives no book, so nothing half-read is printed.
          if (!ParseArea(child, *set, fileName, StyleObjectId)) return nullptr;
          (flow ? book->FlowAreaTable() : book->StaticAreaTable()).append(set);
        } else if (name == QLatin1String("message")) {
          book->MessageTable().append(ReadMessage(child));
        }
      }
    }
  } catch (const Platform::RuntimeError& error) {
    // Reached for errors of the top levels, such as a wrong root name or a second kind of content
    // inside "print". The book built so far is released with its pointer on return.
    ShowClientError(QStringLiteral("ParseXmlFile"), error.description());
    return nullptr;
  }
  return book;
}

// Fills a set as well as a block of a list. Items are appended in document order, while areas go
// into the position table and not into the list.
bool clsPrintManager::ParseArea(const XmlNode& AreaNode, clsPrintItem& AreaItem,
                                const QString& FileName, const QString& StyleObjectId) {
  try {
    // Creates the list only when it is absent, so items already in it survive.
    if (!AreaItem.AreaItemList) AreaItem.AreaItemList.emplace();
    for (const XmlNode& child : AreaNode.ChildElements()) {
      const QString name = child.LocalName();
      std::shared_ptr<clsPrintItem> item;
      if (name == QLatin1String("area")) {
        AddArea(child, AreaItem);
      } else if (name == QLatin1String("list")) {
        item = NewItem(opitList);
        item->ListCanCollapse =
            child.Attribute(QStringLiteral("collapse"), QString()) != QLatin1String("never");
        item->FlowType = ListFlowType(child.Attribute(QStringLiteral("flow-type"), QString()));
        // Must exist before ParseList runs, which appends lines to it without testing.
        item->AreaItemList.emplace();
        // The error has been shown by then, so false is passed on without a second message.
        if (!ParseList(child, *item, FileName, StyleObjectId)) return false;
      } else if (name == QLatin1String("text") || name == QLatin1String("formed-text")) {
        item = ReadText(child, name == QLatin1String("formed-text"));
      } else if (name == QLatin1String("image")) {
        // Asked for each picture, as the folder depends on the style and not on the element.
        item = ReadImage(child, ImageFolder(FileName, StyleObjectId));
      } else if (name == QLatin1String("border")) {
        item = ReadBorder(child);
      } else if (name == QLatin1String("separator")) {
        item = ReadSeparator(child);
      }
      // Still null after an area or an element of unknown name; both leave nothing in the list.
      if (item) AreaItem.AreaItemList->append(item);
    }
    return true;
  } catch (const Platform::RuntimeError& error) {
    // A bad picture inside a line is reported here once; false then travels through ParseList and
    // the outer ParseArea to ParseXmlFile.
    ShowClientError(QStringLiteral("ParseArea"), error.description());
    return false;
  }
}

bool clsPrintManager::ParseList(const XmlNode& ListNode, clsPrintItem& ListItem,
                                const QString& FileName, const QString& StyleObjectId) {
  // Pairs each element name with its kind and with the member of the list item that receives it,
  // so another sort of block needs one more row and no new branch.
  const struct {
    const char* name;
    OrvikPrintItemType type;
    std::shared_ptr<clsPrintItem> clsPrintItem::*slot;
  } blocks[] = {
      {"list-head", opitListHead, &clsPrintItem::ListHead},
      {"list-foot", opitListFoot, &clsPrintItem::ListFoot},
      {"column-head", opitColumnHead, &clsPrintItem::ListColumnHead},
      {"column-foot", opitColumnFoot, &clsPrintItem::ListColumnFoot},
  };
  try {
    RequireElementsOnly(ListNode);
    for (const XmlNode& child : ListNode.ChildElements()) {
      const QString name = child.LocalName();
      for (const auto& block : blocks) {
        if (name != QLatin1String(block.name)) continue;
        auto item = NewBlock(block.type, child);
        // Stored before its content is read, which is harmless since a failure discards the whole
        // book. A second block of the same name replaces the first.
        ListItem.*block.slot = item;
        if (!ParseArea(child, *item, FileName, StyleObjectId)) return false;
      }
      // The lines are not in the table because there can be many of them: they are collected in a
      // list instead of a single member.
      if (name != QLatin1String("lines")) continue;
      RequireElementsOnly(child);
      for (const XmlNode& line : child.ChildElements()) {
        if (line.LocalName() != QLatin1String("line")) continue;
        auto item = NewBlock(opitLine, line);
        if (!ParseArea(line, *item, FileName, StyleObjectId)) return false;
        // Appended only once its content has been read. Several "lines" elements add to the same
        // list, in document order.
        ListItem.AreaItemList->append(item);
      }
    }
    return true;
  } catch (const Platform::RuntimeError& error) {
    ShowClientError(QStringLiteral("ParseList"), error.description());
    return false;
  }
}

// Pictures are looked up beside the definition file of the style when the style data knows one,
// otherwise beside the document itself. For a file /styles/a/print.xml the result is /styles/a. A
// relative name is taken from the current directory.
QString clsPrintManager::ImageFolder(const QString& fileName, const QString& styleObjectId) const {
  std::optional<QString> definition;
  if (styleData_) definition = styleData_->DefinitionFileName(styleObjectId);
  return QFileInfo(Common::CbasGeneral::ToPlatformSeparators(definition.value_or(fileName)))
      .absolutePath();
}

}  // namespace OrvikClient2
