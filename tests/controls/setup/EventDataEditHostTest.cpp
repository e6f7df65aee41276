/*
 * Tests the event data editor in the two roles its host windows give it: changing a running event
 * and describing a new one. In both, the editor is given a clsManagerEvent through DataSet and
 * writes its inputs there only on ApplyToManagerEventData. For a running event that object is then
 * passed to Refresh on the event data, and the tests wait until the other node shows the change.
 * For a new event nothing goes over a network; the tests read the proposed names, the chosen
 * folder and the edit object directly.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <memory>

#include "client/data/EventSettings.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsManagerEvent.h"
#include "controls/setup/ctlEventEdit.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SampleEventNetwork.h"
#include "platform/DateSerial.h"
#include "platform/ScriptedPrompt.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikClientCtrl2 {
namespace {

using NetViewsTest::WaitFor;
using OrvikClient2::clsEventData;
using OrvikClient2::clsManagerEvent;
using OrvikClient2::EventSettings;

// What the event data edit window does with the editor: an edit object
// filled from the event data, the inputs applied to it on OK and the object
// handed to the event data, which renews the settings on every node.
class EventDataEditHost {
 public:
  // The edit object is filled before DataSet so that the editor opens with the event's present
  // values. It is also declared before the editor, which therefore goes first on destruction and
  // never outlives the object it points to.
  explicit EventDataEditHost(clsEventData& eventData)
      : eventData_(eventData),
        editor_(qobject_cast<ctlEventEdit*>(
            ControlFactory::Create(QStringLiteral("OrvikControl2.ctlEventEdit")))) {
    edit_.setEventData(eventData_);
    editor_->DataSet(&edit_, false);
  }
  ctlEventEdit& Editor() { return *editor_; }
  // The inputs have to be applied before Refresh; the other way round, the event data would
  // receive the values from before the edit.
  void Ok() {
    editor_->ApplyToManagerEventData();
    eventData_.Refresh(*editor_->ManagerEventData());
  }

 private:
  clsEventData& eventData_;
  clsManagerEvent edit_;
  std::unique_ptr<ctlEventEdit> editor_;
};

using EventDataEditHostTest = SampleEventNetworkTest;

TEST_F(EventDataEditHostTest, TheOtherNodeShowsTheEditedSettings) {
  EventDataEditHost host(Settings(desk));
  ctlEventEdit& editor = host.Editor();
  EXPECT_EQ(editor.EventDateBox()->text(), "2026/04/19");
  EXPECT_EQ(editor.TerrainNameBox()->text(), Settings(root).TerrainName());
  editor.EventDateBox()->setText("2026/05/12");
  // The outer spaces are dropped on the way, so the stored name is "Kitayama Autumn Sprint".
  editor.EventNameBox()->setText("  Kitayama Autumn Sprint ");
  editor.Option(ctlEventEdit::kResultUnit, 1)->click();
  editor.Option(ctlEventEdit::kRounding, 1)->click();
  editor.EarlyStartBox()->setText("30");
  // The alert is kept in whole seconds: 45.5 comes back as 46.
  editor.LateStartBox()->setText("45.5");
  host.Ok();

  // The refresh reaches the nodes with a delay. Once both show the new rounding order, the other
  // settings of the same edit are read without further waiting.
  ASSERT_TRUE(WaitFor([this] {
    return Settings(root).MilliSecOrder() == 1 && Settings(desk).MilliSecOrder() == 1;
  }));
  for (NetViewsTest::Program* node : {&root, &desk}) {
    const clsEventData& settings = Settings(*node);
    EXPECT_EQ(settings.EventDateToString(), "2026/05/12");
    EXPECT_EQ(settings.EventName1(), "Kitayama Autumn Sprint");
    EXPECT_EQ(settings.EventName2(), "Kitayama Spring Middle 2026") << "not shown, kept";
    EXPECT_EQ(settings.EventId(), "20260419482913");
    EXPECT_EQ(settings.MilliSecOrder(), 1);
    EXPECT_TRUE(settings.RoundedUpFlag());
    EXPECT_EQ(settings.EarlyStartAlert(), EventSettings::AlertSeconds(30));
    EXPECT_EQ(settings.LateStartAlert(), EventSettings::AlertSeconds(46));
  }
}

TEST_F(EventDataEditHostTest, AClearedDateLeavesTheEventWithoutADate) {
  EventDataEditHost host(Settings(desk));
  host.Editor().EventDateBox()->clear();
  host.Editor().TerrainNameBox()->setText("Kitayama North");
  host.Ok();

  // The new terrain name shows that the edit has arrived, so the date checked after it is the
  // edited one: 0.0, with an empty text.
  ASSERT_TRUE(WaitFor([this] { return Settings(root).TerrainName() == "Kitayama North"; }));
  EXPECT_EQ(Settings(root).EventDate(), 0.0);
  EXPECT_EQ(Settings(root).EventDateToString(), "");
  EXPECT_EQ(prompt.Records().size(), 0);
}

// What the event manager's new-event window does: a fresh edit object, the
// default data folder and the score box; on OK it validates, reads the
// chosen folder and applies.
TEST(EventEditNewEventHostTest, TheFolderAndFileNamesAreProposedFromDateAndName) {
  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  clsManagerEvent edit;
  std::unique_ptr<ctlEventEdit> editor(qobject_cast<ctlEventEdit*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlEventEdit"))));
  editor->DataSet(&edit, true, QStringLiteral("/home/orienteer/Documents/Orvik2"));
  // The score box starts unticked, so the single click further down ticks it.
  editor->ShowScoreCheckBox(false);
  editor->show();
  editor->activateWindow();
  // The focus changes below need an active window to take effect.
  ASSERT_TRUE(WaitFor([&] { return editor->isActiveWindow(); }));

  editor->EventDateBox()->setFocus();
  editor->EventDateBox()->setText("2024/05/12");
  editor->EventNameBox()->setFocus(Qt::TabFocusReason);
  editor->EventNameBox()->setText("Spring Cup: Day 1");
  // The date loses its slashes and the name its colon, giving "20240512 - Spring Cup Day 1". The
  // event name itself keeps the colon, as the edit object shows later.
  EXPECT_EQ(editor->StandardFolderNameLabel()->text(), "20240512 - Spring Cup Day 1");
  // Only the date part of the file name is predictable; the four digits after the underscore vary,
  // so a pattern is matched.
  EXPECT_TRUE(
      QRegularExpression("^240512_[0-9]{4}$").match(editor->FileNameBox()->text()).hasMatch())
      << editor->FileNameBox()->text().toStdString();
  editor->ScoreBox()->click();

  ASSERT_TRUE(editor->ValidateValue());
  // The selected folder is the default data folder passed to DataSet with the proposed folder name
  // appended.
  EXPECT_EQ(editor->SelectedFolder(),
            "/home/orienteer/Documents/Orvik2/20240512 - Spring Cup Day 1");
  editor->ApplyToManagerEventData();
  EXPECT_TRUE(editor->IsScoreChecked());
  EXPECT_EQ(edit.EventName1(), "Spring Cup: Day 1");
  EXPECT_EQ(edit.EventDateToString(), "2024/05/12");
  EXPECT_EQ(edit.FileName(), editor->FileNameBox()->text());
  EXPECT_TRUE(edit.IgnoreRankFixAlertIncorrectFlag()) << "a score event shows no rank-fix alerts";
  // The early start box was never touched, so 10 seconds is the value a new event begins with.
  EXPECT_EQ(edit.EarlyStartAlert(), EventSettings::AlertSeconds(10));
  EXPECT_EQ(prompt.Records().size(), 0);
}

}  // namespace
}  // namespace OrvikClientCtrl2
