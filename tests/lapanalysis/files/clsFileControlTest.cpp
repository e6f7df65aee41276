/*
 * Checks how lap files are recognised, loaded, saved and packed through clsFileControl. A load
 * without a given type first detects it from the extension or the first lines, then passes the
 * file to the matching reader; an archive is unpacked into the control's work folder first, with a
 * dialog when it holds several lap files. Failures show up as a false result, mostly with a text
 * in the error comment, which is static and so outlives a single call. A normal load that fails
 * leaves the library empty, while a refused merge keeps what it held. Dialogs are answered by
 * actions queued before the load, because the load does not return until its dialog is closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "common/basCommonFunctionSettings.h"
#include "lapanalysis/LapAnalysisTestSupport.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/files/frmProgressBar.h"
#include "lapanalysis/files/frmUseLha.h"
#include "platform/CodePage.h"
#include "platform/LhaArchiveReader.h"
#include "platform/ModalDialogs.h"
#include "platform/RuntimeError.h"
#include "support/WindowScreenshot.h"

namespace {

using namespace Telvane2;
using TelvaneTest::DumpModel;
using TelvaneTest::FixturePath;
using TelvaneTest::LibraryFolder;

// Needs ORVIK_SOURCE_DIR in the environment. Without it the path starts at /samples and the loads
// that use it fail.
QString SampleLapFile(const QString& name) {
  return qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/samples/LapFiles/") + name;
}

// A file that can't be opened reads as empty, so an expected content has to be non-empty to prove
// that the file exists.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TelvaneFileControlTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse: the library folder is in place
  // before root_ is created, and files_ refers to an object reached through root_, so it must come
  // after it.
  LibraryFolder folder_;
  std::shared_ptr<clsTelvane2> root_ = clsTelvane2::Create();
  clsFileControl& files_ = root_->FileControl();
  QTemporaryDir out_;

  // Returns the path even if the file could not be written. The folder and its files go when out_
  // is destroyed.
  QString Write(const QString& name, const QByteArray& bytes) const {
    const QString path = out_.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
  }
  // The start of the error comment that a failed detection leaves. Tests compare only this
  // beginning, as more text may follow.
  static QString DetectionText() {
    return basTelvaneCommon::GetResourceText(QStringLiteral("RES_MESSAGE_FILE_DETECT_ERROR")) +
           QStringLiteral("\r\nclsFileControl.DetectFileType");
  }
};

TEST_F(TelvaneFileControlTest, DetectsTheTypeFromTheExtensionAndTheFirstLines) {
  const struct {
    const char* name;
    // The first lines decide the type. Without any known words four lines make a plain table,
    // while two or three are too few and give the unknown type.
    const char* bytes;  // nullptr: no file at all
    int type;
    bool detectionText;
  } cases[] = {
      {"never-opened.xml", nullptr, TV_FILETYPE_TELVANE2, false},
      {"never-opened.LXM", nullptr, TV_FILETYPE_TELVANE2, false},
      {"text.lap", "$LAPFILE Ver=2\r\nx\r\ny\r\n", TV_FILETYPE_TELVANE1, false},
      {"import.csv", "$import_only\r\nx\r\n", TV_FILETYPE_IMPORT_ONLY, false},
      {"xml.txt", "<?xml version=\"1.0\"?>\r\n<telvane/>\r\n", TV_FILETYPE_TELVANE2, false},
      {"oe.txt", "head\r\nSplit times of M21\r\n", TV_FILETYPE_OEVENT, false},
      {"si.txt", "a\r\nb\r\nSPORTident results\r\n", TV_FILETYPE_SPORTIDENT, false},
      {"oe2003.txt", "a\r\nb\r\nc\r\nOE2003 export\r\n", TV_FILETYPE_SPORTIDENT, false},
      {"plain.txt", "a\r\nb\r\nc\r\nd\r\n", TV_FILETYPE_TELVANE1, false},
      {"two.txt", "a\r\nb\r\n", TV_FILETYPE_UNKNOWN, true},
      {"three.txt", "a\r\nb\r\nc", TV_FILETYPE_UNKNOWN, true},
      {"lf.txt", "a\nSplit times of M21\nc\n", TV_FILETYPE_OEVENT, false},
      // Every line end the readers take counts, mixed as they come.
      {"lf-si.txt", "a\nb\nSPORTident results\nd\n", TV_FILETYPE_SPORTIDENT, false},
      {"mixed-si.txt", "a\r\nb\nSPORTident results\r\nd\r\n", TV_FILETYPE_SPORTIDENT, false},
      {"mixed-oe2003.txt", "a\rb\r\r\nc\nOE2003 export\r\n", TV_FILETYPE_SPORTIDENT, false},
      {"mixed-oe.txt", "head\nSplit times of M21\r\nc\r\n", TV_FILETYPE_OEVENT, false},
      {"lf-two.txt", "a\nb\n", TV_FILETYPE_UNKNOWN, true},
      {"missing.txt", nullptr, TV_FILETYPE_UNKNOWN, true},
  };
  for (const auto& c : cases) {
    const QString path = c.bytes ? Write(QLatin1String(c.name), QByteArray(c.bytes)) : out_.filePath(QLatin1String(c.name));
    // The error comment is static, so a text from the case before would be taken for this one's.
    clsTelvane2::SetErrorComment(QString());
    QString data;
    EXPECT_EQ(files_.DetectFileType(path, data), c.type) << c.name;
    EXPECT_EQ(clsTelvane2::ErrorComment().startsWith(DetectionText()), c.detectionText) << c.name;
    // The reader reads the file itself, cut as detection cut it.
    EXPECT_EQ(data, QString()) << c.name;
  }
  // Text given: split at CR LF, or at CR alone.
  QString given = QStringLiteral("a\rb\rSPORTident results");
  EXPECT_EQ(files_.DetectFileType(QStringLiteral("given.txt"), given), TV_FILETYPE_SPORTIDENT);
  // Given text is also rewritten in place with CR LF line ends, unlike the file cases above, which
  // leave data empty.
  EXPECT_EQ(given, QStringLiteral("a\r\nb\r\nSPORTident results"));
}

// Detection reads as far as the first four lines reach, whatever the size:
// a list of LF line ends longer than 64 K characters, a table whose first
// line (turned on its side) is longer than a megabyte, a CR LF cut between
// two reads.
TEST_F(TelvaneFileControlTest, DetectsListsOfAnySizeAndLineEnds) {
  // The two lines take 38 bytes, so 2500 pairs make 95,000, past the 64 K mark.
  const QByteArray runners = QByteArray("1.,Runner,K1,,23:30,\n,,,,,3:33,,4:36,\n").repeated(2500);
  const QByteArray longLine = QByteArray("Name").append(QByteArray(",Runner", 7).repeated(200'000));
  const struct {
    const char* name;
    QByteArray bytes;
    int type;
  } cases[] = {
      {"oe-lf.txt", "Spring Cup\nSplit times of all classes\n----\nK1\n" + runners, TV_FILETYPE_OEVENT},
      {"si-lf.txt", "Results\nSpring Cup\nSPORTident results\nx\n" + runners, TV_FILETYPE_SPORTIDENT},
      {"table-long-first-line.csv",
       longLine + "\r\nClass" + QByteArray(",M21", 4).repeated(200'000) + "\r\nClub,x\r\nS-F,1:00\r\n",
       TV_FILETYPE_TELVANE1},
      {"si-after-a-long-line.txt", longLine + "\r\nb\r\nSPORTident results\r\n", TV_FILETYPE_SPORTIDENT},
      // The first read ends between the CR CR and the LF of line 3's end.
      {"cr-cr-lf-at-the-megabyte.txt",
       "a\r\nb\r\n" + QByteArray(1024 * 1024 - 8, 'c') + "\r\r\nOE2003 export\r\n", TV_FILETYPE_SPORTIDENT},
  };
  for (const auto& c : cases) {
    clsTelvane2::SetErrorComment(QString());
    QString data;
    EXPECT_EQ(files_.DetectFileType(Write(QLatin1String(c.name), c.bytes), data), c.type) << c.name;
    EXPECT_EQ(clsTelvane2::ErrorComment(), QString()) << c.name;
  }
}

TEST_F(TelvaneFileControlTest, ImportOnlyFilesNeedTheAppendBit) {
  const QString path = Write(QStringLiteral("import.csv"), "$IMPORT_ONLY\r\nName\r\n");
  root_->AddClass(QStringLiteral("held"));
  // Type 0 leaves the type to detection. The merge mode lacks the append bit, so the file is
  // refused, yet the held class stays.
  EXPECT_FALSE(files_.LoadLapFile(path, 0, TV_LOADMODE_MERGE_ID));
  EXPECT_EQ(clsTelvane2::ErrorComment(),
            basTelvaneCommon::GetResourceText(QStringLiteral("RES_MESSAGE_FILE_APPEND_ONLY")));
  EXPECT_EQ(root_->ClassCount(), 1);
  // The default mode is a normal load, which empties the library even though the file is then
  // refused.
  EXPECT_FALSE(files_.LoadLapFile(path));
  EXPECT_EQ(root_->ClassCount(), 0);
}

// The unknown type and IOF XML are never read; an IOF XML file given as
// ".xml" fails in the own reader.
TEST_F(TelvaneFileControlTest, TypesWithoutAReaderAnswerNotLoaded) {
  const QString lap = Write(QStringLiteral("text.lap"), "$LAPFILE Ver=2\r\nx\r\ny\r\n");
  // The file itself is a readable text lap file, so only the given type can be the reason for the
  // refusal. No error text is set for it.
  for (const int type : {int(TV_FILETYPE_UNKNOWN), int(TV_FILETYPE_IOF_XML_20_RESULT), 8}) {
    EXPECT_FALSE(files_.LoadLapFile(lap, type, TV_LOADMODE_APPEND)) << type;
    EXPECT_EQ(clsTelvane2::ErrorComment(), QString()) << type;
  }
  // The extension alone picks the library's own XML reader here, and that reader rejects the
  // foreign root element.
  EXPECT_FALSE(files_.LoadLapFile(Write(QStringLiteral("iof.xml"), "<?xml version=\"1.0\"?><ResultList/>")));
  EXPECT_EQ(clsTelvane2::ErrorComment(),
            basTelvaneCommon::GetResourceText(QStringLiteral("RES_MESSAGE_FILE_OPEN_ERROR")) +
                QStringLiteral("\r\nclsFileControl.LoadTelvane2\r\n"));
}

TEST_F(TelvaneFileControlTest, SaveDialogFilters) {
  // Filter numbers count from 1, as the dialog's list does. Numbers outside 1 to 5 and values that
  // aren't numbers fall back to autodetection.
  const struct {
    QVariant index;
    int type;
  } cases[] = {{0, TV_FILETYPE_AUTODETECT}, {1, TV_FILETYPE_TELVANE2},
               {2, TV_FILETYPE_TELVANE1},   {3, TV_FILETYPE_IOF_XML_20_RESULT},
               {4, TV_FILETYPE_TELVANE2},   {5, TV_FILETYPE_TELVANE2},
               {6, TV_FILETYPE_AUTODETECT}, {QStringLiteral("x"), TV_FILETYPE_AUTODETECT}};
  for (const auto& c : cases) EXPECT_EQ(clsFileControl::FileSaveMode(c.index), c.type) << c.index.toString().toStdString();
  // Qt separates the entries of a filter list with ";;", so five parts match the five numbers
  // above.
  EXPECT_EQ(clsFileControl::FileSaveFilter().split(QStringLiteral(";;")).size(), 5);
  EXPECT_TRUE(clsFileControl::FileLoadFilter().contains(QStringLiteral("*.lzh")));
}

TEST_F(TelvaneFileControlTest, AnArchiveOfOneLapFileLoadsDirectly) {
  const QString work = files_.WorkFolder();
  ASSERT_FALSE(work.isEmpty());
  // A folder of this control's own inside the user's private temporary folder.
  EXPECT_TRUE(work.startsWith(Common::basCommonFunction::GetAppTempFolder() + QLatin1Char('/')));
  // Masks the read and write bits of group and others; an empty result means that only the owner
  // has them.
  EXPECT_EQ(QFileInfo(work).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
            QFileDevice::Permissions());
  // Two controls must not share a folder, since a load clears lap files out of it and would remove
  // the other's.
  EXPECT_NE(clsTelvane2::Create()->FileControl().WorkFolder(), work);
  // Leftover lap files would be taken for members of the next archive. Unpacking removes the .lap
  // and .lxm files first and leaves other files alone, so keep.txt is still there afterwards.
  for (const char* name : {"old.lap", "old.lxm", "keep.txt"}) {
    QFile old(QDir(work).filePath(QLatin1String(name)));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  }
  // No action is queued, because a single lap file must load without asking.
  Platform::ScriptedModalDialogs modal;
  Platform::ScopedModalDialogs scoped(modal);
  ASSERT_TRUE(files_.LoadLapFile(SampleLapFile(QStringLiteral("DemoEvent.lzh"))));
  EXPECT_TRUE(modal.Shown().isEmpty());
  // After an archive load FileName names the unpacked file in the work folder, not the archive.
  EXPECT_EQ(root_->FileName, QDir(work).filePath(QStringLiteral("DemoEvent.lxm")));
  EXPECT_EQ(QDir(work).entryList(QDir::Files), QStringList({"DemoEvent.lxm", "keep.txt"}));
  const QStringList fromArchive = DumpModel(*root_);
  ASSERT_TRUE(files_.LoadLapFile(SampleLapFile(QStringLiteral("DemoEvent.lxm"))));
  EXPECT_EQ(DumpModel(*root_), fromArchive);
}

// The member names of the sample archives read whole in every system code
// page: under CP1258 and CP1255, whose converters hold a letter back to
// compose it with a mark, "DemoEvent.lxm" kept its name but for the "m".
TEST_F(TelvaneFileControlTest, TheSampleArchivesLoadInEveryCodePage) {
  for (const char* page : {"CP1252", "CP1258", "CP1255", "CP932"}) {
    SCOPED_TRACE(page);
    // The code page is set for the whole process, so it is put back after the loop for the tests
    // that follow.
    ASSERT_TRUE(Platform::CodePage::SetSystemCodePage(page));
    Platform::ScriptedModalDialogs modal;
    Platform::ScopedModalDialogs scoped(modal);
    EXPECT_TRUE(files_.LoadLapFile(SampleLapFile(QStringLiteral("DemoEvent.lzh")))) << clsTelvane2::ErrorComment().toStdString();
    EXPECT_EQ(root_->FileName, QDir(files_.WorkFolder()).filePath(QStringLiteral("DemoEvent.lxm")));
    EXPECT_GT(root_->ClassCount(), 0);
    QStringList listed;
    // The action runs inside the next load, while its dialog is open, and fills listed by
    // reference. It answers one dialog, so each round queues its own.
    modal.QueueAction([&listed](QDialog& dialog) {
      auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lstFile"));
      for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
      list->setCurrentRow(0);
      dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    EXPECT_TRUE(files_.LoadLapFile(SampleLapFile(QStringLiteral("DemoEventTwo.lzh"))));
    EXPECT_EQ(listed, QStringList({"DemoEvent.lxm", "DemoEventWomen.lxm"}));
    EXPECT_GT(root_->ClassCount(), 0);
  }
  Platform::CodePage::SetSystemCodePage("CP1252");
}

TEST_F(TelvaneFileControlTest, ADamagedArchiveLoadsNothing) {
  const QByteArray archive = FileBytes(SampleLapFile(QStringLiteral("DemoEventTwo.lzh")));
  // Only the last 100 bytes are missing, so the start of the archive is still intact. The load
  // must fail as a whole all the same and leave no unpacked file behind.
  const QString cut = Write(QStringLiteral("cut.lzh"), archive.left(archive.size() - 100));
  root_->AddClass(QStringLiteral("held"));
  EXPECT_FALSE(files_.LoadLapFile(cut));
  EXPECT_TRUE(clsTelvane2::ErrorComment().startsWith(
      basTelvaneCommon::GetResourceText(QStringLiteral("RES_MESSAGE_FILE_OPEN_ERROR")) +
      QStringLiteral("\r\nclsFileControl.ExtractFromArchive\r\n")));
  EXPECT_EQ(root_->ClassCount(), 0);
  EXPECT_EQ(QDir(files_.WorkFolder()).entryList(QDir::Files), QStringList());
}

TEST_F(TelvaneFileControlTest, AnArchiveOfTwoLapFilesAsksWhichOne) {
  Platform::ScriptedModalDialogs modal;
  Platform::ScopedModalDialogs scoped(modal);
  QStringList listed;
  modal.QueueAction([&listed](QDialog& dialog) {
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lstFile"));
    for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
    EXPECT_TRUE(SaveWindowScreenshot(dialog, QStringLiteral("frmUseLha_two_lap_files")));
    // Row 1 is the second file, whose class names all start with W, which shows that the chosen
    // file was read and not the first one.
    list->setCurrentRow(1);
    dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
  });
  ASSERT_TRUE(files_.LoadLapFile(SampleLapFile(QStringLiteral("DemoEventTwo.lzh"))));
  EXPECT_EQ(listed, QStringList({"DemoEvent.lxm", "DemoEventWomen.lxm"}));
  EXPECT_EQ(modal.Shown(), QStringList({"frmUseLha"}));
  EXPECT_TRUE(root_->FileName.endsWith(QStringLiteral("/DemoEventWomen.lxm")));
  for (int i = 1; i <= root_->ClassCount(); ++i)
    EXPECT_TRUE(root_->ClassData(i)->ClassName().startsWith(QLatin1Char('W')));

  // Cancel, and further down OK with no row chosen, both count as not loaded. These are normal
  // loads, so the classes read before are gone too.
  modal.QueueAction([](QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); });
  EXPECT_FALSE(files_.LoadLapFile(SampleLapFile(QStringLiteral("DemoEventTwo.lzh"))));
  modal.QueueAction([](QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click(); });
  EXPECT_FALSE(files_.LoadLapFile(SampleLapFile(QStringLiteral("DemoEventTwo.lzh"))));
  EXPECT_EQ(root_->ClassCount(), 0);
}

TEST_F(TelvaneFileControlTest, SavingAnArchivePacksTheLapFile) {
  ASSERT_TRUE(files_.LoadLapFile(FixturePath(QStringLiteral("small.lxm"))));
  const QStringList loaded = DumpModel(*root_, false);
  const QString archive = out_.filePath(QStringLiteral("x.lzh"));
  ASSERT_TRUE(files_.SaveLapFile(archive));
  QStringList names;
  QByteArray packed;
  ASSERT_TRUE(Platform::LhaArchiveReader::Read(
      archive, {}, [](const auto&) { return true; },
      [&](const Platform::LhaArchiveReader::Entry& entry, const QByteArray& data) {
        names << entry.path;
        packed = data;
      }));
  EXPECT_EQ(names, QStringList({"x.lxm"}));
  // The lap file is written to the work folder first and packed from there. It stays after the
  // save, so its bytes can be compared with the packed ones.
  EXPECT_EQ(packed, FileBytes(QDir(files_.WorkFolder()).filePath(QStringLiteral("x.lxm"))));
  ASSERT_TRUE(files_.LoadLapFile(archive));
  EXPECT_EQ(DumpModel(*root_, false), loaded);
  // The folder is dropped and the extension follows the file type: a/b/x.lzh becomes x.lap for the
  // text type.
  EXPECT_EQ(clsFileControl::ArchiveWorkFileName(QStringLiteral("a/b/x.lzh"), TV_FILETYPE_TELVANE1),
            QStringLiteral("x.lap"));
}

TEST_F(TelvaneFileControlTest, ASaveThatCannotBeWrittenFails) {
  root_->AddClass(QStringLiteral("M21"))->AddLap()->RunnerName = QStringLiteral("A");
  EXPECT_FALSE(files_.SaveLapFile(out_.filePath(QStringLiteral("no/such/folder/x.lzh"))));
  EXPECT_FALSE(files_.SaveLapFile(out_.filePath(QStringLiteral("no/such/folder/x.lxm"))));
  EXPECT_FALSE(files_.SaveLapFile(out_.filePath(QStringLiteral("no/such/folder/x.lap"))));
  // The IOF XML writer lets the failure reach its caller.
  EXPECT_THROW(files_.SaveLapFile(out_.filePath(QStringLiteral("no/such/folder/x.xml"))), Platform::RuntimeError);
}

// A save that runs out of room part-way (a file size limit in a child
// process, as on a full disk) returns false and leaves the earlier file whole.
TEST_F(TelvaneFileControlTest, ASaveCutShortLeavesTheEarlierFileWhole) {
  ASSERT_TRUE(files_.LoadLapFile(SampleLapFile(QStringLiteral("DemoEvent.lxm"))));
  for (const QString& name : {QStringLiteral("x.lxm"), QStringLiteral("x.lzh")}) {
    const QString path = Write(name, "earlier content");
    // A child process takes the size limit, since a lowered hard limit can't normally be raised
    // again and would hit every later test.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // By default SIGXFSZ kills the process at the limit. Once ignored, the write fails with an
      // error instead, as it does on a full disk, and the save can return false.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{4096, 4096};
      setrlimit(RLIMIT_FSIZE, &limit);
      // Exit code 0 stands for the expected failure of the save. _exit skips the exit handlers and
      // buffered output that the child took over from the test process.
      _exit(files_.SaveLapFile(path) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal fails the first half of this check, so a crash isn't mistaken for
    // a save that returned false.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name.toStdString();
    EXPECT_EQ(FileBytes(path), QByteArray("earlier content")) << name.toStdString();
  }
}

TEST_F(TelvaneFileControlTest, ProgressWindowShowsTheBarAndCloses) {
  const struct {
    int percent;
    // The full width is 4395 twips, and parts are cut to whole numbers: 50 percent gives 2197, not
    // 2197.5.
    int twips;
    const char* shot;
  } cases[] = {{0, 0, "frmProgressBar_0"}, {50, 2197, "frmProgressBar_50"}, {100, 4395, "frmProgressBar_100"}};
  for (const auto& c : cases) {
    frmProgressBar bar;
    bar.show();
    bar.SetPercent(c.percent);
    EXPECT_EQ(bar.BarWidthTwips(), c.twips);
    auto* shape2 = bar.findChild<QFrame*>(QStringLiteral("Shape2"));
    // 15 twips make one pixel, so 2197 gives 146 pixels and 4395 gives 293.
    EXPECT_EQ(shape2->width(), c.twips / 15);
    EXPECT_TRUE(shape2->isVisible());
    EXPECT_EQ(bar.windowTitle(), basTelvaneCommon::GetResourceText(QStringLiteral("RES_MESSAGE_PLEASE_WAIT")));
    EXPECT_TRUE(SaveWindowScreenshot(bar, QLatin1String(c.shot)));
  }
  files_.SetProgressVisible(true);
  int seen = 0;
  // Each progress report looks through the open windows at that moment, so seen counts the reports
  // made while the progress window was visible.
  QObject::connect(&files_, &clsFileControl::Progress, [&seen](int) {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->objectName() == QLatin1String("frmProgressBar") && window->isVisible()) ++seen;
  });
  ASSERT_TRUE(files_.LoadLapFile(FixturePath(QStringLiteral("small.lxm"))));
  EXPECT_EQ(seen, 5);  // shown while reading, gone for the last report
  // Lets pending window events run before the check that no visible progress window is left.
  QApplication::processEvents();
  for (QWidget* window : QApplication::topLevelWidgets())
    EXPECT_FALSE(window->objectName() == QLatin1String("frmProgressBar") && window->isVisible());
}

}  // namespace
