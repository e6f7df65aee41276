#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>

#include "client/journal/clsOperationData.h"
#include "client/network/clsLockData.h"
#include "controls/setup/ctlEventEdit.h"
#include "controls/setup/frmEventEdit.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SampleEventNetwork.h"
#include "controls/shell/ctlEventView.h"
#include "controls/shell/frmEventInfo.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using NetViewsTest::WaitFor;

const QString kLockingText = QStringLiteral("Locking the data for editing...");
const QString kEventChanged = QStringLiteral("Event data changed");
const QString kFillInBlank = QStringLiteral("Please fill in this field.");
const QString kLockFailedText =
    QStringLiteral("Another computer is editing this data. Close this window and try again later.");

// The root records the unlock requests it is asked.
class EventEditWindowTest : public SampleEventNetworkTest {
 protected:
  void SetUp() override {
    SampleEventNetworkTest::SetUp();
    QObject::connect(
        &root.Link(), &OrvikClient2::clsNetworkData::DataRequested,
        [this](const QString& target, const QString& option, const QString& from, QString&) {
          if (target == QLatin1String("UNLOCK") && option.endsWith(",EVENT")) eventUnlocks << from;
        });
  }
  bool RootHoldsTheEventLock() {
    return root.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked("EVENT");
  }
  // The desk refuses a lock it still sees held, so a freed lock is waited
  // for until the desk has heard of it too.
  bool EventLockFreeOnRootAndDesk() {
    return !RootHoldsTheEventLock() &&
           !desk.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked("EVENT");
  }
  // The desk's edit window, opened through its host's dialog launcher.
  frmEventEdit* Open() {
    hostB.Dialog().ShowEventEditWindow();
    const QList<frmEventEdit*> open = TestSupport::OpenWindows<frmEventEdit>();
    return open.size() == 1 ? open.first() : nullptr;
  }
  // An edit window of one node beside another's: in this one process the
  // single-instance opener would only bring the other forward, so it is
  // made the way the opener makes it.
  frmEventEdit* OpenBeside(NetViewsTest::Program& program) {
    auto* window = qobject_cast<frmEventEdit*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.frmEventEdit")));
    window->DataSet(&program.clientSystem);
    window->show();
    return window;
  }
  static QStringList LogDescriptions(NetViewsTest::Program& program) {
    QStringList texts;
    for (const auto& item : program.clientSystem.OperationDataObject()->LogList())
      texts << item.Description;
    return texts;
  }
  // An edit window of the desk that holds the lock and shows the editor.
  frmEventEdit* OpenEditing() {
    frmEventEdit* window = Open();
    if (window == nullptr || !WaitFor([&] { return window->EditPanel()->isVisible(); }))
      return nullptr;
    return window;
  }
  // The descriptions of the root's operation log once a line the desk sends
  // now has arrived: whatever the desk sent before is in them.
  QStringList RootLogAfterAMark() {
    static int marks = 0;
    const QString mark = QStringLiteral("mark %1").arg(++marks);
    OrvikClient2::clsOperationData& log = *desk.clientSystem.OperationDataObject();
    log.AddStock(OrvikClient2::ooltOther, QString(), mark);
    log.FlashStock();
    EXPECT_TRUE(WaitFor([&] { return LogDescriptions(root).contains(mark); }));
    return LogDescriptions(root);
  }

  QStringList eventUnlocks;
};

TEST_F(EventEditWindowTest, OfflineTheWindowSaysSoAndAsksForNoLock) {
  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([this] { return !desk.IsConnected(); }));
  frmEventEdit* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->StatusLabel()->text(),
            "This computer is not connected to the event network, so the data cannot be edited.");
  EXPECT_FALSE(window->EditPanel()->isVisible());
  SaveWindowScreenshot(*window, QStringLiteral("frmEventEdit-offline"));
  ASSERT_TRUE(desk.Join(port));
  EXPECT_FALSE(RootHoldsTheEventLock());
  window->close();
}

