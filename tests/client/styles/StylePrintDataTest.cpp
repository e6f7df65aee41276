/*
 * Checks how a style's create-print-data command turns event data into a print book and how that
 * book gets printed. Styles are written or copied into the user folder before Start(); applying
 * one leaves the book in the style's LastPrintBook, where a following print action takes it and
 * leaves none behind. Some tests read the items of the book or the pages that CreatePages() makes,
 * others the text of the PDF behind the fake printers. The placeholder rules are also tested
 * directly, by passing lists of print items to the engine's replace methods, which change them in
 * place. A failing command shows as a false result and a message at the prompt.
 */
#include <QDir>
#include <QFile>

#include "QuietWriter.h"
#include "StyleEventFixture.h"
#include "client/data/clsEventData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/services/FakePrinterDevices.h"
#include "client/services/PrintTestBooks.h"
#include "client/services/clsPrintBook.h"
#include "client/services/clsPrintManager.h"
#include "client/styles/clsXmlGeneratedData.h"
#include "common/ObjectRef.h"

namespace OrvikClient2::StyleTest {
namespace {

using Common::ObjectRef;

// The texts of the text items of a line, head or foot.
QStringList Texts(const clsPrintItem& block) {
  // The item list is optional, and a block without one gives no texts instead of failing.
  QStringList texts;
  for (const auto& item : block.AreaItemList.value_or(PrintItemList())) texts << item->Value;
  return texts;
}

// The condition has the form OPTION=value; an item without one is kept.
std::shared_ptr<clsPrintItem> TextItem(const QString& value, const QString& condition = QString()) {
  auto item = std::make_shared<clsPrintItem>();
  item->ItemType = opitText;
  item->Value = value;
  item->ValidCondition = condition;
  return item;
}

// Takes the first flow area's position stored under "all". Nothing is checked, so the book must
// have both, and the reference is good only while the book lives.
const clsPrintItem& AreaOf(const clsPrintBook& book) {
  return *book.FlowAreaTable().at(0)->AreaPositionTable->Item(QStringLiteral("all"));
}

// Shared by the list tests. The bars in the line let a test check its last field alone, and one
// test swaps %%rank%% for an unclosed placeholder, so that text has to stay in the line.
const QByteArray kListLayout = R"(
    <list-head height="10"><text>%%name%% / %%finish-count%% / %%course%%</text></list-head>
    <list-foot height="5"><text>end %%name%%</text></list-foot>
    <column-head height="5"><text>%%name%% (cont.)</text></column-head>
    <column-foot height="5"/>
    <print-style><text>%%start-number%%|%%name%%|%%rank%%|%%event-name%%</text></print-style>)";

class StylePrintDataTest : public StyleEventTest {
 protected:
  // The tests call this after Start(). The table keeps the runner; the pointer is only borrowed.
  clsRunnerData* FirstRunner() const { return main->RunnerDataTable()->Item(1).get(); }
};

// One runner with two group members has to give three sheets, since each name fills an area as
// large as the paper.
TEST_F(StylePrintDataTest, ACompetitorSheetFillsTheWholePaperForEachName) {
  WriteStyle(QStringLiteral("Sheet"), R"(<command><create-print-data>
      <data-type>competitor-group-member</data-type><orientation>landscape</orientation>
      <print-style><text>%%name%% of %%club%%, %%event-name%% %%event-date%%</text></print-style>
    </create-print-data></command>)", "competitor");
  Start();
  clsRunnerData& runner = *FirstRunner();
  runner.setGroupMemberCount(2);
  runner.setGroupMemberName(1, QStringLiteral("Member One"));
  runner.setGroupMemberName(2, QStringLiteral("Member Two"));
  ASSERT_TRUE(xmlData->ApplyStyle(Style(QStringLiteral("Sheet"), QStringLiteral("competitor")),
                                  runner.ObjectId(), false, false));
  const auto book = Style(QStringLiteral("Sheet"), QStringLiteral("competitor"))->LastPrintBook;
  ASSERT_TRUE(book);
  EXPECT_EQ(book->PaperName(), QStringLiteral("A4"));
  EXPECT_EQ(book->Orientation(), QStringLiteral("landscape"));
  // Landscape swaps the sides of A4, so the width is 297 and the height 210, and the area below
  // has to follow.
  EXPECT_EQ(book->PaperWidth(), 297);
  EXPECT_EQ(book->PaperHeight(), 210);
  EXPECT_EQ(AreaOf(*book).AreaWidth, 297);
  EXPECT_EQ(AreaOf(*book).AreaHeight, 210);
  // The area holds one list, and that list has one line for each name: the runner first, then the
  // members by number.
  const clsPrintItem& list = *book->FlowAreaTable().at(0)->AreaItemList->at(0);
  ASSERT_EQ(list.AreaItemList->size(), 3);
  // The part that all three lines share. The event name keeps its slash here, whereas in a path it
  // becomes an underscore. The date is built with the format that %%event-date%% uses when it has
  // no bracket.
  const QString tail = QStringLiteral(" of ") + runner.ClubName() + QStringLiteral(", Spring/Autumn Cup ") +
                       clientSystem.DataSystemObject()->EventDataObject()->EventDateToString(
                           QStringLiteral("yyyy\\/mm\\/dd"));
  EXPECT_EQ(Texts(*list.AreaItemList->at(0)), QStringList{runner.RunnerName() + tail});
  EXPECT_EQ(Texts(*list.AreaItemList->at(1)), QStringList{QStringLiteral("Member One") + tail});
  EXPECT_EQ(Texts(*list.AreaItemList->at(2)), QStringList{QStringLiteral("Member Two") + tail});
  // The pages do not exist before this call; up to here the book holds just its areas and items.
  ASSERT_TRUE(book->CreatePages());
  EXPECT_EQ(book->PageCount(), 3) << "one page a name";
}

TEST_F(StylePrintDataTest, ListsOfClassesWithRunnersFitLandscapePaper) {
  // Lower-case "true" and a line height with its unit are written on purpose: both spellings are
  // checked below.
  WriteStyle(QStringLiteral("Start"), "<command><create-print-data><data-type>start-list</data-type>"
                                      "<orientation>landscape</orientation>"
                                      "<line-height>6.5mm</line-height><page-break>true</page-break>" +
                                          kListLayout + "</create-print-data></command>");
  Start();
  ASSERT_TRUE(Apply(QStringLiteral("Start")));
  const auto book = Style(QStringLiteral("Start"))->LastPrintBook;
  ASSERT_TRUE(book);
  // The list area turns with the paper, so no row falls off a landscape page.
  EXPECT_EQ(AreaOf(*book).AreaWidth, 297);
  EXPECT_EQ(AreaOf(*book).AreaHeight, 210);
  const PrintItemList& lists = *book->FlowAreaTable().at(0)->AreaItemList;
  // Collected in the order of the class table, because the lists are compared with these names by
  // index.
  QStringList withRunners;
  for (const auto& classData : *main->ClassDataTable())
    if (classData->StartList().Count() > 0) withRunners << classData->ClassName();
  // Has to stop the test on a mismatch, as the loop uses the same index for both lists.
  ASSERT_EQ(lists.size(), withRunners.size()) << "classes without runners are left out";
  for (int i = 0; i < lists.size(); ++i) {
    const clsPrintItem& list = *lists.at(i);
    EXPECT_FALSE(list.ListCanCollapse) << "page-break in lower case counts";
    EXPECT_EQ(list.ListHead->AreaHeight, 10);
    ASSERT_FALSE(Texts(*list.ListHead).isEmpty());
    // Just the beginning is compared, since the count and the course differ from class to class.
    // The separator after the name shows that nothing else was put in with it.
    EXPECT_TRUE(Texts(*list.ListHead).at(0).startsWith(withRunners.at(i) + QStringLiteral(" / ")));
    EXPECT_EQ(Texts(*list.ListFoot), QStringList{QStringLiteral("end ") + withRunners.at(i)});
    const clsPrintItem& line = *list.AreaItemList->at(0);
    // "6.5mm" gives 6.5, the same scale as the plain numbers of the heads and feet.
    EXPECT_FLOAT_EQ(line.AreaHeight, 6.5f);
    EXPECT_TRUE(Texts(line).at(0).endsWith(QStringLiteral("|Spring/Autumn Cup")));
  }
  ASSERT_TRUE(book->CreatePages());
  // 210 is the height of the landscape page. An area left at the portrait height of 297 would let
  // rows run past it.
  for (const auto& page : book->PageTable())
    for (const auto& item : page) EXPECT_LE(item->Y1, 210.0f) << item->Value.toStdString();
}

// The runner's name contains "%%club%%" and an open bracket. If filled-in text were scanned again,
// the club would appear inside the name, and an open bracket read as a format is an error, as the
// last check here shows.
TEST_F(StylePrintDataTest, PlaceholdersAreFilledInOnePassFromLeftToRight) {
  Start();
  clsRunnerData& runner = *FirstRunner();
  // A name holding placeholder marks and an open bracket stays text.
  runner.setRunnerName1(QStringLiteral("Ann %%club%% [x"));
  const QString name = runner.RunnerName();
  clsStyleItem style;
  // The option list is optional and has to be created before an option can be appended.
  style.OptionList.emplace();
  auto option = std::make_shared<clsStyleOption>();
  option->OptionName = QStringLiteral("MODE");
  option->SelectedValue = QStringLiteral("short");
  style.OptionList->append(option);
  clsXmlGeneratedData holder;
  struct Case {
    QString text;
    QString expected;
  };
  // A placeholder without a bracket uses its own format, so %%start%% prints hours, minutes and
  // seconds while [h:nn] drops the seconds. The rank passed in as "7" gives "7/7th". A known
  // placeholder without a value becomes empty, so the last text shrinks to "!", but an unknown one
  // stays with its marks. A lone pair of percent signs has no partner and is plain text.
  const Case cases[] = {
      {QStringLiteral("%%name%%|%%club%%"), name + QLatin1Char('|') + runner.ClubName()},
      {QStringLiteral("no placeholder"), QStringLiteral("no placeholder")},
      {QStringLiteral("single %% mark"), QStringLiteral("single %% mark")},
      {QStringLiteral("%%start-number%%"), runner.StartNumberToString(QStringLiteral("0"))},
      {QStringLiteral("%%start[h:nn]%%"), runner.StartTimeToString(QStringLiteral("h:nn"))},
      {QStringLiteral("%%start%%"), runner.StartTimeToString(QStringLiteral("h\\:nn\\:ss"))},
      {QStringLiteral("%%team-name%%."), QStringLiteral(".")},
      {QStringLiteral("%%rank%%/%%long-rank%%"), QStringLiteral("7/7th")},
      {QStringLiteral("%%unknown%% %%name%%"), QStringLiteral("%%unknown%% ") + name},
      {QStringLiteral("%%score-rank%%%%multi-day-total-time%%!"), QStringLiteral("!")},
  };
  PrintItemList items;
  for (const Case& c : cases) items << TextItem(c.text);
  // Its condition does not match the option's value "short", so the item is removed from the list
  // and not merely emptied.
  items << TextItem(QStringLiteral("dropped"), QStringLiteral("MODE=long"));
  items << TextItem(QStringLiteral("kept"), QStringLiteral("MODE=short"));
  // The name is passed apart from the runner because a group member's sheet prints another name
  // with the same runner's data.
  xmlData->ReplaceCompetitorPrintParams(style, runner, name, QStringLiteral("7"), items, holder);
  // Twelve items go in and eleven come out. The dropped one stood behind the cases, so their
  // indexes still match below.
  ASSERT_EQ(items.size(), std::size(cases) + 1);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(items.at(i)->Value, cases[i].expected) << cases[i].text.toStdString();
  EXPECT_EQ(items.last()->Value, QStringLiteral("kept"));

  // A host answers what the table does not know.
  QObject::connect(xmlData, &clsXmlData::RequestReplaceCompetitorPrintItemParam,
                   [](const QVariant&, const QString& format, QString& expression) {
                     // The format has already been split off: for "%%host[f]%%" the host sees
                     // "%%host%%" and the format "f". An expression that it leaves alone stays in
                     // the text, as %%other%% does.
                     if (expression == QLatin1String("%%host%%")) expression = format + "!";
                   });
  PrintItemList hosted{TextItem(QStringLiteral("%%host[f]%% %%other%%"))};
  xmlData->ReplaceCompetitorPrintParams(style, runner, name, QString(), hosted, holder);
  EXPECT_EQ(hosted.at(0)->Value, QStringLiteral("f! %%other%%"));

  // In a group's heads an unknown placeholder is dropped.
  clsCourseData* course = main->CourseDataTable()->Item(1).get();
  PrintItemList head{TextItem(QStringLiteral("%%unknown%%%%name%%: %%not-finish-count%%"))};
  // This differs from a runner's items, where an unknown placeholder stays visible. The course has
  // no number to show for the runners not finished, so a question mark stands there.
  xmlData->ReplaceListPrintParams(style, ObjectRef::Of(course), head);
  EXPECT_EQ(head.at(0)->Value, course->CourseName() + QStringLiteral(": ?"));

  PrintItemList open{TextItem(QStringLiteral("%%start[h:nn%%"))};
  // A format whose bracket is never closed throws instead of being printed. When a style is
  // applied, the same error ends as a message, which a later test checks.
  EXPECT_THROW(
      xmlData->ReplaceCompetitorPrintParams(style, runner, name, QString(), open, holder),
      Platform::RuntimeError);
}

// A multi-day or score writer that answers each of its placeholders with
// its own tag, the format and the runner it was asked for.
class AnsweringWriter : public QuietWriter {
 public:
  explicit AnsweringWriter(QString tag) : tag_(std::move(tag)) {}
  // The field name arrives with its marks. Cutting two characters from each end turns the 14 of
  // "%%score-rank%%" into the 10 of "score-rank". A missing runner leaves the last part empty.
  QString ReplaceCompetitorPrintItemParam(const clsRunnerData* runner, const QString& format,
                                          const QString& fieldName) const override {
    return tag_ + QLatin1Char(':') + fieldName.mid(2, fieldName.size() - 4) + QLatin1Char(':') +
           format + QLatin1Char(':') + (runner ? runner->ObjectId() : QString());
  }

