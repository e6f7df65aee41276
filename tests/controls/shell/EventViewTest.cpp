/*
 * Checks the event pane on a small network in which the root writes settings and takes locks and a
 * view bound to the desk must follow. Tests on the fixture change something on the root, wait
 * until the desk has it, and then read the labels or the Change button; a check made before that
 * wait could still see the old state. The layout and gesture tests need no network, so they build
 * a bare view and drive it by size and mouse alone. Views are held by unique_ptrs local to a test,
 * so they are destroyed before the fixture's programs are torn down.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <functional>
#include <memory>

#include "client/data/clsManagerEvent.h"
#include "client/network/clsLockData.h"
#include "client/network/clsLockRequest.h"
#include "common/frmTwips.h"
#include "controls/shell/ChangeButtonSteps.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/RecordingPaneViewListener.h"
#include "controls/shell/SampleEventNetwork.h"
#include "controls/shell/ctlEventView.h"
#include "controls/shell/frmEventInfo.h"
#include "platform/DateSerial.h"
#include "support/InstalledTexts.h"
#include "support/OpenWindows.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::frmTwips::ToPixels;
using NetViewsTest::WaitFor;

// The cast gives null if the factory returns nothing or a control of another type. No parent is
// passed, and the callers put the result straight into a unique_ptr.
ctlEventView* NewEventView() {
  return qobject_cast<ctlEventView*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlEventView")));
}

class EventViewTest : public SampleEventNetworkTest {
 protected:
  static OrvikClient2::clsLockData& Locks(NetViewsTest::Program& program) {
    return *program.clientSystem.NetworkSystemObject()->LockDataObject();
  }
  // Writes the event's settings from the root, as the edit window does, and
  // waits until the desk has them.
  void Renew(const std::function<void(OrvikClient2::clsManagerEvent&)>& edit) {
    // The settings are filled from the root's present ones before the edit runs, so an edit that
    // sets one field writes the others back as they were.
    OrvikClient2::clsManagerEvent settings;
    settings.setEventData(Settings(root));
    edit(settings);
    Settings(root).Refresh(settings);
    // The name and the date alone are compared, so an edit that changes neither meets the
    // condition at once. ASSERT in this helper leaves the helper, not the test that called it.
    ASSERT_TRUE(WaitFor([&] {
      return Settings(desk).EventName1() == settings.EventName1() &&
             Settings(desk).EventDate() == settings.EventDate();
    }));
  }
  std::unique_ptr<ctlEventView> BoundView(NetViewsTest::Program& program) {
    std::unique_ptr<ctlEventView> view(NewEventView());
    // Larger than the 900 x 1200 twips from which the view lays itself out, so the labels have
    // their real places when a test reads them.
    view->resize(ToPixels(6000), ToPixels(2400));
    view->setClientSystemObject(&program.clientSystem);
    return view;
  }
};

// The view is bound to the desk while most expected texts come from the root's settings, so a
// match also shows that the data crossed the network.
TEST_F(EventViewTest, ShowsTheEventSettingsAsPlainTextAndFollowsTheirRenewal) {
  std::unique_ptr<ctlEventView> view = BoundView(desk);
  EXPECT_TRUE(view->DataArea()->isVisibleTo(view.get()));
  EXPECT_EQ(view->EventNameLabel()->text(), Settings(root).EventName());
  EXPECT_EQ(view->EventDateLabel()->text(), "2026/04/19");
  EXPECT_EQ(view->TerrainNameLabel()->text(), Settings(root).TerrainName());
  EXPECT_EQ(view->HomepageLabel()->text(), "https://example.org/kitayama2026");
  EXPECT_EQ(view->Caption(), "Event");

  // Read as rich text, the name would show as "Kitayama & Night" in bold and italics; the labels
  // must show the tags and the entity as typed. The view is not bound again, so it has to take the
  // new texts by itself.
  Renew([](OrvikClient2::clsManagerEvent& settings) {
    settings.setEventName1(QStringLiteral("<b>Kitayama</b> &amp; <i>Night</i>"));
    settings.setTerrainName(QStringLiteral("<font color=red>North</font>"));
  });
  for (QLabel* label : {view->EventNameLabel(), view->EventDateLabel(), view->TerrainNameLabel(),
                        view->HomepageLabel()})
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
  EXPECT_EQ(view->EventNameLabel()->text(), "<b>Kitayama</b> &amp; <i>Night</i>");
  EXPECT_EQ(view->TerrainNameLabel()->text(), "<font color=red>North</font>");
  // horizontalAdvance is the width of the text in the label's own font, so a label at least that
  // wide cuts nothing off.
  EXPECT_GE(view->EventNameLabel()->width(),
            view->EventNameLabel()->fontMetrics().horizontalAdvance(view->EventNameLabel()->text()))
      << "the whole name shows";
}

TEST_F(EventViewTest, TheDateReadsYearMonthDayWithSlashesUnderEveryLocale) {
  const double may12 = *Platform::DateSerial::FromDate(2024, 5, 12);
  // Month 5 and day 12 differ, so a swapped order would read 2024/12/05 and fail, as would the
  // dots of German dates. The last row expects an empty label for the date value 0.
  const struct {
    QLocale locale;
    double date;
    const char* shown;
  } cases[] = {
      {QLocale(QLocale::German, QLocale::Germany), may12, "2024/05/12"},
      {QLocale(QLocale::Japanese, QLocale::Japan), may12, "2024/05/12"},
      {QLocale(QLocale::German, QLocale::Germany), 0.0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString() + " " + c.shown);
    // The default locale belongs to the whole process. It is set before the renewal and before the
    // view is made, so the date text is formed under the locale of the row.
    QLocale::setDefault(c.locale);
    Renew([&](OrvikClient2::clsManagerEvent& settings) { settings.setEventDate(c.date); });
    std::unique_ptr<ctlEventView> view = BoundView(desk);
    EXPECT_EQ(view->EventDateLabel()->text(), c.shown);
  }
  // Without this, tests run later in the same process would inherit the German default left by the
  // last row.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Each step acts, then the desk's view shows the Change button as the table says.
TEST_F(EventViewTest, TheChangeButtonShowsWhileConnectedAndIsDisabledWhileTheEventIsLocked) {
  std::unique_ptr<ctlEventView> deskView = BoundView(desk);
  std::unique_ptr<ctlEventView> rootView = BoundView(root);
  // One request object takes and releases all the locks in the table. The desk takes none itself
  // and learns of them over the network.
  const std::unique_ptr<OrvikClient2::clsLockRequest> editor = Locks(root).LockRequestObject();
  // Returns a condition to be called later, not a result: the loop calls it after the step has
  // acted.
  const auto lockedOnDesk = [this](const char* objectId, bool locked) {
    return ShellTest::LockSettledOn(desk, QLatin1String(objectId), locked);
  };
  // The rows build on one another, so their order matters. Disconnecting hides the button but
  // leaves it enabled although the event was locked before; when the desk joins again, the lock
  // still held on the root must reach it and disable the button once more.
  const ShellTest::ChangeButtonStep steps[] = {
      {"bound while connected", [] {}, [] { return true; }, true, true},
      {"another id is locked", [&] { editor->TryLock(QStringLiteral("RELAY_START_TIME")); },
       lockedOnDesk("RELAY_START_TIME", true), true, true},
      {"the event is locked", [&] { editor->TryLock(QStringLiteral("EVENT")); },
       lockedOnDesk("EVENT", true), true, false},
      {"another id is unlocked", [&] { editor->TryUnlock(QStringLiteral("RELAY_START_TIME")); },
       lockedOnDesk("RELAY_START_TIME", false), true, false},
      {"the event is unlocked", [&] { editor->TryUnlock(QStringLiteral("EVENT")); },
       lockedOnDesk("EVENT", false), true, true},
      {"the event is locked again", [&] { editor->TryLock(QStringLiteral("EVENT")); },
       lockedOnDesk("EVENT", true), true, false},
      {"disconnected", [this] { desk.clientSystem.Disconnect(); },
       [this] { return WaitFor([this] { return !desk.IsConnected(); }); }, false, true},
      {"connected again while the event is locked", [this] { desk.Join(port); },
       lockedOnDesk("EVENT", true), true, false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    step.act();
    // ASSERT ends the test at a step that does not settle, because the later rows start from the
    // state this one should leave.
    ASSERT_TRUE(step.settled());
    EXPECT_EQ(deskView->ChangeButton()->isVisibleTo(deskView.get()), step.visible);
    EXPECT_EQ(deskView->ChangeButton()->isEnabled(), step.enabled);
  }
  EXPECT_FALSE(rootView->ChangeButton()->isEnabled()) << "the locking node's own view too";
  // The event is still locked from the last row. A view bound now gets no change of the lock to
  // react to, so it must read the present state when it is bound.
  std::unique_ptr<ctlEventView> boundWhileLocked = BoundView(desk);
  EXPECT_FALSE(boundWhileLocked->ChangeButton()->isEnabled());
}

TEST_F(EventViewTest, BoundWhileDisconnectedTheChangeButtonIsHiddenUntilTheNodeConnects) {
  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([this] { return !desk.IsConnected(); }));
  std::unique_ptr<ctlEventView> view = BoundView(desk);
  EXPECT_TRUE(view->DataArea()->isVisibleTo(view.get()));
  EXPECT_FALSE(view->ChangeButton()->isVisibleTo(view.get()));
  EXPECT_TRUE(view->ChangeButton()->isEnabled());
  ASSERT_TRUE(desk.Join(port));
  // There is no wait after Join, so the button must already show by the time Join returns.
  EXPECT_TRUE(view->ChangeButton()->isVisibleTo(view.get()));
}

// Pictures of the view with its title, without it, and closable in a pane.
TEST_F(EventViewTest, Screenshots) {
  std::unique_ptr<ctlEventView> titled = BoundView(desk);
  titled->show();
  SaveWindowScreenshot(*titled, QStringLiteral("ctlEventView"));
  std::unique_ptr<ctlEventView> closable = BoundView(desk);
  closable->InitBySmartView();
  // This must come after InitBySmartView, which forgets the neighbour. The titled view is declared
  // first and so outlives the view that is given it as neighbour.
  closable->SetClosable(1, titled.get());
  closable->show();
  SaveWindowScreenshot(*closable, QStringLiteral("ctlEventView-closable"));
  std::unique_ptr<ctlEventView> untitled = BoundView(desk);
  untitled->HideTitle();
  untitled->show();
  EXPECT_TRUE(untitled->CloseButton()->isVisibleTo(untitled.get()));
  // From the top, across the view, and as high as the view or as its texts need.
  const QRect area = untitled->DataArea()->geometry();
  EXPECT_EQ(area.topLeft(), QPoint(0, 0));
  EXPECT_EQ(area.width(), untitled->width());
  EXPECT_GE(area.height(), untitled->height());
  SaveWindowScreenshot(*untitled, QStringLiteral("ctlEventView-untitled"));
}

TEST(EventViewLayoutTest, AViewNarrowerOrLowerThanItsMinimumKeepsEveryChildInPlace) {
  InstalledTexts texts;
  std::unique_ptr<ctlEventView> view(NewEventView());
  view->show();
  // Nested children are included. findChildren gives the same order while no child is added or
  // removed, so two lists can be compared entry by entry.
  const auto places = [&] {
    QList<QRect> geometries;
    for (const QWidget* child : view->findChildren<QWidget*>()) geometries << child->geometry();
    return geometries;
  };
  // The title is shown in the first round and hidden in the second; the same view serves both, and
  // nothing here brings the title back.
  for (const bool titleHidden : {false, true}) {
    SCOPED_TRACE(titleHidden ? "without title" : "with title");
    if (titleHidden) view->HideTitle();
    // Each round starts from a size that is laid out, as the round before ended at 900 x 1200
    // twips.
    view->resize(ToPixels(4500), ToPixels(3000));
    const QList<QRect> laidOut = places();
    const QRect change = view->ChangeButton()->geometry();
    // QRect::right() is x + width - 1, so 1 is added to get the true edge, which stands 165 twips
    // from the view's right side.
    EXPECT_EQ(change.right() + 1, view->width() - ToPixels(165));
    EXPECT_EQ(change.top(), ToPixels(150));
    // The first size is too narrow, the second too low and the third both, so either limit alone
    // must stop the layout.
    for (const QSize small : {QSize(ToPixels(899), ToPixels(3000)),
                              QSize(ToPixels(4500), ToPixels(1199)), QSize(ToPixels(600), 10)}) {
      view->resize(small);
      EXPECT_EQ(places(), laidOut) << small.width() << " x " << small.height();
    }
    view->resize(ToPixels(900), ToPixels(1200));
    EXPECT_NE(places(), laidOut) << "from 900 x 1200 twips on the view lays itself out";
    // The label is the view's width less 300 twips of margin, here 900 - 300 = 600 twips.
    EXPECT_EQ(view->HomepageLabel()->width(), ToPixels(900) - ToPixels(300));
  }
}

TEST(EventViewGestureTest, WithAListenerTitleAndCloseClicksReachOnlyTheListener) {
  InstalledTexts texts;
  std::unique_ptr<ctlEventView> view(NewEventView());
  view->resize(ToPixels(6000), ToPixels(2400));
  QStringList raised;
  QObject::connect(view.get(), &ctlPaneView::TitleClicked, [&] { raised << "title"; });
  QObject::connect(view.get(), &ctlPaneView::CloseClicked,
                   [&](qint32 flag, QObject*) { raised << QStringLiteral("close %1").arg(flag); });
  QObject::connect(view.get(), &ctlEventView::Hidden, [&] { raised << "hidden"; });
  QWidget* imgTitle = view->findChild<QWidget*>(QStringLiteral("imgTitle"));
  QWidget* imgClose = view->findChild<QWidget*>(QStringLiteral("imgClose"));
  QObject first;
  QObject second;
  view->SetClosable(3, &first);
  // The second call replaces both the flag 3 and the neighbour of the first, which is why "close
  // 1" is expected below.
  view->SetClosable(1, &second);

  PressWidgetAt(imgTitle, Qt::LeftButton);
  PressWidgetAt(view->DataArea(), Qt::RightButton, QPoint(ToPixels(4000), ToPixels(1200)));
  PressWidgetAt(view->EventNameLabel(), Qt::RightButton);
  MoveAndClickWidgetAt(imgClose);
  view->CloseButton()->click();
  // The press on the title and the right press on the data area give "title", the press on the
  // name label gives nothing, the close picture gives "close 1" and the close button gives
  // "hidden".
  EXPECT_EQ(raised, (QStringList{"title", "title", "close 1", "hidden"}))
      << "a press on a label is not one on the data area";

  raised.clear();
  RecordingPaneViewListener listener;
  // The signal connections above stay in place, so any title or close signal still raised beside
  // the listener would show up in raised.
  view->setEventListenerObject(&listener);
  PressWidgetAt(imgTitle, Qt::LeftButton);
  PressWidgetAt(view->DataArea(), Qt::RightButton, QPoint(ToPixels(4000), ToPixels(1200)));
  MoveAndClickWidgetAt(imgClose);
  view->CloseButton()->click();
  EXPECT_EQ(listener.calls, (QStringList{"title", "title", "close 1"}));
  EXPECT_EQ(listener.near, &second) << "the last SetClosable's neighbour";
  EXPECT_EQ(raised, QStringList{"hidden"}) << "Hidden is raised whether a listener is set or not";

  view->InitBySmartView();
  MoveAndClickWidgetAt(imgClose);
  EXPECT_EQ(listener.calls.last(), "close 1") << "the flag stays";
  // The text "close 1" was already last before this click; the neighbour turning null is what
  // tells the new call from the old one.
  EXPECT_EQ(listener.near, nullptr) << "the neighbour is forgotten";
}

TEST_F(EventViewTest,
       EachInformationRequestOpensAWindowOfTheViewWithoutTitleThatItsCloseButtonCloses) {
  // Two requests must give two windows; an open one is not reused.
  hostB.Dialog().ShowEventInfoWindow();
  hostB.Dialog().ShowEventInfoWindow();
  const QList<frmEventInfo*> open = TestSupport::OpenWindows<frmEventInfo>();
  ASSERT_EQ(open.size(), 2);
  frmEventInfo* window = open.first();
  EXPECT_EQ(window->windowTitle(), window->View()->Caption());
  EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("shpTitle"))->isVisibleTo(window));
  EXPECT_TRUE(window->View()->CloseButton()->isVisibleTo(window));
  // The view keeps 60 twips free on all four sides, hence 120 less in width and height.
  EXPECT_EQ(window->View()->geometry(),
            QRect(ToPixels(60), ToPixels(60), window->width() - ToPixels(120),
                  window->height() - ToPixels(120)));
  EXPECT_EQ(window->View()->EventNameLabel()->text(), Settings(root).EventName());
  SaveWindowScreenshot(*window, QStringLiteral("frmEventInfo"));

  const QRect placed = window->View()->geometry();
  window->resize(window->width(), ToPixels(285));
  EXPECT_EQ(window->View()->geometry(), placed) << "lower than 300 twips inside";
  window->View()->CloseButton()->click();
  // Closing the first window must leave the second open, although both show the same event.
  EXPECT_EQ(TestSupport::OpenWindows<frmEventInfo>(), QList<frmEventInfo*>{open.last()});
}

}  // namespace
}  // namespace OrvikClientCtrl2
