/*
 * Exercises a settings store that keeps key=value lines in one text file under a temporary home
 * folder. Values go in through setValue, and the checks read them back both through Value and
 * straight from the file, so the stored form is pinned down as well as the answers. Setting a
 * value appends a line and the last line of a key counts; opening a store later reduces the file
 * to one line per key. Other tests cover the fallback to older system settings, a file that cannot
 * be opened, two processes writing at once, and a rewrite that runs out of room.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <csignal>

#include "common/CbasGeneralFiles.h"
#include "common/CbasWinAPI.h"
#include "lapanalysis/common/clsConfigControl.h"
#include "platform/TestClock.h"
#include "support/TemporaryHome.h"

namespace {

using Telvane2::clsConfigControl;
using Telvane2::TV_CONFIG_FOLDER_DATA;
using Telvane2::TV_CONFIG_FOLDER_SYSTEM;

class ConfigControlTest : public ::testing::Test {
 protected:
  QString StorePath() const {
    return home.Config() + QStringLiteral("/Telvane2/Config/Telvane2.dat");
  }
  // A missing file gives an empty list, the same as an empty file. Empty lines are dropped, so a
  // line break at the end of the file does not count as an entry.
  QStringList StoredLines() const {
    QStringList lines = Common::CbasGeneral::ReadTextLines(StorePath()).value_or(QStringList());
    lines.removeAll(QString());
    return lines;
  }
  // The undecoded bytes show the byte order mark and allow an exact before-and-after comparison,
  // which the decoded lines would not.
  QByteArray StoredBytes() const {
    QFile file(StorePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Runs `work` in a child process and waits for it.
  static void InChild(const std::function<void()>& work) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      work();
      // _exit skips the destructors of the fixture that fork copied, among them that of home,
      // which the parent still uses. It also keeps the child from going on with the remaining
      // tests.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // This catches a child killed by a signal. Expectations that fail inside the child do not
    // reach the parent, so callers check the file afterwards.
    ASSERT_TRUE(WIFEXITED(status));
  }

  TemporaryHome home;
};

TEST_F(ConfigControlTest, ValuesAreStoredByFolderWordAndReadBackWithTheLastLineWinning) {
  clsConfigControl store;
  EXPECT_EQ(store.StorePath(), StorePath());
  struct Case {
    int folder;
    const char* item;
    const char* value;
    const char* line;
  };
  // Color and COLOR are separate keys, each with its own line. Folder 5 is neither of the named
  // folders and is still stored, under the CONFIG word.
  const Case cases[] = {
      {TV_CONFIG_FOLDER_DATA, "PRINT_COLOR_RANK1", "&H123456", "DATA_PRINT_COLOR_RANK1=&H123456"},
      {TV_CONFIG_FOLDER_SYSTEM, "PRINTER", "PDF", "CONFIG_PRINTER=PDF"},
      {5, "ZOOM", "85", "CONFIG_ZOOM=85"},
      {TV_CONFIG_FOLDER_DATA, "Color", "red", "DATA_Color=red"},
      {TV_CONFIG_FOLDER_DATA, "COLOR", "blue", "DATA_COLOR=blue"},
  };
  for (const Case& c : cases) store.setValue(c.folder, c.item, QStringLiteral("default"), c.value);
  QStringList expected;
  for (const Case& c : cases) {
    // The default given here differs from the one passed to setValue, so a key that was not found
    // would show as "other".
    EXPECT_EQ(store.Value(c.folder, c.item, QStringLiteral("other")), c.value) << c.item;
    expected << c.line;
  }
  EXPECT_EQ(StoredLines(), expected);
  // FF FE is the byte order mark of little-endian UTF-16.
  EXPECT_TRUE(StoredBytes().startsWith(QByteArray("\xFF\xFE", 2)));
  // Folder 5 shares the words of folder 0.
  EXPECT_EQ(store.Value(TV_CONFIG_FOLDER_SYSTEM, QStringLiteral("ZOOM"), QString()),
            QStringLiteral("85"));
}

TEST_F(ConfigControlTest, AnEmptyValueStoresTheDefaultAndALineBreakTravelsAsAToken) {
  clsConfigControl store;
  EXPECT_EQ(store.Value(TV_CONFIG_FOLDER_DATA, QStringLiteral("NEVER"), QStringLiteral("dflt")),
            QStringLiteral("dflt"));
  store.setValue(TV_CONFIG_FOLDER_DATA, QStringLiteral("EMPTY"), QStringLiteral("first default"),
                 QString());
  // The default was written as the value at the time of storing, so a different default at reading
  // has no effect.
  EXPECT_EQ(store.Value(TV_CONFIG_FOLDER_DATA, QStringLiteral("EMPTY"), QStringLiteral("another")),
            QStringLiteral("first default"));
  // The file holds one entry per line, so a raw line break would cut the value in two. It is
  // stored as /ov2er/ and turned back into CR LF on reading.
  store.setValue(TV_CONFIG_FOLDER_DATA, QStringLiteral("NOTE"), QString(),
                 QStringLiteral("one\r\ntwo"));
  EXPECT_EQ(StoredLines().last(), QStringLiteral("DATA_NOTE=one/ov2er/two"));
  EXPECT_EQ(store.Value(TV_CONFIG_FOLDER_DATA, QStringLiteral("NOTE"), QString()),
            QStringLiteral("one\r\ntwo"));
}

TEST_F(ConfigControlTest, TheNextStoreCompactsEachKeyToItsLastLineInItsPlace) {
  {
    clsConfigControl store;
    store.setValue(TV_CONFIG_FOLDER_DATA, QStringLiteral("A"), QString(), QStringLiteral("1"));
    store.setValue(TV_CONFIG_FOLDER_DATA, QStringLiteral("B"), QString(), QStringLiteral("2"));
    store.setValue(TV_CONFIG_FOLDER_DATA, QStringLiteral("A"), QString(), QStringLiteral("3"));
    store.setValue(TV_CONFIG_FOLDER_DATA, QStringLiteral("a"), QString(), QStringLiteral("4"));
    // The open store only appends: A=1, B=2, A=3 and a=4 are all still there, and reading A finds
    // 3.
    EXPECT_EQ(StoredLines().size(), 4);
    EXPECT_EQ(store.Value(TV_CONFIG_FOLDER_DATA, QStringLiteral("A"), QString()),
              QStringLiteral("3"));
  }
  clsConfigControl reopened;
  // Opening the second store has dropped A=1. A now stands after B because its last line did, and
  // a stays as a key of its own.
  EXPECT_EQ(StoredLines(), QStringList({"DATA_B=2", "DATA_A=3", "DATA_a=4"}));
  EXPECT_EQ(reopened.Value(TV_CONFIG_FOLDER_DATA, QStringLiteral("A"), QString()),
            QStringLiteral("3"));
}

TEST_F(ConfigControlTest, AKeyTheFileLacksComesFromTheLegacySystemSettingsThenTheDefault) {
  QDir().mkpath(home.Path() + QStringLiteral("/etc/xdg/Orvik2"));
  QFile legacy(home.Path() + QStringLiteral("/etc/xdg/Orvik2/Registry.ini"));
  ASSERT_TRUE(legacy.open(QIODevice::WriteOnly));
  legacy.write("[SOFTWARE]\nK.Velder\\Telvane2\\DATA_COLOR=legacy\n");
  legacy.close();
  clsConfigControl store;
  // Opening a store does not create the file, so the lookups that follow can only be answered by
  // the legacy settings or the default.
  EXPECT_FALSE(QFile::exists(StorePath()));
  // The legacy names are upper case, so both spellings find the one value.
  EXPECT_EQ(store.Value(TV_CONFIG_FOLDER_DATA, QStringLiteral("Color"), QStringLiteral("d")),
            QStringLiteral("legacy"));
  EXPECT_EQ(store.Value(TV_CONFIG_FOLDER_DATA, QStringLiteral("COLOR"), QStringLiteral("d")),
            QStringLiteral("legacy"));
  // The folder word is part of the legacy name too: CONFIG_COLOR does not exist there, so the
  // default is returned.
  EXPECT_EQ(store.Value(TV_CONFIG_FOLDER_SYSTEM, QStringLiteral("COLOR"), QStringLiteral("d")),
            QStringLiteral("d"));
  store.setValue(TV_CONFIG_FOLDER_DATA, QStringLiteral("Color"), QString(), QStringLiteral("mine"));
  EXPECT_EQ(store.Value(TV_CONFIG_FOLDER_DATA, QStringLiteral("Color"), QStringLiteral("d")),
            QStringLiteral("mine"));
  // Names in the file keep their letter case. The new line answers for Color alone, and COLOR
  // still falls through to the legacy value.
  EXPECT_EQ(store.Value(TV_CONFIG_FOLDER_DATA, QStringLiteral("COLOR"), QStringLiteral("d")),
            QStringLiteral("legacy"));
  // Reading never copies a legacy value into the file, and nothing is written there.
  EXPECT_EQ(StoredLines(), QStringList({"DATA_Color=mine"}));
  EXPECT_EQ(Common::CbasWinAPI::GetRegistryString(Common::CbasWinAPI::RootKey::LocalMachine,
                                                  QStringLiteral("SOFTWARE\\K.Velder\\Telvane2"),
                                                  QStringLiteral("DATA_COLOR")),
            QStringLiteral("legacy"));
}

TEST_F(ConfigControlTest, AnUnwritableStoreIsTriedThreeTimesWithPausesOfOneToTwoSeconds) {
  // The pauses are measured on this clock, which must be installed before the store makes its
  // attempts.
  Platform::TestClock clock;
  Platform::ScopedClock installed(clock);
  clsConfigControl store;
  // A folder in the file's place: every open fails.
  ASSERT_TRUE(QDir().mkpath(StorePath()));
  store.setValue(TV_CONFIG_FOLDER_DATA, QStringLiteral("LOST"), QString(), QStringLiteral("x"));
  // The bounds allow one pause of 1000 to 2000 ticks per try, so three tries take 3000 to 6000.
  EXPECT_GE(clock.TickCount(), clsConfigControl::kTries * 1000);
  EXPECT_LE(clock.TickCount(), clsConfigControl::kTries * 2000);
  // The failed write is given up without an exception, and the value is not kept in memory either.
  EXPECT_EQ(store.Value(TV_CONFIG_FOLDER_DATA, QStringLiteral("LOST"), QStringLiteral("d")),
            QStringLiteral("d"));
}

TEST_F(ConfigControlTest, TwoProcessesAppendToOneStore) {
  // Built before either writer starts, this store must see lines that other processes append
  // later, so it cannot answer from what it read on opening.
  clsConfigControl store;
  constexpr int kValues = 40;
  const auto writer = [](const QString& name) {
    // The name is captured by value, because the string passed in may be a temporary that is gone
    // when the returned function runs.
    return [name] {
      clsConfigControl own;
      for (int i = 0; i < kValues; ++i)
        own.setValue(TV_CONFIG_FOLDER_DATA, name + QString::number(i), QString(),
                     QString::number(i));
    };
  };
  // Forked by hand because InChild waits for its child: this way the first writer can still be
  // running while the second one writes.
  const pid_t first = fork();
  if (first == 0) {
    writer(QStringLiteral("FIRST"))();
    _exit(0);
  }
  InChild(writer(QStringLiteral("SECOND")));
  int status = 0;
  waitpid(first, &status, 0);
  for (int i = 0; i < kValues; ++i) {
    EXPECT_EQ(store.Value(TV_CONFIG_FOLDER_DATA, QStringLiteral("FIRST%1").arg(i), QString()),
              QString::number(i));
    EXPECT_EQ(store.Value(TV_CONFIG_FOLDER_DATA, QStringLiteral("SECOND%1").arg(i), QString()),
              QString::number(i));
  }
}

TEST_F(ConfigControlTest, ACompactionThatFailsPartWayLeavesTheOldFileWhole) {
  {
    clsConfigControl store;
    // Thirty lines for ten keys: ITEM9 is written with 9, 19 and 29, so 29 must survive.
    for (int i = 0; i < 30; ++i)
      store.setValue(TV_CONFIG_FOLDER_DATA, QStringLiteral("ITEM%1").arg(i % 10), QString(),
                     QString::number(i));
  }
  const QByteArray before = StoredBytes();
  // As on a full disk: the new file may not grow past a few lines.
  InChild([] {
    // Going over the file size limit raises SIGXFSZ, which would end the child. With the signal
    // ignored the write fails with an error instead, as it does on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // Ten lines such as DATA_ITEM0=20 take at least 260 bytes in UTF-16, so 100 bytes stop the
    // rewrite part way. The limit is set in the child so that it does not bind the test process.
    const rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    clsConfigControl failing;
  });
  EXPECT_EQ(StoredBytes(), before);
  clsConfigControl store;
  // Without the limit the same rewrite succeeds and leaves one line for each of the ten keys.
  EXPECT_EQ(StoredLines().size(), 10);
  EXPECT_EQ(store.Value(TV_CONFIG_FOLDER_DATA, QStringLiteral("ITEM9"), QString()),
            QStringLiteral("29"));
}

}  // namespace
