/*
 * Exercises reading and writing of the library's own XML lap files through clsFileControl: a file
 * or given text is loaded into one root, and the tests then check the model, the saved bytes or
 * the error text. The fixture holds the root, its file control and a temporary folder, so a test's
 * saves and loads act on the same library one after another. A normal load replaces what the root
 * holds, while the append and merge modes add to it. The tests use that to compare a model before
 * and after a save, and to prove that a failed load also empties the library.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "lapanalysis/LapAnalysisTestSupport.h"
#include "lapanalysis/files/OwnXmlLapFile.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/model/clsSegmentData.h"
#include "platform/XmlDocument.h"

namespace {

using namespace Telvane2;
using TelvaneTest::DumpModel;
using TelvaneTest::FixturePath;
using TelvaneTest::Hms;
using TelvaneTest::LibraryFolder;

// Needs ORVIK_SOURCE_DIR in the environment. With the variable unset the path starts at /samples,
// and the tests that use a sample fail at their first ASSERT instead of being skipped.
QString SamplePath(const QString& name) {
  return qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/samples/LapFiles/") + name;
}

// A file that can't be opened gives an empty array, just as an empty file does, so a caller that
// depends on the content has to check for that itself.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The order of the members matters: files_ refers to an object reached through root_, so root_ has
// to be declared before it and is destroyed after it.
class TelvaneOwnXmlTest : public ::testing::Test {
 protected:
  LibraryFolder folder_;
  std::shared_ptr<clsTelvane2> root_ = clsTelvane2::Create();
  clsFileControl& files_ = root_->FileControl();
  QTemporaryDir out_;

  // The text ends in a line break after the routine name, and a description of the fault may
  // follow. Tests therefore compare with startsWith, or with == where no description is expected.
  QString OpenError() const {
    return basTelvaneCommon::GetResourceText(QStringLiteral("RES_MESSAGE_FILE_OPEN_ERROR")) +
           QStringLiteral("\r\nclsFileControl.LoadTelvane2\r\n");
  }
  // Loads text given as the file's content.
  bool LoadText(const QString& text) {
    // The folder does not exist, so a load that succeeds can only have taken its content from the
    // text argument.
    return files_.LoadLapFile(QStringLiteral("/no/such/folder/given.lxm"), 0, 0, text);
  }
};

// Load, save, load again: the same model, over the samples and the fixtures.
TEST_F(TelvaneOwnXmlTest, RoundTripsKeepTheModel) {
  const struct {
    QString path;
    int saveMode;
  } cases[] = {{SamplePath(QStringLiteral("DemoEvent.lxm")), TV_SAVEMODE_NORMAL},
               {SamplePath(QStringLiteral("DemoEvent.lzh")), TV_SAVEMODE_FULL},
               {FixturePath(QStringLiteral("small.lxm")), TV_SAVEMODE_FULL},
               {FixturePath(QStringLiteral("small.lxm")), TV_SAVEMODE_NORMAL}};
  for (const auto& c : cases) {
    ASSERT_TRUE(files_.LoadLapFile(c.path)) << c.path.toStdString() << clsTelvane2::ErrorComment().toStdString();
    // The dump has to match the save mode: a normal save leaves out fields such as rankfix, so a
    // full dump would differ after the reload without any fault in the reader.
    const bool full = c.saveMode == TV_SAVEMODE_FULL;
    const QStringList first = DumpModel(*root_, full);
    ASSERT_GT(root_->ClassCount(), 0);
    const QString saved = out_.filePath(QStringLiteral("again.lxm"));
    ASSERT_TRUE(files_.SaveLapFile(saved, 0, c.saveMode));
    ASSERT_TRUE(files_.LoadLapFile(saved));
    const QStringList second = DumpModel(*root_, full);
    // An ASSERT, because the loop below indexes second by the size of first and would run past its
    // end if the reload lost lines.
    ASSERT_EQ(second.size(), first.size()) << c.path.toStdString();
    for (int i = 0; i < first.size(); ++i) EXPECT_EQ(second.at(i), first.at(i)) << c.path.toStdString();
    EXPECT_EQ(root_->FileName, saved);
  }
}

TEST_F(TelvaneOwnXmlTest, FixtureReadsAsThePartsSay) {
  ASSERT_TRUE(files_.LoadLapFile(FixturePath(QStringLiteral("small.lxm"))));
  const clsEventData& event = root_->EventData();
  EXPECT_EQ(event.EventName, QStringLiteral("Spring Cup"));
  EXPECT_EQ(event.FileName, QStringLiteral("cup"));  // never a path that climbs out
  EXPECT_EQ(event.EventDate.ToString(), QStringLiteral("2025/05/04"));
  // A metadata file element without username takes the one before it.
  EXPECT_EQ(root_->MetaData().LastUpdateUserName, QStringLiteral("alice"));
  EXPECT_EQ(root_->ClassCount(), 3);
  auto m21 = root_->ClassData(QStringLiteral("M21"));
  // The second M21 element merges its runners and drops its attributes.
  EXPECT_EQ(m21->Length, 4500);
  EXPECT_EQ(m21->ControlCount, 3);
  EXPECT_EQ(m21->LapCount(), 4);
  // The class ends up at the model's upper bound for controls.
  EXPECT_EQ(root_->ClassData(QStringLiteral("W21"))->ControlCount, kMaxControlCount);
  EXPECT_EQ(root_->ClassData(QStringLiteral("W21"))->FileName(), QStringLiteral("women elite"));
  // Sorted by result after the load.
  auto anna = m21->LapData(1);
  EXPECT_EQ(anna->RunnerName, QStringLiteral("Anna Berg"));
  EXPECT_EQ(anna->Lap(2), TV_TIME_SKIP);
  auto bo = m21->LapData(3);
  // Runners are addressed by their position after sorting, so the name is asserted first;
  // otherwise the checks below could describe another runner.
  ASSERT_EQ(bo->RunnerName, QStringLiteral("Bo Lind"));
  EXPECT_EQ(bo->Result(), QStringLiteral("MP"));
  EXPECT_EQ(bo->StartTime.Value(), 0.0);
  EXPECT_EQ(bo->LegCount(), 5);
  EXPECT_EQ(bo->Lap(1), TV_TIME_DISQ);
  EXPECT_EQ(bo->Lap(2), TV_TIME_NODATA);
  // Laps are fractions of a day: one minute is 1/1440, about 0.000694. The tolerance of 1e-9 day
  // is less than a tenth of a millisecond, which leaves room for rounding only.
  EXPECT_NEAR(bo->Lap(5), Hms(0, 1, 0), 1e-9);
  auto cid = m21->LapData(4);
  EXPECT_EQ(cid->Lap(1), TV_TIME_DISQ);
  EXPECT_EQ(cid->Lap(2), TV_TIME_SKIP);
  // A course number already held is dropped with its controls.
  ASSERT_EQ(root_->CourseCount(), 2);
  // Control 31 belongs to the course that was read first, so this fails if a later course with the
  // same number replaces it.
  EXPECT_EQ(root_->CourseData(QStringLiteral("1"))->ControlNum(1), 31);
  // The segments are rebuilt after a normal load.
  ASSERT_EQ(root_->SegmentCount(), 1);
  EXPECT_EQ(root_->SegmentData(1)->SegmentName(), QStringLiteral("S-31-45"));
}

TEST_F(TelvaneOwnXmlTest, WriterMarksSentinelsAndFullFields) {
  ASSERT_TRUE(files_.LoadLapFile(FixturePath(QStringLiteral("small.lxm"))));
  const QString normal = out_.filePath(QStringLiteral("n.lxm"));
  const QString full = out_.filePath(QStringLiteral("f.lxm"));
  // Saved with the default arguments, which have to mean a normal save: the check for the missing
  // rankfix below depends on it.
  ASSERT_TRUE(files_.SaveLapFile(normal));
  ASSERT_TRUE(files_.SaveLapFile(full, TV_FILETYPE_TELVANE2, TV_SAVEMODE_FULL));
  const QByteArray text = ReadAll(normal);
  EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><telvane version=\"")) << text.left(80).toStdString();
  // No line breaks are written between elements.
  EXPECT_FALSE(text.contains(">\n<"));
  // The marks stand for sentinels, which have no time to write. In the fixture Anna Berg's leg 2
  // is TV_TIME_SKIP, and Bo Lind's legs 1 and 2 are TV_TIME_DISQ and TV_TIME_NODATA.
  EXPECT_TRUE(text.contains("<leg index=\"2\" laptime=\"+\"/>"));
  EXPECT_TRUE(text.contains("<leg index=\"1\" laptime=\"X\"/>"));
  EXPECT_TRUE(text.contains("<leg index=\"2\" laptime=\"-\"/>"));
  EXPECT_FALSE(text.contains("rankfix"));
  // Matches the two attributes side by side, so their order in the full file is checked as well as
  // their values.
  EXPECT_TRUE(ReadAll(full).contains("rankfix=\"*\" age=\"21\""));
  EXPECT_TRUE(text.contains("<course number=\"1\" controls=\"3\">"));
}

TEST_F(TelvaneOwnXmlTest, ProgressRunsThroughTheClasses) {
  QList<int> percents;
  // The lambda keeps a reference to the local list, so no load may run on files_ once percents has
  // gone out of scope.
  QObject::connect(&files_, &clsFileControl::Progress, [&percents](int percent) { percents << percent; });
  ASSERT_TRUE(files_.LoadLapFile(FixturePath(QStringLiteral("small.lxm"))));
  // The steps of 25 follow the class elements and not the classes: the fixture gives three
  // classes, but M21 comes in two elements, which makes four. The list is compared whole, so the
  // repeated 100 at the end counts too.
  EXPECT_EQ(percents, QList<int>({0, 25, 50, 75, 100, 100}));
}

TEST_F(TelvaneOwnXmlTest, GivenTextIsReadAndThePathNeverOpened) {
  // The text is already decoded, so the encoding it declares must have no effect. Declaring UTF-16
  // here would spoil the load if the reader took the declaration at its word for other bytes.
  const QString text = QString::fromUtf8(ReadAll(FixturePath(QStringLiteral("small.lxm"))))
                           .replace(QStringLiteral("encoding=\"UTF-8\""), QStringLiteral("encoding=\"UTF-16\""));
  ASSERT_TRUE(LoadText(text));
  EXPECT_EQ(root_->ClassCount(), 3);
  EXPECT_EQ(root_->FileName, QStringLiteral("/no/such/folder/given.lxm"));
}

// A lap file another program wrote in ISO-8859-1, declared so, reads with its names.
TEST_F(TelvaneOwnXmlTest, AFileInTheCodePageItDeclaresReadsItsNames) {
  const QString text = QString::fromUtf8(ReadAll(FixturePath(QStringLiteral("small.lxm"))))
                           .replace(QStringLiteral("encoding=\"UTF-8\""),
                                    QStringLiteral("encoding=\"ISO-8859-1\""))
                           .replace(QStringLiteral("Anna Berg"), QStringLiteral("Anna Bergstr\u00f6m"));
  // QString::replace does nothing when it finds no match. Without this check a changed fixture
  // would leave the UTF-8 declaration in place and the test would no longer cover a declared code
  // page.
  ASSERT_TRUE(text.contains(QStringLiteral("ISO-8859-1")));
  const QString path = out_.filePath(QStringLiteral("latin.lxm"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.toLatin1());
  file.close();
  ASSERT_TRUE(files_.LoadLapFile(path)) << clsTelvane2::ErrorComment().toStdString();
  EXPECT_EQ(root_->ClassData(QStringLiteral("M21"))->LapData(1)->RunnerName,
            QStringLiteral("Anna Bergstr\u00f6m"));
}

TEST_F(TelvaneOwnXmlTest, AppendModesMergeIntoHeldClassesAndKeepTheEvent) {
  ASSERT_TRUE(files_.LoadLapFile(FixturePath(QStringLiteral("small.lxm"))));
  // Differs from the fixture's own event name, so a load that overwrote the event would show.
  root_->EventData().EventName = QStringLiteral("Held");
  ASSERT_TRUE(files_.LoadLapFile(FixturePath(QStringLiteral("small.lxm")), 0, TV_LOADMODE_MERGE_ID));
  EXPECT_EQ(root_->EventData().EventName, QStringLiteral("Held"));
  // Merging the same file matches its four runners to the held ones and the count stays at 4; the
  // append below matches none and gives 4 + 4 = 8.
  EXPECT_EQ(root_->ClassData(QStringLiteral("M21"))->LapCount(), 4);
  ASSERT_TRUE(files_.LoadLapFile(FixturePath(QStringLiteral("small.lxm")), 0, TV_LOADMODE_APPEND));
  EXPECT_EQ(root_->ClassData(QStringLiteral("M21"))->LapCount(), 8);
}

// Files from outside that are broken or built to hurt: each fails with the
// open-error text, and a failed normal load leaves the library empty.
TEST_F(TelvaneOwnXmlTest, HostileFilesFailCleanly) {
  const QByteArray sample = ReadAll(SamplePath(QStringLiteral("DemoEvent.lxm")));
  // Half of an empty sample would be an empty file, and the truncated case would then fail for a
  // different reason than the one it names.
  ASSERT_FALSE(sample.isEmpty());
  QByteArray deep = "<telvane><classes>";
  for (int i = 0; i < 100000; ++i) deep += "<a>";
  QByteArray manyRunners = "<telvane><classes><class name=\"M\">";
  // The elements are called r and not runner, yet the load has to fail. At four bytes each they
  // come to only about 4 MB.
  for (int i = 0; i < 1000000; ++i) manyRunners += "<r/>";
  manyRunners += "</class></classes></telvane>";
  QByteArray manyAttributes = "<telvane><classes><class name=\"M\"><runner";
  // Each attribute gets its own name, a0 to a999, because a repeated name would already make the
  // XML malformed and hide what is tested.
  for (int i = 0; i < 1000; ++i) manyAttributes += " a" + QByteArray::number(i) + "=\"1\"";
  manyAttributes += "/></class></classes></telvane>";
  // One character beyond the bound; a name of exactly that length has to load, as a later test
  // shows.
  const QByteArray hugeName = "<telvane><classes><class name=\"" +
                              QByteArray(OwnXmlLapFile::kMaxTextLength + 1, 'x') + "\"/></classes></telvane>";
  const struct {
    const char* label;
    QByteArray bytes;
    // True where the error text ends after the routine name, false where a description follows.
    bool emptyDescription;
  } cases[] = {
      {"truncated", sample.left(sample.size() / 2), true},
      {"deep", deep, true},
      {"a million runners in one class", manyRunners, false},
      {"a thousand attributes", manyAttributes, false},
      {"a name beyond the text bound", hugeName, false},
      {"leg index past the 32-bit range",
       "<telvane><classes><class name=\"M\"><runner><leg index=\"10000000000\" laptime=\"00:01:00\"/></runner>"
       "</class></classes></telvane>",
       false},
      {"another root", "<other/>", true},
  };
  for (const auto& c : cases) {
    const QString path = out_.filePath(QStringLiteral("hostile.lxm"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.bytes);
    file.close();
    // Gives the library something to lose, so the count of 0 below proves that the failed load
    // cleared it.
    root_->AddClass(QStringLiteral("held"));
    EXPECT_FALSE(files_.LoadLapFile(path)) << c.label;
    EXPECT_TRUE(clsTelvane2::ErrorComment().startsWith(OpenError())) << c.label;
    // Compares two truth values, so a description that appears unexpectedly fails just as a
    // missing one does.
    EXPECT_EQ(clsTelvane2::ErrorComment() == OpenError(), c.emptyDescription) << c.label;
    EXPECT_EQ(root_->ClassCount(), 0) << c.label;
  }
}

// What the text readers keep, the file keeps: an OE split list with a name
// of 5,000 characters loads, saves and loads again, and so does a name of
// the bound's length in characters of three UTF-8 bytes; one beyond it fails
// the save and leaves the earlier file.
TEST_F(TelvaneOwnXmlTest, EveryTextTheLibraryKeepsIsWrittenAndReadAgain) {
  const QString longName(5000, QLatin1Char('n'));
  const QString oeList = QStringList{"Cup", "Split times of", "A", "1," + longName + ",A,,5:00",
                                     ",,,,,2:10,,3:00"}
                             .join(QStringLiteral("\r\n"));
  ASSERT_TRUE(files_.LoadLapFile(QStringLiteral("splits.txt"), TV_FILETYPE_OEVENT, TV_LOADMODE_NORMAL, oeList));
  ASSERT_EQ(root_->ClassData(1)->LapData(1)->RunnerName, longName);
  const QString saved = out_.filePath(QStringLiteral("long.lxm"));
  ASSERT_TRUE(files_.SaveLapFile(saved, 0, TV_SAVEMODE_NORMAL));
  ASSERT_TRUE(files_.LoadLapFile(saved)) << clsTelvane2::ErrorComment().toStdString();
  EXPECT_EQ(root_->ClassData(1)->LapData(1)->RunnerName, longName);

  // The bound counts characters: this text takes three times as many bytes in UTF-8, and a bound
  // on bytes would refuse it.
  const QString widest(OwnXmlLapFile::kMaxTextLength, QChar(0x3042));
  root_->ClassData(1)->LapData(1)->RunnerName = widest;
  ASSERT_TRUE(files_.SaveLapFile(saved, 0, TV_SAVEMODE_NORMAL));
  ASSERT_TRUE(files_.LoadLapFile(saved)) << clsTelvane2::ErrorComment().toStdString();
  EXPECT_EQ(root_->ClassData(1)->LapData(1)->RunnerName, widest);

  // The bytes of the last good save. A writer that truncated the target before checking the text
  // would fail the comparison at the end.
  const QByteArray before = ReadAll(saved);
  root_->ClassData(1)->LapData(1)->RunnerName = widest + QLatin1Char('n');
  EXPECT_FALSE(files_.SaveLapFile(saved, 0, TV_SAVEMODE_NORMAL));
  EXPECT_EQ(ReadAll(saved), before);
}

TEST_F(TelvaneOwnXmlTest, ALegIndexOfAThousandMillionIsIgnored) {
  // This index still fits in 32 bits, so the leg is skipped and the load succeeds, unlike the
  // index of 10000000000 among the hostile files, which fails it.
  ASSERT_TRUE(LoadText(QStringLiteral("<telvane><classes><class name=\"M\"><runner name=\"A\">"
                                      "<leg index=\"1000000000\" laptime=\"00:01:00\"/><leg index=\"2\" "
                                      "laptime=\"00:02:00\"/></runner></class></classes></telvane>")));
  // LegCount follows the highest index kept and not the number of leg elements: only leg 2 is
  // kept, and the count is 2.
  EXPECT_EQ(root_->ClassData(1)->LapData(1)->LegCount(), 2);
}

TEST_F(TelvaneOwnXmlTest, AFileLargerThanTheLimitIsRefusedUnread) {
  const QString path = out_.filePath(QStringLiteral("huge.lxm"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // A single byte over the limit, so the size alone has to cause the refusal at the boundary.
  ASSERT_TRUE(file.resize(OwnXmlLapFile::kMaxFileBytes + 1));  // sparse: nothing is written
  file.close();
  EXPECT_FALSE(files_.LoadLapFile(path));
  EXPECT_TRUE(clsTelvane2::ErrorComment().startsWith(OpenError()));
}

}  // namespace
