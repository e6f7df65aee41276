/*
 * Drives the personal edit window on the two connected nodes of the sample event and follows its
 * four choices to the lines the root stores. Each test opens the window through a host's dialog
 * launcher, reads or clicks its options and closes it again, by OK, Cancel, Escape or a lost
 * connection among others. What was sent is judged by the root's Personal.dat and by the data
 * objects of both nodes. Items reach the other node with a delay, so the tests wait for a
 * condition before they compare values.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/RelayDataLink.h"
#include "client/entities/clsPersonalData.h"
#include "common/CbasGeneralFiles.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SampleEventNetwork.h"
#include "controls/shell/frmPersonalEdit.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Choice = frmPersonalEdit::Choice;
using NetViewsTest::WaitFor;

class PersonalEditWindowTest : public SampleEventNetworkTest {
 protected:
  static OrvikClient2::clsPersonalData& Personal(NetViewsTest::Program& program) {
    return *dynamic_cast<OrvikClient2::clsPersonalData*>(
        program.clientSystem.DataSystemObject()->DataObject(
            OrvikClient2::DataObjectRole::Personal));
  }
  static const OrvikClient2::clsMainData& Main(NetViewsTest::Program& program) {
    return *program.clientSystem.DataSystemObject()->MainDataObject();
  }
  static int TeamNameDefault(NetViewsTest::Program& program) {
    return dynamic_cast<const OrvikClient2::RelayDataLink*>(
               program.clientSystem.DataSystemObject()->DataObject(
                   OrvikClient2::DataObjectRole::Relay))
        ->TeamNameDefault();
  }
  // The window of the host's node, opened through its dialog launcher.
  static frmPersonalEdit* Open(DialogHostWindow& host) {
    host.Dialog().ShowPersonalEditWindow();
    // Exactly one open window counts as success. One left over from an earlier step gives a size
    // of 2 and so nullptr, which the callers' ASSERT_NE reports.
    const QList<frmPersonalEdit*> open = TestSupport::OpenWindows<frmPersonalEdit>();
    return open.size() == 1 ? open.first() : nullptr;
  }
  // The lines the root stored, without the empty one after the last line end.
  QStringList RootPersonalLines() const {
    // A file that cannot be read counts as one without lines, so a test can poll before the root
    // has written anything.
    QStringList lines =
        Common::CbasGeneral::ReadTextLines(folder.filePath(QStringLiteral("Personal.dat")))
            .value_or(QStringList());
    lines.removeAll(QString());
    return lines;
  }
  // Reads the choices back as 1 or 2, in the order of the Choice values. Option(choice, 1) is the
  // second button of a pair; whenever it is not checked the result is 1, whatever the first button
  // shows.
  static QList<int> Chosen(const frmPersonalEdit& window) {
    QList<int> chosen;
    for (int choice = 0; choice < frmPersonalEdit::kChoiceCount; ++choice)
      chosen << (window.Option(static_cast<Choice>(choice), 1)->isChecked() ? 2 : 1);
    return chosen;
  }
};

TEST_F(PersonalEditWindowTest, TheChoicesStartFromTheDefaultsTheMainAndRelayDataFollow) {
  const struct {
    const char* item;
    const char* value;
  } items[] = {{"RUNNER_NAME_DEFAULT", "2"},
               {"CLUB_NAME_DEFAULT", "1"},
               {"COUNTRY_NAME_DEFAULT", "3"},
               {"RELAY_TEAM_NAME_DEFAULT", "2"}};
  for (const auto& item : items)
    Personal(desk).setItemValue(QString::fromLatin1(item.item), QStringLiteral("1"),
                                QString::fromLatin1(item.value));
  // The items are set on the desk's personal data, and the main and relay data take them over
  // later. A window opened before that could still start from the old defaults.
  ASSERT_TRUE(WaitFor(
      [this] { return Main(desk).RunnerNameDefault() == 2 && TeamNameDefault(desk) == 2; }));

  frmPersonalEdit* window = Open(hostB);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->EditPanel()->isVisible());
  // The country was stored as 3, which is neither of the two options, and the window falls back to
  // the first one.
  EXPECT_EQ(Chosen(*window), (QList<int>{2, 1, 1, 2})) << "runner, club, country, team";
  SaveWindowScreenshot(*window, QStringLiteral("frmPersonalEdit"));
  window->close();
}

// Node A (the root) chooses the second runner name field; node B (the desk)
// gets A's items and keeps its own default.
TEST_F(PersonalEditWindowTest, OkSendsAllFourItemsOfThisComputerWhoseMainDataFollows) {
  const int deskDefault = Main(desk).RunnerNameDefault();
  int deskRefreshes = 0;
  QObject::connect(&Personal(desk), &OrvikClient2::clsPersonalData::Refreshed,
                   [&] { ++deskRefreshes; });
  frmPersonalEdit* window = Open(hostA);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Chosen(*window), (QList<int>{1, 1, 1, 1}));
  // One choice is changed and three stay at 1, yet all four items are expected in the file: OK
  // does not limit itself to what changed.
  window->Option(Choice::kRunnerName, 1)->click();
  window->OkButton()->click();
  EXPECT_TRUE(TestSupport::OpenWindows<frmPersonalEdit>().isEmpty());

  // The stored order differs from the order of the choices in the window: the relay team comes
  // second here and last there.
  const QStringList sent{"HQ::RUNNER_NAME_DEFAULT = 2", "HQ::RELAY_TEAM_NAME_DEFAULT = 1",
                         "HQ::CLUB_NAME_DEFAULT = 1", "HQ::COUNTRY_NAME_DEFAULT = 1"};
  ASSERT_TRUE(WaitFor([&] {
    return RootPersonalLines().mid(RootPersonalLines().size() - 4) == sent;
  })) << RootPersonalLines().join(u'\n').toStdString();
  EXPECT_TRUE(WaitFor([this] { return Main(root).RunnerNameDefault() == 2; }));
  // The wait has to come before the next check. Without it the desk's default could look unchanged
  // just because the root's items had not arrived yet.
  ASSERT_TRUE(WaitFor([&] { return deskRefreshes > 0; })) << "the desk has the root's items";
  EXPECT_EQ(Main(desk).RunnerNameDefault(), deskDefault) << "the desk keeps its own default";
}

TEST_F(PersonalEditWindowTest, CancelEscapeAndADisconnectionCloseTheWindowWithoutSending) {
  const QStringList before = RootPersonalLines();
  const struct {
    const char* way;
    std::function<void(frmPersonalEdit&)> close;
  } ways[] = {
      {"Cancel", [](frmPersonalEdit& window) { window.CancelButton()->click(); }},
      {"Escape",
       [](frmPersonalEdit& window) {
         // The event goes straight to the window, so the test does not depend on which window the
         // desktop has made active.
         QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(&window, &escape);
       }},
      {"disconnection", [this](frmPersonalEdit&) { desk.clientSystem.Disconnect(); }},
  };
  // The disconnection has to stay the last way, as hostB's window shows no options to edit once
  // the desk is offline.
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    frmPersonalEdit* window = Open(hostB);
    ASSERT_NE(window, nullptr);
    // Changes a choice first, so that there is something that could be sent by mistake when the
    // window closes.
    window->Option(Choice::kRunnerName, 1)->click();
    way.close(*window);
    EXPECT_TRUE(WaitFor([] { return TestSupport::OpenWindows<frmPersonalEdit>().isEmpty(); }));
  }
  // A line sent after them all arrives after anything they might have sent.
  ASSERT_TRUE(desk.Join(port));
  Personal(desk).setItemValue(QStringLiteral("MARK"), QString(), QStringLiteral("1"));
  const QString mark = QStringLiteral("DESK2::MARK = 1");
  ASSERT_TRUE(WaitFor([&] { return RootPersonalLines().contains(mark); }));
  QStringList lines = RootPersonalLines();
  // With the mark taken out, any difference from the earlier lines is something one of the three
  // ways sent.
  lines.removeAll(mark);
  EXPECT_EQ(lines, before);
}

TEST_F(PersonalEditWindowTest, OfflineTheWindowShowsOnlyTheOfflineText) {
  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([this] { return !desk.IsConnected(); }));
  frmPersonalEdit* window = Open(hostB);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->EditPanel()->isVisible());
  EXPECT_EQ(window->WaitLabel()->text(),
            "This computer is not connected to the event network, so the data cannot be edited.");
  SaveWindowScreenshot(*window, QStringLiteral("frmPersonalEdit-offline"));
  window->close();
}

}  // namespace
}  // namespace OrvikClientCtrl2
