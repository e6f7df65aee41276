#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <vector>

class QWidget;

namespace Common {

// The controls a window places by position, moved down by what the controls
// above them grew. A control that needs more height than its design gives
// (a wrapped text, a taller font) gets it; every control of the same parent
// whose design top is at or below its design bottom moves down by as much, a
// control whose design encloses it (a box around a text) grows with it, and
// the parent grows as far as its lowest control moved, and at least as far
// as holds whole each control it shows that its design height cuts (not a
// box it folds away, nor a control wholly below it): a panel (a bare widget
// or frame) through its own parent in the same way, a window by its height,
// a main window for its central panel, a panel a scroll area shows at its
// own size (a window's content that scrolls) by its own height; a control
// of its own class keeps its size, unless it fixed its own height: that
// height grows likewise. A
// control back at its design height puts everything back. The design places
// are those the controls had before the first growth, and any place or size
// the window gives a control or itself afterwards (a control put back at its
// design height still needs the height it asked for); code that does so
// calls Reflow.
class FlowDown : public QObject {
  Q_OBJECT

 public:
  // The height of a control its parent's code places; never less than its
  // design height. Controls a layout places are left to it.
  static void SetHeight(QWidget* control, int height);
  // Code that places a parent's controls again (at its design places, on a
  // resize) calls this afterwards, so that what grew keeps its room and a
  // control the parent's height cuts is held whole.
  static void Reflow(QWidget* parent);
  // For a control of its own class that places its controls by hand and
  // grows for them (its design height is a minimum): after a Reflow, it
  // takes `designHeight`, or as much as holds the lowest control it shows
  // with `margin` below it; placed by hand, through its parent's flow, and
  // shown alone, as a window its own flow settles. The height it took.
  static int HoldShown(QWidget* control, int designHeight, int margin);
  // The controls of `window`, too large for its monitor, stand in `content`,
  // a panel a scroll area shows at its own size: the controls that were the
  // window's, whose flow goes with them with the designs it knows, or a main
  // window's central panel, whose design is its window's less the height of
  // the window's bars. The content takes the height its flow gives it.
  static void Scrolled(QWidget* window, QWidget* content, int barsHeight);
  // A control its parent's code places and makes room for itself (a title
  // and the band around it, a pane's body below its panel): it grows, but
  // the flow neither moves it nor moves anything for it.
  static void PlaceApart(QWidget* control);
  // A grid its parent's code sizes to show a number of rows at once: it
  // falls with what grew above it, and never gives up height for it.
  static void KeepHeight(QWidget* control);
  // A control of its own class that grows sideways for what it holds, as a
  // panel placed by hand does (its design width, even a fixed one, is a
  // minimum), instead of keeping its size.
  static void GrowSideways(QWidget* control);
  // A control grown sideways past its parent's right edge, which its right
  // edge at `designRight` kept clear of: a panel or window placed by hand, a
  // control that grows sideways, or a main window for its central panel grows
  // to hold it, keeping the margin the design left there (up to 120 twips);
  // another control of its own class keeps its size, and the control moves
  // left inside it as far as it must. A design already past the edge is left
  // where it is.
  static void HoldSideways(QWidget* control, int designRight);
  // How far right a control of `parent` may reach (in `parent`'s
  // coordinates) before a control that keeps its size clips it; unbounded
  // where only windows and panels placed by hand, which grow, stand between.
  static int RoomToTheRight(const QWidget& parent);

 private:
  struct Place {
    QPointer<QWidget> widget;
    QRect design;
    // Where the flow last put it: a different place is one the window gave.
    QRect placed;
    // The flow's own outcome for it, whatever the window did with it since.
    QRect flowed;
    // Asked for by SetHeight; -1 for a control that keeps its design height.
    int wanted = -1;
  };

  // The places in the order the flow takes them (see Reorder).
  struct Order {
    std::vector<int> byTop;
    std::vector<int> byBottom;
    std::vector<std::vector<int>> enclosed;
    // Which places were kept apart when the orders were taken.
    std::vector<char> apart;
  };

  explicit FlowDown(QWidget* parent);
  // True when a control came, went or was placed anew since the last flow.
  bool Rebase();
  Place& PlaceOf(QWidget* control);
  // Takes the orders anew for the places' designs and those kept `apart`.
  void Reorder(std::vector<char> apart);
  // Moves and sizes the controls; how far the parent must grow for them:
  // the lowest one's fall, or as far as the lowest it shows now reaches.
  int Apply();
  void GrowParent(int fall);
  void GrowWindowAround(QWidget& window, int fall);

  QWidget* parent_;
  QList<Place> places_;
  // Where each control's place is in places_, kept with it.
  QHash<const QWidget*, qsizetype> index_;
  Order order_;
  // A place came, went or has a new design since the orders were taken.
  bool orderStale_ = true;
  int designHeight_;
  int placedHeight_;
  // For a main window's central panel: the window's height before it grew
  // for the panel, and the height the flow gave it; -1 before it did.
  int windowDesign_ = -1;
  int windowPlaced_ = -1;
};

}  // namespace Common
