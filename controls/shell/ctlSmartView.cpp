/*
 * Fills a frame with panes, each a ctlView, and lets the user split, swap, join, close and drag
 * them. layout_ holds the geometry in twips and decides what is possible; panes_ maps its pane ids
 * to widgets, which are moved to match. Init reads a layout text from the configuration and builds
 * the panes, once a view id and a client system are set. A title click opens the view menu for
 * that pane, bar clicks and drags arrive through eventFilter, and the user's changes end in
 * SaveLayout, which stores the text and rebuilds the bars.
 */
#include "controls/shell/ctlSmartView.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>

#include "client/data/clsDataSystem.h"
#include "client/data/clsRelayData.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/network/clsConfigData.h"
#include "client/score/clsTeamSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/ctlView.h"
#include "platform/Timer.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {

namespace {

// entry is the menu item's number: it keys lblView_, forms the object name (lblView24) and is what
// UpdateViewMenu uses to find the optional items, so it need not follow the table's order. A top
// of 0 marks an optional item, whose real place comes from SmartViewLayout::MenuLayout.
struct SmartViewMenuEntry {
  int entry;
  const char* captionKey;
  bool rightColumn;
  int top;
  qint32 viewType;
};

// The view menu's entries; an optional entry's top follows the event's data.
constexpr std::array<SmartViewMenuEntry, 23> kSmartViewMenuEntries{{
    {0, "RES_CLIENT_CONTROL_CLASS_VIEW", false, 300, ovtClassView},
    {1, "RES_CLIENT_CONTROL_COURSE_VIEW", false, 540, ovtCourseView},
    {2, "RES_CLIENT_CONTROL_START_LIST_VIEW", false, 780, ovtStartView},
    {3, "RES_CLIENT_CONTROL_RESULT_LIST_VIEW", false, 1020, ovtResultView},
    {24, "RES_CLIENT_CONTROL_PRIZE_VIEW", false, 1260, ovtPrizeView},
    {4, "RES_CLIENT_CONTROL_NOT_FINISH_LIST_VIEW", false, 1500, ovtMikikanView},
    {5, "RES_CLIENT_CONTROL_INTER_LIST_VIEW", false, 1740, ovtInterView},
    {19, "RES_CLIENT_CONTROL_RUNNER_LAP_VIEW", false, 1980, ovtRunnerLapView},
    {17, "RES_CAPTION_REPORT_VIEW", false, 2220, ovtReportView},
    {20, "RES_CLIENT_CONTROL_RANK_CHANGE_VIEW", false, 2460, ovtRankChangeView},
    {6, "RES_CLIENT_CONTROL_EVENT_DATA_VIEW", true, 300, ovtEventView},
    {7, "RES_CLIENT_CONTROL_OPERATION_VIEW", true, 540, ovtOperationView},
    {22, "RES_CLIENT_CONTROL_SUSPICIOUS_LIST_VIEW", true, 780, ovtSuspiciousListView},
    {21, "RES_CONTROL_TEST_RUN_VIEW", true, 1020, ovtTestCardView},
    {11, "RES_NETWORK_CONTROL_NETWORK_NODE_VIEW", true, 1260, ovtNodeView},
    {12, "RES_NETWORK_CONTROL_NETWORK_TREE_VIEW", true, 1500, ovtTreeView},
    {10, "RES_CLIENT_CONTROL_CHAT_DATA_VIEW", true, 1740, ovtChatView},
    {8, "RES_CONTROL_RELAY_ORDER_VIEW", true, 0, ovtRelayOrderView},
    {9, "RES_CONTROL_RELAY_RANK_VIEW", true, 0, ovtRelayRankView},
    {15, "RES_CONTROL_RELAY_RESULT_VIEW", true, 0, ovtRelayResultView},
    {27, "RES_TITLE_TEAM_ENTRY_LIST_VIEW", true, 0, ovtTeamEntryView},
    {28, "RES_TITLE_TEAM_RESULT_LIST_VIEW", true, 0, ovtTeamResultView},
    {18, "RES_LABEL_MULTI_DAY_RESULT_LIST", true, 0, ovtMultiDayResultView},
}};

constexpr int kSmartViewEntryWidth = 2115;
constexpr int kSmartViewEntryHeight = 255;
// Room between the columns and around them.
constexpr int kSmartViewColumnGap = 45;
// What the base menu has beyond its two columns. BuildMenu adds it to the measured columns, so
// entries 2115 wide give back exactly kMenuWidth.
constexpr int kSmartViewMenuFrame = SmartViewLayout::kMenuWidth - 2 * kSmartViewEntryWidth;
// The room a caption needs besides its text.
constexpr int kSmartViewCaptionPadding = 12;

QFrame* SmartViewBox(QWidget* parent, QFrame::Shape shape) {
  auto* box = new QFrame(parent);
  box->setFrameShape(shape);
  return box;
}

}  // namespace

