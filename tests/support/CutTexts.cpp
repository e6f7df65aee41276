#include "support/CutTexts.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QAbstractSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <cmath>

#include "common/ContentWidth.h"

namespace TestSupport {
namespace {

QString Name(const QWidget& widget) {
  const QString name = widget.objectName();
  return QString::fromLatin1(widget.metaObject()->className()) +
         (name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(name));
}

// The widest line of a text.
qreal TextWidth(const QFont& font, const QString& text) {
  const QFontMetricsF metrics(font);
  qreal widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

void Report(QStringList& cuts, const QWidget& widget, const QString& place, const QString& text,
            qreal needed, int has) {
  if (needed <= has) return;
  cuts << QStringLiteral("%1%2 \"%3\": needs %4 px, has %5")
              .arg(Name(widget), place, text)
              .arg(std::ceil(needed))
              .arg(has);
}

// A cell is drawn in the style's text rectangle of the cell less the text
// margin on each side; a wider text ends in "...".
void CheckCell(const QAbstractItemView& view, const QModelIndex& index, QStringList& cuts) {
  const QString text = index.data(Qt::DisplayRole).toString();
  const QRect rect = view.visualRect(index);
  if (text.isEmpty() || !rect.isValid()) return;
  QStyleOptionViewItem option;
  option.initFrom(&view);
  option.widget = &view;
  option.rect = rect;
  option.text = text;
  option.features = QStyleOptionViewItem::HasDisplay;
  const QVariant font = index.data(Qt::FontRole);
  option.font = font.isValid() ? font.value<QFont>().resolve(view.font()) : view.font();
  const QVariant alignment = index.data(Qt::TextAlignmentRole);
  option.displayAlignment = alignment.isValid() ? Qt::Alignment(alignment.toInt())
                                                : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
  if (!index.data(Qt::DecorationRole).isNull()) {
    option.features |= QStyleOptionViewItem::HasDecoration;
    const int small = view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view);
    option.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(small, small);
  }
  if (index.data(Qt::CheckStateRole).isValid())
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
  const QRect textRect = view.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &view);
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  Report(cuts, view, QStringLiteral(" cell (%1,%2)").arg(index.row()).arg(index.column()), text,
         TextWidth(option.font, text), textRect.width() - 2 * margin);
}

bool IsRowHidden(const QAbstractItemView& view, int row, const QModelIndex& parent) {
  if (const auto* table = qobject_cast<const QTableView*>(&view)) return table->isRowHidden(row);
  if (const auto* tree = qobject_cast<const QTreeView*>(&view))
    return tree->isRowHidden(row, parent);
  return false;
}

bool IsColumnHidden(const QAbstractItemView& view, int column) {
  if (const auto* table = qobject_cast<const QTableView*>(&view))
    return table->isColumnHidden(column);
  if (const auto* tree = qobject_cast<const QTreeView*>(&view)) return tree->isColumnHidden(column);
  return false;
}

void CheckCells(const QAbstractItemView& view, const QModelIndex& parent, QStringList& cuts) {
  const QAbstractItemModel& model = *view.model();
  const auto* tree = qobject_cast<const QTreeView*>(&view);
  for (int row = 0; row < model.rowCount(parent); ++row) {
    if (IsRowHidden(view, row, parent)) continue;
    for (int column = 0; column < model.columnCount(parent); ++column)
      if (!IsColumnHidden(view, column)) CheckCell(view, model.index(row, column, parent), cuts);
    const QModelIndex child = model.index(row, 0, parent);
    if (tree && tree->isExpanded(child)) CheckCells(view, child, cuts);
  }
}

// A section is drawn in the style's label rectangle less the header margins.
void CheckHeader(const QHeaderView& header, QStringList& cuts) {
  const QAbstractItemModel* model = header.model();
  if (model == nullptr) return;
  for (int section = 0; section < header.count(); ++section) {
    if (header.isSectionHidden(section)) continue;
    const QString text = model->headerData(section, header.orientation()).toString();
    if (text.isEmpty()) continue;
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.section = section;
    option.text = text;
    option.rect = header.orientation() == Qt::Horizontal
                      ? QRect(0, 0, header.sectionSize(section), header.height())
                      : QRect(0, 0, header.width(), header.sectionSize(section));
    const QRect textRect = header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
    const int margin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    Report(cuts, header, QStringLiteral(" section %1").arg(section), text,
           TextWidth(header.font(), text), textRect.width() - margin);
  }
}

// The part of a widget that its window shows: its ancestors clip it.
QRect ShownPart(const QWidget& widget, const QWidget& window) {
  QRect shown = widget.rect();
  for (const QWidget* ancestor = widget.parentWidget(); ancestor != nullptr;
       ancestor = ancestor->parentWidget()) {
    shown &= QRect(widget.mapFrom(ancestor, QPoint(0, 0)), ancestor->size());
    if (ancestor == &window) break;
  }
  return shown;
}

// A text on one line drawn in `room` by its alignment is cut where it passes
// the room or the part of the widget that shows.
void CheckLine(const QWidget& widget, const QWidget& window, const QString& text, qreal needed,
               const QRect& room, Qt::Alignment alignment, QStringList& cuts) {
  const QRect shown = room & ShownPart(widget, window);
  // A text its window does not show at all is not one cut short.
  if (shown.isEmpty()) return;
  qreal left = room.left();
  if (alignment & Qt::AlignRight)
    left = room.left() + room.width() - needed;
  else if (alignment & Qt::AlignHCenter)
    left = room.left() + (room.width() - needed) / 2;
  const qreal right = left + needed;
  if (left >= shown.left() && right <= shown.left() + shown.width()) return;
  cuts << QStringLiteral("%1 \"%2\": drawn from x %3 to %4, shown from %5 to %6")
              .arg(Name(widget), text)
              .arg(left)
              .arg(right)
              .arg(shown.left())
              .arg(shown.left() + shown.width());
}

// The top of lines `height` high that a style draws in `room` by their
// alignment: from its top unless they are centred or kept to its bottom.
qreal DrawnTop(const QRect& room, qreal height, Qt::Alignment alignment) {
  if (alignment & Qt::AlignVCenter) return room.top() + (room.height() - height) / 2;
  if (alignment & Qt::AlignBottom) return room.top() + room.height() - height;
  return room.top();
}

// True when a scroll area's viewport, between the widget and its window,
// clips the rows from `top` to `bottom`: the user scrolls to what it hides.
bool ScrolledPartly(const QWidget& widget, const QWidget& window, qreal top, qreal bottom) {
  for (const QWidget* ancestor = widget.parentWidget(); ancestor != nullptr && ancestor != &window;
       ancestor = ancestor->parentWidget()) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(ancestor->parentWidget());
    if (area == nullptr || area->viewport() != ancestor) continue;
    const int viewportTop = widget.mapFrom(ancestor, QPoint(0, 0)).y();
    if (top < viewportTop || bottom > viewportTop + ancestor->height()) return true;
  }
  return false;
}

