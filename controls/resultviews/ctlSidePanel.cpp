/*
 * Stacks closable, movable items down a side panel and keeps a quick panel and one status line at
 * its foot. Signals from the client system's services and data add items when something needs
 * attention, and most handlers first look for an item that already covers it. Changes to the stack
 * end in ArrangeItems, which places the items from the top and then lets PlaceQuickPanel find room
 * for the quick panel. Items are held through QPointer, so one deleted elsewhere drops out at the
 * next arrangement. Connections to the client system are collected through Watch and dropped
 * together when another system is set.
 */
#include "controls/resultviews/ctlSidePanel.h"

#include <QLabel>
#include <QResizeEvent>
#include <algorithm>

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsChatData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/network/SignalConnections.h"
#include "client/readers/clsEmitLiveService.h"
#include "client/readers/clsEmitReadingService.h"
#include "client/readers/clsSIReadingService.h"
#include "client/services/clsPrintManager.h"
#include "client/services/clsServiceSystem.h"
#include "client/services/clsWarningData.h"
#include "client/styles/clsXmlData.h"
#include "client/system/ChatComponent.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "common/frmTwips.h"
#include "controls/netviews/ctlSideChatInfo.h"
#include "controls/resultviews/ctlSideQuick.h"
#include "controls/resultviews/ctlSideRunner.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "controls/shell/ctlSideClock.h"
#include "controls/shell/ctlSideCounter.h"
#include "controls/shell/ctlSideEmitLive.h"
#include "controls/shell/ctlSideEmitReading.h"
#include "controls/shell/ctlSideNetwork.h"
#include "controls/shell/ctlSideSuspiciousInfo.h"
#include "controls/shell/ctlSmartView.h"
#include "platform/Clock.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

// From the bottom of the panel: the bottom line's top and the quick panel's gap.
constexpr int kBottomLineRiseTwips = 240;
// Both rises count from the panel's foot. The quick panel's bottom edge stands 330 twips above it
// and the bottom line's top 240, which leaves 90 twips between them.
constexpr int kQuickPanelRiseTwips = 330;

// Both bottom lines are made at the same place with the same size, so only one of them may be
// visible at a time; ShowExportStatus sees to that. The vertical position of 0 is provisional
// until the first resize of a panel high enough to be laid out.
QLabel* BottomLine(QWidget* panel, const char* name, const QColor& color) {
  auto* label = new QLabel(panel);
  label->setObjectName(QLatin1String(name));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SetWidgetColor(label, QPalette::WindowText, color);
  Common::basCommonFunction::ApplyControlFont(label, 1, false, false);
  Placed(label, ctlSidePanel::kItemLeftTwips, 0, ctlSidePanel::kBottomLineWidthTwips,
         ctlSidePanel::kBottomLineHeightTwips);
  // The panel keeps it to its bottom, whatever the items above it grew.
  Common::FlowDown::PlaceApart(label);
  Common::ContentWidth::FitText(label);
  return label;
}

// The height follows from the item's state and not from its widget, so the stack is first laid out
// by nominal heights; the reflow afterwards accounts for items that their texts made taller.
int HeightTwipsOf(const ctlSideItem& item) {
  return item.IsMinimised() ? ctlSideItem::kMinimisedHeightTwips : item.OpenHeightTwips();
}

}  // namespace

ctlSidePanel::ctlSidePanel(QWidget* parent)
    : QWidget(parent),
      pnlQuick_(new ctlSideQuick(this)),
      lblApplication_(BottomLine(this, "lblApplication", Qt::black)),
      lblExportStatus_(BottomLine(this, "lblExportStatus", QColor(0, 0, 255))) {
  pnlQuick_->setObjectName(QStringLiteral("pnlQuick"));
  Common::FlowDown::PlaceApart(pnlQuick_);
  pnlQuick_->move(ToPixels(kItemLeftTwips), 0);
  lblApplication_->setText(Common::basCommonFunction::GetVersionText());
  lblExportStatus_->hide();
  // Only hidden: handing the quick panel no client system now would switch
  // it off for good, and it would never show a click.
  pnlQuick_->hide();
  connect(pnlQuick_, &ctlSideQuick::Independent, this, [this](const QString& objectId) {
    Common::RunEventHandler(QStringLiteral("ctlSidePanel.pnlQuick_Independent"),
                            [&] { OnIndependent(objectId); });
  });
}