ctlSmartView::ctlSmartView(QWidget* parent) : ctlSmartView(Design(), parent) {}

// layout_ reads the naming from design_ and not from the parameter, which has been moved from by
// then; design_ must stay declared before layout_ for that, as members are initialised in
// declaration order.
ctlSmartView::ctlSmartView(Design design, QWidget* parent)
    : QFrame(parent),
      design_(std::move(design)),
      backColor_(0xC0C0C0),
      layout_(design_.naming),
      timResize_(new Platform::Timer(this)) {
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  SetWidgetColor(this, QPalette::Window, backColor_);
  timResize_->setInterval(design_.resizeDelayMs);
  connect(timResize_, &Platform::Timer::timeout, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlSmartView.timResize_Timer"), [this] {
      timResize_->stop();
      FollowResize();
    });
  });
  picMove_ = new QFrame(this);
  picMove_->setAutoFillBackground(true);
  SetWidgetColor(picMove_, QPalette::Window, QColor(0x80, 0x80, 0x80));
  picMove_->hide();
  // A design may bring its own menu. The menu's size is read from the finished frame, so buildMenu
  // must size picBox_ itself, and the parts to be wired must carry the properties that WireMenu
  // looks for.
  if (design_.buildMenu) {
    picBox_ = new QFrame(this);
    picBox_->setObjectName(QStringLiteral("picBox"));
    picBox_->hide();
    design_.buildMenu(picBox_);
    menuWidth_ = picBox_->width() * Common::frmTwips::kTwipsPerPixel;
    menuHeight_ = picBox_->height() * Common::frmTwips::kTwipsPerPixel;
    WireMenu();
  } else {
    BuildMenu();
  }
  // The menu stands over the panes: it grows for its entries in the font in
  // use, and the view, whose panes fill it, does not grow for it.
  Common::FlowDown::PlaceApart(picBox_);
}

void ctlSmartView::FollowResize() {
  // Resizes before the first Init find no layout to scale.
  if (!initialised_) return;
  // A layout that did not fit is loaded anew at the new size.
  if (layoutFits_) {
    Rescale();
  } else {
    Init();
  }
}

void ctlSmartView::WireMenu() {
  // Parts are recognised by their dynamic properties: smartViewCommand sends a part's events to
  // eventFilter, smartViewViewType makes a ctlFloatButton's click change the current pane's view.
  // Parts added or marked after this call stay unwired.
  for (QWidget* part : picBox_->findChildren<QWidget*>()) {
    if (part->property("smartViewCommand").isValid()) part->installEventFilter(this);
    const QVariant viewType = part->property("smartViewViewType");
    auto* button = qobject_cast<ctlFloatButton*>(part);
    if (button == nullptr || !viewType.isValid()) continue;
    connect(button, &ctlFloatButton::Click, this, [this, viewType = viewType.toInt()] {
      Common::RunEventHandler(QStringLiteral("ctlSmartView.lblView_Click"),
                              [this, viewType] { ChangeView(viewType); });
    });
  }
}

ctlSmartView::~ctlSmartView() = default;

// The command pictures: a frame with the line along which the pane splits,
// or a cross.
QPixmap ctlSmartView::CommandPicture(int kind) {
  QPixmap picture(12, 12);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  // With a one-pixel pen drawRect outlines one pixel more than the size given, so 11 reaches the
  // edges of the 12-pixel picture.
  painter.drawRect(0, 0, 11, 11);
  // The same numbers travel in the smartViewCommand property: 0 splits into top and bottom, 1 side
  // by side, 2 closes the menu.
  if (kind == 0) painter.drawLine(0, 6, 11, 6);
  if (kind == 1) painter.drawLine(6, 0, 6, 11);
  if (kind == 2) {
    painter.drawLine(2, 2, 9, 9);
    painter.drawLine(9, 2, 2, 9);
  }
  return picture;
}

