/*
 * Writes small definition files into a temporary folder, loads them with clsDefinition and
 * compares the return value, path, name, target and ordered outputs with what is expected. The
 * table-driven test gives each row a new object, so a refused file must leave name, target and
 * outputs empty there. The two tests at the end load several files into one object, which shows
 * what a new load resets and what it carries over.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "lapprograms/export/clsDefinition.h"

namespace TelvaneExport {
namespace {

// Expected values of one output, compared with the clsOutput at the same position. The rows pair
// type 0 with each-analyzed-xml and type 1 with each-results-xml.
struct LoadedOutput {
  int type;
  QString toXml;
  QString toText;
  QString fileName;
};

// One table row: text is the whole file, and the other fields are what the object must report
// afterwards, also when loads is false.
struct DefinitionCase {
  const char* label;
  QByteArray text;
  bool loads;
  QString name;
  QString target;
  QList<LoadedOutput> outputs;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the struct. Without it a failing row would be printed as a dump of bytes instead of its label.
void PrintTo(const DefinitionCase& c, std::ostream* out) { *out << c.label; }

class DefinitionFolderTest : public ::testing::Test {
 protected:
  // The QFile closes as it goes out of scope, so the bytes are on disk before the caller hands the
  // returned path to the loader.
  QString Write(const QString& name, const QByteArray& text) const {
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::WriteOnly)) file.write(text);
    return file.fileName();
  }
  // Each test gets a new fixture and so a new folder, which is deleted with its files when the
  // fixture ends.
  QTemporaryDir folder;
};

class DefinitionFileTest : public DefinitionFolderTest,
                           public ::testing::WithParamInterface<DefinitionCase> {};

// Being a QByteArray, it also turns the + in the rows into a joining of bytes; two plain literals
// could not be added.
const QByteArray kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
// A document type that allows one output kind with a file name only.
const QByteArray kInternalType =
    "<!DOCTYPE telvane-xhtml [\n"
    "<!ELEMENT telvane-xhtml (name?, each-results-xml*)>\n"
    "<!ELEMENT name (#PCDATA)>\n"
    "<!ELEMENT each-results-xml (output)>\n"
    "<!ELEMENT output (#PCDATA)>\n]>\n";

TEST_P(DefinitionFileTest, LoadsWhatTheFileHolds) {
  const DefinitionCase& c = GetParam();
  const QString path = Write(QStringLiteral("definition.xml"), c.text);
  clsDefinition definition;
  EXPECT_EQ(definition.LoadDefinitionFile(path), c.loads);
  // Holds for the refused rows too: the path is kept whatever the load returns.
  EXPECT_EQ(definition.DefinitionFile(), path);
  EXPECT_EQ(definition.Name(), c.name);
  EXPECT_EQ(definition.Target(), c.target);
  // Stops the test on a mismatch, because the loop uses one index for both lists.
  ASSERT_EQ(definition.OutputFiles().size(), c.outputs.size());
  for (qsizetype i = 0; i < c.outputs.size(); ++i) {
    const clsOutput& output = *definition.OutputFiles().at(i);
    EXPECT_EQ(output.OutputType(), c.outputs.at(i).type) << i;
    EXPECT_EQ(output.TransformToXml(), c.outputs.at(i).toXml) << i;
    EXPECT_EQ(output.TransformToText(), c.outputs.at(i).toText) << i;
    EXPECT_EQ(output.OutputFileName(), c.outputs.at(i).fileName) << i;
  }
}

// In the row that is not well-formed the fault comes after the text N has been read, yet the name
// must stay empty: nothing from a refused file may show. The internal document type allows
// each-results-xml but not each-analyzed-xml, which decides its two rows. The last row points its
// document type at a web address and must load without it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefinitionFileTest,
    ::testing::Values(
        DefinitionCase{"a prefixed root loads",
                       kHeader + "<t:telvane-xhtml xmlns:t=\"urn:x\"><t:name>N</t:name>"
                                 "<t:each-analyzed-xml><t:output>a.xml</t:output></t:each-analyzed-xml>"
                                 "</t:telvane-xhtml>",
                       true, "N", "", {{0, "", "", "a.xml"}}},
        DefinitionCase{"a root cased otherwise does not",
                       kHeader + "<Telvane-XHTML><name>N</name><each-analyzed-xml/></Telvane-XHTML>", false,
                       "", "", {}},
        DefinitionCase{"another root does not", kHeader + "<telvane><name>N</name></telvane>", false, "",
                       "", {}},
        DefinitionCase{"not well-formed", kHeader + "<telvane-xhtml><name>N</telvane-xhtml>", false, "",
                       "", {}},
        DefinitionCase{"name and target without outputs",
                       kHeader + "<telvane-xhtml><name>Web</name><target>Club site</target></telvane-xhtml>",
                       true, "Web", "Club site", {}},
        DefinitionCase{"two output patterns keep the second",
                       kHeader + "<telvane-xhtml><each-analyzed-xml><output>first.xml</output>"
                                 "<output>second.xml</output></each-analyzed-xml></telvane-xhtml>",
                       true, "", "", {{0, "", "", "second.xml"}}},
        DefinitionCase{"mixed outputs in file order, other elements skipped",
                       kHeader + "<telvane-xhtml><each-results-xml><index-caption>R</index-caption>"
                                 "<transform-to-text>list.xsl</transform-to-text><output>r.txt</output>"
                                 "<colour>red</colour></each-results-xml><other/>"
                                 "<each-analyzed-xml><transform-to-xml>page.xsl</transform-to-xml>"
                                 "<transform-to-text>list.xsl</transform-to-text><output>a.html</output>"
                                 "</each-analyzed-xml></telvane-xhtml>",
                       true, "", "",
                       {{1, "", "list.xsl", "r.txt"}, {0, "page.xsl", "list.xsl", "a.html"}}},
        DefinitionCase{"a document type inside the file it follows",
                       kHeader + kInternalType +
                           "<telvane-xhtml><name>T</name><each-results-xml><output>r.xml</output>"
                           "</each-results-xml></telvane-xhtml>",
                       true, "T", "", {{1, "", "", "r.xml"}}},
        DefinitionCase{"a document type inside the file it breaks",
                       kHeader + kInternalType +
                           "<telvane-xhtml><each-analyzed-xml><output>a.xml</output></each-analyzed-xml>"
                           "</telvane-xhtml>",
                       false, "", "", {}},
        DefinitionCase{"a document type elsewhere is not fetched",
                       kHeader + "<!DOCTYPE telvane-xhtml SYSTEM \"http://127.0.0.1:9/telvane.dtd\">"
                                 "<telvane-xhtml><name>Far</name></telvane-xhtml>",
                       true, "Far", "", {}}));

// A document type beside the definition is read from there and checked.
TEST_F(DefinitionFolderTest, ADocumentTypeBesideTheFileIsChecked) {
  // Has to exist before either definition is loaded. Its content model allows exactly one name
  // below the root.
  Write(QStringLiteral("telvane.dtd"),
        "<!ELEMENT telvane-xhtml (name)>\n<!ELEMENT name (#PCDATA)>\n");
  // The relative identifier is resolved against the folder of the definition, where Write has put
  // both files.
  const QByteArray doctype = "<!DOCTYPE telvane-xhtml SYSTEM \"telvane.dtd\">\n";
  clsDefinition definition;
  EXPECT_TRUE(definition.LoadDefinitionFile(
      Write(QStringLiteral("good.xml"), kHeader + doctype + "<telvane-xhtml><name>G</name></telvane-xhtml>")));
  // Without the document type this content would load, as the row with name and target shows, so
  // the refusal proves that the check took place.
  EXPECT_FALSE(definition.LoadDefinitionFile(Write(
      QStringLiteral("bad.xml"),
      kHeader + doctype + "<telvane-xhtml><name>B</name><target>T</target></telvane-xhtml>")));
}

TEST_F(DefinitionFolderTest, ASecondLoadStartsWithoutOutputsButKeepsNameAndTarget) {
  clsDefinition definition;
  ASSERT_TRUE(definition.LoadDefinitionFile(Write(
      QStringLiteral("first.xml"),
      kHeader + "<telvane-xhtml><name>One</name><target>Web</target>"
                "<each-analyzed-xml><output>a.xml</output></each-analyzed-xml></telvane-xhtml>")));
  ASSERT_TRUE(definition.LoadDefinitionFile(Write(
      QStringLiteral("second.xml"),
      kHeader + "<telvane-xhtml><target>Print</target></telvane-xhtml>")));
  // The second file has no name, so One stays from the first load, while its target replaces Web
  // and the single output of the first file is gone.
  EXPECT_EQ(definition.Name(), "One");
  EXPECT_EQ(definition.Target(), "Print");
  EXPECT_TRUE(definition.OutputFiles().isEmpty());
  EXPECT_TRUE(definition.DefinitionFile().endsWith(QLatin1String("second.xml")));

  // A path without a file gives false, not an exception, and brings no old outputs back.
  EXPECT_FALSE(definition.LoadDefinitionFile(folder.filePath(QStringLiteral("missing.xml"))));
  EXPECT_TRUE(definition.OutputFiles().isEmpty());
}

}  // namespace
}  // namespace TelvaneExport
