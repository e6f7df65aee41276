#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace OrvikClientCtrl2 {

// The tiling of the smart view in twips, kept apart from the widgets: the
// layout text, placing panes on the 120-twip grid, rescaling, the splitter
// bars and what dragging, joining, closing and splitting do to the panes.
// Panes are kept in creation order and known by an id that stays with a
// pane for its life.
class SmartViewLayout {
 public:
  struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    bool operator==(const Rect&) const = default;
  };

  struct Pane {
    int id = 0;
    qint32 viewType = 0;
    // The type name written back; the hosted view's own name once it is made.
    QString typeName;
    int viewIndex = 0;
    Rect rect;
    // Which neighbour takes the pane's place when it closes (1 right, 2 left,
    // 3 below, 4 above; 0 none) and that neighbour's id.
    qint32 closeFlag = 0;
    int nearId = 0;
  };

  struct Bar {
    bool vertical = true;
    bool join = false;
    Rect rect;
    // Left and right panes of a vertical bar, upper and lower of a horizontal one.
    std::vector<int> before;
    std::vector<int> after;
  };

  struct DragRange {
    int lower = 0;
    int upper = 0;
  };

  struct StoredPane {
    QString typeName;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
  };

  struct StoredLayout {
    double width = 0;
    double height = 0;
    std::vector<StoredPane> panes;
  };

  struct MenuEntries {
    int height = 0;
    // Tops of the optional entries; nothing for a hidden one.
    std::array<std::optional<int>, 3> relayTops;
    std::array<std::optional<int>, 2> teamTops;
    std::optional<int> multiDayTop;
  };

  // How a host's layout text names its views: the view type of a stored
  // name (a default for any name it does not know) and the name of a type.
  struct ViewNaming {
    qint32 (*typeOfName)(const QString& typeName);
    QString (*nameOfType)(qint32 viewType);
  };

  static constexpr int kGrid = 120;
  static constexpr int kGap = 60;
  static constexpr int kMargin = 30;
  static constexpr int kMinimumDrag = 1800;
  static constexpr int kMinimumSplit = 3600;
  static constexpr int kJoinLength = 600;
  static constexpr int kMaxInstances = 10;
  static constexpr int kMenuWidth = 4380;
  static constexpr int kMenuBaseHeight = 2775;

  // The main window's views, named by their class names.
  static ViewNaming MainWindowNaming();
  static const QString& DefaultText();
  static const QString& FallbackText();

  // The stored form of a text, or nothing when it is no layout: empty,
  // without ";", a first item without two positive sizes, a pane item with
  // fewer than five fields or an empty item.
  static std::optional<StoredLayout> Parse(const QString& text);
  // The view type of a stored pane name; the class view for any name the
  // table does not hold.
  static qint32 ViewTypeOfName(const QString& typeName);
  // The pane rectangle of a cell at the scale factors, snapped to the grid
  // and stretched to the border when it ends near it.
  static Rect PlaceCell(double x, double y, double width, double height, double rx, double ry,
                        int innerWidth, int innerHeight);

  // Where the view menu opens for a pane, and its height and optional
  // entries for the event's data.
  static Rect MenuRect(const Rect& pane, int menuWidth, int menuHeight, int innerWidth,
                       int innerHeight);
  static MenuEntries MenuLayout(bool relay, bool team, bool multiDay);

  explicit SmartViewLayout(ViewNaming naming = MainWindowNaming()) : naming_(naming) {}

  const std::vector<Pane>& Panes() const { return panes_; }
  const Pane* Find(int id) const;
  int InnerWidth() const { return innerWidth_; }
  int InnerHeight() const { return innerHeight_; }

  void Clear();
  // Replaces the panes by the stored ones placed at this size; false when
  // one of them gets no room (a negative size). The panes that could be
  // placed are kept either way.
  bool Load(const StoredLayout& layout, int innerWidth, int innerHeight);
  // Places every pane's cell anew for the new size; false, leaving the panes
  // unchanged, when the size cannot hold them.
  bool Rescale(int innerWidth, int innerHeight);
  // The layout text of the panes at the current size, empty without panes.
  QString Text() const;

  // A new pane of the view type at the rectangle, with the lowest free
  // instance number of its type (0 when ten are taken); its id.
  int AddPane(qint32 viewType, const QString& typeName, const Rect& rect);
  // Frees the pane's instance number and drops it.
  void RemovePane(int id);
  void SetTypeName(int id, const QString& typeName);

  // Rebuilds the bars from the pane rectangles and sets every pane's close mark.
  const std::vector<Bar>& PlaceBars();
  const std::vector<Bar>& Bars() const { return bars_; }

  // The range a bar can be dragged in; nothing when it leaves no room.
  std::optional<DragRange> DragLimits(int barIndex) const;
  // The least height in twips a pane's content needs, by pane id (0: none).
  using LeastHeight = std::function<int(int id)>;
  // Gives each pane lower than its least height the room it lacks, by
  // moving the bar below it down (or, for want of room there, the bar above
  // it up) onto the grid, as a drag would, as far as the drag limits and the
  // least heights of the panes across the bar let it. Places the bars anew;
  // true when a pane moved.
  bool HoldLeastHeights(const LeastHeight& leastHeight);
  // The ghost bar at the start of a drag.
  Rect GhostRect(int barIndex) const;
  // The grid position of the ghost's leading edge for a mouse offset within
  // the bar, kept within the range.
  int DragPosition(int barIndex, int offset, const DragRange& range, int ghostThickness) const;
  // Snaps the released ghost edge to the grid within the range and moves the
  // panes on both sides of the bar to it.
  void ReleaseDrag(int barIndex, int ghostEdge, const DragRange& range, int ghostThickness);
  // Joins the two panes of a bar with one pane on each side: the first
  // absorbs the second, whose id is given back (0 when the bar cannot join).
  int Join(int barIndex);
  // Hands the pane's cell to its near pane by the flag and removes it; the
  // near pane's id, or 0 when nothing closed.
  int Close(int id, qint32 closeFlag, int nearId);
  // Splits the pane in two along the direction; the new (lower or right)
  // part's rectangle, or nothing when the pane is too small.
  std::optional<Rect> SplitRect(int id, bool topBottom);
  void Move(int id, const Rect& rect);

 private:
  Pane* FindPane(int id);
  int TakeIndex(qint32 viewType);
  void ReleaseIndex(qint32 viewType, int viewIndex);
  void PlaceBarsAcross(bool vertical);
  int Snap(int edge, const DragRange& range, int ghostThickness) const;
  // The run bar (not a join bar) across which the pane stands before or
  // after; -1 for none.
  int HorizontalBarBeside(int id, bool paneBefore) const;
  // The bar's drag range narrowed so that the panes across it, which give
  // up height, keep their least heights; nothing when that leaves the bar
  // no room to move down (or up).
  std::optional<DragRange> RoomToMove(int barIndex, bool down,
                                      const LeastHeight& leastHeight) const;

  ViewNaming naming_;
  std::vector<Pane> panes_;
  std::vector<Bar> bars_;
  int nextId_ = 1;
  int innerWidth_ = 0;
  int innerHeight_ = 0;
  std::array<std::array<bool, kMaxInstances + 1>, 30> instances_{};
};

}  // namespace OrvikClientCtrl2