ctlSidePanel::~ctlSidePanel() {
  OrvikClient2::DisconnectAll(connections_);
}

// Connections whose sender belongs to the client system go through here, so that setting another
// system or destroying the panel drops them. The signals of the items and the quick panel are not
// collected, as those are children of the panel.
void ctlSidePanel::Watch(QMetaObject::Connection connection) {
  connections_ << connection;
}

// Connects the panel to everything that can bring an item or a status text, then shows the quick
// panel and rebuilds the default items. It may be called again: the old connections go first, so
// no signal is handled twice. With nullptr it stops once they are dropped.
void ctlSidePanel::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  using namespace OrvikClient2;
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  if (clientSystem == nullptr) return;
  // Wraps a member handler in the common event guard under its routine name. The returned lambda
  // outlives this function and therefore copies its captures; the name is kept as a bare pointer,
  // so it must be a string literal.
  auto guarded = [this](const char* routine, void (ctlSidePanel::*handler)()) {
    return [this, routine, handler] {
      Common::RunEventHandler(QLatin1String(routine), [this, handler] { (this->*handler)(); });
    };
  };
  // Services can come into being later than the panel. Each is connected by TakeService when its
  // initialisation is announced.
  if (clsServiceSystem* services = clientSystem->ServiceSystemObject())
    Watch(connect(services, &clsServiceSystem::ServiceInitialized, this,
                  [this](const QString& name) {
                    Common::RunEventHandler(
                        QStringLiteral("ctlSidePanel.mServiceSystem_ServiceInitialized"),
                        [&] { TakeService(name); });
                  }));
  if (clsDataSystem* data = clientSystem->DataSystemObject()) {
    mainData_ = data->MainDataObject();
    warningData_ = dynamic_cast<clsWarningData*>(data->DataObject(DataObjectRole::Warning));
    cardData_ = dynamic_cast<clsCardData*>(data->DataObject(DataObjectRole::Card));
  }
  if (mainData_)
    Watch(connect(mainData_, &clsMainData::Refreshed, this,
                  guarded("ctlSidePanel.mMainData_Refreshed", &ctlSidePanel::OnMainDataRefreshed)));
  if (warningData_)
    Watch(connect(warningData_, &clsWarningData::Refreshed, this,
                  guarded("ctlSidePanel.mWarningData_Refreshed",
                          &ctlSidePanel::OnWarningDataRefreshed)));
  if (cardData_)
    Watch(connect(cardData_, &clsCardData::Refreshed, this,
                  guarded("ctlSidePanel.mCardData_Refreshed", &ctlSidePanel::OnCardDataRefreshed)));
  // The text is fixed when the connection is made. An empty one marks the end of a step and brings
  // the application line back.
  auto status = [this](const QString& text) {
    return [this, text] { ShowExportStatus(text); };
  };
  if (clsXmlData* xml = clientSystem->XmlDataObject()) {
    Watch(connect(xml, &clsXmlData::XmlDocCreating, this,
                  status(GetResourceText(QStringLiteral("RES_EXPORT_DATA_CREATING")) +
                         QStringLiteral(" ..."))));
    Watch(connect(xml, &clsXmlData::XmlTransforming, this,
                  status(GetResourceText(QStringLiteral("RES_EXPORT_FILE_CREATING")) +
                         QStringLiteral(" ..."))));
    Watch(connect(xml, &clsXmlData::XmlDocCreated, this, status(QString())));
    Watch(connect(xml, &clsXmlData::XmlTransformed, this, status(QString())));
  }
  // The print manager hangs below the local system, which may be absent; printing then shows no
  // status here.
  if (clsPrintManager* printer = clientSystem->LocalSystemObject()
                                     ? clientSystem->LocalSystemObject()->PrintManagerObject()
                                     : nullptr) {
    Watch(connect(printer, &clsPrintManager::PrintPageStart, this,
                  [this](int32_t pageIndex, int32_t pageCount) {
                    ShowExportStatus(GetResourceText(QStringLiteral("RES_PRINTING")) +
                                     QStringLiteral(" (%1/%2) ...").arg(pageIndex).arg(pageCount));
                  }));
    Watch(connect(printer, &clsPrintManager::PrintPageFinish, this, status(QString())));
    Watch(connect(printer, &clsPrintManager::PrintProcessFinish, this, status(QString())));
  }
  const auto* chat = clientSystem->Component<ChatComponent>();
  chatData_ = chat ? chat->ChatData() : nullptr;
  if (chatData_)
    Watch(connect(chatData_, &clsChatData::GotNewMessage, this, [this](const clsChatItem& message) {
      Common::RunEventHandler(QStringLiteral("ctlSidePanel.mChatData_GotNewMessage"),
                              [&] { OnChatMessage(message); });
    }));
  setShowObjectWindowFlag(true);
  CreateDefaultItems();
  ArrangeItems();
}