// Goes over the entries twice: the first pass makes the buttons and finds the widest caption, the
// second places them, as the column width is not known before. WireMenu comes after the properties
// are set, and UpdateViewMenu last, since it places the optional entries and sizes the boxes made
// here.
void ctlSmartView::BuildMenu() {
  picBox_ = new QFrame(this);
  picBox_->setObjectName(QStringLiteral("picBox"));
  picBox_->setAutoFillBackground(true);
  picBox_->setFrameShape(QFrame::Box);
  picBox_->hide();
  QFont font = picBox_->font();
  Common::basCommonFunction::ApplyCommonFont(font, 1, false, false);
  // A click on a command's picture or label reaches eventFilter.
  const auto command = [&](const char* name, int pictureKind, int left, int labelWidth,
                           const char* key) {
    auto* image = new QLabel(picBox_);
    image->setObjectName(QStringLiteral("img") + QLatin1String(name));
    image->setPixmap(CommandPicture(pictureKind));
    Placed(image, left, 60, 180, 180);
    auto* label = new QLabel(
        QLatin1Char(' ') + Common::basCommonFunction::GetResourceText(key) + QStringLiteral("  "),
        picBox_);
    label->setObjectName(QStringLiteral("lbl") + QLatin1String(name));
    label->setFont(font);
    PlaceFitted(label, left + 180, 60, labelWidth, 180);
    for (QLabel* clickable : {image, label})
      clickable->setProperty("smartViewCommand", QVariant::fromValue(pictureKind));
  };
  command("Joge", 0, 60, 405, "RES_CLIENT_CONTROL_SPLIT");
  command("Sayu", 1, 840, 405, "RES_CLIENT_CONTROL_SPLIT");
  command("Close", 2, 3420, 585, "RES_CLIENT_CONTROL_CLOSE");
  auto* shpBox = SmartViewBox(picBox_, QFrame::Box);
  shpBox->setObjectName(QStringLiteral("shpBox"));
  for (const char* column : {"shpBox1", "shpBox2"}) {
    SmartViewBox(picBox_, QFrame::Box)->setObjectName(QLatin1String(column));
  }
  auto* linBox = SmartViewBox(picBox_, QFrame::VLine);
  linBox->setObjectName(QStringLiteral("linBox"));
  for (const SmartViewMenuEntry& entry : kSmartViewMenuEntries) {
    auto* button = new ctlFloatButton(picBox_);
    button->setObjectName(QStringLiteral("lblView%1").arg(entry.entry));
    button->setStyle(ctlFloatButton::fbsRectangleButton);
    button->setCaption1(Common::basCommonFunction::GetResourceText(entry.captionKey));
    button->ApplyCommonCaptionFont();
    // The padding is in pixels, so it is added before the change to twips: a caption 150 pixels
    // wide asks for 162 pixels' worth. The width can only grow here, so the widest caption decides
    // for both columns.
    entryWidth_ = std::max(
        entryWidth_,
        (button->fontMetrics().horizontalAdvance(button->Caption1()) + kSmartViewCaptionPadding) *
            Common::frmTwips::kTwipsPerPixel);
    button->setProperty("smartViewViewType", QVariant::fromValue(entry.viewType));
    lblView_.insert(entry.entry, button);
  }
  // A language with longer captions widens both columns and the menu.
  const int rightColumn = entryWidth_ + kSmartViewColumnGap;
  menuWidth_ = 2 * entryWidth_ + kSmartViewMenuFrame;
  for (const SmartViewMenuEntry& entry : kSmartViewMenuEntries) {
    Placed(lblView_.value(entry.entry), entry.rightColumn ? rightColumn : 0, entry.top, entryWidth_,
           kSmartViewEntryHeight);
  }
  // These two were placed for the base width and move right by what the menu gained, which is 0 if
  // nothing widened. The shift is added to their present place, so it may run just once per menu.
  for (const char* name : {"imgClose", "lblClose"}) {
    QWidget* part = picBox_->findChild<QWidget*>(QLatin1String(name));
    part->move(part->pos() +
               QPoint(Common::frmTwips::ToPixels(menuWidth_ - SmartViewLayout::kMenuWidth), 0));
  }
  WireMenu();
  UpdateViewMenu();
}

