#include "common/ContentWidth.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "common/FlowDown.h"
#include "common/ShownText.h"
#include "common/TextWidths.h"
#include "common/frmTwips.h"

namespace Common {

namespace {

// Texts are drawn at fractions of a pixel, their measures here are whole
// pixels: a pixel more keeps the last letter whole.
constexpr int kFractionRoom = 1;

// What a label on one line needs beside its text: its frame, its margins,
// its indent and a pixel for the text's fractions.
int LabelChrome(const QLabel& label) {
  int indent = label.indent();
  if (indent < 0 && label.frameWidth() > 0)
    indent = QFontMetrics(label.font()).horizontalAdvance(u'x') - 2 * label.margin();
  if (indent < 0 || !(label.alignment() & (Qt::AlignLeft | Qt::AlignRight))) indent = 0;
  return kFractionRoom + label.width() - label.contentsRect().width() + 2 * label.margin() + indent;
}

int LabelTextWidth(const QLabel& label, const QString& text) {
  return QFontMetrics(label.font())
      .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), 0, text)
      .width();
}

bool IsRichText(const QLabel& label, const QString& text) {
  return label.textFormat() == Qt::RichText ||
         (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
}

// What a label on one line needs: its text in its font, with its frame, its
// margins and its indent. Measured here rather than asked of the label,
// whose own measure is still the old one while its font changes.
int LabelWidth(const QLabel& label) {
  if (label.text().isEmpty() || label.wordWrap()) return 0;
  return LabelTextWidth(label, label.text()) + LabelChrome(label);
}

// The height a label needs for `text` at its present width: every line,
// wrapped or broken, in its font, with its frame and margins.
int LabelHeight(const QLabel& label, const QString& text) {
  if (text.isEmpty()) return 0;
  const QRect contents = label.contentsRect();
  int room = contents.width() - 2 * label.margin();
  int indent = label.indent();
  if (indent < 0 && label.frameWidth() > 0)
    indent = static_cast<int>(QFontMetricsF(label.font()).horizontalAdvance(u'x') / 2) -
             label.margin();
  if (indent > 0 && (label.alignment() & (Qt::AlignLeft | Qt::AlignRight))) room -= indent;
  const int chrome = label.height() - contents.height() + 2 * label.margin();
  if (IsRichText(label, text)) {
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(label.font());
    document.setHtml(text);
    if (label.wordWrap()) document.setTextWidth(room);
    return chrome + static_cast<int>(std::ceil(document.size().height()));
  }
  // Wrapped lines are measured as they are laid out, in fractions of a
  // pixel; lines that do not wrap as the label measures them, in whole ones.
  if (label.wordWrap())
    return chrome + static_cast<int>(std::ceil(
                        QFontMetricsF(label.font())
                            .boundingRect(QRectF(0, 0, room, 1e6), Qt::TextWordWrap, text)
                            .height()));
  return chrome + QFontMetrics(label.font())
                      .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), 0, text)
                      .height();
}

int LabelHeight(const QLabel& label) {
  return LabelHeight(label, label.text());
}

// What a button needs beside its caption: its icon, the room its style keeps
// around them and a pixel for the caption's fractions.
int ButtonChrome(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(&button) != nullptr)
    contents = QStyle::SE_CheckBoxContents;
  else if (qobject_cast<const QRadioButton*>(&button) != nullptr)
    contents = QStyle::SE_RadioButtonContents;
  const int frame =
      button.width() - button.style()->subElementRect(contents, &option, &button).width();
  const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
  return frame + icon + kFractionRoom;
}

int ButtonTextWidth(const QAbstractButton& button, const QString& text) {
  return QFontMetrics(button.font()).size(Qt::TextShowMnemonic, text).width();
}

// What a button needs: its caption and icon, and the room its style keeps
// around them.
int ButtonWidth(const QAbstractButton& button) {
  if (button.text().isEmpty()) return 0;
  return ButtonChrome(button) + ButtonTextWidth(button, button.text());
}

// What a button's caption needs in height: its lines in its font, in whole
// pixels, which its style centres on it.
int ButtonHeight(const QAbstractButton& button) {
  if (button.text().isEmpty()) return 0;
  return QFontMetrics(button.font()).size(Qt::TextShowMnemonic, button.text()).height();
}

// What a combo box needs beside its widest item: the room its style keeps
// around the edit field where a chosen item shows, and in it a pixel each
// side (or an editable box's line edit margins and cursor).
int ComboChrome(const QComboBox& combo) {
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = combo.isEditable();
  option.frame = combo.hasFrame();
  const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &combo);
  constexpr int kLineEditRoom = 2 + 2 + 1;
  const int textRoom = combo.isEditable() ? kLineEditRoom : 2;
  return combo.width() - field.width() + textRoom;
}

// What a combo box needs for `widest`, its widest item with its icon.
int ComboWidth(const QComboBox& combo, qreal widest) {
  if (widest == 0) return 0;
  return ComboChrome(combo) + static_cast<int>(std::ceil(widest));
}

// The text of a label or button.
QString CaptionText(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  return QString();
}

