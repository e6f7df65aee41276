#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/CodePage.h"
#include "platform/XmlDocument.h"

namespace Platform {
namespace {

// A document from another computer is read up to its cap and refused past
// it; the cap is an upper bound, not the size of what is read.
TEST(XmlDocumentTest, AForeignFileIsReadWithinItsCapAndRefusedPastIt) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("small.xml"));
  const QByteArray text = "<orvik><name>Spring Week</name></orvik>";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(text), text.size());
  file.close();

  struct Case {
    const char* name;
    qint64 maxBytes;
    bool read;
  };
  const Case cases[] = {
      {"a cap of exactly the file's size", text.size(), true},
      {"a cap one byte short", text.size() - 1, false},
      {"a cap far beyond any memory", qint64{1} << 50, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString error;
    int line = -1;
    const auto document = XmlDocument::LoadForeignFile(path, c.maxBytes, &error, &line);
    if (c.read) {
      ASSERT_NE(document, nullptr) << error.toStdString();
      EXPECT_EQ(document->Root().FirstDescendant(QStringLiteral("name")).Text(),
                QStringLiteral("Spring Week"));
    } else {
      EXPECT_EQ(document, nullptr);
      EXPECT_EQ(error, QStringLiteral("The document is too large"));
      EXPECT_EQ(line, 0);
    }
  }
}

// The text as the named code page stores it, behind a declaration naming it
// (or `declared` instead, when given).
QByteArray Encoded(const char* encoding, const QString& text, const char* declared = nullptr) {
  const QString document = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n<name>%2</name>\n")
                               .arg(QLatin1String(declared ? declared : encoding), text);
  return CodePage::Encode(document, encoding);
}

// A file from a course-setting or timing program in the code page its
// declaration names reads as the characters it holds; UTF-8 and UTF-16 by a
// byte-order mark, and a UTF-16 declaration over UTF-8 text, as before.
TEST(XmlDocumentTest, AForeignTextIsReadInTheEncodingItDeclares) {
  const QString nordic = QStringLiteral("J\u00f6nsson \u00c5s \u00d8rsta");
  const QString western = QStringLiteral("\u20ac \u0161 \u017e Nu\u00f1ez");
  const QString japanese = QStringLiteral("\u9ad8\u6a4b \u821e");
  struct Case {
    const char* name;
    QByteArray text;
    QString expected;
  };
  const Case cases[] = {
      {"ISO-8859-1", Encoded("ISO-8859-1", nordic), nordic},
      {"windows-1252", Encoded("windows-1252", western), western},
      {"Shift_JIS", Encoded("Shift_JIS", japanese), japanese},
      {"UTF-16 without a mark", Encoded("UTF-16LE", japanese, "UTF-16"), japanese},
      {"UTF-16 with its mark", QByteArray("\xff\xfe", 2) + Encoded("UTF-16LE", japanese, "UTF-16"),
       japanese},
      {"UTF-8 without a declaration", QStringLiteral("<name>%1</name>").arg(japanese).toUtf8(),
       japanese},
      {"UTF-8 declared as UTF-16", Encoded("UTF-8", japanese, "UTF-16"), japanese},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString error;
    const auto document = XmlDocument::LoadForeignText(c.text, 1 << 20, &error);
    ASSERT_NE(document, nullptr) << error.toStdString();
    EXPECT_EQ(document->Root().Text(), c.expected);
  }
  // Decoded already, a text is what it holds whatever its declaration says.
  const auto decoded = XmlDocument::LoadForeignDecodedText(
      QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><name>%1</name>").arg(japanese),
      1 << 20);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->Root().Text(), japanese);
  // A code page no one knows is refused with its reason.
  QString error;
  EXPECT_EQ(XmlDocument::LoadForeignText(Encoded("UTF-8", nordic, "x-no-such-page"), 1 << 20, &error),
            nullptr);
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace Platform
