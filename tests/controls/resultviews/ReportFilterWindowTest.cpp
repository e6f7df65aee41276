/*
 * Drives the report filter window and its condition dialog through their buttons, on the sample
 * event. The fixture opens the window on two conditions and stores what its Selected signal
 * carries, so a test can tell a confirmed change from a cancelled one. Edits pass from the
 * condition dialog to the window's list, and from there to the receiver with the window's own OK.
 * Message boxes are answered by a scripted prompt, whose answers are queued before the click that
 * asks.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "controls/resultviews/ReportConditionTestSupport.h"
#include "controls/resultviews/frmReportFilter.h"
#include "controls/resultviews/frmReportFilterAdd.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SampleEventNodes.h"
#include "controls/shell/ctlClassCheckList.h"
#include "controls/shell/ctlInterPointCheckList.h"
#include "controls/shell/ctlRelayClassCheckList.h"
#include "platform/ScriptedPrompt.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Platform::Prompt;

// The filter window on the root of the sample event, opened on two
// conditions; what it hands over on OK is kept.
class ReportFilterWindowTest : public ShellTest::SampleEventNodes {
 protected:
  void SetUp() override {
    SampleEventNodes::SetUp();
    given.AllShowMode = true;
    // The list holds shared pointers: copying the settings alone would leave both copies with the
    // same condition objects.
    given.FilterList = {ReportFilterTest::ClassCondition({"CLASS_M21E"}, {"POINT_Radio 1"},
                                                         frmReportFilterAdd::Palette()[1]),
                        ReportFilterTest::ClassCondition({"CLASS_W21E", "CLASS_W40"},
                                                         {clsReportFilterItem::kFinishPoint},
                                                         frmReportFilterAdd::Palette()[5])};
    window = qobject_cast<frmReportFilter*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.frmReportFilter"), &mainWindow));
    ASSERT_NE(window, nullptr);
    window->DataSet(&root.clientSystem, given);
    QObject::connect(window, &frmReportFilter::Selected,
                     [this](const ReportViewSettings& settings) { confirmed = settings; });
    window->show();
  }
  // Setting the current row does not emit itemClicked in Qt, so the signal of a real click is sent
  // by hand.
  void SelectLine(int row) {
    window->FilterList()->setCurrentRow(row);
    emit window->FilterList()->itemClicked(window->FilterList()->item(row));
  }
  QStringList Lines() const {
    QStringList lines;
    for (int row = 0; row < window->FilterList()->count(); ++row)
      lines << window->FilterList()->item(row)->text();
    return lines;
  }

  // Declared before the scope that refers to it: members are destroyed in reverse order, so the
  // scope ends while the prompt still exists.
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  ReportViewSettings given;
  frmReportFilter* window = nullptr;
  // Stays empty until the window emits Selected.
  std::optional<ReportViewSettings> confirmed;
};

TEST_F(ReportFilterWindowTest, ShowsTheGivenSettingsAndHandsThemBackOnOk) {
  EXPECT_TRUE(window->AllShowOption(0)->isChecked());
  // A line shows the names of the classes, then those of the points, parted by spaces; the finish
  // point's id appears as Finish.
  EXPECT_EQ(Lines(), (QStringList{"M21E Radio 1", "W21E W40 Finish"}));
  EXPECT_FALSE(window->EditButton()->isEnabled());
  SelectLine(1);
  EXPECT_TRUE(window->EditButton()->isEnabled());
  EXPECT_TRUE(window->DeleteButton()->isEnabled());
  for (int index = 0; index < frmReportFilter::kDetailCount; ++index)
    window->DetailBox(index)->setChecked(index % 2 == 0);
  window->OkButton()->click();
  ASSERT_TRUE(confirmed);
  // The first True is AllShowMode. The nine flags after it are the detail boxes 0 to 8, ticked at
  // even indexes, so another box would change this text. The conditions follow, joined by the same
  // /ov2rf1/, while their own fields use other separators.
  EXPECT_EQ(confirmed->Text(),
            "True/ov2rf1/True/ov2rf1/False/ov2rf1/True/ov2rf1/False/ov2rf1/True/ov2rf1/False/"
            "ov2rf1/True/ov2rf1/False/ov2rf1/True/ov2rf1/" +
                given.FilterList[0]->SerializedValue() + "/ov2rf1/" +
                given.FilterList[1]->SerializedValue());
}

// The window's conditions are its own: an edit confirmed in the condition
// dialog reaches the view only with the window's OK.
TEST_F(ReportFilterWindowTest, AnEditedConditionStaysInTheWindowUntilItsOk) {
  // Kept as text, because the pointer in the list would stay the same even if the condition behind
  // it were edited.
  const QString before = given.FilterList[0]->SerializedValue();
  SelectLine(0);
  window->EditButton()->click();
  frmReportFilterAdd* dialog = window->FormAdd();
  ASSERT_NE(dialog, nullptr);
  dialog->ClassList()->SelectAll();
  dialog->ColorOption(2)->setChecked(true);
  dialog->OkButton()->click();
  // An edit takes the place of the selected line; it does not add a third.
  EXPECT_EQ(Lines().size(), 2);
  EXPECT_EQ(given.FilterList[0]->SerializedValue(), before) << "the view's condition is untouched";
  window->CancelButton()->click();
  EXPECT_FALSE(confirmed);
  EXPECT_EQ(given.FilterList[0]->SerializedValue(), before);
}

TEST_F(ReportFilterWindowTest, AddSwitchesToTheSelectedConditionsEvenWhenCancelled) {
  // The fixture starts with AllShowMode on, so option 1 can be checked here only through the click
  // on Add. Cancelling the dialog later does not switch it back, and the window's OK then hands
  // over AllShowMode as false.
  window->AddButton()->click();
  EXPECT_TRUE(window->AllShowOption(1)->isChecked());
  frmReportFilterAdd* dialog = window->FormAdd();
  ASSERT_NE(dialog, nullptr);
  // A new condition starts with the finish alone ticked, in black.
  EXPECT_EQ(*dialog->PointList()->SelectionTable(), QStringList{"FINISH_POINT"});
  EXPECT_TRUE(dialog->ClassList()->SelectionTable()->isEmpty());
  EXPECT_TRUE(dialog->ColorOption(0)->isChecked());
  EXPECT_TRUE(SaveWindowScreenshot(*dialog, QStringLiteral("frmReportFilterAdd")));
  dialog->CancelButton()->click();
  EXPECT_EQ(Lines().size(), 2);
  window->OkButton()->click();
  ASSERT_TRUE(confirmed);
  EXPECT_FALSE(confirmed->AllShowMode);
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmReportFilter")));
}

TEST_F(ReportFilterWindowTest, TheConditionDialogRefusesAConditionWithoutClassesOrPoints) {
  struct Case {
    const char* what;
    QStringList classes;
    QStringList points;
    bool accepted;
  };
  const Case cases[] = {
      {"no class", {}, {"POINT_Radio 2"}, false},
      {"no point", {"CLASS_M60"}, {}, false},
      {"a class and a point", {"CLASS_M60"}, {"POINT_Radio 2"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Queued in the accepted case too, where no message comes up to use it.
    prompt.QueueAnswer(Prompt::Answer::Ok);
    window->AddButton()->click();
    frmReportFilterAdd* dialog = window->FormAdd();
    ASSERT_NE(dialog, nullptr);
    dialog->ClassList()->setSelectionTable(std::make_shared<QStringList>(c.classes));
    dialog->PointList()->setSelectionTable(std::make_shared<QStringList>(c.points));
    dialog->ColorOption(7)->setChecked(true);
    // The prompt keeps its messages across the cases, so the count is taken just before OK: it
    // goes from 0 to 1, from 1 to 2, then stays at 2.
    const int messages = prompt.MessageTexts().size();
    dialog->OkButton()->click();
    EXPECT_EQ(prompt.MessageTexts().size(), messages + (c.accepted ? 0 : 1));
    // A refused condition leaves the dialog open, which is why it is cancelled below before the
    // next case opens it again.
    EXPECT_EQ(dialog->isVisible(), !c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(prompt.Records().back().message.icon, Prompt::Icon::Critical);
      dialog->CancelButton()->click();
    }
  }
  // The two refused cases leave no line; the accepted one goes to the end.
  EXPECT_EQ(Lines(), (QStringList{"M21E Radio 1", "W21E W40 Finish", "M60 Radio 2"}));
  window->OkButton()->click();
  ASSERT_TRUE(confirmed);
  EXPECT_EQ(confirmed->FilterList.back()->SerializedValue(),
            "CLASS_M60/ov2rf2//ov2rf2/POINT_Radio 2/ov2rf2/" +
                QString::number(frmReportFilterAdd::Palette()[7]));
}

TEST_F(ReportFilterWindowTest, DeleteAsksFirst) {
  SelectLine(0);
  prompt.QueueAnswer(Prompt::Answer::No);
  window->DeleteButton()->click();
  EXPECT_EQ(Lines().size(), 2);
  prompt.QueueAnswer(Prompt::Answer::Yes);
  // Row 0 is not selected again: after the answer No the selection still stands and the button
  // still works.
  window->DeleteButton()->click();
  EXPECT_EQ(Lines(), QStringList{"W21E W40 Finish"});
  EXPECT_FALSE(window->DeleteButton()->isEnabled()) << "no line is selected after a refill";
  ASSERT_EQ(prompt.Records().size(), 2);
  EXPECT_EQ(prompt.Records()[0].message.buttons, Prompt::Buttons::YesNo);
  EXPECT_EQ(prompt.Records()[0].message.title, window->windowTitle());
}

TEST_F(ReportFilterWindowTest, AConditionWhoseClassesAreGoneShowsItsPointsAlone) {
  given.FilterList = {
      ReportFilterTest::ClassCondition({"CLASS_GONE"}, {"POINT_Radio 1", "FINISH_POINT"}, 0)};
  // A second DataSet on the open window replaces the two lines from SetUp. The id CLASS_GONE finds
  // no class, so it adds neither a name nor a leading space.
  window->DataSet(&root.clientSystem, given);
  EXPECT_EQ(Lines(), QStringList{"Radio 1 Finish"});
}

TEST_F(ReportFilterWindowTest, TheConditionDialogShowsAGivenConditionAndItsColour) {
  struct Case {
    const char* what;
    int32_t color;
    int option;  // -1: none
  };
  const Case cases[] = {{"a palette colour", frmReportFilterAdd::Palette()[9], 9},
                        {"a colour of no swatch", 12345, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<frmReportFilterAdd> dialog(qobject_cast<frmReportFilterAdd*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.frmReportFilterAdd"), nullptr)));
    ASSERT_NE(dialog, nullptr);
    // The unique_ptr owns this dialog, which has no parent. If Qt also deleted it on closing, it
    // would be deleted twice.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    const auto condition = ReportFilterTest::ClassCondition(
        {"CLASS_W40", "CLASS_M21E"}, {"POINT_Radio 2", "FINISH_POINT"}, c.color);
    dialog->DataSet(&root.clientSystem, condition);
    // The classes come back in a different order from the one given: W40 went in first, M21E comes
    // out first.
    EXPECT_EQ(*dialog->ClassList()->SelectionTable(), (QStringList{"CLASS_M21E", "CLASS_W40"}));
    EXPECT_EQ(*dialog->PointList()->SelectionTable(),
              (QStringList{"POINT_Radio 2", "FINISH_POINT"}));
    // With option -1 no index matches, so every swatch must be unchecked.
    for (int index = 0; index < frmReportFilterAdd::kColorCount; ++index)
      EXPECT_EQ(dialog->ColorOption(index)->isChecked(), index == c.option) << index;
    // Confirmed unchanged, the colour stays as it was.
    std::optional<bool> newItem;
    QObject::connect(dialog.get(), &frmReportFilterAdd::Selected,
                     [&](const std::shared_ptr<clsReportFilterItem>& selected, bool isNew) {
                       // This compares pointers: the dialog hands back the very object it was
                       // given, not a copy. A caller that wants its own condition untouched until
                       // a later OK has to pass in a copy.
                       EXPECT_EQ(selected, condition);
                       newItem = isNew;
                     });
    dialog->OkButton()->click();
    // Comparing with a filled optional also fails if Selected was never emitted.
    EXPECT_EQ(newItem, std::optional<bool>(false));
    // For 12345 no swatch is checked, and OK must then keep the old colour instead of falling back
    // to one from the palette.
    EXPECT_EQ(condition->TextColor, c.color);
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
