#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// The arithmetic of the style selection panel, apart from its widgets: which
// list groups a style shows, how high they are, the panel's two design sizes
// (minimums: it grows for what it shows), and how a typed copy count reads.
// All lengths are twips.
namespace OrvikClientCtrl2::StyleSelectLayout {

inline constexpr int kPanelWidth = 3975;
inline constexpr int kShortPanelHeight = 4125;
inline constexpr int kTallPanelHeight = 5655;
inline constexpr int kTallFrom = 4500;
// The gap between two list groups.
inline constexpr int kGroupGap = 120;
// How far below its top a group's clear button ends: a group stands at least
// that high, whatever its list.
inline constexpr int kGroupButtonsBottom = 975;
// The room the panel keeps below the lowest control it shows.
inline constexpr int kBottomMargin = 15;
// The height every single row of the walk takes (copies, second printer,
// intermediate point, points style, an option row).
inline constexpr int kRowHeight = 420;
inline constexpr int kPrinterRowHeight = 420;
inline constexpr int kPrinterWithPaperRowHeight = 810;
inline constexpr int kEditFormatRowHeight = 540;
// The option rows the panel has; an option past them gets none.
inline constexpr int kOptionRows = 8;

enum class ListGroup { RelayClass, Class, Course, Category, Club };

// Which selection lists the style item holds; `category` also needs a
// category in the event.
struct PresentLists {
  bool relayClass = false;
  bool classes = false;
  bool course = false;
  bool category = false;
  bool club = false;
};

// The groups shown, top to bottom: a relay class list shuts out the
// category and club lists, a category list the course and club lists, a
// course list the club list.
QList<ListGroup> ShownGroups(const PresentLists& lists);

// The panel's design height for the height asked for: only two sizes exist.
int PanelHeight(int askedHeight);
// Where the lists end in a panel of that height.
int ListBottom(int panelHeight);

// The height of the first of `groups` lists from `top` down to `bottom`:
// one gap is kept for two or three lists. May be zero or less when the rows
// above leave no room.
int FirstListHeight(int groups, int top, int bottom);
// The height a group of a list that high takes: its buttons below its label
// may reach lower than a short list.
int GroupHeight(int listHeight);

// The copy count a typed text stands for: the number it begins with,
// rounded to the nearest whole number with halves to the even one; 0 when
// it begins with none. Empty when the number is beyond 32 bits.
std::optional<int32_t> CopyNumberOfText(const QString& text);

}  // namespace OrvikClientCtrl2::StyleSelectLayout
