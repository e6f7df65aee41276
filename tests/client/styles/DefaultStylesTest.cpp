/*
 * Checks that the delivered styles are found, transform event data and come out as printed pages,
 * exported files and extra-view tables with the expected texts. The fixture tests take the whole
 * path: the built package is unpacked into the home folder before the event starts, the style list
 * offers the styles by key, and ApplyStyle writes a file or prints to a PDF that is read back. The
 * DefaultStylesTest cases instead run sheets from the source tree through libxslt on small
 * hand-written events, or search them as text. ORVIK_BUILD_DIR and ORVIK_SOURCE_DIR must name the
 * two folders.
 */
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <vector>

#include "RelayStyleFixture.h"
#include "StyleEventFixture.h"
#include "client/base/clsStyleOption.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/services/FakePrinterDevices.h"
#include "client/services/PrintTestBooks.h"
#include "client/services/clsPrintBook.h"
#include "client/services/clsPrintItem.h"
#include "client/services/clsPrintManager.h"
#include "common/CbasCabinet.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/CodePage.h"

namespace OrvikClient2::StyleTest {
namespace {

// The style package the build makes from the delivered styles.
QString ShippedPackage() {
  return qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/client/Style.cab");
}

// Files are taken from the source tree here and not from the package, so a test on this path sees
// an edited sheet without a new package.
QString ShippedStyle(const QString& name) {
  return qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/resources/Style/") + name;
}

// The texts of every page of a book, in order.
QStringList Texts(const clsPrintBook& book) {
  // Keeps the order in which the items stand in the book, page by page, which need not be the
  // order seen on paper. Page number marks such as "$p / $P" are stored as they stand, so the
  // expected lists contain them unreplaced.
  QStringList texts;
  for (const auto& page : book.PageTable())
    for (const auto& item : page)
      if (item->ItemType == opitText) texts << item->Value;
  return texts;
}

// Transforms an event document with a delivered style sheet into a print
// document and reads it as the print manager does.
// `parameters`: name, then XPath value ("'name'"), as the style engine hands
// a style's options to its sheet.
std::unique_ptr<clsPrintBook> PrintBookOf(const QString& styleSheet, const QByteArray& event,
                                          const QString& output,
                                          const QList<QByteArray>& parameters = {}) {
  const auto document = Platform::XmlDocument::LoadText(event);
  if (!document) return nullptr;
  xsltStylesheetPtr sheet =
      xsltParseStylesheetFile(reinterpret_cast<const xmlChar*>(styleSheet.toUtf8().constData()));
  if (!sheet) return nullptr;
  std::vector<const char*> given;
  // libxslt wants one array of names and values in turn, closed by a null pointer. The array holds
  // pointers into the caller's byte arrays, which outlive the call.
  for (const QByteArray& parameter : parameters) given.push_back(parameter.constData());
  given.push_back(nullptr);
  // The result is null when the transformation fails, so it is tested before saving. Saving still
  // needs the sheet for its output settings, hence both are freed only afterwards; xmlFreeDoc
  // accepts null. The source document stays with its wrapper and is not freed here.
  xmlDocPtr result = xsltApplyStylesheet(sheet, document->Handle(), given.data());
  const bool saved =
      result && xsltSaveResultToFilename(output.toUtf8().constData(), result, sheet, 0) >= 0;
  xmlFreeDoc(result);
  xsltFreeStylesheet(sheet);
  if (!saved) return nullptr;
  clsPrintManager manager;
  return manager.ParseXmlFile(output, QString());
}

// What the first-run set-up does with the package of the installation; the
// folder they went to.
QString UnpackDeliveredStyles(const TemporaryHome& home) {
  // The style list reads its default styles from this folder, so callers fill it before they start
  // the event. An empty string reports a failed unpacking, and they assert on it.
  const QString defaultStyles = home.Config() + QStringLiteral("/Orvik2/DefaultStyle");
  QDir().mkpath(defaultStyles);
  const bool unpacked =
      Common::CbasCabinet::ExtractCabinet(0, ShippedPackage(), defaultStyles, QStringLiteral("*.*"),
                                          QString()) == Common::CbasCabinet::kSuccess;
  return unpacked ? defaultStyles : QString();
}

TEST_F(StyleEventTest, TheDeliveredStylesAreReadFromTheUnpackedPackage) {
  const QString defaultStyles = UnpackDeliveredStyles(home);
  ASSERT_FALSE(defaultStyles.isEmpty());
  // Unpacking has to keep the folders of the package: the definitions checked below lie at the
  // top, this sheet under Print.
  EXPECT_TRUE(QFileInfo::exists(defaultStyles + QStringLiteral("/Print/ResultList.xsl")));
  Start();

  // A key is made of target, output, kind of list and name, joined by underscores. The extra-view
  // style has no target, which leaves two underscores after STYLE.
  const struct {
    const char* key;
    const char* file;
  } delivered[] = {
      {"STYLE_all_file_start-list_Start list (CSV)", "StartList.xml"},
      {"STYLE_all_print_result-list_Result list", "ResultList.xml"},
      {"STYLE_competitor_print_personal-report_Personal result", "PersonalResult.xml"},
      {"STYLE_all_print_start-list_Start list", "StartListPrint.xml"},
      {"STYLE_competitor_print_personal-report_Competitor sheet", "CompetitorSheet.xml"},
      {"STYLE__extra-view_entry-count_Entries per class and club", "EntryCounts.xml"},
      {"STYLE_all_print_result-list_Result list with points", "ResultListPoints.xml"},
      {"STYLE_all_file_result-list_Result list (XML)", "ResultListFile.xml"},
      {"STYLE_calc-race-point_file_race-points_Race points by rank", "RacePoints.xml"},
      {"STYLE_competitors_print_start-list_Competitor list", "CompetitorList.xml"},
      {"STYLE_multi-day_print_multi-day-result-list_Multi-day results", "MultiDayResult.xml"},
      {"STYLE_competitor_print_penacheck-report_Penalty check", "PenaltyCheck.xml"},
      {"STYLE_competitor_print_result-board-individual_Result board", "ResultBoardIndividual.xml"},
      {"STYLE_competitor_print_result-board-relay_Relay result board", "ResultBoardRelay.xml"},
      {"STYLE_score-competitor_print_personal-report_Score personal result",
       "ScorePersonalResult.xml"},
      {"STYLE_fork-relay_print_fork-relay-result-list_Forked relay result list",
       "ForkRelayResultList.xml"},
      {"STYLE_fork-relay_print_fork-relay-entry-list_Forked relay entry list",
       "ForkRelayEntryList.xml"},
      {"STYLE_fork-relay_print_fork-relay-result-board-stage_Forked relay stage result",
       "ForkRelayStageBoard.xml"},
      {"STYLE_fork-relay_file_fork-relay-result-list_Forked relay results (XML)",
       "ForkRelayResultListFile.xml"},
  };
  for (const auto& style : delivered) {
    const clsStyleItem* item = styleData->StyleItem(QString::fromUtf8(style.key));
    ASSERT_NE(item, nullptr) << style.key;
    EXPECT_TRUE(item->DefaultFolderStyle);
    EXPECT_EQ(item->DefinitionFileName, defaultStyles + QLatin1Char('/') + style.file);
  }
  // Equal counts make the table above complete: a style added to the delivery fails here until it
  // has a row.
  EXPECT_EQ(styleData->Table().Count(), static_cast<int>(std::size(delivered)));
  const clsStyleItem* results =
      styleData->StyleItem(QStringLiteral("STYLE_all_print_result-list_Result list"));
  // A style starts with as many classes chosen as the event has. The choice is a pointer that can
  // be unset, so it is tested before its size is read.
  ASSERT_TRUE(results->ClassSelectionObjectIdList);
  EXPECT_EQ(results->ClassSelectionObjectIdList->size(), main->ClassDataTable()->Count());
  EXPECT_TRUE(results->Previewable);
  EXPECT_TRUE(results->PaperSizeSelectFlag);
  // A team's board is offered only where the event has relay teams.
  EXPECT_TRUE(styleData
                  ->StyleItem(QStringLiteral(
                      "STYLE_competitor_print_result-board-relay_Relay result board"))
                  ->DependOnRelay);
}

// The sample's start list written by the delivered CSV style: in the code
// page of the program's language (Japanese here, whatever the operating
// system's locale), and in UTF-8 behind its mark where the program's code
// page cannot hold the names; no name becomes "?".
TEST_F(StyleEventTest, TheCsvStartListKeepsEveryNameInTheProgramsCodePage) {
  ASSERT_FALSE(UnpackDeliveredStyles(home).isEmpty());
  Start();
  // The code page is a setting of the whole process, so it is kept here and put back at the end;
  // otherwise later tests would run with CP1252.
  const QByteArray before = Platform::CodePage::SystemCodePage();
  const QString name = main->RunnerData(QStringLiteral("RUNNER_101"))->RunnerName();
  // The name has to hold characters that CP932 has and CP1252 lacks, or the two passes would not
  // differ.
  ASSERT_EQ(name, QStringLiteral("\u6e21\u8fba \u62d3\u4e5f"));
  for (const QByteArray& page : {QByteArrayLiteral("CP932"), QByteArrayLiteral("CP1252")}) {
    SCOPED_TRACE(page.toStdString());
    ASSERT_TRUE(Platform::CodePage::SetSystemCodePage(page));
    const QString csv = home.Documents() + QStringLiteral("/startlist-%1.csv").arg(QLatin1String(page));
    // The queued path answers the save dialog that the export opens. With one file for each page,
    // the second pass cannot read the output of the first by mistake.
    prompt.QueueFiles({csv});
    ASSERT_TRUE(xmlData->ApplyStyle(
        styleData->StyleItem(QStringLiteral("STYLE_all_file_start-list_Start list (CSV)")), QString(),
        false, false));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    // For CP932 the bytes are decoded in that page; for CP1252 the three bytes of the mark are
    // skipped and the rest is read as UTF-8. A question mark in the text would be the trace of a
    // character the page could not hold.
    EXPECT_EQ(marked, page == "CP1252");
    const QString text = marked ? QString::fromUtf8(bytes.mid(3)) : Platform::CodePage::Decode(bytes, page);
    EXPECT_TRUE(text.contains(name));
    EXPECT_FALSE(text.contains(QLatin1Char('?')));
  }
  Platform::CodePage::SetSystemCodePage(before);
  EXPECT_EQ(prompt.MessageTexts(), QStringList());
}

// The delivered styles of a started event, printing to a PDF printer.
template <class EventTest>
class DeliveredStylesTest : public EventTest {
 protected:
  // Returns the item of the style list itself, so a selection or a points style set on it is still
  // there in later calls of the same test. The printer name must match the fake device below. An
  // unknown key gives nullptr. The base's members need this-> because the base depends on the
  // template argument.
  clsStyleItem* Delivered(const char* key) const {
    clsStyleItem* style = this->styleData->StyleItem(QString::fromUtf8(key));
    if (style) style->PrinterDeviceName = QStringLiteral("PDF");
    return style;
  }
  // Each print goes to the same path, so this reads the latest one. Pages are joined and runs of
  // white space become single spaces, so a search does not depend on line breaks in the PDF.
  QString PrintedText() const { return PrintTestBooks::PdfPageTexts(pdf).join(u'\n').simplified(); }
  // The tables the delivered extra-view style writes for the event; nullptr
  // when it wrote none.
  std::shared_ptr<Platform::XmlDocument> EntryCounts() const {
    clsStyleItem* counts = Delivered("STYLE__extra-view_entry-count_Entries per class and club");
    if (!counts || !this->xmlData->ApplyStyle(counts, QString(), false, false)) return nullptr;
    auto table = Platform::XmlDocument::LoadFile(counts->LastExportFile);
    // The tables are already loaded into the document that is returned, so the export file can go.
    QFile::remove(counts->LastExportFile);
    return table;
  }

