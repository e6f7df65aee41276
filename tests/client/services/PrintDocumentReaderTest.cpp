/*
 * Feeds small XML print documents to clsPrintManager and checks the book that comes back. The
 * fixture writes a document into a temporary folder, ParseXmlFile turns it into a clsPrintBook,
 * and the tests walk from the book's static, flow and message tables down to single items. A
 * failed read gives a null book, and what the manager had to say about it is collected by a
 * scripted prompt. A fake style lookup decides which folder relative picture names start from. One
 * test calls ParseArea directly, with an XML node and an item that the caller owns.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <map>

#include "client/services/PrintStyleLookup.h"
#include "client/services/clsPrintBook.h"
#include "client/services/clsPrintItem.h"
#include "client/services/clsPrintManager.h"
#include "platform/ScriptedPrompt.h"
#include "platform/XmlDocument.h"

namespace {

using namespace OrvikClient2;

// Answers style lookups from a map that a test fills. An id missing from the map gives nullopt,
// and the picture test shows that the reader then falls back to the folder of the document itself.
class FakeStyles : public PrintStyleLookup {
 public:
  std::optional<QString> DefinitionFileName(const QString& styleObjectId) const override {
    const auto found = files.find(styleObjectId);
    if (found == files.end()) return std::nullopt;
    return found->second;
  }
  // Public so that a test can add styles after SetUp has already handed the object to the manager;
  // the map is searched afresh at each lookup.
  std::map<QString, QString> files;
};

// Googletest builds a new fixture object for each test, so folder, recorded messages and styles do
// not carry over from one test to the next.
class PrintDocumentReaderTest : public ::testing::Test {
 protected:
  // The manager is given the address of a sibling member. This holds because styles is declared
  // before manager and is therefore destroyed after it.
  void SetUp() override { manager.SetStyleDataObject(&styles); }

  // Stores the text under the temporary folder and returns its full path. Missing parent folders
  // are created, and an existing file of the same name is replaced, so loops can reuse one name.
  // The file is closed when the function returns, before a caller hands the path to the reader.
  // The check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
  QString Write(const QString& name, const QByteArray& text) {
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }
  // Reads a document whose "print" holds `content`.
  std::unique_ptr<clsPrintBook> Read(const QByteArray& content,
                                     const QString& styleId = QString()) {
    // The document lies directly in dir, so a picture name without a style resolves against dir.
    // Version 2.29 is one the reader accepts; the version test below shows that 2.3 is refused.
    return manager.ParseXmlFile(Write(QStringLiteral("doc.xml"), "<orvik version=\"2.29\"><print>" +
                                                                     content + "</print></orvik>"),
                                styleId);
  }
  // The first item of the first flow of a document whose flow holds `content`.
  std::shared_ptr<clsPrintItem> FirstFlowItem(const QByteArray& content) {
    // Gives null when the read failed, when there is no flow, or when the flow is empty, so a
    // caller can assert on the result before using it. The shared pointer keeps the item alive
    // although the book is destroyed on return.
    auto book = Read("<flow>" + content + "</flow>");
    if (!book || book->FlowAreaTable().isEmpty() ||
        book->FlowAreaTable().first()->AreaItemList->isEmpty())
      return nullptr;
    return book->FlowAreaTable().first()->AreaItemList->first();
  }

  QTemporaryDir dir;
  Platform::ScriptedPrompt prompt;
  // Declared after prompt so that it is destroyed first; the other order would leave the scope
  // referring to a dead prompt for a moment.
  Platform::ScopedPrompt promptScope{prompt};
  FakeStyles styles;
  clsPrintManager manager;
};

TEST_F(PrintDocumentReaderTest, AWholeDocumentBecomesOneBook) {
  // The layout blanks and line breaks between the elements are part of the text the reader gets.
  // They must pass without complaint, although real text inside a list is an error in the failure
  // test.
  auto book = Read(R"(
    <paper name="A4" orientation="portrait" width="210" height="297" rows="2" collapse="never"/>
    <margin top="5">ignored</margin>
    <static><area target="all" top="10" left="15" width="180" height="20"/>
      <text top="1" left="2" width="50" height="6" font-size="9">$p / $P</text></static>
    <flow flow-type="normal">
      <area target="1" top="30" left="15" width="180" height="250" cols="2" col-margin="3"/>
      <list collapse="never" flow-type="single">
        <list-head height="8"><text height="8">Class</text></list-head>
        <column-head height="6"/><column-foot height="4"/><list-foot height="5"/>
        <lines><line height="5"><text>1</text><separator position="20"/></line>
               <line height="5"><border x1="0" y1="5" x2="180" y2="5"/></line></lines>
      </list>
    </flow>
    <message cancel-print="true">Check the printer</message>
    <message>Second</message>)");
  ASSERT_TRUE(book);
  EXPECT_EQ(book->PaperName(), QStringLiteral("A4"));
  EXPECT_EQ(book->Orientation(), QStringLiteral("portrait"));
  EXPECT_EQ(book->PaperWidth(), 210);
  EXPECT_EQ(book->PaperHeight(), 297);
  EXPECT_EQ(book->Rows(), 2);
  EXPECT_FALSE(book->Collapse());

  ASSERT_EQ(book->StaticAreaTable().size(), 1);
  const auto& stat = *book->StaticAreaTable().first();
  EXPECT_EQ(stat.ItemType, opitStatic);
  ASSERT_EQ(stat.AreaItemList->size(), 1) << "areas go to the position table only";
  EXPECT_EQ(stat.AreaItemList->first()->Value, QStringLiteral("$p / $P"));
  // The document says "all" and the key is found as "ALL". Selectors are therefore matched without
  // regard to case, which is also why "all" next to "ALL" counts as a duplicate further down.
  ASSERT_TRUE(stat.AreaPositionTable->HasKey(QStringLiteral("ALL")));

  ASSERT_EQ(book->FlowAreaTable().size(), 1);
  const auto& flow = *book->FlowAreaTable().first();
  EXPECT_EQ(flow.ItemType, opitFlow);
  const auto& area = *flow.AreaPositionTable->Item(QStringLiteral("1"));
  EXPECT_EQ(area.ItemType, opitArea);
  EXPECT_EQ(area.AreaCols, 2);
  EXPECT_EQ(area.AreaColMargin, 3);
  EXPECT_EQ(area.AreaTop, 30);
  // The flow's first child element is its area, but areas are kept out of the item list, so
  // first() is the list.
  const auto& list = *flow.AreaItemList->first();
  EXPECT_EQ(list.ItemType, opitList);
  EXPECT_FALSE(list.ListCanCollapse);
  // "single" means a single column on a list, while the same word on a flow means a single page.
  EXPECT_EQ(list.FlowType, opftSingleColumn);
  // The four head and foot blocks sit in fields of their own, so the list's AreaItemList holds
  // just the two lines.
  EXPECT_EQ(list.ListHead->ItemType, opitListHead);
  EXPECT_EQ(list.ListHead->AreaHeight, 8);
  EXPECT_EQ(list.ListHead->AreaItemList->first()->Value, QStringLiteral("Class"));
  EXPECT_EQ(list.ListColumnHead->ItemType, opitColumnHead);
  EXPECT_EQ(list.ListColumnFoot->AreaHeight, 4);
  EXPECT_EQ(list.ListFoot->ItemType, opitListFoot);
  ASSERT_EQ(list.AreaItemList->size(), 2);
  EXPECT_EQ(list.AreaItemList->at(0)->ItemType, opitLine);
  EXPECT_EQ(list.AreaItemList->at(0)->AreaItemList->at(1)->ItemType, opitSeparator);
  EXPECT_EQ(list.AreaItemList->at(0)->AreaItemList->at(1)->SeparatorPosition, 20);
  EXPECT_EQ(list.AreaItemList->at(1)->AreaItemList->first()->X2, 180);

  ASSERT_EQ(book->MessageTable().size(), 2);
  EXPECT_TRUE(book->MessageTable().at(0)->CancelPrint);
  EXPECT_EQ(book->MessageTable().at(0)->ItemType, opitMessageBox);
  EXPECT_EQ(book->MessageTable().at(1)->Value, QStringLiteral("Second"));
  EXPECT_FALSE(book->MessageTable().at(1)->CancelPrint);
  // Also shows that the text inside the margin element is passed over without a message.
  EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST_F(PrintDocumentReaderTest, PaperAndListAttributes) {
  // A missing rows gives 1, an empty one 0, and 2.5 is kept as 2. Collapsing is turned off by the
  // exact word "never"; "Never" leaves it on. In the last row the second paper element has no rows
  // and the result is 1, not 3, so a later paper replaces the earlier one instead of adding to it.
  const struct {
    const char* paper;
    int rows;
    bool collapse;
  } papers[] = {{"<paper/>", 1, true},
                {"<paper rows=\"\"/>", 0, true},
                {"<paper rows=\"2.5\"/>", 2, true},
                {"<paper collapse=\"Never\"/>", 1, true},
                {"<paper collapse=\"never\"/>", 1, false},
                {"<paper rows=\"3\"/><paper/>", 1, true}};
  for (const auto& c : papers) {
    auto book = Read(c.paper);
    ASSERT_TRUE(book) << c.paper;
    EXPECT_EQ(book->Rows(), c.rows) << c.paper;
    EXPECT_EQ(book->Collapse(), c.collapse) << c.paper;
  }
  // Expected values when the same word stands on a flow (setType) and on a list (listType). They
  // differ for "single" and "single-column". The words are case-sensitive: "Single-Page" falls
  // back to normal on both.
  const struct {
    const char* flow;
    OrvikPrintFlowType setType;
    OrvikPrintFlowType listType;
  } flows[] = {
      {"", opftNormal, opftNormal},
      {"single-column", opftSinglePage, opftSingleColumn},
      {"single", opftSinglePage, opftSingleColumn},
      {"single-page", opftSinglePage, opftSinglePage},
      {"Single-Page", opftNormal, opftNormal},
  };
  for (const auto& c : flows) {
    const QByteArray type = c.flow;
    // One read covers both columns of the table, since the word is put on the flow and on the list
    // inside it.
    auto book = Read("<flow flow-type=\"" + type + "\"><list flow-type=\"" + type + "\"/></flow>");
    ASSERT_TRUE(book) << c.flow;
    const auto& flow = *book->FlowAreaTable().first();
    EXPECT_EQ(flow.FlowType, c.setType) << c.flow;
    EXPECT_EQ(flow.AreaItemList->first()->FlowType, c.listType) << c.flow;
  }
}

TEST_F(PrintDocumentReaderTest, TextAttributes) {
  // Pairs one element with a check on the item read from it. The overflow cases depend on the
  // width: a text with a width and no overflow attribute is hidden beyond its box, while a text
  // without a width gets none, as it has no box to leave.
  const struct {
    const char* element;
    std::function<bool(const clsPrintItem&)> check;
  } cases[] = {
      {"<text>a</text>",
       [](const clsPrintItem& t) {
         // The values of a text without attributes. Width and height of the characters are
         // percentages, so 100 means unchanged.
         return t.ItemType == opitText && t.TextAlign == opatLeft && t.TextValign == opvtTop &&
                t.TextOverFlow == optoftNone && t.FontWidth == 100 && t.FontHeight == 100 &&
                t.TextOrientation == opotLandscape && t.TextAutoScale == otastNone && !t.FontBold &&
                t.ForeColor == 0;
       }},
      {"<text width=\"12\">a</text>",
       [](const clsPrintItem& t) { return t.TextOverFlow == optoftHidden; }},
      {"<text width=\"12\" overflow=\"next\">a</text>",
       [](const clsPrintItem& t) { return t.TextOverFlow == optoftNewLine; }},
      {"<text width=\"12\" overflow=\"none\">a</text>",
       [](const clsPrintItem& t) { return t.TextOverFlow == optoftNone; }},
      {"<text align=\"equal\" valign=\"equal\">a</text>",
       [](const clsPrintItem& t) { return t.TextAlign == opatLeft && t.TextValign == opvtTop; }},
      {"<formed-text align=\"equal\" valign=\"equal\">a</formed-text>",
       [](const clsPrintItem& t) {
         // "equal" counts for formed text only. The plain text in the case before has the same
         // attributes and falls back to left and top.
         return t.ItemType == opitFormedText && t.TextAlign == opatEqual &&
                t.TextValign == opvtEqual;
       }},
      {"<text align=\"center\" valign=\"middle\">a</text>",
       [](const clsPrintItem& t) {
         return t.TextAlign == opatCenter && t.TextValign == opvtMiddle;
       }},
      {"<text align=\"Right\" valign=\"bottom\">a</text>",
       [](const clsPrintItem& t) { return t.TextAlign == opatLeft && t.TextValign == opvtBottom; }},
      {"<text font-bold=\"TRUE\" font-italic=\"-1\">a</text>",
       [](const clsPrintItem& t) { return t.FontBold && t.FontItalic; }},
      {"<text font-bold=\"0\" font-size=\"10.5pt\">a</text>",
       [](const clsPrintItem& t) { return !t.FontBold && t.FontSize == 10.5f; }},
      {"<text fore-color=\"#FF0000\">a</text>",
       [](const clsPrintItem& t) { return t.ForeColor == 255; }},
      {"<text fore-color=\"#0000ff\">a</text>",
       [](const clsPrintItem& t) { return t.ForeColor == 0xFF0000; }},
      {"<text fore-color=\"#F00\">a</text>",
       [](const clsPrintItem& t) { return t.ForeColor == 0; }},
      {"<text fore-color=\"#12345G\">a</text>",
       [](const clsPrintItem& t) { return t.ForeColor == 0; }},
      {"<text space=\"trim\">  a b  </text>",
       [](const clsPrintItem& t) { return t.TextSpace == optstTrim && t.Value == "a b"; }},
      {"<text space=\"delete\"> a\xe3\x80\x80 b </text>",
       [](const clsPrintItem& t) { return t.TextSpace == optstDelete && t.Value == "ab"; }},
      {"<text space=\"Trim\"> a </text>",
       [](const clsPrintItem& t) { return t.TextSpace == optstNone && t.Value == " a "; }},
      {"<text format=\"0.00\" condition=\"PAGE=A4\" font-face=\"Arial\">12.5</text>",
       [](const clsPrintItem& t) {
         // The space cases above differ in reach. "trim" removes the outer blanks and keeps the
         // inner one, so "  a b  " becomes "a b". "delete" removes the inner ones too, including
         // the full-width blank U+3000 written as three UTF-8 bytes. "Trim" with a capital is not
         // recognised and leaves the value untouched.
         return t.TextFormat == "0.00" && t.ValidCondition == "PAGE=A4" && t.FontName() == "Arial";
       }},
      {"<formed-text font-width=\"80.5\" font-height=\"120\" "
       "orientation=\"portrait\">a</formed-text>",
       [](const clsPrintItem& t) {
         return t.FontWidth == 80 && t.FontHeight == 120 && t.TextOrientation == opotPortrate;
       }},
      {"<formed-text orientation=\"landscale\" width=\"9\" overflow=\"new\" "
       "scale=\"justfit\">a</formed-text>",
       [](const clsPrintItem& t) {
         // A scaled text is made to fit its box, so the overflow "new" is dropped and reads as
         // none.
         return t.TextOrientation == opotLandscape && t.TextAutoScale == otastJustFit &&
                t.TextOverFlow == optoftNone;
       }},
      {"<formed-text width=\"9\" overflow=\"new\" scale=\"Fixed\">a</formed-text>",
       [](const clsPrintItem& t) {
         // The counterpart: "Fixed" with a capital is no known scale, so no scaling applies and
         // the same overflow "new" stays in force.
         return t.TextAutoScale == otastNone && t.TextOverFlow == optoftNewLine;
       }},
      {"<border x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\" border-width=\"0.5\" fore-color=\"00FF00\" "
       "condition=\"c=1\"/>",
       [](const clsPrintItem& t) {
         // Colours hold red in the lowest byte and blue in the highest. "#FF0000" becomes 255,
         // "#0000ff" becomes 0xFF0000, and green stays in the middle, so "00FF00" becomes 0xFF00.
         // The leading # may be missing, but three digits or a letter outside A to F give 0.
         return t.ItemType == opitBorder && t.X1 == 1 && t.Y2 == 4 && t.BorderWidth == 0.5f &&
                t.ForeColor == 0xFF00 && t.ValidCondition == "c=1";
       }},
  };
  for (const auto& c : cases) {
    const auto item = FirstFlowItem(c.element);
    ASSERT_TRUE(item) << c.element;
    EXPECT_TRUE(c.check(*item)) << c.element;
  }
  // Unknown words and malformed colours fall back without a message. A bad yes/no value is treated
  // differently: font-bold="yes" ends the whole read in the failure test.
  EXPECT_TRUE(prompt.Records().isEmpty());
}

TEST_F(PrintDocumentReaderTest, AreasAreFoundUnderEachSelectorOfTheirTarget) {
  auto book = Read(R"(<static>
      <area target="1, 3" height="5"/><area target="" height="6"/><area target="2-4" height="7"/>
    </static>)");
  ASSERT_TRUE(book);
  // Three areas give three keys, but not one each: "1, 3" is split into two, the empty target adds
  // none, and "2-4" stays a single key instead of being spread over 2, 3 and 4.
  const PrintPositionTable& table = *book->StaticAreaTable().first()->AreaPositionTable;
  EXPECT_EQ(table.Count(), 3);
  // Compares pointers. Both selectors lead to the same area object, so a change made through one
  // is seen through the other.
  EXPECT_EQ(table.Item(QStringLiteral("1")), table.Item(QStringLiteral("3")));
  EXPECT_EQ(table.Item(QStringLiteral("1"))->AreaTarget, QStringLiteral("1,3"));
  EXPECT_EQ(table.Item(QStringLiteral("2-4"))->AreaHeight, 7);
  EXPECT_EQ(table.Item(QStringLiteral("1"))->AreaCols, 1) << "one column by default";
}

TEST_F(PrintDocumentReaderTest, VersionsAndTheLastPrintElement) {
  // Versions compare as decimal numbers: 2.3 is more than 2.29 and so counts as newer, although a
  // comparison part by part would call it older. A missing version is accepted. Element names
  // match without their namespace prefix.
  const struct {
    const char* document;
    bool book;
  } cases[] = {
      {"<orvik version=\"2.29\"><print/></orvik>", true},
      {"<orvik><print/></orvik>", true},
      {"<orvik version=\"2.3\"><print/></orvik>", false},
      {"<x:orvik xmlns:x=\"urn:x\"><x:print/></x:orvik>", true},
      {"<orvik><other/></orvik>", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(
        manager.ParseXmlFile(Write(QStringLiteral("v.xml"), c.document), QString()) != nullptr,
        c.book)
        << c.document;
  // The prompt has gathered the messages of all five reads, so a single entry means that the
  // document without a print element gave a null book silently.
  EXPECT_EQ(prompt.MessageTexts(), QStringList{QStringLiteral("[ParseXmlFile] ")})
      << "only the newer version speaks; no print element is silent";

  // With two print elements the last one decides the book.
  auto book =
      manager.ParseXmlFile(Write(QStringLiteral("two.xml"),
                                 "<orvik><print><paper name=\"A3\"/></print>\n<print><paper "
                                 "name=\"B5\"/></print></orvik>"),
                           QString());
  ASSERT_TRUE(book);
  EXPECT_EQ(book->PaperName(), QStringLiteral("B5"));
  // The quoted name of a document is read without its quotes.
  EXPECT_TRUE(manager.ParseXmlFile(
      QLatin1Char('"') + dir.filePath(QStringLiteral("two.xml")) + QLatin1Char('"'), QString()));
}

TEST_F(PrintDocumentReaderTest, FailuresShowOneMessageAndGiveNoBook) {
  // Only the start of a message is compared, as the rest varies. The bracketed name tells which
  // stage gave up. Some inputs are accepted elsewhere: a comment is refused under print, yet
  // skipped inside an area, and an empty font-bold is an error, whereas an empty rows on paper is
  // read as 0.
  const struct {
    QString document;
    QString message;
  } cases[] = {
      {QStringLiteral("<orvik><print>"), QStringLiteral("[ParseXmlFile] Cannot load ")},
      {QStringLiteral("<report/>"), QStringLiteral("[ParseXmlFile] Irregular top node name")},
      {QStringLiteral("<orvik>text<print/></orvik>"), QStringLiteral("[ParseXmlFile] ")},
      {QStringLiteral("<orvik><print><!-- c --></print></orvik>"),
       QStringLiteral("[ParseXmlFile] ")},
      {QStringLiteral("<orvik><print><flow><text font-bold=\"yes\"/></flow></print></orvik>"),
       QStringLiteral("[ParseArea] ")},
      {QStringLiteral("<orvik><print><flow><text font-bold=\"\"/></flow></print></orvik>"),
       QStringLiteral("[ParseArea] ")},
      {QStringLiteral("<orvik><print><static><area target=\"all\"/><area target=\"ALL\"/>"
                      "</static></print></orvik>"),
       QStringLiteral("[ParseArea] ")},
      {QStringLiteral("<orvik><print><flow><list><list-head><area/></list-head></list></flow>"
                      "</print></orvik>"),
       QStringLiteral("[ParseArea] ")},
      {QStringLiteral("<orvik><print><flow><list>x</list></flow></print></orvik>"),
       QStringLiteral("[ParseList] ")},
      {QStringLiteral("<orvik><print><flow><list><lines><!-- c --></lines></list></flow>"
                      "</print></orvik>"),
       QStringLiteral("[ParseList] ")},
  };
  for (const auto& c : cases) {
    // A prompt for this pass alone, so that the count below belongs to one document.
    Platform::ScriptedPrompt local;
    Platform::ScopedPrompt scope(local);
    const QString path = Write(QStringLiteral("bad.xml"), c.document.toUtf8());
    EXPECT_FALSE(manager.ParseXmlFile(path, QString())) << c.document.toStdString();
    // Exactly one entry means a failure deep in a list or area is not reported again on its way up
    // to ParseXmlFile. Being an ASSERT, it also protects the calls to first() below.
    ASSERT_EQ(local.Records().size(), 1) << c.document.toStdString();
    EXPECT_TRUE(local.Records().first().message.text.startsWith(c.message))
        << local.Records().first().message.text.toStdString();
    EXPECT_EQ(local.Records().first().message.icon, Platform::Prompt::Icon::Critical);
  }
}

TEST_F(PrintDocumentReaderTest, AFailedSetStopsTheReadingAndGivesNoBook) {
  // Printing what was read before the failure would print half a document.
  EXPECT_FALSE(Read("<static/><flow><text font-italic=\"maybe\"/></flow><static/>"));
  EXPECT_EQ(prompt.MessageTexts().size(), 1);
}

TEST_F(PrintDocumentReaderTest, ParseAreaFillsAnItemOfTheCaller) {
  // Five child nodes, of which the text and the image are wanted.
  const auto node = Platform::XmlDocument::LoadText(
      "<print-style><x/><text>a</text><!-- c -->b<image>logo.png</image></print-style>");
  ASSERT_TRUE(node);
  clsPrintItem flow;
  flow.ItemType = opitFlow;
  // The path of the document serves only to find its folder: d.xml is not written in this test,
  // and neither is logo.png. The last argument is the style id, left empty here, so the picture is
  // looked for beside the document.
  EXPECT_TRUE(manager.ParseArea(node->Root(), flow, dir.filePath(QStringLiteral("d.xml")), {}));
  ASSERT_EQ(flow.AreaItemList->size(), 2) << "unknown elements, comments and texts are skipped";
  EXPECT_EQ(flow.AreaItemList->at(1)->Value, dir.filePath(QStringLiteral("logo.png")));
}

TEST_F(PrintDocumentReaderTest, PicturesComeFromTheStylesFolderOnly) {
  const QString styleFolder = dir.filePath(QStringLiteral("styles/Print"));
  QDir().mkpath(styleFolder);
  // The lookup names a definition file, and pictures start from the folder that holds it.
  // Result.xml itself is not created.
  styles.files[QStringLiteral("STYLE_x")] = styleFolder + QStringLiteral("/Result.xml");
  QDir().mkpath(dir.filePath(QStringLiteral("secret")));
  // A link that lies inside the style folder but leads out of it, for the last case of the table.
  QFile::link(dir.filePath(QStringLiteral("secret")), styleFolder + QStringLiteral("/link"));

  // Backslashes count as separators, and a step up is allowed while the cleaned path stays inside
  // the folder: "img/../logo.png" ends as "logo.png". Paths that climb out, absolute paths, drive
  // letters and network shares are refused with a style, as is a path that leaves through a link.
  const struct {
    const char* text;
    const char* style;
    QString value;  // empty: refused
  } cases[] = {
      {"logo.png", "STYLE_x", styleFolder + QStringLiteral("/logo.png")},
      {"img\\logo.png", "STYLE_x", styleFolder + QStringLiteral("/img/logo.png")},
      {"img/../logo.png", "STYLE_x", styleFolder + QStringLiteral("/logo.png")},
      {"logo.png", "STYLE_unknown", dir.filePath(QStringLiteral("logo.png"))},
      {"logo.png", "", dir.filePath(QStringLiteral("logo.png"))},
      {"../secret.png", "STYLE_x", QString()},
      {"..\\..\\secret.png", "STYLE_x", QString()},
      {"/etc/passwd", "STYLE_x", QString()},
      {"C:\\secret.png", "STYLE_x", QString()},
      {"\\\\server\\share\\secret.png", "STYLE_x", QString()},
      {"link/key.png", "STYLE_x", QString()},
  };
  for (const auto& c : cases) {
    Platform::ScriptedPrompt local;
    Platform::ScopedPrompt scope(local);
    // Clears the file so that it exists in the linked case alone. The accepted cases run without
    // their picture files, so a name is resolved here without the picture having to exist.
    QFile::remove(dir.filePath(QStringLiteral("secret/key.png")));
    // The linked case gets a real file behind the link, so its refusal cannot be put down to a
    // missing picture. The file may stay empty, as the path alone decides.
    if (QByteArray(c.text).startsWith("link")) {
      QFile key(dir.filePath(QStringLiteral("secret/key.png")));
      ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    }
    auto book = Read(QByteArray("<flow><image top=\"1\">") + c.text + "</image></flow>",
                     QString::fromLatin1(c.style));
    // An empty value marks a refusal: no book at all, rather than a book without the picture.
    if (c.value.isEmpty()) {
      EXPECT_FALSE(book) << c.text;
      ASSERT_FALSE(local.MessageTexts().isEmpty()) << c.text;
      EXPECT_TRUE(local.MessageTexts().first().startsWith(QStringLiteral("[ParseArea] ")));
    } else {
      ASSERT_TRUE(book) << c.text;
      const auto& image = *book->FlowAreaTable().first()->AreaItemList->first();
      EXPECT_EQ(image.ItemType, opitImage);
      EXPECT_EQ(image.AreaTop, 1);
      EXPECT_EQ(image.Value, c.value) << c.text;
    }
  }
}

}  // namespace
