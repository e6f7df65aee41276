#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "client/entities/clsPersonalData.h"
#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardreader/ctlCardUserInput.h"
#include "controls/cardreader/frmEmitOtherSetting.h"
#include "controls/cardreader/frmEmitReadingUnit.h"
#include "controls/cardreader/frmEmitSoundSetting.h"
#include "controls/cardreader/frmSICardReader.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardreader/CardReaderDeskSupport.h"

namespace OrvikClientCtrl2::CardReaderTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;

class CardReaderWindowTest : public CardReaderDeskTest {
 protected:
  OrvikClient2::clsPersonalData& DeskPersonal() {
    return *dynamic_cast<OrvikClient2::clsPersonalData*>(
        desk.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Personal));
  }
  // The lines the root stored of its personal channel.
  QStringList RootPersonalLines() const {
    return Common::CbasGeneral::ReadTextLines(folder.filePath(QStringLiteral("Personal.dat")))
        .value_or(QStringList());
  }
  template <class Window>
  Window* OnlyWindow() {
    const QList<Window*> open = TestSupport::OpenWindows<Window>();
    return open.size() == 1 ? open.first() : nullptr;
  }
  // The window keeps its inner area 120 twips wider and 60 taller than the panel.
  static void ExpectFitted(CardReaderWindow& window) {
    const ctlCardReader& panel = *window.pnlReader();
    const QWidget& inner = *panel.parentWidget();
    EXPECT_EQ(inner.width(), panel.width() + ToPixels(120));
    EXPECT_EQ(inner.height(), panel.height() + ToPixels(60));
    EXPECT_EQ(panel.x(), ToPixels(60));
  }
};

// The openers open each window once, in the mode of the first request; a
// later request of the other mode only brings the open window forward.
TEST_F(CardReaderWindowTest, AnOpenWindowKeepsTheModeItWasOpenedWith) {
  hostB.Dialog().ShowEmitReadingUnitWindow();
  frmEmitReadingUnit* emitWindow = OnlyWindow<frmEmitReadingUnit>();
  ASSERT_NE(emitWindow, nullptr);
  EXPECT_EQ(emitWindow->windowTitle(), GetResourceText("RES_WINDOW_250"));
  EXPECT_EQ(emitWindow->pnlReader()->cboMode()->count(), 4);
  EXPECT_EQ(emitWindow->parentWidget(), desk.clientSystem.MainFormObject());
  // The operator starts at the mode list.
  EXPECT_EQ(emitWindow->focusWidget(), emitWindow->pnlReader()->cboMode());
  hostB.Dialog().ShowEmitCheckCardWindow();
  EXPECT_EQ(OnlyWindow<frmEmitReadingUnit>(), emitWindow);
  EXPECT_EQ(emitWindow->pnlReader()->cboMode()->count(), 4);
  ExpectFitted(*emitWindow);
  SaveWindowScreenshot(*emitWindow, QStringLiteral("frmEmitReadingUnit_offline"));

  hostB.Dialog().ShowSICheckCardWindow();
  frmSICardReader* siWindow = OnlyWindow<frmSICardReader>();
  ASSERT_NE(siWindow, nullptr);
  EXPECT_EQ(siWindow->windowTitle(), GetResourceText("RES_WINDOW_SI_READER"));
  ASSERT_EQ(siWindow->pnlReader()->cboMode()->count(), 1);
  hostB.Dialog().ShowSICardReaderWindow();
  EXPECT_EQ(OnlyWindow<frmSICardReader>(), siWindow);
  EXPECT_EQ(siWindow->pnlReader()->cboMode()->count(), 1);
  EXPECT_EQ(siWindow->mnuOptionOther(), nullptr);
  SaveWindowScreenshot(*siWindow, QStringLiteral("frmSICardReader_check_only"));

  // The windows go with their client system.
  desk.clientSystem.PrepareTerminate();
  EXPECT_TRUE(WaitUntil([] {
    return TestSupport::OpenWindows<frmEmitReadingUnit>().isEmpty() &&
           TestSupport::OpenWindows<frmSICardReader>().isEmpty();
  }));
}

