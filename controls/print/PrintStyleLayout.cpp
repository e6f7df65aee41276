/*
 * Reads a style's print layout into editable items and merges the edited items back into the
 * definition. Load keeps the definition as text and notes, for each item the print manager made,
 * its position among the item elements of the area. Save settles the item kinds, refuses layouts
 * it could not write whole, and has DefinitionText parse the kept text again, where those
 * positions lead each item back to its element. Loading and writing both choose the style through
 * EditedStyleElement, because the positions hold only within the same area.
 */
#include "controls/print/PrintStyleLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include "client/base/StyleDefinitionFile.h"
#include "client/base/clsStyleItem.h"
#include "client/services/clsPrintManager.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "controls/print/PrintStyleNumberText.h"
#include "controls/shell/CbasGeneralControls.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"
#include "platform/XmlElement.h"

namespace OrvikClientCtrl2 {

namespace {

using OrvikClient2::clsPrintItem;
using OrvikClient2::clsPrintManager;
using OrvikClient2::clsStyleItem;
using OrvikClient2::PrintItemList;
using Platform::XmlElement;
using Platform::XmlNode;
using PrintStyleNumberText::DoubleText;
using PrintStyleNumberText::SingleText;

constexpr double kStyleDefaultLineHeight = 7;

const QString kStyleCreatePrintData = QStringLiteral("create-print-data");
const QString kStylePrintStyleArea = QStringLiteral("print-style");

// The children of an area that the print manager reads as items, one item each.
bool IsPrintStyleItemElement(const XmlNode& node) {
  // These names must match the elements that become one item each. One name too many or too few
  // would shift the positions of the elements after it, and DefinitionText would then write items
  // into the wrong elements.
  static const QStringList names{QStringLiteral("text"),  QStringLiteral("formed-text"),
                                 QStringLiteral("list"),  QStringLiteral("image"),
                                 QStringLiteral("border"), QStringLiteral("separator")};
  return node.IsElement() && names.contains(node.LocalName());
}

// The index in this list is the position DefinitionText looks up, so document order is kept and
// other children are not counted. A null area gives an empty list.
QList<XmlNode> PrintStyleItemElements(const XmlNode& area) {
  QList<XmlNode> elements;
  if (area.IsNull()) return elements;
  for (const XmlNode& child : area.ChildElements())
    if (IsPrintStyleItemElement(child)) elements << child;
  return elements;
}

// The style of the definition that is edited: of the styles with a print
// data command, the one named as the style item, else the first.
XmlNode EditedStyleElement(const Platform::XmlDocument& document, const clsStyleItem& item) {
  XmlNode first;
  // With styles A without the command, and B and C with it, an item named C gets C, while an item
  // named A or X gets B. The result is null when no style has the command.
  for (const XmlNode& style : document.Root().ChildElements()) {
    if (style.LocalName() != QLatin1String("style") ||
        style.FirstDescendant(kStyleCreatePrintData).IsNull())
      continue;
    if (style.LastChildElement(QStringLiteral("name")).Text().trimmed() == item.StyleName)
      return style;
    if (first.IsNull()) first = style;
  }
  return first;
}

// Case does not matter, so "True" counts, but other words such as "yes" or "1" read as false.
bool IsStyleFlagTrue(const XmlNode& element) {
  return Common::CbasGeneral::UpperCaseAscii(element.Text()) == QLatin1String("TRUE");
}

// Being noreturn, it lets callers use a value right after the check that guards it.
[[noreturn]] void FailStyleSave(const QString& description) {
  throw Platform::RuntimeError(Platform::ErrorCode::FileError, description);
}

// The item settings the editor shows; every other attribute of an item
// (space, format, condition, ...) is kept as it was.
const QStringList kStyleEditAttributes{
    QStringLiteral("left"),       QStringLiteral("top"),         QStringLiteral("width"),
    QStringLiteral("height"),     QStringLiteral("font-face"),   QStringLiteral("font-size"),
    QStringLiteral("font-width"), QStringLiteral("font-height"), QStringLiteral("fore-color"),
    QStringLiteral("font-bold"),  QStringLiteral("font-italic"), QStringLiteral("align"),
    QStringLiteral("valign"),     QStringLiteral("scale"),       QStringLiteral("orientation"),
    QStringLiteral("overflow")};

// A value outside the list, negative ones included, gives the first word: 7 among the align words
// gives "left". The list must not be empty, since its first word is fetched on each call.
QString StyleWordOf(const QStringList& words, int value) {
  return words.value(value, words.first());
}

// Writes one text or formed text over its element. The element name follows ItemType, so
// SettleItemKinds has to run first if a changed setting is to change the kind.
void WriteStyleItem(const XmlElement& element, const clsPrintItem& item) {
  const bool formed = item.ItemType == OrvikClient2::opitFormedText;
  element.Rename(formed ? QStringLiteral("formed-text") : QStringLiteral("text"));
  // Everything shown is cleared first because the lines below leave out settings at their default.
  // Without this, a bold that was switched off would keep its old font-bold attribute.
  for (const QString& name : kStyleEditAttributes) element.RemoveAttribute(name);
  element.SetAttribute(QStringLiteral("left"), SingleText(item.AreaLeft));
  element.SetAttribute(QStringLiteral("top"), SingleText(item.AreaTop));
  // A width or height of 0 or less is expressed by leaving the attribute out.
  if (item.AreaWidth > 0) element.SetAttribute(QStringLiteral("width"), SingleText(item.AreaWidth));
  if (item.AreaHeight > 0)
    element.SetAttribute(QStringLiteral("height"), SingleText(item.AreaHeight));
  element.SetAttribute(QStringLiteral("font-face"), item.FontName());
  element.SetAttribute(QStringLiteral("font-size"), SingleText(item.FontSize));
  // The orientation decides which of the two font attributes is written: a landscape text with
  // FontWidth 80 and FontHeight 120 gets font-width="80" and no font-height. The value 100 is left
  // out for either.
  if (item.TextOrientation == OrvikClient2::opotLandscape && item.FontWidth != 100)
    element.SetAttribute(QStringLiteral("font-width"), QString::number(item.FontWidth));
  if (item.TextOrientation == OrvikClient2::opotPortrate && item.FontHeight != 100)
    element.SetAttribute(QStringLiteral("font-height"), QString::number(item.FontHeight));
  if (item.ForeColor != 0)
    element.SetAttribute(QStringLiteral("fore-color"),
                         QLatin1Char('#') + CbasGeneral::LongToHexColor(item.ForeColor));
  if (item.FontBold) element.SetAttribute(QStringLiteral("font-bold"), QStringLiteral("true"));
  if (item.FontItalic) element.SetAttribute(QStringLiteral("font-italic"), QStringLiteral("true"));
  element.SetAttribute(QStringLiteral("align"), StyleWordOf(kPrintAlignWords, item.TextAlign));
  element.SetAttribute(QStringLiteral("valign"), StyleWordOf(kPrintValignWords, item.TextValign));
  // A plain text carries neither setting; any left over from a time as formed text went with the
  // clearing above.
  if (formed) {
    element.SetAttribute(QStringLiteral("scale"), StyleWordOf(kPrintScaleWords, item.TextAutoScale));
    element.SetAttribute(QStringLiteral("orientation"),
                         StyleWordOf(kPrintOrientationWords, item.TextOrientation));
  }
  element.SetAttribute(QStringLiteral("overflow"), StyleWordOf(kPrintOverflowWords, item.TextOverFlow));
  // A text the user changed is the user's own: the language's text no
  // longer replaces it.
  if (element.Node().Text() != item.Value)
    element.RemoveAttribute(QString(OrvikClient2::StyleDefinitionFile::kTextResource));
  // The text is set last because the comparison above needs the element's old text.
  element.SetText(item.Value);
}

// The last child of that name, made when there is none: before `before`
// when that is a child, else at the end.
XmlElement StyleChildNamed(const XmlElement& parent, const QString& name, const XmlNode& before = {}) {
  const XmlNode existing = parent.Node().LastChildElement(name);
  if (!existing.IsNull()) return XmlElement(existing);
  return before.IsNull() ? parent.AppendElement(name) : parent.InsertElementBefore(before, name);
}

// Removes each child of that name, whereas StyleChildNamed picks just the last, so repeated
// entries do not survive a selection being switched off.
void RemoveStyleChildren(const XmlElement& parent, const QString& name) {
  for (const XmlNode& child : parent.Node().ChildElements())
    if (child.LocalName() == name) XmlElement(child).Remove();
}

// The selection a list print asks for: present with its default, or absent.
void WriteStyleSelection(const XmlElement& select, const QString& name, const QString& selectionDefault) {
  if (selectionDefault.isEmpty()) {
    RemoveStyleChildren(select, name);
    return;
  }
  StyleChildNamed(select, name).SetAttribute(QStringLiteral("default"), selectionDefault);
}

// The presence of the entry is the flag itself. An entry that already exists is kept with whatever
// it holds.
void WriteStyleSelectFlag(const XmlElement& select, const QString& name, bool present) {
  if (present) StyleChildNamed(select, name);
  else RemoveStyleChildren(select, name);
}

// Brings the style's select entries in line with the style item. A select element that has to be
// made goes before the style's last command, or at the end when there is none.
void WriteStyleSelect(const XmlElement& style, const clsStyleItem& item, bool listPrint) {
  const XmlElement select =
      StyleChildNamed(style, QStringLiteral("select"), style.Node().LastChildElement(QStringLiteral("command")));
  // For other prints these four entries stay as they were loaded, whatever the style item says.
  if (listPrint) {
    WriteStyleSelection(select, QStringLiteral("relay-class"), item.RelayClassSelectionDefault);
    WriteStyleSelection(select, QStringLiteral("class"), item.ClassSelectionDefault);
    WriteStyleSelection(select, QStringLiteral("course"), item.CourseSelectionDefault);
    WriteStyleSelection(select, QStringLiteral("category"), item.CategorySelectionDefault);
  }
  WriteStyleSelectFlag(select, QStringLiteral("copy-number"), item.PrintCopyNumberSelectFlag);
  // The printer entry is made even when no paper choice is wanted; the flag governs just its paper
  // attribute, so other attributes of the entry remain.
  const XmlElement printer = StyleChildNamed(select, QStringLiteral("printer"));
  if (item.PaperSizeSelectFlag) printer.SetAttribute(QStringLiteral("paper"), QStringLiteral("true"));
  else printer.RemoveAttribute(QStringLiteral("paper"));
  WriteStyleSelectFlag(select, QStringLiteral("print-style"), item.PrintStyleSelectFlag);
}

// One deviation is enough: a text with scale "fixed" and everything else at the values NewTextItem
// sets counts as formed.
bool UsesFormedTextFeatures(const clsPrintItem& item) {
  return item.TextAlign == OrvikClient2::opatEqual || item.TextValign == OrvikClient2::opvtEqual ||
         item.TextAutoScale != OrvikClient2::otastNone || item.TextOrientation != OrvikClient2::opotLandscape ||
         item.FontWidth != 100 || item.FontHeight != 100;
}

}  // namespace

std::unique_ptr<PrintStyleLayout> PrintStyleLayout::Load(const clsStyleItem& style,
                                                         clsPrintManager& printManager,
                                                         QString* error) {
  const auto document = style.GetDomDocument();
  // Null nodes carry a failure through these two lines, so an unreadable definition, a missing
  // style and a missing command all end in the one check below.
  const XmlNode edited = document ? EditedStyleElement(*document, style) : XmlNode();
  const XmlNode command = edited.IsNull() ? XmlNode() : edited.FirstDescendant(kStyleCreatePrintData);
  if (command.IsNull()) {
    if (error)
      *error = document ? QStringLiteral("The style has no print layout to edit")
                        : QStringLiteral("The style definition cannot be read");
    return nullptr;
  }
  std::unique_ptr<PrintStyleLayout> layout(new PrintStyleLayout);
  // Kept as text and not as a document, so that each DefinitionText call edits a fresh copy and
  // can be repeated.
  layout->loadedText_ = document->Serialize();
  XmlNode area;
  QSet<QString> framingAreas;
  // When a setting or area is repeated, the last one wins. That agrees with DefinitionText, which
  // finds its elements through LastChildElement, and for the area it is what keeps the positions
  // valid.
  for (const XmlNode& child : command.ChildElements()) {
    const QString name = child.LocalName();
    if (name == QLatin1String("data-type")) {
      layout->dataType_ = child.Text();
    } else if (name == QLatin1String("orientation")) {
      layout->orientation_ = child.Text();
    } else if (name == QLatin1String("line-height")) {
      layout->lineHeight_ = Platform::NumberText::LeadingNumber(child.Text());
    } else if (name == QLatin1String("page-break")) {
      layout->pageBreak_ = IsStyleFlagTrue(child);
    } else if (name == QLatin1String("first-page")) {
      layout->firstPage_ = IsStyleFlagTrue(child);
    } else if (name == kStylePrintStyleArea) {
      area = child;
    } else if (name == QLatin1String("list-head") || name == QLatin1String("list-foot") ||
               name == QLatin1String("column-head") || name == QLatin1String("column-foot")) {
      framingAreas.insert(name);
    }
  }
  // The set holds each name once, so a size of 4 means all four areas are present; two list heads
  // do not make up for a missing column foot.
  layout->hasFramingAreas_ = framingAreas.size() == 4;
  layout->rootItem_.ItemType = OrvikClient2::opitLine;
  // This has to follow the loop that reads the orientation. Just the exact word "landscape" gives
  // 210; another word or no orientation gives 297.
  layout->rootItem_.AreaHeight =
      layout->orientation_ == QLatin1String("landscape") ? 210.0f : 297.0f;
  // The list must exist even if nothing is parsed, since Items() and the loop below dereference
  // it.
  layout->rootItem_.AreaItemList.emplace();
  // Without an area the list starts empty, and OK writes a new one.
  if (!area.IsNull())
    // Named by the style, pictures are looked for beside its definition.
    layout->areaReadWhole_ = printManager.ParseArea(area, layout->rootItem_,
                                                    style.DefinitionFileName, style.ObjectId);
  const PrintItemList& items = *layout->rootItem_.AreaItemList;
  // Recorded before the caller can add, delete or reorder items. It relies on the print manager
  // keeping one item per item element in document order; positions are keyed by the item's
  // address, so replacing an item by a copy makes it count as new.
  for (int i = 0; i < items.size(); ++i) layout->loadedPositions_.insert(items.at(i).get(), i);
  return layout;
}

// A definition without a data type counts as a list print too. The answer decides whether Save
// demands the framing areas and whether the line height, page flags and list selections are
// written.
bool PrintStyleLayout::IsListPrint() const {
  return dataType_ != QLatin1String("competitor") &&
         dataType_ != QLatin1String("competitor-group-member");
}

void PrintStyleLayout::SetListSettings(double lineHeight, bool pageBreak, bool firstPage) {
  lineHeight_ = lineHeight > 0 ? lineHeight : kStyleDefaultLineHeight;
  pageBreak_ = pageBreak;
  firstPage_ = firstPage;
}

// These settings are exactly those for which UsesFormedTextFeatures says no, so an unchanged new
// item stays a plain text. The item belongs to no layout until the caller adds it to Items(), and
// is written after the loaded ones.
std::shared_ptr<clsPrintItem> PrintStyleLayout::NewTextItem(const QString& fontName,
                                                            float fontSize) {
  auto item = std::make_shared<clsPrintItem>();
  item->ItemType = OrvikClient2::opitText;
  item->setFontName(fontName);
  item->FontSize = fontSize;
  item->FontWidth = 100;
  item->FontHeight = 100;
  item->TextAlign = OrvikClient2::opatLeft;
  item->TextValign = OrvikClient2::opvtMiddle;
  item->TextAutoScale = OrvikClient2::otastNone;
  item->TextOrientation = OrvikClient2::opotLandscape;
  item->TextOverFlow = OrvikClient2::optoftHidden;
  return item;
}

// The change goes both ways: a formed text whose alignment is put back from "equal" to "left",
// with no other such feature, becomes plain again.
void PrintStyleLayout::SettleItemKinds() {
  for (const auto& item : Items())
    if (item->ItemType == OrvikClient2::opitText || item->ItemType == OrvikClient2::opitFormedText)
      item->ItemType = UsesFormedTextFeatures(*item) ? OrvikClient2::opitFormedText : OrvikClient2::opitText;
}

QString PrintStyleLayout::TargetFile(const clsStyleItem& style) {
  return Common::CbasGeneral::ToPlatformSeparators(
      style.DefaultFolderStyle ? style.FileNameInStyleFolder : style.DefinitionFileName);
}

// Builds the result without changing the layout. With A, B and C loaded at positions 0, 1 and 2,
// deleting B and adding D rewrites elements 0 and 2, removes element 1 and appends D, giving A, C,
// D. It does not settle the item kinds itself; Save does that beforehand.
QByteArray PrintStyleLayout::DefinitionText(const clsStyleItem& style) const {
  const auto document = Platform::XmlDocument::LoadText(loadedText_);
  if (!document) FailStyleSave(QStringLiteral("The loaded definition cannot be read again"));
  // The style passed in needs the StyleName it had in Load, or a different style element could be
  // chosen and the positions would not fit.
  const XmlNode styleNode = EditedStyleElement(*document, style);
  const XmlNode commandNode =
      styleNode.IsNull() ? XmlNode() : styleNode.FirstDescendant(kStyleCreatePrintData);
  if (commandNode.IsNull())
    FailStyleSave(QStringLiteral("The loaded definition cannot be read again"));
  const XmlElement command(commandNode);
  // Fetched before the settings are written so that new ones can be put in front of it. Without an
  // old area they are appended, and the area made further down still follows them.
  const XmlNode oldArea = commandNode.LastChildElement(kStylePrintStyleArea);

  if (IsListPrint()) {
    StyleChildNamed(command, QStringLiteral("line-height"), oldArea).SetText(DoubleText(lineHeight_));
    StyleChildNamed(command, QStringLiteral("page-break"), oldArea)
        .SetText(pageBreak_ ? QStringLiteral("true") : QStringLiteral("false"));
    StyleChildNamed(command, QStringLiteral("first-page"), oldArea)
        .SetText(firstPage_ ? QStringLiteral("true") : QStringLiteral("false"));
  }
  const XmlElement area = StyleChildNamed(command, kStylePrintStyleArea);
  // Loaded items are written in their element's place, in item order; a
  // deleted item's element goes; new items follow at the end.
  const QList<XmlNode> elements = PrintStyleItemElements(area.Node());
  QHash<int, const clsPrintItem*> itemAt;
  for (const auto& item : *rootItem_.AreaItemList) {
    // An item that was not loaded gets -1 and is left for the last loop.
    const int position = loadedPositions_.value(item.get(), -1);
    if (position >= 0) itemAt.insert(position, item.get());
  }
  // The element list was taken before any removal, so deleting element 1 does not move element 2
  // to another position. The order of Items() has no effect on loaded items; their recorded
  // position decides.
  for (int position = 0; position < elements.size(); ++position) {
    const XmlElement element(elements.at(position));
    // A position that no remaining item claims gives a null pointer, which marks the element of a
    // deleted item.
    const clsPrintItem* item = itemAt.value(position);
    if (item == nullptr) element.Remove();
    else if (item->ItemType == OrvikClient2::opitText || item->ItemType == OrvikClient2::opitFormedText) WriteStyleItem(element, *item);
  }
  // New items are appended in the order they have in Items(); a new item that is not a text is
  // passed over.
  for (const auto& item : *rootItem_.AreaItemList)
    if (!loadedPositions_.contains(item.get()) &&
        (item->ItemType == OrvikClient2::opitText || item->ItemType == OrvikClient2::opitFormedText))
      WriteStyleItem(area.AppendElement(QStringLiteral("text")), *item);

  // The selections come from the style item handed in, not from the layout, so the caller sets
  // them there before saving.
  WriteStyleSelect(XmlElement(styleNode), style, IsListPrint());
  return document->Serialize();
}

// The checks and the building of the text come before the target is opened, so a refusal leaves
// the disk untouched.
void PrintStyleLayout::Save(const clsStyleItem& style) {
  SettleItemKinds();
  if (!areaReadWhole_)
    FailStyleSave(QStringLiteral("The print layout was not read to its end, so saving it would lose the "
                        "items after the fault"));
  if (IsListPrint() && !hasFramingAreas_)
    FailStyleSave(QStringLiteral("A list print needs its list head, list foot, column head and column "
                        "foot, and this style lacks one of them"));
  const QByteArray text = DefinitionText(style);
  const QString target = TargetFile(style);
  if (target.isEmpty()) FailStyleSave(QStringLiteral("The style has no definition file to write"));
  // The target's folder may not exist yet, and QSaveFile does not create folders. A failure here
  // shows up as a failed open below.
  QDir().mkpath(QFileInfo(target).absolutePath());
  QSaveFile file(target);
  // The target is replaced by commit; if the open or the write fails, commit is not reached and
  // the temporary file is discarded.
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
    FailStyleSave(QStringLiteral("Cannot write %1: %2").arg(target, file.errorString()));
}

}  // namespace OrvikClientCtrl2
