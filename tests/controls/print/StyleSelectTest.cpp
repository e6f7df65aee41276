/*
 * Checks the style selection panel in two stages: first the layout rules alone, as plain functions
 * on numbers in twips, then the shown panel, bound to the sample event and compared with the same
 * numbers in pixels. The tests build style items by hand and share them with the panel, so they
 * can read from the item what the controls have stored. Option rows and the copies box write into
 * it as soon as they change, while the choices in the lists wait for SaveStyleSelection. After
 * changing an item in place, the tests call RefreshWindow to bring the panel up to date.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "common/frmTwips.h"
#include "controls/print/StyleSelectLayout.h"
#include "controls/print/ctlPrinterSetting.h"
#include "controls/print/ctlStyleCombo.h"
#include "controls/print/ctlStyleSelect.h"
#include "controls/shell/ctlInterPointCombo.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/print/ExportTestFixture.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::frmTwips::ToPixels;
using OrvikClient2::clsStyleItem;
using OrvikClient2::clsStyleOption;
using OrvikClient2::StyleSelection;
namespace Layout = StyleSelectLayout;
using ExportTest::LeaveBox;

constexpr int kTwipsPerPixel = Common::frmTwips::kTwipsPerPixel;

// An empty selection is still a present one: its group is shown with nothing ticked. Only a null
// pointer in the style item leaves the group out.
StyleSelection Selection(const QStringList& identities = {}) {
  return std::make_shared<QStringList>(identities);
}

// The name serves as the title too. The texts and values belong together by position: the user
// sees the text, and the value of the same index is what gets stored.
std::shared_ptr<clsStyleOption> MakeOption(OrvikClient2::OrvikStyleOptionType type,
                                           const QString& name, const QString& value,
                                           const QStringList& texts = {},
                                           const QStringList& values = {}) {
  auto option = std::make_shared<clsStyleOption>();
  option->OptionName = name;
  option->Title = name;
  option->OptionType = type;
  option->SelectedValue = value;
  *option->ChoiseTextList = texts;
  *option->ChoiseValueList = values;
  return option;
}

// Counts the panel's Change events.
struct ChangeCount {
  explicit ChangeCount(ctlStyleSelect& panel)
      : connection(QObject::connect(&panel, &ctlStyleSelect::Change, [this] { ++changes; })) {}
  // The panel belongs to the fixture and outlives this counter, which is a local of the test.
  // Without the disconnect a later Change would write into a destroyed object.
  ~ChangeCount() { QObject::disconnect(connection); }
  int count() const { return changes; }
  int changes = 0;
  QMetaObject::Connection connection;
};

// A selection panel bound to the sample event, shown, in its short size.
class StyleSelectTest : public ExportTest::SampleEventPrinting {
 protected:
  // How far the printer control grew past its design height (two rows with
  // the paper size, one without) for the font of its captions.
  int PrinterGrowth() const {
    const ctlPrinterSetting* printer = panel.PrinterControl();
    return printer->height() - ToPixels(printer->ShowPaperSize() ? 720 : 330);
  }
  void SetUp() override {
    SampleEventPrinting::SetUp();
    panel.DataSet(&clientSystem);
    panel.resize(ToPixels(Layout::kPanelWidth), ToPixels(Layout::kShortPanelHeight));
    // A widget is visible only when its parents are shown as well, so without this call Shown
    // would be false for every control of the panel.
    panel.show();
  }
  // Every identity of a table of the main data.
  template <class Table>
  static QStringList IdentitiesOf(const Table& table) {
    QStringList identities;
    for (const auto& record : *table) identities << record->ObjectId();
    return identities;
  }
  OrvikClient2::clsMainData& Main() { return *clientSystem.DataSystemObject()->MainDataObject(); }
  static bool Shown(const QWidget* control) { return control->isVisible(); }
  // The groups shown, top to bottom, by their label texts.
  QStringList ShownGroupLabels() const {
    QList<const ctlStyleSelect::ListGroup*> groups;
    for (const auto* group : {&panel.RelayClassGroup(), &panel.ClassGroup(), &panel.CourseGroup(),
                              &panel.CategoryGroup(), &panel.ClubGroup()})
      if (Shown(group->list)) groups << group;
    // Sorted by the real position, so a comparison with the expected labels checks the order on
    // the panel and not the order in which the groups are listed above.
    std::sort(groups.begin(), groups.end(),
              [](const auto* a, const auto* b) { return a->list->y() < b->list->y(); });
    QStringList labels;
    for (const auto* group : groups) labels << group->label->text();
    return labels;
  }

  // A member of the derived fixture, so it is destroyed before the base's client system, to which
  // it is bound.
  ctlStyleSelect panel;
};

TEST(StyleSelectLayoutTest, TheFirstMatchingLineDecidesTheGroups) {
  using G = Layout::ListGroup;
  // The flags stand for relay class, class, course, category and club, in this order. Relay
  // classes displace category and club, and a category displaces course and club. A club list
  // therefore appears only when relay class, course and category are all missing, as in {false,
  // true, false, false, true}, which gives class and club.
  const struct {
    Layout::PresentLists lists;
    QList<G> groups;
  } lines[] = {
      {{true, true, true, true, true}, {G::RelayClass, G::Class, G::Course}},
      {{true, true, false, true, true}, {G::RelayClass, G::Class}},
      {{true, false, true, false, true}, {G::RelayClass, G::Course}},
      {{true, false, false, true, true}, {G::RelayClass}},
      {{false, true, true, true, true}, {G::Class, G::Category}},
      {{false, false, true, true, true}, {G::Category}},
      {{false, true, true, false, true}, {G::Class, G::Course}},
      {{false, true, false, false, true}, {G::Class, G::Club}},
      {{false, true, false, false, false}, {G::Class}},
      {{false, false, true, false, true}, {G::Course}},
      {{false, false, false, false, true}, {G::Club}},
      {{false, false, false, false, false}, {}},
  };
  int number = 0;
  for (const auto& line : lines)
    EXPECT_EQ(Layout::ShownGroups(line.lists), line.groups) << "line " << ++number;
}

TEST(StyleSelectLayoutTest, HeightsKeepOneGapWhateverTheNumberOfLists) {
  // The room from 1230 to 4110 is 2880. One list takes it all; several share it less a single gap
  // of 120: (2880 - 120) / 2 = 1380 and (2880 - 120) / 3 = 920, not less two gaps for three lists.
  EXPECT_EQ(Layout::FirstListHeight(1, 1230, 4110), 2880);
  EXPECT_EQ(Layout::FirstListHeight(2, 1230, 4110), 1380);
  EXPECT_EQ(Layout::FirstListHeight(3, 1230, 4110), 920);
  EXPECT_EQ(Layout::GroupHeight(920), 975) << "the clear button reaches lower";
  EXPECT_EQ(Layout::GroupHeight(1380), 1380);
  // The asked height only picks one of two sizes, with 4500 as the first value that gives the tall
  // one. The lists end 15 above the panel's lower edge in both: 4125 - 15 = 4110 and 5655 - 15 =
  // 5640.
  EXPECT_EQ(Layout::PanelHeight(4499), 4125);
  EXPECT_EQ(Layout::PanelHeight(4500), 5655);
  EXPECT_EQ(Layout::ListBottom(4125), 4110);
  EXPECT_EQ(Layout::ListBottom(5655), 5640);
}

TEST(StyleSelectLayoutTest, ACopyCountIsTheNumberTheTextBeginsWith) {
  // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Leading blanks and trailing
  // letters are ignored, a text without a number gives 0, and a number too large for 32 bits gives
  // no value at all.
  const struct {
    const char* typed;
    std::optional<int32_t> copies;
  } cases[] = {{"2.5", 2},  {"3.5", 4},  {"-3", -3},           {"12abc", 12},
               {"abc", 0},  {"  7", 7},  {"99999999999", std::nullopt}};
  for (const auto& c : cases)
    EXPECT_EQ(Layout::CopyNumberOfText(QString::fromLatin1(c.typed)), c.copies) << c.typed;
}

// The sample event has no categories: a category list is left out and the
// class, course and club rules apply.
TEST_F(StyleSelectTest, TheGroupsShownFollowTheListsOfTheStyleItem) {
  const QString relay = QStringLiteral("Relay classes");
  const QString classes = QStringLiteral("Classes");
  const QString courses = QStringLiteral("Courses");
  const QString club = QStringLiteral("Club");
  // The third case shows the effect of the missing categories: by the rules a category list would
  // push the club out, but since it is left out itself, class and club are shown. With a category
  // alone nothing remains.
  const struct {
    bool relayClass, classes, course, category, club;
    QStringList groups;
  } cases[] = {
      {false, true, true, false, true, {classes, courses}},
      {false, false, true, false, true, {courses}},
      {false, true, false, true, true, {classes, club}},
      {false, false, false, true, false, {}},
      {true, false, true, true, true, {relay, courses}},
      {false, false, false, false, false, {}},
  };
  for (const auto& c : cases) {
    // A new item for each case, so the lists a case does not ask for are null and nothing is
    // carried over from the case before.
    auto style = std::make_shared<clsStyleItem>();
    if (c.relayClass) style->RelayClassSelectionObjectIdList = Selection();
    if (c.classes) style->ClassSelectionObjectIdList = Selection();
    if (c.course) style->CourseSelectionObjectIdList = Selection();
    if (c.category) style->CategorySelectionObjectIdList = Selection();
    if (c.club) style->ClubSelectionList = Selection();
    panel.setStyleItem(style);
    EXPECT_EQ(ShownGroupLabels(), c.groups) << c.groups.join(u',').toStdString();
    for (const auto* group : {&panel.RelayClassGroup(), &panel.ClassGroup(), &panel.CourseGroup(),
                              &panel.CategoryGroup(), &panel.ClubGroup()})
      EXPECT_EQ(Shown(group->selectAll), Shown(group->list));
  }
}

// Printer with paper (810) and copies (420): the lists start at 1230; with
// three lists in the short panel the first is asked (4110 - 1230 - 120) / 3
// = 920 high, and the check list keeps whole rows of it. Each group stands
// below the buttons of the one above, which reach lower than such a list.
TEST_F(StyleSelectTest, TheRowWalkPlacesTheListsBelowTheRowsShown) {
  auto style = std::make_shared<clsStyleItem>();
  style->PrinterSelectFlag = true;
  style->PaperSizeSelectFlag = true;
  style->PrintCopyNumberSelectFlag = true;
  style->RelayClassSelectionObjectIdList = Selection();
  style->ClassSelectionObjectIdList = Selection();
  style->CourseSelectionObjectIdList = Selection();
  panel.setStyleItem(style);

  const auto& first = panel.RelayClassGroup();
  EXPECT_EQ(panel.PrinterControl()->y(), 0);
  // What the font of the printer control's captions made it grow moves the
  // rows below it down by as much.
  const int grown = PrinterGrowth();
  EXPECT_EQ(panel.CopyRow()->y(), ToPixels(810) + grown);
  // The groups fall by that and by what the copy row grew.
  const int groupsGrown = first.list->y() - ToPixels(1230);
  EXPECT_GE(groupsGrown, grown);
  EXPECT_EQ(first.label->y(), ToPixels(1230) + groupsGrown);
  EXPECT_EQ(first.selectAll->y(), ToPixels(1230 + 300) + groupsGrown);
  EXPECT_EQ(first.clearAll->y(), ToPixels(1230 + 660) + groupsGrown);
  EXPECT_LE(first.list->height(), ToPixels(920));
  // Together with the line above: the height stays within 920 and loses less than one row to the
  // rounding to whole rows.
  EXPECT_GT(first.list->height(), ToPixels(920) - first.list->OneRowHeight());
  const auto belowButtons = [](const ctlStyleSelect::ListGroup& group) {
    // QRect::bottom() is the last pixel row inside the rectangle, so 1 is added to get the first
    // one below it before the gap is applied.
    return group.clearAll->geometry().bottom() + 1 + ToPixels(Layout::kGroupGap);
  };
  EXPECT_EQ(panel.ClassGroup().list->y(), belowButtons(first));
  EXPECT_EQ(panel.CourseGroup().list->y(), belowButtons(panel.ClassGroup()));
  EXPECT_EQ(panel.ClassGroup().list->height(), first.list->height());
  EXPECT_EQ(panel.CourseGroup().list->height(), first.list->height());

  // Two lists share the room less one gap; a single one takes it all, to B.
  style->RelayClassSelectionObjectIdList.reset();
  style->PrintCopyNumberSelectFlag = false;
  // The item was changed in place, behind the panel's back, so the panel has to be told to lay
  // itself out again.
  panel.RefreshWindow();
  EXPECT_EQ(panel.ClassGroup().list->y(), ToPixels(810) + PrinterGrowth());
  // Without the copy row the lists start at 810, so two of them get (4110 - 810 - 120) / 2 = 1590
  // each at most.
  EXPECT_LE(panel.ClassGroup().list->height(), ToPixels((4110 - 810 - 120) / 2));
  style->CourseSelectionObjectIdList.reset();
  panel.RefreshWindow();
  // For a single list no gap is taken off: 4110 - 810 = 3300.
  EXPECT_LE(panel.ClassGroup().list->height(), ToPixels(4110 - 810));
  EXPECT_GT(panel.ClassGroup().list->height(),
            ToPixels(4110 - 810) - panel.ClassGroup().list->OneRowHeight());
}

TEST_F(StyleSelectTest, RowsLeavingNoRoomStillGiveEachListOneRow) {
  auto style = std::make_shared<clsStyleItem>();
  style->PrinterSelectFlag = style->PaperSizeSelectFlag = style->SecondPrinterSelectFlag = true;
  style->PrintCopyNumberSelectFlag = style->PrintStyleSelectFlag = true;
  style->InterPointSelectFlag = true;
  style->AdditionalData = QStringList{QStringLiteral("race-points")};
  style->OptionList.emplace();
  for (int i = 0; i < 8; ++i)
    style->OptionList->append(MakeOption(OrvikClient2::osotText, QStringLiteral("o%1").arg(i), {}));
  style->ClassSelectionObjectIdList = Selection();
  style->CourseSelectionObjectIdList = Selection();
  // No runner is set, so the intermediate point row would stay hidden unless forced, and this test
  // wants all the rows above the lists.
  panel.setForceIntermediateSelect(true);
  panel.setStyleItem(style);
  // Lower by what the font of the rows above it made them grow.
  EXPECT_GE(panel.Option(7).row->y(),
            ToPixels(810 + 420 + 420 + 540 + 420 + 420 + 7 * 420) + PrinterGrowth());
  // The eighth option row alone starts at 3030 + 7 * 420 = 5970 twips or lower, beyond the list
  // bottom of 4110. The room left is negative, and the height must still come out as one row, not
  // as zero or less.
  for (const auto* group : {&panel.ClassGroup(), &panel.CourseGroup()}) {
    EXPECT_TRUE(Shown(group->list));
    EXPECT_EQ(group->list->height(), group->list->OneRowHeight());
  }
}

TEST_F(StyleSelectTest, ThePanelHasTwoSizesAndItsListsEndAtTheirBottom) {
  auto style = std::make_shared<clsStyleItem>();
  style->ClassSelectionObjectIdList = Selection();
  panel.setStyleItem(style);
  const struct {
    int askedPixels;
    int height;
    int bottom;
  } cases[] = {{299, 4125, 4110}, {300, 5655, 5640}, {200, 4125, 4110}, {600, 5655, 5640}};
  for (const auto& c : cases) {
    // The width asked for is ignored. A pixel is 15 twips, so 299 pixels are 4485, below the limit
    // of 4500, and 300 pixels reach it exactly. The last two cases go back to the short size and
    // up again, so both directions are covered.
    panel.resize(10, c.askedPixels);
    EXPECT_EQ(panel.width(), ToPixels(Layout::kPanelWidth)) << c.askedPixels;
    EXPECT_EQ(panel.height(), ToPixels(c.height)) << c.askedPixels;
    const QWidget* list = panel.ClassGroup().list;
    EXPECT_LE(list->y() + list->height(), ToPixels(c.bottom));
    EXPECT_GT(list->y() + list->height(), ToPixels(c.bottom) - panel.ClassGroup().list->OneRowHeight());
  }
}

TEST_F(StyleSelectTest, OptionRowsShowEightOptionsByTheirKinds) {
  auto style = std::make_shared<clsStyleItem>();
  style->OptionList.emplace();
  const QStringList texts{QStringLiteral("By rank"), QStringLiteral("By name")};
  const QStringList values{QStringLiteral("rank"), QStringLiteral("name")};
  style->OptionList->append(MakeOption(OrvikClient2::osotCombo, "order", "name", texts, values));
  // "Rank" differs from the value "rank" only in its capital and still matches no choice.
  style->OptionList->append(MakeOption(OrvikClient2::osotCombo, "odd", "Rank", texts, values));
  style->OptionList->append(
      MakeOption(OrvikClient2::osotCheck, "splits", "True", {QStringLiteral("Splits")}));
  style->OptionList->append(MakeOption(OrvikClient2::osotCheck, "bare", "true"));
  style->OptionList->append(MakeOption(OrvikClient2::osotText, "heading", "Finals"));
  // Four more make nine options for eight rows, so the last one, at index 8, is left without a
  // row.
  for (int i = 5; i < 9; ++i)
    style->OptionList->append(MakeOption(OrvikClient2::osotText, QStringLiteral("t%1").arg(i),
                                         QStringLiteral("v%1").arg(i)));
  panel.setStyleItem(style);

  // At its design place or lower, by what the rows above it grew.
  for (int row = 0; row < Layout::kOptionRows; ++row) {
    EXPECT_TRUE(Shown(panel.Option(row).row)) << row;
    EXPECT_GE(panel.Option(row).row->y(), ToPixels(row * 420)) << row;
    if (row > 0) {
      EXPECT_GT(panel.Option(row).row->y(), panel.Option(row - 1).row->geometry().bottom()) << row;
    }
  }
  EXPECT_EQ(panel.Option(0).combo->currentText(), QStringLiteral("By name"));
  EXPECT_EQ(panel.Option(1).combo->currentIndex(), -1) << "a value matching no choice";
  EXPECT_TRUE(Shown(panel.Option(1).combo));
  EXPECT_FALSE(Shown(panel.Option(1).check));
  EXPECT_EQ(panel.Option(2).check->text(), QStringLiteral("Splits"));
  EXPECT_FALSE(panel.Option(2).check->isChecked()) << "only \"true\" checks the box";
  EXPECT_TRUE(panel.Option(3).check->text().isEmpty());
  EXPECT_TRUE(panel.Option(3).check->isChecked());
  EXPECT_EQ(panel.Option(4).text->text(), QStringLiteral("Finals"));
  EXPECT_EQ(panel.Option(4).label->text(), QStringLiteral("heading"));

  ChangeCount changes(panel);
  // The box starts unticked because the value is "True" and not "true". Two clicks tick and untick
  // it, and the value ends as "false" in small letters.
  panel.Option(2).check->click();
  panel.Option(2).check->click();
  EXPECT_EQ(style->OptionList->at(2)->SelectedValue, QStringLiteral("false"));
  panel.Option(0).combo->setCurrentIndex(0);
  EXPECT_EQ(style->OptionList->at(0)->SelectedValue, QStringLiteral("rank"));
  panel.Option(4).text->setText(QStringLiteral(" Final A "));
  // Typing and leaving the box together raise one Change, and the blanks around the text are kept.
  LeaveBox(panel.Option(4).text);
  EXPECT_EQ(style->OptionList->at(4)->SelectedValue, QStringLiteral(" Final A "));
  // Two clicks, one choice in the combo and one text make four. The options left alone keep their
  // values, even the one that matched no choice.
  EXPECT_EQ(changes.count(), 4);
  EXPECT_EQ(style->OptionList->at(1)->SelectedValue, QStringLiteral("Rank"));
  EXPECT_EQ(style->OptionList->at(8)->SelectedValue, QStringLiteral("v8")) << "no row, kept";

  // The option rows are written at once, so a refresh shows what was chosen.
  panel.RefreshWindow();
  EXPECT_EQ(panel.Option(0).combo->currentText(), QStringLiteral("By rank"));
  EXPECT_FALSE(panel.Option(2).check->isChecked());
  // Still four: the refresh sets the controls again without raising Change.
  EXPECT_EQ(changes.count(), 4);
}

TEST_F(StyleSelectTest, TheCopiesBoxStoresTheNumberTheTextBeginsWith) {
  auto style = std::make_shared<clsStyleItem>();
  style->PrintCopyNumberSelectFlag = true;
  panel.setStyleItem(style);
  EXPECT_EQ(style->PrintCopyNumber, 1) << "0 copies become 1 at the refresh";
  EXPECT_EQ(panel.CopyBox()->text(), QStringLiteral("1"));

  const struct {
    const char* typed;
    int32_t copies;
  } cases[] = {{"2.5", 2}, {"3.5", 4}, {"-3", -3}, {"12abc", 12}, {"abc", 0}};
  // Created after the style item is set, so only the entries made in the loop are counted, one for
  // each.
  ChangeCount changes(panel);
  for (const auto& c : cases) {
    panel.CopyBox()->setText(QString::fromLatin1(c.typed));
    LeaveBox(panel.CopyBox());
    EXPECT_EQ(style->PrintCopyNumber, c.copies) << c.typed;
  }
  EXPECT_EQ(changes.count(), static_cast<int>(std::size(cases)));
  // The last entry, "abc", left 0 copies in the item, and the refresh turns them into 1. The entry
  // itself lets 0 and -3 through.
  panel.RefreshWindow();
  EXPECT_EQ(panel.CopyBox()->text(), QStringLiteral("1"));
  EXPECT_EQ(style->PrintCopyNumber, 1);

  // The box selects its whole text when it gets the focus.
  panel.CopyBox()->setText(QStringLiteral("12"));
  // Clears the selection first, so the one found below can only come from the focus event.
  panel.CopyBox()->deselect();
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(panel.CopyBox(), &in);
  // Runs the pending events, so a selection made only after the focus event has been handled is in
  // place when it is read.
  QApplication::processEvents();
  EXPECT_EQ(panel.CopyBox()->selectedText(), QStringLiteral("12"));
}

TEST_F(StyleSelectTest, SavingWritesTheChoicesOfTheControlsIntoTheStyleItem) {
  auto style = std::make_shared<clsStyleItem>();
  // All classes start out selected, so that unticking one and saving must leave the table's count
  // less one.
  style->ClassSelectionObjectIdList = Selection(IdentitiesOf(Main().ClassDataTable()));
  style->ClubSelectionList = Selection();
  style->PrinterSelectFlag = style->PaperSizeSelectFlag = style->SecondPrinterSelectFlag = true;
  style->PrinterDeviceName = QStringLiteral("Desk");
  style->SecondPrinterDeviceName = QStringLiteral("PDF");
  style->InterPointSelectFlag = true;
  style->InterPointObjectId = QStringLiteral("FINISH_POINT");
  panel.setStyleItem(style);
  EXPECT_FALSE(Shown(panel.InterPointCombo())) << "no runner, not forced";
  EXPECT_EQ(panel.PrinterControl()->PrinterName(), QStringLiteral("Desk"));
  EXPECT_EQ(panel.SecondPrinterControl()->PrinterName(), QStringLiteral("PDF"));

  const QStringList clubs = ExportTest::RowTexts(panel.ClubGroup().list);
  // The test ticks the second club, so at least two rows are needed.
  ASSERT_GE(clubs.size(), 2);
  ExportTest::SetChecked(panel.ClubGroup().list, clubs.at(1), true);
  ExportTest::SetChecked(panel.ClassGroup().list, QStringLiteral("M21E"), false);
  panel.SecondPrinterControl()->setPrinterName(QString());
  panel.PrinterControl()->setPrinterName(QStringLiteral("PDF"));
  panel.PrinterControl()->setPaperSize(Platform::PrinterPaper::kPaperA5);
  EXPECT_TRUE(style->ClubSelectionList->isEmpty()) << "nothing is written before saving";

  panel.SaveStyleSelection();
  EXPECT_EQ(*style->ClubSelectionList, QStringList{clubs.at(1)}) << "club names";
  EXPECT_FALSE(style->ClassSelectionObjectIdList->contains(QStringLiteral("CLASS_M21E")));
  EXPECT_EQ(style->ClassSelectionObjectIdList->size(), Main().ClassDataTable()->Count() - 1);
  EXPECT_FALSE(style->CourseSelectionObjectIdList) << "an absent list stays absent";
  EXPECT_EQ(style->PrinterDeviceName, QStringLiteral("PDF"));
  EXPECT_EQ(style->PaperSize, Platform::PrinterPaper::kPaperA5);
  EXPECT_TRUE(style->SecondPrinterDeviceName.isEmpty()) << "the not-used entry";
  // The expected value is read from the hidden combo and not given as FINISH_POINT, so the check
  // says only that the combo's own value is stored.
  EXPECT_EQ(style->InterPointObjectId, panel.InterPointCombo()->InterPointObjectId())
      << "written also while the row is hidden";
}

TEST_F(StyleSelectTest, ARefreshRaisesNoChangeAndForgetsChoicesNotSaved) {
  auto style = std::make_shared<clsStyleItem>();
  style->ClassSelectionObjectIdList = Selection({QStringLiteral("CLASS_M21E")});
  style->CourseSelectionObjectIdList = Selection();
  style->PrinterSelectFlag = style->SecondPrinterSelectFlag = true;
  style->PrintCopyNumberSelectFlag = true;
  style->InterPointSelectFlag = true;
  style->OptionList.emplace();
  style->OptionList->append(MakeOption(OrvikClient2::osotCombo, "order", "rank",
                                       {QStringLiteral("By rank")}, {QStringLiteral("rank")}));
  // The table counts from 1, so this is its first runner. Setting one is the other way, besides
  // forcing, to get the intermediate point row shown.
  panel.setRunnerObjectId(Main().RunnerData(1)->ObjectId());
  ChangeCount changes(panel);
  panel.setStyleItem(style);
  panel.RefreshWindow();
  // 5000 lies above the limit of 4500, so the panel switches to its tall size and lays itself out
  // again; this too must raise no Change.
  panel.resize(panel.width(), ToPixels(5000));
  panel.DataSet(&clientSystem);
  EXPECT_EQ(changes.count(), 0);
  EXPECT_TRUE(Shown(panel.InterPointCombo())) << "the runner's class gives the points";

  ExportTest::SetChecked(panel.ClassGroup().list, QStringLiteral("W21E"), true);
  EXPECT_EQ(changes.count(), 1);
  panel.CourseGroup().selectAll->click();
  // How many events a button raises for its rows is left open; the test asks only for at least one
  // more.
  EXPECT_GE(changes.count(), 2);
  const int beforeClear = changes.count();
  panel.CourseGroup().clearAll->click();
  EXPECT_GT(changes.count(), beforeClear) << "the button raises Change once more";

  // 4000 lies below 4500, so the panel goes back to the short size, and that change of size
  // reloads the lists from the style item.
  panel.resize(panel.width(), ToPixels(4000));
  // W21E was ticked but never saved, so the item's own selection, M21E alone, comes back.
  EXPECT_EQ(ExportTest::RowTexts(panel.ClassGroup().list, true), QStringList{"M21E"});
  EXPECT_TRUE(ExportTest::RowTexts(panel.CourseGroup().list, true).isEmpty());
}

TEST_F(StyleSelectTest, ScreenshotsOfAFullPanelAndOfAStyleAskingForNothing) {
  auto points = Style(ExportTest::kPointsList);
  ASSERT_TRUE(points);
  panel.setForceIntermediateSelect(true);
  panel.resize(panel.width(), ToPixels(Layout::kTallPanelHeight));
  panel.setStyleItem(points);
  EXPECT_TRUE(Shown(panel.SecondPrinterControl()));
  EXPECT_TRUE(Shown(panel.InterPointCombo()));
  EXPECT_TRUE(Shown(panel.PointsCombo()));
  EXPECT_EQ(panel.PointsCombo()->StyleCombo()->currentText(), QStringLiteral("Race points by rank"));
  EXPECT_TRUE(Shown(panel.Option(2).text));
  // The third option has a row and the fourth has none, so the style brings exactly three.
  EXPECT_FALSE(Shown(panel.Option(3).row));
  EXPECT_EQ(ShownGroupLabels(), (QStringList{"Classes", "Courses"}));
  EXPECT_TRUE(SaveWindowScreenshot(panel, QStringLiteral("style-select-full")));

  panel.setStyleItem(std::make_shared<clsStyleItem>());
  // Looking at the direct children is enough, since a widget inside a hidden one is not visible
  // either.
  for (QWidget* child : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_FALSE(Shown(child)) << child->objectName().toStdString();
  EXPECT_TRUE(SaveWindowScreenshot(panel, QStringLiteral("style-select-nothing")));
}

}  // namespace
}  // namespace OrvikClientCtrl2