// The widget itself or the nearest ancestor whose edges cut the rows from
// `top` to `bottom`, which a message names: the one to grow.
const QWidget& Cutting(const QWidget& widget, const QWidget& window, qreal top, qreal bottom) {
  for (const QWidget* clip = &widget; clip != nullptr; clip = clip->parentWidget()) {
    const int clipTop = widget.mapFrom(clip, QPoint(0, 0)).y();
    if (top < clipTop || bottom > clipTop + clip->height() || clip == &window) return *clip;
  }
  return window;
}

// Lines `height` high drawn in `room` by their alignment are cut where they
// pass the top or the bottom of the part of the widget that shows: its own
// edges, a parent too low, the window's edge. A text its window does not
// show at all, or shows only as far as a scroll area scrolls it, is not one
// cut short.
void CheckRows(const QWidget& widget, const QWidget& window, const QString& text, qreal height,
               const QRect& room, Qt::Alignment alignment, QStringList& cuts) {
  const QRect shown = ShownPart(widget, window);
  if ((room & shown).isEmpty()) return;
  const qreal top = DrawnTop(room, height, alignment);
  const qreal bottom = top + height;
  if (top >= shown.top() && bottom <= shown.top() + shown.height()) return;
  if (ScrolledPartly(widget, window, top, bottom)) return;
  cuts << QStringLiteral("%1 \"%2\": drawn from y %3 to %4, shown from %5 to %6 by %7")
              .arg(Name(widget), text)
              .arg(top)
              .arg(bottom)
              .arg(shown.top())
              .arg(shown.top() + shown.height())
              .arg(Name(Cutting(widget, window, top, bottom)));
}