// Every click on a settings item opens one more dialog over the main window;
// the other settings are the Emit window's alone.
TEST_F(CardReaderWindowTest, EachSettingsClickOpensAFurtherDialog) {
  hostB.Dialog().ShowEmitReadingUnitWindow();
  frmEmitReadingUnit* window = OnlyWindow<frmEmitReadingUnit>();
  ASSERT_NE(window, nullptr);
  window->mnuOptionSound()->trigger();
  window->mnuOptionSound()->trigger();
  window->mnuOptionOther()->trigger();
  EXPECT_EQ(TestSupport::OpenWindows<frmEmitSoundSetting>().size(), 2);
  ASSERT_EQ(TestSupport::OpenWindows<frmEmitOtherSetting>().size(), 1);
  EXPECT_EQ(TestSupport::OpenWindows<frmEmitOtherSetting>().first()->parentWidget(),
            desk.clientSystem.MainFormObject());
  window->close();
  EXPECT_EQ(TestSupport::OpenWindows<frmEmitSoundSetting>().size(), 2);
}

// The show-list item toggles the window's own personal item, which travels
// through the root and back before the panel re-arranges; the window
// follows the panel, and the other card system's item leaves it alone.
TEST_F(CardReaderWindowTest, TheShowListSwitchTravelsBeforeThePanelShrinks) {
  DeskPersonal().setItemValue(QStringLiteral("EMIT_250_INFO"), QString(), QStringLiteral("Hide"));
  ASSERT_TRUE(WaitUntil([this] {
    return DeskPersonal().ItemValue(QStringLiteral("EMIT_250_INFO"), QString()) == "Hide";
  }));
  hostB.Dialog().ShowEmitReadingUnitWindow();
  frmEmitReadingUnit* window = OnlyWindow<frmEmitReadingUnit>();
  ASSERT_NE(window, nullptr);
  ctlCardReader& panel = *window->pnlReader();
  EXPECT_FALSE(window->mnuViewInfo()->isChecked());
  EXPECT_EQ(panel.height(), ToPixels(7575));
  int resized = 0;
  QObject::connect(&panel, &ctlCardReader::Resized, [&] { ++resized; });

  window->mnuViewInfo()->trigger();
  EXPECT_FALSE(window->mnuViewInfo()->isChecked());
  ASSERT_TRUE(WaitUntil([&] { return panel.height() == ToPixels(4095); }));
  EXPECT_TRUE(RootPersonalLines().contains(QStringLiteral("DESK2::EMIT_250_INFO = hide")));
  EXPECT_EQ(resized, 1);
  EXPECT_EQ(panel.width(), ToPixels(11475));
  ExpectFitted(*window);
  SaveWindowScreenshot(*window, QStringLiteral("frmEmitReadingUnit_list_hidden"));

  DeskPersonal().setItemValue(QStringLiteral("SI_READER_INFO"), QString(), QStringLiteral("hide"));
  ASSERT_TRUE(WaitUntil([this] {
    return RootPersonalLines().contains(QStringLiteral("DESK2::SI_READER_INFO = hide"));
  }));
  EXPECT_EQ(panel.height(), ToPixels(4095));
  EXPECT_EQ(resized, 1);

  window->close();
  ASSERT_TRUE(WaitUntil([] { return TestSupport::OpenWindows<frmEmitReadingUnit>().isEmpty(); }));
  hostB.Dialog().ShowEmitReadingUnitWindow();
  window = OnlyWindow<frmEmitReadingUnit>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->mnuViewInfo()->isChecked());
  EXPECT_EQ(window->pnlReader()->height(), ToPixels(4095));
  // A check-only window never marks the item but still toggles it.
  hostB.Dialog().ShowSICheckCardWindow();
  frmSICardReader* siWindow = OnlyWindow<frmSICardReader>();
  ASSERT_NE(siWindow, nullptr);
  EXPECT_FALSE(siWindow->mnuViewInfo()->isChecked());
  siWindow->mnuViewInfo()->trigger();
  EXPECT_TRUE(WaitUntil([this] {
    return RootPersonalLines().contains(QStringLiteral("DESK2::SI_READER_INFO = show"));
  }));
}