void ctlSmartView::UpdateViewMenu() {
  // lblView_ is filled by BuildMenu alone, so the entries handled below do not exist in a menu the
  // design made.
  if (design_.buildMenu) return;
  bool relay = false;
  bool team = false;
  bool multiDay = false;
  // Without a connection all three stay false and the optional entries are hidden; the Connected
  // signal calls this method again.
  if (clientSystem_ != nullptr && dataSystem_ != nullptr &&
      clientSystem_->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect) {
    using OrvikClient2::DataObjectRole;
    if (const auto* relayData = dynamic_cast<const OrvikClient2::clsRelayData*>(
            dataSystem_->DataObject(DataObjectRole::Relay))) {
      const auto classes = relayData->RelayClassDataTable();
      relay = classes != nullptr && classes->Count() > 0;
    }
    if (const auto* teamSystem = dynamic_cast<const OrvikClient2::clsTeamSystem*>(
            dataSystem_->DataObject(DataObjectRole::Team))) {
      team = teamSystem->TeamClassDataTable().Count() > 0;
    }
    if (const auto* multiDayData = dynamic_cast<const OrvikClient2::clsMultiDayData*>(
            dataSystem_->DataObject(DataObjectRole::MultiDay))) {
      multiDay = multiDayData->DataExists();
    }
  }
  const SmartViewLayout::MenuEntries places = SmartViewLayout::MenuLayout(relay, team, multiDay);
  const auto placeOptional = [this](int entry, const std::optional<int>& top) {
    ctlFloatButton* button = lblView_.value(entry);
    if (top)
      Placed(button, entryWidth_ + kSmartViewColumnGap, *top, entryWidth_, kSmartViewEntryHeight);
    // An entry without a top is hidden but keeps its button, so a later call can bring it back.
    button->setVisible(top.has_value());
  };
  placeOptional(8, places.relayTops[0]);
  placeOptional(9, places.relayTops[1]);
  placeOptional(15, places.relayTops[2]);
  placeOptional(27, places.teamTops[0]);
  placeOptional(28, places.teamTops[1]);
  placeOptional(18, places.multiDayTop);
  // The optional entries lengthen the menu by extra, and the frames follow. At 0 the outer box
  // ends at 285 + 2445 = 2730 and the columns at 300 + 2430 = 2730, so their lower edges meet.
  const int extra = places.height - SmartViewLayout::kMenuBaseHeight;
  Placed(picBox_, picBox_->x() * Common::frmTwips::kTwipsPerPixel,
         picBox_->y() * Common::frmTwips::kTwipsPerPixel, menuWidth_, places.height);
  menuHeight_ = places.height;
  Placed(picBox_->findChild<QFrame*>(QStringLiteral("shpBox")), 0, 285, menuWidth_, 2445 + extra);
  Placed(picBox_->findChild<QFrame*>(QStringLiteral("shpBox1")), 0, 300, entryWidth_, 2430 + extra);
  Placed(picBox_->findChild<QFrame*>(QStringLiteral("shpBox2")), entryWidth_ + kSmartViewColumnGap,
         300, entryWidth_, 2430 + extra);
  // Takes the last 15 of the 45 twips between the columns: 30 + 15 ends where the right column
  // begins.
  Placed(picBox_->findChild<QFrame*>(QStringLiteral("linBox")), entryWidth_ + 30, 300, 15,
         2430 + extra);
}

// Panes take the client system when NewPane makes them; this method does not hand a new one to
// panes already open.
void ctlSmartView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  disconnect(connectedConnection_);
  clientSystem_ = clientSystem;
  if (clientSystem != nullptr) {
    connectedConnection_ =
        connect(clientSystem, &OrvikClient2::clsClientSystem::Connected, this, [this] {
          Common::RunEventHandler(QStringLiteral("ctlSmartView.mClientSystem_Connected"),
                                  [this] { UpdateViewMenu(); });
        });
    dataSystem_ = clientSystem->DataSystemObject();
  }
  UpdateViewMenu();
}

bool ctlSmartView::ViewVisible(const QString& controlName) const {
  // The pane class's own name matches any pane; other names are compared with the control a pane
  // holds. The answer is about which panes exist, not about whether they are on screen.
  for (const auto& [id, pane] : panes_) {
    if (pane == nullptr) continue;
    if (controlName == design_.paneClassName || pane->ControlTypeName() == controlName)
      return true;
  }
  return false;
}

