/*
 * Checks the event manager's settings through the user's real store, which a temporary home keeps
 * apart for each test. The home must be created before anything reads or writes a setting. Values
 * are written either by a separate store object or by a second config object, and then read back
 * through clsManagerConfig. Together the tests show that reads go to the store each time, with
 * defaults and conversions applied on reading.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "client/network/clsConfigData.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "support/TemporaryHome.h"

namespace OrvikEventManager2 {
namespace {

// A settings store of the user as another program of the system writes it.
void Store(const QString& key, const QString& category, const QString& item, const QString& value) {
  // Writes through an object of its own, so the config under test gets no notice of the change. A
  // failed ASSERT ends only this helper, and the calling test goes on.
  OrvikClient2::clsConfigData store;
  store.setKeyName(key);
  ASSERT_TRUE(store.setValue(category, item, value));
}

// The last event folder is stored under the network key, the card reader settings under the
// service key.
const QString kNetworkKey = QStringLiteral("Orvik\\2.0\\Network");
const QString kServiceKey = QStringLiteral("Orvik\\2.0\\Service");

TEST(ManagerConfigTest, AnEmptyStoreGivesTheDefaultsAndMakesTheDataFolder) {
  TemporaryHome home;
  QTemporaryDir program;
  const clsManagerConfig config(program.path());
  // Ends with a separator, as DefaultDataFolder() does, so names can be appended directly.
  const QString data = home.Documents() + QStringLiteral("/Orvik2/Data/");

  EXPECT_EQ(config.LastEventFolder(), data + QStringLiteral("Sample"));
  EXPECT_FALSE(QDir(data + QStringLiteral("Sample")).exists()) << "the sample folder is only named";
  EXPECT_EQ(config.DefaultDataFolder(), data);
  // Nothing in the test makes this folder; the config object does.
  EXPECT_TRUE(QDir(data).exists());
  EXPECT_TRUE(config.LastMultiDayFolder().isEmpty());
  EXPECT_EQ(config.CardReaderComPort(), 1);
  EXPECT_EQ(config.CardReaderType(), 0);
  EXPECT_EQ(clsManagerConfig::RequiredDataFileName(), QStringLiteral("Event.dat"));
  EXPECT_EQ(clsManagerConfig::RequiredMultiDayDataFileName(), QStringLiteral("MultiDayEvent.dat"));
}

// The last event folder as stored, and what the choosers are given.
TEST(ManagerConfigTest, TheLastEventFolderIsGivenOnlyWhileItExists) {
  TemporaryHome home;
  // Made on disk, because a stored folder that doesn't exist is passed over.
  const QString kept = home.Path() + QStringLiteral("/Events/Spring");
  ASSERT_TRUE(QDir().mkpath(kept));
  const QString sample = home.Documents() + QStringLiteral("/Orvik2/Data/Sample");
  // One trailing slash or backslash is cut off. The deleted folder gives way to the sample folder,
  // which is returned although it doesn't exist here either.
  const struct {
    const char* name;
    QString stored;
    QString expected;
  } cases[] = {
      {"an existing folder", kept, kept},
      {"with a trailing separator", kept + QLatin1Char('/'), kept},
      {"with a trailing backslash", kept + QLatin1Char('\\'), kept},
      {"a deleted folder", home.Path() + QStringLiteral("/Events/Gone"), sample},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case overwrites the value of the one before.
    Store(kNetworkKey, QStringLiteral("CONNECT"), QStringLiteral("LAST_FOLDER"), c.stored);
    EXPECT_EQ(clsManagerConfig().LastEventFolder(), c.expected);
  }
}

TEST(ManagerConfigTest, StoredReaderTextsReadAsWholeNumbersHalvesToEven) {
  TemporaryHome home;
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. Reading stops at the first
  // character that doesn't belong to a plain number, so "7abc" gives 7 and "1e99" gives 1. Text
  // without a number gives 0, and so does 99999999999, which is beyond a 32-bit int.
  const struct {
    QString stored;
    int expected;
  } cases[] = {{QStringLiteral("3"), 3},   {QStringLiteral("2.5"), 2}, {QStringLiteral("3.5"), 4},
               {QStringLiteral("x"), 0},   {QStringLiteral("7abc"), 7}, {QStringLiteral("1e99"), 1},
               {QStringLiteral("99999999999"), 0}};
  // Created once, before the values are stored, so a config that kept its first reading would fail
  // from the first case on.
  const clsManagerConfig config;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.toStdString());
    Store(kServiceKey, QStringLiteral("EMIT_READER"), QStringLiteral("COM_PORT"), c.stored);
    Store(kServiceKey, QStringLiteral("EMIT_READER"), QStringLiteral("READER_TYPE"), c.stored);
    EXPECT_EQ(config.CardReaderComPort(), c.expected);
    EXPECT_EQ(config.CardReaderType(), c.expected);
  }
}

TEST(ManagerConfigTest, TwoObjectsSeeEachOthersWritesAtOnce) {
  TemporaryHome home;
  QTemporaryDir program;
  clsManagerConfig first(program.path());
  // Exists before the first write, so it can't have picked up the values while being constructed.
  const clsManagerConfig second(program.path());
  const QString folder = home.Path() + QStringLiteral("/Events/Autumn");
  // Needed because LastEventFolder() gives a stored folder only while it exists.
  ASSERT_TRUE(QDir().mkpath(folder));

  first.setLastEventFolder(folder);
  // This folder is never made, yet it is read back below: the multi-day folder isn't checked for
  // existence.
  first.setLastMultiDayFolder(home.Path() + QStringLiteral("/Series"));
  first.setCardReaderComPort(4);
  first.setCardReaderType(2);
  EXPECT_EQ(second.LastEventFolder(), folder);
  EXPECT_EQ(second.LastMultiDayFolder(), home.Path() + QStringLiteral("/Series"));
  EXPECT_EQ(second.CardReaderComPort(), 4);
  EXPECT_EQ(second.CardReaderType(), 2);

  // The client store is shared the same way.
  first.ClientConfigDataObject()->setValue(QStringLiteral("EVENT_MANAGER"), QStringLiteral("X"),
                                           QStringLiteral("1"));
  // Read through the other object's client store, with no saving or reloading in between.
  EXPECT_EQ(second.ClientConfigDataObject()->Value(QStringLiteral("EVENT_MANAGER"),
                                                   QStringLiteral("X")),
            QStringLiteral("1"));
}

}  // namespace
}  // namespace OrvikEventManager2
