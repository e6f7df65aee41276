/*
 * Runs the open entry desk against a fake reading unit and checks that one card fills the card
 * number box and narrows the name and club lists. SetUp stores one person in the name database
 * before a window opens; the test then opens an entry, shows the reader, connects it and sends a
 * single frame. The reader sits among the extra options, so these are shown before it can be
 * connected.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "client/journal/clsLocalSystem.h"
#include "client/readers/OrvikCardReading.h"
#include "controls/cardreader/ctlSimpleCardReader.h"
#include "controls/edit/DeskWindowTestSupport.h"
#include "controls/setup/ctlOpenEntryInput.h"
#include "controls/setup/frmOpenEntryInput.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardreader/CardReaderDeskSupport.h"

namespace OrvikClientCtrl2 {
namespace {

// The open entry desk with an Emit reading unit on a pseudo-terminal: a
// card read at the desk goes into the entry, and its owner's names from
// the name database into the lists.
class OpenEntryCardReaderTest : public CardReaderTest::CardReaderDeskTest {
 protected:
  // The stop after the base SetUp is needed because a failed ASSERT there leaves only that
  // function; the rest would run on a half-built desk. Card 123456 in the file is the number the
  // frame must yield, which ties the reading to Eva Lind.
  void SetUp() override {
    CardReaderDeskTest::SetUp();
    if (HasFatalFailure()) return;
    const QString folder = home.Documents() + QStringLiteral("/Orvik2/Orienteer");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/desk.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Name\tName2\tClub\tClub2\tCard\nEva Lind\tLind Eva\tOK Linne\tLinne\t123456\n");
    file.close();
    desk.clientSystem.LocalSystemObject()->ReloadLocalNameData();
  }
  // Runs before the fixture's members are destroyed, so the windows go while the desk's client
  // system still exists.
  void TearDown() override { DeskWindowTest::CloseAll<frmOpenEntryInput>(); }
};

TEST_F(OpenEntryCardReaderTest, ACardReadAtTheDeskFillsTheCardNumberAndTheNames) {
  // This unit answers whatever it receives with no bytes; the card frame comes from Send alone.
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  frmOpenEntryInput* window = DeskWindowTest::OpenActive<frmOpenEntryInput>(
      [this] { hostB.Dialog().ShowOpenEntryInputWindow(); });
  ASSERT_NE(window, nullptr);
  ctlOpenEntryInput* panel = window->EditPanel();
  DeskWindowTest::Type(window, QStringLiteral("580"));
  DeskWindowTest::Press(window, Qt::Key_Return);
  ASSERT_TRUE(WaitUntil([panel] { return panel->Frame().CurrentState() == clsLockedEdit::State::Editing; }));
  EXPECT_TRUE(panel->CardReader()->isHidden());
  panel->ShowOptionBox()->click();
  panel->InputNumberBox()->click();
  ASSERT_FALSE(panel->CardReader()->isHidden());
  panel->CardReader()->SetComPort(kEmitPort, true);
  panel->CardReader()->cmdMode()->click();
  ASSERT_EQ(panel->CardReader()->ConnectionStatus(), OrvikClient2::ocrsConnect);

  unit.Send(OrvikClient2::Testing::Scrambled(OrvikClient2::Testing::Runner104EmitFrame()));
  // The frame arrives through the event loop, so time has to pass before the boxes are read.
  Run(300, &unit);
  EXPECT_EQ(panel->DataBox(ctlOpenEntryInput::kCardNumber)->text(), QStringLiteral("123456"));
  QListWidget* names = panel->SuggestionList(clsOpenEntrySuggestions::kRunnerName1);
  ASSERT_EQ(names->count(), 1);
  EXPECT_EQ(names->item(0)->text(), QStringLiteral("Eva Lind"));
  ASSERT_EQ(panel->SuggestionList(clsOpenEntrySuggestions::kClubName1)->count(), 1);
  EXPECT_EQ(window->focusWidget(), panel->DataBox(ctlOpenEntryInput::kRunnerName1));
  SaveWindowScreenshot(*window, QStringLiteral("frmOpenEntryInput-card-reader"));

  // Hiding the extra options disconnects the reader.
  panel->ShowOptionBox()->click();
  EXPECT_TRUE(panel->CardReader()->isHidden());
  EXPECT_EQ(panel->CardReader()->ConnectionStatus(), OrvikClient2::ocrsDisconnect);
}

}  // namespace
}  // namespace OrvikClientCtrl2