void ctlSmartView::setBorderStyle(qint16 style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  setFrameShape(style != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
  emit PropertyChanged(QStringLiteral("BorderStyle"));
}

void ctlSmartView::setAppearance(qint16 appearance) {
  if (appearance == appearance_) return;
  appearance_ = appearance;
  setFrameShadow(appearance != 0 ? QFrame::Sunken : QFrame::Plain);
  emit PropertyChanged(QStringLiteral("Appearance"));
}

void ctlSmartView::setBackColor(const QColor& color) {
  if (color == backColor_) return;
  backColor_ = color;
  SetWidgetColor(this, QPalette::Window, color);
  emit PropertyChanged(QStringLiteral("BackColor"));
}

int ctlSmartView::InnerWidth() const {
  return contentsRect().width() * Common::frmTwips::kTwipsPerPixel;
}

int ctlSmartView::InnerHeight() const {
  return contentsRect().height() * Common::frmTwips::kTwipsPerPixel;
}

// Layout rectangles count from the inner corner of the frame, so the contents offset is added
// after placing. BarMouse takes it off again when it reads the position of picMove_ back.
void ctlSmartView::PlaceWidget(QWidget* widget, const SmartViewLayout::Rect& rect) const {
  Placed(widget, rect.left, rect.top, rect.width, rect.height);
  widget->move(widget->pos() + contentsRect().topLeft());
}

ctlView* ctlSmartView::PaneWidget(int id) const {
  const auto found = panes_.find(id);
  return found == panes_.end() ? nullptr : found->second.data();
}

QWidget* ctlSmartView::BarWidget(int barIndex) const {
  return barIndex >= 0 && barIndex < static_cast<int>(bars_.size()) ? bars_[barIndex] : nullptr;
}

// Gives 0 for a widget that is no pane of this view; currentPane_ uses 0 for none as well.
int ctlSmartView::PaneId(const QObject* pane) const {
  for (const auto& [id, widget] : panes_) {
    if (widget == pane) return id;
  }
  return 0;
}

ctlView* ctlSmartView::NewPane(qint32 viewType) {
  auto* pane = new ctlView(this);
  QString error;
  // A view that cannot be set is logged and its pane still returned, so its place in the layout
  // stays filled.
  if (!pane->SetView(viewType, &error))
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("ctlSmartView: ") + error);
  if (clientSystem_ != nullptr) {
    if (ViewTakesNetworkSystem(viewType)) {
      pane->setNetworkSystemObject(clientSystem_->NetworkSystemObject());
    } else {
      pane->setClientSystemObject(clientSystem_);
    }
  }
  return pane;
}

ctlView* ctlSmartView::MakePane(qint32 viewType) {
  ctlView* pane = NewPane(viewType);
  // The id is looked up when the signal comes and not now: AddPane and LoadText enter the widget
  // in panes_ after MakePane has returned.
  connect(pane, &ctlView::TitleClicked, this, [this, pane] {
    Common::RunEventHandler(QStringLiteral("ctlSmartView.viewCommon_TitleClicked"),
                            [this, pane] { OnTitleClicked(PaneId(pane)); });
  });
  connect(pane, &ctlView::CloseClicked, this,
          [this, pane](qint32& positionFlag, QObject*& nearControl) {
            Common::RunEventHandler(QStringLiteral("ctlSmartView.viewCommon_CloseClicked"), [&] {
              OnCloseClicked(PaneId(pane), positionFlag, nearControl);
            });
          });
  connect(pane, &ctlView::ObjectClicked, this, [this](const QString& objectId) {
    Common::RunEventHandler(QStringLiteral("ctlSmartView.viewCommon_ObjectClicked"),
                            [this, objectId] { OnObjectClicked(objectId); });
  });
  return pane;
}

void ctlSmartView::AddPane(qint32 viewType, const SmartViewLayout::Rect& rect) {
  ctlView* pane = MakePane(viewType);
  // The layout gives the id and the view index, so it comes before the steps that need them; the
  // pane is placed before it is shown.
  const int id = layout_.AddPane(viewType, design_.naming.nameOfType(viewType), rect);
  pane->setViewIndex(layout_.Find(id)->viewIndex);
  PlaceWidget(pane, rect);
  pane->show();
  panes_[id] = pane;
}

// A pane may be removed from inside its own signal: the widget goes once
// the event has returned.
void ctlSmartView::DropPane(int id) {
  // Removes the widget and its map entry but not the pane in layout_, which the caller deals with:
  // ChangeView calls RemovePane, and Init clears the whole layout. An unknown id does nothing.
  const auto found = panes_.find(id);
  if (found == panes_.end()) return;
  if (found->second != nullptr) {
    found->second->hide();
    found->second->deleteLater();
  }
  panes_.erase(found);
  if (currentPane_ == id) currentPane_ = 0;
}

void ctlSmartView::ShowPanesAsLaidOut() {
  for (const SmartViewLayout::Pane& pane : layout_.Panes()) {
    ctlView* widget = PaneWidget(pane.id);
    if (widget == nullptr) continue;
    widget->hide();
    PlaceWidget(widget, pane.rect);
    widget->show();
  }
}

