#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QWidget>

#include "client/journal/clsLocalNameData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/services/clsPrintManager.h"
#include "client/styles/clsStyleData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/StyleDataComponent.h"
#include "client/system/clsClientSystem.h"
#include "client/system/frmLoadLocal.h"
#include "common/basCommonFunctionResources.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

// Writes the mark FF FE and then the text as UTF-16, making the folder first if needed. The units
// go out in the machine's own byte order, which agrees with the mark on a little-endian machine.
// size() counts units, not characters, so twice that is the number of bytes even with surrogate
// pairs.
void WriteUtf16File(const QString& path, const QString& text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArrayLiteral("\xFF\xFE"));
  file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

TEST(ClientLocalSystem, InitMakesTheLocalSystemWithTheProgramsLocalOptions) {
  TemporaryHome home;
  // The time gives the new log its name: 9:30 on 17 May 2026 becomes 20260517-093000.dat. The file
  // written below is from 8:00 the same day, so the two do not collide.
  Platform::TestClock clock{QDateTime(QDate(2026, 5, 17), QTime(9, 30))};
  Platform::ScopedClock scopedClock{clock};
  ClientSystemTest::RecordingClientWindows windows;
  const QString orvik = home.Documents() + QStringLiteral("/Orvik2");
  WriteUtf16File(orvik + QStringLiteral("/Local/Emit/20260517-080000.dat"),
                 QStringLiteral("COMPETITION,E1,card text\r\n"));
  WriteUtf16File(orvik + QStringLiteral("/Orienteer/club.csv"),
                 QStringLiteral("Name,Club\r\nAnna Berg,North OK\r\n"));

  // Each pass has its own client system over the same files, so the differences come from the
  // options alone.
  for (const bool withOptions : {false, true}) {
    clsClientSystem clientSystem;
    EXPECT_EQ(clientSystem.LocalSystemObject(), nullptr);
    // The eighth and ninth arguments change together, so this test does not tell which of them
    // loads the cards and which the names.
    clientSystem.Init(nullptr, QStringLiteral("Main"), true, false, false, false, false, withOptions,
                      withOptions, false);
    clsLocalSystem* local = clientSystem.LocalSystemObject();
    ASSERT_NE(local, nullptr);
    // The one record of the earlier log is found only with the options; the new log's name is the
    // same either way.
    EXPECT_EQ(local->LocalEmitDataObject()->ItemList().size(), withOptions ? 1 : 0);
    EXPECT_EQ(local->LocalEmitDataObject()->CurrentLogFile(),
              orvik + QStringLiteral("/Local/Emit/20260517-093000.dat"));
    // Still false in both passes, just before a lookup that does find the name in the second. It
    // is no sign that the names cannot be searched.
    EXPECT_FALSE(local->IsLocalNameDataLoaded());
    // The key is the name in capitals without its space, "Anna Berg" as "ANNABERG", and the small
    // letters "ann" find it by its beginning.
    EXPECT_EQ(local->LocalNameDataObject()->GetRunner1KeyListFromRunnerName1(QStringLiteral("ann")),
              withOptions ? QStringList{"ANNABERG"} : QStringList());
  }
}

// Notes, when the local system's styles have been read, what the loading
// window says and whether the client system has its network system yet.
class StyleReadingWindows : public ClientSystemTest::RecordingClientWindows {
 public:
  explicit StyleReadingWindows(const clsClientSystem& clientSystem)
      : clientSystem_(clientSystem) {}

  void ShowLoadingWindow(QWidget* owner, clsLocalSystem& localSystem) override {
    // The base class goes first, since it puts up the loading window that the handler below looks
    // for among the owner's children.
    RecordingClientWindows::ShowLoadingWindow(owner, localSystem);
    // Connected while Init is still at work, before the styles are read; a later connection would
    // miss the signal. The handler needs an owner, a loading window and its label, and does not
    // test for null.
    QObject::connect(localSystem.StyleDataObject(), &clsStyleData::FinishSearch, [this, owner] {
      const auto* label = owner->findChild<frmLoadLocal*>()->findChild<QLabel*>(
          QStringLiteral("lblInformation"));
      // Two entries per signal, so a list of exactly two also shows that the reading finished
      // once.
      atFinishSearch << label->text()
                     << (clientSystem_.NetworkSystemObject() ? QStringLiteral("network system")
                                                             : QStringLiteral("no network system"));
    });
  }

  QStringList atFinishSearch;

 private:
  const clsClientSystem& clientSystem_;
};

TEST(ClientLocalSystem, TheStylesAreReadBehindTheStartLogoBeforeTheNetworkSystem) {
  TemporaryHome home;
  InstalledTexts texts;
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  WriteUtf16File(
      home.Documents() + QStringLiteral("/Orvik2/Style/Mine.xml"),
      QStringLiteral("<orvik version=\"2.29\"><style><name>Mine</name><target>all</target>"
                     "<method>file</method><type>test</type></style></orvik>"));
  QWidget mainWindow;
  clsClientSystem clientSystem;
  // Has to exist before Init, which is what shows the loading window.
  StyleReadingWindows windows(clientSystem);
  clientSystem.Init(&mainWindow, QStringLiteral("Main"));

  EXPECT_EQ(windows.atFinishSearch,
            (QStringList{Common::basCommonFunction::GetResourceText("RES_CLIENT_LOAD_STYLE"),
                         "no network system"}));
  const clsLocalSystem* local = clientSystem.LocalSystemObject();
  clsStyleData* styles = local->StyleDataObject();
  ASSERT_NE(styles, nullptr);
  // The key is put together from the file's target, method, type and name: all, file, test and
  // Mine.
  EXPECT_NE(styles->StyleItem(QStringLiteral("STYLE_all_file_test_Mine")), nullptr);
  // These compare addresses: the component and the print manager share the local system's one
  // style object, not copies of it.
  EXPECT_EQ(clientSystem.Component<StyleDataComponent>()->StyleData(), styles);
  EXPECT_EQ(local->PrintManagerObject()->StyleDataObject(), styles);
}

TEST(ClientLocalSystem, TheMainWindowOwnsTheLocalSystemsWindowsWhenItChanges) {
  TemporaryHome home;
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  ClientSystemTest::RecordingClientWindows windows;
  // Both windows are declared ahead of the client system and so outlive it.
  QWidget mainWindow;
  QWidget nextWindow;
  clsClientSystem clientSystem;
  clientSystem.Init(&mainWindow, QStringLiteral("Main"));
  clsLocalSystem* local = clientSystem.LocalSystemObject();
  EXPECT_EQ(local->MainFormObject(), &mainWindow);
  EXPECT_NE(mainWindow.findChild<frmLoadLocal*>(), nullptr) << "the loading window";

  clientSystem.ChangeMainForm(&nextWindow);
  EXPECT_EQ(local->MainFormObject(), &nextWindow);
}

TEST(ClientLocalSystem, ALoadingWindowOutlivingItsClientSystemEndsWithoutCallingIt) {
  TemporaryHome home;
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  ClientSystemTest::RecordingClientWindows windows;
  QWidget mainWindow;
  {
    clsClientSystem clientSystem;
    clientSystem.Init(&mainWindow, QStringLiteral("Main"));
    ASSERT_NE(mainWindow.findChild<frmLoadLocal*>(), nullptr);
  }
  EXPECT_EQ(mainWindow.findChild<frmLoadLocal*>(), nullptr);
  // Nothing is left to call the local system when the minimum time runs out.
  clock.Advance(2000);
}

}  // namespace
}  // namespace OrvikClient2