  // The next members depend on one another in this order: the printers take the path, and the
  // scope refers to the printers. Destruction runs the other way, so the scope ends before the
  // devices it refers to.
  QString pdf = this->home.Path() + QStringLiteral("/printed.pdf");
  FakePrinterDevices printers{{{QStringLiteral("PDF"), Platform::PrinterPaper::kPaperA4, 150, {}, {}}}, pdf};
  Platform::ScopedPrinterDevices printerScope{printers};
};

// The delivered styles on the relay event, whose runners run the legs of
// relay teams.
class DeliveredStylesOnTheRelayEvent : public DeliveredStylesTest<RelayStyleTest> {
 protected:
  // The order matters: the styles are unpacked before the event starts, so that they are in place
  // when the list is read, and results can be recorded only once the event is running.
  void SetUp() override {
    RelayStyleTest::SetUp();
    ASSERT_FALSE(UnpackDeliveredStyles(home).isEmpty());
    StartOnTheEventDocuments();
    RecordResults();
  }
};

// The delivered styles on the sample event, with the event documents the
// style engine builds itself.
class DeliveredStylesOnTheSample : public DeliveredStylesTest<StyleEventTest> {
 protected:
  void SetUp() override {
    StyleEventTest::SetUp();
    ASSERT_FALSE(UnpackDeliveredStyles(home).isEmpty());
    Start();
    xmlData->SetDocumentSource(nullptr);
  }