// A pane's view may need more height for its content in the font in use
// than its share of the layout gives it: the height of its minimum size hint.
void ctlSmartView::HoldPaneContents() {
  const bool moved = layout_.HoldLeastHeights([this](int id) {
    const ctlView* pane = PaneWidget(id);
    const QWidget* view = pane != nullptr ? pane->View() : nullptr;
    // A widget without a size hint reports a height of -1, which max turns into 0, the same as for
    // a pane with no view: no least height is asked for.
    const int height = view != nullptr ? view->minimumSizeHint().height() : 0;
    return std::max(0, height) * Common::frmTwips::kTwipsPerPixel;
  });
  if (moved) ShowPanesAsLaidOut();
}

// False comes back in two cases: the text does not parse and nothing has changed, or Load could
// not place the whole layout. In the second case the panes that layout_ does hold still get their
// widgets, which Init then drops or keeps.
bool ctlSmartView::LoadText(const QString& text) {
  const auto stored = SmartViewLayout::Parse(text);
  if (!stored) return false;
  const bool placed = layout_.Load(*stored, InnerWidth(), InnerHeight());
  for (const SmartViewLayout::Pane& pane : layout_.Panes()) {
    ctlView* widget = MakePane(pane.viewType);
    widget->setViewIndex(pane.viewIndex);
    PlaceWidget(widget, pane.rect);
    widget->show();
    panes_[pane.id] = widget;
  }
  HoldPaneContents();
  return placed;
}

void ctlSmartView::Init() {
  if (viewId_.isEmpty() || clientSystem_ == nullptr) return;
  HideMenu();
  RemoveBars();
  // The ids come from layout_, so the widgets are dropped before it is cleared.
  for (const SmartViewLayout::Pane& pane : std::vector(layout_.Panes())) DropPane(pane.id);
  layout_.Clear();
  initialised_ = true;
  awaitingFirstShow_ = !isVisible();
  layoutFits_ = true;
  OrvikClient2::clsConfigData* config = clientSystem_->ConfigDataObject();
  QString text = config->Value(design_.category, viewId_);
  // The stored text is taken if it parses, then defaultContents_ if that parses, then the design's
  // default, which is not tested here. If LoadText refuses the chosen text, the fallback below
  // follows.
  if (!SmartViewLayout::Parse(text)) {
    text = SmartViewLayout::Parse(defaultContents_) ? defaultContents_ : design_.defaultText;
  }
  if (LoadText(text)) return;
  // The fallback is tried once: a control too small for it keeps what
  // could be placed rather than loading again and again.
  config->setValue(design_.category, viewId_, design_.fallbackText);
  // A layout that fitted in part has left widgets behind; they go before the fallback makes its
  // own.
  for (const SmartViewLayout::Pane& pane : std::vector(layout_.Panes())) DropPane(pane.id);
  if (!LoadText(design_.fallbackText)) {
    // Makes SaveLayout leave the configuration alone and FollowResize call Init again instead of
    // Rescale.
    layoutFits_ = false;
    Common::basCommonFunction::WriteDebugLog(
        QStringLiteral("ctlSmartView: the layout of %1 does not fit %2 x %3 twips")
            .arg(viewId_)
            .arg(InnerWidth())
            .arg(InnerHeight()));
  }
}

void ctlSmartView::Rescale() {
  // A size that cannot hold the panes is passed over and not saved, so the
  // operator's layout comes back once the control grows again.
  if (!layout_.Rescale(InnerWidth(), InnerHeight())) return;
  ShowPanesAsLaidOut();
  SaveLayout();
}

void ctlSmartView::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  if (!initialised_) return;
  // The size the control is first shown at after loading is followed at
  // once: the panes stand for it as they appear, instead of moving half a
  // second later and closing a view menu the user opened meanwhile.
  if (design_.resizeDelayMs == 0 || awaitingFirstShow_) {
    // A delay still running from an earlier resize would repeat the work done here.
    timResize_->stop();
    Common::RunEventHandler(QStringLiteral("ctlSmartView.Resize"), [this] { FollowResize(); });
  } else {
    timResize_->start();
  }
}

void ctlSmartView::showEvent(QShowEvent* event) {
  QFrame::showEvent(event);
  // Qt sends a hidden widget's pending resize before its show event, so resizeEvent has already
  // used the flag when it is cleared here.
  awaitingFirstShow_ = false;
  Common::RunEventHandler(QStringLiteral("ctlSmartView.Show"), [this] {
    if (!viewId_.isEmpty() && clientSystem_ != nullptr) SaveLayout();
  });
}

void ctlSmartView::HideMenu() {
  picBox_->hide();
}