 private:
  QString tag_;
};

// Fills the same text twice, first without writers and then with them, to show that the writers
// alone supply these values.
TEST_F(StylePrintDataTest, MultiDayAndScorePlaceholdersAreAnsweredByTheirWriters) {
  Start();
  clsRunnerData& runner = *FirstRunner();
  const QString id = runner.ObjectId();
  clsStyleItem style;
  const QString text =
      QStringLiteral("%%multi-day-total-time[h:nn]%% %%long-multi-day-total-rank%% %%score-rank%% "
                     "%%long-score-rank%%");
  PrintItemList without{TextItem(text)};
  clsXmlGeneratedData holder;
  xmlData->ReplaceCompetitorPrintParams(style, runner, runner.RunnerName(), QString(), without,
                                        holder);
  // Four placeholders became empty, which leaves the three blanks between them.
  EXPECT_EQ(without.at(0)->Value, QStringLiteral("   ")) << "no writers: empty texts";

  // The holder takes over the writers. The different tags show which of them was asked, and the
  // placeholders beginning with "long-" have to reach the same writer as their short forms.
  holder.setMultiDayXmlData(std::make_unique<AnsweringWriter>(QStringLiteral("series")));
  holder.setScoreXmlData(std::make_unique<AnsweringWriter>(QStringLiteral("score")));
  PrintItemList with{TextItem(text)};
  xmlData->ReplaceCompetitorPrintParams(style, runner, runner.RunnerName(), QString(), with, holder);
  // arg() fills every %1 with the runner's id. Two colons in a row mean that the placeholder had
  // no format.
  EXPECT_EQ(with.at(0)->Value,
            QStringLiteral("series:multi-day-total-time:h:nn:%1 series:long-multi-day-total-rank::%1 "
                           "score:score-rank::%1 score:long-score-rank::%1")
                .arg(id));
}

TEST_F(StylePrintDataTest, AnUnclosedFormatStopsTheCommandAndKeepsTheBook) {
  // The replacement works on a copy, so the shared layout is unchanged for other tests. The store
  // command behind the failing one is there to show whether the script goes on.
  WriteStyle(QStringLiteral("Open"), "<command><create-print-data><data-type>start-list</data-type>"
                                     "<line-height>5</line-height>" +
                                         QByteArray(kListLayout).replace("%%rank%%", "%%start[h:nn%%") +
                                         "</create-print-data><store var=\"1\" value=\"ran\"/></command>");
  // This style has an empty print-style and none of the list parts, and is refused as well.
  WriteStyle(QStringLiteral("NoHead"), R"(<command><create-print-data><data-type>result-list</data-type>
      <print-style/></create-print-data></command>)");
  Start();
  clsStyleItem& style = *Style(QStringLiteral("Open"));
  // A book from an earlier run; comparing the pointer afterwards shows that the failed command did
  // not replace it.
  auto earlier = std::make_shared<clsPrintBook>();
  style.LastPrintBook = earlier;
  EXPECT_FALSE(Apply(QStringLiteral("Open")));
  EXPECT_EQ(style.LastPrintBook, earlier);
  // An empty store means that the script stopped before it reached the store command.
  EXPECT_TRUE(style.VarStore1.isEmpty());
  EXPECT_FALSE(Apply(QStringLiteral("NoHead")));
  // One message for each failed style, each beginning with the name of the step that failed.
  ASSERT_EQ(prompt.MessageTexts().size(), 2);
  for (const QString& text : prompt.MessageTexts())
    EXPECT_TRUE(text.startsWith(QStringLiteral("[ExecuteCreatePrintData] "))) << text.toStdString();
}

TEST_F(StylePrintDataTest, PrintDataIsPrintedWithItsPlaceholdersFilled) {
  QTemporaryDir pdfFolder;
  const QString pdf = pdfFolder.filePath(QStringLiteral("out.pdf"));
  // Both fake devices write to the same PDF path. The printers are declared before the scope that
  // installs them, so they outlive it.
  FakePrinterDevices printers{{{QStringLiteral("First"), Platform::PrinterPaper::kPaperA4, 150, {}, {}},
                               {QStringLiteral("Second"), Platform::PrinterPaper::kPaperA4, 150, {}, {}}},
                              pdf};
  Platform::ScopedPrinterDevices printerScope{printers};
  // One round builds a book and prints it. The style runs three rounds and then a fourth print
  // action that has no new book.
  const QByteArray printOnce = "<create-print-data><data-type>competitor</data-type><print-style>"
                               "<text top=\"10\" left=\"10\" width=\"190\" height=\"10\" font-size=\"10\">Name: %%name%% "
                               "Event: %%event-name%%</text></print-style></create-print-data>"
                               "<action><print method=\"print-data\"/></action>";
  WriteStyle(QStringLiteral("Print"), "<command>" + printOnce + printOnce + printOnce +
                                          "<action><print method=\"print-data\"/></action></command>",
             "competitor");
  Start();
  clsStyleItem& style = *Style(QStringLiteral("Print"), QStringLiteral("competitor"));
  style.PrinterDeviceName = QStringLiteral("First");
  style.SecondPrinterDeviceName = QStringLiteral("Second");
  // With this flag set, the prints alternate between the two devices.
  style.SecondPrinterSelectFlag = true;
  QStringList printedOn;
  // The device name is copied at the moment of the signal, because the next print changes it.
  QObject::connect(clientSystem.LocalSystemObject()->PrintManagerObject(), &clsPrintManager::Printed,
                   [&](const auto&, const QString&) { printedOn << printers.currentName; });
  clsRunnerData& runner = *FirstRunner();
  // The printers take turns. The last action finds no book left: the print
  // manager gets neither a book nor a file, says so, and the script stops.
  EXPECT_FALSE(xmlData->ApplyStyle(&style, runner.ObjectId(), false, false));
  EXPECT_EQ(printedOn, (QStringList{"First", "Second", "First"}));
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_TRUE(prompt.MessageTexts().at(0).startsWith(QStringLiteral("[ParseXmlFile] ")));
  // Printing used up the book, which is why the fourth action had nothing to print.
  EXPECT_FALSE(style.LastPrintBook);
  const QStringList pages = PrintTestBooks::PdfPageTexts(pdf);
  // The file holds one page after three prints, so it contains a single print and not all of them
  // one after another.
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages.at(0).contains(QStringLiteral("Name: ") + runner.RunnerName()))
      << pages.at(0).toStdString();
  EXPECT_TRUE(pages.at(0).contains(QStringLiteral("Event: Spring/Autumn Cup")));
}

