/*
 * Reads a table of sheets from XML and supplies the widths, alignments and columns needed to show
 * it. Both public readers load a document under the same size cap and pass it to one shared
 * parser, which checks the outer structure before it collects any sheet. Attributes are kept as
 * raw text and are interpreted only when the width and alignment functions are called.
 */
#include "client/styles/ExtraViewTable.h"

#include <algorithm>
#include <cmath>

#include "platform/NumberText.h"
#include "platform/XmlDocument.h"

namespace OrvikClient2::ExtraViewTable {

namespace {

using Platform::XmlNode;

constexpr int kTwipsPerWidthUnit = 15;

// Whitespace between elements is layout, not a node of the table.
XmlNode FirstContentChild(const XmlNode& element) {
  for (const XmlNode& child : element.Children())
    if (!child.IsBlankText()) return child;
  // A null node stands for an element without content, so callers must test IsNull first.
  return XmlNode();
}

// Unknown child elements are skipped, and if "title" occurs more than once the last one wins.
// Columns and rows keep their own order even when they are mixed in the file.
ExtraViewSheet ReadSheet(const XmlNode& sheetElement) {
  ExtraViewSheet sheet;
  for (const XmlNode& child : sheetElement.ChildElements()) {
    const QString name = child.LocalName();
    if (name == QLatin1String("title")) {
      sheet.title = child.Text();
    } else if (name == QLatin1String("column")) {
      sheet.columns.append({child.Text(), child.Attribute(QStringLiteral("width"), QString()),
                            child.Attribute(QStringLiteral("align"), QString())});
    } else if (name == QLatin1String("row")) {
      QStringList cells;
      for (const XmlNode& cell : child.ChildElements())
        if (cell.LocalName() == QLatin1String("cell")) cells.append(cell.Text());
      // A row without cells is still added, as an empty list, so row positions match the file.
      sheet.rows.append(cells);
    }
  }
  return sheet;
}

std::optional<QList<ExtraViewSheet>> ReadDocument(const Platform::XmlDocument* document) {
  if (!document) return std::nullopt;
  const XmlNode root = document->Root();
  if (root.IsNull() || root.LocalName() != QLatin1String("orvik")) return std::nullopt;
  // Only the first content child counts: an "extra-view" behind another element is rejected. One
  // without sheets is accepted and gives an empty list, not nullopt.
  const XmlNode view = FirstContentChild(root);
  if (view.IsNull() || !view.IsElement() || view.LocalName() != QLatin1String("extra-view"))
    return std::nullopt;
  QList<ExtraViewSheet> sheets;
  for (const XmlNode& child : view.ChildElements())
    if (child.LocalName() == QLatin1String("sheet")) sheets.append(ReadSheet(child));
  return sheets;
}

}  // namespace

std::optional<QList<ExtraViewSheet>> ReadExtraViewXml(const QString& path) {
  // The loaded document is a temporary that lives until this full expression ends, so the raw
  // pointer stays valid throughout ReadDocument.
  return ReadDocument(Platform::XmlDocument::LoadForeignFile(path, kMaxFileBytes).get());
}

std::optional<QList<ExtraViewSheet>> ReadExtraViewText(const QByteArray& text) {
  return ReadDocument(Platform::XmlDocument::LoadForeignText(text, kMaxFileBytes).get());
}

int ColumnWidthTwips(const QString& width) {
  // Clamped before any conversion: "1e12" would overflow a whole number.
  const double units = std::nearbyint(Platform::NumberText::LeadingNumber(width, true));
  // Written as a negated test so that NaN takes the default as well as zero and negative values.
  if (!(units > 0)) return kDefaultColumnTwips;
  // The minimum is taken as a double, before the cast. A width of "60" gives 900 twips; "2001"
  // would give 30015 and is held at 30000.
  return static_cast<int>(std::min<double>(units * kTwipsPerWidthUnit, kMaxColumnTwips));
}

// The comparison is case-sensitive, so "Right" falls through to left.
Qt::Alignment ColumnAlignment(const QString& align) {
  if (align == QLatin1String("right")) return Qt::AlignRight | Qt::AlignVCenter;
  if (align == QLatin1String("center")) return Qt::AlignHCenter | Qt::AlignVCenter;
  return Qt::AlignLeft | Qt::AlignVCenter;
}

QList<ExtraViewColumn> ShownColumns(const ExtraViewSheet& sheet) {
  if (!sheet.columns.isEmpty()) return sheet.columns;
  qsizetype widest = 0;
  // Rows of 2, 4 and 3 cells give four columns; a sheet without rows gives none.
  for (const QStringList& row : sheet.rows) widest = std::max(widest, row.size());
  return QList<ExtraViewColumn>(widest);
}

}  // namespace OrvikClient2::ExtraViewTable
