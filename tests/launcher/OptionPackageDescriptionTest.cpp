/*
 * Writes small package descriptions to a temporary Meta.xml, reads them back through
 * OptionPackageDescription::Read and compares the four fields it returns. The first test runs a
 * table of format versions, roots and option layouts, where a description that is turned down
 * comes back with empty fields instead of an error. The second test holds the size limit. The
 * reader is given a file name, so the text has to be written and closed before it is called.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "launcher/OptionPackageDescription.h"

namespace OrvikMenu2 {
namespace {

TEST(OptionPackageDescriptionTest, ReadsTheLastValueOfEachOptionElementOfAKnownFormat) {
  const QString option = QStringLiteral(
      "<option><type>style</type><name>Forest</name><id>forest</id><version>1.2</version>"
      "</option>");
  const OptionPackageDescription forest{"style", "Forest", "forest", "1.2"};
  // The format version is compared as a number, not part by part: 2.3 is newer than 2.29 and
  // yields empty fields, although 3 is less than 29. A missing version is accepted, and text
  // behind the number is passed over. In the row of two options the second gives no type or
  // version, so "style" and "1.2" remain from the first, while its id and the later of its two
  // names win.
  const struct {
    const char* what;
    QString text;
    OptionPackageDescription expected;
  } cases[] = {
      {"the newest format", "<orvik version=\"2.29\">" + option + "</orvik>", forest},
      {"an older one", "<orvik version=\"1.5\">" + option + "</orvik>", forest},
      {"no format version", "<orvik>" + option + "</orvik>", forest},
      {"full-width digits", "<orvik version=\"\uff12.\uff12\uff19\">" + option + "</orvik>",
       forest},
      {"a number and more", "<orvik version=\"2.29 beta\">" + option + "</orvik>", forest},
      {"a prefixed root", "<o:orvik xmlns:o=\"urn:o\" version=\"2.29\">" + option + "</o:orvik>",
       forest},
      {"a newer format", "<orvik version=\"2.3\">" + option + "</orvik>", {}},
      {"a newer format in full-width digits",
       "<orvik version=\"\uff12.\uff13\">" + option + "</orvik>",
       {}},
      {"another root", "<orviks version=\"2.29\">" + option + "</orviks>", {}},
      {"no XML", "<orvik version=\"2.29\">" + option, {}},
      // Every option is read; of an element given twice the last counts.
      {"two options",
       "<orvik version=\"2.29\">" + option +
           "<option><id>pine</id><name>Pine</name><name>Pines</name></option></orvik>",
       {"style", "Pines", "pine", "1.2"}},
      // Elements elsewhere count for nothing.
      {"elements outside an option",
       "<orvik version=\"2.29\"><version>9</version><type>event</type>" + option +
           "<extra><option><id>deep</id></option></extra></orvik>",
       forest},
      // No entity is substituted, so no local file finds its way in.
      {"entities",
       "<!DOCTYPE orvik [<!ENTITY local SYSTEM \"file:///etc/hostname\">"
       "<!ENTITY word \"Forest\">]><orvik version=\"2.29\"><option><type>style</type>"
       "<name>&word;</name><id>&local;</id></option></orvik>",
       {"style", "&word;", "&local;", ""}},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share one file, rewritten from empty, so no tail of a longer text stays behind a
    // shorter one.
    QFile file(dir.filePath(QStringLiteral("Meta.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + c.text.toUtf8());
    file.close();
    const OptionPackageDescription read = OptionPackageDescription::Read(file.fileName());
    EXPECT_EQ(read.Type, c.expected.Type);
    EXPECT_EQ(read.Name, c.expected.Name);
    EXPECT_EQ(read.Id, c.expected.Id);
    EXPECT_EQ(read.Version, c.expected.Version);
  }
  EXPECT_TRUE(
      OptionPackageDescription::Read(dir.filePath(QStringLiteral("none.xml"))).Type.isEmpty());
}

TEST(OptionPackageDescriptionTest, ADescriptionOfMoreThanAMegabyteIsNotRead) {
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("Meta.xml")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The document is well formed and of a known format, so its length is what leaves the type
  // empty: the comment alone fills 1024 * 1024 bytes, and the tags around it push the file past
  // the megabyte.
  file.write("<orvik version=\"2.29\"><option><type>style</type></option><!--" +
             QByteArray(1024 * 1024, 'x') + "--></orvik>");
  file.close();
  EXPECT_TRUE(OptionPackageDescription::Read(file.fileName()).Type.isEmpty());
}

}  // namespace
}  // namespace OrvikMenu2