// What a label or button needs to show its text whole; 0 for another control.
int CaptionWidth(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return LabelWidth(*label);
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
    return ButtonWidth(*button);
  return 0;
}

// How wide a window can be seen: the screen it is on, or the window itself
// where it is wider.
int ScreenWidth(const QWidget& control) {
  const QScreen* screen = control.screen();
  return std::max(screen != nullptr ? screen->availableGeometry().width() : 0,
                  control.window()->width());
}

int ScreenHeight(const QWidget& control) {
  const QScreen* screen = control.screen();
  return std::max(screen != nullptr ? screen->availableGeometry().height() : 0,
                  control.window()->height());
}

// How far from its parent's left edge a control's text can be seen at most:
// up to what a holder that keeps its size shows, else up to what the screen
// shows of its window.
int ShownRoom(const QWidget& control) {
  const QWidget* parent = control.parentWidget();
  if (parent == nullptr) return ScreenWidth(control);
  const int room = FlowDown::RoomToTheRight(*parent);
  if (room != std::numeric_limits<int>::max()) return room;
  const QWidget* window = control.window();
  return ScreenWidth(control) - (parent == window ? 0 : parent->mapTo(window, QPoint()).x());
}

// The room for the text of a combo box's items.
int ItemRoom(const QComboBox& combo) {
  return ShownRoom(combo) - ComboChrome(combo);
}

// The width a control takes whose text no room shows whole: from its place
// to the edge of its room, less the margin its design left before that edge
// (as what stands right of a widened control keeps), never below `minimum`.
int CutWidth(const QWidget& control, int room, int minimum) {
  const int edge = room - std::clamp(room - (control.x() + minimum), 0, frmTwips::ToPixels(120));
  return std::max(minimum, edge - control.x());
}

// Whether `text` fits in `room` by `width`, the whole text measured only
// when it fits.
template <class Width>
bool FitsWhole(const QString& text, int room, const Width& width) {
  return ShownText::Fitted(text, [&](const QString& piece) { return width(piece) <= room; })
             .size() == text.size();
}

// The longest beginning of `text` with an ellipsis that fits in `room`.
template <class Width>
QString CutToRoom(const QString& text, int room, const Width& width) {
  const QString ellipsis(QChar(0x2026));
  return ShownText::Fitted(
             text, [&](const QString& piece) { return width(piece + ellipsis) <= room; }) +
         ellipsis;
}

// The longest piece of `text` without its middle, an ellipsis in its place,
// that fits in `room`: as much of its beginning as of its end, never half a
// surrogate pair.
template <class Width>
QString CutMiddleToRoom(const QString& text, int room, const Width& width) {
  const QString ellipsis(QChar(0x2026));
  const auto kept = [&text, &ellipsis](qsizetype count) {
    QString head = text.left(count - count / 2);
    QString tail = text.right(count / 2);
    if (!head.isEmpty() && head.back().isHighSurrogate()) head.chop(1);
    if (!tail.isEmpty() && tail.front().isLowSurrogate()) tail.remove(0, 1);
    return head + ellipsis + tail;
  };
  // Pieces of the text stand for how many of its characters are kept.
  const QString fitted =
      ShownText::Fitted(text, [&](const QString& piece) { return width(kept(piece.size())) <= room; });
  return kept(fitted.size());
}

// How far a caption that moves right may narrow to stay inside `room`: down to
// what its text needs, never below, and not at all for other controls.
int RoomToNarrow(const QWidget& control) {
  const auto* label = qobject_cast<const QLabel*>(&control);
  if (label == nullptr || label->wordWrap() || !(label->alignment() & Qt::AlignLeft)) return 0;
  return std::max(0, control.width() - CaptionWidth(control));
}

// Two controls stand on the same rows when they share more than a quarter of
// the shorter one's height: a row's design rounded to pixels may reach a pixel
// or two into the next one.
bool ShareRows(const QRect& first, const QRect& second) {
  const int shared = std::min(first.bottom(), second.bottom()) - std::max(first.top(), second.top()) + 1;
  return shared > 0 && 4 * shared > std::min(first.height(), second.height());
}

