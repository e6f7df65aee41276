/*
 * Checks the connecting status control from outside, first through a real opening of an event
 * folder and then with signals emitted by hand. The fixture gives the control a live client
 * system, and signals from that system's network and changes objects drive the text and the bar.
 * The tests read back the text, the bar and the size, and count how often Closed was emitted. Both
 * data objects are reached through the system, so Init has to run before anything else uses them.
 */
#include <gtest/gtest.h>

#include <QFrame>

#include <QDir>
#include <QProgressBar>
#include <QTemporaryDir>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "controls/netviews/ctlConnectingStatus.h"
#include "support/DemoEventCopy.h"
#include "support/EventLoopWait.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using OrvikClient2::clsClientSystem;
using TestSupport::WaitFor;

// A root client system on a copy of the sample event, set up but not yet
// connected, without start logo, listener or backup.
class ConnectingStatusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eventFolder = folder.path() + QStringLiteral("/Day1");
    QDir().mkpath(eventFolder);
    TestSupport::CopyDemoEvent(eventFolder);
    system.Init(nullptr, QStringLiteral("Root"), true, true, false, false, false, false, false,
                false);
    control.setClientSystemObject(&system);
    // Counted rather than flagged: one test waits for the second emission, the other requires none
    // at all.
    QObject::connect(&control, &ctlConnectingStatus::Closed, [this] { ++closed; });
  }
  OrvikClient2::clsNetworkData& Network() {
    return *system.NetworkSystemObject()->NetworkDataObject();
  }
  OrvikClient2::clsChangesData& Changes() {
    return *system.DataSystemObject()->ChangesDataObject();
  }

  // Members are destroyed in reverse order, so the control goes before the system it points to,
  // and the system before the folder it has open.
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir folder;
  QString eventFolder;
  clsClientSystem system;
  ctlConnectingStatus control;
  int closed = 0;
};

TEST_F(ConnectingStatusTest, OpeningTheFolderIsFollowedToTheEndAndClosedIsRepeated) {
  QStringList seen;
  // Qt runs slots in the order they were connected. These lambdas come after
  // setClientSystemObject, so they read the text once slots connected there have run.
  QObject::connect(&Network(), &OrvikClient2::clsNetworkData::Connecting,
                   [&] { seen << control.StatusText(); });
  QObject::connect(&Changes(), &OrvikClient2::clsChangesData::StartInitData,
                   [&] { seen << control.StatusText(); });
  QObject::connect(&Network(), &OrvikClient2::clsNetworkData::Connected,
                   [&] { seen << control.StatusText(); });
  control.show();
  system.Connect(eventFolder);
  ASSERT_TRUE(WaitFor([&] { return closed >= 2; }));
  // Also guards seen.first() below, which must not be called on an empty list.
  ASSERT_GE(seen.size(), 3);
  EXPECT_EQ(seen.first(), Common::basCommonFunction::GetResourceText(
                              QStringLiteral("RES_CLIENT_FOLDER_OPENING")));
  EXPECT_TRUE(seen.contains(
      Common::basCommonFunction::GetResourceText(QStringLiteral("RES_CLIENT_CHANGE_DATA"))))
      << seen.join(u'|').toStdString();
  EXPECT_EQ(control.StatusText(), QString());
  EXPECT_FALSE(control.Bar()->isVisible());
}

TEST_F(ConnectingStatusTest, TheBarCountsKilobytesAndPercentsAndNeverPassesItsEnd) {
  control.show();
  emit Network().DataArrivingFromRemote(4096, 4096);
  EXPECT_FALSE(control.Bar()->isVisible()) << "nothing is counted before the size is known";

  // From here the bar counts in KiB: 10240 / 1024 gives an end of 10.
  emit Network().GotInitDataSize(10240);
  EXPECT_EQ(control.Bar()->maximum(), 10);
  EXPECT_TRUE(control.Bar()->isVisible());
  // 6000 / 1024 is 5.86, cut down to 5.
  emit Network().DataArrivingFromRemote(6000, 6000);
  EXPECT_EQ(control.Bar()->value(), 5);
  // The second argument is the running total, 6000 + 6000 = 12000. That is 11 whole KiB, one past
  // the end of 10.
  emit Network().DataArrivingFromRemote(6000, 12000);
  EXPECT_EQ(control.Bar()->value(), 10) << "11 KiB clamped to the end";

  // Saving ends the count, and a size of 0 followed by another save must not start it again. The
  // 6000 bytes after that would otherwise show as 5.
  emit Network().SavedInitData();
  emit Network().GotInitDataSize(0);
  emit Network().SavedInitData();
  emit Network().DataArrivingFromRemote(6000, 6000);
  EXPECT_EQ(control.Bar()->value(), 0) << "nothing is counted after the data was saved";

  // The second phase changes the scale from KiB to percent, so the end moves to 100 and a report
  // of 150 stops there.
  emit Changes().StartInitData();
  EXPECT_EQ(control.Bar()->maximum(), 100);
  emit Changes().ProgressInitData(150);
  EXPECT_EQ(control.Bar()->value(), 100);
  SaveWindowScreenshot(control, QStringLiteral("ConnectingStatus"));

  // Without a reason the control falls back on its general failure text; a reason that is given,
  // as in the next emit, is shown word for word.
  emit Network().ConnectFailed(QString());
  EXPECT_EQ(control.StatusText(), Common::basCommonFunction::GetResourceText(
                                      QStringLiteral("RES_CLIENT_CONNECT_FAILED")));
  emit Network().ConnectFailed(QStringLiteral("Refused."));
  EXPECT_EQ(control.StatusText(), QStringLiteral("Refused."));
  EXPECT_EQ(closed, 0) << "a failure never closes the control";

  // Far smaller than the box, so the sizes below match only if the control undoes the resize.
  control.resize(50, 50);
  // Its box: the design's size, higher where its texts need it in the font in use.
  const auto* box = control.findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->width(), 361);
  EXPECT_GE(box->height(), 41);
  EXPECT_EQ(control.size(), box->size()) << "the control keeps the size of its panel";
}

}  // namespace
}  // namespace OrvikClientCtrl2
