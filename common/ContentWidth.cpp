#include "common/ContentWidth.h"

#include <QAbstractButton>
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
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "common/FlowDown.h"
#include "common/frmTwips.h"

namespace Common {

namespace {

// Texts are drawn at fractions of a pixel, their measures here are whole
// pixels: a pixel more keeps the last letter whole.
constexpr int kFractionRoom = 1;

// What a label on one line needs: its text in its font, with its frame, its
// margins and its indent. Measured here rather than asked of the label,
// whose own measure is still the old one while its font changes.
int LabelWidth(const QLabel& label) {
  if (label.text().isEmpty() || label.wordWrap()) return 0;
  const QFontMetrics metrics(label.font());
  int indent = label.indent();
  if (indent < 0 && label.frameWidth() > 0)
    indent = metrics.horizontalAdvance(u'x') - 2 * label.margin();
  if (indent < 0 || !(label.alignment() & (Qt::AlignLeft | Qt::AlignRight))) indent = 0;
  const int text =
      metrics.boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), 0, label.text()).width();
  return text + kFractionRoom + label.width() - label.contentsRect().width() +
         2 * label.margin() + indent;
}

// The height a label needs for its text at its present width: every line,
// wrapped or broken, in its font, with its frame and margins.
int LabelHeight(const QLabel& label) {
  const QString text = label.text();
  if (text.isEmpty()) return 0;
  const QRect contents = label.contentsRect();
  int room = contents.width() - 2 * label.margin();
  int indent = label.indent();
  if (indent < 0 && label.frameWidth() > 0)
    indent = static_cast<int>(QFontMetricsF(label.font()).horizontalAdvance(u'x') / 2) -
             label.margin();
  if (indent > 0 && (label.alignment() & (Qt::AlignLeft | Qt::AlignRight))) room -= indent;
  const int chrome = label.height() - contents.height() + 2 * label.margin();
  const bool rich = label.textFormat() == Qt::RichText ||
                    (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
  if (rich) {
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

// What a button needs: its caption and icon, and the room its style keeps
// around them.
int ButtonWidth(const QAbstractButton& button) {
  if (button.text().isEmpty()) return 0;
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
  return frame + icon + kFractionRoom +
         QFontMetrics(button.font()).size(Qt::TextShowMnemonic, button.text()).width();
}

// What a button's caption needs in height: its lines in its font, in whole
// pixels, which its style centres on it.
int ButtonHeight(const QAbstractButton& button) {
  if (button.text().isEmpty()) return 0;
  return QFontMetrics(button.font()).size(Qt::TextShowMnemonic, button.text()).height();
}

// What a combo box needs: its widest item, with its icon, in the edit field
// where a chosen item shows (less a pixel each side, or an editable box's
// line edit margins and cursor), and the room its style keeps around it.
int ComboWidth(const QComboBox& combo) {
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = combo.isEditable();
  option.frame = combo.hasFrame();
  const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &combo);
  constexpr int kLineEditRoom = 2 + 2 + 1;
  const int textRoom = combo.isEditable() ? kLineEditRoom : 2;
  const QFontMetricsF metrics(combo.font());
  qreal widest = 0;
  for (int item = 0; item < combo.count(); ++item) {
    const int icon = combo.itemIcon(item).isNull() ? 0 : combo.iconSize().width() + 4;
    widest = std::max(widest, metrics.horizontalAdvance(combo.itemText(item)) + icon);
  }
  if (widest == 0) return 0;
  return combo.width() - field.width() + textRoom + static_cast<int>(std::ceil(widest));
}

// What a label, button or combo box needs to show its text whole; 0 for
// another control.
int CaptionWidth(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return LabelWidth(*label);
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
    return ButtonWidth(*button);
  if (const auto* combo = qobject_cast<const QComboBox*>(&control)) return ComboWidth(*combo);
  return 0;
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

// Within one fit the view's options stay the same, so a cell holding only a
// text (no font, icon, check box or size of its own) measures like every
// other such cell of that text, alignment and delegate: grids of times and
// ranks repeat few texts among thousands of cells.
class ContentWidth::CellWidths {
 public:
  explicit CellWidths(const QTableView& view) : view_(view) {}

  int Width(const QModelIndex& index) {
    std::array<QModelRoleData, 6> roles{QModelRoleData(Qt::DisplayRole),    QModelRoleData(Qt::TextAlignmentRole),
                                        QModelRoleData(Qt::FontRole),       QModelRoleData(Qt::DecorationRole),
                                        QModelRoleData(Qt::CheckStateRole), QModelRoleData(Qt::SizeHintRole)};
    index.multiData(roles);
    const bool textOnly = roles[0].data().typeId() == QMetaType::QString && !roles[2].data().isValid() &&
                          !roles[3].data().isValid() && !roles[4].data().isValid() && !roles[5].data().isValid();
    if (!textOnly) return view_.sizeHintForIndex(index).width();
    const Key key{roles[0].data().toString(), roles[1].data().toInt(), view_.itemDelegateForIndex(index)};
    const auto found = widths_.constFind(key);
    if (found != widths_.cend()) return *found;
    const int width = view_.sizeHintForIndex(index).width();
    widths_.insert(key, width);
    return width;
  }

 private:
  struct Key {
    QString text;
    int alignment;
    const QAbstractItemDelegate* delegate;
    bool operator==(const Key& other) const = default;
  };
  friend size_t qHash(const Key& key, size_t seed) {
    return qHashMulti(seed, key.text, key.alignment, key.delegate);
  }

  const QTableView& view_;
  QHash<Key, int> widths_;
};

ContentWidth::ContentWidth(QWidget* owner) : QObject(owner), owner_(owner) {
  owner->installEventFilter(this);
}

ContentWidth* ContentWidth::Of(QWidget* owner) {
  if (auto* fit = owner->findChild<ContentWidth*>(QString(), Qt::FindDirectChildrenOnly))
    return fit;
  auto* fit = new ContentWidth(owner);
  if (auto* view = qobject_cast<QTableView*>(owner)) fit->WatchView(view);
  if (auto* combo = qobject_cast<QComboBox*>(owner)) fit->WatchItems(combo);
  return fit;
}

// A combo box fits again whenever its items change. The connections end with
// its list, which the box deletes before its model.
void ContentWidth::WatchItems(QComboBox* combo) {
  const QAbstractItemModel* model = combo->model();
  QObject* list = combo->view();
  const auto fit = [this] { FitControl(); };
  connect(model, &QAbstractItemModel::rowsInserted, list, fit);
  connect(model, &QAbstractItemModel::rowsRemoved, list, fit);
  connect(model, &QAbstractItemModel::dataChanged, list, fit);
  connect(model, &QAbstractItemModel::modelReset, list, fit);
  connect(model, &QAbstractItemModel::layoutChanged, list, fit);
}

// The view's model at the first call is the one followed. The connections
// end with the viewport: a view that is destroyed deletes it before its own
// model, which still tells of its rows going.
void ContentWidth::WatchView(QTableView* view) {
  view_ = view;
  viewport_ = view->viewport();
  viewport_->installEventFilter(this);
  // A header of a font of its own measures its sections in it.
  view->horizontalHeader()->installEventFilter(this);
  QAbstractItemModel* model = view->model();
  const auto fitAll = [this] { FitColumns(0, LastColumn()); };
  connect(model, &QAbstractItemModel::dataChanged, viewport_,
          [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
            GrowColumns(topLeft, bottomRight);
          });
  connect(model, &QAbstractItemModel::rowsInserted, viewport_,
          [this, model](const QModelIndex& parent, int first, int last) {
            GrowColumns(model->index(first, 0, parent),
                        model->index(last, model->columnCount(parent) - 1, parent));
          });
  connect(model, &QAbstractItemModel::rowsRemoved, viewport_, fitAll);
  connect(model, &QAbstractItemModel::columnsInserted, viewport_, fitAll);
  connect(model, &QAbstractItemModel::columnsRemoved, viewport_, fitAll);
  connect(model, &QAbstractItemModel::modelReset, viewport_, fitAll);
  connect(model, &QAbstractItemModel::layoutChanged, viewport_, fitAll);
  connect(model, &QAbstractItemModel::headerDataChanged, viewport_,
          [this](Qt::Orientation orientation, int first, int last) {
            if (orientation == Qt::Horizontal) FitColumns(first, last);
          });
}

void ContentWidth::SetColumnWidths(QTableView* view, const QList<int>& widthsTwips) {
  ContentWidth* fit = Of(view);
  fit->minimums_.clear();
  for (int twips : widthsTwips) fit->minimums_.append(frmTwips::ToPixels(twips));
  fit->FitColumns(0, static_cast<int>(fit->minimums_.size()) - 1);
}

void ContentWidth::FillWithLastColumn(QTableView* view) {
  ContentWidth* fit = Of(view);
  fit->fillWithLast_ = true;
  fit->FitColumns(fit->LastColumn(), fit->LastColumn());
}

void ContentWidth::FitText(QWidget* control) {
  if (!IsPlacedCaption(*control)) return;
  ContentWidth* fit = Of(control);
  // A caption whose text changes asks its shown parent to lay it out again.
  if (QWidget* parent = control->parentWidget()) parent->installEventFilter(fit);
  fit->minimums_ = {control->width()};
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

bool ContentWidth::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool fontChange = type == QEvent::FontChange || type == QEvent::StyleChange;
  if (fontChange &&
      (watched == owner_ || (view_ != nullptr && watched == view_->horizontalHeader()))) {
    if (view_ != nullptr)
      FitColumns(0, LastColumn());
    else
      FitControl();
  } else if (view_ == nullptr && ((type == QEvent::Show && watched == owner_) ||
                                   (type == QEvent::LayoutRequest &&
                                    watched == owner_->parentWidget()))) {
    // Texts given before the window showed, or changed while it shows.
    FitControl();
  } else if (fillWithLast_ && type == QEvent::Resize && watched == viewport_) {
    FitColumns(LastColumn(), LastColumn());
  }
  return false;
}

int ContentWidth::LastColumn() const {
  return view_->model()->columnCount(view_->rootIndex()) - 1;
}

// A column given no width keeps the one it has; the filling column takes at
// least what the others leave of the view.
int ContentWidth::Minimum(int column) const {
  if (!fillWithLast_ || column != LastColumn()) return minimums_.value(column, -1);
  int left = viewport_->width();
  for (int other = 0; other < column; ++other) left -= view_->columnWidth(other);
  return qMax(minimums_.value(column, 0), left);
}

int ContentWidth::TextWidth(int column, int firstRow, int lastRow, CellWidths& measured) const {
  int widest = 0;
  for (int row = firstRow; row <= lastRow; ++row)
    widest = qMax(widest, measured.Width(view_->model()->index(row, column, view_->rootIndex())));
  return widest + CellRoom(*view_);
}

int ContentWidth::CellWidth(const QTableView& view, const QModelIndex& index) {
  return view.sizeHintForIndex(index).width() + CellRoom(view);
}

ContentWidth::GrowthHold::GrowthHold(QTableView* view) : fit_(Of(view)) {
  ++fit_->holds_;
}

ContentWidth::GrowthHold::~GrowthHold() {
  if (--fit_->holds_ == 0) fit_->GrowHeldColumns();
}

void ContentWidth::FitColumns(int firstColumn, int lastColumn) {
  if (holds_ > 0) {
    heldFit_ =
        heldFit_ ? std::pair{qMin(heldFit_->first, firstColumn), qMax(heldFit_->second, lastColumn)}
                 : std::pair{firstColumn, lastColumn};
    return;
  }
  const int rows = view_->model()->rowCount(view_->rootIndex());
  const QHeaderView* header = view_->horizontalHeader();
  CellWidths measured(*view_);
  for (int column = qMax(0, firstColumn); column <= lastColumn; ++column) {
    const int minimum = Minimum(column);
    if (minimum < 0) continue;
    int width = qMax(minimum, TextWidth(column, 0, rows - 1, measured));
    if (!header->isHidden()) width = qMax(width, SectionWidth(*header, column));
    if (view_->columnWidth(column) != width) view_->setColumnWidth(column, width);
  }
}

// Changed texts only widen: a column narrows again when rows go or the font changes.
void ContentWidth::GrowColumns(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
  if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.parent() != view_->rootIndex())
    return;
  if (holds_ > 0) {
    if (heldRows_.size() <= bottomRight.column())
      heldRows_.resize(bottomRight.column() + 1, {-1, -1});
    for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
      auto& [first, last] = heldRows_[column];
      first = first < 0 ? topLeft.row() : qMin(first, topLeft.row());
      last = qMax(last, bottomRight.row());
    }
    return;
  }
  for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
    if (Minimum(column) < 0) continue;
    CellWidths measured(*view_);
    const int width = TextWidth(column, topLeft.row(), bottomRight.row(), measured);
    if (width > view_->columnWidth(column)) view_->setColumnWidth(column, width);
  }
}

// Once the hold ends: the columns to fit are fitted to all their texts, the
// others grow to the rows written, all measured with one cache.
void ContentWidth::GrowHeldColumns() {
  const QList<std::pair<int, int>> held = std::exchange(heldRows_, {});
  const std::optional<std::pair<int, int>> fit = std::exchange(heldFit_, std::nullopt);
  if (view_ == nullptr) return;
  if (fit) FitColumns(fit->first, fit->second);
  const int rows = view_->model()->rowCount(view_->rootIndex());
  const int columns = view_->model()->columnCount(view_->rootIndex());
  CellWidths measured(*view_);
  for (int column = 0; column < qMin(columns, static_cast<int>(held.size())); ++column) {
    const auto [first, last] = held[column];
    const bool fitted = fit && column >= fit->first && column <= fit->second;
    if (fitted || first < 0 || first >= rows || Minimum(column) < 0) continue;
    const int width = TextWidth(column, first, qMin(last, rows - 1), measured);
    if (width > view_->columnWidth(column)) view_->setColumnWidth(column, width);
  }
}

// The control grows away from the side its text keeps to: a label aligned
// right keeps its right edge, one centred its centre; a button keeps its left edge.
void ContentWidth::FitControl() {
  const int needed = CaptionWidth(*owner_);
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
}

}  // namespace Common