// When a control widens, what stands to its right on the rows it takes (a
// control of the same parent sharing its rows and starting at or
// right of its right edge before) moves right as far as it must to keep the
// gap the design left between them (up to 60 twips), and so on for what
// stands to the right of those; the parent grows to hold them. None moves
// past what a control that keeps its size shows of them, and nothing moves
// back left: a narrower text leaves room, it cuts nothing.
void MoveWhatStandsRight(QWidget& control, const QRect& before) {
  QWidget* parent = control.parentWidget();
  if (parent == nullptr || parent->layout() != nullptr || control.geometry().right() <= before.right())
    return;
  struct Move {
    QWidget* widget;
    QRect before;
    QRect now;
  };
  QList<Move> moved{{&control, before, control.geometry()}};
  QList<QWidget*> siblings;
  for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (sibling != &control && !sibling->isWindow()) siblings << sibling;
  // From left to right: whatever can push a control stands left of it.
  std::stable_sort(siblings.begin(), siblings.end(),
                   [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
  const int keptGap = frmTwips::ToPixels(60);
  const int room = FlowDown::RoomToTheRight(*parent);
  for (QWidget* sibling : siblings) {
    const QRect place = sibling->geometry();
    int shift = 0;
    for (const Move& left : moved) {
      const bool sameRows = ShareRows(place, left.before);
      const int gap = place.left() - left.before.right() - 1;
      if (sameRows && gap >= 0)
        shift = std::max(shift, left.now.right() + 1 + std::min(gap, keptGap) - place.left());
    }
    // Nothing is pushed out of what a control that keeps its size shows: a
    // caption left aligned gives up the room right of its text first, up to
    // the margin its design left before that edge, which its parent keeps.
    const int right = place.x() + place.width();
    const int edge = room - std::clamp(room - right, 0, frmTwips::ToPixels(120));
    const int narrowing = std::clamp(right + shift - edge, 0, RoomToNarrow(*sibling));
    shift = std::min(shift, room - (right - narrowing));
    if (shift <= 0) continue;
    sibling->setGeometry(place.x() + shift, place.y(), place.width() - narrowing, place.height());
    moved.append({sibling, place, sibling->geometry()});
  }
  for (const Move& move : moved.mid(1))
    FlowDown::HoldSideways(move.widget, move.before.x() + move.before.width());
}

// The controls that hold a control, up to its window, each with its place.
QList<std::pair<QWidget*, QRect>> HolderPlaces(const QWidget& control) {
  QList<std::pair<QWidget*, QRect>> holders;
  for (QWidget* holder = control.parentWidget(); holder != nullptr && !holder->isWindow();
       holder = holder->parentWidget())
    holders.append({holder, holder->geometry()});
  return holders;
}

// A control widened from `before`: what stands right of it moves, what holds
// it grows, and what stands right of a holder that grew moves in turn.
void MakeRoomSideways(QWidget& control, const QRect& before) {
  const QList<std::pair<QWidget*, QRect>> holders = HolderPlaces(control);
  MoveWhatStandsRight(control, before);
  FlowDown::HoldSideways(&control, before.x() + before.width());
  for (const auto& [holder, place] : holders) MoveWhatStandsRight(*holder, place);
}

// Beside a cell's measure: its grid line, and a pixel for its text's fractions.
int CellRoom(const QTableView& view) {
  return (view.showGrid() ? 1 : 0) + kFractionRoom;
}

// A header section: its text as it is drawn, at fractions of a pixel, in
// the style's label rectangle less the header's margins; the header's own
// hint measures the text in whole pixels.
int SectionWidth(const QHeaderView& header, int section) {
  QStyleOptionHeader option;
  option.initFrom(&header);
  option.section = section;
  option.text = header.model()->headerData(section, header.orientation()).toString();
  option.rect = QRect(0, 0, header.sectionSize(section), header.height());
  const QStyle& style = *header.style();
  const int label = style.subElementRect(QStyle::SE_HeaderLabel, &option, &header).width() -
                    2 * style.pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
  const int drawn =
      static_cast<int>(std::ceil(QFontMetricsF(header.font()).horizontalAdvance(option.text)));
  return std::max(header.sectionSizeHint(section) + kFractionRoom,
                  drawn + option.rect.width() - label);
}

// A label or a push, check or option button placed by the window itself: a
// layout fits what it holds, and the tool buttons of other controls are
// theirs to place.
bool IsPlacedCaption(const QWidget& control) {
  const bool caption = qobject_cast<const QLabel*>(&control) != nullptr ||
                       qobject_cast<const QComboBox*>(&control) != nullptr ||
                       qobject_cast<const QPushButton*>(&control) != nullptr ||
                       qobject_cast<const QCheckBox*>(&control) != nullptr ||
                       qobject_cast<const QRadioButton*>(&control) != nullptr;
  return caption &&
         (control.parentWidget() == nullptr || control.parentWidget()->layout() == nullptr);
}

// Every window's captions are fitted when they are first shown, so that no
// window has to ask for it: those its own code places, not windows of their
// own, nor what an item view holds in its viewport.
class CaptionPolish : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Polish || !watched->isWidgetType()) return false;
    auto* control = static_cast<QWidget*>(watched);
    const QWidget* parent = control->parentWidget();
    if (control->isWindow() || parent == nullptr ||
        qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) != nullptr ||
        control->findChild<ContentWidth*>(QString(), Qt::FindDirectChildrenOnly) != nullptr)
      return false;
    ContentWidth::FitText(control);
    return false;
  }
};

void InstallCaptionPolish() {
  const char* installed = "orvikCaptionPolish";
  if (qApp->property(installed).toBool()) return;
  qApp->setProperty(installed, true);
  qApp->installEventFilter(new CaptionPolish(qApp));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallCaptionPolish)

