/*
 * Runs searches through a search box on a root node and checks what the user and the host program
 * get from them. A text goes in by button or Enter, and the client system offers what was found to
 * the host through ShowObjectWindow: first the list, then a lone hit by itself. The host's answers
 * and the recorded beeps tell the outcomes apart, while a list of several hits opens a result
 * window. Further tests cover that window's rows, its updates from journal records and the box's
 * layout. The box stays disabled until it is given a client system, so that call comes before any
 * search.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>

#include "client/entities/clsRunnerData.h"
#include "client/system/clsClientSystem.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SampleEventNodes.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ctlSearchBox.h"
#include "controls/shell/frmSearchResult.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::frmTwips::ToPixels;
using OrvikClient2::clsClientSystem;
using OrvikClient2::OrvikRunnerSex;
using TestSupport::OpenWindows;

// The two ways to start a search, which are expected to act alike.
enum class SearchKey { kButton, kEnter };

// Plays the four events that Qt delivers for a double click: press, release, double click,
// release. They go to the viewport, where a table view takes its mouse input and whose coordinates
// visualRect uses. Row 0 is the header row, so the first hit is row 1.
void DoubleClickRow(QTableView& grid, int row) {
  QWidget* viewport = grid.viewport();
  const QPointF point(grid.visualRect(grid.model()->index(row, 1)).center());
  const QPointF global(viewport->mapToGlobal(point));
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    // The buttons argument gives the state after the event, so a release carries no button while a
    // press and a double click carry the left one.
    const bool down = type != QEvent::MouseButtonRelease;
    QMouseEvent event(type, point, global, Qt::LeftButton,
                      down ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(Qt::NoButton),
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  }
}

// The row of the grid whose start number cell shows the text; -1 for none.
int RowShowing(const frmSearchResult& window, const QString& startNumber) {
  // Starts below the header row, so a result above 0 is a real hit; callers assert that before
  // they use the row.
  for (int row = 1; row < window.Table().rowCount(); ++row)
    if (window.Table().Text(row, 0) == startNumber) return row;
  return -1;
}

// A search box of the root, and a host that shows competitors itself: it
// takes over every single "RUNNER_" identity it is asked about and notes
// every value it was asked about.
class SearchBoxTest : public ShellTest::SampleEventNodes {
 protected:
  void SetUp() override {
    // The base opens the root node first, since the tests hand its client system to the box.
    ShellTest::SampleEventNodes::SetUp();
    // The host is the box's parent and deletes it, so the fixture keeps a plain pointer.
    box = qobject_cast<ctlSearchBox*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlSearchBox"), &host));
    ASSERT_NE(box, nullptr);
    box->resize(ToPixels(2055), box->height());
  }
  // Deletes the result windows a test left open while the root's client system still exists. This
  // covers the window one test makes without a parent. topLevelWidgets returns a list of its own,
  // so deleting during the loop does not disturb it.
  void TearDown() override {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (qobject_cast<frmSearchResult*>(window)) delete window;
  }

  // Answers through the signal's reference argument: setting useAnotherForm tells the sender that
  // the host has a window for the value. A list is noted but not answered, since its type is not a
  // string. Call it once per test, because a second connection would note each value twice.
  void TakeOverCompetitors() {
    QObject::connect(&root.clientSystem, &clsClientSystem::ShowObjectWindow,
                     [this](const QVariant& value, QObject*& useAnotherForm) {
                       asked << value;
                       if (value.typeId() == QMetaType::QString &&
                           value.toString().startsWith(QLatin1String("RUNNER_")))
                         useAnotherForm = &competitorWindow;
                     });
  }
  void Search(const QString& text, SearchKey key = SearchKey::kButton) {
    box->SearchText()->setText(text);
    // A click on a disabled button does nothing, so the box needs its client system before this.
    if (key == SearchKey::kButton) {
      box->SearchButton()->click();
      return;
    }
    // The key goes straight to the text box, which therefore needs no focus.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box->SearchText(), &press);
  }
  // Asks the data system directly, without the box, to get the list that the box's search is
  // compared with.
  QStringList Found(const QString& keyWord) {
    return root.clientSystem.DataSystemObject()->SearchResult(keyWord);
  }
  // Gives nullptr both for no window and for several, so a non-null result also proves that no
  // second one opened.
  frmSearchResult* OnlyResultWindow() {
    const QList<frmSearchResult*> windows = OpenWindows<frmSearchResult>();
    return windows.size() == 1 ? windows.first() : nullptr;
  }
  // Searches the club of several competitors; its window, or nullptr.
  frmSearchResult* SearchClub() {
    // Connects the box itself, so a test may call this without any setup of the box.
    box->setClientSystemObject(&root.clientSystem);
    Search(QStringLiteral("OK Linne"));
    return OnlyResultWindow();
  }

  // The count runs on through a test; tests with several searches compare it with its value before
  // each one.
  NetViewsTest::RecordedBeeps beeps;
  QWidget host;
  ctlSearchBox* box = nullptr;
  // Stands for the host's own competitor window; it is what the host answers with.
  QWidget competitorWindow;
  // Holds the values in the order they were offered; tests clear it between steps.
  QVariantList asked;
};

TEST_F(SearchBoxTest, AStartNumberOpensThatCompetitorsWindowAndEmptiesTheBox) {
  TakeOverCompetitors();
  // Without a client system there is nothing to search, so both parts of the box start disabled.
  EXPECT_FALSE(box->SearchText()->isEnabled());
  EXPECT_FALSE(box->SearchButton()->isEnabled());
  box->setClientSystemObject(&root.clientSystem);
  ASSERT_TRUE(box->SearchText()->isEnabled());
  ASSERT_TRUE(box->SearchButton()->isEnabled());

  Search(QStringLiteral("101"));
  // The list of the one hit is offered first, then the hit alone.
  EXPECT_EQ(asked, (QVariantList{QStringList{QStringLiteral("RUNNER_101")},
                                 QStringLiteral("RUNNER_101")}));
  EXPECT_TRUE(OpenWindows<frmSearchResult>().isEmpty());
  EXPECT_EQ(box->SearchText()->text(), QString());
  EXPECT_EQ(beeps.count, 0);
}

TEST_F(SearchBoxTest, AClubOfSeveralCompetitorsOpensOneResultWindowOfThemByButtonOrEnter) {
  TakeOverCompetitors();
  box->setClientSystemObject(&root.clientSystem);
  const QStringList club = Found(QStringLiteral("OK Linne"));
  // With fewer than two hits the search would take the path of a single competitor and open no
  // list.
  ASSERT_GE(club.size(), 2);
  for (const SearchKey key : {SearchKey::kButton, SearchKey::kEnter}) {
    SCOPED_TRACE(key == SearchKey::kButton ? "the button" : "Enter in the text box");
    asked.clear();
    Search(QStringLiteral("OK Linne"), key);
    // The expected value has one element, the whole list: with several hits no identity is offered
    // singly.
    EXPECT_EQ(asked, QVariantList{club}) << "the host leaves a list to the library";
    frmSearchResult* window = OnlyResultWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Table().rowCount(), club.size() + 1) << "a header row and one per hit";
    EXPECT_EQ(window->Table().Text(1, 4), QStringLiteral("OK Linne"));
    EXPECT_EQ(box->SearchText()->text(), QString());
    // Removed before the next pass, where OnlyResultWindow would otherwise find two windows and
    // return nullptr.
    delete window;
  }
  EXPECT_EQ(beeps.count, 0);
}

// Enter in the text box is the search's alone: a dialog that hosts the box
// neither presses its own default button nor searches a second time.
TEST_F(SearchBoxTest, EnterInADialogSearchesOnceAndPressesNoOtherButton) {
  TakeOverCompetitors();
  QDialog dialog;
  auto* dialogBox = qobject_cast<ctlSearchBox*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlSearchBox"), &dialog));
  ASSERT_NE(dialogBox, nullptr);
  // Declared after the dialog, so it is destroyed first and the dialog never tries to delete an
  // object on the stack.
  QPushButton ok(QStringLiteral("OK"), &dialog);
  // A QDialog clicks its default button when an Enter reaches it unhandled, which is how a key the
  // box let through would show.
  ok.setDefault(true);
  int pressed = 0;
  QObject::connect(&ok, &QPushButton::clicked, [&pressed] { ++pressed; });
  dialogBox->setClientSystemObject(&root.clientSystem);
  dialog.show();
  dialogBox->SearchText()->setFocus();
  for (const char* text : {"101", "Nobody Of This Name"}) {
    SCOPED_TRACE(text);
    asked.clear();
    const int beepsBefore = beeps.count;
    dialogBox->SearchText()->setText(QString::fromUtf8(text));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dialogBox->SearchText(), &press);
    // For "101" the sum is 2 offers and 0 beeps. The box is empty after that, so a second search
    // would beep and make 3. For the unknown name it is 0 offers and 1 beep, and a second search
    // would make 2.
    EXPECT_EQ(asked.size() + beeps.count - beepsBefore, asked.isEmpty() ? 1 : 2)
        << "one search: a beep, or the list and then its hit offered to the host";
    EXPECT_EQ(pressed, 0);
  }
}

TEST_F(SearchBoxTest, ATextThatFindsNothingBeepsOpensNothingAndStaysInTheBox) {
  TakeOverCompetitors();
  box->setClientSystemObject(&root.clientSystem);
  // An empty text, blanks and a lone "*" count as finding nothing, not as a match for all
  // competitors.
  const struct {
    const char* text;
    SearchKey key;
  } cases[] = {{"", SearchKey::kButton},
               {"*", SearchKey::kButton},
               {"*", SearchKey::kEnter},
               {"   ", SearchKey::kButton},
               {"Nobody Of This Name", SearchKey::kEnter}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const int before = beeps.count;
    // The text stays so that the user can correct it, unlike after a hit, which empties the box.
    Search(QString::fromUtf8(c.text), c.key);
    EXPECT_EQ(beeps.count, before + 1);
    EXPECT_EQ(box->SearchText()->text(), QString::fromUtf8(c.text));
  }
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_TRUE(OpenWindows<frmSearchResult>().isEmpty());
}

TEST_F(SearchBoxTest, ACompetitorNoWindowShowsYetLeavesTheBoxUsable) {
  // No host handler is connected here, so the single hit is offered and nobody answers. The box is
  // emptied all the same.
  box->setClientSystemObject(&root.clientSystem);
  Search(QStringLiteral("101"));
  EXPECT_EQ(box->SearchText()->text(), QString());
  EXPECT_TRUE(OpenWindows<frmSearchResult>().isEmpty());
  EXPECT_NE(SearchClub(), nullptr) << "the next search still runs";
}

TEST_F(SearchBoxTest, TheResultRowShowsTheStartNumberInThreeDigitsAndItsDoubleClickOpensIt) {
  TakeOverCompetitors();
  // The new start number also changes the identity, from RUNNER_136 to RUNNER_7, so the wait looks
  // for the new one. The search comes afterwards because a result window keeps the identities it
  // was opened with.
  Journal(root).AddRunnerChangeStartNumber(QStringLiteral("RUNNER_136"), 7);
  SendAndWait(root,
              [this] { return Main(root).RunnerData(QStringLiteral("RUNNER_7")) != nullptr; });
  frmSearchResult* window = SearchClub();
  ASSERT_NE(window, nullptr);
  const int row = RowShowing(*window, QStringLiteral("(007)"));
  ASSERT_GT(row, 0);
  // The cells in column order; the last one is the result, still blank for this competitor.
  const QStringList cells{QStringLiteral("(007)"),
                          QStringLiteral("M40"),
                          QStringLiteral("10:38:00"),
                          QStringLiteral("Matteo Rossi"),
                          QStringLiteral("OK Linne"),
                          QStringLiteral("B"),
                          QString()};
  for (int column = 0; column < cells.size(); ++column)
    EXPECT_EQ(window->Table().Text(row, column), cells[column]) << "column " << column;
  SaveWindowScreenshot(*window, QStringLiteral("frmSearchResult"));

  asked.clear();
  DoubleClickRow(*window->Grid(), 0);
  EXPECT_TRUE(asked.isEmpty()) << "the header opens nothing";
  // The row opens by the competitor's current identity, without the zeros that pad the number on
  // display.
  DoubleClickRow(*window->Grid(), row);
  EXPECT_EQ(asked, QVariantList{QStringLiteral("RUNNER_7")});
}

TEST_F(SearchBoxTest, ARowOfAnIdentityThatNamesNoCompetitorIsEmptyAndOpensNothing) {
  TakeOverCompetitors();
  auto* window = qobject_cast<frmSearchResult*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmSearchResult")));
  ASSERT_NE(window, nullptr);
  // Set up by name, as the object-window route sets up a window it made by name.
  ASSERT_TRUE(QMetaObject::invokeMethod(
      window, "DataSet", Q_ARG(OrvikClient2::clsClientSystem*, &root.clientSystem),
      Q_ARG(QStringList, (QStringList{QStringLiteral("RUNNER_101"), QStringLiteral("CLASS_M21E"),
                                      QStringLiteral("RUNNER_999")}))));
  window->show();
  // One header row and one row for each of the three identities: those that name no competitor
  // keep their place and are not dropped.
  ASSERT_EQ(window->Table().rowCount(), 4);
  EXPECT_EQ(window->Table().Text(1, 0), QStringLiteral("(101)"));
  for (int row : {2, 3}) {
    for (int column = 0; column < SearchResultTable::kColumns; ++column)
      EXPECT_EQ(window->Table().Text(row, column), QString()) << row << ", " << column;
    DoubleClickRow(*window->Grid(), row);
  }
  EXPECT_TRUE(asked.isEmpty());
  // A valid row still opens after the empty ones were tried, so the silence above does not come
  // from a window that ignores double clicks.
  DoubleClickRow(*window->Grid(), 1);
  EXPECT_EQ(asked, QVariantList{QStringLiteral("RUNNER_101")});
}

TEST_F(SearchBoxTest, AResultEnteredOnAnotherNodeShowsWithoutANewSearchAndAddsNoNewMatch) {
  JoinDesk();
  frmSearchResult* window = SearchClub();
  ASSERT_NE(window, nullptr);
  // Both are taken before the change: the row must still show the same competitor afterwards, and
  // the number of rows must not grow.
  const int rows = window->Table().rowCount();
  const int row = RowShowing(*window, QStringLiteral("(122)"));
  ASSERT_GT(row, 0);
  EXPECT_EQ(window->Table().Text(row, 6), QString());

  // Node B gives a listed competitor a result and moves another one into the club.
  Journal(*desk).AddGotPrimaryTime(QStringLiteral("RUNNER_122"), QStringLiteral("OK"),
                                   35 * 60 * ShellTest::kSecond, 0,
                                   (11 * 3600 + 4 * 60) * ShellTest::kSecond, 0);
  // This record waits in the desk's stock together with the result above, and SendAndWait sends
  // the two with one flush.
  Journal(*desk).AddRunnerNameEdit(QStringLiteral("RUNNER_101"), QStringLiteral("Takuya"),
                                   QString(), QStringLiteral("OK Linne"), QString(), QString(),
                                   QString(), 0, OrvikRunnerSex::Male);
  // Times are fractions of a day, so 35 * 60 seconds show as 0:35:00. The wait reads the open
  // window's own cell, which has to change without another search.
  SendAndWait(*desk, [&] { return window->Table().Text(row, 6) == QStringLiteral("0:35:00"); });
  // A fresh search on the root does find the competitor in the club, so the missing row below
  // means that the window kept its list, not that the record is still on its way.
  EXPECT_TRUE(Found(QStringLiteral("OK Linne")).contains(QStringLiteral("RUNNER_101")));
  EXPECT_EQ(window->Table().rowCount(), rows);
  EXPECT_EQ(RowShowing(*window, QStringLiteral("(101)")), -1);
}

TEST_F(SearchBoxTest, ACompetitorsNameHoldingMarkupShowsAsItStands) {
  // Holds tags and an escaped ampersand, so both rendering the markup and resolving "&amp;" to "&"
  // would change the text.
  const QString name = QStringLiteral("<b>Ann</b> &amp; <i>Bo</i>");
  Journal(root).AddRunnerNameEdit(QStringLiteral("RUNNER_122"), name, QString(),
                                  QStringLiteral("OK Linne"), QString(), QString(), QString(), 0,
                                  OrvikRunnerSex::Female);
  // Waits for the root's own replay of the record, so that the search below already shows the new
  // name.
  SendAndWait(root, [&] {
    return Main(root).RunnerData(QStringLiteral("RUNNER_122"))->RunnerName1() == name;
  });
  frmSearchResult* window = SearchClub();
  ASSERT_NE(window, nullptr);
  const int row = RowShowing(*window, QStringLiteral("(122)"));
  ASSERT_GT(row, 0);
  // Column 3 is the name; the text is read from the model that the grid displays.
  EXPECT_EQ(window->Grid()->model()->index(row, 3).data().toString(), name);
}

TEST_F(SearchBoxTest, TheBoxKeepsItsHeightAndLaysItselfOutAtLeast1200TwipsWide) {
  box->setClientSystemObject(&root.clientSystem);
  // Qt holds back the resize event of a hidden widget until it is shown, so the host is made
  // visible before the layout is measured.
  host.show();
  const struct {
    int askedTwips;
    int laidOutTwips;
  } cases[] = {{600, 1200}, {1200, 1200}, {2055, 2055}, {4000, 4000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.askedTwips);
    // The height asked for, 900 twips, is deliberately not the 330 that the box keeps. A width of
    // 600 twips is raised to 1200, which is 80 pixels.
    box->resize(ToPixels(c.askedTwips), ToPixels(900));
    EXPECT_EQ(box->width(), ToPixels(c.laidOutTwips));
    EXPECT_EQ(box->height(), ToPixels(330));
    const QRect text = box->SearchText()->geometry();
    const QRect button = box->SearchButton()->geometry();
    // QRect::right() is the last pixel inside the rectangle, hence the -1 here and in the gap
    // below.
    EXPECT_EQ(button.right(), box->width() - 1) << "the button ends at the right edge";
    EXPECT_EQ(text.left(), 0);
    EXPECT_EQ(button.left() - text.right() - 1, ToPixels(60));
    // At the least width of 1200 twips, the button's 735 and the gap of 60 leave the text box no
    // more than 405 twips.
    EXPECT_GE(button.width(), ToPixels(735));
  }
  box->resize(ToPixels(2055), box->height());
  box->SearchText()->setText(QStringLiteral("Tohoku"));
  SaveWindowScreenshot(*box, QStringLiteral("ctlSearchBox"));
}

}  // namespace
}  // namespace OrvikClientCtrl2
