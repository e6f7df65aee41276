/*
 * Drives the print style editor window with simulated clicks and key presses and checks what lands
 * in the style definition files. The fixture writes two XML definitions to the user style folder
 * and has the style table read them. Tests then open an editor by style key, edit through its
 * widgets, press OK or another button, and parse the file again. Some tests go further and reload
 * the style table or print to a PDF to see that the saved definition still works. The table, the
 * file paths and a scripted prompt that collects messages are shared through the fixture, so a
 * definition with a new key must be written before SearchStyles and a key must be in the table
 * before its editor is opened.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

#include "client/base/clsStyleItem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/services/FakePrinterDevices.h"
#include "client/services/PrintTestBooks.h"
#include "client/styles/clsStyleData.h"
#include "client/styles/clsXmlData.h"
#include "common/basCommonFunctionSettings.h"
#include "common/frmTwips.h"
#include "controls/print/frmPrintStyleEdit.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/SampleEventNodes.h"
#include "controls/shell/basClientControlWindows.h"
#include "controls/shell/ctlDialog.h"
#include "controls/shell/ControlFactory.h"
#include "platform/ScriptedPrompt.h"
#include "platform/XmlDocument.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using OrvikClient2::clsStyleItem;
using Platform::XmlNode;
using Editor = frmPrintStyleEdit;

// A list print with all it carries beside its layout: options, additional
// data, selections the editor does not model, a command after the print
// data, items of another kind and item settings no field shows.
const QByteArray kListPrint = R"(<?xml version="1.0" encoding="UTF-8"?>
<orvik version="2.29" type="application/orvik+xml">
  <style>
    <name>Start list print</name>
    <version>1.5</version>
    <author>Orvik</author>
    <target>all</target>
    <data>start-list</data>
    <method>print</method>
    <type>start-list</type>
    <previewable>true</previewable>
    <priority>3</priority>
    <select>
      <class default="all"/>
      <club default="nothing"/>
      <second-printer/>
      <intermediate/>
      <printer paper="true"/>
      <print-style/>
    </select>
    <option><param name="MODE" title="Mode" default="short"><choice value="short">Short</choice></param></option>
    <additional-data>race-points</additional-data>
    <command>
      <create-print-data>
        <data-type>start-list</data-type>
        <line-height>6.5</line-height>
        <page-break>TRUE</page-break>
        <list-head height="10"><text left="0" top="2" font-size="12">%%name%%</text></list-head>
        <list-foot height="5"/>
        <column-head height="5"><text>%%name%% (cont.)</text></column-head>
        <column-foot height="5"/>
        <print-style>
          <text left="0" top="0" width="20" height="5" font-face="sans-serif" font-size="9" space="trim" format="0000" condition="MODE=short">%%start-number%%</text>
          <border x1="0" y1="5" x2="180" y2="5" border-width="0.2"/>
          <formed-text left="25" top="0" width="80" height="5" font-size="9" scale="fixed" overflow="new-line" font-width="80">%%name%%</formed-text>
          <text left="110" top="0" font-size="9" align="equal" fore-color="#FF0000">%%club%%</text>
        </print-style>
      </create-print-data>
      <store var="1" value="ran"/>
      <action><print method="print-data"/></action>
    </command>
  </style>
</orvik>
)";

// One page per competitor: a portrait formed text, and a name far up the page.
const QByteArray kCompetitorPrint = R"(<?xml version="1.0" encoding="UTF-8"?>
<orvik version="2.29" type="application/orvik+xml">
  <style>
    <name>Test sheet</name>
    <target>competitor</target>
    <method>print</method>
    <type>personal-report</type>
    <select><printer/></select>
    <command>
      <create-print-data>
        <data-type>competitor</data-type>
        <print-style>
          <formed-text left="10" top="40" width="20" height="120" font-size="20" orientation="portrait" font-height="150">%%name%%</formed-text>
          <text left="10" top="10" width="190" height="20" font-face="DejaVu Sans" font-size="28" font-bold="true">MMMMMMMMMM</text>
        </print-style>
      </create-print-data>
      <action><print method="print-data"/></action>
    </command>
  </style>
</orvik>
)";

// A key joins the target, method, type and name of the definition with underscores: all, print,
// start-list and "Start list print" here. Changing one of those elements in the XML constants
// means changing the key too.
const QString kListKey = QStringLiteral("STYLE_all_print_start-list_Start list print");
const QString kCompetitorKey = QStringLiteral("STYLE_competitor_print_personal-report_Test sheet");

QStringList Entries(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

// A click where a button or a check box takes it.
void Click(QWidget* widget) {
  // Eight pixels from the left edge hits the indicator of a check box. The centre of a wide check
  // box can lie beyond its label, where a click does nothing.
  ClickWidgetAt(widget, QPoint(8, widget->height() / 2));
}

// Sends one key press per UTF-16 unit and leaves focus and selection alone. What is selected in
// the box is therefore replaced by the first character, and without a selection the text goes in
// at the cursor.
void TypeKeys(QWidget* box, const QString& text) {
  for (const QChar character : text) PressKeyOn(box, Qt::Key_unknown, QString(character));
}

// A file that cannot be opened gives empty bytes, the same result as an empty file.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The print-style items of a saved definition.
QList<XmlNode> SavedItems(const Platform::XmlDocument& document) {
  // The path goes through create-print-data because the select element of the list print has a
  // print-style child of its own. Children of all kinds are returned, so the border of the list
  // print counts as position 1.
  return document.Root()
      .FirstDescendant(QStringLiteral("create-print-data"))
      .LastChildElement(QStringLiteral("print-style"))
      .ChildElements();
}

// The root of the sample event with its style table read from the test's
// style folders, and the editors it opens through the dialog launcher's opener.
class PrintStyleEditTest : public ShellTest::SampleEventNodes {
 protected:
  // The base fixture builds the event and its folders first; if that fails, the assertion stops
  // here before root is used.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SampleEventNodes::SetUp());
    styles = root.clientSystem.LocalSystemObject()->StyleDataObject();
    userFolder = styles->StyleFolder();
    defaultFolder = styles->DefaultStyleFolder();
    listFile = userFolder + QStringLiteral("/TestListPrint.xml");
    competitorFile = userFolder + QStringLiteral("/TestSheet.xml");
    Write(listFile, kListPrint);
    Write(competitorFile, kCompetitorPrint);
    // The table learns of the two definitions only here, so this has to follow both writes.
    styles->SearchStyles();
  }

  // Creates missing parent folders and replaces former content. The file is closed when the
  // function returns, so a reader afterwards sees the whole text. A failed assertion leaves only
  // this helper: the test is marked as failed but its body carries on.
  static void Write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  // The new editor, shown and active; nullptr when none opened.
  Editor* Open(const QString& key) {
    // Windows closed before are gone first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Several editors can be open at once, as when a test opens the list print and then the sheet.
    // The windows present beforehand are remembered so that the new one can be told from them.
    const QList<QWidget*> before = OpenWindowList::Windows(QStringLiteral("frmPrintStyleEdit"));
    basClientControl::ShowPrintStyleEditWindow(&root.clientSystem, key);
    for (QWidget* window : OpenWindowList::Windows(QStringLiteral("frmPrintStyleEdit"))) {
      if (before.contains(window)) continue;
      window->activateWindow();
      // Widgets get their focus events only in the active window, and the editor takes over a
      // field's text when focus leaves it. Typing before activation could therefore go unnoticed.
      TestSupport::WaitFor([window] { return window->isActiveWindow(); }, 2000);
      return qobject_cast<Editor*>(window);
    }
    return nullptr;
  }

  // Typed as an operator types, then left with Tab.
  static void Type(QLineEdit* box, const QString& text) {
    // Selecting all first makes the typed text replace the old one, and the Tab moves the focus
    // on, which is what passes the edit to the chosen item. An empty text types nothing and so
    // leaves the old content in place.
    box->setFocus();
    box->selectAll();
    TypeKeys(box, text);
    PressKeyOn(box, Qt::Key_Tab);
  }
  // The text must match an entry exactly. For an unknown one findText gives -1, and setting that
  // index clears the choice instead of failing.
  static void Choose(QComboBox* box, const QString& text) {
    box->setFocus();
    box->setCurrentIndex(box->findText(text));
    PressKeyOn(box, Qt::Key_Tab);
  }
  // The entry's rectangle is in viewport coordinates, so the click goes to the viewport and not to
  // the list itself. Being a mouse click, it also takes the focus from the field being edited,
  // which setting the current row in code would not do.
  static void ClickEntry(Editor& editor, int row) {
    QListWidget* list = editor.ItemList();
    ClickWidgetAt(list->viewport(), list->visualItemRect(list->item(row)).center());
  }

  std::shared_ptr<Platform::XmlDocument> Saved(const QString& path) {
    return Platform::XmlDocument::LoadFile(path);
  }

  // Collects the messages for the whole length of a test, so the expected counts run on from step
  // to step. It is declared before the scope that refers to it and is thus destroyed after it.
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  OrvikClient2::clsStyleData* styles = nullptr;
  // Saving goes to the user folder, also for a style that was read from the default folder. The
  // default folder holds the delivered definitions and is only written by the tests themselves.
  QString userFolder;
  QString defaultFolder;
  QString listFile;
  QString competitorFile;
};

TEST_F(PrintStyleEditTest, ALoadedStyleFillsTheListAndThePanels) {
  Editor* list = Open(kListKey);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->parentWidget(), &mainWindow);
  // The border has no text, so its entry is the bare "[Text] " in second place. List rows and
  // positions in the file therefore match, which the other tests rely on.
  EXPECT_EQ(Entries(list->ItemList()),
            (QStringList{"[Text] %%start-number%%", "[Text] ", "[Text] %%name%%", "[Text] %%club%%"}))
      << "every item is listed, the border too";
  EXPECT_TRUE(list->ListPanel()->isVisible());
  EXPECT_EQ(list->LineHeightBox()->text(), QStringLiteral("6.5"));
  EXPECT_TRUE(list->PageBreakBox()->isChecked()) << "TRUE in capitals counts";
  EXPECT_FALSE(list->FirstPageBox()->isChecked());
  // The list is narrower beside the panel for list prints: 5775 twips here against 8175 for the
  // competitor sheet, where that panel is hidden.
  EXPECT_EQ(list->ItemList()->width(), Common::frmTwips::ToPixels(5775));
  EXPECT_EQ(list->ItemList()->currentRow(), 0);
  EXPECT_TRUE(list->TextPanel()->isVisible());
  EXPECT_TRUE(list->DeleteButton()->isEnabled());
  EXPECT_EQ(list->TextData(Editor::kWidth)->text(), QStringLiteral("20"));
  // The item has no fore-color attribute, so the field shows black, and without the leading #.
  EXPECT_EQ(list->TextData(Editor::kForeColor)->text(), QStringLiteral("000000"));
  EXPECT_EQ(list->ComboData(Editor::kValign)->currentText(), QStringLiteral("top"));
  // Only one of the two font size percentages is offered at a time: the width for landscape text,
  // the height for portrait. This item names no orientation and counts as landscape.
  EXPECT_TRUE(list->TextData(Editor::kFontWidth)->isVisibleTo(list));
  EXPECT_FALSE(list->TextData(Editor::kFontHeight)->isVisibleTo(list));
  ClickEntry(*list, 2);
  EXPECT_EQ(list->ComboData(Editor::kOverflow)->currentText(), QStringLiteral("none"))
      << "a fixed scale reads its overflow as none";
  EXPECT_EQ(list->TextData(Editor::kFontWidth)->text(), QStringLiteral("80"));

  Editor* sheet = Open(kCompetitorKey);
  ASSERT_NE(sheet, nullptr);
  // isVisibleTo asks whether the panel itself was hidden, whatever the state of the window around
  // it.
  EXPECT_FALSE(sheet->ListPanel()->isVisibleTo(sheet));
  EXPECT_EQ(sheet->ItemList()->width(), Common::frmTwips::ToPixels(8175));
  EXPECT_EQ(sheet->ComboData(Editor::kOrientation)->currentText(), QStringLiteral("portrait"));
  EXPECT_TRUE(sheet->TextData(Editor::kFontHeight)->isVisibleTo(sheet));
  EXPECT_FALSE(sheet->TextData(Editor::kFontWidth)->isVisibleTo(sheet));
  EXPECT_EQ(sheet->TextData(Editor::kFontHeight)->text(), QStringLiteral("150"));
}

// Copies of the delivered print styles in the default style folder.
TEST_F(PrintStyleEditTest, TheDeliveredPrintStylesOpenWithTheirLayouts) {
  for (const char* name : {"StartListPrint.xml", "CompetitorSheet.xml"}) {
    // ORVIK_SOURCE_DIR has to name the source tree. When it is unset the path starts at
    // /resources, and FileBytes would then most likely find nothing to copy.
    const QString shipped =
        qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/resources/Style/") + name;
    Write(defaultFolder + QLatin1Char('/') + name, FileBytes(shipped));
  }
  styles->SearchStyles();

  Editor* list = Open(QStringLiteral("STYLE_all_print_start-list_Start list"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Entries(list->ItemList()),
            (QStringList{"[Text] %%start-number%%", "[Text] %%name%%", "[Text] %%club%%",
                         "[Text] %%start%%"}));
  EXPECT_TRUE(list->ListPanel()->isVisible());
  EXPECT_EQ(list->LineHeightBox()->text(), QStringLiteral("6"));
  ClickEntry(*list, 1);
  EXPECT_EQ(list->TextData(Editor::kLeft)->text(), QStringLiteral("35"));
  EXPECT_EQ(list->ComboData(Editor::kAlign)->currentText(), QStringLiteral("left"));
  SaveWindowScreenshot(*list, QStringLiteral("PrintStyleEdit-list-print"));

  Editor* sheet = Open(QStringLiteral("STYLE_competitor_print_personal-report_Competitor sheet"));
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->ItemList()->count(), 7);
  EXPECT_FALSE(sheet->ListPanel()->isVisibleTo(sheet));
  ClickEntry(*sheet, 6);
  EXPECT_EQ(sheet->ComboData(Editor::kOrientation)->currentText(), QStringLiteral("portrait"));
  EXPECT_TRUE(sheet->TextData(Editor::kFontHeight)->isVisibleTo(sheet));
  EXPECT_EQ(sheet->TextData(Editor::kFontHeight)->text(), QStringLiteral("150"));
  EXPECT_EQ(sheet->TextData(Editor::kForeColor)->text(), QStringLiteral("1f4e79"));
  SaveWindowScreenshot(*sheet, QStringLiteral("PrintStyleEdit-competitor-print"));
}

// Each case edits the list print through the window's fields, presses OK
// and reads one saved item back.
TEST_F(PrintStyleEditTest, OkWritesEachSettingAsTheDefinitionFormatHasIt) {
  using Attributes = QList<std::pair<QString, std::optional<QString>>>;
  // The entry is clicked before edit runs, and savedPosition says which child of print-style is
  // compared afterwards. A nullopt value demands that the attribute is missing, which is not the
  // same as an empty one.
  struct Case {
    const char* name;
    int entry;
    std::function<void(Editor&)> edit;
    int savedPosition;  // among the print-style children
    QString element;
    Attributes attributes;  // nullopt: not written
  };
  // The definition says sans-serif, but the saved item carries the resolved font name. That name
  // depends on the fonts of the machine, so the expectation is computed with the application's own
  // function.
  const QString sansSerif = Common::basCommonFunction::ResolvePrintFontName("sans-serif");
  const std::vector<Case> cases{
      {"untouched text keeps what no field shows",
       0,
       [](Editor&) {},
       0,
       "text",
       {{"font-face", sansSerif},
        {"width", "20"},
        {"space", "trim"},
        {"format", "0000"},
        {"condition", "MODE=short"},
        {"fore-color", std::nullopt},
        {"font-bold", std::nullopt},
        {"font-width", std::nullopt},
        {"scale", std::nullopt}}},
      {"equal on a text is written as left; colours in lower case",
       3,
       [](Editor&) {},
       3,
       "text",
       {{"align", "left"}, {"fore-color", "#ff0000"}, {"valign", "top"}}},
      {"a formed text without its features becomes a text",
       2,
       [](Editor& e) {
         // Rounding goes to the even neighbour, so 100.5 becomes 100, which is the same as no
         // scaling. With the scale gone and the overflow already read as none, no feature is left
         // that needs a formed-text, and a plain text without font-width is written.
         Choose(e.ComboData(Editor::kScale), "none");
         Type(e.TextData(Editor::kFontWidth), "100.5");
       },
       2,
       "text",
       {{"font-width", std::nullopt}, {"overflow", "none"}, {"scale", std::nullopt}}},
      {"font width rounds a half to the even neighbour",
       2,
       [](Editor& e) { Type(e.TextData(Editor::kFontWidth), "101.5"); },
       2,
       "formed-text",
       {{"font-width", "102"}, {"scale", "fixed"}, {"orientation", "landscape"}}},
      {"portrait writes the font height, never the width",
       0,
       [](Editor& e) {
         // The orientation has to come first, because the font height box stays hidden until
         // portrait is chosen and a hidden box takes no focus.
         Choose(e.ComboData(Editor::kOrientation), "portrait");
         Type(e.TextData(Editor::kFontHeight), "150");
       },
       0,
       "formed-text",
       {{"orientation", "portrait"}, {"font-height", "150"}, {"font-width", std::nullopt}}},
      {"bold only as true; width 0 and a negative height are not written",
       0,
       [](Editor& e) {
         // The item starts with width 20, height 5 and no bold. One click turns bold on, while 0
         // and -3 make both size attributes disappear from the file instead of being stored as
         // numbers.
         Click(e.CheckData(Editor::kBold));
         Type(e.TextData(Editor::kWidth), "0");
         Type(e.TextData(Editor::kHeight), "-3");
       },
       0,
       "text",
       {{"font-bold", "true"}, {"font-italic", std::nullopt}, {"width", std::nullopt},
        {"height", std::nullopt}}},
      {"leading numbers, clamped to a single",
       0,
       [](Editor& e) {
         // Reading stops at the first character that is no part of a number: "12.5 mm" gives 12.5
         // and "abc" gives 0. A zero position is still written, unlike a zero width. 1e99 exceeds
         // the range of a single and is held at its largest value, written with seven digits as
         // 3.402823E+38.
         Type(e.TextData(Editor::kLeft), "12.5 mm");
         Type(e.TextData(Editor::kTop), "abc");
         Type(e.TextData(Editor::kFontSize), "1e99");
       },
       0,
       "text",
       {{"left", "12.5"}, {"top", "0"}, {"font-size", "3.402823E+38"}}},
      {"colours: upper case in, lower case out; three characters give none",
       3,
       [](Editor& e) { Type(e.TextData(Editor::kForeColor), "ABC"); },
       3,
       "text",
       {{"fore-color", std::nullopt}}},
      {"a colour typed in capitals",
       0,
       [](Editor& e) { Type(e.TextData(Editor::kForeColor), "00AAFF"); },
       0,
       "text",
       {{"fore-color", "#00aaff"}}},
  };
  // OK overwrites the file, so the original bytes are put back before the next case. The style
  // table need not be searched again, as the key and the path stay the same.
  const QByteArray original = FileBytes(listFile);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(listFile, original);
    Editor* editor = Open(kListKey);
    ASSERT_NE(editor, nullptr);
    ClickEntry(*editor, c.entry);
    // Without this check a click that missed would let the edit change another item and make the
    // later failures hard to read.
    ASSERT_EQ(editor->ItemList()->currentRow(), c.entry);
    c.edit(*editor);
    Click(editor->OkButton());
    // A message would mean that saving was refused or went wrong, so its text is shown with the
    // failure.
    EXPECT_TRUE(prompt.MessageTexts().isEmpty()) << prompt.MessageTexts().join(' ').toStdString();
    const auto saved = Saved(listFile);
    ASSERT_TRUE(saved);
    const QList<XmlNode> items = SavedItems(*saved);
    ASSERT_EQ(items.size(), 4);
    const XmlNode item = items.at(c.savedPosition);
    EXPECT_EQ(item.LocalName(), c.element);
    for (const auto& [name, value] : c.attributes)
      EXPECT_EQ(item.Attribute(name), value) << name.toStdString();
    EXPECT_EQ(items.at(1).LocalName(), QStringLiteral("border")) << "other kinds stay in place";
  }
}

// Changes only two settings of the list panel, then compares the rest of the definition: first in
// the raw XML, then through the style table as the application reads it.
TEST_F(PrintStyleEditTest, SavingKeepsEverythingTheEditorDoesNotModel) {
  Editor* editor = Open(kListKey);
  ASSERT_NE(editor, nullptr);
  // A line height of 0 is not accepted as it stands: the file had 6.5, 0 is typed and 7 is saved.
  Type(editor->LineHeightBox(), "0");
  Click(editor->FirstPageBox());
  Click(editor->OkButton());
  EXPECT_FALSE(editor->isVisible()) << "OK closes the window";
  const auto saved = Saved(listFile);
  ASSERT_TRUE(saved);
  const XmlNode command = saved->Root().FirstDescendant(QStringLiteral("create-print-data"));
  EXPECT_EQ(command.LastChildElement(QStringLiteral("line-height")).Text(), QStringLiteral("7"));
  // The file said TRUE; the checked box is written back in lower case.
  EXPECT_EQ(command.LastChildElement(QStringLiteral("page-break")).Text(), QStringLiteral("true"));
  EXPECT_EQ(command.LastChildElement(QStringLiteral("first-page")).Text(), QStringLiteral("true"));
  // These framing areas have no fields in the editor, and a list print that lacks one of them
  // could not be saved again.
  for (const char* area : {"list-head", "list-foot", "column-head", "column-foot"})
    EXPECT_FALSE(command.LastChildElement(QString::fromLatin1(area)).IsNull()) << area;
  EXPECT_EQ(saved->Root().FirstDescendant(QStringLiteral("store")).Attribute(QStringLiteral("value")),
            QStringLiteral("ran"));
  EXPECT_EQ(saved->Root().FirstDescendant(QStringLiteral("list-head")).Text(),
            QStringLiteral("%%name%%"));

  // The style table reads the saved file as the one it was.
  styles->SearchStyles();
  // Looked up after the reload, so that the values below come from the saved file.
  const clsStyleItem* style = styles->StyleItem(kListKey);
  ASSERT_NE(style, nullptr);
  EXPECT_TRUE(style->IsAdditionalDataRequested(QStringLiteral("race-points")));
  EXPECT_EQ(style->ClubSelectionDefault, QStringLiteral("nothing"));
  EXPECT_EQ(style->ClassSelectionDefault, QStringLiteral("all"));
  // These flags stem from children of the select element, which are mostly empty: their mere
  // presence, or the paper attribute of the printer, is the setting. Dropping an empty element on
  // saving would turn one off.
  EXPECT_TRUE(style->SecondPrinterSelectFlag);
  EXPECT_TRUE(style->InterPointSelectFlag);
  EXPECT_TRUE(style->PaperSizeSelectFlag);
  EXPECT_TRUE(style->PrintStyleSelectFlag);
  ASSERT_TRUE(style->OptionList);
  EXPECT_EQ(style->OptionList->size(), 1);
  // 1.5 has an exact float representation, so comparing for equality holds.
  EXPECT_EQ(style->Version, 1.5f);
  EXPECT_EQ(style->Priority, 3);
}

// Starts with four entries and the third chosen. New appends a blank at row 4, Delete takes out
// row 2 and the club moves up into it. The blank, now at row 3, has nothing after it, so deleting
// it leaves no choice. Three items remain to be saved, in their old order.
TEST_F(PrintStyleEditTest, NewAndDeleteKeepTheChoiceThePartSays) {
  Editor* editor = Open(kListKey);
  ASSERT_NE(editor, nullptr);
  ClickEntry(*editor, 2);
  Click(editor->NewButton());
  EXPECT_EQ(editor->ItemList()->count(), 5);
  EXPECT_EQ(editor->ItemList()->item(4)->text(), QStringLiteral("[Text] "));
  EXPECT_EQ(editor->ItemList()->currentRow(), 2) << "New keeps the chosen entry";
  EXPECT_EQ(editor->TextData(Editor::kValue)->text(), QStringLiteral("%%name%%"));

  Click(editor->DeleteButton());
  EXPECT_EQ(editor->ItemList()->currentRow(), 2);
  EXPECT_EQ(editor->ItemList()->currentItem()->text(), QStringLiteral("[Text] %%club%%"))
      << "the entry that followed is chosen";
  ClickEntry(*editor, 3);
  Click(editor->DeleteButton());
  EXPECT_EQ(editor->ItemList()->currentRow(), -1) << "after the last one none is";
  // With no entry chosen there is nothing to edit or delete, so the panel goes away and the button
  // is disabled.
  EXPECT_FALSE(editor->TextPanel()->isVisible());
  EXPECT_FALSE(editor->DeleteButton()->isEnabled());

  Click(editor->OkButton());
  const auto saved = Saved(listFile);
  ASSERT_TRUE(saved);
  QStringList kinds;
  for (const XmlNode& item : SavedItems(*saved)) kinds << item.LocalName() + ':' + item.Text();
  EXPECT_EQ(kinds, (QStringList{"text:%%start-number%%", "border:", "text:%%club%%"}));
}

// A field's edit reaches the item chosen while it was typed, when the
// focus leaves the field for the list, OK or Cancel; Cancel and the close
// box write nothing.
TEST_F(PrintStyleEditTest, AFieldLeftForTheListChangesTheItemItWasTypedFor) {
  Editor* editor = Open(kListKey);
  ASSERT_NE(editor, nullptr);
  QLineEdit* value = editor->TextData(Editor::kValue);
  value->setFocus();
  // Lets pending events run, so that a selection made in response to the focus is in place before
  // it is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(value->selectedText(), value->text()) << "a field selects its text on focus";
  // TypeKeys is used instead of Type, because the Tab in Type would already pass on the edit. Here
  // the click on the list has to do it, and the old item must be updated before the fields are
  // filled from the new one. The whole text is selected, so "No. " replaces it.
  TypeKeys(value, QStringLiteral("No. "));
  ClickEntry(*editor, 2);
  EXPECT_EQ(editor->ItemList()->item(0)->text(), QStringLiteral("[Text] No. "));
  EXPECT_EQ(editor->ItemList()->currentRow(), 2);
  EXPECT_EQ(value->text(), QStringLiteral("%%name%%")) << "then the clicked entry shows";

  QLineEdit* left = editor->TextData(Editor::kLeft);
  left->setFocus();
  left->selectAll();
  TypeKeys(left, QStringLiteral("42"));
  // No Tab comes before the click, so the 42 reaches the item at row 2 only because pressing OK
  // takes the focus from the field.
  Click(editor->OkButton());
  const auto saved = Saved(listFile);
  ASSERT_TRUE(saved);
  EXPECT_EQ(SavedItems(*saved).at(0).Text(), QStringLiteral("No. "));
  EXPECT_EQ(SavedItems(*saved).at(2).Attribute(QStringLiteral("left")), QStringLiteral("42"))
      << "the field left for OK still counts";

  // Taken after the save above, so this is the state that both ways of closing must leave alone.
  const QByteArray before = FileBytes(listFile);
  for (const bool byCancel : {true, false}) {
    Editor* other = Open(kListKey);
    ASSERT_NE(other, nullptr);
    // The Tab in Type has already put the change into the item, and New adds another one. Both
    // exist only in the window when it is closed.
    Type(other->TextData(Editor::kValue), QStringLiteral("changed"));
    Click(other->NewButton());
    if (byCancel) Click(other->CancelButton());
    else other->close();
    EXPECT_EQ(FileBytes(listFile), before) << (byCancel ? "Cancel" : "close box");
  }
}

// A text that takes the language's text keeps doing so while it stands as
// loaded; once the operator changes it, it is the operator's own and no
// language's text replaces it at the next load.
TEST_F(PrintStyleEditTest, AChangedTextNoLongerTakesTheLanguagesText) {
  // Both items get a text-resource, but only the second is edited. The first shows that the
  // attribute outlives a save when its text is left alone.
  QByteArray definition = kCompetitorPrint;
  definition.replace("font-height=\"150\">", "font-height=\"150\" text-resource=\"RES_NO_SUCH_TEXT\">");
  definition.replace("font-bold=\"true\">", "font-bold=\"true\" text-resource=\"RES_NO_SUCH_TEXT\">");
  Write(competitorFile, definition);
  styles->SearchStyles();
  Editor* editor = Open(kCompetitorKey);
  ASSERT_NE(editor, nullptr);
  ClickEntry(*editor, 1);
  Type(editor->TextData(Editor::kValue), QStringLiteral("Sheet"));
  Click(editor->OkButton());
  const auto saved = Saved(competitorFile);
  ASSERT_TRUE(saved);
  const QList<XmlNode> items = SavedItems(*saved);
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items.at(0).Text(), QStringLiteral("%%name%%"));
  EXPECT_EQ(items.at(0).Attribute(QStringLiteral("text-resource")), QStringLiteral("RES_NO_SUCH_TEXT"));
  EXPECT_EQ(items.at(1).Text(), QStringLiteral("Sheet"));
  EXPECT_EQ(items.at(1).Attribute(QStringLiteral("text-resource")), std::nullopt);
}

TEST_F(PrintStyleEditTest, ADeliveredStyleIsSavedToItsCopyAndTheNextPrintUsesIt) {
  // The sheet is a delivered style now.
  QFile::remove(competitorFile);
  // The delivered file has the same name as the user's file that was just removed. The editor's
  // copy is expected under that name in the user folder.
  const QString delivered = defaultFolder + QStringLiteral("/TestSheet.xml");
  Write(delivered, kCompetitorPrint);
  styles->SearchStyles();
  ASSERT_TRUE(styles->StyleItem(kCompetitorKey)->DefaultFolderStyle);

  Editor* editor = Open(kCompetitorKey);
  ASSERT_NE(editor, nullptr);
  ClickEntry(*editor, 1);
  Type(editor->TextData(Editor::kTop), QStringLiteral("200"));
  Click(editor->OkButton());
  EXPECT_EQ(FileBytes(delivered), kCompetitorPrint) << "the delivered file is never written";
  ASSERT_TRUE(QFile::exists(competitorFile));

  // Both folders now hold a definition with the same key. After the search the table must point to
  // the user's copy, or the next print would use the delivered layout.
  styles->SearchStyles();
  clsStyleItem* style = styles->StyleItem(kCompetitorKey);
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(QFileInfo(style->DefinitionFileName).canonicalFilePath(),
            QFileInfo(competitorFile).canonicalFilePath());

  // Printed to a PDF, the big line stands where it was moved to.
  QTemporaryDir pdfFolder;
  const QString pdf = pdfFolder.filePath(QStringLiteral("sheet.pdf"));
  // The one device, Desk, prints into the PDF file. The device list is declared before the scope
  // that refers to it and so outlives it.
  FakePrinterDevices printers{{{QStringLiteral("Desk"), Platform::PrinterPaper::kPaperA4, 150, {}, {}}},
                              pdf};
  Platform::ScopedPrinterDevices printerScope{printers};
  style->PrinterDeviceName = QStringLiteral("Desk");
  const QString runner = Main(root).RunnerDataTable()->Item(1)->ObjectId();
  ASSERT_TRUE(root.clientSystem.XmlDataObject()->ApplyStyle(style, runner, false, true));
  const QImage page = PrintTestBooks::RenderPdfPage(pdf);
  ASSERT_FALSE(page.isNull());
  // 10 pixels a millimetre: ink between 200 and 220 mm, none at 10 to 30 mm.
  const QRect moved(100, 2000, 1800, 200);
  const QRect formerly(100, 100, 1800, 200);
  EXPECT_FALSE(PrintTestBooks::InkBounds(page, moved).isNull());
  EXPECT_TRUE(PrintTestBooks::InkBounds(page, formerly).isNull());
}

// Bad ground: nothing is written, and the operator is told why.
TEST_F(PrintStyleEditTest, OkRefusesAndSaysWhyWhenItCannotSaveWhole) {
  // An area the print manager stops in: the items after it are not read.
  QByteArray faulty = kListPrint;
  // Reading stops at the unknown area, so only the start number before it is listed. Saving that
  // list would lose the three items behind it, which is why OK must refuse.
  faulty.replace("<border x1=", "<area/><border x1=");
  // No new search of the styles is needed: the editor reads the definition from its file when it
  // opens.
  Write(listFile, faulty);
  Editor* editor = Open(kListKey);
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(prompt.MessageTexts().size(), 1) << "the print manager reports the fault";
  EXPECT_EQ(editor->ItemList()->count(), 1);
  Click(editor->OkButton());
  // The count runs on: one message came on opening, the second on OK.
  EXPECT_EQ(prompt.MessageTexts().size(), 2);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(FileBytes(listFile), faulty);
  editor->close();

  // A list print without its framing areas.
  QByteArray noFoot = kListPrint;
  // All items can be read here. The missing column foot alone makes OK refuse, with one more
  // message.
  noFoot.replace("<column-foot height=\"5\"/>", "");
  Write(listFile, noFoot);
  editor = Open(kListKey);
  ASSERT_NE(editor, nullptr);
  Click(editor->OkButton());
  EXPECT_EQ(prompt.MessageTexts().size(), 3);
  EXPECT_EQ(FileBytes(listFile), noFoot);
  editor->close();

  // A target that cannot be replaced: the old definition stays whole and
  // the window open with its edits.
  Write(listFile, kListPrint);
  editor = Open(kListKey);
  ASSERT_NE(editor, nullptr);
  Type(editor->TextData(Editor::kLeft), QStringLiteral("3"));
  // A folder at the path of the file makes the write fail without relying on file permissions,
  // which a privileged user would bypass.
  QFile::remove(listFile);
  ASSERT_TRUE(QDir().mkpath(listFile)) << "a folder where the file was";
  Click(editor->OkButton());
  ASSERT_EQ(prompt.MessageTexts().size(), 4);
  EXPECT_TRUE(prompt.MessageTexts().last().contains(QStringLiteral("Cannot write")));
  EXPECT_TRUE(editor->isVisible());
  ASSERT_TRUE(QDir(listFile).removeRecursively());
  // The file is gone by now, so this save depends on the definition the window still holds,
  // together with the edit made before the failed attempt.
  Click(editor->OkButton());
  EXPECT_FALSE(editor->isVisible()) << "OK can be pressed again";
  ASSERT_TRUE(Saved(listFile));
  EXPECT_EQ(SavedItems(*Saved(listFile)).at(0).Attribute(QStringLiteral("left")), QStringLiteral("3"));
}

// Opening has to fail with a message and an exception, and no window may be left behind.
TEST_F(PrintStyleEditTest, AStyleWithoutALayoutOrDefinitionDoesNotOpen) {
  Write(userFolder + QStringLiteral("/Export.xml"),
        "<orvik version=\"2.29\"><style><name>Export</name><target>all</target><method>file</method>"
        "<type>result-list</type><command><export/></command></style></orvik>");
  styles->SearchStyles();
  // Removed only after the search, so the table still knows the key while its file is gone. In the
  // other order the style would not be found at all, which is a different failure.
  QFile::remove(competitorFile);
  struct Case {
    QString key;
    QString message;
  };
  const Case cases[] = {
      {QStringLiteral("STYLE_all_file_result-list_Export"), QStringLiteral("no print layout")},
      {kCompetitorKey, QStringLiteral("cannot be read")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key.toStdString());
    // Counted afresh for each case, so that exactly one new message is required, whatever came
    // before.
    const qsizetype messages = prompt.MessageTexts().size();
    EXPECT_THROW(basClientControl::ShowPrintStyleEditWindow(&root.clientSystem, c.key),
                 Platform::RuntimeError);
    ASSERT_EQ(prompt.MessageTexts().size(), messages + 1);
    EXPECT_TRUE(prompt.MessageTexts().last().contains(c.message));
    EXPECT_TRUE(OpenWindowList::Windows(QStringLiteral("frmPrintStyleEdit")).isEmpty());
  }
}

// The other tests call the opener directly. This one goes through a dialog control made by the
// factory, which is handed the client system first because the key refers to the styles of that
// client.
TEST_F(PrintStyleEditTest, TheDialogLauncherOpensTheEditorByItsRegisteredName) {
  EXPECT_TRUE(ControlFactory::IsRegistered(QStringLiteral("OrvikControl2.frmPrintStyleEdit")));
  auto* dialog = qobject_cast<ctlDialog*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlDialog"), &mainWindow));
  dialog->setClientSystemObject(&root.clientSystem);
  dialog->ShowPrintStyleEditWindow(kCompetitorKey);
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmPrintStyleEdit")).size(), 1);
}

}  // namespace
}  // namespace OrvikClientCtrl2