// The view's options stay the same until its font or style changes, so a
// cell holding only a text (no font, icon, check box or size of its own)
// measures like every other such cell of that text, alignment and delegate:
// grids of times and ranks repeat few texts among thousands of cells, and a
// grid refilled with the texts it had measures none of them again. The width
// read last at each place is kept there too: a pass over rows that hold
// what they held (a list refilled with the same rows in the same order, most
// cells unchanged) compares each cell with what stood there, next in memory,
// instead of looking its text up among all the grid's texts.
class ContentWidth::CellWidths {
 public:
  int Width(const QTableView& view, const QModelIndex& index) {
    std::array<QModelRoleData, 6> roles{QModelRoleData(Qt::DisplayRole),    QModelRoleData(Qt::TextAlignmentRole),
                                        QModelRoleData(Qt::FontRole),       QModelRoleData(Qt::DecorationRole),
                                        QModelRoleData(Qt::CheckStateRole), QModelRoleData(Qt::SizeHintRole)};
    index.multiData(roles);
    const bool textOnly = roles[0].data().typeId() == QMetaType::QString && !roles[2].data().isValid() &&
                          !roles[3].data().isValid() && !roles[4].data().isValid() && !roles[5].data().isValid();
    if (!textOnly) return view.sizeHintForIndex(index).width();
    const Key key{roles[0].data().toString(), Alignment(roles[1].data()), view.itemDelegateForIndex(index)};
    Placed& placed = PlacedAt(index.row(), index.column());
    if (placed.width >= 0 && placed.key == key) return placed.width;
    placed = {key, widths_.Get(key, key.text.size(), [&] { return Measure(view, index, key.text); })};
    return placed.width;
  }

  void Clear() {
    widths_.Clear();
    places_.clear();
  }
  // A pass over the columns meets up to every cell of the grid: all of them
  // stay measured, so that a refill of the same rows measures none again.
  void FollowGrid(int rows, int columns) {
    widths_.FollowPass(static_cast<qsizetype>(rows) * columns);
    rows_ = static_cast<size_t>(rows);
  }

 private:
  struct Key {
    QString text;
    int alignment;
    const QAbstractItemDelegate* delegate;
    bool operator==(const Key& other) const {
      return alignment == other.alignment && delegate == other.delegate && text == other.text;
    }
  };
  friend size_t qHash(const Key& key, size_t seed) {
    return qHashMulti(seed, key.text, key.alignment, key.delegate);
  }
  // What a place held when it was read last; a width of -1 for none. Each
  // costs 48 bytes, its text shared with the grid's key of that text.
  struct Placed {
    Key key{QString(), 0, nullptr};
    int width = -1;
  };
  // By column, then row: kept up to the most rows the grid held since its
  // font last changed.
  Placed& PlacedAt(int row, int column) {
    if (places_.size() <= column) places_.resize(column + 1);
    std::vector<Placed>& rows = places_[column];
    const size_t place = static_cast<size_t>(row);
    if (rows.size() <= place) {
      // At once for all the grid's rows, not by doubling past them.
      if (rows.capacity() <= place) rows.reserve(std::max(rows_, place + 1));
      rows.resize(place + 1);
    }
    return rows[place];
  }

  // Models give an alignment as flags or as a number; flags are read as
  // they are, without the general conversion of a variant.
  static int Alignment(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<Qt::Alignment>())
      return static_cast<int>(*static_cast<const Qt::Alignment*>(value.constData()));
    return value.toInt();
  }

  // A text too long for the screen counts as that wide, found without
  // measuring it whole: the view draws it cut.
  static int Measure(const QTableView& view, const QModelIndex& index, const QString& text) {
    if (text.size() > ShownText::kMaxLength) {
      const int room = ScreenWidth(view);
      if (TextWidths(view.font()).AdvanceWithin(text, room) > room) return room;
    }
    return view.sizeHintForIndex(index).width();
  }

  WidthCache<Key, int> widths_;
  QList<std::vector<Placed>> places_;
  // The grid's rows at the last pass.
  size_t rows_ = 0;
};

ContentWidth::ContentWidth(QWidget* owner) : QObject(owner), owner_(owner) {
  owner->installEventFilter(this);
}

ContentWidth::~ContentWidth() = default;

ContentWidth* ContentWidth::Of(QWidget* owner) {
  if (auto* fit = owner->findChild<ContentWidth*>(QString(), Qt::FindDirectChildrenOnly))
    return fit;
  auto* fit = new ContentWidth(owner);
  if (auto* view = qobject_cast<QTableView*>(owner)) fit->WatchView(view);
  if (auto* combo = qobject_cast<QComboBox*>(owner)) fit->WatchItems(combo);
  return fit;
}

namespace {

// A change of these roles may change what a cell or item needs; others (an
// item's data of its own) leave its width as it is.
bool ChangesWidth(const QList<int>& roles) {
  if (roles.isEmpty()) return true;
  for (const int role : {Qt::DisplayRole, Qt::EditRole, Qt::FontRole, Qt::DecorationRole,
                         Qt::CheckStateRole, Qt::SizeHintRole, Qt::TextAlignmentRole})
    if (roles.contains(role)) return true;
  return false;
}

}  // namespace

