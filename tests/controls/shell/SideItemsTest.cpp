/*
 * Drives the side items through working client nodes: each test creates an item by class name
 * through ControlFactory, binds it to a node's clientSystem, then reads back its size, texts,
 * colours or state. The SampleEventNodes fixture supplies a root that holds the event and a desk
 * that joins it, so a record journalled on the desk can change an item bound to the root. Where
 * time matters, a TestClock is in place when the item is created, and ticking or blinking then
 * moves only as the test advances it. Whatever crosses the link arrives later, so those checks
 * wait on a condition first.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QStringDecoder>
#include <QStringEncoder>
#include <functional>

#include "client/data/clsEventData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/frmWinsock.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SampleEventNodes.h"
#include "controls/shell/ctlSideClock.h"
#include "controls/shell/ctlSideCounter.h"
#include "controls/shell/ctlSideNetwork.h"
#include "controls/shell/ctlSideSuspiciousInfo.h"
#include "platform/TestClock.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::frmTwips::ToPixels;
using OrvikClient2::clsClientSystem;
using OrvikClient2::clsRunnerData;
using ShellTest::Program;
using TitleButton = ctlSideItem::TitleButton;

// Gives null both when the factory returns nothing and when the object is not a ctlSideItem, since
// qobject_cast passes null through. The static_cast to a concrete item in the tests therefore
// relies on the class name being the matching one.
ctlSideItem* CreateSideItem(const char* className, QWidget* host) {
  return qobject_cast<ctlSideItem*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.") + QLatin1String(className), host));
}

// Emits the button's own Click signal instead of sending mouse events. The item's handlers have
// run by the time this returns, so callers check the new height or title straight away.
void ClickTitleButton(ctlSideItem& item, TitleButton which) {
  emit item.TitleRowButton(which)->Click();
}

using SideItemsTest = ShellTest::SampleEventNodes;

// Every item of Part one's four: minimised 270 high and opened to its own
// height, one Resized each time, the matching button shown, and its width
// kept whatever the host asks.
TEST_F(SideItemsTest, EachItemMinimisesOpensAndKeepsItsWidth) {
  // Heights are in twips and go through ToPixels before they are compared. Binding is done through
  // each concrete type, so the cast in a row's lambda must name the same class as its className.
  const struct {
    const char* className;
    int openHeight;
    std::function<void(ctlSideItem*, clsClientSystem*)> bind;
  } items[] = {
      {"ctlSideClock", 795,
       [](ctlSideItem* item, clsClientSystem* system) {
         static_cast<ctlSideClock*>(item)->setClientSystemObject(system);
       }},
      {"ctlSideCounter", 2100,
       [](ctlSideItem* item, clsClientSystem* system) {
         static_cast<ctlSideCounter*>(item)->setClientSystemObject(system);
       }},
      {"ctlSideNetwork", 900,
       [](ctlSideItem* item, clsClientSystem* system) {
         static_cast<ctlSideNetwork*>(item)->setClientSystemObject(system);
       }},
      {"ctlSideSuspiciousInfo", 1080,
       [](ctlSideItem* item, clsClientSystem* system) {
         static_cast<ctlSideSuspiciousInfo*>(item)->setClientSystemObject(system);
       }},
  };
  for (const auto& entry : items) {
    SCOPED_TRACE(entry.className);
    // A new host for each entry keeps one item's size and visibility from affecting the next.
    QWidget host;
    ctlSideItem* item = CreateSideItem(entry.className, &host);
    ASSERT_NE(item, nullptr);
    entry.bind(item, &root.clientSystem);
    // Counting starts after the binding, so a Resized sent while binding is left out. It starts
    // before the host is shown, so the later count of 1 also proves that showing the item sends
    // none.
    int resized = 0;
    QObject::connect(item, &ctlSideItem::Resized, [&resized] { ++resized; });
    host.show();
    // The design's heights, or more where the font of its texts needs it.
    const int openHeight = item->height();
    EXPECT_EQ(item->width(), ToPixels(2565));
    EXPECT_GE(openHeight, ToPixels(entry.openHeight));
    SaveWindowScreenshot(*item, QString::fromLatin1(entry.className));

    ClickTitleButton(*item, TitleButton::Minimise);
    // 270 is a lower bound, as a larger font may need more room; the upper bound is the height
    // measured while open, which proves that the item did shrink.
    EXPECT_GE(item->height(), ToPixels(270));
    EXPECT_LT(item->height(), openHeight);
    EXPECT_EQ(resized, 1);
    // isVisibleTo asks about visibility relative to the item, so the answer does not depend on
    // whether the host window is on screen.
    EXPECT_TRUE(item->TitleRowButton(TitleButton::Open)->isVisibleTo(item));
    EXPECT_FALSE(item->TitleRowButton(TitleButton::Minimise)->isVisibleTo(item));
    SaveWindowScreenshot(*item, QString::fromLatin1(entry.className) + QStringLiteral("-minimised"));

    ClickTitleButton(*item, TitleButton::Open);
    EXPECT_EQ(item->height(), openHeight);
    EXPECT_EQ(resized, 2);
    EXPECT_TRUE(item->TitleRowButton(TitleButton::Minimise)->isVisibleTo(item));
    EXPECT_FALSE(item->TitleRowButton(TitleButton::Open)->isVisibleTo(item));

    // One width is below and one above the fixed 2565 twips, so both shrinking and stretching by
    // the host are covered. The height is passed unchanged to leave the width as the only request.
    for (const int width : {100, 900}) {
      item->resize(width, item->height());
      EXPECT_EQ(item->width(), ToPixels(2565)) << width;
    }
  }
}

TEST_F(SideItemsTest, TheClockShowsEachNewSecondAndMovesIntoTheTitleWhenMinimised) {
  // The clock and its scope are declared before the host, so they are destroyed after it and the
  // time source outlives the window.
  Platform::TestClock clock(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
  Platform::ScopedClock clockScope{clock};
  QWidget host;
  auto* item = static_cast<ctlSideClock*>(CreateSideItem("ctlSideClock", &host));
  ASSERT_NE(item, nullptr);
  item->setClientSystemObject(&root.clientSystem);
  host.show();
  // Sixteen ticks in four seconds; the label changes only with the second.
  QStringList shown;
  for (int tick = 0; tick < 16; ++tick) {
    clock.Advance(ctlSideClock::kTickMs);
    // Only a text that differs from the last one is kept. The first tick still shows 09:00:00 and
    // the sixteenth lands exactly on 09:00:04, which gives five texts for sixteen ticks.
    if (shown.isEmpty() || shown.last() != item->ClockText()) shown << item->ClockText();
  }
  EXPECT_EQ(shown, (QStringList{"09:00:00", "09:00:01", "09:00:02", "09:00:03", "09:00:04"}));
  SaveWindowScreenshot(*item, QStringLiteral("ctlSideClock-time"));

  ClickTitleButton(*item, TitleButton::Minimise);
  // The clock stood at 09:00:04 exactly, so one more tick stays within that second and the title
  // must show 04. The full second added next takes it to 05.
  clock.Advance(ctlSideClock::kTickMs);
  EXPECT_EQ(item->Title(), QStringLiteral("Clock   09:00:04"));
  clock.Advance(1000);
  EXPECT_EQ(item->Title(), QStringLiteral("Clock   09:00:05"));
  SaveWindowScreenshot(*item, QStringLiteral("ctlSideClock-time-in-title"));
  ClickTitleButton(*item, TitleButton::Open);
  EXPECT_EQ(item->Title(), QStringLiteral("Clock")) << "at once, before the next tick";
}

// The sample event made 120 entries, 20 of them on the day: its start list
// and open list are lengthened before the root opens the folder.
class SideCounterTest : public ShellTest::SampleEventNodes {
 protected:
  void SetUp() override {
    // Replaces the base SetUp, because the tables have to be changed between copying the event and
    // opening it: the root reads them in OpenRoot. The added start numbers (301 to 400 and 931 to
    // 950 at most) and card numbers of the two lists cannot overlap.
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    Lengthen(QStringLiteral("Startlist.dat"), 100, 301, 8101000);
    Lengthen(QStringLiteral("Openlist.dat"), 20, 931, 8109300);
    ASSERT_TRUE(root.OpenRoot(folder.path(), port));
    root.clientSystem.ChangeMainForm(&mainWindow);
  }

  // Rows copied from the table's own until it holds `rows`, each copy with
  // a new start and card number.
  void Lengthen(const QString& name, int rows, int firstNumber, int firstCard) {
    // Needs a header line, at least one data row to copy, and six or more comma-separated fields
    // in each row. The first copy for the start list gets number 301 and card 8101000, the second
    // 302 and 8101001.
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Utf16 takes the byte order from the file's byte order mark. The table is written back as
    // little endian with a mark, so it can be read the same way again.
    QStringDecoder decoder(QStringDecoder::Utf16);
    QStringList lines = QString(decoder(file.readAll())).split(QStringLiteral("\r\n"));
    file.close();
    // A line break at the end of the file leaves an empty last piece after the split, which would
    // otherwise be counted as a row and copied.
    lines.removeAll(QString());
    const QStringList samples = lines.mid(1);
    int added = 0;
    // The header is one of the lines, hence the minus one. The samples are used in turn, starting
    // over after the last one.
    while (lines.size() - 1 < rows) {
      QStringList fields = samples[added % samples.size()].split(u',');
      fields[0] = QString::number(firstNumber + added);
      fields[5] = QString::number(firstCard + added);
      lines << fields.join(u',');
      ++added;
    }
    // Cuts a table that already had more than the wanted rows, so the count is exact either way;
    // the extra line is the header.
    lines = lines.mid(0, rows + 1);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    file.write(encoder(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  }

  // Gives the runner an "OK" result with a time of forty minutes; the other time is eleven hours.
  // Both are scaled by kSecond.
  static void GiveResult(Program& node, const QString& runner) {
    Journal(node).AddGotPrimaryTime(runner, QStringLiteral("OK"), 40 * 60 * ShellTest::kSecond, 0,
                                    11 * 3600 * ShellTest::kSecond, 0);
  }
};

TEST_F(SideCounterTest, CountsEntriesAbsentStartedFinishedAndStillOutFromAnotherNode) {
  QWidget host;
  auto* item = static_cast<ctlSideCounter*>(CreateSideItem("ctlSideCounter", &host));
  ASSERT_NE(item, nullptr);
  item->setClientSystemObject(&root.clientSystem);
  // The root already holds the entries here, so seven zeros show that binding alone does not count
  // them.
  EXPECT_EQ(item->Values(), QStringList(7, QStringLiteral("0"))) << "nothing before a refresh";

  JoinDesk();
  // The desk's own copy of the table is used, since the records are journalled there. Its
  // positions run from 1 to Count().
  const auto& runners = *Main(*desk).RunnerDataTable();
  ASSERT_EQ(runners.Count(), 120);
  ASSERT_EQ(Main(*desk).OpenEntryCount(), 0) << "no entry on the day has started yet";
  // Twenty of the advance entries stay away and the other eighty finish; the
  // twenty entries on the day start (an entry on the day counts from its start).
  int absent = 0;
  for (int position = 1; position <= runners.Count(); ++position) {
    const clsRunnerData& runner = *runners.Item(position);
    // The counter `absent` moves on for each advance entry, not only the absent ones: the first
    // twenty get "DNS" and the remaining 100 - 20 = 80 get a result.
    if (runner.OpenEntryFlag())
      Journal(*desk).AddGotStartPunchTime(runner.ObjectId(), 10.5 * 3600 * ShellTest::kSecond, 0);
    else if (absent++ < 20)
      Journal(*desk).AddCompulsoryResultEdit(runner.ObjectId(), QStringLiteral("DNS"), -1.0, 0,
                                             -1.0, 0, 0, 0);
    else
      GiveResult(*desk, runner.ObjectId());
  }
  SendAndWait(*desk, [&] {
    // The records need time to reach the root, so two of the values are polled until they are
    // complete, and the whole list is compared afterwards.
    return item->Values().value(5) == QStringLiteral("80") &&
           item->Values().value(0) == QStringLiteral("120");
  });
  // The 120 entries are 100 in advance and 20 on the day. With 20 absent, 100 have started; 80 of
  // them have finished, which leaves 20 still out.
  EXPECT_EQ(item->Values(),
            (QStringList{"120", "100", "20", "20", "100", "80", "20"}));
  host.show();
  SaveWindowScreenshot(*item, QStringLiteral("ctlSideCounter-counts"));
}

// The network item on the desk and on the root; the item reads the test
// clock for its blink, the nodes keep the real one.
class SideNetworkTest : public ShellTest::SampleEventNodes {
 protected:
  // A copy of the item's look at one moment, so looks recorded inside signal handlers can be
  // checked after the item has moved on.
  struct Shown {
    int state;
    QColor led;
    QString text;
    bool blinking;
  };
  static Shown Look(const ctlSideNetwork& item) {
    return {item.ShownState(), item.Led().Color(), item.StatusText(), item.Led().IsBlinking()};
  }

  // A member of the fixture, so it outlives the host and the item, which are local to the test
  // body.
  Platform::TestClock clock;
};

TEST_F(SideNetworkTest, FollowsTheLinkThroughEveryState) {
  const QColor red(224, 0, 0);
  const QColor amber(224, 160, 32);
  const QColor green(64, 192, 96);
  const QColor olive(160, 160, 64);
  // The desk is made by hand instead of through JoinDesk, so that the item can be bound and seen
  // offline before any link exists.
  desk = std::make_unique<Program>(QStringLiteral("desk2"), false);
  QWidget host;
  ctlSideNetwork* item = nullptr;
  {
    // The scope covers only the creation: the item keeps the clock it finds there, and the link's
    // own timers run on real time.
    Platform::ScopedClock clockScope{clock};
    item = static_cast<ctlSideNetwork*>(CreateSideItem("ctlSideNetwork", &host));
  }
  ASSERT_NE(item, nullptr);
  item->setClientSystemObject(&desk->clientSystem);
  host.show();
  Shown look = Look(*item);
  EXPECT_EQ(look.state, StatusLed::kOffline);
  EXPECT_EQ(look.led, red);
  EXPECT_EQ(look.text, QStringLiteral("Offline"));
  EXPECT_FALSE(look.blinking) << "the first state after binding never blinks";
  EXPECT_TRUE(item->Led().IsShown());
  SaveWindowScreenshot(*item, QStringLiteral("ctlSideNetwork-offline"));

  // Connecting, seen by a listener bound after the item.
  QList<Shown> connecting;
  QObject::connect(&desk->clientSystem, &clsClientSystem::Connecting, item,
                   [&] {
                     // Connecting can be over by the time Join returns, so the look is recorded
                     // within the signal. Qt calls slots in the order they were connected, so the
                     // item has already changed.
                     connecting << Look(*item);
                     SaveWindowScreenshot(*item, QStringLiteral("ctlSideNetwork-connecting"));
                   });
  ASSERT_TRUE(desk->Join(port));
  ASSERT_FALSE(connecting.isEmpty());
  EXPECT_EQ(connecting[0].state, StatusLed::kConnecting);
  EXPECT_EQ(connecting[0].led, amber);
  EXPECT_EQ(connecting[0].text, QStringLiteral("Connecting"));
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return item->ShownState() == StatusLed::kOnline; }));
  look = Look(*item);
  EXPECT_EQ(look.led, green);
  EXPECT_TRUE(desk->Link().RemoteComputerName().startsWith(QStringLiteral("hq")));
  EXPECT_EQ(look.text, QStringLiteral("Online (%1)").arg(desk->Link().RemoteComputerName()))
      << "a client names its parent";
  EXPECT_FALSE(item->EventNameText().isEmpty());
  EXPECT_EQ(item->EventNameText(),
            desk->clientSystem.DataSystemObject()->EventDataObject()->EventName());
  SaveWindowScreenshot(*item, QStringLiteral("ctlSideNetwork-online"));

  // A change waiting for the root turns the LED olive, without a new text.
  QList<Shown> waiting;
  QObject::connect(&Journal(*desk), &OrvikClient2::clsChangesData::RefreshNetworkWaitList, item,
                   [&] {
                     waiting << Look(*item);
                     if (item->ShownState() == StatusLed::kChangesWaiting)
                       SaveWindowScreenshot(*item, QStringLiteral("ctlSideNetwork-waiting"));
                   });
  // Marked with a trailing space, which a rewrite would lose.
  const QString kept = item->StatusText() + QLatin1Char(' ');
  // Writes to the label directly, past the item, so only a new text set by the item can remove the
  // mark.
  item->findChild<QLabel*>(QStringLiteral("lblStatus"))->setText(kept);
  // Any journalled record would do; this one stays in the desk's wait list until the root has
  // taken it.
  Journal(*desk).AddRunnerPhoneNumberEdit(QStringLiteral("RUNNER_101"), QStringLiteral("12345"));
  SendAndWait(*desk, [&] { return Journal(*desk).NetworkWaitList().Count() == 0; });
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return item->ShownState() == StatusLed::kOnline; }));
  // At least two refreshes are expected: one when the record starts to wait and one when the list
  // has emptied.
  ASSERT_GE(waiting.size(), 2);
  EXPECT_EQ(waiting.first().state, StatusLed::kChangesWaiting);
  EXPECT_EQ(waiting.first().led, olive);
  EXPECT_EQ(waiting.first().text, kept);
  EXPECT_EQ(Look(*item).led, green);
  EXPECT_EQ(Look(*item).text, kept) << "online to online keeps the text";

  // A dropped link: red, blinking every 500 ms.
  root.clientSystem.Disconnect();
  // Unlike the offline state right after binding, this one follows an online state, so it has to
  // blink.
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return item->ShownState() == StatusLed::kOffline; }));
  EXPECT_EQ(Look(*item).led, red);
  EXPECT_TRUE(Look(*item).blinking);
  const bool shownBefore = item->Led().IsShown();
  // The test clock stands still while the link drops, so a full interval lies ahead: no change
  // after 499 ms, a flip at 500 and the first phase again at 1000.
  clock.Advance(StatusLed::kBlinkMs - 1);
  EXPECT_EQ(item->Led().IsShown(), shownBefore);
  clock.Advance(1);
  EXPECT_NE(item->Led().IsShown(), shownBefore);
  clock.Advance(StatusLed::kBlinkMs);
  EXPECT_EQ(item->Led().IsShown(), shownBefore);
  SaveWindowScreenshot(*item, QStringLiteral("ctlSideNetwork-dropped"));
}

TEST_F(SideNetworkTest, TheRootNamesItselfAndASleepingLinkSaysSo) {
  QWidget host;
  auto* item = static_cast<ctlSideNetwork*>(CreateSideItem("ctlSideNetwork", &host));
  ASSERT_NE(item, nullptr);
  // The root has no parent to name, so its status is online with its own name, without any link
  // being made.
  item->setClientSystemObject(&root.clientSystem);
  EXPECT_EQ(item->StatusText(), QStringLiteral("Online (hq)"));
  EXPECT_EQ(item->Led().Color(), QColor(64, 192, 96));

  JoinDesk();
  auto* deskItem = static_cast<ctlSideNetwork*>(CreateSideItem("ctlSideNetwork", &host));
  deskItem->setClientSystemObject(&desk->clientSystem);
  // The sleep flag has to be set before the link drops, as it decides the text shown for the drop.
  // The state is still kOffline; only the wording differs.
  desk->Link().findChild<OrvikClient2::frmWinsock*>()->setIsLinkSleep(true);
  root.clientSystem.Disconnect();
  ASSERT_TRUE(NetViewsTest::WaitFor([&] { return deskItem->ShownState() == StatusLed::kOffline; }));
  EXPECT_EQ(deskItem->StatusText(), QStringLiteral("Sleep mode"));
  host.show();
  SaveWindowScreenshot(*deskItem, QStringLiteral("ctlSideNetwork-sleep"));
}

}  // namespace
}  // namespace OrvikClientCtrl2
