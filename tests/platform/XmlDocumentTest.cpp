#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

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

}  // namespace
}  // namespace Platform