// A combo box fits again whenever its items change: by the items added, or
// those written over, which only widen it; by all its items when one as wide
// as the widest goes or the list starts over. The connections end with its
// list, which the box deletes before its model.
void ContentWidth::WatchItems(QComboBox* combo) {
  const QAbstractItemModel* model = combo->model();
  QObject* list = combo->view();
  connect(model, &QAbstractItemModel::rowsInserted, list,
          [this](const QModelIndex&, int first, int last) { FitItems(std::pair{first, last}); });
  connect(model, &QAbstractItemModel::dataChanged, list,
          [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
            if (ChangesWidth(roles)) FitItems(std::pair{topLeft.row(), bottomRight.row()});
          });
  connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, list,
          [this, combo](const QModelIndex&, int first, int last) {
            if (itemsExact_ && WidestItem(*combo, first, last, ItemRoom(*combo)).widest >= items_.widest)
              itemsExact_ = false;
          });
  const auto fitAll = [this] {
    itemsExact_ = false;
    FitItems(std::nullopt);
  };
  connect(model, &QAbstractItemModel::rowsRemoved, list, [this] { FitItems(std::nullopt); });
  connect(model, &QAbstractItemModel::modelReset, list, fitAll);
  connect(model, &QAbstractItemModel::layoutChanged, list, fitAll);
}

// The view's model at the first call is the one followed. The connections
// end with the viewport: a view that is destroyed deletes it before its own
// model, which still tells of its rows going.
void ContentWidth::WatchView(QTableView* view) {
  view_ = view;
  viewport_ = view->viewport();
  cells_ = std::make_unique<CellWidths>();
  viewport_->installEventFilter(this);
  // A header of a font of its own measures its sections in it.
  view->horizontalHeader()->installEventFilter(this);
  QAbstractItemModel* model = view->model();
  const auto fitAnew = [this] {
    ForgetColumns();
    FitColumns(0, LastColumn());
  };
  connect(model, &QAbstractItemModel::dataChanged, viewport_,
          [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
            if (ChangesWidth(roles)) GrowColumns(topLeft, bottomRight, true);
          });
  connect(model, &QAbstractItemModel::rowsInserted, viewport_,
          [this, model](const QModelIndex& parent, int first, int last) {
            GrowColumns(model->index(first, 0, parent),
                        model->index(last, model->columnCount(parent) - 1, parent), false);
          });
  connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, viewport_,
          [this](const QModelIndex& parent, int first, int last) {
            if (parent == view_->rootIndex()) NoteRowsGoing(first, last);
          });
  connect(model, &QAbstractItemModel::rowsRemoved, viewport_, [this] { FitColumns(0, LastColumn()); });
  connect(model, &QAbstractItemModel::columnsInserted, viewport_, fitAnew);
  connect(model, &QAbstractItemModel::columnsRemoved, viewport_, fitAnew);
  connect(model, &QAbstractItemModel::modelReset, viewport_, fitAnew);
  connect(model, &QAbstractItemModel::layoutChanged, viewport_,
          [this, fitAnew](const QList<QPersistentModelIndex>&, QAbstractItemModel::LayoutChangeHint hint) {
            if (hint == QAbstractItemModel::VerticalSortHint)
              RowsSorted();
            else
              fitAnew();
          });
  connect(model, &QAbstractItemModel::headerDataChanged, viewport_,
          [this](Qt::Orientation orientation, int first, int last) {
            if (orientation == Qt::Horizontal) FitColumns(first, last);
          });
}

// The texts are read as they stand: a model may have written its cells since
// it last told of a change.
void ContentWidth::SetColumnWidths(QTableView* view, const QList<int>& widthsTwips) {
  ContentWidth* fit = Of(view);
  fit->minimums_.clear();
  for (int twips : widthsTwips) fit->minimums_.append(frmTwips::ToPixels(twips));
  fit->ForgetColumns();
  fit->FitColumns(0, static_cast<int>(fit->minimums_.size()) - 1);
}

void ContentWidth::FillWithLastColumn(QTableView* view) {
  ContentWidth* fit = Of(view);
  fit->fillWithLast_ = true;
  fit->FitColumns(fit->LastColumn(), fit->LastColumn());
}

void ContentWidth::GiveWayWithColumn(QTableView* view, int column) {
  ContentWidth* fit = Of(view);
  fit->givingColumn_ = column;
  fit->FitColumns(column, column);
}

void ContentWidth::FitText(QWidget* control) {
  if (!IsPlacedCaption(*control)) return;
  ContentWidth* fit = Of(control);
  // A caption whose text changes asks its shown parent to lay it out again.
  if (QWidget* parent = control->parentWidget()) parent->installEventFilter(fit);
  fit->minimums_ = {control->width()};
  fit->fitted_.reset();
  fit->FitControl();
}

// The window's own labels and buttons: on it or on its panels and frames,
// not those another control places inside itself.
void ContentWidth::FitTexts(QWidget* container) {
  for (QWidget* control : container->findChildren<QWidget*>()) {
    const QWidget* parent = control->parentWidget();
    if (parent == container || parent->metaObject() == &QWidget::staticMetaObject ||
        qobject_cast<const QFrame*>(parent) != nullptr)
      FitText(control);
  }
}

void ContentWidth::Refit(QWidget* control) {
  // A view's columns are fitted by their own rules, never as a caption.
  auto* fit = control->findChild<ContentWidth*>(QString(), Qt::FindDirectChildrenOnly);
  if (fit != nullptr && fit->view_ == nullptr) fit->FitControl();
}