void ctlSidePanel::setSmartViewObject(ctlSmartView* smartView) {
  smartView_ = smartView;
}

// The flag governs the quick panel as a whole: false hides it, takes its client system away and
// makes SetNewObject do nothing.
void ctlSidePanel::setShowObjectWindowFlag(bool flag) {
  showObjectWindowFlag_ = flag;
  pnlQuick_->setVisible(flag);
  pnlQuick_->setClientSystemObject(flag ? clientSystem_.data() : nullptr);
}

void ctlSidePanel::SetNewObject(const QString& objectId) {
  if (showObjectWindowFlag_) pnlQuick_->SetNewObject(objectId);
}

QList<ctlSideItem*> ctlSidePanel::Items() const {
  QList<ctlSideItem*> items;
  for (const QPointer<ctlSideItem>& item : items_)
    if (item) items << item.data();
  return items;
}

// Replaces the whole stack, including items that events had added, with clock, network and counter
// from top to bottom. The old items are deleted later by the event loop, but leave the list at
// once so that the arrangements made by AddItem no longer touch them.
void ctlSidePanel::CreateDefaultItems() {
  for (const QPointer<ctlSideItem>& item : std::as_const(items_))
    if (item) item->deleteLater();
  items_.clear();
  auto* clock = new ctlSideClock(this);
  clock->setClientSystemObject(clientSystem_);
  AddItem(clock);
  auto* network = new ctlSideNetwork(this);
  network->setClientSystemObject(clientSystem_);
  AddItem(network);
  auto* counter = new ctlSideCounter(this);
  counter->setClientSystemObject(clientSystem_);
  AddItem(counter);
}

// Every item answers through the panel; a new one goes to the bottom.
void ctlSidePanel::AddItem(ctlSideItem* item) {
  const QPointer<ctlSideItem> guarded(item);
  // The handlers get the item through a QPointer and are skipped if it is gone, so they never work
  // on a deleted item.
  auto run = [this, guarded](const char* routine, void (ctlSidePanel::*handler)(ctlSideItem*)) {
    return [this, guarded, routine, handler] {
      Common::RunEventHandler(QLatin1String(routine), [&] {
        if (guarded) (this->*handler)(guarded.data());
      });
    };
  };
  connect(item, &ctlSideItem::DownClicked, this,
          run("ctlSidePanel.Item_DownClicked", &ctlSidePanel::MoveItemDown));
  connect(item, &ctlSideItem::UpClicked, this,
          run("ctlSidePanel.Item_UpClicked", &ctlSidePanel::MoveItemUp));
  connect(item, &ctlSideItem::Closed, this,
          run("ctlSidePanel.Item_Closed", &ctlSidePanel::CloseItem));
  // An item that is opened or minimised changes the place of those below it, so the whole stack is
  // laid out again.
  connect(item, &ctlSideItem::Resized, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlSidePanel.Item_Resized"), [this] { ArrangeItems(); });
  });
  items_.append(guarded);
  ArrangeItems();
}

