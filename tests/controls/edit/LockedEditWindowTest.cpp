/*
 * Drives a small edit window built on frmLockedEditWindow across two networked nodes, the desk
 * that edits and the root. Each network test shows the window, calls DataSet to ask for the
 * runner's lock, and touches the box only once the edit area is visible. After leaving, it waits
 * for the window to be deleted and, where the lock was held online, for both nodes to report it
 * free. The last test needs no network and checks the properties of a desk panel made by the
 * control factory.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/basCommonFunctionResources.h"
#include "controls/edit/ctlRunnerResultEdit.h"
#include "controls/edit/frmLockedEditWindow.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SampleEventNetwork.h"
#include "support/SignalLog.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;

const QString kWindowRunner = QStringLiteral("RUNNER_130");

// An edit window of the kind later windows are: one box, the competitor's
// not-competing flag.
class NotCompeteEditWindow : public frmLockedEditWindow {
 public:
  NotCompeteEditWindow() : frmLockedEditWindow(nullptr, "RES_WINDOW_CHANGE_RESULT", 4000, 1500) {
    box = new QCheckBox(EditArea());
    box->move(10, 10);
    WaitLabel()->setGeometry(10, 10, 250, 40);
    OkButton()->move(10, 50);
    CancelButton()->move(120, 50);
  }

  QCheckBox* box;

 protected:
  // Keeps the pointer that FillFields and OkWriter dereference unchecked, so both rely on this
  // having returned true.
  bool FindObject(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) override {
    runner = clientSystem.DataSystemObject()->MainDataObject()->RunnerData(objectId);
    return runner != nullptr;
  }
  void FillFields() override { box->setChecked(runner->NotCompeteFlag()); }
  void ClearFields() override { runner = nullptr; }
  QWidget* FirstInput() const override { return box; }
  // Flag and runner are captured by value, so the writers depend neither on the box nor on the
  // member that ClearFields sets to null. Each compares with the stored flag when it runs; an
  // unchanged box adds neither log line nor record.
  clsLockedEdit::Writer OkWriter() override {
    const bool flag = box->isChecked();
    const OrvikClient2::clsRunnerData* edited = runner;
    return {[edited, flag](OrvikClient2::clsOperationData& log) {
              if (flag != edited->NotCompeteFlag()) log.AddChangeNotCompeteLog(*edited, flag);
            },
            [edited, flag](OrvikClient2::clsChangesData& journal) {
              if (flag != edited->NotCompeteFlag())
                journal.AddRunnerNotCompeteEdit(kWindowRunner, flag);
            }};
  }

 private:
  const OrvikClient2::clsRunnerData* runner = nullptr;
};

class LockedEditWindowTest : public SampleEventNetworkTest {
 protected:
  // Looks only at the given node's own lock table, so a full release has to be checked on both.
  bool Free(NetViewsTest::Program& node) {
    return !node.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(kWindowRunner);
  }
  bool NotCompeting(NetViewsTest::Program& node) {
    return node.clientSystem.DataSystemObject()->MainDataObject()->RunnerData(kWindowRunner)->NotCompeteFlag();
  }
};

// Every way out unloads the window and gives the lock back; OK writes first.
TEST_F(LockedEditWindowTest, EveryWayOutUnloadsTheWindowAndGivesTheLockBack) {
  const struct {
    const char* name;
    std::function<void(NotCompeteEditWindow&)> leave;
    bool written;
  } rows[] = {
      {"OK", [](NotCompeteEditWindow& w) {
         // OK and Cancel both toggle the box first, so the Cancel row shows that a changed box is
         // discarded.
         w.box->click();
         w.OkButton()->click();
       }, true},
      {"Cancel", [](NotCompeteEditWindow& w) {
         w.box->click();
         w.CancelButton()->click();
       }, false},
      {"the close box", [](NotCompeteEditWindow& w) { w.close(); }, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Read anew for each row because the rows share one runner: if the flag starts false, OK
    // leaves it true and the Cancel row must then keep true.
    const bool before = NotCompeting(root);
    // Nothing here deletes the window; the guard turns null once it has deleted itself.
    QPointer<NotCompeteEditWindow> window = new NotCompeteEditWindow;
    window->show();
    window->DataSet(&desk.clientSystem, kWindowRunner);
    EXPECT_EQ(window->WaitLabel()->text(), GetResourceText("RES_WINDOW_LOCKING"));
    ASSERT_TRUE(WaitFor([&] { return !window->EditArea()->isHidden(); }));
    EXPECT_EQ(window->box->isChecked(), before);
    row.leave(*window);
    EXPECT_TRUE(WaitFor([&] { return window.isNull(); }));
    EXPECT_TRUE(WaitFor([&] { return Free(root) && Free(desk); }));
    // The inequality flips the flag only for a written row: before true and written true expects
    // false, before true and written false expects true.
    EXPECT_TRUE(WaitFor([&] { return NotCompeting(desk) == (before != row.written); }));
    EXPECT_EQ(NotCompeting(root), before != row.written);
  }
}

// A disconnection while editing unloads the window; offline it says so and
// waits for its close box.
TEST_F(LockedEditWindowTest, OfflineItWaitsAndADisconnectionUnloadsIt) {
  QPointer<NotCompeteEditWindow> window = new NotCompeteEditWindow;
  window->show();
  window->DataSet(&desk.clientSystem, kWindowRunner);
  ASSERT_TRUE(WaitFor([&] { return !window->EditArea()->isHidden(); }));
  desk.clientSystem.Disconnect();
  EXPECT_TRUE(WaitFor([&] { return window.isNull(); }));

  // The desk is still disconnected here, so this window never gets as far as editing.
  QPointer<NotCompeteEditWindow> offline = new NotCompeteEditWindow;
  offline->show();
  offline->DataSet(&desk.clientSystem, kWindowRunner);
  // Checked without waiting: the offline text must be there as soon as DataSet returns.
  EXPECT_EQ(offline->WaitLabel()->text(), GetResourceText("RES_WINDOW_OFFLINE"));
  EXPECT_TRUE(offline->EditArea()->isHidden());
  offline->close();
  EXPECT_TRUE(WaitFor([&] { return offline.isNull(); }));
}

// The two design properties of a desk panel: a new value is kept and
// reported, the same value changes nothing.
TEST(LockedEditPanelProperties, ANewValueIsKeptAndReported) {
  QWidget host;
  auto* panel = qobject_cast<ctlLockedEditPanel*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlRunnerResultEdit"), &host));
  ASSERT_NE(panel, nullptr);
  QStringList changed;
  QObject::connect(panel, &ctlLockedEditPanel::PropertyChanged,
                   [&](const QString& name) { changed << name; });
  EXPECT_EQ(panel->BackColor(), QColor(192, 192, 192));
  EXPECT_EQ(panel->BorderStyle(), 1);
  // Setting the defaults again must come before the real changes, while the list of reported names
  // is still empty.
  panel->setBackColor(QColor(192, 192, 192));
  panel->setBorderStyle(1);
  EXPECT_TRUE(changed.isEmpty());
  panel->setBackColor(Qt::white);
  panel->setBorderStyle(0);
  // Comparing the whole list also proves the order and that each change was reported once.
  EXPECT_EQ(changed, (QStringList{"BackColor", "BorderStyle"}));
  EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(static_cast<QFrame*>(panel->EditArea())->frameShape(), QFrame::NoFrame);
}

}  // namespace
}  // namespace OrvikClientCtrl2