void ContentWidth::ShowPath(QLabel* label, const QString& path) {
  ContentWidth* fit = Of(label);
  fit->path_ = true;
  fit->wholeText_.clear();
  fit->cutText_.clear();
  label->setText(path);
  label->setToolTip(path);
  fit->fitted_.reset();
  fit->FitControl();
}

bool ContentWidth::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool fontChange = type == QEvent::FontChange || type == QEvent::StyleChange;
  if (fontChange &&
      (watched == owner_ || (view_ != nullptr && watched == view_->horizontalHeader()))) {
    if (view_ != nullptr) {
      cells_->Clear();
      ForgetColumns();
      FitColumns(0, LastColumn());
    } else {
      itemsExact_ = false;
      FitControl();
    }
  } else if (view_ == nullptr && ((type == QEvent::Show && watched == owner_) ||
                                   (type == QEvent::LayoutRequest &&
                                    watched == owner_->parentWidget()))) {
    // Texts given before the window showed, or changed while it shows.
    FitControl();
  } else if (fillWithLast_ && type == QEvent::Resize && watched == viewport_) {
    FitColumns(LastColumn(), LastColumn());
  } else if (givingColumn_ >= 0 && type == QEvent::Resize && watched == viewport_) {
    FitColumns(givingColumn_, givingColumn_);
  }
  return false;
}

int ContentWidth::LastColumn() const {
  return view_->model()->columnCount(view_->rootIndex()) - 1;
}

// A column given no width keeps the one it has; the filling column takes at
// least what the others leave of the view, the column that gives way that
// alone.
int ContentWidth::Minimum(int column) const {
  if (column == givingColumn_)
    return qMax(0, viewport_->width() - (view_->horizontalHeader()->length() - view_->columnWidth(column)));
  if (!fillWithLast_ || column != LastColumn()) return minimums_.value(column, -1);
  int left = viewport_->width();
  for (int other = 0; other < column; ++other) left -= view_->columnWidth(other);
  return qMax(minimums_.value(column, 0), left);
}

// Row by row: a model that makes its cells from one record a row (an entry,
// a runner) reads each record once for all the columns, not once for each
// column, long after it left the processor's caches.
QList<int> ContentWidth::WidestTexts(const QList<int>& columns, int firstRow, int lastRow) const {
  const QAbstractItemModel& model = *view_->model();
  const QModelIndex root = view_->rootIndex();
  cells_->FollowGrid(model.rowCount(root), model.columnCount(root));
  QList<int> widest(columns.size(), 0);
  if (columns.isEmpty()) return widest;
  for (int row = firstRow; row <= lastRow; ++row)
    for (qsizetype i = 0; i < columns.size(); ++i)
      widest[i] = qMax(widest[i], cells_->Width(*view_, model.index(row, columns[i], root)));
  for (int& width : widest) width += CellRoom(*view_);
  return widest;
}

int ContentWidth::TextWidth(int column, int firstRow, int lastRow) const {
  return WidestTexts({column}, firstRow, lastRow).first();
}

// The columns from `firstColumn` to `lastColumn` that are fitted to their texts.
QList<int> ContentWidth::FittedColumns(int firstColumn, int lastColumn) const {
  QList<int> fitted;
  for (int column = qMax(0, firstColumn); column <= lastColumn; ++column)
    if (Minimum(column) >= 0) fitted << column;
  return fitted;
}

int ContentWidth::CellWidth(const QTableView& view, const QModelIndex& index) {
  return view.sizeHintForIndex(index).width() + CellRoom(view);
}

ContentWidth::ColumnTexts& ContentWidth::Column(int column) {
  if (columns_.size() <= column) columns_.resize(column + 1);
  return columns_[column];
}

void ContentWidth::ForgetColumns() {
  columns_.clear();
}

ContentWidth::GrowthHold::GrowthHold(QWidget* control)
    : fit_(qobject_cast<QTableView*>(control) != nullptr
               ? Of(control)
               : control->findChild<ContentWidth*>(QString(), Qt::FindDirectChildrenOnly)) {
  if (fit_ != nullptr) ++fit_->holds_;
}

ContentWidth::GrowthHold::~GrowthHold() {
  if (fit_ == nullptr || --fit_->holds_ > 0) return;
  if (fit_->view_ != nullptr) {
    fit_->GrowHeldColumns();
  } else if (std::exchange(fit_->itemsHeld_, false)) {
    fit_->FitControl();
  }
}

