#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "platform/StyleSheetTransform.h"
#include "platform/XmlDocument.h"

namespace Platform {
namespace {

const QByteArray kSecret = "secret-line-of-a-local-file";

// Style sheets and documents in a folder beside a local file that no sheet
// may print.
class StyleSheetTransformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    Write("secret.txt", kSecret);
  }
  void Write(const QString& name, const QByteArray& text) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // A document type whose entity "secret" names the secret file.
  QByteArray SecretDoctype(const QByteArray& root) const {
    return "<!DOCTYPE " + root + " [<!ENTITY secret SYSTEM \"" +
           QUrl::fromLocalFile(folder.filePath("secret.txt")).toEncoded() + "\">]>";
  }
  static QByteArray Sheet(const QByteArray& body, const QByteArray& doctype = QByteArray()) {
    return doctype +
           "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
           "xmlns:x=\"urn:x\" exclude-result-prefixes=\"x\">" +
           body + "<xsl:output method=\"xml\" encoding=\"UTF-8\"/></xsl:stylesheet>";
  }
  // The output of the sheet on a small document, or why there is none.
  QByteArray Run(const QString& name) const {
    QString error;
    const auto sheet = StyleSheetTransform::Load(folder.filePath(name), &error);
    if (!sheet) return "not loaded: " + error.toUtf8();
    const auto source = Platform::XmlDocument::LoadText("<orvik/>");
    const auto output = sheet->Apply(*source, {}, &error);
    return output ? *output : "failed: " + error.toUtf8();
  }

  QTemporaryDir folder;
};

struct SheetCase {
  const char* sheet;
  const char* way;  // how the entity's document is loaded
};
void PrintTo(const SheetCase& sheetCase, std::ostream* out) {
  *out << sheetCase.way;
}

class StyleSheetEntityTest : public StyleSheetTransformTest,
                             public ::testing::WithParamInterface<SheetCase> {
 protected:
  void SetUp() override {
    StyleSheetTransformTest::SetUp();
    Write("own.xsl", Sheet("<x:leak>&secret;</x:leak><xsl:template match=\"/\"><out>"
                           "<xsl:value-of select=\"document('')//x:leak\"/></out></xsl:template>",
                           SecretDoctype("xsl:stylesheet")));
    Write("leaks.xsl", Sheet("<xsl:template match=\"/\"><out>&secret;</out></xsl:template>",
                             SecretDoctype("xsl:stylesheet")));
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

}  // namespace
}  // namespace Platform