// Lays the stack out anew from the list order, which alone decides the places. Positions are added
// up in twips and converted to pixels one by one, so rounding does not build up. With a gap g and
// a first item of height h, the first stands at g and the second at 2g + h.
void ctlSidePanel::ArrangeItems() {
  // Pointers emptied by a deletion go first, because the loops below use each entry without a
  // check.
  items_.removeAll(QPointer<ctlSideItem>());
  for (const QPointer<ctlSideItem>& item : std::as_const(items_)) item->hide();
  int top = kItemGapTwips;
  for (const QPointer<ctlSideItem>& item : std::as_const(items_)) {
    item->move(ToPixels(kItemLeftTwips), ToPixels(top));
    item->show();
    // Raising the items keeps them above the quick panel, which PlaceQuickPanel lowers, where the
    // two overlap.
    item->raise();
    top += HeightTwipsOf(*item) + kItemGapTwips;
  }
  // An item its texts made taller moves those below it down.
  Common::FlowDown::Reflow(this);
  PlaceQuickPanel();
}

// The quick panel stands at the foot of the panel, or below the stack where a
// low panel (a netbook's screen) has the stack reach into it, as far as the
// panel still shows all it holds above its empty foot; a longer stack covers
// it.
void ctlSidePanel::PlaceQuickPanel() {
  const int innerHeight = height() * Common::frmTwips::kTwipsPerPixel;
  // A panel this low leaves the quick panel where it last stood; resizeEvent applies the same
  // limit to the bottom lines.
  if (innerHeight <= kLowestLaidOutHeightTwips) return;
  int top = ToPixels(innerHeight - ctlSideQuick::kHeightTwips - kQuickPanelRiseTwips);
  int belowStack = 0;
  // This measures real widget heights in pixels, not the nominal ones, so it must run after the
  // reflow.
  for (const QPointer<ctlSideItem>& item : std::as_const(items_))
    if (item) belowStack = std::max(belowStack, item->y() + item->height() + ToPixels(kItemGapTwips));
  const int footLeft = ToPixels(ctlSideQuick::kRunnerBottomGapTwips);
  // The quick panel may lose its empty foot at the panel's edge but nothing above it. In a panel
  // 400 pixels high, with a quick panel of 120, a foot of 10 and a normal top of 250, a stack
  // ending at 290 moves it there, since 290 + 120 - 10 = 400. A stack ending at 291 leaves it at
  // 250, partly covered.
  if (belowStack > top && belowStack + pnlQuick_->height() - footLeft <= height()) top = belowStack;
  pnlQuick_->move(pnlQuick_->x(), top);
  pnlQuick_->lower();
}

// Swaps the item with its lower neighbour; the last one stays.
void ctlSidePanel::MoveItemDown(ctlSideItem* item) {
  // An item no longer in the list gives -1 and is ignored.
  const qsizetype place = items_.indexOf(item);
  if (place < 0) return;
  if (place < items_.size() - 1) items_.move(place, place + 1);
  ArrangeItems();
}

void ctlSidePanel::MoveItemUp(ctlSideItem* item) {
  const qsizetype place = items_.indexOf(item);
  if (place < 0) return;
  // The mirror of MoveItemDown: the item at place 2 goes to 1 and its upper neighbour to 2, while
  // the top item stays.
  if (place > 0) items_.move(place, place - 1);
  ArrangeItems();
}

