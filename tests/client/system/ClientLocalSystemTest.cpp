#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "platform/TestClock.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

void WriteUtf16File(const QString& path, const QString& text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArrayLiteral("\xFF\xFE"));
  file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

TEST(ClientLocalSystem, InitMakesTheLocalSystemWithTheProgramsLocalOptions) {
  TemporaryHome home;
  Platform::TestClock clock{QDateTime(QDate(2026, 5, 17), QTime(9, 30))};
  Platform::ScopedClock scopedClock{clock};
  ClientSystemTest::RecordingClientWindows windows;
  const QString orvik = home.Documents() + QStringLiteral("/Orvik2");
  WriteUtf16File(orvik + QStringLiteral("/Local/Emit/20260517-080000.dat"),
                 QStringLiteral("COMPETITION,E1,card text\r\n"));
  WriteUtf16File(orvik + QStringLiteral("/Orienteer/club.csv"),
                 QStringLiteral("Name,Club\r\nAnna Berg,North OK\r\n"));

  for (const bool withOptions : {false, true}) {
    clsClientSystem clientSystem;
    EXPECT_EQ(clientSystem.LocalSystemObject(), nullptr);
    clientSystem.Init(nullptr, QStringLiteral("Main"), true, false, false, false, false, withOptions,
                      withOptions, false);
    clsLocalSystem* local = clientSystem.LocalSystemObject();
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->LocalEmitDataObject()->ItemList().size(), withOptions ? 1 : 0);
    EXPECT_EQ(local->LocalEmitDataObject()->CurrentLogFile(),
              orvik + QStringLiteral("/Local/Emit/20260517-093000.dat"));
    EXPECT_FALSE(local->IsLocalNameDataLoaded());
    EXPECT_EQ(local->LocalNameDataObject()->GetRunner1KeyListFromRunnerName1(QStringLiteral("ann")),
              withOptions ? QStringList{"ANNABERG"} : QStringList());
  }
}

}  // namespace
}  // namespace OrvikClient2