  // Records each runner's running time in minutes, as a finish read at the
  // desk does, and waits until the last of them has its result.
  void RecordRunningTimes(const QList<std::pair<const char*, int>>& minutes) {
    // Times are fractions of a day: 40 minutes are 40 * 60 / 86400, about 0.0278. The records go
    // out together with one FlashStock, and the wait looks at the last runner of the list alone,
    // counting on the records being applied in order. The list must not be empty, as its last
    // entry is read.
    clsChangesData& journal = *clientSystem.DataSystemObject()->ChangesDataObject();
    for (const auto& [runner, time] : minutes)
      journal.AddGotPrimaryTime(QString::fromLatin1(runner), QStringLiteral("OK"),
                                time * 60.0 / 86400.0, 0, -1.0, 0);
    journal.FlashStock();
    const QString last = QString::fromLatin1(minutes.last().first);
    ASSERT_TRUE(ClientSystemTest::WaitFor([this, last] {
      const clsRunnerData* runner = main->RunnerData(last);
      return runner && !runner->ResultToString().isEmpty();
    }));
  }

  // The texts of each line of the print document a style exported, by the
  // runner's name (the line's second text).
  static QHash<QString, QStringList> LinesByName(const QString& printDocument) {
    QHash<QString, QStringList> lines;
    const auto document = Platform::XmlDocument::LoadFile(printDocument);
    if (!document) return lines;
    // Walks the tree breadth first with a queue. A node's children are queued before its name is
    // tested, so lines are found at any depth.
    QList<Platform::XmlNode> pending{document->Root()};
    while (!pending.isEmpty()) {
      const Platform::XmlNode node = pending.takeFirst();
      pending << node.ChildElements();
      if (node.LocalName() != QLatin1String("line")) continue;
      QStringList texts;
      for (const Platform::XmlNode& text : node.ChildElements()) texts << text.Text();
      // Lines with fewer than two texts have no name to be filed under and are left out, so a
      // stored list has at least two texts. Of two lines with the same name, the one visited later
      // stays.
      if (texts.size() > 1) lines.insert(texts.at(1), texts);
    }
    return lines;
  }
};

TEST_F(DeliveredStylesOnTheRelayEvent, TheyPrintAndExportTheRunnersOfTheLegs) {
  // The calls here that print pass true as the last argument, those that write a file pass false.
  ASSERT_TRUE(xmlData->ApplyStyle(Delivered("STYLE_all_print_result-list_Result list"), QString(),
                                  false, true));
  const QString results = PrintedText();
  for (const char* text : {"H21", "Anders", "Frans", "D21", "Jenny"})
    EXPECT_TRUE(results.contains(QString::fromLatin1(text))) << text;

  ASSERT_TRUE(
      xmlData->ApplyStyle(Delivered("STYLE_competitor_print_personal-report_Personal result"),
                          QStringLiteral("RUNNER_202"), false, true));
  EXPECT_TRUE(PrintedText().contains(QStringLiteral("Erik")));

  const QString csv = home.Documents() + QStringLiteral("/startlist.csv");
  prompt.QueueFiles({csv});
  ASSERT_TRUE(xmlData->ApplyStyle(Delivered("STYLE_all_file_start-list_Start list (CSV)"),
                                  QString(), false, false));
  // A file that cannot be read gives an empty list and so fails the count below. The filter keeps
  // lines with a comma, so an empty line at the end is not counted.
  const QStringList lines =
      Common::CbasGeneral::ReadTextLines(csv).value_or(QStringList()).filter(QStringLiteral(","));
  EXPECT_EQ(lines.size(), 1 + main->RunnerDataTable()->Count()) << "a head and a line a runner";
  EXPECT_EQ(prompt.MessageTexts(), QStringList());
}

// The delivered print-data styles: the start list frames each class with its
// head and its foot, the competitor sheet is one page.
TEST_F(DeliveredStylesOnTheRelayEvent, TheStartListAndTheCompetitorSheetPrint) {
  clsStyleItem* startList = Delivered("STYLE_all_print_start-list_Start list");
  ASSERT_NE(startList, nullptr);
  EXPECT_TRUE(startList->PrintStyleSelectFlag);
  ASSERT_TRUE(xmlData->ApplyStyle(startList, QString(), false, true));
  const QString list = PrintedText();
  EXPECT_TRUE(list.contains(main->ClassDataTable()->Item(1)->ClassName())) << "the list head";
  EXPECT_TRUE(list.contains(main->RunnerDataTable()->Item(1)->RunnerName()));
  EXPECT_TRUE(list.contains(clientSystem.DataSystemObject()->EventDataObject()->EventName()))
      << "the list foot";

  clsStyleItem* sheet = Delivered("STYLE_competitor_print_personal-report_Competitor sheet");
  ASSERT_NE(sheet, nullptr);
  ASSERT_TRUE(xmlData->ApplyStyle(sheet, QStringLiteral("RUNNER_202"), false, true));
  // The PDF holds the latest print alone, so the one page is the sheet's and the start list
  // printed before does not count.
  EXPECT_EQ(PrintTestBooks::PdfPageTexts(pdf).size(), 1);
  EXPECT_TRUE(PrintedText().contains(QStringLiteral("Erik")));
  EXPECT_EQ(prompt.MessageTexts(), QStringList());
}

// The delivered extra-view style names no target and still reads the whole
// event: its first sheet counts every competitor once.
TEST_F(DeliveredStylesOnTheRelayEvent, TheExtraViewStyleWritesTwoSheets) {
  const auto table = EntryCounts();
  ASSERT_TRUE(table);
  const Platform::XmlNode view = table->Root().FirstDescendant(QStringLiteral("extra-view"));
  ASSERT_EQ(view.CountDescendants(QStringLiteral("sheet")), 2);
  int competitors = 0;
  // The first sheet is the one by class. Its children include a title and column heads, so rows
  // are picked by name, and the second cell of a row is its number of competitors. A runner left
  // out or counted twice would move the sum away from the number of runners.
  const Platform::XmlNode classes = view.ChildElements().at(0);
  for (const Platform::XmlNode& row : classes.ChildElements())
    if (row.LocalName() == QLatin1String("row"))
      competitors += row.ChildElements().at(1).Text().toInt();
  EXPECT_EQ(competitors, main->RunnerDataTable()->Count());
  EXPECT_EQ(prompt.MessageTexts(), QStringList());
}

// The list with points on the sample, its points from the delivered
// points-calculation style as the print window chooses it: in M21E four
// runners are ranked, two of them equal first; a runner over the class's
// time limit and one without a result have no rank and no points.
TEST_F(DeliveredStylesOnTheSample, TheResultListWithPointsPrintsThePointsByRank) {
  // The expected points are the number of ranked runners plus one, less the rank. With 40, 40, 42
  // and 45 minutes the ranks are 1, 1, 3 and 4, and with four runners ranked the points are 4, 4,
  // 2 and 1. The 130 minutes of RUNNER_106 are over the limit, so that runner does not raise the
  // number of ranked runners to five.
  RecordRunningTimes({{"RUNNER_101", 40}, {"RUNNER_102", 42}, {"RUNNER_103", 40},
                      {"RUNNER_104", 45}, {"RUNNER_106", 130}});
  clsStyleItem* list = Delivered("STYLE_all_print_result-list_Result list with points");
  ASSERT_NE(list, nullptr);
  // The points style is named by its key. The test does not apply it; it takes effect while the
  // list that names it is made.
  list->PointsCalcStyleObjectId =
      QStringLiteral("STYLE_calc-race-point_file_race-points_Race points by rank");
  ASSERT_TRUE(xmlData->ApplyStyle(list, QString(), false, true));
  // The exported print document is read instead of the PDF, because it still tells which texts
  // belong to one line.
  const QHash<QString, QStringList> lines = LinesByName(list->LastExportFile);

  const struct {
    const char* runner;
    const char* rank;
    const char* points;
  } expected[] = {{"RUNNER_101", "1", "4"}, {"RUNNER_103", "1", "4"}, {"RUNNER_102", "3", "2"},
                  {"RUNNER_104", "4", "1"}, {"RUNNER_106", "OT", ""}};
  for (const auto& row : expected) {
    SCOPED_TRACE(row.runner);
    const QString name = main->RunnerData(QString::fromLatin1(row.runner))->RunnerName();
    ASSERT_TRUE(lines.contains(name));
    const QStringList texts = lines.value(name);
    // The rank is the first of five texts and the points are the last. The runner over the limit
    // must have five as well, with the last one empty; otherwise last() would give the text before
    // the points.
    ASSERT_EQ(texts.size(), 5) << texts.join(u'|').toStdString();
    EXPECT_EQ(texts.first(), QString::fromLatin1(row.rank));
    EXPECT_EQ(texts.last(), QString::fromLatin1(row.points));
  }
  // RUNNER_105 was given no time. The test leaves open whether such a runner gets a line and asks
  // only that the line, if there is one, ends without points.
  const QString unfinished = main->RunnerData(QStringLiteral("RUNNER_105"))->RunnerName();
  if (lines.contains(unfinished)) {
    EXPECT_EQ(lines.value(unfinished).last(), QString());
  }
  EXPECT_EQ(prompt.MessageTexts(), QStringList());
}

// A user's file of the same name in the user style folder overrides a
// delivered style: it is a style from outside now, but its sheets are still
// found among the delivered ones, and it reads them there.
TEST_F(DeliveredStylesOnTheSample, AnOverridingFileStillPrintsWithTheDeliveredSheets) {
  // The copy is made after SetUp has started the event, so the override has to show without a
  // restart. The copied definition has the same contents and therefore the same key, under which
  // the lookup now gives the user's style.
  ASSERT_TRUE(QFile::copy(home.Config() + QStringLiteral("/Orvik2/DefaultStyle/ResultList.xml"),
                          userStyles + QStringLiteral("ResultList.xml")));
  clsStyleItem* list = Delivered("STYLE_all_print_result-list_Result list");
  ASSERT_NE(list, nullptr);
  ASSERT_FALSE(list->CameWithProgram());
  ASSERT_TRUE(xmlData->ApplyStyle(list, QString(), false, true))
      << prompt.MessageTexts().join(u'\n').toStdString();
  const QString printed = PrintedText();
  for (const auto& classData : *main->ClassDataTable())
    EXPECT_TRUE(printed.contains(classData->ClassName())) << classData->ClassName().toStdString();
  EXPECT_EQ(prompt.MessageTexts(), QStringList());
}

// The result list file of the sample with its class and club choices: one
// class chosen writes that class's runners alone, one club that club's
// runners alone, and every class and club every runner of the event; each
// class's lists name only the runners written.
TEST_F(DeliveredStylesOnTheSample, TheResultListFileWritesTheChosenClassesAndClubsOnly) {
  // Two runners with times are enough, since the expected runners are taken from the event's table
  // whether they have a result or not.
  RecordRunningTimes({{"RUNNER_101", 40}, {"RUNNER_102", 42}});
  clsStyleItem* file = Delivered("STYLE_all_file_result-list_Result list (XML)");
  ASSERT_NE(file, nullptr);
  const clsClassData* m21e = ClassNamed(QStringLiteral("M21E"));
  ASSERT_NE(m21e, nullptr);
  const QString club = main->RunnerData(QStringLiteral("RUNNER_101"))->ClubName1();
  // Both choices start out with everything chosen, and the pointers are kept for the cases that
  // need them again. The cases put in new lists and leave the ones pointed to unchanged, so these
  // stay complete.
  const StyleSelection everyClass = file->ClassSelectionObjectIdList;
  const StyleSelection everyClub = file->ClubSelectionList;
  ASSERT_TRUE(everyClass && everyClub);

  const auto inClass = [&](const clsRunnerData& runner) { return runner.ClassData() == m21e; };
  const auto inClub = [&](const clsRunnerData& runner) { return runner.ClubName1() == club; };
  const auto anyRunner = [](const clsRunnerData&) { return true; };
  // Each row gives the two choices and the rule that tells which runners must then be written.
  const struct {
    const char* name;
    StyleSelection classes;
    StyleSelection clubs;
    std::function<bool(const clsRunnerData&)> written;
  } cases[] = {
      {"one class", std::make_shared<QStringList>(QStringList{m21e->ObjectId()}), everyClub, inClass},
      {"one club", everyClass, std::make_shared<QStringList>(QStringList{club}), inClub},
      {"every class and club", everyClass, everyClub, anyRunner},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // The style keeps its choices between the passes, so both are set each time. Otherwise the
    // class chosen in the first pass would still limit the second.
    file->ClassSelectionObjectIdList = row.classes;
    file->ClubSelectionList = row.clubs;
    const QString path = home.Documents() + QStringLiteral("/results-%1.xml").arg(QLatin1String(row.name));
    prompt.QueueFiles({path});
    ASSERT_TRUE(xmlData->ApplyStyle(file, QString(), false, false));
    const auto written = Platform::XmlDocument::LoadFile(path);
    ASSERT_TRUE(written);

    // The identities are gathered in table order and compared as a list, so the file must follow
    // that order too. Without the check for an empty list, a choice that matches no runner would
    // let an empty file pass.
    QStringList expected;
    for (const auto& runner : *main->RunnerDataTable())
      if (row.written(*runner)) expected << runner->ObjectId();
    ASSERT_FALSE(expected.isEmpty());
    const Platform::XmlNode competitors =
        written->Root().FirstDescendant(QStringLiteral("competitors"));
    QStringList ids;
    for (const Platform::XmlNode& competitor : competitors.ChildElements())
      ids << competitor.Attribute(QStringLiteral("object-id"), QString());
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(competitors.Attribute(QStringLiteral("count"), QString()),
              QString::number(expected.size()));
    // A class can hold a start list and a result list next to other children, which are skipped.
    // The lines may name only runners that were written, and the count of a list must match its
    // own lines and not the size of the class.
    for (const Platform::XmlNode& classNode :
         written->Root().FirstDescendant(QStringLiteral("classes")).ChildElements())
      for (const Platform::XmlNode& list : classNode.ChildElements()) {
        if (list.LocalName() != QLatin1String("start-list") &&
            list.LocalName() != QLatin1String("result-list"))
          continue;
        for (const Platform::XmlNode& line : list.ChildElements())
          EXPECT_TRUE(expected.contains(line.Attribute(QStringLiteral("object-id"), QString())));
        EXPECT_EQ(list.Attribute(QStringLiteral("count"), QString()),
                  QString::number(list.ChildElements().size()));
      }
  }
  EXPECT_EQ(prompt.MessageTexts(), QStringList());
}

// The texts the delivered styles show, in the program's language: the names
// in the style lists (the keys stay), the option captions, the printed title
// of the penalty check, the titles and column heads of the entry counts and
// the save dialog's file types.
struct StyleLanguage {
  // The language code also picks the resource file and ends the test name. The entry count heads
  // go sheet by sheet, each title before its columns, in the order of the document.
  const char* language;
  const char* penaltyCheck;
  const char* order;
  const char* byName;
  QStringList entryCountHeads;
  const char* allFiles;
};

// googletest finds this function by its argument type and uses it to show the parameter in
// messages; without it the raw bytes of the struct would be printed.
void PrintTo(const StyleLanguage& texts, std::ostream* out) { *out << texts.language; }

class DeliveredStylesInTheLanguage : public DeliveredStylesTest<StyleEventTest>,
                                     public ::testing::WithParamInterface<StyleLanguage> {
 protected:
  void SetUp() override {
    StyleEventTest::SetUp();
    const QString language = QString::fromLatin1(GetParam().language);
    // The settings file, the resource file and the program folder have to be in place before
    // Start, so that the program comes up in the language of the parameter.
    WriteFile(texts.Folder() + QStringLiteral("Orvik2.ini"),
              "LANGUAGE=" + language.toLatin1() + "\r\n");
    const QString file = QStringLiteral("resource-%1.txt").arg(language);
    // QFile::copy does not overwrite, so a file of the same name has to go first or the copy
    // fails.
    QFile::remove(texts.Folder() + file);
    ASSERT_TRUE(QFile::copy(
        qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/resources/") + file,
        texts.Folder() + file));
    Common::basCommonFunction::SetProgramFolder(texts.Folder());
    // Texts loaded for an earlier language are dropped here, so that the next lookup reads the
    // file just copied.
    Common::basCommonFunction::ResetResourceTexts();
    ASSERT_FALSE(UnpackDeliveredStyles(home).isEmpty());
    Start();
    xmlData->SetDocumentSource(nullptr);
  }
  void TearDown() override { Platform::CodePage::SetSystemCodePage(codePage); }

  // Read when the fixture is constructed, which is before SetUp starts the program in a language
  // that may bring another code page. TearDown puts this value back for the tests that follow.
  const QByteArray codePage = Platform::CodePage::SystemCodePage();
};

TEST_P(DeliveredStylesInTheLanguage, ShowTheirTextsFromTheLanguageFiles) {
  // This name hides the fixture's own texts member, whose folder SetUp uses; in this test it means
  // the expected words.
  const StyleLanguage& texts = GetParam();
  clsStyleItem* penaltyCheck = Delivered("STYLE_competitor_print_penacheck-report_Penalty check");
  ASSERT_NE(penaltyCheck, nullptr);
  EXPECT_EQ(penaltyCheck->ShownName(), QString::fromUtf8(texts.penaltyCheck));
  // The name shown is translated while StyleName stays English. The key ends in that name, so
  // lookups by key work in both languages.
  EXPECT_EQ(penaltyCheck->StyleName, QStringLiteral("Penalty check"));

  const clsStyleItem* points = Delivered("STYLE_all_print_result-list_Result list with points");
  ASSERT_NE(points, nullptr);
  ASSERT_TRUE(points->OptionList);
  // The first option is the order, and its second choice is the one by name. Its caption is
  // translated, but the value "name" is the same in both languages, since the sheet receives the
  // value and not the caption.
  const clsStyleOption& order = *points->OptionList->at(0);
  EXPECT_EQ(order.Title, QString::fromUtf8(texts.order));
  EXPECT_EQ(order.ChoiseTextList->value(1), QString::fromUtf8(texts.byName));
  EXPECT_EQ(order.ChoiseValueList->value(1), QStringLiteral("name"));

  ASSERT_TRUE(xmlData->ApplyStyle(penaltyCheck, QStringLiteral("RUNNER_101"), false, true));
  EXPECT_TRUE(PrintedText().contains(QString::fromUtf8(texts.penaltyCheck))) << PrintedText().toStdString();

  const auto table = EntryCounts();
  ASSERT_TRUE(table);
  // In English this gathers seven texts: a title and three columns for the classes, then a title
  // and two columns for the clubs. Rows are passed over, as their contents depend on the event and
  // not on the language.
  QStringList heads;
  for (const Platform::XmlNode& sheet :
       table->Root().FirstDescendant(QStringLiteral("extra-view")).ChildElements())
    for (const Platform::XmlNode& child : sheet.ChildElements())
      if (child.LocalName() == QLatin1String("title") || child.LocalName() == QLatin1String("column"))
        heads << child.Text();
  EXPECT_EQ(heads, texts.entryCountHeads);

  prompt.QueueFiles({home.Documents() + QStringLiteral("/results.xml")});
  ASSERT_TRUE(xmlData->ApplyStyle(Delivered("STYLE_all_file_result-list_Result list (XML)"),
                                  QString(), false, false));
  // last() must not be called on an empty list, so the records are checked first. The last one is
  // the save dialog of this export, whose filter holds the file types.
  ASSERT_FALSE(prompt.Records().isEmpty());
  EXPECT_TRUE(prompt.Records().last().files.filter.contains(QString::fromUtf8(texts.allFiles)))
      << prompt.Records().last().files.filter.toStdString();
  EXPECT_EQ(prompt.MessageTexts(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    EnglishAndJapanese, DeliveredStylesInTheLanguage,
    ::testing::Values(
        StyleLanguage{"en", "Penalty check", "Order", "By name",
                      {"Competitors per class", "Class", "Competitors", "Finished",
                       "Competitors per club", "Club", "Competitors"},
                      "All files"},
        StyleLanguage{"ja", "\u30da\u30ca\u30eb\u30c6\u30a3\u30c1\u30a7\u30c3\u30af",
                      "\u4e26\u3073\u9806", "\u6c0f\u540d\u9806",
                      {QString::fromUtf8("\u30af\u30e9\u30b9\u5225\u53c2\u52a0\u8005\u6570"),
                       QString::fromUtf8("\u30af\u30e9\u30b9"),
                       QString::fromUtf8("\u53c2\u52a0\u8005\u6570"),
                       QString::fromUtf8("\u30d5\u30a3\u30cb\u30c3\u30b7\u30e5"),
                       QString::fromUtf8("\u30af\u30e9\u30d6\u5225\u53c2\u52a0\u8005\u6570"),
                       QString::fromUtf8("\u30af\u30e9\u30d6"),
                       QString::fromUtf8("\u53c2\u52a0\u8005\u6570")},
                      "\u3059\u3079\u3066\u306e\u30d5\u30a1\u30a4\u30eb"}),
    [](const ::testing::TestParamInfo<StyleLanguage>& info) {
      // The test names end in this text, /en and /ja. googletest needs such endings to be unique
      // and made of letters, digits or underscores.
      return std::string(info.param.language);
    });

TEST(DefaultStylesTest, TheResultListPrintsTheSelectedClassesOfTheEvent) {
  // While the scope lives, prompts go to the scripted one, which records them. The test ends by
  // asking that there were none, so a message raised while the book is read or laid out makes it
  // fail.
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scope(prompt);
  QTemporaryDir dir;
  // The result lists hold identities and ranks alone; name, club and time come from the competitor
  // with the same object-id. M40 is not selected and must be missing, while W21E is selected
  // without any runner and still prints its head.
  const auto book = PrintBookOf(ShippedStyle(QStringLiteral("Print/ResultList.xsl")), R"(
    <orvik version="2.29"><export type="all">
      <event><name>Spring Cup</name></event>
      <classes count="3" selected-count="2">
        <class object-id="CLASS_M21E" selected="true"><name>M21E</name><result-list count="2">
          <competitor index="1" rank="1" object-id="RUNNER_1"/>
          <competitor index="2" rank="2" object-id="RUNNER_2"/></result-list></class>
        <class object-id="CLASS_M40" selected="false"><name>M40</name><result-list count="0"/></class>
        <class object-id="CLASS_W21E" selected="true"><name>W21E</name><result-list count="0"/></class>
      </classes>
      <competitors count="2">
        <competitor object-id="RUNNER_1"><name>Anna Berg</name><club>OK Nord</club><result>0:41:12</result></competitor>
        <competitor object-id="RUNNER_2"><name>Eva Lind</name><club>IFK</club><result>0:45:01</result></competitor>
      </competitors>
    </export></orvik>)",
                                dir.filePath(QStringLiteral("ResultList.xml")));
  ASSERT_TRUE(book);
  EXPECT_EQ(book->PaperName(), QStringLiteral("A4"));
  // The paper name is known once the document is read, but the pages are laid out by CreatePages,
  // so that comes before they are counted or their texts collected.
  ASSERT_TRUE(book->CreatePages());
  EXPECT_EQ(book->PageCount(), 1);
  EXPECT_EQ(Texts(*book),
            (QStringList{"M21E", "1", "Anna Berg", "OK Nord", "0:41:12", "2", "Eva Lind", "IFK",
                         "0:45:01", "W21E", "Spring Cup", "$p / $P"}));
  EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST(DefaultStylesTest, ThePersonalResultPrintsTheSplits) {
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scope(prompt);
  QTemporaryDir dir;
  // A lap's text is the time of the leg and its elapse the time since the start: 0:41:12 less
  // 0:05:10 is 0:36:02. Each split prints as number, code, leg and total, so the second one reads
  // 2, F, 0:36:02, 0:41:12.
  const auto book = PrintBookOf(ShippedStyle(QStringLiteral("Print/PersonalResult.xsl")), R"(
    <orvik version="2.29"><export type="competitor">
      <event><name>Spring Cup</name></event>
      <competitors count="80"><competitor object-id="RUNNER_1">
        <result>0:41:12</result><name>Anna Berg</name><club>OK Nord</club>
        <class object-id="CLASS_W21E" name="W21E" rank="1"/>
        <course object-id="COURSE_B" name="B" rank="1"><laps count="2">
          <lap index="1" type="normal" code="31" elapse="0:05:10">0:05:10</lap>
          <lap index="2" type="normal" code="F" elapse="0:41:12">0:36:02</lap></laps></course>
      </competitor></competitors>
    </export></orvik>)",
                                dir.filePath(QStringLiteral("PersonalResult.xml")));
  ASSERT_TRUE(book);
  ASSERT_TRUE(book->CreatePages());
  EXPECT_EQ(book->PageCount(), 1);
  EXPECT_EQ(Texts(*book),
            (QStringList{"1", "31", "0:05:10", "0:05:10", "2", "F", "0:36:02", "0:41:12",
                         "Spring Cup", "Anna Berg", "OK Nord", "W21E", "0:41:12", "1"}));
  EXPECT_TRUE(prompt.Records().isEmpty());
  // The splits stand in two columns yet print no smaller than the club line.
  float bodySize = 0;
  QList<float> splitSizes;
  for (const auto& page : book->PageTable())
    for (const auto& item : page) {
      if (item->ItemType != opitText) continue;
      if (item->Value == QLatin1String("OK Nord")) bodySize = item->FontSize;
      // This time is a good mark because it occurs once on the page, while 0:05:10 is both leg and
      // total of the first split.
      if (item->Value == QLatin1String("0:36:02")) splitSizes << item->FontSize;
    }
  ASSERT_EQ(splitSizes.size(), 1);
  EXPECT_GE(splitSizes.first(), bodySize);
  // bodySize stays 0 when no club line is found. The comparison above would then pass, but this
  // check fails.
  EXPECT_GE(bodySize, 10);
}

// The options of the result list with points change what it prints: the
// order by name and the splits under each runner.
TEST(DefaultStylesTest, TheResultListOrdersByNameAndPrintsTheSplitsWhenAsked) {
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scope(prompt);
  QTemporaryDir dir;
  const QByteArray event = R"(
    <orvik version="2.29"><export type="all"><event><name>Cup</name></event>
      <classes count="1" selected-count="1"><class object-id="CLASS_W21E" selected="true"><name>W21E</name>
        <result-list count="2"><competitor index="1" rank="1" object-id="RUNNER_2"/>
          <competitor index="2" rank="2" object-id="RUNNER_1"/></result-list></class></classes>
      <competitors count="2">
        <competitor object-id="RUNNER_1"><name>Anna Berg</name><club>OK Nord</club><result>0:45:01</result>
          <course><laps count="2"><lap index="1" code="31" elapse="0:05:10">0:05:10</lap>
            <lap index="2" code="F" elapse="0:45:01">0:39:51</lap></laps></course></competitor>
        <competitor object-id="RUNNER_2"><name>Eva Lind</name><club>IFK</club><result>0:41:12</result>
          <course><laps count="0"/></course></competitor>
      </competitors></export></orvik>)";
  const QString sheet = ShippedStyle(QStringLiteral("Print/ResultList.xsl"));
  const auto plain = PrintBookOf(sheet, event, dir.filePath(QStringLiteral("plain.xml")));
  ASSERT_TRUE(plain);
  ASSERT_TRUE(plain->CreatePages());
  EXPECT_EQ(Texts(*plain), (QStringList{"W21E", "1", "Eva Lind", "IFK", "0:41:12", "2", "Anna Berg",
                                        "OK Nord", "0:45:01", "Cup", "$p / $P"}));
  // The inner quotes make the values XPath strings; without them, name would be read as a path to
  // elements. Runners keep their ranks, so the order by name puts 2 before 1. The splits join code
  // and elapse, not the time of the leg, and Eva Lind, who has no laps, gets no such text.
  const auto asked = PrintBookOf(sheet, event, dir.filePath(QStringLiteral("asked.xml")),
                                 {"param-option-order", "'name'", "param-option-splits", "'true'"});
  ASSERT_TRUE(asked);
  ASSERT_TRUE(asked->CreatePages());
  EXPECT_EQ(Texts(*asked), (QStringList{"W21E", "2", "Anna Berg", "OK Nord", "0:45:01",
                                        "31:0:05:10  F:0:45:01", "1", "Eva Lind", "IFK", "0:41:12",
                                        "Cup", "$p / $P"}));
  EXPECT_TRUE(prompt.Records().isEmpty());
}

// A runner over the time limit has no rank: the result list and the
// personal result show the mark of the status in its place.
TEST(DefaultStylesTest, AResultOverTheTimeLimitShowsTheStatusMarkInPlaceOfTheRank) {
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scope(prompt);
  QTemporaryDir dir;
  // One runner serves both documents. With the rank empty, "OT" stands before the name in the
  // result list and at the end of the personal result, where the rank is otherwise printed. The
  // longer status text must not appear in either.
  const QByteArray runner = R"(<competitor object-id="RUNNER_176"><name>Mai Kimura</name>
      <club>Michinokai</club><result>1:02:08</result>
      <status type="time over" mark="OT">Over time limit</status>
      <class object-id="CLASS_W16" name="W16" rank=""/></competitor>)";
  const auto list = PrintBookOf(ShippedStyle(QStringLiteral("Print/ResultList.xsl")),
                                R"(<orvik version="2.29"><export type="all"><event><name>Cup</name></event>
      <classes count="1" selected-count="1"><class object-id="CLASS_W16" selected="true"><name>W16</name>
      <result-list count="1"><competitor index="1" rank="" object-id="RUNNER_176"/></result-list></class>
      </classes><competitors count="1">)" + runner + "</competitors></export></orvik>",
                                dir.filePath(QStringLiteral("ResultList.xml")));
  ASSERT_TRUE(list);
  ASSERT_TRUE(list->CreatePages());
  EXPECT_EQ(Texts(*list), (QStringList{"W16", "OT", "Mai Kimura", "Michinokai", "1:02:08", "Cup", "$p / $P"}));
  const auto personal = PrintBookOf(ShippedStyle(QStringLiteral("Print/PersonalResult.xsl")),
                                    R"(<orvik version="2.29"><export type="competitor"><event><name>Cup</name></event>
      <competitors count="1">)" + runner + "</competitors></export></orvik>",
                                    dir.filePath(QStringLiteral("PersonalResult.xml")));
  ASSERT_TRUE(personal);
  ASSERT_TRUE(personal->CreatePages());
  EXPECT_EQ(Texts(*personal), (QStringList{"Cup", "Mai Kimura", "Michinokai", "W16", "1:02:08", "OT"}));
  EXPECT_TRUE(prompt.Records().isEmpty());
}

