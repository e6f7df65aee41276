#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <functional>

#include "controls/multiscore/ctlScoreResultEdit.h"
#include "controls/multiscore/frmScoreResultEdit.h"
#include "controls/shell/ControlFactory.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/multiscore/ScoreDeskNetwork.h"

namespace OrvikClientCtrl2::ScoreDeskTest {
namespace {

using NetViewsTest::WaitFor;

class ScoreResultEditTest : public ScoreDeskNetworkTest {
 protected:
  // An editor made by the control factory on a node, for a competitor.
  ctlScoreResultEdit* NewEditor(NetViewsTest::Program& node, const char* id) {
    auto* editor = qobject_cast<ctlScoreResultEdit*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlScoreResultEdit"), &deskWindow));
    editor->show();
    editor->DataSet2(&node.clientSystem, QString::fromLatin1(id));
    return editor;
  }
  ctlScoreResultEdit* EditOnDesk(const char* id) {
    ctlScoreResultEdit* editor = NewEditor(desk, id);
    return WaitFor([&] { return !editor->EditArea()->isHidden(); }) ? editor : nullptr;
  }
  template <typename Widget>
  static Widget* Field(ctlScoreResultEdit* editor, const char* name) {
    return editor->findChild<Widget*>(QLatin1String(name));
  }
  static QLineEdit* Box(ctlScoreResultEdit* editor, int box) {
    return Field<QLineEdit>(editor, QStringLiteral("txtData%1").arg(box).toLatin1().constData());
  }
  static void Click(ctlScoreResultEdit* editor, const char* name) {
    Field<QAbstractButton>(editor, name)->click();
  }
  // The records OK sent, once the root has echoed `count` of them.
  QStringList SentRecords(int count) {
    EXPECT_TRUE(WaitFor([&] { return arrivedAtRoot.size() >= count; })) << arrivedAtRoot.join(u'\n').toStdString();
    QStringList taken = arrivedAtRoot;
    arrivedAtRoot.clear();
    return taken;
  }
  // The root writes records itself and waits until the desk replayed them.
  void RootWrites(const std::function<void()>& stock, int count) {
    stock();
    ASSERT_TRUE(Journal(root).FlashStock());
    ASSERT_TRUE(WaitFor([&] { return arrivedAtDesk.size() >= count; }));
    arrivedAtRoot.clear();
    arrivedAtDesk.clear();
  }
  static OrvikClient2::clsChangesData& Journal(NetViewsTest::Program& node) {
    return *node.clientSystem.DataSystemObject()->ChangesDataObject();
  }
};

TEST_F(ScoreResultEditTest, TheEditorHoldsTheLockAndOkReplaysItsRecordsOnTheOtherNode) {
  ctlScoreResultEdit* editor = EditOnDesk("RUNNER_1");
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(WaitFor([&] { return Locked(root, "RUNNER_1"); }));
  ctlScoreResultEdit* other = NewEditor(root, "RUNNER_1");
  ASSERT_TRUE(WaitFor([&] {
    return other->WaitLabel()->text() == Common::basCommonFunction::GetResourceText("RES_WINDOW_LOCK_FAILED");
  }));
  EXPECT_TRUE(other->EditArea()->isHidden());

  Box(editor, ctlScoreResultEdit::kCodeBox)->setText(QStringLiteral("33"));
  Click(editor, "cmdAdd");
  const QString preview = Field<QLabel>(editor, "lblStandardResult")->text();
  EXPECT_FALSE(preview.isEmpty());
  editor->OkButton()->click();
  const QStringList records = SentRecords(1);
  ASSERT_EQ(records.size(), 1) << records.join(u'\n').toStdString();
  EXPECT_TRUE(records.first().startsWith(QStringLiteral("SCORE,GOT_STANDARD_POINT,RUNNER_1")))
      << records.first().toStdString();
  EXPECT_TRUE(WaitFor([&] { return ScoreRunner(root, "RUNNER_1").Result() == preview; }))
      << ScoreRunner(root, "RUNNER_1").Result().toStdString() << " / " << preview.toStdString();
  EXPECT_EQ(ScoreRunner(root, "RUNNER_1").ScorePoint(), ScoreRunner(desk, "RUNNER_1").ScorePoint());
  EXPECT_TRUE(editor->EditArea()->isHidden());
}

}  // namespace
}  // namespace OrvikClientCtrl2::ScoreDeskTest