// A runner over the class's time limit has no rank; the delivered styles
// that print one runner's result show the mark the result lists on screen
// show for that ("OT"), not a plain time that reads as a placed result.
TEST_F(StylePrintDataTest, TheDeliveredStylesMarkARunnerOverTheTimeLimit) {
  QTemporaryDir pdfFolder;
  const QString pdf = pdfFolder.filePath(QStringLiteral("out.pdf"));
  FakePrinterDevices printers{{{QStringLiteral("First"), Platform::PrinterPaper::kPaperA4, 150, {}, {}}},
                              pdf};
  Platform::ScopedPrinterDevices printerScope{printers};
  // The variable has to name the source folder. Without it the path begins at the root of the
  // disk, and the copies below fail.
  const QString delivered = qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/resources/Style/");
  // QFile::copy creates no folders, so the one for the stylesheet has to be there first.
  ASSERT_TRUE(QDir().mkpath(userStyles + QStringLiteral("Print")));
  // Pairs each delivered file with the key under which the loaded style is looked up. A key that
  // does not match gives a null item and ends the test.
  const struct {
    const char* file;
    const char* key;
  } styles[] = {
      {"CompetitorSheet.xml", "STYLE_competitor_print_personal-report_Competitor sheet"},
      {"ResultBoardIndividual.xml", "STYLE_competitor_print_result-board-individual_Result board"},
      {"PenaltyCheck.xml", "STYLE_competitor_print_penacheck-report_Penalty check"},
      {"PersonalResult.xml", "STYLE_competitor_print_personal-report_Personal result"},
  };
  for (const auto& style : styles)
    ASSERT_TRUE(QFile::copy(delivered + QLatin1String(style.file), userStyles + QLatin1String(style.file)));
  ASSERT_TRUE(QFile::copy(delivered + QStringLiteral("Print/PersonalResult.xsl"),
                          userStyles + QStringLiteral("Print/PersonalResult.xsl")));
  Start();
  // Without a source
  xmlData->SetDocumentSource(nullptr);  // the event documents the style engine builds itself
  // W16 (limit 1:00:00) runner 176, started 10:15:00, in a second late.
  clsRunnerData& runner = *main->RunnerData(QStringLiteral("RUNNER_176"));
  // Times are fractions of a day: 11.25 / 24 is 11:15:00, and 1 / 86400 adds one second. From the
  // start at 10:15:00 this makes 1:00:01, the smallest whole second over the limit.
  runner.SetPrimaryTime(QStringLiteral("OK"), kNoRecordTime, 0, 11.25 / 24.0 + 1.0 / 86400.0, 0);
  runner.CheckStatus(false);
  // Makes sure that the runner really counts as over the limit; otherwise a missing mark below
  // would say nothing about the styles.
  ASSERT_TRUE(runner.TimeOverFlag());
  for (const auto& style : styles) {
    SCOPED_TRACE(style.file);
    clsStyleItem* item = styleData->StyleItem(QLatin1String(style.key));
    ASSERT_NE(item, nullptr);
    item->PrinterDeviceName = QStringLiteral("First");
    // Removes the page of the style before, which could otherwise pass for the output of this one.
    QFile::remove(pdf);
    // The result is not checked here. A failure shows as a missing page, and the prompt's messages
    // are printed with it.
    xmlData->ApplyStyle(item, runner.ObjectId(), false, true);
    const QStringList pages = PrintTestBooks::PdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1) << prompt.MessageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(pages.at(0).contains(QStringLiteral("1:00:01")))
        << pages.at(0).toStdString() << "|" << prompt.MessageTexts().join(u'\n').toStdString();
    // The time alone is not enough: it would read as a placed result, so the mark has to be on the
    // same page.
    EXPECT_TRUE(pages.at(0).contains(QStringLiteral("OT"))) << pages.at(0).toStdString();
  }
}

}  // namespace
}  // namespace OrvikClient2::StyleTest
