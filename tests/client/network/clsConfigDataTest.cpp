/*
 * Tests a settings store that keeps one text file for each key name, down to the bytes on disk.
 * Writes append lines, reads take the last matching line, and binding a key compacts the file to
 * the last line of each setting. Tests bind through Bind and look at the result through Value or
 * FileBytes. Two tests need other processes: they start this program again with a role in an
 * environment variable, and the test at the end carries that role out in the same home.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include <memory>

#include "client/network/clsConfigData.h"
#include "common/TextFileWriter.h"
#include "platform/SpecialFolders.h"
#include "support/ChildTestProcess.h"
#include "support/TemporaryHome.h"

using OrvikClient2::clsConfigData;

namespace {

// Carries the role to the child; in an ordinary run it is unset and the child test skips itself.
const char kChildRoleVariable[] = "ORVIK_CONFIG_DATA_CHILD";
const QString kClientKey = QStringLiteral("Orvik\\2.0\\Client");
constexpr int kItemsPerWriter = 40;

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Two bytes for each UTF-16 unit in the machine's own byte order, which agrees with the FF FE mark
// on a little-endian machine.
QByteArray Utf16(const QString& text) {
  return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

QByteArray Utf16File(const QStringList& lines) {
  QByteArray bytes("\xFF\xFE");
  for (const QString& line : lines) bytes += Utf16(line + QStringLiteral("\r\n"));
  return bytes;
}

QString ConfigFolder() {
  return Platform::SpecialFolders::SettingsFolder() + QStringLiteral("/Config");
}

// Binding has effects of its own, creating the folder and compacting an existing file, so some
// tests call this and drop the result.
std::unique_ptr<clsConfigData> Bind(const QString& key) {
  auto config = std::make_unique<clsConfigData>();
  config->setKeyName(key);
  return config;
}

class ConfigDataTest : public ::testing::Test {
 protected:
  // Runs this test program again as a child in the same home, doing `role`.
  static std::unique_ptr<QProcess> StartChild(const QString& role) {
    // The name must match the suite and test at the end of the file, or the child would not reach
    // its role.
    return StartChildTest(kChildRoleVariable, role, QStringLiteral("ConfigDataChildProcess.Run"));
  }
  static void ExpectFinishedWell(QProcess& child) { ExpectChildFinishedWell(child); }

  TemporaryHome home_;
};

TEST_F(ConfigDataTest, KeyNamesGiveTheirFiles) {
  // The file is named after the last part of the key, a leading backslash changes nothing, and an
  // empty key still gets a file.
  const struct {
    QString key;
    QString file;
  } cases[] = {
      {kClientKey, QStringLiteral("Client.dat")},
      {QStringLiteral("Orvik\\2.0\\Local"), QStringLiteral("Local.dat")},
      {QStringLiteral("\\Orvik\\2.0\\Local"), QStringLiteral("Local.dat")},
      {QStringLiteral("SOFTWARE\\K.Velder\\Orvik\\2.0\\MultiDay"), QStringLiteral("MultiDay.dat")},
      {QString(), QStringLiteral("K.Velder.dat")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Bind(c.key)->FilePath(), ConfigFolder() + QLatin1Char('/') + c.file)
        << c.key.toStdString();
  // Binding creates the folder but no file; the first write creates it with its mark.
  EXPECT_TRUE(QFileInfo(ConfigFolder()).isDir());
  auto config = Bind(kClientKey);
  EXPECT_FALSE(QFileInfo::exists(config->FilePath()));
  config->setValue(QStringLiteral("CONNECT"), QStringLiteral("LAST_TYPE"),
                   QStringLiteral("SERVER"));
  EXPECT_EQ(FileBytes(config->FilePath()), Utf16File({QStringLiteral("CONNECT_LAST_TYPE=SERVER")}));
}

TEST_F(ConfigDataTest, ValuesAndDefaults) {
  auto config = Bind(kClientKey);
  const QString category = QStringLiteral("CONNECT");
  EXPECT_EQ(config->Value(category, QStringLiteral("NEVER"), QStringLiteral("d")),
            QStringLiteral("d"));
  EXPECT_EQ(config->Value(category, QStringLiteral("NEVER")), QString());

  // The fourth argument is stored in place of an empty value.
  config->setValue(category, QStringLiteral("COUNT"), QString(), QStringLiteral("1"));
  EXPECT_EQ(config->Value(category, QStringLiteral("COUNT")), QStringLiteral("1"));

  // Without that argument the empty value itself is stored, and it wins over the default "d" given
  // when reading.
  config->setValue(category, QStringLiteral("EMPTY"), QString());
  EXPECT_EQ(config->Value(category, QStringLiteral("EMPTY"), QStringLiteral("d")), QString());

  // Blanks at both ends are lost, but only the first equals sign of the line parts name from
  // value, so "a=b = c" comes back whole.
  config->setValue(category, QStringLiteral("SPACED"), QStringLiteral("  a=b = c  "));
  EXPECT_EQ(config->Value(category, QStringLiteral("SPACED")), QStringLiteral("a=b = c"));

  // Letter case counts when reading.
  EXPECT_EQ(config->Value(QStringLiteral("connect"), QStringLiteral("count"), QStringLiteral("d")),
            QStringLiteral("d"));
  // Another object of the same key sees the writes at once.
  EXPECT_EQ(Bind(kClientKey)->Value(category, QStringLiteral("COUNT")), QStringLiteral("1"));
}

TEST_F(ConfigDataTest, LineBreaksRoundTripOnOneLine) {
  auto config = Bind(kClientKey);
  // A lone LF and a CR LF are stored as the same token, so the break after "second" comes back as
  // CR LF.
  const QString value = QStringLiteral("first\r\nsecond\nthird\r\n");
  config->setValue(QStringLiteral("MEMO"), QStringLiteral("TEXT"), value);
  EXPECT_EQ(config->Value(QStringLiteral("MEMO"), QStringLiteral("TEXT")),
            QStringLiteral("first\r\nsecond\r\nthird\r\n"));
  EXPECT_TRUE(
      FileBytes(config->FilePath())
          .contains(Utf16(QStringLiteral("MEMO_TEXT=first/ov2er/second/ov2er/third/ov2er/\r\n"))));
}

// A value holding the line-break token itself, or a piece of it that a
// stored line break beside it would complete, would come back changed: it
// is refused and the stored value stays. Other tokens may stand in a value.
TEST_F(ConfigDataTest, AValueHoldingTheLineBreakTokenIsRefused) {
  auto config = Bind(kClientKey);
  // A known value is stored first, so that a refused write which still changed the file would
  // show.
  ASSERT_TRUE(
      config->setValue(QStringLiteral("MEMO"), QStringLiteral("TEXT"), QStringLiteral("kept")));
  // In the third value the break becomes a token, giving "first/ov2er/ov2er/second". A reader
  // would find the token one piece too early and return "ov2er/second" as the second line. The
  // bare pieces at the end of the list are refused even with no break beside them.
  for (const char* value :
       {"a/ov2er/b", "/ov2er/", "first/ov2er\nsecond", "first\r\nov2er/x", "x/ov2er", "ov2er"}) {
    EXPECT_FALSE(config->setValue(QStringLiteral("MEMO"), QStringLiteral("TEXT"),
                                  QString::fromLatin1(value)))
        << value;
    EXPECT_EQ(config->Value(QStringLiteral("MEMO"), QStringLiteral("TEXT")), QStringLiteral("kept"))
        << value;
  }
  // The replacement for an empty value passes the same check.
  EXPECT_FALSE(config->setValue(QStringLiteral("MEMO"), QStringLiteral("TEXT"), QString(),
                                QStringLiteral("/ov2er/")));
  // A different token, or this one broken up by blanks, cannot be mistaken for a line break.
  for (const char* value : {"a/ov2ld/b/ov2ld/c", "a/ov2e r/b", "a / ov2er / b"}) {
    EXPECT_TRUE(config->setValue(QStringLiteral("MEMO"), QStringLiteral("TEXT"),
                                 QString::fromLatin1(value)))
        << value;
    EXPECT_EQ(config->Value(QStringLiteral("MEMO"), QStringLiteral("TEXT")),
              QString::fromLatin1(value));
  }
}

TEST_F(ConfigDataTest, MachineSettingsBackTheUsersFile) {
  const QString machineFolder = home_.Path() + QStringLiteral("/etc/xdg/Orvik2/Config");
  QDir().mkpath(machineFolder);
  Common::TextFileWriter machine(machineFolder + QStringLiteral("/Network.dat"));
  machine.WriteUnicodeLine(QStringLiteral("CONNECT_LAST_HOST=machine-host"));
  machine.WriteUnicodeLine(QStringLiteral("CONNECT_PORT=") + QString(2000, QLatin1Char('9')));
  machine.Commit();

  auto config = Bind(QStringLiteral("Orvik\\2.0\\Network"));
  // Names in the machine's file match in any letter case, unlike those in the user's file.
  EXPECT_EQ(
      config->Value(QStringLiteral("connect"), QStringLiteral("last_host"), QStringLiteral("d")),
      QStringLiteral("machine-host"));
  // A value from the machine's file is cut at 1023 characters, here from 2000.
  EXPECT_EQ(config->Value(QStringLiteral("CONNECT"), QStringLiteral("PORT")).size(), 1023);
  EXPECT_EQ(config->Value(QStringLiteral("CONNECT"), QStringLiteral("OTHER"), QStringLiteral("d")),
            QStringLiteral("d"));
  // A line of the user's own, even an empty one, comes first.
  config->setValue(QStringLiteral("CONNECT"), QStringLiteral("LAST_HOST"), QString());
  EXPECT_EQ(
      config->Value(QStringLiteral("CONNECT"), QStringLiteral("LAST_HOST"), QStringLiteral("d")),
      QString());
}

TEST_F(ConfigDataTest, BindingKeepsOnlyTheLastLineOfEachSetting) {
  auto config = Bind(kClientKey);
  config->setValue(QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("1"));
  config->setValue(QStringLiteral("B"), QStringLiteral("Y"), QStringLiteral("1"));
  config->setValue(QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("2"));
  // These two names differ only in letter case, and compaction treats them as one setting.
  config->setValue(QStringLiteral("c"), QStringLiteral("z"), QStringLiteral("lower"));
  config->setValue(QStringLiteral("C"), QStringLiteral("Z"), QStringLiteral("upper"));
  EXPECT_EQ(config->Value(QStringLiteral("A"), QStringLiteral("X")), QStringLiteral("2"));

  // The surviving lines keep the order of their last writes: A_X was written first but again after
  // B_Y, so it now follows it.
  Bind(kClientKey);
  EXPECT_EQ(
      FileBytes(config->FilePath()),
      Utf16File({QStringLiteral("B_Y=1"), QStringLiteral("A_X=2"), QStringLiteral("C_Z=upper")}));
  EXPECT_EQ(config->Value(QStringLiteral("A"), QStringLiteral("X")), QStringLiteral("2"));
}

TEST_F(ConfigDataTest, ACompactionInterruptedMidwayLosesNothing) {
  auto config = Bind(kClientKey);
  // Eighty writes go to ten names, so only the values "new 30" to "new 39" are current and the
  // rest is there for compaction to drop.
  for (int i = 0; i < kItemsPerWriter; ++i) {
    config->setValue(QStringLiteral("ITEM"), QString::number(i % 10),
                     QStringLiteral("old %1").arg(i));
    config->setValue(QStringLiteral("ITEM"), QString::number(i % 10),
                     QStringLiteral("new %1").arg(i));
  }
  const QByteArray before = FileBytes(config->FilePath());

  // The child may write only a few hundred bytes, so its rewrite fails midway.
  auto child = StartChild(QStringLiteral("compact-with-file-size-limit"));
  ExpectFinishedWell(*child);

  // The file must be byte for byte the old one, so a failed rewrite may not touch it.
  EXPECT_EQ(FileBytes(config->FilePath()), before);
  // No half-written file may stay behind; the lock file is expected to remain.
  EXPECT_EQ(QDir(ConfigFolder()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("Client.dat"), QStringLiteral("Client.dat.lock")}));
  for (int i = 30; i < kItemsPerWriter; ++i)
    EXPECT_EQ(config->Value(QStringLiteral("ITEM"), QString::number(i % 10)),
              QStringLiteral("new %1").arg(i));
  // Without the limit the same binding does compact.
  Bind(kClientKey);
  EXPECT_LT(FileBytes(config->FilePath()).size(), before.size());
  EXPECT_EQ(config->Value(QStringLiteral("ITEM"), QStringLiteral("9")), QStringLiteral("new 39"));
}

TEST_F(ConfigDataTest, TwoProcessesWritingOneKeyAtOnceBothKeepTheirValues) {
  // The folder is in place before the two children start to race.
  Bind(kClientKey);
  auto first = StartChild(QStringLiteral("writer-1"));
  auto second = StartChild(QStringLiteral("writer-2"));
  ExpectFinishedWell(*first);
  ExpectFinishedWell(*second);

  // Each child writes under its own category, so a value missing here was lost to the other's
  // compaction.
  auto config = Bind(kClientKey);
  for (const QString& writer : {QStringLiteral("WRITER1"), QStringLiteral("WRITER2")}) {
    for (int i = 0; i < kItemsPerWriter; ++i)
      EXPECT_EQ(config->Value(writer, QString::number(i)), QStringLiteral("value %1").arg(i));
  }
}

// Work done in a child process started by the tests above; skipped otherwise.
TEST(ConfigDataChildProcess, Run) {
  const QString role = qEnvironmentVariable(kChildRoleVariable);
  if (role.isEmpty()) GTEST_SKIP() << "runs only as a child of the settings store tests";

  if (role == QLatin1String("compact-with-file-size-limit")) {
    // Passing the size limit raises this signal, which ends the process by default. Ignored, it
    // lets the write fail with an error that the store has to handle.
    std::signal(SIGXFSZ, SIG_IGN);
    // Both the soft and the hard limit are 100 bytes. The compacted file would need 302: the mark
    // and ten lines such as "ITEM_0=new 30" of 30 bytes each, line end included.
    const rlimit limit{100, 100};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    Bind(kClientKey);
    return;
  }

  // A writer binds now and then, so its compactions meet the other's appends.
  const QString writer = QStringLiteral("WRITER") + role.right(1);
  auto config = Bind(kClientKey);
  for (int i = 0; i < kItemsPerWriter; ++i) {
    // Binds again at 5, 15, 25 and 35, each time compacting while the other child may be
    // appending.
    if (i % 10 == 5) config = Bind(kClientKey);
    config->setValue(writer, QString::number(i), QStringLiteral("value %1").arg(i));
  }
  // Each writer also checks its own values before it ends, possibly while the other is still at
  // work.
  for (int i = 0; i < kItemsPerWriter; ++i)
    EXPECT_EQ(config->Value(writer, QString::number(i)), QStringLiteral("value %1").arg(i));
}

}  // namespace
