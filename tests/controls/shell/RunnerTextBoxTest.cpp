/*
 * Tests the runner number box and the search window it opens, on the root of the sample event. A
 * number typed into the box is looked up at once and its runner's name shown, and the Select
 * button or Enter then raises Selected with the object id or answers with a beep. The search
 * window lists the matches of the data system and, on OK, puts the start number of the chosen
 * runner into the box, which still waits for Select. The fixture records the ids, the changes and
 * the beeps, and the tests compare these counts step by step.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <memory>

#include "client/entities/clsRunnerData.h"
#include "client/system/clsClientSystem.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SampleEventNodes.h"
#include "controls/shell/ctlRunnerTextBox.h"
#include "controls/shell/frmSearchStartNumber.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::frmTwips::ToPixels;

// The control its window gives the focus to, whether or not that window is active.
bool HoldsFocus(QWidget* control) {
  return control->window()->focusWidget() == control;
}

// Sends the key press directly and returns after it has been handled, so the results can be
// checked on the next line.
void PressEnter(QWidget* target) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

// A runner number box made by the control factory on a shown host, bound to
// the root of the sample event; its events are counted.
class RunnerTextBoxTest : public ShellTest::SampleEventNodes {
 protected:
  void SetUp() override {
    // The base has to run first, as the box is bound to the root's client system below.
    ShellTest::SampleEventNodes::SetUp();
    box = qobject_cast<ctlRunnerTextBox*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlRunnerTextBox"), &host));
    ASSERT_NE(box, nullptr);
    box->setClientSystemObject(&root.clientSystem);
    // The search window takes this main window as its parent, which one of the tests checks.
    root.clientSystem.ChangeMainForm(&mainWindow);
    // The box is also the context of both connections, so they end with it when a test deletes it.
    QObject::connect(box, &ctlRunnerTextBox::Selected, box,
                     [this](const QString& id) { selectedIds << id; });
    QObject::connect(box, &ctlRunnerTextBox::Change, box, [this] { ++changes; });
    host.resize(ToPixels(9000), ToPixels(1200));
    host.show();
  }
  void TearDown() override {
    // The search windows belong to the main window and not to the host, so they are deleted here
    // instead of lasting until the fixture's own windows go. The loop runs over a copy of the list
    // of windows, which the deletion does not change.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (qobject_cast<frmSearchStartNumber*>(window)) delete window;
  }
  QString NameOf(const char* objectId) {
    return Main(root).RunnerData(QLatin1String(objectId))->RunnerName();
  }
  // Opens the search window through the box's search button.
  frmSearchStartNumber* OpenSearch() {
    // The button belongs to the search feature, which is switched on first. The window returned is
    // the box's single one, the same object on each call.
    box->setUseSearchNumber(true);
    box->SearchButton()->click();
    return box->SearchWindow();
  }

  NetViewsTest::RecordedBeeps beeps;
  QWidget mainWindow;
  QWidget host;
  ctlRunnerTextBox* box = nullptr;
  QStringList selectedIds;
  int changes = 0;
};

// Only digits at the front count, after any spaces: 0101 loses its zero, 101abc keeps 101,
// full-width digits read like plain ones and 107.0 gives 107. A letter or a minus sign in front
// means no runner.
TEST_F(RunnerTextBoxTest, TheLeadingNumberOfTheTextFindsTheRunnerAndShowsItsName) {
  const struct {
    const char* text;
    const char* runner;  // nullptr for none
  } cases[] = {{"101", "RUNNER_101"},    {"0101", "RUNNER_101"},   {"101abc", "RUNNER_101"},
               {" 0107 ", "RUNNER_107"}, {"１０２", "RUNNER_102"}, {"107.0", "RUNNER_107"},
               {"abc101", nullptr},      {"9999", nullptr},        {"", nullptr},
               {"-101", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Setting the text is enough to start the lookup; no Enter and no Select is involved.
    box->NumberText()->setText(QString::fromUtf8(c.text));
    const OrvikClient2::clsRunnerData* runner = box->RunnerData();
    if (!c.runner) {
      EXPECT_EQ(runner, nullptr);
      // The first text without a runner follows 107.0, so an empty label there means that the
      // earlier name was taken away.
      EXPECT_EQ(box->InfoLabel()->text(), QString());
      continue;
    }
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->ObjectId(), QLatin1String(c.runner));
    EXPECT_EQ(box->InfoLabel()->text(), NameOf(c.runner)) << "shown as soon as it is typed";
  }
}

TEST_F(RunnerTextBoxTest, SelectHandsOutAFoundRunnerOrANewIdOnlyWhenAllowedAndAboveZero) {
  // Number 345 must be free, or the cases with it would find a runner instead of making a new id.
  ASSERT_EQ(Main(root).RunnerData(QStringLiteral("RUNNER_345")), nullptr);
  // An existing runner is handed out in either mode. A new id needs the whole text to be a number,
  // which is then rounded and must be above zero: 344.6 gives RUNNER_345, 0.4 becomes 0 and beeps,
  // and 345abc beeps although its leading digits would do for a lookup.
  const struct {
    bool allowNewId;
    const char* text;
    const char* selectedId;  // nullptr: a beep
  } cases[] = {{false, "0101", "RUNNER_101"},
               {false, "345", nullptr},
               {false, "", nullptr},
               {true, "0101", "RUNNER_101"},
               {true, "345", "RUNNER_345"},
               {true, " ３４５ ", "RUNNER_345"},
               {true, "344.6", "RUNNER_345"},
               {true, "0", nullptr},
               {true, "0.4", nullptr},
               {true, "-3", nullptr},
               {true, "abc", nullptr},
               {true, "345abc", nullptr},
               {true, "", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.allowNewId ? "new ids: " : "") + c.text);
    // Each case has its own box, since AllowNewId takes no argument by which a later case could
    // switch it off again.
    ctlRunnerTextBox own(&host);
    own.setClientSystemObject(&root.clientSystem);
    if (c.allowNewId) own.AllowNewId();
    own.show();
    QStringList chosen;
    QObject::connect(&own, &ctlRunnerTextBox::Selected,
                     [&chosen](const QString& id) { chosen << id; });
    const int beepsBefore = beeps.count;
    own.NumberText()->setText(QString::fromUtf8(c.text));
    own.SelectButton()->click();
    if (c.selectedId) {
      // Comparing the whole list also proves that one click raises Selected just once.
      EXPECT_EQ(chosen, QStringList{QLatin1String(c.selectedId)});
      EXPECT_EQ(beeps.count, beepsBefore);
    } else {
      EXPECT_TRUE(chosen.isEmpty());
      EXPECT_EQ(beeps.count, beepsBefore + 1);
      EXPECT_TRUE(HoldsFocus(own.NumberText())) << "the focus goes back to the number";
    }
  }
}

// Enter in the number is Select: in a dialog it presses no other button.
TEST_F(RunnerTextBoxTest, EnterInTheNumberSelectsAndPressesNoDefaultButtonOfTheDialog) {
  QDialog dialog;
  auto* dialogBox = qobject_cast<ctlRunnerTextBox*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlRunnerTextBox"), &dialog));
  ASSERT_NE(dialogBox, nullptr);
  dialogBox->setClientSystemObject(&root.clientSystem);
  QPushButton ok(QStringLiteral("OK"), &dialog);
  ok.move(0, ToPixels(600));
  // In a Qt dialog an Enter that no child control accepts presses the default button. The OK
  // button is there to show whether the key gets that far.
  ok.setDefault(true);
  int pressed = 0;
  QObject::connect(&ok, &QPushButton::clicked, [&pressed] { ++pressed; });
  QStringList chosen;
  QObject::connect(dialogBox, &ctlRunnerTextBox::Selected,
                   [&chosen](const QString& id) { chosen << id; });
  dialog.show();
  dialogBox->setFocus();
  ASSERT_TRUE(HoldsFocus(dialogBox->NumberText())) << "the focus goes into the number";
  // One number is found and one is not. The first is selected, the second beeps, and in neither
  // case may the key reach the dialog.
  for (const char* text : {"102", "9999"}) {
    dialogBox->NumberText()->setText(QString::fromUtf8(text));
    PressEnter(dialogBox->NumberText());
  }
  EXPECT_EQ(chosen, QStringList{QStringLiteral("RUNNER_102")});
  EXPECT_EQ(beeps.count, 1);
  EXPECT_EQ(pressed, 0);
}

TEST_F(RunnerTextBoxTest, EveryChangeOfTheNumberRaisesChangeAndClearEmptiesBoxAndName) {
  box->NumberText()->setText(QStringLiteral("101"));
  EXPECT_EQ(changes, 1);
  // Setting the text raises Change as typing does, and once more after the lookup.
  box->setText(QStringLiteral("102"));
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(box->InfoLabel()->text(), NameOf("RUNNER_102"));
  // The text is the same, so only the change after the lookup is raised, from 3 to 4.
  box->setText(QStringLiteral("102"));
  EXPECT_EQ(changes, 4);
  // The focus is taken away first, otherwise the check below would hold even if Clear did not set
  // it.
  box->NumberText()->clearFocus();
  box->Clear();
  EXPECT_EQ(changes, 5) << "hosts hide their edit panel on it";
  EXPECT_EQ(box->Text(), QString());
  EXPECT_EQ(box->InfoLabel()->text(), QString());
  EXPECT_TRUE(HoldsFocus(box->NumberText()));
  box->Clear();
  EXPECT_EQ(changes, 5) << "an empty box does not change";
  EXPECT_TRUE(selectedIds.isEmpty());
}

TEST_F(RunnerTextBoxTest, TheLayoutsKeepTheirHeightAndWidthAndShowOnlyTheirOwnSearchButton) {
  // The sizes are in twips and go through ToPixels before the comparison. The short style is
  // higher and narrower, and in both styles the search button adds to the width: 6105 becomes 7305
  // and 3450 becomes 4230.
  const struct {
    bool shortStyle;
    bool useSearch;
    int heightTwips;
    int widthTwips;
  } cases[] = {{false, false, 330, 6105},
               {false, true, 330, 7305},
               {true, false, 630, 3450},
               {true, true, 630, 4230}};
  // There are two search buttons, one for each layout, and at most one of them may be visible at a
  // time.
  auto* oneLine = box->findChild<QPushButton*>(QStringLiteral("cmdSearchNumber"));
  auto* twoLines = box->findChild<QPushButton*>(QStringLiteral("cmdSearchNumber2"));
  ASSERT_NE(oneLine, nullptr);
  ASSERT_NE(twoLines, nullptr);
  EXPECT_EQ(box->BackColor(), QColor(0xE0, 0xE0, 0xE0));
  QStringList properties;
  QObject::connect(box, &BarControl::PropertyChanged,
                   [&properties](const QString& name) { properties << name; });
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "short " << c.shortStyle << ", search " << c.useSearch);
    box->setShortStyle(c.shortStyle);
    box->setUseSearchNumber(c.useSearch);
    EXPECT_EQ(box->ShortStyle(), c.shortStyle);
    EXPECT_EQ(box->height(), ToPixels(c.heightTwips));
    // The height has to match exactly, whereas the width is a lower limit.
    EXPECT_GE(box->width(), ToPixels(c.widthTwips));
    EXPECT_EQ(oneLine->isVisible(), !c.shortStyle && c.useSearch);
    EXPECT_EQ(twoLines->isVisible(), c.shortStyle && c.useSearch);
    EXPECT_EQ(box->UseSearchNumber(), c.useSearch);
    for (QWidget* control : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!control->isVisible()) continue;
      // QRect::right() is the last pixel inside the control, so in a box 200 pixels wide the
      // largest value allowed is 199.
      EXPECT_LE(control->geometry().right(), box->width() - 1)
          << control->objectName().toStdString();
    }
  }
  EXPECT_FALSE(properties.isEmpty());
  box->setShortStyle(false);
  box->setUseSearchNumber(true);
  box->setText(QStringLiteral("101"));
  SaveWindowScreenshot(*box, QStringLiteral("ctlRunnerTextBox"));
}

// The search goes through the data system's runner search: by name, club,
// card number and competitor id.
TEST_F(RunnerTextBoxTest, TheSearchWindowListsTheDataSystemsMatchesAsClassNumberNameAndClub) {
  // The sample runner gets a competitor id of its own to search for. The wait is needed because
  // the search can find it only after the main data has read the journal line.
  Journal(root).AddRunnerCompetitorIdEdit(QStringLiteral("RUNNER_103"), QStringLiteral("JOF-77"),
                                          QString(), QString());
  SendAndWait(root, [this] {
    return Main(root).RunnerData(QStringLiteral("RUNNER_103"))->CompetitorId() ==
           QLatin1String("JOF-77");
  });
  std::unique_ptr<frmSearchStartNumber> window(qobject_cast<frmSearchStartNumber*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmSearchStartNumber"))));
  ASSERT_NE(window, nullptr);
  window->setClientSystemObject(&root.clientSystem);
  window->show();
  // The keywords differ from the data in case, as in tohoku and jof-77, and the asterisk is
  // searched for like any text. With a minimum of 0 a row checks just that the window agrees with
  // the data system.
  const struct {
    const char* keyword;
    qsizetype atLeast;
    const char* listed;
  } cases[] = {{"Yamaguchi", 2, "RUNNER_102"},      {"tohoku", 2, "RUNNER_104"},
               {"8001057", 1, "RUNNER_103"},        {"jof-77", 1, "RUNNER_103"},
               {"Nobody Of This Name", 0, nullptr}, {"*", 0, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keyword);
    window->KeywordText()->setText(QString::fromUtf8(c.keyword));
    QStringList expected;
    // The data system's result is cut down to the runner ids, in their given order, as the window
    // lists nothing else.
    for (const QString& id :
         root.clientSystem.DataSystemObject()->SearchResult(QString::fromUtf8(c.keyword)))
      if (id.startsWith(QLatin1String("RUNNER_"))) expected << id;
    EXPECT_EQ(window->ListedIds(), expected);
    // Guards against an empty list on both sides, which the comparison above would accept.
    EXPECT_GE(window->ListedIds().size(), c.atLeast);
    EXPECT_EQ(window->ResultList()->model()->rowCount(), window->ListedIds().size());
    if (c.listed) {
      EXPECT_TRUE(window->ListedIds().contains(QLatin1String(c.listed)));
    }
  }
  // A card number that leaves one line, so that row 0 is known to be runner 103.
  window->KeywordText()->setText(QStringLiteral("8001057"));
  ASSERT_EQ(window->ResultList()->model()->rowCount(), 1);
  const OrvikClient2::clsRunnerData& runner = *Main(root).RunnerData(QStringLiteral("RUNNER_103"));
  EXPECT_EQ(window->ResultList()->model()->index(0, 0).data().toString(),
            QStringLiteral("M21E (103) ") + runner.RunnerName1() + u' ' + runner.ClubName1());
  window->KeywordText()->setText(QStringLiteral("Tohoku"));
  SaveWindowScreenshot(*window, QStringLiteral("frmSearchStartNumber"));
}

TEST_F(RunnerTextBoxTest, OkTakesASingleLineUnselectedOrTheSelectedOneAndBeepsOtherwise) {
  // OK needs one clear answer: a single line is taken without being selected, two or more need a
  // selection, and no line at all beeps.
  const struct {
    const char* keyword;
    int selectRow;         // -1: none; else the line selected, the one taken
    const char* chosenId;  // with no line selected; nullptr: a beep, the window stays
  } cases[] = {{"8001057", -1, "RUNNER_103"},
               {"Yamaguchi", -1, nullptr},
               {"Yamaguchi", 1, nullptr},
               {"Nobody Of This Name", -1, nullptr}};
  frmSearchStartNumber* first = nullptr;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.keyword << " row " << c.selectRow);
    frmSearchStartNumber* window = OpenSearch();
    ASSERT_NE(window, nullptr);
    if (!first) first = window;
    EXPECT_EQ(window, first) << "the box keeps one search window";
    EXPECT_EQ(window->parentWidget(), &mainWindow) << "owned by the main window";
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->KeywordText()->text(), QString()) << "shown again empty";
    window->KeywordText()->setText(QString::fromUtf8(c.keyword));
    // An empty string stands for the beep. For a selected row the id is taken from the window's
    // own list, as the position of a runner among the matches is not fixed here.
    QString expected = c.chosenId ? QLatin1String(c.chosenId) : QString();
    if (c.selectRow >= 0) {
      ASSERT_GT(window->ResultList()->model()->rowCount(), c.selectRow);
      window->ResultList()->selectionModel()->select(
          window->ResultList()->model()->index(c.selectRow, 0), QItemSelectionModel::Select);
      expected = window->ListedIds().at(c.selectRow);
    }
    QStringList windowSelected;
    // The window outlives this pass of the loop but the list it writes to does not. As the context
    // object, scope ends the connection at the end of the pass.
    QObject scope;
    QObject::connect(window, &frmSearchStartNumber::Selected, &scope,
                     [&windowSelected](const QString& id) { windowSelected << id; });
    const int beepsBefore = beeps.count;
    const int changesBefore = changes;
    window->OkButton()->click();
    if (expected.isEmpty()) {
      EXPECT_EQ(beeps.count, beepsBefore + 1);
      EXPECT_TRUE(windowSelected.isEmpty());
      EXPECT_TRUE(window->isVisible());
      // After the beep the window is still open and has to be closed, so that the next case sees
      // it shown again with an empty keyword.
      window->CancelButton()->click();
      EXPECT_FALSE(window->isVisible());
      continue;
    }
    EXPECT_EQ(windowSelected, QStringList{expected});
    EXPECT_FALSE(window->isVisible());
    // The box shows the plain start number and waits for Select.
    const OrvikClient2::clsRunnerData& runner = *Main(root).RunnerData(expected);
    EXPECT_EQ(box->Text(), QString::number(runner.StartNumber()));
    EXPECT_EQ(box->InfoLabel()->text(), runner.RunnerName());
    EXPECT_GT(changes, changesBefore);
    // Choosing in the search window must not raise Selected of the box; this happens only when its
    // Select button is clicked below.
    EXPECT_TRUE(selectedIds.isEmpty());
    EXPECT_TRUE(HoldsFocus(box->SelectButton()));
    box->SelectButton()->click();
    EXPECT_EQ(selectedIds, QStringList{expected});
    // The fixture's list lasts through all cases, so it is emptied for the next one.
    selectedIds.clear();
  }
}

TEST_F(RunnerTextBoxTest, TheSearchWindowClosesWhenTheClientSystemStartsConnecting) {
  frmSearchStartNumber* window = OpenSearch();
  ASSERT_NE(window, nullptr);
  window->KeywordText()->setText(QStringLiteral("Tohoku"));
  ASSERT_GT(window->ResultList()->model()->rowCount(), 0);
  // The signal is emitted by hand, which gives the window its cue without a real connection being
  // started.
  emit root.clientSystem.Connecting();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(OpenSearch(), window) << "the box keeps its window";
  // The lines found before must not come back with the window: they belong to the data from before
  // the connection.
  EXPECT_EQ(window->ResultList()->model()->rowCount(), 0);
}

TEST_F(RunnerTextBoxTest, ARunnerGoneBeforeTheSearchChoiceLeavesTheBoxAsItWas) {
  frmSearchStartNumber* window = OpenSearch();
  ASSERT_NE(window, nullptr);
  window->KeywordText()->setText(QStringLiteral("8001057"));
  ASSERT_EQ(window->ResultList()->model()->rowCount(), 1);
  // The box gets a number of its own after the search, so that an unwanted change by the window
  // would show. The line for runner 103 is already listed when that runner is deleted next.
  box->NumberText()->setText(QStringLiteral("101"));
  Journal(root).AddDeleteStartNumber(QStringLiteral("RUNNER_103"));
  SendAndWait(root,
              [this] { return Main(root).RunnerData(QStringLiteral("RUNNER_103")) == nullptr; });
  const int changesBefore = changes;
  // The window still offers the deleted runner. The box finds no data for its id and keeps its
  // text, without raising Change.
  window->OkButton()->click();
  EXPECT_EQ(box->Text(), QStringLiteral("101"));
  EXPECT_EQ(changes, changesBefore);
}

TEST_F(RunnerTextBoxTest, EndingTheBoxUnloadsItsSearchWindow) {
  // A QPointer turns null when its object is destroyed, so it can be asked after the window is
  // gone.
  QPointer<frmSearchStartNumber> window = OpenSearch();
  ASSERT_FALSE(window.isNull());
  // The window is a child of the main window, so deleting the box does not delete it through the
  // parent; the box has to end it itself.
  delete box;
  box = nullptr;
  // No event loop runs here, and a deferred deletion would otherwise stay pending. Asking for this
  // event type by name carries it out now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace OrvikClientCtrl2