// A column whose texts are known is not measured again: a pass over its rows
// comes only after they changed in a way their growth could not follow.
void ContentWidth::FitColumns(int firstColumn, int lastColumn) {
  if (holds_ > 0) {
    heldFit_ =
        heldFit_ ? std::pair{qMin(heldFit_->first, firstColumn), qMax(heldFit_->second, lastColumn)}
                 : std::pair{firstColumn, lastColumn};
    return;
  }
  const int rows = view_->model()->rowCount(view_->rootIndex());
  const QList<int> fitted = FittedColumns(firstColumn, lastColumn);
  QList<int> unknown;
  for (const int column : fitted)
    if (!Column(column).exact) unknown << column;
  const QList<int> widest = WidestTexts(unknown, 0, rows - 1);
  for (qsizetype i = 0; i < unknown.size(); ++i) Column(unknown[i]) = {widest[i], true};
  const QHeaderView* header = view_->horizontalHeader();
  // The filling column's minimum follows the widths of the columns before it.
  for (const int column : fitted) {
    int width = qMax(Minimum(column), Column(column).widest);
    if (!header->isHidden()) width = qMax(width, SectionWidth(*header, column));
    if (view_->columnWidth(column) != width) view_->setColumnWidth(column, width);
  }
  // The column that gives way follows the widths the others took.
  if (givingColumn_ >= 0 && (firstColumn != givingColumn_ || lastColumn != givingColumn_))
    FitColumns(givingColumn_, givingColumn_);
}

// Changed texts only widen: a column narrows again when rows go or the font changes.
void ContentWidth::GrowColumns(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                               bool overwritten) {
  if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.parent() != view_->rootIndex())
    return;
  if (holds_ > 0) {
    if (heldRows_.size() <= bottomRight.column())
      heldRows_.resize(bottomRight.column() + 1, {-1, -1});
    // Rows written before and below the new ones move down with them.
    const int added = overwritten ? 0 : bottomRight.row() - topLeft.row() + 1;
    for (auto& [first, last] : heldRows_) {
      if (first >= topLeft.row()) first += added;
      if (last >= topLeft.row()) last += added;
    }
    for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
      auto& [first, last] = heldRows_[column];
      first = first < 0 ? topLeft.row() : qMin(first, topLeft.row());
      last = qMax(last, bottomRight.row());
      if (overwritten) Column(column).exact = false;
    }
    return;
  }
  const QList<int> fitted = FittedColumns(topLeft.column(), bottomRight.column());
  const QList<int> widest = WidestTexts(fitted, topLeft.row(), bottomRight.row());
  for (qsizetype i = 0; i < fitted.size(); ++i) {
    ColumnTexts& texts = Column(fitted[i]);
    texts.widest = qMax(texts.widest, widest[i]);
    if (overwritten) texts.exact = false;
    if (widest[i] > view_->columnWidth(fitted[i])) view_->setColumnWidth(fitted[i], widest[i]);
  }
  if (givingColumn_ >= 0) FitColumns(givingColumn_, givingColumn_);
}

// Rows about to go: a column whose widest text goes with them is measured
// again once they went, the others keep their widths. While held, the rows
// written move, so their columns are measured whole at the end.
void ContentWidth::NoteRowsGoing(int firstRow, int lastRow) {
  for (int column = 0; column < columns_.size(); ++column) {
    ColumnTexts& texts = columns_[column];
    if (!texts.exact) continue;
    const bool heldWritten = column < heldRows_.size() && heldRows_[column].first >= 0;
    if (heldWritten || TextWidth(column, firstRow, lastRow) >= texts.widest) texts.exact = false;
  }
}

// Rows sorted keep the texts of every column. While held, the rows written
// have moved, so their columns are measured whole at the end.
void ContentWidth::RowsSorted() {
  if (holds_ == 0 || heldRows_.isEmpty()) return;
  for (int column = 0; column < heldRows_.size(); ++column)
    if (heldRows_[column].first >= 0) Column(column).exact = false;
  FitColumns(0, LastColumn());
}

// Once the hold ends: the rows written widen their columns, and then the
// columns to fit are fitted to all their texts, all measured with one cache.
void ContentWidth::GrowHeldColumns() {
  const QList<std::pair<int, int>> held = std::exchange(heldRows_, {});
  const std::optional<std::pair<int, int>> fit = std::exchange(heldFit_, std::nullopt);
  if (view_ == nullptr) return;
  const int rows = view_->model()->rowCount(view_->rootIndex());
  const int columns = view_->model()->columnCount(view_->rootIndex());
  for (int column = 0; column < qMin(columns, static_cast<int>(held.size())); ++column) {
    const auto [first, last] = held[column];
    if (first < 0 || first >= rows || Minimum(column) < 0) continue;
    const int width = TextWidth(column, first, qMin(last, rows - 1));
    ColumnTexts& texts = Column(column);
    texts.widest = qMax(texts.widest, width);
    const bool fitted = fit && column >= fit->first && column <= fit->second;
    if (!fitted && width > view_->columnWidth(column)) view_->setColumnWidth(column, width);
  }
  if (fit) FitColumns(fit->first, fit->second);
}

ContentWidth::Items ContentWidth::WidestItem(const QComboBox& combo, int first, int last, qreal room) const {
  TextWidths widths(combo.font());
  Items items;
  for (int item = first; item <= last; ++item) {
    const QString text = combo.itemText(item);
    const qreal width = widths.AdvanceWithin(text, room);
    const int icon = combo.itemIcon(item).isNull() ? 0 : combo.iconSize().width() + 4;
    items.widest = std::max(items.widest, width + icon);
    items.beyondRoom = items.beyondRoom || (text.size() > ShownText::kMaxLength && width > room);
  }
  return items;
}

