/*
 * Tests the entry list page: the rows of a class or club, the search, and the export and print of
 * the start list. Most tests plan their own event with MakeEvent and announce it with
 * NoticeClassDataChanged, after which the page offers the new classes and clubs; a few use the
 * event the fixture brings. Class, club and search text are entered through the widgets, and the
 * rows are then compared as joined text. Single hits open editors and several hits open a result
 * window. Export and print prepare their data on timers, so that test installs its own clock and
 * steps it until the data are ready.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionResources.h"
#include "client/services/FakePrinterDevices.h"
#include "common/frmTwips.h"
#include "client/services/PrintTestBooks.h"
#include "controls/print/ctlExport.h"
#include "controls/print/ctlPrinterSetting.h"
#include "controls/print/ctlStyleSelect.h"
#include "controls/print/frmFileExport.h"
#include "controls/print/frmPrintExport.h"
#include "eventmanager/window/ctlSingleEventExport.h"
#include "platform/TestClock.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/print/PrintTestStyles.h"
#include "controls/shell/ModelGrid.h"
#include "eventmanager/entries/EntryListRows.h"
#include "eventmanager/window/frmManagerSearchResult.h"
#include "support/WidgetInput.h"
#include "tests/eventmanager/entries/EntryPagesTestSupport.h"

namespace OrvikEventManager2::EntryPagesTest {
namespace {

const QString kVacant = EntryListRows::kVacantName;

class EntryListPageTest : public EntryPagesFixture {
 protected:
  void SetUp() override {
    EntryPagesFixture::SetUp();
    window->ShowPanel(kEntryListPage);
  }
  // Lists the class (class view) or the club (club view) as the organiser chooses them.
  void ChooseClass(const QString& name) {
    // The view option is clicked before the box is used, so the choice applies to the class view
    // even after a club was listed.
    EntryPage().ClassOption()->click();
    const int index = EntryPage().ClassBox()->findText(name);
    EntryPage().ClassBox()->setCurrentIndex(index);
    emit EntryPage().ClassBox()->activated(index);
  }
  void ChooseClub(const QString& name) {
    EntryPage().ClubOption()->click();
    const int index = EntryPage().ClubBox()->findText(name);
    // A club missing from the box fails here by name. The assertion leaves this helper only, so
    // the calling test goes on to its own checks.
    ASSERT_GE(index, 0) << name.toStdString();
    EntryPage().ClubBox()->setCurrentIndex(index);
    emit EntryPage().ClubBox()->activated(index);
  }
  // Joins start number, start time and name with a bar, so an empty row reads as two bars.
  QStringList Listed() const { return Rows(EntryPage().Table(), {0, 2, 3}); }
  void Search(const QString& text) {
    EntryPage().SearchBox()->setText(text);
    PressEnter(EntryPage().SearchBox());
  }
};

TEST_F(EntryListPageTest, ListsAClassWithItsVacantSlotsAndAClubAcrossClasses) {
  struct Case {
    const char* what;
    // A planned class gives its name, course, first start, interval in minutes and number of
    // slots: 10:00:00, 1, 5 means the slots 10:00 to 10:04.
    std::vector<PlannedClass> classes;
    std::vector<PlannedEntry> entries;
    QString className;  // empty: the club view of `club`
    QString club;
    // Ties differ between the views. In the class view one start time lists 3 before 1, while
    // entries without a time keep 2 before 4; in the club view it is 4 before 3 without a time and
    // 1 before 2 at 10:00:00.
    QStringList rows;  // start number | start time | name
  };
  // In the first case Ann holds 10:01 and Ben 10:03. Ben runs in B, so he is not listed, but
  // sharing course K1 he takes the slot away, which leaves 10:00, 10:02 and 10:04 vacant. A start
  // at 10:02:30 meets no slot and frees or takes none. With empty course names the classes are not
  // treated as sharing a course, so Ben's 10:00:00 stays vacant in A. With interval 0 the four
  // slots fall on one time and give a single row.
  const std::vector<Case> cases{
      {"entries of the class and of another class of its course hold their slots",
       {{"A", "K1", "10:00:00", 1, 5}, {"B", "K1"}},
       {{1, "A", "10:01:00", "Ann", ""}, {2, "B", "10:03:00", "Ben", ""}},
       "A", "",
       {"|10:00:00|" + kVacant, "(001)|10:01:00|Ann", "|10:02:00|" + kVacant, "|10:04:00|" + kVacant}},
      {"a start between two slots frees none",
       {{"A", "K1", "10:00:00", 1, 3}, {"B", "K1"}},
       {{1, "B", "10:02:30", "Ben", ""}},
       "A", "",
       {"|10:00:00|" + kVacant, "|10:01:00|" + kVacant, "|10:02:00|" + kVacant}},
      {"an empty course name takes only the class's own entries",
       {{"A", "", "10:00:00", 1, 2}, {"B", ""}},
       {{1, "B", "10:00:00", "Ben", ""}},
       "A", "",
       {"|10:00:00|" + kVacant, "|10:01:00|" + kVacant}},
      {"a mass start leaves one vacant slot at most", {{"A", "K1", "10:00:00", 0, 4}}, {}, "A", "",
       {"|10:00:00|" + kVacant}},
      {"a class never drawn lists no vacant slot", {{"A", "K1", "", 1, 5}},
       {{1, "A", "10:00:00", "Ann", ""}}, "A", "", {"(001)|10:00:00|Ann"}},
      {"no start time first, one start second in reverse list order",
       {{"A", "K1"}},
       {{1, "A", "10:00:00", "Ann", ""}, {2, "A", "", "Bob", ""}, {3, "A", "10:00:00", "Cid", ""},
        {4, "A", "", "Dan", ""}},
       "A", "",
       {"(002)|---|Bob", "(004)|---|Dan", "(003)|10:00:00|Cid", "(001)|10:00:00|Ann"}},
      {"the club view orders across classes and lists no vacant slot",
       {{"A", "K1", "09:00:00", 1, 5}, {"B", "K2"}},
       {{1, "A", "10:00:00", "Ann", "OK"}, {2, "B", "10:00:00", "Bea", "OK"}, {3, "A", "", "Cal", "OK"},
        {4, "B", "", "Dee", "OK"}, {5, "A", "9:00:00", "Eve", "Other"}},
       "", "OK",
       {"(004)|---|Dee", "(003)|---|Cal", "(001)|10:00:00|Ann", "(002)|10:00:00|Bea"}},
      {"a class without entries shows one empty row", {{"A", "K1"}}, {}, "A", "", {"||"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    MakeEvent(each.classes, each.entries);
    // The boxes must know the new classes and clubs before one is looked up by name.
    Document().NoticeClassDataChanged();
    if (each.className.isEmpty())
      ChooseClub(each.club);
    else
      ChooseClass(each.className);
    EXPECT_EQ(Listed(), each.rows);
  }
}

TEST_F(EntryListPageTest, CellsShowEveryCardAndNoNumberForStartNumberZero) {
  MakeEvent({{"A", "K1"}}, {{0, "A", "9:05:00", "Zero", "Club"}, {7, "A", "", "Seven", "Club"}});
  Entry(7)->setCardNumber(123);
  Entry(7)->setCardNumber2(45678);
  Entry(7)->setCardMemo(u"rented"_qs);
  Document().NoticeClassDataChanged();
  ChooseClass(u"A"_qs);
  const auto& table = EntryPage().Table();
  // The heading and two entries; start number 7 comes first because it has no start time.
  ASSERT_EQ(table.rowCount(), 3);
  // Card numbers are padded to at least four digits and follow each other in one cell, so 123 is
  // shown as <0123>.
  EXPECT_EQ(Row(table, 1, {0, 1, 2, 3, 4, 5, 6, 7}), u"(007)|A|---|Seven|Club|K1|<0123> <45678>|rented"_qs);
  EXPECT_EQ(Row(table, 2, {0, 2, 3}), u"|9:05:00|Zero"_qs);
  EntryPage().OpenRow(2);
  EXPECT_TRUE(OpenEditors().isEmpty()) << "a row without a start number opens nothing";
  EntryPage().OpenRow(1);
  ASSERT_EQ(OpenEditors().size(), 1);
  EXPECT_EQ(OpenEditors()[0]->ManagerRunner(), Entry(7));
}

TEST_F(EntryListPageTest, TheClassAndClubChoicesSurviveARefill) {
  // Entries 1 and 3 spell one club as Red and RED, which the box merges into a single item, while
  // the list compares the exact spelling.
  MakeEvent({{"A", "K1"}, {"B", "K1"}, {"C", "K1"}},
            {{1, "A", "", "Ann", "Red"}, {2, "B", "", "Bob", ""}, {3, "C", "", "Cid", "RED"}, {4, "C", "", "Dan", "Blue"}});
  Document().NoticeClassDataChanged();
  // The first club fill chooses the empty item: the entries without a club.
  EntryPage().ClubOption()->click();
  EXPECT_EQ(EventManagerTest::ListTexts(*EntryPage().ClubBox()), (QStringList{"", "Blue", "Red"}));
  EXPECT_EQ(EntryPage().ClubBox()->currentText(), QString());
  EXPECT_EQ(Listed(), QStringList{"(002)|---|Bob"});

  ChooseClub(u"Red"_qs);
  EXPECT_EQ(Listed(), QStringList{"(001)|---|Ann"}) << "exactly the name, letter case included";
  // This removes the last entry spelled Red. RED is still there, so the box must keep the chosen
  // item and its spelling although no row matches it.
  Document().DeleteEntry(*Entry(1), false);
  Document().NoticeClassDataChanged();
  EXPECT_EQ(EventManagerTest::ListTexts(*EntryPage().ClubBox()).last(), u"Red"_qs);
  EXPECT_EQ(EntryPage().ClubBox()->currentText(), u"Red"_qs);
  EXPECT_TRUE(Listed() == QStringList{"||"});

  ChooseClass(u"B"_qs);
  // Tables count from 1, so this removes class A. B moves up a place, and a choice kept by
  // position would now point to C.
  Document().ClassTable().Remove(1);
  Document().NoticeClassDataChanged();
  EXPECT_EQ(EntryPage().ClassBox()->currentText(), u"B"_qs) << "kept by its name";
  // Now B itself goes, and C is the one class left to fall back to.
  Document().ClassTable().Remove(1);
  Document().NoticeClassDataChanged();
  EXPECT_EQ(EntryPage().ClassBox()->currentText(), u"C"_qs) << "a vanished class falls back to the first";
}

TEST_F(EntryListPageTest, SearchFindsByNumberNameAndPattern) {
  MakeEvent({{"A", "K1"}},
            {{1, "A", "", "John Smith", "Red", 501},
             {2, "A", "", "Anna Berg", "Blue", 502},
             {3, "A", "", "Carl Berg", "Green", 0},
             {4, "A", "", "Eve Long", "Yellow", 504},
             {5, "A", "", "Dora Lind", "7 Black", 505},
             {6, "A", "", "Fred Holm", "White", 506}});
  // The letters smi are spread so that each entry has them in a different field: both names, both
  // clubs and both countries. A plain search for smi must therefore find six entries, and a field
  // left out shows as a missing number.
  Entry(2)->setRunnerName2(u"Smithers"_qs);
  Entry(3)->setClubName2(u"ASMIK"_qs);
  Entry(4)->setCountryName1(u"smirnia"_qs);
  Entry(5)->setCountryName2(u"Esmia"_qs);
  Entry(6)->setClubName1(u"Smile OK"_qs);
  struct Case {
    QString text;
    QList<int> hits;
  };
  // Plain text is found anywhere in a field, a number only as a whole start or card number: 6 does
  // not find card 506, and 0 finds entry 3 by its missing card. With wildcards the pattern must
  // fit the field from its start, so SMI* finds Smithers, smirnia and Smile OK but not John Smith.
  // A # stands for one digit and finds 7 Black, while * L#ND does not fit Lind. An unclosed
  // bracket and a number beyond 32 bits find nothing.
  const std::vector<Case> cases{
      {"0", {3}},
      {"505", {5}},
      {"6", {6}},
      {"smi", {1, 2, 3, 4, 5, 6}},
      {u"ｓｍｉ"_qs, {1, 2, 3, 4, 5, 6}},
      {"SMI*", {2, 4, 6}},
      {"*", {}},
      {"**", {1, 2, 3, 4, 5, 6}},
      {"?NNA*", {2}},
      {"[A-C]* BERG", {2, 3}},
      {"[!A]* BERG", {3}},
      {"* L#ND", {}},
      {"#*", {5}},
      {"[SMI*", {}},
      {"99999999999", {}},
      {"", {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.text.toStdString());
    QList<int> found;
    // Calls the search itself, without the page, so no editors open and the hits can be compared
    // in table order.
    for (const RunnerPointer& hit :
         EntryListRows::Search(Document().RunnerTable(), EntryListRows::SearchText(each.text)))
      found << hit->StartNumber();
    EXPECT_EQ(found, each.hits);
  }
}

TEST_F(EntryListPageTest, ASearchOpensOneHitBringsItsEditorForwardAndShowsSeveral) {
  MakeEvent({{"A", "K1"}}, {{1, "A", "", "John Smith", "Red"}, {2, "A", "", "Jane Smith", "Red"}});
  // Spaces around the text and letter case do not count, so this has one hit, which opens its
  // editor and empties the box.
  Search(u"  john "_qs);
  EXPECT_TRUE(EntryPage().SearchBox()->text().isEmpty());
  ASSERT_EQ(OpenEditors().size(), 1);
  frmEditEntry* editor = OpenEditors()[0];
  EXPECT_EQ(editor->ManagerRunner(), Entry(1));
  EXPECT_EQ(editor->parentWidget(), Document().MainFormObject());

  // Minimizing makes it visible whether the next search brings back the existing editor, since
  // start number 1 is already open.
  editor->showMinimized();
  Search(u"1"_qs);
  EXPECT_EQ(OpenEditors().size(), 1) << "no second editor of a start number";
  EXPECT_FALSE(editor->isMinimized());

  const int beepsBefore = beeps.count;
  // Without a hit the page beeps and keeps the text in the box, so it can be corrected.
  Search(u"nobody"_qs);
  EXPECT_EQ(beeps.count, beepsBefore + 1);
  EXPECT_EQ(EntryPage().SearchBox()->text(), u"nobody"_qs);
  // A single star counts as a search without hits and beeps too.
  Search(u"*"_qs);
  EXPECT_EQ(beeps.count, beepsBefore + 2);

  Search(u"smith"_qs);
  EXPECT_TRUE(EntryPage().SearchBox()->text().isEmpty());
  auto* results = window->findChild<frmManagerSearchResult*>();
  ASSERT_NE(results, nullptr);
  // The heading and the two Smiths.
  EXPECT_EQ(results->Table().rowCount(), 3);
  results->close();
}

TEST_F(EntryListPageTest, TheStageWindowsClassOnlyPageKeepsTheClassView) {
  // This page stands alone, outside the main window. The class box is moved first, then the
  // document is set, and activation comes last, which fills the list.
  ctlSingleEventRunner page;
  page.MoveClassComboBox(1800);
  page.DataSet(&Document());
  page.setActive(true);
  // The page is never shown, so isVisible would be false for every widget; isHidden tells which
  // ones were hidden on purpose.
  EXPECT_TRUE(page.ClubOption()->isHidden());
  EXPECT_TRUE(page.ClubBox()->isHidden());
  EXPECT_FALSE(page.ClassLabel()->isHidden());
  // The position is given in twips, and the box stands 840 twips to the right of it, beyond the
  // label.
  EXPECT_EQ(page.ClassBox()->x(), Common::frmTwips::ToPixels(1800 + 840));
  EXPECT_TRUE(page.ClassOption()->isChecked());
  EXPECT_EQ(page.ClassBox()->currentIndex(), 0);
  EXPECT_GT(page.Table().rowCount(), 1);
}

TEST_F(EntryListPageTest, OnlyTheActivePageFollowsTheDocument) {
  MakeEvent({{"A", "K1"}}, {{1, "A", "", "Ann", ""}});
  Document().NoticeClassDataChanged();
  ChooseClass(u"A"_qs);
  // Switching to the card page makes the entry list inactive, so the new entry and its notice must
  // pass it by.
  window->ShowPanel(kCardPage);
  AddEntry({2, "A", "", "Bob", ""});
  Document().NoticeRunnerDataChanged();
  EXPECT_EQ(Listed().size(), 1) << "an inactive page stays as it was";
  window->ShowPanel(kEntryListPage);
  // Coming back activates the page, which then takes up what it missed.
  EXPECT_EQ(Listed().size(), 2);
}

}  // namespace
}  // namespace OrvikEventManager2::EntryPagesTest

namespace OrvikEventManager2::EntryPagesTest {
namespace {

TEST_F(EntryListPageTest, ExportAndPrintShowTheUnsavedStartList) {
  Platform::TestClock clock{QDateTime(QDate(2026, 5, 9), QTime(9, 0))};
  Platform::ScopedClock clockScope{clock};
  const RunnerPointer runner = Document().RunnerTable().Item(1);
  // The name is changed in the document without saving, so finding it in the export proves that
  // the data come from memory and not from a stored file.
  runner->setRunnerName1(u"Unsaved Runner"_qs);
  Document().NoticeRunnerDataChanged();
  int ready = 0;
  QObject::connect(EntryPage().ExportControl(), &ctlSingleEventExport::DataReady, [&] { ++ready; });
  // Advances the clock in steps of 100 ms until DataReady arrives, for 30 steps or 3 seconds at
  // most, and tells whether it came. Counting from the value at the start lets it serve both
  // export and print.
  const auto runCycle = [&] {
    const int before = ready;
    for (int tick = 0; tick < 30 && ready == before; ++tick) clock.Advance(100);
    return ready > before;
  };

  // Windows from elsewhere may be open, so the new one is counted as a difference.
  const auto files = TestSupport::OpenWindows<OrvikClientCtrl2::frmFileExport>().size();
  EntryPage().ExportButton()->click();
  EXPECT_EQ(EntryPage().CurrentExportState(), ctlSingleEventRunner::ExportState::WaitingForFileExport);
  EXPECT_FALSE(EntryPage().ExportButton()->isEnabled());
  EXPECT_FALSE(EntryPage().PrintButton()->isEnabled());
  // The methods are called directly, because a click on a disabled button does nothing and would
  // not reach the state check inside them.
  EntryPage().ExportFile();
  EntryPage().Print();
  EXPECT_EQ(EntryPage().CurrentExportState(), ctlSingleEventRunner::ExportState::WaitingForFileExport)
      << "a second click while the data are prepared does nothing";
  ASSERT_TRUE(runCycle()) << prompt.MessageTexts().join(u'\n').toStdString();
  EXPECT_EQ(TestSupport::OpenWindows<OrvikClientCtrl2::frmFileExport>().size(), files + 1);
  EXPECT_EQ(EntryPage().CurrentExportState(), ctlSingleEventRunner::ExportState::Ready);
  EXPECT_TRUE(EntryPage().ExportButton()->isEnabled());
  // The exported data live in the export control's own client system, apart from the document, and
  // a runner is found there under RUNNER_ and the start number.
  OrvikClient2::clsMainData& exported =
      *EntryPage().ExportControl()->PrivateClientSystem()->DataSystemObject()->MainDataObject();
  const auto* loaded = exported.RunnerData(QStringLiteral("RUNNER_%1").arg(runner->StartNumber()));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->RunnerName1(), u"Unsaved Runner"_qs);

  // Printing goes to a PDF printer, with the delivered styles.
  ASSERT_TRUE(OrvikClientCtrl2::PrintTest::LoadTestStyles(*EntryPage().ExportControl()->PrivateClientSystem()));
  QTemporaryDir printed;
  const QString pdf = printed.filePath(QStringLiteral("start-list.pdf"));
  // The fake printer named PDF writes to the given path, so the printed page can be read back as
  // text. It must be in place before the print window opens.
  FakePrinterDevices printers{{{QStringLiteral("PDF"), Platform::PrinterPaper::kPaperA4, 150, {}, {}}}, pdf};
  Platform::ScopedPrinterDevices printerScope{printers};
  // Runs the steps and returns the window that opened during them. The data cycle belongs inside,
  // because the window comes when the data are ready.
  OrvikClientCtrl2::frmPrintExport* printWindow = TestSupport::NewOpenWindow<OrvikClientCtrl2::frmPrintExport>([&] {
    EntryPage().PrintButton()->click();
    EXPECT_EQ(EntryPage().CurrentExportState(), ctlSingleEventRunner::ExportState::WaitingForPrint);
    EXPECT_TRUE(runCycle());
  });
  ASSERT_NE(printWindow, nullptr);
  // Printing prepared the data a second time instead of reusing those of the file export.
  EXPECT_EQ(ready, 2);
  OrvikClientCtrl2::ctlExport& panel = *printWindow->Panel();
  EXPECT_FALSE(panel.CurrentStyleObjectId().isEmpty()) << "a start-list style is chosen";
  panel.SelectPanel()->PrinterControl()->setPrinterName(QStringLiteral("PDF"));
  panel.ExportButton()->click();
  ASSERT_TRUE(QFile::exists(pdf)) << prompt.MessageTexts().join(u'\n').toStdString();
  EXPECT_TRUE(PrintTestBooks::PdfPageTexts(pdf).join(u'\n').contains(u"Unsaved Runner"_qs));
  // Closes the export and print windows before the main window is taken down.
  for (QWidget* open : QApplication::topLevelWidgets())
    if (qobject_cast<OrvikClientCtrl2::frmFileExport*>(open) || qobject_cast<OrvikClientCtrl2::frmPrintExport*>(open))
      open->close();
  // The export control's timers run on this test's clock: the window ends first.
  prompt.QueueAnswer(Prompt::Answer::No);
  window->close();
  delete window.data();
}

TEST_F(EntryListPageTest, ScreenshotsOfTheClassViewWithVacantSlotsAndOfTheClubView) {
  // M21 has six slots two minutes apart, 10:00 to 10:10. Ann holds 10:02, and Bea holds 10:06 from
  // W21, which shares course A; Dora's 10:01 falls between slots. Four slots stay vacant, and with
  // Ann and Cid, who has no time, the class view shows six rows.
  MakeEvent({{"M21", "A", "10:00:00", 2, 6}, {"W21", "A"}},
            {{1, "M21", "10:02:00", "Ann Berg", "Helsingin Suunnistajat", 501},
             {2, "W21", "10:06:00", "Bea Lind", "Red", 0},
             {3, "M21", "", "Cid Holm", "Red", 503},
             {4, "W21", "10:01:00", "Dora Holm", "Helsingin Suunnistajat", 504}});
  Entry(3)->setCardNumber2(45678);
  Entry(1)->setCardMemo(u"rented"_qs);
  Document().NoticeClassDataChanged();
  ChooseClass(u"M21"_qs);
  EXPECT_EQ(Listed().size(), 6);
  EXPECT_TRUE(SaveWindowScreenshot(*window, u"EntryListPage-class"_qs));
  ChooseClub(u"Helsingin Suunnistajat"_qs);
  // The club has one entry in each class, Ann and Dora, and no vacant slots are added here.
  EXPECT_EQ(Listed().size(), 2);
  EXPECT_TRUE(SaveWindowScreenshot(*window, u"EntryListPage-club"_qs));
}

}  // namespace
}  // namespace OrvikEventManager2::EntryPagesTest