// Every option a delivered style offers reaches what the style writes: its
// value goes to the style's sheets as "param-option-" and its name, so a
// sheet of the style must read that parameter.
TEST(DefaultStylesTest, EveryOfferedOptionIsReadByTheStylesSheets) {
  const QDir folder(ShippedStyle(QString()));
  // The search does not go into subfolders, so it takes the definitions at the top; the sheets are
  // reached through the paths these give.
  for (const QString& name : folder.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
    SCOPED_TRACE(name.toStdString());
    const auto definition = Platform::XmlDocument::LoadFile(folder.filePath(name));
    ASSERT_TRUE(definition);
    QString sheets;
    for (const Platform::XmlNode& style : definition->Root().ChildElements()) {
      QList<Platform::XmlNode> pending = style.ChildElements();
      while (!pending.isEmpty()) {
        // A transform can stand at any depth below the style, so the descendants are visited with
        // a queue, the children of a node being added before its name is tested.
        const Platform::XmlNode node = pending.takeFirst();
        pending << node.ChildElements();
        if (node.LocalName() != QLatin1String("transform") || node.Text().trimmed().isEmpty()) continue;
        // Backslashes in the path are turned into slashes, so that a sheet in a subfolder is found
        // on platforms other than Windows too. A sheet that cannot be opened adds no text, and an
        // option read only there then fails below.
        QFile sheet(folder.filePath(node.Text().trimmed().replace(u'\\', u'/')));
        if (sheet.open(QIODevice::ReadOnly)) sheets += QString::fromUtf8(sheet.readAll());
      }
      // A style without an option element offers nothing to check.
      const Platform::XmlNode options = style.LastChildElement(QStringLiteral("option"));
      if (options.IsNull()) continue;
      // This is a plain search in the text of the sheets: an option named "order" needs
      // "param-option-order" there, spelled the same and in the same case.
      for (const Platform::XmlNode& param : options.ChildElements())
        EXPECT_TRUE(sheets.contains(QStringLiteral("param-option-") +
                                    param.Attribute(QStringLiteral("name"), QString())))
            << param.Attribute(QStringLiteral("name"), QString()).toStdString();
    }
  }
}

}  // namespace
}  // namespace OrvikClient2::StyleTest