// `added`: the items added or written over, which widen the box by theirs;
// none: the box fits its items as they stand.
void ContentWidth::FitItems(std::optional<std::pair<int, int>> added) {
  if (holds_ > 0) {
    itemsHeld_ = true;
    itemsExact_ = false;
    return;
  }
  if (added && itemsExact_) {
    const auto& combo = static_cast<const QComboBox&>(*owner_);
    const Items items = WidestItem(combo, added->first, added->second, ItemRoom(combo));
    items_ = {std::max(items_.widest, items.widest), items_.beyondRoom || items.beyondRoom};
  }
  FitControl();
}

// A label or button whose text no room shows whole shows the beginning its
// place has room for, with an ellipsis: a line of another computer's chat or
// a file's field, however long, costs a few measures of pieces about as long
// as the room.
void ContentWidth::ElideBeyondRoom() {
  auto* label = qobject_cast<QLabel*>(owner_);
  auto* button = qobject_cast<QAbstractButton*>(owner_);
  const QString shown = CaptionText(*owner_);
  // A text cut here is cut again from the whole, in a new font or room.
  const QString text = !cutText_.isNull() && shown == cutText_ ? wholeText_ : shown;
  QString cut;
  if ((text.size() > ShownText::kMaxLength || path_) &&
      (label == nullptr || !IsRichText(*label, text))) {
    if (label != nullptr && label->wordWrap() && !path_) {
      const int room = ScreenHeight(*label);
      const auto height = [label](const QString& piece) { return LabelHeight(*label, piece); };
      if (!FitsWhole(text, room, height)) cut = CutToRoom(text, room, height);
    } else {
      const int chrome = label != nullptr ? LabelChrome(*label) : ButtonChrome(*button);
      const auto width = [label, button](const QString& piece) {
        return label != nullptr ? LabelTextWidth(*label, piece) : ButtonTextWidth(*button, piece);
      };
      // The room is measured from the parent's left; the text has what lies
      // right of the control's place.
      const int room = ShownRoom(*owner_);
      const int cutRoom = CutWidth(*owner_, room, minimums_.value(0)) - chrome;
      if (!FitsWhole(text, room - owner_->x() - chrome, width))
        cut = path_ ? CutMiddleToRoom(text, cutRoom, width) : CutToRoom(text, cutRoom, width);
    }
  }
  wholeText_ = cut.isNull() ? QString() : text;
  cutText_ = cut;
  const QString now = cut.isNull() ? text : cut;
  if (now == shown) return;
  if (label != nullptr)
    label->setText(now);
  else
    button->setText(now);
}

ContentWidth::FittedCaption ContentWidth::SeenCaption() const {
  const QWidget* parent = owner_->parentWidget();
  return {CaptionText(*owner_), owner_->font(), owner_->geometry(), parent != nullptr ? parent->size() : QSize()};
}

// The control grows away from the side its text keeps to: a label aligned
// right keeps its right edge, one centred its centre; a button keeps its left edge.
void ContentWidth::FitControl() {
  const auto* combo = qobject_cast<const QComboBox*>(owner_);
  int needed = 0;
  if (combo != nullptr) {
    if (holds_ > 0) {
      itemsHeld_ = true;
      return;
    }
    if (!itemsExact_) {
      items_ = WidestItem(*combo, 0, combo->count() - 1, ItemRoom(*combo));
      itemsExact_ = true;
    }
    needed = ComboWidth(*combo, items_.widest);
    // An item no room shows whole is shown cut by the box, as wide as its place has room for.
    const int room = ShownRoom(*combo);
    if (items_.beyondRoom && needed > room) needed = CutWidth(*combo, room, minimums_.value(0));
  } else {
    if (fitted_ == SeenCaption()) return;
    ElideBeyondRoom();
    needed = CaptionWidth(*owner_);
  }
  Qt::Alignment alignment = Qt::AlignLeft;
  if (const auto* label = qobject_cast<const QLabel*>(owner_))
    alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
  if (fittedWidth_ >= 0 && owner_->width() != fittedWidth_) minimums_ = {owner_->width()};
  const int width = qMax(minimums_.value(0), needed);
  QRect place = owner_->geometry();
  const QRect before = place;
  if (width != place.width()) {
    if (alignment & Qt::AlignRight)
      place.setLeft(place.right() + 1 - width);
    else if (alignment & Qt::AlignHCenter)
      place = QRect(place.x() + (place.width() - width) / 2, place.y(), width, place.height());
    else
      place.setWidth(width);
    owner_->setGeometry(place);
    MakeRoomSideways(*owner_, before);
  }
  fittedWidth_ = owner_->width();
  // A label takes the height its lines need at that width, a button the
  // height of its caption, and what stands below it moves down.
  if (const auto* label = qobject_cast<const QLabel*>(owner_))
    FlowDown::SetHeight(owner_, LabelHeight(*label));
  else if (const auto* button = qobject_cast<const QAbstractButton*>(owner_))
    FlowDown::SetHeight(owner_, ButtonHeight(*button));
  if (combo == nullptr) fitted_ = SeenCaption();
}

}  // namespace Common
