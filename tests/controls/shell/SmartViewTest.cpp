/*
 * Runs the real smart view widget in a host window and checks that panes, menu, bars and stored
 * layout text agree. User actions are imitated by emitting the signals of pane widgets and menu
 * buttons or by sending mouse events to bars, and the outcome is read from Layout() and from the
 * configuration. OpenHost sets view id, default contents and client system before Init, and shows
 * the window last. Hosts opened one after another in a test share one configuration, so what one
 * stores the next one loads. Tests of the resize delay replace the clock and move it by hand.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <memory>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsManagerEvent.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsConfigData.h"
#include "controls/netviews/ctlNodeView.h"
#include "controls/netviews/ctlTreeView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/SampleEventNetwork.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/ctlEventView.h"
#include "controls/shell/ctlSmartView.h"
#include "controls/shell/ctlView.h"
#include "platform/TestClock.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

using Rect = SmartViewLayout::Rect;

// The layout text is kept in the configuration under this pair of key and view id.
const QString kSmartViewKey = QStringLiteral("SMART_VIEW");
const QString kMainWindowViewId = QStringLiteral("MAIN_WINDOW");

// A host window filled by a smart view made through the control factory,
// its inner area a given size in twips.
struct SmartViewHost {
  // The view must exist before Resize, which reads its frame width.
  SmartViewHost(int widthTwips, int heightTwips) {
    view = qobject_cast<ctlSmartView*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlSmartView"), &window));
    Resize(widthTwips, heightTwips);
  }
  // 15 twips make one pixel, so 11370 by 9900 gives 758 by 660. The frame is added on both sides
  // to leave exactly that much inside it. Sizes should be multiples of 15, as the division drops
  // any rest.
  void Resize(int widthTwips, int heightTwips) {
    const int frame = 2 * view->frameWidth();
    view->resize(widthTwips / 15 + frame, heightTwips / 15 + frame);
    window.resize(view->size());
  }
  QWidget window;
  ctlSmartView* view = nullptr;
};

class SmartViewTest : public SampleEventNetworkTest {
 protected:
  // This is the configuration of the root's client system, the same one OpenHost gives to the
  // view.
  OrvikClient2::clsConfigData& Config() { return *root.clientSystem.ConfigDataObject(); }

  std::unique_ptr<SmartViewHost> OpenHost(int widthTwips, int heightTwips,
                                          const QString& defaultContents = QString()) {
    auto host = std::make_unique<SmartViewHost>(widthTwips, heightTwips);
    host->view->setViewID(kMainWindowViewId);
    host->view->setDefaultContents(defaultContents);
    host->view->setClientSystemObject(&root.clientSystem);
    // Init comes after the setters because it loads the layout, for which it needs the id, the
    // default and the system.
    host->view->Init();
    host->window.show();
    QApplication::processEvents();
    return host;
  }

  // Names are asked from the widgets, not from the layout records, so this also proves that each
  // pane got a widget of the right kind. The order is that of the layout.
  static QStringList PaneNames(const ctlSmartView& view) {
    QStringList names;
    for (const auto& pane : view.Layout().Panes())
      names << view.PaneWidget(pane.id)->ControlTypeName();
    return names;
  }

  // Goes by the name in the layout and returns the first match, or 0 if there is none.
  static int PaneOf(const ctlSmartView& view, const QString& typeName) {
    for (const auto& pane : view.Layout().Panes()) {
      if (pane.typeName == typeName) return pane.id;
    }
    return 0;
  }

  // Stands in for the close button of a pane, passing on the mark and neighbour that the layout
  // worked out. Both are read before the signal goes out, because closing removes the pane that
  // the pointer refers to.
  static void ClosePane(ctlSmartView& view, int id) {
    const SmartViewLayout::Pane* pane = view.Layout().Find(id);
    qint32 flag = pane->closeFlag;
    QObject* near = view.PaneWidget(pane->nearId);
    emit view.PaneWidget(id)->CloseClicked(flag, near);
    QApplication::processEvents();
  }

  // A click on a view menu entry.
  static void Choose(ctlSmartView& view, int entry) {
    // The number is part of the button's object name, not its position in the menu. A title must
    // have been clicked before, as that decides which pane the choice replaces.
    emit view.ViewMenu()
        ->findChild<ctlFloatButton*>(QStringLiteral("lblView%1").arg(entry))
        ->Click();
    QApplication::processEvents();
  }

  // The event goes straight to the widget, with the position relative to that widget. On release
  // no button counts as held any more, hence NoButton for the state.
  static void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
};

TEST_F(SmartViewTest, DefaultLayoutIsStoredAndComesBackAfterReopeningAtAnotherSize) {
  {
    auto host = OpenHost(11370, 9900);
    ctlSmartView& view = *host->view;
    EXPECT_EQ(PaneNames(view), (QStringList{"ctlClassView", "ctlOperationView", "ctlStartListView",
                                            "ctlResultListView"}));
    EXPECT_EQ(Config().Value(kSmartViewKey, kMainWindowViewId), SmartViewLayout::DefaultText());
    const QPoint origin = view.contentsRect().topLeft();
    // In pixels the pane 5550,30 of 5790 by 3060 is at 370,2 with 386 by 204, measured from the
    // area inside the frame.
    EXPECT_EQ(view.PaneWidget(PaneOf(view, "ctlOperationView"))->geometry(),
              QRect(origin + QPoint(370, 2), QSize(386, 204)));
    EXPECT_TRUE(view.ViewVisible(QStringLiteral("ctlView")));
    EXPECT_TRUE(SaveWindowScreenshot(host->window, QStringLiteral("SmartViewDefaultLayout")));
    // Leaves a layout that differs from the default, so that the second host can only get its
    // three panes from the stored text.
    ClosePane(view, PaneOf(view, "ctlClassView"));
    EXPECT_EQ(
        Config().Value(kSmartViewKey, kMainWindowViewId),
        QStringLiteral("11370,9900;ctlOperationView,5520,0,5850,3120;"
                       "ctlStartListView,0,0,5520,9900;ctlResultListView,5520,3120,5850,6780"));
  }
  auto again = OpenHost(5685, 9900);
  EXPECT_EQ(PaneNames(*again->view),
            (QStringList{"ctlOperationView", "ctlStartListView", "ctlResultListView"}));
  // The width halves from 11370 to 5685: the border 5520 moves to 2760, the pane starts at 2790
  // and ends 30 before the edge, so it is 5685 - 30 - 2790 = 2865 wide.
  EXPECT_EQ(again->view->Layout().Find(PaneOf(*again->view, "ctlOperationView"))->rect,
            (Rect{2790, 30, 2865, 3060}));
}

TEST_F(SmartViewTest, StoredTextsThatAreNoLayoutLoadTheHostDefaultOrTheDefaultLayout) {
  // The null entry stands for a layout that was never stored; it is written as a null string and
  // must read back as empty.
  const char* const kStored[] = {"abc",
                                 "",
                                 "0,9900;ctlChatView,0,0,11370,9900",
                                 "11370,9900;ctlChatView,0,0,11370",
                                 "11370,9900;ctlChatView,0,0,11370,9900;",
                                 nullptr};
  const QString report = QStringLiteral("7335,5295;ctlReportView,0,0,7335,5295");
  for (const char* stored : kStored) {
    SCOPED_TRACE(stored == nullptr ? "missing" : stored);
    Config().setValue(kSmartViewKey, kMainWindowViewId,
                      stored == nullptr ? QString() : QString::fromLatin1(stored));
    if (stored == nullptr) {
      ASSERT_TRUE(Config().Value(kSmartViewKey, kMainWindowViewId).isEmpty());
    }
    {
      // A host with default contents gets those first, here a single report pane stretched from
      // 7335 by 5295 to the size of the host.
      auto host = OpenHost(11370, 9900, report);
      EXPECT_EQ(PaneNames(*host->view), QStringList{"ctlReportView"});
    }
    // The unusable text is written again, because the first host may have stored its own layout in
    // its place.
    Config().setValue(kSmartViewKey, kMainWindowViewId,
                      stored == nullptr ? QString() : QString::fromLatin1(stored));
    auto host = OpenHost(11370, 9900);
    EXPECT_EQ(host->view->Layout().Panes().size(), 4u);
    EXPECT_EQ(Config().Value(kSmartViewKey, kMainWindowViewId), SmartViewLayout::DefaultText());
  }
}

TEST_F(SmartViewTest, UnknownNamesInAStoredLayoutShowAClassView) {
  // These names stand in a text that is otherwise valid, so the layout itself is kept and only the
  // view in the pane is replaced.
  for (const char* name : {"ctlErrorView", "ctlNoSuchView", "OrvikControl2.ctlChatView"}) {
    Config().setValue(kSmartViewKey, kMainWindowViewId,
                      QStringLiteral("11370,9900;%1,0,0,11370,9900").arg(QLatin1String(name)));
    auto host = OpenHost(11370, 9900);
    EXPECT_EQ(PaneNames(*host->view), QStringList{"ctlClassView"}) << name;
  }
}

TEST_F(SmartViewTest, HostWithoutViewIdStaysEmptyAndWritesNothing) {
  // Opened by hand because OpenHost would set the view id. Everything else is in place, so the
  // missing id alone keeps the view empty.
  SmartViewHost host(11370, 9900);
  host.view->setClientSystemObject(&root.clientSystem);
  host.view->Init();
  host.window.show();
  QApplication::processEvents();
  EXPECT_TRUE(host.view->Layout().Panes().empty());
  EXPECT_FALSE(host.view->ViewVisible(QStringLiteral("ctlView")));
  EXPECT_TRUE(Config().Value(kSmartViewKey, kMainWindowViewId).isEmpty());
  // Nor may anything be stored under the empty id, where all hosts without one would meet.
  EXPECT_TRUE(Config().Value(kSmartViewKey, QString()).isEmpty());
}

TEST_F(SmartViewTest, ControlTooSmallForTheFallbackKeepsWhatFitsAndStops) {
  // The clock is replaced before the host exists, so the view's resize delay runs on it. Being
  // declared first, it also outlives the host.
  Platform::TestClock clock;
  Platform::ScopedClock clockScope(clock);
  auto host = OpenHost(3000, 300);
  // The stored text is that of the complete fallback layout, not of the panes that found room.
  // That is what lets the larger size below bring back all five.
  EXPECT_EQ(Config().Value(kSmartViewKey, kMainWindowViewId), SmartViewLayout::FallbackText());
  for (const auto& pane : host->view->Layout().Panes()) {
    EXPECT_GE(pane.rect.width, 0);
    EXPECT_GE(pane.rect.height, 0);
  }
  host->Resize(11550, 9900);
  QApplication::processEvents();
  clock.Advance(ctlSmartView::kResizeDelayMs);
  EXPECT_EQ(host->view->Layout().Panes().size(), 5u);
  EXPECT_EQ(Config().Value(kSmartViewKey, kMainWindowViewId), SmartViewLayout::FallbackText());
}

TEST_F(SmartViewTest, FallbackLayoutScreenshot) {
  Config().setValue(kSmartViewKey, kMainWindowViewId, SmartViewLayout::FallbackText());
  auto host = OpenHost(11550, 9900);
  EXPECT_EQ(host->view->Layout().Panes().size(), 5u);
  EXPECT_TRUE(SaveWindowScreenshot(host->window, QStringLiteral("SmartViewFallbackLayout")));
}

// Every resize starts the delay again, so a burst costs one rescale and not five.
TEST_F(SmartViewTest, ResizeBurstRescalesOnceHalfASecondAfterTheLast) {
  Platform::TestClock clock;
  Platform::ScopedClock clockScope(clock);
  auto host = OpenHost(11370, 9900);
  ctlSmartView& view = *host->view;
  for (int step = 1; step <= 5; ++step) {
    // The widths run from 10770 down to 8370, and 100 ms after each the layout still stands for
    // 11370.
    host->Resize(11370 - 600 * step, 9900);
    QApplication::processEvents();
    clock.Advance(100);
    EXPECT_EQ(view.Layout().InnerWidth(), 11370) << step;
  }
  // Since the last resize 100 + 399 = 499 ms have passed, one short of the delay.
  clock.Advance(399);
  EXPECT_EQ(view.Layout().InnerWidth(), 11370);
  clock.Advance(1);
  EXPECT_EQ(view.Layout().InnerWidth(), 8370);
  EXPECT_TRUE(
      Config().Value(kSmartViewKey, kMainWindowViewId).startsWith(QStringLiteral("8370,9900;")));

  // A size that cannot hold the panes is not saved.
  host->Resize(8370, 300);
  QApplication::processEvents();
  clock.Advance(ctlSmartView::kResizeDelayMs);
  // The stored text still has the height 9900 after the delay has run out, so the last layout that
  // worked survives.
  EXPECT_TRUE(
      Config().Value(kSmartViewKey, kMainWindowViewId).startsWith(QStringLiteral("8370,9900;")));
  for (const auto& pane : view.Layout().Panes()) EXPECT_GE(pane.rect.height, 0);
}

// Laid out while its window is hidden, as a host lays out its workspace
// before it shows it, then placed (at the same size, or at another where the
// host arranged it late) and shown: the panes stand for the size it shows at
// as it appears, and a view menu opened then stays open past the resize
// delay. A resize once it is shown still waits for the delay, and closes it.
TEST_F(SmartViewTest, ThePanesStandForTheSizeShownAsTheyAppear) {
  for (int shownWidth : {11370, 8370}) {
    SCOPED_TRACE(shownWidth);
    Platform::TestClock clock;
    Platform::ScopedClock clockScope(clock);
    SmartViewHost host(11370, 9900);
    ctlSmartView& view = *host.view;
    view.setViewID(kMainWindowViewId);
    view.setClientSystemObject(&root.clientSystem);
    view.Init();
    // The window is still hidden here. With 11370 the size stays as it was laid out, with 8370 it
    // changes before anything is seen.
    host.Resize(shownWidth, 9900);
    host.window.show();
    // Checked without moving the clock: the rescale belongs to the showing and does not wait for
    // the delay.
    EXPECT_EQ(view.Layout().InnerWidth(), shownWidth);
    EXPECT_TRUE(Config()
                    .Value(kSmartViewKey, kMainWindowViewId)
                    .startsWith(QStringLiteral("%1,9900;").arg(shownWidth)));
    emit view.PaneWidget(PaneOf(view, "ctlClassView"))->TitleClicked();
    ASSERT_TRUE(view.ViewMenu()->isVisible());
    // A delay left over from the resize while hidden would run out now and close the menu.
    clock.Advance(ctlSmartView::kResizeDelayMs);
    EXPECT_TRUE(view.ViewMenu()->isVisible());

    // From here on the window is visible, so the old width must hold until the very last
    // millisecond of the delay.
    host.Resize(5685, 9900);
    clock.Advance(ctlSmartView::kResizeDelayMs - 1);
    EXPECT_EQ(view.Layout().InnerWidth(), shownWidth);
    EXPECT_TRUE(view.ViewMenu()->isVisible());
    clock.Advance(1);
    EXPECT_EQ(view.Layout().InnerWidth(), 5685);
    EXPECT_FALSE(view.ViewMenu()->isVisible());
  }
}

TEST_F(SmartViewTest, ObjectClickReachesEveryLapPaneBeforeTheHost) {
  // The split graph takes only a finished competitor with laps.
  const QString runner = QStringLiteral("RUNNER_101");
  // Times are fractions of a day. The 13 laps of 3 minutes add up to the 39 minutes given as the
  // runner's time.
  const double minute = 60.0 / 86400.0;
  OrvikClient2::clsChangesData& journal = *root.clientSystem.DataSystemObject()->ChangesDataObject();
  journal.AddGotPrimaryTime(runner, QStringLiteral("OK"), 39 * minute, 0, 11 / 24.0, 0);
  journal.AddRunnerLapEdit(runner, QList<double>(13, 3 * minute));
  ASSERT_TRUE(journal.FlashStock());
  // The journal entries do not count at once, so the test waits until the runner has both the lap
  // data and the finished status.
  ASSERT_TRUE(NetViewsTest::WaitFor([&] {
    const auto* data = root.clientSystem.DataSystemObject()->MainDataObject()->RunnerData(runner);
    return data != nullptr && data->ManualLapData().has_value() &&
           data->Status() == OrvikClient2::OrvikRunnerStatus::orsFinish;
  }));
  Config().setValue(kSmartViewKey, kMainWindowViewId,
                    QStringLiteral("11370,9900;ctlStartListView,0,0,5520,9900;"
                                   "ctlRunnerLapView,5520,0,5850,4920;"
                                   "ctlRunnerLapView,5520,4920,5850,4980"));
  auto host = OpenHost(11370, 9900);
  ctlSmartView& view = *host->view;
  std::vector<QWidget*> laps;
  for (const auto& pane : view.Layout().Panes()) {
    QWidget* paneView = view.PaneWidget(pane.id)->View();
    // The class is known here by name only. The end of the name is compared because className()
    // includes the namespace.
    if (paneView != nullptr &&
        QLatin1String(paneView->metaObject()->className()).endsWith(QLatin1String("ctlRunnerLapView")))
      laps.push_back(paneView);
  }
  ASSERT_EQ(laps.size(), 2u);
  // What each lap pane shows when the host hears of the click.
  QStringList heardByHost;
  // The lap panes are asked at the moment the host is told. Had the host been told first, they
  // would still show their earlier runner.
  QObject::connect(&view, &ctlSmartView::ObjectClicked, [&](const QString& objectId) {
    for (QWidget* lap : laps) {
      QString shown;
      QMetaObject::invokeMethod(lap, "CurrentRunnerObjectId", Q_RETURN_ARG(QString, shown));
      heardByHost << shown;
    }
    heardByHost << objectId;
  });
  emit view.PaneWidget(PaneOf(view, "ctlStartListView"))->ObjectClicked(runner);
  // Two entries from the lap panes and one from the signal; a signal sent twice would give six.
  EXPECT_EQ(heardByHost, (QStringList{runner, runner, runner}));
}

TEST_F(SmartViewTest, ChatPaneIsVisibleWhileOpen) {
  auto host = OpenHost(11370, 9900);
  ctlSmartView& view = *host->view;
  EXPECT_FALSE(view.ViewVisible(QStringLiteral("ctlChatView")));
  // The title click opens the menu for this pane, so entry 10 replaces the operation view and no
  // other.
  emit view.PaneWidget(PaneOf(view, "ctlOperationView"))->TitleClicked();
  EXPECT_TRUE(view.ViewMenu()->isVisible());
  Choose(view, 10);
  QApplication::processEvents();
  EXPECT_FALSE(view.ViewMenu()->isVisible());
  EXPECT_TRUE(view.ViewVisible(QStringLiteral("ctlChatView")));
  // The chat view takes over the cell of the pane it replaces, 5520,0 with 5850 by 3120. The
  // leading semicolon makes sure that a whole pane entry starts here.
  EXPECT_TRUE(Config()
                  .Value(kSmartViewKey, kMainWindowViewId)
                  .contains(QStringLiteral(";ctlChatView,5520,0,5850,3120")));
  ClosePane(view, PaneOf(view, "ctlChatView"));
  EXPECT_FALSE(view.ViewVisible(QStringLiteral("ctlChatView")));
}

TEST_F(SmartViewTest, ReportPanesKeepTheLowestFreeNumber) {
  auto host = OpenHost(11370, 9900);
  ctlSmartView& view = *host->view;
  // Entry 17 is the report view. Two panes are turned into reports one after the other and should
  // be numbered 1 and 2.
  emit view.PaneWidget(PaneOf(view, "ctlClassView"))->TitleClicked();
  Choose(view, 17);
  emit view.PaneWidget(PaneOf(view, "ctlOperationView"))->TitleClicked();
  Choose(view, 17);
  QApplication::processEvents();
  std::vector<int> numbers;
  for (const auto& pane : view.Layout().Panes()) {
    if (pane.viewType == ovtReportView) numbers.push_back(view.PaneWidget(pane.id)->ViewIndex());
  }
  EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
  // A replacement is added at the end, so start list and result list have moved up and the first
  // report is at index 2. The check below makes sure of it.
  const int first = view.Layout().Panes()[2].id;
  ASSERT_EQ(view.PaneWidget(first)->ViewIndex(), 1);
  emit view.PaneWidget(first)->TitleClicked();
  Choose(view, 17);
  QApplication::processEvents();
  // The report replaces itself and keeps number 1. The old pane must give up its number before the
  // new one looks for a free one, or it would become 3.
  EXPECT_EQ(view.PaneWidget(view.Layout().Panes().back().id)->ViewIndex(), 1);
}

// Each pane gets its system: the event view follows a change made on the
// other node, the node and tree views list both nodes.
TEST_F(SmartViewTest, PanesFollowTheNetworkThroughTheirSystems) {
  Config().setValue(kSmartViewKey, kMainWindowViewId,
                    QStringLiteral("11370,9900;ctlEventView,0,0,5520,9900;"
                                   "ctlNodeView,5520,0,5850,4920;ctlTreeView,5520,4920,5850,4980"));
  auto host = OpenHost(11370, 9900);
  ctlSmartView& view = *host->view;
  auto* event = qobject_cast<ctlEventView*>(view.PaneWidget(PaneOf(view, "ctlEventView"))->View());
  auto* nodes = qobject_cast<ctlNodeView*>(view.PaneWidget(PaneOf(view, "ctlNodeView"))->View());
  auto* tree = qobject_cast<ctlTreeView*>(view.PaneWidget(PaneOf(view, "ctlTreeView"))->View());
  ASSERT_NE(event, nullptr);
  ASSERT_NE(nodes, nullptr);
  ASSERT_NE(tree, nullptr);
  // The views are filled over the network, so each expectation waits for its contents.
  EXPECT_TRUE(NetViewsTest::WaitFor([&] { return tree->NodeTexts().size() == 2; }));
  EXPECT_TRUE(NetViewsTest::WaitFor([&] { return nodes->Grid()->rowCount() >= 2; }));

  // The change is made on the desk, while the smart view hangs on the root's client system. The
  // new name can only show up here if it has travelled between the two.
  OrvikClient2::clsManagerEvent settings;
  settings.setEventData(Settings(desk));
  settings.setEventName1(QStringLiteral("Kitayama Night"));
  Settings(desk).Refresh(settings);
  EXPECT_TRUE(NetViewsTest::WaitFor(
      [&] { return event->EventNameLabel()->text().contains(QStringLiteral("Kitayama Night")); }));
}

// The menu of three rows: its base height, or more where its captions need
// it for their font; its shown entries inside it and no empty row below them.
void ExpectTheBaseMenuHoldsItsEntries(const QWidget& menu) {
  // 2775 twips are 185 pixels.
  EXPECT_GE(menu.height(), 2775 / 15);
  int lowest = 0;
  // isHidden() tells whether an entry itself was hidden, so this works while the menu is closed
  // too. The bottom edge is mapped to the menu, because an entry may sit in a nested widget.
  for (const QWidget* entry : menu.findChildren<QWidget*>(QRegularExpression(QStringLiteral("^lblView"))))
    if (!entry->isHidden()) lowest = std::max(lowest, entry->mapTo(&menu, QPoint(0, entry->height())).y());
  EXPECT_LE(lowest, menu.height());
  // One row is 240 twips or 16 pixels. If no entry were shown, lowest would stay 0 and this check
  // would fail.
  EXPECT_LT(menu.height() - lowest, 240 / 15) << "no empty row below the entries";
}

TEST_F(SmartViewTest, MenuWithoutConnectionHidesTheOptionalEntries) {
  // Neither a client system nor Init: the menu has no event data to go by.
  SmartViewHost host(11370, 9900);
  host.window.show();
  QWidget* menu = host.view->ViewMenu();
  ExpectTheBaseMenuHoldsItsEntries(*menu);
  // 8, 9 and 15 belong to relay, 27 and 28 to team data; 18 also depends on the event.
  for (int entry : {8, 9, 15, 27, 28, 18}) {
    EXPECT_TRUE(menu->findChild<QWidget*>(QStringLiteral("lblView%1").arg(entry))->isHidden())
        << entry;
  }
  // An entry that is always there, to show that the menu has not simply hidden everything.
  EXPECT_FALSE(menu->findChild<QWidget*>(QStringLiteral("lblView10"))->isHidden());
}

TEST_F(SmartViewTest, DragSplitJoinAndMenuScreenshots) {
  auto host = OpenHost(11370, 9900);
  ctlSmartView& view = *host->view;
  const int classPane = PaneOf(view, "ctlClassView");
  emit view.PaneWidget(classPane)->TitleClicked();
  EXPECT_TRUE(SaveWindowScreenshot(host->window, QStringLiteral("SmartViewMenuOpen")));

  // The long vertical bar is the third vertical one.
  int longBar = -1;
  for (size_t index = 0; index < view.Layout().Bars().size(); ++index) {
    const auto& bar = view.Layout().Bars()[index];
    // Only one vertical bar of the default layout is not a join bar, so it does not matter that
    // the last match wins.
    if (bar.vertical && !bar.join) longBar = static_cast<int>(index);
  }
  ASSERT_GE(longBar, 0);
  QWidget* bar = view.BarWidget(longBar);
  Mouse(bar, QEvent::MouseButtonPress, QPoint(2, 10), Qt::LeftButton);
  EXPECT_TRUE(view.GhostBar()->isVisible());
  // Positions are relative to the bar, which stays in place while the ghost moves. The 48 pixels
  // to the left are 720 twips.
  Mouse(bar, QEvent::MouseMove, QPoint(2 - 48, 10), Qt::LeftButton);
  EXPECT_TRUE(SaveWindowScreenshot(host->window, QStringLiteral("SmartViewGhostBar")));
  Mouse(bar, QEvent::MouseButtonRelease, QPoint(2 - 48, 10), Qt::LeftButton);
  EXPECT_FALSE(view.GhostBar()->isVisible());
  // The bar goes from 5490 to 4770, which is on the grid because 4770 + 30 = 4800. The class view
  // ends there and is 4770 - 30 = 4740 wide.
  EXPECT_EQ(view.Layout().Find(classPane)->rect, (Rect{30, 30, 4740, 3060}));
  EXPECT_TRUE(Config()
                  .Value(kSmartViewKey, kMainWindowViewId)
                  .contains(QStringLiteral("ctlClassView,0,0,4800,3120")));

  emit view.PaneWidget(PaneOf(view, "ctlStartListView"))->TitleClicked();
  QWidget* splitLabel = view.ViewMenu()->findChild<QWidget*>(QStringLiteral("lblJoge"));
  Mouse(splitLabel, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton);
  Mouse(splitLabel, QEvent::MouseButtonRelease, QPoint(2, 2), Qt::LeftButton);
  QApplication::processEvents();
  // The split adds a fifth pane, which the join further down takes away again elsewhere.
  EXPECT_EQ(view.Layout().Panes().size(), 5u);
  EXPECT_TRUE(SaveWindowScreenshot(host->window, QStringLiteral("SmartViewAfterSplit")));

  int joinBar = -1;
  for (size_t index = 0; index < view.Layout().Bars().size(); ++index) {
    const auto& candidate = view.Layout().Bars()[index];
    // Bar indexes may have changed with the drag and the split, so the bar is looked up again by
    // the pane before it.
    if (candidate.vertical && candidate.join && candidate.before.front() == classPane)
      joinBar = static_cast<int>(index);
  }
  ASSERT_GE(joinBar, 0);
  // The press alone joins; no release is sent.
  Mouse(view.BarWidget(joinBar), QEvent::MouseButtonPress, QPoint(2, 10), Qt::RightButton);
  QApplication::processEvents();
  EXPECT_EQ(view.Layout().Panes().size(), 4u);
  // The class view now reaches over the place of the operation view to 11340, whatever column
  // width the drag had left.
  EXPECT_EQ(view.Layout().Find(classPane)->rect, (Rect{30, 30, 11310, 3060}));
  EXPECT_TRUE(SaveWindowScreenshot(host->window, QStringLiteral("SmartViewAfterJoin")));
}

}  // namespace
}  // namespace OrvikClientCtrl2

namespace OrvikClientCtrl2 {
namespace {

// The frame properties are reported to the host's design only when they change.
TEST(SmartViewFrameTest, FramePropertiesReportOnlyARealChange) {
  SmartViewHost host(3000, 3000);
  ctlSmartView& view = *host.view;
  QStringList changed;
  QObject::connect(&view, &ctlSmartView::PropertyChanged,
                   [&](const QString& name) { changed << name; });
  EXPECT_EQ(view.BorderStyle(), 1);
  EXPECT_EQ(view.Appearance(), 1);
  EXPECT_EQ(view.BackColor(), QColor(0xC0, 0xC0, 0xC0));
  // Setting the values it already has must not count as a change, or a host would take its design
  // as edited.
  view.setBorderStyle(1);
  view.setAppearance(1);
  view.setBackColor(QColor(0xC0, 0xC0, 0xC0));
  EXPECT_TRUE(changed.isEmpty());
  view.setBorderStyle(0);
  view.setAppearance(0);
  view.setBackColor(Qt::white);
  // One report for each property, in the order they were set.
  EXPECT_EQ(changed, (QStringList{"BorderStyle", "Appearance", "BackColor"}));
  EXPECT_EQ(view.frameShape(), QFrame::NoFrame);
}

// The view menu of a root on a fixture event with relay or team classes:
// the entries of that data show, in their rows; the others stay hidden.
TEST(SmartViewMenuDataTest, OptionalEntriesFollowTheEventData) {
  struct Case {
    const char* fixture;
    // Pairs of menu entry and its top in the design, in twips, listed from top to bottom as the
    // loop below compares each with the one before.
    std::vector<std::pair<int, int>> shownAtTop;
    std::vector<int> hidden;
    const char* screenshot;
  };
  const Case kCases[] = {
      {"relay/event", {{8, 1980}, {9, 2220}, {15, 2460}}, {27, 28, 18}, "SmartViewMenuRelay"},
      {"team/event", {{27, 1980}, {28, 2220}}, {8, 9, 15, 18}, "SmartViewMenuTeam"},
  };
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.fixture);
    TemporaryHome home;
    InstalledTexts texts;
    OrvikClient2::ClientSystemTest::RecordingClientWindows windows;
    QTemporaryDir folder;
    OrvikClient2::clsClientSystem clientSystem;
    // The root runs on a copy in a temporary folder, so the fixture stays as it is for other
    // tests.
    ASSERT_TRUE(OrvikClient2::ClientSystemTest::CopyFixtureEvent(QLatin1String(test.fixture),
                                                                 folder.path()));
    ASSERT_TRUE(OrvikClient2::ClientSystemTest::StartRoot(clientSystem, folder.path()));
    SmartViewHost host(11370, 9900);
    host.view->setViewID(kMainWindowViewId);
    host.view->setClientSystemObject(&clientSystem);
    host.view->Init();
    host.window.show();
    QApplication::processEvents();
    // Which pane opens the menu does not matter here, as the optional entries depend on the event
    // and not on the pane.
    ctlView* firstPane = host.view->PaneWidget(host.view->Layout().Panes().front().id);
    emit firstPane->TitleClicked();
    QWidget* menu = host.view->ViewMenu();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(SaveWindowScreenshot(host.window, QLatin1String(test.screenshot)));
    // In the right column, at the design's top or lower where the captions
    // above needed more height, in the design's order without overlapping.
    const QWidget* above = nullptr;
    int aboveTop = 0;
    for (const auto& [entry, top] : test.shownAtTop) {
      const QWidget* button = menu->findChild<QWidget*>(QStringLiteral("lblView%1").arg(entry));
      EXPECT_FALSE(button->isHidden()) << entry;
      // Entry 10 is shown in any case and marks where the right column starts.
      const int rightColumn = menu->findChild<QWidget*>(QStringLiteral("lblView10"))->x();
      EXPECT_EQ(button->x(), rightColumn) << entry;
      // 1980 twips are 132 pixels. Only a lower bound is checked, since a larger font may push the
      // rows down.
      EXPECT_GE(button->y(), top / 15) << entry;
      if (above != nullptr) {
        // Neighbouring rows are 240 twips or 16 pixels apart in the design and may not move closer
        // together. The first entry has none above it to compare with.
        EXPECT_GE(button->y() - above->y(), (top - aboveTop) / 15) << entry;
      }
      above = button;
      aboveTop = top;
    }
    for (int entry : test.hidden) {
      EXPECT_TRUE(menu->findChild<QWidget*>(QStringLiteral("lblView%1").arg(entry))->isHidden())
          << entry;
    }
    ExpectTheBaseMenuHoldsItsEntries(*menu);
    // The view lets go of the client system while both still exist. At the end of the round the
    // host is destroyed first, being declared last, and the system after it.
    host.view->setClientSystemObject(nullptr);
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
