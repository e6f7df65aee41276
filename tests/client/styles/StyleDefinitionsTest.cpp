/*
 * Checks how clsStyleData finds style definitions on disk and turns them into clsStyleItem
 * entries. Tests write small XML files below a temporary home, run the search, and compare the
 * table, or single items looked up by key or number, with what the files said. Files meant for the
 * table must be there before Search, which fills it; GetDomDocument goes back to the disk when it
 * is called. The delivered folder and the user's folder are the two roots, and their order decides
 * which of two styles with one key survives. Cloning is checked on an item built by hand.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "client/base/clsStyleItem.h"
#include "client/base/clsStyleOption.h"
#include "client/network/clsConfigData.h"
#include "client/services/clsPrintBook.h"
#include "client/styles/clsStyleData.h"
#include "platform/XmlDocument.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace {

using namespace OrvikClient2;

// A definition file of one style, or of `styles` written out as they stand.
QByteArray Definition(const QByteArray& styles,
                      const QByteArray& rootAttributes = "version=\"2.29\"") {
  // The default version is one the search accepts, so a file is refused for its version only when
  // a test passes other attributes. With empty attributes the root becomes `<orvik >`, which is
  // still well-formed and has no version.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<orvik " + rootAttributes + ">" + styles +
         "</orvik>";
}

// Target, method and type are fixed here and go into the table key together with the name, so two
// styles made by this helper share a key exactly when they share a name. `more` lands inside the
// style element, after its type.
QByteArray Style(const QByteArray& name, const QByteArray& more = QByteArray()) {
  return "<style><name>" + name +
         "</name><target>all</target><method>print</method><type>result-list</type>" + more +
         "</style>";
}

// Key of a style made by Style(): "Upper" gives STYLE_all_print_result-list_Upper. The parts stand
// in the order target, method, type, name.
QString Key(const QString& name) {
  return QStringLiteral("STYLE_all_print_result-list_") + name;
}

// GoogleTest builds a new fixture for each test, so files, settings and table never carry over.
// The temporary home is the first member: it is built before the settings and the table and
// destroyed after them.
class StyleDefinitionsTest : public ::testing::Test {
 protected:
  // The expected folders are put together from the home's paths instead of being asked from
  // styleData, so that the folder test compares two independent results. The key name is set
  // before the settings are handed to a clsStyleData.
  void SetUp() override {
    settings.setKeyName(QStringLiteral("Orvik\\2.0\\Local"));
    userFolder = home.Documents() + QStringLiteral("/Orvik2/Style");
    defaultFolder = home.Config() + QStringLiteral("/Orvik2/DefaultStyle");
  }

  // Parent folders are made first because QFile::open does not create them. The method returns
  // void because ASSERT_TRUE requires it. The file is closed, and its text flushed, when `file`
  // goes out of scope, so a search right after the call sees the whole text.
  void Write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // The settings go in first because the folders to search come from them. Returning the member
  // lets a test chain the lookup, as in Search().StyleItem(key).
  clsStyleData& Search() {
    styleData.SetLocalSettings(&settings);
    styleData.SearchStyles();
    return styleData;
  }
  // Keeps the table's order, so a comparison checks reading order and replacement as well as
  // presence.
  QStringList Names() const {
    QStringList names;
    for (const auto& style : styleData.Table()) names << style->StyleName;
    return names;
  }

  TemporaryHome home;
  clsConfigData settings;
  // Works with a pointer to `settings`, which is declared above it and therefore outlives it.
  clsStyleData styleData;
  QString userFolder;
  QString defaultFolder;
};

TEST_F(StyleDefinitionsTest, FoldersComeFromTheSettingsOrTheirDefaults) {
  clsStyleData data;
  data.SetLocalSettings(&settings);
  EXPECT_EQ(data.StyleFolder(), userFolder);
  EXPECT_EQ(data.DefaultStyleFolder(), defaultFolder);
  EXPECT_TRUE(QFileInfo(userFolder).isDir()) << "the getter creates the folder";

  const QString mine = home.Path() + QStringLiteral("/mine/styles");
  // The setting keeps the trailing slash as it was given, while StyleFolder() returns the path
  // without it, so a caller can append "/name" and get a single separator.
  data.setStyleFolder(mine + QLatin1Char('/'));
  EXPECT_EQ(settings.Value(QStringLiteral("STYLE"), QStringLiteral("FOLDER")),
            mine + QLatin1Char('/'));
  EXPECT_EQ(data.StyleFolder(), mine);
  EXPECT_TRUE(QFileInfo(mine).isDir());
}

// Three of the eight files reach the table. The default folder and its subfolders are read before
// the user's folder, and a folder's own files before those of its subfolders, which puts Upper
// ahead of Sub.
TEST_F(StyleDefinitionsTest, TheSearchReadsXmlFilesOfEveryFolderDefaultsFirst) {
  Write(defaultFolder + QStringLiteral("/Lists/Delivered.xml"), Definition(Style("Delivered")));
  // The extension counts in capitals too.
  Write(userFolder + QStringLiteral("/Upper.XML"), Definition(Style("Upper")));
  // Ends in .xml and holds a sound style, yet stays out of the table, its name having a second
  // dot. The folder old.xml two lines below is not entered either, so Inside is not found.
  Write(userFolder + QStringLiteral("/results.old.xml"), Definition(Style("Old")));
  Write(userFolder + QStringLiteral("/notes.txt"), Definition(Style("Text")));
  Write(userFolder + QStringLiteral("/old.xml/Inside.xml"), Definition(Style("Inside")));
  Write(userFolder + QStringLiteral("/Sub/a.xml"), Definition(Style("Sub")));
  // This file is not well-formed, and the next one parses but has the wrong root element. Neither
  // adds a style, and neither keeps the search from going on to Sub.
  Write(userFolder + QStringLiteral("/Broken.xml"), "<orvik><style>");
  Write(userFolder + QStringLiteral("/Other.xml"), "<styles>" + Style("OtherRoot") + "</styles>");
  QStringList searched;
  // Connected before Search because the signal comes while the search runs. The lambda writes to a
  // local list by reference, so styleData must not search again once this test body has ended.
  QObject::connect(&styleData, &clsStyleData::Searching,
                   [&searched](const QString& folder) { searched << folder; });
  Search();
  EXPECT_EQ(Names(), (QStringList{"Delivered", "Upper", "Sub"}));
  // A folder is announced even if it holds no file itself, as the default root does here, and a
  // parent comes before its child.
  EXPECT_EQ(searched, (QStringList{defaultFolder, defaultFolder + "/Lists", userFolder,
                                   userFolder + "/Sub"}));

  const clsStyleItem* delivered = styleData.StyleItem(Key(QStringLiteral("Delivered")));
  ASSERT_NE(delivered, nullptr);
  EXPECT_TRUE(delivered->DefaultFolderStyle);
  // The subfolder is dropped: Lists/Delivered.xml maps to Delivered.xml directly in the user's
  // folder, the place where an overriding file is looked for. A style from the user's own folder
  // has no such path, as `upper` shows.
  EXPECT_EQ(delivered->FileNameInStyleFolder, userFolder + QStringLiteral("/Delivered.xml"));
  EXPECT_EQ(delivered->DefinitionFileName, defaultFolder + QStringLiteral("/Lists/Delivered.xml"));
  // The comparison is exact, so the version has to be held as the float nearest to 2.29.
  EXPECT_EQ(delivered->TargetOrvikVersion, 2.29f);
  // A style without a priority element gets 5. An element that holds no number gives 0 instead,
  // see the style Plain in DefinitionElements.
  EXPECT_EQ(delivered->Priority, 5);
  EXPECT_TRUE(delivered->DefinitionTimeStamp.isValid());
  // Lookup by number counts from 1 in table order, so Delivered is 1, Upper 2 and Sub 3. A number
  // past the end gives null, as an unknown key does.
  const clsStyleItem* upper = styleData.StyleItem(2);
  ASSERT_NE(upper, nullptr);
  EXPECT_FALSE(upper->DefaultFolderStyle);
  EXPECT_TRUE(upper->FileNameInStyleFolder.isEmpty());
  EXPECT_EQ(styleData.StyleItem(QStringLiteral("STYLE_none")), nullptr);
  EXPECT_EQ(styleData.StyleItem(9), nullptr);
  EXPECT_EQ(styleData.DefinitionFileName(Key(QStringLiteral("Upper"))),
            userFolder + QStringLiteral("/Upper.XML"));
  // An empty key gives no value at all, which differs from an empty path.
  EXPECT_EQ(styleData.DefinitionFileName(QString()), std::nullopt);
}

// Versions are compared as decimal numbers, not part by part: 2.3 is more than 2.29 and its file
// is skipped, although 3 is less than 29.
TEST_F(StyleDefinitionsTest, VersionsDecideWhetherAFileIsRead) {
  Write(userFolder + QStringLiteral("/a.xml"), Definition(Style("Current"), "version=\"2.29\""));
  Write(userFolder + QStringLiteral("/b.xml"), Definition(Style("Newer"), "version=\"2.3\""));
  // A root without a version does not keep the file out; its style then reports version 0.
  Write(userFolder + QStringLiteral("/c.xml"), Definition(Style("Plain"), ""));
  Write(userFolder + QStringLiteral("/d.xml"),
        Definition(Style("Wide"), "version=\"\xef\xbc\x92.\xef\xbc\x92\xef\xbc\x90\""));
  Search();
  EXPECT_EQ(Names(), (QStringList{"Current", "Plain", "Wide"}));
  EXPECT_EQ(styleData.StyleItem(Key(QStringLiteral("Plain")))->TargetOrvikVersion, 0.0f);
  EXPECT_EQ(styleData.StyleItem(Key(QStringLiteral("Wide")))->TargetOrvikVersion, 2.2f)
      << "full-width digits count";
}

// Traced through the search: List.xml gives Shared, Kept; a.xml appends Twice; b.xml takes out the
// first Twice and appends its own, then does the same with Shared. What remains is Kept, Twice,
// Shared. Replacement works within one folder as well as across the two roots.
TEST_F(StyleDefinitionsTest, ALaterStyleOfTheSameKeyReplacesTheEarlierAtTheEnd) {
  Write(defaultFolder + QStringLiteral("/List.xml"),
        Definition(Style("Shared", "<author>delivered</author>") + Style("Kept")));
  Write(userFolder + QStringLiteral("/a.xml"),
        Definition(Style("Twice", "<author>first</author>")));
  Write(userFolder + QStringLiteral("/b.xml"),
        Definition(Style("Twice", "<author>second</author>") +
                   Style("Shared", "<author>user</author>")));
  Search();
  EXPECT_EQ(Names(), (QStringList{"Kept", "Twice", "Shared"}));
  EXPECT_EQ(styleData.StyleItem(Key(QStringLiteral("Twice")))->Author, QStringLiteral("second"));
  const clsStyleItem* shared = styleData.StyleItem(Key(QStringLiteral("Shared")));
  EXPECT_EQ(shared->Author, QStringLiteral("user"));
  // The item that wins brings its own flags, so a user's style is not treated as delivered because
  // it took a delivered one's place.
  EXPECT_FALSE(shared->DefaultFolderStyle);
}

// The param of Broken has a name but no title. Before is kept, After is lost although it is sound
// itself, and the next file is read as usual, so one bad style costs only the rest of its own
// file.
TEST_F(StyleDefinitionsTest, ABrokenStyleEndsItsFileKeepingTheStylesBeforeIt) {
  Write(userFolder + QStringLiteral("/a.xml"),
        Definition(Style("Before") + Style("Broken", "<option><param name=\"x\"/></option>") +
                   Style("After")));
  Write(userFolder + QStringLiteral("/b.xml"), Definition(Style("Next file")));
  Search();
  EXPECT_EQ(Names(), (QStringList{"Before", "Next file"}));
}

// The first style uses many elements at once; the second shows the values that stand when elements
// are missing or unusable. The spaces around the name Results are trimmed, or the key used for the
// lookup would not match.
TEST_F(StyleDefinitionsTest, DefinitionElements) {
  Write(userFolder + QStringLiteral("/a.xml"), Definition(R"(
    <style>
      <name> Results </name><author>Club</author><version>1.5</version>
      <target>competitor</target><data>splits</data><method>print</method>
      <type>personal-report</type><priority>2.5</priority>
      <depend>Relay</depend><depend>TEAM</depend><depend>other</depend>
      <previewable>False</previewable>
      <select><class/><course default="nothing"/><club default="mine"/>
        <printer paper="true"/><second-printer/><copy-number/><intermediate/><print-style/></select>
      <option><param name="lost" title="Lost"/></option>
      <option>
        <param name="PAGE" title="Paper" default="A4"><choice value="A4">A4 sheet</choice><choice>Other</choice></param>
        <param name="WITH" title="With splits" type="checkbox"/>
        <param name="NOTE" title="Note" type="textbox" default="x"/>
        <param name="KIND" title="Kind" type="slider"/>
        <other/>
      </option>
      <additional-data>multi-day</additional-data><additional-data>gross-time</additional-data>
      <command><dialog/></command>
    </style>)"));
  Write(userFolder + QStringLiteral("/b.xml"),
        Definition(Style("Plain", "<previewable>false</previewable><priority>x</priority>")));
  Search();
  const clsStyleItem* style =
      styleData.StyleItem(QStringLiteral("STYLE_competitor_print_personal-report_Results"));
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->Author, QStringLiteral("Club"));
  EXPECT_EQ(style->Version, 1.5f);
  EXPECT_EQ(style->DataType, QStringLiteral("splits"));
  // The priority is a whole number, so 2.5 ends up as 2.
  EXPECT_EQ(style->Priority, 2);
  // Each depend element sets one flag, in whatever case it is written (Relay, TEAM), and an
  // unknown value such as "other" is passed over.
  EXPECT_TRUE(style->DependOnRelay);
  EXPECT_TRUE(style->DependOnTeam);
  EXPECT_FALSE(style->DependOnScore);
  EXPECT_TRUE(style->Previewable) << "only \"false\" itself says no";
  // An empty element inside select asks for the selection with the default "all", and a default
  // attribute replaces that. Category is not named there, so its default stays empty, which marks
  // a selection that is not offered.
  EXPECT_EQ(style->ClassSelectionDefault, QStringLiteral("all"));
  EXPECT_EQ(style->CourseSelectionDefault, QStringLiteral("nothing"));
  EXPECT_EQ(style->ClubSelectionDefault, QStringLiteral("mine"));
  EXPECT_TRUE(style->CategorySelectionDefault.isEmpty());
  EXPECT_TRUE(style->PrinterSelectFlag && style->PaperSizeSelectFlag);
  EXPECT_TRUE(style->SecondPrinterSelectFlag && style->PrintCopyNumberSelectFlag);
  EXPECT_TRUE(style->InterPointSelectFlag && style->PrintStyleSelectFlag);
  // With no default of its own, the intermediate selection starts at the finish.
  EXPECT_EQ(style->InterPointObjectId, QStringLiteral("FINISH_POINT"));
  ASSERT_TRUE(style->OptionList);
  ASSERT_EQ(style->OptionList->size(), 4) << "only the last option element counts";
  const auto& page = *style->OptionList->at(0);
  EXPECT_EQ(page.OptionName, QStringLiteral("PAGE"));
  EXPECT_EQ(page.OptionType, osotCombo);
  // The default is also the first selected value, until something else is chosen.
  EXPECT_EQ(page.SelectedValue, QStringLiteral("A4"));
  // A choice without a value attribute is stored with an empty value instead of being skipped.
  // Both lists thus keep the same length, and an index means the same choice in each.
  EXPECT_EQ(*page.ChoiseValueList, (QStringList{"A4", ""}));
  EXPECT_EQ(*page.ChoiseTextList, (QStringList{"A4 sheet", "Other"}));
  EXPECT_EQ(style->OptionList->at(1)->OptionType, osotCheck);
  // A checkbox without a default starts as the text "false", not as an empty text. The unknown
  // type "slider" further down falls back to a combo, as a param without a type does.
  EXPECT_EQ(style->OptionList->at(1)->DefaultValue, QStringLiteral("false"));
  EXPECT_EQ(style->OptionList->at(2)->OptionType, osotText);
  EXPECT_EQ(style->OptionList->at(3)->OptionType, osotCombo);
  EXPECT_EQ(*style->AdditionalData, (QStringList{"multi-day", "gross-time"}));
  EXPECT_TRUE(style->IsAdditionalDataRequested(QStringLiteral("multi-day")));
  // The request is matched with its case, unlike the depend values above.
  EXPECT_FALSE(style->IsAdditionalDataRequested(QStringLiteral("Multi-Day")));

  const clsStyleItem* plain = styleData.StyleItem(Key(QStringLiteral("Plain")));
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->Previewable);
  EXPECT_EQ(plain->Priority, 0);
  // Without their elements, the option list and the additional data are unset, not empty, so code
  // that uses them has to test them before it dereferences them.
  EXPECT_FALSE(plain->OptionList);
  EXPECT_FALSE(plain->AdditionalData);
  EXPECT_FALSE(plain->IsAdditionalDataRequested(QStringLiteral("multi-day")));
  EXPECT_TRUE(plain->ClassSelectionDefault.isEmpty()) << "no select: no selection list";
}

// A text of a definition naming a key of the language files takes the
// language's text where there is one and keeps its own otherwise; a style's
// name stays its key either way.
TEST_F(StyleDefinitionsTest, TextsNamingAKeyTakeTheLanguagesTextWhereItHasOne) {
  InstalledTexts texts;
  Write(userFolder + QStringLiteral("/Named.xml"),
        Definition("<style><name text-resource=\"RES_STYLE_TEXT_CLUB\">Clubs</name>"
                   "<target>all</target><method>print</method><type>result-list</type>"
                   "<option><param name=\"a\" title=\"A\" title-resource=\"RES_STYLE_TEXT_CLASS\"/>"
                   "<param name=\"b\" title=\"B\" title-resource=\"RES_NO_SUCH_TEXT\">"
                   "<choice value=\"x\" text-resource=\"RES_STYLE_TEXT_FINISHED\">X</choice>"
                   "<choice value=\"y\" text-resource=\"RES_NO_SUCH_TEXT\">Y</choice></param>"
                   "</option><command><print-style><text text-resource=\"RES_STYLE_TEXT_CLUB\">T</text>"
                   "</print-style></command></style>"));
  const clsStyleItem* style = Search().StyleItem(Key(QStringLiteral("Clubs")));
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->StyleName, QStringLiteral("Clubs"));
  // The key is built from StyleName, which therefore must not change with the language.
  // ShownName() is the text for display: "Club" from the language file against "Clubs" in the
  // definition.
  EXPECT_EQ(style->ShownName(), QStringLiteral("Club"));
  ASSERT_TRUE(style->OptionList);
  ASSERT_EQ(style->OptionList->size(), 2);
  EXPECT_EQ(style->OptionList->at(0)->Title, QStringLiteral("Class"));
  EXPECT_EQ(style->OptionList->at(1)->Title, QStringLiteral("B"));
  // The choice is made text by text: x has an entry in the language file and y has none, so one
  // list can mix both sources.
  EXPECT_EQ(*style->OptionList->at(1)->ChoiseTextList, (QStringList{"Finished", "Y"}));
  const auto definition = style->GetDomDocument();
  ASSERT_TRUE(definition);
  // The document handed out has its texts replaced as well, except for the style's name, which
  // still reads as the part that goes into the key.
  EXPECT_EQ(definition->Root().FirstDescendant(QStringLiteral("text")).Text(), QStringLiteral("Club"));
  EXPECT_EQ(definition->Root().FirstDescendant(QStringLiteral("name")).Text(), QStringLiteral("Clubs"));
}

// The override goes by file name alone and ignores the subfolder, so Lists/Foo.xml gives way to
// Foo.xml directly in the user's folder.
TEST_F(StyleDefinitionsTest, AUsersFileOfTheSameNameOverridesADeliveredDefinition) {
  Write(defaultFolder + QStringLiteral("/Lists/Foo.xml"), Definition(Style("Delivered")));
  Search();
  clsStyleItem* delivered = styleData.StyleItem(Key(QStringLiteral("Delivered")));
  ASSERT_NE(delivered, nullptr);
  EXPECT_EQ(delivered->GetDomDocument()->Root().FirstDescendant("name").Text(), "Delivered");

  // Written after the search: it is not in the table, but it is what the
  // delivered style now reads, whatever style it defines.
  Write(userFolder + QStringLiteral("/Foo.xml"), Definition(Style("Changed")));
  EXPECT_EQ(delivered->GetDomDocument()->Root().FirstDescendant("name").Text(), "Changed");
  // The flag decides whether the user's folder is consulted. Once it is cleared, the item reads
  // its own DefinitionFileName, although Foo.xml still lies in the user's folder.
  delivered->DefaultFolderStyle = false;
  EXPECT_EQ(delivered->GetDomDocument()->Root().FirstDescendant("name").Text(), "Delivered");
  // The item outlives its file, so GetDomDocument can give null for a style that is still in the
  // table, and callers have to check for it.
  QFile::remove(delivered->DefinitionFileName);
  EXPECT_FALSE(delivered->GetDomDocument());
}

// Three kinds of copying meet here. The list of selected classes is one object behind both styles,
// each option is a new object, and the additional data is copied by value.
TEST_F(StyleDefinitionsTest, ClonesShareSelectionsButNotOptionValues) {
  clsStyleItem style;
  style.StyleName = QStringLiteral("Results");
  style.ClassSelectionObjectIdList = std::make_shared<QStringList>(QStringList{"CLASS_A"});
  style.OptionList.emplace();
  auto option = std::make_shared<clsStyleOption>();
  option->OptionName = QStringLiteral("PAGE");
  option->SelectedValue = QStringLiteral("A4");
  option->ChoiseTextList->append(QStringLiteral("A4"));
  style.OptionList->append(option);
  style.AdditionalData = QStringList{"multi-day"};
  style.VarStore2 = QStringLiteral("kept");
  style.LastPrintBook = std::make_shared<clsPrintBook>();

  const auto copy = style.Clone();
  EXPECT_EQ(copy->StyleName, QStringLiteral("Results"));
  EXPECT_EQ(copy->VarStore2, QStringLiteral("kept"));
  EXPECT_FALSE(copy->LastPrintBook) << "a pending print book stays with its style";
  // Appended through the copy and seen through the original, whose list now has two entries.
  copy->ClassSelectionObjectIdList->append(QStringLiteral("CLASS_B"));
  EXPECT_EQ(style.ClassSelectionObjectIdList->size(), 2);
  copy->OptionList->first()->SelectedValue = QStringLiteral("A3");
  EXPECT_EQ(option->SelectedValue, QStringLiteral("A4"));
  // Compares the pointers, not the texts: the copied option refers to the very list of the
  // original, so a change to its entries shows in both.
  EXPECT_EQ(copy->OptionList->first()->ChoiseTextList, option->ChoiseTextList);
  copy->AdditionalData->append(QStringLiteral("gross-time"));
  EXPECT_EQ(style.AdditionalData->size(), 1);

  // Members that were never set stay unset in the copy; Clone must not dereference them or put
  // empty lists in their place.
  clsStyleItem bare;
  EXPECT_FALSE(bare.Clone()->OptionList);
  EXPECT_FALSE(bare.Clone()->ClassSelectionObjectIdList);
}

// The link Sub/loop leads back to the user's folder and would nest without end; the other leads
// from the user's folder to the default one. A folder reached a second time through a link must
// not be read again.
TEST_F(StyleDefinitionsTest, FolderLinksCannotMakeTheSearchRunAway) {
  Write(userFolder + QStringLiteral("/Sub/a.xml"), Definition(Style("Once")));
  ASSERT_TRUE(QFile::link(userFolder, userFolder + QStringLiteral("/Sub/loop")));
  // The target folder need not exist yet, since a symbolic link only stores a path. The next Write
  // creates it, still ahead of the search.
  ASSERT_TRUE(QFile::link(defaultFolder, userFolder + QStringLiteral("/defaults")));
  Write(defaultFolder + QStringLiteral("/d.xml"), Definition(Style("Delivered")));
  Search();
  EXPECT_EQ(Names(), (QStringList{"Delivered", "Once"}));
  // Read again through the link, the style would count as a user's one and replace the delivered
  // entry, so the flag shows by which way it came.
  EXPECT_TRUE(styleData.StyleItem(Key(QStringLiteral("Delivered")))->DefaultFolderStyle);
}

}  // namespace