QString WithoutTrailingLineEnds(QString text) {
  while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) text.chop(1);
  return text;
}

// Which cuts a check looks for: of a text too wide or too high for the
// control itself, or of lines that pass the top or bottom of what shows.
enum class Cuts { kOwnRoom, kVertical };

// A label clips what passes its contents less its margin and indent.
void CheckLabel(const QLabel& label, const QWidget& window, Cuts kind, QStringList& cuts) {
  const bool rich = label.textFormat() == Qt::RichText ||
                    (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
  const Qt::Alignment alignment =
      QStyle::visualAlignment(label.layoutDirection(), label.alignment());
  // Line ends after the last line, in a label that draws from its top, add
  // an empty line below what it shows, where nothing can be cut.
  const QString text = !rich && (alignment & Qt::AlignTop) ? WithoutTrailingLineEnds(label.text())
                                                           : label.text();
  if (text.isEmpty()) return;
  QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(),
                                             -label.margin());
  const int indent =
      label.indent() < 0 && label.frameWidth() > 0
          ? static_cast<int>(QFontMetricsF(label.font()).horizontalAdvance(u'x') / 2) -
                label.margin()
          : label.indent();
  if (indent > 0 && (alignment & Qt::AlignLeft)) room.setLeft(room.left() + indent);
  if (indent > 0 && (alignment & Qt::AlignRight)) room.setRight(room.right() - indent);
  QSizeF needed;
  if (rich) {
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(label.font());
    document.setHtml(text);
    if (label.wordWrap()) document.setTextWidth(room.width());
    needed = QSizeF(document.idealWidth(), document.size().height());
  } else if (label.wordWrap()) {
    needed = QFontMetricsF(label.font())
                 .boundingRect(QRectF(0, 0, room.width(), 1e6), Qt::TextWordWrap, text)
                 .size();
  } else {
    // The label's own measure of lines that do not wrap: whole pixels a line.
    needed = QSizeF(TextWidth(label.font(), text),
                    QFontMetrics(label.font()).boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, text).height());
  }
  if (kind == Cuts::kVertical) {
    // Lines the label's own height cuts are the label's own: those it holds
    // may still pass its parent's edge.
    if (needed.height() <= room.height())
      CheckRows(label, window, text, needed.height(), room, alignment, cuts);
    return;
  }
  // Wrapped lines that do not fit lose their last lines instead; lines that
  // do not wrap lose what passes the label's height, descenders first.
  if (label.wordWrap() && needed.width() <= room.width()) {
    Report(cuts, label, QStringLiteral(" (height)"), text, needed.height(), room.height());
  } else {
    CheckLine(label, window, text, needed.width(), room, alignment, cuts);
    if (!label.wordWrap())
      Report(cuts, label, QStringLiteral(" (height)"), text, needed.height(), room.height());
  }
}

