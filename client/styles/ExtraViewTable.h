#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>
#include <optional>

namespace OrvikClient2 {

// One grid column of an extra-view sheet, its attributes as written (an
// absent one is empty).
struct ExtraViewColumn {
  QString heading;
  QString width;
  QString align;
};

struct ExtraViewSheet {
  QString title;
  QList<ExtraViewColumn> columns;
  QList<QStringList> rows;
};

// The table file an extra-view style writes: the root "orvik", whose first
// child is "extra-view", holding "sheet" elements of a "title", "column"
// elements and "row" elements of "cell" elements. Its content comes from a
// transform of every node's event data, so it is read as a foreign file:
// size-capped, without network, DTD loading or entity substitution.
namespace ExtraViewTable {

inline constexpr qint64 kMaxFileBytes = 32 * 1024 * 1024;
// Twips of a column whose width is 0 or not given.
inline constexpr int kDefaultColumnTwips = 900;
// The widest column a grid is given, in twips.
inline constexpr int kMaxColumnTwips = 30000;

// The sheets in file order; nullopt when the text is not an extra-view table
// (unreadable, too large, malformed, another root or first child).
std::optional<QList<ExtraViewSheet>> ReadExtraViewXml(const QString& path);
std::optional<QList<ExtraViewSheet>> ReadExtraViewText(const QByteArray& text);

// A "width" attribute is a count of 15 twips: the number at its start,
// rounded; 0 or none gives the default width, a value beyond what a column
// can hold is clamped to it.
int ColumnWidthTwips(const QString& width);
// "right" and "center" (exactly so) align right and centre; all else left.
// Always centred vertically.
Qt::Alignment ColumnAlignment(const QString& align);
// The columns a sheet is shown with: its own, or for a sheet without any as
// many unnamed columns of the default width as its widest row has cells.
QList<ExtraViewColumn> ShownColumns(const ExtraViewSheet& sheet);

}  // namespace ExtraViewTable

}  // namespace OrvikClient2
