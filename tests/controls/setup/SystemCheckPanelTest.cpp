/*
 * Runs two connected nodes, a root and a desk, in one process and drives the system check panel
 * and its target window against both. The fixture's helpers reach into a node's check service,
 * condition data, lock data and journal, so a test can change state on one node and watch the
 * widgets on the other. Records and locks travel between the nodes while the event loop runs,
 * which is why results that cross over are polled with WaitFor, while effects of a click or a sent
 * event are checked directly. The tests follow the panel from switched off, through rated rows and
 * the suspicious data row, to editing targets under the lock and giving that lock back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "client/network/clsLockData.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/services/clsConditionData.h"
#include "client/services/clsServiceSystem.h"
#include "client/services/clsSystemCheckService.h"
#include "common/basCommonFunctionResources.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/liveviews/ViewWindow.h"
#include "controls/setup/frmSystemCheckEdit.h"
#include "controls/setup/frmSystemCheckPanel.h"
#include "controls/shell/OpenWindowList.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::Program;
using NetViewsTest::WaitFor;
using Function = OrvikClient2::OrvikCheckingFunction;
using Level = OrvikClient2::OrvikSystemConditionLevel;

// Fill and text colours of the status marks and function names. They are compared for exact
// equality, so a changed shade in the panel has to be changed here too.
const QColor kGreenMark(64, 192, 96);
const QColor kRedMark(224, 0, 0);
const QColor kLightGreyMark(192, 192, 192);
const QColor kGreyText(128, 128, 128);
const QColor kBlackText(0, 0, 0);

QColor Colour(const QWidget& widget, QPalette::ColorRole role) {
  return widget.palette().color(role);
}

// The check of both nodes of the sample event. The desk's panel opens
// through its launcher; the root's is made beside it as the one-window
// opener would make it in a process of its own.
class SystemCheckPanelTest : public RunnerEditNetworkTest {
 protected:
  // Gives the node's own check service. Each node has a separate one, so starting the check
  // through Check(root) leaves Check(desk) stopped.
  static OrvikClient2::clsSystemCheckService& Check(Program& node) {
    return *node.clientSystem.ServiceSystemObject()->SystemCheckServiceObject();
  }
  static OrvikClient2::clsConditionData& Conditions(Program& node) {
    return *dynamic_cast<OrvikClient2::clsConditionData*>(
        node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Condition));
  }
  // Returns null when the launcher opens no new panel, so callers assert the result before they
  // use it. The panel works on the desk's client system, although it is opened through hostB.
  frmSystemCheckPanel* OpenOnDesk() {
    return TestSupport::NewOpenWindow<frmSystemCheckPanel>(
        [this] { hostB.Dialog().ShowSystemCheckWindow(); });
  }
  // Both nodes' windows share this process. The panel's parent is the desk's window, but DataSet
  // ties it to the given node, so what it shows comes from that node's data. DataSet comes before
  // show so that the panel has its client system when it appears.
  frmSystemCheckPanel* OpenBeside(Program& node) {
    auto* panel = qobject_cast<frmSystemCheckPanel*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.frmSystemCheckPanel"), &deskWindow));
    panel->DataSet(&node.clientSystem);
    panel->show();
    return panel;
  }
  // Reads the root's copy of the lock data. A lock taken or released on the desk reaches it over
  // the network, so callers poll this instead of testing it once.
  bool RootHoldsTheLock() {
    return root.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked("SYSTEM_CHECK");
  }
  // The target window the panel's button opens, once it edits.
  static frmSystemCheckEdit* OpenTargets(frmSystemCheckPanel& panel) {
    // The window can exist before it may be edited, so opening it is not enough: the helper also
    // waits for the edit area. Null means either that no window came up or that the area never
    // showed in time.
    frmSystemCheckEdit* window =
        TestSupport::NewOpenWindow<frmSystemCheckEdit>([&] { panel.ConfigButton()->click(); });
    if (window == nullptr || !WaitFor([&] { return window->EditArea()->isVisible(); }))
      return nullptr;
    return window;
  }
  // The index of every target record the desk sent and waits to see back.
  QStringList WaitingTargets() {
    // A record's body is split at commas, counted from 0: part 1 is the command and part 2 the
    // function index. A body of the form "x,CHANGE_TARGET,6" therefore adds "6", and records with
    // other commands are passed over. The result keeps the order of the wait list.
    QStringList indexes;
    for (const auto& entry : Journal(desk).NetworkWaitList().Entries())
      if (entry.Body.section(QLatin1Char(','), 1, 1) == QLatin1String("CHANGE_TARGET"))
        indexes << entry.Body.section(QLatin1Char(','), 2, 2);
    return indexes;
  }
  // Compares all eight functions and stops at the first difference, so it can serve directly as a
  // WaitFor condition.
  static bool SameTargets(Program& node, const std::array<bool, 8>& targets) {
    for (int index = 0; index < 8; ++index)
      if (Conditions(node).IsFunctionCheckTarget(index) != targets[static_cast<size_t>(index)])
        return false;
    return true;
  }
  // Delivers just the double-click event, with no press or release before it. sendEvent returns
  // after the widget has handled it, so the caller can look for a new window at once.
  static void DoubleClick(QWidget& widget) {
    const QPointF centre = QRectF(widget.rect()).center();
    QMouseEvent press(QEvent::MouseButtonDblClick, centre, widget.mapToGlobal(centre),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
  }
  // A row of a panel that its function is not a target of.
  static void ExpectNotATarget(const frmSystemCheckPanel& panel, int index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(Colour(*panel.FunctionLabel(index), QPalette::WindowText), kGreyText);
    EXPECT_EQ(Colour(*panel.StatusMark(index), QPalette::Window), kLightGreyMark);
    EXPECT_EQ(Colour(*panel.StatusMark(index), QPalette::WindowText), kGreyText);
    // isHidden asks for an explicit hide of the label itself. Testing for "not visible" would also
    // pass when a parent of the label is hidden.
    EXPECT_TRUE(panel.ConditionLabel(index)->isHidden());
  }
};

TEST_F(SystemCheckPanelTest, TheCheckOffHidesTheRowsAndTheBoxStartsAndStopsThisNodeOnly) {
  frmSystemCheckPanel* panel = OpenOnDesk();
  ASSERT_NE(panel, nullptr);
  // The launcher has to make the panel a child of the dialog it was opened from, not a free
  // window.
  EXPECT_EQ(panel->parentWidget()->window(), hostB.Dialog().window());
  EXPECT_FALSE(Check(desk).IsWork());
  EXPECT_FALSE(panel->WorkCheck()->isChecked());
  EXPECT_EQ(panel->StatusLabel()->text(), GetResourceText("RES_MESSAGE_NOT_WORKING"));
  EXPECT_EQ(Colour(*panel->StatusLabel(), QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_FALSE(panel->RowArea()->isVisible());
  SaveWindowScreenshot(*panel, QStringLiteral("frmSystemCheckPanel-not-working"));

  // The root's check is started first so that stopping the desk's check further down can show that
  // it leaves the root's running.
  Check(root).StartWork();
  panel->WorkCheck()->click();
  EXPECT_TRUE(Check(desk).IsWork());
  EXPECT_EQ(panel->StatusLabel()->text(), GetResourceText("RES_MESSAGE_WORKING"));
  EXPECT_EQ(Colour(*panel->StatusLabel(), QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_TRUE(panel->RowArea()->isVisible());
  for (int index = 0; index < 8; ++index)
    EXPECT_EQ(Colour(*panel->FunctionLabel(index), QPalette::WindowText), kBlackText)
        << "a new event checks every function: " << index;

  panel->WorkCheck()->click();
  EXPECT_FALSE(Check(desk).IsWork());
  EXPECT_TRUE(Check(root).IsWork()) << "the other node's check goes on";
  EXPECT_FALSE(panel->RowArea()->isVisible());
  EXPECT_FALSE(panel->WorkCheck()->isChecked());

  // A redraw sets the box without starting anything; closing leaves the check as it is.
  Check(desk).StartWork();
  // The check was started through the service and not through the box, so this shows the panel
  // listening to the service. If the redraw's change to the box counted as a click, it could
  // switch the check back off.
  EXPECT_TRUE(panel->WorkCheck()->isChecked());
  EXPECT_TRUE(panel->RowArea()->isVisible());
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(panel, &escape);
  EXPECT_TRUE(TestSupport::OpenWindows<frmSystemCheckPanel>().isEmpty());
  EXPECT_TRUE(Check(desk).IsWork());

  // The program's end closes a panel too.
  ASSERT_NE(OpenOnDesk(), nullptr);
  // The signal is emitted by hand and the window list is read with no wait, so the panel has to
  // close within the emission itself.
  emit desk.clientSystem.Terminating();
  EXPECT_TRUE(TestSupport::OpenWindows<frmSystemCheckPanel>().isEmpty());
}

// Root "hq" reads cards; the desk links to a punch server whose name and
// status text hold markup. Each row shows its level, on both nodes' panels.
TEST_F(SystemCheckPanelTest, EachRowShowsItsLevelAndTextAsTheCheckRatesIt) {
  Check(root).StartWork();
  Check(desk).StartWork();
  // The two logs start on different nodes: the card reader on the root gives row 0 and the punch
  // server on the desk gives row 4. Each panel therefore shows one row whose source is the other
  // node.
  root.clientSystem.NetworkSystemObject()->NetworkTreeDataObject()->AddFunctionStartLog(
      QStringLiteral("CARD_READER"));
  // The name and the status contain slashes of their own, in their closing tags, besides the two
  // that separate the parts. The row must still show "<b>srv</b>" and "85% <i>on</i>" whole, while
  // the middle part "ov2emc" does not appear in it.
  desk.clientSystem.NetworkSystemObject()->NetworkTreeDataObject()->AddFunctionConditionChangeLog(
      QStringLiteral("EMIT_LIVE"), QStringLiteral("<b>srv</b>/ov2emc/85% <i>on</i>"));
  frmSystemCheckPanel* deskPanel = OpenOnDesk();
  ASSERT_NE(deskPanel, nullptr);
  frmSystemCheckPanel* rootPanel = OpenBeside(root);
  const QString working = GetResourceText("RES_CAPTION_FUNCTION_WORKING");
  const QString notWork = GetResourceText("RES_CAPTION_FUNCTION_NOT_WORK");
  const QString deskLink = working + QStringLiteral(" ( desk2-<b>srv</b> <85% <i>on</i>> )");
  ASSERT_TRUE(WaitFor([&] {
    return deskPanel->ConditionLabel(4)->text() == deskLink &&
           rootPanel->ConditionLabel(4)->text() == deskLink &&
           deskPanel->ConditionLabel(0)->text().startsWith(working);
  }));

  // Rows 1 to 3 are red because nothing was started for them, while 5 and 6 are green with nothing
  // to do. Row 7 is not in the table; only its visibility is checked.
  const struct {
    int index;
    QColor mark;
    QString text;
  } rows[] = {
      {0, kGreenMark, working + QStringLiteral(" ( hq )")},
      {1, kRedMark, notWork},
      {2, kRedMark, notWork},
      {3, kRedMark, notWork},
      {4, kGreenMark, deskLink},
      {5, kGreenMark, GetResourceText("RES_CAPTION_UNNECESSARY_TO_DO")},
      {6, kGreenMark, GetResourceText("RES_CAPTION_UNNECESSARY_TO_DO")},
  };
  for (frmSystemCheckPanel* panel : {deskPanel, rootPanel}) {
    for (const auto& row : rows) {
      SCOPED_TRACE(row.index);
      EXPECT_EQ(Colour(*panel->FunctionLabel(row.index), QPalette::WindowText), kBlackText);
      EXPECT_EQ(Colour(*panel->StatusMark(row.index), QPalette::Window), row.mark);
      EXPECT_EQ(Colour(*panel->StatusMark(row.index), QPalette::WindowText), kBlackText);
      EXPECT_TRUE(panel->ConditionLabel(row.index)->isVisible());
      EXPECT_EQ(panel->ConditionLabel(row.index)->text(), row.text);
      // Plain text is needed because names and status texts come from other programs. With Qt's
      // automatic format the tags in row 4 would be rendered instead of shown.
      EXPECT_EQ(panel->ConditionLabel(row.index)->textFormat(), Qt::PlainText);
    }
    EXPECT_TRUE(panel->ConditionLabel(7)->isVisible());
    // The label's geometry is relative to its parent, so its right edge can be held against the
    // width of the row area.
    EXPECT_LE(panel->ConditionLabel(4)->geometry().right(), panel->RowArea()->width())
        << "the longest row widens the window";
  }
  SaveWindowScreenshot(*deskPanel, QStringLiteral("frmSystemCheckPanel-working"));

  // Switched off for the event: the row greys out on both nodes, whatever its level.
  Journal(root).AddChangeSystemCheckTarget(static_cast<int>(Function::occfCardReader), false);
  ASSERT_TRUE(Journal(root).FlashStock());
  ASSERT_TRUE(WaitFor([&] {
    return deskPanel->ConditionLabel(0)->isHidden() && rootPanel->ConditionLabel(0)->isHidden();
  }));
  ExpectNotATarget(*deskPanel, 0);
  ExpectNotATarget(*rootPanel, 0);
  rootPanel->close();
}

// A record naming a competitor the event does not hold raises a warning:
// row 7 turns amber, and a double click on it opens the suspicious result
// list; the other rows do nothing.
TEST_F(SystemCheckPanelTest, ADoubleClickOnTheSuspiciousDataRowOpensTheSuspiciousResultList) {
  Check(desk).StartWork();
  frmSystemCheckPanel* panel = OpenOnDesk();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->ConditionLabel(7)->isVisible());
  // The record is added on the root, but the warning is awaited on the desk, whose check has to
  // rate it on arrival. Only the desk's check is running here.
  Journal(root).AddRunnerMemoEdit(QStringLiteral("RUNNER_99999"), QStringLiteral("memo"));
  ASSERT_TRUE(Journal(root).FlashStock());
  ASSERT_TRUE(WaitFor([&] {
    return panel->ConditionLabel(7)->text() ==
           GetResourceText("RES_CAPTION_SUSPICIOUS_DATA_EXISTS");
  }));
  EXPECT_EQ(Colour(*panel->StatusMark(7), QPalette::Window), QColor(224, 160, 32));
  EXPECT_EQ(Colour(*panel->StatusMark(7), QPalette::WindowText), kBlackText);
  // The window list is read straight after these clicks. That is enough because DoubleClick has
  // been handled by the time it returns.
  for (int index : {0, 1, 4, 5, 6}) DoubleClick(*panel->ConditionLabel(index));
  EXPECT_TRUE(OpenWindowList::Windows(QStringLiteral("frmSuspiciousResultList")).isEmpty());
  DoubleClick(*panel->ConditionLabel(7));
  const QList<QWidget*> lists = OpenWindowList::Windows(QStringLiteral("frmSuspiciousResultList"));
  ASSERT_EQ(lists.size(), 1);
  auto* list = qobject_cast<ViewWindow*>(lists.first());
  ASSERT_NE(list, nullptr);
  // The list must belong to the desk's client system, the one the panel works on, and not to the
  // root that wrote the record.
  EXPECT_EQ(list->ClientSystem(), &desk.clientSystem);
  list->close();
}

// The desk edits under the lock; the root's window is refused meanwhile.
// OK sends exactly the changed boxes, in row order, and both nodes' panels
// follow.
TEST_F(SystemCheckPanelTest, TheTargetWindowSendsTheChangedTargetsUnderTheEventWideLock) {
  Check(root).StartWork();
  Check(desk).StartWork();
  frmSystemCheckPanel* deskPanel = OpenOnDesk();
  ASSERT_NE(deskPanel, nullptr);
  frmSystemCheckPanel* rootPanel = OpenBeside(root);
  frmSystemCheckEdit* targets = OpenTargets(*deskPanel);
  ASSERT_NE(targets, nullptr);
  EXPECT_EQ(targets->parentWidget(), deskPanel);
  // The root has to know of the lock before its own window asks for it. Without this wait the
  // refusal below would depend on timing.
  ASSERT_TRUE(WaitFor([this] { return RootHoldsTheLock(); }));
  for (int index = 0; index < 8; ++index)
    EXPECT_TRUE(targets->FunctionCheck(index)->isChecked()) << index;
  SaveWindowScreenshot(*targets, QStringLiteral("frmSystemCheckEdit"));

  // Made through the factory, because the launcher opens windows for the desk only. Tied to the
  // root, it finds the lock held by the desk and must stay on its wait label.
  auto* refused = qobject_cast<frmSystemCheckEdit*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmSystemCheckEdit"), &deskWindow));
  refused->DataSet(&root.clientSystem);
  refused->show();
  ASSERT_TRUE(WaitFor(
      [&] { return refused->WaitLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED"); }));
  EXPECT_FALSE(refused->EditArea()->isVisible());
  refused->close();

  // Another node switches function 6 off meanwhile: the box the desk leaves
  // checked now differs from the data and goes too.
  Journal(root).AddChangeSystemCheckTarget(6, false);
  ASSERT_TRUE(Journal(root).FlashStock());
  // The desk's data must already have function 6 off when OK is pressed. Otherwise the checked box
  // would equal the data and no record for 6 would be sent.
  ASSERT_TRUE(WaitFor([this] { return !Conditions(desk).IsFunctionCheckTarget(6); }));
  // Unchecked in the order 5, 1, 7 so that the order of the sent records cannot come from the
  // order of the clicks.
  for (int index : {5, 1, 7}) targets->FunctionCheck(index)->setChecked(false);
  targets->OkButton()->click();
  // Read directly after the click, before the event loop can bring the records back and empty the
  // list. The order 1, 7, 6, 5 is that of the rows in the window, not of the indexes.
  EXPECT_EQ(WaitingTargets(), (QStringList{"1", "7", "6", "5"}));
  // Index 6 is true again: the desk's box stayed checked, and the record it sent overrides the
  // root's switch-off. Indexes 1, 5 and 7 are the boxes that were cleared.
  const std::array<bool, 8> expected{true, false, true, true, true, false, true, false};
  ASSERT_TRUE(WaitFor([&] { return SameTargets(root, expected) && SameTargets(desk, expected); }));
  EXPECT_TRUE(WaitFor([] { return TestSupport::OpenWindows<frmSystemCheckEdit>().isEmpty(); }));
  EXPECT_TRUE(WaitFor([this] { return !RootHoldsTheLock(); }));
  // The data of both nodes is already right here, but the panels may redraw later, so one row on
  // each is awaited before the colours are checked.
  ASSERT_TRUE(WaitFor([&] {
    return deskPanel->ConditionLabel(5)->isHidden() && rootPanel->ConditionLabel(1)->isHidden();
  }));
  for (frmSystemCheckPanel* panel : {deskPanel, rootPanel})
    for (int index : {1, 5, 7}) ExpectNotATarget(*panel, index);

  // OK without a change sends nothing.
  frmSystemCheckEdit* again = OpenTargets(*deskPanel);
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->FunctionCheck(1)->isChecked());
  again->OkButton()->click();
  EXPECT_EQ(WaitingTargets(), QStringList());
  EXPECT_TRUE(WaitFor([] { return TestSupport::OpenWindows<frmSystemCheckEdit>().isEmpty(); }));
  EXPECT_TRUE(WaitFor([this] { return !RootHoldsTheLock(); }));
  rootPanel->close();
}

// Cancel and a disconnection close the window, give the lock back and send nothing.
TEST_F(SystemCheckPanelTest, CancelAndADisconnectionLeaveTheTargetsAsTheyAre) {
  frmSystemCheckPanel* panel = OpenOnDesk();
  ASSERT_NE(panel, nullptr);
  // Cancel comes first because the second pass leaves the desk disconnected. The loop does not
  // reconnect it.
  for (const char* way : {"Cancel", "disconnection"}) {
    SCOPED_TRACE(way);
    frmSystemCheckEdit* targets = OpenTargets(*panel);
    ASSERT_NE(targets, nullptr);
    ASSERT_TRUE(WaitFor([this] { return RootHoldsTheLock(); }));
    // One box is changed so that there would be something to send. With unchanged boxes an empty
    // wait list would prove nothing.
    targets->FunctionCheck(0)->setChecked(false);
    if (QLatin1String(way) == QLatin1String("Cancel"))
      targets->CancelButton()->click();
    else
      desk.clientSystem.Disconnect();
    EXPECT_TRUE(WaitFor([] { return TestSupport::OpenWindows<frmSystemCheckEdit>().isEmpty(); }));
    EXPECT_TRUE(WaitFor([this] { return !RootHoldsTheLock(); }));
    EXPECT_EQ(WaitingTargets(), QStringList());
  }
  ASSERT_TRUE(desk.Join(port));
  EXPECT_TRUE(Conditions(root).IsFunctionCheckTarget(0));
  frmSystemCheckEdit* offline = nullptr;
  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([this] { return !desk.IsConnected(); }));
  // Opened without OpenTargets, which returns null unless the edit area appears. Here the text of
  // the wait label is what counts.
  offline = TestSupport::NewOpenWindow<frmSystemCheckEdit>([&] { panel->ConfigButton()->click(); });
  ASSERT_NE(offline, nullptr);
  EXPECT_EQ(offline->WaitLabel()->text(), GetResourceText("RES_WINDOW_OFFLINE"));
  offline->close();
}

}  // namespace
}  // namespace OrvikClientCtrl2
