/*
 * Checks how IOF 2.0 and 3.0 course XML becomes a course table and how that table is written to
 * Course.dat. The first tests parse text in memory, hand it to the reader for its version and
 * compare a one-line summary per course, or the reason given when reading fails. The fixture tests
 * go through the import functions with real files in a temporary folder, and use a scripted prompt
 * to see whether the reminder was shown. Failure cases put known content in the table beforehand,
 * so that an untouched file can be told from a rewritten one.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "client/data/clsManagerCourse.h"
#include "eventmanager/imports/ImportTestFiles.h"
#include "eventmanager/imports/basIOFDataXml.h"
#include "platform/RuntimeError.h"
#include "platform/ScriptedPrompt.h"
#include "platform/XmlDocument.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikEventManager2 {
namespace {

using OrvikClient2::clsManagerCourse;

// A parse failure is reported with the XML itself, so the broken input can be read in the test
// log.
std::shared_ptr<Platform::XmlDocument> ParseCourseXml(const QByteArray& text) {
  auto document = Platform::XmlDocument::LoadText(text);
  EXPECT_TRUE(document) << text.toStdString();
  return document;
}

// "name [short] length/climb: setting" of every course in order.
QStringList CourseSummary(const CourseTableType& courses) {
  // An example is "Pair_Short [Short] 4250/0: -41-". Dashes enclose the positions, so an empty
  // position shows as two dashes in a row and a course without controls as a single dash.
  QStringList lines;
  for (const auto& course : courses)
    lines << QStringLiteral("%1 [%2] %3/%4: %5")
                 .arg(course->CourseName(), course->CourseShortName())
                 .arg(course->CourseLength())
                 .arg(course->CourseClimb())
                 .arg(course->ControlSettingToString());
  return lines;
}

// The sequence is given by the caller rather than counted, which lets a test leave a gap or go out
// of range.
QByteArray Iof2Control(int sequence, int code) {
  return "<CourseControl><Sequence>" + QByteArray::number(sequence) + "</Sequence><ControlCode>" +
         QByteArray::number(code) + "</ControlCode></CourseControl>";
}

// A lone variation leaves the course name as it is; several append "_" and the variation's name,
// or its id where the name is blank, and that suffix is also the short name. The third course has
// no name and takes over Pair, giving Pair_B and Pair_C. Empty has no variation and yields
// nothing, and "long" is dropped because names are compared without regard to case.
TEST(IofCourseDataTest, Version2VariationsNamesAndSequences) {
  const auto document = ParseCourseXml(
      "<?xml version=\"1.0\"?><CourseData><IOFVersion version=\"2.0.3\"/>"
      "<Course><CourseName>Long</CourseName>"
      "<CourseVariation><CourseVariationId>A</CourseVariationId><CourseLength>4250.6</CourseLength>"
      "<CourseClimb>120.5</CourseClimb>" + Iof2Control(1, 31) + Iof2Control(2, 32) + Iof2Control(4, 34) +
      "<FinishPointCode>F1</FinishPointCode></CourseVariation></Course>"
      "<Course><CourseName>Pair</CourseName>"
      "<CourseVariation><CourseVariationId>1</CourseVariationId><Name>Short</Name>"
      "<CourseLength>4250.5</CourseLength>" + Iof2Control(1, 41) + "</CourseVariation>"
      "<CourseVariation><CourseVariationId>2</CourseVariationId><Name> </Name>"
      "<CourseLength></CourseLength></CourseVariation></Course>"
      "<Course><CourseVariation><CourseVariationId>B</CourseVariationId></CourseVariation>"
      "<CourseVariation><CourseVariationId>C</CourseVariationId></CourseVariation></Course>"
      "<Course><CourseName>Empty</CourseName></Course>"
      "<Course><CourseName>long</CourseName><CourseVariation/></Course>"
      "</CourseData>");
  const CourseTableType courses = basIOFDataXml::ReadIOF2CourseData(*document);
  // Halves are not rounded up here: 120.5 becomes 120 and 4250.5 becomes 4250, while 4250.6
  // becomes 4251. Missing or empty numbers read as 0.
  EXPECT_EQ(CourseSummary(courses), QStringList({"Long [] 4251/120: -31-32--34-",
                                           "Pair_Short [Short] 4250/0: -41-",
                                           "Pair_2 [2] 0/0: -",
                                           "Pair_B [B] 0/0: -",
                                           "Pair_C [C] 0/0: -"}))
      << "one variation keeps the course name; the name of the last course carries on; the "
         "first course of a name wins";
  const clsManagerCourse& longCourse = *courses.Item("Long");
  // Sequences 1, 2 and 4 make four positions: the highest sequence sets the count, and the skipped
  // one stays as an empty position.
  EXPECT_EQ(longCourse.ControlCount(), 4);
  EXPECT_EQ(longCourse.UnitCodeKind(3), 0) << "position 3 has no codes";
  // The FinishPointCode in the XML does not turn this on.
  EXPECT_FALSE(longCourse.IsPunchingFinish());
}

// A missing or empty type counts as a control, while Start, CrossingPoint and Finish are left out.
// Codes are trimmed, and position follows document order, so 31 may appear alone and again as an
// alternative in the next position. The second race adds W21, but its m21 loses to the M21 already
// read. The element prefix plays no part in the matching.
TEST(IofCourseDataTest, Version3TakesControlsByTypeWithAlternativesFromEveryRace) {
  const auto document = ParseCourseXml(
      "<?xml version=\"1.0\"?><iof:CourseData xmlns:iof=\"http://www.orienteering.org/datastandard/3.0\" "
      "iofVersion=\"3.0\"><iof:Event><iof:Name>Cup</iof:Name></iof:Event>"
      "<iof:RaceCourseData><iof:Course><iof:Name>M21</iof:Name><iof:Length>6200</iof:Length>"
      "<iof:Climb>240</iof:Climb>"
      "<iof:CourseControl type=\"Start\"><iof:Control>S1</iof:Control></iof:CourseControl>"
      "<iof:CourseControl type=\"Control\"><iof:Control>31</iof:Control></iof:CourseControl>"
      "<iof:CourseControl><iof:Control>31</iof:Control><iof:Control>32</iof:Control></iof:CourseControl>"
      "<iof:CourseControl type=\"\"><iof:Control> 33 </iof:Control></iof:CourseControl>"
      "<iof:CourseControl type=\"CrossingPoint\"><iof:Control>90</iof:Control></iof:CourseControl>"
      "<iof:CourseControl type=\"Finish\"><iof:Control>F1</iof:Control></iof:CourseControl>"
      "</iof:Course></iof:RaceCourseData>"
      "<iof:RaceCourseData><iof:Course><iof:Name>m21</iof:Name><iof:Length>1</iof:Length></iof:Course>"
      "<iof:Course><iof:Name>W21</iof:Name><iof:Length>5100.5</iof:Length></iof:Course>"
      "</iof:RaceCourseData></iof:CourseData>");
  const CourseTableType courses = basIOFDataXml::ReadIOF3CourseData(*document);
  EXPECT_EQ(CourseSummary(courses), QStringList({"M21 [] 6200/240: -31-31/32-33-", "W21 [] 5100/0: -"}));
}

TEST(IofCourseDataTest, AReadingFailureNamesItsReason) {
  QByteArray tooManyPositions = "<CourseData><RaceCourseData><Course><Name>X</Name>";
  // Version 3 has no sequence numbers, so the limit is reached by counting: 199 controls fit and
  // the 200th is refused.
  for (int position = 0; position < 200; ++position)
    tooManyPositions += "<CourseControl><Control>31</Control></CourseControl>";
  tooManyPositions += "</Course></RaceCourseData></CourseData>";
  // The reason is compared as the start of the description, so text after it does not matter. In
  // the position 0 case the Sequence element is missing, which reads as 0 and falls below the
  // lowest position, 1.
  const struct {
    const char* title;
    QByteArray text;
    bool version3;
    const char* reason;
  } cases[] = {
      {"2.0 position 200", "<CourseData><Course><CourseName>X</CourseName><CourseVariation>" +
                               Iof2Control(200, 31) + "</CourseVariation></Course></CourseData>",
       false, "The control position is outside 1 to 199: 200"},
      {"2.0 position 0", "<CourseData><Course><CourseVariation><CourseControl><ControlCode>31"
                         "</ControlCode></CourseControl></CourseVariation></Course></CourseData>",
       false, "The control position is outside 1 to 199: 0"},
      {"3.0 with 200 controls", tooManyPositions, true, "The control position is outside 1 to 199: 200"},
      {"3.0 six codes", "<CourseData><RaceCourseData><Course><CourseControl><Control>1</Control>"
                        "<Control>2</Control><Control>3</Control><Control>4</Control><Control>5"
                        "</Control><Control>6</Control></CourseControl></Course></RaceCourseData>"
                        "</CourseData>",
       true, "A course has more than 199 controls, or a control more than five codes: 1/2/3/4/5/6"},
      {"number out of range", "<CourseData><RaceCourseData><Course><Length>99999999999</Length>"
                              "</Course></RaceCourseData></CourseData>",
       true, "The number is out of range: 99999999999"},
      {"another document element", "<ResultList/>", true,
       "Only IOF data standard 2.0/3.0 (course data) is supported."},
  };
  TemporaryHome home;
  InstalledTexts texts;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const auto document = ParseCourseXml(c.text);
    try {
      c.version3 ? basIOFDataXml::ReadIOF3CourseData(*document)
                 : basIOFDataXml::ReadIOF2CourseData(*document);
      // Reached only if the reader returns normally, so input accepted by mistake fails the test
      // instead of passing silently.
      ADD_FAILURE() << "read";
    } catch (const Platform::RuntimeError& error) {
      EXPECT_TRUE(error.description().startsWith(QString::fromUtf8(c.reason)))
          << error.description().toStdString();
    }
  }
}

class IofCourseImportTest : public ::testing::Test {
 protected:
  QString File(const QString& name) const { return folder.filePath(name); }

  TemporaryHome home;
  InstalledTexts texts;
  // Must stay declared before promptScope, which refers to it: members are built in this order and
  // destroyed in reverse, so the scope ends while the prompt still exists.
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  QTemporaryDir folder;
};

TEST_F(IofCourseImportTest, TheImportWritesTheCourseTableAndRemindsOfStartAndFinish) {
  ASSERT_TRUE(ImportTest::WriteBytes(File("courses.xml"),
                         "<CourseData iofVersion=\"3.0\"><RaceCourseData><Course><Name>B</Name>"
                         "<CourseControl><Control>31</Control><Control>32</Control></CourseControl>"
                         "</Course><Course><Name>A</Name></Course></RaceCourseData></CourseData>"));
  basIOFDataXml::ImportIOF3CourseData(File("courses.xml"), File("Course.dat"));
  // Rows come out sorted by name although B was read first. The header gets as many numbered
  // columns between S and F as the longest course has positions, here one. Alternatives share a
  // cell, separated by a space, so B has 1 control rather than 2.
  EXPECT_EQ(ImportTest::FileLines(File("Course.dat")),
            QStringList({"Course,Short Name,File Name,Length,Climb,Method,Controls,S,1,F",
                         "A,,,0,0,Point-O,0,,,", "B,,,0,0,Point-O,1,,31 32,"}));
  ASSERT_EQ(prompt.Records().size(), 1);
  EXPECT_EQ(prompt.Records()[0].message.text, "Set the start and the finish of the imported courses.");
  EXPECT_EQ(prompt.Records()[0].message.title, prompt.Records()[0].message.text);
  EXPECT_EQ(prompt.Records()[0].message.icon, Platform::Prompt::Icon::Information);

  // A file without courses still replaces the table, leaving just a header with no numbered
  // columns, and the reminder is shown again.
  ASSERT_TRUE(ImportTest::WriteBytes(File("empty.xml"), "<CourseData><IOFVersion version=\"2.0.3\"/></CourseData>"));
  basIOFDataXml::ImportIOF2CourseData(File("empty.xml"), File("Course.dat"));
  EXPECT_EQ(ImportTest::FileLines(File("Course.dat")),
            QStringList({"Course,Short Name,File Name,Length,Climb,Method,Controls,S,F"}));
  EXPECT_EQ(prompt.Records().size(), 2);
}

TEST_F(IofCourseImportTest, AFailureWritesNothingAndAFileThatDoesNotParseNothingAtAll) {
  const QString table = File("Course.dat");
  // Known content that must survive both failed imports below.
  ASSERT_TRUE(ImportTest::WriteBytes(table, "old"));
  ASSERT_TRUE(ImportTest::WriteBytes(File("bad.xml"), "<CourseData><Course><CourseName>X</CourseName>"));
  // The XML is cut off before its closing tags. The call must return normally, since an exception
  // here would fail the test; the position error further down does throw.
  basIOFDataXml::ImportIOF2CourseData(File("bad.xml"), table);
  ASSERT_TRUE(ImportTest::WriteBytes(File("wrong.xml"),
                         "<CourseData><Course><CourseName>X</CourseName><CourseVariation>" +
                             Iof2Control(200, 31) + "</CourseVariation></Course></CourseData>"));
  try {
    basIOFDataXml::ImportIOF2CourseData(File("wrong.xml"), table);
    ADD_FAILURE() << "imported";
  } catch (const Platform::RuntimeError& error) {
    // The import adds the file's name to the reason, without its folder.
    EXPECT_TRUE(error.description().contains("( wrong.xml )")) << error.description().toStdString();
  }
  EXPECT_EQ(ImportTest::FileBytes(table), "old");
  EXPECT_TRUE(prompt.Records().isEmpty());
}

// Course-setting programs often write their course data in a Western code
// page and say so in the declaration; the names arrive as they were.
TEST_F(IofCourseImportTest, ACourseFileInTheCodePageItDeclaresImportsItsNames) {
  // Single bytes C5 and D6 are the two capitals in this encoding and would not be valid UTF-8
  // here. Each hex escape ends at the "s" after it; a following letter from a to f would be read
  // as part of the escape.
  ASSERT_TRUE(ImportTest::WriteBytes(
      File("courses.xml"),
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><CourseData iofVersion=\"3.0\">"
      "<RaceCourseData><Course><Name>\xc5sen \xd6st</Name><CourseControl><Control>31</Control>"
      "</CourseControl></Course></RaceCourseData></CourseData>"));
  basIOFDataXml::ImportIOF3CourseData(File("courses.xml"), File("Course.dat"));
  EXPECT_EQ(ImportTest::FileLines(File("Course.dat")),
            QStringList({"Course,Short Name,File Name,Length,Climb,Method,Controls,S,1,F",
                         QStringLiteral("\u00c5sen \u00d6st,,,0,0,Point-O,1,,31,")}));
}

// Entities are never fetched nor substituted: a file naming another file
// or blowing up by expansion imports its text as written, or not at all.
TEST_F(IofCourseImportTest, EntitiesAreNeitherFetchedNorExpanded) {
  const QString secret = File("secret.txt");
  ASSERT_TRUE(ImportTest::WriteBytes(secret, "TOPSECRET"));
  QByteArray bomb = "<?xml version=\"1.0\"?><!DOCTYPE CourseData [<!ENTITY a0 \"laugh\">";
  // Every level refers ten times to the one below, so a1 would be 10 copies of "laugh" and a12
  // would be 10 to the power of 12.
  for (int level = 1; level <= 12; ++level)
    bomb += QStringLiteral("<!ENTITY a%1 \"&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;\">")
                .arg(level)
                .arg(level - 1)
                .toUtf8();
  bomb += "]><CourseData iofVersion=\"3.0\"><RaceCourseData><Course><Name>&a12;</Name></Course>"
          "</RaceCourseData></CourseData>";
  const QByteArray external =
      "<?xml version=\"1.0\"?><!DOCTYPE CourseData [<!ENTITY xxe SYSTEM \"file://" +
      secret.toUtf8() +
      "\">]><CourseData iofVersion=\"3.0\"><RaceCourseData><Course><Name>A&xxe;</Name>"
      "<Length>1000</Length></Course></RaceCourseData></CourseData>";
  for (const QByteArray& text : {bomb, external}) {
    ASSERT_TRUE(ImportTest::WriteBytes(File("entity.xml"), text));
    // Emptied for each text, so that what is checked below comes from this import alone, and so
    // the file exists even when the import is refused.
    ASSERT_TRUE(ImportTest::WriteBytes(File("Course.dat"), ""));
    try {
      basIOFDataXml::ImportIOF3CourseData(File("entity.xml"), File("Course.dat"));
    } catch (const Platform::RuntimeError&) {
      // refused: as harmless as reading it as written
    }
    const QByteArray written = ImportTest::FileBytes(File("Course.dat"));
    // Bounds the output in case of expansion: a3 alone would already come to 5000 characters.
    EXPECT_LT(written.size(), 4096);
    const QString table = ImportTest::FileLines(File("Course.dat")).join('\n');
    EXPECT_FALSE(table.contains("TOPSECRET"));
    // One "laugh" would not prove expansion, but two in a row appear as soon as a1 is replaced by
    // its content.
    EXPECT_FALSE(table.contains("laughlaugh"));
  }
}

}  // namespace
}  // namespace OrvikEventManager2