// The item raised Closed itself: it goes once its signal has returned.
void ctlSidePanel::CloseItem(ctlSideItem* item) {
  const qsizetype place = items_.indexOf(item);
  if (place < 0) return;
  // The item must leave the list before the stack is arranged, as ArrangeItems would otherwise
  // show it again while it waits for deletion.
  items_.removeAt(place);
  item->hide();
  item->deleteLater();
  ArrangeItems();
}

// Swaps the two bottom lines: a text shows the blue status in place of the application line, and
// an empty text reverses that.
void ctlSidePanel::ShowExportStatus(const QString& text) {
  if (text.isEmpty()) {
    lblExportStatus_->hide();
    lblApplication_->show();
    lblApplication_->repaint();
    return;
  }
  // isHidden tells whether the label itself was hidden, regardless of whether the panel is on
  // screen, so the swap also works before the panel is shown.
  if (lblExportStatus_->isHidden()) {
    lblApplication_->hide();
    lblExportStatus_->show();
  }
  lblExportStatus_->setText(text);
  // repaint draws at once instead of waiting for the event loop, so the text appears even if the
  // work that reported it keeps this thread busy.
  lblExportStatus_->repaint();
}

// Returns the topmost item of the given type, or nullptr. Emptied pointers are passed over, since
// qobject_cast yields nullptr for them. The handlers use it to keep a single item of a kind.
template <class Item>
Item* ctlSidePanel::FirstItem() const {
  for (const QPointer<ctlSideItem>& item : items_)
    if (auto* found = qobject_cast<Item*>(item.data())) return found;
  return nullptr;
}

// A service made before the panel had its client system is not watched.
void ctlSidePanel::TakeService(const QString& serviceName) {
  OrvikClient2::clsServiceSystem* services =
      clientSystem_ ? clientSystem_->ServiceSystemObject() : nullptr;
  if (services == nullptr) return;
  // The names must match those the service system announces; any other service is ignored.
  if (serviceName == QLatin1String("EmitLiveService")) {
    Watch(connect(services->EmitLiveServiceObject(), &OrvikClient2::clsEmitLiveService::Connecting,
                  this, [this](int index) {
                    Common::RunEventHandler(
                        QStringLiteral("ctlSidePanel.mEmitLiveService_Connecting"),
                        [&] { OnEmitLiveConnecting(index); });
                  }));
  } else if (serviceName == QLatin1String("EmitReadingService")) {
    WatchReadingService(services->EmitReadingServiceObject());
  } else if (serviceName == QLatin1String("SIReadingService")) {
    WatchReadingService(services->SIReadingServiceObject());
  }
}

// Takes the common base class of the reading services, so that both card systems lead to the same
// handler.
void ctlSidePanel::WatchReadingService(OrvikClient2::CardReadingService* service) {
  Watch(connect(service, &OrvikClient2::CardReadingService::Connecting, this, [this] {
    Common::RunEventHandler(QStringLiteral("ctlSidePanel.mReadingService_Connecting"),
                            [this] { OnReadingServiceConnecting(); });
  }));
}

// Does not look for an existing item itself; each of the three data handlers does so before
// calling it.
void ctlSidePanel::AddSuspiciousItem() {
  auto* item = new ctlSideSuspiciousInfo(this);
  item->setClientSystemObject(clientSystem_);
  AddItem(item);
}

// A read card without a competitor for more than 30 s, or a low battery
// not yet confirmed.
void ctlSidePanel::OnCardDataRefreshed() {
  if (FirstItem<ctlSideSuspiciousInfo>() != nullptr || cardData_ == nullptr) return;
  // The count depends on the time as well as on the cards. It is taken when the card data
  // refreshes, so a card that passes the limit in between is noticed with the next refresh.
  if (waitingCards_.Count(nullptr, cardData_, nullptr,
                          Platform::Clock::Current().CurrentDateTime()) > 0)
    AddSuspiciousItem();
}