void ctlSmartView::RemoveBars() {
  // deleteLater, because this also runs inside a bar's own mouse event: BarMouse calls SaveLayout,
  // and the bar must outlive that event.
  for (QFrame* bar : bars_) bar->deleteLater();
  bars_.clear();
  HideMenu();
}

// Besides storing the text this rebuilds what depends on the layout: the old bars go, panes get
// their least heights and InitBySmartView, then new bars are placed and closable panes marked. It
// has to follow a change of layout_, or the bars would stand at the old edges.
void ctlSmartView::SaveLayout() {
  RemoveBars();
  HoldPaneContents();
  for (const auto& [id, pane] : panes_) {
    if (pane != nullptr) pane->InitBySmartView();
  }
  const QString text = layout_.Text();
  // Leaving here means that no bars are placed either, and the stored text stays as it is.
  if (text.isEmpty() || clientSystem_ == nullptr || viewId_.isEmpty() || !layoutFits_) return;
  clientSystem_->ConfigDataObject()->setValue(design_.category, viewId_, text);
  PlaceBars();
}

void ctlSmartView::PlaceBars() {
  for (const SmartViewLayout::Bar& bar : layout_.PlaceBars()) {
    auto* widget = new QFrame(this);
    widget->setAutoFillBackground(true);
    SetWidgetColor(widget, QPalette::Window,
                   bar.join ? QColor(0x80, 0x80, 0xA0) : QColor(0xCC, 0xCC, 0xCC));
    widget->setCursor(bar.vertical ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    PlaceWidget(widget, bar.rect);
    widget->installEventFilter(this);
    widget->show();
    if (bar.join) {
      widget->setToolTip(
          Common::basCommonFunction::GetResourceText(design_.uniteKey));
      widget->raise();
    } else {
      widget->lower();
    }
    // The order must match layout_.Bars(): eventFilter turns a widget's position in bars_ into the
    // index used there. RemoveBars empties the list beforehand, so positions start at 0 again.
    bars_.push_back(widget);
  }
  for (const SmartViewLayout::Pane& pane : layout_.Panes()) {
    ctlView* widget = PaneWidget(pane.id);
    if (widget == nullptr || pane.closeFlag == 0) continue;
    qint32 flag = pane.closeFlag;
    QObject* nearControl = PaneWidget(pane.nearId);
    widget->SetClosable(flag, nearControl);
  }
}

void ctlSmartView::OnTitleClicked(int id) {
  const SmartViewLayout::Pane* pane = layout_.Find(id);
  if (pane == nullptr) return;
  // The menu's split and view commands act on this pane, whichever title was clicked last.
  currentPane_ = id;
  PlaceWidget(picBox_, SmartViewLayout::MenuRect(pane->rect, menuWidth_, menuHeight_, InnerWidth(),
                                                 InnerHeight()));
  picBox_->raise();
  // A title click while the menu is open closes it, also when it comes from another pane.
  picBox_->setVisible(!picBox_->isVisible());
}

void ctlSmartView::OnCloseClicked(int id, qint32 positionFlag, QObject* nearControl) {
  HideMenu();
  // The result is the pane that takes over the room, whose widget then moves to its new rectangle;
  // on 0 no widget is dropped or moved.
  const int nearId = layout_.Close(id, positionFlag, PaneId(nearControl));
  if (nearId != 0) {
    DropPane(id);
    if (ctlView* near = PaneWidget(nearId)) {
      near->hide();
      PlaceWidget(near, layout_.Find(nearId)->rect);
      near->show();
    }
  }
  SaveLayout();
}

void ctlSmartView::OnObjectClicked(const QString& objectId) {
  for (const auto& [id, pane] : panes_) {
    if (pane == nullptr || pane->ControlTypeName() != QLatin1String("ctlRunnerLapView")) continue;
    // A fresh copy for each lap pane, so whatever DataSet does to its argument reaches neither the
    // next pane nor the signal below.
    QString runner = objectId;
    pane->DataSet(runner);
  }
  emit ObjectClicked(objectId);
}

void ctlSmartView::SplitCurrentPane(bool topBottom) {
  HideMenu();
  // The layout gives up part of the current pane and returns the rectangle for the new one; an
  // empty result ends the command with the widgets untouched and nothing saved.
  const auto added = layout_.SplitRect(currentPane_, topBottom);
  if (!added) return;
  if (ctlView* current = PaneWidget(currentPane_)) {
    current->hide();
    PlaceWidget(current, layout_.Find(currentPane_)->rect);
    current->show();
  }
  AddPane(design_.splitViewType, *added);
  SaveLayout();
}

void ctlSmartView::ChangeView(qint32 viewType) {
  HideMenu();
  const SmartViewLayout::Pane* current = layout_.Find(currentPane_);
  if (current == nullptr) return;
  // Copied before RemovePane, after which current may point to a pane that is gone.
  const int oldId = current->id;
  const SmartViewLayout::Rect rect = current->rect;
  // The old pane's number is free before the new pane takes one.
  layout_.RemovePane(oldId);
  AddPane(viewType, rect);
  // Also sets currentPane_ back to 0, so the next menu command needs a title click first. The new
  // pane must have an id other than oldId, or it would be the one dropped here.
  DropPane(oldId);
  SaveLayout();
}

bool ctlSmartView::eventFilter(QObject* watched, QEvent* event) {
  const QVariant command = watched->property("smartViewCommand");
  if (command.isValid()) {
    // The command acts on the release; its other events go on to the picture or label as usual.
    if (event->type() != QEvent::MouseButtonRelease) return false;
    Common::RunEventHandler(QStringLiteral("ctlSmartView.picBox_Click"), [this, command] {
      if (command.toInt() == 2) {
        HideMenu();
      } else {
        SplitCurrentPane(command.toInt() == 0);
      }
    });
    return true;
  }
  const auto bar = std::find(bars_.begin(), bars_.end(), watched);
  if (bar == bars_.end()) return QFrame::eventFilter(watched, event);
  bool handled = false;
  // handled is read right after the call, so RunEventHandler has to run the lambda before it
  // returns; the value stays false if BarMouse does not finish.
  Common::RunEventHandler(QStringLiteral("ctlSmartView.picBar_Mouse"), [&] {
    handled = BarMouse(static_cast<int>(bar - bars_.begin()), event);
  });
  return handled;
}

bool ctlSmartView::BarMouse(int barIndex, QEvent* event) {
  using Common::frmTwips::kTwipsPerPixel;
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease)
    return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const bool vertical = layout_.Bars().at(barIndex).vertical;
  // The position counts from the bar's own corner and is cut to whole pixels before the change to
  // twips: 7.8 counts as 7 pixels.
  const int offset =
      static_cast<int>(vertical ? mouse->position().x() : mouse->position().y()) * kTwipsPerPixel;
  if (type == QEvent::MouseButtonPress) {
    if (mouse->button() == Qt::RightButton) {
      // The right button joins the panes at this bar, and 0 means that no pane was absorbed.
      // SaveLayout replaces the bars, so barIndex has no meaning after it.
      const int absorbed = layout_.Join(barIndex);
      if (absorbed == 0) return true;
      DropPane(absorbed);
      ShowPanesAsLaidOut();
      SaveLayout();
      return true;
    }
    // A press with a button other than the right one starts a drag. Empty limits mean that the bar
    // cannot move; drag_ then stays empty, and the moves and the release that follow are swallowed
    // below.
    drag_ = layout_.DragLimits(barIndex);
    if (!drag_) return true;
    dragBar_ = barIndex;
    PlaceWidget(picMove_, layout_.GhostRect(barIndex));
    picMove_->raise();
    picMove_->show();
    return true;
  }
  if (!drag_ || dragBar_ != barIndex) return true;
  const SmartViewLayout::Rect ghost = layout_.GhostRect(barIndex);
  const int thickness = vertical ? ghost.width : ghost.height;
  if (type == QEvent::MouseMove) {
    // Starts from the bar's resting rectangle at every move. The bar itself stays put while
    // picMove_ travels, so the offsets share one origin and no rounding adds up from move to move.
    SmartViewLayout::Rect moved = ghost;
    (vertical ? moved.left : moved.top) = layout_.DragPosition(barIndex, offset, *drag_, thickness);
    PlaceWidget(picMove_, moved);
    return true;
  }
  // Reverses PlaceWidget: the contents offset comes off and the pixels become twips again. Without
  // a move since the press this is the bar's own place, where picMove_ was first put.
  const int edge =
      (vertical ? picMove_->x() - contentsRect().left() : picMove_->y() - contentsRect().top()) *
      kTwipsPerPixel;
  layout_.ReleaseDrag(barIndex, edge, *drag_, thickness);
  picMove_->hide();
  // Cleared before SaveLayout replaces the bars, as the limits and the index belong to the old
  // ones.
  drag_.reset();
  dragBar_ = -1;
  ShowPanesAsLaidOut();
  SaveLayout();
  return true;
}

ORVIK_REGISTER_CONTROL(ctlSmartView)

}  // namespace OrvikClientCtrl2