// Both windows in each connection state and mode area, as the operator sees them.
TEST_F(CardReaderWindowTest, ScreenshotsOfTheReaderWindows) {
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  OrvikClient2::SITest::SIStationOnPty station(kSIPort);
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  ASSERT_TRUE(station.Start()) << "no pseudo-terminal for the fake device";
  hostB.Dialog().ShowEmitReadingUnitWindow();
  hostB.Dialog().ShowSICardReaderWindow();
  frmEmitReadingUnit* emitWindow = OnlyWindow<frmEmitReadingUnit>();
  frmSICardReader* siWindow = OnlyWindow<frmSICardReader>();
  ASSERT_TRUE(emitWindow && siWindow);
  struct Shot {
    int mode;
    const char* name;
  };
  for (const Shot& shot : {Shot{OrvikClient2::ocrmCheck, "check"}, Shot{OrvikClient2::ocrmTest, "test"},
                           Shot{OrvikClient2::ocrmCompetition, "competition"}}) {
    // After the event day only test mode asks.
    SetDay(1);
    const bool asks = shot.mode == OrvikClient2::ocrmTest;
    if (asks) prompt.QueueAnswer(Platform::Prompt::Answer::Yes);
    ChooseAndConnect(*emitWindow->pnlReader(), shot.mode, kEmitPort);
    Run(100, &unit);
    ASSERT_EQ(EmitService(desk).ConnectionStatus(), OrvikClient2::ocrsConnect);
    SaveWindowScreenshot(*emitWindow, QStringLiteral("frmEmitReadingUnit_online_") + shot.name);
    prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
    emitWindow->pnlReader()->cmdMode()->click();

    if (asks) prompt.QueueAnswer(Platform::Prompt::Answer::Yes);
    ChooseAndConnect(*siWindow->pnlReader(), shot.mode, kSIPort);
    Run(4500, &station);
    ASSERT_EQ(SIService(desk).ConnectionStatus(), OrvikClient2::ocrsConnect);
    SaveWindowScreenshot(*siWindow, QStringLiteral("frmSICardReader_online_") + shot.name);
    prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
    siWindow->pnlReader()->cmdMode()->click();
  }
  SaveWindowScreenshot(*siWindow, QStringLiteral("frmSICardReader_offline"));
  // A port nobody answers on: the reader cannot connect.
  ChooseAndConnect(*siWindow->pnlReader(), OrvikClient2::ocrmCompetition, 3);
  SaveWindowScreenshot(*siWindow, QStringLiteral("frmSICardReader_connecting"));
  Run(6000);
  EXPECT_EQ(siWindow->pnlReader()->lblInfo()->text(), GetResourceText("RES_250_CONNECT_FAILED"));
  EXPECT_TRUE(siWindow->pnlReader()->cboMode()->isEnabled());
  SaveWindowScreenshot(*siWindow, QStringLiteral("frmSICardReader_connect_failed"));
  // A port whose device is gone cannot even be opened.
  qputenv("ORVIK_SERIAL_PORT_4", "/nonexistent/tty-of-a-removed-reader");
  ChooseAndConnect(*emitWindow->pnlReader(), OrvikClient2::ocrmCompetition, 4);
  Run(100);
  qunsetenv("ORVIK_SERIAL_PORT_4");
  EXPECT_EQ(emitWindow->pnlReader()->lblInfo()->text(), GetResourceText("RES_250_CONNECT_FAILED"));
  SaveWindowScreenshot(*emitWindow, QStringLiteral("frmEmitReadingUnit_connect_failed"));
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
}