// A button draws its caption in the style's contents rectangle of the
// button: a push button centres it, a check box or option button puts it
// beside its mark.
void CheckButton(const QAbstractButton& button, const QWidget& window, Cuts kind,
                 QStringList& cuts) {
  const QString text = button.text();
  if (text.isEmpty()) return;
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = text;
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  Qt::Alignment alignment = Qt::AlignHCenter;
  if (qobject_cast<const QCheckBox*>(&button)) contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(&button)) contents = QStyle::SE_RadioButtonContents;
  if (contents != QStyle::SE_PushButtonContents) alignment = Qt::AlignLeft;
  const QRect room = button.style()->subElementRect(contents, &option, &button);
  if (kind == Cuts::kVertical) {
    // Its lines are laid out in whole pixels, centred on its contents.
    const int lines = QFontMetrics(button.font()).size(Qt::TextShowMnemonic, text).height();
    CheckRows(button, window, text, lines, room, Qt::AlignVCenter, cuts);
    return;
  }
  const qreal icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
  const qreal needed = icon + QFontMetricsF(button.font()).size(Qt::TextShowMnemonic, text).width();
  CheckLine(button, window, text, needed, room, alignment, cuts);
}

// A line edit draws its text in its contents, centred unless kept to the top
// or bottom, clipped to them and scrolled sideways: what shows of that is
// cut only by its parents.
void CheckEdit(const QLineEdit& edit, const QWidget& window, QStringList& cuts) {
  const QString text = edit.displayText().isEmpty() ? edit.placeholderText() : edit.displayText();
  if (text.isEmpty()) return;
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.lineWidth =
      edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  const QMargins margins = edit.textMargins();
  const QRect room = edit.style()
                         ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                         .marginsRemoved(margins);
  const int height = std::min(QFontMetrics(edit.font()).height(), room.height());
  Qt::Alignment alignment = edit.alignment();
  if (!(alignment & (Qt::AlignTop | Qt::AlignBottom))) alignment |= Qt::AlignVCenter;
  CheckRows(edit, window, text, height, room, alignment, cuts);
}


// A closed combo box shows its current text in its edit field, less a pixel
// each side (an editable one: less its line edit's margins and cursor). Any
// item shows there once it is chosen, so an item that does not fit is cut.
void CheckCombo(const QComboBox& combo, const QWidget& window, QStringList& cuts) {
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = combo.isEditable();
  option.frame = combo.hasFrame();
  QRect room = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                             QStyle::SC_ComboBoxEditField, &combo);
  constexpr int kLineEditMargin = 2;
  constexpr int kCursor = 1;
  if (combo.isEditable())
    room.adjust(kLineEditMargin, 0, -kLineEditMargin - kCursor, 0);
  else
    room.adjust(1, 0, -1, 0);
  const auto check = [&](const QString& text, const QIcon& icon) {
    if (text.isEmpty()) return;
    const qreal needed =
        TextWidth(combo.font(), text) + (icon.isNull() ? 0 : combo.iconSize().width() + 4);
    CheckLine(combo, window, text, needed, room, Qt::AlignLeft, cuts);
  };
  if (combo.isEditable()) check(combo.currentText(), QIcon());
  for (int item = 0; item < combo.count(); ++item)
    check(combo.itemText(item), combo.itemIcon(item));
}

struct DrawnText {
  QString text;
  // In the parent's coordinates, within the part the window shows.
  QRect rect;
};

// Where a label, a button or a closed combo box draws its text.
DrawnText DrawnTextOf(const QWidget& widget, const QWidget& window) {
  QRect room;
  QString text;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
  int flags = 0;
  int icon = 0;
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    text = label->text();
    const int margin = label->margin();
    room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    // Line ends after the last line draw nothing below it.
    if (alignment & Qt::AlignTop) text = WithoutTrailingLineEnds(text);
    if (label->indent() > 0 && (alignment & Qt::AlignLeft))
      room.setLeft(room.left() + label->indent());
    if (label->wordWrap()) flags = Qt::TextWordWrap;
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
      QTextDocument document;
      document.setHtml(text);
      text = document.toPlainText();
    }
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    text = button->text();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    alignment = Qt::AlignCenter;
    if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
    if (contents != QStyle::SE_PushButtonContents) alignment = Qt::AlignLeft | Qt::AlignVCenter;
    flags = Qt::TextShowMnemonic;
    room = button->style()->subElementRect(contents, &option, button);
    if (!button->icon().isNull()) icon = button->iconSize().width() + 4;
  } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
    text = combo->currentText();
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    room = combo->style()
               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
               .adjusted(1, 0, -1, 0);
  }
  if (text.isEmpty()) return {};
  const QFontMetrics metrics(widget.font());
  const QSize size = metrics.boundingRect(room, int(alignment) | flags, text).size() + QSize(icon, 0);
  QRect drawn = QStyle::alignedRect(widget.layoutDirection(), alignment, size, room);
  // A single line: what its letters cover, from its base line (the room a
  // line keeps above and below its letters overlaps nothing a user sees).
  // Measured in a rectangle, a line takes a pixel more than the font's
  // height where that height has a fraction: fewer pixels than two lines
  // take is one line.
  const bool oneLine = size.height() < metrics.height() + metrics.lineSpacing();
  if (!text.contains(QLatin1Char('\n')) && oneLine) {
    const QRect ink = metrics.tightBoundingRect(text);
    drawn = QRect(drawn.left(), drawn.top() + metrics.ascent() + ink.top(), drawn.width(),
                  ink.height());
  }
  return {text, (drawn & ShownPart(widget, window)).translated(widget.pos())};
}

QString RectText(const QRect& rect) {
  return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The nearest of the widget's parents, up to its window, that does not hold
// it whole: the one to grow.
const QWidget& CuttingParent(const QWidget& widget, const QWidget& window) {
  for (const QWidget* clip = widget.parentWidget(); clip != nullptr; clip = clip->parentWidget()) {
    if (!QRect(widget.mapFrom(clip, QPoint(0, 0)), clip->size()).contains(widget.rect()) ||
        clip == &window)
      return *clip;
  }
  return window;
}

// A push button draws its frame out to its edges: one that a parent or the
// window shows only in part is cut, whole as its caption may be. A flat one
// draws no frame; one shown not at all, or scrolled partly out of view, is
// not cut short.
void CheckButtonFrame(const QPushButton& button, const QWidget& window, QStringList& cuts) {
  if (button.isFlat()) return;
  const QRect shown = ShownPart(button, window);
  if (shown.isEmpty() || shown == button.rect() || InScrollArea(button, window)) return;
  cuts << QStringLiteral("%1 \"%2\": shows %3 of its %4x%5, cut by %6")
              .arg(Name(button), button.text(), RectText(shown))
              .arg(button.width())
              .arg(button.height())
              .arg(Name(CuttingParent(button, window)));
}

// A menu bar shows on itself the titles it has room for, in full height, and
// folds the others into its extension "»": a title there is cut.
void CheckMenuBar(const QMenuBar& bar, QStringList& cuts) {
  QRect room = bar.rect();
  const auto* extension =
      bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"), Qt::FindDirectChildrenOnly);
  if (extension != nullptr && extension->isVisibleTo(&bar)) {
    if (bar.layoutDirection() == Qt::RightToLeft)
      room.setLeft(extension->geometry().right() + 1);
    else
      room.setRight(extension->x() - 1);
  }
  for (QAction* action : bar.actions()) {
    if (!action->isVisible() || action->isSeparator()) continue;
    const QRect title = bar.actionGeometry(action);
    if (room.contains(title)) continue;
    cuts << QStringLiteral("%1 title \"%2\": needs %3, shows in %4")
                .arg(Name(bar), action->text(), RectText(title), RectText(room));
  }
}

// A control a text below it cannot be read through: a button, a box to type
// or choose in, a grid, or anything that fills its background.
bool HidesWhatIsBelow(const QWidget& widget) {
  // A style sheet's background or border fills it, as does the palette's.
  if (widget.autoFillBackground() || widget.testAttribute(Qt::WA_StyledBackground)) return true;
  if (const auto* button = qobject_cast<const QPushButton*>(&widget)) return !button->isFlat();
  return qobject_cast<const QComboBox*>(&widget) != nullptr ||
         qobject_cast<const QLineEdit*>(&widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr ||
         qobject_cast<const QAbstractScrollArea*>(&widget) != nullptr;
}

// Controls of one parent drawn over each other: two texts on one another, or
// a text under a control that stands above it and hides it.
void CheckOverlaps(const QWidget& parent, const QWidget& window, QStringList& cuts) {
  QList<const QWidget*> shown;
  QList<DrawnText> texts;
  // Children are drawn in their order: a later one stands above.
  for (const QObject* child : parent.children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (widget == nullptr || widget->isWindow() || !widget->isVisibleTo(&window)) continue;
    shown << widget;
    texts << DrawnTextOf(*widget, window);
  }
  const auto body = [&window](const QWidget& widget) {
    return ShownPart(widget, window).translated(widget.pos());
  };
  for (int below = 0; below < shown.size(); ++below) {
    const QRect& text = texts[below].rect;
    if (text.isEmpty()) continue;
    // A text hidden whole is not one a user reads, cut or not, nor one that
    // what stands above its cover draws over.
    const auto hiddenWhole = [&](const QWidget* cover) {
      return HidesWhatIsBelow(*cover) && body(*cover).contains(text);
    };
    if (std::any_of(shown.begin() + below + 1, shown.end(), hiddenWhole)) continue;
    for (int above = below + 1; above < shown.size(); ++above) {
      const QWidget& cover = *shown[above];
      const bool partlyHidden = HidesWhatIsBelow(cover) && body(cover).intersects(text);
      if (!texts[above].rect.intersects(text) && !partlyHidden) continue;
      const QRect over = texts[above].rect.intersects(text) ? texts[above].rect : body(cover);
      cuts << QStringLiteral("%1 \"%2\" runs under %3%4 (%5 against %6)")
                  .arg(Name(*shown[below]), texts[below].text, Name(cover),
                       texts[above].text.isEmpty() ? QString()
                                                   : QStringLiteral(" \"%1\"").arg(texts[above].text),
                       RectText(text), RectText(over));
    }
  }
}

// Each shown widget of a window and the window itself.
QList<const QWidget*> ShownWidgets(const QWidget& window) {
  QList<const QWidget*> widgets{&window};
  for (const QWidget* child : window.findChildren<QWidget*>())
    if (child->isVisibleTo(&window)) widgets.append(child);
  return widgets;
}

}  // namespace

bool InScrollArea(const QWidget& widget, const QWidget& window) {
  for (const QWidget* ancestor = widget.parentWidget(); ancestor != nullptr && ancestor != &window;
       ancestor = ancestor->parentWidget())
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(ancestor->parentWidget());
        area != nullptr && area->viewport() == ancestor)
      return true;
  return false;
}

QStringList CutTexts(const QWidget& window) {
  QStringList cuts;
  QList<const QWidget*> widgets{&window};
  for (const QWidget* child : window.findChildren<QWidget*>()) widgets.append(child);
  for (const QWidget* widget : widgets) {
    if (widget != &window && !widget->isVisibleTo(&window)) continue;
    if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
      CheckHeader(*header, cuts);
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
      if (view->model() != nullptr) CheckCells(*view, view->rootIndex(), cuts);
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      CheckLabel(*label, window, Cuts::kOwnRoom, cuts);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      CheckButton(*button, window, Cuts::kOwnRoom, cuts);
      if (const auto* push = qobject_cast<const QPushButton*>(button)) CheckButtonFrame(*push, window, cuts);
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
      CheckCombo(*combo, window, cuts);
    } else if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
      CheckMenuBar(*bar, cuts);
    }
    CheckOverlaps(*widget, window, cuts);
  }
  cuts << VerticallyCutTexts(window);
  return cuts;
}

QStringList VerticallyCutTexts(const QWidget& window) {
  QStringList cuts;
  for (const QWidget* widget : ShownWidgets(window)) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      CheckLabel(*label, window, Cuts::kVertical, cuts);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      CheckButton(*button, window, Cuts::kVertical, cuts);
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
      CheckEdit(*edit, window, cuts);
    }
  }
  return cuts;
}

QStringList CutComboItems(const QWidget& window) {
  QStringList cuts;
  for (const QWidget* widget : ShownWidgets(window))
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
      CheckCombo(*combo, window, cuts);
  return cuts;
}

QStringList OverlappingTexts(const QWidget& window) {
  QStringList cuts;
  for (const QWidget* widget : ShownWidgets(window)) CheckOverlaps(*widget, window, cuts);
  return cuts;
}

namespace {

// Changes the face of every widget of a window and, when it goes, puts back
// the fonts, the place and size of every widget the new face moved (a window
// that grew, a panel its code placed), parents first, and the widgets the
// window hid or showed while it followed.
class FaceChange {
 public:
  FaceChange(QWidget& window, const QString& family) {
    QList<QWidget*> widgets{&window};
    widgets += window.findChildren<QWidget*>();
    for (QWidget* widget : widgets)
      saved_.append({widget, widget->font(), widget->testAttribute(Qt::WA_SetFont),
                     widget->geometry(), widget->isHidden()});
    for (QWidget* widget : widgets) {
      QFont font = widget->font();
      font.setFamilies({family});
      widget->setFont(font);
    }
    Settle();
  }
  ~FaceChange() {
    for (const Saved& saved : saved_)
      if (saved.widget) saved.widget->setFont(saved.own ? saved.font : QFont());
    Settle();
    for (const Saved& saved : saved_)
      if (saved.widget && saved.widget->geometry() != saved.geometry)
        saved.widget->setGeometry(saved.geometry);
    Settle();
    for (const Saved& saved : saved_)
      if (saved.widget && saved.widget->isHidden() != saved.hidden)
        saved.widget->setHidden(saved.hidden);
  }
  FaceChange(const FaceChange&) = delete;
  FaceChange& operator=(const FaceChange&) = delete;

 private:
  struct Saved {
    QPointer<QWidget> widget;
    QFont font;
    bool own;
    QRect geometry;
    bool hidden;
  };
  // Layouts follow a font change when their requests are served. Serving one
  // can post another (a panel that grew asks its window to grow); each round
  // serves those the last one posted.
  static void Settle() {
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round)
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  }

  QList<Saved> saved_;
};

// A size given to a window, or to a control of it, before it first shows
// reaches it as it shows or is drawn (a screenshot): the controls its code
// places on a resize stand where they will be seen, parents first.
void SendPendingResizes(QWidget& window) {
  QList<QWidget*> widgets{&window};
  widgets += window.findChildren<QWidget*>();
  for (QWidget* widget : widgets) {
    if (!widget->testAttribute(Qt::WA_PendingResizeEvent)) continue;
    widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent resize(widget->size(), QSize());
    QCoreApplication::sendEvent(widget, &resize);
  }
}

}  // namespace

// The face of the second font set: a common one of other metrics than the
// program's own (wider Latin, lower lines).
constexpr char kSecondFontFamily[] = "DejaVu Sans";

QStringList CutTextsInBothFontSets(QWidget& window) {
  // What showing the window would do: its captions fitted to the texts they
  // have now, and the texts changed since laid out.
  window.ensurePolished();
  SendPendingResizes(window);
  for (QWidget* widget : window.findChildren<QWidget*>()) Common::ContentWidth::Refit(widget);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QStringList cuts = CutTexts(window);
  const QString family = QString::fromLatin1(kSecondFontFamily);
  const FaceChange change(window, family);
  for (const QString& cut : CutTexts(window)) cuts << QStringLiteral("in %1: %2").arg(family, cut);
  return cuts;
}

}  // namespace TestSupport