TEST_F(EventEditWindowTest, CancelEscapeClosingAndADisconnectionGiveTheLockBackAndWriteNothing) {
  const QString name = Settings(root).EventName1();
  const struct {
    const char* way;
    std::function<void(frmEventEdit&)> close;
  } ways[] = {
      {"Cancel", [](frmEventEdit& window) { window.CancelButton()->click(); }},
      {"Escape",
       [](frmEventEdit& window) {
         QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(&window, &escape);
       }},
      {"closing the window", [](frmEventEdit& window) { window.close(); }},
      {"a disconnection", [this](frmEventEdit&) { desk.clientSystem.Disconnect(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    frmEventEdit* window = OpenEditing();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RootHoldsTheEventLock());
    window->Editor()->EventNameBox()->setText(QStringLiteral("Not to be saved"));
    way.close(*window);
    EXPECT_TRUE(TestSupport::OpenWindows<frmEventEdit>().isEmpty());
    EXPECT_TRUE(WaitFor([this] { return EventLockFreeOnRootAndDesk(); }));
    if (!desk.IsConnected()) {
      ASSERT_TRUE(desk.Join(port));
    }
  }
  EXPECT_FALSE(RootLogAfterAMark().contains(kEventChanged));
  EXPECT_EQ(Settings(root).EventName1(), name);
}

// The window closes while its lock request is on its way: the grant that
// comes after it is given back, so others can edit the event.
TEST_F(EventEditWindowTest, AGrantThatArrivesAfterTheWindowClosedIsGivenBack) {
  frmEventEdit* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->StatusLabel()->text(), kLockingText);
  window->close();
  EXPECT_TRUE(TestSupport::OpenWindows<frmEventEdit>().isEmpty());
  RootLogAfterAMark();
  EXPECT_TRUE(WaitFor([this] { return EventLockFreeOnRootAndDesk(); }));
  EXPECT_EQ(eventUnlocks.size(), 1) << "the lock asked for is given back by name, behind its grant";
  frmEventEdit* again = OpenEditing();
  ASSERT_NE(again, nullptr) << "the desk can edit the event again";
  again->close();
}

TEST_F(EventEditWindowTest, EnterPressesOk) {
  frmEventEdit* window = OpenEditing();
  ASSERT_NE(window, nullptr);
  window->Editor()->TerrainNameBox()->setText(QStringLiteral("Kitayama North"));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(window, &enter);
  ASSERT_TRUE(WaitFor([this] { return Settings(root).TerrainName() == "Kitayama North"; }));
  EXPECT_TRUE(WaitFor([] { return TestSupport::OpenWindows<frmEventEdit>().isEmpty(); }));
  EXPECT_TRUE(WaitFor([this] { return EventLockFreeOnRootAndDesk(); }));
}

// The editor reads a date text that is no date as 29 December 1899: the
// window refuses it with the editor's message, and an empty text is an event
// without a date.
TEST_F(EventEditWindowTest, ADateTextThatIsNoDateIsRefusedAndAnEmptyOneClearsTheDate) {
  const struct {
    const char* typed;
    bool saved;
    const char* shown;
  } cases[] = {
      {"2026/04/1x", false, "2026/04/19"}, {"tomorrow", false, "2026/04/19"},
      {" ", false, "2026/04/19"},          {"", true, ""},
      {"2024/05/12", true, "2024/05/12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    prompt = Platform::ScriptedPrompt();
    frmEventEdit* window = OpenEditing();
    ASSERT_NE(window, nullptr);
    window->Editor()->EventDateBox()->setText(QString::fromLatin1(c.typed));
    window->OkButton()->click();
    if (c.saved) {
      EXPECT_TRUE(prompt.MessageTexts().isEmpty());
      ASSERT_TRUE(WaitFor([&] { return Settings(root).EventDateToString() == c.shown; }));
      EXPECT_TRUE(WaitFor([this] { return EventLockFreeOnRootAndDesk(); }));
      // The root frees the lock before the desk hears so and closes the window.
      EXPECT_TRUE(WaitFor([] { return TestSupport::OpenWindows<frmEventEdit>().isEmpty(); }));
      continue;
    }
    EXPECT_EQ(prompt.MessageTexts(), QStringList{kFillInBlank});
    EXPECT_TRUE(window->EditPanel()->isVisible()) << "the edits stay for a correction";
    window->CancelButton()->click();
    EXPECT_FALSE(RootLogAfterAMark().contains(kEventChanged));
    EXPECT_EQ(Settings(root).EventDateToString(), c.shown);
    EXPECT_EQ(Settings(desk).EventDateToString(), c.shown);
    ASSERT_TRUE(WaitFor([this] { return EventLockFreeOnRootAndDesk(); }));
  }
}

// A value that could split the lines of the event data file is refused
// before anything is written or logged.
TEST_F(EventEditWindowTest, AValueHoldingALineBreakOrADelimiterIsRefused) {
  const QString refused = QStringLiteral(
      "A value holds a line break or a character sequence that the event data cannot hold (such "
      "as \"/ov2ld/\"). Nothing was saved: change the value and press OK again.");
  const QString name = Settings(root).EventName1();
  const struct {
    const char* field;
    std::function<void(ctlEventEdit&)> type;
  } cases[] = {
      {"name with a line token",
       [](ctlEventEdit& editor) {
         editor.EventNameBox()->setText(QStringLiteral("Sprint/ov2ld/EVENT_ID = 1"));
       }},
      {"terrain with a line break",
       [](ctlEventEdit& editor) {
         editor.TerrainNameBox()->setText(QStringLiteral("North\r\nEVENT_ID = 1"));
       }},
      {"home page ending in a token",
       [](ctlEventEdit& editor) {
         editor.HomePageBox()->setText(QStringLiteral("https://example.org/ov2ld"));
       }},
      {"disqualification text",
       [](ctlEventEdit& editor) {
         editor.FormatDisqBox()->setChecked(true);
         editor.DisqExpressionBox()->setText(QStringLiteral("DQ/ov2od/"));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    prompt = Platform::ScriptedPrompt();
    frmEventEdit* window = OpenEditing();
    ASSERT_NE(window, nullptr);
    c.type(*window->Editor());
    window->OkButton()->click();
    EXPECT_EQ(prompt.MessageTexts(), QStringList{refused});
    EXPECT_TRUE(window->EditPanel()->isVisible());
    window->CancelButton()->click();
    EXPECT_FALSE(RootLogAfterAMark().contains(kEventChanged));
    EXPECT_EQ(Settings(root).EventName1(), name);
    EXPECT_EQ(Settings(root).TerrainName(), Settings(desk).TerrainName());
    ASSERT_TRUE(WaitFor([this] { return EventLockFreeOnRootAndDesk(); }));
  }
}

// The event data writes nothing while it is not online: the change is then
// not logged, and the operator is told that nothing was saved.
TEST_F(EventEditWindowTest, WhenTheEventDataIsNotOnlineNothingIsLoggedAndTheOperatorIsTold) {
  frmEventEdit* window = OpenEditing();
  ASSERT_NE(window, nullptr);
  window->Editor()->EventNameBox()->setText(QStringLiteral("Not to be saved"));
  window->Editor()->Option(ctlEventEdit::kResultUnit, 1)->click();
  Settings(desk).setEventSyncDataObject(nullptr);
  ASSERT_FALSE(Settings(desk).IsOnline());
  window->OkButton()->click();
  EXPECT_EQ(prompt.MessageTexts(),
            QStringList{"The event data is not connected to the event network. Nothing was "
                        "saved."});
  const QStringList log = RootLogAfterAMark();
  EXPECT_FALSE(log.contains(kEventChanged));
  EXPECT_FALSE(log.join(u'\n').contains("Timing unit changed"));
  EXPECT_NE(Settings(root).EventName1(), "Not to be saved");
  window->CancelButton()->click();
}

// Node A (the root) edits through its dialog launcher while node B (the
// desk) looks on: B is refused the lock while A holds it, and both nodes'
// windows, views and operation logs follow A's change.
TEST_F(EventEditWindowTest, AnEditOnOneNodeReachesBothWhileTheOtherIsRefusedTheLock) {
  hostA.Dialog().ShowEventInfoWindow();
  hostB.Dialog().ShowEventInfoWindow();
  const QList<frmEventInfo*> infoWindows = TestSupport::OpenWindows<frmEventInfo>();
  ASSERT_EQ(infoWindows.size(), 2);
  ctlEventView viewA;
  viewA.setClientSystemObject(&root.clientSystem);
  ctlEventView viewB;
  viewB.setClientSystemObject(&desk.clientSystem);

  hostA.Dialog().ShowEventEditWindow();
  const QList<frmEventEdit*> open = TestSupport::OpenWindows<frmEventEdit>();
  ASSERT_EQ(open.size(), 1);
  frmEventEdit* editA = open.first();
  EXPECT_EQ(editA->StatusLabel()->text(), kLockingText);
  ASSERT_TRUE(WaitFor([&] { return editA->EditPanel()->isVisible(); }));
  EXPECT_TRUE(WaitFor([&] { return !viewB.ChangeButton()->isEnabled(); }));
  EXPECT_FALSE(viewA.ChangeButton()->isEnabled()) << "the locking node's own view too";
  hostA.Dialog().ShowEventEditWindow();
  EXPECT_EQ(TestSupport::OpenWindows<frmEventEdit>(), open) << "the open window comes forward";

  frmEventEdit* editB = OpenBeside(desk);
  ASSERT_TRUE(WaitFor([&] { return editB->StatusLabel()->text() == kLockFailedText; }));
  EXPECT_FALSE(editB->EditPanel()->isVisible());

  const QString name = QStringLiteral("Kitayama Autumn Sprint");
  editA->Editor()->EventNameBox()->setText(name);
  editA->Editor()->Option(ctlEventEdit::kResultUnit, 1)->click();
  editA->OkButton()->click();
  const QList<QLabel*> names{infoWindows[0]->View()->EventNameLabel(),
                             infoWindows[1]->View()->EventNameLabel(), viewA.EventNameLabel(),
                             viewB.EventNameLabel()};
  EXPECT_TRUE(WaitFor([&] {
    return std::all_of(names.begin(), names.end(),
                       [&](const QLabel* label) { return label->text() == name; });
  }));
  const QString unitLine = QStringLiteral("Timing unit changed (Tenths of a second)");
  for (NetViewsTest::Program* node : {&root, &desk}) {
    EXPECT_TRUE(WaitFor([&] {
      const QStringList log = LogDescriptions(*node);
      return log.contains(kEventChanged) && log.contains(unitLine);
    })) << LogDescriptions(*node).join(u'\n').toStdString();
  }
  EXPECT_TRUE(WaitFor([&] { return viewB.ChangeButton()->isEnabled(); }));
  editB->close();

  // B's Change button opens B's edit window, which is granted the lock now.
  viewB.ChangeButton()->click();
  const QList<frmEventEdit*> openOnB = TestSupport::OpenWindows<frmEventEdit>();
  ASSERT_EQ(openOnB.size(), 1);
  EXPECT_TRUE(WaitFor([&] { return openOnB.first()->EditPanel()->isVisible(); }));
  EXPECT_EQ(openOnB.first()->Editor()->EventNameBox()->text(), name);
  openOnB.first()->CancelButton()->click();
  EXPECT_TRUE(WaitFor([this] { return EventLockFreeOnRootAndDesk(); }));
}

// Pictures of the window while it asks for the lock, while editing, and
// refused the lock (the offline one is taken with its test).
TEST_F(EventEditWindowTest, Screenshots) {
  frmEventEdit* editing = Open();
  ASSERT_NE(editing, nullptr);
  EXPECT_EQ(editing->StatusLabel()->text(), kLockingText);
  SaveWindowScreenshot(*editing, QStringLiteral("frmEventEdit-locking"));
  ASSERT_TRUE(WaitFor([&] { return editing->EditPanel()->isVisible(); }));
  SaveWindowScreenshot(*editing, QStringLiteral("frmEventEdit-editing"));
  frmEventEdit* refused = OpenBeside(root);
  ASSERT_NE(refused, nullptr);
  ASSERT_TRUE(WaitFor([&] { return refused->StatusLabel()->text() == kLockFailedText; }));
  SaveWindowScreenshot(*refused, QStringLiteral("frmEventEdit-lock-failed"));
  refused->close();
  editing->close();
}

// Node B edits; node A's window is refused the lock. Closing A's window must
// not ask to unlock "EVENT": that lock is B's.
TEST_F(EventEditWindowTest, AWindowRefusedTheLockDoesNotAskToUnlockItWhenItCloses) {
  frmEventEdit* editing = OpenEditing();
  ASSERT_NE(editing, nullptr);
  frmEventEdit* refused = OpenBeside(root);
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(refused->StatusLabel()->text(), kLockFailedText);
  EXPECT_FALSE(refused->EditPanel()->isVisible());
  refused->close();
  RootLogAfterAMark();
  EXPECT_TRUE(eventUnlocks.isEmpty()) << eventUnlocks.join(u' ').toStdString();
  EXPECT_TRUE(RootHoldsTheEventLock()) << "B's lock survives";

  editing->CancelButton()->click();
  ASSERT_TRUE(WaitFor([this] { return EventLockFreeOnRootAndDesk(); }));
  EXPECT_EQ(eventUnlocks.size(), 1) << "the window that held the lock gives it back";
}

}  // namespace
}  // namespace OrvikClientCtrl2