// A station whose cable is pulled ends the link: the window says "Offline"
// at once, and the operator connects again once it is plugged back in.
TEST_F(CardReaderWindowTest, AStationPulledOutGoesOfflineAndConnectsAgainOnceBack) {
  OrvikClient2::SITest::SIStationOnPty station(kSIPort);
  ASSERT_TRUE(station.Start()) << "no pseudo-terminal for the fake device";
  hostB.Dialog().ShowSICardReaderWindow();
  frmSICardReader* window = OnlyWindow<frmSICardReader>();
  ASSERT_NE(window, nullptr);
  ctlCardReader& panel = *window->pnlReader();
  ChooseAndConnect(panel, OrvikClient2::ocrmCompetition, kSIPort);
  Run(4500, &station);
  ASSERT_EQ(SIService(desk).ConnectionStatus(), OrvikClient2::ocrsConnect);

  station.Unplug();
  Run(300);
  EXPECT_EQ(SIService(desk).ConnectionStatus(), OrvikClient2::ocrsDisconnect);
  EXPECT_EQ(panel.lblInfo()->text(), GetResourceText("RES_250_OFFLINE"));
  EXPECT_EQ(panel.cmdMode()->text(), GetResourceText("RES_250_CONNECT"));

  ASSERT_TRUE(station.Start());
  ChooseAndConnect(panel, OrvikClient2::ocrmCompetition, kSIPort);
  Run(4500, &station);
  EXPECT_EQ(SIService(desk).ConnectionStatus(), OrvikClient2::ocrsConnect);
  EXPECT_EQ(panel.lblInfo()->text(), GetResourceText("RES_250_ONLINE"));
  EXPECT_EQ(prompt.UnscriptedCount(), 0);
}

// Switching start-number input on in the competition area stores the
// desk's item through the personal data; the root holds it and the service
// asks the panel for the next card's number.
TEST_F(CardReaderWindowTest, StartNumberInputSwitchIsStoredForTheDesk) {
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  hostB.Dialog().ShowEmitReadingUnitWindow();
  frmEmitReadingUnit* window = OnlyWindow<frmEmitReadingUnit>();
  ASSERT_NE(window, nullptr);
  ctlCardReader& panel = *window->pnlReader();
  ChooseAndConnect(panel, OrvikClient2::ocrmCompetition, kEmitPort);
  Run(100, &unit);
  QCheckBox* inputSwitch = panel.pnlNumberInput()->findChild<QCheckBox*>();
  ASSERT_NE(inputSwitch, nullptr);
  EXPECT_FALSE(panel.pnlNumberInput()->IsWorking());
  inputSwitch->click();
  EXPECT_TRUE(EmitService(desk).InputStartNumberFlag());
  EXPECT_TRUE(WaitUntil([this] {
    return RootPersonalLines().contains(QStringLiteral("DESK2::EMIT_250_INPUT_NUMBER = true"));
  }));

  unit.Send(OrvikClient2::Testing::Scrambled(OrvikClient2::Testing::Runner104EmitFrame()));
  Run(300, &unit);
  EXPECT_EQ(panel.pnlNumberInput()->WaitingCardNumbers(), QList<int32_t>{123456});
  EXPECT_TRUE(panel.lblCompetitionInfo()->text().isEmpty());
  SaveWindowScreenshot(*window, QStringLiteral("frmEmitReadingUnit_number_input_waiting"));

  // Reconnected, the stored switch turns input on again.
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  panel.cmdMode()->click();
  EmitService(desk).setInputStartNumberFlag(false);
  ChooseAndConnect(panel, OrvikClient2::ocrmCompetition, kEmitPort);
  Run(100, &unit);
  EXPECT_TRUE(EmitService(desk).InputStartNumberFlag());
  EXPECT_TRUE(panel.pnlNumberInput()->IsWorking());
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardReaderTest
