#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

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

QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
  const QString path = folder.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
  return path;
}

// What a streamed reading of a file sees, element by element: the name it
// answers to, its line, the given attributes' values, and the text in order.
class StreamTranscript final : public XmlStreamHandler {
 public:
  explicit StreamTranscript(QList<QByteArray> names, QList<QByteArray> attributes)
      : names_(std::move(names)), attributes_(std::move(attributes)) {}
  void StartElement(const XmlStartTag& tag) override {
    QStringList seen;
    for (const QByteArray& name : names_)
      if (tag.Is(name.constData())) seen << QString::fromUtf8(name);
    seen << QString::number(tag.Line());
    for (const QByteArray& attribute : attributes_)
      seen << tag.Attribute(attribute.constData(), QStringLiteral("(none)"));
    elements << seen.join(u'|');
  }
  void EndElement() override { ++ends; }
  void Text(const char* utf8, int length) override { text += QString::fromUtf8(utf8, length); }

  QStringList elements;
  int ends = 0;
  QString text;

 private:
  QList<QByteArray> names_;
  QList<QByteArray> attributes_;
};

void Describe(const XmlNode& element, const QList<QByteArray>& names,
              const QList<QByteArray>& attributes, QStringList& out) {
  QStringList seen;
  for (const QByteArray& name : names)
    if (element.LocalName() == QString::fromUtf8(name)) seen << QString::fromUtf8(name);
  seen << QString::number(element.Line());
  for (const QByteArray& attribute : attributes)
    seen << element.Attribute(QString::fromUtf8(attribute), QStringLiteral("(none)"));
  out << seen.join(u'|');
  for (const XmlNode& child : element.ChildElements()) Describe(child, names, attributes, out);
}

// A streamed reading sees what the parsed document holds: names with and
// without namespaces, lines, attribute values with references of every kind,
// attributes the document type would add left out, texts with CDATA and
// entity references as written; comments and instructions are no text.
TEST(XmlDocumentTest, AStreamedReadingSeesWhatTheParsedDocumentHolds) {
  const QByteArray text = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE root [<!ENTITY who "Someone"><!ATTLIST item kind CDATA "added">]>
<root xmlns:d="urn:d">
  <item id="1" name="A &amp; B &lt;&quot;C&quot;&gt; &#38; &#x4E00;&#12354; &who;"
        empty="">Text &amp; more<![CDATA[ <raw> ]]><!-- no --><?pi no?> &who; 高橋</item>
  <d:item d:id="2" u:id="3" kind="own">declared</d:item>
  <u:item id="4">undeclared prefix</u:item>
  <item>tab&#9;and&#10;line</item>
</root>)";
  QTemporaryDir folder;
  const QString path = WriteFile(folder, QStringLiteral("stream.xml"), text);

  const QList<QByteArray> names = {"root", "item", "u:item", "d:item"};
  const QList<QByteArray> attributes = {"id", "name", "empty", "kind", "u:id", "d:id", "missing"};
  QString error;
  const auto document = XmlDocument::LoadForeignFile(path, 1 << 20, &error);
  ASSERT_NE(document, nullptr) << error.toStdString();
  QStringList expected;
  Describe(document->Root(), names, attributes, expected);

  StreamTranscript transcript(names, attributes);
  ASSERT_TRUE(XmlDocument::StreamForeignFile(path, 1 << 20, transcript, &error)) << error.toStdString();
  EXPECT_EQ(transcript.elements, expected);
  EXPECT_EQ(transcript.ends, expected.size());
  EXPECT_EQ(transcript.text, document->Root().Text());
  EXPECT_TRUE(transcript.text.contains(QStringLiteral(" <raw> ")));
  EXPECT_TRUE(transcript.elements[1].contains(QStringLiteral("A & B <\"C\"> & \u4e00\u3042 &who;")));

  // Refused as the document's parse refuses it, with the same reason and line.
  WriteFile(folder, QStringLiteral("stream.xml"), "<root>\n<item>\n</root>");
  QString treeError;
  int treeLine = 0;
  EXPECT_EQ(XmlDocument::LoadForeignFile(path, 1 << 20, &treeError, &treeLine), nullptr);
  StreamTranscript refused(names, attributes);
  int line = 0;
  EXPECT_FALSE(XmlDocument::StreamForeignFile(path, 1 << 20, refused, &error, &line));
  EXPECT_EQ(error, treeError);
  EXPECT_EQ(line, treeLine);
  EXPECT_FALSE(XmlDocument::StreamForeignFile(path, 4, refused, &error, &line));
  EXPECT_EQ(error, QStringLiteral("The document is too large"));
}

// A handler that throws stops the reading with the exception's message.
TEST(XmlDocumentTest, AHandlerThatThrowsStopsTheStreamedReading) {
  struct Throwing final : XmlStreamHandler {
    void StartElement(const XmlStartTag& tag) override {
      if (tag.Is("stop")) throw std::runtime_error("stopped here");
      ++starts;
    }
    void EndElement() override {}
    void Text(const char*, int) override {}
    int starts = 0;
  } handler;
  QTemporaryDir folder;
  const QString path =
      WriteFile(folder, QStringLiteral("stop.xml"), "<root>\n<a/>\n<stop/>\n<b/><c/></root>");
  QString error;
  int line = 0;
  EXPECT_FALSE(XmlDocument::StreamForeignFile(path, 1 << 20, handler, &error, &line));
  EXPECT_EQ(error, QStringLiteral("stopped here"));
  EXPECT_EQ(line, 3);
  EXPECT_EQ(handler.starts, 2);
}

}  // namespace
}  // namespace Platform