void ctlSidePanel::OnMainDataRefreshed() {
  if (FirstItem<ctlSideSuspiciousInfo>() != nullptr || mainData_ == nullptr) return;
  const auto suspicious = mainData_->SuspiciousRunnerTable();
  // The table counts only once its refreshed flag is set, and it may be missing altogether, hence
  // the check before Count.
  if (mainData_->SuspiciousRunnerTableRefreshedFlag() && suspicious && suspicious->Count() > 0)
    AddSuspiciousItem();
}

void ctlSidePanel::OnWarningDataRefreshed() {
  if (FirstItem<ctlSideSuspiciousInfo>() != nullptr || warningData_ == nullptr) return;
  if (warningData_->WarningItemCount() > 0) AddSuspiciousItem();
}

void ctlSidePanel::OnChatMessage(const OrvikClient2::clsChatItem& message) {
  // A message adds an item only while the network is connected, no chat item exists yet and the
  // message is wanted. Further messages therefore add no second item.
  if (clientSystem_ == nullptr ||
      clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect ||
      FirstItem<ctlSideChatInfo>() != nullptr || !ctlSideChatInfo::IsWanted(clientSystem_, message))
    return;
  // With the chat view already visible, no side item is added for the message.
  if (smartView_ && smartView_->ViewVisible(QStringLiteral("ctlChatView"))) return;
  auto* item = new ctlSideChatInfo(this);
  item->setClientSystemObject(clientSystem_);
  AddItem(item);
}

// There is one item per socket, not one per kind: indexes 0 and 1 get an item each, while a
// repeated connect on index 0 finds its item and adds nothing.
void ctlSidePanel::OnEmitLiveConnecting(int index) {
  for (const QPointer<ctlSideItem>& item : std::as_const(items_))
    if (const auto* live = qobject_cast<ctlSideEmitLive*>(item.data());
        live && live->SocketIndex() == index)
      return;
  auto* item = new ctlSideEmitLive(this);
  item->setSocketIndex(index);
  item->setClientSystemObject(clientSystem_);
  AddItem(item);
}

// One item serves both card systems.
void ctlSidePanel::OnReadingServiceConnecting() {
  if (FirstItem<ctlSideEmitReading>() != nullptr) return;
  auto* item = new ctlSideEmitReading(this);
  item->setClientSystemObject(clientSystem_);
  AddItem(item);
}

// A request without a runner (the quick panel had none left) adds no empty item.
void ctlSidePanel::OnIndependent(const QString& objectId) {
  if (objectId.isEmpty()) return;
  // A runner who already has an item of its own is not added again; different runners each get
  // one.
  for (const QPointer<ctlSideItem>& item : std::as_const(items_))
    if (const auto* runner = qobject_cast<ctlSideRunner*>(item.data());
        runner && runner->RunnerObjectId() == objectId)
      return;
  auto* item = new ctlSideRunner(this);
  item->DataSet(clientSystem_, objectId, true);
  AddItem(item);
}

// A panel too low for them keeps its bottom line and quick panel where they were.
void ctlSidePanel::resizeEvent(QResizeEvent* event) {
  // Only the parts at the foot are placed here. The items count their positions from the top, so a
  // new panel height does not move them.
  QWidget::resizeEvent(event);
  const int innerHeight = event->size().height() * Common::frmTwips::kTwipsPerPixel;
  if (innerHeight <= kLowestLaidOutHeightTwips) return;
  // A line its font needs taller rises by as much, keeping the gap below it.
  const int lineBottom = ToPixels(innerHeight - kBottomLineRiseTwips + kBottomLineHeightTwips);
  for (QLabel* line : {lblApplication_, lblExportStatus_}) {
    const int height = std::max(line->height(), line->sizeHint().height());
    line->setGeometry(line->x(), lineBottom - height, line->width(), height);
  }
  PlaceQuickPanel();
}

ORVIK_REGISTER_CONTROL(ctlSidePanel)

}  // namespace OrvikClientCtrl2
