/*
 * Writes small style sheets and data files into a temporary folder, runs each sheet on a
 * one-element document and judges the outcome from a single string. One group checks that an
 * external entity naming a local file leaves no trace in the output, and its counterpart that
 * plain imports, includes and document() reads still work. The last test hands Load a callback
 * that is asked about each path, and compares both the result and the recorded order of questions.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include "platform/StyleSheetTransform.h"
#include "platform/XmlDocument.h"

namespace Platform {
namespace {

// Holds no character that XML would escape, so a leaked copy would show up in the output byte for
// byte.
const QByteArray kSecret = "secret-line-of-a-local-file";

// Style sheets and documents in a folder beside a local file that no sheet
// may print.
class StyleSheetTransformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    Write("secret.txt", kSecret);
  }
  // Makes the parent folder first, so a name such as "styles/data.xml" works. A second call with
  // the same name replaces the earlier content, and the file is closed on return, before a sheet
  // reads it.
  void Write(const QString& name, const QByteArray& text) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder.filePath(name)).path()));
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // A document type whose entity "secret" names the secret file.
  QByteArray SecretDoctype(const QByteArray& root) const {
    // The path goes in as an encoded file URL, because a system identifier is a URI and a raw path
    // could hold characters not allowed there.
    return "<!DOCTYPE " + root + " [<!ENTITY secret SYSTEM \"" +
           QUrl::fromLocalFile(folder.filePath("secret.txt")).toEncoded() + "\">]>";
  }
  // The body stands before xsl:output because XSLT wants xsl:import ahead of the other children of
  // the stylesheet element. exclude-result-prefixes keeps the x namespace off the result, so a
  // test can look for a bare "<out/>".
  static QByteArray Sheet(const QByteArray& body, const QByteArray& doctype = QByteArray()) {
    return doctype +
           "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
           "xmlns:x=\"urn:x\" exclude-result-prefixes=\"x\">" +
           body + "<xsl:output method=\"xml\" encoding=\"UTF-8\"/></xsl:stylesheet>";
  }
  // The output of the sheet on a small document, or why there is none.
  QByteArray Run(const QString& name, const StyleSheetTransform::ReadCheck& check = {}) const {
    // The check is given to Load alone, yet it also governs the files that Apply opens: a refused
    // document() read comes back as "failed: ", a refused include as "not loaded: ". These
    // prefixes tell the tests which step gave up.
    QString error;
    const auto sheet = StyleSheetTransform::Load(folder.filePath(name), &error, check);
    if (!sheet) return "not loaded: " + error.toUtf8();
    const auto source = Platform::XmlDocument::LoadText("<orvik/>");
    const auto output = sheet->Apply(*source, {}, &error);
    return output ? *output : "failed: " + error.toUtf8();
  }

  QTemporaryDir folder;
};

// The way doubles as the test's name suffix, so it must be unique and made of letters, digits or
// underscores.
struct SheetCase {
  const char* sheet;
  const char* way;  // how the entity's document is loaded
};
// GoogleTest finds this by argument-dependent lookup and prints the way instead of the raw bytes
// of the struct.
void PrintTo(const SheetCase& sheetCase, std::ostream* out) {
  *out << sheetCase.way;
}

class StyleSheetEntityTest : public StyleSheetTransformTest,
                             public ::testing::WithParamInterface<SheetCase> {
 protected:
  // The base runs first, as it writes the secret file that the entities below refer to.
  void SetUp() override {
    StyleSheetTransformTest::SetUp();
    // document('') reads the sheet itself as data, so its x:leak element, which is no instruction
    // to the processor, is fetched through a second route than the one that compiles the
    // templates.
    Write("own.xsl", Sheet("<x:leak>&secret;</x:leak><xsl:template match=\"/\"><out>"
                           "<xsl:value-of select=\"document('')//x:leak\"/></out></xsl:template>",
                           SecretDoctype("xsl:stylesheet")));
    Write("leaks.xsl", Sheet("<xsl:template match=\"/\"><out>&secret;</out></xsl:template>",
                             SecretDoctype("xsl:stylesheet")));
    // Neither this sheet nor the next has a template of its own; the output comes wholly from the
    // one in leaks.xsl.
    Write("imports.xsl", Sheet("<xsl:import href=\"leaks.xsl\"/>"));
    Write("includes.xsl", Sheet("<xsl:include href=\"leaks.xsl\"/>"));
    Write("data.xml", SecretDoctype("data") + "<data>&secret;</data>");
    Write("reads.xsl",
          Sheet("<xsl:template match=\"/\"><out>"
                "<xsl:value-of select=\"document('data.xml')\"/></out></xsl:template>"));
  }
};

TEST_P(StyleSheetEntityTest, AnExternalEntityNeverReachesTheOutput) {
  const QByteArray output = Run(QString::fromLatin1(GetParam().sheet));
  // An empty element proves two things at once: the template ran, and the entity added no text.
  // Without this, a sheet that failed to load would pass the check above.
  EXPECT_FALSE(output.contains(kSecret)) << output.constData();
  // The sheet still runs; the entity is only left unread.
  EXPECT_TRUE(output.contains("<out/>")) << output.constData();
}

INSTANTIATE_TEST_SUITE_P(EveryDocumentTheProcessorLoads, StyleSheetEntityTest,
                         ::testing::Values(SheetCase{"own.xsl", "OwnDocument"},
                                           SheetCase{"imports.xsl", "Import"},
                                           SheetCase{"includes.xsl", "Include"},
                                           SheetCase{"reads.xsl", "DocumentOfAFile"}),
                         [](const auto& info) { return std::string(info.param.way); });

// Guards the other side of the entity tests: blocking all file access would satisfy those, but
// would break the three sheets here.
TEST_F(StyleSheetTransformTest, PlainFilesAreStillReadAndImported) {
  Write("plain.xml", "<data>plain text</data>");
  Write("reads.xsl",
        Sheet("<xsl:template match=\"/\"><out>"
              "<xsl:value-of select=\"document('plain.xml')\"/></out></xsl:template>"));
  Write("named.xsl", Sheet("<xsl:template name=\"named\"><named/></xsl:template>"));
  Write("imports.xsl", Sheet("<xsl:import href=\"named.xsl\"/><xsl:template match=\"/\"><out>"
                             "<xsl:call-template name=\"named\"/></out></xsl:template>"));
  Write("includes.xsl", Sheet("<xsl:include href=\"named.xsl\"/><xsl:template match=\"/\"><out>"
                              "<xsl:call-template name=\"named\"/></out></xsl:template>"));
  for (const auto& [sheet, expected] : {std::pair{"reads.xsl", "<out>plain text</out>"},
                                        std::pair{"imports.xsl", "<out><named/></out>"},
                                        std::pair{"includes.xsl", "<out><named/></out>"}}) {
    const QByteArray output = Run(QString::fromLatin1(sheet));
    EXPECT_TRUE(output.contains(expected)) << sheet << ": " << output.constData();
  }
}

// A check that lets the transform read in the folder "styles" only: every
// read asks it, with the path of the very file read, and a refusal fails the
// whole step with the check's text, whatever the sheet would make of the
// missing document.
TEST_F(StyleSheetTransformTest, EveryFileReadIsAskedForAndARefusalFailsTheStep) {
  // These two lie beside "styles", outside the folder the check allows, while data.xml and
  // named.xsl lie within it.
  Write("outside.xsl", Sheet("<xsl:template match=\"/\"><out/></xsl:template>"));
  Write("outside.xml", "<data>outside</data>");
  Write("styles/data.xml", "<data>inside</data>");
  Write("styles/named.xsl", Sheet("<xsl:template name=\"named\"><named/></xsl:template>"));
  // Names the same file as '../outside.xml' but as an absolute URL; both rows expect the check to
  // receive the plain path.
  const QByteArray outsideUrl = QUrl::fromLocalFile(folder.filePath("outside.xml")).toEncoded();
  // Three rows fail at loading and three at applying. In "reads-later" the first document() is
  // allowed and the second refused, and the text already gathered must not come back as output.
  const struct {
    const char* sheet;
    QByteArray body;
    const char* output;  // or the step that fails, and the file refused
  } cases[] = {
      {"outside.xsl", "", "not loaded: refused outside.xsl"},
      {"styles/includes.xsl", "<xsl:include href=\"../outside.xsl\"/>",
       "not loaded: refused outside.xsl"},
      {"styles/imports.xsl", "<xsl:import href=\"../outside.xsl\"/>",
       "not loaded: refused outside.xsl"},
      {"styles/reads.xsl",
       "<xsl:template match=\"/\"><out><xsl:value-of select=\"document('../outside.xml')\"/>"
       "</out></xsl:template>",
       "failed: refused outside.xml"},
      {"styles/reads-url.xsl",
       "<xsl:template match=\"/\"><out><xsl:value-of select=\"document('" + outsideUrl +
           "')\"/></out></xsl:template>",
       "failed: refused outside.xml"},
      {"styles/reads-later.xsl",
       "<xsl:template match=\"/\"><out><xsl:value-of select=\"document('data.xml')\"/>"
       "<xsl:value-of select=\"document('../outside.xml')\"/></out></xsl:template>",
       "failed: refused outside.xml"},
      {"styles/inside.xsl",
       "<xsl:include href=\"named.xsl\"/><xsl:template match=\"/\"><out>"
       "<xsl:value-of select=\"document('data.xml')\"/><xsl:call-template name=\"named\"/>"
       "</out></xsl:template>",
       "<out>inside<named/></out>"},
  };
  // The closing slash matters: without it a sibling such as "styles2/a.xml" would pass the prefix
  // test too.
  const QString allowed = folder.filePath("styles") + QLatin1Char('/');
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sheet);
    // An empty body marks the sheet already written above, which must not be overwritten.
    if (!c.body.isEmpty()) Write(c.sheet, Sheet(c.body));
    QStringList asked;
    const auto check = [&](const QString& path) {
      asked << path;
      return path.startsWith(allowed) ? QString() : QStringLiteral("refused ") + path;
    };
    const QByteArray output = Run(QString::fromLatin1(c.sheet), check);
    // Rows hold a short name because the folder is known only at run time: "refused outside.xsl"
    // becomes "refused <folder>/outside.xsl". The successful row has no such word and stays as it
    // is.
    const QByteArray expected = QByteArray(c.output).replace("refused ", "refused " + folder.path().toUtf8() + '/');
    if (expected.startsWith('<')) {
      EXPECT_TRUE(output.contains(expected)) << output.constData();
      // Exact equality pins the order and the number of questions: the sheet itself, its include
      // while loading, then the data file while applying, each asked about once.
      EXPECT_EQ(asked, (QStringList{allowed + "inside.xsl", allowed + "named.xsl",
                                    allowed + "data.xml"}));
    } else {
      EXPECT_EQ(output.toStdString(), expected.toStdString());
      // Skips the eight characters of "refused " to get the path. It must be the last one asked
      // about, so nothing more is requested after a refusal.
      EXPECT_EQ(asked.last().toUtf8(), expected.mid(expected.indexOf("refused ") + 8));
    }
  }
}

}  // namespace
}  // namespace Platform
